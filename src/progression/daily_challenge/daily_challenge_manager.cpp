/*
 * Runs the daily challenge over three stored things: the month calendar, the current question set
 * and a history of questions met per language. GetTodayChallenge resumes, recovers or draws a set
 * and starts the run; SetCurrentQuestion, SetCorrectCount and SetTime write progress into it, and
 * CompleteChallenge or ChallengeFail ends it. These find the run through MutableRunningChallenge,
 * so one cut off by midnight goes on in a carried copy. Questions are identified by their index in
 * the collection, which the stored set, the history and the curated list share. Initialize builds
 * the first calendar, follows the clock and publishes the session to the gameplay links.
 */
#include "progression/daily_challenge/daily_challenge_manager.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include <nlohmann/json.hpp>

#include "engine/random.h"
#include "frame/date_time_extension.h"
#include "frame/list_extension.h"
#include "frame/log_manager.h"
#include "frame/math_utility.h"
#include "frame/system_manager.h"
#include "gameplay/game_system_manager.h"
#include "gameplay/gameplay_links.h"
#include "gameplay/player_manager.h"
#include "gameplay/user_records.h"
#include "storage/storage_datas/daily_challenge_data.h"
#include "storage/storage_datas/daily_challenged_data.h"
#include "storage/storage_datas/user_data_container.h"
#include "storage/storage_system.h"

namespace Lorvane::Strategy::DailyChallenge {

using Engine::DateTime;
using FrameworkTools::System::DateTimeExtension;
using FrameworkTools::System::Collections::Generic::ListExtension;
using GameFramework::LogManager;

namespace {

// A challenge stored before challenges kept their language has none; it is
// taken as the current language's, as it always was.
bool LanguageMatches(const ChallengeInfo& info, GameFramework::Localization::Language language) {
  return !info.language || *info.language == language;
}

ChallengeInfo FreshChallenge(std::vector<int> questions, GameFramework::Localization::Language language) {
  ChallengeInfo info(std::move(questions));
  info.currentQuestion = 0;
  info.correctCount = 0;
  info.time = static_cast<float>(ConstValue::gameTime);
  info.language = language;
  return info;
}

}  // namespace

// ---- links resolved with their defaults ----

Storage::StorageDatas::DailyChallengeData* DailyChallengeManager::Data() {
  // A set link is final: if it returns null, the registry's user record is not tried, and callers
  // treat null as having no record.
  if (links.challengeData) return links.challengeData();
  auto* user = Lorvane::Game::UserRecords::UserData();
  return user ? &user->DailyChallenge() : nullptr;
}

Storage::StorageDatas::DailyChallengedData* DailyChallengeManager::ChallengedData() {
  if (links.challengedData) return links.challengedData();
  auto* user = Lorvane::Game::UserRecords::UserData();
  return user ? &user->DailyChallenged() : nullptr;
}

DailyChallengeManager::Language DailyChallengeManager::CurrentLanguage() const {
  return links.currentLanguage ? links.currentLanguage() : Lorvane::Game::GameplayLinks::Current().CurrentLanguage();
}

// The fallback of 0 keeps the feature closed, because IsChallengeEnable needs more than 11 - 2 =
// 9. The value is an index from 0, so index 10, the eleventh level, is the first that opens it.
int DailyChallengeManager::NormalUnlockLevel() const {
  if (links.normalUnlockLevel) return links.normalUnlockLevel();
  auto* registry = SystemManager::Current();
  if (!registry || !registry->playerManager) return 0;
  return registry->playerManager->GetLevelData(GameMode::Normal).unlockLevel;
}

DateTime DailyChallengeManager::StrategyTime() const {
  if (links.strategyTime) return links.strategyTime();
  auto* registry = SystemManager::Current();
  return registry && registry->strategyManager ? registry->strategyManager->StrategyTime() : DateTime::MinValue();
}

// Two kinds of absence meet here: a null pointer means there is no record at all, an empty
// optional means the record holds no challenge at present. Callers have to test both before they
// dereference.
std::optional<ChallengeInfo>* DailyChallengeManager::StoredChallenge() {
  auto* data = Data();
  return data ? &data->ChallengeInfo() : nullptr;
}

// ---- lifecycle ----

DailyChallengeManager::~DailyChallengeManager() {
  auto& gameplay = Lorvane::Game::GameplayLinks::Current();
  // Cleared only while the link still points at this manager's session, so destroying an old
  // manager does not unhook a newer one that has registered itself since.
  if (gameplay.dailyChallenge == &session) gameplay.dailyChallenge = nullptr;
}

void DailyChallengeManager::Initialize() {
  // Drops the cached curated lists, including those cached as empty after a failed load, so the
  // next draw reads them again.
  challengeLevels.clear();
  // The variant keeps no state of its own, so settling it here is the same
  // as settling it in the A/B manager; it only acts on an undecided state.
  variant.InitializeState();
  // Only the first start builds the calendar here; on later starts the stored one stays, and
  // TimeChangedHandler replaces it when the month changes.
  if (auto* data = Data(); data && !data->IsInitialize()) {
    ResetMonthInfo(StrategyTime());
    data->SetIsInitialize(true);
  }
  TimeChangedEvent* event = nullptr;
  if (links.timeChanged) {
    event = links.timeChanged();
  } else if (auto* registry = SystemManager::Current(); registry && registry->strategyManager) {
    event = &registry->strategyManager->OnTimeChanged();
  }
  if (event) timeConnection = event->Connect([this](const TimeChangedData& d) { TimeChangedHandler(d); });
  Lorvane::Game::GameplayLinks::Current().dailyChallenge = &session;
}

// The two flags are tested separately, so one event can both replace the calendar and drop the
// challenge. The run in play must be copied before the stored challenge is cleared, since
// MutableRunningChallenge has nothing else to fall back on afterwards.
void DailyChallengeManager::TimeChangedHandler(const TimeChangedData& data) {
  if (data.isMonthChanged) ResetMonthInfo(data.time);
  if (data.isDayChanged) {
    if (auto* stored = StoredChallenge()) {
      // The game still plays yesterday's run; it stays recoverable until it ends.
      if (isPlaying && stored->has_value()) carriedChallenge = **stored;
      *stored = std::nullopt;
    }
    variant.DayChange();
  }
}

// ---- home screen and calendar ----

bool DailyChallengeManager::IsChallengeEnable() { return NormalUnlockLevel() > unlockLevel - 2; }

bool DailyChallengeManager::IsTodayComplete(DateTime time) {
  auto* data = Data();
  if (!data) return false;
  const MonthInfo& month = data->MonthInfo();
  // A calendar of another month answers false, so the same day number in an old month cannot count
  // as today.
  if (!IsInMonth(month, time)) return false;
  // Days count from 1 and dayInfos from 0: the 15th is entry 14.
  const int day = time.Day() - 1;
  return day >= 0 && day < static_cast<int>(month.dayInfos.size()) && month.dayInfos[day].isCompleted;
}

void DailyChallengeManager::StartChallenge(DateTime time) {
  auto* data = Data();
  if (!data) return;
  MonthInfo& month = data->MonthInfo();
  if (!IsInMonth(month, time)) return;
  const int day = time.Day() - 1;
  if (day >= 0 && day < static_cast<int>(month.dayInfos.size())) month.dayInfos[day].isStart = true;
}

MonthInfo& DailyChallengeManager::GetMonthInfo() {
  // Static so that a reference can be returned without a record; every such call shares this one
  // object.
  static MonthInfo empty;
  auto* data = Data();
  return data ? data->MonthInfo() : empty;
}

bool DailyChallengeManager::CollectReward(MonthInfo::CollectInfo& info) {
  // Moving the state on before returning true means a second call for the same gift returns false,
  // so the caller pays it once.
  if (info.state != MonthInfo::State::CanCollect) return false;
  info.state = MonthInfo::State::Collected;
  // The gift is changed through a reference, past the record's setters, so the record has to be
  // marked as changed by hand.
  if (auto* data = Data()) data->SetIsDirty(true);
  return true;
}

void DailyChallengeManager::ShowCalendar() {
  needShowCalendar = false;
  if (links.openView)
    links.openView(UI::View::ViewType::Calendar);
  else
    Lorvane::Game::GameplayLinks::Current().ChangeView(UI::View::ViewType::Calendar);
}

// ---- the running challenge ----

const ChallengeInfo* DailyChallengeManager::RunningChallenge() { return MutableRunningChallenge(); }

// The stored challenge wins; the carried one counts only while a run is in play. The pointer leads
// into one of these optionals, so it must not be kept across a call that resets or replaces them.
ChallengeInfo* DailyChallengeManager::MutableRunningChallenge() {
  if (auto* stored = StoredChallenge(); stored && stored->has_value()) return &**stored;
  if (isPlaying && carriedChallenge) return &*carriedChallenge;
  return nullptr;
}

bool DailyChallengeManager::IsPlayable(const ChallengeInfo& info, Language language,
                                       const std::vector<QuestionInfo>& collection) {
  // An empty set is refused explicitly, because all_of would accept it.
  if (!LanguageMatches(info, language) || info.questions.empty()) return false;
  const int count = static_cast<int>(collection.size());
  return std::all_of(info.questions.begin(), info.questions.end(), [count](int i) { return i >= 0 && i < count; });
}

std::pair<ChallengeInfo, Core::Level> DailyChallengeManager::GetTodayChallenge(bool recovery) {
  const Language language = CurrentLanguage();
  auto* stored = StoredChallenge();
  if (!stored) {
    LogManager::LogError("Daily challenge: no record.");
    return {};
  }
  // The recovered copy keeps its current question and correct count; only the timer is refilled.
  // It is not used up, so it stays available until a later failure replaces it.
  if (recovery && recoveryChallenge) {
    *stored = *recoveryChallenge;
    (*stored)->time = static_cast<float>(ConstValue::gameTime);
  }
  carriedChallenge.reset();

  const std::vector<QuestionInfo> collection = GetCollection(language);
  // Without a loaded collection nothing can be checked or drawn; the stored
  // challenge is kept for when the language is loaded.
  if (collection.empty()) return {};

  // A challenge of another language, or one naming questions that no longer
  // exist, cannot be played as it is: today gets a fresh set instead.
  if (stored->has_value() && !IsPlayable(**stored, language, collection)) *stored = std::nullopt;

  if (!stored->has_value()) {
    std::vector<int> questions = GetNewChallengeLevel(language);
    if (questions.empty()) return {};
    *stored = FreshChallenge(std::move(questions), language);
    // Only a newly drawn set raises the count; a resumed or recovered one does not.
    if (auto* data = Data()) data->SetChallengeCount(data->ChallengeCount() + 1);
    // Must follow the store above, because it looks the challenge up there. It also puts the first
    // question into the history.
    SetCurrentQuestion(0);
  }

  const ChallengeInfo& info = **stored;
  Core::Level level;
  for (int index : info.questions)
    if (index >= 0 && index < static_cast<int>(collection.size()))
      level.Questions().push_back(collection[index].Question());
  // Set only once a set exists, so the early returns above do not leave a run marked as in play.
  isPlaying = true;
  return {info, std::move(level)};
}

void DailyChallengeManager::SetCurrentQuestion(int index) {
  ChallengeInfo* info = MutableRunningChallenge();
  if (!info || index < 0 || index >= static_cast<int>(info->questions.size())) return;
  info->currentQuestion = index;
  // A restart between questions must not resume with the last question's leftover seconds.
  info->time = static_cast<float>(ConstValue::gameTime);
  if (auto* data = Data()) data->SetIsDirty(true);

  auto* challenged = ChallengedData();
  if (!challenged) return;
  std::vector<int>& history = challenged->ChallengedQueue()[CurrentLanguage()];
  // Newest at the back, so trimming drops the oldest. A question entered again after a recovery or
  // replay is pushed again and takes another of the 450 places.
  history.push_back(info->questions[index]);
  while (static_cast<int>(history.size()) > challengedQueueLimitCount) history.erase(history.begin());
}

void DailyChallengeManager::SetCorrectCount(int count) {
  if (ChallengeInfo* info = MutableRunningChallenge()) {
    info->correctCount = count;
    if (auto* data = Data()) data->SetIsDirty(true);
  }
}

void DailyChallengeManager::SetTime(float seconds) {
  if (ChallengeInfo* info = MutableRunningChallenge()) {
    info->time = seconds;
    if (auto* data = Data()) data->SetIsDirty(true);
  }
}

void DailyChallengeManager::CompleteChallenge(DateTime time) {
  // The run ends before the checks below, so it is over even when the day cannot be marked in the
  // calendar.
  isPlaying = false;
  carriedChallenge.reset();
  auto* data = Data();
  if (!data) return;
  MonthInfo& month = data->MonthInfo();
  if (!IsInMonth(month, time)) return;
  const int day = time.Day() - 1;
  if (day < 0 || day >= static_cast<int>(month.dayInfos.size())) return;
  month.dayInfos[day].isCompleted = true;
  // Counted after today is marked, so today's win can unlock a gift at once.
  const int completed = CompletedDayCount(month);
  // A gift's day is a number of completed days, not a date: the fifth completed day, whichever it
  // is, makes 5 <= 5 true and opens the first gift. Testing for NeedCollect keeps collected gifts
  // from opening again.
  for (auto& gift : month.collectInfos)
    if (gift.day <= completed && gift.state == MonthInfo::State::NeedCollect) gift.state = MonthInfo::State::CanCollect;
}

void DailyChallengeManager::ChallengeFail() {
  // Must come before isPlaying is cleared: a run carried over midnight is found only while that
  // flag is set.
  if (ChallengeInfo* info = MutableRunningChallenge()) recoveryChallenge = *info;
  isPlaying = false;
  carriedChallenge.reset();
  auto* stored = StoredChallenge();
  if (!stored) return;
  // A fixed variant stores the same questions again from the start. Otherwise the store is emptied
  // and the next GetTodayChallenge draws a new set, unless it is asked to recover the copy saved
  // above.
  if (variant.IsFixed() && recoveryChallenge) {
    ChallengeInfo again = *recoveryChallenge;
    again.currentQuestion = 0;
    again.correctCount = 0;
    again.time = static_cast<float>(ConstValue::gameTime);
    *stored = std::move(again);
  } else {
    *stored = std::nullopt;
  }
}

// ---- win screen ----

void DailyChallengeManager::RandomRewardType() {
  // Gem is the only entry, so the draw can give nothing else.
  rewardType = GameFramework::MathUtility::GetRandomValueWithWeight<GiftType>({{GiftType::Gem, 1.0f}});
}

// Scores from GetScore come in steps of 10, so the limits fall between them: 5 correct give 50 and
// rank 0, 6 or 7 give 60 or 70 and rank 1, 8 give 80 and rank 2.
int DailyChallengeManager::GetRankIndex(int score) {
  if (score < 59) return 0;
  if (score <= 78) return 1;
  return 2;
}

const char* DailyChallengeManager::GetRankKey(int score) {
  static constexpr const char* kKeys[] = {"Beginner", "Amateur", "Expert"};
  return kKeys[GetRankIndex(score)];
}

// ---- question selection ----

const std::set<int>& DailyChallengeManager::GetChallengeLevels(Language language) {
  auto it = challengeLevels.find(language);
  if (it != challengeLevels.end()) return it->second;
  // The entry is created before loading, so a missing or unreadable list is remembered as empty
  // and not tried again until Initialize clears the cache.
  std::set<int>& levels = challengeLevels[language];
  std::string text;
  const bool found = links.loadChallengeLevel ? links.loadChallengeLevel(language, text)
                                              : Storage::StorageSystem::TryLoadDailyChallengeLevel(language, text);
  if (!found) return levels;
  // With exceptions turned off, malformed text yields a discarded value, which fails the array
  // test below instead of throwing.
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_array()) {
    LogManager::LogError("Daily challenge: the curated list of " + std::string(ToString(language)) +
                         " is not a JSON array.");
    return levels;
  }
  for (const auto& value : json)
    if (value.is_number_integer()) levels.insert(value.get<int>());
  return levels;
}

std::vector<QuestionInfo> DailyChallengeManager::GetCollection(Language language) {
  std::shared_ptr<const Core::Collection> collection;
  if (links.normalCollection) {
    collection = links.normalCollection(language);
  } else if (auto* registry = SystemManager::Current(); registry && registry->gameSystemManager) {
    registry->gameSystemManager->Level().TryGetLevelCollection(language, collection);
  }
  std::vector<QuestionInfo> infos;
  if (!collection) return infos;
  const std::set<int>& curated = GetChallengeLevels(language);
  // Runs on across chapters and levels without restarting. Stored challenges and histories keep
  // these numbers, so reordering the collection would make them name other questions.
  int index = 0;
  for (const auto& chapter : collection->Chapters())
    for (const auto& level : chapter.Levels())
      for (const auto& question : level.Questions()) {
        infos.emplace_back(index, question, curated.contains(index));
        ++index;
      }
  return infos;
}

std::vector<int> DailyChallengeManager::GetNewChallengeLevel(Language language) {
  std::vector<int> history;
  if (auto* challenged = ChallengedData()) {
    auto& queue = challenged->ChallengedQueue();
    if (auto it = queue.find(language); it != queue.end()) history = it->second;
  }
  // For a random value between 0 and 1 the seed is a whole number from 0 to 1000: 0.4567 gives
  // 457.
  const int seed = static_cast<int>(std::nearbyint(1000.0 * static_cast<double>(Engine::Random::value())));
  return DrawQuestions(GetCollection(language), history, NormalUnlockLevel(), seed);
}

std::vector<int> DailyChallengeManager::DrawQuestions(std::vector<QuestionInfo> candidates,
                                                      const std::vector<int>& history, int normalUnlockLevel,
                                                      int seed) {
  Engine::SeededRandom random(static_cast<std::uint64_t>(seed));
  // The sort in AddQuestion is stable, so this shuffled order decides between questions with equal
  // keys.
  ListExtension::Shuffle(candidates, random);
  const std::set<int> challenged(history.begin(), history.end());
  std::vector<QuestionInfo> questions;
  // Passes 0, 2 and 4 prefer Type1_1, passes 1 and 3 the other kinds. Five passes of two give ten
  // questions, or fewer when the candidates run out.
  for (int pass = 0; pass < 5; ++pass)
    AddQuestion(pass % 2 == 0, questions, candidates, challenged, normalUnlockLevel, 2);
  std::vector<int> indices;
  indices.reserve(questions.size());
  for (const auto& q : questions) indices.push_back(q.Index());
  return indices;
}

void DailyChallengeManager::AddQuestion(bool useType1, std::vector<QuestionInfo>& questions,
                                        std::vector<QuestionInfo>& canUseQuestions, const std::set<int>& challenged,
                                        int normalUnlockLevel, int takeCount) {
  const int lastIndex = questions.empty() ? -1000 : questions.back().Index();
  const int currentIndex = 3 * normalUnlockLevel + 3;
  // Once the history holds 450 different questions, the curated key below is true for all
  // candidates and the curated list stops mattering.
  const bool checkChallenge = static_cast<int>(challenged.size()) < challengedQueueLimitCount;

  // Each key sorts false first: the preferred questions have every key false.
  auto keys = [&](const QuestionInfo& q) {
    const int i = q.Index();
    // Integer division puts three neighbouring indices in one group, and far means more than ten
    // groups away. After index 100 (group 33), index 131 (group 43) is 10 away and not far, while
    // 132 (group 44) is.
    const bool far = std::abs(i / 3 + lastIndex / (-3)) > 10;
    // Tuples compare from left to right, so a later key only breaks ties: wanted kind, not met
    // before, curated, well ahead of the player, far from the last pick, ahead of the player at
    // all. With unlock level 10, currentIndex is 33, so indices above 93 come first, then those
    // above 33.
    return std::make_tuple(useType1 != (q.Type() == QuestionType::Type1_1),  //
                           challenged.contains(i),                           //
                           checkChallenge ? !q.IsChallenge() : true,         //
                           i <= currentIndex + 60,                           //
                           !far,                                             //
                           i <= currentIndex);
  };
  // Sorting a copy leaves canUseQuestions in its shuffled order for the next pass.
  std::vector<QuestionInfo> ordered = canUseQuestions;
  std::stable_sort(ordered.begin(), ordered.end(),
                   [&](const QuestionInfo& a, const QuestionInfo& b) { return keys(a) < keys(b); });
  if (ordered.empty()) return;
  // Questions of the best candidate's kind come first, so a pair shares its kind.
  const QuestionType bestType = ordered.front().Type();
  // Keeps the key order within each kind. A second question of the best kind moves ahead of
  // better-ranked ones of other kinds; if none is left, the next best of another kind fills the
  // place.
  std::stable_partition(ordered.begin(), ordered.end(), [&](const QuestionInfo& q) { return q.Type() == bestType; });

  const int take = std::min<int>(takeCount, static_cast<int>(ordered.size()));
  for (int n = 0; n < take; ++n) {
    const int chosen = ordered[n].Index();
    questions.push_back(ordered[n]);
    // Removed from the shared candidates so that a later pass cannot draw it again; the loop reads
    // the sorted copy, which this does not disturb.
    std::erase_if(canUseQuestions, [chosen](const QuestionInfo& q) { return q.Index() == chosen; });
  }
}

// ---- calendar rules ----

void DailyChallengeManager::ResetMonthInfo(DateTime time) {
  if (auto* data = Data()) data->SetMonthInfo(CreateMonthInfo(time));
}

MonthInfo DailyChallengeManager::CreateMonthInfo(DateTime time) {
  MonthInfo month;
  const int days = DateTimeExtension::DaysInMonth(time);
  month.time = DateTimeExtension::ToDate(time, 1);
  month.dayInfos.assign(static_cast<std::size_t>(days), MonthInfo::DayInfo{});
  // The last gift follows the month's length, so it needs every day completed: 28 in a 28-day
  // month, 31 in a 31-day one.
  month.collectInfos = {{5, 200, MonthInfo::State::NeedCollect},
                        {15, 500, MonthInfo::State::NeedCollect},
                        {days, 800, MonthInfo::State::NeedCollect}};
  return month;
}

bool DailyChallengeManager::IsInMonth(const MonthInfo& month, DateTime time) {
  return !DateTimeExtension::DiffMonth(time, month.time);
}

// Counts completed days wherever they fall; they need not be consecutive.
int DailyChallengeManager::CompletedDayCount(const MonthInfo& month) {
  return static_cast<int>(
      std::count_if(month.dayInfos.begin(), month.dayInfos.end(), [](const auto& d) { return d.isCompleted; }));
}

}  // namespace Lorvane::Strategy::DailyChallenge
