// Saving loses nothing that was read: every example and a job of extreme
// values is read, written, read and written again; the two writes are the
// same bytes and the two reads the same values, exactly.
#include <gtest/gtest.h>

#include <QFile>
#include <limits>
#include <string>

#include "job_file_test_support.h"
#include "jobfile/job_sections_3d.h"

namespace quorv::job_file_round_trip_test {
namespace {

using testing::TempFolder;
using testing::WriteFileBytes;

// `job` and `state` hold the file's values only when `status` is done, so callers check that
// first.
struct RoundTripRead {
  JobFileStatus status;
  Job job;
  ProgramState state;
};

// Goes through a real file on disk. `threeD` picks the sections, and the extension is chosen to
// match them.
RoundTripRead ReadRoundTrip(const std::string& bytes, bool threeD) {
  TempFolder folder;
  const std::string path = folder.Path(threeD ? "job.q3i" : "job.qvi");
  WriteFileBytes(path, bytes);
  RoundTripRead r;
  RecordingUserInterface ui;
  r.status = ReadJobFile(path, threeD ? JobSections3D() : JobSections2D(), r.job, r.state, ui);
  return r;
}

// Takes the job by value, so the one the caller compares later is still the one that was read.
std::string WriteRoundTrip(Job job, const ProgramState& state, bool threeD) {
  return JobFileBytes(threeD ? JobSections3D() : JobSections2D(), job, state);
}

void ExpectLossless(const std::string& name, const std::string& bytes, bool threeD) {
  SCOPED_TRACE(name);
  RoundTripRead first = ReadRoundTrip(bytes, threeD);
  ASSERT_TRUE(first.status.done()) << first.status.message;
  const std::string firstWrite = WriteRoundTrip(first.job, first.state, threeD);
  RoundTripRead second = ReadRoundTrip(firstWrite, threeD);
  ASSERT_TRUE(second.status.done()) << second.status.message;
  EXPECT_EQ(second.job, first.job);
  const std::string secondWrite = WriteRoundTrip(second.job, second.state, threeD);
  // Compared line by line first, so that a difference shows up as a line. The comparison of the
  // whole bytes after it also covers the line ends, which LinesOf leaves out.
  EXPECT_EQ(testing::LinesOf(secondWrite), testing::LinesOf(firstWrite));
  EXPECT_EQ(secondWrite, firstWrite);
}

TEST(JobFileRoundTrip, EveryExampleReadsBackExactly) {
  for (const char* name :
       {"portal-frame.qvi", "continuous-beam.qvi", "plastic-portal.qvi", "shear-wall.qvi",
        "tied-portal.qvi", "two-span-influence-lines.qvi", "space-frame.q3i"}) {
    QFile file(QStringLiteral(QUORV_EXAMPLES_DIR) + "/" + QString::fromLatin1(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    ExpectLossless(name, file.readAll().toStdString(), std::string(name).ends_with(".q3i"));
  }
}

TEST(JobFileRoundTrip, ExtremeValuesAndSmallMassesReadBackExactly) {
  // Rounded to 15 digits this would be 1.79769313486232E308, which lies above the largest double
  // and could not be read back, so such values need more digits in the file.
  constexpr double kLargest = std::numeric_limits<double>::max();
  constexpr double kSmallest = std::numeric_limits<double>::min();
  Job job;
  job.NodeCount = 3;
  job.BeamCount = 2;
  job.BaseCaseCount = 1;
  job.BaseCaseTexts = {"", "Dead load"};
  job.NodeCoords = {{0.0, kLargest, 0.0}, {-kLargest, 1e-300, 0.0}, {kSmallest, -0.1, 0.0}};
  job.BeamNodes = {{1, 2}, {2, 3}};
  // 0.0004 and 1234.56789 would lose digits in a form with only a few fixed decimals.
  job.NodeMasses = {{0.0004, 1234.56789}, {kLargest, -kLargest}, {1e-300, 0.3}};
  const ProgramState state;
  const std::string written = WriteRoundTrip(job, state, false);
  RoundTripRead read = ReadRoundTrip(written, false);
  ASSERT_TRUE(read.status.done()) << read.status.message;
  // These compare with the numbers put in. ExpectLossless below starts from bytes already written
  // and would not notice what the first write lost.
  EXPECT_EQ(read.job.NodeMasses[0][0], 0.0004);
  EXPECT_EQ(read.job.NodeMasses[0][1], 1234.56789);
  // The largest values read back as themselves, masses included.
  EXPECT_EQ(read.job.NodeCoords[0][1], kLargest);
  EXPECT_EQ(read.job.NodeMasses[1][1], -kLargest);
  ExpectLossless("extreme values", written, false);
}

}  // namespace
}  // namespace quorv::job_file_round_trip_test
