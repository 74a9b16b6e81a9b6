#include "model/beam_section_2d.h"

#include <gtest/gtest.h>

#include "model/job.h"

namespace quorv::beam_section_2d_test {
namespace {

// A prismatic IPE 200-like row and a tapered concrete beam 250 wide, 600 high
// at I and 300 at J, 6 m long.
PropertyRow PrismaticRow() {
  PropertyRow r{};
  r[PropVi] = 2.85e-3;
  r[PropVj] = 1.943e-5;
  return r;
}
PropertyRow TaperedRow() {
  PropertyRow r{};
  r[PropVi] = 0.6;
  r[PropVj] = 0.3;
  r[PropWidth] = 0.25;
  return r;
}

TEST(BeamSection2D, PrismaticRowGivesItsAreaAndInertiaEverywhere) {
  const PropertyRow row = PrismaticRow();
  const BeamSection2D s(row, true, 6.0);
  EXPECT_FALSE(s.IsTapered());
  for (const double x : {0.0, 2.5, 6.0}) {
    EXPECT_EQ(s.Area(x), 2.85e-3) << x;
    EXPECT_EQ(s.Inertia(x), 1.943e-5) << x;
  }
  EXPECT_EQ(s.AreaI(), 2.85e-3);
  EXPECT_EQ(s.AreaJ(), 2.85e-3);
  // Vi and Vj hand out the raw row entries, which for a prismatic beam are the area and the
  // inertia.
  EXPECT_EQ(s.Vi(), 2.85e-3);
  EXPECT_EQ(s.Vj(), 1.943e-5);
}

TEST(BeamSection2D, TaperedRowGivesTheRectangleAtEachPlace) {
  const PropertyRow row = TaperedRow();
  const BeamSection2D s(row, false, 6.0);
  EXPECT_TRUE(s.IsTapered());
  EXPECT_EQ(s.HeightI(), 0.6);
  EXPECT_EQ(s.HeightJ(), 0.3);
  EXPECT_EQ(s.Width(), 0.25);
  // x, height (0.6 - 0.05 x), area 0.25 h, inertia 0.25 h^3 / 12.
  struct Case {
    double x, h, a, i;
  };
  // At x = 2 the height is 0.6 - 0.05 * 2 = 0.5, the area 0.25 * 0.5 = 0.125 and the inertia 0.25
  // * 0.125 / 12 = 0.0026042.
  for (const Case& c : {Case{0.0, 0.6, 0.15, 4.5e-3}, Case{2.0, 0.5, 0.125, 2.6041666666666667e-3},
                        Case{3.0, 0.45, 0.1125, 1.8984375e-3}, Case{6.0, 0.3, 0.075, 5.625e-4}}) {
    EXPECT_NEAR(s.Height(c.x), c.h, 1e-15) << c.x;
    EXPECT_NEAR(s.Area(c.x), c.a, 1e-15) << c.x;
    EXPECT_NEAR(s.Inertia(c.x), c.i, 1e-16) << c.x;
  }
  // Place 5 of 10 is the middle of the beam, halfway between 0.6 and 0.3; place 10 is end J.
  EXPECT_NEAR(s.HeightAtPlace(5, 10), 0.45, 1e-15);
  EXPECT_NEAR(s.HeightAtPlace(10, 10), 0.3, 1e-15);
  EXPECT_NEAR(s.HeightBySlope(2.0), 0.5, 1e-15);
  // The end areas come from the stored heights.
  EXPECT_EQ(s.AreaI(), 0.25 * 0.6);
  EXPECT_EQ(s.AreaJ(), 0.25 * 0.3);
}

TEST(BeamSection2D, TaperedBeamOfLengthZeroKeepsTheHeightAtI) {
  const PropertyRow row = TaperedRow();
  const BeamSection2D s(row, false, 0.0);
  EXPECT_EQ(s.Height(0.0), 0.6);
  EXPECT_EQ(s.Height(1.0), 0.6);
  EXPECT_EQ(s.HeightBySlope(1.0), 0.6);
}

TEST(BeamSection2D, OfAJobBeamReadsItsRowAndFlag) {
  Job job;
  job.NodeCount = 3;
  job.BeamCount = 2;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  // Property rows count from 0 but the prismatic flags from 1, so beam 1 has row 0 and flag 1.
  job.BeamProps.PropertyRows[0] = PrismaticRow();
  job.BeamProps.PropertyRows[1] = TaperedRow();
  job.BeamProps.Prismatic[1] = true;
  job.BeamProps.Prismatic[2] = false;
  const BeamSection2D first = BeamSection2D::Of(job, 1, 4.0);
  EXPECT_FALSE(first.IsTapered());
  EXPECT_EQ(first.Area(), 2.85e-3);
  const BeamSection2D second = BeamSection2D::Of(job, 2, 6.0);
  EXPECT_TRUE(second.IsTapered());
  EXPECT_NEAR(second.Height(3.0), 0.45, 1e-15);
  // A beam the job does not hold reads as a prismatic beam of zeros.
  const BeamSection2D missing = BeamSection2D::Of(job, 7, 1.0);
  EXPECT_FALSE(missing.IsTapered());
  EXPECT_EQ(missing.Area(), 0.0);
  EXPECT_EQ(missing.Inertia(), 0.0);
  // The view follows its row.
  job.BeamProps.PropertyRows[1][PropVj] = 0.6;
  // With both end heights now 0.6, the section made before the edit gives 0.6 at its middle
  // instead of 0.45.
  EXPECT_EQ(second.Height(3.0), 0.6);
}

}  // namespace
}  // namespace quorv::beam_section_2d_test
