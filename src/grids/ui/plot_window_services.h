// What every plot window takes of the program round it; each window's
// services add what is its own.
#pragma once

#include <QImage>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace quorv {

class PlotTarget;
class SettingsStore;
class UserInterface;
struct Job;
struct ProgramState;
struct Settings;

struct PlotWindowServices {
  Job* job = nullptr;  // a result plot draws the calculated copy when there is one
  ProgramState* state = nullptr;
  UserInterface* ui = nullptr;
  Settings* settings = nullptr;    // AppSettings() when null
  SettingsStore* store = nullptr;  // AppSettingsStore() when null
  // Puts the window into the document area; a window of its own without it.
  std::function<void(QWidget*)> placeChild;
  // The print dialog; true for OK. Default: the platform's.
  std::function<bool(QPrinter&)> printDialog;
  // The target a screen paint draws on (tests record with it).
  std::function<std::unique_ptr<PlotTarget>(QImage&)> screenTarget;
};

// The program's settings and their store where the services name none.
void UseProgramSettingsByDefault(PlotWindowServices& services);

}  // namespace quorv
