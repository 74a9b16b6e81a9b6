// The eigenfrequency analysis of a 2D frame: every beam rigidly connected
// (hinges, springs, eccentric connections, foundations, tyings and walls
// take no part), lumped or consistent masses, the rotation positive
// clockwise inside K, M and the eigenvectors.
#pragma once

#include <cstdint>
#include <string>

#include "dynamics/eigen_solver.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/report_choices.h"
#include "model/user_interface.h"

namespace quorv {

// Numbers the three DOFs per node (X, Y, rotation): every support component
// below HeldSupportLimit in absolute value is fixed.
void NumberFreeDofsDyn2D(const Job& job, EigenArrays& a);

// The largest number of modes that may be asked for: the free DOFs, or with
// a lumped mass matrix the free translations.
std::int32_t MaxEigenModes2D(const Job& job, const EigenArrays& a);

// Opens the log and builds K and M over the free DOFs. False after message
// 1455/1456 for a beam of length 0 (nothing is built then).
bool CalcEigenfrequencies2D(const Job& job, ProgramState& state, UserInterface& ui,
                            EigenArrays& a);

// Solves, sorts and normalises (DynWork gets lambda of mode j at j - 1) and
// writes the end of the log. Failed after the beep and message 4343 when
// the solver refuses.
void SolveEigenproblem2D(ProgramState& state, UserInterface& ui, EigenArrays& a, bool& Failed);

// Appends the report of the first state.EigenModeCount2D modes to
// `FileName`, and fills ModeShapes (the rotation anticlockwise, fixed
// components 0). Raises ReportWriteError or TextFileError when the file
// cannot be written.
void WriteEigenfrequencyOutput(const Job& job, ProgramState& state, const EigenArrays& a,
                               const std::string& FileName, const ReportChoices& choices = {});

}  // namespace quorv
