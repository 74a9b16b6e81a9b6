/*
 * Turns the mouse in the load and result window into load input, zoom rectangles and beam picking,
 * and undoes or redoes the loads put in. A pixel is first turned into world coordinates, then
 * tested against nodes and beams; a press, move and release build up a drag whose end copies loads
 * from one beam or node to another. Loads are read from and written to an open grid window when
 * there is one, else the job. The copies leave their history in the store and in the window's Undo
 * counters, which have to stay in step with the number of loads really present.
 */
#include "plotwindow2d/graphical_load_input.h"

#include <QPoint>
#include <algorithm>
#include <cmath>
#include <string>

#include "draw2d/geometry_window_logic.h"
#include "host/window_host.h"
#include "loads2d/arbitrary_loads.h"
#include "loads2d/block_loads.h"
#include "loads2d/distributed_loads.h"
#include "loads2d/load_grid_window_model.h"
#include "loads2d/moment_loads.h"
#include "loads2d/nodal_loads_window_model.h"
#include "loads2d/point_loads.h"
#include "loads2d/temperature_loads.h"
#include "loads2d/triangular_loads.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/settings.h"
#include "model/user_interface.h"
#include "plotwindow2d/load_result_window_model.h"
#include "plotwindow2d/plot_helpers_2d.h"
#include "plotwindow2d/result_beam_pick_2d.h"

namespace quorv {

namespace {

// Kinds 1 to 6 are lists of loads with a column description. Kind 7, the arbitrary loads, has none
// and would end up in the default branch, so callers deal with 7 before they come here.
const LoadKindSpec& SpecOf(int kind) {
  switch (kind) {
    case 1: return DistributedLoads2D();
    case 2: return BlockLoads2D();
    case 3: return TriangularLoads2D();
    case 4: return PointLoads2D();
    case 5: return MomentLoads2D();
    default: return TemperatureLoads2D();
  }
}

// The position plus 1 is the load kind: the first button arms kind 1, the last kind 7. SpecOf and
// NothingToCopyText count kinds the same way, so the order here can't change alone.
constexpr std::array<const char*, 7> KindButtonNames{"SpeedButton11", "SpeedButton12",
                                                     "SpeedButton13", "SpeedButton14",
                                                     "SpeedButton15", "SpeedButton16",
                                                     "SpeedButton17"};
// The position is the component 0 to 2 of a nodal load, as NodalValue and SetNodalValue take it.
constexpr std::array<const char*, 3> DirectionButtonNames{"SpeedButton7", "SpeedButton8",
                                                          "SpeedButton9"};
// The text of a source without loads of the kind.
constexpr std::array<int, 8> NothingToCopyText{0, 4092, 4106, 4093, 4107, 4108, 4094, 4109};

double BeamLength(const BeamEnds2D& e) {
  return std::hypot(e.XJ - e.XI, e.YJ - e.YI);
}

}  // namespace

// `beam` is 0-based, while the node numbers stored in BeamNodes are 1-based. A beam outside the
// list gives default ends, and a node number outside the list gives the origin, so hit tests can
// run on an incomplete job.
BeamEnds2D PlotBeamEnds(const Job& job, int beam) {
  BeamEnds2D e;
  if (beam < 0 || Ix(beam) >= job.BeamNodes.size()) return e;
  const auto& nodes = job.BeamNodes[Ix(beam)];
  const auto at = [&job](int node) -> std::array<double, 3> {
    return node >= 1 && Ix(node) <= job.NodeCoords.size() ? job.NodeCoords[Ix(node - 1)]
                                                          : std::array<double, 3>{};
  };
  const auto i = at(nodes[0]), j = at(nodes[1]);
  e = {i[0], i[1], j[0], j[1]};
  // The eccentricities shift the ends away from the nodes, in the order XI, YI, XJ, YJ. Hit tests
  // and length comparisons therefore use the shifted beam, not the line between its nodes.
  if (job.EccentricConnectionsPresent && Ix(beam) < job.BeamEccentricities.size()) {
    const auto& d = job.BeamEccentricities[Ix(beam)];
    e.XI += d[0];
    e.YI += d[1];
    e.XJ += d[2];
    e.YJ += d[3];
  }
  return e;
}

// The loop doesn't stop at the first hit: with several nodes inside the radius the highest index
// wins, not the nearest node. The smaller of NodeCount and the list size bounds it, so a count
// ahead of the list reads nothing outside it.
std::optional<int> NodeWithin(const Job& job, double x, double y, double radius) {
  std::optional<int> hit;
  const int n = std::min<int>(job.NodeCount, static_cast<int>(job.NodeCoords.size()));
  for (int i = 0; i < n; ++i) {
    const auto& p = job.NodeCoords[Ix(i)];
    if (std::hypot(x - p[0], y - p[1]) <= radius) hit = i;
  }
  return hit;
}

// Drops a perpendicular from the point onto the line through each beam and returns the first beam
// whose foot is near enough and lies between its ends. For a beam from (0,0) to (4,4) and the
// point (3,1): a = 1, c = 4, foot (2,2), distance about 1.41, so a radius of 1.5 hits and a radius
// of 1 doesn't.
std::optional<int> BeamWithin(const Job& job, double px, double py, double radius) {
  const int n = std::min<int>(job.BeamCount, static_cast<int>(job.BeamNodes.size()));
  for (int b = 0; b < n; ++b) {
    const BeamEnds2D e = PlotBeamEnds(job, b);
    // A vertical beam has no finite slope, so 1e10 takes its place; a horizontal one gets 1e-10
    // below because the perpendicular divides by a.
    double a = e.XJ != e.XI ? (e.YJ - e.YI) / (e.XJ - e.XI) : 1e10;
    if (a == 0.0) a = 1e-10;
    const double intercept = e.YI - a * e.XI;
    const double c = px / a + py;
    double xs = (c - intercept) / (a + 1.0 / a);
    double ys = a * xs + intercept;
    if (std::hypot(px - xs, py - ys) > radius) continue;
    // The replaced slopes leave the foot slightly beside a horizontal or vertical beam. Its range
    // in that direction has no width, so without this snap the test below could reject a good hit.
    if (e.YI == e.YJ) ys = e.YI;
    if (e.XI == e.XJ) xs = e.XI;
    // The foot must lie on the beam itself. A point just past an end is no hit, even when it is
    // within the radius of that end.
    if (xs >= std::min(e.XI, e.XJ) && xs <= std::max(e.XI, e.XJ) && ys >= std::min(e.YI, e.YJ) &&
        ys <= std::max(e.YI, e.YJ))
      return b;
  }
  return std::nullopt;
}

// `source` and `target` are 1-based here. Kinds 1 and 6 may be copied between beams of different
// length. For the others the difference has to stay under 1% of the two lengths together: 5.0 and
// 5.1 pass (0.1 / 10.1 = 0.0099), 5.0 and 5.2 don't (0.2 / 10.2 = 0.0196).
bool LoadBeamLengthsMatch(const Job& job, int kind, int source, int target) {
  if (kind == 1 || kind == 6) return true;
  const double l1 = BeamLength(PlotBeamEnds(job, source - 1));
  const double l2 = BeamLength(PlotBeamEnds(job, target - 1));
  const double sum = std::fabs(l1 + l2);
  // Two beams without length would divide zero by zero below.
  if (sum == 0.0) return l1 == l2;
  return std::fabs(l2 - l1) / sum < 0.01;
}

// ---- The window's input ------------------------------------------------------------------

GraphicalLoadInput::GraphicalLoadInput(LoadResultWindowModel& window) : w_(window) {}

// The first button found down decides; 0 means that no kind is armed, which callers test with kind
// > 0.
int GraphicalLoadInput::ArmedKind() const {
  const LoadResultControls& c = w_.Controls();
  for (std::size_t k = 0; k < KindButtonNames.size(); ++k)
    if (c.IsDown(KindButtonNames[k])) return static_cast<int>(k) + 1;
  return 0;
}

bool GraphicalLoadInput::BaseCases() const {
  return w_.State().Work.ShowBaseCases;
}

// A tab index below 0, with no tab chosen, counts as the first case.
int GraphicalLoadInput::InputCase() const {
  return std::max(0, w_.Controls().TabIndex);
}

void GraphicalLoadInput::Repaint() {
  if (w_.repaint) w_.repaint();
}

void GraphicalLoadInput::Changed() {
  if (w_.controlsChanged) w_.controlsChanged();
}

// Brings the history up to the job's number of base cases. It only grows the lists, so what is
// recorded for existing cases stays. Each method that indexes the store by case calls this first,
// directly or through StartHistoryAgain.
void GraphicalLoadInput::EnsureCases() {
  const std::size_t cases = Ix(w_.job().BaseCaseCount);
  for (auto& kind : store_.Saved)
    if (kind.size() < cases) kind.resize(cases);
  // -1 marks a case whose count the history has not seen yet; StartHistoryAgain then compares with
  // the base count instead.
  for (auto& kind : store_.LastCount)
    if (kind.size() < cases) kind.resize(cases, -1);
  if (store_.Arbitrary.size() < cases) store_.Arbitrary.resize(cases);
  if (store_.Nodal.size() < cases) store_.Nodal.resize(cases);
  LoadUndoBookkeeping& u = w_.Undo;
  if (u.UndoBaseCount.size() < cases) u.UndoBaseCount.resize(cases, {});
  if (u.UndoAddedCount.size() < cases) u.UndoAddedCount.resize(cases, {});
  for (auto* v : {&u.ArbitraryRecordCount, &u.ArbitraryUndoPos, &u.NodalRecordCount, &u.NodalUndoPos})
    if (v->size() < cases) v->resize(cases, 0);
}

// ---- Where loads live --------------------------------------------------------------------

WorkingLoadCase GraphicalLoadInput::ReadList(int kind, int c, std::vector<bool>* marks) const {
  WorkingLoadCase out;
  // An open grid window holds the working copy of the loads, so it goes before the job. A case the
  // grid doesn't have reads as an empty list. `marks` is filled from the job only and stays as it
  // was when a grid is open.
  if (LoadGridWindowModel* grid = w_.Host().BeamLoadGrid(kind)) {
    try {
      out = grid->Working(c);
    } catch (const std::out_of_range&) {
      out = WorkingLoadCase{};
    }
  } else {
    SpecOf(kind).ReadModelCase(w_.job(), c, out);
    // The plastic marks of moment loads travel beside the list, because the list is written back
    // without them. Other kinds get a row of false, one per load.
    if (marks != nullptr) {
      marks->assign(Ix(out.Count), false);
      const Job& job = w_.job();
      if (kind == 5 && Ix(c) < job.MomentLoads.size())
        for (std::size_t k = 0; k < marks->size() && k < job.MomentLoads[Ix(c)].size(); ++k)
          (*marks)[k] = job.MomentLoads[Ix(c)].PlasticMark[k];
    }
  }
  out.Size(SpecOf(kind).ValueColumnCount());
  return out;
}

// The counterpart of ReadList: it writes to the same place that ReadList reads from, so a list
// read, changed and stored again is what the next read returns. It replaces the whole list of the
// case, not single loads.
void GraphicalLoadInput::StoreList(int kind, int c, const WorkingLoadCase& loads,
                                   const std::vector<bool>* marks, int countWidth) {
  w_.State().JobSaved = false;
  if (LoadGridWindowModel* grid = w_.Host().BeamLoadGrid(kind)) {
    try {
      grid->MutableWorking(c) = loads;
    } catch (const std::out_of_range&) {
      return;
    }
    // The window shows the case it holds again: count box and grid. Its
    // widget shows the count at once, not at its next activation.
    grid->FormActivate();
    const std::string count = FormatInt(grid->Working(grid->CurrentCase()).Count, countWidth);
    grid->CountBoxChanged(count);
    if (showGridCount) showGridCount(kind, count);
    return;
  }
  Job& job = w_.job();
  // A job read without lists of this kind gets them (count + 1 entries per
  // case) before the case is written, so that nothing written is dropped.
  SpecOf(kind).SizeModel(job);
  SpecOf(kind).WriteModelCase(job, c, loads);
  // Puts the marks back after the list has been written. Both sizes bound the loop, since the
  // job's list can be longer than the loads in use.
  if (kind == 5 && marks != nullptr && Ix(c) < job.MomentLoads.size()) {
    auto& m = job.MomentLoads[Ix(c)];
    for (std::size_t k = 0; k < m.size() && k < marks->size(); ++k) m.PlasticMark[k] = (*marks)[k];
  }
}

// `node` is 0-based and each node takes three neighbouring values, so node 2 with component 1 is
// at index 7. A case or node not stored yet reads as 0, the same as no load.
double GraphicalLoadInput::NodalValue(int c, int node, int component) const {
  const std::size_t k = 3 * Ix(node) + Ix(component);
  if (NodalLoadsWindowModel* grid = w_.Host().NodalGrid()) {
    try {
      const auto& row = grid->Working(c);
      return k < row.size() ? row[k] : 0.0;
    } catch (const std::out_of_range&) {
      return 0.0;
    }
  }
  const Job& job = w_.job();
  return Ix(c) < job.NodalLoads.size() && k < job.NodalLoads[Ix(c)].size() ? job.NodalLoads[Ix(c)][k]
                                                                        : 0.0;
}

// Writes to the open grid window or else to the job, as NodalValue reads. It makes no undo record;
// a caller that wants one reads the old value first and calls PushNodalUndoRecord afterwards.
void GraphicalLoadInput::SetNodalValue(int c, int node, int component, double value) {
  const std::size_t k = 3 * Ix(node) + Ix(component);
  const std::size_t row = 3 * Ix(w_.job().NodeCount) + 1;
  w_.State().JobSaved = false;
  if (NodalLoadsWindowModel* grid = w_.Host().NodalGrid()) {
    try {
      auto& r = grid->MutableWorking(c);
      // Rows only grow, to at least 3 * NodeCount + 1 values, and new places are 0. The larger of
      // the two sizes also covers an index past that row.
      if (r.size() < std::max(row, k + 1)) r.resize(std::max(row, k + 1), 0.0);
      r[k] = value;
    } catch (const std::out_of_range&) {
    }
    return;
  }
  Job& job = w_.job();
  if (job.NodalLoads.size() <= Ix(c)) job.NodalLoads.resize(Ix(c) + 1);
  auto& r = job.NodalLoads[Ix(c)];
  if (r.size() < std::max(row, k + 1)) r.resize(std::max(row, k + 1), 0.0);
  r[k] = value;
}

// `beam` is 0-based. Points and Global are looked up separately, so a job with only one of the two
// filled gives the default for the other.
ArbitraryLoadState GraphicalLoadInput::ArbitraryOf(int c, int beam) const {
  ArbitraryLoadState s;
  const WilStaafBelTypN& a = w_.job().ArbitraryLoads;
  if (Ix(c) < a.Points.size() && Ix(beam) < a.Points[Ix(c)].size()) s.Points = a.Points[Ix(c)][Ix(beam)];
  if (Ix(c) < a.Global.size() && Ix(beam) < a.Global[Ix(c)].size()) s.Global = a.Global[Ix(c)][Ix(beam)];
  return s;
}

// Makes room before writing, with one place more than there are cases and beams, and never shrinks
// an array that is already larger. ArbitraryLoadsPresent is only sized here; setting it is left to
// the caller.
void GraphicalLoadInput::SetArbitrary(int c, int beam, const ArbitraryLoadState& load) {
  Job& job = w_.job();
  const std::size_t cases = Ix(job.BaseCaseCount) + 1, beams = Ix(job.BeamCount) + 1;
  job.ArbitraryLoads.resize(std::max(cases, job.ArbitraryLoads.Points.size()),
                            std::max(beams, job.ArbitraryLoads.Points.empty()
                                                ? beams
                                                : job.ArbitraryLoads.Points[0].size()));
  if (job.ArbitraryLoadsPresent.size() < cases) job.ArbitraryLoadsPresent.resize(cases, false);
  job.ArbitraryLoads.Points[Ix(c)][Ix(beam)] = load.Points;
  job.ArbitraryLoads.Global[Ix(c)][Ix(beam)] = load.Global;
  w_.State().JobSaved = false;
}

void GraphicalLoadInput::RefreshNodalGrid() {
  if (NodalLoadsWindowModel* grid = w_.Host().NodalGrid()) grid->RefreshGrid();
}

// Gives -1 unless nodal input is on and one of the three direction buttons is down.
int GraphicalLoadInput::ArmedNodalComponent() const {
  const LoadResultControls& c = w_.Controls();
  if (!c.IsDown("SpeedButton6")) return -1;
  for (int k = 0; k < 3; ++k)
    if (c.IsDown(DirectionButtonNames[Ix(k)])) return k;
  return -1;
}

void GraphicalLoadInput::EnableUndoButton() {
  w_.Controls().Enabled["UndoButton"] = true;
  Changed();
}

void GraphicalLoadInput::RefreshArbitraryGrid() {
  if (ArbitraryLoadsWindowModel* grid = w_.Host().ArbitraryGrid()) grid->FormActivate();
}

// ---- Pointer and hit tests ----------------------------------------------------------------

void GraphicalLoadInput::PointerToWorld(int x, int y) {
  // Reverses the plot mapping: subtract the clip edge, divide by the scale, add the world minimum.
  // With a clip edge at 50, a scale of 10 and a minimum of -2, pixel 150 becomes 100 / 10 - 2 = 8.
  const PlotMapping& m = w_.Mapping();
  PointerWorldX = (x - m.PlotClipLeft) / m.PlotScaleX + m.PlotXMin;
  PointerWorldY = (y - m.PlotClipTop) / m.PlotScaleY + m.PlotYMin;
}

// Tests the world position stored last, so PointerToWorld has to run first for the current pixel.
// `node` gets a 0-based index on a hit and is left alone otherwise.
bool GraphicalLoadInput::HitTestNode(int& node) {
  const std::optional<int> hit =
      NodeWithin(w_.job(), PointerWorldX, PointerWorldY, w_.State().Display.NodePickRadius);
  if (hit) node = *hit;
  return hit.has_value();
}

// Converts the pixel itself, unlike HitTestNode. On a miss PickedBeam keeps the beam picked
// before, so BeamHit has to be checked before PickedBeam is used as the beam under the pointer.
void GraphicalLoadInput::HitTestBeam(int x, int y) {
  PointerToWorld(x, y);
  const std::optional<int> hit =
      BeamWithin(w_.job(), PointerWorldX, PointerWorldY, w_.State().Display.NodePickRadius);
  BeamHit = hit.has_value();
  if (hit) PickedBeam = *hit;
}

// ---- Press, move, release ------------------------------------------------------------------

void GraphicalLoadInput::MouseDown(bool left, bool right, int x, int y) {
  // -2 means no beam or node yet. Drag sources and targets are 1-based, so tests such as < 1 and >
  // 0 tell the two apart.
  DragSourceBeam = DragTargetBeam = DragSourceNode = DragTargetNode = -2;
  LeftButtonDown = left;
  const LoadResultControls& c = w_.Controls();
  const bool nodal = c.IsDown("SpeedButton6"), beam = c.IsDown("SpeedButton10");
  if (nodal || beam) PointerToWorld(x, y);
  // Any left press outside beam input may become a zoom rectangle. With beam input on, a left drag
  // is kept for copying loads.
  if (left && !beam) {
    w_.WindowState().ZoomRectActive = false;
    ZoomEndX = ZoomEndY = 0;
    RubberBandActive = true;
    ZoomStartX = x;
    ZoomStartY = y;
    RubberBand.reset();
  }
  if (right) w_.ResetZoom();
}

void GraphicalLoadInput::SetImageHint() {
  const LoadResultControls& c = w_.Controls();
  const bool dragging = DraggingBeamLoads || DraggingNodalLoads;
  // Later tests overrule earlier ones, so combinations being shown wins over everything. During a
  // drag in its own input mode the number stays 0 and the text naming source and target, set by
  // MouseMove, is kept.
  int hint = 0;
  if (!dragging) hint = 1909;
  if (c.IsDown("SpeedButton10") && !DraggingBeamLoads) hint = 4372;
  if (c.IsDown("SpeedButton6") && !DraggingNodalLoads) hint = 1960;
  if (!BaseCases()) hint = 4439;
  if (hint != 0) SetHint(hint);
}

void GraphicalLoadInput::SetHint(int textNo) {
  // A move that keeps the hint builds no text.
  if (textNo == hintNo_) return;
  hintNo_ = textNo;
  ImageHint = Text(textNo);
}

// Clearing the number makes the next numbered hint count as new. Otherwise going back to the hint
// shown before this text would be skipped as unchanged.
void GraphicalLoadInput::SetHint(std::string text) {
  hintNo_ = 0;
  ImageHint = std::move(text);
}

// ---- Beam picking in the result plots --------------------------------------------------------

const Job& GraphicalLoadInput::ShownJob() const {
  // From plot kind 3 on, picking uses the job the results were calculated with, because the job
  // being edited may have changed since and its beams may no longer match the drawing.
  const Results& results = w_.State().results;
  if (w_.PlotKind() >= 3 && results.CalculatedJob) return *results.CalculatedJob;
  return w_.job();
}

void GraphicalLoadInput::HitTestShownBeam(int x, int y) {
  PointerToWorld(x, y);
  const std::optional<int> hit =
      BeamWithin(ShownJob(), PointerWorldX, PointerWorldY, w_.State().Display.NodePickRadius);
  BeamHit = hit.has_value();
  if (hit) PickedBeam = *hit;
}

// Keeps a rectangle for drawing only while ZoomRectangleAccepted agrees to it, so dragging back
// towards the start makes it disappear again.
void GraphicalLoadInput::FollowRubberBand(int x, int y) {
  if (!RubberBandActive || DraggingBeamLoads) return;
  ZoomEndX = x;
  ZoomEndY = y;
  if (ZoomRectangleAccepted(QPoint(ZoomStartX, ZoomStartY), QPoint(x, y)))
    RubberBand = std::array<int, 4>{ZoomStartX, ZoomStartY, x, y};
  else
    RubberBand.reset();
}

// Returns true when it has dealt with the move, and MouseMove then does no load input. Two
// situations count: the result options are open, or a per-beam window is open with picking on and
// no load input active.
bool GraphicalLoadInput::PickResultBeamMove(int x, int y) {
  const LoadResultWindowHost& host = w_.Host();
  const LoadResultControls& c = w_.Controls();
  if (host.ResultOptionsOpen()) {
    // The zoom rectangle of a left drag follows the pointer as without picking.
    FollowRubberBand(x, y);
    BeamHit = false;
    HitTestShownBeam(x, y);
    ImageCursor = BeamHit ? 1 : 0;
    if (BeamHit)
      SetHint(Text(347) + std::to_string(PickedBeam + 1));
    else
      SetHint(4496);
    // Kept for the click, which opens its window on this beam. -1 goes with a miss.
    HoveredResultBeam = BeamHit ? PickedBeam : -1;
    return true;
  }
  // Beside an open per-beam window; load input, while it is on, keeps the
  // pointer.
  if (!host.PerBeamWindowOpen() || !AppWindowCommandFlags().BeamPickForOutput ||
      c.IsDown("SpeedButton10") || c.IsDown("SpeedButton6"))
    return false;
  FollowRubberBand(x, y);
  HitTestShownBeam(x, y);
  ImageCursor = BeamHit ? 1 : 0;
  SetHint(1856);
  return true;
}

// As with the move, true means that the click is used up, also when it hit no beam; Click then
// goes no further.
bool GraphicalLoadInput::PickResultBeamClick(int x, int y) {
  LoadResultWindowHost& host = w_.Host();
  const LoadResultControls& c = w_.Controls();
  WindowCommandFlags& flags = AppWindowCommandFlags();
  if (host.ResultOptionsOpen()) {
    // The click acts on the beam of the last hover, not on the click point.
    if (!BeamHit) return true;
    flags.BeamPickForOutput = true;
    w_.State().Display.ResultPlot2D = true;
    flags.CombinationBeamMode = false;
    const ResultChoice2D choice = host.ResultOptionsChoice();
    // With envelopes chosen the envelope window opens, except for support reactions, which have no
    // course along a beam to show. Otherwise the per-beam window opens for the case of the current
    // tab.
    if (w_.State().Display.EnvelopesChosen) {
      if (choice == ResultChoice2D::SupportReactions) return true;
      EnvelopeWindow2D().OpenOnBeam(
          MakeEnvelopePick(w_.State().Display, HoveredResultBeam, BaseCases(), choice), w_.Ui());
    } else {
      host.OpenPerBeamOnBeam(HoveredResultBeam, std::max(0, c.TabIndex),
                             static_cast<int>(KindOfResultChoice(choice)));
    }
    return true;
  }
  // An open per-beam window follows the click to another beam. Here the click point itself is
  // tested again, unlike with the options open.
  if (!host.PerBeamWindowOpen() || flags.CombinationBeamMode || c.IsDown("SpeedButton10") ||
      c.IsDown("SpeedButton6"))
    return false;
  HitTestShownBeam(x, y);
  if (BeamHit && !DraggingBeamLoads) {
    if (drawBeamMarked) drawBeamMarked(PickedBeam);
    host.PerBeamShowBeam(PickedBeam);
  }
  return true;
}

// Result picking gets the first chance. After that nodal input and the rest go separate ways:
// nodal input looks for nodes and draws no rubber band, while the other branch follows the rubber
// band and, with beam input on, looks for beams. The general hint comes last and leaves the text
// of a running drag in place.
void GraphicalLoadInput::MouseMove(int x, int y) {
  if (PickResultBeamMove(x, y)) return;
  const LoadResultControls& c = w_.Controls();
  const Job& job = w_.job();
  if (!DragCursor) ImageCursor = 0;
  if (c.IsDown("SpeedButton6")) {
    ImageCursor = 0;
    if (BaseCases())
      for (int k = 0; k < 3; ++k)
        if (c.IsDown(DirectionButtonNames[Ix(k)])) ImageCursor = 117 + k;
    PointerToWorld(x, y);
    int node = 0;
    const bool hit = HitTestNode(node);
    if (hit && !DragCursor) ImageCursor = 1;
    if (LeftButtonDown && hit) {
      DraggingNodalLoads = true;
      // The first node met with the button down becomes the source, even when the press was beside
      // it. Each node met later becomes the target, so the last one counts at release. Moving on
      // over the source makes it its own target, which MouseUp ignores.
      if (DragSourceNode < 1) {
        DragCursor = true;
        SetHint(Text(4096) + std::to_string(node + 1));
        DragSourceNode = node + 1;
        DragTargetNode = -2;
      } else {
        DragTargetNode = node + 1;
        if (DragTargetNode != DragSourceNode)
          SetHint(Text(4096) + std::to_string(DragSourceNode) + Text(4097) +
                  std::to_string(DragTargetNode));
      }
    }
  } else {
    FollowRubberBand(x, y);
    const bool beamInput = c.IsDown("SpeedButton10");
    const int kind = ArmedKind();
    // An armed kind shows cursor 109 + kind, for instance 112 for kind 3, but only for base cases,
    // since combinations take no load input.
    ImageCursor = beamInput && BaseCases() && kind > 0 ? 109 + kind : 0;
    if (job.BeamCount >= 1 && beamInput) {
      HitTestBeam(x, y);
      if (BeamHit) {
        if (!DragCursor) ImageCursor = 1;
        if (!DraggingBeamLoads && LeftButtonDown) DraggingBeamLoads = true;
        if (DraggingBeamLoads && c.IsVisible("Panel2")) {
          // Source and target follow the same scheme as for nodes. Leaving a beam during the drag
          // keeps both, so the pointer may cross empty space on its way to the target.
          if (DragSourceBeam < 1) {
            DragCursor = true;
            SetHint(Text(4087) + std::to_string(PickedBeam + 1));
            DragSourceBeam = PickedBeam + 1;
            DragTargetBeam = -2;
          } else {
            DragTargetBeam = PickedBeam + 1;
            if (DragTargetBeam != DragSourceBeam)
              SetHint(Text(4087) + std::to_string(DragSourceBeam) + Text(4070) +
                      std::to_string(DragTargetBeam));
          }
        }
      } else if (!DraggingBeamLoads) {
        DragCursor = false;
        SetHint(1909);
      }
    }
  }
  SetImageHint();
}

// Finishes what the press and moves began: first the zoom rectangle, then a copy of beam or nodal
// loads when base cases are shown. The drag flags are cleared at the very end because the tests
// before it depend on them.
void GraphicalLoadInput::MouseUp(bool left, int x, int y) {
  const LoadResultControls& c = w_.Controls();
  Job& job = w_.job();
  UserInterface& ui = w_.Ui();
  const bool sounds = w_.Options().SoundOnWarnings;
  // An accepted rectangle is handed to the window with a request to refit, followed by a repaint.
  // A press with too little movement leaves the zoom inactive and sets the end back to the start.
  if (!DraggingNodalLoads && left && RubberBandActive) {
    RubberBandActive = false;
    RubberBand.reset();
    ZoomEndX = x;
    ZoomEndY = y;
    PlotWindowState& window = w_.WindowState();
    if (ZoomRectangleAccepted(QPoint(ZoomStartX, ZoomStartY), QPoint(x, y))) {
      window.ZoomRectangle = {ZoomStartX, ZoomStartY, x, y};
      window.ZoomRectActive = true;
      window.RefitRequested = true;
      Repaint();
    } else {
      window.ZoomRectActive = false;
      ZoomEndX = ZoomStartX;
      ZoomEndY = ZoomStartY;
    }
  }
  if (BaseCases()) {
    const int kind = ArmedKind();
    if (DragCursor && DraggingBeamLoads && DragSourceBeam > 0 && DragTargetBeam > 0 && kind > 0) {
      // The lengths are compared before the two beams are. A beam dragged onto itself passes,
      // having equal lengths, and is then silently left alone; without that second test its loads
      // would be added to it twice.
      if (!LoadBeamLengthsMatch(job, kind, DragSourceBeam, DragTargetBeam)) {
        ui.Show(MessageKind::Warning, 4101, Text(4101));
      } else if (DragSourceBeam != DragTargetBeam) {
        // CopyBeamLoadsOfKind takes its case from the job, so the case of the current tab has to
        // be set there first.
        job.LoadCaseIndex = InputCase();
        CopyBeamLoadsOfKind(DragSourceBeam, DragTargetBeam, kind);
        Repaint();
        if (sounds) ui.Beep();
      }
      DragSourceBeam = -2;
    }
    if (DraggingNodalLoads && DragSourceNode > 0 && DragTargetNode > 0 &&
        DragSourceNode != DragTargetNode) {
      CopyNodalLoads(DragSourceNode, DragTargetNode);
      RefreshNodalGrid();
      Repaint();
      if (sounds) ui.Beep();
    }
  }
  LeftButtonDown = false;
  DragCursor = false;
  ImageCursor = 0;
  SetHint(c.IsDown("SpeedButton10") ? 4372 : 1909);
  DraggingBeamLoads = DraggingNodalLoads = false;
  Changed();
}

// ---- Clicks -----------------------------------------------------------------------------------

void GraphicalLoadInput::Click(int x, int y) {
  try {
    if (PickResultBeamClick(x, y)) return;
    if (!BaseCases()) return;
    const LoadResultControls& c = w_.Controls();
    Job& job = w_.job();
    int direction = -1;
    for (int k = 0; k < 3; ++k)
      if (c.IsDown(DirectionButtonNames[Ix(k)])) direction = k;
    if (c.IsDown("SpeedButton6") && direction >= 0) {
      PointerToWorld(x, y);
      int node = 0;
      if (HitTestNode(node)) {
        int caseIndex = 0;
        // In a static calculation the tab is the load case. Otherwise it chooses the mode, counted
        // from 1, and the nodal value goes into case 0.
        if (job.StaticCalculation) {
          caseIndex = InputCase();
        } else {
          w_.ModeNumber = InputCase() + 1;
        }
        // A node without a load in this direction gets 1e-29: practically no load, yet not equal
        // to 0, which is what DblClick requires before it opens the editor. An existing load is
        // not overwritten.
        if (NodalValue(caseIndex, node, direction) == 0.0) {
          SetNodalValue(caseIndex, node, direction, 1e-29);
          RefreshNodalGrid();
        }
        Repaint();
      }
    }
    const int kind = ArmedKind();
    if (c.IsDown("SpeedButton10") && kind > 0) {
      HitTestBeam(x, y);
      if (BeamHit && !DraggingBeamLoads) {
        if (drawBeamMarked) drawBeamMarked(PickedBeam);
        // Text 9322 appears both when no editor callback is set and when the callback returns
        // false.
        if (!openEditor || !openEditor(kind))
          w_.Ui().Show(MessageKind::Information, 9322, Text(9322));
      }
    }
  } catch (...) {
    // A click that fails changes nothing more than it did.
  }
}

// Opens the editor for the nodal load under the pointer, with 0 as its kind. It needs exactly what
// a click needs (nodal input, base cases, a direction and a node) and, in addition, a value other
// than 0.
void GraphicalLoadInput::DblClick(int x, int y) {
  const LoadResultControls& c = w_.Controls();
  if (!c.IsDown("SpeedButton6") || !BaseCases()) return;
  int direction = -1;
  for (int k = 0; k < 3; ++k)
    if (c.IsDown(DirectionButtonNames[Ix(k)])) direction = k;
  if (direction < 0) return;
  PointerToWorld(x, y);
  int node = 0;
  if (!HitTestNode(node)) return;
  PickedNode = node;
  if (w_.job().StaticCalculation)
    NodalInputCase = InputCase();
  else
    w_.ModeNumber = InputCase() + 1;
  if (NodalValue(NodalInputCase, node, direction) != 0.0) {
    if (!openEditor || !openEditor(0)) w_.Ui().Show(MessageKind::Information, 9322, Text(9322));
    Repaint();
  }
}

// ---- Copies ------------------------------------------------------------------------------------

void GraphicalLoadInput::CopyBeamLoadsOfKind(int source, int target, int kind) {
  w_.Controls().Enabled["UndoButton"] = true;
  Job& job = w_.job();
  UserInterface& ui = w_.Ui();
  // `source` and `target` are 1-based, as the drag stores them. Kinds 1 to 6 add copies of the
  // source's loads to the end of the list and leave the target's own loads in place; kind 7
  // replaces the target's load. A case, beam or kind out of range copies nothing.
  const int c = std::max(0, job.LoadCaseIndex);
  if (kind < 1 || kind > 7 || c >= job.BaseCaseCount) return;
  if (source < 1 || source > job.BeamCount || target < 1 || target > job.BeamCount) return;
  if (kind == 7) {
    const ArbitraryLoadState from = ArbitraryOf(c, source - 1);
    // The first two values don't count as load: a source whose values from index 2 on are all 0
    // has nothing to copy.
    if (std::all_of(from.Points.begin() + 2, from.Points.end(), [](double v) { return v == 0.0; })) {
      ui.Show(MessageKind::Information, 4109, Text(4109));
      return;
    }
    // The old state has to be read before SetArbitrary overwrites it. PushArbitraryRecord, in
    // turn, comes after the write, because it reads the new state from the job.
    const ArbitraryLoadState before = ArbitraryOf(c, target - 1);
    ArbitraryLoadState to = before;
    to.Global = from.Global;
    // Index 0 keeps the target's own value; 1 to 21 come from the source.
    for (std::size_t k = 1; k < 22; ++k) to.Points[k] = from.Points[k];
    SetArbitrary(c, target - 1, to);
    job.ArbitraryLoadsPresent[Ix(c)] = true;
    PushArbitraryRecord(c, target - 1, before);
    RefreshArbitraryGrid();
    return;
  }
  std::vector<bool> marks;
  WorkingLoadCase loads = ReadList(kind, c, &marks);
  const int n = loads.Count;
  // The rows are collected before the list grows, so the copies themselves are never picked up.
  // With loads on beams 1, 2, 1 and a copy from beam 1 to 3, rows 0 and 2 are collected and
  // written to rows 3 and 4, and the count goes from 3 to 5.
  std::vector<std::size_t> from;
  for (int k = 0; k < n; ++k)
    if (loads.Beam[Ix(k)] == source) from.push_back(Ix(k));
  if (from.empty()) {
    std::string text = Text(NothingToCopyText[Ix(kind)]);
    if (kind == 1 && c == 0) text += Text(4110);
    ui.Show(MessageKind::Information, NothingToCopyText[Ix(kind)], text);
    return;
  }
  loads.Count = n + static_cast<int>(from.size());
  loads.Size(SpecOf(kind).ValueColumnCount());
  // The copies carry no plastic mark, even where the source load has one.
  marks.resize(Ix(loads.Count), false);
  std::size_t to = Ix(n);
  for (const std::size_t k : from) {
    loads.Beam[to] = target;
    for (auto& column : loads.Values) column[to] = column[k];
    loads.Global[to] = loads.Global[k];
    ++to;
  }
  StoreList(kind, c, loads, &marks);
  // Has to follow StoreList, since it reads the stored list again.
  SaveListToRedoStore(kind, c);
}

// Unlike a copy of beam loads this replaces: the target ends with the same three values as the
// source, and a 0 in the source clears the target's value.
void GraphicalLoadInput::CopyNodalLoads(int source, int target) {
  Job& job = w_.job();
  const int c = InputCase();
  if (source < 1 || source > job.NodeCount || target < 1 || target > job.NodeCount) return;
  std::array<double, 3> from{};
  for (int k = 0; k < 3; ++k) from[Ix(k)] = NodalValue(c, source - 1, k);
  if (from == std::array<double, 3>{}) {
    w_.Ui().Show(MessageKind::Information, 4100, Text(4100));
    return;
  }
  w_.Controls().Enabled["UndoButton"] = true;
  // Each component that changes gets its own record, so undoing a copy that changed all three
  // takes three clicks. Equal values are skipped and leave no click without effect.
  for (int k = 0; k < 3; ++k) {
    const double before = NodalValue(c, target - 1, k);
    if (before == from[Ix(k)]) continue;
    SetNodalValue(c, target - 1, k, from[Ix(k)]);
    PushNodalUndoRecord(c, target - 1, k, before);
  }
}

// ---- The store -------------------------------------------------------------------------------------

void GraphicalLoadInput::PushBeamLoadEntry(int kind, int c, int index, bool isNew) {
  // Records the load at 0-based `index` after it has been stored, so that a redo can bring it
  // back. `isNew` tells a load added from one changed; only an added one raises the number that
  // can be redone.
  if (kind < 1 || kind > 6 || c < 0 || index < 0) return;
  EnsureCases();
  if (Ix(c) >= w_.Undo.UndoAddedCount.size()) return;
  if (isNew) ++w_.Undo.UndoAddedCount[Ix(c)][Ix(kind)];
  const WorkingLoadCase loads = ReadList(kind, c);
  auto& saved = store_.Saved[Ix(kind)][Ix(c)];
  // Cuts off saved loads further on, left from a longer list. For index 4 the positions 0 to 5
  // remain.
  saved.resize(Ix(index) + 2);
  if (index < loads.Count) {
    SavedLoadEntry e;
    e.Beam = loads.Beam[Ix(index)];
    for (const auto& column : loads.Values) e.Values.push_back(column[Ix(index)]);
    e.Global = loads.Global[Ix(index)];
    saved[Ix(index)] = e;
  }
  // Tells the history that this count is its own doing. Otherwise StartHistoryAgain would take it
  // for a change made elsewhere and drop the history.
  store_.LastCount[Ix(kind)][Ix(c)] = loads.Count;
  w_.Controls().Enabled["UndoButton"] = true;
  Changed();
}

// Saves each load of the list at its own position, replacing what was saved before, so a redo to
// count n finds its load at n - 1. An empty list only updates the count seen last.
void GraphicalLoadInput::SaveListToRedoStore(int kind, int c) {
  if (kind < 1 || kind > 6 || c < 0) return;
  EnsureCases();
  if (Ix(c) >= w_.Undo.UndoAddedCount.size()) return;
  const WorkingLoadCase loads = ReadList(kind, c);
  store_.LastCount[Ix(kind)][Ix(c)] = loads.Count;
  if (loads.Count < 1) return;
  ++w_.Undo.UndoAddedCount[Ix(c)][Ix(kind)];
  auto& saved = store_.Saved[Ix(kind)][Ix(c)];
  saved.assign(Ix(loads.Count) + 2, std::nullopt);
  for (std::size_t k = 0; k < Ix(loads.Count); ++k) {
    SavedLoadEntry e;
    e.Beam = loads.Beam[k];
    for (const auto& column : loads.Values) e.Values.push_back(column[k]);
    e.Global = loads.Global[k];
    saved[k] = e;
  }
}

// `before` comes from the caller, the state after is read here, so the load must already be
// written. The undo position goes to the end, which makes this record the next one to be undone.
void GraphicalLoadInput::PushArbitraryRecord(int c, int beam, const ArbitraryLoadState& before) {
  if (c < 0) return;
  EnsureCases();
  if (Ix(c) >= store_.Arbitrary.size()) return;
  auto& records = store_.Arbitrary[Ix(c)];
  records.push_back({beam, before, ArbitraryOf(c, beam)});
  w_.Undo.ArbitraryRecordCount[Ix(c)] = static_cast<int>(records.size());
  w_.Undo.ArbitraryUndoPos[Ix(c)] = static_cast<int>(records.size());
  w_.Controls().Enabled["UndoButton"] = true;
  Changed();
}

// Works as PushArbitraryRecord does, for a single component of one node.
void GraphicalLoadInput::PushNodalUndoRecord(int c, int node, int component, double before) {
  if (c < 0) return;
  EnsureCases();
  if (Ix(c) >= store_.Nodal.size()) return;
  auto& records = store_.Nodal[Ix(c)];
  records.push_back({node, component, before, NodalValue(c, node, component)});
  w_.Undo.NodalRecordCount[Ix(c)] = static_cast<int>(records.size());
  w_.Undo.NodalUndoPos[Ix(c)] = static_cast<int>(records.size());
  w_.Controls().Enabled["UndoButton"] = true;
  Changed();
}

// A count that moved since the history last saw it (a deletion in an
// editor, rows changed in a grid window) starts the history again from it:
// raising it back or restoring a stale tail would put loads back twice.
bool GraphicalLoadInput::StartHistoryAgain(int kind, int c, int count) {
  EnsureCases();
  LoadUndoBookkeeping& u = w_.Undo;
  std::int32_t& last = store_.LastCount[Ix(kind)][Ix(c)];
  const int base = u.UndoBaseCount[Ix(c)][Ix(kind)];
  // With nothing seen yet the base count is the expectation. If that is still 0 and the job
  // already holds 3 loads, the counts differ and 3 becomes the new base, so undo can't remove
  // loads that were there from the start.
  const int expected = last >= 0 ? last : base;
  if (count == expected) return false;
  // From here undo stops at the present count. If 5 was seen last and an editor deleted one, base
  // becomes 4 with nothing added. The clamp keeps the count within the 16 bits it is stored in.
  u.UndoBaseCount[Ix(c)][Ix(kind)] = static_cast<std::uint16_t>(std::clamp(count, 0, 65535));
  u.UndoAddedCount[Ix(c)][Ix(kind)] = 0;
  store_.Saved[Ix(kind)][Ix(c)].clear();
  last = count;
  return true;
}

// Sets the undo and redo buttons for case `c` and the input now armed. Nodal input is tested last
// and overrules a load kind that is armed as well. With nothing armed both buttons stay as they
// are.
void GraphicalLoadInput::ApplyTabRule(int c) {
  auto& E = w_.Controls().Enabled;
  LoadUndoBookkeeping::Enabled e;
  bool any = false;
  const int kind = ArmedKind();
  if (kind >= 1 && kind <= 6 && c >= 0 && c < w_.job().BaseCaseCount) {
    const int count = ReadList(kind, c).Count;
    if (!StartHistoryAgain(kind, c, count)) e = w_.Undo.ForKind(kind, c, count);
    any = true;
  }
  if (kind == 7) {
    e = w_.Undo.ForArbitrary(c);
    any = true;
  }
  if (w_.Controls().IsDown("SpeedButton6")) {
    e = w_.Undo.ForNodal(c);
    any = true;
  }
  if (!any) return;
  E["UndoButton"] = e.Undo;
  E["RedoButton"] = e.Redo;
}

// Kinds 1 to 6 undo by shortening the list by its last load, which works because new loads are
// added at the end. Arbitrary and nodal loads step back through records holding the earlier
// values.
void GraphicalLoadInput::UndoButtonClick() {
  auto& E = w_.Controls().Enabled;
  const int c = std::max(0, w_.job().LoadCaseIndex);
  if (BaseCases() && c < w_.job().BaseCaseCount) {
    EnsureCases();
    LoadUndoBookkeeping& u = w_.Undo;
    const int kind = ArmedKind();
    if (kind >= 1 && kind <= 6) {
      WorkingLoadCase loads = ReadList(kind, c);
      if (StartHistoryAgain(kind, c, loads.Count)) {
        E["UndoButton"] = E["RedoButton"] = false;
      } else {
        const int base = u.UndoBaseCount[Ix(c)][Ix(kind)];
        const int added = u.UndoAddedCount[Ix(c)][Ix(kind)];
        // With base 2, 3 added and 5 loads present the count becomes 4: undo stays on (2 < 4) and
        // redo comes on (4 < 5). The count never falls below the base. The load taken off is still
        // in the store, where redo finds it.
        int count = loads.Count - 1;
        E["UndoButton"] = base < count;
        if (count < base) count = base;
        if (count <= base) E["UndoButton"] = false;
        E["RedoButton"] = count < added + base;
        if (count != loads.Count) {
          std::vector<bool> marks;
          // Read again, now with the plastic marks, so that the loads that remain keep theirs when
          // the list is written back.
          loads = ReadList(kind, c, &marks);
          loads.Count = count;
          StoreList(kind, c, loads, &marks);
        }
        store_.LastCount[Ix(kind)][Ix(c)] = count;
      }
    }
    if (kind == 7 && u.ArbitraryUndoPos[Ix(c)] > 0) {
      int& pos = u.ArbitraryUndoPos[Ix(c)];
      // The position counts the records in effect. After the step down it is the index of the
      // record to take back, whose earlier state is then written.
      --pos;
      E["UndoButton"] = pos > 0;
      E["RedoButton"] = pos < u.ArbitraryRecordCount[Ix(c)];
      if (Ix(pos) < store_.Arbitrary[Ix(c)].size()) {
        const auto& r = store_.Arbitrary[Ix(c)][Ix(pos)];
        PickedBeam = r.Beam;
        SetArbitrary(c, r.Beam, r.Before);
      }
      RefreshArbitraryGrid();
    }
    // One step takes back one component of one node, as CopyNodalLoads recorded it.
    if (w_.Controls().IsDown("SpeedButton6") && u.NodalUndoPos[Ix(c)] > 0) {
      int& pos = u.NodalUndoPos[Ix(c)];
      --pos;
      E["UndoButton"] = pos > 0;
      E["RedoButton"] = pos < u.NodalRecordCount[Ix(c)];
      if (Ix(pos) < store_.Nodal[Ix(c)].size()) {
        const auto& r = store_.Nodal[Ix(c)][Ix(pos)];
        SetNodalValue(c, r.Node, r.Component, r.Before);
      }
      RefreshNodalGrid();
    }
  }
  Changed();
  Repaint();
}

// The mirror of undo: it puts the next saved load back at the end of the list, or writes the later
// state of the next record.
void GraphicalLoadInput::RedoButtonClick() {
  auto& E = w_.Controls().Enabled;
  const int c = std::max(0, w_.job().LoadCaseIndex);
  if (BaseCases() && c < w_.job().BaseCaseCount) {
    EnsureCases();
    LoadUndoBookkeeping& u = w_.Undo;
    const int kind = ArmedKind();
    if (kind >= 1 && kind <= 6) {
      std::vector<bool> marks;
      WorkingLoadCase loads = ReadList(kind, c, &marks);
      if (StartHistoryAgain(kind, c, loads.Count)) {
        E["UndoButton"] = E["RedoButton"] = false;
      } else {
        const int base = u.UndoBaseCount[Ix(c)][Ix(kind)];
        const int added = u.UndoAddedCount[Ix(c)][Ix(kind)];
        const int old = loads.Count;
        int count = old + 1;
        E["RedoButton"] = count < added + base;
        // Redo goes no further than base plus added. With base 2, 3 added and 4 loads present the
        // count becomes 5, the load comes from position 4 of the store, and redo goes off because
        // 5 < 5 fails.
        if (count > added + base) count = added + base;
        const auto& saved = store_.Saved[Ix(kind)][Ix(c)];
        // Needs a load really saved at that position. If the limit is reached or the place is
        // empty, the list isn't written and the count stays as it was.
        if (count > old && Ix(count - 1) < saved.size() && saved[Ix(count - 1)]) {
          const SavedLoadEntry& e = *saved[Ix(count - 1)];
          loads.Count = count;
          loads.Size(SpecOf(kind).ValueColumnCount());
          marks.resize(Ix(count), false);
          const std::size_t k = Ix(count - 1);
          loads.Beam[k] = e.Beam;
          for (std::size_t v = 0; v < loads.Values.size() && v < e.Values.size(); ++v)
            loads.Values[v][k] = e.Values[v];
          loads.Global[k] = e.Global;
          marks[k] = false;
          StoreList(kind, c, loads, &marks);
        } else {
          count = old;
        }
        if (base < count) E["UndoButton"] = true;
        // As after an undo, the history notes the count it made itself, so the next click doesn't
        // start it again.
        store_.LastCount[Ix(kind)][Ix(c)] = count;
      }
    }
    if (kind == 7) {
      int& pos = u.ArbitraryUndoPos[Ix(c)];
      const int records = u.ArbitraryRecordCount[Ix(c)];
      // Undo steps down and then reads the record at the position; redo steps up and reads the one
      // before it. Both thus reach the same record, undo for its earlier state and redo for its
      // later one.
      if (pos < records) {
        ++pos;
        const auto& r = store_.Arbitrary[Ix(c)][Ix(pos - 1)];
        PickedBeam = r.Beam;
        SetArbitrary(c, r.Beam, r.After);
        RefreshArbitraryGrid();
      }
      E["RedoButton"] = pos < records;
      E["UndoButton"] = pos > 0;
    }
    if (w_.Controls().IsDown("SpeedButton6")) {
      int& pos = u.NodalUndoPos[Ix(c)];
      const int records = u.NodalRecordCount[Ix(c)];
      // The same stepping as for arbitrary loads, with the buttons set even when no record is left
      // to redo.
      if (pos < records) {
        ++pos;
        const auto& r = store_.Nodal[Ix(c)][Ix(pos - 1)];
        SetNodalValue(c, r.Node, r.Component, r.After);
        RefreshNodalGrid();
      }
      E["RedoButton"] = pos < records;
      E["UndoButton"] = pos > 0;
    }
  }
  Changed();
  Repaint();
}

}  // namespace quorv
