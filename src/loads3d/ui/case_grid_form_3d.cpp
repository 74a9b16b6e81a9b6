/*
 * Builds the controls shared by 3D load windows that show one grid for the current case, and keeps
 * them in step with their model. User actions go from the controls into the CaseGridModel3D; the
 * model answers through two callbacks, one for the history buttons and one that runs the window's
 * own refresh. The connections hold the model and the controls struct by reference, so both must
 * outlive them. ShowCaseGrid3D uses the controls without testing them, so the tabs, the label and
 * the buttons must be made first.
 */
#include "loads3d/ui/case_grid_form_3d.h"

#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <optional>

#include "grids/ui/input_grid_view.h"
#include "loads3d/case_grid_model_3d.h"

namespace quorv {

void FollowCaseGridModel3D(CaseGridModel3D& model, CaseGridControls3D& c,
                           std::function<void()> refresh) {
  model.onHistoryChanged = [&model, &c] {
    // The tests let the model report a history change before the button pair has been made.
    if (c.history.undo) c.history.undo->setEnabled(model.History().UndoEnabled());
    if (c.history.redo) c.history.redo->setEnabled(model.History().RedoEnabled());
  };
  model.onCaseChanged = std::move(refresh);
}

void MakeCaseTabs3D(QWidget* window, CaseGridModel3D& model, CaseGridControls3D& c) {
  c.caseTabs = MakeCaseTabs(window, "ComboBox1");
  QObject::connect(c.caseTabs.tabs, &QTabBar::currentChanged, window, [&model, &c](int index) {
    // Nothing happens while ShowCaseGrid3D sets the tabs, for index -1 (a tab bar without tabs) or
    // for the model's own case.
    if (!c.refreshing && index >= 0 && index != model.CurrentCase()) model.ChooseCase(index);
  });
  c.caseLabel = new QLabel(window);
  c.caseLabel->setObjectName("Label3");
}

void WireCaseGrid3D(QWidget* window, CaseGridModel3D& model, InputGridView* view) {
  view->cellColour = [](int col, int row) -> std::optional<QColor> {
    if (row < CaseGridModel3D::FirstRow || col == 0) return QColor(192, 192, 192);
    return std::nullopt;
  };
  QObject::connect(view, &QTableWidget::currentCellChanged, window,
                   [&model](int row, int, int, int) { model.SelectRow(row); });
  // Qt sends the row first, while MouseDown takes the column first.
  QObject::connect(view, &QTableWidget::cellPressed, window,
                   [&model](int row, int col) { model.MouseDown(col, row); });
}

void MakeCaseGridButtons3D(QWidget* window, CaseGridModel3D& model, InputGridView* view,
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

void ShowCaseGrid3D(CaseGridModel3D& model, InputGridView* view, CaseGridControls3D& c) {
  // Setting the tabs can emit currentChanged; the flag keeps that from reaching ChooseCase as if
  // the user had picked a tab.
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
