/*
 * Initialize only raises a flag; the first IsInitialized call after it reads the setting, once, so
 * later changes go unnoticed.
 */
#include "platform/attribution/offerwall_attribution.h"

#include "platform/settings.h"

namespace Lorvane::Platform::Attribution {

void OfferwallAttribution::Initialize() { started = true; }

bool OfferwallAttribution::IsInitialized() {
  if (started && !initialized) {
    platformName = Settings::GetString("offerwall_platform");
    initialized = true;
  }
  return initialized;
}

}  // namespace Lorvane::Platform::Attribution
