/*
 * Builds the view system and the background manager together and wires them to each other, to the
 * floating buttons and to the start-up events. The constructor only links the two objects it owns;
 * the floating buttons and the back key are connected later, by Initialize.
 */
#include "ui/ui_system_manager.h"

#include "ui/float_ui_layer_controller.h"
#include "ui/ui_links.h"

namespace Lorvane::UI {

UISystemManager::UISystemManager()
    : viewElementSystem(std::make_unique<Lorvane::UI::View::ViewElementSystem>()),
      backgroundManager(std::make_unique<BackgroundManager>()) {
  viewElementSystem->SetBackgroundManager(backgroundManager.get());
}

FloatUILayerController* UISystemManager::FloatUI() const { return FloatUILayerController::Instance(); }

void UISystemManager::Initialize() {
  if (FloatUILayerController* floatUI = FloatUI()) {
    // The floating layer gets its view system before it is initialised; with no layer in the scene
    // at this moment, both steps are skipped.
    floatUI->SetViewElementSystem(viewElementSystem.get());
    floatUI->Initialize();
  }
}

void UISystemManager::Initialize(GameFramework::Event<>& onInitialized, GameFramework::Event<>& onGetKeyEscapeDown) {
  Initialize();
  viewElementSystem->Initialize(onGetKeyEscapeDown);
  initializedConnection = onInitialized.Connect([this] { ShowLoadingView(); });
}

void UISystemManager::ShowLoadingView() { viewElementSystem->EnterView(Lorvane::UI::View::ViewType::Loading, true, {}); }

std::string UISystemManager::GetWinViewStyle(GameMode mode) {
  switch (mode) {
    case GameMode::DailyChallenge: return "DailyChallenge";
    case GameMode::Normal: return UILinks::Current().LeaderboardViewStyle(mode);
    default: return "Riddles";
  }
}

}  // namespace Lorvane::UI
