// The natural stiffness of the beam kinds, against hand-derived values.
#include "engine2d/beam_stiffness_2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine2d/band_solver_2d.h"
#include "engine2d/foundation_element_2d.h"
#include "engine_2d_fixture.h"

namespace quorv::beam_stiffness_2d_test {
namespace {

constexpr double Rigid = FreeMarker;

TElementData2D Beam(double e = 2.0e8, double a = 0.02, double i = 3e-4, double l = 4.0) {
  TElementData2D d;
  d.E = e;
  d.Vi = a;
  d.Vj = i;
  d.L = l;
  return d;
}

TEST(BeamStiffness2D, PrismaticElementTable) {
  const TElementData2D rigid = Beam();
  const double ei_l = rigid.E * rigid.Vj / rigid.L, ea_l = rigid.E * rigid.Vi / rigid.L;
  const double w = ei_l / 10000.0;  // the floor spring
  struct Row {
    const char* name;
    std::function<void(TElementData2D&)> set;
    double s11, s22, s23, s33;  // in EA/L and EI/L
  };
  // A flexural spring k = EI/L at I: flexibilities 4/3, -1/6, 1/3 (units L/EI).
  const double det = 4.0 / 9.0 - 1.0 / 36.0;
  const std::vector<Row> rows = {
      {"rigid", [](TElementData2D&) {}, 1, 4, 2, 4},
      {"shear phi = 0.5",
       [](TElementData2D& d) {
         // G = E/2 with nu = 0; phi = 12 kappa E I/(G A L^2) = 0.5.
         d.Poisson = 0.0;
         d.ShapeFactor = 0.5 * 0.5 * d.Vi * d.L * d.L / (12 * d.Vj);
       },
       1, 3, 1, 3},
      {"hinge at I", [](TElementData2D& d) { d.kI = 0, d.HingeCode = 1; }, 1, 0, 0, 3},
      {"hinge at J", [](TElementData2D& d) { d.kJ = 0, d.HingeCode = 2; }, 1, 3, 0, 0},
      {"hinges at both ends", [](TElementData2D& d) { d.kI = d.kJ = 0, d.HingeCode = 3; }, 1, 0, 0,
       0},
      {"spring EI/L at I", [&](TElementData2D& d) { d.kI = ei_l; }, 1, (1.0 / 3) / det,
       (1.0 / 6) / det, (4.0 / 3) / det},
      {"axial springs EA/L and 3 EA/L", [&](TElementData2D& d) { d.aI = ea_l, d.aJ = 3 * ea_l; },
       1 / (1 + 1 + 1.0 / 3), 4, 2, 4},
      {"axial spring EA/L at I, J rigid", [&](TElementData2D& d) { d.aI = ea_l; }, 0.5, 4, 2, 4},
  };
  for (const Row& r : rows) {
    TElementData2D d = rigid;
    r.set(d);
    const NaturalStiffness2D s = PrismaticNaturalStiffness2D(d);
    EXPECT_NEAR(s[0][0] / ea_l, r.s11, 1e-12) << r.name;
    EXPECT_NEAR(s[1][1] / ei_l, r.s22, 1e-12) << r.name;
    EXPECT_NEAR(s[1][2] / ei_l, r.s23, 1e-12) << r.name;
    EXPECT_NEAR(s[2][1] / ei_l, r.s23, 1e-12) << r.name;
    EXPECT_NEAR(s[2][2] / ei_l, r.s33, 1e-12) << r.name;
  }
  // The released forms of a linear run are exact, not near.
  TElementData2D hinged = rigid;
  hinged.kI = 0, hinged.HingeCode = 1;
  const NaturalStiffness2D h = PrismaticNaturalStiffness2D(hinged);
  EXPECT_EQ(h[1][1], 0.0);
  EXPECT_EQ(h[1][2], 0.0);
  EXPECT_EQ(h[2][2], 3.0 * rigid.E * rigid.Vj / rigid.L);

  // A spring below E I/(10000 L) counts as that floor spring.
  TElementData2D weak = rigid, floor = rigid;
  weak.kI = 1e-9;
  floor.kI = w;
  EXPECT_EQ(PrismaticNaturalStiffness2D(weak), PrismaticNaturalStiffness2D(floor));

  // In a non-linear run a hinge is the floor spring, condensed by the
  // geometric part: with no normal force that is the hinged beam again.
  TElementData2D gnl = hinged;
  gnl.LinearRun = false;
  NaturalStiffness2D g = PrismaticNaturalStiffness2D(gnl);
  EXPECT_GT(g[1][1], 0.0);
  AddGeometricStiffness2D(g, 0.0, gnl.L, 1);
  EXPECT_EQ(g[1][1], 0.0);
  EXPECT_NEAR(g[2][2] / ei_l, 3.0, 1e-3);
}

// Simpson's rule over [0, 1] with n (even) intervals.
double Simpson(const std::function<double(double)>& f, int n = 2000) {
  double sum = f(0) + f(1);
  for (int i = 1; i < n; ++i) sum += (i % 2 ? 4 : 2) * f(static_cast<double>(i) / n);
  return sum / (3.0 * n);
}

TEST(BeamStiffness2D, TaperedFlexibilitiesAreTheIntegralsOfTheSection) {
  TElementData2D d = Beam(1.1e7, 0.6, 0.3, 5.0);
  d.Width = 0.2;
  const TTaperedFlexibility2D f = TaperedFlexibilities2D(d);
  auto h = [&](double xi) { return d.Vi + (d.Vj - d.Vi) * xi; };
  auto ei = [&](double xi) { return d.E * d.Width * std::pow(h(xi), 3) / 12; };
  const double L = d.L;
  EXPECT_TRUE(
      Relative(f.fI, L * Simpson([&](double x) { return (1 - x) * (1 - x) / ei(x); }), 1e-9));
  EXPECT_TRUE(Relative(f.fIJ, -L * Simpson([&](double x) { return x * (1 - x) / ei(x); }), 1e-9));
  EXPECT_TRUE(Relative(f.fJ, L * Simpson([&](double x) { return x * x / ei(x); }), 1e-9));
  EXPECT_TRUE(
      Relative(f.F, L * Simpson([&](double x) { return 1 / (d.E * d.Width * h(x)); }), 1e-9));
}

TEST(BeamStiffness2D, TaperedBeamOfEqualHeightsIsNearlyThePrismaticOne) {
  const double b = 0.2, height = 0.5;
  for (const double spring : {Rigid, 2.0e4}) {
    TElementData2D tapered = Beam(1.1e7, height, height, 5.0);
    tapered.Width = b;
    tapered.kI = tapered.kJ = spring;
    TElementData2D prismatic = Beam(1.1e7, b * height, b * height * height * height / 12, 5.0);
    prismatic.kI = prismatic.kJ = spring;
    const NaturalStiffness2D t = TaperedNaturalStiffness2D(tapered);
    const NaturalStiffness2D p = PrismaticNaturalStiffness2D(prismatic);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        if (p[i][j] != 0.0) {
          EXPECT_TRUE(Relative(t[i][j], p[i][j], 5e-3)) << "S" << i + 1 << j + 1 << " " << spring;
        }
  }
}

TEST(BeamStiffness2D, FoundationElementTendsToTheBeamWithoutFoundation) {
  // With a very soft foundation the Winkler element is the cubic beam element.
  const double ei = 2.1e4, L = 3.0;
  Matrix4 k4{};
  ASSERT_TRUE(FoundationBendingStiffness2D(ei, 1e-6, L, 0, Rigid, Rigid, k4));
  const double c = ei / (L * L * L);
  const Matrix4 beam{{{12 * c, 6 * L * c, -12 * c, 6 * L * c},
                      {6 * L * c, 4 * L * L * c, -6 * L * c, 2 * L * L * c},
                      {-12 * c, -6 * L * c, 12 * c, -6 * L * c},
                      {6 * L * c, 2 * L * L * c, -6 * L * c, 4 * L * L * c}}};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(k4[i][j], beam[i][j], 1e-5 * 4 * L * L * c);

  // One end released: the propped beam element, 3EI/L^3 times the rows below.
  const double p = 3 * ei / (L * L * L);
  const std::vector<std::pair<std::uint8_t, Matrix4>> released = {
      {1, {{{p, 0, -p, p * L}, {0, 0, 0, 0}, {-p, 0, p, -p * L}, {p * L, 0, -p * L, p * L * L}}}},
      {2, {{{p, p * L, -p, 0}, {p * L, p * L * L, -p * L, 0}, {-p, -p * L, p, 0}, {0, 0, 0, 0}}}},
  };
  for (const auto& [code, expected] : released) {
    ASSERT_TRUE(FoundationBendingStiffness2D(ei, 1e-6, L, code, code == 1 ? 0.0 : Rigid,
                                             code == 2 ? 0.0 : Rigid, k4));
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j)
        EXPECT_NEAR(k4[i][j], expected[i][j], 1e-5 * 4 * L * L * c) << "code " << int{code};
  }

  // Both ends released: no rotational stiffness at either end.
  ASSERT_TRUE(FoundationBendingStiffness2D(ei, 5e3, L, 3, 0.0, 0.0, k4));
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(k4[1][i], 0.0);
    EXPECT_EQ(k4[i][1], 0.0);
    EXPECT_EQ(k4[3][i], 0.0);
    EXPECT_EQ(k4[i][3], 0.0);
  }
  EXPECT_GT(k4[0][0], 0.0);
  // Without a foundation there is no end matrix to invert.
  EXPECT_FALSE(FoundationBendingStiffness2D(ei, 0.0, L, 0, Rigid, Rigid, k4));
}

TEST(BeamStiffness2D, TensionOnlyBeamSwitchedOffAddsNothing) {
  FrameBuilder2D f;
  f.Node(0, 0);
  f.Node(3, 4);
  f.Beam(1, 2);
  f.Fix(1);
  EngineRun2D run(f.Build());
  run.job.ThreadBeamsOn = true;
  run.job.BeamProps.ThreadBeams[0].IsThread = true;
  run.job.BeamProps.ThreadBeams[0].SwitchedOffInCase[0] = true;
  run.Prepare();
  AllocStiffnessMatrix2D(run.job, run.state, run.ui);
  AssembleBeamStiffness2D(run.job, run.state, run.ui, 1, 0);
  for (double v : run.state.results.SystemMatrix) ASSERT_EQ(v, 0.0);
  EXPECT_EQ(run.engine().Kn, ElementMatrix2D{});
  // In a case where it is on, it is assembled.
  run.job.BeamProps.ThreadBeams[0].SwitchedOffInCase.resize(2);
  AssembleBeamStiffness2D(run.job, run.state, run.ui, 1, 1);
  EXPECT_NE(run.engine().Kn, ElementMatrix2D{});
}

}  // namespace
}  // namespace quorv::beam_stiffness_2d_test
