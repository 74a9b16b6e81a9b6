// The bytes of whole numerical output files: the per-beam report followed by
// the envelopes, for 2D and 3D jobs, in plain and rich text, in each of the
// program's languages and in the scientific form. The files under
// data/report_bytes were written by the writers as they stood before their
// common head, headings and table frame were written once; the writers must
// keep writing exactly those bytes. The values themselves are checked by
// hand in the tests of each writer.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../runcontrol/echo_test_support.h"
#include "diagrams/envelope_report.h"
#include "envelope_report_fixture.h"
#include "model/localized_texts.h"
#include "runcontrol/numerical_output.h"

namespace quorv::report_bytes_test {
namespace {

using echo_test::EchoFileTest;
using echo_test::FixedEnvironment;
using echo_test::OutputStyle;

struct Form {
  const char* name;
  bool rtf;
  bool scientific;
  std::int32_t language;
};

constexpr Form Forms[] = {
    {"plain English", false, false, EnglishResOffset},
    {"plain Dutch", false, false, DutchResOffset},
    {"plain German", false, false, GermanResOffset},
    {"rich English", true, false, EnglishResOffset},
    {"rich Dutch", true, false, DutchResOffset},
    {"rich German", true, false, GermanResOffset},
    {"scientific English", false, true, EnglishResOffset},
};

// Every choice of the output dialog at once: two base cases and the
// combinations per beam, the envelopes of all cases and combinations.
void ChooseEverything(JobDisplayState& d, std::int32_t combinations) {
  d.OutputBaseCases = true;
  d.OutputBaseCaseRange = {1, 2};
  d.OutputBaseCaseLast = 1;
  d.OutputCombinations = combinations > 0;
  d.OutputCombinationRange.clear();
  for (std::int32_t c = 1; c <= combinations; ++c) d.OutputCombinationRange.push_back(c);
  d.OutputCombinationLast = combinations - 1;
  d.OutputEnvelopesBaseCases = true;
  d.OutputEnvelopeBaseCaseRange = {1, 2, 3};
  d.OutputEnvelopeBaseCaseLast = 2;
  d.OutputEnvelopesCombinations = combinations > 0;
  d.OutputEnvelopeCombinationRange = d.OutputCombinationRange;
  d.OutputEnvelopeCombinationLast = combinations - 1;
  d.OutputBeamRange = {1};
  d.OutputBeamLast = 0;
  d.OutputDisplacements = true;
}

struct ReportBytes : EchoFileTest {
  InputEchoEnvironment env = FixedEnvironment();

  // The file of every form, each after a line naming it; the folder of the
  // test is replaced by a fixed name.
  std::string AllForms(const std::function<bool(const std::string&)>& write) {
    const std::string name = PathOf("job.qvs");
    std::string all;
    for (const Form& f : Forms) {
      OutputStyle style(f.rtf, f.scientific);
      CurrentLanguage().LanguageResOffset = f.language;
      EXPECT_TRUE(write(name)) << f.name;
      std::string bytes = Read(name);
      for (std::size_t p = bytes.find(name); p != std::string::npos; p = bytes.find(name, p))
        bytes.replace(p, name.size(), "JOB");
      all += std::string("#### ") + f.name + "\n" + bytes;
    }
    return all;
  }
  static std::string Pinned(const std::string& file) {
    std::ifstream in(std::string(QUORV_TEST_DATA_DIR) + "/report_bytes/" + file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

// The 2D steel beam of the envelope tests with a header text and the
// design option's note; `checks` keeps its elastic stress checks.
Job Beam2D(bool checks) {
  Job job = EnvelopeSteelBeam2D();
  job.HeaderText = "Hall {A}\\2 ";
  job.CombinationTexts = {"", "ULS {a\\b}", ""};
  job.StressCalculation = checks;
  return job;
}

TEST_F(ReportBytes, TwoDimensionalJobs) {
  const struct {
    bool checks;
    const char* file;
  } cases[] = {{true, "beam_2d_elastic.txt"}, {false, "beam_2d_forces.txt"}};
  for (const auto& c : cases) {
    BeamEvaluationRun run(Beam2D(c.checks));
    ASSERT_TRUE(run.Calculate());
    ChooseEverything(run.run.state.Display, 2);
    run.run.job.DesignOption.SwitchedOn = true;
    run.run.state.results.Engine2D.DesignChanged = c.checks;
    const std::string bytes = AllForms([&](const std::string& name) {
      NumericalOutputWriters writers;
      writers.EnvelopeReport = WriteEnvelopeReport;
      return WriteNumericalOutput(run.run.job, run.run.state, run.run.state.results, run.run.ui,
                                  name, 4, env, writers);
    });
    EXPECT_EQ(bytes, Pinned(c.file)) << c.file;
  }
}

// The 3D steel beam of the envelope tests with a header text, a
// combination and the checks `kind` asks for.
enum class Checks3D { Elastic, Eurocode3, Reinforcement };

Job Beam3D(Checks3D kind) {
  Job job = EnvelopeSteelBeam3D();
  job.HeaderText = "Hall {A}\\2 ";
  job.CombinationCount = 1;
  job.CombinationTexts = {"", "ULS {a\\b}"};
  job.CombinationSizes = {2};
  job.CombinationCases = {{1, 3}};
  job.CombinationFactors = {{1.35, 1.5}};
  if (kind == Checks3D::Eurocode3) job.ElasticStressCheck = false;
  if (kind == Checks3D::Reinforcement) {
    job.ReinforcementData3D = true;
    job.ShiftedMomentLines3D = false;
    job.BeamProps.ReinforcementRows = {{0.3, 0.05, 0.05, 0.5, 0.05, 0.05, 30.0, 500.0}};
    job.BeamProps.ReinforcementCombinationNo = {-1};
  }
  return job;
}

TEST_F(ReportBytes, ThreeDimensionalJobs) {
  const struct {
    Checks3D kind;
    const char* file;
  } cases[] = {{Checks3D::Elastic, "beam_3d_elastic.txt"},
               {Checks3D::Eurocode3, "beam_3d_eurocode3.txt"},
               {Checks3D::Reinforcement, "beam_3d_reinforcement.txt"}};
  for (const auto& c : cases) {
    MemberPageRun3D run(Beam3D(c.kind));
    ChooseEverything(run.state.Display, 1);
    run.job.DesignOption.SwitchedOn = true;
    run.results.Engine3D.DesignChanged = c.kind == Checks3D::Elastic;
    const std::string bytes = AllForms([&](const std::string& name) {
      NumericalOutputWriters writers;
      writers.EnvelopeReport = WriteEnvelopeReport;
      return WriteNumericalOutput(run.job, run.state, run.results, run.ui, name, 4, env, writers);
    });
    EXPECT_EQ(bytes, Pinned(c.file)) << c.file;
  }
}

}  // namespace
}  // namespace quorv::report_bytes_test
