// The view of an InputGrid: a QTableWidget that shows the grid's cells (Qt's
// own headers hidden, the fixed rows and columns drawn in the button face
// colour) and turns the user's editing into the grid's events.
//
// - The cell editor is a QLineEdit of the view's own delegate, shown on every
//   value cell the current cell moves to; its opening is the grid's
//   EditorOpened (GetEditText) and every change the user types its
//   EditorTextEdited (filtered in place, then SetEditText). A refresh of an
//   open editor by code records nothing. As in a spreadsheet, the editor
//   of a cell moved to or clicked holds its text selected, so that typing
//   replaces it; a double click or F2 edits in place. Once the user types,
//   the editor's text is the cell's: a write the window makes while the grid
//   paints does not replace it (code writes at other times do).
// - Headings and the cells of text columns (InputGrid::SetTextColumn) are
//   left-aligned, in the grid and in the editor; values right-aligned.
// - Texts the grid gets from code reach the view with its signals blocked.
// - Ctrl+Z / Ctrl+Y (either case) call onUndoKey / onRedoKey, also while the
//   editor has the focus (the editor's own undo never sees them).
// - Row drag and drop: a press of any button on a number cell of a data row
//   arms the grid's drag buffer and locks the grid; the next left press
//   starts a drag (a MIME type of our own, this grid only); a right press on
//   any other cell unlocks. Drops land on number cells of data rows.
// - DrawCell: cellColour gives a cell's background; the highlighted row's
//   number cell is drawn once in silver with its text at (3, 2).
// - Column widths: a width the window sets (setColumnWidth) is the least
//   width of its column. Every column is at least as wide as its headings
//   and the values it was filled with, so that none is cut off ("Beam...",
//   "0.0000E..."), and a view wider than its columns shares the room among
//   its value columns: the grid widens with its window. A header that
//   stretches its sections itself is left to do so.
#pragma once

#include <QColor>
#include <QTableWidget>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "grids/input_grid.h"

class QLineEdit;

namespace quorv {

inline constexpr const char* GridRowMimeType = "application/x-quorv-grid-row";

class InputGridView : public QTableWidget {
  Q_OBJECT

 public:
  explicit InputGridView(InputGrid& grid, QWidget* parent = nullptr);
  ~InputGridView() override;

  InputGrid& Grid() { return grid_; }
  // Shows the whole grid again (after a shape change or a fill).
  void RefreshAll();
  // The editor open on the current cell, null when none.
  QLineEdit* Editor() const { return editor_; }
  // Moves the current cell (and opens the editor there); a vetoed move stays.
  void SetCurrentCell(int col, int row);

  // ---- Hooks of the window; each may be empty -----------------------------------
  std::function<void()> onUndoKey;
  std::function<void()> onRedoKey;
  // After a drop of the drag buffer on `row`.
  std::function<void(int row)> onDropped;
  // Drags from other windows that carry `externalDropType` land on number
  // cells of data rows through `onExternalDrop` (empty type: none accepted).
  QString externalDropType;
  std::function<void(const QByteArray& data, int row)> onExternalDrop;
  // When set, these take the place of the number-cell rule and of
  // onExternalDrop: the window's model decides which cells take the value.
  std::function<bool(int col, int row)> acceptsExternalDrop;
  std::function<void(const QByteArray& data, int col, int row)> onExternalDropAt;
  // When set, the data under externalDropType must pass it before the drag
  // is taken at all: a drag another program offers under our type is
  // refused by its data, since it has no source in this program to ask.
  std::function<bool(const QByteArray& data)> acceptsExternalData;
  // The focus came into the grid from outside it (the grid's enter handler);
  // moving between the grid and its editor does not count.
  std::function<void()> onEnter;
  // Background of a cell; no value: the normal colour.
  std::function<std::optional<QColor>(int col, int row)> cellColour;
  // The general hint of the grid (over cells that are not number cells).
  std::function<QString()> generalHint;
  // A window's own hint per cell, in place of HintAt; no value keeps the hint
  // shown before.
  std::function<std::optional<QString>(int col, int row)> cellHint;
  // Widths and decimals of the values a drop writes.
  int dropWidth = 10;
  int dropDecimals = 3;
  // The row whose number cell is drawn highlighted at its next paint (0: none).
  int highlightRow = 0;

  // The width column `col` needs: the window's width for it, or its texts'
  // when they are wider (0 for a hidden column); without the share of a
  // wider view. The least width that shows every column whole (frame and
  // vertical scroll bar included).
  int NaturalColumnWidth(int col) const;
  int NaturalWidth() const;
  // Applies the column rule now (the view does so when it is filled,
  // resized or a width is set).
  void FitColumns();

  // Headings and the cells of text columns read from the left, values from
  // the right.
  Qt::Alignment CellAlignment(int col, int row) const;

  // The hint shown at a cell (440 over number cells of data rows, the general
  // hint elsewhere, 4451 appended while locked).
  QString HintAt(int col, int row) const;
  // What a drop of this grid's drag on the number cell of `row` does.
  void DropAt(int row);

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  // The editor is always shown: it opens on the current cell when the grid appears.
  void showEvent(QShowEvent* event) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class InputGridDelegate;
  void CellChanged(int col, int row);
  void ShowCell(int col, int row);
  bool UndoRedoKey(QKeyEvent* event);
  bool AcceptsDrop(const QPoint& at, const QObject* source) const;
  // A drag of externalDropType whose data the window takes.
  bool ExternalData(const QMimeData* data) const;
  // A cell that takes a drag of externalDropType from another window.
  bool ExternalTarget(const QModelIndex& target) const;
  void OpenEditor();
  // Leaves the editor's text unselected with the cursor at `at` (editor
  // coordinates; null: at the end), for a change in place.
  void EditInPlace(const QPoint* at);

  InputGrid& grid_;
  QLineEdit* editor_ = nullptr;
  bool moving_ = false;
  // The cell whose editor opening was reported; an editor made again on it
  // (the frame shown anew) is no new opening until the current cell moves.
  QPersistentModelIndex openedAt_;
  // The user is changing the open editor's text (typed, double-clicked or
  // F2): clicks then place the cursor instead of selecting the whole text.
  bool editing_ = false;
  // Above 0 while a paint asks the window for a cell's colour.
  int painting_ = 0;
  // Per column: the width the window set, and the widest text measured
  // (headings always, values when the grid is filled).
  std::vector<int> setWidths_;
  std::vector<int> textWidths_;
  bool fitting_ = false;
  void MeasureTexts();
  // A heading written by code may need more room than it had.
  void MeasureHeading(int col, int row);
};

// What most input windows set on their grid view: its name, its hint and
// its general hint (text numbers, 0: none), and the widths and decimals of
// the values a drop writes.
struct GridViewLook {
  const char* name = "StringGrid1";
  int hint = 0;
  int generalHint = 0;
  int dropWidth = 10;
  int dropDecimals = 3;
};
void SetUpGridView(InputGridView* view, const GridViewLook& look);
// The coordinate grid of the 2D and 3D node windows.
inline constexpr GridViewLook NodeCoordinateLook{"StringGrid1", 513, 520, 10, 3};

// The widths of the columns from the left, and a minimum width of the view
// that shows them all with `margin` to spare.
void SetColumnWidths(InputGridView* view, std::initializer_list<int> widths, int margin = 20);

// The grids scroll together: scrolling one moves the others to the same row;
// a scroll that a coupled grid makes does not come back. `owner` holds the
// connections.
void CoupleVerticalScrolling(QObject* owner, const std::vector<InputGridView*>& grids);

// The teardown of a window whose grids are its own members: its destructor
// calls this first. The members go before QWidget deletes the children, so a
// view left to that would outlive the cells it shows, and its hooks would
// reach a window already half gone. Every grid view of `window`, at any
// depth, is deleted now, while the window is whole.
void DeleteGridViews(QWidget* window);

}  // namespace quorv
