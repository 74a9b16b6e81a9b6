#include "engine2d/band_solver_2d.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine2d/dof_numbering_2d.h"
#include "engine2d/engine_helpers_2d.h"
#include "engine2d/wall_assembly_2d.h"
#include "model/band_cholesky.h"
#include "model/index_cast.h"
#include "model/localized_texts.h"
#include "model/result_vectors.h"
#include "model/solve_residual.h"
#include "model/support_dofs_2d.h"

namespace quorv {

namespace {

// The band of the running calculation, addressed by DOF row and column.
// Bound only when SystemMatrix holds every slot of the n rows.
struct Band {
  double* k = nullptr;
  std::int64_t hb = 0;
  std::int64_t n = 0;
  double& operator()(std::int64_t r, std::int64_t s) const { return k[r * hb + (s - r)]; }
};

bool BindBand(Results& results, std::int64_t dofs, Band& band) {
  TEngineState2D& e = results.Engine2D;
  band.hb = 3 * (static_cast<std::int64_t>(e.MaxDiff) + 1);
  band.n = dofs;
  // Entry (r, s) is vector entry r HB + (s - r) + 2.
  if (static_cast<std::uint64_t>(band.n * band.hb + 2) > results.SystemMatrix.size()) {
    assert(false && "band not allocated for this job");
    return false;
  }
  band.k = results.SystemMatrix.data() + 2;
  return true;
}

// The right-hand side of base case c (0-based), entry 0 being DOF 0.
double* RightHandSide(const Job& job, Results& results, std::int64_t c) {
  return results.NodeVectors.data() + 1 + c * DofCount2D(job);
}

// The node vectors and displacements must hold every case the solver
// writes; a caller that skipped an allocation gets zeroes, not a write past
// the end.
void EnsureCaseVectors(const Job& job, Results& results, std::int64_t dofs) {
  const std::size_t cases = ClampedIndex(job.BaseCaseCount);
  const std::size_t rhs = 1 + cases * ClampedIndex(DofCount2D(job)) + ClampedIndex(dofs);
  if (results.NodeVectors.size() < rhs) results.NodeVectors.resize(rhs, 0.0);
  auto& d = results.Engine2D.Displacements2D;
  if (d.size() < cases + 1) d.resize(cases + 1);
  for (auto& v : d)
    if (v.size() < ClampedIndex(dofs) + 1) v.resize(ClampedIndex(dofs) + 1, 0.0);
}

// The DOF of `component` of `node`, or -1 when the node has no position.
std::int64_t DofOf(const Job& job, const Results& results, std::int32_t node, int component) {
  const std::int32_t p = SolvingPosition2D(job, results.Engine2D.Renumbering.Order, node);
  if (p == 0 || component < 0 || component > 2) return -1;
  return 3 * static_cast<std::int64_t>(p - 1) + component;
}

// With rightHandSides off only the band changes: the band assembled again
// for the reference path gets its supports once more, while the right-hand
// sides keep what the first pass put into them.
void Prescribe(const Job& job, Results& results, std::int32_t node, int component, double value,
               std::int64_t firstCase, std::int64_t endCase, bool rightHandSides = true) {
  Band K;
  if (!BindBand(results, DofCount2D(job), K)) return;
  const std::int64_t i = DofOf(job, results, node, component);
  if (i < 0 || i >= K.n) return;
  if (!rightHandSides) endCase = firstCase;
  EnsureCaseVectors(job, results, K.n);
  for (std::int64_t c = firstCase; c < endCase; ++c) RightHandSide(job, results, c)[i] = value;
  const std::int64_t lo = std::max<std::int64_t>(0, i - K.hb + 1);
  const std::int64_t hi = std::min(K.n - 1, i + K.hb - 1);
  for (std::int64_t e = lo; e <= hi; ++e) {
    if (e == i) continue;
    const double kie = e > i ? K(i, e) : K(e, i);
    for (std::int64_t c = firstCase; c < endCase; ++c)
      RightHandSide(job, results, c)[e] -= kie * value;
    if (e < i) K(e, i) = 0.0;
  }
  for (std::int64_t e = i + 1; e <= i + K.hb - 1; ++e) K(i, e) = 0.0;
  K(i, i) = 1.0;
}

void AddSpring(const Job& job, Results& results, std::int32_t node, int component,
               double springConstant) {
  Band K;
  if (!BindBand(results, DofCount2D(job), K)) return;
  const std::int64_t i = DofOf(job, results, node, component);
  if (i < 0 || i >= K.n) return;
  K(i, i) += springConstant;
}

// Step one of both solvers: prescribed displacements, and springs on the
// DOFs that are not prescribed. The rotation of a roll support is never
// prescribed.
void SupportsAndSprings(const Job& job, Results& results, std::int64_t firstCase,
                        std::int64_t endCase, bool rightHandSides = true) {
  const std::vector<std::int32_t> spring = SpringEntryPerNode2D(job);
  for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
    if (static_cast<std::size_t>(n) >= job.NodeSupports.size()) break;
    const auto& s = job.NodeSupports[ClampedIndex(n)];
    const bool roll = IsRollSupport(job, n);
    for (int k = 0; k < 3; ++k) {
      const bool prescribed = s[ClampedIndex(k)] < FreeComponentBound && (k < 2 || !roll);
      if (prescribed) {
        Prescribe(job, results, n, k, s[ClampedIndex(k)], firstCase, endCase, rightHandSides);
      } else if (const std::int32_t e = spring[ClampedIndex(n)]; e != 0) {
        const double c = job.SpringNodes.Constants[ClampedIndex(e)][ClampedIndex(k + 1)];
        if (c != 0.0) AddSpring(job, results, n, k, c);
      }
    }
  }
  // The walls: their sides' prescribed X and Y, and the DOFs no element
  // stiffens (a wall-only node's rotation, a node reached by nothing).
  const WallSupports2D walls = WallSupportsOf2D(job);
  for (std::size_t i = 0; i < walls.Sides.size(); ++i) {
    const auto n = static_cast<std::int32_t>(i + 1);
    for (int k = 0; k < 2; ++k) {
      const double v = walls.Sides[i][ClampedIndex(k)];
      if (std::abs(v) < FreeComponentBound)
        Prescribe(job, results, n, k, v, firstCase, endCase, rightHandSides);
      else if (walls.HoldAll[i])
        Prescribe(job, results, n, k, 0.0, firstCase, endCase, rightHandSides);
    }
    if (walls.HoldRotation[i]) Prescribe(job, results, n, 2, 0.0, firstCase, endCase, rightHandSides);
  }
}

// A pivot that stops the solution: in the ultimate-load search the
// structure is only marked unstable, otherwise the failure is reported.
void SingularPivot(const Job& job, ProgramState& state, UserInterface& ui,
                   const std::string& code) {
  if (job.FailureCalculation) {
    state.StructureUnstable = true;
    return;
  }
  ReportSingularSystem2D(job, state, ui, code);
}

// Factorisation of the band into the upper Cholesky factor: Gauss
// elimination, then each row divided by the root of its pivot.
bool Factorise(const Job& job, ProgramState& state, UserInterface& ui, const Band& K,
               int progressLine, const std::string& zeroCode, const std::string& negativeCode) {
  const bool log = LogOn(state);
  for (std::int64_t i = 0; i + 1 < K.n; ++i) {
    if (log) ui.RewriteLogLine(progressLine, Progress("1: ", i));
    const std::int64_t last = std::min(K.n - 1, i + K.hb - 1);
    const double* rowI = &K(i, i);
    for (std::int64_t j = i + 1; j <= last; ++j) {
      if (rowI[0] == 0.0) {
        SingularPivot(job, state, ui, zeroCode);
        return false;
      }
      const double f = rowI[j - i] / rowI[0];
      double* rowJ = &K(j, j);
      for (std::int64_t k = j; k <= last; ++k) rowJ[k - j] -= rowI[k - i] * f;
    }
  }
  for (std::int64_t u = 0; u < K.n; ++u) {
    // Written so that a NaN pivot fails as well.
    if (!(K(u, u) > 0.0)) {
      SingularPivot(job, state, ui, negativeCode);
      return false;
    }
    const double s = std::sqrt(K(u, u));
    const std::int64_t last = std::min(K.n - 1, u + K.hb - 1);
    double* row = &K(u, u);
    for (std::int64_t k = u; k <= last; ++k) row[k - u] /= s;
  }
  return true;
}

// Scratch of the fast path (the diagonals before elimination), kept so that
// the many solutions of an iteration allocate nothing beyond the band.
std::vector<double>& FastScratch() {
  thread_local std::vector<double> diagonal;
  return diagonal;
}

// The factorisation by the fast path where it can be trusted, else by the
// elimination on the band assembled again; `fast` tells which factor the
// band holds. The elimination's progress lines end on its last row either
// way.
bool FactoriseEitherPath(Job& job, ProgramState& state, UserInterface& ui, std::int64_t dofs,
                         const BandAssembly2D& assembleAgain, std::int64_t firstCase,
                         std::int64_t endCase, int progressLine, const std::string& zeroCode,
                         const std::string& negativeCode, bool& fast) {
  Results& results = state.results;
  Band K;
  if (!BindBand(results, dofs, K)) return false;
  fast = false;
  if (assembleAgain && FastPathPays(K.n, K.hb)) {
    if (FastBandCholesky(K.k, K.n, K.hb, FastScratch())) {
      fast = true;
      if (LogOn(state) && K.n >= 2) ui.RewriteLogLine(progressLine, Progress("1: ", K.n - 2));
      return true;
    }
    std::fill_n(K.k, K.n * K.hb, 0.0);
    if (!assembleAgain()) return false;
    SupportsAndSprings(job, results, firstCase, endCase, false);
    if (!BindBand(results, dofs, K)) return false;
  }
  return Factorise(job, state, ui, K, progressLine, zeroCode, negativeCode);
}

// The fast path's substitution of one right-hand side: y stays in it, as
// the elimination's forward substitution leaves it, x goes to `x`.
void FastSubstitute(const Band& R, double* b, std::vector<double>& x) {
  FastBandForward(R.k, R.n, R.hb, b, 1, R.n);
  std::copy_n(b, ClampedIndex(R.n), x.begin());
  FastBandBackward(R.k, R.n, R.hb, x.data(), 1, R.n);
}

// K x = b with K = R^T R: y into the right-hand side, x into the displacements.
void Substitute(const Band& R, double* b, std::vector<double>& x) {
  const std::int64_t n = R.n;
  if (n == 0) return;
  b[0] = b[0] / R(0, 0);
  for (std::int64_t i = 1; i < n; ++i) {
    double sum = b[i];
    for (std::int64_t k = std::max<std::int64_t>(0, i - R.hb + 1); k < i; ++k)
      sum -= R(k, i) * b[k];
    b[i] = sum / R(i, i);
  }
  x[ClampedIndex(n - 1)] = b[n - 1] / R(n - 1, n - 1);
  for (std::int64_t i = n - 2; i >= 0; --i) {
    double sum = b[i];
    const std::int64_t last = std::min(n - 1, i + R.hb - 1);
    for (std::int64_t k = i + 1; k <= last; ++k) sum -= R(i, k) * x[ClampedIndex(k)];
    x[ClampedIndex(i)] = sum / R(i, i);
  }
}

// Every case from the factor in the band: y into its right-hand side, x
// into its displacements.
void SubstituteCases(const Job& job, ProgramState& state, UserInterface& ui, const Band& K,
                     std::int64_t firstCase, std::int64_t endCase, bool fast, int progressLine) {
  const bool log = LogOn(state);
  auto& displacements = state.results.Engine2D.Displacements2D;
  for (std::int64_t c = firstCase; c < endCase; ++c) {
    if (log) ui.RewriteLogLine(progressLine, Progress("2: ", c));
    if (fast)
      FastSubstitute(K, RightHandSide(job, state.results, c), displacements[ClampedIndex(c)]);
    else
      Substitute(K, RightHandSide(job, state.results, c), displacements[ClampedIndex(c)]);
  }
}

bool Solve(Job& job, ProgramState& state, UserInterface& ui, std::int64_t dofs,
           std::int64_t firstCase, std::int64_t endCase, bool oneCase,
           const BandAssembly2D& assembleAgain) {
  Results& results = state.results;
  Band K;
  if (!BindBand(results, dofs, K)) return false;
  EnsureCaseVectors(job, results, dofs);
  const bool log = LogOn(state);
  if (log) ui.AppendLog(Text(2435));
  SupportsAndSprings(job, results, firstCase, endCase);

  int progressLine = -1;
  if (log) {
    ui.AppendLog(Text(2436));
    progressLine = ui.LogLineCount();
    ui.AppendLog("");
  }
  const auto rhs = [&](std::int64_t c) { return RightHandSide(job, results, firstCase + c); };
  const auto solution = [&](std::int64_t c) {
    return results.Engine2D.Displacements2D[ClampedIndex(firstCase + c)].data();
  };
  KeptBandSystem kept;
  kept.Keep(K.k, K.n, K.hb, rhs, endCase - firstCase);
  const std::string zeroCode = oneCase ? "5" : "3";
  const std::string negativeCode = oneCase ? "6" : "4";
  bool fast = false;
  if (!FactoriseEitherPath(job, state, ui, dofs, assembleAgain, firstCase, endCase, progressLine,
                           zeroCode, negativeCode, fast))
    return false;
  if (!BindBand(results, dofs, K)) return false;
  SpoilBandForTests(K.k, K.n, K.hb);

  if (log) ui.AppendLog(Text(2438));
  SubstituteCases(job, state, ui, K, firstCase, endCase, fast, progressLine);
  bool accepted = kept.Check(K.k, solution);
  if (!accepted && fast) {
    // The reference elimination decides, as where the fast factor gives up.
    kept.Restore(K.k, rhs);
    if (!Factorise(job, state, ui, K, progressLine, zeroCode, negativeCode)) return false;
    SpoilBandForTests(K.k, K.n, K.hb);
    SubstituteCases(job, state, ui, K, firstCase, endCase, false, progressLine);
    accepted = kept.Check(K.k, solution);
  }
  if (log) ui.RewriteLogLine(progressLine, "");
  if (!accepted) {
    for (std::int64_t c = 0; c < endCase - firstCase; ++c)
      std::fill_n(solution(c), ClampedIndex(K.n), 0.0);
    SingularPivot(job, state, ui, negativeCode);
    return false;
  }
  return true;
}

}  // namespace

std::vector<std::int32_t> SpringEntryPerNode2D(const Job& job) {
  std::vector<std::int32_t> entry(ClampedIndex(job.NodeCount) + 1, 0);
  const VerendeKnopenTyp& sn = job.SpringNodes;
  if (sn.Nodes.empty() || sn.Constants.empty()) return entry;
  const std::size_t last =
      std::min({ClampedIndex(job.SpringNodeCount), sn.Nodes.size() - 1, sn.Constants.size() - 1});
  for (std::size_t s = 1; s <= last; ++s) {
    const std::int32_t node = sn.Nodes[s];
    if (node >= 1 && node <= job.NodeCount)
      entry[ClampedIndex(node)] = static_cast<std::int32_t>(s);
  }
  return entry;
}

std::int64_t StiffnessMatrixEntries2D(std::int64_t nodeCount, std::int64_t maxDiff) {
  return 9 * nodeCount * (maxDiff + 1);
}

std::int64_t RaisedStiffnessMatrixSize(std::int64_t entries) {
  return std::max(entries, MinStiffnessMatrixSize);
}

bool StiffnessMatrixSizeAllowed(std::int64_t size) {
  return size <= MaxStiffnessMatrixSize;
}

std::int32_t MaxPositionDifference2D(const Job& job, const TNodeOrder& order) {
  std::int32_t maxDiff = 0;
  const std::size_t beams = std::min(ClampedIndex(job.BeamCount), job.BeamNodes.size());
  for (std::size_t b = 0; b < beams; ++b) {
    const std::int32_t pI = SolvingPosition2D(job, order, job.BeamNodes[b][0]);
    const std::int32_t pJ = SolvingPosition2D(job, order, job.BeamNodes[b][1]);
    if (pI != 0 && pJ != 0) maxDiff = std::max(maxDiff, std::abs(pI - pJ));
  }
  return std::max(maxDiff, WallPositionDifference2D(job, order));
}

void AllocStiffnessMatrix2D(Job& job, ProgramState& state, UserInterface& ui) {
  TEngineState2D& e = state.results.Engine2D;
  e.MaxDiff = MaxPositionDifference2D(job, e.Renumbering.Order);
  std::int64_t size = StiffnessMatrixEntries2D(std::max<std::int64_t>(CalcNodeCount2D(job), 0), e.MaxDiff);
  if (LogOn(state) && (!job.FailureCalculation || e.UltimateLoadStep == 0))
    ui.AppendLog(Text(2409) + std::to_string(size));
  size = RaisedStiffnessMatrixSize(size);
  if (!StiffnessMatrixSizeAllowed(size)) {
    ui.Show(MessageKind::Error, 2410, Text(2410));
    EndProcess(OutOfMemoryExitStatus);
  }
  e.StiffnessMatrixSize = size;
  bool tooBig = false;
  AllocMatrixP(state.results.SystemMatrix, size + 1, tooBig);
  HaltIfOutOfMemory(tooBig, ui);
}

void ApplyPrescribedDisplacement2D(const Job& job, ProgramState& state, std::int32_t node,
                                   int component, double value) {
  Prescribe(job, state.results, node, component, value, 0, std::max(job.BaseCaseCount, 0));
}

void ApplyPrescribedDisplacementOneCase2D(const Job& job, ProgramState& state, std::int32_t node,
                                          int component, double value) {
  const std::int64_t c = job.LoadCaseIndex;
  if (c < 0 || c >= job.BaseCaseCount) return;
  Prescribe(job, state.results, node, component, value, c, c + 1);
}

void AddSpringToDiagonal2D(const Job& job, ProgramState& state, std::int32_t node, int component,
                           double springConstant) {
  AddSpring(job, state.results, node, component, springConstant);
}

void AddSpringToDiagonalOneCase2D(const Job& job, ProgramState& state, std::int32_t node,
                                  int component, double springConstant) {
  AddSpring(job, state.results, node, component, springConstant);
}

bool SolveSystem2D(Job& job, ProgramState& state, UserInterface& ui,
                   const BandAssembly2D& assembleAgain) {
  return Solve(job, state, ui, DofCount2D(job), 0, std::max(job.BaseCaseCount, 0), false,
               assembleAgain);
}

bool SolveSystemOneCase2D(Job& job, ProgramState& state, UserInterface& ui,
                          const BandAssembly2D& assembleAgain) {
  const std::int64_t c = job.LoadCaseIndex;
  if (c < 0 || c >= job.BaseCaseCount) return false;
  return Solve(job, state, ui, DofCount2D(job), c, c + 1, true,
               assembleAgain);
}

void ApplySupportsAndSprings2D(Job& job, ProgramState& state) {
  EnsureCaseVectors(job, state.results, DofCount2D(job));
  SupportsAndSprings(job, state.results, 0, std::max(job.BaseCaseCount, 0));
}

bool FactoriseSystem2D(Job& job, ProgramState& state, UserInterface& ui,
                       const BandAssembly2D& assembleAgain) {
  const bool log = state.LogToProgressWindow;
  state.LogToProgressWindow = false;
  bool fast = false;
  const bool ok = FactoriseEitherPath(job, state, ui, DofCount2D(job), assembleAgain, 0,
                                      std::max(job.BaseCaseCount, 0), -1, "3", "4", fast);
  state.LogToProgressWindow = log;
  return ok;
}

void SubstituteCase2D(Job& job, ProgramState& state, std::int32_t caseIndex) {
  Band K;
  if (caseIndex < 0 || caseIndex >= job.BaseCaseCount) return;
  if (!BindBand(state.results, DofCount2D(job), K)) return;
  EnsureCaseVectors(job, state.results, K.n);
  double* b = RightHandSide(job, state.results, caseIndex);
  std::vector<double>& x = state.results.Engine2D.Displacements2D[ClampedIndex(caseIndex)];
  if (FastPathPays(K.n, K.hb))
    FastSubstitute(K, b, x);
  else
    Substitute(K, b, x);
}

void ReportSingularSystem2D(const Job& job, ProgramState& state, UserInterface& ui,
                            const std::string& code) {
  TEngineState2D& e = state.results.Engine2D;
  ui.WarningBeep();
  if (NonLinearRun2D(job) && e.IterationCount > 0) {
    const bool geometric = job.GeomNonLinear;
    const bool plastic = job.PlasticHinges;
    if (geometric && !plastic) ui.Show(MessageKind::Error, 2403, Text(2403));
    if (plastic && !geometric) ui.Show(MessageKind::Error, 2404, Text(2404));
    if (geometric && plastic) ui.Show(MessageKind::Error, 2405, Text(2405));
    if (PlasticSpringsPresent2D(job)) ui.Show(MessageKind::Error, 2406, Text(2406));
  } else {
    ui.Show(MessageKind::Error, 2407, Text(2407) + " (" + code + ")");
  }
  if (job.FailureCalculation) return;
  ui.Show(MessageKind::Information, 2408, Text(2408));
  e.ResetDue = true;
  e.Failed = true;
}

}  // namespace quorv
