// The world-to-device mapping of the 2D frame plots: the viewport origin and
// clip, the printed plot area, the fitting of the plot to the model with its
// margins and equal scales, the zoom to a dragged rectangle and the rulers.
//
// device x = round((X - PlotXMin) x PlotScaleX) and device y likewise from
// the viewport origin; the frame plots put the origin at the top-left corner
// of the drawing rectangle, so world Y grows down the screen.
#pragma once

#include <array>
#include <cstdint>

namespace quorv {

class PlotCanvas;
struct Job;
struct JobDisplayState;

// What the mapping reads of one of the two plot windows.
struct PlotWindowState {
  bool Open = false;
  bool ZoomRectActive = false;  // a zoom rectangle was dragged
  bool RefitRequested = false;
  std::array<int, 4> ZoomRectangle{};  // left, top, right, bottom in device pixels
};

// The windows round a frame plot, as far as the mapping reads them.
struct PlotWindowFields {
  PlotWindowState GeometryWindow;    // plot window kind 1
  PlotWindowState LoadResultWindow;  // plot window kind 2
  // The geometry window's node input on the lattice is on: the lattice
  // window counts in the extents.
  bool NodeInputOnLattice = false;
  // The generation direction (0, 1, 2) of the open window "3D generation via
  // 2D portals"; -1 while it is closed.
  int PortalGenerationDirection = -1;

  // The window of kind 1 or 2; null for any other kind.
  const PlotWindowState* Window(int kind) const;
};

class PlotMapping {
 public:
  double PlotXMin = 0.0, PlotXMax = 0.0, PlotYMin = 0.0, PlotYMax = 0.0;
  double PlotScaleX = 1.0, PlotScaleY = 1.0;
  int PlotMarginX = 0;
  int PlotMarginTop = 0;
  int PlotMarginBottom = 0;
  int PlotClipLeft = 0, PlotClipTop = 0, PlotClipRight = 0, PlotClipBottom = 0;
  double AspectFractionX = 1.0, AspectFractionY = 1.0;
  double ZoomBaseXMin = 0.0, ZoomBaseXMax = 0.0, ZoomBaseYMin = 0.0, ZoomBaseYMax = 0.0;
  double PreviousPlotScaleX = 1.0, PreviousPlotScaleY = 1.0;
  double SameScaleRatio = 1.0;
  bool RescalePlot = true;
  std::uint8_t PlotWindowKind = 1;  // 1 geometry window, 2 load/result window
  bool FillPlotWindow = true;       // separate X and Y scales fill the window

  int DeviceX(double x) const;
  int DeviceY(double y) const;
};

// Origin (x1, y1) and clip: the rectangle (x1, y1)-(x2, y2) with
// clipToRect, else the whole plot area; clip rectangles are absolute, not
// moved by the origin. While printing all of it moves by the page offsets.
void SetPlotViewport(PlotCanvas& canvas, int x1, int y1, int x2, int y2, bool clipToRect);

// The printed plot area: 0.85 x 0.8 of a landscape page, 0.8 x 0.4 of a
// portrait page, offset by 0.1 of the page.
void PrinterPageLayout(PlotCanvas& canvas);

// Extents, scales, aspect fractions and the drawing rectangle. A model
// without nodes leaves the extents at +-1e35.
void FitPlotToModel(PlotMapping& map, const PlotCanvas& canvas, const Job& job,
                    const JobDisplayState& display, const PlotWindowFields& windows);

// The zoom step: the window's zoom rectangle, measured from the zoom base,
// becomes the extents and the new zoom base.
void ApplyZoomRectangle(PlotMapping& map, const PlotCanvas& canvas, const PlotWindowState& window);

// Rulers and axes round the frame; labels in " 0.00E+0;-0.00E+0" with
// `scientific`, else fixed 8:3, cut to 10 characters.
void DrawScaleRulers(PlotCanvas& canvas, const PlotMapping& map, const PlotWindowFields& windows,
                     bool scientific, bool showTicks);

}  // namespace quorv
