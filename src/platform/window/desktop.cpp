/*
 * Answers the engine's questions about the desktop through SDL, and writes its log through spdlog.
 * Strings and lists that SDL allocates are held by Own, so they are freed on every path once their
 * contents have been copied out.
 */
#include "platform/window/desktop.h"

#include <memory>

#include <SDL.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "engine/web/web_request.h"

namespace platform {
namespace {

// A null result is fine: the pointer is then empty and SDL_free is not called.
template <class T>
std::unique_ptr<T, decltype(&SDL_free)> Own(T* allocated) {
  return {allocated, SDL_free};
}

// Addresses come from servers, and the desktop would also open a file or start a program for one.
void OpenLink(const std::string& url) {
  if (!engine::IsWebAddress(url)) {
    engine::LogWarning("Only web addresses are opened, not {}", url);
  } else if (SDL_OpenURL(url.c_str()) != 0) {
    engine::LogWarning("{} cannot be opened: {}", url, SDL_GetError());
  }
}

}  // namespace

engine::Language SystemLanguage() {
  // SDL lists the user's languages by preference and ends with an entry whose language is null, so
  // only the first is read.
  const auto locales = Own(SDL_GetPreferredLocales());
  return engine::LanguageOf(locales && locales->language != nullptr ? locales->language : "");
}

std::filesystem::path UserDataFolder(const std::string& program) {
  const auto path = Own(SDL_GetPrefPath("", program.c_str()));
  return path ? path.get() : "";
}

engine::Log::Sink ConsoleLog() {
  const auto logger =
      std::make_shared<spdlog::logger>("", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
  logger->set_pattern("%T.%e %^%l%$ %v");
  // The sink shares ownership of the logger, which therefore lives as long as any copy of the
  // sink.
  return [logger](engine::LogLevel level, std::string_view line) {
    // Indexed by the number of the LogLevel, so its order must match: 1 gives a warning.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                     spdlog::level::err};
    logger->log(kLevels[static_cast<int>(level)], line);
  };
}

void AttachDesktop(engine::Host& host) {
  host.openUrl = OpenLink;
  host.setClipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
  host.getClipboard = [] {
    const auto text = Own(SDL_GetClipboardText());
    return std::string(text ? text.get() : "");
  };
}

}  // namespace platform
