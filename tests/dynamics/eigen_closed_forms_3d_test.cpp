// 3D eigenfrequencies against closed forms and against the 2D analysis:
// orientation, the turn of the section, torsion, the shear frame as a
// stick, the unit systems and the supports of a planar frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "eigen_test_support.h"

namespace quorv::eigen_closed_forms_3d_test {
namespace {

constexpr double Pi = std::numbers::pi;
const std::array<double, 6> Free6{FreeMarker, FreeMarker, FreeMarker,
                                  FreeMarker, FreeMarker, FreeMarker};

TSection3D Section(double Iy = 2e-4, double Iz = 5e-5, double beta = 0.0) {
  TSection3D s;
  s.E = 2.1e11;
  s.G = 8.1e10;
  s.A = 1e-2;
  s.It = 3e-6;
  s.Iy = Iy;
  s.Iz = Iz;
  s.Beta = beta;
  return s;
}

// A cantilever of `elements` elements from the origin along `dir`, SI 3.
Job Cantilever3D(std::array<double, 3> dir, int elements, const TSection3D& section,
                 bool lumped = false) {
  FrameBuilder3D b;
  for (int e = 0; e <= elements; ++e) {
    const double s = static_cast<double>(e) / elements;
    b.Node(s * dir[0], s * dir[1], s * dir[2]);
  }
  for (int e = 1; e <= elements; ++e) b.Beam(e, e + 1, section);
  b.Fix(1);
  Job job = b.Build();
  job.UnitSystem = {true, 3};
  job.LumpedMassMatrix = lumped;
  for (int e = 1; e <= elements; ++e) SetMass3D(job, e, 7850.0, 2.5e-4);
  return job;
}

std::vector<double> Omegas3D(const Job& job) {
  EigenRun run;
  Solve3D(job, run);
  EXPECT_FALSE(run.failed);
  return run.Omegas();
}

void ExpectSameOmegas(const std::vector<double>& a, const std::vector<double>& b, double rel) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t k = 0; k < a.size(); ++k) EXPECT_NEAR(a[k], b[k], rel * b[k]) << k;
}

TEST(EigenClosedForms3D, ACantileverHasTheSameFrequenciesInEveryDirection) {
  const double L = 3.0;
  const std::vector<double> alongX = Omegas3D(Cantilever3D({L, 0, 0}, 4, Section()));
  ASSERT_EQ(alongX.size(), 24u);
  const double d = L / std::sqrt(3.0);
  struct Case {
    const char* name;
    std::array<double, 3> dir;
  };
  for (const Case& c : {Case{"Y", {0, L, 0}}, Case{"up", {0, 0, L}}, Case{"down", {0, 0, -L}},
                        Case{"diagonal", {d, d, d}}, Case{"plan diagonal", {-d, d, -d}}}) {
    SCOPED_TRACE(c.name);
    ExpectSameOmegas(Omegas3D(Cantilever3D(c.dir, 4, Section())), alongX, 1e-9);
  }
  // A quarter turn of the section swaps its two bending stiffnesses.
  const std::vector<double> swapped = Omegas3D(Cantilever3D({L, 0, 0}, 4, Section(5e-5, 2e-4)));
  ExpectSameOmegas(Omegas3D(Cantilever3D({L, 0, 0}, 4, Section(2e-4, 5e-5, Pi / 2))), swapped,
                   1e-9);
  ExpectSameOmegas(Omegas3D(Cantilever3D({0, 0, L}, 4, Section(2e-4, 5e-5, Pi / 2))), swapped,
                   1e-9);
}

// The weaker bending (Iz, the local x-y plane) deflects along local y:
// global Y for a beam along X or going up when beta = 0; a quarter turn of
// the section takes local y to global Z (along X) or to -X (going up).
TEST(EigenClosedForms3D, TheLowestBendingModeDeflectsAlongLocalY) {
  struct Case {
    const char* name;
    std::array<double, 3> dir;
    double beta;
    int component;  // 0 X, 1 Y, 2 Z
  };
  for (const Case& c : {Case{"along X", {3, 0, 0}, 0.0, 1}, Case{"along X turned", {3, 0, 0}, Pi / 2, 2},
                        Case{"up", {0, 0, 3}, 0.0, 1}, Case{"up turned", {0, 0, 3}, Pi / 2, 0},
                        Case{"along Y", {0, 3, 0}, 0.0, 0}}) {
    SCOPED_TRACE(c.name);
    const Job job = Cantilever3D(c.dir, 4, Section(2e-4, 5e-5, c.beta));
    EigenRun run;
    Solve3D(job, run);
    ASSERT_FALSE(run.failed);
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(std::abs(run.Component(1, 5, k)), k == c.component ? 1.0 : 0.0, 1e-9) << k;
  }
}

TEST(EigenClosedForms3D, BendingInTheXYPlaneHasTipDeflectionAndRotationOfOneSign) {
  const Job job = Cantilever3D({2.0, 0, 0}, 1, Section());
  EigenRun run;
  Solve3D(job, run);
  int checked = 0;
  for (int j = 1; j <= run.a.DofCount; ++j) {
    const double uy = run.Component(j, 2, 1), phiz = run.Component(j, 2, 5);
    if (std::abs(uy) < 1e-9 && std::abs(phiz) < 1e-9) continue;
    EXPECT_GT(uy * phiz, 0.0) << j;
    ++checked;
  }
  EXPECT_EQ(checked, 2);
}

TEST(EigenClosedForms3D, TorsionOfOneElementAndRefined) {
  const TSection3D s = Section();
  const double rho = 7850.0, Ip = 2.5e-4, L = 3.0;
  auto torsionModes = [&](int elements) {
    const Job job = Cantilever3D({L, 0, 0}, elements, s);
    EigenRun run;
    Solve3D(job, run);
    std::vector<double> w;
    for (int j = 1; j <= run.a.DofCount; ++j) {
      double other = 0.0;
      for (int k = 1; k <= elements + 1; ++k)
        for (int c : {0, 1, 2, 4, 5}) other = std::max(other, std::abs(run.Component(j, k, c)));
      if (other < 1e-9) w.push_back(run.Omega(j));
    }
    return w;
  };
  const std::vector<double> one = torsionModes(1);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_NEAR(one[0] * one[0], 3 * s.G * s.It / (rho * Ip * L * L), 1e-9 * one[0] * one[0]);
  const std::vector<double> refined = torsionModes(32);
  ASSERT_FALSE(refined.empty());
  const double exact = (Pi / 2) * std::sqrt(s.G * s.It / (rho * Ip)) / L;
  // Linear consistent elements: omega_h^2 / omega^2 = 1 + (k h)^2 / 12 nearly.
  const double kh = (Pi / 2) / 32;
  EXPECT_NEAR(refined[0] / exact - 1.0, kh * kh / 24, 0.05 * kh * kh / 24);
}

TEST(EigenClosedForms3D, ShearFrameAsAStickWithItsFloorsHeldButInX) {
  constexpr double E = 2.1e11, I = 8e-5, H = 3.0, FloorMass = 5000.0;
  FrameBuilder3D b;
  for (int s = 0; s <= 2; ++s) b.Node(0.0, 0.0, s * H);
  TSection3D column = Section(I, I);
  column.E = E;
  b.Beam(1, 2, column);
  b.Beam(2, 3, column);
  b.Fix(1);
  b.Support(2, {FreeMarker, 0, 0, 0, 0, 0});
  b.Support(3, {FreeMarker, 0, 0, 0, 0, 0});
  Job job = b.Build();
  job.UnitSystem = {true, 3};
  job.MassesPresent = true;
  job.NodeMasses[1] = {FloorMass, 0, 0, 0};
  job.NodeMasses[2] = {FloorMass, 0, 0, 0};
  EigenRun run;
  Solve3D(job, run);
  ASSERT_FALSE(run.failed);
  ASSERT_EQ(run.a.DofCount, 2);
  const double k = 12 * E * I / (H * H * H);
  EXPECT_NEAR(run.Omega(1), std::sqrt((3 - std::sqrt(5.0)) / 2 * k / FloorMass), 1e-9 * run.Omega(1));
  EXPECT_NEAR(run.Omega(2), std::sqrt((3 + std::sqrt(5.0)) / 2 * k / FloorMass), 1e-9 * run.Omega(2));
  EXPECT_NEAR(run.Component(1, 2, 0), (std::sqrt(5.0) - 1) / 2, 1e-9);
  EXPECT_NEAR(run.Component(2, 3, 0), -(std::sqrt(5.0) - 1) / 2, 1e-9);
}

// A massless cantilever with a tip mass, free to deflect and turn in one
// plane at its tip: omega^2 = k / m with the Timoshenko tip stiffness
// k = 1 / (L^3 / 3EI + L / (G As)), As = A / shape factor, in both bending
// planes. Without shear deformation the shape factors do not count.
TEST(EigenClosedForms3D, AShearFlexibleCantileverWithATipMass) {
  constexpr double L = 1.5, TipMass = 800.0;
  TSection3D s = Section(6e-5, 2e-5);
  s.ShapeY = 1.2;
  s.ShapeZ = 2.0;
  struct Plane {
    const char* name;
    int deflection, rotation;  // the free components at the tip
    double I, shape;
  };
  for (const Plane& plane : {Plane{"along y", 1, 5, s.Iz, s.ShapeZ},
                             Plane{"along z", 2, 4, s.Iy, s.ShapeY}}) {
    for (const bool shear : {true, false}) {
      SCOPED_TRACE(std::string(plane.name) + (shear ? ", shear" : ", no shear"));
      FrameBuilder3D b;
      b.Node(0, 0, 0), b.Node(L, 0, 0);
      b.Beam(1, 2, s);
      b.Fix(1);
      std::array<double, 6> held{0, 0, 0, 0, 0, 0};
      held[static_cast<std::size_t>(plane.deflection)] = FreeMarker;
      held[static_cast<std::size_t>(plane.rotation)] = FreeMarker;
      b.Support(2, held);
      Job job = b.Build();
      job.UnitSystem = {true, 3};
      job.ShearDeformation = shear;
      job.MassesPresent = true;
      job.NodeMasses[1] = {TipMass, 0, 0, 0};
      const double flexibility =
          L * L * L / (3 * s.E * plane.I) + (shear ? L * plane.shape / (s.G * s.A) : 0.0);
      const std::vector<double> w = Omegas3D(job);
      ASSERT_EQ(w.size(), 1u);
      EXPECT_NEAR(w[0], std::sqrt(1.0 / flexibility / TipMass), 1e-9 * w[0]);
    }
  }
}

// ---- Units ------------------------------------------------------------------

// One simply supported beam with a mass at its middle node in SI unit
// system `no`: 2.1e11 N/m2, 1e-2 m2, 1e-4 m4, 7850 kg/m3, 4 m, 300 kg.
Job SiBeam(int no) {
  const double force = no <= 2 ? 1000.0 : 1.0, length = no % 2 == 0 ? 1000.0 : 1.0;
  FrameBuilder2D b;
  for (int n = 0; n <= 2; ++n) b.Node(2.0 * n * length, 0.0);
  TSection2D s;
  s.E = 2.1e11 / force / (length * length);
  s.A = 1e-2 * length * length;
  s.I = 1e-4 * std::pow(length, 4);
  s.Density = 7850.0;
  b.Beam(1, 2, s);
  b.Beam(2, 3, s);
  b.Pin(1);
  b.Support(3, FreeMarker, 0.0, FreeMarker);
  Job job = b.Build();
  job.UnitSystem = {true, static_cast<std::uint8_t>(no)};
  job.MassesPresent = true;
  job.NodeMasses[1] = {300.0, 20.0 * length * length, 0, 0};
  return job;
}

// The same kind of beam in US system `no`: 29e6 lb/in2, 10 in2, 100 in4,
// 0.2836 lb/in3, 2 x 100 in, a weight of 500 lb with 4000 lb in2.
Job UsBeam(int no) {
  const double force = no <= 3 ? 1.0 : 100.0;
  const double length = (no - 1) % 3 == 0 ? 1.0 : (no - 1) % 3 == 1 ? 12.0 : 36.0;
  FrameBuilder2D b;
  for (int n = 0; n <= 2; ++n) b.Node(100.0 * n / length, 0.0);
  TSection2D s;
  s.E = 29e6 / force * length * length;
  s.A = 10.0 / (length * length);
  s.I = 100.0 / std::pow(length, 4);
  s.Density = 0.2836;
  b.Beam(1, 2, s);
  b.Beam(2, 3, s);
  b.Pin(1);
  b.Support(3, FreeMarker, 0.0, FreeMarker);
  Job job = b.Build();
  job.UnitSystem = {false, static_cast<std::uint8_t>(no)};
  job.MassesPresent = true;
  job.NodeMasses[1] = {500.0 / force, 4000.0 / force / (length * length), 0, 0};
  return job;
}

std::vector<double> Omegas2D(const Job& job) {
  EigenRun run;
  Solve2D(job, run);
  EXPECT_FALSE(run.failed);
  return run.Omegas();
}

TEST(EigenUnits, EveryUnitSystemGivesTheSameFrequencies) {
  const std::vector<double> si = Omegas2D(SiBeam(3));
  for (int no : {1, 2, 4}) {
    SCOPED_TRACE(testing::Message() << "SI " << no);
    ExpectSameOmegas(Omegas2D(SiBeam(no)), si, 1e-9);
  }
  const std::vector<double> us = Omegas2D(UsBeam(1));
  for (int no : {2, 3, 4, 5, 6}) {
    SCOPED_TRACE(testing::Message() << "US " << no);
    ExpectSameOmegas(Omegas2D(UsBeam(no)), us, 1e-9);
  }
  // US 1 by hand in SI: lengths by 0.0254 m, forces by 4.4482216 N, the
  // weight density and the weight divided by 386.4 in/s2 to masses.
  const double in = 0.0254, lbf = 4.4482216152605;
  const double massUnit = lbf / in;  // kg per lb s2/in
  FrameBuilder2D b;
  for (int n = 0; n <= 2; ++n) b.Node(100.0 * n * in, 0.0);
  TSection2D s;
  s.E = 29e6 * lbf / (in * in);
  s.A = 10.0 * in * in;
  s.I = 100.0 * std::pow(in, 4);
  s.Density = 0.2836 / 386.4 * massUnit / std::pow(in, 3);
  b.Beam(1, 2, s);
  b.Beam(2, 3, s);
  b.Pin(1);
  b.Support(3, FreeMarker, 0.0, FreeMarker);
  Job twin = b.Build();
  twin.UnitSystem = {true, 3};
  twin.MassesPresent = true;
  twin.NodeMasses[1] = {500.0 / 386.4 * massUnit, 4000.0 / 386.4 * massUnit * in * in, 0, 0};
  ExpectSameOmegas(Omegas2D(twin), us, 1e-9);
}

TEST(EigenUnits, The3DFactorsMatchThe2DOnesInEveryUnitSystem) {
  // A 2D beam and its 3D twin in the X-Y plane, out-of-plane DOFs held.
  for (int iso = 0; iso <= 1; ++iso)
    for (int no = 1; no <= (iso ? 4 : 6); ++no) {
      SCOPED_TRACE(testing::Message() << (iso ? "SI " : "US ") << no);
      const Job plane = iso ? SiBeam(no) : UsBeam(no);
      FrameBuilder3D b;
      for (int n = 1; n <= plane.NodeCount; ++n)
        b.Node(plane.NodeCoords[n - 1][0], plane.NodeCoords[n - 1][1], 0.0);
      TSection3D s;
      const auto& p = plane.BeamProps.PropertyRows[0];
      s.E = p[PropEModulus];
      s.A = p[PropVi];
      s.Iz = p[PropVj];
      for (int e = 1; e < plane.NodeCount; ++e) b.Beam(e, e + 1, s);
      for (int n = 1; n <= plane.NodeCount; ++n) {
        const auto& h = plane.NodeSupports[static_cast<std::size_t>(n)];
        b.Support(n, {h[0], h[1], 0.0, 0.0, 0.0, h[2]});
      }
      Job job = b.Build();
      job.UnitSystem = plane.UnitSystem;
      for (int e = 1; e < plane.NodeCount; ++e) SetMass3D(job, e, p[PropDensity], 1e-12);
      job.MassesPresent = true;
      job.NodeMasses[1] = {plane.NodeMasses[1][0], 0.0, 0.0, plane.NodeMasses[1][1]};
      ExpectSameOmegas(Omegas3D(job), Omegas2D(plane), 1e-9);
    }
}

// ---- Supports ---------------------------------------------------------------

// A planar portal with node 3 (a top corner) held as `held` says, with the
// value `prescribed` in the held components; its 3D twin in the X-Y plane.
Job Portal2D(std::array<bool, 3> held, double prescribed, bool lumped) {
  FrameBuilder2D b;
  b.Node(0, 0);
  b.Node(5, 0);
  b.Node(0, 3);
  b.Node(5, 3);
  TSection2D s;
  s.E = 2.1e11;
  s.Density = 7850;
  b.Beam(1, 3, s);
  b.Beam(2, 4, s);
  b.Beam(3, 4, s);
  b.Fix(1);
  b.Pin(2);
  b.Support(3, held[0] ? prescribed : FreeMarker, held[1] ? prescribed : FreeMarker,
            held[2] ? prescribed : FreeMarker);
  Job job = b.Build();
  job.UnitSystem = {true, 3};
  job.LumpedMassMatrix = lumped;
  return job;
}

Job Twin3D(const Job& plane) {
  FrameBuilder3D b;
  for (int n = 1; n <= plane.NodeCount; ++n)
    b.Node(plane.NodeCoords[n - 1][0], plane.NodeCoords[n - 1][1], 0.0);
  for (int e = 1; e <= plane.BeamCount; ++e) {
    const auto& p = plane.BeamProps.PropertyRows[static_cast<std::size_t>(e - 1)];
    TSection3D s;
    s.E = p[PropEModulus];
    s.A = p[PropVi];
    s.Iz = p[PropVj];
    b.Beam(plane.BeamNodes[e - 1][0], plane.BeamNodes[e - 1][1], s);
  }
  for (int n = 1; n <= plane.NodeCount; ++n) {
    const auto& h = plane.NodeSupports[static_cast<std::size_t>(n)];
    b.Support(n, {h[0], h[1], 0.0, 0.0, 0.0, h[2]});
  }
  Job job = b.Build();
  job.UnitSystem = plane.UnitSystem;
  job.LumpedMassMatrix = plane.LumpedMassMatrix;
  for (int e = 1; e <= plane.BeamCount; ++e)
    SetMass3D(job, e, plane.BeamProps.PropertyRows[static_cast<std::size_t>(e - 1)][PropDensity],
              1e-6);
  return job;
}

TEST(EigenSupports, EveryHeldCombinationOfA2DNodeEqualsIts3DTwin) {
  for (int pattern = 0; pattern < 8; ++pattern)
    for (const double value : {0.0, 0.01})
      for (const bool lumped : {false, true}) {
        const std::array<bool, 3> held{(pattern & 1) != 0, (pattern & 2) != 0, (pattern & 4) != 0};
        SCOPED_TRACE(testing::Message() << "held X " << held[0] << " Y " << held[1] << " phi "
                                        << held[2] << " value " << value << " lumped " << lumped);
        const Job plane = Portal2D(held, value, lumped);
        EigenRun run;
        Solve2D(plane, run);
        ASSERT_FALSE(run.failed);
        // 12 DOFs, 3 + 2 held at the bases and those held at node 3.
        EXPECT_EQ(run.a.DofCount, 12 - 5 - (held[0] + held[1] + held[2]));
        for (int c = 0; c < 3; ++c)
          EXPECT_EQ(run.a.RowOf(6 + c + 1) < 0, held[static_cast<std::size_t>(c)]) << c;
        ExpectSameOmegas(Omegas3D(Twin3D(plane)), run.Omegas(), 1e-9);
      }
}

}  // namespace
}  // namespace quorv::eigen_closed_forms_3d_test
