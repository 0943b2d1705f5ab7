#pragma once
// The achievement screen: the player's level badge with its point bar, and
// one row per achievement, claimable ones first and finished ladders last.
// A claim pays the tier through its row, flies an experience spark to the
// badge, fills the bar and, when the points complete the level, plays the
// level-up; meanwhile the row shrinks away and the next tier grows in at
// its place in the order. Input is held from the claim until all of that
// has ended, so one tap pays once.
#include <map>
#include <memory>
#include <vector>

#include "engine/canvas_group.h"
#include "engine/node.h"
#include "engine/routine.h"
#include "engine/sprite.h"
#include "engine/template.h"
#include "engine/text.h"
#include "localization/framework/localization_text.h"
#include "progression/achievement/achievement_manager.h"
#include "screens/achievement/achievement_item.h"
#include "screens/achievement/achievement_level_icon.h"
#include "screens/achievement/level_icon_animation.h"
#include "storage/types/achievement_level_info.h"
#include "ui/button_controller.h"
#include "ui/progress_bar.h"
#include "ui/view/view_element_controller.h"

namespace Lorvane::Screens {

class AchievementViewController : public UI::View::ViewElementController {
 public:
  using AchievementType = Strategy::Achievement::AchievementType;
  using AchievementLevelInfo = Strategy::Achievement::AchievementLevelInfo;

  static constexpr float kPointDuration = 0.25f;
  static constexpr float kLevelUpDelay = 1.0f;
  static constexpr float kRemoveDelay = 0.5f;
  static constexpr float kFlightLead = 0.05f;
  static constexpr float kFlightLinger = 1.0f;
  static constexpr float kRaise = 50;

  // ---- bound from the template ----
  Engine::Handle<GameFramework::Localization::LocalizationText> textLevelName;
  Engine::Handle<AchievementLevelIcon> levelIcon;
  // The header place of the badge, and where it goes for the level-up.
  Engine::Handle<Engine::Node> levelIconPlace;
  Engine::Handle<Engine::Node> animationLayer;
  Engine::Handle<Engine::Node> levelUpPlace;
  Engine::Handle<Engine::CanvasGroup> backdrop;
  // The level-up banner with the old and the new level name; optional.
  Engine::Handle<Engine::Node> banner;
  Engine::Handle<GameFramework::Localization::LocalizationText> textCurrentName;
  Engine::Handle<GameFramework::Localization::LocalizationText> textNextName;
  Engine::Handle<UI::ProgressBar> progressBar;
  Engine::Handle<Engine::Text> textProgress;
  Engine::Handle<Engine::Node> listContent;
  std::shared_ptr<Engine::Template> itemTemplate;
  std::shared_ptr<Engine::Sprite> experienceSprite;
  // The bar keeps this share clear at both ends.
  float barOffset = 0;
  Engine::Handle<UI::ButtonController> goButton;
  Engine::Handle<Engine::CanvasGroup> interactableArea;

  // ---- actions ----
  void OnClickComplete(AchievementItem& item);
  // Closes the screen and starts the current Normal level.
  void OnClickGo();

  // The rows in screen order.
  std::vector<AchievementItem*> Items() const;
  AchievementItem* FindItem(AchievementType type) const;
  // The point counter the header shows (it runs behind the record while animating).
  float ShownPoints() const { return shownPoints; }
  bool IsBusy() const { return busy > 0; }
  bool InputBlocked() const { return blocked; }
  static bool AnyBusy() { return busyScreens > 0; }

  void OnDestroy() override;

 protected:
  void OnInitialize() override;

 private:
  Strategy::Achievement::AchievementManager* Manager() const;
  AchievementItem* AddItem(Strategy::Achievement::AchievementInfo& info, int index);
  void AddMissingItems();
  void RefreshHeader();
  void SetShownPoints(float points);
  void Block();
  void Unblock();
  void StartTracked(Engine::Routine routine);
  Engine::Routine Tracked(Engine::Routine routine);
  Engine::Routine ExperienceSequence(Engine::Vector2 from, bool levelUp, int points);
  Engine::Routine RowSequence(Engine::Handle<AchievementItem> item, bool levelUp);
  Engine::Routine LevelUpSequence();
  Engine::Routine MoveIcon(Engine::Node& parent, Engine::Vector2 local, float duration, Engine::Ease ease);

  std::map<AchievementType, Engine::Handle<AchievementItem>> items;
  AchievementLevelInfo shownLevel;
  float shownPoints = 0;
  bool blocked = false;
  int busy = 0;
  std::vector<GameFramework::Connection> connections;
  static inline int busyScreens = 0;
};

}  // namespace Lorvane::Screens
