/*
 * Builds table headings out of single output lines, with the titles, unit line and rule passing
 * through WriteParLine for their paragraph mark.
 */
#include "runcontrol/echo_text.h"

#include "reports/report_text.h"

namespace quorv::echo {

void WriteEchoHeading(OutputTextFile& out, std::string_view columns, std::string_view unitLine,
                      std::string_view rule) {
  out.WriteLine(report::Run(report::CourierNew, 10, 0, true));
  WriteParLine(out, columns);
  // Tested here because WriteParLine would turn an empty unit line into a blank paragraph.
  if (!unitLine.empty()) WriteParLine(out, unitLine);
  WriteParLine(out, rule);
}

void WriteParLine(OutputTextFile& out, std::string_view text) {
  std::string line = report::Par();
  line.append(text);
  out.WriteLine(line);
}

}  // namespace quorv::echo
