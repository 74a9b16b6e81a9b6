// The geometry plot as the 2D geometry window paints it (font size, title,
// frame and, in node input, the lattice), its SVG recording, and the job
// picture written from it without a window.
#pragma once

#include <QByteArray>
#include <QSize>
#include <string>

namespace quorv {

struct FramePlot2D;
struct Job;
struct JobDisplayState;
struct ProgramState;
struct Settings;

// What the paint reads of the window and of the generation windows.
struct GeometryPaintInputs {
  bool NodeInput = false;  // node input pressed: the lattice may show
  bool PortalGeneratorOpen = false;
  bool PlaneToolOpen = false;
};

// The size of a job picture written without a window: the drawing area of
// a new geometry window.
inline constexpr QSize JobPictureSize{702, 378};

// Draws the geometry plot on the canvas of `plot`, whose targets and window
// fields the caller has set. `display` is the display state the plot reads;
// the lattice drawing may replace a step of 0 in it.
void PaintGeometryPlot2D(FramePlot2D& plot, JobDisplayState& display,
                         const GeometryPaintInputs& inputs);

// The geometry plot of `size` as an SVG document.
QByteArray RenderGeometrySvg(const Job& job, const ProgramState& state, Settings& settings,
                             QSize size, const GeometryPaintInputs& inputs = {});

// Writes the job picture (SVG) to `path` as a whole or not at all; false
// when the file could not be written.
bool WriteJobPicture2D(const Job& job, const ProgramState& state, const std::string& path,
                       QSize size = JobPictureSize);

}  // namespace quorv
