/*
 * Checks the title, unit and rule lines that open the beam tables of the text echo, by running a
 * heading writer into an in-memory file and comparing the lines it leaves. The kN-m output is
 * quoted in full from one table; other unit systems are then judged by the bracketed units they
 * show and the columns those start in, measured against the kN-m output. Further tests cover rich
 * text, an unknown unit number and other languages. Output settings and language are shared state
 * that the writers pick up while writing, so the fixture sets them before a test, and a test that
 * departs from them must do so before it writes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "echo_test_support.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/settings.h"
#include "model/text_file.h"
#include "runcontrol/echo_headings.h"

namespace quorv::echo_beam_headings_test {
namespace {

using Heading = std::function<void(const Job&, OutputTextFile&)>;

// Plain text with fixed numbers unless a test asks otherwise; the settings
// and the language come back afterwards.
class EchoHeadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppSettings().RtfOutput = false;
    AppSettings().ScientificFormat = false;
  }
  // Built together with the fixture and therefore before SetUp runs, so the values it brings back
  // are those from before the two assignments above.
  ScopedSettings settings_;
  // Language 2 is the English one that the quoted titles are written in; a test that needs another
  // language nests its own ScopedLanguage inside this one.
  ScopedLanguage language_{2};
};

// Both arguments are needed to name a system, because the unit numbers start again at 1 for the
// imperial ones: (true, 1) is kN-m and (false, 1) is lb-in. Everything else in the job keeps its
// default, so a test sets its check flags on the returned copy.
Job JobIn(bool metric, int unitNo) {
  Job job;
  job.UnitSystem.ISO_units = metric;
  job.UnitSystem.UnitNo = static_cast<std::uint8_t>(unitNo);
  return job;
}

std::vector<std::string> Lines(const std::string& bytes) {
  return SplitCrLfLines(bytes);
}

// Each call writes to a new in-memory file, so the result holds the lines of one heading and
// nothing carries over from the call before. Index 0 is therefore the heading's first line, which
// is an empty one in many of the tables, and the title then stands at index 1.
std::vector<std::string> Write(const Heading& heading, const Job& job) {
  OutputTextFile out;
  out.CreateInMemory();
  heading(job, out);
  return Lines(out.MemoryBytes());
}

// The bracketed tokens of a line with the column each starts in.
std::vector<std::pair<std::size_t, std::string>> Tokens(const std::string& line) {
  std::vector<std::pair<std::size_t, std::string>> tokens;
  // The search goes on one character after the last '[' and so also finds neighbouring tokens.
  // "Beam no.   Length  [m]    Description" gives the single pair (19, "[m]"), with columns
  // counted from 0.
  for (std::size_t open = line.find('['); open != std::string::npos;
       open = line.find('[', open + 1)) {
    const std::size_t close = line.find(']', open);
    tokens.emplace_back(open, line.substr(open, close - open + 1));
  }
  return tokens;
}

// A system as (metric, unit number) and its name in failure messages.
struct UnitCase {
  const char* name;
  bool metric;
  int unitNo;
};
// The order matters: the token lists in TokenHeadings are read with the same index, so a system
// moved here must be moved in each of those lists too. Index 0 has to stay kN-m.
const UnitCase kSystems[10] = {{"kN-m", true, 1},   {"kN-mm", true, 2},   {"N-m", true, 3},
                               {"N-mm", true, 4},   {"lb-in", false, 1},  {"lb-ft", false, 2},
                               {"lb-yd", false, 3}, {"cwt-in", false, 4}, {"cwt-ft", false, 5},
                               {"cwt-yd", false, 6}};

// One heading writer with its complete expected output, from the opening line to the rule. The
// name appears in failure messages.
struct HeadingCase {
  const char* name;
  Heading write;
  std::vector<std::string> lines;  // kN-m, plain text
};

// A function rather than a constant table, because the Text calls must run inside a test, after
// the fixture has chosen the language; at namespace scope they would run before that. Where a line
// is given as Text(n), the test fixes which text stands there and not how it is worded.
std::vector<HeadingCase> KNmHeadings() {
  return {
      {"beam lengths",
       WriteBeamLengthHead2D,
       {"", "Beam no.   Length  [m]    Description", "--------+----------------+--------------"}},
      {"prismatic",
       WritePrismaticBeamsHead,
       {"", "Beam no.  Start node End node  E-modulus  Spec.mass   Area     Moment of inertia",
        "                                [kN/m2]    [kg/m3]     [m2]        [m4]",
        "--------+-----------+-------+-----------+----------+--------------+-------------"}},
      {"tapered",
       WriteTaperedBeamsHead,
       {"", "Beam   BeginNd. EndNd.  E-modulus Spec.mass   Height begin Height end   Width",
        "                           [kN/m2]   [kg/m3]      [m]        [m]          [m]",
        "-----+---------+--------+----------+----------+-----------+-----------+---------"}},
      {"mixed",
       WriteMixedBeamsHead,
       {"",
        "Beam   Start nd. End nd. E-modulus  Spec.mass   Value  i     Value  j  Prismatic Width",
        "                          [kN/m2]    [kg/m3]     [..]         [..]       (Y/N)    [m])",
        "-------+--------+-----+-------------+-------+-------------+-------------+--------+----"}},
      {"section moduli",
       WriteSectionModuliHead,
       {"", "Beam no.      Modulus ABOVE       Modulus UNDER  Max. TENSstr. Min. COMPRESSstr.",
        "           (elastic) [m3]       (elastic) [m3]           [N/mm2]       [N/mm2]",
        "---------+----------------------+------------------+-------------+--------------"}},
      {"section moduli EC3",
       WriteSectionModuliHeadEC3,
       {"",
        "Beam no.      Modulus ABOVE       Modulus UNDER   Wp/We    Max. TENSstr.      Min. "
        "COMPRESSstr.",
        "            (elastic) [m3]       (elastic) [m3]    [-]    (plastic) [N/mm2]   (plastic) "
        "[N/mm2]",
        "Wp= plastic modulus; We= elastic modulus",
        "--------------+-------------------+--------------+---------+------------------+---------"
        "-------"}},
      {"section geometry EC3",
       WriteSectionGeometryHeadEC3,
       {Text(2709), "For stress check sections according Eurocode 3 EN 1993-1-1 (steel)",
        Text(2711),
        "                         [mm]      [mm]       [mm]             [mm]           [mm]       "
        " [Yes/No]",
        "----+-----------------+----------+----------+--------------+--------------+-------------"
        "-+--------"}},
      {"reinforcement",
       WriteReinforcementDataHead,
       {"", "Beam no.  Concrete grade  Steel grade      Cover ABOVE    Cover UNDER",
        "           C ... [N/mm2]  FeB ... [N/mm2]      [m]            [m]",
        "--------+----------------+-----------------+--------------+------------"}},
      {"shear deformation",
       WriteShearDeformationHead,
       {"", "Beam       Shapefactor    Poisson constant", " [-]         [-]                  [-]",
        "--------------------------------------------"}},
      {"plastic hinges",
       WritePlasticHingesHead,
       {"", "Beam no.  Plastic moment(Mp)  Plastic force (Np)    Alfa     Beta",
        "  [-]        [kN.m]              [kN]               [-]      [-]  ",
        "--------+--------------------+---------------------+--------+------"}},
      {"EC5 lateral buckling",
       WriteEC5LateralBucklingHead,
       {"", "**  DATA  FOR  L A T E R A L  B U C K L I N G  TO  EUROCODE 5 (TIMBER) **", Text(2654),
        Text(2655), " [-]                                    [m4]",
        "------------+-------------+----------+-----------------+------------------"}},
      {"buckling in plane",
       WriteBucklingInPlaneHead,
       {Text(2679), "Beam no.    Buckling length ratio", " [-]               [-]",
        "-------------------------------"}},
      {"buckling in and out of plane",
       WriteBucklingInOutPlaneHead,
       {Text(2681), Text(2682), Text(2683), " [-]                [-]                     [-]",
        "------------+----------------------+--------------------"}},
      {"buckling Y and Z",
       WriteBucklingYZHead,
       {Text(2684), Text(2682), Text(2685), " [-]              [-]                    [-]",
        "------------+----------------------+------------------"}},
      {"buckling out of plane",
       WriteBucklingOutOfPlaneHead,
       {"", Text(2686), "Beam no.    Buckling length ratio", Text(2687), " [-]                [-]",
        "---------------------------------"}},
      {"out-of-plane data",
       WriteOutOfPlaneDataHead,
       {"", "**  DATA  E U L E R  B U C K L I N G  O U T  O F  P L A N E **", Text(2690),
        " [-]               [-]                 [m4]",
        "------------+--------------------+-------------------"}},
  };
}

// Comparing whole vectors also catches a missing or an additional line. The job leaves
// TimberCheckEC5 at its default, which is what gives the stress titles with TENSstr. and the
// out-of-plane title with E U L E R; the next test switches it on.
TEST_F(EchoHeadingTest, EveryKNmHeadingAsQuoted) {
  // With the elastic check off the EC3 moduli heading adds its footnote.
  Job ec3 = JobIn(true, 1);
  ec3.ElasticStressCheck = false;
  for (const HeadingCase& c : KNmHeadings()) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Write(c.write, ec3), c.lines);
  }
}

TEST_F(EchoHeadingTest, TitlesThatFollowTheCheckChosen) {
  Job job = JobIn(true, 1);
  job.TimberCheckEC5 = true;
  // Index 1 is the title, behind the empty opening line. The timber check turns the tension and
  // compression limits into bending limits and takes E U L E R out of the other title.
  EXPECT_EQ(Write(WriteSectionModuliHead, job)[1],
            "Beam no.      Modulus ABOVE       Modulus UNDER  Max. BENDINGStr. Min. BENDINGStr.");
  EXPECT_EQ(Write(WriteOutOfPlaneDataHead, job)[1],
            "**  DATA   B U C K L I N G  O U T  O F  P L A N E **");
  // With the elastic check on, the EC3 moduli heading has no footnote.
  job.ElasticStressCheck = true;
  // Four lines remain: the empty one, the titles, the units and the rule. The line that explains
  // Wp and We is the one that goes.
  EXPECT_EQ(Write(WriteSectionModuliHeadEC3, job).size(), 4u);
}

// In RTF, \par starts a paragraph, \fs gives the size in half points (fs20 is 10 points), \cf
// picks a colour and \b means bold. A run's formatting stands once at its start and the lines
// after it carry just \par, so the expected strings show where a new run begins.
TEST_F(EchoHeadingTest, RichTextRunsAndTheContinuedGeometryTitles) {
  AppSettings().RtfOutput = true;
  const Job job = JobIn(true, 1);
  EXPECT_EQ(Write(WritePrismaticBeamsHead, job),
            (std::vector<std::string>{
                "\\par \\plain\\f3\\fs20\\cf0\\b ",
                "\\par Beam no.  Start node End node  E-modulus  Spec.mass   Area     Moment of "
                "inertia",
                "\\par                                 [kN/m2]    [kg/m3]     [m2]        [m4]",
                "\\par --------+-----------+-------+-----------+----------+--------------+------"
                "-------"}));
  const std::vector<std::string> geometry = Write(WriteSectionGeometryHeadEC3, job);
  // An ASSERT, because the indexes below would read past the end of a shorter result. The unit
  // line at index 3 is left to the geometry tests further down.
  ASSERT_EQ(geometry.size(), 5u);
  EXPECT_EQ(geometry[0], "\\par \\plain\\f4\\fs24\\cf0\\b " + Text(2709));
  EXPECT_EQ(geometry[1],
            "\\par \\plain\\f3\\fs16\\cf3\\b For stress check sections according Eurocode 3 EN "
            "1993-1-1 (steel)");
  // The column titles' run opens no paragraph of its own before the mark.
  EXPECT_EQ(geometry[2], "\\plain\\f3\\fs18\\cf0\\b \\par " + Text(2711));
  EXPECT_TRUE(geometry[4].starts_with("\\par \\plain\\f3\\fs18\\cf0\\b ----+"));
  const std::vector<std::string> lateral = Write(WriteEC5LateralBucklingHead, job);
  // The rule of this table has a run of its own without \b, so it is not bold, unlike the rule of
  // the geometry table above.
  EXPECT_TRUE(lateral.back().starts_with("\\par \\plain\\f3\\fs20\\cf0 -----"));
}

// For each system, the unit tokens a heading must show, in order.
struct TokenCase {
  const char* name;
  Heading write;
  // The outer index is the position of the system in kSystems, the inner one the position of the
  // token from left to right.
  std::vector<std::vector<std::string>> tokens;  // by system, kN-m first
};

// Rules that can be read from these lists: the density has two units, kg/m3 for metric and lb/in3
// for imperial systems, whatever the length unit is. The other units are made from the system's
// own force and length, so cwt-ft gives [cwt/ft2] for the E-modulus and [cwt.ft] for the plastic
// moment.
std::vector<TokenCase> TokenHeadings() {
  return {
      {"prismatic",
       WritePrismaticBeamsHead,
       {{"[kN/m2]", "[kg/m3]", "[m2]", "[m4]"},
        {"[kN/mm2]", "[kg/m3]", "[mm2]", "[mm4]"},
        {"[N/m2]", "[kg/m3]", "[m2]", "[m4]"},
        {"[N/mm2]", "[kg/m3]", "[mm2]", "[mm4]"},
        {"[lb/in2]", "[lb/in3]", "[in2]", "[in4]"},
        {"[lb/ft2]", "[lb/in3]", "[ft2]", "[ft4]"},
        {"[lb/yd2]", "[lb/in3]", "[yd2]", "[yd4]"},
        {"[cwt/in2]", "[lb/in3]", "[in2]", "[in4]"},
        {"[cwt/ft2]", "[lb/in3]", "[ft2]", "[ft4]"},
        {"[cwt/yd2]", "[lb/in3]", "[yd2]", "[yd4]"}}},
      {"tapered",
       WriteTaperedBeamsHead,
       {{"[kN/m2]", "[kg/m3]", "[m]", "[m]", "[m]"},
        {"[kN/mm2]", "[kg/m3]", "[mm]", "[mm]", "[mm]"},
        {"[N/m2]", "[kg/m3]", "[m]", "[m]", "[m]"},
        {"[N/mm2]", "[kg/m3]", "[mm]", "[mm]", "[mm]"},
        {"[lb/in2]", "[lb/in3]", "[in]", "[in]", "[in]"},
        {"[lb/ft2]", "[lb/in3]", "[ft]", "[ft]", "[ft]"},
        {"[lb/yd2]", "[lb/in3]", "[yd]", "[yd]", "[yd]"},
        {"[cwt/in2]", "[lb/in3]", "[in]", "[in]", "[in]"},
        {"[cwt/ft2]", "[lb/in3]", "[ft]", "[ft]", "[ft]"},
        {"[cwt/yd2]", "[lb/in3]", "[yd]", "[yd]", "[yd]"}}},
      {"plastic hinges",
       WritePlasticHingesHead,
       {{"[-]", "[kN.m]", "[kN]", "[-]", "[-]"},
        {"[-]", "[kN.mm]", "[kN]", "[-]", "[-]"},
        {"[-]", "[N.m]", "[N]", "[-]", "[-]"},
        {"[-]", "[N.mm]", "[N]", "[-]", "[-]"},
        {"[-]", "[lb.in]", "[lb]", "[-]", "[-]"},
        {"[-]", "[lb.ft]", "[lb]", "[-]", "[-]"},
        {"[-]", "[lb.yd]", "[lb]", "[-]", "[-]"},
        {"[-]", "[cwt.in]", "[cwt]", "[-]", "[-]"},
        {"[-]", "[cwt.ft]", "[cwt]", "[-]", "[-]"},
        {"[-]", "[cwt.yd]", "[cwt]", "[-]", "[-]"}}},
      {"out-of-plane data",
       WriteOutOfPlaneDataHead,
       {{"[-]", "[-]", "[m4]"},
        {"[-]", "[-]", "[mm4]"},
        {"[-]", "[-]", "[m4]"},
        {"[-]", "[-]", "[mm4]"},
        {"[-]", "[-]", "[in4]"},
        {"[-]", "[-]", "[ft4]"},
        {"[-]", "[-]", "[yd4]"},
        {"[-]", "[-]", "[in4]"},
        {"[-]", "[-]", "[ft4]"},
        {"[-]", "[-]", "[yd4]"}}},
      {"EC5 lateral buckling",
       WriteEC5LateralBucklingHead,
       {{"[-]", "[m4]"},
        {"[-]", "[mm4]"},
        {"[-]", "[m4]"},
        {"[-]", "[mm4]"},
        {"[-]", "[in4]"},
        {"[-]", "[ft4]"},
        {"[-]", "[yd4]"},
        {"[-]", "[in4]"},
        {"[-]", "[ft4]"},
        {"[-]", "[yd4]"}}},
  };
}

// The unit line is the one line of the heading that holds a '['.
std::string UnitLine(const std::vector<std::string>& lines) {
  // Without a '[' in the heading the result is an empty string. Tokens then finds nothing, and the
  // count check in the caller fails instead of an index running out of range.
  for (const std::string& line : lines)
    if (line.find('[') != std::string::npos) return line;
  return {};
}

TEST_F(EchoHeadingTest, OtherSystemsPutTheirTokensInTheKNmColumns) {
  for (const TokenCase& c : TokenHeadings()) {
    // The reference columns come from the writer's own kN-m output, which EveryKNmHeadingAsQuoted
    // pins to the quoted text. A deliberate move of a column is therefore made in the quoted table
    // and needs no change here.
    const auto kNm = Tokens(UnitLine(Write(c.write, JobIn(true, 1))));
    for (int s = 0; s < 10; ++s) {
      SCOPED_TRACE(std::string(c.name) + " in " + kSystems[s].name);
      const auto tokens =
          Tokens(UnitLine(Write(c.write, JobIn(kSystems[s].metric, kSystems[s].unitNo))));
      // Must stop the case on a mismatch, since the loop below uses one index for three lists.
      ASSERT_EQ(tokens.size(), c.tokens[s].size());
      for (std::size_t k = 0; k < tokens.size(); ++k) {
        EXPECT_EQ(tokens[k].second, c.tokens[s][k]);
        // A longer unit has to take its extra characters from the blanks behind it. In the
        // prismatic table [kN/m2] is 7 characters and 4 blanks, [lb/in2] is 8 characters and 3
        // blanks, and both put the density 11 columns further on.
        EXPECT_EQ(tokens[k].first, kNm[k].first);
      }
    }
  }
}

TEST_F(EchoHeadingTest, UnitLinesBuiltFromTextsAndLiterals) {
  // lb-in: the E-modulus in lb per square inch, the density in lb/in3.
  EXPECT_EQ(Write(WritePrismaticBeamsHead, JobIn(false, 1))[2],
            "                                [lb/in2]   [lb/in3]    [in2]       [in4]");
  // The mixed table's width unit keeps its own columns.
  EXPECT_EQ(Write(WriteMixedBeamsHead, JobIn(true, 4))[2],
            "                          [N/mm2]    [kg/m3]     [..]         [..]       (Y/N)    "
            "[mm])");
  // In feet the width unit follows (Y/N) after three blanks, in millimetres after four, so it
  // starts one column earlier. The equal-column check of the test above would not hold for this
  // table, which is quoted here instead.
  EXPECT_EQ(Write(WriteMixedBeamsHead, JobIn(false, 5))[2],
            "                          [cwt/ft2]  [lb/in3]    [..]         [..]       (Y/N)   "
            "[ft])");
  EXPECT_EQ(Write(WriteBeamLengthHead2D, JobIn(false, 3))[1],
            "Beam no.   Length  [yd]    Description");
  // The section moduli: the stress columns move with the millimetre text
  // and become lb/in2 in the imperial systems.
  EXPECT_EQ(Write(WriteSectionModuliHead, JobIn(true, 2))[2],
            "           " + Text(2701) + "        [N/mm2]       [N/mm2]");
  // The stresses are in lb per square inch although the length unit of this system is the foot.
  EXPECT_EQ(Write(WriteSectionModuliHead, JobIn(false, 2))[2],
            "           " + Text(2703) + "        [lb/in2]      [lb/in2]");
  Job ec3 = JobIn(true, 4);
  ec3.ElasticStressCheck = false;
  EXPECT_EQ(Write(WriteSectionModuliHeadEC3, ec3)[2],
            "            " + Text(2701) + " [-]    (plastic) [N/mm2]   (plastic) [N/mm2]");
  // This is cwt-yd. The elastic check is still off from above, and the stress units now come from
  // a text together with their spacing instead of from literals.
  ec3.UnitSystem = {false, 6};
  EXPECT_EQ(Write(WriteSectionModuliHeadEC3, ec3)[2],
            "        " + Text(2704) + "     [-]   " + Text(2707));
  // Whatever the system, the moduli keep the columns of the kN-m line.
  const auto kNm = Tokens(Write(WriteSectionModuliHead, JobIn(true, 1))[2]);
  for (const UnitCase& u : kSystems) {
    SCOPED_TRACE(u.name);
    const auto tokens = Tokens(Write(WriteSectionModuliHead, JobIn(u.metric, u.unitNo))[2]);
    ASSERT_EQ(tokens.size(), kNm.size());
    // The stress units are compared along with the moduli, so the blanks written after a modulus
    // text have to make up for its length.
    for (std::size_t k = 0; k < tokens.size(); ++k) EXPECT_EQ(tokens[k].first, kNm[k].first);
  }
}

// The system's length unit plays no part here: kN-m still gives [mm] and lb-yd still gives [in].
// Just the metric flag decides.
TEST_F(EchoHeadingTest, GeometryInMillimetresOrInchesWhateverTheLengthUnit) {
  for (const UnitCase& u : kSystems) {
    SCOPED_TRACE(u.name);
    const std::string unit = u.metric ? "[mm]" : "[in]";
    EXPECT_EQ(Write(WriteSectionGeometryHeadEC3, JobIn(u.metric, u.unitNo))[3],
              "                         " + unit + "      " + unit + "       " + unit +
                  "             " + unit + "           " + unit + "        [Yes/No]");
  }
}

// Each unit of the geometry table stands under the start of its column
// title, in every language.
TEST_F(EchoHeadingTest, GeometryTitlesStartAtTheirUnits) {
  for (const int language : {1, 2, 3}) {
    SCOPED_TRACE("language " + std::to_string(language));
    // Lives for one pass of the loop, so language 2 is back before the next one is set.
    ScopedLanguage scoped(language);
    const std::vector<std::string> lines = Write(WriteSectionGeometryHeadEC3, JobIn(true, 1));
    ASSERT_EQ(lines.size(), 5u);
    const std::string& titles = lines[2];
    const auto units = Tokens(lines[3]);
    ASSERT_EQ(units.size(), 6u);
    for (const auto& [column, token] : units) {
      // Guards the two index reads below. The read at column - 1 also relies on no unit standing
      // in column 0, which holds because the unit line starts with blanks.
      ASSERT_LT(column, titles.size()) << token;
      EXPECT_NE(titles[column], ' ') << token << " in " << titles;
      // The blank in front shows that a title starts at this column; a letter at the column alone
      // would also be found in the middle of a word.
      EXPECT_EQ(titles[column - 1], ' ') << token << " in " << titles;
    }
  }
}

// Numbers 1 to 4 are tried with both values of the metric flag and must give the same line: 1 and
// 3 metres, 2 and 4 millimetres. Numbers 5 and 6, which occur in imperial systems alone, give no
// unit line.
TEST_F(EchoHeadingTest, ReinforcementUnitsByTheUnitNumberAlone) {
  const std::string metres = "           C ... [N/mm2]  FeB ... [N/mm2]      [m]            [m]";
  const std::string millimetres =
      "           C ... [N/mm2]  FeB ... [N/mm2]      [mm]           [mm]";
  const struct {
    bool metric;
    int unitNo;
    std::string unitLine;  // empty: none
  } cases[] = {{true, 1, metres},      {true, 2, millimetres},  {true, 3, metres},
               {true, 4, millimetres}, {false, 1, metres},      {false, 2, millimetres},
               {false, 3, metres},     {false, 4, millimetres}, {false, 5, ""},
               {false, 6, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.metric) + "/" + std::to_string(c.unitNo));
    const auto lines = Write(WriteReinforcementDataHead, JobIn(c.metric, c.unitNo));
    if (c.unitLine.empty()) {
      ASSERT_EQ(lines.size(), 3u);
      // With the unit line gone, the rule moves up to index 2, directly below the titles.
      EXPECT_EQ(lines[2],
                "--------+----------------+-----------------+--------------+------------");
    } else {
      ASSERT_EQ(lines.size(), 4u);
      EXPECT_EQ(lines[2], c.unitLine);
    }
  }
}

// The metric numbers end at 4, so 9 matches no system. Each heading then comes out one line
// shorter than in KNmHeadings, for example 3 lines instead of 4 for the prismatic table. That also
// goes for the buckling heading, whose units are just [-].
TEST_F(EchoHeadingTest, AnUnknownSystemWritesNoUnitLine) {
  const Job job = JobIn(true, 9);
  EXPECT_EQ(Write(WritePrismaticBeamsHead, job).size(), 3u);
  EXPECT_EQ(Write(WritePlasticHingesHead, job).size(), 3u);
  EXPECT_EQ(Write(WriteBucklingInPlaneHead, job).size(), 3u);
  EXPECT_EQ(Write(WriteEC5LateralBucklingHead, job).size(), 5u);
}

TEST_F(EchoHeadingTest, ALanguageChangesTitlesButNoUnitColumnOrRule) {
  Job job = JobIn(true, 1);
  job.ElasticStressCheck = false;
  for (const HeadingCase& c : KNmHeadings()) {
    // Taken while the fixture's language is in force, before the inner loop changes it. The quoted
    // lines of the case are not used; the comparison is between two outputs.
    const std::vector<std::string> english = Write(c.write, job);
    for (const int language : {1, 3}) {
      SCOPED_TRACE(std::string(c.name) + " in language " + std::to_string(language));
      ScopedLanguage other(language);
      const std::vector<std::string> lines = Write(c.write, job);
      ASSERT_EQ(lines.size(), english.size());
      EXPECT_EQ(lines.back(), english.back());  // the rule
      bool titleChanged = false;
      // Written as k + 1 < size so that the rule, compared above, is left out and an empty result
      // cannot make an unsigned size - 1 wrap around.
      for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
        titleChanged |= lines[k] != english[k];
        // Units start where they did and stay what they were; only the
        // yes/no token is a word of the language.
        const auto tokens = Tokens(lines[k]);
        const auto englishTokens = Tokens(english[k]);
        ASSERT_EQ(tokens.size(), englishTokens.size()) << lines[k];
        for (std::size_t t = 0; t < tokens.size(); ++t) {
          EXPECT_EQ(tokens[t].first, englishTokens[t].first) << lines[k];
          if (englishTokens[t].second != "[Yes/No]") {
            EXPECT_EQ(tokens[t].second, englishTokens[t].second);
          }
        }
      }
      // One differing line per heading and language is enough, since some lines hold nothing but
      // units.
      EXPECT_TRUE(titleChanged);
    }
  }
}

}  // namespace
}  // namespace quorv::echo_beam_headings_test
