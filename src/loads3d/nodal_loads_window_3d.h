// The logic of the 3D nodal-load window (NodalLoadInputWindow3D), without widgets: per
// base load case and node the forces along and the moments about the global
// X, Y and Z axes, edited in one grid that shows one case at a time and
// writes every edit into the job's NodalLoads at once; and its generator,
// which sets one component over a range of nodes.
//
// Grid: 7 columns, two header rows, data row r shows node r - 1;
// columns 1-3 the forces, 4-6 the moments, at 6 (node - 1) + column - 1.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "loads2d/nodal_load_copy.h"
#include "loads3d/case_grid_model_3d.h"

namespace quorv {

// " [kN]" .. " [cwt]" and " [kN.m]" .. " [cwt.yd]" by unit system.
std::string NodalForceUnit3D(const TUnitSystem& units);
std::string NodalMomentUnit3D(const TUnitSystem& units);

// OK's warnings: one per base case, node and component with a load on a
// fixed or prescribed component (below 1e25). Nothing is changed.
void WarnLoadsOnSupports3D(const Job& job, UserInterface& ui);

struct NodalLoadsLinks3D {
  UserInterface& ui;
  ShellWindow& items;
  View3DLink& view;
  SpreadsheetLink& sheet;
};

class NodalLoadsWindow3D : public CaseGridModel3D, public NodalLoadCopyOwner {
 public:
  static constexpr int ColCount = 7;

  NodalLoadsWindow3D(Job& job, ProgramState& state, NodalLoadsLinks3D links);

  // ---- Opening, refill, case switch -------------------------------------------------------
  // Sizes NodalLoads, takes the Cancel copy, switches to the first case,
  // refills and clears the per-case histories.
  void FormCreate();
  void RefreshGrid() override;
  // The case of tab `index` becomes current and is shown (no undo entry).
  void ChooseCase(int index) override;
  std::string Caption() const;

  // ---- Editing -------------------------------------------------------------------------------
  // The steps of every case-grid model (its base), over the six components of each node.
  void StoreGridToModel() override;
  void Equal(int col) override;
  void SelectRow(int row) override;
  // Row drag: a press on a number cell arms it; the drop writes the row's six values.
  bool MouseDown(int col, int row) override;
  void Drop(int row) override;

  // ---- Spreadsheet ---------------------------------------------------------------------------
  void CopyToSpreadsheet() override;
  void PasteFromSpreadsheet() override;

  // ---- Closing ---------------------------------------------------------------------------------
  // OK: the case switch, the support warnings, the menu items, the 3D window
  // closed; true when the window may close.
  bool Ok(int selectedTab);
  void Cancel();
  // What closing does to the job and the menu.
  void Closing();
  bool AskOnClose() const { return askOnClose_; }
  void SetAskOnClose(bool on) { askOnClose_ = on; }

  // ---- Generator -------------------------------------------------------------------------------
  bool GenerationEnabled() const { return generationEnabled_; }
  void SetGeneratorOpen(bool open);

  // ---- NodalLoadCopyOwner ----------------------------------------------------------------------
  std::vector<double>& CurrentCaseLoadsForCopy() override;
  void CopyDone() override;
  int ValuesPerNode() const override { return 6; }
  int CaseNumber() const override { return CurrentCase() + 1; }

  bool Refreshing() const { return refreshing_; }

 private:
  void Repaint() override;
  void SizeLoads(std::size_t extra);
  void WriteHeaders();
  std::vector<double>& CaseRow();
  // The load a cell holds: `current` while the cell still shows it.
  static double CellLoad(const std::string& text, double current);

  NodalLoadsLinks3D links_;
  std::vector<std::vector<double>> cancelCopy_;
  std::array<double, 6> dragValues_{};
  bool refreshing_ = false;
  bool askOnClose_ = true;
  bool generationEnabled_ = false;
};

// The generator window (NodalLoadGenerationWindow3D) over the nodal-load window.
class NodalGenerator3D {
 public:
  NodalGenerator3D(const Job& job, UserInterface& ui, NodalLoadsWindow3D& window);
  // The range box ("1-" and the node count at opening) and the value box.
  std::string range, value;
  int kind = 0;  // 0 force X .. 5 moment about Z
  // The case label of the nodal-load window's selected case (width 3).
  std::string CaseLabel() const;
  // True when loads were generated.
  bool Generate();

 private:
  const Job& job_;
  UserInterface& ui_;
  NodalLoadsWindow3D& window_;
};

}  // namespace quorv
