// The generation window of beam properties of a 2D job, without widgets: its
// value fields, the standard steel sections taken from a section table, and
// Generation, which gives one set of properties to a range of beams and
// refreshes the central beam-properties window's grids. The Qt window
// (ui/generation_window_2d.h) shows this model and forwards the user's events.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/user_interface.h"
#include "sections/generation_window_base.h"
#include "sections/section_table.h"

class QWidget;

namespace quorv {

struct Job;
struct Settings;
struct LibraryTransfer2D;
class SettingsStore;
class FileChooser;
class BeamPropsWindow;

// The code-data windows Generation refreshes while they are open.
class GenerationRefresh {
 public:
  virtual ~GenerationRefresh() = default;
  virtual bool EulerWindowOpen() const { return false; }
  // Refills the Euler window's out-of-plane inertia column of every beam
  // from the job (once per Generation).
  virtual void RefillEulerOutOfPlane() {}
  virtual bool Eurocode3WindowOpen() const { return false; }
  virtual void FillEurocode3Grids() {}
};

// The labels and what is shown of the window.
struct GenerationLabels {
  std::string title, rangePanel, example, totalBeams, description, density, eModulus, vi, vj,
      above, under, tension, compression, ratio;
  bool legendVisible = true;
  std::string legendArea, legendInertia, legendHeightI, legendHeightJ;
};

class GenerationWindow : public GenerationWindowBase {
 public:
  // `central` is the central beam-properties window that the generated rows
  // are written into (it owns this window, directly or through a code-data
  // window).
  GenerationWindow(Job& job, UserInterface& ui, BeamPropsWindow& central, Settings& settings,
                   SettingsStore& store, GenerationRefresh& refresh);

  // ---- Opening --------------------------------------------------------------
  void FormCreate();

  // ---- The fields ---------------------------------------------------------------
  // The texts of the value fields, as the window holds them (the range and
  // the description are the base's).
  std::string density, eModulus, vi, vj, above, under, tension, compression, ratio;
  // The field text changed (the user typed): the value fields keep only the
  // number characters; the range and the description follow their own rule.
  void RangeOrDescriptionChanged();
  void ValueFieldChanged(std::string& field);
  // Clicking into the Vj field empties the description.
  void VjClicked();

  // ---- Generation -----------------------------------------------------------------
  void GenerateProperties();

  // ---- Standard steel sections ----------------------------------------------------
  // The open dialog and the read; true when a table was read and the picker
  // is to be shown with PickerLines().
  bool LoadSectionFile(FileChooser& chooser);
  // The read of a chosen file (the dialog's answer), the same steps.
  bool LoadSectionTable(const std::string& path);
  // The picker's OK: section `index` of the table, about the strong or the
  // weak axis.
  void TakeSection(int index, bool strongAxis) override;
  // The picker's list change.
  void SetSelectedSection(int index) override { sectionIndex_ = index; }

  // ---- The tools ----------------------------------------------------------------------
  // The property calculator, opened owned by `owner` (SI units only).
  void ShowPropertyCalculator(QWidget* owner = nullptr) override;
  // The entries the tools fill the window through.
  void SetDescription(const std::string& text);
  void SetGenerateWithoutEc3Data() { generateWithoutEc3Data_ = true; }
  void SetValuesFromList() { valuesFromList_ = true; }
  void SetPickedInertiaOutOfPlane(double inertia);
  // A section of the user library's "To generation window": its field
  // texts, the moduli included, taken as from a list.
  void TakeLibrarySection(const LibraryTransfer2D& section);
  // A calculated polygon section: area, moment of inertia and moduli as the
  // calculator wrote them, the other principal moment out of the plane,
  // and generation without Eurocode 3 section data.
  void TakePolygonSection(const std::string& area, const std::string& inertia,
                          const std::string& above, const std::string& under,
                          double outOfPlaneInertia);

  // ---- State ----------------------------------------------------------------------------
  const GenerationLabels& Labels() const { return labels_; }
  bool Ec3FromSectionFile() const { return ec3FromSectionFile_; }
  bool StrongAxisChosen() const { return strongAxisChosen_; }
  int SelectedSectionIndex() const { return sectionIndex_; }
  bool ValuesFromList() const { return valuesFromList_; }
  bool SteelGradesShown() const { return steelGradesShown_; }
  void SetSteelGradesShown(bool on) override { steelGradesShown_ = on; }
  // Whether the stress fields and their labels show (a static job).
  bool StressFieldsVisible() const;
  int HelpContext() const { return 1190; }

 protected:
  std::string& TensionField() override { return tension; }
  std::string& CompressionField() override { return compression; }
  std::string PickerLineOf(const StandardSection& section) const override;
  void SectionTableRead() override;
  void LeaveStandardSections() override { ec3FromSectionFile_ = false; }
  void WebPageOpened() override { valuesFromList_ = true; }
  bool ThreeD() const override { return false; }

 private:
  void WriteBeam(int b, const std::vector<double>& v);
  void WriteEc3(int b);

  BeamPropsWindow& central_;
  GenerationRefresh& refresh_;
  GenerationLabels labels_;

  bool ec3FromSectionFile_ = false;
  bool sectionTaken_ = false;  // the picker's OK since the last load
  bool strongAxisChosen_ = true;
  bool valuesFromList_ = false;
  bool generateWithoutEc3Data_ = false;
};

// The picker's line of a section: the name padded to 27 characters, then A,
// Iy, Wy, the strong ratio, Iz, Wz and the weak ratio (ratios raised to 1).
std::string PickerLine(const StandardSection& section);
// The steel E-modulus in the job's units.
double SteelEModulusFor(bool metric, int unitNo);

}  // namespace quorv
