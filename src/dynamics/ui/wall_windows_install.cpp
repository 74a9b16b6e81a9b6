#include "dynamics/ui/wall_windows.h"
#include "dynamics/wall_mesher.h"
#include "input2d/ui/input_windows_2d.h"
#include "shell/ui/main_window.h"

namespace quorv {

void InstallWallWindows(MainWindow& main, Job& job, ProgramState& state, UserInterface& ui) {
  auto* host = new MainWindowInputHost(main, state);
  host->setParent(&main);
  main.RegisterWindowCommand(
      "TFormSchijfNumeriekInvoer",
      [&job, &state, &ui, host] { OpenWallOutlineWindow(job, state, ui, *host, ProgramWallMesher()); },
      [] { return !FormSchijfNumeriekInvoer.isNull(); },
      [] {
        if (FormSchijfNumeriekInvoer) FormSchijfNumeriekInvoer->CloseConfirmed();
      });
  MainWindow* m = &main;
  main.RegisterWindowCommand(
      "TQV2_SchijvenRandvoorwaarden",
      [&job, &state, &ui, host, m] {
        OpenWallBoundaryWindow(job, state, ui, *host);
        // The menu row set the shell's flag; the window's closing clears it.
        if (QV2_SchijvenRandvoorwaarden)
          QObject::connect(QV2_SchijvenRandvoorwaarden.data(), &QObject::destroyed, m,
                           [m] { m->Commands().Flags().WallBorderInputActive = false; });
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
