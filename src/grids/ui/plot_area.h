// The drawing area of a plot window: it shows the picture the window last
// painted through the drawing layer, at its top left on white, and hands the
// pointer to the window's graphical input when the window has one. The
// window paints; the area only shows, so that the screen, the clipboard, the
// printer and the output text's pictures all come from the one paint.
#pragma once

#include <QPoint>
#include <QWidget>

class QByteArray;
class QImage;
class QPainter;

namespace quorv {

// What a plot window offers its drawing area and the output text's picture
// painters that borrow the window: a paint of the plot into its picture, the
// picture as last painted, and how many paints it has done.
class PlotPictureSource {
 public:
  virtual ~PlotPictureSource() = default;
  virtual void FormPaint() = 0;
  virtual const QImage& Image() const = 0;
  virtual int PaintCount() const = 0;

 protected:
  PlotPictureSource() = default;
  PlotPictureSource(const PlotPictureSource&) = default;
  PlotPictureSource& operator=(const PlotPictureSource&) = default;
};

// The pointer on the area, for a window that edits or zooms with it. A
// left press and release with no drag between is a click (a hand that
// shakes a little while it clicks does not drag); a drag starts where the
// button went down. Coordinates are the area's, which are the picture's.
class PlotAreaPointer {
 public:
  virtual ~PlotAreaPointer() = default;
  virtual void PointerDown(bool left, bool right, QPoint at) = 0;
  // Every move over the area, before it is known to be a drag.
  virtual void PointerOver() = 0;
  virtual void PointerMove(QPoint at) = 0;
  virtual void PointerClick(QPoint at) = 0;
  virtual void PointerUp(bool left, QPoint at) = 0;
  virtual void PointerDoubleClick(QPoint at) = 0;
  virtual void PointerWheel(int angleDelta) = 0;
  // What the pointer draws over the picture (a rubber band).
  virtual void PaintOver(QPainter& painter) = 0;

 protected:
  PlotAreaPointer() = default;
  PlotAreaPointer(const PlotAreaPointer&) = default;
  PlotAreaPointer& operator=(const PlotAreaPointer&) = default;
};

// The picture to the clipboard, with its SVG form beside the bitmap unless
// `svg` is null.
void PutPlotOnClipboard(const QImage& picture, const QByteArray* svg);

// The window's picture to the clipboard, painted afresh; with `vector` also
// the SVG recording `svg` that the paint makes while `metafileMode` is on.
void CopyRepaintedPlot(PlotPictureSource& window, bool& metafileMode, bool vector,
                       const QByteArray& svg);

class PlotArea : public QWidget {
  Q_OBJECT

 public:
  // Named "Image1", as the windows' other code finds it.
  explicit PlotArea(const PlotPictureSource& source, QWidget* parent = nullptr);

  // The window's graphical input; without one the pointer passes through to
  // the scroll box round the area.
  void SetPointer(PlotAreaPointer* pointer);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  const PlotPictureSource& source_;
  PlotAreaPointer* pointer_ = nullptr;
  QPoint press_;
  bool moved_ = false;
  bool doubleClicked_ = false;
};

}  // namespace quorv
