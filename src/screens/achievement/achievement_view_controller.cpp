/*
 * Runs the achievement screen: the level header, the list of rows and the claim. The header draws
 * from shownLevel and shownPoints, copies that lag behind the manager's record so that the change
 * can be animated. A claim updates the record first, then starts two routines side by side, one
 * for the experience flight, counter and level-up, the other for removing the row and adding what
 * is missing. Input is blocked from the claim until one of the two unblocks it, which one
 * depending on whether the level rose.
 */
#include "screens/achievement/achievement_view_controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/image.h"
#include "engine/particle_system.h"
#include "engine/tweens.h"
#include "frame/system_manager.h"
#include "gameplay/game_manager.h"
#include "gameplay/game_system_manager.h"
#include "gameplay/gameplay_links.h"
#include "gameplay/player_manager.h"
#include "progression/achievement/achievement_view_data.h"
#include "progression/strategy/strategy_manager.h"
#include "screens/result/result_text.h"
#include "ui/float_ui_layer_controller.h"
#include "ui/view/view_element_system.h"

namespace Lorvane::Screens {

using Engine::Vector2;
using Strategy::Achievement::AchievementInfo;
using Strategy::Achievement::AchievementLevelInfo;
using Strategy::Achievement::AchievementManager;
using Strategy::Achievement::AchievementViewData;

namespace {

// The key on the component (which follows language changes) and its text
// written at once, so the label is right before any language table loads.
void SetKey(const Engine::Handle<GameFramework::Localization::LocalizationText>& handle, const std::string& key) {
  GameFramework::Localization::LocalizationText* text = handle.Get();
  if (!text) return;
  text->SetKey(key);
  ResultText::Set(text->Text(), key);
}

// Builds a separate value from the five fields, so that shownLevel can stay on the old level after
// the record has moved on.
AchievementLevelInfo Copy(const AchievementLevelInfo& level) {
  return AchievementLevelInfo(level.Type(), level.Star(), level.Previous(), level.Current(), level.Target());
}

Vector2 WorldCenter(const Engine::Node& node) { return node.rectTransform().worldRect().center(); }

// Moves `node` under `parent` where it already is on screen.
void Reparent(Engine::Node& node, Engine::Node& parent) {
  // The node's origin is noted in world space before the parent changes; afterwards the same point
  // is worked out in the new parent and the anchored position is shifted by the difference.
  const Vector2 world = node.rectTransform().LocalToWorld({0, 0});
  node.SetParent(&parent);
  auto& rect = node.rectTransform();
  const Vector2 wanted = parent.rectTransform().WorldToLocal(world);
  rect.SetAnchoredPosition(rect.anchoredPosition() + (wanted - rect.localPosition()));
}

// The anchored position that puts `node` (in its parent) at `local` of the parent.
Vector2 AnchoredFor(const Engine::Node& node, Vector2 local) {
  // Anchored and local position differ by an offset that depends on the anchors, so the difference
  // is added rather than local being assigned. With an anchored x of 10, a local x of 110 and a
  // wanted 130, the result is 30.
  const auto& rect = node.rectTransform();
  return rect.anchoredPosition() + (local - rect.localPosition());
}

}  // namespace

AchievementManager* AchievementViewController::Manager() const {
  auto* registry = SystemManager::Current();
  return registry && registry->strategyManager ? &registry->strategyManager->Achievement() : nullptr;
}

void AchievementViewController::OnInitialize() {
  UI::View::ViewElementController::OnInitialize();
  AchievementManager* manager = Manager();
  // Without a manager the header shows shownLevel's initial value and the list stays empty.
  if (manager) shownLevel = Copy(manager->GetAchievementLevelInfo());
  shownPoints = static_cast<float>(shownLevel.Current());
  RefreshHeader();
  if (AchievementLevelIcon* icon = levelIcon.Get())
    if (LevelIconAnimation* a = icon->animation.Get()) a->Play("Float");
  // The backdrop must not catch taps while it is invisible; LevelUpSequence turns its raycasts on
  // and off again.
  if (Engine::CanvasGroup* b = backdrop.Get()) {
    b->SetAlpha(0);
    b->SetBlocksRaycasts(false);
  }
  if (Engine::Node* b = banner.Get()) b->SetActive(false);
  if (manager) {
    const auto language = Lorvane::Game::GameplayLinks::Current().CurrentLanguage();
    for (const auto& row : AchievementViewData::BuildItems(*manager, language))
      if (AchievementInfo* info = manager->TryGetInfo(row.type)) AddItem(*info, -1);
  }
  if (UI::ButtonController* b = goButton.Get()) {
    // Callbacks hold a handle instead of this, so a tap that arrives after the screen is gone does
    // nothing.
    Engine::Handle<AchievementViewController> self(this);
    connections.push_back(b->OnClick().Connect([self] {
      if (self) self->OnClickGo();
    }));
  }
}

AchievementItem* AchievementViewController::AddItem(AchievementInfo& info, int index) {
  Engine::Node* parent = listContent.Get();
  if (!parent || !itemTemplate) return nullptr;
  std::vector<Engine::TemplateError> errors;
  // A template that fails to build, or one without an AchievementItem on its root, ends in a null
  // return with nothing entered in items.
  Engine::Node* row = itemTemplate->Instantiate(*parent, errors, index);
  AchievementItem* item = row ? row->GetComponent<AchievementItem>() : nullptr;
  if (!item) return nullptr;
  item->SetInfo(info);
  Engine::Handle<AchievementViewController> self(this);
  connections.push_back(item->OnClickComplete().Connect([self](AchievementItem& tapped) {
    if (self) self->OnClickComplete(tapped);
  }));
  connections.push_back(item->OnClickGo().Connect([self] {
    if (self) self->OnClickGo();
  }));
  // One entry per type: the row of a later tier takes the place of the one whose claim erased it.
  items[info.Type()] = Engine::Handle<AchievementItem>(item);
  return item;
}

std::vector<AchievementItem*> AchievementViewController::Items() const {
  std::vector<AchievementItem*> out;
  if (Engine::Node* parent = listContent.Get())
    for (const auto& child : parent->children())
      if (auto* item = child->GetComponent<AchievementItem>(); item && !child->destroying()) out.push_back(item);
  return out;
}

AchievementItem* AchievementViewController::FindItem(AchievementType type) const {
  auto it = items.find(type);
  // Null both for a type with no entry and for an entry whose row has since been destroyed.
  return it == items.end() ? nullptr : it->second.Get();
}

// ---- header ----

void AchievementViewController::RefreshHeader() {
  SetKey(textLevelName, AchievementManager::GetLevelNameKey(shownLevel.Type()));
  if (AchievementLevelIcon* icon = levelIcon.Get()) {
    icon->UpdateContent(shownLevel.Type());
    if (LevelIconAnimation* a = icon->animation.Get()) a->UpdateStar(shownLevel.Star());
  }
  SetShownPoints(shownPoints);
}

void AchievementViewController::SetShownPoints(float points) {
  shownPoints = points;
  AchievementLevelInfo at = Copy(shownLevel);
  at.SetCurrent(static_cast<int>(std::lround(points)));
  // The fill follows the counter smoothly; the text shows whole points.
  const float span = static_cast<float>(shownLevel.Target() - shownLevel.Previous());
  // From 100 to 300, 150.4 points fill 0.252 of the bar while the text shows 150. A level with no
  // span takes the info's own progress, which avoids dividing by zero.
  const float progress = span > 0 ? std::clamp((points - shownLevel.Previous()) / span, 0.0f, 1.0f) : at.Progress();
  if (UI::ProgressBar* bar = progressBar.Get()) bar->SetProgress(AchievementViewData::BarFill(progress, barOffset));
  ResultText::SetPlain(textProgress.Get(), at.ProgressText());
}

// ---- input ----

void AchievementViewController::Block() {
  // The flag stops taps that reach the handlers anyway; the lines below shut off the floating UI,
  // the escape key and this screen's own area. Unblock has to undo the same four things.
  blocked = true;
  if (auto* floatUI = UI::FloatUILayerController::Instance()) floatUI->DisableInteractable();
  if (auto* settings = Settings()) settings->enableEscapeKeyDown = false;
  if (Engine::CanvasGroup* g = interactableArea.Get()) g->SetBlocksRaycasts(false);
}

void AchievementViewController::Unblock() {
  blocked = false;
  if (auto* floatUI = UI::FloatUILayerController::Instance()) floatUI->EnableInteractable();
  if (auto* settings = Settings()) settings->enableEscapeKeyDown = true;
  if (Engine::CanvasGroup* g = interactableArea.Get()) g->SetBlocksRaycasts(true);
}

void AchievementViewController::StartTracked(Engine::Routine routine) { StartRoutine(Tracked(std::move(routine))); }

Engine::Routine AchievementViewController::Tracked(Engine::Routine routine) {
  // Counts the running routines for this screen in busy and across screens in busyScreens. The
  // decrements come after the await, so a routine still unfinished when the screen goes has not
  // made them, and OnDestroy settles the difference.
  ++busy;
  ++busyScreens;
  co_await std::move(routine);
  --busy;
  --busyScreens;
}

// ---- claiming ----

void AchievementViewController::OnClickComplete(AchievementItem& item) {
  AchievementManager* manager = Manager();
  if (blocked || !manager) return;
  const AchievementType type = item.Type();
  auto found = items.find(type);
  // Accepts the tap only from the row currently listed for its type, so a row already claimed and
  // shrinking away cannot claim the next tier.
  if (found == items.end() || found->second.Get() != &item) return;
  std::map<GiftType, int> reward;
  // Refused by the record, so the row was out of date and is redrawn.
  if (!manager->TryComplete(type, &reward)) {
    item.Refresh();
    return;
  }
  Block();
  item.PayReward(reward);
  const Engine::Node* spark = item.imageExperience ? item.imageExperience.Get() : &item.node();
  // Read now in world space, because the row shrinks and is destroyed while the flight runs.
  const Vector2 from = WorldCenter(*spark);
  // The record moves on at once, so an app that ends mid-animation keeps
  // the claim and the level; only the screen runs behind.
  const bool levelUp = manager->TryLevelUp();
  // On a level-up the counter first fills the old level to its target, and LevelUpSequence then
  // moves it to the points of the new one. Otherwise it runs straight to the record's points.
  const int points = levelUp ? shownLevel.Target() : manager->GetAchievementLevelInfo().Current();
  // With the entry gone, AddMissingItems sees the type as missing and can add its next tier.
  items.erase(found);
  StartTracked(ExperienceSequence(from, levelUp, points));
  StartTracked(RowSequence(Engine::Handle<AchievementItem>(&item), levelUp));
}

Engine::Routine AchievementViewController::ExperienceSequence(Vector2 from, bool levelUp, int points) {
  // Without a level icon there is nothing to fly to; the flight is skipped and the counter still
  // runs.
  Engine::Node* target = levelIcon ? &levelIcon->node() : nullptr;
  if (target) {
    Engine::Node& spark = node().AddChild("Experience");
    auto& rect = spark.rectTransform();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta({72, 72});
    auto& image = spark.AddComponent<Engine::Image>();
    image.SetRaycastTarget(false);
    if (experienceSprite) image.SetSprite(experienceSprite);
    auto& particles = spark.AddComponent<Engine::ParticleSystem>();
    particles.SetRaycastTarget(false);
    if (experienceSprite) particles.SetSprite(experienceSprite);
    // Both ends are converted to this node's space, since the spark is its direct child.
    const Vector2 start = node().rectTransform().WorldToLocal(from);
    const Vector2 end = node().rectTransform().WorldToLocal(WorldCenter(*target));
    rect.SetAnchoredPosition(AnchoredFor(spark, start));
    const Vector2 a = rect.anchoredPosition();
    const Vector2 b = AnchoredFor(spark, end);
    const Vector2 delta = b - a;
    const float distance = delta.Length();
    // The perpendicular of the flight, left at zero when start and end coincide so that nothing is
    // divided by zero.
    const Vector2 normal = distance > 0 ? Vector2{-delta.y, delta.x} / distance : Vector2::Zero();
    // The midpoint pushed sideways by an eighth of the distance. From (0, 0) to (0, 800) the
    // normal is (-1, 0) and the bend (-100, 400).
    const Vector2 bend = (a + b) * 0.5f + normal * (distance / 8);
    // Grows with the vertical distance alone: 800 units take about 0.42 s, 240 would take 0.125 s
    // and are raised to 0.25 s, and 960 or more take 0.5 s.
    const float duration = std::clamp(std::fabs(delta.y) / 960.0f * 0.5f, 0.25f, 0.5f);
    particles.Play();
    co_await Engine::WaitSeconds{kFlightLead};
    auto fly = Engine::Tweens::Path(spark, {bend, bend, b}, Engine::PathType::CubicBezier, duration);
    fly->SetEase(Engine::Ease::OutSine);
    // Timed to end with the flight; a flight shorter than the fade starts fading at once.
    Engine::Tweens::Fade(image, 0, kFlightLead)->SetDelay(std::max(0.0f, duration - kFlightLead));
    co_await fly;
    particles.Stop();
    // The node stays a little after the particles stop, so those already out are not cut off. The
    // handle covers the case that the node goes earlier.
    Engine::Handle<Engine::Node> handle(&spark);
    Engine::Tweens::DelayedCall(kFlightLinger, [handle] {
      if (Engine::Node* n = handle.Get()) Engine::Node::Destroy(*n);
    })->SetTarget(*this);
  }
  // Read after the flight, so the counter starts from what is on screen at that moment.
  const float fromPoints = shownPoints;
  Engine::Handle<AchievementViewController> self(this);
  auto bar = Engine::Tweens::Float(fromPoints, static_cast<float>(points), kPointDuration, [self](float v) {
    if (self) self->SetShownPoints(v);
  });
  bar->SetEase(Engine::Ease::InOutSine).SetTarget(*this);
  co_await bar;
  // Without a level-up RowSequence unblocks the input; with one it happens below, after the
  // animation. Exactly one of the two routines has to do it, or the screen would stay locked or
  // open too early.
  if (!levelUp) co_return;
  co_await Engine::WaitSeconds{kLevelUpDelay};
  co_await LevelUpSequence();
  Unblock();
}

Engine::Routine AchievementViewController::RowSequence(Engine::Handle<AchievementItem> item, bool levelUp) {
  co_await Engine::WaitSeconds{kRemoveDelay};
  // The handle is asked again after each wait, because the row can be gone by then.
  if (AchievementItem* row = item.Get()) {
    auto shrink = row->ShrinkAway();
    co_await shrink;
    if (AchievementItem* gone = item.Get()) Engine::Node::Destroy(gone->node());
  }
  if (!levelUp) Unblock();
  AddMissingItems();
}

void AchievementViewController::AddMissingItems() {
  AchievementManager* manager = Manager();
  if (!manager) return;
  const auto language = Lorvane::Game::GameplayLinks::Current().CurrentLanguage();
  for (AchievementInfo* info : manager->GetAchievementInfos(language)) {
    if (items.contains(info->Type())) continue;
    std::vector<AchievementViewData::Item> shown;
    // Collected anew for each missing info, since a row added in the previous round moves the
    // positions.
    for (AchievementItem* row : Items()) shown.push_back(row->View());
    const int index = AchievementViewData::InsertIndex(shown, AchievementViewData::OrderValue(*info));
    if (AchievementItem* row = AddItem(*info, index)) row->GrowIn();
  }
}

// ---- the level-up ----

Engine::Routine AchievementViewController::MoveIcon(Engine::Node& parent, Vector2 local, float duration,
                                                    Engine::Ease ease) {
  AchievementLevelIcon* icon = levelIcon.Get();
  if (!icon) co_return;
  Engine::Node& n = icon->node();
  // The parent changes before the target is worked out, because local is given in the new parent's
  // space.
  if (n.parent() != &parent) Reparent(n, parent);
  auto move = Engine::Tweens::AnchorPos(n, AnchoredFor(n, local), duration);
  move->SetEase(ease);
  co_await move;
}

Engine::Routine AchievementViewController::LevelUpSequence() {
  AchievementManager* manager = Manager();
  AchievementLevelIcon* icon = levelIcon.Get();
  Engine::Node* layer = animationLayer.Get();
  Engine::Node* home = levelIconPlace.Get();
  // Without a stage to play on, the header takes over the new level at once. The caller still
  // unblocks the input afterwards.
  if (!manager || !icon || !layer || !home) {
    if (manager) shownLevel = Copy(manager->GetAchievementLevelInfo());
    RefreshHeader();
    co_return;
  }
  LevelIconAnimation* animation = icon->animation.Get();
  Engine::Node& n = icon->node();
  const AchievementLevelInfo next = Copy(manager->GetAchievementLevelInfo());
  // The same type means that the level rose by a star, so the badge stays and only its star count
  // changes.
  const bool newStar = next.Type() == shownLevel.Type();

  // Up a little, then onto the stage above the list, twice the size.
  if (animation) animation->StopFloat();
  // Noted before the first move, because the last steps bring the icon back to this spot.
  const Vector2 homeLocal = n.rectTransform().localPosition();
  co_await MoveIcon(*home, homeLocal + Vector2{0, kRaise}, 0.1f, Engine::Ease::InOutSine);
  const Vector2 stage = levelUpPlace ? layer->rectTransform().WorldToLocal(WorldCenter(*levelUpPlace)) : Vector2{};
  // Not awaited, so the scaling and the backdrop's fade run alongside the move.
  Engine::Tweens::Scale(n, 2.0f, 0.5f)->SetEase(Engine::Ease::InOutSine);
  if (Engine::CanvasGroup* b = backdrop.Get()) {
    b->SetBlocksRaycasts(true);
    Engine::Tweens::Fade(*b, 1, 0.5f)->SetEase(Engine::Ease::InOutSine);
  }
  co_await MoveIcon(*layer, stage, 0.4f, Engine::Ease::InOutSine);

  if (newStar) {
    co_await Engine::WaitSeconds{1.0f};
    if (animation) animation->Play("Star");
    co_await Engine::WaitSeconds{0.1f};
    // Swapped shortly after the star animation starts, so the new count appears during it.
    shownLevel = Copy(next);
    shownPoints = static_cast<float>(next.Current());
    RefreshHeader();
    co_await Engine::WaitSeconds{2.0f};
  } else {
    SetKey(textCurrentName, AchievementManager::GetLevelNameKey(shownLevel.Type()));
    SetKey(textNextName, AchievementManager::GetLevelNameKey(next.Type()));
    if (Engine::Node* b = banner.Get()) {
      b->SetActive(true);
      b->rectTransform().SetLocalScale(0.0f);
      auto in = Engine::Tweens::Scale(*b, 1.0f, 0.4f);
      in->SetEase(Engine::Ease::OutBack);
      co_await in;
    }
    if (animation) {
      // Shared between the callback and the wait, so the flag stays valid for whichever of them
      // lives longer. The callback is set before Play so that an early end of the animation is not
      // missed.
      auto hidden = std::make_shared<bool>(false);
      animation->SetOnHideComplete([hidden] { *hidden = true; });
      animation->Play("Hide");
      const auto hideDone = [hidden] { return *hidden; };
      co_await Engine::WaitUntil{hideDone};
    }
    // The badge changes while it is hidden. The header's name and points follow later, when
    // shownLevel is replaced.
    icon->UpdateContent(next.Type());
    if (animation) {
      animation->UpdateStar(next.Star());
      animation->Play("Show");
      animation->Play("ShowLight");
    }
    co_await Engine::WaitSeconds{2.0f};
    shownLevel = Copy(next);
    shownPoints = static_cast<float>(next.Current());
    RefreshHeader();
    if (Engine::Node* b = banner.Get()) {
      auto out = Engine::Tweens::Scale(*b, 0.0f, 0.4f);
      out->SetEase(Engine::Ease::InBack);
      co_await out;
      b->SetActive(false);
    }
    if (animation) animation->Play("HideLight");
  }

  // Back under the header, floating again.
  if (animation) animation->Play("Float");
  Engine::Tweens::Scale(n, 1.0f, 0.5f)->SetEase(Engine::Ease::InOutSine);
  if (Engine::CanvasGroup* b = backdrop.Get()) Engine::Tweens::Fade(*b, 0, 0.5f)->SetEase(Engine::Ease::InOutSine);
  // The point kRaise above the icon's old place, converted from home to layer. The icon flies
  // there within the layer, and the last move puts it back under home and lowers it.
  const Vector2 above = layer->rectTransform().WorldToLocal(home->rectTransform().LocalToWorld(homeLocal)) +
                        Vector2{0, kRaise};
  co_await MoveIcon(*layer, above, 0.4f, Engine::Ease::OutSine);
  co_await MoveIcon(*home, homeLocal, 0.1f, Engine::Ease::InOutSine);
  // Released last, so the backdrop catches taps until the icon is home.
  if (Engine::CanvasGroup* b = backdrop.Get()) b->SetBlocksRaycasts(false);
}

// ---- leaving ----

void AchievementViewController::OnClickGo() {
  if (blocked) return;
  // Set without Block, which is enough to ignore a second tap while the view is closing.
  blocked = true;
  auto* registry = SystemManager::Current();
  // What follows works on the local registry and no longer touches this screen's members.
  if (viewElementSystem) viewElementSystem->TryQuitView(false);
  if (!registry || !registry->gameSystemManager) return;
  auto* player = registry->playerManager.get();
  registry->gameSystemManager->Game().StartGame(GameMode::Normal, player ? player->GetCurrentLevel(GameMode::Normal) : 0,
                                                0, false, true);
}

void AchievementViewController::OnDestroy() {
  // Takes off what unfinished routines still hold: leaving while both routines of a claim run
  // subtracts 2.
  busyScreens -= busy;
  busy = 0;
  connections.clear();
  // A screen left while blocked gives the floating UI its input back, since its own Unblock may
  // not come.
  if (blocked)
    if (auto* floatUI = UI::FloatUILayerController::Instance()) floatUI->EnableInteractable();
  UI::View::ViewElementController::OnDestroy();
}

}  // namespace Lorvane::Screens
