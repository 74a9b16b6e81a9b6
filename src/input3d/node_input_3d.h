// The rules of the 3D node coordinate window that need no window: the node
// pairs that lie on one another, the end nodes of beams pointed back into
// the node list, and the step generator of coordinates.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "model/job.h"
#include "model/user_interface.h"

namespace quorv {

// The pairs of nodes 1..NodeCount that coincide within one thousandth of
// the extent of all nodes per axis, first node ascending, then second.
// The node arrays are sized for NodeCount first.
std::vector<std::pair<std::int32_t, std::int32_t>> CoincidentNodes3D(const Job& job);

// The coordinate window's search: any coincident pair clears
// `coordinatesEntered`. With `ask` every pair is put to the user in order
// (508 for a job of fewer than 3 nodes, else the question 3883 a 506 b 3884)
// until a Yes, which ends the search: true then, and the caller merges.
bool AskCoincidentNodes3D(const Job& job, bool ask, UserInterface& ui, bool& coordinatesEntered);

// Every end node of beams 1..BeamCount above NodeCount becomes NodeCount
// (BeamNodes sized BeamCount + 1 first).
void ClampBeamEndNodes3D(Job& job);

// The step generator: coordinate `axis` (0 X, 1 Y, 2 Z) of nodes
// beginNode..endNode becomes start, start + step, ... with the step added
// once per node.
struct StepGeneration3D {
  int axis = 0;
  std::int32_t beginNode = 1;
  std::int32_t endNode = 1;
  double start = 0.0;
  double step = 0.0;
};

// The failed checks as (text number, full text), in the order they are
// reported: 1008 begin >= end, 1010 begin < 1, 1011 end < 1, 3166 begin
// above NodeCount, 3167 end above NodeCount (both with the count, width 3).
std::vector<std::pair<int, std::string>> CheckStepGeneration3D(const StepGeneration3D& g,
                                                               std::int32_t nodeCount);

// Every failed check is reported (the warning beep first when `sound`); then
// nothing is written. Otherwise the coordinates are written and the text
// number of the message to show is returned (1126, 1127, 3168); 0 on failure.
int GenerateStepNodes3D(Job& job, const StepGeneration3D& g, UserInterface& ui, bool sound);

}  // namespace quorv
