// The cells of the 3D supports grid: free marks per language, degrees and
// radians, the unit row, the whole-grid store and the presets.
#include "input3d/support_codes_3d.h"

#include <gtest/gtest.h>

#include <numbers>

#include "model/localized_texts.h"
#include "model/model_types.h"

namespace quorv::support_codes_3d_test {
namespace {

// Checks how support values travel between a Job and the text of the 3D supports grid.
// SupportCellText turns a stored value into cell text and SupportCellValue turns typed text back,
// taking the old value as well so that an untouched cell loses no digits. The later tests run the
// same conversion over a whole grid with FillSupportGrid and StoreSupports, then write supports
// straight into the job through the presets. The letter for a free direction depends on the
// current language, which is shared state, so SetUp resets it before a test body runs.
class SupportCodes : public ::testing::Test {
 protected:
  void SetUp() override { CurrentLanguage() = LanguageState(); }
  ScopedLanguage languageScope;
};

Job Job3D(int nodes) {
  Job job;
  job.FrameMode = FrameMode3D;
  job.NodeCount = nodes;
  SetNodeArrayLengths(job);
  // Supports are indexed by node number from 1, so the loop includes `nodes` itself. NodeCount is
  // set before SetNodeArrayLengths, which gets nothing but the job to size the arrays from.
  for (int n = 1; n <= nodes; ++n) job.NodeSupports[static_cast<std::size_t>(n)].fill(FreeMarker);
  return job;
}

TEST_F(SupportCodes, FreeMarkIsTheLanguagesLetter) {
  EXPECT_EQ(SupportCellText(FreeMarker, 0), "    F");
  EXPECT_EQ(SupportCellValue("f", 0, 0.0), FreeMarker);
  EXPECT_EQ(SupportCellValue("v", 0, 5.0), 0.0);  // no number in English: 0, fixed
  SetLanguage(CurrentLanguage(), 1);
  EXPECT_EQ(SupportCellText(FreeMarker, 4), "    V");
  EXPECT_EQ(SupportCellValue(" v ", 0, 0.0), FreeMarker);
  // After the switch F is an ordinary non-number, so it gives 0 and not the old value 5.0.
  EXPECT_EQ(SupportCellValue("F", 0, 5.0), 0.0);
}

TEST_F(SupportCodes, RotationsAreDegreesInTheGridAndRadiansInTheModel) {
  // Columns 0 to 2 are translations and 3 to 5 rotations; 90 typed in column 3 is stored as pi/2.
  const double quarter = SupportCellValue("90", 3, 0.0);
  EXPECT_DOUBLE_EQ(quarter, std::numbers::pi / 2);
  EXPECT_EQ(SupportCellText(quarter, 3), "90.00000");
  EXPECT_EQ(SupportCellValue("0.01", 1, 0.0), 0.01);  // translations unchanged
  EXPECT_EQ(SupportCellText(1e21, 0), "    F");        // above 1e20 shown free
  EXPECT_EQ(SupportCellText(1e19, 5), "    F");  // compared in degrees: 5.7e20
  // Column 2 is a translation and is not converted, so 1e19 stays below the 1e20 limit and prints
  // as a number.
  EXPECT_NE(SupportCellText(1e19, 2), "    F");
  EXPECT_EQ(SupportCellText(-0.0025, 2), "-0.00250");
  // A cell still showing the value keeps it whole.
  EXPECT_EQ(SupportCellValue(" 0.00000", 0, 1e-7), 1e-7);
  EXPECT_EQ(SupportCellValue("    F", 0, 1e21), FreeMarker);  // only the mark reads back free
}

TEST_F(SupportCodes, UnitRowForEveryUnitSystem) {
  struct Case {
    bool si;
    int unit;
    const char* cell;
  };
  // The labels repeat: SI units 3 and 4 show the same cells as 1 and 2, and the other system's 4
  // to 6 repeat 1 to 3.
  const Case cases[] = {{true, 1, "  [m]"},   {true, 2, "  [mm]"}, {true, 3, "  [m]"},
                        {true, 4, "  [mm]"},  {false, 1, " [in]"}, {false, 2, " [ft]"},
                        {false, 3, " [yd]"},  {false, 4, " [in]"}, {false, 5, " [ft]"},
                        {false, 6, " [yd]"}};
  for (const Case& c : cases)
    EXPECT_EQ(SupportLengthUnitCell({c.si, static_cast<std::uint8_t>(c.unit)}), c.cell)
        << c.si << c.unit;
}

TEST_F(SupportCodes, GridLayoutAndWholeGridStore) {
  Job job = Job3D(3);
  job.NodeSupports[2] = {0, 0, 0, FreeMarker, FreeMarker, FreeMarker};
  InputGrid grid(7, 3, 1, 2);
  FillSupportGrid(grid, job);
  // Two heading rows plus three nodes. Node n therefore sits in row n + 1 and component k in
  // column k + 1, which is why node 2 is read from row 3 below.
  EXPECT_EQ(grid.RowCount(), 5);
  EXPECT_EQ(grid.Cell(1, 0), "Delta uX");
  EXPECT_EQ(grid.Cell(6, 0), "Delta phiZ");
  EXPECT_EQ(grid.Cell(0, 1), Text(1303));
  EXPECT_EQ(grid.Cell(1, 1), "  [m]");
  EXPECT_EQ(grid.Cell(4, 1), Text(534));
  EXPECT_EQ(grid.Cell(0, 3), "       2");
  EXPECT_EQ(grid.Cell(1, 3), " 0.00000");
  EXPECT_EQ(grid.Cell(4, 3), "    F");
  // Storing the grid just as it was filled reports no change.
  EXPECT_FALSE(StoreSupports(grid, job));
  for (int c = 1; c <= 6; ++c)
    for (int r = 2; r <= 4; ++r) grid.SetCell(c, r, "0");
  EXPECT_TRUE(StoreSupports(grid, job));
  EXPECT_EQ(job.NodeSupports[3], (std::array<double, 6>{}));
}

TEST_F(SupportCodes, PresetsWriteOneNodeAndIgnoreNumbersOutsideTheJob) {
  Job job = Job3D(4);
  EXPECT_TRUE(ApplySupportPreset(job, 3, SupportPreset::Pinned));
  EXPECT_EQ(job.NodeSupports[3], (std::array<double, 6>{0, 0, 0, FreeMarker, FreeMarker, FreeMarker}));
  EXPECT_TRUE(ApplySupportPreset(job, 1, SupportPreset::Fixed));
  EXPECT_EQ(job.NodeSupports[1], (std::array<double, 6>{}));
  EXPECT_TRUE(ApplySupportPreset(job, 1, SupportPreset::Free));
  EXPECT_EQ(job.NodeSupports[1][2], FreeMarker);
  // The whole job is compared, so a stray write anywhere would show. 0 and 5 lie just outside the
  // valid numbers 1 to 4.
  const Job before = job;
  EXPECT_FALSE(ApplySupportPreset(job, 0, SupportPreset::Fixed));
  EXPECT_FALSE(ApplySupportPreset(job, 5, SupportPreset::Fixed));
  EXPECT_EQ(job, before);
  FreeAllSupports(job);
  EXPECT_EQ(job.NodeSupports[3][0], FreeMarker);
}

}  // namespace
}  // namespace quorv::support_codes_3d_test
