// The test at start whether this user can write the settings store and the
// configuration folder. Administrators skip it. When the store cannot be
// written every setting reader and writer does nothing for the rest of the
// run; when the folder cannot hold a file the recent-file lists are kept in
// the store instead of INI files of their own.
#pragma once

#include <QString>
#include <functional>

namespace quorv {

class SettingsStore;

// True for the superuser (effective user id 0).
bool IsUserAdmin();

struct RightsTestResult {
  bool RegistryUsable = true;
  bool UseIniFiles = true;
  bool IniTestFailed = false;
  bool operator==(const RightsTestResult&) const = default;
};

// Runs the write tests unless `isUserAdmin` says the user is an
// administrator, sets store.RegistryUsable and returns what it found. The
// store test writes the text value "TestRechtenRegistry" = "1" into the
// subgroup "TestRechtenRegistry" of the program's settings and looks for it
// through a fresh store; the INI test creates or empties "TestFile.INI" in
// `configFolder` and leaves it there.
RightsTestResult RunRightsTest(SettingsStore& store, const QString& configFolder,
                               const std::function<bool()>& isUserAdmin = IsUserAdmin);

// The folder of the program's configuration files: the settings file's own.
QString ConfigurationFolder(const SettingsStore& store);

// The print margins at the first start: "RichPrint.Settings/Marges" gets its
// millimetre margins and the unit and direction codes when the store is
// usable and the group does not exist; an existing group is left alone.
void WriteDefaultPrintMargins(SettingsStore& store);

}  // namespace quorv
