// The units command; the other windows open the units window through the
// opener it installs (host/units_window_opener.h).
#pragma once

class QWidget;

namespace quorv {

struct Job;
struct ProgramState;
class WindowHost;
class UserInterface;

// Registers the units window with the main window's command table: the
// units row closes every child window, refreshes the unit captions and
// creates the window. Installs the units-window opener of the other windows.
void InstallUnitsWindow(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui);

}  // namespace quorv
