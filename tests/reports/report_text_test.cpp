#include "reports/report_text.h"

#include <gtest/gtest.h>

namespace quorv::report_text_test {
namespace {

// Every token starts in the column of its kN-m counterpart; a longer token
// before a short gap still leaves one blank.
TEST(EchoUnitLine, TokensKeepTheirColumns) {
  const std::string kNm = "                                [kN/m2]    [kg/m3]     [m2]        [m4]";
  const std::string mm = report::RetokenUnitLine(kNm, {"[kN/mm2]", "[kg/m3]", "[mm2]", "[mm4]"});
  EXPECT_EQ(mm, "                                [kN/mm2]   [kg/m3]     [mm2]       [mm4]");
  EXPECT_EQ(mm.find("[kg/m3]"), kNm.find("[kg/m3]"));
  EXPECT_EQ(mm.find("[mm4]"), kNm.find("[m4]"));

  EXPECT_EQ(report::RetokenUnitLine(" [a] [b]", {"[long]", "[c]"}), " [long] [c]");
  // Text between tokens stays; the closing text is kept.
  EXPECT_EQ(report::RetokenUnitLine("  [m]  (Y/N)   [m])", {"[in]", "[in]"}),
            "  [in] (Y/N)   [in])");
  EXPECT_EQ(report::RetokenUnitLine("no tokens", {"[x]"}), "no tokens");
}

}  // namespace
}  // namespace quorv::report_text_test
