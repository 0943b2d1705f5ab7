#pragma once
// The SDL shell: window (or none, headless), the fixed 60 fps loop, and the
// pause / focus / quit notifications. Game logic runs through the scene; the
// drawing layer and the script driver plug in through the hooks below.
#include <functional>
#include <string>

#include "engine/event.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace Engine {

struct ApplicationOptions {
  bool headless = false;
  int windowWidth = 540;
  int windowHeight = 960;
  std::string title = "Lorvane";
  // Quit after this many frames (0: run until asked to quit).
  long maxFrames = 0;
};

class Application {
 public:
  static Application* Current() { return current_; }

  explicit Application(ApplicationOptions options);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Opens SDL; false (with the reason logged) when the video system cannot start.
  bool Open();
  // Runs frames until Quit or the frame limit; returns the exit code given to Quit.
  int Run();
  // One frame with a fixed step (tests and the headless loop).
  void Step(float seconds);
  // Ends the loop after the current frame.
  void Quit(int exitCode = 0);
  bool quitting() const { return quitting_; }

  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : 60; }
  bool headless() const { return options_.headless; }
  bool paused() const { return paused_; }
  const ApplicationOptions& options() const { return options_; }
  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }

  // Simulated platform events (window and script driver): pause on minimise,
  // resume on restore, focus changes, quit request.
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  void RequestQuit();

  // Raised with the pause state, on gained/lost focus, and once on quit.
  Event<bool> OnPause;
  Event<bool> OnFocus;
  Event<> OnQuit;
  // Runs at the start of each frame, before the scene (script driver).
  Event<> BeforeFrame;
  // Draws the frame; the drawing layer subscribes.
  Event<SDL_Renderer*> OnRender;
  // Every SDL event, after the application's own handling (pointer input).
  Event<const SDL_Event&> OnSdlEvent;

 private:
  void PollEvents();
  void Frame(float seconds);

  static inline Application* current_ = nullptr;
  ApplicationOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool sdlOpen_ = false;
  bool quitting_ = false;
  bool quitRaised_ = false;
  bool paused_ = false;
  bool focused_ = true;
  int exitCode_ = 0;
  int targetFrameRate_ = 60;
};

}  // namespace Engine
