/*
 * Opens the supports, beam-connections and eccentricities windows of a 2D job from their menu
 * commands. Each command passes its guards, brings up the geometry window if the settings ask for
 * it, closes an open window of the same kind, and then creates and places the new one. The order
 * matters: the geometry controls are adjusted after the geometry command has run, and the other
 * input windows are closed only once the new one is in place.
 */
#include "input2d/ui/support_windows_2d.h"

#include <QAction>
#include <memory>

#include "dynamics/wall_mesher.h"
#include "host/shell_window.h"
#include "host/window_host.h"
#include "input2d/ui/connections_window.h"
#include "input2d/ui/eccentricities_window.h"
#include "input2d/ui/supports_window.h"
#include "jobfile/spreadsheet_link.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/settings.h"

namespace quorv {

namespace {

// Read at each call, so a changed setting counts from the next command on.
bool NumericPlusGraphic() { return AppSettings().NumericPlusGraphic; }

void DisableGeometryInput(InputWindowHost& host, std::initializer_list<std::string_view> buttons) {
  for (std::string_view b : buttons) host.SetGeometryControlEnabled(b, false);
}

// The two beam-end commands share their guards; false when refused.
bool BeamEndCommandAllowed(const InputWindowContext& c, int refusal) {
  // A job without beams is refused before the geometry window is opened.
  if (RefuseWithoutBeams(c.job, c.state, c.host, c.ui)) return false;
  if (NumericPlusGraphic()) c.host.RunMenuCommand("plotGeometrie1");
  // The menu item's check mark is the condition for going on; without it the caller's own message
  // is shown.
  if (!c.host.Items().ItemChecked("Liggingstaven")) {
    c.ui.Show(MessageKind::Error, refusal, Text(refusal));
    return false;
  }
  return true;
}

}  // namespace

void OpenPrescribedDisplacements(const InputWindowContext& c) {
  if (!c.job.Is2D()) return;  // the 3D supports window comes with the 3D input windows
  if (RefuseWithoutTwoNodes(c.job, c.host, c.ui)) return;
  if (NumericPlusGraphic()) {
    c.host.RunMenuCommand("plotGeometrie1");
    DisableGeometryInput(c.host, {"SpeedButton8", "SpeedButton9", "SpeedButton6", "SpeedButton14"});
  }
  // Closing for replacement leaves the geometry window open, which may have been opened a few
  // lines earlier.
  if (supports2D) supports2D->CloseForReplacement();
  auto* window = new SupportsWindow2D(c.job, c.state, c.ui, c.host);
  supports2D = window;
  c.host.PlaceChildWindow(window);
  // Must follow PlaceChildWindow, since the close-others rule expects this window among the child
  // windows.
  window->CloseOthers();
  // Reached only after the window has opened; the early returns above leave the flag alone.
  c.state.JobSaved = false;
}

void OpenBeamConnections(const InputWindowContext& c) {
  if (!c.job.Is2D()) return;
  c.state.JobSaved = false;
  if (!BeamEndCommandAllowed(c, 291)) return;
  if (NumericPlusGraphic())
    DisableGeometryInput(c.host, {"SpeedButton8", "SpeedButton9", "SpeedButton6", "SpeedButton7"});
  // The old window is closed before the pointer moves to its successor.
  if (beamConnections2D) beamConnections2D->CloseForReplacement();
  auto* window = new BeamConnectionsWindow2D(c.job, c.state, c.ui, c.host);
  beamConnections2D = window;
  c.host.PlaceChildWindow(window);
  window->CloseOthers();
}

void OpenEccentricities(const InputWindowContext& c) {
  if (!c.job.Is2D()) return;
  c.state.JobSaved = false;
  if (!BeamEndCommandAllowed(c, 292)) return;
  // Here only the side panel is set to 135 wide; no geometry buttons are disabled.
  if (NumericPlusGraphic()) c.host.SetGeometryPanelWidth("DocPanel1", 135);
  if (eccentricities2D) eccentricities2D->CloseForReplacement();
  auto* window = new EccentricitiesWindow2D(c.job, c.state, c.ui, c.host);
  eccentricities2D = window;
  c.host.PlaceChildWindow(window);
  window->CloseOthers();
}

void InstallSupportWindows2D(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui) {
  InputWindowHost* host = &main.InputHost();
  auto context = std::make_shared<InputWindowContext>(
      InputWindowContext{job, state, ui, *host, ProgramSpreadsheetLink(), ProgramWallMesher()});
  // Pairs each menu item with its command. The lambdas copy the function pointer and share the
  // context, so neither depends on this local table afterwards.
  const std::pair<const char*, void (*)(const InputWindowContext&)> commands[] = {
      {"Opgelegdeverplaatsingen1", &OpenPrescribedDisplacements},
      {"Aardstaafaansluitingen1", &OpenBeamConnections},
      {"Excentrischeaansluitingen1", &OpenEccentricities},
  };
  for (const auto& [name, command] : commands)
    main.RegisterItemCommand(name, JobKinds::Only2D, [context, command] { command(*context); });
}

}  // namespace quorv
