// The graphic window of the polygon section calculator (TDoorsnedeGrafisch):
// the section drawn on the window's image, zoom, "Whole screen" and
// "Hatching", the clipboard and the printer.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include "draw2d/plot_canvas.h"
#include "sections/polygon_section_plot.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace quorv {

class PolygonSectionInput;
class UserInterface;
struct Job;
struct ProgramState;
struct Settings;

class TDoorsnedeGrafisch : public QWidget {
  Q_OBJECT

 public:
  // `input`: the model of the input window `inputWindow`, whose grids are
  // drawn while it is open (both null when the calculator opened this one).
  TDoorsnedeGrafisch(Job& job, ProgramState& state, PolygonSection& section, Settings& settings,
                     UserInterface& ui,
                     PolygonSectionInput* input, QWidget* inputWindow, QWidget* parent = nullptr);
  ~TDoorsnedeGrafisch() override;

  void FormActivate();
  void FormPaint();
  void ZoomIn();               // enlarge
  void ZoomOut();              // reduce
  void CopyPlotToClipboard();  // clipboard
  void PrintSection();         // print
  void ResetZoom();          // the right mouse button
  void SetFillWindow();
  void SetHatching();

  double Zoom() const { return zoom_; }
  const QImage& Picture() const { return image_; }
  SectionPlotState& PlotState() { return plot_; }
  PlotCanvas& Canvas() { return canvas_; }

  QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr,
              *SpeedButton5 = nullptr;
  QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PaintOn(PlotTarget& target, QSize size);
  SectionPlotFrame Frame() const;
  QSize ViewSize() const;

  Job& job_;
  ProgramState& state_;
  PolygonSection& section_;
  Settings& settings_;
  UserInterface& ui_;
  QPointer<QObject> inputOwner_;
  PolygonSectionInput* input_;
  PlotCanvas canvas_;
  SectionPlotState plot_;
  QImage image_;
  QLabel* picture_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  double zoom_ = 1.0;
  bool creating_ = true;
};

extern QPointer<TDoorsnedeGrafisch> DoorsnedeGrafisch;

}  // namespace quorv
