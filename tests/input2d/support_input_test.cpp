// The supports as the supports grid reads and shows them, the choice boxes
// and the roll-support angle dialog's OK.
#include "input2d/support_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "grids/input_grid.h"
#include "model/localized_texts.h"
#include "model/settings.h"

namespace quorv::support_input_test {
namespace {

// Checks how supports travel between a job, the texts of the grid and the choices and dialogs that
// change them. Each test starts from a job made by Nodes; the assignment tests turn it into texts
// with GridOf, change cells or the job, run AssignSupports and compare what is stored. Supports
// and roll angles are indexed by node number from 1 but the roll marks from 0, so node n has its
// mark at n - 1. Angles are stored in radians and shown in degrees. ExpectCopiesEqual checks that
// the calculation copies still match the stored values after a change.
constexpr double Free = FreeMarker;
constexpr double Pi = std::numbers::pi;

Job Nodes(int count) {
  Job job;
  job.NodeCount = count;
  job.NodeCoords.resize(static_cast<std::size_t>(count));
  SizeSupportArrays(job);
  return job;
}

// Rows 0 and 1 and column 0 stay blank, so node n lands in row n + 1; node 1 is row 2, the row the
// tests write to.
InputGrid GridOf(const Job& job) {
  InputGrid grid(4, job.NodeCount + 2, 1, 2);
  for (int n = 1; n <= job.NodeCount; ++n) {
    const auto texts = SupportRowTexts(job, n);
    for (int c = 0; c < 3; ++c) grid.SetCell(c + 1, n + 1, texts[static_cast<std::size_t>(c)]);
  }
  return grid;
}

void ExpectCopiesEqual(const Job& job) {
  ASSERT_GE(job.CalcSupports.size(), static_cast<std::size_t>(job.NodeCount) + 1);
  for (int n = 1; n <= job.NodeCount; ++n) {
    for (int c = 0; c < 3; ++c)
      EXPECT_EQ(job.CalcSupports[n][c], job.NodeSupports[n][c]) << "node " << n << " c " << c;
    EXPECT_EQ(job.CalcRollAngle[n], job.NodeRollAngle[n]) << "node " << n;
  }
}

struct RowCase {
  int language;
  std::array<std::string, 3> texts;
  bool rollBefore;
  std::array<double, 3> supports;
  bool roll;
  double angle;
};

TEST(AssignSupports, RowTextsToStoredValues) {
  const double thirty = Pi / 6;
  const RowCase cases[] = {
      {2, {"F", " f ", "F"}, false, {Free, Free, Free}, false, Free},
      {2, {"V", "", "0.0125"}, false, {0, 0, 0.0125 * Pi / 180}, false, Free},
      {1, {"V", " v", "F"}, false, {Free, Free, 0}, false, Free},  // Dutch: V free, F a number
      {2, {"0.0125", "-2", "90"}, false, {0.0125, -2, Pi / 2}, false, Free},
      // A roll row stays a roll row: components rewritten, angle from column 3.
      {2, {"1", "2", "  30.000"}, true, {0, Free, Free}, true, thirty},
      // The free letter in dX clears the mark; 1860 reads 0 and the angle
      // text becomes a prescribed rotation.
      {2, {"F", "", ""}, true, {Free, 0, thirty}, false, thirty},
  };
  for (const RowCase& c : cases) {
    // Set before the grid is built and read, since the letter that means free depends on the
    // language: F in language 2, V in language 1.
    ScopedLanguage language(c.language);
    Job job = Nodes(2);
    job.NodeRollSupport[0] = c.rollBefore;
    job.NodeRollAngle[1] = c.rollBefore ? thirty : Free;
    InputGrid grid = GridOf(job);
    for (int k = 0; k < 3; ++k) {
      std::string text = c.texts[static_cast<std::size_t>(k)];
      // The roll row of the last case keeps its label and angle texts.
      if (c.rollBefore && !c.roll && k > 0) text = grid.Cell(k + 1, 2);
      grid.SetCell(k + 1, 2, text);
    }
    AssignSupports(job, grid);
    const auto& s = job.NodeSupports[1];
    // The tolerance scales with the expected value, so an expected 0 has to be met exactly, while
    // converted angles get room for rounding.
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(s[k], c.supports[static_cast<std::size_t>(k)],
                  std::abs(c.supports[static_cast<std::size_t>(k)]) * 1e-12)
          << c.texts[0] << " component " << k;
    EXPECT_EQ(job.NodeRollSupport[0], c.roll) << c.texts[0];
    EXPECT_NEAR(job.NodeRollAngle[1], c.angle, std::abs(c.angle) * 1e-9) << c.texts[0];
    // The untouched node 2 stays free.
    EXPECT_EQ(job.NodeSupports[2][0], Free);
    ExpectCopiesEqual(job);
  }
}

TEST(AssignSupports, StoredValuesSurviveAnAssignmentUnchanged) {
  Job job = Nodes(2);
  // The grid shows five decimals, so 0.123456789 reads as 0.12346 there. The exact comparisons
  // hold only if an unchanged cell leaves the stored value alone instead of replacing it with the
  // rounded text.
  job.NodeSupports[1] = {0.123456789, 1e20, 0.5, 0, 0, 0};
  job.NodeRollSupport[1] = true;
  job.NodeRollAngle[2] = 0.3;
  InputGrid grid = GridOf(job);
  AssignSupports(job, grid);
  EXPECT_EQ(job.NodeSupports[1][0], 0.123456789);
  EXPECT_EQ(job.NodeSupports[1][1], 1e20);
  EXPECT_EQ(job.NodeSupports[1][2], 0.5);
  EXPECT_EQ(job.NodeRollAngle[2], 0.3);
}

TEST(AssignSupports, NodesWithoutARowKeepTheirValues) {
  Job job = Nodes(2);
  InputGrid grid = GridOf(job);
  job.NodeCount = 3;  // the model grew while the window was open
  // Gives the arrays a place for node 3, while the grid still ends at row 3, the row of node 2.
  SizeSupportArrays(job);
  job.NodeSupports[3] = {1, 2, 3, 0, 0, 0};
  grid.SetCell(1, 2, "0");
  AssignSupports(job, grid);
  EXPECT_EQ(job.NodeSupports[1][0], 0.0);
  EXPECT_EQ(job.NodeSupports[3][0], 1.0);
  ExpectCopiesEqual(job);
}

TEST(SupportRowTexts, Display) {
  Job job = Nodes(4);
  job.NodeSupports[1] = {Free, 0, 0.5, 0, 0, 0};
  job.NodeSupports[2] = {0.0125, 1e20, Free, 0, 0, 0};
  job.NodeRollSupport[2] = true;
  job.NodeRollAngle[3] = Pi / 6;
  job.NodeRollSupport[3] = true;
  job.NodeRollAngle[4] = Free;
  using T = std::array<std::string, 3>;
  // 0.5 radians is 0.5 * 180 / Pi = 28.64789 degrees. A number too wide for its field, such as
  // 1e20, is written in full, not cut off.
  EXPECT_EQ(SupportRowTexts(job, 1), (T{"    F", " 0.00000", "28.64789"}));
  EXPECT_EQ(SupportRowTexts(job, 2), (T{" 0.01250", "100000000000000000000.00000", "    F"}));
  EXPECT_EQ(SupportRowTexts(job, 3), (T{Text(1859), Text(1860), "  30.000"}));
  EXPECT_EQ(SupportRowTexts(job, 4), (T{Text(1859), Text(1860), "  ???"}));
}

TEST(ApplySupportChoice, ChoicesOnPlainAndRollNodes) {
  struct Case {
    SupportChoice choice;
    std::array<double, 3> supports;
    bool roll;
  };
  const Case cases[] = {
      {SupportChoice::Fixed, {0, 0, 0}, false},
      {SupportChoice::Pinned, {0, 0, Free}, false},
      {SupportChoice::Free, {Free, Free, Free}, false},
      {SupportChoice::Roll, {7, 8, 9}, true},  // the components follow at the next assignment
  };
  for (const Case& c : cases) {
    for (bool rollBefore : {false, true}) {
      Job job = Nodes(3);
      job.NodeSupports[2] = {7, 8, 9, 0, 0, 0};
      job.NodeRollSupport[1] = rollBefore;
      EXPECT_EQ(ApplySupportChoice(job, c.choice, "  2"), 2);
      for (int k = 0; k < 3; ++k) EXPECT_EQ(job.NodeSupports[2][k], c.supports[static_cast<std::size_t>(k)]);
      EXPECT_EQ(job.NodeRollSupport[1], c.roll);
      ExpectCopiesEqual(job);
    }
  }
  // With three nodes none of these texts names a node. The result is then 0, which cannot be a
  // node number as nodes count from 1, and the job stays as it was.
  for (const std::string text : {"0", "", "   ", "4"}) {
    Job job = Nodes(3);
    const Job before = job;
    for (SupportChoice choice : {SupportChoice::Fixed, SupportChoice::Roll})
      EXPECT_EQ(ApplySupportChoice(job, choice, text), 0) << "'" << text << "'";
    EXPECT_EQ(job.NodeSupports, before.NodeSupports);
    EXPECT_EQ(job.NodeRollSupport, before.NodeRollSupport);
  }
}

TEST(MakeAllNodesFree, ThenAnAssignmentClearsTheMarks) {
  Job job = Nodes(2);
  job.NodeSupports[1] = {0, Free, Free, 0, 0, 0};
  job.NodeRollSupport[0] = true;
  job.NodeRollAngle[1] = 0.2;
  InputGrid grid = GridOf(job);
  MakeAllNodesFree(job);
  // The grid holds its own texts and does not follow the job, so each cell is set to the free text
  // by hand; otherwise the assignment would read back the roll row of node 1.
  for (int n = 1; n <= 2; ++n)
    for (int c = 1; c <= 3; ++c) grid.SetCell(c, n + 1, Text(1858));
  AssignSupports(job, grid);
  for (int n = 1; n <= 2; ++n) {
    EXPECT_EQ(job.NodeSupports[n][0], Free);
    EXPECT_EQ(job.NodeSupports[n][2], Free);
    EXPECT_FALSE(job.NodeRollSupport[n - 1]);
  }
  ExpectCopiesEqual(job);
}

TEST(ApplyRollAngleDialog, AngleRemovalAndBadNode) {
  Job job = Nodes(3);
  job.NodeSupports[2] = {0, Free, Free, 0, 0, 0};
  job.NodeRollSupport[1] = true;
  job.NodeRollAngle[2] = Free;
  std::vector<std::pair<int, double>> recorded;
  // The dialog counts nodes from 0, so its node 1 is element 2 of the angles and element 1 of the
  // marks. The angle is read at the moment of the call, which shows whether the conversion to
  // radians has been done.
  const auto record = [&](std::int32_t node) { recorded.push_back({node, job.NodeRollAngle[node + 1]}); };
  EXPECT_EQ(RollAngleDialogText(job, 1), "0.000");
  ASSERT_TRUE(ApplyRollAngleDialog(job, 1, false, "30", record));
  EXPECT_NEAR(job.NodeRollAngle[2], Pi / 6, 1e-15);
  EXPECT_TRUE(job.NodeRollSupport[1]);
  ASSERT_EQ(recorded.size(), 1u);
  EXPECT_EQ(recorded[0], (std::pair<int, double>{1, 30.0}));  // still in degrees
  EXPECT_EQ(RollAngleDialogText(job, 1), " 30.000");
  ExpectCopiesEqual(job);

  ASSERT_TRUE(ApplyRollAngleDialog(job, 1, true, "30", record));
  EXPECT_EQ(job.NodeRollAngle[2], 0.0);
  EXPECT_FALSE(job.NodeRollSupport[1]);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(job.NodeSupports[2][c], Free);
  ExpectCopiesEqual(job);

  const Job before = job;
  // The dialog's nodes run from 0 to 2 here, so -1 and 3 lie just outside. Neither reaches the
  // recorder, which keeps its two entries from the change and the removal.
  for (int picked : {-1, 3}) EXPECT_FALSE(ApplyRollAngleDialog(job, picked, false, "10", record));
  EXPECT_EQ(job.NodeRollAngle, before.NodeRollAngle);
  EXPECT_EQ(recorded.size(), 2u);
}

TEST(SupportSnapshot, RestoreGivesBackTheOpeningAndKeepsTheCount) {
  Job job = Nodes(2);
  job.NodeSupports[1] = {0, 0, 0, 0, 0, 0};
  job.NodeRollSupport[1] = true;
  job.NodeRollAngle[2] = 0.4;
  const SupportSnapshot snapshot = TakeSupportSnapshot(job);
  const Job opening = job;
  job.NodeSupports[1] = {Free, Free, Free, 0, 0, 0};
  job.NodeRollSupport[1] = false;
  job.NodeRollAngle[2] = 0.0;
  job.NodeCount = 3;  // a node added meanwhile
  job.NodeCoords.resize(3);
  SizeSupportArrays(job);
  // The snapshot is of two nodes and the job now has three. The restore has to fill nodes 1 and 2
  // without taking the added node out of the count.
  RestoreSupportSnapshot(job, snapshot);
  EXPECT_EQ(job.NodeCount, 3);
  for (int n = 1; n <= 2; ++n) {
    EXPECT_EQ(job.NodeSupports[n], opening.NodeSupports[n]);
    EXPECT_EQ(job.NodeRollAngle[n], opening.NodeRollAngle[n]);
    EXPECT_EQ(job.NodeRollSupport[n - 1], opening.NodeRollSupport[n - 1]);
  }
  ExpectCopiesEqual(job);
}

}  // namespace
}  // namespace quorv::support_input_test
