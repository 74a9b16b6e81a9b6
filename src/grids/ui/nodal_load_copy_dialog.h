// The window that copies every load component of one node to a list of
// nodes (TKopieerKnoopBelastingen), over NodalLoadCopyModel. It belongs to
// the nodal-load window that opens it (2D or 3D) and is destroyed with it.
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>

#include "loads2d/nodal_load_copy.h"

class QLabel;

namespace quorv {

class TKopieerKnoopBelastingen : public QDialog {
  Q_OBJECT

 public:
  // `owner` is the nodal-load window's logic; `refresh` redraws that window
  // after a copy.
  TKopieerKnoopBelastingen(const Job& job, UserInterface& ui, NodalLoadCopyOwner& owner,
                           std::function<void()> refresh, QWidget* parent);
  ~TKopieerKnoopBelastingen() override;

  NodalLoadCopyModel& Model() { return model_; }
  // The case panel follows the owner's case switch.
  void ShowCase();

 private:
  NodalLoadCopyModel model_;
  std::function<void()> refresh_;
  QLabel* casePanel_ = nullptr;
};

extern QPointer<TKopieerKnoopBelastingen> KopieerKnoopBelastingen;

}  // namespace quorv
