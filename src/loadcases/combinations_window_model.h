// The load-combination window without its widgets: the grid of one row per
// combination and two columns per base case (a check box and a factor), the
// count box, and the store into the job's combination arrays.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "grids/input_grid.h"
#include "model/user_interface.h"

namespace quorv {

class LoadWizards;
class ShellWindow;
struct Job;

class CombinationsWindowModel {
 public:
  CombinationsWindowModel(Job& job, UserInterface& ui, ShellWindow& items, LoadWizards& wizards);

  InputGrid& Grid() { return grid_; }
  // Base-case column pairs shown: BaseCaseCount, plus the earthquake case
  // when it was switched on at opening.
  int PairCount() const;
  int EarthquakeExtraCase() const { return earthquakeExtra_; }
  const std::string& CountBoxText() const { return countBox_; }
  bool StoreFailed() const { return storeFailed_; }
  bool Closed() const { return closed_; }
  bool AskOnClose() const { return askOnClose_; }

  // Grid columns of base case k (1-based).
  static int CheckColumn(int k) { return 2 * k; }
  static int FactorColumn(int k) { return 2 * k + 1; }
  bool Active(int combination, int baseCase) const;

  // ---- Routines the base-case window calls as well --------------------------------
  void LayoutCombinationGrid();
  void ModelToCombinationGrid();
  // Checks every combination of the grid and only then stores them all;
  // false (StoreFailed) with the job's combinations unchanged on a refusal.
  bool CombinationGridToModel();
  // Filled again from the job (a template was read): the flags, the count
  // box and the grid, with the copy Cancel returns to taken anew.
  void ReloadFromModel();

  // ---- What the user does -----------------------------------------------------------
  // A click on a check-box cell toggles it.
  void ClickCell(int col, int row);
  // A factor cell of an unchecked case cannot be selected.
  bool CanSelect(int col, int row) const;
  // The text a factor cell shows: one that reads as zero becomes "1.000".
  std::string PaintFactorCell(int col, int row);
  // True while the factor cell's case is checked (painted black, else silver).
  bool FactorCellLive(int col, int row) const;

  void CountBoxChanged(const std::string& typed);
  void CountBoxExit();
  void SpinUp();
  void SpinDown();

  void Ok();
  void Cancel();
  // The close box: question 4430 while the flag is set; true when it closes.
  bool RequestClose();

  std::function<void()> onClose;

 private:
  void Close();
  void SizeActive();
  bool ApplyCountText();

  Job& job_;
  UserInterface& ui_;
  ShellWindow& items_;
  LoadWizards& wizards_;
  InputGrid grid_;
  std::vector<std::vector<bool>> active_;  // [combination - 1][case - 1]
  std::string countBox_;
  int earthquakeExtra_ = 0;
  std::int32_t savedCount_ = 0;
  bool askOnClose_ = true;
  bool storeFailed_ = false;
  bool closed_ = false;
};

}  // namespace quorv
