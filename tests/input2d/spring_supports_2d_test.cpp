// The beams on an elastic foundation and the spring-supported nodes of a 2D
// job, as their windows edit them: the grids, the checks and their texts,
// the generators and the spreadsheet exchange.
#include <gtest/gtest.h>

#include "input2d/foundation_beams_2d.h"
#include "input2d/spring_nodes_2d.h"
#include "jobfile/spreadsheet_link.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/model_types.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"

namespace quorv::spring_supports_2d_test {
namespace {

// Drives the input of foundation beams and spring-supported nodes without real windows: texts go
// into grids, the functions under test move them into the job, and a recording interface keeps the
// messages and beeps for comparison. Grid cells are addressed as (column, row) below two heading
// rows, so position p stands in row p + 1. In the job the beam list starts at index 0 and keeps
// one spare entry at its end, while the node list starts at index 1. Frame builds the job the
// tests share, with every support component free, because a zero there means fixed.
Job Frame(int nodes, int beams) {
  Job j;
  j.FrameMode = FrameMode2D;
  j.NodeCount = nodes;
  j.BeamCount = beams;
  SetNodeArrayLengths(j);
  SetBeamArrayLengths(j);
  for (int n = 1; n <= nodes; ++n) j.NodeSupports[static_cast<std::size_t>(n)].fill(FreeMarker);
  // Prismatic is indexed by beam number and needs one entry more than there are beams, while
  // ThreadBeams starts at 0: beam 5 is Prismatic[5] but ThreadBeams[4].
  j.BeamProps.Prismatic.assign(static_cast<std::size_t>(beams) + 1, true);
  j.BeamProps.ThreadBeams.resize(static_cast<std::size_t>(beams));
  return j;
}

// Settings and language are shared state, so SetUp puts both back to defaults before each test.
// The two scope members are constructed before SetUp runs and destroyed after the test body, so
// they enclose these changes. Sound is switched on so that a beep count of zero says something
// about the code under test and not about the settings.
class SpringSupports2D : public ::testing::Test {
 protected:
  void SetUp() override {
    AppSettings() = Settings();
    AppSettings().SoundOnWarnings = true;
    CurrentLanguage() = LanguageState();
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> t;
    for (const auto& e : ui.events) t.push_back(e.text);
    return t;
  }
  ScopedSettings settingsScope;
  ScopedLanguage languageScope;
  RecordingUserInterface ui;
};

// ---- Beams on an elastic foundation --------------------------------------------------

// A grid that shows the entries (beam, constant) as the window does.
InputGrid EntryGrid(Job& job, std::vector<std::pair<std::string, std::string>> rows) {
  job.SpringBeamCount = static_cast<std::int32_t>(rows.size());
  InputGrid grid(BeamSpringGridCols, 3, 1, 2);
  // The fill has to come first, because it gives the grid its rows for the new count; the texts
  // then replace what it wrote. The job's own list does not receive them until the code under test
  // reads the grid.
  FillBeamSpringGrid(grid, job);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    grid.SetCell(1, static_cast<int>(r) + 2, rows[r].first);
    grid.SetCell(2, static_cast<int>(r) + 2, rows[r].second);
  }
  return grid;
}

TEST_F(SpringSupports2D, FoundationGridLayoutAndUnitsOfEveryUnitSystem) {
  const char* units[10] = {"  [kN/m2]",  "  [kN/mm2]", "  [N/m2]",    "  [N/mm2]",   "  [lb/in2]",
                           "  [lb/ft2]", "  [lb/yd2]", "  [cwt/in2]", "  [cwt/ft2]", "  [cwt/yd2]"};
  // The first four entries are ISO units 1 to 4 and the other six are non-ISO units 1 to 6, so k =
  // 4 becomes unit 1 again.
  for (int k = 0; k < 10; ++k) {
    TUnitSystem u;
    u.ISO_units = k < 4;
    u.UnitNo = static_cast<std::uint8_t>(k < 4 ? k + 1 : k - 3);
    EXPECT_EQ(BeamSpringUnitCell(u), units[k]) << k;
  }
  Job job = Frame(7, 6);
  InputGrid grid(BeamSpringGridCols, 3, 1, 2);
  FillBeamSpringGrid(grid, job);
  // A job without entries still shows one blank row below the two heading rows.
  EXPECT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Cell(0, 0), Text(408));
  EXPECT_EQ(grid.Cell(1, 1), "   [-]");
  EXPECT_EQ(grid.Cell(1, 2), "");
  // Three entries; the insert position shows an empty entry, the remove
  // position leaves one out.
  job.SpringBeamCount = 3;
  job.SpringBeams.resize(4);
  for (std::size_t p = 0; p < 3; ++p) {
    job.SpringBeams.Beams[p] = static_cast<std::int32_t>(p) + 1;
    job.SpringBeams.Moduli[p][1] = 100.0 * double(p + 1);
  }
  // The count is raised before the fill, which makes four rows out of three stored entries:
  // position 2 is blank and the old beams 2 and 3 move down to positions 3 and 4. Only the grid
  // shows this until it is stored, and storing makes the shift permanent in the job.
  job.SpringBeamCount = 4;
  FillBeamSpringGrid(grid, job, 2, 0);
  EXPECT_EQ(grid.RowCount(), 6);
  EXPECT_EQ(grid.Cell(0, 3), "    2");
  EXPECT_EQ(grid.Cell(1, 3), "     0");
  EXPECT_EQ(grid.Cell(2, 3), "     0.000");
  EXPECT_EQ(grid.Cell(1, 4), "     2");
  EXPECT_EQ(grid.Cell(2, 5), "   300.000");
  StoreBeamSpringGrid(grid, job);
  EXPECT_EQ(job.SpringBeams.Beams, (std::vector<std::int32_t>{1, 0, 2, 3, 0}));
  // Removal works the same way with the count lowered first. Leaving out position 2 drops the
  // blank entry, and the constant 200 moves back up together with its beam.
  job.SpringBeamCount = 3;
  FillBeamSpringGrid(grid, job, 0, 2);
  StoreBeamSpringGrid(grid, job);
  EXPECT_EQ(job.SpringBeams.Beams, (std::vector<std::int32_t>{1, 2, 3, 0}));
  EXPECT_EQ(job.SpringBeams.Moduli[1][1], 200.0);
}

// A faulty value is replaced and the pass goes on to the next row: stiffness 0 becomes 1, beam 0
// becomes 1, and beam 7 becomes 6, the highest beam of this job. The corrected values end up in
// the grid and in the job, and the messages come without a beep.
TEST_F(SpringSupports2D, DeactivationCorrectsEveryRowAndNamesIt) {
  Job job = Frame(7, 6);
  InputGrid grid = EntryGrid(job, {{"3", "0"}, {"0", "5"}, {"7", "5"}, {"2", "8"}});
  BeamSpringDeactivationChecks(grid, job, ui);
  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         "At beam 3', position no. 1, is the value of the spring stiffness smaller "
                         "or equal than zero.",
                         "Beam at line no.   2 has to be larger or equal to zero.",
                         "Beam at line no.   3 should be smaller or equal to:  6"}));
  EXPECT_EQ(ui.beeps, 0);
  EXPECT_EQ(grid.Cell(2, 2), "   1.000");
  EXPECT_EQ(job.SpringBeams.Beams, (std::vector<std::int32_t>{3, 1, 6, 2, 0}));
  EXPECT_EQ(job.SpringBeams.Moduli[0][1], 1.0);
  EXPECT_EQ(job.SpringBeams.Moduli[3][1], 8.0);
}

// Unlike the deactivation checks, this one corrects nothing and stops after the first faulty row.
// Repeated beams come last: the second case lists beam 1 three times, yet only the faults of row 2
// are reported. Being a thread beam counts only while ThreadBeamsOn is set, which is why beam 5
// passes once and fails once.
TEST_F(SpringSupports2D, OkReportsTheFirstFaultyRowOrTheFirstRepeatedBeam) {
  Job job = Frame(7, 6);
  job.BeamProps.Prismatic[2] = false;
  job.BeamProps.ThreadBeams[4].IsThread = true;  // beam 5
  struct Case {
    std::vector<std::pair<std::string, std::string>> rows;
    bool threadOn;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {{{"2", "10"}}, false,
       {" Beam no.   2 at line no.   1 is NOT a prismatic beam. For this type of beam continuous "
        "spring supports are not allowed; only for the case of prismatic beams"}},
      // Every finding of the row, and none of a later row.
      {{{"1", "10"}, {"2", "-1"}, {"1", "10"}, {"1", "10"}, {"0", "0"}}, false,
       {" Beam no.   2 at line no.   2 is NOT a prismatic beam. For this type of beam continuous "
        "spring supports are not allowed; only for the case of prismatic beams",
        "At beam 2', position no. 2, is the value of the spring stiffness smaller or equal than "
        "zero."}},
      {{{"5", "10"}}, true,
       {" Beam no. 5 cannot be a spring supported and a thread like shaped beam at the same time"}},
      {{{"5", "10"}}, false, {}},
      {{{"0", "10"}}, false, {"Beam at line no.   1 should be larger are equal to zero."}},
      {{{"4", "10"}, {"1", "10"}, {"4", "20"}}, false,
       {" Beam no. 4 has been defined more than once as spring supported. This is not meaningful "
        "and therefore not allowed"}},
  };
  for (const Case& c : cases) {
    ui.events.clear();
    ui.beeps = 0;
    job.ThreadBeamsOn = c.threadOn;
    InputGrid grid = EntryGrid(job, c.rows);
    // Copied after EntryGrid, which changes the position count, so that the comparison below
    // covers the check alone.
    const Job before = job;
    EXPECT_EQ(CheckBeamSpringRows(grid, job, ui), c.texts.empty());
    EXPECT_EQ(Texts(), c.texts);
    EXPECT_EQ(ui.beeps, static_cast<int>(c.texts.size()));
    EXPECT_EQ(job, before);
  }
}

TEST_F(SpringSupports2D, FoundationGeneratorAppendsInListOrder) {
  Job job = Frame(11, 10);
  job.SpringBeamCount = 1;
  job.SpringBeams.resize(2);
  job.SpringBeams.Beams[0] = 6;
  job.SpringBeams.Moduli[0][1] = 1.0;
  // The range expands to seven beams in the order typed, so 2 comes last and the total is 1 + 7 =
  // 8. The constant is read from the leading number of its text: blanks before it and the letter
  // after it do not matter.
  EXPECT_TRUE(GenerateBeamSprings(job, "3,4,7-10,2", "  5000x", ui));
  EXPECT_EQ(job.SpringBeamCount, 8);
  EXPECT_EQ(job.SpringBeams.Beams, (std::vector<std::int32_t>{6, 3, 4, 7, 8, 9, 10, 2, 0}));
  for (std::size_t p = 1; p < 8; ++p) EXPECT_EQ(job.SpringBeams.Moduli[p][1], 5000.0);
  // A refused range and an empty one append nothing.
  const Job before = job;
  EXPECT_FALSE(GenerateBeamSprings(job, "0", "1", ui));
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{1123});
  // An empty range counts as success, while the refused one returns false and gives text 1123.
  EXPECT_TRUE(GenerateBeamSprings(job, "", "1", ui));
  EXPECT_EQ(job, before);
}

TEST_F(SpringSupports2D, CountsBeyond65535PositionsAreRefused) {
  EXPECT_EQ(PositionCountFromBox(" 12 ", ui), 12);
  EXPECT_EQ(PositionCountFromBox("65535", ui), 65535);
  EXPECT_EQ(PositionCountFromBox("", ui), 0);
  EXPECT_TRUE(ui.events.empty());
  EXPECT_FALSE(PositionCountFromBox("65536", ui));
  // Twenty digits do not fit a 64-bit integer, so this text must be refused as too large and not
  // wrap round to a small count.
  EXPECT_FALSE(PositionCountFromBox("99999999999999999999", ui));
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{9340, 9340}));
  EXPECT_EQ(ui.events[0].text, "The number of positions may not be larger than 65535");
  // A generator may not pass the limit either.
  Job job = Frame(3, 2);
  // Two more beams would make 65536, one above the limit. The range is refused as a whole,
  // although its first beam would still fit.
  job.SpringBeamCount = 65534;
  const Job before = job;
  EXPECT_FALSE(GenerateBeamSprings(job, "1-2", "1", ui));
  EXPECT_EQ(job, before);
}

TEST_F(SpringSupports2D, FoundationSheetRoundTrip) {
  Job job = Frame(7, 6);
  job.SpringBeamCount = 2;
  job.SpringBeams.resize(3);
  job.SpringBeams.Beams = {2, 5, 0};
  job.SpringBeams.Moduli[0][1] = 1500.0;
  job.SpringBeams.Moduli[1][1] = 2500.0;
  MemorySpreadsheetLink link;
  ASSERT_TRUE(CopyBeamSpringsToSheet(link, ui, job));
  const auto has = [&](const std::string& call) {
    return std::find(link.calls.begin(), link.calls.end(), call) != link.calls.end();
  };
  EXPECT_EQ(link.sheetNames, std::vector<std::string>{Text(1399)});
  // The sheet has one heading row, and the formatted area follows the six beams of the job, not
  // the two entries: rows 2 to 7.
  EXPECT_TRUE(has("SetRangeNumberFormat B2 B7 ###0.000"));
  EXPECT_TRUE(has("FreezePanesAtCell A2"));
  EXPECT_TRUE(has("SetRangeColor A1 B1 255,150,150"));
  EXPECT_TRUE(has("SetRangeColor A2 B7 210,255,210"));
  // Sheet cells are keyed (row, column), the reverse of the grid order, so {3, 2} is the constant
  // of the second entry.
  EXPECT_EQ(std::get<std::string>(link.cells.at({1, 2})), Text(409));
  EXPECT_EQ(std::get<double>(link.cells.at({3, 2})), 2500.0);
  // Three rows back; a fraction of a beam number is rounded half to even.
  link.cells[{2, 1}] = 2.5;
  link.cells[{4, 1}] = 3.0;
  link.cells[{4, 2}] = 7.0;
  ASSERT_TRUE(PasteBeamSpringsFromSheet(link, ui, job));
  EXPECT_EQ(job.SpringBeamCount, 3);
  EXPECT_EQ(job.SpringBeams.Beams, (std::vector<std::int32_t>{2, 5, 3, 0}));
  EXPECT_EQ(job.SpringBeams.Moduli[2][1], 7.0);
  const Job before = job;
  // One text in a number column refuses the whole paste, including the rows above it.
  link.cells[{3, 2}] = std::string("abc");
  EXPECT_FALSE(PasteBeamSpringsFromSheet(link, ui, job));
  EXPECT_EQ(ui.TextNumbers().back(), 4400);
  EXPECT_EQ(job, before);
}

// ---- Spring-supported nodes -------------------------------------------------------------

class SpringNodes2D : public SpringSupports2D {
 protected:
  // The tests write through a single grid and read through grids, or the other way round, so both
  // must reach the same objects. Members are initialised in the order of their declaration, so
  // grids has to stay declared after the four it is built from.
  SpringNodes2D() : grids{linear, limitX, limitY, limitRotation} {}
  // Positions (node, X, Y, rotation texts) into the linear grid.
  void Rows(Job& job, const std::vector<std::array<std::string, 4>>& rows) {
    // Count and array sizes are set before the grids are filled from them. Only the linear grid
    // gets the new texts; the job keeps its earlier nodes and constants until an assignment or a
    // read takes them over, and some tests rely on those leftovers.
    job.SpringNodeCount = static_cast<std::int32_t>(rows.size());
    SizeSpringNodes2D(job);
    SetSpringRows(linear, job.SpringNodeCount);
    for (int d = 1; d <= 3; ++d) FillLimitGrid(grids.Limit(d), job, d, false);
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (int c = 0; c < 4; ++c) linear.SetCell(c + 1, static_cast<int>(r) + 2, rows[r][static_cast<std::size_t>(c)]);
  }
  InputGrid linear{LinearSpringCols, 3, 1, 2};
  InputGrid limitX{LimitSpringCols, 3, 1, 2};
  InputGrid limitY{LimitSpringCols, 3, 1, 2};
  InputGrid limitRotation{LimitSpringCols, 3, 1, 2};
  SpringGrids grids;
};

// The letter for a rigid spring depends on the language: V in language 1, F in 2 and 3, in either
// case and with blanks around it. The letter of another language reads as stiffness 0 and not as
// an error, so a cell has to be read in the language it was written in.
TEST_F(SpringNodes2D, FixedMarkInEveryLanguage) {
  struct Case {
    int language;
    const char* text;
    double value;
  };
  const Case cases[] = {{2, "f", FreeMarker}, {2, " F ", FreeMarker}, {2, "V", 0.0},
                        {1, "v", FreeMarker}, {1, "F", 0.0},         {3, "f", FreeMarker},
                        {2, "12.5", 12.5}};
  for (const Case& c : cases) {
    SetLanguage(CurrentLanguage(), c.language);
    EXPECT_EQ(StiffnessFromText(c.text), c.value) << c.language << " " << c.text;
  }
  SetLanguage(CurrentLanguage(), 1);
  EXPECT_EQ(StiffnessCellText(FreeMarker), "  V");
  SetLanguage(CurrentLanguage(), 2);
  // The mark replaces large numbers only: 2e19 is shown as rigid and 1e19 still as a number. The
  // original size is lost once such a cell is read back.
  EXPECT_EQ(StiffnessCellText(2e19), "  F");
  EXPECT_NE(StiffnessCellText(1e19), "  F");
  // A stored 5e19 comes back rigid through its cell.
  Job job = Frame(3, 2);
  job.SpringNodeCount = 1;
  SizeSpringNodes2D(job);
  job.SpringNodes.Nodes[1] = 2;
  job.SpringNodes.Constants[1][2] = 5e19;
  FillLinearSpringGrid(linear, job);
  ReadLinearSpringRows(linear, job);
  EXPECT_EQ(job.SpringNodes.Constants[1][2], FreeMarker);
}

TEST_F(SpringNodes2D, AssignmentNamesWrongNodesAndNegativeStiffnesses) {
  Job job = Frame(4, 3);
  // The columns in the messages are grid columns, with the node number in column 1. The -1 for X
  // is therefore reported at column 2 and the -3 for the rotation at column 4, both from the same
  // row.
  Rows(job, {{"1", "10", "0", "0"}, {"2", "-1", "5", "-3"}, {"3", "1", "1", "1"}});
  SpringAssignment r = AssignSprings(grids, job, false, true, ui);
  EXPECT_TRUE(r.error);
  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         "At line no. 2 is at 2 column a value < 0 has been entered !!",
                         "At line no. 2 is at 4 column a value < 0 has been entered !!"}));
  EXPECT_EQ(ui.beeps, 2);
  // The row after the faulty one keeps its old values.
  EXPECT_EQ(job.SpringNodes.Nodes[1], 1);
  EXPECT_EQ(job.SpringNodes.Nodes[3], 0);
  EXPECT_EQ(job.SpringNodes.Constants[3][1], 0.0);

  ui.events.clear();
  Rows(job, {{"0", "1", "1", "1"}, {"4", "1", "1", "1"}});
  r = AssignSprings(grids, job, false, true, ui);
  EXPECT_EQ(Texts(), std::vector<std::string>{
                         "At line no. 1 has been entered a wrong node number (outside the allowable "
                         "range) !!"});
  // This 2 is left over from the first assignment. Reading stopped at the wrong node in row 1, so
  // the 4 typed in row 2 never reached the job.
  EXPECT_EQ(job.SpringNodes.Nodes[2], 2);
  // Without messages the node numbers stop at the first bad one too.
  ui.events.clear();
  Rows(job, {{"2", "1", "1", "1"}, {"9", "1", "1", "1"}, {"3", "1", "1", "1"}});
  EXPECT_TRUE(AssignSprings(grids, job, false, false, ui).error);
  EXPECT_TRUE(ui.events.empty());
  // The 9 is stored although the job has four nodes, and the 3 after it is not. After a failed
  // call the job can therefore hold a node number outside its range.
  EXPECT_EQ(job.SpringNodes.Nodes, (std::vector<std::int32_t>{0, 2, 9, 0}));
}

TEST_F(SpringNodes2D, LimitTestsOnlyForFiniteSprings) {
  Job job = Frame(4, 3);
  // Writes the limits of one position: d is 1 for X, 2 for Y and 3 for rotation, the maximum goes
  // into column 1 and the minimum into column 2. The result's page uses the same numbers as d.
  const auto limits = [&](int d, int row, const char* max, const char* min) {
    grids.Limit(d).SetCell(1, row + 1, max);
    grids.Limit(d).SetCell(2, row + 1, min);
  };
  // A finite Y spring with max = min: its page and 1467 + node + 2941.
  Rows(job, {{"1", "0", "F", "0"}, {"3", "0", "200", "0"}});
  limits(2, 2, "5", "5");
  SpringAssignment r = AssignSprings(grids, job, true, true, ui);
  EXPECT_TRUE(r.error);
  EXPECT_EQ(r.page, 2);
  EXPECT_EQ(Texts(), std::vector<std::string>{
                         "At the input of node no. 3 the maximum value is equal to the minimum "
                         "value; this is not allowed."});
  // Max below min of a rotation spring.
  ui.events.clear();
  Rows(job, {{"1", "0", "0", "7"}});
  limits(3, 1, "1", "2");
  r = AssignSprings(grids, job, true, true, ui);
  EXPECT_EQ(r.page, 3);
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{1467});
  EXPECT_NE(ui.events[0].text.find("smaller than the minimum"), std::string::npos);
  // Zero and rigid springs with bad limits pass; without plastic no limit is read.
  ui.events.clear();
  Rows(job, {{"1", "0", "f", "0"}});
  limits(2, 1, "1", "2");
  EXPECT_FALSE(AssignSprings(grids, job, true, true, ui).error);
  EXPECT_TRUE(ui.events.empty());
  // The rigid spring skips the comparison of its limits, but they are still read and stored. In
  // the next call plastic is off, so the 8 and 9 stay in the grid and the job keeps its minimum of
  // 2.
  EXPECT_EQ(job.SpringNodes.LimitsY[1].Minimum, 2.0);
  EXPECT_TRUE(job.SpringNodes.PlasticPresent);
  limits(2, 1, "8", "9");
  EXPECT_FALSE(AssignSprings(grids, job, false, true, ui).error);
  EXPECT_EQ(job.SpringNodes.LimitsY[1].Minimum, 2.0);
  EXPECT_FALSE(job.SpringNodes.PlasticPresent);
}

TEST_F(SpringNodes2D, OneWarningForSpringsAtPrescribedComponents) {
  Job job = Frame(5, 4);
  for (int n : {1, 2, 3}) job.NodeSupports[static_cast<std::size_t>(n)][0] = 0.0;  // fixed in X
  job.NodeSupports[4][1] = 0.0;                                                     // fixed in Y
  Rows(job, {{"1", "10", "0", "0"}, {"2", "10", "0", "0"}, {"3", "10", "0", "0"},
             {"4", "10", "0", "0"}});
  EXPECT_FALSE(AssignSprings(grids, job, false, true, ui).error);
  // Nodes 1 to 3 each have an X spring at a fixed X component, yet there is one message for all of
  // them. Node 4 does not match, being fixed in Y with a spring in X. The finding is no error and
  // makes no sound.
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{2943});
  EXPECT_EQ(ui.events[0].kind, MessageKind::Warning);
  EXPECT_EQ(ui.beeps, 0);
  // A spring in Y only, at a node fixed in X: nothing.
  ui.events.clear();
  Rows(job, {{"1", "0", "10", "0"}, {"5", "1", "1", "1"}});
  EXPECT_FALSE(AssignSprings(grids, job, false, true, ui).error);
  EXPECT_TRUE(ui.events.empty());
}

TEST_F(SpringNodes2D, LeavingAPageGivesUnsetLimitsTheirDefaults) {
  Job job = Frame(4, 3);
  Rows(job, {{"1", "1", "1", "1"}, {"2", "1", "1", "1"}});
  // Only a pair with both values zero counts as unset. This one has a minimum of 5 and must come
  // through unchanged, even though its maximum is smaller.
  job.SpringNodes.LimitsX[2] = {0.0, 5.0};
  job.SpringNodes.PlasticPresent = false;
  LeavingSpringPage(grids, job, 0);
  // Without plastic springs the limits are not used, so leaving the page must not fill in
  // defaults.
  EXPECT_EQ(job.SpringNodes.LimitsX[1], (TSpringLimits{0.0, 0.0}));
  job.SpringNodes.PlasticPresent = true;
  LeavingSpringPage(grids, job, 0);
  for (const auto* limits : {&job.SpringNodes.LimitsX, &job.SpringNodes.LimitsY,
                             &job.SpringNodes.LimitsRotation})
    EXPECT_EQ((*limits)[1], (TSpringLimits{1e10, -1e10}));
  EXPECT_EQ(job.SpringNodes.LimitsX[2], (TSpringLimits{0.0, 5.0}));
  EXPECT_EQ(limitY.Cell(1, 2), "10000000000.00000");
  // The page left is read first.
  limitY.SetCell(2, 3, "-4");
  // Page 2 holds the Y limits and page 0 the linear springs. Grid row 3 is position 2, so the
  // typed -4 replaces the default minimum there.
  LeavingSpringPage(grids, job, 2);
  EXPECT_EQ(job.SpringNodes.LimitsY[2].Minimum, -4.0);
}

TEST_F(SpringNodes2D, UnitsOfEveryUnitSystem) {
  struct Case {
    bool si;
    int no;
    const char *k, *kr, *f, *m;
  };
  const Case cases[] = {
      {true, 1, "[kN/m]", "[kN.m/rad]", "[kN]", "[kN.m]"},
      {true, 2, "[kN/mm]", "[kN.mm/rad]", "[kN]", "[kN.mm]"},
      {true, 3, "[N/m]", "[N.m/rad]", "[N]", "[N.m]"},
      {true, 4, "[N/mm]", "[N.mm/rad]", "[N]", "[N.mm]"},
      {false, 1, "[lb/in]", "[lb.in/rad]", "[lb]", "[lb.in]"},
      {false, 2, "[lb/ft]", "[lb.ft/rad]", "[lb]", "[lb.ft]"},
      {false, 3, "[lb/yd]", "[lb.yd/rad]", "[lb]", "[lb.yd]"},
      {false, 4, "[cwt/in]", "[cwt.in/rad]", "[cwt]", "[cwt.in]"},
      {false, 5, "[cwt/ft]", "[cwt.ft/rad]", "[cwt]", "[cwt.ft]"},
      {false, 6, "[cwt/yd]", "[cwt.yd/rad]", "[cwt]", "[cwt.yd]"},
  };
  for (const Case& c : cases) {
    TUnitSystem u;
    u.ISO_units = c.si;
    u.UnitNo = static_cast<std::uint8_t>(c.no);
    EXPECT_EQ(TranslationStiffnessUnit(u), c.k);
    EXPECT_EQ(RotationStiffnessUnit(u), c.kr);
    EXPECT_EQ(SpringForceUnit2D(u), c.f);
    EXPECT_EQ(SpringMomentUnit2D(u), c.m);
  }
  TUnitSystem u;
  u.ISO_units = true;
  u.UnitNo = 4;
  // The units stand in the second heading row. The limits of a rotation spring are moments, so
  // both of its columns carry the moment unit, while its stiffness is given per radian.
  SetSpringHeaders(grids, u);
  EXPECT_EQ(limitRotation.Cell(1, 1), "[N.mm]");
  EXPECT_EQ(limitRotation.Cell(2, 1), "[N.mm]");
  EXPECT_EQ(linear.Cell(4, 1), "[N.mm/rad]");
}

TEST_F(SpringNodes2D, CountBoxCutsToTheNodesAndReadsTheRows) {
  Job job = Frame(10, 9);
  Rows(job, {{"4", "7", "0", "0"}});
  // A count above the number of nodes is cut to it, here 99 to 10. The rows are read in the same
  // call, so the typed node 4 and its stiffness 7 are in the job before the grid grows.
  EXPECT_EQ(ApplySpringNodeCount("99", linear, job, ui), 10);
  EXPECT_EQ(job.SpringNodeCount, 10);
  EXPECT_EQ(job.SpringNodes.Nodes.size(), 11u);
  EXPECT_EQ(job.SpringNodes.Nodes[1], 4);
  EXPECT_EQ(job.SpringNodes.Constants[1][1], 7.0);
  EXPECT_EQ(linear.Cell(0, 11), " 10");
  EXPECT_EQ(job.SpringNodes.Nodes[10], 0);
  const Job before = job;
  // Beyond the limit on positions the count is refused and not cut to 10, and the job stays as it
  // was.
  EXPECT_FALSE(ApplySpringNodeCount("70000", linear, job, ui));
  EXPECT_EQ(job, before);
}

TEST_F(SpringNodes2D, EqualButtonsCopyTheFirstRow) {
  Job job = Frame(4, 3);
  Rows(job, {{"1", "f", "2", "3"}, {"2", "4", "5", "6"}, {"3", "7", "8", "9"}});
  // Column 1 is the X stiffness. The text of the first row is copied as typed, so the cell shows a
  // plain f and not the formatted mark, while the job receives the rigid value.
  EqualSpringColumn(grids, job, 1);
  EXPECT_EQ(linear.Cell(2, 4), "f");
  EXPECT_EQ(job.SpringNodes.Constants[3][1], FreeMarker);
  limitY.SetCell(2, 2, "-7");
  // Only the chosen column is copied: the minimum of position 3 becomes -7 and its maximum stays
  // 0.
  EqualSpringColumn(grids, job, 7);  // Y minimum
  EXPECT_EQ(job.SpringNodes.LimitsY[3].Minimum, -7.0);
  EXPECT_EQ(job.SpringNodes.LimitsY[3].Maximum, 0.0);
  // One position: nothing.
  Rows(job, {{"1", "5", "0", "0"}});
  const Job before = job;
  // With a single row there is nothing to copy to, and the row typed just before is not read into
  // the job either.
  EqualSpringColumn(grids, job, 2);
  EXPECT_EQ(job, before);
}

TEST_F(SpringNodes2D, GeneratorAppendsOrRefusesAsAWhole) {
  Job job = Frame(5, 4);
  Rows(job, {{"2", "1", "0", "0"}, {"3", "1", "0", "0"}});
  // The generator appends to the lists in the job and does not look at the grid. Without this
  // read, positions 1 and 2 would not hold the typed nodes 2 and 3.
  ReadLinearSpringRows(linear, job);
  job.SpringNodes.PlasticPresent = false;
  SpringGeneratorInput in;
  in.range = "1-5";
  in.x = "100";
  in.limits = {"1", "2", "3", "4", "5", "6"};
  ASSERT_TRUE(GenerateSpringNodes(job, in, ui));
  EXPECT_EQ(job.SpringNodeCount, 7);
  // Nodes 2 and 3 now appear twice, because the generator does not reject a node that is already
  // in the list. The limits given above are ignored while plastic springs are off.
  EXPECT_EQ(job.SpringNodes.Nodes, (std::vector<std::int32_t>{0, 2, 3, 1, 2, 3, 4, 5}));
  EXPECT_EQ(job.SpringNodes.Constants[7][1], 100.0);
  EXPECT_EQ(job.SpringNodes.Constants[7][2], 0.0);
  EXPECT_EQ(job.SpringNodes.LimitsX[7], (TSpringLimits{0.0, 0.0}));
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{});
  // With plastic springs the limits go in; a pasted fixed mark is rigid.
  job.SpringNodes.PlasticPresent = true;
  // The order typed is kept: node 4 goes to position 8 and node 1 to position 9. The six limit
  // texts are maximum and minimum for X, Y and rotation in turn, so the rotation gets 5 and 6.
  in.range = "4,1";
  in.x = " f ";
  ASSERT_TRUE(GenerateSpringNodes(job, in, ui));
  EXPECT_EQ(job.SpringNodes.Nodes[8], 4);
  EXPECT_EQ(job.SpringNodes.Nodes[9], 1);
  EXPECT_EQ(job.SpringNodes.Constants[9][1], FreeMarker);
  EXPECT_EQ(job.SpringNodes.LimitsRotation[9], (TSpringLimits{5.0, 6.0}));
  // Refusals change nothing.
  const Job before = job;
  struct Case {
    const char *x, *y, *range;
    int textNo;
  };
  // The input is kept from one case to the next, so each case sets all three texts that matter. A
  // blank X gives 981 although Y holds 5, a negative X gives 982, and the range 0 gives 1123 as it
  // does for beams.
  for (const Case& c : {Case{"", "5", "1-5", 981}, Case{"-1", "", "1-5", 982},
                        Case{"1", "", "0", 1123}}) {
    ui.events.clear();
    in.x = c.x;
    in.y = c.y;
    in.range = c.range;
    EXPECT_FALSE(GenerateSpringNodes(job, in, ui));
    EXPECT_EQ(ui.TextNumbers(), std::vector<int>{c.textNo});
    EXPECT_EQ(job, before);
  }
}

TEST_F(SpringNodes2D, WizardPresetsSizeTheArraysFirst) {
  struct OpenWizard : SpringBeamWizardProbe {
    bool IsOpen() const override { return true; }
  } open;
  EXPECT_FALSE(SpringBeamWizard().IsOpen());
  SetSpringBeamWizard(&open);
  EXPECT_TRUE(SpringBeamWizard().IsOpen());
  // The probe is registered by address and is a local object of this test, so the registration has
  // to be cleared before the test ends or it would point to a destroyed object.
  SetSpringBeamWizard(nullptr);
  Job job = Frame(6, 5);
  // Nothing has sized the spring arrays of this job yet. The preset must do so before it writes
  // one position per node, which needs seven entries because index 0 is not a position.
  PresetSpringNodesFromWizard(job);
  EXPECT_EQ(job.SpringNodeCount, 6);
  EXPECT_EQ(job.SpringNodes.Nodes, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(job.SpringNodes.LimitsRotation.size(), 7u);
}

TEST_F(SpringNodes2D, SheetRoundTripKeepsACountAboveTheNodes) {
  Job job = Frame(10, 9);
  job.SpringNodeCount = 1;
  SizeSpringNodes2D(job);
  job.SpringNodes.Nodes[1] = 3;
  job.SpringNodes.Constants[1] = {0, 10, FreeMarker, 0, 0, 0, 0};
  MemorySpreadsheetLink link;
  ASSERT_TRUE(CopySpringNodesToSheet2D(link, ui, job));
  // The coloured area covers the ten nodes of the job in rows 2 to 11, although only one position
  // is filled.
  EXPECT_NE(std::find(link.calls.begin(), link.calls.end(), "SetRangeColor A2 D11 210,255,210"),
            link.calls.end());
  EXPECT_EQ(std::get<std::string>(link.cells.at({1, 4})), Text(2931));
  EXPECT_EQ(std::get<double>(link.cells.at({2, 3})), FreeMarker);
  // Adds eleven rows below the one copied, which makes twelve positions for a job of ten nodes.
  // Row 13 holds node 13: the paste keeps both the higher count and a node number outside the job.
  for (int r = 3; r <= 13; ++r)
    for (int c = 1; c <= 4; ++c) link.cells[{r, c}] = double(r);
  ASSERT_TRUE(PasteSpringNodesFromSheet2D(link, ui, job));
  EXPECT_EQ(job.SpringNodeCount, 12);
  EXPECT_EQ(job.SpringNodes.Nodes[12], 13);
  // A rigid spring is written to the sheet as its number and not as a letter, so it comes back
  // unchanged.
  EXPECT_EQ(job.SpringNodes.Constants[1][2], FreeMarker);
}

// How long the grids of the most positions take to fill is measured in bench/.
TEST_F(SpringNodes2D, GridsOfTheMostPositionsFillWhole) {
  Job job = Frame(MaxSpringPositions, 1);
  job.SpringNodeCount = MaxSpringPositions;
  SizeSpringNodes2D(job);
  // Distinct node numbers let the last assertion show that even the highest position survives the
  // way through the grid texts and back.
  for (std::int32_t i = 1; i <= MaxSpringPositions; ++i) job.SpringNodes.Nodes[static_cast<std::size_t>(i)] = i;
  job.SpringBeamCount = MaxSpringPositions;
  job.SpringBeams.resize(MaxSpringPositions + 1);
  InputGrid beams(BeamSpringGridCols, 3, 1, 2);
  // The foundation grid: its rebuild, and what every keystroke reads back.
  FillBeamSpringGrid(beams, job);
  StoreBeamSpringGrid(beams, job);
  FillLinearSpringGrid(linear, job);
  NumberSpringPositions(linear, job.SpringNodeCount);
  FillLimitGrid(limitX, job, 1, true);
  // Plastic is off, so the limit grids are not read. That matters here, because only the X grid
  // has been filled to the full number of rows.
  AssignSprings(grids, job, false, false, ui);
  EXPECT_EQ(beams.RowCount(), MaxSpringPositions + 2);
  EXPECT_EQ(job.SpringBeamCount, MaxSpringPositions);
  EXPECT_EQ(linear.RowCount(), MaxSpringPositions + 2);
  EXPECT_EQ(limitX.RowCount(), MaxSpringPositions + 2);
  EXPECT_EQ(job.SpringNodes.Nodes[MaxSpringPositions], MaxSpringPositions);
}

}  // namespace
}  // namespace quorv::spring_supports_2d_test
