// The "Print Progress" dialog: status, title and page number of a running
// print or preview. The page loop never returns to the event loop, so every
// update repaints the dialog at once.
#pragma once

#include <QDialog>
#include <memory>

#include "reports/rich_printer.h"

class QLabel;

namespace quorv {

class PrintProgressDialog : public QDialog {
  Q_OBJECT

 public:
  explicit PrintProgressDialog(QWidget* parent = nullptr);

  QLabel* lblStatus;
  QLabel* lblTitle;
  QLabel* lblPageNumDesc;
  QLabel* lblPageNumber;
};

// Creates the dialog at the first report of a run, shows and repaints it at
// every report, and releases it at the end of the run.
class PrintProgressReporter : public PrintProgress {
 public:
  void Show(const QString* status, const QString& title, int pageNumber) override;
  void Close() override;
  PrintProgressDialog* Dialog() const { return dialog_.get(); }
  // Every status text shown, in order (what a person saw go by).
  const QStringList& StatusHistory() const { return history_; }

 private:
  std::unique_ptr<PrintProgressDialog> dialog_;
  QStringList history_;
};

}  // namespace quorv
