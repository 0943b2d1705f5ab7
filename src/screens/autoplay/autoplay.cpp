/*
 * Adds the script command that plays levels by tapping through the real views. The command is
 * called again and again while it returns Continue; each call either advances the tap under way or
 * looks at the current view and chooses the next tap. Progress between calls is kept in a Run
 * record per script line. The run ends when enough end screens have been counted, when a tap
 * fails, or when one view lasts too long without progress.
 */
#include "screens/autoplay/autoplay.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>

#include "engine/mask.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/raycaster.h"
#include "engine/scene.h"
#include "engine/script_driver.h"
#include "engine/text.h"
#include "engine/time.h"
#include "frame/system_manager.h"
#include "gameplay/game_manager.h"
#include "gameplay/game_system_manager.h"
#include "gameplay/player_manager.h"
#include "localization/framework/localization_text.h"
#include "progression/rating/rating_score.h"
#include "screens/game/game_area.h"
#include "screens/game/game_view_controller.h"
#include "screens/home/home_view_controller.h"
#include "screens/screen_utility.h"
#include "ui/view/view_element_system.h"

namespace Lorvane::Screens {

using Engine::ScriptDriver;
using UI::View::ViewType;

namespace {

// State of one autoplay line between calls. The command itself keeps nothing else, so whatever
// must survive a frame belongs here.
struct Run {
  int levels = 0;
  double accuracy = Autoplay::kDefaultAccuracy;
  int played = 0;
  // The tap in progress: its node and how many frames it has run.
  Engine::Handle<Engine::Node> tapping;
  int tapCall = 0;
  // The end screen already reported (one line per level).
  bool reported = false;
  ViewType lastView = ViewType::Loading;
  double sinceProgress = 0;
};

// Whether a tap on the node's centre reaches it (not covered, not collapsed).
bool Reachable(Engine::Node& node) {
  if (!node.activeInHierarchy()) return false;
  const Engine::Vector2 centre = node.rectTransform().worldRect().center();
  if (!Engine::Mask::IsPointVisible(node, centre)) return false;
  Engine::Node* hit = Engine::Raycaster::Raycast(centre);
  // The hit may be the node itself, a child drawn on top of it, or an ancestor. The ancestor case
  // matters for labels: FindButtonText returns the label node, while the ray may stop at the
  // button that holds it.
  return hit && (hit == &node || hit->IsDescendantOf(node) || node.IsDescendantOf(*hit));
}

// A button by the text key of its label, so the bot plays in every language;
// the shown text is the fallback for labels without a key.
Engine::Node* FindButtonText(ScriptDriver& d, std::initializer_list<const char*> labels) {
  // Labels are tried in the order given, so an earlier one wins even if a later one is also on
  // screen. Within one label the visit does not stop at a match, so the last reachable node
  // visited is used.
  for (const char* label : labels) {
    Engine::Node* found = nullptr;
    Engine::Scene::Current().VisitActive([&](Engine::Node& n) {
      auto* text = n.GetComponent<GameFramework::Localization::LocalizationText>();
      if (text && text->enabled() && text->Key() == label && Reachable(n)) found = &n;
    });
    if (found) return found;
    // This match is not tested for reach here; the tap helper in the command does that before it
    // starts a tap.
    if (auto* t = d.FindText(label)) return &t->node();
  }
  return nullptr;
}

void Report(ScriptDriver& d, bool win) {
  auto& gm = SystemManager::GameSystem().Game();
  Strategy::Rating::RatingScore score;
  const int rating = gm.TryGetRatingScore(score) ? score.TotalScore() : 0;
  auto* registry = SystemManager::Current();
  int gems = 0;
  // Balance and cache are added together, so gems still held in the cache count in the reported
  // line.
  if (registry && registry->playerManager)
    gems = registry->playerManager->GemBalance() + registry->playerManager->GemCache();
  d.out() << "level " << gm.CurrentLevelIndex() + 1 << " " << ToString(gm.CurrentGameMode()) << " "
          << (win ? "win" : "fail") << " rating " << rating << " gems " << gems << std::endl;
}

}  // namespace

std::string Autoplay::Script(int levels, double accuracy) {
  std::ostringstream s;
  s << "autoplay " << levels << " " << accuracy << "\n";
  return s.str();
}

void Autoplay::Register(ScriptDriver& driver) {
  ScriptDriver::CommandDef command;
  command.name = "autoplay";
  command.minArgs = 1;
  command.maxArgs = 2;
  command.check = [](const ScriptDriver::Command& c) -> std::string {
    char* end = nullptr;
    const long n = std::strtol(c.args[0].c_str(), &end, 10);
    // Any character left after the number rejects the argument, so "5x" fails, as do 0 and
    // negative counts.
    if (*end || n < 1) return "bad level count '" + c.args[0] + "'";
    if (c.args.size() > 1) {
      const double p = std::strtod(c.args[1].c_str(), &end);
      if (*end || p < 0 || p > 1) return "bad accuracy '" + c.args[1] + "' (0 to 1)";
    }
    return {};
  };
  // The map is shared with the command's closure and so outlives Register. Keying it by script
  // line gives two autoplay lines in one script separate counts.
  auto runs = std::make_shared<std::map<int, Run>>();
  command.run = [runs](ScriptDriver& d, const ScriptDriver::Command& c, int call) -> ScriptDriver::Result {
    Run& run = (*runs)[c.line];
    // The first call starts from a fresh Run, so nothing is carried over if the same line runs
    // again. The arguments have already passed the check above.
    if (call == 0) {
      run = Run{};
      run.levels = std::atoi(c.args[0].c_str());
      if (c.args.size() > 1) run.accuracy = std::strtod(c.args[1].c_str(), nullptr);
    }
    // Finish a tap that is under way first.
    if (run.tapping) {
      // A tap spans several calls, and tapCall tells the driver which step this is. Even when the
      // tap finishes, the command waits for its next call before it looks at the view, which the
      // tap may have changed.
      auto result = d.Tap(*run.tapping, run.tapping->name(), run.tapCall++);
      if (result.kind != ScriptDriver::Result::Kind::Continue) run.tapping.Reset();
      if (result.kind == ScriptDriver::Result::Kind::Failed) return result;
      return ScriptDriver::Result::Continue();
    }
    auto* views = ScreenUtility::Views();
    if (!views || !views->HasCurrentView()) return ScriptDriver::Result::Continue();
    const ViewType view = views->CurrentViewType();
    if (view != run.lastView) {
      run.lastView = view;
      run.sinceProgress = 0;
      // The flag survives while an end screen is up and is cleared on any other view, ready for
      // the next level's result.
      if (view != ViewType::Win && view != ViewType::Failed) run.reported = false;
    }
    // Unscaled time keeps counting when the game's time scale is zero. The count restarts on a
    // view change and whenever a tap begins.
    run.sinceProgress += Engine::Time::unscaledDeltaTime();
    if (run.sinceProgress > Autoplay::kStuckSeconds)
      return ScriptDriver::Result::Fail("autoplay to go on got stuck on the " + std::string(UI::View::ToString(view)) +
                                        " view");
    // Tested after the time limit, so a driver that never becomes idle still ends in the stuck
    // failure.
    if (!d.Idle()) return ScriptDriver::Result::Continue();
    auto tap = [&run](Engine::Node* node) {
      // A button still fading in, or covered, is tried again on a later frame.
      if (!node || !Reachable(*node)) return;
      run.tapping = node;
      run.tapCall = 0;
      run.sinceProgress = 0;
    };
    switch (view) {
      case ViewType::Home: {
        if (run.played >= run.levels) return ScriptDriver::Result::Done();
        auto* home = dynamic_cast<HomeViewController*>(views->CurrentViewElementController());
        if (home && home->playButton) tap(&home->playButton->node());
        break;
      }
      case ViewType::Game: {
        auto* game = GameViewController::Current();
        if (!game || !game->IsInteractable() || game->IsTimerPaused()) break;
        auto* area = dynamic_cast<GameArea*>(game->GetGameArea());
        if (!area) {
          // Areas without options: the right answer, or the clock runs out.
          if (Engine::Random::value() < run.accuracy) game->GetGameArea()->TestHint();
          break;
        }
        const bool right = Engine::Random::value() < run.accuracy;
        OptionButton* pick = right ? area->AnswerButton() : nullptr;
        // A deliberate miss takes the first enabled option that holds a value and is not the
        // answer. If none is left, pick stays null, nothing is tapped and a later call draws
        // again.
        if (!right)
          for (const auto& h : area->optionButtons)
            if (auto* b = h.Get(); b && b->Enable() && b->Option() && !b->IsAnswer()) {
              pick = b;
              break;
            }
        if (pick) tap(&pick->node());
        break;
      }
      case ViewType::Win:
      case ViewType::Failed: {
        // The end screen is seen on many calls, but the level is reported and counted on the first
        // one only.
        if (!run.reported) {
          run.reported = true;
          Report(d, view == ViewType::Win);
          ++run.played;
        }
        // After the last level the script ends here, with the end screen still open and no button
        // tapped.
        if (run.played >= run.levels) return ScriptDriver::Result::Done();
        tap(view == ViewType::Win ? FindButtonText(d, {"Next", "Continue", "Home"})
                                  : FindButtonText(d, {"Try Again", "Home"}));
        break;
      }
      default:
        // The recovery offer and anything else: wait (the offer runs out).
        break;
    }
    return ScriptDriver::Result::Continue();
  };
  driver.RegisterCommand(std::move(command));
}

}  // namespace Lorvane::Screens
