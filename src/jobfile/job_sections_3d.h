// The sections of the 3D job file, in file order, with the reader and writer
// of each. "&HeaderText", "&LoadCases" and "&BeamConnections" are those of
// the 2D file. The line layouts are those of the stored files: fixed texts
// with their blank runs and spelling (misleading headings included), the
// default real form and the separators of every row.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "jobfile/job_file_frame.h"

namespace quorv {

// The sections of the 3D file, in file order.
std::span<const JobSection> JobSections3D();

// ---- Plot layout, earthquake, set-ups, nodes -------------------------------------
void ReadPlotLayout3D(JobSectionReader& in, Job& job, ProgramState& state);
void WritePlotLayout3D(JobTextWriter& out, Job& job, const ProgramState& state);
void ReadEarthquake3D(JobSectionReader& in, Job& job, ProgramState& state);
void WriteEarthquake3D(JobTextWriter& out, Job& job, const ProgramState& state);
void ReadSetUps3D(JobSectionReader& in, Job& job, ProgramState& state);
void WriteSetUps3D(JobTextWriter& out, Job& job, const ProgramState& state);
void ReadNodalCoordinates3D(JobSectionReader& in, Job& job, ProgramState& state);
void WriteNodalCoordinates3D(JobTextWriter& out, Job& job, const ProgramState& state);

// ---- "&BeamProperties": both halves are read in one pass --------------------------
void ReadBeamProperties3D(JobSectionReader& in, Job& job, ProgramState& state);
void WriteBeamProperties3D(JobTextWriter& out, Job& job, const ProgramState& state);
// The second half (reinforcement, design option, shear deformation, masses):
// the keyword tests that follow those of the first half in the same pass,
// and the lines after the first half's.
void ReadBeamDesignData3D(JobSectionReader& in, Job& job);
void WriteBeamDesignData3D(JobTextWriter& out, Job& job);

// ---- Supports, connections, eccentricities, loads ---------------------------------
void ReadSupports3D(JobSectionReader& in, Job& job, ProgramState& state);
void WriteSupports3D(JobTextWriter& out, Job& job, const ProgramState& state);
void ReadHingeCodes3D(JobSectionReader& in, Job& job, ProgramState& state);
void WriteHingeCodes3D(JobTextWriter& out, Job& job, const ProgramState& state);
void ReadEccentricities3D(JobSectionReader& in, Job& job, ProgramState& state);
void WriteEccentricities3D(JobTextWriter& out, Job& job, const ProgramState& state);
void ReadNodalLoads3D(JobSectionReader& in, Job& job, ProgramState& state);
void WriteNodalLoads3D(JobTextWriter& out, Job& job, const ProgramState& state);
void ReadBeamLoads3D(JobSectionReader& in, Job& job, ProgramState& state);
void WriteBeamLoads3D(JobTextWriter& out, Job& job, const ProgramState& state);

// ---- Springs and the graphical set-up ------------------------------------------------
void ReadSpringNodes3D(JobSectionReader& in, Job& job, ProgramState& state);
void WriteSpringNodes3D(JobTextWriter& out, Job& job, const ProgramState& state);
void ReadSpringBeams3D(JobSectionReader& in, Job& job, ProgramState& state);
void WriteSpringBeams3D(JobTextWriter& out, Job& job, const ProgramState& state);
void ReadGraphicalSetup3D(JobSectionReader& in, Job& job, ProgramState& state);
void WriteGraphicalSetup3D(JobTextWriter& out, Job& job, const ProgramState& state);

// ---- Helpers the 3D sections share ---------------------------------------------------
namespace job3d {

// The byte of a one-character field as the file holds it (Windows-1252), and
// the text that writes it back.
char FirstByte(std::string_view utf8Line);
std::string FileBytes(std::string_view utf8Line);
std::string CharText(char c);
// The 1/0 flag.
inline std::string OneZero(bool flag) {
  return flag ? "1" : "0";
}

}  // namespace job3d

}  // namespace quorv
