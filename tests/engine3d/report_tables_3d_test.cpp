// The headings and rows of the 3D report tables: the kN-m headings byte for
// byte, the unit line of every heading in each of the ten unit systems
// (none for an unknown unit number), the number forms of the rows and the
// closing line.
#include "engine3d/report_tables_3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "model/localized_texts.h"
#include "model/settings.h"

namespace quorv::report_tables_3d_test {
namespace {

// Writes with the output settings given and returns the bytes.
std::string Written(const std::function<void(OutputTextFile&)>& write, bool rtf = false,
                    bool scientific = false) {
  // Declared first, so it is destroyed last, after the file. The rows that switch ScientificFormat
  // halfway through a write do so inside this scope.
  ScopedSettings settings;
  AppSettings().RtfOutput = rtf;
  AppSettings().ScientificFormat = scientific;
  // The file is created only after both settings are in place, so creation and writing see the
  // same rich text and number format choice.
  OutputTextFile out;
  out.CreateInMemory();
  write(out);
  return out.MemoryBytes();
}

// Gives n blanks, to spell out padding that is hard to count inside a literal. n must not be
// negative: the cast would turn it into a huge length.
std::string B(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

// A job that holds nothing but the frame mode and the unit choice. The unit number counts
// separately for metric and other units: (true, 1) is kN-m and (false, 1) is lb-in. It is narrowed
// to 8 bits, so only 0 to 255 arrive unchanged.
Job WithUnits(bool metric, int unitNo) {
  Job job;
  job.FrameMode = FrameMode3D;
  job.UnitSystem.ISO_units = metric;
  job.UnitSystem.UnitNo = static_cast<std::uint8_t>(unitNo);
  return job;
}

using Heading = std::function<void(const Job&, OutputTextFile&)>;

// One heading with two expectations: the whole text for kN-m, compared byte for byte, and a rule
// that builds the unit tokens for whichever force and length unit a test passes in. A new heading
// added to the list is picked up by both tests.
struct HeadingCase {
  const char* name;
  Heading write;
  // The whole heading in kN-m, plain text.
  std::string kNm;
  // The unit tokens of its unit line for force unit F and length unit L.
  std::function<std::vector<std::string>(const std::string& F, const std::string& L)> tokens;
};

// The list is built once, on the first call from a test, and keeps the strings Text returned at
// that moment. The headings under test fetch their texts when they are written, so both must see
// the same language.
const std::vector<HeadingCase>& HeadingCases() {
  static const std::vector<HeadingCase> cases = {
      {"self weight", WriteSelfWeightHeading3D,
       "\r\n\r\n" + Text(2883) + "\r\n" + "                [kN/m]         [kN]\r\n" +
           "--------+-----------------+-----------\r\n",
       [](const std::string& F, const std::string& L) {
         // Weight per length, then total weight: "kN/m" and "kN" for kN-m, "cwt/ft" and "cwt" for
         // cwt-ft.
         return std::vector<std::string>{F + "/" + L, F};
       }},
      {"displacements", WriteDisplacementHeading3D,
       Text(1303) + "      Ux          Uy         Uz        phi-x      phi-y      phi-z\r\n" +
           "              [m]         [m]        [m]       " + Text(3547) + "\r\n" +
           "-------+------------+------------+-----------+-----------+----------+---------\r\n",
       [](const std::string&, const std::string& L) {
         // Only the translations follow the length unit. The rotations stay in degrees in every
         // system, so Text(3547) has to supply three bracketed "degrees" tokens.
         return std::vector<std::string>{L, L, L, "degrees", "degrees", "degrees"};
       }},
      {"beam forces", WriteBeamForceHeading3D,
       Text(3548) + "\r\n" + Text(3549) +
           "   F-x         F-y       F-z       M-x        M-y        M-z\r\n" +
           "                       [kN]        [kN]      [kN]     [kN.m]     [kN.m]     "
           "[kN.m]\r\n" +
           "-------+---------+--------------+----------+----------+----------+----------+"
           "---------\r\n",
       [](const std::string& F, const std::string& L) {
         // Three forces, then three moments. A moment joins both units with a point, force first:
         // "N.mm" for N-mm, "lb.ft" for lb-ft.
         return std::vector<std::string>{F, F, F, F + "." + L, F + "." + L, F + "." + L};
       }},
      {"support forces", WriteSupportForceHeading3D,
       Text(3550) + "\r\n" + Text(1303) +
           "      Fx          Fy         Fz          Mx         My         Mz\r\n" +
           "              [kN]        [kN]       [kN]       [kN.m]     [kN.m]     [kN.m]\r\n" +
           "-------+-------------+----------+------------+----------+----------+---------\r\n",
       [](const std::string& F, const std::string& L) {
         return std::vector<std::string>{F, F, F, F + "." + L, F + "." + L, F + "." + L};
       }},
      {"envelope of the base cases, forces",
       [](const Job& job, OutputTextFile& out) { WriteEnvelopeHeading3D(job, out, true, true, 3); },
       "\r\n" + Text(4900) + "\r\n" + "3  " + Text(54) + "\r\n" + Text(1303) +
           "   FxMax       FxMin      FyMax       FyMin      FZMax      FZMin\r\n" +
           "           [kN]        [kN]       [kN]        [kN]       [kN]       [kN]\r\n" +
           "--------+-----------------------+---------------------+-----------------------\r\n",
       [](const std::string& F, const std::string&) { return std::vector<std::string>(6, F); }},
      {"envelope of the combinations, moments",
       [](const Job& job, OutputTextFile& out) {
         // The fourth argument chooses forces or moments. The moments block opens with a blank
         // line and goes straight to its column heads, so neither the title nor the number 12
         // shows up in the expected text, unlike the forces block above.
         WriteEnvelopeHeading3D(job, out, false, false, 12);
       },
       "\r\n" + Text(1303) +
           "   MxxMax      MxxMin     MyyMax      MyyMin     MzzMax      MzzMin\r\n" +
           "           [kN.m]      [kN.m]     [kN.m]      [kN.m]     [kN.m]      [kN.m]\r\n" +
           "--------+-----------------------+---------------------+-----------------------\r\n",
       [](const std::string& F, const std::string& L) {
         return std::vector<std::string>(6, F + "." + L);
       }},
      {"section properties", WriteSectionPropertyHeading3D,
       Text(3539) + "\r\n" +
           // Iy and Iz are fourth powers like Ix.
           "                              [m2]         [m4]        [m6]        [m4]         [m4]"
           "\r\n" +
           "-----+--------------------+------------+-----------+-----------+------------+"
           "------------\r\n",
       [](const std::string&, const std::string& L) {
         // The power is a bare digit behind the length unit: area 2, then 4, 6, 4 and 4, so "mm2"
         // or "in4". The force unit plays no part, which makes kN-mm and N-mm expect the same
         // line.
         return std::vector<std::string>{L + "2", L + "4", L + "6", L + "4", L + "4"};
       }},
      {"section moduli", WriteModulusHeading3D,
       "\r\n" + Text(3540) + "\r\n" + Text(3541) + "\r\n" +
           "             [m3]           [m3]       |    [m3]           [m3]       |   [m3]\r\n" +
           "---------------------------------------|------------------------------|-----------"
           "\r\n",
       [](const std::string&, const std::string& L) {
         // All five columns are third powers of the length unit; the separators between the groups
         // hold no brackets and add no tokens.
         return std::vector<std::string>(5, L + "3");
       }},
  };
  return cases;
}

// The bracketed tokens of the one line of `text` that holds unit brackets.
std::vector<std::string> UnitTokens(const std::string& text, int& unitLines) {
  // Tokens of all lines land in this one vector, so the result is only meaningful together with
  // unitLines: the caller has to check that it is 1.
  std::vector<std::string> tokens;
  unitLines = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    // A last line without a line break runs to the end of the text.
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    // An opening bracket alone marks a unit line, so text lines and rules are passed over.
    if (line.find('[') != std::string::npos) {
      ++unitLines;
      // Every bracket is closed.
      EXPECT_EQ(std::count(line.begin(), line.end(), '['),
                std::count(line.begin(), line.end(), ']'))
          << line;
      // Matches one bracket pair with no bracket inside and captures what stands between: "[kN.m]"
      // gives "kN.m". Blanks around the pairs are dropped, so column positions are not compared
      // here.
      static const std::regex token(R"(\[([^\]\[]*)\])");
      for (auto it = std::sregex_iterator(line.begin(), line.end(), token);
           it != std::sregex_iterator(); ++it)
        tokens.push_back((*it)[1]);
    }
    // Steps over both characters of "\r\n". After a last line without a break, start ends up past
    // the size and the loop stops.
    start = end + 2;
  }
  return tokens;
}

// Compares complete headings, blanks included, because the columns of the rows have to stand under
// them.
TEST(ReportHeadings3D, KiloNewtonMetreHeadingsAsTheyStand) {
  const Job job = WithUnits(true, 1);
  for (const HeadingCase& c : HeadingCases())
    EXPECT_EQ(Written([&](OutputTextFile& out) { c.write(job, out); }), c.kNm) << c.name;
}

TEST(ReportHeadings3D, EveryUnitSystemWritesItsOwnUnitsAndAnUnknownOneNone) {
  // Force and length are kept apart so that each heading can combine them in its own way, as in
  // "kN/m", "kN.m" or "m4".
  struct System {
    bool metric;
    int unitNo;
    std::string force, length;
  };
  const std::vector<System> systems = {
      {true, 1, "kN", "m"},    {true, 2, "kN", "mm"},   {true, 3, "N", "m"},
      {true, 4, "N", "mm"},    {false, 1, "lb", "in"},  {false, 2, "lb", "ft"},
      {false, 3, "lb", "yd"},  {false, 4, "cwt", "in"}, {false, 5, "cwt", "ft"},
      {false, 6, "cwt", "yd"},
  };
  for (const HeadingCase& c : HeadingCases()) {
    for (const System& s : systems) {
      const Job job = WithUnits(s.metric, s.unitNo);
      // Filled through the reference parameter of UnitTokens, so it has to be read after that
      // call, in a separate statement.
      int lines = 0;
      const auto tokens =
          UnitTokens(Written([&](OutputTextFile& out) { c.write(job, out); }), lines);
      // Without this check, units spread over two lines could still yield the right token list.
      EXPECT_EQ(lines, 1) << c.name << " " << s.force << "-" << s.length;
      EXPECT_EQ(tokens, c.tokens(s.force, s.length)) << c.name << " " << s.force << "-" << s.length;
    }
    // The first number past the end of each list: metric units run from 1 to 4, the others from 1
    // to 6.
    for (const auto& [metric, unitNo] : {std::pair{true, 5}, std::pair{false, 7}}) {
      const Job job = WithUnits(metric, unitNo);
      const std::string text = Written([&](OutputTextFile& out) { c.write(job, out); });
      int lines = 0;
      // Only the line count matters here, so the returned tokens are dropped.
      UnitTokens(text, lines);
      EXPECT_EQ(lines, 0) << c.name << ": " << text;
      // The other lines stay.
      EXPECT_FALSE(text.empty()) << c.name;
    }
  }
}

// This heading ignores the metric flag: (false, 1) expects metres, where the headings above expect
// inches. In the rows tested, 1 and 3 give metres, 2 and 4 millimetres, and 5 and 6 no unit line.
TEST(ReportHeadings3D, TranslationUnitsFollowTheUnitNumberOnly) {
  const std::string head = Text(1303) + "      U-x         U-y         U-z\r\n";
  const std::string rule = "-----------+-----------+-----------+-----------\r\n";
  const std::string metres = "               [m]         [m]         [m]\r\n";
  const std::string millimetres = "               [mm]        [mm]        [mm]\r\n";
  struct Row {
    bool metric;
    int unitNo;
    // Carries its own line break, so an empty string removes the whole line and the rule follows
    // the column heads directly.
    std::string unitLine;
  };
  for (const Row& row : std::vector<Row>{{true, 1, metres},
                                         {true, 2, millimetres},
                                         {true, 3, metres},
                                         {true, 4, millimetres},
                                         {false, 1, metres},
                                         {false, 2, millimetres},
                                         {false, 5, ""},
                                         {false, 6, ""}}) {
    const Job job = WithUnits(row.metric, row.unitNo);
    EXPECT_EQ(Written([&](OutputTextFile& out) { WriteTranslationHeading3D(job, out); }),
              head + row.unitLine + rule)
        << row.metric << " " << row.unitNo;
  }
}

TEST(ReportHeadings3D, RichTextLeads) {
  const Job job = WithUnits(true, 1);
  // Lines with only a lead, a run on the same paragraph, a bold run.
  EXPECT_EQ(Written([&](OutputTextFile& out) { WriteSelfWeightHeading3D(job, out); }, true),
            "\\par \r\n\\par \\plain\\f3\\fs16\\cf0\\b \r\n\\par " + Text(2883) + "\r\n" +
                "\\par                 [kN/m]         [kN]\r\n" +
                "\\par --------+-----------------+-----------\r\n");
  // A forces block with the third argument false: the line under the title reads number 2 and
  // Text(56), where the kN-m case with true reads Text(54).
  const std::string envelope =
      Written([&](OutputTextFile& out) { WriteEnvelopeHeading3D(job, out, false, true, 2); }, true);
  // Compares only the part before the column heads, which start with Text(1303). The last lead is
  // part of it, since it stands directly before that label. If the label were absent, find would
  // return npos and substr would take the whole text.
  EXPECT_EQ(envelope.substr(0, envelope.find(Text(1303))),
            "\\par \r\n\\par \\plain\\f4\\fs28\\cf0\\b " + Text(4900) + "\r\n" +
                "\\par \\plain\\f4\\fs20\\cf3 2  " + Text(56) + "\r\n" +
                "\\par \\plain\\f3\\fs20\\cf0\\b ");
}

TEST(ReportHeadings3D, EndOfCalculation) {
  const Job job = WithUnits(true, 1);
  // One writer for both modes; the rich text flag of Written is the only difference between the
  // two checks.
  const auto write = [&](OutputTextFile& out) { WriteEndOfCalculation3D(job, out); };
  EXPECT_EQ(Written(write), "\r\n\r\n" + Text(1775) + "\r\n");
  // Rich text gets one more line than plain text: the closing brace that ends the RTF group.
  // Anything written after it would fall outside that group.
  EXPECT_EQ(Written(write, true), "\\par \r\n\\par \r\n\\par \\plain\\f4\\fs24\\cf0\\b " +
                                      Text(1775) + "\r\n\\par }\r\n");
}

// The scientific flag sets the format in which a case starts. The writer may switch it between two
// rows, and expected then holds the bytes of both in order.
struct RowCase {
  const char* name;
  bool scientific;
  std::function<void(OutputTextFile&)> write;
  std::string expected;
};

TEST(ReportRows3D, NumberFormsAndMarks) {
  const Job kNm = WithUnits(true, 1);
  // Number 9 is no metric unit system; the self weight total uses it to show a line without its
  // unit.
  const Job unknown = WithUnits(true, 9);
  const std::vector<RowCase> cases = {
      {"displacements fixed, rotations in degrees", false,
       [](OutputTextFile& out) {
         // Translations are printed as given, while rotations go in as radians and come out in
         // degrees: -0.002 x 57.2958 = -0.11459.
         WriteDisplacementRow3D(out, 1, {0.001, -0.0025, 0.0, 0.001, 0.0, -0.002});
       },
       // 0.001 rad = 0.0572958 degrees.
       "  1       0.0010000 -0.0025000    0.0000000    0.05730    0.00000   -0.11459\r\n"},
      {"displacements E3", true,
       [](OutputTextFile& out) {
         WriteDisplacementRow3D(out, 12, {0.001, -0.0025, 0.0, 0.001, 0.0, -0.002});
       },
       " 12       1.000E-03  -2.500E-03    0.000E+00   5.730E-02  0.000E+00 -1.146E-01\r\n"},
      {"beam forces: eccentric end I, tension at J, a wide value", false,
       [](OutputTextFile& out) {
         WriteBeamForceRow3D(out, 12, 3, 104, {-10.0, 1.5, 0.0, 0.0, 2.25, -3.0},
                             {10.0, -1.5, 0.0, 0.0, 0.0, 12345678.9}, true, false);
       },
       " 12        3*        -10.00           1.50       0.00       0.00       2.25      -3.00\r\n"
       // The word stands apart from the normal force.
       "         104          10.00 tens     -1.50       0.00       0.00       0.00 12345678.90\r\n"},
      {"beam forces: compression at J, no label for N = 0 at J", true,
       [](OutputTextFile& out) {
         WriteBeamForceRow3D(out, 1, 1, 2, {4.0, 0, 0, 0, 0, 0}, {-4.0, 0, 0, 0, 0, 0}, false,
                             true);
         // With N = 0 at J blanks fill the place of the mark, so the shear starts in the same
         // column as behind "pres" above.
         WriteBeamForceRow3D(out, 2, 2, 3, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, false, false);
       },
       "  1        1      4.000E+00      0.000E+00  0.000E+00  0.000E+00  0.000E+00  0.000E+00\r\n"
       "           2*    -4.000E+00 pres"
       " 0.000E+00  0.000E+00  0.000E+00  0.000E+00  0.000E+00\r\n"
           "  2        2      0.000E+00      0.000E+00  0.000E+00  0.000E+00  0.000E+00  "
           "0.000E+00\r\n"
           "           3      0.000E+00      0.000E+00  0.000E+00  0.000E+00  0.000E+00  0.000E+00"
           "\r\n"},
      {"beam forces E3: the mark stands apart from a negative shear", true,
       [](OutputTextFile& out) {
         WriteBeamForceRow3D(out, 1, 1, 2, {4.0, 7003, 0, 0, 0, 0}, {-4.0, -7003, 0, 0, 0, 0},
                             false, false);
         // The same forces with opposite signs, so that "tens" is tested in front of a positive
         // shear.
         WriteBeamForceRow3D(out, 2, 2, 3, {-4.0, -7003, 0, 0, 0, 0}, {4.0, 7003, 0, 0, 0, 0},
                             false, false);
       },
       "  1        1      4.000E+00      7.003E+03  0.000E+00  0.000E+00  0.000E+00  0.000E+00\r\n"
       "           2     -4.000E+00 pres -7.003E+03  0.000E+00  0.000E+00  0.000E+00  0.000E+00\r\n"
       "  2        2     -4.000E+00     -7.003E+03  0.000E+00  0.000E+00  0.000E+00  0.000E+00\r\n"
       "           3      4.000E+00 tens 7.003E+03  0.000E+00  0.000E+00  0.000E+00  0.000E+00\r\n"},
      {"support forces and totals, fixed", false,
       [](OutputTextFile& out) {
         WriteSupportForceRow3D(out, 5, {1.0, -2.0, 3.0, -4.0, 5.0, -6.0});
         // The totals bring their own rule and put a label where a row has its node number. The
         // values line up with the row above because that label is exactly six characters wide,
         // which a test below checks for every language.
         WriteSupportForceTotals3D(out, {1.0, -2.0, 3.0, -4.0, 5.0, -6.0});
       },
       "  5             1.00      -2.00       3.00      -4.00       5.00      -6.00\r\n"
       "-------+-------------+----------+------------+----------+----------+---------\r\n" +
           Text(4780) +
           "          1.00      -2.00       3.00      -4.00       5.00      -6.00\r\n"},
      {"support forces E3: three blanks before Mx", true,
       [](OutputTextFile& out) {
         WriteSupportForceRow3D(out, 5, {1.0, -2.0, 3.0, -4.0, 5.0, -6.0});
       },
       "  5        1.000E+00 -2.000E+00  3.000E+00   -4.000E+00  5.000E+00 -6.000E+00\r\n"},
      {"envelope fixed and E3", false,
       [](OutputTextFile& out) {
         WriteEnvelopeRow3D(out, 7, {5.0, 3.0, 0.0, -1.25, 1e-3, -2.0});
         // Switched between two rows of one file: the format is looked up for each row, not fixed
         // when the file is created.
         AppSettings().ScientificFormat = true;
         WriteEnvelopeRow3D(out, 7, {5.0, 3.0, 0.0, -1.25, 1e-3, -2.0});
       },
       "  7            5.000      3.000      0.000     -1.250      0.001     -2.000\r\n"
       "  7        5.000E+00  3.000E+00  0.000E+00   -1.250E+00  1.000E-03 -2.000E+00\r\n"},
      {"self weight: 0.01 m2 x 7850 kg/m3 x g, 4 m", false,
       [&](OutputTextFile& out) {
         // 0.01 x 7850 = 78.5 kg/m, times 9.80665 is 769.82 N/m, and the factor 0.001 makes that
         // 0.7698 kN/m. Over 4 m the total is 3.0793 kN.
         const double q = 0.01 * 7850 * 9.80665 * 0.001;
         WriteSelfWeightRow3D(out, 7, q, 4.0 * q);
         WriteSelfWeightTotal3D(kNm, out, 4.0 * q);
         // For an unknown unit number the value stays and the bracket goes, together with the
         // blank in front of it.
         WriteSelfWeightTotal3D(unknown, out, 4.0 * q);
       },
       "    7        0.7698        3.0793\r\n" + Text(2821) + "    3.0793 [kN]\r\n" + Text(2821) +
           "    3.0793\r\n"},
      {"section properties: 18 characters fit, 25 push right", false,
       [](OutputTextFile& out) {
         // Descriptions are filled up to 18 characters, followed by four blanks before the area.
         // This one is 18 long with its ten trailing blanks, hence 14 blanks after "A".
         WriteSectionPropertyRow3D(out, 3, "HE 200 A          ", 5.38e-3, 2.1e-7, 1.1e-7, 3.69e-5,
                                   1.34e-5);
         // 25 characters are not cut off: the four blanks still follow, and all numbers move seven
         // places to the right.
         WriteSectionPropertyRow3D(out, 4, "IPE 300 with plate welded", 1, 2, 3, 4, 5);
         // Four characters, so 14 of filling plus the four blanks make 18.
         WriteSectionPropertyRow3D(out, 5, "kort", 1, 2, 3, 4, 5);
       },
       "  3    HE 200 A" + B(14) +
           "0.0053800   0.0000002   0.0000001   0.0000369    0.0000134\r\n" +
           "  4    IPE 300 with plate welded" + B(4) +
           "1.0000000   2.0000000   3.0000000   4.0000000    5.0000000\r\n" + "  5    kort" +
           B(18) + "1.0000000   2.0000000   3.0000000   4.0000000    5.0000000\r\n"},
      {"section moduli fixed and E3", false,
       [](OutputTextFile& out) {
         WriteModulusRow3D(out, 9, {1e-4, 2e-4, 3e-4, 4e-4, -5e-4});
         AppSettings().ScientificFormat = true;
         WriteModulusRow3D(out, 9, {1e-4, 2e-4, 3e-4, 4e-4, -5e-4});
       },
       "  9        0.0001000      0.0002000      0.0003000      0.0004000       -0.0005000\r\n"
       "  9       1.000E-04      2.000E-04       3.000E-04      4.000E-04       -5.000E-04\r\n"},
  };
  for (const RowCase& c : cases)
    EXPECT_EQ(Written(c.write, false, c.scientific), c.expected) << c.name;
}

// Rounding noise of a table reads 0: below 1e-12 of the largest value of
// its kind (the first three and the last three values of a row) in the
// whole table, whatever row holds it.
TEST(ReportRows3D, RoundingNoiseOfATableReadsZero) {
  // The limits come from the whole table: 1e-3 gives 1e-15 for the first three columns and 0.5
  // gives 5e-13 for the last three. Taken per row, the largest translation of the second row would
  // be 2e-15, and its 4e-16 would survive as if it were a real displacement.
  std::vector<std::array<double, 6>> rows = {
      {1e-3, -5.893e-21, 2e-4, 8.842e-21, 1.833e-16, 0.5},
      {-2e-15, 4e-16, 0.0, -1e-13, 0.2, -3e-13},
      {0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
  };
  // Works in place on the table, so it has to run before any row is written.
  WithoutNoise3D(rows);
  // Exact comparison: values above the limit must come through unchanged, not rounded. A negative
  // zero would pass as well, since it compares equal to 0.0.
  EXPECT_EQ(rows[0], (std::array<double, 6>{1e-3, 0.0, 2e-4, 0.0, 0.0, 0.5}));
  // 2e-15 is above 1e-12 of the largest translation (1e-15), 4e-16 below;
  // -1e-13 and -3e-13 are below 1e-12 of the largest moment (5e-13).
  EXPECT_EQ(rows[1], (std::array<double, 6>{-2e-15, 0.0, 0.0, 0.0, 0.2, 0.0}));
  // A table of zeros stays zero; a lone small value is its own largest.
  std::vector<std::array<double, 6>> small = {{1e-20, 0, 0, 0, 0, 0}};
  // The limit here is 1e-32, far below 1e-20. The last three columns hold only zeros, so their
  // largest value is 0 and the limit with it.
  WithoutNoise3D(small);
  EXPECT_EQ(small[0][0], 1e-20);
}

// The totals label and the tension/pressure marks stand in fixed columns:
// every language fills exactly the width of the English text.
TEST(ReportRows3D, LabelsKeepTheirColumnsInEveryLanguage) {
  // Asks for each language by its own offset, so the outcome does not depend on the language in
  // use. size() counts bytes, so a letter stored in more than one byte counts more than once.
  for (const std::int32_t offset : {DutchResOffset, EnglishResOffset, GermanResOffset}) {
    EXPECT_EQ(GetString(offset, 4780).size(), 6u) << offset;
    EXPECT_EQ(GetString(offset, 3553).size(), 5u) << offset;
    EXPECT_EQ(GetString(offset, 3554).size(), 5u) << offset;
  }
}

// Each unit line of the envelope blocks as it stands, one per force unit.
TEST(ReportHeadings3D, EnvelopeUnitLinesKeepTheirColumns) {
  // The token test above skips blanks; this one pins them. The second bracket opens 12 characters
  // after the first whatever the unit: 4 + 8 for [kN], 3 + 9 for [N], 5 + 7 for [cwt], 8 + 4 for
  // [cwt.yd].
  struct Row {
    bool metric;
    int unitNo;
    bool forces;
    std::string line;
  };
  for (const Row& row : std::vector<Row>{
           {true, 2, true,
            "           [kN]        [kN]       [kN]        [kN]       [kN]       [kN]"},
           {true, 4, true,
            "           [N]         [N]        [N]         [N]        [N]        [N]"},
           {false, 3, true,
            "           [lb]        [lb]       [lb]        [lb]       [lb]       [lb]"},
           {false, 5, true,
            "          [cwt]       [cwt]      [cwt]       [cwt]      [cwt]      [cwt]"},
           {true, 2, false,
            "           [kN.mm]     [kN.mm]    [kN.mm]     [kN.mm]    [kN.mm]     [kN.mm]"},
           {true, 3, false,
            "           [N.m]       [N.m]      [N.m]       [N.m]      [N.m]       [N.m]"},
           {true, 4, false,
            "           [N.mm]      [N.mm]     [N.mm]      [N.mm]     [N.mm]      [N.mm]"},
           {false, 6, false,
            "           [cwt.yd]    [cwt.yd]   [cwt.yd]    [cwt.yd]   [cwt.yd]    [cwt.yd]"},
       }) {
    const Job job = WithUnits(row.metric, row.unitNo);
    const std::string text = Written(
        [&](OutputTextFile& out) { WriteEnvelopeHeading3D(job, out, true, row.forces, 2); });
    // The line breaks on both sides make the match cover a whole line, so a missing leading blank
    // or an extra trailing one fails.
    EXPECT_NE(text.find("\r\n" + row.line + "\r\n"), std::string::npos)
        << row.metric << " " << row.unitNo << ": " << text;
  }
}

TEST(ReportRows3D, RichTextRowsEscapeTheDescription) {
  const std::string text = Written(
      [](OutputTextFile& out) {
        // The description is {Koker}\1, nine characters. Braces and backslash steer RTF: left as
        // they are, they would open and close a group and start a control word, so each gets a
        // backslash in front.
        WriteSectionPropertyRow3D(out, 1, "{Koker}\\1", 1, 2, 3, 4, 5);
        WriteSectionPropertyNote3D(out, "Note");
      },
      true, true);
  // Every row sets its own font run. The note differs from the row only in colour, \cf1 against
  // \cf0, and is written without a number or padding.
  EXPECT_EQ(text, "\\par \\plain\\f3\\fs16\\cf0   1    \\{Koker\\}\\\\1" + B(12) +
                      "1.000E+00   2.000E+00    3.000E+00   4.000E+00    5.000E+00\r\n"
                      "\\par \\plain\\f3\\fs16\\cf1 Note\r\n");
}

}  // namespace
}  // namespace quorv::report_tables_3d_test
