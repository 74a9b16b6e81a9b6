#include "runcontrol/run_sequence.h"

namespace quorv {

RunResult RunCalculation(Job&, ProgramState&, UserInterface&, RunServices&, StartDialogFields&) {
  return {RunEnd::NotAvailable, true};
}

void AllocEnvelopeReactions(const Job&, Results&) {}

}  // namespace quorv
