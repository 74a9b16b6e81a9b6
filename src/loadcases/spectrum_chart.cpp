/*
 * Samples the design spectrum into a chart record and paints that record in device units. Building
 * and drawing are separate: BuildSpectrumChart computes points, axis ranges and legend without a
 * canvas, and DrawSpectrumChart works from the finished record without the earthquake data.
 * Unusable data still give a chart with captions, legend and default axis ranges, so the drawing
 * has one path and swaps the curve for a message. Text sizes come from a function passed in, which
 * lets the layout be measured with the fonts of the target.
 */
#include "loadcases/spectrum_chart.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <algorithm>
#include <cmath>

#include "draw2d/plot_canvas.h"
#include "dynamics/design_spectrum.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "runcontrol/earthquake_road_3d.h"

namespace quorv {

namespace {

// 51 points bound 50 steps of 0.1 s, from 0 to 5 s.
constexpr int PointCount = 51;
// 11 ticks bound 10 equal parts, so an axis of 0..5 is marked at each 0.5.
constexpr int TickCount = 11;
constexpr TColour FieldColour = MakeRGB(240, 251, 255);

std::string ChartReal(double v) {
  return FormatFixed(v, 5, 3);
}

std::string AxisLabel(double v) { return FormatFloat(v, "###0.##"); }

// The words of `text` in lines no wider than `width`.
std::vector<std::string> WrapText(const std::string& text, int width, const PlotFont& font,
                                  const TextMeasure& measure) {
  std::vector<std::string> lines;
  std::string current;
  std::size_t pos = 0;
  while (pos < text.size()) {
    // At the last word find returns npos, which the minimum turns into the end of the text; pos
    // then passes the end and the loop stops.
    const std::size_t end = std::min(text.find(' ', pos), text.size());
    const std::string word = text.substr(pos, end - pos);
    pos = end + 1;
    // Adjacent spaces give empty words, which are dropped, so runs of spaces shrink to one.
    if (word.empty()) continue;
    const std::string tried = current.empty() ? word : current + " " + word;
    // A word is never split: one wider than the limit gets a line of its own and may stick out.
    if (!current.empty() && measure(tried, font).width() > width) {
      lines.push_back(current);
      current = word;
    } else {
      current = tried;
    }
  }
  if (!current.empty()) lines.push_back(current);
  return lines;
}

}  // namespace

// 2.3 becomes 3, -2.3 becomes -3, and whole numbers and zero stay as they are.
double RoundAwayFromZero(double v) { return v > 0.0 ? std::ceil(v) : std::floor(v); }

SpectrumChart BuildSpectrumChart(const TAardbeving& quake, bool vertical) {
  SpectrumChart chart;
  chart.vertical = vertical;
  chart.leftCaption = "Sd(T)/ag";
  chart.bottomCaption = Text(4629) + " T [s]";
  // The curve uses this copy with both factors at 1, while the legend below quotes the factors of
  // the original data.
  TAardbeving unit = quake;
  unit.ImportanceFactor = 1.0;
  unit.PeakAcceleration = 1.0;
  if (vertical)
    chart.accelerationRatio = quake.SpectrumType == 2 ? VerticalRatioType2 : VerticalRatioType1;

  chart.legend.push_back(Text(vertical ? 4632 : 4631) + Text(4627));
  chart.legend.push_back(Text(4617) + ": " + std::string(1, quake.GroundType));
  chart.legend.push_back(Text(4618) + ": " + FormatInt(quake.SpectrumType));
  chart.legend.push_back(Text(4625) + " (agR):" + ChartReal(quake.PeakAcceleration));
  if (vertical) chart.legend.push_back("avg = " + ChartReal(chart.accelerationRatio) + "*agR");
  chart.legend.push_back(Text(4619) + " " + ChartReal(quake.BehaviourFactor));
  chart.legend.push_back(Text(4620) + " " + ChartReal(quake.ImportanceFactor));

  // Data no spectrum can use never reach a division.
  chart.usable = EarthquakeSpectrumUsable(unit);
  // The legend is complete by now and the ranges still have their defaults of 0..5 and 0..1, so
  // the chart can be drawn without points.
  if (!chart.usable) {
    chart.message = Text(TextEarthquakeDataUnusable);
    return chart;
  }
  double tMin = 1e50, tMax = -1e50, yMax = -1e50;
  for (int k = 0; k < PointCount; ++k) {
    // k / 10 rather than a sum of steps, which drifts away from 5.0.
    const double t = k / 10.0;
    const double y = DesignSpectrumEC8(unit, vertical, t);
    chart.points.emplace_back(t, y);
    tMin = std::min(tMin, t);
    tMax = std::max(tMax, t);
    yMax = std::max(yMax, y);
  }
  chart.xMin = RoundAwayFromZero(tMin);
  // Depends on the last T being exactly 5: a value a trace above it would be rounded up to 6 and
  // leave a fifth more axis without a curve.
  chart.xMax = RoundAwayFromZero(tMax);
  chart.yMin = 0.0;
  chart.yMax = RoundAwayFromZero(yMax);
  // A spectrum with no positive value would give an axis of no height and a division by zero when
  // drawn; its top becomes 1 instead.
  if (!(chart.yMax > chart.yMin)) chart.yMax = chart.yMin + 1.0;
  return chart;
}

QSize MeasureRasterText(const std::string& text, const PlotFont& font) {
  QFont f(QString::fromStdString(font.Name));
  // Points to pixels at 96 per inch: size 10 gives 13.33, rounded to 13. The lower bound of 1 is
  // there because Qt wants a positive pixel size.
  f.setPixelSize(std::max(1, static_cast<int>(std::nearbyint(font.Size * 96.0 / 72.0))));
  f.setBold(font.Bold);
  const QFontMetrics metrics(f);
  return {metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height()};
}

// Leaves room for labels and captions: a size of 600 by 400 gives a field from (70, 30) to (580,
// 345). The minimums 71 and 31 keep right above left and bottom above top for a tiny window.
QRect SpectrumPlotField(QSize size) {
  return QRect(QPoint(70, 30), QPoint(std::max(71, size.width() - 20),
                                      std::max(31, size.height() - 55)));
}

void DrawSpectrumChart(PlotCanvas& canvas, const SpectrumChart& chart, QSize size,
                       const TextMeasure& measure) {
  const QRect field = SpectrumPlotField(size);
  const int l = field.left(), t = field.top(), r = field.right(), b = field.bottom();
  auto px = [&](double x) {
    return l + DeviceRound((x - chart.xMin) / (chart.xMax - chart.xMin) * (r - l));
  };
  // Subtracted from the bottom, since device y grows downwards while the spectrum value grows
  // upwards.
  auto py = [&](double y) {
    return b - DeviceRound((y - chart.yMin) / (chart.yMax - chart.yMin) * (b - t));
  };

  canvas.SetPlotPen(ColourWhite, PenSolid, PenModeCopy, 1);
  canvas.SetPlotBrush(BrushSolid, ColourWhite);
  canvas.RectangleDevice(0, 0, size.width(), size.height());
  canvas.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 1);
  canvas.SetPlotBrush(BrushSolid, FieldColour);
  canvas.RectangleDevice(l, t, r + 1, b + 1);

  canvas.SetPlotBrush(BrushClear, ColourWhite);
  canvas.SetPlotFont(10, ColourBlack, false);
  // Taken after the font is set, so that labels are measured in the font they are drawn with.
  const PlotFont& font = canvas.Font();
  for (int i = 0; i < TickCount; ++i) {
    const double fx = chart.xMin + i * (chart.xMax - chart.xMin) / (TickCount - 1);
    const double fy = chart.yMin + i * (chart.yMax - chart.yMin) / (TickCount - 1);
    const int x = px(fx), y = py(fy);
    // The first and last ticks lie on the frame, which is drawn later, so they get no grid line.
    if (i > 0 && i < TickCount - 1) {
      canvas.SetPlotPen(ColourGray, PenSolid, PenModeCopy, 1);
      canvas.DeviceLine(x, t + 1, x, b);
      canvas.DeviceLine(l + 1, y, r, y);
    }
    canvas.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 1);
    canvas.DeviceLine(x, b, x, b + 5);
    canvas.DeviceLine(l - 5, y, l, y);
    const std::string xl = AxisLabel(fx), yl = AxisLabel(fy);
    const QSize xs = measure(xl, font), ys = measure(yl, font);
    // Labels of the T axis are centred under their tick; those of the other axis end 8 units left
    // of it, whatever their width.
    canvas.TextOutDevice(x - xs.width() / 2, b + 7, xl);
    canvas.TextOutDevice(l - 8 - ys.width(), y - ys.height() / 2, yl);
  }
  // The axis lines over the grid.
  canvas.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 1);
  canvas.DeviceLine(l, t, l, b + 1);
  canvas.DeviceLine(l, b, r + 1, b);
  canvas.DeviceLine(r, t, r, b + 1);
  canvas.DeviceLine(l, t, r + 1, t);
  canvas.TextOutDevice(8, 8, chart.leftCaption);
  const QSize bc = measure(chart.bottomCaption, font);
  canvas.TextOutDevice((l + r) / 2 - bc.width() / 2, size.height() - 8 - bc.height(),
                       chart.bottomCaption);

  if (!chart.usable) {
    // Ten units stay free on either side, and the width never drops below 20 however narrow the
    // field is.
    const auto lines = WrapText(chart.message, std::max(20, r - l - 20), font, measure);
    int y = t + 10;
    for (const std::string& line : lines) {
      canvas.TextOutDevice(l + 10, y, line);
      y += measure(line, font).height();
    }
  } else {
    canvas.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 2);
    // Starts at the second point, as each segment joins a point to the one before; an empty list
    // draws nothing.
    for (std::size_t k = 1; k < chart.points.size(); ++k)
      canvas.DeviceLine(px(chart.points[k - 1].first), py(chart.points[k - 1].second),
                        px(chart.points[k].first), py(chart.points[k].second));
    canvas.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 1);
    for (const auto& [pt, pv] : chart.points) {
      const int x = px(pt), y = py(pv);
      canvas.DeviceLine(x - 3, y - 3, x + 4, y + 4);
      canvas.DeviceLine(x - 3, y + 3, x + 4, y - 4);
    }
  }

  // The legend box in the top right corner of the field, when it fits.
  canvas.SetPlotFont(10, ColourRed, false);
  const PlotFont& red = canvas.Font();
  // Empty legend lines are left out of both width and count, and the drawing loop below skips them
  // too, so the box height fits the lines drawn.
  int w = 0, k = 0;
  for (const std::string& line : chart.legend) {
    if (line.empty()) continue;
    w = std::max(w, measure(line, red).width());
    ++k;
  }
  const int d = measure("|", red).height() + 2;
  const int boxRight = r - 6;
  const int boxLeft = r - d / 2 - w - 14;
  const int boxTop = t + 6;
  // With d = 18 and 6 lines the box ends at t + 116; the last line starts at t + 97 and its row
  // ends at t + 115.
  const int boxBottom = t + k * d + 8;
  // A field too small for the box gets no legend at all rather than a clipped one.
  if (boxLeft >= l - 2 && boxBottom <= b - 2) {
    canvas.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 1);
    canvas.SetPlotBrush(BrushSolid, ColourWhite);
    canvas.RectangleDevice(boxLeft, boxTop, boxRight, boxBottom);
    canvas.SetPlotBrush(BrushClear, ColourWhite);
    int i = 0;
    for (const std::string& line : chart.legend) {
      if (line.empty()) continue;
      canvas.TextOutDevice(boxLeft + 3, boxTop + 1 + i * d, line);
      ++i;
    }
  }
}

void DrawSpectrumChartOn(PlotTarget& target, const SpectrumChart& chart, QSize size,
                         const TextMeasure& measure) {
  PlotCanvas canvas;
  // The canvas borrows the target for the length of this call. Target and viewport are set before
  // any drawing, and the viewport starts at the origin so that device units match the chart's
  // size.
  canvas.ImageMain = &target;
  canvas.BeginPlotCanvas();
  canvas.SetViewport(QPoint(0, 0), QRect(QPoint(0, 0), size));
  DrawSpectrumChart(canvas, chart, size, measure);
}

}  // namespace quorv
