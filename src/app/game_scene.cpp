#include "app/game_scene.h"

#include "engine/scene.h"
#include "frame/application_controller.h"
#include "frame/event_controller.h"

namespace Lorvane::App {

void BuildGameScene(const MainController::Settings& settings) {
  auto& root = Engine::Scene::Current().CreateRoot("Main");
  root.rectTransform().Stretch();
  root.AddChild("ApplicationController").AddComponent<GameFramework::ApplicationController>();
  root.AddChild("EventController").AddComponent<Event::EventController>();
  root.AddChild("MainController").AddComponent<MainController>(settings);
}

}  // namespace Lorvane::App
