// The earthquake-load window (AardbevingsBelasting), the window of the
// spectrum parameters it opens (AardBSpectrum) and the plot of the design
// spectrum (PlotSpectrum). The earthquake window owns the other two: they
// close with it.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "grids/input_grid.h"
#include "grids/ui/widget_declarations.h"
#include "loadcases/earthquake_settings.h"
#include "loadcases/spectrum_chart.h"

class QScrollArea;
class QTabBar;

namespace quorv {

class InputGridView;

class WindowHost;
class ShellWindow;
struct Job;
struct ProgramState;

// What the three windows work on, and how a new window is shown (the
// document area in the program; tests show it on its own).
struct EarthquakeWindowContext {
  Job* job = nullptr;
  UserInterface* ui = nullptr;
  ShellWindow* items = nullptr;
  std::function<void(QWidget*)> place;
};

class TPlotSpectrum;
class TAardBSpectrum;

class TAardbevingsBelasting : public QWidget {
  Q_OBJECT
 public:
  TAardbevingsBelasting(const EarthquakeWindowContext& context, QWidget* parent = nullptr);
  ~TAardbevingsBelasting() override;
  EarthquakeWindowModel& Model() { return *model_; }

  // The controls into the model and the job.
  void StoreEarthquakeControls();
  // Nothing while the plot is closed; otherwise (with Recreate a new plot
  // window first) the controls are stored and the curve is built again.
  void RefreshSpectrumPlot(bool Recreate);
  // The first activation shows the notice.
  void FormActivate();

  void AcceptEarthquakeSettings();  // OK
  void CancelChanges();             // Cancel
  void PlotDesignSpectrum();        // design spectrum
  void OpenSpectrumParameters();    // spectrum parameters

  QButtonGroup* RadioGroup2 = nullptr;  // ground type
  QButtonGroup* RadioGroup1 = nullptr;  // spectrum type
  QLineEdit* MaskEdit1 = nullptr;       // q
  QLineEdit* MaskEdit2 = nullptr;       // gamma I
  QLineEdit* MaskEdit4 = nullptr;       // modes
  QLineEdit* MaskEdit5 = nullptr;       // agR
  QLineEdit* MaskEdit6 = nullptr;       // beta
  QCheckBox* CheckBox1 = nullptr;
  QCheckBox* CheckBox2 = nullptr;
  QCheckBox* CheckBox3 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label8 = nullptr;
  QLabel* Label9 = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void BuildControls();
  void ControlsToModel();
  void ModelToControls();
  TPlotSpectrum* CreatePlot();

  EarthquakeWindowContext context_;
  std::unique_ptr<EarthquakeWindowModel> model_;
  bool closing_ = false;
};

class TAardBSpectrum : public QWidget {
  Q_OBJECT
 public:
  TAardBSpectrum(Job& job, UserInterface& ui, QWidget* parent = nullptr);
  ~TAardBSpectrum() override;

  void ShowUserSpectrum();
  void ShowDefaultSpectrum();  // after question 2209
  void StoreUserSpectrum();
  void AcceptUserSpectrum();  // OK
  void CancelAndClose();      // Cancel
  void OpenSpectrumFile();    // load input
  void SaveSpectrumFile();    // save input

  InputGridView* StringGrid1 = nullptr;
  InputGridView* StringGrid2 = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ShowTables(const TSpectrumTable& type1, const TSpectrumTable& type2);
  Job& job_;
  UserInterface& ui_;
  // Per spectrum type: the grid, the values it shows (its cells round them
  // to two decimals) and the cells the user typed into since; OK stores a
  // typed cell as it reads and keeps the shown value of every other one.
  InputGrid grids_[2] = {InputGrid(5, 6, 1, 1), InputGrid(5, 6, 1, 1)};
  TSpectrumTable shown_[2] = {};
  std::array<std::array<bool, 4>, 5> typed_[2] = {};
};

// The chart of the plot window, drawn from an image of its own size.
class SpectrumChartView : public QWidget {
  Q_OBJECT
 public:
  explicit SpectrumChartView(QWidget* parent = nullptr);
  void SetChart(SpectrumChart chart);
  const SpectrumChart& Chart() const { return chart_; }
  // The chart drawn at the view's size.
  QImage Render() const;
  void DrawOn(PlotTarget& target) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  SpectrumChart chart_;
  QImage image_;
};

class TPlotSpectrum : public QWidget {
  Q_OBJECT
 public:
  TPlotSpectrum(Job& job, UserInterface& ui, QWidget* parent = nullptr);
  ~TPlotSpectrum() override;

  // The curve of the chosen tab, from the job's data; the old one goes.
  void BuildSpectrumCurve();
  // The window's own activation (the curve is built again).
  void FormActivate();
  double ZoomFactor() const { return zoomFactor_; }
  void ZoomIn();               // zoom in
  void ZoomOut();              // zoom out
  void PrintSpectrum();        // print
  void CopyPlotToClipboard();  // copy
  void ShowChosenSpectrumTab();

  QLabel* Label1 = nullptr;  // zoom factor
  QPushButton* SpeedButton1 = nullptr;
  QPushButton* SpeedButton2 = nullptr;
  QScrollArea* ScrollBox1 = nullptr;
  SpectrumChartView* sp_XYPlot1 = nullptr;
  QTabBar* TabSet1 = nullptr;

  // Largest chart, a side and in all.
  static constexpr int MaxChartSide = 16384;
  static constexpr long long MaxChartPixels = 24'000'000;

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void ZoomStep();
  // Sizes the chart for the zoom factor; false when it would be too large.
  bool ApplyZoom();
  void ShowZoomLabel();
  QSize BoxSize() const;

  Job& job_;
  UserInterface& ui_;
  QWidget* Panel1 = nullptr;
  QWidget* Panel2 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn3 = nullptr;
  QLabel* Image5 = nullptr;
  double zoomFactor_ = 1.0;
};

extern QPointer<TAardbevingsBelasting> AardbevingsBelasting;
extern QPointer<TAardBSpectrum> AardBSpectrum;
extern QPointer<TPlotSpectrum> PlotSpectrum;

// Opens the earthquake window for `owner` (the 3D beam-load chooser, which
// closes it when it goes); null when the job's unit system refuses it.
TAardbevingsBelasting* OpenEarthquakeWindow(QWidget* owner);
TAardbevingsBelasting* OpenEarthquakeWindow(QWidget* owner, const EarthquakeWindowContext& context);

// Gives OpenEarthquakeWindow the program's job, messages and main window.
void InstallEarthquakeWindows(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui);

}  // namespace quorv
