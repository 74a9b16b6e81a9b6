// Graphical load input in the real 2D load window on the offscreen platform:
// mouse events on the plot image open the editors of the armed kind, a drag
// copies, the keyboard undoes, and the editors follow the case tab.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <cstdlib>

#include "../plot_load_fixtures.h"
#include "grids/ui/input_grid_view.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "plotwindow2d/graphical_load_input.h"
#include "plotwindow2d/load_editors_2d.h"
#include "plotwindow2d/ui/load_editor_windows_2d.h"
#include "plotwindow2d/ui/load_result_window_2d.h"

namespace quorv::plot_test::graphical_load_input_window_test {
namespace {

// Drives the load plot with synthetic mouse and key events sent to the image control, aimed by
// turning world points of a three-beam frame into pixels through the plot's current mapping. The
// fixture owns the job, state, settings and store and lends their addresses to the window, so a
// test reads results straight from the job's arrays. Each test opens the window, chooses an input
// with the tool buttons and then clicks, after which the editor is reached through a global
// guarded pointer. Beam numbers stored in the job count from 1, while array positions and the
// editors' beam and case indices count from 0.
struct InputFixture : ::testing::Test {
  InputFixture() {
    ResetLoadResultSession();
    // Beams 1 (0,0)-(10,0), 2 (10,0)-(10,5) and 3 (0,5)-(10,5).
    job = LoadedFrame({{0, 0}, {10, 0}, {10, 5}, {0, 5}}, {{1, 2}, {2, 3}, {4, 3}}, 2);
    AddMoment(job, 1, 1, 2.0, 5.0);
    AddMoment(job, 1, 1, 4.0, 6.0);
    state.PlotKind = PlotBeamLoads;
    services.job = &job;
    services.state = &state;
    services.ui = &ui;
    services.settings = &settings;
    services.store = &store;
  }
  ~InputFixture() override {
    // The window holds pointers to the fixture's members, so it has to go in the destructor body,
    // before those members are destroyed. The guarded pointer is null when a test has already
    // deleted the window, which prevents a second delete.
    if (loadResult2D) delete loadResult2D.data();
  }
  LoadResultWindow2D* Open() {
    LoadResultWindow2D* w = OpenLoadResultWindow2D(services);
    w->resize(800, 600);
    w->show();
    // The resize and show events must be handled before a test aims at the plot, because Pixel
    // depends on the mapping of a finished paint.
    for (int k = 0; k < 3; ++k) QApplication::processEvents();
    return w;
  }
  // The image pixel of world point (x, y) in the last paint.
  static QPoint Pixel(LoadResultWindow2D* w, double x, double y) {
    const PlotMapping& m = w->Model().Mapping();
    // The offset from the plot's minimum is scaled and rounded first, then moved by the clip
    // origin. With PlotXMin -1, PlotScaleX 50 and PlotClipLeft 20, x = 5 gives 6 * 50 + 20 = 320.
    return QPoint(static_cast<int>(std::lround((x - m.PlotXMin) * m.PlotScaleX)) + m.PlotClipLeft,
                  static_cast<int>(std::lround((y - m.PlotYMin) * m.PlotScaleY)) + m.PlotClipTop);
  }
  // button is the one that caused the event, buttons are those still held after it: a left press
  // passes left for both, a left release passes no held button, and a move has no causing button.
  // sendEvent delivers at once, so the event can live on the stack.
  static void Mouse(LoadResultWindow2D* w, QEvent::Type type, QPoint p, Qt::MouseButton button,
                    Qt::MouseButtons buttons) {
    QWidget* image = w->Control("Image1");
    QMouseEvent e(type, QPointF(p), image->mapToGlobal(QPointF(p)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(image, &e);
  }
  static void Click(LoadResultWindow2D* w, QPoint p) {
    Mouse(w, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    Mouse(w, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
  }
  static void DragTo(LoadResultWindow2D* w, QPoint from, QPoint to) {
    Mouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // The path is cut into four moves with the left button held. From (100, 100) to (200, 140)
    // they land on (125, 110), (150, 120), (175, 130) and finally the target itself, so the
    // release happens where the last move ended.
    for (int k = 1; k <= 4; ++k)
      Mouse(w, QEvent::MouseMove, from + (to - from) * k / 4, Qt::NoButton, Qt::LeftButton);
    Mouse(w, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  }
  static void Key(LoadResultWindow2D* w, int key) {
    // Only the release of the key is sent, with Ctrl held, so the shortcuts tested here have to
    // act on release.
    QKeyEvent release(QEvent::KeyRelease, key, Qt::ControlModifier);
    QApplication::sendEvent(w->Control("Image1"), &release);
  }
  QTemporaryDir dir;
  Job job;
  ProgramState state;
  Settings settings;
  // Members are initialised in the order of declaration, so dir must stay above store, whose path
  // is built from it.
  SettingsStore store{dir.filePath("quorv.ini")};
  RecordingUserInterface ui;
  LoadResultWindowServices services;
};

TEST_F(InputFixture, ClicksOpenTheMomentEditorWhichStoresAndUndoes) {
  LoadResultWindow2D* w = Open();
  static_cast<QToolButton*>(w->Control("SpeedButton10"))->click();
  static_cast<QToolButton*>(w->Control("SpeedButton15"))->click();
  EXPECT_EQ(w->windowTitle().toStdString(), Text(1954));
  // (5, 5) is the middle of beam 3, far from the other two beams, hence the zero-based index 2
  // below.
  Click(w, Pixel(w, 5, 5));
  ASSERT_TRUE(momentLoadEditor2D);
  EXPECT_EQ(momentLoadEditor2D->Model().EditBeam(), 2);
  // A second beam: the open editor gives way to one for that beam.
  QPointer<MomentLoadEditorWindow2D> first = momentLoadEditor2D;
  Click(w, Pixel(w, 5, 0));
  QApplication::processEvents();
  EXPECT_TRUE(first.isNull());
  ASSERT_TRUE(momentLoadEditor2D);
  // Beam 1 carries two moments in case 1, and the Add tab comes after them, so it has index 2.
  ASSERT_EQ(momentLoadEditor2D->Model().Tabs.size(), 3u);
  // The Add tab: a new moment, stored on OK, undone with Ctrl+Z.
  auto* tabs = momentLoadEditor2D->findChild<QTabBar*>("TabSet1");
  tabs->setCurrentIndex(2);
  auto* grid = momentLoadEditor2D->findChild<InputGridView*>("StringGrid1");
  ASSERT_NE(grid, nullptr);
  grid->Grid().EditorTextEdited(1, 0, "7");
  grid->Grid().EditorTextEdited(1, 1, "3");
  // Taken just before OK, so that a higher count afterwards proves that storing repainted the
  // plot.
  const int paints = w->PaintCount();
  momentLoadEditor2D->findChild<QPushButton*>("BitBtn1")->click();
  QApplication::processEvents();
  EXPECT_TRUE(momentLoadEditor2D.isNull());
  // The two moments from the fixture fill positions 0 and 1. The new one is appended at position
  // 2, with the 7 from row 0 as its distance.
  ASSERT_EQ(job.MomentLoadCounts[0], 3);
  EXPECT_EQ(job.MomentLoads[0].Distance[2], 7.0);
  EXPECT_GT(w->PaintCount(), paints);
  EXPECT_TRUE(w->Control("UndoButton")->isEnabled());
  // Undo takes the count from 3 back to 2, and Ctrl+Y restores the third moment.
  Key(w, Qt::Key_Z);
  EXPECT_EQ(job.MomentLoadCounts[0], 2);
  Key(w, Qt::Key_Y);
  EXPECT_EQ(job.MomentLoadCounts[0], 3);
}

TEST_F(InputFixture, EditorsFollowTheCaseTabAndDragsCopy) {
  // Case 2 gets one moment where case 1 has two on the same beam, so the number of tabs tells
  // which case the editor shows.
  AddMoment(job, 2, 1, 1.0, 8.0);
  LoadResultWindow2D* w = Open();
  static_cast<QToolButton*>(w->Control("SpeedButton10"))->click();
  static_cast<QToolButton*>(w->Control("SpeedButton15"))->click();
  Click(w, Pixel(w, 5, 0));
  ASSERT_TRUE(momentLoadEditor2D);
  EXPECT_EQ(momentLoadEditor2D->Model().Tabs.size(), 3u);
  // Tab index 1 is case 2. The open editor must switch without being reopened: one moment plus the
  // Add tab makes two tabs, and the case field shows the number counted from 1.
  ASSERT_TRUE(w->SelectCaseTab(1));
  EXPECT_EQ(momentLoadEditor2D->Model().CaseIndex(), 1);
  EXPECT_EQ(momentLoadEditor2D->Model().Tabs.size(), 2u);
  EXPECT_EQ(momentLoadEditor2D->findChild<QLineEdit*>("Edit5")->text().trimmed(), "2");
  // Closed before the drag, so that a null pointer afterwards means that the drag itself opened no
  // editor.
  momentLoadEditor2D->close();
  QApplication::processEvents();
  // The moment of beam 1 in case 2 dragged onto beam 3 (same length).
  DragTo(w, Pixel(w, 5, 0), Pixel(w, 5, 5));
  ASSERT_EQ(job.MomentLoadCounts[1], 2);
  // The copy follows the original at position 1 and keeps the beam number counted from 1, unlike
  // EditBeam.
  EXPECT_EQ(job.MomentLoads[1].Beam[1], 3);
  EXPECT_FALSE(momentLoadEditor2D) << "a drag opens no editor";
  // The right button resets a dragged zoom.
  static_cast<QToolButton*>(w->Control("SpeedButton10"))->click();
  DragTo(w, Pixel(w, 1, 0), Pixel(w, 6, 4));
  EXPECT_TRUE(w->Zoomed());
  Mouse(w, QEvent::MouseButtonPress, Pixel(w, 5, 2), Qt::RightButton, Qt::RightButton);
  EXPECT_FALSE(w->Zoomed());
}

TEST_F(InputFixture, TemperatureAndArbitraryEditorsOpenFromTheirKinds) {
  LoadResultWindow2D* w = Open();
  static_cast<QToolButton*>(w->Control("SpeedButton10"))->click();
  static_cast<QToolButton*>(w->Control("SpeedButton16"))->click();
  // The middle of beam 2, which has index 1.
  Click(w, Pixel(w, 10, 2.5));
  ASSERT_TRUE(temperatureLoadEditor2D);
  EXPECT_EQ(temperatureLoadEditor2D->Model().EditBeam(), 1);
  static_cast<QToolButton*>(w->Control("SpeedButton17"))->click();
  Click(w, Pixel(w, 10, 2.5));
  ASSERT_TRUE(arbitraryLoadEditor2D);
  auto* grid = arbitraryLoadEditor2D->findChild<InputGridView*>("StringGrid1");
  ASSERT_NE(grid, nullptr);
  InputGrid& cells = grid->Grid();
  // The arguments are column, row and text, and the return value is the text the cell keeps: the x
  // is dropped and the 0 stays.
  EXPECT_EQ(cells.EditorTextEdited(1, 2, "0x"), "0");
  cells.EditorTextEdited(2, 2, "2");
  cells.EditorTextEdited(1, 3, "5");
  cells.EditorTextEdited(2, 3, "2");
  arbitraryLoadEditor2D->findChild<QPushButton*>("BitBtn1")->click();
  QApplication::processEvents();
  EXPECT_TRUE(arbitraryLoadEditor2D.isNull());
  // The 5 typed in column 1, row 3 must arrive in slot 4 of case 1, beam 2.
  EXPECT_EQ(job.ArbitraryLoads.Points[0][1][4], 5.0);
  EXPECT_TRUE(job.ArbitraryLoadsPresent[0]);
  // Closing the window closes its editors.
  w->close();
  QApplication::processEvents();
  EXPECT_TRUE(temperatureLoadEditor2D.isNull());
}

// Pictures of the window in beam and nodal input, with an editor open, at
// the size a user gets and large, in each language, to look at.
TEST_F(InputFixture, LookOfTheInputModes) {
  const char* grabDir = std::getenv("QUORV_GRAB_DIR");
  // The skip leaves the test at once, so the null pointer never reaches the conversion to a folder
  // name.
  if (grabDir == nullptr) GTEST_SKIP() << "QUORV_GRAB_DIR not set";
  const QString folder = QString::fromLocal8Bit(grabDir);
  const auto button = [](LoadResultWindow2D* w, const char* name) {
    static_cast<QToolButton*>(w->Control(name))->click();
  };
  for (int language : {1, 2, 3}) {
    ScopedLanguage scoped(language);
    for (const QSize size : {QSize(760, 560), QSize(1600, 1000)}) {
      LoadResultWindow2D* w = Open();
      // Open has set 800 by 600, so the new size needs its own rounds of events before Pixel can
      // be used again.
      w->resize(size);
      for (int k = 0; k < 3; ++k) QApplication::processEvents();
      const QString tag = QStringLiteral("_%1_%2.png").arg(language).arg(size.width());
      button(w, "SpeedButton10");
      button(w, "SpeedButton15");
      Click(w, Pixel(w, 5, 0));
      QApplication::processEvents();
      w->grab().save(folder + "/input_beams" + tag);
      if (momentLoadEditor2D) momentLoadEditor2D->grab().save(folder + "/editor_moment" + tag);
      // Beam input is switched off again before the nodal buttons are pressed.
      button(w, "SpeedButton10");
      button(w, "SpeedButton6");
      button(w, "SpeedButton8");
      QApplication::processEvents();
      w->grab().save(folder + "/input_nodes" + tag);
      // Each size and language starts from a newly built window.
      delete w;
      QApplication::processEvents();
    }
  }
}

}  // namespace
}  // namespace quorv::plot_test::graphical_load_input_window_test
