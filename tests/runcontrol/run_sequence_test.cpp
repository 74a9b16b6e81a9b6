/*
 * Runs RunCalculation on small frames and checks what it asks of its services, how it ends and
 * what it leaves in the user's job. In most tests a fake records the calls by name and can be told
 * to fail, to press stop or to turn unstable above a load factor. The tied and influence-line
 * tests use the real engine services and compare its numbers with closed formulas. One rule runs
 * through nearly all of it: the run calculates on a copy, so the user's job is compared with a job
 * that took the dialog's options alone. The last test covers the exception, a completed design run
 * that writes its sections back.
 */
#include "runcontrol/run_sequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <limits>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine2d/frame_generators.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "program_run.h"
#include "recording_error_sink.h"
#include "runcontrol/start_options.h"

namespace quorv::run_sequence_test {
namespace {

using RecordingSink = RecordingErrorSink;

// One call of the fake 2D engine: what the run handed it.
struct EngineStep {
  // The load factor stood on the job when the call began, so a list of these is the path of the
  // ultimate-load search.
  double factor = 0.0;
  bool finalStep = false;
  bool logOn = false;
  double nodeX = 0.0, nodeY = 0.0;  // node 2 as the engine saw it
  bool designPass = false;          // told it was the design option's last pass
};

// Records every call by name; a name in `failing` fails. The 2D engine
// reports the structure unstable above `unstableAbove` and then changes the
// model it was given, as the plastic-hinge routines do.
class FakeServices : public RunServices {
 public:
  // Hands out the member, so what the run reports stays readable in `sink` as long as this object
  // lives.
  ErrorMessageSink& ErrorSink() override { return sink; }
  bool WriteInputEcho2D(Job&, ProgramState&, UserInterface&, const std::string&) override {
    return Call("Echo2D");
  }
  bool WriteInputEcho3D(Job&, ProgramState&, UserInterface&, const std::string&) override {
    return Call("Echo3D");
  }
  bool CheckInputAgain2D(Job&, ProgramState&, UserInterface&) override {
    // The recorded result is dropped, so putting "Check2D" in `failing` has no effect.
    // `checkFinds` decides instead, and true means the check found something wrong, the reverse of
    // the echo and build calls, where true is success.
    Call("Check2D");
    return checkFinds;
  }
  bool CheckInputAgain3D(Job&, ProgramState&, UserInterface&) override {
    Call("Check3D");
    return checkFinds;
  }
  bool PrepareInfluenceLines(Job& job, ProgramState&, UserInterface&) override {
    // Marks the job it was handed. The mark is later expected on the calculated copy and must be
    // absent from the user's job, which shows which of the two the run passed in.
    job.HeaderText = "influence model";
    return Call("InfluenceLines");
  }
  // None of the expected call lists holds "Walls" or "Quake3D", so a run that calls either of them
  // on those roads breaks the exact comparison.
  bool RenumberWallMeshNodes(Job&, ProgramState&, UserInterface&) override { return Call("Walls"); }
  bool BuildLoadVectors2D(Job&, ProgramState&, UserInterface&, bool) override {
    return Call("Build");
  }
  void Calculate2D(Job& job, ProgramState& state, UserInterface&, std::string&, bool& failed,
                   bool designPass) override {
    // The engines report through an out flag with the opposite sense of Call: a name in `failing`
    // makes Call return false and so sets `failed`.
    failed = !Call("Calc2D");
    const auto& e = state.results.Engine2D;
    // Stored before the node is moved below, so nodeX and nodeY are what the run handed over and
    // not what this call made of them.
    steps.push_back({job.NonLinearFactor, e.FinalUltimateStep, state.LogToProgressWindow,
                     job.NodeCoords[1][0], job.NodeCoords[1][1], designPass});
    // The comparison is strict: a factor equal to the limit is still stable. The flag is set here
    // but not cleared on a stable step, so the caller has to reset it between steps, or every step
    // after the first unstable one would count as unstable. The shift of 0.5 adds up as well if
    // the caller does not put the coordinates back.
    if (job.NonLinearFactor > unstableAbove) {
      state.StructureUnstable = true;
      job.NodeCoords[1][0] += 0.5;
    }
  }
  void SolveTied2D(Job&, ProgramState&, UserInterface&, std::string&, bool& failed) override {
    failed = !Call("Tied2D");
  }
  void OptimiseSections2D(Job&, ProgramState&, UserInterface&, std::string&,
                          bool& failed) override {
    failed = !Call("Optimise");
  }
  void DesignSections2D(Job&, ProgramState&, UserInterface&, std::string&, bool& failed) override {
    failed = !Call("Design");
  }
  void Calculate3D(Job&, ProgramState&, UserInterface&, const std::string&, bool& failed) override {
    failed = !Call("Calc3D");
  }
  bool PrepareEigenfrequencies2D(Job&, ProgramState&, UserInterface&) override {
    return Call("Eigen2D");
  }
  bool RunEigenfrequencies3D(Job&, ProgramState&, UserInterface&) override {
    return Call("Eigen3D");
  }
  bool RunEarthquake3D(Job&, ProgramState&, UserInterface&) override { return Call("Quake3D"); }

  void CloseGeometryWindow2D() override { Call("CloseGeometry"); }
  void CloseWindow3D() override { Call("Close3D"); }
  void ClearWindow3D() override { Call("Clear3D"); }
  void SetMenusForCalculationType(CalculationMenuKind kind) override {
    Call(kind == CalculationMenuKind::Static ? "MenusStatic" : "MenusEigen");
    // `state` is null when the fake is used without a Sequence wiring it up, as in the design
    // write-back test, and then nothing is noted.
    if (state != nullptr) menusSawResults.push_back(state->ResultsAvailable);
  }
  void EnableMenuItem(int item) override { Call("Enable" + std::to_string(item)); }
  void DisableLoadPlotButtons() override { Call("NoLoadPlots"); }
  void SetDrawOffscreen(bool on) override { Call(on ? "Offscreen" : "Onscreen"); }
  void MRUUpdate(const std::string& file) override { Call("MRU " + file); }
  void ShowFadingNotice() override { Call("Notice"); }

  // The name is noted first, so a failing call still appears in `calls`. A stop is only requested
  // here and the call itself still succeeds, so it is up to the run to notice the request
  // afterwards.
  bool Call(const std::string& name) {
    calls.push_back(name);
    if (name == stopAt && stopUi) stopUi->stopRequested = true;
    return failing.count(name) == 0;
  }

  RecordingSink sink;
  std::vector<std::string> calls;
  // Exact call names, such as "Calc2D". The names built from an argument, such as "Enable104",
  // match only with that argument in them.
  std::set<std::string> failing;
  bool checkFinds = false;
  // The person presses the log window's Close during this call.
  std::string stopAt;
  // Not owned. While it is null, `stopAt` does nothing, so a test that wants a stop has to set
  // both.
  RecordingUserInterface* stopUi = nullptr;
  // No factor lies above infinity, so the structure stays stable unless a test sets a limit.
  double unstableAbove = std::numeric_limits<double>::infinity();
  // Filled by Calculate2D alone: the tied solver and the 3D engine leave no step here.
  std::vector<EngineStep> steps;
  // Whether the results counted as there at each menu setting.
  const ProgramState* state = nullptr;
  std::vector<bool> menusSawResults;
};

// A two-span beam: enough for the result sets the sequence allocates.
Job TwoSpanJob() {
  // Node 2 at x = 3.0 is the node the fake engine watches and moves, and the search tests rely on
  // that coordinate, so moving it means changing their expected values too.
  FrameBuilder2D b;
  const auto n1 = b.Node(0.0, 0.0);
  const auto n2 = b.Node(3.0, 0.0);
  const auto n3 = b.Node(6.0, 0.0);
  b.Beam(n1, n2);
  b.Beam(n2, n3);
  b.Pin(n1);
  b.Support(n3, 1e30, 0.0, 1e30);
  b.NodalLoad(1, n2, 0.0, -10.0, 0.0);
  return b.Build();
}

Job ThreeDJob() {
  // Only the mode changes and the beam stays the plane one. That is enough because the 3D engines
  // that get this job in these tests are fakes that solve nothing.
  Job job = TwoSpanJob();
  job.FrameMode = FrameMode3D;
  return job;
}

// One run with all it needs: the user's job, the program state, the recording user interface, the
// fake services and the dialog fields. A test builds it, changes what it wants in the members,
// calls Run and then inspects them.
struct Sequence {
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  FakeServices services;
  StartDialogFields fields;
  // The user's job as OK's option reading alone leaves it.
  Job expectedJob;

  explicit Sequence(Job j, bool ultimateLoad = false) : job(std::move(j)) {
    state.JobFileName = "/nonexistent/job.qvi";  // never read
    state.OutputFileName = "/nonexistent/job.qvu";
    // A fixed clock makes the first log line predictable: 9, 5, 7 is expected back as "09:05:07".
    state.RunClock.TimeOfDayNow = [] { return TimeOfDay{9, 5, 7, 0}; };
    // The fields are filled from the job first and the ultimate-load choice is laid over them. In
    // the other order the preparation would replace the fields that choice had set.
    fields = PrepareStartDialog(job, state);
    if (ultimateLoad) SetUltimateLoad(job, fields, true);
    fields.DesignIterationsText = "10";
    services.state = &state;
  }

  RunResult Run() {
    // Taken when the run starts and not in the constructor, so changes a test makes to `job` in
    // between are part of the expected job.
    expectedJob = job;
    {
      // The options are read into throwaway copies of the state, the user interface and the
      // fields. The real run below then starts from untouched input, and messages of this
      // rehearsal do not appear in `ui`.
      ProgramState s = state;
      RecordingUserInterface u;
      StartDialogFields f = fields;
      ReadStartOptions(expectedJob, s, u, f);
    }
    return RunCalculation(job, state, ui, services, fields);
  }
};

Job NonLinear(Job job) {
  job.GeomNonLinear = true;
  return job;
}

// ---- Call order of every road --------------------------------------------------

struct RoadCase {
  const char* name;
  Job job;
  bool ultimateLoad;
  // The complete list in order, compared for equality, so an extra or a missing call fails as well
  // as a swapped one.
  std::vector<std::string> calls;
};

TEST(RunSequence, EveryRoadCallsItsServicesInOrder) {
  const std::string mru = "MRU /nonexistent/job.qvu";
  // The entered flag outlives the job that set it: without tyings the job
  // is the regular solver's.
  Job flagOnly = TwoSpanJob();
  flagOnly.TyingsEntered = true;
  Job tied = flagOnly;
  tied.TyingCount = 1;
  // Tyings count from 1 and entry 0 is unused, hence two entries for one tying. The node numbers
  // in them count from 1 too.
  tied.Tyings.assign(2, NGekoppeldeKNP{});
  tied.Tyings[1].DependentNode = 3;
  tied.Tyings[1].IndependentNode = 2;
  Job optimised = TwoSpanJob();
  optimised.DesignOption.SwitchedOn = true;
  // Recalculation chooses between the two design services: set, the run is expected to call
  // "Optimise"; cleared for `designed` below, it calls "Design".
  optimised.DesignOption.Recalculation = true;
  optimised.StressCalculation = true;
  Job designed = optimised;
  designed.DesignOption.Recalculation = false;
  Job influence = TwoSpanJob();
  influence.InfluenceLineCount = 1;
  Job eigen2D = TwoSpanJob();
  // This flag sends a 2D job down the eigenfrequency road. The 3D job has a flag of its own,
  // StaticCalculation3D, set below.
  eigen2D.StaticCalculation = false;
  Job eigen3D = ThreeDJob();
  eigen3D.StaticCalculation3D = false;
  Job search = NonLinear(TwoSpanJob());
  // With equal factors the search is at its shortest: the three Build and Calc2D pairs expected
  // below are the probe, the single step and the final run.
  search.FailureLowerFactor = 1.0;
  search.FailureUpperFactor = 1.0;  // one step, then the final run

  // The roads differ in more than their engine. The linear ones close the windows before
  // calculating and enable items 104, 108 and 110, while the non-linear ones do neither and close
  // the geometry window at the end. The eigenfrequency ones check the input again before the echo
  // and set no static menus. All end with the file list entry and the notice.
  const std::vector<RoadCase> cases = {
      {"2D linear",
       TwoSpanJob(),
       false,
       {"Echo2D", "CloseGeometry", "Build", "Calc2D", "MenusStatic", "MenusStatic", "Enable104",
        "Enable108", "Enable110", "CloseGeometry", mru, "Notice"}},
      {"2D with tyings",
       tied,
       false,
       {"Echo2D", "CloseGeometry", "Build", "Tied2D", "MenusStatic", "MenusStatic", "Enable104",
        "Enable108", "Enable110", "CloseGeometry", mru, "Notice"}},
      {"2D with the tyings flag but no tyings",
       flagOnly,
       false,
       {"Echo2D", "CloseGeometry", "Build", "Calc2D", "MenusStatic", "MenusStatic", "Enable104",
        "Enable108", "Enable110", "CloseGeometry", mru, "Notice"}},
      {"2D design option recalculating",
       optimised,
       false,
       {"Echo2D", "CloseGeometry", "Build", "Calc2D", "Offscreen", "Optimise", "Onscreen",
        "MenusStatic", "MenusStatic", "Enable104", "Enable108", "Enable110", "CloseGeometry", mru,
        "Notice"}},
      {"2D design option",
       designed,
       false,
       {"Echo2D", "CloseGeometry", "Build", "Calc2D", "Offscreen", "Design", "Onscreen",
        "MenusStatic", "MenusStatic", "Enable104", "Enable108", "Enable110", "CloseGeometry", mru,
        "Notice"}},
      {"2D influence lines",
       influence,
       false,
       {"Echo2D", "InfluenceLines", "CloseGeometry", "Build", "Calc2D", "MenusStatic",
        "MenusStatic", "Enable104", "Enable108", "Enable110", "CloseGeometry", mru, "Notice"}},
      {"3D linear",
       ThreeDJob(),
       false,
       {"Echo3D", "Close3D", "Clear3D", "Calc3D", "MenusStatic", "MenusStatic", "Enable104",
        "Enable108", "Enable110", "Close3D", mru, "Notice"}},
      {"2D non-linear",
       NonLinear(TwoSpanJob()),
       false,
       {"Echo2D", "Build", "Calc2D", "MenusStatic", "MenusStatic", "CloseGeometry", mru,
        "Notice"}},
      {"2D ultimate load",
       search,
       true,
       {"Echo2D", "Build", "Calc2D", "Build", "Calc2D", "MenusStatic", "Build", "Calc2D",
        "MenusStatic", "CloseGeometry", mru, "Notice"}},
      {"2D eigenfrequencies",
       eigen2D,
       false,
       {"Check2D", "Echo2D", "Eigen2D", "Enable114", "Enable116", "NoLoadPlots", "CloseGeometry",
        mru, "Notice"}},
      {"3D eigenfrequencies",
       eigen3D,
       false,
       {"Check3D", "Echo3D", "Eigen3D", "Enable114", "Enable116", "Close3D", mru, "Notice"}},
  };
  for (const RoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    Sequence run(c.job, c.ultimateLoad);
    const RunResult result = run.Run();
    EXPECT_EQ(run.services.calls, c.calls);
    EXPECT_EQ(result.End, RunEnd::Completed);
    EXPECT_TRUE(result.CloseDialog);
    // The run worked on a copy: the user's job only took OK's option writes.
    EXPECT_TRUE(run.job == run.expectedJob);
    // Fatal on failure, unlike the checks above, so one road without a calculated copy ends the
    // whole test and the roads after it are not tried.
    ASSERT_NE(run.state.results.CalculatedJob, nullptr);
    // The last menu setting of a static road sees the results, so the
    // result menus (graphics, reports) are enabled once the run is done.
    if (!run.services.menusSawResults.empty()) {
      // The eigenfrequency roads leave the list empty, and back() on an empty vector is undefined,
      // so both checks sit behind the test for entries.
      EXPECT_TRUE(run.state.ResultsAvailable);
      EXPECT_TRUE(run.services.menusSawResults.back());
    }
    // The static roads open the log with the run's start time.
    if (c.job.StaticCalculation && c.job.StaticCalculation3D) {
      EXPECT_EQ(run.ui.log.at(0), Text(544) + "09:05:07");
    }
  }
}

// Three roads, three changes the run makes to its copy: the influence-line preparation rewrites
// the job, the non-linear road sets the number of influence lines to 0, and the eigenfrequency
// road fills in the prismatic flags. The user's job must show none of them.
TEST(RunSequence, TheCopyKeepsTheRunsChangesAndTheUsersJobDoesNot) {
  Job influence = TwoSpanJob();
  influence.InfluenceLineCount = 1;
  Sequence linear(influence);
  linear.Run();
  EXPECT_EQ(linear.state.results.CalculatedJob->HeaderText, "influence model");
  EXPECT_EQ(linear.job.HeaderText, "");
  EXPECT_TRUE(linear.state.InfluenceLinesPending);

  Job nonLinear = NonLinear(TwoSpanJob());
  nonLinear.InfluenceLineCount = 1;
  Sequence b(nonLinear);
  b.Run();
  EXPECT_EQ(b.state.results.CalculatedJob->InfluenceLineCount, 0);
  EXPECT_EQ(b.job.InfluenceLineCount, 1);

  Job eigen = TwoSpanJob();
  eigen.StaticCalculation = false;
  Sequence c(eigen);
  c.Run();
  // Counted from 1: entry 0 stays false and the two beams hold true.
  const std::vector<bool> prismatic{false, true, true};
  EXPECT_EQ(c.state.results.CalculatedJob->BeamProps.Prismatic, prismatic);
  EXPECT_TRUE(c.job == c.expectedJob);
}

TEST(RunSequence, PlasticHingesKeepTheEndConnectionsForTheEngine) {
  Job job = TwoSpanJob();
  job.PlasticHinges = true;
  // The rows count from 0 here, so these are beams 1 and 2. Of the four values the first and third
  // are expected to be kept and the others to be zero: {5, 6, 7, 8} becomes {5, 0, 7, 0}. The
  // saved table has one row more than there are beams, all zero.
  job.BeamEndStiffness2D[0] = {5.0, 6.0, 7.0, 8.0};
  job.BeamEndStiffness2D[1] = {0.0, 1.0, 1.1e28, 2.0};
  Sequence run(job);
  run.Run();
  const std::vector<std::array<double, 4>> saved{
      {5.0, 0, 7.0, 0}, {0.0, 0, 1.1e28, 0}, {0, 0, 0, 0}};
  EXPECT_EQ(run.state.results.Engine2D.SavedEndStiffness2D, saved);
}

// ---- How a run ends ---------------------------------------------------------------

struct OutcomeCase {
  const char* name;
  Job job;
  // The one service call that fails, or empty when all succeed.
  std::string failing;
  bool checkFinds;
  bool stop;
  RunEnd end;
  bool closes;
};

// The same engine error closes the dialog on the linear road but keeps it open on the non-linear
// one. A stop keeps it open too, while a refusal by the eigenfrequency check closes it.
TEST(RunSequence, OutcomesCloseOrKeepTheDialog) {
  Job eigen2D = TwoSpanJob();
  eigen2D.StaticCalculation = false;
  Job designed = TwoSpanJob();
  designed.DesignOption.SwitchedOn = true;
  designed.StressCalculation = true;
  const std::vector<OutcomeCase> cases = {
      {"linear engine error", TwoSpanJob(), "Calc2D", false, false, RunEnd::Failed, true},
      {"linear node order failed", TwoSpanJob(), "Build", false, false, RunEnd::Failed, true},
      {"design step error", designed, "Design", false, false, RunEnd::Failed, true},
      {"echo not written", TwoSpanJob(), "Echo2D", false, false, RunEnd::Failed, true},
      {"3D engine error", ThreeDJob(), "Calc3D", false, false, RunEnd::Failed, true},
      {"non-linear engine error", NonLinear(TwoSpanJob()), "Calc2D", false, false, RunEnd::Failed,
       false},
      {"eigenfrequency check refused", eigen2D, "", true, false, RunEnd::Refused, true},
      {"eigenfrequency input refused", eigen2D, "Eigen2D", false, false, RunEnd::Failed, true},
      {"stop in the log window", designed, "", false, true, RunEnd::Stopped, false},
  };
  for (const OutcomeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Sequence run(c.job);
    if (!c.failing.empty()) run.services.failing.insert(c.failing);
    run.services.checkFinds = c.checkFinds;
    if (c.stop) {
      // Only a job with the design option switched on gets as far as this call, which is why the
      // stop case uses `designed`.
      run.services.stopAt = "Design";
      run.services.stopUi = &run.ui;
    }
    const RunResult result = run.Run();
    EXPECT_EQ(result.End, c.end);
    EXPECT_EQ(result.CloseDialog, c.closes);
    EXPECT_TRUE(run.job == run.expectedJob);
    EXPECT_FALSE(run.ui.WaitCursorShown());
    const bool noticed = !run.services.calls.empty() && run.services.calls.back() == "Notice";
    // The notice has to be the very last call after a completed run or a refused check, and must
    // not be last after a failure or a stop.
    EXPECT_EQ(noticed, c.end == RunEnd::Completed || c.end == RunEnd::Refused);
    if (c.end == RunEnd::Failed) {
      // A failed run may not leave half a result behind: the calculated copy and the node vectors
      // are gone, so nothing can take them for a finished calculation.
      EXPECT_FALSE(run.state.InfluenceLinesPending);
      EXPECT_EQ(run.state.results.CalculatedJob, nullptr);
      EXPECT_TRUE(run.state.results.NodeVectors.empty());
    }
  }
}

TEST(RunSequence, ARefusedCheckOfAnEigenfrequencyJobMarksTheJobUnsaved) {
  Job eigen = TwoSpanJob();
  eigen.StaticCalculation = false;
  Sequence run(eigen);
  // Set to true first, so that the false expected below can only come from the run.
  run.state.JobSaved = true;
  run.services.checkFinds = true;
  run.Run();
  EXPECT_FALSE(run.state.JobSaved);
  EXPECT_EQ(std::count(run.services.calls.begin(), run.services.calls.end(), "Eigen2D"), 0);
}

TEST(RunSequence, ARefusedOptionStopsBeforeAnythingRuns) {
  Sequence run(NonLinear(TwoSpanJob()));
  // The text has a number in it, so it is the range and not the format that makes the run refuse
  // it. The dialog stays open, and no service may have been called, not even the echo.
  run.fields.BaseCaseText = "  4";  // one base case only
  const RunResult result = run.Run();
  EXPECT_EQ(result.End, RunEnd::Refused);
  EXPECT_FALSE(result.CloseDialog);
  EXPECT_TRUE(run.services.calls.empty());
  // The envelope arrays are made first, whatever follows.
  EXPECT_EQ(run.state.results.CaseReactions.size(), 1u);
}

// A fixed-base portal (columns h, I1; beam l, I2) whose two joints are
// each a pair of coincident nodes tied with T = I, H at beam level.
constexpr double PortalH = 4.0, PortalL = 6.0, PortalI1 = 2e-4, PortalI2 = 5e-4, PortalLoad = 12.0,
                 PortalE = 2.1e8;
// Nodes 2 and 3 share the left corner and nodes 4 and 5 the right one. The columns end at 2 and 5
// and the girder spans 3 to 4, so without the tyings the three beams would not be connected at
// all.
Job TiedPortalJob() {
  FrameBuilder2D b;
  const TSection2D column{PortalE, 1e3, PortalI1}, girder{PortalE, 1e3, PortalI2};
  b.Node(0, 0);
  b.Node(0, PortalH);
  b.Node(0, PortalH);
  b.Node(PortalL, PortalH);
  b.Node(PortalL, PortalH);
  b.Node(PortalL, 0);
  b.Beam(1, 2, column);
  b.Beam(3, 4, girder);
  b.Beam(6, 5, column);
  b.Fix(1);
  b.Fix(6);
  b.NodalLoad(1, 2, PortalLoad, 0.0, 0.0);
  Job job = b.Build();
  // Without self-weight the horizontal load at node 2 is the only load, as the sway formula
  // assumes.
  job.SelfWeight = false;
  job.TyingCount = 2;
  job.Tyings.assign(3, NGekoppeldeKNP{});
  // Each tuple is the tying's number, its dependent node and its independent node. The numbers
  // start at 1, so entry 0 of the three stays unused.
  for (const auto& [t, dependent, independent] : {std::tuple{1, 3, 2}, std::tuple{2, 5, 4}}) {
    NGekoppeldeKNP& r = job.Tyings[static_cast<std::size_t>(t)];
    r.DependentNode = dependent;
    r.IndependentNode = independent;
    // The identity makes the dependent node follow the independent one in all three displacements,
    // which is a rigid joint.
    for (std::size_t i = 0; i < 3; ++i) r.T[i][i] = 1.0;
  }
  job.TyingsPresent = job.TyingsEntered = true;
  return job;
}

// The run services of the program with the output shown nowhere and the
// tied road's window step counted.
struct TiedRunServices : EngineRunServices {
  explicit TiedRunServices(ErrorMessageSink& sink) : EngineRunServices(sink) {
    // The function captures `this`, so the object has to stay at its address as long as the
    // services are used. The tests keep it as a local variable and pass it by reference.
    Stages2D.ShowOutputFile = [this](Job&, ProgramState&, UserInterface&, const std::string&) {
      ++shown;
    };
  }
  void DisableCalculationStart() override { ++startDisabled; }
  int shown = 0;
  int startDisabled = 0;
};

TEST(RunSequence, ATiedJobIsSolvedByTheTiedSolver) {
  ProgramState state;
  state.OutputFileName = ::testing::TempDir() + "tied_portal.qvu";
  RecordingUserInterface ui;
  RecordingSink sink;
  TiedRunServices services(sink);
  Job job = TiedPortalJob();
  StartDialogFields fields = PrepareStartDialog(job, state);
  // Copied after the dialog was prepared, so changes made by the preparation do not count. With
  // the fields left as prepared, the run has to leave the job exactly equal to this copy.
  const Job before = job;
  const RunResult result = RunCalculation(job, state, ui, services, fields);
  EXPECT_EQ(result.End, RunEnd::Completed);
  EXPECT_TRUE(job == before) << "the user's job changed";
  EXPECT_EQ(services.shown, 1);
  EXPECT_EQ(services.startDisabled, 1);
  ASSERT_NE(state.results.CalculatedJob, nullptr);
  // The sway of the portal: H h^3 (3k + 2) / (12 E I1 (6k + 1)), k = I2 h / (I1 l).
  const double k = PortalI2 * PortalH / (PortalI1 * PortalL);
  const double sway =
      PortalLoad * std::pow(PortalH, 3) * (3 * k + 2) / (12 * PortalE * PortalI1 * (6 * k + 1));
  const auto& u = state.results.Engine2D.Displacements2D;
  ASSERT_FALSE(u.empty());
  // Three displacements per node with the horizontal one first: node 2 reads index 3 and node 5
  // index 12. Both nodes of each corner are checked, so a dependent node that was not filled in
  // from its partner fails here.
  for (const std::size_t node : {2u, 3u, 4u, 5u})
    EXPECT_NEAR(u[0][3 * (node - 1)], sway, 1e-6 * sway) << node;
  const std::string output = testing::ReadFile(state.OutputFileName);
  EXPECT_NE(output.find(Text(2503)), std::string::npos);
}

// Two spans of 10 m on three supports with one influence line at mid-span
// of span 1: the run cuts its own copy, solves the three cases with the
// tied solver and writes the influence-line report, whose moment ordinate
// at the cut is the three-moment value a (L - a) / L + (a / L) M_B(a),
// M_B(x) = -x (L^2 - x^2) / (4 L^2).
TEST(RunSequence, AnInfluenceLineJobIsCutInItsCopyOnly) {
  ScopedSettings settingsScope;
  // The report is searched below for the text "  5.000 " and plain numbers are read from it, which
  // needs fixed notation and plain text.
  AppSettings().ScientificFormat = false;
  AppSettings().RtfOutput = false;
  ProgramState state;
  state.OutputFileName = ::testing::TempDir() + "influence_two_spans.qvu";
  // Opening for writing empties the file, so a report left by an earlier test run cannot satisfy
  // the searches below.
  std::ofstream(state.OutputFileName, std::ios::binary).flush();
  RecordingUserInterface ui;
  RecordingSink sink;
  TiedRunServices services(sink);
  FrameBuilder2D b;
  for (int n = 0; n < 3; ++n) b.Node(10.0 * n, 0.0);
  b.Beam(1, 2);
  b.Beam(2, 3);
  b.Pin(1);
  b.Support(2, 1.1e28, 0.0, 1.1e28);
  b.Support(3, 1.1e28, 0.0, 1.1e28);
  Job job = b.Build();
  job.SelfWeight = false;
  job.InfluenceLineCount = 1;
  // Influence lines count from 1 like the tyings: two entries for one line, with entry 0 unused.
  job.InfluenceLines.resize(2);
  job.InfluenceLines.Beams[1] = 1;
  job.InfluenceLines.Places[1] = 5.0;
  job.LoadSystemCount = 1;
  job.LoadSystem = {{0, 0, 0}, {0, 0.0, 1.0}};
  job.InfluenceSectionsPerBeam = 10;
  StartDialogFields fields = PrepareStartDialog(job, state);
  const Job before = job;
  const RunResult result = RunCalculation(job, state, ui, services, fields);
  ASSERT_EQ(result.End, RunEnd::Completed) << ::testing::PrintToString(ui.TextNumbers());
  EXPECT_TRUE(job == before) << "the user's job changed";
  ASSERT_NE(state.results.CalculatedJob, nullptr);
  // The entered job has three nodes and two beams. Cutting the beam adds two nodes to the copy,
  // and the saved beam count keeps the two beams as entered.
  EXPECT_EQ(state.results.CalculatedJob->NodeCount, 5);
  EXPECT_EQ(state.results.CalculatedJob->BaseCaseCount, 3);
  EXPECT_EQ(state.results.InfluenceGeometry2D.SavedBeamCount, 2);
  std::ifstream in(state.OutputFileName, std::ios::binary);
  const std::string report((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(report.find(Text(1819)), std::string::npos);
  // In numbers: MB = -5 * (100 - 25) / 400 = -0.9375, and the ordinate is 5 * 5 / 10 + 0.5 *
  // -0.9375 = 2.03125.
  const double L = 10.0, a = 5.0, MB = -a * (L * L - a * a) / (4 * L * L);
  const double expected = a * (L - a) / L + a / L * MB;
  // The row at 5.000 of beam 1's table (place, N, V, M).
  const std::size_t table = report.find("\n" + Text(1783) + "1");
  ASSERT_NE(table, std::string::npos);
  const std::size_t row = report.find("  5.000 ", table);
  ASSERT_NE(row, std::string::npos);
  std::istringstream values(report.substr(row, 80));
  double x = 0, N = 0, V = 0, M = 0;
  values >> x >> N >> V >> M;
  // The tolerance is a little over half a unit in the third decimal, room for a printed value:
  // 2.031 differs from 2.03125 by 0.00025.
  EXPECT_NEAR(M, expected, 6e-4);
}

TEST(RunSequence, AnUnsolvableTiedJobEndsTheRunAsFailed) {
  ProgramState state;
  state.OutputFileName = ::testing::TempDir() + "tied_loose.qvu";
  RecordingUserInterface ui;
  RecordingSink sink;
  TiedRunServices services(sink);
  // Two beams on one line, tied at the middle and held nowhere: the
  // elimination meets an exact zero pivot.
  FrameBuilder2D b;
  b.Node(0, 0);
  b.Node(3, 0);
  b.Node(3, 0);
  b.Node(6, 0);
  b.Beam(1, 2);
  b.Beam(3, 4);
  b.NodalLoad(1, 2, 0.0, 10.0, 0.0);
  Job job = b.Build();
  job.TyingCount = 1;
  job.Tyings.assign(3, NGekoppeldeKNP{});
  job.Tyings[1].DependentNode = 3;
  job.Tyings[1].IndependentNode = 2;
  for (std::size_t i = 0; i < 3; ++i) job.Tyings[1].T[i][i] = 1.0;
  job.TyingsPresent = job.TyingsEntered = true;
  StartDialogFields fields = PrepareStartDialog(job, state);
  const Job before = job;
  const RunResult result = RunCalculation(job, state, ui, services, fields);
  EXPECT_EQ(result.End, RunEnd::Failed);
  EXPECT_TRUE(job == before);
  // Exactly one message may reach the user, and the checks below show that the steps after a
  // solved job, showing the output and disabling the start, are skipped.
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{2407});
  EXPECT_EQ(services.shown, 0);
  EXPECT_EQ(services.startDisabled, 0);
  EXPECT_EQ(state.results.CalculatedJob, nullptr);
  EXPECT_FALSE(state.ResultsAvailable);
  // Nothing of the results: the echo is closed with the line that says so.
  const std::string output = testing::ReadFile(state.OutputFileName);
  EXPECT_EQ(output.find(Text(2503)), std::string::npos);
  EXPECT_NE(output.find(Text(9255)), std::string::npos);
}

TEST(RunSequence, EnvelopeReactionsAreSizedAndZeroedForTheJobKind) {
  Results results;
  Job job = TwoSpanJob();
  job.BaseCaseCount = 2;
  job.CombinationCount = 1;
  // Starts from arrays of the wrong size filled with 7, so the test notices both a missing resize
  // and old values that survive it. The expected sizes are the two base cases, the one combination
  // and the three nodes.
  results.CaseReactions.assign(1, std::vector<std::array<double, 3>>(1, {7.0, 7.0, 7.0}));
  AllocEnvelopeReactions(job, results);
  ASSERT_EQ(results.CaseReactions.size(), 2u);
  ASSERT_EQ(results.CombinationReactions.size(), 1u);
  EXPECT_EQ(results.CaseReactions[0].size(), 3u);
  EXPECT_EQ(results.CaseReactions[0][0], (std::array<double, 3>{}));
  EXPECT_TRUE(results.SupportReactionsBase3D.empty());

  // The same results are used again for a 3D job, whose reactions go into arrays of their own. The
  // 2D call above had to leave those empty.
  job.FrameMode = FrameMode3D;
  AllocEnvelopeReactions(job, results);
  ASSERT_EQ(results.SupportReactionsBase3D.size(), 2u);
  EXPECT_EQ(results.SupportReactionsComb3D.at(0).size(), 3u);
}

// ---- The ultimate-load search -------------------------------------------------------

std::vector<double> Factors(const std::vector<EngineStep>& steps) {
  std::vector<double> f;
  for (const EngineStep& s : steps) f.push_back(s.factor);
  return f;
}

Sequence SearchRun(double lower, double upper, double unstableAbove) {
  Job job = NonLinear(TwoSpanJob());
  // The factors go into the job before Sequence prepares the dialog fields from it. The
  // instability limit belongs to the fake engine and can be set afterwards.
  job.FailureLowerFactor = lower;
  job.FailureUpperFactor = upper;
  Sequence run(job, true);
  run.services.unstableAbove = unstableAbove;
  return run;
}

TEST(UltimateLoadSearch, AStableStructureStepsATenthUpToTheUpperFactor) {
  Sequence run = SearchRun(1.0, 2.0, std::numeric_limits<double>::infinity());
  const RunResult result = run.Run();
  const std::vector<double> expected{
      1.0,  // the probe
      1.0,
      1.1,
      1.2000000000000002,
      1.3000000000000003,
      1.4000000000000004,
      1.5000000000000004,
      1.6000000000000005,
      1.7000000000000006,
      1.8000000000000007,
      1.9000000000000008,
      2.000000000000001,
      2.000000000000001,  // the final run
  };
  // Compared exactly, to the last bit. The values come from adding 0.1 again and again: 1.1 + 0.1
  // gives 1.2000000000000002, where 1.0 + 2 * 0.1 would give 1.2. Computing the factors another
  // way therefore fails here even if it is just as accurate. The last step lies slightly above 2.0
  // because 1.9000000000000008 was still below it.
  EXPECT_EQ(Factors(run.services.steps), expected);
  EXPECT_EQ(result.End, RunEnd::Completed);
  // Only the last run reports; only the probe and the first step log. None
  // is a design pass, which would change the report's heading.
  for (std::size_t k = 0; k < run.services.steps.size(); ++k) {
    EXPECT_EQ(run.services.steps[k].finalStep, k + 1 == run.services.steps.size()) << k;
    EXPECT_EQ(run.services.steps[k].logOn, k <= 1) << k;
    EXPECT_FALSE(run.services.steps[k].designPass) << k;
  }
}

TEST(UltimateLoadSearch, AnUnstableStepGoesBackAndHalves) {
  Sequence run = SearchRun(1.0, 2.0, 1.37);
  // The deviation moves node 2 from (3, 0) to (3.01, -0.02). A step that added it twice would see
  // 3.02, and one that kept the engine's shift would see 3.51.
  run.job.MarkedDeviation = true;
  run.job.NodeDeviations[1] = {0.01, -0.02};
  const RunResult result = run.Run();
  const std::vector<double> expected{
      1.0,
      1.0,
      1.1,
      1.2000000000000002,
      1.3000000000000003,
      1.4000000000000004,  // unstable
      1.3500000000000003,
      1.4000000000000004,  // unstable
      1.3750000000000002,  // unstable
      1.3625000000000003,
      1.3750000000000002,  // unstable
      1.3687500000000004,
      1.3750000000000004,  // unstable
      1.3718750000000004,  // unstable
      1.3703125000000003,  // unstable
      1.3695312500000003,
      1.3703125000000003,  // unstable
      1.3699218750000004,
      1.3703125000000005,  // unstable
      1.3701171875000004,  // unstable: the tenth halving, the step 0.1 / 1024 ends it
      1.3699218750000004,  // the final run at the last stable factor
  };
  // After an unstable factor the search returns to the last stable one and halves the step, which
  // stays halved: 1.4 fails, so from 1.3 it tries 1.35 and then 1.4 again, and from 1.35 it goes
  // on with 0.025 to 1.375.
  EXPECT_EQ(Factors(run.services.steps), expected);
  EXPECT_EQ(run.state.results.Engine2D.HalvingCount, 13);
  EXPECT_EQ(result.End, RunEnd::Completed);
  // Every step, those after a return to the kept input included, saw the
  // coordinates as entered plus the deviation, although the engine moved
  // the node in every unstable step.
  for (const EngineStep& s : run.services.steps) {
    EXPECT_DOUBLE_EQ(s.nodeX, 3.01);
    EXPECT_DOUBLE_EQ(s.nodeY, -0.02);
  }
  // The deviation is for the engine's eyes only: the kept copy has the coordinate as entered,
  // without the 0.01 and without the 0.5 of the unstable steps.
  EXPECT_EQ(run.state.results.CalculatedJob->NodeCoords[1][0], 3.0);
  EXPECT_EQ(run.job.NodeCoords[1][0], 3.0);
  EXPECT_TRUE(run.job == run.expectedJob);
}

TEST(UltimateLoadSearch, AnUpperFactorNotAboveTheLowerEndsAfterOneStep) {
  // One upper factor equal to the lower and one below it. Both give the probe, one step and the
  // final run, all at the lower factor.
  for (double upper : {1.5, 1.0}) {
    Sequence run = SearchRun(1.5, upper, std::numeric_limits<double>::infinity());
    run.Run();
    EXPECT_EQ(Factors(run.services.steps), (std::vector<double>{1.5, 1.5, 1.5})) << upper;
  }
  Sequence below = SearchRun(1.5, 1.0, std::numeric_limits<double>::infinity());
  below.Run();
  EXPECT_EQ(below.services.steps.size(), 3u);
}

TEST(UltimateLoadSearch, UnstableAtTheLowestFactorWarnsAndClosesWithoutAReread) {
  // The limit of 0.5 lies below the lower factor, so the probe at 1.0 is already unstable and
  // there is no stable factor to go back to. The run ends after that single engine call.
  Sequence run = SearchRun(1.0, 2.0, 0.5);
  const RunResult result = run.Run();
  EXPECT_EQ(result.End, RunEnd::Failed);
  // Unlike an engine error on the non-linear road, this failure closes the dialog.
  EXPECT_TRUE(result.CloseDialog);
  EXPECT_EQ(run.services.steps.size(), 1u);
  ASSERT_EQ(run.ui.events.size(), 1u);
  EXPECT_EQ(run.ui.events[0].kind, MessageKind::Warning);
  // The factor is printed eight characters wide with three decimals, hence the three blanks before
  // 1.000.
  EXPECT_EQ(run.ui.events[0].text, Text(3875) + " (   1.000); " + Text(3876));
  EXPECT_FALSE(run.state.InfluenceLinesPending);
  EXPECT_TRUE(run.job == run.expectedJob);
}

TEST(UltimateLoadSearch, TheLogNamesTheBaseCaseAndEveryFactor) {
  Sequence run = SearchRun(2.0, 2.0, std::numeric_limits<double>::infinity());
  // Differs from the search factor 2.0, so the log shows which factor a line names: the job's own
  // first, then the search step. The final run adds no line.
  run.job.NonLinearFactor = 1.25;
  run.Run();
  const std::vector<std::string> expected{Text(544) + "09:05:07",
                                          " ",
                                          Text(3871),
                                          Text(3872),
                                          Text(3873) + "1",
                                          Text(3874) + " 1.250000",
                                          Text(3874) + " 2.000000"};
  EXPECT_EQ(run.ui.log, expected);
}

}  // namespace
}  // namespace quorv::run_sequence_test

namespace quorv::run_sequence_test {
namespace {

// A 3D engine that runs the design option on the copy it is given: it
// adjusts beam 1, moves a node (which must stay on the copy) and, when told,
// is stopped by the user.
class DesignServices : public FakeServices {
 public:
  bool stop = false;
  bool fail = false;
  void Calculate3D(Job& calc, ProgramState&, UserInterface&, const std::string&,
                   bool& failed) override {
    // The copy is changed below even when the call fails or is stopped, so the test can tell
    // whether such changes reach the user's job. The call is not recorded and `failing` has no
    // effect on it.
    failed = fail;
    calc.BeamProps.Descriptions[0] = "IPE 330";
    calc.BeamProps.PropertyRows[0][Prop3Area] = 62.61e-4;
    calc.BeamProps.PropertyRows[0][Prop3WpWeY] = 1.14;
    calc.BeamProps.Moduli3D[0] = {713.1e-6, 713.1e-6, 98.52e-6, 98.52e-6, 0.0};
    calc.BeamProps.EC3SectionTypeFlags.IOrH[0] = true;
    calc.BeamProps.EC3SectionDimensions.IHeight[0] = 330.0;
    calc.BeamProps.AdjustedBeam[1] = true;
    // The sizes follow two ways of counting: the property arrays above hold beam 1 at index 0,
    // while these flags and AdjustedBeam hold it at index 1 and need one entry more than there are
    // beams.
    calc.DesignOption.DesignAtLimitFlags[3].assign(static_cast<std::size_t>(calc.BeamCount) + 1, false);
    calc.DesignOption.DesignAtLimitFlags[3][1] = true;
    calc.NodeCoords[0][0] += 1.0;
    // A stop is reported through the job and not through `failed`, which stays false then, so the
    // run has to look at both.
    calc.CalculationAborted = stop;
  }
};

TEST(RunSequence, CompletedDesignRunWritesTheAdjustedSectionsBack) {
  // A recalculation that failed in a later pass: the sections of the
  // passes before it stay on the copy.
  enum class End { Completed, Stopped, Failed };
  for (const End end : {End::Completed, End::Stopped, End::Failed}) {
    const bool stop = end != End::Completed;
    SCOPED_TRACE(end == End::Completed ? "completed" : end == End::Stopped ? "stopped" : "failed");
    Job job = ThreeDJob();
    job.DesignOption.SwitchedOn = true;
    // Supplies the job, state, user interface and fields. Its own fake services stay unused,
    // because RunCalculation gets the DesignServices below, and so the expected job has to be
    // worked out here instead of in Run.
    Sequence s(job);
    DesignServices services;
    services.stop = end == End::Stopped;
    services.fail = end == End::Failed;
    s.state.JobSaved = true;
    s.expectedJob = s.job;
    {
      ProgramState st = s.state;
      RecordingUserInterface u;
      StartDialogFields f = s.fields;
      ReadStartOptions(s.expectedJob, st, u, f);
    }
    const RunResult r = RunCalculation(s.job, s.state, s.ui, services, s.fields);
    if (stop) {
      EXPECT_EQ(r.End, end == End::Stopped ? RunEnd::Stopped : RunEnd::Failed);
      // Nothing may be written back after a stop or a failure, although the copy already holds the
      // new section, and the job still counts as saved.
      EXPECT_TRUE(s.job == s.expectedJob);
      EXPECT_TRUE(s.state.JobSaved);
      continue;
    }
    EXPECT_EQ(r.End, RunEnd::Completed);
    // The write-back changed the user's job, so it has to count as unsaved.
    EXPECT_FALSE(s.state.JobSaved);
    Job expected = s.expectedJob;
    expected.BeamProps.Descriptions[0] = "IPE 330";
    expected.BeamProps.PropertyRows[0][Prop3Area] = 62.61e-4;
    expected.BeamProps.PropertyRows[0][Prop3WpWeY] = 1.14;
    expected.BeamProps.Moduli3D[0] = {713.1e-6, 713.1e-6, 98.52e-6, 98.52e-6, 0.0};
    expected.BeamProps.EC3SectionTypeFlags.IOrH[0] = true;
    expected.BeamProps.EC3SectionDimensions.IHeight[0] = 330.0;
    expected.BeamProps.AdjustedBeam[1] = true;
    // The user's flags grow only as far as beam 1 needs: an empty list becomes two entries long,
    // not the three the engine made on its copy, and a longer list keeps its length.
    expected.DesignOption.DesignAtLimitFlags[3].resize(
        std::max<std::size_t>(expected.DesignOption.DesignAtLimitFlags[3].size(), 2), false);
    expected.DesignOption.DesignAtLimitFlags[3][1] = true;
    // Everything else (the node the engine moved on its copy) as it was.
    EXPECT_TRUE(s.job == expected);
  }
}

}  // namespace
}  // namespace quorv::run_sequence_test
