// The generation window of beam properties of a 3D job, without widgets: one
// edit field per material and section value, the sources that fill them (a
// standard steel section table through the 3D picker, the user library, the
// section calculator, the polygon section calculator, the steel-section web
// page), and Generation, which gives the values to a range of beams and
// refreshes the 3D beam-properties window. The Qt window
// (ui/generation_form_3d.h) shows this model and forwards the user's events.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "sections/generation_window_base.h"

namespace quorv {

class BeamPropsWindow3D;
struct GenerationItem3D;
struct PolygonGeneration3D;

// The value fields, in the order of the generation's checks (the range is
// checked last). Warping and Beta have no check.
enum GenerationField3D : int {
  Gen3Density = 0,
  Gen3EModulus,
  Gen3Poisson,
  Gen3Area,
  Gen3Ixx,
  Gen3Iyy,
  Gen3Izz,
  Gen3ShapeY,
  Gen3ShapeZ,
  Gen3YAbove,
  Gen3YUnder,
  Gen3ZAbove,
  Gen3ZUnder,
  Gen3Torsion,
  Gen3Tension,
  Gen3Compression,
  Gen3RatioY,
  Gen3RatioZ,
  Gen3Warping,
  Gen3Beta,
};
inline constexpr int GenerationFieldCount3D = 20;

// The edit controls of the fields, by field.
inline constexpr std::array<const char*, GenerationFieldCount3D> GenerationFieldNames3D = {
    "MaskEdit3",  "MaskEdit4",  "MaskEdit5",  "MaskEdit10", "MaskEdit9",
    "MaskEdit8",  "MaskEdit6",  "MaskEdit11", "MaskEdit12", "MaskEdit13",
    "MaskEdit14", "MaskEdit15", "MaskEdit16", "MaskEdit18", "MaskEdit2",
    "MaskEdit1",  "MaskEdit19", "MaskEdit20", "MaskEdit17", "MaskEdit7"};

// What the generation reaches beyond the job; every function may be empty.
struct GenerationLinks3D {
  // The open 3D beam-properties window (null while it is closed): its grids
  // are refreshed and its polar inertias computed.
  BeamPropsWindow3D* central = nullptr;
  // Its active page refreshed and shown (empty: the model's page refresh).
  std::function<void()> centralPageRefresh;
  std::function<bool()> eurocode3Open;
  std::function<void()> fillEurocode3Grids;
  std::function<bool()> warpingOpen;
  std::function<void()> loadWarpingGrids;
};

// A section from the 3D user library, as its button to this window hands it.
struct UserLibrarySection3D {
  std::string description, density, eModulus, poisson, area, ixx, iyy, izz, beta, shapeY, shapeZ,
      yAbove, yUnder, zAbove, zUnder;
};

// The picker's line of a section: the name padded to 20 characters, then A,
// It, Iw, Iy, Iz, Wy, Wz in " 0.00000E+00" and the two ratios in 6.3.
std::string PickerLine3D(const StandardSection& section);
// The steel E-modulus text of the picker's OK by unit system.
std::string SteelEModulusText3D(const TUnitSystem& units);
// The mass per length of area `area` and density `density` in the job's
// units (kg/m or lb/in); empty when not above 0.
std::string GenerationMassText3D(double area, double density, const TUnitSystem& units,
                                 bool scientific);

class GenerationWindow3D : public GenerationWindowBase {
 public:
  GenerationWindow3D(Job& job, UserInterface& ui, Settings& settings, SettingsStore& store,
                     GenerationLinks3D links);
  GenerationLinks3D& Links() { return links_; }

  // ---- Opening ------------------------------------------------------------------
  void FormCreate();
  // The mass per length and the steel-grade lists (every activation, and
  // after density, area and source changes).
  void FormActivate() override;

  // ---- Fields -------------------------------------------------------------------
  // The range and the description are the base's.
  std::string mass;
  std::array<std::string, GenerationFieldCount3D> fields;
  std::string& Field(int f) { return fields[static_cast<std::size_t>(f)]; }
  const std::array<std::string, GenerationFieldCount3D>& Labels() const { return labels_; }
  const std::string& TotalBeamsLabel() const { return totalBeams_; }
  // The user typed into a value field: it keeps its number characters (the
  // warping constant has no filter); density and area refresh the mass.
  void FieldChanged(int f);

  // ---- Generation -----------------------------------------------------------------
  // True when beams were generated.
  bool GenerateProperties();

  // ---- Standard steel sections ------------------------------------------------------
  bool LoadSectionFile(FileChooser& chooser);
  void SetSelectedSection(int index) override { sectionIndex_ = std::max(index, 0); }
  // The 3D picker offers no choice of axis: the strong axis is local Y.
  void SetSteelGradesShown(bool) override {}
  void TakeSection(int index, bool strongAxis = true) override;

  // ---- The other sources -------------------------------------------------------------
  // The section calculator (SI jobs only); the user library, the polygon
  // section calculator and the web page are the base's.
  void ShowPropertyCalculator(QWidget* owner = nullptr) override;
  // What the source windows write into the fields.
  void TakeUserLibrarySection(const UserLibrarySection3D& s);
  void TakeCalculatorItem(const GenerationItem3D& item);
  void TakePolygonSection(const PolygonGeneration3D& section);

  // ---- State -------------------------------------------------------------------------
  bool StandardSectionLoaded() const { return standardSectionLoaded_; }
  bool SteelGradesOffered() const { return steelGradesShown_; }
  int SectionIndex() const { return sectionIndex_; }
  // Closing: the section arrays go.
  void FormClose();

 protected:
  std::string& TensionField() override { return Field(Gen3Tension); }
  std::string& CompressionField() override { return Field(Gen3Compression); }
  std::string PickerLineOf(const StandardSection& section) const override {
    return PickerLine3D(section);
  }
  void SectionTableRead() override { standardSectionLoaded_ = true; }
  void LeaveStandardSections() override { standardSectionLoaded_ = false; }
  bool ThreeD() const override { return true; }

 private:
  void WriteBeam(int b, const std::array<double, GenerationFieldCount3D>& v);
  void WriteEurocode3(int b);
  void RefreshCentral();

  GenerationLinks3D links_;
  std::array<std::string, GenerationFieldCount3D> labels_;
  std::string totalBeams_;
  bool standardSectionLoaded_ = false;
};

}  // namespace quorv
