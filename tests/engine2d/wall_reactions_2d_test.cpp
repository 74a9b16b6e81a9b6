// The support and equilibrium tables of a job with a shear wall held along
// a side: the rows of the held wall-only mesh nodes belong to the reactions,
// which together balance the loads (global equilibrium, sum F = 0).
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "dynamics/wall_mesh_merge.h"
#include "dynamics/wall_mesher.h"
#include "../runcontrol/report_rows.h"
#include "report_run_2d.h"

namespace quorv::wall_reactions_2d_test {
namespace {

constexpr double WrFree = 1.1e28;

// A b x h wall through frame nodes 1..4 (counterclockwise from the bottom
// left), its base side held in X and Y, P/2 along X at each top corner.
Job WrWall(double b, double h, double p, int coarseness) {
  FrameBuilder2D f;
  f.Node(0, 0);
  f.Node(b, 0);
  f.Node(b, h);
  f.Node(0, h);
  f.NodalLoad(1, 3, p / 2, 0.0, 0.0);
  f.NodalLoad(1, 4, p / 2, 0.0, 0.0);
  Job job = f.Build();
  job.SelfWeight = false;
  job.ShearWallCount = 1;
  job.CalculateShearWalls = true;
  job.WallPlaneStress = true;
  job.WallOutlines = {{5, {1, 2, 3, 4, 1}}};
  job.WallHoles = {{}};
  job.WallMeshCoarseness = {coarseness};
  job.WallMeshToBeams = {true};
  job.WallProperties = {{0.2, 3e7, 0.2, 0.0}};
  TypePlotDriehoekenMesh mesh;
  mesh.SegmentSupports = {{0.0, 0.0}, {WrFree, WrFree}, {WrFree, WrFree}, {WrFree, WrFree}};
  job.WallMeshes = {mesh};
  RecordingUserInterface ui;
  EXPECT_EQ(ProgramWallMesher().GenerateWallMesh(job, 1, ui), WallMeshOutcome::Meshed);
  EXPECT_TRUE(RenumberWallMeshNodes(job, ui));
  return job;
}

TEST(WallReactions2D, HeldWallNodesCarryTheWholeLoad) {
  ScopedSettings settings;
  ScopedLanguage language(2);
  AppSettings().RtfOutput = false;
  AppSettings().ScientificFormat = false;
  struct Row {
    double b, h, p;
    int coarseness;
  };
  for (const Row& row : {Row{1.0, 8.0, 10.0, 6}, Row{2.0, 2.0, 10000.0, 4}}) {
    SCOPED_TRACE(row.p);
    ReportRun2D run(WrWall(row.b, row.h, row.p, row.coarseness), "wall_reactions.out");
    ASSERT_TRUE(run.Solve());
    const std::string report = run.WriteReport();
    // The supports push back: sum Fx = -P, sum Fy = 0 (to the table's 0.001).
    const ReportColumnSums support = ReportTableSums(report, Text(2497));
    EXPECT_GT(support.Rows, 2) << "the held mesh nodes between the corners have rows";
    EXPECT_NEAR(support.First, -row.p, 0.002 * support.Rows);
    EXPECT_NEAR(support.Second, 0.0, 0.002 * support.Rows);
    // Free nodes balance to 0, so the equilibrium table sums to the same.
    const ReportColumnSums balance = ReportTableSums(report, Text(2420));
    EXPECT_NEAR(balance.First, -row.p, 0.002 * balance.Rows);
    EXPECT_NEAR(balance.Second, 0.0, 0.002 * balance.Rows);
  }
}

}  // namespace
}  // namespace quorv::wall_reactions_2d_test
