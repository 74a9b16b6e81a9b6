// The element of one 3D beam: coefficients, warping, foundation and the
// matrix it leaves for the band.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine_3d_fixture.h"
#include "model/localized_texts.h"

namespace quorv::beam_stiffness_3d_test {
namespace {

TEST(BeamStiffness3D, WarpingFactorsOfTheExamples) {
  struct Row {
    char code;
    double mu, c;
  };
  const std::vector<Row> rows = {
      {'B', 4.0, 1.93055}, {'b', 10.0, 1.25}, {'L', 2.0, 1.93055}, {'R', 10.0, 1.11111},
      {'B', 20000.0, 1.0}, {'F', 4.0, 1.0},   {'B', 0.0, 1.0},     {'X', 4.0, 1.0},
  };
  for (const Row& row : rows)
    EXPECT_NEAR(WarpingFactor3D(row.mu, row.code), row.c, 5e-6) << row.code << " mu " << row.mu;
  // Below the switch points the exponential form is mu / (mu - 2 tanh(mu/2)).
  EXPECT_NEAR(WarpingFactor3D(5.0, 'B'), 5.0 / (5.0 - 2 * std::tanh(2.5)), 1e-12);
  EXPECT_NEAR(WarpingFactor3D(3.0, 'r'), 3.0 / (3.0 - std::tanh(3.0)), 1e-12);
  EXPECT_NEAR(WarpingFactor3D(5.0001, 'B'), 5.0001 / 3.0001, 1e-12);
  // A short member with a large warping constant is far stiffer: c tends to 12 / mu^2.
  EXPECT_TRUE(Relative(WarpingFactor3D(0.05, 'B'), 0.05 / (0.05 - 2 * std::tanh(0.025)), 1e-9));
}

TEST(BeamStiffness3D, ReleaseCodesGiveThePlaneCoefficients) {
  EXPECT_EQ(BeamEndState3D({'3', 'V'}), 'L');
  EXPECT_EQ(BeamEndState3D({'V', '7'}), 'R');
  EXPECT_EQ(BeamEndState3D({'1', '2'}), 'B');
  EXPECT_EQ(BeamEndState3D({'\0', 'V'}), ' ');
  const auto z = PlaneCoefficients3D(ReleasesPlaneZ3D('3'), ReleasesPlaneZ3D('V'), false, 0.0);
  const auto y = PlaneCoefficients3D(ReleasesPlaneY3D('3'), ReleasesPlaneY3D('V'), false, 0.0);
  EXPECT_EQ((std::array<double, 3>{z.kII, z.kIJ, z.kJJ}), (std::array<double, 3>{0, 0, 3}));
  EXPECT_EQ((std::array<double, 3>{y.kII, y.kIJ, y.kJJ}), (std::array<double, 3>{4, 2, 4}));
  const auto both = PlaneCoefficients3D(true, true, false, 0.0);
  EXPECT_EQ(both.kII + both.kIJ + both.kJJ, 0.0);
  const auto j = PlaneCoefficients3D(false, true, false, 0.0);
  EXPECT_EQ((std::array<double, 3>{j.kII, j.kIJ, j.kJJ}), (std::array<double, 3>{3, 0, 0}));
  // With shear deformation and p = 0 the fixed values; a release becomes a
  // soft spring: the propped value up to 1e-5.
  const auto s = PlaneCoefficients3D(false, false, true, 0.0);
  EXPECT_NEAR(s.kII, 4.0, 1e-12);
  EXPECT_NEAR(s.kIJ, 2.0, 1e-12);
  const auto sr = PlaneCoefficients3D(true, false, true, 0.0);
  EXPECT_NEAR(sr.kJJ, 3.0, 1e-4);
  EXPECT_GT(sr.kII, 0.0);
  EXPECT_LT(sr.kII, 1e-4);
  for (char c : {'1', '2', '3', '4', '5', '6', '7'}) {
    const int n = c - '0';
    EXPECT_EQ(ReleasesTorsion3D(c), n == 1 || n == 4 || n == 5 || n == 7) << c;
    EXPECT_EQ(ReleasesPlaneY3D(c), n == 2 || n == 4 || n == 6 || n == 7) << c;
    EXPECT_EQ(ReleasesPlaneZ3D(c), n == 3 || n == 5 || n == 6 || n == 7) << c;
  }
}

// An inclined, turned beam with offsets, one element alone.
struct OneElement {
  EngineRun3D run;
  explicit OneElement(const Job& job) : run(job) {
    SetIdentityNodeOrder(run.job, run.engine().Renumbering.Order);
    run.engine().AssemblyMode3D = false;
  }
  const ElementMatrix3D& K(std::int32_t beam = 1) {
    EXPECT_TRUE(AssembleBeamStiffness3D(run.job, run.results, run.ui, beam));
    return run.engine().ElementStiffness3D;
  }
};

Job Inclined(bool shear, double shapeY, double shapeZ, double G = 8.1e7) {
  FrameBuilder3D f;
  f.Node(0.3, -0.2, 0.5);
  f.Node(2.1, 1.4, 3.0);
  TSection3D s;
  s.Beta = 0.7;
  s.ShapeY = shapeY;
  s.ShapeZ = shapeZ;
  s.G = G;
  f.Beam(1, 2, s);
  f.Eccentric(1, {0.1, 0.2, -0.3, -0.2, 0.05, 0.1});
  Job job = f.Build();
  job.ShearDeformation = shear;
  return job;
}

TEST(BeamStiffness3D, ElementIsSymmetricAndFreeOfRigidBodyForces) {
  for (bool foundation : {false, true}) {
    Job job = Inclined(true, 1.2, 1.1);
    if (foundation) {
      FrameBuilder3D f;
      f.job() = job;
      f.Foundation(1, 300.0, 500.0);
      job = f.Build();
    }
    OneElement e(job);
    const ElementMatrix3D K = e.K();
    double scale = 0.0;
    for (int i = 0; i < 12; ++i) scale = std::max(scale, std::abs(K[i][i]));
    for (int i = 0; i < 12; ++i)
      for (int j = 0; j < 12; ++j) ASSERT_NEAR(K[i][j], K[j][i], 1e-9 * scale) << i << "," << j;
    if (foundation) continue;  // the foundation holds rigid motions
    // Rigid translations t and rotations w about the origin: u = t + w x r at
    // each node.
    const auto& c = e.run.job.NodeCoords;
    for (int mode = 0; mode < 6; ++mode) {
      std::array<double, 3> t{}, w{};
      (mode < 3 ? t : w)[mode % 3] = 1.0;
      std::array<double, 12> u{};
      for (int end = 0; end < 2; ++end) {
        const auto& r = c[static_cast<std::size_t>(end)];
        u[6 * end + 0] = t[0] + w[1] * r[2] - w[2] * r[1];
        u[6 * end + 1] = t[1] + w[2] * r[0] - w[0] * r[2];
        u[6 * end + 2] = t[2] + w[0] * r[1] - w[1] * r[0];
        for (int k = 0; k < 3; ++k) u[6 * end + 3 + k] = w[k];
      }
      for (int i = 0; i < 12; ++i) {
        double f = 0.0;
        for (int j = 0; j < 12; ++j) f += K[i][j] * u[j];
        ASSERT_NEAR(f, 0.0, 1e-9 * scale) << "mode " << mode << " row " << i;
      }
    }
  }
}

TEST(BeamStiffness3D, ShapeFactorZeroIsNoShearDeformation) {
  OneElement plain(Inclined(false, 1.2, 1.1));
  OneElement zero(Inclined(true, 0.0, 0.0));
  EXPECT_EQ(plain.K(), zero.K());
  // A shear modulus of exactly 0 is computed as 1e-10 (no division by zero).
  OneElement noG(Inclined(false, 0.0, 0.0, 0.0));
  const ElementMatrix3D& K = noG.K();
  for (const auto& row : K)
    for (double v : row) ASSERT_TRUE(std::isfinite(v));
}

// A cantilever a with a load P at B, propped by a link b to a pin; the link
// lies on a foundation, so its hinge at B is condensed out of the Winkler
// element: a release about local y (the plane of the load) leaves the
// cantilever alone, P a^3 / (3 EI), one about local z only leaves the prop.
// The condensed freedom holds nothing: no spring ties B to the ground. The
// subgrade changes the values by less than 1e-7 (k b / 3 against 3 EI / a^3).
TEST(BeamStiffness3D, FoundationHingesAreCondensedInTheirPlane) {
  const double a = 3.0, b = 4.0, l = a + b, P = 10.0, EI = 2.1e8 * 1e-4;
  const double alone = P * a * a * a / (3 * EI);
  const double propped = P * a * a * a * b * b * (3 * l + b) / (12 * EI * l * l * l);
  struct Row {
    char codeAtB;
    double expected;
  };
  for (const Row& row : {Row{'2', alone}, Row{'6', alone}, Row{'3', propped}}) {
    FrameBuilder3D f;
    f.Node(0, 0, 0);
    f.Node(a, 0, 0);
    f.Node(l, 0, 0);
    f.Beam(1, 2);
    f.Beam(2, 3);
    f.Hinges(2, row.codeAtB, 'V');
    f.Foundation(2, 1e-4, 1e-4);
    f.Fix(1);
    f.Support(3, {0, 0, 0, FreeMarker, FreeMarker, FreeMarker});
    f.NodalLoad(1, 2, {0, 0, -P, 0, 0, 0});
    EngineRun3D run(f.Build());
    ASSERT_TRUE(run.Run()) << row.codeAtB;
    EXPECT_TRUE(Relative(run.D(2, 2), -row.expected, 1e-6)) << "code " << row.codeAtB;
  }
}

TEST(BeamStiffness3D, FoundationWithoutSubgradeIsThePlainElement) {
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  f.Node(4, 0, 0);
  f.Beam(1, 2);
  f.Fix(1);
  f.NodalLoad(1, 2, {0, 10, 10, 0, 0, 0});
  EngineRun3D plain(f.Build());
  ASSERT_TRUE(plain.Run());
  f.Foundation(1, 999.0, 999.0);  // replaced by the next entry of the beam
  f.Foundation(1, 0.0, -5.0);
  EngineRun3D bedded(f.Build());
  ASSERT_TRUE(bedded.Run());
  for (int k : {1, 2, 4, 5})
    EXPECT_TRUE(Relative(bedded.D(2, k), plain.D(2, k), 1e-6)) << "component " << k;
}

TEST(BeamStiffness3D, FoundationFailuresReportTheirCodeAndTheRestIsAssembled) {
  // The band is read below.
  ScopedSolverPath3D band(SolverPath3D::Band);
  struct Row {
    char codeI, codeJ;
    double It;
    const char* code;
    double G = 8.1e7;
    double length = 4.0;
  };
  // Torsion released at both ends leaves the second end's diagonal at
  // GIt/L - GIt/L after the first is condensed: it must come out as 0 for
  // any values, or the beam would pass with a unit torsion spring.
  for (const Row& row :
       {Row{'1', '1', 1e-6, "(5)"}, Row{'7', '7', 1.234567e-7, "(5)", 7.7e6, 3.7},
        Row{'4', '5', 3.3e-5, "(5)", 0.0, 0.3}, Row{'5', '1', 1e-9, "(5)", 1e11, 7.1},
        Row{'4', 'V', 0.0, "(7)"}, Row{'V', '7', 0.0, "(6)"}}) {
    FrameBuilder3D f;
    f.Node(0, 0, 0);
    f.Node(row.length, 0, 0);
    f.Node(row.length + 4, 0, 0);
    TSection3D s;
    s.It = row.It;
    s.G = row.G;
    f.Beam(1, 2, s);
    f.Beam(2, 3);
    f.Hinges(1, row.codeI, row.codeJ);
    f.Foundation(1, 100.0, 100.0);
    f.Fix(1);
    EngineRun3D run(f.Build());
    run.Prepare();
    ASSERT_TRUE(CheckSystemMatrixSize3D(run.job, run.results, run.ui));
    EXPECT_FALSE(AssembleBeamStiffness3D(run.job, run.results, run.ui, 1));
    EXPECT_TRUE(run.engine().Err);
    EXPECT_TRUE(AssembleBeamStiffness3D(run.job, run.results, run.ui, 2));
    ASSERT_FALSE(run.ui.events.empty());
    EXPECT_EQ(run.ui.events[0].text, Text(3546) + row.code);
    // Beam 2 stands in the band: its axial term on node 3.
    const std::int64_t g = 6 * (run.engine().Renumbering.Order.PositionOf(3) - 1);
    EXPECT_NEAR(
        run.results
            .SystemMatrix[static_cast<std::size_t>(BandEntryIndex3D(run.engine().BandWidth, g, g))],
        2.1e8 * 1e-2 / 4, 1e-3);
  }
}

TEST(BeamStiffness3D, BeamOfLengthZeroIsReportedInsteadOfDividedBy) {
  FrameBuilder3D f;
  f.Node(1, 1, 1);
  f.Node(1, 1, 1);
  f.Beam(1, 2);
  EngineRun3D run(f.Build());
  run.Prepare();
  ASSERT_TRUE(CheckSystemMatrixSize3D(run.job, run.results, run.ui));
  EXPECT_FALSE(AssembleBeamStiffness3D(run.job, run.results, run.ui, 1));
  EXPECT_TRUE(run.engine().Err);
  ASSERT_EQ(run.ui.TextNumbers(), std::vector<int>{1455});
  EXPECT_EQ(run.ui.events[0].text, Text(1455) + "1" + Text(1456));
}

}  // namespace
}  // namespace quorv::beam_stiffness_3d_test
