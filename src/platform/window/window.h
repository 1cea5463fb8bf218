#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/render/screen.h"

struct SDL_Cursor;
struct SDL_Window;

namespace platform {

/// A device that the game cannot do without is missing. The message is one line that says what to do.
class DeviceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct WindowOptions {
  std::string title = "Quibbet";
  engine::Resolution size{1280, 720};
  bool fullscreen = false;  // covers the desktop, in the desktop's own mode
};

/// A resizable window with a current OpenGL ES 3 context. There is one at a time. While it exists, SIGINT and
/// SIGTERM arrive as a request to close it.
class Window {
 public:
  /// Throws DeviceError without a display or without OpenGL ES 3.
  explicit Window(const WindowOptions& options = {});

  SDL_Window* handle() const { return window_.get(); }
  /// In pixels.
  engine::Resolution size() const;
  engine::Resolution displaySize() const;
  bool minimized() const;

  /// Carries out what the game has asked of the screen: vertical sync, sleep, icon and cursor.
  void Obey(const engine::Screen& screen);

  /// What has been drawn since the last Present.
  engine::Pixels ReadPixels() const;
  void Present();

 private:
  struct Video {
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  void SetCursor(const engine::PictureRef& picture, engine::Vec2 hotspot);

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
  std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)> cursor_;
  engine::PictureRef cursorPicture_;
  engine::PictureRef iconPicture_;
  int vSyncCount_ = -1;
};

}  // namespace platform
