#include "wizards/example_builders.h"

#include <QDir>
#include <QFileInfo>

#include "host/input_menu_marks.h"
#include "host/shell_window.h"
#include "model/program_state.h"
#include "model/settings.h"
#include "model/settings_store.h"

namespace quorv {

namespace {

ExampleBuilders*& InstalledBuilders() {
  static ExampleBuilders* builders = nullptr;
  return builders;
}

}  // namespace

ExampleBuilders& ProgramExampleBuilders() {
  static ExampleBuilders none;
  return InstalledBuilders() ? *InstalledBuilders() : none;
}

void SetProgramExampleBuilders(ExampleBuilders* builders) {
  InstalledBuilders() = builders;
}

void EnterExampleMenuState(ShellWindow& window, ProgramState& state) {
  state.Display.LatticeSetByUser = true;
  CheckAllInputMenuItems(window);
  window.SetItemEnabled("ToolButton2", true);
  for (const char* item : {"Grafisch1", "Rapportgenerator1", "Eigenfrequenties1",
                           "EigenfrequentiesAnimatie1"})
    window.SetItemEnabled(item, false);
  for (const char* item : {"SchrijvenGeg", "SchrijvenGegAls", "Controleplots1"})
    window.SetItemEnabled(item, true);
}

std::string ExamplesFolder(SettingsStore* store) {
  const std::string installed = ProgramResourcesDirectory() + "examples/";
  std::string folder = installed;
  if (store) ReadExampleDirSetting(*store, folder);
  const auto absolute = [](const std::string& name) {
    return QDir::cleanPath(QFileInfo(QString::fromStdString(name)).absoluteFilePath());
  };
  QString path = absolute(folder.empty() ? installed : folder);
  if (!QFileInfo(path).isDir()) QDir().mkpath(path);
  // A folder that cannot be made: the examples of the installation.
  if (!QFileInfo(path).isDir()) path = absolute(installed);
  return path.toStdString() + "/";
}

}  // namespace quorv
