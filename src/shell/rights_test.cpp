#include "shell/rights_test.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <string>

#include "model/settings_store.h"

namespace quorv {

namespace {

constexpr char TestValue[] = "TestRechtenRegistry";

std::string TestGroup() {
  // Built by appending: GCC 12 reads the chain a + "/" + b at -O2 as a copy
  // past the end of a temporary (a false -Warray-bounds); the bytes were
  // always in bounds.
  std::string group(MainSettingsKey);
  group += '/';
  group += TestValue;
  return group;
}

bool StoreWritable(SettingsStore& store) {
  // The write reports a file it could not save; the read goes through a
  // fresh store, which finds the value only when it is really there (or in
  // the process's cache of the file, which the write's own check covers).
  if (!store.WriteString(TestGroup(), TestValue, "1")) return false;
  const SettingsStore fresh(store.FilePath());
  return fresh.ReadString(TestGroup(), TestValue) == std::optional<std::string>("1");
}

bool IniFileWritable(const QString& configFolder) {
  if (configFolder.isEmpty() || !QDir().mkpath(configFolder)) return false;
  QFile file(QDir(configFolder).filePath(QStringLiteral("TestFile.INI")));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  file.close();
  return true;
}

}  // namespace

bool IsUserAdmin() {
  return geteuid() == 0;
}

RightsTestResult RunRightsTest(SettingsStore& store, const QString& configFolder,
                               const std::function<bool()>& isUserAdmin) {
  RightsTestResult result;
  store.RegistryUsable = true;
  if (isUserAdmin && isUserAdmin()) return result;

  result.RegistryUsable = StoreWritable(store);
  store.RegistryUsable = result.RegistryUsable;
  result.IniTestFailed = !IniFileWritable(configFolder);
  // With a usable folder the lists stay in INI files, whatever the store gave.
  result.UseIniFiles = !result.IniTestFailed;
  return result;
}

QString ConfigurationFolder(const SettingsStore& store) {
  return QFileInfo(store.FilePath()).absolutePath();
}

void WriteDefaultPrintMargins(SettingsStore& store) {
  static constexpr char Margins[] = "RichPrint.Settings/Marges";
  if (!store.RegistryUsable || store.GroupExists(Margins)) return;
  store.WriteDouble(Margins, "MarginLeft", 25.0);
  store.WriteDouble(Margins, "MarginTop", 25.0);
  store.WriteDouble(Margins, "MarginBottom", 25.0);
  store.WriteDouble(Margins, "MarginRight", 15.0);
  store.WriteString(Margins, "CodeMeasurement", "1");
  store.WriteString(Margins, "CodeDirection", "1");
}

}  // namespace quorv
