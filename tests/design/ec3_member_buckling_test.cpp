// The member-buckling steps of EN 1993-1-1 6.3 against values worked by
// hand from the standard's formulas.
#include "design/ec3_member_buckling.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quorv::ec3_member_buckling_test {
namespace {

TEST(MemberBucklingEC3, ChiOfEveryCurve) {
  using C = BucklingCurveEC3;
  const struct {
    C curve;
    double chi[4];  // at lambda 0.5, 1.0, 1.5, 2.0
  } rows[] = {{C::A0, {0.9513, 0.7253, 0.3953, 0.2323}},
              {C::A, {0.9243, 0.6656, 0.3724, 0.2229}},
              {C::B, {0.8842, 0.5970, 0.3422, 0.2095}},
              {C::C, {0.8430, 0.5399, 0.3145, 0.1962}},
              {C::D, {0.7793, 0.4671, 0.2766, 0.1766}}};
  // Curve B at slenderness 1.0 with imperfection 0.34: phi = 0.5 (1 + 0.34 x 0.8 + 1) = 1.136 and
  // chi = 1 / (1.136 + sqrt(1.136^2 - 1)) = 0.5970. The tolerance is half a unit in the last
  // printed digit. At 0.1 the same formula gives about 1.036, so the exact comparison with 1.0
  // below shows the cap at work.
  for (const auto& r : rows)
    for (int i = 0; i < 4; ++i)
      EXPECT_NEAR(FlexuralReductionFactorEC3(0.5 * (i + 1), ImperfectionFactorEC3(r.curve)),
                  r.chi[i], 5e-5)
          << int(r.curve) << " at " << 0.5 * (i + 1);
  // Stocky members are capped at 1.
  EXPECT_EQ(FlexuralReductionFactorEC3(0.1, 0.34), 1.0);
}

TEST(MemberBucklingEC3, CurvesOfTable62) {
  using C = BucklingCurveEC3;
  using K = EC3SectionKind;
  // The 300 x 150 rows have h / b = 2 and flanges on either side of 40 mm; the 300 x 300 rows have
  // h / b = 1 and flanges on either side of 100 mm. The circular hollow row passes zero sizes, so
  // its curve has to follow from kind and strength alone.
  const struct {
    K kind;
    bool aboutZ;
    double h, b, tf, fy;
    C curve;
  } rows[] = {
      {K::IOrH, false, 300, 150, 10.7, 235, C::A},   {K::IOrH, true, 300, 150, 10.7, 235, C::B},
      {K::IOrH, true, 300, 150, 10.7, 460, C::A0},   {K::IOrH, false, 300, 150, 60, 235, C::B},
      {K::IOrH, true, 300, 150, 60, 235, C::C},      {K::IOrH, true, 300, 150, 60, 460, C::A},
      {K::IOrH, false, 300, 300, 14, 235, C::B},     {K::IOrH, true, 300, 300, 14, 235, C::C},
      {K::IOrH, true, 300, 300, 120, 235, C::D},     {K::IOrH, true, 300, 300, 120, 460, C::C},
      // Beyond the table (h / b > 1.2, tf > 100 mm): the thick-flanged row.
      {K::IOrH, false, 600, 300, 120, 235, C::D},    {K::IOrH, true, 600, 300, 120, 460, C::C},
      {K::RectangularHollow, true, 200, 100, 8, 355, C::A},
      {K::CircularHollow, false, 0, 0, 0, 460, C::A0},
      {K::RectangularSolid, false, 100, 50, 0, 235, C::C},
      {K::UShape, true, 200, 75, 11.5, 460, C::C},
  };
  for (const auto& r : rows)
    EXPECT_EQ(FlexuralBucklingCurveEC3(r.kind, r.aboutZ, r.h, r.b, r.tf, r.fy), r.curve)
        << int(r.kind) << " h " << r.h << " tf " << r.tf << " fy " << r.fy;
  EXPECT_EQ(LateralBucklingCurveRolledEC3(300, 150), C::B);  // h / b = 2 is not above 2
  // 400 / 180 = 2.22 is above the limit, so the less favourable curve applies.
  EXPECT_EQ(LateralBucklingCurveRolledEC3(400, 180), C::C);
}

TEST(MemberBucklingEC3, MomentGradientFactorFollowsTheEndRestraint) {
  // M holds the moments at the quarter points, scaled to a largest absolute value of 1. For k = 1
  // the results equal sqrt(21 / (1 + 5 M[1]^2 + 10 M[2]^2 + 5 M[3]^2)): the triangle from 0 to 1
  // gives sqrt(21 / 6.625) = 1.78040. A uniform moment must stay at 1 for either k.
  const struct {
    double k;
    std::array<double, 5> M;
    double C1;
  } rows[] = {
      {1.0, {1, 1, 1, 1, 1}, 1.0},
      {1.0, {0, 0.25, 0.5, 0.75, 1}, 1.78040},
      {1.0, {1, 0.5, 0, -0.5, -1}, 2.44949},
      {0.5, {1, 1, 1, 1, 1}, 1.0},
      {0.5, {0, 0.25, 0.5, 0.75, 1}, 1.80345},
      {0.5, {1, 0.5, 0, -0.5, -1}, 2.42372},
  };
  for (const auto& r : rows)
    EXPECT_NEAR(MomentGradientFactorC1(r.M, 1.0, r.k), r.C1, 5e-5) << r.k << " " << r.M[0];
}

TEST(MemberBucklingEC3, CriticalMomentAndChiLTOfAnIpe300) {
  // IPE 300 over 6 m, E 210000, G = E / 2.6, uniform moment.
  const double E = 210000.0, G = E / 2.6, Iz = 603.8e4, It = 20.12e4, Iw = 126e9, W = 628.4e3;
  // Units are N and mm. Halving k alone exactly doubles Mcr, because k stands only in the leading
  // pi / (k L); the warping term has its own factor, the last argument, which stays 1 here.
  const struct {
    double k, Mcr, lambda, chi;
  } rows[] = {{1.0, 90.393e6, 1.2782, 0.53537}, {0.5, 180.786e6, 0.90379, 0.75775}};
  for (const auto& r : rows) {
    const double Mcr = ElasticCriticalMomentEC3(1.0, E, G, Iz, It, Iw, 6000.0, r.k, 1.0);
    EXPECT_NEAR(Mcr, r.Mcr, 0.002e6) << r.k;
    // For k = 1 this is sqrt(147.67e6 / 90.393e6) = 1.2782.
    const double lambda = std::sqrt(W * 235.0 / Mcr);
    EXPECT_NEAR(lambda, r.lambda, 5e-5);
    EXPECT_NEAR(LateralReductionRolledEC3(lambda, 0.34), r.chi, 5e-5);
  }
  // Full fixity in both senses is what must not be assumed for every beam.
  EXPECT_NEAR(ElasticCriticalMomentEC3(1.0, E, G, Iz, It, Iw, 6000.0, 0.5, 0.5), 250.89e6,
              0.01e6);
  // The general method takes chi of 6.3.1.2.
  EXPECT_EQ(LateralReductionGeneralEC3(1.0, 0.76), FlexuralReductionFactorEC3(1.0, 0.76));
}

TEST(MemberBucklingEC3, CorrectionFactorKcAndF) {
  // For shape A the results follow 1 / (1.33 - 0.33 psi), with psi the ratio of the end moments.
  // Ends of 50 and 48 would give 0.987 that way, but their difference of 2 is below 2.5 % of 98,
  // so 1.0 is expected.
  EXPECT_NEAR(CorrectionFactorKcEC3('A', 50, 50, 50), 1.0, 1e-12);
  EXPECT_NEAR(CorrectionFactorKcEC3('A', 50, 0, 50), 1.0 / 1.33, 1e-12);
  EXPECT_NEAR(CorrectionFactorKcEC3('A', 50, -50, 50), 1.0 / 1.66, 1e-12);
  // Ends within 2.5 % of their sum count as equal.
  EXPECT_NEAR(CorrectionFactorKcEC3('A', 50, 48, 50), 1.0, 1e-12);
  // Against the 100 passed last, ends of 1 or 2 count as unrestrained and ends of 10 or 20 as
  // carrying moment. Shape B thus gives 0.94 with neither end held and 0.91 with one; the last row
  // checks that the held end may also be the first.
  const struct {
    char shape;
    double M0, Mn, kc;
  } rows[] = {{'B', 1, 2, 0.94},  {'C', 10, 20, 0.90}, {'B', 1, 20, 0.91},
              {'D', 1, -2, 0.86}, {'E', -10, 20, 0.77}, {'D', 20, 1, 0.82}};
  for (const auto& r : rows)
    EXPECT_EQ(CorrectionFactorKcEC3(r.shape, r.M0, r.Mn, 100.0), r.kc) << r.shape << r.M0;
  // f = 1 - 0.5 (1 - kc)(1 - 2 (lambda - 0.8)^2), never above 1.
  EXPECT_NEAR(ModifiedLateralReductionEC3(0.6, 0.9, 1.0), 0.6 / (1.0 - 0.05 * (1.0 - 0.08)),
              1e-12);
  // Here f would be 1 - 0.05 (1 - 2 x 1.44) = 1.094, so it is held at 1 and 0.3 stays 0.3 until
  // the slenderness limit lowers it.
  EXPECT_NEAR(ModifiedLateralReductionEC3(0.3, 0.9, 2.0), 0.25, 1e-12);  // 1 / lambda^2 caps
  EXPECT_NEAR(ModifiedLateralReductionEC3(0.5, 1.0, 1.2), 0.5, 1e-12);
}

TEST(MemberBucklingEC3, EquivalentMomentFactorsOfAnnexB) {
  // The flag selects the formula family. With it set, B at X 0.5 gives 0.95 + 0.05 x 0.5 = 0.975;
  // without it, D at X 0.5 gives 0.2 + 0.8 x 0.5 = 0.6, and results below 0.4 are raised to 0.4.
  const struct {
    char shape;
    double psi, X;
    bool same;
    double Cm;
  } rows[] = {
      {'A', -1.0, 0.0, false, 0.4},  // the floor
      {'A', 0.5, 0.0, true, 0.8},
      {'B', 1.0, 0.5, true, 0.975},
      {'D', 1.0, 0.5, false, 0.6},
      {'C', 0.5, -0.5, true, 0.925},
      {'E', 0.5, -0.25, false, 0.4},
      {'B', 0.5, -0.5, false, 0.5},
      // X < 0 with psi < 0: the standard's forms in psi.
      {'B', -0.5, -0.5, true, 0.95},
      {'D', -0.2, -0.5, true, 0.90 - 0.05 * 0.6},
      {'C', -0.5, -0.5, false, 0.55},
      {'E', -0.5, -0.5, false, 0.5},
      {'E', -0.2, -0.3, false, 0.4},
  };
  for (const auto& r : rows)
    EXPECT_NEAR(EquivalentMomentFactorAnnexB(r.shape, r.psi, r.X, r.same), r.Cm, 1e-12)
        << r.shape << " psi " << r.psi << " X " << r.X;
  EXPECT_EQ(MidSpanMomentRatioAnnexB(10, -20, 40), -0.5);
  // The larger end over mid-span is 20 / 5 = 4, which is limited to 1.
  EXPECT_EQ(MidSpanMomentRatioAnnexB(10, 20, 5), 1.0);
  EXPECT_EQ(EndMomentRatioEC3(10, -20), -0.5);
  // Two zero ends must give 0 rather than the NaN of 0 / 0.
  EXPECT_EQ(EndMomentRatioEC3(0, 0), 0.0);
}

TEST(MemberBucklingEC3, InteractionFactorsOfAnnexBForBothClassGroups) {
  // IPE 300, S235, L 3 m, N 200 kN, uniform moments (Cm 1); lambda and chi
  // of both axes worked out from Ncr = pi^2 E I / L^2.
  TInteractionInputEC3 in;
  in.NEd = 200000.0;
  in.A = 5381.0;
  in.Fy = 235.0;
  in.LambdaY = 0.25635;
  in.LambdaZ = 0.953634;
  in.ChiY = 0.987415;
  in.ChiZ = 0.626663;
  in.IOrH = true;
  in.CmY = in.CmZ = 1.0;
  // The classes are still at their defaults, which must select the plastic formulas. For Kyy the
  // axial ratio is 200000 / (0.987415 x 5381 x 235) = 0.16018, giving 1 + (0.25635 - 0.2) x
  // 0.16018 = 1.009026.
  const TInteractionFactorsEC3 plastic = InteractionFactorsAnnexB(in);
  EXPECT_NEAR(plastic.Kyy, 1.009026, 1e-5);
  EXPECT_NEAR(plastic.Kzy, 0.967909, 1e-5);
  EXPECT_NEAR(plastic.Kzz, 1.329940, 1e-5);
  EXPECT_NEAR(plastic.Kyz, 0.6 * 1.329940, 1e-5);
  // Only the classes change, so each difference comes from the choice of formula: Kyy becomes 1 +
  // 0.6 x 0.25635 x 0.16018 = 1.024637, and Kyz equals Kzz without the factor 0.6.
  in.ClassY = in.ClassZ = 3;
  const TInteractionFactorsEC3 elastic = InteractionFactorsAnnexB(in);
  EXPECT_NEAR(elastic.Kyy, 1.024637, 1e-5);
  EXPECT_NEAR(elastic.Kzy, 0.983954, 1e-5);
  EXPECT_NEAR(elastic.Kzz, 1.144411, 1e-5);
  EXPECT_NEAR(elastic.Kyz, 1.144411, 1e-5);
}

}  // namespace
}  // namespace quorv::ec3_member_buckling_test
