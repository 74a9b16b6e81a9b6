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

#include "../runcontrol/echo_test_support.h"
#include "envelope_report_fixture.h"
#include "diagrams/envelope_report.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/version_text.h"
#include "reports/rtf_reader.h"
#include "runcontrol/echo_file.h"
#include "runcontrol/numerical_output.h"

namespace quorv::envelope_report_2d_test {
namespace {

using echo_test::B;
using echo_test::EchoFileTest;
using echo_test::FixedEnvironment;
using echo_test::OutputStyle;

Job ThreeCaseSteelBeam() {
  Job job = EnvelopeSteelBeam2D();
  job.HeaderText = "Hall {A}\\2 ";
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


int Find(const std::vector<std::string>& lines, const std::string& line, int from = 0) {
  for (std::size_t k = static_cast<std::size_t>(from); k < lines.size(); ++k)
    if (lines[k] == line) return static_cast<int>(k);
  return -1;
}

std::size_t Count(const std::string& s, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1)) ++n;
  return n;
}

std::string Sci(double x) { return FormatFloat(x, FloatFmtE3); }

TEST_F(EnvelopeFile, CombinationsAloneInTheScientificFormHaveNoHeadBlock) {
  style.reset();  // the settings of the fixture's style go back first
  style = std::make_unique<OutputStyle>(false, true);
  Calculate(ThreeCaseSteelBeam());
  Choose({}, {1, 2}, {1});
  const std::vector<std::string> lines = SplitCrLfLines(WriteAlone(3));
  // The section follows at once: a paragraph line, the title, the list.
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "** Envelope of the next load COMBINATIONS:");
  EXPECT_EQ(lines[2], "     1,2,");
  EXPECT_EQ(Find(lines, Text(1778)), -1);
  EXPECT_EQ(lines[5], "------------");
  EXPECT_EQ(lines[6], "  " + Text(1797));
  EXPECT_EQ(lines[7], "  [m]     [kN]         [kN]         [kN]         [kN]        [kN.m]    [kN.m]");
  // At x = 2.68: combination 1 M = 1.35 x 17.688 + 1.5 x 19.8 = 53.5788,
  // combination 2 17.688 - 1.5 x 8.844 = 4.422; V 1.35 x 6.8 + 1.5 x 15 =
  // 31.68 and 6.8 - 1.5 x 3.4 = 1.7. At node J V = 1.35 x 20 + 1.5 x 15 and
  // 20 - 1.5 x 10.
  EXPECT_EQ(lines[11], Sci(2.68) + " " + Sci(0) + "  " + Sci(0) + "  " + Sci(1.7) + "  " +
                           Sci(31.68) + "   " + Sci(-53.5788) + " " + Sci(-4.422));
  EXPECT_EQ(lines[12], Sci(4) + " " + Sci(0) + "  " + Sci(0) + "  " + Sci(5) + "  " + Sci(49.5) +
                           "   " + Sci(0) + " " + Sci(0));
  // The combinations' stress heading: no notes, 1798, its own dash line.
  const int heading = Find(lines, Text(1798));
  ASSERT_EQ(heading, 14);
  EXPECT_EQ(lines[16], "-----------+-------------+--------------+-------------+--------------+------------");
  EXPECT_EQ(ui.noticeSteps, (std::vector<std::string>{"Envelope load COMBINATION no.: 1",
                                                       "Envelope load COMBINATION no.: 2"}));
}

TEST_F(EnvelopeFile, GuardsOfTheRangesAndTheBeams) {
  Calculate(ThreeCaseSteelBeam());
  // An entry below 1 reads case 1 and is replaced by 1; the list line shows
  // it as it was handed in.
  Choose({0, 2}, {}, {1});
  std::vector<std::string> lines = SplitCrLfLines(WriteAlone(3));
  EXPECT_NE(Find(lines, "     0,2,"), -1);
  EXPECT_EQ(d().OutputEnvelopeBaseCaseRange, (TBereik{1, 2}));
  // Cases 1 and 2 at x = 1.34: V -6.6 and -15, M 17.822 and 20.1.
  EXPECT_NE(Find(lines, ForceRow(1.34, -15, -6.6, -20.1, -17.822)), -1);

  // No beams: the section heads, no beam block.
  Choose({1, 2, 3}, {1}, {});
  lines = SplitCrLfLines(WriteAlone(3));
  EXPECT_NE(Find(lines, Text(1781)), -1);
  EXPECT_NE(Find(lines, Text(1795)), -1);
  EXPECT_EQ(Find(lines, "Beam no.: 1"), -1);
  EXPECT_EQ(lines[lines.size() - 2], Text(1775));

  // The number of sections: 2 reads 3, 500 every place, 10 eleven rows.
  for (const auto& [sections, rows] : {std::pair{2, 4}, {500, 201}, {10, 11}, {16, 18}}) {
    Choose({1}, {}, {1});
    lines = SplitCrLfLines(WriteAlone(sections));
    const int first = Find(lines, ForceRow(0, -20, -20, 0, 0));
    const int last = Find(lines, ForceRow(4, 20, 20, 0, 0));
    ASSERT_GT(first, 0) << sections;
    EXPECT_EQ(last - first + 1, rows) << sections;
  }
}

TEST_F(EnvelopeFile, TensionOnlyBeamShowsItsNormalForcesOnly) {
  Job job = ThreeCaseSteelBeam();
  job.ThreadBeamsOn = true;
  job.BeamProps.ThreadBeams.assign(1, TDraad{});
  job.BeamProps.ThreadBeams[0].IsThread = true;
  Calculate(job);
  Choose({1, 2}, {1}, {1});
  const std::vector<std::string> lines = SplitCrLfLines(WriteAlone(3));
  const int base = Find(lines, Text(1784));
  ASSERT_GT(base, 0);
  EXPECT_EQ(lines[static_cast<std::size_t>(base) + 3], F(0) + F(0) + B(3) + F(0));
  EXPECT_EQ(lines[static_cast<std::size_t>(base) + 7], "");
  // In the combination section the beam has its full tables again.
  const int combinations = Find(lines, "  " + Text(1797));
  ASSERT_GT(combinations, base);
  EXPECT_EQ(Find(lines, Text(1789)), -1);
  EXPECT_GT(Find(lines, Text(1798)), combinations);
}

TEST_F(EnvelopeFile, ConcreteBeamGetsItsReinforcementEnvelope) {
  // 12.5 and 6.25 kN/m over 8 m: 100 and 50 kNm at midspan, 535 mm2 under
  // for the first (the routine's worked example).
  Calculate(ConcreteBeam2D({12.5, 6.25}));
  Choose({1, 2}, {}, {1});
  std::vector<std::string> lines = SplitCrLfLines(WriteAlone(4));
  EXPECT_EQ(Find(lines, Text(1789)), -1);
  const int heading = Find(lines, Text(1720));
  ASSERT_GT(heading, 0);
  const std::size_t h = static_cast<std::size_t>(heading);
  EXPECT_EQ(lines[h + 1], Text(4834));
  EXPECT_EQ(lines[h + 2], Text(4855));
  EXPECT_EQ(lines[h + 3], "       [m]   |     [mm2]          [mm2]      |     [mm2]         [mm2]");
  EXPECT_EQ(lines[h + 4], Text(1675) + "1");
  EXPECT_EQ(lines[h + 5], "  1");
  EXPECT_EQ(lines[h + 6], "-------------+--------------+----------------+--------------+-------------");
  const std::string& mid = lines[h + 9];  // x = 4
  ASSERT_EQ(mid.size(), 3u + 9 + 3 + 9 + 5 + 9 + 7 + 9 + 5 + 9);
  EXPECT_EQ(mid.substr(0, 12), "   " + F(4));
  EXPECT_EQ(mid.substr(15, 9), F(0));
  EXPECT_NEAR(std::stod(mid.substr(45, 9)), 535.0, 1.5);
  const double least = std::stod(mid.substr(59, 9));
  EXPECT_GT(least, 200.0);  // 50 kNm needs about half
  EXPECT_LT(least, 300.0);
  EXPECT_EQ(lines[h + 12], Text(4856));

  // No load: no reinforcement at any place, the heading and 4869 alone.
  Calculate(ConcreteBeam2D({0.0}));
  Choose({1}, {}, {1});
  lines = SplitCrLfLines(WriteAlone(4));
  const int none = Find(lines, Text(1720));
  ASSERT_GT(none, 0);
  EXPECT_EQ(lines[static_cast<std::size_t>(none) + 1], Text(4869));
  EXPECT_EQ(Find(lines, Text(4856)), -1);
}

TEST_F(EnvelopeFile, EurocodeThreeUnityTable) {
  Job job = ThreeCaseSteelBeam();
  job.ElasticStressCheck = false;
  Calculate(job);
  Choose({1, 2, 3}, {}, {1});
  const std::vector<std::string> lines = SplitCrLfLines(WriteAlone(3));
  const int heading = Find(lines, Text(1794));
  ASSERT_GT(heading, 0);
  const std::size_t h = static_cast<std::size_t>(heading);
  EXPECT_EQ(lines[h - 1], Text(1791));
  EXPECT_EQ(lines[h + 1], " [m]               [-]               [-]");
  EXPECT_EQ(lines[h + 2], "------------+----------------+--------------------");
  // Without the section data of the code check the unity checks do not
  // apply: one line per place, x and twice "n.a."; the beam's largest is
  // "n.a." too, not the marker value.
  const double places[4] = {0, 1.34, 2.68, 4};
  for (std::size_t k = 0; k < 4; ++k)
    EXPECT_EQ(lines[h + 3 + k], F(places[k]) + " " + Text(1684) + Text(1684));
  EXPECT_EQ(lines[h + 7], "");
  EXPECT_EQ(lines[h + 8], Text(1777) + Text(1684));
}

// The same beam as solid timber checked to EN 1995: 100 x 300 mm (W = b h^2 /
// 6 = 1.5e-3 m3), fm,k = 24 N/mm2, service class 1, every case medium-term
// (kmod = 0.80), gamma M = 1.3, so fm,d = 24 x 0.80 / 1.3 = 14.769 N/mm2.
// Bending alone: the unity check is |M| / W / fm,d. At x = 1.34 case 2 gives
// 20.1 kNm, 13.4 N/mm2 and 13.4 x 1.3 / 19.2 = 0.9073; at midspan, under P,
// 30 kNm, 20 N/mm2 and 1.3542, the largest. The stresses are never marked
// against the characteristic values, and the table ends with its EN 1995 note.
TEST_F(EnvelopeFile, TimberBeamToEurocodeFiveHasItsDesignStrengthInTheUnityCheck) {
  Job job = ThreeCaseSteelBeam();
  PropertyRow& row = job.BeamProps.PropertyRows[0];
  row[PropModulusAbove] = row[PropModulusUnder] = 1.5e-3;
  row[PropMaxTension] = 24.0;
  row[PropMaxCompression] = -24.0;
  job.TimberCheckEC5 = true;
  job.BeamProps.TimberMaterialKind.assign(1, {});
  job.BeamProps.TimberMaterialKind[0][0] = true;  // solid timber
  job.BeamProps.TimberServiceClass.assign(1, {true, false, false});
  job.BeamProps.TimberMaterialFactor.assign(1, 1.3);
  job.BeamProps.LoadDurationClass.assign(3, {false, false, true, false, false});
  Calculate(job);
  Choose({1, 2, 3}, {}, {1});
  const std::vector<std::string> lines = SplitCrLfLines(WriteAlone(3));
  EXPECT_EQ(outcome, ReportOutcome::Written);
  EXPECT_EQ(Find(lines, Text(1785)), -1);  // no red marking against the limits
  const int heading = Find(lines, Text(1790));
  ASSERT_GT(heading, 0) << "the EN 1995 heading of the stress table";
  const std::size_t h = static_cast<std::size_t>(heading);
  std::vector<std::string> expected;
  for (const auto& r : {StressRow(0, 0, 0, 0, 0, "    0.0000"),
                        StressRow(1.34, -13.4, 5.941, -5.941, 13.4, "    0.9073"),
                        StressRow(2.68, -13.2, 5.896, -5.896, 13.2, ""),
                        StressRow(4, 0, 0, 0, 0, "    0.0000")})
    expected.insert(expected.end(), r.begin(), r.end());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    if (k == 5) {
      // At x = 2.68 the hand value 13.2 x 1.3 / 19.2 = 0.89375 is a tie at
      // four places: the printed value stands within half a last digit.
      EXPECT_NEAR(std::stod(lines[h + 3 + k]), 0.89375, 5.1e-5);
      continue;
    }
    EXPECT_EQ(lines[h + 3 + k], expected[k]) << "row line " << k;
  }
  const std::size_t after = h + 3 + expected.size();
  EXPECT_EQ(lines[after], Text(1776));
  EXPECT_EQ(lines[after + 1], "");
  EXPECT_EQ(lines[after + 2], Text(1777) + "  1.3542");
}

TEST_F(EnvelopeFile, EveryRunOfWritersEndsInOneWellFormedRichText) {
  style.reset();
  style = std::make_unique<OutputStyle>(true);
  Calculate(ThreeCaseSteelBeam());
  struct Sequence {
    const char* name;
    TBereik bases, combinations;
    bool stop;
  };
  const Sequence sequences[] = {
      {"base cases", {1, 2, 3}, {}, false},
      {"both", {1, 2}, {1, 2}, false},
      {"combinations", {}, {1, 2}, false},
      {"stopped in the envelopes", {1, 2, 3}, {1, 2}, true},
  };
  for (const Sequence& q : sequences) {
    SCOPED_TRACE(q.name);
    Choose(q.bases, q.combinations, {1});
    d().OutputBaseCaseRange = {1};
    d().OutputBaseCaseLast = 0;
    d().OutputCombinationRange = {1};
    d().OutputCombinationLast = 0;
    d().OutputBaseCases = true;
    d().OutputCombinations = !q.combinations.empty();
    // The per-beam report polls once per beam and block; the envelopes'
    // first poll comes after them.
    struct StopInEnvelopes : RecordingUserInterface {
      bool armed = false;
      void SetProgressNoticeStep(const std::string& step) override {
        RecordingUserInterface::SetProgressNoticeStep(step);
        if (step.rfind("Envelope", 0) == 0 && armed) stopRequested = true;
      }
    } stopping;
    stopping.armed = q.stop;
    NumericalOutputWriters writers;
    writers.EnvelopeReport = WriteEnvelopeReport;
    const bool ok = WriteNumericalOutput(run->run.job, run->run.state, run->run.state.results,
                                         stopping, PathOf("job.qvs"), 3, env, writers);
    const std::string bytes = Read(PathOf("job.qvs"));
    EXPECT_TRUE(ok);
    EXPECT_EQ(Count(bytes, "{\\rtf1"), 1u);
    EXPECT_EQ(Count(bytes, Text(1775)), 1u);
    EXPECT_EQ(bytes.substr(bytes.size() - 8), "\\par }\r\n");
    EXPECT_EQ(Count(bytes, "\\par }"), 1u);
    // The header's braces and backslash are text, not rich-text groups.
    EXPECT_NE(bytes.find("Hall \\{A\\}\\\\2"), std::string::npos);
    QTextDocument doc;
    ASSERT_TRUE(ReadRtf(bytes, doc));
    const QString text = doc.toPlainText();
    EXPECT_TRUE(text.trimmed().endsWith(QString::fromStdString(Text(1775))));
    EXPECT_EQ(text.contains(QString::fromStdString(Text(1781))), !q.bases.empty());
    EXPECT_EQ(text.contains(QString::fromStdString(Text(1778))), !q.bases.empty());
    // Stopped during the base cases' beam, the next poll (before the
    // combinations' beam) ends the run: that section has its title and no
    // table.
    EXPECT_EQ(text.contains(QString::fromStdString(Text(1795))), !q.combinations.empty());
    EXPECT_EQ(text.contains(QString::fromStdString(Text(1797))), !q.combinations.empty() && !q.stop);
    const std::vector<int> shown = stopping.TextNumbers();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), ReportStoppedTextNo), q.stop ? 1 : 0);
  }

  // Without a per-beam report the envelopes start the rich text themselves
  // (and write the head block alone: the base-case section needs it).
  Choose({1, 2}, {}, {1}, false);
  const std::string alone = WriteAlone(3);
  EXPECT_EQ(alone.rfind("{\\rtf1", 0), 0u);
  EXPECT_NE(alone.find("\r\n\\deflang1033\\pard \\plain\\f3\\fs20"), std::string::npos);
  QTextDocument doc;
  ASSERT_TRUE(ReadRtf(alone, doc));
  EXPECT_TRUE(doc.toPlainText().contains(QString::fromStdString(Text(1778))));
  EXPECT_FALSE(doc.toPlainText().contains(QString::fromStdString(Text(1781))));
}

}  // namespace
}  // namespace quorv::envelope_report_2d_test
