// One paint pass of a 3D picture: the title band at the top, then, when the
// job holds anything, the drawings of the plot kind in their fixed order
// (lattice and axes, supports, springs, the frame, hinges, the content of
// the kind, a recording-only second frame pass for the per-beam window), the
// nodes no beam uses, and the camera written back into the view boxes of the
// 3D window. The same pass serves the window, the job picture, printing and
// the clipboard; it reads the job and never writes it. An error inside ends
// the pass with what was drawn; messages come after the pass, never from it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "render3d/render_context_3d.h"

namespace quorv {

class PlotTarget;
struct Results;

// The view boxes of the 3D window (1-3 view point, 4-6 eye point, 7-9
// rotation vector, 10 eye angle in degrees, 12 the multiplying factor of the
// displacements). The window fills them with its signals blocked, so a
// write-back never starts another paint.
class CameraEdits3D {
 public:
  virtual ~CameraEdits3D() = default;
  virtual std::string EditText(int n) const = 0;
  virtual void SetEditText(int n, const std::string& text) = 0;
};

// The drawings that come with their own work (symbols, loads, forces,
// displacements, eigenmodes); an empty one draws nothing.
struct PlotHooks3D {
  std::function<void(Render3DContext&)> LatticeAxesBedding;
  std::function<void(Render3DContext&)> Supports;
  std::function<void(Render3DContext&)> Springs;
  std::function<void(Render3DContext&)> Hinges;
  std::function<void(Render3DContext&)> BeamLoads;
  std::function<void(Render3DContext&)> NodalLoads;
  std::function<void(Render3DContext&)> ForcePlot;
  std::function<void(Render3DContext&)> Displacements;
  std::function<void(Render3DContext&)> Eigenmodes;
};

// The program's drawings of the hooks; the lattice points of the active
// plane until the symbols come.
PlotHooks3D& ProgramPlotHooks3D();

// What the pass reads of the 3D window and of the windows round it.
struct PlotPassWindow3D {
  bool Open = false;                  // the 3D window is open: else nothing is drawn
  bool GenerationWindowOpen = false;  // the 3D generation window
  bool PerBeamWindowOpen = false;     // the per-beam force window
  std::int32_t DirectionItem = 2;     // the load-direction group: 0 X, 1 Y, 2 Z, 3 all
  bool BaseCasesButton = true;        // base cases chosen (else combinations)
  std::int32_t TabIndex = 0;          // the case tab, 0-based
  bool TabSetVisible = true;          // the case tabs are shown
  std::int32_t EigenmodeShown = 1;    // 1-based
  double EigenmodeFactor = 1.0;       // the mode shape's amplitude (the height box)
  // The ranges of the cases the envelopes run over, as last accepted.
  std::string EnvelopeBaseCaseRange;
  std::string EnvelopeCombinationRange;
  CameraEdits3D* Edits = nullptr;     // null: nothing is written back
  const Results* results = nullptr;   // null: the state's results
  const PlotHooks3D* Hooks = nullptr; // null: ProgramPlotHooks3D()
  // The picture the logo goes on (the window's image), not the vector file.
  PlotTarget* LogoTarget = nullptr;
  std::string LogoFileName;           // empty: Logo16.bmp in the resources
};

// The whole pass on ctx's canvas (BeginPlotCanvas first).
void Paint3DPlot(Render3DContext& ctx, const PlotPassWindow3D& window);

// ---- Steps of the pass, for the tests and the window --------------------------------
// The case the pass shows, by the rule of the plot kind.
std::int32_t SettleShownCase3D(const Render3DContext& ctx, const PlotPassWindow3D& window);
// PlotNodes3D, PlotEnds3D (a hidden beam 0, 0; an end node 0 as 1 / -1 and
// one above NodeCount as NodeCount) and NodeExtents3D.
void PreparePlotArrays3D(Render3DContext& ctx);
void DispatchPlot3D(Render3DContext& ctx, const PlotPassWindow3D& window);
void DrawPlotTitles3D(Render3DContext& ctx, const PlotPassWindow3D& window);
void DrawFreeNodes3D(Render3DContext& ctx);
// The camera into the view boxes, the defaults for a view point of (0, 0, 0)
// or an eye point with a component 0 and the reference view once.
void WriteCameraToEdits3D(Render3DContext& ctx, CameraEdits3D& edits);

// A view box's text as a number; what is not a finite number reads as 0.
double ViewEditValue3D(const std::string& text);
// The eigenmode texts of the band: frequency and period of eigenvalue L.
std::string EigenNumberText3D(double value, bool scientific);

}  // namespace quorv
