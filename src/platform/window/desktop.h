#pragma once

#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/host/host.h"
#include "engine/host/language.h"

// What the desktop knows of the user, and does for the game.
namespace platform {

engine::Language SystemLanguage();

/// The folder in the user's home for that program's data, made if need be; empty when there can be none.
std::filesystem::path UserDataFolder(const std::string& program);

/// Writes to the standard error stream.
engine::Log::Sink ConsoleLog();

/// Connects the clipboard and the opening of links. They need a Window.
void AttachDesktop(engine::Host& host);

}  // namespace platform
