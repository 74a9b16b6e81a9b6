// What the pick-from-list window shows of a section of a table: the unit
// line under the column heading, the mass per length and the dimension lines.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "sections/section_table.h"

namespace quorv {

struct TUnitSystem;

// What the pick-from-list window works on: the table that was read, its
// list lines, and where the chosen section goes (the window that opened
// the picker).
class SectionPickerSource {
 public:
  virtual ~SectionPickerSource() = default;
  virtual const std::optional<SectionTable>& Table() const = 0;
  // One line per section of the table.
  virtual const std::vector<std::string>& PickerLines() const = 0;
  // The list's choice changed to section `index`.
  virtual void SetSelectedSection(int index) = 0;
  // The picker shows: the steel-grade lists of the opener hide.
  virtual void SetSteelGradesShown(bool on) = 0;
  // OK: section `index` of the table, about the strong or the weak axis.
  virtual void TakeSection(int index, bool strongAxis) = 0;
};

// "[m2] [m4] [m3] [-] [m4] [m3] [-]" and kin, placed under the columns of
// the list lines.
std::string PickerUnitLine(const TUnitSystem& units);
// The steel mass per length of area A (in the job's units): A x 7850 kg/m
// or A x 0.2818 lb/in with A in m2 or in2; empty when not above 0.
std::string PickerMassText(double area, const TUnitSystem& units, bool scientific);
// The unit of the mass.
std::string PickerMassUnit(const TUnitSystem& units);

// The five dimension lines of the details (empty where the family has none).
std::array<std::string, 5> PickerDimensionLines(const StandardSection& section,
                                                SectionFamily family, bool metric);

// The 3D picker: the unit line under its column heading (text 3504), with
// the columns of the 3D list lines.
std::string PickerUnitLine3D(const TUnitSystem& units);
// The warping label: 3211 "Warping constant available" for the I or H and
// channel families, else 3212.
int PickerWarpingTextNo(SectionFamily family);
// The channel's two further lines of the 3D details, "Ys = " and "Ym = ";
// empty for the other families.
std::array<std::string, 2> PickerChannelLines(const StandardSection& section,
                                              SectionFamily family, bool metric);

}  // namespace quorv
