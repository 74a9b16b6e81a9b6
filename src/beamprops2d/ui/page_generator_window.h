// The generation windows of the Stresses, Shear-deformation and
// Reinforced-concrete pages (TForm73, TForm78, TForm92): small windows on
// top of the beam-properties window that owns them.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>

#include "beamprops2d/page_generators.h"
#include "grids/ui/widget_declarations.h"

namespace quorv {

class TForm12;
struct Job;
class UserInterface;

class PageGeneratorForm : public QWidget {
  Q_OBJECT

 public:
  PageGeneratorForm(PageGeneratorKind kind, Job& job, UserInterface& ui, TForm12& owner);
  ~PageGeneratorForm() override;

  PageGenerator& Model() { return model_; }
  void BitBtn1Click();  // Generation
  void BitBtn2Click();  // Close

  QLineEdit *FirstEdit = nullptr, *LastEdit = nullptr;
  // The value fields; the reinforcement window's grades are drop-down lists.
  std::array<QLineEdit*, 4> Fields{};
  QComboBox *ConcreteBox = nullptr, *SteelBox = nullptr;
  std::array<QLabel*, 4> FieldLabels{}, UnitLabels{};

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ToModel();
  TForm12& owner_;
  PageGenerator model_;
};

extern QPointer<PageGeneratorForm> Form73;  // section moduli and stresses
extern QPointer<PageGeneratorForm> Form78;  // shear deformation
extern QPointer<PageGeneratorForm> Form92;  // reinforcement

// Opens the generation window of `kind` owned by `owner`, an open one of the
// same kind closed first.
PageGeneratorForm* OpenPageGenerator(PageGeneratorKind kind, Job& job, UserInterface& ui,
                                     TForm12& owner);

}  // namespace quorv
