/*
 * Builds the formatted text from which the eigenfrequency listings are put together, and sizes the
 * store for the mode shapes. A listing first takes its mode count from ListedModes and passes it
 * to SizeModeShapes, which must come before any component is stored because it wipes the store.
 * For each mode it then calls WriteEigenvalueLines, and VectorComponent for the values of each
 * node. The functions keep no state of their own.
 */
#include "dynamics/eigen_report_parts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/rich_text.h"

namespace quorv {

std::string NewRun(std::string_view font, int size, std::uint32_t colour, bool italic, bool bold,
                   bool underline) {
  return RtfPrefix(font, static_cast<std::uint8_t>(size), colour, italic, bold, underline, false);
}

std::string SameRun(std::string_view font, int size, std::uint32_t colour, bool bold) {
  return RtfPrefix(font, static_cast<std::uint8_t>(size), colour, false, bold, false, true);
}

std::string EigenNumber(double x, int width, bool scientific) {
  // The width counts only in the fixed form; the scientific form ignores it.
  return scientific ? FormatFloat(x, FloatFmtE5) : FormatFixed(x, width, 6);
}

void WriteEigenvalueLines(OutputTextFile& out, double lambda, bool withMass, bool scientific) {
  const double l = std::abs(lambda);
  out.WriteLine(RtfParagraph() + NewRun(SansSerifFont, 10, RtfColour::Black, false, true) +
                Text(558) + EigenNumber(l, 8, scientific));
  if (!withMass) return;
  // The eigenvalue is the inverse square of the circle frequency. For lambda = 0.25 the root is
  // 0.5, which gives omega = 2 rad/s, a period of 3.141593 s and 0.318310 Hz. The return above
  // keeps a mode without mass from dividing by a root at or near zero.
  const double omega = 1.0 / std::sqrt(l);
  out.WriteLine(NewRun(SansSerifFont, 9, RtfColour::Black, false, false) + Text(4639) + "= " +
                EigenNumber(2.0 * std::numbers::pi * std::sqrt(l), 9, scientific) + " [s]");
  out.WriteLine(RtfParagraph() + Text(4638) + "= " + EigenNumber(omega, 9, scientific) +
                " [rad/s]");
  out.WriteLine(RtfParagraph() + Text(559) +
                EigenNumber(omega / (2.0 * std::numbers::pi), 9, scientific) + " [Hz]");
  out.WriteLine(RtfParagraph());
}

std::string VectorComponent(double v, int size) {
  // Comparing the rounded text lets 0.9999996 and -1 count as one, while 0.999999 does not.
  const bool one = FormatFixed(std::abs(v), 0, 6) == "1.000000";
  return SameRun(CourierFont, size, one ? RtfColour::Blue : RtfColour::Black, one) +
         FormatFloat(v, FloatFmtE5);
}

std::int32_t ListedModes(std::int32_t asked, std::int32_t computed) {
  return std::max(0, std::min(asked, computed));
}

std::int64_t ModeShapeEntries(std::int64_t modes, std::int64_t nodes, std::int64_t width) {
  if (modes < 0 || nodes < 0 || width < 0) return 0;
  if (modes > 1'000'000'000 || nodes > 1'000'000'000 || width > 64) return -1;
  // Each vector costs its three pointers and, on the heap, about two words
  // of allocator header beside its doubles.
  constexpr std::int64_t perVector = 3 + 2;
  // The extra row and column are the unused index 0. For 2 modes, 3 nodes and width 7 there are 3
  // * 4 = 12 vectors, so 12 * 12 + 3 * 5 = 159 doubles.
  const std::int64_t rows = (modes + 1) * (nodes + 1);
  return rows * (width + perVector) + (modes + 1) * perVector;
}

void SizeModeShapes(std::vector<std::vector<std::vector<double>>>& shapes, std::int32_t modes,
                    std::int32_t nodes, std::int32_t width) {
  // Negative counts are raised to 0, which still leaves index 0 in place; width has no such guard
  // and must not be negative.
  shapes.assign(static_cast<std::size_t>(std::max(modes, 0)) + 1,
                std::vector<std::vector<double>>(static_cast<std::size_t>(std::max(nodes, 0)) + 1,
                                                 std::vector<double>(
                                                     static_cast<std::size_t>(width), 0.0)));
}

}  // namespace quorv
