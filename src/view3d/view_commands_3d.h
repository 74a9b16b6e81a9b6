// The arithmetic of the 3D window's view commands: the zoom steps with
// their bounds and the moving-figure arrows, whose clicks in one direction
// move the picture 1, 2, 3 ... steps while a click on another arrow starts
// again at one.
#pragma once

#include <QSize>
#include <array>
#include <cstdint>
#include <vector>

namespace quorv {

class CameraEdits3D;
struct Job;
struct TData3Dplot;
struct View3DState;

inline constexpr double ZoomStep3D = 1.25;

// The next zoom in, or nothing when the picture of `box` at that zoom would
// pass the largest picture the window draws.
struct ZoomStepResult3D {
  bool Accepted = false;
  double Zoom = 1.0;
  QSize Picture;  // the picture (and scroll ranges) at Zoom
};
ZoomStepResult3D ZoomInStep3D(double zoom, QSize box);
// The next zoom out, never below 1 (exactly 1 from any chain of steps).
ZoomStepResult3D ZoomOutStep3D(double zoom, QSize box);

enum class PanDirection3D { Up, Down, Left, Right };

struct PanCounters3D {
  int Up = 1, Down = 1, Left = 1, Right = 1;
};

// One arrow click: PanY3D (up minus, down plus) or PanX3D (left minus,
// right plus) by its counter times the pan step of the last pass; its own
// counter goes up, the other three back to 1.
void PanClick3D(TData3Dplot& plot, const View3DState& view, PanCounters3D& counters,
                PanDirection3D direction);

// The view boxes read back into the camera after the user turned the view:
// view point (boxes 1-3), eye point (4-6, each also the last default eye),
// rotation vector (7-9) and the eye angle in degrees (10). Every value that
// reads as a number is taken and marked fixed; a box that does not read
// leaves its value and its mark as they were.
void ApplyViewBoxes3D(TData3Dplot& plot, const CameraEdits3D& edits);

// "New node:" with the typed coordinates: every node at exactly that place
// is named and nothing is added; else one node with free supports is added
// at the end. A job at the most nodes it can hold gets none.
struct TypedNode3D {
  std::vector<std::int32_t> SamePlace;  // the nodes already there, in number order
  bool Full = false;
  bool Added = false;
};
TypedNode3D AddTypedNode3D(Job& job, const std::array<double, 3>& coordinates);

// A new job (New, Open, an example) leaves `RefitView` set in the 3D plot
// state. The 3D window's first creation after it gives the fields of the
// view state that belong to the old job their start values (the visible-
// beams text, the reference view of the track bars, the plane-copy and
// lattice coordinates and start numbers, the shown case, the eigenmode and
// the displacement factor) and clears the mark; true when it did.
bool StartViewOfNewJob3D(TData3Dplot& plot, View3DState& view);

}  // namespace quorv
