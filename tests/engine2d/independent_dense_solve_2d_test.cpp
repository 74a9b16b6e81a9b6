// A small frame with every kind of connection the element knows, solved by
// the engine and by a plain dense stiffness solve written here from the
// textbook Timoshenko beam element: the two must agree to rounding.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine_2d_fixture.h"

namespace quorv::independent_dense_solve_2d_test {
namespace {

using Dense = std::vector<std::vector<double>>;

constexpr double Rigid = FreeMarker;

struct BeamEntry {
  int i, j;
  TSection2D section;
  double kI = Rigid, kJ = Rigid;  // flexural connections, 0 a hinge
  std::array<double, 4> offsets{};
  double aI = Rigid, aJ = Rigid;  // axial connections
};

// The local stiffness of a Timoshenko beam on (u, v, rotation) at I and J,
// then the connection springs between beam end and node rotation condensed
// out: the result acts on the node rotations.
Dense LocalElement(const TSection2D& s, double L, double kI, double kJ, double aI, double aJ) {
  const double G = s.E / (2 * (1 + s.Poisson));
  const double phi = s.ShapeFactor == 0 ? 0 : 12 * s.ShapeFactor * s.E * s.I / (G * s.A * L * L);
  const double c = s.E * s.I / (L * L * L * (1 + phi));
  // Axial connection springs in series with the beam.
  const double ea = 1 / (L / (s.E * s.A) + (aI < 1e28 ? 1 / aI : 0.0) + (aJ < 1e28 ? 1 / aJ : 0.0));
  // DOFs 0..5 beam ends, 6 and 7 the node rotations behind the springs.
  Dense k(8, std::vector<double>(8, 0.0));
  const double b[4][4] = {{12 * c, 6 * L * c, -12 * c, 6 * L * c},
                          {6 * L * c, (4 + phi) * L * L * c, -6 * L * c, (2 - phi) * L * L * c},
                          {-12 * c, -6 * L * c, 12 * c, -6 * L * c},
                          {6 * L * c, (2 - phi) * L * L * c, -6 * L * c, (4 + phi) * L * L * c}};
  const int bend[4] = {1, 2, 4, 5};
  for (int r = 0; r < 4; ++r)
    for (int q = 0; q < 4; ++q) k[bend[r]][bend[q]] = b[r][q];
  k[0][0] = k[3][3] = ea;
  k[0][3] = k[3][0] = -ea;
  std::vector<int> outer = {0, 1, 2, 3, 4, 5};
  std::vector<int> inner;
  const double springs[2] = {kI, kJ};
  for (int end = 0; end < 2; ++end) {
    if (springs[end] >= 1e28) continue;
    const int beamEnd = 3 * end + 2, node = 6 + end;
    k[beamEnd][beamEnd] += springs[end];
    k[node][node] += springs[end];
    k[beamEnd][node] -= springs[end];
    k[node][beamEnd] -= springs[end];
    outer[static_cast<std::size_t>(beamEnd)] = node;
    inner.push_back(beamEnd);
  }
  for (int p : inner)
    for (int r = 0; r < 8; ++r)
      for (int q = 0; q < 8; ++q)
        if (r != p && q != p) k[r][q] -= k[r][p] * k[p][q] / k[p][p];
  Dense out(6, std::vector<double>(6));
  for (int r = 0; r < 6; ++r)
    for (int q = 0; q < 6; ++q) out[r][q] = k[outer[r]][outer[q]];
  return out;
}

// x := M^T K M for square matrices.
Dense Congruent(const Dense& k, const Dense& m) {
  const std::size_t n = k.size();
  Dense out(n, std::vector<double>(n, 0.0));
  for (std::size_t a = 0; a < n; ++a)
    for (std::size_t b = 0; b < n; ++b)
      for (std::size_t r = 0; r < n; ++r)
        for (std::size_t q = 0; q < n; ++q) out[a][b] += m[r][a] * k[r][q] * m[q][b];
  return out;
}

// Gauss elimination with row pivoting.
std::vector<double> SolveDense(Dense k, std::vector<double> f) {
  const std::size_t n = f.size();
  for (std::size_t c = 0; c < n; ++c) {
    std::size_t p = c;
    for (std::size_t r = c + 1; r < n; ++r)
      if (std::abs(k[r][c]) > std::abs(k[p][c])) p = r;
    std::swap(k[c], k[p]);
    std::swap(f[c], f[p]);
    for (std::size_t r = c + 1; r < n; ++r) {
      const double m = k[r][c] / k[c][c];
      for (std::size_t q = c; q < n; ++q) k[r][q] -= m * k[c][q];
      f[r] -= m * f[c];
    }
  }
  std::vector<double> x(n);
  for (std::size_t c = n; c-- > 0;) {
    double s = f[c];
    for (std::size_t q = c + 1; q < n; ++q) s -= k[c][q] * x[q];
    x[c] = s / k[c][c];
  }
  return x;
}

TEST(IndependentDenseSolve2D, FrameWithEveryConnectionKindAgrees) {
  const TSection2D column{2.1e8, 8e-3, 1.2e-4, 1.2, 0.3};  // with shear deformation
  const TSection2D girder{2.1e8, 6e-3, 2.5e-4};
  const double alpha = 20.0 * std::numbers::pi / 180.0;
  struct NodeEntry {
    double x, y;
  };
  const std::vector<NodeEntry> nodes = {{0, 0}, {0, 4}, {5, 5}, {8, 1}, {5, 1.5}};
  const std::vector<BeamEntry> beams = {
      {1, 2, column},
      {2, 3, girder, Rigid, 0.0},                            // hinged at J
      {3, 4, girder, 3.0e3, Rigid, {0.3, -0.2, -0.3, 0.2}},  // spring at I, offsets
      {3, 5, column},
      {2, 5, girder, 0.0, 0.0, {}, Rigid, 2.0e4},  // a pin-ended strut, axial spring at J
  };
  // Node 5 on springs; node 4 on a roll at alpha whose stored rotation 0 is
  // never a support, with a rotational spring.
  const std::array<double, 3> springs5{4e3, 6e3, 1e3};
  const double rollSpring = 2.5e3;
  const std::vector<std::array<double, 15>> loads = {
      {0, 0, 0, 10, 0, 0, 0, -20, 5, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, -3, 0},
  };

  FrameBuilder2D f(2);
  for (const NodeEntry& n : nodes) f.Node(n.x, n.y);
  for (const BeamEntry& b : beams) {
    const std::int32_t no = f.Beam(b.i, b.j, b.section);
    f.EndI(no, b.kI, b.aI);
    f.EndJ(no, b.kJ, b.aJ);
    f.Eccentric(no, b.offsets[0], b.offsets[1], b.offsets[2], b.offsets[3]);
  }
  f.Fix(1);
  f.Roll(4, alpha);
  f.job().NodeSupports[4][2] = 0.0;
  f.Spring(4, 0.0, 0.0, rollSpring);
  f.Spring(5, springs5[0], springs5[1], springs5[2]);
  for (int c = 0; c < 2; ++c)
    for (int n = 0; n < 5; ++n)
      f.NodalLoad(c + 1, n + 1, loads[c][3 * n], loads[c][3 * n + 1], loads[c][3 * n + 2]);
  EngineRun2D run(f.Build());
  ASSERT_TRUE(run.Run());

  // The dense system in node-number order, each node in its own axes.
  const std::size_t n = 3 * nodes.size();
  Dense k(n, std::vector<double>(n, 0.0));
  const double a = alpha + std::numbers::pi / 2;  // the roll node's first axis
  for (const BeamEntry& b : beams) {
    const NodeEntry& ni = nodes[static_cast<std::size_t>(b.i - 1)];
    const NodeEntry& nj = nodes[static_cast<std::size_t>(b.j - 1)];
    const double xi = ni.x + b.offsets[0], yi = ni.y + b.offsets[1];
    const double xj = nj.x + b.offsets[2], yj = nj.y + b.offsets[3];
    const double L = std::hypot(xj - xi, yj - yi), c = (xj - xi) / L, s = (yj - yi) / L;
    // Node displacements (own axes) -> global node displacements -> beam end
    // displacements through the rigid offsets -> local beam axes.
    Dense m(6, std::vector<double>(6, 0.0));
    for (int end = 0; end < 2; ++end) {
      const int node = end == 0 ? b.i : b.j;
      const double dx = b.offsets[2 * end], dy = b.offsets[2 * end + 1];
      const double ca = node == 4 ? std::cos(a) : 1.0, sa = node == 4 ? std::sin(a) : 0.0;
      const Dense own = {{ca, -sa, 0}, {sa, ca, 0}, {0, 0, 1}};
      const Dense offset = {{1, 0, -dy}, {0, 1, dx}, {0, 0, 1}};
      const Dense local = {{c, s, 0}, {-s, c, 0}, {0, 0, 1}};
      for (int r = 0; r < 3; ++r)
        for (int q = 0; q < 3; ++q)
          for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y)
              m[3 * end + r][3 * end + q] += local[r][x] * offset[x][y] * own[y][q];
    }
    const Dense ke = Congruent(LocalElement(b.section, L, b.kI, b.kJ, b.aI, b.aJ), m);
    const int base[2] = {3 * (b.i - 1), 3 * (b.j - 1)};
    for (int r = 0; r < 6; ++r)
      for (int q = 0; q < 6; ++q) k[base[r / 3] + r % 3][base[q / 3] + q % 3] += ke[r][q];
  }
  for (int d = 0; d < 3; ++d) k[12 + d][12 + d] += springs5[d];
  k[11][11] += rollSpring;
  const std::vector<std::size_t> held = {0, 1, 2, 9};  // node 1 fixed, node 4 across its roll
  for (int c = 0; c < 2; ++c) {
    std::vector<double> rhs(loads[c].begin(), loads[c].end());
    Dense kc = k;
    for (std::size_t h : held) {
      for (std::size_t q = 0; q < n; ++q) kc[h][q] = kc[q][h] = 0.0;
      kc[h][h] = 1.0;
      rhs[h] = 0.0;
    }
    const std::vector<double> x = SolveDense(kc, rhs);
    double largest = 0.0;
    for (double v : x) largest = std::max(largest, std::abs(v));
    for (std::size_t dof = 0; dof < n; ++dof) {
      const auto node = static_cast<std::int32_t>(dof / 3 + 1);
      EXPECT_NEAR(run.D(node, static_cast<int>(dof % 3), c), x[dof], 1e-9 * largest)
          << "case " << c + 1 << ", node " << node << ", component " << dof % 3;
    }
  }
}

}  // namespace
}  // namespace quorv::independent_dense_solve_2d_test
