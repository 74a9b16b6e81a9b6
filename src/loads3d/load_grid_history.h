// The cell-edit history of the numeric 3D load grids (distributed loads,
// point loads, temperature and arbitrary loads): what the user typed into a
// cell can be undone and redone, per base load case and, where a window has
// direction pages, per page.
//
// How an owning window uses it:
//   - tell it which cells are recordable (the constructor's predicate);
//   - call EditorOpened when the cell editor opens (the grid's
//     onGetEditText) and TextChanged after every change the user types (the
//     grid's onSetEditText), passing the window's refilling mark;
//   - call SwitchTo on every case or page switch (after the refill) and show
//     UndoEnabled / RedoEnabled on its buttons;
//   - run Undo / Redo from the buttons and Ctrl+Z / Ctrl+Y, and after either
//     read the whole grid back into the model and repaint the 3D window,
//     whatever they returned.
// Only typing is recorded: fills by code, "Equal" buttons, drops and the like
// pass the editor by and stay out of the history.
//
// Per key the history holds Position (edits applied) and Top (edits that can
// be redone up to), Position <= Top; a new edit cuts the list back to
// Position and makes Top = Position. The button states are kept as the
// window has always shown them: after a switch Undo is enabled when the key
// has any entries (Top != 0) even at Position 0 (pressing it then only
// disables it), and Redo is enabled when Position != Top.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "grids/input_grid.h"

namespace quorv {

class LoadGridHistory {
 public:
  using Key = std::pair<std::int32_t, std::int32_t>;  // (base case index, page)
  using Recordable = std::function<bool(std::int32_t col, std::int32_t row)>;

  explicit LoadGridHistory(Recordable recordable) : recordable_(std::move(recordable)) {}

  // Forgets every history (window opening and closing); both buttons off.
  void Clear();
  // Keeps the histories of cases 0 .. caseCount - 1 (fewer cases drop the rest).
  void SizeTo(std::int32_t caseCount);
  // Makes `key` current and sets the buttons from its history.
  void SwitchTo(Key key);
  Key Current() const { return current_; }

  // The editor opened on (col, row) holding `text`: records an entry unless
  // the cell is not recordable, the text is empty, an undo or redo is
  // writing, or the window is refilling.
  void EditorOpened(std::int32_t col, std::int32_t row, const std::string& text, bool refilling);
  // The user changed the text of (col, row): the text after of the entry that
  // this editor opening recorded, and only of that one. An editor opened on
  // an empty cell recorded nothing, so what is typed there never becomes the
  // redo text of an earlier entry in another cell.
  void TextChanged(std::int32_t col, std::int32_t row, const std::string& text, bool refilling);

  // Each returns whether a cell of `grid` was written.
  bool Undo(InputGrid& grid);
  bool Redo(InputGrid& grid);

  bool UndoEnabled() const { return undoEnabled_; }
  bool RedoEnabled() const { return redoEnabled_; }
  std::int32_t Position() const;
  std::int32_t Top() const;
  bool Replaying() const;
  // The entries of the current key, oldest first.
  const std::vector<TUndoRedoStringGrid>& Entries() const;

 private:
  struct PerKey {
    std::int32_t position = 0;
    std::int32_t top = 0;
    bool replaying = false;
    std::vector<TUndoRedoStringGrid> entries;
  };
  PerKey& Now() { return kept_[current_]; }
  void EndSession() { sessionEntry_ = -1; }

  Recordable recordable_;
  std::map<Key, PerKey> kept_;
  Key current_{0, 0};
  bool undoEnabled_ = false;
  bool redoEnabled_ = false;
  // The entry (index in the current key's list) that the open editor
  // recorded, -1 when it recorded none.
  std::int32_t sessionEntry_ = -1;
};

}  // namespace quorv
