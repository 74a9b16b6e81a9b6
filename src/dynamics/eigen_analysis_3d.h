// The eigenfrequency analysis of a 3D frame: six DOFs per node (the
// translations and rotations about X, Y, Z, right-handed), every beam
// rigidly connected, lumped or consistent masses. With the earthquake on it
// runs without a window, keeps all modes and hands the mass data of the
// frame to the modal response.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dynamics/eigen_solver.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/report_choices.h"
#include "model/user_interface.h"

namespace quorv {

// The consistent mass matrix over all 6 NodeCount DOFs, fixed ones
// included, kept as the sum of the beams' global element blocks and the
// node masses: the modal response only multiplies it by mode vectors.
struct FullMassMatrix3D {
  struct Block {
    std::array<std::int64_t, 12> Dofs{};  // 1-based DOF numbers
    std::array<double, 144> M{};          // row-major, global axes
  };
  std::int64_t DofCount = 0;  // 6 NodeCount
  std::vector<Block> Blocks;
  std::vector<double> Diagonal;  // node masses by DOF, entries 1..DofCount

  // y = M x with x and y by DOF (entries 1..DofCount; entry 0 unused).
  std::vector<double> Times(const std::vector<double>& x) const;
  // One entry (for checks), 1-based DOFs.
  double Entry(std::int64_t row, std::int64_t column) const;
};

// What the modal response reads of the frame's masses: the diagonal masses
// by DOF (lumped, 6 NodeCount + 7 entries, 1-based) or the full matrix
// (consistent), both taken before the fixed DOFs are removed.
struct EarthquakeMassData3D {
  bool Lumped = false;
  std::vector<double> LumpedMassVector3D;
  FullMassMatrix3D FullMass;
};

// Numbers the six DOFs per node: every support component below 1e28 in
// absolute value (0 or a prescribed value) is fixed.
void NumberFreeDofsDyn3D(const Job& job, EigenArrays& a);

// The free DOFs, or with a lumped mass matrix the free translations.
std::int32_t MaxEigenModes3D(const Job& job, const EigenArrays& a);

// Opens the log and builds K and M over the free DOFs; with `masses` the
// earthquake's mass data as well. False after message 1455/1456.
bool BuildSystemMatricesDyn3D(const Job& job, ProgramState& state, UserInterface& ui,
                              EigenArrays& a, EarthquakeMassData3D* masses);

// Solves, sorts and normalises; the end of the log is written unless the
// earthquake goes on. Failed after the error and warning beeps and 4343.
void SolveEigenproblem3D(const Job& job, ProgramState& state, UserInterface& ui, EigenArrays& a,
                         bool& Failed);

// Appends the listing of state.EigenModeCount3D modes (without the earthquake,
// or with it and its extended output) and fills ModeShapes: the listed modes,
// or with the earthquake every mode with mass. Raises ReportWriteError or
// TextFileError when the file cannot be written.
void WriteEigenOutput3D(const Job& job, ProgramState& state, const EigenArrays& a,
                        const std::string& FileName, const ReportChoices& choices = {});

}  // namespace quorv
