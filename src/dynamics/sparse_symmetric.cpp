/*
 * Builds a sparse matrix from single contributions and then answers products and norms from it.
 * Add collects them in pending_, and Finish sorts and sums them into compressed rows, which the
 * numeric methods read. Finish must therefore follow the last Add; a later Finish rebuilds from
 * new contributions alone. Times reads just the stored entries of a row, so both triangles have to
 * be added.
 */
#include "dynamics/sparse_symmetric.h"

#include <algorithm>
#include <cmath>

namespace quorv {

void SparseSymmetric::Add(std::int32_t row, std::int32_t column, double value) {
  pending_.push_back({row, column, value});
}

void SparseSymmetric::Finish(std::int32_t n) {
  n_ = std::max(n, 0);
  const auto rows = static_cast<std::size_t>(n_);
  // Counting sort by row keeps the order of arrival within a row; a stable
  // sort by column then keeps it within an entry, so each sum is formed in
  // the order a dense assembly forms it.
  std::vector<std::int64_t> start(rows + 1, 0);
  // Counting one place ahead turns the counts into row starts: rows 0, 2, 0 give 0, 2, 0, 1 and,
  // summed, 0, 2, 2, 3. Rows must lie in 0 to n - 1.
  for (const Pending& p : pending_) ++start[static_cast<std::size_t>(p.row) + 1];
  for (std::size_t r = 0; r < rows; ++r) start[r + 1] += start[r];
  std::vector<Pending> byRow(pending_.size());
  {
    std::vector<std::int64_t> next(start.begin(), start.end() - 1);
    for (const Pending& p : pending_) byRow[static_cast<std::size_t>(next[static_cast<std::size_t>(p.row)]++)] = p;
  }
  pending_.clear();
  pending_.shrink_to_fit();

  rowStart_.assign(rows + 1, 0);
  columns_.clear();
  values_.clear();
  columns_.reserve(byRow.size() / 2 + 1);
  values_.reserve(byRow.size() / 2 + 1);
  for (std::size_t r = 0; r < rows; ++r) {
    const auto first = byRow.begin() + start[r], last = byRow.begin() + start[r + 1];
    std::stable_sort(first, last,
                     [](const Pending& a, const Pending& b) { return a.column < b.column; });
    // Equal columns are now adjacent and merge into one entry. A sum of zero, as from 1.5 and
    // -1.5, stays stored.
    for (auto it = first; it != last;) {
      const std::int32_t column = it->column;
      double sum = 0.0;
      for (; it != last && it->column == column; ++it) sum += it->value;
      columns_.push_back(column);
      values_.push_back(sum);
    }
    rowStart_[r + 1] = static_cast<std::int64_t>(values_.size());
  }
}

// x and y must be different arrays, since y is written while later rows still read x.
void SparseSymmetric::Times(const double* x, double* y) const {
  for (std::int32_t r = 0; r < n_; ++r) {
    double s = 0.0;
    for (std::int64_t e = rowStart_[static_cast<std::size_t>(r)];
         e < rowStart_[static_cast<std::size_t>(r) + 1]; ++e)
      s += values_[static_cast<std::size_t>(e)] * x[columns_[static_cast<std::size_t>(e)]];
    y[r] = s;
  }
}

double SparseSymmetric::Diagonal(std::int32_t row) const {
  const auto first = columns_.begin() + rowStart_[static_cast<std::size_t>(row)];
  const auto last = columns_.begin() + rowStart_[static_cast<std::size_t>(row) + 1];
  // The binary search depends on the ascending columns that Finish leaves in a row.
  const auto it = std::lower_bound(first, last, row);
  return it != last && *it == row ? values_[static_cast<std::size_t>(it - columns_.begin())] : 0.0;
}

// Sums along rows, which for a symmetric matrix equals the largest column sum.
double SparseSymmetric::OneNorm() const {
  double norm = 0.0;
  for (std::int32_t r = 0; r < n_; ++r) {
    double s = 0.0;
    for (std::int64_t e = rowStart_[static_cast<std::size_t>(r)];
         e < rowStart_[static_cast<std::size_t>(r) + 1]; ++e)
      s += std::abs(values_[static_cast<std::size_t>(e)]);
    norm = std::max(norm, s);
  }
  return norm;
}

// Looks at merged and pending values, so it works before and after Finish.
bool SparseSymmetric::AllFinite() const {
  for (const double v : values_)
    if (!std::isfinite(v)) return false;
  for (const Pending& p : pending_)
    if (!std::isfinite(p.value)) return false;
  return true;
}

void SparseSymmetric::Clear() {
  *this = SparseSymmetric();
}

}  // namespace quorv
