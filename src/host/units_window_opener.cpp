#include "host/units_window_opener.h"

#include <utility>

namespace quorv {

namespace {

UnitsWindowOpener& InstalledUnitsWindowOpener() {
  static UnitsWindowOpener opener;
  return opener;
}

}  // namespace

void InstallUnitsWindowOpener(UnitsWindowOpener opener) {
  InstalledUnitsWindowOpener() = std::move(opener);
}

void OpenUnitsWindow() {
  if (InstalledUnitsWindowOpener().open) InstalledUnitsWindowOpener().open();
}

void CloseUnitsWindow() {
  if (InstalledUnitsWindowOpener().close) InstalledUnitsWindowOpener().close();
}

bool UnitsWindowOpen() {
  return InstalledUnitsWindowOpener().isOpen && InstalledUnitsWindowOpener().isOpen();
}

}  // namespace quorv
