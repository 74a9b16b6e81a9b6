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

#include "grids/ui/input_window.h"

class QPushButton;

namespace quorv {

class InputGrid;
class InputGridView;

class SupportInputWindow : public InputWindow {
  Q_OBJECT

 public:
  // The close-others rule, once the window is among the child windows.
  void CloseOthers();
  // Closes the window for a new one that takes its place: no question, and
  // the geometry window stays open.
  void CloseForReplacement();

 protected:
  SupportInputWindow(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
                     const char* menuItem, QWidget* parent = nullptr);

  struct ButtonActions {
    std::function<void()> ok, cancel, generation;  // no generation: no button
    const char* helpName = "BitBtn3";
    int statusText = 436;
  };
  // The grid beside a side column (`side`, then the Undo and Redo buttons
  // when the window has them) over the button row. Returns the Generation
  // button (BitBtn3), null without one.
  QPushButton* LayOut(QWidget* grid, std::initializer_list<QWidget*> side, const ButtonActions& buttons,
                      QSize size);
  // Cancel: question 4230, and on Yes `restore` and the close.
  void CancelAfterQuestion(const std::function<void()>& restore);
  // The common part of closing: the menu item enabled again and, unless a
  // new window took this one's place, the geometry window closed.
  void CloseMenuItemAndGeometry();

  const char* menuItem_;
  bool replaced_ = false;
};

// Columns 1 and 4 of a beam-end grid show the beam's nodes: lime, refused
// by the selection, rewritten from the beam positions.
bool IsBeamNodeColumn(int col);
void ShowBeamNodeColumns(InputGridView& view, InputGrid& grid);
void WriteBeamNodeCells(InputGrid& grid, const Job& job, int row);

}  // namespace quorv
