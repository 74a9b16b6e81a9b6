// Two windows of 2D and 3D jobs alike: the input-status overview (TForm74),
// read-only and computed when it opens, and the free text printed above
// every output file (TForm7).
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

class TForm74 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm74(Job& job, QWidget* parent = nullptr);
  ~TForm74() override;

  // A click on a value cell: the CLICK cells of the full layout show their
  // per-case list in the memo and are drawn teal.
  void StringGrid1MouseUp(int col, int row);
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

extern QPointer<TForm74> Form74;

class TForm7 : public InputWindow {
  Q_OBJECT

 public:
  TForm7(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
         QWidget* parent = nullptr);

  void BitBtn1Click();  // OK: the memo's lines become the header text
  void BitBtn2Click();  // Cancel: closes without a question, nothing stored

  QPlainTextEdit* Memo1() const { return memo_; }

 protected:
  void FormClose() override;

 private:
  QPlainTextEdit* memo_ = nullptr;
};

extern QPointer<TForm7> Form7;

// The main-menu command "Input status" (Status1): an open overview closed,
// then a new one.
void Status1Click(const InputWindowContext& c);
// The main-menu command "Text above the output" (TekstBovenUitvoer): the
// header-text window, the others left open; the job counts as changed.
void TekstBovenUitvoerClick(const InputWindowContext& c);

// Connects both commands to the main window's menu items.
void InstallStatusAndHeaderWindows(WindowHost& main, Job& job, ProgramState& state,
                                   UserInterface& ui);

}  // namespace quorv
