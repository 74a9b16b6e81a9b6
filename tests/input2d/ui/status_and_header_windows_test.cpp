// The input-status window and the header-text window, driven through their
// own controls and from the real menu.
#include "input2d/ui/status_and_header_windows.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "../../shell/ui/main_window_fixture.h"
#include "input_window_test_support.h"
#include "input2d/ui/input_windows_2d.h"
#include "shell/ui/main_window.h"

namespace quorv::status_and_header_windows_test {
namespace {

using input2d_test::InputWindowTest;
using input2d_test::Settle;

// Tests two windows that share a menu group: one edits the text printed above the output, the
// other lists what a job contains. Frame2D makes the smallest usable job, one beam between nodes 1
// and 2, with room for the given number of load cases. The header tests follow the text from the
// job into the memo and back on OK; the status tests set counts before the window is made and then
// read its grid and memo. The menu test checks how opening one window affects the others.
Job Frame2D(int cases) {
  Job job;
  job.NodeCount = 2;
  job.BeamCount = 1;
  job.BaseCaseCount = cases;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  job.BeamNodes[0] = {1, 2};
  return job;
}

// A cell without an item reads as empty text, so a missing label fails a comparison instead of
// crashing the test.
QString Cell(QTableWidget* grid, int row, int col) {
  return grid->item(row, col) ? grid->item(row, col)->text() : QString();
}

using HeaderWindowTest = InputWindowTest<TextAboveOutputWindow>;

TEST_F(HeaderWindowTest, AJobFileTextOpensAsItsLinesAndOkEndsItWithABlank) {
  job.HeaderText = "Hall A\rFrame 3\r";  // as the job reader keeps it
  window = new TextAboveOutputWindow(job, state, ui, host);
  textAboveOutput = window;
  EXPECT_FALSE(host.items.ItemEnabled("TekstBovenUitvoer"));
  // The job separates lines with a carriage return. The last one ends the second line and does not
  // open an empty third.
  EXPECT_EQ(window->Memo1()->toPlainText(), "Hall A\nFrame 3");
  window->Memo1()->setPlainText("Hall A\nFrame 3\n\ndropped after the empty line");
  window->AcceptHeaderText();
  Settle();
  // Storing stops at the first empty line, joins the rest with carriage returns and ends with a
  // blank where the reader had left a separator.
  EXPECT_EQ(job.HeaderText, "Hall A\rFrame 3 ");
  EXPECT_TRUE(host.items.ItemEnabled("TekstBovenUitvoer"));
  EXPECT_TRUE(host.items.ItemChecked("TekstBovenUitvoer"));
  EXPECT_TRUE(textAboveOutput.isNull());
  EXPECT_TRUE(ui.TextNumbers().empty());
}

TEST_F(HeaderWindowTest, AnEmptyMemoStoresOneBlankThatOpensAsOneBlankLine) {
  window = new TextAboveOutputWindow(job, state, ui, host);
  window->Memo1()->clear();
  window->AcceptHeaderText();
  Settle();
  EXPECT_EQ(job.HeaderText, " ");
  window = new TextAboveOutputWindow(job, state, ui, host);
  EXPECT_EQ(window->Memo1()->toPlainText(), " ");
  window->AcceptHeaderText();
  Settle();
  // Storing the single blank again gives one blank, not two, so repeated OKs do not lengthen the
  // text.
  EXPECT_EQ(job.HeaderText, " ");
}

TEST_F(HeaderWindowTest, CancelNeverAsksAndTheCloseBoxAsksUntilYes) {
  job.HeaderText = "kept ";
  window = new TextAboveOutputWindow(job, state, ui, host);
  window->Memo1()->setPlainText("typed");
  window->CancelAndClose();
  Settle();
  EXPECT_TRUE(window.isNull());
  EXPECT_TRUE(ui.TextNumbers().empty());
  EXPECT_EQ(job.HeaderText, "kept ");
  EXPECT_TRUE(host.items.ItemEnabled("TekstBovenUitvoer"));

  window = new TextAboveOutputWindow(job, state, ui, host);
  window->show();
  // The answers are used in order: No for the first close, Yes for the second.
  ui.answers = {Answer::No, Answer::Yes};
  window->close();
  Settle();
  ASSERT_FALSE(window.isNull());
  window->close();
  Settle();
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{4430, 4430}));
  EXPECT_EQ(job.HeaderText, "kept ");
}

class StatusWindowTest : public InputWindowTest<InputStatusWindow> {};

TEST_F(StatusWindowTest, TheFullLayoutShowsTheNodalListAndAClickedListInTeal) {
  job = Frame2D(2);
  // A non-zero value in the second load case, which the memo counts as one nodal load there and
  // none in the first.
  job.NodalLoads[1][2] = 4.0;
  job.PointLoadCounts = {3, 1, 0};
  window = new InputStatusWindow(job);
  EXPECT_EQ(window->Label1()->text(), "2-dimensional");
  EXPECT_EQ(Cell(window->StringGrid1(), 2, 0), "Number of nodes:");
  EXPECT_EQ(Cell(window->StringGrid1(), 2, 1), "     2");
  // Asked relative to the window, because isVisible would be false for a window that was not
  // shown.
  EXPECT_TRUE(window->Memo1()->isVisibleTo(window));
  EXPECT_EQ(window->Memo1()->toPlainText(),
            "NODAL loads:\nLoad no.--number\n-----------------------\n"
            "   1           0\n   2           1");
  window->ShowClickedList(1, 12);
  EXPECT_EQ(window->Memo1()->toPlainText().split('\n').at(3), "   1           3");
  EXPECT_EQ(window->StringGrid1()->item(12, 1)->background().color(), QColor(0, 128, 128));
  window->ShowClickedList(1, 9);
  EXPECT_EQ(window->ChosenRow(), 9);
  // Choosing row 9 takes the colour off row 12; one row is marked at a time.
  EXPECT_EQ(window->StringGrid1()->item(12, 1)->background().style(), Qt::NoBrush);
  window->ShowClickedList(0, 14);  // a label cell shows nothing new
  EXPECT_EQ(window->ChosenRow(), 9);
}

TEST_F(StatusWindowTest, AThreeDJobIgnoresTheTwoDOnlyRows) {
  job = Frame2D(1);
  job.FrameMode = FrameMode3D;
  // Repeated after the mode changes, so that the arrays match the job the window gets.
  SetCaseArrayLengths(job);
  window = new InputStatusWindow(job);
  EXPECT_EQ(window->Label1()->text(), "3-dimensional");
  const QString before = window->Memo1()->toPlainText();
  window->ShowClickedList(1, 10);
  EXPECT_EQ(window->Memo1()->toPlainText(), before);
  // -1 means that no row has been chosen; the click on row 10 did not count.
  EXPECT_EQ(window->ChosenRow(), -1);
}

TEST_F(StatusWindowTest, InfluenceLinesAndEigenfrequenciesHideTheMemoAndTheirOtherRows) {
  job = Frame2D(1);
  job.InfluenceLineCount = 1;
  window = new InputStatusWindow(job);
  EXPECT_FALSE(window->Memo1()->isVisibleTo(window));
  EXPECT_FALSE(window->StringGrid1()->isRowHidden(8));
  EXPECT_TRUE(window->StringGrid1()->isRowHidden(9));
  window->ShowClickedList(1, 8);
  EXPECT_FALSE(window->Memo1()->isVisibleTo(window));
  // Deleted directly, before the job is changed for the second window.
  delete window.data();

  job.InfluenceLineCount = 0;
  job.StaticCalculation = false;
  window = new InputStatusWindow(job);
  EXPECT_FALSE(window->StringGrid1()->isRowHidden(3));
  EXPECT_TRUE(window->StringGrid1()->isRowHidden(4));
  // The same row 3 now carries the masses, while row 4 is hidden.
  EXPECT_EQ(Cell(window->StringGrid1(), 3, 0), "Concentrated masses:");
}

class StatusMenuTest : public shell_test::MainWindowFixture {};

TEST_F(StatusMenuTest, BothCommandsOpenTheirWindowsFromTheMenu) {
  MainWindow& w = Start();
  InstallStatusAndHeaderWindows(w, job, state, ui);
  job = Frame2D(1);
  w.SetItemEnabled("Status1", true);
  Trigger("Status1");
  Settle();
  ASSERT_FALSE(inputStatus.isNull());
  // A second guarded pointer, because the shared one will refer to the replacement after the next
  // trigger.
  QPointer<InputStatusWindow> first = inputStatus;
  Trigger("Status1");
  Settle();
  EXPECT_TRUE(first.isNull());  // the open one was closed first
  ASSERT_FALSE(inputStatus.isNull());

  state.JobSaved = true;
  w.SetItemEnabled("TekstBovenUitvoer", true);
  Trigger("TekstBovenUitvoer");
  Settle();
  ASSERT_FALSE(textAboveOutput.isNull());
  // Opening the header window already marks the job as unsaved, before a word is typed.
  EXPECT_FALSE(state.JobSaved);
  EXPECT_FALSE(inputStatus.isNull());  // the header window closes no other window
  EXPECT_FALSE(w.MenuAction("TekstBovenUitvoer")->isEnabled());
  textAboveOutput->CancelAndClose();
  inputStatus->CloseWindow();
  Settle();
  EXPECT_TRUE(textAboveOutput.isNull());
  EXPECT_TRUE(inputStatus.isNull());
  EXPECT_TRUE(w.MenuAction("TekstBovenUitvoer")->isEnabled());
}

}  // namespace
}  // namespace quorv::status_and_header_windows_test
