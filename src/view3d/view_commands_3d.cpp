/*
 * Turns the zoom, pan, camera box and node commands of the 3D view into changes of plain state,
 * with no window needed. The zoom steps return a result and change nothing, leaving it to the
 * caller to take it over. The pan, the view boxes, the typed node and the start of a new job write
 * straight into the plot state, view state or job they are given. A pan uses the steps that
 * View3DState holds at that moment, so these must be set first.
 */
#include "view3d/view_commands_3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "model/job.h"
#include "model/model_types.h"
#include "model/node_edits.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "render3d/plot_pass_3d.h"
#include "render3d/view_state_3d.h"
#include "view3d/view_layout_3d.h"

namespace quorv {

namespace {

QSize ZoomedPicture(double zoom, QSize box) {
  return {static_cast<int>(RoundHalfEven(box.width() * zoom)),
          static_cast<int>(RoundHalfEven(box.height() * zoom))};
}

}  // namespace

ZoomStepResult3D ZoomInStep3D(double zoom, QSize box) {
  ZoomStepResult3D r;
  const double next = zoom * ZoomStep3D;
  const QSize picture = ZoomedPicture(next, box);
  // A step is refused when the size cap would alter the picture. Box 800 x 600 at zoom 1 asks for
  // 1000 x 750; if that is refused, the present zoom and its picture come back with Accepted
  // false.
  if (!std::isfinite(next) || CappedPictureSize3D(picture) != picture) {
    r.Zoom = zoom;
    r.Picture = zoom > 1.0 ? ZoomedPicture(zoom, box) : box;
    return r;
  }
  r.Accepted = true;
  r.Zoom = next;
  r.Picture = next > 1.0 ? picture : box;
  return r;
}

ZoomStepResult3D ZoomOutStep3D(double zoom, QSize box) {
  ZoomStepResult3D r;
  r.Accepted = true;
  r.Zoom = zoom / ZoomStep3D;
  // A chain of steps does not divide back to 1 exactly.
  if (!(r.Zoom > 1.0) || std::fabs(r.Zoom - 1.0) < 1e-9) r.Zoom = 1.0;
  r.Picture = r.Zoom > 1.0 ? ZoomedPicture(r.Zoom, box) : box;
  return r;
}

void PanClick3D(TData3Dplot& plot, const View3DState& view, PanCounters3D& c,
                PanDirection3D direction) {
  int own = 1;
  switch (direction) {
    case PanDirection3D::Up:
      plot.PanY3D -= c.Up * view.PanStepY3D;
      own = c.Up + 1;
      break;
    case PanDirection3D::Down:
      plot.PanY3D += c.Down * view.PanStepY3D;
      own = c.Down + 1;
      break;
    case PanDirection3D::Left:
      plot.PanX3D -= c.Left * view.PanStepX3D;
      own = c.Left + 1;
      break;
    case PanDirection3D::Right:
      plot.PanX3D += c.Right * view.PanStepX3D;
      own = c.Right + 1;
      break;
  }
  // All counters go back to 1 and the own one is put back afterwards, so three clicks up move 1 +
  // 2 + 3 = 6 steps and a click down then moves 1.
  c = PanCounters3D{};
  switch (direction) {
    case PanDirection3D::Up: c.Up = own; break;
    case PanDirection3D::Down: c.Down = own; break;
    case PanDirection3D::Left: c.Left = own; break;
    case PanDirection3D::Right: c.Right = own; break;
  }
}

void ApplyViewBoxes3D(TData3Dplot& plot, const CameraEdits3D& edits) {
  const auto read = [&](int box, double& value) {
    std::string text = edits.EditText(box);
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    double v = 0.0;
    if (!ParseReal(text, v) || !std::isfinite(v)) return;
    value = v;
    plot.UserViewFixed[static_cast<std::size_t>(box - 1)] = true;
  };
  for (std::size_t k = 0; k < 3; ++k) {
    read(static_cast<int>(1 + k), plot.ViewPoint3D[k]);
    // The mark is cleared first, so that after the read it tells whether this box held a number;
    // if not, the old mark returns. This relies on FixedEye + k being slot box - 1.
    const bool before = plot.UserViewFixed[TData3Dplot::FixedEye + k];
    plot.UserViewFixed[TData3Dplot::FixedEye + k] = false;
    read(static_cast<int>(4 + k), plot.EyePoint3D[k]);
    if (plot.UserViewFixed[TData3Dplot::FixedEye + k])
      plot.LastDefaultEye3D[k] = plot.EyePoint3D[k];
    else
      plot.UserViewFixed[TData3Dplot::FixedEye + k] = before;
    read(static_cast<int>(7 + k), plot.UpVector3D[k]);
  }
  double degrees = 0.0;
  bool fixed = plot.UserViewFixed[9];
  plot.UserViewFixed[9] = false;
  // The degrees go into a local, since the plot keeps radians: 90 becomes 1.571, and unreadable
  // text leaves the angle alone.
  read(10, degrees);
  if (plot.UserViewFixed[9])
    plot.EyeAngleUsed3D = degrees * std::numbers::pi / 180.0;
  else
    plot.UserViewFixed[9] = fixed;
}

TypedNode3D AddTypedNode3D(Job& job, const std::array<double, 3>& coordinates) {
  TypedNode3D out;
  const auto count = std::min(static_cast<std::size_t>(std::max(0, job.NodeCount)), job.NodeCoords.size());
  for (std::size_t i = 0; i < count; ++i)
    if (job.NodeCoords[i] == coordinates) out.SamePlace.push_back(static_cast<std::int32_t>(i + 1));
  // Comes before the limit, so that a full job still names the nodes at that place.
  if (!out.SamePlace.empty()) return out;
  if (job.NodeCount >= MaxNodeCount) {
    out.Full = true;
    return out;
  }
  const std::int32_t before = std::max(0, job.NodeCount);
  SetNodeCount(job, before + 1, before);
  // With 5 nodes the new one takes subscript 5 and number 6, a slot past the old end, hence after
  // SetNodeCount.
  job.NodeCoords[static_cast<std::size_t>(before)] = coordinates;
  out.Added = true;
  return out;
}

bool StartViewOfNewJob3D(TData3Dplot& plot, View3DState& view) {
  if (!plot.RefitView) return false;
  plot.RefitView = false;
  // A fresh object supplies the start values. Fields not copied below, such as the pan steps, keep
  // what they hold.
  const View3DState start;
  view.VisibleBeamsText = start.VisibleBeamsText;
  view.VisibleBeamsCount = start.VisibleBeamsCount;
  view.ReferenceView3D = start.ReferenceView3D;
  view.LatticeCopyFrom = start.LatticeCopyFrom;
  view.LatticeCopyTo = start.LatticeCopyTo;
  view.LatticePlaneCoords = start.LatticePlaneCoords;
  view.LatticeStartNode = start.LatticeStartNode;
  view.LatticeStartBeam = start.LatticeStartBeam;
  view.ShownCase3D = start.ShownCase3D;
  view.ForceTypeCaseTab = start.ForceTypeCaseTab;
  view.EigenmodeNo3D = start.EigenmodeNo3D;
  view.AnimationPrimed3D = start.AnimationPrimed3D;
  view.DisplacementFactorBase = start.DisplacementFactorBase;
  view.MagnifierSet3D = start.MagnifierSet3D;
  return true;
}

}  // namespace quorv
