// The printer as a plot target: a painter on the printer's page, with the
// page size in dots and the orientation that the printed plot area and the
// printer pens are worked out from.
#pragma once

#include <functional>

#include "draw2d/plot_target.h"

class QPrinter;
class QWidget;

namespace quorv {

class PrinterPlotTarget : public PainterPlotTarget {
 public:
  // Begins a painter on the printer (its first page); Finish ends the job.
  explicit PrinterPlotTarget(QPrinter& printer);
  QSize PageSize() const override;
  bool Landscape() const override;

 private:
  QPrinter& printer_;
};

class PlotCanvas;
class UserInterface;
struct Settings;

// The print button of a plot window: the print dialog (`dialog`, or
// QPrintDialog when empty) with the orientation of the plot-printer setting;
// on OK one page with PrintingPlot set and the progress notice open, the
// header text of the job's kind as the document's title, `paint` drawing
// onto the printer through the canvas. The canvas points at no printer
// afterwards. False when the dialog was cancelled; the caller repaints the
// screen after a print.
bool PrintPlotPage(QWidget* parent, PlotCanvas& canvas, Settings& settings, UserInterface& ui,
                   bool job2D, const std::function<bool(QPrinter&)>& dialog,
                   const std::function<void()>& paint);

}  // namespace quorv
