// The force distributions of the 3D plots on stores written by hand: the
// current beam and its axes, the closed forms of statics through the plot
// entries, the self weight by unit system, the beam on an elastic
// foundation, the two combination paths and the frame extremes they leave,
// the refill of the per-beam store, and stale or broken choices.
#include "render3d/plot_distributions_3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine3d/beam_result_services_3d.h"
#include "model/localized_texts.h"
#include "model/settings.h"
#include "plot_distributions_fixture_3d.h"
#include "render3d/render_context_3d.h"
#include "render3d/view_state_3d.h"

namespace quorv::plot_distributions_3d_test {
namespace {

// The order of the lines that p.line(k) returns, of the rows of FrameForceExtremes3D and of the
// six components at a beam end. The enum is unscoped so that its names serve directly as indices.
enum : std::size_t { N = 0, Vy, Vz, Mx, My, Mz };
using Row3 = std::array<double, 3>;

// ---- Current beam -------------------------------------------------------------------

struct AxesCase {
  const char* name;
  Row3 end;
  double betaDegrees;
  // The expected rows of BeamRotation, written in global coordinates.
  Row3 x, y, z;
};

TEST(PrepareBeamForces3D, LocalAxesOfTheCurrentBeam) {
  // That makes 2.7e-5 on a length of 3. A beam this close to vertical is expected to get the axes
  // of an exactly vertical one.
  const double e = 0.9e-5 * 3.0;  // plan offsets below 1e-5 of the length
  const AxesCase cases[] = {
      {"along +X", {4, 0, 0}, 0, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {"along +Y", {0, 4, 0}, 0, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}},
      {"vertical", {0, 0, 3}, 0, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},
      {"along +X, beta 90", {4, 0, 0}, 90, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
      {"almost vertical", {e, e, 3}, 0, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},
      {"oblique, beta 30", {2, -1.5, 1.2}, 30, {}, {}, {}},
  };
  for (const AxesCase& c : cases) {
    SCOPED_TRACE(c.name);
    TSection3D s;
    s.Beta = c.betaDegrees * std::numbers::pi / 180.0;
    PlotStore3D p(SingleBeam3D(c.end, 1, s));
    ASSERT_TRUE(PrepareBeamForces3D(p.d, 0, 0));
    const TCurrentBeam3D& b = p.d.Beam;
    const auto& R = b.BeamRotation;
    if (std::string(c.name) == "vertical" || std::string(c.name) == "almost vertical") {
      // A vertical beam has no direction in plan, so its plan angle is fixed at 0: sine 0 and
      // cosine 1 instead of a division by a vanishing plan length.
      EXPECT_EQ(b.BeamSinPlan, 0.0);
      EXPECT_EQ(b.BeamCosPlan, 1.0);
      EXPECT_NEAR(b.BeamSinSlope, -1.0, 1e-9);
    }
    // The oblique beam has no axes worked out by hand. Its empty rows are zeros and would fail
    // here, so it is covered by the general properties below.
    if (std::string(c.name) != "oblique, beta 30")
      for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(R[0][k], c.x[k], 1e-4) << "x " << k;
        EXPECT_NEAR(R[1][k], c.y[k], 1e-4) << "y " << k;
        EXPECT_NEAR(R[2][k], c.z[k], 1e-4) << "z " << k;
      }
    // Local x along the beam (within the plan tolerance of a vertical
    // beam), the rows orthonormal with x cross y = z, the transpose and the
    // local-axes reader the same matrix.
    const double L = std::hypot(c.end[0], c.end[1], c.end[2]);
    // The tolerance has to admit the almost vertical beam: its true direction has plan parts of
    // 2.7e-5 / 3 = 0.9e-5 where the rotation holds 0.
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(R[0][k], c.end[k] / L, 2e-5);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        const double dot = R[i][0] * R[j][0] + R[i][1] * R[j][1] + R[i][2] * R[j][2];
        EXPECT_NEAR(dot, i == j ? 1.0 : 0.0, 1e-12);
        EXPECT_EQ(b.BeamRotationT[j][i], R[i][j]);
      }
    // Orthonormal rows could still form a left-handed set; the three cross product components rule
    // that out.
    EXPECT_NEAR(R[0][1] * R[1][2] - R[0][2] * R[1][1], R[2][0], 1e-12);
    EXPECT_NEAR(R[0][2] * R[1][0] - R[0][0] * R[1][2], R[2][1], 1e-12);
    EXPECT_NEAR(R[0][0] * R[1][1] - R[0][1] * R[1][0], R[2][2], 1e-12);
    const TDirectionCosines3D a = GetBeamLocalAxes3D(p.d);
    EXPECT_EQ(a.lx, R[0][0]);
    EXPECT_EQ(a.my, R[1][1]);
    EXPECT_EQ(a.nz, R[2][2]);
    EXPECT_DOUBLE_EQ(b.BeamLength, L);
  }
}

TEST(PrepareBeamForces3D, EccentricEndsAndLengthZero) {
  Job job = SingleBeam3D({4, 0, 0});
  job.EccentricConnections3D = true;
  job.BeamEccentricities.assign(1, {0.0, 0.0, 0.5, 0.0, 1.0, 0.5});
  PlotStore3D p(job);
  ASSERT_TRUE(PrepareBeamForces3D(p.d, 0, 0));
  const TCurrentBeam3D& b = p.d.Beam;
  EXPECT_EQ(b.BeamZI, 0.5);
  EXPECT_EQ(b.BeamYJ, 1.0);
  EXPECT_DOUBLE_EQ(b.BeamLength, std::sqrt(17.0));
  EXPECT_DOUBLE_EQ(b.BeamSinPlan, 1.0 / std::sqrt(17.0));
  EXPECT_DOUBLE_EQ(b.BeamCosPlan, 4.0 / std::sqrt(17.0));
  EXPECT_EQ(b.BeamSinSlope, 0.0);

  // Both ends at one point: the axes of a beam along X, and no load adds a
  // NaN through a zero plan length.
  Job zero = SingleBeam3D({0, 0, 0});
  zero.DistLoads3D.LoadY[0][0] = {2.0, 2.0};
  zero.PointLoads3D[0][1] = {{1, 0.0, 3.0, 0.1, true}};
  // The counts are kept apart from the lists, so the one entry in the second direction must be
  // counted here to take effect.
  zero.PointLoadCounts3D[0] = {0, 1, 0};
  PlotStore3D z(zero);
  // The forces at node J are 1 to 6. With no length for the loads to act on, these values must
  // come through unchanged at the five places.
  z.SetEnds(0, 1, {0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6});
  ASSERT_TRUE(z.Base(1, 1, 4));
  EXPECT_EQ(z.d.Beam.BeamSinPlan, 0.0);
  EXPECT_EQ(z.d.Beam.BeamCosPlan, 1.0);
  EXPECT_EQ(z.d.Beam.BeamRotation[0][0], 1.0);
  for (std::size_t k = 0; k < 6; ++k)
    for (std::size_t i = 0; i <= 4; ++i) EXPECT_EQ(z.line(k)[i], k + 1.0) << k << " " << i;
}

// The DOF start of a beam end is that of its node's place in the node order
// of the results, whatever the beam count or the node's number.
TEST(PrepareBeamForces3D, DofStartsFollowTheNodeOrder) {
  struct Chain {
    const char* name;
    std::int32_t beams;
    std::int32_t skipped;  // nodes entered but not used, before the last one
  };
  for (const Chain& c : {Chain{"255 beams", 255, 0}, Chain{"256 beams", 256, 0},
                         Chain{"node 300 in a 200-beam job", 200, 99}}) {
    SCOPED_TRACE(c.name);
    FrameBuilder3D f;
    // There is one node more than beams and skipped nodes together. The y offsets 0, 0.5, 1
    // repeat, so neighbouring beams differ in direction.
    for (std::int32_t n = 0; n <= c.beams + c.skipped; ++n) f.Node(n, 0.5 * (n % 3), 0);
    for (std::int32_t b = 1; b < c.beams; ++b) f.Beam(b, b + 1);
    // The last beam jumps over the skipped nodes: with 200 beams and 99 skipped nodes it runs from
    // node 200 to node 300, so node number and place in the order differ.
    const std::int32_t last = f.Beam(c.beams, c.beams + c.skipped + 1);
    f.Fix(1);
    PlotStore3D p(f.Build(), true);
    const TNodeOrder& order = p.results.Engine3D.Renumbering.Order;
    for (const std::int32_t beam : {1, c.beams / 2, last}) {
      ASSERT_TRUE(PrepareBeamForces3D(p.d, beam - 1, 0));
      const TBeamGeometry3D& g = p.d.Evaluation.Geometry;
      const auto& nodes = p.job.BeamNodes[static_cast<std::size_t>(beam - 1)];
      ASSERT_EQ(g.BeamDofBaseI % 6, 0);
      // The DOF start counts from 0 with six per node, while places in NodeOrder count from 1. A
      // start of 12 thus belongs to place 3.
      EXPECT_EQ(order.NodeOrder[static_cast<std::size_t>(g.BeamDofBaseI / 6 + 1)], nodes[0]);
      EXPECT_EQ(order.NodeOrder[static_cast<std::size_t>(g.BeamDofBaseJ / 6 + 1)], nodes[1]);
    }
    EXPECT_EQ(p.job.BeamNodes[static_cast<std::size_t>(last - 1)][1], c.beams + c.skipped + 1);
  }
}

TEST(PrepareBeamForces3D, EndForcesOnlyWithIntervalsAndTheNodeIForcesOnlyForTheEarthquake) {
  Job job = SingleBeam3D({4, 0, 0});
  job.Earthquake.SwitchedOn = true;
  job.Earthquake.EarthquakeCaseNo = 2;
  PlotStore3D p(job);
  p.SetEnds(0, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  p.SetEnds(1, 1, {-1, -2, -3, -4, -5, -6, 70, 80, 90, 100, 110, 120});
  RefreshResultStore3D(p.d);
  TBeamEvaluation3D& e = p.d.Evaluation;
  const std::array<double, 6> mark{9, 9, 9, 9, 9, 9};
  // Recognisable marks show afterwards which of the two arrays a call has written.
  e.EndForcesI3D = e.EndForcesJ3D = mark;
  e.Work.DiagramStep = 7.0;
  e.Work.ShownFactor = 2.0;

  // With no intervals the beam's geometry is still prepared, but the end forces and the step keep
  // their earlier values.
  e.DivisionCount = 0;
  ASSERT_TRUE(PrepareBeamForces3D(p.d, 0, 1));
  EXPECT_EQ(e.EndForcesJ3D, mark);
  EXPECT_EQ(e.EndForcesI3D, mark);
  EXPECT_EQ(e.Work.DiagramStep, 7.0);
  EXPECT_EQ(e.Work.BeamLength, 4.0);

  e.DivisionCount = 8;
  ASSERT_TRUE(PrepareBeamForces3D(p.d, 0, 0));
  // Node J's forces are taken with the shown factor and their own sign: 2 * 7 = 14.
  EXPECT_EQ(e.EndForcesJ3D, (std::array<double, 6>{14, 16, 18, 20, 22, 24}));
  EXPECT_EQ(e.EndForcesI3D, mark) << "not the earthquake case";
  EXPECT_EQ(e.Work.DiagramStep, 0.5);
  ASSERT_TRUE(PrepareBeamForces3D(p.d, 0, 1));
  // Node I's forces are reversed as well as factored, -2 * (-1) = 2, because a force on the beam's
  // start is opposite in sign to the section force there.
  EXPECT_EQ(e.EndForcesI3D, (std::array<double, 6>{2, 4, 6, 8, 10, 12}));
  EXPECT_EQ(e.EndForcesJ3D, (std::array<double, 6>{140, 160, 180, 200, 220, 240}));
  EXPECT_FALSE(PrepareBeamForces3D(p.d, 1, 0)) << "beam 2 of a one-beam job";
}

// ---- Statics through the plot entries ------------------------------------------------

constexpr double L = 25.0;  // places every 0.125 at 200 intervals

// Place i of 201 on the beam; place 100 is mid-span at 12.5.
double X(std::size_t i) {
  return static_cast<double>(i) * L / 200.0;
}

struct StaticsCase {
  const char* name;
  bool earthquake;
  // Plain function pointers suffice because the lambdas below capture nothing; they use constants
  // at namespace scope. The end forces list node I's six components, then node J's.
  void (*load)(Job&);
  std::array<double, 12> ends;
  std::array<double, 6> (*expect)(double x);
};

// The load place a = 10 falls exactly on place 80 (10 / 0.125), so the jump in shear is tested at
// a computed place and not between two.
const double q = 2.0, F = 6.0, a = 10.0;
const StaticsCase kStatics[] = {
    {"simply supported, q along local y", false,
     [](Job& j) { j.DistLoads3D.LoadY[0][0] = {q, q}; },
     {0, -q * L / 2, 0, 0, 0, 0, 0, -q * L / 2, 0, 0, 0, 0},
     [](double x) -> std::array<double, 6> {
       return {0, q * (L / 2 - x), 0, 0, 0, -q * x * (L - x) / 2};
     }},
    {"cantilever fixed at I, q along local z", false,
     [](Job& j) { j.DistLoads3D.LoadZ[0][0] = {q, q}; },
     {0, 0, -q * L, 0, q * L * L / 2, 0, 0, 0, 0, 0, 0, 0},
     [](double x) -> std::array<double, 6> {
       // Seen from the free end J, the load beyond x gives the shear and moment; at x = 0 they are
       // 2 * 25 = 50 and -2 * 625 / 2 = -625.
       return {0, 0, q * (L - x), 0, -q * (L - x) * (L - x) / 2, 0};
     }},
    {"point load along local y at a place", false,
     [](Job& j) {
       j.PointLoads3D[0][1] = {{1, a, F, 0.0, false}};
       j.PointLoadCounts3D[0] = {0, 1, 0};
     },
     {0, -F * (L - a) / L, 0, 0, 0, 0, 0, -F * a / L, 0, 0, 0, 0},
     [](double x) -> std::array<double, 6> {
       // The shear is 6 * 15 / 25 = 3.6 up to and including the load's place and -2.4 beyond it.
       // The moment is continuous there at -36.
       const double V = x <= a ? F * (L - a) / L : -F * a / L;
       const double M = x <= a ? -F * (L - a) * x / L : -F * a * (L - x) / L;
       return {0, V, 0, 0, 0, M};
     }},
    {"no loads", false, [](Job&) {},
     {-1, -2, -3, -4, 0, 0, 1, 2, 3, 4, 5, 6},
     [](double x) -> std::array<double, 6> {
       // The moments follow from the forces at node J. At x = 0 the My expected is 5 - 3 * 25 =
       // -70, although node I's stored moment is 0, so the computation must run back from J.
       return {1, 2, 3, 4, 5 - 3 * (L - x), 6 + 2 * (L - x)};
     }},
    {"earthquake case: straight lines, its loads ignored", true,
     [](Job& j) {
       // These loads sit in the second case, the earthquake case. If they were used, the diagrams
       // would no longer be straight.
       j.DistLoads3D.LoadY[1][0] = {q, q};
       j.PointLoads3D[1][2] = {{1, a, F, 0.1, false}};
       j.PointLoadCounts3D[1] = {0, 0, 1};
     },
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
     [](double x) -> std::array<double, 6> {
       std::array<double, 6> v{};
       // Here both ends count: component k runs from the reversed value at node I, -(k + 1), to k
       // + 7 at node J. For N that is from -1 to 7.
       for (std::size_t k = 0; k < 6; ++k) v[k] = -(k + 1.0) + x / L * (k + 7.0 + k + 1.0);
       return v;
     }},
};

TEST(PlotDistributions3D, ClosedFormsOfStatics) {
  for (const StaticsCase& c : kStatics) {
    SCOPED_TRACE(c.name);
    Job job = SingleBeam3D({L, 0, 0}, c.earthquake ? 2 : 1);
    if (c.earthquake) {
      job.Earthquake.SwitchedOn = true;
      job.Earthquake.EarthquakeCaseNo = 2;
    }
    c.load(job);
    PlotStore3D p(job);
    const std::int32_t caseNo = c.earthquake ? 2 : 1;
    p.SetEnds(caseNo - 1, 1, c.ends);
    ASSERT_TRUE(p.Base(caseNo));
    // 200 intervals have 201 places, both ends included.
    ASSERT_EQ(p.d.Evaluation.DistributionN.size(), 201u);
    for (std::size_t i = 0; i <= 200; ++i) {
      const auto v = c.expect(X(i));
      for (std::size_t k = 0; k < 6; ++k)
        ASSERT_NEAR(p.line(k)[i], v[k], 1e-11) << "component " << k << " place " << i;
    }
  }
  // The simply supported beam's moment at mid-span is -qL^2/8.
  PlotStore3D p(SingleBeam3D({L, 0, 0}));
  // The load is entered after the store was built; the distributions must read it from p.job when
  // they are computed.
  kStatics[0].load(p.job);
  p.SetEnds(0, 1, kStatics[0].ends);
  ASSERT_TRUE(p.Base(1));
  // 2 * 625 / 8 = 156.25, with the sign negative for this load.
  EXPECT_NEAR(p.line(Mz)[100], -q * L * L / 8.0, 1e-11);
}

// ---- Self weight ------------------------------------------------------------------

TEST(PlotDistributions3D, SelfWeightByUnitSystemInTheFirstCaseOnly) {
  struct Units {
    bool si;
    std::uint8_t no;
    double area, density, g, weight;  // weight per length
  };
  // The SI rows describe one weight: 0.01 * 7850 * 9.80665 = 769.822, scaled by the unit system.
  // Rows 2 and 4 enter the area a million times larger, so their factors are smaller to match. In
  // the imperial rows 2.0 * 0.3 = 0.6 is multiplied by 1, 12³ = 1728 or 36³ = 46656.
  const Units table[] = {
      {true, 1, 0.01, 7850, 9.80665, 0.769822},     {true, 2, 1e4, 7850, 9.80665, 7.69822e-4},
      {true, 3, 0.01, 7850, 9.80665, 769.822},      {true, 4, 1e4, 7850, 9.80665, 0.769822},
      {false, 1, 2.0, 0.3, 1.0, 0.6},               {false, 2, 2.0, 0.3, 1.0, 0.6 * 1728},
      {false, 6, 2.0, 0.3, 1.0, 0.6 * 46656},
  };
  for (const Units& u : table)
    for (const bool positive : {false, true}) {
      SCOPED_TRACE(std::string(u.si ? "SI " : "imperial ") + std::to_string(u.no) +
                   (positive ? " positive" : ""));
      Job job = SingleBeam3D({L, 0, 0}, 2);
      job.SelfWeight = true;
      job.GravityAxis3D = 'Z';
      job.GravityPositive3D = positive;
      job.UnitSystem = {u.si, u.no};
      job.GravityAccel = u.g;
      job.BeamProps.PropertyRows[0][Prop3Area] = u.area;
      job.BeamProps.PropertyRows[0][Prop3Density] = u.density;
      job.CombinationCount = 1;
      // The number of combinations is set first, because this helper has nothing but the job to
      // take the lengths from before SetCombination fills the arrays.
      SetCombinationArrayLengths(job);
      SetCombination(job, 1, {1, 2}, {1.5, 1.0});
      PlotStore3D p(job);
      const double w = (positive ? 1.0 : -1.0) * u.weight;
      ASSERT_TRUE(p.Base(1));
      // No end forces are entered, so counting back from a force-free node J gives the diagram of
      // a cantilever: w L for the shear and -w L² / 2 for the moment at x = 0. The tolerance
      // follows the six digits of the table.
      EXPECT_NEAR(p.line(Vz)[0], w * L, 1e-6 * u.weight * L);
      EXPECT_NEAR(p.line(My)[0], -w * L * L / 2, 1e-6 * u.weight * L * L);
      EXPECT_EQ(p.line(Mx)[0], 0.0) << "self weight adds no torsion";
      ASSERT_TRUE(p.Base(2));
      EXPECT_EQ(p.line(Vz)[0], 0.0) << "only the first case";
      // ComputeCombination3D is given the combination and the intervals but not the beam, which it
      // takes from the work values.
      p.d.Evaluation.Work.CurBeam = 1;
      ASSERT_TRUE(ComputeCombination3D(p.d, 1, 200));
      // Case 2 contributes no weight, so the sum is 1.5 times the first case alone.
      EXPECT_NEAR(p.line(Vz)[0], 1.5 * w * L, 1.5e-6 * u.weight * L);
    }
}

// ---- Elastic foundation ----------------------------------------------------------------

struct FoundationBeam3D : PlotStore3D {
  // Make is static because it runs before the base class is constructed and no object exists yet
  // to call it on.
  FoundationBeam3D(double length, double EI, double k) : PlotStore3D(Make(length, EI, k)) {}
  static Job Make(double length, double EI, double k) {
    TSection3D s;
    // With both moments of inertia at 1, the modulus E itself is the bending stiffness EI in both
    // directions.
    s.E = EI, s.Iy = 1.0, s.Iz = 1.0;
    FrameBuilder3D f;
    f.Node(0, 0, 0);
    f.Node(length, 0, 0);
    f.Beam(1, 2, s);
    f.Foundation(1, k, k);
    Job job = f.Build();
    // Self weight would bend the beam too and spoil the comparison with closed forms for the
    // entered loads.
    job.SelfWeight = false;
    return job;
  }
};

TEST(PlotDistributions3D, BeamOnElasticFoundation) {
  const double EI = 21000.0, k = 5000.0, P = 12.0;
  // (5000 / 84000)^0.25 is about 0.494, so lambda L = 6 means a beam of about 12.1. The product,
  // not the length itself, decides how closely the beam resembles a semi-infinite one.
  const double lambda = std::pow(k / (4.0 * EI), 0.25);
  // An end force P at node I: the semi-infinite beam's deflection 2 P
  // lambda / k there and its largest moment (P / lambda) e^(-pi/4)
  // sin(pi/4) at lambda x = pi/4.
  for (const double lambdaL : {6.0, 50.0}) {
    SCOPED_TRACE("lambda L " + std::to_string(lambdaL));
    FoundationBeam3D b(lambdaL / lambda, EI, k);
    b.SetEnds(0, 1, {0, P, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // At lambda L = 50 a step covers 0.0125 of lambda x, so the peak at pi/4 is read at place 63.
    // The curve is flat at its maximum, and rounding to the nearest place costs less than the
    // tolerance.
    const std::int32_t divisions = 4000;
    ASSERT_TRUE(b.Base(1, 1, divisions));
    ASSERT_TRUE(b.ui.events.empty());
    // Column 1 of DiagTable holds the deflection along local y. Sizes are compared, leaving the
    // sign convention out of this check.
    EXPECT_NEAR(std::abs(b.d.Evaluation.DiagTable[0][1]), 2 * P * lambda / k,
                1e-3 * 2 * P * lambda / k);
    const double x = std::numbers::pi / 4 / lambda;
    const auto place = static_cast<std::size_t>(std::lround(x / b.d.Evaluation.Work.DiagramStep));
    const double peak = P / lambda * std::exp(-std::numbers::pi / 4) * std::sin(std::numbers::pi / 4);
    EXPECT_NEAR(std::abs(b.line(Mz)[place]), peak, 1e-3 * peak);
  }
  // Free ends and a uniform load along y: the beam sinks by q / k, unbent.
  FoundationBeam3D free(10.0, EI, k);
  free.job.DistLoads3D.LoadY[0][0] = {3.0, 3.0};
  free.SetEnds(0, 1, {});
  ASSERT_TRUE(free.Base(1));
  for (std::size_t i = 0; i <= 200; ++i) {
    // The deflection is 3 / 5000 = 6e-4 over the whole length. The load is carried where it acts,
    // so neither shear nor moment arises.
    ASSERT_NEAR(free.d.Evaluation.DiagTable[i][1], 3.0 / k, 1e-15);
    ASSERT_NEAR(free.line(Vy)[i], 0.0, 1e-9);
    ASSERT_NEAR(free.line(Mz)[i], 0.0, 1e-9);
  }
  // A subgrade constant of 0 is computed as a very soft one.
  FoundationBeam3D soft(10.0, EI, 0.0);
  soft.job.DistLoads3D.LoadY[0][0] = {3.0, 3.0};
  // The end forces of 15 balance the load 3 * 10 without help from the foundation. A constant of
  // exactly 0 would make lambda 0 and leave a division by zero in q / k.
  soft.SetEnds(0, 1, {0, -15, 0, 0, 0, 0, 0, -15, 0, 0, 0, 0});
  ASSERT_TRUE(soft.Base(1));
  for (std::size_t i = 0; i <= 200; ++i)
    for (std::size_t c : {std::size_t{1}, std::size_t{2}})
      ASSERT_TRUE(std::isfinite(soft.d.Evaluation.DiagTable[i][c]));
}

// A foundation beam whose lambda L lies beyond the range of the exponential
// cannot be solved: text 2023 is kept for after the paint, once however many
// beams fail, and the diagrams stay finite.
TEST(PlotDistributions3D, UnsolvableFoundationIsReportedAfterThePass) {
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  f.Node(4000, 0, 0);
  f.Node(8000, 0, 0);
  TSection3D s;
  s.E = 1.0, s.Iy = 1.0, s.Iz = 1.0;
  f.Beam(1, 2, s);
  f.Beam(2, 3, s);
  // lambda = (4 / (4 * 1))^0.25 = 1, and a double overflows from about e^710 on, far below e^4000.
  f.Foundation(1, 4.0, 4.0);  // lambda 1, lambda L 4000
  f.Foundation(2, 4.0, 4.0);
  Job job = f.Build();
  job.SelfWeight = false;
  job.DistLoads3D.LoadY[0][0] = job.DistLoads3D.LoadY[0][1] = {1.0, 1.0};
  PlotStore3D p(job);
  p.SetEnds(0, 1, {0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0});
  p.SetEnds(0, 2, {0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0});

  Settings settings;
  View3DState view;
  Render3DContext ctx(p.job, p.state, settings, nullptr, &view);
  // A copy from before the pass, compared below to show that the context computes with work values
  // of its own.
  const WorkValues work = p.state.Work;
  for (const std::int32_t beam : {1, 2}) {
    ctx.Distributions.Evaluation.Work.CurBeam = beam;
    ctx.Distributions.Evaluation.Work.ShownBaseCase = 1;
    ASSERT_TRUE(RefreshAndComputeBaseCase3D(ctx.Distributions, 50));
    // The failure is reported by this flag and not by the return value, which stays true so that
    // drawing can go on with finite lines.
    EXPECT_TRUE(ctx.Distributions.Evaluation.FoundationFailed);
    for (std::size_t k = 0; k < 6; ++k)
      for (const double v : *std::array<const TKrachtsverdeling*, 6>{
               &ctx.Distributions.Evaluation.DistributionN, &ctx.Distributions.Evaluation.DistributionVy,
               &ctx.Distributions.Evaluation.DistributionVz, &ctx.Distributions.Evaluation.DistributionM,
               &ctx.Distributions.Evaluation.DistributionMy, &ctx.Distributions.Evaluation.DistributionMz}[k])
        ASSERT_TRUE(std::isfinite(v));
  }
  EXPECT_TRUE(p.ui.events.empty()) << "nothing shown while painting";
  EXPECT_TRUE(p.state.Work == work) << "the program's work values are not the plot's";
  ShowRender3DNotices(ctx, p.ui);
  ASSERT_EQ(p.ui.events.size(), 1u);
  EXPECT_EQ(p.ui.events[0].textNo, 2023);
  EXPECT_EQ(p.ui.events[0].kind, MessageKind::Error);
  EXPECT_EQ(p.ui.events[0].text, Text(2023));
  // The first call uses up the pending notice, so repeating it without a new pass adds nothing.
  ShowRender3DNotices(ctx, p.ui);
  EXPECT_EQ(p.ui.events.size(), 1u) << "once per pass";
}

// ---- Combinations and the frame extremes -------------------------------------------------

std::array<TKrachtsverdeling, 6> Copy(const PlotStore3D& p) {
  // Copies are needed because the next computation overwrites the same six lines.
  return {p.line(0), p.line(1), p.line(2), p.line(3), p.line(4), p.line(5)};
}

// Case 1 carries a local distributed load with shear-centre distances, a
// global point load with a lever and an arbitrary load; case 2 is the
// earthquake case. Beam 2 lies on an elastic foundation.
TEST(PlotDistributions3D, BothCombinationPathsGiveTheFactoredSum) {
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  f.Node(L, 0, 0);
  f.Node(L, 10, 2);
  f.Beam(1, 2);
  f.Beam(2, 3);
  f.Foundation(2, 3000.0, 4000.0);
  Job job = f.Build();
  job.SelfWeight = false;
  job.Earthquake.SwitchedOn = true;
  job.Earthquake.EarthquakeCaseNo = 2;
  // Both beams get the same distributed and arbitrary loads, so the free beam and the one on the
  // foundation take the same kinds of load through their different solutions.
  for (std::size_t b = 0; b < 2; ++b) {
    job.DistLoads3D.LoadY[0][b] = {2.0, 5.0};
    job.DistLoads3D.LoadZ[0][b] = {-1.0, -3.0};
    job.DistLoads3D.ShearCentreDistY[0][b] = 0.1;
    job.DistLoads3D.ShearCentreDistZ[0][b] = -0.05;
    job.ArbitraryLoads3D[0].Directions[2][b].Points = {1.0, 2.0, 4.0, -3.0, 8.0, 1.0};
    job.ArbitraryLoads3D[0].Directions[2][b].ShearCentreDistance = 0.07;
  }
  job.ArbitraryLoadsEntered3D = true;
  job.PointLoads3D[0][0] = {{1, 5.0, 4.0, 0.2, true}, {2, 3.0, -2.0, 0.1, true}};
  job.PointLoadCounts3D[0] = {2, 0, 0};
  job.CombinationCount = 1;
  SetCombinationArrayLengths(job);
  SetCombination(job, 1, {1, 2}, {1.35, 1.5});
  PlotStore3D p(job);
  for (std::int32_t b = 1; b <= 2; ++b) {
    p.SetEnds(0, b, {1, -2, 3, 0.5, 4, -6, 7, 8, -9, 1.5, 11, 12});
    p.SetEnds(1, b, {-3, 1, 2, -1, 5, 4, 6, -2, 3, 2, -7, 9});
  }
  for (std::int32_t beam = 1; beam <= 2; ++beam) {
    SCOPED_TRACE("beam " + std::to_string(beam));
    ASSERT_TRUE(p.Base(1, beam));
    const auto d1 = Copy(p);
    // The deflection table is overwritten like the lines, so it is kept per case as well.
    const auto t1 = p.d.Evaluation.DiagTable;
    ASSERT_TRUE(p.Base(2, beam));
    const auto d2 = Copy(p);
    const auto t2 = p.d.Evaluation.DiagTable;
    if (beam == 2) {
      // Ensures that the comparison of deflections on the foundation beam is not merely one of
      // zeros.
      ASSERT_NE(t1[100][1], 0.0);
    }

    for (int path = 0; path < 2; ++path) {
      SCOPED_TRACE(path == 0 ? "summed in place" : "summed per member");
      p.d.Evaluation.Work.CurBeam = beam;
      // The first path reads the combination from this work value; the second is given it as an
      // argument.
      p.d.Evaluation.Work.ShownCombination = 1;
      ASSERT_TRUE(path == 0 ? RefreshAndComputeCombination3D(p.d, 200)
                            : ComputeCombination3D(p.d, 1, 200));
      for (std::size_t i = 0; i <= 200; ++i) {
        for (std::size_t k = 0; k < 6; ++k) {
          const double want = 1.35 * d1[k][i] + 1.5 * d2[k][i];
          ASSERT_NEAR(p.line(k)[i], want, 1e-12 * (1.0 + std::abs(want))) << k << " " << i;
        }
        for (std::size_t c : {std::size_t{1}, std::size_t{2}}) {
          const double want = 1.35 * t1[i][c] + 1.5 * t2[i][c];
          // Deflections are much smaller than forces, so the floor of the tolerance is 1e-6 here
          // instead of 1.
          ASSERT_NEAR(p.d.Evaluation.DiagTable[i][c], want, 1e-12 * (1e-6 + std::abs(want)));
        }
      }
      // A combination leaves the index and factor of its last member behind: case 2, counted from
      // 0, with factor 1.5. Code that reads them afterwards sees that member, not the sum.
      EXPECT_EQ(p.d.Evaluation.LoadCaseIndex, 1);
      EXPECT_EQ(p.d.Evaluation.Work.ShownFactor, 1.5);
    }
    // Computing a combination also switches the work values away from base cases.
    EXPECT_FALSE(p.d.Evaluation.Work.ShowBaseCases);
  }
}

// Two beams without loads, N constant at its node-J value: the extremes of
// N by hand. Per member they see 2 and -3 on beam 1 and 5 and 1 on beam 2;
// summed in place the partial sums 2, -1 and 5, 6.
TEST(PlotDistributions3D, FrameExtremesSeeEveryMemberAsTheSumStands) {
  Job job = TwoBeams3D(2);
  job.CombinationCount = 1;
  SetCombinationArrayLengths(job);
  SetCombination(job, 1, {1, 2}, {1.0, 1.0});
  PlotStore3D p(job);
  p.SetEnds(0, 1, {-2, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0});
  p.SetEnds(1, 1, {3, 0, 0, 0, 0, 0, -3, 0, 0, 0, 0, 0});
  p.SetEnds(0, 2, {-5, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0});
  p.SetEnds(1, 2, {-1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0});
  PlotDistributions3D& d = p.d;
  const auto extremesOfN = [&] { return d.FrameForceExtremes3D[N]; };

  RefreshResultStore3D(d);
  // Minimum, then maximum. The start values are reversed extremes, so the first real value
  // replaces both.
  EXPECT_EQ(extremesOfN(), (std::array<double, 2>{1e50, -1e50}));
  for (const std::int32_t beam : {1, 2}) {
    d.Evaluation.Work.CurBeam = beam;
    ASSERT_TRUE(ComputeCombination3D(d, 1, 10));
  }
  // The minimum -3 comes from beam 1's second case and the maximum 5 from beam 2's first. The
  // finished sum 5 + 1 = 6 on beam 2 is in the line but was not seen by the extremes.
  EXPECT_EQ(extremesOfN(), (std::array<double, 2>{-3, 5}));
  EXPECT_EQ(d.FrameForceExtremes3D[Vy], (std::array<double, 2>{0, 0}));
  EXPECT_EQ(p.line(N)[3], 6.0);

  for (const bool envelopes : {false, true}) {
    SCOPED_TRACE(envelopes ? "envelopes chosen" : "no envelopes");
    d.EnvelopesChosen = envelopes;
    // Starts both rounds alike, since with envelopes chosen the refresh itself would keep the
    // extremes of the round before.
    ResetFrameForceExtremes3D(d.FrameForceExtremes3D);
    for (const std::int32_t beam : {1, 2}) {
      d.Evaluation.Work.CurBeam = beam;
      d.Evaluation.Work.ShownCombination = 1;
      // The refresh inside this call comes once per beam. Without envelopes, beam 2 therefore
      // wipes out beam 1's 2 and -1 and leaves {5, 6}; with them, -1 survives and gives {-1, 6}.
      ASSERT_TRUE(RefreshAndComputeCombination3D(d, 10));
    }
    // Every refill starts the extremes afresh unless envelopes are chosen.
    EXPECT_EQ(extremesOfN(), envelopes ? (std::array<double, 2>{-1, 6})
                                       : (std::array<double, 2>{5, 6}));
    RefreshResultStore3D(d);
    EXPECT_EQ(extremesOfN(), envelopes ? (std::array<double, 2>{-1, 6})
                                       : (std::array<double, 2>{1e50, -1e50}));
  }
}

// ---- The per-beam store ------------------------------------------------------------------

TEST(PlotDistributions3D, StoreIsRefilledOnlyForNewResults) {
  // Two entered cases plus the earthquake case as number 3 make three cases in the store, 3 * 2 *
  // 12 = 72 values.
  Job job = TwoBeams3D(2);
  job.Earthquake.SwitchedOn = true;
  job.Earthquake.EarthquakeCaseNo = 3;
  job.Earthquake.CombinedEndForces.assign(2, {});
  for (std::size_t b = 0; b < 2; ++b)
    for (std::size_t k = 0; k < 12; ++k) job.Earthquake.CombinedEndForces[b][k] = 1000.0 + 12 * b + k;
  PlotStore3D p(job);
  // The solver's store holds 0, 1, 2, ... in the order case, beam, component.
  for (std::int64_t i = 0; i < 3 * 2 * 12; ++i) SetSystemValue(p.results, i, static_cast<double>(i));
  p.results.Engine3D.EndForceCount3D = 72;
  // The refresh compares versions, so values written directly into the solver's store go unnoticed
  // until the version is raised.
  BumpEndForceStoreVersion3D(p.results);
  const auto stored = [&](std::int64_t c, std::int64_t b, std::int64_t k) {
    return GetResultStore3D(p.job, p.results, c, b, k);
  };

  RefreshResultStore3D(p.d);
  for (std::int64_t c = 0; c < 3; ++c)
    for (std::int64_t b = 0; b < 2; ++b)
      for (std::int64_t k = 0; k < 12; ++k)
        ASSERT_EQ(stored(c, b, k), static_cast<double>(12 * (c * 2 + b) + k)) << c << b << k;

  // Without a new run nothing is copied again; a new run refills.
  SetResultStore3D(p.job, p.results, 1, 1, 5, -1.0);
  RefreshResultStore3D(p.d);
  EXPECT_EQ(stored(1, 1, 5), -1.0);
  BumpEndForceStoreVersion3D(p.results);
  RefreshResultStore3D(p.d);
  EXPECT_EQ(stored(1, 1, 5), 12.0 * 3 + 5);

  // The displacement plot shows the combined earthquake state in the
  // earthquake slot; the base cases stay those of the run.
  p.d.PlotKind = PlotDisplacements3D;
  RefreshResultStore3D(p.d);
  for (std::int64_t b = 0; b < 2; ++b)
    for (std::int64_t k = 0; k < 12; ++k) {
      ASSERT_EQ(stored(2, b, k), 1000.0 + 12 * b + k);
      ASSERT_EQ(stored(1, b, k), static_cast<double>(12 * (2 + b) + k));
    }
  p.d.PlotKind = PlotBeamForces;
  RefreshResultStore3D(p.d);
  // Going back restores the run's value 71 in the earthquake slot, so the combined state must not
  // have replaced the solver's own numbers.
  EXPECT_EQ(stored(2, 1, 11), 12.0 * 5 + 11);
}

// A choice the results no longer hold computes nothing and reads nothing
// of another case; a base case below 1 reads as case 1.
TEST(PlotDistributions3D, StaleChoicesComputeNothing) {
  Job job = SingleBeam3D({L, 0, 0}, 2);
  job.DistLoads3D.LoadY[0][0] = {2.0, 2.0};
  job.CombinationCount = 2;
  SetCombinationArrayLengths(job);
  SetCombination(job, 1, {1, 7}, {2.0, 5.0});  // case 7 is not stored
  SetCombination(job, 2, {0, 2}, {1.0, 1.0});  // member 0 reads as case 1
  PlotStore3D p(job);
  // With the load of 2 per length, Vy is -25 at node J and -25 + 2 * 25 = 25 at node I, while N is
  // 1 throughout. Case 2 has N = 3, so a mix-up of cases would show.
  p.SetEnds(0, 1, {0, 0, 0, 0, 0, 0, 1, -25, 0, 0, 0, 0});
  p.SetEnds(1, 1, {0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0});
  PlotDistributions3D& d = p.d;
  ASSERT_TRUE(p.Base(1));
  const auto case1 = Copy(p);
  const TFrameForceExtremes3D after1 = d.FrameForceExtremes3D;

  d.Evaluation.Work.ShownBaseCase = 3;
  EXPECT_FALSE(ComputeBaseCase3D(d, 200)) << "a base case beyond the store";
  // A refused choice must not leave traces in the extremes either.
  EXPECT_EQ(d.FrameForceExtremes3D, after1);
  // Beams count from 1, so 0 and 2 lie just outside a job with one beam.
  for (const std::int32_t beam : {0, 2}) {
    d.Evaluation.Work.CurBeam = beam;
    d.Evaluation.Work.ShownBaseCase = 1;
    EXPECT_FALSE(ComputeBaseCase3D(d, 200)) << "beam " << beam;
  }
  d.Evaluation.Work.CurBeam = 1;
  EXPECT_FALSE(ComputeBaseCase3D(d, 0)) << "no intervals";
  EXPECT_FALSE(ComputeCombination3D(d, 3, 200)) << "a combination beyond the count";
  // After the refusals the lines hold zeros, not the diagram of case 1 computed earlier, so a
  // stale picture cannot pass for the new choice.
  for (std::size_t i = 0; i <= 200; ++i) ASSERT_EQ(p.line(Vy)[i], 0.0);
  d.Evaluation.Work.ShownCombination = 3;
  EXPECT_FALSE(RefreshAndComputeCombination3D(d, 200));

  d.Evaluation.Work.ShownBaseCase = 0;
  ASSERT_TRUE(ComputeBaseCase3D(d, 200));
  // The corrected number is written back, so later readers of the work values agree with what was
  // computed.
  EXPECT_EQ(d.Evaluation.Work.ShownBaseCase, 1);
  EXPECT_EQ(p.line(Vy), case1[Vy]);

  // The member beyond the store is left out, for both paths.
  for (int path = 0; path < 2; ++path) {
    d.Evaluation.Work.ShownCombination = 1;
    ASSERT_TRUE(path == 0 ? ComputeCombination3D(d, 1, 200)
                          : RefreshAndComputeCombination3D(d, 200));
    // Case 1 with factor 2.0 is the whole sum; the factor 5.0 of case 7 must not reach another
    // case's values.
    for (std::size_t i = 0; i <= 200; ++i) ASSERT_EQ(p.line(Vy)[i], 2.0 * case1[Vy][i]);
    // The skipped member does not become the current case: index and factor remain those of case
    // 1.
    EXPECT_EQ(d.Evaluation.LoadCaseIndex, 0);
    EXPECT_EQ(d.Evaluation.Work.ShownFactor, 2.0);
  }
  ASSERT_TRUE(ComputeCombination3D(d, 2, 200));
  // N is 1 from case 1, reached through member 0, plus 3 from case 2, both with factor 1.
  for (std::size_t i = 0; i <= 200; ++i) ASSERT_EQ(p.line(N)[i], case1[N][i] + 3.0);

  // Unbound, nothing is computed.
  PlotDistributions3D unbound;
  // A valid beam number is set so that the refusal comes from the absent job and results, not from
  // the beam check.
  unbound.Evaluation.Work.CurBeam = 1;
  EXPECT_FALSE(RefreshAndComputeBaseCase3D(unbound, 200));
  EXPECT_FALSE(PrepareBeamForces3D(unbound, 0, 0));
}

}  // namespace
}  // namespace quorv::plot_distributions_3d_test
