// The drawing layer: the one current canvas every plot draws on, chosen
// from its targets by the flags of the paint, with the current pen, brush
// and font, and the line, text, mark and fill primitives at device or world
// coordinates. With no target every primitive does nothing.
//
// Device coordinates are measured from the viewport origin (plot_mapping.h,
// SetPlotViewport). Every real-to-device conversion rounds halves to even and
// clamps values that are not finite or lie far outside any device, so that a
// model with absurd coordinates draws something wrong but never overflows.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "draw2d/plot_colours.h"
#include "draw2d/plot_target.h"

namespace quorv {

class PlotMapping;
struct PlotTextBoxes;

// Halves to even; NaN gives 0 and everything is kept within +-1e7.
int DeviceRound(double v);

// One member diagram along a beam: point 0 is not drawn, point 1 is the
// start, points 2 to DivisionCount + 3 follow.
struct DiagramPoint {
  double X = 0.0;
  double Y = 0.0;
};
inline constexpr int DiagramOutlinePoints = 205;
using DiagramOutline = std::array<DiagramPoint, DiagramOutlinePoints>;

// Base to the power Exponent; Code 1 for an overflow (exponent x ln base of
// 70 or more), 2 for a negative base, else 0. The result is 0 whenever the
// code is not 0, for base 0 and for exponent x ln base below -70.
double PowerChecked(int& code, double base, double exponent);

// The colour of relative value T on the rainbow scale between two
// wavelengths in nm: |T| = 0 the shortest, |T| >= 1 the longest.
void RainbowColour(std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue, double t,
                   int wavelengthMin = 400, int wavelengthMax = 730);

class PlotCanvas {
 public:
  // ---- Targets, set by the window that paints (not owned) --------------------
  PlotTarget* PlotMetafileCanvas = nullptr;  // the SVG recording of one paint
  PlotTarget* PrinterCanvas = nullptr;       // the printer page while printing
  PlotTarget* Image1 = nullptr;              // the off-screen image
  PlotTarget* ImageMain = nullptr;           // the image of the window being painted

  // ---- Flags and sizes ---------------------------------------------------------
  bool MetafileMode = false;
  bool PrintingPlot = false;
  bool DrawOffscreen = false;
  int PlotWidth = 0;
  int PlotHeight = 0;
  int PageOffsetX = 0;
  int PageOffsetY = 0;
  // The screen the plot sizes were made for, against which printer pens are
  // scaled; empty: the primary screen's (1920 x 1080 without one).
  QSize ScreenSize;
  bool SmoothLines = false;
  std::string PlotFontName = "Arial";
  int PlotFontSize = 10;
  int PlotPenWidth = 3;
  bool RainbowColoursOn = false;
  bool HatchingOn = false;
  int RainbowWavelengthMin = 400;
  int RainbowWavelengthMax = 730;
  bool EnvelopeWindowPainting = false;
  // The logo drawn in the corner of the frame plots; empty: "Logo16.bmp" in
  // the program's resources folder.
  std::string LogoFileName;

  // Chooses the current target from the flags and sets the plot area: the
  // printed area while printing, else the size of ImageMain (also for the
  // metafile and the off-screen image), with the page offsets 0.
  void BeginPlotCanvas();
  PlotTarget* Current() const { return canvas_; }
  // Forgets a target that is about to be destroyed, wherever it is held.
  void ForgetTarget(const PlotTarget* target);
  bool HasPixelAccess() const { return canvas_ != nullptr && canvas_->Pixels() != nullptr; }
  // Printer pens are scaled by the page against the screen.
  QSize EffectiveScreenSize() const;

  // ---- Pen, brush, font ----------------------------------------------------------
  void SetPlotPen(TColour colour, int style, int mode, int width);
  void SetPlotBrush(int style, TColour colour);
  void SetPlotFont(int size, TColour colour, bool bold);
  const PlotPen& Pen() const { return pen_; }
  const PlotBrush& Brush() const { return brush_; }
  const PlotFont& Font() const { return font_; }
  // For the symbols that restore a pen exactly.
  void RestorePen(const PlotPen& pen) { pen_ = pen; }

  // ---- Viewport (see SetPlotViewport) -----------------------------------------------
  void SetViewport(QPoint origin, QRect clip);
  QPoint ViewportOrigin() const { return origin_; }
  QRect ClipRect() const { return clip_; }

  // ---- Device primitives --------------------------------------------------------
  void DeviceLine(int x1, int y1, int x2, int y2);
  void DrawAntialiasedLine(TColour colour, double x1, double y1, double x2, double y2);
  void TextOutDevice(int x, int y, const std::string& text);
  void CrossMarkDevice(TColour colour, int x, int y);
  void CircleDevice(int x, int y, int diameter);
  void RectangleDevice(int x1, int y1, int x2, int y2);
  void EllipseDevice(int x1, int y1, int x2, int y2);
  void FloodFillDevice(int x, int y, TColour colour, int fillStyle, TColour brushColour,
                       int brushStyle);
  void DrawLogoBitmap();
  // The area inside the rings (device points) in the brush given, by the
  // odd-even rule; the brush is white and clear again afterwards.
  void FillRingsDevice(const std::vector<std::vector<QPoint>>& rings, TColour brushColour,
                       int brushStyle);

  // ---- World primitives ------------------------------------------------------------
  void WorldLine(const PlotMapping& map, double x1, double y1, double x2, double y2);
  void TextOutWorld(const PlotMapping& map, const std::string& text, double x, double y);
  void CrossMarkWorld(const PlotMapping& map, TColour colour, double x, double y);
  void CircleWorld(const PlotMapping& map, int diameter, double x, double y);
  void SquareMarkWorld(const PlotMapping& map, TColour colour, int halfSize, double x, double y);

  // ---- Value labels that keep clear of the texts written before ---------------
  // Every text written since the plot began (BeginPlotCanvas) keeps its box.
  // A value label placed here moves off those boxes (a line down or up, two
  // lines, then its width sideways) and is left out when the same text
  // already stands within a line of it: the equal values of two beams that
  // meet at a node. Where no place is free it is written where asked. True
  // when it was written.
  bool PlaceLabelDevice(int x, int y, const std::string& text);
  bool PlaceLabelWorld(const PlotMapping& map, const std::string& text, double x, double y);
  // The box `text` takes in the current font with its top-left corner at
  // device point (x, y) (viewport coordinates).
  QRect TextBox(int x, int y, const std::string& text) const;

  // The rainbow colour of T with this canvas's wavelength range.
  TColour RainbowColourOf(double t) const;
  // One member diagram (Y grows up from baseY), with `divisionCount`
  // intervals along the beam: DivisionCount + 2 segments.
  void DrawDiagramPolyline(const PlotMapping& map, const DiagramOutline& outline, int baseX,
                           int baseY, bool hatch, bool thick, int divisionCount);

 private:
  void BlendPixel(int x, int y, double weight, TColour colour);
  QPoint Absolute(int x, int y) const { return QPoint(x, y) + origin_; }

  PlotTarget* canvas_ = nullptr;
  PlotPen pen_;
  PlotBrush brush_;
  PlotFont font_;
  QPoint origin_;
  QRect clip_;
  // The boxes of the texts written in this plot, shared by copies of the canvas.
  std::shared_ptr<PlotTextBoxes> texts_;
};

}  // namespace quorv
