#include "engine3d/band_system_3d.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "engine3d/result_store_3d.h"
#include "engine3d/sparse_system_3d.h"
#include "model/band_cholesky.h"
#include "model/localized_texts.h"
#include "model/node_renumbering.h"
#include "model/recording_user_interface.h"
#include "model/result_vectors.h"
#include "model/solve_residual.h"

namespace quorv {

namespace {

std::size_t BeamsOf(const Job& job) {
  return std::min(job.BeamNodes.size(), static_cast<std::size_t>(std::max(job.BeamCount, 0)));
}

void SetBandShape(const Job& job, TEngineState3D& s) {
  s.BandWidth = 6 * s.HalfBand3D + 6;
  s.LastDof3D = 6 * job.NodeCount - 1;
}

// The DOF of a node's component, -1 for a node without a position.
std::int64_t DofOf(const TEngineState3D& s, std::int32_t node, int component) {
  const std::int32_t p = s.Renumbering.Order.PositionOf(node);
  return p > 0 ? 6 * std::int64_t{p - 1} + component : -1;
}

}  // namespace

std::int64_t StiffnessMatrixSize3D(std::int64_t nodeCount, std::int64_t halfBand) {
  return std::max<std::int64_t>(36 * nodeCount * (halfBand + 1), MinStiffnessMatrixSize3D);
}

double BandFlops3D(std::int64_t nodeCount, std::int64_t halfBand) {
  return BandCholeskyFlops(6 * std::max<std::int64_t>(nodeCount, 0), 6 * halfBand + 5);
}

FrameBand3D FrameBandOf3D(const Job& job, bool optimiseNumbering) {
  Job frame = job;
  RenumberingData data;
  data.OptimiseNumbering = optimiseNumbering;
  RecordingUserInterface quiet;
  if (!OptimiseBandwidth(frame, data, false, quiet)) return {};
  const std::int32_t halfBand = BandwidthOf(frame, data.Order);
  return {static_cast<double>(StiffnessMatrixSize3D(job.NodeCount, halfBand)),
          BandFlops3D(job.NodeCount, halfBand)};
}

void ResetNodeOrderIdentity3D(const Job& job, Results& r) {
  SetIdentityNodeOrder(job, r.Engine3D.Renumbering.Order);
}

bool CheckSystemMatrixSize3D(const Job& job, Results& r, UserInterface& ui) {
  TEngineState3D& s = r.Engine3D;
  const TNodeOrder& order = s.Renumbering.Order;
  s.HalfBand3D = 0;
  bool missing = false;
  for (std::size_t b = 0; b < BeamsOf(job) && !missing; ++b) {
    const std::int32_t pI = order.PositionOf(job.BeamNodes[b][0]);
    const std::int32_t pJ = order.PositionOf(job.BeamNodes[b][1]);
    if (pI == 0 || pJ == 0) {
      missing = true;
    } else {
      s.HalfBand3D = std::max(s.HalfBand3D, std::abs(pI - pJ));
    }
  }
  if (missing) {
    ui.Show(MessageKind::Warning, 1882, Text(1882) + Text(1883));
    ResetNodeOrderIdentity3D(job, r);
    s.HalfBand3D = 0;
    for (std::size_t b = 0; b < BeamsOf(job); ++b)
      s.HalfBand3D = std::max(s.HalfBand3D, std::abs(std::int32_t{job.BeamNodes[b][0]} -
                                                     std::int32_t{job.BeamNodes[b][1]}));
    // The nodal loads were placed by the order that failed.
    if (static_cast<std::int64_t>(r.NodeVectors.size()) >= NodeVectorEntries3D(job, s.ExtraCases3D))
      PlaceNodalLoads3D(job, r);
  }

  const std::int64_t size = StiffnessMatrixSize3D(job.NodeCount, s.HalfBand3D);
  s.StiffnessMatrixSize = size;
  s.SparsePath3D = false;
  bool neither = false;
  s.SparsePath3D = ChooseSparsePath3D(job, r, ui, BandFitsForReference3D(job, r), neither);
  if (s.SparsePath3D) {
    ui.AppendLog(Text(3555) + std::to_string(s.StiffnessMatrixSize));
    // The band or store of an earlier run: the sparse path keeps its
    // end forces in a store of their own.
    FreeMatrixP(r.SystemMatrix);
    SetBandShape(job, s);
    return true;
  }
  ui.AppendLog(Text(3555) + std::to_string(size));
  if (size > MaxStiffnessMatrixSize3D || neither) {
    ui.Ask(MessageKind::Error, 2410, Text(2410), Buttons::OkCancel);
    s.Err = true;
    return false;
  }
  bool tooBig = false;
  AllocMatrixP(r.SystemMatrix, size, tooBig);
  if (tooBig) {
    FreeResultArrays3D(r);
    HaltIfOutOfMemory(true, ui);
  }
  SetBandShape(job, s);
  return true;
}

void ReportSolverFailure3D(TEngineState3D& s, UserInterface& ui, const std::string& code) {
  ui.Ask(MessageKind::Error, 3546, Text(3546) + "(" + code + ")", Buttons::OkCancel);
  s.Err = true;
}

namespace {

CaseSupportValues3D& CaseSupports() {
  static CaseSupportValues3D values;
  return values;
}

}  // namespace

ScopedCaseSupportValues3D::ScopedCaseSupportValues3D(CaseSupportValues3D values)
    : before_(std::move(CaseSupports())) {
  CaseSupports() = std::move(values);
}

ScopedCaseSupportValues3D::~ScopedCaseSupportValues3D() {
  CaseSupports() = std::move(before_);
}

namespace {

// With rightHandSides off only the band changes: the band assembled again
// for the reference path gets its supports once more, while the right-hand
// sides keep what the first pass put into them.
void Prescribe(const Job& job, Results& r, std::int32_t node, int component, double value,
               bool rightHandSides) {
  const TEngineState3D& s = r.Engine3D;
  const std::int64_t g = DofOf(s, node, component);
  if (g < 0) return;
  const std::int64_t bw = s.BandWidth;
  const std::int64_t last = s.LastDof3D;
  const std::int32_t cases = rightHandSides ? job.BaseCaseCount : 0;
  // The value in each case: the one value, or what the runs in force give.
  thread_local std::vector<double> values;
  values.assign(static_cast<std::size_t>(std::max(cases, 0)), value);
  if (const CaseSupportValues3D& byCase = CaseSupports())
    for (std::int32_t c = 0; c < cases; ++c)
      values[static_cast<std::size_t>(c)] = byCase(c, node, component, value);
  for (std::int32_t c = 0; c < cases; ++c)
    SetNodeVector3D(job, r, c, g, values[static_cast<std::size_t>(c)]);
  if (s.SparsePath3D && s.Sparse3D) {
    s.Sparse3D->ForEachCoupling(g, [&](std::int64_t e, double& m) {
      if (m != 0.0)
        for (std::int32_t c = 0; c < cases; ++c)
          SetNodeVector3D(job, r, c, e,
                          GetNodeVector3D(job, r, c, e) - values[static_cast<std::size_t>(c)] * m);
      m = 0.0;
    });
    s.Sparse3D->Diagonal(g) = 1.0;
    return;
  }
  double* band = r.SystemMatrix.data();
  const std::int64_t first = std::max<std::int64_t>(g - bw + 1, 0);
  const std::int64_t end = std::min<std::int64_t>(g + bw - 1, last);
  for (std::int64_t e = first; e <= end; ++e) {
    if (e == g) continue;
    const std::int64_t at = e > g ? BandEntryIndex3D(bw, g, e) : BandEntryIndex3D(bw, e, g);
    const double m = band[at];
    if (m != 0.0)
      for (std::int32_t c = 0; c < cases; ++c)
        SetNodeVector3D(job, r, c, e,
                        GetNodeVector3D(job, r, c, e) - values[static_cast<std::size_t>(c)] * m);
    if (e < g) band[at] = 0.0;
  }
  const std::int64_t row = BandEntryIndex3D(bw, g, g);
  for (std::int64_t h = 1; h < bw; ++h) band[row + h] = 0.0;
  band[row] = 1.0;
}

}  // namespace

void ApplyPrescribedDisplacement3D(const Job& job, Results& r, std::int32_t node, int component,
                                   double value) {
  Prescribe(job, r, node, component, value, true);
}

void AddNodeSpring3D(const Job&, Results& r, std::int32_t node, int component, double constant) {
  const TEngineState3D& s = r.Engine3D;
  const std::int64_t g = DofOf(s, node, component);
  if (g < 0) return;
  if (s.SparsePath3D && s.Sparse3D)
    s.Sparse3D->Diagonal(g) += constant;
  else
    r.SystemMatrix[static_cast<std::size_t>(BandEntryIndex3D(s.BandWidth, g, g))] += constant;
}

void IndexSpringNodes3D(const Job& job, TEngineState3D& s) {
  s.NodeSpringEntry3D.assign(static_cast<std::size_t>(std::max(job.NodeCount, 0)) + 1, 0);
  const std::int32_t count = std::min<std::int32_t>(
      job.SpringNodeCount, static_cast<std::int32_t>(job.SpringNodes.Nodes.size()) - 1);
  for (std::int32_t j = 1; j <= count; ++j) {
    const std::int32_t node = job.SpringNodes.Nodes[static_cast<std::size_t>(j)];
    if (node >= 1 && node <= job.NodeCount) s.NodeSpringEntry3D[static_cast<std::size_t>(node)] = j;
  }
}

namespace {

void SupportsAndSprings(const Job& job, Results& r, bool rightHandSides) {
  TEngineState3D& s = r.Engine3D;
  SetBandShape(job, s);
  IndexSpringNodes3D(job, s);
  for (std::int32_t node = 1; node <= job.NodeCount; ++node) {
    const auto n = static_cast<std::size_t>(node);
    const std::int32_t entry = s.NodeSpringEntry3D[n];
    for (int k = 0; k < 6; ++k) {
      const double support = n < job.NodeSupports.size() ? job.NodeSupports[n][k] : FreeMarker;
      if (!IsFreeValue(support)) {
        Prescribe(job, r, node, k, support, rightHandSides);
      } else if (entry > 0) {
        const double constant =
            job.SpringNodes
                .Constants[static_cast<std::size_t>(entry)][static_cast<std::size_t>(k) + 1];
        if (constant != 0.0) AddNodeSpring3D(job, r, node, k, constant);
      }
    }
  }
}

// The elimination, with its pivot tests and messages.
bool ReferenceFactorise(Results& r, UserInterface& ui) {
  TEngineState3D& s = r.Engine3D;
  const std::int64_t bw = s.BandWidth;
  const std::int64_t last = s.LastDof3D;
  double* K = r.SystemMatrix.data() + 1;  // (i, j) at K[i bw + j - i]
  // The diagonals before elimination, for the relative pivot test.
  std::vector<double> diagonal(static_cast<std::size_t>(last) + 1);
  for (std::int64_t i = 0; i <= last; ++i) diagonal[static_cast<std::size_t>(i)] = K[i * bw];

  for (std::int64_t row = 0; row <= last; ++row) {
    double* R = K + row * bw;
    const double pivot = R[0];
    if (pivot == 0.0 || std::abs(pivot) <= RelativePivotLimit3D *
                                               std::abs(diagonal[static_cast<std::size_t>(row)])) {
      ReportSolverFailure3D(s, ui, "3");
      return false;
    }
    const std::int64_t end = std::min(row + bw - 1, last);
    for (std::int64_t i = row + 1; i <= end; ++i) {
      const double factor = R[i - row] / pivot;
      if (factor == 0.0) continue;
      double* target = K + i * bw;           // (i, q) at target[q - i]
      const double* source = R + (i - row);  // (row, q) at source[q - i]
      const std::int64_t n = end - i + 1;
      for (std::int64_t q = 0; q < n; ++q) target[q] -= source[q] * factor;
    }
  }
  for (std::int64_t i = 0; i <= last; ++i) {
    double* R = K + i * bw;
    if (!(R[0] > 0.0)) {
      ReportSolverFailure3D(s, ui, "4");
      return false;
    }
    const double d = std::sqrt(R[0]);
    const std::int64_t n = std::min(i + bw - 1, last) - i + 1;
    for (std::int64_t q = 0; q < n; ++q) R[q] /= d;
  }
  return true;
}

// Scratch of the fast path (the diagonals before elimination), kept so that
// repeated solutions allocate nothing beyond the band.
std::vector<double>& FastScratch() {
  thread_local std::vector<double> diagonal;
  return diagonal;
}

// The factor by the fast path where it can be trusted, else by the
// elimination on the band assembled again; `fast` tells which.
bool Factorise(const Job& job, Results& r, UserInterface& ui, const BandAssembly3D& assembleAgain,
               bool& fast) {
  TEngineState3D& s = r.Engine3D;
  fast = false;
  const std::int64_t n = s.LastDof3D + 1;
  if (n <= 0) return true;
  if (assembleAgain && FastPathPays(n, s.BandWidth)) {
    double* K = r.SystemMatrix.data() + 1;
    if (FastBandCholesky(K, n, s.BandWidth, FastScratch())) {
      fast = true;
      return true;
    }
    std::fill_n(K, n * s.BandWidth, 0.0);
    if (!assembleAgain()) {
      s.Err = true;
      return false;
    }
    SupportsAndSprings(job, r, false);
  }
  return ReferenceFactorise(r, ui);
}

// The reference substitution of one slot.
void ReferenceSubstitute(const Job& job, Results& r, std::int32_t slot) {
  const TEngineState3D& s = r.Engine3D;
  const std::int64_t bw = s.BandWidth;
  const std::int64_t last = s.LastDof3D;
  const double* K = r.SystemMatrix.data() + 1;
  double* y = r.NodeVectors.data() + NodeVectorIndex3D(job, slot, 0);
  double* x = r.NodeDisplacements3D.data() + NodeVectorIndex3D(job, slot, 0);
  // Forward: the sum of the column above each diagonal is gathered row by
  // row, in the same order of terms as a sum down the column, so that the
  // rows are read in storage order.
  std::vector<double> sum(static_cast<std::size_t>(last) + 1, 0.0);
  for (std::int64_t i = 0; i <= last; ++i) {
    const double* R = K + i * bw;
    const double yi = (y[i] - sum[static_cast<std::size_t>(i)]) / R[0];
    y[i] = yi;
    const std::int64_t n = std::min(i + bw - 1, last) - i;
    double* target = sum.data() + i + 1;
    for (std::int64_t q = 0; q < n; ++q) target[q] += R[q + 1] * yi;
  }
  for (std::int64_t l = last; l >= 0; --l) {
    const double* R = K + l * bw;
    double acc = 0.0;
    for (std::int64_t q = std::min(l + bw - 1, last); q > l; --q) acc += R[q - l] * x[q];
    x[l] = (y[l] - acc) / R[0];
  }
}

// The fast substitution of `count` slots from `slot` on, which lie one
// system apart: y stays in NodeVectors, as the forward substitution of the
// elimination leaves it, x goes to NodeDisplacements3D.
void FastSubstitute(const Job& job, Results& r, std::int32_t slot, std::int32_t count) {
  const TEngineState3D& s = r.Engine3D;
  const std::int64_t n = s.LastDof3D + 1;
  if (n <= 0 || count <= 0) return;
  const double* K = r.SystemMatrix.data() + 1;
  const std::int64_t stride = NodeVectorIndex3D(job, 1, 0) - NodeVectorIndex3D(job, 0, 0);
  double* y = r.NodeVectors.data() + NodeVectorIndex3D(job, slot, 0);
  double* x = r.NodeDisplacements3D.data() + NodeVectorIndex3D(job, slot, 0);
  FastBandForward(K, n, s.BandWidth, y, count, stride);
  for (std::int32_t c = 0; c < count; ++c) std::copy_n(y + c * stride, n, x + c * stride);
  FastBandBackward(K, n, s.BandWidth, x, count, stride);
}

// Every base case from the factor in the band, by the fast kernels or the
// reference's.
void SubstituteAll(const Job& job, Results& r, bool fast) {
  TEngineState3D& s = r.Engine3D;
  if (fast) {
    if (s.LastDof3D >= 0) FastSubstitute(job, r, 0, job.BaseCaseCount);
    if (job.BaseCaseCount > 0) s.LoadCaseIndex = job.BaseCaseCount - 1;
    return;
  }
  for (std::int32_t c = 0; c < job.BaseCaseCount; ++c) {
    s.LoadCaseIndex = c;
    ReferenceSubstitute(job, r, c);
  }
}

// The band system as the factorisation receives it, for the check.
void KeepSystem(const Job& job, Results& r, KeptBandSystem& kept) {
  const TEngineState3D& s = r.Engine3D;
  double* f = r.NodeVectors.data();
  kept.Keep(r.SystemMatrix.data() + 1, s.LastDof3D + 1, s.BandWidth,
            [&](std::int64_t c) {
              return f + NodeVectorIndex3D(job, static_cast<std::int32_t>(c), 0);
            },
            job.BaseCaseCount);
}

// The check of the band's solution; a solution it refuses is zeroed and
// reported as a frame that cannot be solved (code "4"), as on the sparse
// path. With `retry` the reference elimination takes the kept band first.
bool CheckedBandSolution(const Job& job, Results& r, UserInterface& ui, const KeptBandSystem& kept,
                         bool retry) {
  TEngineState3D& s = r.Engine3D;
  double* K = r.SystemMatrix.data() + 1;
  const auto solution = [&](std::int64_t c) {
    return r.NodeDisplacements3D.data() + NodeVectorIndex3D(job, static_cast<std::int32_t>(c), 0);
  };
  if (kept.Check(K, solution)) return true;
  if (retry) {
    // The reference elimination decides, as where the fast factor gives up.
    kept.Restore(K, [&](std::int64_t c) {
      return r.NodeVectors.data() + NodeVectorIndex3D(job, static_cast<std::int32_t>(c), 0);
    });
    if (!ReferenceFactorise(r, ui)) return false;
    SpoilBandForTests(K, s.LastDof3D + 1, s.BandWidth);
    SubstituteAll(job, r, false);
    if (kept.Check(K, solution)) return true;
  }
  for (std::int64_t c = 0; c < job.BaseCaseCount; ++c)
    std::fill_n(solution(c), s.LastDof3D + 1, 0.0);
  ReportSolverFailure3D(s, ui, "4");
  return false;
}

}  // namespace

void ApplySupportsAndSprings3D(const Job& job, Results& r) {
  SupportsAndSprings(job, r, true);
}

bool FactoriseBandSystem3D(const Job& job, Results& r, UserInterface& ui,
                           const BandAssembly3D& assembleAgain) {
  bool fast = false;
  return Factorise(job, r, ui, assembleAgain, fast);
}

void SubstituteCase3D(const Job& job, Results& r, std::int32_t slot) {
  const TEngineState3D& s = r.Engine3D;
  if (s.LastDof3D < 0) return;
  if (FastPathPays(s.LastDof3D + 1, s.BandWidth))
    FastSubstitute(job, r, slot, 1);
  else
    ReferenceSubstitute(job, r, slot);
}

bool TooLittleMemoryForSystem3D(const Results& r, std::int64_t entries) {
  return TooLittleMemoryFor(entries - static_cast<std::int64_t>(r.SystemMatrix.capacity()));
}

bool BandFitsForReference3D(const Job& job, const Results& r) {
  const std::int64_t size = StiffnessMatrixSize3D(job.NodeCount, r.Engine3D.HalfBand3D);
  return size <= MaxStiffnessMatrixSize3D && !BandDoesNotFitForced3D() &&
         !TooLittleMemoryForSystem3D(r, size + 1);
}

bool SolveByReferenceBand3D(const Job& job, Results& r, UserInterface& ui,
                            const BandAssembly3D& assembleAgain) {
  TEngineState3D& s = r.Engine3D;
  s.SparsePath3D = false;
  s.Sparse3D.reset();
  bool tooBig = false;
  AllocMatrixP(r.SystemMatrix, StiffnessMatrixSize3D(job.NodeCount, s.HalfBand3D), tooBig);
  if (tooBig) {
    FreeResultArrays3D(r);
    HaltIfOutOfMemory(true, ui);
  }
  SetBandShape(job, s);
  if (!assembleAgain()) {
    s.Err = true;
    return false;
  }
  SupportsAndSprings(job, r, false);
  KeptBandSystem kept;
  KeepSystem(job, r, kept);
  if (!ReferenceFactorise(r, ui)) return false;
  SpoilBandForTests(r.SystemMatrix.data() + 1, s.LastDof3D + 1, s.BandWidth);
  ui.AppendLog(Text(3562));
  SubstituteAll(job, r, false);
  return CheckedBandSolution(job, r, ui, kept, false);
}

bool SolveBandSystem3D(const Job& job, Results& r, UserInterface& ui,
                       const BandAssembly3D& assembleAgain) {
  TEngineState3D& s = r.Engine3D;
  // The choice took the sparse factor: there is no band to solve.
  if (s.SparsePath3D && s.Sparse3D) return SolveSparseSystem3D(job, r, ui, assembleAgain);
  SetBandShape(job, s);
  ui.AppendLog(Text(3560));
  ApplySupportsAndSprings3D(job, r);
  ui.AppendLog(Text(3561));
  KeptBandSystem kept;
  KeepSystem(job, r, kept);
  bool fast = false;
  if (!Factorise(job, r, ui, assembleAgain, fast)) return false;
  SpoilBandForTests(r.SystemMatrix.data() + 1, s.LastDof3D + 1, s.BandWidth);
  ui.AppendLog(Text(3562));
  SubstituteAll(job, r, fast);
  return CheckedBandSolution(job, r, ui, kept, fast);
}

}  // namespace quorv
