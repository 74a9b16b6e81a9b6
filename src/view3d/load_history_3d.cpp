/*
 * Keeps graphical load edits in undo slots and moves single job items between an edit's old and
 * new value. A recorder runs after the job was changed: it stores the edit in its slot and, when
 * the history has a journal, adds an entry that can take the change back. The Apply functions
 * write one side of an edit into the job and leave Level and Top alone, so stepping those is up to
 * the caller. Recorded edits, Undo and Redo share the lookups in the unnamed namespace, which give
 * null for an item outside the job.
 */
#include "view3d/load_history_3d.h"

#include <algorithm>

namespace quorv {

namespace {

// Stores `edit` at the slot's level and drops what lay above it: an edit made
// after Undo steps replaces the undone ones instead of hiding behind them.
template <typename Entry>
bool StoreAtLevel(LoadEditSlot3D<Entry>* slot, const Entry& edit) {
  // LoadSlot3D gives null outside the history, so the recorders can pass its result straight in
  // and hand this false on.
  if (slot == nullptr) return false;
  const auto level = static_cast<std::size_t>(std::max(slot->Level, 0));
  // With Level 2 and five entries, three are dropped, the edit becomes the third, and Level and
  // Top both end at 3. The min keeps resize from padding the list with blank entries should Level
  // exceed its length.
  slot->Entries.resize(std::min(level, slot->Entries.size()));
  slot->Entries.push_back(edit);
  slot->Level = static_cast<std::int32_t>(slot->Entries.size());
  slot->Top = slot->Level;
  return true;
}


// Converts without a check: a negative number would turn into a huge index, so callers test or
// clamp the sign first.
std::size_t LoadIndex(std::int32_t i) { return static_cast<std::size_t>(i); }

// Points straight into the job's vector, so the result must be used before that row is resized.
// The edit only supplies Node and Component here; its values are not looked at.
double* NodalLoadItem(Job& job, std::int32_t caseIndex, const NodalLoadEdit3D& e) {
  if (caseIndex < 0 || caseIndex >= job.BaseCaseCount || LoadIndex(caseIndex) >= job.NodalLoads.size())
    return nullptr;
  if (e.Node < 1 || e.Node > job.NodeCount || e.Component < 0 || e.Component > 5) return nullptr;
  auto& row = job.NodalLoads[LoadIndex(caseIndex)];
  // Six values per node, nodes counted from 1: node 3, component 4 lies at 6 * 2 + 4 = 16.
  const std::size_t at = 6 * LoadIndex(e.Node - 1) + LoadIndex(e.Component);
  return at < row.size() ? &row[at] : nullptr;
}

// The value pair of a beam's distributed load and the place of its flag.
struct DistItem {
  TVerdeeldeStaafBel3D::Pair* Pair = nullptr;
  // A vector<bool> packs its flags into bits and cannot give out a bool pointer, so the flag is
  // reached by vector and index instead.
  std::vector<bool>* Flags = nullptr;
  std::size_t At = 0;
};

// The direction selects the value pair but not the flag: a beam has one Global flag per case,
// shared by X, Y and Z. An item outside the job comes back with a null Pair, and Flags is then
// null too, so callers test Pair before using either.
DistItem DistLoadItem(Job& job, std::int32_t caseIndex, std::int32_t direction, std::int32_t beam) {
  if (caseIndex < 0 || caseIndex >= job.BaseCaseCount || direction < 0 || direction > 2 || beam < 1 ||
      beam > job.BeamCount)
    return {};
  TVerdeeldeStaafBel3D& dl = job.DistLoads3D;
  auto* field = direction == 0 ? &dl.LoadX : direction == 1 ? &dl.LoadY : &dl.LoadZ;
  const std::size_t c = LoadIndex(caseIndex), b = LoadIndex(beam - 1);
  // The values and the flags are separate vectors, so both are measured before either is indexed.
  if (c >= field->size() || b >= (*field)[c].size() || c >= dl.Global.size() || b >= dl.Global[c].size())
    return {};
  return {&(*field)[c][b], &dl.Global[c], b};
}

// On success `count` points at the job's own counter, which callers must keep in step with the
// list; on failure it is left as it was.
std::vector<TPuntBel3D>* PointLoadList(Job& job, std::int32_t caseIndex, std::int32_t direction,
                                       std::int32_t*& count) {
  if (caseIndex < 0 || caseIndex >= job.BaseCaseCount || direction < 0 || direction > 2) return nullptr;
  const std::size_t c = LoadIndex(caseIndex);
  if (c >= job.PointLoads3D.size() || c >= job.PointLoadCounts3D.size()) return nullptr;
  count = &job.PointLoadCounts3D[c][LoadIndex(direction)];
  auto& list = job.PointLoads3D[c][LoadIndex(direction)];
  // The counter may run ahead of the list. Filling up with default records makes every position
  // below the counter readable; a negative counter counts as 0.
  if (list.size() < LoadIndex(std::max(*count, 0))) list.resize(LoadIndex(std::max(*count, 0)));
  return &list;
}

// Whether the list position holds `state` (a record there, or none: the
// position is one the record could be put back at).
bool PointLoadHolds(Job& job, std::int32_t caseIndex, std::int32_t direction, std::int32_t position,
                    const std::optional<TPuntBel3D>& state) {
  std::int32_t* count = nullptr;
  const auto* list = PointLoadList(job, caseIndex, direction, count);
  if (list == nullptr || position < 0) return false;
  // A record is expected: it must lie below the counter and equal `state` in full, so a list
  // changed in the meantime is noticed.
  if (state) return position < *count && (*list)[LoadIndex(position)] == *state;
  // No record is expected, only room for one: with three records, positions 0 to 3 pass, 3 being
  // the append place.
  return position <= *count;
}

WilStaafBelTypN3D* ArbitraryLoadItem(Job& job, std::int32_t caseIndex, std::int32_t direction,
                                     std::int32_t beam) {
  if (caseIndex < 0 || caseIndex >= job.BaseCaseCount || direction < 0 || direction > 2 || beam < 1 ||
      beam > job.BeamCount || LoadIndex(caseIndex) >= job.ArbitraryLoads3D.size())
    return nullptr;
  auto& list = job.ArbitraryLoads3D[LoadIndex(caseIndex)].Directions[LoadIndex(direction)];
  return LoadIndex(beam - 1) < list.size() ? &list[LoadIndex(beam - 1)] : nullptr;
}

TTempBel3DValues* TempLoadItem(Job& job, std::int32_t caseIndex, std::int32_t beam) {
  if (caseIndex < 0 || caseIndex >= job.BaseCaseCount || beam < 1 || beam > job.BeamCount ||
      LoadIndex(caseIndex) >= job.TempLoads3D.size())
    return nullptr;
  auto& row = job.TempLoads3D[LoadIndex(caseIndex)];
  return LoadIndex(beam - 1) < row.size() ? &row[LoadIndex(beam - 1)] : nullptr;
}

// A journal entry of a change whose item the job reaches through `access`.
template <typename T, typename Access>
void JournalItem(CancelJournal3D* journal, Access access, const T& before, const T& after, bool redo) {
  if (journal == nullptr) return;
  // The value before this change goes first, the value it left second. For Before 2 and After 5, a
  // recording or Redo passes 2 and 5, an Undo 5 and 2.
  JournalValue3D<T>(*journal, access, redo ? before : after, redo ? after : before);
}

}  // namespace

bool ApplyNodalLoadEdit3D(Job& job, std::int32_t caseIndex, const NodalLoadEdit3D& edit, bool redo) {
  double* item = NodalLoadItem(job, caseIndex, edit);
  if (item == nullptr) return false;
  *item = redo ? edit.After : edit.Before;
  return true;
}

// Pair and flag are written together. As the flag has no direction, undoing an X edit also sets
// the flag that the beam's Y and Z loads use.
bool ApplyDistLoadEdit3D(Job& job, std::int32_t caseIndex, std::int32_t direction, const DistLoadEdit3D& edit,
                         bool redo) {
  const DistItem item = DistLoadItem(job, caseIndex, direction, edit.Beam);
  if (item.Pair == nullptr) return false;
  const DistLoadValue3D& v = redo ? edit.After : edit.Before;
  *item.Pair = v.Values;
  (*item.Flags)[item.At] = v.Global;
  return true;
}

// Reads the edit as a step from one state to another: Redo goes from Before to After, Undo the
// other way. Replacing, inserting and removing then follow from which of the two states holds a
// record.
bool ApplyPointLoadEdit3D(Job& job, std::int32_t caseIndex, std::int32_t direction, const PointLoadEdit3D& edit,
                          bool redo) {
  const std::optional<TPuntBel3D>& from = redo ? edit.Before : edit.After;
  const std::optional<TPuntBel3D>& to = redo ? edit.After : edit.Before;
  if (!from && !to) return false;
  // Unlike the other kinds, a point load is found by its position, which shifts when records come
  // and go, so the expected state is checked before anything is written. Success also means the
  // list lookup below cannot give null.
  if (!PointLoadHolds(job, caseIndex, direction, edit.Position, from)) return false;
  std::int32_t* count = nullptr;
  auto& list = *PointLoadList(job, caseIndex, direction, count);
  // Taken only after PointLoadList has run, because its resize could invalidate an iterator.
  const auto at = list.begin() + edit.Position;
  if (from && to) {
    *at = *to;
  } else if (to) {
    // Puts the record back in its old place and moves the later ones up by one; list and counter
    // change together.
    list.insert(at, *to);
    ++*count;
  } else {
    list.erase(at);
    --*count;
  }
  return true;
}

bool ApplyArbitraryLoadEdit3D(Job& job, std::int32_t caseIndex, std::int32_t direction,
                              const ArbitraryLoadEdit3D& edit, bool redo) {
  WilStaafBelTypN3D* item = ArbitraryLoadItem(job, caseIndex, direction, edit.Beam);
  if (item == nullptr) return false;
  *item = redo ? edit.After : edit.Before;
  return true;
}

bool ApplyTempLoadEdit3D(Job& job, std::int32_t caseIndex, const TempLoadEdit3D& edit, bool redo) {
  TTempBel3DValues* item = TempLoadItem(job, caseIndex, edit.Beam);
  if (item == nullptr) return false;
  *item = redo ? edit.After : edit.Before;
  return true;
}

// The lookup function holds copies of the case and the edit, so the journal entry stays usable
// after the caller's edit is gone.
void JournalNodalLoadEdit3D(CancelJournal3D& journal, std::int32_t caseIndex, const NodalLoadEdit3D& edit,
                            bool redo) {
  JournalItem<double>(&journal, [caseIndex, edit](Job& job) { return NodalLoadItem(job, caseIndex, edit); },
                      edit.Before, edit.After, redo);
}

// Builds its entry by hand because pair and flag live in two containers and no single pointer
// covers both. The first function tells whether the job still holds what this change left, the
// second applies the edit in the opposite direction.
void JournalDistLoadEdit3D(CancelJournal3D& journal, std::int32_t caseIndex, std::int32_t direction,
                           const DistLoadEdit3D& edit, bool redo) {
  const DistLoadValue3D left = redo ? edit.After : edit.Before;
  // An edit that changed nothing needs no entry, as there is nothing to take back.
  if (edit.Before == edit.After) return;
  journal.Entries.push_back(JournalEntry3D{
      [=](const Job& job) {
        const DistItem item = DistLoadItem(const_cast<Job&>(job), caseIndex, direction, edit.Beam);
        return item.Pair != nullptr && *item.Pair == left.Values && (*item.Flags)[item.At] == left.Global;
      },
      [=](Job& job) { ApplyDistLoadEdit3D(job, caseIndex, direction, edit, !redo); }});
}

void JournalPointLoadEdit3D(CancelJournal3D& journal, std::int32_t caseIndex, std::int32_t direction,
                            const PointLoadEdit3D& edit, bool redo) {
  if (edit.Before == edit.After) return;
  journal.Entries.push_back(JournalEntry3D{
      [=](const Job& job) {
        // After a Redo the position should hold After, after an Undo Before. Where that side is
        // empty, the test only asks that a record could be inserted there.
        return PointLoadHolds(const_cast<Job&>(job), caseIndex, direction, edit.Position,
                              redo ? edit.After : edit.Before);
      },
      [=](Job& job) { ApplyPointLoadEdit3D(job, caseIndex, direction, edit, !redo); }});
}

void JournalArbitraryLoadEdit3D(CancelJournal3D& journal, std::int32_t caseIndex, std::int32_t direction,
                                const ArbitraryLoadEdit3D& edit, bool redo) {
  JournalItem<WilStaafBelTypN3D>(
      &journal, [=](Job& job) { return ArbitraryLoadItem(job, caseIndex, direction, edit.Beam); }, edit.Before,
      edit.After, redo);
}

void JournalTempLoadEdit3D(CancelJournal3D& journal, std::int32_t caseIndex, const TempLoadEdit3D& edit,
                           bool redo) {
  JournalItem<TTempBel3DValues>(
      &journal, [=](Job& job) { return TempLoadItem(job, caseIndex, edit.Beam); }, edit.Before, edit.After, redo);
}

void ResetLoadHistory3D(LoadHistory3D& history, const Job& job) {
  // The journal pointer is saved across the reset, which would otherwise set it to null and stop
  // later edits from being journalled.
  CancelJournal3D* journal = history.Journal;
  history = LoadHistory3D{};
  history.Journal = journal;
  const auto cases = static_cast<std::size_t>(std::max(job.BaseCaseCount, 0));
  history.Nodal.resize(cases);
  history.Temperature.resize(cases);
  history.Distributed.resize(cases * 3);
  history.Point.resize(cases * 3);
  history.Arbitrary.resize(cases * 3);
  // Cases for which the job has no point-load lists keep this 0. Case 2, direction 1 has its place
  // at 2 * 3 + 1 = 7.
  history.PointLoadUndoBase.assign(cases * 3, 0);
  for (std::size_t c = 0; c < cases; ++c) {
    for (std::size_t d = 0; d < 3; ++d) {
      if (c < job.PointLoads3D.size())
        history.PointLoadUndoBase[c * 3 + d] = static_cast<std::int32_t>(job.PointLoads3D[c][d].size());
    }
  }
}

bool RecordNodalLoadEditUndo3D(LoadHistory3D& history, std::int32_t caseIndex,
                               const NodalLoadEdit3D& edit) {
  auto* slot = LoadSlot3D(history.Nodal, caseIndex);
  if (slot == nullptr) return false;
  // Nodal loads append at the top and bring the level up to it.
  const auto top = static_cast<std::size_t>(std::max(slot->Top, 0));
  // Cuts at Top, not at Level, so undone edits stay below the new one: with Level 1 and Top 3 the
  // edit becomes the fourth entry and Level jumps to 4.
  slot->Entries.resize(std::min(top, slot->Entries.size()));
  slot->Entries.push_back(edit);
  slot->Top = static_cast<std::int32_t>(slot->Entries.size());
  slot->Level = slot->Top;
  if (history.Journal != nullptr) JournalNodalLoadEdit3D(*history.Journal, caseIndex, edit, true);
  return true;
}

bool RecordDistLoadUndo3D(LoadHistory3D& history, std::int32_t caseIndex, std::int32_t direction,
                          const DistLoadEdit3D& edit) {
  // Direction 3 of case 1 would give index 6, the slot of case 2, direction 0, so the bounds check
  // on the index alone would not catch it.
  if (direction < 0 || direction > 2) return false;
  if (!StoreAtLevel(LoadSlot3D(history.Distributed, caseIndex * 3 + direction), edit)) return false;
  // Journalled as a Redo because the caller has already written After into the job.
  if (history.Journal != nullptr) JournalDistLoadEdit3D(*history.Journal, caseIndex, direction, edit, true);
  return true;
}

bool RecordPointLoadUndo3D(LoadHistory3D& history, std::int32_t caseIndex, std::int32_t direction,
                           const PointLoadEdit3D& edit) {
  if (direction < 0 || direction > 2) return false;
  if (!StoreAtLevel(LoadSlot3D(history.Point, caseIndex * 3 + direction), edit)) return false;
  if (history.Journal != nullptr) JournalPointLoadEdit3D(*history.Journal, caseIndex, direction, edit, true);
  return true;
}

bool RecordArbitraryLoadUndo3D(LoadHistory3D& history, std::int32_t caseIndex,
                               std::int32_t direction, const ArbitraryLoadEdit3D& edit) {
  if (direction < 0 || direction > 2) return false;
  if (!StoreAtLevel(LoadSlot3D(history.Arbitrary, caseIndex * 3 + direction), edit)) return false;
  if (history.Journal != nullptr) JournalArbitraryLoadEdit3D(*history.Journal, caseIndex, direction, edit, true);
  return true;
}

bool RecordTempLoadUndo3D(LoadHistory3D& history, std::int32_t caseIndex,
                          const TempLoadEdit3D& edit) {
  // Temperature loads have no direction, so the case is the slot index and LoadSlot3D's bounds
  // check is enough.
  if (!StoreAtLevel(LoadSlot3D(history.Temperature, caseIndex), edit)) return false;
  if (history.Journal != nullptr) JournalTempLoadEdit3D(*history.Journal, caseIndex, edit, true);
  return true;
}

}  // namespace quorv
