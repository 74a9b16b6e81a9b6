// The influence-line window driven as a user would: counts, grids, OK with
// its checks, undo and redo, and the load-system file.
#include "engine2d/ui/influence_lines_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "../../input2d/ui/input_window_test_support.h"
#include "engine2d/frame_generators.h"
#include "grids/ui/input_grid_view.h"

namespace quorv::input2d_test::influence_lines_window_test {
namespace {

// Fixture that owns no window itself: Open creates one on a fresh job, and the window pointer
// turns null once that window is destroyed, which is how the tests tell closed from open.
class InfluenceWindowTest : public InputWindowTest<InfluenceLinesWindow> {
 protected:
  // Replaces the job by a chain of six beams, each 6 m long, fixed at node 1. Job data that a test
  // wants shown must therefore be set after this call.
  InfluenceLinesWindow& Open() {
    FrameBuilder2D f;
    for (int n = 0; n < 7; ++n) f.Node(6.0 * n, 0);
    for (int b = 1; b <= 6; ++b) f.Beam(b, b + 1);
    f.Fix(1);
    job = f.Build();
    window = new InfluenceLinesWindow(job, state, ui, host);
    influenceLinesWindow = window;
    window->show();
    return *window;
  }
  // Selecting the cell opens its editor, and selecting the old text makes the typing replace it. A
  // failed assertion here leaves only this helper, not the test that called it.
  void TypeInto(InputGridView* grid, int col, int row, const QString& text) {
    grid->SetCurrentCell(col, row);
    QLineEdit* editor = grid->Editor();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    Type(editor, text);
  }
  // Calls the exit handler directly, because setting the text alone does not stand for leaving the
  // box; the limits on the counts are tested through this route.
  void SetCount(CountBox* box, const QString& text) {
    box->Edit()->setText(text);
    box->onExit(true);
  }
  // Lines and loads typed into the grids.
  void Enter(InfluenceLinesWindow& w, const std::vector<std::pair<QString, QString>>& lines,
             const std::vector<std::pair<QString, QString>>& loads) {
    // The count and the refresh come before the typing so that the rows exist. Rows 0 and 1 are
    // headings, so entry k, counted from 0, goes to row k + 2.
    SetCount(w.LineCount(), QString::number(lines.size()));
    w.RefreshPlaceGrid();
    for (std::size_t k = 0; k < lines.size(); ++k) {
      TypeInto(w.StringGrid1(), 3, int(k) + 2, lines[k].first);
      TypeInto(w.StringGrid1(), 4, int(k) + 2, lines[k].second);
    }
    SetCount(w.LoadCount(), QString::number(loads.size()));
    w.RefreshLoadGrid();
    for (std::size_t i = 0; i < loads.size(); ++i) {
      // Column 1 takes the position of the load and column 2 its size.
      TypeInto(w.StringGrid2(), 1, int(i) + 2, loads[i].first);
      TypeInto(w.StringGrid2(), 2, int(i) + 2, loads[i].second);
    }
  }
};

TEST_F(InfluenceWindowTest, OpeningShowsTheJobsLinesAndLoads) {
  Open();
  job.InfluenceLineCount = 1;
  // Entry 0 is a placeholder and the lines count from 1, so one line needs two entries; the load
  // system below is laid out the same way.
  job.InfluenceLines.resize(2);
  job.InfluenceLines.Beams[1] = 2;
  job.InfluenceLines.Places[1] = 1.5;
  job.LoadSystemCount = 2;
  job.LoadSystem = {{0, 0, 0}, {0, 0.0, 0.0}, {0, 2.0, 5.0}};
  // Activated again because the window was opened before these lines and loads were put in the
  // job.
  window->FormActivate();
  InfluenceLinesWindow& w = *window;
  EXPECT_FALSE(host.items.ItemEnabled("Invloedslijnen1"));
  EXPECT_EQ(w.PlacesGrid().Cell(0, 0), Text(1344));
  EXPECT_EQ(w.PlacesGrid().Cell(1, 1), " [m]");
  EXPECT_EQ(w.PlacesGrid().Cell(4, 1), "  [m]");
  EXPECT_EQ(w.LoadGrid().Cell(2, 1), "  [kN]");
  // The length in column 1 comes from the beam named in column 3, not from the influence line
  // itself.
  EXPECT_EQ(w.PlacesGrid().Cell(1, 2), "  6.000");
  EXPECT_EQ(w.PlacesGrid().Cell(2, 2), "    2");
  EXPECT_EQ(w.PlacesGrid().Cell(3, 2), "    2");
  EXPECT_EQ(w.PlacesGrid().Cell(4, 2), "  1.500");
  // Two heading rows and one line.
  EXPECT_EQ(w.PlacesGrid().RowCount(), 3);
  // A value of exactly 0 is shown as 1.
  EXPECT_EQ(w.LoadGrid().Cell(2, 2), "   1.000");
  EXPECT_EQ(w.LoadGrid().Cell(1, 3), "   2.000");
  EXPECT_EQ(w.MaskEdit2()->text(), "10");
  EXPECT_EQ(w.Edit1()->text(), " 6");
  EXPECT_TRUE(w.LineCount()->Timer()->isActive());
  EXPECT_FALSE(w.LoadCount()->Timer()->isActive());
}

// The lines are sorted by beam and then by place, and the second 5 at 0.5 is dropped, so four
// typed lines leave three. The loads are sorted by position: 0, 1.5, 3.
TEST_F(InfluenceWindowTest, OkWritesSortedEntriesAndCloses) {
  InfluenceLinesWindow& w = Open();
  Enter(w, {{"5", "2.0"}, {"2", "1.0"}, {"5", "0.5"}, {"5", "0.5"}}, {{"3", "30"}, {"0", "10"}, {"1.5", "15"}});
  w.MaskEdit2()->setText("2");
  w.CheckBox1()->setChecked(true);
  ui.events.clear();
  w.AcceptInfluenceLines();
  Settle();
  // From here w refers to a destroyed window, so the checks below read only the job, the messages
  // and the host.
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{1310});
  ASSERT_EQ(job.InfluenceLineCount, 3);
  EXPECT_EQ(job.InfluenceLines.Beams, (std::vector<int>{0, 2, 5, 5}));
  EXPECT_EQ(job.InfluenceLines.Places, (std::vector<double>{0, 1.0, 0.5, 2.0}));
  ASSERT_EQ(job.LoadSystemCount, 3);
  EXPECT_EQ(job.LoadSystem[1][1], 0.0);
  EXPECT_EQ(job.LoadSystem[1][2], 10.0);
  EXPECT_EQ(job.LoadSystem[3][2], 30.0);
  // The job holds one more than the number typed: 2 becomes 3.
  EXPECT_EQ(job.InfluenceSectionsPerBeam, 3);
  EXPECT_TRUE(job.ReversedWalkingDirection);
  EXPECT_TRUE(host.items.ItemEnabled("Invloedslijnen1"));
}

// Place 6.5 lies beyond the end of a beam of 6 m, and the message names that length.
TEST_F(InfluenceWindowTest, AFailedCheckKeepsTheWindowAndTheJob) {
  InfluenceLinesWindow& w = Open();
  Enter(w, {{"1", "6.5"}}, {{"0", "1"}});
  // Must be on for the beep counted below.
  AppSettings().SoundOnWarnings = true;
  // Copied after the typing, so the comparison covers what OK itself does to the job.
  const Job before = job;
  ui.events.clear();
  w.AcceptInfluenceLines();
  Settle();
  ASSERT_FALSE(window.isNull()) << "what was typed stays";
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{1325});
  ASSERT_FALSE(ui.events.empty());
  EXPECT_NE(ui.events.back().text.find("  6.000"), std::string::npos);
  EXPECT_EQ(ui.beeps, 1);
  EXPECT_TRUE(job == before);
  // Still the typed text, not the three decimals of a value written by the window.
  EXPECT_EQ(w.PlacesGrid().Cell(4, 2), "6.5");
  EXPECT_TRUE(w.AskOnClose());
}

TEST_F(InfluenceWindowTest, CountsAreLimited) {
  InfluenceLinesWindow& w = Open();
  SetCount(w.LineCount(), "51");
  EXPECT_EQ(w.LineCount()->Edit()->text().trimmed(), "50");
  SetCount(w.LoadCount(), "11");
  EXPECT_EQ(w.LoadCount()->Edit()->text().trimmed(), "10");
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{1321, 1331}));
  // The limit itself is appended to the message.
  EXPECT_EQ(ui.events[0].text, Text(1321) + "50");
  EXPECT_EQ(ui.events[1].text, Text(1331) + "10");
  EXPECT_EQ(w.Entries().LineCount, 50);
  EXPECT_EQ(w.Entries().LoadCount, 10);
  // The down buttons keep at least 0 lines and 1 load.
  SetCount(w.LineCount(), "0");
  w.RemoveInfluenceLine();
  EXPECT_EQ(w.Entries().LineCount, 0);
  SetCount(w.LoadCount(), "1");
  w.RemoveSystemLoad();
  EXPECT_EQ(w.Entries().LoadCount, 1);
  w.AddSystemLoad();
  EXPECT_EQ(w.Entries().LoadCount, 2);
  // Two heading rows and two loads.
  EXPECT_EQ(w.LoadGrid().RowCount(), 4);
}

TEST_F(InfluenceWindowTest, UndoAndRedoPerGridAndByTheKeys) {
  InfluenceLinesWindow& w = Open();
  Enter(w, {{"3", "1"}}, {{"0", "4"}});
  // Opening the editor again on a filled cell records its text.
  w.StringGrid1()->SetCurrentCell(3, 2);
  TypeInto(w.StringGrid1(), 4, 2, "2");
  w.StringGrid2()->SetCurrentCell(1, 2);
  TypeInto(w.StringGrid2(), 2, 2, "7");
  EXPECT_EQ(w.PlacesGrid().Cell(4, 2), "2");
  w.UndoPlaces();
  EXPECT_EQ(w.PlacesGrid().Cell(4, 2), "1");
  EXPECT_EQ(w.Entries().Places[1], 1.0) << "read back after an undo";
  EXPECT_EQ(w.LoadGrid().Cell(2, 2), "7") << "the other grid is untouched";
  // Brings the places back to 2, so that the key below has a step to undo in both grids.
  w.RedoPlaces();
  EXPECT_EQ(w.PlacesGrid().Cell(4, 2), "2");
  // Ctrl+Z on key-up undoes both grids, Ctrl+Y redoes both.
  Press(&w, Qt::Key_Z, "z", Qt::ControlModifier);
  EXPECT_EQ(w.PlacesGrid().Cell(4, 2), "1");
  EXPECT_EQ(w.LoadGrid().Cell(2, 2), "4");
  Press(&w, Qt::Key_Y, "y", Qt::ControlModifier);
  EXPECT_EQ(w.PlacesGrid().Cell(4, 2), "2");
  EXPECT_EQ(w.LoadGrid().Cell(2, 2), "7");
}

// Moving on to row 3 needs a second line; by then row 2 shows the data of beam 4, typed in its
// column 3.
TEST_F(InfluenceWindowTest, SelectingARowFillsTheBeamAndMarksIt) {
  InfluenceLinesWindow& w = Open();
  host.geometryOpen = true;
  SetCount(w.LineCount(), "2");
  w.RefreshPlaceGrid();
  TypeInto(w.StringGrid1(), 3, 2, "4");
  w.StringGrid1()->SetCurrentCell(4, 3);
  EXPECT_EQ(w.PlacesGrid().Cell(1, 2), "  6.000");
  EXPECT_EQ(w.PlacesGrid().Cell(2, 2), "    4");
}

TEST_F(InfluenceWindowTest, TheLoadSystemFile) {
  InfluenceLinesWindow& w = Open();
  const std::string path = ::testing::TempDir() + "window-loads.ivl";
  // A file left by an earlier run would bring up the overwrite question at the first save.
  std::remove(path.c_str());
  Enter(w, {}, {{"0", "2"}, {"1.5", "3"}});
  // Stands in for the file dialog and ignores its arguments, so saving and opening both get this
  // path. It holds a reference, so path must outlive its use.
  w.chooseFile = [&path](bool, const QString&) { return QString::fromStdString(path); };
  w.SaveLoadSystemFile();
  ASSERT_FALSE(window.isNull()) << "writing keeps the window open";
  EXPECT_EQ(job.LoadSystemCount, 2) << "the entries reached the job";
  EXPECT_EQ(InfluenceLinesWindow::LoadSystemFileName, path);
  // Saved again over that file: asked first, and No leaves it.
  std::ofstream(path, std::ios::binary) << "keep me";
  ui.events.clear();
  ui.answers = {Answer::No};
  w.SaveLoadSystemFile();
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{276});
  {
    // The inner block closes the file before the next save writes to it.
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep me");
  }
  ui.answers = {Answer::Yes};
  w.SaveLoadSystemFile();

  // Read back into another job state: the grid shows the file.
  job.LoadSystemCount = 1;
  // Values that differ from the file, so that the checks below can only pass if it was really
  // read.
  job.LoadSystem = {{0, 0, 0}, {0, 9, 9}};
  w.OpenLoadSystemFile();
  EXPECT_EQ(job.LoadSystemCount, 2);
  EXPECT_EQ(job.LoadSystem[2][1], 1.5);
  EXPECT_EQ(w.LoadGrid().Cell(2, 3), "   3.000");

  // Another extension is refused; a bad file changes nothing.
  ui.events.clear();
  w.chooseFile = [](bool, const QString&) { return QStringLiteral("/tmp/loads.txt"); };
  w.OpenLoadSystemFile();
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{1343});
  const std::string bad = ::testing::TempDir() + "bad-loads.IVL";
  // The count of 2 asks for 3 + 2 = 5 lines and the file has 4, the two numbers in the message.
  // Getting as far as the contents also shows that the extension is accepted in capitals.
  std::ofstream(bad, std::ios::binary) << "t\r\n2\r\nu\r\n0 1\r\n";
  w.chooseFile = [&bad](bool, const QString&) { return QString::fromStdString(bad); };
  ui.events.clear();
  const Job before = job;
  w.OpenLoadSystemFile();
  ASSERT_EQ(ui.events.size(), 1u);
  EXPECT_EQ(ui.events[0].text, FillText(9384, {bad, "4", "5"}));
  EXPECT_TRUE(job == before);
}

}  // namespace
}  // namespace quorv::input2d_test::influence_lines_window_test
