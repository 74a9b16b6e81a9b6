// Small frames whose displacements have closed forms, computed through the
// whole engine: node order, result arrays, band, element stiffness, solver.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "engine_3d_fixture.h"

namespace quorv::closed_forms_3d_test {
namespace {

constexpr double E = 2.1e8, G = 8.1e7, A = 1e-2, It = 1e-6, Iy = 1e-4, Iz = 5e-5;
constexpr double P = 10.0;

TSection3D Steel() {
  TSection3D s;
  s.E = E;
  s.G = G;
  s.A = A;
  s.It = It;
  s.Iy = Iy;
  s.Iz = Iz;
  return s;
}

using Vec3 = std::array<double, 3>;

Vec3 Scale(const Vec3& v, double f) {
  return {v[0] * f, v[1] * f, v[2] * f};
}
Vec3 Unit(const Vec3& v) {
  return Scale(v, 1.0 / std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]));
}
Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// A cantilever from the origin to `tip`, fixed at node 1, with a force F
// (global) at node 2.
Job Cantilever(const Vec3& tip, const Vec3& force, const TSection3D& s = Steel()) {
  FrameBuilder3D f;
  const auto a = f.Node(0, 0, 0);
  const auto b = f.Node(tip[0], tip[1], tip[2]);
  f.Beam(a, b, s);
  f.Fix(a);
  f.NodalLoad(1, b, {force[0], force[1], force[2], 0, 0, 0});
  return f.Build();
}

void ExpectTip(const Job& job, std::int32_t node, const Vec3& expected, double tol,
               const std::string& what) {
  EngineRun3D run(job);
  ASSERT_TRUE(run.Run()) << what;
  const double scale =
      std::max({std::abs(expected[0]), std::abs(expected[1]), std::abs(expected[2])});
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(run.D(node, k), expected[k], tol * scale) << what << " component " << k;
}

// The oracle of a cantilever of length L along unit x with principal axes y
// (bending about local z, Iz) and z (about local y, Iy): each component of
// the force along an axis deflects the tip along that axis.
Vec3 CantileverTip(const Vec3& x, const Vec3& y, const Vec3& z, double L, const Vec3& F) {
  const auto dot = [](const Vec3& a, const Vec3& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
  };
  const double dx = dot(F, x) * L / (E * A);
  const double dy = dot(F, y) * L * L * L / (3 * E * Iz);
  const double dz = dot(F, z) * L * L * L / (3 * E * Iy);
  Vec3 u{};
  for (int k = 0; k < 3; ++k) u[k] = dx * x[k] + dy * y[k] + dz * z[k];
  return u;
}

TEST(ClosedForms3D, CantileversInEveryDirection) {
  const double L = 4.0;
  const double r2 = 1.0 / std::sqrt(2.0);
  struct Row {
    const char* what;
    Vec3 axis, y, z;  // local axes as the beam convention places them
  };
  const Vec3 diagonal = Unit({1, 1, 1});
  const Vec3 diagonalY{-r2, r2, 0};
  const std::vector<Row> rows = {
      {"along +X", {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {"along -X", {-1, 0, 0}, {0, -1, 0}, {0, 0, 1}},
      {"along +Y", {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}},
      {"up along Z", {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},
      {"down along Z", {0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
      {"space diagonal", diagonal, diagonalY, Cross(diagonal, diagonalY)},
  };
  const std::vector<Vec3> forces = {{P, 0, 0}, {0, P, 0}, {0, 0, P}, {P, -2 * P, 3 * P}};
  for (const Row& row : rows)
    for (const Vec3& F : forces)
      ExpectTip(Cantilever(Scale(row.axis, L), F), 2, CantileverTip(row.axis, row.y, row.z, L, F),
                1e-9, row.what);
}

TEST(ClosedForms3D, TurnedSectionDeflectsAcrossTheLoad) {
  const double L = 3.0, beta = std::numbers::pi / 6;
  TSection3D s = Steel();
  s.Beta = beta;
  const double c = std::cos(beta), sn = std::sin(beta);
  const double f = P * L * L * L / (3 * E);
  ExpectTip(Cantilever({L, 0, 0}, {0, 0, P}, s), 2,
            {0, f * sn * c * (1 / Iz - 1 / Iy), f * (c * c / Iy + sn * sn / Iz)}, 1e-9,
            "beta 30 degrees");
}

// Torsion of a cantilever along X with a tip torque; with warping the
// exact stiffness of a member restrained at both ends or at one end.
TEST(ClosedForms3D, TorsionWithAndWithoutWarping) {
  const double L = 2.0, T = 3.0;
  struct Row {
    const char* what;
    char code;
    double mu;  // 0: no warping constant
    double factor;
  };
  const auto both = [](double mu) { return mu / (mu - 2 * std::tanh(mu / 2)); };
  const auto one = [](double mu) { return mu / (mu - std::tanh(mu)); };
  const std::vector<Row> rows = {
      {"plain", 'B', 0.0, 1.0},
      {"both ends mu 4", 'B', 4.0, both(4.0)},
      {"both ends mu 1.5", 'b', 1.5, both(1.5)},
      {"one end mu 2", 'L', 2.0, one(2.0)},
      {"one end mu 0.7", 'r', 0.7, one(0.7)},
      {"both ends mu 10", 'B', 10.0, 10.0 / 8.0},
      {"one end mu 10", 'L', 10.0, 10.0 / 9.0},
      {"free", 'F', 4.0, 1.0},
      {"code of character 0 reads as both ends", '\0', 4.0, both(4.0)},
  };
  for (const Row& row : rows) {
    TSection3D s = Steel();
    if (row.mu > 0) s.Iw = G * It * L * L / (E * row.mu * row.mu);
    FrameBuilder3D f;
    f.Node(0, 0, 0);
    f.Node(L, 0, 0);
    f.Beam(1, 2, s);
    f.WarpingCode(1, row.code);
    f.Fix(1);
    f.NodalLoad(1, 2, {0, 0, 0, T, 0, 0});
    EngineRun3D run(f.Build());
    ASSERT_TRUE(run.Run()) << row.what;
    EXPECT_TRUE(Relative(run.D(2, 3), T * L / (G * It) / row.factor, 1e-9)) << row.what;
  }
}

Job SpaceCorner(double a, double b) {
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  f.Node(a, 0, 0);
  f.Node(a, b, 0);
  f.Beam(1, 2, Steel());
  f.Beam(2, 3, Steel());
  f.Fix(1);
  f.NodalLoad(1, 3, {0, 0, -P, 0, 0, 0});
  return f.Build();
}

Job Grillage(double L1, double L2, double I2) {
  FrameBuilder3D f;
  TSection3D second = Steel();
  second.Iy = I2;
  f.Node(0, 0, 0);
  const auto c = f.Node(L1 / 2, 0, 0);
  f.Node(L1, 0, 0);
  f.Node(L1 / 2, -L2 / 2, 0);
  f.Node(L1 / 2, L2 / 2, 0);
  f.Beam(1, c, Steel());
  f.Beam(c, 3, Steel());
  f.Beam(4, c, second);
  f.Beam(c, 5, second);
  for (std::int32_t n : {1, 3, 4, 5}) f.Support(n, {0, 0, 0, FreeMarker, FreeMarker, FreeMarker});
  f.NodalLoad(1, c, {0, 0, -P, 0, 0, 0});
  return f.Build();
}

Job Eccentric(double L, double e) {
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  f.Node(L + e, 0, 0);
  f.Beam(1, 2, Steel());
  f.Eccentric(1, {0, 0, 0, -e, 0, 0});
  f.Fix(1);
  f.NodalLoad(1, 2, {0, 0, P, 0, 0, 0});
  return f.Build();
}

Job WithShear(double L, double ks) {
  TSection3D s = Steel();
  s.ShapeY = ks;
  Job job = Cantilever({L, 0, 0}, {0, 0, P}, s);
  job.ShearDeformation = true;
  return job;
}

Job TipSpring(double L, double k) {
  Job job = Cantilever({L, 0, 0}, {0, 0, P});
  FrameBuilder3D f;
  f.job() = job;
  f.Spring(2, {0, 0, k, 0, 0, 0});
  return f.Build();
}

// A cantilever of length a joined at B to a link of length b that ends on
// a pin; the load P stands at B.
Job ProppedAtB(double a, double b, char linkCodeAtB) {
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  f.Node(a, 0, 0);
  f.Node(a + b, 0, 0);
  f.Beam(1, 2, Steel());
  f.Beam(2, 3, Steel());
  f.Hinges(2, linkCodeAtB, 'V');
  f.Fix(1);
  f.Support(3, {0, 0, 0, FreeMarker, FreeMarker, FreeMarker});
  f.NodalLoad(1, 2, {0, 0, -P, 0, 0, 0});
  return f.Build();
}

TEST(ClosedForms3D, FramesOfSeveralMembers) {
  struct Row {
    const char* what;
    std::function<Job()> build;
    std::int32_t node;
    int component;
    double expected;
  };
  const double a = 3.0, b = 2.0, L = 4.0, e = 0.5, ks = 1.2, k = 5000.0;
  const double L1 = 6.0, L2 = 4.0, I2 = 3e-5;
  const double l = a + b;
  const std::vector<Row> rows = {
      {"space corner", [&] { return SpaceCorner(a, b); }, 3, 2,
       -(P * b * b * b / (3 * E * Iy) + P * a * a * a / (3 * E * Iy) + P * b * b * a / (G * It))},
      {"grillage", [&] { return Grillage(L1, L2, I2); }, 2, 2,
       -P / (48 * E * Iy / (L1 * L1 * L1) + 48 * E * I2 / (L2 * L2 * L2))},
      {"shear deformation", [&] { return WithShear(L, ks); }, 2, 2,
       P * L * L * L / (3 * E * Iy) + P * L * ks / (G * A)},
      {"rigid eccentric end", [&] { return Eccentric(L, e); }, 2, 2,
       P * L * L * L / (3 * E * Iy) + P * e * L * L / (E * Iy) + P * e * e * L / (E * Iy)},
      {"spring under the tip", [&] { return TipSpring(L, k); }, 2, 2,
       P / (k + 3 * E * Iy / (L * L * L))},
      {"link hinged at B", [&] { return ProppedAtB(a, b, '6'); }, 2, 2,
       -P * a * a * a / (3 * E * Iy)},
      {"rigid joint at B", [&] { return ProppedAtB(a, b, 'V'); }, 2, 2,
       -P * a * a * a * b * b * (3 * l + b) / (12 * E * Iy * l * l * l)},
      // A release about local y is in the plane of the load, one about z is not.
      {"link released about y at B", [&] { return ProppedAtB(a, b, '2'); }, 2, 2,
       -P * a * a * a / (3 * E * Iy)},
      {"link released about z at B", [&] { return ProppedAtB(a, b, '3'); }, 2, 2,
       -P * a * a * a * b * b * (3 * l + b) / (12 * E * Iy * l * l * l)},
  };
  for (const Row& row : rows) {
    EngineRun3D run(row.build());
    ASSERT_TRUE(run.Run()) << row.what;
    EXPECT_TRUE(Relative(run.D(row.node, row.component), row.expected, 1e-9)) << row.what;
  }
}

TEST(ClosedForms3D, PrescribedTipDisplacementStandsInEveryCase) {
  const double L = 4.0, delta = 0.01;
  FrameBuilder3D f(3);
  f.Node(0, 0, 0);
  f.Node(L, 0, 0);
  f.Beam(1, 2, Steel());
  f.Fix(1);
  f.Support(2, {FreeMarker, FreeMarker, delta, FreeMarker, FreeMarker, FreeMarker});
  f.Spring(2, {0, 0, 1e5, 0, 0, 0});  // ignored on the prescribed component
  f.NodalLoad(2, 2, {P, 0, 0, 0, 0, 0});
  f.NodalLoad(3, 2, {0, 0, P, 0, 0, 0});  // taken by the support
  EngineRun3D run(f.Build());
  ASSERT_TRUE(run.Run());
  for (std::int32_t c = 0; c < 3; ++c) {
    EXPECT_DOUBLE_EQ(run.D(2, 2, c), delta) << "case " << c + 1;
    // The tip turns as a cantilever with its tip pushed: w' = 3 delta / (2 L),
    // and a rotation about y is -w'.
    EXPECT_TRUE(Relative(run.D(2, 4, c), -3 * delta / (2 * L), 1e-9)) << "case " << c + 1;
  }
  EXPECT_TRUE(Relative(run.D(2, 0, 1), P * L / (E * A), 1e-9));
}

TEST(ClosedForms3D, OneSpringPerDirectionAndTheLastOfADuplicate) {
  const double L = 2.0, k = 7000.0;
  // The cantilever's own stiffness at the tip for each component, the
  // others free.
  const std::array<double, 6> own{
      E * A / L, 3 * E * Iz / (L * L * L), 3 * E * Iy / (L * L * L), G * It / L, E * Iy / L,
      E * Iz / L};
  for (int c = 0; c < 6; ++c) {
    FrameBuilder3D f;
    f.Node(0, 0, 0);
    f.Node(L, 0, 0);
    f.Beam(1, 2, Steel());
    f.Fix(1);
    std::array<double, 6> springs{}, loads{};
    springs[c] = 3 * k;
    f.Spring(2, springs);  // replaced by the next entry of the node
    springs[c] = k;
    f.Spring(2, springs);
    loads[c] = P;
    f.NodalLoad(1, 2, loads);
    EngineRun3D run(f.Build());
    ASSERT_TRUE(run.Run()) << "component " << c;
    // Translations and rotations at the tip are coupled for bending; the
    // tip stiffness with the coupled freedom free is the value above.
    EXPECT_TRUE(Relative(run.D(2, c), P / (k + own[c]), 1e-9)) << "component " << c;
  }
}

// A free-free beam on elastic foundation in two elements with a central
// load: the infinite-series-free closed form of a finite Winkler beam.
TEST(ClosedForms3D, FreeWinklerBeamUnderACentralLoad) {
  const double L = 10.0, k = 5000.0;
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  f.Node(L / 2, 0, 0);
  f.Node(L, 0, 0);
  f.Beam(1, 2, Steel());
  f.Beam(2, 3, Steel());
  f.Foundation(1, 2 * k, k);
  f.Foundation(2, 2 * k, k);
  f.Support(2, {0, FreeMarker, FreeMarker, 0, FreeMarker, FreeMarker});
  f.NodalLoad(1, 2, {0, P, P, 0, 0, 0});
  EngineRun3D run(f.Build());
  ASSERT_TRUE(run.Run());
  const auto centre = [&](double kk, double I) {
    const double beta = std::pow(kk / (4 * E * I), 0.25), bl = beta * L;
    return P * beta / (2 * kk) * (std::cosh(bl) + std::cos(bl) + 2) /
           (std::sinh(bl) + std::sin(bl));
  };
  EXPECT_TRUE(Relative(run.D(2, 2), centre(k, Iy), 1e-8)) << "local z, constant 2, Iy";
  EXPECT_TRUE(Relative(run.D(2, 1), centre(2 * k, Iz), 1e-8)) << "local y, constant 1, Iz";
}

TEST(ClosedForms3D, TimberModeDividesTheModulusByGammaM) {
  const double L = 3.0;
  Job job = Cantilever({L, 0, 0}, {P, P, P});
  job.TimberCheckEC5 = true;
  job.BeamProps.TimberMaterialKind[0][1] = true;  // glued laminated timber: 1.25
  const double g = 1.25;
  ExpectTip(
      job, 2,
      {g * P * L / (E * A), g * P * L * L * L / (3 * E * Iz), g * P * L * L * L / (3 * E * Iy)},
      1e-9, "timber");
  // A foundation beam takes the same modulus in its axial term.
  FrameBuilder3D f;
  f.job() = job;
  f.Foundation(1, 0.0, 0.0);
  EngineRun3D run(f.Build());
  ASSERT_TRUE(run.Run());
  EXPECT_TRUE(Relative(run.D(2, 0), g * P * L / (E * A), 1e-9));
}

TEST(ClosedForms3D, StiffnessesApartBy1e8AreStillSolved) {
  const double a = 2.0, b = 3.0;
  TSection3D stiff = Steel();
  stiff.Iy *= 1e8;
  stiff.Iz *= 1e8;
  stiff.It *= 1e8;
  stiff.A *= 1e8;
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  f.Node(a, 0, 0);
  f.Node(a + b, 0, 0);
  f.Beam(1, 2, stiff);
  f.Beam(2, 3, Steel());
  f.Fix(1);
  f.NodalLoad(1, 3, {0, 0, P, 0, 0, 0});
  EngineRun3D run(f.Build());
  ASSERT_TRUE(run.Run());
  const double EI1 = E * stiff.Iy, EI2 = E * Iy;
  const double w1 = P * a * a * a / (3 * EI1) + P * b * a * a / (2 * EI1);
  const double t1 = P * a * a / (2 * EI1) + P * b * a / EI1;
  EXPECT_TRUE(Relative(run.D(3, 2), P * b * b * b / (3 * EI2) + w1 + b * t1, 1e-9));
}

}  // namespace
}  // namespace quorv::closed_forms_3d_test
