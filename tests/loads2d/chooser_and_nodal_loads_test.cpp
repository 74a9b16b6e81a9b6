// The beam-load chooser with an open distributed window, and the nodal-load
// window with its generation.
#include <gtest/gtest.h>

#include "../shell/shell_test_support.h"
#include "load_window_fakes.h"
#include "loadcases/load_case_services.h"
#include "loads2d/beam_load_chooser_model.h"
#include "loads2d/distributed_loads.h"
#include "loads2d/nodal_loads_window_model.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"

namespace quorv::chooser_and_nodal_loads_test {
namespace {

using loads_test::FakeDrops;
using loads_test::Frame;
using loads_test::RecordingPlot;
using loads_test::SheetsLink;
using shell_test::FakeShellWindow;

// Base for both window groups. The windows are handed these members by the derived fixtures' Open
// methods and are torn down before them, because derived members and test locals are destroyed
// ahead of base members.
struct Loads : ::testing::Test {
  ScopedLanguage english{2};
  ScopedSettings settings;
  // Frame(3) gives three base load cases. The tests rely on its seven nodes and six beams, and on
  // node 1 being fixed in X, in the second direction and for rotation.
  Job job = Frame(3);
  ProgramState state;
  RecordingUserInterface ui;
  FakeShellWindow items;
  RecordingPlot plot;
  SheetsLink link;
  LoadWizards wizards;
  FakeDrops drops;
};

// ---- Chooser ----------------------------------------------------------------------------

struct Chooser : Loads {
  // The distributed window is given a pointer to the chooser, so it is declared after it and
  // therefore destroyed first.
  std::unique_ptr<BeamLoadChooserModel> chooser;
  std::unique_ptr<DistributedLoadWindowModel> distributed;
  void Open() {
    chooser = std::make_unique<BeamLoadChooserModel>(job, state, ui, items, plot, link);
    // Stands in for the shell that would create the load windows. Kind 1 gets a real window; other
    // kinds return at once, so the chooser is told of no window for them.
    chooser->openWindow = [this](int kind) {
      if (kind != 1) return;
      distributed = std::make_unique<DistributedLoadWindowModel>(
          job, state, ui, LoadWindowEnvironment{plot, link, wizards, drops, chooser.get()});
      // Registering the window lets the chooser refresh it on a change of case and ask it before
      // closing.
      chooser->SetWindow(1, distributed.get());
      // Clears the chooser's slot but keeps the object, so a test can still read
      // distributed->Closed() after the window has ended.
      distributed->onClose = [this] { chooser->SetWindow(1, nullptr); };
    };
  }
};

TEST_F(Chooser, OpeningMakesCaseOneCurrentAndColoursThePresentKinds) {
  // Case 3 is current beforehand, so the index of 0 expected below must come from the opening
  // itself.
  job.LoadCaseIndex = 2;
  job.DistributedLoadCounts[0] = 1;
  job.DistributedLoads[0].resize(2);
  job.DistributedLoads[0].Beam[0] = 1;
  Open();
  EXPECT_EQ(job.LoadCaseIndex, 0);
  EXPECT_EQ(chooser->Tabs().at(1), "Load no. 2");
  EXPECT_EQ(chooser->CaseLabel(), "  1");
  // The menu item is greyed while the chooser is open; the closing test below sees it enabled
  // again.
  EXPECT_FALSE(items.ItemEnabled("Staafbelastingen1"));
  EXPECT_TRUE(chooser->KindPresent(1));
  EXPECT_EQ(chooser->KindHintText(1), 2562);
  EXPECT_FALSE(chooser->KindPresent(4));
  EXPECT_EQ(chooser->KindHintText(4), 2563);
  // Presence is judged for the current case. The one load belongs to case 1, so selecting case 2
  // turns kind 1 from present to absent.
  chooser->SelectTab(1);
  EXPECT_FALSE(chooser->KindPresent(1));
}

TEST_F(Chooser, ChangeOfCaseRefreshesTheOpenWindowAndItsUndoState) {
  Open();
  ASSERT_TRUE(chooser->OpenSelected());
  EXPECT_TRUE(items.ItemChecked("Staafbelastingen1"));
  EXPECT_FALSE(chooser->KindButtonEnabled(1));
  chooser->SelectTab(1);
  EXPECT_EQ(distributed->CaseLabel(), "  2");
  // Gives case 2 one load, in grid row 2, since rows 0 and 1 are headings. The edit of its beam
  // cell is then undone, which leaves case 2 with nothing to undo and one step to redo.
  distributed->SpinUp();
  distributed->EditorOpened(4, 2);
  distributed->TextEdited(4, 2, "3");
  distributed->Undo();
  distributed->FormDeactivate();
  // Case 1 has no history of its own. Returning to case 2 must bring back exactly the redo step
  // left there, so the history is kept per case and not cleared by the switch.
  chooser->SelectTab(0);
  EXPECT_FALSE(distributed->CanUndo());
  EXPECT_FALSE(distributed->CanRedo());
  chooser->SelectTab(1);
  EXPECT_FALSE(distributed->CanUndo());
  EXPECT_TRUE(distributed->CanRedo());
  // No undo entry is recorded while the case changes.
  EXPECT_EQ(distributed->Working(1).Count, 1);
}

TEST_F(Chooser, ClosingAsksTheOpenWindowsAndStaysWhenOneRefuses) {
  Open();
  chooser->OpenSelected();
  // Answers are queued ahead of the question. No at the window's question 4430 must stop the whole
  // close, leaving chooser and window both open; the Yes queued later lets the same request close
  // both.
  ui.answers.push_back(Answer::No);
  EXPECT_FALSE(chooser->RequestClose());
  EXPECT_FALSE(chooser->Closed());
  EXPECT_FALSE(distributed->Closed());
  EXPECT_EQ(ui.events.back().textNo, 4430);
  ui.answers.push_back(Answer::Yes);
  EXPECT_TRUE(chooser->RequestClose());
  EXPECT_TRUE(distributed->Closed());
  EXPECT_TRUE(items.ItemEnabled("Staafbelastingen1"));
}

TEST_F(Chooser, OkAndCancelOfTheWindowClearTheOpenKind) {
  Open();
  chooser->OpenSelected();
  EXPECT_EQ(chooser->OpenLoadKind(), 1);
  // Ending the window must reach the chooser: the open kind falls from 1 to 0 and its button can
  // be pressed again.
  distributed->Ok();
  EXPECT_EQ(chooser->OpenLoadKind(), 0);
  EXPECT_TRUE(chooser->KindButtonEnabled(1));
}

TEST_F(Chooser, ItFollowsALoweredCaseCount) {
  Open();
  chooser->OpenSelected();
  chooser->SelectTab(2);
  // The count drops to 2 while case 3 (index 2) is current. Activating the chooser must pull the
  // index back to the last remaining case, index 1, and rebuild the tabs.
  job.BaseCaseCount = 2;
  chooser->FormActivate();
  distributed->FormActivate();
  EXPECT_EQ(job.LoadCaseIndex, 1);
  EXPECT_EQ(chooser->Tabs().size(), 2u);
  distributed->Ok();
  // The per-case lists hold one entry more than there are base cases, so two cases give a size of
  // 3.
  EXPECT_EQ(job.DistributedLoadCounts.size(), 3u);
}

// ---- Nodal loads --------------------------------------------------------------------------

struct Nodal : Loads {
  // The window is returned to the test as a local, which is destroyed before the fixture members
  // it was built from.
  std::unique_ptr<NodalLoadsWindowModel> Open() {
    return std::make_unique<NodalLoadsWindowModel>(job, state, ui, items, plot, link, wizards);
  }
};

TEST_F(Nodal, OkWarnsOncePerLoadedFixedDirection) {
  // Node 3 fixed in X; node 2 with a prescribed rotation of 0.01; node 4 free.
  job.NodeSupports[3] = {0.0, FreeMarker, FreeMarker, 0, 0, 0};
  // A direction counts as fixed when its support value is not FreeMarker. A prescribed
  // displacement is therefore fixed too, and the rotation of 0.01 leads to the same warning as the
  // 0.0 on node 3.
  job.NodeSupports[2] = {FreeMarker, FreeMarker, 0.01, 0, 0, 0};
  auto w = Open();
  w->FormActivate();
  // Grid row is node number plus 1, and columns 1 to 3 are X, the second direction and the moment.
  // Row 4, column 1 is thus the X force on node 3.
  w->TextEdited(1, 4, "10");
  w->TextEdited(3, 3, "2");
  w->TextEdited(2, 5, "4");  // node 4: free, no warning
  w->Ok();
  ASSERT_EQ(ui.events.size(), 2u);
  // Messages follow the node order, not the typing order: node 2 comes first although its moment
  // was typed after the force on node 3.
  EXPECT_EQ(ui.events[0].text,
            "For base load case no. 1 on node 2 a moment with a value of      2.000 has been "
            "entered, while it is a fixed node for rotations. The entered moment will not affect "
            "the power distribution in the construction; influence on support force only..");
  EXPECT_EQ(ui.events[1].text,
            "For base load case no. 1 on node 3 a force in X-direction with a value of     10.000 "
            "has been entered, while it is a fixed node for translations in X-direction. The "
            "entered force will not affect the power distribution in the construction; influence "
            "on support force only.");
  EXPECT_EQ(ui.beeps, 0);
  // Each node takes three consecutive values, so component k of node n sits at 3 * (n - 1) + k;
  // node 3 in X is index 6.
  EXPECT_EQ(job.NodalLoads[0][3 * 2 + 0], 10.0);
  EXPECT_EQ(job.NodalLoadCounts[0], 3);
  EXPECT_TRUE(w->Closed());
}

TEST_F(Nodal, ThreeLoadedFixedDirectionsInTwoCasesGiveSixMessages) {
  auto w = Open();
  w->FormActivate();
  for (int tab : {0, 1}) {
    w->SelectTab(tab);
    for (int col = 1; col <= 3; ++col) w->TextEdited(col, 2, "1");  // node 1: fixed
  }
  w->Ok();
  EXPECT_EQ(ui.events.size(), 6u);
  // Messages come case by case. With three per case, index 3 is the first one of case 2.
  EXPECT_EQ(ui.events[3].text.substr(0, 28), "For base load case no. 2 on ");
}

TEST_F(Nodal, OkWithZerosAndTwoCasesStored) {
  // Index 5 is the moment on node 2, the cell in row 3, column 3 that is overwritten with zero
  // below. The present flag is set so that its clearing by OK can be seen.
  job.NodalLoads[0][5] = 3.0;
  job.NodalLoadsPresent[0][5] = true;
  auto w = Open();
  w->FormActivate();
  w->TextEdited(3, 3, "0");
  w->SelectTab(1);
  w->TextEdited(2, 4, "5");
  // OK is pressed with case 3 showing, yet the edits of cases 1 and 2 must both be stored.
  w->SelectTab(2);
  w->Ok();
  EXPECT_EQ(job.NodalLoadCounts[0], 0);
  EXPECT_EQ(job.NodalLoadCounts[1], 1);
  EXPECT_EQ(job.NodalLoads[1][3 * 2 + 1], 5.0);
  for (const auto& row : job.NodalLoadsPresent)
    for (bool present : row) EXPECT_FALSE(present);
}

TEST_F(Nodal, ActivationShowsCaseOneAndEditsStayInTheWorkingCopy) {
  auto w = Open();
  EXPECT_FALSE(w->FormActiveFlag());
  EXPECT_EQ(w->Caption(), Text(70) + "; " + Text(4065));
  w->FormActivate();
  EXPECT_TRUE(w->FormActiveFlag());
  w->SelectTab(2);
  w->TextEdited(1, 3, "7");
  // A second activation goes back to case 1. The 7 typed in case 3 stays in the working copy at
  // index 3, the X force on node 2, and has not reached the job.
  w->FormActivate();
  EXPECT_EQ(job.LoadCaseIndex, 0);
  EXPECT_EQ(w->Grid().Cell(1, 3), "   0.000");
  EXPECT_EQ(w->Working(2)[3], 7.0);
  EXPECT_EQ(job.NodalLoads[2][3], 0.0);
  w->EditorOpened(2, 2);
  w->TextEdited(2, 2, "4");
  w->Undo();
  EXPECT_EQ(w->Working(0)[1], 0.0);
  EXPECT_EQ(job.NodalLoads[0][1], 0.0);
  // Cancel closes without a message even though the 7 in case 3 was not stored.
  w->Cancel();
  EXPECT_TRUE(w->Closed());
  EXPECT_TRUE(ui.events.empty());
}

TEST_F(Nodal, GridDragEqualAndClose) {
  auto w = Open();
  w->FormActivate();
  EXPECT_EQ(w->Grid().Cell(0, 3), "      2");
  EXPECT_EQ(w->Grid().Cell(1, 1), " [kN]");
  EXPECT_EQ(w->Grid().Cell(3, 1), " [kN.m]");
  w->TextEdited(1, 2, "1.5");
  w->TextEdited(2, 2, "2.5");
  w->MouseDown(0, 2);
  // A dragged node row can be dropped on the number column but not on a value column. The refused
  // DropRow must leave node 3 (index 6) at zero.
  EXPECT_FALSE(w->AcceptsDrop(1, 4));
  w->DropRow(1, 4);
  EXPECT_EQ(w->Working(0)[6], 0.0);
  w->DropRow(0, 4);
  EXPECT_EQ(w->Working(0)[6], 1.5);
  EXPECT_EQ(w->Working(0)[7], 2.5);
  // The argument is the grid column: 2 spreads the second component of the first node, 2.5, over
  // all nodes.
  w->Equal(2);
  for (int n = 1; n <= job.NodeCount; ++n) EXPECT_EQ(w->Working(0)[3 * (n - 1) + 1], 2.5);
  ui.answers.push_back(Answer::No);
  EXPECT_FALSE(w->RequestClose());
  EXPECT_EQ(ui.events.back().textNo, 4430);
}

TEST_F(Nodal, SpreadsheetLayout) {
  auto w = Open();
  w->FormActivate();
  w->CopyToSpreadsheet();
  auto has = [&](const std::string& call) {
    return std::find(link.calls.begin(), link.calls.end(), call) != link.calls.end();
  };
  // One heading row and seven node rows give A1 to D8. Just the value block B2 to D8 is left
  // unlocked, so headings and node numbers cannot be overwritten once the sheet is protected.
  for (const char* call :
       {"SetRangeNumberFormat B2 D8 ###0.000", "FreezePanesAtCell B2",
        "SetRangeColor A2 A8 210,210,255", "SetRangeColor A1 D1 150,150,255",
        "SetRangeColor B2 D8 210,255,210", "SetRangeLocked A1 A8 true", "SetRangeLocked B1 D1 true",
        "SetRangeLocked B2 D8 false", "SetColumnWidth B1 D8 14", "BorderAroundCell D1 Thin",
        "BorderAroundCell D8 Hairline", "ProtectSheet"})
    EXPECT_TRUE(has(call)) << call;
  // Sheet cells are keyed by row and column. Row 3, column 3 on sheet 2 is node 2, second
  // component, of case 2, which lands in Working(1) at 3 * 1 + 1 = 4.
  link.Sheet(2)[{3, 3}] = 6.0;
  link.Reload();
  w->PasteFromSpreadsheet();
  EXPECT_EQ(w->Working(1)[4], 6.0);
  EXPECT_EQ(ui.events.back().textNo, 4391);
}

TEST_F(Nodal, GenerationSetsOneComponentOfTheListedNodes) {
  auto w = Open();
  w->FormActivate();
  {
    // The node count is raised, and arrays and grid adapted, before the dialog is built, because
    // its default range is taken from the count.
    job.NodeCount = 10;
    SetNodeArrayLengths(job);
    w->RefreshGrid();
    NodalGenerationModel g(job, ui, *w);
    // An open generation dialog blocks a second one; the check after this block shows it is
    // allowed again once the dialog is destroyed.
    EXPECT_FALSE(w->GenerationEnabled());
    EXPECT_EQ(g.range, "1-10");
    g.SetKind(1);
    EXPECT_EQ(g.PropertyLabel(), Text(1190) + "[kN]");
    // The list may be out of order and mix single nodes with ranges; this one names nodes 2, 3, 4
    // and 7 to 10.
    g.range = "3,4,7-10,2";
    g.value = "5";
    EXPECT_TRUE(g.Generate());
    EXPECT_EQ(ui.events.back().textNo, 1193);
    for (int n = 1; n <= 10; ++n) {
      const bool listed = n == 2 || n == 3 || n == 4 || n >= 7;
      EXPECT_EQ(w->Working(0)[3 * (n - 1) + 1], listed ? 5.0 : 0.0) << n;
      EXPECT_EQ(w->Working(0)[3 * (n - 1)], 0.0) << n;
    }
    // Generation changes the working copy of the current case without touching the job, and it
    // leaves no undo step.
    EXPECT_EQ(job.NodalLoads[0][3 * 2 + 1], 0.0);
    EXPECT_FALSE(w->CanUndo());

    // A zero or empty value, 1e400 (beyond the range of a double) and nan are refused alike, with
    // a single message. Each round has its own recorder so that the count starts at zero.
    for (const char* zero : {"0", "", "1e400", "nan"}) {
      RecordingUserInterface rui;
      NodalGenerationModel bad(job, rui, *w);
      bad.value = zero;
      EXPECT_FALSE(bad.Generate()) << zero;
      ASSERT_EQ(rui.events.size(), 1u) << zero;
      EXPECT_EQ(rui.events[0].textNo, 1192) << zero;
    }
    RecordingUserInterface rui;
    NodalGenerationModel beyond(job, rui, *w);
    // Node 12 lies past the ten nodes, so the whole range is refused and the message names the
    // limit.
    beyond.range = "1-12";
    beyond.value = "1";
    EXPECT_FALSE(beyond.Generate());
    ASSERT_FALSE(rui.events.empty());
    EXPECT_EQ(rui.events.back().text, Text(1124) + " <= 10");
  }
  EXPECT_TRUE(w->GenerationEnabled());
  EXPECT_EQ(NodalGenerationModel::GenerationKind(), 1);  // kept for the next opening
}

}  // namespace
}  // namespace quorv::chooser_and_nodal_loads_test
