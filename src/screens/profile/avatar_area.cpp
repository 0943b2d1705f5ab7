/*
 * Keeps one selected avatar and makes the grid, the unlock button and the sign-in button follow
 * it. Initialize takes the selection from the profile and builds the cells; after that Select, a
 * purchase or a finished sign-in changes the state and calls Refresh, which reads everything again
 * from ProfileViewData. The selection may be a locked avatar, so it can differ from the avatar the
 * profile has in use. Sign-in runs as a callback plus a timeout routine, tied together by
 * signingIn.
 */
#include "screens/profile/avatar_area.h"

#include "engine/time.h"
#include "engine/tweens.h"
#include "leaderboard/leaderboard_manager.h"
#include "progression/profile/profile_manager.h"
#include "progression/profile/profile_view_data.h"
#include "screens/profile/profile_avatar_source.h"
#include "screens/profile/profile_screen_context.h"
#include "screens/profile/view_content_avatar_item.h"
#include "screens/result/result_text.h"

namespace Lorvane::UI::AvatarSelection {

using Screens::ProfileScreenContext;
using Strategy::Profile::ProfileManager;
using Strategy::Profile::ProfileViewData;

bool AvatarArea::SignedIn() { return Screens::ProfileAvatarSource::Current().IsAuthenticated(); }

void AvatarArea::Initialize() {
  auto* profile = ProfileScreenContext::Profile();
  selected = profile ? profile->AvatarType() : AvatarType::Type0;
  if (auto* b = unlockButton.Get()) connections.push_back(b->OnClick().Connect([this] { OnClickUnlock(); }));
  if (auto* b = signInButton.Get()) connections.push_back(b->OnClick().Connect([this] { OnClickSignIn(); }));
  if (auto* marker = signInLoading.Get()) marker->SetAlpha(0);
  Build();
}

void AvatarArea::Build() {
  auto* profile = ProfileScreenContext::Profile();
  auto* parent = content.Get();
  if (!profile || !parent || !itemTemplate) return;
  cells.Clear(*parent);
  for (const auto& entry : ProfileViewData::AvatarArea(*profile, selected, SignedIn())) {
    auto* item = cells.Add(*itemTemplate, *parent, entry.type, "AvatarArea");
    if (!item) continue;
    if (auto* widget = item->avatarWidget.Get()) {
      widget->SetAvatarType(entry.type);
      widget->SetAvatarFrameType(Strategy::Profile::AvatarFrameType::Type0);
      widget->SetShowAvatarFrame(false);
    }
    // Copied so that the click handler owns its value; entry is a reference that ends with the
    // loop pass.
    const AvatarType type = entry.type;
    if (auto* b = item->button.Get()) connections.push_back(b->OnClick().Connect([this, type] { Select(type); }));
  }
  Refresh(true);
}

ViewContentAvatarItem* AvatarArea::Item(AvatarType type) const { return cells.Item(type); }

int AvatarArea::PageCount() const {
  // One cell is left out of the count, so 9 cells pass 8. The cast comes before the subtraction,
  // so an empty grid gives -1 and not a huge unsigned number.
  return ProfileViewData::AvatarPageCount(static_cast<int>(cells.Types().size()) - 1, layoutItemCount);
}

void AvatarArea::Select(AvatarType type) {
  selected = type;
  auto* profile = ProfileScreenContext::Profile();
  if (profile) {
    const bool platform = type == AvatarType::GooglePlayGames;
    // The account picture depends on being signed in, other avatars on being unlocked. A choice
    // that fails its test stays selected here, but the profile keeps its current avatar.
    if (platform ? SignedIn() : profile->IsUnlock(type)) profile->SetAvatarType(type);
  }
  Refresh(false);
  onSelectionChanged(type);
}

void AvatarArea::Refresh(bool immediate) {
  auto* profile = ProfileScreenContext::Profile();
  if (!profile) return;
  // Read once, so that the cells and the buttons are built from the same sign-in state.
  const bool signedIn = SignedIn();
  for (const auto& entry : ProfileViewData::AvatarArea(*profile, selected, signedIn))
    cells.Show(entry, entry.isLogin, immediate);
  const auto buttons = ProfileViewData::AvatarButtons(*profile, selected, signedIn);
  if (auto* b = unlockButton.Get()) b->node().SetActive(buttons.unlock);
  Screens::ResultText::SetPlain(unlockPrice.Get(), std::to_string(buttons.price));
  if (auto* b = signInButton.Get()) b->node().SetActive(buttons.signIn);
}

void AvatarArea::OnClickUnlock() {
  auto* profile = ProfileScreenContext::Profile();
  if (!profile || selected == AvatarType::GooglePlayGames) return;
  const auto result = profile->Buy(selected);
  if (result == ProfileManager::BuyResult::NotEnoughGems) {
    // The shop is opened from here only when the profile has no openShop link of its own.
    if (!profile->links.openShop) ProfileScreenContext::OpenShop();
    return;
  }
  Refresh(false);
}

void AvatarArea::OnClickSignIn() {
  auto* board = ProfileScreenContext::Leaderboard();
  if (signingIn || !board) return;
  // Set before Authenticate, so that a callback running at once can clear it and the routine
  // started below ends without waiting. It also makes further taps do nothing while a sign-in is
  // pending.
  signingIn = true;
  if (auto* marker = signInLoading.Get()) Engine::Tweens::Fade(*marker, 1, 0.25f);
  Engine::Handle<AvatarArea> self(this);
  board->Authenticate([self] {
    auto* area = self.Get();
    if (!area) return;
    area->signingIn = false;
    if (auto* marker = area->signInLoading.Get()) Engine::Tweens::Fade(*marker, 0, 0.25f);
    // Success moves the selection to the account picture, whichever cell was tapped in the
    // meantime.
    area->selected = AvatarType::GooglePlayGames;
    if (auto* profile = ProfileScreenContext::Profile()) profile->SetAvatarType(AvatarType::GooglePlayGames);
    area->Refresh(false);
    area->onSelectionChanged(AvatarType::GooglePlayGames);
  });
  StartRoutine(WaitForSignIn());
}

Engine::Routine AvatarArea::WaitForSignIn() {
  // A refused sign-in sends no answer: the marker gives up after a while.
  const double until = Engine::Time::realtimeSinceStartup() + kSignInWait;
  auto done = [this, until] { return !signingIn || Engine::Time::realtimeSinceStartup() >= until; };
  co_await Engine::WaitUntil{done};
  // The callback clears the flag, so finding it still set means that the time ran out. Clearing it
  // here lets the player try again.
  if (signingIn) {
    signingIn = false;
    if (auto* marker = signInLoading.Get()) Engine::Tweens::Fade(*marker, 0, 0.25f);
  }
}

// The click handlers hold a bare this, so their connections are dropped when the area goes.
void AvatarArea::OnDestroy() { connections.clear(); }

}  // namespace Lorvane::UI::AvatarSelection
