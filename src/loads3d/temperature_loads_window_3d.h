// The logic of the 3D temperature-load window (TQv2_3DTempBel), without
// widgets: per base load case and beam the mean temperature change along
// the local X axis, the gradients across the local Y and Z axes and the
// expansion coefficient (units of 1E-5), edited in one grid that shows one
// case at a time and writes every edit into TempLoads3D at once; and its
// generator (TQv2_3DGenTempBelast), which fills a beam range.
//
// Grid: 5 columns, two header rows, data row r shows beam r - 1.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "grids/input_grid.h"
#include "loads2d/beam_load_copy.h"
#include "loads3d/load_grid_history.h"
#include "model/loads.h"

namespace quorv {

class BeamLoadChooser3DLink;
class ShellWindow;
class SpreadsheetLink;
class UserInterface;
class View3DLink;
struct Job;
struct ProgramState;
struct TUnitSystem;

// The unit rows of the temperature grid and generator: "[°C]" / "[F]",
// the gradient "[°C/m]" ... "[F/yd]" and "[1/°C]*1E-5" / "[1/F]*1E-5".
std::string TemperatureUnit3D(const TUnitSystem& units);
std::string GradientUnit3D(const TUnitSystem& units);
std::string ExpansionUnit3D(const TUnitSystem& units);

struct TempLoadsLinks3D {
  UserInterface& ui;
  ShellWindow& items;
  View3DLink& view;
  SpreadsheetLink& sheet;
  BeamLoadChooser3DLink& chooser;
  // The 3D portal generation or the draw-in-2D tool is open (no beam mark then).
  std::function<bool()> portalToolsOpen;
};

class TemperatureLoadsWindow3D {
 public:
  static constexpr int ColCount = 5;
  static constexpr int FirstRow = 2;

  TemperatureLoadsWindow3D(Job& job, ProgramState& state, TempLoadsLinks3D links);

  // ---- Opening, refill, case switch ------------------------------------------------------
  // Sizes TempLoads3D, zeroes means and gradients while no temperature load
  // was entered, takes the Cancel copy, writes the grid and shows case 1.
  void FormCreate();
  // The value cells from the current case; a coefficient of 0 becomes 1 in the job.
  void StringGrid1Enter();
  // The case of tab `index` becomes current and is shown.
  void TabSet1Click(int index);
  int CurrentCase() const;  // 0-based
  std::string CaseLabel() const;
  std::vector<std::string> TabTexts() const;
  std::optional<std::string> TabHint() const;

  // ---- Editing -------------------------------------------------------------------------------
  // Every value cell of the grid into the current case.
  void StoreGridToModel();
  void UndoButtonClick();
  void RedoButtonClick();
  // "Equal" on column 1..4: the first beam's text down the column, into the job.
  void Equal(int col);
  void SelectRow(int row);
  // Row drag: a press on the beam column of a data row arms it; the drop
  // writes the row's four values.
  bool MouseDown(int col, int row);
  bool DragArmed() const { return dragArmed_; }
  void DisarmDrag() { dragArmed_ = false; }
  void Drop(int row);

  // ---- Spreadsheet -----------------------------------------------------------------------------
  void CopyToSpreadsheet();
  void PasteFromSpreadsheet();
  bool PasteEnabled() const { return pasteEnabled_; }

  // ---- Closing -----------------------------------------------------------------------------------
  // OK's steps; true when the window may close.
  bool Ok(int selectedTab);
  // Cancel's restore: the opening values of every case and the entered flag.
  void RestoreOpeningCopy();
  // What closing does to the job, the menu and the 3D window.
  void Closing();

  // ---- The generator and the copy window ---------------------------------------------------------
  // The four values into beams first..last of the current case (1-based).
  void Generate(int first, int last, const TTempBel3DValues& values);
  // After the copy window copied within the current case.
  void CopyDone();

  InputGrid& Grid() { return grid_; }
  const InputGrid& Grid() const { return grid_; }
  LoadGridHistory& History() { return history_; }
  bool Switching() const { return switching_; }

  // The view follows these (each may be empty).
  std::function<void()> onCaseShown;
  std::function<void()> onHistoryChanged;
  // After a case switch, for the generator's and the copy window's case labels.
  std::function<void()> onCaseChanged;

 private:
  void SizeLoads();
  void WriteHeaders();
  void Repaint();
  void MarkEntered();
  std::vector<TTempBel3DValues>& CaseRow();
  double ReadCell(int col, int row, double current) const;

  Job& job_;
  ProgramState& state_;
  TempLoadsLinks3D links_;
  InputGrid grid_;
  LoadGridHistory history_;
  TempBel3D openingCopy_;
  bool openingEntered_ = false;
  std::array<double, 4> dragValues_{};
  bool dragArmed_ = false;
  bool switching_ = false;
  bool pasteEnabled_ = false;
};

// The generator window's logic: the boxes as the user left them, checked
// and written into the temperature window's current case.
class TemperatureGenerator3D {
 public:
  TemperatureGenerator3D(const Job& job, UserInterface& ui, TemperatureLoadsWindow3D& window);
  std::string first, last, mean, gradientY, gradientZ, coefficient;
  std::string CaseLabel() const;  // the window's case, width 3
  // True when loads were generated (1249 shown).
  bool Generate();

 private:
  const Job& job_;
  UserInterface& ui_;
  TemperatureLoadsWindow3D& window_;
};

}  // namespace quorv
