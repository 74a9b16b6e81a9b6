/*
 * Checks the factor that each kind of quantity takes, the changes that are refused, an overflow
 * that stops the whole conversion, and walks through the sub-units that must return the same job.
 * ConvertModelUnits finds the new system already set in the job and gets the old one separately.
 * In these tests the old one equals the new one afterwards, even when nothing was converted, so a
 * following change starts from the right place.
 */
#include "model/unit_conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "model/job.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"

namespace quorv::unit_conversion_test {
namespace {

// The flag is true for SI and false for imperial, and the number selects the pair of force and
// length within that system: 1 to 4 for SI, 1 to 6 for imperial.
constexpr TUnitSystem KNm{true, 1}, KNmm{true, 2}, Nm{true, 3}, Nmm{true, 4};
constexpr TUnitSystem LbIn{false, 1}, LbFt{false, 2}, LbYd{false, 3};
constexpr TUnitSystem CwtIn{false, 4}, CwtFt{false, 5}, CwtYd{false, 6};

// A sized job of two nodes, one beam and one base case of each kind's loads.
Job SmallJob(bool is3D) {
  Job job;
  if (is3D) job.FrameMode = FrameMode3D;
  job.NodeCount = 2;
  job.BeamCount = 1;
  // The sizing reads the counts, so it has to come after them.
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  job.BeamNodes[0] = {1, 2};
  job.BeamProps.Prismatic[1] = true;
  job.DistributedLoads[0].resize(1);
  job.PointLoads[0].resize(1);
  job.MomentLoads[0].resize(1);
  // Lists of two entries, because the cases below address entry 1.
  job.SpringNodes.resize(2);
  job.Tyings.resize(2);
  job.DesignOption.DesignListProps2D.resize(2);
  job.Buckling2D.InertiaOutOfPlane.resize(1);
  return job;
}

// Converts `job` from `from` to `to` as the units window's Yes does.
void Convert(Job& job, TUnitSystem from, TUnitSystem to, RecordingUserInterface& ui) {
  ProgramState state;
  TUnitSystem previous = from;
  // The job names the new system while its numbers are still in the old one; that is the state the
  // conversion starts from.
  job.UnitSystem = to;
  ConvertModelUnits(job, state, previous, ui);
  EXPECT_EQ(previous, to);
}

using Field = std::function<double&(Job&)>;

// The field is a function returning a reference, so the same entry writes the value before the
// conversion and reads the result after it.
struct Case {
  const char* what;
  bool is3D;
  Field field;
  TUnitSystem from, to;
  double value, expected;
};

// A factor is the force ratio and the length ratio, each to the power in the quantity's dimension.
// From kN, m to N, mm both are 1000: a moment takes 1000 x 1000, so 3 becomes 3e6; a distributed
// load takes 1000 / 1000 and stays 10; the E-modulus takes 1000 / 1000², so 2.1e8 becomes 210000;
// an inertia takes 1000⁴, so 1e-4 becomes 1e8.
TEST(ConvertModelUnits, QuantitiesTakeTheFactorOfTheirDimension) {
  // Some values must pass unchanged: the marker of a free support, a fixed support's 0, a
  // prescribed rotation, the density, and an end stiffness as large as 5e21, which counts as
  // rigid. Next to that, a finite end stiffness of 5e3 does take the moment factor and becomes
  // 5e9.
  const double inf = FreeMarker;
  // With 36 inches to the yard, one unit of area becomes 36² = 1296, a section modulus 36³ = 46656
  // and an inertia 36⁴ = 1679616. A cwt is 100 lb here, so 500 becomes 5. In a tying the place in
  // the matrix decides: the arm of 2 m becomes 2000, the inverse arm 0.5 becomes 0.0005, and the
  // rotation term has no length in it and stays 0.5.
  const std::vector<Case> cases = {
      {"node X", false, [](Job& j) -> double& { return j.NodeCoords[0][0]; }, KNm, Nmm, 2.5, 2500},
      {"distributed load", false, [](Job& j) -> double& { return j.DistributedLoads[0].SizeI[0]; },
       KNm, Nmm, 10, 10},
      {"E-modulus", false,
       [](Job& j) -> double& { return j.BeamProps.PropertyRows[0][PropEModulus]; }, KNm, Nmm,
       2.1e8, 210000},
      {"moment load", false, [](Job& j) -> double& { return j.MomentLoads[0].Size[0]; }, KNm, Nmm,
       3, 3e6},
      {"inertia", false, [](Job& j) -> double& { return j.BeamProps.PropertyRows[0][PropVj]; },
       KNm, Nmm, 1e-4, 1e8},
      {"point load", false, [](Job& j) -> double& { return j.PointLoads[0].Size[0]; }, LbIn,
       CwtYd, 500, 5},
      {"point load place", false, [](Job& j) -> double& { return j.PointLoads[0].Distance[0]; },
       LbIn, CwtYd, 72, 2},
      {"mass", false, [](Job& j) -> double& { return j.NodeMasses[0][0]; }, LbIn, CwtYd, 200, 2},
      {"area", false, [](Job& j) -> double& { return j.BeamProps.PropertyRows[0][PropVi]; },
       CwtYd, LbIn, 1, 1296},
      {"section modulus", false,
       [](Job& j) -> double& { return j.BeamProps.PropertyRows[0][PropModulusAbove]; }, CwtYd,
       LbIn, 1, 46656},
      {"inertia yd to in", false,
       [](Job& j) -> double& { return j.BeamProps.PropertyRows[0][PropVj]; }, CwtYd, LbIn, 1,
       1679616},
      {"force cwt,in to cwt,ft", false, [](Job& j) -> double& { return j.PointLoads[0].Size[0]; },
       CwtIn, CwtFt, 7, 7},
      {"mass cwt,in to cwt,ft", false, [](Job& j) -> double& { return j.NodeMasses[0][0]; },
       CwtIn, CwtFt, 7, 7},
      {"length cwt,in to cwt,ft", false, [](Job& j) -> double& { return j.NodeCoords[1][1]; },
       CwtIn, CwtFt, 24, 2},
      {"fixed support", false, [](Job& j) -> double& { return j.NodeSupports[1][0]; }, KNm, Nmm,
       0, 0},
      {"free support", false, [](Job& j) -> double& { return j.NodeSupports[1][1]; }, KNm, Nmm,
       inf, inf},
      {"prescribed rotation", false, [](Job& j) -> double& { return j.NodeSupports[1][2]; }, KNm,
       Nmm, 0.01, 0.01},
      {"3D peak acceleration", true,
       [](Job& j) -> double& { return j.Earthquake.PeakAcceleration; }, KNm, KNmm, 3, 3000},
      {"3D peak acceleration back", true,
       [](Job& j) -> double& { return j.Earthquake.PeakAcceleration; }, KNmm, KNm, 3000, 3},
      // Values worked out by hand for the quantities a first version got wrong or left out.
      {"mass moment of inertia", false, [](Job& j) -> double& { return j.NodeMasses[0][1]; }, LbIn,
       CwtFt, 5, 5 * 0.01 / 144},
      {"peak acceleration in imperial units", true,
       [](Job& j) -> double& { return j.Earthquake.PeakAcceleration; }, LbIn, LbFt, 386.1,
       32.175},
      {"stiffness read as rigid", false,
       [](Job& j) -> double& { return j.BeamEndStiffness2D[0].FlexuralI; }, KNm, Nmm, 5e21, 5e21},
      {"finite end stiffness", false,
       [](Job& j) -> double& { return j.BeamEndStiffness2D[0].FlexuralJ; }, KNm, Nmm, 5e3, 5e9},
      {"design list area", false,
       [](Job& j) -> double& { return j.DesignOption.DesignListProps2D[1].Area; }, KNm, KNmm,
       0.00538, 5380},
      {"design list inertia", false,
       [](Job& j) -> double& { return j.DesignOption.DesignListProps2D[1].Inertia; }, KNm, KNmm,
       8.356e-5, 8.356e7},
      {"out-of-plane inertia", false,
       [](Job& j) -> double& { return j.Buckling2D.InertiaOutOfPlane[0]; }, KNm, KNmm, 1e-4, 1e8},
      {"initial deviation", false, [](Job& j) -> double& { return j.NodeDeviations[0][1]; }, KNm,
       KNmm, 0.01, 10},
      {"tying arm", false, [](Job& j) -> double& { return j.Tyings[1].T[0][2]; }, KNm, KNmm, 2,
       2000},
      {"tying inverse arm", false, [](Job& j) -> double& { return j.Tyings[1].T[2][0]; }, KNm,
       KNmm, 0.5, 0.0005},
      {"tying rotation term", false, [](Job& j) -> double& { return j.Tyings[1].T[2][2]; }, KNm,
       KNmm, 0.5, 0.5},
      {"warping constant", true,
       [](Job& j) -> double& { return j.BeamProps.PropertyRows[0][Prop3Warping]; }, KNm, KNmm,
       1e-7, 1e11},
      {"3D shear modulus", true,
       [](Job& j) -> double& { return j.BeamProps.PropertyRows[0][Prop3ShearModulus]; }, Nm,
       Nmm, 8e10, 8e4},
      {"spring rotation constant", false,
       [](Job& j) -> double& { return j.SpringNodes.Constants[1][3]; }, KNm, Nm, 2, 2000},
      {"spring translation constant", false,
       [](Job& j) -> double& { return j.SpringNodes.Constants[1][1]; }, KNm, KNmm, 2000, 2},
      {"density", false, [](Job& j) -> double& { return j.BeamProps.PropertyRows[0][PropDensity]; },
       KNm, Nmm, 7850, 7850},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Job job = SmallJob(c.is3D);
    c.field(job) = c.value;
    RecordingUserInterface ui;
    Convert(job, c.from, c.to, ui);
    // The tolerance is relative, so for an expected 0 it is 0 as well and a fixed support must
    // stay exactly fixed.
    EXPECT_NEAR(c.field(job), c.expected, 1e-12 * std::fabs(c.expected));
    EXPECT_EQ(ui.TextNumbers(), std::vector<int>{3825});
  }
}

TEST(ConvertModelUnits, RefusedChangesLeaveEveryNumber) {
  struct Refusal {
    const char* what;
    TUnitSystem from, to;
    std::vector<int> texts;
  };
  // Only a change between SI and imperial gives a message. An equal unit and a number outside its
  // range, such as 7 for SI or 0 for imperial, are passed over silently.
  for (const Refusal& r : {Refusal{"SI to imperial", KNm, LbIn, {3826}},
                           Refusal{"imperial to SI", CwtFt, Nmm, {3826}},
                           Refusal{"same unit", KNmm, KNmm, {}},
                           Refusal{"old number out of range", TUnitSystem{true, 7}, KNm, {}},
                           Refusal{"new number out of range", LbIn, TUnitSystem{false, 0}, {}}}) {
    SCOPED_TRACE(r.what);
    Job job = SmallJob(false);
    job.NodeCoords[1][0] = 6.0;
    job.PointLoads[0].Size[0] = 12.0;
    ProgramState state;
    state.ExampleLoaded = true;
    job.UnitSystem = r.to;
    // Copied after the new system was set, so the comparison also requires that a refusal does not
    // put the old system back in the job.
    const Job before = job;
    TUnitSystem previous = r.from;
    RecordingUserInterface ui;
    ConvertModelUnits(job, state, previous, ui);
    EXPECT_EQ(job, before);
    // The old system moves on even after a refusal.
    EXPECT_EQ(previous, r.to);
    EXPECT_TRUE(state.ExampleLoaded);
    EXPECT_EQ(ui.TextNumbers(), r.texts);
  }
}

TEST(ConvertModelUnits, AProductThatWouldNotStayFiniteConvertsNothing) {
  Job job = SmallJob(false);
  job.NodeCoords[1][0] = 6.0;
  // The largest double is about 1.8e308, and -1e306 times 1000 would be -1e309.
  job.PointLoads[0].Size[0] = -1e306;  // times 1000 is no number
  job.UnitSystem = Nmm;
  const Job before = job;
  ProgramState state;
  TUnitSystem previous = KNm;
  RecordingUserInterface ui;
  ConvertModelUnits(job, state, previous, ui);
  // The coordinate of 6.0 could have been converted without trouble, but it has to stay too: one
  // value that overflows keeps the whole job as it was, never half in each unit.
  EXPECT_EQ(job, before);
  EXPECT_EQ(previous, Nmm);
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{9410});
}

// Every converted value, then a number in each of a few quantities that
// stay, and a walk through every sub-unit and back: converted values return
// within rounding, everything else exactly.
void RoundTrip(bool is3D, const std::vector<TUnitSystem>& path) {
  Job job = SmallJob(is3D);
  // These lists are empty in the small job. Giving them entries lets the walk below visit their
  // values too.
  job.WallMeshes.resize(1);
  job.WallMeshes[0].Points.resize(3);
  job.WallProperties.resize(1);
  job.LoadSystem.resize(2);
  job.InfluenceLines.resize(2);
  job.DesignOption.DesignListProps3D.resize(2);
  job.Buckling2D.TimberTorsionInertia.resize(1);
  job.Buckling2D.DesignListTimberInertia[0].resize(2);
  job.SpringNodes.LimitsRotation.resize(2);
  job.UnitSystem = path.front();
  // Sized as the conversion sizes them, so that its sizing changes nothing.
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  int k = 0;
  // Gives values from 1.0 to 11.36 that differ from one to the next, so a value that is missed,
  // converted twice or exchanged with its neighbour shows up. None is 0, which would hide a wrong
  // factor.
  ForEachConvertedValue(job, [&](const ConvertedQuantity&, double& v) { v = 1.0 + 0.37 * (++k % 29); });
  // These get nonzero values for the same reason: a factor applied to one of them by mistake
  // changes it.
  job.BeamProps.PropertyRows[0][PropDensity] = 7850;
  job.BeamProps.PropertyRows[0][PropPoisson] = 0.3;
  job.BeamProps.PropertyRows[0][PropMaxTension] = 235;
  job.Earthquake.BehaviourFactor = 1.5;
  job.TemperatureLoads.resizeLoads(0, 1);
  job.TemperatureLoads.Values[0][0] = {20.0, 0.5, 1.2e-5};
  job.DistributedLoads[0].Angle[0] = 90.0;
  job.BeamProps.ReinforcementRows[0][1] = 30.0;  // a grade
  job.GraphicalLattice = {4, 5, 6};
  job.BeamEndStiffness2D[0].AxialI = FreeMarker;
  const Job start = job;

  RecordingUserInterface ui;
  TUnitSystem previous = path.front();
  ProgramState state;
  for (std::size_t i = 1; i < path.size(); ++i) {
    job.UnitSystem = path[i];
    // The call leaves the old system equal to the new one, so each step starts where the last one
    // ended without the loop setting it.
    ConvertModelUnits(job, state, previous, ui);
  }
  EXPECT_EQ(job.UnitSystem, start.UnitSystem);

  std::vector<double> want, got;
  Job a = start;
  // Both jobs have the same shape and are visited in the same order, so equal positions in the two
  // lists hold the same quantity.
  ForEachConvertedValue(a, [&](const ConvertedQuantity&, double& v) { want.push_back(v); });
  ForEachConvertedValue(job, [&](const ConvertedQuantity&, double& v) { got.push_back(v); });
  ASSERT_EQ(want.size(), got.size());
  for (std::size_t i = 0; i < want.size(); ++i)
    EXPECT_NEAR(got[i], want[i], 1e-12 * std::fabs(want[i])) << "value " << i;
  std::size_t i = 0;
  // Puts the exact starting values back over the rounded ones. What the comparison of the whole
  // job then still tests is everything that is not converted, and that has to be exactly equal.
  ForEachConvertedValue(job, [&](const ConvertedQuantity&, double& v) { v = want[i++]; });
  EXPECT_TRUE(job == start);
}

TEST(ConvertModelUnits, RoundTripsThroughEverySubUnitReturnTheJob) {
  {
    SCOPED_TRACE("SI");
    // The step to imperial is refused, and so is the one back, so the numbers stay in N, mm
    // throughout. The walk has to return to that same sub-unit before it goes on, or the next
    // factor would not fit the numbers.
    RoundTrip(false, {KNm, KNmm, Nm, Nmm, LbIn, Nmm, KNm});
    RoundTrip(true, {KNm, KNmm, Nm, Nmm, LbIn, Nmm, KNm});
  }
  {
    SCOPED_TRACE("imperial");
    // Here the detour goes from cwt, in to SI and back in the same way, and the other steps pass
    // through all six imperial sub-units.
    RoundTrip(false, {LbIn, LbFt, LbYd, CwtIn, KNm, CwtIn, CwtFt, CwtYd, LbIn});
    RoundTrip(true, {LbIn, LbFt, LbYd, CwtIn, KNm, CwtIn, CwtFt, CwtYd, LbIn});
  }
}

}  // namespace
}  // namespace quorv::unit_conversion_test
