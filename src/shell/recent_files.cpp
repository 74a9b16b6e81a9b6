#include "shell/recent_files.h"

#include "model/settings_store.h"
#include "shell/shell_window.h"

namespace quorv {

namespace {
const std::string EmptyEntry;
}  // namespace

RecentFileList::RecentFileList(int max) : max_(max), entries_(static_cast<std::size_t>(max) + 1) {}

const std::string& RecentFileList::Entry(int index) const {
  if (index < 0 || index >= static_cast<int>(entries_.size())) return EmptyEntry;
  return entries_[static_cast<std::size_t>(index)];
}

void RecentFileList::SetEntries(std::vector<std::string> entries) {
  entries.resize(static_cast<std::size_t>(max_) + 1);
  entries_ = std::move(entries);
}

// TODO: the list logic and the store.
void RecentFileList::Update(const std::string&) {}
bool RecentFileList::Remove(const std::string&) {
  return false;
}
void RecentFileList::Clear() {}
bool RecentFileList::AnySet() const {
  return false;
}

void LoadRecentFiles(RecentFileLists&, const RecentFileStore&) {}
bool WriteRecentFiles(const RecentFileLists&, const RecentFileStore&) {
  return false;
}
void MRUDisplay(const RecentFileList&, ShellWindow&) {}
void MRUGDisplay(const RecentFileList&, ShellWindow&) {}

}  // namespace quorv
