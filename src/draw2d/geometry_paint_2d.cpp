#include "draw2d/geometry_paint_2d.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QSaveFile>
#include <QString>
#include <QSvgGenerator>

#include "draw2d/frame_plot_2d.h"
#include "draw2d/geometry_lattice.h"
#include "draw2d/geometry_window_logic.h"
#include "draw2d/plot_target.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/settings.h"

namespace quorv {

void PaintGeometryPlot2D(FramePlot2D& plot, JobDisplayState& display,
                         const GeometryPaintInputs& in) {
  PlotCanvas& c = plot.Canvas;
  const PlotTarget* sized = c.ImageMain != nullptr ? c.ImageMain : c.PlotMetafileCanvas;
  if (!plot.Options.PlotFontFixed && sized != nullptr)
    c.PlotFontSize = GeometryPlotFontSize(sized->Size());
  else if (plot.Options.PlotFontFixed)
    c.PlotFontSize = plot.Options.PlotFontSize;
  if (c.PlotFontName.empty()) c.PlotFontName = "Arial";
  plot.Windows.NodeInputOnLattice = in.NodeInput && display.LatticeOn;
  PreparePlotModel2D(plot);
  DrawFrameBase2D(plot, 1, GeometryPlotTitle(in.PortalGeneratorOpen, in.PlaneToolOpen), true);
  if (display.LatticeOn && in.NodeInput) DrawLattice2D(c, plot.Mapping, plot.job, display);
}

QByteArray RenderGeometrySvg(const Job& job, const ProgramState& state, Settings& settings,
                             QSize size, const GeometryPaintInputs& inputs) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setTitle(QString::fromStdString(GeometryPlotTitle(false, false)).trimmed());
  {
    PainterPlotTarget target(svg);
    PlotCanvas canvas;
    canvas.PlotFontName = settings.PlotFontName;
    canvas.MetafileMode = true;
    canvas.PlotMetafileCanvas = &target;
    PlotMapping mapping;
    FramePlotWindows windows;
    windows.GeometryWindow.Open = true;
    windows.GeometryWindow.RefitRequested = true;
    FramePlot2D plot(canvas, mapping, job, state, settings, windows);
    JobDisplayState display = state.Display;
    PaintGeometryPlot2D(plot, display, inputs);
    target.Finish();
  }
  // The generator gives the size in millimetres, which readers round to a
  // pixel less; the picture is meant at its pixel size.
  static const QRegularExpression sizeInMm(
      QStringLiteral("<svg([^>]*?) width=\"[0-9.]+mm\" height=\"[0-9.]+mm\""));
  QString text = QString::fromUtf8(bytes);
  text.replace(
      sizeInMm,
      QStringLiteral("<svg\\1 width=\"%1\" height=\"%2\"").arg(size.width()).arg(size.height()));
  return text.toUtf8();
}

bool WriteJobPicture2D(const Job& job, const ProgramState& state, const std::string& path,
                       QSize size) {
  if (path.empty()) return false;
  Settings settings = AppSettings();
  const QByteArray svg = RenderGeometrySvg(job, state, settings, size);
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(svg) != svg.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace quorv
