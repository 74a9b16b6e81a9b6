// The elastic (Euler) buckling data of a 3D job without widgets: one grid
// of four columns, per beam the buckling-length ratios about the local Y
// and Z axes and whether the program determines them. Beam b sits in row
// b + 1. The by-program flags reach the job at once, the ratios on OK and
// after each undo or redo; Cancel puts back what the job held at opening.
#pragma once

#include <string>
#include <vector>

#include "grids/input_grid.h"

namespace quorv {

struct Job;
class UserInterface;

class EulerBucklingData3DModel {
 public:
  EulerBucklingData3DModel(Job& job, UserInterface& ui);

  void FormCreate();
  InputGrid& Grid() { return grid_; }
  UndoHistory& History() { return grid_.Undo(); }
  int BeamCount() const { return beams_; }

  bool Ticked(int row) const { return DataRow(row) && ByProgram(row - 1); }
  // Columns 1 and 2 of a by-program beam are drawn silver.
  bool Greyed(int col, int row) const { return (col == 1 || col == 2) && Ticked(row); }
  bool CanSelect(int col, int row) const;
  std::string HintAt(int col, int row) const;
  bool Armed() const { return armed_; }

  // A press on (col, row): the by-program toggle, the drag arming.
  void Press(int col, int row);
  bool AcceptsDrop(int col, int row) const;
  bool Drop(int row);
  // "Equal ^" under column 1, 2 or 3 (the flags).
  void Equal(int col);
  void Undo();
  void Redo();
  // Columns 1 and 2 of every beam whose ratios are entered into the job.
  void StoreRatios();

  bool AcceptBucklingData();  // OK: true when the window closes
  void CancelChanges();       // Cancel

 private:
  bool DataRow(int row) const { return row >= 2 && row <= beams_ + 1; }
  bool ByProgram(int b) const;
  Job& job_;
  UserInterface& ui_;
  int beams_ = 0;
  InputGrid grid_;
  bool armed_ = false;
  double dragY_ = 0.0, dragZ_ = 0.0;
  struct Copies {
    std::vector<double> in, out;
    std::vector<bool> byProgram;
    bool outOfPlane = false;
  } copies_;
};

}  // namespace quorv
