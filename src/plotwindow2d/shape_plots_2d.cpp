/*
 * Draws the displacement, eigenmode and influence-line plots on top of the frame base. The three
 * share one path: prepare the canvas, draw the base, write the headings in the viewport of the
 * whole canvas, then switch to the frame's viewport for lines in world coordinates.
 * ShapePlotState2D brings in the case, mode and factors and carries back corrected indices, the
 * automatic factor and the animation's position. AnimateEigenmode2D draws only after
 * PlotEigenmode2D has completed a static plot, because that call sets AnimationReady and the
 * starting step.
 */
#include "plotwindow2d/shape_plots_2d.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>
#include <utility>

#include "draw2d/frame_plot_2d.h"
#include "draw2d/plot_canvas.h"
#include "draw2d/plot_mapping.h"
#include "dynamics/eigen_solver.h"
#include "dynamics/eigen_units.h"
#include "engine2d/beam_deflection_2d.h"
#include "engine2d/beam_result_store_2d.h"
#include "engine2d/dof_numbering_2d.h"
#include "engine2d/influence_line_report_2d.h"
#include "model/index_cast.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/results.h"
#include "model/settings.h"
#include "plotwindow2d/frame_result_plots_2d.h"
#include "plotwindow2d/plot_load_copy.h"

namespace quorv {

namespace {

constexpr std::int32_t LinePoints = 1000;  // intervals of a displacement line
// This counts points, not intervals: ten points make nine intervals, hence the divisions by
// ModePoints - 1. The arrays of ModeShapePoints2D have a fixed size of 10, so both must change
// together.
constexpr int ModePoints = 10;

// The index is signed on purpose: callers pass expressions such as beam - 1, and for beam 0 the
// resulting -1 is refused here instead of wrapping to a huge unsigned index.
template <class V>
bool ShapeHas(const V& v, long long i) {
  return i >= 0 && static_cast<std::size_t>(i) < v.size();
}

int DeviceOf(double v) {
  return DeviceRound(v);
}

void ShapeWholeArea(FramePlot2D& plot) {
  SetPlotViewport(plot.Canvas, 0, 0, plot.Canvas.PlotWidth, plot.Canvas.PlotHeight, true);
}

// The frame's drawing rectangle, so that world points fall where the frame
// base was drawn.
void ShapeFrameArea(FramePlot2D& plot) {
  const PlotMapping& m = plot.Mapping;
  SetPlotViewport(plot.Canvas, m.PlotClipLeft, m.PlotClipTop, m.PlotClipRight, m.PlotClipBottom,
                  true);
}

// Takes a 1-based beam but a 0-based base case. A thread beam whose list has no entry for the case
// counts as switched on.
bool ThreadBeamOffInCase(const Job& job, std::int32_t beam, std::int32_t caseIndex) {
  if (!job.ThreadBeamsOn || !ShapeHas(job.BeamProps.ThreadBeams, beam - 1)) return false;
  const auto& t = job.BeamProps.ThreadBeams[ClampedIndex(beam - 1)];
  if (!t.IsThread) return false;
  return caseIndex >= 0 && ShapeHas(t.SwitchedOffInCase, caseIndex) &&
         t.SwitchedOffInCase[ClampedIndex(caseIndex)];
}

// The base cases (0-based) and factors of the shown case.
std::vector<std::pair<std::int32_t, double>> ShownParts(const Job& job, const ShapePlotState2D& s,
                                                        std::int32_t caseIndex) {
  std::vector<std::pair<std::int32_t, double>> parts;
  if (s.BaseCasesShown) {
    parts.emplace_back(caseIndex, 1.0);
    return parts;
  }
  // CombinationParts numbers base cases from 1, while the displacement and thread-beam lookups
  // take them from 0.
  for (const auto& [c, f] : CombinationParts(job, caseIndex)) parts.emplace_back(c - 1, f);
  return parts;
}

// The global X, Y and rotation of `node` summed over `parts`.
std::array<double, 3> SummedNodeDisplacement(const Job& job, const Results& results,
                                             std::int32_t node,
                                             const std::vector<std::pair<std::int32_t, double>>& parts) {
  std::array<double, 3> d{};
  // The position depends on the node and not on the case, so one lookup serves the whole sum.
  const std::int32_t p = SolvingPosition2D(job, results.Engine2D.Renumbering.Order, node);
  for (const auto& [c, f] : parts) {
    const std::array<double, 3> e = NodeDisplacement2D(job, results, node, p, c);
    // Plain superposition: factors 1.2 and 1.5 on displacements 0.010 and 0.004 give 0.018. It
    // holds for linear behaviour only, which is why PlotFrameDisplacements2D leaves out
    // combinations of a nonlinear job.
    for (std::size_t k = 0; k < 3; ++k) d[k] += f * e[k];
  }
  return d;
}

std::string DisplacementValueText(const FramePlot2D& plot, double v) {
  return plot.Options.ScientificFormat ? FormatFloat(v, FloatFmtE2Short) : FormatFixed(v, 8, 5);
}

std::array<double, 2> NodeXY(const Job& job, std::int32_t node) {
  if (node < 1 || !ShapeHas(job.NodeCoords, node - 1)) return {0.0, 0.0};
  const auto& c = job.NodeCoords[ClampedIndex(node - 1)];
  return {c[0], c[1]};
}

double NodeBoxDiagonal(const Job& job) {
  double x0 = 1e50, x1 = -1e50, y0 = 1e50, y1 = -1e50;
  for (std::int32_t n = 1; n <= job.NodeCount && ShapeHas(job.NodeCoords, n - 1); ++n) {
    const auto& p = job.NodeCoords[ClampedIndex(n - 1)];
    x0 = std::min(x0, p[0]), x1 = std::max(x1, p[0]);
    y0 = std::min(y0, p[1]), y1 = std::max(y1, p[1]);
  }
  // Without nodes the limits keep their starting values, x1 below x0, and the diagonal is 0. Nodes
  // at (0,0) and (3,4) give 5.
  return x1 < x0 ? 0.0 : std::hypot(x1 - x0, y1 - y0);
}

// One beam's displacement line of the shown case into s.Line, in global
// components; false for a beam that draws nothing.
bool ComputeDisplacedLine(const Job& job, Results& results, ShapePlotState2D& s,
                          UserInterface& messages, std::int32_t beam, PlotBeamState& g) {
  if (!SetCurrentPlotBeam(job, beam, g) || g.BeamLength == 0.0) return false;
  TBeamEvaluation2D& e = s.Eval;
  WorkValues& w = e.Work;
  // The evaluation selects its case by a 1-based number, so index 0 asks for case or combination
  // 1. Only the number belonging to the current choice is set; ShowBaseCases tells which one
  // counts.
  w.ShowBaseCases = s.BaseCasesShown;
  if (s.BaseCasesShown)
    w.ShownBaseCase = s.LoadCaseIndex + 1;
  else
    w.ShownCombination = s.LoadCaseIndex + 1;
  w.ShownFactor = 1.0;
  EvaluateBeamCase2D(job, results, e, messages, beam, true, true);
  ComputeBeamDisplacements2D(job, results, e, beam);
  // ComputeBeamDisplacements2D turns with the engine's direction, the same
  // as the plot's for a beam of non-zero length.
  const double c = g.BeamCos, sn = g.BeamSin;
  const std::size_t n = std::min(e.DeflectionW.size(), e.DiagAux.size());
  // A full line needs 1001 samples in both arrays. A shorter result makes the beam draw nothing
  // rather than read past the end.
  if (n < ClampedIndex(LinePoints) + 1) return false;
  s.Line.resize(ClampedIndex(LinePoints) + 1);
  for (std::size_t i = 0; i <= ClampedIndex(LinePoints); ++i) {
    const double a = e.DiagAux[i], wi = e.DeflectionW[i];
    // Turns the axial part a and the transverse part wi from the beam's axes to the global ones.
    // For a vertical beam (cosine 0, sine 1) a transverse 0.01 becomes -0.01 in X and 0 in Y.
    s.Line[i] = {c * a - sn * wi, sn * a + c * wi};
  }
  return true;
}

// The range of the components of a beam's line, for the automatic factor.
// Every point counts: a loaded beam sags far more between its ends than its
// ends move, and a factor from the ends alone would throw the deformed
// frame off the picture.
void WidenByBeamLine(const Job& job, Results& results, ShapePlotState2D& s, UserInterface& messages,
                     std::int32_t beam, double& smallest, double& largest) {
  PlotBeamState g;
  if (!ComputeDisplacedLine(job, results, s, messages, beam, g)) return;
  for (const std::array<double, 2>& p : s.Line)
    for (const double v : p) {
      // An infinite value would make the range infinite, and the automatic factor would then fall
      // back to 1 for the whole frame.
      if (!std::isfinite(v)) continue;
      smallest = std::min(smallest, v);
      largest = std::max(largest, v);
    }
}

// One beam's deformed axis with its links and labels.
void DrawDisplacedBeam(FramePlot2D& plot, Results& results, ShapePlotState2D& s,
                       UserInterface& messages, std::int32_t beam,
                       const std::vector<std::pair<std::int32_t, double>>& parts, double F) {
  const Job& job = plot.job;
  PlotBeamState g;
  if (!ComputeDisplacedLine(job, results, s, messages, beam, g)) return;
  // The point on the undeformed axis plus F times its displacement. Index 500 lies halfway along
  // the beam; a displacement of 0.002 there with F = 100 moves the point by 0.2 in world units.
  const auto world = [&](std::size_t i) {
    const double t = static_cast<double>(i) / LinePoints;
    return std::array<double, 2>{g.BeamXI + t * (g.BeamXJ - g.BeamXI) + F * s.Line[i][0],
                                 g.BeamYI + t * (g.BeamYJ - g.BeamYI) + F * s.Line[i][1]};
  };
  PlotCanvas& canvas = plot.Canvas;
  const PlotMapping& map = plot.Mapping;
  canvas.SetPlotPen(ColourBlue, PenSolid, PenModeCopy, 1);
  std::array<double, 2> prev = world(0);
  for (std::size_t i = 1; i <= ClampedIndex(LinePoints); ++i) {
    const std::array<double, 2> p = world(i);
    canvas.WorldLine(map, prev[0], prev[1], p[0], p[1]);
    prev = p;
  }

  const auto& ends = job.BeamNodes[ClampedIndex(beam - 1)];
  // These are the displacements of the nodes, not magnified and summed over the base cases of the
  // shown case. The rotations turn the eccentric links and the X and Y parts are printed in the
  // labels.
  const std::array<double, 3> dI = SummedNodeDisplacement(job, results, ends[0], parts);
  const std::array<double, 3> dJ = SummedNodeDisplacement(job, results, ends[1], parts);
  if (job.EccentricConnectionsPresent && ShapeHas(job.BeamEccentricities, beam - 1)) {
    const auto& o = job.BeamEccentricities[ClampedIndex(beam - 1)];
    if (o[0] != 0.0 || o[1] != 0.0 || o[2] != 0.0 || o[3] != 0.0) {
      const auto link = [&](const std::array<double, 2>& end, double dx, double dy, double phi) {
        // Rotates the offset with the small-angle approximation: an offset (0.2, 0) at a rotation
        // of 0.01 becomes (0.2, 0.002). The link then runs from the beam end back by this offset.
        const double ex = dx - phi * dy, ey = dy + phi * dx;
        canvas.WorldLine(map, end[0] - ex, end[1] - ey, end[0], end[1]);
      };
      link(world(0), o[0], o[1], dI[2]);
      link(world(ClampedIndex(LinePoints)), o[2], o[3], dJ[2]);
    }
  }
  if (!plot.State.Display.ShowPlotValues || !s.ShowPlotValues) return;
  canvas.SetPlotFont(canvas.PlotFontSize - (s.Zoomed ? 3 : 4), ColourMaroon, false);
  const auto label = [&](double x, double y, const std::array<double, 3>& d) {
    canvas.PlaceLabelWorld(map,
                           "(" + DisplacementValueText(plot, d[0]) + "," +
                               DisplacementValueText(plot, d[1]) + ")",
                           x, y);
  };
  // The labels stand at the beam's undeformed ends, so they keep their place when the factor
  // changes.
  label(g.BeamXI, g.BeamYI, dI);
  label(g.BeamXJ, g.BeamYJ, dJ);
  canvas.SetPlotPen(ColourBlue, PenSolid, PenModeCopy, 1);
}

}  // namespace

// Chooses the factor that makes the range about 5% of the frame's diagonal. A diagonal of 10 and a
// range of 0.004 give 250 * 10 * 0.05 = 125, and 125 * 0.004 is 0.5. A range that is zero or not
// finite gives 1, as there is nothing to scale by.
double AutomaticDisplacementFactor(double diagonal, double smallest, double largest) {
  const double range = largest - smallest;
  if (!std::isfinite(range) || range == 0.0) return 1.0;
  const double f = static_cast<double>(RoundHalfEven(std::fabs(1.0 / range) * diagonal * 0.05));
  // A range above a tenth of the diagonal would round to 0 and lay the
  // deformed frame on the undeformed one: true scale is the least.
  return std::max(1.0, f);
}

void PlotFrameDisplacements2D(FramePlot2D& plot, Results& results, ShapePlotState2D& s) {
  const Job& job = plot.job;
  PlotNoticeMessages messages(plot);
  s.AutoFactor.reset();
  PrepareShapePlot2D(plot);
  FillBeamResultStore2D(job, results, messages);
  DrawFrameBase2D(plot, 2, Text(2040), true);

  // FailureBaseCase counts from 1 and replaces the case chosen in the window for a geometrically
  // nonlinear job. The clamp below turns a value of 0, index -1, into the first case, and also
  // catches an index left over from a longer list.
  if (job.GeomNonLinear) s.LoadCaseIndex = job.FailureBaseCase - 1;
  const std::int32_t cases = s.BaseCasesShown ? job.BaseCaseCount : job.CombinationCount;
  s.LoadCaseIndex = std::clamp(s.LoadCaseIndex, 0, std::max(0, cases - 1));

  // Any of these makes the response nonlinear, so results of base cases may not be added up into a
  // combination.
  const bool nonLinear = job.GeomNonLinear || job.PlasticHinges ||
                         (job.SpringNodeCount > 0 && job.SpringNodes.PlasticPresent);
  const bool drawn = (s.BaseCasesShown || !nonLinear) && cases > 0;
  const auto parts = ShownParts(job, s, s.LoadCaseIndex);
  // One base case with the thread beam switched off is enough to leave the beam out of a
  // combination, whatever the factor of that case.
  const auto skipped = [&](std::int32_t beam) {
    for (const auto& [c, f] : parts)
      if (ThreadBeamOffInCase(job, beam, c)) return true;
    return false;
  };
  // Must precede the first ComputeDisplacedLine, which rejects a beam with fewer than LinePoints +
  // 1 samples.
  s.Eval.DivisionCount = LinePoints;
  s.Eval.Plot3DValue = LinePoints;
  // The automatic factor comes from the lines of every beam, taken before
  // anything is drawn, so that the picture is drawn once with it.
  if (drawn && !s.AutoMagnificationDone) {
    double smallest = 1e50, largest = 1e-50;
    for (std::int32_t b = 1; b <= job.BeamCount; ++b)
      if (ShapeHas(job.BeamNodes, b - 1) && !skipped(b))
        WidenByBeamLine(job, results, s, messages, b, smallest, largest);
    // No beam gave a finite value. Equal limits make the range 0, so the factor becomes 1.
    if (smallest == 1e50) smallest = largest;
    const double f = AutomaticDisplacementFactor(NodeBoxDiagonal(job), smallest, largest);
    // AutoFactor tells the caller that a factor was chosen in this paint. The other two fields are
    // set as well so that the lines and the heading drawn below already use it.
    s.AutoFactor = f;
    s.DisplacementFactor = f;
    s.FactorText = FormatFixed(f, 8, 3);
  }
  const double F = s.DisplacementFactor;

  PlotCanvas& canvas = plot.Canvas;
  const int W = canvas.PlotWidth, H = canvas.PlotHeight;
  ShapeWholeArea(plot);
  canvas.SetPlotFont(canvas.PlotFontSize - 2, ColourNavy, false);
  canvas.TextOutDevice(DeviceOf(0.47 * W), DeviceOf(0.073 * H), Text(2041) + s.FactorText);
  // A combination of a nonlinear job ends here, with the frame, its title and the factor text but
  // without the case header or a deformed shape.
  if (!s.BaseCasesShown && nonLinear) return;
  FrameResultPlotState header;
  header.BaseCasesShown = s.BaseCasesShown;
  header.LoadCaseIndex = s.LoadCaseIndex;
  DrawPlotHeader2D(plot, header);
  if (!drawn) return;

  ShapeFrameArea(plot);
  canvas.SetPlotPen(ColourBlue, PenSolid, PenModeCopy, 1);
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    if (!ShapeHas(job.BeamNodes, b - 1) || skipped(b)) continue;
    DrawDisplacedBeam(plot, results, s, messages, b, parts, F);
  }

  if (job.TyingsPresent) {
    canvas.SetPlotPen(ColourMaroon, PenSolid, PenModeCopy, 1);
    // Tyings are stored from index 1, unlike the beams and nodes, which are read at number - 1.
    // The line joins the displaced positions of the two tied nodes.
    for (std::int32_t t = 1; t <= job.TyingCount && ShapeHas(job.Tyings, t); ++t) {
      const NGekoppeldeKNP& tie = job.Tyings[ClampedIndex(t)];
      const auto a = NodeXY(job, tie.DependentNode), b = NodeXY(job, tie.IndependentNode);
      const auto da = SummedNodeDisplacement(job, results, tie.DependentNode, parts);
      const auto db = SummedNodeDisplacement(job, results, tie.IndependentNode, parts);
      canvas.WorldLine(plot.Mapping, a[0] + F * da[0], a[1] + F * da[1], b[0] + F * db[0],
                       b[1] + F * db[1]);
    }
  }
}

// ---- Eigenmodes ------------------------------------------------------------------------------

std::array<std::array<double, 2>, 10> ModeShapePoints2D(double xI, double yI, double xJ,
                                                         double yJ, const ModeEnd2D& endI,
                                                         const ModeEnd2D& endJ) {
  const double L = std::hypot(xJ - xI, yJ - yI);
  // A beam without length has no direction; the X axis stands in, which avoids dividing by zero.
  const double c = L != 0.0 ? (xJ - xI) / L : 1.0, sn = L != 0.0 ? (yJ - yI) / L : 0.0;
  const double wI = -sn * endI.U + c * endI.V, wJ = -sn * endJ.U + c * endJ.V;
  const double aI = c * endI.U + sn * endI.V, aJ = c * endJ.U + sn * endJ.V;
  double c2 = 0.0, c3 = 0.0, slope = 0.0;
  if (L != 0.0) {
    c3 = -2.0 * (wJ - wI - L * (endI.Phi + endJ.Phi) / 2.0) / (L * L * L);
    c2 = (endJ.Phi - endI.Phi - 3.0 * c3 * L * L) / (2.0 * L);
    slope = (aJ - aI) / L;
  }
  std::array<std::array<double, 2>, 10> points{};
  for (int i = 0; i < ModePoints; ++i) {
    // Runs from 0 to L with both ends included. For a beam without length the ten points all equal
    // the displacement of end I.
    const double x = i * L / (ModePoints - 1);
    const double w = wI + endI.Phi * x + c2 * x * x + c3 * x * x * x;
    const double a = aI + slope * x;
    points[ClampedIndex(i)] = {c * a - sn * w, sn * a + c * w};
  }
  return points;
}

EigenTexts2D EigenModeNumbers2D(double lambda, bool scientific) {
  double T = 0.0, f = 0.0;
  // lambda is the inverse square of the angular frequency: 0.01 means 10 rad/s, a period of about
  // 0.628 s and a frequency of about 1.59 Hz. A value that is zero, negative or not finite prints
  // as 0 in all three texts, so no root or division is taken of it.
  if (std::isfinite(lambda) && lambda > 0.0) {
    T = 2.0 * std::numbers::pi / std::sqrt(1.0 / std::fabs(lambda));
    f = std::sqrt(1.0 / lambda) / (2.0 * std::numbers::pi);
  } else {
    lambda = 0.0;
  }
  if (scientific)
    return {FormatFloat(T, FloatFmtE5), FormatFloat(lambda, FloatFmtE5), FormatFloat(f, FloatFmtE5)};
  return {FormatFixed(T, 10, 6), FormatFixed(lambda, 12, 9), FormatScientific(f, 12)};
}

double EigenLengthFactor2D(const Job& job) {
  UnitFactorsDyn2D factors;
  GetUnitFactorsDyn2D(job.UnitSystem, factors);
  return factors.Length;
}

namespace {

// The mode data hold ModeNumber of the frame's nodes.
bool ModesUsable(const Job& job, const ProgramState& state, const Results& results) {
  const std::int32_t count = state.EigenModeCount2D;
  // Modes, nodes and components are all read from index 1, so each array needs one entry more than
  // its count, and a node needs four entries for components 1 to 3. Checking all modes here lets
  // the drawing use whichever mode ShownMode returns without further tests.
  if (count < 1 || results.ModeShapes.size() <= ClampedIndex(count)) return false;
  for (std::int32_t m = 1; m <= count; ++m) {
    const auto& mode = results.ModeShapes[ClampedIndex(m)];
    if (mode.size() <= ClampedIndex(job.NodeCount)) return false;
    for (std::int32_t n = 1; n <= job.NodeCount; ++n)
      if (mode[ClampedIndex(n)].size() < 4) return false;
  }
  return true;
}

ModeEnd2D ModeEndOf(const Results& results, std::int32_t mode, std::int32_t node) {
  const auto& v = results.ModeShapes[ClampedIndex(mode)][ClampedIndex(node)];
  return {v[1], v[2], v[3]};
}

// Every beam's mode shape at amplitude A.
void DrawModeLines(FramePlot2D& plot, const Results& results, std::int32_t mode, double A) {
  const Job& job = plot.job;
  const double lengthFactor = EigenLengthFactor2D(job);
  for (std::int32_t b = 1; b <= job.BeamCount && ShapeHas(job.BeamNodes, b - 1); ++b) {
    const auto& ends = job.BeamNodes[ClampedIndex(b - 1)];
    // ModesUsable has checked the mode data up to NodeCount only, so a beam that refers to a node
    // outside that range is skipped.
    if (ends[0] < 1 || ends[1] < 1 || ends[0] > job.NodeCount || ends[1] > job.NodeCount) continue;
    const auto pI = NodeXY(job, ends[0]), pJ = NodeXY(job, ends[1]);
    if (std::hypot(pJ[0] - pI[0], pJ[1] - pI[1]) == 0.0) continue;
    // The shape is computed with lengths multiplied by the length factor, while the undeformed
    // points below stay in the job's own unit. The amplitude A scales the result before it is
    // added to them.
    const auto d = ModeShapePoints2D(pI[0] * lengthFactor, pI[1] * lengthFactor,
                                     pJ[0] * lengthFactor, pJ[1] * lengthFactor,
                                     ModeEndOf(results, mode, ends[0]),
                                     ModeEndOf(results, mode, ends[1]));
    double px = 0.0, py = 0.0;
    for (int i = 0; i < ModePoints; ++i) {
      const double t = static_cast<double>(i) / (ModePoints - 1);
      const double x = pI[0] + t * (pJ[0] - pI[0]) + A * d[ClampedIndex(i)][0];
      const double y = pI[1] + t * (pJ[1] - pI[1]) + A * d[ClampedIndex(i)][1];
      if (i > 0) plot.Canvas.WorldLine(plot.Mapping, px, py, x, y);
      px = x, py = y;
    }
  }
}

// A mode number outside the calculated ones falls back to the first: with 5 modes, 6 and 0 both
// show mode 1.
std::int32_t ShownMode(const ProgramState& state, std::int32_t mode) {
  return mode >= 1 && mode <= state.EigenModeCount2D ? mode : 1;
}

}  // namespace

void PlotEigenmode2D(FramePlot2D& plot, const Results& results, ShapePlotState2D& s) {
  const Job& job = plot.job;
  // Cleared before anything can return, so that a plot without usable modes leaves the animation
  // stopped and hands back no magnification base.
  s.AnimationReady = false;
  s.MagnificationBase.reset();
  s.LoadCaseIndex = 0;
  s.Eval.Work.ShownBaseCase = 1;
  s.Eval.Work.ShownCombination = 1;
  const double lengthFactor = EigenLengthFactor2D(job);
  PrepareShapePlot2D(plot);
  DrawFrameBase2D(plot, 2, Text(2036), false);
  if (!ModesUsable(job, plot.State, results)) return;
  const std::int32_t mode = ShownMode(plot.State, s.ModeNumber);
  s.ModeNumber = mode;

  PlotCanvas& canvas = plot.Canvas;
  const int W = canvas.PlotWidth, H = canvas.PlotHeight;
  ShapeWholeArea(plot);
  canvas.SetPlotFont(canvas.PlotFontSize - 2, ColourBlack, true);
  canvas.TextOutDevice(DeviceOf(0.48 * W), DeviceOf(0.02 * H), Text(2037) + FormatInt(mode, 2));
  // Eigenvalues are stored from index 0, whereas ModeShapes starts at 1. A missing eigenvalue is
  // shown as 0.
  double lambda = ShapeHas(results.DynWork, mode - 1) ? results.DynWork[ClampedIndex(mode - 1)] : 0.0;
  // A mode without mass has no period to speak of.
  if (ModeWithoutMass(results.DynWork, mode)) lambda = 0.0;
  const EigenTexts2D t = EigenModeNumbers2D(lambda, plot.Options.ScientificFormat);
  canvas.SetPlotFont(canvas.PlotFontSize - 3, ColourBlack, true);
  const int x = DeviceOf(0.48 * W);
  canvas.TextOutDevice(x, DeviceOf(0.05 * H), Text(4639) + "=      " + t.Period + " [s]");
  canvas.TextOutDevice(x, DeviceOf(0.07 * H), Text(2038) + "       " + t.Eigenvalue);
  canvas.TextOutDevice(x, DeviceOf(0.09 * H), Text(2039) + "= " + t.Frequency + " Hz");

  ShapeFrameArea(plot);
  canvas.SetPlotPen(ColourBlue, PenSolid, PenModeCopy, 1);
  DrawModeLines(plot, results, mode, s.ModeMagnification);
  // The inverse undoes the length factor applied in DrawModeLines: a factor of 0.001 gives a base
  // of 1000.
  s.MagnificationBase = lengthFactor != 0.0 ? 1.0 / lengthFactor : 1.0;
  // Step 10 is the full amplitude, the one just drawn, so the swing starts from the picture on the
  // screen.
  s.AnimationStep = 10;
  s.AnimationDescending = false;
  s.AnimationAmplitude = s.ModeMagnification;
  s.AnimationReady = true;
}

AnimationStep2D NextAnimationStep2D(AnimationStep2D now) {
  // Steps move between 10 and -10, and the turn repeats the extreme: 9, 10, 10, 9 at the top and
  // -9, -10, -10, -9 at the bottom. A full swing therefore takes 42 ticks.
  if (!now.Descending) {
    if (++now.Step == 11) now = {10, true};
  } else if (--now.Step == -11) {
    now = {-10, false};
  }
  return now;
}

void AnimateEigenmode2D(FramePlot2D& plot, const Results& results, ShapePlotState2D& s) {
  if (!s.AnimationReady || !ModesUsable(plot.job, plot.State, results)) return;
  ShapeFrameArea(plot);
  plot.Canvas.SetPlotPen(ColourOlive, PenSolid, PenModeCopy, 1);
  // Step -5 at a magnification of 200 gives -100, the mode at half size on the other side. The
  // step drawn is the stored one; it advances only after the drawing.
  const double amplitude = s.AnimationStep * s.ModeMagnification / 10.0;
  DrawModeLines(plot, results, ShownMode(plot.State, s.ModeNumber), amplitude);
  s.AnimationAmplitude = amplitude;
  const AnimationStep2D next = NextAnimationStep2D({s.AnimationStep, s.AnimationDescending});
  s.AnimationStep = next.Step;
  s.AnimationDescending = next.Descending;
}

// ---- Influence lines -------------------------------------------------------------------------

namespace {

// The entered frame: the calculated copy with its entered beams, nodes,
// offsets and end connections back, without the cuts' ties.
Job UncutJob(const Job& calculated, const TInfluenceLineGeometry2D& saved) {
  Job job = calculated;
  const std::int32_t beams = std::max(0, saved.SavedBeamCount);
  const std::int32_t nodes = std::max(0, saved.SavedNodeCount);
  // When the saved arrays are shorter than their counts the calculated copy is returned as it is,
  // with its cuts, rather than half restored.
  if (ClampedIndex(beams) > saved.SavedBeamNodes.size() ||
      ClampedIndex(nodes) > saved.SavedNodeCoords.size())
    return job;
  job.BeamCount = beams;
  job.NodeCount = nodes;
  // The arrays may grow but are not shortened. Entries beyond the restored counts stay behind, so
  // BeamCount and NodeCount decide what belongs to the frame.
  job.BeamNodes.resize(std::max(job.BeamNodes.size(), ClampedIndex(beams)));
  for (std::int32_t b = 1; b <= beams; ++b) {
    auto& ends = job.BeamNodes[ClampedIndex(b - 1)];
    using Node = std::remove_reference_t<decltype(ends[0])>;
    for (std::size_t e = 0; e < 2; ++e)
      ends[e] = static_cast<Node>(saved.SavedBeamNodes[ClampedIndex(b - 1)][e]);
  }
  job.NodeCoords.resize(std::max(job.NodeCoords.size(), ClampedIndex(nodes)));
  for (std::int32_t n = 1; n <= nodes; ++n) {
    auto& c = job.NodeCoords[ClampedIndex(n - 1)];
    c[0] = saved.SavedNodeCoords[ClampedIndex(n - 1)][0];
    c[1] = saved.SavedNodeCoords[ClampedIndex(n - 1)][1];
  }
  if (saved.SavedEccentricities.size() >= ClampedIndex(beams)) {
    job.BeamEccentricities.resize(std::max(job.BeamEccentricities.size(), ClampedIndex(beams)));
    for (std::int32_t b = 1; b <= beams; ++b) {
      const auto& e = saved.SavedEccentricities[ClampedIndex(b - 1)];
      auto& o = job.BeamEccentricities[ClampedIndex(b - 1)];
      for (std::size_t k = 0; k < 4; ++k) o[k] = e[k];
    }
  }
  // Unlike the offsets, the end connections are not extended: both the saved and the present array
  // must cover the beams, otherwise the calculated values remain.
  if (saved.SavedEndStiffness.size() >= ClampedIndex(beams) &&
      job.BeamEndStiffness2D.size() >= ClampedIndex(beams)) {
    for (std::int32_t b = 1; b <= beams; ++b) {
      const auto& k = saved.SavedEndStiffness[ClampedIndex(b - 1)];
      auto& e = job.BeamEndStiffness2D[ClampedIndex(b - 1)];
      e.FlexuralI = k[0], e.AxialI = k[1], e.FlexuralJ = k[2], e.AxialJ = k[3];
    }
  }
  job.TyingsPresent = false;
  job.TyingCount = 0;
  return job;
}

std::string InfluenceValueText(const FramePlot2D& plot, double v) {
  return plot.Options.ScientificFormat ? FormatFloat(v, FloatFmtE2Short) : FormatFixed(v, 8, 4);
}

}  // namespace

void PlotInfluenceLine2D(FramePlot2D& plot, const Results& results, ShapePlotState2D& s) {
  const Job& calc = plot.job;
  const TInfluenceLineGeometry2D& saved = results.InfluenceGeometry2D;
  const std::int32_t lines = calc.InfluenceLineCount;
  // Each influence line takes three successive cases, so the last valid index is 3 * lines - 1.
  // Without lines that is -1 and the index becomes 0.
  if (s.LoadCaseIndex < 0 || s.LoadCaseIndex > 3 * lines - 1) s.LoadCaseIndex = 0;
  const std::int32_t caseIndex = s.LoadCaseIndex;
  const int kind = (caseIndex + 1) % 3;  // 1 normal force, 2 shear, 0 moment
  const std::int32_t line = std::clamp(caseIndex / 3 + 1, 1, std::max(1, lines));
  const std::int32_t lineBeam =
      ShapeHas(calc.InfluenceLines.Beams, line) ? calc.InfluenceLines.Beams[ClampedIndex(line)] : 0;
  const double place =
      ShapeHas(calc.InfluenceLines.Places, line) ? calc.InfluenceLines.Places[ClampedIndex(line)] : 0.0;
  const std::int32_t nodeI =
      ShapeHas(saved.SavedBeamNodes, lineBeam - 1) ? saved.SavedBeamNodes[ClampedIndex(lineBeam - 1)][0]
                                              : 0;
  const int titleNo = kind == 1 ? 2046 : kind == 2 ? 2047 : 2044;
  const std::string title = Text(titleNo) + FormatInt(lineBeam) + Text(2045) + FormatInt(nodeI) +
                            "):" + FormatFixed(place, 7, 3);

  // The frame as entered, then the lines on the same mapping.
  const Job uncut = UncutJob(calc, saved);
  FramePlot2D base(plot.Canvas, plot.Mapping, uncut, plot.State, plot.Options, plot.Windows);
  PrepareShapePlot2D(base);
  DrawFrameBase2D(base, 2, lines >= 1 ? title : std::string(), true);
  // The base was drawn through a local plot object, so what it recorded must move to the plot the
  // caller holds.
  plot.NodeScreenPositions = std::move(base.NodeScreenPositions);
  plot.PlotModelMode = base.PlotModelMode;
  // Tested only after the base is drawn, so a job without influence lines still shows its frame.
  if (lines < 1 || saved.SavedBeamCount < 1) return;

  PlotCanvas& canvas = plot.Canvas;
  const PlotMapping& map = plot.Mapping;
  const int W = canvas.PlotWidth, H = canvas.PlotHeight;
  ShapeWholeArea(plot);
  canvas.SetPlotFont(canvas.PlotFontSize - 2, ColourNavy, false);
  canvas.TextOutDevice(DeviceOf(0.47 * W), DeviceOf(0.073 * H), Text(2041) + s.FactorText);
  canvas.SetPlotFont(canvas.PlotFontSize - 1, ColourRed, true);
  canvas.TextOutDevice(DeviceOf(0.75 * W), DeviceOf(0.008 * H), Text(1822) + FormatInt(line, 3));
  canvas.SetPlotFont(canvas.PlotFontSize - 3, ColourBlack, true);
  canvas.TextOutDevice(DeviceOf(0.75 * W), DeviceOf(0.045 * H),
                       Text(calc.ReversedWalkingDirection ? 2043 : 2042));

  const auto& displacements = results.Engine2D.Displacements2D;
  if (!ShapeHas(displacements, caseIndex)) return;
  // The sums are ordered normal force, shear, moment, which maps kinds 1, 2 and 0 to components 0,
  // 1 and 2.
  const int component = kind == 1 ? 0 : kind == 2 ? 1 : 2;
  InfluenceLineWalk2D walk(calc, saved);
  walk.SampleLine(displacements, line);
  const double F = s.DisplacementFactor;
  ShapeFrameArea(plot);
  for (std::int32_t j = 1; j <= saved.SavedBeamCount; ++j) {
    const TInfluenceBeamGeometry2D g = SavedBeamGeometry2D(saved, j);
    // Written as a negation so that a length that is not a number is skipped too; the length is a
    // divisor further down.
    if (!(g.Length > 0.0)) continue;
    walk.Walk(j, [&](const InfluenceLineWalk2D::Variant& v) {
      const std::vector<double>& sum = v.Sums[ClampedIndex(component)];
      const auto world = [&](std::size_t k) {
        const double t = static_cast<double>(k - 1) / LinePoints;
        const double r = F * sum[k];
        return std::array<double, 2>{g.XI + t * (g.XJ - g.XI) - g.Sin * r,
                                     g.YI + t * (g.YJ - g.YI) + g.Cos * r};
      };
      // The lines of the neighbour variants beyond the first stand out in red.
      canvas.SetPlotPen(v.A > 1 ? ColourRed : ColourBlue, PenSolid, PenModeCopy, 1);
      // Starting on the axis at end I, and returning to it at end J after the loop, closes the
      // diagram with an ordinate at both ends.
      std::array<double, 2> prev = {g.XI, g.YI};
      for (std::size_t k = 1; k <= ClampedIndex(LinePoints) + 1; ++k) {
        const auto p = world(k);
        canvas.WorldLine(map, prev[0], prev[1], p[0], p[1]);
        prev = p;
      }
      canvas.WorldLine(map, prev[0], prev[1], g.XJ, g.YJ);

      canvas.SetPlotFont(canvas.PlotFontSize - (s.Zoomed ? 3 : 4), ColourMaroon, false);
      const auto label = [&](std::size_t k) {
        const auto p = world(k);
        canvas.PlaceLabelWorld(map, InfluenceValueText(plot, sum[k]), p[0], p[1]);
      };
      label(1);
      label(ClampedIndex(LinePoints) + 1);
      // Leaves the callback for this variant only; the walk and the loop over the beams go on.
      if (j != lineBeam) return;
      const double h = g.Length / LinePoints;
      // The sample nearest to the section: for a length of 5 and a place of 2, h is 0.005 and G is
      // 400, which is index 401 in the sums.
      const auto G = static_cast<std::size_t>(
          std::clamp<long long>(RoundHalfEven(place / h), 0, LinePoints));
      label(G + 1);
      // A shear influence line jumps at its section, so the next sample is labelled as well to
      // show the value on the other side. At the beam's ends there is no second side inside the
      // beam, and index 1001 is the last sample.
      if (kind == 2 && place > 0.0 && place < 0.999999 * g.Length && G + 2 <= 1001) label(G + 2);
    });
    if (j != lineBeam) continue;
    // The dot marks the section on the undeformed axis. It is drawn after the walk so that it lies
    // over the lines of its beam.
    const double t = place / g.Length;
    canvas.SetPlotPen(ColourRed, PenSolid, PenModeCopy, 1);
    canvas.SetPlotBrush(BrushSolid, ColourRed);
    canvas.CircleWorld(map, DeviceOf(0.01 * W), g.XI + t * (g.XJ - g.XI), g.YI + t * (g.YJ - g.YI));
    // Back to an unfilled brush, so that later shapes on this canvas are not painted solid red.
    canvas.SetPlotBrush(BrushClear, ColourWhite);
  }
}

}  // namespace quorv
