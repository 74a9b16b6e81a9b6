// The elastic (Euler) buckling data of the beams of a 3D job
// (TQV2KnikAanvullendElastisch3D), owned by the beam-properties window.
#pragma once

#include <QPointer>
#include <QWidget>

#include "beamprops3d/euler_buckling_data_3d.h"

class QPushButton;

namespace quorv {

class RowDragGridView3D;

class TQV2KnikAanvullendElastisch3D : public QWidget {
 public:
  TQV2KnikAanvullendElastisch3D(Job& job, UserInterface& ui, QWidget* owner);
  EulerBucklingData3DModel& Model() { return model_; }
  RowDragGridView3D* GridView() const { return view_; }
  void AcceptBucklingData();
  void CancelChanges();

 protected:
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  void Refresh();
  EulerBucklingData3DModel model_;
  RowDragGridView3D* view_ = nullptr;
  QPushButton *undo_ = nullptr, *redo_ = nullptr;
};

extern QPointer<TQV2KnikAanvullendElastisch3D> QV2KnikAanvullendElastisch3D;

// Closes an open window and opens a new one owned by `owner`.
TQV2KnikAanvullendElastisch3D* OpenEulerBucklingData3D(Job& job, UserInterface& ui, QWidget* owner);

}  // namespace quorv
