#pragma once
// The avatar tab: every bought or buyable avatar (owned first, the one in
// use first among them, then by value) and, last, the account picture with
// its sign-in look. Tapping a cell selects it; an owned avatar, or the
// account picture once signed in, is put in use at once. Below the grid the
// unlock button shows the price of a locked choice, and the sign-in button
// stands in for it on the account picture until the player is signed in.
#include <memory>
#include <vector>

#include "engine/canvas_group.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/node.h"
#include "engine/routine.h"
#include "engine/template.h"
#include "engine/text.h"
#include "screens/profile/avatar_cell_list.h"
#include "storage/types/avatar_type.h"
#include "ui/button_controller.h"

namespace Lorvane::UI::AvatarSelection {

class AvatarArea : public Engine::Component {
 public:
  using AvatarType = Strategy::Profile::AvatarType;

  // Seconds a sign-in may take before its loading marker gives up.
  static constexpr float kSignInWait = 10.0f;

  Engine::Handle<Engine::Node> content;
  std::shared_ptr<Engine::Template> itemTemplate;
  int layoutItemCount = 4;
  Engine::Handle<UI::ButtonController> unlockButton;
  Engine::Handle<Engine::Text> unlockPrice;
  Engine::Handle<UI::ButtonController> signInButton;
  Engine::Handle<Engine::CanvasGroup> signInLoading;  // optional

  // Builds the cells with the avatar in use selected.
  void Initialize();
  AvatarType Selected() const { return selected; }
  void Select(AvatarType type);
  void OnClickUnlock();
  void OnClickSignIn();
  bool IsSigningIn() const { return signingIn; }
  // Rows of the grid, counting the account cell.
  int PageCount() const;
  const std::vector<Engine::Handle<ViewContentAvatarItem>>& Items() const { return cells.Items(); }
  std::vector<AvatarType> ItemTypes() const { return cells.Types(); }
  ViewContentAvatarItem* Item(AvatarType type) const;

  Engine::Event<AvatarType>& OnSelectionChanged() { return onSelectionChanged; }

  void OnDestroy() override;

 private:
  void Build();
  void Refresh(bool immediate);
  Engine::Routine WaitForSignIn();
  static bool SignedIn();

  AvatarType selected = AvatarType::Type0;
  bool signingIn = false;
  AvatarCellList<AvatarType> cells;
  std::vector<Engine::Connection> connections;
  Engine::Event<AvatarType> onSelectionChanged;
};

}  // namespace Lorvane::UI::AvatarSelection
