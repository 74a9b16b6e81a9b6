// The Eurocode 3 checks at a place of a 2D beam against values worked by
// hand from EN 1993-1-1.
//
// The beam of most cases is an IPE 300 in S235 (gamma M0 = gamma M1 = 1.0),
// entered in kN and m: A 5381 mm2, I 8356e4 mm4, W above = W under =
// 557.1e3 mm3, Wpl 628.4e3 mm3 (column 11 = 628.4 / 557.1), b 150, h 300,
// tw 7.1, tf 10.7, r 15 mm. Its further properties (formulas of the
// section routine): Iz 6.0378e6 mm4, It 2.0118e5 mm4, Iw 1.2593e11 mm6,
// Wel,z 80.50e3, Wpl,z 125.2e3 mm3.
#include "design/ec3_check_2d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../engine2d/beam_evaluation_fixture.h"
#include "design/point_checks_2d.h"

namespace quorv::ec3_check_2d_test {
namespace {

constexpr double WpWe = 628.4 / 557.1;

// One IPE 300 beam of length L (m) between two nodes, in kN and m; with a
// load q (kN/m) simply supported under it.
Job Ipe300(double L, double q = 0.0) {
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(L, 0);
  f.Beam(1, 2, TSection2D{2.1e8, 5.381e-3, 8.356e-5, 0.0, 0.3, 0.0});
  if (q != 0.0) {
    f.Pin(1);
    f.Support(2, FreeMarker, 0.0, FreeMarker);
    f.DistributedLoad(1, 1, q, q, 270.0);
  }
  Job job = f.Build();
  job.SelfWeight = false;
  PropertyRow& r = job.BeamProps.PropertyRows[0];
  r[PropModulusAbove] = r[PropModulusUnder] = 557.1e-6;
  r[PropMaxTension] = 235.0, r[PropMaxCompression] = -235.0, r[PropWpWe] = WpWe;
  auto& p = job.BeamProps;
  p.EC3SectionTypeFlags.IOrH = {true};
  p.EC3StrongAxisFlags.IOrH = {true};
  auto& d = p.EC3SectionDimensions;
  d.IWidth = {150}, d.IHeight = {300}, d.IWebThickness = {7.1}, d.IFlangeThickness = {10.7};
  d.IRootRadius = {15};
  job.Buckling2D.BucklingRatioIn = {1.0};
  job.Buckling2D.BucklingRatioOut = {0.0};
  job.Buckling2D.BucklingRatioByProgram = {false};
  job.ElasticStressCheck = false;
  return job;
}

// An evaluation of n intervals over L (m) with the moment line m(x / L).
template <typename F>
TBeamEvaluation2D Line(double L, std::int32_t n, F m) {
  TBeamEvaluation2D e;
  e.DivisionCount = n;
  e.Work.BeamLength = L;
  e.DistributionM.resize(static_cast<std::size_t>(n) + 1);
  for (std::int32_t i = 0; i <= n; ++i) e.DistributionM[static_cast<std::size_t>(i)] = m(double(i) / n);
  return e;
}

struct Checked {
  TEC3PointResult2D r;
  TPointCheckState2D s;
};

Checked Check(const Job& job, const TBeamEvaluation2D& e, char shape, double V, double N,
              double M, std::int32_t place = 0) {
  Checked c;
  c.r = UnityCheckEC3Point(job, e, c.s, 1, place, shape, V, N, M);
  return c;
}

// Av = A - 2 b tf + (tw + 2 r) tf = 5381 - 3210 + 37.1 x 10.7 = 2567.97 mm2;
// Vpl,Rd = 2567.97 x 235 / sqrt(3) = 348.415 kN.
constexpr double VplRd = 2567.97 * 235.0 / 1.7320508075688772 / 1000.0;

TEST(EC3Check2D, CrossSectionResistanceOfAnIpe300) {
  const Job job = Ipe300(6.0);
  const TBeamEvaluation2D e = Line(6.0, 8, [](double) { return 0.0; });
  const struct {
    const char* name;
    double V, N, M, unity;
    int code;
    int sectionClass = 1;
  } rows[] = {
      // M / (Wpl fy) = 100e6 / (628.4e3 x 235).
      {"bending", 0, 0, 100, 0.67717, 3},
      {"shear", 200, 0, 0, 200 / VplRd, 4},
      // rho = (2 x 0.75 - 1)^2 = 0.25: 100 / (0.75 x 147.674).
      {"bending with shear", 0.75 * VplRd, 0, 100, 0.90289, 5},
      // |V| = 0.5 Vpl,Rd: rho 0, the bending ratio unreduced.
      {"half the shear resistance", 0.5 * VplRd, 0, 100, 0.67717, 5},
      // n = 300 / 1264.535 = 0.23724 > 0.5 hw tw fy / Npl; a = 2171 / 5381 =
      // 0.40346; MN = 147.674 (1 - n) / (1 - a / 2) = 141.104 kNm.
      {"compression with bending", 0, -300, 100, 100 / 141.104, 7},
      {"tension", 0, 300, 0, 0.23724, 1},
      // The web in compression: c / tw = 248.6 / 7.1 = 35.0, above 33 eps.
      {"compression", 0, -300, 0, 0.23724, 2, 2},
      {"shear beyond its resistance", 1.2 * VplRd, -10, 10, 1.2, 4},
      {"nothing", 0, 0, 0, 0.0, 1},
  };
  for (const auto& row : rows) {
    const Checked c = Check(job, e, 'A', row.V, row.N, row.M);
    EXPECT_NEAR(c.r.Unity, row.unity, 5e-5) << row.name;
    EXPECT_EQ(c.r.Code, row.code) << row.name;
    EXPECT_EQ(c.r.SectionClass, row.sectionClass) << row.name;
    EXPECT_EQ(c.r.Marks, TKnikKipMaatgevend{}) << row.name;
  }
}

// Flanges of 300 x 11 mm without root radius: outstand c / tf = 145 / 11 =
// 13.2, between 10 and 14 eps, so class 3 (the web stays class 1). With a
// normal force the extreme fibre's elastic stress decides: N / A + M / Wel.
TEST(EC3Check2D, ClassThreeSectionIsCheckedByItsElasticStresses) {
  Job job = Ipe300(6.0);
  auto& d = job.BeamProps.EC3SectionDimensions;
  d.IWidth = {300}, d.IFlangeThickness = {11}, d.IRootRadius = {0};
  const TBeamEvaluation2D e = Line(6.0, 8, [](double) { return 0.0; });
  const struct {
    const char* name;
    double N, M, unity;
    int code;
  } rows[] = {
      // 100e6 / (557.1e3 x 235).
      {"bending", 0, 100, 0.76383, 3},
      // (300e3 / 5381 + 100e6 / 557.1e3) / 235 = (55.751 + 179.501) / 235.
      {"compression with bending", -300, 100, 1.00107, 7},
      // Tension: the top fibre at 55.751 - 179.501 (compression), the
      // bottom fibre at 55.751 + 179.501 = 235.252 N/mm2 in tension.
      {"tension with bending", 300, 100, 1.00107, 7},
  };
  for (const auto& row : rows) {
    const Checked c = Check(job, e, 'A', 0, row.N, row.M);
    EXPECT_EQ(c.r.SectionClass, 3) << row.name;
    EXPECT_NEAR(c.r.Unity, row.unity, 5e-5) << row.name;
    EXPECT_EQ(c.r.Code, row.code) << row.name;
  }
}

TEST(EC3Check2D, ThreadBeamsAndBeamsWithoutData) {
  Job job = Ipe300(6.0);
  const TBeamEvaluation2D e = Line(6.0, 8, [](double) { return 0.0; });
  job.ThreadBeamsOn = true;
  job.BeamProps.ThreadBeams[0].IsThread = true;
  Checked c = Check(job, e, 'A', 50, 300, 80);
  EXPECT_NEAR(c.r.Unity, 300e3 / (5381 * 235.0), 1e-9);
  EXPECT_EQ(c.r.Code, 1);

  const auto notJudged = [&](const char* name, auto spoil) {
    Job bad = Ipe300(6.0);
    bad.BucklingCheckEC3 = true;
    spoil(bad);
    const Checked b = Check(bad, e, 'A', 10, -100, 20);
    EXPECT_EQ(b.r.Unity, EC3NotJudged) << name;
    EXPECT_EQ(b.r.SectionClass, 1) << name;
    EXPECT_EQ(b.r.Marks, TKnikKipMaatgevend{}) << name;
  };
  notJudged("no type", [](Job& j) { j.BeamProps.EC3SectionTypeFlags.IOrH = {false}; });
  notJudged("no flange", [](Job& j) { j.BeamProps.EC3SectionDimensions.IFlangeThickness = {0}; });
  notJudged("no fy", [](Job& j) { j.BeamProps.PropertyRows[0][PropMaxCompression] = 0; });
  notJudged("no area", [](Job& j) { j.BeamProps.PropertyRows[0][PropVi] = 0; });
  notJudged("no modulus", [](Job& j) { j.BeamProps.PropertyRows[0][PropModulusUnder] = 0; });
}

// The same beam and forces in every unit system give the same values: an
// imperial job is brought to N and mm before the dimensional relations of
// the standard (235 / fy, the flange-thickness limits) are used.
TEST(EC3Check2D, EveryUnitSystemGivesTheSameResult) {
  constexpr double Lb = 4.4482216152605, In = 25.4;
  struct System {
    bool iso;
    std::uint8_t no;
    double force, length;  // one unit in N and mm
  };
  const System systems[] = {{true, 1, 1e3, 1e3},       {true, 2, 1e3, 1},
                            {true, 3, 1, 1e3},         {true, 4, 1, 1},
                            {false, 1, Lb, In},        {false, 2, Lb, 12 * In},
                            {false, 3, Lb, 36 * In},   {false, 4, 100 * Lb, In},
                            {false, 5, 100 * Lb, 12 * In}, {false, 6, 100 * Lb, 36 * In}};
  // N -200 kN with a parabolic moment of 50 kNm at mid-span over 4 m, the
  // out-of-plane ratio 1: section, flexural, lateral and interaction values.
  std::vector<double> reference;
  for (const System& u : systems) {
    Job job = Ipe300(4.0);
    job.BucklingCheckEC3 = true;
    job.Buckling2D.BucklingRatioOut = {1.0};
    job.UnitSystem = {u.iso, u.no};
    const double f = u.force, l = u.length;
    PropertyRow& r = job.BeamProps.PropertyRows[0];
    const double stress = u.iso ? 1.0 : 1.0 / 0.006894757293168361;  // 235 N/mm2 = 34083.87 psi
    r[PropEModulus] = 210000.0 * l * l / f;
    r[PropVi] = 5381 / (l * l), r[PropVj] = 8356e4 / (l * l * l * l);
    r[PropModulusAbove] = r[PropModulusUnder] = 557.1e3 / (l * l * l);
    r[PropMaxTension] = 235.0 * stress, r[PropMaxCompression] = -235.0 * stress;
    if (!u.iso) {
      auto& d = job.BeamProps.EC3SectionDimensions;
      d.IWidth = {150 / In}, d.IHeight = {300 / In}, d.IWebThickness = {7.1 / In};
      d.IFlangeThickness = {10.7 / In}, d.IRootRadius = {15 / In};
    }
    const double L = 4000 / l, M = 50e6 / (f * l);
    const TBeamEvaluation2D e = Line(L, 8, [&](double x) { return 4 * M * x * (1 - x); });
    const Checked c = Check(job, e, 'C', 0.0, -200e3 / f, M, 4);
    if (reference.empty())
      reference = {c.r.Unity, c.r.Member.InPlane, c.r.Member.OutOfPlane, double(c.r.SectionClass)};
    EXPECT_NEAR(c.r.Unity, reference[0], 1e-9) << int(u.iso) << int(u.no);
    EXPECT_NEAR(c.r.Member.InPlane, reference[1], 1e-9) << int(u.iso) << int(u.no);
    EXPECT_NEAR(c.r.Member.OutOfPlane, reference[2], 1e-9) << int(u.iso) << int(u.no);
    EXPECT_EQ(c.r.SectionClass, reference[3]) << int(u.iso) << int(u.no);
  }
  EXPECT_GT(reference[2], 0.5);
}

// Compression alone, IPE 300 over 6 m, both ratios 1, N -500 kN:
//   Ncr,y = pi^2 210000 x 8356e4 / 6000^2 = 4810.8 kN, lambda y =
//   sqrt(5381 x 235 / 4810.8e3) = 0.51269, curve a: Phi 0.66426, chi y
//   0.92029, N / Nb,y,Rd = 500 / (0.92029 x 1264.535) = 0.42965.
//   Ncr,z = pi^2 210000 x 6.0378e6 / 6000^2 = 347.6 kN, lambda z 1.90730,
//   curve b: chi z 0.22782, 500 / (0.22782 x 1264.535) = 1.73563.
//   Ncr,T = (pi^2 E Iw / L^2 + G It) A / (Iy + Iz) = 1411.3 kN; Ncr,TF the
//   smaller root = Ncr,z, so chi T = chi z and torsion does not govern.
TEST(EC3Check2D, FlexuralAndTorsionalBucklingOfACompressedIpe300) {
  Job job = Ipe300(6.0);
  job.BucklingCheckEC3 = true;
  job.Buckling2D.BucklingRatioOut = {1.0};
  const TBeamEvaluation2D e = Line(6.0, 8, [](double) { return 0.0; });
  Checked c = Check(job, e, 'A', 0, -500, 0);
  EXPECT_NEAR(c.r.Member.InPlane, 0.42965, 5e-5);
  EXPECT_NEAR(c.r.Member.OutOfPlane, 1.73563, 5e-4);
  EXPECT_NEAR(c.r.Member.Third, c.r.Member.OutOfPlane, 1e-12);
  EXPECT_FALSE(c.s.TorsionalBucklingGoverns);
  EXPECT_NEAR(c.s.EC3Beam.NcrY, 4810.8e3, 0.1e3);
  EXPECT_NEAR(c.s.EC3Beam.NcrT, 1411.3e3, 0.5e3);
  EXPECT_NEAR(c.r.Unity, c.r.Member.OutOfPlane, 1e-12);
  EXPECT_TRUE(c.r.Marks.Z);
  EXPECT_FALSE(c.r.Marks.T);  // Third equals, it does not exceed
  EXPECT_NEAR(c.s.BucklingRatioUsed[0].RatioIn, 1.0, 0);

  // lambda 0.2 or less, or N / Ncr below 0.04: no flexural value.
  Checked stocky = Check(job, e, 'A', 0, -0.039 * 4810.8, 0);
  EXPECT_EQ(stocky.r.Member.InPlane, 0.0);

  job.Buckling2D.BucklingOutOfPlane = false;
  c = Check(job, e, 'A', 0, -500, 0);
  EXPECT_EQ(c.r.Member.OutOfPlane, 0.0);
  EXPECT_NEAR(c.r.Member.InPlane, 0.42965, 5e-5);
}

// Lateral-torsional buckling, IPE 300 over 6 m, W = Wpl,y (class 1), fork
// supports (no out-of-plane ratio: k = kw = 1), G = E / 2.6:
//   Mcr = pi^2 E Iz / L^2 sqrt(Iw / Iz + L^2 G It / (pi^2 E Iz)) = 90.382
//   kNm; lambda LT = sqrt(628.4e3 x 235 / 90.382e6) = 1.27824; rolled
//   curve b (h / b = 2): Phi LT = 0.5 (1 + 0.34 (1.27824 - 0.4) + 0.75 x
//   1.27824^2) = 1.26201, chi LT = 0.53533, Mb,Rd = 79.054 kNm.
//   With the out-of-plane ratio 0.5: Mcr 180.763 kNm, lambda LT 0.90385,
//   chi LT 0.75771, Mb,Rd 111.894 kNm.
//   A parabolic line with small ends (shape C): C1 = 1.12390 (k = 1), Mcr
//   101.580 kNm, lambda LT 1.20572, chi LT 0.57593, kc 0.94, f = 1 - 0.5 x
//   0.06 (1 - 2 (1.20572 - 0.8)^2) = 0.97988, chi LT,mod 0.58776, Mb,Rd
//   86.797 kNm: at 100 kNm 1.15212, above the section's 0.67717.
TEST(EC3Check2D, LateralTorsionalBucklingOfAnIpe300) {
  Job job = Ipe300(6.0);
  job.BucklingCheckEC3 = true;
  const TBeamEvaluation2D uniform = Line(6.0, 8, [](double) { return 50.0; });
  Checked c = Check(job, uniform, 'A', 0, 0, 50);
  EXPECT_NEAR(c.s.EC3Beam.Mcr[0], 90.382e6, 0.01e6);
  EXPECT_NEAR(c.r.Member.Third, 50 / 79.054, 5e-5);
  EXPECT_TRUE(c.r.Marks.T);
  EXPECT_NEAR(c.r.Unity, 50 / 79.054, 5e-5);

  job.Buckling2D.BucklingRatioOut = {0.5};
  c = Check(job, uniform, 'A', 0, 0, 50);
  EXPECT_NEAR(c.s.EC3Beam.Mcr[0], 180.763e6, 0.01e6);
  EXPECT_NEAR(c.r.Member.Third, 50 / 111.894, 5e-5);

  job.Buckling2D.BucklingRatioOut = {0.0};
  const TBeamEvaluation2D parabola = Line(6.0, 200, [](double x) { return 400.0 * x * (1 - x); });
  c = Check(job, parabola, 'C', 0, 0, 100, 100);
  EXPECT_NEAR(c.s.EC3Beam.C1, 1.12390, 5e-5);
  EXPECT_NEAR(c.r.Member.Third, 100 / 86.797, 5e-5);
  EXPECT_NEAR(c.r.Unity, 1.15212, 5e-5);
  EXPECT_TRUE(c.r.Marks.T);

  // Below lambda LT,0 = 0.4 (a short beam) or M / Mcr of 0.16: no value.
  const Job shortBeam = Ipe300(1.0);
  const TBeamEvaluation2D shortLine = Line(1.0, 8, [](double) { return 50.0; });
  Job shortJob = shortBeam;
  shortJob.BucklingCheckEC3 = true;
  EXPECT_EQ(Check(shortJob, shortLine, 'A', 0, 0, 50).r.Member.Third, 0.0);
  EXPECT_EQ(Check(job, uniform, 'A', 0, 0, 0.15 * 90.382).r.Member.Third, 0.0);
}

// Compression with bending, IPE 300 over 4 m, N -200 kN, a uniform 50 kNm
// (shape A, psi 1), both ratios 1, class 1:
//   Ncr,y 10824.24 kN, lambda y 0.34180, chi y 0.96752; Ncr,z 782.12 kN,
//   lambda z 1.27153, chi z 0.44085; Mcr 159.588 kNm, lambda LT 0.96195,
//   chi LT 0.72285 (kc 1), Mb,Rd 106.747 kNm.
// Annex B: Cmy 1.0; n' = 200 / (0.96752 x 1264.535) = 0.16347, kyy = 1 +
//   (0.34180 - 0.2) 0.16347 = 1.02318; n'' = 200 / (0.75 x 0.44085 x
//   1264.535) = 0.47835, kzy = 1 - 0.1 x 1.27153 x 0.47835 = 0.93917, at
//   least 1 - 0.1 x 0.47835 = 0.95216.
//   In plane 50 / 106.747 x 1.02318 + 200 / (0.96752 x 1264.535) = 0.64273;
//   out of plane 50 / 106.747 x 0.95216 + 200 / (0.44085 x 1264.535) = 0.80476.
// Annex A: Cmy,0 = 0.79 + 0.21 + 0.36 x 0.67 x 200 / 10824.24 = 1.00446;
//   lambda 0 = 0.96195 > 0.2 sqrt(C1) ((1 - n / Ncr,z)(1 - n / Ncr,TF))^0.25
//   = 0.17254: eps y = 50e6 / 200e3 x 5381 / 557.1e3 = 2.41474, aLT = 1 -
//   It / Iy = 0.99759, Cmy = 1.00175, CmLT = 1.22469; wy 1.12798, wz 1.5,
//   npl 0.15816, mu y 0.99939, mu z 0.83885, Cyy 0.95726, Czy 0.78869, kyy
//   1.30493, kzy 0.69170: in plane 0.77470, out of plane 0.68276.
TEST(EC3Check2D, CompressionWithBendingByAnnexBAndAnnexA) {
  Job job = Ipe300(4.0);
  job.BucklingCheckEC3 = true;
  job.Buckling2D.BucklingRatioOut = {1.0};
  const TBeamEvaluation2D e = Line(4.0, 8, [](double) { return 50.0; });
  Checked c = Check(job, e, 'A', 0, -200, 50);
  EXPECT_NEAR(c.r.Member.InPlane, 0.64273, 5e-5);
  EXPECT_NEAR(c.r.Member.OutOfPlane, 0.80476, 5e-5);
  EXPECT_NEAR(c.r.Unity, 0.80476, 5e-5);
  EXPECT_TRUE(c.r.Marks.Z);

  job.Buckling2D.InteractionFactorMethod = 0;  // anything but 1 is Annex B
  EXPECT_NEAR(Check(job, e, 'A', 0, -200, 50).r.Member.InPlane, 0.64273, 5e-5);

  job.Buckling2D.InteractionFactorMethod = 1;
  c = Check(job, e, 'A', 0, -200, 50);
  EXPECT_NEAR(c.r.Member.InPlane, 0.77470, 5e-5);
  EXPECT_NEAR(c.r.Member.OutOfPlane, 0.68276, 5e-5);
  EXPECT_TRUE(c.r.Marks.Y);

  // Without the out-of-plane check Cmy = Cmy,0 and CmLT = 1: kyy =
  // 1.00446 x 0.99939 / (1 - 200 / 10824.24) / Cyy, and no out-of-plane value.
  job.Buckling2D.BucklingOutOfPlane = false;
  c = Check(job, e, 'A', 0, -200, 50);
  EXPECT_EQ(c.r.Member.OutOfPlane, 0.0);
  EXPECT_LT(c.r.Member.InPlane, 0.77470);

  // At or beyond Ncr,z (782 kN) Annex A's roots have no value: failing.
  job.Buckling2D.BucklingOutOfPlane = true;
  c = Check(job, e, 'A', 0, -800, 50);
  EXPECT_EQ(c.r.Member.InPlane, EC3MemberFails);
  EXPECT_EQ(c.r.Unity, EC3MemberFails);
}

// Annex A's equivalent factor of a beam with end moments measures the
// deflection: the moment line of a beam fixed at both ends under q (ends
// -q L^2 / 12 = -50 kNm over 4 m, so q = 37.5 kN/m) bends it by
// q L^4 / (384 E I) = 37.5 x 4^4 / (384 x 2.1e8 x 8.356e-5) = 1.42469 mm.
TEST(EC3Check2D, DeflectionOfAnnexAFromTheMomentLine) {
  Job job = Ipe300(4.0);
  job.Buckling2D.InteractionFactorMethod = 1;
  const TBeamEvaluation2D e =
      Line(4.0, 200, [](double t) { return 50.0 * (6.0 * t * (1.0 - t) - 1.0); });
  TPointCheckState2D s;
  // 200 intervals of a piecewise linear curvature: about 1e-4 of the value.
  EXPECT_NEAR(EC3BeamValues2D(job, e, s, 1, 'B', true).Delta, 1.42469, 3e-4);
}

TEST(EC3Check2D, EquivalentMomentFactorsOfAnnexB) {
  Job job = Ipe300(4.0);
  const struct {
    char shape;
    double M0, Mm, Mn, Cmy;
  } rows[] = {
      {'A', 50, 0, -50, 0.4},  // 0.6 - 0.4 = 0.2, raised to 0.4
      {'A', 50, 35, 20, 0.76}, // psi 0.4
      // alpha h = -50 / 100 = -0.5, psi = 20 / -50 = -0.4, not of one sign:
      // 0.1 (1 - psi) - 0.8 alpha h = 0.54 and -0.2 psi - 0.8 alpha h = 0.48.
      {'B', -50, 100, 20, 0.54},
      {'D', -50, 100, 20, 0.48},
  };
  for (const auto& r : rows) {
    const TBeamEvaluation2D e = Line(4.0, 8, [&](double x) {
      return x < 0.5 ? r.M0 + (r.Mm - r.M0) * 2 * x : r.Mm + (r.Mn - r.Mm) * (2 * x - 1);
    });
    TPointCheckState2D s;
    EXPECT_NEAR(EC3BeamValues2D(job, e, s, 1, r.shape, true).CmyB, r.Cmy, 1e-12) << r.shape;
  }
}

// A tie with a small moment (N / A above 0.001 M / W) has no buckling
// value; a beam on an elastic foundation is never marked.
TEST(EC3Check2D, TiesAndFoundationBeams) {
  Job job = Ipe300(6.0);
  job.BucklingCheckEC3 = true;
  const TBeamEvaluation2D e = Line(6.0, 8, [](double) { return 80.0; });
  EXPECT_EQ(Check(job, e, 'A', 0, 50, 80).r.Member.Third, 0.0);
  EXPECT_GT(Check(job, e, 'A', 0, 0.01, 80).r.Member.Third, 1.0);
  job.SpringBeamsPresent = true;
  job.SpringBeamCount = 1;
  job.SpringBeams.Beams = {1};
  const Checked c = Check(job, e, 'A', 0, 0, 80);
  EXPECT_EQ(c.r.Marks, TKnikKipMaatgevend{});
  EXPECT_NEAR(c.r.Unity, 80 / 147.674, 5e-5);
}

// A circular hollow section has no torsional weakness: It = 2 I and Iw = 0
// give Ncr,T = G A and lambda T = sqrt(fy / G) = 0.054, chi T = 1.
// CHS 168.3 x 8 (A 4028.8 mm2, I 1.29727e7 mm4), L 3 m, N -500 kN:
//   Ncr = pi^2 E I / L^2 = 2987.4 kN, lambda = sqrt(4028.8 x 235 / 2987.4e3)
//   = 0.56295, curve a: Phi 0.69657, chi 0.90351, in plane 500 / (0.90351 x
//   946.768) = 0.58452;
//   torsional 500 / 946.768 = 0.52812, below it.
TEST(EC3Check2D, CircularHollowSectionIsNotGovernedByTorsion) {
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(3, 0);
  f.Beam(1, 2, TSection2D{2.1e8, 4028.8e-6, 1.29727e-5, 0.0, 0.3, 0.0});
  Job job = f.Build();
  PropertyRow& r = job.BeamProps.PropertyRows[0];
  r[PropModulusAbove] = r[PropModulusUnder] = 1.29727e-5 / 0.08415;
  r[PropMaxTension] = 235.0, r[PropMaxCompression] = -235.0, r[PropWpWe] = 1.3;
  job.BeamProps.EC3SectionTypeFlags.CircularHollow = {true};
  job.BeamProps.EC3SectionDimensions.CHSThickness = {8.0};
  // No out-of-plane ratio: no flexural partner for the torsional force.
  job.Buckling2D.BucklingRatioIn = {1.0};
  job.Buckling2D.BucklingRatioOut = {0.0};
  job.BucklingCheckEC3 = true;
  job.ElasticStressCheck = false;
  const TBeamEvaluation2D e = Line(3.0, 8, [](double) { return 0.0; });
  const Checked c = Check(job, e, 'A', 0, -500, 0);
  EXPECT_NEAR(c.r.Member.InPlane, 0.58452, 5e-5);
  EXPECT_NEAR(c.r.Member.Third, 0.52812, 5e-5);
  EXPECT_FALSE(c.s.TorsionalBucklingGoverns);
  EXPECT_FALSE(c.r.Marks.T);
}

// A rectangle 200 mm wide and 400 mm high at the place, fy 235, column 11
// 1.5, kN and m: A 80,000 mm2, Wel = 200 x 400^2 / 6 = 5.3333e6 mm3, Av = A
// h / (b + h) = 53,333 mm2, Vpl,Rd = 53,333 x 235 / sqrt(3) = 7236.12 kN,
// Npl = 18,800 kN, Mpl = 1.5 x 5.3333e6 x 235 = 1880 kNm.
TEST(EC3Check2D, TaperedRectangle) {
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(5, 0);
  f.Beam(1, 2);
  f.Tapered(1, 0.2, 0.5, 0.3);
  Job job = f.Build();
  PropertyRow& r = job.BeamProps.PropertyRows[0];
  r[PropMaxTension] = 235.0, r[PropMaxCompression] = -235.0, r[PropWpWe] = 1.5;
  constexpr double Vpl = 7236.12;
  const struct {
    const char* name;
    double V, N, M, unity;
    int code;
  } rows[] = {
      {"tension", 0, 1000, 0, 1000 / 18800.0, 1},
      {"compression", 0, -1000, 0, 1000 / 18800.0, 2},
      {"bending", 0, 0, 200, 200 / 1880.0, 3},
      {"shear", 0.4 * Vpl, 0, 0, 0.4, 4},
      {"small shear with bending", 0.4 * Vpl, 0, 10, 0.4, 5},
      // rho 0.25: 200 / (0.75 x 1880) = 0.141844, below the shear ratio.
      {"shear reducing the bending", 0.75 * Vpl, 0, 200, 0.75, 5},
      {"shear beyond its resistance", 1.1 * Vpl, 100, 10, 1.1, 4},
      // 200 / ((1 - (2000 / 18800)^2) x 1880) = 0.107601.
      {"compression with bending", 0, -2000, 200, 0.107601, 6},
      // Beyond Npl no moment resistance is left.
      {"beyond the plastic normal force", 0, -20000, 50, EC3MemberFails, 6},
      {"nothing", 0, 0, 0, 0.0, 1},
  };
  for (const auto& row : rows) {
    TTaperedCheck2D out;
    ASSERT_TRUE(PlasticCheckTaperedPoint2D(job, 1, 0.4, row.M, row.N, row.V, out)) << row.name;
    EXPECT_NEAR(out.Unity, row.unity, 5e-6 * std::max(1.0, row.unity)) << row.name;
    EXPECT_EQ(out.Code, row.code) << row.name;
  }
  // The stresses in N/mm2: -2000e3 / 80,000 and 200e6 / 5.3333e6.
  TTaperedCheck2D out;
  PlasticCheckTaperedPoint2D(job, 1, 0.4, 200, -2000, 0, out);
  EXPECT_NEAR(out.SigmaN, -25.0, 1e-9);
  EXPECT_NEAR(out.SigmaM, 37.5, 1e-9);

  // A concrete beam whose reinforcement is calculated is not checked here.
  job.ReinforcementCalc = true;
  job.BeamProps.ConcreteBeam = {true, true};
  TTaperedCheck2D kept;
  kept.Unity = 7.0;
  EXPECT_FALSE(PlasticCheckTaperedPoint2D(job, 1, 0.4, 200, -2000, 0, kept));
  EXPECT_EQ(kept.Unity, 7.0);
}

// A simply supported IPE 300 in S235 over 6 m under q = 22.222 kN/m (M =
// q L^2 / 8 = 100 kNm at mid-span), no out-of-plane ratio entered (fork
// supports for the lateral check), through the check pass in Eurocode 3
// mode. The parabolic line (shape C, both ends small: kc 0.94) gives C1
// 1.12390, Mcr 101.580 kNm, chi LT,mod 0.58776 and Mb,Rd = 0.58776 x
// 628.4e3 x 235 = 86.797 kNm: 100 / 86.797 = 1.15212 with the lateral mark
// at place 100; without the buckling check M / (Wpl fy) = 0.67717.
TEST(EC3Check2D, UnityAlongASteelBeamThroughTheCheckPass) {
  Job job = Ipe300(6.0, 100.0 * 8 / 36);
  for (const bool buckling : {true, false}) {
    job.BucklingCheckEC3 = buckling;
    BeamEvaluationRun run(job);
    ASSERT_TRUE(run.Calculate());
    DesignPointChecks2D checks;
    run.s.Checks = &checks;
    run.Base(1, 1, false);
    EXPECT_FALSE(run.s.ChecksNotAvailable);
    EXPECT_NEAR(run.s.UnityCheck, buckling ? 1.15212 : 0.67717, 5e-5) << buckling;
    ASSERT_EQ(run.s.BucklingMarks.size(), 201u);
    EXPECT_EQ(run.s.BucklingMarks[100].T, buckling);
    EXPECT_EQ(checks.State.SectionClass, 1);
  }
}

}  // namespace
}  // namespace quorv::ec3_check_2d_test
