// The chart of the design spectrum Sd(T)/ag of a job's earthquake data: the
// 51 points T = 0, 0.1 .. 5 s, the axis ranges, the legend of the data used,
// and its drawing through the drawing layer (plot field, grid, axes, curve
// with cross markers, legend box).
#pragma once

#include <QSize>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "draw2d/plot_target.h"
#include "model/special_elements.h"

namespace quorv {

class PlotCanvas;

struct SpectrumChart {
  bool vertical = false;
  double accelerationRatio = 1.0;  // avg / ag of the plotted spectrum
  // False when the data give no spectrum: no curve, `message` in the field.
  bool usable = true;
  std::string message;
  std::vector<std::pair<double, double>> points;  // (T, Sd(T)/ag)
  double xMin = 0.0, xMax = 5.0, yMin = 0.0, yMax = 1.0;
  std::vector<std::string> legend;
  std::string leftCaption, bottomCaption;
};

// The ceiling of a positive value, the floor of any other.
double RoundAwayFromZero(double v);

// The chart of the horizontal or the vertical spectrum. The curve is the
// calculation's own spectrum with gamma_I = 1 and agR = 1, that is Sd(T)/ag,
// so the plot and the calculation cannot disagree.
SpectrumChart BuildSpectrumChart(const TAardbeving& quake, bool vertical);

// The size of a text in the given font, in device units.
using TextMeasure = std::function<QSize(const std::string& text, const PlotFont& font)>;
// With the fonts of the raster targets (needs a GUI application).
QSize MeasureRasterText(const std::string& text, const PlotFont& font);

// The plot field of a chart of `size`: the area inside the axes.
QRect SpectrumPlotField(QSize size);

// Draws the chart on the canvas's current target in device units 0..size.
void DrawSpectrumChart(PlotCanvas& canvas, const SpectrumChart& chart, QSize size,
                       const TextMeasure& measure = MeasureRasterText);
// The same on `target`, with a canvas of its own.
void DrawSpectrumChartOn(PlotTarget& target, const SpectrumChart& chart, QSize size,
                         const TextMeasure& measure = MeasureRasterText);

}  // namespace quorv
