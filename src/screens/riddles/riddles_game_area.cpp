/*
 * Runs one riddle's letter board on top of a single record, recoveryData, which the game manager
 * also holds. The record stores pool indexes per slot, while wordLetters and selectLetters hold
 * the texts those indexes refer to, so the three must always match. Taps, typed keys and hints all
 * end in AddLetter or RemoveLetter, which change the record first, then the word and pool areas,
 * then call UpdateLine. When UpdateLine finds no empty slot, AddLetter goes on to CheckAnswer.
 * UpdateCurrentQuestion has to run before any UI is built, because it loads the letters and picks
 * the record.
 */
#include "screens/riddles/riddles_game_area.h"

#include <algorithm>
#include <any>

#include "engine/input.h"
#include "frame/log_manager.h"
#include "gameplay/game_manager.h"
#include "engine/grapheme_splitter.h"
#include "screens/riddles/riddles_links.h"
#include "screens/riddles/riddles_question_area.h"
#include "screens/riddles/riddles_select_area.h"
#include "screens/riddles/riddles_word_area.h"

namespace Lorvane::Screens {

using Letter = RiddlesLetterItem::LetterState;
using Place = RiddlesLetterBackground::BackgroundState;
using RecoveryPtr = std::shared_ptr<RiddlesGameArea::RiddlesRecoveryData>;

void RiddlesGameArea::OnInitialize() {
  UpdateCurrentQuestion();
  if (RiddlesWordArea* word = wordArea.Get()) {
    word->gameArea = this;
    word->Initialize();
  }
  if (RiddlesSelectArea* pool = selectArea.Get()) {
    pool->gameArea = this;
    pool->Initialize();
  }
  GenerateUI();
  // Connected after GenerateUI, so anything the word area raises while it puts recorded letters
  // back does not reach LetterAdded.
  if (RiddlesWordArea* word = wordArea.Get()) addLetterConnection = word->OnAddLetterItem().Connect([this] { LetterAdded(); });
}

// Checks the record's counts and indexes against the current letters, because other methods index
// with its values unchecked. With 3 slots and 5 pool letters, a fill of [4, empty, 4] is rejected:
// the second insert of 4 fails, as one tile cannot sit in two slots.
bool RiddlesGameArea::Fits(const RiddlesRecoveryData& data) const {
  const int slots = static_cast<int>(wordLetters.size());
  const int pool = static_cast<int>(selectLetters.size());
  if (static_cast<int>(data.fillLetters.size()) != slots) return false;
  std::set<int> used;
  for (const auto& fill : data.fillLetters)
    if (fill && (*fill < 0 || *fill >= pool || !used.insert(*fill).second)) return false;
  // A locked slot must hold a letter. The size test above has to come first, since it makes
  // fillLetters[slot] valid here.
  for (int slot : data.fixIndexs)
    if (slot < 0 || slot >= slots || !data.fillLetters[slot]) return false;
  // An index is either placed or removed, never both.
  for (int index : data.removeIndexs)
    if (index < 0 || index >= pool || used.contains(index)) return false;
  return true;
}

// Loads the letters for the game manager's current index, then adopts the stored record or starts
// an empty one. With no level, an index out of range or a question of another type, both letter
// lists end up empty and the board has no slots.
void RiddlesGameArea::UpdateCurrentQuestion() {
  auto& game = GameManager();
  currentQuestion.reset();
  if (const auto& level = game.CurrentLevel()) {
    const int index = game.CurrentQuestionIndex();
    if (index >= 0 && index < static_cast<int>(level->Questions().size()))
      currentQuestion = std::dynamic_pointer_cast<const Core::Riddles::RiddlesQuestion>(level->Questions()[index]);
  }
  if (!currentQuestion) GameFramework::LogManager::LogError("Riddle missing.");
  wordLetters = currentQuestion ? Engine::GraphemeSplitter::Split(currentQuestion->Answer()) : std::vector<std::string>{};
  selectLetters = currentQuestion ? Engine::GraphemeSplitter::Split(currentQuestion->Key()) : std::vector<std::string>{};

  RecoveryPtr stored;
  // The pointer form of any_cast gives null instead of throwing when nothing, or another type, is
  // stored.
  if (auto* held = std::any_cast<RecoveryPtr>(&game.RecoveryData())) stored = *held;
  if (stored && Fits(*stored)) {
    recoveryData = stored;
  } else {
    recoveryData = std::make_shared<RiddlesRecoveryData>();
    recoveryData->fillLetters.assign(wordLetters.size(), std::nullopt);
  }
  // The game manager gets the shared pointer, so later edits to the record are visible there
  // without storing it again.
  game.SetRecoveryData(recoveryData);
}

void RiddlesGameArea::GenerateUI() {
  if (RiddlesQuestionArea* area = questionArea.Get()) {
    const auto& level = GameManager().CurrentLevel();
    const int count = level ? static_cast<int>(level->Questions().size()) : 1;
    area->SetQuestion(currentQuestion ? currentQuestion->Text() : std::string{}, GameManager().CurrentQuestionIndex(),
                      count, true);
  }
  if (RiddlesWordArea* word = wordArea.Get()) word->GenerateUI();
  if (RiddlesSelectArea* pool = selectArea.Get()) pool->GenerateUI();
  UpdateLine();
}

bool RiddlesGameArea::IsPlaced(int selectIndex) const {
  for (const auto& fill : recoveryData->fillLetters)
    if (fill && *fill == selectIndex) return true;
  return false;
}

// Puts a pool letter in the slot at lineIndex. An empty lineIndex means the board is full, so
// further letters are ignored until one is taken out.
void RiddlesGameArea::AddLetter(int selectIndex) {
  auto& data = *recoveryData;
  if (!data.lineIndex) return;
  if (selectIndex < 0 || selectIndex >= static_cast<int>(selectLetters.size())) return;
  // A letter already in a slot or taken away by the eraser has no tile to give.
  if (IsPlaced(selectIndex) || IsRemoved(selectIndex)) return;
  const int slot = *data.lineIndex;
  data.fillLetters[slot] = selectIndex;
  if (RiddlesWordArea* word = wordArea.Get()) word->AddLetter(slot, selectLetters[selectIndex], false);
  if (RiddlesSelectArea* pool = selectArea.Get()) pool->HideItem(selectIndex, false);
  UpdateLine();
  // Relies on UpdateLine having just run: no empty slot left means the word is complete.
  if (!data.lineIndex) CheckAnswer();
}

// Empties a slot and gives its tile back to the pool. With slots 0 to 2 filled, removing slot 1
// makes lineIndex 1, so the next letter fills that gap. Locked slots are not refused here; callers
// decide that.
void RiddlesGameArea::RemoveLetter(int index) {
  auto& data = *recoveryData;
  if (index < 0 || index >= static_cast<int>(data.fillLetters.size()) || !data.fillLetters[index]) return;
  const int selectIndex = *data.fillLetters[index];
  data.fillLetters[index].reset();
  // Keeps the rule in Fits that a fixed slot is filled.
  data.fixIndexs.erase(index);
  if (RiddlesWordArea* word = wordArea.Get()) word->RemoveLetter(index, false);
  if (RiddlesSelectArea* pool = selectArea.Get()) pool->ShowItem(selectIndex, false);
  UpdateLine();
}

void RiddlesGameArea::ClearLetters() {
  RiddlesWordArea* word = wordArea.Get();
  for (int i = 0; i < static_cast<int>(recoveryData->fillLetters.size()); ++i) {
    if (!recoveryData->fillLetters[i]) continue;
    RiddlesLetterItem* item = word ? word->Item(i) : nullptr;
    // The tile's state decides what is cleared, so Fixed tiles stay. Without a tile to ask, the
    // letter is removed.
    if (!item || item->State() == Letter::Normal) RemoveLetter(i);
  }
}

void RiddlesGameArea::UpdateLine() {
  auto& data = *recoveryData;
  data.lineIndex.reset();
  for (int i = 0; i < static_cast<int>(data.fillLetters.size()); ++i)
    if (!data.fillLetters[i]) {
      data.lineIndex = i;
      break;
    }
  if (RiddlesWordArea* word = wordArea.Get()) word->UpdateLine(data.lineIndex);
}

// Compares texts, not pool indexes, so two tiles with the same letter are interchangeable. Right
// slots are locked even when the word as a whole is wrong; wrong letters stay in their slots,
// marked.
void RiddlesGameArea::CheckAnswer() {
  auto& data = *recoveryData;
  RiddlesWordArea* word = wordArea.Get();
  // A board without slots never counts as answered.
  bool allRight = !data.fillLetters.empty();
  for (int i = 0; i < static_cast<int>(data.fillLetters.size()); ++i) {
    const auto& fill = data.fillLetters[i];
    if (!fill) {
      allRight = false;
      continue;
    }
    if (selectLetters[*fill] == wordLetters[i]) {
      data.fixIndexs.insert(i);
      if (word) word->FixLetter(i, false);
    } else {
      allRight = false;
      if (word) word->MarkWrong(i);
    }
  }
  if (allRight) GameManager().SelectOption(true);
}

// Takes away every pool letter the answer does not need. Each letter uses up one matching entry in
// needed, and the rest are surplus. For the answer CAT and the pool T, X, A, C, A with nothing
// placed, indexes 1 and 4 go.
bool RiddlesGameArea::UseHint() {
  auto& data = *recoveryData;
  std::vector<std::string> needed = wordLetters;
  // Placed letters claim their match first, so a spare duplicate is taken from the pool before one
  // already in a slot. If index 4 were placed in the example, index 2 would go instead.
  std::vector<int> order;
  for (int i = 0; i < static_cast<int>(selectLetters.size()); ++i)
    if (IsPlaced(i)) order.push_back(i);
  for (int i = 0; i < static_cast<int>(selectLetters.size()); ++i)
    if (!IsPlaced(i) && !IsRemoved(i)) order.push_back(i);
  std::vector<int> surplus;
  for (int index : order) {
    auto it = std::find(needed.begin(), needed.end(), selectLetters[index]);
    if (it != needed.end())
      needed.erase(it);
    else
      surplus.push_back(index);
  }
  for (int index : surplus) {
    // Taking the letter out first returns its tile to the pool and keeps placed and removed
    // indexes apart; only then is its place hidden.
    for (int slot = 0; slot < static_cast<int>(data.fillLetters.size()); ++slot)
      if (data.fillLetters[slot] == index) RemoveLetter(slot);
    data.removeIndexs.insert(index);
  }
  if (RiddlesSelectArea* pool = selectArea.Get())
    for (int index : data.removeIndexs) pool->HidePlace(index, false);
  return false;
}

// Fills in the answer through AddLetter, so the last letter triggers the normal check. For DAD and
// the pool A, D, D, the pairs are 1, 0, 2.
void RiddlesGameArea::TestHint() {
  auto& data = *recoveryData;
  // Pairs each answer position with a pool letter, in pool order; letters the
  // eraser took away are gone from the board and cannot be used.
  std::vector<std::optional<int>> pairs(wordLetters.size());
  for (int index = 0; index < static_cast<int>(selectLetters.size()); ++index) {
    if (IsRemoved(index)) continue;
    for (std::size_t pos = 0; pos < wordLetters.size(); ++pos)
      if (!pairs[pos] && wordLetters[pos] == selectLetters[index]) {
        pairs[pos] = index;
        break;
      }
  }
  // Every slot is emptied, locked ones included, because AddLetter fills the first empty slot and
  // the pairs are in slot order.
  for (int slot = 0; slot < static_cast<int>(data.fillLetters.size()); ++slot)
    if (data.fillLetters[slot]) RemoveLetter(slot);
  auto& game = GameManager();
  for (const auto& pair : pairs) {
    if (!pair) {
      GameFramework::LogManager::LogError("Riddle answer not on the board.");
      break;
    }
    AddLetter(*pair);
    // Stops early when the tutorial's letter-removal step is due, leaving the letters placed so
    // far on the board.
    if (RiddlesLinks::Current().CheckRiddlesRemove(game.CurrentGameMode(), game.CurrentLevelIndex(),
                                                   game.CurrentQuestionIndex()))
      break;
  }
}

// Runs when the word area reports a shown letter, and replaces the tutorial's next step with the
// removal guide if that is due.
void RiddlesGameArea::LetterAdded() {
  auto& game = GameManager();
  auto& links = RiddlesLinks::Current();
  if (!links.CheckRiddlesRemove(game.CurrentGameMode(), game.CurrentLevelIndex(), game.CurrentQuestionIndex())) return;
  if (links.cancelNextGuide) links.cancelNextGuide();
  if (links.showGuide) links.showGuide(GuideType::RiddlesRemove, duration);
}

void RiddlesGameArea::QuestionStop(bool isAnswer, bool isTimeout) {
  // A timeout leaves the card as it is.
  if (isTimeout) return;
  if (RiddlesQuestionArea* area = questionArea.Get())
    area->SetState(isAnswer ? RiddlesQuestionArea::State::Valid : RiddlesQuestionArea::State::Invalid);
}

void RiddlesGameArea::NextQuestion() { StartRoutine(NextQuestionRoutine()); }

// Three waits separate turning the card back, shrinking the old places and growing the new ones.
// Handles are resolved again after each wait rather than kept as raw pointers across a suspension.
Engine::Routine RiddlesGameArea::NextQuestionRoutine() {
  if (RiddlesQuestionArea* area = questionArea.Get()) area->SetState(RiddlesQuestionArea::State::Normal, true);
  co_await Engine::WaitSeconds{duration};
  UpdateCurrentQuestion();
  if (RiddlesQuestionArea* area = questionArea.Get()) {
    const auto& level = GameManager().CurrentLevel();
    area->SetQuestion(currentQuestion ? currentQuestion->Text() : std::string{}, GameManager().CurrentQuestionIndex(),
                      level ? static_cast<int>(level->Questions().size()) : 1, false);
  }
  if (RiddlesWordArea* word = wordArea.Get()) word->SetPlaces(Place::Normal, Place::Hide, false);
  if (RiddlesSelectArea* pool = selectArea.Get()) pool->SetPlaces(Place::Normal, Place::Hide, false);
  // Gives the old places time to shrink before GenerateUI rebuilds them.
  co_await Engine::WaitSeconds{duration};
  if (RiddlesWordArea* word = wordArea.Get()) {
    word->GenerateUI();
    // GenerateUI shows the places at once; hide them again so they grow in.
    word->SetPlaces(Place::Normal, Place::Hide, true);
    word->SetPlaces(Place::Hide, Place::Normal, false);
    word->MoveClearButton(false);
  }
  if (RiddlesSelectArea* pool = selectArea.Get()) {
    pool->GenerateUI();
    pool->SetPlaces(Place::Normal, Place::Hide, true);
    pool->SetPlaces(Place::Hide, Place::Normal, false);
  }
  co_await Engine::WaitSeconds{duration};
  // A fresh record has no lineIndex until this call, so AddLetter ignores letters during the
  // transition.
  UpdateLine();
}

std::vector<Engine::Handle<Engine::Node>> RiddlesGameArea::GetGuides(GuideType guideType) {
  // Returns the first used tile in state Normal, or nothing, so a guide does not point at a hidden
  // or locked tile.
  auto first = [](RiddlesLetterArea* area) -> std::vector<Engine::Handle<Engine::Node>> {
    if (!area) return {};
    for (int i = 0; i < area->UsedCount(); ++i)
      if (RiddlesLetterItem* item = area->Item(i); item && item->State() == Letter::Normal)
        return {Engine::Handle<Engine::Node>(&item->node())};
    return {};
  };
  switch (guideType) {
    case GuideType::RiddlesRemove: return first(wordArea.Get());
    case GuideType::RiddlesInput: return first(selectArea.Get());
    case GuideType::Question:
      if (imageTitle) return {imageTitle};
      return {};
    default: return {};
  }
}

void RiddlesGameArea::ClickSelectItem(int selectIndex) {
  GameManager().ClickRiddlesLetterItem();
  AddLetter(selectIndex);
}

void RiddlesGameArea::ClickWordItem(int index) {
  GameManager().ClickRiddlesLetterItem();
  RemoveLetter(index);
}

void RiddlesGameArea::ClickClear() { ClearLetters(); }

// Clicks at most one tile per typed character, going through the tile so that typing follows the
// same path as a tap. Characters without a match are skipped.
void RiddlesGameArea::TypeText(const std::string& text) {
  RiddlesSelectArea* pool = selectArea.Get();
  if (!pool) return;
  for (const std::string& typed : Engine::GraphemeSplitter::Split(text)) {
    for (int i = 0; i < pool->UsedCount(); ++i) {
      RiddlesLetterItem* item = pool->Item(i);
      // Only a tile the player could tap: this keeps the keyboard out while
      // input is off (transitions, tutorial, dialogs).
      if (item && item->TakesTouches() && Engine::GraphemeSplitter::SameLetter(typed, selectLetters[i])) {
        item->Click();
        break;
      }
    }
  }
}

// Searches from the right, so "last" means position, not the order of placing. Locked tiles take
// no touches: with slots 0 to 2 filled and 2 locked, slot 1 is emptied.
void RiddlesGameArea::TypeBackspace() {
  RiddlesWordArea* word = wordArea.Get();
  if (!word) return;
  for (int slot = static_cast<int>(recoveryData->fillLetters.size()) - 1; slot >= 0; --slot) {
    if (!recoveryData->fillLetters[slot]) continue;
    RiddlesLetterItem* item = word->Item(slot);
    if (item && item->TakesTouches()) {
      item->Click();
      return;
    }
  }
}

void RiddlesGameArea::Update() {
  if (!IsInitialize()) return;
  if (const std::string& typed = Engine::Input::TextInput(); !typed.empty()) TypeText(typed);
  if (Engine::Input::GetKeyDown(Engine::Key::Backspace)) TypeBackspace();
}

// The handler captures this, so it is disconnected when the area goes away.
void RiddlesGameArea::OnDestroy() { addLetterConnection.Reset(); }

}  // namespace Lorvane::Screens
