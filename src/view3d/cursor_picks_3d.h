// What lies under the mouse on the 3D picture, and the feedback a move
// gives: the searches over the positions the last paint recorded (nodes,
// lattice points, beams), the beam snapping of beam input, the mode hint
// and caption of the tool buttons, the picture cursor of the mode and the
// state machine of one mouse move. The window feeds the events in and
// shows what comes back; the click, double click and keys act on the hit
// record that the moves leave.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quorv {

struct Job;
struct Results;
struct TData3Dplot;
struct TScreenPoints3D;

// The hit record of the window: what the last mouse move found under the
// cursor, and the drag in progress. Beam indexes are 0-based, node numbers
// 1-based; -2 means no drag source or target.
struct CursorHits3D {
  std::int32_t CursorX3D = 0, CursorY3D = 0;
  bool NodeUnderCursor = false;
  bool LatticePointHit = false;
  std::int32_t HitIndex3D = 0;  // node, lattice point or table index
  bool BeamUnderCursor3D = false;
  std::int32_t HitBeamIndex3D = 0;
  std::int32_t HitBeam3D = 0;
  bool BeamHitFound3D = false;
  double HitBeamFraction = 0.0;
  bool SplitPointValid = false;
  std::int32_t ResultBeamUnderCursor3D = -1;
  bool LeftButtonDown3D = false;
  std::int32_t MouseDownX3D = 0, MouseDownY3D = 0;
  std::array<std::int32_t, 2> RubberBandEnd3D{};  // (0, 0): no line drawn
  bool ValueWindowNodal3D = false;
  bool ValueWindowPointLoad3D = false;
  bool ValueIsGlobal3D = false;
  // The drag of beam properties, beam loads or nodal loads.
  bool DragBeamProperties = false;
  bool DragBeamLoads = false;
  bool DragNodalLoads = false;
  std::int32_t DragSourceBeam = -2, DragTargetBeam = -2;
  std::int32_t DragSourceNode = -2, DragTargetNode = -2;
};

// The window's flags of line input and keys that the move reads.
struct InputFlags3D {
  bool RubberBandActive3D = false;
  std::int32_t FirstNodeOfLine = 0;
  bool ShiftDown3D = false;
  bool DoubleClickPending = false;
  bool TwoNodesPresent = false;
};

// ---- Searches ------------------------------------------------------------------------

// The first index k of [first, last] (cut to the tables) whose position lies
// within `radius` pixels of (x, y), the distance rounded half to even from
// integer differences; -1 for none.
std::int64_t PositionSearch3D(const std::vector<std::int32_t>& xs, const std::vector<std::int32_t>& ys,
                              std::int64_t first, std::int64_t last, std::int32_t x, std::int32_t y,
                              std::int32_t radius);

// The node snap test: the first node 1 .. nodeCount within `radius`; 0 for none.
std::int32_t NodeAtCursor3D(const TScreenPoints3D& points, std::int32_t nodeCount, std::int32_t x,
                            std::int32_t y, std::int32_t radius);

// Every recorded node position 1 .. nodeCount moved into the picture.
void ClampNodePositions3D(TScreenPoints3D& points, std::int32_t nodeCount, std::int32_t width,
                          std::int32_t height);

struct BeamHit3D {
  bool Found = false;
  std::int32_t Index = 0;  // 0-based beam
  double FootX = 0.0, FootY = 0.0;
  double Fraction = 0.0;  // from node I, below 1 (0.99 at J)
  std::int32_t XI = 0, YI = 0, XJ = 0, YJ = 0;
};

// The beam hit test at (x, y): the first beam whose line passes within 2
// pixels with the foot point in the box of its ends; nothing before the
// first paint (every node at (0, 0)).
BeamHit3D HitTestBeam3D(const Job& job, const TScreenPoints3D& points, std::int32_t x, std::int32_t y);

// ---- Beam input -----------------------------------------------------------------------

struct BeamSnap3D {
  bool Enabled = true;
  bool Relative = true;  // Size is a part of the beam length
  double Size = 0.1;
  bool Halfway = false;
};

// The snapped place on a beam of length `length` for a cursor `distance`
// from node I: halfway 0.5; else the nearer step end (a tie to the lower),
// -1.0 for node I itself; `fraction` unchanged when snapping is off, the
// size not positive or the beam of length 0.
double SnapBeamFraction3D(double fraction, double distance, double length, const BeamSnap3D& snap);

// The place on beam `beam` (0-based) at `fraction` from node I, with the
// eccentricities when the job connects eccentrically.
struct BeamPlace3D {
  std::array<double, 3> Point{};
  double Distance = 0.0;  // from node I
  double Length = 0.0;
  std::int32_t NodeI = 0;
};
BeamPlace3D PlaceOnBeam3D(const Job& job, std::int32_t beam, double fraction);

// "Coordinate (x,y,z); " and what the place means: too close to a node, or
// the length to node I and the beam's length; nothing for a beam of length 0.
std::string BeamInputHint3D(const BeamPlace3D& place, bool scientific);

// ---- Modes ---------------------------------------------------------------------------------

// The down states of the tool buttons that make the input modes.
struct ModeButtons3D {
  bool Beams = false;     // SpeedButton1
  bool Lattice = false;   // FEMenuSpeedButton2
  bool Supports = false;  // SpeedButton3
  bool Fixed = false;     // SpeedButton5
  bool Pinned = false;    // SpeedButton6
  bool Hinges = false;    // SpeedButton4
  bool BeamLoads = false;  // SpeedButton13
  std::array<bool, 4> LoadKinds{};  // distributed, point, temperature, arbitrary
  bool NodalLoads = false;          // SpeedButton18
  std::array<bool, 6> Components{};  // force X, Y, Z, moment X, Y, Z
  bool Measure = false;              // SpeedButton26
  bool AnyLoadKind() const { return LoadKinds[0] || LoadKinds[1] || LoadKinds[2] || LoadKinds[3]; }
};

// What the window is showing, for the hint and the moves.
struct WindowView3D {
  std::int32_t PlotKind = 0;
  bool Results = false;       // ResultsShown3D
  bool ShowBaseCases = true;
  bool SupportKindsVisible = false;   // the support kinds
  bool BeamLoadKindsVisible = false;  // the beam-load kinds
  bool DragStripVisible = false;      // the drag strip
  bool PerBeamWindowOpen = false;     // perBeamPlot
  bool EnvelopeWindowOpen = false;    // envelopeWindow
  bool CombinationBeamMode = false;
  bool ValuesAtCursor = false;  // of the force-type window
  bool PlotForTextInsert = false;
  bool GenerationWindowOpen = false;
};

enum class HintColour3D { Normal, Aqua, Yellow };

// The caption and picture hint of the mode. Caption 0 and KeepHint: the
// window keeps what it shows.
struct ModeHint3D {
  std::int32_t Caption = 0;
  bool KeepHint = false;
  std::string Hint;
  HintColour3D Colour = HintColour3D::Normal;
};
ModeHint3D RefreshModeHint3D(const ModeButtons3D& b, const WindowView3D& w);

// Picture cursors: the default, the cross, or a cursor of the mode (99-114).
inline constexpr std::int32_t CursorDefault3D = 0;
inline constexpr std::int32_t CursorCross3D = 1;

// The picture cursor of the mode (the last step of a move).
std::int32_t ModeCursor3D(const ModeButtons3D& b, const WindowView3D& w, const CursorHits3D& hits);

// ---- One mouse move --------------------------------------------------------------------

enum class ScreenCursor3D { Default, Cross, MultiDrag, SizeAll };

struct MoveInput3D {
  const Job* job = nullptr;
  TData3Dplot* plot = nullptr;  // the recorded tables (node positions are clamped in place)
  ModeButtons3D buttons;
  WindowView3D view;
  bool ForceTypeWindowOpen = false;
  bool SupportReactionsChosen = false;
  bool ShowLoadValues3D = false;
  const std::vector<double>* EndValuesI = nullptr;  // by beam index
  const std::vector<double>* EndValuesJ = nullptr;
  bool WindowPainted = false;
  bool LatticeApplyPaint = false;
  std::int32_t Width = 0, Height = 0;  // of the picture
  std::int32_t SnapRadius = 4;
  BeamSnap3D Snap;
  bool Scientific = false;
  std::string CurrentHint;  // the picture's hint before the move
  std::int32_t Tab = 0;     // the case tab (0-based)
  std::int32_t Direction = 0;  // the load direction: 0 X, 1 Y, 2 Z, 3 all
  // The calculated results the displacement plot reads (of `job`); null: none.
  const Results* results = nullptr;
  ScreenCursor3D Screen = ScreenCursor3D::Default;  // the screen cursor before the move
  std::int32_t X = 0, Y = 0;
};

struct MoveFeedback3D {
  bool HintSet = false;  // else the hint stays as it is
  std::string Hint;
  HintColour3D Colour = HintColour3D::Normal;
  std::int32_t Caption = 0;  // 0: unchanged
  ScreenCursor3D Screen = ScreenCursor3D::Default;
  std::int32_t Picture = CursorDefault3D;
  // A drag rotation: the view boxes' new texts and track bars, then the
  // view-box step of the click.
  bool Rotate = false;
  double RotateX = 0.0, RotateY = 0.0;
  std::int32_t Track3 = 5, Track4 = 5;
  // A double click found a load value: the value window opens on it.
  bool OpenValueWindow = false;
  // The rubber band from node FirstNodeOfLine to (X, Y), dotted in measure mode.
  bool RubberBand = false;
  bool RubberBandDotted = false;
  std::array<std::int32_t, 4> RubberBandLine{};
};

// Runs the move of (X, Y) in the order the window's feedback needs: the
// force-type window's readout, else the drag rotation, node, lattice and
// beam hover with beam snapping, the nodal-load and beam-load values
// (self weight, distributed and point loads), the displacements of the
// node under the cursor, the rubber band and the cursor of the mode.
// Reads only what the last paint recorded, bounds-checked; writes the hit
// record, the flags and the clamped node positions, never the job.
MoveFeedback3D CursorMove3D(const MoveInput3D& in, CursorHits3D& hits, InputFlags3D& flags);

// The rotation of a drag from the press to (x, y) over a picture of the
// given size: the vector components and their track-bar positions.
struct DragRotation3D {
  double X = 0.0, Y = 0.0;
  std::int32_t Track3 = 5, Track4 = 5;
};
// The displacements u, v, w of node `node` in the displacement plot: base
// case `tab` (0-based), or with `combinations` the factored sum of the
// members of combination tab + 1, where a supported component shows the
// value of the last member unfactored. Read by the node's place in the
// results' node order; false when the node has no place or the results do
// not hold the case. Nothing of the job or the results is changed.
bool NodeDisplacementAtCursor3D(const Job& job, const Results& results, std::int32_t node, std::int32_t tab,
                                bool combinations, std::array<double, 3>& u);

DragRotation3D DragRotationOf3D(std::int32_t downX, std::int32_t downY, std::int32_t x, std::int32_t y,
                                std::int32_t width, std::int32_t height);

}  // namespace quorv
