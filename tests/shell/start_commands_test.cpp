// "Start Calculation", the Input/checking warning and "Echo input data" on
// small frames built in code, with the real job writer, input check and echo
// writer, in a temporary folder; the main window and the file dialog are the
// shell's stand-ins.
#include "shell/start_commands.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <optional>
#include <string>
#include <vector>

#include "engine2d/frame_generators.h"
#include "jobfile/job_file_2d.h"
#include "model/job_file_names.h"
#include "model/localized_texts.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "reports/output_viewer.h"
#include "shell/job_commands.h"
#include "shell_test_support.h"

namespace quorv::start_commands_test {
namespace {

// Two spans of 4 along X, pinned at the left and held vertically at the
// right, a nodal load at the middle node in every base case.
Job TwoSpans(int baseCases = 1) {
  FrameBuilder2D b(baseCases);
  const auto n1 = b.Node(0.0, 0.0);
  const auto n2 = b.Node(4.0, 0.0);
  const auto n3 = b.Node(8.0, 0.0);
  TSection2D section;
  section.E = 2.1e8;
  section.I = 1e-4;
  b.Beam(n1, n2, section);
  b.Beam(n2, n3, section);
  b.Pin(n1);
  b.Support(n3, FreeMarker, 0.0, FreeMarker);
  // Base cases count from 1. Every case gets the same load, so none of them is empty when the
  // input check looks at the job.
  for (int c = 1; c <= baseCases; ++c) b.NodalLoad(c, n2, 0.0, -10.0, 0.0);
  return b.Build();
}

std::string ReadBytes(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  QFile file(QString::fromStdString(path));
  // ASSERT_TRUE returns from the function it stands in, so it needs a void function and ends only
  // this helper; the calling test goes on.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

bool Exists(const std::string& path) {
  return QFileInfo::exists(QString::fromStdString(path));
}

class StartCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid() && config_.isValid());
    // The settings file is kept in a folder of its own, so it does not turn up among the job files
    // when a test lists folder_.
    store_.emplace(config_.filePath("settings.ini"));
    AppSettings() = Settings{};
    // This must follow the reset of the settings, which would wipe the folder out again. The same
    // path goes into folder_, from which Path builds its names.
    AppSettings().DefaultDirectory = folder_ = dir_.path().toStdString();
    startFolder_ = config_.path().toStdString();
    f.state.StartFolder = startFolder_;
    f.job = TwoSpans();
  }

  std::string Path(const std::string& name) const { return folder_ + "/" + name; }

  // The job as read from `name` in the folder: its names set, not yet saved.
  void OpenedAs(const std::string& name) {
    // The file is written with a state and an interface of its own, so that preparing it leaves no
    // trace in the fixture's state or recorded messages.
    ProgramState state;
    RecordingUserInterface ui;
    ASSERT_TRUE(WriteJob2D(Path(name), f.job, state, ui).done());
    f.state.JobFileName = Path(name);
    // The base name is the full path without its extension: Beam.qvi in the folder gives the
    // folder's path followed by /Beam.
    f.state.JobBaseName = JobBaseNameOf(Path(name));
    f.state.JobSaved = false;
  }

  // The job saved under `name`.
  void SavedAs(const std::string& name) {
    OpenedAs(name);
    // OpenedAs clears this flag, so it can only be set afterwards.
    f.state.JobSaved = true;
  }

  // These steps hold after a start that went through and also after one stopped by a cancelled
  // dialog, a failed write or an input error. CalculationDone is therefore true even where nothing
  // was calculated. The refusal because of another open window is the exception: it comes earlier
  // and leaves all of this unchanged.
  void ExpectFinalSteps() const {
    EXPECT_FALSE(f.window.ItemEnabled("UnitskNandmeters1"));
    EXPECT_FALSE(f.window.unitsPanelEnabled);
    EXPECT_TRUE(f.state.CalculationDone);
    EXPECT_FALSE(f.state.Display.SavePictureMode);
    EXPECT_FALSE(f.ui.WaitCursorShown());
  }

  ScopedSettings keepSettings_;
  QTemporaryDir dir_;
  QTemporaryDir config_;
  std::optional<ScopedSettingsStore> store_;
  std::string folder_;
  std::string startFolder_;
  shell_test::ShellFixture f;
};

TEST_F(StartCommandsTest, OnlyTheOutputWindowAndTheLogOpenAreClosedAndTheStartGoesOn) {
  SavedAs("Beam.qvi");
  // Both counts are 2, so the output window and the log are the only ones open. A higher first
  // count, such as the 3 in the next test, means that another window is open too.
  f.window.childWindows = f.window.outputAndLogWindows = 2;
  BerekeningStartenClick(f.shell);
  EXPECT_EQ(f.window.Count("CloseOutputAndLogWindows"), 1);
  EXPECT_EQ(f.window.startDialogsOpened, 1);
  EXPECT_TRUE(f.ui.TextNumbers().empty());
  EXPECT_TRUE(f.chooser.saveRequests.empty());  // saved already: nothing asked, nothing written
  EXPECT_EQ(f.state.OutputFileName, Path("Beam.qvu"));
  ExpectFinalSteps();
}

TEST_F(StartCommandsTest, AnotherOpenWindowRefusesWithNothingElseChanged) {
  for (const bool sound : {true, false}) {
    SCOPED_TRACE(sound ? "with sound" : "without sound");
    AppSettings().SoundOnWarnings = sound;
    f.ui.events.clear();
    f.ui.beeps = 0;
    // The old name serves as a mark: it must still be there after the refusal, which shows that
    // the start stopped before deriving a new one.
    f.state.OutputFileName = "old.qvu";
    f.window.childWindows = 3;
    f.window.outputAndLogWindows = 2;
    BerekeningStartenClick(f.shell);
    EXPECT_EQ(f.ui.TextNumbers(), std::vector<int>{TextCloseAllBeforeCalculation});
    EXPECT_EQ(f.ui.events[0].kind, MessageKind::Warning);
    EXPECT_EQ(f.ui.beeps, sound ? 1 : 0);
    EXPECT_TRUE(f.window.unitsPanelEnabled);
    EXPECT_TRUE(f.window.ItemEnabled("UnitskNandmeters1"));
    EXPECT_FALSE(f.state.CalculationDone);
    EXPECT_EQ(f.state.OutputFileName, "old.qvu");
    EXPECT_TRUE(f.chooser.saveRequests.empty());
    EXPECT_EQ(f.window.startDialogsOpened, 0);
  }
}

TEST_F(StartCommandsTest, AFreshlyOpenedJobIsSavedUnderItsOwnNameWithoutAQuestion) {
  struct Case {
    std::string file, output;
  };
  // The output name keeps the case of the base name but always gets a lower-case extension, so
  // BEAM.QVI gives BEAM.qvu. An unknown extension such as .data is replaced, not added to.
  for (const Case& c : {Case{"Beam.qvi", "Beam.qvu"}, Case{"BEAM.QVI", "BEAM.qvu"},
                        Case{"Beam.data", "Beam.qvu"}}) {
    SCOPED_TRACE(c.file);
    f.ui.events.clear();
    f.chooser.saveRequests.clear();
    f.window.startDialogsOpened = 0;
    OpenedAs(c.file);
    WriteBytes(Path(c.file), "stale");
    // The answer is the job's own file. It exists, but as it belongs to this job no question about
    // replacing it may follow.
    f.chooser.saveAnswers.push_back(Path(c.file));
    BerekeningStartenClick(f.shell);

    ASSERT_EQ(f.chooser.saveRequests.size(), 1u);
    const FileDialogRequest& request = f.chooser.saveRequests[0];
    // The proposal always ends in .qvi, so Beam.data is proposed as Beam.qvi, while the file
    // written is the one the chooser answers with.
    EXPECT_EQ(request.proposedName, JobBaseNameOf(Path(c.file)) + ".qvi");
    EXPECT_EQ(request.folder, folder_);
    EXPECT_EQ(request.defaultSuffix, "qvi");
    EXPECT_EQ(request.filter, JobSaveFilter(f.job));
    EXPECT_TRUE(f.ui.TextNumbers().empty());
    EXPECT_TRUE(f.state.JobSaved);
    EXPECT_NE(ReadBytes(Path(c.file)), "stale");  // written again
    // The picture is named after the job with 2.svg added to the base name, so Beam.qvi gives
    // Beam2.svg.
    EXPECT_TRUE(Exists(DerivedFileName(JobBaseNameOf(Path(c.file)), "2.svg")));
    EXPECT_EQ(f.state.OutputFileName, Path(c.output));
    EXPECT_TRUE(f.state.Display.EditorSetFilter);
    EXPECT_EQ(f.window.startDialogsOpened, 1);
    ExpectFinalSteps();
  }
}

TEST_F(StartCommandsTest, AnotherExistingFileIsReplacedOnlyAfterYes) {
  for (const Answer answer : {Answer::Yes, Answer::No}) {
    const bool yes = answer == Answer::Yes;
    SCOPED_TRACE(yes ? "Yes" : "No");
    // The job is opened again in each pass because the Yes pass changes its name to the other
    // file.
    OpenedAs("Beam.qvi");
    // Each answer has its own file, so what the Yes pass writes cannot be mistaken for a result of
    // the No pass.
    const std::string other = Path(yes ? "Other1.qvi" : "Other2.qvi");
    WriteBytes(other, "someone else's");
    f.ui.events.clear();
    f.ui.answers = {answer};
    f.window.startDialogsOpened = 0;
    f.state.OutputFileName.clear();
    f.chooser.saveAnswers.push_back(other);
    BerekeningStartenClick(f.shell);

    ASSERT_FALSE(f.ui.events.empty());
    EXPECT_EQ(f.ui.events[0].type, RecordingUserInterface::Event::Type::Ask);
    EXPECT_EQ(f.ui.events[0].text, Text(TextFileExists1) + other + Text(TextFileExists2));
    EXPECT_EQ(f.ui.events[0].buttons, Buttons::YesNo);
    EXPECT_EQ(f.state.JobSaved, yes);
    // After Yes the old content must be gone, after No it must still be there. Both sides turn
    // over together, so one line covers the two cases.
    EXPECT_EQ(ReadBytes(other) == "someone else's", !yes);
    EXPECT_EQ(f.state.JobFileName, yes ? other : Path("Beam.qvi"));
    EXPECT_EQ(f.state.OutputFileName, yes ? JobBaseNameOf(other) + ".qvu" : "");
    EXPECT_EQ(f.window.startDialogsOpened, yes ? 1 : 0);
    if (!yes) {
      EXPECT_EQ(f.ui.TextNumbers().back(), TextSaveBeforeCalculation);
    }
    ExpectFinalSteps();
  }
}

TEST_F(StartCommandsTest, AnUnnamedJobIsProposedInTheDefaultFolderAndCancelStopsWith283) {
  struct Case {
    const char* frameMode;
    std::string baseName, proposed, suffix;
  };
  const std::vector<Case> cases{
      {FrameMode2D, "", Path("No name.qvi"), "qvi"},
      {FrameMode3D, "", Path("No name.q3i"), "q3i"},
      {FrameMode2D, "Hall", Path("Hall.qvi"), "qvi"},  // a bare name
      {FrameMode2D, "/elsewhere/Hall", "/elsewhere/Hall.qvi", "qvi"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.proposed);
    f.job.FrameMode = c.frameMode;
    f.state.JobBaseName = c.baseName;
    f.state.JobFileName.clear();
    f.state.JobSaved = false;
    f.state.OutputFileName = "old.qvu";
    // It starts as true so that a reset can be seen: the plane jobs leave it alone and the space
    // job clears it.
    f.state.Display.PlotLayoutRead = true;
    f.ui.events.clear();
    f.chooser.saveRequests.clear();
    // No answer is queued in this test, which the chooser treats as Cancel.
    BerekeningStartenClick(f.shell);

    ASSERT_EQ(f.chooser.saveRequests.size(), 1u);
    EXPECT_EQ(f.chooser.saveRequests[0].proposedName, c.proposed);
    EXPECT_EQ(f.chooser.saveRequests[0].defaultSuffix, c.suffix);
    if (c.baseName.empty()) {
      // The placeholder name stays in the state even though the dialog was cancelled.
      EXPECT_EQ(f.state.JobBaseName, Text(TextNoName));
    }
    // The conversion to std::string makes this a comparison of the text; two character pointers
    // would be compared by address.
    EXPECT_EQ(f.state.Display.PlotLayoutRead, c.frameMode == std::string(FrameMode2D));
    EXPECT_EQ(f.ui.TextNumbers(), std::vector<int>{TextSaveBeforeCalculation});
    EXPECT_EQ(f.ui.events[0].kind, MessageKind::Error);
    EXPECT_FALSE(f.state.JobSaved);
    EXPECT_EQ(f.state.OutputFileName, "old.qvu");
    EXPECT_EQ(f.window.startDialogsOpened, 0);
    EXPECT_TRUE(f.errors.lines.empty());  // no check ran
    ExpectFinalSteps();
  }
}

TEST_F(StartCommandsTest, AFailedWriteStartsNothingAndKeepsTheNames) {
  OpenedAs("Beam.qvi");
  // The folder does not exist, so the write fails after the chooser has answered. The new name may
  // reach the state only once the file is written, which is why the old names are expected below.
  f.chooser.saveAnswers.push_back(Path("missing folder/Beam.qvi"));
  BerekeningStartenClick(f.shell);
  EXPECT_FALSE(f.state.JobSaved);
  EXPECT_EQ(f.state.JobFileName, Path("Beam.qvi"));
  EXPECT_EQ(f.state.JobBaseName, Path("Beam"));
  EXPECT_FALSE(Exists(Path("missing folder/Beam2.svg")));
  EXPECT_EQ(f.ui.TextNumbers().back(), TextSaveBeforeCalculation);
  EXPECT_EQ(f.window.startDialogsOpened, 0);
  ExpectFinalSteps();
}

TEST_F(StartCommandsTest, AnExampleIsNotWrittenAndItsOutputGoesToTheCommandFolder) {
  struct Case {
    const char* frameMode;
    bool defaultFolderGone;
    std::string output;
  };
  const std::vector<Case> cases{
      {FrameMode2D, false, "/" + Text(TextExampleOutput2D)},
      {FrameMode3D, false, "/" + Text(TextExampleOutput3D)},
      {FrameMode2D, true, "/" + Text(TextExampleOutput2D)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output + (c.defaultFolderGone ? " (default folder gone)" : ""));
    // With a default folder that does not exist, the start folder takes its place, and the output
    // name is built on that.
    AppSettings().DefaultDirectory = c.defaultFolderGone ? Path("gone") : folder_;
    const std::string commandFolder = c.defaultFolderGone ? startFolder_ : folder_;
    // The files present before the click are subtracted from the list afterwards, so only what the
    // click added remains.
    const QStringList before = QDir(QString::fromStdString(commandFolder)).entryList(QDir::Files);
    f.job = TwoSpans();
    f.job.FrameMode = c.frameMode;
    f.state.ExampleLoaded = true;
    f.state.JobSaved = false;
    f.window.startDialogsOpened = 0;
    BerekeningStartenClick(f.shell);

    EXPECT_TRUE(f.chooser.saveRequests.empty());
    EXPECT_FALSE(f.state.JobSaved);
    EXPECT_EQ(f.state.OutputFileName, commandFolder + c.output);
    // Nothing but the example's picture appears.
    QStringList added = QDir(QString::fromStdString(commandFolder)).entryList(QDir::Files);
    for (const QString& name : before) added.removeAll(name);
    const bool is2D = c.frameMode == std::string(FrameMode2D);
    // The picture takes its name from the example's output, not from the job: the base name with
    // 2.svg for a plane job or 3.svg for one in space.
    const QString picture = QString::fromStdString(
        JobBaseNameOf(Text(is2D ? TextExampleOutput2D : TextExampleOutput3D)) +
        (is2D ? "2.svg" : "3.svg"));
    EXPECT_EQ(added, QStringList{picture});
    // A picture left behind would already be in the first list of a later pass over the same
    // folder and would not count as added.
    QFile::remove(QString::fromStdString(commandFolder) + "/" + picture);
    ExpectFinalSteps();
  }
}

TEST_F(StartCommandsTest, AnInfluenceLineJobGetsNoPictureAndLosesItsResults) {
  f.job.InfluenceLineCount = 1;
  // Entries count from 1, so one influence line needs two places and the one at index 0 is unused.
  f.job.InfluenceLines.resize(2);
  f.job.InfluenceLines.Beams[1] = 1;
  f.job.InfluenceLines.Places[1] = 2.0;
  // Set to true beforehand, so that the false expected after the click shows the results being
  // dropped.
  f.state.ResultsAvailable = true;
  f.state.JobBaseName = Path("Lines");
  f.chooser.saveAnswers.push_back(Path("Lines.qvi"));
  BerekeningStartenClick(f.shell);
  EXPECT_TRUE(f.state.JobSaved);
  EXPECT_TRUE(Exists(Path("Lines.qvi")));
  EXPECT_FALSE(Exists(Path("Lines2.svg")));
  EXPECT_FALSE(f.state.ResultsAvailable);
  EXPECT_EQ(f.window.startDialogsOpened, 1);
}

TEST_F(StartCommandsTest, AnInputErrorListsItAndOpensNoStartDialog) {
  FrameBuilder2D b;
  b.Node(0.0, 0.0);
  b.Node(4.0, 0.0);
  b.Beam(1, 2);
  // Both ends are node 2, so the length is 0 and the input check must report it. The node numbers
  // follow the order in which the nodes were added, starting from 1.
  b.Beam(2, 2);  // of no length
  b.Pin(1);
  b.Pin(2);
  f.job = b.Build();
  SavedAs("Broken.qvi");
  f.window.menuStates.Disable("BelastingCombinaties1");
  BerekeningStartenClick(f.shell);
  EXPECT_FALSE(f.errors.lines.empty());
  // The job was marked as saved before the click; an input error takes that mark away again.
  EXPECT_FALSE(f.state.JobSaved);
  EXPECT_EQ(f.window.startDialogsOpened, 0);
  // The menu states are passed on to the window even when the check finds errors.
  EXPECT_EQ(f.window.Count("ApplyMenuStates"), 1);
  ExpectFinalSteps();
}

TEST_F(StartCommandsTest, TheCheckMayEnableItemsOfTheMenu) {
  // One base case with a combination: the check opens the combinations
  // item so that they can be removed.
  f.job.CombinationCount = 1;
  // Combination 1 takes base case 1 with a factor of 1.5.
  SetCombination(f.job, 1, {1}, {1.5});
  SavedAs("Combined.qvi");
  f.window.menuStates.Disable("BelastingCombinaties1");
  BerekeningStartenClick(f.shell);
  EXPECT_EQ(f.errors.lines, std::vector<std::string>{Text(1469)});
  EXPECT_TRUE(f.window.menuStates["BelastingCombinaties1"].enabled);
}

TEST_F(StartCommandsTest, EnvelopesNeedMoreThanOneCase) {
  struct Case {
    int baseCases;
    bool earthquake;
    bool envelopes;
  };
  for (const Case& c : {Case{1, false, false}, Case{2, false, true}, Case{1, true, true}}) {
    SCOPED_TRACE(std::to_string(c.baseCases) + (c.earthquake ? " + earthquake" : ""));
    f.job = TwoSpans(c.baseCases);
    f.job.Earthquake.SwitchedOn = c.earthquake;
    SavedAs("Cases.qvi");
    // The item starts in the opposite state of the one expected, so the start has to change it in
    // every row. A single base case disables it; two cases, or one case with an earthquake, enable
    // it.
    f.window.Item("Omhullenden1").enabled = !c.envelopes;
    BerekeningStartenClick(f.shell);
    EXPECT_EQ(f.window.ItemEnabled("Omhullenden1"), c.envelopes);
  }
}

// Starts no program and reports success, and keeps the names of the files whose viewer was to be
// closed.
class FakeViewers : public ViewerProcesses {
 public:
  bool Start(const std::string&, const std::vector<std::string>&, const std::string&) override {
    return true;
  }
  void Close(const std::string& file) override { closed.push_back(file); }
  std::vector<std::string> closed;
};

TEST_F(StartCommandsTest, TheWordProcessorShowingTheLastOutputIsClosed) {
  FakeViewers viewers;
  const ScopedViewerProcesses scoped(viewers);
  f.state.ExternalViewerFileName = Path("Beam.qvu");
  for (const int viewer : {0, 2}) {
    AppSettings().ExternalTextProcessor = viewer;
    SavedAs("Beam.qvi");
    BerekeningStartenClick(f.shell);
  }
  // The list is gathered over both viewer settings, so exactly one close took place in the two
  // starts; a second one would add an entry and fail the test.
  EXPECT_EQ(viewers.closed, std::vector<std::string>{Path("Beam.qvu")});
}

TEST_F(StartCommandsTest, InputCheckingWarnsOnceAfterEachStart) {
  SavedAs("Beam.qvi");
  BerekeningStartenClick(f.shell);
  f.ui.events.clear();
  InvoerControleClick(f.shell);
  // The first click gives the warning and clears CalculationDone. The second finds the flag false
  // and stays silent, so only one message is recorded until the next start sets it again.
  InvoerControleClick(f.shell);
  EXPECT_EQ(f.ui.TextNumbers(), std::vector<int>{TextInputChangedWarning});
  EXPECT_FALSE(f.state.CalculationDone);

  for (const char* mode : {FrameMode2D, FrameMode3D}) {
    f.job.FrameMode = mode;
    // Set again in each pass: a plane job must leave the flag true, a job in space must clear it.
    f.state.Display.ResultPlot3D = true;
    InvoerControleClick(f.shell);
    EXPECT_EQ(f.state.Display.ResultPlot3D, mode == std::string(FrameMode2D)) << mode;
  }
}

TEST_F(StartCommandsTest, EchoGoesBesideTheOutputAndLeavesTheJobAlone) {
  // This output folder differs from the job's folder, so the first case shows which of the two
  // decides.
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Path("out"))));
  struct Case {
    std::string output, job, echoFolder;
  };
  // The folder of the output name comes first. Without an output name the echo goes to folder_,
  // which is both the job's folder and the default one, and it stays there when the job name is
  // empty too.
  const std::vector<Case> cases{
      {Path("out/Beam.qvu"), Path("Beam.qvi"), Path("out")},
      {"", Path("Beam.qvi"), folder_},
      {"", "", folder_},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.echoFolder + " for '" + c.output + "'");
    f.ui.textWindowRequests.clear();
    // The last two cases write to the same place; without the removal the echo of one could pass
    // for the echo of the other.
    QFile::remove(QString::fromStdString(c.echoFolder + "/Echo"));
    // SavedAs sets the job name itself, so the names of the case are filled in after it.
    SavedAs("Beam.qvi");
    const std::string jobBytes = ReadBytes(Path("Beam.qvi"));
    const QDateTime jobTime = QFileInfo(QString::fromStdString(Path("Beam.qvi"))).lastModified();
    f.state.OutputFileName = c.output;
    f.state.JobFileName = c.job;

    const std::string echo = EchoInputData(f.shell);
    EXPECT_EQ(echo, c.echoFolder + "/Echo");
    EXPECT_FALSE(ReadBytes(echo).empty());
    ASSERT_EQ(f.ui.textWindowRequests.size(), 1u);
    EXPECT_EQ(f.ui.textWindowRequests[0].path, echo);
    EXPECT_EQ(f.state.OutputFileName, c.output);
    EXPECT_EQ(f.state.JobFileName, c.job);
    EXPECT_EQ(ReadBytes(Path("Beam.qvi")), jobBytes);
    // The equal time of change, on top of the equal bytes, shows that the job file was not even
    // rewritten with the same content.
    EXPECT_EQ(QFileInfo(QString::fromStdString(Path("Beam.qvi"))).lastModified(), jobTime);
  }
}

}  // namespace
}  // namespace quorv::start_commands_test
