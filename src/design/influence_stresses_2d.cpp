/*
 * Gives the two extreme fibre stresses of a beam section as a pair: axial stress minus bending
 * stress first, axial plus bending second. The factory at the end wraps At in a function object
 * that owns the working state the check routines need between calls.
 */
#include "design/influence_stresses_2d.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "design/ec3_check_2d.h"
#include "design/point_checks_2d.h"
#include "model/beam_section_2d.h"
#include "model/index_cast.h"

namespace quorv {

namespace {

struct InfluenceStressState {
  TBeamEvaluation2D evaluation;
  TPointCheckState2D checks;
  std::vector<TKnikKipMaatgevend> marks = std::vector<TKnikKipMaatgevend>(1);

  std::array<double, 2> At(const Job& job, std::int32_t b, double taperedHeight, double N,
                           double V, double M) {
    const TStEig& p = job.BeamProps;
    // Prismatic is indexed by the beam number itself, PropertyRows by the number less one. A beam
    // without a flag counts as prismatic.
    const bool prismatic = ClampedIndex(b) >= p.Prismatic.size() || p.Prismatic[ClampedIndex(b)];
    const PropertyRow& row = p.PropertyRows[ClampedIndex(b - 1)];
    TPointCheck2D r;
    if (prismatic) {
      // The fibre stresses do not depend on the check mode, so the elastic
      // routine gives them in the Eurocode 3 mode too; its unity is not used.
      UnityCheckAtPoint2D(job, evaluation, checks, b, 0, N, M, row[PropModulusAbove],
                          row[PropModulusUnder], BeamSection2D(row, prismatic).Area(), marks, r);
      return {r.SigmaN - r.SigmaAbove, r.SigmaN + r.SigmaUnder};
    }
    // Section modulus of a rectangle at the local height: width 0.2 and height 0.6 give 0.2 * 0.36
    // / 6 = 0.012.
    const double W = BeamSection2D(row, prismatic).Width() * taperedHeight * taperedHeight / 6.0;
    if (job.ElasticStressCheck) {
      StressesAtPoint2D(job, evaluation.Work, b, N, M, W, taperedHeight, r);
      return {r.SigmaN - r.SigmaM, r.SigmaN + r.SigmaM};
    }
    TTaperedCheck2D t;
    PlasticCheckTaperedPoint2D(job, b, taperedHeight, M, N, V, t);
    return {t.SigmaN - t.SigmaM, t.SigmaN + t.SigmaM};
  }
};

}  // namespace

MakeInfluenceStresses2D DesignInfluenceStresses2D() {
  return [] {
    // Created per call of the factory, so reports do not share state; copies of one returned
    // function do.
    auto state = std::make_shared<InfluenceStressState>();
    return InfluenceStresses2D([state](const Job& job, std::int32_t beam, double height,
                                       double N, double V, double M) {
      return state->At(job, beam, height, N, V, M);
    });
  };
}

}  // namespace quorv
