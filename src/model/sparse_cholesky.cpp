#include "model/sparse_cholesky.h"

#include <cblas.h>
#include <cholmod.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "model/band_cholesky.h"
#include "model/large_pages.h"
#include "model/processor_cores.h"

// libgomp's control of CHOLMOD's own parallel loops (CHOLMOD links it; no
// header of ours needs the rest of OpenMP).
extern "C" void omp_set_max_active_levels(int levels);

namespace quorv {

namespace {

std::atomic<std::int64_t> factorCount{0};

// The threads of the factorisation under way, which also first write its
// fresh large blocks (the factor).
std::atomic<int> touchThreads{1};

// CHOLMOD's allocations, on large pages where they are large (the factor).
void* LargeMalloc(std::size_t bytes) {
  void* p = std::malloc(bytes);
  AdviseLargePages(p, bytes);
  TouchInParallel(p, bytes, touchThreads);
  return p;
}
void* LargeCalloc(std::size_t count, std::size_t size) {
  void* p = std::calloc(count, size);
  if (size != 0 && count <= SIZE_MAX / size) {
    AdviseLargePages(p, count * size);
    TouchInParallel(p, count * size, touchThreads);
  }
  return p;
}
void* LargeRealloc(void* old, std::size_t bytes) {
  void* p = std::realloc(old, bytes);
  AdviseLargePages(p, bytes);
  return p;
}

// An upper triangle as CHOLMOD reads it, over our own arrays (never freed by
// it). The kind is said, not read from the values: an empty matrix's values
// may have no address and is still a real matrix.
cholmod_sparse UpperView(SparseUpperPattern& p, double* values, int xtype) {
  cholmod_sparse a{};
  a.nrow = a.ncol = static_cast<std::size_t>(p.n);
  a.nzmax = p.Rows.size();
  a.p = p.ColumnStart.data();
  a.i = p.Rows.data();
  a.x = values;
  a.stype = 1;
  a.itype = CHOLMOD_LONG;
  a.xtype = xtype;
  a.dtype = CHOLMOD_DOUBLE;
  a.sorted = true;
  a.packed = true;
  return a;
}

}  // namespace

struct SparseCholesky::Impl {
  cholmod_common common{};
  SparseUpperPattern pattern;
  std::vector<double> values;
  cholmod_factor* factor = nullptr;
  bool analysisOutOfMemory = false;
  bool numeric = false;
  double smallestPivot = 0.0;
  // CHOLMOD's solution and work vectors, kept between solves of one count.
  cholmod_dense* x = nullptr;
  cholmod_dense* y = nullptr;
  cholmod_dense* e = nullptr;

  Impl() {
    // The library's messages would go to standard output.
    SuiteSparse_config.printf_func = nullptr;
    SuiteSparse_config.malloc_func = LargeMalloc;
    SuiteSparse_config.calloc_func = LargeCalloc;
    SuiteSparse_config.realloc_func = LargeRealloc;
    cholmod_l_start(&common);
    common.print = 0;
    common.error_handler = nullptr;
    common.supernodal = CHOLMOD_SUPERNODAL;
    common.quick_return_if_not_posdef = true;
  }
  ~Impl() {
    FreeWork();
    FreeFactor();
    cholmod_l_finish(&common);
  }
  void FreeWork() {
    cholmod_l_free_dense(&x, &common);
    cholmod_l_free_dense(&y, &common);
    cholmod_l_free_dense(&e, &common);
  }
  void FreeFactor() {
    if (factor) cholmod_l_free_factor(&factor, &common);
    factor = nullptr;
    numeric = false;
  }

  cholmod_sparse Matrix() { return UpperView(pattern, values.data(), CHOLMOD_REAL); }

  // The diagonal entry of column j (its last row), 0 when it is not stored.
  double Diagonal(std::int64_t j) const {
    const std::int64_t end = pattern.ColumnStart[static_cast<std::size_t>(j) + 1];
    if (end == pattern.ColumnStart[static_cast<std::size_t>(j)]) return 0.0;
    return pattern.Rows[static_cast<std::size_t>(end - 1)] == j
               ? values[static_cast<std::size_t>(end - 1)]
               : 0.0;
  }

  // The smallest L_kk^2 / |A_pp| over the supernodes, p the row of A in
  // column k of the factor. A pivot whose diagonal is 0 counts as 0.
  double SmallestPivot() const {
    const auto* super = static_cast<const SuiteSparse_long*>(factor->super);
    const auto* pi = static_cast<const SuiteSparse_long*>(factor->pi);
    const auto* px = static_cast<const SuiteSparse_long*>(factor->px);
    const auto* perm = static_cast<const SuiteSparse_long*>(factor->Perm);
    const auto* lx = static_cast<const double*>(factor->x);
    double smallest = HUGE_VAL;
    for (std::size_t s = 0; s < factor->nsuper; ++s) {
      const SuiteSparse_long first = super[s], columns = super[s + 1] - first;
      const SuiteSparse_long rows = pi[s + 1] - pi[s];
      for (SuiteSparse_long c = 0; c < columns; ++c) {
        const double l = lx[px[s] + c * rows + c];
        const double diagonal = std::abs(Diagonal(perm[first + c]));
        // Written so that a pivot that is not a number counts as 0.
        const double ratio = diagonal > 0.0 && l * l >= 0.0 ? l * l / diagonal : 0.0;
        smallest = std::min(smallest, ratio);
      }
    }
    return smallest;
  }
};

SparseCholesky::SparseCholesky() : impl_(std::make_unique<Impl>()) {}

SparseCholesky::~SparseCholesky() = default;

bool SparseCholesky::SetPattern(SparseUpperPattern pattern) {
  Impl& m = *impl_;
  if (!(pattern == m.pattern)) {
    m.FreeWork();
    m.FreeFactor();
    m.analysisOutOfMemory = false;
    m.pattern = std::move(pattern);
  }
  m.numeric = false;
  try {
    m.values.assign(m.pattern.Rows.size(), 0.0);
  } catch (const std::bad_alloc&) {
    m.values.clear();
    return false;
  }
  return true;
}

const SparseUpperPattern& SparseCholesky::Pattern() const {
  return impl_->pattern;
}

std::int64_t SparseCholesky::Size() const {
  return impl_->pattern.n;
}

double* SparseCholesky::Values() {
  return impl_->values.data();
}

const double* SparseCholesky::Values() const {
  return impl_->values.data();
}

void SparseCholesky::ZeroValues() {
  std::fill(impl_->values.begin(), impl_->values.end(), 0.0);
}

namespace {

// The pattern of the matrix of blocks: block (I, J) is present when any
// entry of block column J has a row in block I.
SparseUpperPattern BlockPattern(const SparseUpperPattern& p, std::int64_t block) {
  SparseUpperPattern blocks;
  blocks.n = p.n / block;
  blocks.ColumnStart.assign(static_cast<std::size_t>(blocks.n) + 1, 0);
  std::vector<std::int64_t> seen(static_cast<std::size_t>(blocks.n), -1);
  for (std::int64_t J = 0; J < blocks.n; ++J) {
    const std::size_t first = blocks.Rows.size();
    for (std::int64_t j = J * block; j < (J + 1) * block; ++j)
      for (std::int64_t e = p.ColumnStart[static_cast<std::size_t>(j)];
           e < p.ColumnStart[static_cast<std::size_t>(j) + 1]; ++e) {
        const std::int64_t I = p.Rows[static_cast<std::size_t>(e)] / block;
        if (seen[static_cast<std::size_t>(I)] == J) continue;
        seen[static_cast<std::size_t>(I)] = J;
        blocks.Rows.push_back(I);
      }
    std::sort(blocks.Rows.begin() + static_cast<std::ptrdiff_t>(first), blocks.Rows.end());
    blocks.ColumnStart[static_cast<std::size_t>(J) + 1] =
        static_cast<std::int64_t>(blocks.Rows.size());
  }
  return blocks;
}

}  // namespace

bool SparseCholesky::Analyse(SparseOrdering ordering, std::int64_t block) {
  Impl& m = *impl_;
  if (m.factor) return true;
  m.analysisOutOfMemory = false;
  m.common.nmethods = 1;
  m.common.method[0].ordering = ordering == SparseOrdering::Metis ? CHOLMOD_METIS : CHOLMOD_AMD;
  m.common.postorder = true;
  cholmod_sparse a = m.Matrix();
  std::vector<SuiteSparse_long> order;
  if (block > 1 && m.pattern.n % block == 0 && m.pattern.n > 0) {
    // The ordering of the blocks' graph, each block's rows kept together:
    // the same fill for a matrix of full blocks, found on a graph block^2
    // times smaller.
    try {
      SparseUpperPattern blocks = BlockPattern(m.pattern, block);
      cholmod_sparse b = UpperView(blocks, nullptr, CHOLMOD_PATTERN);
      // Only the ordering of the blocks is wanted, not their factor's
      // structure: METIS as the analysis would call it, postordered.
      std::vector<SuiteSparse_long> perm(static_cast<std::size_t>(blocks.n));
      const bool ordered = ordering == SparseOrdering::Metis
                               ? cholmod_l_metis(&b, nullptr, 0, true, perm.data(), &m.common)
                               : cholmod_l_amd(&b, nullptr, 0, perm.data(), &m.common);
      if (ordered && m.common.status >= CHOLMOD_OK) {
        order.resize(static_cast<std::size_t>(m.pattern.n));
        for (std::int64_t k = 0; k < blocks.n; ++k)
          for (std::int64_t c = 0; c < block; ++c)
            order[static_cast<std::size_t>(k * block + c)] =
                perm[static_cast<std::size_t>(k)] * block + c;
      }
    } catch (const std::bad_alloc&) {
      order.clear();
    }
  }
  if (!order.empty()) {
    m.common.method[0].ordering = CHOLMOD_GIVEN;
    m.factor = cholmod_l_analyze_p(&a, order.data(), nullptr, 0, &m.common);
  } else {
    m.factor = cholmod_l_analyze(&a, &m.common);
  }
  if (!m.factor || m.common.status < CHOLMOD_OK) {
    m.analysisOutOfMemory =
        m.common.status == CHOLMOD_OUT_OF_MEMORY || m.common.status == CHOLMOD_TOO_LARGE;
    m.FreeFactor();
    return false;
  }
  return true;
}

bool SparseCholesky::Analysed() const {
  return impl_->factor != nullptr;
}

bool SparseCholesky::AnalysisRanOutOfMemory() const {
  return impl_->analysisOutOfMemory;
}

double SparseCholesky::FactorEntries() const {
  const cholmod_factor* f = impl_->factor;
  return f ? static_cast<double>(f->is_super ? f->xsize : f->nzmax) : 0.0;
}

double SparseCholesky::FactorFlops() const {
  return impl_->factor ? impl_->common.fl : 0.0;
}

std::uint64_t SparseCholesky::FactorBytes() const {
  const cholmod_factor* f = impl_->factor;
  if (!f) return 0;
  const std::uint64_t doubles = (f->is_super ? f->xsize + f->maxcsize : f->nzmax) + 2 * f->n;
  // The update matrices' relative indices and CHOLMOD's integer workspace.
  return 8 * doubles + 8 * 4 * static_cast<std::uint64_t>(f->n);
}

SparseFactorOutcome SparseCholesky::Factorise(double guard, int threads) {
  Impl& m = *impl_;
  m.numeric = false;
  m.smallestPivot = 0.0;
  if (!m.factor && !Analyse()) return SparseFactorOutcome::OutOfMemory;
  const int blas =
      threads > 0 ? threads
                  : SparseSolverThreads(FactorFlops(), MachineFreeCores());
  openblas_set_num_threads(blas);
  // CHOLMOD's own parallel loops stay on one thread (see SparseSolverThreads).
  omp_set_max_active_levels(0);
  cholmod_sparse a = m.Matrix();
  touchThreads = blas;
  const int done = cholmod_l_factorize(&a, m.factor, &m.common);
  touchThreads = 1;
  ++factorCount;
  if (m.common.status == CHOLMOD_NOT_POSDEF) return SparseFactorOutcome::NotPositive;
  if (!done || m.common.status < CHOLMOD_OK) return SparseFactorOutcome::OutOfMemory;
  m.numeric = true;
  m.smallestPivot = m.pattern.n > 0 ? m.SmallestPivot() : HUGE_VAL;
  return m.smallestPivot > guard ? SparseFactorOutcome::Accepted : SparseFactorOutcome::WithinGuard;
}

double SparseCholesky::SmallestRelativePivot() const {
  return impl_->smallestPivot;
}

bool SparseCholesky::Factorised() const {
  return impl_->numeric;
}

bool SparseCholesky::Solve(double* b, std::int64_t count, std::int64_t stride) {
  Impl& m = *impl_;
  const std::int64_t n = m.pattern.n;
  if (!m.numeric) return false;
  if (n <= 0 || count <= 0) return true;
  std::vector<double> packed(static_cast<std::size_t>(n * count));
  for (std::int64_t c = 0; c < count; ++c) std::copy_n(b + c * stride, n, packed.data() + c * n);
  cholmod_dense rhs{};
  rhs.nrow = static_cast<std::size_t>(n);
  rhs.ncol = static_cast<std::size_t>(count);
  rhs.nzmax = packed.size();
  rhs.d = rhs.nrow;
  rhs.x = packed.data();
  rhs.xtype = CHOLMOD_REAL;
  rhs.dtype = CHOLMOD_DOUBLE;
  if (!cholmod_l_solve2(CHOLMOD_A, m.factor, &rhs, nullptr, &m.x, nullptr, &m.y, &m.e, &m.common)) {
    // Only an allocation can fail here: the right-hand sides are left as
    // they were, for the caller's residual check or its own test.
    return false;
  }
  const auto* x = static_cast<const double*>(m.x->x);
  for (std::int64_t c = 0; c < count; ++c)
    std::copy_n(x + c * static_cast<std::int64_t>(m.x->d), n, b + c * stride);
  return true;
}

void SparseCholesky::Multiply(const double* x, double* y) const {
  const Impl& m = *impl_;
  const std::int64_t n = m.pattern.n;
  std::fill_n(y, n, 0.0);
  for (std::int64_t j = 0; j < n; ++j)
    for (std::int64_t e = m.pattern.ColumnStart[static_cast<std::size_t>(j)];
         e < m.pattern.ColumnStart[static_cast<std::size_t>(j) + 1]; ++e) {
      const std::int64_t i = m.pattern.Rows[static_cast<std::size_t>(e)];
      const double a = m.values[static_cast<std::size_t>(e)];
      y[i] += a * x[j];
      if (i != j) y[j] += a * x[i];
    }
}

double SparseCholesky::InfinityNorm() const {
  const Impl& m = *impl_;
  const std::int64_t n = m.pattern.n;
  std::vector<double> sums(static_cast<std::size_t>(std::max<std::int64_t>(n, 0)), 0.0);
  for (std::int64_t j = 0; j < n; ++j)
    for (std::int64_t e = m.pattern.ColumnStart[static_cast<std::size_t>(j)];
         e < m.pattern.ColumnStart[static_cast<std::size_t>(j) + 1]; ++e) {
      const auto i = static_cast<std::size_t>(m.pattern.Rows[static_cast<std::size_t>(e)]);
      const double a = std::abs(m.values[static_cast<std::size_t>(e)]);
      sums[i] += a;
      if (i != static_cast<std::size_t>(j)) sums[static_cast<std::size_t>(j)] += a;
    }
  return sums.empty() ? 0.0 : *std::max_element(sums.begin(), sums.end());
}

void SparseCholesky::ReleaseFactor() {
  Impl& m = *impl_;
  m.FreeWork();
  m.numeric = false;
  // Back to the symbolic factor: the values go, the structure stays.
  if (m.factor && m.factor->xtype != CHOLMOD_PATTERN &&
      !cholmod_l_change_factor(CHOLMOD_PATTERN, true, true, true, true, m.factor, &m.common))
    m.FreeFactor();
}

int SparseSolverThreads(double flops, int freeCores) {
  return flops >= ThreadedSparseFlops ? std::clamp(freeCores, 1, MaxSparseBlasThreads) : 1;
}

std::int64_t SparseFactorCount() {
  return factorCount.load();
}

}  // namespace quorv
