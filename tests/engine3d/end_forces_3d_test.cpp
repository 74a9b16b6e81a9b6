// Beam loads through the whole 3D engine: the load step, the assembly, the
// solution and the back substitution into the end-force store, against the
// closed forms of beam theory. End forces in the store are the forces the
// nodes exert on the beam, in local axes.
#include "engine3d/end_forces_3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine3d/assemble_solve_3d.h"
#include "engine_3d_fixture.h"
#include "model/localized_texts.h"
#include "model/result_vectors.h"

namespace quorv::end_forces_3d_test {
namespace {

constexpr double E = 2.1e8, Iy = 1e-4, Iz = 5e-5, Area = 1e-2;
constexpr double L = 4.0, q = 3.0;

enum : int { N = 0, Vy, Vz, Mx, My, Mz };

// Load step, assembly, solution, and the end forces of every base case into
// the store; false when the engine failed.
bool Solve(EngineRun3D& run) {
  run.Prepare();
  if (!CheckSystemMatrixSize3D(run.job, run.results, run.ui)) return false;
  if (!AssembleAndSolve3D(run.job, run.results, run.ui)) return false;
  CombineLoadCases3D(run.job, run.results, run.ui);
  return !run.engine().Err;
}

// Local end force of the store: case c (1-based), beam b, end e (0 I, 1 J).
double Stored(EngineRun3D& run, int c, int b, int e, int k) {
  return GetSystemValue(run.results,
                        12 * std::int64_t{run.job.BeamCount} * (c - 1) + 12 * (b - 1) + 6 * e + k);
}

constexpr std::array<double, 6> Pinned{0.0, 0.0, 0.0, 0.0, FreeMarker, FreeMarker};
constexpr std::array<double, 6> Roller{FreeMarker, 0.0, 0.0, FreeMarker, FreeMarker, FreeMarker};

// Beams along X from the origin, `spans` elements of L / spans, loaded
// along local y by q unless the caller says otherwise.
FrameBuilder3D Line(int spans, bool loadY = true) {
  FrameBuilder3D f;
  f.job().SelfWeight = false;
  TSection3D s;
  s.E = E, s.A = Area, s.Iy = Iy, s.Iz = Iz;
  for (int i = 0; i <= spans; ++i) f.Node(L * i / spans, 0, 0);
  for (int i = 1; i <= spans; ++i) {
    f.Beam(i, i + 1, s);
    if (loadY) f.job().DistLoads3D.LoadY[0][static_cast<std::size_t>(i - 1)] = {q, q};
  }
  return f;
}

void SetTemperature(FrameBuilder3D& f, double T, double gY) {
  f.job().TempLoadsEntered3D = true;
  f.job().TempLoads3D[0][0] = {T, gY, 0.0, 1.2};
}

TEST(EndForces3D, ClosedFormsOfLoadedBeams) {
  const double a = 1.2e-5, T = 20.0, g = 2.0;
  struct Check {
    std::string what;
    std::function<double(EngineRun3D&)> value;
    double expected;
  };
  struct Row {
    std::string name;
    std::function<Job()> build;
    std::vector<Check> checks;
  };
  const auto end = [](int b, int e, int k) {
    return [=](EngineRun3D& run) { return Stored(run, 1, b, e, k); };
  };
  const auto disp = [](int node, int k) {
    return [=](EngineRun3D& run) { return run.D(node, k); };
  };
  const std::vector<Row> rows{
      {"fixed-fixed beam under a uniform load",
       [] {
         auto f = Line(1);
         f.Fix(1), f.Fix(2);
         return f.Build();
       },
       {{"Vy at I", end(1, 0, Vy), -q * L / 2},
        {"Mz at I", end(1, 0, Mz), -q * L * L / 12},
        {"Vy at J", end(1, 1, Vy), -q * L / 2},
        {"Mz at J", end(1, 1, Mz), q * L * L / 12}}},
      {"cantilever under a uniform load",
       [] {
         auto f = Line(1);
         f.Fix(1);
         return f.Build();
       },
       {{"tip deflection", disp(2, 1), q * L * L * L * L / (8 * E * Iz)},
        {"root moment", end(1, 0, Mz), -q * L * L / 2},
        {"root shear", end(1, 0, Vy), -q * L}}},
      {"simply supported beam of two elements",
       [] {
         auto f = Line(2);
         f.Support(1, Pinned), f.Support(3, Roller);
         return f.Build();
       },
       {{"mid-span deflection", disp(2, 1), 5 * q * L * L * L * L / (384 * E * Iz)},
        {"mid-span moment", end(2, 0, Mz), q * L * L / 8}}},
      {"propped cantilever",
       [] {
         auto f = Line(1);
         f.Fix(1), f.Support(2, Roller);
         return f.Build();
       },
       {{"prop force", end(1, 1, Vy), -3 * q * L / 8},
        {"root moment", end(1, 0, Mz), -q * L * L / 8}}},
      {"restrained bar heated by T",
       [&] {
         auto f = Line(1, false);
         f.Fix(1), f.Fix(2);
         SetTemperature(f, T, 0.0);
         return f.Build();
       },
       {{"compression at I", end(1, 0, N), E * Area * a * T},
        {"compression at J", end(1, 1, N), -E * Area * a * T}}},
      {"free bar heated by T",
       [&] {
         auto f = Line(1, false);
         f.Fix(1);
         SetTemperature(f, T, 0.0);
         return f.Build();
       },
       {{"elongation", disp(2, 0), a * T * L}}},
      {"cantilever with a gradient",
       [&] {
         auto f = Line(1, false);
         f.Fix(1);
         SetTemperature(f, 0.0, g);
         return f.Build();
       },
       // The +y face is the warmer one: the tip goes towards -y.
       {{"tip rotation", disp(2, 5), -a * g * L},
        {"tip deflection", disp(2, 1), -a * g * L * L / 2}}},
      {"fixed-fixed beam with a gradient",
       [&] {
         auto f = Line(1, false);
         f.Fix(1), f.Fix(2);
         SetTemperature(f, 0.0, g);
         return f.Build();
       },
       {{"moment at I", end(1, 0, Mz), -E * Iz * a * g},
        {"moment at J", end(1, 1, Mz), E * Iz * a * g}}},
  };
  for (const Row& row : rows) {
    EngineRun3D run(row.build());
    ASSERT_TRUE(Solve(run)) << row.name;
    for (const Check& c : row.checks)
      EXPECT_TRUE(Relative(c.value(run), c.expected, 1e-9)) << row.name << ": " << c.what;
  }
}

TEST(EndForces3D, ZeroResultsOfFreeExpansionAndRestrainedHeat) {
  // The free bar and the bent cantilever carry no force; the bar and the
  // beam held at both ends do not move at their free middle node, and both
  // of their elements carry the same restraint forces.
  for (const bool restrained : {false, true}) {
    for (const bool gradient : {false, true}) {
      auto f = Line(restrained ? 2 : 1, false);
      f.Fix(1);
      if (restrained) f.Fix(3);
      for (auto& row : f.job().TempLoads3D[0])
        row = {gradient ? 0.0 : 20.0, gradient ? 2.0 : 0.0, 0.0, 1.2};
      f.job().TempLoadsEntered3D = true;
      EngineRun3D run(f.Build());
      ASSERT_TRUE(Solve(run));
      const std::string what =
          std::string(restrained ? "restrained" : "free") + (gradient ? " gradient" : " heat");
      if (restrained) {
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(run.D(2, k), 0.0, 1e-15) << what;
        for (int e = 0; e < 2; ++e)
          for (int k = 0; k < 6; ++k)
            EXPECT_NEAR(Stored(run, 1, 2, e, k), Stored(run, 1, 1, e, k), 1e-9) << what;
      } else {
        for (int e = 0; e < 2; ++e)
          for (int k = 0; k < 6; ++k) EXPECT_NEAR(Stored(run, 1, 1, e, k), 0.0, 1e-9) << what;
      }
    }
  }
}

TEST(EndForces3D, FreeFoundationBeamFollowsQOverK) {
  // On a free beam on an elastic foundation a load varying linearly is
  // carried by the foundation alone: w = q(x) / k solves E I w'''' + k w =
  // q, so the ends move by q / k, turn by the slope of q / k, and carry no
  // moment.
  const double k = 5000.0;
  struct Row {
    std::string what;
    double yI, yJ, zI, zJ;
  };
  for (const Row& row : std::vector<Row>{{"uniform", q, q, 0, 0}, {"trapezoids", 2, 5, -1, 3}}) {
    auto f = Line(1, false);
    f.job().DistLoads3D.LoadY[0][0] = {row.yI, row.yJ};
    f.job().DistLoads3D.LoadZ[0][0] = {row.zI, row.zJ};
    f.Foundation(1, k, k);
    // Only the freedoms the foundation does not carry are held.
    f.Support(1, {0.0, FreeMarker, FreeMarker, 0.0, FreeMarker, FreeMarker});
    EngineRun3D run(f.Build());
    ASSERT_TRUE(Solve(run));
    const auto near = [&](double actual, double expected, const char* what) {
      EXPECT_NEAR(actual, expected, 1e-9 * std::max(std::abs(row.yJ), std::abs(row.zJ)) / k)
          << row.what << ": " << what;
    };
    near(run.D(1, 1), row.yI / k, "uy at I");
    near(run.D(2, 1), row.yJ / k, "uy at J");
    near(run.D(1, 2), row.zI / k, "uz at I");
    near(run.D(2, 2), row.zJ / k, "uz at J");
    near(run.D(1, 5), (row.yJ - row.yI) / (k * L), "phiz");
    near(run.D(2, 4), -(row.zJ - row.zI) / (k * L), "phiy");
    for (int e = 0; e < 2; ++e)
      for (int c : {Vy, Vz, My, Mz}) EXPECT_NEAR(Stored(run, 1, 1, e, c), 0.0, 1e-8) << row.what;
  }
}

TEST(EndForces3D, ReleasedEndOfAFoundationBeamCarriesNoMoment) {
  // The same free beam with one bending rotation released at an end and the
  // node's rotation about that axis held by a support: the hinge leaves the
  // beam free, so it still settles by q / k and carries nothing, and the
  // held node takes no moment from it.
  const double k = 5000.0, yI = 2, yJ = 5, zI = -1, zJ = 3;
  const double slopeY = (yJ - yI) / (k * L), slopeZ = -(zJ - zI) / (k * L);
  struct Row {
    std::string what;
    char codeI, codeJ;
    std::int32_t heldNode;
    int heldComponent;
  };
  for (const Row& row : std::vector<Row>{{"about z at J", 'V', '3', 2, 5},
                                         {"about y at I", '2', 'V', 1, 4},
                                         {"about y and z at J", 'V', '6', 2, 4}}) {
    auto f = Line(1, false);
    f.job().DistLoads3D.LoadY[0][0] = {yI, yJ};
    f.job().DistLoads3D.LoadZ[0][0] = {zI, zJ};
    f.Foundation(1, k, k);
    f.Hinges(1, row.codeI, row.codeJ);
    std::array<double, 6> first{0.0, FreeMarker, FreeMarker, 0.0, FreeMarker, FreeMarker};
    std::array<double, 6> second = Free6;
    (row.heldNode == 1 ? first : second)[static_cast<std::size_t>(row.heldComponent)] = 0.0;
    if (row.codeJ == '6') second[5] = 0.0;
    f.Support(1, first);
    f.Support(2, second);
    EngineRun3D run(f.Build());
    ASSERT_TRUE(Solve(run));
    const double tol = 1e-9 * std::max(std::abs(yJ), std::abs(zJ)) / k;
    EXPECT_NEAR(run.D(1, 1), yI / k, tol) << row.what;
    EXPECT_NEAR(run.D(2, 1), yJ / k, tol) << row.what;
    EXPECT_NEAR(run.D(1, 2), zI / k, tol) << row.what;
    EXPECT_NEAR(run.D(2, 2), zJ / k, tol) << row.what;
    for (std::int32_t n = 1; n <= 2; ++n) {
      const bool heldY = (n == row.heldNode && row.heldComponent == 4);
      const bool heldZ =
          (n == row.heldNode && row.heldComponent == 5) || (n == 2 && row.codeJ == '6');
      EXPECT_NEAR(run.D(n, 4), heldY ? 0.0 : slopeZ, tol) << row.what << " phiy " << n;
      EXPECT_NEAR(run.D(n, 5), heldZ ? 0.0 : slopeY, tol) << row.what << " phiz " << n;
    }
    for (int e = 0; e < 2; ++e)
      for (int c : {Vy, Vz, My, Mz})
        EXPECT_NEAR(Stored(run, 1, 1, e, c), 0.0, 1e-8) << row.what << " end " << e << " " << c;
  }
}

TEST(EndForces3D, FoundationTakesTheLastEntryOnce) {
  // A beam named twice in the foundation list takes the last entry's
  // constants for its stiffness; its loads count once, with those
  // constants, so the settlement is q / k of the last entry.
  const double k = 5000.0;
  auto f = Line(1);
  f.Foundation(1, 100.0, 100.0);
  f.Foundation(1, k, k);
  f.Support(1, {0.0, FreeMarker, FreeMarker, 0.0, FreeMarker, FreeMarker});
  EngineRun3D run(f.Build());
  ASSERT_TRUE(Solve(run));
  EXPECT_TRUE(Relative(run.D(1, 1), q / k, 1e-9));
  EXPECT_TRUE(Relative(run.D(2, 1), q / k, 1e-9));
}

TEST(EndForces3D, GrillageOfTwoCrossingBeams) {
  // Beam 1 along X (span L1, loaded by q along Z) rests at mid-span on
  // beam 2 along Y (span L2). The crossing force X makes the two mid-span
  // deflections equal: 5 q L1^4 / (384 E I1) - X L1^3 / (48 E I1) =
  // X L2^3 / (48 E I2).
  const double L1 = 6.0, L2 = 4.0, I1 = 2e-4, I2 = 1e-4;
  FrameBuilder3D f;
  f.job().SelfWeight = false;
  TSection3D s1, s2;
  s1.Iy = I1, s2.Iy = I2;
  f.Node(0, 0, 0);
  f.Node(L1 / 2, 0, 0);
  f.Node(L1, 0, 0);
  f.Node(L1 / 2, -L2 / 2, 0);
  f.Node(L1 / 2, L2 / 2, 0);
  f.Beam(1, 2, s1);
  f.Beam(2, 3, s1);
  f.Beam(4, 2, s2);
  f.Beam(2, 5, s2);
  for (std::size_t b = 0; b < 2; ++b) f.job().DistLoads3D.LoadZ[0][b] = {q, q};
  f.Support(1, {0.0, 0.0, 0.0, 0.0, FreeMarker, FreeMarker});
  f.Support(3, {FreeMarker, 0.0, 0.0, 0.0, FreeMarker, FreeMarker});
  f.Support(4, {0.0, 0.0, 0.0, FreeMarker, 0.0, FreeMarker});
  f.Support(5, {0.0, FreeMarker, 0.0, FreeMarker, 0.0, FreeMarker});
  EngineRun3D run(f.Build());
  ASSERT_TRUE(Solve(run));
  const double X = (5 * q * std::pow(L1, 4) / (384 * E * I1)) /
                   (std::pow(L1, 3) / (48 * E * I1) + std::pow(L2, 3) / (48 * E * I2));
  EXPECT_TRUE(Relative(run.D(2, 2), X * std::pow(L2, 3) / (48 * E * I2), 1e-9));
  // Each support of beam 2 takes half the crossing force.
  EXPECT_TRUE(Relative(std::abs(Stored(run, 1, 3, 0, Vz)), X / 2, 1e-9));
}

TEST(EndForces3D, BentCantileverInPlanByTheUnitLoadMethod) {
  // A horizontal L: member 1 along X (length a) fixed at the origin,
  // member 2 along Y (length b) from its free end, a uniform load q
  // downwards on member 2, entered along global Z. By the unit-load method
  // the tip deflects by q b^4 / (8 E I2) (member 2 as a cantilever), plus
  // q b a^3 / (3 E I1) (the corner carried by member 1), plus the twist
  // of member 1 under q b^2 / 2 turning member 2: (q b^2 / 2) a b / (G J1).
  const double a = 3.0, b = 2.0, w = 4.0, G = 8.1e7, J1 = 2e-5, I1 = 1.5e-4, I2 = 8e-5;
  FrameBuilder3D f;
  f.job().SelfWeight = false;
  TSection3D s1, s2;
  s1.E = s2.E = E, s1.G = s2.G = G;
  s1.Iy = I1, s1.It = J1, s2.Iy = I2;
  f.Node(0, 0, 0);
  f.Node(a, 0, 0);
  f.Node(a, b, 0);
  f.Beam(1, 2, s1);
  f.Beam(2, 3, s2);
  f.Fix(1);
  f.job().DistLoads3D.LoadZ[0][1] = {-w, -w};
  f.job().DistLoads3D.Global[0][1] = true;
  EngineRun3D run(f.Build());
  ASSERT_TRUE(Solve(run));
  const double tip = w * std::pow(b, 4) / (8 * E * I2) + w * b * std::pow(a, 3) / (3 * E * I1) +
                     (w * b * b / 2) * a * b / (G * J1);
  EXPECT_TRUE(Relative(run.D(3, 2), -tip, 1e-9));
  // The root holds the load w b, its torque w b^2 / 2 about X and its
  // moment w b a about Y.
  EXPECT_TRUE(Relative(Stored(run, 1, 1, 0, Vz), w * b, 1e-9));
  EXPECT_TRUE(Relative(Stored(run, 1, 1, 0, Mx), w * b * b / 2, 1e-9));
  EXPECT_TRUE(Relative(Stored(run, 1, 1, 0, My), -w * b * a, 1e-9));
}

// Case 1: a uniform load on a cantilever of two elements; case 2: a tip
// load across it and along it; one combination 1.35 x 1 + 1.5 x 2.
Job TwoCases() {
  FrameBuilder3D f(2);
  f.job().SelfWeight = false;
  f.Node(0, 0, 0);
  f.Node(L / 2, 0, 0);
  f.Node(L, 0, 1);
  f.Beam(1, 2);
  f.Beam(2, 3);
  f.Fix(1);
  for (std::size_t b = 0; b < 2; ++b) f.job().DistLoads3D.LoadZ[0][b] = {q, 2 * q};
  f.NodalLoad(2, 3, {5.0, 2.0, 0.0, 0.0, 0.0, 1.0});
  Job job = f.Build();
  job.CombinationCount = 1;
  SetCombinationArrayLengths(job);
  SetCombination(job, 1, {1, 2}, {1.35, 1.5});
  return job;
}

TEST(EndForces3D, CombinationIsTheFactoredSum) {
  EngineRun3D run(TwoCases());
  ASSERT_TRUE(Solve(run));
  const Job& job = run.job;
  EXPECT_EQ(run.engine().EndForceCount3D, 12 * job.BeamCount * job.BaseCaseCount);
  EXPECT_EQ(run.engine().LoadCaseIndex, job.BaseCaseCount);
  for (const std::string& line : {Text(3563) + "1", Text(3563) + "2"})
    EXPECT_NE(std::find(run.ui.log.begin(), run.ui.log.end(), line), run.ui.log.end()) << line;
  for (std::int64_t d = 0; d < 6 * job.NodeCount; ++d)
    EXPECT_DOUBLE_EQ(GetNodeDisplacement3D(job, run.results, 2, d),
                     1.35 * GetNodeDisplacement3D(job, run.results, 0, d) +
                         1.5 * GetNodeDisplacement3D(job, run.results, 1, d));
  for (std::int64_t b = 0; b < job.BeamCount; ++b)
    for (int k = 0; k < 12; ++k)
      EXPECT_DOUBLE_EQ(GetBeamEndForce3D(job, run.results, 2, b, k),
                       1.35 * GetBeamEndForce3D(job, run.results, 0, b, k) +
                           1.5 * GetBeamEndForce3D(job, run.results, 1, b, k));
}

TEST(EndForces3D, StoreOnlyKeepsTheFirstCase) {
  // A store-only run leaves base case 1 exactly as the full refill does.
  EngineRun3D full(TwoCases());
  ASSERT_TRUE(Solve(full));
  EngineRun3D only(TwoCases());
  only.Prepare();
  ASSERT_TRUE(CheckSystemMatrixSize3D(only.job, only.results, only.ui));
  ASSERT_TRUE(AssembleAndSolve3D(only.job, only.results, only.ui));
  StoreEndForcesOnly3D(only.job, only.results, only.ui);
  EXPECT_EQ(only.engine().EndForceCount3D, 12 * only.job.BeamCount);
  for (int b = 1; b <= 2; ++b)
    for (int e = 0; e < 2; ++e)
      for (int k = 0; k < 6; ++k)
        EXPECT_DOUBLE_EQ(Stored(only, 1, b, e, k), Stored(full, 1, b, e, k));
}

TEST(EndForces3D, AxialBarAndEccentricEnds) {
  const double P = 7.0, e = 0.3;
  for (const bool eccentric : {false, true}) {
    auto f = Line(1, false);
    f.Fix(1);
    if (eccentric) f.Eccentric(1, {0, 0, e, 0, 0, e});
    f.NodalLoad(1, 2, {P, 0, 0, 0, 0, 0});
    EngineRun3D run(f.Build());
    ASSERT_TRUE(Solve(run));
    EXPECT_TRUE(Relative(Stored(run, 1, 1, 0, N), -P, 1e-12));
    EXPECT_TRUE(Relative(Stored(run, 1, 1, 1, N), P, 1e-12));
    // The elastic part runs e above the nodes: the load reaches it with
    // the moment -e P about local y at J, +e P at I.
    const double m = eccentric ? e * P : 0.0;
    EXPECT_NEAR(Stored(run, 1, 1, 0, My), m, 1e-9);
    EXPECT_NEAR(Stored(run, 1, 1, 1, My), -m, 1e-9);
    for (int end = 0; end < 2; ++end)
      for (int k : {Vy, Vz, Mx, Mz}) EXPECT_NEAR(Stored(run, 1, 1, end, k), 0.0, 1e-9);
    if (eccentric) {
      // The node forces keep no moment: the arm carries it to the node.
      EXPECT_NEAR(GetBeamEndForce3D(run.job, run.results, 0, 0, 10), 0.0, 1e-9);
    }
  }
}

TEST(AssembleAndSolve3D, LoadOrderAndLogLines) {
  auto f = Line(1);
  f.Fix(1);
  f.job().SelfWeight = true;
  f.job().TempLoadsEntered3D = true;
  f.job().ArbitraryLoadsEntered3D = true;
  EngineRun3D run(f.Build());
  run.Prepare();
  ASSERT_TRUE(CheckSystemMatrixSize3D(run.job, run.results, run.ui));
  run.ui.log.clear();
  ASSERT_TRUE(AssembleAndSolve3D(run.job, run.results, run.ui));
  const std::vector<std::string>& lines = run.ui.log;
  const std::vector<std::string> expected{Text(3559), Text(3558), Text(3556), Text(2442)};
  std::size_t at = 0;
  for (const std::string& line : lines)
    if (at < expected.size() && line == expected[at]) ++at;
  EXPECT_EQ(at, expected.size()) << "log lines out of order";
  for (const std::string& line : lines) EXPECT_NE(line, Text(3557)) << "no point load exists";
}

}  // namespace
}  // namespace quorv::end_forces_3d_test
