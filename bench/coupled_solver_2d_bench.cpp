// Times the tied-node solver on a portal grid in which every girder's end J
// stands on a node of its own, numbered right after its joint node and tied
// to it with T = I, C = 0; the same grid with the nodes merged goes through
// the ordinary 2D calculation as the reference. The counters give maxdiff,
// hb, W, StiffnessMatrixSize, the tyings, the peak resident memory, the
// stages apart (from the solver's progress lines: the assembly, the
// supports, the mirror with the fold and the removal, the elimination, the
// substitution of one case, the rebuild of the dependent nodes) and the
// largest difference of the tied and the merged displacements relative to
// the largest displacement (it should stay below 1e-9).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "bench_support.h"
#include "engine2d/calculate_2d.h"
#include "engine2d/coupled_solver_2d.h"
#include "engine2d/dof_numbering_2d.h"
#include "engine2d/frame_generators.h"
#include "engine2d/load_vectors_2d.h"
#include "model/localized_texts.h"
#include "model/node_renumbering.h"
#include "model/recording_user_interface.h"
#include "model/result_vectors.h"
#include "model/support_dofs_2d.h"

namespace quorv::coupled_solver_2d_bench {
namespace {

using Clock = std::chrono::steady_clock;

// The times at which the solver's progress lines first appear.
class StageClock : public RecordingUserInterface {
 public:
  void AppendLog(const std::string& line) override {
    Note(line);
    RecordingUserInterface::AppendLog(line);
  }
  void RewriteLogLine(int index, const std::string& line) override {
    Note(line);
    RecordingUserInterface::RewriteLogLine(index, line);
  }
  std::map<std::string, Clock::time_point> first;

 private:
  void Note(const std::string& line) {
    // Every line as written: the counter lines too ("Counter1: 0", "Counter2: 0").
    first.try_emplace(line, Clock::now());
  }
};

struct Grid {
  Job tied, merged;
  // The merged frame's node n is the tied frame's node Joint[n].
  std::vector<std::int32_t> joint;
};

Grid MakeGrid(int bays, int storeys) {
  constexpr double Bay = 6.0, Storey = 3.5;
  const TSection2D column{2.1e8, 1e-2, 1e-4}, girder{2.1e8, 1e-2, 2e-4};
  FrameBuilder2D t(1), m(1);
  Grid g;
  g.joint.push_back(0);
  std::vector<std::vector<std::int32_t>> tj(std::size_t(storeys + 1)), te(tj.size()), mj(tj.size());
  for (int j = 0; j <= storeys; ++j)
    for (int i = 0; i <= bays; ++i) {
      tj[std::size_t(j)].push_back(t.Node(i * Bay, j * Storey));
      te[std::size_t(j)].push_back(j >= 1 && i >= 1 ? t.Node(i * Bay, j * Storey) : 0);
      mj[std::size_t(j)].push_back(m.Node(i * Bay, j * Storey));
      g.joint.push_back(tj[std::size_t(j)].back());
    }
  std::vector<std::array<std::int32_t, 2>> ties;
  for (int j = 0; j <= storeys; ++j)
    for (int i = 0; i <= bays; ++i) {
      const auto J = std::size_t(j), I = std::size_t(i);
      if (j >= 1) {
        t.Beam(tj[J - 1][I], tj[J][I], column);
        m.Beam(mj[J - 1][I], mj[J][I], column);
      }
      if (j >= 1 && i >= 1) {
        t.Beam(tj[J][I - 1], te[J][I], girder);
        m.Beam(mj[J][I - 1], mj[J][I], girder);
        ties.push_back({te[J][I], tj[J][I]});
      }
      if (j == 0) {
        t.Fix(tj[J][I]);
        m.Fix(mj[J][I]);
      } else {
        t.NodalLoad(1, tj[J][I], i == 0 ? 10.0 : 0.0, 20.0, 0.0);
        m.NodalLoad(1, mj[J][I], i == 0 ? 10.0 : 0.0, 20.0, 0.0);
      }
    }
  g.tied = t.Build();
  g.merged = m.Build();
  Job& job = g.tied;
  job.TyingCount = static_cast<std::int32_t>(ties.size());
  job.Tyings.assign(ties.size() + 1, NGekoppeldeKNP{});
  for (std::size_t k = 0; k < ties.size(); ++k) {
    job.Tyings[k + 1].DependentNode = ties[k][0];
    job.Tyings[k + 1].IndependentNode = ties[k][1];
    for (std::size_t i = 0; i < 3; ++i) job.Tyings[k + 1].T[i][i] = 1.0;
  }
  job.TyingsPresent = job.TyingsEntered = true;
  return g;
}

void Prepare(Job& job, ProgramState& state, UserInterface& ui) {
  state.LogToProgressWindow = true;
  CountSupportDofs2D(job);
  OptimiseBandwidth(job, state.results.Engine2D.Renumbering, false, ui);
  AllocNodeResultSets(job, state.results, ui);
  AllocBeamResultSets(job, state.results, ui);
  BuildLoadVectors2D(job, state, ui, false);
}

double Seconds(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

void TiedGrid(benchmark::State& s, int bays, int storeys) {
  const Grid g = MakeGrid(bays, storeys);
  ProgramState merged;
  RecordingUserInterface mergedUi;
  Job mergedJob = g.merged;
  Prepare(mergedJob, merged, mergedUi);
  std::string noFile;
  bool failed = false;
  Calculate2D(mergedJob, merged, mergedUi, noFile, failed, false);
  for (auto _ : s) {
    Job job = g.tied;
    ProgramState state;
    StageClock ui;
    Prepare(job, state, ui);
    const Clock::time_point start = Clock::now();
    const bool solved = SolveCoupledSystem2D(job, state, ui);
    const Clock::time_point end = Clock::now();
    s.SetIterationTime(Seconds(start, end));
    if (!solved || failed) {
      s.SkipWithError("the grid did not solve");
      return;
    }
    const TEngineState2D& e = state.results.Engine2D;
    const auto at = [&](const std::string& key) {
      const auto it = ui.first.find(key);
      return it == ui.first.end() ? end : it->second;
    };
    const std::string counter = Text(2437);
    s.counters["nodes"] = job.NodeCount;
    s.counters["tyings"] = job.TyingCount;
    s.counters["maxdiff"] = e.MaxDiff;
    s.counters["hb"] = 3.0 * e.MaxDiff + 2;
    s.counters["W"] = 2.0 * (3.0 * e.MaxDiff + 2) + 1;
    s.counters["StiffnessMatrixSize"] = static_cast<double>(e.StiffnessMatrixSize);
    s.counters["peak_RSS_MiB"] = quorv::bench::PeakResidentMiB();
    // The support counts and maxdiff, up to the size line; then the band's
    // allocation up to the assembly.
    Clock::time_point sized = end;
    for (const auto& [line, time] : ui.first)
      if (line.rfind(Text(2409), 0) == 0) sized = time;
    s.counters["counts_maxdiff_s"] = Seconds(start, sized);
    s.counters["allocation_s"] = Seconds(sized, at(Text(2442)));
    s.counters["assembly_s"] = Seconds(at(Text(2442)), at(Text(2435)));
    s.counters["supports_s"] = Seconds(at(Text(2435)), at(Text(2436)));
    s.counters["mirror_fold_removal_s"] = Seconds(at(Text(2436)), at(counter + "1: 0"));
    s.counters["elimination_s"] = Seconds(at(counter + "1: 0"), at(Text(2438)));
    s.counters["substitution_1_case_s"] = Seconds(at(counter + "2: 0"), at(Text(2502)));
    s.counters["rebuild_s"] = Seconds(at(Text(2502)), end);
    double largest = 0.0, gap = 0.0;
    const auto& tied = e.Displacements2D[0];
    const auto& reference = merged.results.Engine2D.Displacements2D[0];
    const TNodeOrder& order = merged.results.Engine2D.Renumbering.Order;
    for (std::int32_t n = 1; n <= mergedJob.NodeCount; ++n) {
      const std::int32_t p = SolvingPosition2D(mergedJob, order, n);
      for (int k = 0; k < 3; ++k) {
        const double r = reference[std::size_t(3 * (p - 1) + k)];
        largest = std::max(largest, std::abs(r));
        gap = std::max(gap, std::abs(tied[std::size_t(3 * (g.joint[std::size_t(n)] - 1) + k)] - r));
      }
    }
    s.counters["relative_gap"] = gap / largest;
  }
}

int Register() {
  for (const auto& [bays, storeys] : {std::pair{50, 25}, std::pair{100, 50}})
    benchmark::RegisterBenchmark(
        ("CoupledSolver2D/TiedPortalGrid/" + std::to_string(bays) + "x" + std::to_string(storeys))
            .c_str(),
        TiedGrid, bays, storeys)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1);
  return 0;
}

const int registered = Register();

}  // namespace
}  // namespace quorv::coupled_solver_2d_bench
