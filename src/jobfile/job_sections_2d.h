// The sections of the 2D job file, in file order, with the reader and writer
// of each. The line layouts are those of the stored files: fixed texts with
// their blank runs and spelling, the default real form, and the separators
// of every row, so that files written earlier keep reading the same way.
#pragma once

#include <span>

#include "jobfile/job_file_frame.h"

namespace quorv {

// The sections of the 2D file this program reads and writes, in file order.
std::span<const JobSection> JobSections2D();

// ---- Header, set-ups, load cases, nodes, beams ----------------------------------
void ReadHeaderTextSection(JobSectionReader& in, Job& job, ProgramState& state);
void WriteHeaderTextSection(JobTextWriter& out, Job& job, const ProgramState& state);
void ReadSetUps2D(JobSectionReader& in, Job& job, ProgramState& state);
void WriteSetUps2D(JobTextWriter& out, Job& job, const ProgramState& state);
void ReadLoadCases(JobSectionReader& in, Job& job, ProgramState& state);
void WriteLoadCases(JobTextWriter& out, Job& job, const ProgramState& state);
void ReadNodalCoordinates2D(JobSectionReader& in, Job& job, ProgramState& state);
void WriteNodalCoordinates2D(JobTextWriter& out, Job& job, const ProgramState& state);
void ReadBeamConnections(JobSectionReader& in, Job& job, ProgramState& state);
void WriteBeamConnections(JobTextWriter& out, Job& job, const ProgramState& state);

// ---- Supports, connections, eccentricities, loads -------------------------------
void ReadSupports2D(JobSectionReader& in, Job& job, ProgramState& state);
void WriteSupports2D(JobTextWriter& out, Job& job, const ProgramState& state);
void ReadBeamEndConnections2D(JobSectionReader& in, Job& job, ProgramState& state);
void WriteBeamEndConnections2D(JobTextWriter& out, Job& job, const ProgramState& state);
void ReadEccentricities2D(JobSectionReader& in, Job& job, ProgramState& state);
void WriteEccentricities2D(JobTextWriter& out, Job& job, const ProgramState& state);
void ReadNodalLoads2D(JobSectionReader& in, Job& job, ProgramState& state);
void WriteNodalLoads2D(JobTextWriter& out, Job& job, const ProgramState& state);
void ReadBeamLoads2D(JobSectionReader& in, Job& job, ProgramState& state);
void WriteBeamLoads2D(JobTextWriter& out, Job& job, const ProgramState& state);

}  // namespace quorv
