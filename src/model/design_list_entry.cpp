/*
 * Carries one design-list entry's Eurocode 3 shape over to a beam, limits how often a run may
 * reduce a beam, and works out the list's entry count from typed text or spin steps. The shape
 * copy reads the list through one helper that accepts short columns and writes through another
 * that lengthens the beam's columns, so neither side needs sizing beforehand. Typed text and
 * spinning up are held at 9999, typed text and spinning down at no less than 2. Only spinning up
 * touches the active marks.
 */
#include "model/design_list_entry.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace quorv {

namespace {

// Reads column v at list number l. A negative number or one past the end gives T{}, so false for a
// flag and 0.0 for a dimension.
template <class T>
T ListValue(const std::vector<T>& v, std::int32_t l) {
  return l >= 0 && static_cast<std::size_t>(l) < v.size() ? v[static_cast<std::size_t>(l)] : T{};
}

// Writes slot b, first growing the column to the larger of `beams` and b + 1, so the write stays
// in range even when `beams` is too small. New slots in between hold false or zero. The column
// never shrinks. `value` must not refer into v, because growing may move the elements.
template <class T>
void SetBeamValue(std::vector<T>& v, std::size_t b, std::size_t beams, const T& value) {
  if (v.size() < std::max(beams, b + 1)) v.resize(std::max(beams, b + 1));
  v[b] = value;
}

}  // namespace

// The check would otherwise judge the new section by the old one's class,
// shear areas and torsion values.
void CopyDesignListShape(const TDesignListEC3Data& d, std::int32_t l, TStEig& p, std::size_t b,
                    std::size_t beams) {
  const bool solid = ListValue(d.RectangularSolid, l), ih = ListValue(d.IOrH, l);
  const bool rhs = ListValue(d.RectangularHollow, l), chs = ListValue(d.CircularHollow, l);
  const bool u = ListValue(d.UShape, l);
  // Returning before the first write leaves a typeless entry without effect: not even the column
  // lengths change.
  if (!(solid || ih || rhs || chs || u)) return;
  TEC3SectionTypeFlags& t = p.EC3SectionTypeFlags;
  SetBeamValue<bool>(t.RectangularSolid, b, beams, solid);
  SetBeamValue<bool>(t.IOrH, b, beams, ih);
  SetBeamValue<bool>(t.RectangularHollow, b, beams, rhs);
  SetBeamValue<bool>(t.CircularHollow, b, beams, chs);
  SetBeamValue<bool>(t.UShape, b, beams, u);
  // The entry has a type by now, so an earlier undetermined mark on this beam must go.
  SetBeamValue<bool>(t.Undetermined, b, beams, false);
  TEC3StrongAxisFlags& s = p.EC3StrongAxisFlags;
  SetBeamValue<bool>(s.RectangularHollow, b, beams, ListValue(d.StrongRectangularHollow, l));
  SetBeamValue<bool>(s.IOrH, b, beams, ListValue(d.StrongIOrH, l));
  SetBeamValue<bool>(s.RectangularSolid, b, beams, ListValue(d.StrongRectangularSolid, l));
  SetBeamValue<bool>(s.UShape, b, beams, ListValue(d.StrongUShape, l));
  TEC3SectionDimensions& m = p.EC3SectionDimensions;
  const std::pair<std::vector<double> TEC3SectionDimensions::*,
                  const std::vector<double> TDesignListEC3Data::*>
      dims[] = {{&TEC3SectionDimensions::IWidth, &TDesignListEC3Data::IWidth},
                {&TEC3SectionDimensions::IHeight, &TDesignListEC3Data::IHeight},
                {&TEC3SectionDimensions::IWebThickness, &TDesignListEC3Data::IWebThickness},
                {&TEC3SectionDimensions::IFlangeThickness, &TDesignListEC3Data::IFlangeThickness},
                {&TEC3SectionDimensions::IRootRadius, &TDesignListEC3Data::IRootRadius},
                {&TEC3SectionDimensions::RHSWidth, &TDesignListEC3Data::RHSWidth},
                {&TEC3SectionDimensions::RHSHeight, &TDesignListEC3Data::RHSHeight},
                {&TEC3SectionDimensions::RHSThickness, &TDesignListEC3Data::RHSThickness},
                {&TEC3SectionDimensions::RHSRadius, &TDesignListEC3Data::RHSRadius},
                {&TEC3SectionDimensions::RectWidth, &TDesignListEC3Data::RectWidth},
                {&TEC3SectionDimensions::RectHeight, &TDesignListEC3Data::RectHeight},
                {&TEC3SectionDimensions::CHSThickness, &TDesignListEC3Data::CHSThickness},
                {&TEC3SectionDimensions::U1, &TDesignListEC3Data::U1},
                {&TEC3SectionDimensions::U2, &TDesignListEC3Data::U2},
                {&TEC3SectionDimensions::U3, &TDesignListEC3Data::U3},
                {&TEC3SectionDimensions::U4, &TDesignListEC3Data::U4},
                {&TEC3SectionDimensions::U5, &TDesignListEC3Data::U5}};
  // All dimensions are copied, also those of the other shapes, so nothing of the old section
  // lingers; what the list lacks becomes 0.
  for (const auto& [beamField, listField] : dims)
    SetBeamValue(m.*beamField, b, beams, ListValue(d.*listField, l));
}

// With 5 entries and a limit of 100, 7.5 rounds to 8; a limit of 6 gives 6 and a limit of 3 gives
// 5. With 3 entries, 4.5 rounds to the even 4.
std::int32_t DesignReductionCap(std::int32_t entries, std::int32_t maxIterations) {
  if (maxIterations < entries) return entries;
  const auto rounded = static_cast<std::int32_t>(std::nearbyint(1.5 * entries));
  return std::min(rounded, maxIterations);
}

// Only a minus sign as first non-blank counts as negative; other characters are skipped, so "1a2"
// gives 12. Capping at each digit keeps n * 10 from overflowing on long input.
std::int32_t TypedDesignListCount(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first != std::string_view::npos && text[first] == '-') return 2;
  std::int32_t n = 0;
  for (char c : text)
    if (c >= '0' && c <= '9') n = std::min(n * 10 + (c - '0'), 9999);
  return std::max(n, 2);
}

// Marks are indexed by entry number, hence the count + 1 slots with slot 0 unused. From 2 entries
// the loop marks 1 to 3; from 5 it marks only 6, leaving earlier choices alone.
void DesignListSpinUp(TOntwerpOptie& d) {
  const std::int32_t before = std::max(d.DesignListCount, 0);
  d.DesignListCount = std::min(before + 1, 9999);
  const auto count = static_cast<std::size_t>(d.DesignListCount);
  d.DesignListActive.resize(std::max(d.DesignListActive.size(), count + 1));
  for (std::size_t k = before == 2 ? 1 : count; k <= count; ++k) d.DesignListActive[k] = true;
}

// The dropped entry's mark stays in the array; spinning up again sets it anyway.
void DesignListSpinDown(TOntwerpOptie& d) { d.DesignListCount = std::max(d.DesignListCount - 1, 2); }

}  // namespace quorv
