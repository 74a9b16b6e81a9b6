// Small 2D jobs built in code, for tests and benchmarks: a builder that
// adds nodes, beams, supports, springs and loads in a few lines, the large
// frames of the benchmarks, and a plain listing of a frame that other
// programs can read to compute the same frame independently.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/job.h"

namespace quorv {

// Section and material of a prismatic beam.
struct TSection2D {
  double E = 2.1e8;
  double A = 1e-2;
  double I = 1e-4;
  double ShapeFactor = 0.0;
  double Poisson = 0.3;
  double Density = 0.0;
};

class FrameBuilder2D {
 public:
  explicit FrameBuilder2D(std::int32_t baseCases = 1);

  // Returns the new node's number.
  std::int32_t Node(double x, double y);
  // Returns the new beam's number; its ends are rigid.
  std::int32_t Beam(std::int32_t nodeI, std::int32_t nodeJ, const TSection2D& section = {});

  // Supports: a component value below 9e27 is prescribed (0 fixed).
  void Support(std::int32_t node, double x, double y, double rotation);
  void Fix(std::int32_t node) { Support(node, 0.0, 0.0, 0.0); }
  void Pin(std::int32_t node);
  // A roll support rolling in the direction `angle` (radians): the node's
  // first translation, across the roll, is held; its second runs along it.
  void Roll(std::int32_t node, double angle);
  // A spring node with constants for X, Y and rotation (0: none).
  void Spring(std::int32_t node, double kx, double ky, double kr);
  // Connection stiffnesses of a beam end (1.1e28 rigid, flexural 0 a hinge).
  void EndI(std::int32_t beam, double flexural, double axial = 1.1e28);
  void EndJ(std::int32_t beam, double flexural, double axial = 1.1e28);
  void Eccentric(std::int32_t beam, double dxI, double dyI, double dxJ, double dyJ);
  // A tapered rectangular beam: width, heights at I and J.
  void Tapered(std::int32_t beam, double width, double heightI, double heightJ);
  // The beam on an elastic foundation with subgrade constant k.
  void Foundation(std::int32_t beam, double k);
  // A uniform or linear distributed load on a beam (angle in degrees, global axes).
  void DistributedLoad(std::int32_t caseNo, std::int32_t beam, double qI, double qJ, double angle);
  void NodalLoad(std::int32_t caseNo, std::int32_t node, double fx, double fy, double m);
  // A hinge-list entry of a beam (code 1 end I, 2 end J, 3 both) with its
  // released ends' flexural stiffness set to 0.
  void Hinge(std::int32_t beam, std::uint16_t code);
  // Beam loads of the other kinds; angles in degrees from the global X axis
  // unless `global` is false (then from the beam axis).
  void PointLoad(std::int32_t caseNo, std::int32_t beam, double a, double p, double angle,
                 bool global = true);
  void BlockLoad(std::int32_t caseNo, std::int32_t beam, double a1, double q1, double a2, double q2,
                 double angle, bool global = true);
  void MomentLoad(std::int32_t caseNo, std::int32_t beam, double a, double m, bool plastic = false);
  void TriangularLoad(std::int32_t caseNo, std::int32_t beam, double a, double p, double angle,
                      bool global = true);
  // Mean rise t, gradient g, expansion coefficient in units of 1e-5.
  void TemperatureLoad(std::int32_t caseNo, std::int32_t beam, double t, double g,
                       double coefficient);
  // Up to ten (place, value) pairs; the others stay (0, 0).
  void ArbitraryLoad(std::int32_t caseNo, std::int32_t beam, double angle,
                     const std::vector<std::array<double, 2>>& pairs, bool global = true);

  // The job as built, its arrays at their exact lengths; the builder can go on.
  const Job& Build();
  // The job being built (its arrays may be longer than its counts until Build).
  Job& job() { return job_; }

 private:
  Job job_;
};

// A portal grid of `bays` x `storeys`: (bays + 1) columns of storey height,
// beams of bay width at every floor, fixed bases. Nodes are numbered storey
// by storey along the bays, from the base up.
Job PortalGrid2D(std::int32_t bays, std::int32_t storeys, double bayWidth = 6.0,
                 double storeyHeight = 3.5);

// A continuous beam of `spans` spans numbered end to end, pinned at its
// first node and on rolls (Y held) at every other support.
Job ContinuousBeam2D(std::int32_t spans, double span = 5.0);

// Gives the nodes new numbers by a fixed-seed permutation; the frame and its
// supports stay the same.
void ShuffleNodeNumbers2D(Job& job, std::uint32_t seed);

// Nodes, beams with their sections and end connections, supports, springs,
// nodal loads, hinges, eccentric offsets, tapered sections, foundation and
// tension-only beams, the self weight (with each beam's weight per unit
// length in base case 1), the beam loads of every case and the
// combinations, one item a line, in a plain keyword form.
std::string DescribeFrame2D(const Job& job);

}  // namespace quorv
