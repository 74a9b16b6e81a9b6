/*
 * Turns the node values of one eigenmode into a displacement line along each beam and draws those
 * lines scaled by a factor. ComputeModeShapeLines3D does the costly part once, storing rest places
 * and mode displacements in parallel arrays; DrawModeShapeFrame3D only adds the scaled
 * displacement to the rest place and draws. A still picture runs both in one go. For animation,
 * TModeAnimation3D supplies the fraction of the amplitude, and a kept view is put back into the
 * context before a frame is drawn outside the normal pass.
 */
#include "render3d/eigenmode_plot_3d.h"

#include <cmath>
#include <cstddef>

#include "dynamics/eigen_units.h"
#include "engine3d/beam_axes_3d.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/results.h"
#include "render3d/segment_3d.h"

namespace quorv {

namespace {

using Rows3D = std::array<Point3D, 3>;

// The local axes (rows: x, y, z in global components) of beam b between its
// nodes, without eccentricities; a beam whose ends differ in X and Y by
// less than 1e-5 L counts as vertical.
Rows3D ModeBeamAxes(const Job& job, std::size_t b, const Point3D& a, const Point3D& c, double L) {
  const double dx = c[0] - a[0], dy = c[1] - a[1], dz = c[2] - a[2];
  const double h = std::hypot(dx, dy);
  // A vertical beam has no plan direction, so its plan angle is taken as 0 (sine 0, cosine 1).
  // Without this, rounding noise in dx and dy would decide the axes.
  double sa = 0.0, ca = 1.0;
  if (!(std::fabs(dx) < 1e-5 * L && std::fabs(dy) < 1e-5 * L) && h > 0.0) {
    sa = dy / h;
    ca = dx / h;
  }
  // A beam going straight up gives st = -1 and ct = 0. L has to be above 0, which the caller has
  // checked.
  const double st = -dz / L, ct = h / L;
  const auto& rows = job.BeamProps.PropertyRows;
  // A beam without a property row counts as unrotated about its own axis.
  const double beta = b < rows.size() ? rows[b][Prop3Beta] : 0.0;
  const TDirectionCosines3D d = AxisMatrixFromTerms3D(ca, sa, ct, st, std::cos(beta), std::sin(beta));
  return {Point3D{d.lx, d.mx, d.nx}, Point3D{d.ly, d.my, d.ny}, Point3D{d.lz, d.mz, d.nz}};
}

double Dot(const Point3D& a, const Point3D& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The six mode values of `node`, false when the results hold none.
bool NodeModeValues(const std::vector<std::vector<double>>& nodes, std::size_t node, Point3D& u,
                    Point3D& phi, double r) {
  // Slot 0 of a node's row is not used: translations stand in 1 to 3 and rotations in 4 to 6, so
  // seven entries are needed.
  if (node >= nodes.size() || nodes[node].size() < 7) return false;
  const auto& v = nodes[node];
  u = {v[1], v[2], v[3]};
  phi = {r * v[4], r * v[5], r * v[6]};
  return true;
}

}  // namespace

// Fewer intervals for larger frames keep the number of segments bounded up to 250 beams: 50 * 60 =
// 3000, 100 * 40 = 4000, 250 * 12 = 3000. Above that it grows by 10 per beam.
std::int32_t EigenmodeIntervalCount3D(std::int32_t beamCount) {
  if (beamCount <= 50) return 60;
  if (beamCount <= 100) return 40;
  if (beamCount <= 150) return 25;
  if (beamCount <= 250) return 12;
  return 10;
}

// A and B follow from v(L) = VJ and v'(L) = SJ; the start conditions are met by SI and VI
// directly. Example: L = 2, VI = 0, VJ = 1 and both slopes 0 give A = -0.25 and B = 0.75, so v(1)
// = 0.5 and v(2) = 1.
double ModeShapeCubic3D(double x, double L, double VI, double VJ, double SI, double SJ) {
  const double A = (SI + SJ) / (L * L) + 2.0 * (VI - VJ) / (L * L * L);
  const double B = SJ / (2.0 * L) - 1.5 * A * L - SI / (2.0 * L);
  return ((A * x + B) * x + SI) * x + VI;
}

void ComputeModeShapeLines3D(const Job& job, const Results& results, std::int32_t mode,
                             std::int32_t divisions, TModeShapeLines3D& lines) {
  // Resetting first means that an early return leaves no lines of an earlier mode behind.
  lines = TModeShapeLines3D{};
  lines.Mode = mode;
  lines.Divisions = divisions;
  // The mode number is used directly as index, so entry 0 of ModeShapes is never read.
  if (mode < 1 || static_cast<std::size_t>(mode) >= results.ModeShapes.size() || divisions < 1)
    return;
  const auto& nodes = results.ModeShapes[static_cast<std::size_t>(mode)];
  UnitFactorsDyn3D units;
  GetUnitFactorsDyn3D(job.UnitSystem, units);
  const double r = units.Length;
  const auto n = static_cast<std::size_t>(divisions);
  const std::size_t beams = std::min(static_cast<std::size_t>(std::max(0, job.BeamCount)), job.BeamNodes.size());
  lines.Beams.reserve(beams);
  lines.Base.reserve(beams * (n + 1));
  lines.Shape.reserve(beams * (n + 1));
  for (std::size_t b = 0; b < beams; ++b) {
    const NodeNumber ni = job.BeamNodes[b][0], nj = job.BeamNodes[b][1];
    // Coordinates are stored from 0 and therefore read at number - 1, whereas the mode values are
    // indexed by the node number itself.
    if (ni < 1 || nj < 1 || ni > job.NodeCoords.size() || nj > job.NodeCoords.size()) continue;
    const Point3D& a = job.NodeCoords[ni - 1u];
    const Point3D& c = job.NodeCoords[nj - 1u];
    const double L = std::hypot(c[0] - a[0], c[1] - a[1], c[2] - a[2]);
    Point3D uI, uJ, phiI, phiJ;
    // Writing the test as !(L > 0.0) also rejects a NaN length. A skipped beam adds no block at
    // all, so block k need not belong to beam k.
    if (!(L > 0.0) || !NodeModeValues(nodes, ni, uI, phiI, r) || !NodeModeValues(nodes, nj, uJ, phiJ, r))
      continue;
    const Rows3D R = ModeBeamAxes(job, b, a, c, L);
    const double xI = Dot(R[0], uI), xJ = Dot(R[0], uJ);
    const double vI = Dot(R[1], uI), vJ = Dot(R[1], uJ);
    const double wI = Dot(R[2], uI), wJ = Dot(R[2], uJ);
    // The bending line in local y turns about local z, the one in local z
    // about local y (with the opposite sign): the slopes in local axes.
    const double svI = Dot(R[2], phiI), svJ = Dot(R[2], phiJ);
    const double swI = -Dot(R[1], phiI), swJ = -Dot(R[1], phiJ);
    // From here on the beam is certain to get its full n + 1 points, which keeps Beams, Base and
    // Shape in step.
    lines.Beams.push_back(static_cast<std::int32_t>(b));
    for (std::size_t i = 0; i <= n; ++i) {
      const double t = static_cast<double>(i) / static_cast<double>(n);
      const double x = t * L;
      const double lx = xI + (xJ - xI) * t;
      // The ends take the node values themselves, free of the rounding the cubic would bring at x
      // = L.
      const double ly = i == 0 ? vI : i == n ? vJ : ModeShapeCubic3D(x, L, vI, vJ, svI, svJ);
      const double lz = i == 0 ? wI : i == n ? wJ : ModeShapeCubic3D(x, L, wI, wJ, swI, swJ);
      lines.Base.push_back({a[0] + t * (c[0] - a[0]), a[1] + t * (c[1] - a[1]), a[2] + t * (c[2] - a[2])});
      Point3D g{};
      // The rows of R are the local axes in global components, so summing them weighted by lx, ly
      // and lz turns the displacement back to global axes.
      for (std::size_t k = 0; k < 3; ++k) g[k] = lx * R[0][k] + ly * R[1][k] + lz * R[2][k];
      lines.Shape.push_back(g);
    }
  }
}

void DrawModeShapeFrame3D(Render3DContext& ctx, const TModeShapeLines3D& lines, double factor) {
  const auto n = static_cast<std::size_t>(std::max(0, lines.Divisions));
  if (n == 0) return;
  for (std::size_t k = 0; k < lines.Beams.size(); ++k) {
    // Each block holds n + 1 points: with n = 10, block 2 takes entries 22 to 32.
    const std::size_t first = k * (n + 1);
    if (first + n >= lines.Base.size()) break;
    const auto at = [&](std::size_t i) {
      const Point3D& p = lines.Base[first + i];
      const Point3D& s = lines.Shape[first + i];
      return Point3D{p[0] + factor * s[0], p[1] + factor * s[1], p[2] + factor * s[2]};
    };
    Point3D previous = at(0);
    for (std::size_t j = 1; j <= n; ++j) {
      const Point3D next = at(j);
      std::int32_t code = lines.Beams[k];
      Draw3DBeam(ctx, previous, next, code, ColourRed, ColourSilver, "AA", false, false, false, false, 0.0);
      previous = next;
    }
  }
}

// With Count = 20 and a fresh Start the index runs 20, 20, 19 and so on to -20, -20, -19 and back
// up, a full cycle of 82 steps.
void TModeAnimation3D::Step() {
  Index += Descending ? -1 : 1;
  if (Index == Count + 1) {
    Descending = true;
    Index -= 1;
  } else if (Index == -Count - 1) {
    Descending = false;
    Index += 1;
  }
}

// A field that frame drawing comes to depend on has to be added both here and in
// ApplyModeShapeView3D, otherwise frames would use whatever the context then holds.
TModeShapeView3D KeepModeShapeView3D(const Render3DContext& ctx) {
  TModeShapeView3D v;
  v.PlotWidth = ctx.PlotWidth;
  v.PlotHeight = ctx.PlotHeight;
  v.PageOffsetX = ctx.PageOffsetX;
  v.PageOffsetY = ctx.PageOffsetY;
  v.PlotRect3D = ctx.PlotRect3D;
  v.DeviceWindow3D = ctx.DeviceWindow3D;
  v.ModelBox3D = ctx.ModelBox3D;
  v.Camera = ctx.Camera;
  return v;
}

void ApplyModeShapeView3D(Render3DContext& ctx, const TModeShapeView3D& v) {
  ctx.PlotWidth = v.PlotWidth;
  ctx.PlotHeight = v.PlotHeight;
  ctx.PageOffsetX = v.PageOffsetX;
  ctx.PageOffsetY = v.PageOffsetY;
  ctx.PlotRect3D = v.PlotRect3D;
  ctx.DeviceWindow3D = v.DeviceWindow3D;
  ctx.ModelBox3D = v.ModelBox3D;
  ctx.Camera = v.Camera;
}

// The lines are computed anew at each call. The camera and the plot rectangle must already be set
// in ctx.
void DrawEigenmodeShape3D(Render3DContext& ctx) {
  const std::int32_t n = EigenmodeIntervalCount3D(ctx.job.BeamCount);
  ctx.DivisionCount = ctx.Plot3DValue = n;
  TModeShapeLines3D lines;
  ComputeModeShapeLines3D(ctx.job, ctx.State.results, ctx.EigenmodeNo3D, n, lines);
  // Without animation one frame of one: the full amplitude.
  DrawModeShapeFrame3D(ctx, lines, ctx.EigenmodeAmplitude3D);
}

}  // namespace quorv
