// Arbitrary 2D beam loads without their widgets: one grid row per beam with
// the global flag, the angle and ten points (X along the beam, value), over
// the model's own arrays.
//
// Unlike the count-based windows this one writes the model as the user
// edits: every typed cell at once, the whole shown case when the grid takes
// the focus, at OK, Undo and Redo and before the copy window copies. Cancel
// gives back every case as it was when the window opened.
//
// Grid: column 0 beam, 1 node I, 2 node J, 3 length (fixed), 4 global flag,
// 5 angle, 6 + 2k X of point k + 1, 7 + 2k its value; row 0 captions, row 1
// units, row beam + 1 the beam. Column c >= 5 is model entry c - 4.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "grids/input_grid.h"
#include "loads2d/beam_load_copy.h"
#include "loads2d/load_grid_window_model.h"
#include "model/user_interface.h"

namespace quorv {

// The 1-based number of a point that follows a line of zeros (place and
// value 0, after the first line) in the 22 values of an arbitrary load; 0
// when there is none. The analysis stops reading at such a line, so the
// point would be dropped: the input checks refuse it (text ArbitraryGapTextNo).
int ArbitraryPointAfterGap(const std::array<double, 22>& points);
inline constexpr int ArbitraryGapTextNo = 9342;

class ArbitraryLoadsWindowModel : public ChooserLoadWindow, public BeamLoadCopyOwner {
 public:
  static constexpr int ChooserKind = 7;
  static constexpr int FlagColumn = 4;
  static constexpr int AngleColumn = 5;
  static constexpr int ColumnCount = 26;

  ArbitraryLoadsWindowModel(Job& job, ProgramState& state, UserInterface& ui,
                            LoadWindowEnvironment env);
  ~ArbitraryLoadsWindowModel() override;

  // ---- State ---------------------------------------------------------------------------
  InputGrid& Grid() { return grid_; }
  int CurrentCase() const;
  std::string Caption() const;
  std::string CaseLabel() const;
  bool AllGlobalChecked() const { return allGlobal_; }
  bool AllLocalChecked() const { return allLocal_; }
  bool AskOnClose() const { return askOnClose_; }
  bool Closed() const { return closed_; }
  bool CanUndo() const;
  bool CanRedo() const;
  bool PasteEnabled() const { return pasteEnabled_; }
  bool DragSource() const { return dragSource_; }
  std::string GridHint(int col, int row) const;
  // The colour the flag cell of `row` is drawn in (others black).
  enum class TextColour { Black, Red, Green };
  TextColour CellTextColour(int col, int row) const;

  // ---- What the window does ----------------------------------------------------------
  // Shows the current case (the grid's edits go into the case shown before
  // when another case is to be shown).
  void FormActivate() override;
  // The grid's cells go into the shown case, so that flag changes made with
  // the mouse are not lost when another case is shown.
  void FormDeactivate();
  // The grid took the focus: every row of the shown case into the model.
  void RefreshGrid();
  // Every row and the presence flags of every case.
  void GridToArbitraryLoads();
  // The grid events of the count-based kinds' model, over this kind's own grid.
  // The editor opened on a cell (a typed key, F2 or a double click).
  void EditorOpened(int col, int row);
  std::string TextEdited(int col, int row, const std::string& typed);
  bool SelectCell(int col, int row);
  // Double click on the flag cell whose editor opened last.
  void DoubleClick();
  void AllGlobal();
  void AllLocal();
  void MouseDown(int col, int row);
  bool AcceptsDrop(int col, int row) const;
  // A row of this grid dropped on row `row`.
  void DropRow(int col, int row);
  // A value dragged from the wind window.
  void DropWindValue(int col, int row);
  void Undo();
  void Redo();
  void CopyToSpreadsheet();
  void PasteFromSpreadsheet();
  // The checks of OK; false with the message of the first faulty beam shown.
  bool CheckArbitraryRows();
  void Ok();
  void Cancel();
  bool RequestClose() override;
  void Discard();

  // BeamLoadCopyOwner: the copy window stores the grid first, and after a
  // copy the grid shows the copied loads and the presence flags follow them.
  Kind CopyKind() const override { return Kind::Arbitrary2D; }
  void StoreGridIntoJob() override { GridToArbitraryLoads(); }
  void RefillGrid() override;

  std::function<void()> onClose;

 private:
  void SizeModel();
  void WriteRow(int c, int beam, bool allEntries);
  void WriteShownCase();
  void FillCase();
  void SetFlagCell(int row, bool global);
  UndoHistory& History();
  void OnEditorOpened(int col, int row);
  void OnTextEdited(int col, int row, const std::string& text);
  void Close();

  Job& job_;
  ProgramState& state_;
  UserInterface& ui_;
  LoadWindowEnvironment env_;
  InputGrid grid_;
  std::vector<std::vector<bool>> snapshotGlobal_;
  std::vector<std::vector<std::array<double, 22>>> snapshotPoints_;
  std::vector<bool> snapshotPresent_;
  std::vector<UndoHistory> undo_;
  std::vector<TextColour> flagColour_;  // per grid row
  std::vector<std::string> dragRow_;    // columns 4 .. 25
  int shownCase_ = -1;
  int lastCol_ = 0, lastRow_ = 0;
  bool askOnClose_ = true;
  bool allGlobal_ = false, allLocal_ = false;
  bool pasteEnabled_ = false;
  bool dragSource_ = false;
  bool closed_ = false;
};

}  // namespace quorv
