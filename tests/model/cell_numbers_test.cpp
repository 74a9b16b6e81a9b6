/*
 * Checks how the text of a cell becomes a number. CellReal wants one complete finite number,
 * spaces around it allowed, and gives 0 for anything else, so a 0 does not tell bad text from a
 * typed zero. CellDigits passes over characters that are not digits.
 */
#include "model/cell_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace quorv::cell_numbers_test {
namespace {

TEST(CellReal, ReadsCompleteNumbersAndZeroOtherwise) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {" 5 ", 5.0},    {"+4", 4.0},      {"-2", -2.0},      {".5", 0.5},     {"5.", 5.0},
      {"1E5", 1e5},    {"-1.5e-3", -1.5e-3}, {"  3.25", 3.25}, {"2.5-3", 0.0}, {"1e", 0.0},
      {"1.2.3", 0.0},  {"5 6", 0.0},     {"--5", 0.0},      {".", 0.0},      {"e5", 0.0},
      {"", 0.0},       {"1e400", 0.0},   {"inf", 0.0},      {"nan", 0.0},    {"0x10", 0.0},
  };
  for (const Case& c : cases) {
    const double v = CellReal(c.text);
    EXPECT_TRUE(std::isfinite(v)) << c.text;
    EXPECT_DOUBLE_EQ(v, c.value) << '"' << c.text << '"';
  }
}

TEST(CellDigits, TakesTheDigitsWithinThe32BitRange) {
  EXPECT_EQ(CellDigits(" 12"), 12);
  EXPECT_EQ(CellDigits("1a2"), 12);
  EXPECT_EQ(CellDigits(""), 0);
  EXPECT_EQ(CellDigits("abc"), 0);
  EXPECT_EQ(CellDigits("2147483647"), 2147483647);
  // One above the largest signed 32-bit value gives 0 instead of wrapping to a negative number.
  EXPECT_EQ(CellDigits("2147483648"), 0);
  EXPECT_EQ(CellDigits("99999999999999999999"), 0);
}

}  // namespace
}  // namespace quorv::cell_numbers_test
