#include "render3d/frame_symbols_3d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "engine3d/band_system_3d.h"
#include "model/job.h"
#include "model/program_state.h"
#include "render3d/camera_3d.h"
#include "render3d/segment_3d.h"

namespace quorv {

namespace {

// A support component at or above this is free.
constexpr double FreeSupport = 9e27;

struct Segmenter {
  Render3DContext& ctx;
  void operator()(const Point3D& a, const Point3D& b, std::int32_t index, TColour colour,
                  const char* kind, bool arrow = true) const {
    std::int32_t code = index;
    Draw3DBeam(ctx, a, b, code, colour, ColourSilver, kind, arrow, false, false, false, 0.0);
  }
};

Point3D Moved(const Point3D& p, std::size_t axis, double by) {
  Point3D q = p;
  q[axis] += by;
  return q;
}

Point3D Along(const Point3D& p, const Point3D& direction, double by) {
  return {p[0] + by * direction[0], p[1] + by * direction[1], p[2] + by * direction[2]};
}

Point3D Between(const Point3D& a, const Point3D& b, double t) {
  return {a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]), a[2] + t * (b[2] - a[2])};
}

bool NodeOfJob(const Render3DContext& ctx, std::int64_t node) {
  return node >= 1 && node <= ctx.job.NodeCount &&
         static_cast<std::size_t>(node) < ctx.PlotNodes3D.size();
}

const Point3D& NodePoint(const Render3DContext& ctx, std::int64_t node) {
  return ctx.PlotNodes3D[static_cast<std::size_t>(node)];
}

// The end nodes of beam b when both lie in the job.
bool BeamEnds(const Render3DContext& ctx, std::int32_t beam, Point3D& i, Point3D& j) {
  const Job& job = ctx.job;
  if (beam < 1 || beam > job.BeamCount || static_cast<std::size_t>(beam - 1) >= job.BeamNodes.size())
    return false;
  const auto& n = job.BeamNodes[static_cast<std::size_t>(beam - 1)];
  if (!NodeOfJob(ctx, n[0]) || !NodeOfJob(ctx, n[1])) return false;
  i = NodePoint(ctx, n[0]);
  j = NodePoint(ctx, n[1]);
  return true;
}

TColour AxisColour(std::size_t axis) {
  return axis == 0 ? ColourRed : axis == 1 ? ColourGreen : ColourMaroon;
}

// The four edges of a square of half side h round `centre`, perpendicular
// to `axis`, with both diagonals when asked.
void Square(const Segmenter& seg, const Point3D& centre, std::size_t axis, double h, TColour colour,
            const char* kind, bool diagonals) {
  const std::size_t p = (axis + 1) % 3, q = (axis + 2) % 3;
  const auto corner = [&](double sp, double sq) {
    Point3D c = centre;
    c[p] += sp * h;
    c[q] += sq * h;
    return c;
  };
  const std::array<Point3D, 4> c{corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)};
  for (std::size_t k = 0; k < 4; ++k) seg(c[k], c[(k + 1) % 4], -1, colour, kind);
  if (!diagonals) return;
  seg(c[0], c[2], -1, colour, kind);
  seg(c[1], c[3], -1, colour, kind);
}

void Pyramid(const Segmenter& seg, const Point3D& node, double d) {
  const Point3D base = Moved(node, 2, -2.0 * d);
  const std::array<Point3D, 4> c{Point3D{base[0] - d, base[1] - d, base[2]},
                                 Point3D{base[0] + d, base[1] - d, base[2]},
                                 Point3D{base[0] + d, base[1] + d, base[2]},
                                 Point3D{base[0] - d, base[1] + d, base[2]}};
  for (std::size_t k = 0; k < 4; ++k) seg(c[k], c[(k + 1) % 4], -1, ColourFuchsia, "VS");
  for (const Point3D& corner : c) seg(corner, node, -1, ColourFuchsia, "VS");
}

void Cube(const Segmenter& seg, const Point3D& node, double d) {
  const auto corner = [&](int k) {
    return Point3D{node[0] + ((k & 1) != 0 ? d : -d), node[1] + ((k & 2) != 0 ? d : -d),
                   node[2] + ((k & 4) != 0 ? d : -d)};
  };
  // Edges join corners that differ in one coordinate.
  for (int k = 0; k < 8; ++k)
    for (int bit : {1, 2, 4})
      if ((k & bit) == 0) seg(corner(k), corner(k | bit), -1, ColourBlack, "VV");
}

// The lattice grid in the plane through `at` normal to `normal`.
void LatticeGrid(const Segmenter& seg, const TModelBox3D& box, const std::array<std::int32_t, 3>& n,
                 std::size_t normal, double at) {
  const auto lo = [&](std::size_t a) { return box[2 * a]; };
  const auto hi = [&](std::size_t a) { return box[2 * a + 1]; };
  const std::size_t p = normal == 2 ? 0 : normal == 0 ? 1 : 0;  // the grid's first axis
  const std::size_t q = normal == 2 ? 1 : 2;                     // its second
  for (const auto& [run, across] : {std::pair{p, q}, std::pair{q, p}}) {
    const std::int32_t count = n[run];
    const double step = std::fabs(hi(run) - lo(run)) / count;
    for (std::int32_t k = 0; k <= count; ++k) {
      Point3D a{}, b{};
      a[normal] = b[normal] = at;
      a[run] = b[run] = lo(run) + k * step;
      // Lines along the first axis run from the maximum to the minimum.
      a[across] = hi(across);
      b[across] = lo(across);
      seg(a, b, -1, ColourSilver, "R");
    }
  }
}

}  // namespace

double ModelDiagonal3D(const Render3DContext& ctx) {
  const TModelBox3D& b = ctx.ModelBox3D;
  return VectorLength3D({b[1] - b[0], b[3] - b[2], b[5] - b[4]});
}

bool BeamShown3D(const Render3DContext& ctx, std::int32_t beam) {
  const auto i = 2 * static_cast<std::size_t>(std::max(beam, 0)) - 1;
  return beam >= 1 && i < ctx.PlotEnds3D.size() && ctx.PlotEnds3D[i] != 0;
}

void ShiftByEccentricity3D(const Render3DContext& ctx, std::int32_t beam, double fraction,
                           Point3D& a, Point3D& b) {
  const auto& offsets = ctx.job.BeamEccentricities;
  if (beam < 1 || static_cast<std::size_t>(beam - 1) >= offsets.size()) return;
  const std::array<double, 6>& o = offsets[static_cast<std::size_t>(beam - 1)];
  for (std::size_t k = 0; k < 3; ++k) {
    const double d = (1.0 - fraction) * o[k] + fraction * o[k + 3];
    a[k] += d;
    b[k] += d;
  }
}

std::vector<std::int32_t> SpringEntryOfNodes3D(const Job& job) {
  TEngineState3D s;
  IndexSpringNodes3D(job, s);
  return std::move(s.NodeSpringEntry3D);
}

void DrawSupportSymbols3D(Render3DContext& ctx) {
  const Job& job = ctx.job;
  const Segmenter seg{ctx};
  const double L = ModelDiagonal3D(ctx);
  const double d = 0.012 * L, e = 0.015 * L, h = 0.5 * e;
  for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
    if (!NodeOfJob(ctx, n) || static_cast<std::size_t>(n) >= job.NodeSupports.size()) continue;
    const std::array<double, 6>& s = job.NodeSupports[static_cast<std::size_t>(n)];
    std::array<bool, 6> fixed{};
    for (std::size_t k = 0; k < 6; ++k) fixed[k] = s[k] < FreeSupport;
    const Point3D& node = NodePoint(ctx, n);
    const bool translations = fixed[0] && fixed[1] && fixed[2];
    const bool rotations = fixed[3] && fixed[4] && fixed[5];
    const bool noRotation = !fixed[3] && !fixed[4] && !fixed[5];
    if (translations && noRotation) {
      Pyramid(seg, node, d);
    } else if (translations && rotations) {
      Cube(seg, node, d);
    } else {
      static constexpr const char* Kinds[6] = {"VX", "VY", "VZ", "Vx", "Vy", "Vz"};
      for (std::size_t k = 0; k < 6; ++k) {
        if (!fixed[k]) continue;
        const std::size_t axis = k % 3;
        const bool rotation = k >= 3;
        const Point3D centre = Moved(node, axis, rotation ? -1.15 * e : -e);
        Square(seg, centre, axis, h, AxisColour(axis), Kinds[k], rotation);
        seg(centre, node, 1, AxisColour(axis), Kinds[k]);
      }
    }
  }
}

void DrawSpringNodeSymbols3D(Render3DContext& ctx) {
  const Job& job = ctx.job;
  const std::vector<std::int32_t> entry = SpringEntryOfNodes3D(job);
  const Segmenter seg{ctx};
  const double L = ModelDiagonal3D(ctx);
  const double e = 0.015 * L, r = 0.03 * L;
  static constexpr const char* Kinds[6] = {"VX", "VY", "VZ", "Vx", "Vy", "Vz"};
  for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
    if (static_cast<std::size_t>(n) >= entry.size() || !NodeOfJob(ctx, n)) continue;
    const std::int32_t j = entry[static_cast<std::size_t>(n)];
    if (j < 1 || static_cast<std::size_t>(j) >= job.SpringNodes.Constants.size()) continue;
    const std::array<double, 7>& c = job.SpringNodes.Constants[static_cast<std::size_t>(j)];
    const Point3D& node = NodePoint(ctx, n);
    for (std::size_t k = 0; k < 6; ++k) {
      if (c[k + 1] == 0.0) continue;
      seg(Moved(node, k % 3, k < 3 ? e : r), node, -1, ColourRed, Kinds[k]);
    }
  }
}

void DrawHingeSymbols3D(Render3DContext& ctx) {
  const Job& job = ctx.job;
  const Segmenter seg{ctx};
  const auto hinged = [](char code) { return code >= '1' && code <= '7'; };
  const std::size_t codes = job.BeamHingeCodes3D.size();
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    if (static_cast<std::size_t>(b - 1) >= codes) break;
    const TBeamHingeCodes3D& c = job.BeamHingeCodes3D[static_cast<std::size_t>(b - 1)];
    // A code that is neither a hinge nor 'V' draws as 'V': rigid.
    if (!hinged(c.CodeI) && !hinged(c.CodeJ)) continue;
    Point3D i{}, j{};
    if (!BeamEnds(ctx, b, i, j)) continue;
    const auto end = [&](double fraction, const Point3D& node, const char* kind) {
      Point3D a = Between(i, j, fraction);
      Point3D n = node;
      // Offsets count only while eccentric connections are on.
      if (job.EccentricConnections3D) ShiftByEccentricity3D(ctx, b, fraction, a, n);
      seg(a, n, b, ColourNavy, kind);
    };
    if (hinged(c.CodeI)) end(0.05, i, "SI");
    if (hinged(c.CodeJ)) end(0.95, i, "SJ");
  }
}

void DrawLatticeAxesBedding3D(Render3DContext& ctx) {
  const Job& job = ctx.job;
  const Segmenter seg{ctx};
  const TModelBox3D& box = ctx.ModelBox3D;
  // The lattice planes and the axes start from the box minimum where it is
  // positive, else from 0.
  const auto origin = [&](std::size_t a) { return box[2 * a] > 0.0 ? box[2 * a] : 0.0; };
  const Point3D o{origin(0), origin(1), origin(2)};

  bool lattice = (ctx.PlotKind == PlotGeometry || ctx.PlotKind == PlotEigenmodes3D) && ctx.ShowLattice3D;
  if (ctx.PlotKind == PlotGeometry && ctx.State.Plot3D.LatticePlaneActive) lattice = false;
  if (lattice) {
    std::array<std::int32_t, 3> n{};
    // A stored count below 1 is one interval.
    for (std::size_t k = 0; k < 3; ++k) n[k] = std::max<std::int32_t>(1, job.GraphicalLattice[k]);
    LatticeGrid(seg, box, n, 1, o[1]);
    LatticeGrid(seg, box, n, 0, o[0]);
    LatticeGrid(seg, box, n, 2, o[2]);
  }
  // The plane of the lattice points, when one is active, follows.
  DrawLatticePoints3D(ctx);

  static constexpr const char* Axes[3] = {"X", "Y", "Z"};
  for (std::size_t a = 0; a < 3; ++a) {
    Point3D from = o;
    from[a] = box[2 * a];
    const double extent = std::fabs(ctx.NodeExtents3D[2 * a] - ctx.NodeExtents3D[2 * a + 1]);
    seg(from, Moved(from, a, extent), -1, ColourRed, Axes[a]);
  }

  const bool bedding = job.SpringBeamsPresent;
  if (!ctx.PlotLocalAxes && !bedding) return;
  const double L = ModelDiagonal3D(ctx);

  // The foundation entries of each beam, gathered once.
  std::vector<std::int32_t> start, entries;
  if (bedding) {
    const auto beams = static_cast<std::size_t>(std::max(0, job.BeamCount));
    const std::size_t count =
        std::min({static_cast<std::size_t>(std::max(0, job.SpringBeamCount)),
                  job.SpringBeams.Beams.size(), job.SpringBeams.Moduli.size()});
    start.assign(beams + 2, 0);
    for (std::size_t e = 0; e < count; ++e) {
      const std::int32_t b = job.SpringBeams.Beams[e];
      if (b >= 1 && static_cast<std::size_t>(b) <= beams) ++start[static_cast<std::size_t>(b) + 1];
    }
    for (std::size_t b = 1; b < start.size(); ++b) start[b] += start[b - 1];
    entries.assign(static_cast<std::size_t>(start.back()), 0);
    std::vector<std::int32_t> fill(start.begin(), start.end() - 1);
    for (std::size_t e = 0; e < count; ++e) {
      const std::int32_t b = job.SpringBeams.Beams[e];
      if (b >= 1 && static_cast<std::size_t>(b) <= beams)
        entries[static_cast<std::size_t>(fill[static_cast<std::size_t>(b)]++)] = static_cast<std::int32_t>(e);
    }
  }

  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    if (!BeamShown3D(ctx, b)) continue;
    Point3D i{}, j{};
    // A beam ending at a node outside the job gets neither axes nor bedding.
    if (!BeamEnds(ctx, b, i, j)) continue;
    ctx.CurBeam = b;
    RenderBeamAxes3D(ctx, b - 1);
    const auto& axes = ctx.Beam.BeamRotation;
    const Point3D x{axes[0][0], axes[0][1], axes[0][2]};
    const Point3D y{axes[1][0], axes[1][1], axes[1][2]};
    const Point3D z{axes[2][0], axes[2][1], axes[2][2]};
    if (ctx.PlotLocalAxes) {
      const double s = 0.025 * L;
      const Point3D m = Between(i, j, 0.5);
      const auto axis = [&](Point3D tip, const char* kind) {
        Point3D a = m;
        if (job.EccentricConnections3D) ShiftByEccentricity3D(ctx, b, 0.5, a, tip);
        seg(a, tip, -1, ColourRed, kind);
      };
      axis(Along(m, x, s), "LX");
      axis(Along(m, y, s), "LY");
      axis({m[0] + s * z[0], 1.000001 * m[1] + s * z[1], 1.000001 * m[2] + s * z[2]}, "LZ");
    }
    if (!bedding) continue;
    const double s = 0.0075 * L;
    for (std::int32_t k = start[static_cast<std::size_t>(b)]; k < start[static_cast<std::size_t>(b) + 1]; ++k) {
      const auto& moduli = job.SpringBeams.Moduli[static_cast<std::size_t>(entries[static_cast<std::size_t>(k)])];
      for (const auto& [constant, direction, kind] :
           {std::tuple{moduli[1], y, "BY"}, std::tuple{moduli[2], z, "BZ"}}) {
        if (!(constant > 0.0)) continue;
        for (int line = 0; line < 26; ++line) {
          const double f = 0.04 * line;
          const Point3D p = Between(i, j, f);
          Point3D a = Along(p, direction, -s), c = Along(p, direction, s);
          if (job.EccentricConnections3D) ShiftByEccentricity3D(ctx, b, f, a, c);
          seg(a, c, -1, ColourMaroon, kind);
        }
      }
    }
  }
}

}  // namespace quorv
