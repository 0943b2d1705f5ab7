/*
 * Clears the installed pointer on destruction if it still names this service.
 */
#include "services/notification/notification_service.h"

namespace Lorvane::Notification {

NotificationService::~NotificationService() {
  if (current_ == this) current_ = nullptr;
}

}  // namespace Lorvane::Notification
