// The checks at one place of a 3D beam (elastic, Eurocode 5, Eurocode 3
// with buckling) on distributions written by hand, against values worked
// out from the formulas of the standards.
#include "design/point_checks_3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <tuple>

#include "engine3d/assemble_solve_3d.h"
#include "engine3d/band_system_3d.h"
#include "engine3d/building_frames_3d.h"
#include "engine3d/end_forces_3d.h"
#include "engine3d/result_store_3d.h"
#include "model/node_renumbering.h"
#include "model/recording_user_interface.h"

namespace quorv::point_checks_3d_test {
namespace {

constexpr double Unjudged = 1.1e28;

// One beam of length L between two fixed nodes; every per-beam array
// sized; the six distributions of DivisionCount 4 places set by hand.
struct OneBeam {
  Job job;
  Results results;
  TBeamEvaluation3D st;
  TPointChecks3D checks;
  double L;

  explicit OneBeam(TUnitSystem units = {true, 4}, double length = 3000.0, std::int32_t cases = 1)
      : L(length) {
    FrameBuilder3D f(cases);
    f.Node(0, 0, 0);
    f.Node(length, 0, 0);
    f.Beam(1, 2);
    f.Fix(1);
    f.Fix(2);
    job = f.Build();
    job.UnitSystem = units;
    job.SelfWeight = false;
    job.SectionCode3D[0] = 'F';
    job.Buckling2D.BucklingRatioIn[0] = 1.0;
    job.Buckling2D.BucklingRatioOut[0] = 1.0;
    st.DivisionCount = 4;
    for (auto* line : {&st.DistributionN, &st.DistributionVy, &st.DistributionVz,
                       &st.DistributionM, &st.DistributionMy, &st.DistributionMz})
      line->assign(5, 0.0);
  }
  PropertyRow& row() { return job.BeamProps.PropertyRows[0]; }
  std::array<double, 5>& W() { return job.BeamProps.Moduli3D[0]; }
  void Limits(double t, double c) { job.BeamProps.StressLimits3D[0] = {t, c}; }
  void At(std::int32_t p, double N, double Mx, double My, double Mz, double Vy = 0,
          double Vz = 0) {
    const auto i = static_cast<std::size_t>(p);
    st.DistributionN[i] = N;
    st.DistributionM[i] = Mx;
    st.DistributionMy[i] = My;
    st.DistributionMz[i] = Mz;
    st.DistributionVy[i] = Vy;
    st.DistributionVz[i] = Vz;
  }
  void Everywhere(double N, double Mx, double My, double Mz, double Vy = 0, double Vz = 0) {
    for (std::int32_t p = 0; p <= 4; ++p) At(p, N, Mx, My, Mz, Vy, Vz);
  }
  TPlaceCheck3D Stress(std::int32_t place = 2, bool euler = false) {
    TPlaceCheck3D r;
    StressCheckAtPlace3D(job, results, st, checks, 1, place, euler, L, place * L / 4, r);
    return r;
  }
  TPlaceCheck3D Steel(std::int32_t place = 2, bool buckling = false) {
    const TMomentShapes3D letters =
        ClassifyMomentShape3D(job, st, st.DivisionCount, st.DistributionMy, st.DistributionMz);
    TPlaceCheck3D r;
    Eurocode3CheckAtPlace3D(job, results, st, checks, 1, place, buckling, L, place * L / 4,
                            PlaceForces3D(st, place), BeamMomentShapes3D(letters, st), r);
    return r;
  }

  // IPE 300 in S235 (N, mm).
  void Ipe300() {
    row()[Prop3EModulus] = 210000.0;
    row()[Prop3ShearModulus] = 80769.0;
    row()[Prop3Area] = 5381.0;
    row()[Prop3Ixx] = 20.12e4;
    row()[Prop3Iyy] = 8356e4;
    row()[Prop3Izz] = 603.8e4;
    row()[Prop3Warping] = 126e9;
    row()[Prop3WpWeY] = 628.4 / 557.1;
    row()[Prop3WpWeZ] = 125.2 / 80.5;
    W() = {557.1e3, 557.1e3, 80.5e3, 80.5e3, 0.0};
    Limits(235, -235);
    IOrH(150, 300, 7.1, 10.7, 15);
  }
  void IOrH(double b, double h, double tw, double tf, double r) {
    auto& d = job.BeamProps.EC3SectionDimensions;
    job.BeamProps.EC3SectionTypeFlags.IOrH[0] = true;
    d.IWidth[0] = b;
    d.IHeight[0] = h;
    d.IWebThickness[0] = tw;
    d.IFlangeThickness[0] = tf;
    d.IRootRadius[0] = r;
  }
};

// ---- Elastic ---------------------------------------------------------------

TEST(ElasticCheck3D, CornerStressesRatiosAndUnjudgedPlaces) {
  // kN and m: sigmaN 10 000 kN/m2, My / W 1e5 and 5e4, Mz / W 5e4 and 4e4;
  // corners 150, -90, 0 and 60 N/mm2.
  const struct {
    const char* name;
    int missingModulus;  // -1 none
    double ft, fc;
    double maxS, minS, unity;
  } rows[] = {
      {"ratios", -1, 200, -150, 150, -90, 0.75},
      {"compression governs", -1, 400, -100, 150, -90, 0.9},
      {"no tension limit", -1, 0, -150, 150, -90, Unjudged},
      {"no compression limit", -1, 200, 0, 150, -90, Unjudged},
      {"a face modulus 0", 2, 200, -150, 150, -90 + 50, Unjudged},
  };
  for (const auto& r : rows) {
    OneBeam b({true, 1}, 3.0);
    b.row()[Prop3Area] = 0.01;
    b.W() = {1e-4, 2e-4, 4e-5, 5e-5, 0.0};
    if (r.missingModulus >= 0) b.W()[static_cast<std::size_t>(r.missingModulus)] = 0.0;
    b.Limits(r.ft, r.fc);
    b.At(2, 100.0, 0.0, 10.0, 2.0);
    const TPlaceCheck3D c = b.Stress();
    EXPECT_NEAR(c.MaxStress, r.maxS, 1e-9) << r.name;
    EXPECT_NEAR(c.MinStress, r.minS, 1e-9) << r.name;
    EXPECT_NEAR(c.Unity, r.unity, 1e-9 * r.unity) << r.name;
    EXPECT_EQ(b.st.UnityCheckKind, 0);
  }
}

TEST(ElasticCheck3D, KindOfTheCheck) {
  const struct {
    double N, My, Mz;
    int kind;
  } rows[] = {{10, 0, 0, 1}, {-10, 0, 0, 2}, {10, 1, 0, 0}, {-10, 0, 1, 0}, {0, 0, 0, 0}};
  for (const auto& r : rows) {
    OneBeam b;
    b.row()[Prop3Area] = 100.0;
    b.Limits(100, -100);
    b.At(2, r.N, 0, r.My, r.Mz);  // the moduli are missing: no judgement
    EXPECT_EQ(b.Stress().Unity, Unjudged);
    EXPECT_EQ(b.st.UnityCheckKind, r.kind) << r.N << " " << r.My << " " << r.Mz;
  }
}

TEST(ElasticCheck3D, TorsionByVonMisesAndTheWebShearFloor) {
  OneBeam b;  // N and mm
  b.row()[Prop3Area] = 1000.0;
  b.W() = {1e4, 1e4, 1e4, 1e4, 1000.0};
  b.Limits(200, -100);
  b.job.BeamProps.EC3SectionTypeFlags.Undetermined[0] = true;
  // sigma 100 everywhere with a flange shear of 40.
  b.At(2, 100000.0, 40000.0, 0, 0);
  TPlaceCheck3D c = b.Stress();
  const double vm = std::sqrt(100.0 * 100.0 + 3.0 * 40.0 * 40.0);
  EXPECT_NEAR(c.MaxStress, vm, 1e-9);
  EXPECT_NEAR(c.MinStress, vm, 1e-9);
  EXPECT_NEAR(c.Unity, vm / 200.0, 1e-12);
  // Pure torsion is judged by its shear on both sides (not passed as 0).
  b.At(2, 0.0, 40000.0, 0, 0);
  c = b.Stress();
  EXPECT_NEAR(c.MaxStress, std::sqrt(3.0) * 40.0, 1e-9);
  EXPECT_NEAR(c.MinStress, -std::sqrt(3.0) * 40.0, 1e-9);
  EXPECT_NEAR(c.Unity, std::sqrt(3.0) * 40.0 / 100.0, 1e-12);

  // An I section without warping whose web is thicker than its flanges:
  // tau = Mx t / It gives 10 in the flange and 20 in the web, and the web
  // floor sqrt(3) 20 replaces the flange value sqrt(3) 10.
  OneBeam i;
  i.row()[Prop3Area] = 1000.0;
  i.row()[Prop3EModulus] = 210000.0;
  i.row()[Prop3ShearModulus] = 81000.0;
  i.row()[Prop3Ixx] = 1e5;
  i.W() = {1e4, 1e4, 1e4, 1e4, 1000.0};
  i.Limits(200, -100);
  i.IOrH(100, 200, 20, 10, 0);
  i.At(2, 0.0, 1e5, 0, 0);
  c = i.Stress();
  EXPECT_NEAR(c.MaxStress, std::sqrt(3.0) * 20.0, 1e-9);
  EXPECT_NEAR(c.MinStress, -std::sqrt(3.0) * 20.0, 1e-9);
  EXPECT_NEAR(c.Unity, std::sqrt(3.0) * 20.0 / 100.0, 1e-12);
  // Without its torsion values a twisted I section is not judged.
  i.row()[Prop3Ixx] = 0.0;
  EXPECT_EQ(i.Stress().Unity, Unjudged);
}

TEST(ElasticCheck3D, EulerMarks) {
  // A = 1000, Iy = Iz = 1e6 mm4, L 3 m, beta 1: Ncr 230 298 N; N -100 kN.
  const double Ncr = std::numbers::pi * std::numbers::pi * 210000.0 * 1e6 / 9e6;
  const auto beam = [] {
    OneBeam b;
    b.row()[Prop3Area] = 1000.0;
    b.row()[Prop3EModulus] = 210000.0;
    b.row()[Prop3Iyy] = b.row()[Prop3Izz] = 1e6;
    b.W() = {1e4, 1e4, 1e4, 1e4, 0.0};
    b.Limits(1000, -1000);
    b.Everywhere(-100000.0, 0, 0, 0);
    return b;
  };
  OneBeam b = beam();
  TPlaceCheck3D c = b.Stress(2, true);
  EXPECT_NEAR(c.Unity, 100000.0 / Ncr, 1e-9);
  EXPECT_TRUE(c.Marks.Y);  // a tie stays about y
  EXPECT_FALSE(c.Marks.Z);
  EXPECT_EQ(b.st.GoverningBuckling.size(), 5u);
  EXPECT_TRUE(b.st.GoverningBuckling[2].Y);

  b.row()[Prop3Izz] = 5e5;
  c = b.Stress(2, true);
  EXPECT_NEAR(c.Unity, 2.0 * 100000.0 / Ncr, 1e-9);
  EXPECT_FALSE(c.Marks.Y);
  EXPECT_TRUE(c.Marks.Z);
  // Without the check, in tension, at N = 0 and on a foundation: the stress ratio.
  EXPECT_NEAR(b.Stress(2, false).Unity, 0.1, 1e-12);
  b.st.GoverningBuckling.assign(2, TKnikKipMaatgevend{true, true, true});  // too short, stale
  c = b.Stress(2, false);
  EXPECT_EQ(b.st.GoverningBuckling.size(), 5u);
  EXPECT_FALSE(c.Marks.Y || c.Marks.Z || b.st.GoverningBuckling[2].Z);
  OneBeam springs = beam();
  springs.job.SpringBeamsPresent = true;
  springs.job.SpringBeamCount = 1;
  springs.job.SpringBeams.resize(1);
  springs.job.SpringBeams.Beams[0] = 1;
  EXPECT_NEAR(springs.Stress(2, true).Unity, 0.1, 1e-12);
  OneBeam tension = beam();
  tension.Everywhere(100000.0, 0, 0, 0);
  EXPECT_NEAR(tension.Stress(2, true).Unity, 0.1, 1e-12);
  OneBeam none = beam();
  none.Everywhere(0.0, 0, 0, 0);
  EXPECT_EQ(none.Stress(2, true).Unity, 0.0);
}

TEST(ElasticCheck3D, OneBeamInAllTenUnitSystems) {
  // A 1e4 mm2, W 1e6, 2e6, 4e5, 5e5 mm3; N 100 kN, My 10 kNm, Mz 2 kNm:
  // corners 24, 0, 9, 15 N/mm2 against 30 N/mm2.
  const struct {
    TUnitSystem u;
    double force, length;  // one unit in N and mm
  } systems[] = {{{true, 1}, 1000, 1000},        {{true, 2}, 1000, 1},
                 {{true, 3}, 1, 1000},           {{true, 4}, 1, 1},
                 {{false, 1}, 4.4482216152605, 25.4},  {{false, 2}, 4.4482216152605, 304.8},
                 {{false, 3}, 4.4482216152605, 914.4}, {{false, 4}, 444.82216152605, 25.4},
                 {{false, 5}, 444.82216152605, 304.8}, {{false, 6}, 444.82216152605, 914.4}};
  for (const auto& s : systems) {
    // Imperial stresses are lb/in2.
    const double toStress = s.u.ISO_units ? 1.0 : 25.4 * 25.4 / 4.4482216152605;
    OneBeam b(s.u, 3000.0 / s.length);
    const double l2 = s.length * s.length, l3 = l2 * s.length;
    b.row()[Prop3Area] = 1e4 / l2;
    b.W() = {1e6 / l3, 2e6 / l3, 4e5 / l3, 5e5 / l3, 0.0};
    b.Limits(30 * toStress, -30 * toStress);
    b.At(2, 1e5 / s.force, 0, 1e7 / (s.force * s.length), 2e6 / (s.force * s.length));
    const TPlaceCheck3D c = b.Stress();
    EXPECT_NEAR(c.MaxStress, 24.0 * toStress, 1e-9 * toStress) << int(s.u.UnitNo);
    EXPECT_NEAR(c.MinStress, 0.0, 1e-9 * toStress);
    EXPECT_NEAR(c.Unity, 0.8, 1e-9) << int(s.u.UnitNo) << s.u.ISO_units;
  }
}

// ---- Eurocode 5 --------------------------------------------------------------

// C24 solid timber 100 x 200 mm, fm 24, service class 1, medium-term
// (kmod 0.8, gamma M 1.3), E 11 000.
OneBeam Timber(std::int32_t cases = 1) {
  OneBeam b({true, 4}, 3000.0, cases);
  b.job.ElasticStressCheck = true;
  b.job.TimberCheckEC5 = true;
  b.row()[Prop3Area] = 20000.0;
  b.row()[Prop3EModulus] = 11000.0;
  b.row()[Prop3Iyy] = 100.0 * 200.0 * 200.0 * 200.0 / 12.0;
  b.row()[Prop3Izz] = 200.0 * 100.0 * 100.0 * 100.0 / 12.0;
  const double wy = 100.0 * 200.0 * 200.0 / 6.0, wz = 200.0 * 100.0 * 100.0 / 6.0;
  b.W() = {wy, wy, wz, wz, 0.0};
  b.Limits(24, -24);
  b.job.BeamProps.TimberMaterialKind[0][0] = true;
  b.job.BeamProps.TimberServiceClass[0][0] = true;
  for (auto& c : b.job.BeamProps.LoadDurationClass) c = {false, false, true, false, false};
  b.job.Buckling2D.TimberRectangularSection[0] = true;
  b.st.Work.ShowBaseCases = true;
  b.st.Work.ShownBaseCase = 1;
  return b;
}

TEST(TimberCheck3D, TensionWithBending) {
  const double k = 0.8 / 1.3;
  OneBeam b = Timber();
  b.At(2, 20000.0, 0, 3e6, 0);
  TPlaceCheck3D c = b.Stress();
  EXPECT_NEAR(c.Unity, 1.0 / (0.6 * k * 24) + 4.5 / (k * 24), 1e-9);
  EXPECT_NEAR(c.Unity, 0.41753, 5e-6);
  EXPECT_NEAR(c.MaxStress, 5.5, 1e-12);
  EXPECT_NEAR(c.MinStress, -3.5, 1e-12);
  EXPECT_FALSE(c.MaxExceeded || c.MinExceeded);
  EXPECT_EQ(b.st.BucklingRatiosUsed3D[0][0], 0.0);

  // Equal moments on a square solid section: km moves to the other term,
  // ra and rb coincide: sigma 3 + 0.7 * 3 over k fm.
  OneBeam sq = Timber();
  const double w = 150.0 * 150.0 * 150.0 / 6.0;
  sq.row()[Prop3Area] = 150.0 * 150.0;
  sq.W() = {w, w, w, w, 0.0};
  sq.At(2, 0.0, 0, 3.0 * w, 3.0 * w);
  EXPECT_NEAR(sq.Stress().Unity, (3.0 + 0.7 * 3.0) / (k * 24), 1e-9);
  // km 1.0 for a kind other than solid, glulam or LVL.
  sq.job.BeamProps.TimberMaterialKind[0] = {false, false, false, true};
  sq.job.BeamProps.TimberMaterialFactor[0] = 1.3;
  EXPECT_NEAR(sq.Stress().Unity, 6.0 / (0.8 / 1.3 * 24), 1e-9);
}

TEST(TimberCheck3D, ACornerStressOfZeroTakesTheCompressionStrength) {
  // sigmaN 1 and My / W 1 exactly: corners 3 and 4 are 0 and take fm,c 2,
  // which makes them govern: |1 / (0.6 k 24) - 1 / (k 2)|.
  const double k = 0.8 / 1.3;
  OneBeam b = Timber();
  b.W() = {1e6, 1e6, 5e5, 5e5, 0.0};
  b.Limits(24, -2);
  b.At(2, 20000.0, 0, 1e6, 0);
  const TPlaceCheck3D c = b.Stress();
  EXPECT_EQ(c.MinStress, 0.0);
  EXPECT_NEAR(c.Unity, std::abs(1.0 / (0.6 * k * 24) - 1.0 / (k * 2)), 1e-12);
}

TEST(TimberCheck3D, ColumnBuckling) {
  const double k = 0.8 / 1.3, fc0 = 5.0 * std::pow(24.0, 0.45);
  EXPECT_NEAR(fc0, 20.896, 5e-4);
  OneBeam b = Timber();
  b.job.BucklingCheckEC5 = true;
  b.Everywhere(-50000.0, 0, 0, 0);
  TPlaceCheck3D c = b.Stress();
  // lambda_rel 0.8807 and 1.7614, kc 0.7746 and 0.2848.
  EXPECT_NEAR(c.Unity, 2.5 / (0.28480 * k * fc0), 2e-4);
  EXPECT_NEAR(c.Unity, 0.68264, 1e-4);
  EXPECT_TRUE(c.Marks.Y);  // 2.5 / (0.7746 k fc0) already beat the section ratio
  EXPECT_TRUE(c.Marks.Z);
  EXPECT_FALSE(c.MaxExceeded);
  EXPECT_EQ(b.st.BucklingRatiosUsed3D[0][0], 1.0);
  // A buckling ratio alone exceeds.
  b.Everywhere(-100000.0, 0, 0, 0);
  c = b.Stress();
  EXPECT_GT(c.Unity, 1.0);
  EXPECT_TRUE(c.MaxExceeded && c.MinExceeded);
  // Hardwood (E0.05 = 0.84 E) and glulam (beta_c 0.1) are less slender.
  OneBeam h = Timber();
  h.job.BucklingCheckEC5 = true;
  h.job.Buckling2D.TimberHardwood[0] = true;
  h.job.BeamProps.TimberMaterialKind[0] = {false, true};
  h.job.BeamProps.TimberMaterialFactor[0] = 1.3;
  h.Everywhere(-50000.0, 0, 0, 0);
  const double lz = 3000.0 * std::sqrt(20000.0 / (200.0 * 1e6 / 12.0)) / std::numbers::pi *
                    std::sqrt(fc0 / (0.84 * 11000.0));
  const double kz = 0.5 * (1.0 + 0.1 * (lz - 0.3) + lz * lz);
  const double kcz = 1.0 / (kz + std::sqrt(kz * kz - lz * lz));
  EXPECT_NEAR(h.Stress().Unity, 2.5 / (kcz * k * fc0), 1e-9);
  // Short: lambda_rel below 0.3 about both axes, no buckling term.
  OneBeam s = Timber();
  s.job.BucklingCheckEC5 = true;
  s.L = 300.0;
  s.Everywhere(-50000.0, 0, 0, 0);
  c = s.Stress();
  EXPECT_NEAR(c.Unity, std::pow(2.5 / (k * fc0), 2.0), 1e-12);
  EXPECT_FALSE(c.Marks.Y || c.Marks.Z);
}

TEST(TimberCheck3D, ShortestDurationOfACombination) {
  OneBeam b = Timber(2);
  b.job.BeamProps.LoadDurationClass[0] = {true, false, false, false, false};
  b.job.BeamProps.LoadDurationClass[1] = {false, false, false, true, false};
  b.job.CombinationCount = 1;
  SetCombinationArrayLengths(b.job);
  SetCombination(b.job, 1, {1, 2}, {1.35, 1.5});
  b.st.Work.ShowBaseCases = false;
  b.st.Work.ShownCombination = 1;
  b.At(2, 20000.0, 0, 0, 0);
  EXPECT_NEAR(b.Stress().Unity, 1.0 / (0.6 * 0.9 / 1.3 * 24), 1e-9);
}

TEST(TimberCheck3D, MissingModulusOrStrengthIsNotJudged) {
  for (int row = 0; row < 3; ++row) {
    OneBeam b = Timber();
    if (row == 0) b.W()[1] = 0.0;
    if (row == 1) b.Limits(0, -24);
    if (row == 2) b.Limits(24, 0);
    b.At(2, -20000.0, 0, 3e6, 1e6);
    const TPlaceCheck3D c = b.Stress();
    EXPECT_EQ(c.Unity, Unjudged) << row;
  }
}

// ---- Eurocode 3: classes -------------------------------------------------------

TSteelSection3D Welded(double fy) {
  TSteelSection3D s;
  s.Kind = EC3SectionKind::IOrH;
  s.b = 300, s.h = 1040, s.tw = 10, s.tf = 20, s.r = 0;
  s.A = 22000.0;
  const double Iy = 300.0 * std::pow(1040.0, 3) / 12.0 - 290.0 * 1e9 / 12.0;
  s.WyAbove = s.WyUnder = Iy / 520.0;
  s.WzAbove = s.WzUnder = 2.0 * 20.0 * 300.0 * 300.0 / 6.0 / 150.0;
  s.Fyt = s.Fyc = fy;
  return s;
}

TSteelSection3D Rhs(double b, double h, double t, double r, double fy) {
  TSteelSection3D s;
  s.Kind = EC3SectionKind::RectangularHollow;
  s.b = b, s.h = h, s.tw = t, s.r = r;
  s.A = 2.0 * (b + h) * t;
  s.WyAbove = s.WyUnder = s.WzAbove = s.WzUnder = 1e5;
  s.Fyt = s.Fyc = fy;
  return s;
}

TEST(SectionClasses3D, Table52) {
  TSteelSection3D ipe;
  ipe.Kind = EC3SectionKind::IOrH;
  ipe.b = 150, ipe.h = 300, ipe.tw = 7.1, ipe.tf = 10.7, ipe.r = 15, ipe.A = 5381;
  ipe.WyAbove = ipe.WyUnder = 557.1e3;
  ipe.WzAbove = ipe.WzUnder = 80.5e3;
  ipe.Fyt = ipe.Fyc = 235;
  TSteelSection3D ipe400 = ipe;
  ipe400.b = 180, ipe400.h = 400, ipe400.tw = 8.6, ipe400.tf = 13.5, ipe400.r = 21;
  ipe400.A = 8446, ipe400.WyAbove = ipe400.WyUnder = 1160e3;
  ipe400.Fyt = ipe400.Fyc = 355;
  TSteelSection3D chs;
  chs.Kind = EC3SectionKind::CircularHollow;
  chs.tw = 5.0;
  chs.Fyt = chs.Fyc = 355;
  const double d50 = 50.0 * 235.0 / 355.0 * 5.0;  // d / t = 50 eps^2 exactly
  chs.A = std::numbers::pi * 5.0 * (d50 - 5.0) * (1.0 - 1e-12);
  TSteelSection3D chs2 = chs;
  chs2.A *= 1.001;
  TSteelSection3D solid;
  solid.Kind = EC3SectionKind::RectangularSolid;
  solid.b = 10, solid.h = 400, solid.A = 4000, solid.Fyt = solid.Fyc = 235;
  const struct {
    const char* name;
    TSteelSection3D s;
    double N, My, Mz;
    int classY, classZ;
  } rows[] = {
      {"IPE 300 compression", ipe, -300e3, 0, 0, 2, 1},
      {"IPE 300 bending", ipe, 0, 100e6, 0, 1, 1},
      {"IPE 300 N with My (alpha 0.862)", ipe, -300e3, 100e6, 0, 1, 1},
      {"welded I, S235, My with 1 % compression", Welded(235), -23.5e3, 500e6, 0, 3, 1},
      {"welded I, S235, My with 1 % tension", Welded(235), 23.5e3, 500e6, 0, 3, 1},
      {"welded I, S355, compression", Welded(355), -23.5e3, 0, 0, 4, 1},
      {"IPE 400 S355 nearly uniform compression", ipe400, -1000e3, 10e6, 0, 4, 1},
      {"RHS 200x100x8 S355 compression", Rhs(100, 200, 8, 8, 355), -100e3, 0, 0, 1, 1},
      {"RHS 200x100x4 S235 compression", Rhs(100, 200, 4, 4, 235), -100e3, 0, 0, 4, 4},
      {"RHS 200x100x4 S235 bending", Rhs(100, 200, 4, 4, 235), 0, 10e6, 0, 1, 4},
      {"CHS d/t = 50 eps^2", chs, -1e3, 0, 0, 1, 1},
      {"CHS just above", chs2, -1e3, 0, 0, 2, 2},
      {"solid", solid, -1e6, 1e8, 1e8, 1, 1},
  };
  for (const auto& r : rows) {
    const TSectionClasses3D c =
        ClassifySection3D(r.s, r.N, r.My, r.Mz, r.N, r.N == 0, r.My == 0, r.Mz == 0);
    EXPECT_EQ(c.ClassY, r.classY) << r.name;
    EXPECT_EQ(c.ClassZ, r.classZ) << r.name;
  }
}

// ---- Eurocode 3: resistance ----------------------------------------------------

TEST(SteelCheck3D, CrossSectionResistance) {
  const struct {
    const char* name;
    double N, Mx, My, Mz, Vy, Vz;
    double unity;
    int cause;
  } rows[] = {
      {"no force", 0, 0, 0, 0, 0, 0, 0.0, 1},
      {"My 100 kNm", 0, 0, 100e6, 0, 0, 0, 100.0 / 147.674, 1},
      {"Vz 200 kN", 0, 0, 0, 0, 0, 200e3, 0.57403, 3},
      {"My with Vz 250 kN (rho 0.18929)", 0, 0, 100e6, 0, 0, 250e3, 0.83527, 1},
      {"N -300 kN with My 100 kNm", -300e3, 0, 100e6, 0, 0, 0, 0.70870, 1},
      {"pure compression", -600e3, 0, 0, 0, 0, 0, 600e3 / (5381.0 * 235.0), 2},
  };
  for (const auto& r : rows) {
    OneBeam b;
    b.Ipe300();
    b.At(2, r.N, r.Mx, r.My, r.Mz, r.Vy, r.Vz);
    const TPlaceCheck3D c = b.Steel();
    EXPECT_NEAR(c.Unity, r.unity, 5e-5) << r.name;
    EXPECT_EQ(c.Cause, r.cause) << r.name;
  }
  // IPE 200 in pure tension: 300 kN over A fy.
  OneBeam t;
  t.Ipe300();
  t.row()[Prop3Area] = 2848.41;
  t.At(2, 300e3, 0, 0, 0);
  TPlaceCheck3D c = t.Steel();
  EXPECT_NEAR(c.Unity, 0.44818, 5e-6);
  EXPECT_EQ(c.Cause, 2);
  // Class 3 with a normal force: the largest elastic stress (HE 300 A, S355).
  OneBeam he;
  he.Ipe300();
  he.IOrH(300, 290, 8.5, 14, 27);
  he.row()[Prop3Area] = 11250.0;
  he.row()[Prop3WpWeY] = 1383.0 / 1260.0;
  he.W() = {1260e3, 1260e3, 420e3, 420e3, 0};
  he.Limits(355, -355);
  he.At(2, -1000e3, 0, 200e6, 0);
  c = he.Steel();
  EXPECT_EQ(c.ClassY, 3);
  EXPECT_NEAR(c.Unity, (1e6 / 11250.0 + 200e6 / 1260e3) / 355.0, 1e-9);
  EXPECT_EQ(c.Cause, 1);
}

TEST(SteelCheck3D, HollowSectionsAndTorsion) {
  // RHS 200 x 100 x 8, r 8, S355, A 4544 mm2.
  const auto rhs = [] {
    OneBeam b;
    b.row()[Prop3EModulus] = 210000;
    b.row()[Prop3Area] = 4544.0;
    b.row()[Prop3WpWeY] = 1.2;
    b.W() = {2.6e5, 2.6e5, 1.6e5, 1.6e5, 3e5};
    b.Limits(355, -355);
    auto& d = b.job.BeamProps.EC3SectionDimensions;
    b.job.BeamProps.EC3SectionTypeFlags.RectangularHollow[0] = true;
    d.RHSWidth[0] = 100, d.RHSHeight[0] = 200, d.RHSThickness[0] = 8, d.RHSRadius[0] = 8;
    return b;
  };
  const double VplZ = 355.0 / std::sqrt(3.0) * 4544.0 * 200.0 / 300.0;
  EXPECT_NEAR(VplZ, 620.9e3, 0.05e3);
  OneBeam b = rhs();
  b.At(2, 0, 0, 0, 0, 0, 300e3);
  EXPECT_NEAR(b.Steel().Unity, 300e3 / VplZ, 1e-9);
  // N -600 kN with My 50 kNm: n 0.37195, aw = min(0.648, 0.5), MN = Mpl (1 - n) / 0.75.
  b.At(2, -600e3, 0, 50e6, 0);
  const double n = 600e3 / (4544.0 * 355.0), Mpl = 1.2 * 2.6e5 * 355.0;
  TPlaceCheck3D c = b.Steel();
  EXPECT_NEAR(c.Unity, 50e6 / (Mpl * (1.0 - n) / 0.75), 1e-9);
  EXPECT_EQ(c.ClassY, 1);
  // Pure torsion: sqrt(3) |Mx / Wt| / fy, cause 5.
  b.At(2, 0, 10e6, 0, 0);
  c = b.Steel();
  EXPECT_NEAR(c.Unity, std::sqrt(3.0) * 10e6 / 3e5 / 355.0, 1e-12);
  EXPECT_EQ(c.Cause, 5);
  // Without a torsion modulus a twisted hollow section is not judged.
  b.W()[4] = 0.0;
  EXPECT_EQ(b.Steel().Unity, Unjudged);
}

TEST(SteelCheck3D, SolidSectionUnderEveryForce) {
  // 100 x 200 mm, S235, N -500 kN, My 40 kNm, Mx 5 kNm: tau = Mx / Wt,
  // MN = sqrt(f^2 - 3 tau^2) 1.5 W (1 - n^2).
  OneBeam b;
  b.job.BeamProps.EC3SectionTypeFlags.RectangularSolid[0] = true;
  b.job.BeamProps.EC3SectionDimensions.RectWidth[0] = 100;
  b.job.BeamProps.EC3SectionDimensions.RectHeight[0] = 200;
  b.row()[Prop3Area] = 20000;
  b.row()[Prop3WpWeY] = b.row()[Prop3WpWeZ] = 1.5;
  const double Wy = 100.0 * 200.0 * 200.0 / 6.0;
  b.W() = {Wy, Wy, Wy / 2, Wy / 2, 4.9e5};
  b.Limits(235, -235);
  b.At(2, -500e3, 5e6, 40e6, 0);
  const double tau = 5e6 / 4.9e5, n = 500e3 / (20000.0 * 235.0);
  const double MN = std::sqrt(235.0 * 235.0 - 3.0 * tau * tau) * 1.5 * Wy * (1.0 - n * n);
  TPlaceCheck3D c = b.Steel();
  EXPECT_NEAR(c.Unity, 40e6 / MN, 1e-12);
  EXPECT_EQ(c.Cause, 1);
  EXPECT_EQ(c.ClassY, 1);
  // Torsion with a shear force: the shear over its full resistance or the
  // torsion shear, whichever is larger.
  b.At(2, 0, 5e6, 0, 0, 0, 400e3);
  c = b.Steel();
  EXPECT_NEAR(c.Unity, 400e3 / (235.0 / std::sqrt(3.0) * 20000.0 * 2.0 / 3.0), 1e-12);
  EXPECT_EQ(c.Cause, 3);
}

TEST(SteelCheck3D, APlaceWithoutForcesLeavesNoMarks) {
  OneBeam b;
  b.Ipe300();
  b.Everywhere(-500e3, 0, 0, 0);
  EXPECT_TRUE(b.Steel(2, true).Marks.Z);
  b.At(2, 0, 0, 0, 0);
  const TPlaceCheck3D c = b.Steel(2, true);
  EXPECT_EQ(c.Unity, 0.0);
  EXPECT_FALSE(b.st.GoverningBuckling[2].Y || b.st.GoverningBuckling[2].Z ||
               b.st.GoverningBuckling[2].T);
}

TEST(SteelCheck3D, PlacesThatCannotBeJudged) {
  const struct {
    const char* name;
    void (*spoil)(OneBeam&);
  } rows[] = {
      {"no yield strength in tension", [](OneBeam& b) { b.Limits(0, -235); }},
      {"no yield strength in compression", [](OneBeam& b) { b.Limits(235, 0); }},
      {"no area", [](OneBeam& b) { b.row()[Prop3Area] = 0; }},
      {"no flange thickness",
       [](OneBeam& b) { b.job.BeamProps.EC3SectionDimensions.IFlangeThickness[0] = 0; }},
      {"no modulus under My", [](OneBeam& b) { b.W()[1] = 0; }},
      {"no torsion constant under Mx", [](OneBeam& b) { b.row()[Prop3Ixx] = 0; }},
      {"torsion beyond the yield strength",
       [](OneBeam& b) { b.At(2, -300e3, 5e7, 100e6, 0, 0, 10e3); }},
      // Buckling resistances divided by 0 would make every member ratio 0.
      {"no partial factor for buckling", [](OneBeam& b) { b.job.BeamProps.GammaM1 = 0; }},
      // Mcr 0 would read as a beam that cannot tip (chiLT 1).
      {"bending without torsion and warping constants",
       [](OneBeam& b) {
         auto& type = b.job.BeamProps.EC3SectionTypeFlags;
         type.IOrH[0] = false;
         type.RectangularSolid[0] = true;
         b.job.BeamProps.EC3SectionDimensions.RectWidth[0] = 20;
         b.job.BeamProps.EC3SectionDimensions.RectHeight[0] = 300;
         b.Everywhere(0, 0, 100e6, 0);
         b.row()[Prop3Ixx] = 0;
         b.row()[Prop3Warping] = 0;
       }},
      // Ncr,T 0 would give chiT 1.
      {"torsional buckling without torsion and warping constants",
       [](OneBeam& b) {
         b.Everywhere(-300e3, 0, 0, 0);
         b.job.BeamProps.TorsionalBucklingIncluded = true;
         b.row()[Prop3Ixx] = 0;
         b.row()[Prop3Warping] = 0;
       }},
  };
  for (const auto& r : rows) {
    OneBeam b;
    b.Ipe300();
    b.At(2, -300e3, 1e5, 100e6, 0, 0, 10e3);
    r.spoil(b);
    const TPlaceCheck3D c = b.Steel(2, true);
    EXPECT_EQ(c.Unity, Unjudged) << r.name;
  }
  // A refused place or beam reads nothing.
  OneBeam b;
  b.Ipe300();
  TPlaceCheck3D c;
  TBeamMomentShapes3D shapes;
  EXPECT_FALSE(Eurocode3CheckAtPlace3D(b.job, b.results, b.st, b.checks, 1, 5, false, b.L, 0,
                                       {}, shapes, c));
  EXPECT_EQ(c.Unity, Unjudged);
  EXPECT_FALSE(StressCheckAtPlace3D(b.job, b.results, b.st, b.checks, 2, 0, false, b.L, 0, c));
  EXPECT_FALSE(StressCheckAtPlace3D(b.job, b.results, b.st, b.checks, 1, -1, false, b.L, 0, c));
}

TEST(SteelCheck3D, ImperialJobsGiveTheMetricResult) {
  const auto run = [](TUnitSystem u, double force, double length) {
    // IPE 300 over 3 m in the job's units, N -300 kN and My 100 kNm.
    const double dim = u.ISO_units ? 1.0 : 1.0 / 25.4;
    const double stress = u.ISO_units ? 1.0 : 25.4 * 25.4 / 4.4482216152605;
    OneBeam b(u, 3000.0 / length);
    b.Ipe300();
    b.Limits(235 * stress, -235 * stress);
    auto& d = b.job.BeamProps.EC3SectionDimensions;
    d.IWidth[0] *= dim, d.IHeight[0] *= dim, d.IWebThickness[0] *= dim;
    d.IFlangeThickness[0] *= dim, d.IRootRadius[0] *= dim;
    const double l2 = length * length, l4 = l2 * l2;
    auto& r = b.row();
    r[Prop3EModulus] *= l2 / force;
    r[Prop3ShearModulus] *= l2 / force;
    r[Prop3Area] /= l2;
    r[Prop3Ixx] /= l4;
    r[Prop3Iyy] /= l4;
    r[Prop3Izz] /= l4;
    r[Prop3Warping] /= l4 * l2;
    for (auto& w : b.W()) w /= l2 * length;
    b.Everywhere(-300e3 / force, 0, 100e6 / (force * length), 0);
    const TPlaceCheck3D c = b.Steel(2, true);
    return std::array<double, 3>{c.Unity, double(c.ClassY), double(c.ClassZ)};
  };
  const auto metric = run({true, 4}, 1.0, 1.0);
  EXPECT_GT(metric[0], 0.70870);  // buckling raises the section ratio
  for (const auto& [u, f, l] : {std::tuple{TUnitSystem{false, 1}, 4.4482216152605, 25.4},
                                std::tuple{TUnitSystem{false, 2}, 4.4482216152605, 304.8},
                                std::tuple{TUnitSystem{true, 1}, 1000.0, 1000.0}}) {
    const auto other = run(u, f, l);
    EXPECT_NEAR(other[0], metric[0], 1e-9 * metric[0]) << int(u.UnitNo) << u.ISO_units;
    EXPECT_EQ(other[1], metric[1]);
    EXPECT_EQ(other[2], metric[2]);
  }
}

// ---- Eurocode 3: buckling ------------------------------------------------------

TEST(SteelBuckling3D, FlexuralBucklingOfColumns) {
  // IPE 200 about z over 3 m: Ncr 327 860 N, lambda 1.4289, curve b, chi
  // 0.36974, Nb,Rd 247 498 N.
  OneBeam b;
  b.Ipe300();
  b.IOrH(100, 200, 5.6, 8.5, 12);
  b.row()[Prop3Area] = 2848.41;
  b.row()[Prop3Iyy] = 1943e4;
  b.row()[Prop3Izz] = 1.42368e6;
  b.job.BeamProps.TorsionalBucklingIncluded = false;
  b.Everywhere(-100e3, 0, 0, 0);
  TPlaceCheck3D c = b.Steel(2, true);
  EXPECT_NEAR(c.Unity, 100e3 / 247498.0, 2e-5);
  EXPECT_TRUE(c.Marks.Z);
  EXPECT_FALSE(c.Marks.Y || c.Marks.T);
  EXPECT_EQ(c.Cause, 2);  // buckling does not change the cause
  EXPECT_EQ(b.st.BucklingRatiosUsed3D[0][1], 1.0);
  // On a foundation: the section ratio only.
  b.job.SpringBeamsPresent = true;
  b.job.SpringBeamCount = 1;
  b.job.SpringBeams.resize(1);
  b.job.SpringBeams.Beams[0] = 1;
  EXPECT_NEAR(b.Steel(2, true).Unity, 100e3 / (2848.41 * 235.0), 1e-9);

  // Stocky: both flexural ratios 0, the torsional ratio without the
  // option is N / (A fy) and it governs.
  OneBeam s;
  s.Ipe300();
  s.L = 300.0;
  s.job.BeamProps.TorsionalBucklingIncluded = false;
  s.Everywhere(-100e3, 0, 0, 0);
  TSteelSection3D sec;
  ASSERT_TRUE(SteelSectionOfBeam3D(s.job, 1, s.L, sec));
  const TBucklingRatios3D r = Eurocode3BucklingAtPlace3D(
      s.job, s.results, s.st, s.checks, 1, 2, 2, 1, TBeamMomentShapes3D{}, -100e3, 0, 0, sec);
  EXPECT_EQ(r.RY, 0.0);
  EXPECT_EQ(r.RZ, 0.0);
  EXPECT_NEAR(r.RT, 100e3 / (5381.0 * 235.0), 1e-12);
  EXPECT_TRUE(r.TorsionGoverns);
  EXPECT_TRUE(s.st.TorsionGoverns);
}

TEST(SteelBuckling3D, EqualRatiosOfAHollowColumnShow) {
  // A CHS 168.3 x 5 over 6 m: rY = rZ, both above the section ratio.
  OneBeam b;
  b.job.BeamProps.EC3SectionTypeFlags.CircularHollow[0] = true;
  b.job.BeamProps.EC3SectionDimensions.CHSThickness[0] = 5.0;
  b.L = 6000.0;
  const double A = std::numbers::pi * 5.0 * 163.3, I = 856e4;
  b.row()[Prop3EModulus] = 210000;
  b.row()[Prop3ShearModulus] = 81000;
  b.row()[Prop3Area] = A;
  b.row()[Prop3Ixx] = 2 * I;
  b.row()[Prop3Iyy] = b.row()[Prop3Izz] = I;
  b.W() = {101.7e3, 101.7e3, 101.7e3, 101.7e3, 203e3};
  b.Limits(355, -355);
  b.Everywhere(-200e3, 0, 0, 0);
  const TPlaceCheck3D c = b.Steel(2, true);
  const double Ncr = std::numbers::pi * std::numbers::pi * 210000.0 * I / 36e6;
  const double l = std::sqrt(A * 355.0 / Ncr);
  const double chi = FlexuralReductionFactorEC3(l, 0.21);
  EXPECT_NEAR(c.Unity, 200e3 / (chi * A * 355.0), 1e-9);
  EXPECT_TRUE(c.Marks.Y);
  EXPECT_FALSE(c.Marks.Z || c.Marks.T);
}

TEST(SteelBuckling3D, LateralTorsionalBucklingWithForkSupports) {
  // IPE 300 over 6 m, uniform My 50 kNm: Mcr 90.393 kNm, chiLT 0.53537,
  // kc 1 (equal end moments) so f = 1.
  const struct {
    bool byProgram;
    double ratioOut, chi;
  } rows[] = {{true, 0.5, 0.53537}, {false, 0.0, 0.53537}, {false, 0.5, 0.75775}};
  for (const auto& r : rows) {
    OneBeam b({true, 4}, 6000.0);
    b.Ipe300();
    b.job.Buckling2D.BucklingRatioByProgram[0] = r.byProgram;
    b.job.Buckling2D.BucklingRatioOut[0] = r.ratioOut;
    b.Everywhere(0, 0, 50e6, 0);
    const TPlaceCheck3D c = b.Steel(2, true);
    EXPECT_NEAR(c.Unity, 50e6 / (r.chi * 628.4e3 * 235.0), 1e-4) << r.byProgram << r.ratioOut;
    EXPECT_TRUE(c.Marks.T);
    EXPECT_FALSE(b.st.TorsionGoverns);
    EXPECT_NEAR(b.checks.Buckling.Mcr, r.chi > 0.6 ? 180.786e6 : 90.393e6, 0.002e6);
  }
  // A tension clearly above 0.001 of the bending stress skips it.
  OneBeam t({true, 4}, 6000.0);
  t.Ipe300();
  t.Everywhere(100e3, 0, 50e6, 0);
  TSteelSection3D sec;
  ASSERT_TRUE(SteelSectionOfBeam3D(t.job, 1, t.L, sec));
  TMomentShapes3D letters =
      ClassifyMomentShape3D(t.job, t.st, 4, t.st.DistributionMy, t.st.DistributionMz);
  TBucklingRatios3D r = Eurocode3BucklingAtPlace3D(t.job, t.results, t.st, t.checks, 1, 2, 1, 1,
                                                   BeamMomentShapes3D(letters, t.st), 100e3,
                                                   50e6, 0, sec);
  EXPECT_EQ(r.RT, 0.0);
  // A tiny tension does not.
  r = Eurocode3BucklingAtPlace3D(t.job, t.results, t.st, t.checks, 1, 2, 1, 1,
                                 BeamMomentShapes3D(letters, t.st), 1.0, 50e6, 0, sec);
  EXPECT_NEAR(r.RT, 50e6 / (0.53537 * 628.4e3 * 235.0), 1e-4);
  // Below lambdaLT 0.4 or |My / Mcr| 0.16 nothing tips: a short beam.
  OneBeam s({true, 4}, 1000.0);
  s.Ipe300();
  s.Everywhere(0, 0, 10e6, 0);
  EXPECT_NEAR(s.Steel(2, true).Unity, 10e6 / (628.4e3 * 235.0), 1e-9);
}

class FixedDeflection : public BeamDisplacementSource3D {
 public:
  bool LargestBeamDisplacements3D(const Job&, const Results&, const TBeamEvaluation3D&,
                                  std::int32_t, double& dy, double& dz) override {
    dy = 10.0;
    dz = 5.0;
    return true;
  }
};

TEST(SteelBuckling3D, CompressionWithBending) {
  // IPE 300 over 3 m, N -200 kN with a uniform My of 50 kNm.
  const auto beam = [](int method) {
    OneBeam b;
    b.Ipe300();
    b.job.Buckling2D.InteractionFactorMethod = method;
    b.Everywhere(-200e3, 0, 50e6, 0);
    return b;
  };
  OneBeam annexB = beam(2);
  const TPlaceCheck3D c = annexB.Steel(2, true);
  // 6.61 and 6.62 with Cm 1 (psi 1) and chi, lambda of both axes; chiLT
  // of the rolled method with kc 1.
  const double A = 5381.0, fy = 235.0, pi2 = std::numbers::pi * std::numbers::pi;
  const double ly = std::sqrt(A * fy / (pi2 * 210000.0 * 8356e4 / 9e6));
  const double lz = std::sqrt(A * fy / (pi2 * 210000.0 * 603.8e4 / 9e6));
  const double chiY = FlexuralReductionFactorEC3(ly, 0.21), chiZ = FlexuralReductionFactorEC3(lz, 0.34);
  const double Mcr = ElasticCriticalMomentEC3(1.0, 210000.0, 210000.0 / 2.6, 603.8e4, 20.12e4,
                                              126e9, 3000.0, 1.0, 1.0);
  const double lLT = std::sqrt(628.4e3 * fy / Mcr);
  const double chiLT = LateralReductionRolledEC3(lLT, 0.34);
  const double ny = 200e3 / (chiY * A * fy), nz = 200e3 / (chiZ * A * fy);
  const double kyy = std::min(1.0 + (ly - 0.2) * ny, 1.0 + 0.8 * ny);
  const double kzy = std::max(1.0 - 0.1 * lz * nz / 0.75, 1.0 - 0.1 * nz / 0.75);
  const double m = 50e6 / (chiLT * 628.4e3 * fy);
  const double rY = ny + kyy * m, rZ = nz + kzy * m;
  EXPECT_NEAR(c.Unity, std::max(rY, rZ), 1e-9);
  EXPECT_EQ(c.Marks.Y, rY >= rZ);
  // A method never chosen (0) is Annex B, not factors of 0.
  OneBeam unset = beam(0);
  EXPECT_NEAR(unset.Steel(2, true).Unity, c.Unity, 1e-12);

  // Annex A with a straight moment line needs no deflection.
  OneBeam annexA = beam(1);
  const TPlaceCheck3D a = annexA.Steel(2, true);
  EXPECT_LT(a.Unity, 10.0);
  EXPECT_GT(a.Unity, ny);
  // A curved line with end moments needs it: without a source, not judged.
  OneBeam curved = beam(1);
  const double Mline[5] = {-30e6, 10e6, 50e6, 10e6, -30e6};
  for (int p = 0; p <= 4; ++p) curved.At(p, -200e3, 0, Mline[p], 0);
  NoBeamDisplacements3D none;
  curved.checks.Displacements = &none;
  EXPECT_EQ(curved.Steel(2, true).Unity, Unjudged);
  FixedDeflection deflection;
  curved.checks.Displacements = &deflection;
  curved.checks.Buckling.Valid = false;
  const TPlaceCheck3D withDelta = curved.Steel(2, true);
  EXPECT_LT(withDelta.Unity, 10.0);
  EXPECT_TRUE(std::isfinite(withDelta.Unity));
}

TEST(SteelBuckling3D, AnnexBMiddleMomentGovernsWhateverTheEndSigns) {
  // The span moment 50 kNm governs the end moments -5 and +10 kNm (psi
  // -0.5): Table B.3's row of alpha_h = 10 / 50 = 0.2, Cm 0.95 + 0.05 x 0.2
  // for a distributed load, 0.90 + 0.10 x 0.2 for a point load; never 0.4.
  OneBeam b;
  b.Ipe300();
  const double line[5] = {-5e6, 30e6, 50e6, 35e6, 10e6};
  for (int p = 0; p <= 4; ++p) b.At(p, -200e3, 0, line[p], 0);
  b.Steel(2, true);
  const TMomentShapes3D letters =
      ClassifyMomentShape3D(b.job, b.st, b.st.DivisionCount, b.st.DistributionMy, b.st.DistributionMz);
  const char shape = BeamMomentShapes3D(letters, b.st).ShapeMy;
  ASSERT_TRUE(shape >= 'B' && shape <= 'E') << shape;
  EXPECT_NEAR(b.checks.Buckling.CmY, shape <= 'C' ? 0.96 : 0.92, 1e-12) << shape;
}

TEST(SteelBuckling3D, AnnexAForUniformMoments) {
  // IPE 300, S235, 3 m, N -200 kN, My 50 kNm and Mz 5 kNm uniform, worked
  // through Tables A.1 and A.2: lambda0 0.7672 (Mcr of a uniform moment)
  // above its limit 0.1851, Cmy 1.000983, CmLT 1.122329, Cmz 1.034693;
  // kyy 1.153191, kyz 1.029529, kzy 0.628021, kzz 1.611652, chiLT 0.834913.
  OneBeam b;
  b.Ipe300();
  b.job.Buckling2D.InteractionFactorMethod = 1;
  b.Everywhere(-200e3, 0, 50e6, 5e6);
  const TPlaceCheck3D c = b.Steel(2, true);
  EXPECT_NEAR(c.Unity, 0.802777, 2e-6);
  EXPECT_TRUE(c.Marks.Y);
  EXPECT_FALSE(c.Marks.Z || c.Marks.T);
}

// ---- A calculated beam ---------------------------------------------------------

// An IPE 300 in kN and m; SetIpe300Data adds beam 1's moduli, S235
// limits and Eurocode 3 data.
TSection3D Ipe300Section() {
  TSection3D ipe;
  ipe.E = 2.1e8;
  ipe.G = 8.1e7;
  ipe.A = 5381e-6;
  ipe.It = 20.12e-8;
  ipe.Iy = 8356e-8;
  ipe.Iz = 603.8e-8;
  return ipe;
}

void SetIpe300Data(Job& job) {
  job.SelfWeight = false;
  job.UnitSystem = {true, 1};
  job.BeamProps.Moduli3D[0] = {557.1e-6, 557.1e-6, 80.5e-6, 80.5e-6, 0.0};
  job.BeamProps.StressLimits3D[0] = {235.0, -235.0};
  job.BeamProps.PropertyRows[0][Prop3WpWeY] = 628.4 / 557.1;
  auto& d = job.BeamProps.EC3SectionDimensions;
  job.BeamProps.EC3SectionTypeFlags.IOrH[0] = true;
  d.IWidth[0] = 150, d.IHeight[0] = 300, d.IWebThickness[0] = 7.1, d.IFlangeThickness[0] = 10.7;
  d.IRootRadius[0] = 15;
  job.SectionCode3D[0] = 'F';
}

// Solves the job and fills `st` with beam 1 in base case 1.
void SolveBeamOne(Job& job, Results& results, TBeamEvaluation3D& st, UserInterface& ui) {
  results.Engine3D.Renumbering.OptimiseNumbering = true;
  ASSERT_TRUE(OptimiseBandwidth(job, results.Engine3D.Renumbering, false, ui));
  InitResultArrays3D(job, results, ui);
  ASSERT_TRUE(CheckSystemMatrixSize3D(job, results, ui) && AssembleAndSolve3D(job, results, ui));
  CombineLoadCases3D(job, results, ui);
  ASSERT_TRUE(ComputeBeamForceDistribution3D(job, results, st, ui, 1, 0, true, false));
}

TEST(PointChecks3D, AlongACalculatedCantilever) {
  // An IPE 300 cantilever of 3 m (kN and m) with 10 kN down at its tip:
  // |My| = 30 kNm at the support falling linearly to 0.
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  f.Node(3, 0, 0);
  f.Beam(1, 2, Ipe300Section());
  f.Fix(1);
  f.NodalLoad(1, 2, {0, 0, -10, 0, 0, 0});
  Job job = f.Build();
  SetIpe300Data(job);
  Results results;
  RecordingUserInterface ui;
  TBeamEvaluation3D st;
  ASSERT_NO_FATAL_FAILURE(SolveBeamOne(job, results, st, ui));
  const TBeamMomentShapes3D shapes = BeamMomentShapes3D(
      ClassifyMomentShape3D(job, st, st.DivisionCount, st.DistributionMy, st.DistributionMz), st);
  EXPECT_EQ(shapes.ShapeMy, 'A');
  TPointChecks3D checks;
  const std::int32_t n = st.DivisionCount;
  for (const std::int32_t p : {0, n / 4, n / 2}) {
    const double x = 3.0 * p / n, M = 10.0 * (3.0 - x);
    TPlaceCheck3D c;
    ASSERT_TRUE(StressCheckAtPlace3D(job, results, st, checks, 1, p, false, 3.0, x, c));
    EXPECT_NEAR(c.Unity, M / 557.1e-6 * 1e-3 / 235.0, 1e-6) << p;
    EXPECT_NEAR(c.MaxStress, -c.MinStress, 1e-6);
    job.ElasticStressCheck = false;
    ASSERT_TRUE(Eurocode3CheckAtPlace3D(job, results, st, checks, 1, p, false, 3.0, x,
                                        PlaceForces3D(st, p), shapes, c));
    // The shear of 10 kN is far below half of Vpl,z: no reduction.
    EXPECT_NEAR(c.Unity, M * 1e6 / (628.4e3 * 235.0), 1e-6) << p;
    EXPECT_EQ(c.Cause, 1);
    job.ElasticStressCheck = true;
  }
}

// Annex A on a calculated beam with a curved moment line and one end
// moment (shape 'C', which needs the deflection): an IPE 300 of 6 m fixed
// at I and pinned at J, 10 kN/m along local z and 200 kN of compression.
// Its deflection w = q x^2 (L - x)(3L - 2x) / (48 E Iy) is largest at
// x = (15 - sqrt 33) L / 16: 4.0001 mm, taken from the beam's displacement
// lines; without them the place cannot be judged.
TEST(PointChecks3D, AnnexADeflectionOfACalculatedSpan) {
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  f.Node(6, 0, 0);
  f.Beam(1, 2, Ipe300Section());
  f.Fix(1);
  f.Support(2, {1.1e28, 0, 0, 1.1e28, 1.1e28, 1.1e28});
  f.NodalLoad(1, 2, {-200, 0, 0, 0, 0, 0});
  Job job = f.Build();
  SetIpe300Data(job);
  job.DistLoads3D.LoadZ[0][0] = {-10.0, -10.0};
  job.ElasticStressCheck = false;
  job.Buckling2D.InteractionFactorMethod = 1;
  Results results;
  RecordingUserInterface ui;
  TBeamEvaluation3D st;
  ASSERT_NO_FATAL_FAILURE(SolveBeamOne(job, results, st, ui));
  const std::int32_t n = st.DivisionCount;
  ASSERT_NEAR(st.DistributionN[static_cast<std::size_t>(n / 2)], -200.0, 1e-9);
  const TBeamMomentShapes3D shapes = BeamMomentShapes3D(
      ClassifyMomentShape3D(job, st, n, st.DistributionMy, st.DistributionMz), st);
  ASSERT_EQ(shapes.ShapeMy, 'C');

  const double xi = (15.0 - std::sqrt(33.0)) / 16.0;
  const double delta = 10.0 * std::pow(6.0, 4) * xi * xi * (1.0 - xi) * (3.0 - 2.0 * xi) /
                       (48.0 * 2.1e8 * 8356e-8) * 1e3;
  EXPECT_NEAR(delta, 4.0001, 1e-4);
  TPointChecks3D checks;
  TPlaceCheck3D c;
  ASSERT_TRUE(Eurocode3CheckAtPlace3D(job, results, st, checks, 1, n / 2, true, 6.0, 3.0,
                                      PlaceForces3D(st, n / 2), shapes, c));
  ASSERT_TRUE(checks.Buckling.DeltaKnown);
  EXPECT_NEAR(checks.Buckling.DeltaY, delta, 2e-3);
  EXPECT_NEAR(checks.Buckling.DeltaZ, 0.0, 1e-9);
  EXPECT_TRUE(std::isfinite(c.Unity));
  EXPECT_LT(c.Unity, 10.0);

  NoBeamDisplacements3D none;
  TPointChecks3D without;
  without.Displacements = &none;
  ASSERT_TRUE(Eurocode3CheckAtPlace3D(job, results, st, without, 1, n / 2, true, 6.0, 3.0,
                                      PlaceForces3D(st, n / 2), shapes, c));
  EXPECT_EQ(c.Unity, 1.1e28);
}

}  // namespace
}  // namespace quorv::point_checks_3d_test
