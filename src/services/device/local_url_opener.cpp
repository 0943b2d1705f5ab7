/*
 * Writes each link to the log, keeping the latest and a running count.
 */
#include "services/device/local_url_opener.h"

#include "frame/log_manager.h"

namespace Lorvane::Device {

void LocalUrlOpener::OpenURL(const std::string& url) {
  lastUrl = url;
  ++openCount;
  GameFramework::LogManager::Log("Open URL: " + url);
}

}  // namespace Lorvane::Device
