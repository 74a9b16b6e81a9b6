// The generation window of beam properties of a 2D job (BeamPropertiesGenerationWindow2D): the
// widgets over the generation model, owned by the central beam-properties
// window or by a code-data window of it, closing with its owner.
#pragma once

#include <QPointer>
#include <array>

#include "beamprops2d/generation_window.h"
#include "grids/ui/generation_parts.h"
#include "propcalc/item_list.h"

class QLabel;
class QGroupBox;

namespace quorv {

class BeamPropertiesWindow2D;
class UserInterface;
struct Job;

struct PolygonGeneration2D;
struct LibraryTransfer2D;

class BeamPropertiesGenerationWindow2D : public GenerationFormBase {
  Q_OBJECT

 public:
  // `central` is the beam-properties window whose grids the generated rows
  // go into; `owner` the window that opened this one (central or a
  // code-data window).
  BeamPropertiesGenerationWindow2D(Job& job, UserInterface& ui, BeamPropertiesWindow2D& central,
                                   GenerationRefresh& refresh, QWidget* owner);
  ~BeamPropertiesGenerationWindow2D() override;

  GenerationWindow& Model() { return model_; }

  // An item of the section calculator: its fields, the central window's
  // section name, the modulus fields shown, and the calculator's mark.
  void TakeCalculatorItem(const GenerationItem2D& item);
  // The user library's "To generation window".
  void TakeLibrarySection(const LibraryTransfer2D& section);
  // The polygon section calculator's copy.
  void TakePolygonSection(const PolygonGeneration2D& section);

  // MaskEdit3 .. MaskEdit11: density, E, Vi, Vj, above, under, tension,
  // compression, ratio.
  std::array<QLineEdit*, 9> MaskEdits{};
  std::array<QLabel*, 9> FieldLabels{};
  QGroupBox* Panel1 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  GenerationWindowBase& SharedModel() override { return model_; }
  std::string& FieldText(int i) override { return *FieldOf(i); }
  void Generate() override;
  bool ChooseSectionTable() override;
  void OpenWebPage() override;
  void RangeOrDescriptionEdited() override { model_.RangeOrDescriptionChanged(); }
  void FieldEdited(int i) override { model_.ValueFieldChanged(*FieldOf(i)); }
  const GenerationPickerShow& PickerShow() const override;
  HelpTopic Help() const override { return HelpTopic::SectionGeneration; }

 private:
  std::string* FieldOf(int i);
  // The section-modulus fields, which a tool's values fill also in an
  // eigenfrequency job.
  void ShowModulusFields();

  UserInterface& ui_;
  BeamPropertiesWindow2D& central_;
  GenerationWindow model_;
};

extern QPointer<BeamPropertiesGenerationWindow2D> beamPropertiesGeneration2D;

// Opens the generation window owned by `owner`, an open one being closed
// first; `central` is the open central window. With `standardSections` the
// standard-sections command runs at once (the code-data windows' buttons).
BeamPropertiesGenerationWindow2D* OpenGenerationWindow(Job& job, UserInterface& ui,
                                                       BeamPropertiesWindow2D& central,
                                                       GenerationRefresh& refresh, QWidget* owner,
                                                       bool standardSections);

}  // namespace quorv
