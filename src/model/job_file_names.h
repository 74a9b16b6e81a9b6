// The names derived from a job file: its base (the name without the last
// extension) and the output, picture and scratch names formed from it. Every
// derived name goes through DerivedFileName, so that a name with a long or a
// missing extension is never cut into.
#pragma once

#include <string>
#include <string_view>

namespace quorv {

// `jobFileName` without its last extension; the folder part is kept, and a
// dot in a folder name is no extension ("/a.b/c" stays "/a.b/c").
std::string JobBaseNameOf(const std::string& jobFileName);

// `base` followed by `suffix` (".qvu", "2.svg").
std::string DerivedFileName(const std::string& base, std::string_view suffix);

// The output file of a job: the base + ".qvu" (2D) or ".q3u" (3D), in lower
// case whatever the letter case of the job file.
std::string OutputFileNameOf(const std::string& jobFileName, bool is3D);

// The extension of `fileName` with its dot, in upper case ("" when none).
std::string UpperExtension(const std::string& fileName);

// "Cannot find the data file" (1443) naming the file, for a job or output
// file named at the start that does not exist.
std::string MissingFileMessage(const std::string& fileName);

}  // namespace quorv
