// The fast band factorisation against the reference elimination in whole
// 2D calculations: the same displacements and end forces on sound frames,
// and on the frames the reference must judge the same messages, codes and
// state, because the fast path hands them back to it.
#include <gtest/gtest.h>

#include <limits>
#include <numbers>

#include "../value_comparison.h"
#include "engine2d/load_vectors_2d.h"
#include "engine_2d_fixture.h"
#include "model/band_cholesky.h"
#include "model/solve_residual.h"

namespace quorv::band_paths_2d_test {
namespace {

constexpr double E = 2.1e8, A = 1e-2, I = 1e-4;

// A calculation as the run control makes it, on the path chosen.
struct PathRun {
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  bool failed = false;
  FastBandTally tally;

  PathRun(const Job& j, bool reference) : job(j) {
    ScopedReferenceBandSolver path(reference);
    state.LogToProgressWindow = false;
    const FastBandTally before = FastBandCounts();
    CountSupportDofs2D(job);
    AllocNodeResultSets(job, state.results, ui);
    EXPECT_TRUE(BuildLoadVectors2D(job, state, ui, false));
    std::string output;
    Calculate2D(job, state, ui, output, failed, false);
    const FastBandTally after = FastBandCounts();
    tally = {after.accepted - before.accepted, after.gaveUp - before.gaveUp};
  }
};

std::vector<double> AllDisplacements(const PathRun& run) {
  std::vector<double> all;
  for (const auto& v : run.state.results.Engine2D.Displacements2D)
    all.insert(all.end(), v.begin(), v.end());
  return all;
}

void MakeThread(Job& job, std::int32_t beam) {
  auto& t = job.BeamProps.ThreadBeams;
  if (t.size() < static_cast<std::size_t>(job.BeamCount)) t.resize(job.BeamCount);
  t[static_cast<std::size_t>(beam - 1)].IsThread = true;
}

Job LoadedGrid() {
  Job job = PortalGrid2D(6, 4);
  job.BaseCaseCount = job.EnteredBaseCaseCount = 2;
  SetCaseArrayLengths(job);
  for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
    if (job.NodeCoords[static_cast<std::size_t>(n - 1)][1] == 0.0) continue;
    job.NodalLoads[0][static_cast<std::size_t>(3 * (n - 1) + 1)] = -10.0 - n;
    job.NodalLoads[1][static_cast<std::size_t>(3 * (n - 1))] = 2.0;
  }
  return job;
}

// A portal of two bays with sloping rafters, an eccentric rafter end, a
// roll support, a spring node, a prescribed settlement and a tie beam on an
// elastic foundation under a distributed load.
Job MixedFrame() {
  FrameBuilder2D f;
  f.Node(0, 0);    // 1
  f.Node(0, 4);    // 2
  f.Node(5, 5.5);  // 3
  f.Node(10, 4);   // 4
  f.Node(10, 0);   // 5
  f.Node(18, 4);   // 6
  f.Node(18, 0);   // 7
  f.Beam(1, 2, {E, A, I});
  f.Beam(2, 3, {E, A / 2, I / 3});
  f.Beam(3, 4, {E, A / 2, I / 3});
  f.Beam(5, 4, {E, A, I});
  f.Beam(4, 6, {E, A, I});
  f.Beam(7, 6, {E, A, I});
  f.Beam(1, 5, {E, A, I});
  f.Eccentric(3, 0.0, 0.0, 0.15, -0.1);
  f.Foundation(7, 5e3);
  f.DistributedLoad(1, 7, -4.0, -6.0, 90.0);
  f.Support(1, 0.0, -0.01, 0.0);
  f.Roll(5, 0.2);
  f.Spring(6, 1e4, 2e4, 0.0);
  f.Pin(7);
  f.NodalLoad(1, 3, 5.0, -3.0, 1.0);
  return f.Build();
}

// A cantilever column of four beams under axial compression P and a
// lateral load at the top, computed geometrically non-linear.
Job SecondOrderColumn(double P) {
  FrameBuilder2D f;
  const double length = 4.0;
  for (int n = 0; n <= 4; ++n) f.Node(0.0, n * length / 4);
  for (int b = 1; b <= 4; ++b) f.Beam(b, b + 1, {E, A, I});
  f.Fix(1);
  f.NodalLoad(1, 5, 1.0, -P, 0.0);
  Job job = f.Build();
  job.GeomNonLinear = true;
  return job;
}

// Two bars in line between fixed ends, both tension-only, loaded along the
// line in opposite senses in two cases.
Job TensionOnlyBars() {
  FrameBuilder2D f(2);
  f.Node(0, 0);
  f.Node(2, 0);
  f.Node(4, 0);
  f.Beam(1, 2, {E, A, I});
  f.Beam(2, 3, {E, A, I});
  f.Fix(1);
  f.Fix(3);
  f.Support(2, FreeMarker, 0.0, 0.0);
  f.NodalLoad(1, 2, 50.0, 0.0, 0.0);
  f.NodalLoad(2, 2, -50.0, 0.0, 0.0);
  Job job = f.Build();
  MakeThread(job, 1);
  MakeThread(job, 2);
  return job;
}

// The hinged beam between pinned nodes, loaded.
Job HingedMechanism() {
  Job job = HingedBeamMechanism2D({E, A, I});
  job.NodalLoads[0][4] = -1.0;
  return job;
}

// A soft beam from the fixed end and a beam 1e11 times stiffer on to the
// loaded tip: the tip's pivots keep only about 1e-11 of their diagonals,
// inside the fast path's guard, though the elimination solves it. With
// `foundation` a loaded beam on an elastic foundation follows, with a
// spring at its end: the band assembled again for the elimination must not
// add its load terms a second time.
Job NearMechanism(bool foundation = false) {
  FrameBuilder2D f;
  f.Node(0, 0);
  f.Node(3, 0);
  f.Node(6, 0);
  f.Beam(1, 2, {E, A, I});
  f.Beam(2, 3, {E * 1e11, A, I});
  f.Fix(1);
  f.NodalLoad(1, 3, 1.0, -2.0, 0.5);
  if (foundation) {
    f.Node(9, 0);
    f.Beam(3, 4, {E, A, I});
    f.Foundation(3, 5e3);
    f.DistributedLoad(1, 3, -4.0, -6.0, 90.0);
    f.Spring(4, 1e3, 0.0, 0.0);
  }
  return f.Build();
}

Job NegativeModulus() {
  FrameBuilder2D f;
  f.Node(0, 0);
  f.Node(3, 0);
  f.Beam(1, 2, {-E, A, I});
  f.Fix(1);
  f.NodalLoad(1, 2, 0.0, -1.0, 0.0);
  return f.Build();
}

TEST(BandPaths2D, OnlyABandOfTheFastHalfBandOrMoreTakesTheFastPath) {
  // The grid of 12 bays and storeys has a half band above 32, the one of 6
  // bays and 4 storeys one below.
  PathRun wide(PortalGrid2D(12, 12), false), narrow(LoadedGrid(), false);
  EXPECT_EQ(wide.tally.accepted, 1);
  EXPECT_GE(3 * (wide.state.results.Engine2D.MaxDiff + 1) - 1, FastHalfBand);
  EXPECT_EQ(narrow.tally.accepted + narrow.tally.gaveUp, 0);
  EXPECT_LT(3 * (narrow.state.results.Engine2D.MaxDiff + 1) - 1, FastHalfBand);
}

// The frames below are small: the bound is lowered so that they take the
// fast path.
TEST(BandPaths2D, SoundFramesGiveTheReferenceNumbersOnTheFastPath) {
  ScopedFastHalfBand everyBand(0);
  const double pcr = std::numbers::pi * std::numbers::pi * E * I / (4 * 16.0);
  struct Row {
    const char* name;
    Job job;
  };
  const std::vector<Row> rows = {
      {"portal grid, two cases", LoadedGrid()},
      {"mixed frame", MixedFrame()},
      {"second order column at 0.6 Pcr", SecondOrderColumn(0.6 * pcr)},
      {"tension-only bars", TensionOnlyBars()},
  };
  for (const Row& r : rows) {
    PathRun fast(r.job, false), reference(r.job, true);
    ASSERT_FALSE(reference.failed) << r.name;
    EXPECT_FALSE(fast.failed) << r.name;
    EXPECT_GE(fast.tally.accepted, 1) << r.name << ": the fast path was not taken";
    EXPECT_EQ(fast.tally.gaveUp, 0) << r.name;
    EXPECT_EQ(reference.tally.accepted + reference.tally.gaveUp, 0) << r.name;
    EXPECT_EQ(fast.state.results.Engine2D.IterationCount,
              reference.state.results.Engine2D.IterationCount)
        << r.name;
    EXPECT_LE(RelativeGap(AllDisplacements(reference), AllDisplacements(fast)), 1e-10) << r.name;
    EXPECT_LE(RelativeGap(reference.state.results.BeamEndForces, fast.state.results.BeamEndForces),
              1e-10)
        << r.name;
    EXPECT_EQ(fast.ui.TextNumbers(), reference.ui.TextNumbers()) << r.name;
  }
}

TEST(BandPaths2D, FramesTheReferenceMustJudgeEndAsOnTheReferencePath) {
  ScopedFastHalfBand everyBand(0);
  ScopedLanguage english{2};
  ScopedSettings settings;
  const double pcr = std::numbers::pi * std::numbers::pi * E * I / (4 * 16.0);
  Job search = HingedMechanism();
  search.FailureCalculation = true;
  Job notANumber = NegativeModulus();
  notANumber.BeamProps.PropertyRows[0][PropEModulus] = std::numeric_limits<double>::quiet_NaN();
  struct Row {
    const char* name;
    Job job;
    bool solved;
    std::string message;
  };
  const std::vector<Row> rows = {
      {"mechanism, a pivot of exactly 0", HingedMechanism(), false, Text(2407) + " (3)"},
      {"negative modulus", NegativeModulus(), false, Text(2407) + " (4)"},
      {"modulus not a number", notANumber, false, Text(2407) + " (4)"},
      {"pivot turning negative under the normal forces", SecondOrderColumn(1.5 * pcr), false,
       Text(2403)},
      {"mechanism in the ultimate-load search", search, true, ""},
      {"near mechanism that the elimination solves", NearMechanism(), true, ""},
      {"the same with a loaded foundation beam", NearMechanism(true), true, ""},
  };
  for (const Row& r : rows) {
    PathRun fast(r.job, false), reference(r.job, true);
    EXPECT_EQ(reference.failed, !r.solved) << r.name;
    EXPECT_EQ(fast.failed, reference.failed) << r.name;
    EXPECT_GE(fast.tally.gaveUp, 1) << r.name << ": the fast path should have given up";
    if (!r.message.empty()) {
      ASSERT_FALSE(reference.ui.events.empty()) << r.name;
      EXPECT_EQ(reference.ui.events[0].text, r.message) << r.name;
    }
    ASSERT_EQ(fast.ui.events.size(), reference.ui.events.size()) << r.name;
    for (std::size_t i = 0; i < fast.ui.events.size(); ++i) {
      EXPECT_EQ(fast.ui.events[i].textNo, reference.ui.events[i].textNo) << r.name;
      EXPECT_EQ(fast.ui.events[i].text, reference.ui.events[i].text) << r.name;
    }
    EXPECT_EQ(fast.ui.beeps, reference.ui.beeps) << r.name;
    EXPECT_EQ(fast.state.StructureUnstable, reference.state.StructureUnstable) << r.name;
    const TEngineState2D &f = fast.state.results.Engine2D, &g = reference.state.results.Engine2D;
    EXPECT_EQ(f.Failed, g.Failed) << r.name;
    EXPECT_EQ(f.ResetDue, g.ResetDue) << r.name;
    EXPECT_EQ(f.IterationCount, g.IterationCount) << r.name;
    // The reference arithmetic made both: the same bits.
    const Results &a = fast.state.results, &b = reference.state.results;
    EXPECT_TRUE(SameBits(a.SystemMatrix, b.SystemMatrix)) << r.name;
    EXPECT_TRUE(SameBits(a.NodeVectors, b.NodeVectors)) << r.name;
    EXPECT_TRUE(SameBits(AllDisplacements(fast), AllDisplacements(reference))) << r.name;
    EXPECT_TRUE(SameBits(a.BeamEndForces, b.BeamEndForces)) << r.name;
  }
}


// Every solution is checked against the band and right-hand sides it was
// given, whichever factor ran: a sound frame, an ill-conditioned one
// included, leaves a residual of round-off in every case; a factor that
// does not belong to its band is refused as a singular system, the fast
// path's only after the reference elimination failed it too.
TEST(BandPaths2D, EverySolutionIsCheckedByItsResidual) {
  ScopedFastHalfBand everyBand(0);
  ScopedLanguage english{2};
  struct Row {
    const char* name;
    Job job;
  };
  const std::vector<Row> rows = {
      {"portal grid, two cases", LoadedGrid()},
      {"mixed frame", MixedFrame()},
      {"stiffnesses 1e11 apart", NearMechanism()},
  };
  for (const Row& r : rows) {
    for (const bool reference : {true, false}) {
      SCOPED_TRACE(std::string(r.name) + (reference ? ", reference" : ", fast path"));
      {
        PathRun sound(r.job, reference);
        ASSERT_FALSE(sound.failed);
        const std::vector<double> residuals = LastSolveResiduals();
        ASSERT_EQ(residuals.size(), static_cast<std::size_t>(r.job.BaseCaseCount));
        for (double residual : residuals) EXPECT_LT(residual, 1e-14);
      }
      ScopedSpoiltFactor spoilt(0.5);
      PathRun wrong(r.job, reference);
      EXPECT_TRUE(wrong.failed);
      EXPECT_EQ(wrong.ui.TextNumbers(), (std::vector<int>{2407, 2408}));
      ASSERT_FALSE(wrong.ui.events.empty());
      EXPECT_EQ(wrong.ui.events[0].text, Text(2407) + " (4)");
      EXPECT_GT(WorstResidual(LastSolveResiduals()), SolveResidualLimit);
      EXPECT_TRUE(wrong.state.results.Engine2D.ResetDue);
      for (const auto& d : wrong.state.results.Engine2D.Displacements2D)
        for (double v : d) EXPECT_EQ(v, 0.0);
    }
  }
}

}  // namespace
}  // namespace quorv::band_paths_2d_test
