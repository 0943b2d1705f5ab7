/*
 * Shows the winning streak as a filling bar with milestone boxes along it. OnInitialize sets the
 * reading direction, creates the boxes and then takes a first snapshot, in that order, because the
 * snapshot places the boxes that exist. SetSnapshot stores the count and group and draws them at
 * once; UpdateUI and UpdateUITo animate to a new count within the stored group and can light a box
 * at the end. ShowGiftBox depends on that lit box to choose and place its gift. The arithmetic for
 * fill, positions and states is left to WinningStreakProgressModel.
 */
#include "screens/streak/winning_streak_progress.h"

#include "engine/template.h"
#include "engine/tweens.h"
#include "frame/system_manager.h"
#include "progression/strategy/strategy_manager.h"
#include "progression/winning_streak/winning_streak_manager.h"
#include "progression/winning_streak/winning_streak_progress_model.h"
#include "screens/result/gift_box.h"
#include "screens/result/result_text.h"

namespace Lorvane::Strategy::WinningStreak {

namespace {
using Model = WinningStreakProgressModel;

// Null until both the registry and its strategy manager exist; callers then fall back to a count
// of zero or the count already shown.
WinningStreakManager* Manager() {
  auto* registry = SystemManager::Current();
  return registry && registry->strategyManager ? &registry->strategyManager->WinningStreak() : nullptr;
}
}  // namespace

void WinningStreakProgress::OnInitialize() {
  // Read before the boxes are placed, because PlaceBoxes uses the same flag: the fill's origin and
  // the box positions have to agree on the direction.
  isReverse = Screens::ResultText::IsRightToLeft();
  // Right-to-left reading fills the bar from the right edge.
  if (Engine::Image* image = fill.Get()) image->SetFillOrigin(isReverse ? 1 : 0);
  CreateBoxes();
  if (auto* manager = Manager())
    SetSnapshot(manager->UIWinningStreakCount(), manager->UIGroup());
  else
    SetSnapshot(0, WinningStreakManager::GetInitGroup(0));
}

// The boxes' parent: the bound area, else the fill image's node, else this node. BarWidth measures
// the same node, so positions are worked out in the space the boxes sit in.
Engine::Node& WinningStreakProgress::Area() {
  if (Engine::Node* n = boxArea.Get()) return *n;
  if (Engine::Image* image = fill.Get()) return image->node();
  return node();
}

float WinningStreakProgress::BarWidth() { return Area().rectTransform().size().x; }

void WinningStreakProgress::CreateBoxes() {
  // Boxes already made are kept, so a second call adds none.
  if (!boxes.empty()) return;
  Engine::Node& area = Area();
  for (int i = 0; i < boxCount; ++i) {
    Engine::Node* made = nullptr;
    if (!boxTemplate.empty()) {
      std::vector<Engine::TemplateError> errors;
      made = Engine::Template::Instantiate(boxTemplate, area, errors);
    }
    if (!made) continue;
    made->SetName("Box" + std::to_string(i));
    auto& rect = made->rectTransform();
    // Placed by x from the bar's start edge, centred on the bar's line.
    rect.SetAnchors({0, 0.5f}, {0, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    WinningStreakGiftBox* box = made->GetComponent<WinningStreakGiftBox>();
    // The component may sit on the template's root or somewhere below it.
    if (!box) box = made->GetComponentInChildren<WinningStreakGiftBox>(true);
    if (!box) continue;
    box->Initialize();
    box->SetIndex(i);
    boxes.emplace_back(box);
  }
}

void WinningStreakProgress::SetSnapshot(std::int32_t count, const Group& group) {
  // A running fill animation would overwrite the value set below on its next step.
  GameFramework::GameFrameworkBehaviour::KillTween(fillTween);
  // Stored before the calls below, which all read it. UpdateUI later passes only a count, so
  // animated updates keep measuring against this group until the next snapshot.
  uiGroupCache = group;
  shownCount = count;
  PlaceBoxes(false);
  SetFillAt(Model::Fill(count, uiGroupCache));
  UpdateState();
}

void WinningStreakProgress::SetFillAt(float value) {
  if (Engine::Image* image = fill.Get()) image->SetFillAmount(value);
}

void WinningStreakProgress::PlaceBoxes(bool animated) {
  const float width = BarWidth();
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    WinningStreakGiftBox* box = boxes[i].Get();
    if (!box) continue;
    const int index = static_cast<int>(i);
    box->SetWinningStreak(Model::BoxNumber(uiGroupCache, index));
    const float x = Model::BoxPosition(uiGroupCache, index, width, isReverse);
    Engine::Node& n = box->node();
    if (animated) {
      // Boxes move with the same duration and easing as the fill, so the two travel together.
      Engine::Tweens::AnchorPosX(n, x, duration)->SetEase(Engine::Ease::InOutSine);
    } else {
      n.rectTransform().SetAnchoredPosition({x, n.rectTransform().anchoredPosition().y});
    }
  }
}

void WinningStreakProgress::UpdateState() {
  for (std::size_t i = 0; i < boxes.size(); ++i)
    if (WinningStreakGiftBox* box = boxes[i].Get()) {
      const auto s = Model::GetBoxState(shownCount, uiGroupCache, static_cast<int>(i));
      // Any state but Collected is drawn as Normal, even when the gift is ready. Lighting is left
      // to the end of UpdateUITo's animation, so a box lights up when the bar has arrived, and a
      // new snapshot puts out one that was lit.
      box->SetState(s == Model::BoxState::Collected ? WinningStreakGiftBox::State::Collected
                                                     : WinningStreakGiftBox::State::Normal);
    }
}

float WinningStreakProgress::UpdateUI(bool updateBox, bool check) {
  auto* manager = Manager();
  // Without a manager the target is the count already shown.
  return UpdateUITo(manager ? manager->UIWinningStreakCount() : shownCount, updateBox, check);
}

float WinningStreakProgress::UpdateUITo(std::int32_t count, bool updateBox, bool check) {
  shownCount = count;
  if (updateBox) PlaceBoxes(true);
  GameFramework::GameFrameworkBehaviour::KillTween(fillTween);
  const float from = Fill();
  const float to = Model::Fill(count, uiGroupCache);
  Engine::Handle<WinningStreakProgress> self(this);
  fillTween = Engine::Tweens::Float(from, to, duration, [self](float v) {
    if (self) self->SetFillAt(v);
  });
  fillTween->SetEase(Engine::Ease::InOutSine).SetTarget(*this);
  fillTween->OnComplete([self, check] {
    if (!self) return;
    if (!check) return;
    // The index is worked out when the animation ends, from the count and group held at that
    // moment. A negative index, or one beyond the boxes that were made, lights nothing.
    const int i = Model::GetCanCollectBoxIndex(self->shownCount, self->uiGroupCache);
    if (i >= 0 && static_cast<std::size_t>(i) < self->boxes.size())
      if (WinningStreakGiftBox* box = self->boxes[static_cast<std::size_t>(i)].Get())
        box->SetState(WinningStreakGiftBox::State::CanCollect);
  });
  // The length of the animation, so the caller can wait until the fill has arrived before using
  // the lit box.
  return duration;
}

// Position of the first lit box, or -1. It asks the boxes themselves and not the model, so a gift
// that is ready is not found until its box has been lit.
int WinningStreakProgress::CanCollectIndex() const {
  for (std::size_t i = 0; i < boxes.size(); ++i)
    if (const WinningStreakGiftBox* box = boxes[i].Get())
      if (box->GetState() == WinningStreakGiftBox::State::CanCollect) return static_cast<int>(i);
  return -1;
}

UI::Result::GiftBox* WinningStreakProgress::ShowGiftBox(Engine::Node& parent) {
  const int i = CanCollectIndex();
  // Nothing is created before a box is lit, so UpdateUITo has to be called with check set and its
  // animation finished first.
  if (i < 0 || giftTemplate.empty()) return nullptr;
  std::vector<Engine::TemplateError> errors;
  Engine::Node* made = Engine::Template::Instantiate(giftTemplate, parent, errors);
  if (!made) return nullptr;
  auto* gift = made->GetComponent<UI::Result::GiftBox>();
  if (gift) gift->SetIndex(i);
  auto& rect = made->rectTransform();
  rect.SetLocalScale(giftScale);
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  // The index came from a box whose handle was live, so the handle is used here without another
  // test.
  const Engine::Node& box = boxes[static_cast<std::size_t>(i)]->node();
  const Engine::Rect world = box.rectTransform().worldRect();
  const Engine::Vector2 centre{world.x + world.width / 2, world.y + world.height / 2};
  // Anchored to the parent's centre, which the local point is not measured from.
  const Engine::Vector2 local = parent.rectTransform().WorldToLocal(centre);
  const Engine::Vector2 middle = parent.rectTransform().rect().center();
  // If the parent's rect runs from 0 to 800, its middle is 400, and a box centred at local x 500
  // gives an anchored x of 100.
  rect.SetAnchoredPosition({local.x - middle.x, local.y - middle.y});
  return gift;
}

}  // namespace Lorvane::Strategy::WinningStreak
