// Lines that the 2D and the 3D job file write and read alike.
#pragma once

#include <string_view>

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

// Headings both job files write over the same values.
inline constexpr std::string_view kServiceClassHeading =
    "Beam no. ServiceClass 1 ServiceClass 2 ServiceClass 3";
// The dashes are en dashes (byte 150 in the file); the readers compare this heading.
inline constexpr std::string_view kLoadDurationHeading =
    "Base load no. Permanent more than 10 years_Long-term 6 months \u2013 10 years_Medium-term 1 "
    "week \u2013 6 months_Short-term less than one week_Instantaneous";
inline constexpr std::string_view kDesignShapeHeading =
    "SectionWidth  SectionHeight WebThickness  FlangeThickness  RadiusRoot";
inline constexpr std::string_view kAnglesHeading = "Const7                  Const8";

// The shape chain of a design section, in file order.
inline constexpr std::string_view kListIOrHQuestion = "Is this I-or_H section shape (Y/N)";
inline constexpr std::string_view kListRhsQuestion = "Is this RectangularHollow shape (Y/N)";
inline constexpr std::string_view kListRectangularQuestion =
    "Is this massive rectangular shape (Y/N)";
inline constexpr std::string_view kListChsQuestion = "Is this circular hollow shape (Y/N)";
inline constexpr std::string_view kListUQuestion = "Is this U_shape (Y/N)";

}  // namespace quorv
