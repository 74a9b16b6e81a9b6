/*
 * Prints one plot page by pointing the canvas at a painter on the printer while the caller's
 * callback draws. The target reports page size and orientation from the printer's current state,
 * so choices made in the dialog count. The canvas's printing flag and printer pointer are set
 * before the drawing and cleared after it.
 */
#include "draw2d/ui/printer_plot_target.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

#include "draw2d/plot_canvas.h"
#include "draw2d/plot_target_in_use.h"
#include "model/localized_texts.h"
#include "model/settings.h"
#include "model/user_interface.h"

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

bool PrintPlotPage(QWidget* parent, PlotCanvas& canvas, Settings& settings, UserInterface& ui,
                   bool job2D, const std::function<bool(QPrinter&)>& dialog,
                   const std::function<void()>& paint) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(settings.PlotPrinterLandscape ? QPageLayout::Landscape
                                                           : QPageLayout::Portrait);
  // A cancelled dialog returns before the canvas, the header text or the notice has been touched,
  // so there is nothing to undo.
  const bool ok = dialog ? dialog(printer) : QPrintDialog(&printer, parent).exec() == QDialog::Accepted;
  if (!ok) return false;
  canvas.PrintingPlot = true;
  ui.OpenProgressNotice(Text(1378));
  settings.PrintHeaderText = job2D ? Text(9) : Text(564);
  printer.setDocName(QString::fromStdString(settings.PrintHeaderText));
  {
    PrinterPlotTarget target(printer);
    // Declared after the target, so it is destroyed first, while the target it was given still
    // exists.
    const TargetInUse inUse(canvas, target);
    canvas.PrinterCanvas = &target;
    if (paint) paint();
    target.Finish();
  }
  // The target is gone: nothing may draw on it later.
  canvas.PrinterCanvas = nullptr;
  ui.CloseProgressNotice();
  canvas.PrintingPlot = false;
  return true;
}

}  // namespace quorv
