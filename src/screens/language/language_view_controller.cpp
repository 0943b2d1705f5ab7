/*
 * Draws the language dialog around a LanguageSelection, which holds the rows and decides what a
 * tap does. On opening, the rows are built from a template, the box is fitted to them, and the
 * marker and scroll offset are set to the current language. Pointer taps and the keyboard both end
 * in OnClickLanguage(), which passes the language to the selection; its answers come back as
 * events that move the marker and change highlights and spinners. Those events carry a row index,
 * so the buttons list has to keep the same order and length as the selection's rows.
 */
#include "screens/language/language_view_controller.h"

#include <algorithm>
#include <string>

#include "content/game/level_collection_manager.h"
#include "engine/input.h"
#include "engine/tweens.h"
#include "frame/log_manager.h"
#include "frame/system_manager.h"
#include "gameplay/game_system_manager.h"
#include "localization/localization_system.h"
#include "ui/toast.h"
#include "ui/view/view_element_system.h"

namespace Lorvane::Screens {

using Localization::LanguageSelection;

void LanguageViewController::OnInitialize() {
  PopupViewController::OnInitialize();
  auto* registry = SystemManager::Current();
  if (!registry || !registry->localizationSystem || !registry->gameSystemManager) {
    // Without them there is nothing to choose from; the dialog still closes.
    GameFramework::LogManager::LogError("Language screen: no localization system or level collections.");
    // The selection stays null after this return, which is why Update() and OnClickLanguage() test
    // it first.
    return;
  }
  selection = std::make_unique<LanguageSelection>(
      *registry->localizationSystem, registry->gameSystemManager->Level(), [](const std::string&) {
        // The toast looks the key up itself, in the language shown then.
        if (auto* toast = UI::Toast::Instance()) toast->Show(LanguageSelection::kLoadingMessageKey);
      });
  // The handlers are connected before Open(), so an event raised during it finds the buttons list
  // still empty and is dropped by the bounds checks. The state is then drawn from the selection
  // itself, by Setup() and the unanimated marker move below.
  connections.push_back(selection->OnMarkerMoved().Connect([this](std::size_t i) {
    MoveMarker(i, true);
    // A focus the player has not used yet starts from the current row.
    if (!focusShown) focusIndex = i;
  }));
  connections.push_back(selection->OnHighlightChanged().Connect([this](std::size_t i, bool on) {
    if (i < buttons.size() && buttons[i]) buttons[i]->SetCurrent(on);
  }));
  connections.push_back(selection->OnLoadingChanged().Connect([this](std::size_t i, bool shown) {
    if (i >= buttons.size() || !buttons[i]) return;
    if (shown)
      buttons[i]->ShowLoading();
    else
      buttons[i]->HideLoading();
  }));
  selection->Open();
  // The order matters: FitBox() needs the content height, which depends on the number of rows, and
  // the centred offset further down reads the viewport height that remains after the fit.
  BuildButtons();
  FitBox();
  const std::size_t current = selection->CurrentIndex();
  focusIndex = current < buttons.size() ? current : 0;
  if (current < buttons.size()) {
    MoveMarker(current, false);
    ScrollTo(CenteredOffset(current));
  } else if (Engine::Node* m = marker.Get()) {
    m->SetActive(false);
  }
}

void LanguageViewController::BuildButtons() {
  buttons.clear();
  Engine::Node* parent = content.Get();
  const auto& rows = selection->Buttons();
  if (!parent || !buttonTemplate) {
    GameFramework::LogManager::LogError("Language screen: no list content or row template.");
    // Empty handles keep one entry for each row, so indexes from the selection stay in range and
    // the null checks skip them.
    buttons.resize(rows.size());
    return;
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    std::vector<Engine::TemplateError> errors;
    // Rows go before the marker so the marker draws over them.
    Engine::Node* node = buttonTemplate->Instantiate(*parent, errors, static_cast<int>(i));
    LanguageButton* button = node ? node->GetComponent<LanguageButton>() : nullptr;
    // A row that could not be made is stored as an empty handle, otherwise the later rows would
    // shift and events would reach the wrong button.
    buttons.emplace_back(button);
    if (!button) continue;
    node->SetName(std::string(GameFramework::Localization::ToString(row.language)));
    auto& rect = node->rectTransform();
    // Anchored to the top centre of the content with the pivot in the row's middle, so y runs
    // downwards as negative values: with the default layout row 0 sits at -87 and row 1 at -261.
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({0, -RowCenterY(i)});
    std::shared_ptr<Engine::Sprite> flag;
    if (row.flagIndex >= 0 && static_cast<std::size_t>(row.flagIndex) < flags.size()) flag = flags[row.flagIndex];
    button->Setup(row.language, row.displayName, std::move(flag), row.isCurrent);
    connections.push_back(
        button->OnClick().Connect([this](LanguageButton& b) { OnClickLanguage(b.GetLanguage()); }));
  }
  // Only the height follows the rows; the width stays as the template set it.
  auto& rect = parent->rectTransform();
  rect.SetSizeDelta({rect.sizeDelta().x, ContentHeight()});
}

void LanguageViewController::FitBox() {
  Engine::Node* b = box.Get();
  // Room left in the viewport below the last row. With a viewport of 800 and content of 522 it is
  // 278, so a box of 1000 shrinks to 722, while a box of 700 stops at the minimum of 560. A
  // missing viewport counts as height 0, which leaves the box as it is.
  const float spare = ViewportHeight() - ContentHeight();
  if (!b || buttons.empty() || spare <= 0) return;
  auto& rect = b->rectTransform();
  rect.SetSizeDelta({rect.sizeDelta().x, std::max(kMinBoxHeight, rect.sizeDelta().y - spare)});
}

LanguageButton* LanguageViewController::Button(Language language) const {
  for (const auto& b : buttons)
    if (b && b->GetLanguage() == language) return b.Get();
  return nullptr;
}

LanguageSelection::TapResult LanguageViewController::OnClickLanguage(Language language) {
  if (!selection) return LanguageSelection::TapResult::Unknown;
  return selection->Tap(language);
}

float LanguageViewController::RowCenterY(std::size_t index) const {
  // Distance from the content's top down to the row's middle, as a positive number. Row 2 with the
  // defaults: 12 + 2 * (150 + 24) + 75 = 435.
  return contentPadding + static_cast<float>(index) * (rowHeight + rowSpacing) + rowHeight / 2;
}

float LanguageViewController::ContentHeight() const {
  const auto n = static_cast<float>(buttons.size());
  // There is one gap fewer than there are rows, so three default rows take 24 + 450 + 48 = 522.
  // The empty case is separate because the formula would count minus one gap.
  return buttons.empty() ? 0 : 2 * contentPadding + n * rowHeight + (n - 1) * rowSpacing;
}

float LanguageViewController::ViewportHeight() const {
  Engine::ScrollRect* scroll = scrollRect.Get();
  if (!scroll || !scroll->viewport()) return 0;
  return scroll->viewport()->rectTransform().rect().height;
}

float LanguageViewController::CenteredOffset(std::size_t index) const {
  return LanguageSelection::CenteredScrollOffset(RowCenterY(index), ContentHeight(), ViewportHeight());
}

float LanguageViewController::ScrollOffset() const {
  const Engine::Node* c = content.Get();
  return c ? c->rectTransform().anchoredPosition().y : 0;
}

float LanguageViewController::MarkerY() const {
  const Engine::Node* m = marker.Get();
  // The sign is turned so that the result compares directly with RowCenterY().
  return m ? -m->rectTransform().anchoredPosition().y : 0;
}

void LanguageViewController::ScrollTo(float offset) {
  Engine::Node* c = content.Get();
  if (!c) return;
  // Movement left over from a drag would otherwise carry the list away from the offset set here.
  if (auto* scroll = scrollRect.Get()) scroll->StopMovement();
  auto& rect = c->rectTransform();
  rect.SetAnchoredPosition({rect.anchoredPosition().x, offset});
}

void LanguageViewController::MoveMarker(std::size_t index, bool animated) {
  Engine::Node* m = marker.Get();
  if (!m || index >= buttons.size()) return;
  m->SetActive(true);
  // An earlier move has to end first, even for an unanimated one, or it would go on writing the
  // marker's y.
  KillTween(markerMove);
  const float y = -RowCenterY(index);
  if (animated) {
    markerMove = Engine::Tweens::AnchorPosY(*m, y, kMarkerMoveDuration);
    markerMove->SetEase(Engine::Ease::InOutSine);
  } else {
    auto& rect = m->rectTransform();
    rect.SetAnchoredPosition({rect.anchoredPosition().x, y});
  }
}

void LanguageViewController::MoveFocus(int step) {
  if (buttons.empty()) return;
  const int last = static_cast<int>(buttons.size()) - 1;
  const int from = std::min(static_cast<int>(focusIndex), last);
  // The focus stops at the ends instead of wrapping: on the last of five rows, 4 + 1 is held at 4.
  // A step of 0 just shows the focus where it is.
  const int to = std::clamp(from + step, 0, last);
  // Cleared before the new row is set, so that at an end of the list, where both are the same row,
  // the focus frame stays on.
  if (focusIndex < buttons.size() && buttons[focusIndex]) buttons[focusIndex]->SetFocused(false);
  focusIndex = static_cast<std::size_t>(to);
  focusShown = true;
  if (buttons[focusIndex]) buttons[focusIndex]->SetFocused(true);
  ScrollTo(CenteredOffset(focusIndex));
}

void LanguageViewController::ConfirmFocus() {
  if (focusIndex < buttons.size() && buttons[focusIndex]) buttons[focusIndex]->Click();
}

void LanguageViewController::Update() {
  if (!selection) return;
  auto* interactable = InteractableElement();
  if (!interactable || !interactable->Interactable()) return;
  // Keys belong to the view on top, so a dialog covered by another one ignores them.
  if (viewElementSystem && viewElementSystem->CurrentViewElementController() != this) return;
  if (Engine::Input::GetKeyDown(Engine::Key::Up)) MoveFocus(-1);
  if (Engine::Input::GetKeyDown(Engine::Key::Down)) MoveFocus(1);
  if (Engine::Input::GetKeyDown(Engine::Key::Return) || Engine::Input::GetKeyDown(Engine::Key::Space)) {
    // With no focus shown yet, the first confirm reveals it and scrolls to its row, then taps that
    // row in the same key press.
    if (!focusShown) MoveFocus(0);
    ConfirmFocus();
  }
}

void LanguageViewController::OnDestroy() {
  PopupViewController::OnDestroy();
  // The handlers capture this object, so their connections go before the selection that raises the
  // events.
  connections.clear();
  KillTween(markerMove);
  selection.reset();
}

}  // namespace Lorvane::Screens
