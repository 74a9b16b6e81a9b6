#include "render3d/geometry_plot_3d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string>

#include "draw2d/plot_canvas.h"
#include "model/job.h"
#include "model/program_state.h"
#include "render3d/camera_3d.h"
#include "render3d/segment_3d.h"
#include "render3d/view_state_3d.h"

namespace quorv {

namespace {

constexpr std::int32_t MarkedRed = 255;

const Point3D& PlotNode(const Render3DContext& ctx, std::int32_t n) {
  static const Point3D origin{};
  if (n < 1 || static_cast<std::size_t>(n) >= ctx.PlotNodes3D.size()) return origin;
  return ctx.PlotNodes3D[static_cast<std::size_t>(n)];
}

void LatticeLine(Render3DContext& ctx, const Point3D& a, const Point3D& b, TColour colour) {
  std::int32_t code = 0;
  Draw3DBeam(ctx, a, b, code, colour, colour, "R", true, false, false, false, 0.0);
}

// The grid of one plane at coordinate `across`, in `colour`.
void GridAt(Render3DContext& ctx, double across, TColour colour) {
  const TData3Dplot& p = ctx.State.Plot3D;
  const std::array<std::int32_t, 3> counts = LatticeIntervalCounts3D(p);
  const std::array<double, 3> min{p.PlaneXMin, p.PlaneYMin, p.PlaneZMin};
  const std::array<double, 3> max{p.PlaneXMax, p.PlaneYMax, p.PlaneZMax};
  const std::array<double, 3> step{p.PlaneXStep, p.PlaneYStep, p.PlaneZStep};
  int first = 0, second = 1, third = 2;
  if (p.LatticePlaneKind == LatticePlaneXZ) {
    second = 2;
    third = 1;
  } else if (p.LatticePlaneKind == LatticePlaneYZ) {
    first = 1;
    second = 2;
    third = 0;
  } else if (p.LatticePlaneKind != LatticePlaneXY) {
    return;
  }
  const auto point = [&](double a, double b) {
    Point3D q{};
    q[static_cast<std::size_t>(first)] = a;
    q[static_cast<std::size_t>(second)] = b;
    q[static_cast<std::size_t>(third)] = across;
    return q;
  };
  const auto f = static_cast<std::size_t>(first);
  const auto s = static_cast<std::size_t>(second);
  double v = min[f];
  for (std::int32_t i = 0; i <= counts[f]; ++i, v += step[f])
    LatticeLine(ctx, point(v, max[s]), point(v, min[s]), colour);
  v = min[s];
  for (std::int32_t i = 0; i <= counts[s]; ++i, v += step[s])
    LatticeLine(ctx, point(max[f], v), point(min[f], v), colour);
}

double PlaneIndexValue(const std::array<double, 3>& values, std::int32_t kind) {
  return kind >= 1 && kind <= 3 ? values[static_cast<std::size_t>(kind - 1)] : 0.0;
}

}  // namespace

void DrawFrameLines3D(Render3DContext& ctx, bool alternative) {
  TScreenPoints3D& points = ctx.State.Plot3D.ScreenPoints3D;
  const std::size_t needed = 6 * (static_cast<std::size_t>(std::max(0, ctx.job.NodeCount)) + 1) + 2;
  if (points.Size() < needed) points.Resize(needed);

  const std::vector<TBeamPlotState3D>& states = ctx.job.BeamPlotState3D;
  const std::vector<std::int32_t>& ends = ctx.PlotEnds3D;
  for (std::int32_t b = 1; b <= ctx.job.BeamCount; ++b) {
    const auto e = static_cast<std::size_t>(2 * b);
    if (e >= ends.size() || ends[e - 1] == 0 || ends[e] == 0) continue;
    const std::int32_t I = std::abs(ends[e - 1]);
    const std::int32_t J = std::abs(ends[e]);
    const std::string kind = "G" + std::to_string(I) + "," + std::to_string(J) + ",";
    TColour colour = alternative ? ColourGreen : ColourBlue;
    const auto s = static_cast<std::size_t>(b - 1);
    if (s < states.size() && states[s].Colour == MarkedRed) colour = ColourRed;
    std::int32_t code = 2 * b;
    Draw3DBeam(ctx, PlotNode(ctx, I), PlotNode(ctx, J), code, colour, ColourSilver, kind, true,
               false, true, true, 0.0);
  }
  if (ctx.State.Plot3D.LatticePlaneActive) DrawLatticeGrid3D(ctx, ctx.State.Plot3D.LatticeCopyMode);
}

void DrawLatticeGrid3D(Render3DContext& ctx, bool copyMode) {
  const TData3Dplot& p = ctx.State.Plot3D;
  const double at =
      copyMode ? PlaneIndexValue(ctx.View->LatticeCopyFrom, p.LatticePlaneKind) : p.LatticePlaneCoord;
  GridAt(ctx, at, ColourSilver);
  if (copyMode) GridAt(ctx, PlaneIndexValue(ctx.View->LatticeCopyTo, p.LatticePlaneKind), ColourGreen);
}

double MassCubeHalfEdge3D(const Render3DContext& ctx) {
  const TModelBox3D& b = ctx.ModelBox3D;
  const double u = 0.0075 * VectorLength3D({b[1] - b[0], b[3] - b[2], b[5] - b[4]});
  return u == 0.0 || !std::isfinite(u) ? 5.0 : u;
}

void DrawAddedMasses3D(Render3DContext& ctx) {
  const Job& job = ctx.job;
  if (!job.MassesPresent) return;
  const double u = MassCubeHalfEdge3D(ctx);
  if (ctx.Canvas != nullptr) {
    ctx.Canvas->SetPlotFont(ctx.PlotFontSize - 1, ColourMaroon, false);
    const TPlotRect3D& r = ctx.PlotRect3D;
    // The same words in every language.
    ctx.Canvas->TextOutDevice(ctx.PageOffsetX + DeviceRound(0.25 * (r.Right - r.Left)),
                              ctx.PageOffsetY + DeviceRound(0.6 * (r.Top - ctx.PageOffsetY)),
                              "Added mass");
  }
  static constexpr std::array<std::array<int, 2>, 12> Edges{{{0, 1}, {1, 2}, {2, 3}, {3, 0},
                                                             {4, 5}, {5, 6}, {6, 7}, {7, 4},
                                                             {0, 4}, {1, 5}, {2, 6}, {3, 7}}};
  const std::size_t rows = job.NodeMasses.size();
  for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
    const auto row = static_cast<std::size_t>(n - 1);
    if (row >= rows) break;
    const std::array<double, 4>& m = job.NodeMasses[row];
    if (m[0] == 0.0 && m[1] == 0.0 && m[2] == 0.0 && m[3] == 0.0) continue;
    const Point3D& c = PlotNode(ctx, n);
    std::array<Point3D, 8> k{};
    const std::array<std::array<double, 2>, 4> square{{{-u, u}, {u, u}, {u, -u}, {-u, -u}}};
    for (std::size_t i = 0; i < 4; ++i) {
      k[i] = {c[0] + square[i][0], c[1] + square[i][1], c[2] - u};
      k[i + 4] = {c[0] + square[i][0], c[1] + square[i][1], c[2] + u};
    }
    for (const auto& edge : Edges) {
      std::int32_t code = 0;
      Draw3DBeam(ctx, k[static_cast<std::size_t>(edge[0])], k[static_cast<std::size_t>(edge[1])],
                 code, ColourMaroon, ColourMaroon, "E", false, false, false, false, 0.0);
    }
  }
}

}  // namespace quorv
