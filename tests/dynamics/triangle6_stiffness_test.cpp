/*
 * Tests the stiffness matrix of a six-node triangle in three steps: hand values on the unit
 * triangle, rigid motions that must give no force, and an assembled mesh that must reproduce a
 * linear displacement field. The tests share one layout: node n (0-based) has its x displacement
 * at 2n and its y displacement at 2n + 1, and matrices are stored row by row in flat arrays. Small
 * dense helpers supply the product, the eigenvalues and the rigid-body check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "dynamics/triangle6_stiffness.h"
#include "dynamics/wall_mesher.h"
#include "model/recording_user_interface.h"
#include "wall_test_support.h"

namespace quorv::triangle6_stiffness_test {
namespace {

// The unit right triangle with its mid-side nodes in the middle.
const Triangle6Coords kUnit = {0, 0, 1, 0, 0, 1, 0.5, 0, 0.5, 0.5, 0, 0.5};

std::array<double, 12> Times(const Triangle6Matrix& k, const std::array<double, 12>& d) {
  std::array<double, 12> f{};
  for (std::size_t i = 0; i < 12; ++i)
    for (std::size_t j = 0; j < 12; ++j) f[i] += k[12 * i + j] * d[j];
  return f;
}

// Eigenvalues of a symmetric matrix by cyclic Jacobi rotations.
std::vector<double> Eigenvalues(std::vector<double> a, std::size_t n) {
  for (int sweep = 0; sweep < 100; ++sweep) {
    double off = 0;
    for (std::size_t p = 0; p < n; ++p)
      for (std::size_t q = p + 1; q < n; ++q) off += a[p * n + q] * a[p * n + q];
    // The limit is absolute and on a sum of squares, so it suits matrices with entries of order
    // one; for larger entries the sweep limit may end the loop instead.
    if (off < 1e-30) break;
    for (std::size_t p = 0; p < n; ++p)
      for (std::size_t q = p + 1; q < n; ++q) {
        // A zero entry needs no rotation, and theta would divide by it.
        if (std::abs(a[p * n + q]) < 1e-300) continue;
        const double theta = (a[q * n + q] - a[p * n + p]) / (2 * a[p * n + q]);
        // The smaller root of t^2 + 2 theta t - 1 = 0, which keeps the rotation within 45 degrees.
        // Equal diagonals 2, 2 with off-diagonal 1 give theta 0, t 1 and the new diagonal 1, 3.
        const double t = (theta >= 0 ? 1 : -1) / (std::abs(theta) + std::sqrt(theta * theta + 1));
        const double c = 1 / std::sqrt(t * t + 1), s = t * c;
        // Columns first, then rows: together they form J^T A J, which keeps the matrix symmetric
        // and its eigenvalues unchanged. Both old values are read before either is overwritten.
        for (std::size_t k = 0; k < n; ++k) {
          const double akp = a[k * n + p], akq = a[k * n + q];
          a[k * n + p] = c * akp - s * akq;
          a[k * n + q] = s * akp + c * akq;
        }
        for (std::size_t k = 0; k < n; ++k) {
          const double apk = a[p * n + k], aqk = a[q * n + k];
          a[p * n + k] = c * apk - s * aqk;
          a[q * n + k] = s * apk + c * aqk;
        }
      }
  }
  std::vector<double> ev(n);
  for (std::size_t i = 0; i < n; ++i) ev[i] = a[i * n + i];
  std::sort(ev.begin(), ev.end());
  return ev;
}

void ExpectRigidBodyFree(const Triangle6Coords& c, bool planeStress) {
  Triangle6Matrix k{};
  StiffnessTriangle6(c, planeStress, k, 0.3, 2.1e5, 0.25);
  std::array<double, 12> tx{}, ty{}, rot{};
  for (std::size_t n = 0; n < 6; ++n) {
    tx[2 * n] = 1;
    ty[2 * n + 1] = 1;
    // A small rotation about the origin, u = -y and v = x: the normal strains are 0 and the shear
    // strain is -1 + 1 = 0.
    rot[2 * n] = -c[2 * n + 1];
    rot[2 * n + 1] = c[2 * n];
  }
  for (const auto& d : {tx, ty, rot})
    for (double f : Times(k, d)) EXPECT_NEAR(f, 0.0, 1e-9 * 2.1e5);
  // Rounding grows with the modulus, so the tolerance is scaled by it: 1e-9 x 2.1e5 = 2.1e-4.
  for (std::size_t i = 0; i < 12; ++i)
    for (std::size_t j = 0; j < 12; ++j) EXPECT_NEAR(k[12 * i + j], k[12 * j + i], 1e-9 * 2.1e5);
}

TEST(Triangle6, UnitTriangleByHand) {
  // The three mid-side points in area coordinates. detJ is twice the triangle's area of 0.5, hence
  // 1.
  for (const auto& p : {std::array{0.0, 0.5, 0.5}, std::array{0.5, 0.0, 0.5}, std::array{0.5, 0.5, 0.0}}) {
    std::array<double, 6> n{}, dx{}, dy{};
    double detJ = 0;
    ShapeDerivativesTriangle6(kUnit, n, dx, p[0], p[1], p[2], dy, detJ);
    EXPECT_DOUBLE_EQ(detJ, 1.0);
    double sum = 0;
    for (double v : n) sum += v;
    EXPECT_NEAR(sum, 1.0, 1e-15);
  }
  Triangle6Matrix k{};
  StiffnessTriangle6(kUnit, true, k, 1.0, 1.0, 0.0);
  // With nu = 0 the material matrix is diag(1, 1, 0.5). Both slopes of N1 have square 1 at the
  // three mid-sides, so u1, u1 is 0.5 x (1 + 0.5 x 1) = 0.75. For u4, u4 the mean squares are 8/3,
  // giving 0.5 x (8/3 + 4/3) = 2.
  EXPECT_NEAR(k[0], 0.75, 1e-14);        // u1, u1
  EXPECT_NEAR(k[1], 0.25, 1e-14);        // u1, v1
  EXPECT_NEAR(k[12 * 6 + 6], 2.0, 1e-14);  // u4, u4
  // Rows sum to zero over the u and over the v columns.
  for (std::size_t i = 0; i < 12; ++i) {
    double su = 0, sv = 0;
    for (std::size_t n = 0; n < 6; ++n) {
      su += k[12 * i + 2 * n];
      sv += k[12 * i + 2 * n + 1];
    }
    EXPECT_NEAR(su, 0.0, 1e-14);
    EXPECT_NEAR(sv, 0.0, 1e-14);
  }
  const std::vector<double> ev = Eigenvalues(std::vector<double>(k.begin(), k.end()), 12);
  // Two translations and one rotation cost no energy. A fourth eigenvalue near zero would mean a
  // deformation the element does not resist.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(ev[static_cast<std::size_t>(i)], 0.0, 1e-12);
  EXPECT_GT(ev[3], 1e-3);
}

TEST(Triangle6, MaterialMatrices) {
  const auto stress = WallMaterialMatrix(true, 7.0, 0.0);
  const std::array<double, 9> expected = {7, 0, 0, 0, 7, 0, 0, 0, 3.5};
  for (std::size_t i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(stress[i], expected[i]);
  // Plane strain, nu = 0.3: E/((1.3)(0.4)) times [[0.7, 0.3, 0], [0.3, 0.7, 0], [0, 0, 0.2]].
  const auto strain = WallMaterialMatrix(false, 1.0, 0.3);
  const double f = 1.0 / (1.3 * 0.4);
  const std::array<double, 9> hand = {0.7 * f, 0.3 * f, 0, 0.3 * f, 0.7 * f, 0, 0, 0, 0.2 * f};
  for (std::size_t i = 0; i < 9; ++i) EXPECT_NEAR(strain[i], hand[i], 1e-14);
}

TEST(Triangle6, RigidBodyMotionsGiveNoForces) {
  ExpectRigidBodyFree(kUnit, true);
  ExpectRigidBodyFree({0, 0, 3, 0.5, 1, 2, 1.5, 0.25, 2, 1.25, 0.5, 1}, false);
  // A curved side: node 5 pushed off the middle of side 2-3.
  ExpectRigidBodyFree({0, 0, 3, 0.5, 1, 2, 1.5, 0.25, 2.3, 1.45, 0.5, 1}, true);
}

// Linear displacement fields are reproduced exactly by an assembled mesh.
TEST(Triangle6, PatchTestOnAMeshedRectangle) {
  Job job;
  testing::AddWall(job, {{0, 0}, {3, 0}, {3, 2}, {0, 2}}, {}, 3);
  RecordingUserInterface ui;
  ASSERT_EQ(ProgramWallMesher().GenerateWallMesh(job, 1, ui), WallMeshOutcome::Meshed);
  const TypePlotDriehoekenMesh& m = job.WallMeshes[0];
  const std::size_t n = 2 * static_cast<std::size_t>(m.PointCount);
  std::vector<double> kk(n * n, 0.0);
  for (const auto& t : m.Triangles) {
    Triangle6Coords c{};
    for (std::size_t k = 0; k < 6; ++k) {
      c[2 * k] = m.Points[static_cast<std::size_t>(t[k])].X;
      c[2 * k + 1] = m.Points[static_cast<std::size_t>(t[k])].Y;
    }
    Triangle6Matrix ke{};
    StiffnessTriangle6(c, true, ke, 0.2, 3e7, 0.2);
    // Local row i belongs to node t[i / 2], component i % 2: i = 7 goes to row 2 t[3] + 1. Entries
    // are added because neighbouring triangles share nodes.
    for (std::size_t i = 0; i < 12; ++i)
      for (std::size_t j = 0; j < 12; ++j)
        kk[(2 * static_cast<std::size_t>(t[i / 2]) + i % 2) * n + 2 * static_cast<std::size_t>(t[j / 2]) + j % 2] +=
            ke[12 * i + j];
  }
  const auto field = [](double x, double y) {
    // Constant strains 2e-4, 5e-4 and shear -2e-4 give constant stress, so the interior is in
    // equilibrium without loads.
    return std::array{1e-3 + 2e-4 * x - 3e-4 * y, -2e-3 + 1e-4 * x + 5e-4 * y};
  };
  std::vector<bool> fixed(n, false);
  std::vector<double> u(n, 0.0);
  for (std::size_t p = 0; p < static_cast<std::size_t>(m.PointCount); ++p) {
    const double x = m.Points[p].X, y = m.Points[p].Y;
    // The exact comparison relies on edge points lying precisely on 0, 3 and 2.
    if (x == 0 || x == 3 || y == 0 || y == 2) {
      fixed[2 * p] = fixed[2 * p + 1] = true;
      const auto f = field(x, y);
      u[2 * p] = f[0];
      u[2 * p + 1] = f[1];
    }
  }
  std::vector<std::size_t> freeDofs;
  for (std::size_t i = 0; i < n; ++i)
    if (!fixed[i]) freeDofs.push_back(i);
  // Without interior points the final comparison would check nothing.
  ASSERT_FALSE(freeDofs.empty());
  const std::size_t nf = freeDofs.size();
  std::vector<double> a(nf * nf), b(nf, 0.0);
  for (std::size_t i = 0; i < nf; ++i) {
    for (std::size_t j = 0; j < nf; ++j) a[i * nf + j] = kk[freeDofs[i] * n + freeDofs[j]];
    for (std::size_t j = 0; j < n; ++j)
      if (fixed[j]) b[i] -= kk[freeDofs[i] * n + j] * u[j];
  }
  for (std::size_t c = 0; c < nf; ++c) {  // Gauss with partial pivoting
    std::size_t piv = c;
    for (std::size_t r = c + 1; r < nf; ++r)
      if (std::abs(a[r * nf + c]) > std::abs(a[piv * nf + c])) piv = r;
    for (std::size_t j = 0; j < nf; ++j) std::swap(a[c * nf + j], a[piv * nf + j]);
    std::swap(b[c], b[piv]);
    for (std::size_t r = c + 1; r < nf; ++r) {
      const double f = a[r * nf + c] / a[c * nf + c];
      for (std::size_t j = c; j < nf; ++j) a[r * nf + j] -= f * a[c * nf + j];
      b[r] -= f * b[c];
    }
  }
  // Runs upwards because row c needs the unknowns after it, already stored in b. The test before
  // the decrement suits an unsigned index.
  for (std::size_t c = nf; c-- > 0;) {
    double s = b[c];
    for (std::size_t j = c + 1; j < nf; ++j) s -= a[c * nf + j] * b[j];
    b[c] = s / a[c * nf + c];
  }
  for (std::size_t i = 0; i < nf; ++i) {
    const std::size_t p = freeDofs[i] / 2;
    EXPECT_NEAR(b[i], field(m.Points[p].X, m.Points[p].Y)[freeDofs[i] % 2], 1e-10);
  }
}

}  // namespace
}  // namespace quorv::triangle6_stiffness_test
