// The models of the concrete factor, Eurocode 5, Euler buckling and timber
// design-list windows, driven without widgets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "design/code_data_checks.h"
#include "design/concrete_factors.h"
#include "design/ec5_extra_data.h"
#include "design/euler_buckling_data.h"
#include "design/timber_design_list.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"

namespace quorv::code_data_windows_test {
namespace {

Job Beams(int count, bool is3D = false, int cases = 1) {
  Job job;
  if (is3D) job.FrameMode = FrameMode3D;
  job.NodeCount = count + 1;
  job.BeamCount = count;
  job.BaseCaseCount = cases;
  // The counts, cases included, must be set before these calls, which size the arrays from the
  // job. Three cases give four load duration classes, the last being for an earthquake.
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  return job;
}

class CodeDataWindows : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so recorded events do not carry over; within a
  // test they add up, hence the many clears below. Being declared first, settings is destroyed
  // after ui.
  ScopedSettings settings;
  RecordingUserInterface ui;
};

// ---- Concrete factors --------------------------------------------------------------------

TEST_F(CodeDataWindows, NenWindowShowsDefaultsAndDecidesTheFlagByText) {
  Job job = Beams(1);
  job.NenConcreteDefaultsInForce = true;
  job.NenConcreteConstants[0] = 0.9;  // stale: the flag says the defaults hold
  job.ShearReinforcementAngle = 80.0;
  NenConcreteFactorsModel m(job, ui);
  m.FormCreate();
  EXPECT_EQ(job.NenConcreteConstants[0], 0.72);
  // Fields 0 to 6 are the constants, 7 the shear reinforcement angle and 8 the compression
  // diagonal angle. Field 7 shows the stored 80, so the defaults flag does not overrule that
  // angle.
  const char* shown[] = {"0.720", "1.200", "1.150", "0.735", "0.035", "1.400", "2.500", "80.000", "45.000"};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(m.Field(i), shown[i]) << i;
  // 0.72 and the shown 0.720 are the same number but different text. The flag follows the text, so
  // it drops although the stored constant stays 0.72.
  m.SetField(0, "0.72");
  ASSERT_TRUE(m.AcceptConcreteFactors());
  EXPECT_FALSE(job.NenConcreteDefaultsInForce);
  EXPECT_EQ(job.NenConcreteConstants[0], 0.72);
  EXPECT_EQ(job.ShearReinforcementAngle, 80.0);
  EXPECT_TRUE(ui.events.empty());
}

TEST_F(CodeDataWindows, NenOkRunsEveryCheckAndStoresNothingOnFailure) {
  struct Case {
    int field;
    std::string text;
    std::vector<int> messages;
  };
  // An empty list means OK closes the window. Field 7 fails at 44 and passes at 120, field 8 fails
  // at 61 and passes at 30; 1e400 is too large for a double and is refused like 0.
  const std::vector<Case> cases = {
      {7, "120", {}},              // no upper bound on the shear angle
      {3, "0", {3034}},            // C4 counts as well
      {1, "abc", {3034}},          // not a number reads 0
      {4, "1e400", {3034}},
      {7, "44", {4191}},
      {8, "61", {4192}},
      {8, "30", {}},
  };
  for (const Case& c : cases) {
    Job job = Beams(1);
    job.NenConcreteDefaultsInForce = false;
    NenConcreteFactorsModel m(job, ui);
    m.FormCreate();
    ui.events.clear();
    ui.beeps = 0;
    // Copied after FormCreate, since opening may itself write to the job; the comparison below is
    // about writes by a refused OK.
    const Job before = job;
    m.SetField(c.field, c.text);
    const bool closed = m.AcceptConcreteFactors();
    EXPECT_EQ(ui.TextNumbers(), c.messages) << c.text;
    EXPECT_EQ(ui.beeps, static_cast<int>(c.messages.size())) << c.text;
    EXPECT_EQ(closed, c.messages.empty()) << c.text;
    if (!closed) {
      EXPECT_TRUE(job == before) << c.text;
    }
  }
  Job job = Beams(1);
  NenConcreteFactorsModel m(job, ui);
  m.FormCreate();
  ui.events.clear();
  // Two bad angles give two messages, so this window does not stop at the first failure as the EN
  // one does.
  m.SetField(7, "44");
  m.SetField(8, "61");
  EXPECT_FALSE(m.AcceptConcreteFactors());
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{4191, 4192}));
}

TEST_F(CodeDataWindows, DefaultValuesWriteAtOnce) {
  Job job = Beams(1);
  job.NenConcreteDefaultsInForce = false;
  job.NenConcreteConstants[2] = 1.3;
  job.ShearReinforcementAngle = 60.0;
  job.CompressionDiagonalAngle = 35.0;
  NenConcreteFactorsModel nen(job, ui);
  nen.FormCreate();
  nen.DefaultValues();  // and the window is then cancelled: nothing more happens
  EXPECT_TRUE(job.NenConcreteDefaultsInForce);
  EXPECT_EQ(job.NenConcreteConstants, NenConcreteDefaults);
  EXPECT_EQ(job.ShearReinforcementAngle, 90.0);
  EXPECT_EQ(job.CompressionDiagonalAngle, 45.0);
  job.Ec2ConcreteConstants = {2, 2, 2, 2, 2, 2};
  EnConcreteFactorsModel en(job, ui);
  en.FormCreate();
  en.DefaultValues();
  EXPECT_EQ(job.Ec2ConcreteConstants, Ec2ConcreteDefaults);
  EXPECT_EQ(en.Field(4), "0.180");
  EXPECT_EQ(en.Field(6), "90.000");
}

TEST_F(CodeDataWindows, EnWindowChecksInOrderWithoutBeep) {
  const std::string angle = EnConcreteFactorsModel::AngleOutOfScope;
  struct Case {
    int field;
    std::string text;
    std::string message;  // empty: accepted
  };
  // The diagonal is limited through its cotangent, from 1 to 2.5. cot 45 is 1 and just passes; cot
  // 60 is 0.577 and fails; cot 21.8 is 2.5002 and fails, while cot 21.81 is 2.4989 and passes. The
  // shear angle passes at 90 but not at 0 or 95. The letters of nan are filtered out on entry, so
  // an empty field is what gets refused.
  const std::vector<Case> cases = {
      {7, "45", ""},       {7, "21.8", angle}, {7, "21.81", ""},  {7, "60", angle},
      {7, "201.8", angle},  // cot repeats every 180 degrees; the angle does not
      {7, "0", angle},     {6, "0", Text(2984)}, {6, "95", Text(2984)}, {6, "90", ""},
      {0, "nan", Text(2984)}, {5, "-1", Text(2984)},
  };
  for (const Case& c : cases) {
    Job job = Beams(1);
    EnConcreteFactorsModel m(job, ui);
    m.FormCreate();
    ui.events.clear();
    ui.beeps = 0;
    const Job before = job;
    m.SetField(c.field, c.text);
    const bool closed = m.AcceptConcreteFactors();
    EXPECT_EQ(closed, c.message.empty()) << c.text;
    EXPECT_EQ(ui.beeps, 0);
    if (c.message.empty()) {
      EXPECT_TRUE(ui.events.empty()) << c.text;
      EXPECT_DOUBLE_EQ(c.field == 7 ? job.CompressionDiagonalAngle : job.ShearReinforcementAngle,
                       std::stod(c.text));
    } else {
      ASSERT_EQ(ui.events.size(), 1u) << c.text;
      EXPECT_EQ(ui.events[0].text, c.message) << c.text;
      EXPECT_TRUE(job == before) << c.text;
    }
  }
  // The first failure wins: a bad C3 before a bad diagonal.
  Job job = Beams(1);
  EnConcreteFactorsModel m(job, ui);
  m.FormCreate();
  ui.events.clear();
  m.SetField(2, "-1");
  m.SetField(7, "70");
  EXPECT_FALSE(m.AcceptConcreteFactors());
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{2984});
  // Letters never reach a field.
  EXPECT_EQ(m.SetField(0, "1.2a5x"), "1.25");
  EXPECT_EQ(m.SetField(7, "4q5"), "45");
}

// ---- Eurocode 5 --------------------------------------------------------------------------

Job TimberJob(int beams, int cases, bool earthquake, bool is3D = false) {
  Job job = Beams(beams, is3D, cases);
  job.StressCalculation = true;
  job.ElasticStressCheck = true;
  job.TimberCheckEC5 = true;
  job.Earthquake.SwitchedOn = earthquake;
  return job;
}

TEST_F(CodeDataWindows, Ec5OpeningDefaultsAndCancelGivesTheJobBack) {
  Job job = TimberJob(2, 3, true);
  ASSERT_EQ(job.BeamProps.LoadDurationClass.size(), 4u);
  job.Buckling2D.BucklingRatioIn.assign(2, 0.0);
  job.Buckling2D.BucklingRatioIn[1] = -1.0;
  // Taken before FormCreate, because opening the window writes defaults straight into the job:
  // ratios 0 and -1 both become 0.5. Cancel has to undo those as well as the user's clicks.
  const Job before = job;
  Eurocode5ExtraDataModel m(job, ui);
  m.FormCreate();
  for (int b = 0; b < 2; ++b) {
    EXPECT_TRUE(job.BeamProps.TimberMaterialKind[b][0]);
    EXPECT_TRUE(job.BeamProps.TimberServiceClass[b][0]);
    EXPECT_EQ(job.Buckling2D.BucklingRatioIn[b], 0.5);
    EXPECT_EQ(job.Buckling2D.LateralBucklingRatio[b], 1.0);
  }
  for (int c = 0; c < 4; ++c) EXPECT_TRUE(job.BeamProps.LoadDurationClass[c][0]) << c;
  EXPECT_EQ(m.Grid(Eurocode5ExtraDataModel::LoadDuration).RowCount(), 4);  // no earthquake row
  // Cells are addressed column first. Two header rows come before the beams, so row 3 is beam 2;
  // the load duration grid has one, giving 1 + 3 rows.
  EXPECT_EQ(m.Grid(Eurocode5ExtraDataModel::Buckling).Cell(1, 3), "0.5000");
  EXPECT_EQ(m.Grid(Eurocode5ExtraDataModel::Buckling).Cell(8, 2), " 1.000");
  m.Click(Eurocode5ExtraDataModel::Buckling, 2, 2);  // by program on beam 1
  m.CancelChanges();
  EXPECT_TRUE(job == before);
}

TEST_F(CodeDataWindows, Ec5NewJobPassesAndANegativeLateralRatioStays) {
  Job job = TimberJob(2, 1, false);
  job.Buckling2D.BucklingOutOfPlane = false;
  {
    Eurocode5ExtraDataModel m(job, ui);
    m.FormCreate();
    EXPECT_TRUE(m.AcceptTimberData());
    EXPECT_TRUE(ui.events.empty());
    EXPECT_EQ(ui.beeps, 1);  // the window's own beep
  }
  job.BucklingCheckEC5 = true;
  // Opening leaves a negative lateral ratio alone, unlike the negative in-plane ratio in the test
  // before, so the bad value reaches the check at OK and beam 1 is reported.
  job.Buckling2D.LateralBucklingRatio[0] = -2.0;
  Eurocode5ExtraDataModel m(job, ui);
  m.FormCreate();
  EXPECT_EQ(job.Buckling2D.LateralBucklingRatio[0], -2.0);
  EXPECT_FALSE(m.AcceptTimberData());
  ASSERT_EQ(ui.events.size(), 1u);
  EXPECT_EQ(ui.events[0].text, Text(3845) + "1" + Text(3941));
}

TEST_F(CodeDataWindows, Ec5ChoiceGridsKeepTheCompatibilityRule) {
  using M = Eurocode5ExtraDataModel;
  Job job = TimberJob(3, 2, true);
  Eurocode5ExtraDataModel m(job, ui);
  m.FormCreate();
  auto& kinds = job.BeamProps.TimberMaterialKind;
  auto& classes = job.BeamProps.TimberServiceClass;
  // MDF on a solid beam in class 2.
  m.Click(M::ServiceClass, 2, 2);
  ASSERT_TRUE(classes[0][1]);
  m.Click(M::Material, 9, 2);
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{3931});
  EXPECT_TRUE(kinds[0][0]);
  EXPECT_FALSE(kinds[0][8]);
  // Class 3 on an OSB beam.
  ui.events.clear();
  m.Click(M::Material, 5, 3);
  ASSERT_TRUE(kinds[1][4]);
  ASSERT_FALSE(kinds[1][0]);
  m.Click(M::ServiceClass, 3, 3);
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{3932});
  EXPECT_TRUE(classes[1][0]);
  EXPECT_FALSE(classes[1][2]);
  EXPECT_EQ(ui.beeps, 0);
  // Equal under OSB: beam 3 in class 3 keeps its kind, one message.
  ui.events.clear();
  // Beam 3 still has the kind it got on opening, so class 3 is allowed here; it is this class that
  // makes Equal pass it over below.
  m.Click(M::ServiceClass, 3, 4);
  m.Click(M::Material, 5, 2);  // beam 1 OSB (class 2 allows it)
  m.Equal(M::Material, 5);
  EXPECT_TRUE(kinds[1][4]);
  EXPECT_TRUE(kinds[2][0]);
  EXPECT_FALSE(kinds[2][4]);
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{3931});
  // Equal under short-term reaches the earthquake case (index 2).
  m.Click(M::LoadDuration, 4, 1);
  m.Equal(M::LoadDuration, 4);
  for (int c = 0; c < 3; ++c) {
    EXPECT_TRUE(job.BeamProps.LoadDurationClass[c][3]) << c;
    EXPECT_FALSE(job.BeamProps.LoadDurationClass[c][0]) << c;
  }
  // A click on a set flag leaves the row without a choice; OK reports it.
  m.Click(M::Material, 5, 2);
  EXPECT_FALSE(kinds[0][4]);
  ui.events.clear();
  EXPECT_FALSE(m.AcceptTimberData());
  ASSERT_EQ(ui.events.size(), 1u);
  EXPECT_EQ(ui.events[0].text, Text(3935) + "1" + Text(3936));
  EXPECT_EQ(m.HintAt(M::Material, 2, 2), Text(3929) + "1.25");
  EXPECT_EQ(m.HintAt(M::Material, 10, 3), Text(3930));
  // The user factor's Equal stores at once.
  m.EditorOpened(M::Material, 10, 2);
  // Row 2 is beam 1; Equal carries the text to row 4, beam 3, and the value to index 2 of the job
  // without waiting for OK.
  m.Grid(M::Material).EditorTextEdited(10, 2, "1.4");
  m.Equal(M::Material, 10);
  EXPECT_EQ(job.BeamProps.TimberMaterialFactor[2], 1.4);
  EXPECT_EQ(m.Grid(M::Material).Cell(10, 4), "1.4");
}

TEST_F(CodeDataWindows, Ec5BucklingGridToggleEqualDropAndUndo) {
  using M = Eurocode5ExtraDataModel;
  Job job = TimberJob(3, 1, false);
  job.BucklingCheckEC5 = true;
  job.Buckling2D.BucklingOutOfPlane = false;
  // Prismatic is indexed by beam number, so three beams need four entries, whereas the buckling
  // arrays below start at 0.
  job.BeamProps.Prismatic.assign(4, true);
  job.BeamProps.Prismatic[3] = false;  // beam 3 tapered
  Eurocode5ExtraDataModel m(job, ui);
  m.FormCreate();
  InputGrid& g = m.Grid(M::Buckling);
  // Column 2 holds the by-program flag. Once it is set, the ratio beside it in column 1 is no
  // longer the user's to enter, so that cell is greyed and cannot be selected.
  m.Click(M::Buckling, 2, 2);
  EXPECT_TRUE(job.Buckling2D.BucklingRatioByProgram[0]);
  EXPECT_TRUE(m.Greyed(1, 2));
  EXPECT_FALSE(m.CanSelect(M::Buckling, 1, 2));
  m.Click(M::Buckling, 5, 3);  // refused while out-of-plane is off
  EXPECT_FALSE(job.Buckling2D.TimberRectangularSection[1]);
  EXPECT_TRUE(m.WarmBackground(5, 3));
  EXPECT_TRUE(m.Greyed(3, 0));  // headers too
  m.SetOutOfPlane(true);
  m.Click(M::Buckling, 5, 3);
  EXPECT_TRUE(job.Buckling2D.TimberRectangularSection[1]);
  EXPECT_FALSE(m.WarmBackground(5, 3));
  // Equal under column 1 leaves the tapered beam.
  g.SetCell(1, 2, "0.7000");
  m.Equal(M::Buckling, 1);
  EXPECT_EQ(g.Cell(1, 3), "0.7000");
  EXPECT_EQ(g.Cell(1, 4), "0.5000");
  // A drop copies column 1, and column 3 only with out-of-plane on.
  g.SetCell(3, 3, "0.8000");
  // Pressing column 0 picks up the row as the source of the drag, here beam 2; Drop names the
  // target row. Unlike Equal, a drop does write to the tapered beam 3.
  m.Click(M::Buckling, 0, 3);
  EXPECT_EQ(m.HintAt(M::Buckling, 0, 3), Text(440) + Text(4451));
  EXPECT_TRUE(m.Drop(4));
  EXPECT_EQ(g.Cell(1, 4), "0.7000");
  EXPECT_EQ(g.Cell(3, 4), "0.8000");
  m.SetOutOfPlane(false);
  g.SetCell(3, 3, "0.9000");
  m.Click(M::Buckling, 0, 3);
  m.Drop(2);
  EXPECT_EQ(g.Cell(3, 2), "0.0000");
  // Two edits of one cell undone twice.
  for (const char* t : {"0.6", "0.65"}) {
    // The editor is opened anew for each text, and each text counts as its own undo step. The
    // ratio goes 0.7, 0.6, 0.65, so two undos lead back to the 0.7 that Equal left, and one redo
    // gives 0.6.
    m.EditorOpened(M::Buckling, 1, 3);
    m.TextEdited(M::Buckling, 1, 3, t);
    g.EditorTextEdited(1, 3, t);
  }
  m.Undo();
  EXPECT_EQ(job.Buckling2D.BucklingRatioIn[1], 0.6);
  m.Undo();
  EXPECT_EQ(job.Buckling2D.BucklingRatioIn[1], 0.7);
  m.Redo();
  EXPECT_EQ(job.Buckling2D.BucklingRatioIn[1], 0.6);
}

TEST_F(CodeDataWindows, Ec5ThreeDLayoutKeepsTheLateralRatioHidden) {
  using M = Eurocode5ExtraDataModel;
  Job job = TimberJob(2, 1, false, true);
  job.BucklingCheckEC5 = true;
  // No column shows the lateral ratio in 3D, yet the check reads it. Opening turns 0 into 1.0 but
  // keeps -1, so beam 2 fails at OK on a value the grid does not display.
  job.Buckling2D.LateralBucklingRatio.assign(2, 0.0);
  job.Buckling2D.LateralBucklingRatio[1] = -1.0;
  Eurocode5ExtraDataModel m(job, ui);
  m.FormCreate();
  EXPECT_EQ(m.Grid(M::Buckling).ColCount(), 6);
  EXPECT_EQ(job.Buckling2D.LateralBucklingRatio[0], 1.0);
  m.Grid(M::Buckling).SetCell(2, 2, "1.0");
  m.Grid(M::Buckling).SetCell(2, 3, "1.0");
  m.Grid(M::Buckling).EditorTextEdited(1, 2, "0");
  EXPECT_FALSE(m.AcceptTimberData());
  ASSERT_EQ(ui.events.size(), 2u);
  EXPECT_EQ(ui.events[0].text, Text(3845) + "2" + Text(3941));
  EXPECT_EQ(ui.events[1].text, Text(3845) + "1" + Text(3942));
  EXPECT_EQ(job.Buckling2D.LateralBucklingRatio[1], -1.0);
  m.Click(M::Buckling, 4, 3);
  EXPECT_TRUE(job.Buckling2D.TimberHardwood[1]);
  m.Click(M::Buckling, 3, 2);
  EXPECT_TRUE(m.Greyed(2, 2));
  EXPECT_FALSE(m.CanSelect(M::Buckling, 2, 2));
}

// ---- Euler ---------------------------------------------------------------------------------

TEST_F(CodeDataWindows, EulerDefaultsOkAndCancel) {
  using M = EulerBucklingDataModel;
  Job job = Beams(3);
  job.ElasticBucklingCheck = true;
  job.Buckling2D.BucklingOutOfPlane = false;
  job.Buckling2D.BucklingRatioIn.assign(3, 0.0);
  job.Buckling2D.BucklingRatioOut.assign(3, -1.0);
  const Job before = job;
  {
    M m(job, ui, false);
    m.FormCreate();
    EXPECT_EQ(job.Buckling2D.BucklingRatioIn[0], 0.5);
    EXPECT_EQ(job.Buckling2D.BucklingRatioOut[2], 0.5);
    for (int row : {2, 3, 4}) m.Press(M::InPlane, 2, row);
    EXPECT_TRUE(job.Buckling2D.BucklingRatioByProgram[2]);
    m.SetOutOfPlane(true);
    m.CancelChanges();
  }
  EXPECT_TRUE(job == before);
  // The check finds a gap again because Cancel brought the zero in-plane ratios back; a default of
  // 0.5 left in the job would have passed.
  EXPECT_TRUE(CheckEulerBucklingData(job, ui));
  ui.events.clear();
  ui.beeps = 0;

  // A -1 in plane survives the opening, where the 0 above became 0.5, so it is left for OK to
  // refuse.
  job.Buckling2D.BucklingRatioIn[0] = -1.0;
  M m(job, ui, false);
  m.FormCreate();
  EXPECT_EQ(job.Buckling2D.BucklingRatioIn[0], -1.0);
  EXPECT_FALSE(m.AcceptBucklingData());
  ASSERT_EQ(ui.events.size(), 1u);
  EXPECT_EQ(ui.events[0].text, Text(703) + "1" + Text(3790));
  EXPECT_EQ(ui.beeps, 2);  // the check's warning beep, then the window's
  m.Grid(M::InPlane).EditorTextEdited(1, 2, "0.7");
  ui.events.clear();
  EXPECT_TRUE(m.AcceptBucklingData());  // out of plane off: inertia 0 is fine
  // The same data fails as soon as out-of-plane counts, since the inertia of beam 1 is still 0.
  m.SetOutOfPlane(true);
  EXPECT_FALSE(m.AcceptBucklingData());
  EXPECT_EQ(ui.events.back().text, Text(703) + "1" + Text(3836));
}

TEST_F(CodeDataWindows, EulerGridsEqualDragUndoAndRefresh) {
  using M = EulerBucklingDataModel;
  Job job = Beams(3);
  job.Buckling2D.BucklingOutOfPlane = false;
  M m(job, ui, false);
  m.FormCreate();
  EXPECT_TRUE(m.CheckBoxesDrawn());
  EXPECT_FALSE(M(job, ui, true).CheckBoxesDrawn());
  EXPECT_FALSE(m.CanSelect(M::OutOfPlane, 1, 2));
  EXPECT_TRUE(m.Greyed(M::OutOfPlane, 2, 3));
  m.Press(M::OutOfPlane, 0, 2);
  EXPECT_FALSE(m.Armed(M::OutOfPlane));  // no dragging while out of plane is off
  EXPECT_EQ(m.HintAt(M::OutOfPlane, 0, 2), Text(3842));
  m.SetOutOfPlane(true);
  EXPECT_EQ(m.HintAt(M::OutOfPlane, 0, 2), Text(440));
  // Drag ratio and inertia.
  m.Grid(M::OutOfPlane).SetCell(2, 2, " 2.0000E-05");
  m.Press(M::OutOfPlane, 0, 2);
  EXPECT_TRUE(m.Drop(M::OutOfPlane, 4));
  EXPECT_EQ(m.Grid(M::OutOfPlane).Cell(2, 4), " 2.0000E-05");
  EXPECT_EQ(ui.beepKinds, std::vector<MessageKind>{MessageKind::Information});
  // The by-program Equal copies the flag.
  m.Press(M::InPlane, 2, 2);
  m.Equal(M::InPlane, 2);
  EXPECT_TRUE(job.Buckling2D.BucklingRatioByProgram[2]);
  EXPECT_EQ(m.HintAt(M::InPlane, 0, 2), Text(3841));  // a calculated row is not dragged
  m.Equal(M::OutOfPlane, 1);
  // Two edits of one cell, undone twice.
  for (const char* t : {"3e-5", "4e-5"}) {
    m.EditorOpened(M::OutOfPlane, 2, 3);
    m.Grid(M::OutOfPlane).EditorTextEdited(2, 3, t);
    m.TextEdited(M::OutOfPlane, 2, 3, t);
  }
  m.Undo(M::OutOfPlane);
  EXPECT_EQ(job.Buckling2D.InertiaOutOfPlane[1], 3e-5);
  m.Undo(M::OutOfPlane);
  EXPECT_EQ(job.Buckling2D.InertiaOutOfPlane[1], 0.0);
  // The job is changed without going through the window; the refresh is what brings the cells back
  // in line with it.
  job.Buckling2D.InertiaOutOfPlane = {1.2345e-5, 0.0, 1.0};
  m.RefreshOutOfPlaneInertia();
  EXPECT_EQ(m.Grid(M::OutOfPlane).Cell(2, 2), " 1.2345E-05");
  EXPECT_EQ(m.Grid(M::OutOfPlane).Cell(2, 4), " 1.0000E+00");
}

TEST(InertiaUnits, SuffixPerUnitSystem) {
  struct Case { bool metric; int unit; const char* text; };
  // Only the first entry names its type, and the list takes its element type from it. The
  // non-metric units repeat after three: 1 and 4 are inches, 2 and 5 feet, 3 and 6 yards.
  for (const Case& c : {Case{true, 1, " [m4]"}, {true, 3, " [m4]"}, {true, 2, " [mm4]"}, {true, 4, " [mm4]"},
                        {false, 1, " [in4]"}, {false, 4, " [in4]"}, {false, 2, " [ft4]"}, {false, 5, " [ft4]"},
                        {false, 3, " [yd4]"}, {false, 6, " [yd4]"}})
    EXPECT_EQ(InertiaUnitSuffix(c.metric, c.unit), c.text) << c.metric << c.unit;
}

// ---- Timber design list --------------------------------------------------------------------

TEST_F(CodeDataWindows, TimberDesignListStopsAtTheFirstGapAndCancelRestores) {
  Job job = Beams(1);
  {
    TimberDesignListModel empty(job, ui);
    empty.FormCreate();
    EXPECT_EQ(empty.Grid().RowCount(), 2);
    EXPECT_TRUE(empty.AcceptTimberInertias());
  }
  job.DesignOption.DesignListCount = 3;
  // The first index picks the quantity, the second the entry counted from 0: column 1, row 2 of
  // the grid is [1][0].
  job.Buckling2D.DesignListTimberInertia[1] = {1.0, 2.0, 3.0};
  job.Buckling2D.DesignListTimberInertia[0] = {1.0, 2.0, 3.0};
  const auto before = job.Buckling2D.DesignListTimberInertia;
  TimberDesignListModel m(job, ui);
  m.FormCreate();
  m.Grid().EditorTextEdited(1, 2, "5");
  // Entry 2 has its gap in column 2, entry 3 in column 1. Only entry 2 is reported, so the list is
  // read row by row and the reading ends there, after the 5 of entry 1 has gone into the job.
  m.Grid().EditorTextEdited(2, 3, "0");
  m.Grid().EditorTextEdited(1, 4, "0");
  EXPECT_FALSE(m.AcceptTimberInertias());
  ASSERT_EQ(ui.events.size(), 1u);
  EXPECT_EQ(ui.events[0].text, Text(1271) + "2" + Text(1273));
  EXPECT_EQ(ui.beeps, 1);
  EXPECT_EQ(job.Buckling2D.DesignListTimberInertia[1][0], 5.0);  // read so far: kept
  m.CancelChanges();
  EXPECT_EQ(job.Buckling2D.DesignListTimberInertia, before);
  // Equal copies the text as typed, without putting it into a number format.
  m.Grid().EditorTextEdited(1, 2, "7e-4");
  m.Equal(1);
  EXPECT_EQ(m.Grid().Cell(1, 4), "7e-4");
}

}  // namespace
}  // namespace quorv::code_data_windows_test
