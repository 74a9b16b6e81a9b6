/*
 * Turns the element matrices of a 2D or 3D frame into vibration modes, ordered and scaled. The
 * free DOFs are numbered first, then AllocEigenMatrices starts the collection, the element and
 * diagonal terms are added to the sparse K and M, and SolveSortNormalise solves them by the
 * Lanczos or the dense road. One EigenArrays carries the state between the steps: its FreeRow
 * turns DOF numbers into matrix rows, while dynWork holds the lambda of each column of Vectors. A
 * solution uses up K and M, so another one needs them collected again.
 */
#include "dynamics/eigen_solver.h"

#include <libalglib/linalg.h>

#include <algorithm>
#include <cmath>
#include <new>

#include "dynamics/eigen_lanczos.h"
#include "model/results.h"
#include "model/calculation_log.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/result_vectors.h"

namespace quorv {

// ModesWanted falls back to 0 here, and NumberFreeDofs calls this first, so a caller sets
// ModesWanted after the numbering. FrameBand, MoreModes, DofsPerNode and NodeCount keep their
// values. FixedCount() gives -1 until the next numbering puts back the unused entry 0.
void EigenArrays::Free() {
  FixedDofs.clear();
  FixedDofs.shrink_to_fit();
  FreeRow.clear();
  FreeRow.shrink_to_fit();
  DofCount = 0;
  ModesWanted = 0;
  SparseStiff.Clear();
  SparseMass.Clear();
  Stiff = alglib::real_2d_array();
  Mass = alglib::real_2d_array();
  Vectors = alglib::real_2d_array();
  StaticLoads.clear();
  StaticLoads.shrink_to_fit();
  StaticLoadsSolved = false;
}

// NodeSupports is indexed by the node number itself, without the - 1 that beams get. With the
// limit of 1e28, a component of 0 or 0.01 holds its DOF and 1e30 leaves it free. The component is
// not range-checked.
bool SupportHeld(const Job& job, std::int32_t node, std::int32_t component) {
  const auto k = static_cast<std::size_t>(node);
  if (node < 0 || k >= job.NodeSupports.size()) return false;
  return std::abs(job.NodeSupports[k][static_cast<std::size_t>(component)]) < HeldSupportLimit;
}

void NumberFreeDofsBySupports(const Job& job, EigenArrays& a, std::int32_t dofsPerNode) {
  NumberFreeDofs(a, dofsPerNode, job.NodeCount, [&job](std::int32_t node, std::int32_t c) {
    return SupportHeld(job, node, c);
  });
}

// With 3 DOFs per node and 2 translations, node 2 is asked for DOFs 4 and 5, while its third, DOF
// 6, is passed over.
std::int32_t MaxEigenModes(const Job& job, const EigenArrays& a, std::int32_t translations) {
  if (!job.LumpedMassMatrix) return a.DofCount;
  std::int32_t free = 0;
  for (std::int32_t k = 1; k <= a.NodeCount; ++k)
    for (std::int32_t c = 0; c < translations; ++c)
      if (a.RowOf(std::int64_t{a.DofsPerNode} * (k - 1) + c + 1) >= 0) ++free;
  return free;
}

// When the beam has its rows but a node is out of range, i and j are already overwritten although
// the result is false; use them only after true.
bool BeamEnds(const Job& job, const EigenArrays& a, std::int32_t beam, std::int32_t& i,
              std::int32_t& j) {
  const auto b = static_cast<std::size_t>(beam - 1);
  if (beam < 1 || b >= job.BeamNodes.size() || b >= job.BeamProps.PropertyRows.size())
    return false;
  i = job.BeamNodes[b][0];
  j = job.BeamNodes[b][1];
  return i >= 1 && j >= 1 && i <= a.NodeCount && j <= a.NodeCount &&
         static_cast<std::size_t>(std::max(i, j)) <= job.NodeCoords.size();
}

bool SolveSortNormalise(EigenArrays& a, std::vector<double>& dynWork, std::size_t dynWorkSize,
                        UserInterface& ui, const std::string& sortLine,
                        const std::string& normaliseLine) {
  // The solver has no progress hook: its three stages are logged around
  // its one call.
  ui.AppendLog("Reduction of matrices");
  ui.AppendLog("Solving....");
  // dynWorkSize must be at least the number of modes solved, because the sorting below indexes
  // dynWork by mode without a check.
  const bool solved = SolveEigenModes(a, dynWork, dynWorkSize, ui);
  ui.AppendLog("Transformation of eigenvectors");
  if (!solved) return false;
  ui.AppendLog(sortLine);
  SortEigenvalues(dynWork, a.Vectors, ModesSolved(a));
  ui.AppendLog(normaliseLine);
  NormaliseEigenvectors(a.Vectors, ModesSolved(a));
  return true;
}

std::int64_t EigenWorkEntries(std::int64_t n) {
  // K, M and Z, and four more of that size inside the solver.
  constexpr std::int64_t squares = 7;
  if (n <= 0) return 0;
  // At this limit 7 n^2 is 7e18, which still fits in 64 bits; a larger n could overflow. For
  // scale, n = 1000 gives 7,000,000 doubles, or 56 MB.
  if (n > 1'000'000'000) return -1;  // no machine holds that: refused as too big
  return squares * n * n;
}

[[noreturn]] void HaltOutOfMemory(UserInterface& ui) {
  HaltIfOutOfMemory(true, ui);
  EndProcess(OutOfMemoryExitStatus);
}

// M is still empty here, so DofCount stands in as the highest possible count of DOFs with mass.
// SolveEigenModes decides again with the real count and repeats the dense memory check if the run
// ends up there.
void AllocEigenMatrices(EigenArrays& a, UserInterface& ui) {
  a.SparseStiff.Clear();
  a.SparseMass.Clear();
  // A run that no count of masses could send to the Lanczos path is checked
  // before anything is built, as the dense path always was.
  if (!LanczosPathWanted(a.DofCount, a.ModesWanted, a.DofCount))
    HaltIfOutOfMemory(TooLittleMemoryFor(EigenWorkEntries(a.DofCount)), ui);
}

namespace {

SparseSymmetric& Target(EigenArrays& a, EigenMatrix target) {
  return target == EigenMatrix::Stiffness ? a.SparseStiff : a.SparseMass;
}

}  // namespace

void AddElementMatrix(EigenArrays& a, EigenMatrix target, const std::int64_t* dofs,
                      const double* e, int d, bool diagonalOnly) {
  SparseSymmetric& m = Target(a, target);
  for (int i = 0; i < d; ++i) {
    const std::int32_t r = a.RowOf(dofs[i]);
    // Dropping the row and column of a held DOF amounts to keeping its movement at zero in every
    // mode, also where the support prescribes another value.
    if (r < 0) continue;
    if (diagonalOnly) {
      m.Add(r, r, e[i * d + i]);
      continue;
    }
    for (int j = 0; j < d; ++j) {
      const std::int32_t c = a.RowOf(dofs[j]);
      if (c >= 0) m.Add(r, c, e[i * d + j]);
    }
  }
}

void AddDiagonal(EigenArrays& a, EigenMatrix target, std::int64_t dof, double value) {
  const std::int32_t r = a.RowOf(dof);
  if (r >= 0) Target(a, target).Add(r, r, value);
}

namespace {

// Reads the lower triangle only, the half that the solver is told to use.
bool AllFinite(const alglib::real_2d_array& m, std::int64_t n) {
  for (std::int64_t r = 0; r < n; ++r) {
    const double* row = m[r];
    for (std::int64_t c = 0; c <= r; ++c)
      if (!std::isfinite(row[c])) return false;
  }
  return true;
}

}  // namespace

namespace {

// Dense copies of K and M for the dense solver; the collections go.
void MakeDense(EigenArrays& a) {
  const std::int64_t n = a.DofCount;
  for (auto [dense, sparse] : {std::pair{&a.Stiff, &a.SparseStiff}, std::pair{&a.Mass, &a.SparseMass}}) {
    // SolveEigenModes has normally finished both collections already; this covers a direct call of
    // SolveMassStiffness.
    if (sparse->PendingCount() > 0 || sparse->Size() != n) sparse->Finish(a.DofCount);
    dense->setlength(n, n);
    for (std::int64_t r = 0; r < n; ++r) {
      double* row = (*dense)[r];
      // setlength leaves the contents undefined, so the zeros must be written before the sparse
      // entries are copied in.
      for (std::int64_t c = 0; c < n; ++c) row[c] = 0.0;
    }
    sparse->CopyInto(*dense);
    // Clearing K here, before the dense M is allocated in the next pass, keeps the peak memory
    // down.
    sparse->Clear();
  }
}

}  // namespace

// M takes the place of A and K that of B, since B must be positive definite and M may be singular.
// A DOF without mass then gives lambda near 0 instead of an infinite frequency. As lambda =
// 1/omega^2, omega = 10 gives 0.01 and omega = 100 gives 0.0001, so the lowest frequency comes
// last until SortEigenvalues turns the order round. Without free DOFs the result is false.
bool SolveMassStiffness(EigenArrays& a, std::vector<double>& dynWork, std::size_t dynWorkSize) {
  const std::int64_t n = a.DofCount;
  dynWork.assign(dynWorkSize, 0.0);
  bool solved = false;
  if (n > 0) MakeDense(a);
  if (n > 0 && AllFinite(a.Mass, n) && AllFinite(a.Stiff, n)) {
    alglib::real_1d_array d;
    try {
      // Both lower triangles; eigenvectors wanted; problem type 1: A z = lambda B z.
      solved = alglib::smatrixgevd(a.Mass, n, false, a.Stiff, false, 1, 1, d, a.Vectors);
    } catch (const alglib::ap_error&) {
      solved = false;
    }
    if (solved) {
      for (std::int64_t j = 0; j < n && static_cast<std::size_t>(j) < dynWork.size(); ++j) {
        dynWork[static_cast<std::size_t>(j)] = d[j];
        if (!std::isfinite(d[j])) solved = false;
      }
    }
  }
  // The dense copies go on success and refusal alike; Vectors stays only with a solution, so
  // ModesSolved is 0 after a refusal.
  a.Stiff = alglib::real_2d_array();
  a.Mass = alglib::real_2d_array();
  if (!solved) a.Vectors = alglib::real_2d_array();
  return solved;
}

// Tries the roads from cheap to costly: sparse factor, band, dense. Only an Unreliable outcome
// moves on to the next one.
bool SolveEigenModes(EigenArrays& a, std::vector<double>& dynWork, std::size_t dynWorkSize,
                     UserInterface& ui) {
  const std::int32_t n = a.DofCount;
  a.SparseStiff.Finish(n);
  a.SparseMass.Finish(n);
  bool fallback = false;
  if (n > 0 && a.SparseStiff.AllFinite() && a.SparseMass.AllFinite() &&
      LanczosPathWanted(n, a.ModesWanted, DofsWithMass(a.SparseMass))) {
    const BandOrder order = OrderForBand(a.SparseStiff);
    LanczosFactorChoice choice = ChooseLanczosFactor(a.SparseStiff, order, a.ModesWanted,
                                                     a.FrameBand ? a.FrameBand() : FrameBandEstimate{});
    ui.AppendLog(FactorChoiceLogLine(choice.Sparse != nullptr, choice.Estimates));
    // Room for neither factor: the end the band alone always had.
    HaltIfOutOfMemory(!choice.Sparse && !choice.BandFits, ui);
    LanczosOutcome outcome = LanczosOutcome::Unreliable;
    // The loads as given, for a second solution after a failed first.
    const std::vector<double> loads = a.StaticLoads;
    std::vector<double>* staticLoads = loads.empty() ? nullptr : &a.StaticLoads;
    if (choice.Sparse) {
      outcome = SolveLowestModesSparse(a.SparseStiff, a.SparseMass, *choice.Sparse, a.ModesWanted,
                                       dynWork, dynWorkSize, a.Vectors, a.MoreModes, staticLoads);
      // The sparse factor is released before the memory check below, so that its room counts for
      // the band.
      choice.Sparse.reset();
      // A sparse factor that could not be trusted, held or solved with hands
      // K to the band where the band fits now; a shortage goes on to the
      // dense fallback, never to the end of the program.
      if (outcome == LanczosOutcome::Unreliable &&
          !TooLittleMemoryFor(LanczosWorkEntries(n, order.HalfBand, a.ModesWanted))) {
        // The first attempt may have overwritten the loads in part, so the band starts from the
        // saved copy.
        a.StaticLoads = loads;
        outcome = SolveLowestModes(a.SparseStiff, a.SparseMass, order, a.ModesWanted, dynWork,
                                   dynWorkSize, a.Vectors, a.MoreModes, staticLoads);
      }
    } else {
      outcome = SolveLowestModes(a.SparseStiff, a.SparseMass, order, a.ModesWanted, dynWork,
                                 dynWorkSize, a.Vectors, a.MoreModes, staticLoads);
    }
    if (outcome == LanczosOutcome::Solved) {
      a.StaticLoadsSolved = staticLoads && a.StaticLoads.size() == loads.size();
      CountEigenRun(EigenRunKind::Lanczos);
      a.SparseStiff.Clear();
      a.SparseMass.Clear();
      return true;
    }
    // The dense solver needs a positive definite K as well, so another attempt could not succeed
    // and the run is refused at once.
    if (outcome == LanczosOutcome::NotPositiveDefinite) {
      dynWork.assign(dynWorkSize, 0.0);
      a.SparseStiff.Clear();
      a.SparseMass.Clear();
      return false;
    }
    CountEigenRun(EigenRunKind::Fallback);
    fallback = true;
  }
  // A shortage ends the program only if the dense road was the first choice. A run that came from
  // Lanczos is refused instead, and the caller carries on.
  const bool tooBig = TooLittleMemoryFor(EigenWorkEntries(n));
  if (fallback && tooBig) {
    // A fallback never ends the program: the run is refused instead.
    dynWork.assign(dynWorkSize, 0.0);
    a.SparseStiff.Clear();
    a.SparseMass.Clear();
    return false;
  }
  HaltIfOutOfMemory(tooBig, ui);
  // A fallback that gets this far is counted twice, as Fallback and as Dense; one refused for
  // memory counts as Fallback only.
  CountEigenRun(EigenRunKind::Dense);
  return SolveMassStiffness(a, dynWork, dynWorkSize);
}

// With D = {1, 4, 4} the first pass settles on the last 4 and swaps columns 0 and 2, giving {4, 4,
// 1}; the second pass finds nothing better. D and Z must be swapped together, or a mode would get
// another mode's frequency.
void SortEigenvalues(std::vector<double>& D, alglib::real_2d_array& Z, std::int32_t N) {
  const std::int64_t rows = Z.rows();
  for (std::int32_t p = 0; p + 1 < N; ++p) {
    std::int32_t best = p;
    for (std::int32_t i = p + 1; i < N; ++i)
      if (D[static_cast<std::size_t>(i)] >= D[static_cast<std::size_t>(best)]) best = i;
    if (best == p) continue;
    std::swap(D[static_cast<std::size_t>(p)], D[static_cast<std::size_t>(best)]);
    for (std::int64_t r = 0; r < rows; ++r) std::swap(Z[r][p], Z[r][best]);
  }
}

void NormaliseEigenvectors(alglib::real_2d_array& Z, std::int32_t N) {
  const std::int64_t rows = Z.rows();
  for (std::int32_t j = 0; j < N && j < Z.cols(); ++j) {
    // Keeps the sign of the largest component, so that the division makes it +1: (2, -4, 1)
    // becomes (-0.5, 1, -0.25).
    double largest = 0.0;
    for (std::int64_t r = 0; r < rows; ++r)
      if (std::abs(Z[r][j]) > std::abs(largest)) largest = Z[r][j];
    if (largest == 0.0) continue;
    for (std::int64_t r = 0; r < rows; ++r) Z[r][j] /= largest;
  }
}

// Needs dynWork sorted, because entry 0 is taken as the largest lambda. With 0.04 there, a mode at
// or below 4e-14 has no mass. A mode number out of range counts as one without mass.
bool ModeWithoutMass(const std::vector<double>& dynWork, std::int32_t j) {
  if (j < 1 || static_cast<std::size_t>(j) > dynWork.size()) return true;
  const double largest = dynWork.empty() ? 0.0 : dynWork[0];
  const double lambda = dynWork[static_cast<std::size_t>(j - 1)];
  // Written as a negated comparison so that a lambda that is not a number also counts as without
  // mass.
  return !(lambda > 1e-12 * largest) || lambda == 0.0;
}

void OpenEigenLog(ProgramState& state, UserInterface& ui) {
  Results& r = state.results;
  const RunClocks& clocks = state.RunClock;
  // The clock functions in RunClock take precedence when set; otherwise the system's clocks are
  // read. The time of day is for the log line, the instant is kept beside it in the results.
  r.RunStartTime = clocks.TimeOfDayNow ? clocks.TimeOfDayNow() : LocalTimeOfDay();
  r.RunStartInstant = clocks.Seconds ? clocks.Seconds() : SteadySeconds();
  ui.OpenLog();
  ui.AppendLog(Text(543));
  ui.AppendLog(" ");
  ui.AppendLog(Text(544) + FormatTimeOfDay(r.RunStartTime));
  ui.AppendLog(Text(545));
}

void LogEigenEnd(ProgramState& state, UserInterface& ui) {
  WriteEndOfRunLog(state, ui, RunEndLine::None);
}

// "  10" gives 10, "12a" gives 12, and "-5" gives 0 because the minus sign ends the reading, which
// ModeCountMessage then answers with 1621.
std::int32_t ReadModeCount(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    // Far above any maximum; kept from overflowing.
    if (value > 1'000'000'000) value = 1'000'000'000;
  }
  return static_cast<std::int32_t>(value);
}

// The maximum is tested first: 10 modes against a maximum of 0 give 1620, while 0 against 0 gives
// 1621.
int ModeCountMessage(std::int32_t count, std::int32_t maximum) {
  if (count > maximum) return 1620;
  if (count <= 0) return 1621;
  return 0;
}

}  // namespace quorv
