// The polygon section calculator's windows offscreen: open from the button,
// calculate and copy through the axis choice, the input window's grids and
// OK, the graphic window's picture and zoom, and the warning on closing.
#include "sections/ui/polygon_calculator_window.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "grids/ui/input_grid_view.h"
#include "host/file_chooser.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/qt_text.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "sections/polygon_section_file.h"
#include "sections/polygon_section_links.h"
#include "sections/ui/polygon_graphic_window.h"
#include "sections/ui/polygon_input_window.h"

namespace quorv::polygon_calculator_window_test {
namespace {

namespace fs = std::filesystem;

// Drives the polygon section calculator and the windows it opens as real widgets, with file
// dialogs answered by a stub and messages recorded instead of shown. Each test builds a Fixture,
// which opens the calculator on its own job, section and settings. It then clicks buttons or calls
// handlers directly and reads the outcome from the job, the section, the recorded events and the
// global window pointers. The copy targets are process-wide, so the Fixture saves them and puts
// them back. Closed windows are destroyed through deferred deletes, so tests call Flush before
// they check that a window's pointer is empty.
class FixedChooser : public FileChooser {
 public:
  std::optional<std::string> open, save;
  std::optional<std::string> ChooseOpenFile(const FileDialogRequest& r) override {
    filter = r.filter;
    return open;
  }
  std::optional<std::string> ChooseSaveFile(const FileDialogRequest& r) override {
    filter = r.filter;
    return save;
  }
  std::string filter;
};

// Runs the deferred deletes of closed windows.
void Flush() {
  QApplication::processEvents();
  // processEvents does not run deferred deletes when no event loop is active, so they are sent
  // explicitly; the null receiver means those of every object.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct Fixture {
  Job job;
  ProgramState state;
  PolygonSection section;
  Settings settings;
  RecordingUserInterface ui;
  FixedChooser chooser;
  ScopedSettings keep;
  // Copied before a test installs its own targets. Those lambdas can capture test locals by
  // reference, so they must not stay in the process-wide targets after the test.
  PolygonCopyTargets savedTargets = PolygonSectionCopyTargets();
  // Tests run side by side, each in a process of its own: a folder per
  // process keeps one test's clean-up out of another's files.
  fs::path dir = fs::temp_directory_path() /
                 ("quorv_polygon_windows_" + std::to_string(::getpid()));
  // Becomes null when the window is destroyed, which tells the destructor whether a test has
  // already closed it.
  QPointer<TQV2_Doorsnede> calc;

  Fixture() {
    AppSettings().RtfOutput = false;
    // Process numbers are reused, so a folder left by an aborted run could still be there;
    // removing an absent folder is no error.
    fs::remove_all(dir);
    fs::create_directories(dir);
    calc = new TQV2_Doorsnede(job, state, section, settings, ui, nullptr, &chooser);
    calc->show();
    // Called directly, so the set-up does not depend on the platform sending an activation event.
    calc->FormActivate();
  }
  ~Fixture() {
    // The window was given references to the job, section, settings and chooser, so it has to go
    // before those fields are destroyed.
    if (calc) {
      calc->close();
      Flush();
    }
    PolygonSectionCopyTargets() = savedTargets;
    fs::remove_all(dir);
  }
  std::string AngleFile() {
    PolygonSectionStore s;
    const PolygonPoint p[] = {{0, 0}, {10, 0}, {10, 1}, {1, 1}, {1, 8}, {0, 8}, {0, 0}};
    // Points are stored from index 1. The seventh repeats the first to close the L-shaped outline,
    // whose area is 10 x 1 + 1 x 7 = 17.
    for (int i = 0; i < 7; ++i) s.PolygonPoints[i + 1] = p[i];
    s.PolygonPointCount = 7;
    s.PolygonDescription = {"Hoek 10 x 8 x 1"};
    const std::string name = (dir / "Angle.DSI").string();
    EXPECT_TRUE(WriteSectionFile(name, s, ui));
    return name;
  }
};

TEST(PolygonCalculatorWindow, OpenFromTheButtonCalculatesAndCopiesAboutI2) {
  Fixture f;
  f.chooser.open = f.AngleFile();
  EXPECT_FALSE(f.calc->SpeedButton1->isEnabled());
  f.calc->OpenBtnClick();
  EXPECT_EQ(f.chooser.filter, "Doorsnede Files (*.DSI)|*.DSI");
  EXPECT_TRUE(f.calc->SpeedButton1->isEnabled());
  EXPECT_TRUE(f.calc->SaveBtn->isEnabled());
  EXPECT_EQ(f.calc->windowTitle(), T(3733) + QString::fromStdString(*f.chooser.open));

  PolygonGeneration2D got;
  // Emptying the design list target leaves the generation window as the one destination that the
  // test supplies.
  PolygonSectionCopyTargets().designList2D = {};
  PolygonSectionCopyTargets().generation2DOpen = [] { return true; };
  PolygonSectionCopyTargets().generation2D = [&](const PolygonGeneration2D& g) { got = g; };
  f.calc->CalculateForCopy();
  ASSERT_EQ(f.ui.textWindowRequests.size(), 1u);
  // The result text takes the section's path with the extension changed: Angle.DSI gives
  // Angle.DSU.
  EXPECT_EQ(f.ui.textWindowRequests[0].path, (f.dir / "Angle.DSU").string());
  // Set while the axis choice is open, and checked again below once the choice has been made.
  EXPECT_TRUE(f.state.Display.EditorSetFilter);
  ASSERT_TRUE(KeuzeTraagheidsmoment);
  ASSERT_TRUE(DoorsnedeGrafisch);
  EXPECT_EQ(KeuzeTraagheidsmoment->windowTitle(), T(4033));
  KeuzeTraagheidsmoment->RadioButton2->setChecked(true);
  KeuzeTraagheidsmoment->BitBtn1->click();
  Flush();
  // The angle's I2 = 213.697 and its moduli about the I2 axis.
  EXPECT_EQ(got.inertia, " 2.1370E+02");
  EXPECT_EQ(got.above, PolygonCopyNumber(f.section.Results.PolygonW2Left));
  // The job receives the other principal moment. About the centroid the angle has 95.30 and 167.30
  // with a product of -74.12, so the principal values are 131.30 plus and minus 82.40: 213.70 goes
  // to the copy and 48.90 to buckling.
  EXPECT_NEAR(f.job.Buckling2D.InertiaFromSection, 48.901, 5e-4);
  EXPECT_FALSE(f.state.Display.EditorSetFilter);
  EXPECT_FALSE(KeuzeTraagheidsmoment);
}

TEST(PolygonCalculatorWindow, SaveAsAsksBeforeItReplacesAnExistingSection) {
  Fixture f;
  f.chooser.open = f.AngleFile();
  f.calc->OpenBtnClick();
  const fs::path target = f.dir / "Other.DSI";
  std::ofstream(target, std::ios::binary) << "keep me";
  f.chooser.save = target.string();
  // Drops whatever opening the file recorded, so that the list below holds just the question about
  // replacing.
  f.ui.events.clear();
  f.ui.answers = {Answer::No};
  f.calc->SaveSectionAs();
  EXPECT_EQ(f.ui.TextNumbers(), std::vector<int>{276});
  // Seven bytes is the length of "keep me": after No the file is untouched, and the section keeps
  // its old file name.
  EXPECT_EQ(fs::file_size(target), 7u);
  EXPECT_EQ(f.section.PolygonFileName, *f.chooser.open);

  f.ui.answers = {Answer::Yes};
  f.calc->SaveSectionAs();
  EXPECT_GT(fs::file_size(target), 7u);
  EXPECT_EQ(f.section.PolygonFileName, target.string());
}

TEST(PolygonCalculatorWindow, FailedCalculationOffersNoAxisChoice) {
  Fixture f;
  // No file has been opened, which is what enables this button in the first test, so it is enabled
  // by hand.
  f.calc->SpeedButton1->setEnabled(true);
  f.chooser.save = std::nullopt;  // the name dialog cancelled
  f.calc->CalculateForCopy();     // four points at the origin: no area
  EXPECT_FALSE(KeuzeTraagheidsmoment);
  EXPECT_TRUE(f.ui.textWindowRequests.empty());
  // Must stop the test when it fails, since back() on an empty list is undefined.
  ASSERT_FALSE(f.ui.events.empty());
  EXPECT_EQ(f.ui.events.back().textNo, 4016);
}

TEST(PolygonCalculatorWindow, ClosingWithoutElasticOrTimberCheckWarns) {
  Fixture f;
  // The warning belongs to the case where both checks are off, so both are cleared.
  f.job.ElasticStressCheck = false;
  f.job.TimberCheckEC5 = false;
  f.calc->close();
  Flush();
  ASSERT_EQ(f.ui.events.size(), 1u);
  EXPECT_EQ(f.ui.events[0].textNo, 4131);
}

TEST(PolygonInputWindow, NewSectionShowsFourPointsAndOkStoresTheClosedSquare) {
  Fixture f;
  // A leftover count that NewSection has to replace; the input window then shows 4 points, not 9.
  f.section.Store.PolygonPointCount = 9;
  f.calc->NewSection();
  f.calc->OpenGeometryInput();
  ASSERT_TRUE(DoorsnedeInvoer);
  TDoorsnedeInvoer& w = *DoorsnedeInvoer;
  EXPECT_EQ(w.windowTitle(), T(3747));
  EXPECT_EQ(w.MaskEdit1->text(), "4");
  // Two heading rows and four point rows, so the points occupy rows 2 to 5.
  EXPECT_EQ(w.StringGrid1->rowCount(), 6);
  EXPECT_EQ(w.StringGrid1->item(5, 1)->text().trimmed(), "0.000");
  InputGrid& g = w.Model().Outline;
  const char* square[4][2] = {{"0", "0"}, {"2", "0"}, {"2", "2"}, {"0", "2"}};
  for (int i = 0; i < 4; ++i)
    for (int c = 0; c < 2; ++c) {
      // InputGrid takes column before row, the reverse of the table widget's item(row, column)
      // above. Point i sits in row i + 2, with X in column 1 and Y in column 2.
      g.EditorOpened(c + 1, i + 2);
      g.EditorTextEdited(c + 1, i + 2, square[i][c]);
    }
  w.BitBtn1->click();
  Flush();
  EXPECT_FALSE(DoorsnedeInvoer);
  // Four corners were typed; OK adds the first one again to close the outline, which makes five.
  EXPECT_EQ(f.section.Store.PolygonPointCount, 5);
  EXPECT_TRUE(f.calc->SpeedButton1->isEnabled());
}

TEST(PolygonGraphicWindow, DrawsTheGridsOfTheInputWindowAndZooms) {
  Fixture f;
  f.calc->OpenGeometryInput();
  ASSERT_TRUE(DoorsnedeInvoer);
  InputGrid& g = DoorsnedeInvoer->Model().Outline;
  // Row 3 is the second point, because points start in row 2. Its X therefore turns up in
  // PolygonWorkPoints[2], which counts from 1.
  g.EditorOpened(1, 3);
  g.EditorTextEdited(1, 3, "5");
  DoorsnedeInvoer->BitBtn4->click();  // Plot, without OK
  ASSERT_TRUE(DoorsnedeGrafisch);
  TDoorsnedeGrafisch& p = *DoorsnedeGrafisch;
  EXPECT_EQ(p.windowTitle(), T(3737));
  EXPECT_EQ(f.section.Work.PolygonWorkPoints[2].X, 5.0);
  // The other points are still at zero, so the typed 5 is the largest X.
  EXPECT_DOUBLE_EQ(p.PlotState().Map.PlotXMax, 5.0);
  const QImage before = p.Picture();
  EXPECT_FALSE(before.isNull());
  int red = 0;
  // Looks at every second pixel both ways, about a quarter of the picture, so the count is a
  // sample and not the full number of red pixels.
  for (int y = 0; y < before.height(); y += 2)
    for (int x = 0; x < before.width(); x += 2)
      if (before.pixelColor(x, y) == QColor(255, 0, 0)) ++red;
  EXPECT_GT(red, 50);
  p.SpeedButton1->click();
  EXPECT_EQ(p.Label1->text(), "Zoomfactor:  1.250");
  EXPECT_GT(p.Picture().width(), before.width());
  p.ResetZoom();
  EXPECT_TRUE(p.Label1->text().isEmpty());
  EXPECT_FALSE(p.SpeedButton2->isEnabled());
  // Closing the input window closes the plot of its grids.
  DoorsnedeInvoer->close();
  Flush();
  EXPECT_FALSE(DoorsnedeGrafisch);
}

// The calculator with a calculated angle, its axis choice, its picture and
// the input window, in each language, as pictures when QUORV_GRAB_DIR names
// a folder.
TEST(PolygonWindowsLook, EveryWindowInEachLanguage) {
  const char* dir = std::getenv("QUORV_GRAB_DIR");
  if (!dir) GTEST_SKIP() << "set QUORV_GRAB_DIR to write the pictures";
  ScopedLanguage language;
  for (int lang : {1, 2, 3}) {
    SetLanguage(CurrentLanguage(), lang);
    Fixture f;
    f.chooser.open = f.AngleFile();
    f.calc->OpenBtnClick();
    // Each round's Fixture restores the targets when it ends, so they have to be installed again
    // for every language.
    PolygonSectionCopyTargets().generation2DOpen = [] { return true; };
    PolygonSectionCopyTargets().generation2D = [](const PolygonGeneration2D&) {};
    f.calc->CalculateForCopy();
    ASSERT_TRUE(KeuzeTraagheidsmoment);
    ASSERT_TRUE(DoorsnedeGrafisch);
    f.calc->OpenGeometryInput();
    ASSERT_TRUE(DoorsnedeInvoer);
    Flush();
    // The casts give the four window classes one common type, which a braced list in a range-for
    // needs.
    for (QWidget* w : {static_cast<QWidget*>(f.calc.data()),
                       static_cast<QWidget*>(KeuzeTraagheidsmoment.data()),
                       static_cast<QWidget*>(DoorsnedeGrafisch.data()),
                       static_cast<QWidget*>(DoorsnedeInvoer.data())})
      w->grab().save(QStringLiteral("%1/%2_%3.png").arg(QString::fromLocal8Bit(dir), w->objectName()).arg(lang));
    KeuzeTraagheidsmoment->close();
    DoorsnedeInvoer->close();
    Flush();
  }
}

}  // namespace
}  // namespace quorv::polygon_calculator_window_test
