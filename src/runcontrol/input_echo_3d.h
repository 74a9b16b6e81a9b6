// The input echo of a 3D job: the listing of every input datum that starts
// (rewrites) the 3D output file before the engine appends its results, or
// is written into "Echo" on its own.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "model/job.h"
#include "model/program_state.h"
#include "model/text_file.h"
#include "model/user_interface.h"
#include "runcontrol/input_echo_2d.h"

namespace quorv {

// Rewrites FileName with the echo of the job (the calculation's copy: the
// echo's normalizations and array sizes land on it). Returns true when the
// caller may go on (written, or an empty name: nothing written); false,
// with the message shown, when the file is held by another program or
// cannot be written: the calculation must then not start.
bool WriteInputEcho3D(Job& job, ProgramState& state, UserInterface& ui, const std::string& FileName,
                      const InputEchoEnvironment& env = DefaultInputEchoEnvironment());

// The title block and every input table (no loads) at the current position
// of `out`; sets state.CalcReportInEditor.
void WriteInput3D(Job& job, ProgramState& state, OutputTextFile& out, const std::string& FileName,
                  const InputEchoEnvironment& env);

// A per-beam table of the echo whose identical rows are folded: when every
// beam 2..BeamCount has the compared values of beam 1 (`sameAsBeam1`), the
// row of beam 1 alone, followed for more than one beam by the note that all
// beams are alike; otherwise every beam's row. Nothing without beams.
void WriteBeamRowsCompressed3D(const Job& job, OutputTextFile& out,
                               const std::function<bool(std::int32_t beam)>& sameAsBeam1,
                               const std::function<void(std::int32_t beam)>& writeRow);

}  // namespace quorv
