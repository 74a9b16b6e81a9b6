/*
 * Shows a short-lived strip driven by three timers that start in the constructor: one closes it,
 * one lowers its opacity and one recolours the first line. Both Show functions store the newest
 * notice in the shared pointer VluchtigeInformatie, and closeEvent clears that pointer if it still
 * refers to the closing notice. The widget deletes itself on close, so it must be created with
 * new.
 */
#include "grids/ui/fading_notice.h"

#include <QCloseEvent>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QTimer>

#include "model/localized_texts.h"

namespace quorv {

QPointer<TVluchtigeInformatie> VluchtigeInformatie;

namespace {

constexpr int ClientWidth = 801;
constexpr int ClientHeight = 97;
const QColor Orange(255, 152, 0);
// The first line runs through these colours, one step a second.
const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);
const QColor Green(0, 128, 0);
const QColor Black(0, 0, 0);

// At 16 ms a step, about 4000 / 16 = 250 steps fit before the close, which takes the opacity from
// 255 to about 5.
constexpr int CloseAfterMs = 4000;
constexpr int FadeStepMs = 16;
// Must divide 1000 evenly: StepFirstLineColour compares the summed time for equality, and steps of
// 300 would go from 900 to 1200 and miss the change at 1000.
constexpr int ColourStepMs = 500;

// A line in bold 19-pixel type; the fonts here run wider than the ones the
// strip was laid out for, so a line that would not fit gets a smaller size.
QLabel* NoticeLine(QWidget* parent, std::int32_t textNo, int top) {
  const QString text = QString::fromStdString(Text(textNo));
  auto* label = new QLabel(text, parent);
  constexpr int Margin = 12;
  const int width = ClientWidth - 2 * Margin;
  QFont font = label->font();
  font.setBold(true);
  // Takes the largest size from 19 down to 12 that fits in 801 - 24 = 777 pixels. If even 12 is
  // too wide, the loop ends with 12 still set.
  for (int size = 19; size >= 12; --size) {
    font.setPixelSize(size);
    if (QFontMetrics(font).horizontalAdvance(text) <= width) break;
  }
  label->setFont(font);
  label->setGeometry(Margin, top, width, 30);
  return label;
}

QTimer* StartedTimer(QObject* parent, int intervalMs) {
  auto* timer = new QTimer(parent);
  timer->setInterval(intervalMs);
  timer->start();
  return timer;
}

}  // namespace

TVluchtigeInformatie::TVluchtigeInformatie(const Job& job, QWidget* mainWindow)
    : TVluchtigeInformatie(job, mainWindow, nullptr, 2916) {}

// Qt::Window keeps the notice a separate top-level window even when `owner` is its parent.
TVluchtigeInformatie::TVluchtigeInformatie(const Job& job, QWidget* mainWindow, QWidget* owner,
                                           std::int32_t firstLineText)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(ClientWidth, ClientHeight);
  QPalette background = palette();
  background.setColor(QPalette::Window, Orange);
  setPalette(background);
  setAutoFillBackground(true);

  Label1 = NoticeLine(this, firstLineText, 14);
  SetFirstLineColour(Blue);
  Label2 = NoticeLine(this, 4839, 52);
  QPalette text = Label2->palette();
  text.setColor(QPalette::WindowText, QGuiApplication::palette().color(QPalette::WindowText));
  Label2->setPalette(text);
  Label2->setVisible(!job.Is2D() && job.ReinforcementCalc);

  const QRect around = mainWindow ? mainWindow->frameGeometry()
                       : QGuiApplication::primaryScreen()
                           ? QGuiApplication::primaryScreen()->availableGeometry()
                           : QRect(0, 0, ClientWidth, ClientHeight);
  // On a screen area of 1920 x 1040 at the origin this is (959, 519) - (400, 48) = (559, 471).
  move(around.center() - rect().center());

  setWindowOpacity(1.0);
  // Connecting after the start loses no tick, since timeouts arrive only once the event loop runs.
  Timer1 = StartedTimer(this, CloseAfterMs);
  Timer2 = StartedTimer(this, FadeStepMs);
  Timer3 = StartedTimer(this, ColourStepMs);
  connect(Timer1, &QTimer::timeout, this, &TVluchtigeInformatie::CloseNotice);
  connect(Timer2, &QTimer::timeout, this, &TVluchtigeInformatie::FadeOneStep);
  connect(Timer3, &QTimer::timeout, this, &TVluchtigeInformatie::StepFirstLineColour);
  show();
}

void TVluchtigeInformatie::CloseNotice() {
  // Exceptions end here because Qt does not support throwing out of a handler that its event loop
  // called.
  try {
    close();
  } catch (...) {
  }
}

void TVluchtigeInformatie::FadeOneStep() {
  try {
    --opacity_;
    // The step that reaches 0 would make the notice invisible before it
    // closes; it keeps the opacity it had.
    if (opacity_ != 0) setWindowOpacity(opacity_ / 255.0);
  } catch (...) {
  }
}

void TVluchtigeInformatie::StepFirstLineColour() {
  try {
    // Adds the nominal interval, not measured time: the second tick gives 1000 and turns the line
    // red, the fourth green, the sixth black.
    elapsedMs_ += Timer3->interval();
    if (elapsedMs_ == 1000) SetFirstLineColour(Red);
    if (elapsedMs_ == 2000) SetFirstLineColour(Green);
    if (elapsedMs_ == 3000) SetFirstLineColour(Black);
  } catch (...) {
  }
}

void TVluchtigeInformatie::SetFirstLineColour(const QColor& colour) {
  QPalette p = Label1->palette();
  p.setColor(QPalette::WindowText, colour);
  Label1->setPalette(p);
}

void TVluchtigeInformatie::closeEvent(QCloseEvent* event) {
  // Deletion after a close is deferred, so the QPointer would not be null yet. The comparison
  // spares a newer notice that has taken this one's place.
  if (VluchtigeInformatie == this) VluchtigeInformatie = nullptr;
  QWidget::closeEvent(event);
}

// An earlier notice is not closed here; it runs out on its own timers.
TVluchtigeInformatie* ShowFadingNotice(const Job& job, QWidget* mainWindow) {
  auto* notice = new TVluchtigeInformatie(job, mainWindow);
  VluchtigeInformatie = notice;
  return notice;
}

TVluchtigeInformatie* ShowOwnedFadingNotice(const Job& job, QWidget* mainWindow, QWidget* owner,
                                            std::int32_t firstLineText) {
  if (VluchtigeInformatie) {
    // A second pointer is needed because close() clears the shared one. The explicit delete
    // removes the old notice at once instead of waiting for the event loop.
    QPointer<TVluchtigeInformatie> open(VluchtigeInformatie);
    open->close();
    delete open.data();
  }
  auto* notice = new TVluchtigeInformatie(job, mainWindow, owner, firstLineText);
  VluchtigeInformatie = notice;
  return notice;
}

}  // namespace quorv
