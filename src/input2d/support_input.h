// The supports of a 2D frame as the supports grid shows and edits them, and
// the sloping roll supports with their angles.
//
// Per node three components: dX and dY in the length unit, dPhi in radians;
// 1.1e28 is free, 0 fixed, anything else a prescribed displacement. A node
// with its roll mark set is a sloping roll support (dX 0, dY and dPhi free)
// whose rolling direction is NodeRollAngle; the mark wins at every
// assignment. The grid shows node n in row n + 1: dX, dY and dPhi in degrees
// (8.5, above 1e20 the free text 1858), or for a roll support texts 1859,
// 1860 and the angle in degrees (8.3, "  ???" for 1e20 or more).
//
// Every function that changes supports leaves the calculation's copies
// (CalcSupports, CalcRollAngle) equal to them for nodes 1 .. NodeCount: the
// plastic-hinge plots compare them, and a difference draws a released
// rotation that the user never entered.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/job.h"

namespace quorv {

class InputGrid;

// Sizes NodeSupports (free components), NodeRollSupport and NodeRollAngle
// (no angle) to NodeCount + 1; existing values stay.
void SizeSupportArrays(Job& job);
// Copies the components and the angles of nodes 1 .. NodeCount into
// CalcSupports and CalcRollAngle (sized NodeCount + 1).
void CopySupportsToCalculation(Job& job);

// The texts of columns 1 .. 3 of node n's row.
std::array<std::string, 3> SupportRowTexts(const Job& job, std::int32_t node);
// A roll angle (radians) in degrees with width 8 and 3 decimals, or "  ???".
std::string RollAngleText(double angle);

// The assignment of the supports grid to the model: every node that has a
// row in `grid` (row n + 1) is read; nodes without a row keep their values.
void AssignSupports(Job& job, const InputGrid& grid);

enum class SupportChoice { Fixed, Pinned, Free, Roll };
// A choice box applied to the node number typed in it; returns the node, or
// 0 when the text names no node 1 .. NodeCount (nothing changes then).
// Fixed, pinned and free clear the roll mark, so that the node gets what was
// chosen; the roll choice sets only the mark (the components follow at the
// next assignment).
std::int32_t ApplySupportChoice(Job& job, SupportChoice choice, const std::string& text);

// Every component of every node free; the roll marks stay until the next
// assignment reads the free letters.
void MakeAllNodesFree(Job& job);

// OK of the roll-support angle dialog for node `picked` (number - 1):
// with `remove` the node becomes free with angle 0 and no mark, otherwise it
// takes the typed angle (degrees). `recordUndo` gets the node while the
// angle is still in degrees, then the angle is turned into radians. False
// (nothing changed) when `picked` names no node.
bool ApplyRollAngleDialog(Job& job, std::int32_t picked, bool remove, const std::string& angleText,
                          const std::function<void(std::int32_t)>& recordUndo);
// The dialog's edit text: the node's angle in degrees (width 7, 3 decimals)
// when below 1e20, else "0.000".
std::string RollAngleDialogText(const Job& job, std::int32_t picked);

// What the supports window gives back on Cancel.
struct SupportSnapshot {
  std::int32_t NodeCount = 0;
  std::vector<std::array<double, 3>> Components;  // by number
  std::vector<double> Angles;                     // by number
  std::vector<bool> RollMarks;                    // by number - 1
};
SupportSnapshot TakeSupportSnapshot(Job& job);
// Restores the nodes the snapshot and the job both have. The node count
// itself stays: the node window may have added nodes meanwhile, and a count
// put back without their coordinates and beams would break the job.
void RestoreSupportSnapshot(Job& job, const SupportSnapshot& snapshot);

}  // namespace quorv
