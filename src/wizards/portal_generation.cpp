/*
 * Repeats a drawn plane portal at equal distances along one axis and joins neighbouring portals
 * with connecting beams. The input is checked first, and a refusal leaves both job and store
 * untouched. Nodes and beams are then written into the store from the chosen start numbers: all
 * portals first, the connecting beams after them. The job supplies the pattern throughout, so the
 * store is applied to it only at the end. Node and beam numbers are 1-based, while most arrays are
 * 0-based.
 */
#include "wizards/portal_generation.h"

#include <algorithm>
#include <cstddef>

namespace quorv {

namespace {

// Negative values become 0, so a number below 1 would land on the first slot; upper bounds are
// left to the caller.
std::size_t PortalIndex(std::int64_t k) { return static_cast<std::size_t>(std::max<std::int64_t>(k, 0)); }

// Takes the leading columns of the beam's property row, or all zeros if the job has no such row.
GeneratedBeamProps PortalBeamProps(const Job& job, std::int64_t beam) {
  GeneratedBeamProps p{};
  const std::size_t i = PortalIndex(beam - 1);
  if (i < job.BeamProps.PropertyRows.size())
    std::copy_n(job.BeamProps.PropertyRows[i].begin(), p.size(), p.begin());
  return p;
}

std::string PortalBeamDescription(const Job& job, std::int64_t beam) {
  const std::size_t i = PortalIndex(beam - 1);
  return i < job.BeamProps.Descriptions.size() ? job.BeamProps.Descriptions[i] : std::string();
}

PortalGenerationResult Refused(PortalOutcome outcome, int text) {
  PortalGenerationResult r;
  r.Outcome = outcome;
  r.TextNo = text;
  return r;
}

}  // namespace

PortalGenerationResult GeneratePortals(Job& job, GenerationStore3D& store,
                                       const std::vector<bool>& coupledNodes,
                                       std::int32_t couplingBeams,
                                       const PortalGenerationInput& input) {
  const std::int64_t n = std::max(job.NodeCount, 0);
  // The last c beams of the job are patterns for the connecting beams, not part of the portal.
  // With 5 beams and c = 2, beams 1 to 3 are repeated and 4 and 5 serve as patterns.
  const std::int64_t c = std::clamp<std::int64_t>(couplingBeams, 0, std::max(job.BeamCount, 0));
  const std::int64_t own = std::max(job.BeamCount, 0) - c;  // the portal's own beams
  const std::int64_t N = input.Count, s = input.StartNode, b = input.StartBeam;
  if (N < 1) return Refused(PortalOutcome::BadCount, PortalCountText);
  // At most one past the last stored node, so the numbering cannot get a gap.
  if (s < 1 || s > static_cast<std::int64_t>(store.NodeCount) + 1)
    return Refused(PortalOutcome::BadStartNode, PortalStartNodeText);
  if (b < 1 || b > static_cast<std::int64_t>(store.BeamCount) + 1)
    return Refused(PortalOutcome::BadStartBeam, PortalStartBeamText);
  // Only a drawn portal is repeated, never the frame the job holds.
  if (!store.JobHoldsDrawing || n < 1 || own < 1)
    return Refused(PortalOutcome::EmptyPortal, PortalEmptyText);
  // The connecting beams of one gap, in portal-node order.
  std::vector<std::int32_t> coupled;
  for (std::int64_t k = 1; k <= n; ++k)
    if (PortalIndex(k - 1) < coupledNodes.size() && coupledNodes[PortalIndex(k - 1)])
      coupled.push_back(static_cast<std::int32_t>(k));
  const std::int64_t nodes = s - 1 + N * n;
  // N portals have N - 1 gaps. With b = 1, N = 3, 3 own beams and 2 coupled nodes this gives 0 + 9
  // + 4 = 13 beams.
  const std::int64_t beams = b - 1 + N * own + (N - 1) * static_cast<std::int64_t>(coupled.size());
  if (nodes > MaxGeneratedNodes || beams > MaxGeneratedBeams)
    return Refused(PortalOutcome::TooLarge, GenerationTooLargeText);

  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  // The new totals replace the old ones, so a start number inside the stored range overwrites from
  // there and drops what lies beyond the new end.
  store.NodeCount = static_cast<std::int32_t>(nodes);
  store.BeamCount = static_cast<std::int32_t>(beams);
  std::array<double, 6> freeRow;
  freeRow.fill(FreeMarker);
  store.NodeCoords.resize(PortalIndex(nodes));
  // One row longer than the node count, because supports are indexed by the node number itself.
  store.NodeSupports.resize(PortalIndex(nodes) + 1, freeRow);
  store.BeamEnds.resize(PortalIndex(beams));
  store.BeamProps.resize(PortalIndex(beams));
  store.BeamDescriptions.resize(PortalIndex(beams));

  for (std::int64_t p = 1; p <= N; ++p) {
    const double at = input.Start + static_cast<double>(p - 1) * input.Distance;
    // Added to a portal node to get its generated number: with s = 1 and n = 4, node 3 of portal 2
    // becomes node 7.
    const std::int64_t offset = s - 1 + (p - 1) * n;
    for (std::int64_t k = 1; k <= n; ++k) {
      const std::array<double, 3>& xy = job.NodeCoords[PortalIndex(k - 1)];
      std::array<double, 3>& xyz = store.NodeCoords[PortalIndex(offset + k - 1)];
      // The portal's plane is turned to stand across the axis of repetition: 1 repeats along Y
      // with the drawn height as Z, 2 along Z, and other values along X.
      if (input.Direction == 1)
        xyz = {xy[0], at, xy[1]};
      else if (input.Direction == 2)
        xyz = {xy[0], xy[1], at};
      else
        xyz = {at, xy[0], xy[1]};
      // Only fixed and pinned feet are carried over; rollers and prescribed
      // values have no plain counterpart in the other plane.
      std::array<double, 6>& sup = store.NodeSupports[PortalIndex(offset + k)];
      // Resizing keeps old rows, so an overwritten node must be cleared of its former support.
      sup = freeRow;
      const std::array<double, 6>& d = job.NodeSupports[PortalIndex(k)];
      // Both plane displacements held means a foot: all three translations are fixed, and with the
      // rotation held too, all three rotations.
      if (d[0] == 0.0 && d[1] == 0.0) {
        sup[0] = sup[1] = sup[2] = 0.0;
        if (d[2] == 0.0) sup[3] = sup[4] = sup[5] = 0.0;
      }
    }
    for (std::int64_t j = 1; j <= own; ++j) {
      const std::size_t row = PortalIndex(b - 1 + (p - 1) * own + j - 1);
      const auto& ends = job.BeamNodes[PortalIndex(j - 1)];
      // An end outside the portal would join another portal's node.
      const auto end = [&](NodeNumber e) {
        return static_cast<std::int32_t>(e >= 1 && e <= n ? e + offset : 0);
      };
      store.BeamEnds[row] = {end(ends[0]), end(ends[1])};
      store.BeamProps[row] = PortalBeamProps(job, j);
      store.BeamDescriptions[row] = PortalBeamDescription(job, j);
    }
  }
  // Connecting beams start after the own beams of all portals; a single portal has no gap and gets
  // none.
  std::int64_t row = b - 1 + N * own;
  for (std::int64_t p = 1; p < N; ++p) {
    const std::int64_t offset = s - 1 + (p - 1) * n;
    // z restarts at 0 for each gap, so every gap reuses the same pattern beams, while row runs on.
    for (std::size_t z = 0; z < coupled.size(); ++z, ++row) {
      store.BeamEnds[PortalIndex(row)] = {static_cast<std::int32_t>(offset + coupled[z]),
                                         static_cast<std::int32_t>(offset + coupled[z] + n)};
      // The z-th connecting beam of the gap takes the z-th connecting row.
      store.BeamProps[PortalIndex(row)] = PortalBeamProps(job, own + static_cast<std::int64_t>(z) + 1);
      store.BeamDescriptions[PortalIndex(row)] =
          PortalBeamDescription(job, own + static_cast<std::int64_t>(z) + 1);
    }
  }
  ApplyGenerationStore(job, store);
  PortalGenerationResult r;
  // The next free numbers are the highest start values a following call accepts, so passing them
  // on appends to this result.
  r.NextNode = store.NodeCount + 1;
  r.NextBeam = store.BeamCount + 1;
  return r;
}

}  // namespace quorv
