// The out-of-plane inertia of the 2D design-list sections for the elastic
// buckling check, without widgets: one grid of list number and inertia.
// The job changes only at OK.
#pragma once

#include <string>

#include "grids/input_grid.h"

namespace quorv {

struct Job;
class UserInterface;

// "  [m4]", "  [mm4]", "  [in4]", "  [ft4]" or "  [yd4]" by the unit system.
std::string InertiaUnitText(bool metric, int unitNo);

class OutOfPlaneListModel {
 public:
  OutOfPlaneListModel(Job& job, UserInterface& ui);

  void FormCreate();
  InputGrid& Grid() { return grid_; }
  // OK: entry by entry; stops at the first value not above 0 (the entry
  // keeps its value). True when the window closes.
  bool AcceptOutOfPlaneInertias();
  // Drag of a row's inertia onto another row's number cell (grid only).
  void Arm(int row);
  void Disarm() { armed_ = false; }
  bool Armed() const { return armed_; }
  bool Drop(int row);
  std::string HintAt(int col, int row) const;

 private:
  bool DataRow(int row) const;
  Job& job_;
  UserInterface& ui_;
  InputGrid grid_;
  bool armed_ = false;
  double dragged_ = 0.0;
};

}  // namespace quorv
