#include "draw2d/plot_text_width.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>

namespace quorv {

int PlotTextWidth(PlotTarget* target, const PlotFont& font, const std::string& text) {
  const int size = std::max(1, font.Size);
  auto* painter = dynamic_cast<PainterPlotTarget*>(target);
  if (painter == nullptr || !painter->Active())
    return (static_cast<int>(text.size()) * size * 4 + 4) / 5;
  // The font as the painter target sets it: pixels at 96 dots an inch on a
  // raster, points on a printer, PDF or vector file.
  QFont measured(QString::fromStdString(font.Name));
  if (painter->Pixels() != nullptr)
    measured.setPixelSize(std::max(1, static_cast<int>(std::nearbyint(size * 96.0 / 72.0))));
  else
    measured.setPointSize(size);
  measured.setBold(font.Bold);
  return QFontMetrics(measured, painter->Painter().device())
      .horizontalAdvance(QString::fromStdString(text));
}

void SetFittingPlotFont(PlotCanvas& c, int size, int leastSize, TColour colour, bool bold, int left,
                        int right, const std::string& text) {
  c.SetPlotFont(size, colour, bold);
  while (size > leastSize && left + PlotTextWidth(c.Current(), c.Font(), text) > right)
    c.SetPlotFont(--size, colour, bold);
}

}  // namespace quorv
