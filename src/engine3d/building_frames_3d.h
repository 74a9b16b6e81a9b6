// Small 3D jobs built in code, for tests and benchmarks: a builder that adds
// nodes, beams, supports, springs, hinges, offsets, foundations and nodal
// loads in a few lines, and the rectangular building frames of the
// benchmarks, which tests can hand to an independent frame program.
#pragma once

#include <array>
#include <cstdint>

#include "model/job.h"

namespace quorv {

// Section and material of a prismatic 3D beam (kN and m).
struct TSection3D {
  double E = 2.1e8;
  double G = 8.1e7;
  double A = 1e-2;
  double It = 1e-6;
  double Iy = 1e-4;
  double Iz = 5e-5;
  double Beta = 0.0;  // radians
  double ShapeY = 0.0;
  double ShapeZ = 0.0;
  double Iw = 0.0;
};

// Gives beam `beam` (1-based, the arrays already sized) its end nodes and
// section, rigid ends ("V") and warping code "B".
void SetBeam3D(Job& job, std::int32_t beam, std::int32_t nodeI, std::int32_t nodeJ,
               const TSection3D& section);

class FrameBuilder3D {
 public:
  explicit FrameBuilder3D(std::int32_t baseCases = 1);

  // Returns the new node's number; its supports are free.
  std::int32_t Node(double x, double y, double z);
  // Returns the new beam's number; its ends are rigid ("V"), warping code "B".
  std::int32_t Beam(std::int32_t nodeI, std::int32_t nodeJ, const TSection3D& section = {});

  // Components ux uy uz phix phiy phiz: a value below 1e20 is prescribed
  // (0 fixed), 1.1e28 free.
  void Support(std::int32_t node, const std::array<double, 6>& components);
  void Fix(std::int32_t node);
  // A spring entry (constants per component, 0 none); a node may be listed twice.
  void Spring(std::int32_t node, const std::array<double, 6>& constants);
  void Hinges(std::int32_t beam, char codeI, char codeJ);
  void WarpingCode(std::int32_t beam, char code);
  // Offsets dX dY dZ at I, then at J, in global axes.
  void Eccentric(std::int32_t beam, const std::array<double, 6>& offsets);
  // Subgrade constants for deflections in local y and in local z.
  void Foundation(std::int32_t beam, double ky, double kz);
  void NodalLoad(std::int32_t caseNo, std::int32_t node, const std::array<double, 6>& loads);

  // The job as built; the builder can go on.
  const Job& Build() { return job_; }
  Job& job() { return job_; }

 private:
  Job job_;
};

// A building of nx x ny bays of `bay` and nz storeys of `storey`: columns
// on every grid point with fixed bases, beams along X and along Y on every
// floor, steel-like sections, and one base case of a vertical load on
// every floor node and a horizontal load along X and Y at every floor
// corner. Nodes are numbered floor by floor from the base, beams storey by
// storey (columns, then beams along X, then along Y), as a user enters them.
Job BuildingFrame3D(std::int32_t nx, std::int32_t ny, std::int32_t nz, double bay = 6.0,
                    double storey = 3.5);

// Gives the nodes new numbers by a fixed-seed permutation; the frame, its
// supports, springs and loads stay the same.
void ShuffleNodeNumbers3D(Job& job, std::uint32_t seed);

}  // namespace quorv
