// The generation windows of the Stresses, Shear-deformation and
// Reinforced-concrete pages (stressesGeneration, shearDeformationGeneration and
// reinforcementGeneration): small windows on
// top of the beam-properties window that owns them.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>

#include "beamprops2d/page_generators.h"
#include "grids/ui/widget_declarations.h"

namespace quorv {

class BeamPropertiesWindow2D;
struct Job;
class UserInterface;

class PageGeneratorForm : public QWidget {
  Q_OBJECT

 public:
  PageGeneratorForm(PageGeneratorKind kind, Job& job, UserInterface& ui,
                    BeamPropertiesWindow2D& owner);
  ~PageGeneratorForm() override;

  PageGenerator& Model() { return model_; }
  void GenerateForRange();  // Generation
  void CloseGenerator();    // Close

  QLineEdit *FirstEdit = nullptr, *LastEdit = nullptr;
  // The value fields; the reinforcement window's grades are drop-down lists.
  std::array<QLineEdit*, 4> Fields{};
  QComboBox *ConcreteBox = nullptr, *SteelBox = nullptr;
  std::array<QLabel*, 4> FieldLabels{}, UnitLabels{};

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ToModel();
  BeamPropertiesWindow2D& owner_;
  PageGenerator model_;
};

extern QPointer<PageGeneratorForm> stressesGeneration;          // section moduli and stresses
extern QPointer<PageGeneratorForm> shearDeformationGeneration;  // shear deformation
extern QPointer<PageGeneratorForm> reinforcementGeneration;     // reinforcement

// Opens the generation window of `kind` owned by `owner`, an open one of the
// same kind closed first.
PageGeneratorForm* OpenPageGenerator(PageGeneratorKind kind, Job& job, UserInterface& ui,
                                     BeamPropertiesWindow2D& owner);

}  // namespace quorv
