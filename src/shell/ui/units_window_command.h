// The units command and the units window's opening for other windows.
#pragma once

class QWidget;

namespace quorv {

struct Job;
struct ProgramState;
class MainWindow;
class UserInterface;

// Registers the units window with the main window's command table: the
// units row closes every child window, refreshes the unit captions and
// creates the window.
void InstallUnitsWindow(MainWindow& main, Job& job, ProgramState& state, UserInterface& ui);

// Opens the units window unless it is open (the beam-property windows, when
// a check needs SI units), and closes it when the need has gone.
void OpenUnitsWindow();
void CloseUnitsWindow();
bool UnitsWindowOpen();

}  // namespace quorv
