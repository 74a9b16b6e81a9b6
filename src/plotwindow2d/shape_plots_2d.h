// The shape plots of a calculated 2D frame in the load and result window:
// the deformed frame of a base case or combination (plot kind 4 of a static
// job), the eigenmodes of an eigenfrequency job with their animation (kind 4
// of a dynamic job) and the influence lines of a job with influence lines
// (kind 5).
//
// The plots draw the job the results were calculated with and read the
// results; what they read of the window (case, factor text, mode) is copied
// into a ShapePlotState2D before every paint, and what the window must take
// over afterwards (the automatic factor, the magnification base) is handed
// back in it. No job field and no result is written.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine2d/beam_distribution_2d.h"

namespace quorv {

struct FramePlot2D;
struct Job;
struct Results;
struct Settings;

struct ShapePlotState2D {
  // ---- What the plots read of the window ----------------------------------------
  bool BaseCasesShown = true;      // RadioButton1 (else combinations)
  std::int32_t LoadCaseIndex = 0;  // the shown tab, 0-based
  bool Zoomed = false;
  bool ShowPlotValues = true;
  std::string FactorText = "1";  // Edit1
  double DisplacementFactor = 1.0;
  // The window has no factor of its own for this tab yet.
  bool AutoMagnificationDone = true;
  std::int32_t ModeNumber = 1;
  double ModeMagnification = 1.0;

  // ---- Handed back to the window ------------------------------------------------
  // The automatic factor chosen by the last paint (only when it chose one).
  std::optional<double> AutoFactor;
  // 1 / length factor of the eigen units, set by a completed eigenmode plot.
  std::optional<double> MagnificationBase;

  // ---- The animation -------------------------------------------------------------
  bool AnimationReady = false;  // a static eigenmode plot completed
  int AnimationStep = 10;
  bool AnimationDescending = false;
  double AnimationAmplitude = 0.0;

  // ---- Work of one paint (sized once, reused) --------------------------------------
  TBeamEvaluation2D Eval;
  std::vector<std::array<double, 2>> Line;  // 1001 global displacement points
};

// The automatic magnifying factor for a node box of diagonal `diagonal` and
// displacement components between `smallest` and `largest` (over every
// point of the lines drawn): round(0.05
// D / R) halves to even, 1 for R = 0, and at least 1 (true scale) however
// large the range.
double AutomaticDisplacementFactor(double diagonal, double smallest, double largest);

// The deformed frame for the shown base case or combination: frame base
// with rulers, factor text, case header, every beam's displacement line of
// 1001 points times DisplacementFactor, the eccentric links, the tyings and
// (with ShowPlotValues) the end displacements. Sets AutoFactor (and draws
// with it) while AutoMagnificationDone is false.
void PlotFrameDisplacements2D(FramePlot2D& plot, Results& results, ShapePlotState2D& s);

// ---- Eigenmodes ---------------------------------------------------------------------

// End values of one beam in a mode: global u, v and rotation (anticlockwise).
struct ModeEnd2D {
  double U = 0.0, V = 0.0, Phi = 0.0;
};
// The 10 points (global dX, dY) of a mode shape along a beam from (xI, yI)
// to (xJ, yJ), coordinates in the eigen length unit: the Hermite cubic across
// the beam and the linear axial line, at x = i L / 9.
std::array<std::array<double, 2>, 10> ModeShapePoints2D(double xI, double yI, double xJ,
                                                         double yJ, const ModeEnd2D& endI,
                                                         const ModeEnd2D& endJ);

// The three numbers of the eigenmode plot for eigenvalue lambda (1/omega^2).
// A mode without mass (lambda <= 0) writes 0 for all three.
struct EigenTexts2D {
  std::string Period, Eigenvalue, Frequency;
};
EigenTexts2D EigenModeNumbers2D(double lambda, bool scientific);

// The length factor of the eigen units (the fifth factor of the unit set).
double EigenLengthFactor2D(const Job& job);

// The mode ModeNumber (outside the modes: the first) over the frame base.
// A completed plot sets MagnificationBase and restarts the animation at +A.
void PlotEigenmode2D(FramePlot2D& plot, const Results& results, ShapePlotState2D& s);
// The amplitude the next animation step draws, in tenths of A, and the step
// after it: 10, 10, 9, ..., -10, -10, -9, ..., 9, and again.
struct AnimationStep2D {
  int Step = 10;
  bool Descending = false;
};
AnimationStep2D NextAnimationStep2D(AnimationStep2D now);
// One animation step over the static plot (the caller put the static
// picture back first): the mode lines of the current step's amplitude in
// olive, then the step advances. A step that throws does not advance.
void AnimateEigenmode2D(FramePlot2D& plot, const Results& results, ShapePlotState2D& s);

// ---- Influence lines -----------------------------------------------------------------

// The influence line of the shown case (N, V or M of line case index / 3 + 1)
// over the entered frame: ordinate lines of every entered beam, labels at
// the beam ends and at the cut, a red dot at the cut.
void PlotInfluenceLine2D(FramePlot2D& plot, const Results& results, ShapePlotState2D& s);

}  // namespace quorv
