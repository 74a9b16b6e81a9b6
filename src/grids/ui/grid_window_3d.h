// The frame of every numeric input window of a 3D job, on the common input
// window: the window states its options (GridWindowOptions3D) and this frame
// runs the shared opening (the child-window rule, the menu item), the shared
// closing (the menu item again, the 3D window closed) and Cancel, and reaches
// the 3D window through the program's View3DLink.
#pragma once

#include <array>
#include <functional>

#include "grids/grid_window_rules.h"
#include "grids/input_grid.h"
#include "grids/ui/input_window.h"

class QLayout;
class QPushButton;

namespace quorv {

class KeyColumns;
class KeyedGridView;

class GridWindow3D : public InputWindow {
  Q_OBJECT

 public:
  GridWindow3D(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
               GridWindowOptions3D options, QWidget* parent = nullptr);

  const GridWindowOptions3D& Options() const { return options_; }
  // Closes the window for a new one of its kind: no question, and the 3D
  // window stays open.
  void CloseForReplacement();

 protected:
  // The shared first steps of opening, run once the window is among the
  // child windows: the child-window rule (beep, 423, every other child
  // asked to close), the normal state of every child where the window says
  // so, and the menu item disabled.
  void OpenCommon();
  // Cancel: 4230 (where the window asks; No does nothing), then `restore`,
  // the 3D window closed where the window says so, and the window closed.
  void CancelCommon(const std::function<void()>& restore);
  // The window's own part of closing; the frame then enables the menu item
  // and closes the 3D window.
  virtual void Closing() {}

  // The 3D window, when it is open.
  static bool ViewOpen();
  static void RepaintView();
  static void MarkNodeInView(int node);
  static void MarkBeamInView(int beamIndex);
  static void CloseView();

  // An "Equal ^" button of column `col` (hint 1390 in node grids, 438 in
  // beam grids): the first data row's text down the column, then `writeBack`.
  QPushButton* MakeEqualButton(InputGrid& grid, int col, bool nodeGrid,
                               std::function<void(int col)> writeBack);

  // The edit rule of a grid with key columns: each editor opening updates
  // the Undo and Redo buttons; a key cell typed into gets its text back, any
  // other edit updates them and runs `edited`.
  void KeepKeyCellsOnEdit(InputGrid& grid, const KeyColumns& keys, std::function<void()> edited);

  // The window's layout: the grid with `side` beside it and below them the
  // buttons BitBtn1 "&OK", BitBtn2 Cancel and BitBtn3 Help (opening the page
  // of the help context number).
  void LayOut(QWidget* grid, QLayout* side, int helpContext, std::function<void()> ok,
              std::function<void()> cancel);
  // The Undo and Redo buttons of `grid` in a row (`writeBack` after each).
  QLayout* UndoRedoRow(InputGrid& grid, std::function<void()> writeBack);
  // The spreadsheet buttons NaarExcel (copy, hint 4394) and VanExcel (paste,
  // hint 4395) in a row; `paste` receives the paste button.
  QLayout* SheetButtons(std::function<void()> copy, std::function<void()> pasteAction,
                        QPushButton*& paste);

  // A window closed for a new one of its kind leaves the 3D window open.
  bool keepViewOnClose_ = false;

 private:
  void FormClose() final;

  GridWindowOptions3D options_;
};

// The 3D windows of one keyed grid with a generator (hinge codes,
// eccentricities, spring nodes, foundation beams): the grid, its view and the
// generation button, which each window makes.
class KeyedGridWindow3D : public GridWindow3D {
  Q_OBJECT

 public:
  InputGrid& Grid() { return grid_; }
  KeyedGridView* StringGrid1() const { return view_; }
  QPushButton* GenerationButton() const { return generation_; }

 protected:
  // The grid's columns, rows and fixed columns and rows.
  KeyedGridWindow3D(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
                    GridWindowOptions3D options, std::array<int, 4> gridShape,
                    QWidget* parent = nullptr);

  InputGrid grid_;
  // Deleted by the window first when it goes (before grid_).
  KeyedGridView* view_ = nullptr;
  QPushButton* generation_ = nullptr;
};

}  // namespace quorv
