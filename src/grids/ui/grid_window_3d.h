// The frame of every numeric input window of a 3D job, on the common input
// window: the window states its options (GridWindowOptions3D) and this frame
// runs the shared opening (the child-window rule, the menu item), the shared
// closing (the menu item again, the 3D window closed) and Cancel, and reaches
// the 3D window through the program's View3DLink.
#pragma once

#include <functional>

#include "grids/grid_window_rules.h"
#include "grids/ui/input_window.h"

class QLayout;
class QPushButton;

namespace quorv {

class InputGrid;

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

  // The window's layout: the grid with `side` beside it and below them the
  // buttons BitBtn1 "&OK", BitBtn2 Cancel and BitBtn3 Help (with the help
  // context number; it does nothing until the help pages exist).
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

}  // namespace quorv
