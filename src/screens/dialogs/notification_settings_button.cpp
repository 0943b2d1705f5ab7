#include "screens/dialogs/notification_settings_button.h"

#include "services/notification/notification_service.h"

namespace Lorvane::Screens {

bool NotificationSettingsButton::Value() const {
  auto* service = Notification::NotificationService::Current();
  return !service || service->NotificationEnable();
}

void NotificationSettingsButton::SetValue(bool value) {
  if (auto* service = Notification::NotificationService::Current()) service->SetNotificationEnable(value);
}

GameFramework::Connection NotificationSettingsButton::Subscribe(std::function<void(bool)> changed) {
  auto* service = Notification::NotificationService::Current();
  return service ? service->OnNotificationEnableChanged().Connect(std::move(changed)) : GameFramework::Connection{};
}

}  // namespace Lorvane::Screens
