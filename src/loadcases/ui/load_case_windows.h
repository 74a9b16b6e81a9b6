// The base-load-case window (Form15) and the load-combination window
// (QVSBelastingCombinaties) over their models, and the two main-menu
// commands that open them.
#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "input2d/ui/input_window.h"

#include "loadcases/base_cases_window_model.h"
#include "loadcases/combinations_window_model.h"
#include "shell/file_chooser.h"

class QLabel;

namespace quorv {

class CountBox;
class InputGridView;
class MainWindow;
struct ProgramState;

class TForm15 : public QWidget {
  Q_OBJECT
 public:
  TForm15(Job& job, UserInterface& ui, ShellWindow& items, QWidget* parent = nullptr);
  ~TForm15() override;
  BaseCasesWindowModel& Model() { return *model_; }
  void Refresh();
  void BitBtn4Click();  // save template
  void BitBtn5Click();  // load template
  void ShowCountBox();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  Job& job_;
  UserInterface& ui_;
  std::unique_ptr<BaseCasesWindowModel> model_;
  InputGridView* view_ = nullptr;
  CountBox* count_ = nullptr;
  QLabel* earthquake_ = nullptr;
};

class TQVSBelastingCombinaties : public QWidget {
  Q_OBJECT
 public:
  TQVSBelastingCombinaties(Job& job, UserInterface& ui, ShellWindow& items,
                           QWidget* parent = nullptr);
  ~TQVSBelastingCombinaties() override;
  CombinationsWindowModel& Model() { return *model_; }
  void Refresh();
  void BitBtn4Click();  // save template
  void BitBtn5Click();  // load template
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

extern QPointer<TForm15> Form15;
extern QPointer<TQVSBelastingCombinaties> QVSBelastingCombinaties;

// Wires a count box to a window model: typing goes through the model's
// filter, leaving runs `exit`, the spin buttons the model's, and `after`
// follows each change.
template <class Model>
void WireCountBox(CountBox* box, Model& model, std::function<void(bool modified)> exit,
                  std::function<void()> after) {
  QObject::connect(box->Edit(), &QLineEdit::textEdited, box, [box, &model, after](const QString& t) {
    model.CountBoxChanged(t.toStdString());
    box->Edit()->setText(QString::fromStdString(model.CountBoxText()));
    if (after) after();
  });
  box->onExit = [exit, after](bool modified) {
    exit(modified);
    if (after) after();
  };
  box->onUp = [&model, after] {
    model.SpinUp();
    if (after) after();
  };
  box->onDown = [&model, after] {
    model.SpinDown();
    if (after) after();
  };
}

// Closes the document-area frame of `window` (or the window itself).
void CloseWindowFrame(QWidget* window);

// Connects "Base loads" and "Load Combinations" of the main window.
void InstallLoadCaseWindows(MainWindow& main, Job& job, ProgramState& state, UserInterface& ui);

}  // namespace quorv
