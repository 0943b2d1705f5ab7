/*
 * Holds the user's settings as one stored record. Getters read the members directly, setters pass
 * the member and the new value to SetProperty, and Members pairs each member with its stored key.
 * The nested Container ties the record type to its storage path and builds the default record.
 * Because a default record copies the static default language once, SetDefaultLanguage has to run
 * before that record is created for its value to show.
 */
#pragma once
// The player's settings: interface language, music, sounds and notifications.
#include <memory>
#include <utility>

#include "frame/shared_types.h"
#include "storage/framework/storage_data.h"
#include "storage/framework/storage_data_container_of.h"
#include "storage/storage_data_path.h"

namespace Lorvane::Storage::StorageDatas {

class SettingsData : public GameFramework::Storage::StorageRecord<SettingsData> {
 public:
  SettingsData();

  GameFramework::Localization::Language Language() const { return language; }
  void SetLanguage(GameFramework::Localization::Language value) { SetProperty(language, value); }
  bool MusicEnable() const { return musicEnable; }
  void SetMusicEnable(bool value) { SetProperty(musicEnable, value); }
  bool SoundEnable() const { return soundEnable; }
  void SetSoundEnable(bool value) { SetProperty(soundEnable, value); }
  bool NotificationEnable() const { return notificationEnable; }
  void SetNotificationEnable(bool value) { SetProperty(notificationEnable, value); }
  // The language of a new record: the configuration's default language,
  // set once the configuration is loaded (English until then).
  static void SetDefaultLanguage(GameFramework::Localization::Language language);
  static GameFramework::Localization::Language DefaultLanguage();

  // The stored members, in stored order.
  template <class Self, class F>
  static void Members(Self& s, F&& field) {
    field("language", s.language);
    field("musicEnable", s.musicEnable);
    field("soundEnable", s.soundEnable);
    // The key string differs from the member's name; it is the one the record is stored with, so
    // changing it would leave values already stored under it unmatched.
    field("noticationEnable", s.notificationEnable);
  }

  class Container : public GameFramework::Storage::StorageDataContainerOf<SettingsData> {
   public:
    using StorageDataContainerOf::StorageDataContainerOf;
    const GameFramework::Storage::PathArray& StoragePaths() const override { return StorageDataPath::UserSettingsDataPath(); }

   protected:
    // Goes through the default constructor, so the new record takes whichever default language is
    // set at this moment.
    std::unique_ptr<SettingsData> GetDefaultData() override { return std::make_unique<SettingsData>(); }
  };

 private:
  // The default constructor replaces this initial value with the default language.
  GameFramework::Localization::Language language{};
  bool musicEnable = true;
  bool soundEnable = true;
  bool notificationEnable = true;
};

}  // namespace Lorvane::Storage::StorageDatas
