/*
 * Steps the edits of the 3D window back and forward and takes them all back on Cancel. The Undo
 * and Redo clicks follow the mode buttons that are down: each kind keeps a level in its list of
 * edits, applies the entry next to that level and sets the state of the two buttons. A step that
 * changes the job also pushes a journal entry, a check paired with a reversal, so Cancel can take
 * back undone and redone work as well. Nodes and beams are numbered by their place, so records are
 * taken before a removal and put back lowest number first. Cancel runs the journal and then
 * compares fingerprints of the job to decide whether it still counts as saved.
 */
#include "view3d/edit_history_3d.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <type_traits>

#include "model/index_cast.h"
#include "model/localized_texts.h"
#include "model/model_types.h"
#include "model/node_edits.h"
#include "model/program_state.h"
#include "model/user_interface.h"
#include "render3d/view_state_3d.h"

namespace quorv {

namespace {

// Own text: the node Undo would take away carries a beam.
constexpr int NodeUsedByBeamText = 9712;

// Only the first two coordinates decide; the third is not looked at. A value of 1e28 or more
// stands for "not set".
bool Empty3(const std::array<double, 3>& p) { return p[0] >= 1e28 && p[1] >= 1e28; }

// CalcSupports and CalcRollAngle hold one row per node and one spare when
// nothing else lives behind them; the node edits only ever grow them, so
// they are brought back to that length when they had it.
void TrimCalcSupports(Job& job, std::size_t rowsBefore, std::int32_t countBefore) {
  // With 10 nodes and 11 rows, removing two nodes brings both arrays back to 9 rows. With 15 rows
  // something else lives behind the nodes, so nothing is cut off.
  if (rowsBefore != ClampedIndex(countBefore) + 1) return;
  const std::size_t rows = ClampedIndex(job.NodeCount) + 1;
  if (job.CalcSupports.size() > rows) job.CalcSupports.resize(rows);
  if (job.CalcRollAngle.size() > rows) job.CalcRollAngle.resize(rows);
}

// ---- Beam edits ---------------------------------------------------------------------------

std::int32_t AddedBeams(const BeamEdit3D& e) {
  // Added beams are recognised by number alone: with 10 beams before the edit, After rows for
  // beams 4, 11 and 12 give 2.
  std::int32_t n = 0;
  for (const BeamRow3D& r : e.After) n += r.Beam > e.BeamCountBefore ? 1 : 0;
  return n;
}

// Compares the end nodes and the hinges only, so a description changed since then does not stop an
// Undo or Redo.
bool RowHolds(const Job& job, const BeamRow3D& row) {
  if (row.Beam < 1 || row.Beam > job.BeamCount) return false;
  const BeamRow3D now = BeamRowOf3D(job, row.Beam);
  return now.Ends == row.Ends && now.Hinges == row.Hinges;
}

// The pointer leads into `records` and lasts only as long as that vector is left unchanged; null
// means the edit kept no full record of the beam.
const BeamRecord3D* RecordOf(const std::vector<BeamRecord3D>& records, std::int32_t beam) {
  for (const BeamRecord3D& r : records)
    if (r.Beam == beam) return &r;
  return nullptr;
}

// The undone edit's changed beams are as it found them.
bool BeamEditUndone3D(const Job& job, const BeamEdit3D& edit) {
  // UndoBeamEdit3D fills these two lists, so an edit that was never undone is refused here.
  if (edit.RedoAdded.empty() && edit.RedoChanged.empty()) return false;
  // The counts are lower limits, not exact values: beams and nodes that came from elsewhere do not
  // block the Redo.
  if (job.BeamCount < edit.BeamCountBefore || job.NodeCount < edit.NodeCountBefore) return false;
  for (const BeamRow3D& r : edit.Before)
    if (!RowHolds(job, r)) return false;
  return true;
}

// ---- Journal --------------------------------------------------------------------------------

}  // namespace

// `redo` tells what was just done to the job, and the entry does the opposite on Cancel. The edit
// is copied into shared storage because UndoBeamEdit3D writes redo records into it, which must not
// reach the entry in the history. Call this after the step, so that the copy already holds those
// records. `state` is kept by address and has to outlive the journal.
void JournalBeamEdit3D(EditHistory3D& h, ProgramState& state, const BeamEdit3D& edit, bool redo) {
  auto kept = std::make_shared<BeamEdit3D>(edit);
  ProgramState* st = &state;
  if (redo)
    h.Journal.Entries.push_back({[kept](const Job& job) { return BeamEditInForce3D(job, *kept); },
                                 [kept, st](Job& job) { UndoBeamEdit3D(job, *st, *kept); }});
  else
    h.Journal.Entries.push_back({[kept](const Job& job) { return BeamEditUndone3D(job, *kept); },
                                 [kept, st](Job& job) { RedoBeamEdit3D(job, *st, *kept); }});
}

// Cancel removes the node only while it still has exactly these coordinates and nothing uses it; a
// node moved or connected since then stays.
void JournalNodeAdded3D(EditHistory3D& h, std::int32_t node, const std::array<double, 3>& coords) {
  h.Journal.Entries.push_back({[node, coords](const Job& job) {
                                 return node >= 1 && node <= job.NodeCount &&
                                        ClampedIndex(node - 1) < job.NodeCoords.size() &&
                                        job.NodeCoords[ClampedIndex(node - 1)] == coords &&
                                        !NodeInUse3D(job, node);
                               },
                               [node](Job& job) { DeleteNodesInPlace3D(job, {node}); }});
}

namespace {

// A node the window took out: Cancel puts it back while its number fits.
// `later` are the records of the same removal that Cancel puts back after it.
void JournalNodeRemoved(EditHistory3D& h, const NodeRecord3D& record,
                        std::vector<NodeRecord3D> later = {}) {
  // One past the last node is allowed, because a node that was the last one goes back by appending
  // it.
  h.Journal.Entries.push_back(
      {[n = record.Node](const Job& job) { return n >= 1 && n <= job.NodeCount + 1; },
       [record, later = std::move(later)](Job& job) {
         // The pointers are gathered when the entry runs, so that they lead into the copy of
         // `later` this entry owns and not into a vector that is gone by then.
         std::vector<const NodeRecord3D*> missing;
         for (const NodeRecord3D& m : later) missing.push_back(&m);
         InsertNodeRecord3D(job, record.Node, record, missing);
       }});
}

void JournalBeamReinserted(EditHistory3D& h, ProgramState& state, const BeamRecord3D& record) {
  // The first value of a beam record holds its two end nodes. The pointer form of any_cast gives
  // null instead of throwing on another type, and the row then keeps its default ends.
  const BeamRow3D row = [&] {
    BeamRow3D r;
    r.Beam = record.Beam;
    if (!record.Values.empty())
      if (const auto* ends = std::any_cast<std::array<NodeNumber, 2>>(&record.Values[0])) r.Ends = *ends;
    return r;
  }();
  ProgramState* st = &state;
  h.Journal.Entries.push_back(
      {[row](const Job& job) {
         // The number alone is not enough, since later edits may have moved another beam to it;
         // the end nodes must match too.
         return row.Beam >= 1 && row.Beam <= job.BeamCount &&
                job.BeamNodes[ClampedIndex(row.Beam - 1)] == row.Ends;
       },
       [b = row.Beam, st](Job& job) { DeleteBeamsInPlace3D(job, *st, {b}); }});
}

// Clears the saved flag after a step that changed the job. CancelWindowEdits3D can set it again
// once the job is back in its opening state.
void Edited(HistoryContext3D& x) { x.state.JobSaved = false; }

// ---- Nodes ----------------------------------------------------------------------------------

std::vector<NodeRecord3D*> PendingNodes(EditHistory3D& h) {
  // A record with number 0 has already been put back. DeleteSelection3D stores the records in
  // ascending order, so the front of this list is the lowest number still out. The pointers end
  // with the next change of DeletedNodes.
  std::vector<NodeRecord3D*> pending;
  for (NodeRecord3D& r : h.DeletedNodes)
    if (r.Node > 0) pending.push_back(&r);
  return pending;
}

// Works as PendingNodes does: RedoBeams resets a record once its beam is back, and the order of
// the rest stays ascending.
std::vector<BeamRecord3D*> PendingBeams(EditHistory3D& h) {
  std::vector<BeamRecord3D*> pending;
  for (BeamRecord3D& r : h.DeletedBeams)
    if (r.Beam > 0) pending.push_back(&r);
  return pending;
}

// Undo needs no entry for a node: it takes out the highest numbered one, and RedoNodes finds its
// coordinates again by that number.
void UndoNodes(HistoryContext3D& x) {
  EditHistory3D& h = x.history;
  Job& job = x.job;
  // A Delete still to be put back holds the node numbers.
  if (!PendingNodes(h).empty()) return;
  // The floor is the lowest count Undo may reach. With a floor of 10, a count of 11 goes down to
  // 10, and the next click only disables the button.
  if (job.NodeCount - 1 < h.NodeUndoFloor) {
    h.UndoEnabled = false;
    return;
  }
  const std::int32_t n = job.NodeCount;
  if (NodeInUse3D(job, n)) {
    x.ui.Show(MessageKind::Warning, NodeUsedByBeamText, FillText(NodeUsedByBeamText, {std::to_string(n)}));
    return;
  }
  // The record has to be taken first, since the removal renumbers the rows it is read from.
  const NodeRecord3D record = TakeNodeRecord3D(job, n);
  if (!DeleteNodesInPlace3D(job, {n})) return;
  JournalNodeRemoved(h, record);
  Edited(x);
  h.UndoEnabled = true;
  h.RedoEnabled = job.NodeCount <= h.NodeHistoryTop;
  x.actions.NodesChanged();
  x.actions.RefillMarkCombos();
}

// Redo has two sources: first the nodes of a Delete, one per click, and when these are all back,
// the nodes UndoNodes took off the end.
void RedoNodes(HistoryContext3D& x) {
  EditHistory3D& h = x.history;
  Job& job = x.job;
  x.view.SelectionRestart3D = true;
  const std::vector<NodeRecord3D*> pending = PendingNodes(h);
  if (pending.empty() && job.NodeCount >= h.NodeHistoryTop) {
    h.RedoEnabled = false;
    x.selection.SelectedNodeCount3D = 0;
    return;
  }
  if (!pending.empty()) {
    NodeRecord3D& r = *pending.front();
    // The other nodes still out are passed along, so that the spring entries of this one find
    // their place in a list that lacks theirs.
    const std::vector<const NodeRecord3D*> missing(pending.begin() + 1, pending.end());
    if (!InsertNodeRecord3D(job, r.Node, r, missing)) return;
    // The journal entry needs the number and coordinates, so it comes before the two lines that
    // mark the record as put back.
    JournalNodeAdded3D(h, r.Node, r.Coords);
    r.Node = 0;
    r.Coords = {FreeMarker, FreeMarker, FreeMarker};
    // The list is cleared with its last pending record. From here on `r` and `pending` refer to
    // nothing and must not be used.
    if (pending.size() == 1) h.DeletedNodes.clear();
  } else {
    // The node gets the next free number. An entry in NodeEdits overrides the coordinates kept by
    // number, and of several entries for the same node the last one counts.
    const std::int32_t n = job.NodeCount + 1;
    // The entry of the node, else the coordinates kept by number.
    std::array<double, 3> p{FreeMarker, FreeMarker, FreeMarker};
    if (ClampedIndex(n - 1) < h.NodeHistoryCoords.size())
      p = h.NodeHistoryCoords[ClampedIndex(n - 1)];
    for (const NodeRow3D& row : h.NodeEdits)
      if (row.Node == n) p = row.Coords;
    if (Empty3(p)) {
      h.RedoEnabled = false;
      return;
    }
    // At the limit the step ends without touching the job or the buttons.
    if (n > MaxNodeCount) return;
    SetNodeCount(job, n, n - 1);
    // Coordinates are stored at the number less one, supports at the number itself, so node 5 has
    // its coordinates at index 4 and its supports at index 5.
    job.NodeCoords[ClampedIndex(n - 1)] = p;
    job.NodeSupports[ClampedIndex(n)].fill(FreeMarker);
    SyncCalcSupports(job);
    JournalNodeAdded3D(h, n, job.NodeCoords[ClampedIndex(n - 1)]);
  }
  Edited(x);
  // Redo stays enabled as long as either source has something left; the node selection is dropped
  // with the last step.
  const bool more = !PendingNodes(h).empty() || job.NodeCount < h.NodeHistoryTop;
  h.RedoEnabled = more;
  if (!more) x.selection.SelectedNodeCount3D = 0;
  h.UndoEnabled = job.NodeCount > h.NodeUndoFloor;
  x.actions.NodesChanged();
  x.actions.RefillMarkCombos();
}

// ---- Beams ----------------------------------------------------------------------------------

void UndoBeams(HistoryContext3D& x) {
  // The level is the number of edits in force, so the entry at level - 1 is the latest one. Beams
  // still out after a Delete block the Undo, because the entries name beams by numbers that have
  // shifted meanwhile.
  EditHistory3D& h = x.history;
  Job& job = x.job;
  if (!PendingBeams(h).empty()) return;
  // The level is limited to the entries there are, so that the index below stays inside the list.
  const std::int32_t level = std::min<std::int32_t>(h.BeamEditLevel, static_cast<std::int32_t>(h.BeamEdits.size()));
  // Undo stops at the floor a Delete has set, and also at an edit that began below it, since its
  // numbers belong to the time before the Delete.
  if (job.BeamCount <= h.BeamUndoFloor || level < 1 ||
      h.BeamEdits[ClampedIndex(level - 1)].BeamCountBefore < h.BeamUndoFloor) {
    h.UndoEnabled = false;
    return;
  }
  BeamEdit3D& edit = h.BeamEdits[ClampedIndex(level - 1)];
  // This call writes the redo records into `edit` itself, which is why `edit` is not const and why
  // the journal copies it only afterwards. On failure the level and the buttons stay as they were.
  if (!UndoBeamEdit3D(job, x.state, edit)) return;
  h.BeamEditLevel = level - 1;
  JournalBeamEdit3D(h, x.state, edit, false);
  Edited(x);
  h.UndoEnabled = h.BeamUndoFloor < job.BeamCount && h.BeamEditLevel > 0;
  h.RedoEnabled = true;
  x.actions.BeamsChanged();
  x.actions.RefillMarkCombos();
}

// As with the nodes, beams taken out by Delete come back first, one per click in ascending order,
// before the undone edits are repeated.
void RedoBeams(HistoryContext3D& x) {
  EditHistory3D& h = x.history;
  Job& job = x.job;
  const std::vector<BeamRecord3D*> pending = PendingBeams(h);
  if (!pending.empty()) {
    BeamRecord3D& r = *pending.front();
    std::vector<const BeamRecord3D*> missing(pending.begin() + 1, pending.end());
    if (!InsertBeamRecord3D(job, x.state, r.Beam, r, missing)) return;
    // Must run before the record is reset, because the entry reads the beam number and ends from
    // it.
    JournalBeamReinserted(h, x.state, r);
    r = BeamRecord3D{};
    if (pending.size() == 1) h.DeletedBeams.clear();
  } else if (h.BeamEditLevel >= 0 && ClampedIndex(h.BeamEditLevel) < h.BeamEdits.size()) {
    // The entry at the level itself is the first one not in force: at level 2 of 3 edits this is
    // entry 2, and the level becomes 3.
    const BeamEdit3D& edit = h.BeamEdits[ClampedIndex(h.BeamEditLevel)];
    if (!RedoBeamEdit3D(job, x.state, edit)) return;
    ++h.BeamEditLevel;
    JournalBeamEdit3D(h, x.state, edit, true);
  } else {
    h.RedoEnabled = false;
    return;
  }
  Edited(x);
  // Makes the plot state of all beams visible, not just that of the beams put back.
  for (TBeamPlotState3D& p : job.BeamPlotState3D) p.Visible = true;
  h.RedoEnabled = !PendingBeams(h).empty() || ClampedIndex(h.BeamEditLevel) < h.BeamEdits.size();
  h.UndoEnabled = job.BeamCount > h.BeamUndoFloor;
  x.actions.BeamsChanged();
  x.actions.RefillMarkCombos();
}

// ---- Supports and hinges ----------------------------------------------------------------------

std::array<double, 6>* SupportRow(Job& job, std::int32_t node) {
  // Supports are indexed by node number with row 0 unused. Null for a node that does not exist;
  // the pointer is lost when the array is resized.
  if (node < 1 || node > job.NodeCount || ClampedIndex(node) >= job.NodeSupports.size())
    return nullptr;
  return &job.NodeSupports[ClampedIndex(node)];
}

// Hinge codes are indexed by the beam number less one, unlike the supports.
TBeamHingeCodes3D* HingeRow(Job& job, std::int32_t beam) {
  if (beam < 1 || beam > job.BeamCount || ClampedIndex(beam - 1) >= job.BeamHingeCodes3D.size())
    return nullptr;
  return &job.BeamHingeCodes3D[ClampedIndex(beam - 1)];
}

void SetSupports(HistoryContext3D& x, const SupportEdit3D& e, bool redo) {
  std::array<double, 6>* row = SupportRow(x.job, e.Node);
  if (row == nullptr) return;
  // The value for Cancel is read from the job and not from the entry, so Cancel returns to what
  // really stood there before this step.
  const std::array<double, 6> was = *row;
  *row = redo ? e.After : e.Before;
  // The calculation's row gets the same values, so that the two arrays do not drift apart.
  if (ClampedIndex(e.Node) < x.job.CalcSupports.size())
    x.job.CalcSupports[ClampedIndex(e.Node)] = *row;
  // The journal gets a function that looks the row up by number, because a pointer kept from now
  // could be stale after nodes are added or removed.
  JournalValue3D(x.history.Journal, [n = e.Node](Job& job) { return SupportRow(job, n); }, was, *row);
  Edited(x);
}

// Same procedure as SetSupports, but the hinges have no second array to update.
void SetHinges(HistoryContext3D& x, const HingeEdit3D& e, bool redo) {
  TBeamHingeCodes3D* row = HingeRow(x.job, e.Beam);
  if (row == nullptr) return;
  const TBeamHingeCodes3D was = *row;
  *row = redo ? e.After : e.Before;
  JournalValue3D(x.history.Journal, [b = e.Beam](Job& job) { return HingeRow(job, b); }, was, *row);
  Edited(x);
}

// SupportHistoryTop counts the edits in force and SupportHistoryPos those recorded. From 3 of 3
// the step goes to 2, writes the Before values of entry 2 and enables Redo.
void UndoSupports(HistoryContext3D& x) {
  EditHistory3D& h = x.history;
  if (h.SupportHistoryTop <= 0) {
    h.SupportHistoryTop = 0;
    h.UndoEnabled = false;
    return;
  }
  h.SupportHistoryTop -= 1;
  h.UndoEnabled = h.SupportHistoryTop > 0;
  h.RedoEnabled = h.SupportHistoryTop <= h.SupportHistoryPos;
  if (ClampedIndex(h.SupportHistoryTop) < h.SupportEdits.size())
    SetSupports(x, h.SupportEdits[ClampedIndex(h.SupportHistoryTop)], false);
  x.actions.SupportsChanged();
}

// The reverse of UndoSupports: from 2 of 3 it goes to 3, writes the After values of entry 2 and
// disables Redo, since 3 < 3 fails. The level moves even when the entry or the node is missing.
void RedoSupports(HistoryContext3D& x) {
  EditHistory3D& h = x.history;
  if (h.SupportHistoryTop >= h.SupportHistoryPos) {
    h.RedoEnabled = false;
    return;
  }
  h.SupportHistoryTop += 1;
  h.RedoEnabled = h.SupportHistoryTop < h.SupportHistoryPos;
  h.UndoEnabled = h.SupportHistoryTop > 0;
  if (ClampedIndex(h.SupportHistoryTop - 1) < h.SupportEdits.size())
    SetSupports(x, h.SupportEdits[ClampedIndex(h.SupportHistoryTop - 1)], true);
  x.actions.SupportsChanged();
}

// Steps like UndoSupports, over the hinge edits: from 1 the level goes to 0, entry 0 gives back
// its Before codes and Undo is disabled.
void UndoHinges(HistoryContext3D& x) {
  EditHistory3D& h = x.history;
  if (h.HingeHistoryTop <= 0) {
    h.HingeHistoryTop = 0;
    h.UndoEnabled = false;
    return;
  }
  h.HingeHistoryTop -= 1;
  h.UndoEnabled = h.HingeHistoryTop > 0;
  h.RedoEnabled = h.HingeHistoryTop <= h.HingeHistoryPos;
  if (ClampedIndex(h.HingeHistoryTop) < h.HingeEdits.size())
    SetHinges(x, h.HingeEdits[ClampedIndex(h.HingeHistoryTop)], false);
  x.actions.HingesChanged();
}

// The level is raised first, so the entry to repeat lies at the new level less one.
void RedoHinges(HistoryContext3D& x) {
  EditHistory3D& h = x.history;
  if (h.HingeHistoryTop >= h.HingeHistoryPos) {
    h.RedoEnabled = false;
    return;
  }
  h.HingeHistoryTop += 1;
  h.RedoEnabled = h.HingeHistoryTop < h.HingeHistoryPos;
  h.UndoEnabled = h.HingeHistoryTop > 0;
  if (ClampedIndex(h.HingeHistoryTop - 1) < h.HingeEdits.size())
    SetHinges(x, h.HingeEdits[ClampedIndex(h.HingeHistoryTop - 1)], true);
  x.actions.HingesChanged();
}

// ---- Loads ----------------------------------------------------------------------------------

// One Undo step of a load slot: the level down by one and the entry there
// taken back; `redoWhileAtTop` is the Redo state the kind's Undo leaves.
template <typename Entry, typename Apply, typename Journal>
bool UndoLoadSlot(HistoryContext3D& x, LoadEditSlot3D<Entry>* slot, bool redoAtTop, Apply apply, Journal journal) {
  // The result tells whether the job changed. A missing slot leaves the buttons alone, while a
  // level already at 0 disables Undo.
  EditHistory3D& h = x.history;
  if (slot == nullptr) return false;
  if (slot->Level <= 0) {
    slot->Level = 0;
    h.UndoEnabled = false;
    return false;
  }
  slot->Level -= 1;
  h.UndoEnabled = slot->Level > 0;
  // The two tests differ only when the lowered level equals Top, which means it stood one above
  // Top before the step.
  h.RedoEnabled = redoAtTop ? slot->Level <= slot->Top : slot->Level < slot->Top;
  if (ClampedIndex(slot->Level) >= slot->Entries.size()) return false;
  const Entry& e = slot->Entries[ClampedIndex(slot->Level)];
  // An entry that cannot be applied is not journalled, so Cancel has nothing to take back for it.
  // The level has moved all the same, and the next click goes on to the entry below.
  if (!apply(e, false)) return false;
  journal(e, false);
  Edited(x);
  return true;
}

// The counterpart of UndoLoadSlot. From level 1 with Top 3 it goes to level 2, applies entry 1
// with its new values and keeps Redo enabled because 2 < 3.
template <typename Entry, typename Apply, typename Journal>
bool RedoLoadSlot(HistoryContext3D& x, LoadEditSlot3D<Entry>* slot, Apply apply, Journal journal) {
  EditHistory3D& h = x.history;
  if (slot == nullptr) return false;
  if (slot->Level >= slot->Top) {
    h.RedoEnabled = false;
    return false;
  }
  slot->Level += 1;
  h.RedoEnabled = slot->Level < slot->Top;
  h.UndoEnabled = true;
  if (ClampedIndex(slot->Level - 1) >= slot->Entries.size()) return false;
  const Entry& e = slot->Entries[ClampedIndex(slot->Level - 1)];
  if (!apply(e, true)) return false;
  journal(e, true);
  Edited(x);
  return true;
}

// Gives 0 for a case or direction outside the table, so the refresh after a step also works when
// no direction is chosen.
std::int32_t PointCount(const Job& job, std::int32_t c, std::int32_t d) {
  if (c < 0 || d < 0 || d > 2 || ClampedIndex(c) >= job.PointLoadCounts3D.size()) return 0;
  return job.PointLoadCounts3D[ClampedIndex(c)][ClampedIndex(d)];
}

// The kinds are tested one by one, not as alternatives, so one click steps every kind whose button
// is down. The refresh for a kind follows even when its step did nothing.
void LoadStep(HistoryContext3D& x, bool redo) {
  Job& job = x.job;
  LoadHistory3D& L = x.history.Loads;
  CancelJournal3D& J = x.history.Journal;
  const std::int32_t c = x.CaseIndex;
  const std::int32_t d = x.Direction;
  const bool direction = d >= 0 && d <= 2;
  // Distributed, point and arbitrary loads have one history per case and direction: case 2 with
  // direction 1 uses slot 7. Nodal and temperature loads have one per case and are indexed by the
  // case alone.
  const std::int32_t slot3 = c * 3 + d;
  // Generic, because each kind has its own entry type. `redoAtTop` matters for Undo only.
  auto step = [&](auto* slot, bool redoAtTop, auto apply, auto journal) {
    return redo ? RedoLoadSlot(x, slot, apply, journal) : UndoLoadSlot(x, slot, redoAtTop, apply, journal);
  };
  if (x.buttons.NodalLoads) {
    step(LoadSlot3D(L.Nodal, c), false,
         [&](const NodalLoadEdit3D& e, bool r) { return ApplyNodalLoadEdit3D(job, c, e, r); },
         [&](const NodalLoadEdit3D& e, bool r) { JournalNodalLoadEdit3D(J, c, e, r); });
    x.actions.NodalLoadsChanged();
  }
  if (x.buttons.LoadKinds[0] && direction) {
    // An entry without a beam number is passed over: the level moves, but the job and the journal
    // stay unchanged.
    step(LoadSlot3D(L.Distributed, slot3), true,
         [&](const DistLoadEdit3D& e, bool r) { return e.Beam >= 1 && ApplyDistLoadEdit3D(job, c, d, e, r); },
         [&](const DistLoadEdit3D& e, bool r) { JournalDistLoadEdit3D(J, c, d, e, r); });
    x.actions.DistLoadsChanged();
  }
  if (x.buttons.LoadKinds[1] && direction) {
    step(LoadSlot3D(L.Point, slot3), false,
         [&](const PointLoadEdit3D& e, bool r) { return ApplyPointLoadEdit3D(job, c, d, e, r); },
         [&](const PointLoadEdit3D& e, bool r) { JournalPointLoadEdit3D(J, c, d, e, r); });
    x.actions.PointLoadsChanged(PointCount(job, c, d));
  }
  if (x.buttons.LoadKinds[3] && direction) {
    step(LoadSlot3D(L.Arbitrary, slot3), false,
         [&](const ArbitraryLoadEdit3D& e, bool r) { return ApplyArbitraryLoadEdit3D(job, c, d, e, r); },
         [&](const ArbitraryLoadEdit3D& e, bool r) { JournalArbitraryLoadEdit3D(J, c, d, e, r); });
    x.actions.ArbitraryLoadsChanged();
  }
  if (x.buttons.LoadKinds[2]) {
    step(LoadSlot3D(L.Temperature, c), false,
         [&](const TempLoadEdit3D& e, bool r) { return ApplyTempLoadEdit3D(job, c, e, r); },
         [&](const TempLoadEdit3D& e, bool r) { JournalTempLoadEdit3D(J, c, e, r); });
    x.actions.TempLoadsChanged();
  }
}

// ---- Fingerprint ------------------------------------------------------------------------------

struct Fnv {
  // A running 64-bit hash: each byte is xored in before the multiplication, so the order of the
  // bytes counts. The unsigned overflow is intended and well defined.
  std::uint64_t h = 1469598103934665603ull;
  void Bytes(const void* p, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  }
  // Hashes the bit pattern, so 0.0 and -0.0 count as different although they compare equal.
  void Value(double v) { Bytes(&v, sizeof v); }
  void Value(std::int32_t v) { Bytes(&v, sizeof v); }
  void Value(std::uint16_t v) { Bytes(&v, sizeof v); }
  void Value(char v) { Bytes(&v, sizeof v); }
  void Value(bool v) { Value(static_cast<char>(v ? 1 : 0)); }
  template <typename T, std::size_t N>
  void Value(const std::array<T, N>& a) {
    for (const T& v : a) Value(v);
  }
  // Structures are hashed member by member, because hashing them as a block would take in padding
  // bytes with undefined contents.
  void Value(const TBeamHingeCodes3D& c) { Value(c.CodeI), Value(c.CodeJ); }
  void Value(const TTempBel3DValues& t) { Value(t.MeanX), Value(t.GradientY), Value(t.GradientZ), Value(t.Expansion); }
  void Value(const TPuntBel3D& p) { Value(p.Beam), Value(p.XP), Value(p.FP), Value(p.ShearCentreDistance), Value(p.Global); }
  void Value(const WilStaafBelTypN3D& w) { Value(w.Global), Value(w.Points), Value(w.ShearCentreDistance); }
  void Value(const TypeWilBel3DPerBelastinggeval& w) { Value(w.Directions); }
  void Value(const std::vector<bool>& v) {
    // The length goes in first, so that {1},{2,3} and {1,2},{3} give different results. This
    // overload is separate because the elements of vector<bool> are proxies and not real bools.
    Value(static_cast<std::int32_t>(v.size()));
    for (bool b : v) Value(b);
  }
  template <typename T>
  void Value(const std::vector<T>& v) {
    Value(static_cast<std::int32_t>(v.size()));
    for (const T& e : v) Value(e);
  }
};

}  // namespace

// ---- Whole nodes ----------------------------------------------------------------------------

NodeRecord3D TakeNodeRecord3D(const Job& job, std::int32_t node) {
  // For a node that does not exist the record comes back with its default values. Each array is
  // checked for its length, and a field without a stored row keeps its default.
  NodeRecord3D r;
  if (node < 1 || node > job.NodeCount) return r;
  r.Node = node;
  // Two indices are needed: `i` for arrays that start with node 1 at 0, `n` for arrays indexed by
  // the node number.
  const std::size_t i = ClampedIndex(node - 1), n = ClampedIndex(node);
  if (i < job.NodeCoords.size()) r.Coords = job.NodeCoords[i];
  if (n < job.NodeSupports.size()) r.Supports = job.NodeSupports[n];
  if (i < job.NodeRollSupport.size()) r.RollSupport = job.NodeRollSupport[i];
  if (n < job.NodeRollAngle.size()) r.RollAngle = job.NodeRollAngle[n];
  if (i < job.NodeMasses.size()) r.Masses = job.NodeMasses[i];
  if (i < job.NodeDeviations.size()) r.Deviations = job.NodeDeviations[i];
  if (i < job.DeviatedCoords.size()) r.DeviatedCoords = job.DeviatedCoords[i];
  // The loads of a case lie in one row, node after node: with six per node, node 3 has the places
  // 12 to 17. Places past the end of the row are read as 0 or false.
  const std::size_t dof = ClampedIndex(job.NodeDofCount());
  for (const auto& row : job.NodalLoads) {
    std::vector<double> v(dof, 0.0);
    for (std::size_t k = 0; k < dof; ++k)
      if (dof * i + k < row.size()) v[k] = row[dof * i + k];
    r.Loads.push_back(std::move(v));
  }
  for (const auto& row : job.NodalLoadsPresent) {
    std::vector<bool> v(dof, false);
    for (std::size_t k = 0; k < dof; ++k)
      if (dof * i + k < row.size()) v[k] = row[dof * i + k];
    r.Present.push_back(std::move(v));
  }
  const VerendeKnopenTyp& springs = job.SpringNodes;
  // The spring list starts at 1, so four springs occupy the places 1 to 4. A node can occur more
  // than once, and each entry keeps its place for the reinsertion.
  const std::size_t last = std::min(ClampedIndex(job.SpringNodeCount) + 1, springs.Nodes.size());
  for (std::size_t pos = 1; pos < last; ++pos) {
    if (springs.Nodes[pos] != node) continue;
    NodeRecord3D::Spring e;
    e.Position = pos;
    auto at = [pos](const auto& list, auto& into) {
      if (pos < list.size()) into = list[pos];
    };
    at(springs.Constants, e.Constants);
    at(springs.LimitsX, e.LimitsX);
    at(springs.LimitsY, e.LimitsY);
    at(springs.LimitsRotation, e.LimitsRotation);
    at(springs.PlasticStateX, e.PlasticX);
    at(springs.PlasticStateY, e.PlasticY);
    at(springs.PlasticStateRotation, e.PlasticRotation);
    r.Springs.push_back(e);
  }
  return r;
}

// A node also counts as in use when only a tying or the outline or a hole of a shear wall names
// it, since removing it would leave them with a number that is gone. Tyings are counted from 1,
// walls from 0.
bool NodeInUse3D(const Job& job, std::int32_t node) {
  if (!IsLooseNode3D(job, node)) return true;
  for (std::size_t t = 1; t <= ClampedIndex(job.TyingCount) && t < job.Tyings.size(); ++t)
    if (job.Tyings[t].DependentNode == node || job.Tyings[t].IndependentNode == node) return true;
  auto names = [node](const TypeKnopenSchijven& o) {
    return std::find(o.Nodes.begin(), o.Nodes.end(), node) != o.Nodes.end();
  };
  for (std::size_t w = 0; w < ClampedIndex(job.ShearWallCount); ++w) {
    if (w < job.WallOutlines.size() && names(job.WallOutlines[w])) return true;
    if (w < job.WallHoles.size())
      for (const auto& hole : job.WallHoles[w])
        if (names(hole)) return true;
  }
  return false;
}

// The renumbering writes the unused row 0 of the by-number arrays; it keeps
// what it held, so that a node taken out and put back leaves the job as it was.
struct KeepRowZero {
  Job& job;
  std::array<double, 6> supports{};
  double rollAngle = 0.0;
  explicit KeepRowZero(Job& j) : job(j) {
    if (!j.NodeSupports.empty()) supports = j.NodeSupports[0];
    if (!j.NodeRollAngle.empty()) rollAngle = j.NodeRollAngle[0];
  }
  // Done in the destructor, so that row 0 is restored on the early returns too.
  ~KeepRowZero() {
    if (!job.NodeSupports.empty()) job.NodeSupports[0] = supports;
    if (!job.NodeRollAngle.empty()) job.NodeRollAngle[0] = rollAngle;
  }
};

namespace {

// Puts the spring entries of node `node` back into the spring list, each at
// its old place less the places of entries still missing before it.
void InsertNodeSprings3D(Job& job, std::int32_t node, const NodeRecord3D& r,
                         const std::vector<const NodeRecord3D*>& missing) {
  if (r.Springs.empty()) return;
  VerendeKnopenTyp& s = job.SpringNodes;
  // Every list holds count + 1 entries before the insertions.
  if (s.Nodes.size() < ClampedIndex(job.SpringNodeCount) + 1)
    s.resize(ClampedIndex(job.SpringNodeCount));
  // The entries come in ascending order of their places, so an earlier spring of the same node is
  // already in when the next is placed. Example: old place 5 with two missing entries at 2 and 3
  // gives the new place 3.
  for (const NodeRecord3D::Spring& e : r.Springs) {
    std::size_t before = 0;
    for (const NodeRecord3D* m : missing)
      if (m != nullptr && m != &r)
        for (const NodeRecord3D::Spring& o : m->Springs)
          if (o.Position < e.Position) ++before;
    const std::size_t at =
        std::clamp<std::size_t>(e.Position > before ? e.Position - before : 1, 1, s.Nodes.size());
    // The place is also limited by the length of each list, so a shorter list gets the value at
    // its end instead of an iterator past it.
    auto put = [at](auto& list, const auto& value) {
      list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(at, list.size())), value);
    };
    put(s.Nodes, node);
    put(s.Constants, e.Constants);
    put(s.LimitsX, e.LimitsX);
    put(s.LimitsY, e.LimitsY);
    put(s.LimitsRotation, e.LimitsRotation);
    put(s.PlasticStateX, e.PlasticX);
    put(s.PlasticStateY, e.PlasticY);
    put(s.PlasticStateRotation, e.PlasticRotation);
    // Counted up with each insertion, which keeps the rule of count + 1 entries per list.
    ++job.SpringNodeCount;
  }
}

}  // namespace

// The node goes in at `position`, which may differ from the number in the record. InsertNode has
// to succeed first, because the rows written below belong to the new node only after that. On
// false the record was not applied.
bool InsertNodeRecord3D(Job& job, std::int32_t position, const NodeRecord3D& r,
                        const std::vector<const NodeRecord3D*>& missing) {
  const KeepRowZero keep(job);
  if (!InsertNode(job, position)) return false;
  InsertNodeSprings3D(job, position, r, missing);
  const std::size_t i = ClampedIndex(position - 1), n = ClampedIndex(position);
  job.NodeCoords[i] = r.Coords;
  job.NodeSupports[n] = r.Supports;
  job.NodeRollSupport[i] = r.RollSupport;
  job.NodeRollAngle[n] = r.RollAngle;
  job.NodeMasses[i] = r.Masses;
  job.NodeDeviations[i] = r.Deviations;
  job.DeviatedCoords[i] = r.DeviatedCoords;
  const std::size_t dof = ClampedIndex(job.NodeDofCount());
  // The smaller sizes are used, so a record taken with another number of load cases fills only the
  // cases both have.
  for (std::size_t c = 0; c < std::min(r.Loads.size(), job.NodalLoads.size()); ++c)
    for (std::size_t k = 0; k < std::min(dof, r.Loads[c].size()); ++k)
      if (dof * i + k < job.NodalLoads[c].size()) job.NodalLoads[c][dof * i + k] = r.Loads[c][k];
  for (std::size_t c = 0; c < std::min(r.Present.size(), job.NodalLoadsPresent.size()); ++c)
    for (std::size_t k = 0; k < std::min(dof, r.Present[c].size()); ++k)
      if (dof * i + k < job.NodalLoadsPresent[c].size()) job.NodalLoadsPresent[c][dof * i + k] = r.Present[c][k];
  // Both calls work from the supports and loads written above, so they come last.
  SyncCalcSupports(job);
  RecountNodalLoads(job);
  return true;
}

// All or nothing: a number out of range, a duplicate or a node in use refuses the whole list
// before anything is changed. An empty list counts as success.
bool DeleteNodesInPlace3D(Job& job, const std::vector<std::int32_t>& nodes) {
  const std::int32_t count = job.NodeCount;
  std::vector<char> gone(ClampedIndex(count) + 1, 0);
  for (std::int32_t n : nodes) {
    if (n < 1 || n > count || gone[ClampedIndex(n)] || NodeInUse3D(job, n)) return false;
    gone[ClampedIndex(n)] = 1;
  }
  if (nodes.empty()) return true;
  // Two maps with an unused place 0. Removing nodes 2 and 4 of 5 gives newToOld {0,1,3,5} and
  // oldToNew {0,1,0,2,0,3}, where 0 marks a removed node.
  std::vector<std::int32_t> newToOld(1, 0), oldToNew(ClampedIndex(count) + 1, 0);
  for (std::int32_t m = 1; m <= count; ++m) {
    if (gone[ClampedIndex(m)]) continue;
    newToOld.push_back(m);
    oldToNew[ClampedIndex(m)] = static_cast<std::int32_t>(newToOld.size() - 1);
  }
  // Read before the renumbering, which may enlarge the array; TrimCalcSupports needs the length as
  // it was.
  const std::size_t calcRows = job.CalcSupports.size();
  const KeepRowZero keep(job);
  RenumberNodes(job, newToOld, oldToNew);
  TrimCalcSupports(job, calcRows, count);
  return true;
}

// ---- Beam edits -------------------------------------------------------------------------------

bool BeamEditInForce3D(const Job& job, const BeamEdit3D& edit) {
  // The job may hold more beams and nodes than the edit left behind, but each row of the edit must
  // still have its ends and hinges.
  const std::int32_t added = AddedBeams(edit);
  if (job.BeamCount < edit.BeamCountBefore + added) return false;
  if (job.NodeCount < edit.NodeCountBefore + static_cast<std::int32_t>(edit.AddedNodes.size())) return false;
  for (const BeamRow3D& r : edit.After)
    if (!RowHolds(job, r)) return false;
  return true;
}

bool UndoBeamEdit3D(Job& job, ProgramState& state, BeamEdit3D& edit) {
  if (!BeamEditInForce3D(job, edit)) return false;
  std::vector<BeamRecord3D> added, changed;
  std::vector<std::int32_t> addedNumbers;
  // All records are taken before the first removal, while the numbers in the edit still fit the
  // job.
  for (const BeamRow3D& r : edit.After) {
    if (r.Beam > edit.BeamCountBefore) {
      added.push_back(TakeBeamRecord3D(job, state, r.Beam));
      addedNumbers.push_back(r.Beam);
    } else {
      changed.push_back(TakeBeamRecord3D(job, state, r.Beam));
    }
  }
  // Ascending order, so that a Redo puts each beam in when those below it are already there.
  std::sort(added.begin(), added.end(), [](const auto& a, const auto& b) { return a.Beam < b.Beam; });
  std::vector<NodeRecord3D> nodes;
  std::vector<std::int32_t> nodeNumbers;
  for (const NodeRow3D& n : edit.AddedNodes) {
    nodes.push_back(TakeNodeRecord3D(job, n.Node));
    nodeNumbers.push_back(n.Node);
  }
  std::sort(nodes.begin(), nodes.end(), [](const auto& a, const auto& b) { return a.Node < b.Node; });
  const std::size_t beamNodesAfter = job.BeamNodes.size();
  if (!DeleteBeamsInPlace3D(job, state, addedNumbers)) return false;
  // Gives the array back its old length, unless that would cut off beams that exist.
  if (edit.BeamNodesBefore >= ClampedIndex(job.BeamCount))
    job.BeamNodes.resize(edit.BeamNodesBefore);
  for (const BeamRow3D& r : edit.Before) {
    // A full record restores everything it holds about the beam; without one only the ends, hinges
    // and description go back.
    if (const BeamRecord3D* rec = RecordOf(edit.BeforeRecords, r.Beam)) {
      SetBeamRecord3D(job, state, *rec);
      continue;
    }
    if (r.Beam < 1 || r.Beam > job.BeamCount) continue;
    const std::size_t i = ClampedIndex(r.Beam - 1);
    job.BeamNodes[i] = r.Ends;
    if (i < job.BeamHingeCodes3D.size()) job.BeamHingeCodes3D[i] = r.Hinges;
    if (i < job.BeamProps.Descriptions.size()) job.BeamProps.Descriptions[i] = r.Description;
  }
  // The nodes go after the beams, because a node that still carries a beam is refused.
  DeleteNodesInPlace3D(job, nodeNumbers);
  // Stored only now, so an Undo refused on the way leaves the earlier redo records untouched.
  edit.RedoAdded = std::move(added);
  edit.RedoChanged = std::move(changed);
  edit.RedoNodes = std::move(nodes);
  edit.BeamNodesAfter = beamNodesAfter;
  return true;
}

bool RedoBeamEdit3D(Job& job, ProgramState& state, const BeamEdit3D& edit) {
  if (!BeamEditUndone3D(job, edit)) return false;
  // The node numbers are checked before the first insertion, so that a refusal leaves the job
  // unchanged.
  for (const NodeRecord3D& n : edit.RedoNodes)
    if (n.Node < 1 || n.Node > job.NodeCount + 1 + static_cast<std::int32_t>(edit.RedoNodes.size())) return false;
  // Nodes first, since the beams refer to them, then the added beams, and last the changed ones,
  // whose new ends may be added nodes. A number past the end is appended.
  for (const NodeRecord3D& n : edit.RedoNodes) InsertNodeRecord3D(job, std::min(n.Node, job.NodeCount + 1), n);
  for (const BeamRecord3D& b : edit.RedoAdded) InsertBeamRecord3D(job, state, std::min(b.Beam, job.BeamCount + 1), b);
  for (const BeamRecord3D& b : edit.RedoChanged) SetBeamRecord3D(job, state, b);
  if (edit.BeamNodesAfter >= ClampedIndex(job.BeamCount)) job.BeamNodes.resize(edit.BeamNodesAfter);
  return true;
}

// ---- The window's steps ---------------------------------------------------------------------------

void UndoButtonClick3D(HistoryContext3D& x) {
  // The modes are tested independently, and LoadStep looks at the load buttons itself. The window
  // is painted even when no step was possible.
  const ModeButtons3D& b = x.buttons;
  if (b.Lattice) UndoNodes(x);
  if (b.Beams) UndoBeams(x);
  if (b.Supports || b.Fixed || b.Pinned) UndoSupports(x);
  if (b.Hinges) UndoHinges(x);
  LoadStep(x, false);
  x.actions.Paint();
}

void RedoButtonClick3D(HistoryContext3D& x) {
  // Same order as Undo, but the zoom is reset along with the repaint.
  const ModeButtons3D& b = x.buttons;
  if (b.Lattice) RedoNodes(x);
  if (b.Beams) RedoBeams(x);
  if (b.Supports || b.Fixed || b.Pinned) RedoSupports(x);
  if (b.Hinges) RedoHinges(x);
  LoadStep(x, true);
  x.actions.ResetZoomAndRepaint();
}

// Deletes the selected beams, or the selected nodes if no beams are up for deletion. True only
// when something was removed.
bool DeleteSelection3D(HistoryContext3D& x) {
  Job& job = x.job;
  EditHistory3D& h = x.history;
  Selection3D& s = x.selection;
  if (x.buttons.Beams && s.SelectedBeamCount3D > 0) {
    std::vector<std::int32_t> beams;
    // The count and the list are kept apart, so the smaller one limits the loop. Numbers out of
    // range and duplicates are dropped: 4, 4, 0, 7 leaves 4 and 7.
    for (std::size_t k = 0;
         k < std::min(ClampedIndex(s.SelectedBeamCount3D), s.SelectedBeams3D.size()); ++k) {
      const std::int32_t b = s.SelectedBeams3D[k];
      if (b >= 1 && b <= job.BeamCount && std::find(beams.begin(), beams.end(), b) == beams.end()) beams.push_back(b);
    }
    if (beams.empty()) return false;
    if (beams.size() == 1) x.actions.ResetZoomAndRepaint();
    std::vector<BeamRecord3D> kept;
    // Taken before the removal, which moves the remaining beams to new numbers.
    for (std::int32_t b : beams) kept.push_back(TakeBeamRecord3D(job, x.state, b));
    std::sort(kept.begin(), kept.end(), [](const auto& a, const auto& c) { return a.Beam < c.Beam; });
    if (!DeleteBeamsInPlace3D(job, x.state, beams)) return false;
    h.BeamHistoryTop = job.BeamCount + static_cast<std::int32_t>(beams.size());
    h.UndoEnabled = false;
    h.UndoVisible = false;
    h.RedoEnabled = true;
    // The floor at the new count keeps Undo from going behind the Delete. The way back is Redo,
    // which finds the records in DeletedBeams.
    h.BeamUndoFloor = job.BeamCount;
    h.DeletedBeams = kept;
    ProgramState* st = &x.state;
    // One entry covers the whole Delete. It runs only when the beam count is again the one the
    // Delete left, since the old numbers fit only then.
    h.Journal.Entries.push_back(
        {[after = job.BeamCount](const Job& j) { return j.BeamCount == after; },
         [kept, st](Job& j) {
           for (std::size_t k = 0; k < kept.size(); ++k) {
             // Each beam goes in with the higher ones listed as still missing: for beams 3 and 7,
             // beam 3 is inserted with 7 missing, then 7 with none.
             std::vector<const BeamRecord3D*> missing;
             for (std::size_t m = k + 1; m < kept.size(); ++m) missing.push_back(&kept[m]);
             InsertBeamRecord3D(j, *st, kept[k].Beam, kept[k], missing);
           }
         }});
    Edited(x);
    x.actions.HideUndoButton();
    x.actions.BeamsChanged();
    x.actions.ResetZoomAndRepaint();
    x.view.SelectionRestart3D = true;
    x.actions.RefillMarkCombos();
    return true;
  }
  if (x.buttons.Lattice && s.SelectedNodeCount3D > 0) {
    std::vector<std::int32_t> nodes;
    for (std::size_t k = 0;
         k < std::min(ClampedIndex(s.SelectedNodeCount3D), s.SelectedNodes3D.size()); ++k) {
      const std::int32_t n = s.SelectedNodes3D[k];
      // Nodes in use are left out one by one here, because DeleteNodesInPlace3D would refuse the
      // whole list for a single one of them.
      if (n >= 1 && n <= job.NodeCount && !NodeInUse3D(job, n) &&
          std::find(nodes.begin(), nodes.end(), n) == nodes.end())
        nodes.push_back(n);
    }
    if (nodes.empty()) return false;
    std::vector<NodeRecord3D> kept;
    for (std::int32_t n : nodes) kept.push_back(TakeNodeRecord3D(job, n));
    std::sort(kept.begin(), kept.end(), [](const auto& a, const auto& c) { return a.Node < c.Node; });
    const std::int32_t before = job.NodeCount;
    if (!DeleteNodesInPlace3D(job, nodes)) return false;
    h.NodeHistoryTop = before;
    h.UndoEnabled = false;
    h.UndoVisible = false;
    h.RedoEnabled = true;
    // As with the beams, the floor blocks Undo from here on, and RedoNodes brings the nodes back.
    h.NodeUndoFloor = job.NodeCount;
    h.DeletedNodes = kept;
    // Cancel puts the lowest back first, while the higher ones are still out.
    for (std::size_t k = kept.size(); k-- > 0;)
      JournalNodeRemoved(h, kept[k], std::vector<NodeRecord3D>(kept.begin() + static_cast<std::ptrdiff_t>(k) + 1, kept.end()));
    Edited(x);
    x.actions.HideUndoButton();
    x.actions.NodesChanged();
    x.actions.ResetZoomAndRepaint();
    x.view.SelectionRestart3D = true;
    x.actions.RefillMarkCombos();
    return true;
  }
  return false;
}

// Gives the states of Undo and Redo, in this order. Unlike LoadStep it answers for the first
// button that is down only.
std::optional<std::pair<bool, bool>> LoadUndoButtons3D(const EditHistory3D& h, const ModeButtons3D& b,
                                                      std::int32_t c, std::int32_t d) {
  auto states = [](const auto* slot) -> std::pair<bool, bool> {
    // A kind without a slot or without recorded edits has both buttons off.
    if (slot == nullptr || slot->Top < 1) return {false, false};
    return {slot->Level >= 1, slot->Level < slot->Top};
  };
  auto at = [](const auto& list, std::int32_t i) -> decltype(&list[0]) {
    if (i < 0 || ClampedIndex(i) >= list.size()) return nullptr;
    return &list[ClampedIndex(i)];
  };
  if (b.NodalLoads) return states(at(h.Loads.Nodal, c));
  const bool direction = d >= 0 && d <= 2;
  if (b.LoadKinds[0]) return states(direction ? at(h.Loads.Distributed, c * 3 + d) : nullptr);
  if (b.LoadKinds[1]) return states(direction ? at(h.Loads.Point, c * 3 + d) : nullptr);
  if (b.LoadKinds[3]) return states(direction ? at(h.Loads.Arbitrary, c * 3 + d) : nullptr);
  // No value when none of the four kinds above is chosen, which is also the case with only the
  // temperature button down; it differs from a pair of two false states.
  return std::nullopt;
}

// ---- Cancel -----------------------------------------------------------------------------------

std::uint64_t JobFingerprint3D(const Job& job) {
  // Two results are comparable only if they were made with the same fields in the same order. A
  // change in a field not listed here goes unnoticed.
  Fnv f;
  f.Value(job.NodeCount), f.Value(job.BeamCount), f.Value(job.BaseCaseCount);
  f.Value(job.NodeCoords), f.Value(job.NodeSupports), f.Value(job.NodeMasses);
  f.Value(job.BeamNodes), f.Value(job.BeamHingeCodes3D), f.Value(job.BeamEccentricities);
  f.Value(job.NodalLoads);
  const TVerdeeldeStaafBel3D& dl = job.DistLoads3D;
  f.Value(dl.LoadX), f.Value(dl.LoadY), f.Value(dl.LoadZ), f.Value(dl.Global);
  f.Value(job.PointLoadCounts3D), f.Value(job.PointLoads3D);
  f.Value(job.TempLoads3D), f.Value(job.ArbitraryLoads3D);
  f.Value(job.TempLoadsEntered3D), f.Value(job.ArbitraryLoadsEntered3D);
  f.Value(job.BeamProps.PropertyRows);
  return f.h;
}

void CancelWindowEdits3D(EditHistory3D& history, Job& job, ProgramState& state, bool openingSaved,
                         std::uint64_t openingFingerprint) {
  // The journal runs first, because the fingerprint must show the job after the edits are taken
  // back. The job counts as saved only if it was saved at opening and matches again; a change that
  // remains in a hashed field leaves it unsaved.
  CancelJournalChanges3D(history.Journal, job);
  state.JobSaved = openingSaved && JobFingerprint3D(job) == openingFingerprint;
}

}  // namespace quorv
