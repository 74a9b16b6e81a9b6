#include "input3d/ui/input_windows_3d.h"

#include <QAction>
#include <memory>

#include "dynamics/wall_mesher.h"
#include "grids/ui/input_window.h"
#include "grids/ui/node_commands_3d.h"
#include "host/input_window_context.h"
#include "host/view3d_link.h"
#include "host/window_host.h"
#include "input3d/ui/node_coordinates_window_3d.h"
#include "input3d/ui/supports_window_3d.h"
#include "jobfile/spreadsheet_link.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/settings.h"

namespace quorv {

void OpenNodeCoordinates3D(const InputWindowContext& c,
                           const std::function<void()>& fillNodeWindow) {
  try {
    if (nodeCoordinates3D) nodeCoordinates3D->CloseForReplacement();
    if (AppSettings().NumericPlusGraphic) View3D().Open();
    auto* window = new NodeCoordinatesWindow3D(c.job, c.state, c.ui, c.host, c.link);
    nodeCoordinates3D = window;
    c.host.PlaceChildWindow(window);
    window->FormCreate();
    if (fillNodeWindow) fillNodeWindow();
    c.state.JobSaved = false;
  } catch (...) {
    // The command fails quietly; the job is as the window left it.
  }
}

void FillNodeWindow3D() {
  if (nodeCoordinates3D) nodeCoordinates3D->FillCoordinateGrid3D();
}

void OpenPrescribedDisplacements3D(const InputWindowContext& c) {
  if (!c.job.Is3D()) return;
  if (RefuseWithoutTwoNodes(c.job, c.host, c.ui)) return;
  if (supports3D) supports3D->CloseForReplacement();
  if (AppSettings().NumericPlusGraphic) {
    View3D().Open();
    // Graphical input of nodes and supports would bypass this window.
    for (const char* name : {"SpeedButton1", "SpeedButton4", "SpeedButton25", "SpeedButton2"})
      View3D().SetButtonEnabled(name, false);
    View3D().SetPanelVisible("Panel5", false);
  }
  auto* window = new SupportsWindow3D(c.job, c.state, c.ui, c.host);
  supports3D = window;
  c.host.PlaceChildWindow(window);
  window->FormCreate();
  c.state.JobSaved = false;
}

void InstallInputWindows3D(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui) {
  auto* host = &main.InputHost();
  auto context = std::make_shared<InputWindowContext>(
      InputWindowContext{job, state, ui, *host, ProgramSpreadsheetLink(), ProgramWallMesher()});
  main.RegisterItemCommand("Opgelegdeverplaatsingen1", JobKinds::Only3D,
                           [context] { OpenPrescribedDisplacements3D(*context); });
}

}  // namespace quorv
