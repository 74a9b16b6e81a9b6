// What an engineer meets in the windows opened from the main menu on a job
// read from file: the start dialog closes after every kind of run, an input
// window opens once however often it is asked for, and "Close all Windows"
// closes every child window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "beamprops2d/ui/beam_props_window_2d.h"
#include "dynamics/ui/mode_count_window.h"
#include "engine3d/building_frames_3d.h"
#include "jobfile/job_file_3d.h"
#include "draw2d/ui/geometry_window_2d.h"
#include "grids/ui/input_grid_view.h"
#include "host/input_menu_marks.h"
#include "grids/ui/input_window.h"
#include "input2d/ui/input_windows_2d.h"
#include "input2d/ui/support_windows_2d.h"
#include "input3d/ui/input_windows_3d.h"
#include "loadcases/ui/load_case_windows.h"
#include "loads2d/ui/load_windows_2d.h"
#include "../../input2d/ui/input_window_test_support.h"
#include "main_window_fixture.h"
#include "model/ui/qt_user_interface.h"
#include "runcontrol/ui/start_dialog.h"
#include "view3d/ui/window_3d.h"

namespace quorv::shell_test::window_behaviour_ui_test {
namespace {

void Settle() {
  for (int k = 0; k < 3; ++k) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

class WindowBehaviourTest : public MainWindowFixture {
 protected:
  // Reads `source` (relative to the tests folder) as the user would, with
  // `from` replaced by `to` in its text.
  MainWindow& StartOn(const char* source, const char* name, const QByteArray& from = {},
                      const QByteArray& to = {}, bool withPlots = false) {
    MainWindow& w = Start();
    InstallGeometryWindow2D(w, job, state, ui, InstallInputWindows2D(w, job, state, ui));
    InstallWindow3D(w, job, state, ui);
    InstallSupportWindows2D(w, job, state, ui);
    InstallInputWindows3D(w, job, state, ui);
    InstallConnectionWindows3D(w, job, state, ui);
    InstallBeamPropsWindow2D(w, job, state, ui);
    InstallLoadCaseWindows(w, job, state, ui);
    InstallLoadWindows2D(w, job, state, ui);
    // With the plots, the geometry window opens beside each input window.
    AppSettings().NumericPlusGraphic = withPlots;
    QFile in(QDir::cleanPath(QStringLiteral(QUORV_TEST_DATA_DIR "/../../") +
                             QString::fromUtf8(source)));
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray text = in.readAll();
    if (!from.isEmpty()) {
      EXPECT_TRUE(text.contains(from));
      text.replace(from, to);
    }
    ReadThroughMenu(WriteText(name, text));
    return w;
  }

  QWidget* NewestChild(MainWindow& w) {
    const QList<QMdiSubWindow*> frames = w.findChild<QMdiArea*>()->subWindowList();
    return frames.isEmpty() ? nullptr : frames.back()->widget();
  }

  // The child windows of the document area by their class.
  std::map<std::string, int> Children(MainWindow& w) {
    std::map<std::string, int> kinds;
    for (QMdiSubWindow* frame : w.findChild<QMdiArea*>()->subWindowList()) {
      if (frame->isHidden()) continue;
      const QWidget* inner = frame->widget() != nullptr ? frame->widget() : frame;
      ++kinds[inner->metaObject()->className()];
    }
    return kinds;
  }
};

// Start Calculation and OK on the start dialog, of a static and of an
// eigenfrequency job: the dialog goes in both.
TEST_F(WindowBehaviourTest, TheStartDialogClosesAfterAnEigenfrequencyRunAsAfterAStaticOne) {
  for (const bool eigen : {false, true}) {
    SCOPED_TRACE(eigen);
    MainWindow& w = eigen ? StartOn("../examples/portal-frame.qvi", "eigen.qvi",
                                    "StaticalCalculation\r\n   Y", "StaticalCalculation\r\n   N")
                          : StartOn("../examples/portal-frame.qvi", "static.qvi");
    ASSERT_EQ(job.StaticCalculation, !eigen);
    chooser.saveAnswers = {File(eigen ? "eigen.qvi" : "static.qvi")};
    ui.answers = {Answer::Yes, Answer::Yes};
    Trigger("BerekeningStarten");
    Settle();
    ASSERT_NE(StartBerekening, nullptr) << testing::PrintToString(errors.lines);
    ASSERT_NE(StartBerekening->BitBtn1, nullptr);
    StartBerekening->BitBtn1->click();
    Settle();
    EXPECT_EQ(StartBerekening, nullptr) << testing::PrintToString(ui.TextNumbers());
    (void)w;
  }
}

// The same with the program's own user interface, whose log window is a
// child window of the document area.
TEST_F(WindowBehaviourTest, TheStartDialogClosesAfterAnEigenfrequencyRunWithTheProgramsLog) {
  QtUserInterface qt;
  MainWindowOptions options;
  options.store = &storeScope.Store();
  options.isUserAdmin = [] { return false; };
  options.chooser = &chooser;
  options.errors = &errors;
  window = std::make_unique<MainWindow>(job, state, qt, std::move(options));
  // The window goes before the interface it speaks through, however the test ends.
  struct Reset {
    std::unique_ptr<MainWindow>& w;
    ~Reset() { w.reset(); }
  } reset{window};
  MainWindow& w = *window;
  // Every message box the program's interface shows is answered with its
  // default button, as a user pressing Return.
  QTimer answering;
  QObject::connect(&answering, &QTimer::timeout, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      if (QAbstractButton* b = box->defaultButton() ? box->defaultButton() : box->buttons().value(0))
        b->click();
    }
  });
  answering.start(20);
  qt.SetParentWindow(&w);
  qt.SetLogWindowPlacer([&w](QWidget* log) { w.PlaceChildWindow(log); });
  InstallInputWindows2D(w, job, state, qt);
  AppSettings().NumericPlusGraphic = false;
  QFile in(QDir::cleanPath(QStringLiteral(QUORV_TEST_DATA_DIR "/../../../examples/portal-frame.qvi")));
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  QByteArray text = in.readAll();
  text.replace("StaticalCalculation\r\n   Y", "StaticalCalculation\r\n   N");
  const std::string target = WriteText("eigen.qvi", text);
  chooser.openAnswers = {target};
  Trigger("InlezenGeg");
  Settle();
  ASSERT_FALSE(job.StaticCalculation);
  chooser.saveAnswers = {target};
  Trigger("BerekeningStarten");
  Settle();
  ASSERT_NE(StartBerekening, nullptr);
  StartBerekening->BitBtn1->click();
  Settle();
  EXPECT_EQ(StartBerekening, nullptr);
}

// A 3D eigenfrequency start refused for too many modes leaves no window
// behind: the next Start runs instead of asking to close all windows first.
TEST_F(WindowBehaviourTest, AThreeDimensionalStartRefusedForTooManyModesLeavesNoWindow) {
  MainWindow& w = StartOn("../examples/space-frame.q3i", "frame.q3i");
  // A one-bay building with steel's density, for its eigenfrequencies.
  Job building = BuildingFrame3D(1, 1, 1);
  building.StaticCalculation3D = false;
  for (auto& row : building.BeamProps.PropertyRows) row[7] = 7.85;
  ProgramState fresh;
  RecordingUserInterface quiet;
  ASSERT_TRUE(WriteJob3D(File("eigen.q3i"), building, fresh, quiet).done());
  ReadThroughMenu(File("eigen.q3i"));
  ASSERT_FALSE(job.StaticCalculation3D);
  for (int attempt = 1; attempt <= 2; ++attempt) {
    SCOPED_TRACE(attempt);
    ui.events.clear();
    chooser.saveAnswers = {File("eigen.q3i")};
    ui.answers = {Answer::Yes, Answer::Yes};
    Trigger("BerekeningStarten");
    Settle();
    ASSERT_NE(StartBerekening, nullptr) << testing::PrintToString(errors.lines);
    StartBerekening->BitBtn1->click();
    Settle();
    ASSERT_FALSE(modeCount3D.isNull()) << testing::PrintToString(ui.TextNumbers());
    // Too many modes, typed and confirmed with Return.
    modeCount3D->Edit1->selectAll();
    input2d_test::Type(modeCount3D->Edit1, "9999");
    input2d_test::Press(modeCount3D->Edit1, Qt::Key_Return);
    Settle();
    EXPECT_TRUE(modeCount3D.isNull());
    EXPECT_EQ(StartBerekening, nullptr);
    EXPECT_EQ(w.ChildWindowCount(), 0) << testing::PrintToString(Children(w));
  }
}

// The count boxes of the base load cases and the combinations: a count
// typed and confirmed with Return, or by leaving the box, is the grid's.
TEST_F(WindowBehaviourTest, TheLoadCaseCountBoxesTakeATypedCount) {
  MainWindow& w = StartOn("../examples/portal-frame.qvi", "portal.qvi");
  struct Case {
    const char* item;
    int typed, headings;
    std::function<int()> count;
  };
  // The combinations' grid has two heading rows.
  const Case cases[] = {{"Basisbelastinggevallen1", 3, 1, [this] { return job.BaseCaseCount; }},
                        {"BelastingCombinaties1", 2, 2, [this] { return job.CombinationCount; }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    ASSERT_TRUE(w.MenuAction(c.item)->isEnabled());
    Trigger(c.item);
    Settle();
    QWidget* child = NewestChild(w);
    ASSERT_NE(child, nullptr);
    auto* box = child->findChild<CountBox*>();
    auto* grid = child->findChild<InputGridView*>();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(grid, nullptr);
    for (const bool leave : {false, true}) {
      SCOPED_TRACE(leave);
      const int typed = c.typed + (leave ? 1 : 0);
      input2d_test::TypeIntoBox(box->Edit(), QString::number(typed),
                                leave ? child->findChild<QPushButton*>("BitBtn5") : nullptr);
      EXPECT_EQ(c.count(), typed);
      EXPECT_EQ(grid->rowCount(), typed + c.headings);
      EXPECT_EQ(box->Edit()->text().trimmed(), QString::number(typed));
    }
    ui.answers.assign(8, Answer::Yes);
    Trigger("AlleSchermensluiten1");
    Settle();
  }
}

// The input items of the menu, each asked for twice (the second time only
// where the item still offers itself): never two windows of one kind.
// Every input item with a check mark, and the two without.
std::vector<std::string> InputItems() {
  std::vector<std::string> items(InputMenuMarkItems().begin(), InputMenuMarkItems().end());
  items.insert(items.end(), {"Status1", "Typeberekening1"});
  return items;
}

TEST_F(WindowBehaviourTest, AnInputWindowAskedForTwiceOpensOnce) {
  for (const bool plots : {false, true})
  for (const char* source : {"../examples/portal-frame.qvi", "../examples/space-frame.q3i"}) {
  SCOPED_TRACE(source);
  SCOPED_TRACE(plots);
  MainWindow& w = StartOn(source, QByteArray(source).endsWith("q3i") ? "job.q3i" : "job.qvi", {},
                          {}, plots);
  for (const std::string& item : InputItems()) {
    SCOPED_TRACE(item);
    QAction* action = w.MenuAction(item);
    if (action == nullptr || !action->isEnabled()) continue;
    ui.answers.assign(8, Answer::No);
    action->trigger();
    Settle();
    if (action->isEnabled()) {
      ui.answers.assign(8, Answer::No);
      action->trigger();
      Settle();
    }
    for (const auto& [kind, count] : Children(w)) EXPECT_LE(count, 1) << kind;
    ui.answers.assign(64, Answer::Yes);
    Trigger("AlleSchermensluiten1");
    Settle();
    EXPECT_EQ(w.ChildWindowCount(), 0) << testing::PrintToString(Children(w));
  }
  }
}

// With "Numerical plus Graphical" the 3D window opens beside each input
// window of a 3D job a moment after it; the window asked for from the menu
// stays in front, active.
TEST_F(WindowBehaviourTest, AWindowOpenedFromTheMenuStaysInFrontOfThe3DWindowBesideIt) {
  MainWindow& w = StartOn("../examples/space-frame.q3i", "job.q3i", {}, {}, true);
  w.show();
  QApplication::setActiveWindow(&w);
  Settle();
  QMdiArea* area = w.findChild<QMdiArea*>();
  for (const std::string& item : InputItems()) {
    SCOPED_TRACE(item);
    QAction* action = w.MenuAction(item);
    if (action == nullptr || !action->isEnabled()) continue;
    ui.answers.assign(8, Answer::No);
    action->trigger();
    Settle();
    const QList<QMdiSubWindow*> stack = area->subWindowList(QMdiArea::StackingOrder);
    // Items whose window is a dialog of its own, or that open only the 3D window.
    if (!PlotGeometrie3D || stack.size() < 2) continue;
    QMdiSubWindow* active = area->activeSubWindow();
    ASSERT_NE(active, nullptr);
    EXPECT_NE(active->widget(), PlotGeometrie3D.data());
    EXPECT_EQ(stack.back(), active) << stack.back()->widget()->metaObject()->className();
    ui.answers.assign(64, Answer::Yes);
    Trigger("AlleSchermensluiten1");
    Settle();
  }
}

// "Close all Windows" with several input windows open, each asking whether
// it may close without its checks: every one the user lets go is gone.
TEST_F(WindowBehaviourTest, CloseAllWindowsClosesEveryChildWindow) {
  MainWindow& w = StartOn("../examples/portal-frame.qvi", "portal.qvi");
  for (const char* item : {"Coordinaten", "Basisbelastinggevallen1", "Staafeigenschappen1",
                           "Knoopbelastingen1"}) {
    ASSERT_TRUE(w.MenuAction(item)->isEnabled()) << item;
    Trigger(item);
    Settle();
  }
  ASSERT_GE(w.ChildWindowCount(), 4) << testing::PrintToString(Children(w));
  ui.answers.assign(64, Answer::Yes);
  Trigger("AlleSchermensluiten1");
  Settle();
  EXPECT_EQ(w.ChildWindowCount(), 0) << testing::PrintToString(Children(w));
  for (const char* item : {"Coordinaten", "Basisbelastinggevallen1", "Staafeigenschappen1",
                           "Knoopbelastingen1"})
    EXPECT_TRUE(w.MenuAction(item)->isEnabled()) << item;
}

}  // namespace
}  // namespace quorv::shell_test::window_behaviour_ui_test
