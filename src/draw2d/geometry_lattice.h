// The lattice of the 2D geometry window: its fit to the nodes when the
// window opens, the check of values typed or read for it, and its drawing
// during node input.
#pragma once

#include <cstddef>

namespace quorv {

class PlotCanvas;
class PlotMapping;
struct Job;
struct JobDisplayState;

// More lattice points than this are not drawn: a tiny step over a large
// lattice would otherwise keep the paint busy for ever.
inline constexpr std::size_t MaxLatticePoints = 40000;

// Clears LatticeSetByUser when a step is 0; then, when an example is loaded
// or the user has not set the lattice, and the job has more than one node,
// fits the lattice round the nodes with its step sizes and snap size.
void FitLatticeAtOpening(const Job& job, bool exampleLoaded, JobDisplayState& display);

// Steps above 0, each maximum above its minimum, a snap size above 0, all
// finite.
bool LatticeValuesValid(double xMin, double xMax, double yMin, double yMax, double stepX,
                        double stepY, double snapSize);

// The number of points the lattice loops visit; 0 when the values are not
// valid (a snap size is not needed to draw).
std::size_t LatticePointCount(const JobDisplayState& display);

// Draws the lattice: a blue square of half-side 3 on a point that a node
// lies on exactly, else a gray one of half-side 2, and silver lines to the
// neighbouring points inside the lattice. Steps of 0 become 1.0 first (the
// display keeps them). Draws nothing for invalid values or a lattice of more
// than MaxLatticePoints points; returns the number of points drawn.
std::size_t DrawLattice2D(PlotCanvas& canvas, const PlotMapping& mapping, const Job& job,
                          JobDisplayState& display);

}  // namespace quorv
