// The common shape of the tables of the input echo. The pieces every table
// is made of (run prefixes, paragraph marks, the number forms, the unit
// tokens) are the shared report vocabulary of reports/report_text.h.
#pragma once

#include <string_view>

#include "model/text_file.h"
#include "reports/report_text.h"

namespace quorv::echo {

// The common shape of a heading: a Courier New 10 bold style line with no
// text, a line par + the column titles, the unit line as par + unitLine
// (nothing when unitLine is empty) and the rule as par + rule.
void WriteEchoHeading(OutputTextFile& out, std::string_view columns, std::string_view unitLine,
                      std::string_view rule);
// A line par + text.
void WriteParLine(OutputTextFile& out, std::string_view text = {});

}  // namespace quorv::echo
