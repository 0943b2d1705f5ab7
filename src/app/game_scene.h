#pragma once
// The first scene: the scene objects of the start-up controller and the
// singletons, created before the first frame so every Instance is registered
// when MainController starts.
#include "app/main_controller.h"

namespace Lorvane::App {

void BuildGameScene(const MainController::Settings& settings);

}  // namespace Lorvane::App
