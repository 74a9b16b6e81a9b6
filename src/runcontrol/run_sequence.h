// The run sequence of one calculation: what the start dialog's OK and the
// windowless calculation both do, from the envelope arrays and the echo to
// the engines, the ultimate-load search, the eigenfrequency roads and the
// closing steps.
#pragma once

#include <cstdint>
#include <string>

#include "model/job.h"
#include "model/program_state.h"
#include "model/user_interface.h"
#include "runcontrol/error_message_sink.h"
#include "runcontrol/start_options.h"

namespace quorv {

// Everything the sequence calls outside the run control: the engines, the
// echo writers and the window-side steps. The windowless road leaves the
// window steps out; services that do not exist yet report "not available".
class RunServices {
 public:
  virtual ~RunServices() = default;
  // Where the repeated input checks put their findings.
  virtual ErrorMessageSink& ErrorSink() = 0;
};

// How a run ended, and whether the start dialog closes.
enum class RunEnd { Completed, Failed, Refused, NotAvailable, Stopped };
struct RunResult {
  RunEnd End = RunEnd::Completed;
  bool CloseDialog = true;
};

// The sequence for the options in `fields` (OK's reading included). `job`
// is the user's job: OK's option writes land on it; the run works on a copy.
RunResult RunCalculation(Job& job, ProgramState& state, UserInterface& ui, RunServices& services,
                         StartDialogFields& fields);

// Sizes and zeroes the support-reaction arrays of the envelopes for the job
// (2D or 3D): [case][node] and [combination][node].
void AllocEnvelopeReactions(const Job& job, Results& results);

}  // namespace quorv
