#pragma once
// Opens web pages and e-mail links in the platform's browser or mail
// program. Nothing on this machine may be launched from the game, so the
// installed stand-in (and the default, when none is installed) only writes
// the link to the log; a platform build installs a real opener.
#include <string>

namespace Lorvane::Device {

class UrlOpener {
 public:
  UrlOpener() = default;
  UrlOpener(const UrlOpener&) = delete;
  UrlOpener& operator=(const UrlOpener&) = delete;
  virtual ~UrlOpener();

  static UrlOpener* Current() { return current_; }
  static void Install(UrlOpener* opener) { current_ = opener; }
  // Through the installed opener; logs the link when none is installed.
  static void Open(const std::string& url);

  virtual void OpenURL(const std::string& url) = 0;

 private:
  static inline UrlOpener* current_ = nullptr;
};

}  // namespace Lorvane::Device
