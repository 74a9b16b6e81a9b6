/*
 * Draws the result plots of a whole 2D frame: force diagrams, unity checks, fibre stresses,
 * reinforcement and support reactions, for one case or as an envelope over listed cases.
 * PlotForceDiagrams2D prepares the mapping, draws the frame base and picks the plot; the beam
 * plots then evaluate beam after beam, find the extremes, fix a scale and draw.
 * FrameResultPlotState is their shared working memory for one evaluation, one beam's geometry and
 * the last diagram point, so evaluation, geometry and drawing must follow each other beam by beam.
 */
#include "plotwindow2d/frame_result_plots_2d.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "draw2d/frame_plot_2d.h"
#include "draw2d/plot_canvas.h"
#include "draw2d/plot_mapping.h"
#include "draw2d/plot_text_width.h"
#include "engine2d/beam_result_store_2d.h"
#include "model/beam_section_2d.h"
#include "model/check_units.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/results.h"
#include "model/settings.h"
#include "plotwindow2d/plot_helpers_2d.h"
#include "plotwindow2d/plot_load_copy.h"
#include "reports/report_text.h"

namespace quorv {

namespace {

constexpr int TextNotAvailable = 9024;  // "calculation not available" of the run control
constexpr int TextPlotFailed = 4466;

// The texts are indexed by the 1-based case number itself, without subtracting 1. A number with no
// entry gives an empty text, which callers take as "no description".
std::string CaseText(const std::vector<std::string>& texts, int number) {
  return Has(texts, number) ? Trimmed(texts[static_cast<std::size_t>(number)]) : std::string{};
}

std::string ValueText(const FramePlot2D& plot, double v) {
  std::string t = plot.Options.ScientificFormat ? FormatFloat(v, FloatFmtE2Short)
                                                : FormatFixed(v, 8, 3);
  // Cuts characters off the end without rounding, which bounds the width of a label.
  if (t.size() > 15) t.resize(15);
  return t;
}

// Zoomed labels are one size larger: with a plot font of 12 they are 9 instead of 8.
int LabelFontSize(const FramePlot2D& plot, const FrameResultPlotState& s) {
  return plot.Canvas.PlotFontSize - (s.Zoomed ? 3 : 4);
}

// The rows are 0-based while beams are numbered from 1. With ThreadBeamsOn false no beam counts as
// tension-only, whatever its row says.
bool IsThread(const Job& job, int beam) {
  return job.ThreadBeamsOn && Has(job.BeamProps.ThreadBeams, beam - 1) &&
         job.BeamProps.ThreadBeams[static_cast<std::size_t>(beam - 1)].IsThread;
}

// `caseIndex` is the 0-based base case, so a caller holding a case number subtracts 1 first. A
// case without an entry counts as not switched off.
bool SwitchedOffIn(const Job& job, int beam, int caseIndex) {
  if (!IsThread(job, beam)) return false;
  const auto& off = job.BeamProps.ThreadBeams[static_cast<std::size_t>(beam - 1)].SwitchedOffInCase;
  return Has(off, caseIndex) && off[static_cast<std::size_t>(caseIndex)];
}

// This list is indexed by the beam number itself, unlike the lists beside it, which use beam - 1.
// A beam without an entry counts as prismatic, so it takes the branches that use the stored
// section moduli.
bool Prismatic(const Job& job, int beam) {
  const auto& p = job.BeamProps.Prismatic;
  return !Has(p, beam) || p[static_cast<std::size_t>(beam)];
}

// A beam without an entry is not reinforced. The uses here pair this with !Prismatic, so a
// prismatic beam marked as concrete is still drawn and checked as an ordinary one.
bool ReinforcedBeam(const Job& job, int beam) {
  const auto& c = job.BeamProps.ConcreteBeam;
  return Has(c, beam - 1) && c[static_cast<std::size_t>(beam - 1)];
}

// Returns a copy, so changing it does not touch the job. A beam without a row gets a
// value-initialised one, which is why callers test moduli and dimensions before they divide by
// them.
PropertyRow RowOf(const Job& job, int beam) {
  const auto& rows = job.BeamProps.PropertyRows;
  return Has(rows, beam - 1) ? rows[static_cast<std::size_t>(beam - 1)] : PropertyRow{};
}

void SizeTo(TKrachtsverdeling& v, std::size_t n, double value) {
  v.assign(n, value);
}

// The viewport at the frame's drawing rectangle, clipped to it while zoomed.
void DrawingViewport(FramePlot2D& plot, const FrameResultPlotState& s) {
  const PlotMapping& m = plot.Mapping;
  SetPlotViewport(plot.Canvas, m.PlotClipLeft, m.PlotClipTop, m.PlotClipRight, m.PlotClipBottom,
                  s.Zoomed);
}

// Headers, legends and notes are placed as fractions of the whole canvas, so they need this
// viewport. Go back to DrawingViewport before drawing diagram lines, or a zoomed frame is no
// longer clipped to its rectangle.
void WholeArea(FramePlot2D& plot) {
  SetPlotViewport(plot.Canvas, 0, 0, plot.Canvas.PlotWidth, plot.Canvas.PlotHeight, true);
}

// The end points of `beam` as drawn: its nodes plus the eccentric offsets.
void PlainEndGeometry(const Job& job, FrameResultPlotState& s, int beam) {
  s.PlotBeam = beam;
  PlotBeamState g;
  // The previous direction goes in as well as out, so whatever SetCurrentPlotBeam leaves alone
  // keeps its last value instead of a default.
  g.BeamCos = s.PlotBeamCos;
  g.BeamSin = s.PlotBeamSin;
  SetCurrentPlotBeam(job, beam, g);
  s.PlotBeamXI = g.BeamXI;
  s.PlotBeamYI = g.BeamYI;
  s.PlotBeamXJ = g.BeamXJ;
  s.PlotBeamYJ = g.BeamYJ;
  s.BeamLength = g.BeamLength;
  s.PlotBeamCos = g.BeamCos;
  s.PlotBeamSin = g.BeamSin;
  // The distance between two sections, so DivisionCount must have its final value before this
  // call: a length of 6 gives 0.03 at 200 divisions and 0.12 at 50. The lower bound of 1 prevents
  // a division by zero.
  s.PlotStep = s.BeamLength / std::max(1, s.Eval.DivisionCount);
}

// The evaluation of the shown case without the drawing geometry.
void EvaluateShownCase(const Job& job, Results& results, FrameResultPlotState& s,
                       UserInterface& messages, int beam) {
  // LoadCaseIndex is 0-based and the evaluation takes 1-based numbers, so index 0 asks for case 1.
  // The result overwrites the distributions in s.Eval; a caller that still needs those of an
  // earlier beam has to copy them first.
  WorkValues& w = s.Eval.Work;
  s.PlotBeam = beam;
  w.ShowBaseCases = s.BaseCasesShown;
  if (s.BaseCasesShown) {
    // DrawPlotHeader2D can leave -1 here, from a FailureBaseCase of 0 or a job without base cases.
    // The evaluation then asks for case 1.
    if (s.LoadCaseIndex < 0) s.LoadCaseIndex = 0;
    w.ShownBaseCase = s.LoadCaseIndex + 1;
  } else {
    w.ShownCombination = s.LoadCaseIndex + 1;
  }
  EvaluateBeamCase2D(job, results, s.Eval, messages, beam, true, true);
}

// ---- Diagram lines ---------------------------------------------------------------------

enum class Quantity { M, V, N };

// How one quantity is drawn: the side of the beam it lies on, the range that sets its colours, and
// whether its label changes sign. `negateLabel` affects the printed number alone; the line itself
// and its colour use the stored value.
struct Variant {
  Quantity q;
  bool negateLabel;
  double fmax, fmin;
};

// Puts value `v` at section `j` perpendicular to the beam. On a horizontal beam (cosine 1, sine 0)
// a positive normal force moves the point by +k v in y and a positive moment or shear by -k v, so
// the two kinds lie on opposite sides. It depends on the geometry of PlainEndGeometry and on
// DiagramValueScale being set for the current plot.
void SectionPoint(FrameResultPlotState& s, Quantity q, int j, double v) {
  const double along = j * s.PlotStep;
  s.DiagBaseX = s.PlotBeamXI + along * s.PlotBeamCos;
  s.DiagBaseY = s.PlotBeamYI + along * s.PlotBeamSin;
  const double k = s.DiagramValueScale;
  // From section 1 on, the point of the last call becomes the start of the next piece. A line must
  // therefore be walked upwards from 0; at 0 nothing is carried over, so the point left by the
  // previous beam or by a label is never joined to this line.
  if (j >= 1) {
    s.PrevDiagX = s.DiagPointX;
    s.PrevDiagY = s.DiagPointY;
  }
  if (q == Quantity::N) {
    s.DiagPointX = s.DiagBaseX - k * v * s.PlotBeamSin;
    s.DiagPointY = s.DiagBaseY + k * v * s.PlotBeamCos;
  } else {
    s.DiagPointX = s.DiagBaseX + k * v * s.PlotBeamSin;
    s.DiagPointY = s.DiagBaseY - k * v * s.PlotBeamCos;
  }
}

// In rainbow mode the colour follows the value's place in the range: 5 between -5 and 15 gives
// 0.5. A range narrower than 1e-10 takes fraction 1 and so avoids dividing by nothing. Otherwise
// the sign decides: red above 0, blue for 0 and below.
void SectionPen(FramePlot2D& plot, double v, double fmax, double fmin) {
  PlotCanvas& c = plot.Canvas;
  if (c.RainbowColoursOn) {
    const double t = std::fabs(fmax - fmin) <= 1e-10 ? 1.0 : (v - fmin) / (fmax - fmin);
    c.SetPlotPen(c.RainbowColourOf(t), PenSolid, PenModeCopy, c.HatchingOn ? c.PlotPenWidth : 3);
  } else {
    c.SetPlotPen(v > 0 ? ColourRed : ColourBlue, PenSolid, PenModeCopy, 1);
  }
}

// One line of values along the current beam; sections where `skipZero`
// finds |v| <= 1e-10 are left out.
void DrawValueLine(FramePlot2D& plot, FrameResultPlotState& s, const TKrachtsverdeling& values,
                   const Variant& var, bool skipZero) {
  const int n = s.Eval.DivisionCount;
  for (int j = 0; j <= n && Has(values, j); ++j) {
    const double v = values[static_cast<std::size_t>(j)];
    // Must run before the skip. It moves the previous point along, so the first piece after a gap
    // starts at the neighbouring section and not at the last one drawn before the gap.
    SectionPoint(s, var.q, j, v);
    if (skipZero && !(std::fabs(v) > 1e-10)) continue;
    SectionPen(plot, v, var.fmax, var.fmin);
    DrawDiagramSegment(plot, s, j);
  }
}

// Labels the two ends and the middle, sections 0, 100 and 200 for 200 divisions, leaving out
// values within 1e-10 of zero. It overwrites the current and previous diagram points, so it
// belongs after a line is finished and not in the middle of one.
void DrawValueLabels(FramePlot2D& plot, FrameResultPlotState& s, const TKrachtsverdeling& values,
                     const Variant& var) {
  if (!plot.State.Display.ShowPlotValues) return;
  PlotCanvas& c = plot.Canvas;
  const int n = s.Eval.DivisionCount;
  const int middle = static_cast<int>(std::nearbyint(n * 0.5));
  for (const int j : {0, middle, n}) {
    if (!Has(values, j)) continue;
    const double v = values[static_cast<std::size_t>(j)];
    if (!(std::fabs(v) > 1e-10)) continue;
    SectionPoint(s, var.q, j, v);
    c.SetPlotFont(LabelFontSize(plot, s),
                  c.RainbowColoursOn ? ColourBlack : (v > 0 ? ColourRed : ColourBlue), false);
    c.PlaceLabelWorld(plot.Mapping, ValueText(plot, var.negateLabel ? -v : v),
                      s.DiagPointX - s.LabelOffsetX, s.DiagPointY - s.LabelOffsetY);
  }
}

// The factor from values to world lengths and the label offsets.
void DiagramScaleOf(FramePlot2D& plot, FrameResultPlotState& s, double fmax, double fmin,
                    bool alwaysSum, double labelFactorY) {
  PlotMapping& m = plot.Mapping;
  // Gives a frame lying wholly at y = 0 a tiny height instead of none. `m` refers to the plot's
  // own mapping, so the change stays in force for the rest of the plot; next to the horizontal
  // extent it adds practically nothing to the scale.
  if (m.PlotYMax == 0.0 && m.PlotYMin == 0.0) {
    m.PlotYMax = 1e-20;
    m.PlotYMin = -1e-20;
  }
  s.DiagramValueScale =
      ForceDiagramScale(m, plot.job.UnitSystem, fmax, fmin, alwaysSum, s.DiagramScale);
  // Offsets are in world units: a frame 10 wide shifts its labels by 0.2 horizontally. Vertically
  // the caller's factor applies, so a height of 4 with factor 0.015 gives 0.06.
  s.LabelOffsetX = 0.02 * std::fabs(m.PlotXMax - m.PlotXMin);
  s.LabelOffsetY = labelFactorY * std::fabs(m.PlotYMax - m.PlotYMin);
}

// The reference points into the evaluation, so the next EvaluateBeamCase2D changes what it shows.
const TKrachtsverdeling& Values(const TBeamEvaluation2D& e, Quantity q) {
  return q == Quantity::M ? e.DistributionM : (q == Quantity::V ? e.DistributionV : e.DistributionN);
}

// A tension-only beam's normal force is left out where the beam was
// switched off: in the shown base case, or in any case of the shown
// combination.
bool NormalForceLeftOut(const Job& job, const FrameResultPlotState& s, int beam) {
  // For a combination one switched-off base case is enough to leave the beam out. The size comes
  // from CombinationSizes where there is an entry and from the list's length otherwise, and the
  // walk also stops at the end of the list if the stated size is larger.
  if (!IsThread(job, beam)) return false;
  if (s.BaseCasesShown) return SwitchedOffIn(job, beam, s.LoadCaseIndex);
  const int c = s.LoadCaseIndex;
  if (!Has(job.CombinationCases, c)) return false;
  const auto& cases = job.CombinationCases[static_cast<std::size_t>(c)];
  const int size = Has(job.CombinationSizes, c) ? job.CombinationSizes[static_cast<std::size_t>(c)]
                                                : static_cast<int>(cases.size());
  // The entries are 1-based base case numbers. Anything below 1 is raised to 1 before the
  // subtraction, so the index cannot become negative.
  for (int k = 0; k < size && Has(cases, k); ++k)
    if (SwitchedOffIn(job, beam, std::max(1, static_cast<int>(cases[static_cast<std::size_t>(k)])) - 1))
      return true;
  return false;
}

// The common path of the moment, shear and normal force diagrams. Two passes over the beams are
// needed, because the scale and the colours depend on the extremes of the whole frame: the first
// only evaluates, the second evaluates each beam again and draws it at once, since the state holds
// one beam at a time.
void PlotSingleCase(FramePlot2D& plot, Results& results, FrameResultPlotState& s,
                    UserInterface& messages, Quantity q) {
  const Job& job = plot.job;
  FillBeamResultStore2D(job, results, messages);
  // The header also limits LoadCaseIndex to the cases that exist, so it has to come before the
  // first evaluation.
  DrawPlotHeader2D(plot, s);
  ComputeFrameForceExtremes(plot, results, s, messages);
  // A frame without beams keeps its start extremes and shows its base only.
  if (job.BeamCount < 1) return;
  Variant var{q, q == Quantity::M, 0.0, 0.0};
  int legendText = 1852;
  if (q == Quantity::M) {
    var.fmax = s.FrameMMax;
    var.fmin = s.FrameMMin;
  } else if (q == Quantity::V) {
    var.fmax = s.FrameVMax;
    var.fmin = s.FrameVMin;
    legendText = 1874;
  } else {
    var.fmax = s.FrameNMax;
    var.fmin = s.FrameNMin;
    legendText = 1875;
  }
  // Normal forces scale on the sum of the magnitudes even when the extremes coincide, as with one
  // bar under constant force, and set their labels further from the line.
  DiagramScaleOf(plot, s, var.fmax, var.fmin, q == Quantity::N, q == Quantity::N ? 0.03 : 0.015);
  if (plot.Canvas.RainbowColoursOn)
    DrawColourLegend(plot, false, plot.Canvas.PlotWidth, plot.Canvas.PlotHeight, var.fmax,
                     var.fmin, Text(legendText));
  DrawingViewport(plot, s);
  // The design code's shifted lines; the plain copies where it is absent.
  BeamPointChecks2D plainLines;
  BeamPointChecks2D& lines = s.Checks != nullptr ? *s.Checks : plainLines;
  for (int beam = 1; beam <= job.BeamCount; ++beam) {
    // Moment and shear diagrams leave tension-only beams out altogether. The normal force diagram
    // leaves one out only where NormalForceLeftOut finds it switched off.
    if (q != Quantity::N && IsThread(job, beam)) continue;
    if (q == Quantity::N && NormalForceLeftOut(job, s, beam)) continue;
    EvaluatePlotBeam(plot, results, s, messages, beam);
    const TKrachtsverdeling& values = Values(s.Eval, q);
    // Zero normal forces are skipped, so an unloaded bar shows no line; moment and shear lines are
    // drawn through their zeros.
    DrawValueLine(plot, s, values, var, q == Quantity::N);
    // The shifted moment lines and the cut-off shear line of a reinforced
    // beam; while shifting is not available they are not drawn at all.
    if (q != Quantity::N && !Prismatic(job, beam) && ReinforcedBeam(job, beam)) {
      // One call gives all three lines: the moment plot draws the first two, the shear plot the
      // third. They use the range of the unshifted values, so their colours can be compared with
      // the main line.
      TKrachtsverdeling line1, line2, shear;
      if (lines.ShiftedMomentLines2D(job, s.Eval, beam, s.Eval.DistributionM,
                                     s.Eval.DistributionV, s.BeamLength, line1, line2, shear)) {
        if (q == Quantity::M) {
          DrawValueLine(plot, s, line1, var, false);
          DrawValueLine(plot, s, line2, var, false);
        } else {
          DrawValueLine(plot, s, shear, var, false);
        }
      }
    }
    DrawValueLabels(plot, s, values, var);
  }
}

// ---- Check sections ---------------------------------------------------------------------

// The point check of every section of the beam evaluated last, by the beam's
// kind: the fibre stresses of the checks and the unity value, into the
// section arrays of the state. A beam without section moduli, or whose check
// is not available, gets 0: never what the previous beam or case left.
void CheckEvaluatedSections(const Job& job, FrameResultPlotState& s, BeamPointChecks2D& checks,
                            int beam) {
  // Reads the distributions that the last EvaluateBeamCase2D left in s.Eval, so it must follow the
  // evaluation of this same beam and case. Four paths lead to a section's values: tapered or
  // prismatic, each with an elastic check or a plastic or EC3 one. Only the elastic ones set
  // stresses; on the others the stresses stay 0 and just the unity value is filled.
  TBeamEvaluation2D& e = s.Eval;
  const int n = e.DivisionCount;
  const std::size_t places = static_cast<std::size_t>(std::max(n, 0)) + 1;
  SizeTo(s.SectionStressAbove, places, 0.0);
  SizeTo(s.SectionStressUnder, places, 0.0);
  SizeTo(s.SectionUnity, places, 0.0);
  const bool elastic = job.ElasticStressCheck;
  const bool prismatic = Prismatic(job, beam);
  const PropertyRow row = RowOf(job, beam);
  const bool thread = IsThread(job, beam);
  std::vector<TKnikKipMaatgevend> marks(places);
  char shape = ' ';
  // Done once before the loop, because the shape belongs to the moment line of the whole beam
  // while the checks below run per section.
  if (job.BucklingCheckEC3) checks.ClassifyDistributionShape(job, n, e.DistributionM, shape);
  const double L = e.Work.BeamLength;
  const BeamSection2D section(row, prismatic, L);
  for (int i = 0; i <= n && Has(e.DistributionM, i); ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    const double x = i * e.Work.DiagramStep;
    // The position is stored in the evaluation before a check runs, as every check is handed `e`.
    e.Work.DiagramX = x;
    const double N = e.DistributionN[k], V = e.DistributionV[k], M = e.DistributionM[k];
    double above = 0.0, under = 0.0, unity = 0.0;
    TPointCheck2D out;
    if (!prismatic) {
      const double h = section.Height(x);
      // The section modulus of a rectangle at this place: height 0.5 and width 0.3 give 0.5 * 0.5
      // * 0.3 / 6 = 0.0125. It changes along the beam with the height, so it cannot be taken once
      // per beam.
      const double W = h * h * section.Width() / 6.0;
      if (elastic) {
        if (checks.StressesAtPoint2D(job, e, beam, N, M, W, h, out)) {
          // Bending lowers the stress above and raises it under: SigmaN 2 and SigmaM 5 give -3
          // above and 7 under. A tension-only beam takes the axial stress on both sides.
          above = thread ? out.SigmaN : out.SigmaN - out.SigmaM;
          under = thread ? out.SigmaN : out.SigmaN + out.SigmaM;
          unity = out.Unity;
        }
      } else if (checks.PlasticCheckTaperedPoint2D(job, e, beam, h, W, M, N, V, out)) {
        unity = out.Unity;
      }
    } else if (row[PropModulusAbove] > 0.0 && row[PropModulusUnder] > 0.0) {
      if (elastic) {
        if (checks.UnityCheckAtPoint2D(job, e, beam, i, section.Area(), row[PropModulusAbove],
                                       row[PropModulusUnder], M, N, marks, out)) {
          above = out.SigmaN - out.SigmaAbove;
          under = out.SigmaN + out.SigmaUnder;
          unity = out.Unity;
        }
      } else if (checks.UnityCheckEC3Point(job, e, beam, i, M, N, V, shape, marks, out)) {
        unity = out.Unity;
      }
    }
    // Written on every turn, also when no check applied, so a section without a result holds 0.
    s.SectionStressAbove[k] = above;
    s.SectionStressUnder[k] = under;
    s.SectionUnity[k] = unity;
  }
}

// ---- Envelope entries ---------------------------------------------------------------------

struct EnvelopeArrays {
  FrameResultPlotState& s;
  // Gives the per-section arrays 201 places, for 200 divisions with both ends, and the per-beam
  // arrays one place per beam, all zero. The object keeps a reference to the state, which must
  // outlive it.
  explicit EnvelopeArrays(FrameResultPlotState& state, int beams) : s(state) {
    const std::size_t n = 201;
    for (TKrachtsverdeling* v :
         {&s.SectionStressAbove, &s.SectionStressUnder, &s.SectionUnity, &s.EnvNMin, &s.EnvNMax,
          &s.EnvVMin, &s.EnvVMax, &s.EnvMMin, &s.EnvMMax, &s.EnvStressAboveMin,
          &s.EnvStressAboveMax, &s.EnvStressUnderMin, &s.EnvStressUnderMax, &s.EnvUnityMax,
          &s.EnvUnityMin})
      v->assign(n, 0.0);
    const std::size_t b = static_cast<std::size_t>(std::max(0, beams));
    for (std::vector<double>* v : {&s.BeamEnvMMax, &s.BeamEnvMMin, &s.BeamEnvVMax, &s.BeamEnvVMin,
                                   &s.BeamEnvNMax, &s.BeamEnvNMin})
      v->assign(b, 0.0);
  }
  // Runs on every way out of the plot, exceptions included, and releases the memory of the arrays.
  // What an envelope leaves for later use is therefore in the Frame extremes, not in these arrays.
  ~EnvelopeArrays() {
    for (TKrachtsverdeling* v :
         {&s.SectionStressAbove, &s.SectionStressUnder, &s.SectionUnity, &s.EnvNMin, &s.EnvNMax,
          &s.EnvVMin, &s.EnvVMax, &s.EnvMMin, &s.EnvMMax, &s.EnvStressAboveMin,
          &s.EnvStressAboveMax, &s.EnvStressUnderMin, &s.EnvStressUnderMax, &s.EnvUnityMax,
          &s.EnvUnityMin})
      *v = TKrachtsverdeling{};
    for (std::vector<double>* v : {&s.BeamEnvMMax, &s.BeamEnvMMin, &s.BeamEnvVMax, &s.BeamEnvVMin,
                                   &s.BeamEnvNMax, &s.BeamEnvNMin})
      *v = std::vector<double>{};
  }
};

// Kind 0 is the base cases and anything else the combinations. Entries are 1-based case numbers as
// chosen and can lie outside the job, so each user filters them against its own count.
const TBereik& EnvelopeList(const FramePlot2D& plot, int kind) {
  return kind == 0 ? plot.State.Display.EnvelopeBaseCases : plot.State.Display.EnvelopeCombinations;
}

// Selects the state's arrays for one quantity, so that PlotEnvelope can be written once. The
// pointers lead into `s` and do not own anything; they stay valid while its arrays are refilled,
// because the array objects themselves remain in place.
void EnvelopeQuantity(FrameResultPlotState& s, Quantity q, TKrachtsverdeling*& max,
                      TKrachtsverdeling*& min, std::vector<double>*& beamMax,
                      std::vector<double>*& beamMin) {
  if (q == Quantity::M) {
    max = &s.EnvMMax;
    min = &s.EnvMMin;
    beamMax = &s.BeamEnvMMax;
    beamMin = &s.BeamEnvMMin;
  } else if (q == Quantity::V) {
    max = &s.EnvVMax;
    min = &s.EnvVMin;
    beamMax = &s.BeamEnvVMax;
    beamMin = &s.BeamEnvVMin;
  } else {
    max = &s.EnvNMax;
    min = &s.EnvNMin;
    beamMax = &s.BeamEnvNMax;
    beamMin = &s.BeamEnvNMin;
  }
}

void PlotEnvelope(FramePlot2D& plot, Results& results, FrameResultPlotState& s,
                  UserInterface& messages, Quantity q) {
  if (!s.ResultWindowOpen) return;
  const Job& job = plot.job;
  // Has to live until the drawing is done: its destructor empties the arrays that `max` and `min`
  // point to.
  EnvelopeArrays arrays(s, job.BeamCount);
  // An envelope plot turns the rainbow colours off for good.
  plot.Options.RainbowColoursOn = false;
  plot.Canvas.RainbowColoursOn = false;
  const int kind = s.BaseCasesShown ? 0 : 1;
  TKrachtsverdeling *max = nullptr, *min = nullptr;
  std::vector<double>*beamMax = nullptr, *beamMin = nullptr;
  EnvelopeQuantity(s, q, max, min, beamMax, beamMin);

  // Extremes pass.
  double fmax = -1e28, fmin = 1e28;
  // The frame's extremes are needed before anything can be scaled, but the state holds the
  // envelope of one beam only. So each beam's envelope is computed here for its extremes and again
  // in the drawing pass for its line.
  for (int beam = 1; beam <= job.BeamCount; ++beam) {
    ComputeBeamEnvelope2D(plot, results, s, messages, kind, beam);
    double bmax = -1e28, bmin = 1e28;
    // ComputeBeamEnvelope2D returns at once while the options window is closed; the zeros set by
    // EnvelopeArrays are then what is read here.
    for (std::size_t j = 0; j < max->size(); ++j) {
      if ((*max)[j] > bmax) bmax = (*max)[j];
      if ((*min)[j] < bmin) bmin = (*min)[j];
    }
    (*beamMax)[static_cast<std::size_t>(beam - 1)] = bmax;
    (*beamMin)[static_cast<std::size_t>(beam - 1)] = bmin;
    if (bmax > fmax) fmax = bmax;
    if (bmin < fmin) fmin = bmin;
  }
  if (q == Quantity::M) {
    s.FrameMMax = fmax;
    s.FrameMMin = fmin;
  } else if (q == Quantity::V) {
    s.FrameVMax = fmax;
    s.FrameVMin = fmin;
  } else {
    s.FrameNMax = fmax;
    s.FrameNMin = fmin;
  }

  // Drawing pass.
  FillBeamResultStore2D(job, results, messages);
  DiagramScaleOf(plot, s, fmax, fmin, false, 0.015);
  // Without a listed case there is nothing to envelope.
  if (EnvelopeList(plot, kind).empty()) return;
  const Variant var{q, q == Quantity::M, fmax, fmin};
  PlotCanvas& c = plot.Canvas;
  for (int beam = 1; beam <= job.BeamCount; ++beam) {
    // Tension-only beams took part in the extremes pass and so influence the scale, but no
    // envelope is drawn for them, not even for normal force.
    if (IsThread(job, beam)) continue;
    ComputeBeamEnvelope2D(plot, results, s, messages, kind, beam);
    // The envelope calculation sets no drawing geometry, so it is set here, after the division
    // count has become 200.
    PlainEndGeometry(job, s, beam);
    DrawingViewport(plot, s);
    // Drawn first so that the two envelope lines and the labels lie on top of the band.
    if (c.HatchingOn) {
      c.SetPlotPen(MakeRGB(255, 255, 0), PenSolid, PenModeCopy, 5);
      for (int j = 0; j <= s.Eval.DivisionCount && Has(*max, j); ++j) {
        SectionPoint(s, q, j, (*min)[static_cast<std::size_t>(j)]);
        // Saved at once, because the next SectionPoint call overwrites the current point with that
        // of the largest value.
        const double x1 = s.DiagPointX, y1 = s.DiagPointY;
        SectionPoint(s, q, j, (*max)[static_cast<std::size_t>(j)]);
        c.WorldLine(plot.Mapping, x1, y1, s.DiagPointX, s.DiagPointY);
      }
    }
    DrawValueLine(plot, s, *max, var, false);
    DrawValueLine(plot, s, *min, var, false);
    DrawValueLabels(plot, s, *max, var);
    DrawValueLabels(plot, s, *min, var);
  }
}

// ---- Support reactions -------------------------------------------------------------------

using ReactionRows = std::vector<std::vector<std::array<double, 3>>>;

// A kind counts as kept only when each of its cases has a row and each row reaches the last node.
// With no cases the answer is false, so the plot says that the reactions were not kept rather than
// that there are none.
bool ReactionsKept(const ReactionRows& rows, int cases, int nodes) {
  if (cases < 1 || static_cast<int>(rows.size()) < cases) return false;
  for (int c = 0; c < cases; ++c)
    if (static_cast<int>(rows[static_cast<std::size_t>(c)].size()) < nodes) return false;
  return true;
}

// The reactions of the kind shown (base cases or combinations) were kept.
bool ShownKindKept(const FramePlot2D& plot, const Results& results,
                   const FrameResultPlotState& s) {
  // Looks at the kind on display only: kept base case reactions do not help a plot of
  // combinations, nor the other way round.
  const Job& job = plot.job;
  return s.BaseCasesShown
             ? ReactionsKept(results.CaseReactions, job.BaseCaseCount, job.NodeCount)
             : ReactionsKept(results.CombinationReactions, job.CombinationCount, job.NodeCount);
}

// The case index is 0-based, the node number 1-based. The three values are the horizontal
// reaction, the vertical reaction and the moment, in that order; a case or node without data reads
// as three zeros and so draws nothing.
std::array<double, 3> ReactionAt(const ReactionRows& rows, int caseIndex, int node) {
  if (!Has(rows, caseIndex) || !Has(rows[static_cast<std::size_t>(caseIndex)], node - 1))
    return {0.0, 0.0, 0.0};
  return rows[static_cast<std::size_t>(caseIndex)][static_cast<std::size_t>(node - 1)];
}

// World lengths for the symbols: `lx` and `ly` are the longest horizontal and vertical arrows,
// `ls` their sum for the moment circles, `t` the size of an arrowhead. `f` is the user's scale,
// which stretches arrows and circles but not the heads.
struct ReactionLengths {
  double lx, ly, ls, t, f;
};

// For a frame 15 wide and 10 high, lx and ly are 1, ls is 2 and t is 2 * 0.4 / 3, about 0.27.
ReactionLengths LengthsOf(const FramePlot2D& plot, const FrameResultPlotState& s) {
  const PlotMapping& m = plot.Mapping;
  ReactionLengths r{};
  r.lx = std::fabs(m.PlotXMax - m.PlotXMin) / 15.0;
  r.ly = std::fabs(m.PlotYMax - m.PlotYMin) / 10.0;
  r.ls = r.lx + r.ly;
  // While zoomed the lengths follow the mapping's ratio. The arrowhead is computed after this from
  // the adjusted lengths, so it is adjusted with them.
  if (s.Zoomed) {
    r.lx *= m.SameScaleRatio;
    r.ly *= m.SameScaleRatio;
    r.ls *= m.SameScaleRatio;
  }
  r.t = (r.lx + r.ly) * 0.4 / 3.0;
  // Without an open result window DiagramScale is not used and the symbols have their plain size.
  r.f = s.ResultWindowOpen ? s.DiagramScale : 1.0;
  return r;
}

// A largest value of 0 gives the full length instead of a division by zero. The sign is dropped
// here, so arrows get their direction from Sign.
double Ratio(double v, double max) {
  return max == 0.0 ? 1.0 : std::fabs(v / max);
}

double Sign(double v) {
  return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0);
}

// Writes the line that explains a symbol's colour, at 0.47 of the width. The callers pass 0.04,
// 0.065 and 0.09 as the height, so the three texts stand below each other. The text needs the
// whole canvas; the drawing viewport is put back because the symbol is drawn next.
void LegendText(FramePlot2D& plot, const FrameResultPlotState& s, TColour colour, int textNo,
                double fy) {
  PlotCanvas& c = plot.Canvas;
  WholeArea(plot);
  c.SetPlotFont(c.PlotFontSize - 3, colour, false);
  c.TextOutDevice(R(0.47 * c.PlotWidth), R(fy * c.PlotHeight), Text(textNo));
  DrawingViewport(plot, s);
}

// Draws a moment as a circle around the node with an arrowhead at y - r. The legend goes first,
// since it changes the font and the viewport. `labelX` and `labelY` are separate from the node so
// that an envelope can place two labels apart.
void MomentSymbol(FramePlot2D& plot, const FrameResultPlotState& s, const ReactionLengths& L,
                  double x, double y, double m, double maxM, TColour colour, bool plastic,
                  double labelX, double labelY) {
  PlotCanvas& c = plot.Canvas;
  const PlotMapping& map = plot.Mapping;
  LegendText(plot, s, colour, 2058, 0.09);
  c.SetPlotFont(c.PlotFontSize - 3, colour, false);
  c.SetPlotPen(colour, PenSolid, PenModeCopy, 1);
  c.SetPlotBrush(BrushClear, ColourWhite);
  // The diameter is in device units, from a world length times the sum of both scales: f 1, ls 2,
  // scales of 50 and 50 and the largest moment give 0.25 * 2 * 100 = 50.
  const int d = R(L.f * 0.25 * L.ls * (map.PlotScaleX + map.PlotScaleY) * Ratio(m, maxM));
  // Back to world units for the arrowhead: a diameter of 50 at a vertical scale of 50 gives a
  // radius of 0.5. A scale of 0 puts the head at the node instead of dividing by it.
  const double r = map.PlotScaleY != 0.0 ? 0.5 * d / map.PlotScaleY : 0.0;
  c.CircleWorld(map, d, x, y);
  if (plot.State.Display.ShowPlotValues) {
    std::string label = ValueText(plot, m);
    if (plastic) label += "P";
    c.SetPlotFont(LabelFontSize(plot, s), colour, false);
    c.PlaceLabelWorld(map, label, labelX, labelY);
  }
  // The head's two strokes run to the left for a positive moment and to the right for a negative
  // or zero one, which shows the sense of rotation.
  const double dx = m > 0 ? -0.75 * L.t : 0.75 * L.t;
  c.WorldLine(map, x, y - r, x + dx, y - r - 0.75 * L.t);
  c.WorldLine(map, x, y - r, x + dx, y - r + 0.75 * L.t);
}

// Draws a horizontal reaction as an arrow from the node to `tip`. With lx 1, scale 1, rx -20 and a
// largest value of 40 the tip lies 0.5 to the left of the node.
void ForceXSymbol(FramePlot2D& plot, const FrameResultPlotState& s, const ReactionLengths& L,
                  double x, double y, double rx, double maxRx) {
  PlotCanvas& c = plot.Canvas;
  const PlotMapping& map = plot.Mapping;
  const double tip = x + Sign(rx) * L.f * L.lx * Ratio(rx, maxRx);
  LegendText(plot, s, ColourNavy, 2056, 0.04);
  c.SetPlotPen(ColourNavy, PenSolid, PenModeCopy, 1);
  c.WorldLine(map, x, y, tip, y);
  if (plot.State.Display.ShowPlotValues) {
    c.SetPlotFont(LabelFontSize(plot, s), ColourNavy, false);
    // At a negative reaction the label starts 0.75 lx beyond the tip, so that its text does not
    // run back over the arrow.
    c.PlaceLabelWorld(map, ValueText(plot, rx), rx > 0 ? tip : tip - 0.75 * L.lx, y);
  }
  // The head's strokes go back from the tip towards the node, hence against the sign of the force.
  const double back = rx > 0 ? -L.t : L.t;
  c.WorldLine(map, tip, y, tip + back, y + L.t);
  c.WorldLine(map, tip, y, tip + back, y - L.t);
}

// The vertical counterpart of ForceXSymbol: the length comes from ly and from the largest vertical
// reaction, so horizontal and vertical arrows are each scaled within their own direction and their
// lengths cannot be compared with each other.
void ForceYSymbol(FramePlot2D& plot, const FrameResultPlotState& s, const ReactionLengths& L,
                  double x, double y, double ry, double maxRy) {
  PlotCanvas& c = plot.Canvas;
  const PlotMapping& map = plot.Mapping;
  const double tip = y + Sign(ry) * L.f * L.ly * Ratio(ry, maxRy);
  LegendText(plot, s, ColourRed, 2057, 0.065);
  c.SetPlotPen(ColourRed, PenSolid, PenModeCopy, 1);
  c.WorldLine(map, x, y, x, tip);
  if (plot.State.Display.ShowPlotValues) {
    c.SetPlotFont(LabelFontSize(plot, s), ColourRed, false);
    c.PlaceLabelWorld(map, ValueText(plot, ry), x, ry > 0 ? tip : tip - 0.5 * L.ly);
  }
  const double back = ry > 0 ? -L.t : L.t;
  c.WorldLine(map, x, tip, x - L.t, tip + back);
  c.WorldLine(map, x, tip, x + L.t, tip + back);
}

// For reactions that were kept but are all exactly zero, or an envelope without a usable case.
// Data that was not kept gets NotKeptText instead.
void NoReactionsText(FramePlot2D& plot) {
  PlotCanvas& c = plot.Canvas;
  WholeArea(plot);
  c.SetPlotFont(c.PlotFontSize + 2, ColourRed, true);
  c.TextOutDevice(R(0.1 * c.PlotWidth), R(0.25 * c.PlotHeight), Text(4445));
}

void NotKeptText(FramePlot2D& plot) {
  PlotCanvas& c = plot.Canvas;
  WholeArea(plot);
  c.SetPlotFont(c.PlotFontSize + 1, ColourRed, true);
  c.TextOutDevice(R(0.2 * c.PlotWidth), R(0.5 * c.PlotHeight), Text(4446));
}

// Only base cases can show a plastic moment; for a combination the answer is false. The flag is
// the third of three per node, so node 4 reads index 3 * 3 + 2 = 11.
bool PlasticMoment(const Job& job, bool baseCases, int caseIndex, int node) {
  if (!job.PlasticHinges || !baseCases || !Has(job.NodalLoadsPresent, caseIndex)) return false;
  const auto& present = job.NodalLoadsPresent[static_cast<std::size_t>(caseIndex)];
  // Computed in 64 bits, so a large node number cannot overflow before the range is tested.
  const long long k = 3LL * (node - 1) + 2;
  return Has(present, k) && present[static_cast<std::size_t>(k)];
}

// The largest |Rx|, |Ry| and |M| over every node of the cases (0-based).
struct LargestReactions {
  double rx = 0, ry = 0, m = 0;
};
// Missing reactions read as 0 and so never raise a maximum. If a component is 0 everywhere its
// maximum stays 0, which Ratio turns into a full length.
LargestReactions LargestReactionsOf(const Job& job, const ReactionRows& rows,
                                    const std::vector<int>& cases) {
  LargestReactions most;
  for (const int k : cases)
    for (int node = 1; node <= job.NodeCount; ++node) {
      const auto r = ReactionAt(rows, k, node);
      most.rx = std::max(most.rx, std::fabs(r[0]));
      most.ry = std::max(most.ry, std::fabs(r[1]));
      most.m = std::max(most.m, std::fabs(r[2]));
    }
  return most;
}

// The symbol lengths of the reaction plots, with their font and pen set.
ReactionLengths StartReactionSymbols(FramePlot2D& plot, const FrameResultPlotState& s) {
  PlotCanvas& c = plot.Canvas;
  const ReactionLengths L = LengthsOf(plot, s);
  c.SetPlotFont(c.PlotFontSize - 3, ColourBlack, false);
  c.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 1);
  return L;
}

void DrawSupportReactions2D(FramePlot2D& plot, const Results& results, FrameResultPlotState& s) {
  const Job& job = plot.job;
  const bool base = s.BaseCasesShown;
  const ReactionRows& rows = base ? results.CaseReactions : results.CombinationReactions;
  const int caseIndex = s.LoadCaseIndex;
  WholeArea(plot);
  const int cases = base ? job.BaseCaseCount : job.CombinationCount;
  // With this option the symbols are scaled on the largest reaction over all cases, so the plots
  // of different cases can be compared. Without it the list holds just the shown case, whose
  // largest reaction then gets the full length.
  const bool allCases = plot.Options.ScaleLoadsOverCases;
  std::vector<int> scaled;
  for (int k = allCases ? 0 : caseIndex; k < (allCases ? cases : caseIndex + 1); ++k)
    scaled.push_back(k);
  const LargestReactions most = LargestReactionsOf(job, rows, scaled);
  const double maxRx = most.rx, maxRy = most.ry, maxM = most.m;
  const ReactionLengths L = StartReactionSymbols(plot, s);
  bool none = true;
  for (int node = 1; node <= job.NodeCount; ++node) {
    const auto r = ReactionAt(rows, caseIndex, node);
    // Tested before the coordinates, so a reaction at a node without coordinates still prevents
    // the "no reactions" text.
    if (r[0] != 0.0 || r[1] != 0.0 || r[2] != 0.0) none = false;
    if (!Has(job.NodeCoords, node - 1)) continue;
    const double x = job.NodeCoords[static_cast<std::size_t>(node - 1)][0];
    const double y = job.NodeCoords[static_cast<std::size_t>(node - 1)][1];
    s.DiagBaseX = x;
    s.DiagBaseY = y;
    if (std::fabs(r[2]) > 1e-10) {
      const bool plastic = PlasticMoment(job, base, caseIndex, node);
      MomentSymbol(plot, s, L, x, y, r[2], maxM, plastic ? ColourPurple : ColourGreen, plastic, x,
                   y);
    }
    if (std::fabs(r[0]) > 1e-10) ForceXSymbol(plot, s, L, x, y, r[0], maxRx);
    if (std::fabs(r[1]) > 1e-10) ForceYSymbol(plot, s, L, x, y, r[1], maxRy);
  }
  if (none) NoReactionsText(plot);
}

void DrawSupportReactionEnvelope2D(FramePlot2D& plot, const Results& results,
                                   FrameResultPlotState& s) {
  if (!s.ResultWindowOpen || !s.EnvelopeMode) return;
  const Job& job = plot.job;
  const bool base = s.BaseCasesShown;
  const ReactionRows& rows = base ? results.CaseReactions : results.CombinationReactions;
  const int cases = base ? job.BaseCaseCount : job.CombinationCount;
  // Only the listed cases that exist are read.
  std::vector<int> listed;
  // Turns the 1-based choice into 0-based indices. Repeated entries stay in the list; they leave
  // the extremes unchanged but count for `several`.
  for (const std::int32_t e : EnvelopeList(plot, base ? 0 : 1))
    if (e >= 1 && e <= cases) listed.push_back(e - 1);
  WholeArea(plot);
  if (listed.empty()) {
    NoReactionsText(plot);
    return;
  }
  const LargestReactions most = LargestReactionsOf(job, rows, listed);
  const double maxRx = most.rx, maxRy = most.ry, maxM = most.m;
  const ReactionLengths L = StartReactionSymbols(plot, s);
  // With one entry the highest and lowest values are the same, so only the highest is drawn;
  // otherwise each symbol and label would appear twice.
  const bool several = listed.size() > 1;
  bool none = true;
  for (int node = 1; node <= job.NodeCount; ++node) {
    // The start values lie beyond any reaction, so the first listed case sets both. The list is
    // not empty here, so they never remain.
    std::array<double, 3> hi{-1e28, -1e28, -1e28}, lo{1e28, 1e28, 1e28};
    bool plastic = false;
    for (const int k : listed) {
      const auto r = ReactionAt(rows, k, node);
      for (int q = 0; q < 3; ++q) {
        if (r[static_cast<std::size_t>(q)] > hi[static_cast<std::size_t>(q)])
          hi[static_cast<std::size_t>(q)] = r[static_cast<std::size_t>(q)];
        if (r[static_cast<std::size_t>(q)] < lo[static_cast<std::size_t>(q)])
          lo[static_cast<std::size_t>(q)] = r[static_cast<std::size_t>(q)];
      }
      // One listed case with a plastic moment at this node is enough to colour and mark both
      // moment symbols of the node.
      plastic = plastic || PlasticMoment(job, base, k, node);
    }
    for (int q = 0; q < 3; ++q)
      if (hi[static_cast<std::size_t>(q)] != 0.0 || lo[static_cast<std::size_t>(q)] != 0.0)
        none = false;
    if (!Has(job.NodeCoords, node - 1)) continue;
    const double x = job.NodeCoords[static_cast<std::size_t>(node - 1)][0];
    const double y = job.NodeCoords[static_cast<std::size_t>(node - 1)][1];
    s.DiagBaseX = x;
    s.DiagBaseY = y;
    const TColour colour = plastic ? ColourPurple : ColourGreen;
    if (std::fabs(hi[2]) > 1e-10 || std::fabs(lo[2]) > 1e-10) {
      // The highest moment has its label at 0.15 ls below the node and the lowest at 0.5 ls, so
      // the two texts do not cover each other.
      if (std::fabs(hi[2]) > 1e-10)
        MomentSymbol(plot, s, L, x, y, hi[2], maxM, colour, plastic, x + 0.15 * L.ls,
                     y - 0.15 * L.ls);
      if (several && std::fabs(lo[2]) > 1e-10)
        MomentSymbol(plot, s, L, x, y, lo[2], maxM, colour, plastic, x + 0.15 * L.ls,
                     y - 0.5 * L.ls);
    }
    if (std::fabs(hi[0]) > 1e-10 || std::fabs(lo[0]) > 1e-10) {
      if (std::fabs(hi[0]) > 1e-10) ForceXSymbol(plot, s, L, x, y, hi[0], maxRx);
      if (several && std::fabs(lo[0]) > 1e-10) ForceXSymbol(plot, s, L, x, y, lo[0], maxRx);
    }
    if (std::fabs(hi[1]) > 1e-10 || std::fabs(lo[1]) > 1e-10) {
      if (std::fabs(hi[1]) > 1e-10) ForceYSymbol(plot, s, L, x, y, hi[1], maxRy);
      if (several && std::fabs(lo[1]) > 1e-10) ForceYSymbol(plot, s, L, x, y, lo[1], maxRy);
    }
  }
  if (none) NoReactionsText(plot);
}

// Text numbers for one kind: the window caption and the title above the frame.
struct DispatchRow {
  FrameResultKind kind;
  int caption;
  int title;
};

// The reinforcement row has title 0 because FrameResultTitle builds that title itself. The order
// matters in one place: RowOfKind takes the second row as its fallback.
constexpr DispatchRow DispatchRows[] = {
    {FrameResultKind::SupportReactions, 4442, 4443}, {FrameResultKind::Moments, 2028, 2029},
    {FrameResultKind::ShearForces, 2030, 2031},      {FrameResultKind::NormalForces, 2032, 2033},
    {FrameResultKind::UnityChecks, 2034, 2035},      {FrameResultKind::ElasticStresses, 4315, 4316},
    {FrameResultKind::Reinforcement, 4864, 0},
};

// A kind that is not in the table gets the row of the moments, so a caption and title exist for
// any value.
const DispatchRow& RowOfKind(FrameResultKind kind) {
  for (const DispatchRow& r : DispatchRows)
    if (r.kind == kind) return r;
  return DispatchRows[1];
}

// A base case whose displacements are all exactly 0 has nothing to show.
bool ZeroJob(const Job& job, const Results& results, const FrameResultPlotState& s) {
  if (!s.ResultWindowOpen || s.EnvelopeMode || !s.BaseCasesShown) return false;
  if (s.LoadCaseIndex >= job.BaseCaseCount || job.NodeCount < 2) return false;
  const auto& rows = results.Engine2D.Displacements2D;
  // A negative index is read as the first case, as EvaluateShownCase does.
  const int c = std::max(0, s.LoadCaseIndex);
  // A case without a row of displacements has nothing that differs from 0 and is reported as empty
  // too.
  if (Has(rows, c)) {
    const auto& row = rows[static_cast<std::size_t>(c)];
    // Three displacements per node are looked at, and no more than the row holds: 4 nodes give at
    // most 12 values. One value that is not exactly 0 ends the search.
    const std::size_t n = std::min(row.size(), static_cast<std::size_t>(3) * job.NodeCount);
    for (std::size_t k = 0; k < n; ++k)
      if (row[k] != 0.0) return false;
  }
  return true;
}

// The plots of the check, stress and reinforcement kinds are not built yet:
// their frame base says so.
void NotAvailableYet(FramePlot2D& plot) {
  PlotCanvas& c = plot.Canvas;
  WholeArea(plot);
  c.SetPlotFont(c.PlotFontSize, ColourRed, true);
  c.TextOutDevice(R(0.1 * c.PlotWidth), R(0.25 * c.PlotHeight), Text(TextNotAvailable));
}

}  // namespace

// ---- Messages ------------------------------------------------------------------------------

void PlotNoticeMessages::Show(MessageKind, int textNo, const std::string& text) {
  // Messages raised during a paint become notices of the plot instead of windows; the kind of the
  // message is not passed on.
  plot_.Notice(textNo, text);
}

Answer PlotNoticeMessages::Ask(MessageKind, int textNo, const std::string& text, Buttons buttons) {
  plot_.Notice(textNo, text);
  // Nobody is asked: the question is left as a notice, and every set of buttons other than Ok is
  // answered with Cancel.
  return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
}

// ---- Shared machinery --------------------------------------------------------------------

double ForceDiagramScale(const PlotMapping& m, const TUnitSystem& u, double fmax, double fmin,
                         bool alwaysSum, double diagramScale) {
  // The value range the diagram must fit: 40 and -60 give 100. Extremes closer than 1e-10 count as
  // 1 unless `alwaysSum` asks for the sum of magnitudes in that case too.
  double r = (!alwaysSum && std::fabs(fmax - fmin) < 1e-10) ? 1.0
                                                           : std::fabs(fmax) + std::fabs(fmin);
  // Keeps the division below defined when every value is 0. The scale becomes huge, but it
  // multiplies values of 0.
  if (r == 0.0) r = 1e-20;
  const double S = std::fabs(m.PlotXMax) + std::fabs(m.PlotYMax) + std::fabs(m.PlotXMin) +
                   std::fabs(m.PlotYMin);
  // For a frame from 0 to 10 in x and 0 to 5 in y, S is 15 and the bracket 1.5. A range of 100 at
  // scale 1 and ratio 1 then gives 22.5 / 1600 * 0.5, about 0.007, so a value of 100 stands 0.7
  // from the beam.
  double k = std::fabs(S * (0.1 * m.PlotXMax + 0.1 * m.PlotYMax) / (16.0 * r)) * diagramScale *
             m.SameScaleRatio * 0.5;
  // The formula grows with the square of the length unit; in millimetres
  // this brings the diagram back to the size it has in metres.
  if (u.ISO_units && (u.UnitNo == 2 || u.UnitNo == 4)) k /= 1000.0;
  return k;
}

// Brings the shared state back to a known start for each paint. The stress plots leave 50
// divisions behind and the reinforcement plots pass through 25, so without this the next diagram
// would be evaluated with whatever count was last used.
void PrepareFramePlot2D(FramePlot2D& plot, FrameResultPlotState& s) {
  PreparePlotModel2D(plot);
  plot.PlotModelMode = 2;
  s.Eval.Plot3DValue = 200;
  s.Eval.DivisionCount = 200;
  plot.Mapping.SameScaleRatio = 1.0;
}

// Writes the case number and its description at the top right, and has side effects the plots rely
// on: it limits LoadCaseIndex to the cases of the job and, for a combination, sets
// ShownCombination. Plots of a single case therefore call it before they evaluate the case.
void DrawPlotHeader2D(FramePlot2D& plot, FrameResultPlotState& s) {
  const Job& job = plot.job;
  PlotCanvas& c = plot.Canvas;
  const int W = c.PlotWidth, H = c.PlotHeight;
  WholeArea(plot);
  c.SetPlotFont(c.PlotFontSize - 1, ColourRed, true);
  if (s.BaseCasesShown) {
    // A geometrically non-linear calculation shows its failure base case, whatever case was
    // chosen. The number is 1-based, the index 0-based.
    if (job.GeomNonLinear) s.LoadCaseIndex = job.FailureBaseCase - 1;
    // An index left from a job with more cases falls back to the last one: 5 becomes 2 when there
    // are three cases.
    s.LoadCaseIndex = std::min(s.LoadCaseIndex, job.BaseCaseCount - 1);
    const std::string caseLine = Text(2024) + FormatInt(s.LoadCaseIndex + 1, 3);
    SetFittingPlotFont(c, c.PlotFontSize - 1, std::max(6, c.PlotFontSize - 5), ColourRed, true, R(0.75 * W),
                       W - 4, caseLine);
    c.TextOutDevice(R(0.75 * W), R(0.008 * H), caseLine);
    c.SetPlotFont(c.PlotFontSize - 3, MakeRGB(128, 128, 128), false);
    std::string description;
    if (s.LoadCaseIndex > 0) {
      description = CaseText(job.BaseCaseTexts, s.LoadCaseIndex + 1);
    } else {
      description = CaseText(job.BaseCaseTexts, 1);
      // Only the first base case has a standard text for a missing description; for the others the
      // line stays empty.
      if (description.empty()) description = Text(2049);
    }
    if (!description.empty()) c.TextOutDevice(R(0.75 * W), R(0.042 * H), description);
  } else {
    s.LoadCaseIndex = std::min(s.LoadCaseIndex, job.CombinationCount - 1);
    const std::string caseLine = Text(2025) + FormatInt(s.LoadCaseIndex + 1, 3);
    SetFittingPlotFont(c, c.PlotFontSize - 1, std::max(6, c.PlotFontSize - 5), ColourRed, true, R(0.75 * W),
                       W - 4, caseLine);
    c.TextOutDevice(R(0.75 * W), R(0.008 * H), caseLine);
    // Stored again because the index may just have been lowered.
    s.Eval.Work.ShownCombination = s.LoadCaseIndex + 1;
    c.SetPlotFont(c.PlotFontSize - 3, MakeRGB(128, 128, 128), false);
    const std::string description = CaseText(job.CombinationTexts, s.LoadCaseIndex + 1);
    if (!description.empty()) c.TextOutDevice(R(0.75 * W), R(0.042 * H), description);
  }
  // The moment and shear plots draw the shifted lines of reinforced beams.
  bool reinforced = false;
  // Stops at the first reinforced tapered beam, as one is enough for the note.
  for (int beam = 1; beam <= job.BeamCount && !reinforced; ++beam)
    reinforced = !Prismatic(job, beam) && ReinforcedBeam(job, beam);
  // The note tells that shifted lines are drawn, so it is left out when no beam has them, when
  // shifting is off in the job or when the options window is closed. For shear it also needs the
  // Eurocode setting; for moments it does not.
  if (!s.OptionsOpen || !reinforced || job.BeamProps.MomentShiftOff) return;
  int note = 0;
  if (s.Kind == FrameResultKind::Moments) note = 4895;
  if (s.Kind == FrameResultKind::ShearForces && job.ConcreteByEurocode) note = 4896;
  if (note == 0) return;
  c.SetPlotFont(c.PlotFontSize - 3, ColourBlack, false);
  c.TextOutDevice(R(0.45 * W), R(0.008 * H), Text(note));
}

// Gives failing values a red band, 620 to 750 nm, and the others a green one, 495 to 570 nm;
// exactly 1.0 is already red. It changes the canvas for all later colours, so the unity plots hold
// a WavelengthBandKept while they use it.
void SetUnityColourBand(PlotCanvas& canvas, double value) {
  if (value >= 1.0) {
    canvas.RainbowWavelengthMin = 620;
    canvas.RainbowWavelengthMax = 750;
  } else {
    canvas.RainbowWavelengthMin = 495;
    canvas.RainbowWavelengthMax = 570;
  }
}

// Draws a title and up to eight coloured bars from `topValue` down to `bottomValue`, each with its
// value above it. Positions are fractions of the given width and height, and it leaves its own
// font and pen set, so callers choose theirs again afterwards.
void DrawColourLegend(FramePlot2D& plot, bool unityMode, int width, int height, double topValue,
                      double bottomValue, const std::string& title) {
  PlotCanvas& c = plot.Canvas;
  const double W = width, H = height;
  if (unityMode) SetUnityColourBand(c, topValue);
  c.SetPlotFont(c.PlotFontSize - 3, ColourBlack, false);
  c.TextOutDevice(R(0.19 * W), R(0.09 * H), Text(4459) + title);
  // Eight bars of 0.4 / 7 with gaps of 0.01, starting at 0.19, end at about 0.72 of the width.
  const double b = 0.4 / 7.0;
  const bool single = std::fabs(topValue - bottomValue) <= 1e-10;
  for (int k = 0; k <= 7; ++k) {
    // Top and bottom closer than 1e-10 need just one bar; the others would repeat the same value.
    if (single && k > 0) break;
    const double t = 1.0 - k / 7.0;
    const TColour colour = c.RainbowColourOf(t);
    if (unityMode && k > 0) SetUnityColourBand(c, t);
    const double x = 0.19 + k * (b + 0.01);
    c.SetPlotPen(colour, PenSolid, PenModeCopy, 5);
    c.DeviceLine(R(x * W), R(0.08 * H), R((x + b) * W), R(0.08 * H));
    // The ends print the given values themselves, free of rounding; the steps between are
    // interpolated. With top 14 and bottom 0 the second bar reads 6/7 * 14 = 12.
    double v = k == 0 ? topValue
                      : (k == 7 ? bottomValue : bottomValue + t * (topValue - bottomValue));
    // A step that lands on zero but for rounding reads 0.
    if (std::fabs(v) < report::NoiseFloor::Ratio *
                           std::max(std::fabs(topValue), std::fabs(bottomValue)))
      v = 0.0;
    c.SetPlotFont(c.PlotFontSize - 3, colour, false);
    c.TextOutDevice(R(x * W), R(0.0475 * H),
                    plot.Options.ScientificFormat ? FormatFloat(v, FloatFmtE2Short)
                                                  : FormatFixed(v, 8, 3));
  }
}

// What a drawing loop needs for one beam: the values of the shown case and then the end points and
// step. Loops that only collect values call EvaluateShownCase alone and save the geometry.
void EvaluatePlotBeam(FramePlot2D& plot, Results& results, FrameResultPlotState& s,
                      UserInterface& messages, std::int32_t beam) {
  EvaluateShownCase(plot.job, results, s, messages, beam);
  PlainEndGeometry(plot.job, s, beam);
}

// Takes the smallest and largest values that each evaluation reports and widens the frame's range
// with them. Every beam takes part, also the tension-only ones that a diagram later leaves out.
// Without beams the start values of 1e35 remain, which is why PlotSingleCase returns before it
// scales with them.
void ComputeFrameForceExtremes(FramePlot2D& plot, Results& results, FrameResultPlotState& s,
                               UserInterface& messages) {
  s.FrameMMax = s.FrameVMax = s.FrameNMax = -1e35;
  s.FrameMMin = s.FrameVMin = s.FrameNMin = 1e35;
  for (int beam = 1; beam <= plot.job.BeamCount; ++beam) {
    EvaluateShownCase(plot.job, results, s, messages, beam);
    const TBeamEvaluation2D& e = s.Eval;
    if (e.MinDistributionN < s.FrameNMin) s.FrameNMin = e.MinDistributionN;
    if (e.MaxDistributionN > s.FrameNMax) s.FrameNMax = e.MaxDistributionN;
    if (e.MinDistributionV < s.FrameVMin) s.FrameVMin = e.MinDistributionV;
    if (e.MaxDistributionV > s.FrameVMax) s.FrameVMax = e.MaxDistributionV;
    if (e.MinDistributionM < s.FrameMMin) s.FrameMMin = e.MinDistributionM;
    if (e.MaxDistributionM > s.FrameMMax) s.FrameMMax = e.MaxDistributionM;
  }
}

// Draws the piece that belongs to section `i` with the pen already set. The first section draws
// the edge from the beam to the line, the last one closes the outline with such an edge too, and
// the ones between connect to the previous point. It uses the points of the latest SectionPoint
// call, so it must follow that call directly.
void DrawDiagramSegment(FramePlot2D& plot, const FrameResultPlotState& s, int i) {
  PlotCanvas& c = plot.Canvas;
  const PlotMapping& m = plot.Mapping;
  const int n = s.Eval.DivisionCount;
  if (i == 0) {
    c.WorldLine(m, s.DiagBaseX, s.DiagBaseY, s.DiagPointX, s.DiagPointY);
    return;
  }
  if (i == n) {
    c.WorldLine(m, s.DiagBaseX, s.DiagBaseY, s.DiagPointX, s.DiagPointY);
    c.WorldLine(m, s.PrevDiagX, s.PrevDiagY, s.DiagPointX, s.DiagPointY);
    return;
  }
  c.WorldLine(m, s.PrevDiagX, s.PrevDiagY, s.DiagPointX, s.DiagPointY);
  // Envelopes fill the band between their two lines themselves, so the strokes down to the beam
  // are left out for them.
  const bool envelope = s.OptionsOpen && plot.State.Display.EnvelopesChosen;
  if (!c.HatchingOn || envelope) return;
  if (c.RainbowColoursOn) {
    // In rainbow mode every section gets a stroke in its own colour, which fills the area as a
    // colour band.
    c.WorldLine(m, s.DiagBaseX, s.DiagBaseY, s.DiagPointX, s.DiagPointY);
  } else if (i % 10 == 0) {
    // Otherwise every tenth section gets a thin stroke: at 200 divisions those at 10, 20 and so on
    // to 190, as the ends were handled above. The callers set the pen anew for each section, so
    // the blue left here does not reach the next piece.
    c.SetPlotPen(ColourSilver, PenSolid, PenModeCopy, 1);
    c.WorldLine(m, s.DiagBaseX, s.DiagBaseY, s.DiagPointX, s.DiagPointY);
    c.SetPlotPen(ColourBlue, PenSolid, PenModeCopy, 1);
  }
}

// ---- Envelopes ---------------------------------------------------------------------------------

void ComputeBeamEnvelope2D(FramePlot2D& plot, Results& results, FrameResultPlotState& s,
                           UserInterface& messages, int kind, std::int32_t beam) {
  // Returns without touching the arrays, so the caller keeps whatever they held.
  if (!s.OptionsOpen || (kind != 0 && kind != 1)) return;
  const Job& job = plot.job;
  TBeamEvaluation2D& e = s.Eval;
  // Fixed at 200 whatever was set before, which matches the 201 places of EnvelopeArrays. A caller
  // must set the drawing geometry afterwards, or its step belongs to another division count.
  e.DivisionCount = 200;
  const int n = e.DivisionCount;
  const std::size_t places = static_cast<std::size_t>(n) + 1;
  const bool elastic = job.ElasticStressCheck;
  // The start values are beyond any real result, so the first case replaces them. If no listed
  // case exists they stay, and the arrays then hold 1e28 and -1e28 instead of an envelope.
  SizeTo(s.EnvNMin, places, 1e28);
  SizeTo(s.EnvNMax, places, -1e28);
  SizeTo(s.EnvVMin, places, 1e28);
  SizeTo(s.EnvVMax, places, -1e28);
  SizeTo(s.EnvMMin, places, 1e28);
  SizeTo(s.EnvMMax, places, -1e28);
  SizeTo(s.EnvUnityMax, places, -1e28);
  SizeTo(s.EnvUnityMin, places, 1e28);
  // Stress envelopes exist only for the elastic check; otherwise these four arrays are neither
  // sized nor updated here.
  if (elastic) {
    SizeTo(s.EnvStressAboveMin, places, 1e28);
    SizeTo(s.EnvStressAboveMax, places, -1e28);
    SizeTo(s.EnvStressUnderMin, places, 1e28);
    SizeTo(s.EnvStressUnderMax, places, -1e28);
  }
  SizeTo(s.SectionStressAbove, places, 0.0);
  SizeTo(s.SectionStressUnder, places, 0.0);
  SizeTo(s.SectionUnity, places, 0.0);
  s.PlotBeam = beam;
  FillBeamResultStore2D(job, results, messages);
  const int count = kind == 0 ? job.BaseCaseCount : job.CombinationCount;
  BeamPointChecks2D none;
  BeamPointChecks2D& checks = s.Checks != nullptr ? *s.Checks : none;
  for (const std::int32_t entry : EnvelopeList(plot, kind)) {
    // Case numbers outside the job's cases (a list left from other data) are not read.
    if (entry < 1 || entry > count) continue;
    e.Work.ShowBaseCases = kind == 0;
    if (kind == 0)
      e.Work.ShownBaseCase = entry;
    else
      e.Work.ShownCombination = entry;
    EvaluateBeamCase2D(job, results, e, messages, beam, true, true);
    // Must follow the evaluation directly, because it checks the forces left in `e` and overwrites
    // the section arrays read below.
    CheckEvaluatedSections(job, s, checks, beam);
    for (int i = 0; i <= n; ++i) {
      const std::size_t k = static_cast<std::size_t>(i);
      const double N = e.DistributionN[k], V = e.DistributionV[k], M = e.DistributionM[k];
      const double above = s.SectionStressAbove[k], under = s.SectionStressUnder[k];
      const double unity = s.SectionUnity[k];
      if (N > s.EnvNMax[k]) s.EnvNMax[k] = N;
      if (N < s.EnvNMin[k]) s.EnvNMin[k] = N;
      // Where a load stands at a place, the shear on its other side too.
      const double beyond = ShearOtherSide2D(e, k);
      // At a point load the shear has two values at one place. With 30 before it and -10 behind it
      // the envelope there must reach both, so the value and the one beyond it are each compared
      // with the largest and the smallest.
      if (V > s.EnvVMax[k]) s.EnvVMax[k] = V;
      if (V < s.EnvVMin[k]) s.EnvVMin[k] = V;
      if (beyond > s.EnvVMax[k]) s.EnvVMax[k] = beyond;
      if (beyond < s.EnvVMin[k]) s.EnvVMin[k] = beyond;
      if (M > s.EnvMMax[k]) s.EnvMMax[k] = M;
      if (M < s.EnvMMin[k]) s.EnvMMin[k] = M;
      if (elastic) {
        if (above > s.EnvStressAboveMax[k]) s.EnvStressAboveMax[k] = above;
        if (above < s.EnvStressAboveMin[k]) s.EnvStressAboveMin[k] = above;
        if (under > s.EnvStressUnderMax[k]) s.EnvStressUnderMax[k] = under;
        if (under < s.EnvStressUnderMin[k]) s.EnvStressUnderMin[k] = under;
      }
      if (unity > s.EnvUnityMax[k]) s.EnvUnityMax[k] = unity;
      if (unity < s.EnvUnityMin[k]) s.EnvUnityMin[k] = unity;
    }
  }
}

// ---- Force diagrams ------------------------------------------------------------------------------

void PlotMoments2D(FramePlot2D& plot, Results& results, FrameResultPlotState& s,
                   UserInterface& messages) {
  PlotSingleCase(plot, results, s, messages, Quantity::M);
}
void PlotShearForces2D(FramePlot2D& plot, Results& results, FrameResultPlotState& s,
                       UserInterface& messages) {
  PlotSingleCase(plot, results, s, messages, Quantity::V);
}
void PlotNormalForces2D(FramePlot2D& plot, Results& results, FrameResultPlotState& s,
                        UserInterface& messages) {
  PlotSingleCase(plot, results, s, messages, Quantity::N);
}
void PlotMomentEnvelope2D(FramePlot2D& plot, Results& results, FrameResultPlotState& s,
                          UserInterface& messages) {
  PlotEnvelope(plot, results, s, messages, Quantity::M);
}
void PlotShearEnvelope2D(FramePlot2D& plot, Results& results, FrameResultPlotState& s,
                         UserInterface& messages) {
  PlotEnvelope(plot, results, s, messages, Quantity::V);
}
void PlotNormalEnvelope2D(FramePlot2D& plot, Results& results, FrameResultPlotState& s,
                          UserInterface& messages) {
  PlotEnvelope(plot, results, s, messages, Quantity::N);
}

// ---- Check plots ----------------------------------------------------------------------------------

namespace {

// A reinforced concrete beam's unity is shown just under 1: its check is the
// reinforcement, not a stress.
constexpr double ReinforcedBeamUnity = 0.9999999;
// From here on a place is not judged (a beam without allowable stresses):
// plotted as is it would flatten every other beam's line to nothing.
constexpr double UnjudgedUnity = 1e28;
// Lines per half depth, the axis and the outer fibre included, so the steps between them are 1/14.
constexpr int StressBandLines = 15;
// Also the division count of the stress plots, so segment i of the band starts at place i of the
// evaluation.
constexpr int StressSegments = 50;

// Compares the magnitude, so the start values of both envelope sides, 1e28 and -1e28, count as not
// judged. A value that is not a number fails the comparison and is left out as well.
bool Judged(double u) {
  return std::fabs(u) < UnjudgedUnity;
}

// Puts the wavelength band of the rainbow colours back as the plot found
// it, on every way out.
class WavelengthBandKept {
 public:
  // Construct it before the first change of the band. Plots that change the band per value, or
  // return early, then need no reset of their own.
  explicit WavelengthBandKept(PlotCanvas& c)
      : c_(c), low_(c.RainbowWavelengthMin), high_(c.RainbowWavelengthMax) {}
  ~WavelengthBandKept() {
    c_.RainbowWavelengthMin = low_;
    c_.RainbowWavelengthMax = high_;
  }
  WavelengthBandKept(const WavelengthBandKept&) = delete;
  WavelengthBandKept& operator=(const WavelengthBandKept&) = delete;

 private:
  PlotCanvas& c_;
  int low_, high_;
};

// Three conditions together: the job calculates reinforcement, the beam is tapered and it is
// marked as concrete. These beams get reinforcement lines, and in the unity plots a fixed value
// instead of a check.
bool ReinforcementShown(const Job& job, int beam) {
  return job.ReinforcementCalc && !Prismatic(job, beam) && ReinforcedBeam(job, beam);
}

bool AnyReinforcementShown(const Job& job) {
  for (int beam = 1; beam <= job.BeamCount; ++beam)
    if (ReinforcementShown(job, beam)) return true;
  return false;
}

// The note a check plot writes before its header when some beam shows its
// reinforcement, at (x W, y H) of the plot.
void ReinforcedBeamsNote(FramePlot2D& plot, TColour colour, double x, double y, int textNo) {
  if (!AnyReinforcementShown(plot.job)) return;
  PlotCanvas& c = plot.Canvas;
  WholeArea(plot);
  c.SetPlotFont(c.PlotFontSize - 3, colour, false);
  c.TextOutDevice(R(x * c.PlotWidth), R(y * c.PlotHeight), Text(textNo));
}

// The unity values of the beam evaluated last into `u`; its largest and
// smallest judged values widen the frame's.
void UnityOfEvaluatedBeam(const Job& job, FrameResultPlotState& s, BeamPointChecks2D& checks,
                          int beam, TKrachtsverdeling& u, double& largest, double& smallest) {
  // Needs the beam to have been evaluated just before. The range is only widened, never reset, so
  // a caller sets the start values once and passes them through all beams.
  const std::size_t places = static_cast<std::size_t>(s.Eval.DivisionCount) + 1;
  if (ReinforcementShown(job, beam)) {
    // The whole line sits just below 1, so it is drawn as satisfied, and the range is made to
    // include both 0 and this value.
    u.assign(places, ReinforcedBeamUnity);
    largest = std::max(largest, ReinforcedBeamUnity);
    smallest = std::min(smallest, 0.0);
    return;
  }
  CheckEvaluatedSections(job, s, checks, beam);
  u = s.SectionUnity;
  u.resize(places, 0.0);
  // Places that are not judged stay in `u`, for the drawing to skip, but must not reach the range:
  // one value of 1e28 would set the scale for the whole frame.
  for (const double v : u) {
    if (!Judged(v)) continue;
    largest = std::max(largest, v);
    smallest = std::min(smallest, v);
  }
}

// One unity line along the current beam on the normal-force side. Places
// not judged are left out (no pen change, no piece), and so are places
// within 1e-10 of 0 when `skipZero`.
void DrawUnityLine(FramePlot2D& plot, FrameResultPlotState& s, const TKrachtsverdeling& u,
                   double largest, double smallest, bool skipZero) {
  PlotCanvas& c = plot.Canvas;
  const int n = s.Eval.DivisionCount;
  for (int j = 0; j <= n && Has(u, j); ++j) {
    const double v = u[static_cast<std::size_t>(j)];
    // A place that is not judged is put on the beam itself. Though nothing is drawn there, it
    // becomes the previous point of the next section, which would otherwise be joined to a point
    // at 1e28.
    SectionPoint(s, Quantity::N, j, Judged(v) ? v : 0.0);
    if (!Judged(v) || (skipZero && !(std::fabs(v) > 1e-10))) continue;
    if (c.RainbowColoursOn) {
      // The band follows each value, so a section of 1.0 or more is red whatever its place in the
      // range. Within the band the fraction counts: 0.5 in a range from 0 to 1.25 gives 0.4.
      SetUnityColourBand(c, v);
      const double t =
          std::fabs(largest - smallest) <= 1e-10 ? 1.0 : (v - smallest) / (largest - smallest);
      c.SetPlotPen(c.RainbowColourOf(t), PenSolid, PenModeCopy, c.HatchingOn ? c.PlotPenWidth : 3);
    } else {
      c.SetPlotPen(v >= 1.0 ? ColourRed : ColourGreen, PenSolid, PenModeCopy, 1);
    }
    DrawDiagramSegment(plot, s, j);
  }
}

// Takes a copy, because it sets the places that are not judged to 0, which DrawValueLabels then
// leaves out. The extremes passed are 0, as labels do not use them.
void DrawUnityLabels(FramePlot2D& plot, FrameResultPlotState& s, TKrachtsverdeling u) {
  for (double& v : u)
    if (!Judged(v)) v = 0.0;
  DrawValueLabels(plot, s, u, Variant{Quantity::N, false, 0.0, 0.0});
}

// ---- Fibre stresses ----

bool StressBandDrawn(const Job& job, int beam) {
  // The guard for the stress functions: they divide by the area, the moduli, or the width and
  // height. A beam that fails it is left out of both the range and the drawing.
  const PropertyRow row = RowOf(job, beam);
  const BeamSection2D section(row, Prismatic(job, beam));
  if (section.IsPrismatic())
    return section.Area() > 0.0 && row[PropModulusAbove] > 0.0 && row[PropModulusUnder] > 0.0;
  return section.Width() > 0.0 && section.HeightI() > 0.0 && section.HeightJ() > 0.0;
}

// The plotted (sign-changed) fibre stresses at place i of the beam
// evaluated last, at fraction t of the half depth.
FibreStresses2D PlottedStresses(const Job& job, const FrameResultPlotState& s, int beam, int i,
                                double t) {
  // Returns the stresses with their sign changed, and the legend shows the range of these changed
  // values. `t` runs from 0 at the axis to 1 at the outer fibre. A place outside the evaluation
  // gives a default result.
  const TBeamEvaluation2D& e = s.Eval;
  if (!Has(e.DistributionM, i) || !Has(e.DistributionN, i)) return {};
  const double N = e.DistributionN[static_cast<std::size_t>(i)];
  const double M = e.DistributionM[static_cast<std::size_t>(i)];
  FibreStresses2D f;
  if (Prismatic(job, beam)) {
    f = FibreStressesPrismatic2D(job, beam, t, N, M);
  } else {
    const PropertyRow row = RowOf(job, beam);
    const double L = e.Work.BeamLength;
    // Place i lies at i divisions of the length: place 25 of 50 on a length of 6 is at 3. The
    // height, and with it the modulus, is taken there.
    const double x = L * i / std::max(1, e.DivisionCount);
    const BeamSection2D section(row, false, L);
    const double h = section.Height(x);
    f = FibreStressesTapered2D(job, beam, t, N, M, h * h * section.Width() / 6.0, h);
  }
  return {-f.Above, -f.Under};
}

struct StressRange {
  double largest = -1e50, smallest = 1e50;
  // Call Close after the last value: until then the bounds can still be the start values, and one
  // single value gives a range of no width.
  void Take(double v) {
    largest = std::max(largest, v);
    smallest = std::min(smallest, v);
  }
  // An empty frame shows 0; one value is widened to a range.
  void Close() {
    if (largest < smallest) largest = smallest = 0.0;
    if (largest == smallest) largest = smallest * 1.0001;
  }
  // The colour fraction; an unloaded frame (every stress 0) takes the
  // band's low end.
  double Fraction(double v) const {
    const double d = largest - smallest;
    return d != 0.0 ? (v - smallest) / d : 0.0;
  }
};

// Distances from the axis to the outer fibres at both ends of the beam, already multiplied by the
// diagram scale.
struct HalfDepths {
  double aboveI = 0.0, aboveJ = 0.0, underI = 0.0, underJ = 0.0;
};

HalfDepths HalfDepthsOf(const Job& job, const FrameResultPlotState& s, int beam) {
  const PropertyRow row = RowOf(job, beam);
  const BeamSection2D section(row, Prismatic(job, beam));
  const double F = s.DiagramScale;
  if (section.IsPrismatic()) {
    // Inertia divided by modulus is the distance to the fibre: 8e-5 / 4e-4 = 0.2. Both sides are
    // computed, as a section need not be symmetrical. The moduli must be above 0, which
    // StressBandDrawn has established for the callers.
    const double above = F * section.Inertia() / row[PropModulusAbove];
    const double under = F * section.Inertia() / row[PropModulusUnder];
    return {above, above, under, under};
  }
  return {F * 0.5 * section.HeightI(), F * 0.5 * section.HeightJ(), F * 0.5 * section.HeightI(),
          F * 0.5 * section.HeightJ()};
}

// The band of the current beam: 50 segments, 15 lines per half depth, each
// line of a side and segment coloured by `colour`(segment, t, above).
template <class Colour>
void DrawStressBand(FramePlot2D& plot, const FrameResultPlotState& s, const HalfDepths& d,
                    int penWidth, Colour colour) {
  // Approximates the coloured area with parallel lines along the beam: in each segment 15 on
  // either side, from the axis outwards. The pen must be wide enough to close the gaps, which is
  // why the width comes from the caller.
  PlotCanvas& c = plot.Canvas;
  const PlotMapping& m = plot.Mapping;
  const double sn = s.PlotBeamSin, cs = s.PlotBeamCos;
  const double dx = s.BeamLength / StressSegments * cs, dy = s.BeamLength / StressSegments * sn;
  for (int i = 0; i < StressSegments; ++i) {
    const double x0 = s.PlotBeamXI + i * dx, y0 = s.PlotBeamYI + i * dy;
    const double x1 = x0 + dx, y1 = y0 + dy;
    const double f0 = static_cast<double>(i) / StressSegments;
    const double f1 = static_cast<double>(i + 1) / StressSegments;
    const double a0 = d.aboveI + (d.aboveJ - d.aboveI) * f0;
    const double a1 = d.aboveI + (d.aboveJ - d.aboveI) * f1;
    const double u0 = d.underI + (d.underJ - d.underI) * f0;
    const double u1 = d.underI + (d.underJ - d.underI) * f1;
    for (int line = 1; line <= StressBandLines; ++line) {
      const double t = (line - 1) / static_cast<double>(StressBandLines - 1);
      // The colour is asked for each line and side separately, and `i` is the place at the
      // segment's start, so a segment has the stress of its first end over its whole length.
      c.SetPlotPen(colour(i, t, true), PenSolid, PenModeCopy, penWidth);
      c.WorldLine(m, x0 + t * a0 * sn, y0 - t * a0 * cs, x1 + t * a1 * sn, y1 - t * a1 * cs);
      c.SetPlotPen(colour(i, t, false), PenSolid, PenModeCopy, penWidth);
      c.WorldLine(m, x0 - t * u0 * sn, y0 + t * u0 * cs, x1 - t * u1 * sn, y1 + t * u1 * cs);
    }
  }
}

// Whether a tension-only beam switched off in the evaluated case is out.
bool SwitchedOffInCase(const Job& job, bool baseCases, int entry, int beam) {
  // `entry` is the 1-based case number of an envelope list. For a combination a temporary state
  // carries it to NormalForceLeftOut, so the plot's own state and shown case stay as they are.
  if (!IsThread(job, beam)) return false;
  if (baseCases) return SwitchedOffIn(job, beam, entry - 1);
  FrameResultPlotState probe;
  probe.BaseCasesShown = false;
  probe.LoadCaseIndex = entry - 1;
  return NormalForceLeftOut(job, probe, beam);
}

// Sets the range of colours and the 50 divisions the stress band relies on. The callers create
// their WavelengthBandKept first; in the other order it would save this band instead of the one it
// must put back.
void StressPlotStart(FramePlot2D& plot, FrameResultPlotState& s) {
  PlotCanvas& c = plot.Canvas;
  c.SetPlotFont(c.PlotFontSize - 1, ColourRed, true);
  WholeArea(plot);
  c.RainbowWavelengthMin = 400;
  c.RainbowWavelengthMax = 725;
  s.Eval.DivisionCount = StressSegments;
}

// ---- Reinforcement ----

// The required reinforcement ABOVE and UNDER (mm2) at every place of the
// beam evaluated last, from the design code's check pass; 0 where it gives
// no finite value.
void ReinforcementOfEvaluatedBeam(const Job& job, FrameResultPlotState& s, int beam,
                                  TKrachtsverdeling& above, TKrachtsverdeling& under) {
  TBeamEvaluation2D& e = s.Eval;
  const std::size_t places = static_cast<std::size_t>(std::max(e.DivisionCount, 0)) + 1;
  // The check pass is steered by two fields of the shared evaluation. They are saved here and put
  // back after the pass, so that later evaluations run with their own checks and view.
  BeamPointChecks2D* const checks = e.Checks;
  const BeamCheckView2D view = e.View;
  e.Checks = s.Checks;
  e.View = BeamCheckView2D::Reinforcement;
  // Zeroed before the pass, so a beam for which the pass writes nothing shows no reinforcement
  // instead of that of the previous beam.
  e.ReinforcementLine1.assign(places, 0.0);
  e.ReinforcementLine2.assign(places, 0.0);
  RunBeamChecks2D(job, e, beam);
  e.Checks = checks;
  e.View = view;
  above = e.ReinforcementLine1;
  under = e.ReinforcementLine2;
  // Makes sure that both lines have a value for every place, as callers index them by place
  // without a further check.
  above.resize(places, 0.0);
  under.resize(places, 0.0);
  for (TKrachtsverdeling* line : {&above, &under})
    for (double& v : *line)
      if (!std::isfinite(v)) v = 0.0;
}

// One reinforcement line on the normal-force side (ABOVE comes negated, so
// that it lies on the moment side).
void DrawReinforcementLine(FramePlot2D& plot, FrameResultPlotState& s, const TKrachtsverdeling& v,
                           TColour colour, double fmax, double fmin) {
  // Draws every place, zeros included, so the line follows the beam where no reinforcement is
  // needed. `colour` counts only while the rainbow colours are off.
  PlotCanvas& c = plot.Canvas;
  for (int j = 0; j <= s.Eval.DivisionCount && Has(v, j); ++j) {
    const double value = v[static_cast<std::size_t>(j)];
    SectionPoint(s, Quantity::N, j, value);
    if (c.RainbowColoursOn) {
      const double t = std::fabs(fmax - fmin) <= 1e-10 ? 1.0 : (value - fmin) / (fmax - fmin);
      c.SetPlotPen(c.RainbowColourOf(t), PenSolid, PenModeCopy, c.HatchingOn ? c.PlotPenWidth : 3);
    } else {
      c.SetPlotPen(colour, PenSolid, PenModeCopy, 1);
    }
    DrawDiagramSegment(plot, s, j);
  }
}

// Labels at the ends and the middle in the line's own colour, the value's
// magnitude, each with a black cross at its point.
void DrawReinforcementLabels(FramePlot2D& plot, FrameResultPlotState& s,
                             const TKrachtsverdeling& v, TColour colour) {
  if (!plot.State.Display.ShowPlotValues) return;
  PlotCanvas& c = plot.Canvas;
  const int n = s.Eval.DivisionCount;
  for (const int j : {0, static_cast<int>(std::nearbyint(n * 0.5)), n}) {
    if (!Has(v, j)) continue;
    const double value = v[static_cast<std::size_t>(j)];
    // Places that need no reinforcement get neither a label nor a cross.
    if (!(std::fabs(value) > 1e-10)) continue;
    SectionPoint(s, Quantity::N, j, value);
    c.SetPlotFont(LabelFontSize(plot, s), colour, false);
    c.PlaceLabelWorld(plot.Mapping, ValueText(plot, std::fabs(value)),
                      s.DiagPointX - s.LabelOffsetX, s.DiagPointY - s.LabelOffsetY);
    c.CrossMarkWorld(plot.Mapping, ColourBlack, s.DiagPointX, s.DiagPointY);
  }
}

// The beams of the reinforcement envelope: those of the numerical output's
// choice that exist (every beam when it is empty), each once.
std::vector<int> EnvelopeBeams(const FramePlot2D& plot) {
  // Keeps the order of the choice: 3, 1, 3, 99 in a job of five beams gives 3, 1. Repeats are
  // dropped because each entry gets arrays of its own and would be calculated and drawn again.
  const Job& job = plot.job;
  const TBereik& range = plot.State.Display.OutputBeamRange;
  std::vector<int> beams;
  if (range.empty()) {
    for (int beam = 1; beam <= job.BeamCount; ++beam) beams.push_back(beam);
    return beams;
  }
  for (const std::int32_t beam : range)
    if (beam >= 1 && beam <= job.BeamCount &&
        std::find(beams.begin(), beams.end(), beam) == beams.end())
      beams.push_back(beam);
  return beams;
}

// Per listed beam and place the four extremes of the reinforcement over the
// chosen cases.
struct ReinforcementEnvelope {
  // Indexed by the position in the list of beams, not by beam number, and then by place.
  std::vector<TKrachtsverdeling> aboveMax, aboveMin, underMax, underMin;
};

ReinforcementEnvelope ComputeReinforcementEnvelope(FramePlot2D& plot, Results& results,
                                                   FrameResultPlotState& s,
                                                   UserInterface& messages,
                                                   const std::vector<int>& beams) {
  const Job& job = plot.job;
  // The caller chooses the fineness through DivisionCount: 25 for the scale, 200 for the drawing.
  // It must not change during this function, because all arrays are sized from it.
  const std::size_t places = static_cast<std::size_t>(s.Eval.DivisionCount) + 1;
  ReinforcementEnvelope env;
  env.aboveMax.assign(beams.size(), TKrachtsverdeling(places, -1e28));
  env.aboveMin.assign(beams.size(), TKrachtsverdeling(places, 1e28));
  env.underMax = env.aboveMax;
  env.underMin = env.aboveMin;
  const int kind = s.BaseCasesShown ? 0 : 1;
  const int count = kind == 0 ? job.BaseCaseCount : job.CombinationCount;
  // The stresses as calculated, or as the options window takes them.
  const bool stresses = job.StressCalculation || s.StressCalculationOverride;
  TKrachtsverdeling above, under;
  WorkValues& w = s.Eval.Work;
  for (std::size_t b = 0; b < beams.size(); ++b) {
    const int beam = beams[b];
    // Beams without reinforcement keep the start values of 1e28 and -1e28, so later users have to
    // skip them or use them only in a maximum or minimum that they cannot affect.
    if (!ReinforcementShown(job, beam)) continue;
    for (const std::int32_t entry : EnvelopeList(plot, kind)) {
      if (entry < 1 || entry > count) continue;
      w.ShowBaseCases = kind == 0;
      if (kind == 0)
        w.ShownBaseCase = entry;
      else
        w.ShownCombination = entry;
      EvaluateBeamCase2D(job, results, s.Eval, messages, beam, true, true);
      if (stresses) {
        ReinforcementOfEvaluatedBeam(job, s, beam, above, under);
      } else {
        // Without stresses there is nothing to design for: the case counts as 0 and pulls the
        // smallest values down to 0.
        above.assign(places, 0.0);
        under.assign(places, 0.0);
      }
      for (std::size_t j = 0; j < places; ++j) {
        env.aboveMax[b][j] = std::max(env.aboveMax[b][j], above[j]);
        env.aboveMin[b][j] = std::min(env.aboveMin[b][j], above[j]);
        env.underMax[b][j] = std::max(env.underMax[b][j], under[j]);
        env.underMin[b][j] = std::min(env.underMin[b][j], under[j]);
      }
    }
  }
  return env;
}

// Works on its own copy, so the stored envelope keeps its sign for the labels.
TKrachtsverdeling Negated(TKrachtsverdeling v) {
  for (double& x : v) x = -x;
  return v;
}

void DrawEnvelopeLabels(FramePlot2D& plot, FrameResultPlotState& s, const TKrachtsverdeling& stored,
                        bool negated, TColour colour) {
  if (!plot.State.Display.ShowPlotValues) return;
  PlotCanvas& c = plot.Canvas;
  const int n = s.Eval.DivisionCount;
  for (const int j : {0, static_cast<int>(std::nearbyint(n * 0.5)), n}) {
    if (!Has(stored, j)) continue;
    const double v = stored[static_cast<std::size_t>(j)];
    // Leaves out both zeros and places that no case has filled, which still hold 1e28 or -1e28.
    if (!(v > 1e-10) || !(v < 1e28)) continue;
    // Only the position is negated; the printed number remains the positive amount.
    SectionPoint(s, Quantity::N, j, negated ? -v : v);
    c.SetPlotFont(LabelFontSize(plot, s), colour, false);
    std::string text =
        plot.Options.ScientificFormat ? FormatFloat(v, FloatFmtE3) : FormatFixed(v, 8, 0);
    if (text.size() > 15) text.resize(15);
    c.PlaceLabelWorld(plot.Mapping, text, s.DiagPointX - s.LabelOffsetX,
                      s.DiagPointY - s.LabelOffsetY);
  }
}

}  // namespace

// Axial stress plus or minus bending, with `t` as the fraction of the distance to the fibre. With
// factor 1, N 100, area 0.01, M 20, both moduli 0.001 and t 1 the axial part is 10000, giving
// -10000 above and 30000 under. Area and moduli must not be 0; the plots test that with
// StressBandDrawn.
FibreStresses2D FibreStressesPrismatic2D(const Job& job, std::int32_t beam, double t, double N,
                                         double M) {
  const PropertyRow row = RowOf(job, beam);
  const double f = CheckStressFactor(job.UnitSystem);
  const double n = f * N / BeamSection2D(row, true).Area();
  return {n - f * t * M / row[PropModulusAbove], n + f * t * M / row[PropModulusUnder]};
}

// For a section of varying height the caller supplies the height and modulus of the place. One
// modulus serves both fibres, as a rectangle is symmetrical; only the width is read from the
// beam's row.
FibreStresses2D FibreStressesTapered2D(const Job& job, std::int32_t beam, double t, double N,
                                       double M, double W, double h) {
  const PropertyRow row = RowOf(job, beam);
  const double f = CheckStressFactor(job.UnitSystem);
  const double n = f * N / (BeamSection2D(row, false).Width() * h);
  return {n - f * t * M / W, n + f * t * M / W};
}

// One more than the rounded number, so "2" gives a pen of 3. An empty or unreadable text and a
// value that is not finite give 1, and so does "-4", as the width never falls below 1.
int StressPenWidth2D(const std::string& text) {
  double v = 0.0;
  const std::string t = Trimmed(text);
  if (t.empty() || !ParseReal(t, v) || !std::isfinite(v)) return 1;
  return static_cast<int>(std::max<std::int64_t>(1, RoundHalfEven(v) + 1));
}

void PlotUnityChecks2D(FramePlot2D& plot, Results& results, FrameResultPlotState& s,
                       UserInterface& messages) {
  // All values are calculated and kept before drawing starts, since the scale is known only after
  // the last beam. The second loop therefore sets just the geometry and does not evaluate again.
  const Job& job = plot.job;
  PlotCanvas& c = plot.Canvas;
  const WavelengthBandKept band(c);
  FillBeamResultStore2D(job, results, messages);
  ReinforcedBeamsNote(plot, ColourBlue, 0.2, 0.08, 4863);
  DrawPlotHeader2D(plot, s);
  if (job.BeamCount < 1) return;
  BeamPointChecks2D none;
  BeamPointChecks2D& checks = s.Checks != nullptr ? *s.Checks : none;
  s.Eval.DivisionCount = 200;
  std::vector<TKrachtsverdeling> unity(static_cast<std::size_t>(job.BeamCount));
  // Starting at 0 keeps the beam axis inside the range even when every unity value is positive.
  double largest = 0.0, smallest = 0.0;
  for (int beam = 1; beam <= job.BeamCount; ++beam) {
    EvaluateShownCase(job, results, s, messages, beam);
    UnityOfEvaluatedBeam(job, s, checks, beam, unity[static_cast<std::size_t>(beam - 1)], largest,
                         smallest);
  }
  DiagramScaleOf(plot, s, largest, smallest, true, 0.015);
  if (c.RainbowColoursOn)
    DrawColourLegend(plot, true, c.PlotWidth, c.PlotHeight, largest, smallest, Text(1876));
  DrawingViewport(plot, s);
  for (int beam = 1; beam <= job.BeamCount; ++beam) {
    // Such a beam is not drawn, but its values did take part in the range above.
    if (NormalForceLeftOut(job, s, beam)) continue;
    PlainEndGeometry(job, s, beam);
    const TKrachtsverdeling& u = unity[static_cast<std::size_t>(beam - 1)];
    DrawUnityLine(plot, s, u, largest, smallest, false);
    DrawUnityLabels(plot, s, u);
  }
}

void PlotUnityCheckEnvelope2D(FramePlot2D& plot, Results& results, FrameResultPlotState& s,
                              UserInterface& messages) {
  // Needs the window, envelope mode and the options window all at once; otherwise not even the
  // legend is drawn.
  if (!s.ResultWindowOpen || !s.EnvelopeMode || !s.OptionsOpen) return;
  const Job& job = plot.job;
  PlotCanvas& c = plot.Canvas;
  const WavelengthBandKept band(c);
  FillBeamResultStore2D(job, results, messages);
  BeamPointChecks2D none;
  BeamPointChecks2D& checks = s.Checks != nullptr ? *s.Checks : none;
  TBeamEvaluation2D& e = s.Eval;
  e.DivisionCount = 200;
  const auto beams = static_cast<std::size_t>(std::max(0, job.BeamCount));
  const std::size_t places = 201;
  // Per beam and place only what is drawn: the largest and the smallest.
  std::vector<TKrachtsverdeling> high(beams, TKrachtsverdeling(places, -1e28));
  std::vector<TKrachtsverdeling> low(beams, TKrachtsverdeling(places, 1e28));
  double largest = -1e28, smallest = 1e28;
  const int kind = s.BaseCasesShown ? 0 : 1;
  const TBereik& list = EnvelopeList(plot, kind);
  const int count = kind == 0 ? job.BaseCaseCount : job.CombinationCount;
  TKrachtsverdeling u;
  for (const std::int32_t entry : list) {
    if (entry < 1 || entry > count) continue;
    for (int beam = 1; beam <= job.BeamCount; ++beam) {
      e.Work.ShowBaseCases = kind == 0;
      if (kind == 0)
        e.Work.ShownBaseCase = entry;
      else
        e.Work.ShownCombination = entry;
      EvaluateBeamCase2D(job, results, e, messages, beam, true, true);
      UnityOfEvaluatedBeam(job, s, checks, beam, u, largest, smallest);
      TKrachtsverdeling& hi = high[static_cast<std::size_t>(beam - 1)];
      TKrachtsverdeling& lo = low[static_cast<std::size_t>(beam - 1)];
      for (std::size_t j = 0; j < places && j < u.size(); ++j) {
        if (!Judged(u[j])) continue;
        hi[j] = std::max(hi[j], u[j]);
        lo[j] = std::min(lo[j], u[j]);
      }
    }
  }
  WholeArea(plot);
  c.SetPlotFont(c.PlotFontSize - 1, ColourRed, true);
  DiagramScaleOf(plot, s, largest, smallest, true, 0.015);
  if (c.RainbowColoursOn)
    DrawColourLegend(plot, true, c.PlotWidth, c.PlotHeight, largest, smallest, Text(1876));
  DrawingViewport(plot, s);
  for (int beam = 1; beam <= job.BeamCount; ++beam) {
    const TKrachtsverdeling& hi = high[static_cast<std::size_t>(beam - 1)];
    const TKrachtsverdeling& lo = low[static_cast<std::size_t>(beam - 1)];
    PlainEndGeometry(job, s, beam);
    DrawingViewport(plot, s);
    if (c.HatchingOn) {
      c.SetPlotPen(MakeRGB(255, 255, 0), PenSolid, PenModeCopy, 5);
      for (int j = 0; j <= e.DivisionCount && Has(hi, j); ++j) {
        const std::size_t k = static_cast<std::size_t>(j);
        if (!Judged(hi[k]) || !Judged(lo[k])) continue;
        SectionPoint(s, Quantity::N, j, lo[k]);
        const double x1 = s.DiagPointX, y1 = s.DiagPointY;
        SectionPoint(s, Quantity::N, j, hi[k]);
        c.WorldLine(plot.Mapping, x1, y1, s.DiagPointX, s.DiagPointY);
      }
    }
    DrawUnityLine(plot, s, hi, largest, smallest, true);
    DrawUnityLabels(plot, s, hi);
  }
  if (list.size() < 2) return;
  for (int beam = 1; beam <= job.BeamCount; ++beam) {
    const TKrachtsverdeling& lo = low[static_cast<std::size_t>(beam - 1)];
    PlainEndGeometry(job, s, beam);
    DrawUnityLine(plot, s, lo, largest, smallest, true);
    DrawUnityLabels(plot, s, lo);
  }
}

void PlotElasticStresses2D(FramePlot2D& plot, Results& results, FrameResultPlotState& s,
                           UserInterface& messages) {
  const Job& job = plot.job;
  PlotCanvas& c = plot.Canvas;
  c.SetPlotFont(c.PlotFontSize - 1, ColourRed, true);
  WholeArea(plot);
  DrawPlotHeader2D(plot, s);
  const WavelengthBandKept band(c);
  StressPlotStart(plot, s);
  FillBeamResultStore2D(job, results, messages);
  // The range comes from every beam, switched-off tension-only beams too.
  StressRange range;
  for (int beam = 1; beam <= job.BeamCount; ++beam) {
    if (!StressBandDrawn(job, beam)) continue;
    EvaluateShownCase(job, results, s, messages, beam);
    for (int i = 0; i <= StressSegments; ++i) {
      const FibreStresses2D f = PlottedStresses(job, s, beam, i, 1.0);
      range.Take(f.Above);
      range.Take(f.Under);
    }
  }
  range.Close();
  DrawColourLegend(plot, false, c.PlotWidth, c.PlotHeight, range.largest, range.smallest,
                   Text(4317));
  DrawingViewport(plot, s);
  const int penWidth = StressPenWidth2D(s.DiagramScaleText);
  for (int beam = 1; beam <= job.BeamCount; ++beam) {
    if (!StressBandDrawn(job, beam) || NormalForceLeftOut(job, s, beam)) continue;
    EvaluateShownCase(job, results, s, messages, beam);
    PlainEndGeometry(job, s, beam);
    DrawStressBand(plot, s, HalfDepthsOf(job, s, beam), penWidth, [&](int i, double t, bool above) {
      const FibreStresses2D f = PlottedStresses(job, s, beam, i, t);
      return c.RainbowColourOf(range.Fraction(above ? f.Above : f.Under));
    });
  }
}

void PlotElasticStressEnvelope2D(FramePlot2D& plot, Results& results, FrameResultPlotState& s,
                                 UserInterface& messages) {
  const Job& job = plot.job;
  PlotCanvas& c = plot.Canvas;
  c.SetPlotFont(c.PlotFontSize - 1, ColourRed, true);
  WholeArea(plot);
  if (!s.ResultWindowOpen || !s.EnvelopeMode || !s.OptionsOpen) return;
  const WavelengthBandKept band(c);
  StressPlotStart(plot, s);
  const auto beams = static_cast<std::size_t>(std::max(0, job.BeamCount));
  const std::size_t places = StressSegments + 1;
  // Per beam and place the stresses of largest magnitude over the cases.
  std::vector<std::vector<FibreStresses2D>> env(beams, std::vector<FibreStresses2D>(places));
  std::vector<bool> carried(beams, false);
  StressRange range;
  const int kind = s.BaseCasesShown ? 0 : 1;
  const int count = kind == 0 ? job.BaseCaseCount : job.CombinationCount;
  WorkValues& w = s.Eval.Work;
  FillBeamResultStore2D(job, results, messages);
  for (const std::int32_t entry : EnvelopeList(plot, kind)) {
    if (entry < 1 || entry > count) continue;
    for (int beam = 1; beam <= job.BeamCount; ++beam) {
      if (!StressBandDrawn(job, beam)) continue;
      w.ShowBaseCases = kind == 0;
      if (kind == 0)
        w.ShownBaseCase = entry;
      else
        w.ShownCombination = entry;
      EvaluateBeamCase2D(job, results, s.Eval, messages, beam, true, true);
      const std::size_t b = static_cast<std::size_t>(beam - 1);
      if (!SwitchedOffInCase(job, kind == 0, entry, beam)) carried[b] = true;
      for (int i = 0; i <= StressSegments; ++i) {
        const FibreStresses2D f = PlottedStresses(job, s, beam, i, 1.0);
        range.Take(f.Above);
        range.Take(f.Under);
        FibreStresses2D& kept = env[b][static_cast<std::size_t>(i)];
        if (std::fabs(f.Above) > std::fabs(kept.Above)) kept.Above = f.Above;
        if (std::fabs(f.Under) > std::fabs(kept.Under)) kept.Under = f.Under;
      }
    }
  }
  range.Close();
  DrawColourLegend(plot, false, c.PlotWidth, c.PlotHeight, range.largest, range.smallest,
                   Text(4317));
  DrawingViewport(plot, s);
  const int penWidth = StressPenWidth2D(s.DiagramScaleText);
  for (int beam = 1; beam <= job.BeamCount; ++beam) {
    const std::size_t b = static_cast<std::size_t>(beam - 1);
    // A tension-only beam is out only where it was switched off in every case.
    if (!StressBandDrawn(job, beam) || (IsThread(job, beam) && !carried[b])) continue;
    PlainEndGeometry(job, s, beam);
    DrawStressBand(plot, s, HalfDepthsOf(job, s, beam), penWidth, [&](int i, double, bool above) {
      const FibreStresses2D& f = env[b][static_cast<std::size_t>(i)];
      return c.RainbowColourOf(range.Fraction(above ? f.Above : f.Under));
    });
  }
}

void PlotReinforcement2D(FramePlot2D& plot, Results& results, FrameResultPlotState& s,
                         UserInterface& messages) {
  const Job& job = plot.job;
  PlotCanvas& c = plot.Canvas;
  const WavelengthBandKept band(c);
  FillBeamResultStore2D(job, results, messages);
  ReinforcedBeamsNote(plot, ColourBlack, 0.45, 0.008, 4843);
  DrawPlotHeader2D(plot, s);
  // The scale from a coarse pass of 25 divisions.
  double aboveMax = -1e28, aboveMin = 1e28, underMax = -1e28, underMin = 1e28;
  TKrachtsverdeling above, under;
  s.Eval.DivisionCount = 25;
  for (int beam = 1; beam <= job.BeamCount; ++beam) {
    if (!ReinforcementShown(job, beam)) continue;
    EvaluateShownCase(job, results, s, messages, beam);
    ReinforcementOfEvaluatedBeam(job, s, beam, above, under);
    for (const double v : above) aboveMax = std::max(aboveMax, v), aboveMin = std::min(aboveMin, v);
    for (const double v : under) underMax = std::max(underMax, v), underMin = std::min(underMin, v);
  }
  double r = std::fabs(aboveMax) + std::fabs(aboveMin) + std::fabs(underMax) + std::fabs(underMin);
  if (r == 0.0) r = 1e-20;
  DiagramScaleOf(plot, s, r, 0.0, true, 0.015);
  if (c.RainbowColoursOn)
    DrawColourLegend(plot, false, c.PlotWidth, c.PlotHeight, std::max({0.0, aboveMax, underMax}),
                     std::max({0.0, aboveMin, underMin}), Text(2067));
  DrawingViewport(plot, s);
  s.Eval.DivisionCount = 200;
  if (c.RainbowColoursOn) {
    c.RainbowWavelengthMin = 495;
    c.RainbowWavelengthMax = 750;
  }
  for (int beam = 1; beam <= job.BeamCount; ++beam) {
    if (!ReinforcementShown(job, beam)) continue;
    EvaluatePlotBeam(plot, results, s, messages, beam);
    ReinforcementOfEvaluatedBeam(job, s, beam, above, under);
    for (double& v : above) v = -v;
    DrawReinforcementLine(plot, s, above, ColourRed, aboveMax, aboveMin);
    DrawReinforcementLine(plot, s, under, ColourBlue, underMax, underMin);
    DrawReinforcementLabels(plot, s, above, ColourRed);
    DrawReinforcementLabels(plot, s, under, ColourBlue);
  }
}

void PlotReinforcementEnvelope2D(FramePlot2D& plot, Results& results, FrameResultPlotState& s,
                                 UserInterface& messages) {
  if (!s.ResultWindowOpen) return;
  const Job& job = plot.job;
  PlotCanvas& c = plot.Canvas;
  // The envelope turns the rainbow colours off for good, as the force
  // envelopes do.
  plot.Options.RainbowColoursOn = false;
  c.RainbowColoursOn = false;
  FillBeamResultStore2D(job, results, messages);
  const std::vector<int> beams = EnvelopeBeams(plot);
  // The scale from a coarse pass of 25 divisions.
  s.Eval.DivisionCount = 25;
  double aboveMax = -1e28, aboveMin = 1e28, underMax = -1e28, underMin = 1e28;
  {
    const ReinforcementEnvelope coarse = ComputeReinforcementEnvelope(plot, results, s, messages, beams);
    for (std::size_t b = 0; b < beams.size(); ++b)
      for (std::size_t j = 0; j < coarse.aboveMax[b].size(); ++j) {
        aboveMax = std::max(aboveMax, coarse.aboveMax[b][j]);
        aboveMin = std::min(aboveMin, coarse.aboveMin[b][j]);
        underMax = std::max(underMax, coarse.underMax[b][j]);
        underMin = std::min(underMin, coarse.underMin[b][j]);
      }
  }
  double r = std::fabs(aboveMax) + std::fabs(aboveMin) + std::fabs(underMax) + std::fabs(underMin);
  if (r == 0.0) r = 1e-20;
  DiagramScaleOf(plot, s, r, 0.0, true, 0.015);
  // This envelope divides by 12 where the other diagrams divide by 16.
  s.DiagramValueScale *= 16.0 / 12.0;
  s.Eval.DivisionCount = 200;
  const ReinforcementEnvelope env = ComputeReinforcementEnvelope(plot, results, s, messages, beams);
  constexpr TColour SkyBlue = 0xF0CAA6, MoneyGreen = 0xC0DCC0;
  for (std::size_t b = 0; b < beams.size(); ++b) {
    const int beam = beams[b];
    if (!ReinforcementShown(job, beam) || IsThread(job, beam)) continue;
    PlainEndGeometry(job, s, beam);
    DrawingViewport(plot, s);
    const TKrachtsverdeling aboveHigh = Negated(env.aboveMax[b]), aboveLow = Negated(env.aboveMin[b]);
    if (c.HatchingOn) {
      const auto hatch = [&](const TKrachtsverdeling& from, const TKrachtsverdeling& to,
                             TColour colour) {
        c.SetPlotPen(colour, PenSolid, PenModeCopy, 4);
        for (int j = 0; j <= s.Eval.DivisionCount && Has(from, j) && Has(to, j); ++j) {
          SectionPoint(s, Quantity::N, j, from[static_cast<std::size_t>(j)]);
          const double x1 = s.DiagPointX, y1 = s.DiagPointY;
          SectionPoint(s, Quantity::N, j, to[static_cast<std::size_t>(j)]);
          c.WorldLine(plot.Mapping, x1, y1, s.DiagPointX, s.DiagPointY);
        }
      };
      hatch(aboveLow, aboveHigh, SkyBlue);
      hatch(env.underMin[b], env.underMax[b], MoneyGreen);
    }
    for (const TKrachtsverdeling* line : {&aboveHigh, &aboveLow, &env.underMax[b], &env.underMin[b]})
      DrawReinforcementLine(plot, s, *line, ColourBlack, 0.0, 0.0);
    DrawEnvelopeLabels(plot, s, env.aboveMax[b], true, ColourRed);
    DrawEnvelopeLabels(plot, s, env.underMax[b], false, ColourBlue);
  }
}

// ---- Support reactions ------------------------------------------------------------------------------

void PlotSupportReactions2D(FramePlot2D& plot, const Results& results, FrameResultPlotState& s) {
  DrawPlotHeader2D(plot, s);
  DrawingViewport(plot, s);
  if (!ShownKindKept(plot, results, s))
    NotKeptText(plot);
  else
    DrawSupportReactions2D(plot, results, s);
}

void PlotSupportReactionEnvelope2D(FramePlot2D& plot, const Results& results,
                                   FrameResultPlotState& s) {
  DrawingViewport(plot, s);
  if (!ShownKindKept(plot, results, s))
    NotKeptText(plot);
  else
    DrawSupportReactionEnvelope2D(plot, results, s);
}

// ---- Dispatcher ---------------------------------------------------------------------------------------

std::string FrameResultTitle(FrameResultKind kind) {
  if (kind == FrameResultKind::Reinforcement) return "**** " + Text(4864) + " [mm2]  ****";
  return Text(RowOfKind(kind).title);
}

std::string FrameResultCaption(FrameResultKind kind) {
  return Text(RowOfKind(kind).caption);
}

void PrepareShapePlot2D(FramePlot2D& plot) {
  PreparePlotModel2D(plot);
  plot.PlotModelMode = 2;
}

void PlotForceDiagrams2D(FramePlot2D& plot, Results& results, FrameResultPlotState& s) {
  PlotNoticeMessages messages(plot);
  const Job& job = plot.job;
  try {
    if (ZeroJob(job, results, s)) {
      if (job.BeamCount > 1) {
        plot.Notice(2026, Text(2026) + FormatInt(s.LoadCaseIndex + 1) + Text(2027));
        return;
      }
    }
    PrepareFramePlot2D(plot, s);
    if (!s.OptionsOpen) return;
    s.Caption = FrameResultCaption(s.Kind);
    plot.Windows.FrameBeamLinesOn = s.Kind != FrameResultKind::ElasticStresses;
    DrawFrameBase2D(plot, 2, FrameResultTitle(s.Kind), false);
    plot.Windows.FrameBeamLinesOn = true;
    const bool single = s.ResultWindowOpen && !s.EnvelopeMode;
    if (single) {
      s.Eval.Work.ShownBaseCase = s.LoadCaseIndex + 1;
      s.Eval.Work.ShownCombination = s.LoadCaseIndex + 1;
    }
    switch (s.Kind) {
      case FrameResultKind::SupportReactions:
        if (single)
          PlotSupportReactions2D(plot, results, s);
        else if (s.EnvelopeMode)
          PlotSupportReactionEnvelope2D(plot, results, s);
        break;
      case FrameResultKind::Moments:
        if (single)
          PlotMoments2D(plot, results, s, messages);
        else if (s.EnvelopeMode)
          PlotMomentEnvelope2D(plot, results, s, messages);
        break;
      case FrameResultKind::ShearForces:
        if (single)
          PlotShearForces2D(plot, results, s, messages);
        else if (s.EnvelopeMode)
          PlotShearEnvelope2D(plot, results, s, messages);
        break;
      case FrameResultKind::NormalForces:
        if (single)
          PlotNormalForces2D(plot, results, s, messages);
        else if (s.EnvelopeMode)
          PlotNormalEnvelope2D(plot, results, s, messages);
        break;
      case FrameResultKind::UnityChecks:
        if (single)
          PlotUnityChecks2D(plot, results, s, messages);
        else if (s.EnvelopeMode)
          PlotUnityCheckEnvelope2D(plot, results, s, messages);
        break;
      case FrameResultKind::ElasticStresses:
        if (single)
          PlotElasticStresses2D(plot, results, s, messages);
        else if (s.EnvelopeMode)
          PlotElasticStressEnvelope2D(plot, results, s, messages);
        break;
      case FrameResultKind::Reinforcement:
        if (single)
          PlotReinforcement2D(plot, results, s, messages);
        else if (s.EnvelopeMode)
          PlotReinforcementEnvelope2D(plot, results, s, messages);
        break;
      default:
        NotAvailableYet(plot);
        break;
    }
  } catch (...) {
    plot.Windows.FrameBeamLinesOn = true;
    plot.Notice(TextPlotFailed, Text(TextPlotFailed));
  }
}

}  // namespace quorv
