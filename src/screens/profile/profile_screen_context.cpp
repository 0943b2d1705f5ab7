/*
 * Looks up the profile, player and leaderboard managers through the current registry and opens the
 * shop for the profile screens. Nothing is cached: each call asks the registry again, so a result
 * should be tested for null before use.
 */
#include "screens/profile/profile_screen_context.h"

#include "frame/system_manager.h"
#include "gameplay/player_manager.h"
#include "leaderboard/leaderboard_manager.h"
#include "progression/profile/profile_manager.h"
#include "progression/strategy/strategy_manager.h"
#include "screens/screen_utility.h"
#include "ui/view/view_element_controller.h"
#include "ui/view/view_element_system.h"

namespace Lorvane::Screens {

Strategy::Profile::ProfileManager* ProfileScreenContext::Profile() {
  auto* registry = SystemManager::Current();
  return registry && registry->strategyManager ? &registry->strategyManager->Profile() : nullptr;
}

Player::PlayerManager* ProfileScreenContext::Player() {
  auto* registry = SystemManager::Current();
  return registry && registry->playerManager ? registry->playerManager.get() : nullptr;
}

Leaderboard::LeaderboardManager* ProfileScreenContext::Leaderboard() {
  auto* registry = SystemManager::Current();
  return registry && registry->strategyManager ? &registry->strategyManager->Leaderboard() : nullptr;
}

// Reads 0 when there is no player manager, so a caller can show the balance without a test of its
// own.
int ProfileScreenContext::GemBalance() {
  auto* player = Player();
  return player ? player->GemBalance() : 0;
}

void ProfileScreenContext::OpenShop() {
  if (auto* views = ScreenUtility::Views()) {
    // Bounded: a view that refuses to quit must not hang the tap.
    for (int guard = 0; guard < 16; ++guard) {
      auto* top = views->CurrentViewElementController();
      auto* settings = top ? top->Settings() : nullptr;
      // Stops at the first view outside the pop-up layer: with two pop-ups over a main view, two
      // passes quit one each and the third breaks. A missing view or missing settings also ends
      // the loop, and the shop is entered in each case.
      if (!settings || settings->viewLayer != UI::View::ViewLayer::PopupLayer) break;
      if (!views->TryQuitView(false)) break;
    }
  }
  ScreenUtility::EnterView(UI::View::ViewType::Shop);
}

}  // namespace Lorvane::Screens
