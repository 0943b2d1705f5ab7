/*
 * Shows one language as a button with a flag, a name, a highlight for the current choice and a
 * loading spinner. Setup sets the look at once, while SetCurrent, ShowLoading and HideLoading
 * animate from it. Highlight and loading have separate sequences and can run side by side; the
 * spinner's turn is a third tween with its own life.
 */
#include "screens/language/language_button.h"

#include "engine/tweens.h"
#include "localization/framework/localization_text.h"

namespace Lorvane::Screens {

using GameFramework::Localization::LocalizationText;

namespace {
Engine::TweenPtr Eased(Engine::TweenPtr tween) {
  tween->SetEase(Engine::Ease::InOutSine);
  return tween;
}
}  // namespace

void LanguageButton::OnInitialize() {
  if (auto* b = button.Get()) clickConnection = b->OnClick().Connect([this] { Click(); });
  SetFocused(false);
}

void LanguageButton::Setup(Language value, const std::string& displayName, std::shared_ptr<Engine::Sprite> flag,
                           bool isCurrent) {
  Initialize();
  language = value;
  if (auto* image = imageFlag.Get()) {
    // The null test must come before the move below, which empties the pointer.
    image->node().SetActive(flag != nullptr);
    image->SetSprite(std::move(flag));
  }
  if (auto* text = textName.Get()) {
    text->SetText(displayName);
    // The name is in its own language, not the screen's: Arabic reads
    // right-to-left even on an English screen, and back.
    LocalizationText::FixText(*text, language);
  }
  if (auto* image = imageHighlight.Get()) {
    image->SetFillAmount(1);
    image->SetAlpha(isCurrent ? 1.0f : 0.0f);
  }
  if (auto* image = imageBorder.Get()) image->SetAlpha(1);
  if (auto* image = imageSpinner.Get()) image->SetAlpha(0);
}

void LanguageButton::SetCurrent(bool isCurrent) {
  Engine::Image* image = imageHighlight.Get();
  if (!image) return;
  ResetSequence(highlightSequence);
  if (isCurrent) {
    // The highlight is emptied first, so the fade to full alpha shows nothing until the second
    // step sweeps the fill from 0 to 1. Losing the highlight only fades it and leaves the fill
    // alone.
    image->SetFillAmount(0);
    highlightSequence->Append(Eased(Engine::Tweens::Fade(*image, 1.0f, kStepDuration)));
    highlightSequence->Append(Eased(Engine::Tweens::Fill(*image, 1.0f, kStepDuration)));
  } else {
    highlightSequence->Append(Eased(Engine::Tweens::Fade(*image, 0.0f, kStepDuration)));
  }
}

void LanguageButton::ShowLoading() {
  loadingShown = true;
  // HideLoading uses the same sequence and ends it by stopping the spinner; that pending stop must
  // not fire once loading shows again.
  ResetSequence(loadingSequence);
  if (auto* ring = imageBorder.Get())
    loadingSequence->Append(Eased(Engine::Tweens::Fade(*ring, 0.0f, kStepDuration)));
  Engine::Image* spinner = imageSpinner.Get();
  if (!spinner) return;
  loadingSequence->Append(Eased(Engine::Tweens::Fade(*spinner, 1.0f, kStepDuration)));
  // A turn already running is kept, so showing loading again during the fade-out neither snaps the
  // angle back to 0 nor starts a second turn.
  if (!spinnerTurn || !spinnerTurn->IsActive()) {
    Engine::Node& node = spinner->node();
    node.rectTransform().SetLocalRotation(0);
    // The turn keeps the tween facility's own ease, as the loading
    // animation always has.
    spinnerTurn = Engine::Tweens::Rotate(node, -360.0f, kSpinnerTurnDuration);
    // Each loop is a full circle, so the restart isn't visible. It has no end of its own and runs
    // until StopSpinner.
    spinnerTurn->SetLoops(-1, Engine::LoopType::Restart);
  }
}

void LanguageButton::HideLoading() {
  loadingShown = false;
  ResetSequence(loadingSequence);
  if (auto* ring = imageBorder.Get())
    loadingSequence->Append(Eased(Engine::Tweens::Fade(*ring, 1.0f, kStepDuration)));
  if (auto* spinner = imageSpinner.Get())
    loadingSequence->Append(Eased(Engine::Tweens::Fade(*spinner, 0.0f, kStepDuration)));
  // Stopping comes last so the spinner keeps turning while it fades out.
  loadingSequence->AppendCallback([this] { StopSpinner(); });
}

void LanguageButton::StopSpinner() {
  KillTween(spinnerTurn);
  spinnerTurn.reset();
}

void LanguageButton::SetFocused(bool focused) {
  if (auto* f = focus.Get()) f->SetActive(focused);
}

// The click and the sequence's callback hold this button, and the turn loops without end, so all
// are ended here.
void LanguageButton::OnDestroy() {
  clickConnection.Reset();
  KillTween(highlightSequence);
  KillTween(loadingSequence);
  StopSpinner();
}

}  // namespace Lorvane::Screens
