/*
 * Builds the texts that go with the section list: unit lines laid out to fixed character columns,
 * the steel mass and the dimension lines. The functions keep no state and work from the unit
 * system or section handed to them. Dimensions must already be in mm or inches, as the metric flag
 * only chooses the label and converts nothing.
 */
#include "sections/section_picker.h"

#include <algorithm>
#include <utility>

#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"

namespace quorv {

std::string PickerUnitLine(const TUnitSystem& units) {
  std::string l;
  if (units.ISO_units) {
    l = (units.UnitNo == 2 || units.UnitNo == 4) ? "mm" : "m";
  } else {
    l = (units.UnitNo == 2 || units.UnitNo == 5) ? "ft" : (units.UnitNo == 3 || units.UnitNo == 6) ? "yd" : "in";
  }
  const std::string labels[] = {"[" + l + "2]", "[" + l + "4]", "[" + l + "3]", "[-]",
                                "[" + l + "4]", "[" + l + "3]", "[-]"};
  // The right ends of the columns of a list line.
  constexpr int ends[] = {40, 55, 70, 85, 104, 119, 132};
  std::string line(27, ' ');
  for (int i = 0; i < 7; ++i) {
    // Labels are right-aligned. With metres, "[m2]" has 4 characters, so after the 27 blanks the
    // pad is 40 - (27 + 4) = 9 and the label ends at column 40.
    const int pad = ends[i] - static_cast<int>(line.size() + labels[i].size());
    line += std::string(static_cast<std::size_t>(std::max(pad, 1)), ' ') + labels[i];
  }
  return line;
}

std::string PickerMassUnit(const TUnitSystem& units) {
  return units.ISO_units ? "[kg/m']" : "[lb/inch']";
}

std::string PickerMassText(double area, const TUnitSystem& units, bool scientific) {
  double a = area;
  if (units.ISO_units) {
    if (units.UnitNo == 2 || units.UnitNo == 4) a *= 1e-6;
  } else if (units.UnitNo == 2 || units.UnitNo == 5) {
    a *= 144.0;
  } else if (units.UnitNo == 3 || units.UnitNo == 6) {
    a *= 1296.0;
  }
  const double m = a * (units.ISO_units ? 7850.0 : 0.2818);
  // Written as a negated test so that a NaN mass gives the empty text too.
  if (!(m > 0.0)) return {};
  return scientific ? FormatFloat(m, " 0.000E+00;-0.000E+00") : FormatFixed(m, 8, 3);
}

std::array<std::string, 5> PickerDimensionLines(const StandardSection& s, SectionFamily family,
                                                bool metric) {
  const std::string unit = metric ? " [mm]" : " [inch]";
  const auto line = [&](int textNo, double v) { return Text(textNo) + FormatFixed(v, 6, 1) + unit; };
  std::array<std::string, 5> lines;
  switch (family) {
    case SectionFamily::CircularHollow:
      // Derive stores a round tube's wall thickness at index 2 and leaves its other dimensions at
      // zero.
      lines[0] = Text(4519) + FormatFixed(s.dims[2], 8, 3) + unit;
      break;
    case SectionFamily::RectangularHollow:
      // The flange line shows the wall, the one thickness of the section.
      lines = {line(4514, s.dims[0]), line(4515, s.dims[1]), line(4516, s.dims[2]),
               line(4517, s.dims[2]), line(4518, s.dims[4])};
      break;
    case SectionFamily::Other:
      lines[0] = line(4514, s.dims[0]);
      lines[1] = line(4515, s.dims[1]);
      break;
    default:
      for (int i = 0; i < 5; ++i)
        lines[static_cast<std::size_t>(i)] = line(4514 + i, s.dims[static_cast<std::size_t>(i)]);
      break;
  }
  return lines;
}

std::string PickerUnitLine3D(const TUnitSystem& units) {
  std::string l;
  if (units.ISO_units) {
    l = (units.UnitNo == 2 || units.UnitNo == 4) ? "mm" : "m";
  } else {
    l = (units.UnitNo == 2 || units.UnitNo == 5) ? "ft" : (units.UnitNo == 3 || units.UnitNo == 6) ? "yd" : "in";
  }
  // Where the values of a list line begin: A, It, Iw, Iy, Iz, Wy, Wz, the ratios.
  const std::pair<int, std::string> columns[] = {
      {20, "[" + l + "2]"}, {35, "[" + l + "4] " + Text(3505)}, {51, "[" + l + "6]"},
      {68, "[" + l + "4]"}, {84, "[" + l + "4]"},              {103, "[" + l + "3]"},
      {119, "[" + l + "3]"}, {136, Text(3506)}};
  std::string line;
  for (const auto& [start, text] : columns) {
    // Labels are left-aligned here: "[m2]" follows 20 blanks. When a long localized text overruns
    // the next start, one blank still separates the two, and later labels return to their columns
    // once there is room.
    const int pad = start - static_cast<int>(line.size());
    line += std::string(static_cast<std::size_t>(std::max(pad, 1)), ' ') + text;
  }
  return line;
}

int PickerWarpingTextNo(SectionFamily family) {
  return family == SectionFamily::IOrH || family == SectionFamily::Channel ? 3211 : 3212;
}

std::array<std::string, 2> PickerChannelLines(const StandardSection& s, SectionFamily family,
                                              bool metric) {
  if (family != SectionFamily::Channel) return {};
  const std::string unit = metric ? " [mm]" : " [inch]";
  // Derive fills dims[5] and ym for channels alone.
  return {"Ys = " + FormatFixed(s.dims[5], 6, 1) + unit, "Ym = " + FormatFixed(s.ym, 6, 1) + unit};
}

}  // namespace quorv
