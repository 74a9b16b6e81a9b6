// A target that records every primitive with the pen, brush and font it was
// drawn with, for tests that check what a plot drew rather than its pixels.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "draw2d/plot_target.h"

namespace quorv {

struct PlotRecord {
  enum class Kind { Line, Rectangle, Ellipse, Text, FloodFill, Picture, Rings };
  Kind kind = Kind::Line;
  // Points relative to the viewport origin that was in force, as the plot
  // code gave them; Absolute* add the origin.
  QPoint p1, p2;
  QPoint origin;
  QRect clip;
  PlotPen pen;
  PlotBrush brush;
  PlotFont font;
  std::string text;
  TColour colour = 0;  // flood fill: the border or surface colour
  int fillStyle = 0;
  std::vector<std::vector<QPoint>> rings;  // a ring fill, relative like p1 and p2
  QPoint AbsoluteP1() const { return p1 + origin; }
  QPoint AbsoluteP2() const { return p2 + origin; }
};

class RecordingPlotTarget : public PlotTarget {
 public:
  explicit RecordingPlotTarget(QSize size) : size_(size) {}

  // The drawing operations of PlotTarget, alike on purpose with the painter
  // target's: each records what the other paints.
  QSize Size() const override { return size_; }
  void SetViewport(QPoint origin, QRect clip) override;
  void Line(QPoint from, QPoint to, const PlotPen& pen) override;
  void Rectangle(QPoint p1, QPoint p2, const PlotPen& pen, const PlotBrush& brush) override;
  void Ellipse(QPoint p1, QPoint p2, const PlotPen& pen, const PlotBrush& brush) override;
  void Text(QPoint topLeft, const std::string& text, const PlotFont& font,
            const PlotBrush& brush) override;
  void FloodFill(QPoint at, TColour colour, int fillStyle, const PlotBrush& brush) override;
  void StretchDraw(QPoint p1, QPoint p2, const QImage& picture) override;
  void FillRings(const std::vector<std::vector<QPoint>>& rings, const PlotBrush& brush) override;

  std::vector<PlotRecord> records;
  int viewportChanges = 0;

  // Queries of the tests.
  std::vector<const PlotRecord*> Find(const std::function<bool(const PlotRecord&)>& match) const;
  std::size_t Count(PlotRecord::Kind kind) const;
  // Lines of the pen colour (and width, when not 0).
  std::size_t LineCount(TColour colour, int width = 0) const;
  std::vector<const PlotRecord*> Texts(const std::string& text) const;
  void Clear() { records.clear(); }

 private:
  PlotRecord Make(PlotRecord::Kind kind, QPoint p1, QPoint p2) const;
  QSize size_;
  QPoint origin_;
  QRect clip_;
};

}  // namespace quorv
