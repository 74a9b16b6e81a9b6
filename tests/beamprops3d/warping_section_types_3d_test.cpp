// The section kinds of 3D beams for torsion with restrained warping: the
// load with and without stored code-check data, the choice and its Equal
// buttons, the dimension histories, OK's check order and its messages,
// Cancel, and the kinds kept through the job file.
#include "beamprops3d/warping_section_types_3d.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "jobfile/job_file_3d.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/settings_store.h"

namespace quorv::warping_section_types_3d_test {
namespace {

// A 3D job of `beams` beams with nodes, ready to be written as a file.
Job Frame(int beams) {
  Job job;
  job.FrameMode = FrameMode3D;
  job.NodeCount = beams + 1;
  job.BeamCount = beams;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  for (int b = 1; b <= beams; ++b) {
    const std::size_t i = static_cast<std::size_t>(b - 1);
    job.BeamNodes[i] = {static_cast<NodeNumber>(b), static_cast<NodeNumber>(b + 1)};
    job.NodeCoords[static_cast<std::size_t>(b)][0] = b;
    PropertyRow& r = job.BeamProps.PropertyRows[i];
    r[Prop3EModulus] = 2.1e8;
    r[Prop3ShearModulus] = 2.1e8 / 2.6;
    r[Prop3Area] = 0.01;
    r[Prop3Ixx] = 1e-6;
    r[Prop3Iyy] = 2e-5;
    r[Prop3Izz] = 1e-5;
    job.SectionCode3D[i] = 'B';
  }
  job.UnitSystem.ISO_units = true;
  return job;
}

class WarpingTypes3DTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppSettings().SoundOnWarnings = false;
    CurrentLanguage() = LanguageState();
  }
  WarpingSectionTypes3DModel& Open(Job j) {
    job = std::move(j);
    return Reopen();
  }
  WarpingSectionTypes3DModel& Reopen() {
    model = std::make_unique<WarpingSectionTypes3DModel>(job, ui);
    model->FormCreate();
    return *model;
  }
  void Type(InputGrid& g, int col, int row, const std::string& text) {
    g.EditorOpened(col, row);
    g.EditorTextEdited(col, row, text);
  }
  // Beam `b` an I or H of 200 x 100 with its plates, through its grid.
  void EnterIOrH(int b) {
    if (!job.BeamProps.EC3SectionTypeFlags.IOrH[static_cast<std::size_t>(b - 1)])
      model->TypeGridMouseDown(2, b + 1);
    InputGrid& g = model->Grid(GridIOrH);
    const char* values[] = {"100", "200", "5.6", "8.5", "12"};
    for (int c = 1; c <= 5; ++c) g.SetCell(c, b + 1, values[c - 1]);
  }

  ScopedSettings settingsScope;
  ScopedLanguage languageScope;
  Job job;
  RecordingUserInterface ui;
  std::unique_ptr<WarpingSectionTypes3DModel> model;
};

TEST_F(WarpingTypes3DTest, WithoutCodeDataEveryBeamIsUndeterminedAndCancelTakesItBack) {
  Job j = Frame(3);
  j.BeamProps.EC3SectionTypeFlags.UShape[1] = true;  // read from a file, shown as it is
  j.BeamProps.EC3SectionDimensions.U1[1] = 80;
  const Job before = j;
  WarpingSectionTypes3DModel& m = Open(std::move(j));
  for (int row = 2; row <= 4; ++row) EXPECT_TRUE(m.Ticked(6, row)) << row;
  EXPECT_TRUE(m.Ticked(5, 3));
  EXPECT_EQ(m.Grid(GridU).Cell(1, 3), "");  // dimensions shown only with the data
  EXPECT_EQ(m.Grid(GridIOrH).Cell(0, 2), "  1");
  for (int g = 0; g < EC3DimensionGrids; ++g) EXPECT_FALSE(m.Silver(g, 3));
  EXPECT_EQ(m.Page(), 1);
  EXPECT_EQ(m.TypeGrid().Cell(6, 0), Text(4568));
  EXPECT_EQ(m.Grid(GridIOrH).Cell(3, 1), " [mm]  (tw)");

  // Unticking "not applicable" and then Cancel: the job as it was, the mark
  // back on beam 1 included.
  m.TypeGridMouseDown(6, 2);
  EXPECT_FALSE(m.Ticked(6, 2));
  m.CancelChanges();
  EXPECT_TRUE(job == before);
}

TEST_F(WarpingTypes3DTest, StoredDataLoadColoursAndPageOfTheFirstBeam) {
  Job j = Frame(3);
  j.BeamProps.EC3DataValid = true;
  j.BeamProps.EC3SectionTypeFlags.CircularHollow[0] = true;
  j.BeamProps.EC3SectionTypeFlags.IOrH[1] = true;
  j.BeamProps.EC3SectionDimensions.CHSThickness[0] = 8;
  j.BeamProps.EC3SectionDimensions.IRootRadius[1] = 12;
  j.UnitSystem.ISO_units = false;
  WarpingSectionTypes3DModel& m = Open(std::move(j));
  EXPECT_EQ(m.Page(), GridCircular);
  EXPECT_FALSE(m.Ticked(6, 2));
  EXPECT_TRUE(m.Ticked(6, 4));  // beam 3 has no kind
  EXPECT_EQ(m.Grid(GridCircular).Cell(1, 2), " 8.000");
  EXPECT_EQ(m.Grid(GridIOrH).Cell(5, 3), " 12.000");  // the root radius one place wider
  EXPECT_EQ(m.Grid(GridIOrH).Cell(1, 2), " 0.000");  // every kind's values for every beam
  EXPECT_EQ(m.Grid(GridIOrH).Cell(1, 1), " [inch] (b)");
  EXPECT_FALSE(m.Silver(GridCircular, 2));
  EXPECT_TRUE(m.Silver(GridIOrH, 2));
  for (int g = 0; g < EC3DimensionGrids; ++g) EXPECT_TRUE(m.Silver(g, 4));
  EXPECT_TRUE(m.CanSelect(GridIOrH, 1, 3));
  EXPECT_FALSE(m.CanSelect(GridIOrH, 1, 2));
}

TEST_F(WarpingTypes3DTest, ChoosingAKindAndItsEqualButtons) {
  WarpingSectionTypes3DModel& m = Open(Frame(3));
  const TEC3SectionTypeFlags& f = job.BeamProps.EC3SectionTypeFlags;
  // A header cell switches the page only; column 6 never switches it.
  m.TypeGridMouseDown(3, 0);
  EXPECT_EQ(m.Page(), GridRectHollow);
  EXPECT_FALSE(f.RectangularHollow[0]);
  m.TypeGridMouseDown(6, 3);
  EXPECT_EQ(m.Page(), GridRectHollow);
  EXPECT_FALSE(f.Undetermined[1]);  // it was on: the press takes it off

  m.TypeGridMouseDown(2, 2);  // beam 1 an I or H
  EXPECT_TRUE(f.IOrH[0]);
  EXPECT_FALSE(f.Undetermined[0]);
  EXPECT_EQ(m.Page(), GridIOrH);
  EXPECT_FALSE(m.Silver(GridIOrH, 2));
  EXPECT_TRUE(m.Silver(GridU, 2));
  m.TypeGridMouseDown(2, 2);  // unticked: no kind at all, the colours stay
  EXPECT_FALSE(f.IOrH[0]);
  EXPECT_FALSE(f.Undetermined[0]);
  EXPECT_FALSE(m.Silver(GridIOrH, 2));
  EXPECT_FALSE(m.CanSelect(GridIOrH, 1, 2));

  // Equal on U copies beam 1's flag; on I or H with beam 1 off every beam loses it.
  m.TypeGridMouseDown(5, 2);
  m.TypeGridMouseDown(2, 3);
  m.TypeCopy(5);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(f.UShape[i]);
    EXPECT_FALSE(f.IOrH[i]);
  }
  m.TypeGridMouseDown(5, 2);  // beam 1 off again
  m.TypeCopy(5);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(f.UShape[i]);
  EXPECT_TRUE(m.Silver(GridU, 4));

  // A dimension Equal writes every row, other kinds' rows too, and stores nothing.
  m.Grid(GridRectSolid).SetCell(2, 2, "450");
  m.TextCopy(GridRectSolid, 2);
  EXPECT_EQ(m.Grid(GridRectSolid).Cell(2, 4), "450");
  EXPECT_EQ(job.BeamProps.EC3SectionDimensions.RectHeight[2], 0.0);
}

TEST_F(WarpingTypes3DTest, UndoAndRedoStoreTheirGrid) {
  Job j = Frame(2);
  j.BeamProps.EC3DataValid = true;
  j.BeamProps.EC3SectionTypeFlags.RectangularHollow = {true, true};
  j.BeamProps.EC3SectionDimensions.RHSThickness = {6.3, 6.3};
  WarpingSectionTypes3DModel& m = Open(std::move(j));
  InputGrid& g = m.Grid(GridRectHollow);
  EXPECT_FALSE(m.History(GridRectHollow).CanUndo());
  Type(g, 3, 3, "10");
  EXPECT_EQ(job.BeamProps.EC3SectionDimensions.RHSThickness[1], 6.3);  // typing stores nothing
  ASSERT_TRUE(m.History(GridRectHollow).CanUndo());
  m.Undo(GridRectHollow);
  EXPECT_EQ(g.Cell(3, 3), " 6.300");
  EXPECT_DOUBLE_EQ(job.BeamProps.EC3SectionDimensions.RHSThickness[1], 6.3);
  m.Redo(GridRectHollow);
  EXPECT_EQ(g.Cell(3, 3), "10");
  EXPECT_DOUBLE_EQ(job.BeamProps.EC3SectionDimensions.RHSThickness[1], 10.0);
  // The store reads the whole grid: an empty cell gives 0.
  g.SetCell(1, 2, "");
  m.Undo(GridRectHollow);
  EXPECT_EQ(job.BeamProps.EC3SectionDimensions.RHSWidth[0], 0.0);
}

// One row per check of OK, in its order: the kind, the dimension made 0, the
// text and whether a beep goes before it.
struct CheckCase {
  int kind;  // choice-grid column
  int col;   // grid column of the dimension
  int textNo;
  bool beep;
};

class WarpingCheckTest : public WarpingTypes3DTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(WarpingCheckTest, EachDimensionIsCheckedWithItsOwnText) {
  const CheckCase c = GetParam();
  AppSettings().SoundOnWarnings = true;
  WarpingSectionTypes3DModel& m = Open(Frame(2));
  m.TypeGridMouseDown(c.kind, 3);  // beam 2
  InputGrid& g = m.Grid(c.kind - 1);
  for (int col = 1; col < g.ColCount(); ++col) g.SetCell(col, 3, "5");
  g.SetCell(c.col, 3, "0");
  EXPECT_FALSE(m.AcceptSectionTypes());
  ASSERT_EQ(ui.TextNumbers(), std::vector<int>{c.textNo});
  EXPECT_EQ(ui.events[0].text, Text(703) + "2" + Text(c.textNo));
  EXPECT_EQ(ui.beeps, c.beep ? 1 : 0);
  EXPECT_FALSE(job.BeamProps.EC3DataValid);
}

INSTANTIATE_TEST_SUITE_P(
    Order, WarpingCheckTest,
    ::testing::Values(CheckCase{2, 1, 3794, true}, CheckCase{2, 2, 3795, true}, CheckCase{2, 3, 3796, true},
                      CheckCase{2, 4, 3797, true}, CheckCase{3, 1, 3798, false}, CheckCase{3, 2, 3799, false},
                      CheckCase{3, 3, 3800, false}, CheckCase{1, 1, 3801, true}, CheckCase{1, 2, 3802, true},
                      CheckCase{4, 1, 3803, true}, CheckCase{5, 2, 3804, true}, CheckCase{5, 1, 3805, true},
                      CheckCase{5, 3, 3806, true}, CheckCase{5, 4, 3807, true}));

TEST_F(WarpingTypes3DTest, OkReportsOnlyTheFirstFailureAndKeepsWhatItRead) {
  AppSettings().SoundOnWarnings = true;
  WarpingSectionTypes3DModel& m = Open(Frame(2));
  EnterIOrH(1);
  m.Grid(GridIOrH).SetCell(1, 2, "abc");  // no number: 0
  m.TypeGridMouseDown(5, 3);              // beam 2 a U without height
  EXPECT_FALSE(m.AcceptSectionTypes());
  ASSERT_EQ(ui.TextNumbers(), std::vector<int>{3794});
  EXPECT_EQ(ui.events[0].text, Text(703) + "1" + Text(3794));
  EXPECT_EQ(ui.beeps, 1);
  EXPECT_DOUBLE_EQ(job.BeamProps.EC3SectionDimensions.IHeight[0], 200.0);  // stored before the check
}

TEST_F(WarpingTypes3DTest, AValidOkSetsTheCodeDataFlagSoTheKindsSurviveTheJobFile) {
  WarpingSectionTypes3DModel& m = Open(Frame(2));
  EnterIOrH(1);
  m.Grid(GridIOrH).SetCell(5, 2, "0");  // a root radius of 0 passes
  m.Grid(GridIOrH).SetCell(1, 3, "999");  // beam 2 is no I or H: not read
  EXPECT_TRUE(m.AcceptSectionTypes());
  EXPECT_TRUE(ui.events.empty());
  EXPECT_TRUE(job.BeamProps.EC3DataValid);
  EXPECT_EQ(job.BeamProps.EC3SectionDimensions.IWidth[1], 0.0);

  QTemporaryDir dir;
  ScopedSettingsStore store(dir.filePath("settings.ini"));
  const std::string path = dir.filePath("job.q3i").toStdString();
  ProgramState state;
  ASSERT_TRUE(WriteJob3D(path, job, state, ui).done());
  Job read;
  ProgramState readState;
  ASSERT_TRUE(ReadJob3D(path, read, readState, ui, store.Store()).status.done());
  EXPECT_TRUE(read.BeamProps.EC3DataValid);
  EXPECT_TRUE(read.BeamProps.EC3SectionTypeFlags.IOrH[0]);
  EXPECT_DOUBLE_EQ(read.BeamProps.EC3SectionDimensions.IFlangeThickness[0], 8.5);

  // Without any kind OK leaves the flag as it was.
  Open(Frame(2));
  EXPECT_TRUE(model->AcceptSectionTypes());
  EXPECT_FALSE(job.BeamProps.EC3DataValid);
}

TEST_F(WarpingTypes3DTest, ALoadAfterAnOutsideChangeReplacesTheWorkingCopy) {
  WarpingSectionTypes3DModel& m = Open(Frame(2));
  // A generation wrote beam 2 as an I or H meanwhile.
  job.BeamProps.EC3DataValid = true;
  job.BeamProps.EC3SectionTypeFlags.IOrH[1] = true;
  job.BeamProps.EC3SectionDimensions.IWidth[1] = 100;
  m.LoadGrids();
  EXPECT_EQ(m.Grid(GridIOrH).Cell(1, 3), "100.000");
  EXPECT_FALSE(m.Ticked(6, 3));
  m.TypeGridMouseDown(5, 3);
  m.CancelChanges();
  EXPECT_TRUE(job.BeamProps.EC3SectionTypeFlags.IOrH[1]);
  EXPECT_FALSE(job.BeamProps.EC3SectionTypeFlags.UShape[1]);
  EXPECT_TRUE(job.BeamProps.EC3SectionTypeFlags.Undetermined[0]);
}

}  // namespace
}  // namespace quorv::warping_section_types_3d_test
