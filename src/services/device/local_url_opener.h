#pragma once
// The opener of this machine: nothing may be launched from the game.
#include <string>

#include "services/device/url_opener.h"

namespace Lorvane::Device {

// Logs "Open URL: <link>" and opens nothing; remembers the last link (tests).
class LocalUrlOpener : public UrlOpener {
 public:
  void OpenURL(const std::string& url) override;
  const std::string& LastUrl() const { return lastUrl; }
  int OpenCount() const { return openCount; }

 private:
  std::string lastUrl;
  int openCount = 0;
};

}  // namespace Lorvane::Device
