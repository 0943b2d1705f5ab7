#pragma once
// The new-nickname dialog: a keyboard field (typed text, never the text an
// input method is still composing), the rule "max 15 characters", OK (Enter)
// to take the name or show why not in the error colour, Random for a
// generated first name, close (Escape) to keep the old name.
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/text.h"
#include "frame/event_list.h"
#include "screens/profile/nickname_input_field.h"
#include "ui/button_controller.h"
#include "ui/view/popup_view_controller.h"

namespace Lorvane::Screens {

class EnterNewNameViewController : public UI::View::PopupViewController {
 public:
  static constexpr const char* kErrorColor = "#C62F35";

  // ---- bound from the template ----
  Engine::Handle<NicknameInputField> inputField;
  Engine::Handle<Engine::Text> textMessage;
  Engine::Handle<Engine::Text> textError;
  Engine::Handle<Engine::Text> textPrice;
  Engine::Handle<Engine::Node> priceMarker;
  Engine::Handle<UI::ButtonController> okButton;
  Engine::Handle<UI::ButtonController> randomButton;

  void OnClickOk();
  void OnClickRandom();
  // The message shown under the field; empty when none.
  const std::string& Error() const { return error; }
  bool IsClosing() const { return closing; }

 protected:
  void OnInitialize() override;
  void OnEscapeKeyDown() override;
  void OnClickClose() override;

 private:
  void ShowError(const std::string& message);
  void UpdateTexts();

  std::string error;
  bool closing = false;
  std::vector<GameFramework::Connection> connections;
};

}  // namespace Lorvane::Screens
