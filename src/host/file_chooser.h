// The file dialogs of the job commands behind a small interface, so that the
// commands are tested without windows. The Qt dialogs implement it in
// shell/ui/qt_file_chooser.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorv {

class UserInterface;

struct FileDialogRequest {
  std::string title;  // empty: the dialog's own
  // The filter as the program's texts give it: "description|patterns|…"
  // (see DialogFilterEntries).
  std::string filter;
  int filterIndex = 1;  // 1-based
  // The folder the dialog opens in (absolute).
  std::string folder;
  // Save dialogs: the name proposed (may carry a folder of its own) and the
  // extension added to a name typed without one ("qvi", "q3i").
  std::string proposedName;
  std::string defaultSuffix;
  // The job open dialog: with the job picture preview under the file list.
  bool preview = false;
  // Section-table open dialogs: the family picture of the highlighted table
  // at the right of the file list.
  bool sectionPreview = false;
  // With the section preview: the one filter (1-based) under which it shows;
  // 0 shows it under every filter.
  int sectionPreviewFilter = 0;
};

class FileChooser {
 public:
  virtual ~FileChooser() = default;
  // The absolute name of the file chosen; nullopt when cancelled.
  virtual std::optional<std::string> ChooseOpenFile(const FileDialogRequest& request) = 0;
  // A save dialog; it asks nothing when the chosen file exists (the
  // commands ask themselves).
  virtual std::optional<std::string> ChooseSaveFile(const FileDialogRequest& request) = 0;
  // The filter (1-based) selected when the last dialog was closed; 0 when
  // the chooser cannot tell.
  virtual int LastFilterIndex() const { return 0; }
};

// The question before a save replaces a file: 276 + name + 277, Yes/No.
inline constexpr int TextFileExists1 = 276;
inline constexpr int TextFileExists2 = 277;

// Whether a save may write `fileName` (the name the file will get, after any
// extension the save puts on): true when no file of that name is there, or
// when the user answers Yes to replacing it. No counts as Cancel. Every save
// whose dialog lets the user pick an existing file asks through this one.
bool MayReplaceFile(UserInterface& ui, const std::string& fileName);

// The "description|patterns|description|patterns" filter text turned into
// one entry per pair, each "description (patterns)" with the patterns
// separated by blanks ("*.qvi;*.QVI" gives "*.qvi *.QVI"); a description
// that already ends in that group is kept as it is, and one that ends in
// the group written in braces ("{*.qvi}") gets it in parentheses. A trailing
// description without patterns is dropped.
std::vector<std::string> DialogFilterEntries(std::string_view filter);

}  // namespace quorv
