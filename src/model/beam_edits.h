// Changes of the beam list that the beam-position window, the subdivision
// window, the geometry editors and the wall meshing share: inserting and
// deleting a beam, splitting one into two, and copying the property data of
// one beam to another.
//
// Inserting or deleting a beam moves every per-beam datum with its beam,
// whatever the job switches say (data not in use does no harm when it moves,
// and left in place it would belong to another beam once its switch is on
// again), renumbers the beam loads of every case and every other reference
// to a beam by number (spring-supported beams, influence lines, the chosen
// output beams), so that nothing names a beam above `BeamCount`.
//
// Every operation checks its arguments before it changes anything and
// leaves the job exactly as it was when it refuses or fails; they return
// false then.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <vector>

#include "model/job.h"

namespace quorv {

struct ProgramState;
class UserInterface;

// Beam numbers are 16-bit in the load records; a job holds at most this many.
inline constexpr std::int32_t MaxBeamCount = 65535;

// Inserts a new beam at number `position` (1 .. count); `count` is the beam
// count after the insertion (BeamCount becomes it). Beams from `position` up
// move up by one. The new beam runs from node 1 to node 1, is prismatic, is
// rigidly connected, carries no loads and otherwise takes the section and
// check data of the beam that now follows it (appended at the end: the
// entries a new beam of the count box gets).
bool InsertBeam2D(Job& job, ProgramState& state, std::int32_t count, std::int32_t position);
bool InsertBeam3D(Job& job, ProgramState& state, std::int32_t count, std::int32_t position);

// Deletes beam `beam` (1 .. oldCount) with its loads; `oldCount` is the beam
// count before (BeamCount becomes oldCount - 1). Later beams move down by one;
// every load list keeps its order.
bool DeleteBeam2D(Job& job, ProgramState& state, std::int32_t oldCount, std::int32_t beam);
bool DeleteBeam3D(Job& job, ProgramState& state, std::int32_t oldCount, std::int32_t beam);

// Puts beam `from` (1-based) of `source`, a copy of this job taken before
// the beam was deleted, back at number `position` (1 .. BeamCount + 1):
// inserted with InsertBeam2D, then given every per-beam datum of the source
// beam and its loads of every base case. False, and nothing changed, when
// either number is outside its list.
bool RestoreBeamFromJob2D(Job& job, ProgramState& state, std::int32_t position, Job& source,
                          std::int32_t from);

// Splits the beam with index `index` (number - 1) at distance `x` from its
// end at node I: a new node NodeCount + 1 on the beam's axis, the beam ending
// there, and a new beam BeamCount + 1 from the new node to the former node J
// with a copy of the beam's data. The connection at the former node J goes
// with it to the new beam; the parts meet rigidly at the new node. Both parts stay on the former axis when
// the beam has eccentric ends: the shortened beam ends at the new node
// without offset, the new beam starts there without offset and keeps the
// former offset at J. The loads are shared out so that the frame carries
// the same loading (in 2D only in a static job without influence lines).
// Refused: an index outside the beam list, end nodes outside the node list,
// a beam of length 0, a non-finite x, or a job already at MaxNodeCount nodes
// or MaxBeamCount beams.
bool SplitBeam2D(Job& job, std::int32_t index, double x);
bool SplitBeam3D(Job& job, std::int32_t index, double x);
// SplitBeam3D without the copy of the whole job, for a split of a large
// frame on a mouse click: the same refusals are checked first, then the job
// is changed in place.
bool SplitBeamInPlace3D(Job& job, std::int32_t index, double x);

// Copies the property data of beam index `src` to beam index `dst` (both
// number - 1; nothing happens when either is negative), the arrays holding
// `count` rows at least. A tapered destination takes the height at distance
// x of the source's length l, and the source's height at J becomes it.
void CopyBeamRow2D(Job& job, std::int32_t count, std::int32_t src, std::int32_t dst, double l,
                   double x);
// As CopyBeamRow2D for a 3D beam, with `dst` the destination's number
// (1-based). Besides the copy: the destination's offsets are cleared, and a
// spring-supported source makes the destination spring-supported with its
// moduli. The supports of a node the caller creates are the caller's to free.
void CopyBeamRow3D(Job& job, std::int32_t count, std::int32_t src, std::int32_t dst);

// The 3D arbitrary loads of base case `caseIndex` (0-based) when beam index
// `index` of length `l` is cut at `l1` and its part beyond goes to beam
// index `newIndex`.
void SplitArbitraryLoads3D(Job& job, std::int32_t caseIndex, std::int32_t index,
                           std::int32_t newIndex, double l, double l1);

// Splits beam `beam` (1-based) at the existing node `node` that lies on it,
// as SplitBeam2D/3D does at the distance of the node's projection: the beam
// keeps node I and ends at the node, the new beam BeamCount + 1 runs from
// the node to the former node J. Refused (nothing changes): an end node of
// the beam, a projection outside the beam, a beam of length 0, or the split
// refusals above.
bool SplitBeamAtNode2D(Job& job, std::int32_t beam, std::int32_t node);
bool SplitBeamAtNode3D(Job& job, std::int32_t beam, std::int32_t node);

// Splits beam `firstBeam` (1-based) at point p (Z ignored in 2D) with a new
// node, p given on the beam's axis between its end points. The second beam
// is split at the new node afterwards by the crossing search and keeps its
// own properties. Refused as SplitBeamAtNode2D/3D.
bool SplitBeamAtPoint2D(Job& job, std::int32_t firstBeam, std::int32_t secondBeam,
                        const std::array<double, 3>& p);
bool SplitBeamAtPoint3D(Job& job, std::int32_t firstBeam, std::int32_t secondBeam,
                        const std::array<double, 3>& p);

// The length of beam `beam` (1-based) between its end points: its nodes'
// coordinates plus, when the job's eccentric connections are present
// (EccentricConnectionsPresent in 2D, EccentricConnections3D in 3D), its
// offsets; whatever the kind of calculation. -1 when the beam or one of its
// nodes is outside the lists.
double BeamEndPointLength(const Job& job, std::int32_t beam);

// Every datum of one 3D beam, so that a beam deleted by the graphical editor
// comes back exactly: the entries of every per-beam array and per-case array
// in a fixed order, and its entries in the lists that name beams by number
// (point loads with their list positions, spring-supported beams, the chosen
// output beams). Entries of the 2D load lists, which a 3D job does not use,
// are dropped with the beam as DeleteBeam3D drops them.
struct BeamRecord3D {
  std::int32_t Beam = 0;  // number when taken
  std::vector<std::any> Values;
  struct PointLoad {
    std::size_t Case = 0, Direction = 0, Position = 0;
    TPuntBel3D Load;
  };
  std::vector<PointLoad> PointLoads;
  struct Spring {
    std::size_t Position = 0;
    std::array<double, 3> Moduli{};
  };
  std::vector<Spring> Springs;
  std::vector<std::size_t> OutputPositions;
};

// The record of beam `beam` (1 .. BeamCount); an empty record (Beam 0) outside.
BeamRecord3D TakeBeamRecord3D(const Job& job, const ProgramState& state, std::int32_t beam);

// Deletes the listed beams (numbers, each once, in 1 .. BeamCount) in one pass
// over the per-beam data, in place; later beams move down and every list that
// names beams is renumbered as DeleteBeam3D does. False, and nothing changed,
// for a number outside the list or named twice.
bool DeleteBeamsInPlace3D(Job& job, ProgramState& state, const std::vector<std::int32_t>& beams);

// Inserts the beam of `record` at number `position` (1 .. BeamCount + 1) in
// place with every datum it had; later beams move up. Its list entries go
// back to the positions they held, less the entries of `missing` (records
// deleted with it and not yet back) that lay before them. False, and
// nothing changed, for a position outside the list or a record taken from a
// job with another shape (other case count).
bool InsertBeamRecord3D(Job& job, ProgramState& state, std::int32_t position,
                        const BeamRecord3D& record,
                        const std::vector<const BeamRecord3D*>& missing = {});

// Gives beam `record.Beam` (still in the list) every datum of the record:
// its list entries are replaced by the record's.
bool SetBeamRecord3D(Job& job, ProgramState& state, const BeamRecord3D& record);

}  // namespace quorv
