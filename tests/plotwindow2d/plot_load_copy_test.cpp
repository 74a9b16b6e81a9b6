// The loads a load plot draws: base cases copied, combinations composed
// from their base cases, unsaved edits of the open load windows followed.
#include <gtest/gtest.h>

#include "plot_load_fixtures.h"
#include "plotwindow2d/plot_load_copy.h"

namespace quorv::plot_test::plot_load_copy_test {
namespace {

// Five beams in a row, three base cases.
Job FiveBeams() {
  return LoadedFrame({{0, 0}, {2, 0}, {4, 0}, {6, 0}, {8, 0}, {10, 0}},
                     {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}}, 3);
}

PlotLoadCopy Build(const Job& job, bool base, int c, const PlotLoadSources& s = FakeSources{}) {
  // The builder fills an object of the caller, so a fresh one per call keeps the loads of an
  // earlier build out. The case index c counts from 0.
  PlotLoadCopy copy;
  BuildPlotLoadCopy(job, {base, c, true}, s, copy);
  return copy;
}

TEST(PlotLoadCopy, CombinationListsEveryLoadOfItsCasesTimesTheirFactors) {
  Job job = FiveBeams();
  AddPoint(job, 1, 4, 0.5, 10.0);
  AddPoint(job, 1, 4, 1.5, 20.0);
  AddPoint(job, 3, 4, 0.5, 10.0);
  AddPoint(job, 3, 4, 1.0, -4.0);
  AddPoint(job, 2, 4, 1.0, 99.0);  // not in the combination
  Combination(job, 1, {1, 3}, {1.0, 1.5});
  const PlotLoadCopy copy = Build(job, false, 0);
  const TStaafPuntBelasting& p = copy.PointOf(0);
  ASSERT_EQ(p.size(), 4u);
  // The order is that of the cases in the combination and then of the loads within a case. Case 3
  // is multiplied by 1.5, giving 15 and -6. The two loads at 0.5 are not merged.
  EXPECT_EQ(p.Size, (std::vector<double>{10.0, 20.0, 15.0, -6.0}));
  EXPECT_EQ(p.Distance, (std::vector<double>{0.5, 1.5, 0.5, 1.0}));
  for (BeamNumber16 b : p.Beam) EXPECT_EQ(b, 4);
}

TEST(PlotLoadCopy, NodalLoadsOfACombinationAreSummedPerNode) {
  Job job = FiveBeams();
  job.NodalLoads[0][3 * 2] = 10.0;  // F-X at node 3
  job.NodalLoads[1][3 * 2] = 5.0;
  job.NodalLoads[1][3 * 2 + 2] = 2.0;  // a moment at node 3
  Combination(job, 1, {1, 2}, {1.35, 1.5});
  const std::vector<double> row = Build(job, false, 0).NodalOf(0, job.NodeCount);
  // 10 * 1.35 + 5 * 1.5 = 21 for the force, and 2 * 1.5 = 3 for the moment that only case 2 has.
  // Unlike beam loads, nodal loads keep one value per node and component.
  EXPECT_NEAR(row[6], 21.0, 1e-12);
  EXPECT_NEAR(row[8], 3.0, 1e-12);
}

TEST(PlotLoadCopy, AZeroFactorStillListsItsLoads) {
  Job job = FiveBeams();
  AddDistributed(job, 2, 1, 3.0, 4.0);
  Combination(job, 1, {2}, {0.0});
  const PlotLoadCopy copy = Build(job, false, 0);
  const auto& d = copy.DistributedOf(0);
  // The load stays in the list with both ends at 0, so a factor of zero does not make it
  // disappear.
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d.SizeI[0], 0.0);
  EXPECT_EQ(d.SizeJ[0], 0.0);
}

TEST(PlotLoadCopy, ArbitraryLoadsOfTwoCasesOnOneBeamStaySeparate) {
  Job job = FiveBeams();
  SetArbitrary(job, 1, 2, {{0.0, 1.0}, {2.0, 3.0}});
  SetArbitrary(job, 2, 2, {{0.5, 2.0}, {1.5, 2.0}});
  Combination(job, 1, {1, 2}, {2.0, 1.0});
  const PlotLoadCopy copy = Build(job, false, 0);
  const auto& a = copy.ArbitraryOf(0);
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0].Beam, 2);
  EXPECT_EQ(a[1].Beam, 2);
  // The points are stored flat from index 2 on, as place and value in turn. Index 3 is the first
  // value, 1.0 * 2.0, and index 4 is the second place, which a factor must not move.
  EXPECT_EQ(a[0].Points[3], 2.0);  // value times its factor
  EXPECT_EQ(a[0].Points[4], 2.0);  // places unchanged
  EXPECT_EQ(a[1].Points[2], 0.5);
  EXPECT_TRUE(copy.ArbitraryInModel);
}

TEST(PlotLoadCopy, TheKindOpenInTheChooserIsCopiedPerBaseCaseInCombinationMode) {
  Job job = FiveBeams();
  AddDistributed(job, 1, 1, 1.0, 1.0);
  AddDistributed(job, 2, 2, 2.0, 2.0);
  AddPoint(job, 1, 3, 1.0, 5.0);
  Combination(job, 1, {1, 2}, {1.0, 1.0});
  FakeSources s;
  s.chooser = true;
  s.chooserKind = PlotKindDistributed;
  s.kindOpen[PlotKindDistributed] = true;
  const PlotLoadCopy copy = Build(job, false, 0, s);
  // For the kind being edited, the index means a base case even though a combination was asked
  // for, so entry 1 below is base case 2.
  EXPECT_EQ(copy.DistributedOf(0).size(), 1u);  // base case 1 only
  EXPECT_EQ(copy.DistributedOf(1).SizeI, (std::vector<double>{2.0}));
  EXPECT_EQ(copy.PointOf(0).size(), 1u);  // the other kinds are composed
}

TEST(PlotLoadCopy, ACombinationNamingARemovedCaseSkipsIt) {
  Job job = FiveBeams();
  AddPoint(job, 1, 1, 1.0, 5.0);
  job.NodalLoads[0][0] = 1.0;
  // The job has three base cases, so case 7 cannot be read. Its part is left out, and case 1 keeps
  // its own factor of 1.0.
  Combination(job, 1, {1, 7}, {1.0, 1.5});
  const PlotLoadCopy copy = Build(job, false, 0);
  EXPECT_EQ(copy.PointOf(0).size(), 1u);
  EXPECT_EQ(copy.NodalOf(0, job.NodeCount)[0], 1.0);
  EXPECT_EQ(CombinationParts(job, 0).size(), 1u);
}

TEST(PlotLoadCopy, ShortCaseArraysAreReadAsFarAsTheyGo) {
  Job job = FiveBeams();
  AddPoint(job, 1, 1, 1.0, 5.0);
  job.PointLoadCounts[0] = 4;  // more than listed
  job.NodalLoads.resize(1);
  job.TemperatureLoadCounts[0] = 6;  // more temperature loads than beams, none listed
  const PlotLoadCopy copy = Build(job, true, 0);
  EXPECT_EQ(copy.PointOf(0).size(), 1u);
  // Case 3 has no row in the shortened array but still yields a full one: 6 nodes with 3 values
  // each.
  EXPECT_EQ(copy.NodalOf(2, job.NodeCount).size(), 18u);
  EXPECT_TRUE(copy.Temperature.Beams[0].empty());
}

TEST(PlotLoadCopy, TheNodalCaseFollowsTheOpenWindowsTyping) {
  Job job = FiveBeams();
  job.NodalLoads[1][1] = 3.0;
  FakeSources s;
  s.nodalOpen = true;
  s.nodalActive = true;
  // The working rows are indexed by case from 0, so this is case 2, with 18 values for 6 nodes.
  s.working[1] = std::vector<double>(18, 0.0);
  s.working[1][1] = 8.0;
  EXPECT_EQ(Build(job, true, 1, s).NodalOf(1, job.NodeCount)[1], 8.0);
  s.nodalActive = false;
  // Once the window is no longer active the value stored in the job counts again, although the
  // window is still open.
  EXPECT_EQ(Build(job, true, 1, s).NodalOf(1, job.NodeCount)[1], 3.0);
  // No combinations are composed while the window is open.
  Combination(job, 1, {2}, {1.0});
  // The row exists but stays zero, although case 2 holds a 3 at this place.
  EXPECT_EQ(Build(job, false, 0, s).NodalOf(0, job.NodeCount)[1], 0.0);
}

TEST(PlotLoadCopy, TheCurrentBeamTakesTheEccentricEndsAndKeepsItsDirectionWhenShort) {
  // Nodes 2 and 3 coincide, so beam 2 has no length and no direction of its own.
  Job job = LoadedFrame({{0, 0}, {3, 4}, {3, 4}}, {{1, 2}, {2, 3}}, 1);
  PlotBeamState s;
  ASSERT_TRUE(SetCurrentPlotBeam(job, 1, s));
  EXPECT_DOUBLE_EQ(s.BeamLength, 5.0);
  EXPECT_DOUBLE_EQ(s.BeamCos, 0.6);
  ASSERT_TRUE(SetCurrentPlotBeam(job, 2, s));
  EXPECT_EQ(s.BeamLength, 0.0);
  // The state is handed on from call to call. Computing a direction from length 0 would divide by
  // zero, so the 4 / 5 of beam 1 is kept.
  EXPECT_DOUBLE_EQ(s.BeamSin, 0.8);  // the previous beam's
  EXPECT_FALSE(SetCurrentPlotBeam(job, 3, s));
  job.EccentricConnectionsPresent = true;
  job.BeamEccentricities[0] = {1.0, 0.0, 0.0, 0.0, 0, 0};
  ASSERT_TRUE(SetCurrentPlotBeam(job, 1, s));
  EXPECT_DOUBLE_EQ(s.BeamXI, 1.0);
  // The first end moves 1 along X, so the beam runs from (1, 0) to (3, 4): 2 across and 4 up.
  EXPECT_NEAR(s.BeamLength, std::sqrt(4.0 + 16.0), 1e-12);
}

}  // namespace
}  // namespace quorv::plot_test::plot_load_copy_test
