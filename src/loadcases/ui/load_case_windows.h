// The base-load-case window (baseLoadCases) and the load-combination window
// (QVSBelastingCombinaties) over their models, and the two main-menu
// commands that open them.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "grids/ui/input_window.h"

#include "host/file_chooser.h"
#include "loadcases/base_cases_window_model.h"
#include "loadcases/combinations_window_model.h"

class QLabel;

namespace quorv {

class CountBox;
class InputGridView;
class WindowHost;
struct ProgramState;

class BaseLoadCasesWindow : public QWidget {
  Q_OBJECT
 public:
  BaseLoadCasesWindow(Job& job, UserInterface& ui, ShellWindow& items, QWidget* parent = nullptr);
  ~BaseLoadCasesWindow() override;
  BaseCasesWindowModel& Model() { return *model_; }
  void Refresh();
  void SaveTemplateFile();  // save template
  void OpenTemplateFile();  // load template
  void ShowCountBox();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  Job& job_;
  UserInterface& ui_;
  std::unique_ptr<BaseCasesWindowModel> model_;
  InputGridView* view_ = nullptr;
  CountBox* count_ = nullptr;
  QLabel* earthquake_ = nullptr;
};

// The frame of the base-case window; the grid and its count rules are the combinations' own.
class TQVSBelastingCombinaties : public QWidget {
  Q_OBJECT
 public:
  TQVSBelastingCombinaties(Job& job, UserInterface& ui, ShellWindow& items,
                           QWidget* parent = nullptr);
  ~TQVSBelastingCombinaties() override;
  CombinationsWindowModel& Model() { return *model_; }
  void Refresh();
  void SaveTemplateFile();  // save template
  void OpenTemplateFile();  // load template
  // The count box shown again from the model.
  void ShowCountBox();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  Job& job_;
  UserInterface& ui_;
  std::unique_ptr<CombinationsWindowModel> model_;
  InputGridView* view_ = nullptr;
  CountBox* count_ = nullptr;
  QLabel* pairs_ = nullptr;
};

// The open and save dialogs of the load windows' small files (templates,
// spectrum parameters): the program's own non-native dialogs, unless a test
// puts its own. The chosen absolute name, or nothing when cancelled.
using LoadCaseFileDialog = std::function<std::optional<std::string>(
    bool save, const FileDialogRequest& request, UserInterface& ui, QWidget* parent)>;
LoadCaseFileDialog& LoadCaseFileDialogs();
// The folder those dialogs open in: DefaultDirectory when it names a
// folder, else the program's own.
std::string LoadCaseDialogFolder();

extern QPointer<BaseLoadCasesWindow> baseLoadCases;
extern QPointer<TQVSBelastingCombinaties> QVSBelastingCombinaties;

// Connects "Base loads" and "Load Combinations" of the main window.
void InstallLoadCaseWindows(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui);

}  // namespace quorv
