#include "view3d/load_history_3d.h"

#include <algorithm>

namespace quorv {

namespace {

// Stores `edit` at the slot's level and drops what lay above it: an edit made
// after Undo steps replaces the undone ones instead of hiding behind them.
template <typename Entry>
bool StoreAtLevel(LoadEditSlot3D<Entry>* slot, const Entry& edit) {
  if (slot == nullptr) return false;
  const auto level = static_cast<std::size_t>(std::max(slot->Level, 0));
  slot->Entries.resize(std::min(level, slot->Entries.size()));
  slot->Entries.push_back(edit);
  slot->Level = static_cast<std::int32_t>(slot->Entries.size());
  slot->Top = slot->Level;
  return true;
}

}  // namespace

void ResetLoadHistory3D(LoadHistory3D& history, const Job& job) {
  history = LoadHistory3D{};
  const auto cases = static_cast<std::size_t>(std::max(job.BaseCaseCount, 0));
  history.Nodal.resize(cases);
  history.Temperature.resize(cases);
  history.Distributed.resize(cases * 3);
  history.Point.resize(cases * 3);
  history.Arbitrary.resize(cases * 3);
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
  slot->Entries.resize(std::min(top, slot->Entries.size()));
  slot->Entries.push_back(edit);
  slot->Top = static_cast<std::int32_t>(slot->Entries.size());
  slot->Level = slot->Top;
  return true;
}

bool RecordDistLoadUndo3D(LoadHistory3D& history, std::int32_t caseIndex, std::int32_t direction,
                          const DistLoadEdit3D& edit) {
  if (direction < 0 || direction > 2) return false;
  return StoreAtLevel(LoadSlot3D(history.Distributed, caseIndex * 3 + direction), edit);
}

bool RecordPointLoadUndo3D(LoadHistory3D& history, std::int32_t caseIndex, std::int32_t direction,
                           const PointLoadEdit3D& edit) {
  if (direction < 0 || direction > 2) return false;
  return StoreAtLevel(LoadSlot3D(history.Point, caseIndex * 3 + direction), edit);
}

bool RecordArbitraryLoadUndo3D(LoadHistory3D& history, std::int32_t caseIndex,
                               std::int32_t direction, const ArbitraryLoadEdit3D& edit) {
  if (direction < 0 || direction > 2) return false;
  return StoreAtLevel(LoadSlot3D(history.Arbitrary, caseIndex * 3 + direction), edit);
}

bool RecordTempLoadUndo3D(LoadHistory3D& history, std::int32_t caseIndex,
                          const TempLoadEdit3D& edit) {
  return StoreAtLevel(LoadSlot3D(history.Temperature, caseIndex), edit);
}

}  // namespace quorv
