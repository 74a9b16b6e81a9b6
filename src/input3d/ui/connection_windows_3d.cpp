/*
 * Opens the 3D connection, eccentricity, spring, foundation and mass windows from menu commands.
 * Each command leaves at once for a job that is not 3D, then runs its guard, prepares the 3D view
 * if the setting asks for it, and hands a factory to OpenWindow. OpenWindow replaces the instance
 * kept in the window's global pointer and marks the job as unsaved. InstallConnectionWindows3D
 * ties the commands to their menu items with one shared context.
 */
#include <QAction>
#include <memory>

#include "dynamics/wall_mesher.h"
#include "grids/ui/input_window.h"
#include "host/input_window_context.h"
#include "host/input_window_host.h"
#include "host/shell_window.h"
#include "host/view3d_link.h"
#include "host/window_host.h"
#include "input3d/ui/eccentricities_window_3d.h"
#include "input3d/ui/foundation_beams_window_3d.h"
#include "input3d/ui/hinge_codes_window_3d.h"
#include "input3d/ui/input_windows_3d.h"
#include "input3d/ui/masses_window_3d.h"
#include "input3d/ui/spring_nodes_window_3d.h"
#include "jobfile/spreadsheet_link.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/settings.h"

namespace quorv {

namespace {

bool NumericPlusGraphic() { return AppSettings().NumericPlusGraphic; }

// The beam-position menu item must carry its check mark; else `textNo`.
bool RefuseWithoutBeamPositions(const InputWindowContext& c, int textNo) {
  if (c.host.Items().ItemChecked("Liggingstaven")) return false;
  c.ui.Show(MessageKind::Error, textNo, Text(textNo));
  // A refusal, too, leaves the job marked as unsaved.
  c.state.JobSaved = false;
  return true;
}

// `make` runs only after the old instance has been told to close, so the old window can finish
// with the job before the new one reads it. The global pointer is set before placing and
// FormCreate, so code called from these already finds the new window.
template <class Window, class Make>
void OpenWindow(const InputWindowContext& c, QPointer<Window>& instance, Make make) {
  try {
    if (instance) instance->CloseForReplacement();
    Window* window = make();
    instance = window;
    c.host.PlaceChildWindow(window);
    window->FormCreate();
  } catch (...) {
    // The command fails quietly; the job is as the window left it.
  }
  // Reached after a caught exception as well, so a failed opening also marks the job as unsaved.
  c.state.JobSaved = false;
}

}  // namespace

// The 3D view opens before the beam positions are checked, so it stays open when that check
// refuses. Its buttons and panel are changed only once the window is really going to open.
void OpenBeamConnections3D(const InputWindowContext& c) {
  if (!c.job.Is3D()) return;
  if (RefuseWithoutBeams(c.job, c.state, c.host, c.ui)) return;
  if (NumericPlusGraphic()) View3D().Open();
  if (RefuseWithoutBeamPositions(c, 291)) return;
  if (NumericPlusGraphic()) {
    // Graphical input of beams and hinges would bypass this window.
    for (const char* name : {"SpeedButton1", "SpeedButton3", "SpeedButton25", "SpeedButton2"})
      View3D().SetButtonEnabled(name, false);
    View3D().SetPanelVisible("Panel5", false);
  }
  OpenWindow(c, hingeCodes3D, [&] { return new HingeCodesWindow3D(c.job, c.state, c.ui, c.host); });
}

// Same order as for the beam connections: a refusal with 292 comes after the view has opened but
// before its panels are hidden.
void OpenEccentricities3D(const InputWindowContext& c) {
  if (!c.job.Is3D()) return;
  if (RefuseWithoutBeams(c.job, c.state, c.host, c.ui)) return;
  if (NumericPlusGraphic()) View3D().Open();
  if (RefuseWithoutBeamPositions(c, 292)) return;
  if (NumericPlusGraphic()) {
    View3D().SetPanelVisible("Panel3", false);
    View3D().SetPanelVisible("Panel5", false);
  }
  OpenWindow(c, QV2_3D_Exct, [&] { return new TQV2_3D_Exct(c.job, c.state, c.ui, c.host); });
}

// Springs sit on nodes, so the guard asks for two nodes, not for a beam, and the beam-position
// check is absent. The window also receives the spreadsheet link.
void OpenSpringNodes3D(const InputWindowContext& c) {
  if (!c.job.Is3D()) return;
  if (RefuseWithoutTwoNodes(c.job, c.host, c.ui)) return;
  if (NumericPlusGraphic()) {
    View3D().Open();
    View3D().SetPanelVisible("Panel3", false);
    View3D().SetPanelVisible("Panel5", false);
  }
  OpenWindow(c, springNodes3D,
             [&] { return new SpringNodesWindow3D(c.job, c.state, c.ui, c.host, c.link); });
}

// Needs a beam, but unlike the two beam windows above does not ask for the beam positions.
void OpenSpringBeams3D(const InputWindowContext& c) {
  if (!c.job.Is3D()) return;
  if (RefuseWithoutBeams(c.job, c.state, c.host, c.ui)) return;
  if (NumericPlusGraphic()) {
    View3D().Open();
    View3D().SetPanelVisible("Panel3", false);
    View3D().SetPanelVisible("Panel5", false);
  }
  OpenWindow(c, foundationBeams3D,
             [&] { return new FoundationBeamsWindow3D(c.job, c.state, c.ui, c.host, c.link); });
}

// Opens the view without hiding any of its panels.
void OpenConcentratedMasses3D(const InputWindowContext& c) {
  if (!c.job.Is3D()) return;
  if (RefuseWithoutTwoNodes(c.job, c.host, c.ui)) return;
  if (NumericPlusGraphic()) View3D().Open();
  OpenWindow(c, concentratedMasses3D,
             [&] { return new ConcentratedMassesWindow3D(c.job, c.state, c.ui, c.host); });
}

void InstallConnectionWindows3D(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui) {
  auto* host = &main.InputHost();
  // Held by a shared pointer because the handlers run long after this function has returned. The
  // context refers to the job, state and user interface and does not copy them, so these must
  // outlive the menu commands.
  auto context = std::make_shared<InputWindowContext>(
      InputWindowContext{job, state, ui, *host, ProgramSpreadsheetLink(), ProgramWallMesher()});
  const std::pair<const char*, void (*)(const InputWindowContext&)> commands[] = {
      {"Aardstaafaansluitingen1", OpenBeamConnections3D},
      {"Excentrischeaansluitingen1", OpenEccentricities3D},
      {"Verendondersteundeknopen1", OpenSpringNodes3D},
      {"Verendondersteundestaven1", OpenSpringBeams3D},
      {"Geconcentreerdemassas1", OpenConcentratedMasses3D}};
  // `click` is copied into the handler, since the `commands` array is local and gone when the menu
  // item is used.
  for (const auto& [name, click] : commands)
    main.RegisterItemCommand(name, JobKinds::Only3D, [context, click = click] { click(*context); });
}

}  // namespace quorv
