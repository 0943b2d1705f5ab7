#pragma once
// What the win, failure and recovery screens share: the click blocker that
// holds input while a reveal runs (with at most one pending delayed
// unblock), showing and hiding their optional parts, flying gems, the
// streak and rating widgets, and the managers they read. Every part of a
// layout is optional: a variant leaves out what it does not show, and the
// screen skips what is missing.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/canvas_group.h"
#include "engine/layout_element.h"
#include "engine/routine.h"
#include "engine/text.h"
#include "frame/event_list.h"
#include "frame/shared_types.h"
#include "services/ads/reward_video_button.h"
#include "ui/button_controller.h"
#include "ui/framework/ui_element_controller.h"
#include "ui/view/view_element_controller.h"

namespace Lorvane::Game {
class GameManager;
}
namespace Lorvane::Player {
class PlayerManager;
}
namespace Lorvane::Strategy::WinningStreak {
class WinningStreakManager;
}

namespace Lorvane::Screens {

class QuestionPanel;
class RankChangePanel;
class ResultStreakWidget;
class ResultRatingWidget;

class ResultViewController : public UI::View::ViewElementController {
 public:
  using Element = Engine::Handle<GameFramework::UI::UIElementController>;
  static constexpr float unblockDelay = 0.5f;

  using LevelAnswer = std::pair<std::string, std::vector<std::string>>;

  // Bound from the template: the group whose raycasts hold the clicks.
  Engine::Handle<Engine::CanvasGroup> interactableArea;
  // The level's questions: one panel each when there are enough panels,
  // otherwise pages of one panel turned by the two buttons. Optional.
  std::vector<Engine::Handle<QuestionPanel>> questionPanels;
  Engine::Handle<UI::ButtonController> previousButton, nextButton;
  Engine::Handle<Engine::Text> textPage;

  // Whether clicks reach the buttons; either cancels a pending unblock.
  void BlockClicks();
  void UnblockClicks();
  bool ClicksBlocked() const;
  // Unblocks after 0.5 s unless a later block or unblock comes first (bound
  // to the video buttons, whose video may be closed without a reward).
  void StartWaitEnableClickButton();

  // Page turns of the question review.
  void PreviousView();
  void NextView();
  int Page() const { return page; }
  int PageCount() const;

  // True while a result screen's reveal runs (automation waits for it).
  static bool AnyBusy();
  bool IsBusy() const { return busy > 0; }

  void OnDestroy() override;

 protected:
  void OnInitialize() override;
  // Runs `routine` as part of the reveal: the screen counts as busy meanwhile.
  void StartSequence(Engine::Routine routine);

  static void Show(const Element& element, bool immediate = false);
  static void Hide(const Element& element, bool immediate = false);
  static bool IsShown(const Element& element);
  // The element and every layout entry on it leave the layout.
  static void RemoveFromLayout(const Element& element);
  static void Widen(const std::vector<Engine::Handle<Engine::LayoutElement>>& elements, float by);
  void Bind(const Engine::Handle<UI::ButtonController>& button, std::function<void()> onClick);
  void BindVideo(const Engine::Handle<Ads::RewardVideoButton>& button, std::function<void()> onFinish);
  // The same for a member of the screen, called only while the screen lives.
  template <class T>
  void Bind(const Engine::Handle<UI::ButtonController>& button, T* screen, void (T::*handler)()) {
    Bind(button, Guarded(screen, handler));
  }
  template <class T>
  void BindVideo(const Engine::Handle<Ads::RewardVideoButton>& button, T* screen, void (T::*handler)()) {
    BindVideo(button, Guarded(screen, handler));
  }
  template <class T>
  static std::function<void()> Guarded(T* screen, void (T::*handler)()) {
    Engine::Handle<T> self(screen);
    return [self, handler] {
      if (T* s = self.Get()) (s->*handler)();
    };
  }

  // Flies `count` gems of `value` from `from`; without a spawner the player
  // is credited at once, so a reward is never lost.
  static void SpawnGems(const Engine::Node* from, int value, int count);
  // `total` gems over `count` icons, the remainder on the last.
  static void SpawnReward(const Engine::Node* from, int total, int count);
  // The game screen below skips its prompts once when it is on top again.
  static void IgnoreGameShownCheck();

  // The level's rating on `widget`, for a level that got one in this run;
  // otherwise the widget and its picture are hidden.
  static void ShowRating(const Engine::Handle<ResultRatingWidget>& widget, const Engine::Handle<Engine::Node>& image);
  // The weekly board of the current language on `panel` (the rank-change
  // animation when `update`); a board that cannot be had leaves it empty.
  static void ShowRankChange(RankChangePanel& panel, bool update);

  static Lorvane::Game::GameManager* Game();
  static Lorvane::Player::PlayerManager* Player();
  static Strategy::WinningStreak::WinningStreakManager* Streak();

  static void SetText(const Engine::Handle<Engine::Text>& text, const std::string& key,
                      const std::vector<std::string>& values = {});
  static void SetPlainText(const Engine::Handle<Engine::Text>& text, const std::string& value);

  // Fills the review: `answers` in order, the first `revealed` with their answers.
  void SetQuestions(std::vector<LevelAnswer> answers, int revealed);
  void ShowPage(int index);

  // The view system the screen lives in.
  UI::View::ViewElementSystem* Views() const;

 private:
  Engine::Routine Tracked(Engine::Routine routine);
  Engine::Routine WaitUnblock();

  std::vector<LevelAnswer> reviewAnswers;
  int reviewRevealed = 0;
  int page = 0;
  int busy = 0;
  Engine::RoutineId unblockRoutine = 0;
  bool unblockPending = false;
  std::vector<GameFramework::Connection> connections;
  static inline int busyScreens = 0;
};

}  // namespace Lorvane::Screens
