/*
 * Draws the section pictures of the calculator: an SVG is rendered once into an image, labels are
 * painted into a copy of it, and the copy is shown turned about the widget's centre.
 * RotatedPicture keeps the unmarked image beside the labelled one, so new labels start from a
 * clean drawing and a new angle costs no SVG rendering. Setters store their state and call
 * update(); the painting follows in paintEvent. The axes overlay keeps only its angle and asks for
 * its lines and texts again at each paint.
 */
#include "propcalc/ui/section_picture.h"

#include <QPaintEvent>
#include <QPainter>
#include <QSvgRenderer>

#include "model/qt_text.h"

namespace quorv {

namespace {

QFont LabelFont() {
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(8);
  f.setBold(true);
  return f;
}

}  // namespace

QImage SectionPictureImage(int tab) {
  static const char* const names[9] = {"rh", "ch", "rs", "cs", "flat", "l", "t", "u", "i"};
  // Tab 3 has an upright picture. An index outside 0-8 still gets a 237 by 158 image, left plain
  // white by the early return below.
  const QSize size = tab == 3 ? QSize(128, 160) : QSize(237, 158);
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  if (tab < 0 || tab > 8) return image;
  QSvgRenderer svg(QStringLiteral(":/propcalc/pictures/%1.svg").arg(QLatin1String(names[tab])));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  svg.render(&p, QRectF(QPointF(0, 0), size));
  return image;
}

// ---- The turned picture ---------------------------------------------------------------------

RotatedPicture::RotatedPicture(const QImage& picture, QWidget* parent)
    : QWidget(parent), picture_(picture), labelled_(picture) {
  setFixedSize(picture.size());
}

void RotatedPicture::SetLabels(const std::vector<PlacedText>& labels, bool onWhite) {
  labelled_ = picture_;
  QPainter p(&labelled_);
  p.setFont(LabelFont());
  const QFontMetrics m(p.font());
  for (const PlacedText& t : labels) {
    const QString text = Q(t.text);
    // The box is one pixel wider than the text's advance and is filled first, so lines of the
    // drawing don't run through the letters.
    const QRect box(t.x, t.y, m.horizontalAdvance(text) + 1, m.height());
    p.fillRect(box, onWhite ? QColor(Qt::white) : QColor(Qt::lightGray));
    p.setPen(QColor(0, 0, 128));
    p.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
  }
  update();
}

void RotatedPicture::SetAngle(double degrees) {
  angle_ = degrees;
  update();
}

void RotatedPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // Turned counter-clockwise on the screen, as a positive angle turns a section.
  p.translate(width() / 2.0, height() / 2.0);
  // QPainter turns clockwise for a positive angle, hence the minus sign. Drawing from minus half
  // the size puts the image's centre on the translated origin: a 237 by 158 picture starts at
  // (-118.5, -79).
  p.rotate(-angle_);
  p.drawImage(QPointF(-labelled_.width() / 2.0, -labelled_.height() / 2.0), labelled_);
}

// ---- Text canvases --------------------------------------------------------------------------

TextCanvas::TextCanvas(QSize size, QWidget* parent) : QWidget(parent) { setFixedSize(size); }

void TextCanvas::SetTexts(const std::vector<PlacedText>& texts) {
  // The same list handed over again costs no repaint.
  if (texts == texts_) return;
  texts_ = texts;
  update();
}

void TextCanvas::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Button));
  QFont f = LabelFont();
  f.setUnderline(true);
  p.setFont(f);
  p.setPen(palette().color(QPalette::Dark).darker(140));
  for (const PlacedText& t : texts_)
    p.drawText(QRect(t.x, t.y, width() - t.x, 14), Qt::AlignLeft | Qt::AlignTop, Q(t.text));
}

// ---- The overlay ----------------------------------------------------------------------------

void PaintAxesOverlay(QPainter& painter, const AxesOverlayDrawing& drawing) {
  const QColor navy(0, 0, 128);
  painter.setPen(QPen(navy, 2));
  for (const OverlayLine& l : drawing.lines) painter.drawLine(l.x1, l.y1, l.x2, l.y2);
  painter.setFont(LabelFont());
  const QFontMetrics m(painter.font());
  for (const PlacedText& t : drawing.texts) {
    const QString text = Q(t.text);
    const QRect box(t.x, t.y, m.horizontalAdvance(text) + 1, m.height());
    painter.fillRect(box, QColor(Qt::lightGray));
    painter.setPen(navy);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
  }
}

AxesOverlay::AxesOverlay(double degrees, QWidget* panel) : QWidget(panel), angle_(degrees) {
  // Clicks reach the widgets beneath, and no background is painted, so the panel shows between the
  // lines.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setGeometry(panel->rect());
}

void AxesOverlay::paintEvent(QPaintEvent*) {
  const std::optional<AxesOverlayDrawing> drawing = SectionAxesOverlay(angle_, width(), height());
  if (!drawing) return;
  QPainter p(this);
  PaintAxesOverlay(p, *drawing);
}

}  // namespace quorv
