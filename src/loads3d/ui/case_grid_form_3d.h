// What the 3D load windows with one grid of the current case (nodal loads,
// temperature loads) build and show alike, over their models' shared steps.
#pragma once

#include <functional>

#include "grids/ui/load_window_parts.h"

class QWidget;

namespace quorv {

class CaseGridModel3D;
class InputGridView;

struct CaseGridControls3D {
  CaseTabs caseTabs;
  QLabel* caseLabel = nullptr;  // Label3
  UndoRedoButtons history;
  SheetButtonPair sheet;
  bool refreshing = false;  // the tabs are being set from the model
};

// The Undo and Redo buttons follow the model's history, and a case switch
// of the model runs `refresh`.
void FollowCaseGridModel3D(CaseGridModel3D& model, CaseGridControls3D& c,
                           std::function<void()> refresh);
// The case tabs and box and the case label; a tab the user picks becomes
// the model's case.
void MakeCaseTabs3D(QWidget* window, CaseGridModel3D& model, CaseGridControls3D& c);
// The grid's colours (header rows and the number column grey), the row
// selection and the press that may start a row drag.
void WireCaseGrid3D(QWidget* window, CaseGridModel3D& model, InputGridView* view);
// Undo and Redo (disabled until there is something to undo) and the
// spreadsheet pair; the grid is repainted after each, and `refresh` runs
// after a copy to the spreadsheet (the paste button follows it).
void MakeCaseGridButtons3D(QWidget* window, CaseGridModel3D& model, InputGridView* view,
                           CaseGridControls3D& c, std::function<void()> refresh);
// The window follows its model: tabs, case box and label, grid, buttons.
void ShowCaseGrid3D(CaseGridModel3D& model, InputGridView* view, CaseGridControls3D& c);

}  // namespace quorv
