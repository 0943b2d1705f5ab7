#include "app/game_scene.h"

#include "engine/scene.h"
#include "engine/template.h"
#include "engine/resources.h"
#include "frame/log_manager.h"
#include "gameplay/gem_spawner.h"
#include "ui/view/game_layer_controller.h"
#include "frame/application_controller.h"
#include "frame/event_controller.h"

namespace Lorvane::App {

void BuildGameScene(const MainController::Settings& settings) {
  auto& root = Engine::Scene::Current().CreateRoot("Main");
  root.rectTransform().Stretch();
  root.AddChild("ApplicationController").AddComponent<GameFramework::ApplicationController>();
  root.AddChild("EventController").AddComponent<Event::EventController>();
  // The layers, floating buttons and toast: scene singletons the registry
  // initialises, so they exist before MainController starts.
  std::vector<Engine::TemplateError> errors;
  if (!Engine::Template::Instantiate("Lorvane/Templates/Layers/GameLayer", root, errors)) {
    for (const auto& e : errors) GameFramework::LogManager::LogError(e.ToString());
  }
  // Gem rewards fly on the animation layer, above every view.
  if (auto* layers = UI::View::GameLayerController::Instance(); layers && layers->AnimationLayer()) {
    auto& spawner = layers->AnimationLayer()->AddChild("GemSpawner");
    spawner.rectTransform().Stretch();
    spawner.AddComponent<GemSpawner>().SetGemTemplate(
        Engine::Resources::Load<Engine::Template>("Lorvane/Templates/Effects/Gem"));
  }
  root.AddChild("MainController").AddComponent<MainController>(settings);
}

}  // namespace Lorvane::App
