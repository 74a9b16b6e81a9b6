/*
 * Runs the open dialog for a section table from the folder setting, which is re-read from the
 * store first, and writes a table's folder back to it.
 */
#include "sections/section_table_choice.h"

#include <filesystem>

#include "host/file_chooser.h"
#include "model/localized_texts.h"
#include "model/settings.h"

namespace quorv {

std::optional<std::string> ChooseSectionTableFile(FileChooser& chooser, SettingsStore& store,
                                                  Settings& settings, int titleNo) {
  ReadSectionsDirSetting(store, settings);
  FileDialogRequest request;
  request.title = Text(titleNo);
  request.filter = Text(1113);
  request.folder = settings.SectionsDirectory;
  request.sectionPreview = true;
  return chooser.ChooseOpenFile(request);
}

void RememberSectionsFolder(SettingsStore& store, Settings& settings, const std::string& path) {
  std::string folder = std::filesystem::path(path).parent_path().string();
  // "/lib/a.Section" gives "/lib/"; for "/a.Section" the parent is "/" already and gets no second
  // slash.
  if (folder.empty() || folder.back() != '/') folder += '/';
  WriteSectionsDirSetting(store, settings, folder);
}

}  // namespace quorv
