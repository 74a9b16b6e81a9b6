// Copying by drag and drop in the 3D window: the properties of one beam onto
// another, the beam loads of the chosen kind, or the nodal loads of one node
// onto another. Every copy pushes the history entries Undo takes it back by.
#pragma once

#include <array>
#include <cstdint>

#include "model/job.h"
#include "view3d/cursor_picks_3d.h"

namespace quorv {

class UserInterface;
struct EditHistory3D;

// Description, the first 13 values of the property row (the 14th stays),
// section code, moduli, stress limits and design data of beam `source` onto
// beam `target` (1-based); nothing outside 1..BeamCount.
void CopyBeamPropertyRow3D(Job& job, std::int32_t source, std::int32_t target);

// The load kinds of the four load-kind buttons.
enum class CopyLoadKind3D { Distributed = 0, Point = 1, Temperature = 2, Arbitrary = 3 };

// Distributed and temperature loads do not depend on the length; the others
// need lengths (with the eccentric ends) within 1 % of their sum.
bool SameBeamLength3D(const Job& job, std::int32_t source, std::int32_t target, CopyLoadKind3D kind);

// The copy of the loads of `kind` in base case `caseIndex` (0-based) with
// the load direction `direction` (0 X, 1 Y, 2 Z, 3 all) that files the
// history entries. A source without such loads shows its message and
// reports failure.
struct BeamLoadCopy3D {
  CopyLoadKind3D Kind = CopyLoadKind3D::Distributed;
  std::int32_t CaseIndex = 0;
  std::int32_t Direction = 0;
};
bool CopyBeamLoads3D(Job& job, std::int32_t source, std::int32_t target, const BeamLoadCopy3D& copy,
                     EditHistory3D& history, UserInterface& ui);

// Any of the six nodal loads of `node` non-zero in case `caseIndex`.
bool NodeHasLoads3D(const Job& job, std::int32_t node, std::int32_t caseIndex);
// The six nodal loads of `source` onto `target` in case `caseIndex`, which
// becomes the job's load case; one history entry per non-zero value.
void CopyNodalLoads3D(Job& job, std::int32_t source, std::int32_t target, std::int32_t caseIndex,
                      EditHistory3D& history);

// ---- The drop ---------------------------------------------------------------------------------

struct DropInput3D {
  bool RightButton = false;
  bool MultiDragCursor = false;  // the screen cursor shows the multi-drag cursor
  bool Sounds = false;
  bool KindDown = false;         // one of the load-kind buttons is down
  BeamLoadCopy3D Loads;
};

// What the window does after the copy.
struct DropOutcome3D {
  bool ResetView = false;       // right button: selection cleared, zoom reset
  bool Copied = false;          // the job changed
  bool LoadsCopied = false;     // loads copied: the zoom reset and a repaint
  bool NodalLoadsCopied = false;  // the nodal-load window rebuilds its grid
};

// The drop after a drag (the release of the button): the copy between two
// different existing beams or nodes, then the drag ended.
DropOutcome3D DropCopy3D(Job& job, CursorHits3D& hits, const DropInput3D& in, EditHistory3D& history,
                         UserInterface& ui);

}  // namespace quorv
