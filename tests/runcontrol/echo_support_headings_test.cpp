/*
 * Checks the functions that write table headings for supports, beam connections, masses and the
 * like, by comparing the lines they produce with quoted text. Written runs one writer into an
 * in-memory file and returns its lines, and the Headings table pairs the writers with their
 * expected lines for kN-m. The tests loop over that table and vary the unit system or the
 * language, or switch to RTF for two headings. Settings and language are global, so the fixture
 * puts them in a known state before each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "echo_test_support.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/settings.h"
#include "model/text_file.h"
#include "runcontrol/echo_headings.h"

namespace quorv::echo_support_headings_test {
namespace {

using Writer = std::function<void(const Job&, OutputTextFile&)>;

// Plain text, fixed notation, English, restored afterwards.
class SupportHeadings : public ::testing::Test {
 protected:
  void SetUp() override {
    AppSettings().RtfOutput = false;
    AppSettings().ScientificFormat = false;
  }
  // As members, both guards are built before SetUp runs and destroyed after the test body, so
  // changes made in either place fall within their lifetime.
  ScopedSettings settings_;
  ScopedLanguage language_{2};
};

std::vector<std::string> Lines(const std::string& bytes) {
  return SplitCrLfLines(bytes);
}

// Each call gets its own job and file, so nothing carries over in them. Leaving out the units
// gives the kN-m lines that the table quotes.
std::vector<std::string> Written(const Writer& write, TUnitSystem units = {}) {
  Job job;
  job.UnitSystem = units;
  OutputTextFile out;
  out.CreateInMemory();
  write(job, out);
  return Lines(out.MemoryBytes());
}

// The ten systems in the order kN-m, kN-mm, N-m, N-mm, lb-in .. cwt-yd.
TUnitSystem System(int index) {
  // Index 3 gives {true, 4}, index 4 gives {false, 1} and index 9 gives {false, 6}. Index 10 would
  // already give {false, 7}, which a test below uses as an unknown unit.
  return index < 4 ? TUnitSystem{true, static_cast<std::uint8_t>(index + 1)}
                   : TUnitSystem{false, static_cast<std::uint8_t>(index - 3)};
}

// Only the opening bracket counts, so tokens of different length match when the padding makes up
// for it: [m] plus nine blanks and [mm] plus eight both put the next token twelve columns further
// on.
std::vector<std::size_t> TokenColumns(const std::string& line) {
  std::vector<std::size_t> columns;
  for (std::size_t k = 0; k < line.size(); ++k) {
    if (line[k] == '[') columns.push_back(k);
  }
  return columns;
}

// The last line of kNm has to be the rule of dashes, because the language test recognises the rule
// by its position.
struct Heading {
  const char* name;
  Writer write;
  std::vector<std::string> kNm;  // every line, plain text
  int unitLine;                  // index of the unit line in kNm, -1 for none
};

// UnitTokensOfSomeSystems picks entries by position, so reordering this list breaks the indices
// there. The lambdas bind the wall and hole numbers, which gives all entries the same signature.
const std::vector<Heading>& Headings() {
  static const std::vector<Heading> headings = {
      {"prescribed displacements",
       WritePrescribedDisplacementsHead2D,
       {"", "Node no.", "                  [m]         [m]       [degrees]",
        "----------+--------------+-------------+-------------"},
       2},
      {"beam connections",
       WriteBeamConnectionsHead2D,
       {"", "Beam  Node I  Flex. stiff.  Tension stiff. Node J  Flex. stiff.  Tension stiff.",
        "       [-]      [kN.m]         [kN/m]       [-]      [kN.m]         [kN/m]",
        "-----+--------+-------------+--------------+-------+-------------+------------"},
       2},
      {"eccentricities",
       WriteEccentricitiesHead2D,
       {"", "Beam  Node I   X-direction Y-direction   Node J   X-direction Y-direction",
        "       [-]        [m]         [m]         [-]        [m]         [m]",
        "-----+--------+-----------+-------------+---------+-----------+-----------"},
       2},
      {"spring beams",
       WriteSpringBeamsHead2D,
       {"", "Beam      Subgrade constant", " [-]          [kN/m2]",
        "------------------------------"},
       2},
      {"tyings", WriteTyingsHead, {"", "Tyings between nodes", std::string(78, '-')}, -1},
      {"influence lines",
       WriteInfluenceLinesHead,
       {"", "Influence line no. Beam  no. Place", "    [-]             [-]        [m]",
        "------------------+--------+-------"},
       2},
      {"wall outline",
       [](const Job& j, OutputTextFile& o) { WriteWallOutlineHead(j, o, 2); },
       {"", "Outline + border conditions of shear wall no. 2",
        "Segment no.  Start node   End node     Delta-X    Delta-Y",
        "   [-]          [-]          [-]         [m]        [m]", std::string(60, '-')},
       3},
      {"hole outline",
       [](const Job& j, OutputTextFile& o) { WriteHoleOutlineHead(j, o, 3, 2); },
       {"", "Outline of hole no. 2 in wall no. 3",
        "Segment no.  Start node   End node     Delta-X    Delta-Y", std::string(36, '-')},
       -1},
      {"wall triangles",
       [](const Job& j, OutputTextFile& o) { WriteWallTrianglesHead(j, o, 1); },
       {"", "Node coordinates triangles (6 nodes) of wall no. 1", Text(2729),
        "Coord.            [m]      [m]      [m]      [m]      [m]      [m]", std::string(69, '-')},
       3},
      {"masses",
       WriteMassesHead2D,
       {"**** C O N C E N T R A T E D   M A S S E S  ***", "",
        "Node no.          Mass       Mass moment of inertion",
        "                   [kg]           [kg.m2]",
        "----------+---------------+--------------------------"},
       3},
  };
  return headings;
}

TEST_F(SupportHeadings, KiloNewtonMetreLinesAsQuoted) {
  for (const Heading& h : Headings()) EXPECT_EQ(Written(h.write), h.kNm) << h.name;
}

// The other nine systems keep every token in its kN-m column.
TEST_F(SupportHeadings, OtherSystemsKeepTheTokenColumns) {
  for (const Heading& h : Headings()) {
    // The tyings and hole outline entries hold -1, which must not be used as an index below.
    if (h.unitLine < 0) continue;
    const std::vector<std::size_t> kNmColumns = TokenColumns(h.kNm[h.unitLine]);
    for (int s = 1; s < 10; ++s) {
      const std::vector<std::string> lines = Written(h.write, System(s));
      // This has to stop the test, because the code below indexes both vectors with positions
      // taken from only one of them.
      ASSERT_EQ(lines.size(), h.kNm.size()) << h.name << " system " << s;
      EXPECT_EQ(TokenColumns(lines[h.unitLine]), kNmColumns) << h.name << " system " << s;
      for (std::size_t k = 0; k < lines.size(); ++k) {
        if (static_cast<int>(k) != h.unitLine) {
          EXPECT_EQ(lines[k], h.kNm[k]) << h.name;
        }
      }
    }
  }
}

TEST_F(SupportHeadings, UnitTokensOfSomeSystems) {
  struct Case {
    int heading;  // index into Headings()
    int system;
    const char* unitLine;
  };
  // Headings 4 and 7 have no unit line and must stay out of this list. Heading 9, the masses, gets
  // all ten systems in the next test.
  const Case cases[] = {
      {0, 1, "                  [mm]        [mm]      [degrees]"},
      {1, 3, "       [-]      [N.mm]         [N/mm]       [-]      [N.mm]         [N/mm]"},
      {1, 5, "       [-]      [lb.ft]        [lb/ft]      [-]      [lb.ft]        [lb/ft]"},
      {1, 9, "       [-]      [cwt.yd]       [cwt/yd]     [-]      [cwt.yd]       [cwt/yd]"},
      {2, 5, "       [-]        [ft]        [ft]        [-]        [ft]        [ft]"},
      {3, 2, " [-]          [N/m2]"},
      {3, 4, " [-]          [lb/in2]"},
      {3, 8, " [-]          [cwt/ft2]"},
      {5, 6, "    [-]             [-]        [yd]"},
      {6, 7, "   [-]          [-]          [-]         [in]       [in]"},
      {8, 3, "Coord.            [mm]     [mm]     [mm]     [mm]     [mm]     [mm]"},
  };
  for (const Case& c : cases) {
    const Heading& h = Headings()[c.heading];
    EXPECT_EQ(Written(h.write, System(c.system))[h.unitLine], c.unitLine)
        << h.name << " system " << c.system;
  }
}

// Kilograms in every metric system; pounds for the moments of inertia of
// the cwt systems too.
TEST_F(SupportHeadings, MassUnitsOfAllTenSystems) {
  const char* expected[10] = {
      "                   [kg]           [kg.m2]",  "                   [kg]           [kg.mm2]",
      "                   [kg]           [kg.m2]",  "                   [kg]           [kg.mm2]",
      "                   [lb]           [lb.in2]", "                   [lb]           [lb.ft2]",
      "                   [lb]           [lb.yd2]", "                   [cwt]          [lb.in2]",
      "                   [cwt]          [lb.ft2]", "                   [cwt]          [lb.yd2]",
  };
  for (int s = 0; s < 10; ++s) {
    EXPECT_EQ(Written(WriteMassesHead2D, System(s))[3], expected[s]) << "system " << s;
  }
}

TEST_F(SupportHeadings, UnknownUnitNumberWritesNoUnitLine) {
  // Both numbers lie one past the last of their group, 4 for metric and 6 for the others. Only the
  // unit line drops out and the rest closes up, so the masses heading shrinks from five lines to
  // four.
  for (const TUnitSystem units : {TUnitSystem{true, 5}, TUnitSystem{false, 7}}) {
    for (const Heading& h : Headings()) {
      if (h.unitLine < 0) continue;
      std::vector<std::string> expected = h.kNm;
      expected.erase(expected.begin() + h.unitLine);
      EXPECT_EQ(Written(h.write, units), expected) << h.name;
    }
  }
}

// Titles and column lines follow the language; unit lines and rules do not,
// except the degrees token of the prescribed displacements, which is a
// localized text.
TEST_F(SupportHeadings, LanguageChangesTitlesOnly) {
  for (const int languageNo : {1, 3}) {
    ScopedLanguage language(languageNo);
    for (const Heading& h : Headings()) {
      const std::vector<std::string> lines = Written(h.write);
      ASSERT_EQ(lines.size(), h.kNm.size()) << h.name;
      bool titleChanged = false;
      for (std::size_t k = 0; k < lines.size(); ++k) {
        // With unitLine -1 the first comparison is never true, so only the last line counts as
        // fixed there.
        const bool unitOrRule = static_cast<int>(k) == h.unitLine || k + 1 == lines.size();
        if (h.kNm[k].empty() || unitOrRule) {
          if (std::string(h.name) == "prescribed displacements" && static_cast<int>(k) == 2) {
            EXPECT_EQ(lines[k], "                  [m]         [m]       " + Text(534));
            // Without this check the comparison above would also pass with an untranslated text.
            EXPECT_NE(Text(534), "[degrees]");
          } else {
            EXPECT_EQ(lines[k], h.kNm[k]) << h.name << " line " << k;
          }
        } else {
          // One differing line is enough, since a column line may read the same in two languages.
          titleChanged = titleChanged || lines[k] != h.kNm[k];
        }
      }
      EXPECT_TRUE(titleChanged) << h.name << " language " << languageNo;
    }
  }
}

// Font sizes in RTF are half points, so the titles are 13 and 12 points and the lines after them
// 10. The switch back to the smaller font sits on the line right after the title, which in the
// masses heading is the empty one.
TEST_F(SupportHeadings, RichTextPrefixes) {
  AppSettings().RtfOutput = true;
  EXPECT_EQ(
      Written(WriteMassesHead2D),
      (std::vector<std::string>{
          "\\par \\plain\\f4\\fs26\\cf0\\b \\par **** C O N C E N T R A T E D   M A S S E S  ***",
          "\\par \\plain\\f3\\fs20\\cf0\\b ",
          "\\par Node no.          Mass       Mass moment of inertion",
          "\\par                    [kg]           [kg.m2]",
          "\\par ----------+---------------+--------------------------"}));
  // The wall number comes first in the arguments but last in the title: 12, 1 gives hole no. 1 in
  // wall no. 12.
  EXPECT_EQ(Written([](const Job& j, OutputTextFile& o) { WriteHoleOutlineHead(j, o, 12, 1); }),
            (std::vector<std::string>{
                "\\par ", "\\par \\plain\\f3\\fs24\\cf0\\b Outline of hole no. 1 in wall no. 12",
                "\\par \\plain\\f3\\fs20\\cf0\\b Segment no.  Start node   End node     Delta-X    "
                "Delta-Y",
                "\\par " + std::string(36, '-')}));
}

}  // namespace
}  // namespace quorv::echo_support_headings_test
