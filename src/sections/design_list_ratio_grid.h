// The plastic/elastic modulus ratios of the 3D design list as the small
// window above the design-list page shows them, without widgets: entry e in
// grid row e + 1 (number, ratio Y, ratio Z), the typing and its undo
// history, and what a refresh and the close write into the job.
#pragma once

#include <array>
#include <string>

#include "grids/input_grid.h"

namespace quorv {

struct Job;

class DesignListRatioGrid {
 public:
  explicit DesignListRatioGrid(Job& job);

  InputGrid& Grid() { return grid_; }
  const InputGrid& Grid() const { return grid_; }

  // Headings, the rows from the job, an empty history.
  void FormCreate();
  // DesignListProps3D sized to DesignListCount + 1; DesignListCount + 2 rows
  // (3 without entries); a stored ratio below 1.0 raised to 1.0; entry e in
  // row e + 1.
  void RefreshRatios();
  // Every entry's ratios from its row; a cell that is not a number keeps
  // the entry's ratio. With `raise`, values below 1.0 become 1.0.
  void StoreAll(bool raise = false);
  // Undo and redo of the typing; both store every ratio afterwards.
  void Undo();
  void Redo();
  bool CanUndo() const { return grid_.Undo().CanUndo(); }
  bool CanRedo() const { return grid_.Undo().CanRedo(); }
  // The close: every ratio stored and raised, the history emptied.
  void FormClose();

  // The ratios of row `row` as its cells read (1.0 where they do not).
  std::array<double, 2> Ratios(int row) const;
  void SetRow(int row, const std::string& number, const std::string& ratioY,
              const std::string& ratioZ);

 private:
  void Typed(int col, int row, const std::string& text);

  Job& job_;
  InputGrid grid_;
};

// A ratio as the ratio cells show it (6 characters, 3 decimals).
std::string RatioCellText(double x);

}  // namespace quorv
