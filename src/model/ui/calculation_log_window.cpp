/*
 * Shows a running calculation's lines in a read-only text box and lets them be appended or
 * replaced. AppendLine alone raises the line counter, which RewriteLine, RewriteLastLine and Lines
 * use as their bound. The button and the close box both end in closeEvent, where the owner learns
 * of the closing through a signal.
 */
#include "model/ui/calculation_log_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

#include "model/localized_texts.h"
#include "model/qt_text.h"
#include "model/ui/shadow_label.h"

namespace quorv {

CalculationLogWindow::CalculationLogWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint) {
  // Closing deletes the object, so it must be created with new.
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(668, 225);
  QFont systemFont(QStringLiteral("System"));
  systemFont.setPixelSize(13);
  setFont(systemFont);
  setCursor(Qt::WaitCursor);
  setWindowTitle(T(2948));
  setToolTip(T(2949));

  Bevel1 = new QFrame(this);
  Bevel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Bevel1->setGeometry(8, 8, 652, 28);
  Label1 = new QLabel(T(2950), Bevel1);
  Label1->setGeometry(8, 4, 636, 20);

  QFont labelFont(QStringLiteral("Times New Roman"));
  labelFont.setBold(true);
  Label2 = new QLabel(T(2951), this);
  Label2->setFont(labelFont);
  Label2->setStyleSheet(QStringLiteral("color: red"));
  Label2->setGeometry(8, 40, 320, 20);
  // The count stands right after the caption, whose length is the language's.
  Label2->resize(std::min(Label2->sizeHint().width(), 480), 20);
  Label3 = new QLabel(this);
  // right() is the last pixel inside the caption: with a width of 120 it is 8 + 120 - 1 = 127, so
  // the count starts at 136, after a gap of 8 pixels. At the cap of 480 it spans 496 to 555, still
  // left of the busy bar at 570.
  Label3->setGeometry(Label2->geometry().right() + 9, 40, 60, 20);
  Label2->hide();
  Label3->hide();

  Memo1 = new QPlainTextEdit(this);
  Memo1->setReadOnly(true);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QPalette aqua = Memo1->palette();
  aqua.setColor(QPalette::Base, QColor(0, 255, 255));
  Memo1->setPalette(aqua);
  Memo1->setGeometry(8, 64, 652, 118);

  // The whole width beside the button: the earthquake line is long in
  // every language.
  LabelEffect1 = NewShadowLabel(T(4836), this);
  LabelEffect1->setGeometry(8, 188, 540, 30);
  LabelEffect1->hide();

  // Busy, without a measure of how far.
  AniIcon1 = new QProgressBar(this);
  AniIcon1->setRange(0, 0);
  AniIcon1->setTextVisible(false);
  AniIcon1->setGeometry(570, 41, 90, 18);

  BitBtn1 = new QPushButton(T(364), this);
  BitBtn1->setCursor(Qt::PointingHandCursor);
  BitBtn1->setGeometry(556, 188, 104, 30);
  connect(BitBtn1, &QPushButton::clicked, this, &CalculationLogWindow::CloseLog);

  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void CalculationLogWindow::AppendLine(const QString& line) {
  Memo1->appendPlainText(line);
  // Counted here because an empty document already has one block, so the block count cannot tell
  // no line from one line.
  ++lineCount_;
}

void CalculationLogWindow::RewriteLine(int index, const QString& line) {
  if (index < 0 || index >= LineCount()) return;
  QTextCursor cursor(Memo1->document()->findBlockByNumber(index));
  // The selection stops before the block's end mark, so insertText replaces this line's text and
  // leaves the neighbouring lines alone.
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cursor.insertText(line);
}

void CalculationLogWindow::RewriteLastLine(const QString& line) {
  if (LineCount() == 0)
    AppendLine(line);
  else
    RewriteLine(LineCount() - 1, line);
}

int CalculationLogWindow::LineCount() const {
  return lineCount_;
}

QStringList CalculationLogWindow::Lines() const {
  QStringList lines;
  QTextBlock b = Memo1->document()->begin();
  for (int k = 0; k < lineCount_ && b.isValid(); ++k, b = b.next()) lines << b.text();
  return lines;
}

void CalculationLogWindow::ShowDesignLoopRunning() {
  BitBtn1->setText(T(2491));
}

void CalculationLogWindow::ShowDesignIteration(int iteration) {
  BitBtn1->setText(T(2496));
  Label2->show();
  Label3->show();
  Label3->setText(QString::number(iteration));
  // Paints now instead of waiting for the event loop, which a busy calculation may not reach soon.
  repaint();
}

void CalculationLogWindow::ShowEarthquakeLine() {
  LabelEffect1->show();
  repaint();
}

// Changes the topmost override cursor instead of popping it, so whoever pushed that cursor can
// still restore it and the pushes and pops stay balanced.
void CalculationLogWindow::CloseLog() {
  // The pointer the button showed must not outlive the window.
  if (QApplication::overrideCursor()) QApplication::changeOverrideCursor(Qt::ArrowCursor);
  close();
}

void CalculationLogWindow::closeEvent(QCloseEvent* event) {
  // Emitted while the window is still whole; WA_DeleteOnClose frees it only after the event has
  // been accepted.
  emit closing();
  event->accept();
}

}  // namespace quorv
