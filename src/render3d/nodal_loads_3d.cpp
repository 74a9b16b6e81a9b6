#include "render3d/nodal_loads_3d.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "draw2d/plot_canvas.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "render3d/frame_symbols_3d.h"
#include "render3d/segment_3d.h"
#include "render3d/view_state_3d.h"

namespace quorv {

namespace {

constexpr int EarthquakeNoticeText = 4826;

std::size_t Slots(const Job& job) {
  return 6 * static_cast<std::size_t>(std::max(0, job.NodeCount));
}

// The largest |value| of components first..first + 2 over all nodes.
double Largest(const std::vector<double>& loads, std::size_t first) {
  double m = -1e28;
  for (std::size_t i = first; i < loads.size(); i += 6)
    for (std::size_t k = 0; k < 3 && i + k < loads.size(); ++k) m = std::max(m, std::fabs(loads[i + k]));
  return m;
}

}  // namespace

void CaseNodalLoads3D(const Job& job, bool baseCase, std::int32_t index, std::vector<double>& loads) {
  const std::size_t slotCount = Slots(job);
  loads.assign(slotCount, 0.0);
  const auto add = [&](std::int32_t caseNo, double factor) {
    if (caseNo < 1) caseNo = 1;
    if (caseNo > job.BaseCaseCount || static_cast<std::size_t>(caseNo - 1) >= job.NodalLoads.size())
      return;
    const std::vector<double>& row = job.NodalLoads[static_cast<std::size_t>(caseNo - 1)];
    const std::size_t n = std::min(slotCount, row.size());
    for (std::size_t i = 0; i < n; ++i) loads[i] += factor * row[i];
  };
  if (index < 0) return;
  const auto i = static_cast<std::size_t>(index);
  if (baseCase) {
    add(index + 1, 1.0);
    return;
  }
  if (index >= job.CombinationCount || i >= job.CombinationCases.size()) return;
  const auto& cases = job.CombinationCases[i];
  std::size_t members = cases.size();
  if (i < job.CombinationSizes.size())
    members = std::min(members, static_cast<std::size_t>(std::max(0, job.CombinationSizes[i])));
  const std::vector<double> none;
  const std::vector<double>& factors = i < job.CombinationFactors.size() ? job.CombinationFactors[i] : none;
  for (std::size_t m = 0; m < members; ++m)
    add(cases[m], m < factors.size() ? factors[m] : 0.0);
}

std::vector<bool> ShownBeamEndNodes3D(const Render3DContext& ctx) {
  const Job& job = ctx.job;
  const auto nodes = static_cast<std::size_t>(std::max(0, job.NodeCount));
  std::vector<bool> shown(nodes + 1, false);
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    if (static_cast<std::size_t>(b - 1) >= job.BeamNodes.size()) break;
    if (!BeamShown3D(ctx, b)) continue;
    for (const NodeNumber n : job.BeamNodes[static_cast<std::size_t>(b - 1)])
      if (n >= 1 && n <= nodes) shown[n] = true;
  }
  return shown;
}

bool DrawEarthquakeNotice3D(Render3DContext& ctx) {
  const Job& job = ctx.job;
  // Only while base cases are shown does the tab number name the earthquake case.
  if (!ctx.ShowBaseCases || !job.Earthquake.SwitchedOn ||
      ctx.TabIndex3D + 1 != job.Earthquake.EarthquakeCaseNo)
    return false;
  if (ctx.Canvas != nullptr) {
    ctx.Canvas->SetPlotFont(ctx.PlotFontSize, ColourRed, true);
    ctx.Canvas->TextOutDevice(DeviceRound(0.2 * ctx.PlotWidth), DeviceRound(0.95 * ctx.PlotHeight),
                              Text(EarthquakeNoticeText));
  }
  return true;
}

void PlotNodalLoads3D(Render3DContext& ctx) {
  const Job& job = ctx.job;
  const bool base = ctx.ShowBaseCases;
  const std::int32_t cases = base ? job.BaseCaseCount : job.CombinationCount;
  if (cases < 1 || job.NodeCount < 1) return;
  if (DrawEarthquakeNotice3D(ctx)) return;
  const std::int32_t shown = std::clamp(ctx.View->ShownCase3D, 0, cases - 1);
  double L = ModelDiagonal3D(ctx);
  if (L == 0.0) L = 10.0;

  std::vector<double> loads;
  CaseNodalLoads3D(job, base, shown, loads);
  double forceMax = -1e28, momentMax = -1e28;
  if (ctx.ScaleLoadsOverCases3D) {
    std::vector<double> other;
    for (std::int32_t c = 0; c < cases; ++c) {
      CaseNodalLoads3D(job, base, c, other);
      forceMax = std::max(forceMax, Largest(other, 0));
      momentMax = std::max(momentMax, Largest(other, 3));
    }
  } else {
    forceMax = Largest(loads, 0);
    momentMax = Largest(loads, 3);
  }
  if (!(forceMax > 0.0)) forceMax = 1.0;
  if (!(momentMax > 0.0)) momentMax = 1.0;
  const double forceScale = 0.075 * L / forceMax;
  const double momentScale = 0.075 * L / momentMax;

  const std::vector<bool> ends = ShownBeamEndNodes3D(ctx);
  static constexpr const char* Kinds[6] = {"KX", "KY", "KZ", "Kx", "Ky", "Kz"};
  for (const bool moments : {false, true}) {
    for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
      const auto node = static_cast<std::size_t>(n);
      if (!ends[node] || node >= ctx.PlotNodes3D.size()) continue;
      const Point3D& a = ctx.PlotNodes3D[node];
      for (std::size_t c = moments ? 3 : 0; c < (moments ? 6u : 3u); ++c) {
        const std::size_t slot = 6 * (node - 1) + c;
        const double v = loads[slot];
        if (v == 0.0) continue;
        Point3D b = a;
        b[c % 3] += (moments ? momentScale : forceScale) * v;
        std::int32_t index = static_cast<std::int32_t>(slot);
        Draw3DBeam(ctx, a, b, index, ColourRed, ColourSilver, Kinds[c], true, false, false, false, v);
      }
    }
  }
}

}  // namespace quorv
