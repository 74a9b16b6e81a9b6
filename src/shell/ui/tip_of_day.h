// The tip of the day: a small modal window with one tip of the tips file of
// the user's language, a button to its help page, Next tip, and the check box
// that decides whether the window opens at every start.
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "shell/tip_list.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace quorv {

class SettingsStore;

// Reads a tips file by its name; nothing when it cannot be read.
using TipFileReader = std::function<std::optional<std::string>(const std::string& name)>;
// A random line index in 0 .. count - 1.
using TipDraw = std::function<int(int count)>;

// The program's reader: the name in the program's tips folder.
TipFileReader ProgramTipFileReader();
// The program's draw: a generator seeded from the clock.
TipDraw ClockSeededTipDraw();

class TTipOfDayForm : public QDialog {
 public:
  TTipOfDayForm(std::string tipFile, TipFileReader reader, TipDraw draw, SettingsStore& store,
                QWidget* parent = nullptr);
  ~TTipOfDayForm() override;

  QLabel* Tip = nullptr;
  QLabel* diduknow = nullptr;
  QCheckBox* ShowOnStartup = nullptr;
  QPushButton* BitBtn1 = nullptr;  // further explanation, then the help button
  QPushButton* BitBtn2 = nullptr;  // next tip
  QPushButton* BitBtn3 = nullptr;  // close

  const TipList* Tips() const { return tips_.get(); }
  bool HelpButtonMode() const { return helpMode_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void FormShow();
  void NextTip();
  void FurtherExplanation();
  void StoreCheckBox();

  std::string tipFile_;
  TipFileReader reader_;
  TipDraw draw_;
  SettingsStore& store_;
  std::unique_ptr<TipList> tips_;
  bool shown_ = false;
  bool helpMode_ = false;
  int helpContext_ = 0;
};

extern QPointer<TTipOfDayForm> TipOfDayForm;

// The component the main window carries: the tips file to show, and Execute,
// which shows the window modally and swallows whatever goes wrong.
struct TTipOfDayDlg {
  std::string TipFile = "qv2tipEng.tip";
  TipFileReader reader;
  TipDraw draw;
  SettingsStore* store = nullptr;
  void Execute(QWidget* parent = nullptr);
};

}  // namespace quorv
