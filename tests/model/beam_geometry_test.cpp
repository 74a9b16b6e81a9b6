/*
 * Checks beam lengths in 2D and 3D frames, the sign-change code, upper-casing and the job caption.
 * The geometry tests build a small Job with Frame and then change its flags or an eccentricity row
 * between calls, so the expected values depend on the order of the statements within a test. Beams
 * are passed by number, counted from 1, while the coordinate and eccentricity rows are indexed
 * from 0.
 */
#include "model/beam_geometry.h"

#include <gtest/gtest.h>

#include "model/caption_text.h"
#include "model/localized_texts.h"

namespace quorv::beam_geometry_test {
namespace {

// One beam per pair of points, nodes numbered as given.
Job Frame(std::vector<std::array<double, 3>> coords, std::vector<std::array<NodeNumber, 2>> beams) {
  Job job;
  job.NodeCount = static_cast<std::int32_t>(coords.size());
  job.BeamCount = static_cast<std::int32_t>(beams.size());
  // The counts come first because these calls receive nothing but the job; the coordinates and
  // beam ends are then replaced by vectors that match those counts.
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  job.NodeCoords = std::move(coords);
  job.BeamNodes = std::move(beams);
  return job;
}

TEST(BeamGeometry2D, LengthAndEndsBetweenTheNodes) {
  const Job job = Frame({{0, 0, 0}, {3, 4, 0}}, {{1, 2}});
  double length = -1, xi = -1, yi = -1, xj = -1, yj = -1;
  BeamGeometry2D(job, 1, length, xi, yi, xj, yj);
  EXPECT_DOUBLE_EQ(length, 5.0);
  EXPECT_EQ((std::array{xi, yi, xj, yj}), (std::array{0.0, 0.0, 3.0, 4.0}));
}

TEST(BeamGeometry2D, EccentricEndsCountOnlyInAStaticCalculation) {
  Job job = Frame({{0, 0, 0}, {4, 0, 0}}, {{1, 2}});
  job.BeamEccentricities[0] = {1, 0, -1, 0, 0, 0};
  job.EccentricConnectionsPresent = true;
  double length = 0, xi = 0, yi = 0, xj = 0, yj = 0;
  BeamGeometry2D(job, 1, length, xi, yi, xj, yj);
  EXPECT_DOUBLE_EQ(length, 2.0);
  EXPECT_DOUBLE_EQ(xi, 1.0);
  EXPECT_DOUBLE_EQ(xj, 3.0);

  job.StaticCalculation = false;  // an eigenfrequency job
  BeamGeometry2D(job, 1, length, xi, yi, xj, yj);
  EXPECT_DOUBLE_EQ(length, 4.0);

  // A job read without eccentricity rows has none; the job is not grown.
  job.StaticCalculation = true;
  job.BeamEccentricities.clear();
  BeamGeometry2D(job, 1, length, xi, yi, xj, yj);
  EXPECT_DOUBLE_EQ(length, 4.0);
  EXPECT_TRUE(job.BeamEccentricities.empty());
}

TEST(BeamGeometry2D, ABeamOutsideTheJobHasLengthZeroAndKeepsTheCoordinates) {
  const Job job = Frame({{0, 0, 0}, {3, 4, 0}}, {{1, 2}});
  // Numbers start at 1 and the job has one beam, so 0, 2 and -1 all miss it. The start values 9
  // and 7 show that the length is overwritten and the coordinates are not.
  for (const std::int32_t beam : {0, 2, -1}) {
    double length = 9, xi = 7, yi = 7, xj = 7, yj = 7;
    BeamGeometry2D(job, beam, length, xi, yi, xj, yj);
    EXPECT_EQ(length, 0.0) << beam;
    EXPECT_EQ((std::array{xi, yi, xj, yj}), (std::array{7.0, 7.0, 7.0, 7.0}));
  }
}

TEST(BeamGeometry3D, SixOffsetsCountOnlyWithEccentricConnections) {
  Job job = Frame({{0, 0, 0}, {1, 2, 2}}, {{1, 2}});
  job.FrameMode = FrameMode3D;
  EXPECT_DOUBLE_EQ(BeamGeometry3D(job, 1), 3.0);
  // Node I moved to (1, 2, 0), node J to (1, 2, 2) + (0, 0, 2): length 4.
  job.BeamEccentricities[0] = {1, 2, 0, 0, 0, 2};
  // The row is filled but its switch is still off, so the length stays sqrt(1 + 4 + 4) = 3.
  EXPECT_DOUBLE_EQ(BeamGeometry3D(job, 1), 3.0);
  job.EccentricConnections3D = true;
  EXPECT_DOUBLE_EQ(BeamGeometry3D(job, 1), 4.0);
  EXPECT_EQ(BeamGeometry3D(job, 0), 0.0);
  EXPECT_EQ(BeamGeometry3D(job, 2), 0.0);
}

TEST(SignChangeCode, ZeroGivesTheDefaultBeforeTheSignsAreCompared) {
  struct Case {
    double a, b;
    std::uint8_t expected;
  };
  // Equal signs give 0, opposite signs 1. The default 7 differs from both, so a zero operand
  // cannot pass for a compared pair.
  const Case cases[] = {{-1, -2, 0}, {1, 2, 0}, {-1, 2, 1}, {3, -0.5, 1},
                        {0, -5, 7},  {0, 5, 7}, {5, 0, 7},  {0, 0, 7}};
  for (const Case& c : cases)
    EXPECT_EQ(SignChangeCode(7, c.a, c.b), c.expected) << c.a << " " << c.b;
}

TEST(UpperCaseCopy, ChangesOnlyAToZ) {
  EXPECT_EQ(UpperCaseCopy("äbc"), "äBC");
  EXPECT_EQ(UpperCaseCopy("ipe 200-x_ß"), "IPE 200-X_ß");
}

TEST(JobCaptionName, NameWithoutFolderAndExtensionCutAt24Characters) {
  ScopedLanguage english(2);
  const std::string thirty = "abcdefghijklmnopqrstuvwxyz1234";
  EXPECT_EQ(JobCaptionName("/home/eng/jobs/" + thirty + ".qvi"),
            "Job: abcdefghijklmnopqrstuvwx...");
  // Exactly 24 characters still fit and get no dots.
  EXPECT_EQ(JobCaptionName("/x/" + thirty.substr(0, 24) + ".qvi"), "Job: " + thirty.substr(0, 24));
  EXPECT_EQ(JobCaptionName("Hall.qvi"), "Job: Hall");
  // Characters, not bytes: 25 umlauts are cut after the 24th.
  std::string umlauts;
  for (int k = 0; k < 25; ++k) umlauts += "ü";
  // Each ü takes two bytes in UTF-8, so 24 characters are the first 48 bytes.
  EXPECT_EQ(JobCaptionName(umlauts + ".q3i"), "Job: " + umlauts.substr(0, 48) + "...");
}

}  // namespace
}  // namespace quorv::beam_geometry_test
