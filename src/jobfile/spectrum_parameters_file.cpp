/*
 * Saves and loads the two tables of user spectrum parameters as plain text lines. Writing and
 * parsing share one fixed layout: a heading, five rows, a second heading and five rows, recognised
 * by position alone. Parsing fills local tables and copies them out after the last row, so a bad
 * file leaves the model as it was. The save and load functions add the file checks and messages
 * around this.
 */
#include "jobfile/spectrum_parameters_file.h"

#include "host/file_chooser.h"
#include "jobfile/checked_file.h"
#include "model/cp1252.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/text_file.h"

namespace quorv {

namespace {

constexpr const char* HeadingType1 = "User defined parameters Type 1 elastic response spectra";
constexpr const char* HeadingType2 = "User defined parameters Type 2 elastic response spectra";

// The first four blank-separated words of the line as numbers.
bool ParseRow(const std::string& line, TSpectrumRow& row) {
  std::size_t pos = 0;
  for (double& value : row) {
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
    const std::size_t start = pos;
    while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t') ++pos;
    // An empty word means the line ended before four numbers were found. Values already stored
    // stay in the row, so callers pass a scratch row.
    if (start == pos || !ParseReal(std::string_view(line).substr(start, pos - start), value))
      return false;
  }
  return true;
}

}  // namespace

std::string SpectrumParameterLine(const TSpectrumRow& row) {
  return FormatReal(row[0]) + " " + FormatReal(row[1]) + " " + FormatReal(row[2]) + " " +
         FormatReal(row[3]);
}

void WriteSpectrumParameters(OutputTextFile& file, const TSpectrumTable& type1,
                             const TSpectrumTable& type2) {
  file.WriteLine(HeadingType1);
  for (const TSpectrumRow& row : type1) file.WriteLine(SpectrumParameterLine(row));
  file.WriteLine(HeadingType2);
  for (const TSpectrumRow& row : type2) file.WriteLine(SpectrumParameterLine(row));
}

bool ParseSpectrumParameters(const std::string& bytes, TSpectrumTable& type1,
                             TSpectrumTable& type2, int& errorLine, std::string& expected) {
  const std::vector<std::string> lines = SplitJobFileLines(bytes);
  TSpectrumTable read1{}, read2{};
  for (int n = 1; n <= 12; ++n) {
    if (static_cast<std::size_t>(n) > lines.size()) {
      errorLine = n;
      expected = Text(MissingLineText);
      return false;
    }
    if (n == 1 || n == 7) continue;  // the headings are not compared
    TSpectrumRow& row = n < 7 ? read1[static_cast<std::size_t>(n - 2)]
                              : read2[static_cast<std::size_t>(n - 8)];
    if (!ParseRow(Cp1252ToUtf8(lines[static_cast<std::size_t>(n - 1)]), row)) {
      errorLine = n;
      expected = Text(ExpectedSpectrumRowText);
      return false;
    }
  }
  // Both tables are replaced together, once all ten rows have parsed.
  type1 = read1;
  type2 = read2;
  return true;
}

bool SaveSpectrumParameters(const std::string& chosen, const TAardbeving& quake,
                            UserInterface& ui) {
  // The extension is settled first, so that the checks below apply to the file that is really
  // written.
  const std::string fileName = WithExtension(chosen, ".SpectrumQv");
  // A file in use is refused before anyone is asked to replace it.
  if (RefuseFileInUse(fileName, ui) || !MayReplaceFile(ui, fileName)) return false;
  return WriteCheckedFile(fileName, ui, [&](OutputTextFile& file) {
    WriteSpectrumParameters(file, quake.UserSpectrumType1, quake.UserSpectrumType2);
  });
}

bool LoadSpectrumParameters(const std::string& fileName, TAardbeving& quake, UserInterface& ui) {
  std::string bytes;
  if (!ReadCheckedFile(fileName, ui, bytes)) return false;
  int line = 0;
  std::string expected;
  // The line number and expected text are filled in on failure only, for the message below.
  if (!ParseSpectrumParameters(bytes, quake.UserSpectrumType1, quake.UserSpectrumType2, line,
                               expected)) {
    WarningBeep(ui);
    ui.Show(MessageKind::Error, BadSpectrumFileText,
            BadFileText(BadSpectrumFileText, fileName, line, expected));
    return false;
  }
  return true;
}

}  // namespace quorv
