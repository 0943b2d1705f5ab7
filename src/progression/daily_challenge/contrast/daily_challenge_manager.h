#pragma once
// The daily challenge's A/B rule variant: whether every answer must be right
// and whether a failed attempt replays the same ten questions. The variant and
// its state live in the A/B record; with the default variant the state
// expires at the first start, so every answer must be right and a failure
// draws a new set.
#include <functional>

#include "storage/types/contrast_variant_types.h"

namespace Lorvane::Storage::StorageDatas {
class ContrastData;
}

namespace Lorvane::Strategy::Contrast::DailyChallenge {

class DailyChallengeManager {
 public:
  // The A/B record; unset: the registry's. Null leaves the variant at its
  // defaults (state Expired), which is the rule every player had before.
  std::function<Storage::StorageDatas::ContrastData*()> contrastData;

  DailyChallengeType Type() const;
  DailyChallengeState State() const;
  void SetState(DailyChallengeState value);

  // Every start: an undecided state becomes InProgress for the variants that
  // run a first day, Expired for the others.
  void InitializeState();
  // The first day change ends the first day (Score shows its guide once).
  void DayChange();
  // True once, when the guide of the changed rule is due.
  bool CheckGuide();
  // The same ten questions come back after a failure.
  bool IsFixed() const;
  // A wrong answer ends the challenge.
  bool IsNeedAllCorrect() const;

 private:
  Storage::StorageDatas::ContrastData* Data() const;
};

}  // namespace Lorvane::Strategy::Contrast::DailyChallenge
