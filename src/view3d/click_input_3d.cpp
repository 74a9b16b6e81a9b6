/*
 * Turns one click on the 3D picture into an edit, a selection, a measurement or an update of a
 * result window. PictureClick3D passes the click to a dispatcher that tests mode buttons, plot
 * kind and open windows in a fixed order, and several branches can run for the same click. Hit
 * tests work on the screen points of the last paint, and their results travel to later steps
 * through the shared click records. Edits change the job in place, clear JobSaved and are recorded
 * both for Undo and in the Cancel journal.
 */
#include "view3d/click_input_3d.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "model/beam_append_3d.h"
#include "model/beam_edits.h"
#include "model/crossing_beams.h"
#include "model/localized_texts.h"
#include "model/model_types.h"
#include "model/node_edits.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/user_interface.h"
#include "render3d/view_state_3d.h"
#include "view3d/edit_history_3d.h"

namespace quorv {

namespace {

// A negative number becomes 0 instead of wrapping round to a huge size_t. Since -1 therefore looks
// like element 0, callers that must refuse negatives test for them before converting.
std::size_t ClickIndex(std::int32_t i) {
  return static_cast<std::size_t>(std::max(i, 0));
}

// The recorded screen position of node `node`; false for a node the last
// paint did not record.
bool ClickNodeScreen(const TScreenPoints3D& points, std::int32_t node, int& x, int& y) {
  // Node numbers start at 1 and index the screen arrays directly, so element 0 belongs to no node.
  // A node added since the last paint can lie beyond the arrays.
  if (node < 1 || ClickIndex(node) >= points.X.size() || ClickIndex(node) >= points.Y.size())
    return false;
  x = points.X[ClickIndex(node)];
  y = points.Y[ClickIndex(node)];
  return true;
}

// A line between two nodes as the last paint placed them.
void ClickMarkNodes(ClickContext3D& x, std::int32_t a, std::int32_t b, MarkColour3D colour, int width,
                    bool dotted) {
  int xa = 0, ya = 0, xb = 0, yb = 0;
  const TScreenPoints3D& points = x.state.Plot3D.ScreenPoints3D;
  if (ClickNodeScreen(points, a, xa, ya) && ClickNodeScreen(points, b, xb, yb))
    x.actions.MarkLine(xa, ya, xb, yb, colour, width, dotted);
}

void ClickMarkBeam(ClickContext3D& x, std::int32_t index) {
  // The beam index counts from 0, while the two ends it leads to are node numbers counting from 1.
  if (index < 0 || ClickIndex(index) >= x.job.BeamNodes.size()) return;
  const auto& ends = x.job.BeamNodes[ClickIndex(index)];
  ClickMarkNodes(x, ends[0], ends[1], MarkColour3D::Red, 2, false);
}

NodeRow3D ClickNodeRow(const Job& job, std::int32_t node) {
  NodeRow3D row;
  row.Node = node;
  // The two arrays have different bases: node 3 has its coordinates in NodeCoords[2] and its
  // supports in NodeSupports[3]. A part that is out of range keeps the row's default value.
  if (node >= 1 && ClickIndex(node - 1) < job.NodeCoords.size()) row.Coords = job.NodeCoords[ClickIndex(node - 1)];
  if (node >= 1 && ClickIndex(node) < job.NodeSupports.size()) row.Supports = job.NodeSupports[ClickIndex(node)];
  return row;
}

// A new beam edit replaces the ones Undo has taken back, and the beams a
// Delete took away stay away: their numbers no longer fit.
void ClickPushBeamEdit(ClickContext3D& x, EditHistory3D& h, BeamEdit3D edit) {
  // BeamEditLevel is the number of edits still in force. At level 2 of 5 the last three were
  // undone and are dropped here, so the list and the level agree again after the push.
  h.BeamEdits.resize(std::min(h.BeamEdits.size(), ClickIndex(h.BeamEditLevel)));
  // Each beam edit adds at least one beam, so the starting counts in the list must rise strictly.
  // A new edit that starts from 7 beams removes earlier entries that started from 7 or more.
  while (!h.BeamEdits.empty() && h.BeamEdits.back().BeamCountBefore >= edit.BeamCountBefore)
    h.BeamEdits.pop_back();
  h.DeletedBeams.clear();
  // Journalled before the move below, which leaves `edit` without its rows.
  JournalBeamEdit3D(h, x.state, edit, true);
  h.BeamEdits.push_back(std::move(edit));
  h.BeamEditLevel = static_cast<std::int32_t>(h.BeamEdits.size());
  h.UndoEnabled = true;
}

void ClickEdited(ClickContext3D& x) {
  x.state.JobSaved = false;
  x.actions.EnableUndoButton();
}

void ClickBeamHitTest(ClickContext3D& x, ClickRecords3D& r, BeamHit3D& hit) {
  // A miss overwrites HitBeamIndex3D, the found flag and the fraction, but HitBeam3D keeps the
  // last beam that was really hit. Code that reads HitBeam3D must therefore look at hit.Found
  // first, as ClickBeamHitInJob does.
  hit = HitTestBeam3D(x.job, x.state.Plot3D.ScreenPoints3D, r.hits.CursorX3D, r.hits.CursorY3D);
  r.hits.HitBeamIndex3D = hit.Index;
  r.hits.BeamHitFound3D = hit.Found;
  r.hits.HitBeamFraction = hit.Fraction;
  if (hit.Found) r.hits.HitBeam3D = hit.Index;
}

bool ClickBeamHitInJob(const Job& job, const CursorHits3D& hits, const BeamHit3D& hit) {
  return hit.Found && hits.HitBeam3D >= 0 && hits.HitBeam3D + 1 <= job.BeamCount;
}

void ClickCloseLine(ClickRecords3D& r) {
  r.line.FirstPointOfLineSet = false;
  r.line.SecondPointOfLineSet = false;
  r.flags.RubberBandActive3D = false;
}

// ---- Result click ------------------------------------------------------------------------

void ClickOnResult(ClickContext3D& x, ClickRecords3D& r, const ClickControls3D& c) {
  if (!r.hits.BeamUnderCursor3D) return;
  const int item = x.view.ForceTypeItem;
  const bool reinforcement = x.job.ReinforcementData3D;
  // Item 8 with reinforcement data, or item 6 without, ends the click before any state changes.
  // ResultKindTab3D has no tab for these items either.
  if (item == (reinforcement ? 8 : 6)) return;
  x.view.PlotForTextInsert = true;
  x.state.Display.ResultPlot3D = true;
  x.actions.ClearCombinationBeamMode();
  const int kind = ResultKindTab3D(item, reinforcement);
  const std::int32_t beam = r.hits.ResultBeamUnderCursor3D;
  const bool beamInJob = beam >= 0 && beam < x.job.BeamCount;
  PerBeamLink3D& link = x.perBeam;
  if (!x.state.Display.EnvelopesChosen) {
    const PerBeamWindow3D w = PerBeamWindow3D::PerBeam;
    // The per-beam and envelope windows exclude each other here, so the other one is closed before
    // this one is created.
    if (link.IsOpen(PerBeamWindow3D::Envelope)) link.Close(PerBeamWindow3D::Envelope);
    if (!link.IsOpen(w)) link.Create(w);
    // Creation may leave no window open, so this is asked again before the tabs are touched.
    if (!link.IsOpen(w)) return;
    link.SetCaseTab(w, c.CaseTab);
    link.SetKindTab(w, 0);
    // Kind tab 0 is selected and its click run first, then the beam and the wanted kind are set.
    // BeamChange comes last, when both are in place. A kind of -1 leaves the window on tab 0.
    link.KindTabClick(w);
    if (beamInJob) link.SetBeam(w, beam);
    if (kind >= 0) link.SetKindTab(w, kind);
    link.BeamChange(w);
  } else {
    const PerBeamWindow3D w = PerBeamWindow3D::Envelope;
    if (link.IsOpen(PerBeamWindow3D::PerBeam)) link.Close(PerBeamWindow3D::PerBeam);
    if (!link.IsOpen(w)) link.Create(w);
    if (!link.IsOpen(w)) return;
    // Here the beam is set ahead of the reset to tab 0, and no case tab is passed on. The closing
    // order is the same: kind tab, then BeamChange.
    if (beamInJob) link.SetBeam(w, beam);
    link.SetKindTab(w, 0);
    link.KindTabClick(w);
    if (kind >= 0) link.SetKindTab(w, kind);
    link.BeamChange(w);
  }
}

// ---- Beams and the tape measure -------------------------------------------------------------

// The split of a click: one edit of its own, made in place after every
// check. The new node is NodeCount afterwards.
bool ClickSplit(ClickContext3D& x, ClickRecords3D& r, std::int32_t index, double fraction) {
  Job& job = x.job;
  if (index < 0 || index >= job.BeamCount) return false;
  // A split adds one node and one beam, so both limits are tested before anything changes. A
  // refusal at any check leaves the job as it was.
  if (job.NodeCount >= MaxNodeCount) {
    x.ui.Show(MessageKind::Error, 9320, FillText(9320, {FormatInt(MaxNodeCount)}));
    return false;
  }
  if (job.BeamCount >= MaxBeamCount) {
    x.ui.Show(MessageKind::Error, 9600, FillText(9600, {FormatInt(MaxBeamCount)}));
    return false;
  }
  const double length = BeamEndPointLength(job, index + 1);
  // The negated test also refuses a NaN length, which `length <= 0.0` would let through.
  if (!(length > 0.0)) return false;
  BeamEdit3D edit;
  edit.NodeCountBefore = job.NodeCount;
  edit.BeamCountBefore = job.BeamCount;
  edit.BeamNodesBefore = job.BeamNodes.size();
  // The row and the full record must be taken before the split, which changes this beam in place.
  // `index` counts from 0, while these helpers take the beam number, hence the + 1.
  edit.Before.push_back(BeamRowOf3D(job, index + 1));
  // The whole beam, so that Undo rejoins it with its loads as they were.
  edit.BeforeRecords.push_back(TakeBeamRecord3D(job, x.state, index + 1));
  // The split position is a distance along the beam: a fraction of 0.25 on a beam of length 4
  // splits it at 1.
  if (!SplitBeamInPlace3D(job, index, fraction * length)) return false;
  // The first part keeps the old beam number and the second becomes the last beam. Splitting beam
  // 2 of 5 records beams 2 and 6.
  edit.After.push_back(BeamRowOf3D(job, index + 1));
  edit.After.push_back(BeamRowOf3D(job, job.BeamCount));
  edit.AddedNodes.push_back(ClickNodeRow(job, job.NodeCount));
  ClickPushBeamEdit(x, r.history, std::move(edit));
  ClickEdited(x);
  // The node the split added is one the node controls offer at once.
  x.actions.SetNewNodeCaption(Text(3150) + std::to_string(job.NodeCount + 1));
  x.actions.RefillNodeMarkCombo();
  return true;
}

bool ClickDuplicateBeam(const Job& job, std::int32_t a, std::int32_t b) {
  const std::size_t n = std::min(ClickIndex(job.BeamCount), job.BeamNodes.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto& e = job.BeamNodes[i];
    // Direction does not matter: a beam from 3 to 7 is a duplicate of one from 7 to 3.
    if ((e[0] == a && e[1] == b) || (e[0] == b && e[1] == a)) return true;
  }
  return false;
}

void ClickMeasure(const ClickControls3D& c, ClickContext3D& x, std::int32_t first, std::int32_t second) {
  ClickMarkNodes(x, first, second, MarkColour3D::Red, 1, true);
  const Job& job = x.job;
  // The caller has made sure that both node numbers are above 0. If the job lacks coordinates for
  // either, the dotted line may be drawn but no distance is shown.
  if (ClickIndex(first - 1) >= job.NodeCoords.size() || ClickIndex(second - 1) >= job.NodeCoords.size()) return;
  const auto& a = job.NodeCoords[ClickIndex(first - 1)];
  const auto& b = job.NodeCoords[ClickIndex(second - 1)];
  // The distance comes from job coordinates, not from the screen, so view angle and zoom do not
  // affect it. From (0, 0, 0) to (3, 4, 12) it is 13.
  const double d = std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) +
                             (b[2] - a[2]) * (b[2] - a[2]));
  x.actions.SetPictureHint(MeasureHint3D(job, d, c.Scientific));
}

// The new beam from the first to the second node of the line, with the
// properties of the beam before it, then the crossing check; one edit.
void ClickNewBeam(ClickContext3D& x, ClickRecords3D& r, std::int32_t first, std::int32_t second) {
  Job& job = x.job;
  // The rubber band is switched off before the checks, so it also goes away when the beam is
  // refused.
  r.flags.RubberBandActive3D = false;
  if (first > job.NodeCount || second > job.NodeCount) return;
  if (job.BeamCount >= MaxBeamCount) {
    x.ui.Show(MessageKind::Error, 9600, FillText(9600, {FormatInt(MaxBeamCount)}));
    return;
  }
  ClickMarkNodes(x, first, second, MarkColour3D::Yellow, 2, false);
  // The counts must be taken before the job grows: the loops after the crossing check use them to
  // tell new beams and nodes from old ones.
  BeamEdit3D edit;
  edit.NodeCountBefore = job.NodeCount;
  edit.BeamCountBefore = job.BeamCount;
  edit.BeamNodesBefore = job.BeamNodes.size();

  // The count goes up first because SetBeamArrayLengths gets nothing but the job to size the
  // arrays from. `b` is the new beam's index, one below its number.
  job.BeamCount += 1;
  SetBeamArrayLengths(job);
  const std::size_t b = ClickIndex(job.BeamCount - 1);
  job.BeamNodes[b] = {static_cast<NodeNumber>(first), static_cast<NodeNumber>(second)};
  job.BeamHingeCodes3D[b] = {'V', 'V'};
  job.BeamEccentricities[b] = {};
  // Taken over before the crossing check, so that a connection splits a
  // beam that already has them and every part keeps its beam's properties.
  AppendBeamCopy3D(job, job.BeamCount, job.StressCalculation3D);

  const std::size_t cases = ClickIndex(job.BaseCaseCount);
  TVerdeeldeStaafBel3D& dl = job.DistLoads3D;
  if (dl.LoadX.size() < cases || (cases > 0 && dl.LoadX[0].size() <= b))
    dl.resize(std::max(dl.LoadX.size(), cases), b + 2);
  // Zeros are written explicitly because the arrays may already have been long enough, and a
  // resize does not clear elements that exist.
  for (std::size_t k = 0; k < cases; ++k)
    for (auto* field : {&dl.LoadX, &dl.LoadY, &dl.LoadZ})
      if (k < field->size() && b < (*field)[k].size()) (*field)[k][b] = {0.0, 0.0};
  if (job.TempLoadsEntered3D) {
    if (job.TempLoads3D.size() < cases) job.TempLoads3D.resize(cases);
    for (std::size_t k = 0; k < cases; ++k) {
      auto& row = job.TempLoads3D[k];
      if (row.size() <= b) row.resize(b + 1);
      // The fourth value starts at 1.0, so filling the row with zeros would not be the same.
      row[b] = {0.0, 0.0, 0.0, 1.0};
    }
  }
  if (job.ArbitraryLoadsEntered3D) {
    if (job.ArbitraryLoads3D.size() < cases) job.ArbitraryLoads3D.resize(cases);
    for (std::size_t k = 0; k < cases; ++k)
      for (auto& list : job.ArbitraryLoads3D[k].Directions) {
        if (list.size() <= b) list.resize(b + 1);
        // Clears the first twenty values only, so Points must hold at least that many.
        std::fill(list[b].Points.begin(), list[b].Points.begin() + 20, 0.0);
        list[b].Global = false;
      }
  }
  x.actions.BeamPositionsChanged();
  // Stores the beam with the ends it was drawn with. This has to come before the crossing check,
  // which can split the drawn beam and change them.
  RecordBeamUndo3D(r.history, r.selection, job, job.BeamCount);
  x.actions.ShowUndoButton();
  if (x.actions.BeamPropertyWindowOpen()) x.actions.BeamPropertiesGrown();
  // Drawn at once, also while the property window is open.
  if (b < job.BeamPlotState3D.size()) job.BeamPlotState3D[b].Visible = true;
  x.state.JobSaved = false;
  x.actions.EnableUndoButton();
  x.actions.ResetZoomAndRepaint();

  // The connection may split existing beams and the drawn one, adding beams and nodes at the end
  // of the job. The loops below collect all of that into the same edit, so one Undo covers the
  // whole click.
  const NewBeamCrossings crossings = CheckCrossingsOfNewBeam3D(job, x.ui, x.crossings);
  for (const CrossingSplit& s : crossings.SplitBeams) {
    // The drawn beam itself is among the beams added.
    if (s.Beam > edit.BeamCountBefore) continue;
    // The job already holds the split state, so the ends and hinges are put back from the crossing
    // record. The description is taken from the current row.
    BeamRow3D before = BeamRowOf3D(job, s.Beam);
    before.Ends = s.EndsBefore;
    before.Hinges = s.HingesBefore;
    edit.Before.push_back(before);
    edit.After.push_back(BeamRowOf3D(job, s.Beam));
  }
  // With 5 beams before, the drawn beam is 6. If the connection splits beams 2 and 6 into new
  // beams 7 and 8, the loop above adds row 2 and this one rows 6, 7 and 8. Beam 6 is already in
  // the beam history, so only 7 and 8 are recorded there.
  for (std::int32_t n = edit.BeamCountBefore + 1; n <= job.BeamCount; ++n) {
    edit.After.push_back(BeamRowOf3D(job, n));
    // Beams the connection appended, for Redo after an Undo.
    if (n > edit.BeamCountBefore + 1) RecordBeamUndo3D(r.history, r.selection, job, n);
  }
  for (std::int32_t n = edit.NodeCountBefore + 1; n <= job.NodeCount; ++n)
    edit.AddedNodes.push_back(ClickNodeRow(job, n));
  // Pushed last, because the journal and the history need the finished lists of rows and nodes.
  ClickPushBeamEdit(x, r.history, std::move(edit));
}

// False: the snap failed and the click ends here.
bool ClickBeamSection(const ClickControls3D& c, ClickContext3D& x, ClickRecords3D& r) {
  Job& job = x.job;
  CursorHits3D& hits = r.hits;
  const bool measure = c.buttons.Measure;
  std::int32_t node = 0;
  // A split point that is already valid takes precedence: no node is looked up and `node` stays 0.
  if (!hits.SplitPointValid)
    node = NodeAtCursor3D(x.state.Plot3D.ScreenPoints3D, job.NodeCount, hits.CursorX3D, hits.CursorY3D,
                          c.SnapRadius);
  // A click that meets neither node nor beam drops the line in progress and reports the failed
  // snap. The top tenth of the picture is exempt: at a height of 600 the notice needs a y of 60 or
  // more.
  if (node == 0 && !hits.BeamUnderCursor3D && hits.CursorX3D <= c.Width && hits.CursorY3D <= c.Height &&
      hits.CursorY3D >= RoundHalfEven(c.Height * 0.1)) {
    ClickCloseLine(r);
    hits.SplitPointValid = false;
    hits.HitBeamFraction = 0.0;
    x.actions.ShowSnapFailureNotice();
    return false;
  }
  // A tape measure reads the frame and never splits a beam of it.
  const bool splits = !measure;
  bool counts = true;
  // Without a node or a split point, the click must lie well inside the beam. A fraction of 0.5
  // counts, while 0.05 is too near an end and is ignored without a message.
  if (node == 0 && !hits.SplitPointValid)
    counts = splits && hits.HitBeamFraction > 0.1 && hits.HitBeamFraction < 0.9;
  if (node == 0 && hits.SplitPointValid && !splits) counts = false;
  if (counts) {
    if (!r.line.FirstPointOfLineSet) {
      if (hits.HitBeamFraction > 0.0 && splits) {
        // If the split is refused, the line is not started and the next click is again a first
        // point. If it succeeds, the new node has the number NodeCount, which is read after the
        // split.
        if (ClickSplit(x, r, hits.HitBeamIndex3D, hits.HitBeamFraction)) {
          r.flags.RubberBandActive3D = true;
          r.line.FirstPointOfLineSet = true;
          x.actions.RefillBeamMarkCombo();
          r.flags.FirstNodeOfLine = job.NodeCount;
          x.actions.ResetZoomAndRepaint();
        }
      } else {
        r.flags.RubberBandActive3D = true;
        r.line.FirstPointOfLineSet = true;
        r.flags.FirstNodeOfLine = node;
      }
      r.line.SecondPointOfLineSet = false;
      hits.RubberBandEnd3D = {0, 0};
    } else {
      bool closed = false;
      r.line.SecondPointOfLineSet = true;
      if (hits.SplitPointValid) {
        if (ClickSplit(x, r, hits.HitBeamIndex3D, hits.HitBeamFraction)) {
          r.line.SecondNodeOfLine = job.NodeCount;
        } else {
          // A refused split at the second point gives up the whole line, and `closed` keeps the
          // old node numbers from being used below.
          ClickCloseLine(r);
          closed = true;
        }
      } else {
        r.line.SecondNodeOfLine = node;
      }
      const std::int32_t first = r.flags.FirstNodeOfLine, second = r.line.SecondNodeOfLine;
      // Node 0 means that no node was found, and a line needs two different nodes. When this test
      // fails without `closed`, the first point stays set and the user can click the second one
      // again.
      if (!closed && second != first && first > 0 && second > 0) {
        x.actions.CheckMenuItem("Liggingstaven");
        const bool duplicate = !hits.SplitPointValid && ClickDuplicateBeam(job, first, second);
        // Measuring between two nodes that a beam already joins is allowed; the duplicate test
        // only holds back a new beam.
        if (measure)
          ClickMeasure(c, x, first, second);
        else if (!duplicate)
          ClickNewBeam(x, r, first, second);
        ClickCloseLine(r);
      }
      hits.RubberBandEnd3D = {0, 0};
    }
  }
  x.actions.RefillBeamMarkCombo();
  return true;
}

// ---- Supports, hinges and the per-beam windows ---------------------------------------------------

void ClickSupport(const ClickControls3D& c, ClickContext3D& x, ClickRecords3D& r, bool fixed) {
  Job& job = x.job;
  const std::int32_t n = NodeAtCursor3D(x.state.Plot3D.ScreenPoints3D, job.NodeCount, r.hits.CursorX3D,
                                        r.hits.CursorY3D, c.SnapRadius);
  if (n == 0 || ClickIndex(n) >= job.NodeSupports.size()) return;
  auto& row = job.NodeSupports[ClickIndex(n)];
  // `row` is a reference into the job, so the old values are copied before the loop overwrites
  // them.
  const std::array<double, 6> before = row;
  // Fixed zeroes all six values, pinned only the first three. A pinned click on a node that is
  // already fixed therefore leaves it fixed, because the last three values are not released.
  for (std::size_t k = 0; k < (fixed ? 6u : 3u); ++k) row[k] = 0.0;
  RecordSupportUndo3D(r.history, job, n, before);
  ClickEdited(x);
  x.actions.Paint();
  x.actions.SupportsChanged();
}

void ClickHingeOrPerBeam(const ClickControls3D& c, ClickContext3D& x, ClickRecords3D& r) {
  // Serves two purposes. While a per-beam or envelope window is open, the click chooses the beam
  // for that window; only when neither is open can it set a hinge.
  Job& job = x.job;
  TData3Dplot& plot = x.state.Plot3D;
  plot.ViewFlag = 0;
  plot.Zoom3D = 1.0;
  x.actions.ZoomControlsAtOne();
  BeamHit3D hit;
  ClickBeamHitTest(x, r, hit);
  if (!ClickBeamHitInJob(job, r.hits, hit)) return;
  const std::int32_t b = r.hits.HitBeam3D;
  const bool perBeam = x.perBeam.IsOpen(PerBeamWindow3D::PerBeam);
  const bool envelope = x.perBeam.IsOpen(PerBeamWindow3D::Envelope);
  // Combination mode keeps the click from the per-beam window but not from the envelope window. A
  // beam with end node 0 is incomplete and is not passed on.
  if (((perBeam && !c.CombinationBeamMode) || envelope) && ClickIndex(b) < job.BeamNodes.size() &&
      job.BeamNodes[ClickIndex(b)][0] != 0 && job.BeamNodes[ClickIndex(b)][1] != 0) {
    ClickMarkBeam(x, b);
    if (perBeam && !c.CombinationBeamMode) {
      x.perBeam.SetBeam(PerBeamWindow3D::PerBeam, b);
      x.perBeam.BeamChange(PerBeamWindow3D::PerBeam);
    }
    if (envelope) {
      x.perBeam.SetBeam(PerBeamWindow3D::Envelope, b);
      x.perBeam.BeamChange(PerBeamWindow3D::Envelope);
    }
  }
  // An open window ends the click here even when combination mode kept it from being updated, so
  // no hinge is set by accident.
  if (perBeam || envelope) return;
  if (!c.buttons.Hinges || !r.flags.TwoNodesPresent) return;
  if (ClickIndex(b) >= job.BeamHingeCodes3D.size()) return;
  const double length = std::hypot(double(hit.XJ - hit.XI), double(hit.YJ - hit.YI));
  const double toI = std::hypot(double(r.hits.CursorX3D - hit.XI), double(r.hits.CursorY3D - hit.YI));
  const std::int64_t l = RoundHalfEven(length);
  const std::int64_t d = RoundHalfEven(toI);
  TBeamHingeCodes3D& codes = job.BeamHingeCodes3D[ClickIndex(b)];
  // A copy, because `codes` refers to the job and is about to change; Undo and the journal need
  // the old pair.
  const TBeamHingeCodes3D before = codes;
  if (d < RoundHalfEven(0.5 * static_cast<double>(l)))
    codes.CodeI = '7';
  else
    codes.CodeJ = '7';
  RecordHingeUndo3D(r.history, job, b, before);
  ClickEdited(x);
  x.actions.Paint();
  x.actions.HingesChanged();
}

// ---- Load picks --------------------------------------------------------------------------------

void ClickBeamLoadPick(const ClickControls3D& c, ClickContext3D& x, ClickRecords3D& r) {
  int kind = -1;
  // The loop stops at the first pressed button, so the lowest kind wins if several are down.
  for (int k = 0; k < 4 && kind < 0; ++k)
    if (c.buttons.LoadKinds[ClickIndex(k)]) kind = k;
  if (kind < 0) return;
  BeamHit3D hit;
  ClickBeamHitTest(x, r, hit);
  if (!ClickBeamHitInJob(x.job, r.hits, hit)) return;
  x.state.Plot3D.UserViewFixed[TData3Dplot::FixedAngle] = true;
  // The picture is painted before the beam is marked, so the mark goes on top of the new picture.
  x.actions.Paint();
  ClickMarkBeam(x, r.hits.HitBeam3D);
  const auto k = static_cast<BeamLoadDialogKind3D>(kind);
  // An open dialog of this kind is closed even when the direction test below then refuses to open
  // a new one. Direction 3 is refused for each kind except temperature.
  if (x.actions.LoadDialogOpen(k)) x.actions.CloseLoadDialog(k);
  if (k != BeamLoadDialogKind3D::Temperature && c.LoadDirection == 3)
    x.ui.Show(MessageKind::Warning, 4913, Text(4913));
  else
    x.actions.OpenLoadDialog(k, r.hits.HitBeam3D);
}

void ClickNodalLoadPick(const ClickControls3D& c, ClickContext3D& x, ClickRecords3D& r) {
  const Job& job = x.job;
  const CursorHits3D& hits = r.hits;
  for (std::size_t comp = 0; comp < 6; ++comp) {
    // Each pressed component button is handled in turn. The hit must be a real node of the job,
    // since HitIndex3D can also hold a lattice point's number.
    if (!c.buttons.Components[comp] || hits.DragNodalLoads || !hits.NodeUnderCursor) continue;
    const std::int32_t node = hits.HitIndex3D;
    if (hits.LatticePointHit || node < 1 || node > job.NodeCount) continue;
    x.state.Plot3D.UserViewFixed[TData3Dplot::FixedAngle] = true;
    if (x.actions.NodalDialogOpen()) x.actions.CloseNodalDialog();
    // Six consecutive texts, one per component: component 0 uses 3452 and component 5 uses 3457.
    r.NodalDialogCaption3D = Text(3452 + static_cast<int>(comp));
    r.NodalDialogValue3D = 0.0;
    // Each load case stores six values per node in one flat list. Component 1 of node 3 is at 6 *
    // 2 + 1 = 13. Without a valid load case or entry, the dialog starts at 0.
    const std::size_t at = 6 * ClickIndex(node - 1) + comp;
    if (job.LoadCaseIndex >= 0 && ClickIndex(job.LoadCaseIndex) < job.NodalLoads.size() &&
        at < job.NodalLoads[ClickIndex(job.LoadCaseIndex)].size())
      r.NodalDialogValue3D = job.NodalLoads[ClickIndex(job.LoadCaseIndex)][at];
    x.actions.RepaintMarkNode(node);
    x.actions.OpenNodalDialog();
  }
}

// ---- Nodes on lattice points ----------------------------------------------------------------------

void ClickLatticeNode(ClickContext3D& x, ClickRecords3D& r) {
  Job& job = x.job;
  TData3Dplot& plot = x.state.Plot3D;
  // A node under the cursor is its own duplicate.
  if (!r.hits.LatticePointHit) return;
  const std::int32_t point = r.hits.HitIndex3D;
  // Lattice points are numbered from 1 as well, so element 0 is never taken as a hit.
  if (point < 1 || ClickIndex(point) >= plot.LatticePoints3D.size()) return;
  const std::array<double, 3> p = plot.LatticePoints3D[ClickIndex(point)];
  const std::size_t count = std::min(ClickIndex(job.NodeCount), job.NodeCoords.size());
  // Coordinates are compared exactly. A node already on this point ends the click without a
  // message, so two nodes never share a lattice point through this route.
  for (std::size_t i = 0; i < count; ++i)
    if (job.NodeCoords[i] == p) return;
  if (job.NodeCount >= MaxNodeCount) {
    x.ui.Show(MessageKind::Error, 9320, FillText(9320, {FormatInt(MaxNodeCount)}));
    return;
  }
  const std::int32_t before = std::max(job.NodeCount, 0);
  // SetNodeCount comes first because the writes below need the grown arrays. With 4 nodes before,
  // the new node 5 goes into NodeCoords[4] and NodeSupports[5].
  SetNodeCount(job, before + 1, before);
  const std::int32_t n = job.NodeCount;
  job.NodeCoords[ClickIndex(n - 1)] = p;
  job.NodeSupports[ClickIndex(n)].fill(FreeMarker);
  if (ClickIndex(n) < job.CalcSupports.size()) job.CalcSupports[ClickIndex(n)].fill(FreeMarker);
  // Reads the node back from the job, so its coordinates and supports must be written by now.
  RecordNodeUndo3D(r.history, job, n);
  ClickEdited(x);
  // Clickable before the next paint.
  TScreenPoints3D& sp = plot.ScreenPoints3D;
  // Node n needs element n, so the arrays must be longer than n. The four are resized together to
  // keep their lengths equal.
  if (sp.Size() <= ClickIndex(n)) {
    const std::size_t size = ClickIndex(n) + 2;
    sp.X.resize(size, 0);
    sp.Y.resize(size, 0);
    sp.First.resize(size, ' ');
    sp.Second.resize(size, ' ');
  }
  const TScreenXY3D& lp = plot.LatticeScreenPoints3D;
  // The node lies exactly on the lattice point, so that point's screen position can be reused
  // without projecting anything.
  if (ClickIndex(point) < lp.X.size() && ClickIndex(point) < lp.Y.size()) {
    sp.X[ClickIndex(n)] = lp.X[ClickIndex(point)];
    sp.Y[ClickIndex(n)] = lp.Y[ClickIndex(point)];
  }
  x.actions.SetNewNodeCaption(Text(3150) + std::to_string(n + 1));
  x.actions.CheckMenuItem("Coordinaten");
  x.actions.RefillNodeMarkCombo();
  x.actions.Paint();
  x.actions.NodesChanged();
}

// ---- Shift selection ------------------------------------------------------------------------------

void ClickShiftSelect(const ClickControls3D& c, ClickContext3D& x, ClickRecords3D& r) {
  Job& job = x.job;
  Selection3D& s = r.selection;
  if (c.buttons.Beams) {
    // An ordinary click sets SelectionRestart3D, so the first Shift click after it starts a new
    // selection and later ones extend it.
    if (x.view.SelectionRestart3D) ResetBeamSelection3D(s, r.hits, x.view);
    BeamHit3D hit;
    ClickBeamHitTest(x, r, hit);
    if (!hit.Found || hit.Index >= job.BeamCount) return;
    // Makes room for one more entry: with two beams selected the list gets size 3 and the new
    // number goes to index 2. A newly added slot holds 0, which the search for duplicates cannot
    // mistake for a beam number, as those start at 1.
    s.SelectedBeams3D.resize(ClickIndex(s.SelectedBeamCount3D) + 1, 0);
    const std::int32_t number = hit.Index + 1;
    if (std::find(s.SelectedBeams3D.begin(), s.SelectedBeams3D.end(), number) != s.SelectedBeams3D.end()) return;
    s.SelectedBeams3D[ClickIndex(s.SelectedBeamCount3D)] = number;
    ClickMarkBeam(x, hit.Index);
    ++s.SelectedBeamCount3D;
  } else if (c.buttons.Lattice) {
    if (x.view.SelectionRestart3D) ResetNodeSelection3D(s, r.history, job, x.view);
    const TScreenPoints3D& points = x.state.Plot3D.ScreenPoints3D;
    s.PickedNode3D = NodeAtCursor3D(points, job.NodeCount, r.hits.CursorX3D, r.hits.CursorY3D, c.SnapRadius);
    s.PickedNodeFound3D = s.PickedNode3D > 0;
    // Only nodes without a beam can be selected; a click on any other node leaves the selection as
    // it is.
    if (!s.PickedNodeFound3D || !IsLooseNode3D(job, s.PickedNode3D)) return;
    s.SelectedNodes3D.resize(ClickIndex(s.SelectedNodeCount3D) + 1, 0);
    if (std::find(s.SelectedNodes3D.begin(), s.SelectedNodes3D.end(), s.PickedNode3D) != s.SelectedNodes3D.end())
      return;
    s.SelectedNodes3D[ClickIndex(s.SelectedNodeCount3D)] = s.PickedNode3D;
    int sx = 0, sy = 0;
    if (ClickNodeScreen(points, s.PickedNode3D, sx, sy))
      x.actions.MarkSquare(sx, sy, static_cast<int>(RoundHalfEven(c.Width * 0.005)), 6);
    ++s.SelectedNodeCount3D;
  }
}

void ClickDispatch(const ClickControls3D& c, ClickContext3D& x, ClickRecords3D& r) {
  ProgramState& st = x.state;
  if (st.Display.SavePictureMode) return;
  st.Display.PlotLayoutRead = false;
  // The click that ends a drag rotation only takes the turned view.
  if (c.EndsDragRotation) {
    if (st.Plot3D.ViewEditsChanged) x.actions.ApplyViewBoxes();
    return;
  }
  // With the force type window open, the click belongs to the results and none of the input modes
  // below is reached.
  if (x.view.ForceTypeWindowOpen && !st.Plot3D.ViewEditsChanged) {
    ClickOnResult(x, r, c);
    return;
  }
  const ModeButtons3D& b = c.buttons;
  const bool shift = r.flags.ShiftDown3D;
  const bool geometryInput =
      st.PlotKind == PlotGeometry && !c.BeamLoadInputVisible && !c.NodalLoadInputVisible;
  if (((b.Beams && geometryInput) || b.Measure) && !shift)
    if (!ClickBeamSection(c, x, r)) return;
  if (b.Fixed && geometryInput) ClickSupport(c, x, r, true);
  if (b.Pinned && geometryInput) ClickSupport(c, x, r, false);
  if (st.Plot3D.ViewEditsChanged) x.actions.ApplyViewBoxes();
  // Updated after the beam section, which may have added a node, and before the hinge code, which
  // reads it.
  r.flags.TwoNodesPresent = x.job.NodeCount >= 2;
  // An open per-beam or envelope window needs the beam pick too, so it gets here without the hinge
  // button.
  if ((b.Hinges && r.flags.TwoNodesPresent) || x.perBeam.IsOpen(PerBeamWindow3D::PerBeam) ||
      x.perBeam.IsOpen(PerBeamWindow3D::Envelope))
    ClickHingeOrPerBeam(c, x, r);
  if (st.PlotKind == PlotBeamLoads && !st.Display.ResultPlot3D && !r.hits.DragBeamLoads && b.BeamLoads)
    ClickBeamLoadPick(c, x, r);
  if (st.PlotKind == PlotNodalLoads && b.NodalLoads && !st.Display.ResultPlot3D && st.Work.ShowBaseCases)
    ClickNodalLoadPick(c, x, r);
  if (b.Lattice && r.hits.NodeUnderCursor && !shift) ClickLatticeNode(x, r);
  if (shift) {
    ClickShiftSelect(c, x, r);
  } else {
    x.actions.ShowUndoButton();
    x.view.SelectionRestart3D = true;
  }
}

}  // namespace

// ---- History ------------------------------------------------------------------------------------

void ResetUndoHistory3D(EditHistory3D& history, const Job& job) {
  // Starts from an empty history and then sets the node and beam marks to the present counts, with
  // a negative count taken as 0.
  history = EditHistory3D{};
  history.NodeUndoFloor = history.NodeHistoryTop = std::max(job.NodeCount, 0);
  history.BeamUndoFloor = history.BeamHistoryTop = std::max(job.BeamCount, 0);
  ResetLoadHistory3D(history.Loads, job);
  // Points into the same history object, so that object must stay where it is: after a copy or
  // move, the pointer would still lead to the old object's journal. It is set after the reset
  // above, which cleared it.
  history.Loads.Journal = &history.Journal;
}

BeamRow3D BeamRowOf3D(const Job& job, std::int32_t beam) {
  BeamRow3D row;
  row.Beam = beam;
  // A number below 1 gives a row with only that number filled in; callers get defaults instead of
  // an error.
  if (beam < 1) return row;
  const std::size_t i = ClickIndex(beam - 1);
  if (i < job.BeamNodes.size()) row.Ends = job.BeamNodes[i];
  if (i < job.BeamHingeCodes3D.size()) row.Hinges = job.BeamHingeCodes3D[i];
  if (i < job.BeamProps.Descriptions.size()) row.Description = job.BeamProps.Descriptions[i];
  return row;
}

void RecordNodeUndo3D(EditHistory3D& h, const Job& job, std::int32_t node) {
  if (node < 1) return;
  h.UndoEnabled = true;
  h.NodeHistoryTop = std::max(h.NodeHistoryTop, node);
  constexpr std::array<double, 3> empty{FreeMarker, FreeMarker, FreeMarker};
  // Gaps are filled with FreeMarker, so a number that was never recorded does not look like a node
  // at the origin.
  if (h.NodeHistoryCoords.size() < ClickIndex(h.NodeHistoryTop)) h.NodeHistoryCoords.resize(ClickIndex(h.NodeHistoryTop), empty);
  const NodeRow3D row = ClickNodeRow(job, node);
  h.NodeHistoryCoords[ClickIndex(node - 1)] = row.Coords;
  while (!h.NodeEdits.empty() && h.NodeEdits.back().Node >= node) h.NodeEdits.pop_back();
  // Node numbers in NodeEdits rise strictly, which is why entries from this number up were dropped
  // first. With 8 and 9 in the list, recording a new node 8 removes both and adds the new one.
  h.NodeEdits.push_back(row);
  h.DeletedNodes.clear();
  JournalNodeAdded3D(h, node, row.Coords);
}

void RecordBeamUndo3D(EditHistory3D& h, Selection3D& selection, const Job& job, std::int32_t beam) {
  if (beam < 1) return;
  h.UndoEnabled = h.UndoVisible = true;
  // The beam selection is emptied through its count alone; the list keeps its size.
  selection.SelectedBeamCount3D = 0;
  h.BeamHistoryTop = std::max(h.BeamHistoryTop, beam);
  const std::size_t top = ClickIndex(h.BeamHistoryTop);
  // Sized up only: entries above the level are what Redo brings back.
  if (h.BeamHistoryEnds.size() < top) h.BeamHistoryEnds.resize(top);
  // RecordHingeUndo3D writes to the same array by beam index, so a later hinge change replaces the
  // codes stored here for that beam.
  if (h.HingeHistoryCodes.size() < top + 1) h.HingeHistoryCodes.resize(top + 1);
  if (h.BeamHistoryTexts.size() < top + 2) h.BeamHistoryTexts.resize(top + 2);
  const BeamRow3D row = BeamRowOf3D(job, beam);
  const std::size_t i = ClickIndex(beam - 1);
  h.BeamHistoryEnds[i] = row.Ends;
  h.HingeHistoryCodes[i] = row.Hinges;
  h.BeamHistoryTexts[i] = row.Description;
}

void RecordSupportUndo3D(EditHistory3D& h, const Job& job, std::int32_t node,
                         const std::array<double, 6>& before) {
  if (node < 1) return;
  h.UndoEnabled = true;
  // Positions count from 1, so element 0 of SupportHistoryNodes stays unused. The resize to
  // position + 1 also cuts off entries beyond the new position.
  h.SupportHistoryPos += 1;
  h.SupportHistoryTop = std::max(h.SupportHistoryTop, h.SupportHistoryPos);
  h.SupportHistoryNodes.resize(ClickIndex(h.SupportHistoryPos) + 1, 0);
  h.SupportHistoryNodes[ClickIndex(h.SupportHistoryPos)] = node;
  const std::size_t rows = std::max(ClickIndex(job.NodeCount), ClickIndex(node)) + 1;
  if (h.SupportHistoryValues.size() < rows) h.SupportHistoryValues.resize(rows);
  const std::array<double, 6> after = ClickNodeRow(job, node).Supports;
  // Holds only the newest values of each node. The before and after of every single step are kept
  // in SupportEdits.
  h.SupportHistoryValues[ClickIndex(node)] = after;
  // Cuts the list to the steps before this one. If the position stood at 3 of 5 entries it is now
  // 4, so three entries stay and the new one becomes the fourth.
  h.SupportEdits.resize(ClickIndex(h.SupportHistoryPos - 1));
  h.SupportEdits.push_back({node, before, after});
  // The accessor captures the node number, not a pointer, because the supports array may be
  // reallocated before Cancel runs. It answers null once the node is gone, and the journal then
  // skips the entry.
  JournalValue3D(
      h.Journal,
      [node](Job& j) -> std::array<double, 6>* {
        return node <= j.NodeCount && ClickIndex(node) < j.NodeSupports.size() ? &j.NodeSupports[ClickIndex(node)]
                                                                               : nullptr;
      },
      before, after);
}

void RecordHingeUndo3D(EditHistory3D& h, const Job& job, std::int32_t index,
                       const TBeamHingeCodes3D& before) {
  if (index < 0) return;
  h.UndoEnabled = true;
  h.HingeHistoryPos += 1;
  h.HingeHistoryTop = std::max(h.HingeHistoryTop, h.HingeHistoryPos);
  const std::size_t rows = std::max(ClickIndex(job.BeamCount), ClickIndex(index) + 1);
  if (h.HingeHistoryCodes.size() < rows) h.HingeHistoryCodes.resize(rows);
  const TBeamHingeCodes3D after = BeamRowOf3D(job, index + 1).Hinges;
  h.HingeHistoryCodes[ClickIndex(index)] = after;
  h.HingeHistoryBeams.resize(ClickIndex(h.HingeHistoryPos), 0);
  // Position p is stored at p - 1 here, unlike in the support history, and the value is a beam
  // number counting from 1 although `index` counts from 0.
  h.HingeHistoryBeams[ClickIndex(h.HingeHistoryPos - 1)] = index + 1;
  h.HingeEdits.resize(ClickIndex(h.HingeHistoryPos - 1));
  h.HingeEdits.push_back({index + 1, before, after});
  // Looked up again by index when Cancel runs, and null when the beam no longer exists. If the
  // codes did not change, no journal entry is made.
  JournalValue3D(
      h.Journal,
      [index](Job& j) -> TBeamHingeCodes3D* {
        return index < j.BeamCount && ClickIndex(index) < j.BeamHingeCodes3D.size()
                   ? &j.BeamHingeCodes3D[ClickIndex(index)]
                   : nullptr;
      },
      before, after);
}

// ---- Selection -------------------------------------------------------------------------------------

void ResetBeamSelection3D(Selection3D& s, CursorHits3D& hits, View3DState& view) {
  s.SelectedBeamCount3D = 0;
  hits.HitBeamIndex3D = 0;
  hits.BeamHitFound3D = false;
  view.SelectionRestart3D = false;
  // One zero entry is left as the empty list, since the selection code always keeps a slot ready
  // for the next number.
  s.SelectedBeams3D.assign(1, 0);
}

void ResetNodeSelection3D(Selection3D& s, EditHistory3D& history, const Job& job, View3DState& view) {
  s.SelectedNodeCount3D = 0;
  s.PickedNode3D = 0;
  s.PickedNodeFound3D = false;
  view.SelectionRestart3D = false;
  // Starting a new node selection also overwrites the history's stored coordinates with one
  // FreeMarker row per node of the job. NodeEdits is not touched.
  history.NodeHistoryCoords.assign(ClickIndex(job.NodeCount), {FreeMarker, FreeMarker, FreeMarker});
  s.SelectedNodes3D.assign(1, 0);
}

bool IsLooseNode3D(const Job& job, std::int32_t node) {
  const std::size_t n = std::min(ClickIndex(job.BeamCount), job.BeamNodes.size());
  // Looks only at beam ends, so a number that is no node of the job also counts as loose. The
  // caller must check that the node exists.
  for (std::size_t i = 0; i < n; ++i)
    if (job.BeamNodes[i][0] == node || job.BeamNodes[i][1] == node) return false;
  return true;
}

// ---- The click -----------------------------------------------------------------------------------

void PictureClick3D(const ClickControls3D& controls, ClickContext3D& context,
                    ClickRecords3D& records) {
  bool failed = false;
  // An exception is caught here so that it does not reach the window. Changes made to the job
  // before the throw are not rolled back.
  try {
    ClickDispatch(controls, context, records);
  } catch (const std::exception&) {
    failed = true;
  }
  if (failed) {
    if (controls.Sounds) context.ui.Beep();
    context.ui.Show(MessageKind::Warning, 4466, Text(4466));
  }
}

std::string MeasureHint3D(const Job& job, double d, bool scientific) {
  const int unit = job.UnitSystem.UnitNo;
  const char* suffix = "";
  // The same unit number means different things in the two systems: 4 is millimetres with ISO
  // units and inches without. Only the suffix is chosen here, `d` is not converted, and an unknown
  // number gives no suffix.
  if (job.UnitSystem.ISO_units) {
    if (unit == 1 || unit == 3) suffix = " [m]";
    if (unit == 2 || unit == 4) suffix = " [mm]";
  } else {
    if (unit == 1 || unit == 4) suffix = " [in]";
    if (unit == 2 || unit == 5) suffix = " [ft]";
    if (unit == 3 || unit == 6) suffix = " [yd]";
  }
  const std::string number = scientific ? FormatFloat(d, FloatFmtE3) : FormatFixed(d, 7, 3);
  return Text(4232) + number + suffix;
}

int ResultKindTab3D(int item, bool reinforcementData) {
  // Items 0 to 2 share tab 1 in both cases, but the later numbers shift: item 5 is tab 2 with
  // reinforcement data and tab 0 without. The answer -1 means that no tab belongs to the item.
  if (item >= 0 && item <= 2) return 1;
  if (reinforcementData) {
    if (item == 3 || item == 4 || item == 6) return 0;
    if (item == 5 || item == 7) return 2;
    return -1;
  }
  if (item >= 3 && item <= 5) return 0;
  if (item == 7) return 2;
  return -1;
}

std::shared_ptr<PerBeamLink3D>& ProgramPerBeamLink3D() {
  // One link for the whole program, returned by reference so that its owner can assign it. It is
  // null until then, so callers must test it.
  static std::shared_ptr<PerBeamLink3D> link;
  return link;
}

}  // namespace quorv
