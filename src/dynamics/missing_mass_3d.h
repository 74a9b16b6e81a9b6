// The static term of the earthquake response for the mass that the
// combined modes leave out (the missing-mass or residual-mode correction).
// A frame too large for every mode combines its lowest modes; where those
// carry less than 90 % of a direction's mass, most often the vertical one,
// whose mass moves in the columns' axial modes far above thousands of
// others, the response of the rest would be missing. That rest is the
// static response to the load R = M r - sum_j Gamma_j M phi_j of the
// direction (r its unit translation of every node):
//   K^-1 R = K^-1 M r - sum_j Gamma_j phi_j / omega_j^2,
// scaled by the largest design acceleration over the periods 0 up to the
// last combined mode's (every mode left out lies below that period, so the
// scale is on the safe side), and combined with the modal response as an
// independent term, by the square root of the sum of squares. Where the
// left-out modes lie in the flat range of the spectrum it adds exactly what
// they would have added together.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "dynamics/earthquake_mode_share.h"
#include "dynamics/modal_response_3d.h"
#include "model/job.h"
#include "model/program_state.h"

namespace quorv {

struct MissingMassTerm3D {
  // By direction X, Y, Z: whether the term is added, the share of the
  // direction's mass that the combined modes leave out, and the design
  // acceleration the term is scaled by.
  std::array<bool, 3> Added{};
  std::array<double, 3> LeftOut{};
  std::array<double, 3> Acceleration{};
  // [node][1..3] (1-based by node, entry 0 unused), as a mode's modal
  // displacements: in each direction that direction's translation.
  std::vector<std::array<double, 4>> Displacements;
  bool Any() const { return Added[0] || Added[1] || Added[2]; }
};

// The term of a response of the lowest `modes` modes (`tables` from the
// modal response of those modes, their shapes and eigenvalues in `r`), for
// each direction that has mass and of which the modes carry less than 90 %
// (`verdict`), from the static response K^-1 M r of the eigen run (by
// direction and node; an empty direction adds no term).
MissingMassTerm3D MissingMassTerm(const Job& job, const Results& r,
                                  const ModalResponseTables3D& tables, std::int32_t modes,
                                  const std::array<std::vector<double>, 3>& staticResponse,
                                  const ModeShareVerdict& verdict);

// Puts the term into the modal arrays of `quake` after its `modes` modes,
// as one more entry of each per-mode array that correlates with no mode:
// ModalDisplacements gets entry modes + 1, ModalCorrelation a row and a
// column with 1 on the diagonal and 0 elsewhere, CombinedDisplacements the
// root of the sum of the squares, and EarthquakeModesUsed counts the entry,
// so that every CQC over the per-mode arrays takes the term in.
void AppendMissingMassTerm(TAardbeving& quake, const MissingMassTerm3D& term, std::int32_t modes);

}  // namespace quorv
