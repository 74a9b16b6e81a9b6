#include "input3d/ui/input_windows_3d.h"

#include <QAction>
#include <memory>

#include "dynamics/wall_mesher.h"
#include "input2d/ui/input_window.h"
#include "input2d/ui/input_windows_2d.h"
#include "input2d/ui/node_coordinates_window.h"
#include "input3d/ui/node_coordinates_window_3d.h"
#include "input3d/ui/supports_window_3d.h"
#include "jobfile/spreadsheet_link.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/settings.h"
#include "shell/ui/main_window.h"
#include "view3d/view3d_link.h"

namespace quorv {

void Coordinaten3DClick(const InputWindowContext& c) {
  try {
    if (Form95) Form95->CloseForReplacement();
    if (AppSettings().NumericPlusGraphic) View3D().Open();
    auto* window = new TForm95(c.job, c.state, c.ui, c.host, c.link);
    Form95 = window;
    c.host.PlaceChildWindow(window);
    window->FormCreate();
    FillCoordinateGrid(c.job, c.host);
    c.state.JobSaved = false;
  } catch (...) {
    // The command fails quietly; the job is as the window left it.
  }
}

void Opgelegdeverplaatsingen1Click3D(const InputWindowContext& c) {
  if (!c.job.Is3D()) return;
  if (RefuseWithoutTwoNodes(c.job, c.host, c.ui)) return;
  if (Form99) Form99->CloseForReplacement();
  if (AppSettings().NumericPlusGraphic) {
    View3D().Open();
    // Graphical input of nodes and supports would bypass this window.
    for (const char* name : {"SpeedButton1", "SpeedButton4", "SpeedButton25", "SpeedButton2"})
      View3D().SetButtonEnabled(name, false);
    View3D().SetPanelVisible("Panel5", false);
  }
  auto* window = new TForm99(c.job, c.state, c.ui, c.host);
  Form99 = window;
  c.host.PlaceChildWindow(window);
  window->FormCreate();
  c.state.JobSaved = false;
}

void InstallInputWindows3D(MainWindow& main, Job& job, ProgramState& state, UserInterface& ui) {
  auto* host = new MainWindowInputHost(main, state);
  auto context = std::make_shared<InputWindowContext>(
      InputWindowContext{job, state, ui, *host, ProgramSpreadsheetLink(), ProgramWallMesher()});
  main.RegisterItemCommand("Opgelegdeverplaatsingen1", JobKinds::Only3D,
                           [context] { Opgelegdeverplaatsingen1Click3D(*context); });
}

}  // namespace quorv
