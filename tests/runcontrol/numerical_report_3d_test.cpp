// The 3D per-beam report on jobs computed by the real 3D engine, checked
// against statics by hand: a cantilever of L = 2 m along X fixed at node 1
// with tip loads Fy, Fz and a torque (Vy = Fy, Mz = Fy (L - x), Vz = Fz,
// My = -Fz (L - x), Mx = T), its tip deflections P L^3 / (3 E I), warping
// torsion against Vlasov's closed form, the head, the case blocks, the
// stress and unity tables and the file's ending.
#include <gtest/gtest.h>

#include <QColor>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <numbers>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "echo_test_support.h"
#include "engine3d/building_frames_3d.h"
#include "design/concrete_reinforcement.h"
#include "design/reinforcement_lines_3d.h"
#include "design/unchecked_reasons.h"
#include "design/unity_along_beam_3d.h"
#include "engine3d/calculate_3d.h"
#include "engine3d/modal_results_3d.h"
#include "engine3d/result_store_3d.h"
#include "model/processor_cores.h"
#include "model/result_vectors.h"
#include "model/sparse_cholesky.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/recording_user_interface.h"
#include "model/rich_text.h"
#include "reports/report_text.h"
#include "reports/rtf_reader.h"
#include "runcontrol/echo_file.h"
#include "runcontrol/numerical_output.h"
#include "runcontrol/numerical_report_3d.h"

namespace quorv::numerical_report_3d_test {
namespace {

using echo_test::B;
using echo_test::EchoFileTest;
using echo_test::FixedEnvironment;
using echo_test::OutputStyle;

constexpr double L = 2.0;
constexpr double Fy = 10.0, Fz = 5.0, T = 3.0;

// Along X from the origin, fixed at node 1; case 1: Fy at the tip, case 2:
// Fz and the torque T; the combination 1.35 x 1 + 1.5 x 2.
Job Cantilever(double plan = 0.0, const TSection3D& section = {}) {
  FrameBuilder3D f(2);
  f.Node(0, 0, 0);
  f.Node(L * std::cos(plan), L * std::sin(plan), 0);
  f.Beam(1, 2, section);
  f.Fix(1);
  // Fy across the beam, Fz and the torque along its axis.
  f.NodalLoad(1, 2, {-Fy * std::sin(plan), Fy * std::cos(plan), 0, 0, 0, 0});
  f.NodalLoad(2, 2, {0, 0, Fz, T * std::cos(plan), T * std::sin(plan), 0});
  Job job = f.Build();
  job.SelfWeight = false;
  job.CombinationCount = 1;
  SetCombinationArrayLengths(job);
  SetCombination(job, 1, {1, 2}, {1.35, 1.5});
  job.CombinationTexts[1] = "ULS {a\\b}";
  return job;
}

// Asks to stop from poll `stopAt` + 1 on.
struct StoppingUi : RecordingUserInterface {
  int polls = 0, stopAt = -1;
  bool StopRequested() override { return stopAt >= 0 && ++polls > stopAt; }
  bool Has(int textNo) const {
    const std::vector<int> n = TextNumbers();
    return std::find(n.begin(), n.end(), textNo) != n.end();
  }
};

struct Report3D : EchoFileTest {
  OutputStyle style{false};
  InputEchoEnvironment env = FixedEnvironment();
  Job job;
  ProgramState state;
  StoppingUi ui;
  BeamReportSources3D sources;
  bool written = false;

  void Calculate(const Job& j) {
    job = j;
    state.LogToProgressWindow = false;
    ResultStages3D stages;
    stages.ShowOutputFile = [](Job&, ProgramState&, UserInterface&, const std::string&) {};
    const std::string path = PathOf("job.out");
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "ECHO\r\n";
    bool err = false;
    Calculate3D(job, state, ui, path, err, false, true, stages);
    ASSERT_FALSE(err);
    ui.events.clear();
  }
  void Choose(std::vector<std::int32_t> cases, std::vector<std::int32_t> combinations,
              std::vector<std::int32_t> beams = {1}) {
    JobDisplayState& d = state.Display;
    d.OutputBaseCases = !cases.empty();
    d.OutputCombinations = !combinations.empty();
    d.OutputBaseCaseRange = cases;
    d.OutputBaseCaseLast = static_cast<std::int32_t>(cases.size()) - 1;
    d.OutputCombinationRange = combinations;
    d.OutputCombinationLast = static_cast<std::int32_t>(combinations.size()) - 1;
    d.OutputBeamRange = beams;
    d.OutputBeamLast = static_cast<std::int32_t>(beams.size()) - 1;
  }
  std::string Write(std::int32_t sections = 10) {
    const std::string name = PathOf("job.qvs");
    NumericalOutputWriters writers;
    writers.BeamResults3D = [&](NumericalOutputFile& file, ReportRunPosition position) {
      return WriteBeamResultsReport3D(job, state, state.results, ui, file, name, sections,
                                      position, env, sources);
    };
    written = WriteNumericalOutput(job, state, state.results, ui, name, sections, env, writers);
    return Read(name);
  }
  std::vector<std::string> Lines(std::int32_t sections = 10) {
    return SplitCrLfLines(Write(sections));
  }
};

// The index of the first line equal to `text` from `from` on; -1 none.
int Find(const std::vector<std::string>& lines, const std::string& text, std::size_t from = 0) {
  for (std::size_t k = from; k < lines.size(); ++k)
    if (lines[k] == text) return static_cast<int>(k);
  return -1;
}
int Count(const std::vector<std::string>& lines, const std::string& text) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}
int CountStarting(const std::vector<std::string>& lines, const std::string& start) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
    return l.rfind(start, 0) == 0;
  }));
}

std::string F(double x, int w, int d) { return FormatFixed(x, w, d); }

std::vector<std::string> Tokens(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> t;
  for (std::string w; in >> w;) t.push_back(w);
  return t;
}

std::string ForceRow(double x, const std::array<double, 6>& v) {
  return B(5) + F(x, 7, 3) + B(4) + F(v[0], 9, 3) + B(5) + F(v[1], 9, 3) + B(6) + F(v[2], 9, 3) +
         B(3) + F(v[3], 9, 3) + B(3) + F(v[4], 9, 3) + B(2) + F(v[5], 9, 3);
}

// ---- Forces, case blocks and the head --------------------------------------------

TEST_F(Report3D, CantileverRowsFollowTheStaticsInEveryCaseAndTheCombination) {
  Calculate(Cantilever());
  Choose({1, 2}, {1});
  const std::vector<std::string> lines = Lines(10);
  ASSERT_TRUE(written);
  const int case1 = Find(lines, Text(1771) + "1");
  const int case2 = Find(lines, Text(1771) + "2");
  const int comb = Find(lines, Text(1773) + "1");
  ASSERT_GT(case1, 0);
  ASSERT_GT(case2, case1);
  ASSERT_GT(comb, case2);
  EXPECT_EQ(lines[static_cast<std::size_t>(case1) + 1], std::string(32, '='));
  EXPECT_EQ(lines[static_cast<std::size_t>(comb) + 1], std::string(35, '='));
  EXPECT_EQ(lines[static_cast<std::size_t>(comb) + 3], "ULS {a\\b}");
  EXPECT_NE(Find(lines, Text(1774) + "   1(*  1.350)   2(*  1.500)"), -1);
  EXPECT_EQ(Find(lines, Text(1764)), case1 - 3);

  struct Block {
    int from;
    double fy, fz, t;
  };
  for (const Block& b : {Block{case1, Fy, 0, 0}, Block{case2, 0, Fz, T},
                         Block{comb, 1.35 * Fy, 1.5 * Fz, 1.5 * T}}) {
    const auto from = static_cast<std::size_t>(b.from);
    const int heading = Find(lines, Text(3272), from);
    ASSERT_GT(heading, b.from);
    const auto h = static_cast<std::size_t>(heading);
    EXPECT_EQ(lines[h + 1], "       [m]        [kN]           [kN]           [kN]        [kN.m]     [kN.m]     [kN.m]");
    EXPECT_EQ(lines[h + 2], Text(1675) + "1");
    EXPECT_EQ(lines[h + 3], "  1");
    for (int k = 0; k <= 10; ++k) {
      const double x = 0.2 * k;
      EXPECT_EQ(lines[h + 5 + static_cast<std::size_t>(k)],
                ForceRow(x, {0.0, b.fy, b.fz, b.t, -b.fz * (L - x), b.fy * (L - x)}))
          << "place " << k;
    }
    EXPECT_EQ(lines[h + 16], "");
    const int extremes = Find(lines, Text(3275) + F(0, 9, 3) + Text(3276) + F(0, 9, 3), from);
    ASSERT_GT(extremes, heading);
    const auto e = static_cast<std::size_t>(extremes);
    EXPECT_EQ(lines[e + 1], Text(3277) + F(b.fy, 9, 3) + Text(3278) + F(b.fy, 9, 3));
    EXPECT_EQ(lines[e + 4], "Min. moment Y:       " + F(-b.fz * L, 9, 3) +
                                "  Max. moment Y:        " + F(0, 9, 3));
    EXPECT_EQ(lines[e + 5], "Min. moment Z:       " + F(0, 9, 3) +
                                "  Max. moment Z:        " + F(b.fy * L, 9, 3));
  }
  // Not on a foundation: no subgrade table.
  EXPECT_EQ(Find(lines, Text(3273)), -1);
  // The ending: the closing line once, at the end.
  EXPECT_EQ(Count(lines, Text(1775)), 1);
  EXPECT_EQ(lines.back(), Text(1775));
}

// A cantilever turned in plan carries no torsion, Vz or My under Fy alone:
// what the turn leaves of them is rounding noise, which the result
// tables print as 0 (every value of a table below 1e-12 of the largest of
// its kind there; here all values are 1e-4 or more, or 0).
TEST_F(Report3D, RoundingNoiseInTheResultTablesReadsZero) {
  AppSettings().ScientificFormat = true;
  Job j = Cantilever(0.5);
  j.CombinationCount = 0;
  SetCombinationArrayLengths(j);
  Calculate(j);
  // The end-force store keeps what the engine gave: the noise is there.
  bool noise = false;
  for (std::int64_t i = 0; i < 24; ++i) {
    const double v = GetSystemValue(state.results, i);
    noise = noise || (v != 0.0 && std::abs(v) < 1e-9);
  }
  EXPECT_TRUE(noise);
  const std::string report = Read(PathOf("job.out"));
  const std::regex number("-?[0-9]\\.[0-9]{3}E([+-][0-9]{2})");
  int values = 0;
  for (auto it = std::sregex_iterator(report.begin(), report.end(), number);
       it != std::sregex_iterator(); ++it, ++values) {
    const int exponent = std::stoi((*it)[1].str());
    EXPECT_TRUE(exponent >= -6 || std::stod((*it)[0].str()) == 0.0) << (*it)[0].str();
  }
  EXPECT_GT(values, 50);
}

TEST_F(Report3D, ScientificRowsAndSectionCountsBelowThreeAndWithDisplacements) {
  OutputStyle sci(false, true);
  Calculate(Cantilever());
  Choose({1}, {});
  std::vector<std::string> lines = Lines(0);
  const int heading = Find(lines, Text(3272));
  ASSERT_GT(heading, 0);
  const auto h = static_cast<std::size_t>(heading);
  const auto S = [](double x) { return FormatFloat(x, FloatFmtE3); };
  // Places 0, 67, 134, 200 of 200.
  for (const auto& [k, i] : std::vector<std::pair<std::size_t, int>>{{0, 0}, {1, 67}, {2, 134}, {3, 200}}) {
    const double x = L * i / 200.0;
    EXPECT_EQ(lines[h + 5 + k], " " + S(x) + B(4) + S(0) + B(3) + S(Fy) + B(5) + S(0) + B(3) +
                                    S(0) + B(3) + S(0) + B(2) + S(Fy * (L - x)));
  }
  EXPECT_EQ(lines[h + 9], "");
  // 400 intervals with the displacements: 3 sections give 0, 133, 266, 399, 400.
  state.Display.OutputDisplacements = true;
  lines = Lines(3);
  const int again = Find(lines, Text(3272));
  ASSERT_GT(again, 0);
  EXPECT_EQ(lines[static_cast<std::size_t>(again) + 5 + 3].substr(0, 11), " " + S(L * 399 / 400.0));
}

TEST_F(Report3D, DisplacementsInLocalAndGlobalAxesOfABeamTurnedInPlan) {
  const double plan = 30.0 * 3.14159265358979323846 / 180.0;
  TSection3D section;
  Calculate(Cantilever(plan, section));
  state.Display.OutputDisplacements = true;
  Choose({1}, {});
  const std::vector<std::string> lines = Lines(10);
  const int title = Find(lines, Text(1747));
  ASSERT_GT(title, 0);
  const auto t = static_cast<std::size_t>(title);
  EXPECT_EQ(lines[t + 3], "       [m]       [m]           [m]           [m]             [m]                [m]                [m]");
  // The tip row: local y deflection Fy L^3 / (3 E Iz), globally turned by 30 degrees.
  const std::string tip = lines[t + 7 + 10];
  std::vector<double> v;
  for (std::size_t p = 0; p < tip.size();) {
    const std::size_t q = tip.find_first_not_of(' ', p);
    if (q == std::string::npos) break;
    const std::size_t e = tip.find(' ', q);
    v.push_back(std::stod(tip.substr(q, e - q)));
    p = e == std::string::npos ? tip.size() : e;
  }
  ASSERT_EQ(v.size(), 7u) << tip;
  const double w = Fy * L * L * L / (3.0 * section.E * section.Iz);
  EXPECT_NEAR(v[0], L, 1e-9);
  EXPECT_NEAR(v[2], w, 2e-7);
  EXPECT_NEAR(v[4], -std::sin(plan) * w, 2e-7);
  EXPECT_NEAR(v[5], std::cos(plan) * w, 2e-7);
  EXPECT_NEAR(v[6], 0.0, 1e-7);
  // Extremes over the printed rows.
  const int extremes = Find(lines, Text(3299) + F(w, 10, 7) + Text(3300) + F(0, 10, 7));
  EXPECT_GT(extremes, title) << w;
}

// The factorisations take their BLAS threads from the free cores; the
// printed digits must not follow them. The smaller building takes the band
// (a half band above the one-thread bound), the larger the sparse factor
// (above its one-thread bound of operations).
TEST_F(Report3D, SameBytesOnOneAndOnSixThreads) {
  struct Row {
    const char* name;
    Job job;
    bool sparse;
  };
  const std::vector<Row> rows = {{"band", BuildingFrame3D(10, 10, 3), false},
                                 {"sparse factor", BuildingFrame3D(10, 10, 10), true}};
  for (const Row& r : rows) {
    std::string reports[2];
    for (int k = 0; k < 2; ++k) {
      ScopedMachineFreeCores cores(k == 0 ? 1 : 6);
      state = ProgramState();
      const std::int64_t factors = SparseFactorCount();
      Calculate(r.job);
      EXPECT_EQ(SparseFactorCount() > factors, r.sparse) << r.name;
      Choose({1}, {}, {1, 2, 300, 301, 600});
      reports[k] = Write();
      ASSERT_TRUE(written) << r.name;
    }
    EXPECT_EQ(reports[0], reports[1]) << r.name;
  }
}

TEST_F(Report3D, HeadWithTheFixedClockInEachLanguage) {
  const std::string name = PathOf("a\\b.qvs");
  env.Now = [] { return QDateTime(QDate(2026, 12, 14), QTime(5, 6, 7), QTimeZone::utc()); };
  struct Case {
    std::int32_t offset;
    std::string date;
  };
  for (const Case& c : {Case{EnglishResOffset, "Monday/14 December/2026"},
                        Case{DutchResOffset, "maandag/14 december/2026"},
                        Case{GermanResOffset, "Montag/14 Dezember/2026"}}) {
    CurrentLanguage().LanguageResOffset = c.offset;
    EXPECT_EQ(ReportDateLine3D(env), Text(3309) + " " + c.date + Text(4129) + "05.06 " + Text(4130));
  }
  CurrentLanguage().LanguageResOffset = EnglishResOffset;
  EXPECT_EQ(ReportDateLine3D(env), "Date is: Monday/14 December/2026, at: 05.06 hour");

  Calculate(Cantilever());
  Choose({1}, {});
  job.DesignOption.SwitchedOn = true;
  job.StressCalculation3D = true;
  job.BeamProps.Moduli3D.assign(1, {1e-4, 1e-4, 1e-4, 1e-4, 0.0});
  for (const bool changed : {false, true}) {
    state.results.Engine3D.DesignChanged = changed;
    NumericalOutputFile file;
    ASSERT_EQ(WriteBeamResultsReport3D(job, state, state.results, ui, file, name, 10, {}, env),
              ReportOutcome::Written);
    const std::vector<std::string> lines = SplitCrLfLines(Read(name));
    ASSERT_GT(lines.size(), 12u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], Text(1759));
    EXPECT_EQ(lines[3], Text(3316));
    EXPECT_EQ(lines[5], "Date is: Monday/14 December/2026, at: 05.06 hour");
    EXPECT_NE(Find(lines, Text(1762) + echo::SavedAsText(name)), -1);
    EXPECT_NE(name.find("a\\b"), std::string::npos);
    EXPECT_NE(echo::SavedAsText(name).find("a\\\\b"), std::string::npos);
    EXPECT_EQ(Find(lines, Text(1763)) != -1, changed);
  }
}

// ---- Torsion -----------------------------------------------------------------------

// A cantilever whose fixed end restrains warping, a torque T at the free
// end: Vlasov's closed form with lambda = sqrt(G It / (E Iw)).
TEST_F(Report3D, WarpingTorsionFollowsVlasovsClosedForm) {
  TSection3D s;
  s.It = 2e-7;
  s.Iw = 5e-8;
  FrameBuilder3D f(1);
  f.Node(0, 0, 0);
  f.Node(L, 0, 0);
  f.Beam(1, 2, s);
  f.Fix(1);
  f.WarpingCode(1, 'L');
  f.NodalLoad(1, 2, {0, 0, 0, T, 0, 0});
  Job j = f.Build();
  j.SelfWeight = false;
  Calculate(j);
  state.Display.OutputWarping = true;
  Choose({1}, {});
  const std::vector<std::string> lines = Lines(10);
  const int heading = Find(lines, Text(4548));
  ASSERT_GT(heading, 0);
  const auto h = static_cast<std::size_t>(heading);
  EXPECT_EQ(lines[h + 1], "  [m]            [kN.m]       [kN.m]        [kN.m]      [kN.m2]      " + Text(534));
  const double lambda = std::sqrt(s.G * s.It / (s.E * s.Iw));
  const double lL = lambda * L;
  const auto values = [&](std::size_t row) {
    std::vector<double> v;
    std::istringstream in(lines[h + 3 + row]);
    for (double x; in >> x;) v.push_back(x);
    return v;
  };
  const std::vector<double> first = values(0), last = values(10);
  ASSERT_EQ(first.size(), 6u);
  ASSERT_EQ(last.size(), 6u);
  EXPECT_NEAR(first[1], T, 1e-4);
  EXPECT_NEAR(first[2], 0.0, 1e-4);
  EXPECT_NEAR(first[3], T, 1e-4);
  EXPECT_NEAR(first[4], -T * std::tanh(lL) / lambda, 1e-4);
  EXPECT_NEAR(last[0], L, 1e-9);
  EXPECT_NEAR(last[2], T * (1.0 - 1.0 / std::cosh(lL)), 1e-4);
  EXPECT_NEAR(last[3], T / std::cosh(lL), 1e-4);
  EXPECT_NEAR(last[4], 0.0, 1e-4);
  const double theta = T / (s.G * s.It) * (L - std::tanh(lL) / lambda);
  EXPECT_NEAR(last[5], theta * 180.0 / 3.14159265358979323846, 1e-4);

  // No table with free warping, without the choice, or without Iw.
  for (const int variant : {0, 1, 2}) {
    Job other = job;
    state.Display.OutputWarping = variant != 1;
    if (variant == 0) other.SectionCode3D[0] = 'f';
    if (variant == 2) other.BeamProps.PropertyRows[0][Prop3Warping] = 0.0;
    job = other;
    EXPECT_EQ(Find(Lines(10), Text(4548)), -1) << variant;
  }
}

// A stiff free beam on an elastic foundation under equal end loads along
// local z: it sinks evenly, w = 2 P / (k L), and the subgrade stress is
// k w = 2 P / L along the whole beam.
TEST_F(Report3D, SubgradeStressOfAStiffBeamOnAFoundation) {
  constexpr double P = 10.0, k = 1000.0;
  TSection3D s;
  s.Iy = s.Iz = 10.0;
  FrameBuilder3D f(1);
  f.Node(0, 0, 0);
  f.Node(L, 0, 0);
  f.Beam(1, 2, s);
  f.Support(1, {0, 1.1e28, 1.1e28, 0, 1.1e28, 1.1e28});
  f.Foundation(1, k, k);
  f.NodalLoad(1, 1, {0, 0, P, 0, 0, 0});
  f.NodalLoad(1, 2, {0, 0, P, 0, 0, 0});
  Job j = f.Build();
  j.SelfWeight = false;
  Calculate(j);
  Choose({1}, {});
  const std::vector<std::string> lines = Lines(10);
  const int heading = Find(lines, Text(3274));
  ASSERT_GT(heading, 0);
  const auto h = static_cast<std::size_t>(heading);
  EXPECT_EQ(lines[h + 1], "       [m]           [kN/m]                    [kN/m]");
  for (std::size_t r = 0; r <= 10; ++r) {
    const std::vector<std::string> t = Tokens(lines[h + 4 + r]);
    ASSERT_EQ(t.size(), 3u) << lines[h + 4 + r];
    EXPECT_NEAR(std::abs(std::stod(t[2])), 2.0 * P / L, 1e-3) << lines[h + 4 + r];
    EXPECT_NEAR(std::stod(t[1]), 0.0, 1e-3);
  }
}

// ---- Stress and unity tables --------------------------------------------------------

// An axial bar of A = 1000 mm2 under N = 30 kN: sigma = 30 N/mm2.
Job AxialBar(double tension, double compression) {
  TSection3D s;
  s.A = 1e-3;
  FrameBuilder3D f(1);
  f.Node(0, 0, 0);
  f.Node(L, 0, 0);
  f.Beam(1, 2, s);
  f.Fix(1);
  f.NodalLoad(1, 2, {30.0, 0, 0, 0, 0, 0});
  Job job = f.Build();
  job.SelfWeight = false;
  job.StressCalculation3D = true;
  job.ElasticStressCheck = true;
  job.BeamProps.Moduli3D.assign(1, {1e-4, 1e-4, 1e-4, 1e-4, 0.0});
  job.BeamProps.StressLimits3D.assign(1, {tension, compression});
  return job;
}

TEST_F(Report3D, ElasticStressesAreRedOnlyBeyondAGivenLimit) {
  OutputStyle rtf(true);
  Calculate(AxialBar(20.0, -20.0));
  Choose({1}, {});
  std::string text = Write(10);
  const std::string red = report::RunOn(report::CourierNew, 8, RtfColour::Red, false, true);
  EXPECT_NE(text.find(red + F(30.0, 9, 3)), std::string::npos);
  EXPECT_NE(text.find(Text(3261)), std::string::npos);
  EXPECT_NE(text.find(report::RunOn(report::CourierNew, 8, RtfColour::Red) + B(4) + "  1.5000"),
            std::string::npos);
  job.BeamProps.StressLimits3D[0] = {0.0, 0.0};
  text = Write(10);
  EXPECT_EQ(text.find(Text(3261)), std::string::npos);
  EXPECT_EQ(text.find(red + F(30.0, 9, 3)), std::string::npos);
  // The file reads back with the formats of its runs.
  QTextDocument document;
  ASSERT_TRUE(ReadRtf(Write(10), document));
  EXPECT_NE(document.toPlainText().toStdString().find(Text(4042)), std::string::npos);
  job.BeamProps.StressLimits3D[0] = {20.0, -20.0};
  ASSERT_TRUE(ReadRtf(Write(10), document));
  // The force table prints N = 30 too; the stress cell follows the check's title.
  const QTextCursor title = document.find(QString::fromStdString(Text(4042)));
  const QTextCursor found = document.find(QString::fromStdString(F(30.0, 9, 3)), title);
  ASSERT_FALSE(found.isNull());
  EXPECT_EQ(found.charFormat().foreground().color(), QColor(Qt::red));
  EXPECT_TRUE(found.charFormat().fontItalic());
  EXPECT_EQ(found.charFormat().fontFamilies().toStringList().value(0), QStringLiteral("Courier New"));
}

TEST_F(Report3D, TimberNotesAndTheEulerMarkerOfACompressedBar) {
  Job j = AxialBar(20.0, -20.0);
  j.NodalLoads[0][6 + 0] = -30.0;  // compression
  // Slender: the Euler load of the cantilever is far below 30 kN.
  j.BeamProps.PropertyRows[0][Prop3Iyy] = j.BeamProps.PropertyRows[0][Prop3Izz] = 1e-8;
  j.ElasticBucklingCheck = true;
  j.Buckling2D.BucklingRatioByProgram.assign(1, true);
  Calculate(j);
  Choose({1}, {});
  std::vector<std::string> lines = Lines(10);
  EXPECT_NE(Find(lines, Text(3260)), -1);
  // A cantilever buckles over twice its length about both axes.
  EXPECT_NE(Find(lines, Text(3286) + "2.0000"), -1);
  EXPECT_NE(Find(lines, Text(3287) + "2.0000"), -1);
  const bool marked = std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("(-Y-)") != std::string::npos || l.find("(-Z-)") != std::string::npos;
  });
  EXPECT_TRUE(marked);
  EXPECT_TRUE(Find(lines, Text(3290)) != -1 || Find(lines, Text(3292)) != -1);
  job.TimberCheckEC5 = true;
  job.ElasticBucklingCheck = false;
  lines = Lines(10);
  EXPECT_NE(Find(lines, Text(3259)), -1);
  EXPECT_NE(Find(lines, Text(3264) + "*)"), -1);
  EXPECT_NE(Find(lines, Text(3285)), -1);
}

TEST_F(Report3D, RangesNamingCasesOrBeamsOutsideTheJobAreSkipped) {
  Calculate(Cantilever());
  Choose({0, 1, 7}, {3, 1}, {9, 1, -2});
  const std::vector<std::string> lines = Lines(10);
  EXPECT_TRUE(written);
  EXPECT_EQ(Count(lines, Text(1771) + "1"), 1);
  EXPECT_EQ(CountStarting(lines, Text(1771)), 1);
  EXPECT_EQ(CountStarting(lines, Text(1773)), 1);
  EXPECT_EQ(Count(lines, Text(3272)), 2);
}

// A scripted Eurocode 3 check: cause 3 at places 0-40, 1 beyond; buckling
// about Y and Z at place 100, torsion governing from place 120; the
// largest unity at the unprinted place 55.
class ScriptedCheck : public PlaceCheck3D {
 public:
  bool CheckPlace(const Job&, const Results&, TBeamEvaluation3D& st, TPointChecks3D&,
                  std::int32_t Place, const TBeamMomentShapes3D&, double, double,
                  TPlaceCheck3D& out) override {
    out.Unity = Place == 55 ? 2.5 : 0.5;
    out.Cause = Place <= 40 ? 3 : 1;
    out.ClassY = 1;
    out.ClassZ = 2;
    out.Marks = {Place == 100, Place == 100, Place >= 120};
    if (st.GoverningBuckling.size() > static_cast<std::size_t>(Place))
      st.GoverningBuckling[static_cast<std::size_t>(Place)] = out.Marks;
    st.TorsionGoverns = Place == 120;
    return true;
  }
};

TEST_F(Report3D, UnityTableLegendsMarkersAndTheQuickScanValue) {
  Job j = AxialBar(235.0, -235.0);
  j.ElasticStressCheck = false;
  j.BucklingCheckEC3 = true;
  Calculate(j);
  ScriptedCheck check;
  sources.Check = &check;
  Choose({1}, {});
  state.Display.UnityQuickScanRunning = true;
  state.Display.QuickScanUnityBaseCases.assign(1, std::vector<double>(1, 0.0));
  const std::vector<std::string> lines = Lines(10);
  const int legend = Find(lines, Text(4555));
  ASSERT_GT(legend, 0);
  EXPECT_EQ(lines[static_cast<std::size_t>(legend) + 1], "3= " + Text(4558));
  EXPECT_EQ(lines[static_cast<std::size_t>(legend) + 2], "1= " + Text(4556));
  EXPECT_EQ(lines[static_cast<std::size_t>(legend) + 3], "");
  const std::string tail = B(14) + "1" + B(18) + "2" + B(22);
  EXPECT_NE(Find(lines, B(3) + F(1.0, 7, 3) + B(7) + B(4) + "  0.5000  (-Y-)  (-Z-)" + tail + "1"), -1);
  EXPECT_NE(Find(lines, B(3) + F(0.4, 7, 3) + B(7) + B(4) + "  0.5000" + B(7) + tail + "3"), -1);
  EXPECT_NE(Find(lines, B(3) + F(1.4, 7, 3) + B(7) + B(4) + "  0.5000  (-T-)" + tail + "1"), -1);
  EXPECT_NE(Find(lines, Text(3283) + "  0.5000" + Text(3284) + "  2.5000"), -1);
  EXPECT_NE(Find(lines, Text(3291)), -1);
  EXPECT_NE(Find(lines, Text(3293)), -1);
  EXPECT_NE(Find(lines, Text(4901)), -1);
  EXPECT_DOUBLE_EQ(state.Display.QuickScanUnityBaseCases[0][0], 2.5);
}

// Eurocode 3 without the beam's section data judges no place: the rows and
// the extremes read "n.a." and the quick scan keeps the beam as not judged.
TEST_F(Report3D, UnityChecksThatDoNotApplyReadNotApplicable) {
  Job j = Cantilever();
  j.StressCalculation3D = true;
  j.ElasticStressCheck = false;
  Calculate(j);
  Choose({1}, {});
  state.Display.UnityQuickScanRunning = true;
  state.Display.QuickScanUnityBaseCases.assign(1, std::vector<double>(1, 0.0));
  const std::vector<std::string> lines = Lines(10);
  const std::string na = B(4) + B(4) + Text(863);
  int rows = 0;
  for (const std::string& l : lines) {
    EXPECT_EQ(l.find("E+28"), std::string::npos) << l;
    EXPECT_EQ(l.find("00000000000000000"), std::string::npos) << l;
    rows += l.rfind(B(3), 0) == 0 && l.find(B(7) + na) != std::string::npos;
  }
  EXPECT_EQ(rows, 11);
  EXPECT_NE(Find(lines, Text(3283) + B(4) + Text(863) + Text(3284) + B(4) + Text(863)), -1);
  EXPECT_FALSE(UnityJudged(state.Display.QuickScanUnityBaseCases[0][0]));
}

TEST_F(Report3D, BucklingRatioLines) {
  Calculate(AxialBar(235.0, -235.0));
  Choose({1}, {});
  job.ElasticBucklingCheck = true;
  job.Buckling2D.BucklingRatioByProgram.assign(1, false);
  job.Buckling2D.BucklingRatioIn.assign(1, 0.5);
  job.Buckling2D.BucklingRatioOut.assign(1, 0.5);
  std::vector<std::string> lines = Lines(10);
  EXPECT_NE(Find(lines, Text(3288) + "0.5000"), -1);
  EXPECT_NE(Find(lines, Text(3289) + "0.5000"), -1);
  // By the program on a bar in tension: no ratio, and the check applies.
  job.Buckling2D.BucklingRatioByProgram.assign(1, true);
  lines = Lines(10);
  EXPECT_NE(Find(lines, Text(1704)), -1);
  EXPECT_EQ(CountStarting(lines, Text(3286)), 0);
}

// ---- The earthquake case's notes ----------------------------------------------------

TEST_F(Report3D, EarthquakeNotesStandInTheirOwnBlocksOnly) {
  Job j = AxialBar(235.0, -235.0);
  j.Earthquake.SwitchedOn = true;
  j.Earthquake.EarthquakeCaseNo = 2;
  j.CombinationCount = 2;
  SetCombinationArrayLengths(j);
  SetCombination(j, 1, {1, 2}, {1.0, 1.0});
  SetCombination(j, 2, {1}, {1.0});
  Calculate(j);
  Choose({2}, {1, 2});
  const std::vector<std::string> lines = Lines(10);
  const int quake = Find(lines, Text(1771) + "2");
  ASSERT_GT(quake, 0);
  EXPECT_EQ(lines[static_cast<std::size_t>(quake) + 2], Text(4633));
  EXPECT_EQ(lines[static_cast<std::size_t>(quake) + 3], Text(4821));
  EXPECT_EQ(Count(lines, Text(4633) + " " + Text(4678)), 1);
  const int holding = Find(lines, Text(1773) + "1");
  const int without = Find(lines, Text(1773) + "2");
  EXPECT_EQ(lines[static_cast<std::size_t>(holding) + 2], Text(4633) + " " + Text(4678));
  EXPECT_NE(lines[static_cast<std::size_t>(without) + 2], Text(4633) + " " + Text(4678));
  // 4821: under the heading of the case and in its stress note, no more.
  EXPECT_EQ(Count(lines, Text(4821)), 2);
  EXPECT_LT(Find(lines, Text(4821), static_cast<std::size_t>(quake) + 4), holding);
  EXPECT_TRUE(ui.noticeEarthquakeLineShown);
}

// ---- Reinforcement ------------------------------------------------------------------

// The cantilever in concrete, 300 x 500 with covers of 50 mm, C30 and B500.
Job ConcreteCantilever(std::int32_t cases = 1) {
  FrameBuilder3D f(cases);
  f.Node(0, 0, 0);
  f.Node(4.0, 0, 0);
  f.Beam(1, 2);
  f.Fix(1);
  f.NodalLoad(1, 2, {0, 0, 25.0, 0, 0, 0});
  Job job = f.Build();
  job.SelfWeight = false;
  job.StressCalculation3D = true;
  job.ElasticStressCheck = true;
  job.ReinforcementData3D = true;
  job.ShiftedMomentLines3D = false;
  job.BeamProps.Moduli3D.assign(1, {1e-4, 1e-4, 1e-4, 1e-4, 0.0});
  job.BeamProps.ReinforcementRows = {{0.3, 0.05, 0.05, 0.5, 0.05, 0.05, 30.0, 500.0}};
  job.BeamProps.ReinforcementCombinationNo = {-1};
  return job;
}

// Records the calls and answers by a script: the biaxial factor 1 at every
// place, the results of `answer`.
class ScriptedSection : public ReinforcementRoutine3D {
 public:
  struct Call {
    bool aboutY;
    std::int32_t place;
    double moment;  // the axis's design moment at the place
  };
  std::vector<Call> calls;
  std::function<ReinforcementResult3D(const Call&)> answer = [](const Call&) {
    return ReinforcementResult3D{};
  };
  bool AtPlace(const Job&, const TReinforcementInputs3D&, std::int32_t, std::int32_t Place,
               double, double, TReinforcementPlaces3D& out, TWapening3D&) override {
    out.BiaxialFactor[static_cast<std::size_t>(Place)] = 1.0;
    return true;
  }
  ReinforcementResult3D AboutAxis(const Job&, const TReinforcementInputs3D& in, std::int32_t,
                                  std::int32_t Place, double, double, bool AboutY,
                                  TWapening3D&) override {
    const auto& line = AboutY ? *in.LineMaxY : *in.LineMaxZ;
    calls.push_back({AboutY, Place, line[static_cast<std::size_t>(Place)]});
    return answer(calls.back());
  }
};

TEST_F(Report3D, ReinforcementRowsZonesMessagesAndTheLargestShear) {
  Calculate(ConcreteCantilever());
  ScriptedSection section;
  section.answer = [](const ScriptedSection::Call& c) {
    ReinforcementResult3D r;
    r.Code = 1;
    if (!c.aboutY) return r;
    r.Reinforcement1 = 100.0 + c.place;
    r.Reinforcement2 = c.place == 20 ? 0.5 : 0.0;
    r.Percentage1 = 0.25;
    r.Depth1 = 50.0;
    r.Depth2 = 30.0;
    r.ShearReinforcementNeeded = true;
    r.ShearReinforcement = c.place == 40 ? 300.0 : 100.0;
    r.Code = c.place == 60 ? 9 : c.place == 20 ? 3 : 0;
    return r;
  };
  sources.Section = &section;
  Choose({1}, {});
  std::vector<std::string> lines = Lines(10);
  const std::string zone = B(3) + F(0.05, 9, 3) + B(6);
  EXPECT_NE(Find(lines, B(2) + F(0.4, 9, 3) + B(2) + F(120, 9, 0) + " (0.250%)" + zone +
                            F(0.5, 9, 0) + " (0.000%)" + B(3) + "  -------" + B(6) + "1.000" +
                            B(4) + F(100, 10, 0) + " " + Text(1727) + "3"),
            -1);
  const int legend = Find(lines, Text(1730));
  ASSERT_GT(legend, 0);
  EXPECT_EQ(lines[static_cast<std::size_t>(legend) + 1], ReinforcementMessage(3, ReinforcementReport::AboutY3D));
  EXPECT_EQ(lines[static_cast<std::size_t>(legend) + 2], ReinforcementMessage(9, ReinforcementReport::AboutY3D));
  EXPECT_EQ(lines[static_cast<std::size_t>(legend) + 3], Text(4193) + F(300, 10, 0) + " [mm2/m']");
  // About z nothing is needed: the heading says so, then 4843 and no more.
  const int none = Find(lines, Text(4869));
  ASSERT_GT(none, legend);
  EXPECT_EQ(lines[static_cast<std::size_t>(none) - 1], Text(4183));
  EXPECT_EQ(lines[static_cast<std::size_t>(none) + 1], Text(4843));
  EXPECT_EQ(lines[static_cast<std::size_t>(none) + 2], "");
  // Zones in mm with millimetres.
  job.UnitSystem.UnitNo = 2;
  lines = Lines(10);
  EXPECT_NE(std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
              return l.find(" (0.250%)" + B(3) + F(50.0, 9, 3)) != std::string::npos;
            }), lines.end());
}

TEST_F(Report3D, RequiredReinforcementAtTheFixedEndMatchesTheStressBlock) {
  Calculate(ConcreteCantilever());
  Choose({1}, {});
  const std::vector<std::string> lines = Lines(10);
  const int heading = Find(lines, Text(4180));
  ASSERT_GT(heading, 0);
  // M = 25 kN x 4 m = 100 kNm needs 534.08 mm2 (rectangular stress block),
  // tension at the top under the hogging moment.
  const std::vector<std::string> t = Tokens(lines[static_cast<std::size_t>(heading) + 4]);
  ASSERT_GE(t.size(), 6u);
  EXPECT_EQ(t[0], "0.000");
  EXPECT_NEAR(std::max(std::stod(t[1]), std::stod(t[4])), 534.08, 1.0)
      << lines[static_cast<std::size_t>(heading) + 4];
}

// A simply supported concrete beam of 4 m (two beams, the load at the
// middle node) under P = 100 kN along global Z, section turned by 0 or 180
// degrees: M = P L / 4 = 100 kNm at midspan. The tension steel lies on the
// face the load points to: local +z is the ABOVE face, so a load along
// local +z (up at 0 degrees, down at 180) needs steel ABOVE, along local
// -z UNDER. Its area is the stress block's by hand: 300 x 500, d = 450,
// C30 (fcd 20), B500 (fyd 434.78), alpha 0.75 and alpha beta 7/24 of the
// bilinear block.
TEST_F(Report3D, SaggingSteelLiesOnTheFaceTheLoadPointsTo) {
  const double b = 300.0, d = 450.0, fcd = 20.0, fyd = 500.0 / 1.15, M = 100e6;
  const double alpha = 0.75, alphaBeta = 7.0 / 24.0;
  const double x = (alpha * d - std::sqrt(alpha * alpha * d * d - 4 * alphaBeta * M / (fcd * b))) /
                   (2 * alphaBeta);
  const double As = alpha * fcd * b * x / fyd;
  ASSERT_NEAR(As, 534.9, 0.5);
  struct Case {
    double roll, Pz;
    bool above;
  };
  const Case cases[] = {{0.0, 100.0, true},
                        {0.0, -100.0, false},
                        {std::numbers::pi, 100.0, false},
                        {std::numbers::pi, -100.0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("roll " + std::to_string(c.roll) + ", Pz " + std::to_string(c.Pz));
    TSection3D section;
    section.Beta = c.roll;
    FrameBuilder3D f(1);
    f.Node(0, 0, 0), f.Node(2.0, 0, 0), f.Node(4.0, 0, 0);
    f.Beam(1, 2, section), f.Beam(2, 3, section);
    f.Support(1, {0, 0, 0, 0, 1.1e28, 1.1e28});
    f.Support(3, {1.1e28, 0, 0, 0, 1.1e28, 1.1e28});
    f.NodalLoad(1, 2, {0, 0, c.Pz, 0, 0, 0});
    Job j = f.Build();
    j.SelfWeight = false;
    j.StressCalculation3D = true;
    j.ElasticStressCheck = true;
    j.ReinforcementData3D = true;
    j.ShiftedMomentLines3D = false;
    j.BeamProps.Moduli3D.assign(2, {1e-4, 1e-4, 1e-4, 1e-4, 0.0});
    j.BeamProps.ReinforcementRows.assign(2, {0.3, 0.05, 0.05, 0.5, 0.05, 0.05, 30.0, 500.0});
    j.BeamProps.ReinforcementCombinationNo = {-1, -1};
    Calculate(j);
    Choose({1}, {}, {1});
    const std::vector<std::string> lines = Lines(10);
    const int heading = Find(lines, Text(4180));
    ASSERT_GT(heading, 0);
    // The row at the middle node, the last place of beam 1: the place, then
    // area, percentage and compression zone ABOVE, the same UNDER.
    const std::vector<std::string> t = Tokens(lines[static_cast<std::size_t>(heading) + 14]);
    ASSERT_GE(t.size(), 5u);
    ASSERT_EQ(t[0], "2.000");
    const double above = std::stod(t[1]), under = std::stod(t[4]);
    EXPECT_NEAR(c.above ? above : under, As, 1.0) << lines[static_cast<std::size_t>(heading) + 14];
    EXPECT_EQ(c.above ? under : above, 0.0) << lines[static_cast<std::size_t>(heading) + 14];
  }
}

// The earthquake case with two modes filled by hand: My of 3 and 4 in
// direction X; rho12 = 0.473028 combines them to 6.029317.
TEST_F(Report3D, EarthquakeReinforcementCombinesEachModesOwnMoments) {
  Job j = ConcreteCantilever();
  j.Earthquake.SwitchedOn = true;
  j.Earthquake.EarthquakeCaseNo = 2;
  j.Earthquake.ModalCorrelation = {{0, 0, 0}, {0, 1.0, 0.473028}, {0, 0.473028, 1.0}};
  Calculate(j);
  ModalResultsInMemory3D modal;
  modal.MaxEigenfrequencies = 2;
  modal.ModeEndForces.assign(3, std::vector<std::vector<double>>(2, std::vector<double>(12, 0.0)));
  for (std::size_t m = 0; m < 2; ++m) {
    modal.ModeEndForces[0][m][4] = -(3.0 + static_cast<double>(m));
    modal.ModeEndForces[0][m][10] = 3.0 + static_cast<double>(m);
  }
  ScriptedSection section;
  section.answer = [](const ScriptedSection::Call& c) {
    ReinforcementResult3D r;
    r.Reinforcement1 = std::abs(c.moment);
    return r;
  };
  sources.Section = &section;
  sources.Modal = &modal;
  Choose({2}, {});
  const std::vector<std::string> lines = Lines(10);
  ASSERT_EQ(section.calls.size(), 2u * 11u * 12u);
  const std::vector<double> expected = {3, 4, 0, 0, 0, 0, -3, -4, 0, 0, 0, 0};
  for (std::size_t k = 0; k < 12; ++k) {
    EXPECT_TRUE(section.calls[k].aboutY);
    EXPECT_EQ(section.calls[k].place, 0);
    EXPECT_DOUBLE_EQ(section.calls[k].moment, expected[k]) << k;
  }
  const int heading = Find(lines, Text(4830));
  ASSERT_GT(heading, 0);
  EXPECT_EQ(Find(lines, Text(4834)), -1);
  EXPECT_EQ(lines[static_cast<std::size_t>(heading) + 3].substr(0, 22),
            B(2) + F(0.0, 9, 3) + B(2) + "        6");
  EXPECT_EQ(Find(lines, Text(4843)), -1);
}

TEST_F(Report3D, ACombinationHoldingTheEarthquakeIsDesignedForBothSenses) {
  Job j = ConcreteCantilever();
  j.Earthquake.SwitchedOn = true;
  j.Earthquake.EarthquakeCaseNo = 2;
  j.CombinationCount = 1;
  SetCombinationArrayLengths(j);
  SetCombination(j, 1, {1, 2}, {1.0, 1.0});
  Calculate(j);
  // The earthquake case: My of 10 along the beam.
  const std::int64_t base = 12 * std::int64_t{job.BeamCount} * 1;
  const auto need = static_cast<std::size_t>(base + 14);
  if (state.results.SystemMatrix.size() < need) state.results.SystemMatrix.resize(need, 0.0);
  SetSystemValue(state.results, base + 4, -10.0);
  SetSystemValue(state.results, base + 10, 10.0);
  state.results.Engine3D.EndForceCount3D =
      std::max<std::int64_t>(state.results.Engine3D.EndForceCount3D, base + 12);
  BumpEndForceStoreVersion3D(state.results);
  ScriptedSection section;
  section.answer = [](const ScriptedSection::Call& c) {
    ReinforcementResult3D r;
    r.Reinforcement1 = std::max(c.moment, 0.0);
    r.Reinforcement2 = std::max(-c.moment, 0.0);
    return r;
  };
  sources.Section = &section;
  Choose({}, {1});
  const std::vector<std::string> lines = Lines(10);
  // Two passes about y at the 11 printed places: My(0) = -100 +- 10.
  std::vector<double> atZero;
  for (const auto& c : section.calls)
    if (c.aboutY && c.place == 0) atZero.push_back(c.moment);
  ASSERT_EQ(atZero.size(), 2u);
  EXPECT_NEAR(std::abs(atZero[0] - atZero[1]), 20.0, 1e-9);
  const int heading = Find(lines, Text(4180));
  ASSERT_GT(heading, 0);
  const double larger = std::max(std::abs(atZero[0]), std::abs(atZero[1]));
  const std::vector<std::string> t = Tokens(lines[static_cast<std::size_t>(heading) + 4]);
  ASSERT_GE(t.size(), 6u);
  EXPECT_NEAR(std::max(std::stod(t[1]), std::stod(t[4])), larger, 0.5)
      << lines[static_cast<std::size_t>(heading) + 4];
}

// ---- The frame ----------------------------------------------------------------------

TEST_F(Report3D, AFileHeldByAnotherProgramIsLeftAloneAndTheCursorComesBack) {
  Calculate(Cantilever());
  Choose({1}, {});
  Put(PathOf("job.qvs"), "old");
  env = FixedEnvironment(true);
  EXPECT_EQ(Write(10), "old");
  EXPECT_FALSE(written);
  EXPECT_TRUE(ui.Has(223));
  EXPECT_FALSE(ui.WaitCursorShown());
  env = FixedEnvironment(false);
  Write(10);
  EXPECT_TRUE(written);
  EXPECT_FALSE(ui.WaitCursorShown());
  EXPECT_EQ(ui.noticeSteps, std::vector<std::string>{Text(1771) + "1"});
}

TEST_F(Report3D, RichTextEndsOnceAndReadsBack) {
  OutputStyle rtf(true);
  Calculate(Cantilever());
  Choose({1, 2}, {1});
  const std::string text = Write(10);
  EXPECT_EQ(text.find(Text(1775)), text.rfind(Text(1775)));
  EXPECT_EQ(text.substr(text.size() - 8), "\\par }\r\n");
  QTextDocument document;
  ASSERT_TRUE(ReadRtf(text, document));
  EXPECT_NE(document.toPlainText().toStdString().find("ULS {a\\b}"), std::string::npos);
  // Stopped at the second beam: the file holds what was written and ends.
  ui.polls = 0;
  ui.stopAt = 1;
  const std::string stopped = Write(10);
  EXPECT_EQ(stopped.find(Text(1775)), stopped.rfind(Text(1775)));
  EXPECT_TRUE(ui.Has(ReportStoppedTextNo));
}

}  // namespace
}  // namespace quorv::numerical_report_3d_test
