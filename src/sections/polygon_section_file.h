// The polygon section file (.DSI): the counts, the hole blocks, the outline
// and the description, one item a line in Windows-1252 with CR LF. The Dutch
// header lines are file content and stay the same in every language.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/polygon_section.h"

namespace quorv {

class OutputTextFile;
class UserInterface;

// Texts of our own: a count outside what the store holds, with its limit.
inline constexpr int TextSectionCountOutside = 9772;

// "what in file" as an error box: the system's message of a failed file.
void ShowSectionFileError(UserInterface& ui, const std::string& what, const std::string& fileName);

// The file's lines into `f`; raises TextFileError when a write fails.
void WriteSectionLines(OutputTextFile& f, const PolygonSectionStore& store);
// Writes the store to `fileName`; false after showing the system's message
// with the file name when the file cannot be created or written.
bool WriteSectionFile(const std::string& fileName, const PolygonSectionStore& store,
                      UserInterface& ui);

// The section the bytes hold, read into a new store (what "New section"
// leaves, so that points beyond the counts are 0). A count outside the
// store's limits, a value that is not a number, or an end before the
// description is shown with the file and its line and gives nothing.
std::optional<PolygonSectionStore> ParseSectionFile(std::string_view bytes,
                                                    const std::string& fileName,
                                                    UserInterface& ui);
// The same from the file; `store` is replaced only when the whole file was read.
bool ReadSectionFile(const std::string& fileName, PolygonSectionStore& store, UserInterface& ui);

}  // namespace quorv
