/*
 * Replaces the output file with a freshly made echo and supplies the title lines the 2D and 3D
 * echoes have in common. RewriteEchoFile lets the caller's function fill a text in memory, adds
 * the closing lines where the file name asks for them, and only then creates the file and copies
 * the bytes. Failures on that way end up in one reason string and one message. The title functions
 * write to the text they are handed and take clock and locale from the environment.
 */
#include "runcontrol/echo_file.h"

#include <cerrno>
#include <cstring>
#include <exception>

#include "model/localized_texts.h"
#include "model/rich_text.h"
#include "model/settings.h"
#include "model/version_text.h"
#include "runcontrol/echo_text.h"
#include "runcontrol/run_text_helpers.h"

namespace quorv::echo {

namespace {

using report::CourierNew;
using report::Run;
using report::TimesNewRoman;

// Compares the part after the last slash: "run/Echo" and "Echo" match, "Echo.rtf" and "echo" do
// not.
bool IsEchoFile(const std::string& fileName) {
  const std::size_t slash = fileName.rfind('/');
  return (slash == std::string::npos ? fileName : fileName.substr(slash + 1)) == "Echo";
}

}  // namespace

std::string SavedAsText(const std::string& fileName) {
  if (AppSettings().RtfOutput) return RtfText(fileName);
  std::string doubled;
  for (const char c : fileName) {
    doubled += c;
    if (c == '\\') doubled += c;
  }
  return doubled;
}

std::string DateText(const InputEchoEnvironment& env) {
  // Formatted from the date-time itself, so that the time zone of the long
  // time format is the one of the clock's value.
  const QDateTime now = env.Now ? env.Now() : QDateTime::currentDateTime();
  const QLocale& locale = env.Locale;
  const QString text = locale.toString(now, locale.dateFormat(QLocale::ShortFormat)) + ' ' +
                       locale.toString(now, locale.timeFormat(QLocale::LongFormat));
  return RtfText(text.toStdString());
}

void WriteDocumentStart(OutputTextFile& out) {
  // The first four characters of the run are its "\par" mark; without the cut the document would
  // open with an empty paragraph.
  out.WriteLine(AppSettings().RtfOutput ? "\\deflang1033\\pard" + Run(CourierNew, 10).substr(4)
                                        : std::string());
}

void WriteVersionDateAndName(OutputTextFile& out, std::string_view headerText,
                             const std::string& FileName, const InputEchoEnvironment& env) {
  out.WriteLine(Run(TimesNewRoman, 10) + Text(387) + std::string(VersionText));
  WriteParLine(out, Text(1761) + DateText(env));
  WriteParLine(out);
  WriteHeaderText(out, headerText);
  WriteParLine(out);
  out.WriteLine(Run(TimesNewRoman, 10) + Text(1762) + SavedAsText(FileName));
}

bool RewriteEchoFile(UserInterface& ui, const std::string& FileName,
                     const InputEchoEnvironment& env,
                     const std::function<void(OutputTextFile&)>& writeEcho) {
  if (FileName.empty()) return true;
  const bool sound = AppSettings().SoundOnWarnings;
  // A document open in the word processor is left alone, and the run stops:
  // results appended to the old echo would pass for a successful run.
  if (env.FileHeldByOtherProgram && env.FileHeldByOtherProgram(FileName)) {
    const int textNo = AppSettings().ExternalTextProcessor == 1 ? 4081 : 223;
    if (sound) ui.Beep();
    ui.Show(MessageKind::Error, textNo, Text(textNo));
    return false;
  }

  std::string reason;
  try {
    OutputTextFile echoText;
    echoText.CreateInMemory();
    writeEcho(echoText);
    if (IsEchoFile(FileName)) {
      WriteParLine(echoText, " ");
      echoText.WriteLine(Run(TimesNewRoman, 10, RtfColour::Black, true) + Text(2839));
      if (AppSettings().RtfOutput) WriteRtfTrailer(echoText);
    }

    OutputTextFile file;
    // Cleared so that a value left by an earlier call cannot be reported as the reason why Create
    // failed.
    errno = 0;
    if (!file.Create(FileName)) {
      reason = SystemReason(errno);
    } else {
      try {
        file.WriteBytes(echoText.MemoryBytes());
        file.Close();
      } catch (const TextFileError& error) {
        // The reason is taken before the second Close, whose own error is dropped, so the message
        // names the failure that came first.
        reason = error.what();
        try {
          file.Close();
        } catch (const TextFileError&) {
        }
      }
    }
  } catch (const std::exception& error) {
    reason = error.what();
  }
  if (reason.empty()) return true;

  if (sound) ui.Beep();
  ui.Show(MessageKind::Error, 9023, FillText(9023, {FileName, reason}));
  return false;
}

}  // namespace quorv::echo
