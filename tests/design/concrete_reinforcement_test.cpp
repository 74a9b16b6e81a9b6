#include "design/concrete_reinforcement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "model/localized_texts.h"

namespace quorv::concrete_reinforcement_test {
namespace {

constexpr int Places = 200;

TKrachtsverdeling Constant(double v) { return TKrachtsverdeling(Places + 1, v); }

Job JobIn(std::uint8_t unitNo, bool iso = true) {
  Job job;
  job.UnitSystem.ISO_units = iso;
  job.UnitSystem.UnitNo = unitNo;
  return job;
}

// The section of the worked example: b 300, h 500, covers 50 mm, C30,
// B500, given in the job's length unit (1 for mm, 0.001 for m).
ReinforcementSection2D Example2D(double lengthUnit, double normalForce = 0.0) {
  ReinforcementSection2D s;
  s.Fck = 30.0;
  s.Fyk = 500.0;
  s.NormalForce = normalForce;
  s.CoverAbove = 50.0 * lengthUnit;
  s.CoverUnder = 50.0 * lengthUnit;
  s.Height = 500.0 * lengthUnit;
  s.Width = 300.0 * lengthUnit;
  return s;
}

// One call at place 100 of constant lines (model units).
struct Call2D {
  TKrachtsverdeling m1, m2, v;
  ReinforcementLines lines;
  Call2D(double M1, double M2, double V) : m1(Constant(M1)), m2(Constant(M2)), v(Constant(V)) {
    lines.Moment1 = &m1;
    lines.Moment2 = &m2;
    lines.Shear = &v;
    lines.Place = 100;
    lines.IntervalCount = Places;
  }
  ReinforcementResult2D Run(const Job& job, const ReinforcementSection2D& s) const {
    return CalcReinforcement2D(job, lines, s);
  }
};

double Rel(double a, double b) { return std::fabs(a - b) / std::fabs(b); }

// The depth of the bilinear block (eps_c3 1.75, eps_cu3 3.5 per mille) that
// balances moment `ms` about the tension steel, by bisection on the
// equilibrium of the block: force 0.75 fcd b x at 0.3889 x from the face.
double DepthByEquilibrium(double fcd, double b, double d, double ms) {
  const double lever = (1.0 - 0.5 + 0.25 / 3.0) / 2.0 / 0.75;  // 7/18
  double lo = 0.0, hi = d;
  for (int i = 0; i < 200; ++i) {
    const double x = 0.5 * (lo + hi);
    const double m = 0.75 * fcd * b * x * (d - lever * x);
    (m < ms ? lo : hi) = x;
  }
  return 0.5 * (lo + hi);
}

TEST(ConcreteReinforcement2D, WorkedExampleInEveryUnitSystem) {
  // kN-m, N-mm and lb-in jobs with the same section and forces give the same
  // areas; the shear reinforcement is per metre only in the metre job.
  struct Units {
    Job job;
    double length, force;  // model unit in mm and N
    double aswFactor;
  };
  const double lb = 4.4482216152605;
  const Units units[] = {{JobIn(1), 1000.0, 1000.0, 1000.0},
                         {JobIn(4), 1.0, 1.0, 1.0},
                         {JobIn(1, false), 25.4, lb, 1.0}};
  for (const Units& u : units) {
    SCOPED_TRACE(u.length);
    const double moment = 100e6 / (u.force * u.length);  // 100 kNm
    const Call2D call(moment, moment, 150e3 / u.force);
    ReinforcementSection2D s = Example2D(1.0 / u.length);
    const ReinforcementResult2D r = call.Run(u.job, s);
    EXPECT_EQ(r.Code, 18);
    EXPECT_LT(Rel(r.DepthForAbove, 51.6919), 1e-6);
    EXPECT_LT(Rel(r.ReinforcementAbove, 535.011), 1e-6);
    EXPECT_EQ(r.ReinforcementUnder, 0.0);
    EXPECT_EQ(r.DepthForUnder, 0.0);
    EXPECT_TRUE(r.AboveCoverUsed);
    EXPECT_LT(Rel(r.MinReinforcement1, 203.332), 1e-5);
    EXPECT_LT(Rel(r.MinReinforcement2, 203.332), 1e-5);
    EXPECT_LT(Rel(r.PercentageAbove, 535.011 / (300.0 * 450.0) * 100.0), 1e-6);
    EXPECT_TRUE(r.ShearReinforcementNeeded);
    EXPECT_LT(Rel(r.ShearReinforcement, 0.851852 * u.aswFactor), 1e-6);
    // Independent check: the rectangular block of EN 1992-1-1 3.1.7(3).
    const double xRect = (2.16e6 - std::sqrt(2.16e6 * 2.16e6 - 4.0 * 1920.0 * 1e8)) / 3840.0;
    EXPECT_NEAR(xRect, 48.377, 1e-3);
    EXPECT_LT(Rel(r.ReinforcementAbove, 0.8 * xRect * 20.0 * 300.0 / (500.0 / 1.15)), 2e-3);
  }
}

TEST(ConcreteReinforcement2D, NormalForceActsAboutTheSteelInMillimetres) {
  // N -500 kN with 150 kNm, and N +200 kN with 100 kNm; both unit systems.
  struct Case {
    double n, m, x, as;
  };
  const Case cases[] = {{-500.0, 150.0, 140.521, 304.397}, {200.0, 100.0, 30.430, 774.949}};
  for (const Case& c : cases) {
    for (int unitNo : {1, 4}) {
      SCOPED_TRACE(c.n);
      const double lf = unitNo == 1 ? 1000.0 : 1.0, ff = unitNo == 1 ? 1000.0 : 1.0;
      const Call2D call(c.m * 1e6 / (ff * lf), c.m * 1e6 / (ff * lf), 0.0);
      const ReinforcementResult2D r =
          call.Run(JobIn(static_cast<std::uint8_t>(unitNo)), Example2D(1.0 / lf, c.n * 1e3 / ff));
      const double ms = c.m * 1e6 - c.n * 1e3 * 200.0;
      EXPECT_LT(Rel(r.DepthForAbove, DepthByEquilibrium(20.0, 300.0, 450.0, ms)), 1e-6);
      EXPECT_NEAR(r.DepthForAbove, c.x, 2e-3);
      EXPECT_NEAR(r.ReinforcementAbove, c.as, 2e-3);
    }
  }
}

TEST(ConcreteReinforcement2D, MessageCodes) {
  // N-mm job, the example section; forces in N and Nmm.
  const Job job = JobIn(4);
  struct Case {
    const char* what;
    double m1, m2, v, n;
    std::function<void(ReinforcementSection2D&)> change;
    int code;
  };
  const auto none = [](ReinforcementSection2D&) {};
  const Case cases[] = {
      {"no forces", 0, 0, 0, 0, none, 1},
      {"line 1 too large", 1000e6, 0, 0, 0, none, 2},
      {"line 2 too large", 0, 1000e6, 0, 0, none, 3},
      {"line 1 zone outside", 10e6, 0, 0, 100e3, none, 4},
      {"line 2 zone outside", 0, 10e6, 0, 100e3, none, 5},
      {"line 1 steel elastic", 450e6, 0, 0, 0, none, 6},
      {"line 2 steel elastic", 450e6, 450e6, 0, 0, none, 7},
      {"no concrete", 100e6, 100e6, 0, 0, [](auto& s) { s.Fck = 0; }, 8},
      {"no steel", 100e6, 100e6, 0, 0, [](auto& s) { s.Fyk = -1; }, 9},
      {"no width", 100e6, 100e6, 0, 0, [](auto& s) { s.Width = 0; }, 12},
      {"no concrete, no width", 100e6, 100e6, 0, 0, [](auto& s) { s.Fck = 0, s.Width = 0; }, 8},
      {"no concrete, no cover under", 100e6, 100e6, 0, 0,
       [](auto& s) { s.Fck = 0, s.CoverUnder = 0; }, 11},
      {"no cover above", 100e6, 100e6, 0, 0, [](auto& s) { s.CoverAbove = 0; }, 10},
      {"no cover under", 100e6, 100e6, 0, 0, [](auto& s) { s.CoverUnder = 0; }, 11},
      {"above raised", 20e6, 20e6, 0, 0, none, 13},
      {"under raised", -20e6, -20e6, 0, 0, none, 14},
      {"both raised", 20e6, -20e6, 0, 0, none, 15},
      {"fully cracked", 5e6, 5e6, 10e3, 600e3, none, 16},
      {"diagonals fail", 100e6, 100e6, 700e3, 0, none, 17},
      {"nothing under", 100e6, 100e6, 0, 0, none, 18},
      {"nothing above", -100e6, -100e6, 0, 0, none, 19},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReinforcementSection2D s = Example2D(1.0, c.n);
    c.change(s);
    const ReinforcementResult2D r = Call2D(c.m1, c.m2, c.v).Run(job, s);
    EXPECT_EQ(r.Code, c.code);
    if (c.code == 8 || c.code == 9 || c.code == 12 || std::string(c.what) == "no concrete, no cover under") {
      EXPECT_EQ(r.ReinforcementAbove, 0.0);
      EXPECT_EQ(r.ReinforcementUnder, 0.0);
      EXPECT_EQ(r.MinReinforcement2, 0.0);
      EXPECT_FALSE(r.ShearReinforcementNeeded);
    }
    EXPECT_TRUE(std::isfinite(r.ReinforcementAbove) && std::isfinite(r.ReinforcementUnder));
  }
}

TEST(ConcreteReinforcement2D, CodeDetails) {
  const Job job = JobIn(4);
  const double fyd = 500.0 / 1.15;
  const double asMin = 0.26 * 0.30 * std::pow(30.0, 2.0 / 3.0) / 500.0 * 300.0 * 450.0;
  {
    // Without a cover above the first line is skipped and the second one
    // works with the full height.
    ReinforcementSection2D s = Example2D(1.0);
    s.CoverAbove = 0.0;
    const ReinforcementResult2D r = Call2D(100e6, 100e6, 0.0).Run(job, s);
    EXPECT_EQ(r.MinReinforcement1, 0.0);
    EXPECT_NEAR(r.DepthForAbove, DepthByEquilibrium(20.0, 300.0, 500.0, 100e6), 1e-6);
    EXPECT_FALSE(r.AboveCoverUsed);
  }
  {
    // Raised to the minimum under EN 1992-1-1.
    const ReinforcementResult2D r = Call2D(20e6, 20e6, 0.0).Run(job, Example2D(1.0));
    EXPECT_LT(Rel(r.ReinforcementAbove, asMin), 1e-9);
    EXPECT_LT(Rel(r.MinReinforcement1, 203.332), 1e-5);
  }
  {
    // Fully cracked: T +- M/z on both layers, no depths, shear needed for
    // any shear force.
    const ReinforcementResult2D r = Call2D(5e6, 5e6, 1.0).Run(job, Example2D(1.0, 600e3));
    const double t = 600e3 / fyd, dA = 5e6 / 400.0 / fyd;
    EXPECT_EQ(r.Code, 16);
    EXPECT_NEAR(r.ReinforcementAbove, t + dA, 1e-9);
    EXPECT_NEAR(r.ReinforcementUnder, t - dA, 1e-9);
    EXPECT_EQ(r.DepthForAbove, 0.0);
    EXPECT_EQ(r.DepthForUnder, 0.0);
    EXPECT_TRUE(r.ShearReinforcementNeeded);
  }
  {
    // Covers that fill the section: no lever arm, no areas, never NaN.
    ReinforcementSection2D s = Example2D(1.0, 600e3);
    s.CoverAbove = s.CoverUnder = 300.0;
    const ReinforcementResult2D r = Call2D(5e6, 5e6, 1e3).Run(job, s);
    EXPECT_EQ(r.Code, 2);
    EXPECT_EQ(r.ReinforcementAbove, 0.0);
    EXPECT_EQ(r.ReinforcementUnder, 0.0);
    // A cover of the full height leaves no effective depth and no shear.
    s = Example2D(1.0);
    s.CoverAbove = 500.0;
    const ReinforcementResult2D flat = Call2D(100e6, 100e6, 100e3).Run(job, s);
    EXPECT_EQ(flat.Code, 3);
    EXPECT_FALSE(flat.ShearReinforcementNeeded);
    EXPECT_EQ(flat.PercentageAbove, 0.0);
  }
}

TEST(ConcreteReinforcement2D, MaterialValuesByEurocode) {
  const Job job = JobIn(1);
  const ConcreteDesignValues c50 = ConcreteDesignValuesOf(job, true, 50.0, 500.0);
  EXPECT_NEAR(c50.EpsCu3, 3.496e-3, 1e-12);
  EXPECT_NEAR(c50.Fctm, 0.30 * std::pow(50.0, 2.0 / 3.0), 1e-12);
  EXPECT_NEAR(c50.Fctm, 4.0716, 1e-4);
  const ConcreteDesignValues c55 = ConcreteDesignValuesOf(job, true, 55.0, 500.0);
  EXPECT_NEAR(c55.Fctm, 2.12 * std::log(1.0 + 6.3), 1e-12);
  EXPECT_NEAR(c55.EpsCu3, (2.6 + 35.0 * std::pow(0.35, 4.0)) / 1000.0, 1e-12);
  const double r55 = (1.75 + 0.55 * 5.0 / 40.0) / 1000.0 / c55.EpsCu3;
  EXPECT_NEAR(c55.Alpha, 1.0 - r55 / 2.0, 1e-12);
  const ConcreteDesignValues c30 = ConcreteDesignValuesOf(job, true, 30.0, 500.0);
  EXPECT_NEAR(c30.Fcd, 20.0, 1e-12);
  EXPECT_NEAR(c30.Fyd, 434.7826, 1e-4);
  EXPECT_NEAR(c30.AlphaBeta, 7.0 / 24.0, 1e-12);
}

TEST(ConcreteReinforcement2D, AdditionalTensileForceFromShear) {
  // The moment line rises linearly to 100 kNm; V 150 kN, z = 405 mm, so
  // dFtd = 75 kN unless the tension of the largest moment caps it.
  const Job job = JobIn(4);
  TKrachtsverdeling line(Places + 1), shear = Constant(150e3);
  for (int i = 0; i <= Places; ++i) line[static_cast<std::size_t>(i)] = 100e6 * i / Places;
  const double fyd = 500.0 / 1.15, z = 405.0;
  struct Case {
    int place;
    bool earthquake;
    double added;  // N
  };
  const Case cases[] = {{100, false, 75e3},
                        {180, false, 100e6 / z - 90e6 / z},
                        {200, false, 0.0},
                        {100, true, 0.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    ReinforcementLines lines;
    lines.Moment1 = lines.Moment2 = &line;
    lines.Shear = &shear;
    lines.Place = c.place;
    lines.IntervalCount = Places;
    lines.EarthquakeCase = c.earthquake;
    const ReinforcementResult2D with = CalcReinforcement2D(job, lines, Example2D(1.0));
    const TKrachtsverdeling noShear = Constant(0.0);
    lines.Shear = &noShear;
    const ReinforcementResult2D without = CalcReinforcement2D(job, lines, Example2D(1.0));
    EXPECT_NEAR(with.ReinforcementAbove - without.ReinforcementAbove, c.added / fyd, 1e-6);
    // The caller's own line maxima give the same result.
    const std::array<double, 2> maxima{100e6, 100e6};
    lines.Shear = &shear;
    lines.LineMaxima = &maxima;
    EXPECT_DOUBLE_EQ(CalcReinforcement2D(job, lines, Example2D(1.0)).ReinforcementAbove,
                     with.ReinforcementAbove);
  }
}

TEST(ConcreteReinforcement2D, InclinedShearReinforcement) {
  // alpha = theta = 45 degrees: Asw/s = V / (z fyd (cot t + cot a) sin a), no
  // additional tensile force (0.5 V (cot t - cot a) = 0).
  Job job = JobIn(4);
  job.ShearReinforcementAngle = 45.0;
  const Call2D call(50e6, 50e6, 150e3);
  const ReinforcementResult2D r = call.Run(job, Example2D(1.0));
  const double z = 405.0, fyd = 500.0 / 1.15;
  EXPECT_TRUE(r.ShearReinforcementNeeded);
  EXPECT_NEAR(r.ShearReinforcement, 150e3 / (z * fyd * 2.0 * std::sqrt(0.5)), 1e-9);
  const Call2D noShear(50e6, 50e6, 0.0);
  EXPECT_NEAR(r.ReinforcementAbove, noShear.Run(job, Example2D(1.0)).ReinforcementAbove, 1e-9);
  // An angle with which the formulas divide by zero falls back to 90 / 45.
  job.ShearReinforcementAngle = 0.0;
  EXPECT_NEAR(call.Run(job, Example2D(1.0)).ShearReinforcement, 150e3 / (z * fyd), 1e-9);
  job.ShearReinforcementAngle = 135.0;
  EXPECT_NEAR(call.Run(job, Example2D(1.0)).ShearReinforcement, 150e3 / (z * fyd), 1e-9);
}

TEST(ConcreteReinforcement2D, Nen6720) {
  Job job = JobIn(4);
  job.ConcreteByEurocode = false;
  const ConcreteDesignValues c = ConcreteDesignValuesOf(job, false, 30.0, 500.0);
  EXPECT_NEAR(c.Fcd, 18.0, 1e-12);
  EXPECT_NEAR(c.Ft, 0.7 * 2.55 / 1.4, 1e-12);
  EXPECT_NEAR(c.Fbm, 1.4 * 0.7 * 2.55, 1e-12);
  EXPECT_NEAR(c.Fyd, 500.0 / 1.15, 1e-12);
  EXPECT_EQ(c.EpsCu3, 0.0035);
  // Stored constants once the defaults are no longer in force.
  job.NenConcreteDefaultsInForce = false;
  job.NenConcreteConstants = {0.8, 1.25, 1.2, 0.7, 0.04, 1.5, 2.5};
  const ConcreteDesignValues own = ConcreteDesignValuesOf(job, false, 30.0, 500.0);
  EXPECT_NEAR(own.Fcd, 0.8 * 30.0 / 1.25, 1e-12);
  EXPECT_NEAR(own.Ft, (0.7 + 0.04 * 30.0) / 1.5, 1e-12);
  EXPECT_NEAR(own.Fyd, 500.0 / 1.2, 1e-12);
  job.NenConcreteDefaultsInForce = true;

  // kh = 1.6 - d/1000 capped at 1: a shear stress between the two tau1
  // values of kh 0.6 and 1.0 needs reinforcement in a 1000 mm deep section.
  for (double d : {1000.0, 400.0}) {
    SCOPED_TRACE(d);
    ReinforcementSection2D s = Example2D(1.0);
    s.Height = d + 50.0;
    const double m = 250e6;
    const ReinforcementResult2D bending = Call2D(m, m, 0.0).Run(job, s);
    ASSERT_GT(bending.ReinforcementAbove, bending.MinReinforcement1);
    const double omega0 = std::min(100.0 * bending.ReinforcementAbove / (300.0 * d), 2.0);
    const double tau1 = 0.4 * c.Ft * std::pow(omega0, 1.5);  // kh = 1
    const double v = 0.8 * tau1;  // above 0.6 tau1, below tau1
    const ReinforcementResult2D r = Call2D(m, m, v * 300.0 * d).Run(job, s);
    EXPECT_EQ(r.ShearReinforcementNeeded, d == 1000.0);
    EXPECT_EQ(r.ShearReinforcement, 0.0);  // NEN 6720: only the flag
  }
  // tau2 = 0.2 fcd exceeded: code 17 and no "needed".
  const ReinforcementResult2D fail = Call2D(100e6, 100e6, 500e3).Run(job, Example2D(1.0));
  EXPECT_EQ(fail.Code, 17);
  EXPECT_FALSE(fail.ShearReinforcementNeeded);

  // Minimum without normal force: the cracking moment 1.4 fbm W solved
  // with the block; a small moment is raised at most to 1.25 times its As.
  const double w = 300.0 * 500.0 * 500.0 / 6.0;
  const double xr = DepthByEquilibrium(18.0, 300.0, 450.0, 1.4 * c.Fbm * w);
  const double asMin = 0.75 * 18.0 * 300.0 * xr / c.Fyd;
  const ReinforcementResult2D big = Call2D(150e6, 150e6, 0.0).Run(job, Example2D(1.0));
  EXPECT_LT(Rel(big.MinReinforcement1, asMin), 1e-6);
  const ReinforcementResult2D small = Call2D(20e6, 20e6, 0.0).Run(job, Example2D(1.0));
  const double as20 = 0.75 * 18.0 * 300.0 * DepthByEquilibrium(18.0, 300.0, 450.0, 20e6) / c.Fyd;
  ASSERT_LT(1.25 * as20, asMin);
  EXPECT_EQ(small.Code, 13);
  // Line 2 writes its own As again and raises that.
  EXPECT_LT(Rel(small.ReinforcementAbove, 1.25 * as20), 1e-6);
  // Compression with a small eccentricity (ratio <= 1): the minimum is As.
  const ReinforcementResult2D column =
      Call2D(10e6, 10e6, 0.0).Run(job, Example2D(1.0, -500e3));
  const double xc = DepthByEquilibrium(18.0, 300.0, 450.0, 10e6 + 500e3 * 200.0);
  EXPECT_LT(Rel(column.MinReinforcement1, (0.75 * 18.0 * 300.0 * xc - 500e3) / c.Fyd), 1e-6);
}

TEST(ConcreteReinforcement2D, RefusesPlacesOutsideTheLines) {
  const Job job = JobIn(4);
  Call2D call(100e6, 100e6, 0.0);
  call.lines.Place = Places + 1;
  EXPECT_TRUE(call.Run(job, Example2D(1.0)).PlaceRefused);
  call.lines.Place = 100;
  call.m2.resize(100);
  const ReinforcementResult2D r = call.Run(job, Example2D(1.0));
  EXPECT_TRUE(r.PlaceRefused);
  EXPECT_EQ(r.Code, 0);
  EXPECT_EQ(r.ReinforcementAbove, 0.0);
}

TEST(ConcreteReinforcement, MaxAbsOfLine) {
  const TKrachtsverdeling line{1.0, -7.0, 3.0, 9.0};
  EXPECT_EQ(MaxAbsOfLine(line, -1), 0.0);
  EXPECT_EQ(MaxAbsOfLine(line, 0), 1.0);
  EXPECT_EQ(MaxAbsOfLine(line, 2), 7.0);
  EXPECT_EQ(MaxAbsOfLine(line, 50), 9.0);  // nothing read past the end
}

// ---- 3D ---------------------------------------------------------------

struct Call3D {
  TKrachtsverdeling m1, m2, v;
  ReinforcementLines lines;
  Call3D(double M, double V) : m1(Constant(M)), m2(Constant(M)), v(Constant(V)) {
    lines.Moment1 = &m1;
    lines.Moment2 = &m2;
    lines.Shear = &v;
    lines.Place = 100;
    lines.IntervalCount = Places;
  }
};

ReinforcementSection3D Section3D(double b, double h, double t = 0.0, double n = 0.0) {
  ReinforcementSection3D s;
  s.Fck = 30.0;
  s.Fyk = 500.0;
  s.NormalForce = n;
  s.TorsionMoment = t;
  s.Cover1 = s.Cover2 = 50.0;
  s.Height = h;
  s.Width = b;
  return s;
}

// St. Venant torsion resistance ft Wt of a b x h rectangle (N, mm).
double TorsionResistance(double b, double h) {
  const double t = std::min(b, h), l = std::max(b, h);
  const double it = std::pow(t, 3) * l * (1.0 / 3.0 - 0.21 * (t / l) * (1.0 - std::pow(t / l, 4) / 12.0));
  return 0.21 * std::pow(30.0, 2.0 / 3.0) / 1.5 * it / (l / 2.0);
}

TEST(ConcreteReinforcement3D, BendingAsIn2DWithoutTheFinalCodes) {
  const Job job = JobIn(4);
  TWapening3D w;
  const Call3D call(100e6, 0.0);
  const ReinforcementResult3D r =
      CalcReinforcement3D(job, call.lines, Section3D(300, 500), w, 1);
  EXPECT_EQ(r.Code, 0);  // never 18 or 19
  EXPECT_LT(Rel(r.Depth1, 51.6919), 1e-6);
  EXPECT_LT(Rel(r.Reinforcement1, 535.011), 1e-6);
  EXPECT_EQ(r.Reinforcement2, 0.0);
  EXPECT_TRUE(r.Cover1Used);
  EXPECT_LT(Rel(w.MinReinforcement3D[0], 203.332), 1e-5);
  // No forces: code 1; the minimum pair is reset by every call.
  const Call3D zero(0.0, 0.0);
  const ReinforcementResult3D z = CalcReinforcement3D(job, zero.lines, Section3D(300, 500), w, 1);
  EXPECT_EQ(z.Code, 1);
  EXPECT_EQ(w.MinReinforcement3D[0], 0.0);
  w.MinReinforcement3D = {7.0, 7.0};
  ReinforcementSection3D noConcrete = Section3D(300, 500);
  noConcrete.Fck = 0.0;
  EXPECT_EQ(CalcReinforcement3D(job, call.lines, noConcrete, w, 1).Code, 8);
  EXPECT_EQ(w.MinReinforcement3D, (std::array<double, 2>{0.0, 0.0}));
  // A small moment: line 1 raises the face it reinforced.
  const Call3D small(20e6, 0.0);
  const ReinforcementResult3D m = CalcReinforcement3D(job, small.lines, Section3D(300, 500), w, 1);
  EXPECT_EQ(m.Code, 13);
  EXPECT_LT(Rel(m.Reinforcement1, 203.332), 1e-5);
}

TEST(ConcreteReinforcement3D, ShearWithTorsion) {
  const Job job = JobIn(4);
  // The square 300 x 300: It 1.14075e9 mm4, Wt 7.605e6 mm3, T_Rd,c 10.2796 kNm.
  EXPECT_NEAR(std::pow(300.0, 4) * (1.0 / 3.0 - 0.21 * (1.0 - 1.0 / 12.0)), 1.14075e9, 1e3);
  EXPECT_NEAR(TorsionResistance(300, 300), 10.2796e6, 1e2);
  TWapening3D w;
  w.ShearReinforcementNeeded3D[0].assign(3, false);  // about y only
  struct Case {
    const char* what;
    double b, h, t, v;
    bool needed;
  };
  const double vMin = 0.035 * std::pow(1.0 + std::sqrt(200.0 / 450.0), 1.5) * std::sqrt(30.0);
  const double vRdc = vMin * 300.0 * 500.0;  // 61.872 kN
  const double tRdc = TorsionResistance(300, 500);
  const Case cases[] = {
      {"torsion below", 300, 300, 10e6, 0, false},
      {"torsion above", 300, 300, 10.5e6, 0, true},
      {"shear below", 300, 500, 0, 61.8e3, false},
      {"shear above", 300, 500, 0, 62e3, true},
      {"interaction below", 300, 500, 0.5 * tRdc, 0.49 * vRdc, false},
      {"interaction above", 300, 500, 0.5 * tRdc, 0.51 * vRdc, true},
  };
  EXPECT_NEAR(vRdc, 61.872e3, 1.0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Call3D call(0.0, c.v);
    const ReinforcementResult3D r =
        CalcReinforcement3D(job, call.lines, Section3D(c.b, c.h, c.t), w, 2);
    EXPECT_EQ(r.ShearReinforcementNeeded, c.needed);
  }
  // Needed with a shear force: Asw/s as in 2D, and the beam's flag about y.
  const Call3D call(100e6, 150e3);
  ReinforcementSection3D s = Section3D(300, 500);
  const ReinforcementResult3D y = CalcReinforcement3D(job, call.lines, s, w, 2);
  EXPECT_LT(Rel(y.ShearReinforcement, 0.851852), 1e-6);
  EXPECT_TRUE(w.ShearReinforcementNeeded3D[0][2]);
  EXPECT_FALSE(w.ShearReinforcementNeeded3D[0][1]);
  // About z the flag vector is not there: nothing marked, nothing broken.
  s.AboutY = false;
  EXPECT_TRUE(CalcReinforcement3D(job, call.lines, s, w, 2).ShearReinforcementNeeded);
  EXPECT_TRUE(w.ShearReinforcementNeeded3D[1].empty());
  // Without "compute shear" nothing of the shear is computed.
  s.ComputeShear = false;
  const ReinforcementResult3D off = CalcReinforcement3D(job, call.lines, s, w, 1);
  EXPECT_FALSE(off.ShearReinforcementNeeded);
  EXPECT_EQ(off.ShearReinforcement, 0.0);
  EXPECT_FALSE(w.ShearReinforcementNeeded3D[0][1]);
}

TEST(ConcreteReinforcement, MessageTexts) {
  ScopedLanguage english(2);
  EXPECT_EQ(ReinforcementMessage(0, ReinforcementReport::Beam2D), "");
  EXPECT_EQ(ReinforcementMessage(4, ReinforcementReport::Beam2D),
            "4: The compression zone lies not in the cross section for the ABOVE reinforcement");
  EXPECT_EQ(ReinforcementMessage(4, ReinforcementReport::AboutY3D),
            ReinforcementMessage(4, ReinforcementReport::Beam2D));
  EXPECT_EQ(ReinforcementMessage(4, ReinforcementReport::AboutZ3D),
            "4: The compression zone lies not in the cross section for the LEFT reinforcement");
  EXPECT_EQ(ReinforcementMessage(17, ReinforcementReport::AboutZ3D).substr(0, 4), "17: ");
  EXPECT_EQ(ReinforcementMessage(19, ReinforcementReport::Beam2D).substr(0, 4), "19: ");
  EXPECT_EQ(ReinforcementMessage(19, ReinforcementReport::AboutY3D), "");
  for (int lang : {1, 2, 3}) {
    ScopedLanguage l(lang);
    for (int code = 1; code <= 19; ++code)
      EXPECT_EQ(ReinforcementMessage(code, ReinforcementReport::Beam2D).substr(0, 3),
                std::to_string(code) + ":" + (code < 10 ? " " : ""))
          << lang << " " << code;
  }
}

}  // namespace
}  // namespace quorv::concrete_reinforcement_test
