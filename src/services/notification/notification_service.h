#pragma once
// The notifications switch as the settings screen uses it. The notification
// controller implements it; LocalNotificationService keeps the switch in the
// settings record without a notification system. With none installed the
// switch reads as on and writes are ignored.
#include "frame/event_list.h"

namespace Lorvane::Notification {

class NotificationService {
 public:
  NotificationService() = default;
  NotificationService(const NotificationService&) = delete;
  NotificationService& operator=(const NotificationService&) = delete;
  virtual ~NotificationService();

  // The installed service; null when none is. Installing does not take ownership.
  static NotificationService* Current() { return current_; }
  static void Install(NotificationService* service) { current_ = service; }

  virtual bool NotificationEnable() const = 0;
  // Stores the switch and raises the change event; nothing when unchanged.
  virtual void SetNotificationEnable(bool enable) = 0;

  GameFramework::Event<bool>& OnNotificationEnableChanged() { return onNotificationEnableChanged; }

 protected:
  GameFramework::Event<bool> onNotificationEnableChanged;

 private:
  static inline NotificationService* current_ = nullptr;
};

}  // namespace Lorvane::Notification
