// The beam connections as the connections grid reads, shows and checks
// them, and their generation for a range of beams.
#include "input2d/connection_input.h"

#include <gtest/gtest.h>

#include "grids/input_grid.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/support_dofs_2d.h"

namespace quorv::connection_input_test {
namespace {

// A rigid connection is stored as the same marker value that stands for a free support component.
constexpr double Fixed = FreeMarker;

// Beams between the given nodes, all ends rigid.
Job Frame(int nodes, std::initializer_list<std::array<NodeNumber, 2>> beams) {
  // NodeSupports has one element more than NodeCoords because it is indexed by node number from 1,
  // so element 0 stays unused. The supports start free, and a test that needs a prescribed
  // component sets it to 0 itself.
  Job job;
  job.NodeCount = nodes;
  job.NodeCoords.resize(static_cast<std::size_t>(nodes));
  job.NodeSupports.resize(static_cast<std::size_t>(nodes) + 1);
  for (auto& s : job.NodeSupports) s.fill(FreeMarker);
  for (const auto& b : beams) job.BeamNodes.push_back(b);
  // Set before SizeConnectionArrays, which is given nothing but the job to take its sizes from.
  job.BeamCount = static_cast<int>(job.BeamNodes.size());
  SizeConnectionArrays(job);
  return job;
}

InputGrid GridOf(const Job& job) {
  InputGrid grid(7, job.BeamCount + 2, 1, 2);
  for (int b = 1; b <= job.BeamCount; ++b) {
    const auto t = ConnectionRowTexts(job.BeamEndStiffness2D[static_cast<std::size_t>(b - 1)]);
    grid.SetCell(2, b + 1, t[0]);
    grid.SetCell(3, b + 1, t[1]);
    grid.SetCell(5, b + 1, t[2]);
    grid.SetCell(6, b + 1, t[3]);
  }
  return grid;
}

class ConnectionTest : public ::testing::Test {
 protected:
  // The members are constructed before SetUp runs, so settingsScope already exists when the
  // settings are reset to their defaults.
  void SetUp() override { AppSettings() = Settings(); }
  ScopedSettings settingsScope;
  ScopedLanguage language{2};
  RecordingUserInterface ui;
};

TEST_F(ConnectionTest, DisplayAndColourTags) {
  // The first four values are flexural I, axial I, flexural J and axial J, the order in which the
  // row texts come back.
  TBeamEndStiffness2D s{1e28, 1e28, 0.0, 1e28, false, false, false, false};
  const auto t = ConnectionRowTexts(s);
  EXPECT_EQ(t[0], "    F");
  EXPECT_EQ(t[1], "    F");  // 1e28 at I is fixed ...
  EXPECT_EQ(t[2], "    H");
  EXPECT_EQ(t[3], FormatFixed(1e28, 8, 5));  // ... at J a number
  // At J the limit for showing "F" lies above 1e28: 1.1e28 is shown as fixed, while 1e28 itself
  // was still printed as a number.
  s = {-1.5, 2500, 1.1e28, 1.1e28, false, false, false, false};
  EXPECT_EQ(ConnectionRowTexts(s)[0], "-1.50000");
  EXPECT_EQ(ConnectionRowTexts(s)[1], "2500.00000");
  EXPECT_EQ(ConnectionRowTexts(s)[3], "    F");
  // The colour goes by the letter, ignoring blanks and case, and a zero written as a number stays
  // black although it means the same stiffness as a hinge.
  EXPECT_EQ(ConnectionCellColour("  h "), ConnectionColour::Red);
  EXPECT_EQ(ConnectionCellColour("    F"), ConnectionColour::Green);
  EXPECT_EQ(ConnectionCellColour(" 0.00000"), ConnectionColour::Black);
  // The second argument chooses between a rotational unit, such as kN.m/rad, and a force per
  // length, such as cwt/ft.
  EXPECT_EQ(ConnectionUnitRow({true, 1}, true), "  [kN.m/rad]");
  EXPECT_EQ(ConnectionUnitRow({false, 5}, false), "  [cwt/ft]");
  EXPECT_EQ(ConnectionGenerationUnit({true, 4}, true), "[N.mm]");
  EXPECT_EQ(ConnectionGenerationUnit({false, 3}, false), "[lb/yd]");
}

TEST_F(ConnectionTest, ReadingTableAndHingeCodes) {
  struct Case {
    int language;
    std::array<std::string, 4> cells;  // columns 2, 3, 5, 6
    std::array<double, 4> stored;
    bool plasticI, plasticJ;
  };
  // The letters follow the language: "V" is fixed in Dutch but unreadable in English, where it
  // gives 0. Blank cells, unknown letters and a number too large for a double, such as 1e400, are
  // stored as 0 as well.
  const Case cases[] = {
      {2, {"f", " F ", "h", "H"}, {Fixed, Fixed, 0, 0}, false, true},
      {2, {"V", "S", "125.5", "2e3"}, {0, 0, 125.5, 2000}, true, true},  // not English letters
      {1, {"v", "V", "s", "x"}, {Fixed, Fixed, 0, 0}, false, true},      // Dutch letters
      {3, {"F", "f", "h", "2"}, {Fixed, Fixed, 0, 2}, false, true},      // German: F and H
      {2, {"", "   ", "1e400", "-3"}, {0, 0, 0, -3}, true, true},
  };
  for (const Case& c : cases) {
    ScopedLanguage l(c.language);
    Job job = Frame(2, {{1, 2}});
    // Both flags start set so that clearing them can be seen. A fixed letter in the flexural cell
    // clears the flag of its own end, while a hinge, a number or an unreadable text leaves it.
    job.BeamEndStiffness2D[0].PlasticHingeI = job.BeamEndStiffness2D[0].PlasticHingeJ = true;
    InputGrid grid = GridOf(job);
    const int cols[] = {2, 3, 5, 6};
    for (int k = 0; k < 4; ++k) grid.SetCell(cols[k], 2, c.cells[static_cast<std::size_t>(k)]);
    ReadConnections(job, grid);
    const TBeamEndStiffness2D& s = job.BeamEndStiffness2D[0];
    EXPECT_EQ(s.FlexuralI, c.stored[0]) << c.cells[0];
    EXPECT_EQ(s.AxialI, c.stored[1]) << c.cells[1];
    EXPECT_EQ(s.FlexuralJ, c.stored[2]) << c.cells[2];
    EXPECT_EQ(s.AxialJ, c.stored[3]) << c.cells[3];
    EXPECT_EQ(s.PlasticHingeI, c.plasticI) << c.cells[0];
    EXPECT_EQ(s.PlasticHingeJ, c.plasticJ) << c.cells[2];
  }

  // Row 2 is beam 1, row 3 beam 2 and row 4 beam 3. In a list entry the second number is 1 for a
  // hinge at I, 2 at J and 3 at both ends, so beam 3 gives one entry and beam 4 none.
  Job job = Frame(4, {{1, 2}, {2, 3}, {3, 4}, {1, 4}});
  InputGrid grid = GridOf(job);
  grid.SetCell(2, 2, "H");
  grid.SetCell(5, 3, "h");
  grid.SetCell(2, 4, "H");
  grid.SetCell(5, 4, "H");
  ReadConnections(job, grid);
  // The list is built from the stored stiffnesses, so it has to come after the cells have been
  // read.
  ListBeamEndReleases2D(job);
  ASSERT_EQ(job.HingeCount, 3);
  EXPECT_EQ(job.HingeList[0], (THingeEntry{1, 1}));
  EXPECT_EQ(job.HingeList[1], (THingeEntry{2, 2}));
  EXPECT_EQ(job.HingeList[2], (THingeEntry{3, 3}));
}

TEST_F(ConnectionTest, CheckMessages) {
  const auto b = [](double fi, double ai, double fj, double aj) {
    return TBeamEndStiffness2D{fi, ai, fj, aj, false, false, false, false};
  };
  struct Case {
    const char* what;
    Job job;
    std::vector<ConnectionMessage> expected;
  };
  std::vector<Case> cases;
  {
    Job j = Frame(4, {{1, 2}, {2, 3}, {3, 4}});
    j.BeamEndStiffness2D[2] = b(-5, Fixed, Fixed, Fixed);
    cases.push_back({"negative flexural at I of beam 3", j, {{2594, Text(2594) + "3" + Text(1537)}}});
  }
  {
    Job j = Frame(3, {{1, 2}, {2, 3}});
    j.BeamEndStiffness2D[0] = b(Fixed, 0, Fixed, Fixed);  // "h" in an axial cell reads 0
    j.BeamEndStiffness2D[1] = b(Fixed, Fixed, Fixed, -1);
    cases.push_back({"axial 0 or below", j,
                     {{1452, Text(1452) + "1" + Text(1453)}, {1454, Text(1454) + "2" + Text(1453)}}});
  }
  {
    Job j = Frame(3, {{1, 2}, {2, 3}});
    j.BeamEndStiffness2D[1].FlexuralJ = 0;  // node 3 reached by one hinged end
    cases.push_back({"one hinged end", j, {{1458, Text(1458) + "2" + Text(1459) + "3" + Text(1460)}}});
  }
  // Reads as node 2, 3 ends, node 2: the joint number, the number of beam ends that meet there,
  // and the joint again.
  const std::string allHinged = Text(1461) + "2" + Text(1462) + "3" + Text(1463) + "2";
  for (bool prescribed : {true, false}) {
    Job j = Frame(4, {{1, 2}, {2, 3}, {4, 2}});
    j.BeamEndStiffness2D[0].FlexuralJ = 0;
    j.BeamEndStiffness2D[1].FlexuralI = 0;
    j.BeamEndStiffness2D[2].FlexuralJ = 0;
    // Component 2 of the support is the rotation; 0 prescribes it and changes the tail of the
    // message.
    j.NodeSupports[2][2] = prescribed ? 0.0 : FreeMarker;
    cases.push_back({prescribed ? "all hinged, rotation prescribed" : "all hinged, rotation free", j,
                     {{1461, allHinged + (prescribed ? Text(1464) + "2" + Text(2597) : Text(1466))}}});
    // The case above already holds its own copy of the job, so this switch affects the next case
    // alone, where the message is expected to disappear.
    j.CalculateShearWalls = true;
    cases.push_back({"all hinged with walls", j, {}});
  }
  {
    Job j = Frame(3, {{1, 1}});  // a beam from 1 to 1 counts twice; node 2 and 3 are loose
    j.BeamEndStiffness2D[0].FlexuralI = 0;
    cases.push_back({"loose nodes pass, both ends at one node", j, {}});
    j.BeamEndStiffness2D[0].FlexuralJ = 0;
    cases.push_back({"both ends hinged at one node", j,
                     {{1461, Text(1461) + "1" + Text(1462) + "2" + Text(1463) + "1" + Text(1466)}}});
  }
  {
    Job j = Frame(2, {{1, 9}});  // a node outside the job is not counted
    cases.push_back({"node out of range", j, {}});
  }
  for (const Case& c : cases) EXPECT_EQ(CheckConnections(c.job), c.expected) << c.what;
}

TEST_F(ConnectionTest, SnapshotRestoresRecordsAndHingeList) {
  Job job = Frame(3, {{1, 2}, {2, 3}});
  job.BeamEndStiffness2D[0] = {0, Fixed, Fixed, Fixed, false, false, true, true};
  job.BeamEndStiffness2D[1].PlasticHingeI = true;
  ListBeamEndReleases2D(job);
  // A full copy to compare with, since the snapshot itself is what is being tested.
  const Job opening = job;
  const ConnectionSnapshot snapshot = TakeConnectionSnapshot(job);
  MakeAllConnectionsFixed(job);
  // Empties the hinge list first, so that the list found after the restore must come from the
  // restore. No listing call follows it.
  ListBeamEndReleases2D(job);
  EXPECT_EQ(job.HingeCount, 0);
  EXPECT_FALSE(job.BeamEndStiffness2D[1].PlasticHingeI);
  RestoreConnectionSnapshot(job, snapshot);
  EXPECT_EQ(job.BeamEndStiffness2D, opening.BeamEndStiffness2D);
  // The zero flexural stiffness of beam 1 is the one release; the plastic-hinge flag on beam 2
  // adds none.
  EXPECT_EQ(job.HingeCount, 1);
  EXPECT_EQ(job.HingeList, opening.HingeList);
}

TEST_F(ConnectionTest, Generation) {
  struct Case {
    const char* what;
    // Chooses the stiffness to write: 0 flexural I, 1 axial I, 2 flexural J, 3 axial J, matching
    // the order of `values` below.
    int type;
    std::string value, range;
    std::vector<int> messages;
    std::vector<int> changed;  // beams whose chosen stiffness became `stored`
    double stored;
  };
  // A range mixes single beams and spans in free order, and 10-7 runs downwards. "1,11" names a
  // valid beam first, yet beam 1 must stay unchanged, so the whole range is checked before
  // anything is written.
  const Case cases[] = {
      {"hinges, lower case", 0, "h", "3,4,7-10,2", {}, {3, 4, 7, 8, 9, 10, 2}, 0.0},
      {"downwards", 2, "5", "10-7", {}, {10, 9, 8, 7}, 5.0},
      {"blanks removed", 1, " 2.5e4 ", "1", {}, {1}, 25000.0},
      {"empty value", 0, "   ", "1-3", {1237}, {}, 0.0},
      {"H at an axial type", 3, "H", "1-3", {1238}, {}, 0.0},
      {"bad range", 0, "H", "1-2-3", {4378}, {}, 0.0},
      {"beyond the count", 0, "H", "1,11", {1124}, {}, 0.0},
      {"empty range", 0, "H", "", {}, {}, 0.0},
  };
  for (const Case& c : cases) {
    Job job = Frame(11, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 10}, {10, 11}});
    job.BeamEndStiffness2D[6].PlasticHingeI = true;
    const Job before = job;
    RecordingUserInterface u;
    const GenerationResult r = GenerateConnections(job, c.type, c.value, c.range, u);
    EXPECT_EQ(u.TextNumbers(), c.messages) << c.what;
    // An empty range counts as generated: no message and no change.
    EXPECT_EQ(r == GenerationResult::Generated, c.messages.empty()) << c.what;
    // Text 1238, for a hinge letter at an axial type, comes without a beep; the other three
    // refusals beep once.
    EXPECT_EQ(u.beeps, c.messages == std::vector<int>{1237} || c.messages == std::vector<int>{4378} ||
                               c.messages == std::vector<int>{1124}
                           ? 1
                           : 0)
        << c.what;
    for (int b = 1; b <= 10; ++b) {
      const auto& s = job.BeamEndStiffness2D[static_cast<std::size_t>(b - 1)];
      const double values[] = {s.FlexuralI, s.AxialI, s.FlexuralJ, s.AxialJ};
      const bool listed = std::find(c.changed.begin(), c.changed.end(), b) != c.changed.end();
      EXPECT_EQ(values[c.type], listed ? c.stored : Fixed) << c.what << " beam " << b;
    }
    if (c.changed.empty()) {
      EXPECT_EQ(job.BeamEndStiffness2D, before.BeamEndStiffness2D) << c.what;
    }
  }
  // The fixed letter clears the plastic-hinge flag of the end it makes rigid.
  Job job = Frame(3, {{1, 2}, {2, 3}});
  // Type 2 addresses end J, so the flag and the hinge are set on that end of beam 2.
  job.BeamEndStiffness2D[1].PlasticHingeJ = true;
  job.BeamEndStiffness2D[1].FlexuralJ = 0;
  ASSERT_EQ(GenerateConnections(job, 2, "f", "2", ui), GenerationResult::Generated);
  EXPECT_EQ(job.BeamEndStiffness2D[1].FlexuralJ, Fixed);
  EXPECT_FALSE(job.BeamEndStiffness2D[1].PlasticHingeJ);
}

}  // namespace
}  // namespace quorv::connection_input_test
