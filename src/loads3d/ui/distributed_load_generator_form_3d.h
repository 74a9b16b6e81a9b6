// The generator of 3D distributed beam loads (DistributedLoadGenerationWindow3D), owned by the
// distributed-load window, over its logic (DistributedLoadGenerator3D).
#pragma once

#include <QDialog>
#include <QPointer>
#include <array>

#include "loads3d/distributed_load_generator_3d.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace quorv {

class DistributedLoadInputWindow3D;

class DistributedLoadGenerationWindow3D : public QDialog {
  Q_OBJECT

 public:
  DistributedLoadGenerationWindow3D(Job& job, UserInterface& ui,
                                    DistributedLoadInputWindow3D& owner);
  ~DistributedLoadGenerationWindow3D() override;

  DistributedLoadGenerator3D& Model() { return model_; }
  // The case label from the distributed-load window's selected tab.
  void FormActivate();
  void GenerateForRange();  // Generation
  QLineEdit* MaskEdit(int n) const;

 protected:
  bool event(QEvent* e) override;

 private:
  DistributedLoadGenerator3D model_;
  QPointer<DistributedLoadInputWindow3D> owner_;
  QLabel* caseLabel_ = nullptr;
  std::array<QLineEdit*, 5> boxes_{};  // MaskEdit1 .. MaskEdit5
  QRadioButton* atJ_ = nullptr;
  QCheckBox* global_ = nullptr;
};

extern QPointer<DistributedLoadGenerationWindow3D> distributedLoadGeneration3D;

}  // namespace quorv
