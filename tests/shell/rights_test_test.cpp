/*
 * Checks the test that finds out whether the settings store and a folder can be written, using
 * real files in a temporary folder. RunRightsTest takes the store, the folder and a function
 * telling whether the user is an administrator; it returns its verdicts and also sets
 * RegistryUsable on the store. That flag carries on into the setting readers and the print-margin
 * writer, which the later tests call to see that they change nothing while it is false.
 */
#include "shell/rights_test.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <string>

#include "model/localized_texts.h"
#include "model/settings.h"
#include "model/settings_store.h"

namespace quorv::rights_test_test {
namespace {

class RightsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QString In(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
  // A path below a regular file: no folder can be made there, not even by the superuser.
  QString BelowAFile(const char* rest) {
    QFile blocker(In("blocker"));
    EXPECT_TRUE(blocker.open(QIODevice::WriteOnly));
    return In("blocker/") + QString::fromUtf8(rest);
  }
  static bool Admin() { return true; }
  static bool NotAdmin() { return false; }

  QTemporaryDir dir;
};

TEST_F(RightsTest, AnAdministratorWritesNothing) {
  SettingsStore store(In("config/quorv.ini"));
  // Starting from false shows that the run itself sets the flag to true.
  store.RegistryUsable = false;
  EXPECT_EQ(RunRightsTest(store, In("config"), Admin), (RightsTestResult{true, true, false}));
  EXPECT_TRUE(store.RegistryUsable);
  EXPECT_FALSE(QFile::exists(In("config/quorv.ini")));
  EXPECT_FALSE(QFile::exists(In("config/TestFile.INI")));
}

TEST_F(RightsTest, AWritableStoreAndFolderKeepBoth) {
  {
    // The file holds nine bytes before the run, so a size of 0 afterwards proves that it was
    // emptied and not just found. Leaving the inner block closes it, which flushes the bytes
    // first.
    QDir().mkpath(In("config"));
    QFile old(In("config/TestFile.INI"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("left over");
  }
  SettingsStore store(In("config/quorv.ini"));
  EXPECT_EQ(RunRightsTest(store, ConfigurationFolder(store), NotAdmin),
            (RightsTestResult{true, true, false}));
  EXPECT_TRUE(store.RegistryUsable);
  // A second store object on the same path must see the value, so it cannot live only in the first
  // one.
  EXPECT_EQ(SettingsStore(In("config/quorv.ini"))
                .ReadString("QUORV2.Instel/TestRechtenRegistry", "TestRechtenRegistry"),
            std::optional<std::string>("1"));
  // Created or emptied, and left there.
  EXPECT_TRUE(QFile::exists(In("config/TestFile.INI")));
  EXPECT_EQ(QFile(In("config/TestFile.INI")).size(), 0);
}

TEST_F(RightsTest, AStoreThatCannotBeWrittenSwitchesTheReadersOff) {
  // The file cannot be saved; the write's own check and the fresh read both say so.
  SettingsStore store(BelowAFile("config/quorv.ini"));
  const RightsTestResult result = RunRightsTest(store, In("config"), NotAdmin);
  EXPECT_FALSE(result.RegistryUsable);
  EXPECT_FALSE(store.RegistryUsable);
  // The folder could take the INI files, so the recent-file lists use them.
  EXPECT_TRUE(result.UseIniFiles);
  EXPECT_FALSE(result.IniTestFailed);

  LanguageState language;
  // These values must come through both reads unchanged, as a switched-off store may not touch the
  // caller's state.
  language.LanguageNo = 3;
  Settings settings;
  settings.RtfOutput = false;
  ReadLanguageSetting(store, language);
  ReadRtfSetting(store, settings);
  EXPECT_EQ(language.LanguageNo, 3);
  EXPECT_FALSE(settings.RtfOutput);
}

TEST_F(RightsTest, AFolderThatCannotHoldTheIniFileMovesTheListsIntoTheStore) {
  SettingsStore store(In("config/quorv.ini"));
  // Here the store can be written and the folder cannot, so the two verdicts must differ.
  const RightsTestResult result = RunRightsTest(store, BelowAFile("config"), NotAdmin);
  EXPECT_TRUE(result.RegistryUsable);
  EXPECT_TRUE(result.IniTestFailed);
  EXPECT_FALSE(result.UseIniFiles);
}

TEST_F(RightsTest, PrintMarginsAreWrittenOnceAndNeverOverwritten) {
  SettingsStore store(In("quorv.ini"));
  WriteDefaultPrintMargins(store);
  const char* group = "RichPrint.Settings/Marges";
  EXPECT_EQ(store.ReadDouble(group, "MarginLeft"), 25.0);
  EXPECT_EQ(store.ReadDouble(group, "MarginTop"), 25.0);
  EXPECT_EQ(store.ReadDouble(group, "MarginBottom"), 25.0);
  EXPECT_EQ(store.ReadDouble(group, "MarginRight"), 15.0);
  EXPECT_EQ(store.ReadString(group, "CodeMeasurement"), std::optional<std::string>("1"));
  EXPECT_EQ(store.ReadString(group, "CodeDirection"), std::optional<std::string>("1"));

  // 40 differs from the default of 25, so a second call that wrote again would show.
  store.WriteDouble(group, "MarginLeft", 40.0);
  WriteDefaultPrintMargins(store);
  EXPECT_EQ(store.ReadDouble(group, "MarginLeft"), 40.0);

  SettingsStore unusable(In("other.ini"));
  unusable.RegistryUsable = false;
  WriteDefaultPrintMargins(unusable);
  EXPECT_FALSE(unusable.GroupExists(group));
}

}  // namespace
}  // namespace quorv::rights_test_test
