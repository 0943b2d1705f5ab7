/*
 * Keeps the notifications switch in whatever record the settings source yields at each call,
 * falling back on a member.
 */
#include "services/notification/local_notification_service.h"

#include "storage/storage_datas/settings_data.h"

namespace Lorvane::Notification {

bool LocalNotificationService::NotificationEnable() const {
  auto* data = settings ? settings() : nullptr;
  return data ? data->NotificationEnable() : memory;
}

void LocalNotificationService::SetNotificationEnable(bool enable) {
  if (NotificationEnable() == enable) return;
  // Set even with a record, so the value survives if the record goes away.
  memory = enable;
  if (auto* data = settings ? settings() : nullptr) data->SetNotificationEnable(enable);
  onNotificationEnableChanged(enable);
}

}  // namespace Lorvane::Notification
