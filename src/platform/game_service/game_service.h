#pragma once
// The local stand-in for the platform game service: sign-in, score reports,
// leaderboard pages and account profiles. Data lives in GameServiceStore.
//
// Replies travel as a platform SDK's do: every callback is handed from a
// service thread to the main-thread queue (`poster`, the game's
// EventController::AddAction), never run inside the call, and arrives after
// the configured delay of game time. Settings (read at each call):
//   game_service_sign_in       "success" (default), "canceled", "network_error", "internal_error"
//   game_service_delay_ms      delay of every reply, default 0
//   game_service_fail_pages    true: every page comes back invalid
//   game_service_fail_reports  true: every report fails
//   game_service_player_id     the local account's id, default "local_player"
//   game_service_player_name   its name, default "Local Player"
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/game_service/game_service_store.h"
#include "platform/game_service/leaderboard_collection.h"
#include "platform/game_service/leaderboard_score_data.h"
#include "platform/game_service/leaderboard_start.h"
#include "platform/game_service/leaderboard_time_span.h"
#include "platform/game_service/sign_in_status.h"
#include "platform/game_service/user_profile.h"

namespace Lorvane::Platform::GameService {

class GameService {
 public:
  using Action = std::function<void()>;
  // Queues `action` for the main thread after `delaySeconds` of game time;
  // called on the service thread.
  using Poster = std::function<void(Action action, float delaySeconds)>;

  explicit GameService(Poster poster, std::shared_ptr<GameServiceStore> store = nullptr);
  // Replies not yet handed over are dropped.
  ~GameService();
  GameService(const GameService&) = delete;
  GameService& operator=(const GameService&) = delete;

  // Makes this the active service; `debugLog` mirrors its calls to the log.
  void Activate(bool debugLog);
  bool IsActivated() const { return activated; }
  bool PromptShown() const { return promptShown; }

  // Signs in (at once when already signed in); `allowPrompt` lets the
  // service ask the player, which the local one records but never needs.
  void Authenticate(bool allowPrompt, std::function<void(SignInStatus)> callback);
  // Set on the main thread when a successful sign-in is delivered.
  bool IsAuthenticated() const;
  // The signed-in account (empty id before sign-in).
  UserProfile LocalUser() const;

  void ReportScore(std::int64_t score, const std::string& boardId, std::function<void(bool)> callback);
  void LoadScores(const std::string& boardId, LeaderboardStart start, int rowCount, LeaderboardCollection collection,
                  LeaderboardTimeSpan timeSpan, std::function<void(LeaderboardScoreData)> callback);
  void LoadUsers(const std::vector<std::string>& userIds, std::function<void(std::vector<UserProfile>)> callback);

  GameServiceStore& Store() { return *store; }
  // Blocks until every reply so far has been handed to the poster (tests, shutdown).
  void WaitIdle();

 private:
  struct Shared {
    mutable std::mutex mutex;
    bool authenticated = false;
    UserProfile localUser;
  };

  void Deliver(Action reply);
  void Run();
  static float DelaySeconds();
  void Log(const std::string& message) const;

  Poster poster;
  std::shared_ptr<GameServiceStore> store;
  std::shared_ptr<Shared> shared = std::make_shared<Shared>();
  bool activated = false;
  bool debugLog = false;
  bool promptShown = false;

  std::mutex queueMutex;
  std::condition_variable queueChanged;
  std::deque<std::pair<Action, float>> queue;
  int inFlight = 0;
  bool stopping = false;
  std::thread worker;
};

}  // namespace Lorvane::Platform::GameService
