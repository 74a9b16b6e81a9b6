// The report of a polygon section (.DSU): the input as entered and every
// result, rich text or plain text, in the texts of the current language.
#pragma once

#include <string>

#include "model/job.h"
#include "model/polygon_section.h"

namespace quorv {

class OutputTextFile;
class UserInterface;

struct SectionReportFrame {
  bool Is3D = false;
  TUnitSystem Units;
  bool Rtf = true;
  std::string Date;        // the day, in the system's short form
  std::string ReportName;  // the report's own file name, for its "Saved as" line
};

// The name with its extension (at most four characters, the point included)
// replaced by ".DSU", or ".DSU" appended.
std::string SectionReportFileName(const std::string& fileName);

// The length unit of the job: "m", "mm", "in", "ft" or "yd".
std::string SectionLengthUnit(const TUnitSystem& units);

// The report's lines into `f`; raises TextFileError when a write fails.
void WriteSectionReportLines(OutputTextFile& f, const PolygonSection& section,
                             const SectionReportFrame& frame);

// Writes the report beside the section file: PolygonFileName then names the
// report. A name that is not absolute is never written (false, nothing shown);
// an I/O error shows the system's message with the file name (false).
bool WriteSectionReport(PolygonSection& section, const Job& job, UserInterface& ui);

}  // namespace quorv
