/*
 * Turns model coordinates into device pixels of the 3D plot and works out the axes of one beam.
 * The steps hand their results on through the render context: the model box gives the view point,
 * box and view point give the eye and its angle, and these with the up vector give the camera axes
 * that a point is projected with. ComputeViewPoint3D therefore has to run before
 * ComputeEyePoint3D, and SetupCamera3D after both. SetDeviceWindow3D supplies the pixel scale and
 * also resets the up vector, so it too belongs before SetupCamera3D. View values that the user
 * fixed are kept throughout.
 */
#include "render3d/camera_3d.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "draw2d/plot_canvas.h"
#include "engine3d/beam_axes_3d.h"
#include "model/job.h"
#include "model/number_format.h"
#include "model/program_state.h"

namespace quorv {

namespace {

// An empty box starts inverted, minimum 1e32 and maximum -1e32, so the first point sets both. If
// nothing is added its centres are still 0, and its huge diagonal runs into EyeLimit.
constexpr double BoxStart = 1e32;
constexpr double EyeLimit = 1e10;
constexpr double SmallEyeAngle = 0.087;  // about 5 degrees

// The box holds a minimum and maximum per axis: entries 0 and 1 for X, 2 and 3 for Y, 4 and 5 for
// Z.
void Extend(TModelBox3D& box, const Point3D& p) {
  for (int k = 0; k < 3; ++k) {
    // std::min and std::max keep the box when a coordinate is NaN.
    box[2 * k] = std::min(box[2 * k], p[k]);
    box[2 * k + 1] = std::max(box[2 * k + 1], p[k]);
  }
}

double Centre(const TModelBox3D& box, int axis) {
  return (box[2 * axis] + box[2 * axis + 1]) / 2.0;
}

double BoxDiagonal(const TModelBox3D& box) {
  return VectorLength3D({box[1] - box[0], box[3] - box[2], box[5] - box[4]});
}

// The two directions spanned by a lattice plane and the one across it.
struct PlaneAxes {
  int first;
  int second;
  int across;
};

// For an unknown kind this returns false and leaves the axes alone; the caller then adds no
// lattice to the box.
bool AxesOfPlane(std::int32_t kind, PlaneAxes& axes) {
  switch (kind) {
    case LatticePlaneXY:
      axes = {0, 1, 2};
      return true;
    case LatticePlaneXZ:
      axes = {0, 2, 1};
      return true;
    case LatticePlaneYZ:
      axes = {1, 2, 0};
      return true;
    default:
      return false;
  }
}

// The lattice points of the active plane into Plot3D, and the box round them.
void GatherLatticePlane(Render3DContext& ctx, TModelBox3D& box) {
  TData3Dplot& plot = ctx.State.Plot3D;
  PlaneAxes axes{};
  if (!AxesOfPlane(plot.LatticePlaneKind, axes)) return;
  const std::array<std::int32_t, 3> counts = LatticeIntervalCounts3D(plot);
  const std::int32_t a = counts[static_cast<std::size_t>(axes.first)];
  const std::int32_t b = counts[static_cast<std::size_t>(axes.second)];
  plot.LatticePointCount = (a + 1) * (b + 1);
  // Points are numbered from 1 and entry 0 stays unused: 4 by 3 intervals give 5 * 4 = 20 points
  // in 21 entries.
  const auto size = static_cast<std::size_t>(plot.LatticePointCount) + 1;
  plot.LatticePoints3D.assign(size, Point3D{});
  plot.LatticeScreenPoints3D.Resize(size);

  const Point3D minimum{plot.PlaneXMin, plot.PlaneYMin, plot.PlaneZMin};
  const Point3D step{plot.PlaneXStep, plot.PlaneYStep, plot.PlaneZStep};
  std::size_t n = 0;
  double c1 = minimum[static_cast<std::size_t>(axes.first)];
  for (std::int32_t i = 0; i <= a; ++i) {
    double c2 = minimum[static_cast<std::size_t>(axes.second)];
    for (std::int32_t j = 0; j <= b; ++j) {
      // The second axis runs fastest, so point (i, j) has index i * (b + 1) + j + 1; with b = 3,
      // point (2, 1) is number 10.
      Point3D& p = plot.LatticePoints3D[++n];
      p[static_cast<std::size_t>(axes.first)] = c1;
      p[static_cast<std::size_t>(axes.second)] = c2;
      p[static_cast<std::size_t>(axes.across)] = plot.LatticePlaneCoord;
      Extend(box, p);
      c2 += step[static_cast<std::size_t>(axes.second)];
    }
    c1 += step[static_cast<std::size_t>(axes.first)];
  }
  // A plane has no thickness of its own. For XY and YZ the box gets a depth of 1 across it: an XY
  // plane at Z = 2 gives Z 2..3. This happens before the nodes are added, which can still widen
  // the box.
  switch (plot.LatticePlaneKind) {
    case LatticePlaneXY:
      if (box[5] == box[4]) box[5] = box[4] + 1.0;
      break;
    case LatticePlaneXZ:
      // The plane's own Y does not count: the box keeps Y 0..0.
      box[2] = 0.0;
      box[3] = 0.0;
      break;
    default:
      if (box[1] == box[0]) box[1] = box[0] + 1.0;
      break;
  }
}

}  // namespace

double VectorLength3D(const Point3D& v) {
  // hypot: a model with huge coordinates keeps a finite length.
  return std::hypot(v[0], v[1], v[2]);
}

void VectorDifference3D(const Point3D& a, const Point3D& b, Point3D& r) {
  r = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

void CrossProduct3D(const Point3D& a, const Point3D& b, Point3D& r) {
  r = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double DotProduct3D(const Point3D& a, const Point3D& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// With a zero or non-finite length r is not written, so the caller's earlier vector stays in
// force.
void NormalizeVector3D(const Point3D& v, Point3D& r, double length) {
  if (length == 0.0 || !std::isfinite(length)) return;
  const Point3D q{v[0] / length, v[1] / length, v[2] / length};
  if (!std::isfinite(q[0]) || !std::isfinite(q[1]) || !std::isfinite(q[2])) return;
  r = q;
}

void SetDeviceWindow3D(Render3DContext& ctx) {
  TPlotRect3D& r = ctx.PlotRect3D;
  r.Left = ctx.PageOffsetX + ctx.PlotLeftMargin3D;
  r.Top = ctx.PageOffsetY + DeviceRound(0.1 * ctx.PlotHeight);
  r.Right = ctx.PageOffsetX + ctx.PlotWidth - 1;
  r.Bottom = ctx.PageOffsetY + ctx.PlotHeight - 1;
  TDeviceWindow3D& d = ctx.DeviceWindow3D;
  // Projected x from -1 to 1 spans the rectangle: Left 100 and Right 899 give scale 399.5 and
  // origin 499.5. The y scale is negative because device y grows downwards, so y = 1 lands on Top.
  d.sx = (r.Right - r.Left) / 2.0;
  d.ox = r.Left + d.sx;
  d.sy = (r.Top - r.Bottom) / 2.0;
  d.oy = r.Bottom + d.sy;
  // Without "fill window" both axes take the smaller scale, so that the frame
  // keeps its proportions, centred in the rectangle.
  if (!ctx.FillPlotWindow) {
    // The smaller size is taken without sign and each sign put back, which keeps y flipped: 400
    // and -300 become 300 and -300.
    const double scale = std::min(std::fabs(d.sx), std::fabs(d.sy));
    d.sx = std::copysign(scale, d.sx);
    d.sy = std::copysign(scale, d.sy);
  }

  TData3Dplot& plot = ctx.State.Plot3D;
  const std::array<double, 3> reset{0.0, 0.0, ctx.AxisNormalDirection[2] ? 1.0 : -1.0};
  for (std::size_t k = 0; k < 3; ++k)
    if (!plot.UserViewFixed[TData3Dplot::FixedUp + k]) plot.UpVector3D[k] = reset[k];
}

void ProjectedToDevice3D(const Render3DContext& ctx, int& devX, int& devY, double x, double y) {
  devX = DeviceRound(ctx.DeviceWindow3D.sx * x + ctx.DeviceWindow3D.ox);
  devY = DeviceRound(ctx.DeviceWindow3D.sy * y + ctx.DeviceWindow3D.oy);
}

std::array<std::int32_t, 3> LatticeIntervalCounts3D(const TData3Dplot& plot) {
  const auto count = [](double min, double max, double step) -> std::int32_t {
    // The range is rounded to whole steps: 0..10 by 2.5 gives 4. A zero step gives infinity or NaN
    // and so 0 intervals, which still leaves one lattice point on that axis. The cap is applied
    // while the number is a double, so the conversion to integer stays in range.
    const double n = std::fabs(std::nearbyint((max - min) / step));
    if (!std::isfinite(n)) return 0;
    return static_cast<std::int32_t>(std::min(n, static_cast<double>(MaxLatticeIntervals3D)));
  };
  return {count(plot.PlaneXMin, plot.PlaneXMax, plot.PlaneXStep),
          count(plot.PlaneYMin, plot.PlaneYMax, plot.PlaneYStep),
          count(plot.PlaneZMin, plot.PlaneZMax, plot.PlaneZStep)};
}

void ComputeModelBox3D(Render3DContext& ctx, bool noCube) {
  TModelBox3D box{BoxStart, -BoxStart, BoxStart, -BoxStart, BoxStart, -BoxStart};
  if (ctx.PlotKind == PlotGeometry && ctx.State.Plot3D.LatticePlaneActive)
    GatherLatticePlane(ctx, box);

  // Plot nodes count from 1; entry 0 is skipped.
  for (std::size_t n = 1; n < ctx.PlotNodes3D.size(); ++n) Extend(box, ctx.PlotNodes3D[n]);

  // Nodes that no beam uses are drawn on their own and count too.
  const Job& job = ctx.job;
  // A negative count has to become 0 before the cast, or it would turn into a huge unsigned size.
  const auto nodeCount =
      static_cast<std::size_t>(std::max<std::int32_t>(0, job.NodeCount));
  // Indexed by node number, which starts at 1, whereas NodeCoords starts at 0. Beam ends beyond
  // the node count are ignored.
  std::vector<bool> used(nodeCount + 1, false);
  const std::size_t beams =
      std::min(static_cast<std::size_t>(std::max<std::int32_t>(0, job.BeamCount)),
               job.BeamNodes.size());
  for (std::size_t b = 0; b < beams; ++b)
    for (const NodeNumber node : job.BeamNodes[b])
      if (node <= nodeCount) used[node] = true;
  const std::size_t coords = std::min(nodeCount, job.NodeCoords.size());
  for (std::size_t n = 1; n <= coords; ++n)
    if (!used[n]) Extend(box, job.NodeCoords[n - 1]);

  // The cube gives all axes the widest range: X 0..10, Y 0..4 and Z 0..3 become 0..10 three times.
  // The three centres are then equal, which the default view point relies on.
  if (!noCube && !ctx.BeamInputMode) {
    const double lo = std::min({BoxStart, box[0], box[2], box[4]});
    const double hi = std::max({-BoxStart, box[1], box[3], box[5]});
    box = {lo, hi, lo, hi, lo, hi};
  }
  ctx.ModelBox3D = box;
}

void ComputeViewPoint3D(Render3DContext& ctx) {
  ComputeModelBox3D(ctx, ctx.BeamInputMode ? true : ctx.FullScreen3D);
  TData3Dplot& plot = ctx.State.Plot3D;
  const TModelBox3D& box = ctx.ModelBox3D;
  // The box is no cube here, so each axis takes its own centre. In the other mode, edited view
  // settings leave the view point as it was.
  if (ctx.BeamInputMode || ctx.FullScreen3D) {
    for (int k = 0; k < 3; ++k)
      if (!plot.UserViewFixed[TData3Dplot::FixedView + k]) plot.ViewPoint3D[k] = Centre(box, k);
  } else if (!plot.ViewEditsChanged) {
    // The centre of the cube: the view point lies on its space diagonal.
    const double m = (Centre(box, 0) + Centre(box, 1) + Centre(box, 2)) / 3.0;
    for (int k = 0; k < 3; ++k)
      if (!plot.UserViewFixed[TData3Dplot::FixedView + k]) plot.ViewPoint3D[k] = m;
  }
}

void ComputeEyePoint3D(Render3DContext& ctx) {
  TData3Dplot& plot = ctx.State.Plot3D;
  const TModelBox3D& box = ctx.ModelBox3D;
  // The default angle is the one under which the model diagonal is seen,
  // also when the user fixed the eye X.
  const double D = BoxDiagonal(box);
  plot.ModelCentre3D = {Centre(box, 0), Centre(box, 1), Centre(box, 2)};
  Point3D& eye = plot.EyePoint3D;
  if (!plot.UserViewFixed[TData3Dplot::FixedEye]) {
    // For a cube 0..10 the diagonal D is 17.32, so x = 866.03, rounded to 866. Values up to 1 are
    // not rounded, since a tiny model would otherwise get its eye at 0.
    double x = 50.0 * D;
    if (std::fabs(x) > EyeLimit) x = EyeLimit;
    if (x > 1.0) x = static_cast<double>(RoundHalfEven(x));
    eye[0] = x;
    plot.LastDefaultEye3D[0] = x;
  }
  if (!plot.UserViewFixed[TData3Dplot::FixedEye + 1]) {
    eye[1] = 0.8 * eye[0];
    plot.LastDefaultEye3D[1] = eye[1];
  }
  if (!plot.UserViewFixed[TData3Dplot::FixedEye + 2]) {
    eye[2] = 1.2 * eye[0];
    plot.LastDefaultEye3D[2] = eye[2];
  }
  // The factors 1, 0.8 and 1.2 average to 1, so with nothing fixed the mean equals the eye X: 866,
  // 692.8 and 1039.2 give 866. A fixed coordinate takes part in the mean but is not overwritten.
  if (!ctx.FullScreen3D && !plot.ViewEditsChanged && !ctx.BeamInputMode) {
    // On the space diagonal, 50 D out in each coordinate.
    const double mean = (eye[0] + eye[1] + eye[2]) / 3.0;
    for (int k = 0; k < 3; ++k)
      if (!plot.UserViewFixed[TData3Dplot::FixedEye + k]) eye[k] = mean;
    plot.LastDefaultEye3D = {mean, mean, mean};
  }
  // A fixed angle of 0 counts as not set and is computed after all.
  if (plot.UserViewFixed[TData3Dplot::FixedAngle] && plot.EyeAngle3D != 0.0) return;
  Point3D d{};
  VectorDifference3D(eye, plot.ViewPoint3D, d);
  double distance = VectorLength3D(d);
  if (distance == 0.0) distance = 1.0;
  // With the eye at 866 and the view point at 5 on each axis, the distance is 1491.3 and the angle
  // atan(17.32 / 1491.3), about 0.0116 radians.
  plot.EyeAngleUsed3D = std::atan(D / distance);
  plot.EyeAngle3D = plot.EyeAngleUsed3D;
}

void SetupCamera3D(Render3DContext& ctx) {
  TData3Dplot& plot = ctx.State.Plot3D;
  // The comparison is negated so that NaN also falls back to the small angle; an angle near 0
  // would make the division by the sine below blow up.
  if (!(std::fabs(plot.EyeAngleUsed3D) >= 1e-10) || !std::isfinite(plot.EyeAngleUsed3D))
    plot.EyeAngleUsed3D = SmallEyeAngle;
  const double a = plot.EyeAngleUsed3D;
  TCamera3D& cam = ctx.Camera;
  // The cotangent of half the angle: a point seen at half the angle off the axis projects to 1,
  // the window edge. For 0.087 the factor is about 22.97.
  cam.FocalFactor = std::cos(a / 2.0) / std::sin(a / 2.0);

  Point3D d{};
  VectorDifference3D(plot.ViewPoint3D, plot.EyePoint3D, d);
  // w points from the eye to the view point, u to the right and v upwards. The order matters, as v
  // is built from u and w. If the up vector is parallel to the view direction, the cross product
  // is zero and u keeps its earlier value.
  NormalizeVector3D(d, cam.w, VectorLength3D(d));
  Point3D c{};
  CrossProduct3D(d, plot.UpVector3D, c);
  NormalizeVector3D(c, cam.u, VectorLength3D(c));
  CrossProduct3D(cam.u, cam.w, c);
  NormalizeVector3D(c, cam.v, VectorLength3D(c));

  const Point3D& eye = plot.EyePoint3D;
  // These offsets put the eye at the origin of the camera coordinates.
  cam.Offset = {-DotProduct3D(cam.u, eye), -DotProduct3D(cam.v, eye), -DotProduct3D(cam.w, eye)};
}

// X and Y carry the focal factor but are not yet divided; W is the plain depth along the view
// direction, positive in front of the eye.
TCameraPoint3D CameraCoordinates3D(const Render3DContext& ctx, const Point3D& p) {
  const TCamera3D& cam = ctx.Camera;
  return {cam.FocalFactor * (DotProduct3D(cam.u, p) + cam.Offset[0]),
          cam.FocalFactor * (DotProduct3D(cam.v, p) + cam.Offset[1]),
          DotProduct3D(cam.w, p) + cam.Offset[2]};
}

// A point level with the eye has W = 0 and passes undivided, which avoids infinite coordinates.
void PerspectiveDivide3D(double X, double Y, double W, double& x, double& y) {
  if (W != 0.0) {
    x = X / W;
    y = Y / W;
  } else {
    x = X;
    y = Y;
  }
}

void ProjectPoint3D(const Render3DContext& ctx, const Point3D& p, int& devX, int& devY) {
  const TCameraPoint3D c = CameraCoordinates3D(ctx, p);
  double x = 0.0, y = 0.0;
  // The pan is added before the division, so its effect shrinks with depth: a pan of 2 at W = 100
  // moves the point by 0.02 of the x scale.
  PerspectiveDivide3D(c.X + ctx.State.Plot3D.PanX3D, c.Y - ctx.State.Plot3D.PanY3D, c.W, x, y);
  ProjectedToDevice3D(ctx, devX, devY, x, y);
}

// The beam index starts at 0. An index out of range changes nothing in ctx.Beam.
void RenderBeamAxes3D(Render3DContext& ctx, std::int32_t beam) {
  const Job& job = ctx.job;
  if (beam < 0 || beam >= job.BeamCount) return;
  const auto b = static_cast<std::size_t>(beam);
  if (b >= job.BeamNodes.size()) return;
  TCurrentBeam3D& c = ctx.Beam;
  const bool eccentric = job.EccentricConnections3D && b < job.BeamEccentricities.size();

  // The offset picks the end's three eccentricities: 0 for the first end, 3 for the second. An
  // invalid node number leaves that end's coordinates as they were.
  const auto takeEnd = [&](NodeNumber node, std::size_t offset, double& x, double& y, double& z) {
    if (node < 1 || node > job.NodeCount || node > job.NodeCoords.size()) return;
    const Point3D& p = job.NodeCoords[node - 1u];
    x = p[0];
    y = p[1];
    z = p[2];
    if (eccentric) {
      const auto& e = job.BeamEccentricities[b];
      x += e[offset];
      y += e[offset + 1];
      z += e[offset + 2];
    }
  };
  takeEnd(job.BeamNodes[b][0], 0, c.BeamXI, c.BeamYI, c.BeamZI);
  takeEnd(job.BeamNodes[b][1], 3, c.BeamXJ, c.BeamYJ, c.BeamZJ);

  const double dx = c.BeamXJ - c.BeamXI;
  const double dy = c.BeamYJ - c.BeamYI;
  const double dz = c.BeamZJ - c.BeamZI;
  const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
  c.BeamLength = L;
  // The tolerance is relative to the length. A beam within it of the vertical has no reliable plan
  // direction, so the plan angle is set to 0.
  const double t = 0.00001 * L;
  const double h2 = dx * dx + dy * dy;
  const double h = std::sqrt(h2);
  if (std::fabs(dy) < t && std::fabs(dx) < t) {
    c.BeamSinPlan = 0.0;
    c.BeamCosPlan = 1.0;
  } else {
    // A beam of zero length ends here, because its tolerance is 0 as well; the length is already
    // stored, but the slope and rotation keep their earlier values.
    if (h2 == 0.0) return;
    c.BeamSinPlan = dy / h;
    c.BeamCosPlan = dx / h;
  }
  if (L == 0.0) return;
  // The sine is negative for a beam that rises towards its second end: from (0, 0, 0) to (3, 0, 4)
  // the length is 5, the sine -0.8 and the cosine 0.6.
  c.BeamSinSlope = (c.BeamZI - c.BeamZJ) / L;
  c.BeamCosSlope = h / L;

  const auto& rows = job.BeamProps.PropertyRows;
  const double beta = b < rows.size() ? rows[b][Prop3Beta] : 0.0;
  c.BeamCosBeta = std::cos(beta);
  c.BeamSinBeta = std::sin(beta);

  const TDirectionCosines3D d = AxisMatrixFromTerms3D(c.BeamCosPlan, c.BeamSinPlan, c.BeamCosSlope,
                                                      c.BeamSinSlope, c.BeamCosBeta, c.BeamSinBeta);
  c.BeamRotation = {{{d.lx, d.mx, d.nx}, {d.ly, d.my, d.ny}, {d.lz, d.mz, d.nz}}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) c.BeamRotationT[i][j] = c.BeamRotation[j][i];
}

}  // namespace quorv
