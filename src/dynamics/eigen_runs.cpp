#include "dynamics/eigen_runs.h"

#include <algorithm>
#include <array>
#include <new>
#include <vector>

#include "dynamics/earthquake_mode_share.h"
#include "dynamics/eigen_analysis_2d.h"
#include "dynamics/eigen_analysis_3d.h"
#include "dynamics/eigen_report_parts.h"
#include "dynamics/eigen_solver.h"
#include "model/atomic_file.h"
#include "model/localized_texts.h"
#include "model/report_file.h"
#include "model/result_vectors.h"

namespace quorv {

namespace {

// Captions of the output menu: "Read output" (100), "Graphical" (102),
// "Total frame" (104), "Combination beam" (108), "per Beam" (110),
// "Numerical" (118); "Eigen-frequencies" (114) and its animation (116).
constexpr int OutputMenuOff[] = {100, 118, 104, 108, 110};
constexpr int GraphicalMenu = 102;
constexpr int EigenMenus[] = {114, 116};

// Runs `compute` with the wait cursor; a failed allocation ends the
// program with text 1598. The arrays are freed on every way out.
template <typename Compute>
bool Guarded(UserInterface& ui, EigenArrays& a, Compute compute) {
  bool ok = false;
  try {
    WaitCursor wait(ui);
    ok = compute();
  } catch (const std::bad_alloc&) {
    a.Free();
    HaltOutOfMemory(ui);
  } catch (...) {
    a.Free();
    throw;
  }
  a.Free();
  return ok;
}

}  // namespace

void SetOutputMenuAfterEigenRun(const EigenRunSteps& steps) {
  if (steps.DisableMenuItem)
    for (int item : OutputMenuOff) steps.DisableMenuItem(item);
  if (steps.EnableMenuItem) steps.EnableMenuItem(GraphicalMenu);
}

void TakeBackEigenMenus(const EigenRunSteps& steps) {
  if (steps.DisableMenuItem)
    for (int item : EigenMenus) steps.DisableMenuItem(item);
}

bool ComputeEigenfrequencies2D(Job& job, ProgramState& state, UserInterface& ui,
                               EigenArrays& a, std::int32_t count, const EigenRunSteps& steps) {
  state.EigenModeCount2D = std::min(count, a.DofCount);
  a.ModesWanted = state.EigenModeCount2D;
  const std::string file = state.OutputFileName;
  const bool ok = Guarded(ui, a, [&] {
    bool failed = true;
    if (CalcEigenfrequencies2D(job, state, ui, a)) SolveEigenproblem2D(state, ui, a, failed);
    return !failed && AppendReport(ui, file, [&] {
             WriteEigenfrequencyOutput(job, state, a, file, steps.Report);
           });
  });
  if (!ok) {
    TakeBackEigenMenus(steps);
    return false;
  }
  PublishStagedOutput(file);
  if (steps.ShowOutputFile) steps.ShowOutputFile(job, state, ui, file);
  SetOutputMenuAfterEigenRun(steps);
  return true;
}

bool ComputeEigenfrequencies3D(Job& job, ProgramState& state, UserInterface& ui,
                               EigenArrays& a, std::int32_t count, const EigenRunSteps& steps) {
  const std::int32_t listed = std::min(count, a.DofCount);
  state.EigenModeCount3D = listed;
  state.OutputModeCount3D = listed;
  a.ModesWanted = listed;
  const std::string file = state.OutputFileName;
  bool refused = false;
  const bool ok = Guarded(ui, a, [&] {
    bool failed = true;
    if (!BuildSystemMatricesDyn3D(job, state, ui, a, nullptr)) return false;
    SolveEigenproblem3D(job, state, ui, a, failed);
    refused = failed;
    return !failed && AppendReport(ui, file,
                                   [&] { WriteEigenOutput3D(job, state, a, file, steps.Report); });
  });
  if (!ok) {
    if (refused && steps.CloseAllChildWindows) steps.CloseAllChildWindows();
    TakeBackEigenMenus(steps);
    return false;
  }
  PublishStagedOutput(file);
  if (steps.ShowOutputFile) steps.ShowOutputFile(job, state, ui, file);
  SetOutputMenuAfterEigenRun(steps);
  return true;
}

namespace {

bool AtOnce(Job& job, ProgramState& state, UserInterface& ui, const EigenRunSteps& steps,
            bool threeD) {
  EigenArrays a;
  if (threeD)
    NumberFreeDofsDyn3D(job, a);
  else
    NumberFreeDofsDyn2D(job, a);
  const std::int32_t maximum = threeD ? MaxEigenModes3D(job, a) : MaxEigenModes2D(job, a);
  const std::int32_t count = std::min(DefaultModeCount, maximum);
  if (const int message = ModeCountMessage(count, maximum)) {
    ui.Show(MessageKind::Error, message, Text(message));
    TakeBackEigenMenus(steps);
    return false;
  }
  return threeD ? ComputeEigenfrequencies3D(job, state, ui, a, count, steps)
                : ComputeEigenfrequencies2D(job, state, ui, a, count, steps);
}

}  // namespace

bool RunEigenfrequenciesAtOnce2D(Job& job, ProgramState& state, UserInterface& ui,
                                 const EigenRunSteps& steps) {
  return AtOnce(job, state, ui, steps, false);
}

bool RunEigenfrequenciesAtOnce3D(Job& job, ProgramState& state, UserInterface& ui,
                                 const EigenRunSteps& steps) {
  return AtOnce(job, state, ui, steps, true);
}

EarthquakeEigenRun3D RunEigenfrequenciesEarthquake3D(Job& job, ProgramState& state,
                                                     UserInterface& ui,
                                                     const EigenRunSteps& steps) {
  EarthquakeEigenRun3D run;
  EigenArrays a;
  NumberFreeDofsDyn3D(job, a);
  // The response keeps every mode's shape at every node (about 1.2 n^2
  // doubles over n free DOFs) while the solver's matrices still exist: both
  // are checked before anything is allocated.
  const std::int64_t dense = EigenWorkEntries(a.DofCount);
  const std::int64_t shapes = ModeShapeEntries(a.DofCount, a.NodeCount, 7);
  HaltIfOutOfMemory(dense < 0 || shapes < 0 || TooLittleMemoryFor(dense + shapes), ui);
  const std::int32_t listed = std::max(0, std::min(job.Earthquake.ModeCount, a.DofCount));
  state.OutputModeCount3D = listed;
  state.EigenModeCount3D = listed;
  const std::string file = state.OutputFileName;
  const bool ok = Guarded(ui, a, [&] {
    bool failed = true;
    if (!BuildSystemMatricesDyn3D(job, state, ui, a, &run.Masses)) return false;
    SolveEigenproblem3D(job, state, ui, a, failed);
    return !failed && AppendReport(ui, file,
                                   [&] { WriteEigenOutput3D(job, state, a, file, steps.Report); });
  });
  run.Failed = !ok;
  if (ok)
    SetOutputMenuAfterEigenRun(steps);
  else
    run.Masses = {};
  if (steps.SetMenusForEigenfrequencies) steps.SetMenusForEigenfrequencies();
  return run;
}

namespace {

// The solutions of the mass-share road start with this many modes and grow
// by half until the rule is settled (NextModeCount): a frame too large for
// every mode wants some tens, and a solution of many more modes than needed
// costs more than the smaller ones before it.
constexpr std::int32_t FirstMassShareModes = 20;

// Per direction X, Y, Z the mass the ground's motion in that direction
// moves, by free DOF row: the entries of M r over the free rows, r the unit
// translation of every node (fixed DOFs included, as the modal response's
// participation sums them).
std::array<std::vector<double>, 3> InfluenceMasses(const EigenArrays& a,
                                                   const EarthquakeMassData3D& masses) {
  std::array<std::vector<double>, 3> b;
  const std::int64_t dofs = 6 * std::int64_t{a.NodeCount};
  for (std::size_t d = 0; d < 3; ++d) {
    b[d].assign(static_cast<std::size_t>(a.DofCount), 0.0);
    std::vector<double> y;
    if (masses.Lumped) {
      y = masses.LumpedMassVector3D;
      for (std::int64_t dof = 1; dof <= dofs && static_cast<std::size_t>(dof) < y.size(); ++dof)
        if ((dof - 1) % 6 != static_cast<std::int64_t>(d)) y[static_cast<std::size_t>(dof)] = 0.0;
    } else {
      std::vector<double> r(static_cast<std::size_t>(dofs) + 1, 0.0);
      for (std::int64_t k = 0; k < a.NodeCount; ++k) r[static_cast<std::size_t>(6 * k + 1 + d)] = 1.0;
      y = masses.FullMass.Times(r);
    }
    for (std::int64_t dof = 1; dof <= dofs && static_cast<std::size_t>(dof) < y.size(); ++dof) {
      const std::int32_t row = a.RowOf(dof);
      if (row >= 0) b[d][static_cast<std::size_t>(row)] = y[static_cast<std::size_t>(dof)];
    }
  }
  return b;
}

// b^T M^-1 b over the rows with mass, by conjugate gradients with the
// diagonal as preconditioner (a mass matrix is well conditioned once its
// rows are scaled); the rows without mass carry no b.
double InverseMassNorm(const SparseSymmetric& M, const std::vector<double>& b) {
  const std::int32_t n = M.Size();
  std::vector<double> inv(static_cast<std::size_t>(n), 0.0);
  for (std::int32_t i = 0; i < n; ++i)
    if (M.Diagonal(i) > 0.0) inv[static_cast<std::size_t>(i)] = 1.0 / M.Diagonal(i);
  std::vector<double> x(static_cast<std::size_t>(n), 0.0), r(b), z(static_cast<std::size_t>(n)),
      p(static_cast<std::size_t>(n)), q(static_cast<std::size_t>(n));
  for (std::int32_t i = 0; i < n; ++i) {
    if (inv[static_cast<std::size_t>(i)] == 0.0) r[static_cast<std::size_t>(i)] = 0.0;
    z[static_cast<std::size_t>(i)] = inv[static_cast<std::size_t>(i)] * r[static_cast<std::size_t>(i)];
  }
  p = z;
  double rz = 0.0, bb = 0.0;
  for (std::int32_t i = 0; i < n; ++i) {
    rz += r[static_cast<std::size_t>(i)] * z[static_cast<std::size_t>(i)];
    bb += r[static_cast<std::size_t>(i)] * r[static_cast<std::size_t>(i)];
  }
  if (!(bb > 0.0)) return 0.0;
  for (int iteration = 0; iteration < 10 * n + 100 && rz > 0.0; ++iteration) {
    M.Times(p.data(), q.data());
    double pq = 0.0;
    for (std::int32_t i = 0; i < n; ++i) {
      if (inv[static_cast<std::size_t>(i)] == 0.0) q[static_cast<std::size_t>(i)] = 0.0;
      pq += p[static_cast<std::size_t>(i)] * q[static_cast<std::size_t>(i)];
    }
    if (!(pq > 0.0)) break;
    const double alpha = rz / pq;
    double rr = 0.0, next = 0.0;
    for (std::int32_t i = 0; i < n; ++i) {
      const auto k = static_cast<std::size_t>(i);
      x[k] += alpha * p[k];
      r[k] -= alpha * q[k];
      z[k] = inv[k] * r[k];
      rr += r[k] * r[k];
      next += r[k] * z[k];
    }
    if (rr <= 1e-28 * bb) break;
    for (std::int32_t i = 0; i < n; ++i)
      p[static_cast<std::size_t>(i)] = z[static_cast<std::size_t>(i)] + (next / rz) * p[static_cast<std::size_t>(i)];
    rz = next;
  }
  double norm = 0.0;
  for (std::int32_t i = 0; i < n; ++i) norm += b[static_cast<std::size_t>(i)] * x[static_cast<std::size_t>(i)];
  return norm;
}

}  // namespace

EarthquakeEigenRun3D RunLowestEigenfrequenciesEarthquake3D(Job& job, ProgramState& state,
                                                           UserInterface& ui,
                                                           const EigenRunSteps& steps) {
  EarthquakeEigenRun3D run;
  EigenArrays a;
  NumberFreeDofsDyn3D(job, a);
  a.ModesWanted = std::max(1, std::min(FirstMassShareModes, a.DofCount - 1));
  // What the rule weighs: the influence masses, made with the matrices,
  // and the frame's mass by direction, once M is finished.
  std::array<std::vector<double>, 3> influence;
  bool weighed = false;
  a.MoreModes = [&](std::int32_t solved, const alglib::real_2d_array& vectors) -> std::int32_t {
    const SparseSymmetric& M = a.SparseMass;
    if (!weighed) {
      for (std::size_t d = 0; d < 3; ++d) run.FrameMass[d + 1] = InverseMassNorm(M, influence[d]);
      weighed = true;
    }
    const std::int32_t n = M.Size();
    std::vector<std::array<double, 3>> meff(static_cast<std::size_t>(solved));
    std::vector<double> phi(static_cast<std::size_t>(n)), mphi(static_cast<std::size_t>(n));
    for (std::int32_t j = 0; j < solved; ++j) {
      for (std::int32_t r = 0; r < n; ++r) phi[static_cast<std::size_t>(r)] = vectors[r][j];
      M.Times(phi.data(), mphi.data());
      double Q = 0.0;
      for (std::int32_t r = 0; r < n; ++r) Q += phi[static_cast<std::size_t>(r)] * mphi[static_cast<std::size_t>(r)];
      for (std::size_t d = 0; d < 3; ++d) {
        double L = 0.0;
        for (std::int32_t r = 0; r < n; ++r)
          L += phi[static_cast<std::size_t>(r)] * influence[d][static_cast<std::size_t>(r)];
        meff[static_cast<std::size_t>(j)][d] = Q > 0.0 ? L * L / Q : 0.0;
      }
    }
    const std::int32_t limit = DofsWithMass(M) - 1;
    const ModeShareVerdict verdict =
        ModesForMassShare(meff, {run.FrameMass[1], run.FrameMass[2], run.FrameMass[3]});
    return verdict.Settled ? 0 : NextModeCount(solved, limit);
  };
  const std::string file = state.OutputFileName;
  const bool ok = Guarded(ui, a, [&] {
    bool failed = true;
    if (!BuildSystemMatricesDyn3D(job, state, ui, a, &run.Masses)) return false;
    influence = InfluenceMasses(a, run.Masses);
    // The factor of the modes also gives each direction's static response.
    const auto n = static_cast<std::size_t>(a.DofCount);
    HaltIfOutOfMemory(TooLittleMemoryFor(6 * std::int64_t{a.DofCount}), ui);
    a.StaticLoads.resize(3 * n);
    for (std::size_t d = 0; d < 3; ++d)
      std::copy(influence[d].begin(), influence[d].end(),
                a.StaticLoads.begin() + static_cast<std::ptrdiff_t>(d * n));
    SolveEigenproblem3D(job, state, ui, a, failed);
    if (failed) return false;
    if (a.StaticLoadsSolved)
      for (std::size_t d = 0; d < 3; ++d) {
        auto& u = run.StaticResponse[d];
        u.assign(static_cast<std::size_t>(a.NodeCount) + 1, 0.0);
        for (std::int32_t k = 1; k <= a.NodeCount; ++k) {
          const std::int32_t row = a.RowOf(6 * std::int64_t{k - 1} + 1 + static_cast<std::int64_t>(d));
          if (row >= 0) u[static_cast<std::size_t>(k)] = a.StaticLoads[d * n + static_cast<std::size_t>(row)];
        }
      }
    const std::int32_t solved = std::min(a.DofCount, ModesSolved(a));
    // The shapes of the modes solved are kept while the solver's arrays
    // are still there.
    HaltIfOutOfMemory(TooLittleMemoryFor(ModeShapeEntries(solved, a.NodeCount, 7)), ui);
    const std::int32_t listed = std::max(0, std::min(job.Earthquake.ModeCount, solved));
    state.OutputModeCount3D = listed;
    state.EigenModeCount3D = listed;
    return AppendReport(ui, file, [&] { WriteEigenOutput3D(job, state, a, file, steps.Report); });
  });
  run.Failed = !ok;
  if (ok)
    SetOutputMenuAfterEigenRun(steps);
  else
    run.Masses = {};
  if (steps.SetMenusForEigenfrequencies) steps.SetMenusForEigenfrequencies();
  return run;
}

}  // namespace quorv
