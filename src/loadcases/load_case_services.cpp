#include "loadcases/load_case_services.h"

#include <limits>

#include "model/job_file_names.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/regular_file.h"
#include "model/settings.h"
#include "model/text_file.h"

namespace quorv {

std::optional<long long> CountBoxDigits(std::string_view text) {
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') continue;
    const int d = c - '0';
    if (value > (std::numeric_limits<long long>::max() - d) / 10) return std::nullopt;
    value = value * 10 + d;
  }
  return value;
}

std::string TrimText(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  std::size_t b = 0, e = text.size();
  while (b < e && blank(text[b])) ++b;
  while (e > b && blank(text[e - 1])) --e;
  return std::string(text.substr(b, e - b));
}

bool ConfirmEmergencyClose(UserInterface& ui) {
  return ui.Ask(MessageKind::Warning, 4430, Text(4430), Buttons::YesNo) == Answer::Yes;
}

void WarningBeep(UserInterface& ui) {
  if (AppSettings().SoundOnWarnings) ui.Beep();
}

namespace {
LoadWizards noWizards;
LoadWizards* programWizards = &noWizards;
}  // namespace

LoadWizards& ProgramLoadWizards() { return *programWizards; }

void SetProgramLoadWizards(LoadWizards* wizards) {
  programWizards = wizards != nullptr ? wizards : &noWizards;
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
  if (RefuseFileInUse(fileName, ui)) return false;
  OutputTextFile file;
  if (!file.Create(fileName)) {
    ShowFileAccessError(ui);
    return false;
  }
  try {
    write(file);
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
