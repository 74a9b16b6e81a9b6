// The envelopes of the numerical output file of a 3D job, on the simply
// supported beam of 8 m of the envelope window: case 1 q = 10 kN/m along
// local z, case 2 q = -5 kN/m along z, case 3 q = 5 kN/m along y; W =
// 4e-4 m3 on every face, allowables 235 / -235 N/mm2.
//
// By hand, 4 sections print x = 0, 2, 4, 6, 8. My = q x (L - x) / 2: 60,
// 80, 60 for case 1, half of it the other way for case 2; Vz = q (L/2 - x):
// 40, 20, 0 for case 1; Mz and Vy of case 3 likewise with 5 kN/m. Stresses
// M / W: 60 kNm gives 150 N/mm2, 80 kNm 200 N/mm2, a unity of 200 / 235 =
// 0.8511; case 3's 40 kNm about z gives 100 N/mm2, 0.4255.
#include <gtest/gtest.h>

#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "../runcontrol/echo_test_support.h"
#include "design/concrete_reinforcement.h"
#include "design/reinforcement_lines_3d.h"
#include "diagrams/envelope_report.h"
#include "engine3d/modal_results_3d.h"
#include "envelope_report_fixture.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/rich_text.h"
#include "reports/report_text.h"
#include "reports/rtf_reader.h"
#include "runcontrol/numerical_output.h"
#include "runcontrol/numerical_report_3d.h"

namespace quorv::envelope_report_3d_test {
namespace {

using echo_test::B;
using echo_test::EchoFileTest;
using echo_test::FixedEnvironment;
using echo_test::OutputStyle;

std::string F(double x, int w = 9, int d = 3) { return FormatFixed(x, w, d); }

int Find(const std::vector<std::string>& lines, const std::string& line, int from = 0) {
  for (std::size_t k = static_cast<std::size_t>(from); k < lines.size(); ++k)
    if (lines[k] == line) return static_cast<int>(k);
  return -1;
}

struct EnvelopeFile3D : EchoFileTest {
  OutputStyle style{false};
  InputEchoEnvironment env = FixedEnvironment();
  std::unique_ptr<MemberPageRun3D> run;
  EnvelopeReportSources3D sources;
  ReportOutcome outcome = ReportOutcome::Refused;

  void Calculate(const Job& job) { run = std::make_unique<MemberPageRun3D>(job); }
  JobDisplayState& d() { return run->state.Display; }
  void Choose(TBereik bases, TBereik combinations, TBereik beams = {1}) {
    d().OutputBaseCases = !bases.empty();
    d().OutputCombinations = !combinations.empty();
    d().OutputEnvelopesBaseCases = !bases.empty();
    d().OutputEnvelopesCombinations = !combinations.empty();
    d().OutputEnvelopeBaseCaseLast = static_cast<std::int32_t>(bases.size()) - 1;
    d().OutputEnvelopeCombinationLast = static_cast<std::int32_t>(combinations.size()) - 1;
    d().OutputEnvelopeBaseCaseRange = std::move(bases);
    d().OutputEnvelopeCombinationRange = std::move(combinations);
    d().OutputBeamLast = static_cast<std::int32_t>(beams.size()) - 1;
    d().OutputBeamRange = std::move(beams);
  }
  std::vector<std::string> Lines(std::int32_t sections) {
    NumericalOutputFile file;
    outcome = WriteEnvelopeReport3D(run->job, run->state, run->results, run->ui, file,
                                    PathOf("job.qvs"), sections, ReportRunPosition{true}, env,
                                    sources);
    return SplitCrLfLines(Read(PathOf("job.qvs")));
  }
  // The stored sense of a positive load's moment and of its shear at node I.
  double SignOf(std::int32_t c, const TKrachtsverdeling TBeamEvaluation3D::*line,
                std::size_t place) {
    EXPECT_TRUE(ComputeBeamForceDistribution3D(run->job, run->results, run->st, run->ui, 1, c,
                                               true, false));
    return (run->st.*line)[place] > 0.0 ? 1.0 : -1.0;
  }
};

// A row of the force or moment table: x, then three pairs of bounds.
std::string Row3D(double x, std::array<double, 6> v) {
  std::string s = F(x, 7, 3) + B(2) + F(v[0]) + B(2) + F(v[1]);
  for (std::size_t k = 2; k < 6; ++k) s += B(3) + F(v[k]);
  return s;
}

TEST_F(EnvelopeFile3D, ForceMomentAndStressTablesWorkedByHand) {
  Calculate(EnvelopeSteelBeam3D());
  const double my = SignOf(0, &TBeamEvaluation3D::DistributionMy, 100);
  const double vz = SignOf(0, &TBeamEvaluation3D::DistributionVz, 0);
  const double mz = SignOf(2, &TBeamEvaluation3D::DistributionMz, 100);
  const double vy = SignOf(2, &TBeamEvaluation3D::DistributionVy, 0);
  Choose({1, 2, 3}, {});
  const std::vector<std::string> lines = Lines(4);
  EXPECT_EQ(outcome, ReportOutcome::Written);
  const auto bounds = [](double a, double b, double c) {
    return std::pair{std::min({a, b, c}), std::max({a, b, c})};
  };
  // Case 1, case 2 (half, the other way) and case 3 (about the other axis).
  const auto along = [](double x) { return 10.0 * (4.0 - x); };         // Vz of case 1
  const auto moment = [](double x) { return 10.0 * x * (8.0 - x) / 2; };  // My of case 1
  const int forces = Find(lines, Text(3317));
  ASSERT_GT(forces, 0);
  EXPECT_EQ(lines[static_cast<std::size_t>(forces) - 3], "Beam no.: 1");
  EXPECT_EQ(lines[static_cast<std::size_t>(forces) - 2], "-------------");
  EXPECT_EQ(lines[static_cast<std::size_t>(forces) + 1],
            "  [m]      [kN]       [kN]        [kN]        [kN]        [kN]        [kN]");
  const int momentsAt = Find(lines, Text(3318));
  ASSERT_EQ(momentsAt, forces + 9);
  EXPECT_EQ(lines[static_cast<std::size_t>(momentsAt) + 1],
            "  [m]      [kN.m]      [kN.m]      [kN.m]      [kN.m]      [kN.m]      [kN.m]");
  for (int k = 0; k <= 4; ++k) {
    const double x = 2.0 * k;
    const auto fy = bounds(0, 0, vy * along(x) / 2), fz = bounds(vz * along(x), -vz * along(x) / 2, 0);
    EXPECT_EQ(lines[static_cast<std::size_t>(forces + 3 + k)],
              Row3D(x, {0, 0, fy.first, fy.second, fz.first, fz.second}));
    const auto y = bounds(my * moment(x), -my * moment(x) / 2, 0), z = bounds(0, 0, mz * moment(x) / 2);
    EXPECT_EQ(lines[static_cast<std::size_t>(momentsAt + 3 + k)],
              Row3D(x, {0, 0, y.first, y.second, z.first, z.second}));
  }
  // The stress table: two lines per place in plain text.
  const int stresses = Find(lines, Text(3311));
  ASSERT_EQ(stresses, momentsAt + 10);
  EXPECT_EQ(lines[static_cast<std::size_t>(stresses) + 1], Text(3313));
  EXPECT_EQ(lines[static_cast<std::size_t>(stresses) + 2], Text(3265));
  EXPECT_EQ(lines[static_cast<std::size_t>(stresses) + 3],
            "  [m]        [N/mm2]        [N/mm2]            [-]                   [-]");
  const double sigma[5] = {0, 150, 200, 150, 0}, least[5] = {0, 75, 100, 75, 0};
  for (int k = 0; k <= 4; ++k) {
    const auto row = static_cast<std::size_t>(stresses + 6 + 2 * k);
    EXPECT_EQ(lines[row], F(2.0 * k, 7, 3) + B(2) + F(sigma[k], 10, 3) + B(5) + F(-sigma[k], 10, 3));
    EXPECT_EQ(lines[row + 1],
              B(6) + F(least[k] / 235.0, 8, 4) + B(12) + F(sigma[k] / 235.0, 8, 4));
  }
  EXPECT_EQ(lines[static_cast<std::size_t>(stresses) + 16], Text(1701) + "  0.8511");
  EXPECT_EQ(lines.back(), "");
  EXPECT_EQ(lines[lines.size() - 2], Text(1775));
}

TEST_F(EnvelopeFile3D, EarthquakeCaseTakesStraightLinesBetweenItsCombinedEndForces) {
  Job job = EnvelopeSteelBeam3D();
  job.Earthquake.SwitchedOn = true;
  job.Earthquake.EarthquakeCaseNo = 4;
  job.StressCalculation3D = false;
  Calculate(job);
  // N, Vy, Vz, Mx, My, Mz at I, then at J.
  ModalResultsInMemory3D modal;
  modal.CombinedEndForces = {-10, -2, -3, -4, -50, -6, 30, 2, 7, 4, 150, 6};
  sources.Modal = &modal;
  Choose({4}, {});
  const std::vector<std::string> lines = Lines(4);
  EXPECT_TRUE(run->ui.noticeEarthquakeLineShown);
  EXPECT_EQ(run->ui.noticeSteps, std::vector<std::string>{Text(1782) + "4"});
  const int forces = Find(lines, Text(3317));
  const int moments = Find(lines, Text(3318));
  ASSERT_GT(forces, 0);
  ASSERT_GT(moments, forces);
  // One case: both bounds on the line from I to J; at x = 2 a quarter of
  // the way, N -10 + 40 / 4 = 0, Vz -3 + 10 / 4 = -0.5, My -50 + 50 = 0.
  const auto at = [](double i, double j, int k) { return i + (j - i) * k / 4.0; };
  for (int k = 0; k <= 4; ++k) {
    const double n = at(-10, 30, k), fy = at(-2, 2, k), fz = at(-3, 7, k);
    EXPECT_EQ(lines[static_cast<std::size_t>(forces + 3 + k)], Row3D(2.0 * k, {n, n, fy, fy, fz, fz}));
    const double mx = at(-4, 4, k), y = at(-50, 150, k), z = at(-6, 6, k);
    EXPECT_EQ(lines[static_cast<std::size_t>(moments + 3 + k)], Row3D(2.0 * k, {mx, mx, y, y, z, z}));
  }
}

TEST_F(EnvelopeFile3D, EurocodeThreeUnitLinesInEveryUnitSystem) {
  struct Case {
    int unitNo;
    bool si;
    const char* line;
  };
  const Case cases[] = {
      {1, true, "  [m]                [-]                 [-]"},
      {2, true, "  [mm]               [-]                 [-]"},
      {1, false, "  [in]               [-]                 [-]"},
      {5, false, "  [ft]               [-]                 [-]"},
      {6, false, "  [yd]               [-]                 [-]"},
  };
  Calculate(EnvelopeSteelBeam3D());
  run->job.ElasticStressCheck = false;
  Choose({1}, {});
  for (const Case& c : cases) {
    run->job.UnitSystem = {c.si, static_cast<std::uint8_t>(c.unitNo)};
    const std::vector<std::string> lines = Lines(4);
    const int heading = Find(lines, Text(4199));
    ASSERT_GT(heading, 0) << c.line;
    EXPECT_EQ(lines[static_cast<std::size_t>(heading) + 1], "                   Minimum             Maximum");
    EXPECT_EQ(lines[static_cast<std::size_t>(heading) + 2], c.line);
    EXPECT_EQ(lines[static_cast<std::size_t>(heading) + 3], std::string(46, '-'));
  }
}

// Answers the section routine by a script: the biaxial factor 1, and about
// y the design moment at the place as "reinforcement" on the first side.
class ScriptedSection3D : public ReinforcementRoutine3D {
 public:
  bool throwInCombination = false;
  bool AtPlace(const Job&, const TReinforcementInputs3D&, std::int32_t, std::int32_t Place,
               double, double, TReinforcementPlaces3D& out, TWapening3D&) override {
    out.BiaxialFactor[static_cast<std::size_t>(Place)] = 1.0;
    return true;
  }
  ReinforcementResult3D AboutAxis(const Job&, const TReinforcementInputs3D& in, std::int32_t,
                                  std::int32_t Place, double, double, bool AboutY,
                                  TWapening3D&) override {
    if (throwInCombination) throw std::runtime_error("section routine");
    ReinforcementResult3D r;
    if (AboutY) r.Reinforcement1 = std::abs((*in.LineMaxY)[static_cast<std::size_t>(Place)]);
    return r;
  }
};

TEST_F(EnvelopeFile3D, ReinforcementTablesAndAFailureThatEndsTheWriter) {
  Job job = EnvelopeSteelBeam3D();
  job.ReinforcementData3D = true;
  job.ShiftedMomentLines3D = false;
  job.BeamProps.ReinforcementRows = {{0.3, 0.05, 0.05, 0.5, 0.05, 0.05, 30.0, 500.0}};
  job.BeamProps.ReinforcementCombinationNo = {-1};
  Calculate(job);
  ScriptedSection3D section;
  sources.Section = &section;
  Choose({1, 2}, {});
  std::vector<std::string> lines = Lines(4);
  // No stress table with reinforcement data; about y the |My| of cases 1
  // and 2: 60 and 30 at x = 2, so min 30, max 60; about z nothing.
  EXPECT_EQ(Find(lines, Text(3311)), -1);
  const int y = Find(lines, Text(4180));
  ASSERT_GT(y, 0);
  const int first = Find(lines, F(2, 10, 3) + B(7) + F(30, 10, 3) + B(7) + F(60, 10, 3) + B(11) +
                                    F(0, 10, 3) + B(5) + F(0, 10, 3));
  ASSERT_GT(first, y);
  EXPECT_EQ(Find(lines, Text(4874) + Text(4870) + F(80, 10, 3)), first + 4);
  EXPECT_EQ(lines[static_cast<std::size_t>(first) + 5], Text(4874) + Text(4871) + F(0, 10, 3));
  const int z = Find(lines, Text(4183));
  ASSERT_GT(z, first);
  EXPECT_EQ(lines[static_cast<std::size_t>(z) + 1], Text(4869));
  EXPECT_EQ(Find(lines, Text(4843)), -1);  // only after a Z table with reinforcement

  // A failure in the design of a case ends the writer: the file holds what
  // was written and its closing, once, and the run says so.
  section.throwInCombination = true;
  lines = Lines(4);
  EXPECT_EQ(outcome, ReportOutcome::Ended);
  EXPECT_EQ(Find(lines, Text(4180)), -1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), Text(1775)), 1);
  const std::vector<int> shown = run->ui.TextNumbers();
  EXPECT_EQ(std::count(shown.begin(), shown.end(), ReportStoppedTextNo), 1);
}


TEST_F(EnvelopeFile3D, RunOfPerBeamReportAndEnvelopesIsOneRichText) {
  OutputStyle rtf(true);
  Job job = EnvelopeSteelBeam3D();
  job.CombinationCount = 1;
  job.CombinationTexts = {"", ""};
  job.CombinationSizes = {2};
  job.CombinationCases = {{1, 3}};
  job.CombinationFactors = {{1.0, 1.0}};
  Calculate(job);
  for (const bool combinationsOnly : {false, true}) {
    SCOPED_TRACE(combinationsOnly ? "combinations only" : "both");
    Choose(combinationsOnly ? TBereik{} : TBereik{1, 2, 3}, {1});
    d().OutputBaseCases = true;
    d().OutputBaseCaseRange = {1};
    d().OutputBaseCaseLast = 0;
    d().OutputCombinationRange = {1};
    d().OutputCombinationLast = 0;
    NumericalOutputWriters writers;
    writers.EnvelopeReport = WriteEnvelopeReport;
    ASSERT_TRUE(WriteNumericalOutput(run->job, run->state, run->results, run->ui,
                                     PathOf("job.qvs"), 4, env, writers));
    const std::string bytes = Read(PathOf("job.qvs"));
    EXPECT_EQ(bytes.substr(bytes.size() - 8), "\\par }\r\n");
    QTextDocument doc;
    ASSERT_TRUE(ReadRtf(bytes, doc));
    const QString text = doc.toPlainText();
    EXPECT_EQ(text.count(QString::fromStdString(Text(1775))), 1);
    EXPECT_EQ(text.contains(QString::fromStdString(Text(1778))), !combinationsOnly);
    EXPECT_TRUE(text.contains(QString::fromStdString(Text(3319))));
    EXPECT_TRUE(text.trimmed().endsWith(QString::fromStdString(Text(1775))));
  }
}


TEST_F(EnvelopeFile3D, OnlyAGivenLimitMarksAStressRed) {
  OutputStyle rtf(true);
  Job job = EnvelopeSteelBeam3D();
  job.BeamProps.StressLimits3D.assign(1, {0.0, -100.0});  // no tension limit
  Calculate(job);
  Choose({1}, {});
  Lines(4);
  const std::string bytes = Read(PathOf("job.qvs"));
  using report::CourierNew;
  // At midspan 200 and -200 N/mm2: the compression side is over its limit.
  EXPECT_NE(bytes.find(report::RunOn(CourierNew, 10, RtfColour::Black) + F(200, 10, 3) + B(5) +
                       report::RunOn(CourierNew, 10, RtfColour::Red, false, true) + F(-200, 10, 3)),
            std::string::npos);
  EXPECT_EQ(bytes.find(report::RunOn(CourierNew, 10, RtfColour::Red, false, true) + F(200, 10, 3)),
            std::string::npos);
}

}  // namespace
}  // namespace quorv::envelope_report_3d_test
