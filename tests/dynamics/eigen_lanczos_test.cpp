// The Lanczos path of the eigenfrequency analyses, on the band and on the
// sparse factor of K, against the dense solver and against closed forms:
// the same frequencies and modes (repeated ones as subspaces), the same
// reports, the same refusals, the fallbacks that never end the program,
// the choice of path by size, the choice of factor, and the band order.
#include "dynamics/eigen_lanczos.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <regex>

#include "../engine3d/engine_3d_fixture.h"
#include "dynamics/eigen_runs.h"
#include "eigen_test_support.h"
#include "model/band_cholesky.h"
#include "model/localized_texts.h"
#include "model/result_vectors.h"
#include "model/settings.h"
#include "model/sparse_cholesky.h"

namespace quorv::eigen_lanczos_test {
namespace {

constexpr double LanczosPi = std::numbers::pi;

struct LanczosFrame {
  const char* name;
  bool threeD;
  std::function<Job()> make;
  int modes;
};

// Numbers, builds and solves `job` for `modes` modes on `path`, the
// Lanczos path on `factor`.
void SolveOnPath(const Job& job, bool threeD, int modes, EigenPath path, EigenRun& run,
                 LanczosFactor factor = LanczosFactor::ByEstimate) {
  ScopedEigenPath forced(path);
  ScopedLanczosFactor forcedFactor(factor);
  if (threeD)
    NumberFreeDofsDyn3D(job, run.a);
  else
    NumberFreeDofsDyn2D(job, run.a);
  run.a.ModesWanted = modes;
  if (threeD) {
    ASSERT_TRUE(BuildSystemMatricesDyn3D(job, run.state, run.ui, run.a, nullptr));
    SolveEigenproblem3D(job, run.state, run.ui, run.a, run.failed);
  } else {
    ASSERT_TRUE(CalcEigenfrequencies2D(job, run.state, run.ui, run.a));
    SolveEigenproblem2D(run.state, run.ui, run.a, run.failed);
  }
}

// The columns [first, last) of the modes as an orthonormal basis
// (Gram-Schmidt twice).
std::vector<std::vector<double>> OrthonormalModes(const EigenRun& run, int first, int last) {
  std::vector<std::vector<double>> q;
  const std::int32_t n = run.a.DofCount;
  for (int j = first; j < last; ++j) {
    std::vector<double> v(static_cast<std::size_t>(n));
    for (std::int32_t r = 0; r < n; ++r) v[static_cast<std::size_t>(r)] = run.a.Vectors[r][j];
    for (int pass = 0; pass < 2; ++pass)
      for (const auto& u : q) {
        double d = 0.0;
        for (std::size_t r = 0; r < v.size(); ++r) d += u[r] * v[r];
        for (std::size_t r = 0; r < v.size(); ++r) v[r] -= d * u[r];
      }
    double norm = 0.0;
    for (double x : v) norm += x * x;
    for (double& x : v) x /= std::sqrt(norm);
    q.push_back(v);
  }
  return q;
}

// How far the subspace of b's basis lies outside a's: |Qb - Qa Qa^T Qb|_F.
double SubspaceDistance(const std::vector<std::vector<double>>& a,
                        const std::vector<std::vector<double>>& b) {
  double sum = 0.0;
  for (const auto& v : b) {
    std::vector<double> rest = v;
    for (const auto& u : a) {
      double d = 0.0;
      for (std::size_t r = 0; r < v.size(); ++r) d += u[r] * v[r];
      for (std::size_t r = 0; r < v.size(); ++r) rest[r] -= d * u[r];
    }
    for (double x : rest) sum += x * x;
  }
  return std::sqrt(sum);
}

bool TiedLargestOfBothSigns(const EigenRun& run, int column) {
  double high = 0.0, low = 0.0;
  for (std::int32_t r = 0; r < run.a.DofCount; ++r) {
    high = std::max(high, run.a.Vectors[r][column]);
    low = std::min(low, run.a.Vectors[r][column]);
  }
  return std::abs(high + low) <= 1e-9;
}

// Frequencies within 1e-8; a single mode component by component within
// 1e-6 after the scaling rule; modes of one repeated frequency as subspaces.
void ExpectSameModes(const EigenRun& dense, const EigenRun& lanczos, int modes) {
  ASSERT_EQ(lanczos.a.Vectors.cols(), modes);
  for (int j = 1; j <= modes; ++j)
    EXPECT_NEAR(lanczos.Omega(j), dense.Omega(j), 1e-8 * dense.Omega(j)) << "mode " << j;
  for (int first = 0; first < modes;) {
    int last = first + 1;
    while (last < modes && std::abs(dense.Lambda(last + 1) - dense.Lambda(first + 1)) <=
                               1e-6 * dense.Lambda(first + 1))
      ++last;
    if (last == first + 1) {
      // Where the largest components of opposite sign are equal to rounding
      // (a symmetric frame), either may be scaled to +1.
      const double sign = TiedLargestOfBothSigns(dense, first) &&
                                  std::abs(lanczos.a.Vectors[0][first] + dense.a.Vectors[0][first]) <
                                      std::abs(lanczos.a.Vectors[0][first] - dense.a.Vectors[0][first])
                              ? -1.0
                              : 1.0;
      for (std::int32_t r = 0; r < dense.a.DofCount; ++r)
        EXPECT_NEAR(lanczos.a.Vectors[r][first], sign * dense.a.Vectors[r][first], 1e-6)
            << "mode " << first + 1 << " row " << r;
    } else {
      EXPECT_LE(SubspaceDistance(OrthonormalModes(dense, first, last),
                                 OrthonormalModes(lanczos, first, last)),
                1e-6)
          << "modes " << first + 1 << ".." << last;
    }
    first = last;
  }
}

Job LanczosCantilever2D(int elements, bool lumped) {
  FrameBuilder2D b = Beam2D(elements, 3.0, 2.1e11, 1e-2, 1e-4, 7850.0);
  b.Fix(1);
  Job job = b.Build();
  job.LumpedMassMatrix = lumped;
  return job;
}

Job LanczosPortals2D(bool lumped) {
  Job job = PortalGrid2D(3, 4);
  for (auto& p : job.BeamProps.PropertyRows) p[PropDensity] = 7850.0;
  job.LumpedMassMatrix = lumped;
  job.MassesPresent = true;
  for (auto& m : job.NodeMasses) m = {2.0, 0.5, 0, 0};
  return job;
}

Job LanczosBuilding3D(int nx, int ny, int nz, bool lumped, bool squareColumns = false) {
  Job job = BuildingFrame3D(nx, ny, nz);
  for (auto& p : job.BeamProps.PropertyRows) {
    if (squareColumns && p[Prop3Iyy] == 2.5e-4) p[Prop3Izz] = p[Prop3Iyy];
    p[Prop3Density] = 7850.0;
    p[Prop3Polar] = p[Prop3Iyy] + p[Prop3Izz];
  }
  job.LumpedMassMatrix = lumped;
  job.StaticCalculation3D = false;
  return job;
}

const std::vector<LanczosFrame>& FramesOfEveryKind() {
  static const std::vector<LanczosFrame> frames{
      {"2D cantilever, consistent", false, [] { return LanczosCantilever2D(24, false); }, 6},
      {"2D cantilever, lumped: the rotations carry no mass", false,
       [] { return LanczosCantilever2D(24, true); }, 6},
      {"2D portals with node masses, consistent", false, [] { return LanczosPortals2D(false); }, 8},
      {"2D portals with node masses, lumped", false, [] { return LanczosPortals2D(true); }, 8},
      {"3D building, consistent", true, [] { return LanczosBuilding3D(2, 3, 3, false); }, 10},
      {"3D building, lumped: the rotations carry no mass", true,
       [] { return LanczosBuilding3D(3, 2, 2, true); }, 10},
      {"3D symmetric building: repeated frequencies", true,
       [] { return LanczosBuilding3D(2, 2, 3, false, true); }, 8},
  };
  return frames;
}

TEST(EigenLanczos, BothPathsGiveTheSameModesOnFramesOfEveryKind) {
  for (const LanczosFrame& f : FramesOfEveryKind()) {
    const Job job = f.make();
    EigenRun dense;
    SolveOnPath(job, f.threeD, f.modes, EigenPath::Dense, dense);
    ASSERT_FALSE(dense.failed) << f.name;
    EXPECT_EQ(dense.a.Vectors.cols(), dense.a.DofCount) << f.name;
    for (const LanczosFactor factor : {LanczosFactor::Band, LanczosFactor::Sparse}) {
      const bool sparse = factor == LanczosFactor::Sparse;
      SCOPED_TRACE(std::string(f.name) + (sparse ? ", sparse factor" : ", band factor"));
      EigenRun lanczos;
      const EigenPathTally before = EigenPathCounts();
      const std::int64_t sparseBefore = SparseFactorCount();
      SolveOnPath(job, f.threeD, f.modes, EigenPath::Lanczos, lanczos, factor);
      const EigenPathTally after = EigenPathCounts();
      ASSERT_FALSE(lanczos.failed);
      EXPECT_EQ(after.dense, before.dense);
      EXPECT_EQ(after.lanczos - before.lanczos, 1);
      EXPECT_EQ(after.fallbacks, before.fallbacks);
      EXPECT_EQ(SparseFactorCount() - sparseBefore, sparse ? 1 : 0);
      EXPECT_EQ(LastLanczosStats().SparseFactor, sparse);
      ExpectSameModes(dense, lanczos, f.modes);
      EXPECT_EQ(lanczos.ui.TextNumbers(), std::vector<int>{});
      // The dense road's lines and the one that names the factor.
      ASSERT_EQ(lanczos.ui.log.size(), dense.ui.log.size() + 1);
      EXPECT_EQ(std::count_if(lanczos.ui.log.begin(), lanczos.ui.log.end(),
                              [&](const std::string& line) {
                                return line.rfind(Text(sparse ? 9720 : 9718), 0) == 0;
                              }),
                1);
    }
  }
}

// A solution grown on one factor: one mode, then the rest beside it (the
// symmetric building's repeated pair split between the two).
TEST(EigenLanczos, ModesSolvedBesideTheOnesBeforeAreTheLowestToo) {
  for (const LanczosFrame& f : FramesOfEveryKind()) {
    const Job job = f.make();
    EigenRun dense;
    SolveOnPath(job, f.threeD, f.modes, EigenPath::Dense, dense);
    ASSERT_FALSE(dense.failed) << f.name;
    for (const LanczosFactor factor : {LanczosFactor::Band, LanczosFactor::Sparse}) {
      SCOPED_TRACE(std::string(f.name) +
                   (factor == LanczosFactor::Sparse ? ", sparse factor" : ", band factor"));
      ScopedEigenPath forced(EigenPath::Lanczos);
      ScopedLanczosFactor forcedFactor(factor);
      EigenRun grown;
      if (f.threeD)
        NumberFreeDofsDyn3D(job, grown.a);
      else
        NumberFreeDofsDyn2D(job, grown.a);
      grown.a.ModesWanted = 1;
      std::vector<std::int32_t> asked;
      grown.a.MoreModes = [&](std::int32_t solved, const alglib::real_2d_array& vectors) {
        asked.push_back(solved);
        EXPECT_EQ(vectors.cols(), solved);
        return solved < f.modes ? f.modes : 0;
      };
      if (f.threeD) {
        ASSERT_TRUE(BuildSystemMatricesDyn3D(job, grown.state, grown.ui, grown.a, nullptr));
        SolveEigenproblem3D(job, grown.state, grown.ui, grown.a, grown.failed);
      } else {
        ASSERT_TRUE(CalcEigenfrequencies2D(job, grown.state, grown.ui, grown.a));
        SolveEigenproblem2D(grown.state, grown.ui, grown.a, grown.failed);
      }
      ASSERT_FALSE(grown.failed);
      // A growing run takes its modes from the block iteration, not from
      // ARPACK after a failed one.
      EXPECT_TRUE(LastLanczosStats().Blocks);
      EXPECT_EQ(asked, (std::vector<std::int32_t>{1, f.modes}));
      ExpectSameModes(dense, grown, f.modes);
    }
  }
}

TEST(EigenLanczos, TheSymmetricBuildingHasRepeatedSwayFrequencies) {
  // Guards the case above: its first two modes must really be repeated.
  EigenRun run;
  SolveOnPath(LanczosBuilding3D(2, 2, 3, false, true), true, 4, EigenPath::Lanczos, run);
  ASSERT_FALSE(run.failed);
  EXPECT_NEAR(run.Omega(1), run.Omega(2), 1e-9 * run.Omega(1));
}

// The closed forms through the Lanczos path on `factor`; `omegas` gets
// every frequency checked.
void ClosedFormsOnTheLanczosPath(LanczosFactor factor, std::vector<double>& omegas) {
  // 40 consistent elements: the third mode lies about 2e-6 above the beam's.
  constexpr double E = 2.1e11, A = 1e-2, I = 1e-4, rho = 7850.0, L = 3.0;
  const double c = std::sqrt(E * I / (rho * A)) / (L * L);
  {
    SCOPED_TRACE("simply supported beam: omega_k = (k pi)^2 sqrt(EI / rho A) / L^2");
    // X held everywhere: bending alone.
    FrameBuilder2D b = Beam2D(40, L, E, A, I, rho);
    for (int k = 2; k <= 40; ++k) b.Support(k, 0.0, FreeMarker, FreeMarker);
    b.Support(1, 0.0, 0.0, FreeMarker);
    b.Support(41, 0.0, 0.0, FreeMarker);
    EigenRun run;
    SolveOnPath(b.Build(), false, 4, EigenPath::Lanczos, run, factor);
    ASSERT_FALSE(run.failed);
    for (int k = 1; k <= 3; ++k) {
      const double w = std::pow(k * LanczosPi, 2) * c;
      EXPECT_NEAR(run.Omega(k), w, 1e-5 * w) << k;
      omegas.push_back(run.Omega(k));
    }
  }
  {
    SCOPED_TRACE("cantilever: beta L = 1.875104, 4.694091, 7.854757");
    FrameBuilder2D b = Beam2D(40, L, E, A, I, rho);
    b.Fix(1);
    for (int k = 2; k <= 41; ++k) b.Support(k, 0.0, FreeMarker, FreeMarker);
    EigenRun run;
    SolveOnPath(b.Build(), false, 4, EigenPath::Lanczos, run, factor);
    ASSERT_FALSE(run.failed);
    int k = 1;
    for (const double bl : {1.8751040687, 4.6940911330, 7.8547574382}) {
      const double w = bl * bl * c;
      EXPECT_NEAR(run.Omega(k), w, 1e-5 * w) << k;
      omegas.push_back(run.Omega(k));
      ++k;
    }
  }
  {
    // N equal storeys of stiffness k and mass m:
    // omega_j = 2 sqrt(k / m) sin((2j - 1) pi / (2 (2N + 1))).
    SCOPED_TRACE("shear building of 30 storeys");
    constexpr int N = 30;
    constexpr double H = 3.0, Ic = 8e-5, m = 5000.0;
    FrameBuilder2D b;
    for (int s = 0; s <= N; ++s) b.Node(0.0, s * H);
    TSection2D column;
    column.E = E;
    column.I = Ic;
    column.A = 1e-2;
    for (int s = 1; s <= N; ++s) b.Beam(s, s + 1, column);
    b.Fix(1);
    for (int s = 2; s <= N + 1; ++s) b.Support(s, FreeMarker, 0.0, 0.0);
    Job job = b.Build();
    job.UnitSystem = {true, 3};
    job.MassesPresent = true;
    for (int s = 1; s <= N; ++s) job.NodeMasses[static_cast<std::size_t>(s)] = {m, 0, 0, 0};
    EigenRun run;
    SolveOnPath(job, false, 5, EigenPath::Lanczos, run, factor);
    ASSERT_FALSE(run.failed);
    const double k = 12 * E * Ic / (H * H * H);
    for (int j = 1; j <= 5; ++j) {
      const double w = 2 * std::sqrt(k / m) * std::sin((2 * j - 1) * LanczosPi / (2 * (2 * N + 1)));
      EXPECT_NEAR(run.Omega(j), w, 1e-9 * w) << j;
      omegas.push_back(run.Omega(j));
    }
  }
}

TEST(EigenLanczos, ClosedFormsOnTheLanczosPathOnBothFactors) {
  std::vector<double> band, sparse;
  {
    SCOPED_TRACE("band factor");
    ClosedFormsOnTheLanczosPath(LanczosFactor::Band, band);
  }
  {
    SCOPED_TRACE("sparse factor");
    ClosedFormsOnTheLanczosPath(LanczosFactor::Sparse, sparse);
  }
  // Two factors of one K: the frequencies agree far closer than the
  // elements do with the beam. Their rounding differs with the number of
  // BLAS threads the factors get on the machine at hand, so the bound is
  // the Lanczos run's own accuracy, not the last digits.
  ASSERT_EQ(sparse.size(), band.size());
  for (std::size_t i = 0; i < band.size(); ++i)
    EXPECT_NEAR(sparse[i], band[i], 1e-9 * band[i]) << i;
}

class EigenLanczosRuns : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    AppSettings().RtfOutput = false;
    state_.OutputFileName = (dir_.path() + "/job.qvu").toStdString();
  }
  std::string Output() const {
    QFile f(QString::fromStdString(state_.OutputFileName));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
  }
  // The whole run of OK with `modes` modes; false when refused.
  bool Run(const Job& job, bool threeD, int modes, EigenPath path,
           LanczosFactor factor = LanczosFactor::ByEstimate) {
    ScopedEigenPath forced(path);
    ScopedLanczosFactor forcedFactor(factor);
    QFile::remove(QString::fromStdString(state_.OutputFileName));
    ui_ = RecordingUserInterface();
    Job copy = job;
    EigenArrays a;
    if (threeD) {
      NumberFreeDofsDyn3D(copy, a);
      return ComputeEigenfrequencies3D(copy, state_, ui_, a, modes, {});
    }
    NumberFreeDofsDyn2D(copy, a);
    return ComputeEigenfrequencies2D(copy, state_, ui_, a, modes, {});
  }

  ScopedSettings settings_;
  QTemporaryDir dir_;
  ProgramState state_;
  RecordingUserInterface ui_;
};

// A component of round-off size (below 1e-12, printed as 1e-16 or so) has
// no digits to compare: it becomes "~0".
std::string WithoutRoundOff(const std::string& report) {
  static const std::regex tiny(R"([ -]\d\.\d{5}E-(1[2-9]|[2-9]\d))");
  return std::regex_replace(report, tiny, " ~0");
}

TEST_F(EigenLanczosRuns, TheReportsOfBothPathsAreTheSameBytesButRoundOff) {
  for (const bool threeD : {false, true}) {
    SCOPED_TRACE(threeD ? "3D" : "2D");
    // A mass at one corner takes away the symmetry, under which two
    // components of a mode can tie for the largest with either sign.
    Job job = threeD ? LanczosBuilding3D(2, 3, 2, false) : LanczosPortals2D(false);
    job.MassesPresent = true;
    job.NodeMasses[static_cast<std::size_t>(job.NodeCount - 1)][0] += 300.0;
    ASSERT_TRUE(Run(job, threeD, 6, EigenPath::Dense));
    const std::string dense = Output();
    EXPECT_NE(dense.find("Eigen-mode no. 6"), std::string::npos);
    for (const LanczosFactor factor : {LanczosFactor::Band, LanczosFactor::Sparse}) {
      SCOPED_TRACE(factor == LanczosFactor::Sparse ? "sparse factor" : "band factor");
      ASSERT_TRUE(Run(job, threeD, 6, EigenPath::Lanczos, factor));
      EXPECT_EQ(WithoutRoundOff(Output()), WithoutRoundOff(dense));
    }
  }
}

TEST_F(EigenLanczosRuns, AStiffnessThatCannotBeFactorisedIsRefusedOnEveryPath) {
  struct Case {
    const char* name;
    bool threeD;
    std::function<Job()> make;
  };
  const std::vector<Case> cases{
      {"2D frame without supports", false,
       [] {
         Job j = LanczosCantilever2D(12, false);
         j.NodeSupports[1] = {FreeMarker, FreeMarker, FreeMarker, 0, 0, 0};
         return j;
       }},
      {"2D frame with a node without beams", false,
       [] {
         Job j = LanczosCantilever2D(12, false);
         j.NodeCount += 1;
         SetNodeArrayLengths(j);
         j.NodeCoords.back() = {9.0, 9.0, 0.0};
         return j;
       }},
      {"3D building with a free-floating beam", true,
       [] {
         Job j = LanczosBuilding3D(2, 2, 2, false);
         FrameBuilder3D b;
         b.job() = j;
         const std::int32_t n1 = b.Node(50, 50, 0), n2 = b.Node(56, 50, 0);
         const std::int32_t beam = b.Beam(n1, n2);
         j = b.Build();
         SetMass3D(j, beam, 7850.0, 1e-4);
         return j;
       }},
  };
  struct Road {
    const char* name;
    EigenPath path;
    LanczosFactor factor;
  };
  const std::vector<Road> roads{
      {", dense", EigenPath::Dense, LanczosFactor::ByEstimate},
      {", Lanczos on the band", EigenPath::Lanczos, LanczosFactor::Band},
      {", Lanczos on the sparse factor", EigenPath::Lanczos, LanczosFactor::Sparse},
  };
  for (const Case& c : cases) {
    for (const Road& road : roads) {
      SCOPED_TRACE(std::string(c.name) + road.name);
      const std::int64_t sparseBefore = SparseFactorCount();
      EXPECT_FALSE(Run(c.make(), c.threeD, 4, road.path, road.factor));
      EXPECT_EQ(ui_.TextNumbers(), std::vector<int>{4343});
      EXPECT_EQ(Output(), "");
      EXPECT_EQ(SparseFactorCount() - sparseBefore, road.factor == LanczosFactor::Sparse ? 1 : 0);
    }
  }
}

struct LanczosProcessEnded {
  int status;
};

// A stiff beam hung from its support by a beam 1e12 times softer: K is
// positive definite, but a pivot of its band factor falls within the guard.
Job SoftlyHeldBeam2D() {
  FrameBuilder2D b;
  for (int k = 0; k <= 2; ++k) b.Node(k * 1.0, 0.0);
  TSection2D stiff;
  stiff.E = 2.1e11;
  stiff.A = 1e-2;
  stiff.I = 1e-4;
  stiff.Density = 7850.0;
  TSection2D soft = stiff;
  soft.E = stiff.E * 1e-12;
  b.Beam(1, 2, soft);
  b.Beam(2, 3, stiff);
  b.Fix(1);
  Job job = b.Build();
  job.UnitSystem = {true, 3};
  return job;
}

TEST_F(EigenLanczosRuns, AnUnreliableFactorFallsBackToTheDenseSolverWhereItFits) {
  ScopedProcessEndHook hook([](int status) { throw LanczosProcessEnded{status}; });
  const Job job = SoftlyHeldBeam2D();
  ASSERT_TRUE(Run(job, false, 2, EigenPath::Dense));
  const std::string dense = Output();
  {
    SCOPED_TRACE("the dense solver fits: its results");
    const EigenPathTally before = EigenPathCounts();
    EXPECT_TRUE(Run(job, false, 2, EigenPath::Lanczos));
    EXPECT_EQ(EigenPathCounts().fallbacks - before.fallbacks, 1);
    EXPECT_EQ(EigenPathCounts().dense - before.dense, 1);
    EXPECT_EQ(EigenPathCounts().lanczos, before.lanczos);
    EXPECT_EQ(Output(), dense);
  }
  {
    SCOPED_TRACE("the dense solver does not fit: 4343, and the program goes on");
    const std::uint64_t needed = 8 * static_cast<std::uint64_t>(EigenWorkEntries(6));
    ScopedFreeMemoryQuery query([needed] { return needed - 1; });
    EXPECT_FALSE(Run(job, false, 2, EigenPath::Lanczos));
    EXPECT_EQ(ui_.TextNumbers(), std::vector<int>{4343});
    EXPECT_EQ(Output(), "");
  }
  {
    SCOPED_TRACE("the sparse factor within the guard: the band, then the dense solver");
    const EigenPathTally before = EigenPathCounts();
    const std::int64_t sparseBefore = SparseFactorCount();
    const FastBandTally bandBefore = FastBandCounts();
    EXPECT_TRUE(Run(job, false, 2, EigenPath::Lanczos, LanczosFactor::Sparse));
    EXPECT_EQ(SparseFactorCount() - sparseBefore, 1);
    EXPECT_EQ(FastBandCounts().gaveUp - bandBefore.gaveUp, 1);
    EXPECT_EQ(EigenPathCounts().fallbacks - before.fallbacks, 1);
    EXPECT_EQ(EigenPathCounts().lanczos, before.lanczos);
    EXPECT_EQ(Output(), dense);
  }
}

TEST_F(EigenLanczosRuns, TheLanczosPathChecksItsOwnMemoryFirst) {
  ScopedProcessEndHook hook([](int status) { throw LanczosProcessEnded{status}; });
  ScopedFreeMemoryQuery query([] { return std::uint64_t{1000}; });
  EXPECT_THROW(Run(LanczosBuilding3D(2, 2, 2, false), true, 4, EigenPath::Lanczos),
               LanczosProcessEnded);
  EXPECT_EQ(ui_.TextNumbers(), std::vector<int>{1598});
}

// K of `job`'s free DOFs for a Lanczos run of `modes` modes, finished,
// with its band order.
struct StiffnessOf {
  EigenRun run;
  BandOrder order;
  StiffnessOf(const Job& job, bool threeD, int modes) {
    ScopedEigenPath lanczos(EigenPath::Lanczos);
    if (threeD)
      NumberFreeDofsDyn3D(job, run.a);
    else
      NumberFreeDofsDyn2D(job, run.a);
    run.a.ModesWanted = modes;
    if (threeD)
      EXPECT_TRUE(BuildSystemMatricesDyn3D(job, run.state, run.ui, run.a, nullptr));
    else
      EXPECT_TRUE(CalcEigenfrequencies2D(job, run.state, run.ui, run.a));
    run.a.SparseStiff.Finish(run.a.DofCount);
    order = OrderForBand(run.a.SparseStiff);
  }
  const SparseSymmetric& K() const { return run.a.SparseStiff; }
};

TEST(EigenLanczos, TheChoiceTakesTheSparseFactorForAWideBuildingAndTheBandForAChain) {
  struct Case {
    const char* name;
    Job job;
    bool threeD;
    bool analysed;
    bool sparse;
  };
  // The band order runs along a plan direction, so that the band holds one
  // cross-section of the building: the sparse factor pays for a building
  // wide and low, not yet for 14 x 14 bays of 6 storeys (about a third of
  // the band's operations).
  const std::vector<Case> cases{
      {"a building 35 x 35 bays wide of 2 storeys", LanczosBuilding3D(35, 35, 2, true), true, true,
       true},
      {"a building 14 x 14 bays wide of 6 storeys", LanczosBuilding3D(14, 14, 6, true), true, true,
       false},
      {"a chain of 3000 beams", LanczosCantilever2D(3000, false), false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StiffnessOf k(c.job, c.threeD, 10);
    const LanczosFactorChoice choice = ChooseLanczosFactor(k.K(), k.order, 10);
    EXPECT_TRUE(choice.BandFits);
    EXPECT_EQ(choice.BandFlops, BandCholeskyFlops(k.K().Size(), k.order.HalfBand));
    EXPECT_EQ(choice.BandFlops >= SparseTrialBandFlops, c.analysed) << choice.BandFlops;
    EXPECT_EQ(choice.Analysed, c.analysed);
    if (c.analysed) {
      EXPECT_EQ(SparseFactorPays(choice.BandFlops, choice.SparseFlops), c.sparse)
          << choice.BandFlops << " " << choice.SparseFlops;
    }
    ASSERT_EQ(choice.Sparse != nullptr, c.sparse);
    if (c.sparse) {
      EXPECT_EQ(choice.Sparse->Size(), k.K().Size());
      EXPECT_TRUE(choice.Sparse->Analysed());
      EXPECT_FALSE(choice.Sparse->Factorised());
    }
  }
}

// The 3D road weighs the sparse factor against the band the statics would
// factor, so that a frame gets the factor the statics give it (its own band
// order narrows the band of a tall building, which tipped the choice to the
// band where the sparse factor was the faster), and the log names it.
TEST_F(EigenLanczosRuns, A3DFrameGetsTheFactorTheStaticsChooseAndTheLogNamesIt) {
  struct Case {
    const char* name;
    Job job;
    bool sparse;
  };
  // 14 x 14 bays of 6 storeys: the road's own band holds one vertical
  // cross-section, about three times the sparse factor's operations, and
  // took the band; the statics' band holds a floor.
  const std::vector<Case> cases{
      {"a building 14 x 14 bays wide of 6 storeys", LanczosBuilding3D(14, 14, 6, true), true},
      {"a building 4 x 4 bays of 4 storeys", LanczosBuilding3D(4, 4, 4, true), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EngineRun3D statics(c.job);
    statics.Prepare();
    ASSERT_TRUE(CheckSystemMatrixSize3D(statics.job, statics.results, statics.ui));
    EXPECT_EQ(statics.engine().SparsePath3D, c.sparse);
    const std::int64_t before = SparseFactorCount();
    ASSERT_TRUE(Run(c.job, true, 10, EigenPath::Lanczos));
    EXPECT_EQ(LastLanczosStats().SparseFactor, c.sparse);
    EXPECT_EQ(SparseFactorCount() - before, c.sparse ? 1 : 0);
    const std::string named = Text(c.sparse ? 9720 : 9718);
    EXPECT_EQ(std::count_if(ui_.log.begin(), ui_.log.end(),
                            [&](const std::string& line) { return line.rfind(named, 0) == 0; }),
              1);
  }
}

// A frame whose band is cheap, so that the estimates take the band: with
// room for the sparse factor's work and not for the band's, the sparse
// factor solves it, and the program goes on.
TEST(EigenLanczos, WhereTheBandDoesNotFitTheSparseFactorSolves) {
  ScopedProcessEndHook hook([](int status) { throw LanczosProcessEnded{status}; });
  const Job job = LanczosBuilding3D(5, 5, 3, false);
  constexpr int modes = 6;
  std::int64_t bandEntries = 0, sparseEntries = 0;
  {
    const StiffnessOf k(job, true, modes);
    ScopedLanczosFactor forced(LanczosFactor::Sparse);
    const LanczosFactorChoice choice = ChooseLanczosFactor(k.K(), k.order, modes);
    ASSERT_TRUE(choice.Sparse);
    ASSERT_LT(choice.BandFlops, SparseTrialBandFlops);
    bandEntries = LanczosWorkEntries(k.K().Size(), k.order.HalfBand, modes);
    sparseEntries = LanczosSparseWorkEntries(k.K().Size(), choice.SparseBytes, modes);
    ASSERT_LT(sparseEntries, bandEntries);
  }
  EigenRun band;
  SolveOnPath(job, true, modes, EigenPath::Lanczos, band);
  ASSERT_FALSE(band.failed);
  EXPECT_FALSE(LastLanczosStats().SparseFactor);

  const std::uint64_t free = 4 * static_cast<std::uint64_t>(sparseEntries + bandEntries);
  ScopedFreeMemoryQuery query([free] { return free; });
  EigenRun sparse;
  const std::int64_t sparseBefore = SparseFactorCount();
  SolveOnPath(job, true, modes, EigenPath::Lanczos, sparse);
  ASSERT_FALSE(sparse.failed);
  EXPECT_EQ(SparseFactorCount() - sparseBefore, 1);
  EXPECT_TRUE(LastLanczosStats().SparseFactor);
  EXPECT_EQ(sparse.ui.TextNumbers(), std::vector<int>{});
  for (int j = 1; j <= modes; ++j)
    EXPECT_NEAR(sparse.Omega(j), band.Omega(j), 1e-10 * band.Omega(j)) << j;
}

TEST_F(EigenLanczosRuns, ThePathFollowsTheSizeTheModesAndTheEarthquake) {
  const Job small = LanczosBuilding3D(2, 2, 2, false);  // 108 free DOFs
  const Job large = LanczosBuilding3D(3, 3, 3, true);   // 288 free DOFs, 144 with mass
  ASSERT_LT(108, LanczosDofThreshold);
  ASSERT_GE(288, LanczosDofThreshold);
  struct Case {
    const char* name;
    const Job* job;
    int modes;
    bool lanczos;
  };
  const std::vector<Case> cases{
      {"small frame", &small, 10, false},
      {"large frame, 10 modes", &large, 10, true},
      {"large frame, every mode with mass", &large, 144, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const EigenPathTally before = EigenPathCounts();
    EXPECT_TRUE(Run(*c.job, true, c.modes, EigenPath::BySize));
    const EigenPathTally after = EigenPathCounts();
    EXPECT_EQ(after.lanczos - before.lanczos, c.lanczos ? 1 : 0);
    EXPECT_EQ(after.dense - before.dense, c.lanczos ? 0 : 1);
  }
  {
    SCOPED_TRACE("the earthquake takes every mode: dense");
    Job job = large;
    job.Earthquake.SwitchedOn = true;
    job.Earthquake.ModeCount = 10;
    const EigenPathTally before = EigenPathCounts();
    const EarthquakeEigenRun3D run = RunEigenfrequenciesEarthquake3D(job, state_, ui_, {});
    EXPECT_FALSE(run.Failed);
    EXPECT_EQ(EigenPathCounts().dense - before.dense, 1);
    EXPECT_EQ(EigenPathCounts().lanczos, before.lanczos);
  }
}

TEST(EigenLanczos, TheBandOrderNarrowsAShuffledBuilding) {
  Job job = LanczosBuilding3D(4, 3, 3, false);
  ShuffleNodeNumbers3D(job, 7);
  EigenRun run;
  NumberFreeDofsDyn3D(job, run.a);
  ASSERT_TRUE(BuildSystemMatricesDyn3D(job, run.state, run.ui, run.a, nullptr));
  run.a.SparseStiff.Finish(run.a.DofCount);
  const BandOrder order = OrderForBand(run.a.SparseStiff);
  // One floor has 20 nodes of 6 DOFs: a breadth-first order needs about a
  // floor and a half; the shuffled numbers need nearly all of them.
  EXPECT_LE(order.HalfBand, 6 * 30);
  std::vector<bool> seen(static_cast<std::size_t>(run.a.DofCount), false);
  for (const std::int32_t p : order.Position) {
    ASSERT_GE(p, 0);
    ASSERT_LT(p, run.a.DofCount);
    EXPECT_FALSE(seen[static_cast<std::size_t>(p)]);
    seen[static_cast<std::size_t>(p)] = true;
  }
}

}  // namespace
}  // namespace quorv::eigen_lanczos_test
