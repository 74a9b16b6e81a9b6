/*
 * Turns section data into lines of text for a drag and back again. EncodeDragLines writes the
 * text, the values and the run mark; DecodeDragLines checks mark and numbers before it hands
 * anything out. The 3D pair builds on these two and takes its field order from one shared list, so
 * that writing and reading agree.
 */
#include "sections/section_drag_record.h"

#include <cstdint>
#include <cstdio>
#include <random>

#include "model/cp1252.h"
#include "model/number_format.h"

namespace quorv {

// Made on the first call and then kept, since data encoded earlier in the run must still match.
// Two random draws fill the upper and lower 32 bits.
const std::string& DragRunMark() {
  static const std::string mark = [] {
    std::random_device device;
    const std::uint64_t high = device(), low = device();
    char text[40];
    std::snprintf(text, sizeof text, "run %016llx", static_cast<unsigned long long>((high << 32) ^ low));
    return std::string(text);
  }();
  return mark;
}

std::string EncodeDragLines(const std::string& text, const std::vector<double>& values) {
  // A line end inside the text would shift every value.
  std::string first = text;
  for (char& c : first)
    if (c == '\r' || c == '\n') c = ' ';
  std::string out = first + "\n";
  for (double v : values) out += FormatReal(v) + "\n";
  return out + DragRunMark() + "\n";
}

bool DecodeDragLines(std::string_view bytes, std::size_t count, std::string& text,
                     std::vector<double>& values) {
  const std::vector<std::string> lines = SplitJobFileLines(bytes);
  // With 20 values the mark stands at index 21, so 22 lines are the least; lines after the mark
  // are ignored.
  if (lines.size() < count + 2 || lines[count + 1] != DragRunMark()) return false;
  std::vector<double> read;
  for (std::size_t i = 1; i <= count; ++i) {
    double v = 0.0;
    const auto b = lines[i].find_first_not_of(' ');
    if (b == std::string::npos || !ParseReal(std::string_view(lines[i]).substr(b), v)) return false;
    read.push_back(v);
  }
  // Reached only when each value has parsed, so refused data leaves the caller's text and values
  // as they were.
  text = lines[0];
  values = std::move(read);
  return true;
}

namespace {

// The fields of a 3D record in the order a drag carries them.
std::vector<double*> BufferFields3D(SectionDragBuffer3D& r) {
  // The pointers are usable only while r lives. A field left out here is lost in the drag, and the
  // list's length is the value count DecodeDragBuffer3D expects.
  return {&r.Density,  &r.EModulus,    &r.Poisson,      &r.Area,       &r.Ixx,
          &r.Warping,  &r.Iyy,         &r.Izz,          &r.BetaDegrees, &r.ShapeFactorY,
          &r.ShapeFactorZ, &r.WyAbove, &r.WyUnder,      &r.WzAbove,    &r.WzUnder,
          &r.TorsionModulus, &r.MaxStress, &r.MinStress, &r.RatioY,    &r.RatioZ};
}

}  // namespace

std::string EncodeDragBuffer3D(const SectionDragBuffer3D& record) {
  SectionDragBuffer3D copy = record;
  std::vector<double> values;
  for (const double* f : BufferFields3D(copy)) values.push_back(*f);
  return EncodeDragLines(record.Description, values);
}

std::optional<SectionDragBuffer3D> DecodeDragBuffer3D(std::string_view bytes) {
  SectionDragBuffer3D r;
  const std::vector<double*> fields = BufferFields3D(r);
  std::vector<double> values;
  if (!DecodeDragLines(bytes, fields.size(), r.Description, values)) return std::nullopt;
  for (std::size_t i = 0; i < fields.size(); ++i) *fields[i] = values[i];
  return r;
}

}  // namespace quorv
