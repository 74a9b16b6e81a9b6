// The units window as the other windows reach it: the beam-property windows
// open it when a check needs SI units and close it when the need has gone.
// The units command installs the program's side at start; until it does,
// the window counts as closed and opening does nothing.
#pragma once

#include <functional>

namespace quorv {

struct UnitsWindowOpener {
  std::function<void()> open;    // opens the window unless it is open
  std::function<void()> close;   // closes the open window
  std::function<bool()> isOpen;
};

// Installs the program's opener (an empty one: back to "closed").
void InstallUnitsWindowOpener(UnitsWindowOpener opener);

void OpenUnitsWindow();
void CloseUnitsWindow();
bool UnitsWindowOpen();

}  // namespace quorv
