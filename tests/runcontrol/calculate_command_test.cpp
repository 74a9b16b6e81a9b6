// `quorv --calculate JOB` end to end: the built program, started without a
// display, with its settings in a temporary configuration folder.
#include "runcontrol/calculate_command.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>
#include <numbers>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "dynamics/wall_mesher.h"
#include "engine2d/frame_generators.h"
#include "engine3d/building_frames_3d.h"
#include "jobfile/job_file_2d.h"
#include "jobfile/job_file_3d.h"
#include "model/cp1252.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "program_run.h"
#include "report_rows.h"

namespace quorv::calculate_command_test {
namespace {

constexpr double FreeMarker = 1e30;

using testing::ProgramRun;
using testing::ReadFile;

class CalculateCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(config_.isValid() && folder_.isValid());
    // The program reads its settings from here: plain-text output.
    QDir().mkpath(config_.path() + "/Quorv");
    SettingsStore store(config_.path() + "/Quorv/quorv.ini");
    Settings settings;
    settings.RtfOutput = false;
    WriteRtfSetting(store, settings);
  }

  std::string Path(const QString& name) const {
    return (folder_.path() + "/" + name).toStdString();
  }

  // Writes `job` as a 2D job file of that name.
  std::string WriteJob(Job job, const QString& name) {
    ScopedSettingsStore scoped(config_.path() + "/test-side.ini");
    ProgramState state;
    RecordingUserInterface ui;
    const std::string path = Path(name);
    EXPECT_TRUE(WriteJob2D(path, job, state, ui).done());
    return path;
  }

  ProgramRun Run(const std::vector<std::string>& arguments) {
    ProgramRun run = testing::RunProgram(config_.path(), arguments);
    EXPECT_NE(run.exitCode, -1) << "the program crashed or did not finish";
    return run;
  }

  QTemporaryDir config_;
  QTemporaryDir folder_;
};


// A simply supported span L of two beams with P downwards at the middle node.
constexpr double SpanL = 6.0, LoadP = 10.0, ModulusE = 2.1e8, InertiaI = 1e-4;
Job SimpleSpan(double density = 0.0) {
  FrameBuilder2D b;
  const auto n1 = b.Node(0.0, 0.0);
  const auto n2 = b.Node(SpanL / 2, 0.0);
  const auto n3 = b.Node(SpanL, 0.0);
  TSection2D section;
  section.E = ModulusE;
  section.I = InertiaI;
  section.Density = density;
  b.Beam(n1, n2, section);
  b.Beam(n2, n3, section);
  b.Pin(n1);
  b.Support(n3, FreeMarker, 0.0, FreeMarker);
  b.NodalLoad(1, n2, 0.0, -LoadP, 0.0);
  Job job = b.Build();
  job.SelfWeight = false;
  return job;
}

TEST_F(CalculateCommand, ASimpleSpanCalculatesItsReactionsAndDeflection) {
  const std::string job = WriteJob(SimpleSpan(), "span.qvi");
  const ProgramRun run = Run({"--calculate", job});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::string report = ReadFile(Path("span.qvu"));
  ASSERT_FALSE(report.empty());
  SCOPED_TRACE(report);
  // The report prints four significant digits.
  const double deflection = LoadP * SpanL * SpanL * SpanL / (48.0 * ModulusE * InertiaI);
  const std::vector<double> middle = ReportRow(report, Text(2424), "2");
  ASSERT_EQ(middle.size(), 3u);
  EXPECT_NEAR(middle[1], -deflection, 5e-4 * deflection);
  EXPECT_NEAR(middle[0], 0.0, 1e-12);
  for (const char* node : {"1", "3"}) {
    const std::vector<double> reaction = ReportRow(report, Text(2497), node);
    ASSERT_EQ(reaction.size(), 3u) << node;
    EXPECT_NEAR(reaction[0], 0.0, 1e-9) << node;
    EXPECT_NEAR(reaction[1], LoadP / 2, 5e-4 * LoadP) << node;
    EXPECT_NEAR(reaction[2], 0.0, 1e-9) << node;
  }
  // The output file names the file the report went into.
  EXPECT_NE(report.find(Text(1762) + Path("span.qvu")), std::string::npos);
}

// A cantilever at 30 degrees under a tip load square to it carries no
// normal force; what the turn leaves of it, and of the other sums that
// vanish, is rounding noise, which the result tables print as 0 (below
// 1e-12 of the largest value of its kind in the table).
TEST_F(CalculateCommand, RoundingNoiseInThe2DResultTablesReadsZero) {
  {
    SettingsStore store(config_.path() + "/Quorv/quorv.ini");
    Settings settings;
    settings.RtfOutput = false;
    settings.ScientificFormat = true;
    WriteScientificSetting(store, settings);
  }
  const double a = std::numbers::pi / 6.0, L = 3.0, P = 10.0;
  FrameBuilder2D b;
  const auto n1 = b.Node(0.0, 0.0);
  const auto n2 = b.Node(L * std::cos(a), L * std::sin(a));
  TSection2D section;
  section.E = ModulusE;
  section.I = InertiaI;
  b.Beam(n1, n2, section);
  b.Fix(n1);
  b.NodalLoad(1, n2, P * std::sin(a), -P * std::cos(a), 0.0);
  Job job = b.Build();
  job.SelfWeight = false;
  const ProgramRun run = Run({"--calculate", WriteJob(job, "slope.qvi")});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::string report = ReadFile(Path("slope.qvu"));
  SCOPED_TRACE(report);
  const std::regex number("-?[0-9]\\.[0-9]{3}E([+-][0-9]{2})");
  int values = 0;
  for (auto it = std::sregex_iterator(report.begin(), report.end(), number);
       it != std::sregex_iterator(); ++it, ++values) {
    const int exponent = std::stoi((*it)[1].str());
    EXPECT_TRUE(exponent >= -6 || std::stod((*it)[0].str()) == 0.0) << (*it)[0].str();
  }
  EXPECT_GT(values, 10);
  // The tip still moves P L^3 / 3EI square to the beam.
  const std::vector<double> tip = ReportRow(report, Text(2424), "2");
  ASSERT_EQ(tip.size(), 3u);
  const double w = P * L * L * L / (3.0 * ModulusE * InertiaI);
  EXPECT_NEAR(std::hypot(tip[0], tip[1]), w, 5e-3 * w);
}

TEST_F(CalculateCommand, AZeroLengthBeamIsReportedAndNothingIsWritten) {
  Job job = SimpleSpan();
  job.BeamNodes[0] = {1, 1};
  const std::string file = WriteJob(job, "zero.qvi");
  const std::string output = Path("zero.qvu");
  {
    QFile old(QString::fromStdString(output));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older report\r\n");
  }
  const ProgramRun run = Run({"--calculate", file});
  EXPECT_EQ(run.exitCode, 1) << run.errors;
  const std::vector<std::string> lines = run.ErrorLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "1: The length of beam no. 1 is equal to zero. This is not allowed.");
  EXPECT_EQ(ReadFile(output), "an older report\r\n");
}

TEST_F(CalculateCommand, AJobWithoutSupportsStopsAtTheQuestion) {
  Job job = SimpleSpan();
  for (auto& s : job.NodeSupports) s = {FreeMarker, FreeMarker, FreeMarker, 0, 0, 0};
  job.CalcSupports = job.NodeSupports;
  const std::string file = WriteJob(job, "loose.qvi");
  const ProgramRun run = Run({"--calculate", file});
  EXPECT_EQ(run.exitCode, 1) << run.errors;
  EXPECT_NE(run.errors.find(Text(1450)), std::string::npos) << run.errors;
  EXPECT_TRUE(ReadFile(Path("loose.qvu")).empty());
}

// A two-storey shear frame: a column of two storeys H whose floors, of mass
// M, are held in Y and rotation; k = 12 EI/H^3 per storey gives omega^2 =
// (3 -/+ sqrt 5)/2 k/M. The beams weigh next to nothing.
constexpr double StoreyH = 3.0, FloorM = 5000.0;
Job ShearColumn2D() {
  FrameBuilder2D b;
  for (int s = 0; s <= 2; ++s) b.Node(0.0, s * StoreyH);
  TSection2D column;
  column.E = ModulusE;
  column.I = InertiaI;
  column.Density = 1e-6;
  b.Beam(1, 2, column);
  b.Beam(2, 3, column);
  b.Fix(1);
  b.Support(2, FreeMarker, 0.0, 0.0);
  b.Support(3, FreeMarker, 0.0, 0.0);
  Job job = b.Build();
  job.StaticCalculation = false;
  job.MassesPresent = true;
  job.NodeMasses[1] = {FloorM, 0.0, 0.0, 0.0};
  job.NodeMasses[2] = {FloorM, 0.0, 0.0, 0.0};
  return job;
}

// The circle frequencies the report prints, in order.
std::vector<double> CircleFrequencies(const std::string& report) {
  std::vector<double> w;
  const std::string key = Text(4638) + "= ";
  for (std::size_t at = report.find(key); at != std::string::npos; at = report.find(key, at + 1))
    w.push_back(std::stod(report.substr(at + key.size(), 14)));
  return w;
}

void ExpectShearFrameFrequencies(const std::string& report) {
  SCOPED_TRACE(report);
  const double k = 12.0 * ModulusE * 1000.0 * InertiaI / std::pow(StoreyH, 3);
  const std::vector<double> w = CircleFrequencies(report);
  ASSERT_EQ(w.size(), 2u);
  EXPECT_NEAR(w[0], std::sqrt((3 - std::sqrt(5.0)) / 2 * k / FloorM), 1e-5 * w[0]);
  EXPECT_NEAR(w[1], std::sqrt((3 + std::sqrt(5.0)) / 2 * k / FloorM), 1e-5 * w[1]);
  EXPECT_NE(report.find(Text(562)), std::string::npos);
}

TEST_F(CalculateCommand, AnEigenfrequencyJobReportsItsFrequencies) {
  const std::string file = WriteJob(ShearColumn2D(), "eigen.qvi");
  const ProgramRun run = Run({"--calculate", file});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ExpectShearFrameFrequencies(ReadFile(Path("eigen.qvu")));

  // The same column in 3D along Z, held but in X at the floors.
  ScopedSettingsStore scoped(config_.path() + "/test-side.ini");
  FrameBuilder3D b;
  for (int s = 0; s <= 2; ++s) b.Node(0.0, 0.0, s * StoreyH);
  TSection3D column;
  column.E = ModulusE;
  column.Iy = column.Iz = InertiaI;
  b.Beam(1, 2, column);
  b.Beam(2, 3, column);
  b.Fix(1);
  b.Support(2, {FreeMarker, 0, 0, 0, 0, 0});
  b.Support(3, {FreeMarker, 0, 0, 0, 0, 0});
  Job job = b.Build();
  job.StaticCalculation3D = false;
  for (auto& p : job.BeamProps.PropertyRows) {
    p[Prop3Density] = 1e-6;
    p[Prop3Polar] = 1e-4;
  }
  job.MassesPresent = true;
  job.NodeMasses[1] = {FloorM, 0.0, 0.0, 0.0};
  job.NodeMasses[2] = {FloorM, 0.0, 0.0, 0.0};
  ProgramState state;
  RecordingUserInterface ui;
  const std::string file3D = Path("eigen.q3i");
  ASSERT_TRUE(WriteJob3D(file3D, job, state, ui).done());
  const ProgramRun run3D = Run({"--calculate", file3D});
  ASSERT_EQ(run3D.exitCode, 0) << run3D.errors;
  ExpectShearFrameFrequencies(ReadFile(Path("eigen.q3u")));
}

TEST_F(CalculateCommand, AnEigenfrequencyJobTheStiffnessCannotCarryFails) {
  // Pinned at its foot only: the column turns about it.
  Job job = ShearColumn2D();
  job.NodeSupports[1] = {0.0, 0.0, FreeMarker, 0, 0, 0};
  job.NodeSupports[2] = job.NodeSupports[3] = {FreeMarker, FreeMarker, FreeMarker, 0, 0, 0};
  job.CalcSupports = job.NodeSupports;
  const std::string file = WriteJob(job, "loose.qvi");
  const ProgramRun run = Run({"--calculate", file});
  EXPECT_EQ(run.exitCode, 2) << run.errors;
  EXPECT_NE(run.errors.find(Text(4343)), std::string::npos) << run.errors;
  EXPECT_EQ(ReadFile(Path("loose.qvu")).find(Text(556)), std::string::npos);
}

TEST_F(CalculateCommand, UnreadableJobsExitWithTheReadersMessage) {
  const std::string wrong = Path("span.txt");
  {
    QFile f(QString::fromStdString(wrong));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  ProgramRun run = Run({"--calculate", wrong});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.ErrorLines(), std::vector<std::string>{Text(271)});

  // The extension is compared without regard to case; the file is missing.
  run = Run({"--calculate", Path("missing.QVI")});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_FALSE(run.errors.empty());

  const std::string broken = Path("broken.qvi");
  {
    QFile f(QString::fromStdString(broken));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a job\r\n");
  }
  run = Run({"--calculate", broken});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.errors.find("broken.qvi"), std::string::npos) << run.errors;
  EXPECT_TRUE(ReadFile(Path("broken.qvu")).empty());
}

TEST_F(CalculateCommand, AnOutputFileThatCannotBeWrittenFailsTheRun) {
  const std::string file = WriteJob(SimpleSpan(), "held.qvi");
  // A folder in the place of the output file.
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Path("held.qvu"))));
  const ProgramRun run = Run({"--calculate", file});
  EXPECT_EQ(run.exitCode, 2) << run.errors;
}

// The same span as a 3D job in the X-Y plane, torsion held at node 1.
Job SimpleSpan3D() {
  Job job;
  job.FrameMode = FrameMode3D;
  job.SelfWeight = false;
  job.NodeCount = 3;
  job.BeamCount = 2;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  for (int n = 0; n < 3; ++n) job.NodeCoords[n] = {n * SpanL / 2, 0.0, 0.0};
  job.BeamNodes[0] = {1, 2};
  job.BeamNodes[1] = {2, 3};
  for (int b = 0; b < 2; ++b) {
    auto& p = job.BeamProps.PropertyRows[b];
    p[Prop3EModulus] = ModulusE;
    p[Prop3ShearModulus] = 8.1e7;
    p[Prop3Area] = 1e-2;
    p[Prop3Ixx] = 1e-4;
    p[Prop3Iyy] = InertiaI;
    p[Prop3Izz] = InertiaI;
  }
  job.NodeSupports[1] = {0.0, 0.0, 0.0, 0.0, FreeMarker, FreeMarker};
  job.NodeSupports[2] = {FreeMarker, FreeMarker, FreeMarker, FreeMarker, FreeMarker, FreeMarker};
  job.NodeSupports[3] = {FreeMarker, 0.0, 0.0, FreeMarker, FreeMarker, FreeMarker};
  job.CalcSupports = job.NodeSupports;
  job.NodalLoads[0][6 * 1 + 1] = -LoadP;
  job.NodalLoadsPresent[0][6 * 1 + 1] = true;
  job.NodalLoadCounts[0] = 1;
  return job;
}

TEST_F(CalculateCommand, ASimpleSpanIn3DCalculatesItsDeflection) {
  ScopedSettingsStore scoped(config_.path() + "/test-side.ini");
  Job job = SimpleSpan3D();
  ProgramState state;
  RecordingUserInterface ui;
  const std::string file = Path("span.q3i");
  ASSERT_TRUE(WriteJob3D(file, job, state, ui).done());
  const ProgramRun run = Run({"--calculate", file});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::string report = ReadFile(Path("span.q3u"));
  SCOPED_TRACE(report);
  const double deflection = LoadP * SpanL * SpanL * SpanL / (48.0 * ModulusE * InertiaI);
  const std::vector<double> middle = ReportRow(report, Text(3551), "2");
  ASSERT_GE(middle.size(), 3u);
  EXPECT_NEAR(middle[1], -deflection, 5e-4 * deflection);
}

// A geometrically non-linear span whose job asks for the ultimate-load
// search from 1 to 2. Without axial force it never becomes unstable, so the
// report is that of the last factor, 1 + 10 steps of 0.1 (just above 2).
TEST_F(CalculateCommand, ANonLinearJobSearchesTheUltimateLoadItAsksFor) {
  Job job = SimpleSpan();
  job.GeomNonLinear = true;
  job.FailureCalculation = true;
  job.FailureLowerFactor = 1.0;
  job.FailureUpperFactor = 2.0;
  job.NonLinearFactor = 1.0;
  const std::string file = WriteJob(job, "search.qvi");
  const ProgramRun run = Run({"--calculate", file});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::string report = ReadFile(Path("search.qvu"));
  SCOPED_TRACE(report);
  // The last run is an ordinary run, not a pass of the design option: its
  // results carry the run's heading.
  EXPECT_NE(report.find(Text(2450)), std::string::npos);
  for (const char* node : {"1", "3"}) {
    const std::vector<double> reaction = ReportRow(report, Text(2497), node);
    ASSERT_EQ(reaction.size(), 3u) << node;
    EXPECT_NEAR(reaction[1], 2.0 * LoadP / 2, 5e-4 * LoadP) << node;
  }
}

// A portal 6 m x 4 m with fixed feet, its beam-column joints each a pair
// of coincident nodes tied with T = I (or, merged, one node): case 1 a
// load of 5 kN/m on the beam, case 2 10 kN of wind at the top of the left
// column, and the combination 1.35 x 1 + 1.5 x 2. The job of
// examples/tied-portal.qvi.
constexpr double PortalH = 4.0, PortalSpan = 6.0, PortalWind = 10.0;
constexpr double ColumnI = 1.943e-5, BeamI = 3.892e-5;
Job PortalJob(bool tied) {
  FrameBuilder2D b(2);
  const TSection2D column{ModulusE, 2.85e-3, ColumnI}, beam{ModulusE, 3.91e-3, BeamI};
  // Y points down: the feet stand at Y = h.
  const auto foot1 = b.Node(0.0, PortalH);
  const auto top1 = b.Node(0.0, 0.0);
  const auto end1 = tied ? b.Node(0.0, 0.0) : top1;
  const auto end2 = b.Node(PortalSpan, 0.0);
  const auto top2 = tied ? b.Node(PortalSpan, 0.0) : end2;
  const auto foot2 = b.Node(PortalSpan, PortalH);
  b.Beam(foot1, top1, column);
  const auto girder = b.Beam(end1, end2, beam);
  b.Beam(foot2, top2, column);
  b.Fix(foot1);
  b.Fix(foot2);
  b.DistributedLoad(1, girder, 5.0, 5.0, 90.0);
  b.NodalLoad(2, top1, PortalWind, 0.0, 0.0);
  Job job = b.Build();
  job.SelfWeight = false;
  job.HeaderText = tied ? "Example: portal frame with tied beam ends" : "Portal frame";
  job.BaseCaseTexts = {"", "Load on the beam", "Wind from the left"};
  job.CombinationCount = 1;
  job.CombinationTexts = {"", "ULS"};
  job.CombinationSizes = {2};
  job.CombinationCases = {{1, 2}};
  job.CombinationFactors = {{1.35, 1.5}};
  if (tied) {
    job.TyingCount = 2;
    job.Tyings.assign(4, NGekoppeldeKNP{});
    for (const auto& [t, dependent, independent] :
         {std::tuple{1, end1, top1}, std::tuple{2, top2, end2}}) {
      NGekoppeldeKNP& r = job.Tyings[static_cast<std::size_t>(t)];
      r.DependentNode = dependent;
      r.IndependentNode = independent;
      for (std::size_t i = 0; i < 3; ++i) r.T[i][i] = 1.0;
    }
    job.TyingsPresent = job.TyingsEntered = true;
  }
  return job;
}

// The rows of `table` under the heading of base case `c` of a report.
std::vector<double> CaseRow(const std::string& report, int c, const std::string& table,
                            const std::string& first) {
  const std::size_t at = report.find(Text(2472) + std::to_string(c));
  return at == std::string::npos ? std::vector<double>{}
                                 : ReportRow(report.substr(at), table, first);
}

TEST_F(CalculateCommand, ATiedPortalCalculatesAsTheMergedFrame) {
  const std::string tied = WriteJob(PortalJob(true), "tied.qvi");
  const std::string merged = WriteJob(PortalJob(false), "merged.qvi");
  for (const std::string& job : {tied, merged}) {
    const ProgramRun run = Run({"--calculate", job});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
  }
  const std::string t = ReadFile(Path("tied.qvu")), m = ReadFile(Path("merged.qvu"));
  ASSERT_NE(t.find(Text(2503)), std::string::npos) << t;
  SCOPED_TRACE(t);
  // Tied nodes 2, 3 and 4, 5 against merged nodes 2 and 3; feet 1, 6 against 1, 4.
  const std::vector<std::pair<std::string, std::string>> joints{
      {"2", "2"}, {"3", "2"}, {"4", "3"}, {"5", "3"}};
  for (int c = 1; c <= 2; ++c)
    for (const auto& [tiedNode, mergedNode] : joints) {
      const auto a = CaseRow(t, c, Text(2424), tiedNode), b = CaseRow(m, c, Text(2424), mergedNode);
      ASSERT_EQ(a.size(), 3u) << c << " " << tiedNode;
      ASSERT_EQ(b.size(), 3u) << c << " " << mergedNode;
      // The reports print 4 and 5 significant digits or fixed decimals.
      for (std::size_t k = 0; k < 3; ++k)
        EXPECT_NEAR(a[k], b[k], 1e-5 + 5e-4 * std::abs(b[k])) << c << " " << tiedNode;
    }
  for (int c = 1; c <= 2; ++c)
    for (const auto& [tiedNode, mergedNode] : {std::pair{"1", "1"}, std::pair{"6", "4"}}) {
      const auto a = CaseRow(t, c, Text(2497), tiedNode), b = CaseRow(m, c, Text(2497), mergedNode);
      ASSERT_EQ(a.size(), 3u);
      ASSERT_EQ(b.size(), 3u);
      // The tied report's scientific support forces have 3 digits.
      for (std::size_t k = 0; k < 3; ++k)
        EXPECT_NEAR(a[k], b[k], 2e-3 + 5e-3 * std::abs(b[k])) << c << " " << tiedNode;
    }
  // The sway under the wind, of bending alone: H h^3 (3k + 2) / (12 E I1 (6k + 1)),
  // k = Ib h / (Ic l); the members' shortening adds a little.
  const double k = BeamI * PortalH / (ColumnI * PortalSpan);
  const double sway = PortalWind * std::pow(PortalH, 3) * (3 * k + 2) /
                      (12 * ModulusE * ColumnI * (6 * k + 1));
  const auto top = CaseRow(t, 2, Text(2424), "2");
  ASSERT_EQ(top.size(), 3u);
  EXPECT_NEAR(top[0], sway, 0.02 * sway);
  // The wind's 10 kN return at the feet.
  const auto left = CaseRow(t, 2, Text(2497), "1"), right = CaseRow(t, 2, Text(2497), "6");
  ASSERT_EQ(left.size(), 3u);
  ASSERT_EQ(right.size(), 3u);
  EXPECT_NEAR(left[0] + right[0], -PortalWind, 0.05);
}

// Two spans of 10 m on three supports, one influence line at mid-span of
// span 1 and a single unit load: the job of
// examples/two-span-influence-lines.qvi.
Job TwoSpanInfluenceJob() {
  FrameBuilder2D b;
  for (int n = 0; n < 3; ++n) b.Node(10.0 * n, 0.0);
  b.Beam(1, 2);
  b.Beam(2, 3);
  b.Pin(1);
  b.Support(2, FreeMarker, 0.0, FreeMarker);
  b.Support(3, FreeMarker, 0.0, FreeMarker);
  Job job = b.Build();
  job.SelfWeight = false;
  job.HeaderText = "Example: influence line of the moment at mid-span of a two-span beam";
  job.InfluenceLineCount = 1;
  job.InfluenceLines.resize(2);
  job.InfluenceLines.Beams[1] = 1;
  job.InfluenceLines.Places[1] = 5.0;
  job.LoadSystemCount = 1;
  job.LoadSystem = {{0, 0, 0}, {0, 0.0, 1.0}};
  job.InfluenceSectionsPerBeam = 10;
  return job;
}

// The moment at a = L/2 of span 1 for a unit load at x of span 1, by the
// three-moment equation: the simple-beam line plus (a / L) M_B, M_B =
// -x (L^2 - x^2) / (4 L^2).
TEST_F(CalculateCommand, AnInfluenceLineJobReportsItsLines) {
  const std::string job = WriteJob(TwoSpanInfluenceJob(), "influence.qvi");
  const std::string before = ReadFile(job);
  const ProgramRun run = Run({"--calculate", job});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(ReadFile(job), before) << "the job file is not touched";
  const std::string report = ReadFile(Path("influence.qvu"));
  ASSERT_NE(report.find(Text(1819)), std::string::npos) << report;
  const std::size_t table = report.find("\n" + Text(1783) + "1");
  ASSERT_NE(table, std::string::npos);
  const double L = 10.0, a = 5.0;
  for (const double x : {2.0, 5.0, 8.0}) {
    const double MB = -x * (L * L - x * x) / (4 * L * L);
    const double expected = (x <= a ? x * (L - a) / L : a * (L - x) / L) + a / L * MB;
    // The rows are in the scientific form when the setting says so.
    std::string fixed = FormatFixed(x, 7, 3), scientific = FormatFloat(x, FloatFmtE3);
    fixed.erase(0, fixed.find_first_not_of(' '));
    scientific.erase(0, scientific.find_first_not_of(' '));
    std::vector<double> row = ReportRow(report.substr(table), Text(1804) + "1", fixed);
    if (row.empty()) row = ReportRow(report.substr(table), Text(1804) + "1", scientific);
    ASSERT_EQ(row.size(), 3u) << x;
    EXPECT_NEAR(row[2], expected, 6e-4) << x;
  }
  // The plot-information file holds the count 0 and the displacements.
  const std::string plot = ReadFile(Path("influence.qvp"));
  ASSERT_GE(plot.size(), sizeof(double));
  double count = -1;
  std::memcpy(&count, plot.data(), sizeof(double));
  EXPECT_EQ(count, 0.0);
}

// The README's examples: every 2D job under examples/ calculates. Global Y
// points down, so gravity loads act in +Y and the supports push back in -Y.
// The continuous beam of three equal spans L under q gives the closed-form
// reactions 0.4 qL at the ends and 1.1 qL at the inner supports; the portal
// frame with fixed feet under q on its beam gives qL/2 on each foot and the
// horizontal thrust qL^2 / (4 h (k + 2)), k = Ib h / (Ic L), of bending
// alone (its columns and beam also shorten, hence the wider margin).
TEST_F(CalculateCommand, EveryExampleCalculates) {
  const QDir examples(QStringLiteral(QUORV_EXAMPLES_DIR));
  const QStringList jobs =
      examples.entryList({QStringLiteral("*.qvi"), QStringLiteral("*.q3i")}, QDir::Files);
  ASSERT_FALSE(jobs.isEmpty());
  for (const QString& name : jobs) {
    SCOPED_TRACE(name.toStdString());
    // Calculated in a copy: the output goes beside the job.
    const std::string copy = Path(name);
    ASSERT_TRUE(QFile::copy(examples.filePath(name), QString::fromStdString(copy)));
    const ProgramRun run = Run({"--calculate", copy});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    QString output = QString::fromStdString(copy);
    output.replace(output.size() - 1, 1, QStringLiteral("u"));
    const std::string out = ReadFile(output.toStdString());
    EXPECT_TRUE(out.find(Text(2497)) != std::string::npos ||
                out.find(Text(1819)) != std::string::npos);
  }
  const std::string report = ReadFile(Path("continuous-beam.qvu"));
  ASSERT_FALSE(report.empty());
  SCOPED_TRACE(report);
  constexpr double q = 10.0, L = 5.0;
  const std::vector<std::pair<const char*, double>> reactions{
      {"1", 0.4 * q * L}, {"2", 1.1 * q * L}, {"3", 1.1 * q * L}, {"4", 0.4 * q * L}};
  for (const auto& [node, expected] : reactions) {
    const std::vector<double> reaction = ReportRow(report, Text(2497), node);
    ASSERT_EQ(reaction.size(), 3u) << node;
    EXPECT_NEAR(reaction[1], -expected, 5e-4 * expected) << node;
  }
  const std::string portal = ReadFile(Path("portal-frame.qvu"));
  ASSERT_FALSE(portal.empty());
  constexpr double qp = 5.0, span = 6.0, h = 4.0, Ic = 8.356e-5, Ib = 5.79e-5;
  constexpr double k = Ib * h / (Ic * span);
  const double thrust = qp * span * span / (4.0 * h * (k + 2.0));
  for (const auto& [node, side] : {std::pair{"1", 1.0}, std::pair{"4", -1.0}}) {
    const std::vector<double> reaction = ReportRow(portal, Text(2497), node);
    ASSERT_EQ(reaction.size(), 3u) << node;
    EXPECT_NEAR(reaction[0], side * thrust, 0.01 * thrust) << node;
    EXPECT_NEAR(reaction[1], -qp * span / 2.0, 5e-4 * qp * span) << node;
  }
  // The space frame: 4 x 50 kN down on the beam nodes, 2 x 10 kN along X,
  // and 1.35 and 1.5 times these in the combination. The support totals
  // (Fx Fy Fz Mx My Mz) balance them: the supports push up and back.
  const std::string space = ReadFile(Path("space-frame.q3u"));
  ASSERT_FALSE(space.empty());
  std::vector<std::vector<double>> totals;
  for (std::size_t at = space.find(Text(2497)); at != std::string::npos;
       at = space.find(Text(2497), at + 1))
    totals.push_back(ReportRow(space.substr(at), Text(2497), "Total"));
  ASSERT_EQ(totals.size(), 3u);
  const std::vector<std::pair<double, double>> expected{{0.0, 200.0}, {-20.0, 0.0}, {-30.0, 270.0}};
  for (std::size_t c = 0; c < totals.size(); ++c) {
    ASSERT_EQ(totals[c].size(), 6u) << c;
    EXPECT_NEAR(totals[c][0], expected[c].first, 1e-3) << c;
    EXPECT_NEAR(totals[c][1], 0.0, 1e-3) << c;
    EXPECT_NEAR(totals[c][2], expected[c].second, 1e-3) << c;
  }
  // The plastic portal: the hinges print their moments as plastic ones, and
  // the support whose rotation was freed is listed.
  const std::string plastic = ReadFile(Path("plastic-portal.qvu"));
  ASSERT_FALSE(plastic.empty());
  EXPECT_NE(plastic.find("6.000E+01 plast."), std::string::npos);
  EXPECT_NE(plastic.find(Text(2470)), std::string::npos);
}

// The shear-wall example: a wall 1 m wide and 8 m high fixed along its
// base, 10 kN along X at its two top corners and a light beam along its top
// side joined to the mesh. The top deflects as Timoshenko's deep cantilever,
// and the file reads and writes back byte for byte (meshes are not stored).
TEST_F(CalculateCommand, TheShearWallExampleDeflectsAsADeepCantilever) {
  const std::string copy = Path("shear-wall.qvi");
  ASSERT_TRUE(QFile::copy(QStringLiteral(QUORV_EXAMPLES_DIR "/shear-wall.qvi"),
                          QString::fromStdString(copy)));
  const std::string bytes = ReadFile(copy);
  {
    ScopedSettingsStore scoped(config_.path() + "/test-side.ini");
    Job job;
    ProgramState state;
    RecordingUserInterface ui;
    bool failed = false;
    ASSERT_TRUE(ReadJob2D(copy, job, state, ui, failed, ProgramWallMesher()).done());
    EXPECT_TRUE(job.WallMeshesGenerated);
    ASSERT_EQ(job.WallMeshes.size(), 1u);
    EXPECT_GT(job.WallMeshes[0].TriangleCount, 0);
    const std::string again = Path("again.qvi");
    ASSERT_TRUE(WriteJob2D(again, job, state, ui).done());
    EXPECT_EQ(ReadFile(again), bytes);
  }
  const ProgramRun run = Run({"--calculate", copy});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(ReadFile(copy), bytes) << "the run leaves the job file as it was";
  const std::string report = ReadFile(Path("shear-wall.qvu"));
  ASSERT_FALSE(report.empty());
  const double b = 1.0, h = 8.0, t = 0.2, e = 3e7, nu = 0.2, p = 10.0;
  const double inertia = t * b * b * b / 12, area = t * b, g = e / (2 * (1 + nu));
  const double expected = p * h * h * h / (3 * e * inertia) + p * h / (5.0 / 6.0 * g * area);
  for (const char* node : {"3", "4"}) {
    const std::vector<double> top = ReportRow(report, Text(2424), node);
    ASSERT_EQ(top.size(), 3u) << node;
    EXPECT_NEAR(top[0], expected, 0.02 * expected) << node;
  }
  // The support rows, the held mesh nodes of the base among them, push the
  // whole load back: sum Fx = -P, sum Fy = 0.
  const ReportColumnSums support = ReportTableSums(report, Text(2497));
  EXPECT_GT(support.Rows, 2);
  EXPECT_NEAR(support.First, -p, 0.002 * support.Rows);
  EXPECT_NEAR(support.Second, 0.0, 0.002 * support.Rows);
}

// The windowless road speaks the language of the settings, as the windows
// do: with the German setting the report and the log are German.
TEST_F(CalculateCommand, TheReportIsInTheLanguageOfTheSettings) {
  for (const int languageNo : {3, 1}) {
    SCOPED_TRACE(languageNo);
    {
      SettingsStore store(config_.path() + "/Quorv/quorv.ini");
      LanguageState language;
      SetLanguage(language, languageNo);
      WriteLanguageSetting(store, language);
    }
    const std::string job = WriteJob(SimpleSpan(), "talk.qvi");
    const ProgramRun run = Run({"--calculate", job});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::string report = Cp1252ToUtf8(ReadFile(Path("talk.qvu")));
    const std::int32_t offset = LanguageOffsetForNo(languageNo);
    EXPECT_NE(report.find(GetString(offset, 2497)), std::string::npos) << report;
    EXPECT_EQ(report.find(GetString(EnglishResOffset, 2497)), std::string::npos);
  }
}

// What a new user meets on the windowless road: a job that is not there is
// named, and no message asks for a button that is not there.
TEST_F(CalculateCommand, AMissingJobIsNamedAndNoMessageAsksForAButton) {
  const std::string missing = Path("nowhere.qvi");
  ProgramRun run = Run({"--calculate", missing});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.errors.find(Text(1443) + ": " + missing), std::string::npos) << run.errors;

}

TEST(WindowlessMessages, LeaveOutTheSentenceThatAsksForAButton) {
  for (const int languageNo : {1, 2, 3}) {
    const ScopedLanguage language(languageNo);
    const std::string question = Text(1539) + Text(1540) + Text(1541) + Text(1542);
    EXPECT_EQ(WithoutButtonSentences(question), Text(1539) + Text(1540) + Text(1541));
    EXPECT_EQ(WithoutButtonSentences(Text(1543)), Text(1543));
  }
}

// What the windowless road hands to the run: the dialog's options as they
// open, with the job's own ultimate-load choice and a usable iteration limit.
TEST(WindowlessStartOptions, TakeTheJobsSearchAndIterationLimit) {
  ScopedSettings settings;
  {
    Job job = SimpleSpan();
    job.GeomNonLinear = true;
    job.FailureCalculation = true;
    job.FailureLowerFactor = 1.23456;  // more decimals than the field shows
    job.FailureUpperFactor = 2.0 / 3.0;
    ProgramState state;
    RecordingUserInterface ui;
    StartDialogFields fields = WindowlessStartOptions(job, state);
    EXPECT_TRUE(fields.UltimateLoad);
    ASSERT_TRUE(ReadStartOptions(job, state, ui, fields));
    EXPECT_TRUE(job.FailureCalculation);
    EXPECT_EQ(job.FailureLowerFactor, 1.23456);
    EXPECT_EQ(job.FailureUpperFactor, 2.0 / 3.0);
    EXPECT_EQ(job.FailureBaseCase, 1);
  }
  for (const int limit : {0, -5, 7}) {
    SCOPED_TRACE(limit);
    Job job = SimpleSpan();
    job.DesignOption.SwitchedOn = true;
    job.DesignOption.Recalculation = true;
    job.MaxDesignIterations = limit;
    ProgramState state;
    RecordingUserInterface ui;
    StartDialogFields fields = WindowlessStartOptions(job, state);
    EXPECT_TRUE(ReadStartOptions(job, state, ui, fields));
    EXPECT_EQ(job.MaxDesignIterations, limit > 0 ? limit : 1000);
    EXPECT_TRUE(ui.events.empty());
  }
}

TEST(CalculateCommandArguments, OnlyTheCalculateOptionAsksForIt) {
  EXPECT_TRUE(IsCalculateCommand({"--calculate", "job.qvi"}));
  EXPECT_FALSE(IsCalculateCommand({"job.qvi"}));
  EXPECT_FALSE(IsCalculateCommand({}));
}

}  // namespace
}  // namespace quorv::calculate_command_test
