// The calculator's drawing widgets: the section picture turned about its
// centre with its dimension labels painted into it, the canvases of the
// feature and side texts, and the see-through axes overlay over a picture's
// panel. They paint what the kind pages give them.
#pragma once

#include <QImage>
#include <QWidget>
#include <vector>

#include "propcalc/calculator_page.h"
#include "propcalc/kind_pages.h"

class QPainter;

namespace quorv {

// The drawing of the kind of tab `tab` (0-8) at its size.
QImage SectionPictureImage(int tab);

class RotatedPicture : public QWidget {
 public:
  RotatedPicture(const QImage& picture, QWidget* parent);
  // The labels painted into the unturned picture: on silver, or on white
  // rectangles that cover the previous ones.
  void SetLabels(const std::vector<PlacedText>& labels, bool onWhite);
  void SetAngle(double degrees);
  double Angle() const { return angle_; }
  const QImage& Labelled() const { return labelled_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_, labelled_;
  double angle_ = 0.0;
};

// A fixed-size canvas of placed texts on the button face.
class TextCanvas : public QWidget {
 public:
  TextCanvas(QSize size, QWidget* parent);
  void SetTexts(const std::vector<PlacedText>& texts);
  const std::vector<PlacedText>& Texts() const { return texts_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<PlacedText> texts_;
};

// The axes, their letters and the angle over a picture's panel; white is
// see-through, so only the lines and the texts cover the picture.
void PaintAxesOverlay(QPainter& painter, const AxesOverlayDrawing& drawing);

class AxesOverlay : public QWidget {
 public:
  AxesOverlay(double degrees, QWidget* panel);
  double Angle() const { return angle_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double angle_;
};

}  // namespace quorv
