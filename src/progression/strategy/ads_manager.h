#pragma once
// The one ad rule that belongs to the progression layer.
namespace Lorvane::Strategy::Ads {

class AdsManager {
 public:
  // Never on the first launch after install: a new player's first session
  // opens without an app-open ad.
  bool IsEnableShowOpenAd() const;
};

}  // namespace Lorvane::Strategy::Ads
