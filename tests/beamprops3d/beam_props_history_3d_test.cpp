// Undo and redo of the eight grids of the 3D beam-properties window: the
// history the keyboard picks, the store after every step, the choice boxes'
// edits and the material grid's first edit.
#include <gtest/gtest.h>

#include <memory>

#include "beamprops3d/beam_props_window_3d.h"
#include "host/view3d_link.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"

namespace quorv::beam_props_history_3d_test {
namespace {

class CountingView : public View3DLink {
 public:
  int repaints = 0;
  bool IsOpen() const override { return true; }
  void Close() override {}
  void Repaint() override { ++repaints; }
  void RepaintMarkBeam(int) override {}
};

// Beam i joins nodes i+1 and i+2. The flag picks the mode through the job's own switches: concrete
// turns the reinforcement data on and the elastic check off, and false does the reverse.
Job TwoBeams(bool concrete) {
  Job job;
  job.FrameMode = FrameMode3D;
  job.NodeCount = 3;
  job.BeamCount = 2;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  for (std::size_t i = 0; i < 2; ++i) {
    job.BeamNodes[i] = {static_cast<NodeNumber>(i + 1), static_cast<NodeNumber>(i + 2)};
    job.BeamProps.PropertyRows[i][Prop3EModulus] = 2.6e8;
    job.BeamProps.PropertyRows[i][Prop3ShearModulus] = 1e8;  // Poisson 0.3
    // Index 7 is the value the second column of the grades grid shows, here as " 400".
    job.BeamProps.ReinforcementRows[i][7] = 400;
    job.SectionCode3D[i] = 'F';
  }
  job.StressCalculation3D = true;
  job.ElasticStressCheck = !concrete;
  job.ReinforcementData3D = concrete;
  return job;
}

class BeamPropsHistory3DTest : public ::testing::Test {
 protected:
  void SetUp() override { AppSettings().SoundOnWarnings = false; }
  // The job is filled before FormCreate runs, because that call reads the job to fill the grids.
  BeamPropsWindow3D& Open(Job j) {
    job = std::move(j);
    model = std::make_unique<BeamPropsWindow3D>(
        job, state,
        BeamPropsLinks3D{ui, view, nullptr, [] { return false; }, [] { return false; }, [] {}, [] {}});
    model->FormCreate();
    return *model;
  }
  // Gives the editor the whole text in one call, so one call makes one edit to undo. SetCell, by
  // contrast, changes the cell without adding anything to the history.
  static void Type(InputGrid& g, int col, int row, const std::string& text) {
    g.EditorOpened(col, row);
    g.EditorTextEdited(col, row, text);
  }
  ScopedSettings settingsScope;
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  CountingView view;
  std::unique_ptr<BeamPropsWindow3D> model;
};

// Pages Stresses1 and Stresses2 each have two histories, one per mode, which is why they appear
// twice: 7 or 3 and 8 or 4.
TEST_F(BeamPropsHistory3DTest, TheKeyboardActsOnTheHistoryOfThePageAndMode) {
  struct Case {
    int page;
    bool concrete;
    int history;
  };
  const Case cases[] = {{Page3Material, false, 1},   {Page3Geometry, true, 2},
                        {Page3Stresses1, false, 7},  {Page3Stresses1, true, 3},
                        {Page3Stresses2, false, 8},  {Page3Stresses2, true, 4},
                        {Page3DesignList, false, 5}, {Page3Shear, false, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page * 10 + c.concrete);
    BeamPropsWindow3D& m = Open(TwoBeams(c.concrete));
    view.repaints = 0;
    m.SetPage(c.page);
    EXPECT_EQ(m.HistoryOfPage(c.page), c.history);
    // An edit of that history's grid, undone by Ctrl+Z and written again by Ctrl+Y.
    InputGrid& g = m.HistoryGrid(c.history);
    const int col = 1, row = 2;
    g.SetCell(col, row, "1");
    Type(g, col, row, "2");
    if (c.history == 1) Type(g, col, row, "2");  // the material grid's first opening only arms
    ASSERT_TRUE(g.Undo().CanUndo());
    // Z without Ctrl must leave the cell alone. The next press uses a small z with Ctrl, so the
    // letter's case must not matter.
    m.FormKeyUp(false, 'Z');
    EXPECT_EQ(g.Cell(col, row), "2");
    m.FormKeyUp(true, 'z');
    // The material grid dropped its first edit, from "1" to "2", so the recorded one goes from "2"
    // to "2" and undo gives "2". The other grids go back to "1".
    EXPECT_EQ(g.Cell(col, row), c.history == 1 ? "2" : "1");
    m.FormKeyUp(true, 'Y');
    EXPECT_EQ(g.Cell(col, row), "2");
    EXPECT_EQ(view.repaints, 0);  // undo and redo never repaint the 3D window
  }
}

// Grid rows 0 and 1 are headers, so cell (2, 3) belongs to beam 2 and is stored at index 1. The
// job is checked after each step, because a history that restored the text alone would leave the
// old grade in the job.
TEST_F(BeamPropsHistory3DTest, TheGradeBoxRecordsOneEditAndEachStepStores) {
  BeamPropsWindow3D& m = Open(TwoBeams(true));
  m.SetPage(Page3Stresses2);
  ASSERT_TRUE(m.GridSelectCell(Grid3Grades, 2, 3));
  ASSERT_TRUE(m.GradeList().visible);
  m.ChooseGradeValue(" 500");
  m.StoreGradeValue();
  EXPECT_EQ(m.Grades().Cell(2, 3), " 500");
  EXPECT_EQ(job.BeamProps.ReinforcementRows[1][7], 500.0);
  m.FormKeyUp(true, 'Z');
  EXPECT_EQ(m.Grades().Cell(2, 3), " 400");
  EXPECT_EQ(job.BeamProps.ReinforcementRows[1][7], 400.0);  // the grade store ran
  m.FormKeyUp(true, 'Y');
  EXPECT_EQ(m.Grades().Cell(2, 3), " 500");
  EXPECT_EQ(job.BeamProps.ReinforcementRows[1][7], 500.0);
}

// Undo brings back Poisson 0.3, so G returns to 2.6e8 / 2.6 = 1e8. Redo writes the text as typed,
// 0.7, while the stored ratio is held at 0.5.
TEST_F(BeamPropsHistory3DTest, PoissonUndoneAndStoredWithinItsRange) {
  BeamPropsWindow3D& m = Open(TwoBeams(false));
  InputGrid& g = m.Material();
  const std::string before = g.Cell(4, 2);
  // The first edit after opening cannot be undone.
  Type(g, 3, 2, "2.6e8");
  EXPECT_FALSE(g.Undo().CanUndo());
  Type(g, 4, 2, "0.7");
  m.UndoButtonClick(1);
  EXPECT_EQ(g.Cell(4, 2), before);
  EXPECT_NEAR(job.BeamProps.PropertyRows[0][Prop3ShearModulus], 1e8, 1e-3);
  m.RedoButtonClick(1);
  EXPECT_EQ(g.Cell(4, 2), "0.7");
  // Stored clamped: G = E / (2 (1 + 0.5)).
  EXPECT_NEAR(job.BeamProps.PropertyRows[0][Prop3ShearModulus], 2.6e8 / 3.0, 1e-3);
  EXPECT_DOUBLE_EQ(m.PoissonRatio(1), 0.5);
}

// SetCell does not store, so the values can reach the job only through the undo and redo buttons,
// which run the store of their grid even with nothing to take back.
TEST_F(BeamPropsHistory3DTest, AnEmptyHistoryStillStores) {
  BeamPropsWindow3D& m = Open(TwoBeams(false));
  for (int history = 1; history <= 8; ++history) ASSERT_FALSE(m.HistoryGrid(history).Undo().CanUndo());
  m.Shear().SetCell(1, 3, "1.2");
  m.UndoButtonClick(6);
  EXPECT_EQ(m.Shear().Cell(1, 3), "1.2");
  EXPECT_EQ(job.BeamProps.PropertyRows[1][Prop3ShearFactorY], 1.2);
  // Column 5 of row 2 is the fifth modulus of beam 1, hence index [0][4].
  m.Moduli().SetCell(5, 2, "3e-5");
  m.RedoButtonClick(7);
  EXPECT_EQ(job.BeamProps.Moduli3D[0][4], 3e-5);
}

}  // namespace
}  // namespace quorv::beam_props_history_3d_test
