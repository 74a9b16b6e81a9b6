// The eccentric connections window and its generation window, driven as a
// user would.
#include "input2d/ui/eccentricities_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "support_window_test_support.h"
#include "grids/ui/input_grid_view.h"

namespace quorv::input2d_test::eccentricities_window_test {
namespace {

// Drives the eccentric connections window and its generation window, and checks how the offsets
// and EccentricConnectionsPresent follow the edits. Beam n has row n + 1; columns 2 and 3 hold its
// offsets 0 and 1, column 6 holds offset 3, and columns 1 and 4 show node numbers and refuse
// selection. Typing and dropping write to the job at once, but the flag is final only after OK or
// Cancel, which derive it from the offsets. Open replaces the whole job, so tests with prepared
// offsets build the window themselves.
class EccentricitiesWindowTest : public SupportWindowTest<EccentricitiesWindow2D> {
 protected:
  EccentricitiesWindow2D& Open(int beams) {
    job = BeamsInARow(beams);
    window = new EccentricitiesWindow2D(job, state, ui, host);
    eccentricities2D = window;
    window->show();
    return *window;
  }
};

TEST_F(EccentricitiesWindowTest, EditsKeepTheFlagAndOkDecidesFromTheOffsets) {
  // Checked beforehand, so that the checks below show the window itself clearing and disabling the
  // menu item when it is built.
  host.items.SetItemChecked("Excentrischeaansluitingen1", true);
  EccentricitiesWindow2D& w = Open(2);
  EXPECT_FALSE(host.items.ItemChecked("Excentrischeaansluitingen1"));
  EXPECT_FALSE(host.items.ItemEnabled("Excentrischeaansluitingen1"));
  EXPECT_EQ(w.Grid().Cell(2, 1), "  [m]");
  EXPECT_EQ(w.Grid().Cell(3, 3), " 0.00000");
  TypeInto(w.StringGrid1(), 3, 3, "0.2");
  // Row 3, column 3 is the second offset of beam 2, index [1][1].
  EXPECT_EQ(job.BeamEccentricities[1][1], 0.2);
  EXPECT_TRUE(job.EccentricConnectionsPresent);
  TypeInto(w.StringGrid1(), 3, 3, "0");
  w.AcceptEccentricities();
  Settle();
  EXPECT_TRUE(window.isNull());
  // The last offset other than zero was typed back to zero, so OK finds none and clears the flag.
  EXPECT_FALSE(job.EccentricConnectionsPresent);
  EXPECT_TRUE(host.items.ItemChecked("Excentrischeaansluitingen1"));
  EXPECT_TRUE(host.items.ItemEnabled("Excentrischeaansluitingen1"));
}

TEST_F(EccentricitiesWindowTest, DragCarriesConvertedValues) {
  EccentricitiesWindow2D& w = Open(2);
  w.Grid().SetCell(2, 2, "1e-1");
  w.Grid().Drag().Arm(w.Grid(), 2);
  w.StringGrid1()->DropAt(3);
  // The drop carries the number and not the text: 1e-1 is read as 0.1 and written again with five
  // decimals.
  EXPECT_EQ(w.Grid().Cell(2, 3), " 0.10000");
  EXPECT_EQ(w.Grid().Cell(1, 3), "     2");  // the node cells stay the beam's
  EXPECT_EQ(job.BeamEccentricities[1][0], 0.1);
  EXPECT_TRUE(job.EccentricConnectionsPresent);
}

TEST_F(EccentricitiesWindowTest, AllZeroAfterARefusedNodeCellSelection) {
  job = BeamsInARow(2);
  job.BeamEccentricities[0] = {0.5, 0.25, 0, 0, 0, 0};
  window = new EccentricitiesWindow2D(job, state, ui, host);
  window->show();
  window->StringGrid1()->SetCurrentCell(2, 2);
  window->StringGrid1()->SetCurrentCell(1, 2);  // refused, and remembered
  EXPECT_EQ(window->StringGrid1()->currentColumn(), 2);
  // The window still remembers the refused cell here. Neither this call nor the OK after it may
  // bring the old 0.5 and 0.25 back.
  window->ZeroAllEccentricities();
  EXPECT_EQ(window->Grid().Cell(2, 2), " 0.00000");
  window->AcceptEccentricities();
  Settle();
  EXPECT_EQ(job.BeamEccentricities[0][0], 0.0);
  EXPECT_EQ(job.BeamEccentricities[0][1], 0.0);
  EXPECT_FALSE(job.EccentricConnectionsPresent);
}

// The same after a generation: "generated" must not be undone by OK.
TEST_F(EccentricitiesWindowTest, GenerationAfterARefusedNodeCellSelectionSurvivesOk) {
  EccentricitiesWindow2D& w = Open(3);
  w.StringGrid1()->SetCurrentCell(2, 2);
  w.StringGrid1()->SetCurrentCell(4, 3);  // refused, and remembered
  w.OpenEccentricityGeneration();
  ASSERT_FALSE(eccentricityGeneration2D.isNull());
  // Type 1 generates the second offset, index 1, which the grid shows in column 3.
  eccentricityGeneration2D->ChooseGenerationType(1);
  eccentricityGeneration2D->MaskEdit1()->setText("2-3");
  eccentricityGeneration2D->MaskEdit3()->setText("-0.2");
  eccentricityGeneration2D->GenerateForRange();
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{1154});
  EXPECT_EQ(w.Grid().Cell(3, 4), "-0.20000");
  w.AcceptEccentricities();
  Settle();
  // Beam 1 lies outside 2-3 and keeps its zero.
  EXPECT_EQ(job.BeamEccentricities[0][1], 0.0);
  EXPECT_EQ(job.BeamEccentricities[1][1], -0.2);
  EXPECT_EQ(job.BeamEccentricities[2][1], -0.2);
  EXPECT_TRUE(job.EccentricConnectionsPresent);
}

TEST_F(EccentricitiesWindowTest, CancelRestoresOffsetsAndFlag) {
  job = BeamsInARow(2);
  job.BeamEccentricities[1][3] = -0.3;
  job.EccentricConnectionsPresent = false;  // stale: the offsets decide
  window = new EccentricitiesWindow2D(job, state, ui, host);
  window->show();
  // Column 6 is offset 3, the only one that is not zero, so typing 0 here leaves the beams without
  // any eccentricity.
  TypeInto(window->StringGrid1(), 6, 3, "0");
  EXPECT_FALSE(job.EccentricConnectionsPresent);
  ui.answers = {Answer::Yes};
  window->CancelChanges();
  Settle();
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(job.BeamEccentricities[1][3], -0.3);
  // The flag was false when the window opened, yet it ends true: Cancel derives it from the
  // restored -0.3 and does not put the old flag back.
  EXPECT_TRUE(job.EccentricConnectionsPresent);
  EXPECT_TRUE(host.items.ItemChecked("Excentrischeaansluitingen1"));
}

TEST_F(EccentricitiesWindowTest, GenerationWindow) {
  EccentricitiesWindow2D& w = Open(10);
  w.OpenEccentricityGeneration();
  ASSERT_FALSE(eccentricityGeneration2D.isNull());
  EccentricityGenerationWindow2D* g = eccentricityGeneration2D;
  EXPECT_FALSE(w.BitBtn3()->isEnabled());
  // Room in the title bar for the long caption beside its buttons.
  QFont bold = g->font();
  bold.setBold(true);
  EXPECT_GE(g->width(), QFontMetrics(bold).horizontalAdvance(g->windowTitle()) + 100);
  EXPECT_EQ(g->MaskEdit1()->text(), "1-10");
  EXPECT_EQ(g->MaskEdit3()->text(), "  0.0000");
  EXPECT_EQ(g->Label3()->text(), TextQ(1155) + "[m]");
  g->ChooseGenerationType(1);
  g->MaskEdit1()->setText("3,4,7-10,2");
  g->MaskEdit3()->setText("-0.2");
  g->GenerateForRange();
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{1154});
  // Beam 7 (index 6) falls in 7-10 and gets the offset; beam 5 (index 4) is not in the list and
  // stays zero.
  EXPECT_EQ(job.BeamEccentricities[6][1], -0.2);
  EXPECT_EQ(job.BeamEccentricities[4][1], 0.0);
  EXPECT_EQ(w.Grid().Cell(3, 9), "-0.20000");
  g->MaskEdit3()->setText("");
  ui.events.clear();
  g->GenerateForRange();
  // An empty value is refused with a message of its own, 1153, in place of the 1154 that followed
  // the successful run.
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{1153});
  g->FormActivate();
  EXPECT_EQ(g->Type(), 1);
  // Activation keeps the type but puts the value back to zero, unlike the connections generator,
  // which keeps what was typed.
  EXPECT_EQ(g->MaskEdit3()->text(), "  0.0000");
  g->close();
  Settle();
  EXPECT_TRUE(eccentricityGeneration2D.isNull());
  EXPECT_TRUE(w.BitBtn3()->isEnabled());
  w.AcceptEccentricities();  // the flag follows at the window's next assignment
  Settle();
  EXPECT_TRUE(job.EccentricConnectionsPresent);
}

TEST_F(EccentricitiesWindowTest, HeadersAreReadableInEveryLanguage) {
  ExpectHeadersFitInEveryLanguage(window, job, state, ui, host);
}

}  // namespace
}  // namespace quorv::input2d_test::eccentricities_window_test
