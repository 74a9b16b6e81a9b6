/*
 * Checks how job file names are split and rebuilt: the base name loses its extension, and the
 * output name adds .qvu for 2D or .q3u for 3D.
 */
#include "model/job_file_names.h"

#include <gtest/gtest.h>

namespace quorv::job_file_names_test {
namespace {

TEST(JobFileNamesTest, BaseAndOutputNames) {
  struct Case {
    std::string job;
    bool is3D;
    std::string base;
    std::string output;
  };
  // Only a dot after the last slash starts an extension, so /a.b/c stays whole, and only the last
  // such dot counts: hall.v2.qvi becomes hall.v2.
  const Case cases[] = {
      {"/jobs/BEAM.QVI", false, "/jobs/BEAM", "/jobs/BEAM.qvu"},
      {"/a.b/c.q3i", true, "/a.b/c", "/a.b/c.q3u"},
      {"x.data", false, "x", "x.qvu"},
      {"/a.b/c", false, "/a.b/c", "/a.b/c.qvu"},
      {"/jobs/hall.v2.qvi", false, "/jobs/hall.v2", "/jobs/hall.v2.qvu"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JobBaseNameOf(c.job), c.base) << c.job;
    EXPECT_EQ(OutputFileNameOf(c.job, c.is3D), c.output) << c.job;
  }
  EXPECT_EQ(DerivedFileName("/jobs/Hall", "2.svg"), "/jobs/Hall2.svg");
}

TEST(JobFileNamesTest, UpperExtension) {
  EXPECT_EQ(UpperExtension("/jobs/beam.Q3i"), ".Q3I");
  EXPECT_EQ(UpperExtension("/a.b/c"), "");
  EXPECT_EQ(UpperExtension("c.txt"), ".TXT");
}

}  // namespace
}  // namespace quorv::job_file_names_test
