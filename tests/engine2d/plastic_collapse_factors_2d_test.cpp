// Collapse factors of plastic-hinge runs against the mechanisms of simple
// plastic theory (upper-bound mechanism method, Neal, "The plastic methods
// of structural analysis", ch. 2-4): every structure is run at 0.95, 1.02
// and 1.05 of its hand-computed collapse factor, and a stable run may leave
// no moment above Mp anywhere along a member.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "engine2d/compute_beam_2d.h"
#include "engine2d/solution_iteration_2d.h"
#include "engine_2d_fixture.h"
#include "runcontrol/error_message_sink.h"
#include "runcontrol/run_sequence.h"
#include "runcontrol/start_options.h"

namespace quorv::plastic_collapse_factors_2d_test {
namespace {

constexpr double CfE = 2.1e8, CfA = 1e-2, CfI = 1e-4;
constexpr double CfMp = 100.0;

void CfPlastic(Job& job) {
  for (std::int32_t b = 1; b <= job.BeamCount; ++b)
    job.BeamProps.PlasticData[static_cast<std::size_t>(b - 1)] = {CfMp, CfMp, 0.0, 0.0, 1.0, 0.0};
  job.PlasticHinges = true;
  job.FailureBaseCase = 1;
}

// A beam of span L on two supports, loads times lambda.
enum class CfEnds { Propped, Fixed };
enum class CfLoad { Uniform, Point };

Job CfBeam(CfEnds ends, CfLoad load, double L, double a, double lambda) {
  FrameBuilder2D f;
  f.Node(0.0, 0.0);
  f.Node(L, 0.0);
  f.Beam(1, 2, {CfE, CfA, CfI});
  if (load == CfLoad::Uniform)
    f.DistributedLoad(1, 1, lambda, lambda, -90.0);
  else
    f.PointLoad(1, 1, a, lambda, -90.0);
  f.Fix(1);
  if (ends == CfEnds::Fixed)
    f.Fix(2);
  else
    f.Support(2, FreeMarker, 0.0, FreeMarker);
  Job job = f.Build();
  CfPlastic(job);
  return job;
}

// Two equal spans L, pinned at the left, rollers at the middle and the
// right, lambda per metre on both.
Job CfTwoSpans(double L, double lambda) {
  FrameBuilder2D f;
  for (int n = 0; n < 3; ++n) f.Node(L * n, 0.0);
  f.Beam(1, 2, {CfE, CfA, CfI});
  f.Beam(2, 3, {CfE, CfA, CfI});
  f.DistributedLoad(1, 1, lambda, lambda, -90.0);
  f.DistributedLoad(1, 2, lambda, lambda, -90.0);
  f.Pin(1);
  f.Support(2, FreeMarker, 0.0, FreeMarker);
  f.Support(3, FreeMarker, 0.0, FreeMarker);
  Job job = f.Build();
  CfPlastic(job);
  return job;
}

// A fixed-base portal, columns h = 4, beam L = 8 as one member: lambda H
// at the left joint, lambda V down at midspan of the beam. With
// `basesFirst` the bases are nodes 1 and 2, else the joints are.
constexpr double CfH = 4.0, CfL = 8.0;
Job CfPortal(double lambda, double H, double V, bool basesFirst = true, double q = 0.0,
             double beamMp = CfMp) {
  FrameBuilder2D f;
  std::int32_t b1, b2, t1, t2;
  if (basesFirst) {
    b1 = f.Node(0, 0);
    b2 = f.Node(CfL, 0);
    t1 = f.Node(0, CfH);
    t2 = f.Node(CfL, CfH);
  } else {
    t1 = f.Node(0, CfH);
    t2 = f.Node(CfL, CfH);
    b1 = f.Node(0, 0);
    b2 = f.Node(CfL, 0);
  }
  f.Beam(b1, t1, {CfE, CfA, CfI});
  const std::int32_t beam = f.Beam(t1, t2, {CfE, CfA, CfI});
  f.Beam(b2, t2, {CfE, CfA, CfI});
  f.Fix(b1);
  f.Fix(b2);
  if (H != 0.0) f.NodalLoad(1, t1, lambda * H, 0.0, 0.0);
  if (V != 0.0) f.PointLoad(1, beam, CfL / 2, lambda * V, -90.0);
  if (q != 0.0) f.DistributedLoad(1, beam, lambda * q, lambda * q, -90.0);
  Job job = f.Build();
  CfPlastic(job);
  job.BeamProps.PlasticData[static_cast<std::size_t>(beam - 1)] = {beamMp, beamMp, 0.0, 0.0, 1.0,
                                                                   0.0};
  return job;
}

struct CfStructure {
  std::string name;
  double collapse;  // the collapse factor by the mechanism method
  std::function<Job(double)> build;
};

std::vector<CfStructure> CfStructures() {
  const double sqrt2 = std::numbers::sqrt2;
  return {
      // Propped cantilever, P at midspan: Mp + Mp/2 = PL/4, P = 6 Mp / L.
      {"propped cantilever, point load", 6.0 * CfMp / 4.0,
       [](double l) { return CfBeam(CfEnds::Propped, CfLoad::Point, 4.0, 2.0, l); }},
      // Propped cantilever, q: hinge at x = (sqrt2 - 1) L, q = 2(3 + 2 sqrt2) Mp / L^2.
      {"propped cantilever, uniform load", 2.0 * (3.0 + 2.0 * sqrt2) * CfMp / 25.0,
       [](double l) { return CfBeam(CfEnds::Propped, CfLoad::Uniform, 5.0, 0.0, l); }},
      // Fixed-fixed, P at a = 1.5 of L = 6 (b = 4.5): P = 2 Mp L / (a b).
      {"fixed beam, point load", 2.0 * CfMp * 6.0 / (1.5 * 4.5),
       [](double l) { return CfBeam(CfEnds::Fixed, CfLoad::Point, 6.0, 1.5, l); }},
      // Fixed-fixed, q: 2 Mp = q L^2 / 8, q = 16 Mp / L^2.
      {"fixed beam, uniform load", 16.0 * CfMp / 36.0,
       [](double l) { return CfBeam(CfEnds::Fixed, CfLoad::Uniform, 6.0, 0.0, l); }},
      // Two spans, q on both: each span a propped cantilever hinged over
      // the middle support, 2(3 + 2 sqrt2) Mp / L^2.
      {"two-span beam, uniform load", 2.0 * (3.0 + 2.0 * sqrt2) * CfMp / 25.0,
       [](double l) { return CfTwoSpans(5.0, l); }},
      // Portal, V alone: beam mechanism V L/2 = 4 Mp (combined: 6 Mp, sway: none).
      {"portal, beam mechanism", 4.0 * CfMp / (CfL / 2),
       [](double l) { return CfPortal(l, 0.0, 1.0); }},
      // Portal, q on the beam: beam mechanism q L^2 / 8 = 2 Mp, q = 16 Mp / L^2
      // (combined: 24 Mp / L^2).
      {"portal, uniform load on the beam", 16.0 * CfMp / (CfL * CfL),
       [](double l) { return CfPortal(l, 0.0, 0.0, true, 1.0); }},
      // Portal, V alone on a beam of Mp/2: the beam's ends yield, V L/2 = 4 Mp/2.
      {"portal, weaker beam, beam mechanism", 4.0 * (CfMp / 2) / (CfL / 2),
       [](double l) { return CfPortal(l, 0.0, 1.0, true, 0.0, CfMp / 2); }},
      // Portal, H alone: sway mechanism H h = 4 Mp, bases numbered first.
      {"portal, sway, bases first", 4.0 * CfMp / CfH,
       [](double l) { return CfPortal(l, 1.0, 0.0, true); }},
      {"portal, sway, joints first", 4.0 * CfMp / CfH,
       [](double l) { return CfPortal(l, 1.0, 0.0, false); }},
      // Portal, H = V: combined H h + V L/2 = 6 Mp (beam and sway: 100).
      {"portal, combined, bases first", 6.0 * CfMp / (CfH + CfL / 2),
       [](double l) { return CfPortal(l, 1.0, 1.0, true); }},
      {"portal, combined, joints first", 6.0 * CfMp / (CfH + CfL / 2),
       [](double l) { return CfPortal(l, 1.0, 1.0, false); }},
  };
}

// The largest |M| along every member of a finished run.
double CfLargestMoment(EngineRun2D& run) {
  TBeamEvaluation2D evaluation;
  double largest = 0.0;
  for (std::int32_t b = 1; b <= run.job.BeamCount; ++b) {
    ComputeBeam2D(run.job, run.state.results, evaluation, run.ui, b, 0, true, true, 0.0, 0.0, 0.0);
    for (const double m : evaluation.DistributionM) largest = std::max(largest, std::abs(m));
  }
  return largest;
}

TEST(PlasticCollapseFactors2D, StableBelowAndCollapsedAboveTheMechanism) {
  for (const CfStructure& s : CfStructures()) {
    struct Step {
      double ratio;
      bool stable;
    };
    for (const Step step : {Step{0.95, true}, Step{1.02, false}, Step{1.05, false}}) {
      EngineRun2D run(s.build(step.ratio * s.collapse));
      const bool ok = run.RunWithLoads();
      const bool collapsed = !ok || run.state.StructureUnstable;
      EXPECT_EQ(collapsed, !step.stable) << s.name << " at " << step.ratio;
      if (step.stable && ok) {
        EXPECT_LE(CfLargestMoment(run), CfMp * (1.0 + 1e-3))
            << s.name << " at " << step.ratio << ": a moment above Mp stands along a member";
      }
    }
  }
}

// The capacity test after the passes, on solved elastic states: a fixed
// beam (L = 6, q = 10: qL^2/12 = 30 at the ends, qL^2/24 = 15 at midspan)
// and a simply supported one (qL^2/8 = 45 at midspan), solved with a
// plastic moment too large to yield, then judged against smaller ones.
TEST(PlasticCollapseFactors2D, MomentAboveThePlasticMomentAnywhereAlongAMember) {
  struct Row {
    const char* what;
    bool fixed;
    double mp;
    bool connectionsOnly;
    bool beyond;
  };
  for (const Row& row : std::vector<Row>{
           {"fixed ends above Mp", true, 29.0, false, true},
           {"fixed, every moment below Mp", true, 31.0, false, false},
           {"fixed ends checked with connections only", true, 29.0, true, true},
           {"simple span above Mp at midspan", false, 44.0, false, true},
           {"midspan not judged with connections only", false, 44.0, true, false},
           {"simple span below Mp", false, 45.5, false, false},
       }) {
    FrameBuilder2D f;
    f.Node(0.0, 0.0);
    f.Node(6.0, 0.0);
    f.Beam(1, 2, {CfE, CfA, CfI});
    f.DistributedLoad(1, 1, 10.0, 10.0, -90.0);
    if (row.fixed) {
      f.Fix(1);
      f.Fix(2);
    } else {
      f.Pin(1);
      f.Support(2, FreeMarker, 0.0, FreeMarker);
    }
    Job job = f.Build();
    CfPlastic(job);
    job.BeamProps.PlasticData[0] = {1000.0, 1000.0, 0.0, 0.0, 1.0, 0.0};
    EngineRun2D run(job);
    ASSERT_TRUE(run.RunWithLoads()) << row.what;
    ASSERT_FALSE(run.state.StructureUnstable) << row.what;
    run.job.BeamProps.PlasticData[0] = {row.mp, row.mp, 0.0, 0.0, 1.0, 0.0};
    run.job.PlasticConnectionsOnly = row.connectionsOnly;
    EXPECT_EQ(MomentBeyondPlasticCapacity2D(run.job, run.state, run.ui), row.beyond) << row.what;
  }
}

// Plastic hinges and a plastic rotational spring in one run: a beam of
// L = 4 under q = 10 on a stiff rotational spring at node 1 (elastic
// moment qL^2/8 = 20) that yields at 12, on a roller at node 2, Mp of the
// beam out of reach. The spring keeps its 12 through every later pass:
// the roller carries qL/2 - 12/L = 17 (20 if the limit were lost).
TEST(PlasticCollapseFactors2D, SpringLimitMomentStaysWithPlasticHinges) {
  const double L = 4.0, q = 10.0, limit = 12.0;
  FrameBuilder2D f;
  f.Node(0.0, 0.0);
  f.Node(L, 0.0);
  f.Beam(1, 2, {CfE, CfA, CfI});
  f.DistributedLoad(1, 1, q, q, -90.0);
  f.Spring(1, 1e9, 1e9, 1e9);
  f.Support(2, FreeMarker, 0.0, FreeMarker);
  Job job = f.Build();
  CfPlastic(job);
  job.BeamProps.PlasticData[0] = {1000.0, 1000.0, 0.0, 0.0, 1.0, 0.0};
  job.SpringNodes.PlasticPresent = true;
  job.SpringNodes.LimitsRotation[1] = {limit, -limit};
  job.SpringNodes.LimitsX[1] = job.SpringNodes.LimitsY[1] = {1e9, -1e9};
  EngineRun2D run(job);
  ASSERT_TRUE(run.RunWithLoads()) << ::testing::PrintToString(run.ui.TextNumbers());
  EXPECT_FALSE(run.state.StructureUnstable);
  EXPECT_TRUE(run.job.SpringNodes.PlasticStateRotation[1]);
  const double roller = GetBeamResult(run.job, run.state.results, 0, 0, 4);
  EXPECT_NEAR(std::abs(roller), q * L / 2 - limit / L, 1e-6 * q * L);
  EXPECT_NEAR(std::abs(GetBeamResult(run.job, run.state.results, 0, 0, 2)), limit, 1e-6 * limit);
}

// The run control's ultimate-load search, every step computed from the job
// as entered: its last stable factor is the collapse factor. Searched from
// half the factor to 1.35 times it (a fixed beam under q was once reported
// stable up to the search's upper limit).
struct CfFindings : ErrorMessageSink {
  void AddErrorMessage(const std::string& text) override { lines.push_back(text); }
  std::vector<std::string> lines;
};
struct CfQuietServices : EngineRunServices {
  explicit CfQuietServices(ErrorMessageSink& sink) : EngineRunServices(sink) {
    Stages2D.ShowOutputFile = [](Job&, ProgramState&, UserInterface&, const std::string&) {};
  }
};

TEST(PlasticCollapseFactors2D, UltimateLoadSearchEndsAtTheCollapseFactor) {
  int k = 0;
  for (const CfStructure& s : CfStructures()) {
    ProgramState state;
    state.OutputFileName = ::testing::TempDir() + "collapse_search_" + std::to_string(++k) + ".qvu";
    RecordingUserInterface ui;
    CfFindings sink;
    CfQuietServices services(sink);
    // Unit loads: the factor of the search is the collapse factor itself.
    Job job = s.build(1.0);
    job.FailureLowerFactor = 0.5 * s.collapse;
    job.FailureUpperFactor = 1.35 * s.collapse;
    StartDialogFields fields = PrepareStartDialog(job, state);
    SetUltimateLoad(job, fields, true);
    const RunResult result = RunCalculation(job, state, ui, services, fields);
    EXPECT_EQ(result.End, RunEnd::Completed) << s.name;
    ASSERT_NE(state.results.CalculatedJob, nullptr) << s.name;
    EXPECT_NEAR(state.results.CalculatedJob->NonLinearFactor, s.collapse, 0.005 * s.collapse)
        << s.name;
    EXPECT_TRUE(sink.lines.empty()) << s.name;
  }
}

}  // namespace
}  // namespace quorv::plastic_collapse_factors_2d_test
