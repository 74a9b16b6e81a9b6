// The pass of the section routine over one 3D beam that both the per-beam
// report and the envelopes make for their reinforcement tables: the design
// lines about both axes, the biaxial factor at every place, then the
// reinforcement about each axis at the printed places on the factored lines.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "design/concrete_reinforcement.h"
#include "design/reinforcement_lines_3d.h"
#include "engine3d/beam_distribution_3d.h"
#include "model/job.h"
#include "model/results.h"
#include "model/user_interface.h"
#include "runcontrol/numerical_report_3d.h"

namespace quorv {

class ReinforcementPass3D {
 public:
  // The result at the printed place `place` about y (axis 0) or z (1).
  using PlaceResult =
      std::function<void(std::size_t axis, std::int32_t place, const ReinforcementResult3D& result)>;

  // One pass on the distributions of `e` for `division` intervals: the
  // moment lines shifted over the beam's chain when the job asks for it
  // (`cache` keeps the chains between passes, may be null), else the
  // moments themselves; every result goes to `atPlace`, axis y first.
  void Run(const Job& job, const Results& results, const TBeamEvaluation3D& e, UserInterface& ui,
           ReinforcementRoutine3D& section, std::int32_t beam, std::int32_t division,
           const std::vector<std::int32_t>& printed, TShiftedChainCache3D* cache,
           const PlaceResult& atPlace);
  // The biaxial factor the last pass found at place i.
  double BiaxialFactor(std::int32_t i) const;

 private:
  TShiftedLines3D linesY_, linesZ_;
  TKrachtsverdeling factored1_, factored2_;
  TReinforcementPlaces3D places_;
  TWapening3D rebar_;
};

}  // namespace quorv
