/*
 * Validates a typed beam range and a pair of limits, then stores the pair for the beams of that
 * range in the job. The texts become numbers first, and the range checks and sign checks share one
 * failure flag, so nothing is written once a check has failed. The stored limits are the parsed
 * numbers, while the grid shows the texts as typed.
 */
#include "beamprops3d/stress_generation_3d.h"

#include <algorithm>

#include "grids/input_grid.h"
#include "model/cell_numbers.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/settings.h"
#include "model/user_interface.h"

namespace quorv {

namespace {

// A beam-number box: an empty box, or one that is no whole number within
// the 32-bit range, reads 0.
std::int32_t WholeNumber(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  std::int32_t n = 0;
  return ParseInt(text, n) ? n : 0;
}

}  // namespace

bool GenerateStressLimits3D(Job& job, UserInterface& ui, const StressGenerationBoxes3D& boxes,
                            InputGrid* stressGrid) {
  const std::int32_t first = WholeNumber(boxes.first), last = WholeNumber(boxes.last);
  const double maximum = CellReal(boxes.maximum), minimum = CellReal(boxes.minimum);
  const std::string count = FormatInt(job.BeamCount);
  bool failed = false;
  const auto fail = [&](int textNo, const std::string& text) {
    failed = true;
    if (AppSettings().SoundOnWarnings) ui.Beep();
    ui.Show(MessageKind::Error, textNo, text);
  };
  // All checks run even after a failure: with 10 beams, the range 12 to 11 reports 3159, 3161 and
  // 3162. An unreadable first box reads 0 and ends here.
  if (first < 1) fail(3158, Text(3158));
  if (first > job.BeamCount) fail(3159, Text(3159) + count + Text(3160));
  if (last < first) fail(3161, Text(3161));
  if (last > job.BeamCount) fail(3162, Text(3162) + count + Text(3160));
  if (maximum < 0.0) fail(3163, Text(3163));
  if (minimum > 0.0) fail(3164, Text(3164));
  if (failed) return false;
  auto& limits = job.BeamProps.StressLimits3D;
  if (limits.size() < static_cast<std::size_t>(job.BeamCount) + 1)
    limits.resize(static_cast<std::size_t>(job.BeamCount) + 1);
  if (stressGrid != nullptr) stressGrid->BeginFill();
  for (std::int32_t b = first; b <= last; ++b) {
    limits[static_cast<std::size_t>(b - 1)] = {maximum, minimum};
    // Beam 1 goes to entry 0 of the limits and to grid row 2. A beam beyond the grid's last row is
    // still stored in the job.
    if (stressGrid != nullptr && b + 1 < stressGrid->RowCount() && stressGrid->ColCount() > 2) {
      stressGrid->SetCell(1, b + 1, boxes.maximum);
      stressGrid->SetCell(2, b + 1, boxes.minimum);
    }
  }
  if (stressGrid != nullptr) stressGrid->EndFill();
  ui.Show(MessageKind::Information, 3165, Text(3165));
  return true;
}

}  // namespace quorv
