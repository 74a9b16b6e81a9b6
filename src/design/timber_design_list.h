// The timber out-of-plane data of the 2D design list without widgets: per
// list section the inertia out of the plane and the torsion inertia. One
// grid with two header rows; section n sits in row n + 1. OK stores section
// by section; Cancel puts back what the job held when the window opened.
#pragma once

#include <array>
#include <vector>

#include "grids/input_grid.h"

namespace quorv {

struct Job;
class UserInterface;

class TimberDesignListModel {
 public:
  TimberDesignListModel(Job& job, UserInterface& ui);

  void FormCreate();
  InputGrid& Grid() { return grid_; }
  int Count() const { return count_; }
  // "Equal ^" under column 1 or 2.
  void Equal(int col);
  bool AcceptTimberInertias();  // OK: true when the window closes
  void CancelChanges();         // Cancel

 private:
  Job& job_;
  UserInterface& ui_;
  InputGrid grid_;
  int count_ = 0;
  std::array<std::vector<double>, 2> copies_;
};

}  // namespace quorv
