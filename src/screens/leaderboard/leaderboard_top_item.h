#pragma once
// One of the large rows above the list for the first places, with the
// week's prizes for its place.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math_types.h"
#include "screens/leaderboard/leaderboard_item.h"
#include "storage/types/gift_type.h"

namespace Lorvane::Screens {

class LeaderboardTopItem : public LeaderboardItem {
 public:
  // ---- bound from the template (all optional) ----
  Engine::Handle<Engine::Node> layout;
  // Each prize icon carries its count in a Text on itself or a child.
  Engine::Handle<Engine::Node> gem;
  Engine::Handle<Engine::Node> addTime;
  Engine::Handle<Engine::Node> hint;
  Engine::Handle<Engine::Node> hintAnswer;
  Engine::Handle<Engine::Image> imageHint;
  std::vector<std::shared_ptr<Engine::Sprite>> hintSprites;
  // Name colour [plain, player's].
  std::vector<Engine::Color> textColors;

  void UpdateInfo(InfoPtr info) override;
  void UpdateUI() override;
  // Hides the prize area for good (the service board has no prizes).
  void HidePrizes();

  // The prize kinds of `rank` on their icons as "×" and the count; kinds
  // without a prize are hidden. Shared with the prize screen.
  static void ShowRewards(const std::map<GiftType, int>& rewards, Engine::Node* gem, Engine::Node* addTime,
                          Engine::Node* hint, Engine::Node* hintAnswer);
  // "×5" in reading order; gems are shown as a plain count.
  static std::string CountText(GiftType type, int count);

 private:
  bool prizesHidden = false;
};

}  // namespace Lorvane::Screens
