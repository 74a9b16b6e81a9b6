// The printer as a plot target: a painter on the printer's page, with the
// page size in dots and the orientation that the printed plot area and the
// printer pens are worked out from.
#pragma once

#include "draw2d/plot_target.h"

class QPrinter;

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

}  // namespace quorv
