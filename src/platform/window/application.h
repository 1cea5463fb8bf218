#pragma once

#include <chrono>

#include "engine/engine.h"
#include "platform/audio/audio_output.h"
#include "platform/canvas/canvas_renderer.h"
#include "platform/render/scene_renderer.h"
#include "platform/web/http_client.h"
#include "platform/window/event_pump.h"
#include "platform/window/window.h"

namespace platform {

/// An engine with its devices attached: window, input, renderer, canvas, sound, web, clipboard and links.
/// Set the engine's scenes up, then Run it, or step it frame by frame.
class Application {
 public:
  /// Throws DeviceError when there can be no window.
  Application(const WindowOptions& options, engine::EngineConfig config);

  engine::Engine& engine() { return engine_; }

  /// Runs frames in real time, at the screen's target rate at most, until the engine is asked to quit.
  void Run();

  /// One whole frame of that length, without waiting: input, step, sound, drawing and presenting.
  void RunFrame(double seconds);

  /// Draws the present state and reads it back.
  engine::Pixels Capture();

  const SceneRenderer& sceneRenderer() const { return scene_; }

 private:
  using Time = std::chrono::steady_clock;

  void Draw();

  // The engine's last hooks may still measure text, so it ends before the canvas does.
  Window window_;
  TextureCache textures_;
  CanvasRenderer canvas_{textures_};
  HttpClient web_;
  engine::Engine engine_;
  engine::Screen& screen_ = engine_.Service<engine::Screen>();
  EventPump events_{window_, engine_};
  SceneRenderer scene_{engine_, textures_};
  AudioOutput audio_{engine_};
  bool sceneChanged_ = false;
};

}  // namespace platform
