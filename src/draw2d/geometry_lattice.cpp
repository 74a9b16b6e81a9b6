/*
 * Fits the point lattice to the job's nodes, checks its values, counts its points and draws it.
 * The functions share JobDisplayState: FitLatticeAtOpening writes range, steps and pick radius
 * there, and DrawLattice2D reads them later, after LatticePointCount has approved the size.
 * Counting and drawing step through the range with the same repeated additions, so the count
 * matches the points visited; change one loop and the other must follow.
 */
#include "draw2d/geometry_lattice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_set>

#include "draw2d/plot_canvas.h"
#include "draw2d/plot_mapping.h"
#include "model/job.h"
#include "model/program_state.h"

namespace quorv {
namespace {

// A lattice point and a node coincide only when their coordinates are the
// same doubles, so the points are compared by their bits.
struct PointKey {
  std::uint64_t x, y;
  bool operator==(const PointKey&) const = default;
};
// Without the multiplication, points with x equal to y would all hash to 0 and share one bucket.
struct PointKeyHash {
  std::size_t operator()(const PointKey& k) const { return k.x * 0x9E3779B97F4A7C15ull ^ k.y; }
};

std::uint64_t Bits(double v) {
  if (v == 0.0) v = 0.0;  // -0 lies on +0
  std::uint64_t b = 0;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

// The points x = min, min + step, ... while x <= max, counted as the loops
// add them up.
std::size_t AxisPoints(double min, double max, double step) {
  // The negated test also catches a NaN quotient. The loop stops at MaxLatticePoints + 1, so even
  // the product of two full axes, about 1.6e9, fits in size_t.
  if (!((max - min) / step < 1e12)) return MaxLatticePoints + 1;
  std::size_t n = 0;
  for (double v = min; v <= max && n <= MaxLatticePoints; v += step) ++n;
  return n;
}

}  // namespace

void FitLatticeAtOpening(const Job& job, bool exampleLoaded, JobDisplayState& d) {
  if (d.LatticeStepX == 0.0 || d.LatticeStepY == 0.0) d.LatticeSetByUser = false;
  const int nodes = std::min<int>(job.NodeCount, static_cast<int>(job.NodeCoords.size()));
  if (!(exampleLoaded || !d.LatticeSetByUser) || nodes <= 1) return;

  // The start values lie outside ordinary coordinates, so the first node replaces all four.
  double xMin = 1e35, yMin = 1e35, xMax = -1e35, yMax = -1e35;
  for (int k = 0; k < nodes; ++k) {
    const auto& c = job.NodeCoords[static_cast<std::size_t>(k)];
    xMin = std::min(xMin, c[0]);
    xMax = std::max(xMax, c[0]);
    yMin = std::min(yMin, c[1]);
    yMax = std::max(yMax, c[1]);
  }
  const double rawYMin = yMin, rawYMax = yMax;
  // A bound of 0 cannot be widened by a factor, so it moves out by a tenth of the other bound.
  // Nodes from x = 0 to 10 give -1 and 11.5, hence a step of 12.5 / 20 = 0.625. The maximum is
  // computed from the minimum already changed: -10 to 0 gives -11.5 and 1.15.
  xMin = xMin != 0.0 ? xMin * 1.15 : -0.1 * std::fabs(xMax);
  xMax = xMax != 0.0 ? xMax * 1.15 : 0.1 * std::fabs(xMin);
  // Nodes on one vertical line leave no width, so x borrows the y range as it was before widening;
  // a horizontal line borrows the finished x range below.
  if (xMin == xMax) {
    xMin = rawYMin;
    xMax = rawYMax;
  }
  yMin = yMin != 0.0 ? yMin * 1.15 : -0.1 * std::fabs(yMax);
  yMax = yMax != 0.0 ? yMax * 1.15 : 0.1 * std::fabs(yMin);
  if (yMin == yMax) {
    yMin = xMin;
    yMax = xMax;
  }
  d.LatticeXMin = xMin;
  d.LatticeXMax = xMax;
  d.LatticeYMin = yMin;
  d.LatticeYMax = yMax;
  d.LatticeStepX = std::fabs(xMax - xMin) / 20.0;
  d.LatticeStepY = std::fabs(yMax - yMin) / 20.0;
  d.NodePickRadius = (d.LatticeStepX + d.LatticeStepY) / 15.0;
}

bool LatticeValuesValid(double xMin, double xMax, double yMin, double yMax, double stepX,
                        double stepY, double snapSize) {
  // Infinity has to be refused here, since an infinite maximum would pass the comparisons below.
  for (double v : {xMin, xMax, yMin, yMax, stepX, stepY, snapSize})
    if (!std::isfinite(v)) return false;
  return stepX > 0.0 && stepY > 0.0 && xMax > xMin && yMax > yMin && snapSize > 0.0;
}

std::size_t LatticePointCount(const JobDisplayState& d) {
  if (!LatticeValuesValid(d.LatticeXMin, d.LatticeXMax, d.LatticeYMin, d.LatticeYMax,
                          d.LatticeStepX, d.LatticeStepY, 1.0))
    return 0;
  const std::size_t nx = AxisPoints(d.LatticeXMin, d.LatticeXMax, d.LatticeStepX);
  const std::size_t ny = AxisPoints(d.LatticeYMin, d.LatticeYMax, d.LatticeStepY);
  return nx * ny;
}

std::size_t DrawLattice2D(PlotCanvas& canvas, const PlotMapping& map, const Job& job,
                          JobDisplayState& d) {
  if (d.LatticeStepX == 0.0) d.LatticeStepX = 1.0;
  if (d.LatticeStepY == 0.0) d.LatticeStepY = 1.0;
  const std::size_t points = LatticePointCount(d);
  if (points == 0 || points > MaxLatticePoints) return 0;

  canvas.SetPlotBrush(BrushClear, ColourWhite);
  SetPlotViewport(canvas, map.PlotClipLeft, map.PlotClipTop, map.PlotClipRight, map.PlotClipBottom,
                  false);
  std::unordered_set<PointKey, PointKeyHash> nodes;
  const int count = std::min<int>(job.NodeCount, static_cast<int>(job.NodeCoords.size()));
  for (int k = 0; k < count; ++k) {
    const auto& c = job.NodeCoords[static_cast<std::size_t>(k)];
    nodes.insert({Bits(c[0]), Bits(c[1])});
  }

  const double sx = d.LatticeStepX, sy = d.LatticeStepY;
  std::size_t drawn = 0;
  // Adding the step up decides which points match a node bit for bit: from 0 in steps of 0.1 the
  // third sum is 0.30000000000000004, so a node at 0.3 gets the gray mark.
  for (double x = d.LatticeXMin; x <= d.LatticeXMax; x += sx) {
    for (double y = d.LatticeYMin; y <= d.LatticeYMax; y += sy) {
      canvas.SetPlotPen(ColourGray, PenSolid, PenModeCopy, 1);
      if (nodes.contains({Bits(x), Bits(y)}))
        canvas.SquareMarkWorld(map, ColourBlue, 3, x, y);
      else
        canvas.SquareMarkWorld(map, ColourGray, 2, x, y);
      ++drawn;
      if (y + sy <= d.LatticeYMax) {
        canvas.SetPlotPen(ColourSilver, PenSolid, PenModeCopy, 1);
        canvas.WorldLine(map, x, y, x, y + sy);
      }
    }
    if (x + sx <= d.LatticeXMax) {
      canvas.SetPlotPen(ColourSilver, PenSolid, PenModeCopy, 1);
      for (double y = d.LatticeYMin; y <= d.LatticeYMax; y += sy)
        canvas.WorldLine(map, x, y, x + sx, y);
    }
  }
  return drawn;
}

}  // namespace quorv
