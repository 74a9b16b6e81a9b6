/*
 * Turns each drawing call into one record appended to a list, in the order of drawing, and answers
 * questions about that list. The viewport set last is stamped on every record, so SetViewport must
 * come before the primitives it applies to. The counting and text queries all go through Find.
 */
#include "draw2d/recording_plot_target.h"

namespace quorv {

// Takes absolute points and stores them relative to the origin: with origin (100, 50), the point
// (130, 70) is kept as (30, 20), and adding the stored origin gives (130, 70) again.
PlotRecord RecordingPlotTarget::Make(PlotRecord::Kind kind, QPoint p1, QPoint p2) const {
  PlotRecord r;
  r.kind = kind;
  r.p1 = p1 - origin_;
  r.p2 = p2 - origin_;
  r.origin = origin_;
  r.clip = clip_;
  return r;
}

void RecordingPlotTarget::SetViewport(QPoint origin, QRect clip) {
  origin_ = origin;
  clip_ = clip;
  // Counts calls, so setting the same viewport twice adds two.
  ++viewportChanges;
}

void RecordingPlotTarget::Line(QPoint from, QPoint to, const PlotPen& pen) {
  PlotRecord r = Make(PlotRecord::Kind::Line, from, to);
  r.pen = pen;
  records.push_back(r);
}

void RecordingPlotTarget::Rectangle(QPoint p1, QPoint p2, const PlotPen& pen,
                                    const PlotBrush& brush) {
  PlotRecord r = Make(PlotRecord::Kind::Rectangle, p1, p2);
  r.pen = pen;
  r.brush = brush;
  records.push_back(r);
}

void RecordingPlotTarget::Ellipse(QPoint p1, QPoint p2, const PlotPen& pen,
                                  const PlotBrush& brush) {
  PlotRecord r = Make(PlotRecord::Kind::Ellipse, p1, p2);
  r.pen = pen;
  r.brush = brush;
  records.push_back(r);
}

void RecordingPlotTarget::Text(QPoint topLeft, const std::string& text, const PlotFont& font,
                               const PlotBrush& brush) {
  // A text has only its top-left corner, so both points of the record are the same.
  PlotRecord r = Make(PlotRecord::Kind::Text, topLeft, topLeft);
  r.text = text;
  r.font = font;
  r.brush = brush;
  records.push_back(r);
}

void RecordingPlotTarget::FillRings(const std::vector<std::vector<QPoint>>& rings,
                                    const PlotBrush& brush) {
  PlotRecord r = Make(PlotRecord::Kind::Rings, {}, {});
  r.rings = rings;
  // Make shifts only p1 and p2; the copied ring points need the same shift here.
  for (std::vector<QPoint>& ring : r.rings)
    for (QPoint& p : ring) p -= origin_;
  r.brush = brush;
  records.push_back(r);
}

void RecordingPlotTarget::FloodFill(QPoint at, TColour colour, int fillStyle,
                                    const PlotBrush& brush) {
  PlotRecord r = Make(PlotRecord::Kind::FloodFill, at, at);
  r.colour = colour;
  r.fillStyle = fillStyle;
  r.brush = brush;
  records.push_back(r);
}

// Only the place of the picture is recorded, not its pixels.
void RecordingPlotTarget::StretchDraw(QPoint p1, QPoint p2, const QImage&) {
  records.push_back(Make(PlotRecord::Kind::Picture, p1, p2));
}

// The pointers lead into the records vector: a further drawing call or Clear can leave them
// dangling, so use them before either.
std::vector<const PlotRecord*> RecordingPlotTarget::Find(
    const std::function<bool(const PlotRecord&)>& match) const {
  std::vector<const PlotRecord*> found;
  for (const PlotRecord& r : records)
    if (match(r)) found.push_back(&r);
  return found;
}

std::size_t RecordingPlotTarget::Count(PlotRecord::Kind kind) const {
  return Find([kind](const PlotRecord& r) { return r.kind == kind; }).size();
}

// Width 0 matches lines of any width.
std::size_t RecordingPlotTarget::LineCount(TColour colour, int width) const {
  return Find([&](const PlotRecord& r) {
           return r.kind == PlotRecord::Kind::Line && r.pen.Colour == colour &&
                  (width == 0 || r.pen.Width == width);
         })
      .size();
}

std::vector<const PlotRecord*> RecordingPlotTarget::Texts(const std::string& text) const {
  return Find(
      [&](const PlotRecord& r) { return r.kind == PlotRecord::Kind::Text && r.text == text; });
}

}  // namespace quorv
