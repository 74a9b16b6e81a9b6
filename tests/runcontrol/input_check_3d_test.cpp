// The 3D input check on small frames built in code: one frame per finding,
// the order of several findings, the no-support question, the array sizes
// it leaves behind, and the reinforcement chains.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "recording_error_sink.h"
#include "host/menu_state.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "runcontrol/input_check.h"

namespace quorv::input_check_3d_test {
namespace {

using RecordingSink = RecordingErrorSink;

using Lines = std::vector<std::string>;

// Nodes and beams with sound properties; node 1 is fixed in all six
// directions, which also holds every beam at node 1 against twisting.
Job Frame3D(const std::vector<std::array<double, 3>>& nodes,
            const std::vector<std::array<NodeNumber, 2>>& beams) {
  Job job;
  job.FrameMode = FrameMode3D;
  job.NodeCount = static_cast<std::int32_t>(nodes.size());
  job.BeamCount = static_cast<std::int32_t>(beams.size());
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  SetCombinationArrayLengths(job);
  for (std::size_t i = 0; i < nodes.size(); ++i) job.NodeCoords[i] = nodes[i];
  for (std::size_t b = 0; b < beams.size(); ++b) {
    job.BeamNodes[b] = beams[b];
    PropertyRow& p = job.BeamProps.PropertyRows[b];
    p[Prop3EModulus] = 2.1e8;
    p[Prop3ShearModulus] = 8.1e7;
    p[Prop3Area] = 0.01;
    p[Prop3Ixx] = 1e-6;
    p[Prop3Iyy] = 1e-5;
    p[Prop3Izz] = 2e-5;
    job.SectionCode3D[b] = 'B';
  }
  job.NodeSupports[1].fill(0.0);
  return job;
}

// A cantilever of 10 along X.
Job Cantilever() {
  return Frame3D({{0, 0, 0}, {10, 0, 0}}, {{1, 2}});
}

struct Outcome {
  bool hasErrors = false;
  Lines lines;
};

Outcome Check(Job& job, RecordingUserInterface& ui,
              const NodeOnBeamChecks& chains = DefaultNodeOnBeamChecks()) {
  ProgramState state;
  RecordingSink sink;
  Outcome out;
  out.hasErrors = CheckInput3D(job, state, ui, sink, chains);
  out.lines = sink.lines;
  return out;
}

Outcome Check(Job& job) {
  RecordingUserInterface ui;
  return Check(job, ui);
}

std::string T(int n) {
  return Text(n);
}

class InputCheck3D : public ::testing::Test {
 protected:
  ScopedLanguage english_{2};
};

TEST_F(InputCheck3D, ASoundFrameHasNoFindingAndIsLeftAsItWas) {
  Job job = Frame3D({{0, 0, 0}, {0, 0, 4}, {6, 0, 4}}, {{1, 2}, {2, 3}});
  const Job before = job;
  ProgramState state;
  RecordingSink sink;
  RecordingUserInterface ui;
  EXPECT_FALSE(CheckInput3D(job, state, ui, sink));
  EXPECT_TRUE(sink.lines.empty());
  EXPECT_TRUE(ui.events.empty());
  EXPECT_EQ(job, before);
  EXPECT_DOUBLE_EQ(state.Work.BeamLength, 6.0);  // the last beam's
}

// One frame per finding, with the lines it must give.
struct FindingCase {
  const char* name;
  std::function<void(Job&)> change;
  std::function<Lines()> expected;
};

void PrintTo(const FindingCase& c, std::ostream* os) {
  *os << c.name;
}

class InputCheck3DFindings : public ::testing::TestWithParam<FindingCase> {
 protected:
  ScopedLanguage english_{2};
};

TEST_P(InputCheck3DFindings, GivesItsLines) {
  Job job = Cantilever();
  GetParam().change(job);
  const Outcome out = Check(job);
  EXPECT_EQ(out.lines, GetParam().expected());
  EXPECT_EQ(out.hasErrors, !out.lines.empty());  // every one is an error
}

void TwoCasesOneCombination(Job& job, const std::vector<std::uint16_t>& cases) {
  job.BaseCaseCount = 2;
  job.CombinationCount = 1;
  SetCaseArrayLengths(job);
  SetCombinationArrayLengths(job);
  SetCombination(job, 1, cases, std::vector<double>(cases.size(), 1.0));
}

void SpringBeam(Job& job, double atI, double atJ) {
  job.SpringBeamCount = 1;
  job.SpringBeamsPresent = true;
  job.SpringBeams.resize(1);
  job.SpringBeams.Beams[0] = 1;
  job.SpringBeams.Moduli[0] = {0.0, atI, atJ};
}

const FindingCase kFindings[] = {
    {"EmptyCombination", [](Job& job) { TwoCasesOneCombination(job, {}); },
     [] { return Lines{T(3710) + "   1" + T(3711)}; }},
    {"CombinationNamesACaseBeyondTheBaseCases",
     [](Job& job) {
       TwoCasesOneCombination(job, {1, 3});
     },
     [] { return Lines{T(3710) + "1" + T(4676) + "3" + T(4677) + "2"}; }},
    {"TheEarthquakeCaseCountsAsOneMore",
     [](Job& job) {
       TwoCasesOneCombination(job, {1, 3, 4});
       job.Earthquake.SwitchedOn = true;
     },
     [] { return Lines{T(3710) + "1" + T(4676) + "4" + T(4677) + "3"}; }},
    {"CombinationsAreNotLookedAtInAnEigenfrequencyJob",
     [](Job& job) {
       TwoCasesOneCombination(job, {});
       job.StaticCalculation3D = false;
       job.BeamProps.PropertyRows[0][Prop3Density] = 7.85;
     },
     [] { return Lines{}; }},
    {"EccentricitiesThatCancelTheLength",
     [](Job& job) {
       job.EccentricConnections3D = true;
       job.BeamEccentricities[0] = {0, 0, 0, -10, 0, 0};
     },
     [] { return Lines{T(1455) + "1" + T(1456)}; }},
    {"EccentricitiesOnlyCountWhenSwitchedOn",
     [](Job& job) { job.BeamEccentricities[0] = {0, 0, 0, -10, 0, 0}; }, [] { return Lines{}; }},
    {"OneBaseCaseWithACombination",
     [](Job& job) {
       job.CombinationCount = 1;
       SetCombinationArrayLengths(job);
       SetCombination(job, 1, {1}, {1.0});
     },
     [] { return Lines{T(1469)}; }},
    {"OneBaseCaseAndTheEarthquakeWithACombination",
     [](Job& job) {
       job.Earthquake.SwitchedOn = true;
       job.CombinationCount = 1;
       SetCombinationArrayLengths(job);
       SetCombination(job, 1, {1, 2}, {1.0, 1.0});
     },
     [] { return Lines{}; }},
    {"NodeWithoutBeam",
     [](Job& job) {
       job.NodeCount = 3;
       SetNodeArrayLengths(job);
       job.NodeCoords[2] = {0, 5, 0};
     },
     [] { return Lines{T(1529) + "  3" + T(1559)}; }},
    // Node 2 is then left without a beam; the beam gets no length finding
    // and, with a warping constant far too small, no warping finding either.
    {"EndNodeBeyondTheNodeCount",
     [](Job& job) {
       job.BeamNodes[0] = {1, 5};
       job.BeamProps.PropertyRows[0][Prop3Warping] = 1e-20;
     },
     [] {
       return Lines{T(1529) + "  2" + T(1559), T(347) + "1" + T(4464) + "5" + T(4465)};
     }},
    {"EndNodeZero",
     [](Job& job) {
       job.BeamNodes[0] = {0, 2};
     },
     // Node 1 is then left without a beam, and nothing holds the beam at node 2.
     [] {
       return Lines{T(1529) + "  1" + T(1559), T(347) + "1" + T(4464) + "0" + T(4465),
                    T(1843) + " 1 " + T(4904)};
     }},
    {"EveryPropertyZeroOrBelow",
     [](Job& job) {
       PropertyRow& p = job.BeamProps.PropertyRows[0];
       p[Prop3EModulus] = -1.0;
       p[Prop3Area] = 0.0;
       p[Prop3Ixx] = -2.5e-6;
       p[Prop3Iyy] = 0.0;
       p[Prop3Izz] = 0.0;
     },
     [] {
       const std::string tail = T(1532) + "  1" + T(1533);
       return Lines{T(1531) + "-1.0E+0000" + tail, T(1534) + " 0.0E+0000" + tail,
                    T(1560) + "-2.5E-0006" + tail, T(1561) + " 0.0E+0000" + tail,
                    T(1562) + " 0.0E+0000" + tail};
     }},
    {"TemperatureOnAFoundationBeam",
     [](Job& job) {
       SpringBeam(job, 0.0, 500.0);
       job.TempLoadsEntered3D = true;
       job.TempLoads3D[0][0].GradientZ = 5.0;
     },
     [] { return Lines{T(1563) + "1" + T(1564) + "1" + T(1565)}; }},
    {"TemperatureBesideAFoundationWithoutConstants",
     [](Job& job) {
       SpringBeam(job, 0.0, 0.0);
       job.TempLoadsEntered3D = true;
       job.TempLoads3D[0][0].MeanX = 5.0;
     },
     [] { return Lines{}; }},
    {"PointLoadOnAFoundationBeamInTheSecondCase",
     [](Job& job) {
       TwoCasesOneCombination(job, {1, 2});
       SpringBeam(job, 500.0, 0.0);
       job.PointLoadCounts3D[1] = {0, 0, 2};
       job.PointLoads3D[1][2] = {TPuntBel3D{1, 2.0, -3.0}, TPuntBel3D{1, 6.0, -3.0}};
     },
     [] { return Lines{T(1563) + "2" + T(1564) + "1" + T(1566)}; }},
    {"ArbitraryLoadOnAFoundationBeam",
     [](Job& job) {
       SpringBeam(job, 500.0, 500.0);
       job.ArbitraryLoadsEntered3D = true;
       SetCaseArrayLengths(job);
       job.ArbitraryLoads3D[0].Directions[1][0].Points[19] = 1.5;
     },
     [] { return Lines{T(1563) + "1" + T(1564) + "1" + T(1567)}; }},
    {"ArbitraryLoadPlacesAloneAreNoLoad",
     [](Job& job) {
       SpringBeam(job, 500.0, 500.0);
       job.ArbitraryLoadsEntered3D = true;
       SetCaseArrayLengths(job);
       job.ArbitraryLoads3D[0].Directions[1][0].Points[2] = 4.0;
     },
     [] { return Lines{}; }},
    {"SpringsInDirectionsThatAreSupported",
     [](Job& job) {
       job.SpringNodeCount = 1;
       job.SpringNodes.resize(1);
       job.SpringNodes.Nodes[1] = 1;
       job.SpringNodes.Constants[1] = {0, 100, 0, 0, 0, 0, 100};
     },
     [] {
       return Lines{T(1467) + "1" + T(4034), T(1467) + "1" + T(4040)};
     }},
    {"SpringBesideAFreeDirection",
     [](Job& job) {
       job.SpringNodeCount = 1;
       job.SpringNodes.resize(1);
       job.SpringNodes.Nodes[1] = 2;
       job.SpringNodes.Constants[1] = {0, 100, 100, 100, 100, 100, 100};
     },
     [] { return Lines{}; }},
    {"EurocodeWithImperialUnits",
     [](Job& job) {
       job.ElasticStressCheck = false;
       job.UnitSystem.ISO_units = false;
     },
     [] { return Lines{T(4153)}; }},
};

INSTANTIATE_TEST_SUITE_P(Steps, InputCheck3DFindings, ::testing::ValuesIn(kFindings),
                         [](const auto& info) { return std::string(info.param.name); });

// The single-base-case finding opens the way to set the combinations to zero;
// with the earthquake as a second case there is no finding and the item stays.
// A rotation of the principal axes far beyond any turn is no angle (its
// degrees overflow in the report); a few turns are still read as angles.
TEST_F(InputCheck3D, ABeamRotationFarBeyondAnyAngleIsRefused) {
  for (const double beta : {1e308, -1e9, std::numeric_limits<double>::quiet_NaN()}) {
    Job job = Cantilever();
    job.BeamProps.PropertyRows[0][Prop3Beta] = beta;
    const Outcome out = Check(job);
    EXPECT_TRUE(out.hasErrors) << beta;
    ASSERT_FALSE(out.lines.empty());
    EXPECT_EQ(out.lines[0].rfind(FillText(9306, {"1", ""}).substr(0, 20), 0), 0u) << out.lines[0];
  }
  Job turns = Cantilever();
  turns.BeamProps.PropertyRows[0][Prop3Beta] = 4 * 3.14159265358979;
  EXPECT_TRUE(Check(turns).lines.empty());
}

// An eigenfrequency job needs mass somewhere; a static job does not.
TEST_F(InputCheck3D, AnEigenfrequencyJobWithoutAnyMassIsRefused) {
  const auto eigen = [](const std::function<void(Job&)>& change) {
    Job job = Frame3D({{0, 0, 0}, {0, 0, 4}, {6, 0, 4}}, {{1, 2}, {2, 3}});
    job.StaticCalculation3D = false;
    change(job);
    return Check(job);
  };
  const Outcome none = eigen([](Job&) {});
  EXPECT_TRUE(none.hasErrors);
  EXPECT_EQ(none.lines, Lines{T(9060)});
  // One beam with a density, or one node with a mass, is enough.
  EXPECT_TRUE(eigen([](Job& j) { j.BeamProps.PropertyRows[1][Prop3Density] = 7.85; }).lines.empty());
  EXPECT_TRUE(eigen([](Job& j) {
                j.NodeMasses[2] = {0.0, 0.0, 0.0, 5.0};
                j.MassesPresent = true;
              }).lines.empty());
  // Masses the job does not say are present are not used by the run.
  EXPECT_EQ(eigen([](Job& j) { j.NodeMasses[2] = {100.0, 0.0, 0.0, 0.0}; }).lines, Lines{T(9060)});
  // A density on a beam without area carries no mass.
  EXPECT_FALSE(eigen([](Job& j) {
                 j.BeamProps.PropertyRows[0][Prop3Density] = 7.85;
                 j.BeamProps.PropertyRows[0][Prop3Area] = 0.0;
               }).lines.empty());
  Job statics = Frame3D({{0, 0, 0}, {0, 0, 4}}, {{1, 2}});
  EXPECT_TRUE(Check(statics).lines.empty());
}

TEST_F(InputCheck3D, SingleBaseCaseWithCombinationsEnablesTheCombinationItem) {
  for (const bool earthquake : {false, true}) {
    Job job = Cantilever();
    job.Earthquake.SwitchedOn = earthquake;
    job.CombinationCount = 1;
    SetCombinationArrayLengths(job);
    SetCombination(job, 1, {1}, {1.0});
    MenuStateTable menus;
    menus.Disable("BelastingCombinaties1");
    ProgramState state;
    RecordingSink sink;
    RecordingUserInterface ui;
    EXPECT_EQ(CheckInput3D(job, state, ui, sink, DefaultNodeOnBeamChecks(), &menus), !earthquake);
    EXPECT_EQ(sink.lines, earthquake ? Lines{} : Lines{T(1469)});
    EXPECT_EQ(menus["BelastingCombinaties1"].enabled, !earthquake);
  }
}

TEST_F(InputCheck3D, WarpingConstantMustKeepLambdaLBelow11000) {
  // L 10, G 8.1e7, It 1e-6, steel E 2.1e8: lambda L = 10 sqrt(81 / (2.1e8 H)),
  // 6210.6 for H = 1e-12 and 19639.6 for H = 1e-13; the smallest H allowed is
  // 81 / ((11000 / 10)^2 x 2.1e8) = 3.18772e-13.
  struct Row {
    char code;
    double H;
    bool refused;
  };
  for (const Row& row : {Row{'B', 1e-12, false}, Row{'B', 1e-13, true}, Row{'L', 1e-13, true},
                         Row{'f', 1e-13, false}, Row{'F', 1e-13, false}, Row{'B', 0.0, false}}) {
    Job job = Cantilever();
    job.SectionCode3D[0] = row.code;
    job.BeamProps.PropertyRows[0][Prop3Warping] = row.H;
    const Lines expected =
        row.refused ? Lines{T(3004) + "1 " + T(4606) + " (H >  3.18772E-13)"} : Lines{};
    EXPECT_EQ(Check(job).lines, expected) << row.code << " " << row.H;
  }
}

TEST_F(InputCheck3D, BucklingRatiosAreNeededOnlyWhereACheckUsesThem) {
  struct Row {
    const char* name;
    bool elastic, elasticBuckling, ec3Buckling, timber, ec5Buckling;
    bool checked;
  };
  const Row rows[] = {
      {"elastic check with buckling", true, true, false, false, false, true},
      {"elastic check without buckling", true, false, true, false, false, false},
      {"Eurocode 3 with buckling", false, false, true, false, false, true},
      {"Eurocode 3 without buckling", false, true, false, false, false, false},
      {"Eurocode 5 with buckling", true, false, false, true, true, true},
  };
  for (const Row& row : rows) {
    Job job = Frame3D({{0, 0, 0}, {10, 0, 0}, {10, 5, 0}}, {{1, 2}, {2, 3}});
    job.StressCalculation3D = true;
    job.ElasticStressCheck = row.elastic;
    job.ElasticBucklingCheck = row.elasticBuckling;
    job.BucklingCheckEC3 = row.ec3Buckling;
    job.TimberCheckEC5 = row.timber;
    job.BucklingCheckEC5 = row.ec5Buckling;
    auto& k = job.Buckling2D;
    k.BucklingRatioIn[0] = 0.0;   // beam 1: Y missing
    k.BucklingRatioOut[0] = 1.0;  // beam 1: Z given
    k.BucklingRatioIn[1] = 0.0;   // beam 2: both missing, but
    k.BucklingRatioOut[1] = -1.0;
    k.BucklingRatioByProgram[1] = true;  // the program finds them
    const Lines expected = row.checked ? Lines{T(703) + "1" + T(1568)} : Lines{};
    // With imperial units switched off the Eurocode rows have no other finding.
    EXPECT_EQ(Check(job).lines, expected) << row.name;
  }
}

TEST_F(InputCheck3D, CoincidentNodesComeByFirstThenSecondNodeWithOneClosingLine) {
  // Nodes 1, 5 and 6 share a place, so do 2 and 4: four pairs.
  Job job = Frame3D({{0, 0, 0}, {5, 0, 0}, {10, 2, 3}, {5, 0, 0}, {0, 0, 0}, {0, 0, 0}},
                    {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}});
  // Beams 4 and 5 have no length: that is not what this test looks at.
  const Lines lines = Check(job).lines;
  const auto pair = [](int a, int b) {
    return T(1446) + std::to_string(a) + T(1447) + std::to_string(b) + T(1448);
  };
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 5),
            (Lines{pair(1, 5), pair(1, 6), pair(2, 4), pair(5, 6), T(1449)}));
}

TEST_F(InputCheck3D, NodesWithinAThousandthOfTheExtentCoincide) {
  // The frame spans 10.009 in X, 4.003 in Y and 2.0019 in Z: tolerances
  // 0.010009, 0.004003 and 0.0020019.
  Job job = Frame3D({{0, 0, 0}, {10, 4, 2}, {10.009, 4.003, 2.0019}, {9.985, 4, 2}},
                    {{1, 2}, {2, 4}, {1, 3}});
  const Lines lines = Check(job).lines;
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], T(1446) + "2" + T(1447) + "3" + T(1448));
  EXPECT_EQ(lines[1], T(1449));  // 4 lies 0.015 from 2 in X: beyond the tolerance
}

TEST_F(InputCheck3D, FindingsComeInTheOrderOfTheSteps) {
  Job job = Frame3D({{0, 0, 0}, {10, 0, 0}, {0, 0, 0}}, {{1, 2}, {2, 3}});
  TwoCasesOneCombination(job, {});                  // step 1
  job.BeamProps.PropertyRows[1][Prop3Area] = -1.0;  // step 7
  job.ElasticStressCheck = false;                   // step 12
  job.UnitSystem.ISO_units = false;
  job.BeamHingeCodes3D[1].CodeI = '4';  // step 13: beam 2 twists freely
  const Outcome out = Check(job);
  EXPECT_TRUE(out.hasErrors);
  EXPECT_EQ(out.lines, (Lines{T(3710) + "   1" + T(3711), T(1446) + "1" + T(1447) + "3" + T(1448),
                              T(1449), T(1534) + "-1.0E+0000" + T(1532) + "  2" + T(1533), T(4153),
                              T(1843) + " 2 " + T(4904)}));
}

TEST_F(InputCheck3D, NoSupportQuestionEndsTheCheckOnCancelAndKeepsEverythingOnOk) {
  // Two beams joined rigidly at node 2 hold each other against twisting.
  auto unsupported = [] {
    Job job = Frame3D({{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {20, 0, 0}}, {{1, 2}, {2, 3}});
    job.NodeSupports[1].fill(FreeMarker);
    job.ElasticStressCheck = false;  // a step-12 finding after the question
    job.UnitSystem.ISO_units = false;
    return job;
  };
  const std::string question = T(1539) + T(1540) + T(1541) + T(1542);
  const std::string unconnected = T(1529) + "  4" + T(1559);
  {
    Job job = unsupported();
    RecordingUserInterface ui;
    ui.answers = {Answer::Cancel};
    const Outcome out = Check(job, ui);
    EXPECT_TRUE(out.hasErrors);
    EXPECT_EQ(out.lines, Lines{unconnected});
    ASSERT_EQ(ui.events.size(), 1u);
    EXPECT_EQ(ui.events[0].type, RecordingUserInterface::Event::Type::Ask);
    EXPECT_EQ(ui.events[0].kind, MessageKind::Warning);
    EXPECT_EQ(ui.events[0].buttons, Buttons::OkCancel);
    EXPECT_EQ(ui.events[0].text, question);
  }
  {
    Job job = unsupported();
    RecordingUserInterface ui;
    ui.answers = {Answer::Ok};
    EXPECT_EQ(Check(job, ui).lines, (Lines{unconnected, T(4153)}));
  }
  {
    // A support value below 9e27 is a support: no question.
    Job job = unsupported();
    job.NodeSupports[3][4] = 8.9e27;
    RecordingUserInterface ui;
    Check(job, ui);
    EXPECT_TRUE(ui.events.empty());
  }
}

TEST_F(InputCheck3D, ABeamMustBeHeldAgainstTwistingAtOneOfItsEnds) {
  // Beam 1 from node 1 to 2, beam 2 from node 2 to 3. Node 1 holds the
  // translations only, so beam 1 is held by nothing but beam 2.
  struct Row {
    const char* name;
    std::function<void(Job&)> change;
    Lines expected;
  };
  const std::string beam1Free = Text(1843) + " 1 " + Text(4904);
  const std::string beam2Free = Text(1843) + " 2 " + Text(4904);
  const std::vector<Row> rows = {
      {"single beam, every rotation free", [](Job& job) { job.BeamCount = 1; }, {beam1Free}},
      {"single beam, rotation about Y fixed at node 2",
       [](Job& job) {
         job.BeamCount = 1;
         job.NodeSupports[2][4] = 0.0;
       },
       {}},
      {"single beam, rotation about X prescribed at node 1",
       [](Job& job) {
         job.BeamCount = 1;
         job.NodeSupports[1][3] = -0.002;
       },
       {}},
      {"joined rigidly to beam 2", [](Job&) {}, {}},
      {"joined with code 1", [](Job& job) { job.BeamHingeCodes3D[0].CodeJ = '1'; }, {beam1Free}},
      {"joined with code 4", [](Job& job) { job.BeamHingeCodes3D[0].CodeJ = '4'; }, {beam1Free}},
      {"joined with code 5", [](Job& job) { job.BeamHingeCodes3D[0].CodeJ = '5'; }, {beam1Free}},
      {"joined with code 7", [](Job& job) { job.BeamHingeCodes3D[0].CodeJ = '7'; }, {beam1Free}},
      {"joined with code 2", [](Job& job) { job.BeamHingeCodes3D[0].CodeJ = '2'; }, {}},
      {"joined with code 6", [](Job& job) { job.BeamHingeCodes3D[0].CodeJ = '6'; }, {}},
      {"code 1 at node I, where no other beam is",
       [](Job& job) { job.BeamHingeCodes3D[0].CodeI = '1'; },
       {}},
      {"both released at node 2",
       [](Job& job) {
         job.BeamHingeCodes3D[0].CodeJ = '7';
         job.BeamHingeCodes3D[1].CodeI = '1';
         for (int d = 3; d < 6; ++d) job.NodeSupports[3][d] = FreeMarker;
       },
       {beam1Free, beam2Free}},
  };
  for (const Row& row : rows) {
    Job job = Frame3D({{0, 0, 0}, {10, 0, 0}, {10, 0, 6}}, {{1, 2}, {2, 3}});
    for (int d = 0; d < 3; ++d) job.NodeSupports[1][3 + d] = FreeMarker;
    job.NodeSupports[3].fill(0.0);  // beam 2 is held at node 3
    row.change(job);
    if (job.BeamCount == 1) job.NodeCount = 2;
    EXPECT_EQ(Check(job).lines, row.expected) << row.name;
  }
}

// Chains given by a test: beam -> the beams it lies in one line with.
class FixedChains : public NodeOnBeamChecks {
 public:
  explicit FixedChains(std::vector<std::array<std::int32_t, 2>> neighbours)
      : neighbours_(std::move(neighbours)) {}
  void NodeOnBeamCheck3D(const Job&, std::int32_t Beam, const std::vector<bool>&, bool& Found,
                         std::int32_t& BeamA, std::int32_t& BeamB) const override {
    const auto& n = neighbours_[static_cast<std::size_t>(Beam - 1)];
    BeamA = n[0];
    BeamB = n[1];
    Found = BeamA > 0 || BeamB > 0;
  }

 private:
  std::vector<std::array<std::int32_t, 2>> neighbours_;
};

TEST_F(InputCheck3D, ReinforcementChainsMustPointOneWay) {
  // Four beams along X; nodes 1..5. Beams 1 and 2 form a chain.
  struct Row {
    const char* name;
    std::array<NodeNumber, 2> beam2, beam4;
    std::vector<std::array<std::int32_t, 2>> chains;
    std::vector<std::int32_t> numbers;
    bool mixed;
  };
  const std::vector<Row> rows = {
      {"chain 1-2 one way",
       {2, 3},
       {4, 5},
       {{2, -1}, {-1, -1}, {-1, -1}, {-1, -1}},
       {1, 2, -1, -1},
       false},
      {"chain 1-2 with beam 2 reversed",
       {3, 2},
       {4, 5},
       {{2, -1}, {-1, -1}, {-1, -1}, {-1, -1}},
       {1, 2, -1, -1},
       true},
      {"reversed single beam 4",
       {2, 3},
       {5, 4},
       {{2, -1}, {-1, -1}, {-1, -1}, {-1, -1}},
       {1, 2, -1, -1},
       false},
      // The last beam does not start a run: it is compared with beam 1, the
      // first of the latest run, although beam 3 between them is single.
      {"last beam reversed against the latest run",
       {2, 3},
       {5, 4},
       {{2, -1}, {-1, -1}, {-1, -1}, {-1, 4}},
       {1, 2, -1, 4},
       true},
      {"last beam one way with the latest run",
       {2, 3},
       {4, 5},
       {{2, -1}, {-1, -1}, {-1, -1}, {-1, 4}},
       {1, 2, -1, 4},
       false},
  };
  for (const Row& row : rows) {
    Job job = Frame3D({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}, {8, 0, 0}},
                      {{1, 2}, row.beam2, {3, 4}, row.beam4});
    job.ReinforcementData3D = true;
    RecordingUserInterface ui;
    const Outcome out = Check(job, ui, FixedChains(row.chains));
    EXPECT_EQ(job.BeamProps.ReinforcementCombinationNo,
              (std::vector<std::int32_t>{row.numbers[0], row.numbers[1], row.numbers[2],
                                         row.numbers[3], 0}))
        << row.name;
    EXPECT_EQ(out.lines, row.mixed ? Lines{T(4899)} : Lines{}) << row.name;
    EXPECT_FALSE(out.hasErrors) << row.name;
    EXPECT_EQ(job.ShiftedMomentLines3D, !row.mixed) << row.name;
  }
}

TEST_F(InputCheck3D, MixedChainWarnsWithoutCancellingEarlierErrors) {
  Job job = Frame3D({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}, {{1, 2}, {3, 2}});
  job.BeamProps.PropertyRows[0][Prop3Iyy] = 0.0;
  job.ReinforcementData3D = true;
  RecordingUserInterface ui;
  const Outcome out = Check(job, ui, FixedChains({{2, -1}, {1, -1}}));
  EXPECT_TRUE(out.hasErrors);
  EXPECT_EQ(out.lines, (Lines{T(1561) + " 0.0E+0000" + T(1532) + "  1" + T(1533), T(4899)}));
}

TEST_F(InputCheck3D, WithoutShiftedMomentLinesNoChainIsFormed) {
  Job job = Frame3D({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}, {{1, 2}, {3, 2}});
  job.ReinforcementData3D = true;
  job.ShiftedMomentLines3D = false;
  const std::vector<std::int32_t> before = job.BeamProps.ReinforcementCombinationNo;
  RecordingUserInterface ui;
  EXPECT_TRUE(Check(job, ui, FixedChains({{2, -1}, {1, -1}})).lines.empty());
  EXPECT_EQ(job.BeamProps.ReinforcementCombinationNo, before);
}

TEST_F(InputCheck3D, ListsShorterThanTheirCountsAreGrownNotReadPast) {
  Job job;
  job.FrameMode = FrameMode3D;
  job.NodeCount = 2;
  job.BeamCount = 2;
  job.BaseCaseCount = 2;
  job.NodeCoords = {{0, 0, 0}, {3, 0, 0}};
  job.BeamNodes = {{1, 2}};  // beam 2 has no entry
  job.SpringBeamCount = 3;   // but no list
  job.SpringNodeCount = 2;
  job.TempLoadsEntered3D = true;
  job.ArbitraryLoadsEntered3D = true;
  job.PointLoadCounts3D = {{0, 1, 0}};  // case 1 only, its list empty
  job.StressCalculation3D = true;
  job.ElasticBucklingCheck = true;
  job.ReinforcementData3D = true;
  job.CombinationCount = 2;  // no combination lists at all
  RecordingUserInterface ui;
  ui.answers = {Answer::Ok};  // no supports either
  const Outcome out = Check(job, ui);
  EXPECT_TRUE(out.hasErrors);
  EXPECT_GE(job.SectionCode3D.size(), 2u);
  EXPECT_EQ(job.BeamNodes.size(), 2u);
  EXPECT_GE(job.BeamProps.PropertyRows.size(), 2u);
  ASSERT_EQ(job.NodeSupports.size(), 3u);
  EXPECT_EQ(job.NodeSupports[2][5], FreeMarker);  // grown rows are free
  EXPECT_EQ(job.TempLoads3D.size(), 3u);
  EXPECT_EQ(job.PointLoadCounts3D.size(), 2u);
  EXPECT_EQ(job.PointLoads3D[0][1].size(), 1u);
  EXPECT_EQ(job.ArbitraryLoads3D.size(), 2u);
  EXPECT_EQ(job.Buckling2D.BucklingRatioIn.size(), 3u);
  EXPECT_EQ(job.BeamProps.ReinforcementCombinationNo.size(), 2u);
  // Beam 2 got end nodes 0 and is reported for them.
  EXPECT_NE(std::find(out.lines.begin(), out.lines.end(), T(347) + "2" + T(4464) + "0" + T(4465)),
            out.lines.end());
}

}  // namespace
}  // namespace quorv::input_check_3d_test
