// Shifted moment lines and the reduced shear-force line of concrete beams:
// for the bending reinforcement the moment line is widened by the effective
// depth (each value carried over the shift distance towards smaller
// moments), separately for the positive and the negative moments; for the
// shear reinforcement the shear force near the ends of a member is taken at
// a distance of twice the effective depth (EN 1992-1-1 6.2.2 (6)). Beams
// that continue one another in a straight line (a reinforcement chain) are
// shifted as one member, so that the lines cross the joints.
#pragma once

#include <cstdint>
#include <vector>

#include "design/moment_line_shift.h"
#include "engine2d/beam_distribution_2d.h"
#include "model/job.h"
#include "model/results.h"
#include "model/user_interface.h"

namespace quorv {

struct TShiftedLines2D {
  TKrachtsverdeling PositiveLine, NegativeLine, ShearLine;
};

// The lines of the chain formed last, so that asking for every beam of a
// chain in one pass forms them once: kept for the job, the results (and
// their end-force version), the chain, the places and the shown case they
// were formed for.
struct TShiftedChainCache {
  const Job* ForJob = nullptr;
  const Results* ForResults = nullptr;
  std::int64_t Version = -1;
  std::int32_t Places = -1;
  std::vector<std::int32_t> Chain;    // along the member
  std::vector<std::int32_t> Members;  // in beam order
  bool ShowBaseCases = false;
  std::int32_t ShownBaseCase = 0, ShownCombination = 0;
  double ShownFactor = 0.0;
  std::vector<double> P, Q, V;
};

// The beams of the reinforcement chain of `beam` in the order they follow
// one another along the member; just the beam when it is in no chain (its
// combination entry not above 0, or no partner).
std::vector<std::int32_t> ReinforcementChain2D(const Job& job, std::int32_t beam);

// The shifted lines of `beam` from its moment line M and shear line V (the
// caller's, at places 0..DivisionCount of `state`): plain copies when the
// job's moment shift is off; otherwise over the beam's chain, the other
// beams of the chain evaluated for the shown case of `state` in a state of
// their own (the caller's distributions are not touched), which needs
// `results` and `messages`. False, and `out` untouched, for a beam outside
// the job, lines shorter than the places, a chain without results to
// evaluate it, or a property or reinforcement row missing. With `cache` the
// lines of a chain of several beams are formed once for all its beams.
bool ShiftedMomentLines2D(const Job& job, Results* results, UserInterface* messages,
                          const TBeamEvaluation2D& state, std::int32_t beam,
                          const TKrachtsverdeling& M, const TKrachtsverdeling& V,
                          TShiftedLines2D& out, TShiftedChainCache* cache = nullptr);

}  // namespace quorv
