/*
 * Shows a level's rating and runs the pop-up that details it. SetScore fills the total, the grade
 * and the part lines, while Awake shrinks the pop-up to nothing and connects the two buttons and
 * the global click event. The pop-up closes by two routes: Update compares this frame's press
 * state with the last one, and the click handler catches taps that Update did not see. Both routes
 * work on isPopupShow, and hiddenByPress carries a close from Update over to the score button's
 * click.
 */
#include "screens/streak/rating_widget.h"

#include "engine/event_system.h"
#include "engine/time.h"
#include "engine/tweens.h"
#include "progression/rating/rating_tip_text.h"
#include "screens/result/result_text.h"
#include "screens/screen_utility.h"
#include "screens/streak/rating_texts.h"
#include "screens/streak/score_widget.h"
#include "ui/button_controller.h"

namespace Lorvane::Strategy::Rating {

void RatingWidget::Awake() {
  if (Engine::Node* p = popup.Get()) p->rectTransform().SetLocalScale(0.0f);
  // The callbacks hold a handle instead of a bare pointer, so a click that arrives after the
  // widget is gone does nothing.
  Engine::Handle<RatingWidget> self(this);
  if (UI::ButtonController* b = scoreButton.Get())
    scoreConnection = b->OnClick().Connect([self] {
      if (!self) return;
      // With the pop-up open, pressing the score makes Update hide it and set hiddenByPress. The
      // click on release then lands here, uses up the flag and returns; without this it would find
      // isPopupShow false and open the pop-up again.
      if (self->hiddenByPress) {
        self->hiddenByPress = false;
        return;
      }
      if (self->isPopupShow)
        self->HidePopup();
      else
        self->ShowPopup();
    });
  if (UI::ButtonController* b = tipButton.Get())
    tipConnection = b->OnClick().Connect([self] {
      if (self) self->OnClickTip();
    });
  // A tap that reached some other button also closes the pop-up (scripted
  // taps press and release within one frame, unseen by Update).
  clickConnection = Engine::EventSystem::Current().OnClick.Connect([self](Engine::Node& clicked) {
    if (!self || !self->isPopupShow) return;
    // The score button and its children are left to the button's own handler, which toggles.
    if (UI::ButtonController* b = self->scoreButton.Get(); b && (&clicked == &b->node() || clicked.IsDescendantOf(b->node())))
      return;
    if (self->openedFrame == static_cast<int>(Engine::Time::frameCount())) return;
    self->HidePopup();
  });
}

void RatingWidget::SetScore(const RatingScore& score) {
  std::string label;
  if (RatingTexts::TryGetText("Score", label))
    Screens::ResultText::SetPlain(textTotal.Get(), Screens::ResultText::Layout({Screens::ResultText::Prepare(label), ":",
                                                                               std::to_string(score.TotalScore())}));
  const RatingLevel level = score.RatingLevel();
  if (level != RatingLevel::F) {
    // The grade's enum value is the index into gradeSprites, so the list has to follow the enum's
    // order. A short list or an empty entry keeps the old picture, but the letter is still
    // written.
    const auto i = static_cast<std::size_t>(level);
    if (Engine::Image* image = imageGrade.Get(); image && i < gradeSprites.size() && gradeSprites[i]) {
      image->SetSprite(gradeSprites[i]);
      image->SetNativeSize();
    }
    Screens::ResultText::SetPlain(textGrade.Get(), std::string(kRatingLevelNames.Name(level)));
  }
  // Lines and widgets are paired by position, and the shorter list decides how many are filled.
  const auto lines = RatingTipText::GetScoreLines(score);
  for (std::size_t i = 0; i < lines.size() && i < scoreWidgets.size(); ++i)
    if (ScoreWidget* w = scoreWidgets[i].Get()) w->SetScore(lines[i].key, lines[i].score, lines[i].full);
}

void RatingWidget::SetPopupParent(Engine::Node& parent) {
  Engine::Node* p = popup.Get();
  if (!p || p->parent() == &parent) return;
  // Keep it where it was on screen while it changes parent (measured at
  // full size: it is hidden by a zero scale).
  const Engine::Vector3 scale = p->rectTransform().localScale();
  p->rectTransform().SetLocalScale(1.0f);
  const Engine::Rect world = p->rectTransform().worldRect();
  const Engine::Vector2 centre = world.center();
  const Engine::Vector2 size{world.width, world.height};
  p->SetParent(&parent);
  // With both anchors on one point the size delta is the whole size, so the measured size can be
  // set directly.
  p->rectTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  p->rectTransform().SetSizeDelta(size);
  const Engine::Vector2 local = parent.rectTransform().WorldToLocal(centre);
  const Engine::Vector2 middle = parent.rectTransform().rect().center();
  const Engine::Vector2 pivot = p->rectTransform().pivot();
  // The anchored position places the pivot relative to the parent's middle. With a centre at local
  // x 30, a middle of 0, a width of 200 and a pivot of 0, x is 30 - 0 + (0 - 0.5) * 200 = -70, the
  // left edge.
  p->rectTransform().SetAnchoredPosition(
      {local.x - middle.x + (pivot.x - 0.5f) * size.x, local.y - middle.y + (pivot.y - 0.5f) * size.y});
  p->rectTransform().SetLocalScale(scale);
  p->SetAsLastSibling();
}

void RatingWidget::ScalePopup(float end, Engine::Ease ease) {
  Engine::Node* p = popup.Get();
  if (!p) return;
  // Opening and closing share one tween, so the old one has to stop before it pulls the scale the
  // other way.
  KillTween(sequence);
  sequence = Engine::Tweens::Scale(*p, end, popupDuration);
  sequence->SetEase(ease);
}

void RatingWidget::ShowPopup() {
  isPopupShow = true;
  openedFrame = static_cast<int>(Engine::Time::frameCount());
  ScalePopup(1.0f, Engine::Ease::OutBack);
}

void RatingWidget::HidePopup() {
  if (!isPopupShow) return;
  isPopupShow = false;
  ScalePopup(0.0f, Engine::Ease::InBack);
}

void RatingWidget::OnClickTip() { Screens::ScreenUtility::EnterView(UI::View::ViewType::RatingTip); }

void RatingWidget::Update() {
  const bool pressed = Engine::EventSystem::Current().AnyPressed();
  if (pressed && !wasPressed) {
    // Any new press anywhere closes the pop-up; its release on the score
    // must not open it again.
    hiddenByPress = isPopupShow;
    HidePopup();
  } else if (!pressed && wasPressed) {
    // The release's click (if any) was delivered before this frame's update.
    hiddenByPress = false;
  }
  wasPressed = pressed;
}

void RatingWidget::OnDestroy() {
  KillTween(sequence);
  scoreConnection.Reset();
  tipConnection.Reset();
  clickConnection.Reset();
}

}  // namespace Lorvane::Strategy::Rating
