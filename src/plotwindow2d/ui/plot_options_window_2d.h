// "Options for plotting" (plotOptions2D): the options of the 2D load and result
// plots, opened from the load and result window (loadResult2D) or from the output
// text window of a 2D calculation. It stays on top, belongs to its opener
// and goes with it; its rules are in plotwindow2d/plot_options_2d.h.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class QPushButton;
class QGroupBox;
class QRadioButton;

namespace quorv {

class PlotOptions2D;
class SettingsStore;
class LoadResultWindow2D;
struct Job;
struct ProgramState;
struct Settings;

struct PlotOptionsServices2D {
  Job* job = nullptr;
  ProgramState* state = nullptr;
  Settings* settings = nullptr;
  SettingsStore* store = nullptr;
  // The font dialog: the chosen name and size, nothing when cancelled.
  // Default: QFontDialog.
  std::function<std::optional<std::pair<std::string, int>>(const std::string&, int)> fontDialog;
};

class PlotOptionsWindow2D : public QWidget {
  Q_OBJECT
 public:
  // `fromOutput`: the print-direction group shown and Close hidden.
  PlotOptionsWindow2D(QWidget& owner, PlotOptionsServices2D services, bool fromOutput);
  ~PlotOptionsWindow2D() override;
  PlotOptions2D& Model() { return *model_; }
  // The boxes by object name ("CheckBox1" ... "RadioButton2", "Panel3").
  QWidget* Control(const std::string& name) const;
  void FormActivate();
  void ApplyPlotOptions();  // Apply
  void ChoosePlotFont();    // font

 protected:
  bool event(QEvent* e) override;

 private:
  void ShowBoxes();
  std::unique_ptr<PlotOptions2D> model_;
  PlotOptionsServices2D services_;
  std::map<std::string, QWidget*> controls_;
  bool showing_ = false;
};

extern QPointer<PlotOptionsWindow2D> plotOptions2D;

// From the load and result window: an open dialog closed first, the new one
// owned by `owner`.
PlotOptionsWindow2D* OpenPlotOptions2D(LoadResultWindow2D& owner);
// From the output text window of a 2D calculation: the colour choice
// offered, the beam-force plot kind, no support reactions; owned by
// `outputWindow`.
PlotOptionsWindow2D* OpenPlotOptionsFromOutput2D(QWidget& outputWindow,
                                                 PlotOptionsServices2D services);

}  // namespace quorv
