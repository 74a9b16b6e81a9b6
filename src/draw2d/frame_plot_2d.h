// The 2D frame plot: title band, rulers, shear walls, beams, beam heights,
// nodes, numbers and the symbols of supports, springs, hinges, masses and
// foundations. It is the geometry window's plot and the base drawing of the
// load and result plots, which draw their results over it.
//
// A plot draws one Job: the job as entered, or the calculation copy that
// the results of an influence-line run keep; the caller chooses, and no
// plot changes a job. Messages that arise while painting are collected in
// Notices and shown by the caller once the paint is over.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "draw2d/plot_canvas.h"
#include "draw2d/plot_mapping.h"

namespace quorv {

struct Job;
struct ProgramState;
struct Settings;
class UserInterface;

// What the frame plot reads of the windows round it, and the few things it
// writes back to them.
struct FramePlotWindows : PlotWindowFields {
  // ---- The geometry window and its options dialog --------------------------------
  double BeamHeightFactor = 1.0;
  bool PlotWallMeshNodes = false;     // numbers of the wall mesh nodes
  bool PlotShearWallNumbers = false;  // numbers of the wall mesh elements
  bool OptionsDialogOpen = false;
  // The program's one flag of the missing-moduli warning, which Apply of a
  // plot-options window sets and the plot clears once it warned (the 3D
  // plot reads the same); null: no warning is pending.
  bool* SectionWarningPending = nullptr;
  bool BeamInputButtonDown = false;  // beams are being entered
  // Cleared when beam heights cannot be drawn and the options dialog is
  // closed: the window hides its beam-height controls.
  bool BeamHeightControlsVisible = true;

  // ---- The load/result window in envelope mode ---------------------------------
  bool EnvelopeCaptionShown = false;  // envelope mode with the result options open
  bool EnvelopeBaseCaseChoice = true;
  bool EnvelopeReinforcementChoice = false;
  std::string EnvelopeBaseCaseRangeText;
  std::string EnvelopeCombinationRangeText;
  // The frame base draws its beam lines; the elastic-stress plots draw their
  // own and clear it around the frame base.
  bool FrameBeamLinesOn = true;

  // ---- Other windows -----------------------------------------------------------
  bool LoadPlotActive = false;
  bool WallSupportWindowOpen = false;
  int WallSupportChosenWall = 0;  // 1-based
  bool PortalGenerationActive = false;
  bool Window3DOpen = false;
  bool DrawIn2DCopyTo3DOpen = false;
  std::vector<bool> PortalCoupledNodes;  // by node number - 1
};

// The connection of a beam's ends as the plot reads it: a value strictly
// between 0 and 1e20 is a spring.
struct BeamEndPlotRecord {
  double FlexuralI = 0.0;
  double AxialI = 0.0;
  double FlexuralJ = 0.0;
  double AxialJ = 0.0;
  std::uint8_t PlasticI = 0;
  std::uint8_t PlasticJ = 0;
};

struct PlotNotice {
  int TextNo = 0;  // 0 for a fixed text
  std::string Text;
};

// Everything one frame plot draws with.
struct FramePlot2D {
  FramePlot2D(PlotCanvas& canvas, PlotMapping& mapping, const Job& job, const ProgramState& state,
              Settings& settings, FramePlotWindows& windows)
      : Canvas(canvas),
        Mapping(mapping),
        job(job),
        State(state),
        Options(settings),
        Windows(windows) {}

  PlotCanvas& Canvas;
  PlotMapping& Mapping;
  const Job& job;
  const ProgramState& State;  // display choices, marks, file name, flags
  Settings& Options;          // plot settings; beam heights may be switched off
  FramePlotWindows& Windows;

  // 1 after PreparePlotModel2D; the load and result plots set 2.
  int PlotModelMode = 1;
  std::vector<BeamEndPlotRecord> BeamEndPlotData;  // by beam number
  // Per node number: the device point of its marker plus (PlotClipLeft,
  // PlotClipTop), for picking.
  std::vector<std::array<int, 2>> NodeScreenPositions;
  // Warnings and errors met while painting, each once.
  std::vector<PlotNotice> Notices;
  // Set when a hinge entry pointed beyond the nodes: no further symbols.
  bool SymbolsStopped = false;

  void Notice(int textNo, const std::string& text);
};

// Shows the collected notices (warnings for numbered texts, plain
// information for the fixed ones) and clears them.
void ShowPlotNotices(FramePlot2D& plot, UserInterface& ui);

// kind 1 geometry window, 2 load/result window.
void DrawFrameBase2D(FramePlot2D& plot, int kind, const std::string& title, bool showTicks);
// The per-beam plot data; the aspect fractions back to 1 and PlotModelMode 1.
void PreparePlotModel2D(FramePlot2D& plot);
void DrawGeometryAndSymbols2D(FramePlot2D& plot, int kind, const std::string& title,
                              bool showTicks);
void PlotGeometry2D(FramePlot2D& plot, const std::string& title, const std::string& subtitle,
                    bool showTicks);
// The outline of beam `beam` (1-based) with its half-depths e, f (side 1 at
// I and J) and g, h (side 2 at I and J).
void DrawBeamOutline2D(FramePlot2D& plot, int beam, bool alongLength, double e, double f, double g,
                       double h);
// The ends of beam `beam` (1-based) as the last paint drew them, in the
// device points of NodeScreenPositions: moved by the eccentric offsets when
// the job has eccentric connections, so that a beam marked over the plot
// lies on its drawn line. False for a beam without two valid nodes.
bool BeamEndsOnScreen2D(const FramePlot2D& plot, int beam, std::array<int, 2>& from,
                        std::array<int, 2>& to);

// False when a section kind flagged for the beam (1-based) lacks a positive
// dimension.
bool SectionDimensionsComplete(const Job& job, int beam);
// A section dimension in mm in the model's length unit: x 0.001 for the
// unit systems in metres, unchanged for those in mm, 0 for imperial ones.
double SectionDimensionToModelUnit(const Job& job, double value);
// Where the number of element `element` (0-based) of wall `wall` (1-based)
// is written; false when the element's nodes cannot be found.
bool WallElementLabelPoint(const Job& job, int wall, int element, double& x, double& y);

}  // namespace quorv
