// The check pass along a solved 2D beam answered by the design checks.
#include <gtest/gtest.h>

#include "../engine2d/beam_evaluation_fixture.h"
#include "design/beam_distributions_2d.h"
#include "design/point_checks_2d.h"

namespace quorv::design_checks_pass_2d_test {
namespace {

// A simple beam of 6 m under 4 kN/m: M max = q L^2 / 8 = 18 kN m, on a
// modulus of 1e-4 m3 180 N/mm2 at both fibres; allowables 160 / -160.
Job SimpleBeam() {
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(6, 0);
  f.Beam(1, 2, TSection2D{2.1e8, 1e-2, 1e-4, 0.0, 0.3, 0.0});
  f.Pin(1);
  f.Support(2, FreeMarker, 0.0, FreeMarker);
  f.DistributedLoad(1, 1, 4.0, 4.0, 270.0);
  Job& j = f.job();
  j.SelfWeight = false;
  PropertyRow& r = j.BeamProps.PropertyRows[0];
  r[PropModulusAbove] = r[PropModulusUnder] = 1e-4;
  r[PropMaxTension] = 160, r[PropMaxCompression] = -160;
  return f.Build();
}

TEST(DesignChecksPass2D, UnityAndShapeAlongAPrismaticBeam) {
  Job job = SimpleBeam();
  job.BucklingCheckEC3 = true;  // asks the pass for the shape letter
  job.StressCalculation = true;
  BeamEvaluationRun run(job);
  ASSERT_TRUE(run.Calculate());
  DesignPointChecks2D checks;
  run.s.Checks = &checks;
  run.Base(1, 1, false);
  EXPECT_FALSE(run.s.ChecksNotAvailable);
  EXPECT_NEAR(run.s.UnityCheck, 180.0 / 160.0, 1e-9);
  EXPECT_NEAR(run.s.UnityCheckMin, 0.0, 1e-9);
  // Fibre stresses: sigmaN - sigmaUnder and sigmaN + sigmaAbove.
  EXPECT_NEAR(run.s.FibreStress1Min, -180.0, 1e-9);
  EXPECT_NEAR(run.s.FibreStress2Max, 180.0, 1e-9);
  EXPECT_EQ(run.s.ShapeLetter, 'C');
  EXPECT_NEAR(checks.State.ShapeMaxMoment, 18.0, 1e-9);
  EXPECT_NEAR(checks.State.ShapeMaxMomentConverted, 18e6, 1e-3);
  EXPECT_NEAR(checks.State.CheckBeamLength, 6000.0, 1e-9);
}

TEST(DesignChecksPass2D, TaperedBeamStresses) {
  Job job = SimpleBeam();
  BeamEvaluationRun run(job);
  run.run.job.BeamProps.Prismatic[1] = false;
  PropertyRow& r = run.run.job.BeamProps.PropertyRows[0];
  // 0.1 m wide, 0.3 m high: W = 0.1 x 0.09 / 6 = 1.5e-3 m3, 12 N/mm2 at 18 kN m.
  r[PropVi] = r[PropVj] = 0.3, r[PropWidth] = 0.1;
  ASSERT_TRUE(run.Calculate());
  DesignPointChecks2D checks;
  run.s.Checks = &checks;
  run.Base(1, 1, false);
  EXPECT_FALSE(run.s.ChecksNotAvailable);
  EXPECT_NEAR(run.s.UnityCheck, 12.0 / 160.0, 1e-9);
}

}  // namespace
}  // namespace quorv::design_checks_pass_2d_test
