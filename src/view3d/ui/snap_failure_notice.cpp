/*
 * Shows a small blinking strip that tells the user a click found no node, and removes it without
 * any action from them. ShowSnapFailureNotice creates the strip, places it on the main window's
 * screen and records it in the global pointer. From its construction on, two timers drive it: one
 * swaps the background colour, the other closes it, and closing also deletes it.
 */
#include "view3d/ui/snap_failure_notice.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QTimer>
#include <cmath>

#include "model/localized_texts.h"
#include "model/number_format.h"

namespace quorv {

// A QPointer turns null by itself when its notice is deleted. If a second notice replaces the
// first here, the end of the first leaves the pointer alone, as it already refers to the second.
QPointer<TSnapWaarschuwing> SnapWaarschuwing;

namespace {

constexpr int NoticeWidth = 336;
constexpr int NoticeHeight = 50;

QLabel* RedLabel(QWidget* parent, const QString& text, int pixels, QPoint at) {
  auto* l = new QLabel(text, parent);
  QFont f = l->font();
  f.setPixelSize(pixels);
  f.setBold(true);
  l->setFont(f);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, Qt::red);
  l->setPalette(p);
  l->move(at);
  // Has to follow the font change, since the label's size is computed from the bold font in use.
  l->adjustSize();
  return l;
}

}  // namespace

TSnapWaarschuwing::TSnapWaarschuwing(bool beamDrawingNotMeasure, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                         Qt::WindowDoesNotAcceptFocus) {
  setObjectName("SnapWaarschuwing");
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setFixedSize(NoticeWidth, NoticeHeight);
  setAutoFillBackground(true);
  // Kept in a member because blinking overwrites the palette, the other place that holds this
  // colour.
  savedColour_ = QColor(255, 200, 0);
  QPalette p = palette();
  p.setColor(QPalette::Window, savedColour_);
  setPalette(p);
  label1_ = RedLabel(this, QString::fromStdString(Text(366)), 13, {8, 8});
  label1_->setObjectName("Label1");
  label2_ = RedLabel(this, QString::fromStdString(Text(beamDrawingNotMeasure ? 367 : 4234)), 11, {9, 28});
  label2_->setObjectName("Label2");
  timer1_ = new QTimer(this);
  timer1_->setObjectName("Timer1");
  timer1_->setSingleShot(true);
  timer1_->setInterval(4000);
  connect(timer1_, &QTimer::timeout, this, &TSnapWaarschuwing::CloseAfterTimeout);
  timer2_ = new QTimer(this);
  timer2_->setObjectName("Timer2");
  timer2_->setInterval(500);
  connect(timer2_, &QTimer::timeout, this, &TSnapWaarschuwing::BlinkNotice);
  // Both timers start here and not at show(), so the four seconds count from construction.
  timer1_->start();
  timer2_->start();
}

TSnapWaarschuwing::~TSnapWaarschuwing() = default;

void TSnapWaarschuwing::BlinkNotice() {
  // The phase starts true, so the tick at 500 ms sets the colour already shown. The first visible
  // change is black at 1000 ms, then the own colour at 1500 ms and so on.
  const bool own = phase_;
  phase_ = !phase_;
  QPalette p = palette();
  p.setColor(QPalette::Window, own ? savedColour_ : QColor(Qt::black));
  setPalette(p);
}

void TSnapWaarschuwing::CloseAfterTimeout() {
  timer2_->stop();
  close();
}

QColor TSnapWaarschuwing::Colour() const {
  return palette().color(QPalette::Window);
}

QPoint SnapNoticePlace(const QRect& screen) {
  // Adding the screen's origin keeps this right on a second monitor. A 1920 x 1080 screen at (0,
  // 0) gives (1559, 108); the same screen at x = 1920 gives (3479, 108).
  return {screen.x() + screen.width() - NoticeWidth - 25,
          screen.y() + static_cast<int>(RoundHalfEven(screen.height() * 0.1))};
}

TSnapWaarschuwing* ShowSnapFailureNotice(QWidget* mainWindow, bool beamDrawingNotMeasure) {
  auto* notice = new TSnapWaarschuwing(beamDrawingNotMeasure, mainWindow);
  QScreen* screen = mainWindow != nullptr && mainWindow->screen() != nullptr ? mainWindow->screen()
                                                                             : QGuiApplication::primaryScreen();
  // Moved before show(), so the strip does not appear elsewhere first. Without any screen it keeps
  // its default position.
  if (screen != nullptr) notice->move(SnapNoticePlace(screen->geometry()));
  SnapWaarschuwing = notice;
  notice->show();
  return notice;
}

}  // namespace quorv
