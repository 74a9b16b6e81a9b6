#include "engine2d/beam_result_store_2d.h"

#include <gtest/gtest.h>

#include "engine_2d_fixture.h"
#include "model/recording_user_interface.h"
#include "model/result_vectors.h"

namespace quorv::beam_result_store_2d_test {
namespace {

// The end-force store holds, case after case and beam after beam, N V M at
// node I and then at node J; the per-beam store gives them back by case,
// beam and component.
TEST(FillBeamResultStore2D, CopiesTheEndForcesInReportOrder) {
  Job job;
  job.BeamCount = 3;
  job.BaseCaseCount = 2;
  Results results;
  results.SystemMatrix.assign(2 * 3 * 6 + 2, 0.0);
  for (int j = 0; j < 36; ++j) SetSystemValue(results, j, 100.0 + j);
  RecordingUserInterface ui;
  FillBeamResultStore2D(job, results, ui);
  EXPECT_EQ(GetResultStore2D(job, results, 0, 0, 0), 100.0);
  EXPECT_EQ(GetResultStore2D(job, results, 0, 1, 3), 109.0);  // case 1, beam 2, N at J
  EXPECT_EQ(GetResultStore2D(job, results, 1, 0, 0), 118.0);
  EXPECT_EQ(GetResultStore2D(job, results, 1, 2, 5), 135.0);
  EXPECT_GE(results.BeamResultStore.size(), 2001u);
  EXPECT_TRUE(ui.events.empty());
}

}  // namespace
}  // namespace quorv::beam_result_store_2d_test

namespace quorv::beam_result_store_2d_test {
namespace {

// The self weight per unit length in every unit system: density x area x g
// times the unit factor of the load vectors (kN m 1e-3, kN mm 1e-12, N m 1,
// N mm 1e-9; in 1, ft 1728, yd 46656 for lb and cwt alike), tapered beams
// with width x height at each end.
TEST(FillBeamResultStore2D, SelfWeightPerUnitSystem) {
  struct Row {
    bool iso;
    std::uint8_t unit;
    double factor;
  };
  const Row rows[] = {{true, 1, 1e-3},  {true, 2, 1e-12}, {true, 3, 1.0},    {true, 4, 1e-9},
                      {false, 1, 1.0},  {false, 2, 1728}, {false, 3, 46656}, {false, 4, 1.0},
                      {false, 5, 1728}, {false, 6, 46656}};
  for (const Row& r : rows) {
    FrameBuilder2D f;
    f.Node(0, 0), f.Node(4, 0), f.Node(8, 0);
    f.Beam(1, 2, {2.1e8, 0.02, 1e-4, 0.0, 0.3, 7850.0});
    f.Beam(2, 3, {2.1e8, 0.0, 0.0, 0.0, 0.3, 2500.0});
    f.Tapered(2, 0.3, 0.6, 0.4);
    Job job = f.Build();
    job.SelfWeight = true;
    job.UnitSystem = {r.iso, r.unit};
    job.GravityAccel = r.iso ? 9.80665 : 1.0;
    job.NonLinearFactor = 1.5;
    Results results;
    RecordingUserInterface ui;
    FillBeamResultStore2D(job, results, ui);
    const double g = job.GravityAccel * 1.5 * r.factor;
    ASSERT_EQ(results.SelfWeightLoads2D.size(), 2u);
    EXPECT_DOUBLE_EQ(results.SelfWeightLoads2D[0][0], 7850.0 * 0.02 * g);
    EXPECT_DOUBLE_EQ(results.SelfWeightLoads2D[0][1], 7850.0 * 0.02 * g);
    EXPECT_DOUBLE_EQ(results.SelfWeightLoads2D[1][0], 2500.0 * 0.3 * 0.6 * g);
    EXPECT_DOUBLE_EQ(results.SelfWeightLoads2D[1][1], 2500.0 * 0.3 * 0.4 * g);
  }
}

// The self weight the evaluation reads is the load the calculation applied:
// the fixed-end shear of a fixed-fixed beam under it is w L / 2.
TEST(FillBeamResultStore2D, SelfWeightIsTheLoadTheCalculationApplied) {
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(5, 0);
  f.Beam(1, 2, {2.1e8, 0.02, 1e-4, 0.0, 0.3, 7850.0});
  f.Fix(1), f.Fix(2);
  Job job = f.Build();
  job.SelfWeight = true;
  job.GravityAngle = 270.0;
  EngineRun2D run(job);
  ASSERT_TRUE(run.RunWithLoads());
  FillBeamResultStore2D(run.job, run.state.results, run.ui);
  const double w = run.state.results.SelfWeightLoads2D[0][0];
  EXPECT_NEAR(GetResultStore2D(run.job, run.state.results, 0, 0, 4), w * 5 / 2, 1e-12);
}

// Callers fill the store before every evaluation: on unchanged results the
// fill does nothing, after a new calculation it copies again.
TEST(FillBeamResultStore2D, CopiesOncePerResultSet) {
  FrameBuilder2D f(2);
  f.Node(0, 0), f.Node(5, 0);
  f.Beam(1, 2);
  f.Fix(1);
  f.DistributedLoad(1, 1, 3.0, 3.0, 270.0);
  f.PointLoad(2, 1, 2.0, 4.0, 270.0);
  EngineRun2D run(f.Build());
  ASSERT_TRUE(run.RunWithLoads());
  Results& results = run.state.results;
  FillBeamResultStore2D(run.job, results, run.ui);
  const double vI = GetResultStore2D(run.job, results, 0, 0, 1);
  EXPECT_NEAR(vI, 15.0, 1e-9);
  SetResultStore2D(run.job, results, 0, 0, 1, 99.0);
  FillBeamResultStore2D(run.job, results, run.ui);
  EXPECT_EQ(GetResultStore2D(run.job, results, 0, 0, 1), 99.0) << "copied again";
  // A load added to the job is a new load index.
  run.job.PointLoadCounts[1] = 0;
  FillBeamResultStore2D(run.job, results, run.ui);
  EXPECT_EQ(GetResultStore2D(run.job, results, 0, 0, 1), vI);
  run.job.PointLoadCounts[1] = 1;
  FillBeamResultStore2D(run.job, results, run.ui);
  SetResultStore2D(run.job, results, 0, 0, 1, 99.0);
  ASSERT_TRUE(run.RunWithLoads());
  FillBeamResultStore2D(run.job, results, run.ui);
  EXPECT_EQ(GetResultStore2D(run.job, results, 0, 0, 1), vI) << "a new run copies again";
}

// The loads of a beam come in stored order, from the index or by a scan.
TEST(FillBeamResultStore2D, GroupsTheLoadsOfEveryCaseByBeam) {
  FrameBuilder2D f(2);
  for (int i = 0; i < 4; ++i) f.Node(4.0 * i, 0.0);
  for (int i = 1; i <= 3; ++i) f.Beam(i, i + 1);
  f.PointLoad(2, 3, 1.0, 1.0, 90.0);
  f.PointLoad(2, 1, 1.0, 2.0, 90.0);
  f.PointLoad(2, 3, 1.0, 3.0, 90.0);
  f.PointLoad(2, 7, 1.0, 4.0, 90.0);  // outside the job: never comes
  Job job = f.Build();
  Results results;
  RecordingUserInterface ui;
  auto loads = [&](std::int32_t beam) {
    std::vector<std::size_t> l;
    ForEachBeamLoad2D(job, results, BeamLoadKind2D::Point, 1, beam,
                      [&](std::size_t i) { l.push_back(i); });
    return l;
  };
  const std::vector<std::size_t> three{0, 2}, one{1}, none{};
  EXPECT_EQ(loads(3), three) << "by a scan";
  FillBeamResultStore2D(job, results, ui);
  EXPECT_EQ(loads(3), three);
  EXPECT_EQ(loads(1), one);
  EXPECT_EQ(loads(2), none);
  EXPECT_EQ(loads(7), none);
}

}  // namespace
}  // namespace quorv::beam_result_store_2d_test
