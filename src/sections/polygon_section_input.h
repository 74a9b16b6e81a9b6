// What the polygon section input window holds behind its controls: the
// outline and hole grids with their undo histories, the count boxes, the
// hole box and the description, and the steps that move them between the
// grids, the working copy and the store.
#pragma once

#include <string>
#include <vector>

#include "grids/input_grid.h"
#include "model/job.h"
#include "model/polygon_section.h"

namespace quorv {

class UserInterface;

// Own texts: an outline or hole full to its last place that is not closed.
inline constexpr int TextOutlineCannotClose = 9773;
inline constexpr int TextHoleCannotClose = 9774;

class PolygonSectionInput {
 public:
  // `loadOnActivate` is the calculator's flag that the next activation loads
  // the store.
  PolygonSectionInput(PolygonSection& section, const Job& job, bool& loadOnActivate);

  InputGrid Outline;  // StringGrid1
  InputGrid Hole;     // StringGrid2
  std::string OutlineCount;  // MaskEdit1
  std::string HoleCount;     // MaskEdit2
  std::string HoleBox;       // ComboBox1's text
  std::vector<std::string> Description;  // Memo1
  int CurrentHoleNo = 1;

  void FormActivate();
  // The count boxes (their exit) and their spin buttons.
  void OutlineCountExit();
  void SpinOutline(int step);
  void HoleBoxChange();
  void HoleCountExit();
  void SpinHole(int step);
  // Undo and redo of one grid, each writing the grid shown into the store.
  void UndoOutline();
  void RedoOutline();
  void UndoHole();
  void RedoHole();
  // Writes grids, counts and description into the store, closing the
  // outline and every hole of more than 2 points. False after the message
  // when an outline of 100 or a hole of 50 points is not closed.
  bool Ok(UserInterface& ui);

  // The outline and the hole shown as the grids hold them, closed, into the
  // working copy (the graphic window draws them without OK).
  void GridsIntoWork();

  static std::string HoleBoxItem(int h);  // "  1" .. " 10"

 private:
  void FillGrid(InputGrid& grid, const PolygonPoint* points, int count);
  // The grid's point rows into `points` 1..count.
  template <typename Points>
  void ReadGrid(const InputGrid& grid, Points& points, int count) const;
  int HoleFromBox() const;
  void OutlineIntoWork();
  void HoleIntoWork();

  PolygonSection& section_;
  const Job& job_;
  bool& loadOnActivate_;
};

}  // namespace quorv
