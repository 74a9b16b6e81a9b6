/*
 * Draws a chain of beams end to end along one common X axis, as moments, forces, stresses, unity
 * or reinforcement of one case. The work runs in two passes over the beams of the range. The first
 * computes each beam, sums the chain length and widens the page's ranges. Those ranges are then
 * settled and the bands, header and axes drawn. The second computes each beam again and draws its
 * segment at ChainBeamStart. Both passes share the page and the evaluation state, which hold one
 * beam at a time, so a segment must be drawn before the next beam is computed.
 */
#include "diagrams/combination_beam_3d.h"

#include <algorithm>
#include <cmath>

#include "beamplot2d/diagram_scaling.h"
#include "diagrams/reinforcement_pages_3d.h"
#include "diagrams/stress_pages_3d.h"
#include "model/caption_text.h"
#include "model/index_cast.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "render3d/beam_results_3d.h"

namespace quorv {

namespace {

constexpr int ChainDivisions3D = 200;
constexpr TColour ChainHeaderFill3D = MakeRGB(224, 255, 255);

int ChainRnd(double v) { return DeviceRound(v); }

// Beam numbers count from 1 while BeamNodes counts from 0, hence the beam - 1. A beam outside the
// array gives the nodes 0 and 0, which are then printed as such instead of reading past the end.
std::array<NodeNumber, 2> ChainEndNodes3D(const Job& job, std::int32_t beam) {
  if (beam < 1 || ClampedIndex(beam - 1) >= job.BeamNodes.size()) return {0, 0};
  return job.BeamNodes[ClampedIndex(beam - 1)];
}

// The range may name beams the job does not have. Both passes and the preparation in
// DrawCombinationBeamPage3D use this same test, so the summed chain length and the drawn segments
// cover the same beams.
bool ChainBeamInJob3D(const Job& job, std::int32_t beam) {
  return beam >= 1 && beam <= job.BeamCount;
}

// The size is relative to the canvas's PlotFontSize and never drops below 1, so a delta of -3
// still gives a usable font on a small page.
void ChainText(CombinationBeamPage3D& p, int x, int y, int delta, TColour colour, bool bold,
               const std::string& text) {
  PlotCanvas& c = p.Canvas;
  c.SetPlotFont(std::max(1, c.PlotFontSize + delta), colour, bold);
  c.TextOutDevice(x, y, text);
}

// Reads 0 for a place outside the vector, also for a negative one. An empty or short list is
// therefore drawn as a zero line, and the loops over 0 .. n need no size check of their own.
double PlaceOf(const std::vector<double>& v, int i) {
  return i >= 0 && ClampedIndex(i) < v.size() ? v[ClampedIndex(i)] : 0.0;
}

// ---- The computation of one beam, the same in both passes --------------------------

struct ChainRun3D {
  // The references of one draw, bundled for the helpers; nothing here is owned. caseTab counts
  // from 0, whereas the shown case numbers in the state are caseTab + 1.
  const Job& job;
  Results& results;
  TBeamEvaluation3D& state;
  UserInterface& ui;
  CombinationBeamPage3D& page;
  int caseTab;
};

// Computes the stresses of the current beam into p.Member and reduces them to one set of extremes.
// The distributions of the beam must already be in the state. BeamStress is reset first, so it
// describes this beam only; the chain's extremes are widened from it in ComputeChainBeam.
void ComputeChainBeamStresses3D(ChainRun3D& ch) {
  CombinationBeamPage3D& p = ch.page;
  ComputeStressesAlongBeam3D(p.Member, ch.job, ch.results, ch.state, ch.ui);
  ChainStressExtremes3D& b = p.BeamStress;
  b = {};
  const int n = ch.state.DivisionCount;
  // Only the elastic check widens the four stress extremes. Without it they keep their start
  // values and just the unity below is gathered.
  const bool elastic = ch.job.ElasticStressCheck;
  for (int i = 0; i <= n; ++i) {
    if (elastic) {
      const double hi = PlaceOf(p.Member.MaxStresses, i), lo = PlaceOf(p.Member.MinStresses, i);
      b.MaxOfMaxStress = std::max(b.MaxOfMaxStress, hi);
      b.MinOfMaxStress = std::min(b.MinOfMaxStress, hi);
      b.MaxOfMinStress = std::max(b.MaxOfMinStress, lo);
      b.MinOfMinStress = std::min(b.MinOfMinStress, lo);
    }
    b.Unity = std::max(b.Unity, PlaceOf(p.Member.Unities, i));
  }
}

// The required reinforcement through the 3D force plot's one routine; a
// beam without a usable reinforcement row reads 0 everywhere.
void ComputeChainBeamReinforcement3D(ChainRun3D& ch) {
  CombinationBeamPage3D& p = ch.page;
  TBeamResultsPass3D& r = ReinforcementResults3D(p.Member);
  ReinforcementOfCase3D(ch.job, ch.results, ch.state, ch.ui, ReinforcementAxes3D::Both, r);
  const std::int32_t beam = ch.state.Work.CurBeam;
  const int n = ch.state.DivisionCount;
  for (std::size_t axis = 0; axis < 2; ++axis) {
    std::vector<double>& shear = r.Reinforcement.ShearReinforcement3D[axis];
    // These flags are indexed by the beam number itself, unlike BeamNodes, which is indexed by
    // beam - 1. A beam beyond the list counts as not needing shear reinforcement.
    const auto& needed = r.Reinforcement.ShearReinforcementNeeded3D[axis];
    const bool need = ClampedIndex(beam) < needed.size() && needed[ClampedIndex(beam)];
    // The list is made long enough for the places 0 .. n, and then cleared when the beam needs no
    // shear reinforcement, so values left in it are neither drawn nor counted in the maximum.
    if (shear.size() < ClampedIndex(n + 1)) shear.resize(ClampedIndex(n + 1), 0.0);
    if (!need) std::fill(shear.begin(), shear.end(), 0.0);
  }
  // Faces 0 to 3 are the four bending lists and faces 4 and 5 the shear lists of the two axes, so
  // face 5 reads ShearReinforcement3D[1]. The page titles, axes and segments rely on this same
  // order.
  for (std::size_t face = 0; face < ChainReinforcementFaces3D; ++face) {
    const std::vector<double>& v =
        face < 4 ? r.Required[face] : r.Reinforcement.ShearReinforcement3D[face - 4];
    // The low start value never survives the loop: at least place 0 is read, and PlaceOf gives 0
    // for an empty list, so a face without values ends at 0.
    double largest = -1e28;
    for (int i = 0; i <= n; ++i) largest = std::max(largest, PlaceOf(v, i));
    p.BeamReinforcement[face] = largest;
  }
}

// Pass 1 widens the chain's extremes; pass 2 computes exactly the same
// distributions, stresses and reinforcement for the drawing.
bool ComputeChainBeam(ChainRun3D& ch, std::int32_t beam, bool firstPass) {
  // Loads one beam into the shared state and computes what the chosen tab needs. A false result
  // means the beam is skipped: pass 1 then adds no length for it, and pass 2 neither draws it nor
  // moves the chain start.
  CombinationBeamPage3D& p = ch.page;
  TBeamEvaluation3D& s = ch.state;
  const Job& job = ch.job;
  s.Work.CurBeam = beam;
  s.Work.ShowBaseCases = p.BaseCaseMode;
  const bool ok = firstPass ? ComputeShownDistributions3D(job, ch.results, s, ch.ui, false)
                            : ComputeCaseOrCombination3D(job, ch.results, s, ch.ui);
  if (!ok) return false;
  // The distance between two places: a beam of length 6 with 200 divisions gets a step of 0.03.
  s.Work.DiagramStep = s.Work.BeamLength / s.DivisionCount;
  const int T = p.KindTab;
  const bool reinf = job.ReinforcementData3D;
  // The force ranges are widened from the running extremes, with the minimum at index 0 and the
  // maximum at index 1 of each pair. The bending reinforcement tab draws no force lines and leaves
  // them out.
  if (firstPass && !(reinf && T == 2))
    for (std::size_t k = 0; k < 6; ++k) {
      ChainRange2D& r = p.Ranges.Forces[k];
      r.Min = std::min(r.Min, s.RunningExtremes3D[k][0]);
      r.Max = std::max(r.Max, s.RunningExtremes3D[k][1]);
    }
  // Tabs 0 and 1 show forces and moments only, so the stress check is not run for them. A job with
  // reinforcement data has reinforcement pages on the later tabs instead.
  if (job.StressCalculation3D && T > 1 && !reinf) {
    ComputeChainBeamStresses3D(ch);
    if (firstPass) {
      ChainStressExtremes3D& c = p.Ranges.Stress;
      const ChainStressExtremes3D& b = p.BeamStress;
      c.MaxOfMaxStress = std::max(c.MaxOfMaxStress, b.MaxOfMaxStress);
      c.MinOfMaxStress = std::min(c.MinOfMaxStress, b.MinOfMaxStress);
      c.MaxOfMinStress = std::max(c.MaxOfMinStress, b.MaxOfMinStress);
      c.MinOfMinStress = std::min(c.MinOfMinStress, b.MinOfMinStress);
      c.Unity = std::max(c.Unity, b.Unity);
    }
  }
  if (reinf && (T == 2 || T == 3)) {
    ComputeChainBeamReinforcement3D(ch);
    if (firstPass)
      for (std::size_t f = 0; f < ChainReinforcementFaces3D; ++f)
        p.Ranges.Reinforcement[f] = std::max(p.Ranges.Reinforcement[f], p.BeamReinforcement[f]);
  }
  // Set once more, so that the segment is drawn with this beam's own step whatever the stress and
  // reinforcement routines left in the state.
  s.Work.DiagramStep = s.Work.BeamLength / s.DivisionCount;
  return true;
}

// ---- Geometry, bands, titles, header --------------------------------------------------

void ChainLayout3D(CombinationBeamPage3D& p) {
  // Places are fractions of the canvas height, so the page scales with its window. With a height
  // of 1000 the three rows start at 70, 380 and 690, the two stress panels at 70 and 500, and a
  // band is 40 high.
  const int H = p.Canvas.PlotHeight;
  p.RowTop1 = ChainRnd(0.07 * H);
  p.RowTop2 = ChainRnd(0.38 * H);
  p.RowTop3 = ChainRnd(0.69 * H);
  p.PanelTop1 = ChainRnd(0.07 * H);
  p.PanelTop2 = ChainRnd(0.5 * H);
  p.BandHeight = ChainRnd(0.04 * H);
}

// A band: the fill first, then its border in red.
void ChainBand3D(CombinationBeamPage3D& p, int y0, int h, TColour fill) {
  // The border is drawn with a clear brush because a filled rectangle would cover the fill below
  // it. The fill itself depends on the display setting, the red border does not. h is a height,
  // not the lower edge.
  PlotCanvas& c = p.Canvas;
  const int W = c.PlotWidth;
  if (p.State.Display.DiagramBackgroundFill) MemberPageBand3D(c, 0, y0, W, y0 + h, fill);
  c.SetPlotPen(ColourRed, PenSolid, PenModeCopy, 1);
  c.SetPlotBrush(BrushClear, ColourWhite);
  c.RectangleDevice(0, y0, W, y0 + h);
}

// Builds the title from text numbers that follow the check settings. The timber check takes
// precedence: with it on, ElasticBucklingCheck is ignored and only BucklingCheckEC5 adds a
// buckling text. Timber on, ElasticBucklingCheck on and BucklingCheckEC5 off thus gives 1835 and
// 3530 alone.
std::string ChainUnityTitle3D(const Job& job) {
  std::string t = Text(1835);
  const auto add = [&](int no) { t += " " + Text(no); };
  if (job.ElasticStressCheck) {
    add(job.TimberCheckEC5 ? 3530 : 3529);
    if (job.ElasticBucklingCheck && !job.TimberCheckEC5) add(3531);
    else if (job.TimberCheckEC5 && job.BucklingCheckEC5) add(3532);
  } else {
    add(3533);
    if (job.BucklingCheckEC3) add(3534);
  }
  return t;
}

void DrawChainUnityTitle3D(CombinationBeamPage3D& p, const Job& job) {
  const int W = p.Canvas.PlotWidth, H = p.Canvas.PlotHeight;
  ChainText(p, ChainRnd(0.1 * W), ChainRnd(0.07 * H) + ChainRnd(0.22 * p.BandHeight), 1,
            ColourBlue, true, ChainUnityTitle3D(job));
}

void DrawChainBandsAndTitles3D(CombinationBeamPage3D& p, const Job& job) {
  PlotCanvas& c = p.Canvas;
  const int W = c.PlotWidth, H = c.PlotHeight, B = p.BandHeight;
  c.SetPlotBrush(BrushClear, ColourWhite);
  c.SetPlotPen(ColourRed, PenSolid, PenModeCopy, 1);
  c.RectangleDevice(0, 0, W, H);
  ChainBand3D(p, 0, ChainRnd(0.07 * H), ChainHeaderFill3D);
  // The logo comes after the header band, whose fill would otherwise cover it.
  c.DrawLogoBitmap();
  const bool reinf = job.ReinforcementData3D;
  const int tx = ChainRnd(0.35 * W);
  switch (p.Drawn) {
    case ChainPage3D::Moments:
    case ChainPage3D::Forces: {
      const bool moments = p.Drawn == ChainPage3D::Moments;
      const std::string unit = moments ? MomentUnit3D(job) : ForceUnit3D(job);
      // One title per row from top to bottom. The order must match the rows in DrawChainAxes3D and
      // DrawChainBeamSegment3D: Mx, My, Mz for moments and N, Vy, Vz for forces.
      const int titles[3] = {moments ? 3519 : 3522, moments ? 3520 : 3523, moments ? 3521 : 3524};
      const int tops[3] = {p.RowTop1, p.RowTop2, p.RowTop3};
      for (int k = 0; k < 3; ++k) ChainBand3D(p, tops[k], B, TitleStripFill3D);
      for (int k = 0; k < 3; ++k)
        ChainText(p, tx, tops[k] + ChainRnd(0.2 * B), -2, ColourPurple, true,
                  Text(titles[k]) + unit + " ***");
      c.SetPlotPen(ColourRed, PenSolid, PenModeCopy, 1);
      c.DeviceLine(0, ChainRnd(0.07 * H), W, ChainRnd(0.07 * H));
      if (reinf && job.ShiftedMomentLines3D)
        ChainText(p, ChainRnd(0.2 * W), ChainRnd(0.8 * B), -2, ColourBlack, false,
                  Text(moments ? 4898 : 4897));
      break;
    }
    case ChainPage3D::Stresses: {
      ChainBand3D(p, p.PanelTop2, B, TitleStripFill3D);
      ChainBand3D(p, p.PanelTop1, B, TitleStripFill3D);
      const std::string unit = job.UnitSystem.ISO_units ? "  [N/mm2]  ***" : "  [lb/in2]  ***";
      ChainText(p, tx, ChainRnd(0.07 * H) + ChainRnd(0.2 * B), -2, ColourPurple, true,
                Text(3535) + unit);
      ChainText(p, tx, ChainRnd(0.5 * H) + ChainRnd(0.2 * B), -2, ColourPurple, true,
                Text(3536) + unit);
      break;
    }
    case ChainPage3D::UnityCheck:
      ChainBand3D(p, p.PanelTop1, ChainRnd(1.5 * B), TitleStripFill3D);
      DrawChainUnityTitle3D(p, job);
      break;
    case ChainPage3D::Reinforcement: {
      const double tops[4] = {0.07, 0.3025, 0.535, 0.7675};
      const double ys[4] = {0.075, 0.3075, 0.54, 0.7725};
      // Title k belongs to reinforcement face k, so this order follows the faces filled by
      // ComputeChainBeamReinforcement3D. The first two faces share one closing text and the last
      // two another.
      const int sides[4] = {4870, 4871, 4872, 4873};
      for (double t : tops) ChainBand3D(p, ChainRnd(t * H), B, TitleStripFill3D);
      for (int k = 0; k < 4; ++k)
        ChainText(p, ChainRnd(0.1 * W), ChainRnd(ys[k] * H), -1, ColourMaroon, true,
                  Text(1720) + " " + Text(sides[k]) + Text(k < 2 ? 4876 : 4877));
      ChainText(p, ChainRnd(0.2 * W), ChainRnd(0.8 * B), -2, ColourBlack, false, Text(4843));
      break;
    }
    case ChainPage3D::ShearReinforcement:
      ChainBand3D(p, ChainRnd(0.07 * H), B, TitleStripFill3D);
      ChainBand3D(p, ChainRnd(0.535 * H), B, TitleStripFill3D);
      ChainText(p, ChainRnd(0.1 * W), ChainRnd(0.075 * H), -1, ColourMaroon, true,
                Text(4888) + Text(4876));
      ChainText(p, ChainRnd(0.1 * W), ChainRnd(0.54 * H), -1, ColourMaroon, true,
                Text(4888) + Text(4877));
      break;
    case ChainPage3D::None:
      break;
  }
}

// Writes the header over the band drawn before it. It reads ShowBaseCases and the shown case from
// the state, so both must be set by then; the page size and the text places are again fractions of
// the canvas.
void DrawChainHeader3D(CombinationBeamPage3D& p, const Job& job, const TBeamEvaluation3D& s,
                       int caseTab) {
  PlotCanvas& c = p.Canvas;
  const int W = c.PlotWidth, H = c.PlotHeight;
  c.SetPlotPen(ColourRed, PenSolid, PenModeCopy, 1);
  c.DeviceLine(ChainRnd(0.75 * W), 0, ChainRnd(0.75 * W), ChainRnd(0.07 * H));
  ChainText(p, ChainRnd(0.75 * W) + 5, ChainRnd(0.015 * H), -3, ColourRed, true,
            JobCaptionName(p.State.JobFileName));
  ChainText(p, ChainRnd(0.05 * W), ChainRnd(0.008 * H), -2, ColourBlue, true, LoadCaseLine3D(s));
  // The description starts further right for a combination than for a base case: at 240 instead of
  // 200 on a page 1000 wide.
  const double dx = s.Work.ShowBaseCases ? 0.2 : 0.24;
  const std::string description = CaseDescription3D(job, s, caseTab);
  if (!description.empty())
    ChainText(p, ChainRnd(dx * W), ChainRnd(0.008 * H), -2, ColourGray, false, description);
  if (ShowsEarthquake3D(job, s, caseTab))
    ChainText(p, ChainRnd(dx * W), ChainRnd(0.03 * H), -2, ColourGray, false, Text(4801));
  ChainText(p, ChainRnd(0.55 * W), ChainRnd(0.015 * H), -2, ColourBlue, true,
            Text(job.EccentricConnections3D ? 1994 : 1995));
  ChainText(p, ChainRnd(0.05 * W), ChainRnd(0.0375 * H), -2, ColourBlue, true,
            Text(2281) + p.State.Display.CombinationBeamText);
}

// ---- Axes ------------------------------------------------------------------------

void ArrowHeadRight(PlotCanvas& c, int x, int y, int s) {
  c.DeviceLine(x, y, x - s, y - s);
  c.DeviceLine(x, y, x - s, y + s);
}

// Device heights grow downwards, so both strokes run to y + s, below the tip.
void ArrowHeadUp(PlotCanvas& c, int x, int y, int s) {
  c.DeviceLine(x, y, x - s, y + s);
  c.DeviceLine(x, y, x + s, y + s);
}

// t is the half length of a tick and the size of the arrow heads, 1% of the canvas height. XS is
// the distance between X ticks, a tenth of the width between the margins: a width of 1000 with
// margins of 70 gives 86.
struct ChainAxisPlaces3D {
  int t, XS;
};

// Reads PlotMarginX, so the margins must have been set by DrawChainAxes3D before the steps are
// asked for.
ChainAxisPlaces3D ChainAxisSteps(const CombinationBeamPage3D& p) {
  const int W = p.Canvas.PlotWidth, H = p.Canvas.PlotHeight, mX = p.Mapping.PlotMarginX;
  return {ChainRnd(0.01 * H), ChainRnd((W - 2 * mX) / 10.0)};
}

// The eleven X ticks at height y (lines from y + up to y - down), labels at
// (x + 1, y + labelDy).
void ChainXTicks3D(CombinationBeamPage3D& p, int y, int up, int down, int labelDy) {
  PlotCanvas& c = p.Canvas;
  const ChainAxisPlaces3D a = ChainAxisSteps(p);
  const int mX = p.Mapping.PlotMarginX, F = c.PlotFontSize;
  const bool sci = p.Options.ScientificFormat;
  for (int k = 0; k <= 10; ++k) {
    const int x = mX + k * a.XS;
    c.DeviceLine(x, y + up, x, y - down);
    c.SetPlotFont(std::max(1, F - 3), ColourBlack, false);
    // The labels divide the length of the whole chain, not of a beam: a chain of 25 has labels 0,
    // 2.5, 5 and so on up to 25.
    c.TextOutDevice(x + 1, y + labelDy, ChainLabel3D(k * p.ChainLength / 10.0, sci));
  }
}

// The Y ticks of a row or stress panel: six from yA - [0.5 mB] up.
void ChainValueTicks3D(CombinationBeamPage3D& p, int xAxis, int yA, int yT, double lo, double hi) {
  // Divides the range in five equal steps from lo at the bottom to hi at the top. A range of -1 ..
  // 1 is labelled -1, -0.6, -0.2, 0.2, 0.6 and 1, so zero need not have a tick of its own.
  PlotCanvas& c = p.Canvas;
  const int mB = p.Mapping.PlotMarginBottom, t = ChainAxisSteps(p).t;
  const int YS = ChainRnd((yA - yT - mB) / 5.0);
  const bool sci = p.Options.ScientificFormat;
  for (int k = 0; k <= 5; ++k) {
    const int y = yA - ChainRnd(0.5 * mB) - k * YS;
    c.DeviceLine(xAxis + t, y, xAxis - t, y);
    c.SetPlotFont(std::max(1, c.PlotFontSize - 3), ColourBlack, false);
    c.TextOutDevice(1, y, ChainLabel3D(lo + k * (hi - lo) / 5.0, sci));
  }
}

void ChainAxisFont(CombinationBeamPage3D& p, TColour colour) {
  p.Canvas.SetPlotFont(std::max(1, p.Canvas.PlotFontSize - 3), colour, false);
}

// Axes of one row between its top Y0 and the top Y1 of the next row; the last row takes the canvas
// height as Y1. The range must already be settled, as its ends become the value labels.
void ChainRowAxes3D(CombinationBeamPage3D& p, int Y0, int Y1, int title, const ChainRange2D& r) {
  PlotCanvas& c = p.Canvas;
  const int W = c.PlotWidth, mX = p.Mapping.PlotMarginX, mB = p.Mapping.PlotMarginBottom;
  const int t = ChainAxisSteps(p).t, xA = ChainRnd(0.5 * mX);
  const int yA = Y1 - ChainRnd(0.65 * mB), yT = ChainRnd(0.5 * mB) + Y0 + p.BandHeight;
  c.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 1);
  ChainAxisFont(p, ColourPurple);
  c.DeviceLine(xA, yA, W - xA, yA);
  ArrowHeadRight(c, W - xA, yA, t);
  c.TextOutDevice(ChainRnd(0.95 * W), yA, Text(1986));
  ChainXTicks3D(p, yA, t, t, 1);
  c.DeviceLine(xA, yA, xA, yT);
  ArrowHeadUp(c, xA, yT, t);
  // The ticks leave the font black, so the title colour has to be set again here.
  ChainAxisFont(p, ColourPurple);
  c.TextOutDevice(5, yT - ChainRnd(0.55 * p.BandHeight), Text(title));
  ChainValueTicks3D(p, xA, yA, yT, r.Min, r.Max);
}

// The value ticks coincide with the scale of DrawChainRowSegment3D. For a height of 1000 and a
// bottom margin of 70, the minimum panel has yA 965 and yT 575: the lowest tick lies at 930 and
// the highest 320 above it, at 610. The segment puts the ends of its range at the same heights, so
// a change to either calculation needs the other.
void ChainStressAxes3D(CombinationBeamPage3D& p, bool minimum) {
  PlotCanvas& c = p.Canvas;
  const int W = c.PlotWidth, H = c.PlotHeight;
  const int mX = p.Mapping.PlotMarginX, mB = p.Mapping.PlotMarginBottom;
  const int t = ChainAxisSteps(p).t, xA = ChainRnd(0.6 * mX), xE = W - ChainRnd(0.4 * mX);
  const int yA = minimum ? H - ChainRnd(0.5 * mB) : p.PanelTop2 - ChainRnd(0.5 * mB);
  const int yT = ChainRnd(0.5 * mB) + (minimum ? p.PanelTop2 : p.PanelTop1) + p.BandHeight;
  // Only the X axis line and its ticks are lifted by 10 in the lower panel. The value ticks keep
  // using yA, as they must stay on the scale of the curve.
  const int yX = minimum ? yA - 10 : yA;
  const ChainStressExtremes3D& s = p.Ranges.Stress;
  c.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 1);
  ChainAxisFont(p, ColourPurple);
  c.DeviceLine(xA, yX, xE, yX);
  ArrowHeadRight(c, xE, yX, t);
  c.TextOutDevice(ChainRnd(0.95 * W), yX, Text(1986));
  ChainXTicks3D(p, yX, t, t, minimum ? 3 : 1);
  c.DeviceLine(xA, yX, xA, yT);
  ArrowHeadUp(c, xA, yT, t);
  ChainAxisFont(p, ColourPurple);
  c.TextOutDevice(ChainRnd(0.1 * mX), yT - ChainRnd(0.55 * p.BandHeight), Text(2175));
  if (minimum)
    ChainValueTicks3D(p, xA, yA, yT, s.MinOfMinStress, s.MaxOfMinStress);
  else
    ChainValueTicks3D(p, xA, yA, yT, s.MinOfMaxStress, s.MaxOfMaxStress);
}

// The unit of length behind the shear reinforcement area. A UnitNo outside 1 to 4 gives no suffix,
// and the axis then shows the area unit alone.
std::string ChainShearSuffix3D(const Job& job) {
  const int unit = job.UnitSystem.UnitNo;
  if (unit == 1 || unit == 3) return " /'m";
  if (unit == 2 || unit == 4) return " /'mm";
  return std::string();
}

void DrawChainReinforcementXAxis3D(CombinationBeamPage3D& p, int a) {
  PlotCanvas& c = p.Canvas;
  const int W = c.PlotWidth, H = c.PlotHeight, mX = p.Mapping.PlotMarginX;
  const int t = ChainAxisSteps(p).t;
  const int xA = ChainRnd(0.6 * mX), xE = W - ChainRnd(0.4 * mX);
  c.DeviceLine(xA, a, xE, a);
  ArrowHeadRight(c, xE, a, t);
  ChainAxisFont(p, ColourPurple);
  c.TextOutDevice(ChainRnd(0.96 * W), a - ChainRnd(0.03 * H), Text(1986));
  // Shifting the ticks up by their own half length makes them stand on the axis instead of
  // crossing it. With a height of 1000 and the axis at 280 they run from 280 to 260, and the
  // labels start at 280.
  ChainXTicks3D(p, a - ChainRnd(0.01 * H), t, t, ChainRnd(0.01 * H));
}

// Draws the value axis from 0 at height a up to max. Bending pages stack four diagrams and shear
// pages two, hence the half height for bending.
void DrawChainReinforcementYAxis3D(CombinationBeamPage3D& p, const Job& job, int a, double max) {
  PlotCanvas& c = p.Canvas;
  const int H = c.PlotHeight, mX = p.Mapping.PlotMarginX;
  const int t = ChainAxisSteps(p).t, xA = ChainRnd(0.6 * mX);
  const bool bending = p.KindTab == 2;
  ChainAxisFont(p, ColourPurple);
  const int top = a - ChainRnd((bending ? 0.155 : 0.31) * H);
  c.DeviceLine(xA, a, xA, top);
  ArrowHeadUp(c, xA, top, t);
  c.TextOutDevice(ChainRnd(0.1 * mX), a - ChainRnd((bending ? 0.175 : 0.35) * H),
                  Text(2067) + " [mm2]" + (bending ? std::string() : ChainShearSuffix3D(job)));
  // These two height factors return in DrawChainReinforcementSegmentAt3D, and must stay equal
  // there or the curve leaves its scale. For shear on a height of 1000 the ticks are 55 apart and
  // max lies 275 above the axis.
  const int YS = ChainRnd((bending ? 0.1375 : 0.275) * H / 5.0);
  const bool sci = p.Options.ScientificFormat;
  for (int k = 0; k <= 5; ++k) {
    const int y = a - k * YS;
    c.DeviceLine(xA + t, y, xA - t, y);
    c.SetPlotFont(std::max(1, c.PlotFontSize - 3), ColourBlack, false);
    c.TextOutDevice(1, y - t, ChainLabel3D(k * max / 5.0, sci));
  }
}

// Eleven ticks from 0 to the largest unity of the chain, between H - mB and 0.2 H.
// DrawChainUnitySegmentAt3D scales with the same two heights. With a height of 1000 and a margin
// of 70 the ticks are 73 apart, and the tick of the largest unity lies at 200.
void DrawChainUnityAxes3D(CombinationBeamPage3D& p) {
  PlotCanvas& c = p.Canvas;
  const int W = c.PlotWidth, H = c.PlotHeight;
  const int mX = p.Mapping.PlotMarginX, mB = p.Mapping.PlotMarginBottom;
  const int yA = H - mB, yT = ChainRnd(0.2 * H), t = ChainAxisSteps(p).t;
  const int xA = ChainRnd(0.5 * mX);
  c.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 1);
  ChainAxisFont(p, ColourMaroon);
  c.DeviceLine(xA, yA, W - xA, yA);
  ArrowHeadRight(c, W - xA, yA, t);
  c.TextOutDevice(ChainRnd(0.96 * W), yA - 3 * t, Text(1986));
  ChainXTicks3D(p, yA, t, t, 1);
  const int top = yT - ChainRnd(0.04 * H);
  c.DeviceLine(xA, yA, xA, top);
  ArrowHeadUp(c, xA, top, t);
  ChainAxisFont(p, ColourMaroon);
  c.TextOutDevice(5, yT - ChainRnd(0.065 * H), Text(1835));
  const int YS = ChainRnd((yA - yT) / 10.0);
  const double U = std::fabs(p.Ranges.Stress.Unity);
  const bool sci = p.Options.ScientificFormat;
  for (int k = 0; k <= 10; ++k) {
    const int y = yA - k * YS;
    c.SetPlotFont(std::max(1, c.PlotFontSize - 3), ColourBlack, false);
    c.TextOutDevice(1, y, ChainLabel3D(k * U / 10.0, sci));
    c.DeviceLine(xA + t, y, xA - t, y);
  }
}

// Sets the margins and the X scale that every later tick and segment reads, so it must run after
// pass 1 has summed the chain length and before the first segment.
void DrawChainAxes3D(CombinationBeamPage3D& p, const Job& job) {
  PlotCanvas& c = p.Canvas;
  PlotMapping& m = p.Mapping;
  const int W = c.PlotWidth, H = c.PlotHeight;
  m.PlotMarginX = ChainRnd(0.07 * W);
  m.PlotMarginBottom = ChainRnd(0.07 * H);
  // Fits the whole chain between the margins: a width of 1000 with margins of 70 and a chain of 20
  // gives 43 per unit of length. A chain without length keeps the scale it had, which avoids a
  // division by zero.
  if (p.ChainLength != 0.0) m.PlotScaleX = (W - 2 * m.PlotMarginX) / p.ChainLength;
  c.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 1);
  const auto& f = p.Ranges.Forces;
  switch (p.Drawn) {
    case ChainPage3D::Moments:
      ChainRowAxes3D(p, p.RowTop1, p.RowTop2, 3528, f[ChainMx]);
      ChainRowAxes3D(p, p.RowTop2, p.RowTop3, 3511, f[ChainMy]);
      ChainRowAxes3D(p, p.RowTop3, H, 3515, f[ChainMz]);
      break;
    case ChainPage3D::Forces:
      ChainRowAxes3D(p, p.RowTop1, p.RowTop2, 2261, f[ChainN]);
      ChainRowAxes3D(p, p.RowTop2, p.RowTop3, 3514, f[ChainVy]);
      ChainRowAxes3D(p, p.RowTop3, H, 3518, f[ChainVz]);
      break;
    case ChainPage3D::Reinforcement: {
      // The heights of the four X axes. DrawChainBeamSegment3D holds the same numbers for the
      // curves, and both lists must change together.
      const double bottoms[4] = {0.28, 0.5125, 0.745, 0.9775};
      for (std::size_t k = 0; k < 4; ++k) {
        c.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 1);
        DrawChainReinforcementXAxis3D(p, ChainRnd(bottoms[k] * H));
        DrawChainReinforcementYAxis3D(p, job, ChainRnd(bottoms[k] * H), p.Ranges.Reinforcement[k]);
      }
      break;
    }
    case ChainPage3D::ShearReinforcement:
      for (std::size_t k = 0; k < 2; ++k) {
        const int a = ChainRnd((k == 0 ? 0.5 : 0.965) * H);
        c.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 1);
        DrawChainReinforcementXAxis3D(p, a);
        DrawChainReinforcementYAxis3D(p, job, a, p.Ranges.Reinforcement[4 + k]);
      }
      break;
    case ChainPage3D::Stresses:
      ChainStressAxes3D(p, false);
      ChainStressAxes3D(p, true);
      break;
    case ChainPage3D::UnityCheck:
    case ChainPage3D::None:
      break;  // the unity axes come with each beam's segment
  }
}

// ---- Segments ------------------------------------------------------------------

struct ChainSegment3D {
  // What a segment routine needs to draw one beam. X turns a distance along the chain, not along
  // the beam, into a device place: with scale 43 and margin 70, distance 10 lands at 500.
  CombinationBeamPage3D& page;
  const Job& job;
  std::int32_t beam;
  int n;
  int X(double x) const { return ChainRnd(x * page.Mapping.PlotScaleX) + page.Mapping.PlotMarginX; }
};

// Points 1 .. n + 3 of the outline buffer: the base value B at both ends,
// place i at point i + 2, along the chain from ChainBeamStart.
void FillChainOutlineAt3D(CombinationBeamPage3D& p, const std::vector<double>& v, double B,
                          double step, int n) {
  // Index 0 is not written and n + 3 is the highest index used, so the caller keeps n + 3 inside
  // the buffer. With start 4, step 0.03 and n 200, place 200 is point 202 at distance 10, and
  // point 203 closes the outline at that same distance.
  DiagramOutline& o = p.Member.Outline;
  const double x0 = p.ChainBeamStart;
  o[1] = {x0, B};
  for (int i = 0; i <= n; ++i) o[ClampedIndex(i + 2)] = {x0 + i * step, PlaceOf(v, i)};
  o[ClampedIndex(n + 3)] = {x0 + n * step, B};
}

// Only the values of points 2 .. n + 2 (the shifted and design lines).
void ReplaceChainValues3D(CombinationBeamPage3D& p, const std::vector<double>& v, int n) {
  // The distances and the two end points stay from the last fill, so FillChainOutlineAt3D must
  // have run for this beam just before.
  for (int i = 0; i <= n; ++i) p.Member.Outline[ClampedIndex(i + 2)].Y = PlaceOf(v, i);
}

// The kind decides where the base line and the node and beam numbers go: at value zero for a row,
// at a fixed height for the two stress panels.
enum class RowKind3D { Row, MaxStress, MinStress };

struct RowSpec3D {
  // Y0 and Y1 are the top and bottom of the row including its title band, and range is the settled
  // range of the whole chain, so that neighbouring beams join at one scale.
  int Y0, Y1;
  ChainRange2D range;
  bool labelRule;  // rows 2 and 3: labels only with Labels and |v| > 1e-10
  bool labels;
  RowKind3D kind;
};

// Rows and stress panels: the segment of the outline buffer at the chain's
// scale of the row.
void DrawChainRowSegment3D(ChainSegment3D& sg, const RowSpec3D& r,
                           const std::vector<double>* unity = nullptr) {
  CombinationBeamPage3D& p = sg.page;
  PlotCanvas& c = p.Canvas;
  const DiagramOutline& o = p.Member.Outline;
  const int W = c.PlotWidth, H = c.PlotHeight, F = c.PlotFontSize;
  const int mB = p.Mapping.PlotMarginBottom;
  const int n = sg.n;
  const double lo = r.range.Min, hi = r.range.Max;
  c.SetPlotPen(ColourRed, PenSolid, PenModeCopy, 1);
  // The height left after the band and two margins is spread over the range. Row 1 on a height of
  // 1000 runs from 70 to 380; with margin 70, band 40 and range -50 .. 50 the scale is 130 / 100 =
  // 1.3, so 50 lies at 180, 0 at 245 and -50 at 310. A range without size takes scale 1 instead of
  // dividing by zero.
  const double sy = hi != lo ? (r.Y1 - 2 * mB - r.Y0 - p.BandHeight) / (hi - lo) : 1.0;
  p.Mapping.PlotScaleY = sy;
  const auto Y = [&](double v) { return r.Y1 - mB - ChainRnd((v - lo) * sy); };
  const bool sci = p.Options.ScientificFormat;
  // Rows with the label rule leave out values that are practically zero. The shifted lines come
  // with labels off, so they add a curve but no numbers.
  const auto shown = [&](double v) {
    return p.ShowValues && (!r.labelRule || (r.labels && std::fabs(v) > 1e-10));
  };
  const auto nodes = ChainEndNodes3D(sg.job, sg.beam);
  int cx = sg.X(o[1].X), cy = Y(o[1].Y);
  // The height of the outline's base value, kept because cy moves along with the curve while the
  // hatch lines must all end here.
  const int yBase = cy;
  const bool minStress = r.kind == RowKind3D::MinStress;
  const int minLabelY = H - ChainRnd(1.1 * mB);
  TColour nodeJColour = ColourFuchsia;
  if (p.State.BeamPlotNodeNumbers) {
    c.SetPlotFont(std::max(1, F - 3), ColourFuchsia, true);
    c.TextOutDevice(cx + 3, (minStress ? minLabelY : cy) - ChainRnd(H / 50.0),
                    FormatInt(nodes[0]));
  }
  if (shown(o[2].Y)) {
    c.SetPlotFont(std::max(1, F - 3), ColourRed, true);
    c.TextOutDevice(cx - ChainRnd(0.02 * W), Y(o[2].Y), ChainLabel3D(o[2].Y, sci));
    nodeJColour = ColourRed;
  }
  // Starts at point 1 and draws up to each next point: first the rise from the base value to place
  // 0, last the return to the base at n + 3. The rainbow colour is set up to n + 2 only, as the
  // closing stroke is not a place.
  for (int k = 2; k <= n + 3; ++k) {
    const DiagramPoint& pt = o[ClampedIndex(k)];
    const int x = sg.X(pt.X), y = Y(pt.Y);
    if (c.RainbowColoursOn && k <= n + 2 && hi != lo)
      c.SetPlotPen(c.RainbowColourOf((pt.Y - lo) / (hi - lo)), PenSolid, PenModeCopy,
                   c.HatchingOn ? c.PlotPenWidth : 3);
    const bool gap = minStress && unity != nullptr && k <= n + 1 && PlaceOf(*unity, k - 1) > 1.0;
    if (!gap) c.DeviceLine(cx, cy, x, y);
    // Place 0 is not hatched. Without rainbow colours only each tenth place is: with n 200 these
    // are the places 10, 20 .. 200, twenty lines.
    if (c.HatchingOn && k > 2 && (c.RainbowColoursOn || (k - 2) % 10 == 0)) {
      // The pen is copied before it is changed, so that a rainbow hatch line keeps the colour of
      // the stroke it belongs to. Afterwards red is put back, or the next plain stroke would be
      // silver.
      const PlotPen pen = c.Pen();
      if (c.RainbowColoursOn)
        c.SetPlotPen(pen.Colour, PenSolid, PenModeCopy, c.PlotPenWidth);
      else
        c.SetPlotPen(ColourSilver, PenSolid, PenModeCopy, 1);
      c.DeviceLine(x, y, x, yBase);
      c.SetPlotPen(ColourRed, PenSolid, PenModeCopy, 1);
    }
    cx = x;
    cy = y;
  }
  // The base line and the places of the node J and beam labels.
  int baseY = Y(0.0), labelY = Y(0.0) + 2, nodeJY = cy + 2, nodeJX = cx;
  if (r.kind == RowKind3D::MaxStress) {
    // The outline starts and ends on this same height in a stress panel, because its base value is
    // the lowest maximum in the upper panel and the highest minimum in the lower one. The dotted
    // base line is therefore horizontal: at 610 in the lower panel for a height of 1000, margin 70
    // and band 40.
    baseY = p.PanelTop2 - mB;
    labelY = nodeJY = baseY + 2;
  } else if (minStress) {
    baseY = p.PanelTop2 + p.BandHeight + mB;
    labelY = nodeJY = minLabelY + 2;
  }
  if (p.State.BeamPlotNodeNumbers) {
    c.SetPlotFont(std::max(1, F - 3), r.labelRule ? nodeJColour : ColourFuchsia, true);
    c.TextOutDevice(nodeJX, nodeJY, FormatInt(nodes[1]));
  }
  c.SetPlotPen(ColourMaroon, PenDot, PenModeCopy, 1);
  c.DeviceLine(cx, cy, sg.X(p.ChainBeamStart), baseY);
  c.SetPlotPen(ColourMaroon, PenSolid, PenModeCopy, 1);
  if (p.State.BeamPlotBeamNumbers) {
    c.SetPlotFont(std::max(1, F - 3), ColourBlue, false);
    c.TextOutDevice(ChainRnd((sg.X(o[1].X) + sg.X(o[ClampedIndex(n + 3)].X)) * 0.5), labelY,
                    "(" + FormatInt(sg.beam) + ")");
  }
  const double vn = o[ClampedIndex(n + 2)].Y;
  if (shown(vn)) {
    c.SetPlotFont(std::max(1, F - 3), ColourRed, true);
    c.TextOutDevice(sg.X(o[ClampedIndex(n + 2)].X) - ChainRnd(0.02 * W), Y(vn),
                    ChainLabel3D(vn, sci));
  }
}

// Draws the unity of one beam from the outline passed in, at the scale of the largest unity of the
// chain. It needs the margins and X scale of DrawChainAxes3D and the settled Ranges.Stress.Unity.
void DrawChainUnitySegmentAt3D(ChainSegment3D& sg, const DiagramOutline& o) {
  CombinationBeamPage3D& p = sg.page;
  PlotCanvas& c = p.Canvas;
  const int W = c.PlotWidth, H = c.PlotHeight, F = c.PlotFontSize;
  const int mX = p.Mapping.PlotMarginX, mB = p.Mapping.PlotMarginBottom;
  const int n = sg.n;
  // The loop below narrows the canvas's rainbow band per stroke to tell values under and over 1
  // apart. The old bounds are kept here and put back at the end, since the canvas is also used by
  // other drawing.
  const int low = c.RainbowWavelengthMin, high = c.RainbowWavelengthMax;
  c.SetPlotPen(ColourBlue, PenSolid, PenModeCopy, 1);
  const double U = p.Ranges.Stress.Unity;
  const int yB = H - mB, top = ChainRnd(0.2 * H);
  const double sy = U != 0.0 ? (yB - top) / U : 1.0;
  p.Mapping.PlotScaleY = sy;
  const auto Y = [&](double v) { return yB - ChainRnd(v * sy); };
  const auto nodes = ChainEndNodes3D(sg.job, sg.beam);
  int cx = sg.X(o[1].X), cy = yB;
  c.SetPlotFont(std::max(1, F - 3), ColourFuchsia, true);
  if (p.State.BeamPlotNodeNumbers) c.TextOutDevice(cx + 3, yB - ChainRnd(H / 50.0), FormatInt(nodes[0]));
  for (int k = 2; k <= n + 3; ++k) {
    const double v = o[ClampedIndex(k)].Y;
    c.SetPlotPen(v > 1.0 ? ColourRed : ColourGreen, PenSolid, PenModeCopy, 1);
    if (c.RainbowColoursOn) {
      c.RainbowWavelengthMin = v >= 1.0 ? 620 : 495;
      c.RainbowWavelengthMax = v >= 1.0 ? 750 : 570;
      if (k <= n + 2 && U != 0.0)
        c.SetPlotPen(c.RainbowColourOf(v / U), PenSolid, PenModeCopy,
                     c.HatchingOn ? c.PlotPenWidth : 3);
    }
    const int x = sg.X(o[ClampedIndex(k)].X), y = Y(v);
    c.DeviceLine(cx, cy, x, y);
    if (c.HatchingOn && k > 2 && (c.RainbowColoursOn || (k - 2) % 10 == 0)) {
      const PlotPen pen = c.Pen();
      if (c.RainbowColoursOn)
        c.SetPlotPen(pen.Colour, PenSolid, PenModeCopy, c.PlotPenWidth);
      else
        c.SetPlotPen(ColourSilver, PenSolid, PenModeCopy, 1);
      c.DeviceLine(x, y, x, yB);
    }
    cx = x;
    cy = y;
  }
  // The limit line appears only when the scale reaches past 1, as it would otherwise lie above the
  // diagram. With a height of 1000, a margin of 70 and a largest unity of 1.25 the scale is 730 /
  // 1.25 = 584, which puts the line at 346.
  if (U > 1.0) {
    c.SetPlotPen(ColourRed, PenDot, PenModeCopy, 1);
    c.DeviceLine(mX, Y(1.0), W - mX, Y(1.0));
  }
  if (p.State.BeamPlotNodeNumbers) {
    c.SetPlotFont(std::max(1, F - 3), ColourRed, true);
    c.TextOutDevice(cx, cy + 2, FormatInt(nodes[1]));
  }
  if (p.State.BeamPlotBeamNumbers) {
    c.SetPlotFont(std::max(1, F - 3), ColourBlue, false);
    c.TextOutDevice(ChainRnd((sg.X(o[1].X) + sg.X(o[ClampedIndex(n + 3)].X)) * 0.5), yB + 2,
                    "(" + FormatInt(sg.beam) + ")");
  }
  if (p.ShowValues) {
    const bool sci = p.Options.ScientificFormat;
    c.SetPlotFont(std::max(1, F - 3), ColourRed, true);
    const double v0 = o[2].Y, vn = o[ClampedIndex(n + 2)].Y;
    c.TextOutDevice(sg.X(o[1].X) - ChainRnd(0.5 * mX), Y(v0) - 8, ChainLabel3D(v0, sci));
    // The place of the last label is measured from [1.2 mX], as the page
    // has always placed it.
    c.TextOutDevice(ChainRnd(1.2 * mX) +
                        ChainRnd(o[ClampedIndex(n + 2)].X * p.Mapping.PlotScaleX) -
                        ChainRnd(0.5 * mX),
                    Y(vn) - 8, ChainLabel3D(vn, sci));
  }
  c.RainbowWavelengthMin = low;
  c.RainbowWavelengthMax = high;
}

// Draws one face from Member.Outline, with zero at the height bottom and max at the top of the
// scale. max is the chain's maximum for that face, so all beams share one scale; a maximum of 0
// takes scale 1.
void DrawChainReinforcementSegmentAt3D(ChainSegment3D& sg, int bottom, double max) {
  CombinationBeamPage3D& p = sg.page;
  PlotCanvas& c = p.Canvas;
  const DiagramOutline& o = p.Member.Outline;
  const int W = c.PlotWidth, H = c.PlotHeight, F = c.PlotFontSize;
  const int n = sg.n, a = bottom;
  c.SetPlotPen(ColourRed, PenSolid, PenModeCopy, 1);
  const int h = ChainRnd((p.KindTab == 2 ? 0.1375 : 0.275) * H);
  const double sy = max != 0.0 ? h / max : 1.0;
  p.Mapping.PlotScaleY = sy;
  const auto Y = [&](double v) { return a - ChainRnd(v * sy); };
  const bool sci = p.Options.ScientificFormat;
  const auto nodes = ChainEndNodes3D(sg.job, sg.beam);
  int cx = sg.X(o[1].X), cy = Y(o[1].Y);
  if (p.State.BeamPlotNodeNumbers) {
    c.SetPlotFont(std::max(1, F - 3), ColourFuchsia, true);
    c.TextOutDevice(cx + 3, cy - ChainRnd(H / 50.0), FormatInt(nodes[0]));
  }
  // Labels mark where reinforcement begins and where it stops, each once per beam. For the values
  // 0, 120, 150, 80, 0 the label 120 is written at the first positive value and 80 because the
  // next one is zero.
  bool first = false, end = false;
  const auto label = [&](double v) {
    c.SetPlotFont(std::max(1, F - 3), ColourRed, true);
    c.TextOutDevice(cx - ChainRnd(0.02 * W), Y(v), ChainLabel3D(v, sci));
    c.CrossMarkDevice(ColourBlack, cx, Y(v));
  };
  for (int k = 2; k <= n + 3; ++k) {
    const double v = o[ClampedIndex(k)].Y;
    if (p.ShowValues) {
      if (!first && v > 1e-10) {
        label(v);
        first = true;
      }
      if (first && !end && k < n + 2 && o[ClampedIndex(k + 1)].Y < 1e-28) {
        label(v);
        end = true;
      }
    }
    const int x = sg.X(o[ClampedIndex(k)].X), y = Y(v);
    if (c.RainbowColoursOn && k <= n + 2 && max != 0.0)
      c.SetPlotPen(c.RainbowColourOf(v / max), PenSolid, PenModeCopy,
                   c.HatchingOn ? c.PlotPenWidth : 3);
    c.DeviceLine(cx, cy, x, y);
    if (c.HatchingOn && k > 2 && (c.RainbowColoursOn || (k - 2) % 10 == 0)) {
      const PlotPen pen = c.Pen();
      if (c.RainbowColoursOn)
        c.SetPlotPen(pen.Colour, PenSolid, PenModeCopy, c.PlotPenWidth);
      else
        c.SetPlotPen(ColourSilver, PenSolid, PenModeCopy, 1);
      c.DeviceLine(x, y, x, Y(o[1].Y));
      c.SetPlotPen(ColourRed, PenSolid, PenModeCopy, 1);
    }
    cx = x;
    cy = y;
  }
  if (p.State.BeamPlotNodeNumbers) {
    c.SetPlotFont(std::max(1, F - 3), ColourFuchsia, true);
    c.TextOutDevice(cx, a + 2, FormatInt(nodes[1]));
  }
  c.SetPlotPen(ColourMaroon, PenDot, PenModeCopy, 1);
  c.DeviceLine(cx, cy, sg.X(p.ChainBeamStart), a);
  c.SetPlotPen(ColourMaroon, PenSolid, PenModeCopy, 1);
  if (p.State.BeamPlotBeamNumbers) {
    c.SetPlotFont(std::max(1, F - 3), ColourBlue, false);
    c.TextOutDevice(ChainRnd((sg.X(o[1].X) + sg.X(o[ClampedIndex(n + 3)].X)) * 0.5),
                    a - ChainRnd(0.025 * H), "(" + FormatInt(sg.beam) + ")");
  }
  // When the reinforcement runs on to the last place, the loop found no stop, and the value at the
  // beam end is labelled here instead.
  const double vn = o[ClampedIndex(n + 2)].Y;
  if (p.ShowValues && !end && vn > 1e-10) {
    c.SetPlotFont(std::max(1, F - 3), ColourRed, true);
    c.TextOutDevice(sg.X(o[ClampedIndex(n + 2)].X) - ChainRnd(0.02 * W), Y(vn),
                    ChainLabel3D(vn, sci));
  }
}

// The unity values of the segment: the driver's unity in every mode, with
// the buckling checks the title names.
void DrawChainUnity3D(ChainSegment3D& sg, const TBeamEvaluation3D& s) {
  CombinationBeamPage3D& p = sg.page;
  FillChainOutlineAt3D(p, p.Member.Unities, 0.0, s.Work.DiagramStep, sg.n);
  DrawChainUnityAxes3D(p);
  // The unity outline is kept on the page apart from Member.Outline, which is the shared buffer of
  // all segment routines. It holds the beam drawn last.
  p.UnityOutline = p.Member.Outline;
  DrawChainUnitySegmentAt3D(sg, p.UnityOutline);
}

// Draws the beam that ComputeChainBeam has just put into the state, at ChainBeamStart. Nothing is
// recomputed here except the shifted lines; distributions, stresses and reinforcement are read as
// that call left them.
void DrawChainBeamSegment3D(ChainRun3D& ch) {
  CombinationBeamPage3D& p = ch.page;
  TBeamEvaluation3D& s = ch.state;
  const Job& job = ch.job;
  PlotCanvas& c = p.Canvas;
  const int H = c.PlotHeight, W = c.PlotWidth;
  const int n = s.DivisionCount;
  ChainSegment3D sg{p, job, s.Work.CurBeam, n};
  const double step = s.Work.DiagramStep;
  const auto& f = p.Ranges.Forces;
  const bool shiftedLines = job.ReinforcementData3D && job.ShiftedMomentLines3D;
  std::array<bool, 2> shifted{false, false};
  // The shifted lines belong to the moment and force pages only. The first flag goes with
  // ShiftedY, drawn in the My and Vy rows, the second with ShiftedZ in the Mz and Vz rows; a false
  // flag leaves out the overlay.
  if (shiftedLines && (p.Drawn == ChainPage3D::Moments || p.Drawn == ChainPage3D::Forces)) {
    p.Member.CalculatedResults = &ch.results;
    p.Member.Messages = &ch.ui;
    shifted = ComputeShiftedLines3D(p.Member, job, s);
  }
  const auto row = [&](const TKrachtsverdeling& v, int Y0, int Y1, ChainForce3D q, bool rule,
                       bool labels) {
    FillChainOutlineAt3D(p, v, 0.0, step, n);
    DrawChainRowSegment3D(sg, {Y0, Y1, f[q], rule, labels, RowKind3D::Row});
  };
  // Draws a second curve over the row just drawn. It reuses the distances that row put in the
  // outline, so it must directly follow the row of the same beam.
  const auto overlay = [&](const std::vector<double>& v, int Y0, int Y1, ChainForce3D q) {
    ReplaceChainValues3D(p, v, n);
    DrawChainRowSegment3D(sg, {Y0, Y1, f[q], true, false, RowKind3D::Row});
  };
  switch (p.Drawn) {
    case ChainPage3D::Moments:
      row(s.DistributionM, p.RowTop1, p.RowTop2, ChainMx, false, true);
      row(s.DistributionMy, p.RowTop2, p.RowTop3, ChainMy, true, true);
      if (shifted[0]) {
        overlay(p.Member.ShiftedY.LineMax, p.RowTop2, p.RowTop3, ChainMy);
        overlay(p.Member.ShiftedY.LineMin, p.RowTop2, p.RowTop3, ChainMy);
      }
      row(s.DistributionMz, p.RowTop3, H, ChainMz, true, true);
      if (shifted[1]) {
        overlay(p.Member.ShiftedZ.LineMax, p.RowTop3, H, ChainMz);
        overlay(p.Member.ShiftedZ.LineMin, p.RowTop3, H, ChainMz);
      }
      break;
    case ChainPage3D::Forces:
      row(s.DistributionN, p.RowTop1, p.RowTop2, ChainN, false, true);
      row(s.DistributionVy, p.RowTop2, p.RowTop3, ChainVy, true, true);
      if (shifted[0]) overlay(p.Member.ShiftedY.ShearLine, p.RowTop2, p.RowTop3, ChainVy);
      row(s.DistributionVz, p.RowTop3, H, ChainVz, true, true);
      if (shifted[1]) overlay(p.Member.ShiftedZ.ShearLine, p.RowTop3, H, ChainVz);
      break;
    case ChainPage3D::Reinforcement:
    case ChainPage3D::ShearReinforcement: {
      TBeamResultsPass3D& r = ReinforcementResults3D(p.Member);
      const bool bending = p.Drawn == ChainPage3D::Reinforcement;
      const double bottoms[6] = {0.28, 0.5125, 0.745, 0.9775, 0.5, 0.965};
      for (std::size_t face = bending ? 0 : 4; face < (bending ? 4u : 6u); ++face) {
        FillChainOutlineAt3D(
            p, face < 4 ? r.Required[face] : r.Reinforcement.ShearReinforcement3D[face - 4], 0.0,
            step, n);
        DrawChainReinforcementSegmentAt3D(sg, ChainRnd(bottoms[face] * H),
                                        p.Ranges.Reinforcement[face]);
      }
      break;
    }
    case ChainPage3D::Stresses: {
      const ChainStressExtremes3D& e = p.Ranges.Stress;
      // The curve of the maximum stresses stands on the bottom of its panel, while that of the
      // minimum stresses hangs from the top, as its base value is the highest minimum.
      FillChainOutlineAt3D(p, p.Member.MaxStresses, e.MinOfMaxStress, step, n);
      DrawChainRowSegment3D(sg, {p.PanelTop1, p.PanelTop2, {e.MinOfMaxStress, e.MaxOfMaxStress},
                                 false, true, RowKind3D::MaxStress});
      FillChainOutlineAt3D(p, p.Member.MinStresses, e.MaxOfMinStress, step, n);
      DrawChainRowSegment3D(sg, {p.PanelTop2, H, {e.MinOfMinStress, e.MaxOfMinStress}, false,
                                 true, RowKind3D::MinStress},
                            &p.Member.Unities);
      break;
    }
    case ChainPage3D::UnityCheck:
      DrawChainUnity3D(sg, s);
      break;
    case ChainPage3D::None:
      break;
  }
  // The frame comes after the segment so that it lies on top of whatever the segment drew at the
  // page edge.
  c.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 2);
  c.DeviceLine(0, 0, W, 0);
  c.DeviceLine(0, H, W, H);
  c.DeviceLine(0, 0, 0, H);
  c.DeviceLine(W, 0, W, H);
  ++p.Segments;
}

void RenderCombinationBeamPage3D(ChainRun3D& ch) {
  CombinationBeamPage3D& p = ch.page;
  TBeamEvaluation3D& s = ch.state;
  const Job& job = ch.job;
  PlotCanvas& c = p.Canvas;
  const TBereik& items = p.State.Display.RangeItems;
  // The ranges only ever widen during pass 1, so they must start afresh, or a larger case drawn
  // before would still set the scale.
  p.ChainLength = 0.0;
  p.Ranges = {};
  p.Segments = 0;
  p.Drawn = ChooseChainPage3D(job, p.KindTab);
  for (const std::int32_t beam : items) {
    if (!ChainBeamInJob3D(job, beam)) continue;
    // Only beams that could be computed add length. Beams of 4, 6 and 5 make a chain of 15.
    if (ComputeChainBeam(ch, beam, true)) p.ChainLength += s.Work.BeamLength;
  }
  // Must come between the passes: it needs the extremes of all beams, and both the axes and the
  // segments divide by the settled ranges.
  SettleChainRanges3D(p.Ranges, job, p.KindTab);

  c.BeginPlotCanvas();
  // Without a current canvas nothing is drawn, but the length, ranges and page kind have been set
  // by then.
  if (c.Current() == nullptr) return;
  SetPlotViewport(c, 0, 0, c.PlotWidth, c.PlotHeight, false);
  ChainLayout3D(p);
  DrawChainBandsAndTitles3D(p, job);
  // The header names the window's case also for an empty chain.
  s.Work.ShowBaseCases = p.BaseCaseMode;
  if (items.empty()) s.Work.ShownBaseCase = s.Work.ShownCombination = ch.caseTab + 1;
  DrawChainHeader3D(p, job, s, ch.caseTab);
  DrawChainAxes3D(p, job);

  p.ChainBeamStart = 0.0;
  for (const std::int32_t beam : items) {
    if (!ChainBeamInJob3D(job, beam)) continue;
    if (!ComputeChainBeam(ch, beam, false)) continue;
    DrawChainBeamSegment3D(ch);
    // Moves on after drawing, so the beams of 4, 6 and 5 start at 0, 4 and 10. A beam skipped
    // above leaves no gap, because pass 1 did not count it either.
    p.ChainBeamStart += s.Work.BeamLength;
  }
}

}  // namespace

// Reinforcement data takes precedence over the stress calculation on tabs 2 and 3. Without it, the
// elastic check gives stresses on tab 2 and unity on tab 3, while the other check has no stresses
// to show and puts unity on tab 2, leaving tab 3 empty.
ChainPage3D ChooseChainPage3D(const Job& job, int kindTab) {
  if (kindTab == 0) return ChainPage3D::Moments;
  if (kindTab == 1) return ChainPage3D::Forces;
  if (job.ReinforcementData3D) {
    if (kindTab == 2) return ChainPage3D::Reinforcement;
    if (kindTab == 3) return ChainPage3D::ShearReinforcement;
    return ChainPage3D::None;
  }
  if (!job.StressCalculation3D) return ChainPage3D::None;
  if (kindTab == 2) return job.ElasticStressCheck ? ChainPage3D::Stresses : ChainPage3D::UnityCheck;
  if (kindTab == 3 && job.ElasticStressCheck) return ChainPage3D::UnityCheck;
  return ChainPage3D::None;
}

// Turns the extremes gathered in pass 1 into ranges that can be used as a scale. The test is
// written as !(Max >= Min) so that it also catches values that are not a number, next to ranges
// that were never widened.
void SettleChainRanges3D(ChainRanges3D& r, const Job& job, int T) {
  const bool reinf = job.ReinforcementData3D;
  const bool stresses = !reinf && job.StressCalculation3D && T > 1;
  // A range that was never widened (no beam): the -1 .. 1 of a range
  // without size.
  for (ChainRange2D& f : r.Forces)
    if (!(f.Max >= f.Min) || std::fabs(f.Max) > 1e27 || std::fabs(f.Min) > 1e27) f = {-1.0, 1.0};
  if (!reinf && T <= 1)
    for (ChainRange2D& f : r.Forces) FinishChainRange(f, false);
  ChainStressExtremes3D& s = r.Stress;
  if (stresses && job.ElasticStressCheck) {
    // Crossed extremes mean that no place was gathered and become 0. The next step then gives
    // equal extremes a difference of 1e-05, so the panel keeps a range with size.
    if (!(s.MaxOfMaxStress >= s.MinOfMaxStress)) s.MaxOfMaxStress = s.MinOfMaxStress = 0.0;
    if (!(s.MaxOfMinStress >= s.MinOfMinStress)) s.MaxOfMinStress = s.MinOfMinStress = 0.0;
    if (s.MaxOfMaxStress == s.MinOfMaxStress) s.MaxOfMaxStress = s.MinOfMaxStress + 1e-05;
    if (s.MaxOfMinStress == s.MinOfMinStress) s.MaxOfMinStress = s.MinOfMinStress + 1e-05;
  }
  // No unity at all (an empty chain): the scale of a zero unity.
  if (s.Unity < -1e27) s.Unity = 0.0;
  if (stresses && !job.ElasticStressCheck) RoundForDisplay(s.Unity);
  if (reinf && (T == 2 || T == 3))
    for (double& m : r.Reinforcement) {
      // The reinforcement axis starts at 0, so a negative maximum has no meaning on it.
      if (m < 0.0) m = 0.0;
      RoundForDisplay(m);
    }
  if (!(reinf && (T == 2 || T == 3)))
    for (ChainRange2D& f : r.Forces) {
      // Makes zero part of each force range, since the rows draw their base line there: 20 .. 80
      // becomes 0 .. 80 and -80 .. -20 becomes -80 .. 0. A range already on both sides of zero is
      // left alone, and one that is practically zero at both ends becomes -1 .. 1.
      if (!(f.Max * f.Min < 0.0)) {
        if (f.Max > 0.0)
          f.Min = 0.0;
        else
          f.Max = 0.0;
      }
      if (std::fabs(f.Max) < 1e-05 && std::fabs(f.Min) < 1e-05) {
        f.Max = 1.0;
        f.Min = -1.0;
      }
    }
}

std::string ChainLabel3D(double value, bool scientific) {
  // Returns before the rounding to zero below, so in scientific format a value such as 0.0003 is
  // still shown.
  if (scientific) return FormatFloat(value, FloatFmtE2Short);
  // What rounds to zero reads as zero, without the sign of a round-off.
  if (std::fabs(value) < 0.0005) value = 0.0;
  return FormatFixed(value, 8, 3);
}

void FillChainOutline3D(CombinationBeamPage3D& page, const std::vector<double>& values,
                        double base, double step, int n) {
  // The clamp keeps the closing point n + 3 at least two below the size of the buffer, and turns a
  // negative n into a single place.
  FillChainOutlineAt3D(page, values, base, step, std::clamp(n, 0, DiagramOutlinePoints - 5));
}

// Entry for drawing a unity segment from an outline of the caller. The page must already have its
// margins, X scale and unity range; n is clamped, so a larger outline is cut off.
void DrawChainSegmentUnity3D(CombinationBeamPage3D& page, const Job& job, std::int32_t beam,
                             int n, const DiagramOutline& outline) {
  ChainSegment3D sg{page, job, beam, std::clamp(n, 0, DiagramOutlinePoints - 5)};
  DrawChainUnitySegmentAt3D(sg, outline);
}

// Draws from page.Member.Outline, so FillChainOutline3D has to be called first with the same n.
// The page's KindTab decides between the bending height and the shear height.
void DrawChainSegmentReinforcement3D(CombinationBeamPage3D& page, const Job& job,
                                     std::int32_t beam, int n, int bottom, double max) {
  ChainSegment3D sg{page, job, beam, std::clamp(n, 0, DiagramOutlinePoints - 5)};
  DrawChainReinforcementSegmentAt3D(sg, bottom, max);
}

// Draws the page for the case on CaseTab, which counts from 0. The notices are cleared before the
// window test, so a closed window also leaves none from an earlier draw.
void DrawCombinationBeamPage3D(CombinationBeamPage3D& page, const Job& job, Results& results,
                               TBeamEvaluation3D& state, UserInterface& ui, int CaseTab) {
  page.Notices.clear();
  if (!page.WindowOpen) return;
  // Declared outside the try block, so it lives until the function returns, both after a normal
  // draw and after a caught exception.
  const ReleaseDistributions3D release{state};
  try {
    // A chain without a beam of the job has nothing to compute: the store
    // is left as it is.
    const TBereik& items = page.State.Display.RangeItems;
    if (std::any_of(items.begin(), items.end(),
                    [&](std::int32_t b) { return ChainBeamInJob3D(job, b); }))
      PrepareBeamDistributions3D(job, results, state, ui);
    else
      for (auto& pair : state.RunningExtremes3D) pair = {1e28, -1e28};
    // Both numbers are set, since BaseCaseMode decides later which of the two is shown.
    state.Work.ShownBaseCase = CaseTab + 1;
    state.Work.ShownCombination = CaseTab + 1;
    state.Plot3DValue = 200;
    state.SectionCount = 25;
    // Rounds the number of places to a whole multiple of the sections: 200 / 25 = 8 gives 25 * 8 =
    // 200. It must not become 0, as the step between places divides by it.
    state.DivisionCount =
        state.SectionCount * static_cast<std::int32_t>(std::nearbyint(
                                 static_cast<double>(state.Plot3DValue) / state.SectionCount));
    page.Member.CalculatedResults = &results;
    page.Member.Messages = &ui;
    page.Member.WindowOpen = true;
    page.Member.KindTab = page.KindTab;
    page.Member.CaseTab = CaseTab;
    ChainRun3D ch{job, results, state, ui, page, CaseTab};
    RenderCombinationBeamPage3D(ch);
  } catch (...) {
    // Any exception ends the drawing with this one notice. What was already drawn stays on the
    // canvas, and the steps below still run.
    page.Notices.push_back({4466, Text(4466)});
  }
  // The interface belongs to the caller, so the page does not keep a pointer to it after the call.
  page.Member.Messages = nullptr;
  // Notices raised by the member page during the computation are handed on to this page and then
  // cleared there, so the next draw does not report them again.
  for (const PlotNotice& n : page.Member.Page2D.Notices) page.Notices.push_back(n);
  page.Member.Page2D.Notices.clear();
}

}  // namespace quorv
