#pragma once
// The streak number inside its sentence ("Winning streak: 5"), drawn in the
// number colour and size. A change counts through the numbers; a win also
// floats "+n" up from the number and sparkles on its digits.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math_types.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "frame/game_framework_behaviour.h"

namespace GameFramework::Localization {
class LocalizationText;
}

namespace Lorvane::Strategy::WinningStreak {

class WinningStreakText : public GameFramework::GameFrameworkBehaviour {
 public:
  static constexpr float duration = 0.5f;
  static constexpr float particleSpeed = 2.0f;
  static constexpr float additionRise = 50;
  static constexpr float additionOffset = 35;
  static constexpr float additionDuration = 1.25f;

  // Bound from the template. `text` is written; `localizationText` (optional)
  // keeps the key and value so a language change redraws the same sentence.
  Engine::Handle<Engine::Text> text;
  Engine::Handle<GameFramework::Localization::LocalizationText> localizationText;
  // Resource path of the sparkle made on each digit (optional).
  std::string particleTemplate;
  // The sentence that holds the number as {0}.
  std::string key = "Winning streak_Victory";
  Engine::Color numberColor = Engine::Color::FromHex(0xFFC83D);
  int numberFontSize = 56;

  // Takes the manager's shown count and shows it at once.
  void OnInitialize() override;

  // Without a streak the sentence becomes `emptyKey`; the count shows at once.
  void SetIsWin(bool hasWin, const std::string& emptyKey);
  // Shows `count` at once.
  void SetCount(std::int32_t count);
  // Counts to the manager's shown count; returns the seconds to wait.
  float UpdateUI(bool isWin);
  float UpdateUITo(std::int32_t count, bool isWin);

  std::int32_t CurrentCount() const { return currentCount; }
  bool HasWinningStreak() const { return hasWinningStreak; }
  // Centres of the shown number's digits, in the text's local space.
  const std::vector<Engine::Vector2>& Positions() const { return positions; }
  // The floating "+n" of the last win, while it is on screen.
  Engine::Text* Addition() const { return addition.Get(); }

 private:
  void ShowNumber(std::int32_t n);
  void UpdatePositions();
  void ShowAddition(std::int32_t value);
  void PlayParticles();

  bool hasWinningStreak = false;
  std::int32_t currentCount = 0;
  std::int32_t shownNumber = -1;
  std::string emptyKey;
  std::vector<Engine::Vector2> positions;
  Engine::TweenPtr countTween;
  Engine::Handle<Engine::Text> addition;
};

}  // namespace Lorvane::Strategy::WinningStreak
