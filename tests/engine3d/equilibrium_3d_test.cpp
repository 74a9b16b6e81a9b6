// A small space frame under every kind of load, through the load step, the
// solution and the back substitution: at each node without support or
// spring the global end forces of the beams that meet there add up to the
// nodal load. Equivalent loads that do not match the stiffness, the moment
// transfer of an eccentric end, or the foundation path would break it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine3d/assemble_solve_3d.h"
#include "engine3d/band_system_3d.h"
#include "engine3d/end_forces_3d.h"
#include "engine_3d_fixture.h"
#include "model/localized_texts.h"

namespace quorv::equilibrium_3d_test {
namespace {

using Load6 = std::array<double, 6>;

struct NodalLoad {
  std::int32_t caseNo, node;
  Load6 loads;
};

Job EveryLoadKind(const std::vector<NodalLoad>& nodal) {
  FrameBuilder3D f(2);
  const auto n1 = f.Node(0, 0, 0);
  const auto n2 = f.Node(0, 0, 3);
  const auto n3 = f.Node(4, 0, 3);
  const auto n4 = f.Node(4, 4, 3.5);
  const auto n5 = f.Node(4, 4, 0);
  const auto n6 = f.Node(7, 1, 3);
  const auto n7 = f.Node(5, 0, 0);
  TSection3D turned;
  turned.Beta = 0.3;
  f.Beam(n1, n2);                  // 1 column
  f.Beam(n2, n3, turned);          // 2 released about z at J
  f.Beam(n3, n4);                  // 3 eccentric, torsion released at J
  f.Beam(n4, n5);                  // 4 column
  f.Beam(n3, n6, turned);          // 5 cantilever
  const auto b6 = f.Beam(n1, n7);  // 6 on an elastic foundation
  f.Fix(n1);
  f.Fix(n5);
  f.Hinges(2, 'V', '3');
  f.Hinges(3, 'V', '1');
  f.Eccentric(3, {0.1, 0.0, -0.2, 0.0, 0.15, 0.3});
  f.Foundation(b6, 5e3, 8e3);
  for (const NodalLoad& n : nodal) f.NodalLoad(n.caseNo, n.node, n.loads);

  Job& job = f.job();
  job.SelfWeight = true;
  for (std::int32_t b = 1; b <= job.BeamCount; ++b)
    job.BeamProps.PropertyRows[static_cast<std::size_t>(b - 1)][Prop3Density] = 7850.0;

  // Distributed: a global trapezoid with shear-centre distances on the
  // column, a local one on beam 2, and the foundation beam.
  TVerdeeldeStaafBel3D& d = job.DistLoads3D;
  d.LoadX[0][0] = {1.0, 2.0};
  d.LoadY[0][0] = {-0.5, 1.5};
  d.Global[0][0] = true;
  d.ShearCentreDistX[0][0] = 0.05;
  d.ShearCentreDistY[0][0] = 0.1;
  d.LoadZ[0][1] = {-3.0, -1.0};
  d.LoadY[0][1] = {0.7, 0.7};
  d.ShearCentreDistZ[0][1] = 0.08;
  d.LoadZ[1][5] = {-4.0, -2.0};
  d.LoadY[1][5] = {1.0, 1.0};

  // Temperature: mean and both gradients on beam 3, a gradient on beam 4.
  job.TempLoadsEntered3D = true;
  job.TempLoads3D[0][2] = {10.0, 5.0, -4.0, 1.2};
  job.TempLoads3D[1][3] = {0.0, 8.0, 0.0, 1.2};

  // Point loads of the three lists, local and global, with torque.
  job.PointLoads3D[0][0] = {{2, 1.0, 5.0, 0.1, false}, {5, 2.0, -3.0, 0.05, true}};
  job.PointLoads3D[0][1] = {{2, 3.0, 4.0, 0.0, false}, {3, 1.0, 6.0, 0.2, true}};
  job.PointLoads3D[0][2] = {{5, 1.5, -8.0, 0.1, true}, {3, 2.5, -5.0, 0.1, false}};
  job.PointLoads3D[1][2] = {{2, 2.0, -10.0, 0.0, true}};
  for (std::size_t c = 0; c < 2; ++c)
    for (std::size_t k = 0; k < 3; ++k)
      job.PointLoadCounts3D[c][k] = static_cast<std::int32_t>(job.PointLoads3D[c][k].size());

  // Arbitrary loads: a polyline of three segments along global Z on beam 5,
  // one along local y on the eccentric beam.
  job.ArbitraryLoadsEntered3D = true;
  WilStaafBelTypN3D& z = job.ArbitraryLoads3D[0].Directions[2][4];
  z.Global = true;
  z.Points = {0.0, -1.0, 1.0, -3.0, 2.0, -2.0, 3.0, -0.5};
  z.ShearCentreDistance = 0.1;
  WilStaafBelTypN3D& y = job.ArbitraryLoads3D[1].Directions[1][2];
  y.Points = {0.5, 2.0, 3.0, 4.0};
  y.ShearCentreDistance = 0.05;
  return f.Build();
}

TEST(Equilibrium3D, EndForcesAddUpToTheNodalLoadAtEveryFreeNode) {
  const std::vector<NodalLoad> nodal = {
      {1, 3, {2.0, -1.0, -6.0, 0.5, 0.0, 1.0}},
      {1, 6, {0.0, 3.0, -2.0, 0.0, -1.5, 0.0}},
      {2, 4, {4.0, 4.0, 0.0, 0.0, 0.0, 2.0}},
      {2, 7, {0.0, 0.0, -5.0, 1.0, 0.0, 0.0}},
  };
  EngineRun3D run(EveryLoadKind(nodal));
  run.Prepare();
  ASSERT_TRUE(CheckSystemMatrixSize3D(run.job, run.results, run.ui));
  ASSERT_TRUE(AssembleAndSolve3D(run.job, run.results, run.ui));
  const Job& job = run.job;
  for (int text : {3559, 3558, 3557, 3556})
    EXPECT_NE(std::find(run.ui.log.begin(), run.ui.log.end(), Text(text)), run.ui.log.end())
        << "log line " << text;
  for (std::int32_t c = 0; c < job.BaseCaseCount; ++c) {
    run.engine().LoadCaseIndex = c;
    BackSubstitute3D(job, run.results, run.ui);
  }

  const std::vector<std::int32_t> freeNodes = {2, 3, 4, 6, 7};
  double largest = 0.0;
  for (const NodalLoad& n : nodal)
    for (double v : n.loads) largest = std::max(largest, std::abs(v));
  for (std::int32_t c = 0; c < job.BaseCaseCount; ++c) {
    for (std::int32_t node : freeNodes) {
      Load6 sum{};
      for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
        const auto& ends = job.BeamNodes[static_cast<std::size_t>(b - 1)];
        for (int end = 0; end < 2; ++end) {
          if (static_cast<std::int32_t>(ends[static_cast<std::size_t>(end)]) != node) continue;
          for (int k = 0; k < 6; ++k)
            sum[static_cast<std::size_t>(k)] +=
                GetBeamEndForce3D(job, run.results, c, b - 1, 6 * end + k);
        }
      }
      const auto& loads = job.NodalLoads[static_cast<std::size_t>(c)];
      for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(sum[static_cast<std::size_t>(k)],
                    loads[6 * static_cast<std::size_t>(node - 1) + static_cast<std::size_t>(k)],
                    1e-9 * largest)
            << "case " << c + 1 << ", node " << node << ", component " << k;
    }
  }
  // Every kind did load the frame: the end forces of case 1 are far from
  // those of the nodal loads alone.
  double biggest = 0.0;
  for (std::int32_t b = 1; b <= job.BeamCount; ++b)
    for (int k = 0; k < 12; ++k)
      biggest = std::max(biggest, std::abs(GetBeamEndForce3D(job, run.results, 0, b - 1, k)));
  EXPECT_GT(biggest, 10 * largest);
}

}  // namespace
}  // namespace quorv::equilibrium_3d_test
