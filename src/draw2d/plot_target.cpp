#include "draw2d/plot_target.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

namespace quorv {

namespace {

// Screen plots were laid out for 96 pixels per inch; an image has no
// resolution of its own that the plot could trust.
constexpr double RasterPointsToPixels = 96.0 / 72.0;

QRect InnerRect(QPoint p1, QPoint p2) {
  const int left = std::min(p1.x(), p2.x());
  const int right = std::max(p1.x(), p2.x());
  const int top = std::min(p1.y(), p2.y());
  const int bottom = std::max(p1.y(), p2.y());
  // A stroked QRect covers width + 1 pixels: one less keeps the right and
  // bottom edges out, as the plots expect.
  return QRect(left, top, right - left - 1, bottom - top - 1);
}

QPen MakePen(const PlotPen& pen) {
  const int width = std::max(1, pen.Width);
  QPen result(ToQColor(pen.Colour));
  result.setWidth(width);
  // A one-pixel line leaves out its end pixel; wider lines end round.
  result.setCapStyle(width == 1 ? Qt::FlatCap : Qt::RoundCap);
  result.setJoinStyle(Qt::RoundJoin);
  // Dash lengths in pixels, whatever the width (Qt counts in pen widths).
  QList<qreal> pattern;
  switch (pen.Style) {
    case PenDash:
      pattern = {18, 6};
      break;
    case PenDot:
      pattern = {3, 3};
      break;
    case PenDashDot:
      pattern = {9, 6, 3, 6};
      break;
    default:
      break;
  }
  if (!pattern.isEmpty()) {
    for (qreal& v : pattern) v /= width;
    result.setDashPattern(pattern);
  }
  return result;
}

QBrush MakeBrush(const PlotBrush& brush) {
  const QColor colour = ToQColor(brush.Colour);
  switch (brush.Style) {
    case BrushSolid:
      return QBrush(colour, Qt::SolidPattern);
    case BrushBackwardDiagonal:
      return QBrush(colour, Qt::BDiagPattern);
    case BrushDiagonalCross:
      return QBrush(colour, Qt::DiagCrossPattern);
    default:
      return QBrush(Qt::NoBrush);
  }
}

// The part of the segment a-b inside `clip` (Liang-Barsky); false when
// nothing of it is inside.
bool ClipSegment(QPointF& a, QPointF& b, const QRectF& clip) {
  const double dx = b.x() - a.x();
  const double dy = b.y() - a.y();
  double t0 = 0.0, t1 = 1.0;
  const auto edge = [&](double p, double q) {
    if (p == 0.0) return q >= 0.0;
    const double r = q / p;
    if (p < 0.0) {
      if (r > t1) return false;
      t0 = std::max(t0, r);
    } else {
      if (r < t0) return false;
      t1 = std::min(t1, r);
    }
    return true;
  };
  if (!edge(-dx, a.x() - clip.left()) || !edge(dx, clip.right() - a.x()) ||
      !edge(-dy, a.y() - clip.top()) || !edge(dy, clip.bottom() - a.y()))
    return false;
  const QPointF start = a;
  a = start + t0 * QPointF(dx, dy);
  b = start + t1 * QPointF(dx, dy);
  return true;
}

// The hatch lines of `style` across the convex outline `shape` (absolute
// coordinates), on the pixel grid the raster hatch uses: x + y and, for the
// cross, x - y a multiple of 8.
std::vector<QLineF> HatchLines(int style, const QPolygonF& shape) {
  std::vector<QLineF> lines;
  if (shape.size() < 3) return lines;
  // The outline's turning sense decides which side of an edge is inside.
  double area = 0.0;
  for (qsizetype i = 0; i < shape.size(); ++i) {
    const QPointF& p = shape[i];
    const QPointF& q = shape[(i + 1) % shape.size()];
    area += p.x() * q.y() - q.x() * p.y();
  }
  const double sense = area >= 0.0 ? 1.0 : -1.0;
  // Keeps the part of the segment a-b inside the outline.
  const auto clip = [&](QPointF a, QPointF b) {
    double t0 = 0.0, t1 = 1.0;
    const QPointF d = b - a;
    for (qsizetype i = 0; i < shape.size(); ++i) {
      const QPointF p = shape[i];
      const QPointF edge = shape[(i + 1) % shape.size()] - p;
      // Inside where sense * cross(edge, point - p) >= 0.
      const double num = sense * (edge.x() * (a.y() - p.y()) - edge.y() * (a.x() - p.x()));
      const double den = sense * (edge.x() * d.y() - edge.y() * d.x());
      if (den == 0.0) {
        if (num < 0.0) return;
        continue;
      }
      const double t = -num / den;
      if (den > 0.0)
        t0 = std::max(t0, t);
      else
        t1 = std::min(t1, t);
      if (t0 >= t1) return;
    }
    lines.emplace_back(a + t0 * d, a + t1 * d);
  };
  const QRectF box = shape.boundingRect();
  const double top = box.top() - 1.0, bottom = box.bottom() + 1.0;
  // Rising lines ("/") have x + y = c, falling ones x - y = c.
  for (double c = std::ceil((box.left() + box.top()) / 8.0) * 8.0;
       c <= box.right() + box.bottom(); c += 8.0)
    clip(QPointF(c - top, top), QPointF(c - bottom, bottom));
  if (style == BrushDiagonalCross)
    for (double c = std::ceil((box.left() - box.bottom()) / 8.0) * 8.0;
         c <= box.right() - box.top(); c += 8.0)
      clip(QPointF(c + top, top), QPointF(c + bottom, bottom));
  return lines;
}

bool IsHatch(const PlotBrush& brush) {
  return brush.Style == BrushBackwardDiagonal || brush.Style == BrushDiagonalCross;
}

// The SVG generator writes a hatch brush as a reference to a pattern that
// it never defines, which readers cannot resolve: the hatch goes into the
// picture as plain lines instead, on the raster hatch's grid. `shape` is in
// the painter's coordinates, which lie `origin` from the absolute ones.
void HatchShape(QPainter& painter, QPoint origin, const QPolygonF& shape,
                const PlotBrush& brush) {
  QPen hatch(ToQColor(brush.Colour));
  hatch.setWidth(0);
  painter.setPen(hatch);
  const QPointF shift(origin);
  for (const QLineF& line : HatchLines(brush.Style, shape.translated(shift)))
    painter.drawLine(line.translated(-shift));
}

bool HatchPixel(int style, int x, int y) {
  const int a = ((x + y) % 8 + 8) % 8;
  const int b = ((x - y) % 8 + 8) % 8;
  if (style == BrushBackwardDiagonal) return a == 0;
  if (style == BrushDiagonalCross) return a == 0 || b == 0;
  return true;
}

}  // namespace

PainterPlotTarget::PainterPlotTarget(QPainter& painter, QSize size, QImage* pixels)
    : painter_(&painter), size_(size), pixels_(pixels), clip_(QPoint(0, 0), size) {
  painter_->setRenderHint(QPainter::Antialiasing, false);
  painter_->setRenderHint(QPainter::TextAntialiasing, pixels == nullptr);
  NoteClipping();
}

PainterPlotTarget::PainterPlotTarget(QPaintDevice& device, QImage* pixels)
    : own_(std::make_unique<QPainter>()),
      painter_(own_.get()),
      size_(device.width(), device.height()),
      pixels_(pixels),
      clip_(QPoint(0, 0), size_) {
  own_->begin(&device);
  painter_->setRenderHint(QPainter::Antialiasing, false);
  painter_->setRenderHint(QPainter::TextAntialiasing, pixels == nullptr);
  NoteClipping();
}

// The SVG generator writes no clip at all: there the target clips lines
// itself and leaves out what lies wholly outside the clip.
void PainterPlotTarget::NoteClipping() {
  const QPaintEngine* engine = painter_->isActive() ? painter_->paintEngine() : nullptr;
  clipsItself_ = engine != nullptr && engine->type() == QPaintEngine::SVG;
}

bool PainterPlotTarget::OutsideClip(const QRect& absolute) const {
  return clipsItself_ && !absolute.intersects(clip_);
}

PainterPlotTarget::~PainterPlotTarget() {
  Finish();
}

void PainterPlotTarget::Finish() {
  if (own_ && own_->isActive()) own_->end();
}

void PainterPlotTarget::SetViewport(QPoint origin, QRect clip) {
  if (!Active()) return;
  clip_ = clip;
  // Qt clips in the painter's current coordinates: the clip is set with the
  // transform reset, then the origin is moved.
  painter_->resetTransform();
  painter_->setClipRect(clip);
  painter_->translate(origin);
  origin_ = origin;
}

void PainterPlotTarget::Prepare(const PlotPen& pen, const PlotBrush& brush) {
  painter_->setPen(MakePen(pen));
  painter_->setBrush(MakeBrush(brush));
}

// The painter already carries the viewport origin, so absolute points are
// taken back to it here.
void PainterPlotTarget::Line(QPoint from, QPoint to, const PlotPen& pen) {
  // A line to its own start point covers no pixel (Qt would draw a dot).
  if (!Active() || from == to) return;
  painter_->setPen(MakePen(pen));
  if (clipsItself_) {
    QPointF a(from), b(to);
    if (!ClipSegment(a, b, QRectF(clip_))) return;
    painter_->drawLine(a - QPointF(origin_), b - QPointF(origin_));
    return;
  }
  painter_->drawLine(from - origin_, to - origin_);
}

void PainterPlotTarget::Rectangle(QPoint p1, QPoint p2, const PlotPen& pen,
                                  const PlotBrush& brush) {
  if (!Active() || OutsideClip(InnerRect(p1, p2))) return;
  const QRect shape = InnerRect(p1 - origin_, p2 - origin_);
  if (clipsItself_ && IsHatch(brush)) {
    HatchShape(*painter_, origin_, QPolygonF(QRectF(shape)), brush);
    Prepare(pen, PlotBrush{BrushClear, brush.Colour});
  } else {
    Prepare(pen, brush);
  }
  painter_->drawRect(shape);
}

void PainterPlotTarget::Ellipse(QPoint p1, QPoint p2, const PlotPen& pen, const PlotBrush& brush) {
  if (!Active() || OutsideClip(InnerRect(p1, p2))) return;
  const QRect shape = InnerRect(p1 - origin_, p2 - origin_);
  if (clipsItself_ && IsHatch(brush)) {
    QPainterPath outline;
    outline.addEllipse(QRectF(shape));
    HatchShape(*painter_, origin_, outline.toFillPolygon(), brush);
    Prepare(pen, PlotBrush{BrushClear, brush.Colour});
  } else {
    Prepare(pen, brush);
  }
  painter_->drawEllipse(shape);
}

QFont PainterPlotTarget::MakeFont(const PlotFont& font) const {
  QFont result(QString::fromStdString(font.Name));
  const int size = std::max(1, font.Size);
  if (pixels_ != nullptr) {
    result.setPixelSize(std::max(1, static_cast<int>(std::nearbyint(size * RasterPointsToPixels))));
    // The render hint alone leaves glyphs smoothed on some platforms; texts
    // written twice at one place would then thicken.
    result.setStyleStrategy(QFont::NoAntialias);
  } else {
    result.setPointSize(size);
  }
  result.setBold(font.Bold);
  return result;
}

void PainterPlotTarget::Text(QPoint topLeft, const std::string& text, const PlotFont& font,
                             const PlotBrush& brush) {
  if (!Active() || text.empty()) return;
  const QString s = QString::fromStdString(text);
  painter_->setFont(MakeFont(font));
  const QFontMetrics metrics = painter_->fontMetrics();
  const QPoint at = topLeft - origin_;
  if (OutsideClip(QRect(topLeft.x(), topLeft.y(), metrics.horizontalAdvance(s), metrics.height())))
    return;
  if (brush.Style == BrushSolid)
    painter_->fillRect(QRect(at.x(), at.y(), metrics.horizontalAdvance(s), metrics.height()),
                       ToQColor(brush.Colour));
  painter_->setPen(QPen(ToQColor(font.Colour)));
  painter_->drawText(QPoint(at.x(), at.y() + metrics.ascent()), s);
}

void PainterPlotTarget::FloodFill(QPoint at, TColour colour, int fillStyle,
                                  const PlotBrush& brush) {
  if (!Active() || pixels_ == nullptr || brush.Style == BrushClear) return;
  if (brush.Style == BrushSolid) {
    FloodFillImage(*pixels_, at, colour, fillStyle, brush.Colour, clip_);
    return;
  }
  // A hatch brush fills only its hatch pixels of the area: fill a copy,
  // then take the pattern's pixels over.
  QImage area = pixels_->copy();
  const TColour marker = (colour ^ 0x00FFFFFF) == brush.Colour ? 0x00010203 : colour ^ 0x00FFFFFF;
  FloodFillImage(area, at, colour, fillStyle, marker, clip_);
  const QRect bounds = clip_.intersected(pixels_->rect());
  const QRgb wanted = ToQColor(marker).rgb() & 0x00FFFFFF;
  for (int y = bounds.top(); y <= bounds.bottom(); ++y)
    for (int x = bounds.left(); x <= bounds.right(); ++x)
      if ((area.pixel(x, y) & 0x00FFFFFF) == wanted &&
          (pixels_->pixel(x, y) & 0x00FFFFFF) != wanted && HatchPixel(brush.Style, x, y))
        pixels_->setPixel(x, y, ToQColor(brush.Colour).rgb());
}

void PainterPlotTarget::StretchDraw(QPoint p1, QPoint p2, const QImage& picture) {
  if (!Active() || picture.isNull()) return;
  // (p1)-(p2) with its right and bottom edges left out, as every figure.
  const QPoint a = p1 - origin_, b = p2 - origin_;
  const QRect target(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(b.x() - a.x()),
                     std::abs(b.y() - a.y()));
  if (target.isEmpty() || OutsideClip(target.translated(origin_))) return;
  painter_->drawImage(target, picture);
}

void PainterPlotTarget::FillRings(const std::vector<std::vector<QPoint>>& rings,
                                  const PlotBrush& brush) {
  if (!Active() || brush.Style == BrushClear) return;
  QPainterPath area;
  area.setFillRule(Qt::OddEvenFill);
  for (const std::vector<QPoint>& ring : rings) {
    if (ring.size() < 3) continue;
    QPolygonF polygon;
    for (const QPoint& p : ring) polygon << QPointF(p - origin_);
    area.addPolygon(polygon);
    area.closeSubpath();
  }
  if (area.isEmpty() || OutsideClip(area.boundingRect().toAlignedRect().translated(origin_)))
    return;
  painter_->save();
  if (clipsItself_ && IsHatch(brush)) {
    HatchShape(*painter_, origin_, area.toFillPolygon(), brush);
  } else {
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(MakeBrush(brush));
    painter_->drawPath(area);
  }
  painter_->restore();
}

void FloodFillImage(QImage& image, QPoint at, TColour colour, int fillStyle, TColour fill,
                    QRect clip) {
  const QRect bounds = clip.intersected(image.rect());
  if (!bounds.contains(at)) return;
  const QRgb key = ToQColor(colour).rgb() & 0x00FFFFFF;
  const QRgb paint = ToQColor(fill).rgb();
  const auto inside = [&](int x, int y) {
    const bool same = (image.pixel(x, y) & 0x00FFFFFF) == key;
    return fillStyle == FillBorder ? !same : same;
  };
  if (!inside(at.x(), at.y())) return;
  const int w = bounds.width();
  std::vector<std::uint8_t> done(static_cast<std::size_t>(w) * bounds.height(), 0);
  const auto mark = [&](int x, int y) -> std::uint8_t& {
    return done[static_cast<std::size_t>(y - bounds.top()) * w + (x - bounds.left())];
  };
  std::vector<QPoint> stack{at};
  while (!stack.empty()) {
    const QPoint p = stack.back();
    stack.pop_back();
    int x = p.x();
    const int y = p.y();
    if (mark(x, y) || !inside(x, y)) continue;
    while (x > bounds.left() && !mark(x - 1, y) && inside(x - 1, y)) --x;
    bool above = false, below = false;
    for (; x <= bounds.right() && !mark(x, y) && inside(x, y); ++x) {
      mark(x, y) = 1;
      image.setPixel(x, y, paint);
      for (const int dy : {-1, 1}) {
        const int ny = y + dy;
        bool& open = dy < 0 ? above : below;
        if (ny < bounds.top() || ny > bounds.bottom()) continue;
        const bool candidate = !mark(x, ny) && inside(x, ny);
        if (candidate && !open) stack.emplace_back(x, ny);
        open = candidate;
      }
    }
  }
}

}  // namespace quorv
