/*
 * Shows a window's stored image and translates Qt mouse events into pointer calls, working out
 * which releases are clicks and which moves are drags. press_, moved_ and doubleClicked_ carry
 * that decision from one event to the next. The clipboard functions work on the same image,
 * repainting it first where asked.
 */
#include "grids/ui/plot_area.h"

#include <QApplication>
#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace quorv {

void PutPlotOnClipboard(const QImage& picture, const QByteArray* svg) {
  auto* data = new QMimeData;
  if (svg != nullptr) data->setData(QStringLiteral("image/svg+xml"), *svg);
  data->setImageData(picture);
  // The clipboard takes ownership of the data object.
  QGuiApplication::clipboard()->setMimeData(data);
}

void CopyRepaintedPlot(PlotPictureSource& window, bool& metafileMode, bool vector,
                       const QByteArray& svg) {
  // The flag is on only during this paint. `svg` is a reference read after FormPaint, so it
  // delivers what that paint recorded.
  metafileMode = vector;
  window.FormPaint();
  metafileMode = false;
  PutPlotOnClipboard(window.Image(), vector ? &svg : nullptr);
}

PlotArea::PlotArea(const PlotPictureSource& source, QWidget* parent)
    : QWidget(parent), source_(source) {
  setObjectName("Image1");
}

void PlotArea::SetPointer(PlotAreaPointer* pointer) {
  pointer_ = pointer;
  // Without tracking, Qt sends moves only while a button is held.
  setMouseTracking(pointer != nullptr);
}

void PlotArea::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.drawImage(0, 0, source_.Image());
  if (pointer_ != nullptr) pointer_->PaintOver(painter);
}

void PlotArea::mousePressEvent(QMouseEvent* e) {
  // The base handler ignores the event, which lets it go on to the parent widget.
  if (pointer_ == nullptr) return QWidget::mousePressEvent(e);
  const QPoint p = e->position().toPoint();
  press_ = p;
  moved_ = false;
  pointer_->PointerDown(e->button() == Qt::LeftButton, e->button() == Qt::RightButton, p);
}

void PlotArea::mouseMoveEvent(QMouseEvent* e) {
  if (pointer_ == nullptr) return QWidget::mouseMoveEvent(e);
  pointer_->PointerOver();
  const QPoint p = e->position().toPoint();
  if ((e->buttons() & Qt::LeftButton) && !moved_) {
    // With a drag distance of 10, a move of 3 across and 4 down counts 7 and is still part of a
    // click.
    if ((p - press_).manhattanLength() < QApplication::startDragDistance()) return;
    moved_ = true;
    // The drag's source is under the press.
    pointer_->PointerMove(press_);
  }
  pointer_->PointerMove(p);
}

void PlotArea::mouseReleaseEvent(QMouseEvent* e) {
  if (pointer_ == nullptr) return QWidget::mouseReleaseEvent(e);
  const QPoint p = e->position().toPoint();
  const bool left = e->button() == Qt::LeftButton;
  // The click of a release without a drag goes before the release itself.
  if (left && !moved_ && !doubleClicked_) pointer_->PointerClick(p);
  // Qt sends press, release, double click, release; the flag keeps that last release from counting
  // as a second click.
  doubleClicked_ = false;
  pointer_->PointerUp(left, p);
}

void PlotArea::mouseDoubleClickEvent(QMouseEvent* e) {
  if (pointer_ == nullptr) return QWidget::mouseDoubleClickEvent(e);
  if (e->button() != Qt::LeftButton) return;
  doubleClicked_ = true;
  pointer_->PointerDoubleClick(e->position().toPoint());
}

void PlotArea::wheelEvent(QWheelEvent* e) {
  if (pointer_ == nullptr) return QWidget::wheelEvent(e);
  const int delta = e->angleDelta().y();
  if (delta != 0) pointer_->PointerWheel(delta);
  e->accept();
}

}  // namespace quorv
