/*
 * Corrects the earthquake response, by direction, for the mass that the combined modes leave out.
 * MissingMassTerm takes the static parts of those modes from the full static response and scales
 * the rest by a design acceleration; AppendMissingMassTerm then joins the result to the arrays of
 * the quake. The modal response must have filled the tables and those arrays first.
 */
#include "dynamics/missing_mass_3d.h"

#include <algorithm>
#include <cmath>

#include "dynamics/design_spectrum.h"
#include "model/index_cast.h"

namespace quorv {

MissingMassTerm3D MissingMassTerm(const Job& job, const Results& r,
                                  const ModalResponseTables3D& tables, std::int32_t modes,
                                  const std::array<std::vector<double>, 3>& staticResponse,
                                  const ModeShareVerdict& verdict) {
  MissingMassTerm3D term;
  const std::int32_t nodes = std::max(job.NodeCount, 0);
  term.Displacements.assign(PlainIndex(nodes) + 1, {});
  modes = std::min(modes, tables.Modes);
  // The smaller of the two sizes keeps j inside both ModeShapes and Period, which are indexed
  // below without a further check.
  const std::vector<std::int32_t> active =
      ModesWithEigenvalue(r.DynWork, modes, std::min(r.ModeShapes.size(), tables.Period.size()));
  // The shortest period combined bounds every mode left out.
  double last = 0.0;
  for (const std::int32_t j : active) {
    const double T = tables.Period[PlainIndex(j)];
    if (T > 0.0 && (last == 0.0 || T < last)) last = T;
  }
  for (std::size_t d = 0; d < 3; ++d) {
    const auto& u = staticResponse[d];
    if (!verdict.WithMass[d] || verdict.Share[d] >= ModalMassShareWanted || u.empty()) continue;
    term.Added[d] = true;
    term.LeftOut[d] = std::max(1.0 - verdict.Share[d], 0.0);
    term.Acceleration[d] = LargestDesignAcceleration(job.Earthquake, d == 2, last);
    const std::size_t c = d + 1;
    for (std::int32_t k = 1; k <= nodes; ++k) {
      double rest = PlainIndex(k) < u.size() ? u[PlainIndex(k)] : 0.0;
      // Less the static part of each combined mode: Gamma phi / omega^2.
      for (const std::int32_t j : active) {
        const auto& shape = r.ModeShapes[PlainIndex(j)];
        const double phi =
            PlainIndex(k) < shape.size() && c < shape[PlainIndex(k)].size() ? shape[PlainIndex(k)][c] : 0.0;
        // DynWork holds 1/omega^2, with mode j at entry j - 1. With Gamma 1.5, 1/omega^2 0.002 and
        // phi 0.8 the mode takes 0.0024 off the static value.
        rest -= tables.Gamma[PlainIndex(j)][c] * std::abs(r.DynWork[PlainIndex(j - 1)]) * phi;
      }
      term.Displacements[PlainIndex(k)][c] = term.Acceleration[d] * rest;
    }
  }
  return term;
}

void AppendMissingMassTerm(TAardbeving& quake, const MissingMassTerm3D& term, std::int32_t modes) {
  const std::size_t entry = PlainIndex(modes) + 1;
  quake.ModalDisplacements.resize(entry + 1);
  quake.ModalDisplacements[entry] = term.Displacements;
  auto& rho = quake.ModalCorrelation;
  rho.resize(entry + 1);
  for (auto& row : rho) row.resize(entry + 1, 0.0);
  rho[entry][entry] = 1.0;
  // A second call for the same response would add the squares again. A combined 3 and a term of 4
  // give 5; the direction counts from 0 in the combined array and from 1 in the term.
  for (std::size_t k = 1; k < quake.CombinedDisplacements.size() && k < term.Displacements.size();
       ++k)
    for (std::size_t d = 0; d < 3; ++d)
      if (term.Added[d])
        quake.CombinedDisplacements[k][d] =
            std::hypot(quake.CombinedDisplacements[k][d], term.Displacements[k][d + 1]);
  quake.EarthquakeModesUsed = modes + 1;
}

}  // namespace quorv
