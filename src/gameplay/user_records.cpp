/*
 * Finds each record through one of two containers, taking an installed container first and the
 * registry's storage system otherwise. Version comes from the application container, the other
 * records from the user container. Nothing is cached, so an Install takes effect on the next call,
 * and a missing container passes through the record getters as null.
 */
#include "gameplay/user_records.h"

#include "frame/system_manager.h"
#include "storage/storage_system.h"

namespace Lorvane::Game {

namespace {
Storage::StorageSystem* RegistryStorage() {
  auto* registry = SystemManager::Current();
  return registry && registry->storageSystem ? registry->storageSystem.get() : nullptr;
}
}  // namespace

UserRecords::UserDataContainer* UserRecords::UserData() {
  // The two containers are overridden separately: with only a user container installed,
  // Application still goes to the registry.
  if (installedUser) return installedUser;
  auto* storage = RegistryStorage();
  return storage ? &storage->UserData() : nullptr;
}

UserRecords::ApplicationDataContainer* UserRecords::Application() {
  if (installedApplication) return installedApplication;
  auto* storage = RegistryStorage();
  return storage ? &storage->Application() : nullptr;
}

void UserRecords::Install(UserDataContainer* user, ApplicationDataContainer* application) {
  // Only the pointers are kept and nothing here deletes them, so the containers must live until
  // they are replaced or dropped.
  installedUser = user;
  installedApplication = application;
}

Storage::StorageDatas::PlayerData* UserRecords::Player() {
  auto* user = UserData();
  return user ? &user->Player() : nullptr;
}

Storage::StorageDatas::StrategyData* UserRecords::Strategy() {
  auto* user = UserData();
  return user ? &user->Strategy() : nullptr;
}

Storage::StorageDatas::WinningStreakData* UserRecords::WinningStreak() {
  auto* user = UserData();
  return user ? &user->WinningStreak() : nullptr;
}

Storage::StorageDatas::RatingData* UserRecords::Rating() {
  auto* user = UserData();
  return user ? &user->Rating() : nullptr;
}

Storage::StorageDatas::ContrastData* UserRecords::Contrast() {
  auto* user = UserData();
  return user ? &user->Contrast() : nullptr;
}

Storage::StorageDatas::SettingsData* UserRecords::Settings() {
  auto* user = UserData();
  return user ? &user->Settings() : nullptr;
}

Storage::StorageDatas::VersionData* UserRecords::Version() {
  auto* application = Application();
  return application ? &application->Version() : nullptr;
}

}  // namespace Lorvane::Game
