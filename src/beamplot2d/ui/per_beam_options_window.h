// "Options for plotting" (Form52) of the per-beam plots: a small tool
// window that stays on top, opened by the per-beam window's drawing
// options and by the output text window. Its controls act through
// PerBeamOptions; Apply repaints the per-beam window that owns it.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;
class QFont;
class QPushButton;
class QRadioButton;

namespace quorv {

class PerBeamOptions;
class SettingsStore;
class TForm51;
struct ProgramState;
struct Settings;

class TForm52 : public QWidget {
  Q_OBJECT

 public:
  // `owner`: the per-beam window whose values and paint the options reach
  // (null while none is open).
  TForm52(ProgramState& state, Settings& settings, SettingsStore& store, TForm51* owner,
          QWidget* parent = nullptr);
  ~TForm52() override;

  void BitBtn1Click();  // Apply
  void BitBtn4Click();  // font

  QCheckBox* CheckBox(int n) const;
  QWidget* Panel3() const { return panel3_; }
  QPushButton* BitBtn2() const { return close_; }
  const PerBeamOptions& Options() const { return *options_; }

  // The font dialog; true for OK. Default: QFontDialog.
  static std::function<bool(QFont&, QWidget*)>& FontDialog();

 protected:
  bool event(QEvent* event) override;

 private:
  void ShowBoxes();
  std::unique_ptr<PerBeamOptions> options_;
  QPointer<TForm51> owner_;
  QCheckBox* boxes_[11] = {};
  QWidget* panel3_ = nullptr;
  QRadioButton* colours_ = nullptr;
  QRadioButton* greys_ = nullptr;
  QPushButton* close_ = nullptr;
  Settings& settings_;
};

// The window, null while it is closed.
extern QPointer<TForm52> Form52;

// The output text window's road for a 2D numerical output: the colour
// choice offered, the combination-beam mode off, the per-beam plot marked
// as painting for the text, the window opened (an open one closed first)
// without its Close button.
TForm52* OpenPerBeamOptionsForOutput(ProgramState& state, Settings& settings,
                                     SettingsStore& store);

}  // namespace quorv
