#include "host/units_window_opener.h"

#include <utility>

namespace quorv {

namespace {

UnitsWindowOpener& Installed() {
  static UnitsWindowOpener opener;
  return opener;
}

}  // namespace

void InstallUnitsWindowOpener(UnitsWindowOpener opener) { Installed() = std::move(opener); }

void OpenUnitsWindow() {
  if (Installed().open) Installed().open();
}

void CloseUnitsWindow() {
  if (Installed().close) Installed().close();
}

bool UnitsWindowOpen() { return Installed().isOpen && Installed().isOpen(); }

}  // namespace quorv
