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

#include "loads2d/beam_load_copy.h"
#include "loads3d/case_grid_model_3d.h"
#include "model/loads.h"

namespace quorv {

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
  PortalToolsOpen3D portalToolsOpen;
};

class TemperatureLoadsWindow3D : public CaseGridModel3D {
 public:
  static constexpr int ColCount = 5;

  TemperatureLoadsWindow3D(Job& job, ProgramState& state, TempLoadsLinks3D links);

  // ---- Opening, refill, case switch ------------------------------------------------------
  // Sizes TempLoads3D, zeroes means and gradients while no temperature load
  // was entered, takes the Cancel copy, writes the grid and shows case 1.
  void FormCreate();
  // The value cells from the current case; a coefficient of 0 becomes 1 in the job.
  void RefreshGrid() override;
  // The case of tab `index` becomes current and is shown.
  void ChooseCase(int index) override;

  // ---- Editing -------------------------------------------------------------------------------
  void StoreGridToModel() override;
  // "Equal" on column 1..4: the first beam's text down the column, into the job.
  void Equal(int col) override;
  void SelectRow(int row) override;
  // Row drag: a press on the beam column of a data row arms it; the drop
  // writes the row's four values.
  bool MouseDown(int col, int row) override;
  void Drop(int row) override;

  // ---- Spreadsheet -----------------------------------------------------------------------------
  void CopyToSpreadsheet() override;
  void PasteFromSpreadsheet() override;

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

  bool Switching() const { return switching_; }

 private:
  void Repaint() override;
  void SizeLoads();
  void WriteHeaders();
  void MarkEntered();
  std::vector<TTempBel3DValues>& CaseRow();
  double ReadCell(int col, int row, double current) const;

  TempLoadsLinks3D links_;
  TempBel3D openingCopy_;
  bool openingEntered_ = false;
  std::array<double, 4> dragValues_{};
  bool switching_ = false;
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
