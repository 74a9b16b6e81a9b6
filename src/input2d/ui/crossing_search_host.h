// The windows the crossing search reaches: the beam-position window (open:
// every crossing is asked about), the 2D geometry window through the input
// windows' host and the 3D window through its link.
#pragma once

#include <string>
#include <vector>

#include "model/crossing_beams.h"

namespace quorv {

class InputWindowHost;

// The program's host of the crossing search, on the open windows.
class WindowCrossingSearchHost : public CrossingSearchHost {
 public:
  explicit WindowCrossingSearchHost(InputWindowHost& host) : host_(host) {}
  bool BeamPositionWindowOpen() override;
  void Repaint2D() override;
  void RefillAndRepaint3D(const std::vector<std::string>& beamNumbers) override;

 private:
  InputWindowHost& host_;
};

// The program's host of the crossing search, the geometry window reached
// through `host`.
inline WindowCrossingSearchHost ProgramCrossingSearchHost(InputWindowHost& host) {
  return WindowCrossingSearchHost(host);
}

}  // namespace quorv
