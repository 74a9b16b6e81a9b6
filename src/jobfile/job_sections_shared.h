// Lines that the 2D and the 3D job file write and read alike.
#pragma once

#include "jobfile/job_file_frame.h"

namespace quorv {

// "NumberOfCoordinates" and "NumberOfBeams" of "&SetUps", each followed by
// its count line (at most 65535). Leaves the line after the last one read as
// the current line.
void ReadNodeAndBeamCounts(JobSectionReader& in, Job& job);
void WriteNodeAndBeamCounts(JobTextWriter& out, const Job& job);

// The unit lines of "&SetUps", from the current line "ChoiceOfUnits" on:
// "ISO_units" with its flag, then "UnitNo" with the unit number. Without
// "ChoiceOfUnits" the unit lines are not looked for. Leaves the line after
// the last one read as the current line.
void ReadUnitLines(JobSectionReader& in, Job& job);
void WriteUnitLines(JobTextWriter& out, const Job& job);

// The head of the design option in "&BeamProperties": "DesignOption", its
// three switches, the number of design sections and their names (the names
// sized to the count beforehand).
void WriteDesignOptionHead(JobTextWriter& out, const TOntwerpOptie& design);

}  // namespace quorv
