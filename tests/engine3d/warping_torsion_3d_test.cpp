// Warping torsion of a 3D beam from the twists of its end nodes: the end
// conditions of the fitted twist per restraint letter, the equilibrium of
// St. Venant and warping torsion, the stresses of I, H and U sections by
// hand, and the roads that fall back to St. Venant torsion or fail.
#include "engine3d/warping_torsion_3d.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <tuple>

#include "beam_evaluation_fixture_3d.h"

namespace quorv::warping_torsion_3d_test {
namespace {

constexpr double Lb = 4.0, E = 210000.0, G = 81000.0, It = 1e4;
// lambda = 0.5, lambda L = 2.
const double Iw = G * It / (E * 0.25);

// A beam along X whose end nodes twist by phiI and phiJ in case 1 (and by
// the second pair in case 2); combination 1 is 1.35 x 1 + 1.5 x 2.
struct TwistedBeam : HandStore3D {
  TwistedBeam(char letter, double phiI, double phiJ, double phiI2 = 0.0, double phiJ2 = 0.0)
      : HandStore3D(Make(letter)) {
    for (const auto& [c, node, phi] : {std::tuple{0, 1, phiI}, std::tuple{0, 2, phiJ},
                                       std::tuple{1, 1, phiI2}, std::tuple{1, 2, phiJ2}}) {
      const std::int32_t p = results.Engine3D.Renumbering.Order.PositionOf(node);
      SetNodeDisplacement3D(job, results, c, 6 * (p - 1) + 3, phi);
    }
    SetEnds(1, 1, {});
    st.Work.ShowBaseCases = true;
    st.LoadCaseIndex = 0;
  }
  static Job Make(char letter) {
    Job job = SingleBeam3D({Lb, 0, 0}, 2);
    job.SectionCode3D[0] = letter;
    job.CombinationCount = 1;
    SetCombinationArrayLengths(job);
    SetCombination(job, 1, {1, 2}, {1.35, 1.5});
    return job;
  }
  TTorsionConstants3D Fit(TorsionSolution3D want = TorsionSolution3D::Solved) {
    TTorsionConstants3D c;
    EXPECT_EQ(TorsionParameters3D(job, results, st, 1, Lb, E, G, It, Iw, c), want);
    return c;
  }
};

double Phi(const TTorsionConstants3D& c, double x, int derivative) {
  const double l = c.Lambda, s = std::sinh(l * x), h = std::cosh(l * x);
  switch (derivative) {
    case 0:
      return c.C1 * s + c.C2 * h + c.C3 * x + c.C4;
    case 1:
      return l * (c.C1 * h + c.C2 * s) + c.C3;
    case 2:
      return l * l * (c.C1 * s + c.C2 * h);
    default:
      return l * l * l * (c.C1 * h + c.C2 * s);
  }
}

TEST(WarpingTorsion3D, TheTwistMeetsTheEndConditionsOfItsLetter) {
  const double phiI = 0.001, phiJ = 0.004, tol = 1e-15;
  for (const char letter : {'B', 'L', 'R', 'b', 'l', 'r'}) {
    SCOPED_TRACE(std::string(1, letter));
    TwistedBeam t(letter, phiI, phiJ);
    const TTorsionConstants3D c = t.Fit();
    EXPECT_DOUBLE_EQ(c.Lambda, 0.5);
    EXPECT_DOUBLE_EQ(c.LambdaL, 2.0);
    EXPECT_NEAR(Phi(c, 0.0, 0), phiI, tol);
    EXPECT_NEAR(Phi(c, Lb, 0), phiJ, tol);
    const char upper = static_cast<char>(std::toupper(letter));
    if (upper != 'R') {
      EXPECT_NEAR(Phi(c, 0.0, 1), 0.0, tol) << "restrained at I";
    }
    if (upper != 'L') {
      EXPECT_NEAR(Phi(c, Lb, 1), 0.0, tol) << "restrained at J";
    }
    if (upper == 'L') {
      EXPECT_NEAR(Phi(c, Lb, 2), 0.0, tol) << "free to warp at J";
    }
    if (upper == 'R') {
      EXPECT_NEAR(Phi(c, 0.0, 2), 0.0, tol) << "free to warp at I";
    }
    // St. Venant and warping torsion add up to G It C3 everywhere.
    for (const double x : {0.0, 1.3, Lb})
      EXPECT_NEAR(G * It * Phi(c, x, 1) - E * Iw * Phi(c, x, 3), G * It * c.C3,
                  1e-9 * std::abs(G * It * c.C3));
  }
}

TEST(WarpingTorsion3D, EqualEndTwistsGiveNoTorsionStress) {
  TwistedBeam t('B', 0.002, 0.002);
  TTorsionSection3D s{5.0, Iw, It, G, E, Lb, 1.1, 100.0, 200.0, 6.0, 10.0};
  TTorsionStressesIH3D ih;
  ASSERT_TRUE(TorsionMomentsAtPlace3D(t.job, t.results, t.st, 1, s, ih));
  EXPECT_EQ(ih.TauFlange, 0.0);
  EXPECT_EQ(ih.TauWeb, 0.0);
  EXPECT_EQ(ih.TauWarping, 0.0);
  EXPECT_EQ(ih.SigmaWarping, 0.0);
}

TEST(WarpingTorsion3D, StressesOfIAndUSectionsByHand) {
  TwistedBeam t('L', 0.001, 0.004);
  const TTorsionConstants3D c = t.Fit();
  const double b = 100.0, h = 210.0, tw = 6.0, tf = 10.0, x = 1.25, hp = h - tf;
  const TTorsionSection3D s{5.0, Iw, It, G, E, Lb, x, b, h, tw, tf};
  const double Tsv = G * It * Phi(c, x, 1), Tw = -E * Iw * Phi(c, x, 3), B = -E * Iw * Phi(c, x, 2);
  TTorsionStressesIH3D ih;
  ASSERT_TRUE(TorsionMomentsAtPlace3D(t.job, t.results, t.st, 1, s, ih));
  EXPECT_NEAR(ih.TauFlange, std::abs(Tsv) * tf / It, 1e-12 * ih.TauFlange);
  EXPECT_NEAR(ih.TauWeb, std::abs(Tsv) * tw / It, 1e-12 * ih.TauWeb);
  // S = b^2 h' tf / 16 and omega = b h' / 4.
  EXPECT_NEAR(ih.TauWarping, std::abs(Tw) * (b * b * hp * tf / 16.0) / (tf * Iw), 1e-12 * ih.TauWarping);
  EXPECT_NEAR(ih.SigmaWarping, std::abs(B) * (b * hp / 4.0) / Iw, 1e-12 * ih.SigmaWarping);
  EXPECT_GT(ih.SigmaWarping, 0.0);

  // A U with tw = tf and h' = 2 b has its shear centre at e = 3 b / 8 from
  // the web: the normal stresses at the tip and the junction stand as
  // (b - e) / 4 to e / 2.
  const TTorsionSection3D u{5.0, Iw, It, G, E, Lb, x, 80.0, 170.0, 10.0, 10.0};
  TTorsionStressesU3D us;
  ASSERT_TRUE(TorsionStressesAtPlace3D(t.job, t.results, t.st, 1, u, us));
  const double e = 3.0 * 80.0 / 8.0;
  EXPECT_NEAR(us.SigmaWarping2 / us.SigmaWarping1, (e / 2.0) / ((80.0 - e) / 4.0), 1e-12);
  EXPECT_NEAR(us.SigmaWarping1, std::abs(B) * 160.0 * (80.0 - e) / 4.0 / Iw, 1e-12 * us.SigmaWarping1);
  const double S1 = (80.0 - e) * (80.0 - e) * 160.0 * 10.0 / 4.0;
  EXPECT_NEAR(us.TauWarping1, std::abs(Tw) * S1 / (10.0 * Iw), 1e-12 * us.TauWarping1);
  EXPECT_NEAR(us.TauFlange, std::abs(Tsv) * 10.0 / It, 1e-12 * us.TauFlange);
}

TEST(WarpingTorsion3D, StVenantFromMxAloneAndFailures) {
  const TTorsionSection3D s{5.0, Iw, It, G, E, Lb, 1.0, 100.0, 200.0, 6.0, 10.0};
  const auto stVenant = [&](TTorsionStressesIH3D& ih) {
    EXPECT_DOUBLE_EQ(ih.TauFlange, 5.0 * 10.0 / It);
    EXPECT_DOUBLE_EQ(ih.TauWeb, 5.0 * 6.0 / It);
    EXPECT_EQ(ih.TauWarping, 0.0);
    EXPECT_EQ(ih.SigmaWarping, 0.0);
  };
  for (const char letter : {'F', 'f', 'Q'}) {
    TwistedBeam t(letter, 0.001, 0.004);
    t.Fit(TorsionSolution3D::NoWarping);
    TTorsionStressesIH3D ih;
    ASSERT_TRUE(TorsionMomentsAtPlace3D(t.job, t.results, t.st, 1, s, ih));
    stVenant(ih);
    TTorsionStressesU3D u;
    ASSERT_TRUE(TorsionStressesAtPlace3D(t.job, t.results, t.st, 1, s, u));
    EXPECT_DOUBLE_EQ(u.TauWeb, 5.0 * 6.0 / It);
    EXPECT_EQ(u.SigmaWarping2, 0.0);
  }
  TwistedBeam t('B', 0.001, 0.004);
  TTorsionStressesIH3D ih;
  TTorsionSection3D noWarping = s;
  noWarping.Iw = 0.0;
  ASSERT_TRUE(TorsionMomentsAtPlace3D(t.job, t.results, t.st, 1, noWarping, ih));
  stVenant(ih);
  // lambda L beyond what sinh and cosh hold.
  TTorsionSection3D huge = s;
  huge.Iw = 1e-300;
  ASSERT_TRUE(TorsionMomentsAtPlace3D(t.job, t.results, t.st, 1, huge, ih));
  stVenant(ih);
  for (auto bad : {&TTorsionSection3D::It, &TTorsionSection3D::E, &TTorsionSection3D::G,
                   &TTorsionSection3D::tf}) {
    TTorsionSection3D wrong = s;
    wrong.*bad = 0.0;
    EXPECT_FALSE(TorsionMomentsAtPlace3D(t.job, t.results, t.st, 1, wrong, ih));
  }
  TTorsionSection3D noWidth = s;
  noWidth.b = 0.0;
  TTorsionStressesU3D u;
  EXPECT_FALSE(TorsionStressesAtPlace3D(t.job, t.results, t.st, 1, noWidth, u));
  EXPECT_FALSE(TorsionMomentsAtPlace3D(t.job, t.results, t.st, 2, s, ih));
}

TEST(WarpingTorsion3D, ACombinationTwistsByTheFactoredSum) {
  TwistedBeam t('R', 0.001, 0.004, -0.002, 0.003);
  const TTorsionConstants3D one = t.Fit();
  t.st.LoadCaseIndex = 1;
  const TTorsionConstants3D two = t.Fit();
  t.st.Work.ShowBaseCases = false;
  t.st.Work.ShownCombination = 1;
  const TTorsionConstants3D sum = t.Fit();
  EXPECT_NEAR(sum.C1, 1.35 * one.C1 + 1.5 * two.C1, 1e-12 * std::abs(sum.C1));
  EXPECT_NEAR(sum.C3, 1.35 * one.C3 + 1.5 * two.C3, 1e-12 * std::abs(sum.C3));
  EXPECT_NEAR(sum.C4, 1.35 * one.C4 + 1.5 * two.C4, 1e-15);
  EXPECT_EQ(t.st.LoadCaseIndex, 1);
  EXPECT_EQ(t.st.Work.ShownFactor, 1.5);
}

}  // namespace
}  // namespace quorv::warping_torsion_3d_test
