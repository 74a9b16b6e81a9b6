// The edit history of the loads entered graphically in the 3D window: the
// nodal forces of the nodal-force dialog and the distributed, point,
// arbitrary and temperature loads of the four beam-load dialogs. Every entry
// keeps what its edit replaced and what it wrote, so that Undo gives back the
// user's old value and Redo the new one, however often one item was edited.
//
// Cases are 0-based base-case indices (the 3D window's tab); the beam-load
// kinds keep their counters per case and direction at case * 3 + direction
// (direction 0 X, 1 Y, 2 Z), temperature loads per case.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/job.h"
#include "view3d/cancel_journal_3d.h"

namespace quorv {

struct NodalLoadEdit3D {
  std::int32_t Node = 0;       // number
  std::int32_t Component = 0;  // 0..5: FX, FY, FZ, MX, MY, MZ
  double Before = 0.0, After = 0.0;
  bool operator==(const NodalLoadEdit3D&) const = default;
};

// The value pair and the global-axes flag of one beam's distributed load.
struct DistLoadValue3D {
  TVerdeeldeStaafBel3D::Pair Values{};
  bool Global = false;
  bool operator==(const DistLoadValue3D&) const = default;
};

struct DistLoadEdit3D {
  std::int32_t Beam = 0;  // number
  DistLoadValue3D Before, After;
  bool operator==(const DistLoadEdit3D&) const = default;
};

// A point-load record at list position `Position` of its case and direction:
// no Before means the edit appended it, no After that the edit removed it
// (the records behind it moved down).
struct PointLoadEdit3D {
  std::int32_t Position = 0;  // 0-based in PointLoads3D[case][direction]
  std::optional<TPuntBel3D> Before, After;
  bool operator==(const PointLoadEdit3D&) const = default;
};

struct ArbitraryLoadEdit3D {
  std::int32_t Beam = 0;  // number
  WilStaafBelTypN3D Before, After;
  bool operator==(const ArbitraryLoadEdit3D&) const = default;
};

struct TempLoadEdit3D {
  std::int32_t Beam = 0;  // number
  TTempBel3DValues Before, After;
  bool operator==(const TempLoadEdit3D&) const = default;
};

// Level: how many recorded edits are in force; Top: how far Redo may go.
// Both are 1-based counts into the entry list of their slot.
template <typename Entry>
struct LoadEditSlot3D {
  std::int32_t Level = 0;
  std::int32_t Top = 0;
  std::vector<Entry> Entries;
  bool operator==(const LoadEditSlot3D&) const = default;
};

struct LoadHistory3D {
  std::vector<LoadEditSlot3D<NodalLoadEdit3D>> Nodal;          // per case
  std::vector<LoadEditSlot3D<DistLoadEdit3D>> Distributed;     // per case * 3 + direction
  std::vector<LoadEditSlot3D<PointLoadEdit3D>> Point;          // per case * 3 + direction
  std::vector<LoadEditSlot3D<ArbitraryLoadEdit3D>> Arbitrary;  // per case * 3 + direction
  std::vector<LoadEditSlot3D<TempLoadEdit3D>> Temperature;     // per case
  // The point-load counts when the window opened, per case * 3 + direction.
  std::vector<std::int32_t> PointLoadUndoBase;
  // The window's Cancel journal, which every recorder writes to; null: none.
  CancelJournal3D* Journal = nullptr;
  bool operator==(const LoadHistory3D&) const = default;
};

// The history of a window just created: a slot per base case (and
// direction), every counter 0, the point-load counts of the job.
void ResetLoadHistory3D(LoadHistory3D& history, const Job& job);

// Undo and Redo of one entry: the job's item gets what the entry replaced
// (Undo) or what it wrote (Redo). A point-load entry acts only where its list
// position holds what it expects there. False, and nothing changed, when the
// case, direction, node, beam or position lies outside the job.
bool ApplyNodalLoadEdit3D(Job& job, std::int32_t caseIndex, const NodalLoadEdit3D& edit, bool redo);
bool ApplyDistLoadEdit3D(Job& job, std::int32_t caseIndex, std::int32_t direction,
                         const DistLoadEdit3D& edit, bool redo);
bool ApplyPointLoadEdit3D(Job& job, std::int32_t caseIndex, std::int32_t direction,
                          const PointLoadEdit3D& edit, bool redo);
bool ApplyArbitraryLoadEdit3D(Job& job, std::int32_t caseIndex, std::int32_t direction,
                              const ArbitraryLoadEdit3D& edit, bool redo);
bool ApplyTempLoadEdit3D(Job& job, std::int32_t caseIndex, const TempLoadEdit3D& edit, bool redo);

// The journal entries of one load change: `redo` true for a change that
// wrote the entry's After (a recording or a Redo), false for an Undo.
void JournalNodalLoadEdit3D(CancelJournal3D& journal, std::int32_t caseIndex, const NodalLoadEdit3D& edit,
                            bool redo);
void JournalDistLoadEdit3D(CancelJournal3D& journal, std::int32_t caseIndex, std::int32_t direction,
                           const DistLoadEdit3D& edit, bool redo);
void JournalPointLoadEdit3D(CancelJournal3D& journal, std::int32_t caseIndex, std::int32_t direction,
                            const PointLoadEdit3D& edit, bool redo);
void JournalArbitraryLoadEdit3D(CancelJournal3D& journal, std::int32_t caseIndex, std::int32_t direction,
                                const ArbitraryLoadEdit3D& edit, bool redo);
void JournalTempLoadEdit3D(CancelJournal3D& journal, std::int32_t caseIndex, const TempLoadEdit3D& edit,
                           bool redo);

// Recorders, called after the caller changed the job; each also journals
// the change. The nodal recorder
// appends at the top and sets the level to it; the beam-load recorders store
// the entry at the level and drop the entries above it, so that Undo always
// reaches the newest edit first. They answer whether an entry was stored
// (false for a case or direction outside the history).
bool RecordNodalLoadEditUndo3D(LoadHistory3D& history, std::int32_t caseIndex,
                               const NodalLoadEdit3D& edit);
bool RecordDistLoadUndo3D(LoadHistory3D& history, std::int32_t caseIndex, std::int32_t direction,
                          const DistLoadEdit3D& edit);
bool RecordPointLoadUndo3D(LoadHistory3D& history, std::int32_t caseIndex, std::int32_t direction,
                           const PointLoadEdit3D& edit);
bool RecordArbitraryLoadUndo3D(LoadHistory3D& history, std::int32_t caseIndex,
                               std::int32_t direction, const ArbitraryLoadEdit3D& edit);
bool RecordTempLoadUndo3D(LoadHistory3D& history, std::int32_t caseIndex,
                          const TempLoadEdit3D& edit);

// The slot of a case and direction, or null outside the history.
template <typename Entry>
LoadEditSlot3D<Entry>* LoadSlot3D(std::vector<LoadEditSlot3D<Entry>>& list, std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
  return &list[static_cast<std::size_t>(index)];
}

}  // namespace quorv
