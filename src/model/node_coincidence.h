// Which nodes of a job lie on one another: the input checks report them and
// the node edits merge them.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "model/job.h"

namespace quorv {

// Per axis one thousandth of the extent of all node coordinates (Z only
// when !Is2D; TolZ is 0 then).
void CoincidenceTolerances(const Job& job, double& TolX, double& TolY, double& TolZ, bool Is2D);

// The pairs of distinct nodes whose coordinates differ per axis by at most
// the tolerance (Z only when !Is2D), first node ascending, then second. A
// grid of tolerance-sized cells keeps this near linear in NodeCount.
std::vector<std::pair<std::int32_t, std::int32_t>> CoincidentNodePairs(const Job& job, double TolX,
                                                                       double TolY, double TolZ,
                                                                       bool Is2D);

// The node that stands for n's group, where parent[k] is the node k joined
// (itself for a group's own node); the path is halved on the way.
std::int32_t CoincidenceGroupRoot(std::vector<std::int32_t>& parent, std::int32_t n);

}  // namespace quorv
