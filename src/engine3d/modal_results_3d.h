// The modal results of an earthquake calculation as the 3D reports read
// them. The modal analysis fills them; until it exists, a report of the
// earthquake case reads an empty set (and tests fill one by hand).
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/special_elements.h"

namespace quorv {

class ModalResults3D {
 public:
  virtual ~ModalResults3D() = default;
  // Modes written per direction in the report.
  virtual std::int32_t EarthquakeModeCount() const = 0;
  // Modes the analysis computed.
  virtual std::int32_t Max_Number_Eigenfrequencies() const = 0;
  // Direction 0..2 (X, Y, Z), mode 1..n: end force 12 (beam - 1) + 6 end + k
  // (N, Vy, Vz, Mx, My, Mz) in local axes.
  virtual double ModeEndForcesByDirection3D(std::int32_t direction, std::int32_t mode,
                                            std::int64_t index) const = 0;
  // Mode 1..n, node number, translation 1..3 (U-x, U-y, U-z).
  virtual double ModeDisplacements3D(std::int32_t mode, std::int32_t node,
                                     std::int32_t component) const = 0;
  // Combined end forces, 12 (beam - 1) + 6 end + k, local axes.
  virtual double ModalEndForces3D(std::int64_t index) const = 0;
  // Combined displacements, 6 node + k (translations, then rotations in rad).
  virtual double ModalDisplacements3D(std::int64_t index) const = 0;
  // Combined support reactions, 6 node + k (Fx, Fy, Fz, Mx, My, Mz, global
  // axes): each mode's reactions at the held freedoms combined as the end
  // forces are; none at a free freedom.
  virtual double ModalReactions3D(std::int64_t index) const = 0;
};

// A set held in memory: empty until filled; absent entries read 0.
class ModalResultsInMemory3D : public ModalResults3D {
 public:
  std::int32_t ModeCount = 0;
  std::int32_t MaxEigenfrequencies = 0;
  // [direction][mode - 1][index]
  std::vector<std::vector<std::vector<double>>> ModeEndForces;
  // [mode][node][component], 1-based
  std::vector<std::vector<std::vector<double>>> ModeDisplacements;
  std::vector<double> CombinedEndForces;
  std::vector<double> CombinedDisplacements;
  std::vector<double> CombinedReactions;

  std::int32_t EarthquakeModeCount() const override { return ModeCount; }
  std::int32_t Max_Number_Eigenfrequencies() const override { return MaxEigenfrequencies; }
  double ModeEndForcesByDirection3D(std::int32_t direction, std::int32_t mode,
                                    std::int64_t index) const override;
  double ModeDisplacements3D(std::int32_t mode, std::int32_t node,
                             std::int32_t component) const override;
  double ModalEndForces3D(std::int64_t index) const override;
  double ModalDisplacements3D(std::int64_t index) const override;
  double ModalReactions3D(std::int64_t index) const override;
};

// The modal results of an earthquake calculation as its job copy keeps them
// in the Earthquake record: ModalEndForces [direction][mode - 1][beam - 1],
// ModalDisplacements [mode][node][1..3], CombinedEndForces [beam - 1],
// CombinedDisplacements [node] (1-based by node); the support reactions
// its road combined, per node (1-based). The record must outlive the
// adapter.
class ModalResultsOfJob3D : public ModalResults3D {
 public:
  explicit ModalResultsOfJob3D(const TAardbeving& quake,
                               std::vector<std::array<double, 6>> reactions = {})
      : quake_(quake), reactions_(std::move(reactions)) {}
  // The reads of ModalResults3D, alike on purpose with the in-memory results':
  // two stores of one interface.
  std::int32_t EarthquakeModeCount() const override { return quake_.ModeCount; }
  std::int32_t Max_Number_Eigenfrequencies() const override { return quake_.MaxEigenfrequencies; }
  double ModeEndForcesByDirection3D(std::int32_t direction, std::int32_t mode,
                                    std::int64_t index) const override;
  double ModeDisplacements3D(std::int32_t mode, std::int32_t node,
                             std::int32_t component) const override;
  double ModalEndForces3D(std::int64_t index) const override;
  double ModalDisplacements3D(std::int64_t index) const override;
  double ModalReactions3D(std::int64_t index) const override;

 private:
  const TAardbeving& quake_;
  std::vector<std::array<double, 6>> reactions_;
};

// The modal results the reports read: an empty set unless the modal
// analysis (or a test) installed one.
const ModalResults3D& CurrentModalResults3D();
void SetModalResults3D(const ModalResults3D* results);

}  // namespace quorv
