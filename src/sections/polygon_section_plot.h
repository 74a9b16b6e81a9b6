// The drawing of a polygon section on the drawing layer: frame and title
// band, rulers and reference axes, the outline in red with its point
// numbers, the holes in blue, the hatching and, once calculated, the
// centroid with the principal axes.
#pragma once

#include <string>

#include "draw2d/plot_mapping.h"
#include "model/polygon_section.h"

namespace quorv {

class PlotCanvas;

// The graphic window's state of the plot.
struct SectionPlotState {
  bool SectionFillWindow = true;  // unequal scales allowed, ten ruler divisions
  bool SectionHatch = true;
  bool SectionRescale = true;
  PlotMapping Map;
  int TitleBand = 0;  // device units, doubled before the section is drawn
  int FootBand = 0;
  int Margin = 0;
};

// What the drawing needs beside the section.
struct SectionPlotFrame {
  bool Is3D = false;
  bool BackgroundFill = false;  // the hatching is drawn only with it on
  int FontSize = 10;
};

// World window and scales for a plot area of W x H from the working outline.
void FitSectionPlot(SectionPlotState& state, const PolygonSectionWork& work, int width,
                    int height);
void DrawSectionRulers(PlotCanvas& canvas, const SectionPlotState& state,
                       const SectionPlotFrame& frame, bool withTicks);
void DrawArbitrarySection(PlotCanvas& canvas, const PolygonSection& section,
                          SectionPlotState& state, const SectionPlotFrame& frame,
                          const std::string& title, bool withTicks);

}  // namespace quorv
