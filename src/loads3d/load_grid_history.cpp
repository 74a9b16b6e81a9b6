/*
 * Keeps one list of cell edits per key, with position as a cursor into it: the entries before it
 * are applied and can be undone, those from it up to top can be redone. Opening an editor adds an
 * entry with the old text, typing fills in its new text, and Undo and Redo move the cursor and
 * write one of the two texts. sessionEntry_ ties typing to the entry of the open editor; a switch,
 * undo or redo cuts that tie.
 */
#include "loads3d/load_grid_history.h"

namespace quorv {

namespace {
const std::vector<TUndoRedoStringGrid> NoEntries;
}  // namespace

void LoadGridHistory::Clear() {
  kept_.clear();
  current_ = {0, 0};
  undoEnabled_ = false;
  redoEnabled_ = false;
  EndSession();
}

void LoadGridHistory::SizeTo(std::int32_t caseCount) {
  for (auto at = kept_.begin(); at != kept_.end();)
    at = at->first.first >= caseCount ? kept_.erase(at) : std::next(at);
}

void LoadGridHistory::SwitchTo(Key key) {
  current_ = key;
  // The session index counts in the old key's list; kept, it could let typing change an entry of
  // the new key.
  EndSession();
  const PerKey& h = Now();
  undoEnabled_ = h.top != 0;
  redoEnabled_ = h.position != h.top;
}

void LoadGridHistory::EditorOpened(std::int32_t col, std::int32_t row, const std::string& text,
                                   bool refilling) {
  EndSession();
  PerKey& h = Now();
  if (text.empty() || h.replaying || refilling || !(recordable_ && recordable_(col, row))) return;
  ++h.position;
  h.top = h.position;
  // Drops the redo tail and makes room for the new entry in one step: at position 2 of 5 the list
  // becomes 3 long and its third entry is overwritten below.
  h.entries.resize(static_cast<std::size_t>(h.position));
  h.entries.back() = TUndoRedoStringGrid{col, row, text, {}, false};
  sessionEntry_ = h.position - 1;
  undoEnabled_ = true;
}

void LoadGridHistory::TextChanged(std::int32_t col, std::int32_t row, const std::string& text,
                                  bool refilling) {
  if (refilling || sessionEntry_ < 0) return;
  PerKey& h = Now();
  if (sessionEntry_ != h.position - 1 || h.replaying) return;
  TUndoRedoStringGrid& e = h.entries[static_cast<std::size_t>(sessionEntry_)];
  if (e.Col != col || e.Row != row) return;
  e.TextAfter = text;
  e.HasTextAfter = true;
}

bool LoadGridHistory::Undo(InputGrid& grid) {
  EndSession();
  PerKey& h = Now();
  bool wrote = false;
  if (h.position >= 1) {
    --h.position;
    const TUndoRedoStringGrid& e = h.entries[static_cast<std::size_t>(h.position)];
    // EditorOpened and TextChanged record nothing while this is set, so the list that e refers
    // into stays unchanged during the write.
    h.replaying = true;
    if (!e.TextBefore.empty()) {
      grid.SetCell(e.Col, e.Row, e.TextBefore);
      wrote = true;
    }
    h.replaying = false;
    redoEnabled_ = true;
  }
  if (h.position == 0) undoEnabled_ = false;
  return wrote;
}

bool LoadGridHistory::Redo(InputGrid& grid) {
  EndSession();
  PerKey& h = Now();
  bool wrote = false;
  if (h.position < h.top) {
    ++h.position;
    const TUndoRedoStringGrid& e = h.entries[static_cast<std::size_t>(h.position - 1)];
    // Empty when the editor was opened but nothing was typed; the step still counts, but no cell
    // is written.
    if (!e.TextAfter.empty()) {
      h.replaying = true;
      grid.SetCell(e.Col, e.Row, e.TextAfter);
      h.replaying = false;
      wrote = true;
    }
    undoEnabled_ = true;
  }
  if (h.position == h.top) redoEnabled_ = false;
  return wrote;
}

std::int32_t LoadGridHistory::Position() const {
  auto at = kept_.find(current_);
  return at == kept_.end() ? 0 : at->second.position;
}

std::int32_t LoadGridHistory::Top() const {
  auto at = kept_.find(current_);
  return at == kept_.end() ? 0 : at->second.top;
}

bool LoadGridHistory::Replaying() const {
  auto at = kept_.find(current_);
  return at != kept_.end() && at->second.replaying;
}

const std::vector<TUndoRedoStringGrid>& LoadGridHistory::Entries() const {
  auto at = kept_.find(current_);
  return at == kept_.end() ? NoEntries : at->second.entries;
}

}  // namespace quorv
