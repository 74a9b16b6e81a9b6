/*
 * Shows a paragraph's three indents as draggable markers and reports changed ones in whole points.
 * SetIndents turns points into marker places and emits nothing; the markers' mouse events arrive
 * through eventFilter, which runs press, move and release, and the release turns the marker's
 * place back into points and emits the signals. The functions for the two directions must stay
 * each other's inverse apart from rounding, and both rest on markers 8 pixels wide held at their
 * middle.
 */
#include "reports/ui/text_ruler.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace quorv {

namespace {

constexpr double PixelsPerPoint = 4.0 / 3.0;

int Nint(double x) {
  return static_cast<int>(std::nearbyint(x));
}

QLabel* MakeMarker(QWidget* parent, const char* name, const QString& glyph) {
  auto* marker = new QLabel(glyph, parent);
  marker->setObjectName(QString::fromLatin1(name));
  marker->setFixedSize(8, 10);
  marker->setAlignment(Qt::AlignCenter);
  marker->setCursor(Qt::SizeHorCursor);
  return marker;
}

}  // namespace

// The scale starts 6 pixels in and a marker's middle is 4 pixels from its left edge, hence the 2:
// an indent of 36 points gives 48 + 2 = 50, which puts the middle at 54, on the first tick.
int FirstIndentMarkerLeft(double firstIndent) {
  return Nint(firstIndent * PixelsPerPoint) + 2;
}

int LeftIndentMarkerLeft(double leftIndent, double firstIndent) {
  return Nint((leftIndent + firstIndent) * PixelsPerPoint) + 2;
}

int RightIndentMarkerLeft(int rulerWidth, double rightIndent) {
  return rulerWidth - Nint((rightIndent + 6) * PixelsPerPoint) - 6;
}

int FirstIndentFromMarker(int markerLeft, int grabOffset) {
  return Nint((markerLeft + grabOffset - 6) / PixelsPerPoint);
}

int LeftIndentFromMarker(int markerLeft, int grabOffset, double firstIndent) {
  return Nint((markerLeft + grabOffset - 6) / PixelsPerPoint) - static_cast<int>(firstIndent);
}

int RightIndentFromMarker(int rulerWidth, int markerLeft, int grabOffset) {
  // Undoes RightIndentMarkerLeft: on a ruler 400 wide an indent of 36 puts the marker at 400 - 56
  // - 6 = 338; held at 4 that reads back as 64 pixels or 48 points, and less 12 is 36.
  return Nint((rulerWidth + grabOffset - markerLeft - 2) / PixelsPerPoint) - 12;
}

TextRuler::TextRuler(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Ruler"));
  setFixedHeight(26);
  QFont arial(QStringLiteral("Arial"));
  arial.setPointSize(7);
  setFont(arial);
  FirstInd = MakeMarker(this, "FirstInd", QString(QChar(0x25BC)));
  LeftInd = MakeMarker(this, "LeftInd", QString(QChar(0x25B2)));
  RightInd = MakeMarker(this, "RightInd", QString(QChar(0x25B2)));
  FirstInd->move(FirstInd->x(), 0);
  LeftInd->move(LeftInd->x(), 14);
  RightInd->move(RightInd->x(), 14);
  for (QLabel* marker : {FirstInd, LeftInd, RightInd}) marker->installEventFilter(this);
  RulerLine = new QFrame(this);
  RulerLine->setObjectName(QStringLiteral("RulerLine"));
  RulerLine->setFrameShape(QFrame::HLine);
  RulerLine->setGeometry(4, 12, 100, 2);
  SetIndents(0, 0, 0);
}

void TextRuler::SetIndents(double firstIndent, double leftIndent, double rightIndent) {
  firstIndent_ = firstIndent;
  leftIndent_ = leftIndent;
  rightIndent_ = rightIndent;
  FirstInd->move(FirstIndentMarkerLeft(firstIndent), FirstInd->y());
  LeftInd->move(LeftIndentMarkerLeft(leftIndent, firstIndent), LeftInd->y());
  RightInd->move(RightIndentMarkerLeft(width(), rightIndent), RightInd->y());
}

void TextRuler::MarkerPressed(QLabel* marker, int x) {
  grabOffset_ = marker->width() / 2;
  // Brings the marker's middle under the pointer. x counts from the marker's own edge, so its
  // place is added: pressed at 7, a marker at 50 moves to 53.
  marker->move(x + marker->x() - grabOffset_, marker->y());
  dragging_ = true;
}

void TextRuler::MarkerMoved(QLabel* marker, int x) {
  if (dragging_) marker->move(x + marker->x() - grabOffset_, marker->y());
}

void TextRuler::MarkerReleased(QLabel* marker) {
  dragging_ = false;
  if (marker == FirstInd) {
    const int first = FirstIndentFromMarker(FirstInd->x(), grabOffset_);
    firstIndent_ = first;
    emit firstIndentChanged(first);
    // The left marker stays where it is, so its indent has to be worked out anew: with that marker
    // at 74, which is 54 points along the scale, moving the first-line indent from 0 to 36 turns a
    // left indent of 54 into 18.
    marker = LeftInd;  // the left marker counts from the first-line indent
  }
  if (marker == LeftInd) {
    const int left = LeftIndentFromMarker(LeftInd->x(), grabOffset_, firstIndent_);
    leftIndent_ = left;
    emit leftIndentChanged(left);
  } else if (marker == RightInd) {
    const int right = RightIndentFromMarker(width(), RightInd->x(), grabOffset_);
    rightIndent_ = right;
    emit rightIndentChanged(right);
  }
}

bool TextRuler::eventFilter(QObject* watched, QEvent* event) {
  auto* marker = qobject_cast<QLabel*>(watched);
  if (!marker) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      MarkerPressed(marker, static_cast<QMouseEvent*>(event)->position().toPoint().x());
      return true;
    case QEvent::MouseMove:
      MarkerMoved(marker, static_cast<QMouseEvent*>(event)->position().toPoint().x());
      return true;
    case QEvent::MouseButtonRelease:
      MarkerReleased(marker);
      return true;
    default:
      return QWidget::eventFilter(watched, event);
  }
}

void TextRuler::paintEvent(QPaintEvent*) {
  // The scale: a tick at every default tab stop (half an inch).
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  for (int k = 1; k <= 100; ++k) {
    const int x = 6 + k * 48;
    if (x > width()) break;
    painter.drawLine(x, 9, x, 16);
  }
}

void TextRuler::resizeEvent(QResizeEvent*) {
  RulerLine->setFixedWidth(std::max(0, width() - 2 * RulerLine->x()));
  // This marker alone is placed from the right edge, so it has to follow a new width.
  RightInd->move(RightIndentMarkerLeft(width(), rightIndent_), RightInd->y());
}

}  // namespace quorv
