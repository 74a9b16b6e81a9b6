// Influence lines: the cut model, and the ordinates, walk, tables and
// stresses of the report, each checked against closed-form influence lines
// (Mueller-Breslau) of simply supported and two-span beams.
#include "engine2d/influence_lines_2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "design/influence_stresses_2d.h"
#include "engine2d/coupled_solver_2d.h"
#include "engine2d/frame_generators.h"
#include "engine2d/influence_line_report_2d.h"
#include "engine2d/load_vectors_2d.h"
#include "model/cp1252.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/recording_user_interface.h"
#include "model/result_vectors.h"
#include "model/settings.h"
#include "model/support_dofs_2d.h"

namespace quorv::influence_lines_2d_test {
namespace {

constexpr double Free = 1.1e28;

void SetLines(Job& job, const std::vector<std::pair<int, double>>& lines) {
  job.InfluenceLineCount = static_cast<int>(lines.size());
  job.InfluenceLines.resize(lines.size() + 1);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    job.InfluenceLines.Beams[k + 1] = lines[k].first;
    job.InfluenceLines.Places[k + 1] = lines[k].second;
  }
}

void SetLoads(Job& job, const std::vector<std::pair<double, double>>& loads) {
  job.LoadSystemCount = static_cast<int>(loads.size());
  job.LoadSystem.assign(loads.size() + 1, {0.0, 0.0, 0.0});
  for (std::size_t i = 0; i < loads.size(); ++i)
    job.LoadSystem[i + 1] = {0.0, loads[i].first, loads[i].second};
}

// ---- The cut model ------------------------------------------------------------

// Five nodes, four beams: beam 1 from node 1 (0, 0) to node 2 (6, 0), held
// in place by two fixed columns under nodes 1 and 2 and a third beam.
Job FiveNodeFrame(bool supportNode1) {
  FrameBuilder2D f;
  f.Node(0, 0);
  f.Node(6, 0);
  f.Node(12, 0);
  f.Node(0, 4);
  f.Node(6, 4);
  f.Beam(1, 2);
  f.Beam(2, 3);
  f.Beam(4, 1);
  f.Beam(5, 2);
  f.Fix(4);
  f.Fix(5);
  if (supportNode1) f.Pin(1);
  return f.Build();
}

struct CutCase {
  const char* name;
  std::vector<std::pair<int, double>> lines;
  bool supportNode1;
  std::function<void(Job&)> adjust;
  std::function<void(const Job&)> expect;
};

std::array<double, 2> XY(const Job& job, int node) {
  return {job.NodeCoords[static_cast<std::size_t>(node - 1)][0],
          job.NodeCoords[static_cast<std::size_t>(node - 1)][1]};
}

std::array<int, 2> Ends(const Job& job, int beam) {
  return {job.BeamNodes[static_cast<std::size_t>(beam - 1)][0],
          job.BeamNodes[static_cast<std::size_t>(beam - 1)][1]};
}

TEST(InfluenceCutModel, CutsTiesAndPiecesAsTheLinesAsk) {
  using A = std::array<int, 2>;
  const std::vector<CutCase> cases = {
      {"one inside cut", {{1, 2.0}}, false, {}, [](const Job& j) {
         EXPECT_EQ(j.NodeCount, 7);
         EXPECT_EQ(j.BeamCount, 5);
         EXPECT_EQ(j.BaseCaseCount, 3);
         EXPECT_EQ(Ends(j, 1), (A{1, 6}));
         EXPECT_EQ(Ends(j, 5), (A{7, 2}));
         EXPECT_EQ(j.Tyings[1].IndependentNode, 6);
         EXPECT_EQ(j.Tyings[1].DependentNode, 7);
         EXPECT_EQ(XY(j, 6), (std::array<double, 2>{2.0, 0.0}));
         EXPECT_EQ(XY(j, 7), (std::array<double, 2>{2.0, 0.0}));
         EXPECT_EQ(j.Tyings[1].C[2][0], -1.0);
         EXPECT_TRUE(j.TyingsEntered && j.TyingsPresent);
       }},
      {"two cuts on one beam", {{1, 4.0}, {1, 1.0}}, false, {}, [](const Job& j) {
         EXPECT_EQ(j.NodeCount, 9);
         EXPECT_EQ(j.BeamCount, 6);
         EXPECT_EQ(Ends(j, 1), (A{1, 6}));
         EXPECT_EQ(Ends(j, 5), (A{7, 8}));
         EXPECT_EQ(Ends(j, 6), (A{9, 2}));
         EXPECT_EQ(j.InfluenceLines.Places[1], 1.0) << "sorted by place";
         EXPECT_EQ(j.BaseCaseCount, 6);
       }},
      {"place 0 at a supported node moves in", {{1, 0.0}}, true, {}, [](const Job& j) {
         EXPECT_DOUBLE_EQ(j.InfluenceLines.Places[1], 0.0101 * 6.0);
         EXPECT_EQ(Ends(j, 1), (A{1, 6}));
         EXPECT_EQ(j.BeamCount, 5);
       }},
      {"place 0 at a free end cuts at end I", {{1, 0.0}}, false, {}, [](const Job& j) {
         EXPECT_EQ(j.InfluenceLines.Places[1], 0.0);
         EXPECT_EQ(j.NodeCount, 6);
         EXPECT_EQ(j.BeamCount, 4);
         EXPECT_EQ(Ends(j, 1), (A{6, 2}));
         EXPECT_EQ(j.Tyings[1].IndependentNode, 1);
         EXPECT_EQ(j.Tyings[1].DependentNode, 6);
         EXPECT_EQ(XY(j, 6), XY(j, 1));
       }},
      {"full length at supported ends moves in", {{1, 6.0}}, true, {}, [](const Job& j) {
         EXPECT_DOUBLE_EQ(j.InfluenceLines.Places[1], 6.0 - 0.0101 * 6.0);
         EXPECT_EQ(j.Tyings[1].C[2][0], -1.0);
       }},
      {"full length at a free end cuts at end J", {{1, 6.0}}, false, {}, [](const Job& j) {
         EXPECT_EQ(Ends(j, 1), (A{1, 6}));
         EXPECT_EQ(j.Tyings[1].IndependentNode, 2);
         EXPECT_EQ(j.Tyings[1].C[2][0], 1.0) << "rotation +1 at end J";
         // The dependent node lies towards node I here: the jumps along and
         // across the beam are reversed with the rotation.
         EXPECT_EQ(j.Tyings[1].C[0], (std::array<double, 2>{-1.0, -0.0}));
         EXPECT_EQ(j.Tyings[1].C[1], (std::array<double, 2>{-0.0, 1.0}));
         EXPECT_EQ(j.BeamCount, 4);
       }},
      {"tapered heights interpolated", {{1, 2.0}}, false,
       [](Job& j) {
         j.BeamProps.Prismatic[1] = false;
         j.BeamProps.PropertyRows[0][PropWidth] = 0.2;
         j.BeamProps.PropertyRows[0][PropVi] = 0.6;
         j.BeamProps.PropertyRows[0][PropVj] = 0.3;
       },
       [](const Job& j) {
         EXPECT_DOUBLE_EQ(j.BeamProps.PropertyRows[0][PropVi], 0.6);
         EXPECT_DOUBLE_EQ(j.BeamProps.PropertyRows[0][PropVj], 0.5);
         EXPECT_DOUBLE_EQ(j.BeamProps.PropertyRows[4][PropVi], 0.5);
         EXPECT_DOUBLE_EQ(j.BeamProps.PropertyRows[4][PropVj], 0.3);
         EXPECT_FALSE(j.BeamProps.Prismatic[5]);
         EXPECT_DOUBLE_EQ(j.BeamProps.PropertyRows[4][PropWidth], 0.2);
       }},
      {"hinge at J stays at the final piece", {{1, 2.0}}, false,
       [](Job& j) { j.BeamEndStiffness2D[0].FlexuralJ = 0.0; },
       [](const Job& j) {
         EXPECT_EQ(j.BeamEndStiffness2D[0].FlexuralJ, Free) << "the cut is rigid";
         EXPECT_EQ(j.BeamEndStiffness2D[4].FlexuralI, Free);
         EXPECT_EQ(j.BeamEndStiffness2D[4].FlexuralJ, 0.0);
         EXPECT_EQ(j.BeamEndStiffness2D[0].FlexuralI, Free);
       }},
      {"offsets of end J go to the final piece", {{1, 2.0}}, false,
       [](Job& j) {
         j.EccentricConnectionsPresent = true;
         j.BeamEccentricities[0] = {0.1, 0.0, -0.2, 0.3, 0, 0};
       },
       [](const Job& j) {
         EXPECT_EQ(j.BeamEccentricities[0][0], 0.1);
         EXPECT_EQ(j.BeamEccentricities[0][2], 0.0);
         EXPECT_EQ(j.BeamEccentricities[0][3], 0.0);
         EXPECT_EQ(j.BeamEccentricities[4][2], -0.2);
         EXPECT_EQ(j.BeamEccentricities[4][3], 0.3);
       }},
      // The piece that ends in the cut at end J ends where the beam ended,
      // so it takes the offsets there, as a final piece does.
      {"offsets of end J with a cut at end J", {{1, 2.0}, {1, 6.0}}, false,
       [](Job& j) {
         j.EccentricConnectionsPresent = true;
         j.BeamEccentricities[0] = {0.0, 0.0, 0.0, 0.5, 0, 0};
       },
       [](const Job& j) {
         EXPECT_EQ(Ends(j, 5), (std::array<int, 2>{7, 8}));
         EXPECT_EQ(j.Tyings[2].IndependentNode, 2);
         EXPECT_EQ(j.BeamEccentricities[0][3], 0.0);
         EXPECT_EQ(j.BeamEccentricities[4][3], 0.5);
       }},
  };
  for (const CutCase& c : cases) {
    SCOPED_TRACE(c.name);
    Job job = FiveNodeFrame(c.supportNode1);
    if (c.adjust) c.adjust(job);
    SetLines(job, c.lines);
    Results results;
    RecordingUserInterface ui;
    ASSERT_TRUE(PrepareInfluenceLines(job, results, ui));
    EXPECT_EQ(results.InfluenceGeometry2D.SavedBeamCount, 4);
    EXPECT_EQ(results.InfluenceGeometry2D.SavedNodeCount, 5);
    c.expect(job);
  }
}

TEST(InfluenceCutModel, JumpsFollowAnInclinedBeam) {
  FrameBuilder2D f;
  const double c30 = std::cos(std::numbers::pi / 6), s30 = std::sin(std::numbers::pi / 6);
  f.Node(0, 0);
  f.Node(4 * c30, 4 * s30);
  f.Beam(1, 2);
  f.Fix(1);
  Job job = f.Build();
  SetLines(job, {{1, 2.0}});
  Results results;
  RecordingUserInterface ui;
  ASSERT_TRUE(PrepareInfluenceLines(job, results, ui));
  EXPECT_NEAR(job.Tyings[1].C[0][0], c30, 1e-12);
  EXPECT_NEAR(job.Tyings[1].C[0][1], s30, 1e-12);
  EXPECT_NEAR(job.Tyings[1].C[1][0], s30, 1e-12);
  EXPECT_NEAR(job.Tyings[1].C[1][1], -c30, 1e-12);
  EXPECT_NEAR(XY(job, 3)[0], 2 * c30, 1e-12);
  EXPECT_NEAR(XY(job, 3)[1], 2 * s30, 1e-12);
}

TEST(InfluenceCutModel, RepeatedAndUnsortedLinesOfAFileAreTidiedSilently) {
  Job job = FiveNodeFrame(false);
  SetLines(job, {{2, 1.0}, {1, 3.0}, {2, 1.0}, {1, 3.0}});
  Results results;
  RecordingUserInterface ui;
  ASSERT_TRUE(PrepareInfluenceLines(job, results, ui));
  EXPECT_EQ(job.InfluenceLineCount, 2);
  EXPECT_EQ(job.InfluenceLines.Beams[1], 1);
  EXPECT_EQ(job.InfluenceLines.Beams[2], 2);
  EXPECT_TRUE(ui.events.empty());
}

TEST(InfluenceCutModel, TooManyNodesIsRefusedBeforeTheCut) {
  Job job = ContinuousBeam2D(2);
  job.NodeCount = 65535 - 1;  // the count alone decides; no arrays are read
  SetLines(job, {{1, 2.0}});
  const Job before = job;
  Results results;
  RecordingUserInterface ui;
  EXPECT_FALSE(PrepareInfluenceLines(job, results, ui));
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{9380});
  EXPECT_EQ(job.TyingCount, before.TyingCount);
  EXPECT_EQ(job.BeamNodes, before.BeamNodes);
}

// ---- Solved influence lines ------------------------------------------------------

struct InfluenceRun {
  Job job;
  ProgramState state;
  RecordingUserInterface ui;

  explicit InfluenceRun(Job j) : job(std::move(j)) { state.LogToProgressWindow = false; }

  bool Solve() {
    if (!PrepareInfluenceLines(job, state.results, ui)) return false;
    CountSupportDofs2D(job);
    AllocNodeResultSets(job, state.results, ui);
    if (!BuildLoadVectors2D(job, state, ui, false)) return false;
    return SolveCoupledSystem2D(job, state, ui);
  }
  // Samples 1..1001 of entered beam `beam` in case c (0 N, 1 V, 2 M) of line k.
  std::vector<float> Ordinates(int k, int c, int beam) {
    std::vector<float> s;
    const auto starts = InfluencePieceStarts2D(job, state.results.InfluenceGeometry2D);
    EnteredBeamOrdinates2D(job, state.results.InfluenceGeometry2D, starts, beam,
                           state.results.Engine2D.Displacements2D[std::size_t(3 * (k - 1) + c)], s);
    return s;
  }
  std::string Report(int S) {
    OutputTextFile out;
    out.CreateInMemory();
    EXPECT_TRUE(WriteInfluenceLineReport(job, state, ui, out, S, DesignInfluenceStresses2D()));
    return Cp1252ToUtf8(out.MemoryBytes());
  }
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
  }
  return lines;
}

// The rows (place, N, V, M[, above, under]) of every table of the report,
// by table in order, with the beam each table is headed by.
struct Table {
  int beam = 0;
  std::vector<std::string> notes;
  std::vector<std::vector<double>> rows;
};

std::vector<Table> Tables(const std::string& report) {
  std::vector<Table> tables;
  bool inRows = false;
  for (const std::string& l : Lines(report)) {
    if (l.rfind(Text(1783), 0) == 0) {
      tables.push_back({});
      tables.back().beam = std::stoi(l.substr(Text(1783).size()));
      inRows = false;
      continue;
    }
    if (tables.empty()) continue;
    if (l.find("------") != std::string::npos && l.find("+") != 16 && !inRows) {
      inRows = true;
      continue;
    }
    if (!inRows) {
      tables.back().notes.push_back(l);
      continue;
    }
    if (l.empty()) {
      inRows = false;
      continue;
    }
    std::istringstream in(l);
    std::vector<double> row;
    for (double v; in >> v;) row.push_back(v);
    tables.back().rows.push_back(row);
  }
  return tables;
}

// A simply supported beam of length 10 from node 1 (pinned) to node 2 (on
// rollers), one line at a = 3.5.
Job SimpleBeam(double a = 3.5) {
  FrameBuilder2D f;
  f.Node(0, 0);
  f.Node(10, 0);
  f.Beam(1, 2);
  f.Pin(1);
  f.Support(2, Free, 0.0, Free);
  Job job = f.Build();
  SetLines(job, {{1, a}});
  SetLoads(job, {{0.0, 1.0}});
  return job;
}

class InfluenceReportTest : public ::testing::Test {
 protected:
  ScopedSettings settingsScope;
  ScopedLanguage languageScope;
  void SetUp() override {
    AppSettings() = Settings();
    AppSettings().RtfOutput = false;
  }
};

TEST_F(InfluenceReportTest, SimpleBeamOrdinatesAreTheClosedFormLines) {
  InfluenceRun run(SimpleBeam());
  ASSERT_TRUE(run.Solve());
  const double L = 10.0, a = 3.5;
  const auto N = run.Ordinates(1, 0, 1), V = run.Ordinates(1, 1, 1), M = run.Ordinates(1, 2, 1);
  for (int s = 1; s <= 1001; s += 5) {
    const double x = (s - 1) * L / 1000.0;
    SCOPED_TRACE(x);
    const double m = x <= a ? x * (L - a) / L : a * (L - x) / L;
    EXPECT_NEAR(M[std::size_t(s)], m, 1e-6 * (L - a) * a / L);
    if (std::abs(x - a) > 1e-9) {
      const double v = x < a ? x / L : -(L - x) / L;
      EXPECT_NEAR(V[std::size_t(s)], v, 1e-6);
    }
    EXPECT_NEAR(N[std::size_t(s)], 0.0, 1e-6);
  }
}

TEST_F(InfluenceReportTest, TwoSpanMomentLineFollowsTheThreeMomentEquation) {
  FrameBuilder2D f;
  f.Node(0, 0);
  f.Node(10, 0);
  f.Node(20, 0);
  f.Beam(1, 2);
  f.Beam(2, 3);
  f.Pin(1);
  f.Support(2, Free, 0.0, Free);
  f.Support(3, Free, 0.0, Free);
  Job job = f.Build();
  SetLines(job, {{1, 5.0}});
  SetLoads(job, {{0.0, 1.0}});
  InfluenceRun run(job);
  ASSERT_TRUE(run.Solve());
  const double L = 10.0, a = 5.0;
  const auto MB = [L](double x) { return -x * (L * L - x * x) / (4 * L * L); };
  const auto span1 = [&](double x) {
    return (x <= a ? x * (L - a) / L : a * (L - x) / L) + a / L * MB(x);
  };
  const auto span2 = [&](double x2) { return a / L * MB(L - x2); };
  const auto M1 = run.Ordinates(1, 2, 1), M2 = run.Ordinates(1, 2, 2);
  for (int s = 1; s <= 1001; s += 10) {
    const double x = (s - 1) * L / 1000.0;
    EXPECT_NEAR(M1[std::size_t(s)], span1(x), 2e-6) << x;
    EXPECT_NEAR(M2[std::size_t(s)], span2(x), 2e-6) << x;
  }

  // The extremes name where the largest and smallest moment lie.
  double best = -1e9, bestX = 0, least = 1e9, leastX = 0;
  for (int s = 1; s <= 1001; ++s) {
    const double x = (s - 1) * L / 1000.0;
    if (span1(x) > best + 1e-9) best = span1(x), bestX = x;
    if (span2(x) < least - 1e-9) least = span2(x), leastX = x;
  }
  const std::vector<std::string> lines = Lines(run.Report(1000));
  const auto row = [&lines](int text) {
    for (const std::string& l : lines)
      if (l.rfind(Text(text), 0) == 0) {
        std::istringstream in(l.substr(Text(text).size()));
        std::vector<double> v;
        for (double d; in >> d;) v.push_back(d);
        return v;
      }
    ADD_FAILURE() << "no row " << text;
    return std::vector<double>(3, 0.0);
  };
  const auto max = row(1812), min = row(1813);
  EXPECT_NEAR(max[0], best, 6e-4);
  EXPECT_EQ(max[1], 1);
  EXPECT_NEAR(max[2], bestX, 1e-3);
  EXPECT_NEAR(min[0], least, 6e-4);
  EXPECT_EQ(min[1], 2);
  EXPECT_NEAR(min[2], leastX, 1e-3);
}

// The simple-beam moment and shear lines over a line of beams.
double SimpleMoment(double x, double a, double L) { return x <= a ? x * (L - a) / L : a * (L - x) / L; }

TEST_F(InfluenceReportTest, WalkSumsTheLoadsAtTheirSamplesOverNeighbours) {
  // Three collinear beams of 4 m supported at the two ends of the line;
  // the cross-section at 2 m on beam 2 (6 m along the line).
  const double Lb = 4.0, L = 12.0, a = 6.0, step = Lb / 1000.0;
  FrameBuilder2D f;
  for (int n = 0; n < 4; ++n) f.Node(n * Lb, 0);
  for (int b = 1; b <= 3; ++b) f.Beam(b, b + 1);
  f.Pin(1);
  f.Support(4, Free, 0.0, Free);
  Job job = f.Build();
  SetLines(job, {{2, 2.0}});
  SetLoads(job, {{0.0, 1.0}, {2.0, 2.0}});
  InfluenceRun run(job);
  ASSERT_TRUE(run.Solve());
  const std::vector<Table> tables = Tables(run.Report(1000));
  ASSERT_EQ(tables.size(), 3u);
  // The ordinate at sample s of beam b, from the closed form.
  const auto at = [&](int b, std::int64_t s) {
    return SimpleMoment((b - 1) * Lb + double(s - 1) * step, a, L);
  };
  for (int j = 1; j <= 3; ++j) {
    const Table& t = tables[std::size_t(j - 1)];
    EXPECT_EQ(t.beam, j);
    ASSERT_EQ(t.rows.size(), 1001u);
    for (int r = 1; r <= 1001; r += 7) {
      double expected = 0.0;
      for (const auto& [p, F] : {std::pair{0.0, 1.0}, std::pair{2.0, 2.0}}) {
        const std::int64_t s = r + RoundHalfEven(p / step);
        // A load beyond the beam's end counts on the next beam at its true
        // place along the line.
        const double x = (j - 1) * Lb + double(r - 1) * step + p;
        if (s <= 1001)
          expected += F * at(j, s);
        else if (j < 3)
          expected += F * SimpleMoment(x, a, L);
      }
      EXPECT_NEAR(t.rows[std::size_t(r - 1)][3], expected, 6e-4) << "beam " << j << " r " << r;
    }
  }
  for (const Table& t : tables)
    for (const std::string& n : t.notes) EXPECT_EQ(n.find(Text(1802)), std::string::npos);
}

TEST_F(InfluenceReportTest, OverrunsAndSeveralNeighboursGetTheirNotes) {
  // A T-joint: beams 1 (node 1-2) and 2 (node 4-2) both end at node 2,
  // where beam 3 (2-3) begins; the load system is longer than beam 3.
  FrameBuilder2D f;
  f.Node(0, 0);
  f.Node(4, 0);
  f.Node(8, 0);
  f.Node(4, -4);
  f.Beam(1, 2);
  f.Beam(4, 2);
  f.Beam(2, 3);
  f.Pin(1);
  f.Support(3, Free, 0.0, Free);
  f.Fix(4);
  Job job = f.Build();
  SetLines(job, {{1, 2.0}});
  SetLoads(job, {{0.0, 1.0}, {6.0, 1.0}});
  InfluenceRun run(job);
  ASSERT_TRUE(run.Solve());
  const std::string report = run.Report(10);
  const std::vector<Table> tables = Tables(report);
  std::vector<int> beams;
  for (const Table& t : tables) beams.push_back(t.beam);
  EXPECT_EQ(beams, (std::vector<int>{1, 2, 3, 3}));
  const auto has = [](const Table& t, int text) {
    for (const std::string& n : t.notes)
      if (n.find(Text(text)) != std::string::npos) return true;
    return false;
  };
  // Beams 1 and 2 run on into beam 3, which the second load overruns.
  EXPECT_TRUE(has(tables[0], 1802));
  EXPECT_TRUE(has(tables[1], 1802));
  // Beam 3 has no following beam: the load drops out without a note.
  EXPECT_FALSE(has(tables[2], 1802));
  EXPECT_FALSE(has(tables[2], 1800));
  EXPECT_TRUE(has(tables[3], 1800));
  EXPECT_FALSE(has(tables[3], 1802));
  EXPECT_EQ(tables[0].rows.size(), 11u);
  EXPECT_NE(report.find(Text(1830)), std::string::npos);
  EXPECT_NE(report.find(Text(1831)), std::string::npos);
}

TEST_F(InfluenceReportTest, RowsHeadingsAndUnitsOfTheSimpleBeam) {
  struct Case {
    int S;
    std::vector<double> places;
  };
  const std::vector<Case> cases = {
      {10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {3, {0, 3.33, 6.66, 9.99, 10}},
      {7, {0, 1.43, 2.86, 4.29, 5.72, 7.15, 8.58, 10}},
      {5000, {}},
  };
  InfluenceRun run(SimpleBeam());
  ASSERT_TRUE(run.Solve());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.S);
    const std::string report = run.Report(c.S);
    const std::vector<Table> tables = Tables(report);
    ASSERT_EQ(tables.size(), 1u);
    if (c.places.empty()) {
      EXPECT_EQ(tables[0].rows.size(), 1001u);
      continue;
    }
    ASSERT_EQ(tables[0].rows.size(), c.places.size());
    for (std::size_t i = 0; i < c.places.size(); ++i) {
      EXPECT_NEAR(tables[0].rows[i][0], c.places[i], 1e-9);
      const double x = c.places[i];
      EXPECT_NEAR(tables[0].rows[i][3], SimpleMoment(x, 3.5, 10.0), 6e-4);
    }
    EXPECT_EQ(report.find(Text(1830)), std::string::npos) << "one load";
  }

  const std::string report = run.Report(10);
  const std::vector<std::string> lines = Lines(report);
  const std::vector<std::string> head = {
      "",
      Text(1819),
      Text(1820),
      "",
      "",
      Text(1822) + "1",
      "",
      Text(1823) + "1",
      Text(1824) + "  3.500" + Text(1825) + "1",
      "",
      Text(1783) + "1",
      Text(1805),
      "   [m]           [kN]            [kN]        [kN.m]",
      Text(1804) + "1",
      std::string(53, '-'),
  };
  ASSERT_GE(lines.size(), head.size());
  for (std::size_t i = 0; i < head.size(); ++i) EXPECT_EQ(lines[i], head[i]) << i;
  EXPECT_EQ(lines.back(), Text(1832));

  // Reversed walking lists the same rows from node I upward.
  run.job.ReversedWalkingDirection = true;
  const std::vector<Table> reversed = Tables(run.Report(10));
  ASSERT_EQ(reversed.size(), 1u);
  EXPECT_EQ(reversed[0].rows, Tables(report)[0].rows);

  // An SI unit number outside the tables writes no distance or unit lines.
  run.job.UnitSystem.UnitNo = 5;
  const std::string odd = run.Report(10);
  EXPECT_EQ(odd.find(Text(1824)), std::string::npos);
  EXPECT_EQ(odd.find("[kN]"), std::string::npos);
}

TEST_F(InfluenceReportTest, StressesAtTheCrossSection) {
  struct Case {
    const char* name;
    std::function<void(Job&)> adjust;
    // stress above and under per unit moment, or none
    double above, under;
    bool columns;
  };
  const double h = 0.6 + (0.3 - 0.6) * 3.5 / 10.0;
  const double Wt = 0.2 * h * h / 6.0;
  const std::vector<Case> cases = {
      {"prismatic, elastic", [](Job&) {}, -1.0, 0.5, true},
      {"prismatic, Eurocode 3 mode", [](Job& j) { j.ElasticStressCheck = false; }, -1.0, 0.5, true},
      {"tapered, elastic",
       [](Job& j) {
         j.BeamProps.Prismatic[1] = false;
         auto& row = j.BeamProps.PropertyRows[0];
         row[PropWidth] = 0.2, row[PropVi] = 0.6, row[PropVj] = 0.3;
       },
       -1e-3 / Wt, 1e-3 / Wt, true},
      {"tapered, plastic check",
       [](Job& j) {
         j.ElasticStressCheck = false;
         j.BeamProps.Prismatic[1] = false;
         auto& row = j.BeamProps.PropertyRows[0];
         row[PropWidth] = 0.2, row[PropVi] = 0.6, row[PropVj] = 0.3;
       },
       -1e-3 / Wt, 1e-3 / Wt, true},
      {"concrete with reinforcement",
       [](Job& j) {
         j.ReinforcementCalc = true;
         j.BeamProps.ConcreteBeam[0] = true;
       },
       0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Job job = SimpleBeam();
    job.StressCalculation = true;
    // kN and m: M / W in kN/m2, 1e-3 of it in N/mm2.
    job.BeamProps.PropertyRows[0][PropModulusAbove] = 1e-3;
    job.BeamProps.PropertyRows[0][PropModulusUnder] = 2e-3;
    c.adjust(job);
    InfluenceRun run(job);
    ASSERT_TRUE(run.Solve());
    const std::string report = run.Report(10);
    const std::vector<Table> tables = Tables(report);
    ASSERT_EQ(tables.size(), 1u);
    ASSERT_EQ(tables[0].rows.size(), 11u);
    EXPECT_EQ(report.find(Text(1803)) != std::string::npos, c.columns);
    EXPECT_EQ(report.find(Text(1814)) != std::string::npos, c.columns);
    for (const auto& row : tables[0].rows) {
      ASSERT_EQ(row.size(), c.columns ? 6u : 4u);
      if (!c.columns) continue;
      const double M = SimpleMoment(row[0], 3.5, 10.0);
      EXPECT_NEAR(row[4], c.above * M, 2e-3) << row[0];
      EXPECT_NEAR(row[5], c.under * M, 2e-3) << row[0];
    }
  }
}

TEST_F(InfluenceReportTest, ZeroLoadsWriteTablesOfZeros) {
  Job job = SimpleBeam();
  SetLoads(job, {});
  InfluenceRun run(job);
  ASSERT_TRUE(run.Solve());
  const std::vector<Table> tables = Tables(run.Report(10));
  ASSERT_EQ(tables.size(), 1u);
  ASSERT_EQ(tables[0].rows.size(), 11u);
  for (const auto& row : tables[0].rows) EXPECT_EQ(row[3], 0.0);
}

TEST_F(InfluenceReportTest, SectionsAtUnsupportedBeamEndsFollowTheSimpleBeamLines) {
  // Three collinear beams of 4 m supported at the ends of the 12 m line.
  // Beam 2 (both joints free) is cut at end I, inside and at end J, 4, 6
  // and 8 m along the line: the sections at the beam ends must give the
  // same shear and moment lines as a section inside a beam.
  const double Lb = 4.0, L = 12.0;
  FrameBuilder2D f;
  for (int n = 0; n < 4; ++n) f.Node(n * Lb, 0);
  for (int b = 1; b <= 3; ++b) f.Beam(b, b + 1);
  f.Pin(1);
  f.Support(4, Free, 0.0, Free);
  Job job = f.Build();
  SetLines(job, {{2, 4.0}, {2, 0.0}, {2, 2.0}});
  SetLoads(job, {{0.0, 1.0}});
  InfluenceRun run(job);
  ASSERT_TRUE(run.Solve());
  const double sections[] = {4.0, 6.0, 8.0};
  for (int k = 1; k <= 3; ++k) {
    const double a = sections[k - 1];
    ASSERT_EQ(Lb + run.job.InfluenceLines.Places[std::size_t(k)], a) << "line " << k;
    for (int b = 1; b <= 3; ++b) {
      const auto V = run.Ordinates(k, 1, b), M = run.Ordinates(k, 2, b);
      for (int s = 1; s <= 1001; s += 50) {
        const double x = (b - 1) * Lb + (s - 1) * Lb / 1000.0;
        if (std::abs(x - a) < 1e-9) continue;
        SCOPED_TRACE(testing::Message() << "line " << k << " beam " << b << " x " << x);
        EXPECT_NEAR(V[std::size_t(s)], x < a ? x / L : -(L - x) / L, 1e-6);
        EXPECT_NEAR(M[std::size_t(s)], SimpleMoment(x, a, L), 1e-5);
      }
    }
  }
}

TEST_F(InfluenceReportTest, TwoLinesAtOneUnsupportedBeamEndShareItsCut) {
  // The beams of the test above; two lines within 1 % of end I of beam 2
  // and two within 1 % of its end J. Each pair is one section (4 and 8 m
  // along the line): all four lines are the simple-beam lines there, none
  // a line of zeros, and the report's tables say so for every beam.
  const double Lb = 4.0, L = 12.0;
  FrameBuilder2D f;
  for (int n = 0; n < 4; ++n) f.Node(n * Lb, 0);
  for (int b = 1; b <= 3; ++b) f.Beam(b, b + 1);
  f.Pin(1);
  f.Support(4, Free, 0.0, Free);
  Job job = f.Build();
  SetLines(job, {{2, 0.0}, {2, 0.02}, {2, 3.99}, {2, 4.0}});
  SetLoads(job, {{0.0, 1.0}});
  InfluenceRun run(job);
  ASSERT_TRUE(run.Solve());
  EXPECT_EQ(InfluenceCutLine2D(run.job, 1), 1);
  EXPECT_EQ(InfluenceCutLine2D(run.job, 2), 1);
  EXPECT_EQ(InfluenceCutLine2D(run.job, 3), 3);
  EXPECT_EQ(InfluenceCutLine2D(run.job, 4), 3);
  // No piece of zero length was made for the second line at end J.
  for (int b = 1; b <= run.job.BeamCount; ++b) {
    const auto e = Ends(run.job, b);
    const auto p = XY(run.job, e[0]), q = XY(run.job, e[1]);
    EXPECT_GT(std::hypot(q[0] - p[0], q[1] - p[1]), 0.0) << "beam " << b;
  }
  const std::vector<Table> tables = Tables(run.Report(4));
  ASSERT_EQ(tables.size(), 12u);
  const double sections[] = {4.0, 4.0, 8.0, 8.0};
  for (std::size_t t = 0; t < tables.size(); ++t) {
    const double a = sections[t / 3];
    const int b = tables[t].beam;
    ASSERT_EQ(tables[t].rows.size(), 5u);
    for (const auto& row : tables[t].rows) {
      const double x = (b - 1) * Lb + row[0];
      SCOPED_TRACE(testing::Message() << "line " << t / 3 + 1 << " beam " << b << " x " << x);
      EXPECT_NEAR(row[3], SimpleMoment(x, a, L), 1.5e-3);
    }
  }
}

TEST_F(InfluenceReportTest, BeamsWithReleasedEndsTurnOnTheirOwnEnds) {
  // Three spans of 10 m on four supports, the middle beam hinged at end I
  // or at both ends (a strut), the moment line at the middle of span 1.
  // Statics: span 1 is a simple beam whatever stands beyond its roller at
  // node 2, so Mueller-Breslau's kink at x = 5 turns span 1 alone; a load
  // on spans 2 and 3 gives span 1 no force, and their ordinates are 0.
  const double L = 10.0, a = 5.0;
  for (const std::uint16_t code : {std::uint16_t{1}, std::uint16_t{3}}) {
    SCOPED_TRACE(code);
    FrameBuilder2D f;
    for (int n = 0; n < 4; ++n) f.Node(n * L, 0);
    for (int b = 1; b <= 3; ++b) f.Beam(b, b + 1);
    f.Pin(1);
    for (int n = 2; n <= 4; ++n) f.Support(n, Free, 0.0, Free);
    f.Hinge(2, code);
    Job job = f.Build();
    SetLines(job, {{1, a}});
    SetLoads(job, {{0.0, 1.0}});
    InfluenceRun run(job);
    ASSERT_TRUE(run.Solve());
    for (int b = 1; b <= 3; ++b)
      for (int c = 0; c < 3; ++c) {
        const auto line = run.Ordinates(1, c, b);
        for (int s = 1; s <= 1001; s += 25) {
          const double x = (s - 1) * L / 1000.0;
          if (b == 1 && c == 1 && std::abs(x - a) < 1e-9) continue;
          double expected = 0.0;
          if (b == 1 && c == 1) expected = x < a ? x / L : -(L - x) / L;
          if (b == 1 && c == 2) expected = SimpleMoment(x, a, L);
          EXPECT_NEAR(line[std::size_t(s)], expected, 1e-5)
              << "beam " << b << " force " << c << " x " << x;
        }
      }
  }
}

}  // namespace
}  // namespace quorv::influence_lines_2d_test
