#pragma once
// What the profile screens reach in the registry, each null when it is not
// there, and the one way they send the player to the shop.
namespace Lorvane::Strategy::Profile {
class ProfileManager;
}
namespace Lorvane::Player {
class PlayerManager;
}
namespace Lorvane::Leaderboard {
class LeaderboardManager;
}

namespace Lorvane::Screens {

class ProfileScreenContext {
 public:
  static Strategy::Profile::ProfileManager* Profile();
  static Player::PlayerManager* Player();
  static Leaderboard::LeaderboardManager* Leaderboard();
  static int GemBalance();
  // Closes every open view of the pop-up layer, then opens the shop.
  static void OpenShop();
};

}  // namespace Lorvane::Screens
