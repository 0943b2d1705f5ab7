/*
 * Fills the profile pop-up and keeps it current through events on the nickname, the gem balance
 * and the language. OnInitialize connects first and then writes the starting values itself,
 * without waiting for an event. The rank has its own path: UpdateRankArea shows the sign-in area
 * or the rank, starts the LoadRank coroutine when signed in, and is called again when a sign-in
 * ends. The flags loadingRank and signingIn keep a second load or sign-in from starting while one
 * is running.
 */
#include "screens/profile/profile_view_controller.h"

#include "engine/tweens.h"
#include "frame/shared_types.h"
#include "gameplay/player_manager.h"
#include "leaderboard/fake_score_utility.h"
#include "leaderboard/leaderboard_manager.h"
#include "leaderboard/score_list.h"
#include "localization/framework/localization_system.h"
#include "progression/profile/profile_manager.h"
#include "progression/profile/profile_view_data.h"
#include "progression/strategy/strategy_manager.h"
#include "progression/winning_streak/winning_streak_manager.h"
#include "storage/storage_datas/winning_streak_data.h"
#include "ui/view/view_element_system.h"
#include "frame/system_manager.h"
#include "screens/game/game_texts.h"
#include "screens/profile/profile_screen_context.h"
#include "screens/result/result_text.h"
#include "screens/screen_utility.h"

namespace Lorvane::Screens {

using GameFramework::Localization::LocalizationSystem;
using Strategy::Profile::ProfileViewData;
using UI::View::ViewType;

namespace {
// "Label" and ":" in reading order.
std::string Label(const std::string& key) { return ResultText::Layout({ResultText::Get(key), ":"}); }

// Falls back to 0 when the registry or the strategy manager is not there.
int MaxWinningStreak() {
  auto* registry = SystemManager::Current();
  if (!registry || !registry->strategyManager) return 0;
  return registry->strategyManager->WinningStreak().WinningStreakData().MaxWinningStreakCount();
}
}  // namespace

void ProfileViewController::OnInitialize() {
  PopupViewController::OnInitialize();
  // A button missing from the template is passed over. The connection is kept because its callback
  // captures this and has to be cut in OnDestroy.
  auto bind = [this](Engine::Handle<UI::ButtonController>& button, void (ProfileViewController::*action)()) {
    if (auto* b = button.Get()) connections.push_back(b->OnClick().Connect([this, action] { (this->*action)(); }));
  };
  bind(avatarButton, &ProfileViewController::OnClickAvatar);
  bind(idButton, &ProfileViewController::OnClickId);
  bind(shopButton, &ProfileViewController::OnClickShop);
  bind(signInButton, &ProfileViewController::OnClickSignIn);

  if (auto* profile = ProfileScreenContext::Profile())
    connections.push_back(profile->OnIdChanged().Connect([this](const std::string&) { UpdateId(); }));
  if (auto* player = ProfileScreenContext::Player()) {
    connections.push_back(player->OnGemBalanceChanged().Connect(
        [this](int gems) { ResultText::SetPlain(textGems.Get(), std::to_string(gems)); }));
  }
  if (auto* localization = LocalizationSystem::Instance())
    connections.push_back(localization->OnLanguageChanged().Connect(
        [this](LocalizationSystem*, const GameFramework::Localization::LanguageInfo&) {
          // The name line needs a refresh as well as the labels, because the display name is built
          // for the current language.
          UpdateId();
          UpdateLabels();
        }));
  // Made transparent before UpdateRankArea below, which may start the load that fades it in.
  if (auto* marker = rankLoading.Get()) marker->SetAlpha(0);
  ResultText::SetPlain(textGems.Get(), std::to_string(ProfileScreenContext::GemBalance()));
  UpdateId();
  UpdateLabels();
  UpdateRankArea();
}

void ProfileViewController::UpdateId() {
  auto* profile = ProfileScreenContext::Profile();
  if (!profile) return;
  const std::string name = Leaderboard::FakeScoreUtility::GetDisplayName(GameTexts::CurrentLanguage(), profile->Id(),
                                                                         profile->ShowPrefix(), "");
  // The parts go to Layout separately so that it can put them in reading order; the name is
  // prepared on its own first.
  ResultText::SetPlain(textId.Get(), ResultText::Layout({ResultText::Get("ID"), ":", " ", ResultText::Prepare(name)}));
}

void ProfileViewController::UpdateLabels() {
  ResultText::SetPlain(labelLevelPassed.Get(), Label("Level Passed"));
  ResultText::SetPlain(labelWinningStreak.Get(), Label("Highest Winning Streak"));
  ResultText::SetPlain(labelRank.Get(), Label("Rank"));
  auto* player = ProfileScreenContext::Player();
  // The count shown is the Normal mode's unlockLevel as stored, or 0 without a player manager.
  const int passed = player ? player->GetLevelData(GameMode::Normal).unlockLevel : 0;
  ResultText::SetPlain(textLevelPassed.Get(), std::to_string(passed));
  ResultText::SetPlain(textWinningStreak.Get(), std::to_string(MaxWinningStreak()));
}

void ProfileViewController::UpdateRankArea() {
  auto* board = ProfileScreenContext::Leaderboard();
  // A missing leaderboard manager counts as signed out, so the sign-in area is shown and no load
  // starts.
  const bool signedIn = board && board->IsAuthenticated();
  if (auto* area = signInArea.Get()) area->SetActive(!signedIn);
  if (auto* t = textRank.Get()) t->node().SetActive(signedIn);
  if (signedIn && !loadingRank) StartRoutine(LoadRank());
}

Engine::Routine ProfileViewController::LoadRank() {
  auto* board = ProfileScreenContext::Leaderboard();
  if (!board) co_return;
  // Raised before the wait and lowered as the last step, so an UpdateRankArea call during the load
  // does not start another.
  loadingRank = true;
  ResultText::SetPlain(textRank.Get(), "");
  if (auto* marker = rankLoading.Get()) Engine::Tweens::Fade(*marker, 1, 0.25f);
  // The local shared pointer lives in the coroutine frame and keeps the list alive across the
  // wait.
  std::shared_ptr<Leaderboard::ScoreList> list = board->GetScoreList();
  co_await list->LoadScoreInfos();
  Leaderboard::ScoreInfoPtr own;
  // No entry for the player, or a null one, is passed on as rank 0, and RankText decides how that
  // reads.
  ShowRank(list->TryGetLocalUserScoreInfo(own) && own ? own->rank : 0);
  if (auto* marker = rankLoading.Get()) Engine::Tweens::Fade(*marker, 0, 0.25f);
  loadingRank = false;
}

void ProfileViewController::ShowRank(int rank) { ResultText::SetPlain(textRank.Get(), ProfileViewData::RankText(rank)); }

void ProfileViewController::OnClickAvatar() { ScreenUtility::EnterView(ViewType::AvatarSelection); }

void ProfileViewController::OnClickId() { ScreenUtility::EnterView(ViewType::EnterNewName); }

void ProfileViewController::OnClickShop() {
  // The profile makes way for the shop rather than staying under it.
  HideBox();
  // Quits before the shop is entered, while the profile is still the current view.
  if (viewElementSystem) viewElementSystem->TryQuitView(false);
  ScreenUtility::EnterView(ViewType::Shop);
}

void ProfileViewController::OnClickSignIn() {
  auto* board = ProfileScreenContext::Leaderboard();
  // Taps are ignored while a sign-in is pending or once the player is signed in.
  if (!board || signingIn || board->IsAuthenticated()) return;
  signingIn = true;
  // The answer may come after the view is gone, so the callback holds a handle instead of this and
  // does nothing once the handle is empty.
  Engine::Handle<ProfileViewController> self(this);
  board->Authenticate([self] {
    if (auto* view = self.Get()) {
      view->signingIn = false;
      // The callback carries no result, so the board is asked again: success shows the rank and
      // loads it, failure leaves the sign-in area up for another tap.
      view->UpdateRankArea();
    }
  });
}

void ProfileViewController::OnDestroy() {
  // Cut before the base class tears down, so that no event reaches a view being destroyed.
  connections.clear();
  PopupViewController::OnDestroy();
}

}  // namespace Lorvane::Screens
