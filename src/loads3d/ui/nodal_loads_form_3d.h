// The 3D nodal-load window (NodalLoadInputWindow3D) over its logic (NodalLoadsWindow3D),
// its generator (NodalLoadGenerationWindow3D), and the "Nodal loads" command of a 3D job.
#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <memory>

#include "grids/ui/grid_window_3d.h"
#include "loads3d/nodal_loads_window_3d.h"
#include "loads3d/ui/case_grid_form_3d.h"

namespace quorv {

class InputGridView;
class WindowHost;
class SpreadsheetLink;

class NodalLoadInputWindow3D : public GridWindow3D {
  Q_OBJECT

 public:
  NodalLoadInputWindow3D(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
                         SpreadsheetLink& sheet, QWidget* parent = nullptr);
  ~NodalLoadInputWindow3D() override;

  // Opening, once the window is among the child windows.
  void FormCreate();
  Q_INVOKABLE void RefreshGrid();
  void ChooseCase(int index);
  // The grid built again for the current case with its Undo and Redo
  // buttons, as the tab click does: what a drop of nodal loads in the 3D
  // window calls. The opening steps of FormCreate are not run again.
  Q_INVOKABLE void RebuildGrid();
  void AcceptNodalLoads();  // OK
  void CancelChanges();     // Cancel

  NodalLoadsWindow3D& Model() { return *model_; }
  InputGridView* StringGrid1() const { return view_; }
  QTabBar* TabSet1() const { return controls_.caseTabs.tabs; }
  QPushButton* Generation() const { return generation_; }
  // The window follows its model (tabs, case label, buttons).
  void Refresh();

 protected:
  void Closing() override;

 private:
  void BuildControls();
  void FitColumnsToTexts();

  SpreadsheetLink& sheet_;
  std::unique_ptr<NodalLoadsWindow3D> model_;
  InputGridView* view_ = nullptr;
  CaseGridControls3D controls_;
  QPushButton* generation_ = nullptr;
  std::vector<QPushButton*> equal_;
};

// The generator: one component set over a range of nodes of the case the
// nodal-load window shows.
class NodalLoadGenerationWindow3D : public QDialog {
  Q_OBJECT

 public:
  NodalLoadGenerationWindow3D(const Job& job, UserInterface& ui, NodalLoadInputWindow3D& owner);
  ~NodalLoadGenerationWindow3D() override;
  NodalGenerator3D& Model() { return model_; }
  void FormActivate();

 protected:
  bool event(QEvent* e) override;

 private:
  NodalGenerator3D model_;
  QPointer<NodalLoadInputWindow3D> owner_;
  QLabel* caseLabel_ = nullptr;
};

extern QPointer<NodalLoadInputWindow3D> nodalLoadInput3D;
extern QPointer<NodalLoadGenerationWindow3D> nodalLoadGeneration3D;

// "Nodal loads" of a 3D job: the two-node guard, the 3D window in nodal-load
// mode first with the numeric-plus-graphic setting, an open window closed
// for the new one; the job counts as changed.
void OpenNodalLoadsWindow3D(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
                            SpreadsheetLink& sheet);

void InstallNodalLoadWindow3D(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui);

}  // namespace quorv
