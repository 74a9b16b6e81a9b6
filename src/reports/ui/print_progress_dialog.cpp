/*
 * Feeds a small always-on-top window with the state of a print run. Each report creates the window
 * if there is none, centres and shows it if it is hidden, fills the labels and repaints. Closing
 * destroys the window but not the list of status texts, which the reporter keeps for its own
 * lifetime.
 */
#include "reports/ui/print_progress_dialog.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "reports/print_texts.h"

namespace quorv {

PrintProgressDialog::PrintProgressDialog(QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      lblStatus(new QLabel(this)),
      lblTitle(new QLabel(this)),
      lblPageNumDesc(new QLabel(QString::fromUtf8(print_texts::ProgressPageNumber), this)),
      lblPageNumber(new QLabel(this)) {
  setObjectName(QStringLiteral("TRichPrntProgDlg"));
  setWindowTitle(QString::fromUtf8(print_texts::ProgressCaption));
  auto* layout = new QGridLayout(this);
  layout->addWidget(lblStatus, 0, 0, 1, 2);
  layout->addWidget(lblTitle, 1, 0, 1, 2);
  layout->addWidget(lblPageNumDesc, 2, 0);
  layout->addWidget(lblPageNumber, 2, 1);
  setMinimumWidth(280);
}

void PrintProgressReporter::Show(const QString* status, const QString& title, int pageNumber) {
  if (!dialog_) dialog_ = std::make_unique<PrintProgressDialog>();
  if (!dialog_->isVisible()) {
    // The size must be settled before the move, as the centring uses the dialog's own rectangle.
    dialog_->adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      dialog_->move(screen->availableGeometry().center() - dialog_->rect().center());
    }
    dialog_->show();
  }
  if (status) {
    dialog_->lblStatus->setText(*status);
    // Only a repeat of the last text is skipped: A, A, B, A is kept as A, B, A.
    if (history_.isEmpty() || history_.back() != *status) history_ << *status;
  }
  dialog_->lblTitle->setText(title);
  dialog_->lblPageNumber->setText(QString::number(pageNumber));
  dialog_->repaint();
}

void PrintProgressReporter::Close() {
  if (dialog_ && dialog_->isVisible()) dialog_->close();
  dialog_.reset();
}

}  // namespace quorv
