// The data a section drag carries: a 3D record survives the trip field by
// field, and only data of this program run is taken.
#include "sections/section_drag_record.h"

#include <gtest/gtest.h>

#include <string>

namespace quorv::section_drag_record_test {
namespace {

TEST(SectionDragData, ARecordTravelsWholeAndOnlyThisRunsDataIsTaken) {
  SectionDragBuffer3D r;
  r.Description = "HEB 200";
  double v = 1.0;
  // Every field its own value, so that two fields swapped on the way show.
  for (double* f : {&r.Density, &r.EModulus, &r.Poisson, &r.Area, &r.Ixx, &r.Warping, &r.Iyy,
                    &r.Izz, &r.BetaDegrees, &r.ShapeFactorY, &r.ShapeFactorZ, &r.WyAbove,
                    &r.WyUnder, &r.WzAbove, &r.WzUnder, &r.TorsionModulus, &r.MaxStress,
                    &r.MinStress, &r.RatioY, &r.RatioZ})
    *f = -(v += 1.0) / 4.0;
  r.EModulus = 2.1e8;
  const std::string bytes = EncodeDragBuffer3D(r);
  EXPECT_EQ(DecodeDragBuffer3D(bytes), r);

  // A line end in the text does not shift the values.
  SectionDragBuffer3D broken = r;
  broken.Description = "two\r\nlines";
  const auto back = DecodeDragBuffer3D(EncodeDragBuffer3D(broken));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Description, "two  lines");
  EXPECT_EQ(back->RatioZ, r.RatioZ);

  const std::string mark = DragRunMark();
  ASSERT_NE(bytes.find(mark), std::string::npos);
  std::string otherRun = bytes;
  otherRun.replace(otherRun.find(mark), mark.size(), "run 0000000000000000");
  std::string noMark = bytes.substr(0, bytes.find(mark));
  std::string letter = bytes;
  letter.replace(letter.find("\n") + 1, 1, "x");
  for (const std::string& foreign : {otherRun, noMark, letter, std::string("HEB 200\n7850\n")})
    EXPECT_FALSE(DecodeDragBuffer3D(foreign)) << foreign;
}

}  // namespace
}  // namespace quorv::section_drag_record_test
