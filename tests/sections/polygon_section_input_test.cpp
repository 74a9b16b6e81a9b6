// The input window's model: loading, closing on OK, the refused full
// outline, undo writing into the store, and hole switches keeping what
// was typed.
#include <gtest/gtest.h>

#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "sections/polygon_section_input.h"

namespace quorv::polygon_section_input_test {
namespace {

// input is bound to section, job and load, so these must be declared before it. The constructor
// activates the form, as opening the window would, so each test starts with filled grids.
struct Window {
  Job job;
  PolygonSection section;
  bool load = false;
  PolygonSectionInput input{section, job, load};
  Window() { input.FormActivate(); }

  // Goes through the same two events as a user: the cell's editor opens, then its text changes.
  // The order matters, because opening already has an effect of its own: it marks the results as
  // out of date.
  void Type(InputGrid& grid, int col, int row, const std::string& text) {
    grid.EditorOpened(col, row);
    grid.EditorTextEdited(col, row, text);
  }
  // The count must be the field that belongs to the given grid. It is set first and its exit
  // handler called, since that handler gives the grid its number of rows; only then are there rows
  // to type into. Point 1 goes into row 2, below the heading and the unit. std::to_string writes
  // six decimals, so 2 is typed as "2.000000".
  void Points(InputGrid& grid, std::string& count, const std::vector<PolygonPoint>& points) {
    count = std::to_string(points.size());
    if (&grid == &input.Outline)
      input.OutlineCountExit();
    else
      input.HoleCountExit();
    for (std::size_t i = 0; i < points.size(); ++i) {
      Type(grid, 1, static_cast<int>(i) + 2, std::to_string(points[i].X));
      Type(grid, 2, static_cast<int>(i) + 2, std::to_string(points[i].Y));
    }
  }
};

TEST(SectionInput, LoadsTheStoreWithHeadingsUnitsAndFourPointsAtTheStart) {
  Window w;
  EXPECT_FALSE(w.load);  // cleared by the activation
  const InputGrid& g = w.input.Outline;
  // Two heading rows and four points, so point 4 stands in row 5.
  EXPECT_EQ(g.RowCount(), 6);
  EXPECT_EQ(g.Cell(0, 0), Text(353));
  EXPECT_EQ(g.Cell(1, 0), Text(1003));
  EXPECT_EQ(g.Cell(1, 1), "  [m]");
  EXPECT_EQ(g.Cell(0, 5), "     4");
  EXPECT_EQ(g.Cell(1, 5), "    0.000");
  EXPECT_EQ(w.input.OutlineCount, "4");
  EXPECT_EQ(w.input.HoleBox, "  1");
  EXPECT_EQ(w.input.Hole.RowCount(), 3);  // no points: still one row
}

TEST(SectionInput, OkClosesTheOutlineOnlyWhenItIsOpen) {
  for (const bool repeated : {false, true}) {
    Window w;
    std::vector<PolygonPoint> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    // With the first point repeated the user has closed the outline already. OK must then leave
    // the count at 5, while the open square grows from 4 to 5.
    if (repeated) square.push_back({0, 0});
    w.Points(w.input.Outline, w.input.OutlineCount, square);
    RecordingUserInterface ui;
    ASSERT_TRUE(w.input.Ok(ui));
    EXPECT_EQ(w.section.Store.PolygonPointCount, 5);
    EXPECT_EQ(w.section.Store.PolygonPoints[5], (PolygonPoint{0, 0}));
    EXPECT_EQ(w.section.Store.PolygonPoints[3], (PolygonPoint{2, 2}));
  }
}

TEST(SectionInput, FullOutlineOrHoleThatIsNotClosedIsRefused) {
  Window w;
  std::vector<PolygonPoint> many;
  // 100 points is the most an outline can hold, and the last, (99, 1), differs from the first, (0,
  // 0). Closing would need a point 101, for which there is no place.
  for (int i = 0; i < 100; ++i) many.push_back({static_cast<double>(i), static_cast<double>(i % 2)});
  w.Points(w.input.Outline, w.input.OutlineCount, many);
  // Taken after typing and just before OK, so the comparison covers what OK itself does to the
  // store.
  const PolygonSectionStore before = w.section.Store;
  RecordingUserInterface ui;
  EXPECT_FALSE(w.input.Ok(ui));
  ASSERT_EQ(ui.events.size(), 1u);
  EXPECT_EQ(ui.events[0].textNo, TextOutlineCannotClose);
  EXPECT_EQ(w.section.Store, before);

  Window h;
  std::vector<PolygonPoint> hole;
  // The same limit for a hole, which can hold 50 points: the last one, (4.9, 0.05), is not the
  // first, and a point 51 does not fit. The message names the hole by its number.
  for (int i = 0; i < 50; ++i) hole.push_back({0.1 * i, 0.05 * (i % 2)});
  h.Points(h.input.Hole, h.input.HoleCount, hole);
  RecordingUserInterface ui2;
  EXPECT_FALSE(h.input.Ok(ui2));
  ASSERT_EQ(ui2.events.size(), 1u);
  EXPECT_EQ(ui2.events[0].text, FillText(TextHoleCannotClose, {"1"}));
}

TEST(SectionInput, CountsAreCutAndTheHoleBoxMeansAValidHole) {
  Window w;
  w.input.OutlineCount = "250";
  w.input.OutlineCountExit();
  EXPECT_EQ(w.input.OutlineCount, "100");
  EXPECT_EQ(w.input.Outline.RowCount(), 102);
  w.input.HoleCount = "77";
  w.input.HoleCountExit();
  EXPECT_EQ(w.input.HoleCount, "50");
  // An empty box and 0 both lead to hole 1, and 12 is cut to the last hole, 10. Blanks in front of
  // the number do not matter.
  for (const auto& [box, hole] : std::vector<std::pair<std::string, int>>{
           {"", 1}, {"0", 1}, {" 12", 10}, {"  4", 4}}) {
    w.input.HoleBox = box;
    w.input.HoleBoxChange();
    EXPECT_EQ(w.input.CurrentHoleNo, hole) << box;
  }
}

TEST(SectionInput, UndoRestoresTheTextAndTheStoreAtOnce) {
  Window w;
  w.Points(w.input.Outline, w.input.OutlineCount, {{0, 0}, {2, 0}, {2, 2}});
  RecordingUserInterface ui;
  ASSERT_TRUE(w.input.Ok(ui));
  w.input.FormActivate();
  w.Type(w.input.Outline, 1, 3, "7.5");
  EXPECT_EQ(w.section.Store.PolygonPoints[2].X, 2.0);  // nothing reaches the store before OK
  w.input.UndoOutline();
  // The text returns exactly as it was typed, with six decimals, and not in the three-decimal form
  // the grid uses for values it loads.
  EXPECT_EQ(w.input.Outline.Cell(1, 3), "2.000000");
  EXPECT_EQ(w.section.Store.PolygonPoints[2].X, 2.0);
  w.input.RedoOutline();
  EXPECT_EQ(w.input.Outline.Cell(1, 3), "7.5");
  // Unlike typing, undo and redo write into the store at once: 7.5 arrives there although OK has
  // not been pressed since it was typed. Row 3 is point 2.
  EXPECT_EQ(w.section.Store.PolygonPoints[2].X, 7.5);
}

TEST(SectionInput, TypedHolePointsSurviveASwitchToAnotherHole) {
  Window w;
  w.Points(w.input.Hole, w.input.HoleCount, {{0.5, 0.5}, {1, 0.5}, {1, 1}});
  w.input.HoleBox = "  2";
  w.input.HoleBoxChange();
  // Hole 2 has no points yet, so the switch must show 0 and not the 3 left over from hole 1.
  EXPECT_EQ(w.input.HoleCount, "0");
  w.input.HoleBox = "  1";
  w.input.HoleBoxChange();
  EXPECT_EQ(w.input.HoleCount, "3");
  // On return the cell is written anew from the number, so the typed "1.000000" now shows three
  // decimals.
  EXPECT_EQ(w.input.Hole.Cell(1, 3), "    1.000");
  w.Points(w.input.Outline, w.input.OutlineCount, {{0, 0}, {2, 0}, {2, 2}, {0, 2}});
  RecordingUserInterface ui;
  ASSERT_TRUE(w.input.Ok(ui));
  // Three points were typed, and OK added the closing one.
  EXPECT_EQ(w.section.Store.PolygonHoleCounts[1], 4);
  EXPECT_EQ(w.section.Store.PolygonHoles[1][2], (PolygonPoint{1, 0.5}));
}

TEST(SectionInput, EditingMakesTheResultsOutOfDate) {
  Window w;
  w.section.PolygonCalculated = true;
  // Opening the editor is enough to drop the results, even if no text is changed afterwards.
  w.input.Outline.EditorOpened(1, 2);
  EXPECT_FALSE(w.section.PolygonCalculated);
}

}  // namespace
}  // namespace quorv::polygon_section_input_test
