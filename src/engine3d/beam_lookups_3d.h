// Small look-ups that several of the 3D engine's files make alike: one
// definition each, so that files compiled together in one batch do not
// define them twice.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/job.h"

namespace quorv {

// Loads and offsets smaller than this count as none.
inline constexpr double Tiny = 1e-28;

// Stands for a subgrade constant that is not positive.
inline constexpr double ZeroSubgradeConstant = 1e-10;

// Whether `beam` is a beam number of the job with its nodes stored.
inline bool BeamInJob(const Job& job, std::int32_t beam) {
  return beam >= 1 && beam <= job.BeamCount &&
         static_cast<std::size_t>(beam) <= job.BeamNodes.size();
}

// The hinge codes of `beam`, none for a beam the job does not hold.
inline TBeamHingeCodes3D CodesOf(const Job& job, std::int32_t beam) {
  const auto b = static_cast<std::size_t>(beam - 1);
  return beam >= 1 && b < job.BeamHingeCodes3D.size() ? job.BeamHingeCodes3D[b]
                                                      : TBeamHingeCodes3D{};
}

// The entry of case c and beam b of a per-case table, null outside it.
template <typename T>
const T* Entry(const std::vector<std::vector<T>>& v, std::size_t c, std::size_t b) {
  return c < v.size() && b < v[c].size() ? &v[c][b] : nullptr;
}

}  // namespace quorv
