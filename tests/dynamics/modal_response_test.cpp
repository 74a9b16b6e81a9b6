// The design spectrum against EN 1998-1 hand values, the CQC coefficient
// against its tabulated values, and the modal response of a two-storey
// shear stick worked by hand: floors of 1000 kg on columns of storey
// stiffness k = 12EI/h^3 chosen so that T1 = 1 s.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <numbers>

#include "dynamics/design_spectrum.h"
#include "dynamics/eigen_report_parts.h"
#include "dynamics/eigen_runs.h"
#include "dynamics/modal_response_3d.h"
#include "eigen_test_support.h"
#include "model/localized_texts.h"
#include "model/settings.h"

namespace quorv::modal_response_test {
namespace {

constexpr double Free = 1.1e28;

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

TAardbeving Quake(char ground, int type, double q = 1.5) {
  TAardbeving e;
  e.GroundType = ground;
  e.SpectrumType = static_cast<std::uint8_t>(type);
  e.BehaviourFactor = q;
  e.ImportanceFactor = 1.0;
  e.PeakAcceleration = 1.0;
  e.LowerBound = 0.2;
  return e;
}

TEST(DesignSpectrum, GivesTheHandValuesOfTheCode) {
  struct Case {
    char ground;
    int type;
    double q;
    bool vertical;
    double T, Sd;
  };
  const Case cases[] = {
      // Type 1, ground A: S 1, TB 0.15, TC 0.4, TD 2.
      {'A', 1, 1.5, false, 0.0, 0.666667},
      {'A', 1, 1.5, false, 0.075, 1.166667},
      {'A', 1, 1.5, false, 0.15, 1.666667},
      {'A', 1, 1.5, false, 0.4, 1.666667},
      {'A', 1, 1.5, false, 1.0, 0.666667},
      {'A', 1, 1.5, false, 2.0, 0.333333},
      {'A', 1, 1.5, false, 3.0, 0.2},  // 0.148 lies below the floor beta ag
      // Ground C (S 1.15, TC 0.6), lower case alike; q 4.
      {'C', 1, 1.5, false, 0.4, 1.916667},
      {'c', 1, 1.5, false, 1.0, 1.15},
      {'A', 1, 4.0, false, 0.2, 0.625},
      // Type 2 (Table 3.3): ground B S 1.35, TB 0.05, TC 0.25, TD 1.2.
      {'B', 2, 1.5, false, 0.1, 2.25},
      {'B', 2, 1.5, false, 0.5, 1.125},
      {'D', 2, 1.5, false, 0.0, 1.2},
      {'E', 2, 1.5, false, 2.0, 0.2},
      // Vertical, type 1: avg 0.9 ag, TB 0.05, TC 0.15, TD 1.0, q at most 1.5.
      {'A', 1, 1.5, true, 0.0, 0.6},
      {'A', 1, 1.5, true, 0.025, 1.05},
      {'A', 1, 1.5, true, 0.05, 1.5},
      {'A', 1, 1.5, true, 0.15, 1.5},
      {'A', 1, 1.5, true, 0.3, 0.75},
      {'A', 1, 1.5, true, 1.0, 0.225},
      {'A', 1, 1.5, true, 2.0, 0.18},
      {'E', 1, 4.0, true, 0.05, 1.5},
      {'E', 1, 4.0, true, 2.0, 0.18},
      // Vertical, type 2: avg 0.45 ag.
      {'A', 2, 1.5, true, 0.1, 0.75},
      {'A', 2, 1.5, true, 3.0, 0.09},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ground << " type " << c.type << " q " << c.q
                                    << (c.vertical ? " vertical" : "") << " T " << c.T);
    EXPECT_NEAR(DesignSpectrumEC8(Quake(c.ground, c.type, c.q), c.vertical, c.T), c.Sd, 5e-7);
  }
}

TEST(DesignSpectrum, IsContinuousAtEveryCornerAndTakesTheUserRows) {
  for (int type : {1, 2})
    for (char g : {'A', 'B', 'C', 'D', 'E'})
      for (bool vertical : {false, true}) {
        const TAardbeving e = Quake(g, type, 1.2);
        TSpectrumRow row{};
        ASSERT_TRUE(SpectrumRowOf(e, row));
        const double corners[] = {vertical ? VerticalTB : row[1], vertical ? VerticalTC : row[2],
                                  vertical ? VerticalTD : row[3]};
        for (double T : corners)
          EXPECT_NEAR(DesignSpectrumEC8(e, vertical, T), DesignSpectrumEC8(e, vertical, T + 1e-9),
                      1e-7)
              << g << type << vertical << T;
      }
  TAardbeving user = Quake('B', 1);
  user.UserSpectrumType1[1] = {2.0, 0.1, 0.3, 1.0};
  EXPECT_NEAR(DesignSpectrumEC8(user, false, 0.2), 2.0 * 2.5 / 1.5, 1e-12);
  EXPECT_NEAR(DesignSpectrumEC8(user, false, 0.6), 2.0 * 2.5 / 1.5 * 0.3 / 0.6, 1e-12);
}

// The acceleration that bounds the modes up to a period: the plateau once
// T reaches TB, the value at 0 where q is so large that the first branch
// falls (2.5 / q below 2 / 3), and the branch value before TB where it rises.
TEST(DesignSpectrum, TheLargestAccelerationUpToAPeriodBoundsEveryBranch) {
  struct Case {
    double q;
    bool vertical;
    double T, largest;
  };
  const Case cases[] = {
      {1.5, false, 0.075, 1.166667},  // ground A: rising to TB 0.15
      {1.5, false, 0.15, 1.666667},
      {1.5, false, 3.0, 1.666667},    // the plateau lies below T
      {3.9, false, 0.1, 0.666667},    // falling first branch: its value at 0
      {3.9, false, 1.0, 0.666667},
      {1.5, true, 0.025, 1.05},       // vertical: TB 0.05
      {4.0, true, 0.5, 1.5},          // vertical q at most 1.5: plateau 0.9 x 2.5 / 1.5
      {1.5, false, 0.0, 0.666667},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(LargestDesignAcceleration(Quake('A', 1, c.q), c.vertical, c.T), c.largest, 5e-7)
        << c.q << (c.vertical ? " vertical " : " ") << c.T;
  EXPECT_EQ(LargestDesignAcceleration(Quake(' ', 1), false, 1.0), 0.0);
}

TEST(DesignSpectrum, DataThatSelectNoSpectrumAreRefused) {
  struct Case {
    const char* name;
    void (*change)(TAardbeving&);
  };
  const Case cases[] = {
      {"blank ground type", [](TAardbeving& e) { e.GroundType = ' '; }},
      {"ground type F", [](TAardbeving& e) { e.GroundType = 'F'; }},
      {"spectrum type 3", [](TAardbeving& e) { e.SpectrumType = 3; }},
      {"q 0", [](TAardbeving& e) { e.BehaviourFactor = 0.0; }},
      {"negative importance", [](TAardbeving& e) { e.ImportanceFactor = -1.0; }},
      {"infinite agR", [](TAardbeving& e) { e.PeakAcceleration = INFINITY; }},
      {"S 0", [](TAardbeving& e) { e.UserSpectrumType1[0][0] = 0.0; }},
      {"TB 0", [](TAardbeving& e) { e.UserSpectrumType1[0][1] = 0.0; }},
      {"TC below TB", [](TAardbeving& e) { e.UserSpectrumType1[0][2] = 0.1; }},
      {"TD below TC", [](TAardbeving& e) { e.UserSpectrumType1[0][3] = 0.3; }},
  };
  EXPECT_TRUE(EarthquakeSpectrumUsable(Quake('a', 1)));
  for (const Case& c : cases) {
    TAardbeving e = Quake('A', 1);
    c.change(e);
    EXPECT_FALSE(EarthquakeSpectrumUsable(e)) << c.name;
  }
  EXPECT_EQ(DesignSpectrumEC8(Quake(' ', 1), false, 0.3), 0.0);
}

// The sums of several components at once give each component's single
// sum to the last bit: the combined end forces of every frame that was
// combined one component at a time keep their digits. Modes 1..8 with one
// skipped, values of mixed sign and size, some 0.
TEST(Cqc, SumsOfSeveralComponentsAtOnceAreTheSingleSumsToTheBit) {
  const std::vector<std::int32_t> modes{1, 2, 3, 5, 6, 7, 8};
  std::vector<std::vector<double>> rho(9, std::vector<double>(9, 0.0));
  for (int i = 1; i <= 8; ++i)
    for (int j = 1; j <= 8; ++j) rho[Ix(i)][Ix(j)] = CqcCoefficient(1.0 / i, 1.0 / j);
  std::uint64_t seed = 7;
  std::vector<std::array<double, 5>> v(9);
  for (auto& row : v)
    for (double& x : row) {
      seed = seed * 6364136223846793005ull + 1442695040888963407ull;
      const auto bits = static_cast<std::int64_t>(seed >> 40);
      x = bits % 5 == 0 ? 0.0 : static_cast<double>(bits - (1 << 23)) * std::pow(10.0, bits % 7 - 3);
    }
  const std::array<double, 5> sums =
      CqcSums<5>(modes, rho, [&](std::int32_t i) { return v[Ix(i)]; });
  for (std::size_t l = 0; l < 5; ++l)
    EXPECT_EQ(sums[l], CqcSum(modes, rho, [&](std::int32_t i) { return v[Ix(i)][l]; })) << l;
}

TEST(Cqc, GivesTheTabulatedCoefficientsAndTheNormByHand) {
  struct Case {
    double r, rho;
  };
  for (const Case c : {Case{1.0, 1.0}, Case{0.9, 0.473028}, Case{0.8, 0.165635},
                       Case{0.5, 0.018486}}) {
    EXPECT_NEAR(CqcCoefficient(c.r, 1.0), c.rho, 5e-7) << c.r;
    EXPECT_NEAR(CqcCoefficient(1.0, c.r), c.rho, 5e-7) << "1/" << c.r;
  }
  const double rho = CqcCoefficient(0.9, 1.0);
  const std::vector<std::vector<double>> M{{0, 0, 0}, {0, 1, rho}, {0, rho, 1}};
  EXPECT_NEAR(ModalNorm(2, {0, 3, 4}, M), 6.029317, 5e-7);
  EXPECT_NEAR(ModalNorm(2, {0, 3, -4}, M), 3.694230, 5e-7);
  EXPECT_EQ(ModalNorm(0, {0, 3, 4}, M), 0.0);
  // A sum that round-off makes negative is 0, never a NaN.
  const std::vector<std::vector<double>> R{{0, 0, 0}, {0, 1, -1.0000001}, {0, -1.0000001, 1}};
  EXPECT_EQ(ModalNorm(2, {0, 1, 1}, R), 0.0);
}

// ---- The two-storey stick ------------------------------------------------------

constexpr double FloorMass = 1000.0, StoreyH = 3.0, Modulus = 2.1e11;
// k = 12EI/h^3 with omega_1^2 = (k/m)(3 - sqrt 5)/2 = (2 pi)^2.
const double StoreyK = 4.0 * std::numbers::pi * std::numbers::pi * FloorMass * 2.0 /
                       (3.0 - std::sqrt(5.0));

// Nodes at Z = 0, h, 2h; the base fixed, the floors held in Y, Z and every
// rotation; SI 3 (N, m); ground A, type 1, ag 1, q 1.5.
Job Stick(bool lumped) {
  FrameBuilder3D b;
  for (int s = 0; s <= 2; ++s) b.Node(0.0, 0.0, s * StoreyH);
  TSection3D column;
  column.E = Modulus;
  column.G = 8.1e10;
  column.Iy = column.Iz = StoreyK * StoreyH * StoreyH * StoreyH / (12.0 * Modulus);
  b.Beam(1, 2, column);
  b.Beam(2, 3, column);
  b.Fix(1);
  b.Support(2, {Free, 0, 0, 0, 0, 0});
  b.Support(3, {Free, 0, 0, 0, 0, 0});
  Job job = b.Build();
  job.UnitSystem = {true, 3};
  job.LumpedMassMatrix = lumped;
  job.MassesPresent = true;
  job.NodeMasses[1] = {FloorMass, 0.0, 0.0, 0.0};
  job.NodeMasses[2] = {FloorMass, 0.0, 0.0, 0.0};
  job.Earthquake = Quake('A', 1);
  job.Earthquake.SwitchedOn = true;
  job.Earthquake.ModeCount = 2;
  return job;
}

class ModalResponse : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    AppSettings().RtfOutput = false;
    file_ = (dir_.path() + "/job.q3u").toStdString();
    QFile f(QString::fromStdString(file_));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("ECHO\r\n");
  }
  std::string Written() const {
    QFile f(QString::fromStdString(file_));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll().toStdString().substr(6);
  }
  // The real eigen run of the earthquake, then the response.
  bool Respond(Job& job, ModalResponseTables3D* tables = nullptr) {
    state_.OutputFileName = file_;
    EigenRunSteps steps;
    steps.Report = fixed_;
    EarthquakeEigenRun3D eigen = RunEigenfrequenciesEarthquake3D(job, state_, ui_, steps);
    EXPECT_FALSE(eigen.Failed);
    const std::int32_t m = EarthquakeModeCount3D(job);
    const bool ok = WriteModalResponseReport3D(job, state_, ui_, eigen.Masses, m, file_, tables,
                                               nullptr, fixed_);
    EXPECT_TRUE(eigen.Masses.LumpedMassVector3D.empty() && eigen.Masses.FullMass.Blocks.empty());
    return ok;
  }

  ScopedSettings settings_;
  QTemporaryDir dir_;
  std::string file_;
  // The tables in fixed decimals.
  ReportChoices fixed_{.Scientific = false};
  ProgramState state_;
  RecordingUserInterface ui_;
};

TEST_F(ModalResponse, TheStickGivesItsHandValuesWithLumpedAndConsistentMasses) {
  for (bool lumped : {true, false}) {
    SCOPED_TRACE(lumped ? "lumped" : "consistent");
    Job job = Stick(lumped);
    ModalResponseTables3D t;
    ASSERT_TRUE(Respond(job, &t));
    ASSERT_EQ(t.Modes, 2);
    EXPECT_NEAR(t.Period[1], 1.0, 1e-7);
    EXPECT_NEAR(t.Period[2], 0.381966, 5e-7);
    EXPECT_NEAR(t.Gamma[1][1], 1.170820, 5e-7);
    EXPECT_NEAR(t.Gamma[2][1], 0.276393, 5e-7);
    EXPECT_NEAR(t.Meff[1][1], 1894.427, 5e-4);
    EXPECT_NEAR(t.Meff[2][1], 105.573, 5e-4);
    EXPECT_NEAR(t.TotalMeff[1], 2000.0, 1e-6);
    EXPECT_NEAR(t.Sa[1][1], 0.666667, 5e-7);
    EXPECT_NEAR(t.Sa[2][1], 1.666667, 5e-7);
    EXPECT_NEAR(t.Force[1][1], 1262.951, 5e-4);
    EXPECT_NEAR(t.Force[2][1], 175.955, 5e-4);
    EXPECT_NEAR(t.CombinedForce[1], 1276.692, 5e-4);
    for (int d : {2, 3})
      for (int j : {1, 2}) {
        EXPECT_EQ(t.Gamma[j][d], 0.0);
        EXPECT_EQ(t.Force[j][d], 0.0);
      }
    const TAardbeving& e = job.Earthquake;
    EXPECT_NEAR(e.ModalDisplacements[1][2][1], 0.0122194, 5e-8);
    EXPECT_NEAR(e.ModalDisplacements[1][3][1], 0.0197715, 5e-8);
    EXPECT_NEAR(e.ModalDisplacements[2][2][1], 0.0017024, 5e-8);
    EXPECT_NEAR(e.ModalDisplacements[2][3][1], -0.0010522, 5e-8);
    EXPECT_NEAR(e.ModalCorrelation[1][2], 0.0088557, 5e-8);
    EXPECT_EQ(e.ModalCorrelation[2][1], e.ModalCorrelation[1][2]);
    EXPECT_NEAR(e.CombinedDisplacements[2][0], 0.0123524, 5e-8);
    EXPECT_NEAR(e.CombinedDisplacements[3][0], 0.0197902, 5e-8);
    EXPECT_EQ(e.CombinedDisplacements[3][1], 0.0);
    EXPECT_EQ(e.EarthquakeModesUsed, 2);
    // Without the extended output nothing is written.
    EXPECT_EQ(Written(), "");
  }
}

// x^T A^-1 x for a small dense symmetric positive definite A, by Gaussian
// elimination.
double InverseForm(std::vector<std::vector<double>> A, std::vector<double> x) {
  const std::size_t n = x.size();
  std::vector<double> y = x;
  for (std::size_t p = 0; p < n; ++p)
    for (std::size_t r = p + 1; r < n; ++r) {
      const double f = A[r][p] / A[p][p];
      for (std::size_t c = p; c < n; ++c) A[r][c] -= f * A[p][c];
      y[r] -= f * y[p];
    }
  for (std::size_t p = n; p-- > 0;) {
    for (std::size_t c = p + 1; c < n; ++c) y[p] -= A[p][c] * y[c];
    y[p] /= A[p][p];
  }
  double s = 0.0;
  for (std::size_t i = 0; i < n; ++i) s += x[i] * y[i];
  return s;
}

// A portal of two columns and a girder with an arm off its corner (beam
// masses 78.5 kg/m), node 5 at the arm's end carrying `nodeMass` (mass,
// three rotary inertias); SI 3, ground B.
Job PortalWithNodeMass(bool lumped, std::array<double, 4> nodeMass) {
  FrameBuilder3D b;
  b.Node(0, 0, 0), b.Node(0, 0, 3), b.Node(4, 0, 3), b.Node(4, 0, 0), b.Node(4, 3, 3);
  TSection3D s;
  s.E = 2.1e11, s.G = 8.1e10;
  b.Beam(1, 2, s), b.Beam(2, 3, s), b.Beam(3, 4, s), b.Beam(3, 5, s);
  b.Fix(1), b.Fix(4);
  Job job = b.Build();
  job.UnitSystem = {true, 3};
  job.LumpedMassMatrix = lumped;
  for (int beam = 1; beam <= 4; ++beam) SetMass3D(job, beam, 7850.0, 2e-4);
  job.MassesPresent = true;
  job.NodeMasses[4] = nodeMass;
  job.Earthquake = Quake('B', 1);
  job.Earthquake.SwitchedOn = true;
  return job;
}

// A frame with beam masses: over all modes the effective masses of a
// direction add up to r^T M_ff^-1 r, with r the free rows of M times the
// influence vector of the direction over every DOF (the supports move with
// the ground). With lumped masses r = M_ff iota, so the sum is the mass the
// free DOFs carry in that direction.
TEST_F(ModalResponse, EffectiveMassesOfAllModesAddUpToTheMassThatMovesWithTheGround) {
  for (bool lumped : {false, true}) {
    SCOPED_TRACE(lumped ? "lumped" : "consistent");
    // Rotational inertia would give a lumped matrix modes beyond the
    // translations: tested on its own below.
    const double r = lumped ? 0.0 : 10.0;
    Job job = PortalWithNodeMass(lumped, {500.0, r, r, r});

    EigenArrays a;
    NumberFreeDofsDyn3D(job, a);
    state_.OutputFileName = file_;
    EarthquakeEigenRun3D eigen = RunEigenfrequenciesEarthquake3D(job, state_, ui_, {});
    ASSERT_FALSE(eigen.Failed);
    const std::int64_t dofs = 6 * job.NodeCount;
    auto M = [&](std::int64_t r, std::int64_t c) {
      return lumped ? (r == c ? eigen.Masses.LumpedMassVector3D[r] : 0.0)
                    : eigen.Masses.FullMass.Entry(r, c);
    };
    std::vector<std::int64_t> free;
    // The free DOFs that carry mass (with lumped masses the translations).
    for (std::int64_t r = 1; r <= dofs; ++r)
      if (a.RowOf(r) >= 0 && M(r, r) > 0.0) free.push_back(r);
    std::vector<std::vector<double>> Mff(free.size(), std::vector<double>(free.size()));
    for (std::size_t i = 0; i < free.size(); ++i)
      for (std::size_t j = 0; j < free.size(); ++j) Mff[i][j] = M(free[i], free[j]);
    std::array<double, 4> expected{};
    for (int d = 1; d <= 3; ++d) {
      std::vector<double> r(free.size(), 0.0);
      for (std::size_t i = 0; i < free.size(); ++i)
        for (std::int64_t k = 1; k <= job.NodeCount; ++k) r[i] += M(free[i], 6 * (k - 1) + d);
      expected[d] = InverseForm(Mff, r);
    }
    const std::int32_t m = EarthquakeModeCount3D(job);
    ModalResponseTables3D t;
    ASSERT_TRUE(WriteModalResponseReport3D(job, state_, ui_, eigen.Masses, m, file_, &t));
    for (int d = 1; d <= 3; ++d)
      EXPECT_NEAR(t.TotalMeff[d], expected[d], 1e-6 * expected[d]) << d;
  }
}

// Lumped masses with a node's rotary inertia: the rotations that carry it
// add modes with mass, and at the largest mode count the effective masses
// hold all the translational mass that moves with the ground. Beams of
// 78.5 kg/m (3, 4, 3 and 3 m) lump half their mass at each end; nodes 2, 3
// and 5 are free: (7 + 10 + 3) / 2 x 78.5 + 500 = 1285 kg in X, Y and Z.
TEST_F(ModalResponse, RotaryInertiaOfLumpedMassesLeavesNoTranslationalMassOut) {
  Job job = PortalWithNodeMass(true, {500.0, 10.0, 20.0, 30.0});
  // 9 free translations and the 3 rotations of node 5.
  EXPECT_EQ(EarthquakeModeCount3D(job), 12);
  ModalResponseTables3D t;
  ASSERT_TRUE(Respond(job, &t));
  for (int d = 1; d <= 3; ++d) EXPECT_NEAR(t.TotalMeff[d], 1285.0, 1e-6 * 1285.0) << d;
}

// Hand-made modes: a non-finite shape value stops the response with its message.
TEST_F(ModalResponse, ANonFiniteValueStopsWithItsMessage) {
  Job job = Stick(true);
  state_.results.DynWork = {1.0 / (4 * std::numbers::pi * std::numbers::pi), 0.0037};
  SizeModeShapes(state_.results.ModeShapes, 2, 3, 7);
  state_.results.ModeShapes[1][3][1] = 1.0;
  state_.results.ModeShapes[1][2][1] = NAN;
  EarthquakeMassData3D masses;
  masses.Lumped = true;
  masses.LumpedMassVector3D.assign(6 * 3 + 7, 0.0);
  masses.LumpedMassVector3D[7] = masses.LumpedMassVector3D[13] = FloorMass;
  EXPECT_FALSE(WriteModalResponseReport3D(job, state_, ui_, masses, 2, file_));
  ASSERT_EQ(ui_.events.size(), 1u);
  EXPECT_EQ(ui_.events[0].text, DivisionByErrorText);
  EXPECT_TRUE(masses.LumpedMassVector3D.empty());
}

// ---- The tables, by hand from their line rules ----------------------------------

std::string Lines(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

const std::string B7(7, ' '), B11(11, ' '), B12(12, ' ');

std::vector<std::string> Participation(bool dotted) {
  std::vector<std::string> l{
      "*** Direction dependent modal participation factors",
      "(based on scaled Eigenvectors with a maximal value of one)",
      "Modal no.  X-direction         Y-direction          Z-direction",
      "-----------+------------------+------------------+-------------",
      "   1" + B7 + " 1.170820393" + B7 + " 0.000000000" + B7 + " 0.000000000"};
  if (dotted) {
    l.push_back("  ....     ............       ............       ............");
    l.push_back("And further...");
  } else {
    l.push_back("   2" + B7 + " 0.276393202" + B7 + " 0.000000000" + B7 + " 0.000000000");
  }
  l.push_back("");
  return l;
}

std::vector<std::string> Masses(bool dotted) {
  std::vector<std::string> l{
      "*** Output modal effective masses",
      "(Total modal effective masses in each direction is about the same as for the mass of "
      "the whole frame)",
      "Modal no.  X-direction         Y-direction          Z-direction",
      "   [-]       [kg]       [%]      [kg]       [%]      [kg]        [%]",
      "----------+-------------------+--------------------+-------------------",
      "   1     " + std::string(6, ' ') + "1894.4  94.721          0.0   0.000          0.0   0.000 "};
  if (dotted) {
    l.push_back("  ....    ........... .......  ........... .......  ........... .......");
    l.push_back("And further...");
  } else {
    l.push_back("   2     " + std::string(7, ' ') +
                "105.6   5.279          0.0   0.000          0.0   0.000 ");
  }
  return l;
}

std::vector<std::string> Reactions(bool dotted) {
  const std::string dashes =
      "-------------+-----------------------+-----------------------+-----------------------";
  std::vector<std::string> l{
      "",
      "*** Modal peak reaction forces",
      "Modal no.     X-direction   Sa(Tn)    Y-direction   Sa(Tn)    Z-direction   Sa(Tn)",
      "  [-]            [N]        [m/s2]       [N]        [m/s2]       [N]        [m/s2]",
      dashes,
      // Sa of the vertical spectrum at T = 1 s: 1.5 x 0.15 / 1.
      "   1        " + std::string(6, ' ') + "1263.0    0.66667          0.0    0.66667" +
          "          0.0    0.22500"};
  if (dotted)
    l.push_back("  ....       ...........             ...........             ...........");
  else
    // At T = 0.381966 s: vertical 1.5 x 0.15 / T = 0.589058.
    l.push_back("   2        " + std::string(7, ' ') + "176.0    1.66667          0.0    1.66667" +
                "          0.0    0.58906");
  l.push_back(dashes);
  l.push_back("Total       " + std::string(6, ' ') + "1438.9" + B12 + "         0.0" + B12 +
              "         0.0");
  l.push_back("Combined results (CQC rule)");
  l.push_back("Total       " + std::string(6, ' ') + "1276.7" + B12 + "         0.0" + B12 +
              "         0.0");
  l.push_back("SRSS rule; combined total:      1276.7 [N]");
  l.push_back("");
  return l;
}

TEST_F(ModalResponse, TheExtendedOutputWritesTheThreeTablesByTheirLineRules) {
  for (int listed : {2, 1}) {
    SCOPED_TRACE(listed);
    ASSERT_TRUE(QFile::resize(QString::fromStdString(file_), 6));
    Job job = Stick(true);
    job.Earthquake.ExtendedOutput = true;
    job.Earthquake.ModeCount = listed;
    ModalResponseTables3D t;
    ASSERT_TRUE(Respond(job, &t));
    const bool dotted = listed == 1;
    std::vector<std::string> expected = Participation(dotted);
    for (const auto& part : {Masses(dotted), Reactions(dotted)})
      expected.insert(expected.end(), part.begin(), part.end());
    const std::string written = Written();
    // The eigen listing of the extended output comes first.
    const std::size_t tables = written.find("*** " + Text(4666));
    ASSERT_NE(tables, std::string::npos) << written;
    EXPECT_EQ(written.substr(tables), Lines(expected));
    // The same arrays as without the extended output.
    EXPECT_NEAR(job.Earthquake.CombinedDisplacements[3][0], 0.0197902, 5e-8);
  }
}

TEST_F(ModalResponse, ForcesPrintInTheUnitOfTheSystem) {
  struct Case {
    int unitNo;
    double agR;  // the same 1 m/s2 in the length unit of the job
    const char* unitLine;
    const char* srss;
  };
  const Case cases[] = {
      {1, 1.0,
       "  [-]            [kN]       [m/s2]       [kN]       [m/s2]       [kN]       [m/s2]",
       "SRSS rule; combined total:         1.3 [kN]"},
      {2, 1000.0,
       "  [-]            [kN]       [mm/s2]      [kN]       [mm/s2]      [kN]       [mm/s2]",
       "SRSS rule; combined total:         1.3 [kN]"},
      {3, 1.0,
       "  [-]            [N]        [m/s2]       [N]        [m/s2]       [N]        [m/s2]",
       "SRSS rule; combined total:      1276.7 [N]"},
      {4, 1000.0,
       "  [-]            [N]        [mm/s2]      [N]        [mm/s2]      [N]        [mm/s2]",
       "SRSS rule; combined total:      1276.7 [N]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unitNo);
    ASSERT_TRUE(QFile::resize(QString::fromStdString(file_), 6));
    Job job = Stick(true);
    // The same frame in the job's units: lengths in mm for SI 2 and 4,
    // forces in kN for SI 1 and 2.
    const bool mm = c.unitNo == 2 || c.unitNo == 4, kN = c.unitNo <= 2;
    job.UnitSystem = {true, static_cast<std::uint8_t>(c.unitNo)};
    for (auto& xyz : job.NodeCoords)
      for (double& v : xyz) v *= mm ? 1000.0 : 1.0;
    for (auto& p : job.BeamProps.PropertyRows) {
      const double stress = (kN ? 1e-3 : 1.0) * (mm ? 1e-6 : 1.0);
      p[Prop3EModulus] *= stress;
      p[Prop3ShearModulus] *= stress;
      p[Prop3Area] *= mm ? 1e6 : 1.0;
      for (int k : {Prop3Ixx, Prop3Iyy, Prop3Izz, Prop3Polar}) p[k] *= mm ? 1e12 : 1.0;
    }
    job.Earthquake.PeakAcceleration = c.agR;
    job.Earthquake.ExtendedOutput = true;
    ModalResponseTables3D t;
    ASSERT_TRUE(Respond(job, &t));
    EXPECT_NEAR(t.Period[1], 1.0, 1e-7);
    // Displacements in the job's length unit.
    EXPECT_NEAR(job.Earthquake.CombinedDisplacements[3][0], 0.0197902 * (mm ? 1000.0 : 1.0),
                5e-8 * (mm ? 1000.0 : 1.0));
    const std::string written = Written();
    EXPECT_NE(written.find("\r\n" + std::string(c.unitLine) + "\r\n"), std::string::npos)
        << written;
    EXPECT_NE(written.find("\r\n" + std::string(c.srss) + "\r\n"), std::string::npos) << written;
  }
}

}  // namespace
}  // namespace quorv::modal_response_test
