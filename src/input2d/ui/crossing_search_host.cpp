/*
 * Answers the crossing search from the windows open at the moment of each call; while the 3D
 * window is closed, its beam list and repaint are skipped.
 */
#include "input2d/ui/crossing_search_host.h"

#include "host/input_window_host.h"
#include "host/view3d_link.h"
#include "input2d/ui/beam_positions_window.h"

namespace quorv {

bool WindowCrossingSearchHost::BeamPositionWindowOpen() {
  return !beamPositionsWindow.isNull();
}

void WindowCrossingSearchHost::Repaint2D() { host_.RepaintGeometryWindow(); }

void WindowCrossingSearchHost::RefillAndRepaint3D(const std::vector<std::string>& beamNumbers) {
  if (!View3D().IsOpen()) return;
  View3D().RefillBeamList(beamNumbers);
  View3D().Repaint();
}

}  // namespace quorv
