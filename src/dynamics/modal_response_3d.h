// The multi-modal response of a 3D frame to the design spectrum: per mode
// and global direction (X, Y, Z; Z vertical) the participation factor,
// the effective modal mass, the spectral acceleration, the modal base force
// and the modal displacements of the nodes; the CQC coefficients of the
// modes; the CQC-combined translations and base forces; and, with the
// extended output, their tables in the output file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dynamics/eigen_analysis_3d.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/report_choices.h"
#include "model/user_interface.h"

namespace quorv {

// The modes of the response: with a lumped mass matrix the free
// translations and the free rotations that carry a node's rotary inertia,
// with a consistent one every free DOF (a support component below 1e28 in
// absolute value holds its DOF).
std::int32_t EarthquakeModeCount3D(const Job& job);

// The per-mode tables of one response, [mode 0..m][direction 1..3] (row 0
// and column 0 unused), and the totals per direction.
struct ModalResponseTables3D {
  std::int32_t Modes = 0;
  std::vector<double> Period;  // by mode, 0 for a mode without mass
  std::vector<std::array<double, 4>> Gamma;
  std::vector<std::array<double, 4>> Meff;
  std::vector<std::array<double, 4>> Sa;
  std::vector<std::array<double, 4>> Force;
  std::array<double, 4> TotalMeff{};
  std::array<double, 4> CombinedForce{};
};

// The text of the message of a non-finite modal value, as it stands.
inline constexpr const char* DivisionByErrorText = "Devision by error";

// Computes the response of modes 1..m from state.results.DynWork and
// ModeShapes and the mass data of the eigen run: job.Earthquake gets
// ModalDisplacements [mode][node][1..3], ModalCorrelation (m + 1)^2 and
// CombinedDisplacements [node][0..2] (1-based by mode and node). With the
// extended output the three tables and the totals are appended to `file`.
// False after message "Devision by error" (a value that is not finite) or
// 9023 (the file could not be written). The mass data are released on
// every way out; `tables`, when given, receives the tables.
// `frameMass`, when given (entries 1..3), is the frame's mass by direction
// that the percentages of the effective masses are taken of, for a response
// of fewer modes than the frame has; without it the sum over the m modes.
// `choices` is the form of the tables, which the caller takes from the
// settings.
bool WriteModalResponseReport3D(Job& job, ProgramState& state, UserInterface& ui,
                                EarthquakeMassData3D& masses, std::int32_t m,
                                const std::string& file, ModalResponseTables3D* tables = nullptr,
                                const std::array<double, 4>* frameMass = nullptr,
                                const ReportChoices& choices = {});

// The effective masses of modes 1..m in X, Y and Z (entry j - 1 for mode j;
// 0 for a mode without an eigenvalue), from state.results' DynWork and
// ModeShapes and the mass data of the eigen run, as the response takes them.
std::vector<std::array<double, 3>> EffectiveModalMasses3D(const Job& job, const Results& r,
                                                          const EarthquakeMassData3D& masses,
                                                          std::int32_t m);

// Releases the mass data and the local tables.
void FreeModalResponseArrays(EarthquakeMassData3D& masses, ModalResponseTables3D& tables);

}  // namespace quorv
