// The main window as the commands see it, and the commands driven through
// the window's own menu items and tool buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "draw2d/ui/geometry_window_2d.h"
#include "dynamics/ui/mode_count_window.h"
#include "engine2d/frame_generators.h"
#include "main_window_fixture.h"
#include "model/ui/calculation_log_window.h"
#include "reports/ui/output_text_window.h"
#include "runcontrol/ui/start_dialog.h"
#include "shell/shell_run_services.h"

namespace quorv::shell_test::main_window_commands_test {
namespace {

using MainWindowCommandsTest = MainWindowFixture;

QMdiSubWindow* FrameOfChild(QWidget* window) {
  return qobject_cast<QMdiSubWindow*>(window->parentWidget());
}

TEST_F(MainWindowCommandsTest, ItemsByNameKeepMenuItemAndToolButtonApart) {
  MainWindow& w = Start();
  ShellWindow& shell = w;
  shell.SetItemEnabled("SchrijvenGeg", true);
  shell.SetItemEnabled("ToolButton2", false);
  EXPECT_TRUE(w.MenuAction("SchrijvenGeg")->isEnabled());
  EXPECT_FALSE(shell.ItemEnabled("ToolButton2"));

  shell.SetItemChecked("Coordinaten", true);
  EXPECT_TRUE(w.MenuAction("Coordinaten")->isChecked());
  shell.SetItemText("MRUG3", "&c /jobs/hall.qvi");
  shell.SetItemVisible("MRUG3", true);
  EXPECT_EQ(w.MenuAction("MRUG3")->text(), QStringLiteral("&c /jobs/hall.qvi"));
  EXPECT_TRUE(shell.ItemVisible("MRUG3"));

  // A name the window does not have is ignored.
  shell.SetItemEnabled("NoSuchItem", true);
  EXPECT_FALSE(shell.ItemEnabled("NoSuchItem"));
  EXPECT_FALSE(shell.ItemChecked("NoSuchItem"));
  EXPECT_EQ(shell.ItemText("NoSuchItem"), "");

  shell.SetUnitsPanelEnabled(false);
  EXPECT_FALSE(w.Panel("Panel5")->isEnabled());
  EXPECT_FALSE(shell.UnitsPanelEnabled());
}

// The commands read the count right after closing: frames that wait for
// their deferred deletion must not count.
TEST_F(MainWindowCommandsTest, ClosedChildWindowsStopCountingAtOnce) {
  MainWindow& w = Start();
  const std::string text = WriteText("notes.txt", "line\n");
  w.OpenTextFileWindow(text);
  w.PlaceChildWindow(new CalculationLogWindow);
  w.PlaceChildWindow(new QTextEdit);
  ASSERT_EQ(w.ChildWindowCount(), 3);

  w.CloseOutputAndLogWindows();
  EXPECT_EQ(w.ChildWindowCount(), 1);
  w.CloseAllChildWindows();
  EXPECT_EQ(w.ChildWindowCount(), 0);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.mdiArea()->subWindowList().isEmpty());

  // A minimized or rolled-up window hides its content but is still open.
  auto* minimized = new QTextEdit;
  w.PlaceChildWindow(minimized);
  FrameOfChild(minimized)->showMinimized();
  auto* shaded = new QTextEdit;
  w.PlaceChildWindow(shaded);
  FrameOfChild(shaded)->showShaded();
  ASSERT_TRUE(minimized->isHidden());
  EXPECT_EQ(w.ChildWindowCount(), 2);
  w.CloseAllChildWindows();
  EXPECT_EQ(w.ChildWindowCount(), 0);

  // A text window closed by itself leaves its frame until the window is gone.
  w.OpenTextFileWindow(text);
  ASSERT_NE(EditForm(), nullptr);
  EditForm()->close();
  EXPECT_EQ(w.ChildWindowCount(), 0);
}

// A window opened while the active one is maximised fills the document area
// maximised too, even when it sized itself, so that nothing of the window
// under it shows round it; a window of fixed size (a dialog) keeps its size.
TEST_F(MainWindowCommandsTest, AWindowOpenedOverAMaximisedOneFillsTheAreaUnlessItIsADialog) {
  MainWindow& w = Start();
  w.show();
  auto* first = new QTextEdit;
  first->resize(400, 300);
  w.PlaceChildWindow(first);
  FrameOfChild(first)->showMaximized();
  QCoreApplication::processEvents();
  const QSize area = w.mdiArea()->viewport()->size();
  ASSERT_EQ(FrameOfChild(first)->size(), area);

  auto* second = new QTextEdit;
  second->resize(500, 350);
  w.PlaceChildWindow(second);
  QCoreApplication::processEvents();
  EXPECT_TRUE(FrameOfChild(second)->isMaximized());
  EXPECT_EQ(FrameOfChild(second)->geometry(), QRect(QPoint(0, 0), area));

  auto* dialog = new QLineEdit;
  dialog->setFixedSize(240, 30);
  w.PlaceChildWindow(dialog);
  QCoreApplication::processEvents();
  EXPECT_FALSE(FrameOfChild(dialog)->isMaximized());
  EXPECT_EQ(dialog->size(), QSize(240, 30));
  w.CloseAllChildWindows();
}

TEST_F(MainWindowCommandsTest, ATextFileWindowShowsThePlainFileAndListsIt) {
  MainWindow& w = Start();
  state.CalcReportInEditor = true;
  const std::string text = WriteText("notes.txt", "line\n");
  w.OpenTextFileWindow(text);
  ASSERT_NE(EditForm(), nullptr);
  EXPECT_EQ(EditForm()->FileName().toStdString(), text);
  EXPECT_EQ(EditForm()->RichEdit1->currentFont().family(), QStringLiteral("Courier New"));
  EXPECT_EQ(EditForm()->RichEdit1->currentFont().pointSize(), 10);
  EXPECT_FALSE(state.CalcReportInEditor);
  EXPECT_EQ(w.RecentFiles().Editor.Entry(0), text);
  QApplication::processEvents();
  EXPECT_EQ(w.MenuAction("MRU1")->text().toStdString(), "&1 " + text);
  EXPECT_TRUE(w.MenuAction("MRU1")->isVisible());
  EXPECT_TRUE(w.MenuAction("Wissenlijst2")->isVisible());
  // The window's own display of the list on closing keeps the entries.
  EditForm()->close();
  QApplication::processEvents();
  EXPECT_TRUE(w.MenuAction("MRU1")->isVisible());
  EXPECT_EQ(w.MenuAction("MRU1")->text().toStdString(), "&1 " + text);

  // A missing file opens no window and lists nothing.
  w.OpenTextFileWindow(File("gone.txt"));
  EXPECT_EQ(w.RecentFiles().Editor.Entry(1), "");
}

TEST_F(MainWindowCommandsTest, NewJobFromMenuItemAndToolButtonAsksFirst) {
  struct Case {
    const char* item;
    Answer answer;
    bool cleared;
  };
  for (const Case& c :
       {Case{"Nieuwprobleem1", Answer::Cancel, false}, Case{"Nieuwprobleem1", Answer::Ok, true},
        Case{"ToolButton14", Answer::Ok, true}}) {
    Start();
    job.NodeCount = 3;
    state.JobBaseName = "/jobs/hall";
    ui.events.clear();
    ui.answers = {c.answer};
    Trigger(c.item);
    EXPECT_EQ(ui.TextNumbers(), std::vector<int>{280}) << c.item;
    EXPECT_EQ(job.NodeCount, c.cleared ? 0 : 3) << c.item;
    EXPECT_EQ(state.JobBaseName, c.cleared ? "No name" : "/jobs/hall") << c.item;
  }
}

TEST_F(MainWindowCommandsTest, LoadInputThroughTheToolButtonReadsAndListsTheJob) {
  MainWindow& w = Start();
  const std::string beam = CopyJob("Beam.qvi");
  chooser.openAnswers = {beam};
  ui.answers = {Answer::Ok};  // 280 before a 2D job replaces the empty one
  Trigger("ToolButton1");

  ASSERT_EQ(chooser.openRequests.size(), 1u);
  EXPECT_EQ(job.NodeCount, 3);
  EXPECT_EQ(job.BeamCount, 2);
  EXPECT_TRUE(w.windowTitle().endsWith(QString::fromStdString(beam)));
  EXPECT_TRUE(w.MenuAction("Coordinaten")->isChecked());
  EXPECT_TRUE(w.MenuAction("SchrijvenGeg")->isEnabled());
  EXPECT_EQ(w.RecentFiles().Jobs.Entry(0), beam);
  EXPECT_EQ(w.MenuAction("MRUG1")->text().toStdString(), "&a " + beam);
  EXPECT_TRUE(w.MenuAction("MRUG1")->isVisible());
  EXPECT_FALSE(state.JobSaved);

  // With input present the menu item asks 272 first; Cancel reads nothing.
  ui.events.clear();
  ui.answers = {Answer::Cancel};
  Trigger("InlezenGeg");
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{272});
  EXPECT_EQ(chooser.openRequests.size(), 1u);
  EXPECT_EQ(job.NodeCount, 3);
}

TEST_F(MainWindowCommandsTest, StartCalculationClosesTheOutputWindowAndOpensTheStartDialog) {
  MainWindow& w = Start();
  const std::string beam = CopyJob("Beam.qvi");
  chooser.openAnswers = {beam};
  ui.answers = {Answer::Ok};
  Trigger("InlezenGeg");
  ASSERT_EQ(job.NodeCount, 3);
  w.OpenTextFileWindow(WriteText("Beam.qvu", "old output\n"));
  ASSERT_EQ(w.ChildWindowCount(), 1);

  // A freshly read job is not saved: the save dialog proposes its own name,
  // and choosing it asks nothing.
  chooser.saveAnswers = {beam};
  ui.events.clear();
  Trigger("ToolButton5");
  EXPECT_EQ(EditForm(), nullptr);
  ASSERT_NE(StartBerekening, nullptr);
  EXPECT_EQ(w.ChildWindowCount(), 1);
  EXPECT_EQ(state.OutputFileName, File("Beam.qvu"));
  EXPECT_TRUE(state.JobSaved);
  EXPECT_TRUE(state.CalculationDone);
  EXPECT_FALSE(w.Panel("Panel5")->isEnabled());
  EXPECT_TRUE(errors.lines.empty());

  // Another window open: 4441 and nothing else.
  w.PlaceChildWindow(new QTextEdit);
  ui.events.clear();
  Trigger("BerekeningStarten");
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4441});

  // The dialog's OK runs through the window's services: a completed run
  // offers its results, a failed one takes them back.
  StartDialogFields fields = StartBerekening->Fields();
  ASSERT_TRUE(StartBerekening->run);
  EXPECT_EQ(StartBerekening->run(job, state, ui, w.RunServices(), fields).End, RunEnd::Completed);
  EXPECT_TRUE(state.ResultsAvailable);
  EXPECT_TRUE(w.MenuAction("Totalequorvel1")->isEnabled());
  state.OutputFileName = File("gone/Beam.qvu");
  fields = StartBerekening->Fields();
  EXPECT_EQ(StartBerekening->run(job, state, ui, w.RunServices(), fields).End, RunEnd::Failed);
  EXPECT_FALSE(state.ResultsAvailable);
  EXPECT_FALSE(w.MenuAction("Totalequorvel1")->isEnabled());
  StartBerekening->close();
}

// An eigenfrequency job: the run opens the mode-count window in the
// document area; its OK computes, shows the output and sets the menus.
TEST_F(MainWindowCommandsTest, AnEigenfrequencyRunGoesThroughTheModeCountWindow) {
  MainWindow& w = Start();
  FrameBuilder2D b;
  b.Node(0.0, 0.0);
  b.Node(2.0, 0.0);
  TSection2D section;
  section.Density = 7850.0;
  b.Beam(1, 2, section);
  b.Fix(1);
  job = b.Build();
  job.StaticCalculation = false;
  // The menus of an eigenfrequency job, as reading one sets them.
  w.SetMenusForCalculationType(false);
  state.OutputFileName = File("eigen.qvu");
  StartDialogFields fields = PrepareStartDialog(job, state);
  ASSERT_EQ(w.RunServices().Run(job, state, ui, fields).End, RunEnd::Completed);
  ASSERT_NE(modeCount2D, nullptr);
  EXPECT_EQ(modeCount2D->mdiArea(), w.mdiArea());
  EXPECT_TRUE(w.MenuAction("Eigenfrequenties1")->isEnabled());
  EXPECT_TRUE(state.EigenResultsAvailable);

  modeCount2D->Edit1->setText(QStringLiteral("2"));
  modeCount2D->ComputeEigenmodes();
  QApplication::processEvents();
  EXPECT_EQ(modeCount2D, nullptr);
  EXPECT_EQ(state.EigenModeCount2D, 2);
  // "Graphical" is hidden for an eigenfrequency job; shown, it is enabled.
  w.MenuAction("Grafisch1")->setVisible(true);
  EXPECT_TRUE(w.MenuAction("Grafisch1")->isEnabled());
  for (const char* item : {"Inlezen1", "Numeriek1", "Totalequorvel1", "Combinatiestaaf1", "perStaaf1"})
    EXPECT_FALSE(w.MenuAction(item)->isEnabled()) << item;
  EXPECT_TRUE(w.MenuAction("Eigenfrequenties1")->isEnabled());

  // Cancel on a second run: no results of this job, the items go.
  fields = PrepareStartDialog(job, state);
  ASSERT_EQ(w.RunServices().Run(job, state, ui, fields).End, RunEnd::Completed);
  ASSERT_NE(modeCount2D, nullptr);
  modeCount2D->CancelAndClose();
  QApplication::processEvents();
  EXPECT_FALSE(w.MenuAction("Eigenfrequenties1")->isEnabled());
  EXPECT_FALSE(state.EigenResultsAvailable);
}

// Every file command answers its own item: the first thing it does shows
// which command ran. The last entry of each recent list is the one an
// off-by-one in the item numbers would miss.
TEST_F(MainWindowCommandsTest, FileItemsReachTheirCommands) {
  struct Case {
    const char* item;
    std::size_t saveDialogs;
    std::size_t openDialogs;
    std::vector<int> texts;
  };
  for (const Case& c : {Case{"SchrijvenGeg", 1, 0, {}}, Case{"ToolButton2", 1, 0, {}},
                        Case{"SchrijvenGegAls", 1, 0, {}}, Case{"Verwijderenbestand1", 0, 1, {}},
                        Case{"MRU5", 0, 0, {304}}, Case{"MRUG10", 0, 0, {304}},
                        Case{"Wissenlijst1", 0, 0, {2209}}, Case{"Wissenlijst2", 0, 0, {2209}}}) {
    SCOPED_TRACE(c.item);
    MainWindow& w = Start();
    std::vector<std::string> texts(5), jobs(10);
    texts[4] = File("gone.txt");
    jobs[9] = File("gone.qvi");
    w.RecentFiles().Editor.SetEntries(texts);
    w.RecentFiles().Jobs.SetEntries(jobs);
    chooser.saveRequests.clear();
    chooser.openRequests.clear();
    ui.events.clear();
    ui.answers = {Answer::No};
    w.MenuAction(c.item)->setEnabled(true);
    Trigger(c.item);
    EXPECT_EQ(chooser.saveRequests.size(), c.saveDialogs);
    ASSERT_EQ(chooser.openRequests.size(), c.openDialogs);
    if (c.openDialogs) {
      EXPECT_EQ(chooser.openRequests[0].title, Text(295));
    }
    EXPECT_EQ(ui.TextNumbers(), c.texts);
  }
}

TEST_F(MainWindowCommandsTest, TheInputMenuWarnsOnceAfterAStart) {
  MainWindow& w = Start();
  QMenu* input = w.findChild<QMenu*>(QStringLiteral("InvoerControle"));
  ASSERT_NE(input, nullptr);
  state.CalculationDone = true;
  emit input->aboutToShow();
  emit input->aboutToShow();
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{344});
}

}  // namespace
}  // namespace quorv::shell_test::main_window_commands_test
