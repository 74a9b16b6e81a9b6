// The beam-properties window of a 3D job, without widgets: its nine grids on
// six pages, the self-weight, stress and check-mode controls, and what
// creation, typing, a page change, OK, Cancel and closing do to the job.
// The Qt window (ui/) shows this model and forwards the user's events; the
// tests drive it directly with a job built in code.
//
// Beam b sits in row b + 1 of every beam grid (two header rows). The model
// edits the job live: a typed value is in the job at once, and each grid's
// store runs again when its page or the grid is left. Creation takes a
// snapshot of everything the window can change, which Cancel writes back.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "beamprops3d/design_list_ratios_3d.h"
#include "grids/input_grid.h"
#include "model/beam_properties.h"
#include "model/job.h"
#include "sections/beam_props_window_base.h"
#include "sections/section_drag_record.h"

namespace quorv {

// The Poisson ratio a window shows and keeps: clamped to 0..0.5, so that the
// shear modulus E / (2 (1 + v)) stays finite whatever was typed.
double ClampedPoisson(double v);
// The last character of `cell` that is a warping letter, or 0 when there is none.
char LastWarpingLetter(const std::string& cell);

struct CalculatorDragRecord3D;
class FileChooser;
class SpreadsheetLink;
class UserInterface;
class View3DLink;
struct ProgramState;

enum BeamPropsPage3D : int {
  Page3Material = 0,
  Page3Geometry = 1,
  Page3Stresses1 = 2,  // moduli, or the concrete sizes
  Page3Stresses2 = 3,  // allowable stresses, or the concrete and steel grades
  Page3DesignList = 4,
  Page3Shear = 5,
};
inline constexpr int BeamPropsPageCount3D = 6;

// The items of the way-of-check group.
enum CheckMode3D : int { Mode3Elastic = 0, Mode3Concrete = 1, Mode3Steel = 2, Mode3Timber = 3 };

// The bracketed unit texts of the beam grids, each with its leading blanks.
struct BeamUnitTexts3D {
  std::string density;    // " [kg/m3]"
  std::string forceArea;  // " [kN/m2]"
  std::string area;       // " [m2]"
  std::string inertia;    // " [m4]"
  std::string warping;    // " [m6]"
  std::string volume;     // " [m3]"
  std::string length;     // "[m]"
  std::string stress;     // "   [N/mm2]": allowable stresses are always N/mm2 or lb/in2
};
BeamUnitTexts3D BeamUnitTexts3DFor(const TUnitSystem& units);

// The polar moment of inertia of beam `beam` (1-based) from its Eurocode 3
// section data, in the job's length unit; 0 when no section kind is set.
double PolarInertiaFromSection(const Job& job, int beam);

// The grids of the window, in the order the window numbers them.
enum BeamGrid3D : int {
  Grid3Material = 0,
  Grid3Geometry,
  Grid3Shear,
  Grid3Moduli,
  Grid3Stresses,
  Grid3Concrete,
  Grid3Grades,
  Grid3DesignList,
  Grid3Adjustable,
};
inline constexpr int BeamGridCount3D = 9;

// The section properties of a solid b x h rectangle (b along local Y, h
// along local Z), as the concrete page writes them into the geometry page.
struct RectangleProperties3D {
  double area = 0.0, ixx = 0.0, iyy = 0.0, izz = 0.0, polar = 0.0;
};
// Ixx by the usual approximation of St. Venant's torsion constant; 0 when
// either side is 0.
RectangleProperties3D RectangleProperties(double b, double h);

// The windows the beam-properties window opens and owns beyond its own.
enum class CodeDataWindow3D { EulerData, ConcreteFactors, Eurocode3Data, Eurocode5Data };

// What the window reaches beyond the job.
struct BeamPropsLinks3D {
  UserInterface& ui;
  View3DLink& view;
  SpreadsheetLink* sheet = nullptr;
  // The portal generation or the draw-in-2D tool is open.
  std::function<bool()> portalToolsOpen;
  std::function<bool()> grillageWizardOpen;
  // Rewrites the portal file of the open portal tool (filled by those windows).
  std::function<void()> writePortalFile;
  // Opens the units window when it is not open.
  std::function<void()> openUnitsWindow;
  // Closes an open Eurocode 3 data window and opens it anew (OK found a gap).
  std::function<void()> reopenEurocode3Window = {};
  // Closes an open Eurocode 5 data window and opens it anew (OK found a gap).
  std::function<void()> reopenEurocode5Window = {};
  // Closes an open Euler buckling-data window and opens it anew (OK found a gap).
  std::function<void()> reopenEulerWindow = {};
  // Closes an open units window (an SI job chose a Eurocode).
  std::function<void()> closeUnitsWindow = {};
  // Closes an open code-data window of `kind` and opens a new one for the beams.
  std::function<void(CodeDataWindow3D kind)> openCodeDataWindow = {};
  // The warping-section window, unless it is open.
  std::function<void()> openWarpingWindow = {};
  // The allowable-stress generation, opened anew.
  std::function<void()> openStressGeneration = {};
  // The information sound after a drop.
  std::function<void()> informationSound = {};
  // Closes an open Eurocode 3 data window and opens one for the design-list entries.
  std::function<void()> openEurocode3ForDesignList = {};
  // The ratio window of the design list; null: closed.
  DesignListRatios3D* ratios = nullptr;
};

// What the boxes and labels show; the window copies it to its controls.
struct BeamPropsControls3D : BeamPropsSharedControls {
  bool selfWeight = false;
  bool selfWeightEnabled = true;
  bool gravityEnabled = false;
  int gravityAxis = 2;                        // 0 X, 1 Y, 2 Z
  std::array<bool, 3> positive{};             // the "Positive direction" boxes
  std::array<bool, 3> positiveEnabled{};
  bool stressCalculation = false;
  bool modeEnabled = false;
  int mode = -1;                              // -1 until creation selects one
  bool bucklingEnabled = false;
  bool bucklingVisible = true;
  int bucklingTextNo = 922;
  int codeDataButtonTextNo = 4570;
  int codeDataLabelTextNo = 749;
  bool codeDataEnabled = false;
  bool warpingButtonVisible = false;
  bool shiftedMomentLines = false;
  bool shiftedVisible = false;
  bool concretePanels = false;                // the concrete grids replace moduli and stresses
  int modeLabelTextNo = 841;                  // LabelEffect20
  bool stressLibraryVisible = true;           // BitBtn9
  bool ratioEqualEnabled = false;             // Button32, Button33
  bool eurocodePicture = false;               // Panel11
  int concretePicture = 0;                    // Panel12: 0 hidden, 8 Image8, 7 Image7
  int bevelHeight = 190;                      // Bevel45
  bool designListDataEnabled = false;         // BitBtn26
  bool designOn = false, smallerToo = false, recalculation = false;
  bool designSubBoxesEnabled = false;
  // The status panel.
  std::string status1, status2, status3;
  int statusWidth = 230;
};

class BeamPropsWindow3D : public BeamPropsWindowBase {
 public:
  BeamPropsWindow3D(Job& job, ProgramState& state, BeamPropsLinks3D links);
  // The services of the other windows (a window fills in what it offers).
  BeamPropsLinks3D& Links() { return links_; }

  // ---- Opening ------------------------------------------------------------------
  void FormCreate();
  void FormActivate();

  // ---- Grids --------------------------------------------------------------------
  InputGrid& Material() { return material_; }
  InputGrid& Geometry() { return geometry_; }
  InputGrid& Shear() { return shear_; }
  InputGrid& Moduli() { return moduli_; }
  InputGrid& Stresses() { return stresses_; }
  InputGrid& ConcreteSizes() { return concrete_; }
  InputGrid& Grades() { return grades_; }
  // Ip is shown (eigenfrequency or earthquake job).
  bool PolarColumnShown() const { return geometry_.ColCount() == 9; }

  // The grid enter events: refill from the model.
  void RefreshMaterialGrid();
  void RefreshGeometryGrid();
  void RefillShear();
  void RefillModuli();
  void RefillStresses();
  void RefreshDesignListGrid() override;

  // The grid stores, run when a grid or its page is left and by OK.
  void StoreMaterialGrid();
  // One beam's row of the material or the geometry grid into the job.
  void StoreMaterialRow(int b);
  void StoreGeometryRow(int b);
  void StoreGeometryGrid();
  void StoreShearGrid();
  void StoreModuliGrid();
  void StoreStressLimitGrid();
  void StoreConcreteSizeGrid();
  void StoreConcreteGradeGrid();
  void StoreDesignListGrid();
  // Leaving grid `grid` (one of the grids above): its store and the status panel.
  void LeaveGrid(const InputGrid& grid);
  // A cell of `grid` selected: the 3D window marks the beam of the row.
  void GridCellSelected(const InputGrid& grid, int row);

  // ---- Pages ----------------------------------------------------------------------
  void LeavePage() override;
  void ApplyPageRules() override;
  const std::string& PageTitle(int page) const { return titles_[static_cast<std::size_t>(page)]; }

  // ---- Boxes and the check mode -----------------------------------------------------
  void SetSelfWeight(bool on);
  void SetGravityAxis(int axis);
  void SetGravityPositive(int axis, bool on);
  void SetStressCalculation(bool on);
  // The radio group set by the user or by code: the handler runs when the item changes.
  void SetMode(int mode);
  void ApplyWayOfCheck();
  void ApplyBucklingCheck() override;
  void ShowCheckMode();
  void SetShiftedMomentLines(bool on);
  void SetDesignOn(bool on);
  void SetSmallerToo(bool on);
  void SetRecalculation(bool on);
  void UpdateStatusPanel();
  int CurrentMode() const;

  void CalculatePolarInertia(int beam);
  // The Poisson ratio kept for beam `beam` again from its E and G (another
  // window wrote them).
  void PoissonFromShearModulus(int beam);
  // The captions of the code-data button and label by mode, then the check
  // mode from the flags (or the buckling box disabled).
  void UpdateCodeDataCaptions();
  // The code-data window of the mode, for the beams.
  void OpenCodeDataWindow();
  void OpenWarpingWindow();
  // The font colour of the header and ratio cells of the stresses grid:
  // black, silver or red.
  enum class CellInk { Black, Silver, Red };
  CellInk StressCellInk(int col, int row) const;

  // ---- Editing aids (beam_props_aids_3d.cpp) ----------------------------------------
  // "Equal ^" under column `col` of `grid`: row 2 copied into every other
  // beam row, then the column stored as that grid stores it.
  void EqualClick(int grid, int col);
  // The column-copy arrows UpDown1..UpDown6, pressed `x` pixels from the left.
  void UpDownMouseDown(int control, int x);
  // Width and height of concrete row `row` into the reinforcement data and,
  // when both are numbers, the rectangle's properties into the geometry page.
  void RectanglePropertiesFromConcrete(int row);

  // Row drag and drop of the beam and concrete grids: a press arms or
  // disarms; where a drop may land; the drop of the grid's own row, or of a
  // section dragged from elsewhere onto the material grid.
  void GridMouseDown(int grid, int col, int row);
  bool DragArmed(int grid) const { return armed_[static_cast<std::size_t>(grid)]; }
  bool GridAcceptsDrop(int grid, int col, int row, bool fromThisGrid) const;
  void GridDrop(int grid, int row);
  // A section of the 3D user library: the library has no stresses and
  // ratios, so the target beam keeps its own.
  void DropSectionOnMaterial(int row, const SectionDragBuffer3D& record);
  // An item of the section calculator: its fields by name; the warping
  // constant, the stresses and the ratios, which it does not carry, stay the
  // target beam's, and the shape factors become 0.
  void DropCalculatorItemOnMaterial(int row, const CalculatorDragRecord3D& item);
  const SectionDragBuffer3D& SectionBuffer() const { return section_; }
  // The hint of a grid at a cell; empty keeps the hint shown.
  std::string GridHint(int grid, int col, int row) const;

  // The choice boxes over a cell: ComboBox3 (warping letter), ComboBox2
  // (allowable stresses), ComboBox1 (concrete and steel grades).
  const ValueList& LetterList() const { return letterList_; }
  const ValueList& StressList() const { return stressList_; }
  const ValueList& GradeList() const { return gradeList_; }
  // A cell of `grid` selected: false where it may not be; places the boxes.
  bool GridSelectCell(int grid, int col, int row);
  void ChooseWarpingLetter(const std::string& text);
  void ChooseStressValue(const std::string& text);
  void StoreStressValue();
  void ChooseGradeValue(const std::string& text);
  void StoreGradeValue();
  void GridRightMouseUp(int grid);

  // The design-list page.
  // "&Open" (BitBtn22): a design-list file (filter 1) or a section table
  // (filter 2) from the sections folder, then the common steps. True when
  // the list was replaced.
  bool OpenDesignListFile(FileChooser& chooser);
  // "&Save" (BitBtn23): the list as the grid shows it, with the ratios of
  // the ratio window when it is open. True when the file was written.
  bool SaveDesignListFile(FileChooser& chooser);
  // "Additional according EC3" (BitBtn26): the Eurocode 3 data of the
  // design-list entries, unless the check is elastic.
  void OpenDesignListCodeData();
  // The file's reading and the import in the job's list, as the two
  // buttons do after their dialogs.
  bool LoadDesignListFile(const std::string& path);
  bool ImportSectionTable(const std::string& path);
  // After a load or an import: the count box, the list read back from the
  // grid (and the ratio window), every beam changeable.
  void DesignListCommonSteps();
  DesignListRatios3D& Ratios() const;

  // Blinking: Timer1..Timer3 the three option boxes, Timer4 the arrows of
  // the design-list page, Timer5 the material page's library button.
  void BlinkTimer(int timer);
  bool BlinkOn(int timer) const { return blink_[static_cast<std::size_t>(timer % 6)]; }

  // ---- Undo and redo (beam_props_history_3d.cpp) -------------------------------------
  // History n (1 to 8): material, geometry, concrete sizes, grades, design
  // list, shear, moduli, stresses. Each is its grid's history; after every
  // undo and redo, also one that had nothing to do, the grid's store runs.
  static constexpr int HistoryCount3D = 8;
  InputGrid& HistoryGrid(int history) override;
  void StoreOfHistory(int history) override;
  // The history the keyboard acts on: the active page's, by the check mode
  // on the two stresses pages.
  int HistoryOfPage(int page) const override;

  // ---- Spreadsheet copy (beam_props_sheets_3d.cpp) -----------------------------------
  // The seven sheets: NaarExcel/VanExcel (material), 2 (geometry), 3 (moduli
  // or concrete sizes), 4 (allowable stresses), 10 (grades), 5 (design
  // list), 6 (shear).
  enum SheetPage3D : int {
    Sheet3Material = 0,
    Sheet3Geometry,
    Sheet3Stresses1,
    Sheet3Stresses,
    Sheet3Grades,
    Sheet3DesignList,
    Sheet3Shear,
  };
  static constexpr int SheetPageCount3D = 7;
  // (A design list longer than a sheet takes refuses its paste with 9650.)

  // ---- Ending ----------------------------------------------------------------------
  // OK: true when every check passed, the data are stored and the window may close.
  bool AcceptBeamProperties();
  // A close attempt: false when the user keeps the window (the emergency question).
  bool RequestClose();
  // What closing does to the job and the other windows (page 0, the spreadsheet, the 3D window).
  void FormCloseModel();

  // ---- State -----------------------------------------------------------------------
  const BeamPropsControls3D& Controls() const { return controls_; }
  void ArmCloseQuestion() { askOnClose_ = true; }
  bool InputError() const { return error_; }
  double PoissonRatio(int beam) const { return poisson_.at(static_cast<std::size_t>(beam - 1)); }
  // A message shown by a page rule is not a store: the view shows the page the model chose.
  std::function<void()> onPageForced;

 private:
  // ---- The layer under the shared behaviour -------------------------------------
  BeamPropsSharedControls& SharedControls() override { return controls_; }
  int PageCount() const override { return BeamPropsPageCount3D; }
  bool HasHistory(int history) const override { return history >= 1 && history <= HistoryCount3D; }
  void ShowDesignOption(bool on) override;
  bool StressBoxOn() const override { return controls_.stressCalculation; }
  void ShowStressesPage() override;
  void ReadDesignListBack() override;
  SpreadsheetLink* Sheet() const override { return links_.sheet; }
  bool HasSheet(int sheet) const override { return sheet >= 0 && sheet < SheetPageCount3D; }
  void StoreBeforeCopy(int sheet) override;
  void WriteSheet(SpreadsheetLink& link, int sheet) override;
  bool ReadSheet(SpreadsheetLink& link, int sheet) override;

  // ---- Creation pieces -----------------------------------------------------------
  void SizeArrays();
  void TakeSnapshot();
  void RestoreSnapshot() override;
  void FillMaterialGrid();
  void FillGeometryGrid();
  void FillShearGrid();
  void FillModuliGrid();
  void FillStressesGrid();
  void FillConcreteGrid();
  void FillGradesGrid();
  void FillAdjustableGrid();
  void SetCaptions();
  void WireTyping();
  // ---- Typing ---------------------------------------------------------------------
  void MaterialTyped(int col, int row, const std::string& text);
  void GeometryTyped(int col, int row, const std::string& text);
  // ---- OK pieces -------------------------------------------------------------------
  void Fail(int page, int textNo, const std::string& text, bool beep = true);
  void CheckMaterial();
  void CheckGeometry();
  void CheckStaticJob();
  void CheckTorsion();
  void CheckDesignOption();
  void CheckStressLimits();
  void CheckBucklingRatios();
  void CheckCodeData();
  void StoreAll();
  // ---- Helpers ---------------------------------------------------------------------
  bool Metric() const { return job_.UnitSystem.ISO_units; }
  bool Eigen() const { return !job_.StaticCalculation3D; }
  double Value(const InputGrid& grid, int col, int beam) const;
  // The cell of beam `beam` read back into `current`: a cell that still
  // shows `current` as `shown` writes it keeps every digit of it.
  double Kept(const InputGrid& grid, int col, int beam, double current, std::string (*shown)(double)) const;
  PropertyRow& Row(int beam) { return job_.BeamProps.PropertyRows[static_cast<std::size_t>(beam - 1)]; }
  void SizePropertyRows();
  void SizeReinforcement();
  void SizeDesignList();
  bool& BucklingFlagOfMode(int mode);

  ProgramState& state_;
  BeamPropsLinks3D links_;
  InputGrid material_, geometry_, shear_, moduli_, stresses_, concrete_, grades_;
  std::array<std::string, BeamPropsPageCount3D> titles_;
  BeamPropsControls3D controls_;
  std::vector<double> poisson_;  // by number - 1
  bool error_ = false;
  bool inPageRules_ = false;

  // Everything the window and its satellites can change, as it was at opening.
  struct Snapshot {
    std::int32_t beamCount = 0;
    std::vector<std::array<NodeNumber, 2>> beamNodes;
    TStEig props;
    std::vector<char> sectionCodes;
    TKnikEnKip2D buckling;
    TOntwerpOptie design;
    bool selfWeight = false, shearDeformation = false, stressCalculation = false,
         elasticCheck = false, timber = false, reinforcement = false, elasticBuckling = false,
         bucklingEC3 = false, bucklingEC5 = false, shifted = false, gravityPositive = false;
    char gravityAxis = 'Z';
  } snapshot_;
  bool raisedBeamCount_ = false;

  // ---- Editing aids ---------------------------------------------------------------
  InputGrid& GridOf(int grid);
  const InputGrid& GridOf(int grid) const;
  void WireAids();
  void StoreColumn(int grid, int col);
  void ConcreteTyped(int col, int row, const std::string& text);
  void GradeTyped(int col, int row, const std::string& text);
  void WriteSectionRow(int beam, const SectionDragBuffer3D& s);
  // What the grids show of beam row `row`, as a material-grid press takes it.
  SectionDragBuffer3D RowSection(int row) const;
  void DropOnMaterial(int row, const SectionDragBuffer3D& s);
  void WriteGeometryCells(int row, const SectionDragBuffer3D& s);
  void WriteModuliCells(int row, const SectionDragBuffer3D& s, int columns);
  void WriteStressCells(int row, const std::array<double, 4>& values);
  void WireDesignListTyping();
  void WireHistories();
  bool PasteDesignList(SpreadsheetLink& link);
  // A choice box's choice as one complete edit of the cell's history.
  static void RecordChoice(InputGrid& grid, int col, int row, const std::string& text);
  // Grid row `row` read into a name and the ten values (a row the grid does
  // not have reads as an empty name and zeros); the ratios are left alone.
  void DesignListRowInto(int row, std::string& name, TDesignListProps3D& p) const;
  void FillDesignListHeaders();
  // Rows 2.. from the entries, the number right-aligned in `numberWidth`.
  void FillDesignListRows(int numberWidth);
  // The ratios of the entries into the open ratio window's rows.
  void ShowRatiosInRatioWindow(int numberWidth);
  void StoreSectionDrop(int beam, const SectionDragBuffer3D& s);
  std::array<bool, BeamGridCount3D> armed_{};
  SectionDragBuffer3D section_;
  int sourceBeam_ = 0;  // the beam of the row last pressed in the material grid
  int targetBeam_ = 0;
  std::array<double, 2> shapeBuffer_{};
  std::array<double, 4> stressBuffer_{};
  std::array<double, 6> concreteBuffer_{};
  std::array<double, 2> gradeBuffer_{};
  ValueList letterList_, stressList_, gradeList_;
  std::array<bool, 6> blink_{};
};

}  // namespace quorv
