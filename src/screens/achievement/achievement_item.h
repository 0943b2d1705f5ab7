#pragma once
// One row of the achievement list: the tier's reward, what to do for it,
// the progress towards its target and one button, which claims a completed
// tier and otherwise leads to play. A finished ladder shows the done mark.
// The row follows its info's count while it lives.
#include <functional>
#include <memory>
#include <vector>

#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "frame/event_list.h"
#include "progression/achievement/achievement_view_data.h"
#include "storage/types/achievement_info.h"
#include "ui/button_controller.h"
#include "ui/progress_bar.h"

namespace Lorvane::Screens {

class AchievementItem : public Engine::Component {
 public:
  using AchievementInfo = Strategy::Achievement::AchievementInfo;
  using AchievementType = Strategy::Achievement::AchievementType;
  using ViewItem = Strategy::Achievement::AchievementViewData::Item;

  static constexpr int kGemIcons = 5;
  static constexpr float kResizeDuration = 0.25f;

  // ---- bound from the template ----
  Engine::Handle<Engine::Image> imageReward;
  // Indexed by GiftType; optional.
  std::vector<std::shared_ptr<Engine::Sprite>> rewardSprites;
  Engine::Handle<Engine::Text> textReward;
  Engine::Handle<Engine::Text> textMessage;
  Engine::Handle<UI::ProgressBar> progressBar;
  Engine::Handle<Engine::Text> textProgress;
  Engine::Handle<UI::ButtonController> claimButton;
  Engine::Handle<UI::ButtonController> goButton;
  Engine::Handle<Engine::Node> doneMark;
  // Where the experience flight starts; optional.
  Engine::Handle<Engine::Node> imageExperience;
  // The row's height in the list, animated when it grows and shrinks.
  Engine::Handle<Engine::LayoutElement> layoutElement;

  // Follows `info` (dropping any earlier one), names the row and fills it.
  void SetInfo(AchievementInfo& info);
  AchievementType Type() const { return type; }
  const ViewItem& View() const { return view; }
  void Refresh();

  // A tap on the claim button or on the go button.
  GameFramework::Event<AchievementItem&>& OnClickComplete() { return onClickComplete; }
  GameFramework::Event<>& OnClickGo() { return onClickGo; }

  // Pays `reward` as the item's gift: items straight into the counts, gems
  // flown from the reward picture.
  void PayReward(const std::map<GiftType, int>& reward);

  // Vertical scale 0 -> 1 and back, the list following each step.
  Engine::TweenPtr GrowIn();
  Engine::TweenPtr ShrinkAway();

  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::TweenPtr Resize(float from, float to);

  AchievementInfo* info = nullptr;
  AchievementType type = AchievementType::PassLevelNormal;
  ViewItem view;
  float fullHeight = -1;
  GameFramework::Connection infoConnection, claimConnection, goConnection;
  GameFramework::Event<AchievementItem&> onClickComplete;
  GameFramework::Event<> onClickGo;
};

}  // namespace Lorvane::Screens
