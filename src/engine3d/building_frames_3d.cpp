/*
 * Fills Job structures with 3D frames, either one element at a time or as a whole regular
 * building. The builder keeps one Job and grows its arrays with each added node or beam, so a node
 * or beam must exist before supports, loads, hinges or offsets refer to it. The building generator
 * sets the counts first, sizes the arrays once and then writes into them. Both routes write beams
 * through the same function. Renumbering works on a finished Job and rewrites its node references
 * in place.
 */
#include "engine3d/building_frames_3d.h"

#include <random>
#include <utility>
#include <vector>

namespace quorv {

void SetBeam3D(Job& job, std::int32_t beam, std::int32_t nodeI, std::int32_t nodeJ,
               const TSection3D& section) {
  const auto b = static_cast<std::size_t>(beam - 1);
  job.BeamNodes[b] = {static_cast<NodeNumber>(nodeI), static_cast<NodeNumber>(nodeJ)};
  // 'V' is none of the release codes "1" to "7", so both ends count as rigid.
  job.BeamHingeCodes3D[b] = {'V', 'V'};
  job.SectionCode3D[b] = 'B';
  PropertyRow& row = job.BeamProps.PropertyRows[b];
  row[Prop3EModulus] = section.E;
  row[Prop3ShearModulus] = section.G;
  row[Prop3Area] = section.A;
  row[Prop3Ixx] = section.It;
  row[Prop3Iyy] = section.Iy;
  row[Prop3Izz] = section.Iz;
  row[Prop3Beta] = section.Beta;
  row[Prop3ShearFactorY] = section.ShapeY;
  row[Prop3ShearFactorZ] = section.ShapeZ;
  row[Prop3Warping] = section.Iw;
}

FrameBuilder3D::FrameBuilder3D(std::int32_t baseCases) {
  job_.FrameMode = FrameMode3D;
  job_.BaseCaseCount = baseCases;
  job_.EnteredBaseCaseCount = baseCases;
  SetNodeArrayLengths(job_);
  SetBeamArrayLengths(job_);
  SetCaseArrayLengths(job_);
}

// The count is raised before the arrays are sized, because the length functions take their sizes
// from the job. The case arrays follow as well, since every load row holds six values per node.
std::int32_t FrameBuilder3D::Node(double x, double y, double z) {
  ++job_.NodeCount;
  SetNodeArrayLengths(job_);
  job_.NodeCoords[static_cast<std::size_t>(job_.NodeCount - 1)] = {x, y, z};
  SetCaseArrayLengths(job_);
  return job_.NodeCount;
}

std::int32_t FrameBuilder3D::Beam(std::int32_t nodeI, std::int32_t nodeJ,
                                  const TSection3D& section) {
  ++job_.BeamCount;
  SetBeamArrayLengths(job_);
  SetBeam3D(job_, job_.BeamCount, nodeI, nodeJ, section);
  return job_.BeamCount;
}

void FrameBuilder3D::Support(std::int32_t node, const std::array<double, 6>& components) {
  // Supports are indexed by the node number itself, while coordinates use the number minus 1.
  job_.NodeSupports[static_cast<std::size_t>(node)] = components;
}

void FrameBuilder3D::Fix(std::int32_t node) {
  Support(node, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
}

void FrameBuilder3D::Spring(std::int32_t node, const std::array<double, 6>& constants) {
  ++job_.SpringNodeCount;
  // Spring entries start at 1 and entry 0 stays unused; the constants likewise occupy columns 1 to
  // 6.
  const auto j = static_cast<std::size_t>(job_.SpringNodeCount);
  job_.SpringNodes.Nodes.resize(j + 1);
  job_.SpringNodes.Constants.resize(j + 1);
  job_.SpringNodes.Nodes[j] = node;
  for (std::size_t k = 0; k < 6; ++k) job_.SpringNodes.Constants[j][k + 1] = constants[k];
}

void FrameBuilder3D::Hinges(std::int32_t beam, char codeI, char codeJ) {
  job_.BeamHingeCodes3D[static_cast<std::size_t>(beam - 1)] = {codeI, codeJ};
}

void FrameBuilder3D::WarpingCode(std::int32_t beam, char code) {
  job_.SectionCode3D[static_cast<std::size_t>(beam - 1)] = code;
}

void FrameBuilder3D::Eccentric(std::int32_t beam, const std::array<double, 6>& offsets) {
  job_.EccentricConnections3D = true;
  job_.BeamEccentricities[static_cast<std::size_t>(beam - 1)] = offsets;
}

void FrameBuilder3D::Foundation(std::int32_t beam, double ky, double kz) {
  // Foundation entries are 0-based, unlike the springs: the old count is the new entry's index.
  const auto e = static_cast<std::size_t>(job_.SpringBeamCount++);
  job_.SpringBeamsPresent = true;
  job_.SpringBeams.resize(e + 1);
  job_.SpringBeams.Beams[e] = beam;
  job_.SpringBeams.Moduli[e] = {0.0, ky, kz};
}

void FrameBuilder3D::NodalLoad(std::int32_t caseNo, std::int32_t node,
                               const std::array<double, 6>& loads) {
  auto& row = job_.NodalLoads[static_cast<std::size_t>(caseNo - 1)];
  // Loads add up over repeated calls. Node 3, component 2 lands at 6 * 2 + 2 = 14.
  for (std::size_t k = 0; k < 6; ++k) row[6 * static_cast<std::size_t>(node - 1) + k] += loads[k];
}

Job BuildingFrame3D(std::int32_t nx, std::int32_t ny, std::int32_t nz, double bay, double storey) {
  TSection3D column;  // a heavy H column
  column.A = 1.5e-2;
  column.It = 2.5e-6;
  column.Iy = 2.5e-4;
  column.Iz = 9e-5;
  TSection3D beam;  // an I beam
  beam.A = 8e-3;
  beam.It = 5e-7;
  beam.Iy = 2.3e-4;
  beam.Iz = 1.3e-5;

  // Build the counts first and fill the arrays once: a builder call per
  // node would resize the arrays every time.
  Job job;
  job.FrameMode = FrameMode3D;
  const std::int32_t perFloor = (nx + 1) * (ny + 1);
  job.NodeCount = perFloor * (nz + 1);
  // Each storey has one column per grid point plus the beams of its upper floor. With nx = 2, ny =
  // 1, nz = 3: perFloor is 6, so 3 * (6 + 4 + 3) = 39 beams and 24 nodes.
  job.BeamCount = nz * (perFloor + nx * (ny + 1) + ny * (nx + 1));
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  // Numbers run along X first, then Y, then up. With nx = 2 and ny = 1, node(1, 1, 2) is 12 + 3 +
  // 1 + 1 = 17.
  const auto node = [&](std::int32_t i, std::int32_t j, std::int32_t k) {
    return k * perFloor + j * (nx + 1) + i + 1;
  };
  for (std::int32_t k = 0; k <= nz; ++k)
    for (std::int32_t j = 0; j <= ny; ++j)
      for (std::int32_t i = 0; i <= nx; ++i)
        job.NodeCoords[static_cast<std::size_t>(node(i, j, k) - 1)] = {i * bay, j * bay,
                                                                       k * storey};
  for (std::int32_t n = 1; n <= perFloor; ++n) job.NodeSupports[static_cast<std::size_t>(n)] = {};

  // The loops below must add exactly BeamCount beams, because SetBeam3D does not check its index.
  std::int32_t b = 0;
  const auto add = [&](std::int32_t ni, std::int32_t nj, const TSection3D& s) {
    SetBeam3D(job, ++b, ni, nj, s);
  };
  for (std::int32_t k = 1; k <= nz; ++k) {
    for (std::int32_t j = 0; j <= ny; ++j)
      for (std::int32_t i = 0; i <= nx; ++i) add(node(i, j, k - 1), node(i, j, k), column);
    for (std::int32_t j = 0; j <= ny; ++j)
      for (std::int32_t i = 0; i < nx; ++i) add(node(i, j, k), node(i + 1, j, k), beam);
    for (std::int32_t i = 0; i <= nx; ++i)
      for (std::int32_t j = 0; j < ny; ++j) add(node(i, j, k), node(i, j + 1, k), beam);
  }

  auto& loads = job.NodalLoads[0];
  for (std::int32_t k = 1; k <= nz; ++k) {
    for (std::int32_t j = 0; j <= ny; ++j)
      for (std::int32_t i = 0; i <= nx; ++i)
        loads[6 * static_cast<std::size_t>(node(i, j, k) - 1) + 2] = -50.0;
    // Only components 0 and 1 are set here, so the corner keeps its vertical load.
    const std::size_t corner = 6 * static_cast<std::size_t>(node(0, 0, k) - 1);
    loads[corner + 0] = 10.0;
    loads[corner + 1] = 5.0;
  }
  return job;
}

void ShuffleNodeNumbers3D(Job& job, std::uint32_t seed) {
  const auto n = static_cast<std::size_t>(job.NodeCount);
  // newNumber[old] for old = 1..n, by a Fisher-Yates pass of our own so that
  // every library gives the same frame.
  std::vector<std::int32_t> newNumber(n + 1);
  for (std::size_t i = 1; i <= n; ++i) newNumber[i] = static_cast<std::int32_t>(i);
  std::mt19937 random(seed);
  for (std::size_t i = n; i > 1; --i) {
    // The raw generator output is reduced by hand because the standard fixes the mt19937 sequence
    // but not the results of its distributions.
    const std::size_t j = 1 + random() % i;
    std::swap(newNumber[i], newNumber[j]);
  }
  // Reading from a copy is essential: if node 1 becomes 3, writing slot 3 would destroy old node 3
  // before it is moved.
  const Job old = job;
  for (std::size_t i = 1; i <= n; ++i) {
    const auto m = static_cast<std::size_t>(newNumber[i]);
    job.NodeCoords[m - 1] = old.NodeCoords[i - 1];
    job.NodeSupports[m] = old.NodeSupports[i];
    for (std::size_t c = 0; c < job.NodalLoads.size(); ++c)
      for (std::size_t k = 0; k < 6; ++k)
        job.NodalLoads[c][6 * (m - 1) + k] = old.NodalLoads[c][6 * (i - 1) + k];
  }
  // Each beam end is used directly as an index, so it must not exceed the node count.
  for (auto& ends : job.BeamNodes)
    for (NodeNumber& e : ends) e = static_cast<NodeNumber>(newNumber[e]);
  // Starts at 1 to skip the unused entry; node numbers outside 1..n are left as they are.
  for (std::size_t j = 1; j < job.SpringNodes.Nodes.size(); ++j) {
    const std::int32_t node = job.SpringNodes.Nodes[j];
    if (node >= 1 && static_cast<std::size_t>(node) <= n)
      job.SpringNodes.Nodes[j] = newNumber[static_cast<std::size_t>(node)];
  }
}

}  // namespace quorv
