#include "storage/storage_datas/version_data.h"

namespace Lorvane::Storage::StorageDatas {
namespace {
std::function<std::string()>& RegionSource() {
  static std::function<std::string()> source;
  return source;
}
}  // namespace

// The region is fixed when the record is first created: a later change of
// the device's country does not move the player.
VersionData::VersionData() {
  if (RegionSource()) region = RegionSource()();
}

void VersionData::SetRegionSource(std::function<std::string()> source) { RegionSource() = std::move(source); }

}  // namespace Lorvane::Storage::StorageDatas
