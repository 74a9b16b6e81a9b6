// The two recent-file lists of the Files menu: the text editor's five files
// and the ten job files, most recent first, each always with its number of
// entries (empty entries at the end). They are loaded from their store at
// start, changed by the commands that open, write or delete files, shown in
// the menu and written back when the main window is destroyed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorv {

class SettingsStore;
class ShellWindow;

inline constexpr int EditorRecentMax = 4;
inline constexpr int JobRecentMax = 9;

class RecentFileList {
 public:
  // A list of max + 1 empty entries.
  explicit RecentFileList(int max);

  int Max() const { return max_; }
  const std::vector<std::string>& Entries() const { return entries_; }
  // The entry at `index` ("" outside the list).
  const std::string& Entry(int index) const;
  // Replaces the entries (the list is cut or padded to max + 1).
  void SetEntries(std::vector<std::string> entries);

  // Puts `name` on top: earlier entries equal to it (case-sensitive) go, the
  // others keep their order, and the oldest falls off the end.
  void Update(const std::string& name);
  // Takes every entry equal to `name` out; the later entries move up and
  // empty entries fill the end. True when an entry went.
  bool Remove(const std::string& name);
  // Empties every entry.
  void Clear();
  // True when at least one entry is set.
  bool AnySet() const;

 private:
  int max_;
  std::vector<std::string> entries_;
};

struct RecentFileLists {
  RecentFileList Editor{EditorRecentMax};  // EditorRecentFiles
  RecentFileList Jobs{JobRecentMax};       // JobRecentFiles
};

// Where the lists live: INI files "TEXTEDIT.INI" (section "MRU", keys "0" to
// "4") and "GEGEVENS.INI" (section "MRUG", keys "0" to "9") in
// `configFolder` when `useIniFiles`, else groups "TEXTEDIT.INI/MRU" and
// "GEGEVENS.INI/MRUG" of `store`.
struct RecentFileStore {
  bool useIniFiles = true;
  std::string configFolder;
  SettingsStore* store = nullptr;
};

// Fills both lists from the store; a missing key gives an empty entry.
void LoadRecentFiles(RecentFileLists& lists, const RecentFileStore& where);
// Writes every entry of both lists, empty ones included. Stops at the first
// write that fails and returns false; nothing is shown.
bool WriteRecentFiles(const RecentFileLists& lists, const RecentFileStore& where);

// MRUDisplay / MRUGDisplay: items MRU1-MRU5 with prefixes "&1 " … "&5 " and
// MRUG1-MRUG10 with "&a " … "&j ", each visible exactly when its entry is
// set; the clear command (Wissenlijst2 / Wissenlijst1) visible when any is.
void MRUDisplay(const RecentFileList& editor, ShellWindow& window);
void MRUGDisplay(const RecentFileList& jobs, ShellWindow& window);

}  // namespace quorv
