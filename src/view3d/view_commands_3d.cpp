#include "view3d/view_commands_3d.h"

#include <cmath>

#include "model/number_format.h"
#include "model/program_state.h"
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
  c = PanCounters3D{};
  switch (direction) {
    case PanDirection3D::Up: c.Up = own; break;
    case PanDirection3D::Down: c.Down = own; break;
    case PanDirection3D::Left: c.Left = own; break;
    case PanDirection3D::Right: c.Right = own; break;
  }
}

}  // namespace quorv
