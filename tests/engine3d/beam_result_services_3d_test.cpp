// The services every reader of 3D beam results uses: the geometry of the
// current beam, the end coordinates, the per-beam store and when it is
// refilled, the unit factors, the modal lines and the displacement reader.
#include "engine3d/beam_result_services_3d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "beam_evaluation_fixture_3d.h"
#include "engine3d/results_report_3d.h"

namespace quorv::beam_result_services_3d_test {
namespace {

// Each beam is measured through a filled-in results state. The first table checks only direction
// in plan, and the second half checks length with offset ends, where three services must agree on
// the same value.
TEST(BeamResultServices3D, GeometryOfVerticalAndEccentricBeams) {
  const struct {
    const char* name;
    std::array<double, 3> end;
    // Sine and cosine of the beam's direction in plan. For the end (3, 4, 2) the plan length is 5,
    // giving 4/5 and 3/5; the rise of 2 does not enter. A vertical beam has no plan direction and
    // gets 0 and 1.
    double sinPlan, cosPlan;
  } cases[] = {
      {"vertical", {0, 0, 4}, 0.0, 1.0},
      {"a millionth of its length off vertical", {4e-6, 0, 4}, 0.0, 1.0},
      {"inclined", {3, 4, 2}, 0.8, 0.6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HandStore3D s(SingleBeam3D(c.end));
    ASSERT_TRUE(GetBeamGeometry3D(s.job, s.results, s.st, 1, 0));
    EXPECT_DOUBLE_EQ(s.st.Geometry.BeamSinPlan, c.sinPlan);
    EXPECT_DOUBLE_EQ(s.st.Geometry.BeamCosPlan, c.cosPlan);
  }

  Job job = SingleBeam3D({4, 0, 0});
  job.EccentricConnections3D = true;
  // The first three values shift node I, the last three node J. The beam then runs from (0.1, 0.2,
  // -0.3) to (4, -0.5, 0.4), so its components are 3.9, -0.7 and 0.7.
  job.BeamEccentricities[0] = {0.1, 0.2, -0.3, 0.0, -0.5, 0.4};
  HandStore3D s(job);
  ASSERT_TRUE(GetBeamGeometry3D(s.job, s.results, s.st, 1, 0));
  const double want = std::sqrt(3.9 * 3.9 + 0.7 * 0.7 + 0.7 * 0.7);
  EXPECT_DOUBLE_EQ(s.st.Geometry.BeamLength, want);
  EXPECT_DOUBLE_EQ(s.st.Work.DiagramStep, want / 200.0);
  TBeamEnds3D ends;
  ASSERT_TRUE(GetBeamEnds3D(s.job, 1, ends));
  EXPECT_EQ(ends.NodeI, 1);
  EXPECT_EQ(ends.NodeJ, 2);
  EXPECT_DOUBLE_EQ(ends.XI, 0.1);
  EXPECT_DOUBLE_EQ(ends.ZJ, 0.4);
  double length = 0.0;
  GetBeamLength3D(s.job, length, 1);
  EXPECT_DOUBLE_EQ(length, want);
  // A beam outside the job is a failure, read nowhere.
  EXPECT_FALSE(GetBeamGeometry3D(s.job, s.results, s.st, 2, 0));
  // Beam numbers start at 1, so 0 is as much outside the job as 2 is in a job of one beam.
  EXPECT_FALSE(GetBeamEnds3D(s.job, 0, ends));
}

// The steps build on one another: the first fill leaves the copy that the later steps expect to be
// kept or replaced.
TEST(BeamResultServices3D, StoreHoldsTheEarthquakeSlotAndIsRefilledOnlyAfterNewResults) {
  for (const bool quake : {false, true}) {
    SCOPED_TRACE(quake ? "earthquake on" : "earthquake off");
    Job job = SingleBeam3D({4, 0, 0});
    job.Earthquake.SwitchedOn = quake;
    job.Earthquake.EarthquakeCaseNo = 2;
    HandStore3D s(job);
    std::array<double, 12> f{};
    for (std::size_t k = 0; k < 12; ++k) f[k] = 1.0 + k;
    s.SetEnds(0, 1, f);
    for (double& v : f) v *= 10.0;
    // Slot 1 is written in both passes, but only counts as a stored case when the earthquake is
    // on.
    s.SetEnds(1, 1, f);
    FillBeamResultStore3D(s.job, s.results, s.st, s.ui);
    EXPECT_EQ(StoredCaseCount3D(s.job), quake ? 2 : 1);
    EXPECT_EQ(GetResultStore3D(s.job, s.results, 0, 0, 11), 12.0);
    if (quake) {
      EXPECT_EQ(GetResultStore3D(s.job, s.results, 1, 0, 0), 10.0);
    }
    // The earthquake case sets the node-I forces, negated.
    s.st.Work.ShownFactor = 2.0;
    ASSERT_TRUE(GetBeamGeometry3D(s.job, s.results, s.st, 1, quake ? 1 : 0));
    // Component 6 is the first one at node J: 7 in slot 0 and 70 in slot 1, doubled by the shown
    // factor.
    EXPECT_EQ(s.st.EndForcesJ3D[0], quake ? 140.0 : 14.0);
    if (quake) {
      // Component 2 in slot 1 is 30; doubled and negated it gives -60.
      EXPECT_EQ(s.st.EndForcesI3D[2], -60.0);
    }

    // A store written without a new version is not read again; a new run is.
    SetSystemValue(s.results, 11, -1.0);
    FillBeamResultStore3D(s.job, s.results, s.st, s.ui);
    EXPECT_EQ(GetResultStore3D(s.job, s.results, 0, 0, 11), 12.0);
    // Whoever changes the end forces must raise the version, or readers keep getting the old copy,
    // as the 12 above shows.
    BumpEndForceStoreVersion3D(s.results);
    FillBeamResultStore3D(s.job, s.results, s.st, s.ui);
    EXPECT_EQ(GetResultStore3D(s.job, s.results, 0, 0, 11), -1.0);
    // A released store is filled again.
    s.results.BeamResultStore.assign(1, 0.0);
    // The version has not changed since the last fill, so it cannot be the only test: the fill
    // must also notice that the store itself is gone.
    FillBeamResultStore3D(s.job, s.results, s.st, s.ui);
    EXPECT_EQ(GetResultStore3D(s.job, s.results, 0, 0, 11), -1.0);
  }
}

TEST(BeamResultServices3D, UnitFactorsFromNAndMm) {
  const struct {
    TUnitSystem units;
    std::array<double, 3> want;
  } cases[] = {
      {{true, 1}, {0.001, 1e-6, 1e-9}},
      {{true, 2}, {1.0, 0.001, 0.001}},
      {{true, 3}, {0.001, 0.001, 1e-6}},
      {{true, 4}, {1.0, 1.0, 1.0}},
      {{false, 2}, {7.0, 8.0, 9.0}},  // imperial: left as the caller set them
  };
  for (const auto& c : cases) {
    Job job;
    job.UnitSystem = c.units;
    // Start values that match no metric factor, so an argument left untouched shows up, and the
    // imperial row can prove that nothing was written.
    double a = 7.0, b = 8.0, d = 9.0;
    GetUnitFactors3D(job, a, b, d);
    EXPECT_EQ(a, c.want[0]) << int(c.units.UnitNo);
    EXPECT_EQ(b, c.want[1]) << int(c.units.UnitNo);
    EXPECT_EQ(d, c.want[2]) << int(c.units.UnitNo);
  }
}

TEST(BeamResultServices3D, ModalLinesAndTheDisplacementReader) {
  ModalResultsInMemory3D modal;
  modal.ModeEndForces.assign(3, {});
  modal.ModeEndForces[1].assign(2, std::vector<double>(24, 0.0));
  // Mode 2 in direction Y, beam 2: node I (1 .. 6), node J (10 .. 60).
  for (std::size_t k = 0; k < 6; ++k) {
    modal.ModeEndForces[1][1][12 + k] = 1.0 + k;
    modal.ModeEndForces[1][1][18 + k] = 10.0 * (1.0 + k);
  }
  TBeamEvaluation3D st;
  // Eight intervals have nine points, 0 to 8, so each line needs nine entries before the
  // interpolation writes into it.
  for (auto* line : {&st.DistributionN, &st.DistributionVy, &st.DistributionVz,
                     &st.DistributionM, &st.DistributionMy, &st.DistributionMz})
    line->assign(9, 0.0);
  // At point 0 the value is the node-I force negated, at point 8 the node-J force as stored;
  // points between lie on the straight line joining them.
  ASSERT_TRUE(InterpolateModalEndForces3D(modal, st, 2, 0, 8, true, 1, 2));
  EXPECT_EQ(st.DistributionVz[0], -3.0);
  ASSERT_TRUE(InterpolateModalEndForces3D(modal, st, 2, 8, 8, true, 1, 2));
  EXPECT_EQ(st.DistributionMz[8], 60.0);
  ASSERT_TRUE(InterpolateModalEndForces3D(modal, st, 2, 4, 8, false, 1, 2));
  // Halfway, N is -1 + 4 x 11 / 8 = 4.5. Passing false instead of true turns the sign of the whole
  // line, giving -4.5.
  EXPECT_EQ(st.DistributionN[4], -(-1.0 + 4.0 * (10.0 + 1.0) / 8.0));
  // Point 9 lies past the last of eight intervals, and zero intervals would mean dividing by zero;
  // both are refused.
  EXPECT_FALSE(InterpolateModalEndForces3D(modal, st, 2, 9, 8, true, 1, 2));
  EXPECT_FALSE(InterpolateModalEndForces3D(modal, st, 2, 0, 0, true, 1, 2));

  HandStore3D s(SingleBeam3D({4, 0, 0}, 2));
  // Cases and freedoms count from 0 here: case 1 is the second, and 6 + 4 is the fifth freedom of
  // the second node. With two nodes the value lands at 10 + 12 + 1 = 23.
  SetNodeDisplacement3D(s.job, s.results, 1, 6 + 4, 0.25);
  // Dof + Case x 6 x NodeCount + 1.
  EXPECT_EQ(s.results.NodeDisplacements3D[static_cast<std::size_t>(10 + 1 * 6 * 2 + 1)], 0.25);
  EXPECT_EQ(ReadNodeDisplacement3D(s.job, s.results, 1, 10), 0.25);
}

}  // namespace
}  // namespace quorv::beam_result_services_3d_test
