#pragma once
// The records the gameplay and progression managers keep their state in,
// reached through the registry's storage system. Tests (and tools) that run
// without the application's storage system install their own containers.
#include "storage/storage_datas/application_data_container.h"
#include "storage/storage_datas/user_data_container.h"

namespace Lorvane::Game {

class UserRecords {
 public:
  using UserDataContainer = Storage::StorageDatas::UserDataContainer;
  using ApplicationDataContainer = Storage::StorageDatas::ApplicationDataContainer;

  // Null when neither is installed nor the registry holds a storage system.
  static UserDataContainer* UserData();
  static ApplicationDataContainer* Application();
  // Containers that take precedence over the registry's; null to drop them.
  static void Install(UserDataContainer* user, ApplicationDataContainer* application);

  static Storage::StorageDatas::PlayerData* Player();
  static Storage::StorageDatas::StrategyData* Strategy();
  static Storage::StorageDatas::WinningStreakData* WinningStreak();
  static Storage::StorageDatas::RatingData* Rating();
  static Storage::StorageDatas::ContrastData* Contrast();
  static Storage::StorageDatas::SettingsData* Settings();
  static Storage::StorageDatas::VersionData* Version();

 private:
  static inline UserDataContainer* installedUser = nullptr;
  static inline ApplicationDataContainer* installedApplication = nullptr;
};

}  // namespace Lorvane::Game
