// The numerical-output dialog on jobs built in code and computed by the
// engine: what it offers for each kind of job, the Apply and its refusals,
// the file names and the unity quick scan.
#include "reports/ui/numerical_output_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

#include "../../engine2d/beam_evaluation_fixture.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/settings.h"
#include "runcontrol/unity_quick_scan.h"

namespace quorv::numerical_output_window_test {
namespace {

namespace fs = std::filesystem;

// A row of `beams` simply supported beams of 4 m, q = 10 kN/m in every case,
// with `combinations` combinations of case 1 and the last case.
Job Beams(std::int32_t cases, std::int32_t combinations, std::int32_t beams = 2) {
  // Each beam has two nodes of its own and touches no other: beam 2 runs from node 3 at x = 8 to
  // node 4 at x = 12.
  FrameBuilder2D f(cases);
  for (std::int32_t b = 0; b < beams; ++b) {
    f.Node(8.0 * b, 0), f.Node(8.0 * b + 4.0, 0);
    f.Beam(2 * b + 1, 2 * b + 2, TSection2D{2.1e8, 28.48e-4, 1e-4, 0.0, 0.3, 0.0});
    f.Pin(2 * b + 1);
    f.Support(2 * b + 2, FreeMarker, 0.0, FreeMarker);
    // The load grows with the case number: case 1 has 10, case 2 has 20. The quick scan test
    // relies on this to make case 2 decisive.
    for (std::int32_t c = 1; c <= cases; ++c) f.DistributedLoad(c, b + 1, 10.0 * c, 10.0 * c, 270.0);
  }
  Job& j = f.job();
  j.SelfWeight = false;
  for (PropertyRow& row : j.BeamProps.PropertyRows) {
    // Equal moduli above and below make the bending stresses equal in size on both sides. The
    // compression limit is entered as a negative number.
    row[PropModulusAbove] = row[PropModulusUnder] = 194.3e-6;
    row[PropMaxTension] = 160.0;
    row[PropMaxCompression] = -160.0;
  }
  // With 3 cases each combination is 1.35 x case 1 + 1.5 x case 3. With 0 combinations the lists
  // are empty, except the texts, which hold one entry more than there are combinations.
  j.CombinationCount = combinations;
  j.CombinationSizes.assign(static_cast<std::size_t>(combinations), 2);
  j.CombinationCases.assign(static_cast<std::size_t>(combinations),
                            {1, static_cast<std::uint16_t>(cases)});
  j.CombinationFactors.assign(static_cast<std::size_t>(combinations), {1.35, 1.5});
  j.CombinationTexts.assign(static_cast<std::size_t>(combinations) + 1, "");
  return f.Build();
}

// A test builds a job, passes it to Open, sets controls and calls the window's methods directly,
// without an event loop. What the window does is read back from three places: message numbers in
// ui, files in folder, and in shown the names it asked to have displayed. The window works on
// run's state and on userJob, so both have to outlive it.
struct Dialog : ::testing::Test {
  ScopedSettings settings;
  ScopedLanguage language;
  fs::path folder;
  std::unique_ptr<EngineRun2D> run;
  Job userJob;
  RecordingUserInterface ui;
  std::vector<std::string> shown;
  int closedOutputWindows = 0;
  // A QPointer turns null when its window is deleted, so a test may delete the window itself and
  // TearDown then deletes nothing.
  QPointer<NumericalOutputWindow> window;

  void SetUp() override {
    AppSettings().RtfOutput = false;
    AppSettings().ScientificFormat = false;
    AppSettings().ExternalTextProcessor = 0;
    AppSettings().SoundOnWarnings = true;
    CurrentLanguage().LanguageResOffset = EnglishResOffset;
    // Process id and test name keep tests that run side by side out of each other's folder;
    // anything left there under the same name is removed first.
    folder = fs::temp_directory_path() /
             ("quorv_numerical_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override {
    // Deleted here, while the members it was given still exist.
    delete window.data();
    fs::remove_all(folder);
  }

  void Open(const Job& job, bool calculate = true,
            const std::function<void(Job&)>& calculated = {}) {
    // This destroys the previous run, whose state an earlier window still uses. A test that opens
    // twice deletes its window first.
    run = std::make_unique<EngineRun2D>(job);
    if (calculate) {
      ASSERT_TRUE(run->RunWithLoads());
      // Runs after the calculation and before the copy, so a change made here reaches
      // CalculatedJob but not userJob, which is taken from the argument.
      if (calculated) calculated(run->job);
      run->state.results.CalculatedJob = std::make_shared<Job>(run->job);
    }
    userJob = job;
    ProgramState& s = run->state;
    s.JobFileName = (folder / "frame.qvi").string();
    s.JobBaseName = (folder / "frame").string();
    s.OutputFileName = (folder / "frame.qvu").string();
    NumericalOutputServices services;
    // heldFile is looked up at each call, so a test can name a file as in use after the window has
    // been opened.
    services.Environment.FileHeldByOtherProgram = [this](const std::string& path) {
      return path == heldFile;
    };
    services.ShowFile = [this](const std::string& name) { shown.push_back(name); };
    services.CloseOutputWindow = [this] { ++closedOutputWindows; };
    window = new NumericalOutputWindow(userJob, s, ui, std::move(services));
  }
  ProgramState& state() { return run->state; }
  // The form is never shown, so isVisible would be false for every control. isVisibleTo tells
  // whether the control would appear if the form did.
  static bool Shows(QWidget* w, NumericalOutputWindow* form) { return w->isVisibleTo(form); }
  // Binary mode keeps line ends as written; a missing file reads as empty text.
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  int CountOf(int textNo) const {
    const std::vector<int> n = ui.TextNumbers();
    return static_cast<int>(std::count(n.begin(), n.end(), textNo));
  }
  std::string heldFile;
};

TEST_F(Dialog, OneBaseCaseOffersNoEnvelopesAndNoCombinations) {
  Open(Beams(1, 0));
  NumericalOutputWindow& w = *window;
  EXPECT_EQ(w.windowTitle().toStdString(), Text(1625));
  EXPECT_EQ(w.Edit5->text(), "1");
  EXPECT_EQ(w.Edit2->text(), "1");
  // Edit3 holds the beams, two by default in Beams, and Edit1 the number of sections.
  EXPECT_EQ(w.Edit3->text(), "1-2");
  EXPECT_EQ(w.Edit1->text(), "10");
  EXPECT_FALSE(w.CheckBox2->isEnabled());
  EXPECT_FALSE(w.CheckBox3->isChecked());
  EXPECT_FALSE(Shows(w.CheckBox3, &w));
  for (QFrame* p : {w.Panel1, w.Panel3, w.Panel5}) EXPECT_FALSE(Shows(p, &w)) << p->objectName().toStdString();
  EXPECT_TRUE(Shows(w.Panel4, &w));
  EXPECT_EQ(w.Label6->text(), "  1");
  EXPECT_EQ(w.Label7->text(), "  0");
  EXPECT_FALSE(Shows(w.LabelEffect2, &w));
  EXPECT_EQ(w.BitBtn4->text(), "Unity quick scan");
  // Every activation asks for 10 sections again; the edit keeps its text.
  w.Edit1->setText("4");
  state().Display.SectionCount = 4;
  w.FormActivate();
  EXPECT_EQ(state().Display.SectionCount, 10);
  EXPECT_EQ(w.Edit1->text(), "4");
}

TEST_F(Dialog, OneCombinationNeverShowsTheEnvelopeCombinationPanel) {
  Open(Beams(2, 1));
  NumericalOutputWindow& w = *window;
  EXPECT_EQ(w.Edit6->text(), "1");
  EXPECT_EQ(w.Edit4->text(), "1");
  EXPECT_EQ(w.Edit5->text(), "1-2");
  EXPECT_TRUE(w.CheckBox3->isChecked());
  EXPECT_TRUE(Shows(w.Panel5, &w));
  // setChecked does not emit clicked, so the test calls the method for the choice itself.
  w.CheckBox2->setChecked(true);
  w.ChooseEnvelopeOutput();
  EXPECT_TRUE(Shows(w.Panel1, &w));
  EXPECT_FALSE(Shows(w.Panel3, &w));
  w.CheckBox3->setChecked(false);
  w.ChooseCombinationOutput();
  EXPECT_FALSE(Shows(w.Panel5, &w));
  EXPECT_FALSE(Shows(w.Panel3, &w));
  // Neither cases nor combinations: envelopes cannot be chosen.
  w.CheckBox1->setChecked(false);
  w.ChooseBaseCaseOutput();
  EXPECT_FALSE(w.CheckBox2->isEnabled());
  EXPECT_FALSE(Shows(w.Panel4, &w));
  // With nothing left to write, Apply stops with message 1622, once, and asks for no file to be
  // displayed.
  EXPECT_FALSE(w.ApplyOutputChoices());
  EXPECT_EQ(CountOf(1622), 1);
  EXPECT_TRUE(shown.empty());
}

TEST_F(Dialog, NonLinearJobWritesItsFailureCaseOnly) {
  Job j = Beams(3, 2);
  j.PlasticHinges = true;
  j.FailureBaseCase = 2;
  // What the dialog offers does not wait for the plastic calculation.
  Open(j, false);
  NumericalOutputWindow& w = *window;
  // Three cases would otherwise give 1-3; the plastic job offers its failure case alone.
  EXPECT_EQ(w.Edit5->text(), "2");
  EXPECT_FALSE(w.CheckBox3->isEnabled());
  EXPECT_FALSE(Shows(w.CheckBox2, &w));
  for (QFrame* p : {w.Panel4, w.Panel5, w.Panel1, w.Panel3}) EXPECT_FALSE(Shows(p, &w));
}

TEST_F(Dialog, InactiveTensionOnlyBeamWarnsAndKeepsCombinationsOut) {
  Job j = Beams(2, 2);
  j.ThreadBeamsOn = true;
  // Index 0 is beam 1. The list passed to Open below counts cases the same way, so its second
  // entry is case 2.
  j.BeamProps.ThreadBeams[0].IsThread = true;
  // The calculation switched beam 1 off in case 2.
  Open(j, true, [](Job& c) { c.BeamProps.ThreadBeams[0].SwitchedOffInCase = {false, true}; });
  NumericalOutputWindow& w = *window;
  EXPECT_EQ(CountOf(4082), 1);
  EXPECT_FALSE(w.CheckBox3->isChecked());
  EXPECT_FALSE(w.CheckBox3->isEnabled());
  EXPECT_FALSE(Shows(w.Panel5, &w));
  EXPECT_TRUE(Shows(w.Panel4, &w));
  // The warning does not stop the output: Apply still succeeds, only without the combinations.
  ASSERT_TRUE(w.ApplyOutputChoices());
  const std::string file = Read(folder / "frame.qvs");
  EXPECT_EQ(file.find(Text(1772)), std::string::npos);
  // Beam 1 in case 2: only its line.
  EXPECT_NE(file.find(Text(347) + "1" + Text(1833)), std::string::npos);
}

TEST_F(Dialog, QuickScanNeedsStressesWithoutReinforcement) {
  struct Case {
    bool stresses, reinforcement, enabled;
  };
  for (const Case c : {Case{false, false, false}, Case{true, false, true}, Case{true, true, false}}) {
    Job j = Beams(1, 0);
    j.StressCalculation = c.stresses;
    j.ReinforcementCalc = c.reinforcement;
    Open(j);
    EXPECT_EQ(window->BitBtn4->isEnabled(), c.enabled) << c.stresses << c.reinforcement;
    delete window.data();
  }
}

TEST_F(Dialog, EnvelopesMakeTheWritersSeeStressesAndChangeNoJob) {
  Open(Beams(2, 0));
  NumericalOutputWindow& w = *window;
  // The job has to start without stresses, or finding their text in the file would prove nothing
  // about the envelopes.
  ASSERT_FALSE(userJob.StressCalculation);
  w.CheckBox2->setChecked(true);
  w.ChooseEnvelopeOutput();
  ASSERT_TRUE(w.ApplyOutputChoices());
  const std::string file = Read(folder / "frame.qvs");
  EXPECT_NE(file.find(Text(1671)), std::string::npos);
  // The envelopes are not built yet: 9024 once, the file closed once.
  EXPECT_EQ(CountOf(9024), 1);
  // Equal first and last positions rule out a second occurrence.
  EXPECT_EQ(file.find(Text(1775)), file.rfind(Text(1775)));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], (folder / "frame.qvs").string());
  // The flags are read once the window is gone, so whatever it switched on for the writers has to
  // be undone by then, in the user's job and in the calculated one.
  delete window.data();
  EXPECT_FALSE(userJob.StressCalculation);
  EXPECT_FALSE(state().results.CalculatedJob->StressCalculation);
}

TEST_F(Dialog, RefusedInputWritesNothing) {
  Open(Beams(2, 0));
  NumericalOutputWindow& w = *window;
  const fs::path file = folder / "frame.qvs";
  // Cases count from 1, so the 0 makes the whole range invalid although 2 exists.
  w.Edit5->setText("0,2");
  EXPECT_FALSE(w.ApplyOutputChoices());
  EXPECT_EQ(CountOf(1123), 1);
  // Each field is put right before the next one is spoilt, so every refusal has a single cause and
  // its own message.
  w.Edit5->setText("1-2");
  w.Edit3->setText("");
  EXPECT_FALSE(w.ApplyOutputChoices());
  EXPECT_EQ(CountOf(EmptyBeamRangeTextNo), 1);
  w.Edit3->setText("1-2");
  w.Edit1->setText("x");
  EXPECT_FALSE(w.ApplyOutputChoices());
  EXPECT_EQ(CountOf(SectionCountNotWholeTextNo), 1);
  EXPECT_FALSE(fs::exists(file));
  EXPECT_TRUE(shown.empty());
  // The range edits keep digits, commas and minus signs only.
  w.Edit3->setText("1a-2;");
  // setText does not emit textEdited, which Qt keeps for typing by the user, so the test emits it
  // to set off the filter.
  emit w.Edit3->textEdited(w.Edit3->text());
  EXPECT_EQ(w.Edit3->text(), "1-2");
}

TEST_F(Dialog, NoResultsAndAFileInUseWriteNothing) {
  // Without a calculation there is no CalculatedJob, and Apply refuses with its message.
  Open(Beams(1, 0), false);
  EXPECT_FALSE(window->ApplyOutputChoices());
  EXPECT_EQ(CountOf(NoCalculationResultsTextNo), 1);
  delete window.data();

  Open(Beams(1, 0));
  const fs::path file = folder / "frame.qvs";
  // The temporary stream closes at the end of this statement, so "old" is on disk before Apply
  // runs.
  std::ofstream(file, std::ios::binary) << "old";
  heldFile = file.string();
  EXPECT_FALSE(window->ApplyOutputChoices());
  EXPECT_EQ(CountOf(223), 1);
  EXPECT_GE(ui.beeps, 1);
  // The content shows that the refusal came before the file was opened for writing, which would
  // have emptied it.
  EXPECT_EQ(Read(file), "old");
  EXPECT_TRUE(shown.empty());
}

TEST_F(Dialog, ExampleAndThreeDimensionalJobs) {
  Open(Beams(1, 0));
  // A loaded example changes the file name from frame.qvs to Example.QVS; the folder stays the
  // same.
  state().ExampleLoaded = true;
  EXPECT_EQ(window->NumericalOutputFileName(), (folder / "Example.QVS").string());
  ASSERT_TRUE(window->ApplyOutputChoices());
  EXPECT_TRUE(fs::exists(folder / "Example.QVS"));
  delete window.data();

  Job j = Beams(1, 0);
  Open(j);
  // Only the calculated job becomes 3D, after the window was opened; userJob remains as built.
  state().results.CalculatedJob->FrameMode = FrameMode3D;
  EXPECT_TRUE(window->ApplyOutputChoices());
  EXPECT_EQ(CountOf(9024), 0);
  EXPECT_TRUE(fs::exists(folder / "frame.qvs"));
}

TEST_F(Dialog, QuickScanWritesItsSummaryBesideTheOutputFile) {
  Job j = Beams(2, 0);
  j.StressCalculation = true;
  Open(j);
  NumericalOutputWindow& w = *window;
  // Displacements are switched on first, so that the checks below can see the scan switch them
  // off, both in the box and in the state.
  w.CheckBox4->setChecked(true);
  w.ChooseDisplacementOutput();
  ASSERT_TRUE(w.RunUnityQuickScan());
  const fs::path summary = folder / UnityQuickScanName;
  ASSERT_TRUE(fs::exists(summary));
  EXPECT_FALSE(w.CheckBox4->isChecked());
  EXPECT_FALSE(state().Display.OutputDisplacements);
  // The flag stays set after the scan returns; the next Apply clears it, as the end of this test
  // shows.
  EXPECT_TRUE(state().Display.UnityQuickScanRunning);
  EXPECT_EQ(closedOutputWindows, 1);
  // The numerical output itself comes first, the summary second.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1], summary.string());
  // Case 2 (twice the load) is decisive for both beams: 2 x 20 kNm / W / 160.
  const std::string text = Read(summary);
  // q x L x L / 8 is 10 x 4 x 4 / 8 = 20 kNm in case 1 and 40 in case 2. Divided by the modulus,
  // by 1000 and by the limit of 160 that is about 1.287. The spaces in the search text fix the
  // columns of the line as well as its values.
  for (const char* beam : {"   1", "   2"})
    EXPECT_NE(text.find(beam + std::string(11, ' ') + "Base       " + std::string(6, ' ') + "   2" +
                        std::string(10, ' ') +
                        FormatFixed(2 * 20.0 / 194.3e-6 / 1000.0 / 160.0, 12, 9)),
              std::string::npos)
        << text;

  // An Apply stopped by 1622 writes no summary and keeps the old one.
  std::ofstream(summary, std::ios::binary) << "old summary";
  // This job has no combinations, so without the base cases nothing is left to write.
  w.CheckBox1->setChecked(false);
  EXPECT_FALSE(w.RunUnityQuickScan());
  EXPECT_EQ(CountOf(1622), 1);
  EXPECT_EQ(Read(summary), "old summary");
  // The next Apply ends the scan.
  w.CheckBox1->setChecked(true);
  ASSERT_TRUE(w.ApplyOutputChoices());
  EXPECT_FALSE(state().Display.UnityQuickScanRunning);
}

}  // namespace
}  // namespace quorv::numerical_output_window_test
