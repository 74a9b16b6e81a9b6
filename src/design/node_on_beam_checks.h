// Whether a beam continues straight into a neighbouring beam over a plain
// joint (no third beam, no support, no spring at the shared node): the test
// by which the input check joins concrete beams into reinforcement chains,
// whose moment lines are then shifted as one member.
#pragma once

#include <cstdint>
#include <vector>

#include "model/job.h"

namespace quorv {

// 2D: the candidates are the tapered concrete beams. The first candidate
// whose node I is an end of `beam` is examined (Found when its far end lies
// on the beam's line within 0.001 of the beam's length and the joint is
// plain); when that fails and open[beam] is set (the caller's marks of the
// beams not yet in a chain, by beam number), the first candidate whose node
// J is an end of the beam. BeamA and BeamB are the candidates examined, -1
// where none; the first is returned even when it is not in line.
void NodeOnBeamCheck2D(const Job& job, std::int32_t beam, const std::vector<bool>& open,
                       bool& Found, std::int32_t& BeamA, std::int32_t& BeamB);

// 3D: the same with every other beam a candidate, the far end's full
// distance from the beam's line measured in space, and a joint plain when
// all six support components are free.
void NodeOnBeamCheck3D(const Job& job, std::int32_t beam, const std::vector<bool>& open,
                       bool& Found, std::int32_t& BeamA, std::int32_t& BeamB);

}  // namespace quorv
