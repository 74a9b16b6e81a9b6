// The indent ruler above the output text: three markers for the first-line,
// left and right indent of the current paragraph, dragged with the mouse.
// Indents are in points; the ruler draws at 96 pixels per inch (4/3 pixel a
// point).
#pragma once

#include <QWidget>

class QFrame;
class QLabel;

namespace quorv {

// Marker places for indents in points.
int FirstIndentMarkerLeft(double firstIndent);
int LeftIndentMarkerLeft(double leftIndent, double firstIndent);
int RightIndentMarkerLeft(int rulerWidth, double rightIndent);
// Indents in points for a marker released at `markerLeft`, grabbed
// `grabOffset` pixels from its left edge.
int FirstIndentFromMarker(int markerLeft, int grabOffset);
int LeftIndentFromMarker(int markerLeft, int grabOffset, double firstIndent);
int RightIndentFromMarker(int rulerWidth, int markerLeft, int grabOffset);

class TextRuler : public QWidget {
  Q_OBJECT

 public:
  explicit TextRuler(QWidget* parent = nullptr);

  // Places the markers for a paragraph's indents (points; the left indent
  // counts from the first-line indent).
  void SetIndents(double firstIndent, double leftIndent, double rightIndent);

  QLabel* FirstInd = nullptr;
  QLabel* LeftInd = nullptr;
  QLabel* RightInd = nullptr;
  QFrame* RulerLine = nullptr;

  // The mouse steps on a marker, in the marker's own coordinates.
  void MarkerPressed(QLabel* marker, int x);
  void MarkerMoved(QLabel* marker, int x);
  void MarkerReleased(QLabel* marker);

 signals:
  // A marker was released: the indents it gives, in points.
  void firstIndentChanged(int firstIndent);
  void leftIndentChanged(int leftIndent);
  void rightIndentChanged(int rightIndent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  double firstIndent_ = 0.0;
  double leftIndent_ = 0.0;
  double rightIndent_ = 0.0;
  int grabOffset_ = 0;
  bool dragging_ = false;
};

}  // namespace quorv
