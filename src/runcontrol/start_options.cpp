#include "runcontrol/start_options.h"

namespace quorv {

StartDialogFields PrepareStartDialog(Job&, ProgramState&) {
  return {};
}

void CheckBaseCaseChoice(Job&, UserInterface&, StartDialogFields&) {}

void SetUltimateLoad(Job&, StartDialogFields& fields, bool ticked) {
  fields.UltimateLoad = ticked;
}

bool ReadStartOptions(Job&, ProgramState&, UserInterface&, StartDialogFields&) {
  return true;
}

}  // namespace quorv
