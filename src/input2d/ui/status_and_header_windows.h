// Two windows of 2D and 3D jobs alike: the input-status overview (InputStatusWindow),
// read-only and computed when it opens, and the free text printed above
// every output file (TextAboveOutputWindow).
#pragma once

#include <QPointer>
#include <QWidget>

#include "grids/ui/input_window.h"
#include "input2d/input_status.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace quorv {

class InputWindowHost;
class WindowHost;
struct InputWindowContext;
struct Job;
struct ProgramState;

class InputStatusWindow : public QWidget {
  Q_OBJECT

 public:
  explicit InputStatusWindow(Job& job, QWidget* parent = nullptr);
  ~InputStatusWindow() override;

  // A click on a value cell: the CLICK cells of the full layout show their
  // per-case list in the memo and are drawn teal.
  void ShowClickedList(int col, int row);
  // BitBtn1: closes without a question (the frame with it).
  void CloseWindow();

  const InputStatus& Status() const { return status_; }
  QTableWidget* StringGrid1() const { return grid_; }
  QPlainTextEdit* Memo1() const { return memo_; }
  QLabel* Label1() const { return kind_; }
  int ChosenRow() const { return chosen_; }

 private:
  void ShowList(int row);

  Job& job_;
  InputStatus status_;
  QTableWidget* grid_ = nullptr;
  QPlainTextEdit* memo_ = nullptr;
  QLabel* kind_ = nullptr;
  int chosen_ = -1;
};

extern QPointer<InputStatusWindow> inputStatus;

class TextAboveOutputWindow : public InputWindow {
  Q_OBJECT

 public:
  TextAboveOutputWindow(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
                        QWidget* parent = nullptr);

  void AcceptHeaderText();  // OK: the memo's lines become the header text
  void CancelAndClose();    // Cancel: closes without a question, nothing stored

  QPlainTextEdit* Memo1() const { return memo_; }

 protected:
  void FormClose() override;

 private:
  QPlainTextEdit* memo_ = nullptr;
};

extern QPointer<TextAboveOutputWindow> textAboveOutput;

// The main-menu command "Input status" (Status1): an open overview closed,
// then a new one.
void OpenInputStatus(const InputWindowContext& c);
// The main-menu command "Text above the output" (TekstBovenUitvoer): the
// header-text window, the others left open; the job counts as changed.
void TekstBovenUitvoerClick(const InputWindowContext& c);

// Connects both commands to the main window's menu items.
void InstallStatusAndHeaderWindows(WindowHost& main, Job& job, ProgramState& state,
                                   UserInterface& ui);

}  // namespace quorv
