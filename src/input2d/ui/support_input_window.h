// What the supports, connections and eccentricities windows share beyond
// every input window: the layout (grid, side column, OK / Cancel /
// Generation / Help row), Cancel after question 4230, the replacement by a
// new window of the same kind, and the closing of their menu item and the
// geometry window. The two beam-end windows also share the node columns 1
// and 4: lime, never selected, never edited.
#pragma once

#include <QSize>
#include <functional>
#include <initializer_list>

#include "grids/input_grid.h"
#include "grids/ui/input_window.h"

class QPushButton;

namespace quorv {

class InputGridView;

class SupportInputWindow : public InputWindow {
  Q_OBJECT

 public:
  // The close-others rule, once the window is among the child windows.
  void CloseOthers();
  // Closes the window for a new one that takes its place: no question, and
  // the geometry window stays open.
  void CloseForReplacement();

  InputGrid& Grid() { return grid_; }
  InputGridView* StringGrid1() const { return view_; }

 protected:
  // The grid has `columns` columns, two header rows and the number column.
  SupportInputWindow(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
                     const char* menuItem, int columns, QWidget* parent = nullptr);

  struct ButtonActions {
    std::function<void()> ok, cancel, generation;  // no generation: no button
    const char* helpName = "BitBtn3";
    int helpContext = 0;  // the page the Help button opens
    int statusText = 436;
  };
  // The grid beside a side column (`side`, then the Undo and Redo buttons
  // when the window has them) over the button row. Returns the Generation
  // button (BitBtn3), null without one.
  QPushButton* LayOut(QWidget* grid, std::initializer_list<QWidget*> side, const ButtonActions& buttons,
                      QSize size);
  // The same for the two beam-end windows: OK, Cancel and Generation, the
  // help button BitBtn4.
  QPushButton* LayOutBeamEnd(QWidget* grid, std::initializer_list<QWidget*> side, QSize size,
                             std::function<void()> ok, std::function<void()> cancel,
                             std::function<void()> generation, int helpContext);
  // The edit rule of a beam-end grid: each editor opening updates the Undo
  // and Redo buttons; an edit of a data row runs `nodeCell` in a node column
  // (the nodes are the beam positions window's) and `valueCell` elsewhere,
  // after which the geometry window is repainted; the Undo and Redo keys of
  // the view are the window's.
  void BeamEndEditRule(std::function<void(int col, int row)> nodeCell,
                       std::function<void()> valueCell);
  // A data row of a beam-end grid (two header rows) chosen: its beam marked
  // in the geometry window, when that is open.
  void MarkBeamOfRow(int row);
  // Cancel: question 4230, and on Yes `restore` and the close.
  void CancelAfterQuestion(const std::function<void()>& restore);
  // The common part of closing: the menu item enabled again and, unless a
  // new window took this one's place, the geometry window closed.
  void CloseMenuItemAndGeometry();

  const char* menuItem_;
  bool replaced_ = false;
  InputGrid grid_;
  // The view of grid_; the window deletes it first when it goes.
  InputGridView* view_ = nullptr;
};

// Columns 1 and 4 of a beam-end grid show the beam's nodes: lime, refused
// by the selection, rewritten from the beam positions.
bool IsBeamNodeColumn(int col);
void ShowBeamNodeColumns(InputGridView& view, InputGrid& grid);
void WriteBeamNodeCells(InputGrid& grid, const Job& job, int row);

}  // namespace quorv
