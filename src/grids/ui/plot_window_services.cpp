/*
 * Fills a null settings or store pointer, each on its own, and leaves pointers already set alone.
 */
#include "grids/ui/plot_window_services.h"

#include "model/settings.h"
#include "model/settings_store.h"

namespace quorv {

void UseProgramSettingsByDefault(PlotWindowServices& services) {
  if (services.settings == nullptr) services.settings = &AppSettings();
  if (services.store == nullptr) services.store = &AppSettingsStore();
}

}  // namespace quorv
