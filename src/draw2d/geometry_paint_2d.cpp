/*
 * Paints the geometry plot on whatever target the canvas holds, and reuses that paint to record an
 * SVG and write it to a file. WriteJobPicture2D calls RenderGeometrySvg, which builds a canvas,
 * mapping and window state of its own and runs PaintGeometryPlot2D on them. With the default
 * inputs node input is off, so such a picture has no lattice.
 */
#include "draw2d/geometry_paint_2d.h"

#include "draw2d/frame_plot_2d.h"
#include "draw2d/geometry_lattice.h"
#include "draw2d/geometry_window_logic.h"
#include "draw2d/plot_target.h"
#include "draw2d/svg_picture.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/settings.h"

namespace quorv {

void PaintGeometryPlot2D(FramePlot2D& plot, JobDisplayState& display,
                         const GeometryPaintInputs& in) {
  PlotCanvas& c = plot.Canvas;
  // The main image decides the font size when both targets are set; with neither and no fixed
  // size, the canvas keeps the size it had.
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
  return RenderSvgPicture(size, GeometryPlotTitle(false, false), [&](PlotTarget& target) {
    PlotCanvas canvas;
    canvas.PlotFontName = settings.PlotFontName;
    canvas.MetafileMode = true;
    canvas.PlotMetafileCanvas = &target;
    PlotMapping mapping;
    FramePlotWindows windows;
    windows.GeometryWindow.Open = true;
    windows.GeometryWindow.RefitRequested = true;
    FramePlot2D plot(canvas, mapping, job, state, settings, windows);
    // The lattice drawing may replace a step of 0, so the paint gets a copy and the const program
    // state stays as it was.
    JobDisplayState display = state.Display;
    PaintGeometryPlot2D(plot, display, inputs);
  });
}

bool WriteJobPicture2D(const Job& job, const ProgramState& state, const std::string& path,
                       QSize size) {
  if (path.empty()) return false;
  Settings settings = AppSettings();
  return WritePictureFile(path, RenderGeometrySvg(job, state, settings, size));
}

}  // namespace quorv
