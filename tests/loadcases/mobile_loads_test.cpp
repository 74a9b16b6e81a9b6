// The mobile-load generator: the placement of a moving system of point loads
// over checked beams, the clean-up, the commit into the job and the window
// model's checks. Every expected place is worked by hand from the rules:
// places at k * L / (places - 1), the end zone 0.001 L, the tolerance
// 0.0001 L, continued loads at offset + p - L (reverse: Lv - (offset + p - L)).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "loadcases/mobile_load_window_model.h"
#include "loadcases/mobile_loads.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/unit_conversion.h"

namespace quorv::mobile_loads_test {
namespace {

// A beam from nodeI to nodeJ, with the number of places the system takes on it, both ends
// included: 10 m with 6 places gives steps of 10 / 5 = 2 m.
struct BeamSpec {
  std::int32_t nodeI, nodeJ;
  double length;
  std::int32_t places;
};

// Numbers the beams from 1 in list order, so beam 2 in an expected load is the second spec, and
// ticks each of them. Beams are connected only where their specs share a node number. A load is a
// pair of its position p in the system and its size.
MobilePlacementInput Placement(const std::vector<BeamSpec>& beams,
                               const std::vector<std::array<double, 2>>& loads, bool along) {
  MobilePlacementInput in;
  for (std::size_t j = 0; j < beams.size(); ++j) {
    in.beams.push_back({static_cast<std::int32_t>(j + 1), beams[j].nodeI, beams[j].nodeJ, beams[j].length});
    in.checked.push_back(true);
    in.places.push_back(beams[j].places);
  }
  in.loads = loads;
  in.alongConnected = along;
  return in;
}

// Placement alone still returns cases that hold no load. The clean-up takes them out, so an index
// into this result counts only the cases that remain.
std::vector<MobileCase> Placed(const MobilePlacementInput& in) {
  std::vector<MobileCase> cases = PlaceMobileLoads(in);
  CleanUpMobileCases(cases);
  return cases;
}

// The text of a case that stays on beam j; Onward gives that of a case that started on beam j and
// ran on to beam v.
std::string OnBeam(int j) { return Text(4071) + FormatInt(j); }
std::string Onward(int j, int v) { return Text(4069) + FormatInt(j) + Text(4070) + FormatInt(v); }

// Compares load by load in order, so a case with the right loads in another sequence fails too.
void ExpectLoads(const MobileCase& c, const std::vector<MobileLoad>& want, const std::string& what) {
  SCOPED_TRACE(what);
  // Guards the indexing below. A failed ASSERT leaves only this helper, so the calling test goes
  // on with its next case.
  ASSERT_EQ(c.loads.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(c.loads[i].beam, want[i].beam) << "load " << i;
    // Distances come out of divisions and subtractions and get a tolerance; sizes are passed on
    // unchanged and must match exactly.
    EXPECT_NEAR(c.loads[i].distance, want[i].distance, 1e-9) << "load " << i;
    EXPECT_EQ(c.loads[i].value, want[i].value) << "load " << i;
  }
}

// A 2D frame of straight beams along X (3D: the same line), nodes at the
// given X coordinates, sized as the load windows expect.
Job LineJob(const std::vector<double>& xs, const std::vector<std::array<int, 2>>& beams,
            bool is3D = false, int baseCases = 1) {
  Job job;
  job.FrameMode = is3D ? FrameMode3D : FrameMode2D;
  // Each count is set before the call that sizes its arrays, and the elements are filled after
  // that call. Nodes and beams are numbered from 1 but stored from 0: node 2 is NodeCoords[1].
  job.NodeCount = static_cast<std::int32_t>(xs.size());
  SetNodeArrayLengths(job);
  for (std::size_t n = 0; n < xs.size(); ++n) job.NodeCoords[n] = {xs[n], 0.0, 0.0};
  job.BeamCount = static_cast<std::int32_t>(beams.size());
  SetBeamArrayLengths(job);
  for (std::size_t b = 0; b < beams.size(); ++b)
    job.BeamNodes[b] = {static_cast<NodeNumber>(beams[b][0]), static_cast<NodeNumber>(beams[b][1])};
  job.BaseCaseCount = baseCases;
  // Equal counts mean that every case is an entered one and none is generated yet.
  job.EnteredBaseCaseCount = baseCases;
  SetCaseArrayLengths(job);
  return job;
}

// The places hold one entry for each beam, in beam order, and all those beams are ticked. A test
// that wants a beam left out overwrites BeamChecked after this call.
void SetSystem(Job& job, const std::vector<std::array<double, 2>>& loads, std::vector<std::int32_t> places,
               bool along = false) {
  TMobielLaststelsel& m = job.MobileLoadSystem;
  m.LoadCount = static_cast<std::int32_t>(loads.size());
  m.Loads = loads;
  m.PlacesOnBeam = places;
  m.BeamChecked.assign(places.size(), true);
  m.AlongConnectedBeams = along;
}

// ---- Placement ------------------------------------------------------------------------

TEST(PlaceMobileLoads, OneLoadCrossingASimpleBeam) {
  const auto cases = Placed(Placement({{1, 2, 10.0, 6}}, {{0, 100}}, false));
  ASSERT_EQ(cases.size(), 6u);
  // Steps of 10 / 5 = 2 m. The places 0 and 10 fall in the end zones of 0.001 x 10 = 0.01 m and
  // move to 0.01 and 9.99.
  const double at[] = {0.01, 2, 4, 6, 8, 9.99};
  for (std::size_t k = 0; k < 6; ++k) {
    EXPECT_EQ(cases[k].description, OnBeam(1));
    ExpectLoads(cases[k], {{1, at[k], 100}}, "place " + std::to_string(k));
  }
}

TEST(PlaceMobileLoads, LoadsBeyondTheEndAreDroppedWithoutContinuation) {
  const auto cases = Placed(Placement({{1, 2, 10.0, 6}}, {{0, 100}, {3, 50}}, false));
  // The second load stands 3 m ahead of the first. At offset 8 it would be at 11, past the 10 m
  // beam, and is left out, but the first load keeps the case alive.
  ASSERT_EQ(cases.size(), 6u) << "no case lost all its loads";
  ExpectLoads(cases[0], {{1, 0.01, 100}, {1, 3, 50}}, "offset 0");
  ExpectLoads(cases[3], {{1, 6, 100}, {1, 9, 50}}, "offset 6");
  ExpectLoads(cases[4], {{1, 8, 100}}, "offset 8: the second at 11");
  ExpectLoads(cases[5], {{1, 9.99, 100}}, "offset 10: the second at 13");
}

// Beam 1 carries nothing (its system starts beyond it); beam 2, not
// connected, keeps three cases that must keep their own texts.
TEST(PlaceMobileLoads, CasesLeftEmptyAreRemovedAndTextsStayWithTheirCases) {
  // The load runs 12 m ahead of the offset. On the 10 m beam it is past the end at each of the six
  // places; on the 20 m beam, in steps of 4 m, the offsets 0, 4 and 8 put it at 12, 16 and 20, and
  // the other three beyond the end. The raw count of 12 shows that placement keeps the nine empty
  // cases.
  const auto raw = PlaceMobileLoads(Placement({{1, 2, 10.0, 6}, {3, 4, 20.0, 6}}, {{12, 100}}, false));
  EXPECT_EQ(raw.size(), 12u);
  const auto cases = Placed(Placement({{1, 2, 10.0, 6}, {3, 4, 20.0, 6}}, {{12, 100}}, false));
  ASSERT_EQ(cases.size(), 3u);
  const double at[] = {12, 16, 19.98};
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(cases[k].description, OnBeam(2));
    ExpectLoads(cases[k], {{2, at[k], 100}}, "case " + std::to_string(k));
  }
}

TEST(PlaceMobileLoads, ChainInLineContinuesOntoTheNextBeam) {
  const auto cases = Placed(Placement({{1, 2, 10.0, 6}, {2, 3, 5.0, 6}}, {{0, 100}, {3, 50}}, true));
  // Beam 2 gives five cases instead of six, because its place at 0 would repeat the system
  // standing at the end of beam 1.
  ASSERT_EQ(cases.size(), 11u) << "6 + 6 - 1";
  EXPECT_EQ(cases[3].description, OnBeam(1));
  EXPECT_EQ(cases[4].description, Onward(1, 2));
  ExpectLoads(cases[4], {{1, 8, 100}, {2, 1, 50}}, "offset 8");
  EXPECT_EQ(cases[5].description, Onward(1, 2));
  ExpectLoads(cases[5], {{1, 9.99, 100}, {2, 3, 50}}, "offset 10");
  // Beam 2 from its second place: its start is beam 1's last place.
  EXPECT_EQ(cases[6].description, OnBeam(2));
  ExpectLoads(cases[6], {{2, 1, 100}, {2, 4, 50}}, "beam 2 at 1");
  // The second load reaches 2 + 3 = 5, exactly the end of beam 2, and moves in by 0.001 x 5 =
  // 0.005. One step further it is at 6 with no beam to go on to, and it drops out.
  ExpectLoads(cases[7], {{2, 2, 100}, {2, 4.995, 50}}, "beam 2 at 2");
  ExpectLoads(cases[8], {{2, 3, 100}}, "beam 2 at 3");
  ExpectLoads(cases[9], {{2, 4, 100}}, "beam 2 at 4");
  ExpectLoads(cases[10], {{2, 4.995, 100}}, "beam 2 at 5");
}

TEST(PlaceMobileLoads, ReverseConnectionRunsBackFromNodeJ) {
  // Beam 2 runs from node 3 to node 2, so the system enters it at node J while distances are still
  // measured from node I.
  const auto cases = Placed(Placement({{1, 2, 10.0, 6}, {3, 2, 5.0, 6}}, {{0, 100}, {3, 50}}, true));
  // The system coming from beam 1 enters beam 2 at node 2, not at node 3, so the place at 0 on
  // beam 2 repeats nothing and stays: 6 + 6 = 12.
  ASSERT_EQ(cases.size(), 12u) << "beam 2 starts at its own node I";
  ExpectLoads(cases[4], {{1, 8, 100}, {2, 4, 50}}, "offset 8: 5 - (8 + 3 - 10)");
  ExpectLoads(cases[5], {{1, 9.99, 100}, {2, 2, 50}}, "offset 10");
  ExpectLoads(cases[6], {{2, 0.005, 100}, {2, 3, 50}}, "beam 2 at 0");
  // Past node 2 again, back onto beam 1 from its node J.
  EXPECT_EQ(cases[9].description, Onward(2, 1));
  // The second load is at 3 + 3 = 6, 1 m past the 5 m beam, which is 10 - 1 = 9 on beam 1. At
  // offset 5 it is 3 m past, hence the 7 below.
  ExpectLoads(cases[9], {{2, 3, 100}, {1, 9, 50}}, "beam 2 at 3");
  ExpectLoads(cases[11], {{2, 4.995, 100}, {1, 7, 50}}, "beam 2 at 5");
}

TEST(PlaceMobileLoads, SecondBeamAtTheNodeGetsAForkCase) {
  // Beams 2 and 3 both start at node 2, where beam 1 ends. With three places each the offsets are
  // 0, 5 and 10 on beam 1, and only at 10 does the second load pass node 2.
  const auto cases = Placed(
      Placement({{1, 2, 10.0, 3}, {2, 3, 5.0, 3}, {2, 4, 5.0, 3}}, {{0, 100}, {3, 50}}, true));
  // Three cases on beam 1, one fork case, and two each on beams 2 and 3, whose places at 0 are
  // both skipped: 3 + 1 + 2 + 2 = 8.
  ASSERT_EQ(cases.size(), 8u);
  EXPECT_EQ(cases[2].description, Onward(1, 2));
  ExpectLoads(cases[2], {{1, 9.99, 100}, {2, 3, 50}}, "continued onto beam 2");
  EXPECT_EQ(cases[3].description, Onward(1, 3));
  // In a fork case the load on the other beam is listed first and the load left on beam 1 after
  // it; the comparison holds that order.
  ExpectLoads(cases[3], {{3, 3, 50}, {1, 9.99, 100}}, "fork onto beam 3, its first load in beam 1");
  ExpectLoads(cases[4], {{2, 2.5, 100}}, "beam 2 from its second place");
  ExpectLoads(cases[6], {{3, 2.5, 100}}, "beam 3 from its second place");
}

TEST(PlaceMobileLoads, EveryBeamStartsAtNodeIUnlessTheSystemCameFromThere) {
  // Not connected: beam 2 has its place at 0 too.
  const auto apart = Placed(Placement({{1, 2, 10.0, 6}, {3, 4, 5.0, 6}}, {{0, 100}}, true));
  ASSERT_EQ(apart.size(), 12u);
  ExpectLoads(apart[6], {{2, 0.005, 100}}, "beam 2 at its start");
  // Connected, continuation off: the system never crossed node 2.
  const auto off = Placed(Placement({{1, 2, 10.0, 6}, {2, 3, 5.0, 6}}, {{0, 100}, {3, 50}}, false));
  ASSERT_EQ(off.size(), 12u);
  ExpectLoads(off[6], {{2, 0.005, 100}, {2, 3, 50}}, "beam 2 at its start");
}

TEST(PlaceMobileLoads, NoLoadOutsideItsBeamOnAShortContinuation) {
  // The second beam is only 2 m long, so a load can pass node 2 and still overshoot the beam it
  // continues on.
  const auto cases =
      Placed(Placement({{1, 2, 10.0, 6}, {2, 3, 2.0, 6}}, {{0, 100}, {5, 50}, {9, 30}}, true));
  // Indexed by beam number, so entry 0 is a filler.
  const double lengths[] = {0, 10.0, 2.0};
  for (const MobileCase& c : cases)
    for (const MobileLoad& l : c.loads) {
      EXPECT_GT(l.distance, 0.0);
      EXPECT_LT(l.distance, lengths[l.beam]);
    }
  // Offset 4: load 3 at 13 would lie at 3 on beam 2, beyond its 2.0002.
  ExpectLoads(cases[2], {{1, 4, 100}, {1, 9, 50}}, "offset 4");
  // Load 2 is at 6 + 5 = 11 and goes on to 1 on beam 2. Load 3 is at 6 + 9 = 15, which would be 5
  // on a 2 m beam, so it is dropped instead of being held at the end.
  ExpectLoads(cases[3], {{1, 6, 100}, {2, 1, 50}}, "offset 6: load 3 at 5 on beam 2");
  ExpectLoads(cases[5], {{1, 9.99, 100}}, "offset 10: both later loads past beam 2");
}

// ---- Lengths and units ------------------------------------------------------------------

TEST(MobileBeamLength, EccentricEndsShortenTheWay) {
  Job job = LineJob({0.0, 10.0}, {{1, 2}});
  job.BeamEccentricities[0] = {0.2, 0.0, -0.2, 0.0, 0, 0};
  EXPECT_DOUBLE_EQ(MobileBeamLength2D(job, 1), 10.0) << "offsets count only with eccentric connections";
  job.EccentricConnectionsPresent = true;
  EXPECT_NEAR(MobileBeamLength2D(job, 1), 9.6, 1e-12);
  SetSystem(job, {{0, 100}}, {6});
  RecordingUserInterface ui;
  ASSERT_TRUE(GenerateMobileLoads2D(job, ui));
  // One entered case and six generated. Case c is stored at c - 1, so PointLoads[1] is the first
  // generated case and PointLoads[6] the last.
  ASSERT_EQ(job.BaseCaseCount, 7);
  EXPECT_NEAR(job.PointLoads[2].Distance[0], 9.6 / 5, 1e-12) << "the second place";
  // The end zone follows the shortened length: 0.001 x 9.6 = 0.0096.
  EXPECT_NEAR(job.PointLoads[6].Distance[0], 9.6 - 0.0096, 1e-12);

  Job job3 = LineJob({0.0, 10.0}, {{1, 2}}, true);
  job3.BeamEccentricities[0] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.3};  // end J 0.3 up
  // The 3D length depends on a flag of its own, not on the one the 2D length uses. The 0.3 rise at
  // end J makes the beam slightly longer, about 10.0045 m.
  job3.EccentricConnections3D = true;
  EXPECT_NEAR(MobileBeamLength3D(job3, 1), std::sqrt(100.0 + 0.09), 1e-12);
}

TEST(MobileLoadSystem, FollowsAChangeOfUnits) {
  Job job = LineJob({0.0, 10.0}, {{1, 2}});
  SetSystem(job, {{0, 100}, {3, 50}}, {6});
  ProgramState state;
  RecordingUserInterface ui;
  // Copied before the job gets its new system, because the conversion needs both the old and the
  // new units.
  TUnitSystem previous = job.UnitSystem;  // kN, m
  job.UnitSystem = {true, 4};             // N, mm
  ConvertModelUnits(job, state, previous, ui);
  ASSERT_EQ(job.MobileLoadSystem.Loads.size(), 2u);
  EXPECT_DOUBLE_EQ(job.MobileLoadSystem.Loads[0][1], 100000.0);
  EXPECT_DOUBLE_EQ(job.MobileLoadSystem.Loads[1][0], 3000.0);
  EXPECT_DOUBLE_EQ(job.MobileLoadSystem.Loads[1][1], 50000.0);
  EXPECT_DOUBLE_EQ(MobileBeamLength2D(job, 1), 10000.0);
  ASSERT_TRUE(GenerateMobileLoads2D(job, ui));
  // The second load of the first generated case, at offset 0 + 3000 mm. End zone and tolerance are
  // fractions of the length, so placement works the same in each unit system.
  EXPECT_NEAR(job.PointLoads[1].Distance[1], 3000.0, 1e-9);
}

// ---- Commit, again, reset --------------------------------------------------------------

// Two entered cases with a distributed load and a combination of them.
Job JobWithCases(bool is3D) {
  // The base for the commit tests: 2D carries a distributed and a point load, 3D a point load
  // only. The combination refers to the two entered cases, which a generation must leave alone.
  Job job = LineJob({0.0, 10.0, 15.0}, {{1, 2}, {2, 3}}, is3D, 2);
  job.BaseCaseTexts[1] = "dead";
  job.BaseCaseTexts[2] = "live";
  if (is3D) {
    // One count for each direction in the order X, Y, Z; the same index selects the list, so the Z
    // load sits in list 2.
    job.PointLoadCounts3D[1] = {0, 0, 1};
    job.PointLoads3D[1][2] = {{1, 4.0, -3.0, 0.0, true}};
  } else {
    job.DistributedLoadCounts[0] = 1;
    job.DistributedLoads[0].resize(1);
    job.DistributedLoads[0].Beam[0] = 1;
    job.DistributedLoads[0].SizeI[0] = 5.0;
    job.PointLoadCounts[1] = 1;
    job.PointLoads[1].resize(1);
    job.PointLoads[1].Beam[0] = 2;
    job.PointLoads[1].Distance[0] = 1.0;
    job.PointLoads[1].Size[0] = 7.0;
  }
  job.CombinationCount = 1;
  SetCombinationArrayLengths(job);
  SetCombination(job, 1, {1, 2}, {1.35, 1.5});
  SetSystem(job, {{0, 100}}, {6, 6});
  // Beam 2 keeps its six places but is not ticked, so it adds no cases: a generation makes 2 + 6 =
  // 8, not 14.
  job.MobileLoadSystem.BeamChecked = {true, false};
  return job;
}

// The job as it was, the load system and the generator's marks aside.
void ExpectSameJobBesidesTheSystem(Job job, const Job& before) {
  // The job is passed by value, so overwriting these fields leaves the caller's job as it is. All
  // other fields must then compare equal, which also catches arrays left too long.
  job.MobileLoadSystem = before.MobileLoadSystem;
  job.MobileLoadsGenerated = before.MobileLoadsGenerated;
  job.LoadCaseIndex = before.LoadCaseIndex;
  EXPECT_TRUE(job == before);
}

TEST(GenerateMobileLoads2D, NewCasesAtTheAngleExistingOnesUntouched) {
  Job job = JobWithCases(false);
  job.MobileLoadSystem.Angle = 75.0;
  // Taken after the angle is set, so that the generation is the only change between the two jobs.
  const Job before = job;
  RecordingUserInterface ui;
  ASSERT_TRUE(GenerateMobileLoads2D(job, ui));
  EXPECT_TRUE(ui.events.empty());
  ASSERT_EQ(job.BaseCaseCount, 8);
  for (int c = 3; c <= 8; ++c) {
    SCOPED_TRACE(c);
    // Load arrays are indexed by case number less one, but the texts by the case number itself.
    EXPECT_EQ(job.PointLoadCounts[c - 1], 1);
    EXPECT_EQ(job.PointLoads[c - 1].Angle[0], 75.0);
    EXPECT_TRUE(job.PointLoads[c - 1].Global[0]);
    EXPECT_EQ(job.BaseCaseTexts[c], OnBeam(1));
  }
  // Everything of the two entered cases and the combination as it was.
  for (std::size_t c = 0; c < 2; ++c) {
    EXPECT_EQ(job.PointLoads[c], before.PointLoads[c]);
    EXPECT_EQ(job.PointLoadCounts[c], before.PointLoadCounts[c]);
    EXPECT_EQ(job.DistributedLoads[c], before.DistributedLoads[c]);
    EXPECT_EQ(job.BaseCaseTexts[c + 1], before.BaseCaseTexts[c + 1]);
  }
  EXPECT_EQ(job.CombinationCases, before.CombinationCases);
  EXPECT_EQ(job.CombinationFactors, before.CombinationFactors);
  // Every per-case array covers the new cases, and they are empty there.
  EXPECT_EQ(job.DistributedLoadCounts.size(), 9u);
  EXPECT_EQ(job.NodalLoads.size(), 9u);
  EXPECT_EQ(job.DistributedLoadCounts[7], 0);

  // Generating again with another system replaces the generation.
  job.MobileLoadSystem.PlacesOnBeam = {3, 6};
  ASSERT_TRUE(GenerateMobileLoads2D(job, ui));
  // The count starts again from the two entered cases: 2 + 3 = 5, not 8 + 3. Beam 2 is still not
  // ticked, so its 6 adds nothing.
  EXPECT_EQ(job.BaseCaseCount, 5);
  EXPECT_EQ(job.BaseCaseTexts.size(), 6u);
  // Three places make steps of 10 / 2 = 5 m; index 3 is case 4, the second generated one.
  EXPECT_NEAR(job.PointLoads[3].Distance[0], 5.0, 1e-12);

  // The reset takes the generated cases out of the job as well as emptying the load system, so the
  // job compares equal to the one from before the first generation.
  ResetMobileLoadSystem(job);
  ExpectSameJobBesidesTheSystem(job, before);
  const TMobielLaststelsel& m = job.MobileLoadSystem;
  EXPECT_TRUE(m.Loads.empty() && m.BeamChecked.empty() && m.PlacesOnBeam.empty());
  EXPECT_EQ(m.LoadCount, 1) << "the count stays";
  EXPECT_EQ(m.Angle, 90.0);
  EXPECT_EQ(m.Direction, 3);
  EXPECT_EQ(m.MaxLoads, 10);
}

TEST(GenerateMobileLoads3D, LoadsInTheChosenDirectionOnly) {
  Job job = JobWithCases(true);
  // Direction 2 is Y, stored at index 1, so the counts read {0, 1, 0} and the lists for X and Z
  // get nothing.
  job.MobileLoadSystem.Direction = 2;
  const Job before = job;
  RecordingUserInterface ui;
  ASSERT_TRUE(GenerateMobileLoads3D(job, ui));
  ASSERT_EQ(job.BaseCaseCount, 8);
  for (std::size_t c = 2; c < 8; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(job.PointLoadCounts3D[c], (std::array<std::int32_t, 3>{0, 1, 0}));
    ASSERT_EQ(job.PointLoads3D[c][1].size(), 1u);
    const TPuntBel3D& p = job.PointLoads3D[c][1][0];
    EXPECT_EQ(p.Beam, 1);
    EXPECT_EQ(p.FP, 100.0);
    EXPECT_EQ(p.ShearCentreDistance, 0.0);
    EXPECT_TRUE(p.Global);
  }
  EXPECT_NEAR(job.PointLoads3D[2][1][0].XP, 0.01, 1e-12);
  // The entered case 2 holds a Z load, which must survive both this generation and the later one
  // in Z.
  EXPECT_EQ(job.PointLoads3D[1], before.PointLoads3D[1]);

  // Again in Z: no Y load of the first generation survives.
  job.MobileLoadSystem.Direction = 3;
  ASSERT_TRUE(GenerateMobileLoads3D(job, ui));
  for (std::size_t c = 2; c < 8; ++c) {
    EXPECT_TRUE(job.PointLoads3D[c][1].empty()) << c;
    EXPECT_EQ(job.PointLoadCounts3D[c], (std::array<std::int32_t, 3>{0, 0, 1})) << c;
  }
  ResetMobileLoadSystem(job);
  ExpectSameJobBesidesTheSystem(job, before);
}

TEST(GenerateMobileLoads2D, RefusalsWriteNothing) {
  struct Row {
    const char* what;
    std::vector<std::int32_t> places;
    std::vector<double> xs;
    std::int32_t entered;
    int textNo;
    std::string text;
  };
  // One place would make the step L / (places - 1) divide by zero. Nodes 1 and 2 at the same X
  // give beam 1 no length. In the last row 65530 entered cases and 12 new ones make 65542, above
  // the limit of 65535. The beam messages name the offending beam.
  const Row rows[] = {
      {"one place", {1, 6}, {0, 10, 15}, 2, 9779, Text(9779) + "1" + Text(9780)},
      {"no places", {6, 0}, {0, 10, 15}, 2, 9779, Text(9779) + "2" + Text(9780)},
      {"coincident nodes", {6, 6}, {0, 0, 15}, 2, 9781, Text(9781) + "1" + Text(9782)},
      {"case numbers", {6, 6}, {0, 10, 15}, 65530, 9783, Text(9783) + "65535" + Text(9784)},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Job job = LineJob(r.xs, {{1, 2}, {2, 3}});
    SetSystem(job, {{0, 100}}, r.places);
    // Only the count is raised; the arrays keep the size LineJob gave them for one case.
    job.EnteredBaseCaseCount = r.entered;
    const Job before = job;
    RecordingUserInterface ui;
    EXPECT_FALSE(GenerateMobileLoads2D(job, ui));
    ASSERT_EQ(ui.events.size(), 1u);
    EXPECT_EQ(ui.events[0].textNo, r.textNo);
    EXPECT_EQ(ui.events[0].text, r.text);
    // A whole-job comparison: a refused generation may not leave so much as a resized array
    // behind.
    EXPECT_TRUE(job == before);
  }
}

// ---- The load-system check ---------------------------------------------------------------

TEST(CheckLoadSystem, OneDialogPerFailureInItsOrder) {
  struct Row {
    const char* what;
    std::vector<std::array<double, 2>> loads;
    // The sizes as typed in the table. They are checked beside the stored loads, and the two can
    // differ, as in the row with a stored zero under a typed 50.
    std::vector<std::string> cells;
    std::vector<std::string> texts;
  };
  const std::string p = Text(4056), q = Text(4057);
  const Row rows[] = {
      {"sound", {{0, 100}, {3, 50}}, {"100", "50"}, {}},
      {"a typed zero", {{0, 100}, {3, 0}}, {"100", "0"}, {Text(4053) + "2, " + Text(4054)}},
      {"a stored zero", {{0, 100}, {3, 0}}, {"100", "50"}, {Text(4055) + "2, " + Text(4054)}},
      {"two equal pairs", {{1, 1}, {2, 1}, {1, 1}, {2, 1}}, {"1", "1", "1", "1"},
       {p + "1" + q + "3", p + "2" + q + "4"}},
      {"a place below 0", {{0, 1}, {-1, 1}}, {"1", "1"}, {Text(4072) + "2" + Text(4073)}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Job job;
    job.MobileLoadSystem.Loads = r.loads;
    job.MobileLoadSystem.LoadCount = static_cast<std::int32_t>(r.loads.size());
    RecordingUserInterface ui;
    // The check returns true when something is wrong, so a sound system gives false and no dialog.
    EXPECT_EQ(CheckLoadSystem(job, r.cells, ui), !r.texts.empty());
    std::vector<std::string> shown;
    for (const auto& e : ui.events) shown.push_back(e.text);
    // Compares the full list, so an extra dialog fails as well: a zero both typed and stored is
    // reported once, and equal loads once for each pair, here 1 with 3 and 2 with 4.
    EXPECT_EQ(shown, r.texts);
  }
  Job none;
  none.MobileLoadSystem.LoadCount = 0;
  RecordingUserInterface ui;
  EXPECT_TRUE(CheckLoadSystem(none, {}, ui));
  ASSERT_EQ(ui.events.size(), 1u);
  EXPECT_EQ(ui.events[0].textNo, 4050);
}

// ---- The window model ------------------------------------------------------------------

struct Generator {
  // The window model works on this job, state and recorder, so they are declared before it and
  // outlive it. The callbacks capture this, so a Generator has to stay where it was built.
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  // The calls to neighbouring windows in the order they were made, which the tests compare as a
  // list.
  std::vector<std::string> calls;
  std::unique_ptr<MobileLoadWindowModel> m;
  explicit Generator(Job j) : job(std::move(j)) {
    MobileLoadNeighbours n;
    n.chooser.showGeneratedCases = [this](int first) { calls.push_back("show " + std::to_string(first)); };
    n.chooser.markCloseButton = [this] { calls.push_back("mark"); };
    n.chooser.closeChooser = [this] { calls.push_back("chooser"); };
    n.closePlotWindow = [this] { calls.push_back("plot"); };
    n.closeWindow = [this] { calls.push_back("close"); };
    m = std::make_unique<MobileLoadWindowModel>(job, state, ui, std::move(n));
    m->FormCreate();
  }
};

TEST(MobileLoadWindowModel, CreationTablesAndTotal) {
  Job job = LineJob({0.0, 10.0, 15.0}, {{1, 2}, {2, 3}}, false, 2);
  job.MobileLoadSystem.LoadCount = 0;
  job.MobileLoadSystem.PlacesOnBeam = {4};  // a beam added since
  Generator g(std::move(job));
  const TMobielLaststelsel& mobile = g.job.MobileLoadSystem;
  // Opening the window repairs the system: a count of 0 becomes 1, and the beam without a number
  // of places gets 10 while the 4 already there stays.
  EXPECT_EQ(mobile.LoadCount, 1);
  EXPECT_EQ(mobile.PlacesOnBeam, (std::vector<std::int32_t>{4, 10}));
  EXPECT_EQ(mobile.BeamChecked.size(), 2u);
  // Two heading rows and two beams. Cells are addressed by column and then row, so row 3 is beam
  // 2.
  EXPECT_EQ(g.m->BeamRows(), 4);
  EXPECT_EQ(g.m->BeamCell(1, 1), " [m]");
  EXPECT_EQ(g.m->BeamCell(1, 3), "  5.000");
  EXPECT_EQ(g.m->BeamCell(2, 3), "     2");
  EXPECT_EQ(g.m->LoadRows(), 3);
  EXPECT_EQ(g.m->LoadCell(2, 1), "  [kN]");
  // With no beam ticked the total is just the two entered cases; ticking beam 2 adds its 10
  // places.
  EXPECT_EQ(g.m->CaseTotalText(), "  2");
  g.m->ToggleBeam(2);
  EXPECT_EQ(g.m->CaseTotalText(), " 12");
  // Characters that are not digits are dropped, so this becomes 25 and the total 2 + 25 = 27.
  g.m->SetPlacesText(2, "2x5");
  EXPECT_EQ(g.m->BeamCell(4, 3), "25");
  EXPECT_EQ(g.m->CaseTotalText(), " 27");
  g.m->SetPlacesText(1, "7");  // beam 1 is not checked: not editable
  EXPECT_EQ(mobile.PlacesOnBeam[0], 4);
  EXPECT_EQ(g.m->HelpContext(), 5000);
}

TEST(MobileLoadWindowModel, CountBoxAndSpinButton) {
  Generator g(LineJob({0.0, 10.0}, {{1, 2}}));
  EXPECT_FALSE(g.m->ContinuationEnabled());
  g.m->SetCountText("1a2");
  EXPECT_EQ(g.m->CountText(), "12");
  // Typing only filters the text. The limit is applied on leaving the box: 12 is reported and the
  // count becomes 10, the largest allowed.
  g.m->CountExit();
  ASSERT_EQ(g.ui.events.size(), 1u);
  EXPECT_EQ(g.ui.events[0].text, "The number of point loads at the load system12 has to be smaller than 10");
  EXPECT_EQ(g.job.MobileLoadSystem.LoadCount, 10);
  EXPECT_EQ(g.m->LoadRows(), 12);
  EXPECT_TRUE(g.m->ContinuationEnabled());
  // Row 3 is the second load, below two heading rows, and column 1 its position.
  g.m->SetLoadCell(1, 3, "2.5x");
  g.m->SpinDown();
  EXPECT_EQ(g.job.MobileLoadSystem.LoadCount, 9);
  EXPECT_EQ(g.job.MobileLoadSystem.Loads[1][0], 2.5) << "read before the count changed";
  EXPECT_EQ(g.m->LoadCell(1, 3), "   2.500");
  // Twelve steps down from 9 would pass zero; the count stops at 1.
  for (int i = 0; i < 12; ++i) g.m->SpinDown();
  EXPECT_EQ(g.job.MobileLoadSystem.LoadCount, 1);
}

TEST(MobileLoadWindowModel, GenerateCancelAndClose) {
  Job job = LineJob({0.0, 10.0}, {{1, 2}});
  job.MobileLoadSystem.PlacesOnBeam = {6};
  job.MobileLoadSystem.Loads = {{0, 100}};
  // Taken before the job is moved into the generator below, as the state that Cancel has to bring
  // back.
  const Job opened = [&] {
    Job j = job;
    j.EnteredBaseCaseCount = j.BaseCaseCount;
    return j;
  }();
  Generator g(std::move(job));
  EXPECT_FALSE(g.m->Generate());
  ASSERT_EQ(g.ui.events.size(), 1u);
  EXPECT_EQ(g.ui.events[0].textNo, 4076) << "no beam checked";
  g.ui.events.clear();
  g.m->ToggleBeam(1);
  // Column 2 is the size and row 2 the first load.
  g.m->SetLoadCell(2, 2, "0");
  EXPECT_FALSE(g.m->Generate());
  ASSERT_EQ(g.ui.events.size(), 1u) << "the typed zero only";
  EXPECT_EQ(g.ui.events[0].textNo, 4053);
  EXPECT_EQ(g.job.BaseCaseCount, 1);
  g.ui.events.clear();
  g.m->SetLoadCell(2, 2, "100");
  ASSERT_TRUE(g.m->Generate());
  EXPECT_EQ(g.job.BaseCaseCount, 7);
  EXPECT_TRUE(g.job.MobileLoadsGenerated);
  EXPECT_EQ(g.m->CaseTotalText(), "7");
  EXPECT_TRUE(g.m->CloseMarked());
  // The new cases follow the one entered case, so the chooser is told to start at case 2, after
  // its close button is marked.
  EXPECT_EQ(g.calls, (std::vector<std::string>{"mark", "show 2"}));

  // Cancel asks; No keeps the generation.
  g.ui.answers.push_back(Answer::No);
  EXPECT_FALSE(g.m->Cancel());
  EXPECT_EQ(g.job.BaseCaseCount, 7);
  g.ui.answers.push_back(Answer::Yes);
  EXPECT_TRUE(g.m->Cancel());
  EXPECT_EQ(g.ui.events.back().textNo, 4078);
  ExpectSameJobBesidesTheSystem(g.job, opened);
  EXPECT_EQ(g.calls.back(), "close");
}

TEST(MobileLoadWindowModel, EmergencyCloseOnlyWithoutAGeneration) {
  Generator g(LineJob({0.0, 10.0}, {{1, 2}}));
  g.ui.answers.push_back(Answer::No);
  EXPECT_FALSE(g.m->RequestClose());
  EXPECT_EQ(g.ui.events.back().textNo, 4430);
  g.m->CloseButton();
  // Counted after the Close button, so that only a question from the second request would raise
  // it.
  const std::size_t asked = g.ui.events.size();
  EXPECT_TRUE(g.m->RequestClose()) << "Close clears the guard";
  EXPECT_EQ(g.ui.events.size(), asked);
  EXPECT_EQ(g.calls, (std::vector<std::string>{"plot", "close"}));
}

// About 20,000 cases from a chain of 400 beams, every place of every beam
// taken once; how the time grows with the chain is measured in bench/.
TEST(PlaceMobileLoads, LongChainPlacesEveryPlaceOnce) {
  std::vector<BeamSpec> spec;
  for (int b = 1; b <= 400; ++b) spec.push_back({b, b + 1, 5.0, 50});
  std::vector<std::array<double, 2>> loads;
  // The last load is 6.3 m ahead of the first, more than one 5 m beam, so the system often reaches
  // past the beam it stands on.
  for (int i = 0; i < 10; ++i) loads.push_back({0.7 * i, 10.0 + i});
  const auto cases = Placed(Placement(spec, loads, true));
  // The first beam gives 50 cases and each of the other 399 gives 49, as its start is the previous
  // beam's end: 50 + 399 x 49 = 19601.
  EXPECT_EQ(cases.size(), static_cast<std::size_t>(400 * 49 + 1));
}

}  // namespace
}  // namespace quorv::mobile_loads_test
