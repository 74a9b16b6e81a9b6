// The symbols the 3D window shows with the frame in every plot kind: the
// lattice of the model box, the global axes, the local beam axes, the
// bedding lines of beams on an elastic foundation, the supports, the
// spring-supported nodes and the beam-end hinges. Every symbol is a set of
// segments drawn through Draw3DBeam with a two-letter kind; its size is a
// fraction of the model diagonal, so it keeps its proportion to the frame at
// any zoom. The job is only read: a missing support row is free, a missing
// or unknown hinge code is rigid, an entry naming a node or beam outside the
// job is skipped.
#pragma once

#include <cstdint>
#include <vector>

#include "render3d/render_context_3d.h"

namespace quorv {

// The diagonal of ModelBox3D.
double ModelDiagonal3D(const Render3DContext& ctx);

// Beam `beam` (1-based) is drawn in this pass (its plot ends are set).
bool BeamShown3D(const Render3DContext& ctx, std::int32_t beam);

// Both points moved by the beam's eccentric offset interpolated at
// `fraction` of its length (node I 0, node J 1); nothing for a beam without
// offsets.
void ShiftByEccentricity3D(const Render3DContext& ctx, std::int32_t beam, double fraction,
                           Point3D& a, Point3D& b);

// The lattice grids (geometry and eigenmode plots with the lattice on, not
// while a single lattice plane is shown), the global axes, the local axes
// of the shown beams (with the setting on) and their bedding lines.
void DrawLatticeAxesBedding3D(Render3DContext& ctx);
// Pinned nodes as a fuchsia pyramid, fixed nodes as a black cube, else one
// square and stem per fixed component; every node, shown or not.
void DrawSupportSymbols3D(Render3DContext& ctx);
// One red segment per non-zero spring constant of each node's last entry.
void DrawSpringNodeSymbols3D(Render3DContext& ctx);
// A navy circle at 5 % (node I) or 95 % (node J) of every beam with a hinge
// code 1-7 at that end.
void DrawHingeSymbols3D(Render3DContext& ctx);

// For each node number, the entry (1-based) of its last spring entry, 0 none.
std::vector<std::int32_t> SpringEntryOfNodes3D(const Job& job);

}  // namespace quorv
