// The pieces the 2D and the 3D eigenfrequency reports share: the number
// forms, the eigenvalue line with the period and frequency lines, and the
// run of a mode-vector component.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/localized_texts.h"
#include "model/report_file.h"
#include "model/text_file.h"
#include "model/user_interface.h"

namespace quorv {

inline constexpr std::string_view SansSerifFont = "MS Sans Serif";
inline constexpr std::string_view CourierFont = "Courier New";
inline constexpr std::string_view TimesFont = "Times New Roman";

// A run that begins a new paragraph, or one that continues it.
std::string NewRun(std::string_view font, int size, std::uint32_t colour, bool italic, bool bold,
                   bool underline = false);
std::string SameRun(std::string_view font, int size, std::uint32_t colour, bool bold);

// A report number: the five-decimal scientific form when `scientific`,
// else fixed with `width` and 6 decimals.
std::string EigenNumber(double x, int width, bool scientific);

// The eigenvalue line and, for a mode with mass, the period, circle
// frequency and frequency lines and the paragraph after them.
void WriteEigenvalueLines(OutputTextFile& out, double lambda, bool withMass, bool scientific);

// One component of a mode vector in its own run (`size` point Courier),
// blue and bold when its absolute value rounds to 1 at 6 decimals; always
// in the five-decimal scientific form.
std::string VectorComponent(double v, int size);

// Runs `write`, which appends a report to `file`; false after message 9023
// with the file and the reason when a write failed.
template <typename Write>
bool AppendReport(UserInterface& ui, const std::string& file, Write write) {
  std::string reason;
  try {
    write();
  } catch (const ReportWriteError& error) {
    reason = error.what();
  } catch (const TextFileError& error) {
    reason = TextFileError::MessageFor(error.code());
  }
  if (reason.empty()) return true;
  ui.WarningBeep();
  ui.Show(MessageKind::Error, 9023, FillText(9023, {file, reason}));
  return false;
}

// Mode count of a listing: the modes asked for, never more than computed.
std::int32_t ListedModes(std::int32_t asked, std::int32_t computed);

// The memory of SizeModeShapes(modes, nodes, width) in doubles, the
// bookkeeping of its many small vectors included; -1 for a size no machine
// holds.
std::int64_t ModeShapeEntries(std::int64_t modes, std::int64_t nodes, std::int64_t width);

// Sizes ModeShapes to modes + 1 x nodes + 1 x width, all zero.
void SizeModeShapes(std::vector<std::vector<std::vector<double>>>& shapes, std::int32_t modes,
                    std::int32_t nodes, std::int32_t width);

}  // namespace quorv
