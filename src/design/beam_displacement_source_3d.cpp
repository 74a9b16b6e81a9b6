#include <algorithm>
#include <cmath>

#include "design/point_checks_3d.h"
#include "engine3d/displacement_lines_3d.h"

namespace quorv {

namespace {

double LargestAbsolute(const TKrachtsverdeling& line) {
  double m = 0.0;
  for (const double v : line) m = std::max(m, std::abs(v));
  return m;
}

// The lines are computed on the state's distributions of the case shown
// and are left out of the state: the check only reads them.
class DisplacementLinesSource3D final : public BeamDisplacementSource3D {
 public:
  bool LargestBeamDisplacements3D(const Job& job, const Results& results,
                                  const TBeamEvaluation3D& state, std::int32_t Beam,
                                  double& DeltaY, double& DeltaZ) override {
    DeltaY = DeltaZ = 0.0;
    if (Beam != state.Work.CurBeam) return false;
    TDisplacementCase3D shown{state.LoadCaseIndex, state.Work.ShownFactor,
                              state.Work.ShownCombination};
    if (!BeamDisplacementLines3D(job, results, state, shown, lines_)) return false;
    DeltaY = LargestAbsolute(lines_.DisplacementLineZ3D);
    DeltaZ = LargestAbsolute(lines_.DisplacementLineY3D);
    return true;
  }

 private:
  TBeamDisplacementLines3D lines_;
};

}  // namespace

BeamDisplacementSource3D& ComputeBeamDisplacements3D() {
  static DisplacementLinesSource3D source;
  return source;
}

}  // namespace quorv
