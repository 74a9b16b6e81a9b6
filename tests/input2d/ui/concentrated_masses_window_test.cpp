// The concentrated masses window and the close-others rule.
#include "input2d/ui/concentrated_masses_window.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include "input_window_test_support.h"
#include "grids/ui/input_grid_view.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"

namespace quorv::input2d_test::concentrated_masses_window_test {
namespace {

// Drives the concentrated masses window against a job in memory, a host and a user interface that
// record what happens, and checks the rule for closing other input windows. Open fills the job
// before it builds the window. The tests then edit through the grid or its line editor and end
// with AcceptMasses or CancelChanges, followed by Settle before they look whether the window
// pointer has gone null. The close-others test uses no masses window, only its own host, user
// interface and a plain widget.
class MassWindowTest : public InputWindowTest<ConcentratedMassesWindow2D> {
 protected:
  ConcentratedMassesWindow2D& Open(std::initializer_list<std::array<double, 2>> masses) {
    job.NodeCount = static_cast<int>(masses.size());
    // The node arrays take their length from NodeCount, so the count is set first and the loop
    // below then writes within bounds.
    SetNodeArrayLengths(job);
    int n = 0;
    for (const auto& m : masses) job.NodeMasses[n++] = {m[0], m[1], 0, 0};
    window = new ConcentratedMassesWindow2D(job, state, ui, host);
    concentratedMasses2D = window;
    window->show();
    return *window;
  }
};

TEST_F(MassWindowTest, HeadersUnitsAndRows) {
  job.UnitSystem = {false, 5};
  ConcentratedMassesWindow2D& w = Open({{1.5, 0}, {0, 2}});
  // Two heading rows (text and unit) plus one row for each of the two nodes. Cell takes the column
  // first, so Cell(0, 2) is the number of node 1.
  EXPECT_EQ(w.Grid().RowCount(), 4);
  EXPECT_EQ(w.Grid().FixedRows(), 2);
  EXPECT_EQ(w.Grid().Cell(1, 0), "  " + Text(1594));
  EXPECT_EQ(w.Grid().Cell(1, 1), "  [cwt]");
  EXPECT_EQ(w.Grid().Cell(2, 1), "      [cwt.ft2]");
  EXPECT_EQ(w.Grid().Cell(0, 2), "    1");
  EXPECT_EQ(w.Grid().Cell(1, 2), "       1.500");
  EXPECT_FALSE(host.items.ItemEnabled("Geconcentreerdemassas1"));
}

TEST_F(MassWindowTest, AnyEditMarksMassesPresentUntilOkDecides) {
  ConcentratedMassesWindow2D& w = Open({{0, 0}, {0, 0}});
  w.StringGrid1()->SetCurrentCell(1, 2);
  QLineEdit* editor = w.StringGrid1()->Editor();
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  Type(editor, "0x");
  // The x is refused and the value is still zero, yet the keystroke alone has set MassesPresent.
  EXPECT_EQ(editor->text(), "0");
  EXPECT_TRUE(job.MassesPresent);
  w.AcceptMasses();
  Settle();
  // OK decides again from the values: both nodes hold only zeros, so the flag set while typing is
  // dropped.
  EXPECT_FALSE(job.MassesPresent);
  EXPECT_TRUE(window.isNull());
  EXPECT_TRUE(host.items.ItemChecked("Geconcentreerdemassas1"));
  EXPECT_TRUE(host.items.ItemEnabled("Geconcentreerdemassas1"));
}

TEST_F(MassWindowTest, OkReportsTheFirstNegativeValue) {
  struct Case {
    std::vector<std::array<double, 2>> masses;
    int textNo;
    std::string node;
    int beeps;
  };
  // The first case has errors at nodes 2 and 3, and only node 2 is reported. In the second, both
  // values of node 2 are negative, and the first value wins: 1592 instead of 1593, and without a
  // beep.
  const Case cases[] = {
      {{{0, 0}, {0, -1}, {-1, 0}}, 1593, "2", 1},
      {{{0, 0}, {-1, -1}}, 1592, "2", 0},
  };
  for (const Case& c : cases) {
    job.NodeCount = static_cast<int>(c.masses.size());
    SetNodeArrayLengths(job);
    for (std::size_t n = 0; n < c.masses.size(); ++n)
      job.NodeMasses[n] = {c.masses[n][0], c.masses[n][1], 0, 0};
    window = new ConcentratedMassesWindow2D(job, state, ui, host);
    // Cleared after the window is built, so that only what OK reports is counted.
    ui.events.clear();
    ui.beeps = 0;
    window->AcceptMasses();
    ASSERT_EQ(ui.events.size(), 1u);
    EXPECT_EQ(ui.events[0].textNo, c.textNo);
    EXPECT_EQ(ui.events[0].text, Text(c.textNo) + c.node);
    EXPECT_EQ(ui.beeps, c.beeps);
    EXPECT_FALSE(window.isNull());
    EXPECT_FALSE(window->AskOnClose());
    // A refused OK leaves the window open, so each case removes its own before the next one is
    // built.
    delete window.data();
  }
}

TEST_F(MassWindowTest, CancelRestoresAndRecomputesMassesPresent) {
  ConcentratedMassesWindow2D& w = Open({{0, 0}, {0, 0}});
  job.MassesPresent = true;  // an earlier edit, all values zero
  w.Grid().SetCell(1, 3, "9");
  // The edit handler is called directly in place of a keystroke. Row 3 lies below two heading
  // rows, so it belongs to node 2, index 1 in the job.
  w.Grid().EditorTextEdited(1, 3, "9");
  EXPECT_EQ(job.NodeMasses[1][0], 9.0);
  // The answer to the question that cancelling asks; it has to be ready before CancelChanges runs.
  ui.answers = {Answer::Yes};
  w.CancelChanges();
  Settle();
  EXPECT_EQ(job.NodeMasses[1][0], 0.0);
  EXPECT_FALSE(job.MassesPresent);
  EXPECT_TRUE(window.isNull());
}

TEST_F(MassWindowTest, CloseOthersRule) {
  struct Case {
    bool graphic;
    int others;
    bool closes;
  };
  // Without NumericPlusGraphic one other window is enough to close the others; with it, it takes
  // three.
  const Case cases[] = {{false, 0, false}, {false, 1, true}, {false, 2, true}, {false, 3, true},
                        {true, 0, false},  {true, 1, false}, {true, 2, false}, {true, 3, true}};
  for (const Case& c : cases) {
    AppSettings().NumericPlusGraphic = c.graphic;
    RecordingInputHost h;
    RecordingUserInterface u;
    h.items.childWindows = c.others + 1;  // the new window is among them
    QWidget self;
    EXPECT_EQ(CloseOtherInputWindows(h, u, &self), c.closes) << c.graphic << c.others;
    EXPECT_EQ(h.Count("CloseChildWindowsExcept"), c.closes ? 1 : 0);
    EXPECT_EQ(u.TextNumbers(), c.closes ? std::vector<int>{423} : std::vector<int>{});
    EXPECT_EQ(u.beeps, c.closes ? 1 : 0);
    if (c.closes) {
      EXPECT_EQ(h.kept, &self);
    }
  }
  // The variant that keeps the others while a wizard runs.
  RecordingInputHost h;
  RecordingUserInterface u;
  // Three others besides the new window. The loop left NumericPlusGraphic on, and three is enough
  // even then, so the wizard flag alone decides below.
  h.items.childWindows = 4;
  QWidget self;
  JobDisplayState display;
  display.SpringBeamWizardOn = true;
  EXPECT_FALSE(CloseOtherInputWindows(h, u, &self, &display));
  display.SpringBeamWizardOn = false;
  EXPECT_TRUE(CloseOtherInputWindows(h, u, &self, &display));
}

}  // namespace
}  // namespace quorv::input2d_test::concentrated_masses_window_test

namespace quorv::input2d_test::concentrated_masses_window_test {
namespace {

// A keystroke in the largest job reaches its row and no other (its time is
// measured in bench/).
TEST_F(MassWindowTest, KeystrokeInTheLargestJobReachesItsRow) {
  job.NodeCount = MaxNodeCount;
  SetNodeArrayLengths(job);
  // One third has no exact short decimal form, so a row written back from its displayed text would
  // fail the exact comparison below.
  for (int n = 0; n < MaxNodeCount; ++n) job.NodeMasses[n] = {1.0 / 3.0, 2.0, 0, 0};
  window = new ConcentratedMassesWindow2D(job, state, ui, host);
  // Node n sits in row n + 1, so this is the row of the last node.
  window->Grid().EditorTextEdited(1, MaxNodeCount + 1, "4");
  EXPECT_EQ(job.NodeMasses[MaxNodeCount - 1][0], 4.0);
  EXPECT_EQ(job.NodeMasses[0][0], 1.0 / 3.0);  // unchanged rows keep their value
}

}  // namespace
}  // namespace quorv::input2d_test::concentrated_masses_window_test
