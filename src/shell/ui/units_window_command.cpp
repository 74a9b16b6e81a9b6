/*
 * Opens, closes and reports on the single units window. Installing stores a creation function that
 * both the main window's command and OpenUnitsWindow call, so the two routes build the window
 * alike. Until then OpenUnitsWindow does nothing.
 */
#include "shell/ui/units_window_command.h"

#include <functional>

#include "model/help_service.h"
#include "model/ui/units_window.h"
#include "shell/ui/main_window.h"

namespace quorv {

namespace {

std::function<void()> createUnitsWindow;

}  // namespace

void InstallUnitsWindow(MainWindow& main, Job& job, ProgramState& state, UserInterface& ui) {
  MainWindow* m = &main;
  // Keeps references to its arguments, so they must outlive any later call.
  createUnitsWindow = [m, &job, &state, &ui] {
    if (QV2_Eenheden) return;
    UnitsWindowServices services;
    services.updateUnitsCaptions = [m] { m->UpdateUnitsCaptions(); };
    services.showHelp = [](int context) { ShowHelpContext(context); };
    auto* window = new TQV2_Eenheden(job, state, ui, services);
    QV2_Eenheden = window;
    m->PlaceChildWindow(window);
    // A fixed frame with its system menu and a minimise button only.
    if (QWidget* frame = window->parentWidget()) {
      // Changing window flags hides a widget in Qt, hence the show() that follows.
      frame->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint);
      frame->show();
    }
    window->RestorePlacement();
  };
  main.RegisterWindowCommand(
      "TQV2_Eenheden", [] { createUnitsWindow(); }, [] { return !QV2_Eenheden.isNull(); },
      [] { CloseUnitsWindow(); });
}

void OpenUnitsWindow() {
  if (createUnitsWindow) createUnitsWindow();
}

void CloseUnitsWindow() {
  if (QV2_Eenheden) QV2_Eenheden->close();
}

bool UnitsWindowOpen() { return !QV2_Eenheden.isNull(); }

}  // namespace quorv
