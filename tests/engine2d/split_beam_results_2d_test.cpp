// A beam split by any of the split operations carries its loads and its end
// connections as the whole beam did: the deflection at the split node is the
// closed-form deflection of the unsplit beam at that place.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine_2d_fixture.h"
#include "model/beam_edits.h"

namespace quorv::split_beam_results_2d_test {
namespace {

constexpr double kE = 2.1e8, kI = 1e-4, kEI = kE * kI;
constexpr double kL = 10.0, kX = 4.0;  // split 4 m from node I

struct SplitWay {
  std::string name;
  std::function<bool(Job&)> split;
};

// The three ways to put a node at 4 m into beam 1 (nodes 1 at 0, 2 at 10).
std::vector<SplitWay> SplitWays() {
  const auto addNode = [](Job& job) {
    job.NodeCount += 1;
    SetNodeArrayLengths(job);
    SetCaseArrayLengths(job);
    job.NodeCoords[2] = {kX, 0.0, 0.0};
    job.NodeSupports[3] = {FreeMarker, FreeMarker, FreeMarker, FreeMarker, FreeMarker, FreeMarker};
  };
  return {
      {"at a distance", [](Job& job) { return SplitBeam2D(job, 0, kX); }},
      {"at a point", [](Job& job) { return SplitBeamAtPoint2D(job, 1, 1, {kX, 0.0, 0.0}); }},
      {"at a node",
       [addNode](Job& job) {
         addNode(job);
         return SplitBeamAtNode2D(job, 1, 3);
       }},
  };
}

// Simply supported: a uniform load q and a point load P at 7 m, beyond the
// split. Deflection at x < a: q x (L^3 - 2 L x^2 + x^3) / 24 EI plus
// P b x (L^2 - b^2 - x^2) / 6 L EI with b = 3: 124 q / EI + 15 P / EI.
TEST(SplitBeamResults2D, SimplySupportedBeamKeepsItsDeflection) {
  const double q = 2.0, p = 5.0;
  const double expected = -(124.0 * q + 15.0 * p) / kEI;
  for (const SplitWay& way : SplitWays()) {
    FrameBuilder2D f;
    f.Node(0, 0), f.Node(kL, 0);
    f.Beam(1, 2, {kE, 1e-2, kI});
    f.Pin(1);
    f.Support(2, FreeMarker, 0.0, FreeMarker);
    f.DistributedLoad(1, 1, q, q, 270.0);
    f.PointLoad(1, 1, 7.0, p, 270.0);
    Job job = f.Build();
    job.SelfWeight = false;
    ASSERT_TRUE(way.split(job)) << way.name;
    ASSERT_EQ(job.BeamCount, 2) << way.name;
    ASSERT_EQ(job.NodeCount, 3) << way.name;
    EngineRun2D run(job);
    ASSERT_TRUE(run.RunWithLoads()) << way.name;
    EXPECT_TRUE(Relative(run.D(3, 1), expected, 1e-9)) << way.name;
  }
}

// Fixed at 0, the beam hinged at its end J at the fixed node 2: a propped
// cantilever. Deflection at x from the fixed end under q:
// q x^2 (3 L^2 - 5 L x + 2 x^2) / 48 EI = 44 q / EI at 4 m. A hinge left at
// the split node would give a different frame (and deflection).
TEST(SplitBeamResults2D, AHingeAtJStaysAtNodeJ) {
  const double q = 3.0;
  const double expected = -44.0 * q / kEI;
  for (const SplitWay& way : SplitWays()) {
    FrameBuilder2D f;
    f.Node(0, 0), f.Node(kL, 0);
    f.Beam(1, 2, {kE, 1e-2, kI});
    f.Fix(1), f.Fix(2);
    f.Hinge(1, 2);
    f.DistributedLoad(1, 1, q, q, 270.0);
    Job job = f.Build();
    job.SelfWeight = false;
    ASSERT_TRUE(way.split(job)) << way.name;
    EngineRun2D run(job);
    ASSERT_TRUE(run.RunWithLoads()) << way.name;
    EXPECT_TRUE(Relative(run.D(3, 1), expected, 1e-9)) << way.name;
  }
}

}  // namespace
}  // namespace quorv::split_beam_results_2d_test
