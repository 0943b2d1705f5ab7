/*
 * Takes a new id from a text field, has the profile check it and charges gems for it. The OK
 * button and the field's submit both reach OnClickOk, which checks the balance, tries the id,
 * takes the payment and then closes. A refused id leaves the dialog open with its error until the
 * text changes. Once closing is set, OK, Random and a further close do nothing.
 */
#include "screens/profile/enter_new_name_view_controller.h"

#include "engine/rich_text.h"
#include "gameplay/player_manager.h"
#include "localization/framework/localization_system.h"
#include "progression/profile/profile_manager.h"
#include "progression/profile/profile_view_data.h"
#include "screens/profile/profile_screen_context.h"
#include "screens/result/result_text.h"

namespace Lorvane::Screens {

using Strategy::Profile::ProfileManager;
using Strategy::Profile::ProfileViewData;

void EnterNewNameViewController::OnInitialize() {
  PopupViewController::OnInitialize();
  UpdateTexts();
  if (auto* localization = GameFramework::Localization::LocalizationSystem::Instance())
    connections.push_back(localization->OnLanguageChanged().Connect(
        [this](GameFramework::Localization::LocalizationSystem*, const GameFramework::Localization::LanguageInfo&) {
          UpdateTexts();
        }));
  if (auto* marker = priceMarker.Get()) marker->SetActive(false);
  // An empty message hides the error text, so the dialog opens without one.
  ShowError({});
  if (auto* field = inputField.Get()) {
    field->SetMaxLength(ProfileManager::maxIdLength);
    field->SetFocused(true);
    connections.push_back(field->OnSubmit().Connect([this] { OnClickOk(); }));
    connections.push_back(field->OnValueChanged().Connect([this](const std::string&) { ShowError({}); }));
  }
  if (auto* b = okButton.Get()) connections.push_back(b->OnClick().Connect([this] { OnClickOk(); }));
  if (auto* b = randomButton.Get()) connections.push_back(b->OnClick().Connect([this] { OnClickRandom(); }));
}

void EnterNewNameViewController::UpdateTexts() {
  ResultText::Set(textMessage.Get(), ProfileViewData::EnterNameKey(), {std::to_string(ProfileViewData::EnterNameInsert())});
  ResultText::SetPlain(textPrice.Get(), std::to_string(ProfileManager::changeIdPrice));
}

void EnterNewNameViewController::OnClickOk() {
  // Keeps a second press during closing from charging again.
  if (closing) return;
  auto* profile = ProfileScreenContext::Profile();
  auto* field = inputField.Get();
  if (!profile || !field) return;
  // Checked before the id is tried, because an accepted id is charged straight after. A player
  // short of gems is sent to the shop and the dialog stays open.
  if (ProfileScreenContext::GemBalance() < ProfileManager::changeIdPrice) {
    ProfileScreenContext::OpenShop();
    return;
  }
  const std::string message = profile->TryUpdateId(field->Value());
  // An empty message means the id was accepted; with any other the method ends before the charge,
  // so a refused id costs nothing.
  if (!message.empty()) {
    ShowError(message);
    return;
  }
  if (ProfileManager::changeIdPrice > 0) {
    if (auto* player = ProfileScreenContext::Player()) player->SetGemBalance(player->GemBalance() - ProfileManager::changeIdPrice);
  }
  OnClickClose();
}

void EnterNewNameViewController::OnClickRandom() {
  auto* profile = ProfileScreenContext::Profile();
  auto* field = inputField.Get();
  if (!profile || !field || closing) return;
  field->SetValue(profile->GetRandomId(field->Value(), false));
}

void EnterNewNameViewController::OnEscapeKeyDown() {
  // Escape while composing ends the composition, not the dialog.
  if (auto* field = inputField.Get(); field && field->IsComposing()) return;
  OnClickClose();
}

void EnterNewNameViewController::OnClickClose() {
  if (closing) return;
  // Set before the base class closes the dialog, so a repeated click or Escape stops at the check
  // above.
  closing = true;
  if (auto* field = inputField.Get()) field->SetFocused(false);
  PopupViewController::OnClickClose();
}

void EnterNewNameViewController::ShowError(const std::string& message) {
  // Kept even when there is no text to show it on, so Error() still reports it.
  error = message;
  auto* t = textError.Get();
  if (!t) return;
  Engine::Color color;
  // If the colour cannot be parsed, the text keeps the one it has.
  if (Engine::RichText::TryParseHexColor(kErrorColor, color)) t->SetColor(color);
  ResultText::SetPlain(t, ResultText::Prepare(message));
  t->node().SetActive(!message.empty());
}

}  // namespace Lorvane::Screens
