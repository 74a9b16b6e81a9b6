/*
 * Tests the fixed-length lists of recent files by themselves, then their display as menu items and
 * their storage on disk. List tests compare the whole row of slots, filled up with empty strings,
 * so a wrong slot count fails just like a wrong order. The storage tests run once for separate INI
 * files and once for groups in a SettingsStore, with GetParam() choosing the kind and
 * WriteRecentFiles and LoadRecentFiles called the same way for both.
 */
#include "shell/recent_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <string>
#include <string_view>
#include <vector>

#include "model/settings_store.h"
#include "shell_test_support.h"

namespace quorv::recent_files_test {
namespace {

using Entries = std::vector<std::string>;

// Letters(3) gives /jobs/a.qvi to /jobs/c.qvi. The sum of 'a' and i is an int, so it is turned
// back into a char before it is appended.
Entries Letters(int count) {
  Entries entries;
  for (int i = 0; i < count; ++i) entries.push_back(std::string("/jobs/") + char('a' + i) + ".qvi");
  return entries;
}

RecentFileList ListOf(int max, Entries entries) {
  RecentFileList list(max);
  list.SetEntries(std::move(entries));
  return list;
}

// The max of a list is its highest index and not its length, hence the 1: a max of 9 means ten
// slots. A longer list would be cut, so expected lists have to fit.
Entries Padded(Entries entries, int max) {
  entries.resize(static_cast<std::size_t>(max) + 1);
  return entries;
}

Entries Prepended(const std::string& name, Entries entries) {
  entries.insert(entries.begin(), name);
  return entries;
}

// One update: the list before, the name used, and the list after without its empty tail, which
// Padded adds. what labels a failure.
struct UpdateCase {
  const char* what;
  int max;
  Entries before;
  std::string name;
  Entries after;
};

TEST(RecentFileList, UpdatePutsTheNameOnTopAndKeepsTheOthersInOrder) {
  const Entries full = Letters(10);
  // The full list runs from a to j. A new name pushes j off the end, while updating with j takes
  // it out and puts it on top; both leave the name followed by a to i, hence Letters(9) in both
  // rows.
  const UpdateCase cases[] = {
      {"the third entry moves up, the two above it move down",
       JobRecentMax,
       Letters(5),
       "/jobs/c.qvi",
       {"/jobs/c.qvi", "/jobs/a.qvi", "/jobs/b.qvi", "/jobs/d.qvi", "/jobs/e.qvi"}},
      {"a new name on a full list drops the tenth", JobRecentMax, full, "/jobs/new.qvi",
       Prepended("/jobs/new.qvi", Letters(9))},
      {"the last entry of a full list moves to the top", JobRecentMax, full, "/jobs/j.qvi",
       Prepended("/jobs/j.qvi", Letters(9))},
      {"a name differing in letter case is a different entry",
       JobRecentMax,
       {"/jobs/beam.qvi"},
       "/jobs/BEAM.qvi",
       {"/jobs/BEAM.qvi", "/jobs/beam.qvi"}},
      {"two equal entries both go",
       JobRecentMax,
       {"/x.qvi", "/a.qvi", "/x.qvi", "/b.qvi"},
       "/x.qvi",
       {"/x.qvi", "/a.qvi", "/b.qvi"}},
      {"a new name on an empty list", JobRecentMax, {}, "/x.qvi", {"/x.qvi"}},
      {"a full text-editor list drops its fifth",
       EditorRecentMax,
       Letters(5),
       "/t.txt",
       {"/t.txt", "/jobs/a.qvi", "/jobs/b.qvi", "/jobs/c.qvi", "/jobs/d.qvi"}},
      {"an empty name changes nothing", EditorRecentMax, Letters(2), "", Letters(2)},
  };
  for (const UpdateCase& c : cases) {
    RecentFileList list = ListOf(c.max, c.before);
    list.Update(c.name);
    EXPECT_EQ(list.Entries(), Padded(c.after, c.max)) << c.what;
  }
}

TEST(RecentFileList, RemoveTakesEveryEqualEntryOutAndEmptiesTheEnd) {
  RecentFileList jobs = ListOf(JobRecentMax, Letters(10));
  EXPECT_TRUE(jobs.Remove("/jobs/d.qvi"));
  Entries expected = Letters(10);
  expected.erase(expected.begin() + 3);
  expected.push_back("");
  EXPECT_EQ(jobs.Entries(), expected);

  // Exact comparison: another letter case stays, and a name in no list changes nothing.
  EXPECT_FALSE(jobs.Remove("/jobs/A.qvi"));
  EXPECT_FALSE(jobs.Remove("/jobs/none.qvi"));
  EXPECT_EQ(jobs.Entries(), expected);

  // Both equal entries go in one call, and the remaining /a moves up to the first slot.
  RecentFileList editor = ListOf(EditorRecentMax, {"/x", "/a", "/x"});
  EXPECT_TRUE(editor.Remove("/x"));
  EXPECT_EQ(editor.Entries(), Padded({"/a"}, EditorRecentMax));
}

TEST(RecentFileList, ClearKeepsTheNumberOfEntries) {
  // Just the tenth slot is set, so AnySet has to look through to the end.
  RecentFileList jobs = ListOf(JobRecentMax, Padded({"", "", "", "", "", "", "", "", "", "/j"}, 9));
  EXPECT_TRUE(jobs.AnySet());  // only the last entry set
  jobs.Clear();
  EXPECT_FALSE(jobs.AnySet());
  EXPECT_EQ(jobs.Entries().size(), 10u);
}

TEST(RecentFileDisplay, AnItemIsVisibleExactlyWhenItsEntryIsSet) {
  shell_test::FakeShellWindow window;
  // The gap matters: the third entry keeps item MRUG3 and its letter c although the second is
  // hidden, because an item belongs to a slot and not to its place among the visible ones.
  RecentFileList jobs = ListOf(JobRecentMax, {"/jobs/a.qvi", "", "/jobs/R&D.qvi"});
  MRUGDisplay(jobs, window);
  EXPECT_EQ(window.ItemText("MRUG1"), "&a /jobs/a.qvi");
  EXPECT_TRUE(window.ItemVisible("MRUG1"));
  EXPECT_FALSE(window.ItemVisible("MRUG2"));
  // A '&' of the name is doubled so that the menu shows it.
  EXPECT_EQ(window.ItemText("MRUG3"), "&c /jobs/R&&D.qvi");
  EXPECT_TRUE(window.ItemVisible("MRUG3"));
  for (int i = 4; i <= 10; ++i) EXPECT_FALSE(window.ItemVisible("MRUG" + std::to_string(i))) << i;
  EXPECT_TRUE(window.ItemVisible("Wissenlijst1"));

  jobs.Clear();
  // A list does not know the window, so the menu changes only when it is displayed again.
  MRUGDisplay(jobs, window);
  EXPECT_FALSE(window.ItemVisible("MRUG1"));
  EXPECT_FALSE(window.ItemVisible("MRUG3"));
  EXPECT_FALSE(window.ItemVisible("Wissenlijst1"));

  RecentFileList editor = ListOf(EditorRecentMax, Letters(5));
  MRUDisplay(editor, window);
  EXPECT_EQ(window.ItemText("MRU1"), "&1 /jobs/a.qvi");
  EXPECT_EQ(window.ItemText("MRU5"), "&5 /jobs/e.qvi");
  EXPECT_TRUE(window.ItemVisible("MRU5"));
  EXPECT_TRUE(window.ItemVisible("Wissenlijst2"));
  // The editor menu ends at five items.
  EXPECT_EQ(window.Find("MRU6"), nullptr);
}

// ---- The store -------------------------------------------------------------------

class RecentFileStoreTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QString In(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
  // Names both places and leaves the choice to the flag. The config folder is not made by the
  // fixture; a test that needs it creates it first.
  RecentFileStore Where() { return {GetParam(), In("config").toStdString(), &store}; }

  // Declared before store, whose file path is made from it.
  QTemporaryDir dir;
  SettingsStore store{dir.filePath("config/quorv.ini")};
};

TEST_P(RecentFileStoreTest, NamesRoundTripWithBlanksUmlautsAndIniSigns) {
  ASSERT_TRUE(QDir().mkpath(In("config")));
  RecentFileLists written;
  // The names carry signs with a meaning in INI files: semicolon, equals sign, quotes, backslash
  // and hash, a comma that QSettings would split into a list, a leading @ that it uses to mark
  // typed values, and blanks at the ends that are easily trimmed. Empty slots between set ones
  // must keep their positions.
  written.Editor.SetEntries(
      {"/data/my jobs/Hallö übung.qvu", "/a;b/c=d.txt", "", " both ends ", "C:\\JOBS\\BEAM.QVU"});
  written.Jobs.SetEntries({"/jobs/with,comma.qvi", "@at.qvi", "#hash.qvi", "/q\"uote\".qvi",
                           "/jobs/x=1;y=2.q3i", "", "", "", "", "/last.qvi"});
  ASSERT_TRUE(WriteRecentFiles(written, Where()));

  // Read from copies, which QSettings has not cached: the entries come from the bytes on disk.
  ASSERT_TRUE(QDir().mkpath(In("copy")));
  for (const char* name : {"TEXTEDIT.INI", "GEGEVENS.INI", "quorv.ini"}) {
    const QString from = In("config/") + name;
    // Exactly the files of the chosen kind may exist. For INI files, TEXTEDIT.INI gives true !=
    // false, so it must be there, and quorv.ini gives true != true, so it must not.
    ASSERT_EQ(QFile::exists(from), GetParam() != (std::string_view(name) == "quorv.ini"));
    if (QFile::exists(from)) {
      ASSERT_TRUE(QFile::copy(from, In("copy/") + name));
    }
  }
  SettingsStore copiedStore(In("copy/quorv.ini"));
  RecentFileLists read;
  // Old contents that loading has to replace, even where the stored entry is empty.
  read.Editor.SetEntries({"stale"});
  read.Jobs.SetEntries({"stale"});
  LoadRecentFiles(read, {GetParam(), In("copy").toStdString(), &copiedStore});
  EXPECT_EQ(read.Editor.Entries(), written.Editor.Entries());
  EXPECT_EQ(read.Jobs.Entries(), written.Jobs.Entries());

  // The places other runs read: section and key by index.
  if (GetParam()) {
    EXPECT_TRUE(QFile::exists(In("config/TEXTEDIT.INI")));
    QSettings jobs(In("config/GEGEVENS.INI"), QSettings::IniFormat);
    // The key is the entry's index, so 9 is the tenth slot.
    EXPECT_EQ(jobs.value("MRUG/9").toString().toStdString(), "/last.qvi");
    EXPECT_EQ(jobs.childGroups(), QStringList{"MRUG"});
  } else {
    // In the settings store the file name becomes the first part of the group, with section and
    // key as in the INI file.
    EXPECT_EQ(store.ReadString("TEXTEDIT.INI/MRU", "0"),
              std::optional<std::string>("/data/my jobs/Hallö übung.qvu"));
    // An empty slot is written as an empty value and not left out, so the optional is set.
    EXPECT_EQ(store.ReadString("GEGEVENS.INI/MRUG", "5"), std::optional<std::string>(""));
  }
}

TEST_P(RecentFileStoreTest, MissingKeysGiveEmptyEntries) {
  ASSERT_TRUE(QDir().mkpath(In("config")));
  if (GetParam()) {
    QFile file(In("config/GEGEVENS.INI"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Written by hand with the comma unquoted, which must still be read as one name. The file
    // closes at the end of this block, before the load.
    file.write("[MRUG]\n2=/jobs/two.qvi\n7=/jobs/a,b.qvi\n");
  } else {
    ASSERT_TRUE(store.WriteString("GEGEVENS.INI/MRUG", "2", "/jobs/two.qvi"));
    ASSERT_TRUE(store.WriteString("GEGEVENS.INI/MRUG", "7", "/jobs/a,b.qvi"));
  }
  RecentFileLists read;
  read.Editor.SetEntries({"stale"});
  LoadRecentFiles(read, Where());
  // Nothing was stored for the editor list at all, yet the stale entry is gone and five empty
  // slots remain.
  EXPECT_EQ(read.Editor.Entries(), Padded({}, EditorRecentMax));
  EXPECT_EQ(read.Jobs.Entries(),
            Padded({"", "", "/jobs/two.qvi", "", "", "", "", "/jobs/a,b.qvi"}, JobRecentMax));
}

TEST_P(RecentFileStoreTest, AStoreThatCannotBeWrittenStopsAtTheFirstFailure) {
  RecentFileLists lists;
  lists.Editor.Update("/t.txt");
  lists.Jobs.Update("/j.qvi");
  if (GetParam()) {
    // The text-editor file is a folder: the job file is not reached.
    ASSERT_TRUE(QDir().mkpath(In("config/TEXTEDIT.INI")));
    // The editor list is written first, so its failure ends the writing before the job file is
    // created.
    EXPECT_FALSE(WriteRecentFiles(lists, Where()));
    EXPECT_FALSE(QFile::exists(In("config/GEGEVENS.INI")));
    // A folder below a regular file cannot be made, not even by the superuser.
    QFile blocker(In("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(WriteRecentFiles(lists, {true, In("blocker/config").toStdString(), nullptr}));
  } else {
    QFile blocker(In("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SettingsStore blocked(In("blocker/quorv.ini"));
    EXPECT_FALSE(WriteRecentFiles(lists, {false, "", &blocked}));
    // Without a store to write to the result is a plain failure.
    EXPECT_FALSE(WriteRecentFiles(lists, {false, "", nullptr}));
  }
}

// Bool() runs the suite with false and true. The names show up in the test's full name, where they
// must be unique and consist of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(IniFilesAndSettingsGroups, RecentFileStoreTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "IniFiles" : "SettingsGroups";
                         });

}  // namespace
}  // namespace quorv::recent_files_test
