// The half band: its size rule, its layout against a dense matrix, and the
// reaction of the solvers to systems they cannot solve.
#include "engine2d/band_solver_2d.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine2d/beam_stiffness_2d.h"
#include "engine_2d_fixture.h"
#include "model/band_cholesky.h"

namespace quorv::band_solver_2d_test {
namespace {

// Tests the half band of the 2D frame solver: how many entries it takes, where each element
// stiffness term lands in it, and what is reported when the system has no solution. Tests that
// drive the solver by hand keep one order: prepare the job, which settles numbering and MaxDiff,
// allocate the band from them, prepare the beam pass, assemble beam by beam, then solve. The
// prepared job and the results in ProgramState carry everything from step to step, so both must
// come from the same preparation. A recording user interface collects messages and log lines, and
// most failure checks compare these instead of numbers.
constexpr double E = 2.1e8, A = 1e-2, I = 1e-4;

// Each node has 3 rows and a row is 3 x (maxDiff + 1) wide, which gives 9 x nodes x (maxDiff + 1)
// entries. For 2 nodes with difference 1 that is 9 x 2 x 2 = 36, far below the floor of 20000.
TEST(BandSize2D, FollowsTheRuleWithItsFloorAndLimit) {
  struct Row {
    std::int64_t nodes, maxDiff, entries, allocated;
  };
  const std::vector<Row> rows = {
      {2, 1, 36, 20000},             // raised to the floor
      {1000, 2, 27000, 27000},       // 9 x 1000 x 3
      {5151, 53, 2503386, 2503386},  // the renumbered bench grid
      {20001, 1, 360018, 360018},    // the continuous beam of 20,000 spans
  };
  for (const Row& r : rows) {
    EXPECT_EQ(StiffnessMatrixEntries2D(r.nodes, r.maxDiff), r.entries);
    EXPECT_EQ(RaisedStiffnessMatrixSize(r.entries), r.allocated);
  }
  // The limit itself is still allowed; one entry more is refused.
  EXPECT_TRUE(StiffnessMatrixSizeAllowed(167772160));
  EXPECT_FALSE(StiffnessMatrixSizeAllowed(167772161));
  // 9 x 5151 x 5101: the bench grid with shuffled numbers and no renumbering.
  EXPECT_FALSE(StiffnessMatrixSizeAllowed(StiffnessMatrixEntries2D(5151, 5100)));
}

// Nodes lie 1 apart and are numbered along the line, so the two ends of a beam differ by 1.
// Chain(2) has 3 nodes, 9 DOFs and 9 x 3 x 2 = 54 band entries. Only node 1 is supported.
Job Chain(std::int32_t beams) {
  FrameBuilder2D f;
  for (std::int32_t n = 0; n <= beams; ++n) f.Node(n, 0.0);
  for (std::int32_t b = 1; b <= beams; ++b) f.Beam(b, b + 1, {E, A, I});
  f.Fix(1);
  return f.Build();
}

TEST(BandSize2D, SmallBandIsRaisedZeroedAndLoggedBeforeTheRaise) {
  EngineRun2D run(Chain(2));
  run.state.LogToProgressWindow = true;
  run.Prepare();
  // Five stale sevens stand in for the band of an earlier solve: the allocation must both resize
  // the vector and clear what it held.
  run.state.results.SystemMatrix.assign(5, 7.0);
  AllocStiffnessMatrix2D(run.job, run.state, run.ui);
  const auto& band = run.state.results.SystemMatrix;
  // The vector is two entries longer than StiffnessMatrixSize, which itself stays at the floor of
  // 20000.
  ASSERT_EQ(band.size(), 20002u);
  for (double v : band) ASSERT_EQ(v, 0.0);
  EXPECT_EQ(run.engine().StiffnessMatrixSize, 20000);
  ASSERT_FALSE(run.ui.log.empty());
  EXPECT_EQ(run.ui.log.back(), "Size of stiffness matrix: 54");

  // The later steps of the ultimate-load search do not log it again.
  run.ui.log.clear();
  run.job.FailureCalculation = true;
  run.engine().UltimateLoadStep = 2;
  AllocStiffnessMatrix2D(run.job, run.state, run.ui);
  EXPECT_TRUE(run.ui.log.empty());
}

TEST(BandSize2D, TooLargeABandStopsTheProgramBeforeAnyAllocation) {
  // A chain whose first beam joins node 1 to node 5000, solved in the
  // user's numbering: 9 x 5000 x 5000 entries.
  FrameBuilder2D f;
  for (int n = 0; n < 5000; ++n) f.Node(n, 0.0);
  f.Beam(1, 5000);
  // Starts at beam 2-3, as node 1 already hangs on node 5000. The chain thus runs 1, 5000, 4999
  // and so on down to 2.
  for (int n = 1; n < 4999; ++n) f.Beam(n + 1, n + 2);
  // With false the user's numbering stays, so MaxDiff is 4999 and the band would need 225,000,000
  // entries against a limit of 167,772,160. Renumbered, neighbours in a chain can lie 1 apart and
  // the job would fit.
  EngineRun2D run(f.Build(), false);
  run.Prepare();
  struct Ended {
    int status;
  };
  // Throwing from the hook leaves the allocation at the point where the program would end, so the
  // test can go on and inspect the messages and the untouched matrix.
  ScopedProcessEndHook hook([](int status) { throw Ended{status}; });
  try {
    AllocStiffnessMatrix2D(run.job, run.state, run.ui);
    FAIL() << "the program went on";
  } catch (const Ended& e) {
    EXPECT_NE(e.status, 0);
  }
  EXPECT_EQ(run.ui.TextNumbers(), std::vector<int>{2410});
  EXPECT_EQ(run.ui.events[0].kind, MessageKind::Error);
  EXPECT_EQ(run.ui.events[0].text,
            "The stiffness matrix becomes larger than allowed; the job is too big.");
  EXPECT_TRUE(run.state.results.SystemMatrix.empty());
}

TEST(BandLayout2D, BandIsTheUpperTriangleOfTheDenseSumOfTheElements) {
  // A braced frame of five nodes, numbered so that renumbering changes it,
  // with an inclined beam, a roll support and an eccentric end.
  FrameBuilder2D f;
  f.Node(0, 0);
  f.Node(4, 3);
  f.Node(4, 0);
  f.Node(0, 3);
  f.Node(8, 3);
  f.Beam(1, 4, {E, A, I});
  f.Beam(4, 2, {E, A, I});
  f.Beam(3, 2, {E, A, I});
  f.Beam(1, 2, {E, A, I});
  f.Beam(2, 5, {E, A, I});
  f.Eccentric(5, 0.1, 0.0, 0.0, -0.2);
  f.Fix(1);
  f.Roll(3, 0.3);
  EngineRun2D run(f.Build());
  run.Prepare();
  AllocStiffnessMatrix2D(run.job, run.state, run.ui);
  TEngineState2D& e = run.engine();
  // hb is the stored width of a row, diagonal included. With n = 15 the check below needs MaxDiff
  // of at most 3; otherwise the search for entries outside the band would have nothing to visit.
  const std::int64_t n = 3 * run.job.NodeCount, hb = 3 * (e.MaxDiff + 1);
  ASSERT_LT(hb, n) << "the band must be narrower than the matrix";
  std::vector<std::vector<double>> dense(n, std::vector<double>(n, 0.0));
  PrepareBeamPass2D(run.job, run.state.results);
  for (std::int32_t b = 1; b <= run.job.BeamCount; ++b) {
    // Each beam is formed twice. With AssembleMode off its matrix is only read from Kn and summed
    // into the dense matrix; with it on, the same matrix goes into the band. A term added to the
    // band in both calls would show up as a doubled value.
    e.AssembleMode = false;
    AssembleBeamStiffness2D(run.job, run.state, run.ui, b, 0);
    const ElementMatrix2D kn = e.Kn;
    const TBeamGeometry2D g = GetBeamGeometry2D(run.job, e.Renumbering.Order, b);
    // Turns 1-based node positions in the renumbered order into 0-based first DOFs. In the loops
    // below r / 3 picks the beam end and r % 3 the DOF there: r = 4 with PositionJ = 5 gives row
    // 12 + 1 = 13.
    const std::int64_t base[2] = {3 * (g.PositionI - 1), 3 * (g.PositionJ - 1)};
    for (int r = 0; r < 6; ++r)
      for (int c = 0; c < 6; ++c) dense[base[r / 3] + r % 3][base[c / 3] + c % 3] += kn[r][c];
    e.AssembleMode = true;
    AssembleBeamStiffness2D(run.job, run.state, run.ui, b, 0);
  }
  // Every row has hb slots, so the last rows reach past column n - 1. Those slots exist in storage
  // and must stay zero.
  for (std::int64_t r = 0; r < n; ++r)
    for (std::int64_t s = r; s < r + hb; ++s) {
      // The tolerance follows the diagonal of the row, because axial and bending terms differ by
      // orders of magnitude.
      const double v = GetSystemValue(run.state.results, BandIndex2D(r, s, hb));
      if (s < n)
        ASSERT_NEAR(v, dense[r][s], 1e-9 * std::abs(dense[r][r])) << r << ", " << s;
      else
        ASSERT_EQ(v, 0.0) << "slot past the last DOF";
    }
  // A non-zero dense term out here would have no slot in the band, and its stiffness would be
  // lost.
  for (std::int64_t r = 0; r < n; ++r)
    for (std::int64_t s = r + hb; s < n; ++s) ASSERT_EQ(dense[r][s], 0.0) << "outside the band";
  // The element placement's own index formula addresses the same entries.
  for (std::int64_t a = 1; a <= run.job.NodeCount; ++a)
    for (std::int64_t b = a; b <= std::min<std::int64_t>(a + e.MaxDiff, run.job.NodeCount); ++b)
      for (int c = 0; c < 3; ++c)
        for (int m = (a == b ? c : 0); m < 3; ++m)
          ASSERT_EQ(ElementBandIndex2D(e.MaxDiff, a, b, c, m),
                    BandIndex2D(3 * (a - 1) + c, 3 * (b - 1) + m, hb));
}

// Records beeps among the messages, in order (0 for a beep).
struct OrderingUserInterface : RecordingUserInterface {
  std::vector<int> order;
  std::vector<std::string> rewrites;
  // The overrides call the base class first, so its own records stay complete and the order list
  // is kept on top of them.
  void Beep() override {
    RecordingUserInterface::Beep();
    order.push_back(0);
  }
  void Show(MessageKind kind, int textNo, const std::string& text) override {
    RecordingUserInterface::Show(kind, textNo, text);
    order.push_back(textNo);
  }
  // Keeps the text of every rewrite and drops the index; the log alone would show only what the
  // line ended as.
  void RewriteLogLine(int index, const std::string& line) override {
    RecordingUserInterface::RewriteLogLine(index, line);
    rewrites.push_back(line);
  }
};

Job Mechanism() {
  return HingedBeamMechanism2D({E, A, I});
}

// Each parameter can spoil the system by itself: zero area, inertia or length, or a negative or
// NaN modulus. With the defaults the tip moves by 1 x 3^3 / (3 E I), which the bad-input test
// relies on.
Job Cantilever(double e, double a = A, double i = I, double length = 3.0) {
  FrameBuilder2D f;
  f.Node(0, 0);
  f.Node(length, 0);
  f.Beam(1, 2, {e, a, i});
  f.Fix(1);
  f.NodalLoad(1, 2, 0, 1.0, 0);
  return f.Build();
}

struct SingularRun {
  OrderingUserInterface ui;
  ProgramState state;
  Job job;
  // Stays true when a failed element keeps the solver from running, so a caller must read
  // ElementFailed as well.
  bool solved = true;

  // Assembles and solves all cases or the case LoadCaseIndex alone.
  SingularRun(const Job& j, bool oneCase = false) : job(j) {
    state.LogToProgressWindow = false;
    EngineRun2D prep(job);
    prep.Prepare();
    // Job and results are taken over together, since the numbering in the results belongs to the
    // prepared job.
    job = prep.job;
    state.results = prep.state.results;
    AllocStiffnessMatrix2D(job, state, ui);
    PrepareBeamPass2D(job, state.results);
    for (std::int32_t b = 1; b <= job.BeamCount; ++b) AssembleBeamStiffness2D(job, state, ui, b, 0);
    if (!state.results.Engine2D.ElementFailed)
      solved = oneCase ? SolveSystemOneCase2D(job, state, ui) : SolveSystem2D(job, state, ui);
  }
};

// Lost stiffness (a mechanism, zero area, inertia or length, a loose node) gives code 3, a
// negative or NaN modulus gives 4. Solving one case alone reports the same two kinds as 5 and 6.
TEST(SingularSystem2D, EachFailureIsReportedWithItsCode) {
  ScopedLanguage english{2};
  ScopedSettings settings;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Job foundation = Cantilever(E);
  foundation.SpringBeamsPresent = true;
  foundation.SpringBeamCount = 1;
  foundation.SpringBeams.resize(1);
  foundation.SpringBeams.Beams[0] = 1;  // subgrade constant 0
  Job looseNode = Cantilever(E);
  looseNode.NodeCount = 3;  // node 3 ends no beam: its fixed support is skipped
  // The arrays must grow after NodeCount is raised and before the support of node 3 is written.
  SetNodeArrayLengths(looseNode);
  SetCaseArrayLengths(looseNode);
  looseNode.NodeSupports[3] = {0, 0, 0, 0, 0, 0};
  struct Row {
    const char* name;
    Job job;
    bool oneCase;
    std::string code;
  };
  const std::vector<Row> rows = {
      {"mechanism", Mechanism(), false, "3"},
      {"negative E", Cantilever(-E), false, "4"},
      {"E not a number", Cantilever(nan), false, "4"},
      {"area 0", Cantilever(E, 0.0), false, "3"},
      {"inertia 0", Cantilever(E, A, 0.0), false, "3"},
      {"zero length", Cantilever(E, A, I, 0.0), false, "3"},
      {"node without a beam", looseNode, false, "3"},
      {"mechanism, one case", Mechanism(), true, "5"},
      {"negative E, one case", Cantilever(-E), true, "6"},
      {"foundation element", foundation, false, "1"},
  };
  for (const Row& r : rows) {
    SingularRun run(r.job, r.oneCase);
    EXPECT_FALSE(run.solved && !run.state.results.Engine2D.ElementFailed) << r.name;
    // A beep, the error, then the information. The beep appears in this list only, so events[0]
    // below is already the error. The assertion also guards the indexing of events.
    ASSERT_EQ(run.ui.order, (std::vector<int>{0, 2407, 2408})) << r.name;
    EXPECT_EQ(run.ui.events[0].text, Text(2407) + " (" + r.code + ")") << r.name;
    EXPECT_EQ(run.ui.events[0].kind, MessageKind::Error);
    EXPECT_EQ(run.ui.events[1].kind, MessageKind::Information);
    EXPECT_TRUE(run.state.results.Engine2D.Failed) << r.name;
    EXPECT_TRUE(run.state.results.Engine2D.ResetDue) << r.name;
  }
}

// In the search an unstable structure is an outcome and not an error, so there is no beep, no
// message and no Failed flag.
TEST(SingularSystem2D, UltimateLoadSearchOnlyMarksTheStructureUnstable) {
  Job job = Mechanism();
  job.FailureCalculation = true;
  SingularRun run(job);
  EXPECT_FALSE(run.solved);
  EXPECT_TRUE(run.state.StructureUnstable);
  EXPECT_TRUE(run.ui.order.empty());
  EXPECT_FALSE(run.state.results.Engine2D.Failed);
}

TEST(SingularSystem2D, FoundationElementFailureInTheUltimateLoadSearchIsNoStableStep) {
  // A foundation beam with subgrade constant 0 cannot be formed: the step
  // has no solution, so the search must see an unstable structure.
  ScopedSettings settings;
  FrameBuilder2D f;
  f.Node(0, 0);
  f.Node(3, 0);
  f.Beam(1, 2, {E, A, I});
  f.Foundation(1, 0.0);
  f.Fix(1);
  f.NodalLoad(1, 2, 0, 1.0, 0);
  EngineRun2D run(f.Build());
  run.job.FailureCalculation = true;
  run.Prepare();
  std::string output;
  Calculate2D(run.job, run.state, run.ui, output, run.failed, false);
  EXPECT_FALSE(run.failed);
  EXPECT_TRUE(run.state.StructureUnstable);
  // Unlike the mechanism above, which stays silent, an element that cannot be formed still shows
  // 2407; only the 2408 that normally follows is left out.
  EXPECT_EQ(run.ui.TextNumbers(), std::vector<int>{2407}) << "no reset in the search";
}

// Once IterationCount is above 0 the message depends on the analysis: 2403 geometric, 2404 plastic
// hinges, 2405 both. Plastic springs add 2406, and 2408 closes each list. Nothing is solved here;
// the report is called directly.
TEST(SingularSystem2D, NonLinearRunsAfterASolutionGiveTheirOwnMessages) {
  ScopedSettings settings;
  struct Row {
    bool geometric, plastic, springs;
    int iterations;
    std::vector<int> order;
  };
  const std::vector<Row> rows = {
      {true, false, false, 1, {2403, 2408}},
      {false, true, false, 1, {2404, 2408}},
      {true, true, false, 1, {2405, 2408}},
      {false, true, true, 1, {2404, 2406, 2408}},
      {false, false, true, 1, {2406, 2408}},
      {true, false, false, 0, {2407, 2408}},  // no solution yet
  };
  for (const Row& r : rows) {
    Job job = Mechanism();
    job.GeomNonLinear = r.geometric;
    job.PlasticHinges = r.plastic;
    if (r.springs) {
      job.SpringNodeCount = 1;
      job.SpringNodes.resize(1);
      job.SpringNodes.PlasticPresent = true;
    }
    ProgramState state;
    state.results.Engine2D.IterationCount = r.iterations;
    OrderingUserInterface ui;
    // Turns off the beep, so no 0 leads the recorded order.
    ui.soundOnWarnings = false;
    ReportSingularSystem2D(job, state, ui, "3");
    EXPECT_EQ(ui.order, r.order);
    EXPECT_TRUE(state.results.Engine2D.Failed);
  }
}

TEST(SolverLog2D, WritesItsLinesAndRewritesOneProgressLine) {
  // The expected lines are literal English text, so the language has to be fixed.
  ScopedLanguage english{2};
  Job job = Chain(2);
  job.BaseCaseCount = 2;
  SetCaseArrayLengths(job);
  EngineRun2D prep(job);
  prep.Prepare();
  ProgramState state;
  state.results = prep.state.results;
  state.LogToProgressWindow = true;
  OrderingUserInterface ui;
  AllocStiffnessMatrix2D(prep.job, state, ui);
  PrepareBeamPass2D(prep.job, state.results);
  for (std::int32_t b = 1; b <= 2; ++b) AssembleBeamStiffness2D(prep.job, state, ui, b, 0);
  ASSERT_TRUE(SolveSystem2D(prep.job, state, ui));
  EXPECT_EQ(ui.log, (std::vector<std::string>{
                        "Size of stiffness matrix: 54", "Processing of prescribed displacements.",
                        "Solving system of equations", "", "Processing of the load vectors."}));
  std::vector<std::string> expected;
  // Three nodes give 9 rows, and Counter1 runs over the first eight, 0 to 7. Counter2 then counts
  // the two load cases, and an empty text clears the progress line.
  for (int row = 0; row < 8; ++row) expected.push_back("Counter1: " + std::to_string(row));
  expected.push_back("Counter2: 0");
  expected.push_back("Counter2: 1");
  expected.push_back("");
  EXPECT_EQ(ui.rewrites, expected);

  // The fast path writes the same lines; its progress line jumps to the
  // last row at once.
  ScopedFastHalfBand everyBand(0);
  ui.log.clear();
  ui.rewrites.clear();
  // Assembling adds to the band, so a new allocation must zero it before each assembly; otherwise
  // the stiffness of the previous round would be counted again.
  AllocStiffnessMatrix2D(prep.job, state, ui);
  // Called once by hand and also handed to the solver, which gives it a way to form the band
  // again.
  const auto assemble = [&] {
    for (std::int32_t b = 1; b <= 2; ++b) AssembleBeamStiffness2D(prep.job, state, ui, b, 0);
    return true;
  };
  assemble();
  ASSERT_TRUE(SolveSystem2D(prep.job, state, ui, assemble));
  EXPECT_EQ(ui.log, (std::vector<std::string>{
                        "Size of stiffness matrix: 54", "Processing of prescribed displacements.",
                        "Solving system of equations", "", "Processing of the load vectors."}));
  EXPECT_EQ(ui.rewrites,
            (std::vector<std::string>{"Counter1: 7", "Counter2: 0", "Counter2: 1", ""}));

  // Without the log switch the solver writes nothing.
  ui.log.clear();
  ui.rewrites.clear();
  state.LogToProgressWindow = false;
  AllocStiffnessMatrix2D(prep.job, state, ui);
  for (std::int32_t b = 1; b <= 2; ++b) AssembleBeamStiffness2D(prep.job, state, ui, b, 0);
  ASSERT_TRUE(SolveSystem2D(prep.job, state, ui));
  EXPECT_TRUE(ui.log.empty());
  EXPECT_TRUE(ui.rewrites.empty());
}

TEST(BadInput2D, EntriesOutsideTheJobAreSkipped) {
  // A spring for a missing node, a hinge entry for a missing beam and a
  // beam end above NodeCount read nothing outside the arrays.
  Job job = Cantilever(E);
  job.SpringNodeCount = 1;
  job.SpringNodes.resize(1);
  // The first node spring sits at index 1, while the first entry of SpringBeams further down sits
  // at index 0.
  job.SpringNodes.Nodes[1] = 99;
  job.SpringNodes.Constants[1] = {0, 1e3, 1e3, 1e3};
  EngineRun2D run(job);
  ASSERT_TRUE(run.Run());
  // 27 / (3 x 2.1e8 x 1e-4) is about 4.29e-4, the tip deflection of the bare cantilever: the
  // spring on node 99 has added no stiffness.
  EXPECT_TRUE(Relative(run.D(2, 1), 27.0 / (3 * E * I), 1e-9));
  run.job.HingeList = {{99, 1}};
  run.job.HingeCount = 1;
  PrepareBeamPass2D(run.job, run.state.results);
  EXPECT_EQ(run.engine().BeamHingeCode.size(), 2u);

  // A foundation beam whose property row is missing: E 0 and no density
  // (a NaN system), reported, never read past the table.
  Job bare = Cantilever(E);
  bare.SelfWeight = true;
  bare.SpringBeamsPresent = true;
  bare.SpringBeamCount = 1;
  bare.SpringBeams.resize(1);
  bare.SpringBeams.Beams[0] = 1;
  bare.SpringBeams.Moduli[0][1] = 5e3;
  bare.BeamProps.PropertyRows.clear();
  EngineRun2D noRow(bare);
  EXPECT_FALSE(noRow.Run());
  EXPECT_EQ(noRow.ui.TextNumbers(), (std::vector<int>{2407, 2408}));

  Job outside = Cantilever(E);
  outside.BeamCount = 2;
  SetBeamArrayLengths(outside);
  // The second beam runs from node 2 to node 7 in a job of two nodes, so its far end has no place
  // in the system.
  outside.BeamNodes[1] = {2, 7};
  EngineRun2D beyond(outside, false);
  beyond.Run();
  EXPECT_TRUE(Relative(beyond.D(2, 1), 27.0 / (3 * E * I), 1e-9))
      << "the beam that cannot be placed adds nothing";
}

}  // namespace
}  // namespace quorv::band_solver_2d_test
