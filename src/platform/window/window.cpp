/*
 * Owns the SDL window, its OpenGL ES context and its cursor, and applies the engine's Screen
 * settings to them. Video chooses drivers and sets hints before it starts SDL's video subsystem,
 * which Open and everything after it rely on. Obey is called each frame and compares most settings
 * with those it applied last, so pictures are decoded only when they change.
 */
#include "platform/window/window.h"

#include <algorithm>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include "platform/render/picture_decoder.h"

namespace platform {
namespace {

constexpr engine::Resolution kSmallestWindow{320, 180};

// Left to itself, SDL falls back on a driver that shows nothing, so it is told which ones to try. A choice
// that the user has made in the environment takes precedence.
void ChooseDrivers() {
#if defined(__linux__) && !defined(__ANDROID__)
  // An empty variable counts as no choice. SDL would still let it block an ordinary hint, hence
  // the override priority.
  if (const char* chosen = SDL_getenv(SDL_HINT_VIDEODRIVER); chosen == nullptr || *chosen == '\0') {
    // Wayland clients look for their socket in this folder, so without it that driver is not worth
    // trying.
    const bool wayland = SDL_getenv("XDG_RUNTIME_DIR") != nullptr;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland,kmsdrm" : "x11,kmsdrm",
                            SDL_HINT_OVERRIDE);
  }
#endif
}

// Without a graphics driver, SDL's probing of GLX draws an error on which Xlib ends the program, before the
// player can be told what to install. While one of these exists, such a request merely fails.
class SurviveXErrors {
 public:
  SurviveXErrors() {
    // The video subsystem must be running, since the driver's name is null before that. On other
    // drivers xlib_ stays empty and SetHandler does nothing.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
      xlib_.reset(SDL_LoadObject("libX11.so.6"));
    }
    previous_ = SetHandler([](void*, void*) { return 0; });
  }
  // The old handler is put back before xlib_ is unloaded. A null one restores Xlib's default.
  ~SurviveXErrors() { SetHandler(previous_); }

 private:
  using Handler = int (*)(void* display, void* error);

  Handler SetHandler(Handler handler) const {
    void* const set = xlib_ ? SDL_LoadFunction(xlib_.get(), "XSetErrorHandler") : nullptr;
    return set != nullptr ? reinterpret_cast<Handler (*)(Handler)>(set)(handler) : nullptr;
  }

  std::unique_ptr<void, void (*)(void*)> xlib_{nullptr, SDL_UnloadObject};
  Handler previous_ = nullptr;
};

SDL_Window* Open(const WindowOptions& options) {
  // SDL chooses the window's pixel format when it creates the window, so the attributes must be
  // set beforehand.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  const SurviveXErrors guard;
  return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                          options.size.width, options.size.height, flags);
}

}  // namespace

Window::Video::Video() {
  ChooseDrivers();
  // Otherwise a touch would also arrive as a mouse event, and EventPump would feed it twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that gives the window the focus also counts in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Long compositions then arrive whole, as SDL_TEXTEDITING_EXT.
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    // The destructor does not run for an object whose constructor throws, so SDL is shut down
    // here.
    SDL_Quit();
    throw DeviceError(
        "There is no display: start the game from a desktop, or set DISPLAY or WAYLAND_DISPLAY.");
  }
}

Window::Video::~Video() {
  SDL_Quit();
}

// The context is made from window_, which must therefore be initialised first. A window that
// failed to open leaves the context null too, so one check covers both, and SDL's error text tells
// them apart.
Window::Window(const WindowOptions& options)
    : window_(Open(options), SDL_DestroyWindow),
      context_(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr, SDL_GL_DeleteContext),
      cursor_(nullptr, SDL_FreeCursor) {
  if (!context_) {
    throw DeviceError(fmt::format(
        "OpenGL ES 3 is not available ({}): install a graphics driver, such as Debian's libgl1-mesa-dri.",
        SDL_GetError()));
  }
  SDL_SetWindowMinimumSize(handle(), kSmallestWindow.width, kSmallestWindow.height);
  SDL_StopTextInput();  // it starts out on, and an input method would swallow the game's keys
}

engine::Resolution Window::size() const {
  engine::Resolution size;
  // In pixels, which may outnumber the points that SDL_GetWindowSize gives.
  SDL_GL_GetDrawableSize(handle(), &size.width, &size.height);
  return size;
}

engine::Resolution Window::displaySize() const {
  SDL_DisplayMode mode{};
  if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(handle()), &mode) != 0) {
    return size();
  }
  return {mode.w, mode.h};
}

bool Window::minimized() const {
  return (SDL_GetWindowFlags(handle()) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::Obey(const engine::Screen& screen) {
  if (std::exchange(vSyncCount_, screen.vSyncCount) != screen.vSyncCount) {
    SDL_GL_SetSwapInterval(screen.vSyncCount);
  }
  if (screen.neverSleep) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
  // The exchange records the picture even if it cannot be decoded, so a bad one is not tried again
  // each frame. Taking the icon away leaves the last one showing.
  if (std::exchange(iconPicture_, screen.icon) != screen.icon && screen.icon) {
    if (std::optional<engine::Pixels> pixels = Decode(*screen.icon)) {
      SDL_SetWindowIcon(handle(), SurfaceOver(*pixels).get());
    }
  }
  if (std::exchange(cursorPicture_, screen.cursor) != screen.cursor) {
    SetCursor(screen.cursor, screen.cursorHotspot);
  }
  SDL_ShowCursor(screen.cursorVisible ? SDL_ENABLE : SDL_DISABLE);
}

void Window::SetCursor(const engine::PictureRef& picture, engine::Vec2 hotspot) {
  cursor_.reset();  // which brings the system's own back
  std::optional<engine::Pixels> pixels = picture ? Decode(*picture) : std::nullopt;
  if (!pixels) {
    return;
  }
  // The surface lasts only until the end of this statement, which is enough because SDL copies it
  // into the cursor. The hotspot is cut to whole pixels: 7.9 becomes 7.
  cursor_.reset(SDL_CreateColorCursor(SurfaceOver(*pixels).get(), static_cast<int>(hotspot.x),
                                      static_cast<int>(hotspot.y)));
  SDL_SetCursor(cursor_.get());
}

// Reads the frame just drawn, so it must come before Present, after which the back buffer's
// contents are undefined.
engine::Pixels Window::ReadPixels() const {
  const auto [width, height] = size();
  const std::ptrdiff_t row = std::ptrdiff_t{width} * 4;
  engine::Pixels pixels{width, height, std::vector<std::uint8_t>(row * height)};
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
  // Swaps rows from both ends towards the middle: of 5 rows, 0 and 4 change places, then 1 and 3,
  // and row 2 stays.
  for (int y = 0; y < height / 2; ++y) {  // GL's first row is the bottom one
    const auto upper = pixels.rgba.begin() + y * row;
    std::swap_ranges(upper, upper + row, pixels.rgba.end() - (y + 1) * row);
  }
  return pixels;
}

void Window::Present() {
  SDL_GL_SwapWindow(handle());
}

}  // namespace platform
