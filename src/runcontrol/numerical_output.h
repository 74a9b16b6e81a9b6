// The numerical output of one Apply of the numerical-output dialog: the
// per-beam report of the job's kind, then the envelopes when chosen, into
// one file (the frame in runcontrol/report_frame.h).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "model/job.h"
#include "model/program_state.h"
#include "model/results.h"
#include "model/user_interface.h"
#include "runcontrol/input_echo_2d.h"
#include "runcontrol/report_frame.h"

namespace quorv {

// The sequence of writers of one Apply for a 2D or 3D job; the writers not
// built yet answer 9024.
struct NumericalOutputWriters {
  // Replaces the 3D per-beam report (tests: a writer that fails).
  std::function<ReportOutcome(NumericalOutputFile&, ReportRunPosition)> BeamResults3D;
  // The envelopes, appended to the file the per-beam writer leaves (tests:
  // a writer of their own); unset: EnvelopeReport.
  std::function<ReportOutcome(NumericalOutputFile&, ReportRunPosition)> Envelopes;
  // The program's envelope writers, handed in by the dialog (they stand on
  // the envelopes' floor); unset too: 9024 once, nothing written.
  std::function<ReportOutcome(const Job&, ProgramState&, Results&, UserInterface&,
                              NumericalOutputFile&, const std::string&, std::int32_t,
                              ReportRunPosition, const InputEchoEnvironment&)>
      EnvelopeReport;
  // Replaces the 2D per-beam writer (tests: a writer that fails).
  std::function<ReportOutcome(NumericalOutputFile&, ReportRunPosition)> BeamResults2D;
};

// Runs the writers the choices of `state` call for into FileName and returns
// true when the file was written and may be shown. The per-beam writer comes
// first, then the envelopes when chosen; each is told whether it is last.
bool WriteNumericalOutput(const Job& job, ProgramState& state, Results& results,
                          UserInterface& ui, const std::string& FileName, std::int32_t Sections,
                          const InputEchoEnvironment& env,
                          const NumericalOutputWriters& writers = {});

}  // namespace quorv
