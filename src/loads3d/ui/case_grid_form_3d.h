// What the 3D load windows with one grid of the current case (nodal loads,
// temperature loads) build and show alike, over models that offer the same
// steps (CurrentCase, CaseLabel, TabTexts, TabHint, History, PasteEnabled,
// SelectRow, MouseDown, the spreadsheet exchange, onHistoryChanged and
// onCaseChanged). Function templates, so that the windows stay Qt objects
// of their own.
#pragma once

#include <QColor>
#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <functional>
#include <optional>
#include <string>

#include "grids/ui/input_grid_view.h"
#include "grids/ui/load_window_parts.h"

namespace quorv {

struct CaseGridControls3D {
  CaseTabs caseTabs;
  QLabel* caseLabel = nullptr;  // Label3
  UndoRedoButtons history;
  SheetButtonPair sheet;
  bool refreshing = false;  // the tabs are being set from the model
};

// The Undo and Redo buttons follow the model's history, and a case switch
// of the model runs `refresh`.
template <class Model>
void FollowCaseGridModel3D(Model& model, CaseGridControls3D& c, std::function<void()> refresh) {
  model.onHistoryChanged = [&model, &c] {
    if (c.history.undo) c.history.undo->setEnabled(model.History().UndoEnabled());
    if (c.history.redo) c.history.redo->setEnabled(model.History().RedoEnabled());
  };
  model.onCaseChanged = std::move(refresh);
}

// The case tabs and box and the case label; a tab the user picks runs
// `tabClick(index)`.
template <class Model>
void MakeCaseTabs3D(QWidget* window, Model& model, CaseGridControls3D& c,
                    std::function<void(int index)> tabClick) {
  c.caseTabs = MakeCaseTabs(window, "ComboBox1");
  QObject::connect(c.caseTabs.tabs, &QTabBar::currentChanged, window,
                   [&model, &c, tabClick = std::move(tabClick)](int index) {
                     if (!c.refreshing && index >= 0 && index != model.CurrentCase()) tabClick(index);
                   });
  c.caseLabel = new QLabel(window);
  c.caseLabel->setObjectName("Label3");
}

// The grid's colours (header rows and the number column grey), the row
// selection and the press that may start a row drag.
template <class Model>
void WireCaseGrid3D(QWidget* window, Model& model, InputGridView* view) {
  view->cellColour = [](int col, int row) -> std::optional<QColor> {
    if (row < Model::FirstRow || col == 0) return QColor(192, 192, 192);
    return std::nullopt;
  };
  QObject::connect(view, &QTableWidget::currentCellChanged, window,
                   [&model](int row, int, int, int) { model.SelectRow(row); });
  QObject::connect(view, &QTableWidget::cellPressed, window,
                   [&model](int row, int col) { model.MouseDown(col, row); });
}

// Undo and Redo (disabled until there is something to undo) and the
// spreadsheet pair; the grid is repainted after each, and `refresh` runs
// after a copy to the spreadsheet (the paste button follows it).
template <class Model>
void MakeCaseGridButtons3D(QWidget* window, Model& model, InputGridView* view,
                           CaseGridControls3D& c, std::function<void()> refresh) {
  c.history = MakeUndoRedoPair(window, false);
  c.history.undo->setEnabled(false);
  c.history.redo->setEnabled(false);
  QObject::connect(c.history.undo, &QPushButton::clicked, window, [&model, view] {
    model.UndoButtonClick();
    view->viewport()->update();
  });
  QObject::connect(c.history.redo, &QPushButton::clicked, window, [&model, view] {
    model.RedoButtonClick();
    view->viewport()->update();
  });
  c.sheet = MakeLoadSheetButtons(
      window,
      [&model, refresh = std::move(refresh)] {
        model.CopyToSpreadsheet();
        refresh();
      },
      [&model, view] {
        model.PasteFromSpreadsheet();
        view->viewport()->update();
      });
}

// The window follows its model: tabs, case box and label, grid, buttons.
template <class Model>
void ShowCaseGrid3D(Model& model, InputGridView* view, CaseGridControls3D& c) {
  c.refreshing = true;
  ShowCaseTabs(c.caseTabs, model.TabTexts(), model.CurrentCase(), model.TabHint());
  c.refreshing = false;
  c.caseLabel->setText(QString::fromStdString(model.CaseLabel()));
  view->RefreshAll();
  c.history.undo->setEnabled(model.History().UndoEnabled());
  c.history.redo->setEnabled(model.History().RedoEnabled());
  c.sheet.fromSheet->setEnabled(model.PasteEnabled());
}

}  // namespace quorv
