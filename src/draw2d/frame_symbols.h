// The symbols of the 2D frame plot: node marks, supports, prescribed
// displacements, springs, hinges, masses and foundations. Each is drawn at
// a fixed fraction of the plot area, so it keeps its size whatever the zoom;
// in the geometry window (plot window kind 1) each writes its legend in the
// title band. Symbols that set no pen or brush draw with what was set
// before them, so the order of drawing matters.
#pragma once

#include "draw2d/frame_plot_2d.h"

namespace quorv {

// Marks node `nodeNo` at world (x, y) and returns its device point.
void NodeMark2D(FramePlot2D& plot, int& devX, int& devY, double nodeNo, double x, double y);
void FixedSupportSymbol(FramePlot2D& plot, double x, double y);
void PinnedSupportSymbol(FramePlot2D& plot, int node, double x, double y);
void RollerXSymbol(FramePlot2D& plot, double x, double y);
void RollerYSymbol(FramePlot2D& plot, double x, double y);
void SlidingClampXSymbol(FramePlot2D& plot, double x, double y);
void SlidingClampYSymbol(FramePlot2D& plot, double x, double y);
void InclinedRollerSymbol(FramePlot2D& plot, int node, double x, double y);
void PrescribedDisplacementXSymbol(FramePlot2D& plot, double x, double y, double value);
void PrescribedDisplacementYSymbol(FramePlot2D& plot, double x, double y, double value);
void PrescribedRotationSymbol(FramePlot2D& plot, double x, double y, double value);
void AxialSpringSymbol(FramePlot2D& plot, double x, double y);
void RotationalSpringSymbol(FramePlot2D& plot, double x, double y);
void HingeSymbol(FramePlot2D& plot, bool plastic, double x, double y);
void MassSymbol(FramePlot2D& plot, double x, double y);
void FoundationSymbol(FramePlot2D& plot, int beamIndex);
void SpringNodeXSymbol(FramePlot2D& plot, double x, double y, double k);
void SpringNodeYSymbol(FramePlot2D& plot, double x, double y, double k);
void SpringNodeRotationSymbol(FramePlot2D& plot, double x, double y, double k);

// The support symbol of node `node` (1-based) at world (x, y), chosen from
// its support values; nothing when every value is free.
void SupportSymbol(FramePlot2D& plot, int node, double x, double y);

}  // namespace quorv
