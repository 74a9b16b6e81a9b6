/*
 * Keeps one function that creates the units window and shares it between the main window's command
 * table and the opener for other windows. While the window is open the function does nothing, so
 * it makes no second one. It holds on to the host, job, state and user interface by address, so
 * these must outlive it.
 */
#include "model/ui/units_window_command.h"

#include <functional>

#include "host/units_window_opener.h"
#include "host/window_host.h"
#include "model/help_service.h"
#include "model/ui/units_window.h"

namespace quorv {

namespace {

std::function<void()> createUnitsWindow;

}  // namespace

void InstallUnitsWindow(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui) {
  WindowHost* m = &main;
  createUnitsWindow = [m, &job, &state, &ui] {
    if (QV2_Eenheden) return;
    UnitsWindowServices services;
    services.updateUnitsCaptions = [m] { m->Items().UpdateUnitsCaptions(); };
    services.showHelp = [](int context) { ShowHelpContext(context); };
    auto* window = new TQV2_Eenheden(job, state, ui, services);
    QV2_Eenheden = window;
    m->PlaceChildWindow(window);
    // A fixed frame with its system menu and a minimise button only.
    if (QWidget* frame = window->parentWidget()) {
      frame->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint);
      // setWindowFlags hides the widget, so it must be shown again.
      frame->show();
    }
    // Comes after PlaceChildWindow, so that the frame is moved if there is one.
    window->RestorePlacement();
  };
  const auto close = [] {
    if (QV2_Eenheden) QV2_Eenheden->close();
  };
  const auto isOpen = [] { return !QV2_Eenheden.isNull(); };
  main.RegisterWindowCommand("TQV2_Eenheden", [] { createUnitsWindow(); }, isOpen, close);
  InstallUnitsWindowOpener({[] {
                              if (createUnitsWindow) createUnitsWindow();
                            },
                            close, isOpen});
}

}  // namespace quorv
