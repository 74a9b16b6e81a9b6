// The envelope window on the offscreen platform, on a calculated 2D job
// (a continuous beam, three base cases, two combinations) and a calculated
// 3D job (two spans): opening, the beam box, the font size, the case
// choice's accepted and refused ranges, the hand-over of the load and
// result window's click, the clipboard, printing through the print choices
// and the close by any road. With QUORV_GRAB_DIR set it also saves its look
// in nl, en and de.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPixmap>
#include <QPrinter>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>

#include "../../engine2d/engine_2d_fixture.h"
#include "beamplot2d/ui/print_choice_dialog.h"
#include "diagrams/ui/envelope_dialogs.h"
#include "diagrams/ui/envelope_window.h"
#include "draw2d/recording_plot_target.h"
#include "engine3d/building_frames_3d.h"
#include "engine3d/calculate_3d.h"
#include "grids/ui/child_window.h"
#include "host/geometry_window_link.h"
#include "host/view3d_link.h"
#include "host/window_host.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "plotwindow2d/result_beam_pick_2d.h"

namespace quorv::envelope_window_test {
namespace {

constexpr double Free = 1.1e28;
// YellowStrokes looks for this colour together with a pen width of 4, so a change of either in the
// drawn envelope lines makes the count fail.
constexpr TColour Yellow = MakeRGB(255, 255, 0);

// Continuous beam of `spans` spans of 4 m, a load per base case, two
// combinations.
Job Beams(int spans, int cases = 3) {
  FrameBuilder2D f(cases);
  // Three spans give nodes 1 to 4 at 0, 4, 8 and 12 m. Beam i joins nodes i and i + 1, so beams
  // and nodes both count from 1.
  for (int i = 0; i <= spans; ++i) f.Node(4.0 * i, 0.0);
  for (int i = 1; i <= spans; ++i) f.Beam(i, i + 1);
  f.Fix(1);
  for (int i = 2; i <= spans + 1; ++i) f.Support(i, 1e30, 0.0, 1e30);
  // The load grows with the case number: case c puts 5c on every span, so cases 1, 2 and 4 carry
  // 5, 10 and 20. The hand-over test rests on this proportion.
  for (int c = 1; c <= cases; ++c)
    for (int i = 1; i <= spans; ++i) f.DistributedLoad(c, i, 5.0 * c, 5.0 * c, 270.0);
  Job job = f.Build();
  for (PropertyRow& row : job.BeamProps.PropertyRows) row[PropModulusAbove] = row[PropModulusUnder] = 1e-4;
  // Sizes, cases and factors run side by side from index 0: the first combination is 1.2 x case 1
  // + 1.5 x case 2, the second 0.9 x case 2. The texts have an empty entry in front, so there the
  // index is the combination number. `cases` must therefore be at least 2.
  job.CombinationCount = 2;
  job.CombinationSizes = {2, 1};
  job.CombinationCases = {{1, 2}, {2}};
  job.CombinationFactors = {{1.2, 1.5}, {0.9}};
  job.CombinationTexts = {"", "ULS", "SLS"};
  return job;
}

// Two spans of 8 m in line along x, loaded by 10 in the first case and 5 in the second. The single
// combination gives 1.35 x 10 + 1.5 x 5 = 21.
Job TwoSpans3D() {
  FrameBuilder3D f(2);
  f.Node(0, 0, 0);
  f.Node(8, 0, 0);
  f.Node(16, 0, 0);
  f.Beam(1, 2);
  f.Beam(2, 3);
  f.Support(1, {0.0, 0.0, 0.0, 0.0, Free, Free});
  f.Support(2, {Free, 0.0, 0.0, Free, Free, Free});
  f.Support(3, {Free, 0.0, 0.0, Free, Free, Free});
  // A reference into the builder, not a copy: what is set through it must be in place before Build
  // returns the job.
  Job& job = f.job();
  job.UnitSystem = {true, 1};
  for (std::size_t b = 0; b < 2; ++b) {
    job.DistLoads3D.LoadZ[0][b] = {10.0, 10.0};
    job.DistLoads3D.LoadZ[1][b] = {5.0, 5.0};
  }
  // The count goes in first, because SetCombinationArrayLengths gets nothing but the job to size
  // the arrays by; only then can combination 1 be filled.
  job.CombinationCount = 1;
  SetCombinationArrayLengths(job);
  SetCombination(job, 1, {1, 2}, {1.35, 1.5});
  return f.Build();
}

// Keeps every call that changes the view as one line of text, arguments included, so that a test
// can ask afterwards what the envelope window did to it.
class RecordingView3D : public View3DLink {
 public:
  bool open = true;
  std::vector<std::string> calls;
  bool IsOpen() const override { return open; }
  void Close() override {
    calls.push_back("Close");
    // From here on IsOpen answers false, as it would for a view that has really closed.
    open = false;
  }
  void RepaintMarkBeam(int beamIndex) override {
    calls.push_back("RepaintMarkBeam " + std::to_string(beamIndex));
  }
  void SetPanelVisible(std::string_view name, bool visible) override {
    calls.push_back("SetPanelVisible " + std::string(name) + (visible ? " on" : " off"));
  }
  // Compares the whole line, so the argument must match too. It tells that a call was made, not
  // how often or in what order.
  bool Called(const std::string& call) const {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }
};

// A geometry window whose close fails (the close must go on).
class FailingGeometry : public GeometryWindowLink2D {
 public:
  int repaints = 0;
  std::string hint;
  bool closed = false;
  void RepaintGeometry() override { ++repaints; }
  void CloseGeometry() override {
    // Set before the throw, so a test can see that the close was asked for although it failed.
    closed = true;
    throw std::runtime_error("scripted");
  }
  void SetGeometryImageHint(const std::string& h) override { hint = h; }
};

// A screen target that leaves what it recorded behind when the paint ends.
class KeptRecording : public RecordingPlotTarget {
 public:
  // `kept` is held by reference and must outlive the target; the fixture passes its own `shown`.
  KeptRecording(QSize size, std::vector<PlotRecord>& kept) : RecordingPlotTarget(size), kept_(kept) {}
  // The assignment replaces what an earlier target left, so the kept records are those of the last
  // finished paint and not a sum over paints.
  ~KeptRecording() override { kept_ = records; }

 private:
  std::vector<PlotRecord>& kept_;
};

// Wires an envelope window to recorded or scripted neighbours. A test first solves a job, which
// fills in the job and state of the services, then calls Record if it wants to read the drawn
// records, and then Open.
struct EnvelopeWindowFixture : ::testing::Test {
  EnvelopeWindowFixture() : store(dir.filePath("quorv.ini")) {
    // These flags live outside the fixture and would otherwise carry over from one test to the
    // next.
    AppWindowCommandFlags() = {};
    // A copy: the tests change `settings` freely without touching the program's own. The fields
    // that steer beeps, font size, number form and clipboard are then fixed, so the outcome does
    // not hang on their defaults.
    settings = AppSettings();
    settings.SoundOnWarnings = true;
    settings.PlotFontFixed = false;
    settings.ScientificFormat = false;
    settings.VectorFormatToClipboard = true;
    // The services hold plain pointers to members of the fixture. The job and state stay unset
    // here until Solve2D or Solve3D supplies them.
    services.ui = &ui;
    services.settings = &settings;
    services.store = &store;
    services.view3D = &view;
    services.screenWidth = 1920;
    services.setMainItemEnabled = [this](std::string_view n, bool on) { items[std::string(n)] = on; };
    services.openPrintChoices = [](PrintChoiceOwner& owner, QWidget* parent) -> QDialog* {
      return new PrintChoiceDialog(owner, parent);
    };
    // Answers as a user who accepts, and sends the print to a landscape PDF. `pdfName` is read at
    // the moment of printing, so a test may change it between two prints.
    services.printDialog = [this](QPrinter& p) {
      ++printDialogs;
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(pdfName.isEmpty() ? dir.filePath("plot.pdf") : pdfName);
      p.setPageOrientation(QPageLayout::Landscape);
      return true;
    };
  }
  // Runs before the members go: the link to `geometry` is dropped and a window still open is
  // deleted while the job, state and settings it points to exist. After a test that closed its
  // window the pointer is null and the delete is skipped.
  ~EnvelopeWindowFixture() override {
    ClearOpenGeometryWindowLink2D(&geometry);
    if (envelopeWindow) delete envelopeWindow.data();
    InstallEnvelopeWindowLink(nullptr);
  }
  // Replaces any earlier run, so a window on the old job must be gone before a second call. A
  // failed ASSERT leaves only this helper; the test itself goes on.
  void Solve2D(const Job& job) {
    run2D = std::make_unique<EngineRun2D>(job);
    ASSERT_TRUE(run2D->RunWithLoads());
    // A separate copy of the job as it was calculated, so later changes to the run's job do not
    // reach it.
    run2D->state.results.CalculatedJob = std::make_shared<Job>(run2D->job);
    run2D->state.JobFileName = dir.filePath("Beams.qvi").toStdString();
    services.job = &run2D->job;
    services.state = &run2D->state;
  }
  void Solve3D() {
    job3D = TwoSpans3D();
    state3D.LogToProgressWindow = false;
    state3D.JobFileName = dir.filePath("TwoSpans.q3i").toStdString();
    // An empty stage takes the place of showing the output file, so the calculation opens nothing
    // on the way.
    ResultStages3D stages;
    stages.ShowOutputFile = [](Job&, ProgramState&, UserInterface&, const std::string&) {};
    const std::string out = dir.filePath("TwoSpans.q3u").toStdString();
    // The unnamed stream is destroyed at the end of this statement, so the file exists, holds its
    // first line and is closed before Calculate3D gets its name.
    std::ofstream(out, std::ios::binary | std::ios::trunc) << "ECHO\r\n";
    bool err = false;
    Calculate3D(job3D, state3D, ui, out, err, false, true, stages);
    ASSERT_FALSE(err);
    state3D.results.CalculatedJob = std::make_shared<Job>(job3D);
    services.job = &job3D;
    services.state = &state3D;
  }
  // Returns null when no window was opened, which the callers check. The rounds of events let the
  // resize take effect, and the direct FormPaint makes sure that the last paint is at the final
  // size.
  EnvelopeWindow* Open(QSize size = {900, 640}) {
    EnvelopeWindow* w = OpenEnvelopeWindow(services);
    if (w != nullptr) {
      w->resize(size);
      for (int k = 0; k < 3; ++k) QApplication::processEvents();
      w->FormPaint();
    }
    return w;
  }
  // Called before Open, so that the first paint is recorded as well. The tests of the clipboard
  // and of printing leave it out.
  void Record() {
    services.screenTarget = [this](QImage& image) -> std::unique_ptr<PlotTarget> {
      return std::make_unique<KeptRecording>(image.size(), shown);
    };
  }
  // Searches the last paint only, for a text record equal to `text` as a whole; a part of a longer
  // line does not count.
  bool Drew(const std::string& text) const {
    for (const PlotRecord& r : shown)
      if (r.kind == PlotRecord::Kind::Text && r.text == text) return true;
    return false;
  }
  std::size_t YellowStrokes() const {
    std::size_t n = 0;
    for (const PlotRecord& r : shown)
      if (r.kind == PlotRecord::Kind::Line && r.pen.Colour == Yellow && r.pen.Width == 4) ++n;
    return n;
  }

  // Must stand before `store`, which is built from a path in it: members are made in the order of
  // declaration and destroyed in reverse.
  QTemporaryDir dir;
  QString pdfName;
  SettingsStore store;
  Settings settings;
  RecordingUserInterface ui;
  RecordingView3D view;
  FailingGeometry geometry;
  std::unique_ptr<EngineRun2D> run2D;
  Job job3D;
  ProgramState state3D;
  EnvelopeWindowServices services;
  std::map<std::string, bool> items;
  std::vector<PlotRecord> shown;
  int printDialogs = 0;
};

TEST_F(EnvelopeWindowFixture, OpensOnEveryBaseCaseAndDrawsTheForcesPage) {
  Solve2D(Beams(3));
  Record();
  // The link is set before the window opens, since opening already puts the hint into the geometry
  // window.
  SetOpenGeometryWindowLink2D(&geometry);
  EnvelopeWindow* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(envelopeWindow.data(), w);
  EXPECT_EQ(w->windowTitle().toStdString(), Text(1836));
  // The menu item is off while the window is open; the closing test sees it come on again.
  EXPECT_FALSE(items.at("Omhullenden1"));
  EXPECT_EQ(geometry.hint, Text(1856));
  EXPECT_EQ(w->Label1()->text().toStdString(), Text(1423));
  EXPECT_EQ(w->Envelope.CaseList, (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(w->Envelope.RangeText, "1-3,");
  ASSERT_EQ(w->ComboBox1()->count(), 3);
  EXPECT_EQ(w->ComboBox1()->itemText(2).toStdString(), "  3");
  EXPECT_EQ(w->TabSet2()->count(), 2);  // no stress check: forces and unity
  EXPECT_EQ(w->TabSet2()->tabText(1).toStdString(), Text(1835));
  EXPECT_TRUE(Drew(Text(2004) + "  [kN.m]"));
  EXPECT_TRUE(Drew("1-3,"));
  // An exact count, 3 x 201 = 603, so a missing piece of a diagram fails as well as one drawn
  // twice.
  EXPECT_EQ(YellowStrokes(), 3u * 201u);
  EXPECT_EQ(w->HelpContext(), 443);
  EXPECT_FALSE(w->Canvas().EnvelopeWindowPainting);  // only during the paint
  EXPECT_FALSE(AppSettings().RainbowColoursOn);

  // The beam box: "999" is the last beam, "x" the first; the change marks
  // the beam once in the geometry window.
  const int repaints = geometry.repaints;
  w->ComboBox1()->setEditText("999");
  // With -1 no row of the list is named, so the typed text decides. A number past the three beams
  // is held to 3.
  w->ChooseBeam(-1);
  EXPECT_EQ(w->ShownBeamNo, 3);
  EXPECT_EQ(geometry.repaints, repaints + 1);
  // The mark is on only for the repaint of the geometry window and is off again afterwards.
  EXPECT_FALSE(run2D->state.Display.MarkBeamOn);
  EXPECT_TRUE(Drew(Text(1783) + "  3"));
  w->ComboBox1()->setEditText("x");
  w->ChooseBeam(-1);
  EXPECT_EQ(w->ShownBeamNo, 1);

  // The unity tab.
  w->TabSet2()->setCurrentIndex(1);
  EXPECT_TRUE(Drew(Text(1998)));

  // A fixed font size stays when the window is resized.
  settings.PlotFontFixed = true;
  settings.PlotFontSize = 13;
  w->resize(1200, 900);
  QApplication::processEvents();
  w->FormPaint();
  EXPECT_EQ(w->Canvas().PlotFontSize, 13);
  settings.PlotFontFixed = false;
  // The window keeps its size between the two paints, so the different font size comes from the
  // setting alone.
  w->FormPaint();
  EXPECT_NE(w->Canvas().PlotFontSize, 13);
}

TEST_F(EnvelopeWindowFixture, CaseChoiceTakesAnAcceptedRangeAndLeavesARefusedOne) {
  Solve2D(Beams(2));
  Record();
  EnvelopeWindow* w = Open();
  ASSERT_NE(w, nullptr);
  w->OpenCaseChoice();
  // A guarded pointer: it turns null when the dialog is deleted, which is how the test sees below
  // that an accepted range closes it.
  QPointer<EnvelopeChoiceDialog> d = w->envelopeChoiceDialog;
  ASSERT_FALSE(d.isNull());
  // The box shows the range without the closing comma that the window keeps in RangeText.
  EXPECT_EQ(d->Edit2()->text().toStdString(), "1-3");
  EXPECT_EQ(d->Label6()->text().toStdString(), "  3");
  EXPECT_EQ(d->Label7()->text().toStdString(), "  2");
  EXPECT_TRUE(d->RadioButton1()->isEnabled());

  const int paints = w->PaintCount();
  // Case 7 does not exist among the three, so the message ends with the highest number allowed, 3.
  // The refusal must leave the list as it was and cause no paint.
  d->Edit2()->setText("7");
  const int beeps = ui.beeps;
  EXPECT_FALSE(d->AcceptCaseRange());
  ASSERT_FALSE(ui.events.empty());
  EXPECT_EQ(ui.events.back().textNo, 1419);
  EXPECT_EQ(ui.events.back().text, Text(1419) + Text(1420) + "3");
  EXPECT_EQ(ui.beeps, beeps + 1);
  EXPECT_EQ(w->Envelope.CaseList, (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(w->PaintCount(), paints);
  d->Edit2()->setText("");
  EXPECT_FALSE(d->AcceptCaseRange());
  EXPECT_EQ(ui.events.back().textNo, 1418);
  EXPECT_EQ(ui.beeps, beeps + 1);  // no beep before 1418

  d->RadioButton1()->setChecked(true);
  d->ChooseCombinations();
  EXPECT_EQ(d->Edit2()->text().toStdString(), "1-2");
  // The order typed is kept: the list becomes {2, 1}, neither sorted nor turned into a range.
  d->Edit2()->setText("2,1");
  EXPECT_TRUE(d->AcceptCaseRange());
  // The pending events are run before the pointer is read, as the dialog's deletion may wait for
  // them.
  QApplication::processEvents();
  EXPECT_TRUE(d.isNull());
  EXPECT_TRUE(w->Envelope.ShowCombinations);
  EXPECT_EQ(w->Envelope.CaseList, (std::vector<std::int32_t>{2, 1}));
  EXPECT_EQ(w->Envelope.RangeText, "2,1,");
  EXPECT_EQ(w->Label1()->text().toStdString(), Text(1424));
  EXPECT_EQ(w->PaintCount(), paints + 1);
  EXPECT_TRUE(Drew(Text(1993)));
  EXPECT_TRUE(Drew("2,1,"));
}

TEST_F(EnvelopeWindowFixture, TheLoadAndResultWindowsClickHandsItsCasesOver) {
  // Four cases, so that the choice of 1, 2 and 4 leaves out one in the middle and cannot pass for
  // a plain range.
  Solve2D(Beams(3, 4));
  Record();
  // The click reaches the window through EnvelopeWindow2D, so the link has to be installed first;
  // the fixture's destructor takes it out again.
  InstallProgramEnvelopeLink(services);
  JobDisplayState display;
  display.EnvelopeBaseCases = {1, 2, 4};
  // The pick counts beams from 0: index 1 is the beam shown as number 2 below.
  const EnvelopePick2D pick = MakeEnvelopePick(display, 1, true, ResultChoice2D::Moments);
  EnvelopeWindow2D().OpenOnBeam(pick, ui);
  QApplication::processEvents();
  ASSERT_TRUE(EnvelopeWindow2D().IsOpen());
  EnvelopeWindow* w = envelopeWindow.data();
  for (const auto& e : ui.events) EXPECT_NE(e.textNo, 9322);
  EXPECT_EQ(w->Envelope.CaseList, (std::vector<std::int32_t>{1, 2, 4}));
  // The text is handed over without a closing comma, unlike the one the window makes itself.
  EXPECT_EQ(w->Envelope.RangeText, "1,2,4");
  EXPECT_EQ(w->Label1()->text().toStdString(), Text(1423));
  EXPECT_EQ(w->TabSet2()->currentIndex(), 0);
  EXPECT_EQ(w->ShownBeamNo, 2);
  EXPECT_TRUE(Drew(Text(1783) + "  2"));
  EXPECT_TRUE(Drew("1,2,4"));
  // The envelope of beam 2 over cases 1, 2 and 4: loads 5, 10 and 20 kN/m,
  // so the bounds are those of case 4 and case 1 at every place.
  const auto& env = w->Page2D().Env;
  EXPECT_EQ(env.CasesEnveloped, 3);
  const double a = std::abs(env.M.Max[100]), b = std::abs(env.M.Min[100]);
  // A positive product means that both bounds have the same sign and neither is zero, so the
  // division below is sound.
  EXPECT_GT(env.M.Max[100] * env.M.Min[100], 0.0);
  // The sign of the moment decides which bound is the larger in size, hence the absolute values.
  // Loads of 20 and 5 give a ratio of 4.
  EXPECT_NEAR(std::max(a, b) / std::min(a, b), 4.0, 1e-6);
  EnvelopeWindow2D().Close();
  QApplication::processEvents();
  EXPECT_FALSE(EnvelopeWindow2D().IsOpen());
}

TEST_F(EnvelopeWindowFixture, ClipboardGetsTheVectorPageBesideTheBitmap) {
  Solve2D(Beams(2));
  EnvelopeWindow* w = Open();
  ASSERT_NE(w, nullptr);
  const int beeps = ui.beeps;
  w->CopyPlotToClipboard();
  EXPECT_FALSE(w->MetafileMode);
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->hasImage());
  ASSERT_TRUE(data->hasFormat("image/svg+xml"));
  // The title is looked for as readable words in the SVG, so it must be written there as text, and
  // the language must be the English one.
  EXPECT_TRUE(data->data("image/svg+xml").contains("Envelope MOMENTS"));
  EXPECT_EQ(ui.beeps, beeps + 1);
  // The second copy must replace the whole clipboard; a vector page left from the first would show
  // here.
  settings.VectorFormatToClipboard = false;
  w->CopyPlotToClipboard();
  EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasFormat("image/svg+xml"));
}

TEST_F(EnvelopeWindowFixture, PrintsOneBeamOrEveryBeamThroughThePrintChoices) {
  Solve2D(Beams(12));
  EnvelopeWindow* w = Open();
  ASSERT_NE(w, nullptr);
  w->ShowBeam(5);
  w->OpenPrintChoices();
  auto* d = qobject_cast<PrintChoiceDialog*>(w->printChoiceDialog.data());
  ASSERT_NE(d, nullptr);
  // The dialog must outlive its own closing, because PrintedBeams is read from it afterwards. The
  // test therefore deletes it itself.
  d->setAttribute(Qt::WA_DeleteOnClose, false);
  const int paints = w->PaintCount();
  d->PrintChosenPlots();
  EXPECT_EQ(d->PrintedBeams(), std::vector<int>{5});
  EXPECT_EQ(w->PaintCount(), paints);  // no repaint after one beam
  EXPECT_FALSE(w->PrintingPlot);
  EXPECT_EQ(settings.PrintHeaderText, Text(9));
  // Only a rough sign that a page was written; the content of the PDF is not looked at.
  EXPECT_GT(QFile(dir.filePath("plot.pdf")).size(), 1000);
  delete d;

  // Another name, so the print of all beams does not overwrite the first file.
  pdfName = dir.filePath("all.pdf");
  w->OpenPrintChoices();
  d = qobject_cast<PrintChoiceDialog*>(w->printChoiceDialog.data());
  ASSERT_NE(d, nullptr);
  d->setAttribute(Qt::WA_DeleteOnClose, false);
  d->RadioButton2()->setChecked(true);
  d->PrintChosenPlots();
  EXPECT_EQ(d->PrintedBeams(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  // Printing every beam ends on beam 1, not on beam 5 that was shown before. The one repaint it
  // causes is the only one since `paints` was taken, as the first print added none.
  EXPECT_EQ(w->ShownBeamNo, 1);
  EXPECT_EQ(w->PaintCount(), paints + 1);
  EXPECT_EQ(ui.noticeSteps.back(), Text(1380) + "12" + Text(1381));
  delete d;
}

// The beam box, editable, chooses on losing the focus when its text names
// another beam than its list's: the window's going takes the focus, and the
// window, half gone, must not take the choice.
TEST_F(EnvelopeWindowFixture, DeletedWithTheBeamBoxInFocusChoosesNothing) {
  Solve2D(Beams(3));
  EnvelopeWindow* w = Open();
  ASSERT_NE(w, nullptr);
  // Without an active window the box would not get the focus, and the delete would not go through
  // the loss of focus tested here.
  QApplication::setActiveWindow(w);
  w->ComboBox1()->lineEdit()->setFocus();
  QApplication::processEvents();
  // The text now names the third beam while the list still stands on another, which is the state
  // in which losing the focus makes a choice.
  w->ComboBox1()->setEditText(w->ComboBox1()->itemText(2));
  // Emptied here, so that whatever is found at the end was reported during the delete.
  ui.events.clear();
  delete w;
  QApplication::processEvents();
  EXPECT_TRUE(envelopeWindow.isNull());
  EXPECT_TRUE(ui.events.empty());
}

TEST_F(EnvelopeWindowFixture, ClosesByAnyRoadWithEveryStep3D) {
  Solve3D();
  Record();
  SetOpenGeometryWindowLink2D(&geometry);
  EnvelopeWindow* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(view.Called("SetPanelVisible Panel3 off"));
  EXPECT_TRUE(view.Called("SetPanelVisible Panel14 off"));
  EXPECT_EQ(w->TabSet2()->count(), 2);
  EXPECT_EQ(w->TabSet2()->tabText(0).toStdString(), Text(1852));
  EXPECT_TRUE(Drew(Text(1992)));
  EXPECT_EQ(w->HelpContext(), 3400);
  w->ShowBeam(2);
  // The 3D view counts beams from 0, so beam 2 is marked as index 1.
  EXPECT_TRUE(view.Called("RepaintMarkBeam 1"));
  w->OpenCaseChoice();
  w->OpenFontOptions();
  w->OpenPrintChoices();
  ASSERT_TRUE(w->envelopeChoiceDialog && w->FontOmhullenden && w->printChoiceDialog);
  // Kept outside the window, which is gone after the close and could no longer be asked for its
  // dialogs.
  QPointer<QWidget> d76 = w->envelopeChoiceDialog.data(), font = w->FontOmhullenden.data(),
                    d53 = w->printChoiceDialog.data();
  // Switched on by hand, so that finding it off after the close proves the window reset it. That
  // step, the menu item and the 3D view's close must all happen in spite of the exception.
  state3D.OutputPlotRun3D = true;
  w->close();  // the geometry window's close fails on the way
  QApplication::processEvents();
  EXPECT_TRUE(geometry.closed);
  EXPECT_TRUE(items.at("Omhullenden1"));
  EXPECT_TRUE(view.Called("Close"));
  EXPECT_FALSE(state3D.OutputPlotRun3D);
  EXPECT_TRUE(envelopeWindow.isNull());
  EXPECT_TRUE(d76.isNull());
  EXPECT_TRUE(font.isNull());
  EXPECT_TRUE(d53.isNull());
}

TEST_F(EnvelopeWindowFixture, FontOptionsFixTheSizeOrLetItFollow) {
  Solve2D(Beams(2));
  std::string name = "DejaVu Sans";
  int size = 12;
  bool accept = true;
  // Captures the locals by reference, so setting `accept` to false later turns the next call into
  // a cancelled font dialog, which leaves the name and size as they are.
  services.fontDialog = [&](std::string& n, int& s) {
    if (!accept) return false;
    n = name;
    s = size;
    return true;
  };
  // Both windows children of the document area, side by side.
  QMdiArea area;
  // Set before Open, so that both the envelope window and its font options are placed in the area.
  services.placeChild = [&area](QWidget* child) { area.addSubWindow(child)->show(); };
  EnvelopeWindow* w = Open();
  ASSERT_NE(w, nullptr);
  w->OpenFontOptions();
  TFontOmhullenden* f = w->FontOmhullenden.data();
  ASSERT_NE(f, nullptr);
  EXPECT_NE(qobject_cast<QMdiSubWindow*>(f->parentWidget()), nullptr);
  EXPECT_EQ(area.subWindowList().size(), 2);
  EXPECT_GE(f->width(), 190);
  EXPECT_GE(f->height(), 102);
  f->ChoosePlotFont();
  EXPECT_TRUE(settings.PlotFontFixed);
  EXPECT_EQ(settings.PlotFontName, "DejaVu Sans");
  EXPECT_EQ(settings.PlotFontSize, 12);
  EXPECT_TRUE(f->CheckBox10()->isChecked());
  const int paints = w->PaintCount();
  f->RedrawEnvelopes();
  EXPECT_EQ(w->PaintCount(), paints + 1);
  EXPECT_EQ(w->Canvas().PlotFontSize, 12);
  // Cancelling is more than leaving things alone: it switches the fixed size off, and the box
  // follows.
  accept = false;
  f->ChoosePlotFont();
  EXPECT_FALSE(settings.PlotFontFixed);
  EXPECT_FALSE(f->CheckBox10()->isChecked());
  // The envelope window takes its font options, frame and all, with it.
  QPointer<TFontOmhullenden> font(f);
  // The window and its font options each have a frame in the area; after the events have run, both
  // frames must be gone.
  CloseChildNow(w);
  for (int k = 0; k < 3; ++k) QApplication::processEvents();
  EXPECT_TRUE(font.isNull());
  EXPECT_TRUE(area.subWindowList().isEmpty());
}

// With QUORV_GRAB_DIR set, the window on the 2D and the 3D job in every
// language, every tab, at the size a user gets and enlarged.
TEST_F(EnvelopeWindowFixture, LookInEachLanguage) {
  const char* grabDir = std::getenv("QUORV_GRAB_DIR");
  if (!grabDir) GTEST_SKIP() << "QUORV_GRAB_DIR not set";
  ScopedLanguage language;
  for (const bool threeD : {false, true}) {
    if (threeD)
      Solve3D();
    else {
      // Without the stress check a 2D window has just two tabs. The checks and the limits in every
      // row bring in the stresses too, so that they are among the pictures.
      Job job = Beams(3);
      job.ElasticStressCheck = job.StressCalculation = true;
      for (PropertyRow& row : job.BeamProps.PropertyRows) {
        row[PropMaxTension] = 235.0;
        row[PropMaxCompression] = -235.0;
      }
      Solve2D(job);
    }
    for (int lang : {1, 2, 3}) {
      SetLanguage(CurrentLanguage(), lang);
      // Dragged small, as a user gets it, and maximized on the screen.
      for (const QSize size : {QSize(420, 330), QSize(700, 560), QSize()}) {
        // The empty size stands for the maximized round: it is not valid, so the window opens at
        // 700 x 560 and is enlarged below.
        EnvelopeWindow* w = Open(size.isValid() ? size : QSize(700, 560));
        ASSERT_NE(w, nullptr);
        if (!size.isValid()) {
          // Without a window manager a maximized window keeps its size: it
          // is given the screen's.
          w->showMaximized();
          if (const QScreen* screen = QGuiApplication::primaryScreen())
            w->resize(screen->availableGeometry().size());
          for (int k = 0; k < 5; ++k) QApplication::processEvents();
        }
        for (int tab = 0; tab < w->TabSet2()->count(); ++tab) {
          w->TabSet2()->setCurrentIndex(tab);
          QApplication::processEvents();
          // The second tab of the small 2D window in language 1 becomes
          // envelope_2d_1_420_tab1.png; a maximized window has 0 in place of its width.
          w->grab().save(QDir(grabDir).filePath(QString("envelope_%1_%2_%3_tab%4.png")
                                                    .arg(threeD ? "3d" : "2d")
                                                    .arg(lang)
                                                    .arg(size.isValid() ? size.width() : 0)
                                                    .arg(tab)));
        }
        w->OpenCaseChoice();
        QApplication::processEvents();
        if (w->envelopeChoiceDialog) {
          w->envelopeChoiceDialog->grab().save(
              QDir(grabDir).filePath(QString("envelope_choice_%1.png").arg(lang)));
          // A refused range, then the dialog closed.
          w->envelopeChoiceDialog->Edit2()->setText("1-99");
          w->envelopeChoiceDialog->AcceptCaseRange();
          w->envelopeChoiceDialog->close();
        }
        // An invalid size has width -1, so this holds for one of the three sizes and one language:
        // a single PDF per job.
        if (size.width() == 700 && lang == 2) {
          // Every beam printed into one PDF, a page per beam.
          pdfName = QDir(grabDir).filePath(QString("envelope_all_%1.pdf").arg(threeD ? "3d" : "2d"));
          w->OpenPrintChoices();
          if (auto* d = qobject_cast<PrintChoiceDialog*>(w->printChoiceDialog.data())) {
            d->RadioButton2()->setChecked(true);
            d->PrintChosenPlots();
          }
          QApplication::processEvents();
        }
        // Deleted in each round, so the next Open starts afresh and no window is left on a job
        // that the next solve replaces.
        delete w;
        QApplication::processEvents();
      }
    }
  }
}

}  // namespace
}  // namespace quorv::envelope_window_test
