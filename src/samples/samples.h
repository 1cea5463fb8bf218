#pragma once

#include <filesystem>

#include "game/frontend/names/name_library_create.h"
#include "game/prelude.h"

// What quibbet-samples can run. None of it takes part in the game.
namespace quibbet::samples {

/// Opens a board on which two dice are thrown.
void SetUpDiceSample(Engine& engine);

/// Opens pages of menu widgets, with the bone tool on one of them.
void SetUpWidgetSample(Engine& engine);

/// Turns a raw list of names into a name library in `folder`, and returns the file's path. Throws
/// std::runtime_error when it cannot read or write.
std::filesystem::path MakeNameLibrary(const std::filesystem::path& source, NameLanguage language,
                                      const std::filesystem::path& folder);

}  // namespace quibbet::samples
