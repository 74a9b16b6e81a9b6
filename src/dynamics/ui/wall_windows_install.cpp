/*
 * Registers three window commands with the main window host, each under a fixed string and with
 * three callbacks: open the window, tell whether it is open, and close it. The callbacks keep
 * references to the job, the state and the user interface and a pointer to the input host, so all
 * of these must outlive the registrations.
 */
#include "dynamics/ui/wall_windows.h"
#include "dynamics/wall_mesher.h"
#include "host/input_window_context.h"
#include "host/window_host.h"

namespace quorv {

void InstallWallWindows(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui) {
  auto* host = &main.InputHost();
  main.RegisterWindowCommand(
      "TFormSchijfNumeriekInvoer",
      [&job, &state, &ui, host] { OpenWallOutlineWindow(job, state, ui, *host, ProgramWallMesher()); },
      [] { return !FormSchijfNumeriekInvoer.isNull(); },
      [] {
        if (FormSchijfNumeriekInvoer) FormSchijfNumeriekInvoer->CloseConfirmed();
      });
  WindowHost* m = &main;
  main.RegisterWindowCommand(
      "TQV2_SchijvenRandvoorwaarden",
      [&job, &state, &ui, host, m] {
        // Opening comes first because the pointer tested next is global: the connection is made
        // only if a window exists after the call.
        OpenWallBoundaryWindow(job, state, ui, *host);
        // The menu row set the shell's flag; the window's closing clears it.
        if (QV2_SchijvenRandvoorwaarden)
          QObject::connect(QV2_SchijvenRandvoorwaarden.data(), &QObject::destroyed, m->MainWidget(),
                           [m] { m->CommandFlags().WallBorderInputActive = false; });
      },
      [] { return !QV2_SchijvenRandvoorwaarden.isNull(); },
      [] {
        if (QV2_SchijvenRandvoorwaarden) QV2_SchijvenRandvoorwaarden->CloseConfirmed();
      });
  main.RegisterWindowCommand(
      "TQV2_SchijfEigenschappen",
      [&job, &state, &ui, host] { OpenWallMaterialWindow(job, state, ui, *host); },
      [] { return !QV2_SchijfEigenschappen.isNull(); },
      [] {
        if (QV2_SchijfEigenschappen) QV2_SchijfEigenschappen->CloseConfirmed();
      });
}

}  // namespace quorv
