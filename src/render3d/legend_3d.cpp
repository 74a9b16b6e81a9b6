#include "render3d/legend_3d.h"

#include <cmath>

#include "draw2d/plot_canvas.h"
#include "model/localized_texts.h"
#include "model/number_format.h"

namespace quorv {

namespace {

constexpr double BarLength = 0.4 / 7.0;  // fraction of W
constexpr double BarGap = 0.01;
constexpr int LegendTitleText = 4459;

void DrawBar(Render3DContext& ctx, int k, TColour colour, int W, int H, double value) {
  PlotCanvas& c = *ctx.Canvas;
  const double x = (0.01 + k * (BarLength + BarGap)) * W;
  const int y = DeviceRound(0.067 * H);
  c.SetPlotPen(colour, PenSolid, PenModeCopy, 5);
  c.DeviceLine(DeviceRound(x), y, DeviceRound(x + BarLength * W), y);
  c.SetPlotFont(ctx.PlotFontSize - 2, colour, false);
  c.TextOutDevice(DeviceRound(x), DeviceRound(0.0375 * H),
                  ctx.ScientificFormat ? FormatFloat(value, FloatFmtE2Short)
                                       : FormatFixed(value, 8, 3));
}

}  // namespace

void SetUnityColourRange3D(Render3DContext& ctx, double value) {
  if (ctx.Canvas == nullptr) return;
  const bool high = value >= 1.0;
  ctx.Canvas->RainbowWavelengthMin = high ? 620 : 495;
  ctx.Canvas->RainbowWavelengthMax = high ? 750 : 570;
}

void DrawLegend3D(Render3DContext& ctx, bool isUnityCheck, int W, int H, double maxValue,
                  double minValue, const std::string& title) {
  if (ctx.Canvas == nullptr) return;
  PlotCanvas& c = *ctx.Canvas;
  if (isUnityCheck) SetUnityColourRange3D(ctx, maxValue);
  c.SetPlotFont(ctx.PlotFontSize - 1, ColourBlack, false);
  c.TextOutDevice(DeviceRound(0.01 * W), DeviceRound(0.071 * H), Text(LegendTitleText) + title);

  DrawBar(ctx, 0, c.RainbowColourOf(1.0), W, H, maxValue);
  if (std::fabs(maxValue - minValue) <= 1e-10) return;
  // Each bar takes its colour first; a unity scale is then narrowed for the
  // next bar by this bar's fraction.
  for (int k = 1; k <= 6; ++k) {
    const double f = 1.0 - k / 7.0;
    const TColour colour = c.RainbowColourOf(f);
    if (isUnityCheck) SetUnityColourRange3D(ctx, f);
    DrawBar(ctx, k, colour, W, H, minValue + f * (maxValue - minValue));
  }
  const TColour colour = c.RainbowColourOf(0.0);
  if (isUnityCheck) SetUnityColourRange3D(ctx, 0.0);
  DrawBar(ctx, 7, colour, W, H, minValue);
}

}  // namespace quorv
