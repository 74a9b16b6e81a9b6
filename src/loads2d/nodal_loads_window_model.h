// The nodal-load window without its widgets: one row per node with F-X, F-Y
// and the moment of the case shown, a working copy of every base case, and
// the generation window that sets one component on a range of nodes. The
// model is written on OK only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "grids/input_grid.h"
#include "loads2d/nodal_load_copy.h"
#include "model/user_interface.h"

namespace quorv {

class LoadPlotWindow;
class LoadWizards;
class ShellWindow;
class SpreadsheetLink;
struct Job;
struct ProgramState;

class NodalLoadsWindowModel : public NodalLoadCopyOwner {
 public:
  NodalLoadsWindowModel(Job& job, ProgramState& state, UserInterface& ui, ShellWindow& items,
                        LoadPlotWindow& plot, SpreadsheetLink& link, LoadWizards& wizards);

  InputGrid& Grid() { return grid_; }
  int CurrentCase() const;
  const std::vector<double>& Working(int caseIndex) const {
    return working_.at(static_cast<std::size_t>(caseIndex));
  }
  std::vector<double>& MutableWorking(int caseIndex) {
    return working_.at(static_cast<std::size_t>(caseIndex));
  }
  std::string Caption() const;
  std::string CaseLabel() const;
  std::vector<std::string> Tabs() const;
  bool FormActiveFlag() const { return formActive_; }
  bool AskOnClose() const { return askOnClose_; }
  bool Closed() const { return closed_; }
  bool CanUndo() const;
  bool CanRedo() const;
  bool PasteEnabled() const { return pasteEnabled_; }
  bool GenerationEnabled() const { return generationEnabled_; }
  void SetGenerationOpen(bool open);
  std::string GridHint(int col, int row, bool dragLocked) const;

  // ---- What the window does ---------------------------------------------------------
  void FormActivate();
  void RefreshGrid();
  void SelectTab(int index);
  void EditorOpened(int col, int row);
  std::string TextEdited(int col, int row, const std::string& typed);
  void SelectRow(int row);
  void Equal(int col);
  void MouseDown(int col, int row);
  bool AcceptsDrop(int col, int row) const;
  void DropRow(int col, int row);
  void Undo();
  void Redo();
  void CopyToSpreadsheet();
  void PasteFromSpreadsheet();
  void Ok();
  void Cancel();
  bool RequestClose();
  std::string TabHint() const;

  // NodalLoadCopyOwner
  std::vector<double>& CurrentCaseLoadsForCopy() override;
  void CopyDone() override;
  int CaseNumber() const override { return CurrentCase() + 1; }

  std::function<void()> onClose;

 private:
  void FollowCaseCount();
  void ReadNodeRows(int onlyCol = -1);
  void Close();
  std::size_t RowLength() const;

  // The services the beam-load chooser's model holds too.
  Job& job_;
  ProgramState& state_;
  UserInterface& ui_;
  ShellWindow& items_;
  LoadPlotWindow& plot_;
  SpreadsheetLink& link_;
  LoadWizards& wizards_;
  InputGrid grid_;
  std::vector<std::vector<double>> working_;
  std::vector<UndoHistory> undo_;
  std::vector<double> dragRow_;
  bool dragArmed_ = false;
  bool askOnClose_ = true;
  bool gridRebuilding_ = false;
  bool formActive_ = false;
  bool pasteEnabled_ = false;
  bool generationEnabled_ = false;
  bool closed_ = false;
};

// The nodal generation window (nodalLoadGeneration2D).
class NodalGenerationModel {
 public:
  NodalGenerationModel(Job& job, UserInterface& ui, NodalLoadsWindowModel& window);
  ~NodalGenerationModel();

  // 0 F-X, 1 F-Y, 2 moment; kept between openings.
  static int& GenerationKind();
  void FormActivate();
  void SetKind(int kind);
  std::string range, value;
  std::string PropertyLabel() const;
  std::string CaseLabel() const;
  std::string NodeCountLabel() const;
  bool Generate();

 private:
  Job& job_;
  UserInterface& ui_;
  NodalLoadsWindowModel& window_;
};

}  // namespace quorv
