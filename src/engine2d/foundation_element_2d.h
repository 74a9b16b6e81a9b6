// A beam on an elastic (Winkler) foundation: its exact bending stiffness
// from the homogeneous solution of E I w'''' + k w = 0, and the equivalent
// end loads of linearly varying loads on it.
#pragma once

#include <array>
#include <cstdint>

#include "engine2d/beam_stiffness_2d.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/user_interface.h"

namespace quorv {

using Matrix4 = std::array<std::array<double, 4>, 4>;

// The bending stiffness on (vI, phiI, vJ, phiJ) in local axes of a beam of
// bending stiffness ei, length L and subgrade constant k (force per unit
// length per unit deflection), with the released ends of hingeCode (code 1
// only when kJ is rigid, code 2 only when kI is rigid, code 3 always) and
// the flexural connection springs kI, kJ in (0, 1e20) in series. False when
// the end matrix has a zero pivot.
bool FoundationBendingStiffness2D(double ei, double k, double L, std::uint8_t hingeCode, double kI,
                                  double kJ, Matrix4& k4);

// The element of beam `beam`, foundation entry `entry`, in global axes into
// k. With LoadTermsMode its self weight (base case 1) and the distributed
// loads on it of every case are added as equivalent end loads. False, after
// code 1 has been reported, when the element cannot be formed.
bool FoundationElement2D(Job& job, ProgramState& state, UserInterface& ui, std::int32_t beam,
                         std::int32_t entry, const TBeamGeometry2D& g, const TElementData2D& d,
                         ElementMatrix2D& k);

// The equivalent end loads of one load varying linearly from p1 at I to p2
// at J in direction phi (radians, global) on a foundation beam, added for
// base case LoadCaseIndex.
void FoundationLoadTerms2D(const Job& job, Results& results, std::int32_t beam,
                           const TBeamGeometry2D& g, const Matrix4& k4, double k, double phi,
                           double p1, double p2);

}  // namespace quorv
