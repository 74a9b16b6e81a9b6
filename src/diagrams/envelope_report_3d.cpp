#include "diagrams/envelope_report.h"

namespace quorv {

ReportOutcome WriteEnvelopeReport3D(const Job& job, ProgramState& state, Results& results,
                                    UserInterface& ui, NumericalOutputFile& file,
                                    const std::string& FileName, std::int32_t Sections,
                                    ReportRunPosition position, const InputEchoEnvironment& env,
                                    const EnvelopeReportSources3D& sources) {
  (void)job, (void)state, (void)results, (void)Sections, (void)sources;
  return RunNumericalWriter(ui, file, FileName, position, env, [] {});
}

}  // namespace quorv
