// The generator of 3D distributed beam loads (TForm107), owned by the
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

class TForm101;

class TForm107 : public QDialog {
  Q_OBJECT

 public:
  TForm107(Job& job, UserInterface& ui, TForm101& owner);
  ~TForm107() override;

  DistributedLoadGenerator3D& Model() { return model_; }
  // The case label from the distributed-load window's selected tab.
  void FormActivate();
  void BitBtn1Click();  // Generation
  QLineEdit* MaskEdit(int n) const;

 protected:
  bool event(QEvent* e) override;

 private:
  DistributedLoadGenerator3D model_;
  QPointer<TForm101> owner_;
  QLabel* caseLabel_ = nullptr;
  std::array<QLineEdit*, 5> boxes_{};  // MaskEdit1 .. MaskEdit5
  QRadioButton* atJ_ = nullptr;
  QCheckBox* global_ = nullptr;
};

extern QPointer<TForm107> Form107;

}  // namespace quorv
