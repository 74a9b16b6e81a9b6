/*
 * Runs one paint of a 3D picture. Paint3DPlot copies the canvas size and the window's choices into
 * the context, settles the shown case, draws the title band and then hands over to DispatchPlot3D.
 * That step builds the 1-based node and beam-end arrays, sets the camera and calls the hooks,
 * which get nothing but the context, so what they need must be stored there first. The free nodes
 * and the camera write-back follow from the same arrays and camera. The arrays last for one pass
 * and are emptied at its end, also after an exception.
 */
#include "render3d/plot_pass_3d.h"

#include <QImage>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <exception>
#include <numbers>
#include <string_view>
#include <vector>

#include "draw2d/plot_canvas.h"
#include "model/caption_text.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/settings.h"
#include "render3d/beam_loads_3d.h"
#include "render3d/camera_3d.h"
#include "render3d/deformed_shape_3d.h"
#include "render3d/eigenmode_plot_3d.h"
#include "render3d/force_plot_3d.h"
#include "render3d/frame_symbols_3d.h"
#include "render3d/geometry_plot_3d.h"
#include "render3d/nodal_loads_3d.h"
#include "render3d/segment_3d.h"
#include "render3d/view_state_3d.h"

namespace quorv {

namespace {

// The maxima start at minus this value and the minima at plus it, so the first coordinate met
// replaces both. With neither nodes nor an active lattice plane the extents keep these start
// values.
constexpr double ExtentStart = 1e28;

// A text of blanks alone gives an empty string, which the callers take as no text at all.
std::string Trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return std::string(s.substr(first, last - first + 1));
}

// Entry `i` of a text table, empty when it has none.
std::string TextAtIndex(const std::vector<std::string>& table, std::int32_t i) {
  // The tables are read with their entry 0 skipped: the callers pass the 0-based case plus 1, so
  // case 0 reads entry 1.
  return i >= 0 && static_cast<std::size_t>(i) < table.size()
             ? Trimmed(table[static_cast<std::size_t>(i)])
             : std::string();
}

// Calling an empty std::function throws, and that would end the whole pass in Paint3DPlot, so an
// unset drawing is passed over here.
void Call(const std::function<void(Render3DContext&)>& hook, Render3DContext& ctx) {
  if (hook) hook(ctx);
}

// The result is a reference, so hooks that the window supplies must live until the pass is over.
const PlotHooks3D& HooksOf(const PlotPassWindow3D& window) {
  return window.Hooks != nullptr ? *window.Hooks : ProgramPlotHooks3D();
}

// The band title is that of a displacement state.
bool DisplacementTitle(const Render3DContext& ctx) {
  // Kind 0 with the displacement view on gives true as well, so a geometry picture in that view
  // gets a case label and description in the band.
  const int k = ctx.PlotKind;
  return ctx.DisplacementView3D && k != 1 && k != 2 && k != 3 && k != 7;
}

bool EnvelopesShown(const Render3DContext& ctx) {
  return ctx.PlotKind == PlotBeamForces && ctx.State.Display.EnvelopesChosen;
}

// Base cases are shown (kinds 1 and 2 follow the shown-cases flag, the
// force plot and displacements the window's base-case button).
bool BaseCaseShown(const Render3DContext& ctx, const PlotPassWindow3D& window) {
  if (ctx.PlotKind == PlotBeamLoads || ctx.PlotKind == PlotNodalLoads)
    return ctx.State.Work.ShowBaseCases;
  return window.BaseCasesButton;
}

bool CombinationHoldsEarthquake(const Job& job, std::int32_t combination) {
  if (combination < 0 || static_cast<std::size_t>(combination) >= job.CombinationCases.size())
    return false;
  // The index is the 0-based combination, while the members in the row are 1-based case numbers.
  const auto& cases = job.CombinationCases[static_cast<std::size_t>(combination)];
  std::size_t members = cases.size();
  // The shorter of the row and its recorded size counts: a row of 5 with size 3 has its first 3
  // members looked at. A negative size counts as 0, and a combination without a recorded size uses
  // its whole row.
  if (static_cast<std::size_t>(combination) < job.CombinationSizes.size())
    members = std::min(members, static_cast<std::size_t>(
                                    std::max(0, job.CombinationSizes[static_cast<std::size_t>(combination)])));
  // The earthquake is looked for under the number after the last base case: with 4 base cases it
  // is member 5.
  for (std::size_t i = 0; i < members; ++i)
    if (cases[i] == job.BaseCaseCount + 1) return true;
  return false;
}

// Gives the grey description of the shown case for the band. An empty result is normal, and
// DrawPlotTitles3D then writes nothing.
std::string CaseDescription(const Render3DContext& ctx, const PlotPassWindow3D& window) {
  const Job& job = ctx.job;
  const std::int32_t c = ctx.View->ShownCase3D;
  const bool on = job.Earthquake.SwitchedOn;
  if (BaseCaseShown(ctx, window)) {
    if (c > 0) {
      // ShownCase3D is 0-based and EarthquakeCaseNo 1-based, hence the + 1: shown case 4 is the
      // earthquake when the number is 5. Its fixed text goes before any title typed for that case.
      if (on && job.Earthquake.EarthquakeCaseNo == c + 1) return Text(4633);
      return TextAtIndex(job.BaseCaseTexts, c + 1);
    }
    // The first base case falls back to a program text when it has no title; the later ones stay
    // empty.
    const std::string first = TextAtIndex(job.BaseCaseTexts, 1);
    return first.empty() ? Text(2049) : first;
  }
  // With the earthquake on, a displacement picture names the earthquake in place of the
  // combination's own title, and a combination without it gets no description.
  if (DisplacementTitle(ctx) && on)
    return CombinationHoldsEarthquake(job, c) ? Text(4633) + " " + Text(4678) : std::string();
  return TextAtIndex(job.CombinationTexts, c + 1);
}

// Joins a prefix and the 1-based case number. The prefix tells base cases, combinations in the
// load plots and combinations in the other plots apart.
std::string LoadLabel(const Render3DContext& ctx, const PlotPassWindow3D& window) {
  const std::int32_t number = ctx.View->ShownCase3D + 1;
  int prefix = 3372;
  if (!BaseCaseShown(ctx, window))
    prefix = ctx.PlotKind == PlotBeamLoads || ctx.PlotKind == PlotNodalLoads ? 2473 : 3379;
  return Text(prefix) + std::to_string(number);
}

void DrawLogo3D(Render3DContext& ctx, const PlotPassWindow3D& window) {
  PlotCanvas* c = ctx.Canvas;
  if (c == nullptr) return;
  // The window's file goes before the canvas's, and the program's own picture comes last. A file
  // that does not load leaves the band without a logo and the pass goes on.
  const std::string file = !window.LogoFileName.empty()
                               ? window.LogoFileName
                               : (!c->LogoFileName.empty() ? c->LogoFileName
                                                           : ProgramResourcesDirectory() + "Logo16.bmp");
  QImage logo;
  if (!logo.load(QString::fromStdString(file))) return;
  if (c->PrintingPlot && c->Current() != nullptr) {
    // On paper the picture moves in by a tenth of the page.
    const QSize page = c->Current()->PageSize().isEmpty() ? c->Current()->Size()
                                                          : c->Current()->PageSize();
    // The offsets are stored in the context and not just used here, so whatever reads them later
    // in the pass is moved too. A page 2000 wide gives 200.
    ctx.PageOffsetX = DeviceRound(0.1 * page.width());
    ctx.PageOffsetY = DeviceRound(0.1 * page.height());
    c->Current()->StretchDraw(QPoint(ctx.PageOffsetX, ctx.PageOffsetY),
                              QPoint(ctx.PageOffsetX + DeviceRound(0.025 * ctx.PlotWidth),
                                     ctx.PageOffsetY + DeviceRound(0.025 * ctx.PlotHeight)),
                              logo);
    return;
  }
  // On screen the picture takes a fortieth of the plot's width, as in the 2D
  // plots, so that it stays clear of the title beside it at any window size.
  if (window.LogoTarget != nullptr) {
    // The same r serves as the far corner in both directions, so the picture is square. A plot 800
    // wide gives r = 20; one 200 wide would give 5 and is held at 10.
    const int r = std::max(2 + 8, DeviceRound(0.025 * ctx.PlotWidth));
    window.LogoTarget->StretchDraw(QPoint(2, 2), QPoint(r, r), logo);
  }
}

// Writes the eigenmode's number, mass model and figures. The caller passes its own y, so that
// these rows share the band's vertical scale.
void EigenmodeBlock(Render3DContext& ctx, const PlotPassWindow3D& window,
                    const std::function<int(double)>& y) {
  PlotCanvas& c = *ctx.Canvas;
  const int P = ctx.PlotFontSize;
  const int W = ctx.PlotRect3D.Right - ctx.PlotRect3D.Left;
  const auto x = [&](double f) { return DeviceRound(f * W) + ctx.PageOffsetX; };
  const std::int32_t n = window.EigenmodeShown;
  const Results& r = window.results != nullptr ? *window.results : ctx.State.results;
  double L = 0.0;
  // Modes count from 1 and the table from 0. A mode outside the table leaves L at 0, and the
  // period, eigenvalue and frequency are then all written as 0.
  if (n >= 1 && static_cast<std::size_t>(n) <= r.DynWork.size())
    L = std::fabs(r.DynWork[static_cast<std::size_t>(n - 1)]);
  c.SetPlotFont(P, ColourMaroon, true);
  c.TextOutDevice(ctx.PlotRect3D.Left + 25, y(0.2), Text(557) + std::to_string(n));
  c.SetPlotFont(P - 2, ColourMaroon, false);
  c.TextOutDevice(ctx.PlotRect3D.Left + 25, y(0.45),
                  "(" + Text(ctx.job.LumpedMassMatrix ? 4649 : 4648) + ")");
  c.SetPlotFont(P - 2, ColourBlack, true);
  // L stands for 1 / omega squared, so the frequency is sqrt(1 / L) / (2 pi). L = 0.25 gives omega
  // = 2, F = 0.3183 Hz and T = 3.1416 s. The tests on L and F keep a zero from being divided by.
  const double F = L > 0.0 ? std::sqrt(1.0 / L) / (2.0 * std::numbers::pi) : 0.0;
  const double T = F > 0.0 ? 1.0 / F : 0.0;
  c.TextOutDevice(x(0.3), y(0.2), Text(4639) + "= " + EigenNumberText3D(T, ctx.ScientificFormat) + " [s]");
  c.TextOutDevice(x(0.3), y(0.45), Text(558) + EigenNumberText3D(L, ctx.ScientificFormat));
  c.TextOutDevice(x(0.3), y(0.7), Text(559) + EigenNumberText3D(F, ctx.ScientificFormat) + " Hz");
}

// The force plot of the earthquake base case shows extremes combined from
// the modes, which the band says, for every diagram but the reactions and
// the unity checks.
bool CqcNoteShown(const Render3DContext& ctx, const PlotPassWindow3D& window) {
  const Job& job = ctx.job;
  if (ctx.PlotKind != PlotBeamForces || !BaseCaseShown(ctx, window) || !job.Earthquake.SwitchedOn ||
      ctx.View->ShownCase3D + 1 != job.Earthquake.EarthquakeCaseNo || !ctx.View->ForceTypeWindowOpen)
    return false;
  // The same item can stand for another diagram depending on the job's reinforcement setting, so
  // the component is asked for and the item number is not compared.
  const ForceComponent3D component =
      ForceComponentOfItem3D(ctx.View->ForceTypeItem, job.ReinforcementData3D);
  return component != ComponentReactions3D && component != ComponentUnity3D &&
         component != ComponentNone3D;
}

// An active lattice plane counts even in an empty job, so the plane can be seen before the first
// node exists.
bool AnythingToDraw(const Render3DContext& ctx) {
  return ctx.job.NodeCount != 0 || ctx.job.BeamCount != 0 || ctx.State.Plot3D.LatticePlaneActive;
}

}  // namespace

// The set is built at the first call and shared by the whole program. The reference is not const:
// a hook changed through it holds for later passes whose window brings no hooks of its own.
PlotHooks3D& ProgramPlotHooks3D() {
  static PlotHooks3D hooks = [] {
    PlotHooks3D h;
    h.LatticeAxesBedding = DrawLatticeAxesBedding3D;
    h.Supports = DrawSupportSymbols3D;
    h.Springs = DrawSpringNodeSymbols3D;
    h.Hinges = DrawHingeSymbols3D;
    h.BeamLoads = PlotBeamLoads3D;
    h.NodalLoads = PlotNodalLoads3D;
    h.ForcePlot = DrawForcePlot3D;
    h.Displacements = DrawDeformedShape3D;
    h.Eigenmodes = DrawEigenmodeShape3D;
    return h;
  }();
  return hooks;
}

// An infinity or a NaN that parses is turned into 0 too. WriteCameraToEdits3D relies on this,
// since 0 is its sign that the angle box needs a value.
double ViewEditValue3D(const std::string& text) {
  double v = 0.0;
  if (!ParseReal(Trimmed(text), v) || !std::isfinite(v)) return 0.0;
  return v;
}

std::string EigenNumberText3D(double value, bool scientific) {
  return scientific ? FormatFloat(value, FloatFmtE5) : FormatFixed(value, 10, 6);
}

std::int32_t SettleShownCase3D(const Render3DContext& ctx, const PlotPassWindow3D& window) {
  if (ctx.PlotKind == PlotBeamForces && !EnvelopesShown(ctx)) return window.TabIndex;
  // A tab index below 0 shows the first case; there is no upper limit here.
  if (DisplacementTitle(ctx)) return std::max(0, window.TabIndex);
  if (ctx.PlotKind == PlotNodalLoads || ctx.PlotKind == PlotBeamLoads) {
    // The tab, within the cases of the shown kind; the first case while the
    // beam loads have no tabs.
    const std::int32_t cases =
        BaseCaseShown(ctx, window) ? ctx.job.BaseCaseCount : ctx.job.CombinationCount;
    const std::int32_t tab =
        ctx.PlotKind == PlotBeamLoads && !window.TabSetVisible ? 0 : window.TabIndex;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. With 3 cases tab 5 becomes 2; with none the result is 0.
    return std::clamp(tab, 0, std::max(0, cases - 1));
  }
  // The remaining kinds do not follow the tabs but the load case held in the job.
  return ctx.job.LoadCaseIndex;
}

void PreparePlotArrays3D(Render3DContext& ctx) {
  const Job& job = ctx.job;
  const std::int32_t nodes = std::max(0, job.NodeCount);
  const std::int32_t beams = std::max(0, job.BeamCount);
  // Slot 0 is left unused so that a node number is its own index. Nodes beyond the coordinate rows
  // keep the default point.
  ctx.PlotNodes3D.assign(static_cast<std::size_t>(nodes) + 1, Point3D{});
  const std::size_t rows = std::min(static_cast<std::size_t>(nodes), job.NodeCoords.size());
  for (std::size_t n = 1; n <= rows; ++n) ctx.PlotNodes3D[n] = job.NodeCoords[n - 1];

  ctx.PlotEndCount3D = 2 * beams;
  // Beam b has its ends at 2b - 1 and 2b, with entry 0 unused. The zeros set here are what remains
  // for a hidden beam or one without a row of nodes.
  ctx.PlotEnds3D.assign(2 * static_cast<std::size_t>(beams) + 2, 0);
  // With 6 nodes, end 0 becomes 1 and end 9 becomes 6, so the ends index PlotNodes3D within its
  // size. The caller adds the minus sign after this, as the limits work on positive numbers.
  const auto clamp = [nodes](std::int32_t node) {
    if (node == 0) return std::int32_t{1};
    return nodes > 0 ? std::min(node, nodes) : node;
  };
  // As the 3D window shows a job none of whose beams was chosen: all of them.
  const std::vector<TBeamPlotState3D>& chosen =
      ctx.ShownBeams != nullptr ? *ctx.ShownBeams : job.BeamPlotState3D;
  // When no beam is marked visible the marks are ignored altogether, so a job whose states were
  // never set is not shown as empty.
  const bool anyChosen = std::any_of(chosen.begin(), chosen.end(),
                                     [](const TBeamPlotState3D& s) { return s.Visible; });
  for (std::int32_t b = 1; b <= beams; ++b) {
    const auto i = static_cast<std::size_t>(b - 1);
    if (i >= job.BeamNodes.size()) break;
    // A beam without a state of its own (added since the states were sized) is drawn.
    if (anyChosen && i < chosen.size() && !chosen[i].Visible) continue;
    // The second end is stored negative and so closes the line. Beam 3 from node 4 to node 7 gives
    // entry 5 = 4 and entry 6 = -7.
    ctx.PlotEnds3D[2 * i + 1] = clamp(static_cast<std::int32_t>(job.BeamNodes[i][0]));
    ctx.PlotEnds3D[2 * i + 2] = -clamp(static_cast<std::int32_t>(job.BeamNodes[i][1]));
  }

  // Each axis holds its maximum first and its minimum second, the reverse of the usual order.
  std::array<double, 6> e{-ExtentStart, ExtentStart, -ExtentStart, ExtentStart, -ExtentStart,
                          ExtentStart};
  const auto widen = [&e](std::size_t axis, double v) {
    if (v > e[2 * axis]) e[2 * axis] = v;
    if (v < e[2 * axis + 1]) e[2 * axis + 1] = v;
  };
  // The loop starts at 1 because the unused slot 0 would pull the origin into the extents. Nodes
  // at x = 2 and x = 5 give 5 and 2, not 5 and 0.
  for (std::size_t n = 1; n < ctx.PlotNodes3D.size(); ++n)
    for (std::size_t k = 0; k < 3; ++k) widen(k, ctx.PlotNodes3D[n][k]);
  const TData3Dplot& p = ctx.State.Plot3D;
  // The lattice plane widens the extents beyond the nodes: two axes by its ranges and the third by
  // the one coordinate at which the plane lies.
  if (p.LatticePlaneActive) {
    const auto range = [&](std::size_t axis, double lo, double hi) {
      widen(axis, lo);
      widen(axis, hi);
    };
    switch (p.LatticePlaneKind) {
      case LatticePlaneXY:
        range(0, p.PlaneXMin, p.PlaneXMax);
        range(1, p.PlaneYMin, p.PlaneYMax);
        widen(2, p.LatticePlaneCoord);
        break;
      case LatticePlaneXZ:
        range(0, p.PlaneXMin, p.PlaneXMax);
        range(2, p.PlaneZMin, p.PlaneZMax);
        widen(1, p.LatticePlaneCoord);
        break;
      case LatticePlaneYZ:
        range(1, p.PlaneYMin, p.PlaneYMax);
        range(2, p.PlaneZMin, p.PlaneZMax);
        widen(0, p.LatticePlaneCoord);
        break;
      default:
        break;
    }
  }
  ctx.NodeExtents3D = e;
}

// Needs the case, sizes and choices that Paint3DPlot stored before, and leaves PlotNodes3D filled
// for DrawFreeNodes3D.
void DispatchPlot3D(Render3DContext& ctx, const PlotPassWindow3D& window) {
  const PlotHooks3D& hooks = HooksOf(window);
  TData3Dplot& plot = ctx.State.Plot3D;
  PreparePlotArrays3D(ctx);
  // A node edited in another window keeps the centre of the view once.
  const Point3D keptCentre = plot.ViewPoint3D;
  // The call may replace the view point, hence the copy taken before it. The kept centre must be
  // back before the eye point and the camera are worked out.
  ComputeViewPoint3D(ctx);
  if (ctx.View->KeepViewCentre3D) {
    plot.ViewPoint3D = keptCentre;
    ctx.View->KeepViewCentre3D = false;
  }
  ComputeEyePoint3D(ctx);
  SetupCamera3D(ctx);
  // Cleared at the start as well as after the second frame run, so a pass that an exception ended
  // during that run does not leave this one recording without drawing.
  ctx.RecordOnlyPass3D = false;

  Call(hooks.LatticeAxesBedding, ctx);
  if (ctx.ShowSupports3D && !ctx.View->SupportReactionsChosen3D) Call(hooks.Supports, ctx);
  const TModelBox3D& b = ctx.ModelBox3D;
  // The pan step follows the size of the model: a box of 3 by 4 by 0 has a diagonal of 5 and gives
  // steps of 1.
  const double diagonal = VectorLength3D({b[1] - b[0], b[3] - b[2], b[5] - b[4]});
  ctx.View->PanStepX3D = ctx.View->PanStepY3D = 0.2 * diagonal;
  Call(hooks.Springs, ctx);
  const bool green = ctx.PlotKind == PlotGeometry && ctx.DisplacementView3D;
  DrawFrameLines3D(ctx, green);
  // The load plots leave out the hinges even when these are switched on.
  if (ctx.PlotKind != PlotBeamLoads && ctx.PlotKind != PlotNodalLoads && ctx.ShowHinges3D)
    Call(hooks.Hinges, ctx);

  switch (ctx.PlotKind) {
    case PlotGeometry:
      if (!ctx.DisplacementView3D &&
          (!ctx.job.StaticCalculation3D || ctx.job.Earthquake.SwitchedOn))
        DrawAddedMasses3D(ctx);
      break;
    case PlotBeamLoads:
      Call(hooks.BeamLoads, ctx);
      break;
    case PlotNodalLoads:
      Call(hooks.NodalLoads, ctx);
      break;
    case PlotBeamForces:
      Call(hooks.ForcePlot, ctx);
      break;
    case PlotDisplacements3D:
      if (ctx.DisplacementView3D) Call(hooks.Displacements, ctx);
      break;
    case PlotEigenmodes3D:
      // While the modes are animated this pass leaves the shape out; the frame and the symbols are
      // still drawn.
      if (!ctx.AnimateEigenmodes) Call(hooks.Eigenmodes, ctx);
      break;
    default:
      break;
  }

  if (window.PerBeamWindowOpen) {
    ctx.RecordOnlyPass3D = true;
    DrawFrameLines3D(ctx, green);
    ctx.RecordOnlyPass3D = false;
  }
}

void DrawFreeNodes3D(Render3DContext& ctx) {
  const Job& job = ctx.job;
  const auto nodes = static_cast<std::size_t>(std::max(0, job.NodeCount));
  // One flag per node from one sweep over the beams.
  std::vector<bool> used(nodes + 1, false);
  // Hidden beams count as well, so a node that belongs to a hidden beam is not drawn as free.
  const std::size_t beams =
      std::min(static_cast<std::size_t>(std::max(0, job.BeamCount)), job.BeamNodes.size());
  for (std::size_t b = 0; b < beams; ++b)
    for (const NodeNumber n : job.BeamNodes[b])
      if (n <= nodes) used[n] = true;
  // Reads PlotNodes3D, so it must run after PreparePlotArrays3D and before Paint3DPlot empties the
  // array. Without coordinates prepared it draws nothing.
  for (std::size_t n = 1; n <= nodes && n < ctx.PlotNodes3D.size(); ++n)
    if (!used[n]) DrawNode3D(ctx, ctx.PlotNodes3D[n], static_cast<std::int32_t>(n), true);
}

void DrawPlotTitles3D(Render3DContext& ctx, const PlotPassWindow3D& window) {
  if (ctx.Canvas == nullptr) return;
  PlotCanvas& c = *ctx.Canvas;
  const int left = ctx.PlotRect3D.Left;
  const int bottom = ctx.PlotRect3D.Top;  // the band's lower edge
  const int W = ctx.PlotRect3D.Right - left;
  const int H = bottom - ctx.PageOffsetY;
  // These are copies: DrawLogo3D may change the offsets in the context further down, and the band
  // keeps those it started with.
  const int ox = ctx.PageOffsetX, oy = ctx.PageOffsetY;
  // Places in the band are fractions of its width and height, so they scale with the picture. With
  // a width of 1000 and no offset, x(0.7) is 700.
  const auto x = [&](double f) { return DeviceRound(f * W) + ox; };
  const auto y = [&](double f) { return DeviceRound(f * H) + oy; };
  const int P = ctx.PlotFontSize;
  const int k = ctx.PlotKind;

  c.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 1);
  // The clear brush makes the rectangle below a bare frame that does not paint over the
  // background.
  c.SetPlotBrush(BrushClear, ColourWhite);
  c.RectangleDevice(ox, oy, ox + ctx.PlotWidth - 4, oy + ctx.PlotHeight - 4);
  c.DeviceLine(ox, bottom - 1, ox + ctx.PlotWidth, bottom - 1);
  if (ctx.DiagramBackgroundFill) {
    // The inside of the band, before any text: the same on every target.
    c.SetPlotPen(ctx.DiagramFillColour, PenSolid, PenModeCopy, 1);
    c.SetPlotBrush(BrushSolid, ctx.DiagramFillColour);
    c.RectangleDevice(ox + 1, oy + 1, ox + ctx.PlotWidth - 5, bottom - 2);
    // Brush and pen go back to the frame's settings, or the divider line below would be drawn in
    // the fill colour.
    c.SetPlotBrush(BrushClear, ColourWhite);
    c.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 1);
  }
  c.DeviceLine(x(0.7), oy, x(0.7), bottom - 1);

  const bool textInsert = ctx.PlotForTextInsert;
  const int xt = textInsert && ctx.VectorFormatToClipboard
                     ? left + 4
                     : DeviceRound(0.035 * ctx.PlotRect3D.Right + left);
  const int xl = textInsert ? x(0.52) : x(0.56);
  const bool envelopes = EnvelopesShown(ctx);
  const bool displacementTitle = DisplacementTitle(ctx);
  // Envelopes run over a range of cases, so the label and description of a single case are left
  // out and the range is written instead.
  const bool caseKind = ((k == 1 || k == 2 || k == 3) && !envelopes) || displacementTitle;

  if (k == PlotBeamLoads) {
    static constexpr int Directions[] = {3373, 3374, 3375, 4420};
    // Limited to 0 to 3 because it indexes the table of four texts.
    const int item = std::clamp(window.DirectionItem, 0, 3);
    c.SetPlotFont(P, ColourRed, true);
    c.TextOutDevice(left + 20, y(0.55), Text(Directions[item]));
    const char gravity = ctx.job.GravityAxis3D;
    const bool gravityDirection = item == 3 || (item == 0 && gravity == 'X') ||
                                  (item == 1 && gravity == 'Y') || (item == 2 && gravity == 'Z');
    // The self-weight note belongs to the first case and needs a direction that includes gravity.
    // With gravity along Z it appears for items 2 and 3, not for 0 or 1.
    if (ctx.job.SelfWeight && ctx.View->ShownCase3D == 0 && gravityDirection) {
      c.SetPlotFont(P, ColourGray, true);
      c.TextOutDevice(DeviceRound(0.3 * ctx.PlotWidth) + left, y(0.55), Text(3376));
    }
  }
  if (caseKind) {
    const std::string description = CaseDescription(ctx, window);
    if (!description.empty()) {
      c.SetPlotFont(P - 2, ColourGray, false);
      c.TextOutDevice(x(0.715), y(0.35), description);
    }
  }
  if (envelopes) {
    const bool base = BaseCaseShown(ctx, window);
    c.SetPlotFont(P - 1, ColourBlue, true);
    c.TextOutDevice(x(0.075), y(0.5),
                    base ? Text(4591) + window.EnvelopeBaseCaseRange
                         : Text(4592) + window.EnvelopeCombinationRange);
  }
  if (CqcNoteShown(ctx, window)) {
    c.SetPlotFont(P - 2, ColourGray, false);
    c.TextOutDevice(ox + 4, y(0.35), Text(4821));
  }
  if (k == 0 || k == 1 || k == 2 || k == 6) {
    // Kinds 0 and 6 share their titles, and the displacement view decides between the two.
    const int title = k == 1 ? 3371 : k == 2 ? 3377 : ctx.DisplacementView3D ? 3380 : 3381;
    c.SetPlotFont(P + 1, ColourRed, true);
    c.TextOutDevice(xt, y(0.125), Text(title));
  }
  if (k == PlotDisplacements3D) {
    c.SetPlotFont(P - 2, ColourMaroon, false);
    c.TextOutDevice(xt, y(0.5), Text(450) + FormatFixed(ctx.State.Display.DisplacementFactor, 8, 2));
  }
  if (k == PlotEigenmodes3D) EigenmodeBlock(ctx, window, y);
  c.SetPlotFont(P - 2, ColourRed, true);
  c.TextOutDevice(x(0.715), y(0.6), JobCaptionName(ctx.State.JobFileName));
  if (caseKind) {
    c.SetPlotFont(P + 1, ColourFuchsia, true);
    c.TextOutDevice(x(0.715), y(0.05), LoadLabel(ctx, window));
  }
  if (ctx.ShowNodeNumbers) {
    c.SetPlotFont(P - 1, ColourBlue, false);
    c.TextOutDevice(xl, y(0.6), Text(3382));
  }
  if (ctx.ShowBeamNumbers) {
    c.SetPlotFont(P - 1, ColourFuchsia, false);
    c.TextOutDevice(xl, y(0.3), Text(3383));
  }
  if (ctx.job.SpringBeamsPresent) {
    c.SetPlotFont(P - 1, ColourBlack, false);
    c.TextOutDevice(xl, y(0.05), Text(3384));
  }
  DrawLogo3D(ctx, window);
  if (ctx.job.NodeCount <= 0 && ctx.job.BeamCount < 1) {
    c.SetPlotFont(P + 2, ColourRed, true);
    c.TextOutDevice(DeviceRound(0.3 * ctx.PlotWidth), DeviceRound(0.5 * ctx.PlotHeight),
                    Text(4386));
  }
}

void WriteCameraToEdits3D(Render3DContext& ctx, CameraEdits3D& edits) {
  TData3Dplot& p = ctx.State.Plot3D;
  // The boxes belong to the 3D window, so while it is closed neither they nor the camera are
  // touched.
  if (!ctx.View->Window3DOpen) return;
  // All three components must be 0 here, since a view point with one or two zeros is a normal
  // place. The fixed flags are released before the point is worked out again.
  if (p.ViewPoint3D[0] == 0.0 && p.ViewPoint3D[1] == 0.0 && p.ViewPoint3D[2] == 0.0) {
    for (std::size_t k = 0; k < 3; ++k) p.UserViewFixed[TData3Dplot::FixedView + k] = false;
    ComputeViewPoint3D(ctx);
  }
  // For the eye a single 0 is enough to work it out anew, and its angle is released along with it.
  if (p.EyePoint3D[0] == 0.0 || p.EyePoint3D[1] == 0.0 || p.EyePoint3D[2] == 0.0) {
    for (std::size_t k = 0; k < 3; ++k) p.UserViewFixed[TData3Dplot::FixedEye + k] = false;
    p.UserViewFixed[TData3Dplot::FixedAngle] = false;
    ComputeEyePoint3D(ctx);
  }
  // A rotation vector with no Z part gets 1 or -1 after the direction of the Z axis, so box 9 does
  // not start at 0.
  if (p.UpVector3D[2] == 0.0) p.UpVector3D[2] = ctx.AxisNormalDirection[2] ? 1.0 : -1.0;
  // The angle is filled in when its box reads as 0; a number already typed stays. It is kept in
  // radians and shown in degrees: 0.7854 becomes 45.
  if (ViewEditValue3D(edits.EditText(10)) == 0.0)
    edits.SetEditText(10, FormatFixed(p.EyeAngle3D * 180.0 / std::numbers::pi, 6, 3));
  for (int k = 0; k < 3; ++k) {
    // Boxes count from 1 and the components from 0: k = 1 fills boxes 2, 5 and 8 with the Y
    // values.
    const auto i = static_cast<std::size_t>(k);
    edits.SetEditText(1 + k, FormatFixed(p.ViewPoint3D[i], 8, 3));
    edits.SetEditText(4 + k, FormatFixed(p.EyePoint3D[i], 8, 3));
    edits.SetEditText(7 + k, FormatFixed(p.UpVector3D[i], 8, 3));
  }
  // Taken after the defaults above, so the reference holds a usable view. Clearing the flag keeps
  // later passes from overwriting it.
  if (ctx.View->SaveReferenceView3D) {
    ctx.View->ReferenceView3D = {p.ViewPoint3D[0], p.ViewPoint3D[1], p.ViewPoint3D[2],
                         p.EyePoint3D[0],  p.EyePoint3D[1],  p.EyePoint3D[2]};
    ctx.View->SaveReferenceView3D = false;
  }
}

void Paint3DPlot(Render3DContext& ctx, const PlotPassWindow3D& window) {
  if (!window.Open) return;
  TData3Dplot& plot = ctx.State.Plot3D;
  try {
    plot.PlotStarted3D = true;
    if (ctx.Canvas != nullptr) {
      // The sizes and offsets below are read after this call, so that they belong to the plot
      // being started.
      ctx.Canvas->BeginPlotCanvas();
      ctx.PlotWidth = ctx.Canvas->PlotWidth;
      ctx.PlotHeight = ctx.Canvas->PlotHeight;
      ctx.PageOffsetX = ctx.Canvas->PageOffsetX;
      ctx.PageOffsetY = ctx.Canvas->PageOffsetY;
    }
    SizeScreenRecords3D(ctx.job, ctx.State);
    // The hooks do not see the window, so its choices are copied into the context before anything
    // is drawn.
    ctx.TabIndex3D = window.TabIndex;
    ctx.TabSetVisible3D = window.TabSetVisible;
    ctx.LoadDirectionItem3D = std::clamp(window.DirectionItem, 0, 3);
    ctx.EigenmodeNo3D = window.EigenmodeShown;
    ctx.EigenmodeAmplitude3D = window.EigenmodeFactor;
    ctx.ShowBaseCases = BaseCaseShown(ctx, window);
    // Must be settled before the titles and the drawings, as both read it; otherwise the band
    // could name another case than the one drawn.
    ctx.View->ShownCase3D = SettleShownCase3D(ctx, window);
    SetDeviceWindow3D(ctx);
    DrawPlotTitles3D(ctx, window);
    if (AnythingToDraw(ctx)) {
      DispatchPlot3D(ctx, window);
      DrawFreeNodes3D(ctx);
      // The deformed shape's proposal goes into the factor box once the
      // picture is drawn; the window shows the shape again at it.
      if (std::isfinite(ctx.ProposedDisplacementFactor3D) && window.Edits != nullptr)
        window.Edits->SetEditText(12, FormatFixed(ctx.ProposedDisplacementFactor3D, 7, 2));
      // Until a first pass has set CameraShown the camera is written back. After that it happens
      // while the generation window is open or a lattice plane is active, which leaves numbers
      // being typed alone at other times.
      if (ctx.View->CameraWriteBackOn && window.Edits != nullptr &&
          (!plot.CameraShown || window.GenerationWindowOpen || plot.LatticePlaneActive)) {
        // A failure here is caught on its own: the picture is already drawn, so the user gets a
        // notice and the pass still finishes.
        try {
          WriteCameraToEdits3D(ctx, *window.Edits);
        } catch (const std::exception&) {
          ctx.Notice(4466, Text(4466));
        }
      }
    }
    // Also set when the job was empty, since the pass counts as shown once it gets this far.
    plot.CameraShown = true;
  } catch (const std::exception&) {
    // The pass ends with what it drew.
  }
  // Stands after the catch so that the arrays are emptied on an error too. Clearing alone would
  // keep the memory, and shrink_to_fit asks for its return.
  ctx.PlotNodes3D.clear();
  ctx.PlotNodes3D.shrink_to_fit();
  ctx.PlotEnds3D.clear();
  ctx.PlotEnds3D.shrink_to_fit();
}

}  // namespace quorv
