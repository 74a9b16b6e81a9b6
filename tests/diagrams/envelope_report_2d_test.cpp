// The envelopes of the numerical output file of a 2D job, on the simply
// supported beam of 4 m of the envelope window: case 1 q = 10 kN/m down,
// case 2 P = 30 kN down at midspan, case 3 q = 5 kN/m up; prismatic steel
// with W = 1e-4 m3 on both faces and allowables of 235 / -235 N/mm2.
//
// By hand, 3 sections print the places 0, 67, 134 and 200 (x = 0, 1.34,
// 2.68 and 4). At x = 1.34: M = q x (L - x) / 2 = 17.822 (case 1), P x / 2
// = 20.1 (case 2) and -8.911 (case 3); V = 6.6, 15 and -3.3 towards node I.
// At x = 2.68: 17.688, P (L - x) / 2 = 19.8 and -8.844; V 6.8, 15, -3.4
// towards node J. Stresses M / W: 20.1 kNm / 1e-4 m3 = 201 N/mm2, the unity
// check 201 / 235 = 0.8553; the largest, at midspan under P, 300 / 235 =
// 1.2766.
#include <gtest/gtest.h>

#include <QTextDocument>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../beamplot2d/beam_page_fixture.h"
#include "../runcontrol/echo_test_support.h"
#include "diagrams/envelope_report.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/version_text.h"
#include "reports/rtf_reader.h"
#include "runcontrol/echo_file.h"

namespace quorv::envelope_report_2d_test {
namespace {

using echo_test::B;
using echo_test::EchoFileTest;
using echo_test::FixedEnvironment;
using echo_test::OutputStyle;

constexpr double L = 4.0;

Job ThreeCaseSteelBeam() {
  FrameBuilder2D f(3);
  f.Node(0, 0), f.Node(L, 0);
  f.Beam(1, 2, TSection2D{2.1e8, 1e-2, 2e-4, 0.0, 0.3, 0.0});
  f.Pin(1), f.Roll(2, 0.0);
  f.DistributedLoad(1, 1, 10.0, 10.0, 270.0);
  f.PointLoad(2, 1, L / 2, 30.0, 270.0);
  f.DistributedLoad(3, 1, 5.0, 5.0, 90.0);
  Job job = f.Build();
  job.CombinationCount = 2;
  job.CombinationTexts = {"", "", ""};
  job.CombinationSizes = {2, 2};
  job.CombinationCases = {{1, 2}, {1, 3}};
  job.CombinationFactors = {{1.35, 1.5}, {1.0, 1.5}};
  job.HeaderText = "Hall {A}\\2 ";
  ElasticSteelChecks2D(job);
  return job;
}

struct EnvelopeFile : EchoFileTest {
  std::unique_ptr<OutputStyle> style = std::make_unique<OutputStyle>(false);
  InputEchoEnvironment env = FixedEnvironment();
  std::unique_ptr<BeamEvaluationRun> run;
  RecordingUserInterface ui;

  void Calculate(const Job& job) {
    run = std::make_unique<BeamEvaluationRun>(job);
    ASSERT_TRUE(run->Calculate());
  }
  JobDisplayState& d() { return run->run.state.Display; }
  // The envelope choices: base cases and combinations (empty: not chosen)
  // over the beams, the per-beam flags as the dialog leaves them.
  void Choose(TBereik bases, TBereik combinations, TBereik beams, bool perBeam = true) {
    d().OutputBaseCases = perBeam && !bases.empty();
    d().OutputCombinations = perBeam && !combinations.empty();
    d().OutputEnvelopesBaseCases = !bases.empty();
    d().OutputEnvelopesCombinations = !combinations.empty();
    d().OutputEnvelopeBaseCaseLast = static_cast<std::int32_t>(bases.size()) - 1;
    d().OutputEnvelopeCombinationLast = static_cast<std::int32_t>(combinations.size()) - 1;
    d().OutputEnvelopeBaseCaseRange = std::move(bases);
    d().OutputEnvelopeCombinationRange = std::move(combinations);
    d().OutputBeamLast = static_cast<std::int32_t>(beams.size()) - 1;
    d().OutputBeamRange = std::move(beams);
  }
  // The envelope writer alone, as the last writer of the run.
  std::string WriteAlone(std::int32_t sections) {
    NumericalOutputFile file;
    outcome = WriteEnvelopeReport2D(run->run.job, run->run.state, run->run.state.results, ui, file,
                                    PathOf("job.qvs"), sections, ReportRunPosition{true}, env);
    return Read(PathOf("job.qvs"));
  }
  // The whole run of writers, the per-beam report first.
  std::string WriteRun(std::int32_t sections) {
    NumericalOutputWriters writers;
    writers.EnvelopeReport = WriteEnvelopeReport;
    written = WriteNumericalOutput(run->run.job, run->run.state, run->run.state.results, ui,
                                   PathOf("job.qvs"), sections, env, writers);
    return Read(PathOf("job.qvs"));
  }
  ReportOutcome outcome = ReportOutcome::Refused;
  bool written = false;
};

std::string F(double x) { return FormatFixed(x, 9, 3); }

// A force row of the fixed form: x, min N, max N, min V, max V, -(max M),
// -(min M).
std::string ForceRow(double x, double minV, double maxV, double minusMaxM, double minusMinM) {
  return F(x) + F(0) + B(3) + F(0) + B(3) + F(minV) + B(3) + F(maxV) + B(4) + F(minusMaxM) + B(2) +
         F(minusMinM);
}

// An elastic stress row in plain text: its stresses, then its unity check
// on a line of its own.
std::vector<std::string> StressRow(double x, double minA, double maxA, double minU, double maxU,
                                   const std::string& unity) {
  return {F(x) + " " + F(minA) + B(6) + F(maxA) + B(6) + F(minU) + B(5) + F(maxU), B(3) + unity};
}

TEST_F(EnvelopeFile, BaseCasesInPlainTextLineByLine) {
  Calculate(ThreeCaseSteelBeam());
  Choose({1, 2, 3}, {}, {1});
  const std::vector<std::string> lines = SplitCrLfLines(WriteAlone(3));
  EXPECT_EQ(outcome, ReportOutcome::Written);
  std::vector<std::string> expected = {
      "",
      "** ENVELOPES of MOMENTEN-, SHEAR-",
      "and NORMAL force distribution  **",
      "",
      "QUORVEL 2D",
      "Version: " + std::string(VersionText),
      "Date is: 04-03-2026",
      "",
      "Hall {A}\\2",
      "",
      "Force distribution in relation to the local system of axes",
      "Saved as: " + echo::SavedAsText(PathOf("job.qvs")),
      "",
      "",
      "** Envelope of the next BASE load cases:",
      "     1,2,3,",
      "",
      "Beam no.: 1",
      "----------------",
      "Place      Min.Normfr. Max.Normfr. Min.Shearfr. Max.Shearfr.  Min.Moment  Max.Moment",
      "  [m]     [kN]         [kN]         [kN]         [kN]         [kN.m]     [kN.m]",
      "-----------+-----------+-----------+------------+------------+------------+---------",
      ForceRow(0, -20, 10, 0, 0),
      ForceRow(1.34, -15, 3.3, -20.1, 8.911),
      ForceRow(2.68, -3.4, 15, -19.8, 8.844),
      ForceRow(4, -10, 20, 0, 0),
      "",
      "Stresses (calculated with ELASTIC modulus) larger or smaller than allowable are printed in "
      "red and italic.",
      "Place      Min.Str.Above  Max.Str.Above  Min.Str.Under Max.Str.Under  Unity check",
      " [m]        [N/mm2]        [N/mm2]        [N/mm2]       [N/mm2]         [-]",
      "-----------+--------------+--------------+-------------+--------------+----------",
  };
  for (const auto& row : {StressRow(0, 0, 0, 0, 0, "    0.0000"),
                          StressRow(1.34, -201, 89.11, -89.11, 201, "    0.8553"),
                          StressRow(2.68, -198, 88.44, -88.44, 198, "    0.8426"),
                          StressRow(4, 0, 0, 0, 0, "    0.0000")})
    expected.insert(expected.end(), row.begin(), row.end());
  for (const char* l : {"", "Maximal value unity checks:   1.2766", "", "** End of the calculation", ""})
    expected.push_back(l);
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t k = 0; k < lines.size(); ++k) EXPECT_EQ(lines[k], expected[k]) << "line " << k;
  // Each case was announced on the progress notice, once per beam.
  EXPECT_EQ(ui.noticeSteps, (std::vector<std::string>{"Envelope Base load case no.: 1",
                                                       "Envelope Base load case no.: 2",
                                                       "Envelope Base load case no.: 3"}));
}

}  // namespace
}  // namespace quorv::envelope_report_2d_test
