/*
 * Draws a chain of beams end to end along one x axis for one load case or combination, as force,
 * stress, unity-check or reinforcement diagrams. Every beam is evaluated twice: a coarse first
 * pass finds the chain length and the common scale of each panel, then a fine second pass draws
 * the segments. Both passes share one evaluation state, which holds one beam at a time, so a
 * beam's values must be used before the next is evaluated. The page carries ranges, layout, chain
 * offset and working arrays from step to step; frame and axes are drawn between the passes, since
 * they need the finished ranges.
 */
#include "beamplot2d/combination_beam_2d.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "beamplot2d/beam_page_2d.h"
#include "beamplot2d/diagram_scaling.h"
#include "design/unchecked_reasons.h"
#include "draw2d/plot_text_width.h"
#include "engine2d/beam_checks_2d.h"
#include "engine2d/beam_result_store_2d.h"
#include "model/beam_section_2d.h"
#include "model/caption_text.h"
#include "model/index_cast.h"
#include "model/localized_texts.h"
#include "model/number_format.h"

namespace quorv {

namespace {

// The first pass looks at 26 places per beam, the second at 201. The working arrays are sized from
// DrawIntervals, so RangeIntervals must not become the larger of the two.
constexpr int RangeIntervals = 25;
constexpr int DrawIntervals = 200;
constexpr TColour CombinationTitleColour = MakeRGB(255, 250, 207);

int Rnd(double v) { return DeviceRound(v); }

// Beams count from 1 while BeamNodes counts from 0. A beam outside the table gives nodes 0 and 0
// instead of reading past its end.
std::array<NodeNumber, 2> CombinationEndNodes(const Job& job, std::int32_t beam) {
  if (beam < 1 || ClampedIndex(beam - 1) >= job.BeamNodes.size()) return {0, 0};
  return job.BeamNodes[ClampedIndex(beam - 1)];
}

// A chain entry below 1 reads beam 1; one above the beams reads the last.
std::int32_t ChainBeam(const Job& job, std::int32_t entry) {
  // The inner max keeps the upper bound at 1 or more, because std::clamp is undefined when its
  // bounds cross. With 12 beams, entry 0 gives 1 and entry 15 gives 12; in a job without beams the
  // result is still 1, so callers may get a beam that has no data.
  return std::clamp(entry, 1, std::max<std::int32_t>(1, job.BeamCount));
}

// The labels of the page: scientific or 8 wide with 3 decimals.
std::string ValueText(const CombinationBeamPage2D& page, double v) {
  return DiagramTickText(v, page.Options.ScientificFormat);
}

// The size is relative to the canvas font size and never drops below 1: base 8 with delta -3 gives
// 5. The font stays set on the canvas afterwards, and some callers rely on that for measuring or
// for a direct text output.
void Put(CombinationBeamPage2D& page, int x, int y, int delta, TColour colour, bool bold,
         const std::string& text) {
  PlotCanvas& c = page.Canvas;
  c.SetPlotFont(std::max(1, c.PlotFontSize + delta), colour, bold);
  c.TextOutDevice(x, y, text);
}

// ---- Evaluation ---------------------------------------------------------------------

struct Chain {
  // These references tie one drawing together: the helpers below read the job and write results,
  // state and page through them, and the struct owns none of it. The referenced objects must
  // outlive it.
  const Job& job;
  Results& results;
  TBeamEvaluation2D& state;
  UserInterface& messages;
  CombinationBeamPage2D& page;
  // Counted from 0; the evaluation state gets it as a number from 1.
  std::int32_t caseIndex;
  // Intervals per beam of the current pass. It is raised to DrawIntervals before drawing, and the
  // loops over places run from 0 to n inclusive, so arrays need n + 1 items.
  int n = RangeIntervals;
};

// Loads one beam into the shared state. The division count, the case numbers and the beam must be
// set before the evaluation call, and the step is derived after it because the beam length is only
// then that of this beam. A beam of length 5 with 200 intervals gets a step of 0.025.
void Evaluate(Chain& ch, std::int32_t beam) {
  TBeamEvaluation2D& s = ch.state;
  WorkValues& w = s.Work;
  s.DivisionCount = ch.n;
  s.Plot3DValue = ch.n;
  w.ShowBaseCases = ch.page.BaseCaseMode;
  w.ShownBaseCase = ch.caseIndex + 1;
  w.ShownCombination = ch.caseIndex + 1;
  w.CurBeam = beam;
  EvaluateBeamCase2D(ch.job, ch.results, s, ch.messages, beam, true, true);
  w.DiagramStep = ch.n > 0 ? w.BeamLength / ch.n : 0.0;
}

// Stresses of one fibre at the places of the evaluated beam; zeros where
// the beam has none. False when a check is not available.
bool FillStresses(Chain& ch, bool under, std::vector<double>& out) {
  // Works on the beam Evaluate loaded last: beam number, length, step and distributions all come
  // from the state. One call gives one fibre, so callers run it twice and must use the first
  // result before the second call overwrites the array.
  TBeamEvaluation2D& s = ch.state;
  const std::int32_t beam = s.Work.CurBeam;
  std::fill(out.begin(), out.end(), 0.0);
  // A beam without a stress check is a normal case, so it returns true with zeros and no notice is
  // raised. False is kept for a check interface that cannot answer.
  if (!ChainStressCheckAvailable(ch.job, beam)) return true;
  BeamPointChecks2D& checks = PointChecksOf2D(s);
  const PropertyRow row = BeamPropertyRow2D(ch.job, beam);
  const bool prismatic = PrismaticBeam2D(ch.job, beam);
  const bool thread = ThreadLikeBeam2D(ch.job, beam);
  const double L = s.Work.BeamLength, step = s.Work.DiagramStep;
  const BeamSection2D section(row, prismatic, L);
  for (int i = 0; i <= ch.n; ++i) {
    const double x = i * step;
    s.Work.DiagramX = x;
    const double N = PlaceValue2D(s.DistributionN, i), M = PlaceValue2D(s.DistributionM, i);
    TPointCheck2D r;
    double above = 0.0, below = 0.0;
    // A prismatic beam takes its area and two separate moduli from the property row. A tapered one
    // has its height at x worked out and is treated as a rectangle there.
    if (prismatic) {
      if (!checks.UnityCheckAtPoint2D(ch.job, s, beam, i, section.Area(), row[PropModulusAbove],
                                      row[PropModulusUnder], M, N, ch.page.Marks, r)) {
        // The places already done are cleared as well, so a check that fails halfway leaves a zero
        // line and not part of a diagram.
        std::fill(out.begin(), out.end(), 0.0);
        return false;
      }
      // Bending counts negative above and positive below. A normal stress of 10 with a bending
      // stress of 30 gives -20 at the upper fibre and 40 at the lower one.
      above = r.SigmaN - r.SigmaAbove;
      below = r.SigmaN + r.SigmaUnder;
    } else {
      const double h = section.Height(x);
      // Section modulus of a rectangle, b * h^2 / 6: height 200 and width 100 give about 666667.
      // It changes from place to place with the height, so it cannot be taken out of the loop.
      const double wm = h * h * section.Width() / 6.0;
      if (!checks.StressesAtPoint2D(ch.job, s, beam, N, M, wm, h, r)) {
        std::fill(out.begin(), out.end(), 0.0);
        return false;
      }
      above = r.SigmaN - r.SigmaM;
      below = r.SigmaN + r.SigmaM;
    }
    // A thread-like beam shows its normal stress for both fibres, whichever one was asked for; for
    // other beams the flag picks the side.
    out[ClampedIndex(i)] = thread ? r.SigmaN : under ? below : above;
  }
  return true;
}

// The unity checks at the places of the evaluated beam: 0.99999999 for a
// concrete beam, zeros for a beam without a check (available false).
bool FillUnity(Chain& ch, std::vector<double>& out, bool& available) {
  // There are three outcomes. True with available true means usable values; true with available
  // false means this beam has no unity to show; false, always with available false, means the
  // check itself is missing and the caller raises the notice.
  TBeamEvaluation2D& s = ch.state;
  const std::int32_t beam = s.Work.CurBeam;
  const Job& job = ch.job;
  available = ChainStressCheckAvailable(job, beam);
  if (!available) {
    // The value stays just below 1 so that a concrete beam is drawn as passing: the segment code
    // turns red above 1.0, and its rainbow switches at 1.0 exactly.
    std::fill(out.begin(), out.end(), ConcreteBeam2D(job, beam) ? 0.99999999 : 0.0);
    return true;
  }
  BeamPointChecks2D& checks = PointChecksOf2D(s);
  const PropertyRow row = BeamPropertyRow2D(job, beam);
  const bool prismatic = PrismaticBeam2D(job, beam);
  const bool elastic = job.ElasticStressCheck;
  const double L = s.Work.BeamLength, step = s.Work.DiagramStep;
  const BeamSection2D section(row, prismatic, L);
  char shape = ' ';
  // Shared exit for a missing check. It clears the places already filled and sets both signals, so
  // the two callers below cannot leave them out of step.
  const auto missing = [&] {
    std::fill(out.begin(), out.end(), 0.0);
    available = false;
    return false;
  };
  // The shape describes the moment line of the whole beam, so it is determined once before the
  // loop. It is needed only for the Eurocode 3 buckling check; otherwise the blank is passed on.
  if (!elastic && job.BucklingCheckEC3 &&
      !checks.ClassifyDistributionShape(job, ch.n, s.DistributionM, shape))
    return missing();
  for (int i = 0; i <= ch.n; ++i) {
    const double x = i * step;
    s.Work.DiagramX = x;
    const double N = PlaceValue2D(s.DistributionN, i), V = PlaceValue2D(s.DistributionV, i),
                 M = PlaceValue2D(s.DistributionM, i);
    TPointCheck2D r;
    bool ok;
    // Two choices give four checks: prismatic or tapered, and elastic or not. For a tapered beam
    // the elastic branch uses the stress check, whose result also carries the unity.
    if (prismatic) {
      ok = elastic
               ? checks.UnityCheckAtPoint2D(job, s, beam, i, section.Area(), row[PropModulusAbove],
                                            row[PropModulusUnder], M, N, ch.page.Marks, r)
               : checks.UnityCheckEC3Point(job, s, beam, i, M, N, V, shape, ch.page.Marks, r);
    } else {
      const double h = section.Height(x);
      const double wm = h * h * section.Width() / 6.0;
      ok = elastic ? checks.StressesAtPoint2D(job, s, beam, N, M, wm, h, r)
                   : checks.PlasticCheckTaperedPoint2D(job, s, beam, h, wm, M, N, V, r);
    }
    if (!ok) return missing();
    if (!UnityJudged(r.Unity)) {
      // A place the check cannot judge has no unity to scale: the beam is
      // shown as one without a check.
      std::fill(out.begin(), out.end(), 0.0);
      available = false;
      return true;
    }
    s.PointUnityCheck = r.Unity;
    out[ClampedIndex(i)] = r.Unity;
  }
  return true;
}

// The required reinforcement at both sides of a concrete beam on its
// shifted moment lines; false when a check is not available.
bool FillReinforcement(Chain& ch) {
  // Fills both sides in one run, unlike the stresses, since one point check returns the two
  // amounts together. The arrays are cleared first, so each early return leaves zeros.
  TBeamEvaluation2D& s = ch.state;
  CombinationBeamPage2D& p = ch.page;
  const std::int32_t beam = s.Work.CurBeam;
  std::fill(p.ReinfAbove.begin(), p.ReinfAbove.end(), 0.0);
  std::fill(p.ReinfUnder.begin(), p.ReinfUnder.end(), 0.0);
  BeamPointChecks2D& checks = PointChecksOf2D(s);
  if (!checks.ShiftedMomentLines2D(ch.job, s, beam, s.DistributionM, s.DistributionV,
                                   s.Work.BeamLength, p.Line1, p.Line2, p.ShearLine))
    return false;  // the arrays stay at 0
  // The shifted lines may evaluate the neighbours of the beam.
  GetBeamEndData2D(ch.job, ch.results, s, true, beam, s.LoadCaseIndex);
  // The length may have been replaced while a neighbour was evaluated, so the step is derived
  // again from the length just read back. Keeping the old step would place the points of this beam
  // by another beam's length.
  s.Work.DiagramStep = ch.n > 0 ? s.Work.BeamLength / ch.n : 0.0;
  const PropertyRow row = BeamPropertyRow2D(ch.job, beam);
  const auto& rows = ch.job.BeamProps.ReinforcementRows;
  // A beam beyond the end of the table gets a default row instead of an out-of-range read.
  const ReinforcementRow grades =
      ClampedIndex(beam - 1) < rows.size() ? rows[ClampedIndex(beam - 1)] : ReinforcementRow{};
  const double L = s.Work.BeamLength, step = s.Work.DiagramStep;
  // Reinforced beams are tapered: the row holds their end heights.
  const BeamSection2D section(row, false, L);
  for (int i = 0; i <= ch.n; ++i) {
    const double x = i * step;
    s.Work.DiagramX = x;
    TReinforcementAtPoint2D out;
    if (!checks.CalcReinforcement2D(ch.job, s, i, p.Line1, p.Line2, grades[1], grades[2],
                                    PlaceValue2D(s.DistributionN, i), p.ShearLine, grades[3],
                                    grades[4], section.Height(x), section.Width(), out)) {
      // As with the stresses, a failure halfway clears both sides, so that upper and lower panel
      // agree.
      std::fill(p.ReinfAbove.begin(), p.ReinfAbove.end(), 0.0);
      std::fill(p.ReinfUnder.begin(), p.ReinfUnder.end(), 0.0);
      return false;
    }
    p.ReinfAbove[ClampedIndex(i)] = out.Reinforcement1;
    p.ReinfUnder[ClampedIndex(i)] = out.Reinforcement2;
  }
  return true;
}

// Looks at the first n + 1 items only. In the first pass that is 26 of the 201 places the arrays
// have room for; the rest may hold values of an earlier drawing and must not count. The start
// values are far outside real results, so the first item replaces both.
void ExtremesOf(const std::vector<double>& v, int n, double& lo, double& hi) {
  lo = 1e28;
  hi = -1e28;
  for (int i = 0; i <= n; ++i) {
    lo = std::min(lo, v[ClampedIndex(i)]);
    hi = std::max(hi, v[ClampedIndex(i)]);
  }
}

// Takes the limits as they are, without the mirroring of FoldSymmetricRange, because reinforcement
// is shown on its own scale and not around a zero line.
void Fold(ChainRange2D& r, double lo, double hi) {
  r.Min = std::min(r.Min, lo);
  r.Max = std::max(r.Max, hi);
}

// A check the design code does not offer: the beam is drawn without it and
// the page names what is missing once.
void CheckMissing(CombinationBeamPage2D& p) {
  // The same check can be missing for many beams, for two fibres and in both passes. The search
  // keeps that down to one notice.
  for (const PlotNotice& n : p.Notices)
    if (n.TextNo == 9024) return;
  p.Notices.push_back({9024, Text(9024)});
}

// ---- First pass --------------------------------------------------------------------------

void RangePass(Chain& ch, const TBereik& items, int last) {
  // Sets the scales that axes and segments share. For an empty chain last is -1, the loop does not
  // run, and the closing steps turn the untouched limits into usable ranges.
  CombinationBeamPage2D& p = ch.page;
  const Job& job = ch.job;
  const ChainPage2D kind = p.Drawn;
  p.ChainLength = 0.0;
  p.RangeM = p.RangeV = p.RangeN = p.RangeStressAbove = p.RangeStressUnder = {};
  // These ranges start inverted, so the first beam folded in sets both limits. If they are still
  // inverted after the loop, the chain had no concrete beam.
  p.RangeReinfAbove = p.RangeReinfUnder = {1e28, -1e28};
  p.ChainUnityMin = 1e28;
  p.ChainUnityMax = -1e28;
  ch.n = RangeIntervals;
  bool concreteOnUnity = false;
  for (int k = 0; k <= last; ++k) {
    const std::int32_t beam = ChainBeam(job, items[ClampedIndex(k)]);
    Evaluate(ch, beam);
    TBeamEvaluation2D& s = ch.state;
    // A thread-like beam counts with zero shear and moment, matching the zero lines drawn for it
    // later. Whatever the evaluation left there must not widen the scale.
    const bool thread = ThreadLikeBeam2D(job, beam);
    FoldSymmetricRange(p.RangeN, s.MinDistributionN, s.MaxDistributionN);
    FoldSymmetricRange(p.RangeV, thread ? 0.0 : s.MinDistributionV, thread ? 0.0 : s.MaxDistributionV);
    FoldSymmetricRange(p.RangeM, thread ? 0.0 : s.MinDistributionM, thread ? 0.0 : s.MaxDistributionM);
    const bool concrete = ConcreteBeam2D(job, beam);
    if (kind == ChainPage2D::Stresses && job.StressCalculation && !concrete) {
      // The two fibres go through the same array one after the other, so the extremes of the upper
      // one are folded before the lower one is filled.
      double lo, hi;
      if (!FillStresses(ch, false, p.Values)) CheckMissing(p);
      ExtremesOf(p.Values, ch.n, lo, hi);
      FoldSymmetricRange(p.RangeStressAbove, lo, hi);
      if (!FillStresses(ch, true, p.Values)) CheckMissing(p);
      ExtremesOf(p.Values, ch.n, lo, hi);
      FoldSymmetricRange(p.RangeStressUnder, lo, hi);
    }
    if (kind == ChainPage2D::UnityCheck) {
      bool available = true;
      if (!FillUnity(ch, p.Values, available)) CheckMissing(p);
      // Beams without a check stay out of the scale. Their placeholder zeros would otherwise pull
      // the minimum down to 0 and shift the rainbow colours of the other beams.
      if (available) {
        double lo, hi;
        ExtremesOf(p.Values, ch.n, lo, hi);
        p.ChainUnityMin = std::min(p.ChainUnityMin, lo);
        p.ChainUnityMax = std::max(p.ChainUnityMax, hi);
      }
      concreteOnUnity = concreteOnUnity || concrete;
    }
    if (kind == ChainPage2D::Reinforcement && concrete) {
      if (!FillReinforcement(ch)) CheckMissing(p);
      double lo, hi;
      ExtremesOf(p.ReinfAbove, ch.n, lo, hi);
      Fold(p.RangeReinfAbove, lo, hi);
      ExtremesOf(p.ReinfUnder, ch.n, lo, hi);
      Fold(p.RangeReinfUnder, lo, hi);
    }
    // The sum becomes the full width of the x axis, so a beam that occurs twice in the chain
    // counts twice.
    p.ChainLength += ch.state.Work.BeamLength;
  }
  // A concrete beam's unity is 1 by design: the one scale of the panel
  // reaches it for every segment, before and after that beam.
  if (concreteOnUnity) p.ChainUnityMax = std::max(p.ChainUnityMax, 1.0);

  FinishChainRange(p.RangeM, true);
  FinishChainRange(p.RangeV, false);
  FinishChainRange(p.RangeN, false);
  if (kind == ChainPage2D::Stresses) {
    FinishChainRange(p.RangeStressAbove, false);
    FinishChainRange(p.RangeStressUnder, false);
  }
  if (kind == ChainPage2D::UnityCheck) {
    // No beam gave a unity, so the start values are still there. The panel then gets the scale 0
    // to 1 instead of one of 1e28.
    if (p.ChainUnityMax < -1e27) p.ChainUnityMax = 1.0;
    if (p.ChainUnityMin > 1e27) p.ChainUnityMin = 0.0;
    RoundForDisplay(p.ChainUnityMax);
    RoundForDisplay(p.ChainUnityMin);
  }
  if (kind == ChainPage2D::Reinforcement) {
    for (ChainRange2D* r : {&p.RangeReinfAbove, &p.RangeReinfUnder}) {
      // Without a concrete beam the range becomes 0 to 0. The last argument false keeps it flat
      // instead of spreading it, and the segment code then falls back to a scale of 1.
      if (r->Max < r->Min) *r = {0.0, 0.0};
      FinishChainRange(*r, false, false);
    }
  }
}

// ---- Page frame, header and titles ---------------------------------------------------

void Fill(CombinationBeamPage2D& page, int x, int y, TColour colour) {
  // The fill spreads from the given point until it meets red. A closed red outline must therefore
  // be on the canvas first, and the point must lie inside it, or the colour runs over the page.
  if (!page.State.Display.DiagramBackgroundFill) return;
  page.Canvas.FloodFillDevice(x, y, ColourRed, FillBorder, colour, BrushSolid);
}

// Red is the colour at which Fill stops, and the clear brush keeps the rectangles from painting
// over what lies inside them.
void BandPen(PlotCanvas& c) {
  c.SetPlotPen(ColourRed, PenSolid, PenModeCopy, 2);
  c.SetPlotBrush(BrushClear, ColourWhite);
}

void TitleBand(CombinationBeamPage2D& p, int top) {
  PlotCanvas& c = p.Canvas;
  const int W = c.PlotWidth;
  BandPen(c);
  c.RectangleDevice(0, top, W, top + p.PanelTitleHeight);
  Fill(p, Rnd(0.51 * W), Rnd(0.5 * p.PanelTitleHeight + top), CombinationTitleColour);
}

void HeaderLine(CombinationBeamPage2D& p) {
  PlotCanvas& c = p.Canvas;
  BandPen(c);
  c.DeviceLine(Rnd(0.75 * c.PlotWidth), 0, Rnd(0.75 * c.PlotWidth), Rnd(0.07 * c.PlotHeight));
}

void PageFrame(CombinationBeamPage2D& p, const Job& job, std::int32_t lastBeam) {
  PlotCanvas& c = p.Canvas;
  const int W = c.PlotWidth, H = c.PlotHeight;
  c.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 1);
  c.SetPlotBrush(BrushClear, ColourWhite);
  c.RectangleDevice(0, 0, W, H);
  BandPen(c);
  c.RectangleDevice(0, 0, W, Rnd(0.07 * H));
  // The header is filled before its divider is drawn. Once that red line stands at three quarters
  // of the width, a fill from the middle would stop there and leave the right part uncoloured.
  Fill(p, Rnd(0.5 * W), Rnd(0.035 * H), MakeRGB(224, 255, 255));
  c.DrawLogoBitmap();
  const int tx = Rnd(0.35 * W);
  const auto title = [&](int top, const std::string& text) {
    Put(p, tx, Rnd(0.2 * p.PanelTitleHeight) + top, -2, ColourMaroon, true, text);
  };
  switch (p.Drawn) {
    case ChainPage2D::Forces: {
      for (int top : {p.PanelTop1, p.PanelTop2, p.PanelTop3}) TitleBand(p, top);
      HeaderLine(p);
      c.DrawLogoBitmap();
      // One moment title serves the whole chain, and the last beam decides whether it mentions the
      // shifted lines. The shear title adds its text only for concrete by Eurocode.
      const bool concrete = ConcreteBeam2D(job, lastBeam);
      const bool shifted = concrete && !job.BeamProps.MomentShiftOff;
      title(p.PanelTop1, Text(2267) + MomentUnitLabel(job) + " " +
                             (shifted ? Text(2266) : std::string()) + "  ***");
      title(p.PanelTop2, Text(2268) + " " + ForceUnitLabel(job) +
                             (shifted && job.ConcreteByEurocode ? Text(4892) : std::string()) +
                             "  **");
      title(p.PanelTop3, Text(2269) + ForceUnitLabel(job) + "  ***");
      break;
    }
    case ChainPage2D::Stresses:
    case ChainPage2D::Reinforcement: {
      TitleBand(p, p.PanelTop1);
      TitleBand(p, p.StressPanelTop2);
      HeaderLine(p);
      if (p.Drawn == ChainPage2D::Stresses) {
        const bool si = job.UnitSystem.ISO_units;
        title(p.PanelTop1, Text(si ? 2276 : 2277));
        title(p.StressPanelTop2, Text(si ? 2279 : 2280));
      } else {
        title(p.PanelTop1, "*** " + Text(4844) + " [mm2] ***");
        title(p.StressPanelTop2, "*** " + Text(4845) + " [mm2] ***");
        Put(p, Rnd(0.4 * W), Rnd(0.04 * H), -3, ColourBlack, false, Text(4843));
      }
      HeaderLine(p);
      c.SetPlotFont(std::max(1, c.PlotFontSize - 2), ColourRed, true);
      break;
    }
    case ChainPage2D::UnityCheck: {
      BandPen(c);
      c.RectangleDevice(0, Rnd(0.07 * H), W, Rnd(0.14 * H));
      HeaderLine(p);
      Fill(p, Rnd(0.5 * W), Rnd(0.1 * H), CombinationTitleColour);
      if (job.ElasticStressCheck) {
        // Text 2001 stands for an elastic check without buckling; with buckling it is 2000 for
        // timber and 1999 for the rest. A reinforcement calculation adds its own text behind any
        // of the three.
        const bool buckling = job.ElasticBucklingCheck || job.BucklingCheckEC5;
        std::string t = Text(buckling ? (job.TimberCheckEC5 ? 2000 : 1999) : 2001);
        if (job.ReinforcementCalc) t += "; " + Text(4858);
        Put(p, Rnd(0.15 * W), Rnd(0.09 * H), 0, ColourBlue, true, t);
      } else {
        Put(p, Rnd(0.25 * W), Rnd(0.09 * H), 1, ColourBlue, true, Text(2278));
      }
      break;
    }
  }
}

// The case line is built from the state, so the shown case and the base-case switch must be set
// before this runs.
void Header(CombinationBeamPage2D& p, const Job& job, const TBeamEvaluation2D& s) {
  PlotCanvas& c = p.Canvas;
  const int W = c.PlotWidth, H = c.PlotHeight;
  c.DrawLogoBitmap();
  Put(p, Rnd(0.75 * W) + 5, Rnd(0.015 * H), -3, ColourMaroon, true,
       JobCaptionName(p.State.JobFileName));
  const std::string caseLine = LoadCaseLine2D(s);
  const int caseX = Rnd(0.05 * W);
  // The width taken below uses the font this call leaves on the canvas, so no other text may be
  // put between the two.
  Put(p, caseX, Rnd(0.008 * H), -1, ColourBlue, true, caseLine);
  // The description stands on the same line, moved right where a longer
  // case line (another language, a larger font) would run into it.
  const int caseEnd = caseX + PlotTextWidth(c.Current(), c.Font(), caseLine) + Rnd(0.01 * W);
  // On a page 1000 wide a base case has its description at 230. A case line that starts at 50 and
  // is 200 wide ends at 260 with the gap included, so the description moves to 260.
  const std::string description = CaseDescription2D(job, s);
  if (!description.empty())
    Put(p, std::max(Rnd((s.Work.ShowBaseCases ? 0.23 : 0.26) * W), caseEnd), Rnd(0.008 * H), -2,
        ColourGray, false, description);
  Put(p, Rnd(0.4 * W), Rnd(0.018 * H), -1, ColourBlue, true,
       Text(job.EccentricConnectionsPresent ? 1994 : 1995));
  Put(p, Rnd(0.05 * W), Rnd(0.0375 * H), -1, ColourBlue, true,
       Text(2281) + p.State.Display.CombinationBeamText);
}

// ---- Axes --------------------------------------------------------------------------------

void ArrowRight(PlotCanvas& c, int x, int y, int t) {
  c.DeviceLine(x, y, x - t, y - t);
  c.DeviceLine(x, y, x - t, y + t);
}

void ArrowUp(PlotCanvas& c, int x, int y, int t) {
  c.DeviceLine(x, y, x - t, y + t);
  c.DeviceLine(x, y, x + t, y + t);
}

// Draws eleven ticks with the labels at tenths of the chain length. AxisXStep must be set first.
// On a width of 1000 the margin is 50 and the step 90, so the last tick falls on 950; a chain of
// 12 gets labels 0, 1.2 and so on to 12.
void XTicks(CombinationBeamPage2D& p, int ya, int t) {
  PlotCanvas& c = p.Canvas;
  const int MX = p.Mapping.PlotMarginX;
  for (int j = 0; j <= 10; ++j) {
    const int x = MX + j * p.AxisXStep;
    c.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 1);
    c.DeviceLine(x, ya + t, x, ya - t);
    Put(p, x + 1, ya + 1, -3, ColourBlack, false, ValueText(p, j * p.ChainLength / 10.0));
  }
}

// Draws both axes of one panel, with the value scale split into five steps from the panel's
// minimum to its maximum. The steps are stored in the page and overwritten by the next panel, so
// each panel draws its ticks before the next one starts.
void PanelAxes(CombinationBeamPage2D& p, int bottom, int yTop, const ChainRange2D& range,
               bool negate, const std::string& title, int xAxisDelta, TColour xAxisColour) {
  PlotCanvas& c = p.Canvas;
  const int W = c.PlotWidth, H = c.PlotHeight;
  const int MX = p.Mapping.PlotMarginX, MB = p.Mapping.PlotMarginBottom;
  const int t = Rnd(0.01 * H);
  const int ya = bottom - Rnd(0.65 * MB);
  c.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 1);
  c.DeviceLine(Rnd(0.5 * MX), ya, W - Rnd(0.5 * MX), ya);
  ArrowRight(c, W - Rnd(0.5 * MX), ya, t);
  Put(p, Rnd(0.96 * W), ya - 3 * t, xAxisDelta, xAxisColour, false, Text(1986));
  p.AxisXStep = Rnd((W - 2 * MX) / 10.0);
  p.AxisYStep = Rnd((ya - yTop - MB) / 5.0);
  XTicks(p, ya, t);
  const int ax = Rnd(0.5 * MX);
  c.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 1);
  c.DeviceLine(ax, ya, ax, yTop);
  ArrowUp(c, ax, yTop, t);
  Put(p, 5, yTop - Rnd(0.55 * p.PanelTitleHeight), -3, ColourBlack, false, title);
  for (int j = 0; j <= 5; ++j) {
    const int y = ya - Rnd(0.5 * MB) - j * p.AxisYStep;
    c.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 1);
    c.DeviceLine(ax - t, y, ax + t, y);
    // For moments the sign is turned in the label only. A range of -40 to 60 is labelled 40, 20,
    // 0, -20, -40, -60 from bottom to top, while the curve is still plotted with the stored
    // values.
    const double v = range.Min + j * (range.Max - range.Min) / 5.0;
    // 0 - v keeps a zero unsigned.
    Put(p, 1, y, -3, ColourBlack, false, ValueText(p, negate ? 0.0 - v : v));
  }
}

// Unlike the other panels this scale starts at 0 and not at the minimum, as the unity segments do.
// A maximum of 0.8 gives ten steps of 0.08.
void UnityAxes(CombinationBeamPage2D& p) {
  PlotCanvas& c = p.Canvas;
  const int W = c.PlotWidth, H = c.PlotHeight;
  const int MX = p.Mapping.PlotMarginX;
  const int t = Rnd(0.01 * H);
  const int base = p.UnityPanelBase;
  c.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 1);
  c.DeviceLine(Rnd(0.5 * MX), base, W - Rnd(0.5 * MX), base);
  ArrowRight(c, W - Rnd(0.5 * MX), base, t);
  Put(p, Rnd(0.96 * W), base - 3 * t, -3, ColourMaroon, false, Text(1986));
  p.AxisXStep = Rnd((W - 2 * MX) / 10.0);
  XTicks(p, base, t);
  const int ax = Rnd(0.5 * MX);
  c.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 1);
  c.DeviceLine(ax, base, ax, p.UnityPanelTop - Rnd(0.04 * H));
  ArrowUp(c, ax, p.UnityPanelTop - Rnd(0.02 * H), t);
  Put(p, 5, p.UnityPanelTop - Rnd(0.04 * H), -3, ColourBlack, false, Text(1835));
  p.AxisYStep = Rnd((base - p.UnityPanelTop) / 10.0);
  for (int j = 0; j <= 10; ++j) {
    const int y = base - j * p.AxisYStep;
    c.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 1);
    c.DeviceLine(ax - t, y, ax + t, y);
    Put(p, 1, y, -3, ColourBlack, false, ValueText(p, j * std::fabs(p.ChainUnityMax) / 10.0));
  }
}

void Axes(CombinationBeamPage2D& p) {
  PlotCanvas& c = p.Canvas;
  const int H = c.PlotHeight;
  const int MB = p.Mapping.PlotMarginBottom;
  // The value axis starts below the title band, with half a bottom margin of room for the arrow.
  // The bottom of a panel is the top of the next one, and the last panel ends at the page height.
  const auto top = [&](int panelTop) { return Rnd(0.5 * MB) + panelTop + p.PanelTitleHeight; };
  switch (p.Drawn) {
    case ChainPage2D::Forces:
      PanelAxes(p, p.PanelTop2, top(p.PanelTop1), p.RangeM, true, "Moment", -2, ColourMaroon);
      PanelAxes(p, p.PanelTop3, top(p.PanelTop2), p.RangeV, false, Text(2258), -2, ColourMaroon);
      PanelAxes(p, H, top(p.PanelTop3), p.RangeN, false, Text(2261), -3, ColourMaroon);
      break;
    case ChainPage2D::Stresses:
    case ChainPage2D::Reinforcement: {
      const bool st = p.Drawn == ChainPage2D::Stresses;
      const std::string title = Text(st ? 2175 : 2067);
      PanelAxes(p, p.StressPanelTop2, top(p.PanelTop1), st ? p.RangeStressAbove : p.RangeReinfAbove,
                false, title, -2, ColourMaroon);
      // The fixed 0.575 is the second panel's top plus its title band: 0.07 + 0.04 + 0.425 + 0.04
      // of the height. It has to follow if those fractions in Layout change.
      PanelAxes(p, H, Rnd(0.575 * H) + Rnd(0.5 * MB), st ? p.RangeStressUnder : p.RangeReinfUnder,
                false, title, -3, ColourBlack);
      break;
    }
    case ChainPage2D::UnityCheck:
      UnityAxes(p);
      break;
  }
}

// ---- Segments --------------------------------------------------------------------------

struct Panel {
  // Device edges with y growing downwards, so bottom is the larger number.
  int top, bottom;
  ChainRange2D range;
  // The overlay pen is used for lines drawn over the main curve in the same panel, such as the
  // shifted moment lines of a concrete beam.
  TColour pen, overlayPen;
  bool negateLabels;  // moments show -v
  bool labelAlways;   // moments: every value, else only |v| > 1e-5
};

struct Segment {
  // Drawing data of one beam. The vertical members belong to one panel and are set at the start of
  // each value or reinforcement segment, so one object can serve several panels in turn.
  Chain& ch;
  std::int32_t beam;
  int n;
  double step;
  double scaleY = 1.0;
  int yb = 0;
  double b = 0.0;
  // Takes a distance along the chain, not along the beam; the outline has the chain offset already
  // added.
  int X(double x) const {
    return ch.page.Mapping.PlotMarginX + Rnd(x * ch.page.Mapping.PlotScaleX);
  }
  // Valid only after yb, b and scaleY are set for the panel. With yb 300, b -40 and scale 2, the
  // value -40 lies at 300 and the value 60 at 100.
  int Y(double v) const { return yb - Rnd((v - b) * scaleY); }
};

void FillOutline(CombinationBeamPage2D& p, const std::vector<double>& v, double offset, double step,
                 int n) {
  // Builds a closed outline counted from 1: entry 1 and entry n + 3 lie on zero at both ends, and
  // the values stand in 2 to n + 2. With 200 intervals that is 1, 2 to 202, and 203. The drawing
  // functions depend on this shift of 2.
  DiagramOutline& o = p.BeamPlotOutline;
  o[1] = {offset, 0.0};
  for (int i = 0; i <= n; ++i) o[ClampedIndex(i + 2)] = {offset + i * step, v[ClampedIndex(i)]};
  o[ClampedIndex(n + 3)] = {offset + n * step, 0.0};
}

void Label(CombinationBeamPage2D& p, int x, int y, double v) {
  Put(p, x, y, -3, ColourRed, true, ValueText(p, v));
}

// In rainbow mode the colour follows the place of the value in the panel's range: 10 in -40 to 60
// gives 0.5. A flat range has no such place, so the colour held in last is used again, which
// avoids a division by zero.
void PointPen(PlotCanvas& c, TColour curve, double v, const ChainRange2D& r, TColour& last) {
  if (!c.RainbowColoursOn) {
    c.SetPlotPen(curve, PenSolid, PenModeCopy, 1);
    return;
  }
  if (r.Max != r.Min) last = c.RainbowColourOf((v - r.Min) / (r.Max - r.Min));
  c.SetPlotPen(last, PenSolid, PenModeCopy, c.HatchingOn ? c.PlotPenWidth : 3);
}

// Must follow the curve line of the same place, since the rainbow branch takes over its pen
// colour. In rainbow mode there is a line at each place after the first; otherwise at every tenth
// place, so 20 silver lines on 200 intervals. The curve pen is put back either way.
void Hatch(PlotCanvas& c, int i, int x, int y0, int y, TColour curve, int curveWidth) {
  if (!c.HatchingOn || i < 1) return;
  if (c.RainbowColoursOn) {
    const PlotPen pen = c.Pen();
    c.SetPlotPen(pen.Colour, PenSolid, PenModeCopy, c.PlotPenWidth);
    c.DeviceLine(x, y0, x, y);
    c.RestorePen(pen);
    return;
  }
  if (i % 10 != 0) return;
  c.SetPlotPen(ColourSilver, PenSolid, PenModeCopy, 1);
  c.DeviceLine(x, y0, x, y);
  c.SetPlotPen(curve, PenSolid, PenModeCopy, curveWidth);
}

void BeamNumber(Segment& sg, int y, bool notAvailable) {
  CombinationBeamPage2D& p = sg.ch.page;
  // The text for a missing check is placed relative to the number, so switching the numbers off
  // hides both.
  if (!p.State.BeamPlotBeamNumbers) return;
  const int mid =
      Rnd((sg.X(p.BeamPlotOutline[1].X) + sg.X(p.BeamPlotOutline[ClampedIndex(sg.n + 3)].X)) / 2.0);
  const std::string number = "(" + FormatInt(sg.beam) + ")";
  Put(p, mid, y, -3, ColourBlue, false, number);
  if (notAvailable) {
    // Behind the number, about as wide as its characters in that font.
    const int width = Rnd(static_cast<double>(number.size()) *
                          std::max(1, p.Canvas.PlotFontSize - 3) * 0.6);
    // For the number (12) at base size 10, four characters times 7 times 0.6 give 16.8, so the
    // text starts about 17 pixels to the right.
    Put(p, mid + width, y, -5, ColourRed, false, Text(747));
  }
}

// The scheme of the value segments: moment, shear, normal force, stresses.
void DrawValueSegment(Segment& sg, const Panel& pn, bool overlay, bool notAvailable,
                      TColour nodeJColour, bool nodeJBold) {
  // Draws what FillOutline stored last, so the outline must be filled right before. An overlay
  // adds its curve only; node numbers, beam number and value labels belong to the main curve.
  CombinationBeamPage2D& p = sg.ch.page;
  PlotCanvas& c = p.Canvas;
  const int H = c.PlotHeight;
  const int MX = p.Mapping.PlotMarginX, MB = p.Mapping.PlotMarginBottom;
  const DiagramOutline& o = p.BeamPlotOutline;
  const TColour curve = overlay ? pn.overlayPen : pn.pen;
  c.SetPlotPen(curve, PenSolid, PenModeCopy, 1);
  // Height left for the curve. On a page 1000 high the moment panel runs from 70 to 360; less the
  // title of 40 and two margins of 50 that leaves 150, so a range of 100 is drawn at 1.5 pixels
  // per unit.
  const int e = pn.bottom - pn.top - p.PanelTitleHeight - 2 * MB;
  sg.yb = pn.bottom - MB;
  sg.b = pn.range.Min;
  // A flat range would divide by zero, so it is drawn at scale 1.
  sg.scaleY = pn.range.Max != pn.range.Min ? e / (pn.range.Max - pn.range.Min) : 1.0;
  const auto shown = [&](double v) { return pn.labelAlways || std::fabs(v) > 1e-5; };
  const auto labelValue = [&](double v) { return pn.negateLabels ? 0.0 - v : v; };
  const QPoint start(sg.X(o[1].X), sg.Y(0.0));
  const auto nodes = CombinationEndNodes(sg.ch.job, sg.beam);
  if (!overlay) {
    if (p.State.BeamPlotNodeNumbers)
      Put(p, start.x() + 3, start.y() - Rnd(H / 50.0), -3, ColourFuchsia, true,
           FormatInt(nodes[0]));
    const double v0 = o[2].Y;
    if (p.ShowValues && shown(v0))
      Label(p, start.x() - Rnd(0.5 * MX), sg.Y(v0) + 4, labelValue(v0));
  }
  c.SetPlotPen(curve, PenSolid, PenModeCopy, 1);
  // Starting on the zero line makes the first stroke vertical, as the first value has the same x
  // as the start of the outline.
  QPoint prev = start;
  TColour rainbow = curve;
  const int y0 = sg.Y(0.0);
  for (int i = 0; i <= sg.n; ++i) {
    const DiagramPoint& pt = o[ClampedIndex(i + 2)];
    PointPen(c, curve, pt.Y, pn.range, rainbow);
    const QPoint q(sg.X(pt.X), sg.Y(pt.Y));
    c.DeviceLine(prev.x(), prev.y(), q.x(), q.y());
    Hatch(c, i, q.x(), y0, q.y(), curve, c.Pen().Width);
    prev = q;
  }
  if (overlay) return;
  if (p.State.BeamPlotNodeNumbers) {
    // Without the bold variant the number is written in the font last set on the canvas, and
    // nodeJColour has no effect.
    if (nodeJBold)
      Put(p, prev.x(), prev.y() + 2, -3, nodeJColour, true, FormatInt(nodes[1]));
    else
      c.TextOutDevice(prev.x(), prev.y() + 2, FormatInt(nodes[1]));
  }
  c.SetPlotPen(ColourMaroon, PenDot, PenModeCopy, 1);
  c.DeviceLine(prev.x(), prev.y(), sg.X(sg.ch.page.ChainOffset), y0);
  c.SetPlotPen(ColourMaroon, PenSolid, PenModeCopy, 1);
  BeamNumber(sg, y0 + 2, notAvailable);
  const double vn = o[ClampedIndex(sg.n + 2)].Y;
  if (p.ShowValues && shown(vn))
    Label(p, sg.X(o[ClampedIndex(sg.n + 2)].X) - Rnd(0.5 * MX), sg.Y(vn) + 4, labelValue(vn));
}

void DrawUnitySegment(Segment& sg, bool available) {
  CombinationBeamPage2D& p = sg.ch.page;
  PlotCanvas& c = p.Canvas;
  const int MX = p.Mapping.PlotMarginX, H = c.PlotHeight, W = c.PlotWidth;
  const DiagramOutline& o = p.BeamPlotOutline;
  // The wavelength limits belong to the canvas and are changed at each place below. They are kept
  // here and put back at the end, so other diagrams keep their full rainbow.
  const int low = c.RainbowWavelengthMin, high = c.RainbowWavelengthMax;
  c.SetPlotPen(ColourBlue, PenSolid, PenModeCopy, 1);
  const double top = p.ChainUnityMax > 0.0 ? p.ChainUnityMax : 1.0;
  // Pixels per unit, measured from 0 like the axis. On a page 1000 high the panel runs from 950 up
  // to 200, so a maximum of 1.25 gives 600 pixels for a unity of 1.
  const double scale = (p.UnityPanelBase - p.UnityPanelTop) / top;
  const auto Yu = [&](double v) { return p.UnityPanelBase - Rnd(v * scale); };
  const QPoint start(sg.X(o[1].X), p.UnityPanelBase);
  const auto nodes = CombinationEndNodes(sg.ch.job, sg.beam);
  if (p.State.BeamPlotNodeNumbers)
    Put(p, start.x() + 3, start.y() - Rnd(H / 50.0), -3,
         c.RainbowColoursOn ? ColourBlack : ColourFuchsia, true, FormatInt(nodes[0]));
  QPoint prev = start;
  const double range = p.ChainUnityMax - p.ChainUnityMin;
  for (int i = 0; i <= sg.n; ++i) {
    const DiagramPoint& pt = o[ClampedIndex(i + 2)];
    const TColour curve = pt.Y > 1.0 ? ColourRed : ColourGreen;
    c.SetPlotPen(curve, PenSolid, PenModeCopy, 1);
    if (c.RainbowColoursOn) {
      // The rainbow is narrowed to red light from 1.0 upwards and to green light below, so a
      // failing place stays recognisable. The position within the chain's range then picks the
      // shade.
      c.RainbowWavelengthMin = pt.Y >= 1.0 ? 620 : 495;
      c.RainbowWavelengthMax = pt.Y >= 1.0 ? 750 : 570;
      if (range != 0.0)
        c.SetPlotPen(c.RainbowColourOf((pt.Y - p.ChainUnityMin) / range), PenSolid, PenModeCopy,
                     c.HatchingOn ? c.PlotPenWidth : 3);
    }
    const QPoint q(sg.X(pt.X), Yu(pt.Y));
    c.DeviceLine(prev.x(), prev.y(), q.x(), q.y());
    Hatch(c, i, q.x(), p.UnityPanelBase, q.y(), c.Pen().Colour, c.Pen().Width);
    prev = q;
  }
  if (p.ShowValues)
    Label(p, start.x() - Rnd(0.5 * MX), Yu(o[2].Y) - 8, o[2].Y);
  // The limit line at unity 1 is drawn only when the scale reaches beyond it. With a lower maximum
  // it would lie above the panel.
  if (p.ChainUnityMax > 1.0) {
    c.SetPlotPen(ColourMaroon, PenDot, PenModeCopy, 1);
    c.DeviceLine(MX, p.UnityPanelBase - Rnd(scale), W - MX, p.UnityPanelBase - Rnd(scale));
  }
  if (p.State.BeamPlotNodeNumbers)
    Put(p, prev.x(), prev.y() + 2, -3, ColourRed, true, FormatInt(nodes[1]));
  if (p.State.BeamPlotBeamNumbers) {
    const int mid = Rnd((sg.X(o[1].X) + sg.X(o[ClampedIndex(sg.n + 3)].X)) / 2.0);
    Put(p, mid, p.UnityPanelBase + 2, -3, ColourBlue, false, "(" + FormatInt(sg.beam) + ")");
    if (!available)
      Put(p, sg.X(o[1].X), p.UnityPanelBase - 25, -5, ColourGreen, false, Text(2275));
  }
  const double vn = o[ClampedIndex(sg.n + 2)].Y;
  if (p.ShowValues) Label(p, sg.X(o[ClampedIndex(sg.n + 2)].X) - Rnd(0.5 * MX), Yu(vn) - 8, vn);
  c.RainbowWavelengthMin = low;
  c.RainbowWavelengthMax = high;
}

// Start fresh for each beam and panel, so a segment gets at most one first and one last label.
struct ReinfLabels {
  bool first = false, last = false;
};

// Labels and marks the first value that is not zero; later calls do nothing.
void LabelFirst(CombinationBeamPage2D& p, ReinfLabels& f, int x, int y, double v) {
  if (std::fabs(v) <= 1e-5 || f.first) return;
  Label(p, x - Rnd(0.5 * p.Mapping.PlotMarginX), y, v);
  p.Canvas.CrossMarkDevice(ColourBlack, x, y);
  f.first = true;
}

// Needs a first label before it, so the zeros at the start of a beam do not trigger it. It is
// called with the value just before the curve returns to zero: 0, 120, 180, 90, 0 is labelled at
// 120 and at 90.
void LabelLast(CombinationBeamPage2D& p, ReinfLabels& f, int x, int y, double v) {
  if (std::fabs(v) <= 1e-5 || !f.first || f.last) return;
  Label(p, x - Rnd(0.5 * p.Mapping.PlotMarginX), y, v);
  p.Canvas.CrossMarkDevice(ColourBlack, x, y);
  f.last = true;
}

void DrawReinfSegment(Segment& sg, const Panel& pn, bool withReinforcement) {
  CombinationBeamPage2D& p = sg.ch.page;
  PlotCanvas& c = p.Canvas;
  const int MB = p.Mapping.PlotMarginBottom;
  const DiagramOutline& o = p.BeamPlotOutline;
  c.SetPlotPen(ColourRed, PenSolid, PenModeCopy, 1);
  const int e = pn.bottom - pn.top - p.PanelTitleHeight - 2 * MB;
  sg.yb = pn.bottom - MB;
  sg.b = pn.range.Min;
  sg.scaleY = pn.range.Max != pn.range.Min ? e / (pn.range.Max - pn.range.Min) : 1.0;
  const int y0 = sg.Y(0.0);
  const auto midX = [&] { return Rnd((sg.X(o[1].X) + sg.X(o[ClampedIndex(sg.n + 3)].X)) / 2.0); };
  // A beam without reinforcement is drawn as a line on zero over its full length, which keeps the
  // chain unbroken. The explaining text appears together with the beam number.
  if (!withReinforcement) {
    c.DeviceLine(sg.X(p.ChainOffset), y0, sg.X(p.ChainOffset + sg.ch.state.Work.BeamLength), y0);
    if (p.State.BeamPlotBeamNumbers) {
      Put(p, midX(), y0 - 2, -3, ColourBlue, false, "(" + FormatInt(sg.beam) + ")");
      Put(p, midX(), y0 - 15, -3, ColourRed, false, Text(863));
    }
    return;
  }
  ReinfLabels flags;
  const QPoint start(sg.X(o[1].X), y0);
  const auto nodes = CombinationEndNodes(sg.ch.job, sg.beam);
  if (p.State.BeamPlotNodeNumbers)
    Put(p, start.x() + 3, start.y() - Rnd(c.PlotHeight / 50.0), -3, ColourFuchsia, true,
         FormatInt(nodes[0]));
  if (p.ShowValues) LabelFirst(p, flags, start.x(), sg.Y(o[2].Y), o[2].Y);
  c.SetPlotPen(ColourRed, PenSolid, PenModeCopy, 1);
  QPoint prev = start;
  TColour rainbow = ColourRed;
  for (int i = 0; i <= sg.n; ++i) {
    const DiagramPoint& pt = o[ClampedIndex(i + 2)];
    const QPoint q(sg.X(pt.X), sg.Y(pt.Y));
    if (p.ShowValues) {
      LabelFirst(p, flags, q.x(), q.y(), pt.Y);
      if (std::fabs(pt.Y) < 1e-5 && i > 0) {
        // Value i stands in entry i + 2, so i + 1 is the value of the place before. The test on i
        // keeps the first place, which has none, out of this.
        const double before = o[ClampedIndex(i + 1)].Y;
        LabelLast(p, flags, q.x(), sg.Y(before), before);
      }
    }
    PointPen(c, ColourRed, pt.Y, pn.range, rainbow);
    c.DeviceLine(prev.x(), prev.y(), q.x(), q.y());
    Hatch(c, i, q.x(), y0, q.y(), ColourRed, c.Pen().Width);
    prev = q;
  }
  if (p.State.BeamPlotNodeNumbers)
    Put(p, prev.x(), prev.y() + 2, -3, ColourFuchsia, true, FormatInt(nodes[1]));
  c.SetPlotPen(ColourMaroon, PenDot, PenModeCopy, 1);
  c.DeviceLine(prev.x(), prev.y(), sg.X(p.ChainOffset), y0);
  c.SetPlotPen(ColourMaroon, PenSolid, PenModeCopy, 1);
  if (p.State.BeamPlotBeamNumbers)
    Put(p, midX(), y0 - 2, -3, ColourBlue, false, "(" + FormatInt(sg.beam) + ")");
}

// Draws the loaded beam in every panel of the page, starting at the current chain offset. The
// caller evaluates the beam first and moves the offset on afterwards.
void DrawBeamSegments(Chain& ch, std::int32_t beam) {
  CombinationBeamPage2D& p = ch.page;
  const Job& job = ch.job;
  TBeamEvaluation2D& s = ch.state;
  const int H = p.Canvas.PlotHeight;
  const double step = s.Work.DiagramStep;
  Segment sg{ch, beam, ch.n, step};
  const bool thread = ThreadLikeBeam2D(job, beam);
  const bool concrete = ConcreteBeam2D(job, beam);
  // Copies one distribution into the shared values and outline. Each call replaces the previous
  // one, so its segment must be drawn before the next call.
  const auto values = [&](const TKrachtsverdeling& v, bool zero) {
    for (int i = 0; i <= ch.n; ++i) p.Values[ClampedIndex(i)] = zero ? 0.0 : PlaceValue2D(v, i);
    FillOutline(p, p.Values, p.ChainOffset, step, ch.n);
  };
  switch (p.Drawn) {
    case ChainPage2D::Forces: {
      const Panel m{p.PanelTop1, p.PanelTop2, p.RangeM, ColourRed, ColourMaroon, true, true};
      const Panel v{p.PanelTop2, p.PanelTop3, p.RangeV, ColourRed, ColourMaroon, false, false};
      const Panel nf{p.PanelTop3, H, p.RangeN, ColourRed, ColourRed, false, false};
      values(s.DistributionM, thread);
      DrawValueSegment(sg, m, false, false, ColourRed, true);
      bool shifted = false;
      // The two shifted moment lines are laid over the moment just drawn, on the same panel scale.
      // If they are not available, the beam keeps its plain moment and shear curves.
      if (concrete) {
        shifted = PointChecksOf2D(s).ShiftedMomentLines2D(job, s, beam, s.DistributionM, s.DistributionV,
                                                   s.Work.BeamLength, p.Line1, p.Line2,
                                                   p.ShearLine);
        if (shifted) {
          values(p.Line1, false);
          DrawValueSegment(sg, m, true, false, ColourRed, true);
          values(p.Line2, false);
          DrawValueSegment(sg, m, true, false, ColourRed, true);
        }
      }
      values(s.DistributionV, thread);
      DrawValueSegment(sg, v, false, false, ColourRed, false);
      if (shifted && !p.ShearLine.empty()) {
        values(p.ShearLine, false);
        DrawValueSegment(sg, v, true, false, ColourRed, false);
      }
      values(s.DistributionN, false);
      DrawValueSegment(sg, nf, false, false, ColourRed, false);
      break;
    }
    case ChainPage2D::Stresses: {
      if (job.ReinforcementCalc) {
        // With concrete beams only, the page has no stress curve at all and both panels carry an
        // explaining text. The search stops at the first beam of another kind; a job without beams
        // does not count as all concrete.
        bool all = job.BeamCount > 0;
        for (std::int32_t b = 1; b <= job.BeamCount && all; ++b) all = ConcreteBeam2D(job, b);
        if (all) {
          const int W = p.Canvas.PlotWidth;
          Put(p, Rnd(0.15 * W), Rnd(0.25 * H), 0, ColourMaroon, false, Text(4857));
          Put(p, Rnd(0.15 * W), Rnd(0.75 * H), 0, ColourMaroon, false, Text(4857));
        }
        // In a mixed chain a concrete beam leaves a gap here. It still counts as a segment, and
        // the offset still moves on by its length.
        if (concrete) break;
      }
      const bool available = ChainStressCheckAvailable(job, beam);
      const Panel above{p.PanelTop1, p.StressPanelTop2, p.RangeStressAbove, ColourBlue,
                        ColourBlue, false, false};
      const Panel under{p.StressPanelTop2, H, p.RangeStressUnder, ColourBlue, ColourBlue, false,
                        false};
      // The values are worked out anew because the first pass had fewer places and the array has
      // since served other beams. When the check is missing the zeros are drawn all the same.
      if (!FillStresses(ch, false, p.Values)) CheckMissing(p);
      FillOutline(p, p.Values, p.ChainOffset, step, ch.n);
      DrawValueSegment(sg, above, false, !available, ColourFuchsia, true);
      if (!FillStresses(ch, true, p.Values)) CheckMissing(p);
      FillOutline(p, p.Values, p.ChainOffset, step, ch.n);
      DrawValueSegment(sg, under, false, !available, ColourFuchsia, true);
      break;
    }
    case ChainPage2D::UnityCheck: {
      bool available = true;
      if (!FillUnity(ch, p.Values, available)) CheckMissing(p);
      FillOutline(p, p.Values, p.ChainOffset, step, ch.n);
      DrawUnitySegment(sg, available);
      break;
    }
    case ChainPage2D::Reinforcement: {
      const Panel above{p.PanelTop1, p.StressPanelTop2, p.RangeReinfAbove, ColourRed, ColourRed,
                        false, false};
      const Panel under{p.StressPanelTop2, H, p.RangeReinfUnder, ColourRed, ColourRed, false,
                        false};
      if (!concrete) {
        DrawReinfSegment(sg, above, false);
        DrawReinfSegment(sg, under, false);
        break;
      }
      if (!FillReinforcement(ch)) CheckMissing(p);
      FillOutline(p, p.ReinfAbove, p.ChainOffset, step, ch.n);
      DrawReinfSegment(sg, above, true);
      FillOutline(p, p.ReinfUnder, p.ChainOffset, step, ch.n);
      DrawReinfSegment(sg, under, true);
      break;
    }
  }
  ++p.Segments;
}

void SizeArrays(CombinationBeamPage2D& p) {
  // One place more than there are intervals, so 201. The arrays only grow, which lets the page be
  // drawn again without a new allocation.
  const std::size_t places = DrawIntervals + 1;
  for (std::vector<double>* v : {&p.Values, &p.ReinfAbove, &p.ReinfUnder})
    if (v->size() < places) v->resize(places, 0.0);
  if (p.Marks.size() < places) p.Marks.resize(places);
  // Marks kept from an earlier drawing are reset too, since resizing touches only new entries.
  for (TKnikKipMaatgevend& m : p.Marks) m.Y = false;
}

// Everything is a fraction of the canvas size, so this must run after the canvas has started and
// before frame, axes and segments.
void Layout(CombinationBeamPage2D& p) {
  const int H = p.Canvas.PlotHeight, W = p.Canvas.PlotWidth;
  p.Mapping.PlotMarginX = Rnd(0.05 * W);
  p.Mapping.PlotMarginBottom = Rnd(0.05 * H);
  p.PanelTop1 = Rnd(0.07 * H);
  p.PanelTop2 = Rnd(0.36 * H);
  p.PanelTop3 = Rnd(0.69 * H);
  p.PanelTitleHeight = Rnd(0.04 * H);
  // For a height of 1000 this is 425 + 70 + 40 = 535, against 360 and 690 for the second and third
  // force panel.
  p.StressPanelTop2 = Rnd(0.425 * H) + p.PanelTop1 + p.PanelTitleHeight;
  p.UnityPanelTop = Rnd(0.2 * H);
  p.UnityPanelBase = H - p.Mapping.PlotMarginBottom;
}

}  // namespace

void FoldSymmetricRange(ChainRange2D& chain, double beamMin, double beamMax) {
  const auto sign = [](double v) { return v > 0.0 ? 1 : v < 0.0 ? -1 : 0; };
  // When both limits have the same sign, the larger one is mirrored so that the zero line falls
  // inside the panel. The range 20 to 80 becomes -80 to 80, and so does -80 to -20, while -20 to
  // 60 and 0 to 80 stay as they are.
  if (sign(beamMin) == sign(beamMax)) {
    if (beamMax > 0.0)
      beamMin = -beamMax;
    else
      beamMax = std::fabs(beamMin);
  }
  chain.Min = std::min(chain.Min, beamMin);
  chain.Max = std::max(chain.Max, beamMax);
}

void FinishChainRange(ChainRange2D& range, bool moment, bool part) {
  // A chain without beams (or a beam without values) has no range: 0 .. 0.
  if (!(range.Max >= range.Min) || std::fabs(range.Max) > 1e34 || std::fabs(range.Min) > 1e34)
    range = {0.0, 0.0};
  RoundForDisplay(range.Max);
  RoundForDisplay(range.Min);
  // A flat range is spread by 0.0001 so that the scale can be computed. Moments move the minimum
  // up, the others the maximum: 0 to 0 becomes 0.0001 to 0 or 0 to 0.0001. An all-zero moment line
  // thus lies at the top of its panel, an all-zero shear line at the bottom.
  if (!part || range.Max != range.Min) return;
  if (moment)
    range.Min = range.Max + 0.0001;
  else
    range.Max = range.Min + 0.0001;
}

ChainPage2D ChooseChainPage2D(const Job& job, int kindTab) {
  if (kindTab <= 0) return ChainPage2D::Forces;
  // Without the elastic check there are no stress or reinforcement pages, so every tab after the
  // forces leads to the unity check. With it, tab 2 and any tab above 3 do.
  if (!job.ElasticStressCheck) return ChainPage2D::UnityCheck;
  if (kindTab == 1) return ChainPage2D::Stresses;
  if (kindTab == 3) return ChainPage2D::Reinforcement;
  return ChainPage2D::UnityCheck;
}

bool ChainStressCheckAvailable(const Job& job, std::int32_t beam) {
  if (ConcreteBeam2D(job, beam)) return false;
  const PropertyRow row = BeamPropertyRow2D(job, beam);
  // No length is passed, as only the width and the two end heights are read here.
  const BeamSection2D section(row, PrismaticBeam2D(job, beam));
  // A modulus of zero would make the bending stress infinite, so both must be positive. A tapered
  // beam needs its width and both end heights for the same reason.
  if (section.IsPrismatic()) return row[PropModulusAbove] > 0.0 && row[PropModulusUnder] > 0.0;
  return section.Width() > 0.0 && section.HeightI() > 0.0 && section.HeightJ() > 0.0;
}

void DrawCombinationBeam2D(CombinationBeamPage2D& page, const Job& job, Results& results,
                           TBeamEvaluation2D& state, UserInterface& messages,
                           std::int32_t CaseIndex) {
  PlotCanvas& c = page.Canvas;
  // Set before anything can fail, so a drawing that breaks off reports just the segments it
  // reached.
  page.Segments = 0;
  page.Drawn = ChooseChainPage2D(job, page.KindTab);
  try {
    FillBeamResultStore2D(job, results, messages);
    state.OutputSectionCount = 25;
    SizeArrays(page);
    const TBereik& items = page.State.Display.RangeItems;
    // An empty chain gives -1, and the loops that run up to last are then skipped.
    const int last = static_cast<int>(items.size()) - 1;
    Chain ch{job, results, state, messages, page, CaseIndex};
    // Needs no canvas, so the ranges and the chain length are known even when drawing cannot
    // start.
    RangePass(ch, items, last);

    c.BeginPlotCanvas();
    if (c.Current() == nullptr) return;
    SetPlotViewport(c, 0, 0, c.PlotWidth, c.PlotHeight, false);
    Layout(page);
    const std::int32_t lastBeam = last >= 0 ? ChainBeam(job, items[ClampedIndex(last)]) : 0;
    PageFrame(page, job, lastBeam);
    // The header names the case even for an empty chain.
    state.Work.ShowBaseCases = page.BaseCaseMode;
    // Without a beam no evaluation has set the case numbers, and the header would show those of an
    // earlier run.
    if (last < 0) state.Work.ShownBaseCase = state.Work.ShownCombination = CaseIndex + 1;
    Header(page, job, state);
    PlotMapping& m = page.Mapping;
    // On a width of 1000 with margins of 50, a chain of 12 gets 75 pixels per unit of length. A
    // chain of zero length keeps the scale it had, as there is nothing to divide by.
    if (page.ChainLength != 0.0) m.PlotScaleX = (c.PlotWidth - 2 * m.PlotMarginX) / page.ChainLength;
    Axes(page);

    // From here on the beams are evaluated with 200 intervals; the ranges found with 25 are not
    // changed any more.
    ch.n = DrawIntervals;
    page.ChainOffset = 0.0;
    for (int k = 0; k <= last; ++k) {
      const std::int32_t beam = ChainBeam(job, items[ClampedIndex(k)]);
      Evaluate(ch, beam);
      DrawBeamSegments(ch, beam);
      // Moved on after drawing, because the segment code takes the offset as the start of the
      // current beam.
      page.ChainOffset += state.Work.BeamLength;
    }
  } catch (...) {
    // Any failure in evaluating or drawing ends as a notice on the page and does not reach the
    // caller. What was drawn before it stays.
    page.Notices.push_back({4466, Text(4466)});
  }
  // Also runs after a failure, so the state does not keep the coarse division of the first pass.
  state.DivisionCount = DrawIntervals;
  state.Plot3DValue = DrawIntervals;
}

}  // namespace quorv
