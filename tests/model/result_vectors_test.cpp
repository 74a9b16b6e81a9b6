#include "model/result_vectors.h"

#include <gtest/gtest.h>

#include <limits>

#include "model/localized_texts.h"
#include "model/recording_user_interface.h"

namespace quorv::result_vectors_test {
namespace {

// Ends a test's "process" by unwinding, so that the test can look at what
// happened before the end.
struct ProcessEnded {
  int status;
};

class ResultVectors : public ::testing::Test {
 protected:
  ScopedProcessEndHook endHook{[](int status) { throw ProcessEnded{status}; }};
  ScopedLanguage english{2};
  RecordingUserInterface ui;
};

Job JobWith(int nodes, int beams, int cases) {
  Job job;
  job.NodeCount = nodes;
  job.BeamCount = beams;
  job.BaseCaseCount = cases;
  return job;
}

TEST_F(ResultVectors, StoreSizesFollowTheirFormulasAndMinimums) {
  Results r;
  AllocResultStore2D(r, 1, 1, ui);
  EXPECT_EQ(r.BeamResultStore.size(), 2001u);
  AllocResultStore2D(r, 10, 100, ui);  // 11 x 101 x 6 + 1 = 6667, plus entry 0
  EXPECT_EQ(r.BeamResultStore.size(), 6668u);
  AllocResultStore3D(r, 10, 100, ui);
  EXPECT_EQ(r.BeamResultStore.size(), 13201u);
  AllocResultStore3D(r, 1, 10, ui);
  EXPECT_EQ(r.BeamResultStore.size(), 1001u);
  EXPECT_TRUE(ui.events.empty());
}

TEST_F(ResultVectors, StoreIsZeroedOnEveryAllocation) {
  Results r;
  AllocResultStore2D(r, 1, 1, ui);
  r.BeamResultStore[5] = 7.0;
  AllocResultStore2D(r, 1, 1, ui);
  EXPECT_EQ(r.BeamResultStore[5], 0.0);
}

TEST_F(ResultVectors, ThreeDStoreHoldsEveryIndexOfItsLayoutWithManyCases) {
  // One beam with 80 cases: the plain size 12 x 1 x 81 = 972 (1000 at
  // least) misses the last indices, which reach 80 x 13 - 2 = 1038.
  const Job job = JobWith(2, 1, 80);
  Results r;
  AllocResultStore3D(r, 80, 1, ui);
  EXPECT_EQ(ResultStoreIndex3D(1, 79, 0, 11), 1038);
  ASSERT_GE(r.BeamResultStore.size(), 1039u);
  for (int c = 0; c < 80; ++c)
    for (int comp = 0; comp < 12; ++comp) SetResultStore3D(job, r, c, 0, comp, c * 100.0 + comp);
  for (int c = 0; c < 80; ++c)
    for (int comp = 0; comp < 12; ++comp)
      ASSERT_EQ(GetResultStore3D(job, r, c, 0, comp), c * 100.0 + comp) << c << " " << comp;
}

TEST_F(ResultVectors, StoreLayoutsLeaveOneSpareEntryPerCaseBlock) {
  // 2D, 3 beams: case 0 uses 0..17, case 1 starts at 1 + 18 = 19.
  EXPECT_EQ(ResultStoreIndex2D(3, 0, 2, 5), 17);
  EXPECT_EQ(ResultStoreIndex2D(3, 1, 0, 0), 19);
  EXPECT_EQ(ResultStoreIndex3D(3, 1, 0, 0), 37);
  const Job job = JobWith(4, 3, 2);
  Results r;
  AllocResultStore2D(r, 2, 3, ui);
  SetResultStore2D(job, r, 1, 2, 4, 2.5);
  EXPECT_EQ(r.BeamResultStore[35], 2.5);  // 4 + 1 + 1 x 18 + 6 x 2
  EXPECT_EQ(GetResultStore2D(job, r, 1, 2, 4), 2.5);
}

TEST_F(ResultVectors, TwoDSetsUseTheirIndexFormulas) {
  const Job job = JobWith(5, 10, 3);
  Results r;
  AllocNodeResultSets(job, r, ui);
  AllocBeamResultSets(job, r, ui);
  // Base case 2, beam 3, moment at node J: 1 + 5 + 12 + 60.
  EXPECT_EQ(BeamResultIndex(job, 1, 2, 5), 78);
  SetBeamResult(job, r, 1, 2, 5, -12.5);
  EXPECT_EQ(r.BeamEndForces[78], -12.5);
  EXPECT_EQ(GetBeamResult(job, r, 1, 2, 5), -12.5);
  // Base case 3, node 2, rotation: 1 + (3 + 2) + 2 x 15.
  SetNodeResult(job, r, 2, 5, 0.001);
  EXPECT_EQ(r.NodeVectors[36], 0.001);
  SetSystemValue(r, -1, 9.0);  // index 0 stays 0 and nothing is written
  EXPECT_EQ(GetSystemValue(r, -1), 0.0);
  EXPECT_EQ(r.NodeVectors[0], 0.0);
  EXPECT_EQ(r.BeamEndForces[0], 0.0);
}

TEST_F(ResultVectors, NegativeIndexIsIgnoredAndReadsZero) {
  TMatrixP v;
  bool tooBig = true;
  AllocMatrixP(v, 4, tooBig);
  EXPECT_FALSE(tooBig);
  ASSERT_EQ(v.size(), 5u);
  SetMatrixP(v, -1, 3.0);
  SetMatrixP(v, 4, 2.0);
  EXPECT_EQ(GetMatrixP(v, -1), 0.0);
  EXPECT_EQ(GetMatrixP(v, 4), 2.0);
  EXPECT_EQ(v, (TMatrixP{0, 0, 0, 0, 2.0}));
  FreeMatrixP(v);
  EXPECT_TRUE(v.empty());
}

TEST_F(ResultVectors, SetSizesWithWallsAndEccentricConnections) {
  struct Row {
    const char* what;
    bool walls, eccentric;
    std::int64_t nodeEntries, beamEntries;  // vector lengths: size + 2
  };
  // 4 nodes, 3 beams, 2 cases, one wall of 5 triangles of 6 corners whose
  // mesh brings the node count to 10.
  //   plain node size 3 x (3 x 4 + 3) = 45, beam size 3 x (18 + 12) = 90
  //   merged walls: nodes 3 x (3 x 10 + 3) = 99 (three DOFs per node of
  //   the calculation), beams 90 + 30 = 120
  const Row rows[] = {{"plain", false, false, 47, 92},
                      {"eccentric", false, true, 47, 92},
                      {"walls", true, false, 101, 122},
                      {"walls and eccentric", true, true, 101, 122}};
  for (const Row& row : rows) {
    Job job = JobWith(4, 3, 2);
    job.CalculateShearWalls = row.walls;
    job.ShearWallCount = 1;
    job.WallNodeCount = 10;
    job.WallMeshMerged = true;
    job.WallMeshes.resize(1);
    job.WallMeshes[0].TriangleCount = 5;
    job.WallMeshes[0].CornerCount = 6;
    job.EccentricConnectionsPresent = row.eccentric;
    Results r;
    AllocNodeResultSets(job, r, ui);
    AllocBeamResultSets(job, r, ui);
    EXPECT_EQ(static_cast<std::int64_t>(r.NodeVectors.size()), row.nodeEntries) << row.what;
    EXPECT_EQ(static_cast<std::int64_t>(r.BeamEndForces.size()), row.beamEntries) << row.what;
    EXPECT_EQ(r.NodeVectorsEccentric.size(), row.eccentric ? r.NodeVectors.size() : 0u) << row.what;
    EXPECT_EQ(r.BeamEndForcesEccentric.size(), row.eccentric ? r.BeamEndForces.size() : 0u)
        << row.what;
    FreeResultSets2D(job, r);
    EXPECT_TRUE(r.NodeVectors.empty() && r.BeamEndForces.empty() &&
                r.NodeVectorsEccentric.empty() && r.BeamEndForcesEccentric.empty())
        << row.what;
  }
  // A wall count without calculated walls changes nothing; calculated walls
  // without a wall neither.
  Job job = JobWith(4, 3, 2);
  job.CalculateShearWalls = true;
  EXPECT_EQ(NodeResultSetSize(job), 45);
}

TEST_F(ResultVectors, ShortMemoryShowsText1598AndEndsBeforeAnyAllocation) {
  // The store of 2000 entries and entry 0 needs 8 x 2001 bytes; one less is
  // too little.
  ScopedFreeMemoryQuery query([] { return std::uint64_t{8 * 2001 - 1}; });
  Results r;
  InitResultStore(r);
  try {
    AllocResultStore2D(r, 1, 1, ui);
    FAIL() << "the process did not end";
  } catch (const ProcessEnded& e) {
    EXPECT_NE(e.status, 0);
  }
  EXPECT_TRUE(r.BeamResultStore.empty());
  ASSERT_EQ(ui.events.size(), 1u);
  EXPECT_EQ(ui.events[0].kind, MessageKind::Error);
  EXPECT_EQ(ui.events[0].textNo, 1598);
  EXPECT_EQ(ui.events[0].text,
            "There is too little RAM memory available for this very large job. The program is "
            "closed");
}

TEST_F(ResultVectors, JustEnoughMemoryIsEnough) {
  ScopedFreeMemoryQuery query([] { return std::uint64_t{8 * 2001}; });
  Results r;
  AllocResultStore2D(r, 1, 1, ui);
  EXPECT_EQ(r.BeamResultStore.size(), 2001u);
}

TEST_F(ResultVectors, ResultSetsHaltOnShortMemoryToo) {
  ScopedFreeMemoryQuery query([] { return std::uint64_t{100}; });
  const Job job = JobWith(100, 100, 1);
  Results r;
  EXPECT_THROW(AllocNodeResultSets(job, r, ui), ProcessEnded);
  EXPECT_THROW(AllocBeamResultSets(job, r, ui), ProcessEnded);
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{1598, 1598}));
}

TEST_F(ResultVectors, AFailedAllocationCountsAsTooBig) {
  // More than the address space can hold, with a query that claims plenty.
  ScopedFreeMemoryQuery query([] { return std::numeric_limits<std::uint64_t>::max(); });
  TMatrixP v{1.0, 2.0};
  bool tooBig = false;
  AllocMatrixP(v, std::int64_t{1} << 60, tooBig);
  EXPECT_TRUE(tooBig);
  EXPECT_TRUE(v.empty());
}

TEST(MemAvailable, ReadsAPlausibleAmount) {
  const std::uint64_t bytes = MemAvailableFromProcMeminfo();
  EXPECT_GT(bytes, std::uint64_t{1} << 20);
}

}  // namespace
}  // namespace quorv::result_vectors_test
