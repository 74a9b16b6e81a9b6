/*
 * Finds a beam's timber factor in two steps: a positive value entered for the beam wins, and
 * otherwise the beam's kind flags choose an entry in a table of defaults.
 */
#include "model/material_factor.h"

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
  // A beam whose first set flag is number 1 gets 1.25; one beyond the end of the kind list gets
  // entry 0, 1.3.
  return DefaultMaterialFactors[static_cast<std::size_t>(TimberMaterialKindOf(job, beam))];
}

int TimberMaterialKindOf(const Job& job, std::int32_t beam) {
  const auto& kinds = job.BeamProps.TimberMaterialKind;
  // The test for numbers below 1 comes first, since beam 0 would turn into a huge unsigned index.
  if (beam < 1 || static_cast<std::size_t>(beam - 1) >= kinds.size()) return 0;
  const auto& flags = kinds[static_cast<std::size_t>(beam - 1)];
  for (std::size_t k = 0; k < flags.size(); ++k)
    if (flags[k]) return static_cast<int>(k);
  return 0;
}

}  // namespace quorv
