// The base-load-case window without its widgets: the count box with its spin
// buttons, the grid of descriptions, and OK, Cancel and close.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "grids/input_grid.h"
#include "model/user_interface.h"

namespace quorv {

class CombinationsWindowModel;
class LoadWizards;
class ShellWindow;
struct Job;

class BaseCasesWindowModel {
 public:
  // `combinations` gives the open combinations window, or null.
  BaseCasesWindowModel(Job& job, UserInterface& ui, ShellWindow& items, LoadWizards& wizards,
                       std::function<CombinationsWindowModel*()> combinations = {});

  InputGrid& Grid() { return grid_; }
  const std::string& CountBoxText() const { return countBox_; }
  int EarthquakeExtraCase() const { return earthquakeExtra_; }
  // The earthquake label (empty while the earthquake case is not shown).
  const std::string& EarthquakeLabel() const { return earthquakeLabel_; }
  bool Closed() const { return closed_; }
  bool AskOnClose() const { return askOnClose_; }

  // ---- What the user does -------------------------------------------------------------
  // The user's steps of the combinations model too; the counts they apply differ.
  void CountBoxEnter();
  void CountBoxChanged(const std::string& typed);
  // Leaving or clicking the box: the count is applied.
  void CountBoxExit();
  void SpinUp();
  void SpinDown();
  void Ok();
  void Cancel();
  bool RequestClose();

  // Filled again from the job (a template was read) as at opening, with the
  // copy Cancel returns to taken anew.
  void ReloadFromModel();

  std::function<void()> onClose;

 private:
  void Initialise();
  void TakeCancelCopy();
  // The digits of the box as the shown count (base cases plus the
  // earthquake case); false when refused (nothing is then resized).
  bool ApplyCount(bool quiet);
  // The count box and the grid after a spin step: the earthquake case moves to
  // the new last row and its old row (0: none) is blanked.
  void ShowSteppedCount(int oldEarthquakeRow);
  void RefreshCombinations();
  void Close();
  void RenumberRows(int n);

  Job& job_;
  UserInterface& ui_;
  ShellWindow& items_;
  LoadWizards& wizards_;
  std::function<CombinationsWindowModel*()> combinations_;
  InputGrid grid_;
  std::string countBox_;
  std::string earthquakeLabel_;
  int earthquakeExtra_ = 0;
  std::vector<std::string> savedTexts_;
  std::int32_t savedCount_ = 1;
  bool askOnClose_ = true;
  bool closed_ = false;
};

}  // namespace quorv
