// The central beam-properties window of a 2D job, without widgets: its eight
// grids, its pages, the state of its boxes and buttons, and what creation,
// a page change, the way of check, OK, Cancel and closing do to the job.
// The Qt window (ui/) shows this model and forwards the user's events; the
// tests drive it directly with a job built in code.
//
// Beam b sits in row b + 1 of the grids with two header rows, in row b + 2
// of the plastic-hinge grid and in row b of the thread-like grid.
//
// The model edits the job live, as the window always has: a typed value is
// in the job at once (general grid) or at the latest when another page is
// selected. Creation takes a snapshot that Cancel writes back.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "draw2d/plot_colours.h"
#include "grids/input_grid.h"
#include "model/beam_properties.h"
#include "model/user_interface.h"
#include "sections/beam_props_window_base.h"
#include "sections/section_drag_record.h"

namespace quorv {

struct Job;
class SpreadsheetLink;

// The windows this one opens and owns: the code-data windows, the units
// window and the rest. Until they exist, NoOwnedWindows opens nothing and
// answers "none open".
enum class OwnedWindow {
  EulerData,             // elastic buckling data of the beams
  Eurocode3Data,         // Eurocode 3 data of the beams
  Eurocode5Data,         // Eurocode 5 data of the beams
  DesignListOutOfPlane,  // out-of-plane inertia of the design list (elastic)
  TimberDesignList,      // timber data of the design list (Eurocode 5)
  Units,                 // the units window (owned by the application)
  ConcreteFactorsEurocode,  // EN 1992-1-1 concrete factors
  ConcreteFactorsNen,       // NEN 6720 concrete factors
};

class OwnedWindows {
 public:
  virtual ~OwnedWindows() = default;
  // Opens a new window of `kind` owned by the beam-properties window; an open
  // one is closed first.
  virtual void Open(OwnedWindow kind) = 0;
  virtual bool IsOpen(OwnedWindow kind) const = 0;
  virtual void Close(OwnedWindow kind) = 0;
  // Whether opening `kind` does anything yet (its button is enabled).
  virtual bool Available(OwnedWindow kind) const = 0;
};

class NoOwnedWindows : public OwnedWindows {
 public:
  void Open(OwnedWindow) override {}
  bool IsOpen(OwnedWindow) const override { return false; }
  void Close(OwnedWindow) override {}
  bool Available(OwnedWindow) const override { return false; }
};

// Pages of the notebook.
enum BeamPropsPage : int {
  PageGeneral = 0,
  PageStresses = 1,
  PageDesignList = 2,
  PageShear = 3,
  PageReinforcement = 4,
  PagePlastic = 5,
  PageThread = 6,
};
inline constexpr int BeamPropsPageCount = 7;

// Ways of check (the items of the radio group).
enum WayOfCheck : int { WayElastic = 0, WayEurocode3 = 1, WayEurocode5 = 2 };

// Font colours of grid cells are stored as the drawing layer's colours
// (ColourSilver is RGB 192, 192, 192, ColourRed 255).

// The unit texts of one unit system (the bracketed units).
struct UnitTexts {
  std::string length, area, inertia, modulus, eModulus, moment, force;
};
// By metric or imperial and unit number; a number outside the table gives
// empty texts.
UnitTexts UnitTextsFor(bool metric, int unitNo);

// What the boxes, buttons and labels show; the window copies it to its
// controls after every event.
struct BeamPropsControls : BeamPropsSharedControls {
  // General page.
  bool gravityPanelVisible = true;   // also the legend and the width labels
  bool widthEqualVisible = false;    // "Equal ^" of the width column
  bool selfWeightBox = false;
  bool gravityVisible = false;       // gravity label, unit label and edit
  std::string gravityEdit;
  bool generationEnabled = false;    // the generation buttons of pages 0, 1, 3, 4
  std::string legendArea, legendInertia, legendHeightI, legendHeightJ;
  // Stresses page.
  bool stressBox = false;
  bool wayEnabled = false;
  int way = -1;                      // -1 until creation selects one
  bool bucklingEnabled = false;
  int bucklingTextNo = 838;
  bool eurocodePictureVisible = false;
  bool codeDataButtonEnabled = false;
  bool codeDataLabelEnabled = false;
  int codeDataButtonTextNo = 748;
  int codeDataLabelTextNo = 749;
  bool ratioEqualEnabled = false;    // "Equal ^" under the ratio column
  bool modulusEqualEnabled = false;  // "Equal ^" of the two modulus columns
  bool stressesNoteVisible = false;
  // Design-list page.
  bool designOnBox = false;
  bool smallerTooBox = false;
  bool smallerTooEnabled = false;
  bool recalcBox = false;
  bool recalcEnabled = false;
  bool designListEditing = true;        // in-place editing of the selected cell
  bool countArrowsBlinkOn = false;      // "---->" and "<----" drawn yellow
  bool designBoxBlinkOn = false;        // the design-option box drawn silver
  int extraDataTextNo = 897;
  bool extraDataEnabled = true;
  // Reinforced-concrete page.
  bool reinforcementBox = false;
  bool reinforcementEnabled = true;  // also the material-factor button and the code group
  bool reinforcementEqualEnabled = true;
  int appliedCode = 0;               // 0 EN 1992-1-1, 1 NEN 6720
  bool shiftedMomentLines = false;
  bool reinforcementNoteVisible = false;
  // Plastic-hinge page.
  bool plasticBox = false;
  bool normalForceBox = false;
  TColour normalForceColour = ColourRed;
  bool plasticConnectionsOnly = false;
  // Status line.
  std::array<std::string, 3> statusLines;
  int statusWidth = 230;
  bool bucklingBlinkOn = false;      // the buckling box drawn silver
};

class BeamPropsWindow : public BeamPropsWindowBase {
 public:
  // `link` may be null (no spreadsheet link).
  BeamPropsWindow(Job& job, UserInterface& ui, OwnedWindows& windows, SpreadsheetLink* link);

  // ---- Opening ----------------------------------------------------------------
  // Builds the window from the job (the creation steps in their order).
  void FormCreate();
  // The window was activated (the first activation sets the activated flag).
  void FormActivate() { activated_ = true; }

  // ---- Grids ----------------------------------------------------------------------
  InputGrid& General() { return general_; }
  InputGrid& Stresses() { return stresses_; }
  InputGrid& Shear() { return shear_; }
  InputGrid& Reinforcement() { return reinforcement_; }
  InputGrid& Plastic() { return plastic_; }
  InputGrid& Thread() { return thread_; }
  // Font colour of a cell of the stresses or the design-list grid.
  TColour StressesColour(int col, int row) const;
  TColour DesignListColour(int col, int row) const;

  // Refills the general grid (unless a refused OK left the input-error flag).
  void RefreshGeneralGrid();
  // Rebuilds the design-list grid from the job.
  void RefreshDesignListGrid() override;
  // Stores the general grid's values and widths (the generation button).
  void StoreGeneralGrid();

  // ---- Design-list page ----------------------------------------------------------
  // A press on a cell of the design list: column 7 flips the entry's mark.
  void PressDesignListCell(int col, int row);
  // Whether a cell of the design list may be selected (the ratio column only
  // under Eurocode 3); selecting the active-mark column stops in-place editing.
  bool SelectDesignListCell(int col, int row);
  // The hint text of the design list at a cell.
  std::string DesignListHint(int col, int row) const;
  // The arrow that copies one modulus column into the other: the right half
  // copies "above" into "under", the left half the other way.
  void CopyModulusColumn(bool rightHalf);
  void ApplySmallerBeamsToo(bool on);
  void ApplyRecalculation(bool on);
  // The code-data button of the design list: the window of the way of check
  // for the list entries, opened anew.
  void OpenDesignListCodeData();
  // Blinking of the count arrows and of the design-option box.
  void BlinkCountArrows();
  void BlinkDesignBox();
  // The adjustable-beams grid: a press in column 1 flips the beam; selecting
  // a row marks its beam in the geometry window (onMarkBeam).
  void PressAdjustableCell(int col, int row);
  void SelectAdjustableRow(int col, int row);
  std::string AdjustableHint(int row) const;
  // Highlights a beam in the geometry window, when that window is open.
  std::function<void(int beam)> onMarkBeam;

  // ---- Pages ------------------------------------------------------------------------
  void LeavePage() override;
  void ApplyPageRules() override;
  const std::string& PageTitle(int page) const { return titles_[static_cast<std::size_t>(page)]; }

  // ---- Way of check and buckling box ----------------------------------------------
  // Sets the radio group; its handler runs when the item changes.
  void SetWay(int way);
  void ApplyWayOfCheck();
  void ApplyBucklingCheck() override;
  void OpenCodeDataWindow();
  // The material-factors button: the concrete factor window of the applied
  // code; nothing while it is open.
  void OpenConcreteFactors();
  void EqualizeRatioColumn();
  void BlinkBucklingBox();
  void UpdateStatusLine();

  // Plain boxes that OK reads (their own handlers come later).
  void SetStressBox(bool on) { controls_.stressBox = on; }
  void SetSelfWeightBox(bool on) { controls_.selfWeightBox = on; }
  void SetReinforcementBox(bool on) { controls_.reinforcementBox = on; }
  void SetGravityEdit(std::string text) { controls_.gravityEdit = std::move(text); }

  // ---- Ending ---------------------------------------------------------------------------
  // OK: true when every check passed and the data are stored (the window
  // then closes without a question).
  bool AcceptBeamProperties();
  // What closing releases in the model (the spreadsheet, the owned windows).
  void FormCloseModel();

  // ---- State ----------------------------------------------------------------------------
  const BeamPropsControls& Controls() const { return controls_; }
  void SetAskOnClose(bool on) { askOnClose_ = on; }
  bool InputError() const { return inputError_; }
  bool AllPrismatic() const { return allPrismatic_; }
  bool UndoRecording() const { return undoRecording_; }
  // The job kind's column count of the general grid.
  bool StaticLayout() const { return staticLayout_; }

  // Runs after every live write into the job (the geometry window repaints).
  std::function<void()> onModelChanged;

  // The description of the section last taken from a list, a library or the
  // generation window's description field (at most 50 characters); the
  // generation window gives it to every beam it generates.
  std::string SectionDescription;

  // ---- Page controls: typing, value lists, copies, boxes, drops, undo ----------
  // (beam_props_page_controls.cpp)

  // Typing into the stresses, shear, plastic-hinge, reinforcement and
  // design-list grids (each change, after the grid's filter).
  void EditStressCell(int col, int row, const std::string& text);
  void EditShearCell(int col, int row, const std::string& text);
  void EditPlasticHingeCell(int col, int row, const std::string& text);
  void EditReinforcementCell(int col, int row, const std::string& text);
  void EditDesignListCell(int col, int row, const std::string& text);

  // The value list over a cell of the stresses grid (ComboBox2) or of the
  // reinforcement grid (ComboBox1).
  const ValueList& StressesList() const { return stressesList_; }
  const ValueList& ReinforcementList() const { return reinforcementList_; }
  // Selection of a cell of each grid (marking, drag mode, selection rules,
  // value lists); false where the cell may not be selected.
  bool GridSelectCell(int page, int col, int row);
  void ChooseStressValue(const std::string& text);
  void StoreStressValue();
  void ChooseGradeValue(const std::string& text);
  void StoreGradeValue();
  // A right-button release over the stresses or reinforcement grid.
  void GridRightMouseUp(int page);

  // "Equal ^" under column `col` of the grid of `page` (the buttons of the
  // General, Stresses, Shear, Reinforced-concrete and Plastic-hinge pages).
  void EqualClick(int page, int col);
  // "Equal ^" under the prismatic column.
  void EqualizePrismaticColumn();
  // The column-copy arrows UpDown1..UpDown4, pressed `x` pixels from the left.
  void UpDownMouseDown(int control, int x);

  // The option boxes of the pages.
  void ApplyStressCalculation(bool on);         // stress calculations
  void ApplyReinforcementCalculation(bool on);  // calculation of reinforcement
  void ApplySelfWeight(bool on);                // self weight
  void ApplyPlasticHinges(bool on);             // plastic hinges
  void ApplyNormalForceDependence(bool on);     // normal force dependent
  void ApplyHingesAtNodesOnly(bool on);         // hinges at the nodes only
  void ChooseConcreteCode(int item);            // applied structural code
  void ApplyShiftedMomentLines(bool on);        // shifted moment lines
  // The gravity angle box: the filtered text.
  std::string FilterGravityAngle(std::string text);
  // Blinking: Timer1..Timer4 the option boxes, Timer8 the generation button.
  void OptionTimer(int timer);
  void BlinkGenerationButton() { generationRed_ = !generationRed_; }
  bool OptionBlinkOn(int timer) const { return optionBlink_[static_cast<std::size_t>(timer & 3)]; }
  bool GenerationButtonRed() const { return generationRed_; }

  // The generation buttons of the Stresses, Shear and Reinforced-concrete
  // pages: the page's grid is stored, then onOpenGenerator opens the window.
  void OpenStressGenerator();
  void OpenShearGenerator();
  void OpenReinforcementGenerator();
  std::function<void(int page)> onOpenGenerator;
  // The copy button: onOpenCopyWindow opens the copy window unless it is open.
  void OpenBeamCopyWindow();
  std::function<void()> onOpenCopyWindow;

  // Drag and drop of rows. A press on a cell (arming, the check-mark
  // columns); whether a drop from `fromPage` (-1: a section window) may land
  // on the cell; the drop itself.
  void GridMouseDown(int page, int col, int row);
  bool GridDragOver(int page, int col, int row, int fromPage) const;
  void GridDrop(int page, int col, int row, int fromPage);
  // A section record dropped on the general grid; `libraryOpen`: the user
  // library window is open (the record then counts as prismatic).
  void DropSectionOnGeneral(int row, const SectionDragRecord2D& record, bool libraryOpen);
  // The record armed by the last press on column 0 of the general grid.
  const SectionDragRecord2D& ArmedSection() const { return armedSection_; }
  // Whether the next press of the grid starts a drag (automatic drag mode).
  bool DragArmed(int page) const { return dragArmed_[static_cast<std::size_t>(page)]; }
  // Resets the calculator's item grid to manual drag mode after a drop from it.
  std::function<void()> onCalculatorDropDone;
  // The hint of a grid at a cell.
  std::string GridHint(int page, int col, int row) const;

  // Undo and redo: history n is the grid of page n (pages 0 to 5).
  int HistoryOfPage(int page) const override { return page; }
  // The grid of a page (pages 0 to 6).
  InputGrid& PageGrid(int page);

  // The worksheet copies and pastes are of pages 0, 1, 2, 3 and 5 (the sheet
  // of a page has the page's number).

  // The rows of beam `t` written anew after a copy of all data (the copy window).
  void RefreshCopiedBeam(int t);

  // The write-back of a whole grid after undo and redo.
  void WriteBackPage(int page);
  // Cell editing of the general grid (off while the prismatic column is selected).
  bool GeneralCellEditing() const { return generalEditing_; }
  // The shifted-moment box is enabled while reinforcement is calculated.
  bool ShiftedMomentEnabled() const { return shiftedEnabled_; }
  // The Eurocode picture of the Reinforced-concrete page.
  bool ConcretePictureVisible() const { return concretePicture_; }
  // The main menu's influence-lines item is enabled or disabled.
  std::function<void(bool enabled)> onInfluenceLinesItem;

 private:
  // ---- The layer under the shared behaviour -------------------------------------
  BeamPropsSharedControls& SharedControls() override { return controls_; }
  // The count box keeps digits and blanks as they are typed.
  void KeepCountChars(std::string& text) const override;
  int PageCount() const override { return BeamPropsPageCount; }
  bool HasHistory(int page) const override { return page >= PageGeneral && page <= PagePlastic; }
  InputGrid& HistoryGrid(int page) override { return PageGrid(page); }
  void StoreOfHistory(int page) override { WriteBackPage(page); }
  void ShowDesignOption(bool on) override;
  bool StressBoxOn() const override { return controls_.stressBox; }
  void ShowStressesPage() override;
  void ReadDesignListBack() override;
  SpreadsheetLink* Sheet() const override { return link_; }
  bool HasSheet(int page) const override;
  void WriteSheet(SpreadsheetLink& link, int page) override;
  bool ReadSheet(SpreadsheetLink& link, int page) override;
  void AfterPaste() override;

  OwnedWindows& windows_;
  SpreadsheetLink* link_;

  // ---- Creation pieces ----------------------------------------------------
  void SizeArrays();
  void TakeSnapshot();
  void RestoreSnapshot() override;
  void FillGeneralHeaders();
  void FillStressesGrid();
  void FillShearGrid();
  void FillReinforcementGrid();
  void ReinforcementUnitRow();
  void FillPlasticGrid();
  void PlasticDefaults();
  void FillThreadGrid();
  void FillAdjustableGrid();
  void CheckDataCaptions();
  void NoteLabelRule();

  // ---- Page refills and write-back ----------------------------------------
  void RefillPage(int page);
  void RefillGeneralRows();
  void GeneralRows();
  void ReinforcementRows(int naText);
  void RefillStresses();
  void RefillShear();
  void RefillReinforcement();
  void RefillPlastic();
  void WriteBackExcept(int page);
  void WriteGeneralRow(int b, bool withWidth);
  void WriteStressesRow(int b);
  void WriteShearRow(int b);
  void WriteReinforcementRow(int b);
  void WritePlasticRow(int b);
  void SetStressesColumnColour(int col, TColour colour);
  void ReadDesignListRow(std::size_t k);

  // ---- Events of the general grid -----------------------------------------
  void GeneralGetEditText(int col, int row);
  void GeneralSetEditText(int col, int row, const std::string& text);

  // ---- OK pieces -------------------------------------------------------------
  void Error(int textNo, const std::string& text);
  void Error(int textNo) { Error(textNo, Text(textNo)); }
  void Stop(int page, int textNo, const std::string& text);
  void PreStore();
  void CheckGeneral();
  void CheckStresses();
  void CheckShear();
  void CheckReinforcement();
  void CheckPlastic();
  void CheckThreadAndSprings();
  void CheckCombinations();
  void NotesBeforeStoring();
  void CheckDesignListTimber();
  void CheckEurocode3Sections();
  void CheckOutOfPlane();
  void CheckTimberRectangles();
  void CheckEurocode3Ratios();
  void CheckCodeData();
  void StoreAll();
  void FinalNotes();

  // ---- Helpers ------------------------------------------------------------------
  bool Prismatic(int b) const;
  bool Thread(int b) const;
  bool AnyThread() const;
  bool Metric() const;
  int CurrentWay() const;
  bool& BucklingFlagOfWay(int way);
  double GridValue(const InputGrid& grid, int col, int row) const;

  InputGrid general_, stresses_, shear_, reinforcement_, plastic_, thread_;
  std::vector<TColour> stressesColours_;    // per cell, col + row * cols
  std::vector<TColour> designListColours_;  // column 6 per row
  std::array<std::string, BeamPropsPageCount> titles_;
  BeamPropsControls controls_;

  bool inputError_ = false;
  bool plasticSwitchUsed_ = false;
  bool undoRecording_ = false;
  bool allPrismatic_ = false;
  bool staticLayout_ = true;
  bool blink_ = false;
  std::int32_t combinationCountAtOpening_ = 0;
  bool plasticHingesAtOpening_ = false;
  int editCol_ = 0, editRow_ = 0;

  // The snapshot for Cancel.
  struct Snapshot {
    std::vector<PropertyRow> props;
    std::vector<std::array<double, 4>> reinforcement;
    std::vector<std::string> descriptions;
    std::vector<bool> prismatic;  // by number
    std::vector<TPlasticData> plastic;
    std::vector<bool> thread;
  } snapshot_;

  // ---- Page controls -------------------------------------------------------------
  void WirePageControls();
  void TakeControlsSnapshot();
  void RestoreControlsSnapshot();
  void ShowValueList(ValueList& list, int col, int row, const InputGrid& grid);
  void FillConcreteList();
  void ThreadToggle(int b);
  void PrismaticToggle(int b);
  void MarkBeam(int beam);
  void ArmGeneralRow(int row);
  ValueList stressesList_, reinforcementList_;
  bool generalEditing_ = true;
  bool shiftedEnabled_ = false;
  bool concretePicture_ = false;
  std::array<bool, 4> optionBlink_{};
  bool generationRed_ = false;
  std::array<bool, BeamPropsPageCount> dragArmed_{};
  SectionDragRecord2D armedSection_;
  int sourceBeam_ = 0;  // the beam of the row last armed in the general grid
  std::array<double, 5> stressesBuffer_{};
  std::array<double, 2> shearBuffer_{};
  std::array<double, 6> plasticBuffer_{};
  bool stressesArmed_ = false, shearArmed_ = false, plasticArmed_ = false;
  // The flexural stiffnesses a thread-like toggle took away, by number - 1.
  std::vector<std::array<double, 2>> threadStiffness_;
  // What this window's controls change beyond the snapshot above (the
  // end stiffnesses, hinges, code data and design list as at opening).
  struct ControlsSnapshot;
  std::shared_ptr<ControlsSnapshot> controlsSnapshot_;
};

}  // namespace quorv
