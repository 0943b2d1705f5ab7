/*
 * Opens the SDL window and renderer, then runs the main loop: each turn drains the event queue
 * into Input and the pause, focus and quit state, advances time, updates the current scene,
 * renders and closes the input frame. Quit only sets a flag, which Run checks between steps. Open
 * comes first, since PollEvents does nothing until SDL has started.
 */
#include "engine/application.h"

#include <SDL.h>

#include <algorithm>

#include "engine/clock.h"
#include "engine/debug.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/time.h"

namespace Engine {

Application::Application(ApplicationOptions options) : options_(std::move(options)) { current_ = this; }

Application::~Application() {
  // Teardown runs in reverse order of creation, and each step is skipped if Open did not get that
  // far.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdlOpen_) SDL_Quit();
  // A later Application may have taken over current_, so it is reset only while it still points
  // here.
  if (current_ == this) current_ = nullptr;
}

bool Application::Open() {
  if (options_.headless) {
    // Set explicitly: left unset, SDL complains about the runtime dir before it falls back.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Debug::LogError(std::string("Could not start the video system: ") + SDL_GetError());
    return false;
  }
  // Set before the window exists, so the destructor still shuts SDL down when a later step fails.
  sdlOpen_ = true;
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
  if (!options_.headless) flags |= SDL_WINDOW_RESIZABLE;
  if (options_.headless) flags |= SDL_WINDOW_HIDDEN;
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options_.windowWidth, options_.windowHeight, flags);
  if (!window_) {
    Debug::LogError(std::string("Could not open the window: ") + SDL_GetError());
    return false;
  }
  const Uint32 rflags = options_.headless ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
  renderer_ = SDL_CreateRenderer(window_, -1, rflags);
  // A visible window falls back to software rendering when no accelerated renderer can be made;
  // headless mode has already asked for software.
  if (!renderer_ && !options_.headless) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    Debug::LogError(std::string("Could not create a renderer: ") + SDL_GetError());
    return false;
  }
  SDL_StartTextInput();
  return true;
}

void Application::SetPaused(bool paused) {
  // Minimising and entering the background can both report the same pause, so a repeat is dropped
  // and the hook and the scene hear of each change once.
  if (paused_ == paused) return;
  paused_ = paused;
  OnPause(paused);
  Scene::Current().SendApplicationPause(paused);
}

void Application::SetFocused(bool focused) {
  if (focused_ == focused) return;
  focused_ = focused;
  OnFocus(focused);
  Scene::Current().SendApplicationFocus(focused);
}

void Application::RequestQuit() { Quit(exitCode_); }

void Application::Quit(int exitCode) {
  exitCode_ = exitCode;
  quitting_ = true;
}

namespace {
bool MapKey(SDL_Keycode code, Key& out) {
  switch (code) {
    case SDLK_ESCAPE: out = Key::Escape; return true;
    case SDLK_AC_BACK: out = Key::Back; return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: out = Key::Return; return true;
    case SDLK_SPACE: out = Key::Space; return true;
    case SDLK_BACKSPACE: out = Key::Backspace; return true;
    case SDLK_LEFT: out = Key::Left; return true;
    case SDLK_RIGHT: out = Key::Right; return true;
    case SDLK_UP: out = Key::Up; return true;
    case SDLK_DOWN: out = Key::Down; return true;
    case SDLK_TAB: out = Key::Tab; return true;
    case SDLK_F1: out = Key::F1; return true;
    default: return false;
  }
}
}  // namespace

void Application::PollEvents() {
  if (!sdlOpen_) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: RequestQuit(); break;
      case SDL_KEYDOWN: {
        Key k;
        // Repeats from a held key are dropped, so holding it counts as one press.
        if (!e.key.repeat && MapKey(e.key.keysym.sym, k)) Input::PressKey(k);
        break;
      }
      case SDL_KEYUP: {
        Key k;
        if (MapKey(e.key.keysym.sym, k)) Input::ReleaseKey(k);
        break;
      }
      case SDL_TEXTINPUT:
        // Committed text ends whatever the input method was composing.
        Input::SetCompositionText({});
        Input::AddText(e.text.text);
        break;
      case SDL_TEXTEDITING: Input::SetCompositionText(e.edit.text); break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
          case SDL_WINDOWEVENT_RESTORED: SetPaused(false); break;
          case SDL_WINDOWEVENT_FOCUS_GAINED: SetFocused(true); break;
          case SDL_WINDOWEVENT_FOCUS_LOST: SetFocused(false); break;
          default: break;
        }
        break;
      case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
      case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
      default: break;
    }
    // Runs for every polled event, also those the switch ignores, and after the built-in handling.
    OnSdlEvent(e);
  }
}

void Application::Frame(float seconds) {
  BeforeFrame();
  Time::Advance(seconds);
  Clock::Tick(seconds);
  // Time and Clock have already advanced, so the scene updates with this frame's time; input is
  // closed only after rendering.
  Scene::Current().Update();
  if (renderer_) OnRender(renderer_);
  Input::EndFrame();
  if (options_.maxFrames > 0 && Time::frameCount() >= options_.maxFrames) Quit(exitCode_);
}

void Application::Step(float seconds) {
  PollEvents();
  Frame(seconds);
}

int Application::Run() {
  const float fixed = 1.0f / static_cast<float>(targetFrameRate_);
  Uint64 last = SDL_GetPerformanceCounter();
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  while (!quitting_) {
    PollEvents();
    if (quitting_) break;
    if (options_.headless) {
      Frame(fixed);
      continue;
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    // A long stall (window drag, debugger) counts as at most a tenth of a second.
    const float dt = std::min(0.1f, static_cast<float>((now - last) / freq));
    // Uses the reading from the frame's start, so the next dt spans this frame's work and its
    // sleep.
    last = now;
    Frame(dt);
    const double budget = 1.0 / targetFrameRate_;
    const double spent = (SDL_GetPerformanceCounter() - now) / freq;
    // At 50 frames a second the budget is 0.02 s; a frame that took 0.0125 s leaves 7.5 ms, cut to
    // a 7 ms delay. A late frame does not sleep.
    if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000));
  }
  // A second call to Run after quitting skips the loop and must not raise the quit notices again.
  if (!quitRaised_) {
    quitRaised_ = true;
    OnQuit();
    Scene::Current().SendApplicationQuit();
  }
  return exitCode_;
}

}  // namespace Engine
