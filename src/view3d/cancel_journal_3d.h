// The Cancel journal of the 3D window: every change the window makes to the
// job, each with what it replaced and what it wrote, from the window's
// creation on. Cancel walks it newest first and puts back what an entry
// replaced only where the item still holds what the entry left, so a change
// another window made meanwhile stays. No copy of the job is ever taken.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "model/job.h"

namespace quorv {

struct JournalEntry3D {
  // The item still holds what the change wrote.
  std::function<bool(const Job&)> StillAsLeft;
  // Writes back what the change replaced.
  std::function<void(Job&)> Restore;
};

struct CancelJournal3D {
  std::vector<JournalEntry3D> Entries;
};

// A change of one value of the job. `access` answers the item in the job it
// is given, or null when the item no longer exists (a beam or case removed).
template <typename T, typename Access>
void JournalValue3D(CancelJournal3D& journal, Access access, T before, T after) {
  if (before == after) return;
  journal.Entries.push_back(JournalEntry3D{
      [access, after](const Job& job) {
        const T* item = access(const_cast<Job&>(job));
        return item != nullptr && *item == after;
      },
      [access, before = std::move(before)](Job& job) {
        if (T* item = access(job)) *item = before;
      }});
}

// Takes back the journal's changes newest first, each only where its item
// still holds what the change left; answers how many were taken back. The
// journal is empty afterwards.
int CancelJournalChanges3D(CancelJournal3D& journal, Job& job);

}  // namespace quorv
