// The examples calculated through the run sequence, each checked against
// loads summed by hand from its own tables: the support reactions balance
// the applied forces and their moment.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "../runcontrol/recording_error_sink.h"
#include "../shell/shell_test_support.h"
#include "dynamics/eigen_runs.h"
#include "example_files.h"
#include "jobfile/job_file_3d.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "runcontrol/run_sequence.h"
#include "runcontrol/start_options.h"
#include "wizards/example_jobs.h"

namespace quorv::example_runs_test {
namespace {

constexpr double kG = 9.80665e-3;  // kN per kg

// The empty ShowOutputFile hooks replace the step that shows the report, for 2D and 3D runs alike,
// so a test goes through the whole sequence without it.
struct QuietServices : EngineRunServices {
  explicit QuietServices(ErrorMessageSink& sink) : EngineRunServices(sink) {
    Stages2D.ShowOutputFile = [](Job&, ProgramState&, UserInterface&, const std::string&) {};
    Stages3D.ShowOutputFile = [](Job&, ProgramState&, UserInterface&, const std::string&) {};
  }
};

// Members are built in the order they are declared, so sink must stay ahead of services, which
// takes it in its constructor.
struct RunFixture : ::testing::Test {
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
    // usable folder.
    ASSERT_TRUE(dir.isValid());
    AppSettings().ScientificFormat = false;
    AppSettings().RtfOutput = false;
    env.ui = &ui;
    // The path lies inside the fresh temporary folder, and nothing in these tests creates it.
    env.fixedSectionsFolder = dir.filePath(QStringLiteral("none/")).toStdString();
  }
  // Runs the job as Start calculation does; the results stay in `state`.
  void Run(Job& job, const std::string& name) {
    state.OutputFileName = dir.filePath(QString::fromStdString(name)).toStdString();
    // The unnamed stream creates or empties the file and closes it at the end of this statement,
    // before the run starts.
    std::ofstream(state.OutputFileName, std::ios::binary).flush();
    StartDialogFields fields = PrepareStartDialog(job, state);
    const RunResult result = RunCalculation(job, state, ui, services, fields);
    // A failed ASSERT leaves only this helper, not the test that called it. The callers therefore
    // check the size of the results before they index them.
    ASSERT_EQ(result.End, RunEnd::Completed) << ::testing::PrintToString(ui.TextNumbers());
  }

  QTemporaryDir dir;
  ScopedSettings settingsScope;
  ProgramState state;
  RecordingUserInterface ui;
  RecordingErrorSink sink;
  QuietServices services{sink};
  ExampleEnvironment env;
};

// ---- 2D: forces and moments about the origin --------------------------------------

struct Resultant2D {
  double fx = 0, fy = 0, m = 0;  // m counterclockwise about the origin
  // The moment is the 2D cross product of position and force: a force (0, 10) at (2, 0) adds 2 *
  // 10 - 0 * 0 = 20.
  void Force(double x, double y, double px, double py) {
    fx += px;
    fy += py;
    m += x * py - y * px;
  }
};

// A beam's ends with their offsets, direction and length.
struct Beam2D {
  double xi, yi, xj, yj, L, c, s;
  // The distance x runs from the offset start, not from the node. For a beam from (0, 0) to (3,
  // 4), L = 5, c = 0.6 and s = 0.8, so At(2.5) is (1.5, 2).
  std::array<double, 2> At(double x) const { return {xi + c * x, yi + s * x}; }
};
// Beam and node numbers count from 1 and the tables from 0, hence each - 1. The eccentricities are
// added in global axes, the first pair to the start and the second to the end. The two offset ends
// must not coincide, since the direction is divided by L.
Beam2D BeamOf(const Job& job, int b) {
  const auto& n = job.BeamNodes[b - 1];
  const auto& e = job.BeamEccentricities[b - 1];
  Beam2D g;
  g.xi = job.NodeCoords[n[0] - 1][0] + e[0];
  g.yi = job.NodeCoords[n[0] - 1][1] + e[1];
  g.xj = job.NodeCoords[n[1] - 1][0] + e[2];
  g.yj = job.NodeCoords[n[1] - 1][1] + e[3];
  g.L = std::hypot(g.xj - g.xi, g.yj - g.yi);
  g.c = (g.xj - g.xi) / g.L;
  g.s = (g.yj - g.yi) / g.L;
  return g;
}

// A load varying linearly from q1 at x1 to q2 at x2 along the beam, in the
// direction `degrees` (from global X, or from the beam axis when not global).
void LinearPiece(Resultant2D& r, const Beam2D& g, double x1, double x2, double q1, double q2,
                 double degrees, bool global) {
  // Pieces without length carry no force. Leaving here also avoids 0 / 0 when a triangle peaks at
  // a beam end or two load points share a position.
  if (x2 - x1 == 0.0) return;
  const double R = (q1 + q2) / 2 * (x2 - x1);
  // Centroid of the trapezium. With q1 = 0 and q2 = 6 from x = 0 to 3, R = 9 and xc = 3 * 12 / 18
  // = 2, two thirds of the way to the larger end. The formula needs q1 + q2 to be non-zero.
  const double xc = x1 + (x2 - x1) * (q1 + 2 * q2) / (3 * (q1 + q2));
  // A local angle is turned by the beam's own direction: 90 degrees on a beam that itself points
  // at 90 degrees becomes 180, a force along -X.
  const double phi = degrees * std::numbers::pi / 180 + (global ? 0.0 : std::atan2(g.s, g.c));
  const auto p = g.At(xc);
  r.Force(p[0], p[1], R * std::cos(phi), R * std::sin(phi));
}

// Sums only the loads entered in the tables of one case, numbered from 1. Self weight is not
// included, so the static test works it out separately for case 1.
Resultant2D AppliedLoads2D(const Job& job, int caseNo) {
  Resultant2D r;
  const std::size_t c = static_cast<std::size_t>(caseNo - 1);
  for (int n = 1; n <= job.NodeCount; ++n) {
    // Three values per node in one flat row: two forces, then a moment. Node 4 starts at index 9.
    const double* f = &job.NodalLoads[c][3 * (n - 1)];
    r.Force(job.NodeCoords[n - 1][0], job.NodeCoords[n - 1][1], f[0], f[1]);
    // A moment has the same effect about every point, so it is added without a lever arm.
    r.m += f[2];
  }
  const auto dir = [](double a) {
    return std::array<double, 2>{std::cos(a * std::numbers::pi / 180),
                                 std::sin(a * std::numbers::pi / 180)};
  };
  const auto& pl = job.PointLoads[c];
  for (int l = 0; l < job.PointLoadCounts[c]; ++l) {
    const Beam2D g = BeamOf(job, pl.Beam[l]);
    // This angle stays in degrees because dir converts it; LinearPiece does the same sum in
    // radians.
    const double phi = pl.Angle[l] + (pl.Global[l] ? 0 : std::atan2(g.s, g.c) * 180 / std::numbers::pi);
    const auto p = g.At(pl.Distance[l]);
    r.Force(p[0], p[1], pl.Size[l] * dir(phi)[0], pl.Size[l] * dir(phi)[1]);
  }
  const auto& dl = job.DistributedLoads[c];
  for (int l = 0; l < job.DistributedLoadCounts[c]; ++l) {
    const Beam2D g = BeamOf(job, dl.Beam[l]);
    LinearPiece(r, g, 0, g.L, dl.SizeI[l], dl.SizeJ[l], dl.Angle[l], dl.Global[l]);
  }
  const auto& bl = job.BlockLoads[c];
  for (int l = 0; l < job.BlockLoadCounts[c]; ++l) {
    const Beam2D g = BeamOf(job, bl.Beam[l]);
    LinearPiece(r, g, bl.DistanceLeft[l], bl.DistanceRight[l], bl.SizeLeft[l], bl.SizeRight[l],
                bl.Angle[l], bl.Global[l]);
  }
  const auto& tl = job.TriangularLoads[c];
  for (int l = 0; l < job.TriangularLoadCounts[c]; ++l) {
    const Beam2D g = BeamOf(job, tl.Beam[l]);
    // The triangle is split at its peak, rising from 0 to Size and then falling to 0 at the beam
    // end. With L = 6, a peak of 3 at distance 2 gives 3 + 6 = 9, which is 3 * 6 / 2.
    LinearPiece(r, g, 0, tl.Distance[l], 0, tl.Size[l], tl.Angle[l], tl.Global[l]);
    LinearPiece(r, g, tl.Distance[l], g.L, tl.Size[l], 0, tl.Angle[l], tl.Global[l]);
  }
  const auto& ml = job.MomentLoads[c];
  for (int l = 0; l < job.MomentLoadCounts[c]; ++l) r.m += ml.Size[l];
  if (job.ArbitraryLoadsPresent[c])
    for (int b = 1; b <= job.BeamCount; ++b) {
      // A row holds the angle at index 1, then ten pairs of position and value from index 2 on.
      const auto& row = job.ArbitraryLoads.Points[c][b - 1];
      const Beam2D g = BeamOf(job, b);
      // The points up to the last one given.
      int points = 1;
      // The last pair that is not all zero sets the count, so a zero pair in between does not cut
      // the load short. Pairs (0, 5), (2, 5) followed by zeros give two points and one piece.
      for (int i = 1; i < 10; ++i)
        if (row[2 + 2 * i] != 0 || row[3 + 2 * i] != 0) points = i + 1;
      // Each pair of neighbouring points forms one linear piece. Two points at the same position
      // make a jump in the load, and LinearPiece skips the gap of zero length between them.
      for (int i = 0; i + 1 < points; ++i)
        LinearPiece(r, g, row[2 + 2 * i], row[4 + 2 * i], row[3 + 2 * i], row[5 + 2 * i], row[1],
                    job.ArbitraryLoads.Global[c][b - 1]);
    }
  return r;
}

// Reactions go through the same Force sum about the same origin as the loads, so the two
// resultants can be compared component by component.
Resultant2D Reactions2D(const Job& job, const std::vector<std::array<double, 3>>& reactions) {
  Resultant2D r;
  for (int n = 1; n <= job.NodeCount; ++n) {
    const auto& f = reactions[n - 1];
    r.Force(job.NodeCoords[n - 1][0], job.NodeCoords[n - 1][1], f[0], f[1]);
    r.m += f[2];
  }
  return r;
}

void ExpectBalance(const Resultant2D& loads, const Resultant2D& reactions, double scale) {
  // The report's reactions are rounded to 0 below 1e-5.
  const double tol = 1e-9 * scale + 1e-4;
  // Equilibrium makes each reaction sum the negative of the load sum. The fixed 1e-4 governs the
  // tolerance until scale reaches 1e5; moments get ten times as much because lever arms multiply
  // the rounding of the forces.
  EXPECT_NEAR(reactions.fx, -loads.fx, tol);
  EXPECT_NEAR(reactions.fy, -loads.fy, tol);
  EXPECT_NEAR(reactions.m, -loads.m, tol * 10);
}

TEST_F(RunFixture, StaticExampleBalancesItsLoadsInBothUnitVersions) {
  for (const bool metric : {true, false}) {
    SCOPED_TRACE(metric ? "metric" : "imperial");
    Job job;
    job.UnitSystem = {metric, 2};
    // A fresh state keeps the metric results from being read as those of the imperial pass.
    state = ProgramState();
    BuildStaticExample2D(job, state, env);
    Run(job, metric ? "static_m.qvu" : "static_in.qvu");
    const Results& res = state.results;
    ASSERT_EQ(res.CaseReactions.size(), 2u);
    const Resultant2D loads = AppliedLoads2D(job, 2);
    const double scale = std::abs(loads.fx) + std::abs(loads.fy) + std::abs(loads.m);
    // Without this check, a case with no loads would balance trivially and prove nothing.
    ASSERT_GT(scale, 0);
    ExpectBalance(loads, Reactions2D(job, res.CaseReactions[1]), scale);
    // kG is in kN per kg, so the weight sum below holds for metric tables only.
    if (metric) {
      // Case 1: the self weight rho A L g, along the gravity angle of 90
      // degrees (+Y, the downward axis of a 2D job).
      double weight = 0;
      for (int b = 1; b <= job.BeamCount; ++b) {
        const PropertyRow& p = job.BeamProps.PropertyRows[b - 1];
        weight += p[PropDensity] * p[PropVi] * BeamOf(job, b).L * kG;
      }
      const Resultant2D r1 = Reactions2D(job, res.CaseReactions[0]);
      EXPECT_NEAR(r1.fx, 0.0, 1e-4);
      // The expected weight lies wholly in Y, which holds only for this gravity angle.
      ASSERT_EQ(job.GravityAngle, 90.0);
      EXPECT_NEAR(r1.fy, -weight, 1e-9 * weight + 1e-4);
    }
    ASSERT_EQ(res.CombinationReactions.size(), 1u);
    // The combination must be the factored sum of the two cases at every node and component: case
    // reactions of -10 and -20 give 1.7 * -10 + 1.5 * -20 = -47.
    for (int n = 1; n <= job.NodeCount; ++n)
      for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(res.CombinationReactions[0][n - 1][k],
                    1.7 * res.CaseReactions[0][n - 1][k] + 1.5 * res.CaseReactions[1][n - 1][k],
                    1e-4 + 1e-9 * scale)
            << n << " " << k;
  }
}

// ---- 3D: forces and moments about the origin --------------------------------------

struct Resultant3D {
  std::array<double, 3> f{}, m{};
  void Force(const std::array<double, 3>& x, const std::array<double, 3>& p) {
    for (int k = 0; k < 3; ++k) f[k] += p[k];
    // Cross product of position and force: (0, 0, -10) acting at (2, 0, 0) gives m[1] = 0 * 0 - 2
    // * -10 = 20.
    m[0] += x[1] * p[2] - x[2] * p[1];
    m[1] += x[2] * p[0] - x[0] * p[2];
    m[2] += x[0] * p[1] - x[1] * p[0];
  }
};

// A uniform load or the self weight of a straight beam has its resultant at the midpoint. Node
// coordinates are used as they stand, without eccentricities, as in Length3D.
std::array<double, 3> Mid(const Job& job, int b) {
  const auto& n = job.BeamNodes[b - 1];
  std::array<double, 3> x{};
  for (int k = 0; k < 3; ++k) x[k] = (job.NodeCoords[n[0] - 1][k] + job.NodeCoords[n[1] - 1][k]) / 2;
  return x;
}
double Length3D(const Job& job, int b) {
  const auto& n = job.BeamNodes[b - 1];
  double s = 0;
  for (int k = 0; k < 3; ++k) {
    const double d = job.NodeCoords[n[1] - 1][k] - job.NodeCoords[n[0] - 1][k];
    s += d * d;
  }
  return std::sqrt(s);
}

// Nodal loads, uniform global loads per unit beam length, or the self
// weight along -Z, summed by hand from the job.
Resultant3D AppliedLoads3D(const Job& job, int caseNo) {
  Resultant3D r;
  const std::size_t c = static_cast<std::size_t>(caseNo - 1);
  for (int n = 1; n <= job.NodeCount; ++n) {
    // Six values per node: three forces, then three moments.
    const double* f = &job.NodalLoads[c][6 * (n - 1)];
    r.Force(job.NodeCoords[n - 1], {f[0], f[1], f[2]});
    for (int k = 0; k < 3; ++k) r.m[k] += f[3 + k];
  }
  for (int b = 1; b <= job.BeamCount; ++b) {
    // Beams whose load is not flagged global are left out, so this sum is complete only for cases
    // that load beams in global directions.
    if (!job.DistLoads3D.Global[c][b - 1]) continue;
    const double L = Length3D(job, b);
    // The mean of the two end values times the length is the exact force of a linear load. Placing
    // it at the midpoint gives the right moment only when both ends are equal.
    const auto q = [&](const auto& load) { return (load[c][b - 1][0] + load[c][b - 1][1]) / 2 * L; };
    r.Force(Mid(job, b), {q(job.DistLoads3D.LoadX), q(job.DistLoads3D.LoadY), q(job.DistLoads3D.LoadZ)});
  }
  // Self weight belongs to case 1 alone, and only if the job asks for it; it adds to any loads
  // entered there.
  if (caseNo == 1 && job.SelfWeight)
    for (int b = 1; b <= job.BeamCount; ++b) {
      const PropertyRow& p = job.BeamProps.PropertyRows[b - 1];
      r.Force(Mid(job, b), {0, 0, -p[Prop3Density] * p[Prop3Area] * Length3D(job, b) * kG});
    }
  return r;
}

Resultant3D Reactions3D(const Job& job, const std::vector<std::array<double, 6>>& reactions) {
  Resultant3D r;
  for (int n = 1; n <= job.NodeCount; ++n) {
    const auto& f = reactions[n - 1];
    r.Force(job.NodeCoords[n - 1], {f[0], f[1], f[2]});
    for (int k = 0; k < 3; ++k) r.m[k] += f[3 + k];
  }
  return r;
}

void ExpectBalance3D(const Resultant3D& loads, const Resultant3D& reactions, double tol) {
  for (int k = 0; k < 3; ++k) {
    // Moments get 200 times the force tolerance, since lever arms enlarge small differences in the
    // forces.
    EXPECT_NEAR(reactions.f[k], -loads.f[k], tol) << "force " << k;
    EXPECT_NEAR(reactions.m[k], -loads.m[k], tol * 200) << "moment " << k;
  }
}

TEST_F(RunFixture, ArchBridgeBalancesItsThreeCases) {
  Job job;
  job.UnitSystem = {true, 1};
  BuildArchBridge3D(job, state, env);
  Run(job, "arch.q3u");
  const auto& base = state.results.SupportReactionsBase3D;
  ASSERT_GE(base.size(), 3u);
  // Case 3: 15 x 50 + 15 x 35 kN in Y.
  const Resultant3D wind = Reactions3D(job, base[2]);
  // The fixed figure tests the job's own tables too: a wrong load in them would still balance its
  // reactions, but would not give 750 + 525 = 1275.
  EXPECT_NEAR(wind.f[1], -1275.0, 1e-6);
  ExpectBalance3D(AppliedLoads3D(job, 3), wind, 1e-6);
  // Case 2: 42.5 x 2 x 165.1 on the chords, 100 on the arches of both
  // planes, 18.75 x 5 x 30.02 on the braces.
  double arch = 0;
  // Beams 17 to 32 make up the arch of one plane; the factor 2 below adds the other.
  for (int b = 17; b <= 32; ++b) arch += Length3D(job, b);
  // The chords give 14033.5 and the braces 2814.375; the arch share follows from the summed beam
  // lengths.
  const double vertical = 42.5 * 2 * 165.1 + 100 * 2 * arch + 18.75 * 5 * 30.02;
  const Resultant3D rest = Reactions3D(job, base[1]);
  EXPECT_NEAR(rest.f[2], vertical, 1e-9 * vertical + 1e-4);
  ExpectBalance3D(AppliedLoads3D(job, 2), rest, 1e-9 * vertical + 1e-4);
  // Case 1: the self weight, 2400 A L g.
  const Resultant3D own = AppliedLoads3D(job, 1);
  ExpectBalance3D(own, Reactions3D(job, base[0]), 1e-9 * std::abs(own.f[2]) + 1e-4);
}

TEST_F(RunFixture, TheTwoExampleFilesBalanceEveryCase) {
  for (const char* file : {"IndustrialWorkshop.q3i", "PowerPylon.q3i"}) {
    SCOPED_TRACE(file);
    Job job;
    // Each file starts from an empty state, so the second cannot pass on results left by the
    // first.
    state = ProgramState();
    const std::string path = std::string(QUORV_RESOURCES_DIR) + "/examples/" + file;
    const JobRead3DStatus read = ReadJob3D(path, job, state, ui);
    ASSERT_TRUE(read.status.done()) << read.status.message;
    Run(job, std::string(file) + ".q3u");
    const auto& base = state.results.SupportReactionsBase3D;
    ASSERT_GE(base.size(), 3u);
    for (int c = 1; c <= 3; ++c) {
      SCOPED_TRACE(c);
      const Resultant3D loads = AppliedLoads3D(job, c);
      const double scale = std::abs(loads.f[0]) + std::abs(loads.f[1]) + std::abs(loads.f[2]);
      ASSERT_GT(scale, 0);
      ExpectBalance3D(loads, Reactions3D(job, base[c - 1]), 1e-9 * scale + 1e-4);
    }
  }
}

// ---- The eigenfrequency example against a dense solution of its own ------------------

using Matrix = std::vector<std::vector<double>>;

// The lowest eigenvalues w^2 of K z = w^2 M z: M = L L^T, then the Jacobi
// rotations on L^-1 K L^-T.
std::vector<double> GeneralizedEigenvalues(const Matrix& K, const Matrix& M) {
  const std::size_t n = K.size();
  Matrix L(n, std::vector<double>(n, 0.0));
  for (std::size_t j = 0; j < n; ++j) {
    double d = M[j][j];
    for (std::size_t k = 0; k < j; ++k) d -= L[j][k] * L[j][k];
    L[j][j] = std::sqrt(d);
    // Each column needs only the columns to its left, so L can be filled from left to right.
    for (std::size_t i = j + 1; i < n; ++i) {
      double v = M[i][j];
      for (std::size_t k = 0; k < j; ++k) v -= L[i][k] * L[j][k];
      L[i][j] = v / L[j][j];
    }
  }
  // Y = L^-1 K, then A = L^-1 Y^T (K symmetric).
  const auto solveLower = [&](const Matrix& B) {
    Matrix X(n, std::vector<double>(n, 0.0));
    for (std::size_t c = 0; c < n; ++c)
      for (std::size_t i = 0; i < n; ++i) {
        // Forward substitution: row i uses the rows of X above it, so i must run upwards.
        double v = B[i][c];
        for (std::size_t k = 0; k < i; ++k) v -= L[i][k] * X[k][c];
        X[i][c] = v / L[i][i];
      }
    return X;
  };
  Matrix Y = solveLower(K);
  Matrix Yt(n, std::vector<double>(n));
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) Yt[i][j] = Y[j][i];
  Matrix A = solveLower(Yt);
  // Each sweep rotates every off-diagonal pair once. The limit on their squared sum is absolute,
  // so the cap of 100 sweeps ends the loop if rounding keeps the sum above it.
  for (int sweep = 0; sweep < 100; ++sweep) {
    double off = 0;
    for (std::size_t p = 0; p < n; ++p)
      for (std::size_t q = p + 1; q < n; ++q) off += A[p][q] * A[p][q];
    if (off < 1e-30) break;
    for (std::size_t p = 0; p < n; ++p)
      for (std::size_t q = p + 1; q < n; ++q) {
        if (A[p][q] == 0.0) continue;
        const double theta = (A[q][q] - A[p][p]) / (2 * A[p][q]);
        // The smaller root of t^2 + 2 theta t - 1 = 0 keeps the rotation within 45 degrees. For
        // the matrix 2, 1, 1, 2, theta = 0 and t = 1, which turns the diagonal into 1 and 3.
        const double t = (theta >= 0 ? 1 : -1) / (std::abs(theta) + std::sqrt(theta * theta + 1));
        const double c = 1 / std::sqrt(t * t + 1), s = t * c;
        // The columns are rotated first and then the rows, which together keep A symmetric and its
        // eigenvalues unchanged. Both old values are saved because each new one needs them.
        for (std::size_t k = 0; k < n; ++k) {
          const double akp = A[k][p], akq = A[k][q];
          A[k][p] = c * akp - s * akq;
          A[k][q] = s * akp + c * akq;
        }
        for (std::size_t k = 0; k < n; ++k) {
          const double apk = A[p][k], aqk = A[q][k];
          A[p][k] = c * apk - s * aqk;
          A[q][k] = s * apk + c * aqk;
        }
      }
  }
  std::vector<double> w2(n);
  for (std::size_t i = 0; i < n; ++i) w2[i] = A[i][i];
  // The rotations leave the eigenvalues on the diagonal in no set order, while the test compares
  // them mode by mode.
  std::sort(w2.begin(), w2.end());
  return w2;
}

TEST_F(RunFixture, EigenExampleFrequenciesMatchADenseSolution) {
  Job job;
  job.UnitSystem = {true, 1};
  BuildEigenExample2D(job, state, env);
  // The mass matrix built below is the consistent one, so a lumped run would have other
  // frequencies.
  ASSERT_FALSE(job.LumpedMassMatrix);
  // K and the consistent M over all 3 x 14 DOFs in N, m and kg; rotations
  // counterclockwise in both.
  const std::size_t dofs = 3 * static_cast<std::size_t>(job.NodeCount);
  Matrix K(dofs, std::vector<double>(dofs, 0.0)), M = K;
  for (int b = 1; b <= job.BeamCount; ++b) {
    const PropertyRow& p = job.BeamProps.PropertyRows[b - 1];
    const auto& n = job.BeamNodes[b - 1];
    const double dx = job.NodeCoords[n[1] - 1][0] - job.NodeCoords[n[0] - 1][0];
    const double dy = job.NodeCoords[n[1] - 1][1] - job.NodeCoords[n[0] - 1][1];
    const double L = std::hypot(dx, dy), c = dx / L, s = dy / L;
    // The factor 1000 brings the stiffness to N, to match masses in kg.
    const double E = p[PropEModulus] * 1000, A = p[PropVi], I = p[PropVj];
    const double ea = E * A / L, k1 = 12 * E * I / (L * L * L), k2 = 6 * E * I / (L * L),
                 k3 = 4 * E * I / L, k4 = 2 * E * I / L;
    // Local order is axial, transverse, rotation at the start, then the same at the end.
    const double ke[6][6] = {{ea, 0, 0, -ea, 0, 0},      {0, k1, k2, 0, -k1, k2},
                             {0, k2, k3, 0, -k2, k4},    {-ea, 0, 0, ea, 0, 0},
                             {0, -k1, -k2, 0, k1, -k2},  {0, k2, k4, 0, -k2, k3}};
    const double m = p[PropDensity] * A * L, q = m / 420;
    // A rigid shift must move the whole mass: the axial terms sum to 2 * (m / 3 + m / 6) = m, the
    // transverse ones to 2 * (156 + 54) * q = m.
    const double me[6][6] = {
        {m / 3, 0, 0, m / 6, 0, 0},
        {0, 156 * q, 22 * L * q, 0, 54 * q, -13 * L * q},
        {0, 22 * L * q, 4 * L * L * q, 0, 13 * L * q, -3 * L * L * q},
        {m / 6, 0, 0, m / 3, 0, 0},
        {0, 54 * q, 13 * L * q, 0, 156 * q, -22 * L * q},
        {0, -13 * L * q, -3 * L * L * q, 0, -22 * L * q, 4 * L * L * q}};
    const double T[3][3] = {{c, s, 0}, {-s, c, 0}, {0, 0, 1}};
    // Forms T^T e T in two products and adds it to G. T acts on each end separately, so the tests
    // on k / 3 skip the zero blocks of the full 6 x 6 rotation.
    const auto global = [&](const double (&e)[6][6], Matrix& G) {
      double t[6][6] = {};
      for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
          for (int k = 0; k < 6; ++k)
            if (k / 3 == j / 3) t[i][j] += e[i][k] * T[k % 3][j % 3];
      for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
          double v = 0;
          for (int k = 0; k < 6; ++k)
            if (k / 3 == i / 3) v += T[k % 3][i % 3] * t[k][j];
          // Maps a local index to its global row: i = 4 at an end node 5 gives 3 * 4 + 1 = 13.
          const std::size_t r = 3 * (n[i / 3] - 1) + i % 3, cc = 3 * (n[j / 3] - 1) + j % 3;
          // Beams that meet at a node share its rows, so their terms must add up.
          G[r][cc] += v;
        }
    };
    global(ke, K);
    global(me, M);
  }
  for (int node = 1; node <= job.NodeCount; ++node) {
    const auto& mass = job.NodeMasses[node - 1];
    const std::size_t d = 3 * static_cast<std::size_t>(node - 1);
    // The node's mass resists motion in X and Y alike; its second value is the inertia against
    // rotation.
    M[d][d] += mass[0];
    M[d + 1][d + 1] += mass[0];
    M[d + 2][d + 2] += mass[1];
  }
  std::vector<std::size_t> free;
  // A support value of 1e20 or more marks a free direction; the others are taken as held and lose
  // their row and column. NodeSupports is indexed by the node number itself, unlike the node
  // tables above.
  for (int node = 1; node <= job.NodeCount; ++node)
    for (int k = 0; k < 3; ++k)
      if (job.NodeSupports[node][k] >= 1e20) free.push_back(3 * static_cast<std::size_t>(node - 1) + k);
  Matrix Kf(free.size(), std::vector<double>(free.size())), Mf = Kf;
  for (std::size_t i = 0; i < free.size(); ++i)
    for (std::size_t j = 0; j < free.size(); ++j) {
      Kf[i][j] = K[free[i]][free[j]];
      Mf[i][j] = M[free[i]][free[j]];
    }
  const std::vector<double> w2 = GeneralizedEigenvalues(Kf, Mf);

  state.OutputFileName = dir.filePath(QStringLiteral("eigen.qvu")).toStdString();
  std::ofstream(state.OutputFileName, std::ios::binary).flush();
  // This run is called directly rather than through Run, so it needs its own output file and its
  // own empty display hook.
  EigenRunSteps steps;
  steps.ShowOutputFile = [](Job&, ProgramState&, UserInterface&, const std::string&) {};
  ASSERT_TRUE(RunEigenfrequenciesAtOnce2D(job, state, ui, steps));
  const std::vector<double>& lambda = state.results.DynWork;
  ASSERT_GE(lambda.size(), 3u);
  for (std::size_t mode = 0; mode < 3; ++mode) {
    // The run's values are 1 / w^2, so 0.0004 stands for w = 50. The largest value belongs to the
    // lowest mode, which is why lambda and the ascending w2 pair up by index.
    const double omega = 1 / std::sqrt(lambda[mode]);
    const double expected = std::sqrt(w2[mode]);
    EXPECT_NEAR(omega, expected, 1e-6 * expected) << "mode " << mode + 1;
  }
}

}  // namespace
}  // namespace quorv::example_runs_test
