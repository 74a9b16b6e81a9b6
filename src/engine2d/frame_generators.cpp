/*
 * Builds 2D frame jobs in code, renumbers their nodes and writes a job out as text. Node and Beam
 * hand out numbers from 1 in call order, and the calls that write to a node or beam come after the
 * one that made it. All builder calls share one job, whose arrays may be longer than its counts
 * while it grows; Build gives them their final lengths and comes last. PortalGrid2D and
 * ContinuousBeam2D go this way, ShuffleNodeNumbers2D changes a job in place, and DescribeFrame2D
 * only reads one.
 */
#include "engine2d/frame_generators.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <random>
#include <sstream>

#include "engine2d/equivalent_end_loads_2d.h"
#include "model/beam_section_2d.h"
#include "model/index_cast.h"
#include "model/number_format.h"

namespace quorv {

namespace {

// Appends a beam load of one kind to base case `caseNo`: the case's loads of
// that kind grow by one entry on `beam`, `fill(loads, n)` sets the kind's
// own fields of entry n, and the case's count of that kind goes up.
template <class PerCase, class Counts, class Fill>
void AppendBeamLoad(PerCase& perCase, Counts& counts, std::int32_t caseNo, std::int32_t beam,
                    Fill fill) {
  const std::size_t c = PlainIndex(caseNo - 1);
  auto& loads = perCase[c];
  // The count, not the stored length, decides where the new load goes: entry n is the first one
  // past the loads counted so far.
  const std::size_t n = PlainIndex(counts[c]);
  loads.resize(n + 1);
  loads.Beam[n] = static_cast<BeamNumber16>(beam);
  fill(loads, n);
  ++counts[c];
}

}  // namespace

FrameBuilder2D::FrameBuilder2D(std::int32_t baseCases) {
  // The counts come before SetCaseArrayLengths, which gets nothing but the job to size the arrays
  // from.
  job_.BaseCaseCount = baseCases;
  job_.EnteredBaseCaseCount = baseCases;
  job_.SelfWeight = false;
  SetCaseArrayLengths(job_);
}

// The arrays grow by doubling while the frame is built (sizing them for
// every new node or beam would cost the square of the count); Build gives
// them their exact lengths.
std::int32_t FrameBuilder2D::Node(double x, double y) {
  const std::int32_t n = job_.NodeCount + 1;
  // NodeCoords serves as the measure of room. When 16 entries are full, node 17 sets the count to
  // 34 for the moment of resizing, and the nodes up to 34 need no further resize.
  if (static_cast<std::size_t>(n) > job_.NodeCoords.size()) {
    job_.NodeCount = std::max(2 * n, 16);
    SetNodeArrayLengths(job_);
    // The nodal loads of a case hold three values per node, so the case arrays have to grow with
    // the nodes.
    SetCaseArrayLengths(job_);
  }
  // The true count again. The arrays may now be longer than it, so until Build a loop has to run
  // to NodeCount and not to an array's size.
  job_.NodeCount = n;
  job_.NodeCoords[PlainIndex(n - 1)] = {x, y, 0.0};
  return n;
}

std::int32_t FrameBuilder2D::Beam(std::int32_t nodeI, std::int32_t nodeJ,
                                  const TSection2D& section) {
  const std::int32_t number = job_.BeamCount + 1;
  if (static_cast<std::size_t>(number) > job_.BeamNodes.size()) {
    job_.BeamCount = std::max(2 * number, 16);
    SetBeamArrayLengths(job_);
  }
  job_.BeamCount = number;
  const std::size_t b = PlainIndex(number - 1);
  job_.BeamNodes[b] = {static_cast<NodeNumber>(nodeI), static_cast<NodeNumber>(nodeJ)};
  PropertyRow& p = job_.BeamProps.PropertyRows[b];
  p[PropEModulus] = section.E;
  // For a prismatic beam these two slots hold the area and the second moment of area; Tapered
  // later puts the end heights in the same slots.
  p[PropVi] = section.A;
  p[PropVj] = section.I;
  p[PropDensity] = section.Density;
  p[PropShearFactor] = section.ShapeFactor;
  p[PropPoisson] = section.Poisson;
  return job_.BeamCount;
}

// A component of 0 is held and FreeMarker leaves it free. NodeSupports is indexed by the node
// number itself, unlike NodeCoords. A second call replaces the first.
void FrameBuilder2D::Support(std::int32_t node, double x, double y, double rotation) {
  job_.NodeSupports[PlainIndex(node)] = {x, y, rotation, FreeMarker, FreeMarker, FreeMarker};
}

void FrameBuilder2D::Pin(std::int32_t node) {
  Support(node, 0.0, 0.0, FreeMarker);
}

// The mark is stored under node - 1, the angle under node. Support leaves the mark alone, so
// components set by a later Support on this node are still in roll axes.
void FrameBuilder2D::Roll(std::int32_t node, double angle) {
  job_.NodeRollSupport[PlainIndex(node - 1)] = true;
  job_.NodeRollAngle[PlainIndex(node)] = angle;
  // The roll axes: the first across the roll (held), the second along it.
  Support(node, 0.0, FreeMarker, FreeMarker);
}

// Spring entries count from 1: the raised count is itself the index, so the resize has to provide
// an entry of that number. The constants likewise start at slot 1.
void FrameBuilder2D::Spring(std::int32_t node, double kx, double ky, double kr) {
  ++job_.SpringNodeCount;
  job_.SpringNodes.resize(PlainIndex(job_.SpringNodeCount));
  job_.SpringNodes.Nodes[PlainIndex(job_.SpringNodeCount)] = node;
  job_.SpringNodes.Constants[PlainIndex(job_.SpringNodeCount)] = {0.0, kx, ky, kr, 0.0, 0.0, 0.0};
}

// Hinge writes 0 to the same flexural field, so the later of the two calls decides the stiffness,
// while an entry in the hinge list stays.
void FrameBuilder2D::EndI(std::int32_t beam, double flexural, double axial) {
  job_.BeamEndStiffness2D[PlainIndex(beam - 1)].FlexuralI = flexural;
  job_.BeamEndStiffness2D[PlainIndex(beam - 1)].AxialI = axial;
}

void FrameBuilder2D::EndJ(std::int32_t beam, double flexural, double axial) {
  job_.BeamEndStiffness2D[PlainIndex(beam - 1)].FlexuralJ = flexural;
  job_.BeamEndStiffness2D[PlainIndex(beam - 1)].AxialJ = axial;
}

void FrameBuilder2D::Eccentric(std::int32_t beam, double dxI, double dyI, double dxJ, double dyJ) {
  job_.BeamEccentricities[PlainIndex(beam - 1)] = {dxI, dyI, dxJ, dyJ, 0.0, 0.0};
}

// Has to follow Beam, whose area and second moment of area it overwrites with the end heights; the
// false mark tells readers to take the slots that way.
void FrameBuilder2D::Tapered(std::int32_t beam, double width, double heightI, double heightJ) {
  job_.BeamProps.Prismatic[PlainIndex(beam)] = false;
  PropertyRow& p = job_.BeamProps.PropertyRows[PlainIndex(beam - 1)];
  p[PropWidth] = width;
  p[PropVi] = heightI;
  p[PropVj] = heightJ;
}

// Entries count from 0 here, unlike those of Spring. The modulus goes to the middle slot, where
// FoundationElement2D reads it.
void FrameBuilder2D::Foundation(std::int32_t beam, double k) {
  job_.SpringBeamsPresent = true;
  ++job_.SpringBeamCount;
  job_.SpringBeams.resize(PlainIndex(job_.SpringBeamCount));
  job_.SpringBeams.Beams[PlainIndex(job_.SpringBeamCount - 1)] = beam;
  job_.SpringBeams.Moduli[PlainIndex(job_.SpringBeamCount - 1)] = {0.0, k, 0.0};
}

// The angle is in degrees from the global X axis whatever the slope of the beam, so -90 with
// positive sizes is a load downwards.
void FrameBuilder2D::DistributedLoad(std::int32_t caseNo, std::int32_t beam, double qI, double qJ,
                                     double angle) {
  AppendBeamLoad(job_.DistributedLoads, job_.DistributedLoadCounts, caseNo, beam,
                 [&](TStaafVerdeeldeBelasting& loads, std::size_t n) {
                   loads.SizeI[n] = qI;
                   loads.SizeJ[n] = qJ;
                   loads.Angle[n] = angle;
                   loads.Global[n] = true;
                 });
}

// Sets the components and does not add to those present, so loads meeting in one node are summed
// before the call. Node 2 with (0, -10, 0) fills entries 3 to 5 and raises the count by 1.
void FrameBuilder2D::NodalLoad(std::int32_t caseNo, std::int32_t node, double fx, double fy,
                               double m) {
  auto& row = job_.NodalLoads[PlainIndex(caseNo - 1)];
  const std::size_t base = 3 * PlainIndex(node - 1);
  row[base] = fx;
  row[base + 1] = fy;
  row[base + 2] = m;
  // The count of non-zero components, which the load vectors test.
  job_.NodalLoadCounts[PlainIndex(caseNo - 1)] += (fx != 0.0) + (fy != 0.0) + (m != 0.0);
}

void FrameBuilder2D::Hinge(std::int32_t beam, std::uint16_t code) {
  job_.HingeList.resize(PlainIndex(job_.HingeCount));
  job_.HingeList.push_back({static_cast<std::uint16_t>(beam), code});
  ++job_.HingeCount;
  TBeamEndStiffness2D& s = job_.BeamEndStiffness2D[PlainIndex(beam - 1)];
  if (code & 1) s.FlexuralI = 0.0;
  if (code & 2) s.FlexuralJ = 0.0;
}

void FrameBuilder2D::PointLoad(std::int32_t caseNo, std::int32_t beam, double a, double p,
                               double angle, bool global) {
  AppendBeamLoad(job_.PointLoads, job_.PointLoadCounts, caseNo, beam,
                 [&](TStaafPuntBelasting& loads, std::size_t n) {
                   loads.Distance[n] = a;
                   loads.Size[n] = p;
                   loads.Angle[n] = angle;
                   loads.Global[n] = global;
                 });
}

// Both distances run from node I: a1 = 1 and a2 = 3 load the two units of length between them.
void FrameBuilder2D::BlockLoad(std::int32_t caseNo, std::int32_t beam, double a1, double q1,
                               double a2, double q2, double angle, bool global) {
  AppendBeamLoad(job_.BlockLoads, job_.BlockLoadCounts, caseNo, beam,
                 [&](TStaafBlokBelasting& loads, std::size_t n) {
                   loads.DistanceLeft[n] = a1;
                   loads.SizeLeft[n] = q1;
                   loads.DistanceRight[n] = a2;
                   loads.SizeRight[n] = q2;
                   loads.Angle[n] = angle;
                   loads.Global[n] = global;
                 });
}

// A moment needs no direction in the plane, hence no angle. The plastic mark is stored with it,
// but DescribeFrame2D does not write it.
void FrameBuilder2D::MomentLoad(std::int32_t caseNo, std::int32_t beam, double a, double m,
                                bool plastic) {
  AppendBeamLoad(job_.MomentLoads, job_.MomentLoadCounts, caseNo, beam,
                 [&](TStaafMomentBelasting& loads, std::size_t n) {
                   loads.Distance[n] = a;
                   loads.Size[n] = m;
                   loads.PlasticMark[n] = plastic;
                 });
}

void FrameBuilder2D::TriangularLoad(std::int32_t caseNo, std::int32_t beam, double a, double p,
                                    double angle, bool global) {
  AppendBeamLoad(job_.TriangularLoads, job_.TriangularLoadCounts, caseNo, beam,
                 [&](TStaafDriehoekBelasting& loads, std::size_t n) {
                   loads.Distance[n] = a;
                   loads.Size[n] = p;
                   loads.Angle[n] = angle;
                   loads.Global[n] = global;
                 });
}

// These loads are held as lists of beams and values per case, a layout AppendBeamLoad does not
// fit. The coefficient is in units of 1e-5: DescribeFrame2D writes 1.2 as 1.2e-5.
void FrameBuilder2D::TemperatureLoad(std::int32_t caseNo, std::int32_t beam, double t, double g,
                                     double coefficient) {
  const std::size_t c = PlainIndex(caseNo - 1);
  TempBel2D& loads = job_.TemperatureLoads;
  if (loads.Beams.size() <= c) loads.resizeCases(c + 1);
  const std::size_t n = PlainIndex(job_.TemperatureLoadCounts[c]);
  loads.resizeLoads(c, n + 1);
  loads.Beams[c][n] = static_cast<BeamNumber16>(beam);
  loads.Values[c][n] = {t, g, coefficient};
  ++job_.TemperatureLoadCounts[c];
}

// A case holds one row per beam, so a second call for the same beam and case replaces the first.
// Pair i goes to slots 2 + 2 i and 3 + 2 i, the third pair to 6 and 7. The 22 slots take ten
// pairs; further ones are dropped.
void FrameBuilder2D::ArbitraryLoad(std::int32_t caseNo, std::int32_t beam, double angle,
                                   const std::vector<std::array<double, 2>>& pairs, bool global) {
  const std::size_t c = PlainIndex(caseNo - 1);
  WilStaafBelTypN& loads = job_.ArbitraryLoads;
  if (loads.Points.size() <= c) loads.resize(c + 1, PlainIndex(job_.BeamCount));
  // The rows were sized by an earlier beam count; a beam added since then needs more. Points and
  // Global grow together, as both are indexed by beam.
  if (loads.Points[c].size() < PlainIndex(beam)) {
    loads.Points[c].resize(PlainIndex(beam));
    loads.Global[c].resize(PlainIndex(beam));
  }
  std::array<double, 22>& row = loads.Points[c][PlainIndex(beam - 1)];
  // Clears the pairs of an earlier call, which a shorter list would leave behind.
  row = {};
  row[1] = angle;
  for (std::size_t i = 0; i < pairs.size() && i < 10; ++i) {
    row[2 + 2 * i] = pairs[i][0];
    row[3 + 2 * i] = pairs[i][1];
  }
  loads.Global[c][PlainIndex(beam - 1)] = global;
  job_.ArbitraryLoadsPresent[c] = true;
}

// The result refers to the builder's own job: it ends with the builder, and later calls change it.
// The two generators return a Job by value and so hand out a copy.
const Job& FrameBuilder2D::Build() {
  SetNodeArrayLengths(job_);
  SetBeamArrayLengths(job_);
  SetCaseArrayLengths(job_);
  return job_;
}

// Nodes run along each floor from the ground up, beams storey by storey with columns before
// girders. Two bays and three storeys give 3 x 4 = 12 nodes and 3 x (3 + 2) = 15 beams.
Job PortalGrid2D(std::int32_t bays, std::int32_t storeys, double bayWidth, double storeyHeight) {
  FrameBuilder2D f;
  const std::int32_t perFloor = bays + 1;
  for (std::int32_t s = 0; s <= storeys; ++s)
    for (std::int32_t c = 0; c <= bays; ++c) f.Node(c * bayWidth, s * storeyHeight);
  // Has to match the order of the Node calls above: with two bays, floor 1 starts at 1 x 3 + 0 + 1
  // = 4.
  auto node = [&](std::int32_t s, std::int32_t c) { return s * perFloor + c + 1; };
  const TSection2D column{2.1e8, 1.0e-2, 2.0e-4};
  const TSection2D girder{2.1e8, 8.0e-3, 3.0e-4};
  for (std::int32_t s = 1; s <= storeys; ++s) {
    for (std::int32_t c = 0; c <= bays; ++c) f.Beam(node(s - 1, c), node(s, c), column);
    for (std::int32_t c = 0; c < bays; ++c) f.Beam(node(s, c), node(s, c + 1), girder);
  }
  for (std::int32_t c = 0; c <= bays; ++c) f.Fix(node(0, c));
  return f.Build();
}

// Only node 1 is held along the beam; the others are held across it alone. Changes of length are
// thus not restrained, while without the pin the beam could slide.
Job ContinuousBeam2D(std::int32_t spans, double span) {
  FrameBuilder2D f;
  for (std::int32_t n = 0; n <= spans; ++n) f.Node(n * span, 0.0);
  const TSection2D section{2.1e8, 5.0e-3, 8.0e-5};
  for (std::int32_t n = 1; n <= spans; ++n) f.Beam(n, n + 1, section);
  f.Pin(1);
  for (std::int32_t n = 2; n <= spans + 1; ++n) f.Support(n, FreeMarker, 0.0, FreeMarker);
  return f.Build();
}

// Moves the data of each node to its new number and translates the references to nodes, so the
// structure stays the same. Beams keep their numbers, so beam loads and hinges need no change.
void ShuffleNodeNumbers2D(Job& job, std::uint32_t seed) {
  const std::size_t n = PlainIndex(std::max(job.NodeCount, 0));
  // newNumber[old] for old = 1..n, by a Fisher-Yates shuffle of our own so
  // that the permutation is the same with every standard library.
  std::vector<std::int32_t> newNumber(n + 1);
  std::iota(newNumber.begin(), newNumber.end(), 0);
  std::mt19937 random(seed);
  // j is drawn from 1 .. i, so entry 0 is left alone and a node number 0 maps to itself.
  for (std::size_t i = n; i > 1; --i) {
    const std::size_t j = 1 + static_cast<std::size_t>(random() % i);
    std::swap(newNumber[i], newNumber[j]);
  }
  // The moves read from a copy: if nodes 1 and 2 trade numbers, writing node 1 into place 2 would
  // destroy node 2 before it is moved.
  const Job old = job;
  for (std::size_t o = 1; o <= n; ++o) {
    const std::size_t m = PlainIndex(newNumber[o]);
    // Coordinates and roll marks are stored under the number less one, supports and roll angles
    // under the number itself.
    job.NodeCoords[m - 1] = old.NodeCoords[o - 1];
    job.NodeSupports[m] = old.NodeSupports[o];
    job.NodeRollSupport[m - 1] = old.NodeRollSupport[o - 1];
    job.NodeRollAngle[m] = old.NodeRollAngle[o];
    for (std::size_t c = 0; c < job.NodalLoads.size(); ++c)
      for (std::size_t k = 0; k < 3; ++k)
        if (3 * o <= old.NodalLoads[c].size() && 3 * m <= job.NodalLoads[c].size())
          job.NodalLoads[c][3 * (m - 1) + k] = old.NodalLoads[c][3 * (o - 1) + k];
  }
  for (auto& ends : job.BeamNodes)
    for (NodeNumber& e : ends) e = static_cast<NodeNumber>(newNumber[e]);
  for (std::size_t s = 1; s < job.SpringNodes.Nodes.size(); ++s) {
    const std::int32_t node = job.SpringNodes.Nodes[s];
    if (node >= 1 && PlainIndex(node) <= n) job.SpringNodes.Nodes[s] = newNumber[PlainIndex(node)];
  }
}

std::string DescribeFrame2D(const Job& job) {
  std::ostringstream out;
  auto num = [](double v) { return FormatReal(v); };
  out << "nodes " << job.NodeCount << "\n";
  for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
    const auto& c = job.NodeCoords[PlainIndex(n - 1)];
    out << "node " << n << ' ' << num(c[0]) << ' ' << num(c[1]) << "\n";
  }
  out << "beams " << job.BeamCount << "\n";
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    const std::size_t i = PlainIndex(b - 1);
    const auto& p = job.BeamProps.PropertyRows[i];
    const auto& s = job.BeamEndStiffness2D[i];
    // Area and second moment come from BeamSection2D because the row holds end heights in those
    // slots for a tapered beam.
    const BeamSection2D section = BeamSection2D::Of(job, b);
    out << "beam " << b << ' ' << job.BeamNodes[i][0] << ' ' << job.BeamNodes[i][1] << " E "
        << num(p[PropEModulus]) << " A " << num(section.Vi()) << " I " << num(section.Vj())
        << " ends " << num(s.FlexuralI) << ' ' << num(s.AxialI) << ' ' << num(s.FlexuralJ) << ' '
        << num(s.AxialJ) << "\n";
  }
  for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
    const auto& s = job.NodeSupports[PlainIndex(n)];
    // A component from 9e27 up is free, and a node with all three free gets no line. For a roll
    // the components are along the roll axes, which the angle fixes.
    if (s[0] < 9e27 || s[1] < 9e27 || s[2] < 9e27) {
      const bool roll = job.NodeRollSupport[PlainIndex(n - 1)];
      out << "support " << n << ' ' << num(s[0]) << ' ' << num(s[1]) << ' ' << num(s[2]);
      if (roll) out << " roll " << num(job.NodeRollAngle[PlainIndex(n)]);
      out << "\n";
    }
  }
  for (std::int32_t s = 1; s <= job.SpringNodeCount; ++s) {
    const auto& k = job.SpringNodes.Constants[PlainIndex(s)];
    out << "spring " << job.SpringNodes.Nodes[PlainIndex(s)] << ' ' << num(k[1]) << ' ' << num(k[2])
        << ' ' << num(k[3]) << "\n";
  }
  for (std::int32_t c = 0; c < job.BaseCaseCount; ++c)
    for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
      const auto& row = job.NodalLoads[PlainIndex(c)];
      const std::size_t base = 3 * PlainIndex(n - 1);
      if (base + 2 < row.size() && (row[base] != 0 || row[base + 1] != 0 || row[base + 2] != 0))
        out << "load " << c + 1 << ' ' << n << ' ' << num(row[base]) << ' ' << num(row[base + 1])
            << ' ' << num(row[base + 2]) << "\n";
    }
  for (std::int32_t h = 0; h < job.HingeCount && PlainIndex(h) < job.HingeList.size(); ++h)
    out << "hinge " << job.HingeList[PlainIndex(h)].Beam << ' '
        << job.HingeList[PlainIndex(h)].EndCode << "\n";
  // Beam loads: distances from node I, angles in degrees from the global X
  // axis ("global") or from the beam axis ("local").
  auto axes = [](bool global) { return global ? " global" : " local"; };
  auto count = [](const TBereik& counts, std::size_t c, std::size_t stored) {
    // A count of 3 with 2 loads stored gives 2; a negative count or a case without a count gives
    // 0.
    return c < counts.size() ? std::min(PlainIndex(std::max(counts[c], 0)), stored) : 0;
  };
  // What else changes the frame for another solver: eccentric offsets (global
  // X, Y at I, then at J), tapered sections, beams on an elastic foundation,
  // tension-only beams, and the self weight per unit length of each beam.
  if (job.EccentricConnectionsPresent)
    for (std::int32_t b = 1; b <= job.BeamCount && PlainIndex(b) <= job.BeamEccentricities.size();
         ++b) {
      const auto& e = job.BeamEccentricities[PlainIndex(b - 1)];
      if (e[0] != 0 || e[1] != 0 || e[2] != 0 || e[3] != 0)
        out << "eccentric " << b << ' ' << num(e[0]) << ' ' << num(e[1]) << ' ' << num(e[2]) << ' '
            << num(e[3]) << "\n";
    }
  for (std::int32_t b = 1; b <= job.BeamCount && PlainIndex(b) < job.BeamProps.Prismatic.size();
       ++b)
    if (!job.BeamProps.Prismatic[PlainIndex(b)]) {
      const BeamSection2D section(job.BeamProps.PropertyRows[PlainIndex(b - 1)], false);
      out << "tapered " << b << " width " << num(section.Width()) << " heights "
          << num(section.HeightI()) << ' ' << num(section.HeightJ()) << "\n";
    }
  if (job.SpringBeamsPresent)
    for (std::int32_t s = 0;
         s < job.SpringBeamCount && PlainIndex(s) < job.SpringBeams.Beams.size() &&
         PlainIndex(s) < job.SpringBeams.Moduli.size();
         ++s)
      out << "foundation " << job.SpringBeams.Beams[PlainIndex(s)] << ' '
          << num(job.SpringBeams.Moduli[PlainIndex(s)][1]) << "\n";
  if (job.ThreadBeamsOn)
    for (std::int32_t b = 1;
         b <= job.BeamCount && PlainIndex(b) <= job.BeamProps.ThreadBeams.size(); ++b)
      if (job.BeamProps.ThreadBeams[PlainIndex(b - 1)].IsThread)
        out << "tension-only " << b << "\n";
  if (job.SelfWeight) {
    out << "selfweight " << num(job.GravityAngle) << "\n";
    // Weight per unit length is density x area x this factor: 7850 x 0.01 x 9.81 x 0.001 = 0.770
    // in kN and m. NonLinearFactor, which FoundationElement2D applies to self weight, is not in
    // it.
    const double f = job.GravityAccel * SelfWeightUnitFactor(job.UnitSystem);
    for (std::int32_t b = 1;
         b <= job.BeamCount && PlainIndex(b) <= job.BeamProps.PropertyRows.size(); ++b) {
      const auto& p = job.BeamProps.PropertyRows[PlainIndex(b - 1)];
      const bool prismatic =
          PlainIndex(b) >= job.BeamProps.Prismatic.size() || job.BeamProps.Prismatic[PlainIndex(b)];
      const BeamSection2D section(p, prismatic);
      const double w = prismatic ? 1.0 : section.Width();
      const double vI = prismatic ? section.Area() : section.HeightI();
      const double vJ = prismatic ? section.Area() : section.HeightJ();
      // The 1 is the case number: self weight belongs to the first base case.
      out << "weight 1 " << b << ' ' << num(f * p[PropDensity] * w * vI) << ' '
          << num(f * p[PropDensity] * w * vJ) << "\n";
    }
  }
  for (std::size_t c = 0; c < PlainIndex(std::max(job.BaseCaseCount, 0)); ++c) {
    const std::int32_t no = static_cast<std::int32_t>(c) + 1;
    if (c < job.TemperatureLoads.Beams.size() && c < job.TemperatureLoads.Values.size()) {
      const auto& t = job.TemperatureLoads;
      for (std::size_t l = 0; l < count(job.TemperatureLoadCounts, c, t.Beams[c].size()); ++l)
        out << "temperature " << no << ' ' << t.Beams[c][l] << ' ' << num(t.Values[c][l][0]) << ' '
            << num(t.Values[c][l][1]) << ' ' << num(t.Values[c][l][2]) << "e-5\n";
    }
    // Each stored load of case c of one kind: "kind case beam" + its fields.
    auto each = [&](const char* kind, const auto& perCase, const TBereik& counts, auto fields) {
      if (c >= perCase.size()) return;
      const auto& loads = perCase[c];
      for (std::size_t l = 0; l < count(counts, c, loads.size()); ++l) {
        out << kind << ' ' << no << ' ' << loads.Beam[l];
        fields(loads, l);
        out << "\n";
      }
    };
    each("point", job.PointLoads, job.PointLoadCounts, [&](const auto& p, std::size_t l) {
      out << ' ' << num(p.Distance[l]) << ' ' << num(p.Size[l]) << ' ' << num(p.Angle[l])
          << axes(p.Global[l]);
    });
    each("distributed", job.DistributedLoads, job.DistributedLoadCounts,
         [&](const auto& d, std::size_t l) {
           out << ' ' << num(d.SizeI[l]) << ' ' << num(d.SizeJ[l]) << ' ' << num(d.Angle[l])
               << axes(d.Global[l]);
         });
    each("block", job.BlockLoads, job.BlockLoadCounts, [&](const auto& b, std::size_t l) {
      out << ' ' << num(b.DistanceLeft[l]) << ' ' << num(b.SizeLeft[l]) << ' '
          << num(b.DistanceRight[l]) << ' ' << num(b.SizeRight[l]) << ' ' << num(b.Angle[l])
          << axes(b.Global[l]);
    });
    each("moment", job.MomentLoads, job.MomentLoadCounts, [&](const auto& m, std::size_t l) {
      out << ' ' << num(m.Distance[l]) << ' ' << num(m.Size[l]);
    });
    each("triangle", job.TriangularLoads, job.TriangularLoadCounts,
         [&](const auto& t, std::size_t l) {
           out << ' ' << num(t.Distance[l]) << ' ' << num(t.Size[l]) << ' ' << num(t.Angle[l])
               << axes(t.Global[l]);
         });
    if (c < job.ArbitraryLoadsPresent.size() && job.ArbitraryLoadsPresent[c] &&
        c < job.ArbitraryLoads.Points.size() && c < job.ArbitraryLoads.Global.size()) {
      const auto& rows = job.ArbitraryLoads.Points[c];
      for (std::size_t b = 0; b < rows.size() && b < job.ArbitraryLoads.Global[c].size(); ++b) {
        // A row with nothing but zeros after the angle is a beam without such a load in this case.
        if (std::all_of(rows[b].begin() + 2, rows[b].end(), [](double v) { return v == 0.0; }))
          continue;
        out << "arbitrary " << no << ' ' << b + 1 << ' ' << num(rows[b][1])
            << axes(job.ArbitraryLoads.Global[c][b]);
        for (std::size_t k = 2; k < 22; ++k) out << ' ' << num(rows[b][k]);
        out << "\n";
      }
    }
  }
  for (std::int32_t j = 0;
       j < job.CombinationCount && PlainIndex(j) < job.CombinationSizes.size() &&
       PlainIndex(j) < job.CombinationCases.size() && PlainIndex(j) < job.CombinationFactors.size();
       ++j) {
    out << "combination " << j + 1;
    // The shortest of the three decides, so that a case is never written without its factor.
    const std::size_t members = std::min(
        {PlainIndex(std::max(job.CombinationSizes[PlainIndex(j)], 0)),
         job.CombinationCases[PlainIndex(j)].size(), job.CombinationFactors[PlainIndex(j)].size()});
    for (std::size_t k = 0; k < members; ++k)
      out << ' ' << job.CombinationCases[PlainIndex(j)][k] << ' '
          << num(job.CombinationFactors[PlainIndex(j)][k]);
    out << "\n";
  }
  return out.str();
}

}  // namespace quorv
