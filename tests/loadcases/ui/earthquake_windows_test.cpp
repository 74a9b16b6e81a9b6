// The earthquake window, the spectrum parameter window and the spectrum
// plot on their real widgets (offscreen), and the template buttons of the
// base-case and combination windows.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <fstream>
#include <functional>

#include "../../grids/ui/user_input.h"
#include "../../shell/shell_test_support.h"
#include "draw2d/recording_plot_target.h"
#include "grids/ui/input_grid_view.h"
#include "jobfile/job_file_3d.h"
#include "loadcases/ui/earthquake_windows.h"
#include "loadcases/ui/load_case_windows.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"

namespace quorv::earthquake_windows_test {
namespace {

using shell_test::FakeShellWindow;

// processEvents does not carry out deleteLater outside a running event loop, so the deferred
// deletes are sent explicitly. Several rounds are made because handling one event can post
// another. Tests call this before they check that a closed window's pointer has become null.
void Settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The counts are set before the array lengths, which are derived from them, and only then are the
// supports filled. Nodes are numbered from 1. With both nodes free there are 2 * 6 = 12 mass
// degrees of freedom, the limit on the number of modes that the window shows.
Job QuakeJob() {
  Job job;
  job.FrameMode = FrameMode3D;
  job.NodeCount = 2;
  job.BaseCaseCount = 2;
  SetNodeArrayLengths(job);
  SetCaseArrayLengths(job);
  for (int n = 1; n <= 2; ++n) job.NodeSupports[n].fill(FreeMarker);
  job.Earthquake.ModeCount = 3;
  return job;
}

// The windows work on the fixture's job, ui and items, so they have to be gone before these
// members are destroyed; TearDown sees to that even when a test leaves a window open.
struct Windows : ::testing::Test {
  ScopedLanguage english{2};
  ScopedSettings settings;
  RecordingUserInterface ui;
  FakeShellWindow items;
  Job job = QuakeJob();
  QTemporaryDir dir;
  // Holds the dialog function that was installed before the test, because SetUp overwrites it
  // through the returned reference.
  LoadCaseFileDialog savedDialog = LoadCaseFileDialogs();
  std::vector<std::optional<std::string>> answers;  // of the file dialogs, front first

  void SetUp() override {
    // Stands in for the file dialogs: each call takes the front answer, and an empty queue returns
    // no path. The request itself is ignored. The lambda captures the fixture, so it must not stay
    // installed after the test.
    LoadCaseFileDialogs() = [this](bool, const FileDialogRequest&, UserInterface&, QWidget*) {
      std::optional<std::string> a;
      if (!answers.empty()) {
        a = answers.front();
        answers.erase(answers.begin());
      }
      return a;
    };
  }
  void TearDown() override {
    // These globals outlive a single test. The ones whose window has already closed are null and
    // are skipped.
    for (QWidget* w : std::initializer_list<QWidget*>{AardbevingsBelasting, baseLoadCases,
                                                      QVSBelastingCombinaties})
      if (w) delete w;
    Settle();
    LoadCaseFileDialogs() = savedDialog;
  }
  EarthquakeWindowContext Context() { return {&job, &ui, &items, {}}; }
  std::string Path(const char* name) const { return QDir(dir.path()).filePath(name).toStdString(); }
};

// The job is compared as a whole, so a refusal that changed any compared field on the way would
// show up. Message 4814 is the only one given.
TEST_F(Windows, ImperialJobOpensNoWindow) {
  job.UnitSystem.ISO_units = false;
  const Job before = job;
  EXPECT_EQ(OpenEarthquakeWindow(nullptr, Context()), nullptr);
  EXPECT_TRUE(AardbevingsBelasting.isNull());
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4814});
  EXPECT_TRUE(job == before);
}

TEST_F(Windows, EarthquakeWindowShowsTheJobAndStoresOnOk) {
  TAardbevingsBelasting* w = OpenEarthquakeWindow(nullptr, Context());
  ASSERT_NE(w, nullptr);
  Settle();
  w->FormActivate();
  // Activation gives message 4837 once. The same list is checked again at the end, so storing with
  // OK must add no message.
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4837});
  EXPECT_EQ(w->windowTitle(), "Earthquake load");
  EXPECT_EQ(w->MaskEdit1->text(), "1.500");
  EXPECT_EQ(w->Label6->text(), "[m/s2]");
  EXPECT_EQ(w->Label8->text(), "3");
  // Two free nodes with six degrees of freedom each allow 12 modes. Lumped masses count three per
  // node, which gives the 6 further down.
  EXPECT_EQ(w->Label9->text(), "( <= 12 )");
  EXPECT_TRUE(w->RadioGroup2->button(0)->isChecked());
  EXPECT_FALSE(w->CheckBox3->isEnabled());
  w->CheckBox1->click();
  EXPECT_TRUE(w->CheckBox3->isEnabled());
  w->CheckBox2->click();  // lumped masses, written at once
  EXPECT_TRUE(job.LumpedMassMatrix);
  EXPECT_EQ(w->Label9->text(), "( <= 6 )");
  // The reload takes the job's values: the box is off again until OK.
  EXPECT_FALSE(w->CheckBox1->isChecked());
  EXPECT_FALSE(w->CheckBox3->isEnabled());
  // Ticked again because the reload cleared it; without this click OK would store the earthquake
  // as switched off.
  w->CheckBox1->click();
  // The button ids count from 0 in the order of the ground letters, so 2 is ground C and 3 is
  // ground D.
  w->RadioGroup2->button(2)->click();
  w->MaskEdit6->setText("0.1");
  w->findChild<QPushButton*>("BitBtn1")->click();
  Settle();
  EXPECT_TRUE(AardbevingsBelasting.isNull());
  EXPECT_EQ(job.Earthquake.GroundType, 'C');
  EXPECT_EQ(job.Earthquake.LowerBound, 0.1);
  EXPECT_TRUE(job.Earthquake.SwitchedOn);
  EXPECT_EQ(items.menuStates.CalculationTypeText, "Earthquake");
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4837});
}

// A cell of a parameter grid typed over as a user does.
void TypeInto(QTableWidget* grid, int col, int row, const char* text) {
  user_input::Activate(grid);
  // Column comes before row here, the reverse of QTableWidget::item. TypeInto(grid, 3, 1, ...)
  // edits item(1, 3), which is TC of ground A and ends up in UserSpectrumType1[0][2].
  user_input::ClickCell(grid, col, row);
  user_input::Type(grid, QString::fromLatin1(text));
  user_input::Return(grid);
}

// Draws the plot's present chart on a recorder of the widget's own size and counts the wide black
// segments: 50 for a full curve, 0 for a chart that is not usable.
std::size_t CurveLines(const TPlotSpectrum& plot) {
  RecordingPlotTarget target(plot.sp_XYPlot1->size());
  plot.sp_XYPlot1->DrawOn(target);
  return target.LineCount(ColourBlack, 2);
}

TEST_F(Windows, PlotFollowsTheControlsAndClosesWithTheEarthquakeWindow) {
  TAardbevingsBelasting* w = OpenEarthquakeWindow(nullptr, Context());
  ASSERT_NE(w, nullptr);
  // A refresh only redraws an open plot; it must not open one.
  w->RefreshSpectrumPlot(true);  // nothing while the plot is closed
  EXPECT_TRUE(PlotSpectrum.isNull());
  w->findChild<QPushButton*>("BitBtn4")->click();
  ASSERT_FALSE(PlotSpectrum.isNull());
  TPlotSpectrum* plot = PlotSpectrum;
  // Repeated activation must not stack curves, so the count stays at 50 and does not become 150.
  for (int i = 0; i < 3; ++i) plot->FormActivate();
  EXPECT_EQ(CurveLines(*plot), 50u);
  EXPECT_FALSE(plot->sp_XYPlot1->Chart().vertical);

  plot->TabSet1->setCurrentIndex(1);
  EXPECT_TRUE(plot->sp_XYPlot1->Chart().vertical);
  EXPECT_EQ(plot->sp_XYPlot1->Chart().legend.size(), 7u);

  // A typed q of 0 reaches the plot before any OK, and draws no curve.
  w->MaskEdit1->setText("0");
  // Changing the tab is what reads the edit box: the typed 0 goes into the job, and the chart is
  // built from there.
  plot->TabSet1->setCurrentIndex(0);
  EXPECT_EQ(job.Earthquake.BehaviourFactor, 0.0);
  EXPECT_FALSE(plot->sp_XYPlot1->Chart().usable);
  EXPECT_EQ(CurveLines(*plot), 0u);

  // A new ground type makes a new plot at once.
  w->MaskEdit1->setText("1.5");
  w->RadioGroup2->button(3)->click();
  Settle();
  // The plot is looked up again through the global pointer, as the earlier one has been replaced.
  // Ground D peaks at 1.35 * 2.5 / 1.5 = 2.25, hence the top of 3.
  ASSERT_FALSE(PlotSpectrum.isNull());
  EXPECT_EQ(job.Earthquake.GroundType, 'D');
  EXPECT_EQ(PlotSpectrum->sp_XYPlot1->Chart().yMax, 3.0);

  w->OpenSpectrumParameters();
  ASSERT_FALSE(AardBSpectrum.isNull());
  // The job was already changed while the window was open, so Cancel has to put back the values
  // from when it opened, ground A and q 1.5. It also closes the plot and the parameter window.
  w->CancelChanges();  // Cancel
  Settle();
  EXPECT_TRUE(AardbevingsBelasting.isNull());
  EXPECT_TRUE(PlotSpectrum.isNull());
  EXPECT_TRUE(AardBSpectrum.isNull());
  EXPECT_EQ(job.Earthquake.GroundType, 'A');
  EXPECT_EQ(job.Earthquake.BehaviourFactor, 1.5);
}

TEST_F(Windows, ZoomStepsAndResize) {
  TAardbevingsBelasting* w = OpenEarthquakeWindow(nullptr, Context());
  w->PlotDesignSpectrum();
  TPlotSpectrum* plot = PlotSpectrum;
  ASSERT_NE(plot, nullptr);
  plot->resize(507, 590);
  Settle();
  // At zoom factor 1 the chart fills the inside of the scroll box, so this size is the reference
  // for the steps below. It is taken after Settle, when the resize has been laid out.
  const QSize box = plot->ScrollBox1->contentsRect().size();
  for (int i = 0; i < 3; ++i) plot->ZoomIn();
  // One step is a factor of 1.15, and 1.15 to the third power is 1.520875. The label rounds it to
  // three decimals, but the width follows the full value.
  EXPECT_EQ(plot->Label1->text(), "Zoom factor:  1.521");
  EXPECT_TRUE(plot->SpeedButton2->isEnabled());
  EXPECT_EQ(plot->sp_XYPlot1->width(), static_cast<int>(std::nearbyint(box.width() * 1.520875)));
  for (int i = 0; i < 3; ++i) plot->ZoomOut();
  // The factor must come back to exactly 1, with no rounding left over, as the zoom-out button and
  // the label depend on it.
  EXPECT_EQ(plot->ZoomFactor(), 1.0);
  EXPECT_FALSE(plot->SpeedButton2->isEnabled());
  EXPECT_TRUE(plot->Label1->text().isEmpty());
  EXPECT_EQ(plot->sp_XYPlot1->size(), box);

  // The picture never grows past the cap.
  for (int i = 0; i < 80; ++i) plot->ZoomIn();
  const QSize big = plot->sp_XYPlot1->size();
  EXPECT_LE(big.width(), TPlotSpectrum::MaxChartSide);
  // Widened before the multiplication, because the product of two int sides could overflow.
  EXPECT_LE(static_cast<long long>(big.width()) * big.height(), TPlotSpectrum::MaxChartPixels);
  // Guards the other side: the cap must still leave room for useful enlargement.
  EXPECT_GT(big.width(), 3 * box.width());

  // Resizing the window drops the zoom and returns to a chart that fits.
  plot->resize(600, 640);
  Settle();
  EXPECT_EQ(plot->ZoomFactor(), 1.0);
  EXPECT_TRUE(plot->Label1->text().isEmpty());
}

TEST_F(Windows, ParameterWindowDefaultsLoadAndOk) {
  TAardbevingsBelasting* w = OpenEarthquakeWindow(nullptr, Context());
  w->OpenSpectrumParameters();
  TAardBSpectrum* p = AardBSpectrum;
  ASSERT_NE(p, nullptr);
  // Row 0 and column 0 hold headings, so item(1, 2) is ground A's TB, stored at [0][1] in the job.
  EXPECT_EQ(p->StringGrid1->item(1, 2)->text(), "0.15");
  EXPECT_EQ(p->StringGrid2->item(0, 2)->text(), "TB(s)");
  // Every column shows whole, the headings of this language included.
  for (const InputGridView* g : {p->StringGrid1, p->StringGrid2}) {
    int columns = 0;
    for (int c = 0; c < g->columnCount(); ++c) columns += g->columnWidth(c);
    // If the columns were wider than the viewport, the last ones would be cut off or need
    // scrolling.
    EXPECT_GE(g->viewport()->width(), columns) << g->objectName().toStdString();
  }
  TypeInto(p->StringGrid1, 1, 1, "9.99");
  // The replies to the confirmation are queued beforehand. No must keep the typed 9.99, and Yes
  // brings back the default 1.00.
  ui.answers.push_back(Answer::No);
  p->ShowDefaultSpectrum();
  EXPECT_EQ(p->StringGrid1->item(1, 1)->text(), "9.99");
  ui.answers.push_back(Answer::Yes);
  p->ShowDefaultSpectrum();
  EXPECT_EQ(p->StringGrid1->item(1, 1)->text(), "1.00");
  TypeInto(p->StringGrid1, 1, 1, "2.5");
  p->CancelAndClose();  // Cancel
  Settle();
  // The typed 2.5 lived only in the grid, so Cancel leaves the job's S at 1.
  EXPECT_EQ(job.Earthquake.UserSpectrumType1[0][0], 1.0);

  w->OpenSpectrumParameters();
  // Reopening makes a new window, so the old pointer must not be used any longer.
  p = AardBSpectrum;
  // Each table is a heading line followed by five rows, grounds A to E, of S, TB, TC and TD; type
  // 1 comes first. The stream is a temporary, so the file is flushed and closed at the end of this
  // statement, before the window reads it.
  std::ofstream(Path("p.SpectrumQv"), std::ios::binary)
      << "h\n1 0.126 0.4 2\n1.2 0.15 0.5 2\n1.15 0.2 0.6 2\n1.35 0.2 0.8 2\n1.4 0.15 0.5 2\n"
         "h\n1 0.05 0.25 1.2\n1.35 0.05 0.25 1.2\n1.5 0.1 0.25 1.2\n1.8 0.1 0.3 1.2\n"
         "1.6 0.05 0.25 1.2\n";
  answers = {Path("p.SpectrumQv")};
  p->OpenSpectrumFile();
  // The cell shows two decimals, 0.13, while the job already holds the full 0.126 before OK.
  EXPECT_EQ(p->StringGrid1->item(1, 2)->text(), "0.13");
  EXPECT_EQ(job.Earthquake.UserSpectrumType1[0][1], 0.126);
  // OK keeps a value read with more digits than its cell shows, stores
  // what was typed, and an open plot is drawn anew.
  TypeInto(p->StringGrid1, 3, 1, "0.45");
  w->PlotDesignSpectrum();
  TPlotSpectrum* before = PlotSpectrum;
  p->AcceptUserSpectrum();
  Settle();
  // Reading the cell back would have stored 0.13. Only cells that were typed in may replace the
  // job's value.
  EXPECT_EQ(job.Earthquake.UserSpectrumType1[0][1], 0.126);
  EXPECT_EQ(job.Earthquake.UserSpectrumType1[0][2], 0.45);
  EXPECT_TRUE(AardBSpectrum.isNull());
  ASSERT_FALSE(PlotSpectrum.isNull());
  EXPECT_NE(PlotSpectrum.data(), before);
}

// The earthquake window and its spectrum parameters as a user types them
// on the shipped space frame: the choices clicked, the boxes typed over and
// left with Tab, the parameter grids typed cell by cell with Tab and
// Return, OK in both; the job saved and read back holds what was typed, and
// a parameter read with more digits than its cell shows keeps them.
TEST_F(Windows, WhatIsTypedIntoTheEarthquakeWindowsIsSavedAsMeant) {
  namespace user = user_input;
  ProgramState state;
  const std::string example = QDir::cleanPath(QStringLiteral(QUORV_TEST_DATA_DIR
                                                             "/../../../examples/space-frame.q3i"))
                                  .toStdString();
  ASSERT_TRUE(ReadJob3D(example, job, state, ui).status.done());
  job.Earthquake.UserSpectrumType1[4][1] = 0.126;  // ground E, TB: as a file may hold it
  // Copied after the 0.126 is set and before any window opens, so that anything the windows change
  // unasked shows up as a difference at the end.
  Job meant = job;
  // Ctrl+A selects the old text so that typing replaces it, and Tab leaves the box as a user
  // would.
  const auto box = [](QLineEdit* e, const char* text) {
    ASSERT_NE(e, nullptr);
    user::ClickAt(e, e->rect().center());
    user::Key(e, Qt::Key_A, "a", Qt::ControlModifier);
    user::Type(e, QString::fromLatin1(text));
    user::Tab(e);
  };
  // Clicks half a height in from the left edge, where the indicator is; the middle of a wide
  // button may lie beyond its text.
  const auto tick = [](QAbstractButton* b) {
    ASSERT_NE(b, nullptr);
    user::ClickAt(b, QPoint(b->height() / 2, b->height() / 2));
  };
  TAardbevingsBelasting* w = OpenEarthquakeWindow(nullptr, Context());
  ASSERT_NE(w, nullptr);
  user::Activate(w);
  Settle();
  tick(w->findChild<QAbstractButton*>("RadioGroup2_3"));  // ground type D
  tick(w->findChild<QAbstractButton*>("RadioGroup1_1"));  // spectrum type 2
  box(w->MaskEdit1, "3.9");
  box(w->MaskEdit2, "1.2");
  box(w->MaskEdit5, "2.5");
  box(w->MaskEdit6, "0.15");
  box(w->MaskEdit4, "5");
  tick(w->CheckBox1);
  // This box is enabled only once CheckBox1 is ticked, so the order of the two clicks matters.
  tick(w->CheckBox3);

  w->findChild<QPushButton*>("BitBtn5")->click();
  TAardBSpectrum* p = AardBSpectrum;
  ASSERT_NE(p, nullptr);
  user::Activate(p);
  // Only the first cell is clicked. After that the end key has to move the focus to the next cell,
  // which is part of what is tested.
  const auto cells = [](QTableWidget* g, int col, int row, std::initializer_list<const char*> typed,
                        const std::function<void(QWidget*)>& end) {
    user::ClickCell(g, col, row);
    for (const char* t : typed) {
      user::Type(g, QString::fromLatin1(t));
      end(g);
    }
  };
  // Ground B of type 1 along its row with Tab, on into ground C.
  cells(p->StringGrid1, 1, 2, {"1.3", "0.2", "0.6", "2.2", "1.25"}, user::Tab);
  // TD of ground A of type 2, typed over and left with Return.
  cells(p->StringGrid2, 4, 1, {"1.1"}, user::Return);
  p->findChild<QPushButton*>("BitBtn1")->click();
  Settle();
  ASSERT_TRUE(AardBSpectrum.isNull());
  w->findChild<QPushButton*>("BitBtn1")->click();
  Settle();
  // If the window refused to close, the message numbers in the output tell why.
  ASSERT_TRUE(AardbevingsBelasting.isNull()) << ::testing::PrintToString(ui.TextNumbers());

  TAardbeving& q = meant.Earthquake;
  q.GroundType = 'D';
  q.SpectrumType = 2;
  q.BehaviourFactor = 3.9;
  q.ImportanceFactor = 1.2;
  q.PeakAcceleration = 2.5;
  q.LowerBound = 0.15;
  q.ModeCount = 5;
  q.SwitchedOn = true;
  q.ExtendedOutput = true;
  // Free mass degrees of freedom: six at each of eight nodes, less the four
  // fixed feet (consistent masses).
  q.MaxEigenfrequencies = 8 * 6 - 4 * 6;
  q.UserSpectrumType1[1] = {1.3, 0.2, 0.6, 2.2};
  q.UserSpectrumType1[2][0] = 1.25;
  q.UserSpectrumType2[0][3] = 1.1;
  // Both jobs go through the same write and read, so whatever the file format rounds or drops is
  // equal on both sides and only the typing can make a difference. EXPECT is used because ASSERT
  // cannot return from a lambda that yields a Job.
  const auto throughFile = [&](Job j, const char* name) {
    EXPECT_TRUE(WriteJob3D(Path(name), j, state, ui).done());
    Job back;
    ProgramState backState;
    EXPECT_TRUE(ReadJob3D(Path(name), back, backState, ui).status.done());
    return back;
  };
  const Job saved = throughFile(job, "typed.q3i"), expected = throughFile(meant, "meant.q3i");
  // The separate fields are compared first so that a failure names the part that differs; the last
  // check covers the whole job.
  EXPECT_EQ(saved.Earthquake.UserSpectrumType1, expected.Earthquake.UserSpectrumType1);
  EXPECT_EQ(saved.Earthquake.UserSpectrumType2, expected.Earthquake.UserSpectrumType2);
  EXPECT_EQ(saved.Earthquake.GroundType, expected.Earthquake.GroundType);
  EXPECT_EQ(saved.Earthquake.ModeCount, expected.Earthquake.ModeCount);
  EXPECT_TRUE(saved == expected);
}

TEST_F(Windows, TemplateButtonsOfBothWindows) {
  job.Earthquake.SwitchedOn = true;
  job.BaseCaseCount = 4;
  SetCaseArrayLengths(job);
  // Entries 1 to 4 are the base cases; the first and the last entry are left empty.
  job.BaseCaseTexts = {"", "a", "b", "c", "d", ""};
  job.CombinationCount = 1;
  SetCombinationArrayLengths(job);
  SetCombination(job, 1, {1, 2}, {1.2, 1.3});
  baseLoadCases = new BaseLoadCasesWindow(job, ui, items);
  QVSBelastingCombinaties = new TQVSBelastingCombinaties(job, ui, items);
  answers = {Path("set.txt")};
  baseLoadCases->findChild<QPushButton*>("BitBtn4")->click();
  // The answer was set.txt, so the save puts the template extension in place of the one given.
  ASSERT_TRUE(QFile::exists(QString::fromStdString(Path("set.TemPlateQv"))));

  // Binary mode keeps the line ends as written. ULS uses both base cases, and SLS has the first
  // one marked Not Active.
  std::ofstream(Path("two.TemplateQv"), std::ios::binary)
      << "Template load combinations\r\nNumber of BASE load cases\r\n2\r\nDescriptions\r\nG\r\nQ\r\n"
         "Number of load COMBINATIONS\r\n2\r\nheading\r\n"
         "ULS,Active, 1.35000000000000E+0000,Active, 1.50000000000000E+0000, \r\n"
         "SLS,Not Active,1.000,Active,1.000, \r\n";
  answers = {Path("two.TemplateQv")};
  QVSBelastingCombinaties->findChild<QPushButton*>("BitBtn5")->click();
  // Opening the template in the combination window also refills the base-case window: a heading
  // row, G and Q from the file, and an earthquake row because the earthquake is switched on.
  EXPECT_EQ(baseLoadCases->Model().Grid().RowCount(), 4);
  EXPECT_EQ(baseLoadCases->Model().Grid().Cell(1, 3), "Earthquake load according EN 1998-1");
  EXPECT_EQ(QVSBelastingCombinaties->Model().Grid().RowCount(), 4);
  QVSBelastingCombinaties->findChild<QPushButton*>("BitBtn3")->click();  // Cancel
  baseLoadCases->findChild<QPushButton*>("BitBtn2")->click();
  Settle();
  // The four old cases give way to the template's two; the earthquake row is not counted. The
  // combinations of the file are in the job too, although their own window was cancelled.
  EXPECT_EQ(job.BaseCaseCount, 2);
  EXPECT_EQ(job.CombinationCount, 2);
  // Combinations are indexed from 0 here, so this is SLS, which keeps only case 2 as its first
  // factor is not active.
  EXPECT_EQ(job.CombinationCases[1], (std::vector<std::uint16_t>{2}));
}

}  // namespace
}  // namespace quorv::earthquake_windows_test
