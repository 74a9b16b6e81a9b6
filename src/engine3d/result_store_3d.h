// The result arrays of a 3D calculation and the end-force store.
//
// Every array holds one block per result slot: slots 0 .. BaseCaseCount - 1
// are the base cases, slot BaseCaseCount the combined earthquake case or the
// combination being formed, and with ExtraCases3D = 1 one slot more. Node
// DOFs are numbered by internal position p of the node order, not by node
// number: Dof = 6 (p - 1) + k, k = 0..5 (ux, uy, uz, phix, phiy, phiz).
//
//   BeamEndForces (global axes)  1 + Comp + 12 (Beam - 1) + 12 BeamCount Case
//   NodeVectors, displacements   1 + Dof + 6 NodeCount Case
//
// After a run the front of SystemMatrix is the end-force store: 12 local
// end forces per beam per base case, (case c, beam b, end e, component k) at
// 0-based position 12 BeamCount (c - 1) + 12 (b - 1) + 6 e + k.
//
// The accessors take the slot first, then the beam number - 1 or the DOF. A
// negative argument is ignored on writing and reads as 0 (a node without a
// position can never reach another slot's entries); callers stay within
// the slots allocated.
#pragma once

#include <cstdint>

#include "model/job.h"
#include "model/results.h"
#include "model/user_interface.h"

namespace quorv {

// Entries of BeamEndForces (and of its eccentric twin):
// 12 BeamCount (BaseCaseCount + ExtraCases3D + 1) + 26.
std::int64_t BeamEndForceEntries3D(const Job& job, std::int32_t extraCases);
// Entries of NodeVectors, NodeVectorsEccentric and NodeDisplacements3D:
// 6 (NodeCount + 1) (BaseCaseCount + ExtraCases3D + 1) + 2.
std::int64_t NodeVectorEntries3D(const Job& job, std::int32_t extraCases);

inline std::int64_t BeamEndForceIndex3D(const Job& job, std::int64_t slot, std::int64_t beamIndex,
                                        std::int64_t comp) {
  return 1 + comp + 12 * beamIndex + 12 * std::int64_t{job.BeamCount} * slot;
}
inline std::int64_t NodeVectorIndex3D(const Job& job, std::int64_t slot, std::int64_t dof) {
  return 1 + dof + 6 * std::int64_t{job.NodeCount} * slot;
}

double GetBeamEndForce3D(const Job& job, const Results& r, std::int64_t slot,
                         std::int64_t beamIndex, std::int64_t comp);
void SetBeamEndForce3D(const Job& job, Results& r, std::int64_t slot, std::int64_t beamIndex,
                       std::int64_t comp, double value);
double GetBeamEndForceEcc3D(const Job& job, const Results& r, std::int64_t slot,
                            std::int64_t beamIndex, std::int64_t comp);
void SetBeamEndForceEcc3D(const Job& job, Results& r, std::int64_t slot, std::int64_t beamIndex,
                          std::int64_t comp, double value);
double GetNodeVector3D(const Job& job, const Results& r, std::int64_t slot, std::int64_t dof);
void SetNodeVector3D(const Job& job, Results& r, std::int64_t slot, std::int64_t dof, double value);
double GetNodeVectorEcc3D(const Job& job, const Results& r, std::int64_t slot, std::int64_t dof);
void SetNodeVectorEcc3D(const Job& job, Results& r, std::int64_t slot, std::int64_t dof,
                        double value);
double GetNodeDisplacement3D(const Job& job, const Results& r, std::int64_t slot, std::int64_t dof);
void SetNodeDisplacement3D(const Job& job, Results& r, std::int64_t slot, std::int64_t dof,
                           double value);

// Each sizes its arrays (the eccentric twins only with EccentricConnections3D)
// zero-filled for the slots of Results::Engine3D.ExtraCases3D. Too little
// memory: every 3D result array is released, then text 1598 and the end of
// the process (HaltIfOutOfMemory), so no partial result remains.
void AllocBeamEndForces3D(const Job& job, Results& r, UserInterface& ui);
void AllocNodeDisplacements3D(const Job& job, Results& r, UserInterface& ui);
void AllocNodeVectors3D(const Job& job, Results& r, UserInterface& ui);

// Releases the five result arrays.
void FreeResultArrays3D(Results& r);

// Copies the nodal loads of every base case into NodeVectors at their
// nodes' internal positions (the node order of Engine3D.Renumbering); the
// slots beyond the base cases are left as they are.
void PlaceNodalLoads3D(const Job& job, Results& r);

// The three allocations (end forces, displacements, node vectors), then
// the nodal loads at their internal positions; leaves LoadCaseIndex at
// BaseCaseCount - 1. The node order must be built first.
void InitResultArrays3D(const Job& job, Results& r, UserInterface& ui);

// Called before every append to the end-force store: makes SystemMatrix hold
// position EndForceCount3D, keeping every value. It grows geometrically, so
// that appending many values costs amortised constant time.
void EnsureEndForceStoreCapacity3D(Results& r, UserInterface& ui);

// Marks the end-force store of `r` as written: its version becomes a number
// no store of this process had before. Every writer calls it (the engine
// where it restarts or appends to the store, the earthquake slot, tests
// that fill a store by hand).
void BumpEndForceStoreVersion3D(Results& r);

}  // namespace quorv
