// The per-beam windows as a click on the 3D window's picture reaches them:
// the per-beam plot window (perBeamPlot), opened on the program's services when
// a result click asks for it, and its case tab, kind tab and beam chosen as
// the user chooses them; the envelope window (with envelopes chosen) on the
// envelope cases, its beam and kind tab chosen likewise.
#pragma once

#include <memory>

#include "beamplot2d/ui/per_beam_window_2d.h"
#include "view3d/click_input_3d.h"

namespace quorv {

std::shared_ptr<PerBeamLink3D> MakePerBeamLink3D(PerBeamWindowServices services);

}  // namespace quorv
