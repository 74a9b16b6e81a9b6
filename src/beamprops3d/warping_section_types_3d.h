// The section kinds of the beams of a 3D job for torsion with restrained
// warping, without widgets: a choice grid of the five kinds and "not
// applicable" per beam, and one grid per kind with its plate dimensions.
// The kind flags reach the job at once; dimensions on OK and after each
// undo or redo of their grid. Beam b sits in row b + 1 of every grid.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "design/ec3_extra_data.h"
#include "grids/input_grid.h"
#include "model/beam_properties.h"

namespace quorv {

struct Job;
class UserInterface;

// The check of the stored dimensions: every dimension but the root radii of
// each kind a beam has must be above 0. Only the first failure is shown
// (703 + the beam number + the check's text); true when one failed.
bool CheckWarpingSectionData(const Job& job, UserInterface& ui);

class WarpingSectionTypes3DModel {
 public:
  // The choice grid's column of "not applicable".
  static constexpr int UndeterminedColumn = 6;

  WarpingSectionTypes3DModel(Job& job, UserInterface& ui);

  // Texts and headers, the histories emptied, then LoadGrids.
  void FormCreate();
  // Fills every grid from the job and takes the working copy for Cancel
  // (also after a generation wrote the beams while the window is open).
  void LoadGrids();

  InputGrid& TypeGrid() { return type_; }
  // The dimension grid of a kind, by EC3Grid (GridRectSolid .. GridU).
  InputGrid& Grid(int grid) { return *grids_[static_cast<std::size_t>(grid)]; }
  UndoHistory& History(int grid) { return Grid(grid).Undo(); }
  int BeamCount() const { return beams_; }
  int Page() const { return page_; }
  void SetPage(int page) { page_ = page; }

  // ---- Display -------------------------------------------------------------
  bool Ticked(int col, int row) const;
  // A row of a dimension grid drawn silver (a beam of another kind).
  bool Silver(int grid, int row) const;
  // Dimension cells are selected only in rows of a beam of that grid's kind.
  bool CanSelect(int grid, int col, int row) const;

  // ---- Events ----------------------------------------------------------------
  // A press on the choice grid: the toggle of a beam's kind, the page.
  void TypeGridMouseDown(int col, int row);
  // "Equal ^" under choice column 1-6, and under a dimension column.
  void TypeCopy(int col);
  void TextCopy(int grid, int col);
  void Undo(int grid);
  void Redo(int grid);
  // Reads every beam row of a grid into its kind's dimensions.
  void StoreGrid(int grid);

  // OK: stores the rows of each beam's kinds and checks them; true when the
  // window closes.
  bool AcceptSectionTypes();
  // Cancel: the flags and dimensions as the last load found them.
  void CancelChanges();

 private:
  bool DataRow(int row) const { return row >= 2 && row <= beams_ + 1; }
  std::vector<bool>& Flag(int col);
  bool HasFlag(int b, int col) const;
  void ColourForKind(int b, int col);
  void ReadRow(int grid, int b);

  Job& job_;
  UserInterface& ui_;
  int beams_ = 0;
  int page_ = 1;
  InputGrid type_, rect_, ih_, rhs_, chs_, u_;
  std::array<InputGrid*, EC3DimensionGrids> grids_;
  std::array<std::vector<bool>, EC3DimensionGrids> silver_;  // by row
  struct Copies {
    TEC3SectionTypeFlags flags;
    TEC3SectionDimensions dims;
  } copies_;
};

}  // namespace quorv
