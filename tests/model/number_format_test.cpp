#include "model/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace quorv::number_format_test {
namespace {

// Expected strings below were derived by hand from the exact binary value of
// each double: first its correctly rounded 18-digit expansion (given in the
// comments), then half-up rounding of that digit string.

struct RealCase {
  double value;
  const char* expected;
};

TEST(FormatRealTest, TwentyThreeCharacterForm) {
  const RealCase cases[] = {
      {1.0, " 1.00000000000000E+0000"},
      {0.0, " 0.00000000000000E+0000"},
      {-0.0, " 0.00000000000000E+0000"},
      // 2.50000000000000014e-2
      {-0.025, "-2.50000000000000E-0002"},
      // 1.09999999999999993e28: 16th digit 9 rounds up
      {1.1e28, " 1.10000000000000E+0028"},
      // 1.00000000000000006e-1
      {0.1, " 1.00000000000000E-0001"},
      // 1.00000000000000003e-300
      {1e-300, " 1.00000000000000E-0300"},
      // Smallest denormal, 4.94065645841246544e-324: 16th digit 5 rounds up
      {4.9e-324, " 4.94065645841247E-0324"},
      // Exactly 9.99999999999999467e0 (15 nines, then 467): 16th digit 4, kept
      {9.999999999999995, " 9.99999999999999E+0000"},
      // 9.99999999999999645e0: carry through all digits into the exponent
      {9.999999999999996, " 1.00000000000000E+0001"},
      // 9.99999999999999531e13: carry at a larger exponent
      {99999999999999.95, " 1.00000000000000E+0014"},
      // Exact value 1.73769763145167499551..., 18-digit 1.73769763145167500:
      // rounding the expansion gives ...168 where the exact value would give ...167
      {1.737697631451675, " 1.73769763145168E+0000"},
      // 1.49999999999999999e-10
      {-1.5e-10, "-1.50000000000000E-0010"},
      // 1.79769313486231571e308
      {std::numeric_limits<double>::max(), " 1.79769313486232E+0308"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatReal(c.value), c.expected) << c.expected;
  }
}

TEST(FormatRealTest, NonFiniteValuesKeepTheWidth) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(FormatReal(std::numeric_limits<double>::quiet_NaN()), std::string(20, ' ') + "Nan");
  EXPECT_EQ(FormatReal(inf), std::string(19, ' ') + "+Inf");
  EXPECT_EQ(FormatReal(-inf), std::string(19, ' ') + "-Inf");
  EXPECT_EQ(FormatFixed(-inf, 12, 2), std::string(8, ' ') + "-Inf");
}

struct ScientificCase {
  double value;
  int width;
  const char* expected;
};

TEST(FormatScientificTest, DigitsFollowWidth) {
  const ScientificCase cases[] = {
      // Width below 10 still gives two significant digits.
      {1.0, 10, " 1.0E+0000"},
      {1.0, 5, " 1.0E+0000"},
      // 9.49999999999999956e-1 -> 9.5
      {0.95, 10, " 9.5E-0001"},
      // 9.96000000000000085e0 -> carry to 1.0E+0001
      {9.96, 10, " 1.0E+0001"},
      // 6.66666666666666630e-1 -> 6.667
      {-2.0 / 3.0, 12, "-6.667E-0001"},
      // 18 digits show the expansion itself.
      {0.1, 26, " 1.00000000000000006E-0001"},
      // More than 18 digits are not available: pad with blanks instead.
      {1.0, 30, "     1.00000000000000000E+0000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatScientific(c.value, c.width), c.expected) << c.expected;
  }
}

struct FixedCase {
  double value;
  int width;
  int decimals;
  const char* expected;
};

TEST(FormatFixedTest, RoundsHalfUpOnTheExpansion) {
  const FixedCase cases[] = {
      {0.125, 0, 2, "0.13"},
      // 2.67499999999999982: the 18-digit expansion is below the half
      {2.675, 0, 2, "2.67"},
      // 5.00000000000000028e-2 and 4.00000000000000008e-2: rounding at the first digit
      {0.05, 0, 1, "0.1"},
      {0.04, 0, 1, "0.0"},
      {0.5, 0, 0, "1"},
      // Half-up, unlike RoundHalfEven.
      {2.5, 0, 0, "3"},
      {-2.5, 4, 0, "  -3"},
      // 9.99995999999999981e2: carry adds an integer digit
      {999.996, 0, 2, "1000.00"},
      {1e-300, 0, 2, "0.00"},
      // Digits beyond the 18-digit expansion are zeros (exact: ...99321529384960).
      {1.1e28, 0, 0, "10999999999999999300000000000"},
      {1.5e20, 0, 1, "150000000000000000000.0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.expected) << c.expected;
  }
}

TEST(FormatFixedTest, SignAndWidth) {
  const FixedCase cases[] = {
      // A negative value keeps its sign even when it rounds to zero...
      {-0.001, 0, 2, "-0.00"},
      // ...but negative zero is zero.
      {-0.0, 0, 2, "0.00"},
      // 3.14158999999999988
      {3.14159, 10, 3, "     3.142"},
      {-3.14159, 8, 3, "  -3.142"},
      // Too narrow: the number takes the room it needs.
      {-1234.5, 3, 1, "-1234.5"},
      {-1234.5, 7, 1, "-1234.5"},
      {-1234.5, 8, 1, " -1234.5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.expected) << c.expected;
  }
}

TEST(FormatFixedTest, HugeValuesFallBackToScientific) {
  // 1.00000000000000004e36 with width - 8 = 4 digits.
  EXPECT_EQ(FormatFixed(1e36, 12, 2), " 1.000E+0036");
  // Width 0 still gives the minimum of two digits.
  EXPECT_EQ(FormatFixed(-1e36, 0, 2), "-1.0E+0036");
  // Just below the limit stays fixed: its expansion is 9.99999999999999009e35.
  EXPECT_EQ(FormatFixed(9.99999999999999e35, 0, 0), "999999999999999009000000000000000000");
}

struct FloatCase {
  double value;
  std::string_view pattern;
  const char* expected;
};

TEST(FormatFloatTest, ReportExponentPatterns) {
  const FloatCase cases[] = {
      // 1234.5 exactly: the fifth digit 5 rounds up.
      {1234.5, FloatFmtE3, " 1.235E+03"},
      // 1.23000000000000008e-4; the negative section supplies the sign.
      {-0.000123, FloatFmtE2, "-1.23E-04"},
      {0.0, FloatFmtE3, " 0.000E+00"},
      {-0.0, FloatFmtE3, " 0.000E+00"},
      {5.0, FloatFmtE2Short, " 5.00E+0"},
      // 1.49999999999999999e-10 -> 1.50
      {1.5e-10, FloatFmtE2Short, " 1.50E-10"},
      // More exponent digits than the minimum are all written.
      {1e100, FloatFmtE3, " 1.000E+100"},
      // 9.99950000000000045e2: carry into the exponent
      {999.95, FloatFmtE3, " 1.000E+03"},
      // 9.99959999999999960e-5 rounds up to the next decade...
      {9.9996e-5, FloatFmtE3, " 1.000E-04"},
      // ...but 9.9995e-5 is 9.99949999999999938e-5 and does not.
      {9.9995e-5, FloatFmtE3, " 9.999E-05"},
      // 2.49999999999999989e-7 -> 2.5000
      {-2.5e-7, FloatFmtE4, "-2.5000E-07"},
      // 1.23456789000000004e5 -> 1.23457
      {123456.789, FloatFmtE5, " 1.23457E+05"},
      // "E-" writes only a minus; lower case is kept.
      {1234.0, "0.00E-00", "1.23E03"},
      {0.001234, "0.00E-00", "1.23E-03"},
      {1234.0, "0.0e+0", "1.2e+3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatFloat(c.value, c.pattern), c.expected) << c.pattern << " " << c.expected;
  }
}

TEST(FormatFloatTest, FixedPatterns) {
  const FloatCase cases[] = {
      {3.14159, "0.00", "3.14"},
      // One section: automatic minus.
      {-3.14159, "0.00", "-3.14"},
      {0.125, "0.00", "0.13"},
      {2.675, "0.00", "2.67"},
      {12.5, "####0.000", "12.500"},
      {2.5, "0", "3"},
      {123456.0, "0", "123456"},
      {7.0, "000", "007"},
      // Optional decimals are dropped when zero, with the point if none remain.
      {1.5, "0.0#", "1.5"},
      {1.25, "0.##", "1.25"},
      {2.0, "0.##", "2"},
      {0.5, "#.##", ".5"},
      // Rounds to zero: no sign.
      {-0.0004, "0.000", "0.000"},
      // An empty negative section means the first one with a minus.
      {-1.0, "0.0;", "-1.0"},
      // Quoted text is copied, including a ';' inside it.
      {5.0, "0.0\" kN;m\"", "5.0 kN;m"},
      {5.0, "0.0' m'", "5.0 m"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatFloat(c.value, c.pattern), c.expected) << c.pattern << " " << c.expected;
  }
}

TEST(FormatFloatTest, ZeroSectionTakesValuesThatRoundToZero) {
  constexpr std::string_view pattern = "0.00;(0.00);zero";
  EXPECT_EQ(FormatFloat(-1.5, pattern), "(1.50)");
  EXPECT_EQ(FormatFloat(1.5, pattern), "1.50");
  EXPECT_EQ(FormatFloat(0.0, pattern), "zero");
  EXPECT_EQ(FormatFloat(0.004, pattern), "zero");
  EXPECT_EQ(FormatFloat(-0.004, pattern), "zero");
  // Without a zero section the first section is used, without sign.
  EXPECT_EQ(FormatFloat(-0.004, "0.00;-0.00"), "0.00");
}

// Patterns are parsed once and kept: more patterns than are kept, in
// turns, each still formats by its own sections.
TEST(FormatFloatTest, ManyPatternsInTurnsKeepTheirOwnSections) {
  for (int round = 0; round < 2; ++round)
    for (int k = 0; k < 150; ++k) {
      const std::string unit = " u" + std::to_string(k);
      const std::string pattern = "0.0'" + unit + "';(0.00)'" + unit + "'";
      ASSERT_EQ(FormatFloat(1.25, pattern), "1.3" + unit) << pattern;
      ASSERT_EQ(FormatFloat(-1.25, pattern), "(1.25)" + unit) << pattern;
    }
}

TEST(FormatFloatTest, NonFiniteValues) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(FormatFloat(std::numeric_limits<double>::quiet_NaN(), FloatFmtE3), "NAN");
  EXPECT_EQ(FormatFloat(inf, FloatFmtE3), "INF");
  EXPECT_EQ(FormatFloat(-inf, FloatFmtE3), "-INF");
}

TEST(RoundHalfEvenTest, HalvesGoToEven) {
  const struct {
    double value;
    std::int64_t expected;
  } cases[] = {
      {2.5, 2},
      {3.5, 4},
      {-2.5, -2},
      {-3.5, -4},
      {0.5, 0},
      {1.5, 2},
      {-0.4, 0},
      // Just below the half: 2.49999999999999956
      {2.4999999999999996, 2},
      {1e15 + 0.5, 1000000000000000},
      {std::numeric_limits<double>::quiet_NaN(), 0},
      {1e300, std::numeric_limits<std::int64_t>::max()},
      {-1e300, std::numeric_limits<std::int64_t>::min()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value;
  }
}

TEST(FormatIntTest, RightAligned) {
  EXPECT_EQ(FormatInt(42), "42");
  EXPECT_EQ(FormatInt(-7, 4), "  -7");
  EXPECT_EQ(FormatInt(12345, 3), "12345");
  EXPECT_EQ(FormatInt(std::numeric_limits<long long>::min()), "-9223372036854775808");
}

TEST(ParseRealTest, AcceptedForms) {
  const struct {
    const char* token;
    double expected;
  } cases[] = {
      {"1.10000000000000E+0028", 1.1e28},
      {"-2.50000000000000E-0002", -0.025},
      {"+5", 5.0},
      {" \t 7", 7.0},
      {"5.", 5.0},
      {".5", 0.5},
      {"-.5e1", -5.0},
      {"1e3", 1000.0},
      {"2.5E-3", 0.0025},
      {"4.94065645841247E-0324", 4.9e-324},
      // Below the smallest denormal: reads as zero.
      {"1E-0400", 0.0},
      // The largest double is written rounded up past itself; it must read back.
      {"1.79769313486232E+0308", std::numeric_limits<double>::max()},
      {"-1.79769313486232E+0308", -std::numeric_limits<double>::max()},
      {"0.0000000000000000000000000000000000000000000000000000000001e-300", 0.0},
  };
  for (const auto& c : cases) {
    double out = -1.0;
    ASSERT_TRUE(ParseReal(c.token, out)) << c.token;
    EXPECT_EQ(out, c.expected) << c.token;
  }
  double out = 1.0;
  ASSERT_TRUE(ParseReal("-0", out));
  EXPECT_TRUE(out == 0.0 && std::signbit(out));
}

TEST(ParseRealTest, RejectedForms) {
  for (const char* token : {"",      "+",           "-",         ".",   "e5",  "1e",    "1e+",
                            "1,5",   "1 ",          "1\t",       "   ", "inf", "nan",   "0x10",
                            "1e400", "1000000e303", "1.8E+0308", "--1", "+-1", "1.2.3", "1e5.5"}) {
    double out = 7.0;
    EXPECT_FALSE(ParseReal(token, out)) << '"' << token << '"';
    EXPECT_EQ(out, 7.0) << token;
  }
}

TEST(ParseIntTest, RangeAndForm) {
  const struct {
    const char* token;
    std::int32_t expected;
  } good[] = {{"0", 0},
              {"+17", 17},
              {"  -3", -3},
              {"007", 7},
              {"-2147483648", INT32_MIN},
              {"2147483647", INT32_MAX}};
  for (const auto& c : good) {
    std::int32_t out = -1;
    ASSERT_TRUE(ParseInt(c.token, out)) << c.token;
    EXPECT_EQ(out, c.expected) << c.token;
  }
  for (const char* token :
       {"", "+", "-", "2147483648", "-2147483649", "1.0", "1e3", "1 ", " ", "12a", "+-1"}) {
    std::int32_t out = 5;
    EXPECT_FALSE(ParseInt(token, out)) << '"' << token << '"';
    EXPECT_EQ(out, 5) << token;
  }
}

// Writing and reading a job file keeps 15 significant digits: the value read
// back is the double nearest to the 15-digit decimal, and values that have at
// most 15 significant digits come back exactly.
TEST(ParseRealTest, ReadsBackWhatFormatRealWrote) {
  const struct {
    double value;
    double readBack;
  } cases[] = {
      {0.1, 0.1},
      {2.1e8, 2.1e8},
      {9.80665, 9.80665},
      {-0.025, -0.025},
      {1.1e28, 1.1e28},
      {1e-300, 1e-300},
      {0.0, 0.0},
      {1.0 / 3.0, 0.333333333333333},         // 3.33333333333333315e-1
      {2.0 / 3.0, 0.666666666666667},         // 6.66666666666666630e-1
      {3.141592653589793, 3.14159265358979},  // 3.14159265358979312
      {2.718281828459045, 2.71828182845905},  // 2.71828182845904509
      {1.737697631451675, 1.73769763145168},
      {123456789012345.5, 123456789012346.0},
      {4.9e-324, 4.94065645841247e-324},
      {2.2250738585072014e-308, 2.2250738585072e-308},  // 2.22507385850720138e-308
  };
  for (const auto& c : cases) {
    const std::string text = FormatReal(c.value);
    double out = 0.0;
    ASSERT_TRUE(ParseReal(text, out)) << text;
    EXPECT_EQ(out, c.readBack) << text;
  }
}

}  // namespace
}  // namespace quorv::number_format_test
