// Import of a frame drawn in a CAD program, from a DXF drawing in its text
// form. Every line segment (LINE entities, 2D and lightweight polylines, 3D
// polylines, recognised by their subclass markers) becomes a beam between two
// nodes; nodes on the same spot are merged; the drawing's length unit is
// compared with the job's.
//
// The drawing is read whole, into a drawing of its own, before anything of
// the job changes: a file that cannot be read, holds a malformed number or
// no usable segment changes nothing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/job.h"
#include "model/user_interface.h"

namespace quorv {

// Texts of the import.
inline constexpr int TextDxfCannotOpen = 1428;
inline constexpr int TextDxfUnitUnsupported1 = 1429;
inline constexpr int TextDxfUnitUnsupported2 = 1430;
inline constexpr int TextDxfSiInImperialJob = 1431;
inline constexpr int TextDxfImperialInSiJob = 1432;
inline constexpr int TextDxfNoSegments = 1441;
inline constexpr int TextDxfTooLarge = 9450;
inline constexpr int TextDxfFactorNotPositive = 3717;
inline constexpr int TextDxfFactorApplied = 3718;

struct DxfDrawing {
  // X, Y, Z of every node, by number - 1.
  std::vector<std::array<double, 3>> Nodes;
  // Node numbers (1-based) of every beam's ends.
  std::vector<std::array<std::int32_t, 2>> Beams;
  // $INSUNITS, the last one found; 0 without one.
  std::int32_t InsUnits = 0;
  bool Is3D() const;
};

// The four passes over the text. Throws JobFileError with the text layer's
// "Invalid numeric input" and its line for a group code that is no integer
// or a coordinate that is no finite number, and "Read beyond end of file"
// for a file that ends between a code and its value. Nodes are not shared.
DxfDrawing ParseDxf(std::string_view bytes);

// Merges the nodes that lie within the coincidence tolerances (one
// thousandth of the extent per axis; Z only in 3D) as the job's merge does:
// a group becomes its lowest-numbered node, the rest renumbered in order.
void MergeDrawingNodes(DxfDrawing& drawing);

// Reads the file whole and merges its nodes. The messages shown: 1428 when
// it cannot be opened, the parse error (naming the file and the line), 1441
// without a usable segment, 9450 when the nodes or beams would pass 65535.
// Nothing is returned then.
std::optional<DxfDrawing> ReadDxfDrawing(const std::string& fileName, UserInterface& ui);

// Puts the drawing into the job: the unit questions and the scaling, the job
// kind from the Z values, the free supports and rigid, prismatic beams of the
// new numbers (all numbers with newJob, else those above the job's counts),
// the 2D Y negated. Returns true when the drawing has no unit, so that the
// factor window is to be offered.
bool ApplyDxfDrawing(DxfDrawing drawing, Job& job, bool newJob, UserInterface& ui);

// The factor window's OK: multiplies X and Y (and Z in 3D) of every node by
// the factor, when the job has more than one node (the window then plots
// the geometry and shows 3718). False, with 3717, when the
// factor is not a number above 0 or would make a coordinate infinite; the
// job is then unchanged.
bool ScaleImportedCoordinates(Job& job, std::string_view factorText, UserInterface& ui);

}  // namespace quorv
