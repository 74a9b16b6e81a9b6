// The stiffness and mass matrices of an eigenfrequency analysis over the free
// degrees of freedom, kept sparse: entries are collected as the beams add
// them and summed per entry in that order, so that a dense copy holds
// exactly the sums a dense assembly would have made.
#pragma once

#include <cstdint>
#include <vector>

namespace quorv {

// Rows of entries (both triangles), columns ascending within a row.
class SparseSymmetric {
 public:
  // Collects entry (row, column) += value, 0-based.
  void Add(std::int32_t row, std::int32_t column, double value);
  // Sums the collected entries into rows for an n x n matrix (entries of
  // the same place in the order they came); the collection is released.
  void Finish(std::int32_t n);

  std::int32_t Size() const { return n_; }
  std::int64_t EntryCount() const { return static_cast<std::int64_t>(values_.size()); }
  // The entries collected and not yet finished.
  std::int64_t PendingCount() const { return static_cast<std::int64_t>(pending_.size()); }
  const std::vector<std::int64_t>& RowStart() const { return rowStart_; }
  const std::vector<std::int32_t>& Columns() const { return columns_; }
  const std::vector<double>& Values() const { return values_; }

  // y = A x (n entries each).
  void Times(const double* x, double* y) const;
  double Diagonal(std::int32_t row) const;
  // The largest sum of absolute values of a row (the 1-norm of a symmetric
  // matrix).
  double OneNorm() const;
  // Whether every entry is a finite number.
  bool AllFinite() const;
  // Writes the matrix into the n x n row-major rows `rows` (already zero).
  template <typename Rows>
  void CopyInto(Rows& rows) const {
    for (std::int32_t r = 0; r < n_; ++r)
      for (std::int64_t e = rowStart_[static_cast<std::size_t>(r)];
           e < rowStart_[static_cast<std::size_t>(r) + 1]; ++e)
        rows[r][columns_[static_cast<std::size_t>(e)]] = values_[static_cast<std::size_t>(e)];
  }

  void Clear();

 private:
  struct Pending {
    std::int32_t row;
    std::int32_t column;
    double value;
  };
  std::vector<Pending> pending_;
  std::int32_t n_ = 0;
  std::vector<std::int64_t> rowStart_;
  std::vector<std::int32_t> columns_;
  std::vector<double> values_;
};

}  // namespace quorv
