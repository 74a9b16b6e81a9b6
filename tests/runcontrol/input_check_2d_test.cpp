// The 2D input check on small frames built in code: one frame per finding,
// with the lines expected from the text tables; the questions and how their
// answers end the check; the order of several findings; the sizing that
// makes short lists safe; the coincident-node grid against a plain double
// loop; and the reinforcement runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "recording_error_sink.h"
#include "engine2d/frame_generators.h"
#include "host/menu_state.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "runcontrol/input_check.h"

namespace quorv::input_check_2d_test {
namespace {

using RecordingSink = RecordingErrorSink;

using Lines = std::vector<std::string>;

// Expected lines are joined from the same numbered texts the check uses, so a changed wording in
// the text tables does not break these tests. A changed number or a changed order of the pieces
// does.
std::string T(int n) {
  return Text(n);
}

// Marks a direction that is not held. In Support(node, x, y, rotation) a value of 0.0 is the
// opposite: held, with a prescribed displacement of zero.
constexpr double Free = FreeMarker;

// Two spans of 5 along X: node 1 pinned, node 3 held in Y; beams 1 (1-2) and
// 2 (2-3) of steel with allowable stresses. Nothing in it is wrong.
void TwoSpans(FrameBuilder2D& f) {
  // The builder numbers nodes from 1 in the order they are added, so these are nodes 1, 2 and 3,
  // and the first node a test adds becomes node 4.
  f.Node(0, 0);
  f.Node(5, 0);
  f.Node(10, 0);
  TSection2D steel;
  steel.Density = 78.5;
  // Beam returns a number that counts from 1 while PropertyRows counts from 0, hence b - 1. Both
  // spans get positive section moduli and non-zero allowable stresses, compression being entered
  // as a negative value, so a test that switches the stress calculation on gets no finding from
  // the spans themselves.
  for (int b : {f.Beam(1, 2, steel), f.Beam(2, 3, steel)}) {
    PropertyRow& p = f.job().BeamProps.PropertyRows[static_cast<std::size_t>(b - 1)];
    p[PropModulusAbove] = 1e-3;
    p[PropModulusUnder] = 1e-3;
    p[PropMaxTension] = 235e3;
    p[PropMaxCompression] = -235e3;
  }
  // Node 1 holds X and Y and node 3 holds Y, which is enough for the check to ask no question
  // about supports. Tests that want a question free these again.
  f.Pin(1);
  f.Support(3, Free, 0.0, Free);
}

using Edit = std::function<void(FrameBuilder2D&)>;
using JobEdit = std::function<void(Job&)>;

// Lays an edit over the sound frame in two stages. The first works on the builder, before the job
// exists; the second works on the finished job and can put in what a builder call would not give,
// such as a beam that ends at node 9 of 3. The last argument is the number of base cases.
Job Build(const Edit& before, const JobEdit& after = {}, int cases = 1) {
  FrameBuilder2D f(cases);
  TwoSpans(f);
  // Calling an empty std::function throws, and many rows pass {} for one or both edits, so each
  // edit is tested before it is called.
  if (before) before(f);
  Job job = f.Build();
  if (after) after(job);
  return job;
}

// What one run of the check leaves behind, apart from its changes to the job: the return value,
// the finding lines in the order they were given, and the questions.
struct Outcome {
  bool hasErrors = false;
  Lines lines;
  std::vector<int> asked;  // text numbers of the questions, in order
};

// Runs the check once with a new sink and a new user interface, so nothing carries over between
// runs. The job is taken by reference because the check writes to it: it lengthens lists, sets
// reinforcement combination numbers and moves the load case index. The answers are handed to the
// user interface in the order in which the questions are expected.
Outcome Check(Job& job, std::deque<Answer> answers = {},
              const NodeOnBeamChecks& chains = DefaultNodeOnBeamChecks(),
              MenuStateTable* menus = nullptr) {
  RecordingUserInterface ui;
  ui.answers = std::move(answers);
  RecordingSink sink;
  ProgramState state;
  Outcome out;
  out.hasErrors = CheckInput2D(job, state, ui, sink, chains, menus);
  out.lines = sink.lines;
  // Events of another type than Ask are left out, so the list holds question numbers and nothing
  // else.
  for (const auto& e : ui.events)
    if (e.type == RecordingUserInterface::Event::Type::Ask) out.asked.push_back(e.textNo);
  return out;
}

TEST(CheckInput2D, SoundFrameHasNoFindingsAndStaysAsItWas) {
  // The check may write to its job, so a copy is kept and compared whole: a job that is already
  // well formed must come out equal in every compared member.
  Job job = Build({});
  const Job before = job;
  const Outcome out = Check(job);
  EXPECT_FALSE(out.hasErrors);
  EXPECT_TRUE(out.lines.empty());
  EXPECT_TRUE(out.asked.empty());
  EXPECT_EQ(job, before);
}

// One frame of a table. The two defaults at the end suit the common row, a finding that is an
// error in a job with one base case; rows for warnings or permitted input set hasErrors to false,
// and rows that need a second case give both values.
struct Row {
  const char* name;
  Edit before;
  JobEdit after;
  Lines expected;
  bool hasErrors = true;
  int cases = 1;
};

// Builds a new job for each row and compares the complete list of lines, so an extra finding fails
// a row just as a missing one does. No answers are supplied and no question may be asked, which
// means a row's frame must stay held in X and Y.
void RunTable(const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Job job = Build(row.before, row.after, row.cases);
    const Outcome out = Check(job);
    EXPECT_EQ(out.lines, row.expected);
    EXPECT_EQ(out.hasErrors, row.hasErrors);
    EXPECT_TRUE(out.asked.empty());
  }
}

TEST(CheckInput2D, FramesWithOneKindOfFinding) {
  const auto withSpringAt1 = [](FrameBuilder2D& f, double kx, double ky, double kr) {
    // All three directions are held first, so each non-zero spring stiffness meets a support in
    // its own direction.
    f.Support(1, 0.0, 0.0, 0.0);
    f.Spring(1, kx, ky, kr);
  };
  RunTable({
      {"coincident pairs, the last node included, then the removal hint once",
       [](FrameBuilder2D& f) {
         // Node 4 lies on node 1, and node 5 lies 0.005 beyond node 3. The X extent is then
         // 10.005, and a thousandth of it, the measure CoincidenceTolerances gives, is about
         // 0.010, so both pairs coincide. The two pairs share a single closing hint.
         f.Beam(f.Node(0, 0), 2);
         f.Beam(3, f.Node(10.005, 0));
       },
       {},
       {T(1446) + "1" + T(1447) + "4" + T(1448), T(1446) + "3" + T(1447) + "5" + T(1448), T(1449)}},
      {"zero length", [](FrameBuilder2D& f) { f.Beam(2, 2); }, {}, {T(1455) + "3" + T(1456)}},
      {"axial stiffness 0 at I and negative at J",
       [](FrameBuilder2D& f) {
         f.EndI(1, Free, 0.0);
         f.EndJ(2, Free, -5.0);
       },
       {},
       {T(1452) + "1" + T(1453), T(1454) + "2" + T(1453)}},
      {"foundation beam that is tension-only",
       [](FrameBuilder2D& f) {
         // Either property alone is allowed. It is the combination on one beam that is reported,
         // so the foundation comes from the builder and the tension-only mark is put on the same
         // beam, index 0, after the build.
         f.Foundation(1, 1e4);
         f.job().ThreadBeamsOn = true;
       },
       [](Job& job) { job.BeamProps.ThreadBeams[0].IsThread = true; },
       {T(347) + "1" + T(1457)}},
      {"single beam hinged at its node",
       [](FrameBuilder2D& f) { f.Hinge(1, 1); },
       {},
       {T(1458) + "1" + T(1459) + "1" + T(1460)}},
      {"all beams hinged at a node with free rotation",
       [](FrameBuilder2D& f) {
         f.Hinge(1, 2);
         f.Hinge(2, 1);
       },
       {},
       {T(1461) + "2" + T(1462) + "2" + T(1463) + "2" + T(1466)}},
      {"all beams hinged at a node with prescribed rotation",
       [](FrameBuilder2D& f) {
         f.Hinge(1, 2);
         f.Hinge(2, 1);
         // Prescribing the rotation does not make the hinged node acceptable. It changes the
         // closing part of the message from text 1466 to texts 1464 and 1465 around the node
         // number.
         f.Support(2, Free, Free, 0.0);
       },
       {},
       {T(1461) + "2" + T(1462) + "2" + T(1463) + "2" + T(1464) + "2" + T(1465)}},
      {"all hinged is allowed with shear walls",
       [](FrameBuilder2D& f) {
         // The same two hinges as in the rows above give no finding once shear walls are
         // calculated.
         f.Hinge(1, 2);
         f.Hinge(2, 1);
         f.job().CalculateShearWalls = true;
       },
       {},
       {},
       false},
      {"end node above the count, its old node left loose",
       {},
       [](Job& job) {
         // Index 1 is beam 2. Moving its end from node 3 to node 9 also leaves node 3 without a
         // beam, and the support at node 3 does not count as a connection, so two findings follow
         // from one edit.
         job.BeamNodes[1] = {2, 9};
       },
       {T(347) + "2" + T(4464) + "9" + T(4465), T(1529) + "  3" + T(1530)}},
      {"end node 0: reported, and no length measured from nowhere",
       {},
       [](Job& job) {
         // Node 0 has no coordinates to read. The expected list holds the bad node number and the
         // loose node 3, with no zero-length line for the beam.
         job.BeamNodes[1] = {0, 1};
       },
       {T(347) + "2" + T(4464) + "0" + T(4465), T(1529) + "  3" + T(1530)}},
      {"roll support in an eigenfrequency job",
       [](FrameBuilder2D& f) {
         // Switching the static calculation off makes this an eigenfrequency job, in which the
         // roll support itself is the finding.
         f.job().StaticCalculation = false;
         f.Roll(3, 0.5);
       },
       {},
       {T(1467) + "3" + T(1468)}},
      {"combination without cases",
       {},
       [](Job& job) {
         // The count is raised and the lists are given room, but no case is put into the
         // combination. Two base cases are used because a job with a single case and a combination
         // draws a message of its own, as the test of the combination menu item shows.
         job.CombinationCount = 1;
         SetCombinationArrayLengths(job);
       },
       {T(461) + "1" + T(1470)},
       true,
       2},
      {"node connected to nothing",
       [](FrameBuilder2D& f) { f.Node(3, 3); },
       {},
       {T(1529) + "  4" + T(1530)}},
      {"loose node on a wall outline",
       [](FrameBuilder2D& f) {
         f.Node(3, 3);
         Job& job = f.job();
         job.ShearWallCount = 1;
         // An outline is a count followed by its nodes, with the first node repeated to close it:
         // {4, {1, 3, 4, 1}} is a triangle with three corners. Node 4 ends no beam, but being on
         // the outline keeps it from being reported as loose.
         job.WallOutlines = {{4, {1, 3, 4, 1}}};
       },
       {},
       {},
       false},
      {"roll support at a corner of a calculated wall",
       [](FrameBuilder2D& f) {
         f.Node(3, 3);
         // Node 3 is a corner of the outline 1-3-4, so its roll support is refused. The later row
         // with the same roll and the outline 1-2-4 passes, because node 3 is then no part of the
         // wall.
         f.Roll(3, 0.5);
         f.job().CalculateShearWalls = true;
         f.job().ShearWallCount = 1;
         f.job().WallOutlines = {{4, {1, 3, 4, 1}}};
       },
       {},
       {FillText(9560, {"3"})}},
      {"nodal moment at a wall node that ends no beam",
       [](FrameBuilder2D& f) {
         f.Node(3, 3);
         // Both nodes lie on the wall and both carry a moment of 5. Node 3 also ends beam 2 and is
         // accepted; node 4 has the wall alone and is named in a warning, which leaves hasErrors
         // false.
         f.NodalLoad(1, 4, 1.0, 0.0, 5.0);
         f.NodalLoad(1, 3, 0.0, 0.0, 5.0);
         f.job().CalculateShearWalls = true;
         f.job().ShearWallCount = 1;
         f.job().WallOutlines = {{4, {1, 3, 4, 1}}};
       },
       {},
       {FillText(9571, {"4"})},
       false},
      {"a frame held only by a wall side fixed in X and Y",
       [](FrameBuilder2D& f) {
         // Both nodal supports are taken away, so what still holds the frame is the support along
         // the wall's sides. As RunTable accepts no question, this row shows that such a side
         // counts as support when the check decides whether to ask.
         f.Support(1, Free, Free, Free);
         f.Support(3, Free, Free, Free);
         f.Node(5, 3);
         Job& job = f.job();
         job.CalculateShearWalls = true;
         job.ShearWallCount = 1;
         job.WallOutlines = {{4, {1, 2, 4, 1}}};
         TypePlotDriehoekenMesh mesh;
         // There is one entry for each side of the outline 1-2-4-1, so three in all. The first
         // side is left without support and the other two are held in both directions.
         mesh.SegmentSupports = {{0.0, 0.0}, {1.1e28, 1.1e28}, {1.1e28, 1.1e28}};
         job.WallMeshes = {mesh};
       },
       {},
       {},
       false},
      {"roll support away from the calculated wall",
       [](FrameBuilder2D& f) {
         f.Node(3, 3);
         f.Roll(3, 0.5);
         f.job().CalculateShearWalls = true;
         f.job().ShearWallCount = 1;
         f.job().WallOutlines = {{4, {1, 2, 4, 1}}};
       },
       {},
       {},
       false},
      {"spring and support in X, Y and rotation at one node",
       [&](FrameBuilder2D& f) { withSpringAt1(f, 1e3, 2e3, 3e3); },
       {},
       {T(1467) + "1" + T(4034), T(1467) + "1" + T(4035), T(1467) + "1" + T(4036)}},
      {"spring beside a free direction",
       [&](FrameBuilder2D& f) {
         withSpringAt1(f, 1e3, 0.0, 0.0);
         // This replaces the fully held support that the helper set. The spring in X now stands
         // beside a free X, while Y and rotation stay held but have springs of stiffness 0, so no
         // direction has both.
         f.Support(1, Free, 0.0, 0.0);
       },
       {},
       {},
       false},
      {"non-linear with plastic hinges and a tension-only beam",
       [](FrameBuilder2D& f) {
         // Two separate conflicts with the non-linear calculation are entered, and both are
         // reported, each line opening with text 4818.
         f.job().GeomNonLinear = true;
         f.job().PlasticHinges = true;
         f.job().ThreadBeamsOn = true;
       },
       [](Job& job) { job.BeamProps.ThreadBeams[1].IsThread = true; },
       {T(4818) + T(4820), T(4818) + T(4819)}},
      {"design option without stresses in a non-linear job",
       [](FrameBuilder2D& f) {
         f.job().DesignOption.SwitchedOn = true;
         f.job().GeomNonLinear = true;
       },
       {},
       {T(891), T(892)}},
      {"design option with eigenfrequencies",
       [](FrameBuilder2D& f) {
         f.job().DesignOption.SwitchedOn = true;
         // With the stress calculation on, text 891 for a design option without stresses stays
         // away and the eigenfrequency finding stands alone.
         f.job().StressCalculation = true;
         f.job().StaticCalculation = false;
       },
       {},
       {T(894)}},
      {"fewer than two nodes and no beam",
       {},
       [](Job& job) {
         // The lists are shortened along with the counts. The one node left is reported as loose
         // as well, so three lines come from two numbers.
         job.NodeCount = 1;
         job.BeamCount = 0;
         SetNodeArrayLengths(job);
         SetBeamArrayLengths(job);
       },
       {T(1529) + "  1" + T(1530), T(1543), T(1544)}},
      {"eigenfrequency job with a beam without density",
       [](FrameBuilder2D& f) { f.job().StaticCalculation = false; },
       [](Job& job) { job.BeamProps.PropertyRows[1][PropDensity] = 0.0; },
       {T(1545) + T(345) + "2" + T(1546)}},
      {"non-linear base case beyond the cases",
       [](FrameBuilder2D& f) {
         f.job().GeomNonLinear = true;
         // The job has two base cases and asks for the third. The number in the message is the 2
         // that exist, not the 3 that was entered.
         f.job().FailureBaseCase = 3;
       },
       {},
       {T(1556) + "2" + T(1557)},
       true,
       2},
      {"design option with plastic springs",
       [](FrameBuilder2D& f) {
         f.Spring(2, 0.0, 1e3, 0.0);
         Job& job = f.job();
         job.SpringNodes.PlasticPresent = true;
         job.DesignOption.SwitchedOn = true;
         job.StressCalculation = true;
       },
       {},
       {T(1558)}},
      {"design list without out-of-plane inertia",
       [](FrameBuilder2D& f) {
         Job& job = f.job();
         job.DesignOption.SwitchedOn = true;
         job.StressCalculation = true;
         job.ElasticBucklingCheck = true;
         job.DesignOption.DesignListCount = 2;
         // The design list counts from 1, so two entries need three rows and row 0 is not used.
         // Row 1 gets an out-of-plane inertia and row 2 keeps its initial value, so the message
         // names entry 2.
         job.DesignOption.DesignListProps2D.resize(3);
         job.DesignOption.DesignListProps2D[1].InertiaOutOfPlane = 1e-5;
       },
       {},
       {T(720) + "2" + T(721)}},
      {"reinforcement and Eurocode with imperial units",
       [](FrameBuilder2D& f) {
         f.job().ReinforcementCalc = true;
         f.job().ElasticStressCheck = false;
         f.job().UnitSystem.ISO_units = false;
       },
       {},
       {T(4194), T(4153)}},
      {"imperial units with the elastic check only",
       [](FrameBuilder2D& f) { f.job().UnitSystem.ISO_units = false; },
       {},
       {},
       false},
      {"sloping roll with a nodal force in the second case; a moment alone is allowed",
       [](FrameBuilder2D& f) {
         // Case 1 puts only a moment on the sloping roll and gives no line. Case 2 puts a force of
         // -10 on it and is reported with case 2 and node 3.
         f.Roll(3, 0.3);
         f.NodalLoad(1, 3, 0.0, 0.0, 5.0);
         f.NodalLoad(2, 3, 0.0, -10.0, 0.0);
       },
       {},
       {T(1563) + "2" + T(4811) + "3" + T(4812)},
       true,
       2},
  });
}

TEST(CheckInput2D, BeamPropertiesInScientificForm) {
  RunTable({
      {"E, A and I not positive",
       {},
       [](Job& job) {
         // The values are printed with one decimal and a four-digit exponent, and a blank takes
         // the place of a missing minus sign: -2.1e8 becomes "-2.1E+0008" and 0.0 becomes "
         // 0.0E+0000". Each of the three entries gives its own line, in the order E, A, I.
         PropertyRow& p = job.BeamProps.PropertyRows[0];
         p[PropEModulus] = -2.1e8;
         p[PropVi] = 0.0;
         p[PropVj] = -1.5e-4;
       },
       {T(1531) + "-2.1E+0008" + T(1532) + "  1" + T(1533),
        T(1534) + " 0.0E+0000" + T(1532) + "  1" + T(1533),
        T(1535) + "-1.5E-0004" + T(1532) + "  1" + T(1533)}},
      {"negative section moduli",
       {},
       [](Job& job) {
         job.BeamProps.PropertyRows[1][PropModulusAbove] = -1e-3;
         job.BeamProps.PropertyRows[1][PropModulusUnder] = -2.5e-3;
       },
       {T(1536) + "-1.0E-0003" + T(1532) + "  2" + T(1537),
        T(1538) + "-2.5E-0003" + T(1532) + "  2" + T(1537)}},
      {"zero allowable stresses with stresses calculated",
       [](FrameBuilder2D& f) { f.job().StressCalculation = true; },
       [](Job& job) {
         job.BeamProps.PropertyRows[0][PropMaxTension] = 0.0;
         job.BeamProps.PropertyRows[0][PropMaxCompression] = 0.0;
       },
       {T(668) + "  1" + T(669), T(670) + "  1" + T(671)}},
      {"zero allowable stresses of a tapered beam",
       [](FrameBuilder2D& f) {
         f.job().StressCalculation = true;
         // The arguments are the width and the two heights. A tapered beam with a zero allowable
         // tension gives no finding, unlike the beam in the row before it.
         f.Tapered(1, 0.3, 0.5, 0.4);
       },
       [](Job& job) { job.BeamProps.PropertyRows[0][PropMaxTension] = 0.0; },
       {},
       false},
      {"negative section modulus in an eigenfrequency job",
       [](FrameBuilder2D& f) { f.job().StaticCalculation = false; },
       [](Job& job) { job.BeamProps.PropertyRows[1][PropModulusAbove] = -1e-3; },
       {},
       false},
  });
}

// Beam 1 runs from node 1 (0, 0) to node 2 (5, 0): L = 5.
TEST(CheckInput2D, BeamLoadsAgainstTheirBeams) {
  // The closing part of many load messages, naming base case 1. Places in these lines are printed
  // with three decimals in a width of eight, so -1.0 reads "  -1.000".
  const std::string case1 = T(1483) + "1";
  const auto foundation1 = [](FrameBuilder2D& f) { f.Foundation(1, 1e4); };
  RunTable({
      {"distributed load on a beam that does not exist",
       [](FrameBuilder2D& f) { f.DistributedLoad(1, 9, -1, -1, 90); },
       {},
       {T(1474) + "1" + T(1475)}},
      {"point load before node I and beyond node J",
       [](FrameBuilder2D& f) {
         // The third argument is the distance from node I. With L = 5 the first load lies before
         // the beam and the second beyond it; the second message also prints the length 5.000. A
         // load of size 0 at 7.0, in the next row, is passed over.
         f.PointLoad(1, 1, -1.0, 10.0, 90);
         f.PointLoad(1, 1, 6.25, 10.0, 90);
       },
       {},
       {T(1478) + "  1" + T(1479) + T(1480) + "  -1.000" + T(1482) + "  1" + case1,
        T(1484) + "  1" + T(1479) + T(1480) + "   6.250" + T(1485) + "   5.000" + T(1486) + "  1" +
            case1}},
      {"point load of size 0 outside its beam",
       [](FrameBuilder2D& f) { f.PointLoad(1, 1, 7.0, 0.0, 90); },
       {},
       {},
       false},
      {"point load on a foundation beam",
       [&](FrameBuilder2D& f) {
         foundation1(f);
         f.PointLoad(1, 1, 2.0, 10.0, 90);
       },
       {},
       {T(347) + "  1" + T(1487) + T(1488) + T(1489) + case1}},
      {"block from before node I to 1.0011 L",
       [](FrameBuilder2D& f) { f.BlockLoad(1, 1, -0.5, 1, 1.0011 * 5.0, 1, 90); },
       {},
       {T(1493) + "  1" + T(1479) + T(1494) + "  -0.500" + T(1495) + "  1" + T(1496) + case1,
        T(1493) + "  1" + T(1479) + T(1497) + "   5.006" + T(1495) + "  1" + T(1498) + "   5.000" +
            case1}},
      {"block ending at 1.001 L",
       [](FrameBuilder2D& f) { f.BlockLoad(1, 1, 0.0, 1, 1.001 * 5.0, 1, 90); },
       {},
       {},
       false},
      {"block on a beam that does not exist and one on a foundation beam",
       [&](FrameBuilder2D& f) {
         // The block on beam 7 has no beam to be measured against and gives one line. The block
         // from 1 to 2 lies well inside beam 1, so its line is due to the foundation alone.
         foundation1(f);
         f.BlockLoad(1, 7, 0, 1, 1, 1, 90);
         f.BlockLoad(1, 1, 1, 1, 2, 1, 90);
       },
       {},
       {T(1491) + "1" + T(1492), T(347) + "  1" + T(1499) + T(1500) + T(1501) + case1}},
      {"moments before node I, beyond node J and on a foundation beam",
       [&](FrameBuilder2D& f) {
         // The checks of place and of foundation do not exclude each other: each of the two
         // misplaced moments on beam 1 gives a place line followed by a foundation line. The
         // moment on beam 3, which does not exist, gives one line, so three loads make five.
         foundation1(f);
         f.MomentLoad(1, 1, -2.0, 5.0);
         f.MomentLoad(1, 1, 5.5, 5.0);
         f.MomentLoad(1, 3, 1.0, 5.0);
       },
       {},
       {T(1507) + "  1" + T(1479) + T(1480) + "  -2.000" + T(1508) + "  1" + case1,
        T(347) + "  1" + T(1499) + T(1510) + T(1511) + case1,
        T(1507) + "  1" + T(1479) + T(1480) + "   5.500" + T(1509) + "  1" + T(1498) + "   5.000" +
            case1,
        T(347) + "  1" + T(1499) + T(1510) + T(1511) + case1, T(1474) + "1" + T(1506)}},
      {"triangular tops at node I and at node J",
       [](FrameBuilder2D& f) {
         // The top of a triangular load has to lie between the nodes and not on one of them: 0.0
         // and 5.0, exactly the two ends of the beam, are both refused.
         f.TriangularLoad(1, 1, 0.0, 3.0, 90);
         f.TriangularLoad(1, 1, 5.0, 3.0, 90);
       },
       {},
       {T(1514) + "  1" + T(1515) + T(1516) + "   0.000" + T(1508) + "  1" + T(1517) + "1",
        T(1514) + "  1" + T(1515) + T(1516) + "   5.000" + T(1518) + "   5.000" + T(1517) + "1"}},
      {"triangular load on a foundation beam",
       [&](FrameBuilder2D& f) {
         foundation1(f);
         f.TriangularLoad(1, 1, 2.0, 3.0, 90);
       },
       {},
       {T(347) + "  1" + T(1487) + T(1519) + T(1520) + T(1521) + "1"}},
      {"temperature loads on beam 0 and on a foundation beam",
       [&](FrameBuilder2D& f) {
         foundation1(f);
         // Beam 0 is handled as a beam that does not exist, so it is never used to look up a
         // property row; the message names just the load case.
         f.TemperatureLoad(1, 0, 10, 0, 1.2);
         f.TemperatureLoad(1, 1, 10, 0, 1.2);
       },
       {},
       {T(1474) + "1" + T(1523), T(347) + "  1" + T(1499) + T(1524) + case1}},
      {"arbitrary load with a negative place, beyond 1.000001 L and out of order",
       [](FrameBuilder2D& f) {
         f.ArbitraryLoad(1, 1, 90, {{-0.1, 1}, {1, 1}});
         // Two findings come from one load. The last place, 5.0001, is above 1.000001 times 5,
         // which is 5.000005, and place 2 follows place 3. The length is printed in a width of ten
         // here.
         f.ArbitraryLoad(1, 2, 90, {{0, 1}, {3, 1}, {2, 1}, {5.0001, 1}});
       },
       {},
       {T(1526) + "1" + T(1527) + "1" + T(1367),
        T(1526) + "1" + T(1527) + "2" + T(1368) + "     5.000" + T(1369),
        T(1526) + "1" + T(1527) + "2" + T(1528)}},
      {"arbitrary load up to 1.000001 L with trailing points not entered",
       [](FrameBuilder2D& f) {
         // The last place, 5.000004, is just under the limit of 5.000005. Points after the third
         // were not entered, and they must not be taken for places that fall back in order.
         f.ArbitraryLoad(1, 1, 90, {{0, 1}, {2, 3}, {5.000004, 1}});
       },
       {},
       {},
       false},
      {"arbitrary load on a foundation beam",
       [&](FrameBuilder2D& f) {
         foundation1(f);
         f.ArbitraryLoad(1, 1, 90, {{0, 1}, {5, 1}});
       },
       {},
       {T(347) + "  1" + T(1502) + T(1503) + T(1504) + case1}},
  });
}

// Tension-only beams take no beam loads: a warning each, no error.
TEST(CheckInput2D, LoadsOnTensionOnlyBeamsAreWarnings) {
  // One load of each of the seven kinds stands on beam 2 in case 2, while case 1 stays empty. The
  // warnings come in the order in which the kinds are added here, which is the order of the
  // closing texts below. LoadCaseIndex counts from 0, so 1 is the second case.
  Job job = Build(
      [](FrameBuilder2D& f) {
        f.job().ThreadBeamsOn = true;
        f.DistributedLoad(2, 2, 1, 1, 90);
        f.PointLoad(2, 2, 1, 1, 90);
        f.BlockLoad(2, 2, 1, 1, 2, 1, 90);
        f.MomentLoad(2, 2, 1, 1);
        f.TriangularLoad(2, 2, 1, 1, 90);
        f.TemperatureLoad(2, 2, 1, 1, 1);
        f.ArbitraryLoad(2, 2, 90, {{0, 1}, {5, 1}});
      },
      [](Job& job) { job.BeamProps.ThreadBeams[1].IsThread = true; }, 2);
  const Outcome out = Check(job);
  EXPECT_FALSE(out.hasErrors);
  Lines expected;
  for (int tail : {1473, 1476, 1490, 1505, 1512, 1522, 1525})
    expected.push_back(T(1471) + "2" + T(1472) + "2" + T(tail));
  EXPECT_EQ(out.lines, expected);
  EXPECT_EQ(job.LoadCaseIndex, 1);  // left at the last base case
}

TEST(CheckInput2D, SingleBaseCaseWithCombinationsEnablesTheCombinationItem) {
  Job job = Build({}, [](Job& job) {
    job.CombinationCount = 1;
    SetCombination(job, 1, {1}, {1.5});
  });
  MenuStateTable menus;
  // The item is disabled first, so finding it enabled afterwards shows that the check itself wrote
  // to the table.
  menus.Disable("BelastingCombinaties1");
  const Outcome out = Check(job, {}, DefaultNodeOnBeamChecks(), &menus);
  EXPECT_EQ(out.lines, Lines{T(1469)});
  EXPECT_TRUE(menus["BelastingCombinaties1"].enabled);
}

// Influence lines switch the combination and load checks off.
TEST(CheckInput2D, InfluenceLines) {
  // Makes a job edit from pairs of beam and place. The lists count from 1, hence the extra row and
  // l + 1. The entries are captured by value because the returned edit runs after this call has
  // ended. In the first row, beam 3 is answered with the beam count 2, and place 5.5 on beam 2
  // with that beam's length 5; the load on beam 9 gives no line.
  const auto lines = [](std::vector<std::pair<std::int32_t, double>> entries) {
    return [entries](Job& job) {
      job.InfluenceLineCount = static_cast<std::int32_t>(entries.size());
      job.InfluenceLines.resize(entries.size() + 1);
      for (std::size_t l = 0; l < entries.size(); ++l) {
        job.InfluenceLines.Beams[l + 1] = entries[l].first;
        job.InfluenceLines.Places[l + 1] = entries[l].second;
      }
    };
  };
  RunTable({
      {"wrong beams and places",
       [](FrameBuilder2D& f) { f.DistributedLoad(1, 9, 1, 1, 90); },
       lines({{0, 1.0}, {3, 1.0}, {1, -0.5}, {2, 5.5}}),
       {T(1552), T(1553) + "2", T(1554), T(1555) + " 5.00000000000000E+0000"}},
      {"more than 50",
       {},
       lines(std::vector<std::pair<std::int32_t, double>>(51, {1, 2.5})),
       {T(1321) + "50"}},
      {"with the design option",
       [](FrameBuilder2D& f) {
         f.job().DesignOption.SwitchedOn = true;
         f.job().StressCalculation = true;
       },
       lines({{1, 2.5}}),
       {T(893)}},
  });
}

// What no road can compute is refused before the run; a road that leaves
// something out says so.
TEST(CheckInput2D, WhatNoRoadCanComputeIsRefused) {
  // These jobs may give further findings beside the one looked for, so a row holds the start of
  // one line and not the full list that RunTable compares.
  struct Case {
    const char* name;
    Edit before;
    JobEdit after;
    std::string lead;  // the start of the one finding looked for
    bool hasErrors;
    int cases;
  };
  const std::vector<Case> cases{
      {"a combination of a case the job lacks",
       {},
       [](Job& job) {
         // The combination names case 1, which exists, and case 9, which does not. The message
         // gives combination 1, case 9 and the number of cases, 2.
         job.CombinationCount = 1;
         SetCombinationArrayLengths(job);
         job.CombinationSizes[0] = 2;
         job.CombinationCases[0] = {1, 9};
         job.CombinationFactors[0] = {1.35, 1.5};
       },
       T(3710) + "1" + T(4676) + "9" + T(4677) + "2", true, 2},
      {"a tapered beam of width 0", [](FrameBuilder2D& f) { f.Tapered(1, 0.0, 0.5, 0.4); }, {},
       T(9305), true, 1},
      {"a wall outline that passes a node twice",
       [](FrameBuilder2D& f) {
         f.Node(5, 5);
         f.job().CalculateShearWalls = true;
         f.job().ShearWallCount = 1;
         // This outline does close, but it goes through node 2 on the way out and back. The next
         // row has four different nodes and never returns to node 1. Both give the same text with
         // the wall number.
         f.job().WallOutlines = {{5, {1, 2, 4, 2, 1}}};
       },
       {}, FillText(9307, {"1"}), true, 1},
      {"a wall outline that does not close",
       [](FrameBuilder2D& f) {
         f.Node(5, 5);
         f.job().CalculateShearWalls = true;
         f.job().ShearWallCount = 1;
         f.job().WallOutlines = {{4, {1, 2, 4, 3}}};
       },
       {}, FillText(9307, {"1"}), true, 1},
      {"influence lines in a non-linear job",
       [](FrameBuilder2D& f) { f.job().GeomNonLinear = true; },
       [](Job& job) {
         // This row is a notice and not an error: the finding must be there while hasErrors stays
         // false.
         job.InfluenceLineCount = 1;
         job.InfluenceLines.resize(2);
         job.InfluenceLines.Beams[1] = 1;
         job.InfluenceLines.Places[1] = 2.5;
       },
       T(9308), false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Job job = Build(c.before, c.after, c.cases);
    const Outcome out = Check(job);
    // Searching backwards from position 0 can match only at the start of the line, so this is a
    // test for a prefix.
    const auto found = std::find_if(out.lines.begin(), out.lines.end(), [&](const std::string& l) {
      return l.rfind(c.lead, 0) == 0;
    });
    EXPECT_NE(found, out.lines.end()) << ::testing::PrintToString(out.lines);
    if (!c.hasErrors) {
      EXPECT_FALSE(out.hasErrors) << ::testing::PrintToString(out.lines);
    } else {
      EXPECT_TRUE(out.hasErrors);
    }
  }
  // A sound closed outline gives no such finding.
  Job sound = Build([](FrameBuilder2D& f) {
    f.Node(5, 5);
    f.job().CalculateShearWalls = true;
    f.job().ShearWallCount = 1;
    f.job().WallOutlines = {{4, {1, 3, 4, 1}}};
  });
  // Other findings are permitted here; just the outline message is ruled out. Looping over the
  // member of the returned value is sound because the reference the loop binds keeps the whole
  // Outcome alive until it ends.
  for (const std::string& line : Check(sound).lines)
    EXPECT_NE(line, FillText(9307, {"1"}));
}

TEST(CheckInput2D, TiedNodesWithPrescribedDisplacements) {
  Job job = Build({}, [](Job& job) {
    // Tyings count from 1, so two need three rows. The tie of node 3 is entered first, yet the
    // line ending in 1 is expected before the one ending in 3, so the findings do not follow the
    // order of the ties.
    job.TyingCount = 2;
    job.Tyings.resize(3);
    job.Tyings[1].DependentNode = 3;  // node 3 held in Y
    job.Tyings[1].IndependentNode = 2;
    job.Tyings[2].DependentNode = 2;
    job.Tyings[2].IndependentNode = 1;  // node 1 pinned
  });
  const Outcome out = Check(job);
  EXPECT_EQ(out.lines, (Lines{T(1551) + T(1549) + T(1548) + "2" + T(1550) + "1",
                              T(1551) + T(1549) + T(1547) + "2" + T(1550) + "3"}));
}

// Two spans with a cantilever 4-5 above them, node 4 tied to node 2 and the
// job going to the tied-node solver; each row adds one thing that solver
// cannot compute.
TEST(CheckInput2D, WhatTheTiedSolverCannotComputeIsRefused) {
  // Adds beam 3. Its property row is copied from beam 1 so that the new beam brings no finding
  // about missing properties into the rows below.
  const Edit cantilever = [](FrameBuilder2D& f) {
    const auto b = f.Beam(f.Node(5, 3), f.Node(10, 3));
    auto& rows = f.job().BeamProps.PropertyRows;
    rows[static_cast<std::size_t>(b - 1)] = rows[0];  // steel as the spans
  };
  // Makes the edit that ties nodes, each pair being the dependent node and then the independent
  // one. The additional edit runs last, so it can overwrite what was just filled in, as the row
  // with a value that is no number does.
  const auto tied = [](std::vector<std::array<std::int32_t, 2>> ties, const JobEdit& more = {}) {
    return [ties, more](Job& job) {
      job.TyingCount = static_cast<std::int32_t>(ties.size());
      job.Tyings.assign(ties.size() + 1, NGekoppeldeKNP{});
      for (std::size_t t = 0; t < ties.size(); ++t) {
        job.Tyings[t + 1].DependentNode = ties[t][0];
        job.Tyings[t + 1].IndependentNode = ties[t][1];
        for (std::size_t i = 0; i < 3; ++i) job.Tyings[t + 1].T[i][i] = 1.0;
      }
      job.TyingsPresent = job.TyingsEntered = true;
      if (more) more(job);
    };
  };
  // These texts take their numbers through FillText instead of being joined from pieces. For the
  // ties {4, 2} and {4, 5} the arguments are "2", "4", "1": tie 2 repeats dependent node 4 of tie
  // 1. For the chain {4, 2} and {5, 4} they are "1", "4", "2": node 4 depends in tie 1 and leads
  // in tie 2.
  const auto fill = [](int text, std::initializer_list<std::string_view> args) {
    return FillText(text, args);
  };
  // Ordered comparisons with this value are false, so a plain test for too small or too large
  // would let it pass; it has to be looked for on purpose.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Node 6 stands on node 2 and carries a post up to node 4.
  const Edit post = [cantilever](FrameBuilder2D& f) {
    cantilever(f);
    const auto b = f.Beam(f.Node(5, 0), 4);
    auto& rows = f.job().BeamProps.PropertyRows;
    rows[static_cast<std::size_t>(b - 1)] = rows[0];
  };
  RunTable({
      {"a sound tied frame", cantilever, tied({{4, 2}}), {}, false},
      {"coincident nodes tied to each other", post, tied({{4, 2}, {6, 2}}), {}, false},
      {"coincident nodes not tied to each other",
       post,
       tied({{4, 2}}),
       {T(1446) + "2" + T(1447) + "6" + T(1448), T(1449)}},
      {"three coincident nodes tied to one of them",
       [post](FrameBuilder2D& f) {
         // Node 7 joins nodes 2 and 6 at (5, 0). Nodes 6 and 7 are not tied to each other
         // directly, but both depend on node 2, and that is enough for the pair 6-7 to be
         // accepted.
         post(f);
         const auto b = f.Beam(f.Node(5, 0), 5);
         auto& rows = f.job().BeamProps.PropertyRows;
         rows[static_cast<std::size_t>(b - 1)] = rows[0];
       },
       tied({{4, 2}, {6, 2}, {7, 2}}), {}, false},
      {"an entered flag left from an earlier job without tyings",
       [cantilever](FrameBuilder2D& f) {
         cantilever(f);
         // In a tied job this roll would be refused with text 9988. No finding here shows that the
         // entered flag alone, without any tyings, does not bring in the checks for the tied
         // solver.
         f.Roll(3, 0.0);
       },
       [](Job& job) { job.TyingsEntered = true; }, {}, false},
      {"an eigenfrequency calculation", cantilever,
       tied({{4, 2}}, [](Job& job) { job.StaticCalculation = false; }), {T(9970)}},
      {"the two nodes equal", cantilever, tied({{4, 2}, {5, 5}}), {fill(9980, {"2", "5"})}},
      {"a node dependent twice", cantilever, tied({{4, 2}, {4, 5}}),
       {fill(9981, {"2", "4", "1"})}},
      {"a chain", cantilever, tied({{4, 2}, {5, 4}}), {fill(9982, {"1", "4", "2"})}},
      {"a value that is no number", cantilever,
       tied({{4, 2}}, [nan](Job& job) { job.Tyings[1].C[1][0] = nan; }), {fill(9983, {"1"})}},
      {"geometrically non-linear", cantilever,
       tied({{4, 2}}, [](Job& job) { job.GeomNonLinear = true; }), {T(9984)}},
      {"plastic hinges", cantilever, tied({{4, 2}}, [](Job& job) { job.PlasticHinges = true; }),
       {T(9985)}},
      {"elasto-plastic springs",
       [cantilever](FrameBuilder2D& f) {
         cantilever(f);
         f.Spring(5, 0.0, 100.0, 0.0);
       },
       tied({{4, 2}}, [](Job& job) { job.SpringNodes.PlasticPresent = true; }), {T(9986)}},
      {"a tension-only beam", cantilever,
       tied({{4, 2}},
            [](Job& job) {
              job.ThreadBeamsOn = true;
              // The list is given a row for each of the three beams here, because the option is
              // switched on after the build and index 2 must exist before it is written.
              job.BeamProps.ThreadBeams.resize(3);
              job.BeamProps.ThreadBeams[2].IsThread = true;
            }),
       {fill(9987, {"3"})}},
      {"a roll support",
       [cantilever](FrameBuilder2D& f) {
         cantilever(f);
         f.Roll(3, 0.0);
       },
       tied({{4, 2}}), {fill(9988, {"3"})}},
      {"the design option", cantilever,
       tied({{4, 2}},
            [](Job& job) {
              job.DesignOption.SwitchedOn = true;
              job.StressCalculation = true;
            }),
       {T(9989)}},
  });
}

// ---- Questions ----------------------------------------------------------------

// No support in X (node 1 held in Y only), a coincident pair found before
// the question and a zero-length beam that only a later step would find.
Job WithoutXSupport() {
  return Build([](FrameBuilder2D& f) {
    f.Support(1, Free, 0.0, Free);
    // Node 4 is placed on node 3, and one beam joins them. That single call gives both the
    // coincident pair and the beam of length zero.
    f.Beam(3, f.Node(10, 0));
  });
}

TEST(CheckInput2D, NoToTheDirectionQuestionEndsTheCheckAtOnce) {
  // The answer No makes the result an error and stops the check where it stands: the two
  // coincidence lines given before the question are kept, and the zero-length line for beam 3 is
  // not reached.
  Job job = WithoutXSupport();
  const Outcome out = Check(job, {Answer::No});
  EXPECT_TRUE(out.hasErrors);
  EXPECT_EQ(out.asked, std::vector<int>{1450});
  EXPECT_EQ(out.lines, (Lines{T(1446) + "3" + T(1447) + "4" + T(1448), T(1449)}));
  // The English line as the user reads it.
  EXPECT_EQ(out.lines[0],
            "Node number 3 and node number 4 do have the same coordinates; this is not allowed");
}

TEST(CheckInput2D, YesToTheDirectionQuestionGoesOn) {
  Job job = WithoutXSupport();
  const Outcome out = Check(job, {Answer::Yes});
  // The error comes from the coincident nodes and the zero-length beam. Answering Yes lets the
  // check continue, but does not clear what was found before.
  EXPECT_TRUE(out.hasErrors);
  EXPECT_EQ(out.asked, std::vector<int>{1450});
  EXPECT_EQ(out.lines,
            (Lines{T(1446) + "3" + T(1447) + "4" + T(1448), T(1449), T(1455) + "3" + T(1456)}));
}

// Springs can hold a frame without supports: no direction questions then.
TEST(CheckInput2D, SpringsSkipTheDirectionQuestions) {
  Job job = Build([](FrameBuilder2D& f) {
    f.Support(1, Free, 0.0, Free);
    // Node 1 no longer holds X, which without the spring would bring question 1450. Y is still
    // held at nodes 1 and 3.
    f.Spring(2, 1e3, 0.0, 0.0);
  });
  const Outcome out = Check(job);
  EXPECT_FALSE(out.hasErrors);
  EXPECT_TRUE(out.asked.empty());
}

// No support at all: both direction questions, then the no-support question.
Job WithoutSupports() {
  // The zero axial stiffness is found before the questions and the node count of 1 after them, so
  // the two mark how far a run came. The beams still name nodes above that count, which can add
  // lines in between; the tests therefore look at the first line, the last line and the presence
  // of text 1543.
  return Build(
      [](FrameBuilder2D& f) {
        f.Support(1, Free, Free, Free);
        f.Support(3, Free, Free, Free);
        f.EndI(1, Free, 0.0);
      },
      [](Job& job) { job.NodeCount = 1; });
}

TEST(CheckInput2D, TheNoSupportQuestion) {
  const std::string axial = T(1452) + "1" + T(1453);
  // The order is fixed: the X direction, the Y direction, and then the question whether to go on
  // without any support.
  const std::vector<int> asked{1450, 1451, 1539};
  {
    SCOPED_TRACE("Cancel keeps the earlier findings and ends the check");
    Job job = WithoutSupports();
    const Outcome out = Check(job, {Answer::Yes, Answer::Yes, Answer::Cancel});
    EXPECT_TRUE(out.hasErrors);
    EXPECT_EQ(out.asked, asked);
    EXPECT_EQ(out.lines[0], axial);
    EXPECT_EQ(std::count(out.lines.begin(), out.lines.end(), T(1543)), 0);
  }
  {
    SCOPED_TRACE("OK goes on to the later steps");
    Job job = WithoutSupports();
    const Outcome out = Check(job, {Answer::Yes, Answer::Yes, Answer::Ok});
    EXPECT_TRUE(out.hasErrors);
    EXPECT_EQ(out.asked, asked);
    EXPECT_EQ(out.lines.front(), axial);
    EXPECT_EQ(out.lines.back(), T(1543));
  }
  {
    SCOPED_TRACE("the question's text");
    Job job = WithoutSupports();
    // The check is called directly here, because Outcome keeps the numbers of the questions but
    // neither their full text nor their buttons.
    RecordingUserInterface ui;
    ui.answers = {Answer::Yes, Answer::Yes, Answer::Cancel};
    RecordingSink sink;
    ProgramState state;
    CheckInput2D(job, state, ui, sink);
    // An ASSERT and not an EXPECT: with fewer than three events the lines below would index past
    // the end of the list.
    ASSERT_EQ(ui.events.size(), 3u);
    EXPECT_EQ(ui.events[2].text, T(1539) + T(1540) + T(1541) + T(1542));
    EXPECT_EQ(ui.events[2].buttons, Buttons::OkCancel);
    EXPECT_EQ(ui.events[0].buttons, Buttons::YesNo);
  }
}

// ---- Sizing ---------------------------------------------------------------------

// Counts larger than their lists and count lists shorter than the cases:
// the lists are given room, nothing is read past an end.
TEST(CheckInput2D, ShortLoadListsAreGivenRoom) {
  // With two cases, each edit below leaves a count and its list in disagreement. Rows the check
  // adds name beam 0, so the two point loads give two lines for case 1 and the temperature load
  // one line for case 2. The arbitrary loads get rows for beams 1 and 2 plus the unused row 0, and
  // give no line.
  Job job = Build({}, {}, 2);
  job.PointLoadCounts[0] = 2;
  job.PointLoads[0] = {};
  job.DistributedLoadCounts.resize(1);
  job.TemperatureLoadCounts[1] = 1;
  job.TemperatureLoads = {};
  job.ArbitraryLoadsPresent[1] = true;
  job.ArbitraryLoads = {};
  // Supports count from 1, so two rows keep node 1 and drop nodes 2 and 3. Node 1 is pinned and
  // still holds both directions. The list grows back to four rows, the node count plus one.
  job.NodeSupports.resize(2);  // node 3 has no row: free
  const Outcome out = Check(job);
  EXPECT_EQ(out.lines,
            (Lines{T(1474) + "1" + T(1477), T(1474) + "1" + T(1477), T(1474) + "2" + T(1523)}));
  EXPECT_EQ(job.PointLoads[0].Distance.size(), 2u);
  EXPECT_EQ(job.DistributedLoadCounts.size(), 2u);
  EXPECT_EQ(job.TemperatureLoads.Beams[1].size(), 1u);
  EXPECT_EQ(job.ArbitraryLoads.Points[1].size(), 3u);
  EXPECT_EQ(job.NodeSupports.size(), 4u);
}

// ---- Reinforcement combinations -------------------------------------------------

// Names beam pairs that lie in one line.
class ChainsOf : public NodeOnBeamChecks {
 public:
  explicit ChainsOf(std::vector<std::pair<std::int32_t, std::int32_t>> chains)
      : chains_(std::move(chains)) {}
  // Answers with the other beam of the pair: for the pair 1-2, beam 2 gets found = true and a = 1.
  // Here b stays -1, as a pair offers one neighbour. The loop does not stop at a match, so a later
  // pair would replace an earlier one; the tests give at most one pair.
  void NodeOnBeamCheck(const Job&, std::int32_t beam, const std::vector<bool>&, bool& found,
                       std::int32_t& a, std::int32_t& b) const override {
    found = false;
    a = b = -1;
    for (const auto& [x, y] : chains_)
      if (beam == x || beam == y) {
        found = true;
        a = beam == x ? y : x;
      }
  }

 private:
  std::vector<std::pair<std::int32_t, std::int32_t>> chains_;
};

// Beams 1 and 2 concrete (tapered rectangles), in one chain.
Job ConcreteBeams(bool reversed) {
  return Build(
      [](FrameBuilder2D& f) {
        f.job().ReinforcementCalc = true;
        f.Tapered(1, 0.3, 0.5, 0.5);
        f.Tapered(2, 0.3, 0.5, 0.5);
      },
      [reversed](Job& job) {
        job.BeamProps.ConcreteBeam[0] = job.BeamProps.ConcreteBeam[1] = true;
        // Beam 2 then runs from node 3 back to node 2, against beam 1. The frame itself keeps its
        // shape, so the direction is the one thing that differs.
        if (reversed) job.BeamNodes[1] = {3, 2};
      });
}

TEST(CheckInput2D, ReinforcementCombinations) {
  const ChainsOf chain({{1, 2}});
  {
    SCOPED_TRACE("one direction");
    Job job = ConcreteBeams(false);
    // Set beforehand, so that finding it false afterwards shows that the check puts it back and
    // does not merely leave it alone.
    job.BeamProps.MomentShiftOff = true;
    const Outcome out = Check(job, {}, chain);
    EXPECT_TRUE(out.lines.empty());
    EXPECT_EQ(job.BeamProps.ReinforcementCombinationNo[0], 1);
    EXPECT_EQ(job.BeamProps.ReinforcementCombinationNo[1], 2);
    EXPECT_FALSE(job.BeamProps.MomentShiftOff);
  }
  {
    SCOPED_TRACE("mixed directions warn and switch the shift off");
    Job job = ConcreteBeams(true);
    const Outcome out = Check(job, {}, chain);
    // Beams of opposite direction in one chain are a warning: the calculation may go on, with the
    // moment shift off.
    EXPECT_FALSE(out.hasErrors);
    EXPECT_EQ(out.lines, Lines{T(4899)});
    EXPECT_TRUE(job.BeamProps.MomentShiftOff);
  }
  {
    SCOPED_TRACE("no chain found: single beams");
    Job job = ConcreteBeams(true);
    // Without a chain both beams get -1, the mark of a beam that belongs to no combination.
    Check(job, {}, ChainsOf({}));
    EXPECT_EQ(job.BeamProps.ReinforcementCombinationNo[0], -1);
    EXPECT_EQ(job.BeamProps.ReinforcementCombinationNo[1], -1);
  }
  {
    SCOPED_TRACE("an earlier error: no combination numbers");
    Job job = ConcreteBeams(true);
    // The modulus of 0 gives one error before the combinations are reached. The beams run in
    // opposite directions, yet the line count stays at 1, so the warning about mixed directions is
    // not given either.
    job.BeamProps.PropertyRows[0][PropEModulus] = 0.0;
    const Outcome out = Check(job, {}, chain);
    EXPECT_EQ(out.lines.size(), 1u);
    EXPECT_EQ(job.BeamProps.ReinforcementCombinationNo[0], -1);
    EXPECT_EQ(job.BeamProps.ReinforcementCombinationNo[1], -1);
  }
  {
    SCOPED_TRACE("moment lines not shifted at all");
    Job job = ConcreteBeams(false);
    // Both beams run the same way here, so it is this setting, and not a mix of directions, that
    // leaves the shift off.
    job.ShiftedMomentLines = false;
    Check(job, {}, chain);
    EXPECT_TRUE(job.BeamProps.MomentShiftOff);
  }
}

TEST(ReinforcementRunsMixed, RunsAndTheLastBeam) {
  // Both lists hold one entry per beam. A number of -1 ends a run, and the direction of such a
  // beam does not count: in {1, 2, -1, 4} with {true, true, false, true} the false belongs to the
  // gap and the result is not mixed.
  struct Case {
    std::vector<std::int32_t> numbers;
    std::vector<bool> ascending;
    bool mixed;
  };
  const std::vector<Case> cases{
      {{1, 2, 3}, {true, true, true}, false},
      {{1, 2, 3}, {true, true, false}, true},
      // Two runs, each of one direction.
      {{1, 2, -1, 4, 5}, {true, true, false, false, false}, false},
      // The last beam joins the run of beams 1 and 2 across the gap.
      {{1, 2, -1, 4}, {true, true, false, false}, true},
      {{1, 2, -1, 4}, {true, true, false, true}, false},
      // The same beam not last starts a run of its own.
      {{1, 2, -1, 4, -1}, {true, true, false, false, true}, false},
      // A single beam before the last compares with nothing but itself.
      {{-1, 2, -1}, {true, false, true}, false},
      {{-1, -1, 3}, {true, true, false}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.numbers) + " " + ::testing::PrintToString(c.ascending));
    EXPECT_EQ(ReinforcementRunsMixed(c.numbers, c.ascending), c.mixed);
  }
}

// ---- The shared helpers -----------------------------------------------------------

TEST(CoincidenceTolerances, AThousandthOfTheExtentPerAxis) {
  Job job;
  job.NodeCount = 3;
  // X runs from -2 to 8, so its extent is 10 and the tolerance 0.01; Y runs from 1 to 3 and gives
  // 0.002. Z also spans 10, but its tolerance is 0 in 2D and 0.01 in 3D. The extent is what
  // counts, not the size of the coordinates.
  job.NodeCoords = {{-2, 1, 5}, {8, 3, -5}, {3, 2, 0}};
  double x = 0, y = 0, z = 0;
  CoincidenceTolerances(job, x, y, z, true);
  EXPECT_DOUBLE_EQ(x, 0.01);
  EXPECT_DOUBLE_EQ(y, 0.002);
  EXPECT_EQ(z, 0.0);
  CoincidenceTolerances(job, x, y, z, false);
  EXPECT_DOUBLE_EQ(z, 0.01);
}

TEST(CoincidentNodePairs, OrderedByFirstThenSecondNode) {
  Job job;
  job.NodeCount = 5;
  // Node n stands at index n - 1. Nodes 1 and 5 are equal and node 3 lies 0.005 from both, so at a
  // tolerance of 0.01 the three give three pairs; nodes 2 and 4 give the fourth.
  job.NodeCoords = {{0, 0, 0}, {10, 10, 0}, {0, 0.005, 0}, {10, 10, 0}, {0, 0, 0}};
  using Pairs = std::vector<std::pair<std::int32_t, std::int32_t>>;
  EXPECT_EQ(CoincidentNodePairs(job, 0.01, 0.01, 0.0, true),
            (Pairs{{1, 3}, {1, 5}, {2, 4}, {3, 5}}));
  // Zero tolerance: equal places only; Z counts in 3D.
  EXPECT_EQ(CoincidentNodePairs(job, 0.0, 0.0, 0.0, true), (Pairs{{1, 5}, {2, 4}}));
  // Index 4 is node 5. Lifting it by 1 parts it from node 1 in 3D, and the pair 2-4 is left.
  job.NodeCoords[4][2] = 1.0;
  EXPECT_EQ(CoincidentNodePairs(job, 0.0, 0.0, 0.0, false), (Pairs{{2, 4}}));
}

// The grid finds what comparing every pair finds, on clustered nodes where
// many pairs fall near cell borders.
TEST(CoincidentNodePairs, AgreesWithComparingEveryPair) {
  // A constant seed gives the same nodes on every run with the same standard library, so a failure
  // can be repeated.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> cluster(0, 20), layer(0, 2);
  // Two nodes of one cluster can differ by up to 0.012 along an axis, while an extent of about 5
  // gives a tolerance of about 0.005. Pairs therefore fall on both sides of the limit. Clusters
  // are 0.25 apart and do not mix.
  std::uniform_real_distribution<double> jitter(-0.006, 0.006);
  Job job;
  job.NodeCount = 1500;
  for (int i = 0; i < job.NodeCount; ++i)
    job.NodeCoords.push_back({cluster(random) * 0.25 + jitter(random),
                              cluster(random) * 0.25 + jitter(random),
                              layer(random) * 2.5 + jitter(random)});
  for (bool is2D : {true, false}) {
    double tx = 0, ty = 0, tz = 0;
    CoincidenceTolerances(job, tx, ty, tz, is2D);
    std::vector<std::pair<std::int32_t, std::int32_t>> expected;
    // Counting i and then j upwards gives the pairs ordered by first and then second node, the
    // order CoincidentNodePairs promises, so the lists can be compared without sorting.
    for (int i = 0; i < job.NodeCount; ++i)
      for (int j = i + 1; j < job.NodeCount; ++j) {
        const auto &a = job.NodeCoords[i], &b = job.NodeCoords[j];
        if (std::abs(a[0] - b[0]) <= tx && std::abs(a[1] - b[1]) <= ty &&
            (is2D || std::abs(a[2] - b[2]) <= tz))
          expected.emplace_back(i + 1, j + 1);
      }
    // Guards against an agreement that means nothing, such as two lists that are both empty.
    ASSERT_GT(expected.size(), 100u);
    EXPECT_EQ(CoincidentNodePairs(job, tx, ty, tz, is2D), expected);
  }
}

TEST(BeamEndCoordinates2D, EndsWithTheirEccentricities) {
  Job job = Build([](FrameBuilder2D& f) {
    // The offsets are X and Y at end I, then X and Y at end J. Beam 2 runs from (5, 0) to (10, 0),
    // so its ends move to (5.1, 0.2) and (9.7, 0.4).
    f.Eccentric(2, 0.1, 0.2, -0.3, 0.4);
    f.job().EccentricConnectionsPresent = true;
  });
  double xi = 0, yi = 0, xj = 0, yj = 0;
  std::int32_t nodeI = 0, nodeJ = 0;
  // Mind the order of the results: node J comes before node I, and yj before xj. The swapped pairs
  // have the same types, so a mix-up compiles without complaint.
  BeamEndCoordinates2D(job, 2, xi, yi, nodeJ, nodeI, yj, xj);
  EXPECT_EQ(nodeI, 2);
  EXPECT_EQ(nodeJ, 3);
  EXPECT_DOUBLE_EQ(xi, 5.1);
  EXPECT_DOUBLE_EQ(yi, 0.2);
  EXPECT_DOUBLE_EQ(xj, 9.7);
  EXPECT_DOUBLE_EQ(yj, 0.4);
  // The frame has two beams. For beam 3 the results are set to zero and do not keep the values of
  // the call before, in which xj was 9.7.
  BeamEndCoordinates2D(job, 3, xi, yi, nodeJ, nodeI, yj, xj);
  EXPECT_EQ(nodeI, 0);
  EXPECT_EQ(xj, 0.0);
}

}  // namespace
}  // namespace quorv::input_check_2d_test
