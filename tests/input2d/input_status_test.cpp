// The input-status overview: the layouts by job kind and type of
// calculation, the counting rules, and the per-case load lists.
#include "input2d/input_status.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/job.h"
#include "model/localized_texts.h"

namespace quorv::input_status_test {
namespace {

using Lines = std::vector<std::string>;

class InputStatusTest : public ::testing::Test {
 protected:
  ScopedLanguage english_{2};
};

// 3 cases, 1 combination, 4 nodes, 3 beams; node 1 fixed (3 components),
// node 4 on rollers (1 component); one hinged beam end; the end stiffnesses
// 5000 (a spring), 0 (a hinge) and 1e20 (rigid); two offsets; one spring
// node, one foundation beam, no tyings.
Job StaticFrame2D() {
  Job job;
  job.NodeCount = 4;
  job.BeamCount = 3;
  job.BaseCaseCount = 3;
  job.CombinationCount = 1;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  job.NodeSupports[1] = {0, 0, 0, FreeMarker, FreeMarker, FreeMarker};
  job.NodeSupports[4][1] = 0;
  job.HingeCount = 1;
  job.BeamEndStiffness2D[0].FlexuralJ = 5000;
  job.BeamEndStiffness2D[1].FlexuralI = 0;
  job.BeamEndStiffness2D[2].AxialJ = 1e20;
  job.EccentricConnectionsPresent = true;
  job.BeamEccentricities[0][1] = 0.1;
  job.BeamEccentricities[2][3] = -0.2;
  job.SpringNodeCount = 1;
  job.SpringBeamCount = 1;
  job.StaticCalculation = true;
  job.StaticCalculation3D = true;  // left from a 3D job: the overview clears it
  return job;
}

Job Frame3D(bool staticRun) {
  Job job;
  job.FrameMode = FrameMode3D;
  job.NodeCount = 2;
  job.BeamCount = 2;
  job.BaseCaseCount = 2;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  job.NodeSupports[1] = {0, 0, 0, 0, 0, 0};
  job.BeamHingeCodes3D[0] = {'V', 'v'};
  job.BeamHingeCodes3D[1] = {'1', '2'};
  job.StaticCalculation = true;  // left from a 2D job: the overview clears it
  job.StaticCalculation3D = staticRun;
  return job;
}

TEST_F(InputStatusTest, TheFullLayoutOfAStatic2DJob) {
  Job job = StaticFrame2D();
  const InputStatus s = ReadInputStatus(job);
  EXPECT_EQ(s.Layout, InputStatusLayout::Full);
  EXPECT_TRUE(s.MemoShown);
  EXPECT_EQ(s.GridHeight, 480);
  EXPECT_EQ(s.KindText, 308);
  EXPECT_FALSE(job.StaticCalculation3D);
  const std::pair<int, std::string> rows[] = {
      {0, "     3"}, {1, "     1"}, {2, "     4"}, {3, "     3"}, {4, "     4"}, {5, "     1"},
      {6, "     1"}, {7, "     2"}, {8, "CLICK"},  {10, "CLICK"}, {13, "CLICK"}, {16, "     1"},
      {17, "     1"}, {18, "     0"},
  };
  for (const auto& [row, value] : rows) EXPECT_EQ(s.Values[row], value) << "row " << row;
  EXPECT_EQ(s.Labels[0], "Number of BASE load cases:");
  EXPECT_EQ(s.Labels[6], "Number of spring connections");
  EXPECT_EQ(s.Labels[18], "Number of TYINGS:");
}

TEST_F(InputStatusTest, EccentricitiesCountOnlyWhileTheirSwitchIsOn) {
  Job job = StaticFrame2D();
  job.EccentricConnectionsPresent = false;
  EXPECT_EQ(ReadInputStatus(job).Values[7], "     0");
}

TEST_F(InputStatusTest, AStatic2DJobWithInfluenceLines) {
  Job job = StaticFrame2D();
  job.InfluenceLineCount = 2;
  const InputStatus s = ReadInputStatus(job);
  EXPECT_EQ(s.Layout, InputStatusLayout::InfluenceLines);
  EXPECT_FALSE(s.MemoShown);
  EXPECT_EQ(s.GridHeight, 230);
  EXPECT_EQ(s.VisibleRows, 9);
  EXPECT_EQ(s.Labels[0], "");
  EXPECT_EQ(s.Values[0], "");
  EXPECT_EQ(s.Values[4], "     1");  // the spring connection
  EXPECT_EQ(s.Labels[8], "Number of INFLUENCE lines:");
  EXPECT_EQ(s.Values[8], "     2");
}

TEST_F(InputStatusTest, AStatic3DJobLeavesTheTwoDOnlyRowsEmptyAndCountsItsHinges) {
  Job job = Frame3D(true);
  job.HingeCount = 7;  // stale: the overview recounts it from the codes
  const InputStatus s = ReadInputStatus(job);
  EXPECT_EQ(s.Layout, InputStatusLayout::Full);
  EXPECT_EQ(s.KindText, 310);
  EXPECT_FALSE(job.StaticCalculation);
  EXPECT_EQ(job.HingeCount, 2);
  EXPECT_EQ(s.Values[5], "     2");
  EXPECT_EQ(s.Values[4], "     6");
  for (int row : {0, 1, 2, 3, 4, 5, 7, 8, 9, 12, 14, 15})
    EXPECT_FALSE(s.Values[row].empty()) << "row " << row;
  for (int row : {6, 10, 11, 13, 16, 17, 18}) {
    EXPECT_EQ(s.Labels[row], "") << "row " << row;
    EXPECT_EQ(s.Values[row], "") << "row " << row;
  }
}

TEST_F(InputStatusTest, EigenfrequencyJobsShowFourRows) {
  Job job = Frame3D(false);
  job.NodeMasses[1] = {0, 0, 0, 2.5};  // a mass moment of inertia alone is a mass
  const InputStatus s = ReadInputStatus(job);
  EXPECT_EQ(s.Layout, InputStatusLayout::Eigenfrequency);
  EXPECT_EQ(s.GridHeight, 105);
  EXPECT_EQ(s.VisibleRows, 4);
  EXPECT_FALSE(s.MemoShown);
  EXPECT_EQ(s.Values[0], "     2");
  EXPECT_EQ(s.Values[2], "     6");  // six components per node in 3D
  EXPECT_EQ(s.Labels[3], "Concentrated masses:");
  EXPECT_EQ(s.Values[3], "     1");

  Job plane = StaticFrame2D();
  plane.StaticCalculation = false;
  plane.NodeMasses[2] = {10, 0, 0, 0};
  plane.NodeMasses[3] = {0, 0, 0, 4};  // entries past the 2D pair do not count
  const InputStatus p = ReadInputStatus(plane);
  EXPECT_EQ(p.Layout, InputStatusLayout::Eigenfrequency);
  EXPECT_EQ(p.Values[2], "     4");
  EXPECT_EQ(p.Values[3], "     1");
}

TEST_F(InputStatusTest, TheNodalLoadListCountsComponentsPerCase) {
  Job job = StaticFrame2D();
  job.NodalLoads[0][0] = 5;    // node 1 X, the first component
  job.NodalLoads[0][11] = -2;  // node 4 rotation, the last component
  job.NodalLoads[2][6] = 1;    // node 3 X
  EXPECT_EQ(InputStatusCaseList(job, 8),
            (Lines{"NODAL loads:", "Load no.--number", "-----------------------",
                   "   1           2", "   2           0", "   3           1"}));
}

TEST_F(InputStatusTest, TwoDLoadListsReadTheCountsAndTheArbitraryLoadValues) {
  Job job = StaticFrame2D();
  job.PointLoadCounts = {4, 0, 1, 0};
  job.ArbitraryLoads.Points[1][2][21] = 3.0;  // the last value pair of beam 3
  job.ArbitraryLoads.Points[1][0][1] = 0.5;   // an angle alone is no load
  EXPECT_EQ(InputStatusCaseList(job, 12).at(3), "   1           4");
  const Lines arbitrary = InputStatusCaseList(job, 14);
  ASSERT_EQ(arbitrary.size(), 6u);
  EXPECT_EQ(arbitrary[3], "   1           0");
  EXPECT_EQ(arbitrary[4], "   2           1");
}

TEST_F(InputStatusTest, ThreeDListsAndTheirSingleLines) {
  Job job = Frame3D(true);
  EXPECT_EQ(InputStatusCaseList(job, 12),
            (Lines{"POINT loads:", "Load no.--number", "-----------------------", "NO point loads"}));
  EXPECT_EQ(InputStatusCaseList(job, 14).back(), "NO arbitrary loads");
  EXPECT_EQ(InputStatusCaseList(job, 15).back(), "NO temperature loads");
  EXPECT_TRUE(InputStatusCaseList(job, 10).empty());  // block loads are 2D only
  EXPECT_TRUE(InputStatusCaseList(job, 7).empty());

  job.PointLoadCounts3D[1] = {1, 2, 0};
  job.DistLoads3D.LoadY[0][1] = {2.0, 0.0};
  job.DistLoads3D.LoadZ[0][0] = {1.0, 1.0};
  job.TempLoadsEntered3D = true;
  job.TempLoads3D[1][0] = {5.0, 0.0, 1.0, 1e-5};  // the coefficient is no load
  job.ArbitraryLoadsEntered3D = true;
  job.ArbitraryLoads3D[0].Directions[2][1].Points[19] = 1.0;  // the last value
  job.ArbitraryLoads3D[0].Directions[2][0].Points[0] = 1.0;   // a place alone is no load
  EXPECT_EQ(InputStatusCaseList(job, 12).at(4), "   2           3");
  EXPECT_EQ(InputStatusCaseList(job, 9).at(3), "   1           3");
  EXPECT_EQ(InputStatusCaseList(job, 15).at(4), "   2           2");
  EXPECT_EQ(InputStatusCaseList(job, 14).at(3), "   1           1");
}

TEST_F(InputStatusTest, ListsSizeWhatTheyReadAndShowOnlyTheirHeadWithoutCases) {
  Job job = StaticFrame2D();
  job.BaseCaseCount = 5;  // changed elsewhere, the arrays not yet grown
  EXPECT_EQ(InputStatusCaseList(job, 8).size(), 8u);
  EXPECT_EQ(job.NodalLoads.size(), 6u);
  job.BaseCaseCount = 0;
  EXPECT_EQ(InputStatusCaseList(job, 9).size(), 3u);
}

TEST_F(InputStatusTest, TextsComeInTheUsersLanguage) {
  Job job = StaticFrame2D();
  {
    ScopedLanguage dutch(1);
    EXPECT_EQ(ReadInputStatus(job).Values[8], "KLIK");
  }
  ScopedLanguage german(3);
  EXPECT_EQ(InputStatusCaseList(job, 8).at(0), "KNOTEN-Lasten:");
}

}  // namespace
}  // namespace quorv::input_status_test
