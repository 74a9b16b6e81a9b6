// What one pass of a 3D picture derives and reads: the plot rectangle and
// its mapping, the model box, the camera, the renderer's current beam, the
// plot copies of the nodes and beam ends, and the plot flags read once when
// the pass starts. The view state that outlives a pass (the camera as the
// user set it, the lattice plane, the recorded positions) lives in
// ProgramState::Plot3D, which the pass reads and writes; the job is only
// read.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "draw2d/plot_colours.h"
#include "model/user_interface.h"
#include "render3d/current_beam_3d.h"
#include "render3d/plot_distributions_3d.h"

namespace quorv {

class PlotCanvas;
struct Job;
struct View3DState;
struct ProgramState;
struct Settings;
struct TBeamResults3D;

using Point3D = std::array<double, 3>;

// Left, Top, Right, Bottom in device pixels.
struct TPlotRect3D {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
};

// Device x = sx x + ox, device y = sy y + oy for projected x, y in -1..1.
struct TDeviceWindow3D {
  double sx = 1.0;
  double ox = 0.0;
  double sy = -1.0;
  double oy = 0.0;
};

// Xmin, Xmax, Ymin, Ymax, Zmin, Zmax.
using TModelBox3D = std::array<double, 6>;

// The camera of one pass: the unit vectors u (screen right), v (screen up)
// and w (viewing direction) in global components, the offsets -(u.eye),
// -(v.eye), -(w.eye) and cot(eye angle / 2). The axes start as X, Y, Z, so
// that even a degenerate first view is defined.
struct TCamera3D {
  Point3D u{1.0, 0.0, 0.0};
  Point3D v{0.0, 1.0, 0.0};
  Point3D w{0.0, 0.0, 1.0};
  Point3D Offset{};  // tu, tv, tw
  double FocalFactor = 1.0;
};

// A point in camera coordinates: X and Y scaled by the focal factor, W the
// depth along the viewing direction (before the pan and the division).
struct TCameraPoint3D {
  double X = 0.0;
  double Y = 0.0;
  double W = 0.0;
};

// One model-space segment as Draw3DBeam was given it: the picture's
// geometry before the camera, for the tests and the readouts.
struct TSegmentCall3D {
  Point3D A{};
  Point3D B{};
  std::int32_t Code = 0;
  TColour Colour = 0;
  TColour Colour2 = 0;
  std::string Kind;
  bool Arrow = false;
  double Value = 0.0;
};

// One line of a cross-section outline in model space.
struct TSectionLine3D {
  Point3D A{};
  Point3D B{};
  TColour Colour = 0;
  bool Dotted = false;
};

struct Render3DNotice {
  int TextNo = 0;
  std::string Text;
  MessageKind Kind = MessageKind::Warning;
};

struct Render3DContext {
  // Reads the plot flags of the settings, the display state, the job and
  // the canvas (sizes, fonts, rainbow and hatching); the window's own flags
  // below start cleared and are set by the window that paints. Without a
  // canvas nothing is drawn and the sizes start at 0.
  Render3DContext(const Job& job, ProgramState& state, const Settings& settings,
                  PlotCanvas* canvas, View3DState* view = nullptr);

  const Job& job;
  ProgramState& State;
  PlotCanvas* Canvas;
  // The beams the user chose to see ("visible beams"), when they are kept in
  // another job than the one drawn: a result plot draws the calculated copy
  // of the job, the choice lives in the job the user edits. Null: the drawn
  // job's own.
  const std::vector<TBeamPlotState3D>* ShownBeams = nullptr;
  View3DState* View;  // the 3D window's state (AppView3DState() unless given)

  // ---- Sizes of the drawing area (from the canvas) -------------------------------
  int PlotWidth = 0;
  int PlotHeight = 0;
  int PageOffsetX = 0;
  int PageOffsetY = 0;
  int PlotFontSize = 10;
  int PlotPenWidth = 3;
  bool RainbowColoursOn = false;
  bool HatchingOn = false;
  int PlotLeftMargin3D = 1;
  double NodeCircleFactor3D = 0.005;

  // ---- Settings and display flags (read once) ------------------------------------
  bool FullScreen3D = true;
  bool FillPlotWindow = true;  // separate X and Y scales fill the plot rectangle
  bool ShowAxisDivision3D = false;
  bool ShowLocalAxisDirection = true;
  bool PlotLocalAxes = false;
  bool ShowLoadValues3D = false;
  bool ScientificFormat = true;
  bool SoundOnWarnings = true;
  bool ShowNodeNumbers = true;
  bool ShowBeamNumbers = true;
  std::array<bool, 3> AxisNormalDirection{true, true, true};
  bool ResultsShown3D = false;
  bool AnimateEigenmodes = false;
  bool StaticCalculation3D = true;
  std::int32_t PlotKind = 0;
  bool ShowSupports3D = true;
  bool ShowHinges3D = true;
  bool DisplacementView3D = false;  // kind 0 and 6 show a calculated state
  bool PlotForTextInsert = false;   // the picture goes into the output text
  bool VectorFormatToClipboard = true;
  bool DiagramBackgroundFill = false;
  TColour DiagramFillColour = 0xFFFFE0;
  bool ShowLattice3D = true;
  bool ScaleLoadsOverCases3D = false;
  // Cross-section outlines of the geometry plot: drawn at all, and along the
  // length (else once at mid-length). The pass switches its own copy off at
  // the first beam without section moduli while the options window is closed.
  bool ShowSectionHeight3D = false;
  bool ShowBeamLengths3D = false;
  // The diagram-scale factor of the force plot (the job's section-height
  // scale; an unset scale reads as 1).
  double SectionHeightScale = 1.0;

  // ---- Flags of the 3D window and its satellites (set by the painter) ---------------
  bool BeamInputMode = false;           // beams are being entered
  bool ChooserOpen = false;             // the force-distribution chooser is open
  bool RecordOnlyPass3D = false;        // record the beam ends, draw nothing
  bool PlotForOutputText3D = false;     // the picture goes into the output text
  bool TemperaturePen3D = false;        // beams drawn with the temperature pen
  bool SectionLinesDotted = false;
  bool ShowValuesAtCursor = false;
  bool GraphicalBeamLoadInput = false;  // with one of the three load kinds below
  bool DistributedLoadKindChosen = false;
  bool PointLoadKindChosen = false;
  bool ArbitraryLoadKindChosen = false;
  bool GraphicalNodalLoadInput = false;
  int AxisDivisionCount3D = 10;

  // ---- Scratch of the pass (never the job's or the program state's) -----------------
  std::int32_t CurBeam = 0;           // 1-based beam being drawn
  std::int32_t ShownBaseCase = 1;     // 1-based
  std::int32_t ShownCombination = 0;  // 1-based, 0 none
  double ShownFactor = 1.0;
  bool ShowBaseCases = true;
  std::int32_t DivisionCount = 0;     // intervals along a beam of the force plot
  std::int32_t Plot3DValue = 0;
  std::int32_t TabIndex3D = 0;        // the case tab as the window has it, 0-based
  bool TabSetVisible3D = true;
  std::int32_t LoadDirectionItem3D = 3;  // the load-direction group: 0 X, 1 Y, 2 Z, 3 all
  std::int32_t EigenmodeNo3D = 1;        // the mode shown, 1-based
  double EigenmodeAmplitude3D = 1.0;     // the mode shape's factor at full swing
  // The deformed shape's proposal of a multiplying factor, for the window's
  // box once the pass is over (none while NaN).
  double ProposedDisplacementFactor3D = std::numeric_limits<double>::quiet_NaN();
  // The hourglass of the long plots goes through it, when set.
  UserInterface* UI = nullptr;
  // Fills the unity, reinforcement and envelope lines of a beam of the force
  // plot; empty: the program's (ProgramBeamResultLines3D).
  std::function<void(Render3DContext&, bool unity, TBeamResults3D&)> BeamResultLines;
  // When set, every Draw3DBeam call is appended here as well.
  std::vector<TSegmentCall3D>* SegmentLog = nullptr;
  // When set, every outline line is appended here in model space.
  std::vector<TSectionLine3D>* SectionLineLog = nullptr;
  // What the outlines found for the window to act on after the pass: a beam
  // without section moduli switched the outlines off (options window
  // closed), or the warning about them is due (options window open).
  bool SectionHeightsSwitchedOff3D = false;
  bool SectionModuliWarning3D = false;

  // ---- Derived by the pass -------------------------------------------------------------
  TPlotRect3D PlotRect3D;
  TDeviceWindow3D DeviceWindow3D;
  TModelBox3D ModelBox3D{};
  TCamera3D Camera;
  TCurrentBeam3D Beam;
  // The plot copy of the node coordinates, by node number (entry 0 unused).
  std::vector<Point3D> PlotNodes3D;
  // The end nodes of the drawn beams: entry 2b - 1 node I and entry 2b minus
  // node J of beam b; PlotEndCount3D entries in use.
  std::vector<std::int32_t> PlotEnds3D;
  std::int32_t PlotEndCount3D = 0;
  // Xmax, Xmin, Ymax, Ymin, Zmax, Zmin of the plotted nodes.
  std::array<double, 6> NodeExtents3D{};

  // The force distributions along the beams, bound to the state's results
  // and the job they were calculated with (the shown job while there is
  // none); PlotKind and EnvelopesChosen as the pass starts.
  PlotDistributions3D Distributions;

  // Messages met while drawing, each once; shown after the pass.
  std::vector<Render3DNotice> Notices;
  void Notice(int textNo, const std::string& text);
};

// The collected notices as warnings (with the warning beep when the setting
// asks for it), then the messages of the distributions, then cleared.
void ShowRender3DNotices(Render3DContext& ctx, UserInterface& ui);

// The messages of a pass taken out of it, for a window that shows them once
// its paint is over.
struct Render3DMessages {
  std::vector<Render3DNotice> Notices;
  std::vector<DeferredMessages3D::Message> Distribution;
  bool SoundOnWarnings = true;
  bool Empty() const { return Notices.empty() && Distribution.empty(); }
};
Render3DMessages TakeRender3DNotices(Render3DContext& ctx);
void ShowRender3DNotices(Render3DMessages& messages, UserInterface& ui);

// Sizes the recorded position tables of Plot3D for the job: ScreenPoints3D
// and the tip tables get room for every index a node (6 (NodeCount + 1) + 2)
// or a beam segment (2 BeamCount + 2) can write; all cleared.
void SizeScreenRecords3D(const Job& job, ProgramState& state);

}  // namespace quorv
