// The job commands of the Files menu without windows: New job, the read
// road, Load input, Save and Save As, on small jobs written by the real
// writers into a temporary folder and read back by the real readers.
#include "shell/job_commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell_test_support.h"
#include "dynamics/wall_mesher.h"
#include "engine2d/frame_generators.h"
#include "host/window_host.h"
#include "jobfile/job_file_2d.h"
#include "jobfile/job_file_3d.h"
#include "jobfile/job_file_errors.h"
#include "jobfile/job_file_frame.h"
#include "model/beam_properties.h"
#include "model/job_clearing.h"
#include "model/localized_texts.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "shell/main_captions.h"

namespace quorv::job_commands_test {
namespace {

using shell_test::Cantilever2D;
using shell_test::Cantilever3D;
using shell_test::ShellFixture;

// Runs the job commands through a ShellFixture whose window, file chooser and user interface take
// prepared answers and record what the commands asked of them. A test first sets the job, the
// state and the answers, then calls a command, and finally compares the job, the state, the
// recorded calls and the files on disk. The job files go through the real writers and readers, so
// an expected node count proves a real round trip. Settings and command flags are global, and
// Reset gives the settings their defaults and the test a new folder and fixture.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces the whole content. Binary mode keeps the \r\n line ends of job files unchanged, as
// ReadBytes does on the way back.
void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

bool Exists(const std::string& path) {
  return QFile::exists(QString::fromStdString(path));
}

// A portal of three beams: it differs from the cantilevers in every count.
Job Portal2D() {
  // Two columns of height 4 and a girder of length 6 between them: 4 nodes and 3 beams. The later
  // tests recognise this job by those counts, against 3 nodes for the 3D cantilever.
  FrameBuilder2D b;
  const auto n1 = b.Node(0.0, 0.0);
  const auto n2 = b.Node(0.0, 4.0);
  const auto n3 = b.Node(6.0, 4.0);
  const auto n4 = b.Node(6.0, 0.0);
  b.Beam(n1, n2);
  b.Beam(n2, n3);
  b.Beam(n3, n4);
  b.Fix(n1);
  b.Pin(n4);
  b.NodalLoad(1, n2, 5.0, 0.0, 0.0);
  return b.Build();
}

// Gives a test its own temporary directory, settings store and shell fixture. Tests that loop over
// cases call Reset themselves, so that answers, recorded calls and files of one case cannot leak
// into the next.
class JobCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    store_ = std::make_unique<ScopedSettingsStore>(dir_.filePath("settings.ini"));
    Reset();
  }

  // A fresh context on an empty folder of jobs, with the settings at their defaults.
  void Reset() {
    AppSettings() = Settings();
    // The counter gives a new folder per call, jobs1 from SetUp and jobs2 from the next Reset.
    // Files written before a Reset therefore stay readable under their old full paths, while
    // Folder() and Path() move on.
    folder_ = dir_.filePath(QString("jobs%1").arg(++folders_)).toStdString();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder_)));
    f = std::make_unique<ShellFixture>();
    f->state.StartFolder = folder_;
    // The caption is worked out from f at the moment it is asked for, so it shows the job and file
    // name of that moment. This lets a test detect a caption updated before the new name was set.
    f->window.captionSource = [this] {
      return MainCaption(CaptionPrefixFor(f->job), f->state.JobFileName);
    };
  }

  std::string Folder() const { return folder_; }
  std::string Path(const std::string& name) const { return Folder() + "/" + name; }
  // Hidden entries are included, so a temporary file left behind by a writer would show up. QDir
  // sorts by name, which lets the tests compare the result with an ordered list.
  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    for (const QString& name :
         QDir(QString::fromStdString(Folder()))
             .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
      names.push_back(name.toStdString());
    return names;
  }

  // Writes `job` with the writer of its kind and returns the file's name.
  std::string WriteJob(Job job, const std::string& name) {
    // The state and the user interface are local, so writing a test file leaves no events or names
    // in the fixture under test. The path returned is the full one, not just the name passed in.
    const std::string path = Path(name);
    ProgramState state;
    RecordingUserInterface ui;
    const JobFileStatus status =
        job.Is2D() ? WriteJob2D(path, job, state, ui) : WriteJob3D(path, job, state, ui);
    EXPECT_TRUE(status.done()) << status.message;
    return path;
  }

  // An open job with a name of its own, saved, calculated, with input marks.
  void OpenOldJob() {
    // The check mark on Coordinaten is what the load command takes as input being present. Two
    // child windows are open, so a test can tell whether a command closed them. The file old.qvi
    // is named here but not written.
    f->job = Cantilever2D();
    f->state.JobFileName = Path("old.qvi");
    f->state.JobBaseName = Path("old");
    f->state.JobSaved = true;
    f->state.CalculationDone = true;
    f->window.SetItemChecked("Coordinaten", true);
    f->window.childWindows = 2;
  }

  // Members are destroyed in reverse order, so the fixture and the settings store are gone before
  // the directory that holds their files is removed.
  QTemporaryDir dir_;
  std::unique_ptr<ScopedSettingsStore> store_;
  std::string folder_;
  int folders_ = 0;
  std::unique_ptr<ShellFixture> f;
};

// ---- New job -------------------------------------------------------------------------

TEST_F(JobCommandsTest, NewJobCancelledChangesNothing) {
  OpenOldJob();
  // The whole job is copied beforehand, so the comparison below covers its full content and not
  // just a few counts.
  const Job job = f->job;
  const std::string fileName = f->state.JobFileName;
  f->ui.answers = {Answer::Cancel};
  EXPECT_FALSE(NieuwProbleem(f->shell, true));
  EXPECT_EQ(f->ui.TextNumbers(), std::vector<int>{TextNewJobQuestion});
  EXPECT_TRUE(f->job == job);
  EXPECT_EQ(f->state.JobFileName, fileName);
  EXPECT_TRUE(f->state.JobSaved);
  EXPECT_TRUE(f->window.calls.empty());
  EXPECT_EQ(f->window.childWindows, 2);
}

// Gives nearly every flag and menu item checked below the opposite value first, so that a New job
// that left one alone would be noticed. Kind and unit system are the two things that have to
// survive.
TEST_F(JobCommandsTest, NewJobOnA3DJobKeepsItsKindAndUnits) {
  f->job = Cantilever3D();
  f->job.UnitSystem.UnitNo = 2;
  f->job.GeomNonLinear = true;
  f->job.ShearDeformation = true;
  f->state.JobFileName = Path("span.q3i");
  f->state.JobSaved = f->state.ResultsAvailable = f->state.EigenResultsAvailable = true;
  f->state.CalculationDone = f->state.ExampleLoaded = true;
  f->state.Display.ViewDirectionChanged = true;
  f->window.childWindows = 3;
  f->window.unitsPanelEnabled = false;
  for (const char* item :
       {"UnitskNandmeters1", "SchrijvenGegAls", "BerekeningStarten", "ToolButton8", "Coordinaten"})
    f->window.SetItemEnabled(item, false);
  for (const char* item : {"Coordinaten", "Voorspanning1", "Invloedslijnen1"})
    f->window.SetItemChecked(item, true);
  f->window.SetItemEnabled("Eigenfrequenties1", true);
  f->ui.answers = {Answer::Ok};

  ASSERT_TRUE(NieuwProbleem(f->shell, true));

  EXPECT_EQ(f->job.FrameMode, FrameMode3D);
  EXPECT_EQ(f->job.UnitSystem.UnitNo, 2);
  EXPECT_EQ(f->job.NodeCount, 0);
  EXPECT_EQ(f->job.BeamCount, 0);
  EXPECT_FALSE(f->job.GeomNonLinear);
  EXPECT_FALSE(f->job.ShearDeformation);
  // The empty job is the job at start: one base case with its load records.
  Job atStart;
  ProgramState startState;
  atStart.FrameMode = f->job.FrameMode;
  atStart.UnitSystem = f->job.UnitSystem;
  // The expected empty job is built by the same defaults routine with the kind and units copied
  // in, so the comparison follows that routine when its defaults change.
  NewJobDefaults(atStart, startState);
  EXPECT_EQ(f->job.DistributedLoads.size(), atStart.DistributedLoads.size());
  EXPECT_EQ(f->job.NodalLoadCounts, atStart.NodalLoadCounts);
  EXPECT_EQ(f->job.BaseCaseTexts, atStart.BaseCaseTexts);
  EXPECT_EQ(f->state.JobBaseName, Text(TextNoName));
  EXPECT_EQ(f->state.JobFileName, "");
  EXPECT_FALSE(f->state.JobSaved || f->state.ResultsAvailable || f->state.EigenResultsAvailable ||
               f->state.CalculationDone || f->state.ExampleLoaded ||
               f->state.Display.ViewDirectionChanged);
  EXPECT_EQ(f->window.childWindows, 0);
  EXPECT_TRUE(f->window.unitsPanelEnabled);
  for (const char* item : {"UnitskNandmeters1", "SchrijvenGeg", "SchrijvenGegAls",
                           "BerekeningStarten", "ToolButton5", "ToolButton8", "Coordinaten"})
    EXPECT_TRUE(f->window.ItemEnabled(item)) << item;
  EXPECT_FALSE(f->window.ItemEnabled("Eigenfrequenties1"));
  for (const char* item : {"Coordinaten", "Voorspanning1", "Invloedslijnen1"})
    EXPECT_FALSE(f->window.ItemChecked(item)) << item;
  // The caption comes last, for the empty job of the same kind.
  ASSERT_FALSE(f->window.calls.empty());
  EXPECT_EQ(f->window.calls.back(), "UpdateMainCaption");
  ASSERT_EQ(f->window.captions.size(), 1u);
  EXPECT_EQ(f->window.captions[0], MainCaption(CaptionPrefixFor(f->job), ""));
  EXPECT_NE(f->window.captions[0].find(Text(309)), std::string::npos);
  // The waiting state must be left as often as it was entered; a count above 0 would mean that the
  // command ended while still showing it.
  EXPECT_EQ(f->ui.waitDepth, 0);
}

TEST_F(JobCommandsTest, NewJobWithoutQuestionLeavesTheWindowsOpen) {
  // The second argument false skips both the question and the closing of windows, so the two
  // windows from OpenOldJob are still counted afterwards. The job and its file name are cleared
  // all the same.
  OpenOldJob();
  // The commands' flags of the old job do not survive it either.
  AppWindowCommandFlags().CombinationBeamPick = true;
  AppWindowCommandFlags().BeamPickForOutput = true;
  f->state.Display.CombinationBeamText = "1-3";
  ASSERT_TRUE(NieuwProbleem(f->shell, false));
  EXPECT_FALSE(AppWindowCommandFlags().CombinationBeamPick);
  EXPECT_FALSE(AppWindowCommandFlags().BeamPickForOutput);
  EXPECT_EQ(f->state.Display.CombinationBeamText, "");
  EXPECT_TRUE(f->ui.events.empty());
  EXPECT_EQ(f->window.childWindows, 2);
  EXPECT_EQ(f->job.NodeCount, 0);
  EXPECT_EQ(f->state.JobFileName, "");
}

// ---- The read road -------------------------------------------------------------------

TEST_F(JobCommandsTest, ReadRoadShowsTheJobKindsItems) {
  Job influence = Portal2D();
  influence.InfluenceLineCount = 1;
  // The records are used from index 1, so one influence line needs a size of 2 and index 0 stays
  // unused.
  influence.InfluenceLines.resize(2);
  influence.InfluenceLines.Beams[1] = 2;
  influence.InfluenceLines.Places[1] = 3.0;
  const std::string path = WriteJob(influence, "influence.qvi");

  // N14 is made visible first, so that finding it hidden afterwards proves that the read road hid
  // it.
  f->window.SetItemVisible("N14", true);
  // The third argument says whether the file is a 3D job and the fourth whether to ask before
  // reading. With false, false a 2D file is read with no question, hence the empty event list.
  ASSERT_EQ(ReadJobFileRoad(f->shell, path, false, false), JobReadOutcome::Read);
  EXPECT_EQ(f->job.InfluenceLineCount, 1);
  EXPECT_TRUE(f->ui.events.empty());
  EXPECT_EQ(f->state.JobFileName, path);
  EXPECT_EQ(f->state.JobBaseName, Path("influence"));
  EXPECT_TRUE(f->state.Display.CoordinatesEntered);
  EXPECT_FALSE(f->window.ItemVisible("N14"));
  EXPECT_TRUE(f->window.ItemEnabled("Invloedslijnen1"));
  EXPECT_FALSE(f->window.ItemEnabled("Gekoppeldeknopen1"));
  // These load items stay disabled as long as the job has an influence line. The portal read
  // further down has none and must enable ToolButton8 again, so the items have to be set in both
  // directions on a read.
  for (const char* item :
       {"ToolButton8", "ToolButton9", "plotStaafbelastingen1", "plotKnoopbelastingen1"})
    EXPECT_FALSE(f->window.ItemEnabled(item)) << item;
  for (const char* item : {"ToolButton5", "ToolButton7", "BerekeningStarten", "UnitskNandmeters1"})
    EXPECT_TRUE(f->window.ItemEnabled(item)) << item;
  EXPECT_EQ(f->window.Count("UpdateUnitsCaptions"), 1);

  // The next job without influence lines gets its load plots back.
  ASSERT_EQ(ReadJobFileRoad(f->shell, WriteJob(Portal2D(), "portal.qvi"), false, false),
            JobReadOutcome::Read);
  EXPECT_TRUE(f->window.ItemEnabled("ToolButton8"));
  EXPECT_TRUE(f->window.ItemEnabled("Gekoppeldeknopen1"));
}

TEST_F(JobCommandsTest, ReadRoadAsksBeforeA2DReadOnly) {
  // Both files are written before the old job is opened. The writes use their own state and leave
  // the fixture alone.
  const std::string path2D = WriteJob(Portal2D(), "portal.qvi");
  const std::string path3D = WriteJob(Cantilever3D(), "span.q3i");
  OpenOldJob();
  const Job old = f->job;

  f->ui.answers = {Answer::Cancel};
  EXPECT_EQ(ReadJobFileRoad(f->shell, path2D, false, true), JobReadOutcome::Cancelled);
  EXPECT_TRUE(f->job == old);
  EXPECT_EQ(f->state.JobFileName, Path("old.qvi"));

  // The one answer was used up by the 2D read. Asking is switched on here too, yet the list of
  // texts below still holds just the question from the first read, so the 3D read asked nothing.
  EXPECT_EQ(ReadJobFileRoad(f->shell, path3D, true, true), JobReadOutcome::Read);
  EXPECT_EQ(f->ui.TextNumbers(), std::vector<int>{TextNewJobQuestion});
  EXPECT_TRUE(f->job.Is3D());
  EXPECT_EQ(f->job.NodeCount, 3);
}

TEST_F(JobCommandsTest, ReadRoadFailuresKeepTheOpenJob) {
  OpenOldJob();
  const Job old = f->job;
  std::string damaged = ReadBytes(WriteJob(Portal2D(), "damaged.qvi"));
  // Puts an x at the end of the line before NumberOfBeams, which makes the numeric input there
  // invalid. If the marker were not found, insert would throw on the npos position, so the test
  // cannot go on with an undamaged file.
  damaged.insert(damaged.find("\r\n  NumberOfBeams"), "x");
  WriteBytes(Path("damaged.qvi"), damaged);

  struct Case {
    const char* what;
    std::string file;
    bool is3D;
  };
  for (const Case& c :
       {Case{"damaged 2D", Path("damaged.qvi"), false}, Case{"missing 2D", Path("gone.qvi"), false},
        Case{"missing 3D", Path("gone.q3i"), true}}) {
    SCOPED_TRACE(c.what);
    // The cases share one fixture, so events and calls are cleared to make the counts below belong
    // to the current case.
    f->ui.events.clear();
    f->window.calls.clear();
    // A failed read leaves the open job, both names and the window untouched and reports exactly
    // one error, whether the file is damaged or missing.
    EXPECT_EQ(ReadJobFileRoad(f->shell, c.file, c.is3D, false), JobReadOutcome::Failed);
    EXPECT_TRUE(f->job == old);
    EXPECT_EQ(f->state.JobFileName, Path("old.qvi"));
    EXPECT_EQ(f->state.JobBaseName, Path("old"));
    ASSERT_EQ(f->ui.events.size(), 1u);
    EXPECT_EQ(f->ui.events[0].kind, MessageKind::Error);
    EXPECT_TRUE(f->window.calls.empty());
  }
}

// ---- Load input ----------------------------------------------------------------------

TEST_F(JobCommandsTest, LoadInput) {
  enum class Pick { Cancel, Good2D, Good3D, Damaged2D, Txt };
  // One run of the load command: whether input is present, the answers given in order, the file
  // picked, the texts expected in order, and whether the file dialog should be reached at all.
  struct Case {
    const char* what;
    bool inputPresent;
    std::deque<Answer> answers;
    Pick pick;
    std::vector<int> texts;  // questions and messages, in order
    bool dialog;
  };
  // Text 272 (TextReplaceInput) is asked before the dialog and just when input is present. Text
  // 280 (TextNewJobQuestion) follows after a 2D file is picked. With input and a 2D file both
  // appear, so two answers are needed; a 3D file needs one.
  const Case cases[] = {
      {"no input: no question", false, {Answer::Ok}, Pick::Good2D, {TextNewJobQuestion}, true},
      {"input, 272 cancelled", true, {Answer::Cancel}, Pick::Good2D, {TextReplaceInput}, false},
      {"input, 2D job",
       true,
       {Answer::Ok, Answer::Ok},
       Pick::Good2D,
       {TextReplaceInput, TextNewJobQuestion},
       true},
      {"input, 3D job", true, {Answer::Ok}, Pick::Good3D, {TextReplaceInput}, true},
      {"input, 280 cancelled",
       true,
       {Answer::Ok, Answer::Cancel},
       Pick::Good2D,
       {TextReplaceInput, TextNewJobQuestion},
       true},
      {"wrong extension", false, {}, Pick::Txt, {TextWrongExtension}, true},
      {"damaged 2D job",
       false,
       {Answer::Ok},
       Pick::Damaged2D,
       {TextNewJobQuestion, TextInvalidNumericInput},
       true},
      {"dialog cancelled", false, {}, Pick::Cancel, {}, true},
  };
  // The upper case extension checks that .QVI is accepted as a 2D job just like .qvi.
  const std::string good2D = WriteJob(Portal2D(), "PORTAL.QVI");
  const std::string good3D = WriteJob(Cantilever3D(), "span.q3i");
  std::string damaged = ReadBytes(WriteJob(Portal2D(), "damaged.qvi"));
  damaged.insert(damaged.find("\r\n  NumberOfBeams"), "x");
  WriteBytes(Path("damaged.qvi"), damaged);
  // The content is a valid 2D job, so the refusal in the wrong extension case can come from the
  // name alone.
  WriteBytes(Path("notes.txt"), ReadBytes(good2D));
  // Reset changes Folder(), so the folder holding the prepared files is remembered before the loop
  // starts.
  const std::string fixtures = Folder();

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    OpenOldJob();
    // OpenOldJob has just set this check mark, so the case has to overrule it afterwards.
    f->window.SetItemChecked("Coordinaten", c.inputPresent);
    f->ui.answers = c.answers;
    std::string chosen;
    switch (c.pick) {
      case Pick::Cancel:
        break;
      case Pick::Good2D:
        chosen = good2D;
        break;
      case Pick::Good3D:
        chosen = good3D;
        break;
      case Pick::Damaged2D:
        chosen = fixtures + "/damaged.qvi";
        break;
      case Pick::Txt:
        chosen = fixtures + "/notes.txt";
        break;
    }
    // For a cancelled dialog no answer is queued, and the chooser then returns no file.
    if (!chosen.empty()) f->chooser.openAnswers.push_back(chosen);
    const Job old = f->job;
    // Set after Reset, which puts the settings back to their defaults. It differs from the folder
    // of the prepared files, so the change checked further down is visible.
    AppSettings().DefaultDirectory = dir_.path().toStdString();

    InlezenGegClick(f->shell);

    EXPECT_EQ(f->ui.TextNumbers(), c.texts);
    // The saved mark is dropped in all the cases, even when the first question is cancelled.
    // CalculationDone survives in that one case, since it is cleared on the way to the dialog.
    EXPECT_FALSE(f->state.JobSaved);
    EXPECT_EQ(f->state.CalculationDone, !c.dialog);
    ASSERT_EQ(f->chooser.openRequests.size(), c.dialog ? 1u : 0u);
    if (!c.dialog) {
      EXPECT_EQ(f->window.childWindows, 2);
      continue;
    }
    const FileDialogRequest& request = f->chooser.openRequests[0];
    EXPECT_EQ(request.filter, Text(TextOpenFilter));
    EXPECT_EQ(request.title, Text(TextOpenTitle));
    EXPECT_EQ(request.filterIndex, 1);
    EXPECT_EQ(request.folder, dir_.path().toStdString());
    EXPECT_TRUE(request.preview);
    // Every child window was closed before the dialog.
    EXPECT_EQ(f->window.calls.front(), "CloseAllChildWindows");
    EXPECT_EQ(f->window.childWindows, 0);
    if (!chosen.empty()) {
      // The folder of the picked file becomes the new default even if the file is then refused,
      // damaged or declined at the second question.
      EXPECT_EQ(AppSettings().DefaultDirectory, fixtures);
    }

    // The file was read when a good one was picked and the last answer was Ok. Cases without
    // answers pick Txt or Cancel, so the test on the left keeps back() from being called on an
    // empty deque. For "input, 280 cancelled" the last answer is Cancel and read is false.
    const bool read =
        (c.pick == Pick::Good2D || c.pick == Pick::Good3D) && c.answers.back() == Answer::Ok;
    if (read) {
      // The counts tell the files apart: 3 nodes for the 3D cantilever, 4 for the 2D portal.
      EXPECT_EQ(f->job.NodeCount, c.pick == Pick::Good3D ? 3 : 4);
      EXPECT_EQ(f->job.Is3D(), c.pick == Pick::Good3D);
      EXPECT_EQ(f->state.JobFileName, chosen);
      // Both extensions take four characters with their dot, so cutting four from the end leaves
      // the base name: /x/PORTAL.QVI gives /x/PORTAL.
      EXPECT_EQ(f->state.JobBaseName, chosen.substr(0, chosen.size() - 4));
      ASSERT_FALSE(f->window.captions.empty());
      EXPECT_EQ(f->window.captions.back(), MainCaption(CaptionPrefixFor(f->job), chosen));
      EXPECT_TRUE(f->window.ItemChecked("Coordinaten"));
      EXPECT_TRUE(f->window.ItemChecked("Voorspanning1"));
      EXPECT_TRUE(f->window.ItemEnabled("SchrijvenGeg"));
      EXPECT_EQ(f->recent.Jobs.Entry(0), chosen);
      // A 2D pick sets the menus once even if the read is then declined or fails, as the check at
      // the end of the loop shows, and a second time when it succeeds. A 3D job gets there once.
      EXPECT_EQ(f->window.Count("SetMenusForCalculationType(true)"),
                c.pick == Pick::Good2D ? 2 : 1);
      continue;
    }
    // Nothing was read: the job, the caption and the job list are as they were.
    EXPECT_TRUE(f->job == old);
    EXPECT_TRUE(f->window.captions.empty());
    EXPECT_EQ(f->recent.Jobs.Entry(0), "");
    // After a failed or declined load the mark still tells whether the old job has input, so the
    // next load asks or skips text 272 as before.
    EXPECT_TRUE(f->window.ItemChecked("Coordinaten") == c.inputPresent);
    if (c.pick == Pick::Txt) {
      // The names already took the chosen file.
      EXPECT_EQ(f->state.JobFileName, chosen);
      EXPECT_EQ(f->state.JobBaseName, fixtures + "/notes");
      EXPECT_EQ(f->ui.beeps, 1);
      EXPECT_EQ(f->window.Count("SetMenusForCalculationType(true)"), 0);
    } else {
      // A cancelled dialog, a declined question and a damaged file leave the old names in place,
      // unlike the wrong extension above.
      EXPECT_EQ(f->state.JobFileName, Path("old.qvi"));
      EXPECT_EQ(f->state.JobBaseName, Path("old"));
    }
    if (c.pick == Pick::Damaged2D || c.pick == Pick::Good2D) {
      EXPECT_EQ(f->window.Count("SetMenusForCalculationType(true)"), 1);
    }
  }
}

// A window of the old job that will not close keeps it: no dialog, no read.
TEST_F(JobCommandsTest, LoadInputWithAWindowThatStaysOpenKeepsTheOldJob) {
  // One window is open and one refuses to close, so the count cannot reach zero. The command then
  // has to stop with a message before it opens the dialog.
  f->window.childWindows = f->window.windowsThatStay = 1;
  OpenJobFile(f->shell);
  EXPECT_TRUE(f->chooser.openRequests.empty());
  ASSERT_FALSE(f->ui.events.empty());
  EXPECT_EQ(f->ui.events.back().textNo, TextCloseWindowsFirst);
}

TEST_F(JobCommandsTest, LoadInputDialogFollowsTheJobKindAndAGoneFolder) {
  f->job = Cantilever3D();
  // The folder does not exist, so the dialog opens in the start folder instead, which Reset set to
  // Folder(). The 3D job selects the second filter; the 2D cases above get the first.
  AppSettings().DefaultDirectory = Path("deleted");
  OpenJobFile(f->shell);
  ASSERT_EQ(f->chooser.openRequests.size(), 1u);
  EXPECT_EQ(f->chooser.openRequests[0].filterIndex, 2);
  EXPECT_EQ(f->chooser.openRequests[0].folder, Folder());
}

// ---- Save and Save As ----------------------------------------------------------------

TEST_F(JobCommandsTest, SaveOfANewJobProposesNaamloos) {
  f->job = Portal2D();
  f->window.geometryWindows = f->window.childWindows = 0;
  // Switched on beforehand, so that finding it off shows that a cancelled save clears it.
  f->state.Display.SavePictureMode = true;
  SchrijvenGegClick(f->shell);
  ASSERT_EQ(f->chooser.saveRequests.size(), 1u);
  const FileDialogRequest& request = f->chooser.saveRequests[0];
  // The job has no file name, so plain Save turns into a dialog with a proposed name. No answer is
  // queued, which counts as cancelling: nothing is written, and neither the saved mark nor the job
  // list changes.
  EXPECT_EQ(request.proposedName, "Naamloos");
  EXPECT_EQ(request.folder, Folder());
  EXPECT_EQ(request.filter, Text(TextSaveFilter2D) + " {*.qvi}|*.qvi");
  EXPECT_EQ(request.defaultSuffix, "qvi");
  EXPECT_FALSE(f->state.JobSaved);
  EXPECT_FALSE(f->state.Display.SavePictureMode);
  EXPECT_TRUE(FolderEntries().empty());
  EXPECT_FALSE(f->recent.Jobs.AnySet());
  EXPECT_GE(f->window.Count("CloseGeometryWindows"), 1);
}

TEST_F(JobCommandsTest, OpenChildWindowsStopBothSaves) {
  // Save and Save As have the same signature, so one loop runs both through the same expectations.
  for (void (*command)(ShellContext&) : {&SchrijvenGegClick, &SchrijvenGegAlsClick}) {
    Reset();
    OpenOldJob();
    f->window.geometryWindows = 1;
    f->state.Display.SavePictureMode = true;
    command(f->shell);
    EXPECT_EQ(f->ui.TextNumbers(), std::vector<int>{TextCloseWindowsFirst});
    EXPECT_TRUE(f->chooser.saveRequests.empty());
    EXPECT_TRUE(FolderEntries().empty());
    EXPECT_FALSE(f->state.Display.SavePictureMode);
    // The command does close the geometry window, yet it still refuses the save in the same run,
    // so no dialog was opened and no file written.
    EXPECT_EQ(f->window.geometryWindows, 0);
  }
}

TEST_F(JobCommandsTest, SaveAsOntoAnExistingFileAsksFirst) {
  for (const Answer answer : {Answer::No, Answer::Yes}) {
    SCOPED_TRACE(answer == Answer::Yes ? "Yes" : "No");
    Reset();
    f->job = Portal2D();
    f->state.JobFileName = Path("mine.qvi");
    f->state.JobBaseName = Path("mine");
    f->state.JobSaved = true;
    const std::string other = Path("other.qvi");
    // The bytes are no valid job, so after No they prove that the file was left alone, and after
    // Yes a successful read proves that it was replaced.
    WriteBytes(other, "old bytes");
    f->chooser.saveAnswers.push_back(other);
    f->ui.answers = {answer};

    SchrijvenGegAlsClick(f->shell);

    ASSERT_EQ(f->chooser.saveRequests.size(), 1u);
    EXPECT_EQ(f->chooser.saveRequests[0].proposedName, Path("mine.qvi"));
    ASSERT_EQ(f->ui.events.size(), 1u);
    // The question names the full path of the file that would be overwritten, placed between the
    // two halves of the text.
    EXPECT_EQ(f->ui.events[0].text, Text(TextFileExists1) + other + Text(TextFileExists2));
    EXPECT_FALSE(f->state.Display.SavePictureMode);
    if (answer == Answer::No) {
      EXPECT_EQ(ReadBytes(other), "old bytes");
      EXPECT_EQ(f->state.JobFileName, Path("mine.qvi"));
      EXPECT_EQ(f->state.JobBaseName, Path("mine"));
      EXPECT_TRUE(f->state.JobSaved);
      // The loop allows for no caption update at all, but an update that did happen must still
      // show the old name.
      for (const std::string& caption : f->window.captions)
        EXPECT_EQ(caption, MainCaption(CaptionPrefixFor(f->job), Path("mine.qvi")));
      EXPECT_TRUE(f->recent.Jobs.Entry(0).empty());
      EXPECT_FALSE(Exists(Path("other2.svg")));
    } else {
      Job back;
      ProgramState backState;
      bool failed = false;
      // Reading the file back with the real reader checks its content, which the state flags alone
      // would not show.
      ASSERT_TRUE(ReadJob2D(other, back, backState, f->ui, failed, ProgramWallMesher()).done());
      EXPECT_EQ(back.NodeCount, 4);
      EXPECT_EQ(back.BeamCount, 3);
      EXPECT_EQ(f->state.JobFileName, other);
      EXPECT_EQ(f->state.JobBaseName, Path("other"));
      EXPECT_TRUE(f->state.JobSaved);
      EXPECT_EQ(f->recent.Jobs.Entry(0), other);
      ASSERT_FALSE(f->window.captions.empty());
      EXPECT_EQ(f->window.captions.back(), MainCaption(CaptionPrefixFor(f->job), other));
      // The picture takes the base name followed by the dimension: other.qvi gives other2.svg. In
      // the 3D test below span.q3i gives span3.svg.
      EXPECT_TRUE(Exists(Path("other2.svg")));
    }
  }
}

TEST_F(JobCommandsTest, A3DJobIsSavedWithItsOwnExtension) {
  f->job = Cantilever3D();
  f->chooser.saveAnswers.push_back(Path("span.q3i"));  // typed "span", suffix added
  SchrijvenGegClick(f->shell);
  ASSERT_EQ(f->chooser.saveRequests.size(), 1u);
  // The suffix and the filter follow the kind of the job, so a 3D job is not offered the 2D
  // extension.
  EXPECT_EQ(f->chooser.saveRequests[0].defaultSuffix, "q3i");
  EXPECT_EQ(f->chooser.saveRequests[0].filter, Text(TextSaveFilter3D) + " {*.q3i}|*.q3i");
  EXPECT_TRUE(f->state.JobSaved);
  // The job and its picture.
  EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"span.q3i", "span3.svg"}));

  Job back;
  ProgramState backState;
  ASSERT_TRUE(ReadJob3D(Path("span.q3i"), back, backState, f->ui).status.done());
  EXPECT_TRUE(back.Is3D());
  EXPECT_EQ(back.NodeCount, 3);
}

TEST_F(JobCommandsTest, SaveOfASavedJobWritesItAndItsPicture) {
  f->job = Portal2D();
  f->state.JobFileName = Path("Hall.qvi");
  f->state.JobBaseName = Path("Hall");
  f->state.JobSaved = true;
  SchrijvenGegClick(f->shell);
  // A job that already has a file name is written straight to it, with neither a dialog nor a
  // question about overwriting.
  EXPECT_TRUE(f->chooser.saveRequests.empty());
  EXPECT_TRUE(f->ui.events.empty());
  EXPECT_EQ(f->ui.beeps, 1);
  EXPECT_TRUE(f->state.JobSaved);
  // Picture mode stays on after a save that went through, while the tests with a cancelled,
  // refused or failed save expect it to be off.
  EXPECT_TRUE(f->state.Display.SavePictureMode);
  EXPECT_EQ(f->recent.Jobs.Entry(0), Path("Hall.qvi"));
  EXPECT_TRUE(f->window.ItemVisible("MRUG1"));
  EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"Hall.qvi", "Hall2.svg"}));
  // Loading the picture into the renderer proves that it is well-formed SVG and not merely a file
  // with the right name.
  QSvgRenderer picture(QString::fromStdString(Path("Hall2.svg")));
  EXPECT_TRUE(picture.isValid());
  EXPECT_EQ(f->window.calls.back(), "CloseGeometryWindows");
}

// Makes the write fail in two ways, by an injected fault and by a folder without write permission,
// for Save, Save As onto the same file and Save As under another name. In each case the old file,
// the names and the job list must stay, and the job must count as unsaved.
TEST_F(JobCommandsTest, AFailedWriteIsNotASave) {
  struct Case {
    const char* what;
    bool saveAs;
    bool readOnlyFolder;
    const char* chosen = "job.qvi";  // the name chosen in Save As
  };
  for (const Case& c :
       {Case{"Save, write fault", false, false}, Case{"Save As, write fault", true, false},
        Case{"Save As another name, write fault", true, false, "new.qvi"},
        Case{"Save, read-only folder", false, true}, Case{"Save As, read-only folder", true, true},
        Case{"Save As another name, read-only folder", true, true, "new.qvi"}}) {
    SCOPED_TRACE(c.what);
    if (c.readOnlyFolder && geteuid() == 0) continue;  // the superuser writes anyway
    Reset();
    f->job = Portal2D();
    const std::string target = Path("job.qvi");
    WriteBytes(target, "old job bytes");
    f->state.JobFileName = target;
    f->state.JobBaseName = Path("job");
    f->state.JobSaved = true;
    // The list starts with two entries that are not the job, so both an added entry and a lost one
    // would break the comparison after the command.
    f->recent.Jobs.SetEntries({Path("a.qvi"), Path("b.qvi")});
    const std::vector<std::string> lists = f->recent.Jobs.Entries();
    if (c.saveAs) {
      f->chooser.saveAnswers.push_back(Path(c.chosen));
      // Yes is ready for the question about overwriting job.qvi, so that the write itself is what
      // fails. The name new.qvi does not exist yet.
      f->ui.answers = {Answer::Yes};
    }
    // The fault acts while this object exists. The optional lets a case go without it, and leaving
    // the loop body removes it before the next case writes its own files.
    std::optional<ScopedJobWriteFault> fault;
    if (!c.readOnlyFolder) fault.emplace([](std::int64_t) { return 101; });
    if (c.readOnlyFolder) {
      // Mode 0555 leaves the folder readable but takes away the right to create or replace entries
      // in it.
      ASSERT_EQ(chmod(Folder().c_str(), 0555), 0);
    }

    c.saveAs ? SchrijvenGegAlsClick(f->shell) : SchrijvenGegClick(f->shell);

    // Write permission is restored before the checks, so that a fatal check further down cannot
    // leave a folder that the temporary directory is unable to clean up.
    if (c.readOnlyFolder) chmod(Folder().c_str(), 0755);
    EXPECT_EQ(ReadBytes(target), "old job bytes");
    // Neither a half-written new.qvi nor a picture nor a hidden temporary file may remain beside
    // the old job.
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"job.qvi"});
    // The mark was true before the command, so a failed write has to clear it actively and not
    // just leave it unset.
    EXPECT_FALSE(f->state.JobSaved);
    EXPECT_EQ(f->recent.Jobs.Entries(), lists);
    // The job keeps the name of the file that holds it, which the caption shows.
    EXPECT_EQ(f->state.JobFileName, target);
    EXPECT_EQ(f->state.JobBaseName, Path("job"));
    // No beep of a successful save (the writer beeps for its own refusals).
    if (!c.readOnlyFolder) {
      EXPECT_EQ(f->ui.beeps, 0);
    }
    ASSERT_FALSE(f->ui.events.empty());
    EXPECT_EQ(f->ui.events.back().kind, MessageKind::Error);
    EXPECT_FALSE(f->state.Display.SavePictureMode);
  }
}

// A job read by "Load input", written by "Save input As" under another name
// and read again is the same job, and the file written is the file read.
TEST_F(JobCommandsTest, SaveAsThenLoadInputGivesBackTheSameJob) {
  for (const char* fixture : {"full_2d.qvi", "full_3d.q3i"}) {
    SCOPED_TRACE(fixture);
    Reset();
    const QString source =
        QDir::cleanPath(QStringLiteral(QUORV_TEST_DATA_DIR "/../../jobfile/data/") + fixture);
    const std::string original = Path(fixture);
    // QFile::copy does not overwrite, which works here because Reset has just made an empty
    // folder. The copy also keeps the test from writing beside the shared data files.
    ASSERT_TRUE(QFile::copy(source, QString::fromStdString(original)));
    // The extension is carried over, since the load command chooses between the 2D and the 3D
    // reader by it.
    const std::string copy =
        Path(std::string("copy") + (original.ends_with("q3i") ? ".q3i" : ".qvi"));
    f->window.childWindows = 0;

    f->chooser.openAnswers.push_back(original);
    // No input is marked after Reset, so text 272 is not asked. The 3D file does not use this
    // answer, and the assignment before the second load replaces what is left.
    f->ui.answers = {Answer::Ok};  // 280 before a 2D read
    InlezenGegClick(f->shell);
    ASSERT_EQ(f->state.JobFileName, original);
    ASSERT_GT(f->job.NodeCount, 0);
    // The job is kept as first read, because the second load replaces f->job and would leave
    // nothing to compare with.
    const Job asRead = f->job;

    f->chooser.saveAnswers.push_back(copy);
    SchrijvenGegAlsClick(f->shell);
    ASSERT_TRUE(f->state.JobSaved);
    // Equal bytes are a stricter check than equal jobs: a change of number format or line order
    // would show here even if it read back to the same values.
    EXPECT_EQ(ReadBytes(copy), ReadBytes(original));

    f->chooser.openAnswers.push_back(copy);
    // The first load marked the input as present, so the second one asks 272 before the dialog,
    // and for the 2D file 280 after it.
    f->ui.answers = {Answer::Ok, Answer::Ok};  // 272 (input present), 280
    InlezenGegClick(f->shell);
    ASSERT_EQ(f->state.JobFileName, copy);
    EXPECT_TRUE(f->job == asRead);
  }
}

}  // namespace
}  // namespace quorv::job_commands_test
