// The tables of one 3D case: a solved cantilever against beam theory, a
// frame with hand-set results written byte for byte (the support-force
// rules and notes, eccentric ends, the end-force store and the reaction
// arrays), and the earthquake shares of a combination from a hand-filled
// set of modal results.
#include "engine3d/case_results_3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "engine3d/assemble_solve_3d.h"
#include "engine3d/end_forces_3d.h"
#include "engine3d/report_tables_3d.h"
#include "engine_3d_fixture.h"
#include "model/localized_texts.h"
#include "model/result_vectors.h"
#include "model/settings.h"

namespace quorv::case_results_3d_test {
namespace {

using Six = std::array<double, 6>;

struct Output {
  ScopedSettings settings;
  OutputTextFile out;
  explicit Output(bool rtf = false, bool scientific = false) {
    AppSettings().RtfOutput = rtf;
    AppSettings().ScientificFormat = scientific;
    out.CreateInMemory();
  }
  const std::string& Bytes() const { return out.MemoryBytes(); }
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// What a heading writer puts out with the current settings.
std::string Heading(const Job& job, void (*write)(const Job&, OutputTextFile&)) {
  OutputTextFile out;
  out.CreateInMemory();
  write(job, out);
  return out.MemoryBytes();
}

double StoreValue(const ProgramState& state, const Job& job, int caseNo, int beam, int end, int k) {
  return GetSystemValue(state.results, 12 * std::int64_t{job.BeamCount} * (caseNo - 1) +
                                           12 * (beam - 1) + 6 * end + k);
}

// ---- A solved cantilever ------------------------------------------------------

// Three beams along X, 1 m each, nodes numbered 1-3-2-4 from the fixed end so
// that the renumbering moves them. Case 1: P = 7 down (-Z) at the tip node 4;
// case 2: 21 along +X at the tip; combination 1.35 x 1 + 1.5 x 2.
Job Cantilever() {
  FrameBuilder3D f = RowNumberedAcross(2);
  f.job().SelfWeight = false;
  f.NodalLoad(1, 4, {0, 0, -7.0, 0, 0, 0});
  f.NodalLoad(2, 4, {21.0, 0, 0, 0, 0, 0});
  Job job = f.Build();
  job.CombinationCount = 1;
  SetCombinationArrayLengths(job);
  SetCombination(job, 1, {1, 2}, {1.35, 1.5});
  return job;
}

// The numbers of the row of `node` in the table that starts after line `from`.
std::vector<double> RowNumbers(const std::vector<std::string>& lines, std::size_t from, int node) {
  for (std::size_t i = from; i < lines.size(); ++i) {
    std::istringstream row(lines[i]);
    int first = 0;
    if (!(row >> first) || first != node) continue;
    std::vector<double> values;
    std::string word;
    while (row >> word) values.push_back(std::stod(word));
    return values;
  }
  return {};
}

std::size_t LineOf(const std::vector<std::string>& lines, const std::string& text,
                   std::size_t from = 0) {
  for (std::size_t i = from; i < lines.size(); ++i)
    if (lines[i] == text) return i;
  ADD_FAILURE() << "no line " << text;
  return lines.size();
}

TEST(CaseResults3D, SolvedCantileverAgainstBeamTheory) {
  EngineRun3D run(Cantilever());
  run.Prepare();
  ASSERT_TRUE(CheckSystemMatrixSize3D(run.job, run.results, run.ui));
  ASSERT_TRUE(AssembleAndSolve3D(run.job, run.results, run.ui));
  ASSERT_NE(run.engine().Renumbering.Order.PositionOf(2), 2) << "the order should move nodes";
  Job& job = run.job;
  ProgramState state;
  state.results = run.results;
  TEngineState3D& s = state.results.Engine3D;
  Output o;
  const TNodeBeamEnds3D ends = BuildNodeBeamEnds3D(job, s.Renumbering.Order);
  s.EndForceCount3D = 0;
  std::vector<std::string> cases;
  for (std::int32_t c = 0; c < 2; ++c) {
    s.LoadCaseIndex = c;
    BackSubstitute3D(job, state.results, run.ui);
    const std::size_t before = o.Bytes().size();
    WriteCaseResults3D(job, state, o.out, false, c, false, CurrentModalResults3D(), &ends, &run.ui);
    cases.push_back(o.Bytes().substr(before));
  }
  FormCombination3D(job, state.results, 0);
  s.LoadCaseIndex = job.BaseCaseCount;
  const std::size_t before = o.Bytes().size();
  WriteCaseResults3D(job, state, o.out, true, 1, false, CurrentModalResults3D(), &ends, &run.ui);
  cases.push_back(o.Bytes().substr(before));

  // Closed forms with EI = 2.1e4 kN m2, EA = 2.1e6 kN, L = 3: at x, under P
  // at the tip, w = P x^2 (3L - x) / (6EI) down and phi-y = P x (2L - x) / (2EI).
  const double P = 7.0, H = 21.0, L = 3.0, EI = 2.1e4, EA = 2.1e6;
  const double degrees = 180.0 / std::numbers::pi;
  const auto w = [&](double x) { return P * x * x * (3 * L - x) / (6 * EI); };
  const auto phi = [&](double x) { return P * x * (2 * L - x) / (2 * EI); };
  // Printed at 7 decimals (10:7) and 5 decimals (9:5).
  const auto expectRow = [](const std::vector<double>& got, const Six& want) {
    ASSERT_EQ(got.size(), 6u);
    for (int k = 0; k < 6; ++k)
      EXPECT_NEAR(got[k], want[k], k < 3 ? 0.51e-7 : 0.51e-5) << "component " << k;
  };
  {
    const auto lines = Lines(cases[0]);
    const std::size_t table = LineOf(lines, Text(3551));
    expectRow(RowNumbers(lines, table, 4), {0, 0, -w(3), 0, phi(3) * degrees, 0});
    expectRow(RowNumbers(lines, table, 2), {0, 0, -w(2), 0, phi(2) * degrees, 0});
    expectRow(RowNumbers(lines, table, 1), {0, 0, 0, 0, 0, 0});
    // The fixed end holds P up and the moment -P L about Y; no other row.
    const std::size_t support = LineOf(lines, Text(2497));
    const auto r = RowNumbers(lines, support, 1);
    ASSERT_EQ(r.size(), 6u);
    EXPECT_NEAR(r[2], P, 0.005);
    EXPECT_NEAR(r[4], -P * L, 0.005);
    for (int n : {2, 3, 4}) EXPECT_TRUE(RowNumbers(lines, support, n).empty()) << n;
  }
  {
    // The pull along X: N = +H at every end J (" tens"), -H at end I; the tip
    // moves H L / EA.
    const auto lines = Lines(cases[1]);
    expectRow(RowNumbers(lines, LineOf(lines, Text(3551)), 4), {H * L / EA, 0, 0, 0, 0, 0});
    int tension = 0;
    for (const std::string& line : lines)
      if (Contains(line, "21.00" + Text(3553))) ++tension;
    EXPECT_EQ(tension, 3);
    EXPECT_TRUE(Contains(cases[1], "      -21.00     "));
  }
  // The store: 12 values per beam and base case, local forces; the
  // combination adds none.
  EXPECT_EQ(s.EndForceCount3D, 12 * 3 * 2);
  EXPECT_TRUE(Relative(StoreValue(state, job, 1, 1, 0, 2), P, 1e-9));
  EXPECT_TRUE(Relative(StoreValue(state, job, 1, 1, 0, 4), -P * L, 1e-9));
  EXPECT_TRUE(Relative(StoreValue(state, job, 1, 3, 1, 2), -P, 1e-9));
  EXPECT_TRUE(Relative(StoreValue(state, job, 2, 2, 0, 0), -H, 1e-9));
  EXPECT_TRUE(Relative(StoreValue(state, job, 2, 2, 1, 0), H, 1e-9));
  // The reactions of every case: node 1 takes the loads, the others hold zeros.
  const auto& base = state.results.SupportReactionsBase3D;
  const auto& comb = state.results.SupportReactionsComb3D;
  ASSERT_EQ(base.size(), 2u);
  ASSERT_EQ(comb.size(), 1u);
  EXPECT_TRUE(Relative(base[0][0][2], P, 1e-9));
  EXPECT_TRUE(Relative(base[0][0][4], -P * L, 1e-9));
  EXPECT_TRUE(Relative(base[1][0][0], -H, 1e-9));
  EXPECT_TRUE(Relative(comb[0][0][0], -1.5 * H, 1e-9));
  EXPECT_TRUE(Relative(comb[0][0][2], 1.35 * P, 1e-9));
  EXPECT_TRUE(Relative(comb[0][0][4], -1.35 * P * L, 1e-9));
  for (int k = 0; k < 6; ++k) EXPECT_EQ(base[0][3][k], 0.0);
}

// ---- Hand-set results --------------------------------------------------------

// Seven nodes: 1 fixed; 2 free; 3 on springs only; 4 on a spring and held
// about Z; 5 fixed with a nodal load down in case 1; 6 fixed without beams;
// 7 neither supported nor on a spring. Beams 1-2 and 2-5 along X (2-5
// eccentric at J along its axis), 2-3 along Y, 2-4 along Z. One base case and
// the combination 2.0 x case 1.
struct HandSet {
  Job job;
  ProgramState state;
  RecordingUserInterface ui;

  HandSet() {
    FrameBuilder3D f;
    f.job().SelfWeight = false;
    f.Node(0, 0, 0), f.Node(2, 0, 0), f.Node(2, 2, 0), f.Node(2, 0, 2), f.Node(4, 0, 0);
    f.Node(0, 5, 0), f.Node(0, 6, 0);
    f.Beam(1, 2), f.Beam(2, 3), f.Beam(2, 4), f.Beam(2, 5);
    f.Eccentric(4, {0, 0, 0, 0.5, 0, 0});
    f.Fix(1), f.Fix(5), f.Fix(6);
    f.Spring(3, {1e3, 1e3, 1e3, 0, 0, 0});
    f.Spring(4, {0, 0, 1e3, 0, 0, 0});
    f.Support(4, {FreeMarker, FreeMarker, FreeMarker, FreeMarker, FreeMarker, 0.0});
    f.NodalLoad(1, 5, {0, 0, -5.0, 0, 0, 0});
    job = f.Build();
    job.CombinationCount = 1;
    SetCombinationArrayLengths(job);
    SetCombination(job, 1, {1}, {2.0});

    TEngineState3D& s = state.results.Engine3D;
    s.Renumbering.OptimiseNumbering = false;
    EXPECT_TRUE(OptimiseBandwidth(job, s.Renumbering, false, ui));
    InitResultArrays3D(job, state.results, ui);
    const auto setNode = [&](int node, const Six& u) {
      const std::int32_t p = s.Renumbering.Order.PositionOf(node);
      for (int k = 0; k < 6; ++k)
        SetNodeDisplacement3D(job, state.results, 0, 6 * (p - 1) + k, u[k]);
    };
    setNode(2, {0.001, -0.002, 0.0005, 0.001, 0.0, -0.0005});
    setNode(3, {0, 0, 0.01, 0, 0, 0});
    // Global end forces; the eccentric set differs only for beam 4.
    const auto setBeam = [&](int beam, const Six& I, const Six& J, const Six& eI, const Six& eJ) {
      for (int k = 0; k < 6; ++k) {
        SetBeamEndForce3D(job, state.results, 0, beam - 1, k, I[k]);
        SetBeamEndForce3D(job, state.results, 0, beam - 1, 6 + k, J[k]);
        SetBeamEndForceEcc3D(job, state.results, 0, beam - 1, k, eI[k]);
        SetBeamEndForceEcc3D(job, state.results, 0, beam - 1, 6 + k, eJ[k]);
      }
    };
    const auto plain = [&](int beam, const Six& I, const Six& J) { setBeam(beam, I, J, I, J); };
    // Node 1 sums to 4e-6 along Y.
    plain(1, {-10, 4e-6, 8, 0, -3, 0}, {10, 0, -8, 0, -13, 0});
    plain(2, {1, 2, 0, 0, 0, 0}, {0, -2, 3, 0, 0, 0});
    plain(3, {0, 0, -1, 0, 0, 0}, {0, 0, 0, 0, 0, 7});
    setBeam(4, {-4, 0, 0, 0, 0, 0}, {4, 0, 5, 0, 0, 0}, {-4, 0, 0, 0, 0, 1}, {4, 0, 5, 0, 2.5, 0});
    // Earlier values that the writer must overwrite or leave.
    state.results.SupportReactionsBase3D.assign(1,
                                                std::vector<Six>(7, Six{99, 99, 99, 99, 99, 99}));
  }

  std::string Write(bool combination, bool rtf = false, bool scientific = false) {
    Output o(rtf, scientific);
    TEngineState3D& s = state.results.Engine3D;
    if (combination) {
      FormCombination3D(job, state.results, 0);
      s.LoadCaseIndex = job.BaseCaseCount;
    } else {
      s.LoadCaseIndex = 0;
      s.EndForceCount3D = 0;
    }
    WriteCaseResults3D(job, state, o.out, combination, combination ? 1 : 0, false,
                       CurrentModalResults3D(), nullptr, &ui);
    return o.Bytes();
  }
};

TEST(CaseResults3D, BaseCaseTablesByteForByte) {
  HandSet h;
  const std::string text = h.Write(false);
  const std::string zeros =
      "       0.0000000  0.0000000    0.0000000    0.00000    0.00000    0.00000\r\n";
  std::string expected = "\r\n" + Text(3551) + "\r\n";
  {
    ScopedSettings settings;
    AppSettings().RtfOutput = false;
    AppSettings().ScientificFormat = false;
    expected += Heading(h.job, WriteDisplacementHeading3D);
    expected += "  1" + zeros;
    // 0.001 rad = 0.0572958 degrees, -0.0005 rad = -0.0286479 degrees.
    expected += "  2       0.0010000 -0.0020000    0.0005000    0.05730    0.00000   -0.02865\r\n";
    expected += "  3       0.0000000  0.0000000    0.0100000    0.00000    0.00000    0.00000\r\n";
    for (const char* n : {"  4", "  5", "  6", "  7"}) expected += n + zeros;
    expected += "\r\n\r\n" + Text(3552) + "\r\n" + Heading(h.job, WriteBeamForceHeading3D);
    // Beam 2 runs along Y (local y = -X), beam 3 up along Z (local z = -X).
    expected +=
        "  1        1         -10.00           0.00       8.00       0.00      -3.00       0.00\r\n"
        "           2          10.00" +
        Text(3553) +
        "      0.00      -8.00       0.00     -13.00       0.00\r\n"
        "  2        2           2.00          -1.00       0.00       0.00       0.00       0.00\r\n"
        "           3          -2.00" +
        Text(3554) +
        "      0.00       3.00       0.00       0.00       0.00\r\n"
        "  3        2          -1.00           0.00       0.00       0.00       0.00       0.00\r\n"
        "           4           0.00           0.00       0.00       7.00       0.00       0.00\r\n"
        "  4        2          -4.00           0.00       0.00       0.00       0.00       0.00\r\n"
        "           5*          4.00" +
        Text(3553) + "      0.00       5.00       0.00       0.00       0.00\r\n";
    expected += Text(2431) + "\r\n\r\n";
    expected += Text(2497) + "\r\n" + Heading(h.job, WriteSupportForceHeading3D);
    expected +=
        "  1           -10.00       0.00       8.00       0.00      -3.00       0.00\r\n"
        "  3             0.00      -2.00       3.00       0.00       0.00       0.00\r\n" +
        Text(2501) + "\r\n" +
        "  4             0.00       0.00       0.00       0.00       0.00       7.00\r\n"
        "  5             4.00       0.00      10.00       0.00       0.00       0.00\r\n" +
        Text(2434) + "\r\n" +
        "-------+-------------+----------+------------+----------+----------+---------\r\n" +
        Text(4780) + "         -6.00      -2.00      21.00       0.00      -3.00       7.00\r\n";
  }
  EXPECT_EQ(text, expected);

  // Stored: the sums before the 1e-10 rule, zeros for node 6, node 7 as it was.
  const auto& stored = h.state.results.SupportReactionsBase3D;
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0][0], (Six{-10, 0, 8, 0, -3, 0}));
  EXPECT_EQ(stored[0][4], (Six{4, 0, 10, 0, 0, 0}));
  EXPECT_EQ(stored[0][5], (Six{}));
  EXPECT_EQ(stored[0][6], (Six{99, 99, 99, 99, 99, 99}));
  // The store reads the eccentric set, in local axes (beam 3 T = global Mz).
  const TEngineState3D& s = h.state.results.Engine3D;
  EXPECT_EQ(s.EndForceCount3D, 12 * 4);
  EXPECT_EQ(StoreValue(h.state, h.job, 1, 4, 0, 5), 1.0);
  EXPECT_EQ(StoreValue(h.state, h.job, 1, 4, 1, 4), 2.5);
  EXPECT_EQ(StoreValue(h.state, h.job, 1, 3, 1, 3), 7.0);
  EXPECT_EQ(StoreValue(h.state, h.job, 1, 2, 0, 1), -1.0);
}

TEST(CaseResults3D, CombinationSupportRules) {
  HandSet h;
  h.Write(false);
  const std::string text = h.Write(true, false, true);
  // Only the 1e-10 rule: the 4e-6 of case 1 shows doubled; no nodal-forces
  // note in a combination; the spring note stays.
  EXPECT_TRUE(Contains(text,
                       "  1       -2.000E+01  8.000E-06  1.600E+01    0.000E+00 -6.000E+00  "
                       "0.000E+00\r\n"));
  EXPECT_TRUE(Contains(text,
                       "  5        8.000E+00  0.000E+00  2.000E+01    0.000E+00  0.000E+00  "
                       "0.000E+00\r\n"));
  EXPECT_TRUE(Contains(text, Text(4780) +
                                 "    -1.200E+01 -4.000E+00  4.200E+01    0.000E+00 -6.000E+00  "
                                 "1.400E+01\r\n"));
  EXPECT_FALSE(Contains(text, Text(2434)));
  EXPECT_TRUE(Contains(text, Text(2501)));
  EXPECT_FALSE(Contains(text, Text(4670)));
  const auto& comb = h.state.results.SupportReactionsComb3D;
  ASSERT_EQ(comb.size(), 1u);
  EXPECT_EQ(comb[0][0][1], 8e-6);
  EXPECT_EQ(h.state.results.Engine3D.EndForceCount3D, 12 * 4);
}

TEST(CaseResults3D, RichTextLeads) {
  HandSet h;
  const auto lines = Lines(h.Write(false, true));
  ASSERT_GT(lines.size(), 3u);
  EXPECT_EQ(lines[0], "\\par \\plain\\f4\\fs20\\cf0 ");
  EXPECT_EQ(lines[1], "\\par \\plain\\f4\\fs24\\cf0\\b " + Text(3551));
  const std::string text = h.Write(false, true);
  for (const std::string& line : std::vector<std::string>{
           "\\par \\plain\\f3\\fs20\\cf0   2       0.0010000 -0.0020000    0.0005000    0.05730  "
           "  0.00000   -0.02865",
           std::string("\\par            5*          4.00") + Text(3553) +
               "      0.00       5.00       0.00       0.00       0.00",
           "\\par " + Text(2431), "\\par " + Text(2501), "\\par " + Text(2434),
           "\\par \\plain\\f4\\fs24\\cf0\\b " + Text(2497)})
    EXPECT_TRUE(Contains(text, line + "\r\n")) << line;
}

// ---- Earthquake shares -------------------------------------------------------

// Beam 1 along X from the fixed node 1 to node 2; base case 1 (G) and the
// earthquake case 2 in the extra slot; combination 1 lists the earthquake
// first: 1.0 x case 2 + 1.35 x case 1, formed as the report forms it.
struct Quake {
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  ModalResultsInMemory3D modal;

  explicit Quake(bool extended, std::vector<std::uint16_t> cases = {2, 1},
                 std::vector<double> factors = {1.0, 1.35}) {
    FrameBuilder3D f;
    f.job().SelfWeight = false;
    f.Node(0, 0, 0), f.Node(3, 0, 0);
    f.Beam(1, 2);
    f.Fix(1);
    job = f.Build();
    job.Earthquake.SwitchedOn = true;
    job.Earthquake.ExtendedOutput = extended;
    job.Earthquake.EarthquakeCaseNo = 2;
    job.CombinationCount = 1;
    SetCombinationArrayLengths(job);
    SetCombination(job, 1, cases, factors);

    TEngineState3D& s = state.results.Engine3D;
    s.ExtraCases3D = 1;
    EXPECT_TRUE(OptimiseBandwidth(job, s.Renumbering, false, ui));
    InitResultArrays3D(job, state.results, ui);
    // The modal values (local = global along X) and G.
    modal.CombinedEndForces = {2, 0, 1, 0, 3, 0, 2, 0, 1, 0, 0, 0};
    // The earthquake's support forces at the fixed node 1.
    modal.CombinedReactions.assign(18, 0.0);
    for (int k = 0; k < 6; ++k) modal.CombinedReactions[6 + k] = Six{2, 0, 1, 0, 3, 0}[k];
    modal.CombinedDisplacements.assign(18, 0.0);
    modal.CombinedDisplacements[12] = 0.0004;
    modal.CombinedDisplacements[14] = 0.001;
    const Six gu{0, 0, -0.002, 0, 0.001, 0};
    const std::array<double, 12> gf{0, 0, 10, 0, -30, 0, 0, 0, -10, 0, 0, 0};
    const std::int32_t slot = job.BaseCaseCount + 1;
    const std::int32_t p = s.Renumbering.Order.PositionOf(2);
    for (int k = 0; k < 6; ++k) {
      SetNodeDisplacement3D(job, state.results, 0, 6 * (p - 1) + k, gu[k]);
      SetNodeDisplacement3D(job, state.results, slot, 6 * (p - 1) + k,
                            1.35 * gu[k] + modal.CombinedDisplacements[12 + k]);
    }
    for (int k = 0; k < 12; ++k) {
      SetBeamEndForce3D(job, state.results, 0, 0, k, gf[k]);
      // End I gets -E, end J +E.
      SetBeamEndForce3D(job, state.results, slot, 0, k,
                        1.35 * gf[k] + (k < 6 ? -1.0 : 1.0) * modal.CombinedEndForces[k]);
    }
    s.LoadCaseIndex = slot;
  }

  std::string Write(bool rtf = false, bool hasEarthquake = true) {
    Output o(rtf, false);
    WriteCaseResults3D(job, state, o.out, true, 1, hasEarthquake, modal, nullptr, &ui);
    return o.Bytes();
  }
};

TEST(CaseResults3D, EarthquakeSharesStandardAndOpposite) {
  Quake q(true);
  const std::string text = q.Write();
  const auto lines = Lines(text);
  const std::string blue4824 = Text(4824), blue4825 = Text(4825);
  // STANDARD 1.35 G + E, OPPOSITE 1.35 G - E: the earthquake factor is that
  // of its own entry (1.0), not of the last one listed (1.35 would give
  // 1.35 G - 1.7 E: -0.0044 and -0.00068).
  const std::size_t standard = LineOf(lines, blue4824);
  const std::size_t opposite = LineOf(lines, blue4825, standard);
  EXPECT_LT(standard, opposite);
  // 0.00135 rad = 0.0773493 degrees.
  EXPECT_EQ(lines[standard + 5],
            "  2       0.0004000  0.0000000   -0.0017000    0.00000    0.07735    0.00000");
  EXPECT_EQ(lines[opposite + 5],
            "  2      -0.0004000  0.0000000   -0.0037000    0.00000    0.07735    0.00000");

  const std::size_t beams = LineOf(lines, Text(3552));
  EXPECT_EQ(lines[beams + 1], blue4824);
  EXPECT_EQ(
      lines[beams + 6],
      "  1        1          -2.00           0.00      12.50       0.00     -43.50       0.00");
  EXPECT_EQ(lines[beams + 7], "           2           2.00" + Text(3553) +
                                  "      0.00     -12.50       0.00       0.00       0.00");
  const std::size_t oppositeBeams = LineOf(lines, blue4825, beams);
  EXPECT_EQ(
      lines[oppositeBeams + 5],
      "  1        1           2.00           0.00      14.50       0.00     -37.50       0.00");
  EXPECT_EQ(lines[oppositeBeams + 6], "           2          -2.00" + Text(3554) +
                                          "      0.00     -14.50       0.00       0.00       0.00");

  // Support forces: 1.35 G plus the earthquake's own reactions with their
  // entry's factor, minus them in OPPOSITE; only the STANDARD sum is stored.
  std::vector<std::size_t> supports;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == Text(2497)) supports.push_back(i);
  ASSERT_EQ(supports.size(), 2u);
  EXPECT_GT(supports[1], oppositeBeams);
  EXPECT_EQ(lines[supports[0] + 5],
            "  1             2.00       0.00      14.50       0.00     -37.50       0.00");
  EXPECT_EQ(lines[supports[1] + 5],
            "  1            -2.00       0.00      12.50       0.00     -43.50       0.00");
  EXPECT_EQ(q.state.results.SupportReactionsComb3D[0][0], (Six{2, 0, 14.5, 0, -37.5, 0}));
  // The remark, although the earthquake is not the last case listed.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], Text(4670));
  EXPECT_EQ(lines[lines.size() - 1], Text(4671));

  // In rich text the share titles are blue Times New Roman 10, the remark italic.
  const std::string rtf = Quake(true).Write(true);
  EXPECT_TRUE(Contains(rtf, "\\par \\plain\\f4\\fs20\\cf3 " + blue4824 + "\r\n"));
  EXPECT_TRUE(Contains(rtf, "\\par \\plain\\f4\\fs20\\cf3 " + blue4825 + "\r\n"));
  EXPECT_TRUE(Contains(
      rtf, "\\par \\plain\\f4\\fs20\\cf0\\i " + Text(4670) + "\r\n\\par " + Text(4671) + "\r\n"));
}

TEST(CaseResults3D, EarthquakeWithoutExtendedOutputOrNotListed) {
  {
    Quake q(false);
    const std::string text = q.Write();
    EXPECT_FALSE(Contains(text, Text(4824)));
    EXPECT_FALSE(Contains(text, Text(4825)));
    int supportTables = 0;
    for (const std::string& line : Lines(text)) supportTables += line == Text(2497);
    EXPECT_EQ(supportTables, 1);
    EXPECT_TRUE(Contains(text, "  1             2.00       0.00      14.50       0.00     -37.50"));
    EXPECT_TRUE(Contains(text, Text(4670) + "\r\n" + Text(4671) + "\r\n"));
  }
  {
    // A combination of case 1 only: no shares, no remark.
    Quake q(true, {1}, {1.35});
    const std::string text = q.Write(false, false);
    EXPECT_FALSE(Contains(text, Text(4824)));
    EXPECT_FALSE(Contains(text, Text(4670)));
  }
}

TEST(CaseResults3D, EarthquakeFactorOfTheListedEntries) {
  struct Row {
    bool on;
    std::vector<std::uint16_t> cases;
    std::vector<double> factors;
    double expected;
  };
  for (const Row& row : std::vector<Row>{{true, {2, 1}, {1.0, 1.35}, 1.0},
                                         {true, {1, 2}, {1.35, 0.3}, 0.3},
                                         {true, {2, 1, 2}, {0.5, 1.35, 0.25}, 0.75},
                                         {true, {1}, {1.35}, 0.0},
                                         {false, {2, 1}, {1.0, 1.35}, 0.0}}) {
    Quake q(true, row.cases, row.factors);
    q.job.Earthquake.SwitchedOn = row.on;
    EXPECT_DOUBLE_EQ(EarthquakeFactor3D(q.job, 1), row.expected);
  }
}

TEST(NodeBeamEnds3D, EndsByPositionInBeamOrder) {
  FrameBuilder3D f = RowNumberedAcross();
  f.Beam(4, 4);  // both ends at one node: counted once, as end J
  Job job = f.Build();
  RenumberingData data;
  RecordingUserInterface ui;
  ASSERT_TRUE(OptimiseBandwidth(job, data, false, ui));
  const TNodeBeamEnds3D ends = BuildNodeBeamEnds3D(job, data.Order);
  const auto at = [&](int node) {
    std::vector<std::pair<int, int>> list;
    const std::int32_t p = data.Order.PositionOf(node);
    for (std::int32_t i = ends.First[p]; i < ends.First[p + 1]; ++i)
      list.emplace_back(ends.Ends[i].Beam, ends.Ends[i].End);
    return list;
  };
  EXPECT_EQ(at(1), (std::vector<std::pair<int, int>>{{1, 0}}));
  EXPECT_EQ(at(3), (std::vector<std::pair<int, int>>{{1, 1}, {2, 0}}));
  EXPECT_EQ(at(2), (std::vector<std::pair<int, int>>{{2, 1}, {3, 0}}));
  EXPECT_EQ(at(4), (std::vector<std::pair<int, int>>{{3, 1}, {4, 1}}));
}

}  // namespace
}  // namespace quorv::case_results_3d_test
