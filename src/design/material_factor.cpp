#include "design/material_factor.h"

#include <array>
#include <cstddef>

namespace quorv {

namespace {

// By kind: solid, glulam, LVL, plywood, OSB, particle board, fibre board
// hard, medium, MDF.
constexpr std::array<double, 9> DefaultMaterialFactors{1.3, 1.25, 1.2, 1.2, 1.2,
                                                       1.3, 1.3,  1.3, 1.3};

}  // namespace

double GetMaterialFactor(const Job& job, std::int32_t beam) {
  if (beam < 1) return DefaultMaterialFactors[0];
  const auto i = static_cast<std::size_t>(beam - 1);
  const TStEig& p = job.BeamProps;
  if (i < p.TimberMaterialFactor.size() && p.TimberMaterialFactor[i] > 0.0)
    return p.TimberMaterialFactor[i];
  if (i < p.TimberMaterialKind.size()) {
    const auto& kinds = p.TimberMaterialKind[i];
    for (std::size_t k = 0; k < kinds.size(); ++k)
      if (kinds[k]) return DefaultMaterialFactors[k];
  }
  return DefaultMaterialFactors[0];
}

}  // namespace quorv
