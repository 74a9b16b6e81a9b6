// Influence lines of a 2D frame: the order of the lines and of the moving
// load system, the beam length a place is measured on, and the cut model
// the tied-node solver computes them on.
//
// The cut model (PrepareInfluenceLines): every beam that carries an
// influence line is cut at each of its places into pieces; each cut gets two
// coincident nodes tied by T = I, and three base cases per line impose a
// unit relative jump across the cut along the beam, across it and in
// rotation. By Mueller-Breslau the three deflected shapes are the influence
// lines of N, V and M at the cross-section. It works on the calculation's
// copy of the job; the entered frame is kept in Results for the report.
#pragma once

#include <cstdint>
#include <functional>

#include "model/job.h"
#include "model/results.h"
#include "model/user_interface.h"

namespace quorv {

inline constexpr std::int32_t MaxInfluenceLines = 50;

// The length of `beam` between its end points, the eccentric offsets added
// when EccentricConnectionsPresent; 0 for a beam outside 1..BeamCount.
double InfluenceBeamLength(const Job& job, std::int32_t beam);

// Lines 1..InfluenceLineCount sorted by beam, then by place within a beam
// (exchange sorts), then every line equal to the one before it removed;
// `removed` runs once per removed line (may be empty).
void SortInfluenceLines(Job& job, const std::function<void()>& removed = {});
// Loads 1..LoadSystemCount sorted by place, each keeping its value.
void SortLoadSystem(Job& job);

// The copies of the beam and node data that the cut changes.
void SaveGeometryForInfluenceLines(Job& job, TInfluenceLineGeometry2D& saved);

// Cuts `job` (the calculation's copy) for its influence lines; the entered
// frame goes to results.InfluenceGeometry2D. False, with the message shown,
// when the cut model would have more than 65,535 nodes or beams; a band of
// the tied solver beyond its limit gives 2410 and ends the program, as the
// solver itself would, but before any result array is allocated.
bool PrepareInfluenceLines(Job& job, Results& results, UserInterface& ui);

}  // namespace quorv
