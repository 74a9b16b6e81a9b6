#include "view3d/view_layout_3d.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "draw2d/geometry_window_logic.h"
#include "draw2d/plot_canvas.h"
#include "draw2d/plot_mapping.h"
#include "draw2d/plot_target.h"
#include "draw2d/svg_picture.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/settings.h"
#include "render3d/plot_pass_3d.h"
#include "render3d/view_state_3d.h"

namespace quorv {

namespace {

constexpr double Degrees = 180.0 / std::numbers::pi;

bool Finite3(const std::array<double, 3>& v) {
  return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]);
}

bool AllZero(const std::array<double, 3>& v) {
  return v[0] == 0.0 && v[1] == 0.0 && v[2] == 0.0;
}

std::int32_t CappedSide(std::int32_t v) {
  return std::clamp(v, 0, MaxZoomImageSide);
}

}  // namespace

QSize CappedPictureSize3D(QSize size) {
  int w = std::clamp(size.width(), 0, MaxZoomImageSide);
  int h = std::clamp(size.height(), 0, MaxZoomImageSide);
  const long long pixels = static_cast<long long>(w) * h;
  if (pixels > MaxZoomImagePixels) {
    const double f = std::sqrt(static_cast<double>(MaxZoomImagePixels) / static_cast<double>(pixels));
    w = static_cast<int>(std::floor(w * f));
    h = static_cast<int>(std::floor(h * f));
  }
  return {w, h};
}

TPlotLayout3D CheckedPlotLayout3D(const TPlotLayout3D& layout) {
  TPlotLayout3D l = layout;
  if (!std::isfinite(l.Zoom) || l.Zoom < 1.0) l.Zoom = 1.0;
  l.Zoom = std::min(l.Zoom, static_cast<double>(MaxZoomImageSide));
  if (!std::isfinite(l.SectionHeightScale)) l.SectionHeightScale = 1.0;
  const bool camera = std::isfinite(l.EyeAngle) && std::isfinite(l.PanX) && std::isfinite(l.PanY) &&
                      Finite3(l.RotationVector) && Finite3(l.EyePoint) && Finite3(l.ViewPoint);
  if (!camera) {
    l.EyeAngle = 0.0;
    l.PanX = l.PanY = 0.0;
    l.RotationVector = {};
    l.EyePoint = {};
    l.ViewPoint = {};
  }
  const QSize ranges = CappedPictureSize3D({CappedSide(l.ScrollRangeH), CappedSide(l.ScrollRangeV)});
  l.ScrollRangeH = ranges.width();
  l.ScrollRangeV = ranges.height();
  const QSize picture = CappedPictureSize3D({CappedSide(l.PictureWidth), CappedSide(l.PictureHeight)});
  l.PictureWidth = picture.width();
  l.PictureHeight = picture.height();
  return l;
}

std::string ZoomLabel3D(double zoom) {
  return zoom > 1.0 ? Text(3449) + FormatFixed(zoom, 6, 3) : std::string();
}

void SaveView3D(Job& job, ProgramState& state, CameraEdits3D& edits, const ViewSizes3D& sizes) {
  TPlotLayout3D& l = job.PlotLayout3D;
  const TData3Dplot& p = state.Plot3D;
  for (int k = 0; k < 3; ++k) {
    const auto i = static_cast<std::size_t>(k);
    l.RotationVector[i] = ViewEditValue3D(edits.EditText(7 + k));
    l.EyePoint[i] = ViewEditValue3D(edits.EditText(4 + k));
    l.ViewPoint[i] = ViewEditValue3D(edits.EditText(1 + k));
  }
  if (AllZero(l.RotationVector)) edits.SetEditText(9, "0.001");
  l.ViewStateFlag = p.ViewFlag != 0;
  l.Zoom = p.Zoom3D;
  l.PanX = p.PanX3D;
  l.PanY = p.PanY3D;
  l.ScrollRangeH = sizes.ScrollRanges.width();
  l.ScrollRangeV = sizes.ScrollRanges.height();
  l.PictureWidth = sizes.Picture.width();
  l.PictureHeight = sizes.Picture.height();
  l.EyeAngle = ViewEditValue3D(edits.EditText(10)) / Degrees;
  state.Display.PlotLayoutRead = false;
  state.PlotLayoutStored = true;
}

AppliedView3D ApplyPlotLayout3D(const Job& job, ProgramState& state, CameraEdits3D& edits) {
  const TPlotLayout3D l = CheckedPlotLayout3D(job.PlotLayout3D);
  TData3Dplot& p = state.Plot3D;
  for (int k = 0; k < 3; ++k) {
    const auto i = static_cast<std::size_t>(k);
    edits.SetEditText(7 + k, FormatScientific(l.RotationVector[i], 5));
    edits.SetEditText(4 + k, FormatScientific(l.EyePoint[i], 8));
    edits.SetEditText(1 + k, FormatScientific(l.ViewPoint[i], 10));
  }
  p.PanX3D = l.PanX;
  p.PanY3D = l.PanY;
  p.ViewFlag = l.ViewStateFlag ? 1 : 0;
  p.Zoom3D = l.Zoom;
  // The boxes' change handlers take their values as the user's view: the
  // stored camera, fixed. A part left 0 takes its default at the next paint.
  p.ViewPoint3D = l.ViewPoint;
  p.EyePoint3D = l.EyePoint;
  for (std::size_t k = 0; k < 3; ++k) {
    p.UserViewFixed[k] = !AllZero(l.ViewPoint);
    p.UserViewFixed[3 + k] = !AllZero(l.EyePoint);
    p.UserViewFixed[6 + k] = !AllZero(l.RotationVector);
  }
  if (!AllZero(l.RotationVector)) p.UpVector3D = l.RotationVector;
  p.EyeAngle3D = l.EyeAngle;
  p.EyeAngleUsed3D = l.EyeAngle;
  // The eye angle in the form the write-back uses, so that a view saved
  // again keeps its angle instead of losing digits at every opening.
  edits.SetEditText(10, FormatFixed(l.EyeAngle * Degrees, 6, 3));
  p.UserViewFixed[9] = l.EyeAngle != 0.0;
  p.CameraShown = false;

  AppliedView3D a;
  a.Zoom = l.Zoom;
  a.ZoomedIn = l.Zoom > 1.0;
  a.ZoomLabel = ZoomLabel3D(l.Zoom);
  a.Sizes.ScrollRanges = {l.ScrollRangeH, l.ScrollRangeV};
  a.Sizes.Picture = {l.PictureWidth, l.PictureHeight};
  return a;
}

void PreparePictureView3D(ProgramState& state, Settings& settings, View3DState& view) {
  JobDisplayState& d = state.Display;
  d.ShowNodeNumbers = false;
  d.ShowBeamNumbers = false;
  settings.PlotLocalAxes = false;
  settings.ShowLocalAxisDirection = false;
  d.AxisNormalDirection[0] = false;
  d.AxisNormalDirection[1] = false;
  TData3Dplot& p = state.Plot3D;
  p.UserViewFixed.fill(false);
  p.CameraShown = false;
  p.PanX3D = p.PanY3D = 0.0;
  p.ViewFlag = 0;
  p.Zoom3D = 1.0;
  view.KeepViewCentre3D = false;
  p.MarkBeamOn3D = false;
  p.UpVector3D = {0.0, 0.0, 1.0};
  d.PlotLayoutRead = false;
  state.PlotKind = PlotGeometry;
  d.ResultPlot3D = false;
  view.DisplacementView3D = false;
  view.PlotForTextInsert = false;
  view.Window3DOpen = false;  // nothing is written back
}

std::string RenderJobPicture3D(const Job& job, const ProgramState& state, QSize size,
                               const View3DState* view3d) {
  ProgramState view = state;
  Settings settings = AppSettings();
  View3DState window = view3d != nullptr ? *view3d : AppView3DState();
  PreparePictureView3D(view, settings, window);
  const QByteArray picture = RenderSvgPicture(size, Text(3381), [&](PlotTarget& target) {
    PlotCanvas canvas;
    canvas.PlotFontName = settings.PlotFontName.empty() ? "Arial" : settings.PlotFontName;
    canvas.MetafileMode = true;
    canvas.PlotMetafileCanvas = &target;
    canvas.BeginPlotCanvas();
    SetPlotViewport(canvas, 0, 0, canvas.PlotWidth, canvas.PlotHeight, false);
    if (!settings.PlotFontFixed)
      canvas.PlotFontSize = static_cast<int>(RoundHalfEven((size.width() + size.height()) / 300.0)) + 5;
    else
      canvas.PlotFontSize = settings.PlotFontSize;
    Render3DContext ctx(job, view, settings, &canvas, &window);
    PlotPassWindow3D pass;
    pass.Open = true;
    Paint3DPlot(ctx, pass);
  });
  return picture.toStdString();
}

bool WriteJobPicture3D(const Job& job, const ProgramState& state, const std::string& path,
                       QSize size, const View3DState* view) {
  if (path.empty()) return false;
  return WritePictureFile(path, QByteArray::fromStdString(RenderJobPicture3D(job, state, size, view)));
}

}  // namespace quorv
