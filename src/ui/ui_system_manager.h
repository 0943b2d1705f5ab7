#pragma once
// Owns the view system and the background manager, starts the floating
// buttons, and opens the loading view once start-up is complete.
//   SystemManager::UI().View().EnterView(ViewType::Settings);
//   SystemManager::UI().View().ChangeView(ViewType::Win, false,
//                                         UISystemManager::GetWinViewStyle(mode));
//   SystemManager::UI().View().TryQuitView();
#include <memory>
#include <string>

#include "frame/event_list.h"
#include "frame/shared_types.h"
#include "ui/background_manager.h"
#include "ui/view/view_element_system.h"

namespace Lorvane::UI {

class FloatUILayerController;

class UISystemManager {
 public:
  UISystemManager();
  UISystemManager(const UISystemManager&) = delete;
  UISystemManager& operator=(const UISystemManager&) = delete;

  // Initialises the floating buttons and the view system. With the start-up
  // controller's events, the loading view opens when start-up completes and
  // the back key reaches the view on top.
  void Initialize();
  void Initialize(GameFramework::Event<>& onInitialized, GameFramework::Event<>& onGetKeyEscapeDown);

  // The loading view, at once.
  void ShowLoadingView();
  // "DailyChallenge" for the daily challenge, the leaderboard's style for
  // Normal, "Riddles" for the other modes.
  static std::string GetWinViewStyle(GameMode mode);

  Lorvane::UI::View::ViewElementSystem& View() { return *viewElementSystem; }
  BackgroundManager& Background() { return *backgroundManager; }
  // The scene's floating-button layer; null before the scene has one.
  FloatUILayerController* FloatUI() const;

 private:
  std::unique_ptr<Lorvane::UI::View::ViewElementSystem> viewElementSystem;
  std::unique_ptr<BackgroundManager> backgroundManager;
  GameFramework::Connection initializedConnection;
};

}  // namespace Lorvane::UI
