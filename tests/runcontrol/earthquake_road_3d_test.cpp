// The earthquake road of a 3D job with the real engine and eigen run, on a
// two-storey shear stick worked by hand: floors of 1000 kg on columns of
// storey stiffness k = 12EI/h^3 with T1 = 1 s (SI 3; ground A, type 1,
// ag 1, q 1.5). Per mode a column carries k times its storey drift and end
// moments of V h / 2; the CQC over the two modes gives the earthquake case.
#include "runcontrol/earthquake_road_3d.h"

#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <QTemporaryDir>
#include <cmath>
#include <numbers>
#include <string>

#include "dynamics/design_spectrum.h"
#include "dynamics/earthquake_mode_share.h"
#include "dynamics/eigen_lanczos.h"
#include "dynamics/modal_response_3d.h"
#include "engine3d/building_frames_3d.h"
#include "engine3d/modal_results_3d.h"
#include "engine3d/result_store_3d.h"
#include "jobfile/job_file_3d.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/recording_user_interface.h"
#include "model/result_vectors.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "program_run.h"
#include "recording_error_sink.h"
#include "runcontrol/run_sequence.h"
#include "runcontrol/start_options.h"

namespace quorv::earthquake_road_3d_test {
namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

constexpr double Free = 1.1e28;
constexpr double FloorMass = 1000.0, StoreyH = 3.0, Modulus = 2.1e11;
const double StoreyK = 4.0 * std::numbers::pi * std::numbers::pi * FloorMass * 2.0 /
                       (3.0 - std::sqrt(5.0));
// Modal storey shears by hand, mode 1 and 2, lower and upper column.
constexpr double V1Lower = 1262.951, V1Upper = 780.547, V2Lower = 175.955, V2Upper = -284.701;
constexpr double CqcLower = 1276.692, CqcUpper = 828.476;
constexpr double LoadP = 5000.0;

// With `topAxialK` the top floor also moves vertically, on the upper
// column's axial stiffness EA / h = topAxialK.
Job Stick(bool withLoad = false, double topAxialK = 0.0) {
  FrameBuilder3D b;
  for (int s = 0; s <= 2; ++s) b.Node(0.0, 0.0, s * StoreyH);
  TSection3D column;
  column.E = Modulus;
  column.G = 8.1e10;
  column.Iy = column.Iz = StoreyK * StoreyH * StoreyH * StoreyH / (12.0 * Modulus);
  if (topAxialK > 0.0) column.A = topAxialK * StoreyH / Modulus;
  b.Beam(1, 2, column);
  b.Beam(2, 3, column);
  b.Fix(1);
  b.Support(2, {Free, 0, 0, 0, 0, 0});
  b.Support(3, {Free, 0, topAxialK > 0.0 ? Free : 0.0, 0, 0, 0});
  if (withLoad) b.NodalLoad(1, 3, {LoadP, 0, 0, 0, 0, 0});
  Job job = b.Build();
  job.UnitSystem = {true, 3};
  job.SelfWeight = false;
  job.LumpedMassMatrix = true;
  job.MassesPresent = true;
  job.NodeMasses[1] = {FloorMass, 0.0, 0.0, 0.0};
  job.NodeMasses[2] = {FloorMass, 0.0, 0.0, 0.0};
  TAardbeving& e = job.Earthquake;
  e.SwitchedOn = true;
  e.GroundType = 'A';
  e.SpectrumType = 1;
  e.ModeCount = 2;
  return job;
}

// The component of a beam's end forces that carries the shear of the
// X sway: the larger of Vy and Vz at end I.
int ShearComponent(const TAardbeving::EndForces12& f) {
  return std::abs(f[1]) > std::abs(f[2]) ? 1 : 2;
}

class EarthquakeRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    AppSettings().RtfOutput = false;
    state.OutputFileName = (dir_.path() + "/stick.q3u").toStdString();
    state.JobFileName = (dir_.path() + "/stick.q3i").toStdString();
    services.Stages3D.ShowOutputFile = [this](Job&, ProgramState&, UserInterface&,
                                              const std::string&) { ++shown; };
  }
  // OK of the start dialog; `opened` gets the job as the dialog's opening left it.
  RunResult Calculate(Job& job, Job* opened = nullptr) {
    StartDialogFields fields = PrepareStartDialog(job, state);
    if (opened) *opened = job;
    return RunCalculation(job, state, ui, services, fields);
  }
  std::string Output() const {
    QFile f(QString::fromStdString(state.OutputFileName));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
  }
  const Job& Calculated() const { return *state.results.CalculatedJob; }
  // Local end force c of beam b (1-based) of base case `caseNo` in the store.
  double Stored(int caseNo, int b, int c) const {
    return GetSystemValue(state.results, 12 * Calculated().BeamCount * (caseNo - 1) +
                                             12 * (b - 1) + c);
  }
  int EigenModeLines() const {
    int n = 0;
    for (const std::string& l : ui.log) n += l == "- " + Text(557) + "1" || l == "- " + Text(557) + "2";
    return n;
  }

  ScopedSettings settings_;
  QTemporaryDir dir_;
  ProgramState state;
  RecordingUserInterface ui;
  RecordingErrorSink sink;
  EngineRunServices services{sink};
  int shown = 0;
};

TEST_F(EarthquakeRoad, TheStickGetsItsHandCalculatedEarthquakeCase) {
  Job job = Stick(true);
  Job before;
  ASSERT_EQ(Calculate(job, &before).End, RunEnd::Completed) << Output();
  EXPECT_EQ(job, before);  // the user's job is not touched
  ASSERT_NE(state.results.CalculatedJob, nullptr);
  const TAardbeving& e = Calculated().Earthquake;
  EXPECT_EQ(e.EarthquakeCaseNo, 2);
  EXPECT_EQ(e.MaxEigenfrequencies, 2);
  EXPECT_EQ(e.EarthquakeModesUsed, 2);

  // Modal column shears k x drift, in the same component for both modes.
  const auto& x = e.ModalEndForces[0];
  ASSERT_EQ(x.size(), 2u);
  const int cl = ShearComponent(x[0][0]), cu = ShearComponent(x[0][1]);
  EXPECT_NEAR(std::abs(x[0][0][cl]), V1Lower, 5e-3);
  EXPECT_NEAR(std::abs(x[0][1][cu]), V1Upper, 5e-3);
  EXPECT_NEAR(x[1][0][cl] / x[0][0][cl], V2Lower / V1Lower, 1e-5);
  EXPECT_NEAR(x[1][1][cu] / x[0][1][cu], V2Upper / V1Upper, 1e-5);
  // Y and Z carry nothing.
  for (int d : {1, 2})
    for (const auto& byBeam : e.ModalEndForces[d])
      for (const auto& f : byBeam)
        for (double v : f) EXPECT_NEAR(v, 0.0, 1e-6);

  // CQC, and the SRSS over the directions, which adds nothing here.
  ASSERT_EQ(e.CombinedEndForces.size(), 2u);
  EXPECT_NEAR(e.CombinedEndForces[0][cl], CqcLower, 5e-3);
  EXPECT_NEAR(e.CombinedEndForces[1][cu], CqcUpper, 5e-3);
  const int ml = cl == 1 ? 5 : 4;  // the moment of the same plane
  EXPECT_NEAR(e.CombinedEndForces[0][ml], CqcLower * StoreyH / 2, 1e-2);
  EXPECT_NEAR(e.CombinedEndForces[0][6 + ml], CqcLower * StoreyH / 2, 1e-2);

  // The earthquake case in the store: end I negated, end J as combined.
  EXPECT_NEAR(Stored(2, 1, cl), -CqcLower, 5e-3);
  EXPECT_NEAR(Stored(2, 1, 6 + cl), CqcLower, 5e-3);
  EXPECT_NEAR(Stored(2, 2, 6 + cu), CqcUpper, 5e-3);
  // Its displacements are those of the combined run: the CQC translations.
  const std::int32_t p3 = state.results.Engine3D.Renumbering.Order.PositionOf(3);
  EXPECT_NEAR(GetNodeDisplacement3D(Calculated(), state.results, 1, 6 * (p3 - 1)), 0.0197902,
              5e-7);
  EXPECT_NEAR(e.CombinedDisplacements[3][0], 0.0197902, 5e-7);

  // Case 1 holds the load: P in both columns.
  EXPECT_NEAR(std::abs(Stored(1, 1, cl)), LoadP, 1e-6);
  EXPECT_NEAR(std::abs(Stored(1, 2, cu)), LoadP, 1e-6);

  // The log, the output and the state after the road.
  EXPECT_EQ(EigenModeLines(), 6);
  auto at = [this](const std::string& line) {
    const auto it = std::find(ui.log.begin(), ui.log.end(), line);
    EXPECT_NE(it, ui.log.end()) << line;
    return it - ui.log.begin();
  };
  const auto modal = at("*** " + Text(4672)), quiet = at("*** " + Text(4673)),
             firstMode = at("- " + Text(557) + "1"), endModes = at("--- " + Text(4786)),
             rest = at("*** " + Text(4787));
  EXPECT_EQ(ui.log[static_cast<std::size_t>(modal - 1)], "");
  EXPECT_LT(modal, quiet);
  EXPECT_LT(quiet, firstMode);
  EXPECT_LT(firstMode, endModes);
  EXPECT_EQ(ui.log[static_cast<std::size_t>(rest - 1)], " ");
  EXPECT_LT(endModes, rest);
  EXPECT_TRUE(ui.logEarthquakeLineShown);
  const std::string out = Output();
  EXPECT_NE(out.find(Text(3564) + FormatInt(2)), std::string::npos);
  const std::size_t end = out.rfind("*** " + Text(4651));
  ASSERT_NE(end, std::string::npos);
  EXPECT_EQ(out.substr(end), "*** " + Text(4651) + "\r\n");
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(state.ResultsAvailable);
  EXPECT_TRUE(state.CalculationDone);
  EXPECT_TRUE(state.InfluenceLinesPending);

  // The adapter reads the arrays back under the reports' index rules.
  const ModalResultsOfJob3D adapter(e);
  EXPECT_EQ(adapter.EarthquakeModeCount(), 2);
  EXPECT_EQ(adapter.Max_Number_Eigenfrequencies(), 2);
  EXPECT_EQ(adapter.ModeEndForcesByDirection3D(0, 2, 12 + cu), x[1][1][cu]);
  EXPECT_EQ(adapter.ModalEndForces3D(12 + 6 + cu), e.CombinedEndForces[1][6 + cu]);
  EXPECT_EQ(adapter.ModeDisplacements3D(1, 3, 1), e.ModalDisplacements[1][3][1]);
  EXPECT_EQ(adapter.ModalDisplacements3D(6 * 3 + 0), e.CombinedDisplacements[3][0]);
}

TEST_F(EarthquakeRoad, LoadsAndSelfWeightOfTheBaseCasesStayOutOfTheModalRuns) {
  Job plain = Stick(false);
  ASSERT_EQ(Calculate(plain).End, RunEnd::Completed);
  const auto without = Calculated().Earthquake.ModalEndForces;
  Job loaded = Stick(true);
  ASSERT_EQ(Calculate(loaded).End, RunEnd::Completed);
  const auto& with = Calculated().Earthquake.ModalEndForces;
  for (int d = 0; d < 3; ++d)
    for (std::size_t m = 0; m < with[d].size(); ++m)
      for (std::size_t b = 0; b < 2; ++b)
        for (int c = 0; c < 12; ++c) EXPECT_NEAR(with[d][m][b][c], without[d][m][b][c], 1e-6);

  // A support settlement loads the base cases too: the foot sinks 10 mm
  // under the floors held in Z, so case 1 stretches the lower column by
  // EA/h x 0.01, while no modal run and not the earthquake case see it.
  {
    Job settled = Stick(false);
    settled.NodeSupports[1][2] = -0.01;
    ASSERT_EQ(Calculate(settled).End, RunEnd::Completed);
    const TAardbeving& e = Calculated().Earthquake;
    for (int d = 0; d < 3; ++d)
      for (std::size_t m = 0; m < e.ModalEndForces[d].size(); ++m)
        for (std::size_t b = 0; b < 2; ++b)
          for (int c = 0; c < 12; ++c)
            EXPECT_NEAR(e.ModalEndForces[d][m][b][c], without[d][m][b][c], 1e-6) << d << m << b << c;
    for (const auto& node : e.CombinedDisplacements)
      EXPECT_NEAR(node[2], 0.0, 1e-12);
    EXPECT_NEAR(std::abs(Stored(1, 1, 0)), Modulus * 1e-2 / StoreyH * 0.01, 1.0);
  }

  // Self weight on: the final case 1 carries it (the columns' normal
  // force), no modal run does; with it off it stays off.
  for (bool selfWeight : {true, false}) {
    SCOPED_TRACE(selfWeight);
    Job heavy = Stick(false);
    for (auto& p : heavy.BeamProps.PropertyRows) p[Prop3Density] = 7850.0;
    heavy.SelfWeight = selfWeight;
    ASSERT_EQ(Calculate(heavy).End, RunEnd::Completed);
    EXPECT_EQ(Calculated().SelfWeight, selfWeight);
    EXPECT_EQ(std::abs(Stored(1, 1, 0)) > 1.0, selfWeight);
    for (const auto& byMode : Calculated().Earthquake.ModalEndForces)
      for (const auto& byBeam : byMode)
        for (const auto& f : byBeam) EXPECT_NEAR(f[0], 0.0, 1e-6);
  }
}

// The support forces of the earthquake case are the modal reactions
// combined: per mode the base takes the lower storey shear and its end
// moment V h / 2, a floor held in rotation takes the end moments of the
// columns that meet it (their shears times h / 2), and X, free at the
// floors, carries nothing there. The CQC by hand uses the coefficient of
// the two periods (T2 / T1 = (3 - sqrt 5) / 2 for two equal storeys, 5 %
// damping). A combination adds the same reactions, reversed in OPPOSITE.
TEST_F(EarthquakeRoad, SupportForcesAreTheModalReactionsCombinedAtTheHeldFreedomsOnly) {
  Job job = Stick(true);
  job.Earthquake.ExtendedOutput = true;
  job.CombinationCount = 1;
  SetCombinationArrayLengths(job);
  SetCombination(job, 1, {1, 2}, {1.0, 1.0});
  ASSERT_EQ(Calculate(job).End, RunEnd::Completed) << Output();

  const double r = (3.0 - std::sqrt(5.0)) / 2.0, z = 0.05;
  const double rho = 8 * z * z * (1 + r) * std::pow(r, 1.5) /
                     ((1 - r * r) * (1 - r * r) + 4 * z * z * r * (1 + r) * (1 + r));
  ASSERT_NEAR(rho, 0.0088557, 1e-6);
  const auto cqc = [&](double a, double b) { return std::sqrt(a * a + b * b + 2 * rho * a * b); };
  ASSERT_NEAR(cqc(V1Lower, V2Lower), CqcLower, 2e-3);
  const double h2 = StoreyH / 2.0;
  struct Held {
    int node;
    double Fx, My;
  };
  const Held expected[] = {
      {1, cqc(V1Lower, V2Lower), cqc(V1Lower, V2Lower) * h2},
      {2, 0.0, cqc(V1Lower + V1Upper, V2Lower + V2Upper) * h2},
      {3, 0.0, cqc(V1Upper, V2Upper) * h2},
  };
  const Results& res = state.results;
  ASSERT_GE(res.SupportReactionsBase3D.size(), 2u);
  ASSERT_GE(res.SupportReactionsComb3D.size(), 1u);
  for (const Held& e : expected) {
    const auto& R = res.SupportReactionsBase3D[1][Ix(e.node - 1)];
    EXPECT_NEAR(R[0], e.Fx, 0.02) << "node " << e.node;
    EXPECT_NEAR(R[4], e.My, 0.05) << "node " << e.node;
    for (int k : {1, 2, 3, 5}) EXPECT_NEAR(R[Ix(k)], 0.0, 1e-6) << "node " << e.node << " " << k;
    // The combination: case 1 plus the earthquake's reactions.
    const auto& C = res.SupportReactionsComb3D[0][Ix(e.node - 1)];
    const auto& G = res.SupportReactionsBase3D[0][Ix(e.node - 1)];
    EXPECT_NEAR(C[0] - G[0], e.Fx, 0.02) << "node " << e.node;
    EXPECT_NEAR(C[4] - G[4], e.My, 0.05) << "node " << e.node;
  }

  // The tables print them: no force in X at a floor, in the earthquake
  // case and in both senses of the combination.
  const std::string out = Output();
  const std::string heading = Text(2497);
  std::vector<std::string> floors;
  for (std::size_t at = out.find(heading); at != std::string::npos;
       at = out.find(heading, at + 1)) {
    for (const int node : {2, 3}) {
      const std::string lead = "\r\n" + FormatInt(node, 3) + "       ";
      const std::size_t line = out.find(lead, at);
      ASSERT_NE(line, std::string::npos);
      floors.push_back(out.substr(line + lead.size(), 10));
    }
  }
  // Case 1, the earthquake case, the combination STANDARD and OPPOSITE.
  ASSERT_EQ(floors.size(), 8u) << out;
  for (std::size_t k = 2; k < floors.size(); ++k) EXPECT_EQ(std::stod(floors[k]), 0.0) << k;
}

// In rich text the document closes once, at its very end, after the
// closing paragraph: no report on the way wrote a trailer of its own.
TEST_F(EarthquakeRoad, InRichTextTheDocumentClosesOnceAfterTheClosingParagraph) {
  AppSettings().RtfOutput = true;
  Job job = Stick(true);
  job.Earthquake.ExtendedOutput = true;
  ASSERT_EQ(Calculate(job).End, RunEnd::Completed);
  const std::string out = Output();
  int depth = 0;
  std::size_t closedAt = std::string::npos;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (out[i] == '\\') {
      ++i;  // an escaped character or the first letter of a control word
      continue;
    }
    if (out[i] == '{') ++depth;
    if (out[i] == '}' && --depth == 0 && closedAt == std::string::npos) closedAt = i;
  }
  EXPECT_EQ(depth, 0);
  ASSERT_NE(closedAt, std::string::npos);
  EXPECT_EQ(out.find_first_not_of("\r\n", closedAt + 1), std::string::npos);
  const std::size_t closing = out.rfind("*** " + Text(4651));
  ASSERT_NE(closing, std::string::npos);
  EXPECT_LT(closing, closedAt);
}

// The menus after a completed road are those of a static calculation with
// results: the eigen run inside the road leaves them alone, and the results
// count as there when the static menus are set.
TEST_F(EarthquakeRoad, TheMenusEndAsAfterAStaticCalculationWithResults) {
  struct MenuServices : EngineRunServices {
    using EngineRunServices::EngineRunServices;
    ProgramState* state = nullptr;
    std::vector<std::string> calls;
    void SetMenusForCalculationType(CalculationMenuKind kind) override {
      calls.push_back(kind == CalculationMenuKind::Static
                          ? std::string(state->ResultsAvailable ? "static, results" : "static")
                          : std::string("eigen"));
    }
    void EnableMenuItem(int item) override { calls.push_back("+" + std::to_string(item)); }
    void DisableMenuItem(int item) override { calls.push_back("-" + std::to_string(item)); }
    void HideMenuItem(int item) override { calls.push_back("hide " + std::to_string(item)); }
  };
  MenuServices menus{sink};
  menus.state = &state;
  menus.Stages3D = services.Stages3D;
  state.ResultsAvailable = false;  // a first calculation
  Job job = Stick(true);
  StartDialogFields fields = PrepareStartDialog(job, state);
  ASSERT_EQ(RunCalculation(job, state, ui, menus, fields).End, RunEnd::Completed);
  EXPECT_EQ(menus.calls, (std::vector<std::string>{"static, results", "hide 120"}));
}

TEST(EarthquakeRoadState, TheLargestModalNormalForceIsInNewtons) {
  for (auto [unitNo, expected] : {std::pair{1, 3200.0}, std::pair{3, 3.2}}) {
    Job job;
    job.UnitSystem = {true, static_cast<std::uint8_t>(unitNo)};
    job.BeamCount = 2;
    TAardbeving e;
    for (auto& byMode : e.ModalEndForces) byMode.assign(2, std::vector<TAardbeving::EndForces12>(2));
    e.ModalEndForces[1][1][0][6] = -3.2;
    e.ModalEndForces[0][0][0][6] = 1.5;
    e.ModalEndForces[2][0][1][0] = -9.0;  // end I does not count
    FillMaxModalNormalForce(job, e);
    ASSERT_EQ(e.MaxModalNormalForce.size(), 2u);
    EXPECT_DOUBLE_EQ(e.MaxModalNormalForce[0], expected) << unitNo;
    EXPECT_EQ(e.MaxModalNormalForce[1], 0.0);
  }
}

// Fails the engine call numbered `failAt` (from 1), or puts a NaN into the
// first mode shape after the eigen run.
class FailingEngine : public EarthquakeEngine3D {
 public:
  int failAt = 0;
  bool notFinite = false;
  int calls = 0;
  void Calculate3D(Job& job, ProgramState& state, UserInterface& ui, const std::string& file,
                   bool& Err, bool StoreOnly, bool InitArrays, const ResultStages3D& stages) override {
    if (++calls == failAt) {
      Err = true;
      return;
    }
    EarthquakeEngine3D::Calculate3D(job, state, ui, file, Err, StoreOnly, InitArrays, stages);
  }
  EarthquakeEigenRun3D RunEigenfrequencies(Job& job, ProgramState& state, UserInterface& ui,
                                           const EigenRunSteps& steps) override {
    EarthquakeEigenRun3D run = EarthquakeEngine3D::RunEigenfrequencies(job, state, ui, steps);
    if (notFinite) state.results.ModeShapes[1][2][1] = NAN;
    return run;
  }
};

TEST_F(EarthquakeRoad, EveryFailureStopsTheRoadWithAWholeOutputFileAndNoResults) {
  struct Case {
    const char* name;
    Job job;
    int failAt;
    bool notFinite;
    int message;  // -1: the message of the failing fake, none
    bool echo;    // an output file was begun
  };
  // Pinned at its foot with free rotations: the stick turns about it.
  Job unstable = Stick();
  unstable.NodeSupports[1] = {0, 0, 0, Free, Free, Free};
  unstable.NodeSupports[2] = unstable.NodeSupports[3] = {Free, 0, 0, Free, Free, Free};
  Job portal;
  {
    FrameBuilder3D b;
    b.Node(0, 0, 0), b.Node(0, 0, 3), b.Node(4, 0, 3), b.Node(4, 0, 0);
    TSection3D s;
    s.E = 2.1e11, s.G = 8.1e10;
    b.Beam(1, 2, s), b.Beam(2, 3, s), b.Beam(3, 4, s);
    b.Support(1, {0, 0, 0, Free, Free, Free});
    b.Support(4, {0, 0, 0, Free, Free, Free});
    b.Hinges(2, '6', '6');
    portal = b.Build();
    portal.UnitSystem = {true, 3};
    portal.SelfWeight = false;
    for (auto& p : portal.BeamProps.PropertyRows) p[Prop3Density] = 7850.0;
    portal.Earthquake = Stick().Earthquake;
  }
  Job us = Stick();
  us.UnitSystem = {false, 1};
  Job blank = Stick();
  blank.Earthquake.GroundType = ' ';
  Job type3 = Stick();
  type3.Earthquake.SpectrumType = 3;
  Job held = Stick();
  for (int n : {2, 3}) held.NodeSupports[n][0] = 0.0;

  const Case cases[] = {
      {"unstable frame", unstable, 0, false, 4343, true},
      {"out-of-plane mechanism", portal, 0, false, 3546, true},
      {"combined run fails", Stick(), 1, false, -1, true},
      {"first modal run fails", Stick(), 2, false, -1, true},
      {"final run fails", Stick(), 7, false, -1, true},
      {"non-finite value", Stick(), 0, true, 0, true},
      {"US units", us, 0, false, TextEarthquakeSIOnly, false},
      {"blank ground type", blank, 0, false, TextEarthquakeDataUnusable, false},
      {"spectrum type 3", type3, 0, false, TextEarthquakeDataUnusable, false},
      {"no modes", held, 0, false, TextEarthquakeNoModes, false},
  };
  for (bool rtf : {false, true})
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.name << (rtf ? " rtf" : ""));
      AppSettings().RtfOutput = rtf;
      QFile::remove(QString::fromStdString(state.OutputFileName));
      RecordingUserInterface ui;
      shown = 0;
      state.results.CalculatedJob.reset();
      Job job = c.job;
      FailingEngine engine;
      engine.failAt = c.failAt;
      engine.notFinite = c.notFinite;
      const bool ok = RunEarthquakeRoad3D(job, state, ui, services, services.Stages3D,
                                          services.EigenSteps(true), &engine);
      EXPECT_FALSE(ok);
      const std::vector<int> numbers = ui.TextNumbers();
      if (c.message > 0) {
        EXPECT_NE(std::find(numbers.begin(), numbers.end(), c.message), numbers.end());
      }
      if (c.notFinite) {
        ASSERT_FALSE(ui.events.empty());
        EXPECT_EQ(ui.events.back().text, DivisionByErrorText);
      }
      EXPECT_EQ(shown, 0);
      EXPECT_FALSE(state.InfluenceLinesPending);
      EXPECT_FALSE(state.ResultsAvailable);
      EXPECT_TRUE(state.results.BeamEndForces.empty());
      EXPECT_EQ(state.results.CalculatedJob, nullptr);
      EXPECT_TRUE(job.Earthquake.CombinedEndForces.empty());
      const std::string out = Output();
      if (!c.echo) {
        EXPECT_EQ(out, "");
        continue;
      }
      const std::string closing = "*** " + Text(TextEarthquakeStopped);
      const std::size_t at = out.rfind(closing);
      ASSERT_NE(at, std::string::npos) << out;
      EXPECT_EQ(out.find("*** " + Text(4651)), std::string::npos);
      if (rtf) {
        EXPECT_NE(out.find("\\par }", at), std::string::npos) << out;
      }
    }
}

// The stick with the design option: both storeys carry the shear P, so
// both columns take M = P h / 2 = 7.5 kNm at their ends whatever their
// stiffness. Against 160 N/mm2 that needs W >= 46.9 cm3: from W 30 the
// single step goes to W 40 (unity 1.17), the iterative passes end at W 50
// (0.9375). The list's sections are twice as stiff as the columns entered,
// yet the earthquake case keeps the modal response of the entered ones.
TEST_F(EarthquakeRoad, DesignOptionAdjustsTheColumnsAndKeepsTheEnteredModalResponse) {
  constexpr double Moduli[] = {30e-6, 40e-6, 50e-6, 60e-6};
  for (const bool iterative : {true, false}) {
    SCOPED_TRACE(iterative ? "iterative" : "single step");
    QFile::remove(QString::fromStdString(state.OutputFileName));
    ui = RecordingUserInterface{};
    Job job = Stick(true);
    const double I = job.BeamProps.PropertyRows[0][Prop3Iyy];
    for (int b = 1; b <= 2; ++b) {
      job.BeamProps.Moduli3D[Ix(b - 1)] = {30e-6, 30e-6, 30e-6, 30e-6, 0.0};
      job.BeamProps.StressLimits3D[Ix(b - 1)] = {160.0, 160.0};
      job.BeamProps.Descriptions[Ix(b - 1)] = "W 30";
      job.BeamProps.DesignChangeable[Ix(b)] = true;
    }
    TOntwerpOptie& d = job.DesignOption;
    d.SwitchedOn = true;
    d.Recalculation = iterative;
    d.DesignListCount = 4;
    d.DesignListNames.assign(5, "");
    d.DesignListProps3D.assign(5, {});
    d.DesignListActive.assign(5, true);
    for (std::size_t l = 1; l <= 4; ++l) {
      const double w = Moduli[l - 1];
      d.DesignListNames[l] = "W " + std::to_string(static_cast<int>(std::lround(w * 1e6)));
      TDesignListProps3D& p = d.DesignListProps3D[l];
      p.Area = job.BeamProps.PropertyRows[0][Prop3Area];
      p.TorsionConstant = job.BeamProps.PropertyRows[0][Prop3Ixx];
      p.Iy = p.Iz = 2.0 * I;
      p.WyAbove = p.WyUnder = p.WzAbove = p.WzUnder = w;
      p.WpWeY = p.WpWeZ = 1.0;
    }
    state.JobSaved = true;
    // What the final recalculation leaves in the earthquake slot, read when
    // it shows its report: the road's own placing comes after that.
    std::vector<double> slotAtShow;
    shown = 0;
    services.Stages3D.ShowOutputFile = [&](Job& calc, ProgramState& st, UserInterface&,
                                           const std::string&) {
      ++shown;
      slotAtShow.clear();
      for (std::int64_t v = 0; v < 24; ++v)
        slotAtShow.push_back(GetSystemValue(st.results, 12 * calc.BeamCount * 1 + v));
    };
    Job entered;
    ASSERT_EQ(Calculate(job, &entered).End, RunEnd::Completed) << Output();

    // The adjusted sections are in the user's job, which counts as changed.
    const std::string chosen = iterative ? "W 50" : "W 40";
    for (int b = 1; b <= 2; ++b) {
      EXPECT_EQ(job.BeamProps.Descriptions[Ix(b - 1)], chosen);
      EXPECT_TRUE(job.BeamProps.AdjustedBeam[Ix(b)]);
      EXPECT_DOUBLE_EQ(job.BeamProps.PropertyRows[Ix(b - 1)][Prop3Iyy], 2.0 * I);
    }
    EXPECT_FALSE(state.JobSaved);
    Job unchanged = job;
    unchanged.BeamProps = entered.BeamProps;
    unchanged.DesignOption.DesignAtLimitFlags = entered.DesignOption.DesignAtLimitFlags;
    EXPECT_TRUE(unchanged == entered);

    // The earthquake slot after the recalculation: the CQC of the entered
    // columns, end I negated.
    const TAardbeving& e = Calculated().Earthquake;
    ASSERT_EQ(e.CombinedEndForces.size(), 2u);
    const int cl = ShearComponent(e.CombinedEndForces[0]);
    const int cu = ShearComponent(e.CombinedEndForces[1]);
    EXPECT_NEAR(e.CombinedEndForces[0][Ix(cl)], CqcLower, 5e-3);
    EXPECT_NEAR(e.CombinedEndForces[1][Ix(cu)], CqcUpper, 5e-3);
    EXPECT_EQ(shown, 1);
    ASSERT_EQ(slotAtShow.size(), 24u);
    for (std::size_t c = 0; c < 12; ++c) {
      EXPECT_DOUBLE_EQ(slotAtShow[c], c < 6 ? -e.CombinedEndForces[0][c] : e.CombinedEndForces[0][c]);
      EXPECT_DOUBLE_EQ(slotAtShow[12 + c],
                       c < 6 ? -e.CombinedEndForces[1][c] : e.CombinedEndForces[1][c]);
    }
    // The recalculated base case on the stiffer columns: still P in both.
    EXPECT_NEAR(std::abs(Stored(1, 1, cl)), LoadP, 1e-6);
    EXPECT_NEAR(std::abs(Stored(1, 2, cu)), LoadP, 1e-6);

    // The output file is ended once, by the final report of the passes.
    const std::string out = Output();
    EXPECT_NE(out.find(Text(2479)), std::string::npos);
    EXPECT_NE(out.find(Text(9262)), std::string::npos);
    EXPECT_EQ(out.find("*** " + Text(4651)), std::string::npos);
    const std::size_t closing = out.find(Text(1775));
    ASSERT_NE(closing, std::string::npos) << out;
    EXPECT_EQ(closing, out.rfind(Text(1775)));
    EXPECT_GT(closing, out.find(Text(2488)));
    // The first report, before the passes, shows the earthquake case of
    // the road's modal results, as the final report does.
    const std::string title = Text(3564) + FormatInt(2);
    const std::size_t first = out.find(title), last = out.rfind(title);
    ASSERT_LT(first, last);
    const auto trimmed = [](std::string text) {
      while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
      return text;
    };
    EXPECT_EQ(trimmed(out.substr(first, out.find(Text(2479)) - first)),
              trimmed(out.substr(last, closing - last)));
  }
}

// Combination 1 adds the earthquake case 2 to case 1: with the CQC end
// moments of 1.5 x 1276.692 and 1.5 x 828.476 Nm on top of P h / 2 the
// lower column takes 9415.0 Nm at one end, the upper one 8742.7 Nm.
// Against 160 N/mm2 the lower column's W 55 fails (unity 1.07, without the
// earthquake 0.85) and goes to W 60 (0.98); the upper column's W 70 holds
// (0.78). The first pass decides this, so it must read the earthquake case
// itself, not what the solve left where the case is kept.
TEST_F(EarthquakeRoad, TheFirstDesignPassChecksTheCombinationWithTheEarthquakeCase) {
  constexpr double Moduli[] = {50e-6, 55e-6, 60e-6, 70e-6};
  constexpr double Entered[] = {55e-6, 70e-6};
  const auto name = [](double w) {
    return "W " + std::to_string(static_cast<int>(std::lround(w * 1e6)));
  };
  for (const bool iterative : {true, false}) {
    SCOPED_TRACE(iterative ? "iterative" : "single step");
    QFile::remove(QString::fromStdString(state.OutputFileName));
    Job job = Stick(true);
    job.CombinationCount = 1;
    job.CombinationTexts = {"", ""};
    job.CombinationSizes = {2};
    job.CombinationCases = {{1, 2}};
    job.CombinationFactors = {{1.0, 1.0}};
    for (int b = 1; b <= 2; ++b) {
      const double w = Entered[b - 1];
      job.BeamProps.Moduli3D[Ix(b - 1)] = {w, w, w, w, 0.0};
      job.BeamProps.StressLimits3D[Ix(b - 1)] = {160.0, 160.0};
      job.BeamProps.Descriptions[Ix(b - 1)] = name(w);
      job.BeamProps.DesignChangeable[Ix(b)] = true;
    }
    TOntwerpOptie& d = job.DesignOption;
    d.SwitchedOn = true;
    d.Recalculation = iterative;
    d.DesignListCount = 4;
    d.DesignListNames.assign(5, "");
    d.DesignListProps3D.assign(5, {});
    d.DesignListActive.assign(5, true);
    for (std::size_t l = 1; l <= 4; ++l) {
      d.DesignListNames[l] = name(Moduli[l - 1]);
      TDesignListProps3D& p = d.DesignListProps3D[l];
      p.Area = job.BeamProps.PropertyRows[0][Prop3Area];
      p.TorsionConstant = job.BeamProps.PropertyRows[0][Prop3Ixx];
      p.Iy = p.Iz = job.BeamProps.PropertyRows[0][Prop3Iyy];
      p.WyAbove = p.WyUnder = p.WzAbove = p.WzUnder = Moduli[l - 1];
      p.WpWeY = p.WpWeZ = 1.0;
    }
    // The earthquake slot of the store as the iterative passes start, after
    // the first report and before the first pass reads it.
    struct AtTheFirstPass : RecordingUserInterface {
      const ProgramState* state = nullptr;
      std::vector<double> slot;
      void ShowDesignLoopRunning() override {
        RecordingUserInterface::ShowDesignLoopRunning();
        for (std::int64_t v = 0; v < 24; ++v)
          slot.push_back(GetSystemValue(state->results, 12 * 2 * 1 + v));
      }
    } user;
    user.state = &state;
    StartDialogFields fields = PrepareStartDialog(job, state);
    ASSERT_EQ(RunCalculation(job, state, user, services, fields).End, RunEnd::Completed)
        << Output();

    EXPECT_EQ(job.BeamProps.Descriptions[0], "W 60");
    EXPECT_EQ(job.BeamProps.Descriptions[1], "W 70");
    EXPECT_TRUE(job.BeamProps.AdjustedBeam[1]);
    EXPECT_FALSE(job.BeamProps.AdjustedBeam[2]);
    if (!iterative) continue;
    const TAardbeving& e = Calculated().Earthquake;
    ASSERT_EQ(e.CombinedEndForces.size(), 2u);
    EXPECT_NEAR(e.CombinedEndForces[0][Ix(ShearComponent(e.CombinedEndForces[0]))], CqcLower, 5e-3);
    ASSERT_EQ(user.slot.size(), 24u);
    for (std::size_t v = 0; v < 24; ++v) {
      const double f = e.CombinedEndForces[v / 12][v % 12];
      EXPECT_DOUBLE_EQ(user.slot[v], v % 12 < 6 ? -f : f) << v;
    }
  }
}

// A stopped design run on the earthquake road: 2495 ends the file, the
// run ends as stopped and the user's job keeps its sections.
TEST_F(EarthquakeRoad, StoppedDesignRunWritesNothingBack) {
  Job job = Stick(true);
  for (int b = 1; b <= 2; ++b) {
    job.BeamProps.Moduli3D[Ix(b - 1)] = {30e-6, 30e-6, 30e-6, 30e-6, 0.0};
    job.BeamProps.StressLimits3D[Ix(b - 1)] = {160.0, 160.0};
    job.BeamProps.DesignChangeable[Ix(b)] = true;
  }
  TOntwerpOptie& d = job.DesignOption;
  d.SwitchedOn = true;
  d.Recalculation = true;
  d.DesignListCount = 1;
  d.DesignListNames = {"", "W 60"};
  d.DesignListProps3D.assign(2, {});
  d.DesignListActive.assign(2, true);
  TDesignListProps3D& p = d.DesignListProps3D[1];
  p.Area = job.BeamProps.PropertyRows[0][Prop3Area];
  p.Iy = p.Iz = job.BeamProps.PropertyRows[0][Prop3Iyy];
  p.WyAbove = p.WyUnder = p.WzAbove = p.WzUnder = 60e-6;
  state.JobSaved = true;
  // The stop comes while the passes run (opening the log clears it).
  struct StopInTheDesignLoop : RecordingUserInterface {
    void ShowDesignLoopRunning() override {
      RecordingUserInterface::ShowDesignLoopRunning();
      stopRequested = true;
    }
  } stopping;
  StartDialogFields fields = PrepareStartDialog(job, state);
  const Job entered = job;
  EXPECT_EQ(RunCalculation(job, state, stopping, services, fields).End, RunEnd::Stopped);
  EXPECT_TRUE(job == entered);
  EXPECT_TRUE(state.JobSaved);
  const std::string out = Output();
  const std::size_t stop = out.rfind(Text(2495));
  ASSERT_NE(stop, std::string::npos) << out;
  EXPECT_GT(out.rfind(Text(1775)), stop);
  EXPECT_EQ(out.find(Text(1775)), out.rfind(Text(1775)));
  EXPECT_EQ(out.find("*** " + Text(4651)), std::string::npos);
}

// Every way a design run on the earthquake road can end leaves one whole
// output file: one closing line, nothing of the road's own ending after
// it, and in rich text a document whose braces close with its trailer.
TEST_F(EarthquakeRoad, EveryEndOfADesignRunClosesTheOutputOnce) {
  enum class End { Completed, Unchanged, Stopped, Failed };
  struct StopInTheDesignLoop : RecordingUserInterface {
    bool stopInLoop = false;
    void ShowDesignLoopRunning() override {
      RecordingUserInterface::ShowDesignLoopRunning();
      stopRequested = stopInLoop;
    }
  };
  for (const bool rtf : {false, true})
    for (const End end : {End::Completed, End::Unchanged, End::Stopped, End::Failed}) {
      SCOPED_TRACE(std::string(rtf ? "rtf " : "plain ") + std::to_string(static_cast<int>(end)));
      AppSettings().RtfOutput = rtf;
      QFile::remove(QString::fromStdString(state.OutputFileName));
      Job job = Stick(true);
      const double I = job.BeamProps.PropertyRows[0][Prop3Iyy];
      for (int b = 1; b <= 2; ++b) {
        job.BeamProps.Moduli3D[Ix(b - 1)] = {30e-6, 30e-6, 30e-6, 30e-6, 0.0};
        // 7.5 kNm on W 30 against these limits: 1.56, or far below 1.
        const double limit = end == End::Unchanged ? 1000.0 : 160.0;
        job.BeamProps.StressLimits3D[Ix(b - 1)] = {limit, limit};
        job.BeamProps.DesignChangeable[Ix(b)] = true;
      }
      TOntwerpOptie& d = job.DesignOption;
      d.SwitchedOn = true;
      d.Recalculation = true;
      d.DesignListCount = 1;
      d.DesignListNames = {"", "W 60"};
      d.DesignListProps3D.assign(2, {});
      d.DesignListActive.assign(2, true);
      TDesignListProps3D& p = d.DesignListProps3D[1];
      p.Area = job.BeamProps.PropertyRows[0][Prop3Area];
      p.TorsionConstant = job.BeamProps.PropertyRows[0][Prop3Ixx];
      // Columns without bending stiffness leave the floors free to sway:
      // the recalculation after the first pass cannot be solved.
      p.Iy = p.Iz = end == End::Failed ? 0.0 : I;
      p.WyAbove = p.WyUnder = p.WzAbove = p.WzUnder = 60e-6;
      p.WpWeY = p.WpWeZ = 1.0;
      state.JobSaved = true;
      StopInTheDesignLoop user;
      user.stopInLoop = end == End::Stopped;
      StartDialogFields fields = PrepareStartDialog(job, state);
      const Job entered = job;
      const RunEnd expected = end == End::Stopped  ? RunEnd::Stopped
                              : end == End::Failed ? RunEnd::Failed
                                                   : RunEnd::Completed;
      EXPECT_EQ(RunCalculation(job, state, user, services, fields).End, expected);
      EXPECT_EQ(job == entered, end != End::Completed);
      EXPECT_EQ(state.JobSaved, end != End::Completed);

      const std::string out = Output();
      const std::size_t closing = out.find(Text(1775));
      ASSERT_NE(closing, std::string::npos) << out;
      EXPECT_EQ(closing, out.rfind(Text(1775))) << out;
      EXPECT_EQ(out.find("*** " + Text(4651)), std::string::npos);
      if (end == End::Unchanged) {
        EXPECT_LT(out.find(Text(2489)), closing);
      }
      if (end == End::Stopped) {
        EXPECT_LT(out.rfind(Text(2495)), closing);
      }
      if (rtf) {
        ASSERT_EQ(out.rfind("{\\rtf", 0), 0u);
        int depth = 0;
        std::size_t closed = std::string::npos;
        for (std::size_t i = 0; i < out.size(); ++i) {
          if (out[i] == '\\') {
            ++i;
            continue;
          }
          depth += out[i] == '{' ? 1 : out[i] == '}' ? -1 : 0;
          if (depth == 0 && closed == std::string::npos) closed = i;
        }
        EXPECT_EQ(depth, 0);
        EXPECT_EQ(out.find_first_not_of("\r\n", closed + 1), std::string::npos) << out;
      }
    }
}

// ---- A frame too large for every mode ----------------------------------------------

// A ten-floor shear stick swaying in X and in Y (twice as stiff), every
// floor holding Z and the rotations: X1 carries 84.9 % of the mass and X1
// with X2 94.1 %, so the 90 % rule combines X1, Y1, X2 and Y2 of its 20
// modes. With `verticalA` the floors also move vertically on columns of
// that area.
Job TallStick(double verticalA = 0.0) {
  FrameBuilder3D b;
  for (int s = 0; s <= 10; ++s) b.Node(0.0, 0.0, s * StoreyH);
  TSection3D column;
  column.E = Modulus;
  column.G = 8.1e10;
  column.Iy = 4.0e6 * StoreyH * StoreyH * StoreyH / (12.0 * Modulus);
  column.Iz = 2.0 * column.Iy;
  if (verticalA > 0.0) column.A = verticalA;
  for (int s = 1; s <= 10; ++s) {
    b.Beam(s, s + 1, column);
    b.Support(s + 1, {Free, Free, verticalA > 0.0 ? Free : 0.0, 0, 0, 0});
  }
  b.Fix(1);
  Job job = b.Build();
  job.UnitSystem = {true, 3};
  job.SelfWeight = false;
  job.LumpedMassMatrix = true;
  job.MassesPresent = true;
  for (int s = 1; s <= 10; ++s) job.NodeMasses[Ix(s)] = {FloorMass, 0.0, 0.0, 0.0};
  job.Earthquake.SwitchedOn = true;
  job.Earthquake.ModeCount = 2;
  return job;
}

TEST_F(EarthquakeRoad, AFrameTooLargeForEveryModeCombinesTheModesOfNinetyPercent) {
  Job job = TallStick();
  ASSERT_EQ(Calculate(job).End, RunEnd::Completed) << Output();
  const TAardbeving all = Calculated().Earthquake;
  EXPECT_FALSE(all.EarthquakeModeCut);
  ASSERT_EQ(all.ModalEndForces[0].size(), 20u);
  const std::string allOutput = Output();
  EXPECT_EQ(allOutput.find(Text(TextEarthquakeModesByMassShare).substr(0, 30)), std::string::npos);

  // The same stick as a frame the all-modes road could not hold (the
  // Lanczos path forced onto its 20 DOFs).
  QFile::remove(QString::fromStdString(state.OutputFileName));
  const ScopedEarthquakeModeRoad road(EarthquakeModeRoad::MassShare);
  const ScopedEigenPath lanczos(EigenPath::Lanczos);
  Job before;
  ASSERT_EQ(Calculate(job, &before).End, RunEnd::Completed) << Output();
  EXPECT_EQ(job, before);  // the job's earthquake settings stay as they are
  const TAardbeving& e = Calculated().Earthquake;
  EXPECT_TRUE(e.EarthquakeModeCut);
  EXPECT_EQ(e.EarthquakeModesUsed, 4);
  EXPECT_EQ(e.MaxEigenfrequencies, 20);

  // Each mode's runs, on one factor per direction, give that mode's end
  // forces of the all-modes road.
  for (std::size_t d = 0; d < 3; ++d) {
    ASSERT_EQ(e.ModalEndForces[d].size(), 4u);
    for (std::size_t j = 0; j < 4; ++j)
      for (std::size_t b = 0; b < 10; ++b)
        for (std::size_t c = 0; c < 12; ++c)
          EXPECT_NEAR(e.ModalEndForces[d][j][b][c], all.ModalEndForces[d][j][b][c],
                      1e-6 * (1.0 + std::abs(all.ModalEndForces[d][j][b][c])))
              << d << " " << j << " " << b << " " << c;
  }

  // The base shear in X and in Y lies within the share of the mass left out.
  const double theta1 = std::numbers::pi / 21.0, theta2 = 3.0 * std::numbers::pi / 21.0;
  const double share = (1.0 / std::pow(std::tan(theta1 / 2), 2) +
                        1.0 / std::pow(std::tan(theta2 / 2), 2)) / 210.0;
  for (const int c : {1, 2}) {
    const double allModes = all.CombinedEndForces[0][Ix(c)];
    const double ninety = e.CombinedEndForces[0][Ix(c)];
    EXPECT_GT(ninety, 0.0);
    EXPECT_LE(std::abs(allModes - ninety), (1.0 - share) * allModes) << c;
  }

  // The report and the log say how many modes and what share.
  const std::string pct = FormatFixed(100.0 * share, 0, 1);
  const std::string line =
      FillText(TextEarthquakeModesByMassShare, {"4", "20", pct, pct, "-"});
  EXPECT_NE(Output().find(line), std::string::npos) << line << "\n" << Output();
  EXPECT_NE(std::find(ui.log.begin(), ui.log.end(), line), ui.log.end());
  EXPECT_EQ(std::count(ui.log.begin(), ui.log.end(), "- " + Text(557) + "1 - 4"), 3);
}

// The modes' runs share a factor per direction: three store-only runs and
// the combined one, then the final run; a failure in one of them stops the
// road as every failure does.
TEST_F(EarthquakeRoad, TheModesOfAFrameTooLargeForEveryModeRunOnOneFactorPerDirection) {
  const ScopedEarthquakeModeRoad road(EarthquakeModeRoad::MassShare);
  const ScopedEigenPath lanczos(EigenPath::Lanczos);
  for (const int failAt : {0, 3}) {
    SCOPED_TRACE(failAt);
    state = ProgramState();
    state.OutputFileName = (dir_.path() + "/stick.q3u").toStdString();
    state.JobFileName = (dir_.path() + "/stick.q3i").toStdString();
    Job job = TallStick();
    FailingEngine engine;
    engine.failAt = failAt;
    const bool ok = RunEarthquakeRoad3D(job, state, ui, services, services.Stages3D,
                                        services.EigenSteps(true), &engine);
    EXPECT_EQ(ok, failAt == 0);
    EXPECT_EQ(engine.calls, failAt == 0 ? 5 : 3);
    EXPECT_EQ(state.ResultsAvailable, failAt == 0);
  }
}

// ---- The mass the combined modes leave out -----------------------------------------

// The vertical spectrum of the sticks (ground A, type 1, ag 1, q 1.5) is
// flat at 0.9 x 2.5 / 1.5 = 1.5 m/s2 from 0.05 to 0.15 s.
constexpr double VerticalPlateau = 0.9 * 2.5 / 1.5;

// The two-storey stick with its top floor free vertically, at a period of
// 0.1 s, in the flat range and above both sway modes (1 s, 0.382 s). The
// mass-share road combines the two sway modes, all of X, and leaves out
// the vertical mode and all of Z: the term in its place is that mode's
// response, so both roads give the same earthquake case, by hand the top
// floor's 1000 kg x 1.5 m/s2 in the upper column.
TEST_F(EarthquakeRoad, TheTermOfTheMassLeftOutGivesWhatTheModeLeftOutWouldHave) {
  const double omega = 2.0 * std::numbers::pi / 0.1;
  const double kz = FloorMass * omega * omega;
  Job job = Stick(false, kz);
  ASSERT_EQ(Calculate(job).End, RunEnd::Completed) << Output();
  const TAardbeving all = Calculated().Earthquake;
  EXPECT_EQ(Output().find(Text(TextEarthquakeMissingMassAdded).substr(0, 30)), std::string::npos);

  QFile::remove(QString::fromStdString(state.OutputFileName));
  const ScopedEarthquakeModeRoad road(EarthquakeModeRoad::MassShare);
  const ScopedEigenPath lanczos(EigenPath::Lanczos);
  ASSERT_EQ(Calculate(job).End, RunEnd::Completed) << Output();
  const TAardbeving& e = Calculated().Earthquake;
  EXPECT_TRUE(e.EarthquakeModeCut);
  // The two sway modes, then the term.
  EXPECT_EQ(e.EarthquakeModesUsed, 3);
  EXPECT_NE(Output().find(FillText(TextEarthquakeModesByMassShare, {"2", "3", "100.0", "-", "0.0"})),
            std::string::npos)
      << Output();
  const std::string line = FillText(TextEarthquakeMissingMassAdded, {"Z 100.0 %"});
  EXPECT_NE(Output().find(line), std::string::npos) << Output();
  EXPECT_NE(std::find(ui.log.begin(), ui.log.end(), line), ui.log.end());

  const double N = FloorMass * VerticalPlateau;
  EXPECT_NEAR(e.CombinedEndForces[1][6], N, 1e-6 * N);
  EXPECT_NEAR(all.CombinedEndForces[1][6], N, 1e-6 * N);
  for (std::size_t b = 0; b < 2; ++b)
    for (std::size_t c = 0; c < 12; ++c)
      EXPECT_NEAR(e.CombinedEndForces[b][c], all.CombinedEndForces[b][c],
                  1e-6 * (1.0 + std::abs(all.CombinedEndForces[b][c])))
          << b << " " << c;
  EXPECT_NEAR(e.CombinedDisplacements[3][2], N / kz, 1e-6 * N / kz);
  // The checks combine the per-mode arrays by the CQC norm: the term takes
  // part in it, apart from the modes.
  std::vector<double> axial(4, 0.0);
  for (std::size_t m = 1; m <= 3; ++m) axial[m] = e.ModalEndForces[2][m - 1][1][6];
  EXPECT_NEAR(ModalNorm(e.EarthquakeModesUsed, axial, e.ModalCorrelation), N, 1e-6 * N);
}

// Ten floors free vertically on stiff columns (EA / h = 1.4e10 N/m): the
// ten axial modes lie above the twenty sway modes the first solution
// computes, so the combined modes carry none of Z. The term gives every
// floor its 1000 kg x 1.5 m/s2 at once, statically: the base column
// carries 15 kN, more than the CQC of the axial modes on the all-modes road,
// and the top floor moves 1.5 m/s2 x 1000 kg x (10 + 9 + .. + 1) / (EA / h).
TEST_F(EarthquakeRoad, TheTermPutsTheWholeVerticalInertiaOfATallStickIntoItsBase) {
  constexpr double area = 0.2;
  const double ka = Modulus * area / StoreyH;
  Job job = TallStick(area);
  ASSERT_EQ(Calculate(job).End, RunEnd::Completed) << Output();
  const double allModes = Calculated().Earthquake.CombinedEndForces[0][0];

  const ScopedEarthquakeModeRoad road(EarthquakeModeRoad::MassShare);
  const ScopedEigenPath lanczos(EigenPath::Lanczos);
  ASSERT_EQ(Calculate(job).End, RunEnd::Completed) << Output();
  const TAardbeving& e = Calculated().Earthquake;
  EXPECT_EQ(e.EarthquakeModesUsed, 5);
  EXPECT_NE(Output().find(FillText(TextEarthquakeMissingMassAdded, {"Z 100.0 %"})),
            std::string::npos);
  const double base = 10.0 * FloorMass * VerticalPlateau;
  EXPECT_NEAR(e.CombinedEndForces[0][0], base, 1e-6 * base);
  // The axial modes (0.011 s and shorter) lie on the rising branch below
  // the plateau that the term takes: on the safe side.
  EXPECT_LT(allModes, base);
  const double top = VerticalPlateau * FloorMass * 55.0 / ka;
  EXPECT_NEAR(e.CombinedDisplacements[11][2], top, 1e-6 * top);
}

// The windowless road end to end: the stick as a job file.
TEST(EarthquakeRoadEndToEnd, TheStickJobFileCalculatesAndItsUnstableTwinFails) {
  QTemporaryDir config, folder;
  ASSERT_TRUE(config.isValid() && folder.isValid());
  QDir().mkpath(config.path() + "/Quorv");
  {
    SettingsStore store(config.path() + "/Quorv/quorv.ini");
    Settings settings;
    settings.RtfOutput = false;
    WriteRtfSetting(store, settings);
  }
  ScopedSettingsStore scoped(config.path() + "/test-side.ini");
  auto write = [&](Job job, const QString& name) {
    ProgramState state;
    RecordingUserInterface ui;
    const std::string path = (folder.path() + "/" + name).toStdString();
    EXPECT_TRUE(WriteJob3D(path, job, state, ui).done());
    return path;
  };
  Job stick = Stick(true);
  stick.Earthquake.ExtendedOutput = true;
  const std::string file = write(stick, "stick.q3i");
  const testing::ProgramRun run = testing::RunProgram(config.path(), {"--calculate", file});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::string out = testing::ReadFile((folder.path() + "/stick.q3u").toStdString());
  const std::size_t tables = out.find("*** " + Text(4666));
  const std::size_t quake = out.find(Text(3564) + FormatInt(2));
  const std::size_t end = out.find("*** " + Text(4651));
  ASSERT_NE(tables, std::string::npos) << out;
  ASSERT_NE(quake, std::string::npos) << out;
  ASSERT_NE(end, std::string::npos) << out;
  EXPECT_LT(tables, quake);
  EXPECT_LT(quake, end);
  EXPECT_NE(out.find(Text(4816)), std::string::npos);

  // Pinned at its foot with free rotations: the eigen run fails.
  Job loose = stick;
  loose.NodeSupports[1] = {0, 0, 0, Free, Free, Free};
  loose.NodeSupports[2] = loose.NodeSupports[3] = {Free, 0, 0, Free, Free, Free};
  const std::string looseFile = write(loose, "loose.q3i");
  const testing::ProgramRun failed = testing::RunProgram(config.path(), {"--calculate", looseFile});
  EXPECT_EQ(failed.exitCode, 2) << failed.errors;
}

}  // namespace
}  // namespace quorv::earthquake_road_3d_test
