// The grids of the 3D connection, spring, foundation and mass windows
// without a window: what a cell shows and stores, the generators, the
// checks of OK and of leaving the foundation window.
#include <gtest/gtest.h>

#include "grids/connection_cells.h"
#include "input3d/eccentricities_3d.h"
#include "input3d/foundation_beams_3d.h"
#include "input3d/hinge_codes_3d.h"
#include "input3d/node_masses_3d.h"
#include "input3d/spring_nodes_3d.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/model_types.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"

namespace quorv::connection_grids_3d_test {
namespace {

// Tests the functions behind the 3D connection, spring, foundation and mass windows on a bare
// InputGrid. A fill function writes the job into the grid, SetCell stands for typing, and a store
// or check function reads the grid back into the job. The generators skip the grid and write a
// value into the job for a list such as "3,4,7-10". Messages collect in `ui`, and refused
// generator calls are tested by comparing the job with a copy. Cells are addressed column first,
// then row, with header rows counted.
class ConnectionGrids : public ::testing::Test {
 protected:
  void SetUp() override {
    CurrentLanguage() = LanguageState();
    // The beep counts below depend on this setting. With it on, a count of 0 shows that the
    // function itself stays silent.
    AppSettings().SoundOnWarnings = true;
  }
  std::vector<int> Numbers() const {
    std::vector<int> n;
    for (const auto& e : ui.events) n.push_back(e.textNo);
    return n;
  }
  ScopedLanguage languageScope;
  ScopedSettings settingsScope;
  RecordingUserInterface ui;
};

// A 3D job of `nodes` nodes in a row and `beams` beams b: b -> b + 1.
Job Line3D(int nodes, int beams) {
  // The counts must be set before the two length functions, which size the arrays from them.
  // Supports count from 1 and BeamNodes from 0. The last beam ends on node beams + 1, so `beams`
  // must stay below `nodes`.
  Job job;
  job.FrameMode = FrameMode3D;
  job.NodeCount = nodes;
  job.BeamCount = beams;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  for (int n = 1; n <= nodes; ++n) job.NodeSupports[static_cast<std::size_t>(n)].fill(FreeMarker);
  for (int b = 1; b <= beams; ++b) job.BeamNodes[static_cast<std::size_t>(b - 1)] = {static_cast<NodeNumber>(b), static_cast<NodeNumber>(b + 1)};
  return job;
}

TEST_F(ConnectionGrids, WholeNumberCellsTruncateAndOutOfRangeReadsZero) {
  // Fractions are cut toward zero, so -2.5 gives -2. 3e9 does not fit in 32 bits and reads as 0;
  // it is not held at the largest value.
  const std::pair<const char*, std::int32_t> cases[] = {
      {"  7", 7}, {"7.9", 7}, {"-2.5", -2}, {"abc", 0}, {"", 0}, {"3e9", 0}, {"-3e9", 0}};
  for (const auto& [text, value] : cases) EXPECT_EQ(CellWholeNumber(text), value) << text;
}

TEST_F(ConnectionGrids, HingeCodesShowTheLanguagesLetterAndStoreV) {
  // Digits show as they are. Any other code listed, even '0', shows the fixed letter, which is F
  // in the starting language and V in language 1.
  const std::pair<char, const char*> shown[] = {{'1', "1"}, {'7', "7"}, {'V', "F"}, {'F', "F"}, {'0', "F"}};
  for (const auto& [code, text] : shown) EXPECT_EQ(HingeCodeShown(code), text) << code;
  // Whatever letter is shown, the job stores 'V'. Empty and out of range text also becomes 'V', so
  // a cell cannot put an unknown code into the job.
  const std::pair<const char*, char> stored[] = {{"3", '3'}, {"f", 'V'}, {"F", 'V'}, {"v", 'V'},
                                                 {"", 'V'}, {"8", 'V'}, {" 5", '5'}};
  for (const auto& [text, code] : stored) EXPECT_EQ(HingeCodeFromCell(text), code) << text;
  SetLanguage(CurrentLanguage(), 1);
  EXPECT_EQ(HingeCodeShown('V'), "V");
}

TEST_F(ConnectionGrids, HingeGridRoundTripAndShortArrays) {
  Job job = Line3D(4, 3);
  // Beams 2 and 3 then have no stored codes and must show as fixed.
  job.BeamHingeCodes3D.resize(1);  // an older job: shorter than the count
  job.BeamHingeCodes3D[0] = {'2', 'V'};
  InputGrid grid(HingeCodeGridCols, 2);
  FillHingeNodeColumns(grid, job);
  FillHingeCodeCells(grid, job);
  EXPECT_EQ(grid.RowCount(), 4);
  // Columns 1 and 3 are the nodes of a beam and columns 2 and 4 the codes at those ends. Row 3 is
  // beam 3, running from node 3 to node 4.
  EXPECT_EQ(grid.Cell(1, 3), "  3");
  EXPECT_EQ(grid.Cell(3, 3), "  4");
  EXPECT_EQ(grid.Cell(2, 1), "2");
  EXPECT_EQ(grid.Cell(4, 3), "F");
  grid.SetCell(4, 2, "6");
  grid.SetCell(2, 1, "");
  StoreHingeCodes(grid, job);
  // Storing lengthens the short array to one more than the three beams. ASSERT guards the indexing
  // below.
  ASSERT_EQ(job.BeamHingeCodes3D.size(), 4u);
  EXPECT_EQ(job.BeamHingeCodes3D[0], (TBeamHingeCodes3D{'V', 'V'}));
  EXPECT_EQ(job.BeamHingeCodes3D[1], (TBeamHingeCodes3D{'V', '6'}));
}

TEST_F(ConnectionGrids, HingeGeneratorSetsOneEndOfTheListedBeams) {
  Job job = Line3D(12, 11);
  ASSERT_TRUE(GenerateHingeCodes(job, "3,4,7-10,2", 1, true, ui));
  for (int b = 1; b <= 11; ++b) {
    const bool listed = b == 2 || b == 3 || b == 4 || (b >= 7 && b <= 10);
    EXPECT_EQ(job.BeamHingeCodes3D[static_cast<std::size_t>(b - 1)].CodeJ, listed ? '2' : 'V') << b;
    EXPECT_EQ(job.BeamHingeCodes3D[static_cast<std::size_t>(b - 1)].CodeI, 'V') << b;
  }
  // Choice 7 comes after the codes and sets the end back to 'V'.
  ASSERT_TRUE(GenerateHingeCodes(job, "2", 7, true, ui));  // fixed again
  EXPECT_EQ(job.BeamHingeCodes3D[1].CodeJ, 'V');
  const Job before = job;
  // One bad number refuses the whole list: 12 is above the 11 beams and 0 in the next call is
  // below 1. Neither call may change some of the beams first.
  EXPECT_FALSE(GenerateHingeCodes(job, "1-12", 0, false, ui));
  EXPECT_FALSE(GenerateHingeCodes(job, "0-2", 0, false, ui));
  EXPECT_EQ(job, before);
  ASSERT_EQ(ui.events.size(), 2u);
  EXPECT_EQ(ui.events[0].textNo, 1124);
  EXPECT_EQ(ui.events[0].text, Text(1124) + " <= 11");
  EXPECT_EQ(ui.events[1].textNo, 1123);
}

TEST_F(ConnectionGrids, EccentricityAssignmentSetsAndClearsTheFlag) {
  Job job = Line3D(4, 3);
  // Beams without stored offsets must show as zero.
  job.BeamEccentricities.clear();
  InputGrid grid(EccentricityGridCols, 3, 1, 2);
  FillEccentricityGrid(grid, job, false);
  EXPECT_EQ(grid.RowCount(), 5);
  EXPECT_EQ(grid.Cell(7, 4), " 0.00000");
  EXPECT_EQ(grid.Cell(1, 1), "  [-]");
  EXPECT_EQ(grid.Cell(2, 1), "  [m]");
  EXPECT_EQ(grid.Cell(5, 4), "     4");
  grid.SetCell(7, 4, "0.25");
  EXPECT_FALSE(AssignEccentricities(grid, job));
  // Column 7 is offset 4. Columns 2 to 4 hold offsets 0 to 2 at the first node, column 5 is the
  // second node, and columns 6 to 8 hold offsets 3 to 5.
  EXPECT_EQ(job.BeamEccentricities[2][4], 0.25);
  EXPECT_TRUE(job.EccentricConnections3D);
  grid.SetCell(7, 4, "0");
  AssignEccentricities(grid, job);
  // The flag is worked out again from all the offsets, so clearing the last one switches it off.
  EXPECT_FALSE(job.EccentricConnections3D);
  job.Earthquake.SwitchedOn = true;
  EXPECT_FALSE(AssignEccentricities(grid, job));  // nothing eccentric: no warning
  grid.SetCell(2, 2, "-0.1");
  // The result is true only when an earthquake calculation meets an eccentric beam. It reports a
  // warning, and the values are stored all the same.
  EXPECT_TRUE(AssignEccentricities(grid, job));
  EXPECT_EQ(job.BeamEccentricities[0][0], -0.1);  // kept: it warns, it does not refuse
}

TEST_F(ConnectionGrids, EccentricityGridKeepsOffsetsAfterANodeColumnAndFollowsUnits) {
  Job job = Line3D(3, 2);
  job.UnitSystem = {false, 5};
  job.BeamEccentricities[1][5] = 0.5;
  InputGrid grid(EccentricityGridCols, 3, 1, 2);
  FillEccentricityGrid(grid, job, false);
  EXPECT_EQ(grid.Cell(8, 3), " 0.50000");
  EXPECT_EQ(grid.Cell(4, 1), "  [ft]");
  grid.SetCell(8, 3, "typed");
  job.BeamNodes[1] = {3, 1};
  // With `true` only the node columns are rewritten. Beam 2 now runs from 3 to 1 and shows that,
  // while text typed in an offset cell and not yet stored survives.
  FillEccentricityGrid(grid, job, true);
  EXPECT_EQ(grid.Cell(8, 3), "typed");
  EXPECT_EQ(grid.Cell(5, 3), "     1");
}

TEST_F(ConnectionGrids, EccentricityGenerator) {
  Job job = Line3D(7, 6);
  // The last number is the offset index, so 5 shows up in grid column 8. Blanks before the value
  // are ignored.
  ASSERT_TRUE(GenerateEccentricity(job, "2,5-6", "  0.1", 5, ui));
  for (int b = 1; b <= 6; ++b)
    EXPECT_EQ(job.BeamEccentricities[static_cast<std::size_t>(b - 1)][5],
              b == 2 || b == 5 || b == 6 ? 0.1 : 0.0);
  InputGrid grid(EccentricityGridCols, 3, 1, 2);
  FillEccentricityGrid(grid, job, false);
  EXPECT_EQ(grid.Cell(8, 3), " 0.10000");
  const Job before = job;
  AppSettings().SoundOnWarnings = true;
  // A blank value is refused with 1153 and not read as 0, which would wipe existing offsets
  // unnoticed.
  EXPECT_FALSE(GenerateEccentricity(job, "1-2", "  ", 0, ui));
  EXPECT_EQ(Numbers(), std::vector<int>{1153});
  EXPECT_EQ(ui.beeps, 1);
  EXPECT_FALSE(GenerateEccentricity(job, "1-9", "1", 0, ui));
  EXPECT_EQ(job, before);
}

TEST_F(ConnectionGrids, SpringCellsFixedMarkPerLanguage) {
  // The mark is found in either case and with blanks around it. Only the current language's letter
  // counts, so v reads as 0 here.
  EXPECT_EQ(SpringFromCell("f"), FreeMarker);
  EXPECT_EQ(SpringFromCell(" F "), FreeMarker);
  EXPECT_EQ(SpringFromCell("v"), 0.0);
  EXPECT_EQ(SpringCellText(FreeMarker), "  F");
  // A very large spring is still a number; only the marker value itself shows the letter.
  EXPECT_EQ(SpringCellText(1e28), GridReal(1e28, 10, 3));
  EXPECT_EQ(SpringCellText(12.5), "    12.500");
  SetLanguage(CurrentLanguage(), 1);
  EXPECT_EQ(SpringFromCell("v"), FreeMarker);
  EXPECT_EQ(SpringFromCell("F"), 0.0);  // no mark in Dutch
  EXPECT_EQ(SpringCellText(FreeMarker), "  V");
}

TEST_F(ConnectionGrids, SpringUnitsOfEveryUnitSystem) {
  const std::tuple<bool, int, const char*, const char*> cases[] = {
      {true, 1, "[kN/m]", "[kN.m/rad]"},    {true, 2, "[kN/mm]", "[kN.mm/rad]"},
      {true, 3, "[N/m]", "[N.m/rad]"},      {true, 4, "[N/mm]", "[N.mm/rad]"},
      {false, 1, "[lb/in]", "[lb.in/rad]"}, {false, 3, "[lb/yd]", "[lb.yd/rad]"},
      {false, 5, "[cwt/ft]", "[cwt.ft/rad]"}};
  for (const auto& [iso, no, force, moment] : cases) {
    // The cast is needed because braces do not accept an int that might not fit the smaller field.
    const TUnitSystem u{iso, static_cast<std::uint8_t>(no)};
    EXPECT_EQ(SpringForceUnit(u), force);
    EXPECT_EQ(SpringMomentUnit(u), moment);
  }
}

TEST_F(ConnectionGrids, SpringCountBoxClampsToTheNodes) {
  Job job = Line3D(12, 11);
  InputGrid grid(SpringGridCols, 3, 1, 2);
  FillSpringGrid(grid, job);
  // The blanks do not end the number: a single 9 would fit within the 12 nodes, so the digits are
  // read together, exceed the limit and are cut to 12.
  EXPECT_EQ(ApplySpringCountBox("9 9 9", grid, job, ui), 12);
  EXPECT_EQ(job.SpringNodeCount, 12);
  ASSERT_EQ(ui.events.size(), 1u);
  EXPECT_EQ(ui.events[0].text, "Input not more than  12 nodes.");
  // Spring rows count from 1, so 12 springs need 13 entries. In the grid, spring 12 stands in row
  // 13, after two header rows.
  EXPECT_EQ(job.SpringNodes.Nodes.size(), 13u);
  EXPECT_EQ(grid.Cell(0, 13), " 12");
  EXPECT_EQ(ApplySpringCountBox("", grid, job, ui), 0);
}

TEST_F(ConnectionGrids, SpringOkChecksRowsUntilTheFirstFaultyOne) {
  Job job = Line3D(4, 3);
  job.SpringNodeCount = 3;
  SizeSpringNodes(job);
  InputGrid grid(SpringGridCols, 3, 1, 2);
  FillSpringGrid(grid, job);
  grid.SetCell(1, 2, "2");
  // Grid row r holds spring r - 1. Column 1 is the node, and column c above 1 goes into
  // Constants[r - 1][c - 1], so this 5 is read back below as Constants[1][1].
  grid.SetCell(2, 2, "5");
  grid.SetCell(1, 3, "0");
  grid.SetCell(3, 3, "-5");
  grid.SetCell(6, 3, "-1");
  grid.SetCell(1, 4, "3");
  grid.SetCell(2, 4, "-7");  // after the faulty row: no message
  // Spring 2 has three faults, a node of 0 and negatives in columns 3 and 6, and each is reported.
  // Spring 3 is not looked at, so its -7 stays unmentioned.
  EXPECT_FALSE(CheckAndStoreSprings(grid, job, ui));
  ASSERT_EQ(ui.events.size(), 3u);
  EXPECT_EQ(ui.events[0].text, Text(2937) + "2" + Text(2938));
  EXPECT_EQ(ui.events[1].text, Text(2937) + "2" + Text(2939) + "3" + Text(2940));
  EXPECT_EQ(ui.events[2].text, Text(2937) + "2" + Text(2939) + "6" + Text(2940));
  EXPECT_EQ(ui.beeps, 3);
  // Rows before the faulty one are already stored when the check fails, while nothing of the
  // faulty row or those after it is. A refused OK can therefore leave the job partly updated.
  EXPECT_EQ(job.SpringNodes.Nodes[1], 2);
  EXPECT_EQ(job.SpringNodes.Constants[1][1], 5.0);
  EXPECT_EQ(job.SpringNodes.Nodes[2], 0);   // not stored
  EXPECT_EQ(job.SpringNodes.Nodes[3], 0);
  grid.SetCell(1, 3, "4");
  grid.SetCell(3, 3, "1");
  grid.SetCell(6, 3, "F");
  grid.SetCell(2, 4, "7");
  ui.events.clear();
  EXPECT_TRUE(CheckAndStoreSprings(grid, job, ui));
  EXPECT_TRUE(ui.events.empty());
  EXPECT_EQ(job.SpringNodes.Constants[2][5], FreeMarker);
  EXPECT_FALSE(SpringOnPrescribedNode(job));
  // Spring 2 now sits on node 4, so one prescribed component there is enough to be found.
  job.NodeSupports[4][2] = 0.0;
  EXPECT_TRUE(SpringOnPrescribedNode(job));
  job.NodeSupports.resize(3);  // a missing support row counts as free
  EXPECT_FALSE(SpringOnPrescribedNode(job));
}

TEST_F(ConnectionGrids, SpringGeneratorRewritesOnlyItsOwnLastRows) {
  Job job = Line3D(6, 5);
  SpringNodeGenerator gen;
  ASSERT_TRUE(gen.Generate(job, "1-4", "100", 0, ui));
  // The generator remembers its last range. As those rows are still the last ones, a second
  // component goes into the same four rows instead of adding four more.
  ASSERT_TRUE(gen.Generate(job, "1-4", "200", 1, ui));
  ASSERT_EQ(job.SpringNodeCount, 4);
  for (int r = 1; r <= 4; ++r) {
    EXPECT_EQ(job.SpringNodes.Nodes[static_cast<std::size_t>(r)], r);
    EXPECT_EQ(job.SpringNodes.Constants[static_cast<std::size_t>(r)][1], 100.0);
    EXPECT_EQ(job.SpringNodes.Constants[static_cast<std::size_t>(r)][2], 200.0);
  }
  // A different range is appended, as rows 5 and 6. F stores the marker, and component 2 lands in
  // Constants[][3].
  ASSERT_TRUE(gen.Generate(job, "5-6", "F", 2, ui));
  EXPECT_EQ(job.SpringNodeCount, 6);
  EXPECT_EQ(job.SpringNodes.Constants[6][3], FreeMarker);
  // A row added by hand since: the same range appends.
  job.SpringNodeCount = 7;
  SizeSpringNodes(job);
  job.SpringNodes.Nodes[7] = 3;
  ASSERT_TRUE(gen.Generate(job, "5-6", "1", 0, ui));
  // Seven rows plus two new ones. Row 7, added by hand, is no longer the generator's own and must
  // not be overwritten.
  EXPECT_EQ(job.SpringNodeCount, 9);
  EXPECT_EQ(job.SpringNodes.Nodes[7], 3);
  EXPECT_EQ(job.SpringNodes.Nodes[9], 6);
  const Job before = job;
  EXPECT_FALSE(gen.Generate(job, "1-2", "-5", 0, ui));
  EXPECT_FALSE(gen.Generate(job, "1-2", " ", 0, ui));
  EXPECT_FALSE(gen.Generate(job, "0-2", "5", 0, ui));
  EXPECT_EQ(job, before);
  // In order: a negative constant, a blank one, and a list that starts below 1.
  EXPECT_EQ(Numbers(), (std::vector<int>{982, 981, 1123}));
}

TEST_F(ConnectionGrids, FoundationRefillInsertsAndDeletes) {
  Job job = Line3D(7, 6);
  job.SpringBeamCount = 3;
  SizeFoundation(job);
  // The foundation arrays count from 0. Beams 4, 5 and 6 get Y moduli 10, 11 and 12, so a modulus
  // tells which beam it belongs to after rows move.
  for (int p = 0; p < 3; ++p) {
    job.SpringBeams.Beams[static_cast<std::size_t>(p)] = 4 + p;
    job.SpringBeams.Moduli[static_cast<std::size_t>(p)] = {0, 10.0 + p, 0};
  }
  InputGrid grid(FoundationGridCols, 3, 1, 2);
  const auto beams = [&] {
    std::vector<std::int32_t> b;
    for (int r = 2; r < grid.RowCount(); ++r) b.push_back(CellWholeNumber(grid.Cell(1, r)));
    return b;
  };
  // The count is changed before the refill. The last two arguments are the position to insert at
  // and the position to delete, counted from 1, with 0 for none. Inserting at 2 puts an empty row
  // after beam 4, and beam 6 moves down to row 5 with its 12.00.
  job.SpringBeamCount = 4;
  FillFoundationGrid(grid, job, 2, 0);
  EXPECT_EQ(beams(), (std::vector<std::int32_t>{4, 0, 5, 6}));
  EXPECT_EQ(grid.Cell(2, 3), "       0.00");
  EXPECT_EQ(grid.Cell(2, 5), "      12.00");
  // The refill moves rows in the grid only, so storing has to follow before the next count change.
  StoreFoundationGrid(grid, job);
  EXPECT_EQ(job.SpringBeams.Beams, (std::vector<std::int32_t>{4, 0, 5, 6, 0}));
  job.SpringBeamCount = 3;
  // Deleting position 1 drops beam 4, and the empty row becomes the first.
  FillFoundationGrid(grid, job, 0, 1);
  EXPECT_EQ(beams(), (std::vector<std::int32_t>{0, 5, 6}));
  StoreFoundationGrid(grid, job);
  EXPECT_EQ(std::vector<std::int32_t>(job.SpringBeams.Beams.begin(), job.SpringBeams.Beams.begin() + 3),
            (std::vector<std::int32_t>{0, 5, 6}));
  // The modulus 12 is still with beam 6, so both columns moved together.
  EXPECT_EQ(job.SpringBeams.Moduli[2][1], 12.0);
}

TEST_F(ConnectionGrids, FoundationDeactivationCorrectsAndNeverBeeps) {
  Job job = Line3D(7, 6);
  job.SpringBeamCount = 3;
  InputGrid grid(FoundationGridCols, 3, 1, 2);
  FillFoundationGrid(grid, job);
  // Beam 0 is raised to 1 and beam 11 lowered to 6, the number of beams, each with a message. The
  // third row is a valid beam 2 without a modulus; it is reported as well.
  grid.SetCell(1, 2, "0");
  grid.SetCell(2, 2, "5");
  grid.SetCell(1, 3, "11");
  grid.SetCell(3, 3, "5");
  grid.SetCell(1, 4, "2");
  FoundationDeactivationChecks(grid, job, ui);
  ASSERT_EQ(ui.events.size(), 3u);
  EXPECT_EQ(ui.events[0].text, Text(410) + "  1" + Text(439));
  EXPECT_EQ(ui.events[1].text, Text(410) + "  2" + Text(412) + "  6");
  EXPECT_EQ(ui.events[2].text, Text(416) + "2" + Text(417) + "3" + Text(3037) + Text(419));
  EXPECT_EQ(ui.beeps, 0);
  EXPECT_EQ(grid.Cell(1, 2), "  1");
  EXPECT_EQ(grid.Cell(1, 3), "  6");
  // The corrected numbers go into the job as well as into the cells.
  EXPECT_EQ(job.SpringBeams.Beams[0], 1);
  EXPECT_EQ(job.SpringBeams.Beams[1], 6);
}

TEST_F(ConnectionGrids, FoundationOkFirstErrorThenFirstDuplicate) {
  Job job = Line3D(9, 8);
  job.SpringBeamCount = 2;
  InputGrid grid(FoundationGridCols, 3, 1, 2);
  FillFoundationGrid(grid, job);
  grid.SetCell(1, 2, "3");
  // One modulus above 0 is enough for a row to pass; only a row with both at 0 is refused.
  grid.SetCell(3, 2, "10");  // Y 0 with Z 10 passes
  grid.SetCell(1, 3, "4");   // both 0: refused
  EXPECT_FALSE(CheckFoundationRows(grid, job, ui));
  EXPECT_EQ(ui.events.back().text, Text(416) + "4" + Text(417) + "2" + Text(3041) + Text(419));
  grid.SetCell(2, 3, "1");
  ui.events.clear();
  EXPECT_TRUE(CheckFoundationRows(grid, job, ui));
  StoreFoundationGrid(grid, job);
  ASSERT_TRUE(GenerateFoundationBeams(job, "2-3", "50", "0", ui));
  // Unlike the spring generator, this one appends each time: 2 rows plus twice 2 give 6. The same
  // call twice is how the test obtains duplicate beams.
  ASSERT_TRUE(GenerateFoundationBeams(job, "2-3", "50", "0", ui));
  EXPECT_EQ(job.SpringBeamCount, 6);
  EXPECT_EQ(job.SpringBeams.Beams[5], 3);
  EXPECT_EQ(job.SpringBeams.Moduli[4][1], 50.0);
  FillFoundationGrid(grid, job);
  EXPECT_FALSE(CheckFoundationRows(grid, job, ui));
  // The beams are now 3, 4, 2, 3, 2, 3. The first entry has a later twin, so beam 3 is named.
  EXPECT_EQ(ui.events.back().text, Text(347) + "3" + Text(421) + Text(422));
  // The result is the index of the earliest entry that occurs again later. The 5 at index 0 wins
  // although the two 7s stand closer together.
  EXPECT_EQ(FirstDuplicateIndex({5, 7, 7, 5}), 0);
  EXPECT_EQ(FirstDuplicateIndex({1, 2, 3}), -1);
  EXPECT_EQ(FirstDuplicateIndex({1, 2, 3, 2}), 1);
}

TEST_F(ConnectionGrids, MassUnitsOfEveryUnitSystem) {
  // Metric systems use kg throughout and only the length in the inertia unit changes. The other
  // systems take lb for 1 to 3 and cwt for 4 to 6.
  const std::tuple<bool, int, const char*, const char*> cases[] = {
      {true, 1, "  [kg]", "      [kg.m2]"},    {true, 2, "  [kg]", "      [kg.mm2]"},
      {true, 3, "  [kg]", "      [kg.m2]"},    {true, 4, "  [kg]", "      [kg.mm2]"},
      {false, 1, "  [lb]", "      [lb.in2]"},  {false, 2, "  [lb]", "      [lb.ft2]"},
      {false, 3, "  [lb]", "      [lb.yd2]"},  {false, 4, "  [cwt]", "      [cwt.in2]"},
      {false, 5, "  [cwt]", "      [cwt.ft2]"}, {false, 6, "  [cwt]", "      [cwt.yd2]"}};
  for (const auto& [iso, no, mass, inertia] : cases) {
    Job job = Line3D(2, 1);
    job.UnitSystem = {iso, static_cast<std::uint8_t>(no)};
    InputGrid grid(MassGridCols, 4, 1, MassHeaderRows);
    FillMassGrid(grid, job);
    EXPECT_EQ(grid.Cell(1, 2), mass);
    EXPECT_EQ(grid.Cell(4, 2), inertia);
  }
}

TEST_F(ConnectionGrids, MassOkStopsAtAMassAndGoesOnAfterAnInertia) {
  Job job = Line3D(3, 2);
  job.NodeMasses.clear();
  InputGrid grid(MassGridCols, 4, 1, MassHeaderRows);
  FillMassGrid(grid, job);
  // Three header rows plus three nodes, so node n is in row n + 2.
  EXPECT_EQ(grid.RowCount(), 6);
  EXPECT_TRUE(CheckAndStoreMasses(grid, job, ui));
  // A grid of zeros is accepted and counts as having no masses.
  EXPECT_FALSE(job.MassesPresent);
  // Row 4 is node 2. A negative mass ends the check at once, so the bad inertia of node 3 in row 5
  // is neither reported nor stored.
  grid.SetCell(1, 4, "-1");
  grid.SetCell(4, 5, "-5");
  EXPECT_FALSE(CheckAndStoreMasses(grid, job, ui));
  EXPECT_EQ(Numbers(), std::vector<int>{1592});
  EXPECT_EQ(ui.events[0].text, Text(1592) + "2");
  EXPECT_EQ(job.NodeMasses[2][3], 0.0);  // node 3 not read
  // The flag is set even though the check refused the grid.
  EXPECT_TRUE(job.MassesPresent);
  ui.events.clear();
  grid.SetCell(1, 4, "1");
  grid.SetCell(4, 5, "0");
  grid.SetCell(3, 4, "-1");
  grid.SetCell(2, 5, "-2");
  // Negative inertias at nodes 2 and 3 are both reported, as the loop carries on after an inertia
  // error and the refusal comes at the end.
  EXPECT_FALSE(CheckAndStoreMasses(grid, job, ui));
  EXPECT_EQ(Numbers(), (std::vector<int>{1593, 1593}));
  EXPECT_EQ(ui.events[1].text, Text(1593) + "3");
}

}  // namespace
}  // namespace quorv::connection_grids_3d_test
