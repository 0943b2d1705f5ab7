/*
 * Routes a one-off video request to the installed service and passes the matching completion to
 * the caller's callback. Without a ready service the callback gets false before Show returns. The
 * installed pointer is shared by all callers and not owned.
 */
#include "services/ads/reward_video.h"

#include <memory>

namespace Lorvane::Ads {

void RewardVideo::Show(RewardRequestSource source, std::function<void(bool)> done) {
  RewardVideo* service = current_;
  if (!service || !service->IsRewardVideoLoaded()) {
    if (done) done(false);
    return;
  }
  // The subscription ends itself with the first completion of this source.
  auto connection = std::make_shared<GameFramework::Connection>();
  *connection = service->onRewardComplete.Connect(
      [connection, source, done = std::move(done)](RewardRequestSource ended, bool finished) {
        if (ended != source || !connection->Connected()) return;
        auto keep = connection;
        keep->Reset();
        if (done) done(finished);
      });
  // Called after subscribing, so an end raised inside this call is heard too.
  service->ShowRewardVideo(source);
  if (!service->IsShowing() && connection->Connected()) {
    connection->Reset();
  }
}

RewardVideo::~RewardVideo() {
  // Destroying a service that was already replaced leaves the newer one installed.
  if (current_ == this) current_ = nullptr;
}

}  // namespace Lorvane::Ads
