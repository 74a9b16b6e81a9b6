// The windows side of the rich-text printer: the printer on a QPrinter, the
// page set-up dialog for its margins, and the print preview.
#pragma once

#include <QPrinter>
#include <QSize>
#include <functional>
#include <memory>

#include "reports/rich_printer.h"

class QPageSetupDialog;
class QTextDocument;
class QWidget;

namespace quorv {

class UserInterface;
class TRichPreviewForm;

// The default printer: the default queue when there is one, else PDF output
// at 600 dpi on A4 with page margins of 6, 6, 6 and 7 mm, which gives the
// measures of a printer that cannot be reached.
std::unique_ptr<QPrinter> MakeDefaultPrinter();

class QPrinterDevice : public PrintDevice {
 public:
  explicit QPrinterDevice(std::unique_ptr<QPrinter> printer = MakeDefaultPrinter());
  QPagedPaintDevice& Device() override { return *printer_; }
  QString Title() const override { return printer_->docName(); }
  void SetTitle(const QString& title) override { printer_->setDocName(title); }
  bool PrintsToFile() const override;
  QPrinter& Printer() { return *printer_; }

 private:
  std::unique_ptr<QPrinter> printer_;
};

// A rich-text printer on the default printer, reporting its progress in the
// "Print Progress" dialog.
std::unique_ptr<RichPrinter> MakeRichPrinter(
    std::unique_ptr<QPrinter> printer = MakeDefaultPrinter());

// The QPrinter under a rich-text printer, or null when it prints elsewhere.
QPrinter* PrinterOf(RichPrinter& printer);

// Runs the page set-up dialog on the margins (in the current unit); whatever
// the answer, the margins come back through the setters, the orientation is
// taken over and the margins are written when SaveMargins is on. True when
// the user confirmed. `exec` runs the dialog (tests answer it themselves).
bool PageSetupDialog(RichPrinter& printer, QWidget* parent = nullptr,
                     const std::function<int(QPageSetupDialog&)>& exec = {});

// Opens a preview window and renders every page of `document` into its page
// store. A failure is shown through `ui` and closes the preview; the result
// is then null. `screen` is the available screen size (empty: the primary
// screen's).
TRichPreviewForm* PreviewRichText(RichPrinter& printer, const QTextDocument& document,
                                  UserInterface& ui, QSize screen = QSize());

}  // namespace quorv
