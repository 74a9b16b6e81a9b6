// The saved view of the 3D window: the view boxes, pan, zoom, scroll ranges
// and picture size written into the job's plot layout when the window
// closes, and given back when it opens on a job that holds one. A layout
// read from a file is outside input: it is checked before anything is
// sized from it. Also the neutral view of the job picture, drawn from a
// copy of the state without a window.
#pragma once

#include <QSize>
#include <string>

#include "draw2d/geometry_paint_2d.h"

namespace quorv {

class CameraEdits3D;
struct Job;
struct ProgramState;
struct Settings;
struct TPlotLayout3D;
struct View3DState;

// The largest picture the window draws: 16,384 pixels a side, 24 million in all.
QSize CappedPictureSize3D(QSize size);

// A layout with a zoom below 1 or not finite as 1, a zoom, scroll ranges and
// picture size within the largest picture, negative sizes as 0, and the
// camera (angle, pan, vectors) all 0 when any of it is not finite, so that
// the next paint takes the default view.
TPlotLayout3D CheckedPlotLayout3D(const TPlotLayout3D& layout);

// The window's sizes that the saved view keeps.
struct ViewSizes3D {
  QSize ScrollRanges;  // horizontal, vertical
  QSize Picture;
};

// The view boxes and sizes into job.PlotLayout3D. A rotation vector of
// 0, 0, 0 is stored as such and its third box then shows "0.001".
void SaveView3D(Job& job, ProgramState& state, CameraEdits3D& edits, const ViewSizes3D& sizes);

// What the window shows after ApplyPlotLayout3D.
struct AppliedView3D {
  double Zoom = 1.0;
  bool ZoomedIn = false;   // zoom out and its menu item enabled, the drag hint hidden
  std::string ZoomLabel;   // "Zoom: " and the factor above 1, else empty
  ViewSizes3D Sizes;
};

// The checked layout into the view boxes, the camera, pan and zoom; the eye
// angle is fixed and the next paint writes the camera back.
AppliedView3D ApplyPlotLayout3D(const Job& job, ProgramState& state, CameraEdits3D& edits);

// "Zoom: " and the factor (6:3), empty at a factor of 1 or less.
std::string ZoomLabel3D(double zoom);

// The neutral view of the job picture on a copy of the state and settings:
// no numbers, local axes or axis flags, the default camera, zoom 1, pan 0.
void PreparePictureView3D(ProgramState& state, Settings& settings, View3DState& view);

// The geometry plot in the neutral view as an SVG document of `size`;
// `view` null: the program's.
std::string RenderJobPicture3D(const Job& job, const ProgramState& state, QSize size,
                               const View3DState* view = nullptr);
// Writes it to `path` as a whole or not at all; false when it could not.
bool WriteJobPicture3D(const Job& job, const ProgramState& state, const std::string& path,
                       QSize size = JobPictureSize, const View3DState* view = nullptr);

}  // namespace quorv
