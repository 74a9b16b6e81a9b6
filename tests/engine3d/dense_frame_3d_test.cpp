// A small space frame solved twice: by the engine, and by the dense solve
// of dense_solver_3d.h from the textbook 12 x 12 space-frame element, so
// that the element, its rotation, the band assembly and the renumbering are
// checked against code that shares nothing with them.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "dense_solver_3d.h"
#include "engine_3d_fixture.h"

namespace quorv::dense_frame_3d_test {
namespace {

using namespace dense3d;

TEST(DenseFrame3D, SpaceFrameMatchesAnIndependentDenseSolve) {
  const std::vector<Vec3> nodes = {{0, 0, 0}, {0, 0, 3}, {4, 0, 3}, {4, 3, 3.5}, {4, 3, 0}};
  TSection3D column;
  column.A = 1.2e-2, column.It = 2e-6, column.Iy = 2.5e-4, column.Iz = 9e-5;
  TSection3D girder;
  girder.A = 8e-3, girder.It = 5e-7, girder.Iy = 2.3e-4, girder.Iz = 1.3e-5, girder.Beta = 0.5;
  TSection3D brace = girder;
  brace.Beta = -1.1;
  brace.E = 1.1e7, brace.G = 5e6;
  // Numbered so that the renumbering has something to do; beam 4 goes down.
  const std::vector<DenseBeam> beams = {
      {1, 2, column}, {2, 3, girder}, {3, 4, brace}, {4, 5, column}, {2, 4, girder}};
  const std::array<double, 6> loads2{3, -2, -10, 0.5, 0, 1}, loads3{0, 4, -8, 0, -1.5, 0},
      loads4{-5, 1, -12, 0.7, 0.2, -0.4};

  FrameBuilder3D f;
  for (const Vec3& n : nodes) f.Node(n[0], n[1], n[2]);
  for (const DenseBeam& b : beams) f.Beam(b.i, b.j, b.s);
  f.Fix(1);
  f.Fix(5);
  f.NodalLoad(1, 2, loads2);
  f.NodalLoad(1, 3, loads3);
  f.NodalLoad(1, 4, loads4);

  // The dense system of all 30 freedoms, by node number.
  Matrix K(30, std::vector<double>(30, 0.0));
  for (const DenseBeam& b : beams) {
    const Vec3 &a = nodes[b.i - 1], &c = nodes[b.j - 1];
    const double L = std::sqrt((c[0] - a[0]) * (c[0] - a[0]) + (c[1] - a[1]) * (c[1] - a[1]) +
                               (c[2] - a[2]) * (c[2] - a[2]));
    const Matrix k = LocalStiffness(b.s, L);
    const auto axes = LocalAxes(a, c, b.s.Beta);
    // T: local = T global, block-diagonal with the rows of the axes.
    Matrix T(12, std::vector<double>(12, 0.0));
    for (int blk = 0; blk < 4; ++blk)
      for (int r = 0; r < 3; ++r)
        for (int q = 0; q < 3; ++q) T[3 * blk + r][3 * blk + q] = axes[r][q];
    const int base[2] = {6 * (b.i - 1), 6 * (b.j - 1)};
    for (int r = 0; r < 12; ++r)
      for (int q = 0; q < 12; ++q) {
        double s = 0.0;
        for (int m = 0; m < 12; ++m)
          for (int n = 0; n < 12; ++n) s += T[m][r] * k[m][n] * T[n][q];
        K[base[r / 6] + r % 6][base[q / 6] + q % 6] += s;
      }
  }
  // Nodes 2, 3, 4 are free: freedoms 6 .. 23.
  Matrix Kf(18, std::vector<double>(18));
  for (int r = 0; r < 18; ++r)
    for (int q = 0; q < 18; ++q) Kf[r][q] = K[6 + r][6 + q];
  std::vector<double> load(18);
  for (int k = 0; k < 6; ++k)
    load[k] = loads2[k], load[6 + k] = loads3[k], load[12 + k] = loads4[k];
  const std::vector<double> u = DenseSolve(Kf, load);
  double scale = 0.0;
  for (double v : u) scale = std::max(scale, std::abs(v));

  for (bool renumber : {true, false}) {
    EngineRun3D run(f.Build(), renumber);
    ASSERT_TRUE(run.Run());
    for (std::int32_t n = 2; n <= 4; ++n)
      for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(run.D(n, k), u[6 * (n - 2) + k], 1e-9 * scale)
            << "node " << n << " component " << k << " renumber " << renumber;
  }
}

}  // namespace
}  // namespace quorv::dense_frame_3d_test
