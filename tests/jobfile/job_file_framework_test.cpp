// How the frame finds sections and keywords, on small files of the 2D kind.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "job_file_test_support.h"
#include "jobfile/job_file_errors.h"

namespace quorv::job_file_framework_test {
namespace {

using testing::ReadText2D;

constexpr const char* kLine1 = "Quorvel program job input file\n";
constexpr const char* kCoordinates = "  X-Coordinates             Y-Coordinates\n";

// `check` gets a job that was cleared before the read, so a count of 0 means that the keyword was
// not found.
struct FrameCase {
  const char* what;
  std::string text;  // LF line ends
  std::function<void(const Job&)> check;
};

TEST(JobFileFrameTest, SectionsAndKeywords) {
  // Set-ups as the writer leaves them: the line after the non-linear switch
  // is the units line, which the section reads unconditionally.
  const std::string twoNodes =
      "&SetUps\n  NumberOfCoordinates\n   2\n  GeometricNonLinearCalculation\n   N\n"
      "  ChoiceOfUnits\n&End\n";
  // Each case has to read without an error, even where a keyword or a table is lost. What differs
  // is how much arrives in the job: a NodeCount of 2 means the line was recognised, 0 that it was
  // passed over.
  const FrameCase cases[] = {
      {"line 1 holds anything",
       std::string("&LoadCases \u00E9\n") + "&SetUps\n  NumberOfCoordinates\n   2\n&End\n",
       [](const Job& job) { EXPECT_EQ(job.NodeCount, 2); }},
      {"section line with leading and trailing blanks",
       std::string(kLine1) + "   &SetUps \t\n  NumberOfCoordinates\n   2\n&End\n",
       [](const Job& job) { EXPECT_EQ(job.NodeCount, 2); }},
      {"keyword with blanks and tabs around it",
       std::string(kLine1) + "&SetUps\n\t NumberOfCoordinates \t\n   2\n&End\n",
       [](const Job& job) { EXPECT_EQ(job.NodeCount, 2); }},
      {"keyword in another letter case",
       std::string(kLine1) + "&SetUps\n  numberOfCoordinates\n   2\n&End\n",
       [](const Job& job) { EXPECT_EQ(job.NodeCount, 0); }},
      {"an indented &End does not end the section",
       std::string(kLine1) + twoNodes + "&NodalCoordinates\n &End\n" + kCoordinates +
           "   1.0  2.0\n   3.0  4.0\n&End\n",
       [](const Job& job) {
         ASSERT_EQ(job.NodeCoords.size(), 2u);
         EXPECT_EQ(job.NodeCoords[1][1], 4.0);
       }},
      {"an empty line ends the section",
       std::string(kLine1) + twoNodes + "&NodalCoordinates\n\n" + kCoordinates +
           "   1.0  2.0\n   3.0  4.0\n&End\n",
       [](const Job& job) { EXPECT_TRUE(job.NodeCoords.empty()); }},
      {"unknown section between two known ones",
       std::string(kLine1) + twoNodes + "&Unknown\n  NumberOfBaseLoadCases\n   7\n&End\nstray\n" +
           "&LoadCases\n  NumberOfBaseLoadCases\n   2\n&End\n",
       [](const Job& job) {
         // The 7 stands under a keyword that &LoadCases knows, but in a section that is passed
         // over, so the 2 after it counts. The line "stray" between the sections is passed over
         // too.
         EXPECT_EQ(job.NodeCount, 2);
         EXPECT_EQ(job.BaseCaseCount, 2);
       }},
      {"sections in another order",
       std::string(kLine1) + "&NodalCoordinates\n" + kCoordinates +
           "   1.0  2.0\n   3.0  4.0\n&End\n" + twoNodes,
       [](const Job& job) {
         EXPECT_EQ(job.NodeCount, 2);
         // The counts are read before the tables they size, wherever they stand.
         ASSERT_EQ(job.NodeCoords.size(), 2u);
         EXPECT_EQ(job.NodeCoords[1][0], 3.0);
       }},
      {"keyword out of its order is lost",
       std::string(kLine1) + "&SetUps\n  NumberOfBeams\n   1\n  NumberOfCoordinates\n   2\n&End\n",
       [](const Job& job) {
         // NumberOfCoordinates has its turn before NumberOfBeams. Here the beams line comes first,
         // and once it is taken the search does not go back, so the node count keeps its 0.
         EXPECT_EQ(job.BeamCount, 1);
         EXPECT_EQ(job.NodeCount, 0);
       }},
      {"a missing keyword keeps its cleared value, the others are read",
       std::string(kLine1) + "&SetUps\n  NumberOfCoordinates\n   2\n  NumberOfBeams\n   1\n"
                             "  StaticalCalculation\n   N \n  GeometricNonLinearCalculation\n   N\n"
                             "  ChoiceOfUnits\n  ISO_units\n   N\n  UnitNo\n   3\n&End\n",
       [](const Job& job) {
         EXPECT_EQ(job.NodeCount, 2);
         EXPECT_EQ(job.BeamCount, 1);
         EXPECT_FALSE(job.StaticCalculation);
         EXPECT_FALSE(job.LumpedMassMatrix);
         // The cleared value is true, as the next case shows, so false proves that the N was read.
         EXPECT_FALSE(job.UnitSystem.ISO_units);
         EXPECT_EQ(job.UnitSystem.UnitNo, 3);
       }},
      {"unit lines are looked for only after ChoiceOfUnits",
       std::string(kLine1) +
           "&SetUps\n  GeometricNonLinearCalculation\n   N\n  ISO_units\n   N\n&End\n",
       [](const Job& job) { EXPECT_TRUE(job.UnitSystem.ISO_units); }},
      {"a number on the line after its value line is read",
       std::string(kLine1) + "&SetUps\n  NumberOfCoordinates\n\n   4\n&End\n",
       [](const Job& job) { EXPECT_EQ(job.NodeCount, 4); }},
      {"a text on the line after its value line is not",
       std::string(kLine1) +
           "&LoadCases\n  NumberOfBaseLoadCases\n   1\n  DescriptiveTextBaseLoads\n\n"
           "   Dead load\n&End\n",
       [](const Job& job) {
         // One base case gives two texts: case 1 stands at index 1 and index 0 is left over. The
         // text is empty because a text takes the very next line even when it is blank, where a
         // number would search on.
         ASSERT_EQ(job.BaseCaseTexts.size(), 2u);
         EXPECT_EQ(job.BaseCaseTexts[1], "");
       }},
      {"LF line ends read as CR LF", std::string(kLine1) + twoNodes,
       [](const Job& job) { EXPECT_EQ(job.NodeCount, 2); }},
  };
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(c.what);
    Job job;
    ProgramState state;
    const JobFileStatus status = ReadText2D(c.text, job, state);
    // Ends the test when a read fails, since `check` would then look at a job that was not filled.
    ASSERT_TRUE(status.done()) << status.message;
    c.check(job);
  }
}

// Where a section's passes run into the line of the next section (its
// "&End" taken by a value, indented, or lost), reading on would skip the
// next section as stray lines: the read is refused at that line instead.
TEST(JobFileFrameTest, ASectionLineInsideASectionIsRefused) {
  const std::string loadCases = "&LoadCases\n  NumberOfBaseLoadCases\n   2\n&End\n";
  // In the first case the units line is read whatever it holds, so it swallows the "&End", and the
  // section then runs into "&LoadCases". The same set-ups read without an error in the cases above
  // where no section follows. In the second case the blanks before "&End" keep it from counting as
  // the end.
  const std::pair<const char*, std::string> cases[] = {
      {"set-ups that end before the units line",
       std::string(kLine1) + "&SetUps\n  NumberOfCoordinates\n   2\n&End\n" + loadCases},
      {"an indented end line",
       std::string(kLine1) + "&SetUps\n  NumberOfCoordinates\n   2\n  ChoiceOfUnits\n"
                             "  ISO_units\n   Y\n   &End\n" + loadCases},
  };
  for (const auto& [what, text] : cases) {
    SCOPED_TRACE(what);
    Job job;
    ProgramState state;
    const JobFileStatus status = ReadText2D(text, job, state);
    EXPECT_EQ(status.textNo, TextSectionNotClosed) << status.message;
    // The refusal has to name a place in the file; which line it is is not pinned here.
    EXPECT_GT(status.line, 0);
  }
}

// The writer indents every text, so texts named like a section end, a
// section or a keyword read back as they were given.
TEST(JobFileFrameTest, TextsNamedLikeFileLinesReadBack) {
  Job job;
  ProgramState state;
  ASSERT_TRUE(ReadText2D(testing::FixtureBytes("portal_2d.qvi"), job, state).done());
  // The fixture must hold at least two base cases, as their texts are counted from 1.
  job.BaseCaseTexts[1] = "&End";
  job.BaseCaseTexts[2] = "&LoadCases";
  job.BeamProps.Descriptions[0] = "&End";
  const std::string bytes = testing::Bytes2D(job);
  Job again;
  ProgramState againState;
  const JobFileStatus status = ReadText2D(bytes, again, againState);
  ASSERT_TRUE(status.done()) << status.message;
  EXPECT_EQ(again.BaseCaseTexts[1], "&End");
  EXPECT_EQ(again.BaseCaseTexts[2], "&LoadCases");
  EXPECT_EQ(again.BeamProps.Descriptions[0], "&End");
  // Equal bytes cover the rest of the file as well, which the three texts alone would not.
  EXPECT_EQ(testing::Bytes2D(again), bytes);
}

TEST(JobFileFrameTest, LFOnlyFileReadsLikeCrLf) {
  const std::string bytes = testing::FixtureBytes("portal_2d.qvi");
  std::string lfOnly;
  for (const char c : bytes) {
    if (c != '\r') lfOnly += c;
  }
  // The bytes go to files directly and not through ReadText2D, which turns LF into CR LF and would
  // make both inputs the same.
  testing::TempFolder folder;
  testing::WriteFileBytes(folder.Path("crlf.qvi"), bytes);
  testing::WriteFileBytes(folder.Path("lf.qvi"), lfOnly);
  RecordingUserInterface ui;
  Job a, b;
  ProgramState sa, sb;
  ASSERT_TRUE(testing::Read2D(folder.Path("crlf.qvi"), a, sa, ui).done());
  ASSERT_TRUE(testing::Read2D(folder.Path("lf.qvi"), b, sb, ui).done());
  EXPECT_EQ(a, b);
  EXPECT_EQ(sa.Display, sb.Display);
}

TEST(JobFileFrameTest, LineOneIsSkippedUnread) {
  // Line 1 names a section but is never taken for one: without another
  // section line the file is no job file.
  Job job;
  ProgramState state;
  const JobFileStatus status =
      ReadText2D("&SetUps\n  NumberOfCoordinates\n   5\n&End\n", job, state);
  EXPECT_EQ(status.outcome, JobFileStatus::Outcome::Failed);
  EXPECT_EQ(status.textNo, TextNotAJobFile);
  EXPECT_EQ(job.NodeCount, 0);
}

}  // namespace
}  // namespace quorv::job_file_framework_test
