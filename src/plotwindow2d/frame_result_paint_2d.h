// The whole-frame result plots as plot kind 3 of the load and result
// window: what the window and the options window hold is copied into the
// plot state before every paint, and the plots draw the job the results
// were calculated with.
#pragma once

#include <functional>

#include "plotwindow2d/frame_result_plots_2d.h"

namespace quorv {

class LoadResultWindowModel;

// What the options of the whole-frame plots hold.
struct FrameResultChoice {
  bool OptionsOpen = false;
  FrameResultKind Kind = FrameResultKind::Moments;
  bool StressCalculationOverride = false;
};

// One paint of kind 3 in `model`'s window. Without a calculated job (a
// failed run) only the frame base is drawn.
void PaintFrameResults2D(FramePlot2D& plot, LoadResultWindowModel& model,
                         const FrameResultChoice& choice, FrameResultPlotState& s);

// Makes the whole-frame plots kind 3 of every load and result window opened
// from now on; `choice` reads the options window, `checks` (may be null)
// are the point checks the envelopes use.
void RegisterFrameResultPlot2D(std::function<FrameResultChoice()> choice,
                               BeamPointChecks2D* checks);

}  // namespace quorv
