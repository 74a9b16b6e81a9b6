// The displacement lines along a 3D beam against closed-form beam theory:
// the engine's own end displacements and the integrated curvature of its
// moment lines (cantilevers, a beam fixed at both ends, a propped
// cantilever), the hinged-plane closed forms of every load kind, and the
// end values (eccentric arms, combinations, zero length) on hand-filled
// node displacements.
#include <gtest/gtest.h>

#include <cmath>

#include "beam_evaluation_fixture_3d.h"
#include "engine3d/assemble_solve_3d.h"
#include "engine3d/band_system_3d.h"
#include "engine3d/displacement_lines_3d.h"
#include "engine3d/end_forces_3d.h"
#include "engine_3d_fixture.h"

namespace quorv::displacement_lines_3d_test {
namespace {

constexpr double E = 2.1e8, Iy = 1e-4, Iz = 5e-5;

// A solved job and one evaluation state on its results.
struct Solved3D : EngineRun3D {
  TBeamEvaluation3D st;
  TBeamDisplacementLines3D lines;
  explicit Solved3D(const Job& j) : EngineRun3D(j) {
    Prepare();
    EXPECT_TRUE(CheckSystemMatrixSize3D(job, results, ui));
    EXPECT_TRUE(AssembleAndSolve3D(job, results, ui));
    CombineLoadCases3D(job, results, ui);
  }
  // Base case `caseNo` of `beam`, its distributions and its lines.
  void Lines(std::int32_t beam, std::int32_t caseNo = 1) {
    st.Work.CurBeam = beam;
    st.Work.ShowBaseCases = true;
    st.Work.ShownBaseCase = caseNo;
    ASSERT_TRUE(ComputeCaseOrCombination3D(job, results, st, ui));
    ASSERT_TRUE(ComputeBeamDisplacements3D(job, results, st, lines));
  }
  double x(std::int32_t i) const { return i * st.Geometry.BeamLength / st.DivisionCount; }
};

Job Cantilever(double L, const std::array<double, 6>& tip) {
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  f.Node(L, 0, 0);
  f.Beam(1, 2);
  f.Fix(1);
  f.NodalLoad(1, 2, tip);
  Job job = f.Build();
  job.SelfWeight = false;
  return job;
}

// A span of L along X, simply supported either by its supports (pins,
// torsion held at I) or by connection codes '6' at both ends on fixed nodes.
Job SimpleSpan(double L, bool pins) {
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  f.Node(L, 0, 0);
  f.Beam(1, 2);
  if (pins) {
    f.Support(1, {0, 0, 0, 0, 1.1e28, 1.1e28});
    f.Support(2, {1.1e28, 0, 0, 1.1e28, 1.1e28, 1.1e28});
  } else {
    f.Fix(1);
    f.Fix(2);
    f.Hinges(1, '6', '6');
  }
  Job job = f.Build();
  job.SelfWeight = false;
  return job;
}

TEST(DisplacementLines3D, CantileverTipLoadFollowsTheCubicInBothPlanes) {
  // w(x) = P x^2 (3L - x) / (6 E I); tip P L^3 / (3 E I). With P = 10,
  // L = 4: along z 640 / (3 x 2.1e8 x 1e-4) = 0.0101587, along y twice that.
  const double L = 4.0, P = 10.0;
  struct Plane {
    const char* name;
    std::array<double, 6> load;
    double I;
    bool z;
  } planes[] = {{"local z", {0, 0, P, 0, 0, 0}, Iy, true}, {"local y", {0, P, 0, 0, 0, 0}, Iz, false}};
  for (const Plane& p : planes) {
    SCOPED_TRACE(p.name);
    Solved3D run(Cantilever(L, p.load));
    run.Lines(1);
    const TKrachtsverdeling& w = p.z ? run.lines.DisplacementLineZ3D : run.lines.DisplacementLineY3D;
    const double tip = P * L * L * L / (3.0 * E * p.I);
    const std::int32_t n = run.st.DivisionCount;
    EXPECT_TRUE(Relative(w[static_cast<std::size_t>(n)], tip, 1e-9));
    for (std::int32_t i = 1; i < n; ++i) {
      const double x = run.x(i);
      ASSERT_NEAR(w[static_cast<std::size_t>(i)], P * x * x * (3.0 * L - x) / (6.0 * E * p.I),
                  1e-9 * tip)
          << "place " << i;
    }
    // The rotation of the tip about global Y (z plane) is -P L^2 / (2 E I).
    const double slope = P * L * L / (2.0 * E * p.I);
    if (p.z)
      EXPECT_NEAR(run.lines.EndRotations[4], -slope, 1e-9 * slope);
    else
      EXPECT_NEAR(run.lines.EndRotations[5], slope, 1e-9 * slope);
  }
}

TEST(DisplacementLines3D, FixedEndedBeamUnderUniformLoadAndAProppedCantilever) {
  // q = -5 along local z over L = 6. Fixed at both ends: mid-span
  // q L^4 / (384 E I). Fixed at I, pinned at J by the connection code 2
  // at I of a second model... here the prop is at J: the beam is fixed at
  // node 1 and the connection at node 2 releases the rotation about y, so
  // the line is integrated back from end J; closed form
  // w(x) = q x^2 (3 L^2 - 5 L x + 2 x^2) / (48 E I).
  const double L = 6.0, q = -5.0;
  for (const bool propped : {false, true}) {
    SCOPED_TRACE(propped ? "propped cantilever" : "fixed at both ends");
    FrameBuilder3D f;
    f.Node(0, 0, 0);
    f.Node(L, 0, 0);
    f.Beam(1, 2);
    f.Fix(1);
    f.Fix(2);
    // The released end must be end I of the beam for the backward
    // integration: the beam runs from the prop to the wall.
    if (propped) {
      f.job().BeamNodes[0] = {2, 1};
      f.Hinges(1, '2', 'V');
    }
    Job job = f.Build();
    job.SelfWeight = false;
    job.DistLoads3D.LoadZ[0][0] = {q, q};
    Solved3D run(job);
    run.Lines(1);
    const auto& w = run.lines.DisplacementLineZ3D;
    const std::int32_t n = run.st.DivisionCount;
    if (!propped) {
      EXPECT_TRUE(Relative(w[static_cast<std::size_t>(n / 2)], q * L * L * L * L / (384.0 * E * Iy),
                           2e-4));
      continue;
    }
    // x measured from the wall (end J).
    const double scale = std::abs(q) * L * L * L * L / (185.0 * E * Iy);
    for (std::int32_t i = 1; i < n; ++i) {
      const double x = L - run.x(i);
      const double expected = q * x * x * (3 * L * L - 5 * L * x + 2 * x * x) / (48.0 * E * Iy);
      ASSERT_NEAR(w[static_cast<std::size_t>(i)], expected, 2e-4 * scale) << "place " << i;
    }
  }
}

// A beam along X of length 4 on hand-filled node displacements.
struct HandLines {
  HandStore3D s;
  TBeamDisplacementLines3D lines;
  explicit HandLines(const Job& job) : s(job) { s.SetEnds(0, 1, {}); }
  void Node(std::int32_t slot, std::int32_t node, const std::array<double, 6>& v) {
    const std::int32_t p = s.results.Engine3D.Renumbering.Order.PositionOf(node);
    for (int k = 0; k < 6; ++k)
      SetNodeDisplacement3D(s.job, s.results, slot, 6 * (p - 1) + k, v[static_cast<std::size_t>(k)]);
  }
  bool Base(std::int32_t caseNo = 1) {
    return s.Base(caseNo) && ComputeBeamDisplacements3D(s.job, s.results, s.st, lines);
  }
};

TEST(DisplacementLines3D, ReleasesChooseTheEndTheLineStartsFrom) {
  // No moments: the line is straight with the slope of the end it starts
  // from: -ry at I = -0.002 or -ry at J = +0.003 (z line); rz at I 0.004
  // or rz at J -0.001 (y line).
  struct Row {
    char I, J;
    bool zFromJ, yFromJ;
  } rows[] = {{'V', 'V', false, false}, {'1', '2', false, false}, {'2', 'V', true, false},
              {'3', 'V', false, true},  {'7', 'V', true, true},   {'4', '1', true, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string{r.I} + r.J);
    Job job = SingleBeam3D({4, 0, 0});
    job.BeamHingeCodes3D[0] = {r.I, r.J};
    HandLines h(job);
    h.Node(0, 1, {0, 0, 0, 0, 0.002, 0.004});
    h.Node(0, 2, {0, 0, 0, 0, -0.003, -0.001});
    ASSERT_TRUE(h.Base());
    const double x = 4.0 * 50 / 200;
    EXPECT_NEAR(h.lines.DisplacementLineZ3D[50], (r.zFromJ ? 0.003 : -0.002) * x, 1e-12);
    EXPECT_NEAR(h.lines.DisplacementLineY3D[50], (r.yFromJ ? -0.001 : 0.004) * x, 1e-12);
    // The last place holds the end value whatever the integration gives.
    EXPECT_EQ(h.lines.DisplacementLineZ3D[200], 0.0);
  }
}

TEST(DisplacementLines3D, EndValuesEccentricArmsCombinationsAndZeroLength) {
  // An arm (ex 0.2, ey 0.5) at end I turned by RZ 0.01 moves the end by
  // r x e: -ey RZ = -0.005 along X and ex RZ = +0.002 along Y.
  {
    Job job = SingleBeam3D({4, 0, 0});
    job.EccentricConnections3D = true;
    job.BeamEccentricities[0] = {0.2, 0.5, 0.0, 0.0, 0.5, 0.0};
    HandLines h(job);
    h.Node(0, 1, {0, 0, 0, 0, 0, 0.01});
    ASSERT_TRUE(h.Base());
    EXPECT_NEAR(h.lines.DiagAux[0], -0.005, 1e-15);
    EXPECT_NEAR(h.lines.DisplacementLineY3D[0], 0.002, 1e-15);
    EXPECT_NEAR(h.lines.DiagAux[100], -0.0025, 1e-15);
    // The rotations are handed back as the node has them.
    EXPECT_EQ(h.lines.EndRotations[2], 0.01);
  }
  // 1.35 case 1 + 1.5 case 2: the factored end values; the state is left
  // at the last member. A member number 0 reads case 1 and sets the
  // combination number to 1.
  {
    Job job = SingleBeam3D({4, 0, 0}, 2);
    job.CombinationCount = 2;
    SetCombinationArrayLengths(job);
    SetCombination(job, 1, {1, 2}, {1.35, 1.5});
    SetCombination(job, 2, {2, 0}, {1.0, 2.0});
    HandLines h(job);
    h.s.SetEnds(1, 1, {});
    h.Node(0, 2, {0.01, 0.02, 0.03, 0.001, 0, 0});
    h.Node(1, 2, {0.1, 0, -0.02, 0, 0, 0});
    ASSERT_TRUE(h.s.Combination(1));
    ASSERT_TRUE(ComputeBeamDisplacements3D(h.s.job, h.s.results, h.s.st, h.lines));
    EXPECT_NEAR(h.lines.DiagAux[200], 1.35 * 0.01 + 1.5 * 0.1, 1e-15);
    EXPECT_NEAR(h.lines.DisplacementLineZ3D[200], 1.35 * 0.03 - 1.5 * 0.02, 1e-15);
    EXPECT_NEAR(h.lines.EndRotations[3], 1.35 * 0.001, 1e-15);
    EXPECT_EQ(h.s.st.LoadCaseIndex, 1);
    EXPECT_EQ(h.s.st.Work.ShownFactor, 1.5);
    h.s.st.Work.ShownCombination = 2;
    ASSERT_TRUE(ComputeBeamDisplacements3D(h.s.job, h.s.results, h.s.st, h.lines));
    EXPECT_NEAR(h.lines.DiagAux[200], 0.1 + 2.0 * 0.01, 1e-15);
    EXPECT_EQ(h.s.st.LoadCaseIndex, 0);
    EXPECT_EQ(h.s.st.Work.ShownCombination, 1);
  }
  // A beam of length 0 holds the end-I values everywhere; no division count
  // computes nothing.
  {
    Job job = SingleBeam3D({0, 0, 0});
    HandLines h(job);
    h.Node(0, 1, {0.01, 0.02, 0.03, 0, 0, 0});
    (void)h.s.Base(1);
    h.s.st.Work.CurBeam = 1;
    ASSERT_TRUE(GetBeamGeometry3D(h.s.job, h.s.results, h.s.st, 1, 0));
    h.s.st.DistributionMy.assign(201, 0.0);
    h.s.st.DistributionMz.assign(201, 0.0);
    ASSERT_TRUE(ComputeBeamDisplacements3D(h.s.job, h.s.results, h.s.st, h.lines));
    for (const std::size_t i : {0u, 100u, 200u}) {
      EXPECT_EQ(h.lines.DiagAux[i], 0.01);
      EXPECT_EQ(h.lines.DisplacementLineY3D[i], 0.02);
      EXPECT_EQ(h.lines.DisplacementLineZ3D[i], 0.03);
    }
    h.s.st.DivisionCount = 0;
    EXPECT_FALSE(ComputeBeamDisplacements3D(h.s.job, h.s.results, h.s.st, h.lines));
  }
}

TEST(DisplacementLines3D, TemperatureGradientGivesTheCubicThroughTheEndValues) {
  // Ends w 0 and 0.01, rotations about y 0.002 and -0.001: slopes -0.002
  // and +0.001. The Hermite cubic on t = x / L:
  // w = (3t^2 - 2t^3) wJ + (t - 2t^2 + t^3) L sI + (t^3 - t^2) L sJ.
  Job job = SingleBeam3D({4, 0, 0});
  job.TempLoadsEntered3D = true;
  job.TempLoads3D[0][0] = {0.0, 0.0, 20.0, 1.2};
  HandLines h(job);
  h.Node(0, 1, {0, 0, 0, 0, 0.002, 0});
  h.Node(0, 2, {0, 0, 0.01, 0, -0.001, 0});
  ASSERT_TRUE(h.Base());
  const double L = 4.0, sI = -0.002, sJ = 0.001, wJ = 0.01;
  for (const std::size_t i : {1u, 37u, 100u, 163u, 199u}) {
    const double t = static_cast<double>(i) / 200.0;
    const double w = (3 * t * t - 2 * t * t * t) * wJ + (t - 2 * t * t + t * t * t) * L * sI +
                     (t * t * t - t * t) * L * sJ;
    EXPECT_NEAR(h.lines.DisplacementLineZ3D[i], w, 1e-15) << i;
  }
  // The y line, without a gradient of its own, is the integral (straight).
  EXPECT_NEAR(h.lines.DisplacementLineY3D[100], 0.0, 1e-15);
}

// The hinged-plane closed forms on a simply supported beam along X of L 5
// whose ends do not move, codes '6' at both ends.
struct Hinged {
  Job job;
  TBeamEvaluation3D st;
  TBeamDisplacementLines3D lines;
  explicit Hinged(std::int32_t cases = 1) : job(SingleBeam3D({5, 0, 0}, cases)) {
    job.BeamHingeCodes3D[0] = {'6', '6'};
  }
  const TKrachtsverdeling& Z(std::int32_t caseIndex = 0) {
    st.Work.CurBeam = 1;
    st.Work.ShowBaseCases = true;
    st.LoadCaseIndex = caseIndex;
    st.Geometry.BeamLength = 5.0;
    HingedBeamDeflectionZ3D(job, st, 0.001, 0.003, lines);
    return lines.DisplacementLineZ3D;
  }
  // The line less its chord at place i.
  double Term(std::int32_t i, std::int32_t caseIndex = 0) {
    const double chord = 0.001 + 0.002 * i / 200.0;
    return Z(caseIndex)[static_cast<std::size_t>(i)] - chord;
  }
};

TEST(HingedBeamDeflection3D, ClosedFormsOfEveryLoadKind) {
  const double L = 5.0, EI = E * Iy, q = -4.0, P = 7.0;
  struct Row {
    const char* name;
    void (*load)(Job&);
    std::int32_t place;
    double expected;
    double tolerance;
  } rows[] = {
      {"uniform", [](Job& j) { j.DistLoads3D.LoadZ[0][0] = {-4.0, -4.0}; }, 100,
       5 * q * L * L * L * L / (384 * EI), 1e-12},
      {"point at mid-span", [](Job& j) { j.PointLoads3D[0][2].push_back({1, 2.5, 7.0, 0, false}); j.PointLoadCounts3D[0][2] = 1; },
       100, P * L * L * L / (48 * EI), 1e-12},
      // x 2.5 <= a 4, b 1: P b x (L^2 - b^2 - x^2) / (6 E I L).
      {"point at a = 4", [](Job& j) { j.PointLoads3D[0][2].push_back({1, 4.0, 7.0, 0, false}); j.PointLoadCounts3D[0][2] = 1; },
       100, P * 1 * 2.5 * (25 - 1 - 6.25) / (6 * EI * L), 1e-12},
      // x 3.75 beyond a 1: P a (L - x) (L^2 - a^2 - (L - x)^2) / (6 E I L).
      {"point at a = 1", [](Job& j) { j.PointLoads3D[0][2].push_back({1, 1.0, 7.0, 0, false}); j.PointLoadCounts3D[0][2] = 1; },
       150, P * 1 * 1.25 * (25 - 1 - 1.5625) / (6 * EI * L), 1e-12},
      {"triangle 0 to q", [](Job& j) { j.DistLoads3D.LoadZ[0][0] = {0.0, -4.0}; }, 100,
       5 * q * L * L * L * L / (768 * EI), 1e-12},
      {"global load along Z", [](Job& j) {
         j.DistLoads3D.LoadZ[0][0] = {-4.0, -4.0};
         j.DistLoads3D.Global[0][0] = true;
       },
       100, 5 * q * L * L * L * L / (384 * EI), 1e-12},
      {"local X point load", [](Job& j) { j.PointLoads3D[0][0].push_back({1, 2.5, 7.0, 0, false}); j.PointLoadCounts3D[0][0] = 1; },
       100, 0.0, 0.0},
      // An entry beyond the list's count is no load: the calculation
      // does not carry it.
      {"uncounted point load", [](Job& j) { j.PointLoads3D[0][2].push_back({1, 2.5, 7.0, 0, false}); },
       100, 0.0, 0.0},
      {"local Y point load", [](Job& j) { j.PointLoads3D[0][1].push_back({1, 2.5, 7.0, 0, false}); j.PointLoadCounts3D[0][1] = 1; },
       100, 0.0, 0.0},
      {"arbitrary (0, q) - (L, q)", [](Job& j) {
         j.ArbitraryLoadsEntered3D = true;
         j.ArbitraryLoads3D[0].Directions[2][0].Points = {0.0, -4.0, 5.0, -4.0};
       },
       100, 5 * q * L * L * L * L / (384 * EI), 1e-4},
      // k x (L - x) / 2 with k = 10 x 1.2e-5 at x = 2.5: the sense of the
      // calculation's temperature curvature (see the solved beams below).
      {"gradient", [](Job& j) {
         j.TempLoadsEntered3D = true;
         j.TempLoads3D[0][0] = {0.0, 0.0, 10.0, 1.2};
       },
       100, 10 * 1.2e-5 * 2.5 * (5.0 - 2.5) / 2, 1e-12},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Hinged h;
    r.load(h.job);
    const double got = h.Term(r.place);
    if (r.tolerance == 0.0)
      EXPECT_NEAR(got, 0.0, 1e-18);
    else
      EXPECT_TRUE(Relative(got, r.expected, r.tolerance));
    // The ends keep their values.
    EXPECT_EQ(h.lines.DisplacementLineZ3D[0], 0.001);
    EXPECT_EQ(h.lines.DisplacementLineZ3D[200], 0.003);
  }
}

TEST(HingedBeamDeflection3D, SelfWeightTimberModulusAndFoundation) {
  // Self weight in N, m: A rho g = 0.01 x 7850 x 9.80665 per metre downward,
  // only in base case 1, and times 1.35 in a combination holding it.
  const double L = 5.0, EI = E * Iy;
  const double w = 0.01 * 7850.0 * 9.80665;
  Hinged h(2);
  h.job.SelfWeight = true;
  h.job.UnitSystem = {true, 3};
  h.job.BeamProps.PropertyRows[0][Prop3Density] = 7850.0;
  EXPECT_TRUE(Relative(h.Term(100, 0), -5 * w * L * L * L * L / (384 * EI), 1e-12));
  EXPECT_NEAR(h.Term(100, 1), 0.0, 1e-18);
  h.job.CombinationCount = 1;
  SetCombinationArrayLengths(h.job);
  SetCombination(h.job, 1, {2, 1}, {1.0, 1.35});
  h.st.Work.ShowBaseCases = false;
  h.st.Work.ShownCombination = 1;
  h.st.Work.CurBeam = 1;
  h.st.Geometry.BeamLength = 5.0;
  HingedBeamDeflectionZ3D(h.job, h.st, 0.0, 0.0, h.lines);
  EXPECT_TRUE(Relative(h.lines.DisplacementLineZ3D[100], -1.35 * 5 * w * L * L * L * L / (384 * EI),
                       1e-12));

  // Eurocode 5: the stiffness is E / gammaM (1.3 entered), so the
  // deflection is 1.3 times larger.
  Hinged t;
  t.job.DistLoads3D.LoadZ[0][0] = {-4.0, -4.0};
  const double plain = t.Term(100);
  t.job.TimberCheckEC5 = true;
  t.job.BeamProps.TimberMaterialFactor.resize(1, 0.0);
  t.job.BeamProps.TimberMaterialFactor[0] = 1.3;
  EXPECT_TRUE(Relative(t.Term(100), 1.3 * plain, 1e-12));

  // A beam on a foundation copies its deflection column, end values and
  // loads aside.
  Hinged f;
  f.job.SpringBeamsPresent = true;
  f.job.SpringBeamCount = 1;
  f.job.SpringBeams.resize(1);
  f.job.SpringBeams.Beams[0] = 1;
  f.job.DistLoads3D.LoadZ[0][0] = {-4.0, -4.0};
  f.st.DiagTable.assign(201, {0.0, 0.0, 0.0});
  for (std::size_t i = 0; i <= 200; ++i) f.st.DiagTable[i] = {9.0, -1e-3 * i, 2e-3 * i};
  const TKrachtsverdeling& z = f.Z();
  for (const std::size_t i : {0u, 77u, 200u}) EXPECT_EQ(z[i], 2e-3 * i);
  f.st.Work.CurBeam = 1;
  HingedBeamDeflectionY3D(f.job, f.st, 5.0, 5.0, f.lines);
  EXPECT_EQ(f.lines.DisplacementLineY3D[77], -1e-3 * 77);
}

TEST(DisplacementLines3D, SimplySupportedBeamIntegratedMatchesItsClosedForm) {
  // Pinned at both ends (torsion held at I), q along local z: the integral
  // from end I with the engine's end rotation gives 5 q L^4 / (384 E I).
  const double L = 6.0, q = -3.0;
  Job job = SimpleSpan(L, true);
  job.DistLoads3D.LoadZ[0][0] = {q, q};
  Solved3D run(job);
  run.Lines(1);
  EXPECT_TRUE(Relative(run.lines.DisplacementLineZ3D[100], 5 * q * L * L * L * L / (384 * E * Iy),
                       2e-4));
}

// Solved beams against hand values in both local planes: a plane released
// at both ends (closed form) and the same beam on pins (integrated), a
// cantilever under an end moment, on a tip spring of 3EI/L^3 (half the
// tip load reaches the spring), and with an eccentric end J.
TEST(DisplacementLines3D, SolvedBeamsAgainstClosedFormsInBothPlanes) {
  const double L = 6.0, q = -3.0, P = 7.0;
  for (const bool zPlane : {true, false}) {
    for (const int kind : {0, 1}) {
      SCOPED_TRACE(std::string(zPlane ? "z " : "y ") + (kind ? "point" : "udl"));
      Job job = SimpleSpan(L, false);
      if (kind == 0) {
        if (zPlane) job.DistLoads3D.LoadZ[0][0] = {q, q}; else job.DistLoads3D.LoadY[0][0] = {q, q};
      } else {
        job.PointLoads3D[0][zPlane ? 2 : 1].push_back({1, L / 2, P, 0, false});
        job.PointLoadCounts3D[0][zPlane ? 2 : 1] = 1;
      }
      Solved3D run(job);
      run.Lines(1);
      const double I = zPlane ? Iy : Iz;
      const auto& w = zPlane ? run.lines.DisplacementLineZ3D : run.lines.DisplacementLineY3D;
      const double expected = kind == 0 ? 5 * q * L * L * L * L / (384 * E * I) : P * L * L * L / (48 * E * I);
      EXPECT_TRUE(Relative(w[100], expected, 1e-9)) << w[100] << " vs " << expected;
      // The same beam on pins: the integrated line.
      Job j2 = SimpleSpan(L, true);
      j2.DistLoads3D = job.DistLoads3D;
      j2.PointLoads3D = job.PointLoads3D;
      j2.PointLoadCounts3D = job.PointLoadCounts3D;
      Solved3D r2(j2);
      r2.Lines(1);
      const auto& w2 = zPlane ? r2.lines.DisplacementLineZ3D : r2.lines.DisplacementLineY3D;
      EXPECT_TRUE(Relative(w2[100], expected, 2e-4)) << w2[100] << " vs " << expected;
      EXPECT_TRUE(Relative(w2[37], w[37], 2e-4)) << w2[37] << " vs " << w[37];
    }
  }
  // A tip moment: w = -M x^2 / (2 E Iy) about Y, v = +M x^2 / (2 E Iz) about Z.
  for (const bool zPlane : {true, false}) {
    const double M = 5.0, Lc = 4.0;
    std::array<double, 6> load{};
    load[zPlane ? 4 : 5] = M;
    Solved3D run(Cantilever(Lc, load));
    run.Lines(1);
    const double I = zPlane ? Iy : Iz;
    const auto& w = zPlane ? run.lines.DisplacementLineZ3D : run.lines.DisplacementLineY3D;
    for (int i : {50, 100, 200}) {
      const double x = run.x(i);
      const double e = (zPlane ? -1 : 1) * M * x * x / (2 * E * I);
      EXPECT_NEAR(w[i], e, 1e-9 * std::abs(e)) << zPlane << " " << i;
    }
  }
  {
    const double Lc = 4.0;
    FrameBuilder3D f;
    f.Node(0, 0, 0);
    f.Node(Lc, 0, 0);
    f.Beam(1, 2);
    f.Fix(1);
    const double k = 3 * E * Iy / (Lc * Lc * Lc);
    f.Spring(2, {0, 0, k, 0, 0, 0});
    f.NodalLoad(1, 2, {0, 0, P, 0, 0, 0});
    Job job = f.Build();
    job.SelfWeight = false;
    Solved3D run(job);
    run.Lines(1);
    for (int i : {50, 100, 200}) {
      const double x = run.x(i);
      const double e = P / 2 * x * x * (3 * Lc - x) / (6 * E * Iy);
      EXPECT_NEAR(run.lines.DisplacementLineZ3D[i], e, 1e-9 * std::abs(e)) << i;
    }
  }
  // Node 2 at 5, the beam's end J at 4 on a rigid arm of 1: the arm adds
  // the moment P x 1 to the beam end.
  {
    FrameBuilder3D f;
    f.Node(0, 0, 0);
    f.Node(5, 0, 0);
    f.Beam(1, 2);
    f.Fix(1);
    f.Eccentric(1, {0, 0, 0, -1, 0, 0});
    f.NodalLoad(1, 2, {0, 0, P, 0, 0, 0});
    Job job = f.Build();
    job.SelfWeight = false;
    Solved3D run(job);
    run.Lines(1);
    const double Lb = 4.0;
    EXPECT_NEAR(run.st.Geometry.BeamLength, Lb, 1e-12);
    for (int i : {50, 100, 200}) {
      const double x = i * Lb / 200;
      const double e = P * x * x * (3 * Lb - x) / (6 * E * Iy) + P * 1 * x * x / (2 * E * Iy);
      EXPECT_NEAR(run.lines.DisplacementLineZ3D[i], e, 1e-9 * std::abs(e)) << i;
    }
  }
}

// A temperature gradient on a beam free to bow: the calculation curves a
// cantilever by -k (tip -k L^2 / 2, k = gradient x expansion), so a simply
// supported beam bows by k x (L - x) / 2, whether it is pinned by its
// supports (the integrated line) or released at both ends on fixed nodes
// (the hinged line), in both planes.
TEST(DisplacementLines3D, TemperatureGradientBowsEverySupportAlike) {
  const double L = 6.0, k = 10 * 1.2e-5;
  for (const bool zPlane : {true, false}) {
    for (const int kind : {0, 1, 2}) {  // cantilever, pinned, released ends
      SCOPED_TRACE(std::string(zPlane ? "z " : "y ") + std::to_string(kind));
      Job job = kind == 0 ? Cantilever(L, {}) : SimpleSpan(L, kind == 1);
      job.TempLoadsEntered3D = true;
      job.TempLoads3D[0][0] = {0.0, zPlane ? 0.0 : 10.0, zPlane ? 10.0 : 0.0, 1.2};
      Solved3D run(job);
      run.Lines(1);
      const auto& w = zPlane ? run.lines.DisplacementLineZ3D : run.lines.DisplacementLineY3D;
      if (kind == 0) {
        EXPECT_NEAR(w[200], -k * L * L / 2, 1e-12);
      }
      EXPECT_NEAR(w[100], kind == 0 ? -k * 9 / 2 : k * 3 * (L - 3) / 2, 1e-12);
    }
  }
}

}  // namespace
}  // namespace quorv::displacement_lines_3d_test
