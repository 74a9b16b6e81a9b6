// The count-based 2D beam-load windows without their widgets: one controller
// for every kind, which adds only its columns, units, model record, checks
// and spreadsheet captions (LoadKindSpec).
//
// The window keeps a working copy of the loads of every base case and shows
// one case at a time in a grid:
//   column 0 position, 1 node I, 2 node J, 3 length (fixed columns),
//   4 beam, 5 .. 4 + V the kind's values (the angle last), then the global
//   column and, for kinds with projection conversion, two button columns;
//   row 0 captions, row 1 units, row r the load r - 1.
// The model is written only on OK (every case), Cancel (every case back to
// its state at opening), Undo and Redo (the current case) and, while the
// plot window is open, on an editor opening in a load cell, a double click
// in the global column and a conversion (the current case, then a repaint).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "grids/input_grid.h"
#include "loads2d/load_window_services.h"
#include "model/user_interface.h"

namespace quorv {

class BeamLoadChooserLink;
class LoadDropSources;
class LoadPlotWindow;
class LoadWizards;
class SpreadsheetLink;
struct Job;
struct ProgramState;

// The loads of one kind in one base case. Beam numbers are held wide, so
// that a number typed out of range is refused rather than wrapped.
struct WorkingLoadCase {
  std::int32_t Count = 0;
  std::vector<std::int32_t> Beam;
  std::vector<std::vector<double>> Values;  // [value column][entry]
  std::vector<bool> Global;
  // Count + 1 entries in every list (new ones zero and local).
  void Size(int valueColumns);
  bool operator==(const WorkingLoadCase&) const = default;
};

// What a kind of load adds to the shared controller.
class LoadKindSpec {
 public:
  virtual ~LoadKindSpec() = default;
  virtual int Kind() const = 0;  // 1 distributed, 2 block, ...
  // Value columns, the angle last.
  virtual int ValueColumnCount() const = 0;
  // Value columns that a projection conversion scales (0-based); none:
  // the kind has no conversion.
  virtual std::vector<int> ConvertedColumns() const { return {}; }
  // Value columns holding places on the beam, which the conversion divides
  // by the factor (0 when the factor is 0) where intensities are multiplied.
  virtual std::vector<int> DividedColumns() const { return {}; }
  virtual int CaptionText() const = 0;
  virtual int PlotCaptionText() const = 0;
  // The window's title; by default the plot text is appended while the plot
  // window is open.
  virtual std::string Caption(bool plotOpen) const;
  virtual int HeadingText() const = 0;  // the grid's hint
  // Row 0 and row 1 of the beam column.
  virtual std::pair<std::string, std::string> BeamHeader() const;
  // Row 0 and row 1 of the value columns for the unit system.
  virtual std::vector<std::pair<std::string, std::string>> ValueHeaders(const Job& job) const = 0;
  // Row 1 of the length column.
  virtual std::string LengthUnit(const Job& job) const = 0;
  // Spreadsheet row 1 of the value columns.
  virtual std::vector<int> SheetCaptionTexts() const = 0;
  virtual std::vector<std::string> SheetValueCaptions() const;
  virtual std::string SheetBeamCaption() const;
  // The last column (1-based) of the number format from B3.
  virtual int SheetNumberFormatLastColumn() const { return ValueColumnCount() + 2; }
  struct SheetWidth {
    std::string first, last;
    double width;
  };
  // Column widths of every worksheet.
  virtual std::vector<SheetWidth> SheetColumnWidths() const;

  // The model's count list of the kind, and its records.
  virtual void SizeModel(Job& job) const = 0;
  virtual void ReadModelCase(const Job& job, int caseIndex, WorkingLoadCase& out) const = 0;
  virtual void WriteModelCase(Job& job, int caseIndex, const WorkingLoadCase& in) const = 0;
  // The checks of OK for one case; false with the message shown on a fault.
  // Some kinds correct a beam number out of range in place (to 1 or
  // BeamCount) and go on checking with it.
  virtual bool CheckAndCorrectLoadRows(const Job& job, WorkingLoadCase& loads,
                                       UserInterface& ui) const = 0;
  // The same checks on a copy: the case stays as it is.
  bool CheckLoadRows(const Job& job, const WorkingLoadCase& loads, UserInterface& ui) const {
    WorkingLoadCase copy = loads;
    return CheckAndCorrectLoadRows(job, copy, ui);
  }

  // How the grid and the worksheet of a kind depart from the common layout.
  // Kinds without a global column have no flag in the grid or the sheet.
  virtual bool HasGlobalColumn() const { return true; }
  // Kinds without a length column have the beam in column 3.
  virtual bool HasLengthColumn() const { return true; }
  virtual bool LimeBeamColumn() const { return true; }
  virtual bool TabSkipsBeamColumn() const { return true; }
  // Row 0 of the node columns.
  virtual std::string NodeHeader() const;
  // The first data row of a worksheet: 3 below a caption and a unit row, 2
  // below the caption alone.
  virtual int SheetFirstRow() const { return 3; }
  virtual bool SheetNumberFormat() const { return true; }
  // A rebuild shows a beam above BeamCount as BeamCount; true: the working
  // copy takes the lowered number too, false: it keeps its own until read back.
  virtual bool LowersBeamInWorkingCopy() const { return true; }
  // A rebuild's step before entry `entry` is shown (it may mend the entry).
  virtual void PrepareShownEntry(WorkingLoadCase&, int) const {}
};

// Where a load window lives: its neighbours.
struct LoadWindowEnvironment {
  LoadPlotWindow& plot;
  SpreadsheetLink& link;
  LoadWizards& wizards;
  LoadDropSources& drops;
  BeamLoadChooserLink* chooser = nullptr;
};

class LoadGridWindowModel : public ChooserLoadWindow {
 public:
  LoadGridWindowModel(Job& job, ProgramState& state, UserInterface& ui, const LoadKindSpec& kind,
                      LoadWindowEnvironment env);
  ~LoadGridWindowModel() override = default;

  // ---- Layout ------------------------------------------------------------------------
  int BeamColumn() const { return kind_.HasLengthColumn() ? 4 : 3; }
  int ValueColumn(int v) const { return BeamColumn() + 1 + v; }
  // For kinds without a global column this lies past the grid's last column.
  int GlobalColumn() const { return BeamColumn() + 1 + kind_.ValueColumnCount(); }
  int LastLoadColumn() const { return kind_.HasGlobalColumn() ? GlobalColumn() : GlobalColumn() - 1; }
  bool HasConversion() const {
    return !kind_.ConvertedColumns().empty() || !kind_.DividedColumns().empty();
  }
  int HorizontalColumn() const { return GlobalColumn() + 1; }
  int VerticalColumn() const { return GlobalColumn() + 2; }
  bool IsLoadColumn(int col) const { return col >= BeamColumn() && col <= LastLoadColumn(); }

  // ---- State ---------------------------------------------------------------------------
  InputGrid& Grid() { return grid_; }
  const LoadKindSpec& Spec() const { return kind_; }
  int CurrentCase() const;
  const WorkingLoadCase& Working(int caseIndex) const { return working_.at(static_cast<std::size_t>(caseIndex)); }
  WorkingLoadCase& MutableWorking(int caseIndex) { return working_.at(static_cast<std::size_t>(caseIndex)); }
  const std::string& CountBoxText() const { return countBox_; }
  std::string Caption() const;
  std::string CaseLabel() const;
  std::string BeamCountLabel() const;
  bool AskOnClose() const { return askOnClose_; }
  // The kind's generation window is open (it says so while it exists).
  bool generationOpen = false;
  bool Closed() const { return closed_; }
  bool EqualButtonsEnabled() const;
  bool CanUndo() const;
  bool CanRedo() const;
  bool AllGlobalChecked() const { return allGlobal_; }
  bool AllLocalChecked() const { return allLocal_; }
  bool ConversionOn() const { return conversionOn_; }
  bool ConversionAllowed() const { return conversionAllowed_; }
  bool HorizontalPressed(int row) const;
  bool VerticalPressed(int row) const;
  bool PasteEnabled() const { return pasteEnabled_; }
  bool GenerationEnabled() const;
  bool DragSource() const { return dragSource_; }
  std::string GridHint(int col, int row) const;
  // Fixed cells silver, the beam column lime, others white.
  enum class CellColour { White, Silver, Lime, LightGrey };
  CellColour CellColourAt(int col, int row) const;

  // ---- What the window does ----------------------------------------------------------
  void FormActivate() override;
  virtual void FormDeactivate();
  void RefreshGrid();
  void CountBoxEnter();
  void CountBoxChanged(const std::string& typed);
  virtual void CountBoxExit(bool modified);
  virtual void SpinUp();
  void SpinDown();
  // The insert and delete lists: positions 1..count in 3 characters.
  std::vector<std::string> PositionList() const;
  void InsertChosen(int item);
  void DeleteChosen(int item);

  // The editor opened on a cell (also on mere selection).
  void EditorOpened(int col, int row);
  // The user typed in the editor; returns the text the cell holds.
  std::string TextEdited(int col, int row, const std::string& typed);
  bool SelectCell(int col, int row);
  void DoubleClick();
  void AllGlobal();
  void AllLocal();
  // Equal button of value column v (0-based) or, with v = value count, the
  // global column.
  void Equal(int v);
  void SetConversionOn(bool on);
  void PressConversion(int col, int row);
  void MouseDown(int col, int row);
  virtual bool AcceptsDrop(int col, int row) const;
  void DropRow(int col, int row);
  // A value dragged from the wind or snow window.
  virtual void DropGeneratorValue(int col, int row);

  void Undo();
  void Redo();

  void CopyToSpreadsheet();
  void PasteFromSpreadsheet();

  void Ok();
  virtual void Cancel();
  bool RequestClose() override;
  // The chooser closes without the window's handling: nothing is written.
  void Discard();

  std::function<void()> onClose;
  // The grid takes the focus (the count box is left first): the view moves
  // the focus; without a view the model does both steps itself.
  std::function<void()> onGridFocus;

  // Reads the grid rows of the current case into the working copy.
  void ReadGridBack(bool flagsOnly);
  // Writes the current case from the grid into the model, then a repaint.
  void GridToModel();

 protected:
  // Kind-specific step after storing (the wizards' plot).
  virtual void AfterStore() {}

  void OnEditorOpened(int col, int row);
  void OnTextEdited(int col, int row, const std::string& text);
  void FollowCaseCount();
  void ShowEntry(int row, int entry);
  virtual void ShowBlankRow(int row);
  void WriteBeamNodes(int row, int beam);
  void SizeCurrent();
  void Close();
  bool Sound() const;
  UndoHistory& History();
  void UpdateRadioButtons();
  void WriteRowValues(int row, int entry);
  bool CheckEveryCase();
  void StoreAfterUndo();

  Job& job_;
  ProgramState& state_;
  UserInterface& ui_;
  const LoadKindSpec& kind_;
  LoadWindowEnvironment env_;
  InputGrid grid_;
  std::vector<WorkingLoadCase> working_;
  std::vector<WorkingLoadCase> snapshot_;
  WorkingLoadCase typed_;  // the current case as typed, for the conversion
  std::vector<bool> horizontal_, vertical_;
  std::vector<UndoHistory> undo_;
  std::string countBox_;
  int insertPosition_ = 0;
  int deletePosition_ = 0;
  int lastCol_ = 0, lastRow_ = 0;
  bool askOnClose_ = true;
  bool gridLoaded_ = false;
  bool conversionOn_ = false;
  bool conversionAllowed_ = true;
  bool allGlobal_ = false, allLocal_ = false;
  bool pasteEnabled_ = false;
  bool dragSource_ = false;
  std::vector<std::string> dragRow_;
  bool closed_ = false;
  int typedCase_ = -1;
  // How a kind departs from the shared behaviour.
  bool typingToWorkingCopy_ = false;     // typed values go into the working copy at once
  bool readEveryRow_ = false;            // count box and deactivation read every row
  bool doubleClickWritesModel_ = true;   // a toggled global cell reaches the plot
  bool markFromBeamOne_ = true;          // a selection marks at least beam 1
  bool selectionMarksBeam_ = true;       // a selection marks the row's beam
  bool undoRepaints_ = true;             // undo and redo repaint the plot
};

// The global flag of a typed or pasted text: global exactly when the first
// character of the trimmed, upper-cased text (empty counting as "N") is the
// first character of the language's "Y".
bool TypedGlobalFlag(const std::string& text);
// The flag of a grid cell read back: local when empty or holding N or n.
bool GridGlobalFlag(const std::string& text);
// "  Y" / "  N" as the grid shows the flag.
std::string GridFlagText(bool global);
// A beam number as the model stores it: below 0 gives 0, above 65535 gives
// 65535, never wrapped.
std::uint16_t SaturatedBeamNumber(std::int64_t beam);
// A beam number read from a cell, saturated to the 32-bit range.
std::int32_t CellBeam(const std::string& text);
// The column letters of spreadsheet column `column` (1-based): 1 "A".
std::string ColumnLetters(int column);
// (cos, sin) of beam `beam` from node I to J, with its eccentric offsets when
// present; (1, 1) for a number outside 1..BeamCount or a zero length.
std::pair<double, double> BeamDirectionCosines2D(const Job& job, int beam);

}  // namespace quorv
