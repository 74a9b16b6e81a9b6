// Reading and writing a whole 2D job file: the nineteen sections of the 2D
// file through the frames, and the steps around them that make the job read
// ready for the program (working supports, derived flags, the job kind and
// the unit setting).
#pragma once

#include <string>

#include "jobfile/job_file_frame.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/user_interface.h"
#include "model/wall_mesher_interface.h"

namespace quorv {

// Text of the notice that the walls of a job were read but not meshed.
inline constexpr int TextWallsNotMeshed = 9022;

// Reads the 2D job `fileName` into a fresh job that replaces `job` and
// `state` only when the whole file was read. The reader asks nothing: the
// question before an open is its callers'. The fresh job starts as a new job
// does (`GeomNonLinear` and `ShearDeformation` off; no 2D file carries the
// shear-deformation switch). While the walls are read, `mesher` meshes each
// of them when `CalculateShearWalls` is on.
//
// After a successful read the job is "Quorv2D", its working supports equal
// its supports, the derived flags and counts are set, no calculation counts
// as done, and the unit setting of AppSettingsStore() holds the job's unit
// system; when the mesher could not mesh the walls, notice 9022 is shown
// once.
//
// `failed` is true when the read was refused (name too long, 1442; the file
// cannot be opened, 1443), as the message already shown says; an
// input/output error in the file is handed back as a Failed status with its
// message (text, file and line) for the caller to show, `failed` false. On
// every failure the open job, the program state and the settings stay as
// they were.
JobFileStatus ReadJob2D(const std::string& fileName, Job& job, ProgramState& state,
                        UserInterface& ui, bool& failed, WallMesher& mesher);

// Writes `job` as a 2D job file (for a job whose FrameMode is "Quorv2D"),
// sizing the job's arrays to the counts written. Refused: 1442, 1444, 1445;
// a write error is handed back as a Failed status and leaves the old file.
JobFileStatus WriteJob2D(const std::string& fileName, Job& job, const ProgramState& state,
                         UserInterface& ui);

// The steps after the last line of a 2D job, applied to the job just read
// before it replaces the open one.
void FinishJobRead2D(Job& job, ProgramState& state);

}  // namespace quorv
