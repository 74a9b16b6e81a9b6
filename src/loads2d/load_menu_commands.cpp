#include "loads2d/load_menu_commands.h"

#include "host/shell_window.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/settings.h"
#include "model/user_interface.h"

namespace quorv {

namespace {
void Run(LoadMenuContext& c, std::string_view name) {
  if (c.runCommand) c.runCommand(name);
}
}  // namespace

bool BeamLoadsMayOpen2D(LoadMenuContext& c) {
  if (!c.items.ItemChecked("Staafeigenschappen1") && !c.grillageWizardOpen) {
    c.ui.Show(MessageKind::Warning, 4032, Text(4032));
    return false;
  }
  if (AppSettings().NumericPlusGraphic) Run(c, "plotStaafbelastingen1");
  if (!c.items.ItemChecked("Coordinaten") || !c.items.ItemChecked("Liggingstaven")) {
    c.ui.Show(MessageKind::Error, 293, Text(293));
    c.state.JobSaved = false;
    return false;
  }
  c.state.JobSaved = false;
  return true;
}

bool NodalLoadsMayOpen2D(LoadMenuContext& c) {
  if (c.job.NodeCount <= 1) {
    c.ui.Show(MessageKind::Warning, 4382, Text(4382));
    Run(c, "Coordinaten");
    c.ui.Show(MessageKind::Warning, 4383, Text(4383));
    return false;
  }
  if (AppSettings().NumericPlusGraphic) Run(c, "plotKnoopbelastingen1");
  c.state.JobSaved = false;
  return true;
}

}  // namespace quorv
