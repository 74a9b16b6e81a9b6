#include "draw2d/ui/printer_plot_target.h"

#include <QPageLayout>
#include <QPrinter>

namespace quorv {

PrinterPlotTarget::PrinterPlotTarget(QPrinter& printer)
    : PainterPlotTarget(printer), printer_(printer) {}

// The printable area in dots, which is where the painter's origin lies.
QSize PrinterPlotTarget::PageSize() const {
  return QSize(printer_.width(), printer_.height());
}

bool PrinterPlotTarget::Landscape() const {
  return printer_.pageLayout().orientation() == QPageLayout::Landscape;
}

}  // namespace quorv
