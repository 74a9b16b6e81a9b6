// The Options-menu toggles, the tip of the day, and the commands of the Help
// menu that open web pages, mail or the information windows.
#pragma once

#include <functional>

#include "shell/ui/tip_of_day.h"

namespace quorv {

class MainWindow;
class UserInterface;

struct SettingsCommandsOptions {
  // The tips window's file reader and random source (the program's when empty).
  TipFileReader tipReader;
  TipDraw tipDraw;
  // Shows the tips at the end of the start when the setting asks for it.
  bool tipsAtStart = true;
};

void InstallSettingsCommands(MainWindow& main, UserInterface& ui,
                             SettingsCommandsOptions options = {});

// The tip of the day in the current language (text 267 names the file).
void ShowTipOfTheDay(MainWindow& main, const SettingsCommandsOptions& options);

}  // namespace quorv
