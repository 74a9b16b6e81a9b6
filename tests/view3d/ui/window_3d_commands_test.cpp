// The 3D window's commands on the offscreen platform: zoom and its bounds,
// the moving-figure arrows, the case tabs with base cases or combinations
// and what they pass to the load windows, the displacement factor, the
// clipboard and the print.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <fstream>

#include "draw2d/recording_plot_target.h"
#include "engine3d/building_frames_3d.h"
#include "engine3d/calculate_3d.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "render3d/view_state_3d.h"
#include "render3d/ui/plot_options_window_3d.h"
#include "view3d/ui/beam_snap_window_3d.h"
#include "view3d/ui/lattice_window_3d.h"
#include "view3d/ui/window_3d.h"
#include "view3d/view_commands_3d.h"
#include "view3d/view_layout_3d.h"

namespace quorv::window_3d_commands_test {
namespace {

// Works the 3D window through its buttons, menu items, tabs and grid cells, then reads the outcome
// from the job, the program state, the view state and the recorded messages. The fixture owns
// these objects and the window holds pointers to them, so a test can prepare them before Open and
// change them afterwards. Each screen paint goes to a CountingTarget, whose records join the
// fixture's paints list when the target is destroyed. Open resizes, runs pending events and
// activates the window before a test touches it. The last test uses objects of its own and can
// save pictures of the windows.
class CountingTarget : public RecordingPlotTarget {
 public:
  CountingTarget(QImage& image, std::vector<PlotRecord>& sink)
      : RecordingPlotTarget(image.size()), sink_(sink) {}
  // The window owns the target through a unique_ptr, so a test cannot reach its records after the
  // paint. They are copied out at the last moment, which means that the sink must outlive the
  // target.
  ~CountingTarget() override { sink_.insert(sink_.end(), records.begin(), records.end()); }

 private:
  std::vector<PlotRecord>& sink_;
};

struct Commands3D : ::testing::Test {
  Commands3D() : store(dir.filePath("settings.ini")) {
    job = BuildingFrame3D(1, 1, 1);
    settings = AppSettings();
    settings.SoundOnWarnings = true;
    services.job = &job;
    services.state = &state;
    services.ui = &ui;
    services.settings = &settings;
    services.view = &view;
    // Keeps each call as a pair of tab index, counted from 0, and direction, so a test can check
    // both the values and that no call was made.
    services.setInputWindowCaseTabs = [this](int tab, int direction) { seam.push_back({tab, direction}); };
    // Records pile up over all paints; a test that counts lines must clear paints just before the
    // paint it is interested in.
    services.screenTarget = [this](QImage& image) -> std::unique_ptr<PlotTarget> {
      return std::make_unique<CountingTarget>(image, paints);
    };
  }
  ~Commands3D() override {
    // The window uses pointers to members of this fixture and must go before they do. The check
    // covers a test that never opened it or has already closed it.
    if (PlotGeometrie3D) delete PlotGeometrie3D.data();
  }
  Window3D* Open() {
    Window3D* w = OpenWindow3D(services);
    if (w != nullptr) {
      // The fixed size and the first round of events settle the layout before activation, so the
      // picture sizes in the tests do not depend on a default window size.
      w->resize(1000, 700);
      QApplication::processEvents();
      w->FormActivate();
      QApplication::processEvents();
    }
    return w;
  }
  static void Click(Window3D* w, const char* name) {
    // The cast is unchecked, so the name must belong to a button. click() does nothing on a
    // disabled button, as with a user's mouse.
    static_cast<QAbstractButton*>(w->Part(name))->click();
  }
  // isVisibleTo ignores whether the window itself is on screen and tells only whether the part is
  // hidden within it.
  static bool Shown(Window3D* w, const char* part) { return w->Part(part)->isVisibleTo(w); }
  static std::vector<std::string> Tabs(Window3D* w) {
    std::vector<std::string> t;
    for (int i = 0; i < w->TabSet1()->count(); ++i) t.push_back(w->TabSet1()->tabText(i).toStdString());
    return t;
  }
  std::size_t LineCount() const {
    return static_cast<std::size_t>(std::count_if(paints.begin(), paints.end(), [](const PlotRecord& r) {
      return r.kind == PlotRecord::Kind::Line;
    }));
  }

  ScopedLanguage english{2};
  QTemporaryDir dir;
  ScopedSettingsStore store;
  Job job;
  ProgramState state;
  View3DState view;
  Settings settings;
  RecordingUserInterface ui;
  Window3DServices services;
  std::vector<std::pair<int, int>> seam;
  std::vector<PlotRecord> paints;
};

TEST_F(Commands3D, ZoomInAndOutWithTheControlsThatFollow) {
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  // Taken at zoom 1 as the reference; the picture must have exactly this size again once the zoom
  // is back at 1.
  const QSize box = w->ScrollBox1()->maximumViewportSize();
  auto* label = static_cast<QLabel*>(w->Part("Label9"));
  for (int i = 0; i < 3; ++i) Click(w, "SpeedButton8");
  // Three steps of 1.25 give 1.25 * 1.25 * 1.25 = 1.953125, which a double holds exactly, so the
  // comparison needs no tolerance.
  EXPECT_EQ(state.Plot3D.Zoom3D, 1.953125);
  EXPECT_EQ(label->text().toStdString(), "Zoom:  1.953");
  EXPECT_TRUE(w->Part("SpeedButton9")->isEnabled());
  EXPECT_TRUE(w->MenuItem("UITzoemen1")->isEnabled());
  EXPECT_FALSE(Shown(w, "Panel14"));
  // The picture is the zoomed box within the scroll bars.
  const QSize within = w->ScrollBox1()->maximumViewportSize();
  // The viewport is measured again after zooming, because the panel that went away can change the
  // room left for the picture.
  EXPECT_EQ(w->Image1()->width(), static_cast<int>(std::nearbyint(within.width() * 1.953125)));
  EXPECT_EQ(w->Image().size(), w->Image1()->size());
  w->MenuItem("UITzoemen1")->trigger();
  // The menu item and the method each take one step back: 1.953125 / 1.25 / 1.25 = 1.25.
  w->ZoomOut();
  EXPECT_EQ(state.Plot3D.Zoom3D, 1.25);
  const int painted = w->PaintCount();
  Click(w, "SpeedButton9");
  EXPECT_EQ(state.Plot3D.Zoom3D, 1.0);
  // One click must paint exactly once, although it changes the zoom, the label and the enabled
  // state of two controls.
  EXPECT_EQ(w->PaintCount(), painted + 1);
  EXPECT_FALSE(w->Part("SpeedButton9")->isEnabled());
  EXPECT_FALSE(w->MenuItem("UITzoemen1")->isEnabled());
  EXPECT_TRUE(label->text().isEmpty());
  EXPECT_EQ(w->Image1()->size(), box);
  EXPECT_TRUE(Shown(w, "Panel14"));  // the geometry plot's drag hint
  // Forty steps in stop at the largest picture.
  for (int i = 0; i < 40; ++i) w->ZoomIn();
  // A picture that the cap leaves unchanged is within the limit. The next step being refused then
  // shows that zooming stopped at the limit and not merely somewhere below it.
  EXPECT_EQ(CappedPictureSize3D(w->Image1()->size()), w->Image1()->size());
  EXPECT_GT(state.Plot3D.Zoom3D, 4.0);
  EXPECT_FALSE(ZoomInStep3D(state.Plot3D.Zoom3D, box).Accepted);
  // The reset after an edit.
  auto* beams = static_cast<QComboBox*>(w->Part("ComboBox1"));
  // Chooses an entry first, so that the -1 after the reset is a real change.
  beams->setCurrentIndex(2);
  w->ResetZoomAndRepaint3D();
  EXPECT_EQ(state.Plot3D.Zoom3D, 1.0);
  EXPECT_EQ(beams->currentIndex(), -1);
  EXPECT_TRUE(state.Plot3D.UserViewFixed[9]);
  EXPECT_TRUE(view.SelectionRestart3D);
  EXPECT_EQ(w->Image1()->size(), box);
}

TEST_F(Commands3D, ArrowsMoveByGrowingStepsOfThePassesPanStep) {
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  const double step = view.PanStepX3D;
  // With a step of 0 every expected shift below would be 0 as well and the test would pass without
  // any movement.
  ASSERT_GT(step, 0.0);
  for (int i = 0; i < 4; ++i) Click(w, "ArrowRight");
  // Repeated clicks in one direction grow by one step each: 1 + 2 + 3 + 4 = 10.
  EXPECT_NEAR(state.Plot3D.PanX3D, 10.0 * step, 1e-9);
  Click(w, "ArrowLeft");
  // A change of direction starts again at a single step, so 10 - 1 = 9 and not 10 - 5.
  EXPECT_NEAR(state.Plot3D.PanX3D, 9.0 * step, 1e-9);
  Click(w, "ArrowUp");
  Click(w, "ArrowDown");
  // Up and down are both first clicks in their direction, one step each, and cancel out.
  EXPECT_NEAR(state.Plot3D.PanY3D, 0.0, 1e-9);
  Click(w, "ArrowDown");
  // The second click down in a row moves two steps, counted from 0.
  EXPECT_NEAR(state.Plot3D.PanY3D, 2.0 * view.PanStepY3D, 1e-9);
}

TEST_F(Commands3D, CaseTabsReachTheLoadWindowsAndSwitchBetweenCasesAndCombinations) {
  job.BaseCaseCount = 3;
  job.CombinationCount = 2;
  state.PlotKind = PlotBeamLoads;
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(seam, (std::vector<std::pair<int, int>>{{0, 2}}));  // creation: the first case
  // Drops the call made at creation, so the list below holds only what the tab click causes.
  seam.clear();
  // Filling the tabs only armed the handler; the user's click shows the case.
  EXPECT_EQ(w->ComboBox3()->currentIndex(), 0);
  int painted = w->PaintCount();
  w->TabSet1()->setCurrentIndex(1);
  EXPECT_EQ(job.LoadCaseIndex, 1);
  EXPECT_EQ(w->ComboBox3()->currentIndex(), 1);
  EXPECT_EQ(w->PaintCount(), painted + 1);
  EXPECT_EQ(seam, (std::vector<std::pair<int, int>>{{1, 2}}));
  EXPECT_TRUE(state.Plot3D.UserViewFixed[9]);
  // The direction "all" reaches the load windows with the tab.
  seam.clear();
  // Index 3 is the fourth radio button of the group, and the same 3 arrives as the direction in
  // the recorded pair.
  static_cast<QAbstractButton*>(w->Part("RadioGroup1")->findChildren<QRadioButton*>()[3])->click();
  EXPECT_EQ(seam, (std::vector<std::pair<int, int>>{{1, 3}}));
  // Combinations: their tabs at once, the first chosen, the load-edit panel away.
  ASSERT_TRUE(Shown(w, "Panel8"));
  Click(w, "RadioButton2");
  EXPECT_EQ(Tabs(w), (std::vector<std::string>{"Load no. 1", "Load no. 2"}));
  EXPECT_EQ(w->TabSet1()->currentIndex(), 0);
  EXPECT_EQ(w->ComboBox3()->count(), 2);
  EXPECT_FALSE(state.Work.ShowBaseCases);
  EXPECT_FALSE(Shown(w, "Panel8"));
  painted = w->PaintCount();
  // Tab 1 is now the second combination, while LoadCaseIndex still holds 1 from the base case
  // chosen earlier.
  w->TabSet1()->setCurrentIndex(1);
  EXPECT_EQ(w->PaintCount(), painted + 1);
  EXPECT_EQ(job.LoadCaseIndex, 1);  // a combination tab leaves the base case
  Click(w, "RadioButton1");
  EXPECT_EQ(Tabs(w), (std::vector<std::string>{"Load no. 1", "Load no. 2", "Load no. 3"}));
  EXPECT_TRUE(state.Work.ShowBaseCases);
  // Going back to the base cases selects their first tab, and the case index follows it from 1 to
  // 0.
  EXPECT_EQ(job.LoadCaseIndex, 0);
  EXPECT_TRUE(Shown(w, "Panel8"));
  EXPECT_TRUE(ui.TextNumbers().empty());
}

TEST_F(Commands3D, TheEarthquakeTabAndAJobWithoutCombinations) {
  job.BaseCaseCount = 2;
  job.CombinationCount = 0;
  job.Earthquake.SwitchedOn = true;
  state.PlotKind = PlotNodalLoads;
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  // Two base cases and one tab for the earthquake.
  EXPECT_EQ(w->TabSet1()->count(), 3);
  seam.clear();
  w->TabSet1()->setCurrentIndex(2);
  // The earthquake tab comes after the base cases and is not one of them, so the load windows hear
  // nothing of it.
  EXPECT_TRUE(seam.empty());
  w->TabSet1()->setCurrentIndex(1);
  EXPECT_EQ(seam.size(), 1u);
  // Without combinations the button does nothing.
  auto* combination = static_cast<QRadioButton*>(w->Part("RadioButton2"));
  EXPECT_FALSE(combination->isEnabled());
  // A disabled button swallows clicks, so the handler is called directly to show that it also
  // refuses by itself.
  w->CombinationsClick();
  EXPECT_EQ(w->TabSet1()->count(), 3);
  EXPECT_TRUE(state.Work.ShowBaseCases);
}

TEST_F(Commands3D, TheDisplacementFactorPaintsOnANumberOnly) {
  state.PlotKind = PlotDisplacements3D;
  state.Display.ResultPlot3D = true;
  job.BaseCaseCount = 2;
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  auto* factor = static_cast<QLineEdit*>(w->Part("Edit12"));
  EXPECT_EQ(state.Display.DisplacementFactor, 100.0);
  int painted = w->PaintCount();
  // setText raises the change signal just as typing does. A text that is no number must leave both
  // the factor and the picture alone.
  factor->setText("abc");
  EXPECT_EQ(w->PaintCount(), painted);
  EXPECT_EQ(state.Display.DisplacementFactor, 100.0);
  factor->setText("250");
  // The whole text arrives as one change, hence one paint; typing 2, 5 and 0 singly would be three
  // changes.
  EXPECT_EQ(w->PaintCount(), painted + 1);
  EXPECT_EQ(state.Display.DisplacementFactor, 250.0);
  // The tabs of the deformed shape do not reach the load windows.
  view.DisplacementFactorBase = 3.0;
  seam.clear();
  w->TabSet1()->setCurrentIndex(1);
  EXPECT_TRUE(seam.empty());
  // The 3.0 set above is only there to make this reset visible; changing the tab must clear the
  // base of the factor.
  EXPECT_EQ(view.DisplacementFactorBase, 0.0);
}

// The result window of a calculated job: "Load COMBINATION" shows the
// combinations, and the plot draws the chosen one.
TEST_F(Commands3D, TheResultWindowShowsTheCombinationsAtOnce) {
  // A portal in space with two load cases and one combination of them.
  FrameBuilder3D f(2);
  // Nodes count from 1 in the order of these calls: left foot, left top, right top, right foot.
  // Beams 1-2 and 3-4 are thus columns 3 high, and 2-3 is the girder of 5 between them.
  f.Node(0, 0, 0);
  f.Node(0, 0, 3);
  f.Node(5, 0, 3);
  f.Node(5, 0, 0);
  f.Beam(1, 2);
  f.Beam(2, 3);
  f.Beam(3, 4);
  f.Fix(1);
  f.Fix(4);
  // The arguments are load case, node and six components: case 1 pushes node 2 along X with 10,
  // case 2 pulls node 3 down with 20.
  f.NodalLoad(1, 2, {10, 0, 0, 0, 0, 0});
  f.NodalLoad(2, 3, {0, 0, -20, 0, 0, 0});
  job = f.Build();
  job.SelfWeight = false;
  // The count must be set before the arrays are given their lengths, and the lengths before
  // SetCombination writes into them.
  job.CombinationCount = 1;
  SetCombinationArrayLengths(job);
  // The combination is 1.35 times case 1 plus 1.5 times case 2, so it carries 13.5 along X at node
  // 2 and -30 along Z at node 3.
  SetCombination(job, 1, {1, 2}, {1.35, 1.5});
  state.LogToProgressWindow = false;
  state.JobFileName = dir.filePath("Space.q3i").toStdString();
  ResultStages3D stages;
  // Replaces the stage that shows the output file with one that does nothing, so the calculation
  // runs through unattended.
  stages.ShowOutputFile = [](Job&, ProgramState&, UserInterface&, const std::string&) {};
  const std::string out = dir.filePath("Space.out").toStdString();
  // The stream is a temporary, closed at the end of this statement, so the line is in the file
  // before Calculate3D receives its name.
  std::ofstream(out, std::ios::binary | std::ios::trunc) << "ECHO\r\n";
  bool err = false;
  Calculate3D(job, state, ui, out, err, false, true, stages);
  ASSERT_FALSE(err);
  // Results, plot kind and force type are set before Open, so the window is created as a result
  // window.
  state.ResultsAvailable = true;
  state.PlotKind = PlotBeamForces;
  state.Display.ResultPlot3D = true;
  view.ForceTypeWindowOpen = true;
  view.ForceTypeItem = 5;
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->TabSet1()->count(), job.BaseCaseCount);
  w->TabSet1()->setCurrentIndex(1);
  // Emptied right before a direct FormPaint, so baseLines counts the lines of a single paint.
  paints.clear();
  w->FormPaint();
  const std::size_t baseLines = LineCount();
  Click(w, "RadioButton2");
  EXPECT_EQ(w->TabSet1()->count(), job.CombinationCount);
  EXPECT_EQ(w->TabSet1()->currentIndex(), 0);
  EXPECT_FALSE(state.Work.ShowBaseCases);
  EXPECT_EQ(view.ShownCase3D, 0);
  paints.clear();
  w->FormPaint();
  // The combination's diagrams are drawn as a case's are.
  EXPECT_GT(LineCount(), static_cast<std::size_t>(job.BeamCount) * 4);
  // A loose bound on purpose: the combination's diagrams need not have as many lines as the
  // case's, but a picture with the diagrams missing should fall short.
  EXPECT_GT(LineCount(), baseLines / 2);
  Click(w, "RadioButton1");
  EXPECT_EQ(w->TabSet1()->count(), job.BaseCaseCount);
  EXPECT_TRUE(state.Work.ShowBaseCases);
  EXPECT_TRUE(ui.TextNumbers().empty());
}

TEST_F(Commands3D, ClipboardHoldsThePictureAndTheVectorFormOnlyWhenChosen) {
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  for (bool vector : {false, true}) {
    SCOPED_TRACE(vector);
    settings.VectorFormatToClipboard = vector;
    const int beeps = ui.beeps;
    Click(w, "SpeedButton10");
    // Each copy replaces the clipboard's data and the clipboard owns the object, so the pointer is
    // fetched anew in each round.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasImage());
    // Compared with the setting itself, so a vector form that appears unasked fails just like one
    // that is missing.
    EXPECT_EQ(data->hasFormat("image/svg+xml"), vector);
    if (vector) {
      EXPECT_TRUE(QSvgRenderer(data->data("image/svg+xml")).isValid());
      // A valid SVG can still be empty; counting the drawn elements rules that out.
      EXPECT_GT(data->data("image/svg+xml").count("<path") + data->data("image/svg+xml").count("<polyline"), 8);
    }
    EXPECT_FALSE(w->Canvas().MetafileMode);
    EXPECT_EQ(ui.beeps, beeps + 1);
  }
}

TEST_F(Commands3D, PrintingDrawsOnePageWithinTheMargins) {
  const QString pdf = dir.filePath("frame.pdf");
  // Takes the place of the print dialog: it sends the page to a PDF file and returns true, as if
  // the user had confirmed. It is set before Open, which receives the services.
  services.printDialog = [pdf](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return true;
  };
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  const QImage before = w->Image();
  Click(w, "SpeedButton12");
  EXPECT_FALSE(w->Canvas().PrintingPlot);
  // The recorded steps show that a notice was up during printing; by now it must be closed again.
  EXPECT_FALSE(ui.noticeOpen);
  ASSERT_FALSE(ui.noticeSteps.empty());
  EXPECT_EQ(ui.noticeSteps[0], Text(1378));
  EXPECT_EQ(settings.PrintHeaderText, Text(564));
  // Printing must hand back the screen picture at its former size.
  EXPECT_EQ(w->Image().size(), before.size());
  ASSERT_TRUE(QFile::exists(pdf));
  if (!qEnvironmentVariable("QUORV_PLOT_DUMP_DIR").isEmpty())
    QFile::copy(pdf, qEnvironmentVariable("QUORV_PLOT_DUMP_DIR") + "/d25_print.pdf");
  // The checks up to here need only Qt. The rest reads the PDF with outside programs, so the test
  // ends here when pdftoppm is not installed.
  if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) GTEST_SKIP() << "no poppler tools";
  QProcess info;
  info.start("pdfinfo", {pdf});
  // waitForFinished also returns false when the program could not be started.
  ASSERT_TRUE(info.waitForFinished());
  const QString about = QString::fromUtf8(info.readAllStandardOutput());
  // The line break after the 1 keeps a count such as 10 or 12 from matching.
  EXPECT_TRUE(about.contains(QRegularExpression("Pages:\\s+1\\n")));
  EXPECT_TRUE(about.contains(QString::fromStdString(Text(564))));
  QProcess text;
  text.start("pdftotext", {pdf, "-"});
  ASSERT_TRUE(text.waitForFinished());
  const QByteArray words = text.readAllStandardOutput();
  // The title of the document is 564; the page carries the plot's own title band.
  EXPECT_TRUE(words.contains(Text(3381).c_str())) << words.toStdString();
  // The drawing begins at the page margin of a tenth, not at twice that.
  QProcess raster;
  // With -singlefile the output is named page.png, without a page number. At 30 dots per inch the
  // page is small enough to scan pixel by pixel.
  raster.start("pdftoppm", {"-r", "30", "-png", "-singlefile", pdf, dir.filePath("page")});
  ASSERT_TRUE(raster.waitForFinished());
  QImage page(dir.filePath("page.png"));
  ASSERT_FALSE(page.isNull());
  // Starting at the full width and height makes a blank page fail below, because neither value
  // would be lowered.
  int left = page.width(), top = page.height();
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (qGray(page.pixel(x, y)) < 200) {
        // A gray value below 200 counts as ink, so the faint edges of smoothed lines do not shift
        // the result.
        left = std::min(left, x);
        top = std::min(top, y);
      }
  // The tolerance admits 0.07 to 0.13 of the width; a margin applied twice would lie near 0.2 and
  // fail.
  EXPECT_NEAR(left, 0.1 * page.width(), 0.03 * page.width()) << page.width();
  EXPECT_NEAR(top, 0.1 * page.height(), 0.03 * page.height()) << page.height();
}

// ---- The lattice window -------------------------------------------------------------

TEST_F(Commands3D, TheLatticeWindowProposesAppliesAndEndsTheLattice) {
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  w->MenuItem("XYvlak1")->trigger();
  // The cast gives null both when no window is open and when the pointer holds a window of another
  // class.
  auto* l = qobject_cast<TWaardeCoordinaat*>(w->WaardeCoordinaat.data());
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(state.Plot3D.LatticePlaneKind, 1);
  EXPECT_EQ(l->windowTitle().toStdString(), Text(4202) + ":  " + Text(4206));
  QTableWidget* g = l->StringGrid1();
  // Column 0 holds the row names and column 1 the values. The values are compared with their
  // leading spaces, ten characters in all for a number.
  const auto cell = [g](int row) { return g->item(row, 1)->text().toStdString(); };
  EXPECT_EQ(cell(0), "     [m]");
  EXPECT_EQ(cell(1), "     0.000");
  EXPECT_EQ(cell(2), "    10.000");
  EXPECT_EQ(cell(5), "     1.000");
  EXPECT_EQ(l->Edit(1)->text(), "     0.000");
  // Typing the plane moves the copy source along; letters do not stay.
  l->Edit(1)->setText("2.5");
  EXPECT_EQ(l->Edit(2)->text(), "2.5");
  g->item(1, 1)->setText("1x2");
  // The letter is dropped and the digits on both sides of it stay, so 1x2 becomes 12.
  EXPECT_EQ(cell(1), "12");
  // Apply X 0..10 step 2.5, Y 0..4 step 2: the lattice of the 3D window.
  for (auto [row, text] : {std::pair{1, "0"}, std::pair{2, "10"}, std::pair{3, "0"}, std::pair{4, "4"},
                           std::pair{5, "2.5"}, std::pair{6, "2"}})
    g->item(row, 1)->setText(text);
  job.GraphicalLattice = {10, 10, 10};
  l->BitBtn1()->click();
  // X has 10 / 2.5 = 4 fields and Y has 4 / 2 = 2. The third number is not part of an XY lattice
  // and keeps the 10 set before.
  EXPECT_EQ(job.GraphicalLattice, (std::array<std::int32_t, 3>{4, 2, 10}));
  EXPECT_TRUE(state.Plot3D.LatticePlaneActive);
  // The coordinate is the 2.5 typed into the first edit box, not a value from the grid.
  EXPECT_EQ(state.Plot3D.LatticePlaneCoord, 2.5);
  EXPECT_TRUE(static_cast<QToolButton*>(w->Part("FEMenuSpeedButton2"))->isChecked());
  EXPECT_TRUE(l->Label8()->isVisibleTo(l));
  EXPECT_FALSE(view.LatticeApplyPaint);
  // A second opening proposes steps of a 25th of what was stored.
  state.Plot3D.PlaneXMax = 40.0;
  w->MenuItem("XYvlak1")->trigger();
  // An opening can replace the earlier window, so the pointer is fetched again before it is used.
  l = qobject_cast<TWaardeCoordinaat*>(w->WaardeCoordinaat.data());
  ASSERT_NE(l, nullptr);
  // The stored X range is now 0 to 40, and 40 / 25 = 1.6.
  EXPECT_EQ(l->StringGrid1()->item(5, 1)->text().toStdString(), "     1.600");
  // Closing ends the lattice.
  state.Plot3D.UserViewFixed.fill(true);
  l->BitBtn2()->click();
  QApplication::processEvents();
  EXPECT_FALSE(state.Plot3D.LatticePlaneActive);
  // All entries were set to true just before, so a false here can only come from the closing.
  EXPECT_FALSE(state.Plot3D.UserViewFixed[0]);
  EXPECT_TRUE(w->WaardeCoordinaat.isNull());
  // The YZ rows.
  w->MenuItem("YZvlak1")->trigger();
  l = qobject_cast<TWaardeCoordinaat*>(w->WaardeCoordinaat.data());
  ASSERT_NE(l, nullptr);
  std::vector<std::string> rows;
  for (int r = 1; r <= 6; ++r) rows.push_back(l->StringGrid1()->item(r, 0)->text().toStdString());
  // The list is in row order and the text numbers do not simply ascend: 2398 belongs to row 5,
  // after 2400 in row 4.
  EXPECT_EQ(rows, (std::vector<std::string>{Text(2395), Text(2396), Text(2399), Text(2400), Text(2398),
                                           Text(2401)}));
  // The 3D window's close closes it too.
  QPointer<QWidget> lattice = l;
  // Closing the lattice window switched the lattice off, so it is set by hand to give the 3D
  // window's close something to clear.
  state.Plot3D.LatticePlaneActive = true;
  w->close();
  QApplication::processEvents();
  // A QPointer becomes null only when the widget is destroyed; a window that was merely hidden
  // would fail.
  EXPECT_TRUE(lattice.isNull());
  EXPECT_FALSE(state.Plot3D.LatticePlaneActive);
}

TEST_F(Commands3D, ALatticeOfTwoMillionPointsIsRefused) {
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  w->OpenLatticeWindow(1);
  auto* l = qobject_cast<TWaardeCoordinaat*>(w->WaardeCoordinaat.data());
  QTableWidget* g = l->StringGrid1();
  // Both ends count: 0 to 1999 by 1 is 2000 points and 0 to 999 by 1 is 1000, together 2000 * 1000
  // = 2,000,000.
  for (auto [row, text] : {std::pair{1, "0"}, std::pair{2, "1999"}, std::pair{3, "0"}, std::pair{4, "999"},
                           std::pair{5, "1"}, std::pair{6, "1"}})
    g->item(row, 1)->setText(text);
  // The answer must be waiting before the click, because the question is asked during it. Even a
  // Yes does not get this lattice applied.
  ui.answers.push_back(Answer::Yes);
  const auto lattice = job.GraphicalLattice;
  l->BitBtn1()->click();
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{4351, 9711}));
  EXPECT_FALSE(state.Plot3D.LatticePlaneActive);
  // The copy was taken before the click; a refused lattice must not leave its field counts in the
  // job.
  EXPECT_EQ(job.GraphicalLattice, lattice);
}

// ---- Looks ------------------------------------------------------------------------------

// Six beams side by side, each with one outline: plain, I, hollow
// rectangle, solid rectangle, tube and U (N and mm).
Job OutlineFrame() {
  FrameBuilder3D f;
  for (int b = 0; b < 6; ++b) {
    // Beam b, counted from 0, joins nodes 2b + 1 and 2b + 2: for b = 2 these are nodes 5 and 6 at
    // y = 1200. Only its first node is fixed.
    f.Node(0, 600.0 * b, 0);
    f.Node(3000, 600.0 * b, 0);
    f.Beam(2 * b + 1, 2 * b + 2);
    f.Fix(2 * b + 1);
  }
  Job job = f.Build();
  job.UnitSystem = {true, 4};
  auto& p = job.BeamProps;
  p.Moduli3D.assign(6, {2e5, 2e5, 1e5, 1e5, 0.0});
  // A rectangle with these values has a height of sqrt(12 * 2e7 / 6000) = 200 and a width of
  // sqrt(12 * 5e6 / 6000) = 100, which gives the extents noted on the rows.
  for (auto& row : p.PropertyRows) {
    row[Prop3Iyy] = 2e7;  // z -100..100
    row[Prop3Izz] = 5e6;  // y -50..50
    row[Prop3Area] = 6000.0;
  }
  auto& f3 = p.EC3SectionTypeFlags;
  // All five flag lists get an entry for each beam before single ones are switched on, since
  // indexing an empty vector is undefined. Beam 0 keeps no flag and is the plain one.
  for (auto* v : {&f3.IOrH, &f3.RectangularHollow, &f3.RectangularSolid, &f3.CircularHollow, &f3.UShape})
    v->assign(6, false);
  f3.IOrH[1] = f3.RectangularHollow[2] = f3.RectangularSolid[3] = f3.CircularHollow[4] = f3.UShape[5] = true;
  auto& d = p.EC3SectionDimensions;
  // Brings the list to six entries, the others 0, before writing one, so any beam index can be
  // read from it. A list that already has six entries keeps its values.
  const auto set = [](std::vector<double>& v, std::size_t i, double x) {
    v.resize(6, 0.0);
    v[i] = x;
  };
  set(d.IWidth, 1, 100); set(d.IHeight, 1, 200); set(d.IWebThickness, 1, 8); set(d.IFlangeThickness, 1, 12);
  set(d.RHSWidth, 2, 100); set(d.RHSHeight, 2, 200); set(d.RHSThickness, 2, 10);
  set(d.RectWidth, 3, 100); set(d.RectHeight, 3, 200);
  set(d.CHSThickness, 4, 10);
  set(d.U1, 5, 100); set(d.U2, 5, 200); set(d.U3, 5, 8); set(d.U4, 5, 12);
  // The plot state also needs one entry per beam, and each beam is made visible explicitly.
  job.BeamPlotState3D.assign(6, TBeamPlotState3D{});
  for (auto& b : job.BeamPlotState3D) b.Visible = true;
  return job;
}

TEST_F(Commands3D, BeamsWithoutModuliSwitchTheOutlinesOffOrWarnOnce) {
  job = OutlineFrame();
  // Indices 1, 3 and 4 lose their moduli while the other three beams keep theirs, so the window
  // has to deal with a mixed frame.
  job.BeamProps.Moduli3D[1] = job.BeamProps.Moduli3D[3] = job.BeamProps.Moduli3D[4] = {};
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  // Copied after opening, so the final comparison covers just the paints and the changes of
  // settings below.
  const Job kept = job;
  // The options window closed: off for this session, the panel away, nothing said.
  settings.ShowSectionHeight3D = true;
  // Shown first, so that its absence after the paint is a change made by the window.
  w->SetPanelVisible("Panel15", true);
  w->FormPaint();
  // Runs what the paint may have queued before the results are read.
  QApplication::processEvents();
  EXPECT_FALSE(settings.ShowSectionHeight3D);
  EXPECT_FALSE(Shown(w, "Panel15"));
  EXPECT_TRUE(ui.TextNumbers().empty());
  // Open after its Apply: one warning for the three beams, then no more.
  view.PlotOptionsWindowOpen3D = true;
  settings.ShowSectionHeight3D = true;
  state.SectionWarningPending = true;
  static_cast<QToolButton*>(w->Part("SpeedButton1"))->setChecked(true);  // beam input
  w->FormPaint();
  QApplication::processEvents();
  EXPECT_TRUE(ui.TextNumbers().empty());
  // While beam input is active the warning is put off, not lost: the flag stays set and no message
  // appears.
  EXPECT_TRUE(state.SectionWarningPending);
  static_cast<QToolButton*>(w->Part("SpeedButton1"))->setChecked(false);
  w->FormPaint();
  // The first of these two paints uses up the pending flag, and the second must add no message.
  w->FormPaint();
  QApplication::processEvents();
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4323});
  EXPECT_FALSE(state.SectionWarningPending);
  // With the options window open the setting stays on, unlike in the first half, where it was
  // switched off without a word.
  EXPECT_TRUE(settings.ShowSectionHeight3D);
  EXPECT_TRUE(job == kept);
}

// With QUORV_PLOT_DUMP_DIR set, every picture is written there to be looked at.
TEST(Commands3DLook, WindowsAndOutlinesInEveryLanguageAndSize) {
  const QString dump = qEnvironmentVariable("QUORV_PLOT_DUMP_DIR");
  QTemporaryDir dir;
  ScopedSettingsStore store(dir.filePath("settings.ini"));
  const auto save = [&](QWidget* w, const QString& name) {
    // Without the variable only the saving is skipped; the windows are still opened, painted and
    // checked.
    if (!dump.isEmpty()) w->grab().save(QStringLiteral("%1/d25_%2.png").arg(dump, name));
  };
  for (int language : {1, 2, 3}) {
    ScopedLanguage lang(language);
    const QString l = QString::number(language);
    for (bool along : {true, false}) {
      Job job = OutlineFrame();
      ProgramState state;
      RecordingUserInterface ui;
      Settings settings = AppSettings();
      settings.ShowSectionHeight3D = true;
      settings.ShowBeamLengths3D = along;
      View3DState view;
      Window3DServices services;
      services.job = &job;
      services.state = &state;
      services.ui = &ui;
      services.settings = &settings;
      services.view = &view;
      Window3D* w = OpenWindow3D(services);
      ASSERT_NE(w, nullptr);
      // The stored settings come back at activation; the outlines are this picture's.
      w->resize(1280, 1000);
      QApplication::processEvents();
      settings.ShowSectionHeight3D = true;
      settings.ShowBeamLengths3D = along;
      job.PlotLayout3D.SectionHeightScale = 1.0;
      w->FormPaint();
      save(w, QStringLiteral("outlines_%1_%2").arg(along ? "along" : "mid", l));
      // The other windows do not depend on where the lengths are drawn, so they are pictured once
      // per language.
      if (along) {
        PlotOptionsServices3D o;
        o.job = &job;
        o.state = &state;
        o.settings = &settings;
        o.view = &view;
        PlotOptionsWindow3D* options = OpenPlotOptionsWindow3D(o, nullptr);
        options->FormActivate();
        QApplication::processEvents();
        save(options, "options_geometry_" + l);
        // Opened without a parent, so nothing else deletes it here.
        delete options;
        w->OpenLatticeWindow(1);
        QApplication::processEvents();
        save(w->WaardeCoordinaat.data(), "lattice_" + l);
        JobDisplayState display;
        TSnapGrootteStaaf* snap = OpenBeamSnapWindow({&display, &ui, &settings}, job.UnitSystem, nullptr);
        QApplication::processEvents();
        save(snap, "snap_" + l);
        CloseBeamSnapWindow();
        // Shrinking comes last because it changes the window that the earlier picture was taken
        // from.
        w->resize(700, 480);
        QApplication::processEvents();
        save(w, "shrunk_" + l);
      }
      EXPECT_TRUE(ui.TextNumbers().empty()) << language;
      // The job, the state and the settings belong to this pass of the loop, so the window that
      // points to them must go first.
      delete w;
    }
    // The options window in each plot kind.
    for (int kind : {1, 2, 3, 7}) {
      Job job = OutlineFrame();
      ProgramState state;
      // The kind is set before the window is created, and each kind gets fresh objects, so nothing
      // chosen in one pass carries over to the next.
      state.PlotKind = kind;
      Settings settings = AppSettings();
      View3DState view;
      PlotOptionsServices3D o;
      o.job = &job;
      o.state = &state;
      o.settings = &settings;
      o.view = &view;
      PlotOptionsWindow3D* options = OpenPlotOptionsWindow3D(o, nullptr);
      QApplication::processEvents();
      EXPECT_GE(options->height(), 620);
      save(options, QStringLiteral("options_kind%1_%2").arg(kind).arg(l));
      delete options;
    }
  }
}

}  // namespace
}  // namespace quorv::window_3d_commands_test
