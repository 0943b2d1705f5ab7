/*
 * Sends links to the installed opener or the log, and uninstalls an opener that dies while
 * installed.
 */
#include "services/device/url_opener.h"

#include "frame/log_manager.h"

namespace Lorvane::Device {

UrlOpener::~UrlOpener() {
  if (current_ == this) current_ = nullptr;
}

void UrlOpener::Open(const std::string& url) {
  if (current_)
    current_->OpenURL(url);
  else
    GameFramework::LogManager::Log("Open URL: " + url);
}

}  // namespace Lorvane::Device
