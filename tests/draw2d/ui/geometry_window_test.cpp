// The 2D geometry window on the offscreen platform: opening and closing,
// the job picture, printing, the clipboard, zooming, beam heights, the
// dialogs and generation mode.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSpinBox>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <cmath>
#include <stdexcept>

#include "../frame_fixtures.h"
#include "draw2d/recording_plot_target.h"
#include "draw2d/ui/geometry_dialogs_2d.h"
#include "draw2d/ui/geometry_window_2d.h"
#include "dynamics/wall_mesher.h"
#include "jobfile/job_file_2d.h"
#include "model/localized_texts.h"
#include "model/node_edits.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "shell/ui/main_window.h"

namespace quorv::geometry_window_test {
namespace {

// Opens the real 2D geometry window among recording or scripted partners and checks what it does
// to the job, the session, the display state and the screen. WindowFixture owns those partners and
// hands the window their addresses; tests adjust them and then call Open. The global geometry2D
// pointer tells whether a window exists, and it goes null only after a closed window is deleted,
// so a close is followed by processEvents. FakeGeneration plays the generator windows with preset
// answers and records the calls it gets. Later tests go through MainWindow, record the paint
// itself or use the dialogs alone.
class FakeGeneration : public GenerationWindows2D {
 public:
  // One flag answers both questions below, so the fake reports either the portal generator or the
  // plane drawing tool as open, and not both at once.
  bool portal = true;
  int direction = 0;
  int releases = 0;
  // One entry per call, so a test checks the number of calls as well as the value passed.
  std::vector<bool> portalBoxes;
  bool PortalGeneratorOpen() const override { return portal; }
  bool PlaneDrawingToolOpen() const override { return !portal; }
  int GenerationDirection() const override { return direction; }
  void ReleaseGenerator() override { ++releases; }
  void SetBeamPropertiesPortalBox(bool ticked) override { portalBoxes.push_back(ticked); }
};

// Types as the user does, so that the box reports an edit.
void TypeInto(QWidget* widget, const QString& text) {
  for (QChar ch : text) {
    // The key code is 0 and the character travels as the event's text, which is what a line edit
    // inserts. QLineEdit reports such input with textEdited, which setText does not emit.
    // sendEvent returns after the widget has handled the key, so no event processing is needed
    // afterwards.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(widget, &press);
  }
}

// Everything the window points to is a member here and must outlive the window. Members are built
// in the order of their declaration: the folder comes before the file path in it, and the path
// before the store that uses it.
struct WindowFixture : ::testing::Test {
  WindowFixture() : storeFile(dir.filePath("settings.ini")), store(storeFile) {
    job = testing::PortalWithEverySupport();
    state.JobFileName = dir.filePath("Portal.qvi").toStdString();
    settings = AppSettings();
    // Sound is switched on for the tests that count ui.beeps.
    settings.SoundOnWarnings = true;
    // The services hold plain addresses. A test may therefore still change the job, the state or
    // the settings through the members, also while the window is open.
    services.job = &job;
    services.state = &state;
    services.ui = &ui;
    services.settings = &settings;
    services.session = &session;
    // Keeps the order of the calls, so that {false, true} reads as disabled on opening and enabled
    // again on closing.
    services.setPlotCommandEnabled = [this](bool on) { plotCommandStates.push_back(on); };
    services.hooks.reopenBeamWindow = [this] { ++beamWindowOpenings; };
  }
  // Some tests end with the window still open. Members are destroyed after this body has run, so
  // the window goes while its job, state and session still exist. A window left behind would also
  // make the next test's Open return null.
  ~WindowFixture() override {
    if (geometry2D) delete geometry2D.data();
  }
  GeometryWindow2D* Open(bool savePicture = false) {
    // Returns null when a geometry window already exists, hence the check before the resize.
    GeometryWindow2D* w = OpenGeometryWindow2D(services, savePicture);
    if (w != nullptr) {
      // The fixed size makes the results comparable between tests, and handling the events lets
      // the layout and the first paint finish before the caller looks.
      w->resize(706, 480);
      QApplication::processEvents();
    }
    return w;
  }

  // Many tests compare literal English texts. As the first member this is set before the others
  // are built and undone after they are gone.
  ScopedLanguage english{2};
  QTemporaryDir dir;
  QString storeFile;
  ScopedSettingsStore store;
  Job job;
  ProgramState state;
  Settings settings;
  // Outlives a single window: the beam height factor of a closed window is found again here by the
  // next one.
  GeometrySession session;
  RecordingUserInterface ui;
  GeometryWindowServices services;
  std::vector<bool> plotCommandStates;
  int beamWindowOpenings = 0;
};

TEST_F(WindowFixture, OpensOnceAndGivesThePlotCommandBackWhenClosed) {
  // The factor must reach the new window's edit box as " 2.500" and still be 2.5 in the session
  // after closing.
  session.SavedBeamHeightFactor = 2.5;
  GeometryWindow2D* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(geometry2D.data(), w);
  // The refused second opening must not touch the plot command either; the list below still holds
  // a single entry.
  EXPECT_EQ(OpenGeometryWindow2D(services, false), nullptr);
  EXPECT_EQ(plotCommandStates, std::vector<bool>{false});
  EXPECT_EQ(w->windowTitle().toStdString(), "Plot of the GEOMETRY of the quorvel");
  EXPECT_EQ(w->MenuItem("PlottenGeometrie1")->statusTip().toStdString(),
            "Zoom, print, copy and the graphical input of the geometry");
  EXPECT_EQ(w->MaskEdit1()->text(), " 2.500");
  EXPECT_GE(w->PaintCount(), 1);
  EXPECT_EQ(w->Image().size(), w->ScrollBox1()->size());
  EXPECT_TRUE(w->Button("SpeedButton14")->isVisible());
  // Stays hidden because no generation windows are set in the services;
  // GenerationModeWithAFakeGenerator expects the same button to be visible.
  EXPECT_FALSE(w->Button("SpeedButton21")->isVisible());
  EXPECT_TRUE(w->CheckBeamsAndClose());
  // A closed window is deleted later, from the event loop. Without this call geometry2D would
  // still point to it.
  QApplication::processEvents();
  EXPECT_TRUE(geometry2D.isNull());
  EXPECT_EQ(plotCommandStates, (std::vector<bool>{false, true}));
  EXPECT_EQ(session.SavedBeamHeightFactor, 2.5);
}

TEST_F(WindowFixture, ClosingIsRefusedWhileABeamHasEqualEnds) {
  // Index 1 is the beam that the message calls 2, since beams are numbered from 1 for the user.
  // Both of its ends are node 3.
  job.BeamNodes[1] = {3, 3};
  GeometryWindow2D* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->CheckBeamsAndClose());
  QApplication::processEvents();
  // A refused close leaves the window in place, reports one error and calls the hook that reopens
  // the beam window once.
  EXPECT_EQ(geometry2D.data(), w);
  ASSERT_FALSE(ui.events.empty());
  EXPECT_EQ(ui.events.back().text, "At beam   2 is node i equal to node j (3)");
  EXPECT_EQ(ui.events.back().kind, MessageKind::Error);
  EXPECT_EQ(beamWindowOpenings, 1);
  EXPECT_EQ(ui.beeps, 1);
}

TEST_F(WindowFixture, ClosingKeepsTheEnteredCoordinatesAndTheBeamHeights) {
  // Stale deviated coordinates, as a generator or the reverse Y leaves
  // them while the window is closed.
  job.GeomNonLinear = true;
  job.MarkedDeviation = true;
  job.DeviatedCoords.assign(static_cast<std::size_t>(job.NodeCount), {0.0, 0.0});
  // An X that is 0.01 off makes every deviated node differ from the entered one, so the equality
  // checked after the close cannot hold by chance.
  for (int k = 0; k < job.NodeCount; ++k)
    job.DeviatedCoords[k] = {job.NodeCoords[k][0] + 0.01, 1.0};
  // Done before the copy is taken, so "entered" holds the reversed coordinates. The window has to
  // keep exactly these.
  ReverseYCoordinates(job);
  const Job entered = job;
  GeometryWindow2D* w = Open();
  ASSERT_NE(w, nullptr);
  // The up-down value is divided by 15: 16 / 15 = 1.0667, which the box shows as 1.067.
  w->UpDown1()->setValue(16);
  EXPECT_EQ(w->MaskEdit1()->text(), " 1.067");
  w->close();
  QApplication::processEvents();
  EXPECT_EQ(job.NodeCoords, entered.NodeCoords);
  // Opening and closing bring the stale deviated coordinates back to the entered ones, and not the
  // other way round.
  for (int k = 0; k < job.NodeCount; ++k) {
    EXPECT_EQ(job.DeviatedCoords[k][0], job.NodeCoords[k][0]);
    EXPECT_EQ(job.DeviatedCoords[k][1], job.NodeCoords[k][1]);
  }
  EXPECT_DOUBLE_EQ(session.SavedBeamHeightFactor, 16 / 15.0);
  GeometryWindow2D* again = Open();
  ASSERT_NE(again, nullptr);
  // The second window starts from the factor the first one left in the session and not from 1.0.
  // The unrounded value is kept, not the 1.067 of the text.
  EXPECT_DOUBLE_EQ(again->BeamHeightFactor(), 16 / 15.0);
}

TEST_F(WindowFixture, BeamHeightTextThatIsNoNumberChangesNothing) {
  GeometryWindow2D* w = Open();
  ASSERT_NE(w, nullptr);
  const int paints = w->PaintCount();
  TypeInto(w->MaskEdit1(), "x");
  // Text that cannot be read as a number keeps the factor at 1.0 and causes no repaint.
  EXPECT_EQ(w->BeamHeightFactor(), 1.0);
  EXPECT_EQ(w->PaintCount(), paints);
  // Removes the "x" first, as the typed characters would otherwise be added to it.
  w->MaskEdit1()->clear();
  TypeInto(w->MaskEdit1(), "2.5");
  EXPECT_EQ(w->BeamHeightFactor(), 2.5);
  // The number arrives one key at a time, as "2", "2." and "2.5", so the test asks for more paints
  // and not for an exact number.
  EXPECT_GT(w->PaintCount(), paints);
}

TEST_F(WindowFixture, SavePictureModeWritesTheJobPictureAndCloses) {
  state.JobFileName = dir.filePath("Hall.qvi").toStdString();
  GeometryWindow2D* w = Open(true);
  ASSERT_NE(w, nullptr);
  // Taken while the window still exists; w must not be used after the loop below. The saved
  // picture has to have this size.
  const QSize size = w->Image().size();
  // Saving and closing happen from the event loop and may need more than one round. The loop stops
  // as soon as the window is gone, and the limit of five keeps a window that stays open from
  // hanging the test.
  for (int k = 0; k < 5 && !geometry2D.isNull(); ++k) QApplication::processEvents();
  EXPECT_TRUE(geometry2D.isNull());
  EXPECT_FALSE(state.Display.SavePictureMode);
  // The picture is put beside the job file: "Hall.qvi" gives "Hall2.svg".
  QSvgRenderer picture(dir.filePath("Hall2.svg"));
  ASSERT_TRUE(picture.isValid());
  EXPECT_EQ(picture.defaultSize(), size);
  QFile file(dir.filePath("Hall2.svg"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().contains("GEOMETRY of the quorvel (incl. type of supports)"));
  EXPECT_TRUE(ui.events.empty());
}

// A half-typed beam row keeps the window from drawing, but not from writing
// the picture it was opened for and closing.
TEST_F(WindowFixture, SavePictureModeClosesWhileABeamRowIsBeingTyped) {
  services.hooks.beamRowBeingTyped = [] { return true; };
  state.JobFileName = dir.filePath("Hall.qvi").toStdString();
  ASSERT_NE(Open(true), nullptr);
  for (int k = 0; k < 5 && !geometry2D.isNull(); ++k) QApplication::processEvents();
  EXPECT_TRUE(geometry2D.isNull());
  EXPECT_TRUE(QSvgRenderer(dir.filePath("Hall2.svg")).isValid());
  EXPECT_TRUE(ui.events.empty());
}

TEST_F(WindowFixture, AJobPictureThatCannotBeWrittenIsReported) {
  // A folder that is a file cannot hold the picture, whoever runs the test.
  QFile blocker(dir.filePath("blocked"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  state.JobFileName = dir.filePath("blocked/Hall.qvi").toStdString();
  ASSERT_NE(Open(true), nullptr);
  for (int k = 0; k < 5 && !geometry2D.isNull(); ++k) QApplication::processEvents();
  EXPECT_TRUE(geometry2D.isNull());
  // One message and one beep report the failure, and the window closes all the same, so a failed
  // picture does not leave it standing open.
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4906});
  EXPECT_EQ(ui.beeps, 1);
}

TEST_F(WindowFixture, PrintingDrawsOnePageWithTheTitle) {
  const QString pdf = dir.filePath("plot.pdf");
  // Takes the place of the print dialog. It sends the output to a PDF file, and returning true
  // stands for the user's OK.
  services.printDialog = [pdf](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return true;
  };
  GeometryWindow2D* w = Open();
  ASSERT_NE(w, nullptr);
  w->ClickMenu("NaarPrinter1");
  // The printing flag must be off again afterwards, and the notice opened for printing must be
  // closed.
  EXPECT_FALSE(w->Plot().Canvas.PrintingPlot);
  EXPECT_EQ(ui.noticeOpenings, 1);
  EXPECT_FALSE(ui.noticeOpen);
  ASSERT_FALSE(ui.noticeSteps.empty());
  EXPECT_EQ(ui.noticeSteps[0], "The plot will be printed NOW");
  EXPECT_EQ(settings.PrintHeaderText, "Quorvel 2-dimensional");
  ASSERT_TRUE(QFile::exists(pdf));
  // Reading the PDF needs outside tools. The checks above have already run when the test is
  // skipped here.
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "no pdftotext";
  QProcess info;
  info.start("pdfinfo", {pdf});
  ASSERT_TRUE(info.waitForFinished());
  // The line break in the pattern matters: without it "Pages: 10" would match as well.
  EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput())
                  .contains(QRegularExpression("Pages:\\s+1\\n")));
  QProcess text;
  text.start("pdftotext", {pdf, "-"});
  ASSERT_TRUE(text.waitForFinished());
  EXPECT_TRUE(text.readAllStandardOutput().contains("GEOMETRY of the quorvel"));
}

TEST_F(WindowFixture, ClipboardFormats) {
  // A bitmap is expected on the clipboard in both rounds, the SVG only when the vector format is
  // set.
  for (bool vector : {true, false}) {
    settings.VectorFormatToClipboard = vector;
    GeometryWindow2D* w = Open();
    ASSERT_NE(w, nullptr);
    // The recorder keeps counting through both rounds, so the beep is measured against the count
    // before the click.
    const int beeps = ui.beeps;
    w->ClickButton("SpeedButton5");
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasImage());
    EXPECT_EQ(data->hasFormat("image/svg+xml"), vector);
    if (vector) {
      EXPECT_TRUE(QSvgRenderer(data->data("image/svg+xml")).isValid());
    }
    EXPECT_EQ(ui.beeps, beeps + 1);
    // The next round can only open a window once this one is gone. Deleting it directly needs no
    // event processing.
    delete w;
  }
}

TEST_F(WindowFixture, ZoomButtonsWheelAndRubberBand) {
  GeometryWindow2D* w = Open();
  ASSERT_NE(w, nullptr);
  const QSize box = w->ScrollBox1()->size();
  for (int k = 0; k < 3; ++k) w->ClickButton("SpeedButton1");
  // Each click multiplies by 1.25, and 1.25 x 1.25 x 1.25 = 1.953125 is exact in binary, so the
  // factor can be compared without a tolerance.
  EXPECT_EQ(w->ZoomFactor(), 1.953125);
  EXPECT_EQ(w->Label1()->text(), "Zoom factor:  1.953");
  EXPECT_EQ(w->Image1()->size(),
            QSize(qRound(box.width() * 1.953125), qRound(box.height() * 1.953125)));
  EXPECT_TRUE(w->Button("SpeedButton2")->isEnabled());
  // Three steps undo the three above; the fourth shows that zooming out stops at 1.0.
  for (int k = 0; k < 4; ++k) w->ClickMenu("UITzoemen1");
  EXPECT_EQ(w->ZoomFactor(), 1.0);
  EXPECT_FALSE(w->Button("SpeedButton2")->isEnabled());
  EXPECT_FALSE(w->MenuItem("UITzoemen1")->isEnabled());
  EXPECT_EQ(w->Label1()->text(), "");
  EXPECT_EQ(w->Image1()->size(), box);

  // 120 is one notch of a common mouse wheel and changes the factor by 5 percent.
  w->DrawingWheel(120);
  EXPECT_DOUBLE_EQ(w->ZoomFactor(), 1.05);
  w->DrawingWheel(-120);
  EXPECT_EQ(w->ZoomFactor(), 1.0);
  // A fine-grained wheel: two half notches make one step, two notches two.
  w->DrawingWheel(60);
  EXPECT_EQ(w->ZoomFactor(), 1.0);
  w->DrawingWheel(60);
  EXPECT_DOUBLE_EQ(w->ZoomFactor(), 1.05);
  // Two notches on top of the single step already made: 1.05 to the third power, about 1.158.
  w->DrawingWheel(240);
  EXPECT_DOUBLE_EQ(w->ZoomFactor(), 1.05 * 1.05 * 1.05);
  w->ResetZoom2D();

  // A reference to the window's own state, so the checks below follow each mouse action.
  PlotWindowState& g = w->PlotWindows().GeometryWindow;
  // Released to the upper left of the press point, this drag leaves no zoom rectangle.
  w->DrawingPress({200, 150}, Qt::LeftButton);
  w->DrawingMove({100, 100});
  w->DrawingRelease({10, 10}, Qt::LeftButton);
  EXPECT_FALSE(g.ZoomRectActive);
  w->DrawingPress({10, 20}, Qt::LeftButton);
  w->DrawingMove({150, 120});
  // A QRect made from two points includes both corners: from x = 10 to 150 it is 141 pixels wide.
  EXPECT_EQ(w->RubberRect(), QRect(QPoint(10, 20), QPoint(150, 120)));
  w->DrawingRelease({200, 150}, Qt::LeftButton);
  EXPECT_TRUE(g.ZoomRectActive);
  // The release point sets the second corner, not the last move: (200, 150) and not (150, 120).
  EXPECT_EQ(g.ZoomRectangle, (std::array<int, 4>{10, 20, 200, 150}));
  w->ZoomIn(1.25);
  // A right click drops the rectangle and returns the zoom factor to 1.0 in one go.
  w->DrawingPress({5, 5}, Qt::RightButton);
  EXPECT_FALSE(g.ZoomRectActive);
  EXPECT_EQ(w->ZoomFactor(), 1.0);

  // No rubber band while nodes are entered.
  w->ClickButton("SpeedButton8");
  w->DrawingPress({10, 20}, Qt::LeftButton);
  EXPECT_FALSE(w->RubberBandActive());

  // Forty steps of 1.25 would enlarge each side some 7500 times, so the limit on the pixels must
  // take hold. The product is formed in long long because width times height could overflow an
  // int.
  for (int k = 0; k < 40; ++k) w->ZoomIn(1.25);
  EXPECT_LE(static_cast<long long>(w->Image().width()) * w->Image().height(), MaxZoomImagePixels);
  const int paints = w->PaintCount();
  // At the limit a repaint still works, and image and widget keep the same size.
  w->requestRepaint();
  EXPECT_EQ(w->PaintCount(), paints + 1);
  EXPECT_EQ(w->Image().size(), w->Image1()->size());
}

TEST_F(WindowFixture, ActivationRepaintsFromTheSecondTimeOn) {
  GeometryWindow2D* w = Open();
  ASSERT_NE(w, nullptr);
  const int paints = w->PaintCount();
  // The first activation leaves the picture of the opening as it is; each of the two calls is
  // checked on its own.
  w->FormActivate();
  EXPECT_EQ(w->PaintCount(), paints);
  w->FormActivate();
  EXPECT_EQ(w->PaintCount(), paints + 1);
}

TEST_F(WindowFixture, AFailureInThePaintIsReportedAfterThePaint) {
  // Off while the window opens, so that its first paint succeeds. The hook refers to this
  // variable, and setting it later makes the next paint throw.
  bool fail = false;
  services.hooks.beamRowBeingTyped = [&fail] {
    if (fail) throw std::runtime_error("broken grid");
    return false;
  };
  GeometryWindow2D* w = Open();
  ASSERT_NE(w, nullptr);
  fail = true;
  w->requestRepaint();
  // The exception is caught during the paint, but its message waits for the event loop. A message
  // shown at once would appear in the middle of painting.
  EXPECT_TRUE(ui.events.empty());
  QApplication::processEvents();
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4466});
  EXPECT_EQ(ui.events[0].kind, MessageKind::Warning);
  EXPECT_EQ(ui.beeps, 1);
  // One failed paint must not block the following ones.
  fail = false;
  const int paints = w->PaintCount();
  w->requestRepaint();
  EXPECT_EQ(w->PaintCount(), paints + 1);
}

TEST_F(WindowFixture, NothingIsDrawnWhileABeamRowIsBeingTyped) {
  bool typing = false;
  services.hooks.beamRowBeingTyped = [&typing] { return typing; };
  GeometryWindow2D* w = Open();
  ASSERT_NE(w, nullptr);
  const int paints = w->PaintCount();
  typing = true;
  w->requestRepaint();
  EXPECT_EQ(w->PaintCount(), paints);
  typing = false;
  // requestRepaint paints before it returns, so the count can be read without handling events
  // first.
  w->requestRepaint();
  EXPECT_EQ(w->PaintCount(), paints + 1);
}

TEST_F(WindowFixture, APaintLeavesTheBeamNodesAsTheyAre) {
  GeometryWindow2D* w = Open();
  ASSERT_NE(w, nullptr);
  // As sized by the job's own helpers, and shorter than the count while the
  // beam window is growing its grid.
  for (const int rows : {job.BeamCount, job.BeamCount - 1}) {
    // Only the rows change, not BeamCount. In the second round the last beam has no row; the paint
    // must still run and must not add the row itself.
    job.BeamNodes.resize(static_cast<std::size_t>(rows));
    const auto before = job.BeamNodes;
    const int paints = w->PaintCount();
    w->requestRepaint();
    QApplication::processEvents();
    EXPECT_EQ(w->PaintCount(), paints + 1);
    EXPECT_EQ(job.BeamNodes, before) << rows;
  }
}

TEST_F(WindowFixture, WidgetsFollowTheModeTable) {
  GeometryWindow2D* w = Open();
  ASSERT_NE(w, nullptr);
  // One menu click has to show in several places: both buttons, the menu item, the panel and the
  // window title. A second click on the same item ends the mode.
  w->ClickMenu("RolopleggingXrichting1");
  EXPECT_TRUE(w->Button("SpeedButton7")->isChecked());
  EXPECT_TRUE(w->Button("SpeedButton12")->isChecked());
  EXPECT_TRUE(w->MenuItem("RolopleggingXrichting1")->isChecked());
  EXPECT_TRUE(w->Part("DocPanel2")->isVisible());
  EXPECT_EQ(w->windowTitle().toStdString(), Text(2165));
  w->ClickMenu("RolopleggingXrichting1");
  EXPECT_FALSE(w->Button("SpeedButton7")->isChecked());
  EXPECT_FALSE(w->Part("DocPanel2")->isVisible());
  // A click on the tool button itself takes the same road.
  w->Button("SpeedButton8")->click();
  EXPECT_TRUE(w->Modes().Down("SpeedButton8"));
  EXPECT_TRUE(w->MenuItem("Grafischeinvoerknopen1")->isChecked());
  EXPECT_EQ(w->Image1()->toolTip().toStdString(), Text(2157));
  EXPECT_TRUE(w->Part("Panel3")->isVisible());
}

TEST_F(WindowFixture, LatticeButtonOpensTheLatticeDialogInNodeInput) {
  GeometryWindow2D* w = Open();
  ASSERT_NE(w, nullptr);
  w->ClickButton("SpeedButton8");
  w->ClickButton("SpeedButton6");
  // SpeedButton6 opens a different dialog depending on the input mode: the lattice dialog while
  // SpeedButton8 is down, the snap size dialog while SpeedButton9 is.
  EXPECT_FALSE(w->latticeDialog.isNull());
  EXPECT_TRUE(w->snapSizeDialog.isNull());
  // The second click on SpeedButton8 leaves node input before the other mode is chosen.
  w->ClickButton("SpeedButton8");
  w->ClickButton("SpeedButton9");
  w->ClickButton("SpeedButton6");
  QApplication::processEvents();
  EXPECT_TRUE(w->latticeDialog.isNull());
  EXPECT_FALSE(w->snapSizeDialog.isNull());
}

TEST_F(WindowFixture, MarkDialogMarksForOnePaint) {
  GeometryWindow2D* w = Open();
  ASSERT_NE(w, nullptr);
  w->ClickButton("SpeedButton24");
  ASSERT_FALSE(w->Markeren2D.isNull());
  MarkDialog* d = w->Markeren2D;
  EXPECT_EQ(d->ComboBox1->count(), job.BeamCount);
  EXPECT_EQ(d->ComboBox1->itemText(0), "  1");
  EXPECT_EQ(d->Label1->text().toStdString(), "Mark a beam no.");
  // The dialog is placed at the upper left corner of the window's contents, in screen coordinates.
  EXPECT_EQ(d->pos(), w->mapToGlobal(QPoint(0, 0)));
  const int paints = w->PaintCount();
  // A number beyond the last beam is brought back to BeamCount.
  d->ComboBox1->setEditText("99");
  d->ComboChanged();
  EXPECT_EQ(state.Display.MarkedBeamNo, job.BeamCount);
  // ComboChanged has already painted with the mark and switched it off again; only the beam number
  // stays.
  EXPECT_FALSE(state.Display.MarkBeamOn);
  EXPECT_EQ(w->PaintCount(), paints + 1);
  // The list counts from 0 and the beams from 1, so index 2 is beam 3.
  d->ComboBox1->setCurrentIndex(2);
  d->ComboChanged();
  EXPECT_EQ(state.Display.MarkedBeamNo, 3);
}

TEST_F(WindowFixture, GenerationModeWithAFakeGenerator) {
  FakeGeneration gen;
  services.generation = &gen;
  job.FrameMode = FrameMode3D;
  GeometryWindow2D* w = Open();
  ASSERT_NE(w, nullptr);
  // The fixture filled the job with a portal, but in generation mode the window starts from an
  // empty frame.
  EXPECT_EQ(job.NodeCount, 0);
  EXPECT_EQ(job.BeamCount, 0);
  EXPECT_EQ(w->windowTitle().toStdString(), Text(2139));
  for (const char* b : {"SpeedButton16", "SpeedButton17", "SpeedButton18", "SpeedButton21"})
    EXPECT_TRUE(w->Button(b)->isVisible()) << b;
  EXPECT_TRUE(w->Button("SpeedButton8")->isChecked());
  EXPECT_FALSE(w->Button("SpeedButton7")->isVisible());

  // The user drew three nodes, two of them coupled, and did not save.
  job.NodeCount = 3;
  job.NodeCoords.resize(3);
  session.PortalCoupledNodes = {true, false, true};
  session.GeometryModified = true;
  session.PortalFileName = "/old/portal.qp3";
  // Queued before the close, because the question is answered while close is running.
  ui.answers.push_back(Answer::No);
  w->close();
  QApplication::processEvents();
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{2088});
  EXPECT_EQ(gen.releases, 1);
  EXPECT_EQ(session.PortalFileName, "");
  // Closing joins the three nodes by 3 - 1 = 2 beams. The pattern true, false, true gives two
  // coupled nodes.
  EXPECT_EQ(job.BeamCount, 2);
  EXPECT_EQ(session.PortalCoupledNodeCount, 2);
  EXPECT_EQ(gen.portalBoxes, std::vector<bool>{true});
}

TEST_F(WindowFixture, PortalFileNames) {
  FakeGeneration gen;
  services.generation = &gen;
  std::string chosen;
  // Takes the place of the file dialog and ignores its arguments. It refers to "chosen", so each
  // step below sets the next answer by assigning to it.
  services.choosePortalFile = [&chosen](bool, const std::string&, const std::string&) {
    return chosen;
  };
  GeometryWindow2D* w = Open();
  ASSERT_NE(w, nullptr);
  // A name with another extension is refused with a message.
  chosen = dir.filePath("frame.txt").toStdString();
  w->ClickButton("SpeedButton16");
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{2169});
  // A name without an extension gets ".qp3". No such file exists yet, so nothing is asked.
  chosen = dir.filePath("frame").toStdString();
  w->ClickButton("SpeedButton17");
  EXPECT_EQ(session.PortalFileName, dir.filePath("frame.qp3").toStdString());
  // With the file on disk, the same click now has to ask before writing over it. The question is
  // the second event, after the refusal of "frame.txt".
  QFile existing(dir.filePath("frame.qp3"));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.close();
  ui.answers.push_back(Answer::No);
  w->ClickButton("SpeedButton17");
  ASSERT_EQ(ui.events.size(), 2u);
  EXPECT_EQ(ui.events[1].text, "The file " + dir.filePath("frame.qp3").toStdString() +
                                   " already exist. Should it be written over ?");
}

// The main window's plot command opens the window in its document area and
// stays disabled while the window exists; a disabled input menu makes it a
// view of the frame only.
TEST_F(WindowFixture, PlotCommandOfTheMainWindow) {
  ScopedSettings keep;
  MainWindowOptions options;
  options.store = &store.Store();
  // Fixed, so that the outcome does not depend on the account that runs the test.
  options.isUserAdmin = [] { return false; };
  // This window works on its own job and not on the fixture's, so it has to be declared before the
  // main window that refers to it.
  Job mainJob = testing::PortalWithEverySupport();
  MainWindow main(mainJob, state, ui, std::move(options));
  InstallGeometryWindow2D(main, mainJob, state, ui);
  QAction* plot = main.MenuAction("plotGeometrie1");
  QAction* tool = main.MenuAction("ToolButton7");
  ASSERT_NE(plot, nullptr);
  ASSERT_NE(tool, nullptr);
  // With the input menu disabled, SpeedButton8 for entering nodes must not be visible.
  for (bool input : {true, false}) {
    main.MenuAction("InvoerControle")->setEnabled(input);
    plot->setEnabled(true);
    // Counted anew in each round, so only the window added by this trigger matters.
    const auto before = main.mdiArea()->subWindowList().size();
    tool->trigger();
    ASSERT_FALSE(geometry2D.isNull());
    EXPECT_EQ(main.mdiArea()->subWindowList().size(), before + 1);
    EXPECT_EQ(main.mdiArea()->subWindowList().back()->widget(), geometry2D.data());
    EXPECT_FALSE(plot->isEnabled());
    EXPECT_FALSE(tool->isEnabled());
    EXPECT_EQ(geometry2D->Modes().Control("SpeedButton8").Visible, input);
    // Closing gives back the menu command and the tool button together.
    geometry2D->close();
    QApplication::processEvents();
    EXPECT_TRUE(geometry2D.isNull());
    EXPECT_TRUE(plot->isEnabled());
    EXPECT_TRUE(tool->isEnabled());
  }
}

// ---- A new user's first look -------------------------------------------------------------

// The portal frame of the examples as it is read from its file.
Job ExamplePortalFrame(ProgramState& state, UserInterface& ui) {
  Job job;
  bool failed = false;
  const JobFileStatus read =
      ReadJob2D(QUORV_EXAMPLES_DIR "/portal-frame.qvi", job, state, ui, failed, ProgramWallMesher());
  // Reading can fail in two ways, by the flag or by the outcome. Throwing ends the test here
  // instead of letting it go on with an empty job.
  if (failed || read.outcome != JobFileStatus::Outcome::Done)
    throw std::runtime_error("the example cannot be read: " + read.message);
  return job;
}

// A recording of one paint that outlives the paint.
class KeptRecording : public RecordingPlotTarget {
 public:
  KeptRecording(QSize size, std::vector<PlotRecord>& keep) : RecordingPlotTarget(size), keep_(keep) {}
  // The window drops the target when its paint is done, and the records would go with it. They are
  // copied out at that moment, replacing those of the paint before, so the list holds the latest
  // finished paint.
  ~KeptRecording() override { keep_ = records; }

 private:
  // Refers to the caller's list, which must live longer than the target.
  std::vector<PlotRecord>& keep_;
};

// The ruler labels: the texts that are numbers only, as boxes of their
// digits.
std::vector<QRect> NumberLabels(const std::vector<PlotRecord>& paint) {
  // Allows leading spaces, a minus sign and an exponent: "  2.500" and "1.5E+03" count as labels,
  // "6 m" does not.
  static const QRegularExpression number(QStringLiteral("^\\s*-?[0-9.]+(E[-+][0-9]+)?$"));
  std::vector<QRect> boxes;
  for (const PlotRecord& r : paint) {
    if (r.kind != PlotRecord::Kind::Text) continue;
    const QString given = QString::fromStdString(r.text);
    if (!number.match(given).hasMatch()) continue;
    QFont font(QString::fromStdString(r.font.Name));
    // Turns points into pixels at 96 dots per inch: 9 points become 12 pixels. A pixel size below
    // 1 is not valid for a QFont.
    font.setPixelSize(std::max(1, static_cast<int>(std::nearbyint(r.font.Size * 96.0 / 72.0))));
    const QFontMetrics metrics(font);
    const QString digits = given.trimmed();
    // Numbers are padded with spaces on the left. Their width is taken off and the box moved right
    // by it, so that the padding does not count as an overlap.
    const int lead = metrics.horizontalAdvance(given) - metrics.horizontalAdvance(digits);
    // Digits do not reach below the baseline, so the ascent is height enough.
    boxes.emplace_back(r.AbsoluteP1() + QPoint(lead, 0),
                       QSize(metrics.horizontalAdvance(digits), metrics.ascent()));
  }
  return boxes;
}

// The example opens at a size the frame can be read at, fills the drawing at
// the first paint and after every resize (no zoom step needed), stands on its
// supports at the bottom and keeps its ruler labels apart.
TEST_F(WindowFixture, ExamplePortalFrameFillsTheDrawingAtEverySize) {
  job = ExamplePortalFrame(state, ui);
  std::vector<PlotRecord> paint;
  services.screenTarget = [&paint](QImage& image) -> std::unique_ptr<PlotTarget> {
    return std::make_unique<KeptRecording>(image.size(), paint);
  };
  // Opened without the fixture's Open, which already sets 706 x 480. The first resize below would
  // then change nothing and bring no new paint.
  GeometryWindow2D* w = OpenGeometryWindow2D(services, false);
  ASSERT_NE(w, nullptr);
  w->show();
  QApplication::processEvents();
  for (const QSize size : {QSize(706, 480), QSize(1400, 900), QSize(900, 520)}) {
    SCOPED_TRACE(size.width());
    const int paintsBefore = w->PaintCount();
    w->resize(size);
    QApplication::processEvents();
    ASSERT_GT(w->PaintCount(), paintsBefore);
    const QSize drawing = w->Image1()->size();
    const auto& at = w->Plot().NodeScreenPositions;
    // Positions are indexed by node number, so entry 0 is left alone and four nodes need five
    // entries.
    ASSERT_GE(at.size(), 5u);
    // Starts from node 1 and widens to the box around the four nodes. In a drawing of 1000 x 500
    // pixels this box must be over 600 wide or over 250 high.
    int left = at[1][0], right = at[1][0], top = at[1][1], bottom = at[1][1];
    for (int n = 1; n <= 4; ++n) {
      left = std::min(left, at[n][0]);
      right = std::max(right, at[n][0]);
      top = std::min(top, at[n][1]);
      bottom = std::max(bottom, at[n][1]);
    }
    // The frame takes most of the drawing's width or height.
    EXPECT_TRUE(right - left > 0.6 * drawing.width() || bottom - top > 0.5 * drawing.height())
        << left << "-" << right << " x " << top << "-" << bottom << " in " << drawing.width()
        << " x " << drawing.height();
    EXPECT_LE(right, drawing.width());
    EXPECT_LE(bottom, drawing.height());
    // Nodes 1 and 4 carry the supports: below the beam from node 2 to 3.
    EXPECT_GT(at[1][1], at[2][1]);
    EXPECT_GT(at[4][1], at[3][1]);
    const std::vector<QRect> labels = NumberLabels(paint);
    // Makes sure there are labels to compare, as the loop below would pass on an empty list.
    EXPECT_GE(labels.size(), 12u);
    // Each pair is compared once, since k starts after i; 12 labels make 66 pairs.
    for (std::size_t i = 0; i < labels.size(); ++i)
      for (std::size_t k = i + 1; k < labels.size(); ++k)
        EXPECT_FALSE(labels[i].intersects(labels[k])) << i << " and " << k;
  }
}

// In the main window's document area the window opens at its own size, and
// a placement larger than the area is brought inside it.
TEST_F(WindowFixture, OpensAtItsOwnSizeInsideTheDocumentArea) {
  ScopedSettings keep;
  MainWindowOptions options;
  options.store = &store.Store();
  options.isUserAdmin = [] { return false; };
  Job mainJob = ExamplePortalFrame(state, ui);
  MainWindow main(mainJob, state, ui, std::move(options));
  InstallGeometryWindow2D(main, mainJob, state, ui);
  // The size set next is only taken as given by a window that is neither maximized nor full
  // screen.
  main.setWindowState(Qt::WindowNoState);
  main.resize(1000, 700);
  main.show();
  QApplication::processEvents();
  main.MenuAction("ToolButton7")->trigger();
  QApplication::processEvents();
  ASSERT_FALSE(geometry2D.isNull());
  EXPECT_GE(geometry2D->width(), 706);
  EXPECT_GE(geometry2D->height(), 453);
  const QRect area = main.mdiArea()->viewport()->rect();
  // The parent widget is the frame that the document area puts round the window, so title bar and
  // borders must fit as well.
  EXPECT_TRUE(area.contains(geometry2D->parentWidget()->geometry()));
  geometry2D->close();
  QApplication::processEvents();

  // Narrower than the 706 pixels the window asks for, so its placement has to be cut down to fit.
  main.resize(640, 420);
  QApplication::processEvents();
  main.MenuAction("ToolButton7")->trigger();
  QApplication::processEvents();
  ASSERT_FALSE(geometry2D.isNull());
  const QRect small = main.mdiArea()->viewport()->rect();
  const QRect frame = geometry2D->parentWidget()->geometry();
  EXPECT_TRUE(small.contains(frame)) << frame.width() << " x " << frame.height();
  // The close and help buttons stay within the visible window.
  const QWidget* close = geometry2D->Part("BitBtn2");
  ASSERT_NE(close, nullptr);
  // Carries the button's right edge over into the window's coordinates, whatever panels lie in
  // between.
  EXPECT_LE(close->mapTo(geometry2D.data(), QPoint(close->width(), 0)).x(), geometry2D->width());
  geometry2D->close();
  QApplication::processEvents();
}

// ---- Dialogs --------------------------------------------------------------------------

TEST_F(WindowFixture, LatticeDialogRowsAndRefusals) {
  JobDisplayState& d = state.Display;
  // With no snap size set, the dialog offers 0.100 in row 7, as checked below.
  d.NodePickRadius = 0.0;
  d.LatticeXMin = -1.5;
  struct Case {
    TUnitSystem units;
    const char* cell;
  };
  // The unit text depends on both values: {true, 1} gives metres and {false, 1} inches.
  for (const Case& c :
       {Case{{true, 1}, "     [m]"}, Case{{true, 4}, "     [mm]"}, Case{{false, 1}, "     [in]"},
        Case{{false, 5}, "     [ft]"}, Case{{false, 6}, "     [yd]"}}) {
    LatticeDialog dialog(d, c.units, false, 0, false, ui);
    EXPECT_EQ(dialog.StringGrid1->item(0, 1)->text().toStdString(), c.cell);
  }
  // In portal mode the row showing the -1.5 of LatticeXMin is labelled as a Y-coordinate.
  LatticeDialog portal(d, TUnitSystem{}, true, 0, false, ui);
  EXPECT_EQ(portal.StringGrid1->item(1, 0)->text().toStdString(), "MINimum   Y-coordinate");
  EXPECT_EQ(portal.StringGrid1->item(1, 1)->text().toStdString(), "    -1.500");
  EXPECT_EQ(portal.StringGrid1->item(7, 1)->text().toStdString(), "     0.100");
  EXPECT_EQ(portal.StringGrid1->item(7, 0)->text().toStdString(), "Snap size ");

  struct Refusal {
    int row;
    const char* text;
  };
  // Refused are a zero or negative number in rows 5 and 6, a -2 in row 2 that lies below the
  // minimum of -1.5, a zero snap size and text that is no number.
  for (const Refusal& r :
       {Refusal{5, "0"}, Refusal{6, "-1"}, Refusal{2, "-2"}, Refusal{7, "0"}, Refusal{3, "abc"}}) {
    LatticeDialog dialog(d, TUnitSystem{}, false, 0, false, ui);
    dialog.StringGrid1->item(r.row, 1)->setText(r.text);
    // A copy of the whole display state, since a refused dialog must not store the rows that were
    // valid either.
    const JobDisplayState before = d;
    EXPECT_FALSE(dialog.Accept()) << r.row << " " << r.text;
    EXPECT_EQ(d, before);
    EXPECT_EQ(ui.events.back().textNo, 9130);
  }
  auto* ok = new LatticeDialog(d, TUnitSystem{}, false, 0, false, ui);
  // Leading spaces do no harm: the text is read as 0.25.
  ok->StringGrid1->item(5, 1)->setText("  0.25");
  ok->CheckBox1->setChecked(false);
  EXPECT_TRUE(ok->Accept());
  EXPECT_EQ(d.LatticeStepX, 0.25);
  EXPECT_FALSE(d.LatticeOn);
  EXPECT_TRUE(d.LatticeSetByUser);
}

TEST_F(WindowFixture, SnapSizeDialog) {
  JobDisplayState& d = state.Display;
  SnapSizeDialog refused(d, TUnitSystem{false, 2}, ui);
  EXPECT_EQ(refused.UnitLabel->text().toStdString(), "Snap size [ft]");
  // Zero is refused here too, with a message of its own.
  refused.MaskEdit1->setText("0");
  EXPECT_FALSE(refused.Accept());
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{9131});
  auto* ok = new SnapSizeDialog(d, TUnitSystem{}, ui);
  ok->MaskEdit1->setText("0.05");
  EXPECT_TRUE(ok->Accept());
  // The same field that the lattice dialog shows in its last row.
  EXPECT_EQ(d.NodePickRadius, 0.05);
}

// A 6 m wide, 4 m high portal: with "fill window" off its plot keeps the
// proportions 6:4; with it on (the default) the two scales fill the window.
TEST_F(WindowFixture, FillWindowOffDrawsThePortalInItsProportions) {
  job = testing::Frame({{0, 4}, {0, 0}, {6, 0}, {6, 4}}, {{1, 2}, {2, 3}, {3, 4}});
  for (bool fill : {false, true}) {
    SCOPED_TRACE(fill);
    // The choice goes through the store, and the display state is then set to the opposite. The
    // right result can therefore only come from reading the setting on opening.
    Settings written = settings;
    state.Display.FillPlotWindow = fill;
    WritePlot2DSettings(store.Store(), state.Display, written);
    state.Display.FillPlotWindow = !fill;  // the window reads the setting
    GeometryWindow2D* w = Open();
    ASSERT_NE(w, nullptr);
    const auto& at = w->Plot().NodeScreenPositions;
    ASSERT_GE(at.size(), 5u);
    // Nodes 2 and 3 lie 6 m apart in X, nodes 1 and 2 4 m apart in Y, so equal scales give 6 / 4 =
    // 1.5.
    const double width = at[3][0] - at[2][0];
    const double height = at[1][1] - at[2][1];
    ASSERT_GT(width, 0.0);
    ASSERT_GT(height, 0.0);  // Y down: node 1 (Y = 4) lies below node 2
    const PlotMapping& m = w->Plot().Mapping;
    if (fill) {
      EXPECT_EQ(m.AspectFractionX, 1.0);
      EXPECT_EQ(m.AspectFractionY, 1.0);
      // Filling the window stretches each direction by itself, so the scales differ.
      EXPECT_NE(m.PlotScaleX, m.PlotScaleY);
    } else {
      EXPECT_EQ(m.PlotScaleX, m.PlotScaleY);
      // Positions are whole pixels, which shifts the ratio a little: 301 by 200 gives 1.505.
      EXPECT_NEAR(width / height, 1.5, 0.02);
    }
    // The next round needs a new window, which reads the setting again.
    delete geometry2D.data();
  }
}

}  // namespace
}  // namespace quorv::geometry_window_test
