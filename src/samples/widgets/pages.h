#pragma once

#include "scenes/kit/kit.h"
#include "scenes/tavern.h"

// The widget demo's pages. Each builder fills the room between a page's title and its back button.
namespace quibbet::samples {

inline constexpr float kPageWidth = 560;

void BuildColourPage(Object& body, const scenes::Tavern& tavern);
void BuildCabinetPage(Object& body, const scenes::Tavern& tavern);
void BuildScreenPage(Object& body, const scenes::Tavern& tavern);
void BuildBonesPage(Object& body, const scenes::Tavern& tavern);

}  // namespace quibbet::samples
