/*
 * Allows the app-open ad from the second launch on, and refuses it without a version record.
 */
#include "progression/strategy/ads_manager.h"

#include "gameplay/user_records.h"

namespace Lorvane::Strategy::Ads {

bool AdsManager::IsEnableShowOpenAd() const {
  const auto* version = Lorvane::Game::UserRecords::Version();
  return version && version->LaunchCount() > 1;
}

}  // namespace Lorvane::Strategy::Ads
