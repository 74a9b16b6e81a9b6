// The fast band factorisation and the sparse factor against the reference
// elimination in 3D solutions: the same displacements and end forces on
// sound frames, and on the frames the reference must judge the same
// message, code and state, because both hand them back to it.
#include <gtest/gtest.h>

#include <algorithm>

#include "../value_comparison.h"
#include "engine3d/end_forces_3d.h"
#include "engine3d/sparse_system_3d.h"
#include "engine_3d_fixture.h"
#include "model/band_cholesky.h"
#include "model/finite_values.h"
#include "model/localized_texts.h"
#include "model/result_vectors.h"
#include "model/solve_residual.h"
#include "model/sparse_cholesky.h"

namespace quorv::band_paths_3d_test {
namespace {

// One solution and the end forces of every base case, on the path chosen.
struct PathRun3D {
  EngineRun3D run;
  bool solved = false;
  FastBandTally tally;

  PathRun3D(const Job& job, bool reference, bool renumber = true) : run(job, renumber) {
    ScopedReferenceBandSolver path(reference);
    run.ui.answers.push_back(Answer::Ok);
    const FastBandTally before = FastBandCounts();
    solved = run.Run();
    const FastBandTally after = FastBandCounts();
    tally = {after.accepted - before.accepted, after.gaveUp - before.gaveUp};
    if (!solved) return;
    for (std::int32_t c = 0; c < run.job.BaseCaseCount; ++c) {
      run.engine().LoadCaseIndex = c;
      BackSubstitute3D(run.job, run.results, run.ui);
    }
  }
};

// The building with a second case of loads along Y at every floor node.
Job Building() {
  Job job = BuildingFrame3D(3, 2, 3);
  job.BaseCaseCount = job.EnteredBaseCaseCount = 2;
  SetCaseArrayLengths(job);
  for (std::int32_t n = 1; n <= job.NodeCount; ++n)
    if (job.NodeCoords[static_cast<std::size_t>(n - 1)][2] > 0.0)
      job.NodalLoads[1][6 * static_cast<std::size_t>(n - 1) + 1] = 3.0 + 0.1 * n;
  return job;
}

// Hinges, an eccentric end, a spring node, a prescribed settlement, a beam
// on an elastic foundation and a turned section.
Job MixedFrame() {
  TSection3D turned;
  turned.Beta = 0.4;
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  f.Node(0, 0, 3);
  f.Node(4, 0, 3);
  f.Node(4, 3, 3);
  f.Node(4, 3, 0);
  f.Node(8, 3, 3);
  f.Beam(1, 2);
  f.Beam(2, 3, turned);
  f.Beam(3, 4);
  f.Beam(5, 4);
  f.Beam(4, 6);
  f.Hinges(3, 'V', '1');
  f.Eccentric(2, {0.1, 0.0, -0.2, 0.0, 0.05, 0.0});
  f.Foundation(5, 2e3, 4e3);
  f.Fix(1);
  f.Support(5, {0.0, 0.0, -0.01, 0.0, 0.0, 0.0});
  f.Spring(6, {0.0, 0.0, 5e3, 0.0, 0.0, 0.0});
  f.NodalLoad(1, 3, {1, -2, -5, 0.3, 0, 0.1});
  f.NodalLoad(1, 6, {0, 1, -2, 0, 0, 0});
  return f.Build();
}

// A cantilever of two beams, the first `ratio` times stiffer than the
// second in every respect.
Job SteppedCantilever(double ratio) {
  TSection3D stiff;
  stiff.Iy *= ratio;
  stiff.Iz *= ratio;
  stiff.It *= ratio;
  stiff.A *= ratio;
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  f.Node(2, 0, 0);
  f.Node(5, 0, 0);
  f.Beam(1, 2, stiff);
  f.Beam(2, 3);
  f.Fix(1);
  f.NodalLoad(1, 3, {0, 1, 10, 0, 0, 0});
  return f.Build();
}

// A soft beam from the fixed end and a beam `ratio` times stiffer on to the
// loaded tip on a spring: the pivots of the tip keep about 1/ratio of their
// diagonals.
Job NearMechanism(double ratio) {
  TSection3D stiff;
  stiff.E *= ratio;
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  f.Node(3, 0, 0);
  f.Node(6, 0, 0);
  f.Beam(1, 2);
  f.Beam(2, 3, stiff);
  f.Fix(1);
  f.Spring(3, {0, 2e3, 0, 0, 0, 0});
  f.NodalLoad(1, 3, {0, 1, 1, 0, 0, 0});
  return f.Build();
}

Job NegativeModulus() {
  TSection3D negative;
  negative.E = -negative.E;
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  f.Node(3, 0, 0);
  f.Beam(1, 2, negative);
  f.Fix(1);
  f.NodalLoad(1, 2, {0, 0, 1, 0, 0, 0});
  return f.Build();
}

// The frames are small: the bound of FastHalfBand is lowered so that they
// take the fast path.
TEST(BandPaths3D, SoundFramesGiveTheReferenceNumbersOnTheFastPath) {
  ScopedFastHalfBand everyBand(0);
  struct Row {
    const char* name;
    Job job;
  };
  const std::vector<Row> rows = {
      {"building, two cases", Building()},
      {"mixed frame", MixedFrame()},
      {"stiffnesses apart by 1e6", SteppedCantilever(1e6)},
  };
  for (const Row& r : rows) {
    PathRun3D fast(r.job, false), reference(r.job, true);
    ASSERT_TRUE(reference.solved) << r.name;
    EXPECT_TRUE(fast.solved) << r.name;
    EXPECT_EQ(fast.tally.accepted, 1) << r.name << ": the fast path was not taken";
    EXPECT_EQ(fast.tally.gaveUp, 0) << r.name;
    EXPECT_EQ(reference.tally.accepted + reference.tally.gaveUp, 0) << r.name;
    const Results &a = fast.run.results, &b = reference.run.results;
    EXPECT_LE(RelativeGap(b.NodeDisplacements3D, a.NodeDisplacements3D), 1e-10) << r.name;
    EXPECT_LE(RelativeGap(b.BeamEndForces, a.BeamEndForces), 1e-10) << r.name;
    // The forward substitution's y stays in the right-hand sides on both.
    EXPECT_LE(RelativeGap(b.NodeVectors, a.NodeVectors), 1e-10) << r.name;
    EXPECT_EQ(fast.run.engine().LoadCaseIndex, reference.run.engine().LoadCaseIndex) << r.name;
    EXPECT_EQ(fast.run.ui.log, reference.run.ui.log) << r.name;
  }
}

TEST(BandPaths3D, FramesTheReferenceMustJudgeEndAsOnTheReferencePath) {
  ScopedFastHalfBand everyBand(0);
  ScopedLanguage english{2};
  struct Row {
    const char* name;
    Job job;
    bool renumber;
    std::string code;  // empty: solved
  };
  const std::vector<Row> rows = {
      {"pinned bar, a round-off pivot", PinnedBar3D(2, 2, 2), true, "(3)"},
      {"pinned bar in the input order", PinnedBar3D(2, 2, 2), false, "(3)"},
      {"a pivot below 1e-12 of its diagonal", NearMechanism(1e13), true, "(3)"},
      {"negative modulus", NegativeModulus(), true, "(4)"},
      // Inside the fast path's guard, above the elimination's limit.
      {"a pivot of 1e-10 of its diagonal", NearMechanism(1e10), true, ""},
  };
  for (const Row& r : rows) {
    PathRun3D fast(r.job, false, r.renumber), reference(r.job, true, r.renumber);
    EXPECT_EQ(reference.solved, r.code.empty()) << r.name;
    EXPECT_EQ(fast.solved, reference.solved) << r.name;
    EXPECT_EQ(fast.tally.gaveUp, 1) << r.name << ": the fast path should have given up";
    if (!r.code.empty()) {
      ASSERT_EQ(reference.run.ui.TextNumbers(), std::vector<int>{3546}) << r.name;
      EXPECT_EQ(reference.run.ui.events[0].text, Text(3546) + r.code) << r.name;
    }
    ASSERT_EQ(fast.run.ui.events.size(), reference.run.ui.events.size()) << r.name;
    for (std::size_t i = 0; i < fast.run.ui.events.size(); ++i)
      EXPECT_EQ(fast.run.ui.events[i].text, reference.run.ui.events[i].text) << r.name;
    EXPECT_EQ(fast.run.ui.log, reference.run.ui.log) << r.name;
    EXPECT_EQ(fast.run.engine().Err, reference.run.engine().Err) << r.name;
    // The reference arithmetic made both: the same bits.
    const Results &a = fast.run.results, &b = reference.run.results;
    EXPECT_TRUE(SameBits(a.SystemMatrix, b.SystemMatrix)) << r.name;
    EXPECT_TRUE(SameBits(a.NodeVectors, b.NodeVectors)) << r.name;
    EXPECT_TRUE(SameBits(a.NodeDisplacements3D, b.NodeDisplacements3D)) << r.name;
    EXPECT_TRUE(SameBits(a.BeamEndForces, b.BeamEndForces)) << r.name;
  }
}

// One solution on the path forced (the band by its reference elimination
// or the sparse factor) and the end forces of every base case.
struct ForcedRun3D {
  EngineRun3D run;
  bool solved = false;
  std::int64_t sparseFactors = 0;

  ForcedRun3D(const Job& job, SolverPath3D path, bool renumber = true) : run(job, renumber) {
    ScopedSolverPath3D forced(path);
    ScopedReferenceBandSolver reference;
    run.ui.answers.push_back(Answer::Ok);
    const std::int64_t before = SparseFactorCount();
    solved = run.Run();
    sparseFactors = SparseFactorCount() - before;
    if (!solved) return;
    for (std::int32_t c = 0; c < run.job.BaseCaseCount; ++c) {
      run.engine().LoadCaseIndex = c;
      BackSubstitute3D(run.job, run.results, run.ui);
    }
  }
};

// A fixed cantilever and, apart from it, a beam that nothing holds.
Job FloatingPart() {
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  f.Node(3, 0, 0);
  f.Node(0, 2, 0);
  f.Node(3, 2, 0);
  f.Beam(1, 2);
  f.Beam(3, 4);
  f.Fix(1);
  f.NodalLoad(1, 2, {0, 0, -1, 0, 0, 0});
  return f.Build();
}

Job WithoutSupports() {
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  f.Node(3, 0, 0);
  f.Node(3, 0, 3);
  f.Beam(1, 2);
  f.Beam(2, 3);
  f.NodalLoad(1, 3, {1, 0, 0, 0, 0, 0});
  return f.Build();
}

TEST(SparsePath3D, SoundFramesGiveTheBandNumbers) {
  struct Row {
    const char* name;
    Job job;
  };
  const std::vector<Row> rows = {
      {"building, two cases", Building()},
      {"hinges, eccentric end, spring, settlement, foundation beam", MixedFrame()},
      {"stiffnesses apart by 1e6", SteppedCantilever(1e6)},
  };
  for (const Row& r : rows) {
    ForcedRun3D sparse(r.job, SolverPath3D::Sparse), band(r.job, SolverPath3D::Band);
    ASSERT_TRUE(band.solved) << r.name;
    ASSERT_TRUE(sparse.solved) << r.name;
    EXPECT_TRUE(sparse.run.engine().SparsePath3D) << r.name;
    EXPECT_EQ(sparse.sparseFactors, 1) << r.name;
    EXPECT_EQ(band.sparseFactors, 0) << r.name;
    EXPECT_LT(WorstResidual(LastSolveResiduals()), 1e-10) << r.name;
    const Results &a = sparse.run.results, &b = band.run.results;
    EXPECT_LE(RelativeGap(b.NodeDisplacements3D, a.NodeDisplacements3D), 1e-9) << r.name;
    EXPECT_LE(RelativeGap(b.BeamEndForces, a.BeamEndForces), 1e-9) << r.name;
    EXPECT_EQ(sparse.run.engine().LoadCaseIndex, band.run.engine().LoadCaseIndex) << r.name;
    EXPECT_EQ(sparse.run.ui.TextNumbers(), band.run.ui.TextNumbers()) << r.name;
    // No band of the frame's size: the end-force store alone.
    EXPECT_EQ(a.SystemMatrix.size(),
              static_cast<std::size_t>(12 * r.job.BeamCount * r.job.BaseCaseCount + 3))
        << r.name;
  }
}

TEST(SparsePath3D, FramesThatCannotBeSolvedEndAsOnTheBand) {
  ScopedLanguage english{2};
  struct Row {
    const char* name;
    Job job;
    bool renumber;
    std::string code;  // empty: solved
  };
  const std::vector<Row> rows = {
      {"pinned bar, a round-off pivot", PinnedBar3D(2, 2, 2), true, "(3)"},
      {"a pivot below 1e-12 of its diagonal", NearMechanism(1e13), true, "(3)"},
      {"negative modulus", NegativeModulus(), true, "(4)"},
      {"a part that nothing holds", FloatingPart(), true, "(3)"},
      {"no supports at all", WithoutSupports(), true, "(3)"},
      {"a pivot of 1e-10 of its diagonal", NearMechanism(1e10), true, ""},
  };
  for (const Row& r : rows) {
    ForcedRun3D sparse(r.job, SolverPath3D::Sparse, r.renumber),
        band(r.job, SolverPath3D::Band, r.renumber);
    EXPECT_EQ(band.solved, r.code.empty()) << r.name;
    EXPECT_EQ(sparse.solved, band.solved) << r.name;
    EXPECT_EQ(sparse.sparseFactors, 1) << r.name;
    if (!r.code.empty()) {
      ASSERT_FALSE(band.run.ui.events.empty()) << r.name;
      EXPECT_EQ(band.run.ui.events.back().text, Text(3546) + r.code) << r.name;
    }
    ASSERT_EQ(sparse.run.ui.events.size(), band.run.ui.events.size()) << r.name;
    for (std::size_t i = 0; i < sparse.run.ui.events.size(); ++i)
      EXPECT_EQ(sparse.run.ui.events[i].text, band.run.ui.events[i].text) << r.name;
    EXPECT_EQ(sparse.run.engine().Err, band.run.engine().Err) << r.name;
    // The reference elimination decided and solved both: the same bits.
    EXPECT_TRUE(
        SameBits(sparse.run.results.NodeDisplacements3D, band.run.results.NodeDisplacements3D))
        << r.name;
  }
}

// Without room for the band the reference's pivot rule is applied to the
// sparse pivots: a pivot not above 1e-12 of its diagonal, or not positive,
// ends with code 4; one inside the band's guard but above that is solved,
// its residual checked.
TEST(SparsePath3D, WithoutRoomForTheBandTheSparsePivotsAreJudged) {
  ScopedLanguage english{2};
  ScopedBandDoesNotFit3D noBand;
  struct Row {
    const char* name;
    Job job;
    bool solved;
  };
  const std::vector<Row> rows = {
      {"pinned bar", PinnedBar3D(2, 2, 2), false},
      {"a pivot below 1e-12 of its diagonal", NearMechanism(1e13), false},
      {"negative modulus", NegativeModulus(), false},
      {"a part that nothing holds", FloatingPart(), false},
      {"no supports at all", WithoutSupports(), false},
      {"a pivot of 1e-10 of its diagonal", NearMechanism(1e10), true},
      {"a sound frame", MixedFrame(), true},
  };
  for (const Row& r : rows) {
    ForcedRun3D sparse(r.job, SolverPath3D::ByEstimate);
    EXPECT_TRUE(sparse.run.engine().SparsePath3D) << r.name;
    EXPECT_EQ(sparse.solved, r.solved) << r.name;
    const std::vector<int> numbers = sparse.run.ui.TextNumbers();
    EXPECT_EQ(std::count(numbers.begin(), numbers.end(), 3546), r.solved ? 0 : 1) << r.name;
    if (r.solved) {
      EXPECT_LT(WorstResidual(LastSolveResiduals()), 1e-10) << r.name;
    } else {
      EXPECT_EQ(sparse.run.ui.events.back().text, Text(3546) + "(4)") << r.name;
      EXPECT_EQ(LargestMagnitude(sparse.run.results.NodeDisplacements3D), 0.0) << r.name;
    }
  }
}

TEST(SparsePath3D, TheChoiceTakesTheSparseFactorForAWideFrameAndTheBandForAChain) {
  ScopedLanguage english{2};
  struct Row {
    const char* name;
    Job job;
    bool sparse;
  };
  const std::vector<Row> rows = {
      {"a building 14 x 14 bays wide", BuildingFrame3D(14, 14, 6), true},
      {"a chain of 3000 beams", Chain3D(3001, 0.01), false},
  };
  for (const Row& r : rows) {
    EngineRun3D run(r.job);
    run.Prepare();
    ASSERT_TRUE(CheckSystemMatrixSize3D(run.job, run.results, run.ui)) << r.name;
    EXPECT_EQ(run.engine().SparsePath3D, r.sparse) << r.name;
    // One line with the choice and both estimates, then the size.
    ASSERT_GE(run.ui.log.size(), 2u) << r.name;
    const std::string& choice = run.ui.log[run.ui.log.size() - 2];
    EXPECT_EQ(choice.rfind(Text(r.sparse ? 9720 : 9718), 0), 0u) << choice;
    if (r.sparse) {
      EXPECT_NE(choice.find("sparse factor"), std::string::npos) << choice;
      EXPECT_TRUE(run.results.SystemMatrix.empty()) << r.name;
      EXPECT_EQ(run.ui.log.back(), Text(3555) + std::to_string(run.engine().StiffnessMatrixSize));
      EXPECT_LT(run.engine().StiffnessMatrixSize,
                StiffnessMatrixSize3D(run.job.NodeCount, run.engine().HalfBand3D))
          << choice;
    } else {
      EXPECT_EQ(choice.find("sparse"), std::string::npos) << "no analysis for a narrow band";
    }
  }
}

TEST(SparsePath3D, AFrameNeitherPathCanHoldIsRefused) {
  ScopedBandDoesNotFit3D noBand;
  ScopedFreeMemoryQuery nearlyNothing([] { return std::uint64_t{4096}; });
  EngineRun3D run(MixedFrame());
  run.Prepare();
  run.results.SystemMatrix.assign(5, 7.0);
  run.ui.answers.push_back(Answer::Cancel);
  EXPECT_FALSE(CheckSystemMatrixSize3D(run.job, run.results, run.ui));
  EXPECT_TRUE(run.engine().Err);
  EXPECT_EQ(run.ui.TextNumbers(), std::vector<int>{2410});
  EXPECT_EQ(run.results.SystemMatrix, TMatrixP(5, 7.0));
  EXPECT_FALSE(run.engine().SparsePath3D);
}

// The pattern does not depend on supports, sections or loads: a second run
// of the frame reuses the analysis of the first.
TEST(SparsePath3D, OneAnalysisServesTheRunsOfOneFrame) {
  ScopedSolverPath3D forced(SolverPath3D::Sparse);
  Job job = MixedFrame();
  EngineRun3D run(job);
  ASSERT_TRUE(run.Run());
  const std::shared_ptr<SparseSystem3D> first = run.engine().Sparse3D;
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->Solver().Analysed());
  EXPECT_FALSE(first->Solver().Factorised()) << "the factor is freed after the solve";
  const TMatrixP before = run.results.NodeDisplacements3D;
  // Other supports and a stiffer beam: the same pattern.
  run.job.NodeSupports[4] = {0, 0, 0, 0, 0, 0};
  run.job.BeamProps.PropertyRows[1][Prop3EModulus] *= 2;
  ASSERT_TRUE(run.Run());
  EXPECT_EQ(run.engine().Sparse3D, first);
  EXPECT_NE(run.results.NodeDisplacements3D, before);
  ForcedRun3D band(run.job, SolverPath3D::Band);
  ASSERT_TRUE(band.solved);
  EXPECT_LE(RelativeGap(band.run.results.NodeDisplacements3D, run.results.NodeDisplacements3D),
            1e-9);
  // A new job lets it go.
  ReleaseResultsForNewJob(run.results);
  EXPECT_FALSE(run.engine().Sparse3D);
}


// Every solution is checked against the system it was given, whichever
// factor ran: a sound frame leaves a residual of round-off in every case; a
// factor that does not belong to its system is refused with code 4 and no
// displacement kept, the fast band's and the sparse factor's only after the
// reference elimination failed it too.
TEST(SolveResidual3D, EverySolutionIsCheckedByItsResidual) {
  ScopedLanguage english{2};
  ScopedFastHalfBand everyBand(0);
  struct Road {
    const char* name;
    SolverPath3D path;
    bool reference;
  };
  const Road roads[] = {{"band, reference elimination", SolverPath3D::Band, true},
                        {"band, fast path", SolverPath3D::Band, false},
                        {"sparse factor", SolverPath3D::Sparse, false}};
  for (const Road& road : roads) {
    for (const Job& job : {Building(), MixedFrame()}) {
      SCOPED_TRACE(road.name);
      const auto run = [&](EngineRun3D& r) {
        ScopedSolverPath3D forced(road.path);
        ScopedReferenceBandSolver reference(road.reference);
        r.ui.answers.push_back(Answer::Ok);
        return r.Run();
      };
      {
        EngineRun3D sound(job);
        ASSERT_TRUE(run(sound));
        EXPECT_EQ(sound.engine().SparsePath3D, road.path == SolverPath3D::Sparse);
        const std::vector<double> residuals = LastSolveResiduals();
        ASSERT_EQ(residuals.size(), static_cast<std::size_t>(job.BaseCaseCount));
        for (double residual : residuals) EXPECT_LT(residual, 1e-14);
      }
      ScopedSpoiltFactor spoilt(0.5);
      EngineRun3D wrong(job);
      EXPECT_FALSE(run(wrong));
      // Once, whatever the frame warned of before.
      const std::vector<int> numbers = wrong.ui.TextNumbers();
      EXPECT_EQ(std::count(numbers.begin(), numbers.end(), 3546), 1);
      ASSERT_FALSE(wrong.ui.events.empty());
      EXPECT_EQ(wrong.ui.events.back().text, Text(3546) + "(4)");
      EXPECT_TRUE(wrong.engine().Err);
      EXPECT_GT(WorstResidual(LastSolveResiduals()), SolveResidualLimit);
      EXPECT_EQ(LargestMagnitude(wrong.results.NodeDisplacements3D), 0.0);
    }
  }
}

}  // namespace
}  // namespace quorv::band_paths_3d_test
