#pragma once
// Start-up version bookkeeping: the first start after installation, an
// upgrade (any change of the version code, up or down), and the launch count.
namespace Lorvane::App {

enum class VersionChange { FirstInstall, Upgrade, Same };

// `record` has InstallVersionCode / CurrentVersionCode / LaunchCount getters
// and Set* setters; -1 marks a record that was never installed.
template <class Record>
VersionChange HandleVersion(Record& record, int platformVersionCode) {
  VersionChange change = VersionChange::Same;
  if (record.InstallVersionCode() == -1) {
    record.SetInstallVersionCode(platformVersionCode);
    record.SetCurrentVersionCode(platformVersionCode);
    change = VersionChange::FirstInstall;
  } else if (platformVersionCode != record.CurrentVersionCode()) {
    record.SetCurrentVersionCode(platformVersionCode);
    change = VersionChange::Upgrade;
  }
  record.SetLaunchCount(record.LaunchCount() + 1);
  return change;
}

}  // namespace Lorvane::App
