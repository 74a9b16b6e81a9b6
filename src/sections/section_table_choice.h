// Choosing a standard-section table for a generation window: the open
// dialog in the folder of the setting "SectionsDirectory" with the family
// picture beside the list, and the folder of the table read kept as that
// setting.
#pragma once

#include <optional>
#include <string>

namespace quorv {

class FileChooser;
class SettingsStore;
struct Settings;

// The table chosen (filter 1113, title `titleNo`); nothing after a cancel.
std::optional<std::string> ChooseSectionTableFile(FileChooser& chooser, SettingsStore& store,
                                                  Settings& settings, int titleNo);
// The folder of `path`, ending in "/", becomes "SectionsDirectory".
void RememberSectionsFolder(SettingsStore& store, Settings& settings, const std::string& path);

}  // namespace quorv
