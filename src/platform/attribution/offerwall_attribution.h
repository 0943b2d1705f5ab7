#pragma once
// Local stand-in for the attribution component that names the player's
// offer-wall platform. Its initialisation completes asynchronously (on the
// next poll after it was started) and then offers a platform name, which is
// the "offerwall_platform" setting, empty by default.
#include <string>

namespace Lorvane::Platform::Attribution {

class OfferwallAttribution {
 public:
  // Starts the initialisation; harmless when already started.
  void Initialize();
  // Completes a started initialisation; the owner polls it once per frame.
  bool IsInitialized();
  // The platform name once initialised, empty before.
  const std::string& PlatformName() const { return platformName; }

 private:
  bool started = false;
  bool initialized = false;
  std::string platformName;
};

}  // namespace Lorvane::Platform::Attribution
