/*
 * Reads and writes whole files and tells the user what went wrong, so that a caller only gets true
 * or false back. WriteCheckedFile and ReadCheckedFile both go through RefuseFileInUse and
 * ShowFileAccessError, which beep through WarningBeep before they show their message.
 * ReadFileBytes reads under the same size limit but reports nothing.
 */
#include "jobfile/checked_file.h"

#include <cstdint>
#include <utility>

#include "model/job_file_names.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/regular_file.h"
#include "model/settings.h"
#include "model/text_file.h"

namespace quorv {

void WarningBeep(UserInterface& ui) {
  if (AppSettings().SoundOnWarnings) ui.Beep();
}

std::string WithExtension(const std::string& chosen, const std::string& extension) {
  return JobBaseNameOf(chosen) + extension;
}

void ShowFileAccessError(UserInterface& ui) {
  WarningBeep(ui);
  ui.Show(MessageKind::Error, 1445, Text(1445));
}

bool RefuseFileInUse(const std::string& fileName, UserInterface& ui) {
  if (!IsFileInUse(fileName)) return false;
  WarningBeep(ui);
  ui.Show(MessageKind::Error, 1444, Text(1444));
  return true;
}

bool WriteCheckedFile(const std::string& fileName, UserInterface& ui,
                      const std::function<void(OutputTextFile&)>& write) {
  // Asked before Create, so that a file in use gets its own message instead of the general access
  // error.
  if (RefuseFileInUse(fileName, ui)) return false;
  OutputTextFile file;
  if (!file.Create(fileName)) {
    ShowFileAccessError(ui);
    return false;
  }
  try {
    write(file);
    // Close belongs inside the try: a TextFileError from it also means that the file was not
    // written.
    file.Close();
  } catch (const TextFileError&) {
    ShowFileAccessError(ui);
    return false;
  }
  return true;
}

namespace {

// Templates and spectrum files of a few hundred lines; 16 MiB is far beyond them.
constexpr std::uint64_t kMaxLoadCaseFileBytes = std::uint64_t{16} << 20;

}  // namespace

bool ReadCheckedFile(const std::string& fileName, UserInterface& ui, std::string& bytes) {
  RegularFileRead file = ReadRegularFile(fileName, kMaxLoadCaseFileBytes);
  // A folder, a device, a pipe or a file far too large: say what it is.
  if (!file.ok() && file.outcome != RegularFileRead::Outcome::NotFound) {
    WarningBeep(ui);
    ui.Show(MessageKind::Error, file.textNo(), file.Message(fileName, kMaxLoadCaseFileBytes));
    return false;
  }
  // Asked even after a successful read; a file in use is refused and `bytes` keeps its old
  // content. Past this check, only a file that was not found reaches the general error below.
  if (RefuseFileInUse(fileName, ui)) return false;
  if (file.ok()) {
    bytes = std::move(file.bytes);
    return true;
  }
  ShowFileAccessError(ui);
  return false;
}

bool ReadFileBytes(const std::string& fileName, std::string& bytes) {
  RegularFileRead file = ReadRegularFile(fileName, kMaxLoadCaseFileBytes);
  if (!file.ok()) return false;
  bytes = std::move(file.bytes);
  return true;
}

std::string BadFileText(int headingText, const std::string& fileName, int line,
                        const std::string& expected) {
  return Text(headingText) + " " + fileName + "\n" + Text(BadFileLineText) + " " +
         FormatInt(line) + ": " + expected;
}

}  // namespace quorv
