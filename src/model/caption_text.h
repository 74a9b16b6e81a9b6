// Small text routines of the plot titles and the text comparisons.
#pragma once

#include <string>

namespace quorv {

// `s` with a to z made upper case; every other byte (so every non-ASCII
// character) stays as it is.
std::string UpperCaseCopy(const std::string& s);

// "Job: " (text 1987) followed by the job file's name without folder and
// extension, cut to 24 characters and "..." when it is longer.
std::string JobCaptionName(const std::string& fileName);

}  // namespace quorv
