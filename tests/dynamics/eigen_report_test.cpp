// The eigenfrequency reports against goldens written from their line rules
// for a one-element cantilever (E = A = I = rho = L = 1), the mode shapes
// they keep, and the 3D listing of an earthquake run.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <regex>
#include <sstream>

#include "dynamics/eigen_runs.h"
#include "eigen_test_support.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/rich_text.h"
#include "model/settings.h"

namespace quorv::eigen_report_test {
namespace {

// Ends the last line with CR LF as well, so a closing "" in the list stands for the blank line
// that ends a report.
std::string Join(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

// Undoes Join: only CR LF parts lines, and the rest after the last one counts only if it is not
// empty. "a\r\n" gives one line, "a\r\n\r\n" gives "a" and "".
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(text.substr(at, end - at));
  if (at < text.size()) lines.push_back(text.substr(at));
  return lines;
}

// Lines equal but for the last printed digit of a number: the solver's
// round-off may print a structural zero as a tiny value.
void ExpectSameReport(const std::string& actual, const std::string& expected) {
  // The line counts must match before lines are compared by index; on a difference the test stops
  // here and prints the whole report.
  const std::vector<std::string> a = Split(actual), e = Split(expected);
  ASSERT_EQ(a.size(), e.size()) << actual;
  // Group 1 holds the decimals, group 3 the exponent. A sign or one blank in front belongs to the
  // number, so " 0.00000E+00" and "-0.00000E+00" have the same length. Integers have no decimal
  // point and do not match, so node and mode numbers are compared exactly, as text.
  static const std::regex number(R"([-+ ]?\d+\.(\d+)(E([-+]\d+))?)");
  for (std::size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "line " << i + 1 << ": " << e[i]);
    // With each number reduced to "#", the words and the spacing around them must be identical. A
    // line with more or fewer numbers fails here too, which is why the loop below may stop at the
    // shorter one.
    const std::string ta = std::regex_replace(a[i], number, "#");
    const std::string te = std::regex_replace(e[i], number, "#");
    EXPECT_EQ(ta, te) << a[i];
    auto ia = std::sregex_iterator(a[i].begin(), a[i].end(), number);
    auto ie = std::sregex_iterator(e[i].begin(), e[i].end(), number);
    for (; ia != std::sregex_iterator() && ie != std::sregex_iterator(); ++ia, ++ie) {
      const std::smatch& me = *ie;
      const int decimals = static_cast<int>(me[1].length());
      const int exponent = me[3].matched ? std::stoi(me[3].str()) : 0;
      // One unit of the last digit expected, with 1% added for the binary rounding of the parsed
      // values. "-7.25952E-01" has 5 decimals and exponent -1, so 1.01e-6; an expected "
      // 0.00000E+00" allows 1.01e-5, which lets a printed 3E-17 pass.
      const double tolerance = 1.01 * std::pow(10.0, exponent - decimals);
      EXPECT_NEAR(std::stod((*ia).str()), std::stod(me.str()), tolerance) << a[i];
      // A number of another width would shift the columns after it, even if its value is right.
      EXPECT_EQ((*ia).length(), me.length()) << a[i];
    }
  }
}

// Each report goes to a file in a temporary directory that already holds an echo line, so a writer
// that replaced the file instead of appending to it would be noticed.
class EigenReport : public ::testing::Test {
 protected:
  // Opening with WriteOnly empties the file, so calling this again within a test gives the next
  // case a fresh file with the echo alone.
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    AppSettings().RtfOutput = false;
    file_ = (dir_.path() + "/job.qvu").toStdString();
    QFile f(QString::fromStdString(file_));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("ECHO\r\n");
  }
  // Returns what was written after the echo: "ECHO" and CR LF are 6 characters. An untouched file
  // gives an empty string.
  std::string Written() const {
    QFile f(QString::fromStdString(file_));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const std::string all = f.readAll().toStdString();
    EXPECT_EQ(all.rfind("ECHO\r\n", 0), 0u);
    return all.substr(6);
  }

  ScopedSettings settings_;
  QTemporaryDir dir_;
  std::string file_;
  ReportChoices choices_{.Scientific = false};
};

// Only node 2 is free, so there are three DOFs: Ux on its own, and Uy coupled with the rotation.
// The eigenvalues can therefore be checked by hand.
Job Cantilever2D(bool lumped) {
  FrameBuilder2D b = Beam2D(1, 1.0, 1.0, 1.0, 1.0, 1.0);
  b.Fix(1);
  Job job = b.Build();
  job.LumpedMassMatrix = lumped;
  return job;
}

const std::vector<std::string> VectorHead2D{
    "The Eigen-vectors are:", "Node  no.      Ux           Uy       phi [rad]",
    "--------+-------------+-------------+-----------", ""};

// The numbers come as finished text, including the blank that pads them to their width. The fixed
// node is expected as bare zeros, not in the exponent form used for node 2.
std::vector<std::string> Mode2D(int j, const std::string& lambda, const std::string& T,
                                const std::string& w, const std::string& f,
                                const std::string& node2) {
  std::vector<std::string> l{"Eigen-mode no. " + std::to_string(j), "Eigen-value= " + lambda,
                             "Natural period= " + T + " [s]", "Circle frequency= " + w + " [rad/s]",
                             "Frequency = " + f + " [Hz]", ""};
  l.insert(l.end(), VectorHead2D.begin(), VectorHead2D.end());
  l.push_back("    1           0            0            0");
  l.push_back(node2);
  l.push_back("");
  l.push_back("");
  return l;
}

TEST_F(EigenReport, TwoDimensionalConsistentAndLumpedCantilever) {
  struct Case {
    bool lumped;
    int modes;
    std::vector<std::string> body;
  };
  // The eigenvalue is 1/omega^2, so the modes run from the largest down. Axially the stiffness is
  // 1 and the consistent mass 1/3: eigenvalue 0.333333, omega = sqrt(3) = 1.732051, T = 2 pi /
  // omega = 3.627599, frequency 1 / T = 0.275664. The other two modes are bending, scaled so that
  // the rotation, their largest component, has size 1.
  std::vector<std::string> consistent;
  for (const auto& m :
       {Mode2D(1, "0.333333", " 3.627599", " 1.732051", " 0.275664",
               "    2    1.00000E+00   0.00000E+00   0.00000E+00"),
        Mode2D(2, "0.080127", " 1.778563", " 3.532732", " 0.562252",
               "    2    0.00000E+00  -7.25952E-01  -1.00000E+00"),
        Mode2D(3, "0.000825", " 0.180516", "34.806893", " 5.539689",
               "    2    0.00000E+00  -1.31191E-01  -1.00000E+00")})
    consistent.insert(consistent.end(), m.begin(), m.end());
  // Half the beam's mass, 0.5, sits at node 2 and the rotation has none, so two modes have mass.
  // Axially 0.5 / 1 = 0.5; in bending the tip stiffness is 3EI/L^3 = 3 and 0.5 / 3 = 0.166667. A
  // tip load turns the end by 1.5 times its deflection, hence 2/3 beside a rotation of 1.
  std::vector<std::string> lumped;
  for (const auto& m :
       {Mode2D(1, "0.500000", " 4.442883", " 1.414214", " 0.225079",
               "    2    1.00000E+00   0.00000E+00   0.00000E+00"),
        Mode2D(2, "0.166667", " 2.565100", " 2.449490", " 0.389848",
               "    2    0.00000E+00  -6.66667E-01  -1.00000E+00")})
    lumped.insert(lumped.end(), m.begin(), m.end());
  for (const Case& c : {Case{false, 3, consistent}, Case{true, 2, lumped}}) {
    SCOPED_TRACE(c.lumped ? "lumped" : "consistent");
    // The framework calls this once per test, not per case; without a second call the lumped
    // report would follow the consistent one in the same file.
    SetUp();
    const Job job = Cantilever2D(c.lumped);
    EigenRun run;
    Solve2D(job, run);
    ASSERT_FALSE(run.failed);
    // The count of modes to list is set after solving, and the report takes it from the state.
    run.state.EigenModeCount2D = c.modes;
    WriteEigenfrequencyOutput(job, run.state, run.a, file_, choices_);
    std::vector<std::string> lines{"*** OUTPUT calculation Eigen-frequencies",
                                   c.lumped ? "Lumped mass matrix" : "Consistent mass matrix", "",
                                   ""};
    lines.insert(lines.end(), c.body.begin(), c.body.end());
    lines.push_back("*** End calculation Eigen-frequencies");
    lines.push_back("");
    ExpectSameReport(Written(), Join(lines));
    // The shapes: the rotation anticlockwise, the fixed node 0.
    const auto& shapes = run.state.results.ModeShapes;
    // Modes, nodes and components are all counted from 1 with index 0 left over:
    // shapes[mode][node][component]. Two nodes therefore give size 3 and three components give
    // size 4.
    ASSERT_EQ(shapes.size(), static_cast<std::size_t>(c.modes) + 1);
    ASSERT_EQ(shapes[2].size(), 3u);
    EXPECT_EQ(shapes[2][1], (std::vector<double>{0, 0, 0, 0}));
    EXPECT_NEAR(shapes[2][2][3], -1.0, 1e-12);
    EXPECT_NEAR(shapes[2][2][2], c.lumped ? -2.0 / 3.0 : -0.725952, 1e-6);
  }
}

// Asks for all three modes of the lumped cantilever, though its rotation has no mass and only two
// modes have a period.
TEST_F(EigenReport, AModeWithoutMassGetsItsOwnLineAndScientificNumbers) {
  choices_.Scientific = true;
  const Job job = Cantilever2D(true);
  EigenRun run;
  Solve2D(job, run);
  run.state.EigenModeCount2D = 3;
  WriteEigenfrequencyOutput(job, run.state, run.a, file_, choices_);
  const std::vector<std::string> lines = Split(Written());
  ASSERT_GE(lines.size(), 6u);
  // Four heading lines and the mode number come first, so index 5 is the first eigenvalue.
  EXPECT_EQ(lines[5], "Eigen-value=  5.00000E-01");
  EXPECT_EQ(lines[6], "Natural period=  4.44288E+00 [s]");
  // The third mode: its eigenvalue, then the one line, then the end text.
  ASSERT_GE(lines.size(), 3u);
  // The report ends in a blank line, so the end text is the last line but one. Counting back from
  // it reaches the third mode without depending on the length of the first two.
  const std::size_t end = lines.size() - 2;
  EXPECT_EQ(lines[end], "*** End calculation Eigen-frequencies");
  EXPECT_EQ(lines[end - 1], Text(4334));
  EXPECT_EQ(lines[end - 3], "Eigen-mode no. 3");
  // Only the label is compared: without mass the eigenvalue is zero but for rounding, and its
  // digits mean nothing.
  EXPECT_EQ(lines[end - 2].rfind("Eigen-value= ", 0), 0u);
}

// One mode is enough to meet every kind of line: title, mode heading, values, table head, node
// rows and end text.
TEST_F(EigenReport, TheRichTextFormOfATwoDimensionalReport) {
  AppSettings().RtfOutput = true;
  const Job job = Cantilever2D(true);
  EigenRun run;
  Solve2D(job, run);
  run.state.EigenModeCount2D = 1;
  WriteEigenfrequencyOutput(job, run.state, run.a, file_, choices_);
  const auto run_ = [](std::string_view font, int size, std::uint32_t colour, bool italic,
                       bool bold, bool underline, bool same) {
    return RtfPrefix(font, static_cast<std::uint8_t>(size), colour, italic, bold, underline, same);
  };
  const std::string courier = run_("Courier New", 10, RtfColour::Black, false, false, false, true);
  // The component scaled to 1 is expected in bold blue, while its neighbours in the row stay in
  // the plain black of `courier`.
  const std::string one = run_("Courier New", 10, RtfColour::Blue, false, true, false, true);
  const std::string P = RtfParagraph();
  // The place of the paragraph mark is part of what is checked: node rows carry it at their end,
  // while most heading and value lines carry it in front or not at all.
  const std::vector<std::string> lines{
      run_("MS Sans Serif", 14, RtfColour::Red, false, true, true, false) +
          "*** OUTPUT calculation Eigen-frequencies",
      run_("MS Sans Serif", 10, RtfColour::Black, true, false, false, false) + "Lumped mass matrix",
      P,
      P,
      run_("MS Sans Serif", 12, RtfColour::Red, false, true, false, false) + "Eigen-mode no. 1",
      P + run_("MS Sans Serif", 10, RtfColour::Black, false, true, false, false) +
          "Eigen-value= 0.500000",
      run_("MS Sans Serif", 9, RtfColour::Black, false, false, false, false) +
          "Natural period=  4.442883 [s]",
      P + "Circle frequency=  1.414214 [rad/s]",
      P + "Frequency =  0.225079 [Hz]",
      P,
      run_("Courier New", 10, RtfColour::Black, false, true, false, false) +
          "The Eigen-vectors are:",
      P + "Node  no.      Ux           Uy       phi [rad]",
      P + "--------+-------------+-------------+-----------",
      P,
      courier + "    1           0            0            0" + P,
      courier + "    2   " + one + " 1.00000E+00  " + courier + " 0.00000E+00  " + courier +
          " 0.00000E+00" + P,
      P,
      P,
      run_("Courier New", 10, RtfColour::Black, false, true, false, false) +
          "*** End calculation Eigen-frequencies",
      P,
      "\\par }"};
  // The tolerance reaches only numbers with a decimal point; fonts, colours and marks must match
  // as text.
  ExpectSameReport(Written(), Join(lines));
}

// ---- 3D ---------------------------------------------------------------------------

// A one-element cantilever along X: E = G = A = Iz = rho = Ip = L = 1,
// Iy = 2 and It = 0.5, so that no two modes have the same frequency.
Job Cantilever3D(bool lumped) {
  FrameBuilder3D b;
  b.Node(0, 0, 0);
  b.Node(1, 0, 0);
  TSection3D s;
  s.E = s.G = s.A = s.Iz = 1.0;
  // Twice the bending stiffness halves the eigenvalues of that plane, 0.080127 to 0.040063; with
  // Iy = 1 each bending mode would be a repeated one.
  s.Iy = 2.0;
  // The torsion eigenvalue is (rho Ip L / 3) / (G It / L) = (1/3) / 0.5 = 0.666667. With It = 1 it
  // would be 1/3 and coincide with the axial mode.
  s.It = 0.5;
  b.Beam(1, 2, s);
  b.Fix(1);
  Job job = b.Build();
  job.UnitSystem = {true, 3};
  job.LumpedMassMatrix = lumped;
  SetMass3D(job, 1, 1.0, 1.0);
  return job;
}

// The leading blank takes the place of a minus sign, so zeros and negative values fill the same
// width.
const std::string Zero = " 0.00000E+00";
std::string Node3D(int node, const std::array<std::string, 6>& v) {
  std::string s = " " + FormatInt(node, 3) + "   ";
  for (int c = 0; c < 6; ++c) s += v[static_cast<std::size_t>(c)] + (c < 5 ? "  " : "");
  return s;
}

// `last` leaves out the two blank lines that part one mode from the next; the test adds what
// follows the final mode. Unlike the 2D table, the fixed node is expected in exponent form.
std::vector<std::string> Mode3D(int j, const std::string& lambda, const std::string& T,
                                const std::string& w, const std::string& f,
                                const std::array<std::string, 6>& node2, bool last) {
  std::vector<std::string> l{"Eigen-mode no. " + std::to_string(j),
                             "Eigen-value= " + lambda,
                             "Natural period= " + T + " [s]",
                             "Circle frequency= " + w + " [rad/s]",
                             "Frequency = " + f + " [Hz]",
                             "",
                             "The Eigen-vectors are:",
                             Text(4333),
                             "-------+-------------+-------------+------------+-------------+-"
                             "-------------+-----------",
                             Node3D(1, {Zero, Zero, Zero, Zero, Zero, Zero}),
                             Node3D(2, node2)};
  if (!last) {
    l.push_back("");
    l.push_back("");
  }
  return l;
}

TEST_F(EigenReport, ThreeDimensionalConsistentAndLumpedCantilever) {
  const std::string One = " 1.00000E+00";
  // Torsion, axial, then bending in the two planes by turns. In the modes with Uz its sign is
  // opposite to the rotation about Y, since a positive turn about Y moves the X axis towards
  // negative Z.
  std::vector<std::string> consistent;
  for (const auto& m : {
           Mode3D(1, "0.666667", " 5.130199", " 1.224745", " 0.194924",
                  {Zero, Zero, Zero, One, Zero, Zero}, false),
           Mode3D(2, "0.333333", " 3.627599", " 1.732051", " 0.275664",
                  {One, Zero, Zero, Zero, Zero, Zero}, false),
           Mode3D(3, "0.080127", " 1.778563", " 3.532732", " 0.562252",
                  {Zero, " 7.25952E-01", Zero, Zero, Zero, One}, false),
           Mode3D(4, "0.040063", " 1.257634", " 4.996037", " 0.795144",
                  {Zero, Zero, "-7.25952E-01", Zero, One, Zero}, false),
           Mode3D(5, "0.000825", " 0.180516", "34.806893", " 5.539689",
                  {Zero, " 1.31191E-01", Zero, Zero, Zero, One}, false),
           Mode3D(6, "0.000413", " 0.127644", "49.224380", " 7.834303",
                  {Zero, Zero, "-1.31191E-01", Zero, One, Zero}, true)})
    consistent.insert(consistent.end(), m.begin(), m.end());
  // The rotations, torsion among them, carry no mass, which leaves three modes: 0.5 / 1 axially,
  // 0.5 / 3 = 0.166667 for Iz = 1 and 0.5 / 6 = 0.083333 for Iy = 2.
  std::vector<std::string> lumped;
  for (const auto& m : {Mode3D(1, "0.500000", " 4.442883", " 1.414214", " 0.225079",
                               {One, Zero, Zero, Zero, Zero, Zero}, false),
                        Mode3D(2, "0.166667", " 2.565100", " 2.449490", " 0.389848",
                               {Zero, " 6.66667E-01", Zero, Zero, Zero, One}, false),
                        Mode3D(3, "0.083333", " 1.813799", " 3.464102", " 0.551329",
                               {Zero, Zero, "-6.66667E-01", Zero, One, Zero}, true)})
    lumped.insert(lumped.end(), m.begin(), m.end());
  struct Case {
    bool lumped;
    int modes;
    std::vector<std::string> body;
  };
  for (const Case& c : {Case{false, 6, consistent}, Case{true, 3, lumped}}) {
    SCOPED_TRACE(c.lumped ? "lumped" : "consistent");
    SetUp();
    const Job job = Cantilever3D(c.lumped);
    EigenRun run;
    Solve3D(job, run);
    ASSERT_FALSE(run.failed);
    // The limit counts modes with mass, not DOFs: 3 of the 6 free DOFs in the lumped case.
    EXPECT_EQ(MaxEigenModes3D(job, run.a), c.modes);
    run.state.EigenModeCount3D = c.modes;
    WriteEigenOutput3D(job, run.state, run.a, file_, choices_);
    // The 3D listing opens with two blank lines before its title and has one after the mass line;
    // the 2D report has none before and two after.
    std::vector<std::string> lines{"", "", "*** OUTPUT calculation Eigen-frequencies",
                                   c.lumped ? "Lumped mass matrix" : "Consistent mass matrix", ""};
    lines.insert(lines.end(), c.body.begin(), c.body.end());
    lines.push_back("");
    lines.push_back("*** End calculation Eigen-frequencies");
    lines.push_back("");
    ExpectSameReport(Written(), Join(lines));
    const auto& shapes = run.state.results.ModeShapes;
    ASSERT_EQ(shapes.size(), static_cast<std::size_t>(c.modes) + 1);
    // The first bending mode about Z is number 2 when lumped and 3 when consistent, where torsion
    // comes before it; `!c.lumped` adds that 1. Component 6 is the rotation about Z, scaled to +1.
    EXPECT_NEAR(shapes[2 + !c.lumped][2][6], 1.0, 1e-12);
  }
}

TEST_F(EigenReport, AndFurtherFollowsTheListingWhenMoreModesExist) {
  const Job plain = Cantilever3D(false);
  // Two modes are listed in both rounds. A limit of 2 means the list is complete, a limit of 3
  // means one mode is left out and the extra line must appear.
  for (const int max : {2, 3}) {
    SetUp();
    Job job = plain;
    job.Earthquake.MaxEigenfrequencies = max;
    EigenRun run;
    Solve3D(job, run);
    run.state.EigenModeCount3D = 2;
    WriteEigenOutput3D(job, run.state, run.a, file_, choices_);
    const std::vector<std::string> lines = Split(Written());
    ASSERT_GE(lines.size(), 4u);
    // The report closes with a blank line, the end text and another blank line, so the extra line,
    // if present, is fourth from the end.
    EXPECT_EQ(lines[lines.size() - 4] == Text(4797), max > 2) << max;
  }
}

TEST_F(EigenReport, AnEarthquakeRunKeepsEveryModeAndWritesOnlyTheExtendedListing) {
  for (const bool lumped : {true, false})
    for (const bool extended : {false, true}) {
      SCOPED_TRACE(testing::Message() << "lumped " << lumped << " extended " << extended);
      SetUp();
      Job job = Cantilever3D(lumped);
      job.Earthquake.SwitchedOn = true;
      job.Earthquake.ExtendedOutput = extended;
      job.Earthquake.ModeCount = 50;  // more than the frame has
      job.MassesPresent = true;
      // Index 1 is node 2. Its mass 2.0 acts in all three directions and the other three values on
      // the rotations, so here each free DOF has mass even in the lumped case, and all six modes
      // have a shape.
      job.NodeMasses[1] = {2.0, 0.5, 0.25, 0.125};
      ProgramState state;
      // The run takes the file name from the state, so the listing lands behind the echo that
      // Written() expects.
      state.OutputFileName = file_;
      RecordingUserInterface ui;
      int menus = 0;
      EigenRunSteps steps;
      steps.Report = choices_;
      // The steps are replaced by counters: the menus must be set exactly once, and the output
      // file must not be shown by an earthquake run.
      steps.SetMenusForEigenfrequencies = [&menus] { ++menus; };
      bool shown = false;
      steps.ShowOutputFile = [&shown](Job&, ProgramState&, UserInterface&, const std::string&) {
        shown = true;
      };
      const EarthquakeEigenRun3D result = RunEigenfrequenciesEarthquake3D(job, state, ui, steps);
      ASSERT_FALSE(result.Failed);
      EXPECT_EQ(menus, 1);
      EXPECT_FALSE(shown);
      // Clipped to the six modes computed.
      EXPECT_EQ(state.OutputModeCount3D, 6);
      const std::string written = Written();
      // Without the extended output nothing at all may be added to the file.
      if (!extended) {
        EXPECT_TRUE(written.empty());
      } else {
        const std::vector<std::string> lines = Split(written);
        EXPECT_EQ(lines[2], "*** OUTPUT calculation Eigen-frequencies");
        // The extended listing must stay without the end text that a plain eigenfrequency run
        // writes.
        EXPECT_EQ(written.find("*** End calculation"), std::string::npos);
      }
      // Every mode with mass in the shapes: lumped 3 of 6 have mass.
      const auto& shapes = state.results.ModeShapes;
      ASSERT_EQ(shapes.size(), 7u);
      int withMass = 0;
      for (int j = 1; j <= 6; ++j) {
        double largest = 0;
        // Node 2 is the only one that can move, so a mode counts as soon as one of its components
        // there is not zero.
        for (double v : shapes[static_cast<std::size_t>(j)][2]) largest = std::max(largest, std::abs(v));
        if (largest > 0) ++withMass;
      }
      EXPECT_EQ(withMass, 6);
      // The mass data, taken before the fixed node was removed.
      EXPECT_EQ(result.Masses.Lumped, lumped);
      if (lumped) {
        const auto& v = result.Masses.LumpedMassVector3D;
        // DOFs are counted from 1, node 1 in 1 to 6 and node 2 in 7 to 12; the vector is longer
        // than that, 19 entries.
        ASSERT_EQ(v.size(), 6u * 2 + 7);
        for (int d = 1; d <= 3; ++d) {
          // Each end gets half the beam's mass of 1, and node 2 has its own 2.0 on top. Entries
          // for the fixed node prove that the data still cover the whole frame.
          EXPECT_DOUBLE_EQ(v[static_cast<std::size_t>(d)], 0.5);
          EXPECT_DOUBLE_EQ(v[static_cast<std::size_t>(6 + d)], 0.5 + 2.0);
        }
        // Entries 10 and 12 are node 2's rotations about X and Z. They hold the node's own values
        // alone, because the lumped beam adds nothing to rotations.
        EXPECT_DOUBLE_EQ(v[10], 0.5);
        EXPECT_DOUBLE_EQ(v[12], 0.125);
      } else {
        const FullMassMatrix3D& M = result.Masses.FullMass;
        // The consistent beam terms for unit values: 1/3 and 1/6 axially, -22/420 between Uy and
        // the rotation about Z at node 2, 4/420 for that rotation. The node masses are added on
        // the diagonal only.
        EXPECT_DOUBLE_EQ(M.Entry(1, 1), 1.0 / 3);
        EXPECT_DOUBLE_EQ(M.Entry(1, 7), 1.0 / 6);
        EXPECT_DOUBLE_EQ(M.Entry(7, 7), 1.0 / 3 + 2.0);
        EXPECT_DOUBLE_EQ(M.Entry(8, 12), -22.0 / 420);
        EXPECT_DOUBLE_EQ(M.Entry(12, 12), 4.0 / 420 + 0.125);
        // M x by the blocks equals the entries.
        std::vector<double> x(13, 0.0);
        // A unit vector in DOF 8 makes the product equal to column 8 of M, so each row can be held
        // against a single entry.
        x[8] = 1.0;
        const std::vector<double> y = M.Times(x);
        for (int r = 1; r <= 12; ++r) EXPECT_NEAR(y[static_cast<std::size_t>(r)], M.Entry(r, 8), 1e-15);
      }
    }
}

}  // namespace
}  // namespace quorv::eigen_report_test
