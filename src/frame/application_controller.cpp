/*
 * Turns application callbacks into event invocations, dropping the resume and focus-loss cases.
 */
#include "frame/application_controller.h"

namespace GameFramework {

void ApplicationController::Update() { OnUpdate().Invoke(); }

void ApplicationController::OnApplicationPause(bool paused) {
  if (paused) OnPause().Invoke();
}

void ApplicationController::OnApplicationFocus(bool focused) {
  if (focused) OnFocus().Invoke();
}

void ApplicationController::OnApplicationQuit() {
  if (quitRaised_) return;
  // Set before Invoke, so a handler that causes another quit callback cannot raise the event
  // twice.
  quitRaised_ = true;
  OnQuit().Invoke();
}

}  // namespace GameFramework
