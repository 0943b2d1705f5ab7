/*
 * Each request is worked out at once on the calling thread, from the settings and the store; only
 * its reply travels. Deliver queues the reply with its delay, and the worker thread in Run hands
 * it to the poster in queue order. queueMutex guards the queue, inFlight and stopping, while the
 * sign-in state has its own lock in a Shared block that a reply can keep alive beyond the service.
 */
#include "platform/game_service/game_service.h"

#include <utility>

#include "engine/clock.h"
#include "engine/debug.h"
#include "platform/settings.h"

namespace Lorvane::Platform::GameService {

namespace {

SignInStatus ConfiguredSignIn() {
  const std::string v = Settings::GetString("game_service_sign_in", "success");
  if (v == "canceled") return SignInStatus::Canceled;
  if (v == "network_error") return SignInStatus::NetworkError;
  if (v == "internal_error") return SignInStatus::InternalError;
  // Any other value, a misspelt one included, counts as success.
  return SignInStatus::Success;
}

}  // namespace

GameService::GameService(Poster poster, std::shared_ptr<GameServiceStore> store)
    : poster(std::move(poster)), store(store ? std::move(store) : std::make_shared<GameServiceStore>()) {
  // The thread starts in the body, when every member exists, because Run uses the mutex and the
  // queue at once.
  worker = std::thread([this] { Run(); });
}

GameService::~GameService() {
  {
    // Setting the flag under the lock keeps the worker from missing it between testing its
    // condition and going to sleep.
    std::lock_guard lock(queueMutex);
    stopping = true;
    queue.clear();
  }
  queueChanged.notify_all();
  // This waits for a poster call already under way. It must finish before the members are
  // destroyed, since Run still uses them.
  worker.join();
}

void GameService::Activate(bool debug) {
  activated = true;
  debugLog = debug;
  Log("GameService: activated");
}

float GameService::DelaySeconds() {
  const long ms = Settings::GetInt("game_service_delay_ms", 0);
  // 250 ms becomes 0.25 s; zero and negative settings mean no delay.
  return ms > 0 ? static_cast<float>(ms) / 1000.0f : 0.0f;
}

void GameService::Log(const std::string& message) const {
  if (debugLog) Engine::Debug::Log(message);
}

void GameService::Deliver(Action reply) {
  // The delay is fixed when the reply is queued, so a later change of the setting does not touch
  // it.
  const float delay = DelaySeconds();
  {
    std::lock_guard lock(queueMutex);
    if (stopping) return;
    queue.emplace_back(std::move(reply), delay);
  }
  queueChanged.notify_all();
}

void GameService::Run() {
  std::unique_lock lock(queueMutex);
  for (;;) {
    queueChanged.wait(lock, [this] { return stopping || !queue.empty(); });
    if (stopping) return;
    auto [reply, delay] = std::move(queue.front());
    queue.pop_front();
    // The reply has left the queue but not yet reached the poster; inFlight keeps WaitIdle from
    // returning in that gap.
    ++inFlight;
    // The poster runs unlocked, so new replies can be queued meanwhile and it may take locks of
    // its own.
    lock.unlock();
    if (poster) poster(std::move(reply), delay);
    lock.lock();
    --inFlight;
    queueChanged.notify_all();
  }
}

void GameService::WaitIdle() {
  std::unique_lock lock(queueMutex);
  queueChanged.wait(lock, [this] { return stopping || (queue.empty() && inFlight == 0); });
}

bool GameService::IsAuthenticated() const {
  std::lock_guard lock(shared->mutex);
  return shared->authenticated;
}

UserProfile GameService::LocalUser() const {
  std::lock_guard lock(shared->mutex);
  return shared->localUser;
}

void GameService::Authenticate(bool allowPrompt, std::function<void(SignInStatus)> callback) {
  // The local service has no prompt to show; the configured outcome stands
  // for what the player did with it (or what the network did).
  SignInStatus status = IsAuthenticated() ? SignInStatus::Success : ConfiguredSignIn();
  if (allowPrompt && !IsAuthenticated()) promptShown = true;
  UserProfile account;
  if (status == SignInStatus::Success) {
    account.id = Settings::GetString("game_service_player_id", "local_player");
    account.userName = Settings::GetString("game_service_player_name", "Local Player");
    // A sign-in whose account cannot be stored is turned into an internal error.
    if (!store->UpsertPlayer(account)) status = SignInStatus::InternalError;
  }
  Log("GameService: sign-in " + std::string(ToString(status)));
  // The reply captures the shared state and not `this`, so it can still run after the service is
  // gone.
  Deliver([shared = shared, status, account = std::move(account), callback = std::move(callback)] {
    if (status == SignInStatus::Success) {
      // The lock ends with this block, before the callback, which may then call IsAuthenticated or
      // LocalUser; they take the same mutex.
      std::lock_guard lock(shared->mutex);
      shared->authenticated = true;
      shared->localUser = account;
    }
    if (callback) callback(status);
  });
}

void GameService::ReportScore(std::int64_t score, const std::string& boardId, std::function<void(bool)> callback) {
  bool ok = false;
  // The sign-in counts only once its reply has run, so a report made straight after Authenticate
  // still comes back false.
  if (IsAuthenticated() && !boardId.empty() && !Settings::GetBool("game_service_fail_reports", false))
    ok = store->ReportScore(boardId, LocalUser().id, score, Engine::Clock::UtcNow());
  Log("GameService: report " + std::to_string(score) + (ok ? " done" : " failed"));
  Deliver([ok, callback = std::move(callback)] {
    if (callback) callback(ok);
  });
}

void GameService::LoadScores(const std::string& boardId, LeaderboardStart start, int rowCount,
                             LeaderboardCollection collection, LeaderboardTimeSpan timeSpan,
                             std::function<void(LeaderboardScoreData)> callback) {
  LeaderboardScoreData data;
  data.leaderboardId = boardId;
  if (!IsAuthenticated()) {
    data.status = ResponseStatus::NotAuthorized;
  } else if (Settings::GetBool("game_service_fail_pages", false)) {
    data.status = ResponseStatus::InternalError;
  } else if (collection == LeaderboardCollection::Public) {
    store->LoadScores(boardId, start, rowCount, timeSpan, LocalUser().id, Engine::Clock::UtcNow(), data);
  } else {
    // No friends on a local service: a valid, empty social page.
    data.status = ResponseStatus::Success;
  }
  // `mutable` lets the page be moved out to the callback, so this reply is meant to run once.
  Deliver([data = std::move(data), callback = std::move(callback)]() mutable {
    if (callback) callback(std::move(data));
  });
}

void GameService::LoadUsers(const std::vector<std::string>& userIds,
                            std::function<void(std::vector<UserProfile>)> callback) {
  std::vector<UserProfile> profiles;
  // Without a sign-in the list comes back empty, just as when no id is known.
  if (IsAuthenticated()) store->LoadPlayers(userIds, profiles);
  Deliver([profiles = std::move(profiles), callback = std::move(callback)]() mutable {
    if (callback) callback(std::move(profiles));
  });
}

}  // namespace Lorvane::Platform::GameService
