// The block, triangular and point load windows as a user meets them:
// opened from the real chooser, typed into, generated and closed, offscreen.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <cstdlib>
#include <functional>

#include "../../grids/ui/grid_teardown_probe.h"
#include "../../input2d/ui/input_window_test_support.h"
#include "../load_window_fakes.h"
#include "grids/ui/input_grid_view.h"
#include "loads2d/ui/arbitrary_loads_window_2d.h"
#include "loads2d/ui/beam_load_windows_2d.h"
#include "loads2d/load_window_services.h"
#include "loads2d/ui/moment_temperature_windows_2d.h"

namespace quorv::beam_load_windows_test {
namespace {

using input2d_test::Click;
using input2d_test::RecordingInputHost;
using input2d_test::Settle;

// Saves a picture of the window if QUORV_GRAB_DIR is set and otherwise does nothing. The folder
// has to exist, as saving does not create it, and a failed save goes unnoticed by the test.
void Grab(QWidget* w, const std::string& name) {
  if (const char* dir = std::getenv("QUORV_GRAB_DIR"))
    w->grab().save(QString::fromLocal8Bit(dir) + "/" + QString::fromStdString(name) + ".png");
}

// Opens the real windows on a small job. They are reached through global pointers that turn null
// when a window is deleted, which is how the tests see that one has closed.
struct BeamLoadWindows : ::testing::Test {
  ScopedSettings settings;
  ScopedLanguage language;
  Job job = loads_test::Frame(2);
  ProgramState state;
  RecordingUserInterface ui;
  RecordingInputHost host;
  // Runs while job, state and ui still exist, since the windows work on them. Pointers of windows
  // already closed are null, and deleting null does nothing. The chooser goes last, after the
  // windows opened from it.
  void TearDown() override {
    for (QWidget* w : std::initializer_list<QWidget*>{blockLoads2D, triangularLoads2D, pointLoads2D,
                                                      distributedLoads2D, beamLoadChooser2D})
      delete w;
    Settle();
  }
  BeamLoadChooserWindow2D* Chooser() {
    auto* chooser = new BeamLoadChooserWindow2D(LoadWindowsContext{job, state, ui, host});
    beamLoadChooser2D = chooser;
    chooser->show();
    return chooser;
  }
  // A failed ASSERT leaves only this helper and not the calling test, so callers check the window
  // pointer themselves before using it.
  void Choose(BeamLoadChooserWindow2D* chooser, int kind) {
    auto* r = chooser->findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(kind));
    ASSERT_TRUE(r);
    // A kind's button is disabled while its window is open, so choosing the same kind twice
    // without closing fails here.
    ASSERT_TRUE(r->isEnabled()) << kind;
    r->setChecked(true);
    Click(chooser, "BitBtn1");
  }
};

// Typing goes through the models and closing through the real buttons, once per language, since
// captions are taken from the language's texts.
TEST_F(BeamLoadWindows, ChooserOpensEachKindAndOkStoresWhatWasTyped) {
  for (int lang : {1, 2, 3}) {
    SetLanguage(CurrentLanguage(), lang);
    BeamLoadChooserWindow2D* chooser = Chooser();
    Choose(chooser, 4);
    ASSERT_TRUE(pointLoads2D) << lang;
    EXPECT_FALSE(chooser->findChild<QRadioButton*>("RadioButton4")->isEnabled());
    EXPECT_EQ(pointLoads2D->windowTitle().toStdString(), Text(2291));
    PointLoadWindowModel& p = pointLoads2D->Model();
    // Adds the first row, at grid row 2; the frame starts without point loads.
    p.SpinUp();
    p.TextEdited(4, 2, "2");
    p.TextEdited(5, 2, "0.5");
    p.TextEdited(6, 2, "7");
    // A letter other than the flag letters is filtered out of a value cell.
    EXPECT_EQ(p.TextEdited(6, 2, "7q"), "7");
    pointLoads2D->Refresh();
    Grab(pointLoads2D, "point_" + std::to_string(lang));
    Click(pointLoads2D, "BitBtn1");
    Settle();
    EXPECT_FALSE(pointLoads2D) << lang;
    EXPECT_EQ(job.PointLoadCounts[0], 1);
    EXPECT_EQ(job.PointLoads[0].Size[0], 7.0);
    EXPECT_TRUE(chooser->Model().KindPresent(4));

    Choose(chooser, 2);
    ASSERT_TRUE(blockLoads2D);
    EXPECT_EQ(blockLoads2D->windowTitle().toStdString(), Text(479));
    EXPECT_EQ(blockLoads2D->View()->columnCount(), 13);
    Grab(blockLoads2D, "block_" + std::to_string(lang));
    // Resized, the grid takes the room.
    const int gridHeight = blockLoads2D->View()->height();
    blockLoads2D->resize(1200, 800);
    Settle();
    EXPECT_GT(blockLoads2D->View()->height(), gridHeight + 200);
    Grab(blockLoads2D, "block_large_" + std::to_string(lang));
    Choose(chooser, 3);
    ASSERT_TRUE(triangularLoads2D);
    EXPECT_EQ(triangularLoads2D->View()->columnCount(), 11);
    Grab(triangularLoads2D, "triangular_" + std::to_string(lang));
    // The chooser's Close closes both through their own handling (4430 each).
    ui.answers.assign(4, Answer::Yes);
    Click(chooser, "BitBtn2");
    Settle();
    EXPECT_FALSE(beamLoadChooser2D);
    EXPECT_FALSE(blockLoads2D);
    EXPECT_FALSE(triangularLoads2D);
    // Removes the point load stored in this round, so the next language starts from an empty job
    // again.
    job = loads_test::Frame(2);
  }
}

// The kinds differ in how generation ends: the point window stays open until its own Close, the
// block window closes itself after generating, and the triangular one is left open to be closed
// along with its owner.
TEST_F(BeamLoadWindows, GenerationWindowsTheirLabelsAndLifetimes) {
  for (int lang : {1, 2}) {
    SetLanguage(CurrentLanguage(), lang);
    BeamLoadChooserWindow2D* chooser = Chooser();
    Choose(chooser, 4);
    ASSERT_TRUE(pointLoads2D);
    Click(pointLoads2D, "BitBtn4");
    ASSERT_TRUE(pointLoadGeneration2D);
    // The button stays disabled as long as the generation window is open, so a second one cannot
    // be started from it.
    EXPECT_FALSE(pointLoads2D->findChild<QPushButton*>("BitBtn4")->isEnabled());
    const std::string angle =
        pointLoadGeneration2D->findChild<QLabel*>("FieldLabel6")->text().toStdString();
    EXPECT_EQ(angle, lang == 1 ? "Hoek [graden]" : "") << lang;
    EXPECT_EQ(pointLoadGeneration2D->findChild<QLabel*>("FieldLabel4")->text().toStdString(),
              "Xp [m]");
    Grab(pointLoadGeneration2D, "point_generation_" + std::to_string(lang));
    Click(pointLoadGeneration2D, "BitBtn1");  // 1 .. 6 over beams 1 .. 6
    Settle();
    ASSERT_TRUE(pointLoadGeneration2D);  // stays open
    // The proposed range starts at position 1 and covers the frame's 6 beams: 1 + 6 - 1 = 6 loads.
    EXPECT_EQ(pointLoads2D->Model().Working(0).Count, 6);
    EXPECT_EQ(ui.events.back().textNo, 1230);
    Click(pointLoadGeneration2D, "BitBtn2");
    Settle();
    EXPECT_FALSE(pointLoadGeneration2D);
    EXPECT_TRUE(pointLoads2D->findChild<QPushButton*>("BitBtn4")->isEnabled());

    Choose(chooser, 2);
    ASSERT_TRUE(blockLoads2D);
    Click(blockLoads2D, "BitBtn4");
    ASSERT_TRUE(blockLoadGeneration2D);
    EXPECT_EQ(blockLoadGeneration2D->windowTitle().toStdString(), lang == 1 ? Text(955) : "");
    // The block grid is locked while its generation window is open and has to be usable again once
    // that window is gone.
    EXPECT_FALSE(blockLoads2D->View()->isEnabled());
    Grab(blockLoadGeneration2D, "block_generation_" + std::to_string(lang));
    Click(blockLoadGeneration2D, "BitBtn1");
    Settle();
    EXPECT_FALSE(blockLoadGeneration2D);  // closes itself
    EXPECT_TRUE(blockLoads2D->View()->isEnabled());
    EXPECT_EQ(blockLoads2D->Model().Working(0).Count, 6);

    Choose(chooser, 3);
    ASSERT_TRUE(triangularLoads2D);
    Click(triangularLoads2D, "BitBtn4");
    ASSERT_TRUE(triangularLoadGeneration2D);
    EXPECT_EQ(triangularLoadGeneration2D->findChild<QLabel*>("FieldLabel6")->text().toStdString(),
              lang == 1 ? "Hoek [graden]" : "");
    EXPECT_EQ(triangularLoadGeneration2D->findChild<QLabel*>("FieldLabel5")->text().toStdString(),
              "Qd [kN/m]");
    // The owner's close takes its generation window along.
    ui.answers.assign(4, Answer::Yes);
    Click(chooser, "BitBtn2");
    Settle();
    EXPECT_FALSE(triangularLoadGeneration2D);
    EXPECT_FALSE(triangularLoads2D);
    job = loads_test::Frame(2);
  }
}

// Each kind's window deleted with its generation window open: the
// generation window and the grid go while the window and its model are whole.
TEST_F(BeamLoadWindows, WindowsDeletedWithTheirGenerationOpenDeleteTheirGridFirst) {
  // The pointers are wrapped in functions because they are still null when the table is built;
  // each is read after its window has been opened.
  struct Kind {
    int kind;
    std::function<QWidget*()> window;
    std::function<bool()> generationOpen;
  };
  const Kind kinds[] = {
      {1, [] { return distributedLoads2D.data(); },
       [] { return !distributedLoadGeneration2D.isNull(); }},
      {2, [] { return blockLoads2D.data(); }, [] { return !blockLoadGeneration2D.isNull(); }},
      {3, [] { return triangularLoads2D.data(); },
       [] { return !triangularLoadGeneration2D.isNull(); }},
      {4, [] { return pointLoads2D.data(); }, [] { return !pointLoadGeneration2D.isNull(); }},
      {5, [] { return momentLoads2D.data(); }, [] { return !momentLoadGeneration2D.isNull(); }},
      {6, [] { return temperatureLoads2D.data(); },
       [] { return !temperatureLoadGeneration2D.isNull(); }},
      {7, [] { return arbitraryLoads2D.data(); }, {}},
  };
  BeamLoadChooserWindow2D* chooser = Chooser();
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.kind);
    Choose(chooser, k.kind);
    QWidget* w = k.window();
    ASSERT_NE(w, nullptr);
    // Kind 7 has an empty function here, as it is tested without a generation window.
    if (k.generationOpen) {
      Click(w, "BitBtn4");
      ASSERT_TRUE(k.generationOpen());
    }
    // The probe has to be attached while the window is whole; it is asked for the order of
    // deletion after the window is gone.
    grids_test::GridTeardownProbe probe(w);
    delete w;
    probe.ExpectViewsWentFirst();
    if (k.generationOpen) {
      // Checked before Settle, so a generation window merely scheduled for later deletion would
      // fail here.
      EXPECT_FALSE(k.generationOpen());
    }
    Settle();
  }
}

// The wind window as the grids see it while it is open.
struct OpenWindWindow : LoadDropSources {
  bool WindWindowOpen() override { return true; }
  std::string DragValueText() override { return text; }
  bool DragPerpendicular() override { return perpendicular; }
  std::string text;
  bool perpendicular = true;
};

// A drag of `data` moved over and dropped on cell (col, row); whether the
// grid accepted it.
bool DropOn(InputGridView* view, QMimeData& data, int col, int row) {
  // The model index takes the row first, unlike this helper. The rectangle is in viewport
  // coordinates, which is why the events go to the viewport, and the cell has to be in view for
  // its centre to hit it.
  const QPoint at = view->visualRect(view->model()->index(row, col)).center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &enter);
  QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &move);
  // As in a real drag, a refused move is not followed by a drop.
  if (!move.isAccepted()) return false;
  QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &drop);
  return drop.isAccepted();
}

TEST_F(BeamLoadWindows, BlockGridTakesAWindResultDroppedOnIt) {
  OpenWindWindow wind;
  SetProgramLoadDropSources(&wind);
  struct Uninstall {
    // Declared after `wind`, so it runs before that object is destroyed, also when an ASSERT ends
    // the test early. Otherwise the program would keep a pointer to a dead object.
    ~Uninstall() { SetProgramLoadDropSources(nullptr); }
  } uninstall;
  BeamLoadChooserWindow2D* chooser = Chooser();
  Choose(chooser, 2);
  ASSERT_TRUE(blockLoads2D);
  LoadGridWindowModel& m = blockLoads2D->GridModel();
  m.SpinUp();
  blockLoads2D->Refresh();
  blockLoads2D->resize(1200, 800);  // every column in sight
  Settle();
  InputGridView* view = blockLoads2D->View();
  QMimeData data;
  data.setData(LoadValueMimeType, "5.220\n1");
  wind.text = " 5.220";
  // ValueColumn counts the values from 0 as Xi, Qi, Xj, Qj, angle, so 1 is Qi, 3 is Qj and 4 the
  // angle.
  const int qi = m.ValueColumn(1), angle = m.ValueColumn(4);
  ASSERT_TRUE(DropOn(view, data, qi, 2));
  EXPECT_EQ(view->item(2, qi)->text().trimmed(), "5.220");
  EXPECT_EQ(view->item(2, angle)->text().trimmed(), "90");
  EXPECT_EQ(view->item(2, m.GlobalColumn())->text().toStdString(), Text(490));
  // Friction acts along the beam: angle 0.
  wind.text = " 0.095";
  // The dragged data stays the same for the second drop, so the new angle must come from the wind
  // source and not from the data.
  wind.perpendicular = false;
  ASSERT_TRUE(DropOn(view, data, m.ValueColumn(3), 2));
  EXPECT_EQ(view->item(2, angle)->text().trimmed(), "0");
  // Only the value columns take it, and only a drag of the wind format.
  EXPECT_FALSE(DropOn(view, data, angle, 2));
  QMimeData other;
  other.setText("7");
  EXPECT_FALSE(DropOn(view, other, qi, 2));
  // The very drag that was accepted before is now refused, because there is no open wind window to
  // supply the value.
  SetProgramLoadDropSources(nullptr);
  EXPECT_FALSE(DropOn(view, data, qi, 2));
  ui.answers.assign(2, Answer::Yes);
}

}  // namespace
}  // namespace quorv::beam_load_windows_test
