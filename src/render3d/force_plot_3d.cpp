/*
 * Draws one result component of a 3D frame on its beams or supports, together with the headings,
 * legend and notes in the band above the plot. DrawForcePlot3D runs two passes over the shown
 * beams: the first computes each beam's lines and collects the extremes, the second computes them
 * again and draws with the scale taken from those extremes. Reactions skip both passes and scale
 * themselves from the stored support reactions. The steps share state through the context:
 * CurBeam, DivisionCount and the shown case have to be set before a beam is computed, and the
 * colouring flags are restored at the end.
 */
#include "render3d/force_plot_3d.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

#include "design/reinforcement_lines_3d.h"
#include "design/unchecked_reasons.h"
#include "draw2d/plot_canvas.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "render3d/beam_results_3d.h"
#include "render3d/camera_3d.h"
#include "render3d/frame_symbols_3d.h"
#include "render3d/legend_3d.h"
#include "render3d/plot_distributions_3d.h"
#include "render3d/segment_3d.h"
#include "render3d/view_state_3d.h"

namespace quorv {

namespace {

// Sizes up to this count as zero when deciding whether a diagram exists, which stations get a
// label and whether a reaction arrow is drawn.
constexpr double Tiny = 1e-10;
// Reinforcement extremes at or above this hold no result and stay out of the scale.
constexpr double NoResult = 1e28;
// The red part sits in the lowest byte and blue in the highest, so 0x5A5AFF is red 255, green 90,
// blue 90.
constexpr TColour EnvelopeYellow = 0x00FFFF;  // RGB 255, 255, 0
constexpr TColour LightRed = 0x5A5AFF;        // RGB 255, 90, 90
constexpr TColour LightBlue = 0xFF5A5A;       // RGB 90, 90, 255

// The component's enum value is the index into this table, so the rows have to keep the enum's
// order and reach up to ComponentNone3D. The last two numbers of a row are the local axis the
// diagram is drawn along and the colour mode for ModeColour.
const TForceComponentRow3D Rows[] = {
    {1875, ColourGreen, 1875, 0, {"NXI", "NXM", "NXJ"}, {}, 2, 0},
    {3365, ColourBlue, 3514, 4897, {"DYI", "DYM", "DYJ"}, {}, 1, 0},
    {3366, ColourRed, 3518, 4897, {"DZI", "DZM", "DZJ"}, {}, 2, 0},
    {3367, ColourGreen, 4460, 0, {"MXI", "MXM", "MXJ"}, {}, 2, 0},
    {3368, ColourBlue, 4461, 4898, {"MYI", "MYM", "MYJ"}, {}, 2, 0},
    {3369, ColourRed, 4462, 4898, {"MZI", "MZM", "MZJ"}, {}, 1, 0},
    {4879, ColourBlue, 4881, 4843, {"wBI", "wBM", "wBJ"}, {"wOI", "wOM", "wOJ"}, 2, 0},
    {4880, ColourBlue, 4882, 4843, {"wLI", "wLM", "wLJ"}, {"wRI", "wRM", "wRJ"}, 1, 0},
    {4444, ColourRed, 0, 0, {}, {}, 2, 0},
    {3370, ColourRed, 3370, 0, {"NXI", "NXM", "NXJ"}, {}, 1, 1},
};

// The beam's ends: node coordinates with its offsets while eccentric
// connections are on.
bool DiagramEnds(const Render3DContext& ctx, std::int32_t beam, Point3D& a, Point3D& b) {
  const Job& job = ctx.job;
  // The beam index is 0-based here, while the drawing passes count beams from 1 and subtract one.
  // On false the callers draw nothing for the beam.
  if (beam < 0 || beam >= job.BeamCount || static_cast<std::size_t>(beam) >= job.BeamNodes.size())
    return false;
  const auto& n = job.BeamNodes[static_cast<std::size_t>(beam)];
  // Both node numbers are checked against the count and the stored coordinates, because they index
  // the table directly below.
  for (const NodeNumber node : n)
    if (node < 1 || static_cast<std::int64_t>(node) > job.NodeCount || node > job.NodeCoords.size())
      return false;
  a = job.NodeCoords[n[0] - 1u];
  b = job.NodeCoords[n[1] - 1u];
  // Offsets 0 to 2 belong to the first end and 3 to 5 to the second. A beam beyond the end of the
  // offset table keeps its plain node coordinates.
  if (job.EccentricConnections3D && static_cast<std::size_t>(beam) < job.BeamEccentricities.size()) {
    const auto& o = job.BeamEccentricities[static_cast<std::size_t>(beam)];
    for (std::size_t k = 0; k < 3; ++k) {
      a[k] += o[k];
      b[k] += o[k + 3];
    }
  }
  return true;
}

// Kinds starting with wO or wR, which are the second side of the two reinforcement rows, give -1,
// so that side is drawn mirrored across the beam axis. Any other kind, and null, gives 1.
double SignOfKind(const char* kind) {
  return kind != nullptr && kind[0] == 'w' && (kind[1] == 'O' || kind[1] == 'R') ? -1.0 : 1.0;
}

// Mode 0 colours by sign, with zero counted as positive. Mode 1 compares with the limit 1: a value
// of exactly 1.0 is red for the outline but green for an end line. Modes 2 and 3 override the
// value with a fixed colour, which keeps the two reinforcement sides apart in an envelope.
TColour ModeColour(int mode, double value, bool outline) {
  TColour c = 0;
  if (mode == 0)
    c = value >= 0.0 ? ColourRed : ColourBlue;
  else
    c = (outline ? value >= 1.0 : value > 1.0) ? ColourRed : ColourGreen;
  if (mode == 2) c = ColourRed;
  if (mode == 3) c = ColourBlue;
  return c;
}

// Diagram outlines, hatching, envelope bands, reaction arrows and grey axes all reach Draw3DBeam
// through here, with the three flags before the value fixed at false.
void Segment(Render3DContext& ctx, const Point3D& a, const Point3D& b, std::int32_t index,
             TColour colour, TColour fill, const char* kind, bool mark, double value) {
  std::int32_t code = index;
  Draw3DBeam(ctx, a, b, code, colour, fill, kind, mark, false, false, false, value);
}

// An index outside the vector is ignored. DrawForcePlot3D sizes both end value vectors before any
// diagram is drawn.
void SetEndValue(std::vector<double>& values, std::int32_t beam, double v) {
  if (beam >= 0 && static_cast<std::size_t>(beam) < values.size()) values[static_cast<std::size_t>(beam)] = v;
}

// Gives back the canvas's and the pass's colouring flags on every exit.
class ColouringGuard {
 public:
  // Takes the state as it is now, so the guard has to be created before the first SetRainbow or
  // SetHatching of the pass. The canvas has to stay the same one until the guard is destroyed.
  explicit ColouringGuard(Render3DContext& ctx)
      : ctx_(ctx), rainbow_(ctx.RainbowColoursOn), hatching_(ctx.HatchingOn) {
    if (ctx.Canvas != nullptr) {
      canvasRainbow_ = ctx.Canvas->RainbowColoursOn;
      canvasHatching_ = ctx.Canvas->HatchingOn;
      min_ = ctx.Canvas->RainbowWavelengthMin;
      max_ = ctx.Canvas->RainbowWavelengthMax;
    }
  }
  ~ColouringGuard() {
    ctx_.RainbowColoursOn = rainbow_;
    ctx_.HatchingOn = hatching_;
    if (ctx_.Canvas != nullptr) {
      ctx_.Canvas->RainbowColoursOn = canvasRainbow_;
      ctx_.Canvas->HatchingOn = canvasHatching_;
      ctx_.Canvas->RainbowWavelengthMin = min_;
      ctx_.Canvas->RainbowWavelengthMax = max_;
    }
  }
  // A copy would restore the saved flags a second time, possibly over later settings.
  ColouringGuard(const ColouringGuard&) = delete;
  ColouringGuard& operator=(const ColouringGuard&) = delete;

 private:
  Render3DContext& ctx_;
  bool rainbow_, hatching_;
  bool canvasRainbow_ = false, canvasHatching_ = false;
  int min_ = 400, max_ = 730;
};

// The flag exists both in the context, which this code reads to choose colours, and in the canvas.
// Setting them together keeps the two from disagreeing.
void SetRainbow(Render3DContext& ctx, bool on) {
  ctx.RainbowColoursOn = on;
  if (ctx.Canvas != nullptr) ctx.Canvas->RainbowColoursOn = on;
}

// DrawDiagram3D reads the context's flag, so a caller that switches hatching off for a few lines
// has to put the old value back for the next beam.
void SetHatching(Render3DContext& ctx, bool on) {
  ctx.HatchingOn = on;
  if (ctx.Canvas != nullptr) ctx.Canvas->HatchingOn = on;
}

// The results attached to the distributions go before those of the program state, so reactions
// come from the same source as the beam lines when one is attached.
const Results& ResultsOf(const Render3DContext& ctx) {
  return ctx.Distributions.results != nullptr ? *ctx.Distributions.results : ctx.State.results;
}

using ReactionStore = std::vector<std::vector<std::array<double, 6>>>;

// The six reactions of `node` (1-based) in entry `slot` of a store, 0 where
// the store has none.
std::array<double, 6> ReactionAt(const ReactionStore& store, std::int32_t slot, std::int32_t node) {
  // Slots count from 0 and nodes from 1. An unknown slot or node gives six zeros, which draw no
  // arrow and do not raise the scale.
  if (slot < 0 || static_cast<std::size_t>(slot) >= store.size()) return {};
  const auto& row = store[static_cast<std::size_t>(slot)];
  if (node < 1 || static_cast<std::size_t>(node) > row.size()) return {};
  return row[static_cast<std::size_t>(node - 1)];
}

// A reaction too small to tell from round-off draws as 0.
double Shown(double r) {
  return std::fabs(r) < Tiny ? 0.0 : r;
}

// A model without extent still gets visible reaction arrows: with 10 as the diagonal, the largest
// one becomes 1 long before the user's height factor.
double Diagonal10(const Render3DContext& ctx) {
  const double d = ModelDiagonal3D(ctx);
  return d == 0.0 ? 10.0 : d;
}

// One reaction arrow per non-zero component of the family of `first`.
void ReactionArrows(Render3DContext& ctx, const std::array<double, 6>& r, std::int32_t node,
                    std::size_t first, double scale) {
  static constexpr const char* Kinds[6] = {"KX", "KY", "KZ", "Kx", "Ky", "Kz"};
  // PlotNodes3D is indexed by the node number itself, so its size has to be greater than the
  // highest node drawn.
  if (node < 1 || static_cast<std::size_t>(node) >= ctx.PlotNodes3D.size()) return;
  const Point3D& a = ctx.PlotNodes3D[static_cast<std::size_t>(node)];
  for (std::size_t c = first; c < first + 3; ++c) {
    const double v = Shown(r[c]);
    if (v == 0.0) continue;
    Point3D b = a;
    // The remainder maps components 0 to 2 and 3 to 5 onto x, y and z, so a moment is drawn along
    // its own axis. Component 4, for example, moves the tip along y.
    b[c % 3] += ctx.SectionHeightScale * scale * v;
    // Six numbers are reserved per node, so no two arrows of different nodes or components share
    // an index: node 2 with component 4 gives 6 * 1 + 4 = 10.
    Segment(ctx, a, b, static_cast<std::int32_t>(6 * (node - 1) + static_cast<std::int32_t>(c)),
            ColourRed, ColourSilver, Kinds[c], true, v);
  }
}

// Reads the view's ShownCase3D, so SettleReactionCase has to run before it. Among the base cases
// the earthquake is the entry directly after the last one; a combination counts when the
// earthquake case is among its members.
bool EarthquakeInShownCase(const Render3DContext& ctx) {
  const Job& job = ctx.job;
  if (!job.Earthquake.SwitchedOn) return false;
  const std::int32_t c = ctx.View->ShownCase3D;
  if (ctx.ShowBaseCases) return c == job.BaseCaseCount;
  if (c < 0 || static_cast<std::size_t>(c) >= job.CombinationCases.size()) return false;
  for (const auto member : job.CombinationCases[static_cast<std::size_t>(c)])
    if (member == job.Earthquake.EarthquakeCaseNo) return true;
  return false;
}

void DrawBandTexts(Render3DContext& ctx, ForceComponent3D component, const TDiagramScale3D& scale) {
  if (ctx.Canvas == nullptr || component == ComponentNone3D) return;
  PlotCanvas& c = *ctx.Canvas;
  const TForceComponentRow3D& row = ForceComponentRow3D(component);
  const int P = ctx.PlotFontSize;
  const int left = ctx.PlotRect3D.Left;
  // Turns a fraction of the band between the page offset and the top of the plot into a device
  // height. With an offset of 20, a top of 100 and f = 0.5 the text lands at 40 + 20 = 60.
  const auto y = [&](double f) {
    return DeviceRound(f * (ctx.PlotRect3D.Top - ctx.PageOffsetY)) + ctx.PageOffsetY;
  };
  const Job& job = ctx.job;
  const bool shifted = job.ReinforcementData3D && job.ShiftedMomentLines3D;
  const bool reinforcement =
      component == ComponentReinforcementY3D || component == ComponentReinforcementZ3D;
  // The note belongs to reinforcement plots in any case, but to shears and moments only while
  // their shifted lines are drawn too. Rows with note 0 have none.
  if (row.Note != 0 && (reinforcement || shifted)) {
    c.SetPlotFont(P - 2, ColourBlack, false);
    c.TextOutDevice(DeviceRound(0.4 * ctx.PlotWidth), y(0.05), Text(row.Note));
  }
  // Without a single value (every beam not checked) there is no scale to show.
  if (row.LegendTitle != 0 && ctx.RainbowColoursOn && scale.Max >= scale.Min)
    DrawLegend3D(ctx, component == ComponentUnity3D, ctx.PlotWidth, ctx.PlotHeight, scale.Max,
                 scale.Min, Text(row.LegendTitle));
  // The font is set again before each text below, because every block leaves its own size and
  // colour behind on the canvas.
  c.SetPlotFont(P + 1, row.HeadingColour, true);
  c.TextOutDevice(left + 20, y(0.05), Text(row.Heading));
  if (reinforcement) {
    const bool yDirection = component == ComponentReinforcementY3D;
    c.SetPlotFont(P - 3, ColourRed, false);
    c.TextOutDevice(DeviceRound(0.4 * ctx.PlotWidth) + left, y(0.35),
                    Text(yDirection ? 4883 : 4885));
    c.SetPlotFont(P - 3, ColourBlue, false);
    c.TextOutDevice(DeviceRound(0.4 * ctx.PlotWidth) + left, y(0.55),
                    Text(yDirection ? 4884 : 4886));
  }
  if (component == ComponentReactions3D) {
    if (EarthquakeInShownCase(ctx)) {
      c.SetPlotFont(P - 2, ColourRed, true);
      c.TextOutDevice(left + 60, y(0.75), Text(4679));
    }
    struct Label {
      const char* text;
      TColour colour;
      int dx;
      double f;
    };
    static constexpr Label Labels[] = {{"Fx", ColourRed, 5, 0.3},      {"Fy", ColourBlue, 5, 0.5},
                                       {"Fz", ColourGreen, 5, 0.7},    {"Mxx", ColourPurple, 25, 0.3},
                                       {"Myy", ColourFuchsia, 25, 0.5}, {"Mzz", ColourMaroon, 25, 0.7}};
    for (const Label& l : Labels) {
      c.SetPlotFont(P - 1, l.colour, false);
      c.TextOutDevice(left + l.dx, y(l.f), l.text);
    }
  }
}

bool IsEnvelope(const Render3DContext& ctx) {
  return ctx.State.Display.EnvelopesChosen;
}

// The envelope's band and maximum line appear only when the job has more
// than one case of the shown kind.
bool SeveralCases(const Render3DContext& ctx) {
  return ctx.ShowBaseCases ? ctx.job.BaseCaseCount > 1 : ctx.job.CombinationCount > 1;
}

// Both ends are needed, since the largest size may sit at the minimum: -30 and 20 give 30.
void UpdateAbsMax(double& m, double a, double b) {
  m = std::max({m, std::fabs(a), std::fabs(b)});
}

void UpdateMinMax(double& max, double& min, double low, double high) {
  if (low < min) min = low;
  if (high > max) max = high;
}

// The start values are inverted, Max below Min, so a pass without a single value can be
// recognised: DrawBandTexts then leaves out the legend and DrawForcePlot3D turns the negative
// AbsMax into 0.
struct PlotExtremes {
  double AbsMax = -1e28;
  double Max = -1e28;
  double Min = 1e28;
};

// Takes the values with their sign, also for AbsMax, unlike UpdateAbsMax. An empty line changes
// nothing.
void WidenPlotExtremes(PlotExtremes& e, const std::vector<double>& line) {
  for (const double v : line) {
    e.AbsMax = std::max(e.AbsMax, v);
    UpdateMinMax(e.Max, e.Min, v, v);
  }
}

// The unity line of a beam as drawn: the shown case's, or the envelope's maximum.
const std::vector<double>& UnityLineOf(const Render3DContext& ctx, const TBeamResults3D& r) {
  return IsEnvelope(ctx) ? r.UnityMax : r.Unity;
}

// A beam with a place its check could not judge is not checked: its line
// holds the no-value marker, which is neither drawn nor scaled.
bool UnityUnjudged(const Render3DContext& ctx, const TBeamResults3D& r) {
  // An empty line counts as judged here; DrawDiagram3D then draws nothing for it.
  const std::vector<double>& line = UnityLineOf(ctx, r);
  return std::any_of(line.begin(), line.end(), [](double v) { return !UnityJudged(v); });
}

// The beams the unity plot draws as not checked, and the first of them.
struct UncheckedBeams3D {
  // Beam numbers count from 1. The drawing loop adds them in rising order, so First is the lowest
  // unchecked beam.
  std::int32_t Count = 0;
  std::int32_t First = 0;
  void Add(std::int32_t beam) {
    if (Count++ == 0) First = beam;
  }
};

// A beam not checked: its axis in grey, without values.
void DrawUncheckedBeam3D(Render3DContext& ctx, std::int32_t beam) {
  // Takes the 1-based beam number, whereas DiagramEnds and Segment want the 0-based index.
  Point3D A{}, B{};
  if (!DiagramEnds(ctx, beam - 1, A, B)) return;
  if (ctx.Canvas != nullptr) ctx.Canvas->SetPlotPen(ColourGray, PenSolid, PenModeCopy, 3);
  Segment(ctx, A, B, beam - 1, ColourGray, ColourGray, "a", false, 0.0);
}

void DrawUncheckedNote3D(Render3DContext& ctx, const UncheckedBeams3D& unchecked) {
  // First has a meaning only once a beam was added, so the count has to be tested before the
  // reason is looked up.
  if (ctx.Canvas == nullptr || unchecked.Count == 0) return;
  PlotCanvas& c = *ctx.Canvas;
  c.SetPlotFont(ctx.PlotFontSize - 2, ColourGray, true);
  const int y = DeviceRound(0.9 * (ctx.PlotRect3D.Top - ctx.PageOffsetY)) + ctx.PageOffsetY;
  c.TextOutDevice(ctx.PlotRect3D.Left + 20, y,
                  FillText(TextBeamsNotChecked3D,
                           {FormatInt(unchecked.Count), FormatInt(unchecked.First),
                            Text(UncheckedReason3D(ctx.job, unchecked.First))}));
}

// Widens the plot's extremes with one beam's results, in the first pass. The comparison with
// ComponentMz3D relies on the six force components coming first in the enum. Reactions must not
// get here, as they would be taken for reinforcement.
void FirstPassOf(const TBeamResults3D& r, ForceComponent3D component, PlotExtremes& e) {
  if (component <= ComponentMz3D) {
    const auto& pair = r.BeamExtremes3D[static_cast<std::size_t>(component)];
    UpdateAbsMax(e.AbsMax, pair[0], pair[1]);
    UpdateMinMax(e.Max, e.Min, pair[0], pair[1]);
  } else if (component == ComponentUnity3D) {
    // A beam not checked takes no part in the scale.
    if (std::any_of(r.Unity.begin(), r.Unity.end(), [](double v) { return !UnityJudged(v); }) ||
        std::any_of(r.UnityMax.begin(), r.UnityMax.end(), [](double v) { return !UnityJudged(v); }))
      return;
    WidenPlotExtremes(e, r.Unity);
    WidenPlotExtremes(e, r.UnityMax);
  } else {
    // Sides 0 and 1 belong to the y direction, 2 and 3 to z. DrawBeamDiagrams uses the same
    // numbering.
    const std::size_t first = component == ComponentReinforcementY3D ? 0 : 2;
    for (std::size_t side = first; side < first + 2; ++side) {
      const auto& pair = r.ReinforcementExtremes[side];
      // A side is left out as a whole when either end holds the no-result value; a single such
      // number would shrink every diagram to nothing.
      if (pair[0] < NoResult && pair[1] < NoResult) {
        UpdateAbsMax(e.AbsMax, pair[0], pair[1]);
        UpdateMinMax(e.Max, e.Min, pair[0], pair[1]);
      }
    }
  }
}

// The earthquake's case is the one on the tab (base cases and combinations
// alike); the job's own case index is not what this pass shows.
bool UnityOfEarthquake(const Render3DContext& ctx) {
  // The tab index counts from 0 and the case number from 1.
  const Job& job = ctx.job;
  return job.Earthquake.SwitchedOn && ctx.TabIndex3D + 1 == job.Earthquake.EarthquakeCaseNo;
}

void DrawBeamDiagrams(Render3DContext& ctx, ForceComponent3D component, std::int32_t beam,
                      TBeamResults3D& r, const TDiagramScale3D& scale) {
  const TForceComponentRow3D& row = ForceComponentRow3D(component);
  // The axis table is filled by ComputeBeamResults3D, so r has to hold the results of this same
  // beam.
  const Point3D& direction = r.LocalAxisTable3D[static_cast<std::size_t>(row.Direction)];
  const bool envelope = IsEnvelope(ctx);
  const std::int32_t b = beam - 1;
  const Job& job = ctx.job;
  if (component <= ComponentMz3D || component == ComponentUnity3D) {
    // This index fits the force lines and envelopes only. Unity lies beyond them, which is why
    // each use below picks the unity line first.
    const auto k = static_cast<std::size_t>(component);
    if (!envelope) {
      const std::vector<double>& line = component == ComponentUnity3D ? r.Unity : r.Lines[k];
      DrawDiagram3D(ctx, line, b, row.Kinds[0], row.Kinds[1], row.Kinds[2], direction, row.Mode, true,
                    scale);
      if (!(job.ReinforcementData3D && job.ShiftedMomentLines3D)) return;
      // A reinforced beam shows its cut-off shear and shifted moment lines.
      const bool yPair = component == ComponentVy3D || component == ComponentMy3D;
      const bool zPair = component == ComponentVz3D || component == ComponentMz3D;
      if (!yPair && !zPair) return;
      // The beam's reinforcement row (values 4-6 for y, 1-3 for z) comes
      // with the reinforcement data; until then the line computation gets zeros.
      const std::array<double, 3> values{};
      std::vector<double> shifted1, shifted2, cutOff;
      const std::size_t moment = yPair ? ComponentMy3D : ComponentMz3D;
      const std::size_t shear = yPair ? ComponentVy3D : ComponentVz3D;
      // Uses ctx.CurBeam for the section, so that has to be this beam. The return value is not
      // needed: on failure the three lines are empty, and DrawDiagram3D draws nothing for a line
      // with fewer than two stations.
      ComputeDeflectionLine3D(ctx, r.Lines[moment], r.Lines[shear], r.BeamLength, values, shifted1,
                              shifted2, cutOff, yPair);
      // A shear plot gets the one cut-off line, a moment plot both shifted lines. They are drawn
      // without values, so the labels of the main diagram stay readable.
      if (component == ComponentVy3D || component == ComponentVz3D) {
        DrawDiagram3D(ctx, cutOff, b, row.Kinds[0], row.Kinds[1], row.Kinds[2], direction, 0, false,
                      scale);
      } else {
        DrawDiagram3D(ctx, shifted1, b, row.Kinds[0], row.Kinds[1], row.Kinds[2], direction, 0, false,
                      scale);
        DrawDiagram3D(ctx, shifted2, b, row.Kinds[0], row.Kinds[1], row.Kinds[2], direction, 0, false,
                      scale);
      }
      return;
    }
    const std::vector<double>& lo = component == ComponentUnity3D ? r.UnityMin : r.EnvelopeMin[k];
    const std::vector<double>& hi = component == ComponentUnity3D ? r.UnityMax : r.EnvelopeMax[k];
    const bool several = SeveralCases(ctx);
    // The band goes first so that the minimum and maximum lines are drawn over it.
    if (several) DrawEnvelopeBand3D(ctx, b, lo, hi, direction, row.Kinds[1], EnvelopeYellow, scale);
    const bool hatching = ctx.HatchingOn;
    // Hatching would draw strokes from the beam axis through the filled band, so it is off for the
    // outlines and put back afterwards.
    SetHatching(ctx, false);
    // With one case only the minimum line is drawn, and the band and maximum are left out.
    if (several)
      DrawDiagram3D(ctx, hi, b, row.Kinds[0], row.Kinds[1], row.Kinds[2], direction, row.Mode, true,
                    scale);
    DrawDiagram3D(ctx, lo, b, row.Kinds[0], row.Kinds[1], row.Kinds[2], direction, row.Mode, true, scale);
    SetHatching(ctx, hatching);
    return;
  }
  // Reinforcement: the first side, then the other, drawn on the opposite side.
  const std::size_t first = component == ComponentReinforcementY3D ? 0 : 2;
  for (std::size_t side = 0; side < 2; ++side) {
    // The second set of kinds makes SignOfKind return -1, which is what puts this side across the
    // axis; the values themselves are not negated.
    const auto& kinds = side == 0 ? row.Kinds : row.Kinds2;
    const std::size_t s = first + side;
    if (!envelope) {
      DrawDiagram3D(ctx, r.Reinforcement[s], b, kinds[0], kinds[1], kinds[2], direction, 0, true, scale);
      continue;
    }
    if (SeveralCases(ctx))
      DrawEnvelopeBand3D(ctx, b, r.ReinforcementMin[s], r.ReinforcementMax[s], direction, kinds[1],
                         side == 0 ? LightRed : LightBlue, scale);
    const bool hatching = ctx.HatchingOn;
    SetHatching(ctx, false);
    // Fixed red and blue match the colours of the two captions that DrawBandTexts writes for the
    // sides.
    const int mode = side == 0 ? 2 : 3;
    DrawDiagram3D(ctx, r.ReinforcementMax[s], b, kinds[0], kinds[1], kinds[2], direction, mode, true,
                  scale);
    DrawDiagram3D(ctx, r.ReinforcementMin[s], b, kinds[0], kinds[1], kinds[2], direction, mode, true,
                  scale);
    SetHatching(ctx, hatching);
  }
}

}  // namespace

// The item's meaning depends on whether the job has reinforcement data, as the reinforced list has
// extra entries in between: item 5 is Mz in the plain list but the y reinforcement in the other.
// Unity appears only in the plain list. An item outside the list gives ComponentNone3D.
ForceComponent3D ForceComponentOfItem3D(std::int32_t item, bool reinforcementData) {
  static constexpr ForceComponent3D Plain[] = {ComponentN3D,  ComponentVy3D,        ComponentVz3D,
                                               ComponentMx3D, ComponentMy3D,        ComponentMz3D,
                                               ComponentReactions3D, ComponentUnity3D};
  static constexpr ForceComponent3D Reinforced[] = {
      ComponentN3D,  ComponentVy3D, ComponentVz3D,             ComponentMx3D,       ComponentMy3D,
      ComponentReinforcementY3D, ComponentMz3D, ComponentReinforcementZ3D, ComponentReactions3D};
  if (item < 0) return ComponentNone3D;
  const auto i = static_cast<std::size_t>(item);
  if (reinforcementData) return i < std::size(Reinforced) ? Reinforced[i] : ComponentNone3D;
  return i < std::size(Plain) ? Plain[i] : ComponentNone3D;
}

// Returns a reference that stays valid for the whole run. ComponentNone3D and values outside the
// enum get an empty row instead of reading past the table.
const TForceComponentRow3D& ForceComponentRow3D(ForceComponent3D component) {
  static const TForceComponentRow3D none{};
  if (component < 0 || component >= ComponentNone3D) return none;
  return Rows[static_cast<std::size_t>(component)];
}

// Fewer stations per beam as the model grows keep the drawing affordable: up to 500 beams the
// product of beams and stations stays at or below 10000, as with 50 * 200 or 100 * 100. Beyond
// that it grows by 10 per beam.
std::int32_t StationCount3D(std::int32_t beamCount) {
  if (beamCount <= 50) return 200;
  if (beamCount <= 100) return 100;
  if (beamCount <= 150) return 50;
  if (beamCount <= 250) return 25;
  if (beamCount <= 350) return 15;
  if (beamCount <= 500) return 12;
  return 10;
}

// Gives the drawn length per unit of value, so that the largest value becomes 7.5 percent of the
// model diagonal times the factor. With absMax 200, diagonal 20 and factor 1 the scale is 0.0075,
// and 200 draws 1.5 long. A result of 0 means there is nothing to scale.
double DiagramScale3D(double absMax, double diagonal, double factor) {
  if (absMax == 0.0 || !std::isfinite(absMax)) return 0.0;
  return 0.075 * diagonal / absMax * factor;
}

// The one program-wide hook that adds unity, reinforcement and envelope lines to a beam's results.
// It is returned by reference so it can be assigned; ComputeBeamResults3D falls back on it when
// the context carries no hook of its own.
BeamResultLines3D& ProgramBeamResultLines3D() {
  static BeamResultLines3D lines;
  return lines;
}

// Fills r for the beam in ctx.CurBeam: first the six force lines of the shown case, then the
// beam's length and axes, then whatever the hook adds. The caller sets CurBeam, DivisionCount and
// the shown case beforehand. Returns whether the shown case could be computed; the remaining steps
// run either way.
bool ComputeBeamResults3D(Render3DContext& ctx, bool unity, TBeamResults3D& r) {
  // At least one division, so a line has at least two stations and can be drawn.
  const std::int32_t n = std::max<std::int32_t>(1, ctx.DivisionCount);
  const auto places = static_cast<std::size_t>(n) + 1;
  const bool envelope = IsEnvelope(ctx);
  // The minimum starts high and the maximum low, so the first value replaces both. In envelope
  // mode the extremes go on from what r already holds.
  if (!envelope)
    for (auto& pair : r.BeamExtremes3D) pair = {1e50, -1e50};
  PlotDistributions3D& d = ctx.Distributions;
  d.Evaluation.Work.CurBeam = ctx.CurBeam;
  bool ok = false;
  if (ctx.ShowBaseCases) {
    d.Evaluation.Work.ShownBaseCase = ctx.ShownBaseCase;
    ok = ComputeBaseCase3D(d, n);
  } else {
    ok = ComputeCombination3D(d, ctx.ShownCombination, n);
  }
  const TBeamEvaluation3D& e = d.Evaluation;
  const std::array<const TKrachtsverdeling*, 6> lines{&e.DistributionN,  &e.DistributionVy,
                                                       &e.DistributionVz, &e.DistributionM,
                                                       &e.DistributionMy, &e.DistributionMz};
  for (std::size_t k = 0; k < 6; ++k) {
    // The zeros matter when the computation fails or yields fewer places than asked for: the line
    // keeps its full length and no values of the previous beam survive in r.
    r.Lines[k].assign(places, 0.0);
    if (ok) std::copy_n(lines[k]->begin(), std::min(places, lines[k]->size()), r.Lines[k].begin());
    for (const double v : r.Lines[k]) {
      r.BeamExtremes3D[k][0] = std::min(r.BeamExtremes3D[k][0], v);
      r.BeamExtremes3D[k][1] = std::max(r.BeamExtremes3D[k][1], v);
    }
  }
  // Has to come before the length and rotation are read from ctx.Beam. The index is 0-based here.
  RenderBeamAxes3D(ctx, ctx.CurBeam - 1);
  r.BeamLength = ctx.Beam.BeamLength;
  for (std::size_t k = 0; k < 3; ++k)
    r.LocalAxisTable3D[k] = {ctx.Beam.BeamRotation[k][0], ctx.Beam.BeamRotation[k][1],
                             ctx.Beam.BeamRotation[k][2]};
  // r is reused from beam to beam, so the previous beam's lines have to go before the hook runs;
  // otherwise they would be drawn again if it adds none.
  r.Unity.clear();
  for (auto& side : r.Reinforcement) side.clear();
  const BeamResultLines3D& more = ctx.BeamResultLines ? ctx.BeamResultLines : ProgramBeamResultLines3D();
  if (more) more(ctx, unity, r);
  // Comes after the hook, because nothing in this function itself fills the envelope lines.
  if (envelope) {
    for (std::size_t k = 0; k < 6; ++k) {
      for (const double v : r.EnvelopeMin[k]) r.BeamExtremes3D[k][0] = std::min(r.BeamExtremes3D[k][0], v);
      for (const double v : r.EnvelopeMax[k]) r.BeamExtremes3D[k][1] = std::max(r.BeamExtremes3D[k][1], v);
    }
  }
  return ok;
}

// Prepares the shifted moment lines and the cut-off shear of ctx.CurBeam and hands the calculation
// to the overload that takes the job. Returns false with all three lines empty when results or a
// usable reinforcement row are missing, or when the calculation fails.
bool ComputeDeflectionLine3D(const Render3DContext& ctx, const std::vector<double>& moments,
                             const std::vector<double>& shears, double beamLength,
                             const std::array<double, 3>&, std::vector<double>& shifted1,
                             std::vector<double>& shifted2, std::vector<double>& cutOffShear,
                             bool yDirection) {
  shifted1.clear();
  shifted2.clear();
  cutOffShear.clear();
  const PlotDistributions3D& d = ctx.Distributions;
  if (d.job == nullptr || d.results == nullptr) return false;
  const Job& job = *d.job;
  const std::int32_t beam = ctx.CurBeam;
  // The section comes from the beam's own reinforcement row: a beam without
  // a usable one gets no lines.
  if (!ReinforcementRowUsable3D(job, beam)) return false;
  const ReinforcementRow& row = job.BeamProps.ReinforcementRows[static_cast<std::size_t>(beam - 1)];
  // Messages of the chain's other beams were met, and kept, when the
  // shown case was computed for them.
  DeferredMessages3D quiet;
  TShiftedLines3D out;
  // The row holds three values per direction: 3 to 5 for y and 0 to 2 for z.
  const bool ok = yDirection
                      ? ComputeDeflectionLine3D(job, *d.results, d.Evaluation, quiet, beam, moments,
                                                shears, beamLength, row[3], row[4], row[5], true,
                                                out, &ProgramBeamResultsPass3D().Chains)
                      : ComputeDeflectionLine3D(job, *d.results, d.Evaluation, quiet, beam, moments,
                                                shears, beamLength, row[0], row[1], row[2], false,
                                                out, &ProgramBeamResultsPass3D().Chains);
  if (!ok) return false;
  shifted1 = std::move(out.LineMax);
  shifted2 = std::move(out.LineMin);
  cutOffShear = std::move(out.ShearLine);
  return true;
}

// Draws one line of station values along a beam: an end line at I, the outline from tip to tip,
// optional hatching and an end line at J. The values are spread evenly, so n + 1 of them divide
// the beam into n parts. The beam index is 0-based, and the sign comes from kindM for the whole
// diagram.
void DrawDiagram3D(Render3DContext& ctx, const std::vector<double>& v, std::int32_t beam,
                   const char* kindI, const char* kindM, const char* kindJ, const Point3D& direction,
                   int mode, bool showValues, const TDiagramScale3D& scale) {
  if (v.size() < 2) return;
  const std::size_t n = v.size() - 1;
  // The last station alone does not make a diagram.
  bool any = false;
  for (std::size_t i = 0; i < n; ++i) any = any || std::fabs(v[i]) > Tiny;
  if (!any) return;
  Point3D A{}, B{};
  if (!DiagramEnds(ctx, beam, A, B)) return;
  const double g = SignOfKind(kindM);
  // A scale or station value that is not finite is drawn as 0, on the beam axis, so no invalid
  // coordinate reaches the drawing.
  const double s = std::isfinite(scale.Scale) ? scale.Scale : 0.0;
  const auto axis = [&](std::size_t i) {
    const double t = static_cast<double>(i) / static_cast<double>(n);
    return Point3D{A[0] + t * (B[0] - A[0]), A[1] + t * (B[1] - A[1]), A[2] + t * (B[2] - A[2])};
  };
  const auto tip = [&](std::size_t i) {
    Point3D p = axis(i);
    const double f = s * g * (std::isfinite(v[i]) ? v[i] : 0.0);
    for (std::size_t k = 0; k < 3; ++k) p[k] += f * direction[k];
    return p;
  };
  const std::int32_t count = ctx.job.BeamCount;
  const bool rainbow = ctx.RainbowColoursOn;
  const double range = scale.Max - scale.Min;

  const double v0 = v[0];
  const bool labelI = showValues && std::fabs(v0) > Tiny;
  Segment(ctx, A, tip(0), beam, ModeColour(mode, v0, false), ColourSilver, kindI, true,
          labelI ? v0 : 0.0);
  // Each call overwrites the beam's entry, so when several lines are drawn for one beam the last
  // one's end value stays.
  SetEndValue(ctx.View->BeamEndValuesI3D, beam, g * v0);

  bool labelled = labelI, returned = false;
  // Stays in use for the whole outline when rainbow colours are on but the range is zero or not
  // finite, since no position on the scale can be computed then.
  TColour colour = ModeColour(mode, 0.5 * (v[0] + v[std::min<std::size_t>(1, n)]), true);
  for (std::size_t i = 1; i <= n; ++i) {
    if (rainbow && ctx.Canvas != nullptr) {
      // Gives the station's place between the extremes as a fraction: with Min -10 and Max 30 a
      // value of 10 lands at 0.5.
      if (range != 0.0 && std::isfinite(range))
        colour = ctx.Canvas->RainbowColourOf((g * v[i - 1] - scale.Min) / range);
    } else {
      // The mean of the two stations decides, so a part running from -2 to 6 takes the colour of
      // 2.
      colour = ModeColour(mode, 0.5 * (v[i - 1] + v[i]), true);
    }
    double value = 0.0;
    if (showValues) {
      if (!labelled && std::fabs(v[i]) > Tiny) {
        value = v[i];
        // The test for i < n in the next branch has to come before v[i + 1] is read, as the last
        // station has no successor.
        labelled = true;
      } else if (labelled && !returned && i < n && std::fabs(v[i + 1]) < Tiny) {
        value = v[i];
        returned = true;
      }
    }
    Segment(ctx, tip(i - 1), tip(i), beam, colour, rainbow ? colour : ColourSilver, kindM, false, value);
    // Strokes run from the axis at the previous station to the tip at this one. In rainbow colours
    // each station gets one so the area fills up; otherwise one in ten, which makes 20 strokes for
    // 200 stations.
    if (ctx.HatchingOn && (rainbow || i % 10 == 0))
      Segment(ctx, axis(i - 1), tip(i), beam, colour, rainbow ? colour : ColourSilver, kindM, false, 0.0);
  }
  SetEndValue(ctx.View->BeamEndValuesJ3D, beam, g * v[n]);
  if (showValues && !returned && std::fabs(v[n]) > Tiny)
    Segment(ctx, B, tip(n), count + beam, ModeColour(mode, v[n], false), ColourSilver, kindJ, true, v[n]);
}

// Fills the area between the minimum and maximum lines with one stroke per station, from the
// second station on. The kind only decides the side of the axis here.
void DrawEnvelopeBand3D(Render3DContext& ctx, std::int32_t beam, const std::vector<double>& minValues,
                        const std::vector<double>& maxValues, const Point3D& direction,
                        const char* kind, TColour colour, const TDiagramScale3D& scale) {
  // The shorter line sets the number of stations, so neither is read past its end.
  const std::size_t places = std::min(minValues.size(), maxValues.size());
  if (places < 2) return;
  Point3D A{}, B{};
  if (!DiagramEnds(ctx, beam, A, B)) return;
  const std::size_t n = places - 1;
  const double f = (std::isfinite(scale.Scale) ? scale.Scale : 0.0) * SignOfKind(kind);
  const auto tip = [&](std::size_t i, double v) {
    const double t = static_cast<double>(i) / static_cast<double>(n);
    Point3D p{A[0] + t * (B[0] - A[0]), A[1] + t * (B[1] - A[1]), A[2] + t * (B[2] - A[2])};
    for (std::size_t k = 0; k < 3; ++k) p[k] += f * (std::isfinite(v) ? v : 0.0) * direction[k];
    return p;
  };
  for (std::size_t i = 1; i <= n; ++i) {
    if (ctx.Canvas != nullptr) ctx.Canvas->SetPlotPen(colour, PenSolid, PenModeCopy, 3);
    Segment(ctx, tip(i, minValues[i]), tip(i, maxValues[i]), beam, colour, colour, "a", false, 0.0);
  }
}

namespace {

// The last case the reactions can show (the earthquake case after the base
// cases while it is on), -1 none.
std::int32_t LastReactionCase(const Render3DContext& ctx) {
  // With 4 base cases the last index is 3, or 4 while the earthquake is on.
  const Job& job = ctx.job;
  return ctx.ShowBaseCases ? job.BaseCaseCount - 1 + (job.Earthquake.SwitchedOn ? 1 : 0)
                           : job.CombinationCount - 1;
}

// The tab's case, within the cases the reactions can show, as the pass's case.
std::int32_t SettleReactionCase(Render3DContext& ctx) {
  const std::int32_t last = LastReactionCase(ctx);
  if (last < 0) return -1;
  // The result is stored in the view, where EarthquakeInShownCase reads it. Without a visible tab
  // set the first case is shown.
  ctx.View->ShownCase3D = std::clamp(ctx.TabSetVisible3D ? ctx.TabIndex3D : 0, 0, last);
  return ctx.View->ShownCase3D;
}

}  // namespace

void DrawReactions3D(Render3DContext& ctx) {
  const Job& job = ctx.job;
  const Results& results = ResultsOf(ctx);
  const bool base = ctx.ShowBaseCases;
  const std::int32_t last = LastReactionCase(ctx);
  const std::int32_t r = SettleReactionCase(ctx);
  if (r < 0) return;
  const ReactionStore& store = base ? results.SupportReactionsBase3D : results.SupportReactionsComb3D;
  // The earthquake case follows every base case in the store, generated
  // ones included (slot EarthquakeCaseNo - 1, where its report writes it).
  const auto slot = [&](std::int32_t c) { return base && c >= job.BaseCaseCount ? job.BaseCaseCount : c; };
  const double D = Diagonal10(ctx);
  // Forces (0 to 2) and moments (3 to 5) are scaled separately, since their units differ and one
  // family could make the other invisible.
  for (const std::size_t first : {std::size_t{0}, std::size_t{3}}) {
    double largest = -1e28;
    // Scaling over all cases gives each tab the same scale, so arrows can be compared between
    // cases; otherwise the shown case alone decides.
    const std::int32_t from = ctx.ScaleLoadsOverCases3D ? 0 : r;
    const std::int32_t to = ctx.ScaleLoadsOverCases3D ? last : r;
    for (std::int32_t c = from; c <= to; ++c)
      for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
        const auto v = ReactionAt(store, slot(c), n);
        for (std::size_t k = first; k < first + 3; ++k) largest = std::max(largest, std::fabs(Shown(v[k])));
      }
    // Also holds when no reaction was found at all, and keeps the division below from failing.
    if (!(largest > 0.0)) largest = 1.0;
    // The largest reaction becomes a tenth of the diagonal: with D = 20 and 50 as the largest the
    // scale is 0.04, and 50 draws 2 long.
    const double scale = 0.1 * D / largest;
    for (std::int32_t n = 1; n <= job.NodeCount; ++n)
      ReactionArrows(ctx, ReactionAt(store, slot(r), n), n, first, scale);
  }
}

// Draws two arrows per support component, the highest and the lowest value over the chosen cases,
// with forces and moments scaled apart as in DrawReactions3D.
void DrawReactionEnvelopes3D(Render3DContext& ctx) {
  const Job& job = ctx.job;
  const Results& results = ResultsOf(ctx);
  const bool base = ctx.ShowBaseCases;
  const ReactionStore& store = base ? results.SupportReactionsBase3D : results.SupportReactionsComb3D;
  const TBereik& chosen = base ? ctx.State.Display.EnvelopeBaseCases : ctx.State.Display.EnvelopeCombinations;
  const std::int32_t cases = base ? job.BaseCaseCount : job.CombinationCount;
  const auto nodes = static_cast<std::size_t>(std::max(0, job.NodeCount));
  const double D = Diagonal10(ctx);
  for (const std::size_t first : {std::size_t{0}, std::size_t{3}}) {
    // One entry more than there are nodes, so the node number can be used as index and entry 0
    // stays unused.
    std::vector<std::array<double, 6>> high(nodes + 1), low(nodes + 1);
    for (std::size_t n = 0; n <= nodes; ++n) {
      high[n].fill(-1e28);
      low[n].fill(1e28);
    }
    double largest = -1e28;
    for (const std::int32_t c : chosen) {
      // The chosen range counts from 1 and may name cases the job does not have.
      if (c < 1 || c > cases) continue;
      for (std::size_t n = 1; n <= nodes; ++n) {
        const auto v = ReactionAt(store, c - 1, static_cast<std::int32_t>(n));
        for (std::size_t k = first; k < first + 3; ++k) {
          largest = std::max(largest, std::fabs(v[k]));
          high[n][k] = std::max(high[n][k], v[k]);
          low[n][k] = std::min(low[n][k], v[k]);
        }
      }
    }
    if (!(largest > 0.0)) largest = 1.0;
    const double scale = 0.1 * D / largest;
    for (std::size_t n = 1; n <= nodes; ++n)
      for (auto* a : {&high[n], &low[n]}) {
        // Components no case reached stay at their start values: none.
        for (std::size_t k = first; k < first + 3; ++k)
          if (std::fabs((*a)[k]) >= 1e27) (*a)[k] = 0.0;
        ReactionArrows(ctx, *a, static_cast<std::int32_t>(n), first, scale);
      }
  }
}

// Runs the whole plot for the chosen item. The order matters: colouring is saved before it is
// changed, the scale is complete before the texts and diagrams use it, and the end values are
// cleared before drawing fills them.
void DrawForcePlot3D(Render3DContext& ctx) {
  View3DState& view = *ctx.View;
  const Job& job = ctx.job;
  if (!view.ForceTypeWindowOpen) return;
  const ForceComponent3D component = ForceComponentOfItem3D(view.ForceTypeItem, job.ReinforcementData3D);
  // Set before the early return, so the flag is also cleared when no component is chosen.
  view.SupportReactionsChosen3D = component == ComponentReactions3D;
  if (component == ComponentNone3D) return;

  const ColouringGuard colouring(ctx);
  std::optional<WaitCursor> hourglass;
  if (ctx.UI != nullptr) hourglass.emplace(*ctx.UI);

  const std::int32_t stations = StationCount3D(job.BeamCount);
  ctx.DivisionCount = ctx.Plot3DValue = stations;
  const double D = ModelDiagonal3D(ctx);
  const bool envelope = IsEnvelope(ctx);
  // An envelope uses fixed or sign colours instead, and without rainbow colours DrawBandTexts
  // leaves out the legend as well.
  if (envelope) SetRainbow(ctx, false);
  ctx.ShownBaseCase = ctx.TabIndex3D + 1;
  ctx.ShownCombination = !ctx.ShowBaseCases && job.CombinationCount > 0 ? ctx.TabIndex3D + 1 : 0;
  if (!ctx.ShowBaseCases && ctx.ShownCombination == 0) return;

  const bool unity = component == ComponentUnity3D;
  const bool earthquakeUnity = unity && UnityOfEarthquake(ctx);
  TBeamResults3D r;
  PlotExtremes e;
  // The store is refreshed once for the pass: the values do not change between beams.
  RefreshResultStore3D(ctx.Distributions);
  if (component != ComponentReactions3D) {
    // The earthquake's unity check uses 5 divisions while scaling and 10 while drawing, instead of
    // the usual station count.
    ctx.DivisionCount = earthquakeUnity ? 5 : stations;
    for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
      if (!BeamShown3D(ctx, b)) continue;
      ctx.CurBeam = b;
      ComputeBeamResults3D(ctx, unity, r);
      FirstPassOf(r, component, e);
    }
  }
  TDiagramScale3D scale;
  scale.Scale = DiagramScale3D(e.AbsMax > 0.0 ? e.AbsMax : 0.0, D, ctx.SectionHeightScale);
  scale.Min = e.Min;
  scale.Max = e.Max;
  // Has to precede the texts, because the earthquake caption depends on the settled case.
  if (component == ComponentReactions3D && !envelope) SettleReactionCase(ctx);
  DrawBandTexts(ctx, component, scale);

  const auto endValues = static_cast<std::size_t>(std::max(0, job.BeamCount)) + 1;
  // Beams that are hidden or draw nothing keep 0 rather than the value of an earlier plot.
  view.BeamEndValuesI3D.assign(endValues, 0.0);
  view.BeamEndValuesJ3D.assign(endValues, 0.0);
  ctx.DivisionCount = stations;
  if (component == ComponentReactions3D) {
    if (envelope)
      DrawReactionEnvelopes3D(ctx);
    else
      DrawReactions3D(ctx);
    return;
  }
  // Unity goes on even without a scale, because beams not checked still have to appear in grey and
  // be counted for the note.
  if (scale.Scale == 0.0 && !unity) return;
  ctx.DivisionCount = earthquakeUnity ? 10 : stations;
  UncheckedBeams3D unchecked;
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    if (!BeamShown3D(ctx, b)) continue;
    ctx.CurBeam = b;
    // Computed again because r holds one beam at a time; the first pass kept only the extremes.
    ComputeBeamResults3D(ctx, unity, r);
    if (unity && UnityUnjudged(ctx, r)) {
      unchecked.Add(b);
      DrawUncheckedBeam3D(ctx, b);
      continue;
    }
    if (scale.Scale != 0.0) DrawBeamDiagrams(ctx, component, b, r, scale);
  }
  DrawUncheckedNote3D(ctx, unchecked);
}

}  // namespace quorv
