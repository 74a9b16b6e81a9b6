// The elastic (Euler) buckling data window of a 2D job without widgets: per
// beam the in-plane buckling-length ratio (or that the program calculates
// it), and with out-of-plane buckling the out-of-plane ratio and inertia.
// Two grids with two header rows; beam b sits in row b + 1. The flags and the
// out-of-plane switch reach the job at once, the texts at OK and after each
// undo or redo; Cancel puts back what the job held before the window opened.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "grids/input_grid.h"
#include "model/number_format.h"

namespace quorv {

// A moment of inertia as the design lists show it.
inline std::string InertiaText(double v) {
  return FormatFloat(v, FloatFmtE4);
}

struct Job;
class UserInterface;

// " [m4]", " [mm4]", " [in4]", " [ft4]" or " [yd4]" by the unit system.
std::string InertiaUnitSuffix(bool metric, int unitNo);

class EulerBucklingDataModel {
 public:
  enum GridId : int { InPlane = 0, OutOfPlane = 1 };
  // `designListEntries`: the window edits design-list entries (the
  // by-program column is then not drawn as check boxes).
  EulerBucklingDataModel(Job& job, UserInterface& ui, bool designListEntries);

  void FormCreate();
  InputGrid& Grid(int g) { return g == InPlane ? in_ : out_; }
  const InputGrid& Grid(int g) const { return g == InPlane ? in_ : out_; }
  UndoHistory& History(int g) { return histories_[static_cast<std::size_t>(g)]; }
  int BeamCount() const { return beams_; }

  // ---- Display ---------------------------------------------------------------
  bool CheckBoxesDrawn() const;
  bool Ticked(int row) const;
  bool Greyed(int g, int col, int row) const;
  bool CanSelect(int g, int col, int row) const;
  bool OutOfPlaneOn() const;
  std::string HintAt(int g, int col, int row) const;
  bool Armed(int g) const { return armed_[static_cast<std::size_t>(g)]; }

  // ---- Events ------------------------------------------------------------------
  // A press on (col, row) of grid `g`: the by-program toggle, the drag arming.
  void Press(int g, int col, int row);
  void Disarm(int g) { armed_[static_cast<std::size_t>(g)] = false; }
  // A drop of grid g's remembered row on the number cell of `row`.
  bool Drop(int g, int row);
  void SetOutOfPlane(bool on);
  void EditorOpened(int g, int col, int row);
  void TextEdited(int g, int col, int row, const std::string& text);
  // "Equal ^" under column `col` of grid `g` (in-plane column 2: the flags).
  void Equal(int g, int col);
  void Undo(int g);
  void Redo(int g);
  // The generation window stored sections: the inertia column anew.
  void RefreshOutOfPlaneInertia();

  bool AcceptBucklingData();  // OK: true when the window closes
  void CancelChanges();       // Cancel

 private:
  bool DataRow(int row) const { return row >= 2 && row <= beams_ + 1; }
  bool ByProgram(int b) const;
  void ReadGrid(int g);
  Job& job_;
  UserInterface& ui_;
  bool designList_;
  int beams_ = 0;
  InputGrid in_, out_;
  std::array<UndoHistory, 2> histories_{UndoHistory(false), UndoHistory(false)};
  std::array<bool, 2> armed_{};
  double dragRatio_ = 0.0, dragInertia_ = 0.0;
  struct Copies {
    std::vector<double> in, out, inertia;
    std::vector<bool> byProgram;
    bool outOfPlane = false;
  } copies_;
};

}  // namespace quorv
