// The 3D temperature-load window (TQv2_3DTempBel) over its logic
// (TemperatureLoadsWindow3D), and its generator (TQv2_3DGenTempBelast).
#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <memory>

#include "grids/ui/grid_window_3d.h"
#include "grids/ui/row_drag_grid_view_3d.h"
#include "loads2d/beam_load_copy.h"
#include "loads3d/temperature_loads_window_3d.h"
#include "loads3d/ui/case_grid_form_3d.h"

namespace quorv {

class SpreadsheetLink;
class TQv2_3DGenTempBelast;

class TQv2_3DTempBel : public GridWindow3D, public BeamLoadCopyOwner {
  Q_OBJECT

 public:
  TQv2_3DTempBel(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
                 SpreadsheetLink& sheet, QWidget* parent = nullptr);
  ~TQv2_3DTempBel() override;

  // Opening, once the window is among the child windows.
  void FormCreate();
  Q_INVOKABLE void RefreshGrid();
  void ChooseCase(int index);
  void AcceptTemperatureLoads();         // OK
  void CancelChanges();                  // Cancel
  void OpenTemperatureLoadGeneration();  // Generation
  void GeneratorClosed();

  TemperatureLoadsWindow3D& Model() { return *model_; }
  RowDragGridView3D* StringGrid1() const { return view_; }
  QTabBar* TabSet1() const { return controls_.caseTabs.tabs; }
  // The window follows its model (tabs, case label, buttons).
  void Refresh();

  // The copy window stores the grid before it copies and refills it after.
  Kind CopyKind() const override { return Kind::Temperature3D; }
  void StoreGridIntoJob() override { model_->StoreGridToModel(); }
  void RefillGrid() override;

 protected:
  void Closing() override;

 private:
  void BuildControls();

  SpreadsheetLink& sheet_;
  std::unique_ptr<TemperatureLoadsWindow3D> model_;
  RowDragGridView3D* view_ = nullptr;
  CaseGridControls3D controls_;
  QPushButton* generation_ = nullptr;
  std::vector<QPushButton*> equal_;
  QPointer<TQv2_3DGenTempBelast> generator_;
};

class TQv2_3DGenTempBelast : public QDialog {
  Q_OBJECT

 public:
  TQv2_3DGenTempBelast(Job& job, UserInterface& ui, TQv2_3DTempBel& owner);
  ~TQv2_3DGenTempBelast() override;
  void ShowCase();
  void GenerateForRange();  // Generation
  QLineEdit* MaskEdit(int n) const { return boxes_[static_cast<std::size_t>(n - 1)]; }

 private:
  TemperatureGenerator3D model_;
  QPointer<TQv2_3DTempBel> owner_;
  QLabel* caseLabel_ = nullptr;
  std::array<QLineEdit*, 6> boxes_{};  // MaskEdit1 .. MaskEdit6
};

extern QPointer<TQv2_3DTempBel> Qv2_3DTempBel;
extern QPointer<TQv2_3DGenTempBelast> Qv2_3DGenTempBelast;

struct TempLoadWindowContext3D {
  Job& job;
  ProgramState& state;
  UserInterface& ui;
  InputWindowHost& host;
  SpreadsheetLink& sheet;
};

// The temperature choice of the 3D beam-load chooser: an open window closed
// for the new one, which closes with `owner` when given.
TQv2_3DTempBel* OpenTemperatureLoadWindow3D(const TempLoadWindowContext3D& context, QObject* owner);

}  // namespace quorv
