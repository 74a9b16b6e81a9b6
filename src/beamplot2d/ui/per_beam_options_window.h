// "Options for plotting" (perBeamPlotOptions) of the per-beam plots: a small tool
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
class PerBeamPlotWindow;
struct ProgramState;
struct Settings;

class PerBeamPlotOptionsWindow : public QWidget {
  Q_OBJECT

 public:
  // `owner`: the per-beam window whose values and paint the options reach
  // (null while none is open).
  PerBeamPlotOptionsWindow(ProgramState& state, Settings& settings, SettingsStore& store,
                           PerBeamPlotWindow* owner, QWidget* parent = nullptr);
  ~PerBeamPlotOptionsWindow() override;

  void ApplyDrawingOptions();  // Apply
  void ChoosePlotFont();       // font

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
  QPointer<PerBeamPlotWindow> owner_;
  QCheckBox* boxes_[11] = {};
  QWidget* panel3_ = nullptr;
  QRadioButton* colours_ = nullptr;
  QRadioButton* greys_ = nullptr;
  QPushButton* close_ = nullptr;
  Settings& settings_;
};

// The window, null while it is closed.
extern QPointer<PerBeamPlotOptionsWindow> perBeamPlotOptions;

// The output text window's road for a 2D numerical output: the colour
// choice offered, the combination-beam mode off, the per-beam plot marked
// as painting for the text, the window opened (an open one closed first)
// without its Close button.
PerBeamPlotOptionsWindow* OpenPerBeamOptionsForOutput(ProgramState& state, Settings& settings,
                                                      SettingsStore& store);

}  // namespace quorv
