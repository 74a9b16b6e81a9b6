// Arbitrary 2D beam loads and the copying of beam loads to other beams: the
// OK checks against the joined texts, the model writes of every edit, the
// mouse-made changes kept over a change of case, Cancel giving back every
// case with its presence flags, the worksheets, the wind drop, and the copy
// with its refusals, for the 2D grid and a 3D distributed-load owner.
#include <gtest/gtest.h>

#include "load_window_fakes.h"
#include "loadcases/load_case_services.h"
#include "loads2d/arbitrary_loads.h"
#include "loads2d/beam_load_copy.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"

namespace quorv::arbitrary_loads_and_copy_test {
namespace {

using loads_test::FakeDrops;
using loads_test::RecordingPlot;
using loads_test::SheetsLink;
using Colour = ArbitraryLoadsWindowModel::TextColour;

Job Beams(int beams, double first) { return loads_test::BeamsInARow(beams, first); }

std::vector<int> TextNumbers(const RecordingUserInterface& ui) {
  std::vector<int> numbers;
  for (const auto& e : ui.events) numbers.push_back(e.textNo);
  return numbers;
}

struct Arbitrary : ::testing::Test {
  ScopedLanguage english{2};
  ScopedSettings settings;
  Job job = Beams(10, 4.0);
  ProgramState state;
  RecordingUserInterface ui;
  RecordingPlot plot;
  SheetsLink link;
  LoadWizards wizards;
  FakeDrops drops;
  LoadWindowEnvironment Env() { return LoadWindowEnvironment{plot, link, wizards, drops, nullptr}; }

  // Types into cell (col, beam + 1) as a user does: the editor opens, the text changes.
  static void Type(ArbitraryLoadsWindowModel& w, int col, int beam, const std::string& text) {
    w.EditorOpened(col, beam + 1);
    w.TextEdited(col, beam + 1, text);
  }
  const std::array<double, 22>& Points(int c, int beam) const {
    return job.ArbitraryLoads.Points[static_cast<std::size_t>(c)][static_cast<std::size_t>(beam - 1)];
  }
  bool Global(int c, int beam) const {
    return job.ArbitraryLoads.Global[static_cast<std::size_t>(c)][static_cast<std::size_t>(beam - 1)];
  }
};

TEST_F(Arbitrary, ChecksOnABeamOfLengthFour) {
  struct Row {
    std::vector<std::pair<std::string, std::string>> points;  // X, value
    std::string message;                                      // empty: passes
  };
  const std::vector<Row> table{
      {{{"0", "5"}, {"4", "5"}}, ""},
      {{{"0", "5"}}, "At beam no. 1 only one XCoordinate has been entered. It should be minimal two."},
      {{{"2", "5"}, {"1", "5"}},
       "At beam no. 1 the various XCoordinates do not have a raising range in values. This not allowed."},
      {{{"0", "5"}, {"4.000003", "5"}}, ""},
      {{{"0", "5"}, {"4.00001", "5"}},
       "At beam no. 1 a XCoordinate is larger than the beam length (     4.000m). This is not allowed."},
      {{{"-1", "5"}, {"2", "5"}},
       "At beam no. 1 a XCoordinate is smaller than zero; this is not allowed."},
      // Equal X-coordinates and a zero X after a positive one pass; all zeros is no load.
      {{{"1", "5"}, {"1", "6"}, {"0", "0"}}, ""},
      {{}, ""},
      // A point behind a line of zeros would be left out by the analysis.
      {{{"0", "5"}, {"2", "5"}, {"0", "0"}, {"4", "5"}},
       "At beam no. 1: At line number 4 a point follows a line of zeros, and the analysis would "
       "leave it out. Move the line of zeros below the last point."},
      {{{"0", "5"}, {"2", "5"}, {"0", "0"}, {"0", "0"}}, ""},
  };
  for (const Row& r : table) {
    RecordingUserInterface rui;
    ArbitraryLoadsWindowModel w(job, state, rui, Env());
    for (std::size_t k = 0; k < r.points.size(); ++k) {
      w.Grid().SetCell(6 + 2 * static_cast<int>(k), 2, r.points[k].first);
      w.Grid().SetCell(7 + 2 * static_cast<int>(k), 2, r.points[k].second);
    }
    // A later beam's fault is not reached when beam 1 already failed.
    w.Grid().SetCell(6, 4, "-5");
    EXPECT_FALSE(w.CheckArbitraryRows());
    ASSERT_FALSE(rui.events.empty());
    if (r.message.empty())
      EXPECT_EQ(rui.events[0].textNo, 3005) << "beam 3's fault only";
    else
      EXPECT_EQ(rui.events[0].text, r.message);
    EXPECT_EQ(rui.events.size(), 1u);
  }
}

TEST_F(Arbitrary, EveryEditReachesTheModelAndMouseChangesSurviveACaseChange) {
  ArbitraryLoadsWindowModel w(job, state, ui, Env());
  const InputGrid& g = w.Grid();
  EXPECT_EQ(g.RowCount(), 12);
  EXPECT_EQ(g.ColCount(), 26);
  EXPECT_EQ(g.Cell(3, 1), " [m]");
  EXPECT_EQ(g.Cell(24, 0), "X-Coord. 10");
  EXPECT_EQ(g.Cell(25, 1), " [kN/m]");
  EXPECT_EQ(g.Cell(3, 2), "   4.000");
  EXPECT_EQ(g.Cell(4, 2), "   N");
  EXPECT_TRUE(w.AllLocalChecked());
  // A value typed: the model holds the whole row at once.
  w.Grid().SetCell(6, 3, "0.5");
  Type(w, 7, 2, "2.5");
  EXPECT_DOUBLE_EQ(Points(0, 2)[2], 0.5);
  EXPECT_DOUBLE_EQ(Points(0, 2)[3], 2.5);
  Type(w, 5, 2, "30");
  EXPECT_DOUBLE_EQ(Points(0, 2)[1], 30.0);
  // The flag column keeps J, N and Y only; a letter never reaches the model.
  EXPECT_EQ(w.TextEdited(4, 3, "yx"), "y");
  EXPECT_TRUE(Global(0, 2));
  EXPECT_EQ(w.TextEdited(7, 3, "2a"), "2");
  // A double click toggles the flag cell of the editor opened last, in colour.
  w.EditorOpened(4, 5);
  w.DoubleClick();
  EXPECT_EQ(g.Cell(4, 5), "   Y");
  EXPECT_EQ(w.CellTextColour(4, 5), Colour::Red);
  EXPECT_FALSE(Global(0, 4));  // the cell only, until the grid is stored
  w.DoubleClick();
  EXPECT_EQ(g.Cell(4, 5), "   N");
  EXPECT_EQ(w.CellTextColour(4, 5), Colour::Green);
  w.DoubleClick();
  // Another case is shown: the toggled flag is kept in the case it belongs to.
  job.LoadCaseIndex = 1;
  w.FormActivate();
  EXPECT_TRUE(Global(0, 4));
  EXPECT_FALSE(Global(1, 4));
  EXPECT_EQ(g.Cell(4, 5), "   N");
  // The all-global button, then OK: every flag of the shown case.
  w.AllGlobal();
  w.Ok();
  EXPECT_TRUE(w.Closed());
  for (int b = 1; b <= 10; ++b) EXPECT_TRUE(Global(1, b)) << b;
}

TEST_F(Arbitrary, UndoCancelAndThePresenceRule) {
  job.ArbitraryLoads.resize(3, 11);  // as the window sizes it
  job.ArbitraryLoads.Points[0][0][2] = 1.0;  // case 1: X1 alone
  job.ArbitraryLoadsPresent.assign(3, false);
  const auto loads = job.ArbitraryLoads;
  const auto present = job.ArbitraryLoadsPresent;
  {
    ArbitraryLoadsWindowModel w(job, state, ui, Env());
    Type(w, 9, 1, "7");
    EXPECT_TRUE(w.CanUndo());
    w.Undo();
    EXPECT_EQ(w.Grid().Cell(9, 2), "     0.000");
    EXPECT_DOUBLE_EQ(Points(0, 1)[5], 0.0);
    // Case 1 shown: X1 alone counts; case 2 with only X1 does not.
    EXPECT_TRUE(job.ArbitraryLoadsPresent[0]);
    job.ArbitraryLoads.Points[1][3][2] = 2.0;
    w.GridToArbitraryLoads();
    EXPECT_FALSE(job.ArbitraryLoadsPresent[1]);
    job.ArbitraryLoads.Points[1][3][3] = 2.0;
    w.GridToArbitraryLoads();
    EXPECT_TRUE(job.ArbitraryLoadsPresent[1]);
    w.Redo();
    job.LoadCaseIndex = 1;
    w.FormActivate();
    Type(w, 11, 6, "4");
    // Cancel asks, and No keeps everything.
    ui.answers.push_back(Answer::No);
    w.Cancel();
    EXPECT_FALSE(w.Closed());
    ui.answers.push_back(Answer::Yes);
    w.Cancel();
    EXPECT_TRUE(w.Closed());
  }
  EXPECT_EQ(job.ArbitraryLoads.Points, loads.Points);
  EXPECT_EQ(job.ArbitraryLoads.Global, loads.Global);
  EXPECT_EQ(job.ArbitraryLoadsPresent, present);
}

TEST_F(Arbitrary, ClosingWithoutOkKeepsTheTypedLoadsFlaggedForSaving) {
  job.ArbitraryLoads.resize(3, 11);
  job.ArbitraryLoadsPresent.assign(3, false);
  {
    ArbitraryLoadsWindowModel w(job, state, ui, Env());
    Type(w, 6, 2, "0");
    Type(w, 7, 2, "5");
    Type(w, 8, 2, "4");
    Type(w, 9, 2, "5");
    ui.answers.push_back(Answer::Yes);  // the emergency-close question
    ASSERT_TRUE(w.RequestClose());
  }
  EXPECT_DOUBLE_EQ(Points(0, 2)[5], 5.0);
  EXPECT_TRUE(job.ArbitraryLoadsPresent[0]);
  EXPECT_FALSE(job.ArbitraryLoadsPresent[1]);
}

TEST_F(Arbitrary, WorksheetsHoldTheirOwnCaseAndPasteIsAllOrNothing) {
  job.ArbitraryLoads.resize(3, 11);  // as the window sizes it
  job.ArbitraryLoads.Global[1][2] = true;
  job.ArbitraryLoads.Points[1][2][1] = 45.0;
  job.ArbitraryLoads.Points[0][2][1] = 10.0;
  job.ArbitraryLoads.Points[0][0][21] = -3.0;
  for (int lang : {1, 2, 3}) {
    ScopedLanguage language(lang);
    link = SheetsLink{};
    ArbitraryLoadsWindowModel w(job, state, ui, Env());
    const auto before = job.ArbitraryLoads;
    w.CopyToSpreadsheet();
    const std::string yes = "  " + Text(2892).substr(0, 1);
    EXPECT_EQ(std::get<std::string>(link.Sheet(2).at({4, 2})), yes) << lang;
    EXPECT_EQ(std::get<std::string>(link.Sheet(1).at({4, 2})), "  N");
    EXPECT_DOUBLE_EQ(std::get<double>(link.Sheet(2).at({4, 3})), 45.0);
    EXPECT_DOUBLE_EQ(std::get<double>(link.Sheet(1).at({4, 3})), 10.0);
    EXPECT_DOUBLE_EQ(std::get<double>(link.Sheet(1).at({2, 23})), -3.0);
    EXPECT_NE(std::find(link.calls.begin(), link.calls.end(), "SetRangeNumberFormat B2 W11 ###0.000"),
              link.calls.end());
    ui.events.clear();
    w.PasteFromSpreadsheet();
    EXPECT_EQ(TextNumbers(ui), (std::vector<int>{4391}));
    EXPECT_EQ(job.ArbitraryLoads, before) << lang;
    // A text in a value cell of the second sheet: no case changes.
    link.Sheet(1)[{5, 4}] = 9.0;
    link.Sheet(2)[{6, 6}] = std::string("abc");
    link.Reload();
    ui.events.clear();
    w.PasteFromSpreadsheet();
    EXPECT_EQ(TextNumbers(ui), (std::vector<int>{4400}));
    EXPECT_EQ(job.ArbitraryLoads, before);
    w.Discard();
  }
}

TEST_F(Arbitrary, WindDropOnAValueColumn) {
  ArbitraryLoadsWindowModel w(job, state, ui, Env());
  drops.wind = true;
  drops.value = "  1.234";
  EXPECT_FALSE(w.AcceptsDrop(6, 3));
  EXPECT_FALSE(w.AcceptsDrop(2, 3));
  w.DropWindValue(11, 3);  // value 3 of beam 2
  EXPECT_EQ(w.Grid().Cell(11, 3), "  1.234");
  EXPECT_EQ(w.Grid().Cell(4, 3), "  N");
  EXPECT_EQ(w.Grid().Cell(5, 3), " 90");
  // Still local when read; a double click turns it into the grid's own "   N".
  w.EditorOpened(4, 3);
  w.DoubleClick();
  EXPECT_EQ(w.Grid().Cell(4, 3), "   N");
  w.RefreshGrid();
  EXPECT_DOUBLE_EQ(Points(0, 2)[7], 1.234);
  EXPECT_DOUBLE_EQ(Points(0, 2)[1], 90.0);
  EXPECT_FALSE(Global(0, 2));
}

// ---- Copying ---------------------------------------------------------------------------------

struct FakeDistributed3D : BeamLoadCopyOwner {
  int stores = 0, refills = 0;
  Kind CopyKind() const override { return Kind::Distributed3D; }
  void StoreGridIntoJob() override { ++stores; }
  void RefillGrid() override { ++refills; }
};

TEST_F(Arbitrary, CopyFromBeamToBeams) {
  struct Row {
    std::vector<Answer> answers;
    std::string source, target;
    std::vector<int> messages;
    std::vector<int> copied;  // beams that get beam 1's loads
  };
  const std::vector<Row> table{
      {{Answer::Yes}, "1", "3,4,7-10,2", {4476}, {2, 3, 4, 7, 8, 9, 10}},
      {{Answer::Yes}, "1", "1,3", {4476}, {3}},
      {{Answer::Yes}, "1", "3,0", {1123}, {}},
      {{Answer::Yes}, "1", "  ", {4469}, {}},
      {{Answer::Yes}, "1", "3,11", {}, {}},  // the parser's own message
      {{Answer::No}, "1", "3", {}, {}},
      {{Answer::Yes}, "11", "3", {4474}, {}},
  };
  for (const Row& r : table) {
    job = Beams(10, 4.0);
    job.ArbitraryLoads.resize(3, 11);  // as the window sizes it
    job.ArbitraryLoads.Points[0][0][1] = 15.0;
    job.ArbitraryLoads.Points[0][0][4] = 2.0;
    job.ArbitraryLoads.Points[0][0][5] = 6.0;
    job.ArbitraryLoads.Global[0][0] = true;
    RecordingUserInterface rui;
    ArbitraryLoadsWindowModel w(job, state, rui, Env());
    const auto before = job.ArbitraryLoads;
    BeamLoadCopyModel copy(job, rui);
    EXPECT_EQ(copy.SourceItems().back(), "10");
    EXPECT_EQ(copy.CaseLabel(), Text(377) + "    1");
    copy.SourceChanged(r.source);
    rui.answers.assign(r.answers.begin(), r.answers.end());
    copy.Copy(r.target);
    std::vector<int> numbers;
    for (const auto& e : rui.events)
      if (e.type == RecordingUserInterface::Event::Type::Show) numbers.push_back(e.textNo);
    if (r.target == "3,11") {
      ASSERT_EQ(numbers.size(), 1u);
      EXPECT_NE(numbers[0], 4476);
    } else {
      EXPECT_EQ(numbers, r.messages) << r.target;
    }
    for (int b = 1; b <= 10; ++b) {
      const bool copied = std::find(r.copied.begin(), r.copied.end(), b) != r.copied.end();
      const auto& expect = copied || b == 1 ? before.Points[0][0] : before.Points[0][static_cast<std::size_t>(b - 1)];
      EXPECT_EQ(Points(0, b), expect) << r.target << " beam " << b;
      EXPECT_EQ(Global(0, b), copied || b == 1) << r.target << " beam " << b;
      EXPECT_EQ(Points(1, b), before.Points[1][static_cast<std::size_t>(b - 1)]);
    }
    // The grid shows the copied loads, and the presence flag follows them.
    if (!r.copied.empty()) {
      EXPECT_EQ(w.Grid().Cell(5, r.copied.front() + 1), "  15.000");
      EXPECT_TRUE(job.ArbitraryLoadsPresent[0]);
    }
  }
}

TEST_F(Arbitrary, CopyStoresTheGridsFirstAndCancelTakesItBack) {
  job.ArbitraryLoads.resize(3, 11);  // as the window sizes it
  const auto before = job.ArbitraryLoads;
  {
    ArbitraryLoadsWindowModel w(job, state, ui, Env());
    // A flag set with the mouse only, then copied: the stored grid is what is copied.
    w.EditorOpened(4, 2);
    w.DoubleClick();
    BeamLoadCopyModel copy(job, ui);
    ui.answers = {Answer::Yes};
    ASSERT_TRUE(copy.Copy("5"));
    EXPECT_TRUE(Global(0, 5));
    EXPECT_EQ(w.Grid().Cell(4, 6), "   Y");
    ui.answers = {Answer::Yes};
    w.Cancel();
  }
  EXPECT_EQ(job.ArbitraryLoads, before);
  EXPECT_TRUE(OpenCopyOwners().empty());
}

TEST_F(Arbitrary, Copy3DDistributedKeepsTheShearCentreDistances) {
  job.DistLoads3D.resize(2, 10);
  auto& d = job.DistLoads3D;
  d.LoadX[1][1] = {1.0, 2.0};
  d.LoadY[1][1] = {3.0, 4.0};
  d.LoadZ[1][1] = {5.0, 6.0};
  d.Global[1][1] = true;
  d.ShearCentreDistY[1][1] = 0.1;
  d.ShearCentreDistY[1][4] = 0.7;
  job.LoadCaseIndex = 1;
  FakeDistributed3D owner;
  int repaints = 0;
  BeamLoadCopyModel copy(job, ui);
  copy.owners = [&] { return std::vector<BeamLoadCopyOwner*>{&owner}; };
  copy.repaint3D = [&] { ++repaints; };
  copy.SourceChanged("2");
  ui.answers = {Answer::Yes};
  ASSERT_TRUE(copy.Copy("5-6"));
  EXPECT_EQ(owner.stores, 1);
  EXPECT_EQ(owner.refills, 1);
  EXPECT_EQ(repaints, 1);
  for (int b : {5, 6}) {
    const auto k = static_cast<std::size_t>(b - 1);
    EXPECT_EQ(d.LoadX[1][k], (TVerdeeldeStaafBel3D::Pair{1.0, 2.0}));
    EXPECT_EQ(d.LoadZ[1][k], (TVerdeeldeStaafBel3D::Pair{5.0, 6.0}));
    EXPECT_TRUE(d.Global[1][k]);
    EXPECT_EQ(d.LoadY[0][k], (TVerdeeldeStaafBel3D::Pair{0.0, 0.0}));  // other case untouched
  }
  EXPECT_DOUBLE_EQ(d.ShearCentreDistY[1][4], 0.7);
  EXPECT_DOUBLE_EQ(d.ShearCentreDistY[1][5], 0.0);
  // Arrays shorter than the targets: the unexpected-failure message, and no
  // target copied, not even those the arrays reach.
  d.resize(2, 5);
  const TVerdeeldeStaafBel3D shorter = d;
  ui.events.clear();
  ui.answers = {Answer::Yes};
  EXPECT_FALSE(copy.Copy("3-6"));
  EXPECT_EQ(TextNumbers(ui).back(), 4466);
  EXPECT_EQ(d, shorter);
  // Arrays shorter than the beams: the unexpected-failure message, no crash.
  d.resize(1, 3);
  ui.events.clear();
  ui.answers = {Answer::Yes};
  EXPECT_FALSE(copy.Copy("5"));
  EXPECT_EQ(TextNumbers(ui).back(), 4466);
}

}  // namespace
}  // namespace quorv::arbitrary_loads_and_copy_test
