// The generation window of 3D beam properties (BeamPropertiesGenerationWindow3D): the widgets over
// the generation model of beamprops3d, owned by the 3D beam-properties
// window or by one of its code-data windows, closing with its owner.
#pragma once

#include <QPointer>
#include <array>

#include "beamprops3d/generation_window_3d.h"
#include "grids/ui/generation_parts.h"

namespace quorv {

class UserInterface;
struct Job;

class BeamPropertiesGenerationWindow3D : public GenerationFormBase {
  Q_OBJECT

 public:
  BeamPropertiesGenerationWindow3D(Job& job, UserInterface& ui, QWidget* owner);
  ~BeamPropertiesGenerationWindow3D() override;

  GenerationWindow3D& Model() { return model_; }

  void TakeCalculatorItem(const GenerationItem3D& item);
  void TakePolygonSection(const PolygonGeneration3D& section);
  void TakeUserLibrarySection(const UserLibrarySection3D& section);

  QLineEdit* Edit3 = nullptr;  // the mass per length, read-only
  std::array<QLineEdit*, GenerationFieldCount3D> MaskEdits{};

  // The file that keeps the placement; empty: the program's "SettingsQuorvel.ini".
  static QString placeFile;

 protected:
  void changeEvent(QEvent* event) override;
  GenerationWindowBase& SharedModel() override { return model_; }
  std::string& FieldText(int f) override { return model_.Field(f); }
  void ShownFromModel() override;
  void Generate() override;
  bool ChooseSectionTable() override;
  void OpenWebPage() override;
  void RangeOrDescriptionEdited() override { model_.RangeChanged(); }
  void FieldEdited(int f) override { model_.FieldChanged(f); }
  const GenerationPickerShow& PickerShow() const override;
  HelpTopic Help() const override { return HelpTopic::BeamProperties3D; }
  void Closing() override;

 private:
  // The model's links to the windows open now.
  void Connect();

  UserInterface& ui_;
  GenerationWindow3D model_;
};

extern QPointer<BeamPropertiesGenerationWindow3D> beamPropertiesGeneration3D;

// Opens the generation window owned by `owner` (an open one closed first);
// with `standardSections` its standard-section import starts at once.
BeamPropertiesGenerationWindow3D* OpenGenerationWindow3D(Job& job, UserInterface& ui,
                                                         QWidget* owner, bool standardSections);
// The four generation buttons of the beam-properties window: the pressed one
// disabled, the window opened by `central`; closing it enables all four.
void ConnectGenerationButtons3D(QWidget& central, Job& job, UserInterface& ui);
// The hooks of the generation window's openers and sources.
void InstallGenerationWindow3D(Job& job, UserInterface& ui);

}  // namespace quorv
