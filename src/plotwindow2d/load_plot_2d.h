// The 2D load plots: the beam loads (plot kind 1) and the nodal loads (plot
// kind 2) of one base load case or combination drawn over the frame base,
// with the title, the case description, the legends, the value texts and
// the arrows, every load scaled against the largest one.
//
// A load plot draws the job as entered (its loads are being edited) and
// never writes it: the case shown comes from the window.
#pragma once

#include <string>

#include "plotwindow2d/plot_load_copy.h"

namespace quorv {

struct FramePlot2D;
struct Job;

// What a load plot reads of the load and result window.
struct LoadPlotView {
  int PlotKind = 1;          // 1 beam loads, 2 nodal loads
  bool ShowBaseCases = true;  // tabs of base load cases, else of combinations
  int CaseIndex = 0;         // the tab shown, 0-based
  bool WindowOpen = true;    // drawn for the load and result window
};

// Builds the copy, draws the frame base with the title of the kind and the
// loads, and frees the copy. Other kinds draw nothing.
void DrawLoadPlot2D(FramePlot2D& plot, const LoadPlotView& view, const PlotLoadSources& sources);

// The two drawings over a frame base already drawn, from `copy`.
void DrawBeamLoads2D(FramePlot2D& plot, const LoadPlotView& view, const PlotLoadCopy& copy);
void DrawNodalLoads2D(FramePlot2D& plot, const LoadPlotView& view, const PlotLoadCopy& copy);

// The self weight per unit length at node I and node J of `beam`, in the
// job's units, for the case shown: in a combination times the factor of
// base case 1, or 0 when the combination does not hold case 1. A tapered
// beam's weight is the weight of its section as entered in every unit
// system.
void SelfWeightForPlot(const Job& job, int beam, const LoadPlotView& view, double& wI,
                       double& wJ);

// A load value as the plots write it: |v| in " 0.00E+0;-0.00E+0" or 8.3,
// cut to 15 characters.
std::string LoadValueText(double v, bool scientific);

}  // namespace quorv
