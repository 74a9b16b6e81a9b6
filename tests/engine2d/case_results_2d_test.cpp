// The details of the 2D report's tables, one small frame a row: rounding
// and storing of support forces, springs, roll nodes, eccentric ends,
// tension-only beams, the kind-of-calculation lines, the plastic parts and
// the closing; then the self weight and the unit lines.
#include "engine2d/case_results_2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "report_run_2d.h"

namespace quorv::case_results_2d_test {
namespace {

const TSection2D Steel{2.1e8, 1e-2, 2e-4};

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A 3 m bar along X, fixed at node 1, node 2 held in Y and rotation, with a
// load along the bar at node 2: N = P in tension.
FrameBuilder2D Bar(double p = 20.0) {
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(3, 0);
  f.Beam(1, 2, Steel);
  f.Fix(1), f.Support(2, FreeMarker, 0.0, 0.0);
  f.NodalLoad(1, 2, p, 0.0, 0.0);
  return f;
}

// A propped cantilever of 6 m under 10 kN/m, held at node 2 as `hold` says.
FrameBuilder2D Propped(const std::function<void(FrameBuilder2D&)>& hold) {
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(6, 0);
  f.Beam(1, 2, Steel);
  f.Fix(1);
  hold(f);
  f.DistributedLoad(1, 1, 10.0, 10.0, 270.0);
  return f;
}

struct DetailCase {
  const char* name;
  std::function<Job()> frame;
  // Changes the solved run before the report (plastic state and the like).
  std::function<void(ReportRun2D&)> change;
  std::vector<std::string> present;
  std::vector<std::string> absent;
  bool finalPass = false;
};

Job Built(FrameBuilder2D f) {
  Job job = f.Build();
  job.SelfWeight = false;
  return job;
}

const std::vector<DetailCase>& DetailCases() {
  static const std::vector<DetailCase> cases = {
      {"tiny support force rounds to zero, all-zero node has no row",
       [] {
         // Fixed-fixed beam, unloaded; node 1 carries (-5, -0.000004, 0).
         FrameBuilder2D f;
         f.Node(0, 0), f.Node(3, 0);
         f.Beam(1, 2, Steel);
         f.Fix(1), f.Fix(2);
         f.NodalLoad(1, 1, -5.0, -0.000004, 0.0);
         return Built(f);
       },
       nullptr,
       {"  1             5.000             0.000           0.000 (Nodal forces included)\r\n"},
       {"  2             0.000"}},
      {"spring in X only",
       [] {
         FrameBuilder2D f = Bar(10.0);
         f.Spring(2, 1000.0, 0.0, 0.0);
         return Built(f);
       },
       nullptr,
       // Spring force P k / (k + EA/L) = 10 x 1000 / 701000.
       {"  2            -0.014             0.000           0.000 (Spring: Fx)\r\n"},
       {"(P)"}},
      {"springs in all directions",
       [] {
         FrameBuilder2D f = Bar(10.0);
         f.Spring(2, 1000.0, 5.0, 7.0);
         return Built(f);
       },
       nullptr,
       {" (Spring: Fx,Fy,M)\r\n"},
       {}},
      {"plastic spring at its limit",
       [] {
         FrameBuilder2D f = Bar(10.0);
         f.Spring(2, 1000.0, 0.0, 0.0);
         return Built(f);
       },
       [](ReportRun2D& run) {
         // Within 1e-10 of the upper X limit after the run; the report's
         // non-linear lines are not what this row is about.
         Job& job = run.job;
         job.SpringNodes.PlasticPresent = true;
         job.SpringNodes.LimitsX[1] = {-10.0 * 1000.0 / 701000.0 + 5e-11, -99.0};
         job.SpringNodes.LimitsY[1] = {99.0, -99.0};
         job.SpringNodes.LimitsRotation[1] = {99.0, -99.0};
       },
       {"'(P)'= plastic spring",
        "  2            -0.014 (P)         0.000           0.000 (Spring: Fx)"},
       {}},
      {"inclined roll: displacements and reactions back in global axes",
       [] { return Built(Propped([](FrameBuilder2D& f) { f.Roll(2, std::numbers::pi / 6); })); },
       nullptr,
       // Node 2 moves d along the roll (30 deg); across it only the support
       // acts: d (EA/L cos^2 30 + 3EI/L^3 sin^2 30) = -3qL/8 sin 30 gives
       // d = -4.2834e-5, ux = -3.7095e-5, uy = -2.1417e-5, and the reaction
       // Rx = EA/L ux = -12.983, Ry = 3qL/8 + 3EI/L^3 uy = 22.488.
       {"  2             -0.0000371           -0.0000214",
        "  2           -12.983            22.488           0.000\r\n"},
       {"  2              "}},
      {"eccentric end J only",
       [] {
         FrameBuilder2D f = Bar();
         // The rigid piece lies along the bar, so N stays P.
         f.Eccentric(1, 0.0, 0.0, -0.5, 0.0);
         Job job = Built(f);
         job.EccentricConnectionsPresent = true;
         return job;
       },
       nullptr,
       {"  1          1        -20.000", "             2*        20.000 tension ",
        " * = beam with a piece of infinite stiffness (eccentric connection)."},
       {"1*"}},
      {"tension-only beams, one switched off",
       [] {
         // Two bars side by side from node 1 to node 2.
         FrameBuilder2D f = Bar();
         f.Beam(1, 2, Steel);
         Job job = Built(f);
         job.ThreadBeamsOn = true;
         for (TDraad& t : job.BeamProps.ThreadBeams) t.IsThread = true;
         return job;
       },
       [](ReportRun2D& run) { run.job.BeamProps.ThreadBeams[0].SwitchedOffInCase.assign(1, true); },
       {"  1          This thread-like 'beam' is NOT activated\r\n",
        "  2          1        -10.000         \r\n",
        "             2         10.000 tension  Thread like shaped beam\r\n",
        "Inclusive the behaviour of thread-like 'beams' !!"},
       {}},
      {"tension-only with combinations: the note, no combination tables",
       [] {
         Job job = Built(Bar());
         job.ThreadBeamsOn = true;
         job.BeamProps.ThreadBeams[0].IsThread = true;
         job.CombinationCount = 1;
         SetCombinationArrayLengths(job);
         SetCombination(job, 1, {1}, {1.5});
         return job;
       },
       nullptr,
       {"-- The option of thread like beam has been used (see under the menu 'Beam properties')\r\n"
        "   it is not possible to output results of load combinations therefore\r\n"},
       {"Load combination no."}},
      {"one combination: no combination envelope",
       [] {
         Job job = Built(Bar());
         job.CombinationCount = 1;
         SetCombinationArrayLengths(job);
         SetCombination(job, 1, {1}, {1.5});
         return job;
       },
       nullptr,
       {"Load combination no. 1", "             2         30.000 tension "},
       {"Envelope support forces"}},
      {"a combination member outside the base cases is listed, not added",
       [] {
         Job job = Built(Bar());
         job.CombinationCount = 1;
         SetCombinationArrayLengths(job);
         SetCombination(job, 1, {1, 7}, {1.5, 2.0});
         return job;
       },
       nullptr,
       {"-- Base load cases no. :   1(*  1.500)   7(*  2.000)\r\n",
        "             2         30.000 tension "},
       {}},
      {"non-linear run: only the failure case, the envelope over all cases",
       [] {
         FrameBuilder2D f(2);
         f.job() = Bar().Build();
         f.job().BaseCaseCount = 2;
         SetCaseArrayLengths(f.job());
         f.NodalLoad(2, 2, -8.0, 0.0, 0.0);
         Job job = Built(f);
         job.FailureBaseCase = 2;
         return job;
       },
       [](ReportRun2D& run) { run.job.GeomNonLinear = true; },
       {"Only Base-load no. 2 is calculated.", "Base load case no. 2",
        "             2         -8.000 compr.  ", "2  Base loads",
        // Case 1 is not reported and keeps the cleared reactions (none).
        "  1             8.000      0.000      0.000      0.000      0.000      0.000\r\n"},
       {"Base load case no. 1"}},
      {"non-linear factor exactly 1: neither factor line",
       [] { return Built(Bar()); },
       [](ReportRun2D& run) {
         run.job.GeomNonLinear = true;
         run.state.StructureUnstable = true;
       },
       {"Geometrical NON-linear calculation (2e order effects) !!\r\n",
        "Only Base-load no. 1 is calculated.\r\n",
        "The structure is nearly collapsed; the displacements are indefinite.\r\n"
        "No further post processing possible.\r\n"},
       {"multiplied", "near the point of collapse", "Beam actions"}},
      {"non-linear factor: the factor and the collapse line",
       [] { return Built(Bar()); },
       [](ReportRun2D& run) {
         run.job.GeomNonLinear = true;
         run.job.NonLinearFactor = 1.25;
         run.state.StructureUnstable = true;
       },
       {"All the loads are multiplied with a factor:   1.2500\r\n"
        "The structure is near the point of collapse.\r\n"},
       {}},
      {"final pass: no run heading",
       [] { return Built(Bar()); },
       nullptr,
       {"** End of the calculation"},
       {"O U T P U T"},
       true},
      {"design pass with stresses: no closing line",
       [] {
         Job job = Built(Bar());
         job.DesignOption.SwitchedOn = true;
         job.StressCalculation = true;
         return job;
       },
       nullptr,
       {"O U T P U T"},
       {"End of the calculation"}},
      {"plastic run: added nodes and beams, released rotation, plastic moment",
       [] {
         // Four nodes in a row, three beams; the last node and two beams
         // count as added by the run.
         FrameBuilder2D f;
         f.Node(0, 0), f.Node(2, 0), f.Node(4, 0), f.Node(6, 0);
         f.Beam(1, 2, Steel), f.Beam(2, 3, Steel), f.Beam(3, 4, Steel);
         f.Fix(1), f.Fix(4);
         f.NodalLoad(1, 2, 0.0, -10.0, 0.0);
         return Built(f);
       },
       [](ReportRun2D& run) {
         Job& job = run.job;
         job.PlasticHinges = true;
         run.state.results.Engine2D.NodeCountAtStart = 2;
         run.state.results.Engine2D.BeamCountAtStart = 1;
         job.BeamEndStiffness2D[0].PlasticHingeI = true;
         run.state.results.Engine2D.PlasticMomentI.assign(3, 0.0);
         run.state.results.Engine2D.PlasticMomentI[0] = 12.5;
         // The run's working supports, the rotation of node 4 set free.
         job.CalcSupports = job.NodeSupports;
         job.CalcSupports[4][2] = FreeMarker;
       },
       {"Plastic NON-linear calculation (plastic hinges possible) !\r\n",
        "    3               4.000              0.000\r\n    4               6.000              "
        "0.000\r\n",
        "   2         2          3\r\n   3         3          4\r\n",
        "From the following fixed supports the rotation is made free because of plasticity:\r\n"
        "Node no.\r\n----------\r\n   4\r\n",
        "    12.500 plast.\r\n", "plast. = moment in plastic hinge."},
       {"    2               2.000"}},
  };
  return cases;
}

TEST(CaseResults2D, ReportDetails) {
  ScopedSettings settings;
  ScopedLanguage language(2);
  AppSettings().RtfOutput = false;
  AppSettings().ScientificFormat = false;
  int index = 0;
  for (const DetailCase& c : DetailCases()) {
    SCOPED_TRACE(c.name);
    ReportRun2D run(c.frame(), "details_" + std::to_string(index++) + ".out");
    ASSERT_TRUE(run.Solve());
    if (c.change) c.change(run);
    const std::string report = WithoutRoundOffSigns(run.WriteReport(c.finalPass));
    EXPECT_FALSE(run.failed);
    for (const std::string& part : c.present)
      EXPECT_TRUE(Contains(report, part)) << "missing:\n" << part << "\nin:\n" << report;
    for (const std::string& part : c.absent)
      EXPECT_FALSE(Contains(report, part)) << "unexpected: " << part;
  }
}

// Self weight g rho A u per metre (u = 0.001 in kN, m): steel 7850 on
// 0.01 m2 gives 0.76982 kN/m, 2.3095 kN on 3 m; a tapered 0.2 m wide beam of
// 2500 with heights 0.4 and 0.2 gives 1.9613 and 0.9807 kN/m, 5.8840 kN on 4 m.
TEST(CaseResults2D, SelfWeightTableInTheFinalPass) {
  ScopedSettings settings;
  ScopedLanguage language(2);
  AppSettings().RtfOutput = false;
  AppSettings().ScientificFormat = false;
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(3, 0), f.Node(3, 4);
  TSection2D steel = Steel;
  steel.Density = 7850.0;
  TSection2D concrete{3e7, 0.08, 1e-3};
  concrete.Density = 2500.0;
  f.Beam(1, 2, steel), f.Beam(2, 3, concrete);
  f.Tapered(2, 0.2, 0.4, 0.2);
  f.Fix(1), f.Fix(3);
  Job job = f.Build();
  job.SelfWeight = true;
  ReportRun2D run(job, "self_weight.out");
  ASSERT_TRUE(run.Solve());
  const std::string report = run.WriteReport(true);
  EXPECT_TRUE(Contains(report, Lines({
                                   "** The self-weight is included in this base load case.",
                                   "Angle of the force of gravity with the X-axis of the global "
                                   "system is:  90.00 [degrees]",
                                   "",
                                   "Beam no. Start node(1)  End node(2)    Value(1)    Value(2)  "
                                   "   Total",
                                   "                                         [kN/m]      [kN/m]  "
                                   "    [kN]",
                                   "--------+--------------+--------------+-----------+----------"
                                   "-+--------",
                                   "    1        1              2           0.7698      0.7698  "
                                   "     2.3095",
                                   "    2        2              3           1.9613      0.9807  "
                                   "     5.8840",
                                   "Total self weight is:     8.1935 [kN]",
                               })))
      << report;
  // Not in other passes.
  EXPECT_FALSE(Contains(run.WriteReport(false), "Total self weight"));
}

// The imperial tapered beam also carries the non-linear factor; the unit
// factor follows the length unit cubed.
TEST(CaseResults2D, BeamSelfWeightByUnits) {
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(2, 0);
  TSection2D s;
  s.A = 0.5;
  s.Density = 3.0;
  f.Beam(1, 2, s);
  Job prismatic = f.Build();
  f.Tapered(1, 0.5, 2.0, 1.0);
  Job tapered = f.Build();
  struct Row {
    const Job* job;
    bool si;
    std::uint8_t unit;
    double v1, v2;
  };
  // g = 2, NonLinearFactor 1.5 set below: prismatic g rho A u, tapered g rho h w u (x 1.5
  // imperial).
  const Row rows[] = {
      {&prismatic, true, 3, 3.0, 3.0},          {&prismatic, true, 2, 3e-12, 3e-12},
      {&prismatic, false, 5, 5184.0, 5184.0},   {&tapered, true, 1, 0.006, 0.003},
      {&tapered, false, 3, 419904.0, 209952.0}, {&tapered, false, 4, 9.0, 4.5},
  };
  for (const Row& r : rows) {
    Job job = *r.job;
    job.GravityAccel = 2.0;
    job.NonLinearFactor = 1.5;
    job.UnitSystem = {r.si, r.unit};
    double v1 = 0.0, v2 = 0.0, total = 1.0;
    BeamSelfWeight2D(job, 1, v1, v2, total);
    EXPECT_NEAR(v1, r.v1, 1e-9 * std::abs(r.v1));
    EXPECT_NEAR(v2, r.v2, 1e-9 * std::abs(r.v2));
    EXPECT_NEAR(total, 1.0 + (r.v1 + r.v2) / 2 * 2.0, 1e-9 * (1.0 + std::abs(r.v1)));
  }
}

// Every table's unit line for a few systems, and none outside the ten.
TEST(CaseResults2D, UnitLines) {
  EXPECT_EQ(UnitLine2D(ReportTable2D::BeamActions, {true, 4}),
            "                          [N]                  [N]              [N.mm]");
  EXPECT_EQ(UnitLine2D(ReportTable2D::Displacements, {false, 6}),
            "                   [yd]                 [yd]             ");
  EXPECT_EQ(UnitLine2D(ReportTable2D::SupportEnvelope, {false, 4}),
            "          [cwt]       [cwt]      [cwt]      [cwt]      [cwt.in]   [cwt.in]");
  EXPECT_EQ(UnitLine2D(ReportTable2D::SelfWeight, {true, 2}),
            "                                         [kN/mm]     [kN/mm]     [kN]");
  EXPECT_EQ(UnitLine2D(ReportTable2D::AddedNodes, {true, 3}),
            "                   [m]                [m]");
  for (const TUnitSystem units :
       {TUnitSystem{true, 5}, TUnitSystem{false, 7}, TUnitSystem{true, 0}})
    for (const ReportTable2D t :
         {ReportTable2D::Displacements, ReportTable2D::BeamActions, ReportTable2D::SupportForces,
          ReportTable2D::Equilibrium, ReportTable2D::SelfWeight, ReportTable2D::AddedNodes,
          ReportTable2D::SupportEnvelope})
      EXPECT_EQ(UnitLine2D(t, units), "");
}

}  // namespace
}  // namespace quorv::case_results_2d_test
