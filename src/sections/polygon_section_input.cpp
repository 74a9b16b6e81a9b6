/*
 * Holds the input form's boxes and grids and moves their values between three places: the grids,
 * the working copy and the store. FormActivate fills the working copy and the grids from the
 * store, the exit, spin and hole-box handlers keep grid and working copy in step, and Ok checks
 * everything and writes the store. The Hole grid shows one hole at a time, so its cells must go
 * into the working copy before another hole is shown. CurrentHoleNo names the hole the grid shows,
 * even while HoleBox already holds new text.
 */
#include "sections/polygon_section_input.h"

#include <algorithm>

#include "model/localized_texts.h"
#include "model/range_lists.h"
#include "model/user_interface.h"
#include "sections/polygon_section_report.h"

namespace quorv {

namespace {

constexpr int CoordinateWidth = 9;
constexpr int CoordinateDecimals = 3;
constexpr std::string_view CoordinateChars = " +-.0123456789Ee";

// Turns the text of a count box into a number within 0..max. Empty text gives 0 and a number too
// large gives max.
int CountOf(std::string text, int max) {
  FilterIntegerChars(text);
  int n = 0;
  try {
    n = text.empty() ? 0 : std::stoi(text);
  } catch (const std::exception&) {
    n = max;  // too many digits for a number: as large as the box allows
  }
  return std::clamp(n, 0, max);
}

// An exact comparison on purpose of closing: the closing point is a copy of the first one, so an
// already closed polygon compares equal.
bool Differ(const PolygonPoint& a, const PolygonPoint& b) { return a.X != b.X || a.Y != b.Y; }

}  // namespace

PolygonSectionInput::PolygonSectionInput(PolygonSection& section, const Job& job,
                                         bool& loadOnActivate)
    : Outline(3, 3, 1, 2),
      Hole(3, 3, 1, 2),
      section_(section),
      job_(job),
      loadOnActivate_(loadOnActivate) {
  // The flag belongs to the caller and is held by reference, so whoever sets it again makes the
  // next activation reload the form.
  loadOnActivate_ = true;
  // Both grids get the same setup. The edit handler captures this, so the object must stay where
  // it is for as long as the grids can call it.
  for (InputGrid* g : {&Outline, &Hole}) {
    g->SetUndoHistory(UndoHistory(false));
    g->SetColumnFilter(1, CoordinateChars);
    g->SetColumnFilter(2, CoordinateChars);
    // An edit makes the results out of date.
    g->onGetEditText = [this](std::int32_t, std::int32_t) { section_.PolygonCalculated = false; };
  }
}

// Right-aligns the number in three places: 7 becomes "  7" and 12 becomes " 12". The min keeps the
// unsigned subtraction from wrapping for longer numbers.
std::string PolygonSectionInput::HoleBoxItem(int h) {
  std::string s = std::to_string(h);
  return std::string(3 - std::min<std::size_t>(3, s.size()), ' ') + s;
}

// Rows 0 and 1 are the heading and the units, so point i stands in row i + 1. Points count from 1,
// and points[0] is not shown.
void PolygonSectionInput::FillGrid(InputGrid& grid, const PolygonPoint* points, int count) {
  grid.BeginFill();
  // Four points need 6 rows. With no points there are still 3, the last one blank.
  grid.SetRowCount(std::max(count + 2, 3));
  grid.SetCell(0, 0, Text(353));
  grid.SetCell(1, 0, Text(job_.Is2D() ? 1003 : 3348));
  grid.SetCell(2, 0, Text(1004));
  const std::string unit = "  [" + SectionLengthUnit(job_.UnitSystem) + "]";
  grid.SetCell(0, 1, "");
  grid.SetCell(1, 1, unit);
  grid.SetCell(2, 1, unit);
  for (int i = 1; i <= std::max(count, 1); ++i) {
    const bool point = i <= count;
    grid.SetCell(0, i + 1, point ? GridNumber(i, 6) : "");
    grid.SetCell(1, i + 1, point ? GridReal(points[i].X, CoordinateWidth, CoordinateDecimals) : "");
    grid.SetCell(2, i + 1, point ? GridReal(points[i].Y, CoordinateWidth, CoordinateDecimals) : "");
  }
  grid.EndFill();
}

// Reads the cells back into points 1..count. The present value goes along as the fallback, and the
// width and decimals must match those of FillGrid so that an untouched cell is recognised. Points
// beyond the grid's last row keep their values.
template <typename Points>
void PolygonSectionInput::ReadGrid(const InputGrid& grid, Points& points, int count) const {
  for (int i = 1; i <= count && i + 1 < grid.RowCount(); ++i) {
    points[i].X = CellValueOr(grid.Cell(1, i + 1), points[i].X, CoordinateWidth, CoordinateDecimals);
    points[i].Y = CellValueOr(grid.Cell(2, i + 1), points[i].Y, CoordinateWidth, CoordinateDecimals);
  }
}

int PolygonSectionInput::HoleFromBox() const {
  std::string text = HoleBox;
  FilterIntegerChars(text);
  int h = 1;
  try {
    h = text.empty() ? 1 : std::stoi(text);
  } catch (const std::exception&) {
    h = PolygonMaxHoles;
  }
  // No hole below 1: the box then means hole 1.
  return std::clamp(h, 1, PolygonMaxHoles);
}

void PolygonSectionInput::FormActivate() {
  PolygonSectionWork& w = section_.Work;
  // On a later activation without the flag this is skipped, so what the user has typed stays.
  if (loadOnActivate_) {
    const PolygonSectionStore& st = section_.Store;
    w.PolygonWorkCount = std::clamp(st.PolygonPointCount, 0, PolygonMaxPoints);
    w.PolygonWorkPoints = st.PolygonPoints;
    w.PolygonWorkHoles = st.PolygonHoles;
    w.PolygonWorkHoleCounts = st.PolygonHoleCounts;
    OutlineCount = std::to_string(w.PolygonWorkCount);
    HoleCount = std::to_string(w.PolygonWorkHoleCounts[1]);
    HoleBox = HoleBoxItem(1);
    FillGrid(Outline, w.PolygonWorkPoints.data(), w.PolygonWorkCount);
    FillGrid(Hole, w.PolygonWorkHoles[1].data(),
             std::clamp(w.PolygonWorkHoleCounts[1], 0, PolygonMaxHolePoints));
    Description = st.PolygonDescription;
    // Cleared after the fill so that an undo cannot bring back cells of the section shown before.
    Outline.Undo().Clear();
    Hole.Undo().Clear();
  }
  // Done in both cases, so that CurrentHoleNo and the box agree however the box was left.
  CurrentHoleNo = HoleFromBox();
  HoleBox = HoleBoxItem(CurrentHoleNo);
  loadOnActivate_ = false;
}

void PolygonSectionInput::OutlineIntoWork() {
  PolygonSectionWork& w = section_.Work;
  ReadGrid(Outline, w.PolygonWorkPoints, std::min(w.PolygonWorkCount, PolygonMaxPoints));
}

// Uses CurrentHoleNo and not the box, because the box may already name the next hole while the
// grid still shows this one.
void PolygonSectionInput::HoleIntoWork() {
  PolygonSectionWork& w = section_.Work;
  const int h = std::clamp(CurrentHoleNo, 1, PolygonMaxHoles);
  ReadGrid(Hole, w.PolygonWorkHoles[h], std::min(w.PolygonWorkHoleCounts[h], PolygonMaxHolePoints));
}

void PolygonSectionInput::OutlineCountExit() {
  // What was typed stays: the grid goes into the working copy before it is refilled.
  OutlineIntoWork();
  PolygonSectionWork& w = section_.Work;
  // Only the count changes; points beyond it stay in the working copy. Going from 6 points to 4
  // and back to 6 therefore shows points 5 and 6 again.
  w.PolygonWorkCount = CountOf(OutlineCount, PolygonMaxPoints);
  OutlineCount = std::to_string(w.PolygonWorkCount);
  FillGrid(Outline, w.PolygonWorkPoints.data(), w.PolygonWorkCount);
}

void PolygonSectionInput::SpinOutline(int step) {
  // The buttons do not go below a triangle: from 0, a step of 1 gives 1, which is raised to 3.
  // Typing a smaller count remains possible.
  const int n = std::clamp(CountOf(OutlineCount, PolygonMaxPoints) + step, 3, PolygonMaxPoints);
  OutlineCount = std::to_string(n);
  OutlineCountExit();
}

void PolygonSectionInput::HoleBoxChange() {
  // Must come before CurrentHoleNo changes, or the old hole's cells would be stored under the new
  // number.
  HoleIntoWork();
  const int h = HoleFromBox();
  CurrentHoleNo = h;
  HoleBox = HoleBoxItem(h);
  PolygonSectionWork& w = section_.Work;
  w.PolygonWorkHoleCounts[h] = std::clamp(w.PolygonWorkHoleCounts[h], 0, PolygonMaxHolePoints);
  HoleCount = std::to_string(w.PolygonWorkHoleCounts[h]);
  FillGrid(Hole, w.PolygonWorkHoles[h].data(), w.PolygonWorkHoleCounts[h]);
  // The steps recorded so far belong to the hole shown before and must not be undone into this
  // one.
  Hole.Undo().Clear();
}

void PolygonSectionInput::HoleCountExit() {
  // Saves the cells under the old count before the grid is resized to the new one.
  HoleIntoWork();
  PolygonSectionWork& w = section_.Work;
  const int h = std::clamp(CurrentHoleNo, 1, PolygonMaxHoles);
  w.PolygonWorkHoleCounts[h] = CountOf(HoleCount, PolygonMaxHolePoints);
  HoleCount = std::to_string(w.PolygonWorkHoleCounts[h]);
  FillGrid(Hole, w.PolygonWorkHoles[h].data(), w.PolygonWorkHoleCounts[h]);
}

void PolygonSectionInput::SpinHole(int step) {
  const int n = std::clamp(CountOf(HoleCount, PolygonMaxHolePoints) + step, 3, PolygonMaxHolePoints);
  HoleCount = std::to_string(n);
  HoleCountExit();
}

void PolygonSectionInput::UndoOutline() {
  Outline.Undo().Undo(Outline);
  PolygonSectionStore& st = section_.Store;
  ReadGrid(Outline, st.PolygonPoints, std::clamp(st.PolygonPointCount, 0, PolygonMaxPoints));
}

void PolygonSectionInput::RedoOutline() {
  Outline.Undo().Redo(Outline);
  PolygonSectionStore& st = section_.Store;
  ReadGrid(Outline, st.PolygonPoints, std::clamp(st.PolygonPointCount, 0, PolygonMaxPoints));
}

void PolygonSectionInput::UndoHole() {
  Hole.Undo().Undo(Hole);
  PolygonSectionStore& st = section_.Store;
  ReadGrid(Hole, st.PolygonHoles[CurrentHoleNo],
           std::clamp(st.PolygonHoleCounts[CurrentHoleNo], 0, PolygonMaxHolePoints));
}

void PolygonSectionInput::RedoHole() {
  Hole.Undo().Redo(Hole);
  PolygonSectionStore& st = section_.Store;
  ReadGrid(Hole, st.PolygonHoles[CurrentHoleNo],
           std::clamp(st.PolygonHoleCounts[CurrentHoleNo], 0, PolygonMaxHolePoints));
}

// Brings both grids into the working copy and closes the polygons there, leaving the store and the
// boxes alone.
void PolygonSectionInput::GridsIntoWork() {
  PolygonSectionWork& w = section_.Work;
  int n = CountOf(OutlineCount, PolygonMaxPoints);
  ReadGrid(Outline, w.PolygonWorkPoints, n);
  // Four corners with the last unlike the first become 5 points, the fifth a copy of the first. A
  // full array has no room for that point and stays open.
  if (n >= 1 && n < PolygonMaxPoints && Differ(w.PolygonWorkPoints[1], w.PolygonWorkPoints[n]))
    w.PolygonWorkPoints[++n] = w.PolygonWorkPoints[1];
  w.PolygonWorkCount = n;
  const int h = HoleFromBox();
  int k = CountOf(HoleCount, PolygonMaxHolePoints);
  ReadGrid(Hole, w.PolygonWorkHoles[h], k);
  if (k >= 1 && k < PolygonMaxHolePoints && Differ(w.PolygonWorkHoles[h][1], w.PolygonWorkHoles[h][k]))
    w.PolygonWorkHoles[h][++k] = w.PolygonWorkHoles[h][1];
  w.PolygonWorkHoleCounts[h] = k;
}

// Works on local copies until both checks have passed, so a refusal leaves the store and the
// working copy as they were.
bool PolygonSectionInput::Ok(UserInterface& ui) {
  PolygonSectionWork& w = section_.Work;
  const int n = CountOf(OutlineCount, PolygonMaxPoints);
  // The working copy holds what the grids were filled from, so that a cell
  // left as shown keeps all its digits.
  PolygonOutline outline = w.PolygonWorkPoints;
  ReadGrid(Outline, outline, n);
  const int h = HoleFromBox();
  const int k = CountOf(HoleCount, PolygonMaxHolePoints);
  PolygonHoleArray holes = w.PolygonWorkHoles;
  PolygonHoleCountArray counts = w.PolygonWorkHoleCounts;
  // The grid holds only the hole in the box; the counts and points of the others come from the
  // working copy.
  counts[h] = k;
  ReadGrid(Hole, holes[h], k);

  // The store has no place for a closing point beyond the last one.
  if (n == PolygonMaxPoints && Differ(outline[1], outline[n])) {
    ui.Show(MessageKind::Error, TextOutlineCannotClose, Text(TextOutlineCannotClose));
    return false;
  }
  // Checks each hole, not just the one shown, since a hole edited earlier may be full and open
  // too.
  for (int hole = 1; hole <= PolygonMaxHoles; ++hole) {
    const int c = std::clamp(counts[hole], 0, PolygonMaxHolePoints);
    if (c == PolygonMaxHolePoints && Differ(holes[hole][1], holes[hole][c])) {
      ui.Show(MessageKind::Error, TextHoleCannotClose,
              FillText(TextHoleCannotClose, {std::to_string(hole)}));
      return false;
    }
  }

  PolygonSectionStore& st = section_.Store;
  int count = n;
  // Cannot run past the array: a full outline that is still open was refused above.
  if (count >= 1 && Differ(outline[1], outline[count])) outline[++count] = outline[1];
  st.PolygonPoints = outline;
  st.PolygonPointCount = count;
  w.PolygonWorkCount = count;
  CurrentHoleNo = h;
  for (int hole = 1; hole <= PolygonMaxHoles; ++hole) {
    int c = std::clamp(counts[hole], 0, PolygonMaxHolePoints);
    // Holes of up to 2 points are left as they are, which matches the file, where such a hole has
    // no points.
    if (c > 2 && Differ(holes[hole][1], holes[hole][c])) holes[hole][++c] = holes[hole][1];
    counts[hole] = c;
  }
  st.PolygonHoles = holes;
  st.PolygonHoleCounts = counts;
  st.PolygonDescription = Description;
  // The results were worked out from the former store, so a new calculation is needed before
  // copying.
  section_.PolygonCalculated = false;
  return true;
}

}  // namespace quorv
