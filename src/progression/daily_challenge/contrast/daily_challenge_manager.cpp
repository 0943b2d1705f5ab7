/*
 * Runs a small one-way state machine over the A/B record: Uninitialized becomes InProgress or
 * Expired, InProgress becomes Guide or Expired, and Guide becomes Expired. Each step checks the
 * state it leaves, so repeated calls do nothing. InitializeState has to run before DayChange,
 * which ignores an undecided state. The two rule queries differ from the default only while the
 * state is InProgress.
 */
#include "progression/daily_challenge/contrast/daily_challenge_manager.h"

#include "gameplay/user_records.h"
#include "storage/storage_datas/contrast_data.h"

namespace Lorvane::Strategy::Contrast::DailyChallenge {

Storage::StorageDatas::ContrastData* DailyChallengeManager::Data() const {
  return contrastData ? contrastData() : Lorvane::Game::UserRecords::Contrast();
}

DailyChallengeType DailyChallengeManager::Type() const {
  const auto* data = Data();
  return data ? data->DailyChallengeType() : DailyChallengeType::Normal;
}

DailyChallengeState DailyChallengeManager::State() const {
  const auto* data = Data();
  // Without a record the state reads as Expired, so no transition below fires and both queries
  // give the default rule.
  return data ? data->DailyChallengeState() : DailyChallengeState::Expired;
}

void DailyChallengeManager::SetState(DailyChallengeState value) {
  if (auto* data = Data()) data->SetDailyChallengeState(value);
}

void DailyChallengeManager::InitializeState() {
  if (State() != DailyChallengeState::Uninitialized) return;
  const auto type = Type();
  SetState(type == DailyChallengeType::CompleteFixed || type == DailyChallengeType::Score
               ? DailyChallengeState::InProgress
               : DailyChallengeState::Expired);
}

void DailyChallengeManager::DayChange() {
  if (State() != DailyChallengeState::InProgress) return;
  SetState(Type() == DailyChallengeType::Score ? DailyChallengeState::Guide : DailyChallengeState::Expired);
}

bool DailyChallengeManager::CheckGuide() {
  if (State() != DailyChallengeState::Guide) return false;
  // The state moves on before true is returned, which is why the next call gives false.
  SetState(DailyChallengeState::Expired);
  return true;
}

bool DailyChallengeManager::IsFixed() const {
  return Type() == DailyChallengeType::CompleteFixed && State() == DailyChallengeState::InProgress;
}

bool DailyChallengeManager::IsNeedAllCorrect() const {
  return !(Type() == DailyChallengeType::Score && State() == DailyChallengeState::InProgress);
}

}  // namespace Lorvane::Strategy::Contrast::DailyChallenge
