/*
 * Runs the writers of one numerical output in order and tells the caller whether there is a file
 * to show. The per-beam report comes first and the envelopes second, both into the one
 * NumericalOutputFile created here. A refused per-beam report ends the run with false, an ended
 * one with the answer of file.Committed(). Writers handed in by the caller take the place of the
 * standard ones.
 */
#include "runcontrol/numerical_output.h"

#include "model/localized_texts.h"
#include "runcontrol/numerical_report_2d.h"
#include "runcontrol/numerical_report_3d.h"

namespace quorv {

bool WriteNumericalOutput(const Job& job, ProgramState& state, Results& results,
                          UserInterface& ui, const std::string& FileName, std::int32_t Sections,
                          const InputEchoEnvironment& env, const NumericalOutputWriters& writers) {
  const JobDisplayState& d = state.Display;
  const bool beams = d.OutputBaseCases || d.OutputCombinations;
  const bool envelopes = d.OutputEnvelopesBaseCases || d.OutputEnvelopesCombinations;
  if (!beams && !envelopes) return false;
  NumericalOutputFile file;
  // The per-beam writer is the last one exactly when no envelopes were chosen.
  const ReportRunPosition first{!envelopes};
  ReportOutcome outcome = ReportOutcome::Written;
  if (beams) {
    if (job.Is3D()) {
      outcome = writers.BeamResults3D
                    ? writers.BeamResults3D(file, first)
                    : WriteBeamResultsReport3D(job, state, results, ui, file, FileName, Sections,
                                               first, env);
    } else if (writers.BeamResults2D) {
      outcome = writers.BeamResults2D(file, first);
    } else {
      outcome = WriteBeamResultsReport2D(job, state, results, ui, file, FileName, Sections, first,
                                         env);
    }
    if (outcome == ReportOutcome::Refused) return false;
    if (outcome == ReportOutcome::Ended) return file.Committed();
  }
  if (!envelopes) return true;
  if (writers.Envelopes) {
    outcome = writers.Envelopes(file, ReportRunPosition{true});
    return file.Committed();
  }
  if (writers.EnvelopeReport) {
    outcome = writers.EnvelopeReport(job, state, results, ui, file, FileName, Sections,
                                     ReportRunPosition{true}, env);
    return file.Committed();
  }
  // The envelopes are not built yet: the per-beam part is closed as the
  // last part of the run.
  ui.Show(MessageKind::Information, 9024, Text(9024));
  // When only envelopes were chosen, no per-beam writer has run on the file, so there is nothing
  // to close.
  if (!file.IsOpen()) return false;
  return CloseAsLastWriter(ui, file);
}

}  // namespace quorv
