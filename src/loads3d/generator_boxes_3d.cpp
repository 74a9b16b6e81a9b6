/*
 * Checks the beam range of a load generation and turns its value box into a number; the range
 * checks all run before the verdict, so one attempt can show several errors.
 */
#include "loads3d/generator_boxes_3d.h"

#include "model/cell_numbers.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/range_lists.h"
#include "model/settings.h"
#include "model/user_interface.h"

namespace quorv {

namespace {

void Refuse(UserInterface& ui, int textNo, const std::string& text) {
  if (AppSettings().SoundOnWarnings) ui.BeepFor(MessageKind::Warning);
  ui.Show(MessageKind::Error, textNo, text);
}

}  // namespace

// A returned pair satisfies 1 <= first <= last <= beamCount; with beamCount 0 no pair passes.
std::optional<std::pair<int, int>> CheckGeneratorBeamRange(const std::string& firstBox,
                                                           const std::string& lastBox,
                                                           int beamCount, UserInterface& ui) {
  bool failed = false;
  const int first = CellDigits(firstBox);
  if (first > beamCount) {
    Refuse(ui, 1148, Text(1148) + FormatInt(beamCount, 3));
    failed = true;
  }
  if (first < 1) {
    Refuse(ui, 1149, Text(1149));
    failed = true;
  }
  const int last = CellDigits(lastBox);
  if (last > beamCount) {
    Refuse(ui, 1150, Text(1150) + FormatInt(beamCount, 3));
    failed = true;
  }
  if (last < 1) {
    Refuse(ui, 1151, Text(1151));
    failed = true;
  }
  // Compares the numbers even when they were refused above: with 10 beams, 12 and 3 show 1148 and
  // then 1152.
  if (last < first) {
    Refuse(ui, 1152, Text(1152));
    failed = true;
  }
  if (failed) return std::nullopt;
  return std::make_pair(first, last);
}

double GeneratorValue(const std::string& box) {
  // Characters outside the set are dropped wherever they stand, so what is left on either side is
  // joined.
  std::string kept;
  for (char c : box)
    if (InCharSet(RealNumberChars, c)) kept += c;
  return CellReal(kept);
}

}  // namespace quorv
