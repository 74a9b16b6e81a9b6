// The check driver at a place of a 3D beam: the modal evaluation of the
// earthquake case (call order, CQC over the modes, SRSS over the
// directions, the governing cause), unjudged places, the Eurocode 3 plain
// call, and, with B11's real elastic check on an axial bar, the earthquake
// case, combinations with and without it and the two senses of the
// earthquake in a combination.
#include "design/unity_along_beam_3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../engine3d/beam_evaluation_fixture_3d.h"

namespace quorv::unity_along_beam_3d_test {
namespace {

constexpr double Rho12 = 0.473028;  // CQC of two modes, r = 0.9, 5 % damping

// One beam of 4 m, base cases G and W and the earthquake case 3, two
// modes whose normal force at every place is `modeN`[direction][mode].
struct QuakeBeam {
  HandStore3D s;
  ModalResultsInMemory3D modal;
  TPointChecks3D checks;
  TUnityExtremes3D extremes;
  std::vector<std::int32_t> codes;

  static Job MakeJob() {
    Job job = SingleBeam3D({4, 0, 0}, 2);
    job.Earthquake.SwitchedOn = true;
    job.Earthquake.EarthquakeCaseNo = 3;
    job.Earthquake.ModalCorrelation = {{0, 0, 0}, {0, 1.0, Rho12}, {0, Rho12, 1.0}};
    job.BeamProps.PropertyRows[0][Prop3Area] = 1e-3;  // 1000 mm2
    job.BeamProps.Moduli3D.resize(1);
    job.BeamProps.Moduli3D[0] = {1e-4, 1e-4, 1e-4, 1e-4, 0.0};
    job.BeamProps.StressLimits3D.resize(1);
    job.BeamProps.StressLimits3D[0] = {235.0, 235.0};
    job.CombinationCount = 2;
    SetCombinationArrayLengths(job);
    SetCombination(job, 1, {1, 2}, {1.0, -1.0});
    SetCombination(job, 2, {1, 3}, {1.0, 1.0});
    return job;
  }

  explicit QuakeBeam(const std::array<std::array<double, 2>, 3>& modeN) : s(MakeJob()) {
    // Normal forces along the bar: G -100, W +150, E +30 (kN).
    s.SetEnds(0, 1, {100, 0, 0, 0, 0, 0, -100, 0, 0, 0, 0, 0});
    s.SetEnds(1, 1, {-150, 0, 0, 0, 0, 0, 150, 0, 0, 0, 0, 0});
    s.SetEnds(2, 1, {-30, 0, 0, 0, 0, 0, 30, 0, 0, 0, 0, 0});
    modal.MaxEigenfrequencies = 2;
    modal.ModeEndForces.assign(3, std::vector<std::vector<double>>(2, std::vector<double>(12, 0.0)));
    for (std::size_t d = 0; d < 3; ++d)
      for (std::size_t m = 0; m < 2; ++m) {
        modal.ModeEndForces[d][m][0] = -modeN[d][m];
        modal.ModeEndForces[d][m][6] = modeN[d][m];
      }
  }

  TUnityAtPlace3D At(PlaceCheck3D& check, std::int32_t place = 100) {
    UnityAlongBeam3D driver(check);
    TUnityAtPlace3D out;
    EXPECT_TRUE(driver.Check(s.job, s.results, s.st, checks, s.ui, modal, place, {},
                             place * 0.02, 4.0, out, extremes, codes));
    return out;
  }
  TUnityAtPlace3D At(std::int32_t place = 100) { return At(ProgramPlaceCheck3D(), place); }
};

// Records the normal force of every call and answers by it.
class Scripted : public PlaceCheck3D {
 public:
  std::vector<double> calls;
  double (*unity)(double N) = [](double) { return 0.0; };
  int (*cause)(double N) = [](double) { return 3; };
  bool CheckPlace(const Job&, const Results&, TBeamEvaluation3D& st, TPointChecks3D&,
                  std::int32_t Place, const TBeamMomentShapes3D&, double, double,
                  TPlaceCheck3D& out) override {
    const double N = st.DistributionN[static_cast<std::size_t>(Place)];
    calls.push_back(N);
    out.Unity = unity(N);
    out.MaxStress = N;
    out.MinStress = -2.0 * std::abs(N);
    out.Cause = cause(N);
    return true;
  }
};

// Mode m of direction d carries N = 100 (d + 1) + 10 m; the X modes give
// unities 3 and 4, the others 0.
const std::array<std::array<double, 2>, 3> Numbered{{{110, 120}, {210, 220}, {310, 320}}};
double XModes(double N) {
  const double a = std::abs(N);
  return a == 110 ? 3.0 : a == 120 ? 4.0 : 0.0;
}

TEST(UnityAlongBeam3D, EarthquakeCaseRunsTwoSignPassesOfEveryDirectionAndMode) {
  QuakeBeam b(Numbered);
  ASSERT_TRUE(b.s.Base(3));
  const TKrachtsverdeling before = b.s.st.DistributionN;
  const std::int32_t caseIndex = b.s.st.LoadCaseIndex;
  Scripted check;
  check.unity = XModes;
  const TUnityAtPlace3D r = b.At(check);
  const std::vector<double> order{110, 120, 210, 220, 310, 320,
                                  -110, -120, -210, -220, -310, -320};
  EXPECT_EQ(check.calls, order);
  // sqrt(3^2 + 4^2 + 2 x 3 x 4 x 0.473028) = 6.029318; Y and Z add 0.
  EXPECT_NEAR(r.Unity, std::sqrt(25.0 + 24.0 * Rho12), 1e-12);
  EXPECT_NEAR(r.Unity, 6.029318, 1e-6);
  // The modal stresses are combined magnitudes: not negative.
  EXPECT_GT(r.StressMin, 0.0);
  EXPECT_EQ(b.extremes.MaxUnity, r.Unity);
  // The caller's lines and case are as they were.
  EXPECT_EQ(b.s.st.DistributionN, before);
  EXPECT_EQ(b.s.st.LoadCaseIndex, caseIndex);
}

TEST(UnityAlongBeam3D, Eurocode3CausesUnjudgedModesAndThePlainCall) {
  // All modal unities 0: the cause stays 1.
  {
    QuakeBeam b(Numbered);
    b.s.job.ElasticStressCheck = false;
    ASSERT_TRUE(b.s.Base(3));
    Scripted check;
    EXPECT_EQ(b.At(check).Unity, 0.0);
    EXPECT_EQ(b.codes[100], 1);
    EXPECT_EQ(b.codes.size(), 201u);
  }
  // The first mode that raises the largest unity sets the cause: mode 2 of
  // X (cause 12) in the first pass; the equal value of pass 2 leaves it.
  {
    QuakeBeam b(Numbered);
    b.s.job.ElasticStressCheck = false;
    ASSERT_TRUE(b.s.Base(3));
    Scripted check;
    check.unity = XModes;
    check.cause = [](double N) { return static_cast<int>(std::abs(N)) / 10 % 100; };
    b.extremes.MaxStress = 5.0;
    const TUnityAtPlace3D r = b.At(check);
    EXPECT_EQ(b.codes[100], 12);
    EXPECT_EQ(r.CodeA, 12);
    // The earthquake case leaves the stress extremes.
    EXPECT_EQ(b.extremes.MaxStress, 5.0);
    // A plain call sets them and the stresses to 0.
    ASSERT_TRUE(b.s.Base(1));
    const TUnityAtPlace3D plain = b.At(check);
    EXPECT_EQ(plain.StressMax, 0.0);
    EXPECT_EQ(b.extremes.MaxStress, 0.0);
    EXPECT_EQ(b.extremes.MinStress, 0.0);
    EXPECT_EQ(b.codes[100], 10);
  }
  // One unjudged mode makes the place unjudged, never a small CQC value.
  {
    QuakeBeam b(Numbered);
    ASSERT_TRUE(b.s.Base(3));
    Scripted check;
    check.unity = [](double N) { return std::abs(N) == 220 ? UnjudgedUnity3D : 0.1; };
    EXPECT_EQ(b.At(check).Unity, UnjudgedUnity3D);
  }
  // Outside the places: refused.
  {
    QuakeBeam b(Numbered);
    ASSERT_TRUE(b.s.Base(1));
    UnityAlongBeam3D driver;
    TUnityAtPlace3D out;
    for (const std::int32_t place : {-1, 201})
      EXPECT_FALSE(driver.Check(b.s.job, b.s.results, b.s.st, b.checks, b.s.ui, b.modal, place,
                                {}, 0.0, 4.0, out, b.extremes, b.codes));
  }
}

TEST(UnityAlongBeam3D, AxialBarWithTheElasticCheck) {
  // A 1000 mm2, allowable 235 N/mm2 both ways; 1 kN on it is 1 N/mm2.
  // Earthquake case: X modes of N 30 and -40 kN: unities 30 / 235 and
  // 40 / 235, CQC sqrt(u1^2 + u2^2 + 2 rho u1 u2) = 0.256567.
  {
    QuakeBeam b({{{30, -40}, {0, 0}, {0, 0}}});
    ASSERT_TRUE(b.s.Base(3));
    const double u1 = 30.0 / 235.0, u2 = 40.0 / 235.0;
    EXPECT_NEAR(b.At().Unity, std::sqrt(u1 * u1 + u2 * u2 + 2 * Rho12 * u1 * u2), 1e-12);
    EXPECT_NEAR(b.At().Unity, 0.256567, 1e-6);
  }
  // 1.0 G - 1.0 W: N = -100 - 150 = -250 kN, 250 / 235 = 1.063830, with the
  // earthquake switched on as with it off.
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on ? "earthquake on" : "earthquake off");
    QuakeBeam b({});
    b.s.job.Earthquake.SwitchedOn = on;
    if (!on) b.s.job.Earthquake.EarthquakeCaseNo = 0;
    ASSERT_TRUE(b.s.Combination(1));
    EXPECT_NEAR(b.At().Unity, 250.0 / 235.0, 1e-12);
    EXPECT_NEAR(b.extremes.MinStress, -250.0, 1e-9);
  }
  // 1.0 G + 1.0 E: S - E = -130 kN governs (130 / 235 = 0.553191) over
  // S + E = -70; both stress pairs reach the extremes.
  {
    QuakeBeam b({});
    ASSERT_TRUE(b.s.Combination(2));
    const TKrachtsverdeling before = b.s.st.DistributionN;
    const double factor = b.s.st.Work.ShownFactor;
    const std::int32_t caseIndex = b.s.st.LoadCaseIndex;
    const TUnityAtPlace3D r = b.At();
    EXPECT_NEAR(r.Unity, 130.0 / 235.0, 1e-12);
    EXPECT_NEAR(r.StressMin, -130.0, 1e-9);
    EXPECT_NEAR(b.extremes.MinStress, -130.0, 1e-9);
    EXPECT_NEAR(b.extremes.MaxStress, -70.0, 1e-9);
    EXPECT_EQ(b.s.st.DistributionN, before);
    EXPECT_EQ(b.s.st.Work.ShownFactor, factor);
    EXPECT_EQ(b.s.st.LoadCaseIndex, caseIndex);
  }
}

// The design passes check a beam again after changing its section, on the
// same results: the combination with the earthquake must follow the new
// self weight along the beam, as a driver that never saw the beam does.
TEST(UnityAlongBeam3D, CombinationWithTheEarthquakeFollowsAChangedSection) {
  QuakeBeam b({});
  b.s.job.SelfWeight = true;
  b.s.job.BeamProps.PropertyRows[0][Prop3Density] = 7850.0;
  ASSERT_TRUE(b.s.Combination(2));
  UnityAlongBeam3D reused(ProgramPlaceCheck3D());
  const auto check = [&](UnityAlongBeam3D& driver) {
    TUnityAtPlace3D out;
    EXPECT_TRUE(driver.Check(b.s.job, b.s.results, b.s.st, b.checks, b.s.ui, b.modal, 100, {},
                             2.0, 4.0, out, b.extremes, b.codes));
    return out;
  };
  const TUnityAtPlace3D before = check(reused);
  b.s.job.BeamProps.PropertyRows[0][Prop3Area] = 40e-3;
  const TUnityAtPlace3D after = check(reused);
  UnityAlongBeam3D fresh(ProgramPlaceCheck3D());
  const TUnityAtPlace3D expected = check(fresh);
  EXPECT_NE(expected.Unity, before.Unity);
  EXPECT_DOUBLE_EQ(after.Unity, expected.Unity);
  EXPECT_DOUBLE_EQ(after.StressMax, expected.StressMax);
  EXPECT_DOUBLE_EQ(after.StressMin, expected.StressMin);
}

}  // namespace
}  // namespace quorv::unity_along_beam_3d_test
