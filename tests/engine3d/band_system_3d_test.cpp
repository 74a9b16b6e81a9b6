// The band's shape and size, its refusals, and the solver's mechanism tests.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine_3d_fixture.h"
#include "model/localized_texts.h"
#include "model/result_vectors.h"

namespace quorv::band_system_3d_test {
namespace {

// The first index function takes one-based nodes, zero-based components and, last, a one-based
// distance from the diagonal; the second takes zero-based rows and columns. In a diagonal block
// the columns start at rc, so only entries on or above the diagonal are compared. For hb 1, nodes
// 1 and 2, rc 2 and cc 0, the distance argument is -1 and the second function gets row 2, column
// 6.
TEST(BandSystem3D, BandIndexIsTheRowLayout) {
  for (std::int64_t hb : {0, 1, 3}) {
    const std::int64_t bw = 6 * (hb + 1);
    for (std::int64_t rowNode = 1; rowNode <= 3; ++rowNode)
      for (std::int64_t colNode = rowNode; colNode <= rowNode + hb; ++colNode)
        for (std::int64_t rc = 0; rc < 6; ++rc)
          for (std::int64_t cc = rowNode == colNode ? rc : 0; cc < 6; ++cc)
            EXPECT_EQ(BandIndex3D(hb, rowNode, colNode, rc, cc - rc + 1),
                      BandEntryIndex3D(bw, 6 * (rowNode - 1) + rc, 6 * (colNode - 1) + cc));
  }
}

// Neighbouring nodes differ by one, so the half band is 1 and each row holds 12 entries. Ten nodes
// give 60 rows, last index 59, and 720 entries, far below the minimum of 20000 that is used
// instead; the array has one element more than that size.
TEST(BandSystem3D, SmallBandIsRaisedToTheMinimumAndLogged) {
  EngineRun3D run(Chain3D(10));
  run.Prepare();
  ASSERT_TRUE(CheckSystemMatrixSize3D(run.job, run.results, run.ui));
  EXPECT_EQ(run.engine().HalfBand3D, 1);
  EXPECT_EQ(run.engine().StiffnessMatrixSize, 20000);
  EXPECT_EQ(run.results.SystemMatrix.size(), 20001u);
  EXPECT_EQ(run.engine().BandWidth, 12);
  EXPECT_EQ(run.engine().LastDof3D, 59);
  ASSERT_FALSE(run.ui.log.empty());
  EXPECT_EQ(run.ui.log.back(), Text(3555) + "20000");
  EXPECT_EQ(StiffnessMatrixSize3D(1000, 9), 360000);
}

TEST(BandSystem3D, ABandAboveTheCapIsRefusedWithoutAllocating) {
  // The sparse factor would take this ring.
  ScopedSolverPath3D band(SolverPath3D::Band);
  for (Answer answer : {Answer::Ok, Answer::Cancel}) {
    Job job = Chain3D(2200, 0.01);
    FrameBuilder3D f;
    f.job() = job;
    // The beam from 1 to 2200 closes the chain into a ring and widens the half band to 2200 - 1 =
    // 2199, which makes a band row as long as the matrix has columns.
    f.Beam(1, 2200);
    EngineRun3D run(f.Build(), false);
    run.Prepare();
    run.results.SystemMatrix.assign(5, 7.0);
    run.ui.answers.push_back(answer);
    EXPECT_FALSE(CheckSystemMatrixSize3D(run.job, run.results, run.ui));
    EXPECT_TRUE(run.engine().Err);
    EXPECT_EQ(run.ui.TextNumbers(), std::vector<int>{2410});
    EXPECT_EQ(run.ui.events[0].buttons, Buttons::OkCancel);
    EXPECT_EQ(run.results.SystemMatrix, TMatrixP(5, 7.0));
    EXPECT_EQ(run.engine().HalfBand3D, 2199);
  }
}

TEST(BandSystem3D, ANodeMissingFromTheOrderFallsBackToTheIdentity) {
  FrameBuilder3D f = RowNumberedAcross();
  f.NodalLoad(1, 3, {0, 0, 10, 0, 0, 0});
  EngineRun3D run(f.Build());
  run.Prepare();
  // Unless position and number of node 3 differ here, the fallback would leave the load where it
  // was and the test would show nothing about placing it again.
  ASSERT_NE(run.engine().Renumbering.Order.PositionOf(3), 3) << "the load must move";
  // An order that lost node 2: its position now holds nothing.
  TNodeOrder& order = run.engine().Renumbering.Order;
  // The slot is looked up through the position of node 2, so it has to be emptied before that
  // position is set to 0.
  order.NodeOrder[static_cast<std::size_t>(order.PositionOf(2))] = 0;
  order.NodePosition[2] = 0;
  ASSERT_TRUE(run.AssembleAndSolve());
  EXPECT_EQ(run.ui.TextNumbers(), std::vector<int>{1882});
  EXPECT_EQ(run.ui.events[0].text, Text(1882) + Text(1883));
  EXPECT_EQ(run.ui.events[0].kind, MessageKind::Warning);
  EXPECT_EQ(order.PositionOf(3), 3);
  EXPECT_EQ(run.engine().HalfBand3D, 2);
  // The load at x = 1 of a cantilever of length 3, placed again by the new order.
  const double EI = 2.1e8 * 1e-4;
  // With EI = 21000 the deflection under the load is P a^3 / 3EI = 1.59e-4, and at the tip P a^2
  // (3L - a) / 6EI with 3L - a = 8 gives 6.35e-4.
  EXPECT_TRUE(Relative(run.D(3, 2), 10.0 / (3 * EI), 1e-9));
  EXPECT_TRUE(Relative(run.D(4, 2), 10.0 * 8.0 / (6 * EI), 1e-9));
}

TEST(BandSystem3D, MechanismsAreReportedWithoutDisplacements) {
  struct Row {
    const char* what;
    Job job;
  };
  std::vector<Row> rows;
  {
    Job free = Chain3D(3);
    free.NodeSupports[1] = Free6;
    free.NodalLoads[0][6 * 2 + 2] = 1.0;
    rows.push_back({"no supports", free});
  }
  {
    Job lone = Chain3D(2);
    lone.BeamHingeCodes3D[0] = {'1', '1'};
    lone.NodalLoads[0][6 + 3] = 1.0;
    rows.push_back({"lone beam with torsion released", lone});
  }
  {
    Job hinges = Chain3D(3);
    hinges.NodeSupports[3] = {0, 0, 0, 0, 0, 0};
    hinges.BeamHingeCodes3D[0] = {'V', '7'};
    hinges.BeamHingeCodes3D[1] = {'7', 'V'};
    hinges.NodalLoads[0][6 + 2] = 1.0;
    rows.push_back({"hinge chain", hinges});
  }
  // At these angles the bar has two nonzero direction cosines, so the global stiffness terms are
  // rounded products, and a pivot that is zero in exact arithmetic may be left as a tiny number.
  for (double degrees : {30.0, 45.0, 60.0}) {
    const double a = degrees * std::numbers::pi / 180;
    rows.push_back({"pinned bar in plan", PinnedBar3D(4 * std::cos(a), 4 * std::sin(a), 0)});
    rows.push_back({"pinned bar sloping", PinnedBar3D(4 * std::cos(a), 0, 4 * std::sin(a))});
  }
  rows.push_back({"pinned bar along the space diagonal", PinnedBar3D(2, 2, 2)});
  for (Row& row : rows) {
    EngineRun3D run(row.job);
    run.ui.answers.push_back(Answer::Cancel);
    EXPECT_FALSE(run.Run()) << row.what;
    ASSERT_EQ(run.ui.TextNumbers(), std::vector<int>{3546}) << row.what;
    const std::string& text = run.ui.events[0].text;
    EXPECT_TRUE(text == Text(3546) + "(3)" || text == Text(3546) + "(4)") << row.what;
    EXPECT_EQ(run.ui.events[0].buttons, Buttons::OkCancel);
    for (double u : run.results.NodeDisplacements3D) ASSERT_EQ(u, 0.0) << row.what;
  }
}

// A beam along the space diagonal with torsion released at its free tip:
// the twist about the diagonal is free, and with the tip at the last
// position the pivot left by round-off is the last row's, phi-z.
TEST(BandSystem3D, ARoundOffPivotInTheLastRowIsAMechanism) {
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  f.Node(2, 3, 5);
  f.Beam(1, 2);
  f.Hinges(1, 'V', '1');
  f.Fix(1);
  f.NodalLoad(1, 2, {1, 2, 3, 0.1, 0.2, 0.3});
  EngineRun3D run(f.Build(), false);
  run.ui.answers.push_back(Answer::Ok);
  EXPECT_FALSE(run.Run());
  ASSERT_EQ(run.ui.TextNumbers(), std::vector<int>{3546});
  EXPECT_EQ(run.ui.events[0].text, Text(3546) + "(3)");
  for (double u : run.results.NodeDisplacements3D) ASSERT_EQ(u, 0.0);
}

TEST(BandSystem3D, SolveLogsItsStepsAndSharesOneFactor) {
  Job job = Chain3D(3, 2.0);
  job.BaseCaseCount = 2;
  SetCaseArrayLengths(job);
  job.NodalLoads[0][6 * 2 + 2] = 10.0;
  job.NodalLoads[1][6 * 2 + 1] = 5.0;
  EngineRun3D run(job);
  ASSERT_TRUE(run.Run());
  const std::vector<std::string> tail(run.ui.log.end() - 3, run.ui.log.end());
  EXPECT_EQ(tail, (std::vector<std::string>{Text(3560), Text(3561), Text(3562)}));
  const double L = 4.0, E = 2.1e8;
  // Two beams of 2 make L = 4. Half the load on half the stiffness gives the y case the same tip
  // value as the z case, 640 / 63000 = 0.01016, so it is the zero in y for case 0 that shows the
  // two cases are kept apart.
  EXPECT_TRUE(Relative(run.D(3, 2, 0), 10.0 * L * L * L / (3 * E * 1e-4), 1e-9));
  EXPECT_TRUE(Relative(run.D(3, 1, 1), 5.0 * L * L * L / (3 * E * 5e-5), 1e-9));
  EXPECT_EQ(run.D(3, 1, 0), 0.0);
  EXPECT_EQ(run.engine().LoadCaseIndex, 1);
}

TEST(BandSystem3D, TooLittleMemoryForTheBandEndsTheRunWithoutResults) {
  // Without room for either path the frame is refused (2410) instead.
  ScopedSolverPath3D band(SolverPath3D::Band);
  EngineRun3D run(Chain3D(10));
  run.Prepare();
  ScopedFreeMemoryQuery memory([] { return std::uint64_t{1000}; });
  // Throwing from the hook turns the end of the process into an exception the test can catch, so
  // the results can be inspected afterwards. The memory query is replaced only after Prepare, so
  // the shortage is met by the size check; 20001 entries cannot fit in 1000 bytes.
  ScopedProcessEndHook end([](int) { throw std::runtime_error("end"); });
  EXPECT_THROW(CheckSystemMatrixSize3D(run.job, run.results, run.ui), std::runtime_error);
  EXPECT_EQ(run.ui.TextNumbers(), std::vector<int>{1598});
  EXPECT_TRUE(run.results.SystemMatrix.empty());
  EXPECT_TRUE(run.results.NodeVectors.empty());
  EXPECT_TRUE(run.results.NodeDisplacements3D.empty());
}

}  // namespace
}  // namespace quorv::band_system_3d_test
