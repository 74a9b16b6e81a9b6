/*
 * Undoes journalled job changes in reverse, so stacked changes to one item unwind step by step to
 * its first value.
 */
#include "view3d/cancel_journal_3d.h"

namespace quorv {

int CancelJournalChanges3D(CancelJournal3D& journal, Job& job) {
  int restored = 0;
  for (auto it = journal.Entries.rbegin(); it != journal.Entries.rend(); ++it) {
    if (it->StillAsLeft && it->Restore && it->StillAsLeft(job)) {
      it->Restore(job);
      ++restored;
    }
  }
  journal.Entries.clear();
  return restored;
}

}  // namespace quorv
