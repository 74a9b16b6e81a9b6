// The small job-data files beside the job (load-case templates, spectrum
// parameters) are read and written with the program's messages: the warning
// beep, 1444 when the file is in use, 1445 when it cannot be created or
// read, and a text of its own naming the line of a bad file.
#pragma once

#include <functional>
#include <string>

#include "model/user_interface.h"

namespace quorv {

class OutputTextFile;

// "Line" of the own text of a bad file, and what a missing line expected.
inline constexpr int BadFileLineText = 9832;
inline constexpr int MissingLineText = 9837;

// The warning beep before an error or warning, when warning sounds are on.
void WarningBeep(UserInterface& ui);

// `chosen` with its last extension replaced by `extension` (".X"), or with
// it added when it has none.
std::string WithExtension(const std::string& chosen, const std::string& extension);

// Error 1444 or 1445 of a file that cannot be written or read, after the
// warning beep; false when the file can be used.
bool RefuseFileInUse(const std::string& fileName, UserInterface& ui);
void ShowFileAccessError(UserInterface& ui);

// Writes `fileName` with `write`: 1444 when it is in use, 1445 when it
// cannot be created or a write fails (each after the warning beep); true
// when written.
bool WriteCheckedFile(const std::string& fileName, UserInterface& ui,
                      const std::function<void(OutputTextFile&)>& write);
// The bytes of `fileName`: 1444 when it is in use, 1445 when it cannot be
// read; false then.
bool ReadCheckedFile(const std::string& fileName, UserInterface& ui, std::string& bytes);

// The whole file as bytes; false when it cannot be opened.
bool ReadFileBytes(const std::string& fileName, std::string& bytes);

// The own text of a file that cannot be read: the file, the line and what
// was expected there.
std::string BadFileText(int headingText, const std::string& fileName, int line,
                        const std::string& expected);

}  // namespace quorv
