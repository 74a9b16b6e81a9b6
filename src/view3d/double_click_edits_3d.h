// What a double click on the 3D picture edits, as logic the window and its
// two small windows call: the support and hinge removal at the cursor, the
// node-coordinate window's OK (move or delete the node), and the value
// window that edits one nodal force or one beam-load value. Every change
// that makes no Undo entry goes into the window's Cancel journal.
#pragma once

#include <cstdint>
#include <string>

#include "model/job.h"
#include "view3d/cancel_journal_3d.h"
#include "view3d/cursor_picks_3d.h"

namespace quorv {

struct EditHistory3D;
struct TData3Dplot;
struct TScreenPoints3D;

// The unit texts of the job's unit system: "[m]", "[kN]", "[kN.m]", "[kN/m]".
struct UnitTexts3D {
  std::string Length, Force, Moment, Distributed;
};
UnitTexts3D UnitTextsOf3D(const TUnitSystem& units);

// A box of the small windows read as a number: what ParseReal refuses, and
// anything not finite, reads 0.
double BoxValue3D(const std::string& text);

// ---- Removal at the cursor ----------------------------------------------------------------------

// Frees the six supports of the first node within `radius` of (x, y) (the
// positions as recorded, not clamped) and records it for Undo; the node, or
// 0 for none.
std::int32_t RemoveSupportAt3D(Job& job, const TScreenPoints3D& points, std::int32_t x, std::int32_t y,
                               std::int32_t radius, EditHistory3D& history);

// The hinge at the nearer end of the first beam under (x, y) becomes fixed
// ('V'); no Undo entry, a journal entry. The beam index (0-based), or -1.
std::int32_t RemoveHingeAt3D(Job& job, const TScreenPoints3D& points, std::int32_t x, std::int32_t y,
                             CancelJournal3D& journal);

// ---- The node-coordinate window -----------------------------------------------------------------

enum class NodeWindowResult3D { Moved, Deleted, UsedByBeam, NodeGone };

// OK of the window on node `node`: deleted (with every per-node datum, the
// beam ends renumbered) or moved to the three box values. A node no longer
// in the job changes nothing.
NodeWindowResult3D ApplyNodeWindow3D(Job& job, std::int32_t node, bool deleteNode, const std::string& x,
                                     const std::string& y, const std::string& z, CancelJournal3D& journal);

// ---- The value window ----------------------------------------------------------------------------

enum class ValueKind3D { Nodal, Point, Distributed };

// What the window edits, fixed when it opens.
struct ValueTarget3D {
  ValueKind3D Kind = ValueKind3D::Nodal;
  std::int32_t Index = 0;      // HitIndex3D
  std::int32_t CaseIndex = 0;  // the shown case (0-based)
  std::int32_t Direction = 0;  // RadioGroup1 item (3: all directions)
  char DirectionLetter = ' ';  // "X", "Y", "Z" forces, "x", "y", "z" moments
  char EndLetter = ' ';        // "I" or "J"
};

// The texts of the window; Valid false: the target lies outside the job
// and no window opens.
struct ValueWindowTexts3D {
  bool Valid = false;
  std::string Caption, Label1, Label2, LabelEffect1, Label4, Label5, Edit1;
};

// The letters the last paint recorded for index `index` of the kind.
ValueTarget3D ValueTargetOf3D(const TData3Dplot& plot, const CursorHits3D& hits, std::int32_t caseTab,
                              std::int32_t direction);
ValueWindowTexts3D ValueWindowTextsOf3D(const Job& job, const ValueTarget3D& target, bool valueIsGlobal,
                                        const std::string& pictureHint);

// The characters of a number in the picture's hint, in order.
std::string ValueFromHint3D(const std::string& hint);

// OK: writes `text`'s value into the one item; false when the item no
// longer exists (or, for a point load, all directions were chosen).
enum class ValueWrite3D { Written, AllDirections, ItemGone };
ValueWrite3D WriteValue3D(Job& job, const ValueTarget3D& target, const std::string& text,
                          CancelJournal3D& journal);

}  // namespace quorv
