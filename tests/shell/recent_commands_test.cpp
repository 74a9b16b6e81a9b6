/*
 * Runs the commands behind the recent-file menus, deleting a job file and opening a listed job,
 * against a shell whose window, messages and file dialogs are recorded or scripted. A test fills
 * the lists, queues the answers to the expected questions and dialogs, calls the command and then
 * reads the recorded events and window calls next to the lists, job and state. The files are real
 * ones in a temporary folder. DeleteFile and OpenJobEntry extend the RecentCommands fixture, the
 * first with a redirected trash, the second with job files at fixed list positions.
 */
#include "shell/recent_commands.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "engine2d/frame_generators.h"
#include "jobfile/job_file_2d.h"
#include "jobfile/job_file_3d.h"
#include "model/localized_texts.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "shell/job_commands.h"
#include "shell_test_support.h"

namespace quorv::recent_commands_test {
namespace {

using Entries = std::vector<std::string>;
using Type = RecordingUserInterface::Event::Type;

// The 3D cantilever as an eigenfrequency job, so that the menus after its
// read tell it from a static one.
Job Beam3D() {
  Job job = shell_test::Cantilever3D();
  job.StaticCalculation3D = false;
  return job;
}

// Points the desktop's trash into a temporary folder for the life of the object.
class ScopedTrash {
 public:
  // The old value is saved in the initialisers, before the body overwrites it. had_ is kept apart
  // because qgetenv gives an empty array both for an unset variable and for an empty one.
  ScopedTrash() : had_(qEnvironmentVariableIsSet("XDG_DATA_HOME")), old_(qgetenv("XDG_DATA_HOME")) {
    qputenv("XDG_DATA_HOME", home_.path().toUtf8());
  }
  // The body runs before home_ is destroyed, so the variable is restored while the temporary
  // folder still exists.
  ~ScopedTrash() {
    if (had_)
      qputenv("XDG_DATA_HOME", old_);
    else
      qunsetenv("XDG_DATA_HOME");
  }
  // Trash/files is where a freedesktop trash keeps the files themselves, below the data folder
  // named by the variable.
  bool Holds(const QString& name) const {
    return QFile::exists(home_.path() + "/Trash/files/" + name);
  }

 private:
  QTemporaryDir home_;
  bool had_;
  QByteArray old_;
};

class RecentCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // The folder the delete dialog falls back to when the default directory does not exist.
    f.state.StartFolder = dir.path().toStdString();
  }
  std::string Path(const std::string& name) const {
    return dir.filePath(QString::fromStdString(name)).toStdString();
  }
  // Makes a small real file and returns its path; the QFile closes on leaving, so the content is
  // on disk for the caller. The open is checked with EXPECT because ASSERT cannot be used in a
  // function that returns a value.
  std::string Touch(const std::string& name) {
    QFile file(QString::fromStdString(Path(name)));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("content\n");
    return Path(name);
  }
  // Writes with a state and user interface of its own, so that the fixture's recorded events and
  // state stay untouched. The format follows the job's kind and not the extension, which lets a 2D
  // job be stored as Beam.dat.
  std::string WriteJob(Job job, const std::string& name) {
    ProgramState state;
    RecordingUserInterface ui;
    const std::string path = Path(name);
    const bool done = job.Is3D() ? WriteJob3D(path, job, state, ui).done()
                                 : WriteJob2D(path, job, state, ui).done();
    EXPECT_TRUE(done) << name;
    return path;
  }
  std::vector<int> Texts() const { return f.ui.TextNumbers(); }

  // Must stay ahead of store, whose path is made from it; members are destroyed in reverse, so the
  // folder goes last.
  QTemporaryDir dir;
  ScopedSettings settings;
  ScopedSettingsStore store{dir.filePath("settings.ini")};
  shell_test::ShellFixture f;
};

TEST_F(RecentCommands, UpdatesPutTheNameOnTopAndShowTheList) {
  MRUGUpdate(f.shell, "/jobs/a.qvi");
  MRUGUpdate(f.shell, "/jobs/b.qvi");
  EXPECT_EQ(f.recent.Jobs.Entry(0), "/jobs/b.qvi");
  // Entries count from 0 and menu items from 1: the older name is now entry 1, shown by MRUG2 with
  // the second letter. The editor list uses digits instead.
  EXPECT_EQ(f.window.ItemText("MRUG2"), "&b /jobs/a.qvi");
  EXPECT_TRUE(f.window.ItemVisible("MRUG2"));
  EXPECT_FALSE(f.window.ItemVisible("MRUG3"));
  EXPECT_TRUE(f.window.ItemVisible("Wissenlijst1"));

  MRUUpdate(f.shell, "/out/a.qvu");
  EXPECT_EQ(f.window.ItemText("MRU1"), "&1 /out/a.qvu");
  EXPECT_TRUE(f.window.ItemVisible("Wissenlijst2"));
  // Updating the editor list leaves the job list alone.
  EXPECT_EQ(f.recent.Jobs.Entry(0), "/jobs/b.qvi");
}

TEST_F(RecentCommands, ATextEntryOpensInANewOutputTextWindow) {
  const std::string present = Touch("report.qvu");
  const std::string fifth = Touch("fifth.txt");
  // Entry 0 and entry 4 exist on disk, 2 names a missing file, and 1 and 3 are empty.
  f.recent.Editor.SetEntries({present, "", Path("gone.qvu"), "", fifth});
  const Entries before = f.recent.Editor.Entries();
  // Set beforehand so that the check below shows that opening a text entry resets it.
  f.state.CalcReportInEditor = true;

  MRUOpenChild(f.shell, 1);  // empty: nothing at all
  EXPECT_TRUE(f.ui.events.empty());
  EXPECT_TRUE(f.window.calls.empty());

  MRUOpenChild(f.shell, 2);
  EXPECT_EQ(Texts(), std::vector<int>{TextFileNotPresent});
  EXPECT_EQ(f.ui.events[0].kind, MessageKind::Warning);
  EXPECT_TRUE(f.window.textWindowsOpened.empty());

  MRUOpenChild(f.shell, 0);
  MRUOpenChild(f.shell, 4);  // the fifth opens like the others
  EXPECT_EQ(f.window.textWindowsOpened, (Entries{present, fifth}));
  EXPECT_FALSE(f.state.CalcReportInEditor);
  EXPECT_FALSE(f.ui.WaitCursorShown());
  // Still only the earlier warning: opening a present file gives no message.
  EXPECT_EQ(Texts().size(), 1u);
  // The missing file's entry stays.
  EXPECT_EQ(f.recent.Editor.Entries(), before);
}

TEST_F(RecentCommands, ClearAsksAndLeavesTheStoreAsItWas) {
  // True selects INI files in the folder, for which no settings store is needed.
  const RecentFileStore where{true, dir.path().toStdString(), nullptr};
  f.recent.Jobs.SetEntries({"/jobs/a.qvi", "/jobs/b.qvi"});
  f.recent.Editor.SetEntries({"/out/a.qvu"});
  ASSERT_TRUE(WriteRecentFiles(f.recent, where));
  // Filling a list does not touch the window, so the menus are drawn here; otherwise the checks
  // for hidden items would have nothing to hide.
  MRUGDisplay(f.recent.Jobs, f.window);
  MRUDisplay(f.recent.Editor, f.window);

  f.ui.answers = {Answer::No};
  ClearRecentJobs(f.shell);
  EXPECT_EQ(f.recent.Jobs.Entry(1), "/jobs/b.qvi");
  ASSERT_EQ(f.ui.events.size(), 1u);
  EXPECT_EQ(f.ui.events[0].textNo, TextClearListQuestion);
  EXPECT_EQ(f.ui.events[0].kind, MessageKind::Information);
  EXPECT_EQ(f.ui.events[0].buttons, Buttons::YesNo);

  // One answer for each of the two clear commands that follow.
  f.ui.answers = {Answer::Yes, Answer::Yes};
  ClearRecentJobs(f.shell);
  EXPECT_FALSE(f.recent.Jobs.AnySet());
  // The ten slots remain and are merely emptied.
  EXPECT_EQ(f.recent.Jobs.Entries().size(), 10u);
  EXPECT_FALSE(f.window.ItemVisible("MRUG1"));
  EXPECT_FALSE(f.window.ItemVisible("MRUG2"));
  EXPECT_FALSE(f.window.ItemVisible("Wissenlijst1"));
  // The text-editor list is the other command's.
  EXPECT_TRUE(f.window.ItemVisible("MRU1"));
  ClearRecentEditorFiles(f.shell);
  EXPECT_FALSE(f.recent.Editor.AnySet());
  EXPECT_FALSE(f.window.ItemVisible("MRU1"));
  EXPECT_FALSE(f.window.ItemVisible("Wissenlijst2"));

  // Fresh lists loaded from disk still hold the old names, since clearing changes the lists in
  // memory and the menu but writes nothing.
  RecentFileLists stored;
  LoadRecentFiles(stored, where);
  EXPECT_EQ(stored.Jobs.Entry(1), "/jobs/b.qvi");
  EXPECT_EQ(stored.Editor.Entry(0), "/out/a.qvu");
}

// ---- Delete file -------------------------------------------------------------------

class DeleteFile : public RecentCommands {
 protected:
  // As a member it is in force before SetUp runs, and it restores the environment before the base
  // fixture's folder is removed.
  ScopedTrash trash;
};

TEST_F(DeleteFile, TheFourthJobEntryLeavesBothListsAndTheOthersMoveUp) {
  Entries jobs;
  // A full list, a.qvi to j.qvi. Of these only d.qvi is created on disk, so the others have to
  // keep their places without existing.
  for (char c = 'a'; c <= 'j'; ++c) jobs.push_back(Path(std::string(1, c) + ".qvi"));
  const std::string doomed = Touch("d.qvi");
  f.recent.Jobs.SetEntries(jobs);
  // D.qvi differs from the deleted d.qvi in letter case only and must stay, as names are compared
  // exactly.
  f.recent.Editor.SetEntries({Path("x.qvu"), doomed, Path("D.qvi")});
  AppSettings().DefaultDirectory = dir.filePath("deleted-folder").toStdString();
  f.chooser.openAnswers = {doomed};
  f.ui.answers = {Answer::Ok};

  DeleteJobFile(f.shell);

  ASSERT_EQ(f.chooser.openRequests.size(), 1u);
  const FileDialogRequest& request = f.chooser.openRequests[0];
  EXPECT_EQ(request.title, Text(TextDeleteTitle));
  EXPECT_EQ(request.filter, Text(TextDeleteFilter) + " {*.qvi}|*.qvi|{*.q3i}|*.q3i");
  // A default folder that is gone: the start folder.
  EXPECT_EQ(request.folder, f.state.StartFolder);
  ASSERT_EQ(f.ui.events.size(), 1u);
  EXPECT_EQ(f.ui.events[0].textNo, TextDeleteQuestion);
  EXPECT_EQ(f.ui.events[0].text, Text(TextDeleteQuestion));
  EXPECT_EQ(f.ui.events[0].kind, MessageKind::Warning);
  EXPECT_EQ(f.ui.events[0].buttons, Buttons::OkCancel);

  EXPECT_FALSE(QFile::exists(QString::fromStdString(doomed)));
  EXPECT_TRUE(trash.Holds("d.qvi"));
  // Entry 3 goes and an empty one is added at the end, keeping ten. e.qvi moves from entry 4 to
  // entry 3, so MRUG4 shows it under the letter d, and MRUG10 is hidden.
  jobs.erase(jobs.begin() + 3);
  jobs.push_back("");
  EXPECT_EQ(f.recent.Jobs.Entries(), jobs);
  EXPECT_EQ(f.recent.Editor.Entries(), (Entries{Path("x.qvu"), Path("D.qvi"), "", "", ""}));
  EXPECT_TRUE(f.window.ItemVisible("MRUG9"));
  EXPECT_FALSE(f.window.ItemVisible("MRUG10"));
  EXPECT_EQ(f.window.ItemText("MRUG4"), "&d " + Path("e.qvi"));
  EXPECT_EQ(f.window.ItemText("MRU2"), "&2 " + Path("D.qvi"));
}

TEST_F(DeleteFile, AFileInNoListIsMovedAndNoListChanges) {
  const std::string loose = Touch("loose.q3i");
  f.recent.Jobs.SetEntries({Path("a.qvi")});
  f.chooser.openAnswers = {loose};
  f.ui.answers = {Answer::Ok};
  DeleteJobFile(f.shell);
  EXPECT_TRUE(trash.Holds("loose.q3i"));
  EXPECT_EQ(f.recent.Jobs.Entry(0), Path("a.qvi"));
  // Success adds no message after the question.
  EXPECT_EQ(Texts(), std::vector<int>{TextDeleteQuestion});
}

TEST_F(DeleteFile, FailuresAndCancelsLeaveFileAndLists) {
  const std::string kept = Touch("kept.qvi");
  f.recent.Jobs.SetEntries({Path("missing.qvi"), kept});
  const Entries before = f.recent.Jobs.Entries();

  // A missing file: 297, the lists untouched.
  f.chooser.openAnswers = {Path("missing.qvi")};
  f.ui.answers = {Answer::Ok};
  DeleteJobFile(f.shell);
  // The question comes first and the failure shows only after the user has agreed.
  EXPECT_EQ(Texts(), (std::vector<int>{TextDeleteQuestion, TextDeleteFailed}));
  EXPECT_EQ(f.ui.events[1].kind, MessageKind::Error);

  // Cancel at the question, and a cancelled dialog.
  f.ui.events.clear();
  f.chooser.openAnswers = {kept};
  f.ui.answers = {Answer::Cancel};
  DeleteJobFile(f.shell);
  // The first call used up both the chosen file and the Cancel. This one finds no dialog answer
  // left, which counts as a cancelled dialog, so no second question is recorded.
  DeleteJobFile(f.shell);
  EXPECT_EQ(Texts(), std::vector<int>{TextDeleteQuestion});
  EXPECT_TRUE(QFile::exists(QString::fromStdString(kept)));
  EXPECT_EQ(f.recent.Jobs.Entries(), before);
  // Calls are collected from the start of the test, so this covers the failed delete as well:
  // without a change to a list no menu is redrawn.
  EXPECT_TRUE(f.window.calls.empty());
}

TEST_F(DeleteFile, OnlyExistingFilesGoToTheTrash) {
  const std::string file = Touch("a.qvi");
  // A folder with a job extension, to show that the name alone is not enough: it must be refused
  // and left in place.
  ASSERT_TRUE(QDir().mkpath(dir.filePath("folder.qvi")));
  EXPECT_FALSE(DeleteFileToRecycleBin(Path("none.qvi")));
  EXPECT_FALSE(DeleteFileToRecycleBin(Path("folder.qvi")));
  EXPECT_TRUE(QDir(dir.filePath("folder.qvi")).exists());
  EXPECT_TRUE(DeleteFileToRecycleBin(file));
  EXPECT_TRUE(trash.Holds("a.qvi"));
  // The file has already gone to the trash, so a repeated delete fails.
  EXPECT_FALSE(DeleteFileToRecycleBin(file));
}

// ---- Opening a job entry -------------------------------------------------------------

class OpenJobEntry : public RecentCommands {
 protected:
  // The base goes first because it checks the folder into which the job files are written.
  void SetUp() override {
    RecentCommands::SetUp();
    beam2D = WriteJob(shell_test::Cantilever2D(), "Beam.qvi");
    // The capital letters are deliberate: the extension must be recognised as 3D whatever its
    // case.
    beam3D = WriteJob(Beam3D(), "Frame.Q3I");
    asData = WriteJob(shell_test::Cantilever2D(), "Beam.dat");
    damaged = Path("Damaged.qvi");
    QFile file(QString::fromStdString(damaged));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\x01\x02 not a job\r\n");
    file.close();
    // The tests open entries by position: 1 is the 3D job, 2 the 2D job named .dat, 3 the 2D job,
    // 4 the damaged file, 5 a missing one. 6 to 9 stay empty.
    f.recent.Jobs.SetEntries({Path("a.qvi"), beam3D, asData, beam2D, damaged, Path("gone.qvi")});
    // Flags the open leaves alone.
    f.state.JobSaved = true;
    f.state.CalculationDone = true;
    f.state.ResultsAvailable = true;
    f.state.ExampleLoaded = true;
    f.state.Display.DxfImported = true;
  }
  // What holds after any successful read. Of the flags raised in SetUp, those for results, a
  // loaded example and an imported DXF are down again, while JobSaved is still up. A test must
  // copy the list into order before it opens the entry, since the list is expected to keep its
  // order.
  void ExpectReadAs(const std::string& entry) {
    EXPECT_EQ(f.state.JobFileName, entry);
    // The base name keeps the folder and loses the last extension: Beam.qvi becomes Beam.
    EXPECT_EQ(f.state.JobBaseName, entry.substr(0, entry.rfind('.')));
    EXPECT_TRUE(f.state.JobSaved);
    EXPECT_FALSE(f.state.ResultsAvailable);
    EXPECT_FALSE(f.state.ExampleLoaded);
    EXPECT_FALSE(f.state.Display.DxfImported);
    EXPECT_TRUE(f.window.ItemChecked("Coordinaten"));
    EXPECT_EQ(f.window.Count("CloseAllChildWindows"), 1);
    EXPECT_GE(f.window.Count("UpdateMainCaption"), 1);
    ASSERT_FALSE(f.ui.events.empty());
    const auto& last = f.ui.events.back();
    EXPECT_EQ(last.textNo, TextJobFileRead);
    EXPECT_EQ(last.kind, MessageKind::Information);
    EXPECT_EQ(last.text, Text(TextJobFileRead) + entry);
    EXPECT_EQ(f.recent.Jobs.Entries(), order);
  }

  // Searches from the end, as the menus may be set more than once; rfind from position 0 tests for
  // the prefix. Empty when there was no such call.
  std::string LastMenuCall() const {
    for (auto it = f.window.calls.rbegin(); it != f.window.calls.rend(); ++it)
      if (it->rfind("SetMenusForCalculationType", 0) == 0) return *it;
    return {};
  }

  std::string beam2D, beam3D, asData, damaged;
  Entries order;
};

TEST_F(OpenJobEntry, The2DEntryAsksFirstAndStaysInPlace) {
  order = f.recent.Jobs.Entries();
  f.ui.answers = {Answer::Ok};
  MRUGOpenChild(f.shell, 3);
  EXPECT_EQ(f.ui.events.front().textNo, TextNewJobQuestion);
  EXPECT_TRUE(f.job.Is2D());
  // The job in memory started out empty of these, so two nodes and one beam can only come from the
  // file.
  EXPECT_EQ(f.job.NodeCount, 2);
  EXPECT_EQ(f.job.BeamCount, 1);
  EXPECT_EQ(LastMenuCall(), "SetMenusForCalculationType(true)");
  ExpectReadAs(beam2D);
}

TEST_F(OpenJobEntry, AnyOtherExtensionThanQ3IIsReadAs2D) {
  order = f.recent.Jobs.Entries();
  f.ui.answers = {Answer::Ok};
  MRUGOpenChild(f.shell, 2);
  EXPECT_EQ(f.ui.events.front().textNo, TextNewJobQuestion);
  EXPECT_EQ(f.job.NodeCount, 2);
  ExpectReadAs(asData);
}

TEST_F(OpenJobEntry, The3DEntryAsksNothing) {
  order = f.recent.Jobs.Entries();
  MRUGOpenChild(f.shell, 1);
  // No answer is queued and the read message is the sole event, so a 3D entry replaces the job
  // without the question a 2D entry asks.
  EXPECT_EQ(Texts(), std::vector<int>{TextJobFileRead});
  EXPECT_TRUE(f.job.Is3D());
  EXPECT_EQ(f.job.NodeCount, 3);
  EXPECT_EQ(f.job.BeamCount, 2);
  // The menus follow the kind of calculation of the job read.
  EXPECT_EQ(LastMenuCall(), "SetMenusForCalculationType(false)");
  ExpectReadAs(beam3D);
}

TEST_F(OpenJobEntry, CancelMissingAndDamagedFilesLeaveTheJob) {
  f.job = shell_test::Cantilever2D();
  // Beam.qvi holds a static job, so a menu call with false later on shows that the menus follow
  // the job kept in memory.
  f.job.StaticCalculation = false;
  f.state.JobFileName = Path("Old.qvi");
  f.state.JobBaseName = Path("Old");
  const Job before = f.job;
  order = f.recent.Jobs.Entries();

  f.ui.answers = {Answer::Cancel};
  MRUGOpenChild(f.shell, 3);
  EXPECT_EQ(Texts(), std::vector<int>{TextNewJobQuestion});
  // The question precedes any closing of windows, so a Cancel leaves them all open.
  EXPECT_TRUE(f.window.calls.empty());

  f.ui.events.clear();
  MRUGOpenChild(f.shell, 5);
  // The file's presence is checked before the question, so a missing one gives a warning and asks
  // nothing.
  EXPECT_EQ(Texts(), std::vector<int>{TextFileNotPresent});

  f.ui.events.clear();
  MRUGOpenChild(f.shell, 9);  // empty
  EXPECT_TRUE(f.ui.events.empty());

  f.ui.answers = {Answer::Ok};
  MRUGOpenChild(f.shell, 4);
  const std::vector<int> texts = Texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), TextJobFileRead), 0);
  EXPECT_GT(texts.size(), 1u);  // the question and the reader's message
  // The old job's windows went before the read; the menus follow the job
  // kind, also after a refused read.
  EXPECT_EQ(f.window.calls, (std::vector<std::string>{"CloseAllChildWindows",
                                                      "SetMenusForCalculationType(false)"}));

  EXPECT_TRUE(f.job == before);
  EXPECT_EQ(f.state.JobFileName, Path("Old.qvi"));
  EXPECT_EQ(f.state.JobBaseName, Path("Old"));
  // Stays up after a refused read, whereas a successful one lowers it.
  EXPECT_TRUE(f.state.ResultsAvailable);
  EXPECT_EQ(f.recent.Jobs.Entries(), order);
}

// A window of the old job that will not close (its question answered No)
// keeps the old job: nothing is read, and the user is told to close it.
TEST_F(OpenJobEntry, AWindowThatStaysOpenKeepsTheOldJob) {
  f.job = shell_test::Cantilever2D();
  f.job.StaticCalculation = false;
  const Job before = f.job;
  // One child window is open and refuses to close.
  f.window.childWindows = f.window.windowsThatStay = 1;
  f.ui.answers = {Answer::Ok};
  MRUGOpenChild(f.shell, 3);
  // The user has already agreed to a new job when the window refuses, so both texts appear, in
  // this order.
  EXPECT_EQ(Texts(), (std::vector<int>{TextNewJobQuestion, TextCloseWindowsFirst}));
  EXPECT_TRUE(f.job == before);
  // Once it is closed the job is read.
  f.window.windowsThatStay = 0;
  f.ui.events.clear();
  f.ui.answers = {Answer::Ok};
  MRUGOpenChild(f.shell, 3);
  // The job in memory had this set to false, so true proves that the file was read.
  EXPECT_TRUE(f.job.StaticCalculation);
  EXPECT_EQ(f.ui.events.back().textNo, TextJobFileRead);
}

}  // namespace
}  // namespace quorv::recent_commands_test
