/*
 * Shows the player's place and score and counts the place from the old value to the new.
 * SetScoreList stores both places and draws the starting one; PlayUpdateAnimation works from those
 * stored values, so it has to come second.
 */
#include "screens/result/rank_change_panel.h"

#include <cmath>
#include <string>

#include "engine/tweens.h"
#include "leaderboard/score_list_base.h"
#include "screens/result/result_text.h"

namespace Lorvane::Screens {

void RankChangePanel::SetScoreList(const std::shared_ptr<Leaderboard::ScoreListBase>& list, bool update) {
  rank = previousRank = 0;
  score = 0;
  if (list) {
    Leaderboard::ScoreInfoPtr own, previous;
    if (list->TryGetLocalUserScoreInfo(own)) {
      rank = own->rank;
      score = own->value;
    }
    // Without an earlier row the previous place equals the current one, so nothing is counted.
    // With no list both stay 0, drawn as "-".
    previousRank = list->TryGetPreviousLocalUserScoreInfo(previous) ? previous->rank : rank;
  }
  DrawRank(update ? previousRank : rank);
  ResultText::SetPlain(textScore.Get(), std::to_string(score));
  // A smaller number is a better place: from 12 to 8 is a climb of 4. A fall writes no text.
  const int climb = previousRank - rank;
  ResultText::SetPlain(textChange.Get(), update && climb > 0 ? "\xE2\x96\xB2 " + std::to_string(climb) : "");
  if (Engine::Text* t = textChange.Get()) t->SetAlpha(update ? 0.0f : 1.0f);
}

void RankChangePanel::DrawRank(int value) {
  ResultText::SetPlain(textRank.Get(), value > 0 ? "#" + std::to_string(value) : "-");
}

Engine::TweenPtr RankChangePanel::PlayUpdateAnimation() {
  if (previousRank == rank) {
    DrawRank(rank);
    if (Engine::Text* t = textChange.Get()) t->SetAlpha(1);
    return nullptr;
  }
  Engine::Handle<RankChangePanel> self(this);
  const int from = previousRank, to = rank;
  // From 12 to 8, p = 0.5 draws 10. The handle is tested because the panel may be gone while the
  // tween still runs.
  auto t = Engine::Tweens::Float(0, 1, updateDuration, [self, from, to](float p) {
    if (self) self->DrawRank(static_cast<int>(std::lround(from + (to - from) * p)));
  });
  t->SetEase(Engine::Ease::OutCubic).SetTarget(*this);
  t->OnComplete([self] {
    if (!self) return;
    self->DrawRank(self->rank);
    if (Engine::Text* text = self->textChange.Get()) text->SetAlpha(1);
  });
  return t;
}

}  // namespace Lorvane::Screens
