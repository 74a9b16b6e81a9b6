// Whole input echoes of small 2D jobs, byte for byte. The expected listings
// are written out line by line from the layout of the echo (styles, column
// positions, widths and decimals), with the numbers worked out by hand, so
// that a slip in any section, heading, row or separator line shows up here.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "runcontrol/input_echo_2d.h"
#include "shell/main_captions.h"

namespace quorv::input_echo_2d_whole_test {
namespace {

// The same marker has two readings in these jobs: a support component set to F is free and prints
// as blanks, while a spring constant set to F is rigid and prints as the letter F.
constexpr double F = FreeMarker;

// Settings and language as the listings below assume them, put back afterwards.
class EchoSettings {
 public:
  // The members are constructed before this body runs, so settings_ already exists when the two
  // application settings are changed. Each test declares the object first, so the echo is written
  // and the expected listing built under the same settings and language.
  EchoSettings(bool rtf, bool scientific) : language_(2) {
    AppSettings().RtfOutput = rtf;
    AppSettings().ScientificFormat = scientific;
  }

 private:
  // Members are destroyed in reverse order, so the language guard goes first and the settings
  // guard last.
  ScopedSettings settings_;
  ScopedLanguage language_;
};

// The expected listing: one entry per line, each the style the line opens
// with and its text. With rich text off every style is empty.
class Listing {
 public:
  // Both flags are fixed for the life of the listing. They select between spellings of the same
  // line, so one sequence of Line calls serves plain text, rich text, fixed and scientific
  // notation.
  explicit Listing(bool rtf, bool scientific = false) : rtf_(rtf), scientific_(scientific) {}

  // Fonts of the header's font table and colours of its colour table.
  static constexpr int SansSerif = 0, Courier = 3, Times = 4;
  // These are zero-based positions in the tables that StaticPortalListing writes at the top of a
  // rich-text file. The fourth colour entry there is pure blue, hence Blue = 3. Reordering either
  // table means changing these numbers too.
  static constexpr int Black = 0, Red = 1, Blue = 3;

  // A run opening a new paragraph; attrs is any of "\\b", "\\i", "\\ul" in that order.
  std::string Run(int font, int size, int colour = Black, std::string_view attrs = {}) const {
    // Plain text has no styles, so a line made of a style alone becomes an empty line there. It
    // still counts as a line and must stay in the listing.
    if (!rtf_) return {};
    // RTF gives font sizes in half points, hence the doubling: Run(Courier, 10) yields "\par
    // \plain\f3\fs20\cf0 ". The closing blank ends the last control word and is not part of the
    // text that follows.
    return "\\par \\plain\\f" + std::to_string(font) + "\\fs" + std::to_string(2 * size) + "\\cf" +
           std::to_string(colour) + std::string(attrs) + " ";
  }
  std::string Cn10() const { return Run(Courier, 10); }
  std::string Cn10b() const { return Run(Courier, 10, Black, "\\b"); }
  std::string Tnr10() const { return Run(Times, 10); }
  std::string Tnr12b() const { return Run(Times, 12, Black, "\\b"); }
  std::string Tnr12bi() const { return Run(Times, 12, Black, "\\b\\i"); }
  // Opens a paragraph without \plain, so the font, size and colour of the preceding run stay in
  // force. A heading therefore sets its style once and continues with Par.
  std::string Par() const { return rtf_ ? "\\par " : ""; }
  // Text of the job as a rich-text run holds it.
  std::string Escaped(std::string_view plain, std::string_view rtf) const {
    // Both spellings are passed in rather than derived, so the escaping done by the echo is
    // compared with a handwritten result and not with a second implementation of it.
    return std::string(rtf_ ? rtf : plain);
  }
  // A row in fixed or in scientific notation.
  std::string N(std::string_view fixed, std::string_view scientific) const {
    // The two texts may differ in padding as well as in the numbers, because the column widths of
    // the notations are not the same. Each must be a complete row, trailing blanks included.
    return std::string(scientific_ ? scientific : fixed);
  }

  // The text carries no line end; ExpectListing adds CR LF when it joins the lines. Called without
  // an argument it records a blank line.
  void Line(std::string text = {}) { lines_.push_back(std::move(text)); }
  // A heading of the common shape: style line, column titles, units, rule.
  void Heading(std::string_view columns, std::string_view units, std::string_view rule) {
    // The style stands on a line of its own here, so a heading takes four lines and in plain text
    // starts with an empty one. LoadColumns puts the titles on the style line instead and takes
    // three. Mixing up the two shifts the rest of the listing by one line.
    Line(Cn10b());
    Line(Par() + std::string(columns));
    Line(Par() + std::string(units));
    Line(Par() + std::string(rule));
  }
  // The column lines of a load table: titles in the style line, units, rule.
  void LoadColumns(std::string_view columns, std::string_view units, std::string_view rule) {
    Line(Cn10b() + std::string(columns));
    Line(Par() + std::string(units));
    Line(Par() + std::string(rule));
  }

  // Returns a reference into the listing, so it may be used only while the listing lives. The
  // temporaries passed to ExpectListing last until that call has returned.
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  bool rtf_;
  bool scientific_;
  std::vector<std::string> lines_;
};

// Splits at CR LF only, so a lone CR or LF stays inside its line and shows up as a difference. A
// CR LF at the very end adds no empty line after it: "a", CR LF, CR LF gives "a" and "". Empty
// input gives no lines at all.
std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      // The marker makes an unterminated last line differ from the expected text even when its
      // visible characters agree.
      lines.push_back(bytes.substr(start) + "<no CR LF at the end>");
      break;
    }
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// Line by line, so that a failure names the line; then the bytes as a whole.
void ExpectListing(const std::string& actualBytes, const Listing& expected) {
  const std::vector<std::string> actual = SplitLines(actualBytes);
  const std::vector<std::string>& want = expected.Lines();
  // Stops reporting after twelve differing lines, since one line too many or too few can make the
  // lines after it differ as well.
  int reported = 0;
  // Runs to the longer of the two lists, so surplus and absent lines are reported too, with
  // "<missing>" on the side that has ended.
  for (std::size_t k = 0; k < std::max(actual.size(), want.size()) && reported < 12; ++k) {
    const std::string a = k < actual.size() ? actual[k] : "<missing>";
    const std::string w = k < want.size() ? want[k] : "<missing>";
    if (a != w) {
      ADD_FAILURE() << "line " << k + 1 << "\n  expected: [" << w << "]\n  actual:   [" << a << "]";
      ++reported;
    }
  }
  // Checked separately because the loop may have stopped at its limit before it reached the end of
  // the longer list.
  EXPECT_EQ(actual.size(), want.size());
  // The byte comparison runs only after the lines agree; otherwise it would repeat the same
  // differences as one long string.
  if (reported == 0 && actual.size() == want.size()) {
    std::string joined;
    // The last line gets its CR LF as well, so the file has to end with one.
    for (const std::string& line : want) joined += line + "\r\n";
    EXPECT_EQ(actualBytes, joined);
  }
}

std::string ReadBytes(const std::string& path) {
  // Binary mode keeps CR LF as two bytes on Windows, where text mode would turn them into a single
  // LF. A file that can't be opened reads as an empty string, and the comparison then reports the
  // expected lines as missing.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A fixed clock and locale for the "Date is: " line.
InputEchoEnvironment FixedEnvironment() {
  // The echo gets its file check, clock and locale through these hooks. That makes the result
  // independent of the machine's time and regional settings, and of whether another program holds
  // the file.
  InputEchoEnvironment env;
  env.FileHeldByOtherProgram = [](const std::string&) { return false; };
  env.Now = [] { return QDateTime(QDate(2026, 3, 7), QTime(9, 5, 4), Qt::UTC); };
  env.Locale = QLocale(QLocale::English, QLocale::UnitedStates);
  return env;
}

// The system's short date and long time of the fixed clock.
std::string DateLine(const InputEchoEnvironment& env) {
  // Formatted by QLocale from the same environment the echo receives, not spelled out as a
  // literal, so the expected text follows the short and long formats of the Qt library in use.
  const QDateTime now = env.Now();
  return "Date is: " + (env.Locale.toString(now.date(), QLocale::ShortFormat) + " " +
                        env.Locale.toString(now.time(), QLocale::LongFormat))
                           .toStdString();
}

// A portal of 4 nodes and 3 prismatic steel beams in kN-m: node 1 fixed,
// node 2 on springs with its Y displacement prescribed, node 3 on a roll at
// 30 degrees, node 4 pinned with a settlement; a hinge at the J end of beam 2,
// an elastic flexural connection at I of beam 3, an offset at I of beam 2;
// two base cases with nodal loads, one beam load of every kind in case 1 and
// self weight on.
Job StaticPortal() {
  // Nothing below switches on self weight or static calculation, or switches off stresses and
  // reinforcement. The listing relies on what a new Job and the three sizing calls provide for
  // these.
  Job job;
  job.NodeCount = 4;
  job.BeamCount = 3;
  job.BaseCaseCount = job.EnteredBaseCaseCount = 2;
  // The sizing calls are given nothing but the job, so the counts have to be in place before them.
  // The element assignments further down need the arrays to have their length already.
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  // The listing expects "Portal frame A" without this trailing carriage return, which would
  // otherwise end up inside the line.
  job.HeaderText = "Portal frame A\r";

  // Index bases differ between the arrays of a job. The first entry here is node 1 and
  // NodeRollSupport[2] is node 3, while NodeSupports, NodeRollAngle and the spring arrays are
  // indexed by the node number itself.
  job.NodeCoords = {{0.0, 0.0, 0.0}, {0.0, 4.5, 0.0}, {6.25, 4.5, 0.0}, {6.25, 0.0, 0.0}};
  // The first three places are X, Y and rotation, the components a 2D job lists. A zero is a
  // displacement prescribed as zero, so this row prints three values of 0.000.
  job.NodeSupports[1] = {0.0, 0.0, 0.0, F, F, F};
  job.NodeSupports[2] = {F, 0.0, F, F, F, F};
  job.NodeSupports[3] = {F, 0.0, F, F, F, F};
  job.NodeRollSupport[2] = true;  // node 3
  // Stored in radians and listed in degrees: pi / 6 appears as 30.000. The roll line takes the
  // place of the displacement values of node 3.
  job.NodeRollAngle[3] = std::numbers::pi / 6.0;
  // X is held at zero, Y is prescribed as 10 mm downwards and the rotation is free, which gives
  // 0.000, -0.010 and a blank column.
  job.NodeSupports[4] = {0.0, -0.01, F, F, F, F};

  job.SpringNodeCount = 1;
  job.SpringNodes.resize(1);
  job.SpringNodes.Nodes[1] = 2;
  // The Y constant is entered but the component is prescribed; rotation rigid.
  job.SpringNodes.Constants[1] = {0.0, 2500.0, 800.0, F, 0.0, 0.0, 0.0};

  job.BeamNodes = {{1, 2}, {2, 3}, {4, 3}};
  auto& rows = job.BeamProps.PropertyRows;
  rows[0][PropEModulus] = rows[1][PropEModulus] = rows[2][PropEModulus] = 2.1e8;
  rows[0][PropDensity] = rows[1][PropDensity] = rows[2][PropDensity] = 7850.0;
  // Beam 3 equals beam 1, beam 2 does not: every row is listed.
  rows[0][PropVi] = rows[2][PropVi] = 0.00538;
  rows[0][PropVj] = rows[2][PropVj] = 8.36e-5;
  rows[1][PropVi] = 0.00626;
  rows[1][PropVj] = 1.16e-4;

  job.BeamEndStiffness2D[1].FlexuralJ = 0.0;
  job.HingeCount = 1;
  // A pair of beam number and end, where 2 is the J end. It describes the same hinge as the zero
  // flexural stiffness set for beam index 1 above, so the two have to be changed together.
  job.HingeList = {{2, 2}};
  job.BeamEndStiffness2D[2].FlexuralI = 5000.0;
  job.BeamEccentricities[1] = {0.25, 0.0, 0.0, 0.0, 0.0, 0.0};
  job.EccentricConnectionsPresent = false;  // the echo finds the offset itself

  // The surrounding blanks must not reach the listing. The braces are there for the rich-text
  // case: they delimit groups in RTF, so the echo has to write them with a backslash.
  job.BaseCaseTexts[1] = "  Dead load {G}  ";
  job.BaseCaseTexts[2] = "Wind";
  // The index is 3 * (node - 1) + component, with components 0, 1 and 2 for X, Y and moment. Node
  // 2 in X gives 3, and node 3 in Y gives 3 * 2 + 1 = 7, the two places flagged as present below.
  job.NodalLoads[0][3 * (2 - 1) + 0] = 10.0;
  job.NodalLoads[0][3 * (3 - 1) + 1] = -25.0;
  job.NodalLoadsPresent[0][3] = job.NodalLoadsPresent[0][7] = true;
  job.NodalLoadCounts[0] = 2;
  job.NodalLoads[1][3 * (3 - 1) + 2] = 12.5;
  // Index 8 is 3 * (3 - 1) + 2, the moment on node 3. The flag, the value and the count describe
  // the same load and have to agree.
  job.NodalLoadsPresent[1][8] = true;
  job.NodalLoadCounts[1] = 1;

  // Load arrays are zero-based by base case and by load, but the Beam field holds the beam number
  // from 1. The count is kept apart from the array length and is set by hand after each resize.
  job.PointLoads[0].resize(1);
  job.PointLoads[0].Beam[0] = 2;
  job.PointLoads[0].Distance[0] = 3.0;
  job.PointLoads[0].Angle[0] = 90.0;
  job.PointLoads[0].Size[0] = 20.0;
  job.PointLoadCounts[0] = 1;

  job.DistributedLoads[0].resize(1);
  job.DistributedLoads[0].Beam[0] = 2;
  job.DistributedLoads[0].SizeI[0] = 5.0;
  job.DistributedLoads[0].SizeJ[0] = 7.5;
  job.DistributedLoads[0].Angle[0] = 270.0;
  // Marks the angle as global, so this row ends in G. The point, block and triangular loads leave
  // the flag alone and are listed with L.
  job.DistributedLoads[0].Global[0] = true;
  job.DistributedLoadCounts[0] = 1;

  job.BlockLoads[0].resize(1);
  job.BlockLoads[0].Beam[0] = 1;
  job.BlockLoads[0].DistanceLeft[0] = 1.0;
  job.BlockLoads[0].SizeLeft[0] = 4.0;
  job.BlockLoads[0].DistanceRight[0] = 3.0;
  job.BlockLoads[0].SizeRight[0] = 6.0;
  job.BlockLoads[0].Angle[0] = 0.0;
  job.BlockLoadCounts[0] = 1;

  job.MomentLoads[0].resize(1);
  job.MomentLoads[0].Beam[0] = 3;
  job.MomentLoads[0].Distance[0] = 2.0;
  job.MomentLoads[0].Size[0] = -7.5;
  job.MomentLoadCounts[0] = 1;

  job.TriangularLoads[0].resize(1);
  job.TriangularLoads[0].Beam[0] = 1;
  job.TriangularLoads[0].Distance[0] = 2.25;
  job.TriangularLoads[0].Size[0] = 3.0;
  job.TriangularLoads[0].Angle[0] = 90.0;
  job.TriangularLoadCounts[0] = 1;

  // Six points on beam 2, global angle 90: both point lines are written.
  job.ArbitraryLoadsPresent[0] = true;
  job.ArbitraryLoads.Global[0][1] = true;
  auto& points = job.ArbitraryLoads.Points[0][1];
  // Place 1 holds the angle. Point p then has its coordinate at 2p and its value at 2p + 1, so the
  // sixth point lies at 12 and 13 with 5 and 1.
  points[1] = 90.0;
  const double xy[] = {0, 0, 1, 2, 2, 4, 3, 4, 4, 2, 5, 1};
  // Fills places 2 to 13. The places of points 7 to 10 keep their initial values, which the second
  // point line lists as zeros.
  for (int k = 0; k < 12; ++k) points[2 + k] = xy[k];

  job.TemperatureLoads.resizeLoads(0, 1);
  job.TemperatureLoads.Beams[0][0] = 3;
  // The order is mean increase, gradient and expansion coefficient, as in the columns of the
  // temperature table.
  job.TemperatureLoads.Values[0][0] = {20.0, 5.0, 1.2};
  job.TemperatureLoadCounts[0] = 1;
  return job;
}

// The listing of StaticPortal() saved under `name`.
Listing StaticPortalListing(bool rtf, bool scientific, const std::string& name,
                            const std::string& date, bool echoTail) {
  // The lines must be added in file order, because the comparison goes by position. A line that
  // differs between plain and rich text still has to exist in both, apart from the two tables at
  // the start and the closing brace at the end.
  Listing e(rtf, scientific);
  const int TNR = Listing::Times, CN = Listing::Courier;
  if (rtf) {
    e.Line(
        "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fnil MS Sans Serif;}{\\f1\\fnil "
        "Symbol;}{\\f2\\fswiss\\fprq2 System;}{\\f3\\fnil Courier New;}{\\f4\\fnil Times New "
        "Roman;}{\\f5\\fnil Arial;}}");
    e.Line(
        "{\\colortbl\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green128\\blue0;"
        "\\red0\\green0\\blue255;\\red255\\green255\\blue0;\\red0\\green255\\blue255;"
        "\\red255\\green0\\blue255;\\red0\\green255\\blue0;\\red128\\green128\\blue128;"
        "\\red192\\green192\\blue192;\\red128\\green0\\blue0;\\red0\\green0\\blue128;"
        "\\red128\\green128\\blue0;\\red128\\green0\\blue128;\\red192\\green192\\blue192;"
        "\\red0\\green128\\blue128;}");
  }
  // Header.
  e.Line(rtf ? "\\deflang1033\\pard \\plain\\f3\\fs20\\cf0 " : "");
  e.Line(e.Run(Listing::SansSerif, 14, Listing::Red, "\\b\\ul") +
         "QUORVEL program - displacement method (Statical calculation)");
  e.Line(e.Par());
  e.Line(e.Tnr10() + "Version: " + std::string(VersionText));
  e.Line(e.Par() + date);
  e.Line(e.Par());
  e.Line(e.Tnr10() + "Portal frame A");
  e.Line(e.Par());
  e.Line(e.Tnr10() + "Saved as: " + name);
  // Options: only the static lines apply.
  e.Line(e.Par() + e.Run(TNR, 10, Listing::Blue, "\\b"));
  e.Line(e.Par() + "Stresses are NOT calculated");
  e.Line(e.Par());
  e.Line(e.Par() + "Reinforcement is NOT calculated");
  e.Line(e.Par());
  e.Line(e.Par());
  e.Line(e.Run(TNR, 14, Listing::Black, "\\b\\ul") + "**** D A T A   I N P U T   ****");
  e.Line(e.Tnr10());
  e.Line(e.Par());

  // 1 Node coordinates.
  e.Line(e.Tnr12b() + "** N O D A L   I N P U T   **");
  e.Heading("Node  no.       X-coordinate       Y-coordinate",
            "                   [m]                [m]",
            "------------+------------------+---------------------");
  e.Line(e.Cn10() + e.N("    1               0.000              0.000",
                        "    1           0.000E+00          0.000E+00"));
  e.Line(e.Cn10() + e.N("    2               0.000              4.500",
                        "    2           0.000E+00          4.500E+00"));
  e.Line(e.Cn10() + e.N("    3               6.250              4.500",
                        "    3           6.250E+00          4.500E+00"));
  e.Line(e.Cn10() + e.N("    4               6.250              0.000",
                        "    4           6.250E+00          0.000E+00"));
  e.Line(e.Par());
  e.Line(e.Par());

  // 3 Spring-supported nodes.
  e.Line(e.Tnr12b() + "** S P R I N G  S U P P O R T E D  N O D E S   **");
  e.Line(e.Cn10());
  e.Line(e.Par() + "F = fixed support");
  e.Line(e.Par());
  // Taken from the text table, unlike the column titles of the other sections, so this line
  // follows a change of that text instead of detecting it.
  e.Line(e.Cn10b() + Text(2716));
  e.Line(e.Par() + "   [-]            [kN/m]                     [kN/m]              [kN.m/rad]");
  e.Line(e.Par() + "----------+--------------------------+------------------------+--------------");
  e.Line(e.Cn10() +
         e.N("    2            2500.000       Prescribed. transl.               F      ",
             "    2           2.500E+03       Prescribed. transl.               F      "));
  e.Line(e.Par());
  e.Line(e.Par());

  // 4 Beam input title, continued by the style line of 6 (all prismatic).
  e.Line(e.Tnr12b() + "** B E A M   I N P U T  **" + e.Cn10b());
  e.Line(e.Par() +
         "Beam no.  Start node End node  E-modulus  Spec.mass   Area     Moment of inertia");
  e.Line(e.Par() + "                                [kN/m2]    [kg/m3]     [m2]        [m4]");
  e.Line(e.Par() +
         "--------+-----------+-------+-----------+----------+--------------+-------------");
  e.Line(e.Cn10() +
         e.N("  1             1       2    210000000   7850.000   0.0053800000   0.0000836000",
             "  1             1       2     2.100E+08   7.85E+03    5.380E-03     8.360E-05"));
  e.Line(e.Cn10() +
         e.N("  2             2       3    210000000   7850.000   0.0062600000   0.0001160000",
             "  2             2       3     2.100E+08   7.85E+03    6.260E-03     1.160E-04"));
  e.Line(e.Cn10() +
         e.N("  3             4       3    210000000   7850.000   0.0053800000   0.0000836000",
             "  3             4       3     2.100E+08   7.85E+03    5.380E-03     8.360E-05"));

  // 12 Prescribed displacements.
  e.Line(e.Par());
  e.Line(e.Par());
  e.Line(e.Tnr12b() + "** P R E S C R I B E D   D I S P L A C E M E N T S  **");
  e.Heading("Node no.", "                  [m]         [m]       [degrees]",
            "----------+--------------+-------------+-------------");
  e.Line(e.Cn10() + e.N("   1             0.000         0.000         0.000",
                        "   1           0.00E+0       0.00E+0       0.00E+0"));
  // Only Y is prescribed at node 2. The free components print as blanks of the column width, and
  // the blanks of the last column remain at the end of the line.
  e.Line(e.Cn10() + e.N("   2                         0.000      ",
                        "   2                       0.00E+0      "));
  e.Line(e.Cn10() + "   3   roll-support   angle (Global)=   30.000 [degrees]");
  e.Line(e.Cn10() + e.N("   4             0.000        -0.010      ",
                        "   4           0.00E+0      -1.00E-2      "));

  // 13 Beam connections.
  e.Line(e.Par());
  e.Line(e.Tnr12b() + "**     T Y P E   O F   B E A M C O N N E C T I O N        **");
  e.Line(e.Tnr10());
  e.Line(e.Par() + "Node  FIXED to beam:  'F'");
  e.Line(e.Par() + "Node HINGED to beam:  'H'");
  e.Line(e.Par());
  e.Heading("Beam  Node I  Flex. stiff.  Tension stiff. Node J  Flex. stiff.  Tension stiff.",
            "       [-]      [kN.m]         [kN/m]       [-]      [kN.m]         [kN/m]",
            "-----+--------+-------------+--------------+-------+-------------+------------");
  // Beam 1 has no row because both of its ends are fully fixed. A zero stiffness prints as "H", a
  // finite one as its number and a rigid one as "F".
  e.Line(e.Cn10() +
         "   2     2         \"F\"           \"F\"          3         \"H\"           \"F\"   ");
  e.Line(e.Cn10() +
         e.N("   3     4           5000        \"F\"          3         \"F\"           \"F\"   ",
             "   3     4       5.00E+03        \"F\"          3         \"F\"           \"F\"   "));
  e.Line(e.Par());

  // 14 Eccentric connections.
  e.Line(e.Par());
  e.Line(e.Par());
  e.Line(e.Tnr12b() + "**     E C C E N T R I C    B E A M C O N N E C T I O N S      **");
  e.Line(e.Tnr10());
  e.Line(e.Par() + "The eccentric beam connections refer to the node in the direction of the");
  e.Line(e.Par() + "GLOBAL X-Y system of axes.");
  e.Line(e.Par());
  e.Heading("Beam  Node I   X-direction Y-direction   Node J   X-direction Y-direction",
            "       [-]        [m]         [m]         [-]        [m]         [m]",
            "-----+--------+-----------+-------------+---------+-----------+-----------");
  e.Line(e.Cn10() + e.N("   2     2         0.250       0.000        3         0.000       0.000",
                        "   2     2      2.50E-01    0.00E+00        3      0.00E+00    0.00E+00"));

  // Loads.
  e.Line(e.Par());
  e.Line(e.Par());
  e.Line(e.Tnr12b() + "****    L O A D S      *****");

  // Shared by both base cases, as is nodalColumns below. Both capture the listing by reference and
  // append to it, so the place of the call decides where the lines land.
  const auto caseHeading = [&](int number, const std::string& text) {
    e.Line(e.Par());
    e.Line(e.Run(TNR, 14, Listing::Red, "\\b\\ul") + "Base load case number " +
           std::to_string(number));
    e.Line(e.Run(TNR, 10, Listing::Black, "\\b"));
    e.Line(e.Par() + text);
    e.Line(e.Par());
  };
  const auto nodalColumns = [&] {
    e.Line(e.Par());
    e.Line(e.Tnr12bi() + "** N O D A L   L O A D S  **");
    e.LoadColumns("Node  no.           F-x             F-y           Moment",
                  "                    [kN]            [kN]          [kN.m]",
                  "---------+-------------------+--------------+---------------");
  };

  // Base case 1.
  caseHeading(1, e.Escaped("Dead load {G}", "Dead load \\{G\\}"));
  nodalColumns();
  // A component without a load is left blank, and the row ends after its last value without
  // trailing blanks, unlike the rows of the prescribed displacements.
  e.Line(e.Cn10() + e.N("  2               10.0000", "  2               1.00E+1"));
  e.Line(e.Cn10() + e.N("  3                             -25.0000",
                        "  3                             -2.50E+1"));
  e.Line(e.Par());
  e.Line(e.Tnr12bi() + "**** B E A M   L O A D S  ****");

  // Self weight g rho A u, u = 0.001 in kN-m: 9.80665 x 7850 x 0.00538e-3 =
  // 0.414164 kN/m (beams 1 and 3, 4.5 m: 1.863739 kN); 9.80665 x 7850 x
  // 0.00626e-3 = 0.481909 kN/m on beam 2, 6.25 m between the nodes less the
  // 0.25 m offset at I = 6.0 m: 2.891452 kN; total 6.618930 kN.
  e.Line(e.Par());
  e.Line(e.Tnr12b() + "** S E L F  W E I G H T **");
  e.Line(e.Par() + e.Run(TNR, 9, Listing::Black, "\\i") +
         "Angle of the force of gravity with the X-axis of the global system is:  90.00 [degrees]");
  // Written out by hand because Run would begin with \par. This style change continues the
  // paragraph of the angle line above.
  e.Line(rtf ? "\\plain\\f3\\fs20\\cf0\\b " : "");
  e.Line(e.Par() + "Beam no. Start node(1)  End node(2)    Value(1)    Value(2)     Total");
  e.Line(e.Par() + "                                         [kN/m]      [kN/m]      [kN]");
  e.Line(e.Par() + "--------+--------------+--------------+-----------+-----------+--------");
  e.Line(e.Cn10() + e.N("    1        1              2           0.4142      0.4142       1.8637",
                        "    1        1              2        4.142E-01   4.142E-01    1.864E+00"));
  e.Line(e.Cn10() + e.N("    2        2              3           0.4819      0.4819       2.8915",
                        "    2        2              3        4.819E-01   4.819E-01    2.891E+00"));
  e.Line(e.Cn10() + e.N("    3        4              3           0.4142      0.4142       1.8637",
                        "    3        4              3        4.142E-01   4.142E-01    1.864E+00"));
  e.Line(e.Par() +
         e.N("Total self weight is:     6.6189 [kN]", "Total self weight is:  6.619E+00 [kN]"));

  e.Line(e.Par());
  e.Line(e.Tnr12b() + "** P O I N T   F O R C E S  **");
  e.LoadColumns("Beam no.   Start node  Distance-start node Angle(X-axis) Value   Global/Local",
                "                            [m]              [degrees]     [kN]       [G/L]",
                "-------+-------------+---------------------+------------+--------+----------");
  e.Line(e.Cn10() +
         e.N("  2         2           3.000                  90.00      20.000       L",
             "  2         2           3.000                  90.00     2.00E+1       L"));

  e.Line(e.Par());
  // Two separator lines come before this table, whereas the other beam load tables have one.
  e.Line(e.Par());
  e.Line(e.Tnr12b() + "** D I S T R I B U T E D   L O A D S  **");
  e.LoadColumns("Beam no. Start node(1)  End node(2) Angle(X-axis) Value(1)    Value(2)    Gl/Loc",
                "                                      [degrees]     [kN/m]      [kN/m]     [G/L]",
                "-------+-------------+--------------+-----------+-----------+------------+------");
  e.Line(e.Cn10() +
         e.N("    2        2             3           270.00       5.000       7.500      G",
             "    2        2             3           270.00     5.00E+0     7.50E+0      G"));

  e.Line(e.Par());
  e.Line(e.Tnr12b() + "** B L O C K   L O A D S  **");
  e.LoadColumns(
      "Beam no. Startnode  Startblock Endblock Blockangle(X-axis) 'Q1'      'Q2'   Gl/Loc",
      "                      [m]        [m]         [degrees]     [kN/m]   [kN/m]   [G/L]",
      "-------+----------+-----------+---------+----------------+--------+---------+-----");
  e.Line(e.Cn10() +
         e.N("    1       1        1.000      3.000          0.00         4.000    6.000   L",
             "    1       1        1.000      3.000          0.00       4.00E+0  6.00E+0   L"));

  e.Line(e.Par());
  e.Line(e.Tnr12b() + "** M O M E N T S  **");
  e.LoadColumns("Beam  no.  Start node  Dist. to start node    Value   (to GLOBAL system of axes)",
                "                              [m]              [kN.m]",
                "-------+--------------+--------------------+------------------------------------");
  e.Line(e.Cn10() + e.N("    3      4                2.000              -7.500",
                        "    3      4                2.000            -7.50E+0"));

  e.Line(e.Par());
  e.Line(e.Tnr12b() + "** T R I A N G U L A R   L O A D S  **");
  e.LoadColumns("Beam no. Start node  Dist. top->start node Angle(X-axis) Value    Gl./Loc.",
                "                          [m]                [degrees]    [kN/m]    [G/L]",
                "-------+------------+----------------------+------------+---------+---------");
  e.Line(e.Cn10() + e.N("    1      1               2.250               90.00       3.000     L",
                        "    1      1               2.250               90.00     3.00E+0     L"));

  e.Line(e.Par());
  e.Line(e.Tnr12b() + "** A R B I T R A R Y   D I S T R I B U T E D   L O A D  **");
  e.Line(e.Cn10b());
  e.Line(e.Par() + "Beam no. Gl./Loc. Angle(X-as)");
  e.Line(e.Par() + " [-]      (G/L)    [degrees]");
  e.Line(e.Par() + "-------+---------+------------");
  e.Line(e.Cn10() + "  2        G       90.000");
  e.Line(e.Run(CN, 8) +
         "  XCoord1  Value1     XCoord2  Value2     XCoord3  Value3     XCoord4  Value4     "
         "XCoord5  Value5");
  // A point line holds five pairs of coordinate and value, so the ten possible points take two
  // lines. Each value is followed by a blank, including the last one.
  e.Line(e.Par() +
         e.N("    0.000     0.000     1.000     2.000     2.000     4.000     3.000     4.000     "
             "4.000     2.000 ",
             " 0.00E+00  0.00E+00  1.00E+00  2.00E+00  2.00E+00  4.00E+00  3.00E+00  4.00E+00  "
             "4.00E+00  2.00E+00 "));
  e.Line(e.Par() +
         "  XCoord6  Value6     XCoord7  Value7     XCoord8  Value8     XCoord9  Value9    "
         "XCoord10  Value10");
  e.Line(e.Par() +
         e.N("    5.000     1.000     0.000     0.000     0.000     0.000     0.000     0.000     "
             "0.000     0.000 ",
             " 5.00E+00  1.00E+00  0.00E+00  0.00E+00  0.00E+00  0.00E+00  0.00E+00  0.00E+00  "
             "0.00E+00  0.00E+00 "));
  e.Line(e.Par() +
         "---------+--------+----------+-- -----+----------+--------+----------+--------+------"
         "----+--------+-----");

  e.Line(e.Par());
  // The unit strings below are split after each \xB0 because a hexadecimal escape takes in as many
  // hex digits as follow it, and the C of the unit is one.
  e.Line(e.Tnr12b() + "** T E M P E R A T U R E    L O A D S  **");
  // The degree sign is the Windows-1252 byte.
  e.LoadColumns("Beam no.    Mean increase         Gradient above-under  Expansion coefficient",
                "                   [\xB0"
                "C]                   [\xB0"
                "C/m]               [1/\xB0"
                "C] * 1E-5",
                "--------+-------------------------+---------------------+----------------------");
  e.Line(e.Cn10() + e.N("    3             20.000                  5.000                  1.200",
                        "    3            2.00E+1                5.00E+0                  1.200"));

  // Base case 2: a moment only, and under self weight the beam-load heading alone.
  caseHeading(2, "Wind");
  nodalColumns();
  e.Line(e.Cn10() + e.N("  3                                             12.5000",
                        "  3                                             1.25E+1"));
  e.Line(e.Par());
  e.Line(e.Tnr12bi() + "**** B E A M   L O A D S  ****");

  // Only an echo written to the file named "Echo" is expected to have this ending. The files with
  // the extension qvu stop after the last load section.
  if (echoTail) {
    e.Line(e.Par() + " ");
    e.Line(e.Run(TNR, 10, Listing::Black, "\\b") + "*** End echo of input data");
    // Closes the group opened by the first brace of the file, without which the RTF document would
    // be incomplete.
    if (rtf) e.Line("\\par }");
  }
  return e;
}

// GoogleTest makes a new fixture object for each test, so every test starts with its own
// directory, program state and list of recorded events. The directory is removed together with the
// fixture.
class WholeEcho2D : public ::testing::Test {
 protected:
  std::string PathOf(const std::string& name) const {
    // The path has to be absolute and the same string on both sides, since the echo prints it
    // after "Saved as: " and the listing expects it there.
    return QDir(dir_.path()).absoluteFilePath(QString::fromStdString(name)).toStdString();
  }

  QTemporaryDir dir_;
  ProgramState state_;
  RecordingUserInterface ui_;
  const InputEchoEnvironment env_ = FixedEnvironment();
};

TEST_F(WholeEcho2D, StaticJobInPlainText) {
  EchoSettings settings(/*rtf=*/false, /*scientific=*/false);
  Job job = StaticPortal();
  const std::string path = PathOf("portal.qvu");
  {
    // Put in a block of its own so that the stream is flushed and closed before the echo opens the
    // same file. Any of this text left over would appear as a differing or surplus line.
    std::ofstream old(path, std::ios::binary);
    old << "results of an earlier run that the echo must not keep\r\n";
  }

  ASSERT_TRUE(WriteInputEcho2D(job, state_, ui_, path, env_));

  const std::string bytes = ReadBytes(path);
  // The printed path does not disturb this check, because QDir joins paths with forward slashes on
  // Windows too.
  EXPECT_EQ(bytes.find('\\'), std::string::npos) << "no control word in plain text";
  ExpectListing(bytes, StaticPortalListing(false, false, path, DateLine(env_), false));
  // The run must not have raised a message or question through the user interface.
  EXPECT_TRUE(ui_.events.empty());
  EXPECT_TRUE(state_.CalcReportInEditor);
  // StaticPortal leaves this flag false although beam 2 has an offset, so a true value shows that
  // the echo worked it out from the offsets themselves.
  EXPECT_TRUE(job.EccentricConnectionsPresent);
  EXPECT_EQ(job.LoadCaseIndex, 1);
}

TEST_F(WholeEcho2D, StaticJobInRichTextIntoEcho) {
  EchoSettings settings(/*rtf=*/true, /*scientific=*/false);
  Job job = StaticPortal();
  // The file name matters here: it is the reason the listing is built with its ending.
  const std::string path = PathOf("Echo");

  ASSERT_TRUE(WriteInputEcho2D(job, state_, ui_, path, env_));

  ExpectListing(ReadBytes(path), StaticPortalListing(true, false, path, DateLine(env_), true));
}

// Reals in the scientific patterns. Distances and angles of the beam loads and
// the roll angle stay in fixed notation, and so does the expansion coefficient
// of a temperature load, which is a property of the material; all twenty
// entries of an arbitrary load's points take the pattern of its point values.
TEST_F(WholeEcho2D, StaticJobInScientificNotation) {
  EchoSettings settings(/*rtf=*/false, /*scientific=*/true);
  Job job = StaticPortal();
  const std::string path = PathOf("portal.qvu");

  ASSERT_TRUE(WriteInputEcho2D(job, state_, ui_, path, env_));

  ExpectListing(ReadBytes(path), StaticPortalListing(false, true, path, DateLine(env_), false));
}

// A two-beam column and girder for eigenfrequencies with the consistent mass
// matrix: equal beams (one row and the note), masses on nodes 2 and 3. The
// hinge, the offset and the beam load of the job are not listed in such a job.
TEST_F(WholeEcho2D, EigenfrequencyJobWithMasses) {
  EchoSettings settings(/*rtf=*/false, /*scientific=*/false);
  Job job;
  job.NodeCount = 3;
  job.BeamCount = 2;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  // Together with the next two settings this selects an eigenfrequency job with a consistent mass
  // matrix and a table of concentrated masses.
  job.StaticCalculation = false;
  job.LumpedMassMatrix = false;
  job.MassesPresent = true;
  job.NodeCoords = {{0.0, 0.0, 0.0}, {0.0, 3.0, 0.0}, {4.0, 3.0, 0.0}};
  job.NodeSupports[1] = {0.0, 0.0, 0.0, F, F, F};
  job.NodeSupports[3] = {0.0, 0.0, F, F, F, F};
  job.BeamNodes = {{1, 2}, {2, 3}};
  // The loop goes over pointers so that the assignments reach the job's own rows. Both beams get
  // identical properties, which is the condition for the single row and the note below it.
  for (auto& row :
       std::vector<PropertyRow*>{&job.BeamProps.PropertyRows[0], &job.BeamProps.PropertyRows[1]}) {
    (*row)[PropEModulus] = 3.1e7;
    (*row)[PropVi] = 0.09;
    (*row)[PropVj] = 0.000675;
    (*row)[PropDensity] = 2500.0;
  }
  job.BeamEndStiffness2D[1].FlexuralI = 0.0;
  job.HingeCount = 1;
  job.HingeList = {{2, 1}};
  job.BeamEccentricities[0] = {0.1, 0.0, 0.0, 0.0, 0.0, 0.0};
  job.PointLoads[0].resize(1);
  job.PointLoads[0].Beam[0] = 2;
  job.PointLoads[0].Size[0] = 10.0;
  job.PointLoadCounts[0] = 1;
  // Zero-based by node, with the mass first and the mass moment of inertia second. Node 1 has
  // neither and gets no row.
  job.NodeMasses[1] = {1500.0, 250.0, 0.0, 0.0};  // node 2
  job.NodeMasses[2] = {0.0, 12.5, 0.0, 0.0};      // node 3: only a moment of inertia

  const std::string path = PathOf("modes.qvu");
  ASSERT_TRUE(WriteInputEcho2D(job, state_, ui_, path, env_));

  // With rich text off the style strings are all empty, so the lines are given as bare text.
  // Heading still adds its empty style line before the titles.
  Listing e(false);
  e.Line();
  e.Line("QUORVEL program - displacement method (Calculation of Eigen-frequencies)");
  e.Line();
  e.Line("Version: " + std::string(VersionText));
  e.Line(DateLine(env_));
  e.Line();
  e.Line();  // the empty header text writes nothing between these two
  e.Line("Saved as: " + path);
  e.Line();  // the style line of the options; nothing else in such a job
  e.Line();
  e.Line("Calculation of Eigen-frequencies");
  e.Line("(Consistent mass matrix)");
  e.Line();
  e.Line("**** D A T A   I N P U T   ****");
  e.Line();
  e.Line();
  e.Line("** N O D A L   I N P U T   **");
  e.Heading("Node  no.       X-coordinate       Y-coordinate",
            "                   [m]                [m]",
            "------------+------------------+---------------------");
  e.Line("    1               0.000              0.000");
  e.Line("    2               0.000              3.000");
  e.Line("    3               4.000              3.000");
  e.Line();
  e.Line();
  e.Line("** B E A M   I N P U T  **");
  e.Line("Beam no.  Start node End node  E-modulus  Spec.mass   Area     Moment of inertia");
  e.Line("                                [kN/m2]    [kg/m3]     [m2]        [m4]");
  e.Line("--------+-----------+-------+-----------+----------+--------------+-------------");
  e.Line("  1             1       2     31000000   2500.000   0.0900000000   0.0006750000");
  // Stands in place of the row for beam 2. In StaticPortal beam 2 differs from the others, so
  // there each beam has its row and this note is absent.
  e.Line("All beams have the same properties as listed above");
  e.Line();
  e.Line();
  e.Line("** P R E S C R I B E D   D I S P L A C E M E N T S  **");
  e.Heading("Node no.", "                  [m]         [m]       [degrees]",
            "----------+--------------+-------------+-------------");
  e.Line("   1             0.000         0.000         0.000");
  e.Line("   3             0.000         0.000      ");
  e.Line();  // in place of the connections, which only static jobs list
  e.Line("**** C O N C E N T R A T E D   M A S S E S  ***");
  e.Heading("Node no.          Mass       Mass moment of inertion",
            "                   [kg]           [kg.m2]",
            "----------+---------------+--------------------------");
  e.Line("   2            1500.000          250.000");
  // A zero mass does not suppress the row as long as the moment of inertia is set.
  e.Line("   3               0.000           12.500");
  // The listing ends with these two blank lines. No load section follows, although the job holds a
  // point load.
  e.Line();
  e.Line();

  ExpectListing(ReadBytes(path), e);
  // Beam 1 does have an offset of 0.1 m, so the flag would be true had the echo searched for
  // offsets in this kind of job.
  EXPECT_FALSE(job.EccentricConnectionsPresent) << "only static jobs recompute it";
}

}  // namespace
}  // namespace quorv::input_echo_2d_whole_test
