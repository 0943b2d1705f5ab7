/*
 * Keeps one default language for the whole process; the constructor copies it into each new
 * settings record, so changing it affects later records and leaves existing ones alone.
 */
#include "storage/storage_datas/settings_data.h"

namespace Lorvane::Storage::StorageDatas {
namespace {
GameFramework::Localization::Language defaultLanguage = GameFramework::Localization::Language::English;
}  // namespace

SettingsData::SettingsData() : language(defaultLanguage) {}

void SettingsData::SetDefaultLanguage(GameFramework::Localization::Language value) { defaultLanguage = value; }
GameFramework::Localization::Language SettingsData::DefaultLanguage() { return defaultLanguage; }

}  // namespace Lorvane::Storage::StorageDatas
