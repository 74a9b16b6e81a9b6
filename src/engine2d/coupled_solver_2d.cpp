/*
 * Solves a 2D frame whose nodes may be tied to one another, with a full band matrix in
 * SystemMatrix and one right-hand side per base case in NodeVectors. The band width is fixed
 * first, then the beams are added to the upper triangle, supports and springs are applied, and the
 * triangle is mirrored. Tyings are then folded into their independent nodes and the dependent
 * equations removed. One elimination serves all base cases; afterwards the removed displacements
 * are put back from the tyings. Every step derives its view of the matrix from MaxDiff, so that
 * value must not change between sizing and solving.
 */
#include "engine2d/coupled_solver_2d.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "engine2d/band_solver_2d.h"
#include "engine2d/beam_stiffness_2d.h"
#include "engine2d/end_forces_2d.h"
#include "engine2d/engine_helpers_2d.h"
#include "model/index_cast.h"
#include "model/localized_texts.h"
#include "model/result_vectors.h"
#include "model/support_dofs_2d.h"

namespace quorv {

namespace {

// Counts the places beside the diagonal between the first equation of one node and the last of
// another: nodes 4 apart need 3 x 4 + 2 = 14.
std::int64_t HalfWidth(std::int32_t maxDiff) { return 3 * static_cast<std::int64_t>(maxDiff) + 2; }

// The right-hand side of base case c (0-based), entry 0 being equation 0.
double* CoupledRightHandSide(const Job& job, Results& results, std::int64_t c) {
  // Entry 0 of NodeVectors is skipped and each case takes 3 x NodeCount entries. With 10 nodes,
  // case 2 starts at entry 61.
  return results.NodeVectors.data() + 1 + c * 3 * static_cast<std::int64_t>(job.NodeCount);
}

// Callers test this before they use CoupledRightHandSide, which checks nothing itself.
bool RightHandSidesAllocated(const Job& job, const Results& results) {
  const std::int64_t need =
      1 + std::int64_t{std::max(job.BaseCaseCount, 0)} * 3 * std::int64_t{job.NodeCount};
  return static_cast<std::int64_t>(results.NodeVectors.size()) >= need;
}

// Sets the element form of the tied solver for the life of the object.
class CoupledElementScope {
 public:
  // The former value is kept and put back by the destructor, so the element form is restored on an
  // early return or an exception too.
  explicit CoupledElementScope(TEngineState2D& e) : e_(e), saved_(e.CoupledElements) {
    e_.CoupledElements = true;
  }
  ~CoupledElementScope() { e_.CoupledElements = saved_; }
  CoupledElementScope(const CoupledElementScope&) = delete;
  CoupledElementScope& operator=(const CoupledElementScope&) = delete;

 private:
  TEngineState2D& e_;
  bool saved_;
};

// Tyings is 1-based with entry 0 unused. The count is held within what is stored: TyingCount 5
// with a vector of 4 entries gives 3.
std::int32_t TyingsRead(const Job& job) {
  const std::int64_t stored = static_cast<std::int64_t>(job.Tyings.size()) - 1;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(job.TyingCount, 0, std::max<std::int64_t>(stored, 0)));
}

bool NodeInJob(const Job& job, std::int32_t node) { return node >= 1 && node <= job.NodeCount; }

// Per node number (1..N): the node is the dependent node of a tying.
std::vector<bool> DependentNodes(const Job& job) {
  std::vector<bool> dependent(ClampedIndex(job.NodeCount) + 1, false);
  const std::int32_t count = TyingsRead(job);
  for (std::int32_t t = 1; t <= count; ++t) {
    const std::int32_t a = job.Tyings[ClampedIndex(t)].DependentNode;
    if (NodeInJob(job, a)) dependent[ClampedIndex(a)] = true;
  }
  return dependent;
}

// The equations the removal of the dependent nodes takes out before each
// node: per node number (1..N) 3 x the dependent nodes below it; -1 marks a
// dependent node itself.
std::vector<std::int64_t> RemovedBefore(const Job& job) {
  // With four nodes of which node 2 is dependent the result is 0, -1, 3, 3 for nodes 1 to 4. Entry
  // 0 is no node.
  const std::vector<bool> dependent = DependentNodes(job);
  std::vector<std::int64_t> shift(ClampedIndex(job.NodeCount) + 1, 0);
  std::int64_t removed = 0;
  for (std::int32_t p = 1; p <= job.NodeCount; ++p) {
    shift[ClampedIndex(p)] = dependent[ClampedIndex(p)] ? -1 : removed;
    if (dependent[ClampedIndex(p)]) removed += 3;
  }
  return shift;
}

// The tyings whose both nodes lie in the job, in list order, with their
// tying number (1-based).
struct Tie {
  std::int32_t Number;
  const NGekoppeldeKNP* Record;
  std::int64_t RowA, RowB;  // first equations of the dependent and independent node
};

std::vector<Tie> TiesOf(const Job& job) {
  std::vector<Tie> ties;
  const std::int32_t count = TyingsRead(job);
  for (std::int32_t t = 1; t <= count; ++t) {
    const NGekoppeldeKNP& r = job.Tyings[ClampedIndex(t)];
    if (!NodeInJob(job, r.DependentNode) || !NodeInJob(job, r.IndependentNode) ||
        r.DependentNode == r.IndependentNode)
      continue;
    ties.push_back({t, &r, 3 * std::int64_t{r.DependentNode - 1},
                    3 * std::int64_t{r.IndependentNode - 1}});
  }
  return ties;
}

// Tests both the matrix edge and the band, so that a column outside either is not taken for a
// place of a neighbouring row.
bool InBand(const CoupledBand2D& K, std::int64_t r, std::int64_t c) {
  return c >= 0 && c < K.n && std::llabs(c - r) <= K.hb;
}

}  // namespace

// Sets up a view on SystemMatrix that owns nothing and ends with the next resize of that vector.
// MaxDiff must be the value the matrix was sized with. On false the view has its sizes but no
// usable data pointer.
bool BindCoupledBand2D(Results& results, std::int64_t nodeCount, CoupledBand2D& band) {
  band.hb = HalfWidth(results.Engine2D.MaxDiff);
  band.w = 2 * band.hb + 1;
  band.n = 3 * nodeCount;
  // The last entry, K(n - 1, n - 1 + hb), has the accessor index n W and is
  // vector entry n W + 1.
  if (static_cast<std::uint64_t>(band.n * band.w + 2) > results.SystemMatrix.size()) {
    assert(false && "full band not allocated for this job");
    return false;
  }
  band.k = results.SystemMatrix.data() + 1;
  return true;
}

// Finds the largest node distance that any step of the solution will need, so that folding a tying
// does not push an entry outside the band. Example: beam 3-4 with node 4 tied to node 20 gives 1
// for the beam, 16 for the tying and |20 - 3| = 17 for the fold, hence 17 and a half width of 53.
std::int32_t CoupledMaxDiff2D(const Job& job) {
  const std::int32_t n = std::max(job.NodeCount, 0);
  // A single node needs no distance; the half width of 2 still holds its own 3 x 3 block.
  if (n <= 1) return 0;
  // With influence lines the widest possible band is taken and no beams are searched.
  if (job.InfluenceLineCount > 0) return n - 1;
  // The node that carries a node's equations once the tyings are folded in.
  std::vector<std::int32_t> carrier(ClampedIndex(n) + 1);
  for (std::int32_t p = 0; p <= n; ++p) carrier[ClampedIndex(p)] = p;
  std::int64_t widest = 0;
  for (const Tie& t : TiesOf(job)) {
    // If a node is dependent in more than one tying, the last one in the list decides its carrier
    // here.
    carrier[ClampedIndex(t.Record->DependentNode)] = t.Record->IndependentNode;
    widest = std::max<std::int64_t>(widest,
                                    std::abs(t.Record->DependentNode - t.Record->IndependentNode));
  }
  const std::size_t beams = std::min(ClampedIndex(job.BeamCount), job.BeamNodes.size());
  for (std::size_t b = 0; b < beams; ++b) {
    const std::int32_t i = job.BeamNodes[b][0], j = job.BeamNodes[b][1];
    // A beam with a node number outside the job is left out of the search, because the carrier
    // table has no entry for it.
    if (!NodeInJob(job, i) || !NodeInJob(job, j)) continue;
    const std::int32_t ci = carrier[ClampedIndex(i)], cj = carrier[ClampedIndex(j)];
    // The element couples i and j; the row fold couples the carrier of one
    // end with the other end, the column step and the fold together the two
    // carriers.
    for (const std::int64_t d : {std::abs(i - j), std::abs(ci - j), std::abs(i - cj),
                                 std::abs(ci - cj)})
      widest = std::max(widest, d);
  }
  return static_cast<std::int32_t>(std::min<std::int64_t>(widest, n - 1));
}

void InitDisplacementsCoupled2D(const Job& job, Results& results) {
  auto& d = results.Engine2D.Displacements2D;
  // The set after the last base case is the combination slot. Everything starts at zero, so
  // nothing of an earlier run remains.
  d.assign(ClampedIndex(job.BaseCaseCount) + 1,
           std::vector<double>(3 * ClampedIndex(job.NodeCount) + 1, 0.0));
}

// Sets MaxDiff for all later steps and allocates the matrix to match. This has to precede the
// assembly, because placing an element does nothing when the matrix is too small.
void CheckStiffnessMatrixSizeCoupled2D(Job& job, ProgramState& state, UserInterface& ui) {
  TEngineState2D& e = state.results.Engine2D;
  e.MaxDiff = CoupledMaxDiff2D(job);
  const std::int64_t hb = HalfWidth(e.MaxDiff);
  // With 10 nodes and MaxDiff 4 the half width is 14 and a row has 29 places: 30 x 29 + 14 = 884.
  std::int64_t size = 3 * std::int64_t{std::max(job.NodeCount, 0)} * (2 * hb + 1) + hb;
  if (LogOn(state)) ui.AppendLog(Text(2409) + std::to_string(size));
  size = RaisedStiffnessMatrixSize(size);
  if (!StiffnessMatrixSizeAllowed(size)) {
    ui.Show(MessageKind::Error, 2410, Text(2410));
    EndProcess(OutOfMemoryExitStatus);
    return;
  }
  e.StiffnessMatrixSize = size;
  bool tooBig = false;
  AllocMatrixP(state.results.SystemMatrix, size + 1, tooBig);
  HaltIfOutOfMemory(tooBig, ui);
}

// Adds a 6 x 6 element matrix at node positions pI and pJ (1-based), upper triangle only; the
// lower one is filled by mirroring just before the tyings are folded in. It returns without adding
// anything for a position below 1 or a matrix too small for the rows concerned.
void PlaceElementInFullBand2D(Results& results, std::int32_t pI, std::int32_t pJ,
                              const ElementMatrix2D& kn) {
  if (pI < 1 || pJ < 1) return;
  CoupledBand2D K;
  K.hb = HalfWidth(results.Engine2D.MaxDiff);
  K.w = 2 * K.hb + 1;
  const std::int64_t rowI = 3 * std::int64_t{pI - 1}, rowJ = 3 * std::int64_t{pJ - 1};
  // The node count is not known here, so the view ends at the last row this element touches.
  K.n = std::max(rowI, rowJ) + 3;
  if (static_cast<std::uint64_t>(K.n * K.w + 2) > results.SystemMatrix.size()) return;
  K.k = results.SystemMatrix.data() + 1;
  auto add = [&](std::int64_t r, std::int64_t c, double x) {
    if (InBand(K, r, c)) K(r, c) += x;
  };
  // The two diagonal blocks; m starts at c to stay in the upper triangle.
  for (int c = 0; c < 3; ++c)
    for (int m = c; m < 3; ++m) {
      add(rowI + c, rowI + m, kn[c][m]);
      add(rowJ + c, rowJ + m, kn[3 + c][3 + m]);
    }
  // The coupling block must lie right of the diagonal. With pJ below pI the rows are those of J,
  // so the J-I quarter of the element is used, otherwise the I-J quarter.
  if (pJ < pI) {
    for (int c = 0; c < 3; ++c)
      for (int m = 0; m < 3; ++m) add(rowJ + c, rowI + m, kn[3 + c][m]);
  } else if (pI < pJ) {
    for (int c = 0; c < 3; ++c)
      for (int m = 0; m < 3; ++m) add(rowI + c, rowJ + m, kn[c][3 + m]);
  } else {
    // Both ends sit at one position, so the two coupling quarters fall on the node's own block and
    // are added together there.
    for (int c = 0; c < 3; ++c)
      for (int m = c; m < 3; ++m) add(rowI + c, rowI + m, kn[c][3 + m] + kn[3 + c][m]);
  }
}

void AssembleBeamStiffnessCoupled2D(Job& job, ProgramState& state, UserInterface& ui,
                                    std::int32_t beam) {
  // The element form has to be the tied solver's both here and when the end forces are computed,
  // or the forces would not belong to the solved stiffness.
  CoupledElementScope scope(state.results.Engine2D);
  AssembleBeamStiffness2D(job, state, ui, beam, job.LoadCaseIndex);
}

// Replaces one equation by u = value for every base case and moves its coupling terms to the
// right-hand sides. It reads and clears the upper triangle only, so it must run before the matrix
// is mirrored.
void ApplyPrescribedDisplacementCoupled2D(const Job& job, Results& results, std::int32_t node,
                                          int component, double value) {
  CoupledBand2D K;
  if (!NodeInJob(job, node) || component < 0 || component > 2 ||
      !BindCoupledBand2D(results, job.NodeCount, K) || !RightHandSidesAllocated(job, results))
    return;
  const std::int64_t e = 3 * std::int64_t{node - 1} + component;
  const std::int64_t cases = std::max(job.BaseCaseCount, 0);
  for (std::int64_t c = 0; c < cases; ++c) CoupledRightHandSide(job, results, c)[e] = value;
  const std::int64_t lo = std::max<std::int64_t>(0, e - K.hb), hi = std::min(K.n - 1, e + K.hb);
  // With a prescribed 0.01 and a coupling of 500 the right-hand side of row r drops by 5. An
  // equation prescribed earlier keeps its value, because its coupling with this one has already
  // been cleared.
  for (std::int64_t r = lo; r <= hi; ++r) {
    if (r == e) continue;
    // Below the diagonal nothing is stored yet, so the coefficient is taken from its mirror place.
    const double k = r > e ? K(e, r) : K(r, e);
    for (std::int64_t c = 0; c < cases; ++c) CoupledRightHandSide(job, results, c)[r] -= k * value;
    if (r < e) K(r, e) = 0.0;
  }
  // The row is cleared after the loop, which still needed these coefficients.
  for (std::int64_t j = e + 1; j <= hi; ++j) K(e, j) = 0.0;
  K(e, e) = 1.0;
}

void AddSpringToDiagonalCoupled2D(const Job& job, Results& results, std::int32_t node,
                                  int component, double springConstant) {
  CoupledBand2D K;
  if (!NodeInJob(job, node) || component < 0 || component > 2 ||
      !BindCoupledBand2D(results, job.NodeCount, K))
    return;
  const std::int64_t e = 3 * std::int64_t{node - 1} + component;
  // Adds to what the beams have put there. Applied to a prescribed component it would spoil the 1
  // on the diagonal, so the caller uses it for components without support only.
  K(e, e) += springConstant;
}

// Removes the dependent displacements through u_A = T u_B + C and returns the number of equations
// left, or 0 when the matrix or the right-hand sides are not allocated. Both triangles must be
// filled, since whole rows and columns are read. The matrix keeps its band width and row stride;
// only its first rows remain in use.
std::int64_t ApplyTyingsCoupled2D(Job& job, Results& results,
                                  const std::vector<NGekoppeldeKNP>& tyings) {
  CoupledBand2D K;
  if (!BindCoupledBand2D(results, job.NodeCount, K) || !RightHandSidesAllocated(job, results))
    return 0;
  const std::int64_t cases = std::max(job.BaseCaseCount, 0);
  const bool influence = job.InfluenceLineCount > 0;
  struct Pair {
    const NGekoppeldeKNP* r;
    std::int64_t a, b;
  };
  std::vector<Pair> pairs;
  for (const NGekoppeldeKNP& t : tyings)
    if (NodeInJob(job, t.DependentNode) && NodeInJob(job, t.IndependentNode) &&
        t.DependentNode != t.IndependentNode)
      pairs.push_back({&t, 3 * std::int64_t{t.DependentNode - 1},
                       3 * std::int64_t{t.IndependentNode - 1}});

  // 1. The dependent node's equations join the independent node's, turned
  //    by T transposed: a virtual displacement of B moves A by T, so the
  //    forces at A do work T^T f_A at B (with T = I: the rows simply added).
  for (const Pair& p : pairs) {
    const auto& T = p.r->T;
    for (int i = 0; i < 3; ++i) {
      const std::int64_t rowB = p.b + i;
      for (int k = 0; k < 3; ++k) {
        const double f = T[ClampedIndex(k)][ClampedIndex(i)];
        // Most entries of T are zero when it is the unit matrix, and each one skipped saves a pass
        // along a whole band row.
        if (f == 0.0) continue;
        const std::int64_t rowA = p.a + k;
        const std::int64_t lo = std::max<std::int64_t>(0, rowA - K.hb);
        const std::int64_t hi = std::min(K.n - 1, rowA + K.hb);
        for (std::int64_t j = lo; j <= hi; ++j) {
          const double v = K(rowA, j);
          if (v != 0.0 && InBand(K, rowB, j)) K(rowB, j) += f * v;
        }
        // The loads on the dependent node follow its equations to the independent node by the same
        // factor.
        for (std::int64_t c = 0; c < cases; ++c) {
          double* b = CoupledRightHandSide(job, results, c);
          b[rowB] += f * b[rowA];
        }
      }
    }
  }

  // 2. The constant term to the right-hand sides, then the dependent
  //    node's columns into the independent node's through T.
  job.LoadCaseIndex = 0;
  for (const Pair& p : pairs) {
    const auto& C = p.r->C;
    // No row outside this range can have an entry in one of the three columns of the dependent
    // node.
    const std::int64_t lo = std::max<std::int64_t>(0, p.a - K.hb);
    const std::int64_t hi = std::min(K.n - 1, p.a + 2 + K.hb);
    auto column = [&](std::int64_t e, int j) {
      return InBand(K, e, p.a + j) ? K(e, p.a + j) : 0.0;
    };
    // The known part K_A C goes to the other side with a minus sign, the same for every base case:
    // a coefficient of 1000 and a constant of 0.002 lower the right-hand side by 2.
    if (!influence) {
      for (std::int64_t c = 0; c < cases; ++c) {
        double* b = CoupledRightHandSide(job, results, c);
        for (std::int64_t e = lo; e <= hi; ++e)
          b[e] -= column(e, 0) * C[0][0] + column(e, 1) * C[1][0] + column(e, 2) * C[2][0];
      }
    } else {
      // Each cut owns three cases: a unit jump along, across and in rotation.
      const std::int64_t l = job.LoadCaseIndex;
      for (std::int64_t e = lo; e <= hi; ++e) {
        if (l < cases)
          CoupledRightHandSide(job, results, l)[e] -=
              column(e, 0) * C[0][0] + column(e, 1) * C[1][0];
        if (l + 1 < cases)
          CoupledRightHandSide(job, results, l + 1)[e] -=
              column(e, 0) * C[0][1] + column(e, 1) * C[1][1];
        if (l + 2 < cases) CoupledRightHandSide(job, results, l + 2)[e] -= column(e, 2) * C[2][0];
      }
      // LoadCaseIndex serves as a counter here: the first pair takes cases 0 to 2, the second 3 to
      // 5. The solver sets it again for each case afterwards.
      job.LoadCaseIndex = static_cast<std::int32_t>(l + 3);
    }
    const auto& T = p.r->T;
    // Rows of the independent node already contain the folded rows of the dependent one, so this
    // pass also brings in the dependent node's own block, turned by T on both sides.
    for (std::int64_t r = lo; r <= hi; ++r) {
      const double x[3] = {column(r, 0), column(r, 1), column(r, 2)};
      if (x[0] == 0.0 && x[1] == 0.0 && x[2] == 0.0) continue;
      for (int i = 0; i < 3; ++i) {
        const double y = x[0] * T[0][ClampedIndex(i)] + x[1] * T[1][ClampedIndex(i)] +
                         x[2] * T[2][ClampedIndex(i)];
        if (y != 0.0 && InBand(K, r, p.b + i)) K(r, p.b + i) += y;
      }
    }
  }

  // 3. The dependent equations out, all in one pass: each remaining entry
  //    moves once to its new row and column (the same matrix as removing
  //    one tying after the other).
  const std::vector<std::int64_t> shift = RemovedBefore(job);
  // Entry 0 is left out of the count because it belongs to no node.
  const std::int64_t removed = 3 * std::count(shift.begin() + 1, shift.end(), -1);
  // q / 3 + 1 is the node of equation q. With node 2 dependent, equation 7 of node 3 becomes 7 - 3
  // = 4, and equation 4 gives -1.
  auto newIndex = [&](std::int64_t q) -> std::int64_t {
    const std::int64_t before = shift[ClampedIndex(q / 3 + 1)];
    return before < 0 ? -1 : q - before;
  };
  std::vector<double> row(ClampedIndex(K.w));
  // Rows can be moved in place from the top down, because the new row number never exceeds the old
  // one and a row is read before anything is written over it.
  for (std::int64_t r = 0; r < K.n; ++r) {
    const std::int64_t nr = newIndex(r);
    if (nr < 0) continue;
    // Places that receive no entry must be zero, or values of the row stored there before would
    // remain in the band.
    std::fill(row.begin(), row.end(), 0.0);
    const std::int64_t lo = std::max<std::int64_t>(0, r - K.hb), hi = std::min(K.n - 1, r + K.hb);
    for (std::int64_t c = lo; c <= hi; ++c) {
      const std::int64_t nc = newIndex(c);
      // Taking out equations can only bring a row and a column closer together, so the new offset
      // still fits the old half width.
      if (nc >= 0) row[ClampedIndex(nc - nr + K.hb)] = K(r, c);
    }
    std::copy(row.begin(), row.end(), &K(nr, nr - K.hb));
    for (std::int64_t c = 0; c < cases; ++c) {
      double* b = CoupledRightHandSide(job, results, c);
      b[nr] = b[r];
    }
  }
  return K.n - removed;
}

// Gives each dependent node the three displacements of its independent node in one case, without T
// or C; the influence-line branch of the solver adds the imposed jumps itself.
void CopyTiedDisplacements2D(const Job& job, Results& results,
                             const std::vector<NGekoppeldeKNP>& tyings, std::int32_t caseIndex) {
  auto& d = results.Engine2D.Displacements2D;
  if (caseIndex < 0 || ClampedIndex(caseIndex) >= d.size()) return;
  std::vector<double>& u = d[ClampedIndex(caseIndex)];
  for (const NGekoppeldeKNP& t : tyings) {
    if (!NodeInJob(job, t.DependentNode) || !NodeInJob(job, t.IndependentNode)) continue;
    const std::size_t a = 3 * ClampedIndex(t.DependentNode - 1),
                      b = 3 * ClampedIndex(t.IndependentNode - 1);
    // A set too short for either node is left alone.
    if (std::max(a, b) + 2 >= u.size()) continue;
    for (std::size_t k = 0; k < 3; ++k) u[a + k] = u[b + k];
  }
}

// Shows the message and raises the abort flag, which SolveCoupledSystem2D clears before it
// returns.
void ReportZeroPivotCoupled2D(Job& job, UserInterface& ui) {
  ui.Show(MessageKind::Error, 2407, Text(2407));
  job.CalculationAborted = true;
}

// Expects the assembled upper triangle and load vectors, and uses both up: the matrix ends as its
// factors and the right-hand sides as the reduced ones. InitDisplacementsCoupled2D must have run,
// since the displacement sets are indexed without a test.
bool SolveBandSystemCoupled2D(Job& job, ProgramState& state, UserInterface& ui) {
  Results& results = state.results;
  CoupledBand2D K;
  if (!BindCoupledBand2D(results, job.NodeCount, K) || !RightHandSidesAllocated(job, results))
    return false;
  const std::int64_t cases = std::max(job.BaseCaseCount, 0);
  const bool log = LogOn(state);

  if (log) ui.AppendLog(Text(2435));
  const std::vector<std::int32_t> spring = SpringEntryPerNode2D(job);
  for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
    if (ClampedIndex(n) >= job.NodeSupports.size()) break;
    const auto& s = job.NodeSupports[ClampedIndex(n)];
    for (int k = 0; k < 3; ++k) {
      // Roll supports do not change the rotation here: a value is prescribed.
      if (s[ClampedIndex(k)] < FreeComponentBound) {
        ApplyPrescribedDisplacementCoupled2D(job, results, n, k, s[ClampedIndex(k)]);
      } else if (const std::int32_t e = spring[ClampedIndex(n)]; e != 0) {
        // Constants has its components at 1 to 3, hence k + 1. This branch is reached only for a
        // component without a prescribed value.
        const double c = job.SpringNodes.Constants[ClampedIndex(e)][ClampedIndex(k + 1)];
        if (c != 0.0) AddSpringToDiagonalCoupled2D(job, results, n, k, c);
      }
    }
  }

  int progressLine = -1;
  if (log) {
    ui.AppendLog(Text(2436));
    progressLine = ui.LogLineCount();
    ui.AppendLog("");
  }
  // Supports and springs are finished, so the upper triangle is final; the fold of the tyings and
  // the elimination read both sides of the diagonal.
  for (std::int64_t i = 0; i < K.n; ++i)
    for (std::int64_t j = std::max<std::int64_t>(0, i - K.hb); j < i; ++j) K(i, j) = K(j, i);

  std::vector<NGekoppeldeKNP> tyings;
  // The same filter and order as in ApplyTyingsCoupled2D, so the k-th entry belongs to the same
  // influence-line cases there and below.
  for (const Tie& t : TiesOf(job)) tyings.push_back(*t.Record);
  std::int64_t n = K.n;
  if (job.TyingsPresent) n = ApplyTyingsCoupled2D(job, results, tyings);

  // Elimination without row exchanges, which keeps every entry inside the band. The factor of each
  // row is left in the cleared place: with pivot 4 and 2 below it, 0.5 is stored. Every base case
  // can then use the same factors.
  for (std::int64_t k = 0; k + 1 < n; ++k) {
    if (log) ui.RewriteLogLine(progressLine, Progress("1: ", k));
    const std::int64_t last = std::min(n - 1, k + K.hb);
    const double pivot = K(k, k);
    for (std::int64_t r = k + 1; r <= last; ++r) {
      // This catches a zero pivot only while rows remain below it; the last one is tested in the
      // back substitution.
      if (pivot == 0.0) {
        ReportZeroPivotCoupled2D(job, ui);
        return false;
      }
      const double m = K(r, k) / pivot;
      if (m != 0.0)
        for (std::int64_t c = k + 1; c <= last; ++c) K(r, c) -= m * K(k, c);
      K(r, k) = m;
    }
  }

  if (log) {
    ui.RewriteLogLine(progressLine, "");
    ui.AppendLog(Text(2438));
    progressLine = ui.LogLineCount();
    ui.AppendLog("");
  }
  auto& displacements = results.Engine2D.Displacements2D;
  for (std::int64_t c = 0; c < cases; ++c) {
    job.LoadCaseIndex = static_cast<std::int32_t>(c);
    if (log) ui.RewriteLogLine(progressLine, Progress("2: ", c));
    double* b = CoupledRightHandSide(job, results, c);
    // Forward step with the stored factors, whose diagonal is 1 and therefore needs no division.
    // Row r uses the entries above it in their reduced form, so the order from top to bottom
    // matters.
    for (std::int64_t r = 1; r < n; ++r) {
      double sum = 0.0;
      for (std::int64_t j = std::max<std::int64_t>(0, r - K.hb); j < r; ++j) sum += K(r, j) * b[j];
      b[r] -= sum;
    }
    std::vector<double>& x = displacements[ClampedIndex(c)];
    // Back substitution from the last equation up, since each unknown needs those after it. Only
    // the first n entries of x are filled; they are still in the reduced numbering.
    for (std::int64_t r = n - 1; r >= 0; --r) {
      if (K(r, r) == 0.0) {
        ReportZeroPivotCoupled2D(job, ui);
        return false;
      }
      double sum = b[r];
      const std::int64_t last = std::min(n - 1, r + K.hb);
      for (std::int64_t j = r + 1; j <= last; ++j) sum -= K(r, j) * x[ClampedIndex(j)];
      x[ClampedIndex(r)] = sum / K(r, r);
    }
  }

  if (job.TyingsPresent) {
    // The removed equations back in their places, every vector moved once.
    const std::vector<std::int64_t> shift = RemovedBefore(job);
    for (std::int64_t c = 0; c < cases; ++c) {
      std::vector<double>& x = displacements[ClampedIndex(c)];
      // Runs from the end because a value moves to a higher place and would otherwise overwrite
      // one still to be read. With four nodes and node 2 dependent, entry 11 takes entry 8, while
      // entries 3 to 5 become zero until the tyings fill them.
      for (std::int64_t q = K.n - 1; q >= 0; --q) {
        const std::int64_t before = shift[ClampedIndex(q / 3 + 1)];
        x[ClampedIndex(q)] = before < 0 ? 0.0 : x[ClampedIndex(q - before)];
      }
    }
    if (job.InfluenceLineCount <= 0) {
      // A sorted copy is used, leaving the list order alone; tyings with the same independent node
      // keep their order.
      std::vector<NGekoppeldeKNP> byIndependent = tyings;
      std::stable_sort(byIndependent.begin(), byIndependent.end(), [](const auto& a, const auto& b) {
        return a.IndependentNode < b.IndependentNode;
      });
      for (const NGekoppeldeKNP& t : byIndependent) {
        if (log) ui.RewriteLogLine(progressLine, Text(2502));
        const std::size_t a = 3 * ClampedIndex(t.DependentNode - 1),
                          b = 3 * ClampedIndex(t.IndependentNode - 1);
        // Applies u_A = T u_B + C in each base case: with T the unit matrix, 0.005 at the
        // independent node and a constant of 0.002 give 0.007 at the dependent one.
        for (std::int64_t c = 0; c < cases; ++c) {
          std::vector<double>& x = displacements[ClampedIndex(c)];
          for (std::size_t i = 0; i < 3; ++i)
            x[a + i] = t.T[i][0] * x[b] + t.T[i][1] * x[b + 1] + t.T[i][2] * x[b + 2] + t.C[i][0];
        }
      }
    } else {
      for (std::size_t k = 0; k < tyings.size(); ++k) {
        const NGekoppeldeKNP& t = tyings[k];
        const auto l = static_cast<std::int32_t>(3 * k);
        // All tied nodes are copied for the three cases of this cut before its jumps are added; in
        // the other order the copy would wipe them out.
        for (std::int32_t c = l; c < l + 3; ++c) CopyTiedDisplacements2D(job, results, tyings, c);
        const std::size_t a = 3 * ClampedIndex(t.DependentNode - 1);
        if (l < cases) {
          displacements[ClampedIndex(l)][a] += t.C[0][0];
          displacements[ClampedIndex(l)][a + 1] += t.C[1][0];
        }
        if (l + 1 < cases) {
          displacements[ClampedIndex(l + 1)][a] += t.C[0][1];
          displacements[ClampedIndex(l + 1)][a + 1] += t.C[1][1];
        }
        if (l + 2 < cases) displacements[ClampedIndex(l + 2)][a + 2] += t.C[2][0];
      }
    }
  }
  if (log) ui.RewriteLogLine(progressLine, "");
  return true;
}

bool AssembleStiffnessCoupled2D(Job& job, ProgramState& state, UserInterface& ui) {
  TEngineState2D& e = state.results.Engine2D;
  e.AssembleMode = true;
  if (LogOn(state)) ui.AppendLog(Text(2442));
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    // The cuts of influence lines carry only their imposed jumps.
    e.LoadTermsMode = job.InfluenceLineCount <= 0;
    AssembleBeamStiffnessCoupled2D(job, state, ui, b);
    // One failed element ends the run before anything is solved; the flag set here is cleared
    // again by SolveCoupledSystem2D.
    if (e.ElementFailed || e.Failed) {
      job.CalculationAborted = true;
      return false;
    }
  }
  return SolveBandSystemCoupled2D(job, state, ui);
}

void ComputeEndForcesCoupled2D(Job& job, ProgramState& state, UserInterface& ui) {
  CoupledElementScope scope(state.results.Engine2D);
  ComputeEndForces2D(job, state, ui, job.LoadCaseIndex);
}

// Resets the failure flags, then prepares the support count, displacement sets and matrix before
// the beams are assembled. On true the displacements of all base cases are in Displacements2D, in
// the job's own node numbering.
bool SolveCoupledSystem2D(Job& job, ProgramState& state, UserInterface& ui) {
  TEngineState2D& e = state.results.Engine2D;
  e.Failed = false;
  e.ElementFailed = false;
  CountSupportDofs2D(job);
  InitDisplacementsCoupled2D(job, state.results);
  CheckStiffnessMatrixSizeCoupled2D(job, state, ui);
  if (job.CalculationAborted) {
    job.CalculationAborted = false;
    return false;
  }
  const bool solved = AssembleStiffnessCoupled2D(job, state, ui);
  // An abort raised during the work counts as a failure even when the solver itself returned true.
  if (!solved || job.CalculationAborted) {
    job.CalculationAborted = false;
    return false;
  }
  return true;
}

}  // namespace quorv
