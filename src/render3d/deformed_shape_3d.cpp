/*
 * Draws the shown beams at their displaced places for the chosen base case or combination. For
 * each beam the case is first evaluated into ctx.Distributions; the displacement lines are derived
 * from that evaluation in local axes, turned into global axes, magnified and added to the straight
 * line between the beam ends. The resulting points go to Draw3DBeam as a chain of segments. On the
 * first pass with the 3D window open a fitting factor is left in ctx, while this pass still draws
 * with the factor held in ctx.State.
 */
#include "render3d/deformed_shape_3d.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "engine3d/displacement_lines_3d.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/user_interface.h"
#include "render3d/camera_3d.h"
#include "render3d/force_plot_3d.h"
#include "render3d/frame_symbols_3d.h"
#include "render3d/plot_distributions_3d.h"
#include "render3d/segment_3d.h"
#include "render3d/view_state_3d.h"

namespace quorv {

namespace {

Point3D Rotated(const std::array<std::array<double, 3>, 3>& m, double x, double y, double z) {
  return {m[0][0] * x + m[0][1] * y + m[0][2] * z, m[1][0] * x + m[1][1] * y + m[1][2] * z,
          m[2][0] * x + m[2][1] * y + m[2][2] * z};
}

// For a small rotation t, t x e is the shift of the tip of an arm e fixed to the rotating node.
Point3D Cross(const Point3D& t, const Point3D& e) {
  return {t[1] * e[2] - t[2] * e[1], t[2] * e[0] - t[0] * e[2], t[0] * e[1] - t[1] * e[0]};
}

// With f = -1 this gives the difference a - b.
Point3D Plus(const Point3D& a, const Point3D& b, double f = 1.0) {
  return {a[0] + f * b[0], a[1] + f * b[1], a[2] + f * b[2]};
}

void DeformedSegment(Render3DContext& ctx, const Point3D& a, const Point3D& b, std::int32_t code,
                     TColour colour, const char* kind, double value) {
  Draw3DBeam(ctx, a, b, code, colour, ColourSilver, kind, false, false, false, false, value);
}

// The distributions of the shown case for ctx.CurBeam.
bool ShownCaseOfBeam(Render3DContext& ctx) {
  PlotDistributions3D& d = ctx.Distributions;
  // The beam number goes into the work record before either branch evaluates, since both work from
  // that record.
  d.Evaluation.Work.CurBeam = ctx.CurBeam;
  if (ctx.ShowBaseCases) {
    d.Evaluation.Work.ShowBaseCases = true;
    d.Evaluation.Work.ShownBaseCase = ctx.ShownBaseCase;
    return ComputeBaseCase3D(d, ctx.DivisionCount);
  }
  return ComputeCombination3D(d, ctx.ShownCombination, ctx.DivisionCount);
}

}  // namespace

// Example: a diagonal of 20 and a largest displacement of 0.004 give 0.1 * 20 / 0.004 = 500. The
// test on dmax also turns an infinite or NaN displacement into 0.
double ProposedDisplacementFactor3D(double diagonal, double dmax) {
  return dmax > 0.0 && std::isfinite(dmax) ? 0.1 * diagonal / dmax : 0.0;
}

void DrawDeformedShape3D(Render3DContext& ctx) {
  const Job& job = ctx.job;
  PlotDistributions3D& d = ctx.Distributions;
  if (d.job == nullptr || d.results == nullptr) return;
  std::optional<WaitCursor> hourglass;
  if (ctx.UI != nullptr) hourglass.emplace(*ctx.UI);

  // The intervals of the force plot, by the beam count.
  const std::int32_t n = StationCount3D(job.BeamCount);
  ctx.DivisionCount = ctx.Plot3DValue = n;
  const double D = ModelDiagonal3D(ctx);
  // Tabs count from 0 and cases from 1; a tab index of -1 (no tab) reads as the first case.
  // ShownCombination stays 0 when there is nothing to combine, which skips the drawing below.
  ctx.ShownBaseCase = std::max(0, ctx.TabIndex3D) + 1;
  ctx.ShownCombination =
      !ctx.ShowBaseCases && job.CombinationCount > 0 ? std::max(0, ctx.TabIndex3D) + 1 : 0;
  const bool propose = ctx.View->Window3DOpen && !ctx.View->MagnifierSet3D;
  // The largest single global component, not the vector length, and without the factor F: a
  // displacement of (0.003, -0.004, 0) counts as 0.004.
  double dmax = 0.0;

  if (ctx.ShowBaseCases || ctx.ShownCombination > 0) {
    RefreshResultStore3D(d);
    const double F = ctx.State.Display.DisplacementFactor;
    const bool eccentric = job.EccentricConnections3D;
    TBeamDisplacementLines3D lines;
    std::vector<Point3D> P(static_cast<std::size_t>(n) + 1);
    for (std::int32_t b = 0; b < job.BeamCount; ++b) {
      if (!BeamShown3D(ctx, b + 1)) continue;
      const auto bi = static_cast<std::size_t>(b);
      const NodeNumber ni = job.BeamNodes[bi][0], nj = job.BeamNodes[bi][1];
      // PlotNodes3D is indexed by the node number itself, so valid numbers run from 1 to size() -
      // 1.
      if (ni < 1 || nj < 1 || ni >= ctx.PlotNodes3D.size() || nj >= ctx.PlotNodes3D.size()) continue;
      ctx.CurBeam = b + 1;
      // The order matters: the displacement lines are computed from the evaluation that
      // ShownCaseOfBeam has just filled. A beam for which either step fails is left out.
      if (!ShownCaseOfBeam(ctx) || !ComputeBeamDisplacements3D(*d.job, *d.results, d.Evaluation, lines))
        continue;
      const auto& RT = d.Beam.BeamRotationT;
      const Point3D thetaI{lines.EndRotations[0], lines.EndRotations[1], lines.EndRotations[2]};
      const Point3D thetaJ{lines.EndRotations[3], lines.EndRotations[4], lines.EndRotations[5]};
      Point3D eI{}, eJ{};
      if (eccentric && bi < job.BeamEccentricities.size()) {
        const auto& e = job.BeamEccentricities[bi];
        eI = {e[0], e[1], e[2]};
        eJ = {e[3], e[4], e[5]};
      }
      Point3D EI = ctx.PlotNodes3D[ni], EJ = ctx.PlotNodes3D[nj];
      if (eccentric) {
        // The beam end lies at the node plus its arm, shifted by the node rotation acting on that
        // arm. This shift is not magnified; F applies to the displacement lines only.
        EI = Plus(Plus(EI, eI), Cross(thetaI, eI));
        EJ = Plus(Plus(EJ, eJ), Cross(thetaJ, eJ));
      }
      const auto local = [&](std::int32_t i) {
        const auto k = static_cast<std::size_t>(i);
        return Rotated(RT, lines.DiagAux[k], lines.DisplacementLineY3D[k], lines.DisplacementLineZ3D[k]);
      };
      for (std::int32_t i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n;
        // Point i is EI + t (EJ - EI) + F times the local displacement turned to global axes, so t
        // = 0 and t = 1 give the displaced ends.
        P[static_cast<std::size_t>(i)] = Plus(Plus(EI, Plus(EJ, EI, -1.0), t), local(i), F);
      }
      const auto endMarker = [&](const Point3D& E, std::int32_t i, NodeNumber node, const Point3D& e,
                                 const Point3D& theta) {
        const auto k = static_cast<std::size_t>(i);
        // The value written at the marker is the true displacement, without F.
        const double size = std::hypot(lines.DiagAux[k], lines.DisplacementLineY3D[k],
                                       lines.DisplacementLineZ3D[k]);
        DeformedSegment(ctx, E, P[k], static_cast<std::int32_t>(node), ColourRed, "AP", size);
        if (eccentric) {
          const Point3D arm = Plus(e, Cross(theta, e), F);
          // The link runs back from the displaced end along the arm, whose rotation part is
          // magnified by F like the displacement itself.
          DeformedSegment(ctx, Plus(P[k], arm, -1.0), P[k], b, ColourGreen, "AA", 0.0);
        }
      };
      endMarker(EI, 0, ni, eI, thetaI);
      endMarker(EJ, n, nj, eJ, thetaJ);
      for (std::int32_t j = 1; j <= n; ++j) {
        DeformedSegment(ctx, P[static_cast<std::size_t>(j - 1)], P[static_cast<std::size_t>(j)], b,
                        ColourRed, "AA", 0.0);
        // The proposal looks at the start of the first and of the last segment.
        if (propose && (j == 1 || j == n))
          for (const double v : local(j - 1)) dmax = std::max(dmax, std::fabs(v));
      }
    }
  }
  if (propose) {
    // When no beam was drawn dmax is still 0 and the proposal is 0. Setting the flag keeps later
    // passes from replacing the proposal.
    ctx.ProposedDisplacementFactor3D = ProposedDisplacementFactor3D(D, dmax);
    ctx.View->MagnifierSet3D = true;
  }
}

}  // namespace quorv
