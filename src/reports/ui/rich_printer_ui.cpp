/*
 * Ties the rich-text printer to Qt: it builds the QPrinter, wraps it in a device that the
 * rich-text printer owns, and runs the page set-up dialog and the preview on it. Both of those
 * reach the QPrinter through PrinterOf, which yields null for another kind of device: page set-up
 * then returns false at once, while the preview still opens and is handed the null. The margins
 * live in the rich-text printer and are only lent to the QPrinter's page layout while the dialog
 * is open.
 */
#include "reports/ui/rich_printer_ui.h"

#include <QPageSetupDialog>
#include <QPrinterInfo>

#include "model/user_interface.h"
#include "reports/ui/print_preview_window.h"
#include "reports/ui/print_progress_dialog.h"

namespace quorv {

std::unique_ptr<QPrinter> MakeDefaultPrinter() {
  if (!QPrinterInfo::availablePrinters().isEmpty()) {
    return std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
  }
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setResolution(600);
  printer->setPageSize(QPageSize(QPageSize::A4));
  printer->setPageMargins(FallbackPageMarginsMm, QPageLayout::Millimeter);
  return printer;
}

QPrinterDevice::QPrinterDevice(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {}

bool QPrinterDevice::PrintsToFile() const {
  // A native printer can also be sent to a file by giving it an output file name, so the format
  // alone does not settle it.
  return printer_->outputFormat() == QPrinter::PdfFormat || !printer_->outputFileName().isEmpty();
}

std::unique_ptr<RichPrinter> MakeRichPrinter(std::unique_ptr<QPrinter> printer) {
  auto richPrinter =
      std::make_unique<RichPrinter>(std::make_unique<QPrinterDevice>(std::move(printer)));
  richPrinter->SetProgress(std::make_unique<PrintProgressReporter>());
  return richPrinter;
}

QPrinter* PrinterOf(RichPrinter& printer) {
  auto* device = dynamic_cast<QPrinterDevice*>(printer.Device());
  return device ? &device->Printer() : nullptr;
}

bool PageSetupDialog(RichPrinter& printer, QWidget* parent,
                     const std::function<int(QPageSetupDialog&)>& exec) {
  QPrinter* qprinter = PrinterOf(printer);
  if (!qprinter) return false;
  if (printer.SaveMargins) printer.LoadMarginSettings();
  qprinter->setPageOrientation(printer.Orientation());
  // The dialog edits our margins (paper edge to text) in the current unit;
  // the printer's own margins are its unprintable strips and stay its own.
  const QPageLayout::Unit unit = printer.MeasureUnit() == TMeasureUnit::muMillimeters
                                     ? QPageLayout::Millimeter
                                     : QPageLayout::Inch;
  const QPageLayout original = qprinter->pageLayout();
  QPageLayout shown = original;
  shown.setUnits(unit);
  // Unit and mode go in before the margins: setMargins takes its numbers in the layout's unit, and
  // outside full-page mode Qt refuses margins smaller than the printer's minimum.
  shown.setMode(QPageLayout::FullPageMode);
  shown.setMargins(QMarginsF(printer.MarginLeft(), printer.MarginTop(), printer.MarginRight(),
                             printer.MarginBottom()));
  qprinter->setPageLayout(shown);

  int answer = QDialog::Rejected;
  {
    QPageSetupDialog dialog(qprinter, parent);
    answer = exec ? exec(dialog) : dialog.exec();
  }
  const QPageLayout chosen = qprinter->pageLayout();
  // Asked for in the unit the margins went in with, since the dialog may leave the layout in
  // another one.
  const QMarginsF margins = chosen.margins(unit);
  // Starts from the layout saved before the dialog, so that the borrowed margins, unit and mode go
  // again and just the chosen paper size and orientation are carried over.
  QPageLayout restored = original;
  restored.setPageSize(chosen.pageSize());
  restored.setOrientation(chosen.orientation());
  qprinter->setPageLayout(restored);

  // Whatever the answer, the margins come back through the setters.
  printer.SetMarginLeft(margins.left());
  printer.SetMarginTop(margins.top());
  printer.SetMarginRight(margins.right());
  printer.SetMarginBottom(margins.bottom());
  printer.RefreshPageGeometry();
  printer.SetOrientation(qprinter->pageLayout().orientation());
  if (printer.SaveMargins) printer.SaveMarginSettings();
  return answer == QDialog::Accepted;
}

TRichPreviewForm* PreviewRichText(RichPrinter& printer, const QTextDocument& document,
                                  UserInterface& ui, QSize screen) {
  WaitCursor wait(ui);
  printer.SaveCompressSetting();
  auto* form = new TRichPreviewForm(printer.PreviewInfo(), PrinterOf(printer), screen);
  RichPreviewForm = form;
  form->show();
  try {
    printer.RenderPreview(document, *form);
  } catch (const std::exception& e) {
    // The pages rendered so far go with the window and its folder.
    ui.Show(MessageKind::Error, 0, e.what());
    delete form;
    return nullptr;
  }
  form->raise();
  form->activateWindow();
  return form;
}

}  // namespace quorv
