#pragma once
// The milestone bar of the streak: three gift boxes placed along it at
// their milestones of the shown group, and the fill up to the shown count.
// It keeps its own copy of the group, so after a group's last gift the
// boxes stay put until the screen hands over the next group and they slide.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/image.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "frame/game_framework_behaviour.h"
#include "screens/streak/winning_streak_gift_box.h"

namespace Lorvane::UI::Result {
class GiftBox;
}

namespace Lorvane::Strategy::WinningStreak {

class WinningStreakProgress : public GameFramework::GameFrameworkBehaviour {
 public:
  using Group = std::vector<std::int32_t>;
  static constexpr float duration = 0.75f;
  static constexpr float giftScale = 0.29f;
  static constexpr int boxCount = 3;

  // Bound from the template. `fill` is the bar's fill image; boxes are
  // placed along `boxArea` (the fill's node when unset).
  Engine::Handle<Engine::Image> fill;
  Engine::Handle<Engine::Node> boxArea;
  // Resource paths of the templates: one milestone box, and the gift box
  // that flies when a milestone is collected.
  std::string boxTemplate;
  std::string giftTemplate;

  // Reads the manager's snapshots (count and group); three boxes, placed,
  // filled and stated at once.
  void OnInitialize() override;

  // Shows `count` in `group` at once (boxes, fill and states).
  void SetSnapshot(std::int32_t count, const Group& group);
  // Takes over `group` as the shown one (boxes move on the next UpdateUI).
  void SetGroup(const Group& group) { uiGroupCache = group; }
  const Group& UIGroupCache() const { return uiGroupCache; }
  std::int32_t ShownCount() const { return shownCount; }
  bool IsReverse() const { return isReverse; }

  // Box i is collected once the shown count reached its milestone.
  void UpdateState();
  // Animates to the manager's count: the boxes slide to their places when
  // `updateBox`; with `check` the box whose milestone the count has just
  // reached lights up at the end of the fill. Returns the time to wait.
  float UpdateUI(bool updateBox, bool check);
  float UpdateUITo(std::int32_t count, bool updateBox, bool check);
  // The box that can be collected now, -1 when none.
  int CanCollectIndex() const;
  // Creates the flying gift over the box that can be collected, under
  // `parent`; null when no box can be or the template fails.
  UI::Result::GiftBox* ShowGiftBox(Engine::Node& parent);

  const std::vector<Engine::Handle<WinningStreakGiftBox>>& Boxes() const { return boxes; }
  float Fill() const { return fill ? fill->fillAmount() : 0.0f; }

 private:
  void CreateBoxes();
  Engine::Node& Area();
  float BarWidth();
  void PlaceBoxes(bool animated);
  void SetFillAt(float value);

  Group uiGroupCache;
  std::int32_t shownCount = 0;
  bool isReverse = false;
  std::vector<Engine::Handle<WinningStreakGiftBox>> boxes;
  Engine::TweenPtr fillTween;
};

}  // namespace Lorvane::Strategy::WinningStreak
