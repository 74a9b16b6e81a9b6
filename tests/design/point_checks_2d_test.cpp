// Stresses, ratios, the buckling-length ratio and the buckling values at a
// place of a 2D beam, against hand calculations and EN 1995-1-1 values.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "design/point_checks_2d.h"
#include "engine2d/frame_generators.h"

namespace quorv::point_checks_2d_test {
namespace {

constexpr double Pi = std::numbers::pi;

// A column from node 1 (0, 0) to node 2 (0, 5), beam 1, without supports.
struct Column {
  FrameBuilder2D f;
  Column(const TSection2D& section = {2.1e8, 1e-2, 1e-5}) {
    f.Node(0, 0), f.Node(0, 5);
    f.Beam(1, 2, section);
  }
  PropertyRow& row() { return f.job().BeamProps.PropertyRows[0]; }
  Job& job() { return f.job(); }
};

// An evaluation whose lines are N and M at every place.
TBeamEvaluation2D Lines(double N, double M, double length) {
  TBeamEvaluation2D e;
  e.DivisionCount = 200;
  e.DistributionN.assign(201, N);
  e.DistributionM.assign(201, M);
  e.DistributionV.assign(201, 0.0);
  e.Work.BeamLength = length;
  return e;
}

// Timber data that make kmod / gamma M exactly 1: solid timber in service
// class 1 under permanent load (kmod 0.6) with gamma M 0.6 entered.
void TimberWithUnitKmod(Job& j) {
  j.TimberCheckEC5 = true;
  j.BeamProps.TimberMaterialFactor.assign(2, 0.6);
}

TEST(StressRatios, ElasticAndTimberFibresByHand) {
  struct Row {
    std::string what;
    bool timber;
    double f8, f9, sigmaN, sigmaM, above, under;
  };
  const std::vector<Row> rows{
      {"elastic bending", false, 160, -160, 0, 100, 0.625, 0.625},
      {"elastic tension", false, 160, -160, 80, 0, 0.5, 0.5},
      {"elastic compression", false, 160, -120, -60, 0, 0.5, 0.5},
      // ft,0 = 0.6 x 24 = 14.4.
      {"timber tension", true, 24, -24, 6, 0, 6 / 14.4, 6 / 14.4},
      // fc,0 = 5 x 24^0.45 = 20.8961: (10 / 20.8961)^2.
      {"timber compression", true, 24, -24, -10, 0, 0.229018135, 0.229018135},
      // EN 1995-1-1 (6.17) at the fibre where bending adds to tension:
      // 6 / 14.4 + 12 / 24.
      {"timber tension with bending", true, 24, -24, 6, 12, 6 / 14.4 + 0.5, 6 / 14.4 + 0.5},
      {"no tension strength", false, 0, -160, 0, 100, 0, 0},
      {"no compression strength", true, 24, 0, -10, 0, 0, 0},
  };
  for (const Row& r : rows) {
    Column c;
    if (r.timber) TimberWithUnitKmod(c.job());
    c.row()[PropMaxTension] = r.f8, c.row()[PropMaxCompression] = r.f9;
    const TStressRatios2D s =
        StressRatioAboveUnder(c.f.Build(), WorkValues{}, 1, true, r.sigmaN, r.sigmaM, r.sigmaM);
    EXPECT_NEAR(s.Above, r.above, 1e-9) << r.what;
    EXPECT_NEAR(s.Under, r.under, 1e-9) << r.what;
    EXPECT_NEAR(s.Ratio, std::max(r.above, r.under), 1e-9) << r.what;
  }
}

TEST(StressRatios, TimberStrengthsOfAnImperialJobAreTheMetricOnes) {
  // fc,0 = 5 fm^0.45 holds in N/mm2: 24 N/mm2 and -10 N/mm2 entered in
  // lb/in2 give the ratio of the metric job, (10 / 20.8961)^2.
  const double psi = 1.0 / 0.006894757293168361;  // lb/in2 per N/mm2
  for (const bool imperial : {false, true}) {
    Column c;
    c.job().UnitSystem = {!imperial, 1};
    TimberWithUnitKmod(c.job());
    const double unit = imperial ? psi : 1.0;
    c.row()[PropMaxTension] = 24 * unit, c.row()[PropMaxCompression] = -24 * unit;
    const TStressRatios2D s =
        StressRatioAboveUnder(c.f.Build(), WorkValues{}, 1, true, -10 * unit, 0, 0);
    EXPECT_NEAR(s.Ratio, 0.229018135, 1e-9) << (imperial ? "lb in" : "kN m");
  }
}

TEST(UnityCheckAtPoint, StressesInNmm2OrLbIn2ForEveryUnitSystem) {
  // 10 force units on 0.01 area units, 10 moment units on 0.01 modulus units.
  struct Row {
    TUnitSystem units;
    double sigma;
  };
  const std::vector<Row> rows{
      {{true, 1}, 1.0},              // 10 kN / 10000 mm2
      {{true, 2}, 1e6},              // 10 kN / 0.01 mm2
      {{true, 3}, 1e-3},             // 10 N / 10000 mm2
      {{true, 4}, 1e3},              // 10 N / 0.01 mm2
      {{false, 1}, 1e3},             // 10 lb / 0.01 in2
      {{false, 2}, 1e3 / 144},       // 10 lb / 0.01 ft2
      {{false, 3}, 1e3 / 1296},      // 10 lb / 0.01 yd2
      {{false, 4}, 1e5},             // 1000 lb / 0.01 in2
      {{false, 5}, 1e5 / 144},       // 1000 lb / 0.01 ft2
      {{false, 6}, 1e5 / 1296},      // 1000 lb / 0.01 yd2
  };
  for (const Row& r : rows) {
    Column c;
    c.job().UnitSystem = r.units;
    c.row()[PropMaxTension] = 1e9, c.row()[PropMaxCompression] = -1e9;
    const Job& j = c.f.Build();
    TPointCheckState2D state;
    std::vector<TKnikKipMaatgevend> marks(201);
    TPointCheck2D out;
    UnityCheckAtPoint2D(j, Lines(10, 10, 5), state, 1, 0, 10, 10, 0.01, 0.01, 0.01, marks, out);
    const std::string what = std::string(r.units.ISO_units ? "metric " : "imperial ") +
                             std::to_string(r.units.UnitNo);
    EXPECT_NEAR(out.SigmaN / r.sigma, 1.0, 1e-12) << what;
    EXPECT_NEAR(out.SigmaAbove / r.sigma, 1.0, 1e-12) << what;
    EXPECT_NEAR(out.SigmaUnder / r.sigma, 1.0, 1e-12) << what;
    // The top fibre sigmaN - sigmaAbove is 0 and the bottom 2 sigma.
    EXPECT_NEAR(out.R2, 2 * r.sigma / 1e9, 1e-12 * r.sigma) << what;
  }
}

TEST(UnityCheckAtPoint, WithoutAllowableStressesOrModuli) {
  Column c;
  c.row()[PropMaxTension] = 0.0, c.row()[PropMaxCompression] = -160.0;
  c.job().ElasticBucklingCheck = true;
  const Job& j = c.f.Build();
  TPointCheckState2D state;
  std::vector<TKnikKipMaatgevend> marks(201, TKnikKipMaatgevend{true, true, true});
  TPointCheck2D out;
  // Outputs the caller set stay where a modulus is 0.
  out.SigmaAbove = 7.0, out.SigmaUnder = 8.0;
  UnityCheckAtPoint2D(j, Lines(-100, 5, 5), state, 1, 3, -100, 5, 0.0, 1e-4, 1e-2, marks, out);
  EXPECT_EQ(out.Unity, 1.1e28);
  EXPECT_EQ(out.SigmaAbove, 7.0);
  EXPECT_NEAR(out.SigmaUnder, 5 / 1e-4 * 1e-3, 1e-12);
  EXPECT_NEAR(out.SigmaN, -10.0, 1e-12);
  EXPECT_EQ(marks[3], TKnikKipMaatgevend{});
  EXPECT_EQ(marks[2], (TKnikKipMaatgevend{true, true, true}));
  // No buckling step ran: no ratio was recorded.
  EXPECT_TRUE(state.BucklingRatioUsed.empty());
}

// The ratio of beam 1 of a column with the given supports and connections.
struct EndCase {
  std::string what;
  bool fixI, pinI, fixJ, pinJ;
  double flexI, flexJ;  // FreeMarker rigid, 0 hinge, else a spring (kN m / rad)
  double ratio;
};

TEST(BucklingLengthRatio, FromTheEndConditions) {
  // E I / L = 2.1e8 x 1e-5 / 5 = 420 kN m: a spring of rho x 420.
  const double EIL = 420.0, R = FreeMarker;
  const std::vector<EndCase> rows{
      {"cantilever", true, false, false, false, R, R, 2.0},
      {"pinned-pinned", false, true, false, true, R, R, 1.0},
      {"rigid-rigid", true, false, true, false, R, R, 0.5},
      {"rigid-hinged by support", true, false, false, true, R, R, 1 / std::sqrt(2.0)},
      {"rigid-hinged by connection", true, false, true, false, R, 0.0, 1 / std::sqrt(2.0)},
      // sqrt((0 + 5)(5 + 5) / ((0 + 5)(10 + 5))).
      {"hinged connection, spring rho 5", true, false, true, false, 0.0, 5 * EIL, 0.816496581},
      // The support's hinge enters with rho 0 as well, not the rigid
      // connection behind it (that would give 0.57735).
      {"hinged support, spring rho 5", false, true, true, false, R, 5 * EIL, 0.816496581},
      {"springs at both ends", true, false, true, false, 2 * EIL, 3 * EIL, 0.5},
      // sqrt(pi^2 / pi^2 + 4).
      {"free top, spring rho pi^2 at the base", true, false, false, false, Pi * Pi * EIL, R,
       2.236067977},
      {"cantilever on a pin", false, true, false, false, R, R, 1e28},
      {"cantilever on a hinged connection", true, false, false, false, 0.0, R, 1e28},
  };
  for (const EndCase& r : rows) {
    Column c;
    if (r.fixI) c.f.Fix(1);
    if (r.pinI) c.f.Pin(1);
    if (r.fixJ) c.f.Fix(2);
    if (r.pinJ) c.f.Pin(2);
    c.f.EndI(1, r.flexI), c.f.EndJ(1, r.flexJ);
    const Job& j = c.f.Build();
    TPointCheckState2D state;
    state.BucklingRatioUsed.resize(1);
    // E, I and L in N and mm.
    const double ratio = BucklingLengthRatioByProgram(j, state, 1, 2.1e5, 1e7, 5000.0);
    EXPECT_NEAR(ratio / r.ratio, 1.0, 1e-9) << r.what;
    EXPECT_EQ(state.BucklingRatioUsed[0].RatioIn, ratio) << r.what;
  }
}

TEST(BucklingLengthRatio, AnEndSharedWithAnotherBeamIsNeitherFreeNorHingedBySupport) {
  // The column's top has no support but a girder to a fixed node: no
  // cantilever, and the rigid connections give 0.5.
  Column c;
  c.f.Fix(1);
  c.f.Node(4, 5);
  c.f.Beam(2, 3);
  c.f.Fix(3);
  TPointCheckState2D state;
  const Job column = [] {
    Column alone;
    alone.f.Fix(1);
    return alone.f.Build();
  }();
  EXPECT_EQ(BucklingLengthRatioByProgram(column, state, 1, 2.1e5, 1e7, 5000.0), 2.0);
  // The same state on another job counts that job's beams.
  EXPECT_EQ(BucklingLengthRatioByProgram(c.f.Build(), state, 1, 2.1e5, 1e7, 5000.0), 0.5);
}

TEST(BucklingLengthRatio, SameInKNmAndNmm) {
  const auto ratio = [](const TUnitSystem& units, double E, double I, double L, double k,
                        double lengthToMm, double stressToNmm2) {
    FrameBuilder2D f;
    f.Node(0, 0), f.Node(0, L);
    f.Beam(1, 2, TSection2D{E, 1.0, I});
    f.Fix(1), f.Fix(2);
    f.EndI(1, 0.0), f.EndJ(1, k);
    Job j = f.Build();
    j.UnitSystem = units;
    TPointCheckState2D state;
    const double l = lengthToMm;
    return BucklingLengthRatioByProgram(j, state, 1, E * stressToNmm2, I * l * l * l * l, L * l);
  };
  // 2100 kN m / rad on E I / L = 420 kN m; the same in N and mm.
  const double kNm = ratio({true, 1}, 2.1e8, 1e-5, 5.0, 2100.0, 1000.0, 1e-3);
  const double Nmm = ratio({true, 4}, 2.1e5, 1e7, 5000.0, 2.1e9, 1.0, 1.0);
  EXPECT_NEAR(kNm, 0.816496581, 1e-9);
  EXPECT_NEAR(Nmm, kNm, 1e-12);
}

TEST(TimberFactors, KcAndKcritOfEn1995) {
  EXPECT_NEAR(TimberBucklingFactorKc(1.0, 0.2), 0.689343, 1e-6);
  EXPECT_NEAR(TimberBucklingFactorKc(1.0, 0.1), 0.768120, 1e-6);
  EXPECT_NEAR(TimberBucklingFactorKc(0.5, 0.2), 0.950153, 1e-6);
  EXPECT_NEAR(TimberLateralFactorKcrit(0.75), 1.0, 1e-12);
  EXPECT_NEAR(TimberLateralFactorKcrit(1.0), 0.81, 1e-12);
  EXPECT_NEAR(TimberLateralFactorKcrit(1.4), 0.51, 1e-12);
  EXPECT_NEAR(TimberLateralFactorKcrit(2.0), 0.25, 1e-12);
}

// A pinned steel column in kN and m: E 2.1e8, I 1e-5, L 5, allowable
// stresses 160 / -160, moduli 1e-4.
struct PinnedSteel : Column {
  explicit PinnedSteel(double area = 1e-2) : Column({2.1e8, area, 1e-5}) {
    f.Pin(1), f.Pin(2);
    row()[PropModulusAbove] = row()[PropModulusUnder] = 1e-4;
    row()[PropMaxTension] = 160, row()[PropMaxCompression] = -160;
    job().ElasticBucklingCheck = true;
    job().Buckling2D.BucklingOutOfPlane = false;
    job().Buckling2D.BucklingRatioByProgram = {true};
    job().Buckling2D.BucklingRatioOut = {1.0};
  }
};

TEST(ElasticBuckling, EulerValueAndEquivalentMoment) {
  // Ncr = pi^2 E I / L^2 = 829.04 kN: 100 / 829.04.
  const double euler = 0.120620;
  struct Row {
    std::string what;
    double m0, mMid, mn;  // kN m at places 0, 100, 200
    double meq;           // kN m
  };
  const std::vector<Row> rows{
      {"no moment", 0, 0, 0, 0},
      // |0.1 (10 - -10) + 0| = 2, raised to 0.6 x 10.
      {"antisymmetric", 10, 0, -10, 6},
      // M1 at J: |0.1 (10 - 4) + 9| = 9.6.
      {"larger end at J", 4, 9, 10, 9.6},
  };
  for (const Row& r : rows) {
    PinnedSteel c;
    const Job& j = c.f.Build();
    TBeamEvaluation2D e = Lines(-100, 0, 5);
    e.DistributionM[0] = r.m0, e.DistributionM[100] = r.mMid, e.DistributionM[200] = r.mn;
    TPointCheckState2D state;
    const TBucklingValues2D v = TimberBucklingFactors(j, e, state, 1, 0, 0, 0, 5000);
    // Mu = 160 N/mm2 x 1e5 mm3 = 16 kN m.
    EXPECT_NEAR(v.InPlane, euler + r.meq / 16.0, 2e-6) << r.what;
    EXPECT_EQ(v.OutOfPlane, 0.0) << r.what;
    EXPECT_EQ(v.Lateral, 0.0) << r.what;
    ASSERT_EQ(state.BucklingRatioUsed.size(), 1u);
    EXPECT_EQ(state.BucklingRatioUsed[0].RatioIn, 1.0) << r.what;
  }
}

TEST(ElasticBuckling, OutOfPlaneAndPlacesWithoutCompression) {
  PinnedSteel c;
  c.job().Buckling2D.BucklingOutOfPlane = true;
  c.job().Buckling2D.InertiaOutOfPlane = {2e-6};
  const Job& j = c.f.Build();
  TPointCheckState2D state;
  TBeamEvaluation2D e = Lines(-100, 0, 5);
  // |N| Lcr^2 / (pi^2 E Iz) = 1e5 x 5000^2 / (pi^2 x 2.1e5 x 2e6).
  EXPECT_NEAR(TimberBucklingFactors(j, e, state, 1, 7, 0, 0, 5000).OutOfPlane, 0.603102, 1e-6);
  for (const double N : {100.0, 0.0, -1e-11}) {
    e.DistributionN.assign(201, N);
    const TBucklingValues2D v = TimberBucklingFactors(j, e, state, 1, 7, 0, 0, 5000);
    EXPECT_EQ(v.InPlane, 0.0) << N;
    EXPECT_EQ(v.OutOfPlane, 0.0) << N;
    EXPECT_EQ(v.Lateral, 0.0) << N;
  }
}

// A rectangular softwood member 100 x 200 mm in N and mm: E 11000 (E0,05
// 7370), fm 24 (fc,0 20.8961), kmod / gamma M 1, N -10000 (sigma c -0.5).
struct TimberColumn {
  FrameBuilder2D f;
  explicit TimberColumn(double L) {
    f.Node(0, 0), f.Node(0, L);
    f.Beam(1, 2, TSection2D{11000.0, 20000.0, 200e6 / 3});
    f.Pin(1), f.Pin(2);
    Job& j = f.job();
    j.UnitSystem = {true, 4};
    TimberWithUnitKmod(j);
    j.BucklingCheckEC5 = true;
    PropertyRow& r = j.BeamProps.PropertyRows[0];
    r[PropModulusAbove] = r[PropModulusUnder] = 200e6 / 3 / 100;
    r[PropMaxTension] = 24, r[PropMaxCompression] = -24;
    TKnikEnKip2D& b = j.Buckling2D;
    b.BucklingOutOfPlane = false;
    b.BucklingRatioByProgram = {false};
    b.BucklingRatioIn = {1.0};
    b.BucklingRatioOut = {1.0};
    b.InertiaOutOfPlane = {200e6 / 12};
    b.TimberRectangularSection = {true};
  }
  Job& job() { return f.job(); }
};

TEST(TimberBuckling, KcOfTheInPlaneCheck) {
  // The lengths at which lambda rel,y = 1.0 and 0.5; no kind flag is solid
  // timber (betaC 0.2), glued laminated timber takes 0.1.
  struct Row {
    std::string what;
    double L;
    int kind;  // -1 none
    double kc;
  };
  const std::vector<Row> rows{{"lambda 1, solid", 3406.3593207094805, -1, 0.689343},
                              {"lambda 1, glulam", 3406.3593207094805, 1, 0.768120},
                              {"lambda 0.5, solid", 1703.1796603547402, 0, 0.950153}};
  for (const Row& r : rows) {
    TimberColumn c(r.L);
    if (r.kind >= 0) {
      c.job().BeamProps.TimberMaterialKind.assign(1, {});
      c.job().BeamProps.TimberMaterialKind[0][static_cast<std::size_t>(r.kind)] = true;
    }
    const Job& j = c.f.Build();
    TPointCheckState2D state;
    const TBucklingValues2D v =
        TimberBucklingFactors(j, Lines(-10000, 0, r.L), state, 1, 0, 0, 0, r.L);
    EXPECT_NEAR(v.InPlane, 0.5 / (20.896091587 * r.kc), 2e-6) << r.what;
  }
}

TEST(TimberBuckling, ImperialJobGivesTheMetricKc) {
  // The lambda rel,y 1.0 column of solid timber in lb and in: the same
  // section, strengths and force, so the same 0.5 / (fc,0 kc).
  const double inch = 25.4, pound = 4.4482216152605, psi = 1.0 / 0.006894757293168361;
  const double L = 3406.3593207094805 / inch;
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(0, L);
  f.Beam(1, 2, TSection2D{11000.0 * psi, 20000.0 / (inch * inch), 200e6 / 3 / std::pow(inch, 4)});
  f.Pin(1), f.Pin(2);
  Job& j = f.job();
  j.UnitSystem = {false, 1};
  TimberWithUnitKmod(j);
  j.BucklingCheckEC5 = true;
  PropertyRow& r = j.BeamProps.PropertyRows[0];
  r[PropModulusAbove] = r[PropModulusUnder] = 200e6 / 3 / 100 / std::pow(inch, 3);
  r[PropMaxTension] = 24 * psi, r[PropMaxCompression] = -24 * psi;
  j.Buckling2D.BucklingOutOfPlane = false;
  j.Buckling2D.BucklingRatioByProgram = {false};
  j.Buckling2D.BucklingRatioIn = {1.0};
  TPointCheckState2D state;
  const TBucklingValues2D v =
      TimberBucklingFactors(f.Build(), Lines(-10000 / pound, 0, L), state, 1, 0, 0, 0, L);
  EXPECT_NEAR(v.InPlane, 0.5 / (20.896091587 * 0.689343), 2e-6);
}

TEST(TimberBuckling, OutOfPlaneAndLateralByHand) {
  // L 8000: lambda rel,y 2.3485, z 4.6971; kc,y 0.166467, kc,z 0.043512;
  // km 0.7; sigma m,crit = 0.78 b^2 E0,05 / (h L) = 35.929, lambda rel,m
  // 0.81731, kcrit 0.94702; sigma m 3.
  TimberColumn c(8000);
  c.job().Buckling2D.BucklingOutOfPlane = true;
  const Job& j = c.f.Build();
  TPointCheckState2D state;
  const TBucklingValues2D v =
      TimberBucklingFactors(j, Lines(-10000, 2e6, 8000), state, 1, 0, 3, 3, 8000);
  EXPECT_NEAR(v.InPlane, 0.268740123, 1e-8);
  EXPECT_NEAR(v.OutOfPlane, 0.637414925, 1e-8);
  EXPECT_NEAR(v.Lateral, 0.567337050, 1e-8);
}

TEST(TimberBuckling, StockyMemberTakesOnlyTheSquaredCompression) {
  // lambda rel,y 0.2 and z 0.25: (sigma c / fc)^2 with sigma c -5, and
  // bending 3 / 24; out of plane and lateral stay 0 though switched on.
  TimberColumn c(681.2718641418961);
  c.job().Buckling2D.BucklingOutOfPlane = true;
  c.job().Buckling2D.BucklingRatioOut = {0.625};
  const Job& j = c.f.Build();
  TPointCheckState2D state;
  const TBucklingValues2D v =
      TimberBucklingFactors(j, Lines(-100000, 2e6, 681.27), state, 1, 0, 3, 3, 681.2718641418961);
  EXPECT_NEAR(v.InPlane, 0.182254534, 1e-8);
  EXPECT_EQ(v.OutOfPlane, 0.0);
  EXPECT_EQ(v.Lateral, 0.0);
}

TEST(UnityCheckAtPoint, BucklingOverridesTheUnityAndSetsItsMarks) {
  struct Row {
    std::string what;
    double area;       // m2
    double outInertia; // m4, 0: no out-of-plane check
    bool foundation;
    double N;
    double unity;
    TKnikKipMaatgevend mark;
  };
  const std::vector<Row> rows{
      // sigma N -10: section ratio 0.0625, Euler 0.120620 governs in plane.
      {"in plane governs", 1e-2, 0.0, false, -100, 0.120620, {true, false, false}},
      // Out of plane 0.603102 above in plane.
      {"out of plane governs", 1e-2, 2e-6, false, -100, 0.603102, {false, true, false}},
      // sigma N -100: section ratio 0.625 stays.
      {"section governs", 1e-3, 0.0, false, -100, 0.625, {}},
      {"tension", 1e-2, 2e-6, false, 100, 0.0625, {}},
      {"on a foundation", 1e-2, 2e-6, true, -100, 0.0625, {}},
  };
  for (const Row& r : rows) {
    PinnedSteel c(r.area);
    if (r.outInertia > 0.0) {
      c.job().Buckling2D.BucklingOutOfPlane = true;
      c.job().Buckling2D.InertiaOutOfPlane = {r.outInertia};
    }
    if (r.foundation) c.f.Foundation(1, 1000.0);
    const Job& j = c.f.Build();
    TPointCheckState2D state;
    std::vector<TKnikKipMaatgevend> marks(201, TKnikKipMaatgevend{true, true, true});
    TPointCheck2D out;
    UnityCheckAtPoint2D(j, Lines(r.N, 0, 5), state, 1, 4, r.N, 0, 1e-4, 1e-4, r.area, marks, out);
    EXPECT_NEAR(out.Unity, r.unity, 1e-6) << r.what;
    EXPECT_EQ(marks[4], r.mark) << r.what;
    EXPECT_NEAR(state.CheckBeamLength, 5000.0, 1e-9) << r.what;
  }
}

TEST(UnityCheckAtPoint, LateralBucklingMarkInTimberMode) {
  // sigma m 18 at both fibres (M 12e6 N mm on 666,667 mm3): lateral
  // 1.177111 above out of plane 1.074915.
  TimberColumn c(8000);
  c.job().Buckling2D.BucklingOutOfPlane = true;
  const Job& j = c.f.Build();
  TPointCheckState2D state;
  std::vector<TKnikKipMaatgevend> marks(201);
  TPointCheck2D out;
  const double W = 200e6 / 3 / 100;
  UnityCheckAtPoint2D(j, Lines(-10000, 12e6, 8000), state, 1, 0, -10000, 12e6, W, W, 20000,
                      marks, out);
  EXPECT_NEAR(out.Unity, 1.177111403, 1e-8);
  EXPECT_EQ(marks[0], (TKnikKipMaatgevend{false, true, true}));
  // A smaller moment: out of plane governs, the lateral mark is cleared.
  UnityCheckAtPoint2D(j, Lines(-10000, 2e6, 8000), state, 1, 0, -10000, 2e6, W, W, 20000, marks,
                      out);
  EXPECT_NEAR(out.Unity, 0.637414925, 1e-8);
  EXPECT_EQ(marks[0], (TKnikKipMaatgevend{false, true, false}));
}

TEST(StressesAtPoint, TaperedRectangleInKNm) {
  // Width 0.2 m, h 0.5 m: N 100 kN gives 1 N/mm2; W = 0.2 x 0.25 / 6 and
  // M 50 kN m give 6 N/mm2; allowables 10 / -10.
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(6, 0);
  f.Beam(1, 2);
  f.Tapered(1, 0.2, 0.5, 0.5);
  f.job().BeamProps.PropertyRows[0][PropMaxTension] = 10;
  f.job().BeamProps.PropertyRows[0][PropMaxCompression] = -10;
  const Job& j = f.Build();
  TPointCheck2D out;
  StressesAtPoint2D(j, WorkValues{}, 1, 100, 50, 0.2 * 0.25 / 6, 0.5, out);
  EXPECT_NEAR(out.SigmaN, 1.0, 1e-12);
  EXPECT_NEAR(out.SigmaM, 6.0, 1e-12);
  EXPECT_NEAR(out.R1, 0.5, 1e-12);  // |1 - 6| / 10
  EXPECT_NEAR(out.R2, 0.7, 1e-12);  // |1 + 6| / 10
  EXPECT_NEAR(out.Unity, 0.7, 1e-12);
}

}  // namespace
}  // namespace quorv::point_checks_2d_test
