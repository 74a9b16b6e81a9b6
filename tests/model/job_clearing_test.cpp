/*
 * Checks what a job and its program state hold after they are cleared, given new-job defaults or
 * finalised. Where the helper Dirty is used, it first moves values away from their cleared ones,
 * then one call is made and the result is read back. Clearing and defaults differ in a way callers
 * notice: clearing leaves the load arrays without entries, while defaults leave first entries that
 * can be indexed at once. Some tests set their own values instead, to pin down what survives a
 * clear or to replay one job following another. Nothing is shared between tests, since each builds
 * its own objects.
 */
#include "model/job_clearing.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quorv::job_clearing_test {
namespace {

// A job and program state in which every value clearing touches has been
// changed from its cleared value, so that a value clearing forgets shows up.
void Dirty(Job& job, ProgramState& state) {
  // The counts come first because the array length helpers further down receive nothing but the
  // job, so a size they take from it must already be set. With zero counts the arrays could stay
  // empty, and a later check for emptiness would prove nothing.
  job.NodeCount = 7;
  job.BeamCount = 5;
  job.HingeCount = 2;
  // Clearing must bring this to 1, not 0, so 4 tells a proper reset apart from a forgotten value
  // and leaves a plain zero fill visible as well.
  job.BaseCaseCount = 4;
  job.CombinationCount = 3;
  job.LoadCaseIndex = 2;
  job.SpringBeamCount = 1;
  job.SpringNodeCount = 2;
  job.InfluenceLineCount = 3;
  job.TyingCount = 50;
  job.LoadSystemCount = 4;
  job.ShearWallCount = 2;
  job.FixedNodeCount = job.PinnedNodeCount = job.PrescribedComponentCount = 3;
  job.DesignOption.DesignListCount = 12;
  // Flags get the opposite of what the table expects: false where clearing must give true, as
  // here, and true where it must give false, as on the next line. Keep that pairing when a default
  // changes, or the row passes even if clearing skips the flag.
  job.StaticCalculation = job.StaticCalculation3D = false;
  job.GeomNonLinear = job.MarkedDeviation = true;
  job.DeviationsApplied = job.SelfWeight = false;
  job.GravityAngle = 270.0;
  job.SteelEModulus = 2.0e5;
  job.NonLinearFactor = 1.7;
  job.TyingsPresent = job.SpringBeamsPresent = job.EccentricConnections3D = true;
  job.PlasticHinges = job.NormalForceDependent = job.CalculateShearWalls = true;
  job.WallMeshesGenerated = job.ThreadBeamsOn = job.StressCalculation = true;
  job.StressCalculation3D = true;
  job.ElasticStressCheck = false;
  job.ElasticBucklingCheck = job.BucklingCheckEC3 = job.TimberCheckEC5 = true;
  job.ReinforcementCalc = job.ReinforcementData3D = true;
  job.ShiftedMomentLines = job.ShiftedMomentLines3D = false;
  job.NenConcreteDefaultsInForce = job.ConcreteByEurocode = false;
  job.LumpedMassMatrix = job.TempLoadsEntered3D = job.ArbitraryLoadsEntered3D = true;
  job.MassesPresent = job.CalculationAborted = true;
  job.HeaderText = "Hall 3";
  job.BeamProps.GammaM0 = 1.1;
  job.BeamProps.GammaM1 = 1.2;
  // This factor clears to 1.25, not to the 1.0 of the two before it, so the changed value has to
  // differ from 1.25.
  job.BeamProps.GammaM2 = 1.3;
  job.BeamProps.TorsionalBucklingIncluded = false;
  job.BeamProps.EC3DataValid = job.BeamProps.MomentShiftOff = true;
  job.DesignOption.SwitchedOn = true;
  // The reverse of the cleared pattern, in which the first flag is on and the three after it are
  // off.
  job.DesignOption.DesignListFamilyFlags = {false, true, true, true, true};
  job.Buckling2D.InteractionFactorMethod = 1;
  job.Buckling2D.BucklingOutOfPlane = false;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  SetCombinationArrayLengths(job);
  // From here on lengths are written by hand to go with the counts above. The 51 tyings for a
  // count of 50 and the 6 buckling entries for 5 beams are one longer than the count, while the
  // spring nodes and walls equal theirs.
  job.Tyings.resize(51);
  job.SpringNodes.resize(2);
  job.SpringNodes.PlasticPresent = true;
  job.WallOutlines.resize(2);
  job.WallMeshes.resize(2);
  job.WallNodeCount = 40;
  job.GoverningBuckling.resize(6);
  // This member is an array of vectors, and the emptiness test reads the same slot 0. Filling
  // another slot instead would leave that check without effect; the same goes for slot 2 of
  // ModalEndForces below.
  job.Reinforcement3D.ShearReinforcementNeeded3D[0].resize(6);
  job.Earthquake.GroundType = 'D';
  job.Earthquake.SpectrumType = 2;
  job.Earthquake.BehaviourFactor = 4.0;
  job.Earthquake.ImportanceFactor = 1.4;
  job.Earthquake.PeakAcceleration = 2.5;
  job.Earthquake.LowerBound = 0.1;
  job.Earthquake.ModeCount = 3;
  job.Earthquake.EarthquakeCaseNo = 5;
  job.Earthquake.SwitchedOn = job.Earthquake.ExtendedOutput = job.Earthquake.EarthquakeModeCut =
      true;
  // Row 3 is ground type D, counting from A at 0. Nine occurs nowhere in the recommended spectra,
  // so the spectra test can tell whether clearing has overwritten the row.
  job.Earthquake.UserSpectrumType2[3] = {9, 9, 9, 9};
  job.Earthquake.MaxModalNormalForce.assign(10, 1.0);
  job.Earthquake.ModalEndForces[2].resize(4);
  // Changes only the part of the mobile load system that clearing resets. The load count, the
  // loads, the checked beams and AlongConnectedBeams survive a clear, so the test for lasting
  // values sets them itself.
  job.MobileLoadSystem.MaxLoads = 4;
  job.MobileLoadSystem.Direction = 1;
  job.MobileLoadSystem.Angle = 45.0;
  job.MobileLoadSystem.AnyBeamChecked = job.MobileLoadSystem.ShowGeneratedCases3D = true;
  job.MobileLoadsGenerated = true;

  // The tests ask only whether these result arrays end up empty, so any length above zero will do
  // and it need not fit the job's counts.
  state.results.SystemMatrix.assign(100, 1.0);
  state.results.NodeDisplacements3D.assign(100, 1.0);
  state.results.BeamResultStore.assign(3000, 1.0);
  state.results.ModeShapes.resize(3);
  state.results.DynWork.assign(4, 1.0);
  state.Display.ShowNodeNumbers = state.Display.ShowBeamNumbers = state.Display.ShowPlotValues =
      false;
  state.Display.FillPlotWindow = false;
  state.Display.DisplacementFactor = 10.0;
  // The cleared lattice runs from 0 to 10 with a step of 1 in both directions, so an upper limit
  // of 30 and a step of 0.5 both count as changed.
  state.Display.LatticeXMax = state.Display.LatticeYMax = 30.0;
  state.Display.LatticeStepX = state.Display.LatticeStepY = 0.5;
  state.Display.LatticeOn = false;
  state.Display.NodePickRadius = 0.5;
  state.Display.PlotXMax = 12.0;
  state.Display.SavePictureMode = state.Display.EditorSetFilter =
      state.Display.ViewDirectionChanged = true;
  state.Display.AxisNormalDirection = {false, false, true};
  state.Display.PlotLayoutRead = state.Display.SupportReactionsChosen =
      state.Display.EnvelopesChosen = true;
  state.Display.EnvelopeBaseCases = {1, 2};
  state.Display.ReportPictureColours = 2;
  state.Display.ContinuousBeamWizardOn = state.Display.SpringBeamWizardOn = true;
  state.Display.SnapStaaf_AardsnapGrRelatiefStaaf = state.Display.SnapStaaf_Ingeschakeld = false;
  state.Display.SnapStaaf_SnapGrootte = 0.5;
  // Fills the whole array because the table samples it at index 9 only; the changed value has to
  // reach that entry for the row to mean anything.
  state.Plot3D.UserViewFixed.fill(true);
  state.Plot3D.ClickedBeamIndex = 4;
  state.Display.OutputBeamRange = {1, 2, 3};
  state.Display.RangeItems = {4};
  state.Display.CoordinatesEntered = state.Display.ResultPlot2D = state.Display.ResultPlot3D =
      state.Display.DxfImported = true;
  state.Display.PlotBeamLoadsButtonEnabled = state.Display.PlotNodalLoadsButtonEnabled = false;
  state.Work.ShowBaseCases = false;
  state.Work.TempText = "scratch";
  // Unlike the values above, this one must come through clearing unchanged. The emptying test
  // compares it with the same text, so the two literals have to be edited together.
  state.JobFileName = "/jobs/hall.qvi";
}

// One row of the clearing table: how to read a value and what it must be afterwards. Counts, flags
// and factors all pass through a double so that one loop can compare them; a flag becomes 1 or 0
// and the small counts convert without loss. Characters, texts and flag lists are checked outside
// the table.
struct Expectation {
  // Added to the failure message, which would otherwise show the numbers without saying which
  // value they belong to. It points at a string literal, so it stays valid for the whole run.
  const char* name;
  // The lambdas capture nothing and read through their arguments, so a row yields the value at the
  // moment of the call and not the one from when the table was built.
  std::function<double(const Job&, const ProgramState&)> value;
  // Compared without tolerance, so it has to be the very number that clearing stores.
  double expected;
};

// A value newly added to clearing needs two edits: a changed value in Dirty and a row in the
// table. With the row alone, a fresh job that already starts at the expected value would pass
// although clearing never wrote it.
TEST(ClearJobData, GivesEveryListedValueItsClearedValue) {
  Job job;
  ProgramState state;
  Dirty(job, state);
  ClearJobData(job, state);

  // Cleared does not mean zero: the rows expect 1 base case, 1 load system, 10 earthquake modes
  // and a gravity angle of 90. To trace one row, GammaM2 is set to 1.3 by Dirty and must read 1.25
  // after the clear.
  const std::vector<Expectation> table = {
      {"NodeCount", [](const Job& j, const ProgramState&) { return j.NodeCount; }, 0},
      {"BeamCount", [](const Job& j, const ProgramState&) { return j.BeamCount; }, 0},
      {"HingeCount", [](const Job& j, const ProgramState&) { return j.HingeCount; }, 0},
      {"BaseCaseCount", [](const Job& j, const ProgramState&) { return j.BaseCaseCount; }, 1},
      {"CombinationCount", [](const Job& j, const ProgramState&) { return j.CombinationCount; }, 0},
      {"LoadCaseIndex", [](const Job& j, const ProgramState&) { return j.LoadCaseIndex; }, 0},
      {"SpringBeamCount", [](const Job& j, const ProgramState&) { return j.SpringBeamCount; }, 0},
      {"SpringNodeCount", [](const Job& j, const ProgramState&) { return j.SpringNodeCount; }, 0},
      {"InfluenceLineCount", [](const Job& j, const ProgramState&) { return j.InfluenceLineCount; },
       0},
      {"TyingCount", [](const Job& j, const ProgramState&) { return j.TyingCount; }, 0},
      {"LoadSystemCount", [](const Job& j, const ProgramState&) { return j.LoadSystemCount; }, 1},
      {"ShearWallCount", [](const Job& j, const ProgramState&) { return j.ShearWallCount; }, 0},
      {"DesignListCount",
       [](const Job& j, const ProgramState&) { return j.DesignOption.DesignListCount; }, 0},
      {"FixedNodeCount", [](const Job& j, const ProgramState&) { return j.FixedNodeCount; }, 0},
      {"PinnedNodeCount", [](const Job& j, const ProgramState&) { return j.PinnedNodeCount; }, 0},
      {"PrescribedComponentCount",
       [](const Job& j, const ProgramState&) { return j.PrescribedComponentCount; }, 0},
      {"StaticCalculation", [](const Job& j, const ProgramState&) { return j.StaticCalculation; },
       1},
      {"StaticCalculation3D",
       [](const Job& j, const ProgramState&) { return j.StaticCalculation3D; }, 1},
      {"GeomNonLinear", [](const Job& j, const ProgramState&) { return j.GeomNonLinear; }, 0},
      {"MarkedDeviation", [](const Job& j, const ProgramState&) { return j.MarkedDeviation; }, 0},
      {"DeviationsApplied", [](const Job& j, const ProgramState&) { return j.DeviationsApplied; },
       1},
      {"SelfWeight", [](const Job& j, const ProgramState&) { return j.SelfWeight; }, 1},
      {"GravityAngle", [](const Job& j, const ProgramState&) { return j.GravityAngle; }, 90.0},
      {"SteelEModulus", [](const Job& j, const ProgramState&) { return j.SteelEModulus; }, 2.1e8},
      {"NonLinearFactor", [](const Job& j, const ProgramState&) { return j.NonLinearFactor; }, 1.0},
      {"TyingsPresent", [](const Job& j, const ProgramState&) { return j.TyingsPresent; }, 0},
      {"SpringBeamsPresent", [](const Job& j, const ProgramState&) { return j.SpringBeamsPresent; },
       0},
      {"EccentricConnections3D",
       [](const Job& j, const ProgramState&) { return j.EccentricConnections3D; }, 0},
      {"PlasticHinges", [](const Job& j, const ProgramState&) { return j.PlasticHinges; }, 0},
      {"NormalForceDependent",
       [](const Job& j, const ProgramState&) { return j.NormalForceDependent; }, 0},
      {"CalculateShearWalls",
       [](const Job& j, const ProgramState&) { return j.CalculateShearWalls; }, 0},
      {"WallMeshesGenerated",
       [](const Job& j, const ProgramState&) { return j.WallMeshesGenerated; }, 0},
      {"ThreadBeamsOn", [](const Job& j, const ProgramState&) { return j.ThreadBeamsOn; }, 0},
      {"StressCalculation", [](const Job& j, const ProgramState&) { return j.StressCalculation; },
       0},
      {"StressCalculation3D",
       [](const Job& j, const ProgramState&) { return j.StressCalculation3D; }, 0},
      {"ElasticStressCheck", [](const Job& j, const ProgramState&) { return j.ElasticStressCheck; },
       1},
      {"ElasticBucklingCheck",
       [](const Job& j, const ProgramState&) { return j.ElasticBucklingCheck; }, 0},
      {"BucklingCheckEC3", [](const Job& j, const ProgramState&) { return j.BucklingCheckEC3; }, 0},
      {"TimberCheckEC5", [](const Job& j, const ProgramState&) { return j.TimberCheckEC5; }, 0},
      {"ReinforcementCalc", [](const Job& j, const ProgramState&) { return j.ReinforcementCalc; },
       0},
      {"ReinforcementData3D",
       [](const Job& j, const ProgramState&) { return j.ReinforcementData3D; }, 0},
      {"ShiftedMomentLines", [](const Job& j, const ProgramState&) { return j.ShiftedMomentLines; },
       1},
      {"ShiftedMomentLines3D",
       [](const Job& j, const ProgramState&) { return j.ShiftedMomentLines3D; }, 1},
      {"NenConcreteDefaultsInForce",
       [](const Job& j, const ProgramState&) { return j.NenConcreteDefaultsInForce; }, 1},
      {"ConcreteByEurocode", [](const Job& j, const ProgramState&) { return j.ConcreteByEurocode; },
       1},
      {"LumpedMassMatrix", [](const Job& j, const ProgramState&) { return j.LumpedMassMatrix; }, 0},
      {"TempLoadsEntered3D", [](const Job& j, const ProgramState&) { return j.TempLoadsEntered3D; },
       0},
      {"ArbitraryLoadsEntered3D",
       [](const Job& j, const ProgramState&) { return j.ArbitraryLoadsEntered3D; }, 0},
      {"MassesPresent", [](const Job& j, const ProgramState&) { return j.MassesPresent; }, 0},
      {"CalculationAborted", [](const Job& j, const ProgramState&) { return j.CalculationAborted; },
       0},
      {"GammaM0", [](const Job& j, const ProgramState&) { return j.BeamProps.GammaM0; }, 1.0},
      {"GammaM1", [](const Job& j, const ProgramState&) { return j.BeamProps.GammaM1; }, 1.0},
      {"GammaM2", [](const Job& j, const ProgramState&) { return j.BeamProps.GammaM2; }, 1.25},
      {"TorsionalBucklingIncluded",
       [](const Job& j, const ProgramState&) { return j.BeamProps.TorsionalBucklingIncluded; }, 1},
      {"EC3DataValid", [](const Job& j, const ProgramState&) { return j.BeamProps.EC3DataValid; },
       0},
      {"MomentShiftOff",
       [](const Job& j, const ProgramState&) { return j.BeamProps.MomentShiftOff; }, 0},
      {"DesignOption.SwitchedOn",
       [](const Job& j, const ProgramState&) { return j.DesignOption.SwitchedOn; }, 0},
      {"InteractionFactorMethod",
       [](const Job& j, const ProgramState&) { return j.Buckling2D.InteractionFactorMethod; }, 2},
      {"BucklingOutOfPlane",
       [](const Job& j, const ProgramState&) { return j.Buckling2D.BucklingOutOfPlane; }, 1},
      {"Earthquake.SpectrumType",
       [](const Job& j, const ProgramState&) { return j.Earthquake.SpectrumType; }, 1},
      {"Earthquake.BehaviourFactor",
       [](const Job& j, const ProgramState&) { return j.Earthquake.BehaviourFactor; }, 1.5},
      {"Earthquake.ImportanceFactor",
       [](const Job& j, const ProgramState&) { return j.Earthquake.ImportanceFactor; }, 1.0},
      {"Earthquake.PeakAcceleration",
       [](const Job& j, const ProgramState&) { return j.Earthquake.PeakAcceleration; }, 1.0},
      {"Earthquake.LowerBound",
       [](const Job& j, const ProgramState&) { return j.Earthquake.LowerBound; }, 0.2},
      {"Earthquake.ModeCount",
       [](const Job& j, const ProgramState&) { return j.Earthquake.ModeCount; }, 10},
      {"Earthquake.EarthquakeCaseNo",
       [](const Job& j, const ProgramState&) { return j.Earthquake.EarthquakeCaseNo; }, 2},
      {"Earthquake.SwitchedOn",
       [](const Job& j, const ProgramState&) { return j.Earthquake.SwitchedOn; }, 0},
      {"Earthquake.ExtendedOutput",
       [](const Job& j, const ProgramState&) { return j.Earthquake.ExtendedOutput; }, 0},
      {"Earthquake.EarthquakeModeCut",
       [](const Job& j, const ProgramState&) { return j.Earthquake.EarthquakeModeCut; }, 0},
      {"MobileLoadSystem.MaxLoads",
       [](const Job& j, const ProgramState&) { return j.MobileLoadSystem.MaxLoads; }, 10},
      {"MobileLoadSystem.Direction",
       [](const Job& j, const ProgramState&) { return j.MobileLoadSystem.Direction; }, 3},
      {"MobileLoadSystem.Angle",
       [](const Job& j, const ProgramState&) { return j.MobileLoadSystem.Angle; }, 90.0},
      {"MobileLoadSystem.AnyBeamChecked",
       [](const Job& j, const ProgramState&) { return j.MobileLoadSystem.AnyBeamChecked; }, 0},
      {"MobileLoadSystem.ShowGeneratedCases3D",
       [](const Job& j, const ProgramState&) { return j.MobileLoadSystem.ShowGeneratedCases3D; },
       0},
      {"MobileLoadsGenerated",
       [](const Job& j, const ProgramState&) { return j.MobileLoadsGenerated; }, 0},
      {"WallNodeCount", [](const Job& j, const ProgramState&) { return j.WallNodeCount; }, 0},
      // Display and editing state.
      {"ShowNodeNumbers",
       [](const Job&, const ProgramState& s) { return s.Display.ShowNodeNumbers; }, 1},
      {"ShowBeamNumbers",
       [](const Job&, const ProgramState& s) { return s.Display.ShowBeamNumbers; }, 1},
      {"ShowPlotValues", [](const Job&, const ProgramState& s) { return s.Display.ShowPlotValues; },
       1},
      {"FillPlotWindow", [](const Job&, const ProgramState& s) { return s.Display.FillPlotWindow; },
       1},
      {"DisplacementFactor",
       [](const Job&, const ProgramState& s) { return s.Display.DisplacementFactor; }, 50.0},
      {"LatticeXMin", [](const Job&, const ProgramState& s) { return s.Display.LatticeXMin; }, 0.0},
      {"LatticeXMax", [](const Job&, const ProgramState& s) { return s.Display.LatticeXMax; },
       10.0},
      {"LatticeYMin", [](const Job&, const ProgramState& s) { return s.Display.LatticeYMin; }, 0.0},
      {"LatticeYMax", [](const Job&, const ProgramState& s) { return s.Display.LatticeYMax; },
       10.0},
      {"LatticeStepX", [](const Job&, const ProgramState& s) { return s.Display.LatticeStepX; },
       1.0},
      {"LatticeStepY", [](const Job&, const ProgramState& s) { return s.Display.LatticeStepY; },
       1.0},
      {"LatticeOn", [](const Job&, const ProgramState& s) { return s.Display.LatticeOn; }, 1},
      {"NodePickRadius", [](const Job&, const ProgramState& s) { return s.Display.NodePickRadius; },
       0.1},
      {"PlotXMax", [](const Job&, const ProgramState& s) { return s.Display.PlotXMax; }, 0.0},
      {"SavePictureMode",
       [](const Job&, const ProgramState& s) { return s.Display.SavePictureMode; }, 0},
      {"EditorSetFilter",
       [](const Job&, const ProgramState& s) { return s.Display.EditorSetFilter; }, 0},
      {"AxisNormalDirection.X",
       [](const Job&, const ProgramState& s) { return s.Display.AxisNormalDirection[0]; }, 1.0},
      {"AxisNormalDirection.Y",
       [](const Job&, const ProgramState& s) { return s.Display.AxisNormalDirection[1]; }, 1.0},
      {"ViewDirectionChanged",
       [](const Job&, const ProgramState& s) { return s.Display.ViewDirectionChanged; }, 0},
      {"PlotLayoutRead", [](const Job&, const ProgramState& s) { return s.Display.PlotLayoutRead; },
       0},
      {"SupportReactionsChosen",
       [](const Job&, const ProgramState& s) { return s.Display.SupportReactionsChosen; }, 0},
      {"EnvelopesChosen",
       [](const Job&, const ProgramState& s) { return s.Display.EnvelopesChosen; }, 0},
      {"ReportPictureColours",
       [](const Job&, const ProgramState& s) { return s.Display.ReportPictureColours; }, 0},
      {"ContinuousBeamWizardOn",
       [](const Job&, const ProgramState& s) { return s.Display.ContinuousBeamWizardOn; }, 0},
      {"SpringBeamWizardOn",
       [](const Job&, const ProgramState& s) { return s.Display.SpringBeamWizardOn; }, 0},
      {"SnapStaaf_AardsnapGrRelatiefStaaf",
       [](const Job&,
          const ProgramState& s) { return s.Display.SnapStaaf_AardsnapGrRelatiefStaaf; },
       1},
      {"SnapStaaf_Ingeschakeld",
       [](const Job&, const ProgramState& s) { return s.Display.SnapStaaf_Ingeschakeld; }, 1},
      {"SnapStaaf_SnapGrootte",
       [](const Job&, const ProgramState& s) { return s.Display.SnapStaaf_SnapGrootte; }, 0.1},
      {"Plot3D.UserViewFixed[9]",
       [](const Job&, const ProgramState& s) { return s.Plot3D.UserViewFixed[9]; }, 0},
      {"Plot3D.ClickedBeamIndex",
       [](const Job&, const ProgramState& s) { return s.Plot3D.ClickedBeamIndex; }, 0},
      {"ShowBaseCases", [](const Job&, const ProgramState& s) { return s.Work.ShowBaseCases; }, 1},
      {"CoordinatesEntered",
       [](const Job&, const ProgramState& s) { return s.Display.CoordinatesEntered; }, 0},
      {"ResultPlot2D", [](const Job&, const ProgramState& s) { return s.Display.ResultPlot2D; }, 0},
      {"ResultPlot3D", [](const Job&, const ProgramState& s) { return s.Display.ResultPlot3D; }, 0},
      {"DxfImported", [](const Job&, const ProgramState& s) { return s.Display.DxfImported; }, 0},
      {"PlotBeamLoadsButtonEnabled",
       [](const Job&, const ProgramState& s) { return s.Display.PlotBeamLoadsButtonEnabled; }, 1},
      {"PlotNodalLoadsButtonEnabled",
       [](const Job&, const ProgramState& s) { return s.Display.PlotNodalLoadsButtonEnabled; }, 1},
  };
  // EXPECT lets the loop carry on after a mismatch, so a single run names all the values that are
  // off. The exact comparison works for fractions such as 0.1 only while clearing stores the same
  // constant in a double; a computed value or a float member could differ in the last digits.
  for (const auto& e : table) EXPECT_EQ(e.value(job, state), e.expected) << e.name;

  // Through the table a wrong letter would be reported as a number, 68 for D, whereas here it is
  // compared and printed as a character.
  EXPECT_EQ(job.Earthquake.GroundType, 'A');
  EXPECT_EQ(job.DesignOption.DesignListFamilyFlags[0], true);
  EXPECT_EQ(job.DesignOption.DesignListFamilyFlags[1], false);
  EXPECT_EQ(job.DesignOption.DesignListFamilyFlags[2], false);
  EXPECT_EQ(job.DesignOption.DesignListFamilyFlags[3], false);
  EXPECT_TRUE(job.HeaderText.empty());
  EXPECT_TRUE(state.Work.TempText.empty());
}

// Looks at lengths where the table looks at values. A count of 0 says nothing about an array that
// still holds old records, so both kinds of check are needed.
TEST(ClearJobData, EmptiesEveryArrayAndReleasesTheResults) {
  Job job;
  ProgramState state;
  Dirty(job, state);
  ClearJobData(job, state);

  // Dirty has no line of its own that sizes this array or the node and beam arrays after it. They
  // depend on the array length helpers for having entries before the clear.
  EXPECT_TRUE(job.NodeCoords.empty());
  EXPECT_TRUE(job.NodeSupports.empty());
  EXPECT_TRUE(job.BeamNodes.empty());
  EXPECT_TRUE(job.BeamEndStiffness2D.empty());
  EXPECT_TRUE(job.BeamProps.PropertyRows.empty());
  EXPECT_TRUE(job.BeamProps.Prismatic.empty());
  EXPECT_TRUE(job.BeamProps.ThreadBeams.empty());
  EXPECT_TRUE(job.Buckling2D.BucklingRatioIn.empty());
  EXPECT_TRUE(job.GoverningBuckling.empty());
  EXPECT_TRUE(job.Reinforcement3D.ShearReinforcementNeeded3D[0].empty());
  EXPECT_TRUE(job.BaseCaseTexts.empty());
  EXPECT_TRUE(job.CombinationCases.empty());
  // The readers rely on clearing alone leaving no load records: a file
  // without beam loads must not leave stale one-entry records behind.
  EXPECT_TRUE(job.PointLoads.empty());
  EXPECT_TRUE(job.BlockLoads.empty());
  EXPECT_TRUE(job.NodalLoads.empty());
  EXPECT_TRUE(job.NodalLoadCounts.empty());
  EXPECT_TRUE(job.Tyings.empty());
  EXPECT_TRUE(job.SpringNodes.Nodes.empty());
  // Emptying the node list is not enough, as this flag is stored beside it. A leftover true would
  // describe nodes that are gone.
  EXPECT_FALSE(job.SpringNodes.PlasticPresent);
  EXPECT_TRUE(job.WallOutlines.empty());
  EXPECT_TRUE(job.WallMeshes.empty());
  EXPECT_TRUE(job.Earthquake.MaxModalNormalForce.empty());
  EXPECT_TRUE(job.Earthquake.ModalEndForces[2].empty());

  // The results hang on the program state and not on the job, which is why clearing takes both. A
  // matrix kept here would belong to a model that no longer exists.
  EXPECT_TRUE(state.results.SystemMatrix.empty());
  EXPECT_TRUE(state.results.NodeDisplacements3D.empty());
  EXPECT_TRUE(state.results.BeamResultStore.empty());
  EXPECT_TRUE(state.results.ModeShapes.empty());
  EXPECT_TRUE(state.results.DynWork.empty());
  EXPECT_TRUE(state.Display.EnvelopeBaseCases.empty());
  EXPECT_TRUE(state.Display.OutputBeamRange.empty());
  EXPECT_TRUE(state.Display.RangeItems.empty());
  // Not job data: the shell's file names survive.
  EXPECT_EQ(state.JobFileName, "/jobs/hall.qvi");
}

// The counterpart of the tests above: these values must be left alone. Clearing therefore cannot
// be done by assigning a fresh Job, which would put the constructor's values in their place. Dirty
// is not called, and it touches none of the values set here.
TEST(ClearJobData, KeepsTheValuesThatOutliveAJob) {
  Job job;
  ProgramState state;
  job.FrameMode = FrameMode3D;
  job.UnitSystem = {false, 5};
  job.BreakOffCriterion = 1e-7;
  job.FailureCalculation = true;
  job.FailureLowerFactor = 0.5;
  job.FailureUpperFactor = 3.0;
  job.PlasticConnectionsOnly = job.ShearDeformation = job.BucklingCheckEC5 = true;
  job.GravityAxis3D = 'Y';
  job.GravityPositive3D = job.TyingsEntered = job.EccentricConnectionsPresent = true;
  job.NenConcreteConstants[0] = 0.8;
  job.Ec2ConcreteConstants[5] = 0.2;
  job.ShearReinforcementAngle = 60.0;
  job.CompressionDiagonalAngle = 30.0;
  job.Earthquake.MaxEigenfrequencies = 25;
  // The count and the length of the list describe the same three loads. Clearing has to keep both,
  // since a count of 3 over an empty list would send a loop past its end.
  job.MobileLoadSystem.LoadCount = 3;
  job.MobileLoadSystem.Loads = {{0.0, 100.0}, {1.5, 100.0}, {3.0, 50.0}};
  job.MobileLoadSystem.BeamChecked = {true, false};
  job.MobileLoadSystem.AlongConnectedBeams = true;

  ClearJobData(job, state);

  EXPECT_EQ(job.FrameMode, FrameMode3D);
  // The extra parentheses stop the comma between the braces from splitting the macro argument,
  // because the preprocessor does not treat braces as grouping. The check of BeamChecked below
  // needs them for the same reason.
  EXPECT_EQ(job.UnitSystem, (TUnitSystem{false, 5}));
  EXPECT_EQ(job.BreakOffCriterion, 1e-7);
  EXPECT_TRUE(job.FailureCalculation);
  EXPECT_EQ(job.FailureLowerFactor, 0.5);
  EXPECT_EQ(job.FailureUpperFactor, 3.0);
  EXPECT_TRUE(job.PlasticConnectionsOnly);
  EXPECT_TRUE(job.ShearDeformation);
  EXPECT_TRUE(job.BucklingCheckEC5);
  EXPECT_EQ(job.GravityAxis3D, 'Y');
  EXPECT_TRUE(job.GravityPositive3D);
  EXPECT_TRUE(job.TyingsEntered);
  EXPECT_TRUE(job.EccentricConnectionsPresent);
  EXPECT_EQ(job.NenConcreteConstants[0], 0.8);
  EXPECT_EQ(job.Ec2ConcreteConstants[5], 0.2);
  EXPECT_EQ(job.ShearReinforcementAngle, 60.0);
  EXPECT_EQ(job.CompressionDiagonalAngle, 30.0);
  // Earthquake data is kept in part only: this limit stays, while ModeCount next to it goes back
  // to 10. The struct can be neither skipped nor reset as a whole.
  EXPECT_EQ(job.Earthquake.MaxEigenfrequencies, 25);
  // The user's last mobile load system stays for the next job.
  EXPECT_EQ(job.MobileLoadSystem.LoadCount, 3);
  EXPECT_EQ(job.MobileLoadSystem.Loads.size(), 3u);
  EXPECT_EQ(job.MobileLoadSystem.BeamChecked, (std::vector<bool>{true, false}));
  EXPECT_TRUE(job.MobileLoadSystem.AlongConnectedBeams);
}

// The user's own spectra do not outlive a job, unlike the mobile load system: clearing overwrites
// them with the recommended figures. That is why the user tables and the recommended tables are
// held against the same numbers.
TEST(ClearJobData, WritesTheRecommendedSpectraIntoTheUserTables) {
  Job job;
  ProgramState state;
  Dirty(job, state);
  ClearJobData(job, state);
  // EN 1998-1 Table 3.2 (Type 1) and Table 3.3 (Type 2): S, TB, TC, TD for
  // ground types A to E.
  const double type1[5][4] = {{1.0, 0.15, 0.4, 2.0},
                              {1.2, 0.15, 0.5, 2.0},
                              {1.15, 0.2, 0.6, 2.0},
                              {1.35, 0.2, 0.8, 2.0},
                              {1.4, 0.15, 0.5, 2.0}};
  // Written out here rather than read from the job's recommended tables, so that a wrong figure
  // there cannot confirm itself. Rows and columns run as for Type 1: row 2, column 1 is TB for
  // ground type C, 0.1.
  const double type2[5][4] = {{1.0, 0.05, 0.25, 1.2},
                              {1.35, 0.05, 0.25, 1.2},
                              {1.5, 0.1, 0.25, 1.2},
                              {1.8, 0.1, 0.3, 1.2},
                              {1.6, 0.05, 0.25, 1.2}};
  for (int g = 0; g < 5; ++g) {
    for (int k = 0; k < 4; ++k) {
      // The cast turns the sum back into a letter; without it 'A' + 3 would print as 68 and not as
      // D. The trace adds the row and column to a failure, which the four comparisons inside the
      // loop do not show by themselves.
      SCOPED_TRACE(testing::Message() << "ground type " << char('A' + g) << " value " << k);
      EXPECT_EQ(job.Earthquake.RecommendedType1[g][k], type1[g][k]);
      EXPECT_EQ(job.Earthquake.UserSpectrumType1[g][k], type1[g][k]);
      EXPECT_EQ(job.Earthquake.RecommendedType2[g][k], type2[g][k]);
      // For g = 3 and k = 0 this entry held 9 after Dirty and must now be 1.8.
      EXPECT_EQ(job.Earthquake.UserSpectrumType2[g][k], type2[g][k]);
    }
  }
}

// Starts from a used job, so the defaults have to replace old contents and cannot lean on a
// freshly built object.
TEST(NewJobDefaults, MakesAnEmpty2DJobWithOneBaseCase) {
  Job job;
  ProgramState state;
  Dirty(job, state);
  // Dirty touches neither this flag nor the deviation points. Without these two lines the checks
  // near the end could pass on values that had never been changed.
  job.DesignOption.Recalculation = true;
  state.DeviationPoints = {{{1, 2}, {3, 4}}};
  NewJobDefaults(job, state);

  EXPECT_EQ(job.NodeCount, 0);
  EXPECT_EQ(job.BeamCount, 0);
  EXPECT_EQ(job.CombinationCount, 0);
  EXPECT_EQ(job.BaseCaseCount, 1);
  // One entry although there are no beams, where clearing alone leaves this list empty.
  EXPECT_EQ(job.BeamProps.Prismatic, std::vector<bool>{true});
  // ASSERT ends the test if the length is wrong, because the lines after it index entry 0 and
  // would read outside an empty array. The later ASSERT lines guard their indexing in the same
  // way.
  ASSERT_EQ(job.DistributedLoads.size(), 1u);
  EXPECT_EQ(job.DistributedLoads[0].size(), 1u);
  EXPECT_EQ(job.DistributedLoads[0].Beam[0], 0);
  // A load record is spread over parallel lists, so one record needs an entry in this list as well
  // as in Beam. Were one list shorter, an index valid for the first would run past the end of the
  // other.
  EXPECT_EQ(job.DistributedLoads[0].SizeJ.size(), 1u);
  ASSERT_EQ(job.MomentLoads.size(), 1u);
  EXPECT_EQ(job.MomentLoads[0].PlasticMark.size(), 1u);
  // Two groups here, not one: group 0 holds a single record for beam 0, and group 1 exists but has
  // no records. The length of 2 makes both indexes below valid.
  ASSERT_EQ(job.BlockLoads.size(), 2u);
  EXPECT_EQ(job.BlockLoads[0].Beam, std::vector<std::uint16_t>{0});
  EXPECT_EQ(job.BlockLoads[1].size(), 0u);
  ASSERT_EQ(job.TriangularLoads.size(), 1u);
  EXPECT_EQ(job.TriangularLoads[0].Beam, std::vector<std::uint16_t>{0});
  ASSERT_EQ(job.PointLoads.size(), 1u);
  EXPECT_EQ(job.PointLoads[0].Beam, std::vector<std::uint16_t>{0});
  EXPECT_EQ(job.TemperatureLoadCounts, TBereik{0});
  EXPECT_EQ(job.NodalLoadCounts, TBereik{0});
  // A single entry that says no, rather than an empty list, so entry 0 can be read without asking
  // for the length first.
  EXPECT_EQ(job.ArbitraryLoadsPresent, std::vector<bool>{false});
  EXPECT_EQ(job.PointLoadCounts, TBereik{0});
  EXPECT_FALSE(job.DesignOption.Recalculation);
  EXPECT_EQ(state.DeviationPoints[1][1], 0.0);
  EXPECT_TRUE(state.Work.ShowBaseCases);
}

// Compares the first result with that of a second call on a copy that was changed in between. The
// copy has to be independent: if it shared its arrays with the first job, Dirty would change both
// and the comparison would lose its meaning.
TEST(NewJobDefaults, SecondCallGivesTheSameState) {
  Job a;
  ProgramState sa;
  NewJobDefaults(a, sa);
  Job b = a;
  ProgramState sb;
  Dirty(b, sb);
  NewJobDefaults(b, sb);
  // EXPECT_TRUE around == asks only for a comparison operator, not for a printable type. The price
  // is that a failure does not tell which member differs.
  EXPECT_TRUE(a.BeamProps == b.BeamProps);
  EXPECT_TRUE(a.PointLoads == b.PointLoads);
  EXPECT_TRUE(a.Earthquake == b.Earthquake);
  EXPECT_EQ(a.TyingCount, b.TyingCount);
}

// Count, list and flag record the tyings in three places, and all three must be reset together. If
// the count of 50 stayed over an emptied list, the 3D job would look up tyings that do not exist.
TEST(ClearJobData, A3DJobReadAfterA2DJobWithTyingsHasNone) {
  Job job;
  ProgramState state;
  NewJobDefaults(job, state);
  job.TyingCount = 50;
  job.Tyings.resize(51);
  job.TyingsPresent = true;
  // What the 3D reader does first.
  ClearJobData(job, state);
  // Clearing keeps the frame mode of the previous job, so a reader that switches to another kind
  // of job has to set it itself.
  job.FrameMode = FrameMode3D;
  EXPECT_EQ(job.TyingCount, 0);
  EXPECT_TRUE(job.Tyings.empty());
  EXPECT_FALSE(job.TyingsPresent);
}

// Clearing leaves this store empty, so the single entry has to come from a separate call.
TEST(InitResultStore, GivesTheStoreOneEntry) {
  Results r;
  InitResultStore(r);
  // The braces make a vector of one element with the value 0.0; with parentheses the number would
  // be taken as a length and give an empty vector.
  EXPECT_EQ(r.BeamResultStore, std::vector<double>{0.0});
}

// Goes further than clearing: the frame mode, which a clear keeps for the next job, must be empty
// here too.
TEST(FinalizeModel, ReleasesEverything) {
  Job job;
  ProgramState state;
  Dirty(job, state);
  FinalizeModel(job, state);
  EXPECT_TRUE(job.NodeCoords.empty());
  EXPECT_TRUE(job.FrameMode.empty());
  EXPECT_TRUE(state.results.SystemMatrix.empty());
}

}  // namespace
}  // namespace quorv::job_clearing_test
