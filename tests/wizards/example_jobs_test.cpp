// The built-in examples against their tables (typed here again, in both
// unit versions), the design list read from small section tables, and the
// round trip of every example through the job-file writers and readers.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <QDir>
#include <iostream>
#include <string>
#include <vector>

#include "../shell/shell_test_support.h"
#include "job_diff.h"
#include "dynamics/wall_mesher.h"
#include "jobfile/job_file_2d.h"
#include "jobfile/job_file_3d.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "runcontrol/input_check.h"
#include "wizards/example_jobs.h"

namespace quorv::example_jobs_test {
namespace {

using shell_test::FakeShellWindow;

// Builds each built-in example and compares the resulting job with tables typed in again, for
// metric and imperial units. The builders fill the job and the program state, and through the
// environment they reach the settings store, the main window and the message interface, which the
// fixture supplies as test objects. Separate tests feed small section tables to the design list
// reader, covering unit conversion, ratios and broken input. Last, every example is written, read,
// written again and put through the input check.
constexpr double kFree = FreeMarker;

struct ExampleFixture : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    SetLanguage(CurrentLanguage(), 2);
    env.window = &window;
    env.store = &store;
    env.ui = &ui;
    // Nothing exists at this path, so unless a test changes it the section table comes from the
    // program's own folder set below.
    env.sectionsFolder = Path("none/");
    env.fixedSectionsFolder = std::string(QUORV_RESOURCES_DIR) + "/sections/";
  }
  std::string Path(const std::string& name) const {
    return dir.filePath(QString::fromStdString(name)).toStdString();
  }
  // Unit number 3 is one the examples do not keep: the builders must set it to 1 and leave only
  // the metric flag as it was.
  void Units(bool metric) { job.UnitSystem = {metric, 3}; }
  // Binary mode keeps the \r\n line ends as typed. The stream is closed when the statement ends,
  // so the returned path can be read at once.
  std::string Write(const std::string& name, const std::string& text) {
    std::ofstream(Path(name), std::ios::binary) << text;
    return Path(name);
  }

  // Must stay declared above the store, whose initializer takes its path from this folder; members
  // are initialized in order of declaration.
  QTemporaryDir dir;
  SettingsStore store{dir.filePath(QStringLiteral("quorv.ini"))};
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  FakeShellWindow window;
  ExampleEnvironment env;
};

// Keeps the order of the messages, so a comparison with a list checks their numbers, their
// sequence and that none was repeated.
std::vector<int> MessagesShown(const RecordingUserInterface& ui) {
  std::vector<int> numbers;
  for (const auto& e : ui.events) numbers.push_back(e.textNo);
  return numbers;
}

// ---- The static example ------------------------------------------------------------

struct NodeRow {
  double x, y;
};
const NodeRow kStaticNodesM[] = {{0, 9},   {0, 3},    {-0.15, 0}, {6.15, 0}, {6, 3},
                                 {6, 9},   {6.15, 1.5}, {10, 5.5}, {10, 9}};
// Rounded inch values and not exact conversions: 1.5 m is 59.055 in but stands here as 59.0. A
// builder that multiplied the metric table by a factor would fail the comparison.
const NodeRow kStaticNodesIn[] = {{0, 354.3},     {0, 118.1},     {-5.9, 0},
                                  {242.1, 0},     {236.2, 118.1}, {236.2, 354.3},
                                  {242.1, 59.0},  {393.7, 216.5}, {393.7, 354.3}};

TEST_F(ExampleFixture, StaticExampleFollowsItsTablesInBothUnitVersions) {
  for (const bool metric : {true, false}) {
    SCOPED_TRACE(metric ? "metric" : "imperial");
    // Job, state and window start anew in each pass. With the old window the caption update would
    // be counted twice in the second pass.
    job = Job();
    state = ProgramState();
    window = FakeShellWindow();
    Units(metric);
    BuildStaticExample2D(job, state, env);
    EXPECT_EQ(job.UnitSystem.UnitNo, 1);
    EXPECT_EQ(job.UnitSystem.ISO_units, metric);
    EXPECT_EQ(job.HeaderText, Text(2900) + "\r" + Text(2901));
    ASSERT_EQ(job.NodeCount, 9);
    ASSERT_EQ(job.BeamCount, 8);
    // One row more than the nine nodes; node n is in row n - 1 and the last row is spare.
    EXPECT_EQ(job.NodeCoords.size(), 10u);
    for (int n = 1; n <= 9; ++n) {
      const NodeRow& p = (metric ? kStaticNodesM : kStaticNodesIn)[n - 1];
      EXPECT_DOUBLE_EQ(job.NodeCoords[n - 1][0], p.x) << n;
      EXPECT_DOUBLE_EQ(job.NodeCoords[n - 1][1], p.y) << n;
      const std::array<double, 3> support =
          n == 1 || n == 6 ? std::array<double, 3>{0, 0, 0}
          : n == 9         ? std::array<double, 3>{0, 0, kFree}
                           : std::array<double, 3>{kFree, kFree, kFree};
      // Nodes 1 and 6 are clamped, node 9 is pinned and the rest are free. The supports are
      // indexed by node number, the coordinates above by number minus one.
      for (int k = 0; k < 3; ++k) EXPECT_EQ(job.NodeSupports[n][k], support[k]) << n;
    }
    const int pairs[8][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 7}, {5, 7}, {5, 6}, {7, 8}, {8, 9}};
    for (int b = 0; b < 8; ++b) {
      EXPECT_EQ(job.BeamNodes[b][0], pairs[b][0]);
      EXPECT_EQ(job.BeamNodes[b][1], pairs[b][1]);
    }
    // One row per section group: beams 1, 2 and 7.
    struct Row {
      int beam;
      double A, I, W, Iout;
    };
    const std::vector<Row> groups =
        metric ? std::vector<Row>{{1, 0.03, 0.0002, 0.00288, 0.0001},
                                  {2, 0.015, 0.00002, 0.00134, 0.00001},
                                  {7, 0.01, 0.000005, 0.00084, 0.000001}}
               : std::vector<Row>{{1, 46.5, 480.5, 175.7, 240},
                                  {2, 23.25, 48.05, 81.8, 240},
                                  {7, 15.5, 12.0, 51.25, 60}};
    const double E = metric ? 2.1e8 : 2.987e7, rho = metric ? 7850 : 0.28359;
    // Only the first beam of each section group is compared, with W expected both above and under
    // the axis.
    for (const Row& r : groups) {
      const PropertyRow& p = job.BeamProps.PropertyRows[r.beam - 1];
      EXPECT_EQ(p[PropEModulus], E);
      EXPECT_EQ(p[PropVi], r.A);
      EXPECT_EQ(p[PropVj], r.I);
      EXPECT_EQ(p[PropDensity], rho);
      EXPECT_EQ(p[PropModulusAbove], r.W);
      EXPECT_EQ(p[PropModulusUnder], r.W);
      EXPECT_EQ(job.Buckling2D.InertiaOutOfPlane[r.beam - 1], r.Iout);
      for (int c : {6, 7, 10, 11}) EXPECT_EQ(p[c], 0.0);
    }
    for (int b = 1; b <= 8; ++b) {
      EXPECT_TRUE(job.BeamProps.Prismatic[b]);
      EXPECT_TRUE(job.BeamProps.DesignChangeable[b]);
      // The metric version names its beams "Beam 1" to "Beam 8", the imperial one leaves the names
      // empty.
      EXPECT_EQ(job.BeamProps.Descriptions[b - 1], metric ? "Beam " + std::to_string(b) : "");
      EXPECT_FALSE(job.BeamProps.ThreadBeams[b - 1].IsThread);
    }
    EXPECT_EQ(job.BeamProps.ThreadBeams.size(), 8u);
    EXPECT_TRUE(job.BeamProps.PlasticData.empty());
    // The hinge, the offsets and the mass.
    EXPECT_EQ(job.BeamEndStiffness2D[6].FlexuralI, 0.0);
    // In an end stiffness the marker has the opposite sense from a support. Beam 1, which has no
    // hinge, carries it, while 0 at the start of beam 7 is the hinge: no bending stiffness, but
    // the axial connection stays whole.
    EXPECT_EQ(job.BeamEndStiffness2D[6].AxialI, kFree);
    EXPECT_EQ(job.BeamEndStiffness2D[0].FlexuralI, kFree);
    ASSERT_EQ(job.HingeCount, 1);
    EXPECT_EQ(job.HingeList, (std::vector<THingeEntry>{{7, 1}}));
    // The offset equals the step in X between the beam's two nodes: beam 2 goes from x = 0 to
    // -0.15 and beam 5 from 6 to 6.15.
    EXPECT_EQ(job.BeamEccentricities[1][0], metric ? -0.15 : -5.9);
    EXPECT_EQ(job.BeamEccentricities[4][0], metric ? 0.15 : 5.9);
    EXPECT_EQ(job.BeamEccentricities[0][0], 0.0);
    EXPECT_EQ(job.NodeMasses[3][0], metric ? 100 : 220);
    EXPECT_EQ(job.NodeMasses[3][1], metric ? 250 : 900);
    EXPECT_TRUE(job.MassesPresent);
    EXPECT_TRUE(job.EccentricConnectionsPresent);
    EXPECT_TRUE(job.StressCalculation);
    // Base cases, nodal loads and their counts.
    ASSERT_EQ(job.BaseCaseCount, 2);
    EXPECT_EQ(job.BaseCaseTexts[1], Text(2903));
    EXPECT_EQ(job.BaseCaseTexts[2], Text(2904));
    EXPECT_EQ(job.NodalLoadCounts[0], 0);
    EXPECT_EQ(job.NodalLoadCounts[1], 4);
    const std::vector<double>& nodal = job.NodalLoads[1];
    // Three components per node, so 3 * 1 + 1 = 4 is Y of node 2, and 3 * 2 + 2 = 8 is the
    // rotation of node 3.
    EXPECT_EQ(nodal[3 * 1 + 1], metric ? 50 : 11000);
    EXPECT_EQ(nodal[3 * 2 + 2], metric ? -10.5 : -2300);
    EXPECT_EQ(nodal[3 * 4 + 1], metric ? 7 : 1500);
    EXPECT_EQ(nodal[3 * 7 + 0], metric ? -13.5 : -2980);
    // The sum of absolute values shows that no other entry is loaded: 50 + 10.5 + 7 + 13.5 = 81 is
    // used up by the four loads above.
    double sum = 0;
    for (double v : nodal) sum += std::abs(v);
    EXPECT_DOUBLE_EQ(sum, metric ? 50 + 10.5 + 7 + 13.5 : 11000 + 2300 + 1500 + 2980);
    // Folds two checks into one number: 0 * 10 + 1 = 1 means no load in case 1 and a single one in
    // case 2.
    for (const auto* counts : {&job.MomentLoadCounts, &job.TriangularLoadCounts,
                               &job.PointLoadCounts, &job.BlockLoadCounts})
      EXPECT_EQ(((*counts)[0]) * 10 + (*counts)[1], 1);
    EXPECT_EQ(job.DistributedLoadCounts[0], 0);
    EXPECT_EQ(job.DistributedLoadCounts[1], 2);
    EXPECT_EQ(job.TemperatureLoadCounts[1], 0);
    // Index 1 is base case 2 and entry 0 its first load; the beam is stored by its number,
    // starting at 1.
    const auto& p = job.PointLoads[1];
    EXPECT_EQ(p.Beam[0], 3);
    EXPECT_EQ(p.Distance[0], metric ? 4.0 : 157.5);
    EXPECT_EQ(p.Size[0], metric ? 33.5 : 500);
    EXPECT_EQ(p.Angle[0], 90);
    EXPECT_TRUE(p.Global[0]);
    const auto& d = job.DistributedLoads[1];
    EXPECT_EQ(d.Beam[0], 3);
    // The two distributed loads mirror each other, 20 to 9 on beam 3 and 9 to 20 on beam 7. The
    // first is in global axes, the second in those of the beam.
    EXPECT_EQ(d.SizeI[0], metric ? 20 : 112);
    EXPECT_EQ(d.SizeJ[0], metric ? 9 : 50.4);
    EXPECT_TRUE(d.Global[0]);
    EXPECT_EQ(d.Beam[1], 7);
    EXPECT_EQ(d.SizeI[1], metric ? 9 : 50.4);
    EXPECT_EQ(d.SizeJ[1], metric ? 20 : 112);
    EXPECT_EQ(d.Angle[1], 90);
    EXPECT_FALSE(d.Global[1]);
    const auto& bl = job.BlockLoads[1];
    EXPECT_EQ(bl.Beam[0], 7);
    EXPECT_EQ(bl.DistanceLeft[0], metric ? 1.2 : 47);
    EXPECT_EQ(bl.DistanceRight[0], metric ? 3.0 : 118);
    EXPECT_EQ(bl.SizeLeft[0], metric ? 12 : 67);
    EXPECT_EQ(bl.SizeRight[0], metric ? 34 : 190.5);
    EXPECT_TRUE(bl.Global[0]);
    const auto& m = job.MomentLoads[1];
    EXPECT_EQ(m.Beam[0], 2);
    EXPECT_EQ(m.Distance[0], 1.0);
    EXPECT_EQ(m.Size[0], metric ? -25 : -21700);
    const auto& t = job.TriangularLoads[1];
    EXPECT_EQ(t.Beam[0], 6);
    EXPECT_EQ(t.Distance[0], metric ? 3.0 : 118);
    EXPECT_EQ(t.Size[0], metric ? 17.5 : 98);
    EXPECT_EQ(t.Angle[0], 0);
    EXPECT_TRUE(t.Global[0]);
    // The arbitrary loads: every row global at 90 degrees first.
    EXPECT_FALSE(job.ArbitraryLoadsPresent[0]);
    EXPECT_TRUE(job.ArbitraryLoadsPresent[1]);
    // Slot 1 of a row is the angle and the slots after it hold the points. Beams 1 and 3 of case 2
    // are skipped here because they carry the real loads compared below.
    for (int c = 0; c < 2; ++c)
      for (int b = 1; b <= 8; ++b) {
        EXPECT_TRUE(job.ArbitraryLoads.Global[c][b - 1]);
        if (c == 1 && (b == 1 || b == 3)) continue;
        EXPECT_EQ(job.ArbitraryLoads.Points[c][b - 1][1], 90.0);
        for (int k = 2; k < 22; ++k) EXPECT_EQ(job.ArbitraryLoads.Points[c][b - 1][k], 0.0);
      }
    // The angle comes first, then pairs of distance and size. On beam 1 the distance 2.7 appears
    // twice, with 10 and then 35, which makes the load jump at that place.
    const std::vector<double> beam1 =
        metric ? std::vector<double>{0, 1.5, 40, 2.7, 10, 2.7, 35, 4.5, 10}
               : std::vector<double>{0, 59, 224, 106, 56, 106, 196, 177, 56};
    // The last pair lies at the far end of beam 3, which runs from x = -0.15 to 6.15 and so is 6.3
    // long; in inches 5.9 + 242.1 = 248.
    const std::vector<double> beam3 =
        metric ? std::vector<double>{45, 1.0, 40, 2.3, 10, 3.5, 30, 5.0, -15, 6.3, -25}
               : std::vector<double>{45, 39, 224, 90.5, 56, 137.8, 168, 197, -84, 248, -140};
    // Value k sits in slot k + 1. Past the end of the list the slots must be zero: beam 1 has nine
    // values, so slots 10 to 21 are empty.
    for (int k = 0; k < 21; ++k) {
      EXPECT_EQ(job.ArbitraryLoads.Points[1][0][k + 1],
                k < static_cast<int>(beam1.size()) ? beam1[k] : 0.0) << k;
      EXPECT_EQ(job.ArbitraryLoads.Points[1][2][k + 1],
                k < static_cast<int>(beam3.size()) ? beam3[k] : 0.0) << k;
    }
    // The combination.
    ASSERT_EQ(job.CombinationCount, 1);
    EXPECT_EQ(job.CombinationTexts[1], Text(2905));
    EXPECT_EQ(job.CombinationSizes[0], 2);
    EXPECT_EQ(job.CombinationCases[0], (std::vector<std::uint16_t>{1, 2}));
    // Factor 1.7 goes with case 1 and 1.5 with case 2, paired by position in the two lists.
    EXPECT_EQ(job.CombinationFactors[0], (std::vector<double>{1.7, 1.5}));
    // The calculation model's copies.
    ASSERT_EQ(job.CalcSupports.size(), 10u);
    // The calculation works on its own copy of the supports, so the builder has to fill that as
    // well, with the same indexing by node number.
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(job.CalcSupports[n], job.NodeSupports[n]);
    EXPECT_EQ(job.CalcRollAngle.size(), 10u);
    // Ten zeros for nine nodes: the list has its full length although no node rests on a spring.
    EXPECT_EQ(job.SpringNodes.Nodes, std::vector<std::int32_t>(10, 0));
    // The flags, the state and the main window.
    EXPECT_EQ(job.InfluenceLineCount, 0);
    EXPECT_FALSE(job.PlasticHinges);
    EXPECT_FALSE(job.ShearDeformation);
    EXPECT_FALSE(job.ThreadBeamsOn);
    EXPECT_TRUE(state.OutputFileName.empty());
    EXPECT_TRUE(state.Display.CoordinatesEntered);
    EXPECT_FALSE(state.CalculationDone);
    for (const char* item : {"ToolButton5", "BerekeningStarten", "ToolButton7"}) {
      // The item must be found before it is read on the next line, hence ASSERT, which ends the
      // test at a null pointer.
      ASSERT_NE(window.Find(item), nullptr) << item;
      EXPECT_TRUE(window.Find(item)->enabled) << item;
    }
    EXPECT_EQ(window.Count("UpdateUnitsCaptions"), 1);
    // Starts with both fields different from what is expected, so a builder that stored nothing
    // could not pass by leaving them as they are.
    TUnitSystem stored{!metric, 4};
    ReadUnitsSetting(store, stored);
    EXPECT_EQ(stored, (TUnitSystem{metric, 1}));
    // The shipped HE table: S355's 355 N/mm2 on every beam, which is
    // 355 / 0.006894757 = 51488 lb/in2 in the imperial version.
    EXPECT_GT(job.DesignOption.DesignListCount, 20);
    EXPECT_FALSE(job.DesignOption.SwitchedOn);
    EXPECT_TRUE(job.DesignOption.SmallerBeamsToo);
    const double allowable = metric ? 355.0 : 355.0 / 0.006894757;
    for (int b = 0; b < 8; ++b) {
      EXPECT_NEAR(job.BeamProps.PropertyRows[b][PropMaxTension], allowable, 0.5);
      EXPECT_NEAR(job.BeamProps.PropertyRows[b][PropMaxCompression], -allowable, 0.5);
    }
    // An SI table in an imperial job says so once.
    EXPECT_EQ(MessagesShown(ui), metric ? std::vector<int>{} : std::vector<int>{2906});
    // The message interface is not renewed with the job, so the messages of this pass would
    // otherwise count in the next one.
    ui.events.clear();
  }
}

// The builders must switch the mode to 2D before sizing the arrays. For nine nodes a 2D case has 3
// * 9 + 1 = 28 load entries, where six components per node would need far more.
TEST_F(ExampleFixture, A2DExampleOverA3DJobIsSizedAsA2DJob) {
  for (auto build : {BuildStaticExample2D, BuildEigenExample2D}) {
    job = Job();
    job.FrameMode = FrameMode3D;
    build(job, state, env);
    EXPECT_TRUE(job.Is2D());
    EXPECT_EQ(job.NodalLoads[0].size(), 3u * static_cast<std::size_t>(job.NodeCount) + 1);
    EXPECT_EQ(job.ArbitraryLoads.Points.size(), static_cast<std::size_t>(job.BaseCaseCount) + 1);
  }
}

TEST_F(ExampleFixture, InfluenceLineExampleAddsTwoLinesAndOneLoad) {
  for (const bool metric : {true, false}) {
    job = Job();
    Units(metric);
    // Five lines are left over on purpose: the builder has to replace the count by 2, not add to
    // it.
    job.InfluenceLineCount = 5;
    BuildInfluenceLineExample2D(job, state, env);
    EXPECT_EQ(job.NodeCount, 9);
    ASSERT_EQ(job.InfluenceLineCount, 2);
    // Three entries for two lines, because the lines are numbered from 1 and entry 0 is unused.
    ASSERT_EQ(job.InfluenceLines.Beams.size(), 3u);
    EXPECT_EQ(job.InfluenceLines.Beams[1], 1);
    // These places are given to two decimals in inches, 3 m as 118.11, whereas the node table has
    // 118.1 for the same length.
    EXPECT_EQ(job.InfluenceLines.Places[1], metric ? 3.0 : 118.11);
    EXPECT_EQ(job.InfluenceLines.Beams[2], 3);
    EXPECT_EQ(job.InfluenceLines.Places[2], metric ? 2.0 : 78.74);
    ASSERT_EQ(job.LoadSystemCount, 1);
    // Numbered from 1 as well, which makes two rows for a single load.
    ASSERT_EQ(job.LoadSystem.size(), 2u);
    EXPECT_EQ(job.LoadSystem[1][1], 0.0);
    EXPECT_EQ(job.LoadSystem[1][2], 100.0);
    EXPECT_EQ(job.InfluenceSectionsPerBeam, 10);
    EXPECT_FALSE(job.ReversedWalkingDirection);
    EXPECT_FALSE(job.PlasticHinges);
  }
}

// ---- The eigenfrequency example -----------------------------------------------------

TEST_F(ExampleFixture, EigenExampleFollowsItsTablesInBothUnitVersions) {
  // Node 14 at (2, 2) is listed last but lies halfway between nodes 3 and 4, where the last two
  // beams meet.
  const NodeRow nodesM[] = {{0, 6},  {0, 4},  {0, 2},  {4, 2},  {4, 4},  {4, 6},  {4, 0},
                            {6, 0},  {8, 0},  {10, 0}, {10, 2}, {10, 4}, {10, 6}, {2, 2}};
  const NodeRow nodesIn[] = {{0, 236.2},     {0, 157.5},     {0, 78.7},      {157.5, 78.7},
                             {157.5, 157.5}, {157.5, 236.2}, {157.5, 0},     {236.2, 0},
                             {315.0, 0},     {393.7, 0},     {393.7, 78.7},  {393.7, 157.5},
                             {393.7, 236.2}, {78.7, 78.7}};
  for (const bool metric : {true, false}) {
    SCOPED_TRACE(metric ? "metric" : "imperial");
    job = Job();
    state = ProgramState();
    window = FakeShellWindow();
    Units(metric);
    BuildEigenExample2D(job, state, env);
    // The static calculation is switched off, in keeping with a job whose loads are all expected
    // to be zero further down.
    EXPECT_FALSE(job.StaticCalculation);
    EXPECT_EQ(job.HeaderText, Text(2909) + "\r" + Text(2910));
    EXPECT_EQ(job.UnitSystem.UnitNo, 1);
    ASSERT_EQ(job.NodeCount, 14);
    ASSERT_EQ(job.BeamCount, 13);
    for (int n = 1; n <= 14; ++n) {
      const NodeRow& p = (metric ? nodesM : nodesIn)[n - 1];
      EXPECT_EQ(job.NodeCoords[n - 1][0], p.x) << n;
      EXPECT_EQ(job.NodeCoords[n - 1][1], p.y) << n;
      // Nodes 1 and 6 are clamped and node 13 is pinned, the same pattern as in the static example
      // with its node 9.
      const std::array<double, 3> support =
          n == 1 || n == 6 ? std::array<double, 3>{0, 0, 0}
          : n == 13        ? std::array<double, 3>{0, 0, kFree}
                           : std::array<double, 3>{kFree, kFree, kFree};
      for (int k = 0; k < 3; ++k) EXPECT_EQ(job.NodeSupports[n][k], support[k]) << n;
    }
    const int pairs[13][2] = {{1, 2},  {2, 3},   {4, 5},   {5, 6},   {4, 7},  {7, 8}, {8, 9},
                              {9, 10}, {10, 11}, {11, 12}, {12, 13}, {3, 14}, {14, 4}};
    // Section group of each beam: group 0 is beams 1 and 5 to 8, group 1 beams 2 to 4, group 2
    // beams 9 to 13.
    const int group[13] = {0, 1, 1, 1, 0, 0, 0, 0, 2, 2, 2, 2, 2};
    // One line per group, metric value first and imperial second: 0.005 m2 is 7.75 in2.
    const double A[3][2] = {{0.005, 7.75}, {0.001, 1.55}, {0.003, 4.65}};
    const double I[3][2] = {{6e-7, 1.4415}, {1e-7, 0.24}, {4e-7, 0.961}};
    // Thirteen beams and one spare row; the reinforcement rows below have the same length.
    EXPECT_EQ(job.BeamProps.PropertyRows.size(), 14u);
    for (int b = 0; b < 13; ++b) {
      EXPECT_EQ(job.BeamNodes[b][0], pairs[b][0]);
      EXPECT_EQ(job.BeamNodes[b][1], pairs[b][1]);
      const PropertyRow& p = job.BeamProps.PropertyRows[b];
      EXPECT_EQ(p[PropEModulus], metric ? 2e8 : 2.84e7);
      EXPECT_EQ(p[PropVi], A[group[b]][metric ? 0 : 1]) << b + 1;
      EXPECT_EQ(p[PropVj], I[group[b]][metric ? 0 : 1]) << b + 1;
      EXPECT_EQ(p[PropDensity], metric ? 7860 : 0.2841);
      for (int c = 4; c < 12; ++c) EXPECT_EQ(p[c], 0.0);
      EXPECT_EQ(job.BeamProps.Descriptions[b], "");
      EXPECT_TRUE(job.BeamProps.Prismatic[b + 1]);
    }
    EXPECT_EQ(job.NodeMasses[7][0], metric ? 100 : 220);
    EXPECT_EQ(job.NodeMasses[7][1], metric ? 250 : 500);
    EXPECT_TRUE(job.MassesPresent);
    EXPECT_EQ(job.BaseCaseCount, 1);
    EXPECT_EQ(job.BaseCaseTexts[1], Text(2903));
    EXPECT_EQ(job.CombinationCount, 0);
    // Each count array has two places although the job has one base case, and both must be zero.
    for (const auto* counts : {&job.MomentLoadCounts, &job.TriangularLoadCounts,
                               &job.PointLoadCounts, &job.DistributedLoadCounts,
                               &job.BlockLoadCounts, &job.TemperatureLoadCounts})
      EXPECT_EQ(*counts, (TBereik{0, 0}));
    for (double v : job.NodalLoads[0]) EXPECT_EQ(v, 0.0);
    EXPECT_EQ(job.LoadSystemCount, 0);
    EXPECT_EQ(job.BeamProps.ReinforcementRows.size(), 14u);
    EXPECT_TRUE(state.Display.CoordinatesEntered);
    // The first half guards the second: a missing item gives a failed check and not a read through
    // a null pointer.
    EXPECT_TRUE(window.Find("ToolButton5") && window.Find("ToolButton5")->enabled);
    EXPECT_EQ(window.Count("UpdateUnitsCaptions"), 1);
    TUnitSystem stored{!metric, 4};
    ReadUnitsSetting(store, stored);
    EXPECT_EQ(stored, (TUnitSystem{metric, 1}));
  }
}

// ---- The arch bridge ------------------------------------------------------------------------

TEST_F(ExampleFixture, ArchBridgeFollowsItsTablesInBothUnitVersions) {
  // Panel points of the deck, 10.32 m apart. With the bearings at 0 and 165.1 they divide the
  // bridge into 16 panels.
  const double xm[15] = {10.32, 20.64, 30.96, 41.28,  51.6,   61.92,  72.24, 82.56,
                         92.88, 103.2, 113.52, 123.84, 134.16, 144.48, 154.8};
  // Arch heights in inches, symmetric about the eighth value, which is the crown.
  const double hin[15] = {267.7,  499.6, 695.7, 856.3, 981.1, 1070.5, 1124.0, 1141.7,
                          1124.0, 1070.5, 981.1, 856.3, 695.7, 499.6, 267.7};
  for (const bool metric : {true, false}) {
    SCOPED_TRACE(metric ? "metric" : "imperial");
    job = Job();
    state = ProgramState();
    window = FakeShellWindow();
    Units(metric);
    // The setting, the display direction and the view flag are first given the values the builder
    // must change, so the checks at the end cannot pass by chance.
    store.WriteBool("QUORV2.Instel/NormaleRichtingAssen3", "NormaleRichtingAssen3", false);
    state.Display.AxisNormalDirection[2] = false;
    state.Display.ViewDirectionChanged = true;
    BuildArchBridge3D(job, state, env);
    EXPECT_EQ(job.FrameMode, FrameMode3D);
    EXPECT_EQ(job.HeaderText, Text(2911) + "\r" + Text(2901));
    ASSERT_EQ(job.NodeCount, 64);
    ASSERT_EQ(job.BeamCount, 116);
    const double width = metric ? 30.02 : 1181.9;
    // At panel point k, node 2k lies on the deck and node 2k + 1 on the arch: k = 1 gives nodes 2
    // and 3, in rows 1 and 2.
    for (int k = 1; k <= 15; ++k) {
      const double h = job.NodeCoords[2 * k][2];  // node 2k + 1
      if (metric) {
        EXPECT_EQ(job.NodeCoords[2 * k - 1][0], xm[k - 1]);
        // The arch is a parabola 29 m high: k = 8 gives r = 0 and h = 29, and k = 4 gives r = -0.5
        // and h = 29 * 0.75 = 21.75. Heights are rounded to centimetres, so 6.796875 at k = 1
        // becomes 6.8.
        const double r = (k - 8) / 8.0;
        EXPECT_NEAR(h, std::round(29 * (1 - r * r) * 100) / 100, 1e-12) << k;
      } else {
        EXPECT_EQ(h, hin[k - 1]) << k;
      }
      // Point k and point 16 - k must be equally high, as 1 and 15 are; the crown is compared with
      // itself.
      EXPECT_EQ(h, job.NodeCoords[2 * (16 - k)][2]) << k;
      EXPECT_EQ(job.NodeCoords[2 * k - 1][2], 0.0);
    }
    EXPECT_EQ(job.NodeCoords[31][0], metric ? 165.1 : 6500.0);
    int fixed = 0;
    for (int n = 1; n <= 64; ++n) {
      EXPECT_EQ(job.NodeCoords[n - 1][1], n <= 32 ? 0.0 : width) << n;
      if (n > 32) {
        // The second arch plane repeats the first with numbers 32 higher: node 33 is in row 32 and
        // takes X and Z from row 0.
        EXPECT_EQ(job.NodeCoords[n - 1][0], job.NodeCoords[n - 33][0]);
        EXPECT_EQ(job.NodeCoords[n - 1][2], job.NodeCoords[n - 33][2]);
      }
      // Counts the held components over the whole bridge, so a support at an unexpected node shows
      // up even though only four nodes are compared one by one below.
      for (int k = 0; k < 6; ++k) fixed += job.NodeSupports[n][k] == 0.0 ? 1 : 0;
    }
    // Z at all four bearings, X at 32 and 64, Y at 33 and 64.
    EXPECT_EQ(fixed, 8);
    // True in the mask means held. All six components are compared, which also proves the
    // rotations free.
    const auto held = [&](int node, std::array<bool, 6> mask) {
      for (int k = 0; k < 6; ++k)
        EXPECT_EQ(job.NodeSupports[node][k], mask[k] ? 0.0 : kFree) << node << " " << k;
    };
    held(1, {false, false, true, false, false, false});
    // X is held at this end only, nodes 32 and 64, so the bridge can lengthen towards nodes 1 and
    // 33.
    held(32, {true, false, true, false, false, false});
    held(33, {false, true, true, false, false, false});
    held(64, {true, true, true, false, false, false});
    // Node orders of the eight groups.
    const auto pair = [&](int beam) {
      // Takes a beam number from 1 and returns its start and end node; the order counts in the
      // comparisons.
      return std::array<int, 2>{job.BeamNodes[beam - 1][0], job.BeamNodes[beam - 1][1]};
    };
    // Beams 1 to 16 follow the deck through the even nodes, 1-2, 2-4 and on to 30-32.
    EXPECT_EQ(pair(1), (std::array<int, 2>{1, 2}));
    EXPECT_EQ(pair(2), (std::array<int, 2>{2, 4}));
    EXPECT_EQ(pair(16), (std::array<int, 2>{30, 32}));
    // Beams 17 to 32 follow the arch through the odd nodes, from 1-3 up to 31-32, where the arch
    // meets the end of the deck.
    EXPECT_EQ(pair(17), (std::array<int, 2>{1, 3}));
    EXPECT_EQ(pair(18), (std::array<int, 2>{3, 5}));
    EXPECT_EQ(pair(32), (std::array<int, 2>{31, 32}));
    // Beams 33 to 47 are the 15 hangers, one per panel point, from deck node 2k to arch node 2k +
    // 1.
    EXPECT_EQ(pair(33), (std::array<int, 2>{2, 3}));
    EXPECT_EQ(pair(47), (std::array<int, 2>{30, 31}));
    // The 47 beams of the first plane return as 48 to 94 with both nodes raised by 32: beam 48
    // joins 33 and 34.
    for (int b = 48; b <= 94; ++b) {
      EXPECT_EQ(pair(b)[0], pair(b - 47)[0] + 32) << b;
      EXPECT_EQ(pair(b)[1], pair(b - 47)[1] + 32) << b;
    }
    // The cross members follow: 95 to 111 join the two decks and 112 to 116 the two arches.
    // Together, 47 + 47 + 17 + 5 = 116 beams.
    EXPECT_EQ(pair(95), (std::array<int, 2>{1, 33}));
    EXPECT_EQ(pair(96), (std::array<int, 2>{2, 34}));
    EXPECT_EQ(pair(110), (std::array<int, 2>{30, 62}));
    EXPECT_EQ(pair(111), (std::array<int, 2>{32, 64}));
    EXPECT_EQ(pair(112), (std::array<int, 2>{5, 37}));
    EXPECT_EQ(pair(116), (std::array<int, 2>{29, 61}));
    // One property row per section group.
    struct Group {
      int beam;
      double A, Ixx, Iyy, Izz;
    };
    const std::vector<Group> groups =
        metric ? std::vector<Group>{{1, 1.7, 0.3553, 0.1417, 0.409},
                                    {64, 4.0, 17.126, 1.809, 5.62},
                                    {80, 5.0, 0.001, 0.001, 0.001},
                                    {95, 5.0224, 0.1694, 1000.0, 0.793},
                                    {116, 0.75, 0.04931, 0.01563, 0.1406}}
               : std::vector<Group>{{63, 2635, 853600, 340400, 982600},
                                    {17, 6200, 4.114e7, 4.346e6, 1.35e7},
                                    {47, 7750, 0.1, 0.1, 0.1},
                                    {111, 7784.7, 406990, 2.4e9, 1.905e6},
                                    {112, 1162.5, 118500, 37550, 337800}};
    // The two unit versions look at different beams of the same groups, for example 1 and 63 for
    // the deck or 95 and 111 for the deck's cross members. That covers both planes and the ends of
    // the number ranges.
    for (const Group& g : groups) {
      const PropertyRow& p = job.BeamProps.PropertyRows[g.beam - 1];
      EXPECT_EQ(p[Prop3Area], g.A) << g.beam;
      EXPECT_EQ(p[Prop3Ixx], g.Ixx) << g.beam;
      EXPECT_EQ(p[Prop3Iyy], g.Iyy) << g.beam;
      EXPECT_EQ(p[Prop3Izz], g.Izz) << g.beam;
      EXPECT_EQ(p[Prop3EModulus], metric ? 3.74e7 : 5.32e6);
      EXPECT_EQ(p[Prop3ShearModulus], metric ? 15583333.3333 : 2.2165e6);
      EXPECT_EQ(p[Prop3Density], metric ? 2400 : 0.08675);
      EXPECT_EQ(p[Prop3Beta], 0.0);
      EXPECT_EQ(p[Prop3Polar], 0.0);
    }
    for (int b = 1; b <= 116; ++b) {
      EXPECT_EQ(job.BeamProps.Descriptions[b - 1], "Beam " + std::to_string(b));
      EXPECT_EQ(job.BeamHingeCodes3D[b - 1], (TBeamHingeCodes3D{'V', 'V'}));
      EXPECT_TRUE(job.BeamProps.Prismatic[b]);
    }
    // Exactly one entry per beam here, without a spare.
    EXPECT_EQ(job.BeamProps.StressLimits3D.size(), 116u);
    EXPECT_EQ(job.BeamProps.EC3SectionTypeFlags.Undetermined, std::vector<bool>(116, false));
    // Loads: case 2 distributed Z only, case 3 nodal F Y only on the plane Y = 0.
    ASSERT_EQ(job.BaseCaseCount, 3);
    EXPECT_EQ(job.BaseCaseTexts[3], Text(2912));
    for (int b = 1; b <= 116; ++b) {
      const double q = job.DistLoads3D.LoadZ[1][b - 1][0];
      // The order of the conditions matters: b <= 32 is reached only by beams 17 to 32, as the
      // deck beams were taken before. Deck, arch and arch cross members are loaded; the hangers
      // and beams 95 to 111 get 0.
      const double expected = (b <= 16 || (b >= 48 && b <= 63))   ? (metric ? -42.5 : -238)
                              : (b <= 32 || (b >= 64 && b <= 79)) ? (metric ? -100 : -560)
                              : b >= 112                          ? (metric ? -18.75 : -105)
                                                                  : 0.0;
      EXPECT_EQ(q, expected) << b;
      // Start and end value are equal, so the load is uniform along the beam.
      EXPECT_EQ(job.DistLoads3D.LoadZ[1][b - 1][1], expected) << b;
      // The global flag is set on loaded beams only, so it must be false wherever the load is 0.
      EXPECT_EQ(job.DistLoads3D.Global[1][b - 1], expected != 0.0) << b;
      for (int c : {0, 2}) EXPECT_EQ(job.DistLoads3D.LoadZ[c][b - 1][0], 0.0);
      EXPECT_EQ(job.DistLoads3D.LoadX[1][b - 1][0], 0.0);
      EXPECT_EQ(job.DistLoads3D.LoadY[1][b - 1][0], 0.0);
    }
    for (int n = 1; n <= 64; ++n)
      for (int k = 0; k < 6; ++k) {
        // Only Y (k = 1) of nodes 2 to 31 is loaded, with the larger force on the arch (odd
        // numbers) and the smaller on the deck. For node 3 that is entry 6 * 2 + 1 = 13, holding
        // 50 in metric units.
        const double expected = k != 1 || n > 32 || n == 1 || n == 32 ? 0.0
                                : n % 2 == 1                          ? (metric ? 50 : 11000)
                                                                      : (metric ? 35 : 7720);
        EXPECT_EQ(job.NodalLoads[2][6 * (n - 1) + k], expected) << n << " " << k;
        EXPECT_EQ(job.NodalLoads[0][6 * (n - 1) + k], 0.0);
        EXPECT_EQ(job.NodalLoads[1][6 * (n - 1) + k], 0.0);
      }
    EXPECT_EQ(job.CombinationCases[0], (std::vector<std::uint16_t>{1, 2, 3}));
    // The factors belong to cases 1, 2 and 3 in that order: 1.2 for the first and 1.7 for both
    // others.
    EXPECT_EQ(job.CombinationFactors[0], (std::vector<double>{1.2, 1.7, 1.7}));
    EXPECT_EQ(job.CombinationTexts[1], Text(2905));
    EXPECT_TRUE(job.SelfWeight);
    EXPECT_EQ(job.GravityAxis3D, 'Z');
    EXPECT_FALSE(job.GravityPositive3D);
    EXPECT_FALSE(job.StressCalculation3D);
    // The view: the layout in the job file's order.
    const TPlotLayout3D& l = job.PlotLayout3D;
    EXPECT_FALSE(l.ViewStateFlag);
    const std::vector<double> reals{l.EyeAngle,        l.Zoom,           l.PanX,
                                    l.PanY,            l.RotationVector[0], l.RotationVector[1],
                                    l.RotationVector[2], l.EyePoint[0],   l.EyePoint[1],
                                    l.EyePoint[2],     l.ViewPoint[0],   l.ViewPoint[1],
                                    l.ViewPoint[2]};
    // The last three numbers are half the metric length, width and height: 165.1 / 2 = 82.55,
    // 30.02 / 2 = 15.01 and 29 / 2 = 14.5. The imperial version is expected to store the same
    // layout.
    EXPECT_EQ(reals, (std::vector<double>{0.011449359893, 1.0, 0, 0, 0, 0, 1.0, 8515.0, 6812.0,
                                          10218.0, 82.55, 15.01, 14.5}));
    EXPECT_EQ((std::vector<int>{l.ScrollRangeH, l.ScrollRangeV, l.PictureWidth, l.PictureHeight}),
              (std::vector<int>{0, 0, 614, 436}));
    EXPECT_TRUE(state.Display.PlotLayoutRead);
    EXPECT_TRUE(state.PlotLayoutStored);
    // Was set before the build; it must be cleared, while the two layout flags above are raised.
    EXPECT_FALSE(state.Display.ViewDirectionChanged);
    EXPECT_TRUE(state.Display.AxisNormalDirection[2]);
    // The optional tells a missing key from a stored false, which is what the test wrote before
    // the build.
    EXPECT_EQ(store.ReadBool("QUORV2.Instel/NormaleRichtingAssen3", "NormaleRichtingAssen3"),
              std::optional<bool>(true));
    TUnitSystem stored{!metric, 4};
    ReadUnitsSetting(store, stored);
    EXPECT_EQ(stored, (TUnitSystem{metric, 1}));
    EXPECT_EQ(window.Count("UpdateUnitsCaptions"), 1);
  }
}

// When the store cannot be used the key must not be written, yet the direction in the display
// settings still has to change, since the example depends on it.
TEST_F(ExampleFixture, ArchBridgeLeavesAnUnusableStoreAlone) {
  store.RegistryUsable = false;
  BuildArchBridge3D(job, state, env);
  EXPECT_FALSE(store.Contains("QUORV2.Instel/NormaleRichtingAssen3", "NormaleRichtingAssen3"));
  EXPECT_TRUE(state.Display.AxisNormalDirection[2]);
}

// ---- The design list from a section table ---------------------------------------------

// A table of three entries: per entry area, inertia, out-of-plane inertia,
// elastic and plastic modulus and the five dimensions.
struct Entry {
  const char* name;
  double A, Iy, Iz, Wy, WplY;
};
// Writes a title, the section kind and the units line, then two lines per entry: the name and 14
// values. The 1, 2, 3 and 4 between the named values are filler. Of the closing dimensions, 100 is
// later expected as the width and 12 as the root radius.
std::string Table(const std::string& units, const std::vector<Entry>& entries) {
  std::string text = "Test sections\r\nHE_SECTION\r\n" + units + "\r\n";
  for (const Entry& e : entries) {
    text += std::string(e.name) + "\r\n";
    std::ostringstream line;
    line << e.A << ' ' << e.Iy << ' ' << e.Iz << " 1 " << e.Wy << " 2 3 " << e.WplY
         << " 4 100 96 5 8 12\r\n";
    text += line.str();
  }
  return text;
}

TEST_F(ExampleFixture, DesignListConvertsTheTableToTheJobsUnits) {
  struct Case {
    const char* what;
    bool metricJob;
    const char* unitLine;
    int message;
    // Factors from the table's units to the job's; a dimension factor of 1 means the value is
    // taken over unchanged.
    double area, inertia, modulus, dimension;
  };
  // SI tables are in cm and mm: 1 cm2 is 1e-4 m2, or 1 / 2.54^2 = 1 / 6.4516 in2. Inertia goes
  // with the fourth power and the modulus with the third. A METRIC table converts like an SI one
  // but has its own message, 2908.
  const Case cases[] = {
      {"SI in metric", true, "SI_system", 0, 1e-4, 1e-8, 1e-6, 1},
      {"SI in imperial", false, "SI_system", 2906, 1 / 6.4516, 1 / 41.62314256, 1 / 16.387064,
       1 / 25.4},
      {"imperial in metric", true, "IMPERIAL_system", 2907, 6.4516e-4, 4.162314256e-7,
       1.6387064e-5, 25.4},
      {"METRIC in imperial", false, "METRIC", 2908, 1 / 6.4516, 1 / 41.62314256, 1 / 16.387064,
       1 / 25.4},
  };
  const std::vector<Entry> entries{
      {"S 1", 10, 200, 50, 40, 48}, {"S 2", 20, 400, 80, 60, 0}, {"S 3", 30, 900, 90, 100, 90}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    job = Job();
    Units(c.metricJob);
    BuildStaticExample2D(job, state, env);
    // The builder has already read the shipped table and, in an imperial job, reported its units.
    // Only messages from the read below should count.
    ui.events.clear();
    const std::string path = Write("t.Section", Table(c.unitLine, entries));
    ASSERT_EQ(ReadExampleDesignList(job, path, &ui), 3);
    EXPECT_EQ(MessagesShown(ui), c.message ? std::vector<int>{c.message} : std::vector<int>{});
    for (const auto& e : ui.events) EXPECT_EQ(e.kind, MessageKind::Information);
    EXPECT_EQ(ui.beeps, 0);
    const TOntwerpOptie& d = job.DesignOption;
    ASSERT_EQ(d.DesignListCount, 3);
    // Three entries need four places because the list is numbered from 1.
    ASSERT_EQ(d.DesignListNames.size(), 4u);
    ASSERT_EQ(d.DesignListProps2D.size(), 4u);
    ASSERT_EQ(d.DesignListEC3Data.IOrH.size(), 4u);
    // Ratios: 48/40, carried over where the plastic modulus is 0, and
    // 90/100 raised to 1.
    const double ratios[3] = {1.2, 1.2, 1.0};
    for (int k = 1; k <= 3; ++k) {
      const Entry& e = entries[k - 1];
      const TDesignListProps2D& p = d.DesignListProps2D[k];
      EXPECT_EQ(d.DesignListNames[k], e.name);
      // The tolerance is relative, 1e-12 of the expected value, since the converted sizes range
      // from about 1e-6 to several units.
      EXPECT_NEAR(p.Area, e.A * c.area, 1e-12 * e.A * c.area);
      EXPECT_NEAR(p.Inertia, e.Iy * c.inertia, 1e-12 * e.Iy * c.inertia);
      EXPECT_NEAR(p.InertiaOutOfPlane, e.Iz * c.inertia, 1e-12 * e.Iz * c.inertia);
      EXPECT_NEAR(p.ModulusAbove, e.Wy * c.modulus, 1e-12 * e.Wy * c.modulus);
      // The table has one elastic modulus per section, which serves both sides.
      EXPECT_EQ(p.ModulusUnder, p.ModulusAbove);
      EXPECT_DOUBLE_EQ(p.WpWe, ratios[k - 1]);
      EXPECT_TRUE(d.DesignListActive[k]);
      EXPECT_TRUE(d.DesignListEC3Data.IOrH[k]);
      EXPECT_NEAR(d.DesignListEC3Data.IWidth[k], 100 * c.dimension, 1e-12 * 100 * c.dimension);
      EXPECT_NEAR(d.DesignListEC3Data.IRootRadius[k], 12 * c.dimension, 1e-12 * 12 * c.dimension);
    }
    EXPECT_TRUE(d.DesignListFamilyFlags[0]);
  }
}

// The ratio is plastic over elastic modulus, at least 1. Without a plastic modulus the previous
// entry's ratio is carried on, starting from 1; without an elastic one it becomes 1. What is
// carried is the last result: in the third case the final entry gets the 1.0 of the entry before
// it and not the earlier 1.3.
TEST_F(ExampleFixture, DesignListRatioRules) {
  struct Case {
    const char* what;
    std::vector<Entry> entries;
    std::vector<double> ratios;
  };
  const Case cases[] = {
      {"no plastic modulus first", {{"a", 1, 1, 1, 10, 0}, {"b", 1, 1, 1, 10, 15}, {"c", 1, 1, 1, 10, 0}},
       {1.0, 1.5, 1.5}},
      {"below 1", {{"a", 1, 1, 1, 10, 9}, {"b", 1, 1, 1, 10, 11}, {"c", 1, 1, 1, 10, 5}}, {1.0, 1.1, 1.0}},
      {"no elastic modulus", {{"a", 1, 1, 1, 10, 13}, {"b", 1, 1, 1, 0, 12}, {"c", 1, 1, 1, 10, 0}},
       {1.3, 1.0, 1.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    job = Job();
    Units(true);
    const std::string path = Write("r.Section", Table("SI_system", c.entries));
    ASSERT_EQ(ReadExampleDesignList(job, path, &ui), 3);
    for (int k = 1; k <= 3; ++k)
      EXPECT_DOUBLE_EQ(job.DesignOption.DesignListProps2D[k].WpWe, c.ratios[k - 1]) << k;
  }
}

// Reading ends at the first entry that is incomplete, not a number or not finite. Entries before
// it are kept and those after it are ignored, even good ones: in the second case the whole entry
// behind B is not read.
TEST_F(ExampleFixture, ATableThatBreaksOffKeepsItsWholeEntries) {
  const std::string head = "Test\r\nHE_SECTION\r\nSI_system\r\n";
  const std::string good = "A\r\n1 2 3 4 5 6 7 8 9 10 11 12 13 14\r\n";
  struct Case {
    const char* what;
    std::string tail;
    int entries;
  };
  const Case cases[] = {
      {"a name without its values", good + good + "C\r\n", 2},
      {"too few values", good + "B\r\n1 2 3\r\n" + good, 1},
      {"not a number", good + good + "C\r\n1 2 x 4 5 6 7 8 9 10 11 12 13 14\r\n", 2},
      {"not finite", "A\r\n1 2 3 4 5 6 7 8 9 10 11 12 13 inf\r\n" + good, 0},
      {"empty", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    job = Job();
    Units(true);
    // Puts the longer shipped list in place first, so the read must also shrink the arrays and not
    // leave old entries behind.
    BuildStaticExample2D(job, state, env);
    ui.events.clear();
    const std::string path = Write("b.Section", head + c.tail);
    EXPECT_EQ(ReadExampleDesignList(job, path, &ui), c.entries);
    const TOntwerpOptie& d = job.DesignOption;
    EXPECT_EQ(d.DesignListCount, c.entries);
    // With no entries at all the arrays still keep their unused place 0, which gives length 1.
    EXPECT_EQ(d.DesignListNames.size(), static_cast<std::size_t>(c.entries + 1));
    EXPECT_EQ(d.DesignListProps2D.size(), static_cast<std::size_t>(c.entries + 1));
    EXPECT_EQ(d.DesignListActive.size(), static_cast<std::size_t>(c.entries + 1));
    EXPECT_EQ(d.DesignListEC3Data.IWidth.size(), static_cast<std::size_t>(c.entries + 1));
    // Breaking off is silent, and an SI table in a metric job has no units message either.
    EXPECT_TRUE(ui.events.empty());
  }
}

TEST_F(ExampleFixture, ATableOfMoreEntriesThanNumbersStopsAtTheLastNumber) {
  std::string text = "Test\r\nHE_SECTION\r\nSI_system\r\n";
  // Two entries more than the list can number, so the reader must stop by itself while good data
  // still follows.
  for (int k = 0; k < MaxDesignListEntries + 2; ++k)
    text += "A\r\n1 2 3 4 5 6 7 8 9 10 11 12 13 14\r\n";
  const std::string path = Write("big.Section", text);
  EXPECT_EQ(ReadExampleDesignList(job, path, &ui), MaxDesignListEntries);
  EXPECT_EQ(job.DesignOption.DesignListCount, MaxDesignListEntries);
  EXPECT_EQ(job.DesignOption.DesignListNames.size(), MaxDesignListEntries + 1u);
}

TEST_F(ExampleFixture, WithoutTheTableTheListIsEmptyAndNothingIsSaid) {
  env.fixedSectionsFolder = Path("missing/");
  // Set to false because a build with a table turns it on; it must stay as it was when there is no
  // table.
  job.DesignOption.SmallerBeamsToo = false;
  BuildStaticExample2D(job, state, env);
  EXPECT_EQ(job.DesignOption.DesignListCount, 0);
  EXPECT_FALSE(job.DesignOption.SmallerBeamsToo);
  for (int b = 0; b < 8; ++b) {
    // The stress limits come from the table's steel, so without a table they remain zero.
    EXPECT_EQ(job.BeamProps.PropertyRows[b][PropMaxTension], 0.0);
    EXPECT_EQ(job.BeamProps.PropertyRows[b][PropMaxCompression], 0.0);
  }
  EXPECT_TRUE(ui.events.empty());
  // A folder in place of the file says nothing either.
  QDir().mkpath(QString::fromStdString(Path(std::string("d/") + ExampleSectionTableName)));
  EXPECT_EQ(ReadExampleDesignList(job, Path(std::string("d/") + ExampleSectionTableName), &ui), 0);
  EXPECT_TRUE(ui.events.empty());
}

TEST_F(ExampleFixture, TheChosenSectionsFolderComesBeforeTheProgramsOwn) {
  QDir().mkpath(QString::fromStdString(Path("mine")));
  Write(std::string("mine/") + ExampleSectionTableName,
        Table("SI_system", {{"X 1", 1, 1, 1, 1, 1}}));
  // The chosen folder now exists and holds a table with one entry. The shipped table has more than
  // 20, so a count of 1 shows which one was read.
  env.sectionsFolder = Path("mine/");
  BuildStaticExample2D(job, state, env);
  ASSERT_EQ(job.DesignOption.DesignListCount, 1);
  EXPECT_EQ(job.DesignOption.DesignListNames[1], "X 1");
}

// ---- Every example through the writers and readers, and the input check -----------

TEST_F(ExampleFixture, EveryExampleReadsBackAsWrittenAndPassesTheInputCheck) {
  struct Case {
    const char* what;
    void (*build)(Job&, ProgramState&, const ExampleEnvironment&);
  };
  const Case cases[] = {{"static", BuildStaticExample2D},
                        {"influence lines", BuildInfluenceLineExample2D},
                        {"eigen", BuildEigenExample2D},
                        {"arch bridge", BuildArchBridge3D}};
  for (const Case& c : cases)
    for (const bool metric : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (metric ? " metric" : " imperial"));
      job = Job();
      state = ProgramState();
      Units(metric);
      c.build(job, state, env);
      // Messages from building, such as the one about an SI table in an imperial job, are dropped
      // before the files are written and read.
      ui.events.clear();
      // Written, read and written again: the second file equals the first
      // byte for byte, so everything the file carries came back.
      const auto write = [&](Job& j, const std::string& name) {
        // Writes the job in the format of its dimension and returns the bytes, read in binary so
        // that line ends take part in the comparison.
        const std::string path = Path(name);
        const JobFileStatus written =
            j.Is3D() ? WriteJob3D(path, j, state, ui) : WriteJob2D(path, j, state, ui);
        EXPECT_TRUE(written.done()) << written.message;
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
      };
      const std::string first = write(job, job.Is3D() ? "first.q3i" : "first.qvi");
      // Read into a new job and state, so nothing from the built ones can stand in for a value the
      // file does not carry.
      Job read;
      ProgramState readState;
      bool refused = false;
      const std::string firstPath = Path(job.Is3D() ? "first.q3i" : "first.qvi");
      const JobFileStatus status = job.Is3D()
                                       ? ReadJob3D(firstPath, read, readState, ui).status
                                       : ReadJob2D(firstPath, read, readState, ui, refused, ProgramWallMesher());
      ASSERT_TRUE(status.done()) << status.message << " line " << status.line;
      EXPECT_EQ(read.NodeCount, job.NodeCount);
      EXPECT_EQ(read.BeamCount, job.BeamCount);
      EXPECT_EQ(read.HeaderText, job.HeaderText + "\r");  // the reader ends every line
      EXPECT_EQ(read.DesignOption.DesignListCount, job.DesignOption.DesignListCount);
      // The header now ends in an extra \r after reading; the second file must come out equal all
      // the same.
      const std::string second = write(read, job.Is3D() ? "second.q3i" : "second.qvi");
      // Two empty files would also be equal, so this has to hold for the comparison to mean
      // anything.
      EXPECT_FALSE(first.empty());
      // EXPECT_TRUE on the comparison keeps two whole job files out of the failure message, which
      // EXPECT_EQ would print.
      EXPECT_TRUE(first == second) << "the file changed on its way through the reader";
      RecordingErrorSink sink;
      // The check gets a copy, leaving the job that was read as it is.
      Job checked = read;
      // True stands for errors found. Lines in the sink are only printed and do not fail the test
      // by themselves.
      const bool errors = read.Is3D() ? CheckInput3D(checked, readState, ui, sink)
                                      : CheckInput2D(checked, readState, ui, sink);
      EXPECT_FALSE(errors);
      for (const std::string& line : sink.lines) std::cout << "  input check: " << line << "\n";
    }
}

}  // namespace
}  // namespace quorv::example_jobs_test
