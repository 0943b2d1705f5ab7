#pragma once
// The notifications switch without a notification system: read from and
// written to the settings record (in memory when there is none yet).
#include <functional>

#include "services/notification/notification_service.h"

namespace Lorvane::Storage::StorageDatas {
class SettingsData;
}

namespace Lorvane::Notification {

class LocalNotificationService : public NotificationService {
 public:
  using SettingsSource = std::function<Storage::StorageDatas::SettingsData*()>;

  explicit LocalNotificationService(SettingsSource settings) : settings(std::move(settings)) {}

  bool NotificationEnable() const override;
  void SetNotificationEnable(bool enable) override;

 private:
  SettingsSource settings;
  bool memory = true;
};

}  // namespace Lorvane::Notification
