// Reading and writing a 3D job file as a whole: the sections of
// job_sections_3d.h inside the frames of job_file_frame.h, and the steps
// around them.
#pragma once

#include <string>

#include "jobfile/job_file_frame.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/settings_store.h"
#include "model/user_interface.h"

namespace quorv {

// The outcome of ReadJob3D: the frame's status, and Failed, true exactly
// when the file could not be opened (text 1443 was shown).
struct JobRead3DStatus {
  JobFileStatus status;
  bool Failed = false;
};

// Reads the 3D job file into a fresh job that replaces the open one only
// when the whole file was read; nothing is asked, and the length of the
// name is not checked. After a successful read the job is a 3D job whatever
// its "WhichFrameMode" line says, `EnteredBaseCaseCount` is the base-case
// count, the coordinates count as entered, `CalculationDone` and
// `StructureUnstable` are clear, `PlotLayoutStored` tells whether the file
// carried a plot layout (`PlotLayoutRead` stays set for the 3D window), and
// the job's unit system is stored as the unit setting in `store`. A file
// whose "ViewDirectionChanged" is "Y" turns the Z axis round: the third
// entry of `AxisNormalDirection` and its stored setting become false. On any
// failure the open job, the program state and the settings stay as they were.
JobRead3DStatus ReadJob3D(const std::string& fileName, Job& job, ProgramState& state,
                          UserInterface& ui, SettingsStore& store);
JobRead3DStatus ReadJob3D(const std::string& fileName, Job& job, ProgramState& state,
                          UserInterface& ui);

// Writes the job as a 3D job file through a temporary file that replaces the
// target only when every byte was written. Besides sizing its arrays to the
// written counts it changes the job in three places: a section code of the
// zero character becomes "B", a hinge code of the zero character "V", and
// the reinforcement rows are emptied when there are no reinforcement data.
JobFileStatus WriteJob3D(const std::string& fileName, Job& job, const ProgramState& state,
                         UserInterface& ui);

// The 3D writer serves every job that is not a 2D job.
inline bool WritesAs3D(const Job& job) {
  return job.FrameMode != FrameMode2D;
}

}  // namespace quorv
