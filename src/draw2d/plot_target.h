// The targets a plot draws on: one interface with the few operations the
// drawing layer needs, a painter target for images, SVG files, PDF writers,
// printers and widgets, and (recording_plot_target.h) a recording one for
// tests.
//
// The pixel rules are those the plots were designed for: a line leaves out
// its end pixel, a rectangle or ellipse leaves out its right and bottom
// edges, and raster targets draw without antialiasing, so that symbol sizes,
// flood-fill borders and pixel tests come out the same on every target.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <memory>
#include <string>
#include <vector>

#include "draw2d/plot_colours.h"

class QPaintDevice;

namespace quorv {

struct PlotPen {
  TColour Colour = ColourBlack;
  int Style = PenSolid;
  int Mode = PenModeCopy;
  int Width = 1;
  bool operator==(const PlotPen&) const = default;
};

struct PlotBrush {
  int Style = BrushSolid;
  TColour Colour = ColourWhite;
  bool operator==(const PlotBrush&) const = default;
};

struct PlotFont {
  std::string Name = "Arial";
  int Size = 10;  // points
  TColour Colour = ColourBlack;
  bool Bold = false;
  bool operator==(const PlotFont&) const = default;
};

// Points are absolute device units: the drawing layer adds the viewport
// origin before it calls a target.
class PlotTarget {
 public:
  virtual ~PlotTarget() = default;

  // The size of the drawing surface in device units.
  virtual QSize Size() const = 0;
  // The origin that device coordinates of the plot code are measured from
  // and the clip rectangle; both absolute. Targets that record what is drawn
  // keep them; painters clip.
  virtual void SetViewport(QPoint origin, QRect clip) = 0;
  virtual void Line(QPoint from, QPoint to, const PlotPen& pen) = 0;
  // The figure inside (p1)-(p2), right and bottom edges left out.
  virtual void Rectangle(QPoint p1, QPoint p2, const PlotPen& pen, const PlotBrush& brush) = 0;
  virtual void Ellipse(QPoint p1, QPoint p2, const PlotPen& pen, const PlotBrush& brush) = 0;
  // The text with its top-left corner at the point; a solid brush fills the
  // text's box first.
  virtual void Text(QPoint topLeft, const std::string& text, const PlotFont& font,
                    const PlotBrush& brush) = 0;
  // Fills from the point up to the border colour, or over the area of the
  // surface colour. Only raster targets can; the others do nothing.
  virtual void FloodFill(QPoint at, TColour colour, int fillStyle, const PlotBrush& brush) = 0;
  // The picture stretched into (p1)-(p2), right and bottom edges left out.
  virtual void StretchDraw(QPoint p1, QPoint p2, const QImage& picture) = 0;
  // Fills the area of the closed rings (absolute device points) by the
  // odd-even rule, without an outline: a ring inside another is a hole.
  // Every target can, unlike the flood fill.
  virtual void FillRings(const std::vector<std::vector<QPoint>>& rings, const PlotBrush& brush) = 0;
  // The pixels of a raster target, in absolute device units; null elsewhere.
  virtual QImage* Pixels() { return nullptr; }
  // A printer's page in dots and its orientation; empty elsewhere.
  virtual QSize PageSize() const { return {}; }
  virtual bool Landscape() const { return false; }
};

// A target on a QPainter: the painter of a widget's paint event, or a
// painter of its own on an image, an SVG generator, a PDF writer or a
// printer. Raster targets (an image) get pixel access and flood fill.
class PainterPlotTarget : public PlotTarget {
 public:
  // Borrows a painter that is already active, of a surface of `size`.
  PainterPlotTarget(QPainter& painter, QSize size, QImage* pixels = nullptr);
  // Begins a painter of its own on `device`, ended by Finish or the destructor.
  explicit PainterPlotTarget(QPaintDevice& device, QImage* pixels = nullptr);
  ~PainterPlotTarget() override;
  PainterPlotTarget(const PainterPlotTarget&) = delete;
  PainterPlotTarget& operator=(const PainterPlotTarget&) = delete;

  // Ends an own painter (an SVG file or PDF page is complete after it).
  void Finish();
  bool Active() const { return painter_ != nullptr && painter_->isActive(); }
  QPainter& Painter() { return *painter_; }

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
  QImage* Pixels() override { return pixels_; }

 private:
  void Prepare(const PlotPen& pen, const PlotBrush& brush);
  QFont MakeFont(const PlotFont& font) const;
  void NoteClipping();
  // True when this target clips itself and the absolute rectangle lies
  // wholly outside the clip.
  bool OutsideClip(const QRect& absolute) const;

  std::unique_ptr<QPainter> own_;
  QPainter* painter_ = nullptr;
  QSize size_;
  QImage* pixels_ = nullptr;
  QRect clip_;
  QPoint origin_;
  bool clipsItself_ = false;  // the engine ignores clip rectangles (SVG)
};

// The image of a plot window, or the off-screen image: a painter target
// with pixel access. The image must be ARGB32 or RGB32.
class ImagePlotTarget : public PainterPlotTarget {
 public:
  explicit ImagePlotTarget(QImage& image) : PainterPlotTarget(image, &image) {}
};

// The fill of a border or surface flood fill on an image, limited to
// `clip`: the pixels 4-connected to `at` that are not the border colour
// (FillBorder) or that have the surface colour (FillSurface) take `fill`.
void FloodFillImage(QImage& image, QPoint at, TColour colour, int fillStyle, TColour fill,
                    QRect clip);

}  // namespace quorv
