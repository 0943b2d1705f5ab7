/*
 * Writes the count into its localized sentence and animates changes to it. Numbers are drawn by
 * ShowNumber, which does nothing while there is no streak and skips a number already drawn;
 * setting shownNumber to -1 forces the next redraw. On a win, UpdateUITo measures the digits
 * before anything else moves, because the floating label and the sparkles are both placed from
 * those positions. currentCount holds the target as soon as a count starts, while shownNumber
 * follows what is drawn.
 */
#include "screens/streak/winning_streak_text.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas_group.h"
#include "engine/particle_system.h"
#include "engine/template.h"
#include "engine/tweens.h"
#include "frame/system_manager.h"
#include "localization/framework/localization_text.h"
#include "progression/strategy/strategy_manager.h"
#include "progression/winning_streak/winning_streak_manager.h"
#include "progression/winning_streak/winning_streak_progress_model.h"
#include "screens/result/result_text.h"

namespace Lorvane::Strategy::WinningStreak {

namespace {
using Model = WinningStreakProgressModel;

WinningStreakManager* Manager() {
  auto* registry = SystemManager::Current();
  return registry && registry->strategyManager ? &registry->strategyManager->WinningStreak() : nullptr;
}

// Packs the colour as 0xRRGGBB, without alpha. Clamping keeps a channel out of its neighbour's
// bits: (1, 0.5, 0) gives 255, 128 and 0, so 0xFF8000.
std::uint32_t Rgb(const Engine::Color& c) {
  auto channel = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return (channel(c.r) << 16) | (channel(c.g) << 8) | channel(c.b);
}
}  // namespace

void WinningStreakText::OnInitialize() {
  positions.clear();
  auto* manager = Manager();
  currentCount = manager ? manager->UIWinningStreakCount() : 0;
  hasWinningStreak = currentCount != 0;
  ShowNumber(currentCount);
}

void WinningStreakText::SetIsWin(bool hasWin, const std::string& key_) {
  hasWinningStreak = hasWin;
  emptyKey = key_;
  if (!hasWin) {
    if (auto* loc = localizationText.Get()) {
      loc->key = emptyKey;
      loc->insertValues.clear();
    }
    Screens::ResultText::Set(text.Get(), emptyKey);
  }
  // The sentence may just have been replaced, so the drawn number is forgotten; otherwise the same
  // count would be skipped as already shown.
  shownNumber = -1;
  ShowNumber(currentCount);
}

void WinningStreakText::SetCount(std::int32_t count) {
  GameFramework::GameFrameworkBehaviour::KillTween(countTween);
  currentCount = count;
  shownNumber = -1;
  ShowNumber(count);
}

void WinningStreakText::ShowNumber(std::int32_t n) {
  // Many tween steps round to one number: from 4 to 5 the text is rewritten only once v reaches
  // 4.5.
  if (!hasWinningStreak || n == shownNumber) return;
  shownNumber = n;
  const std::string value = Model::NumberText(Rgb(numberColor), numberFontSize, n);
  if (auto* loc = localizationText.Get()) {
    loc->key = key;
    loc->insertValues = {value};
  }
  Screens::ResultText::Set(text.Get(), key, {value});
}

float WinningStreakText::UpdateUI(bool isWin) {
  auto* manager = Manager();
  return UpdateUITo(manager ? manager->UIWinningStreakCount() : currentCount, isWin);
}

float WinningStreakText::UpdateUITo(std::int32_t count, bool isWin) {
  // An unchanged count starts no animation, even on a win, yet still returns the full wait.
  // UpdateUI ends here when there is no manager.
  if (count == currentCount) return duration;
  // The first win of a streak turns the invitation into the count itself.
  if (isWin && count > 0 && !hasWinningStreak) {
    hasWinningStreak = true;
    shownNumber = -1;
    // Draws the old count first, so that UpdatePositions finds its digits in the layout instead of
    // the empty sentence.
    ShowNumber(currentCount);
  }
  if (isWin) {
    UpdatePositions();
    ShowAddition(count - currentCount);
    PlayParticles();
  }
  GameFramework::GameFrameworkBehaviour::KillTween(countTween);
  // This is the previous target, not always the number on screen: a count from 3 to 5 cut short by
  // 6 goes on from 5.
  const std::int32_t from = currentCount;
  Engine::Handle<WinningStreakText> self(this);
  countTween = Engine::Tweens::Float(static_cast<float>(from), static_cast<float>(count), duration, [self](float v) {
    if (self) self->ShowNumber(static_cast<std::int32_t>(std::lround(v)));
  });
  countTween->SetEase(Engine::Ease::InOutSine).SetTarget(*this);
  countTween->OnComplete([self, count] {
    if (!self) return;
    self->ShowNumber(count);
    // Measured again because the number of digits can change, as from 9 to 10.
    self->UpdatePositions();
  });
  currentCount = count;
  return duration;
}

void WinningStreakText::UpdatePositions() {
  positions.clear();
  Engine::Text* t = text.Get();
  if (!t) return;
  const Engine::TextLayout& layout = t->GetLayout();
  // The number is a span of its own (its colour and size tags), so it is
  // a run of its own; the digits share the run's width evenly.
  const std::string digits = std::to_string(shownNumber);
  const Engine::Vector2 size = t->node().rectTransform().size();
  for (const auto& run : layout.runs) {
    if (run.text != digits) continue;
    const float step = run.width / static_cast<float>(digits.size());
    for (std::size_t i = 0; i < digits.size(); ++i) {
      const float x = run.x + step * (static_cast<float>(i) + 0.5f);
      const float y = run.y + run.height / 2;
      // Turns layout coordinates, with y growing downwards from the top left, into offsets from
      // the centre with y upwards. In a 400 by 100 text, "12" in a run at x 150, 60 wide, has
      // digit centres at 165 and 195, which become -35 and -5.
      positions.push_back({x - size.x / 2, size.y / 2 - y});
    }
    break;
  }
}

void WinningStreakText::ShowAddition(std::int32_t value) {
  Engine::Text* look = text.Get();
  Engine::Node& parent = look ? look->node() : node();
  if (Engine::Text* old = addition.Get()) Engine::Node::Destroy(old->node());
  Engine::Node& n = parent.AddChild("Addition");
  auto& rect = n.rectTransform();
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetSizeDelta({240, static_cast<float>(numberFontSize) * 1.6f});
  Engine::Vector2 at{0, 0};
  // The average of the digit centres is the middle of the number; without positions the label
  // starts from the parent's centre.
  if (!positions.empty()) {
    for (const auto& p : positions) at = {at.x + p.x, at.y + p.y};
    at = {at.x / static_cast<float>(positions.size()), at.y / static_cast<float>(positions.size())};
  }
  at.y += additionOffset;
  rect.SetAnchoredPosition(at);
  auto& label = n.AddComponent<Engine::Text>();
  label.SetRaycastTarget(false);
  label.SetFontSize(static_cast<float>(numberFontSize));
  label.SetBold(true);
  label.SetColor(numberColor);
  label.SetAlignment(Engine::TextAnchor::MiddleCenter);
  label.SetHorizontalOverflow(Engine::HorizontalWrapMode::Overflow);
  Screens::ResultText::SetPlain(&label, Screens::ResultText::Layout(Model::AdditionParts(value)));
  addition = Engine::Handle<Engine::Text>(&label);
  Engine::Tweens::AnchorPosY(n, at.y + additionRise, additionDuration)->SetEase(Engine::Ease::OutQuad);
  // A newer addition may destroy this node before its fade completes, so the callback checks the
  // handle.
  Engine::Handle<Engine::Node> handle(&n);
  Engine::Tweens::Fade(label, 0, additionDuration)->SetEase(Engine::Ease::InOutSine).OnComplete([handle] {
    if (handle) Engine::Node::Destroy(*handle);
  });
}

void WinningStreakText::PlayParticles() {
  if (particleTemplate.empty()) return;
  Engine::Text* t = text.Get();
  Engine::Node& parent = t ? t->node() : node();
  for (const auto& p : positions) {
    std::vector<Engine::TemplateError> errors;
    Engine::Node* made = Engine::Template::Instantiate(particleTemplate, parent, errors);
    if (!made) return;
    made->rectTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    made->rectTransform().SetAnchoredPosition(p);
    std::vector<Engine::ParticleSystem*> systems;
    made->GetComponentsInChildren(systems, true);
    for (auto* s : systems) s->Play();
  }
}

}  // namespace Lorvane::Strategy::WinningStreak
