// What every numeric input window shares: the frame of opening and closing,
// the ask-on-close flag, the close-others rule, the Undo and Redo buttons,
// the count box with its spin buttons and blinking arrows, the explanation
// pictures by language, and the message helpers.
//
// Closing protocol: while the ask-on-close flag is set, closing (the close
// box, or close()) asks 4430; No leaves the window open and minimizes its
// frame, and the flag is set again whatever the answer. OK and a confirmed
// Cancel clear the flag just before they close. The window's FormClose
// (OnClosing) then runs; a failure inside it is ignored.
#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>

#include "grids/ui/number_choice_box.h"
#include "model/user_interface.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace quorv {

class InputGrid;
class InputGridView;
class InputWindowHost;
struct Job;
struct JobDisplayState;
struct ProgramState;

QString TextQ(int n);

// The close-others rule of a window that closes others, run once the new
// window is among the child windows: more than 3 child windows with the
// numeric-plus-graphic setting on, more than 1 with it off, give the warning
// beep (sound on) and warning 423, then every other child window closes.
// True when the others were closed. The variant of the windows that keep
// the others while a wizard runs passes `wizards`: with ContinuousBeamWizardOn
// or SpringBeamWizardOn set nothing is closed.
bool CloseOtherInputWindows(InputWindowHost& host, UserInterface& ui, QWidget* self,
                            const JobDisplayState* wizards = nullptr);

// The two-node guard of the commands that need nodes: with fewer than 2
// nodes warning 4382, the node window opened (the "Coordinaten" command),
// warning 4383; true when the command must stop.
bool RefuseWithoutTwoNodes(const Job& job, InputWindowHost& host, UserInterface& ui);

// The one-beam guard of the commands that need beams: without a beam warning
// 4384, the "Beam connections" command run (Liggingstaven), and when the
// coordinates were entered (that command then opened its window) warning
// 4385; true when the command must stop.
bool RefuseWithoutBeams(const Job& job, const ProgramState& state, InputWindowHost& host,
                        UserInterface& ui);

// The file of an explanation picture: resources/input2d/<baseName>_nl.svg in
// Dutch and <baseName>_de.svg in German where it exists (when byLanguage),
// <baseName>.svg otherwise.
QString ExplanationPictureFile(const QString& baseName, bool byLanguage = true);
// The same choice among the pictures of `folder` (ending in a slash) for the
// language numbered `languageNo` (1 Dutch, 2 English, 3 German).
QString ExplanationPictureFileIn(const QString& folder, const QString& baseName, int languageNo,
                                 bool byLanguage);
// That picture drawn at `size`, with the hint text `hintNo`.
QLabel* ExplanationPicture(QWidget* parent, const QString& objectName, const QString& baseName,
                           int hintNo, QSize size, bool byLanguage = true);

class InputWindow : public QWidget {
  Q_OBJECT

 public:
  InputWindow(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
              QWidget* parent = nullptr);

  bool AskOnClose() const { return askOnClose_; }
  // OK and confirmed Cancel: clear the flag and close.
  void CloseConfirmed();

  // Undo and Redo of the window's grid (the buttons, Ctrl+Z and Ctrl+Y),
  // each followed by the window's write-back routine.
  void UndoButtonClick();
  void RedoButtonClick();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // The frame of the document area is kept from shrinking below what the
  // window's controls need.
  void showEvent(QShowEvent* event) override;
  // The window's FormClose: what closing releases. Runs once.
  virtual void FormClose() {}

  bool Sound() const;
  void WarningBeep();
  void Message(MessageKind kind, int textNo, const std::string& text);
  void Message(MessageKind kind, int textNo);
  Answer Question(MessageKind kind, int textNo, const std::string& text, Buttons buttons);
  // Runs a Cancel: a failure inside gives the beep and warning 4466.
  void GuardedCancel(const std::function<void()>& body);

  // Undo and Redo buttons with their hints, working on `grid`'s history;
  // `writeBack` runs after each.
  void MakeUndoRedoButtons(InputGrid& grid, std::function<void()> writeBack);
  // The buttons' enabled states from the history.
  void UpdateUndoRedo();
  // Ctrl+Z / Ctrl+Y (either case) anywhere in the window.
  void keyPressEvent(QKeyEvent* event) override;
  // The same keys in `view` (also while its editor has the focus).
  void RouteUndoKeys(InputGridView* view);

  Job& job_;
  ProgramState& state_;
  UserInterface& ui_;
  InputWindowHost& host_;
  bool askOnClose_ = true;
  QPushButton* undoButton_ = nullptr;
  QPushButton* redoButton_ = nullptr;

 private:
  bool closed_ = false;
  InputGrid* undoGrid_ = nullptr;
  std::function<void()> writeBack_;
};

// The count box of the windows whose row count the user chooses: the edit
// box MaskEdit1 (digits and blanks), the spin buttons of SpinButton1 and the
// arrows Label3 "---->" / Label4 "<----" that blink (Timer1: first tick after
// 1000 ms, then every 250 ms, button face / yellow).
class CountBox : public QWidget {
  Q_OBJECT

 public:
  explicit CountBox(QWidget* parent = nullptr);

  QLineEdit* Edit() const { return edit_; }
  QToolButton* UpButton() const { return up_; }
  QToolButton* DownButton() const { return down_; }
  QTimer* Timer() const { return timer_; }
  void BlinkCountArrows();
  bool ArrowsYellow() const { return yellow_; }

  // Runs when the box is left (the focus to another control of its window,
  // or Return) with `modified` as the box's modified flag.
  std::function<void(bool modified)> onExit;
  std::function<void()> onUp;
  std::function<void()> onDown;

  void ShowCount(int count, int width);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* edit_;
  QToolButton* up_;
  QToolButton* down_;
  QLabel* left_;
  QLabel* right_;
  QTimer* timer_;
  bool yellow_ = false;
};

}  // namespace quorv
