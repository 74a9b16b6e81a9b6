/*
 * Checks, parses and formats the beam-snap size, with unreadable input turned into 0 so that the
 * check can refuse it.
 */
#include "view3d/beam_snap_3d.h"

#include <cmath>

#include "model/number_format.h"

namespace quorv {

SnapCheck3D CheckSnap3D(SnapKind3D kind, double size) {
  // Written as a negated range so that a NaN, for which both comparisons are false, is refused
  // too.
  if (kind == SnapKind3D::Relative && !(size > 0.0 && size < 1.0)) return SnapCheck3D::RelativeOutOfRange;
  if (kind != SnapKind3D::Absolute || size > 0.0) return SnapCheck3D::Store;
  return SnapCheck3D::AbsoluteNotPositive;
}

double SnapSizeFromText(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return 0.0;
  const std::string t = text.substr(first, text.find_last_not_of(' ') - first + 1);
  double v = 0.0;
  if (!ParseReal(t, v) || !std::isfinite(v)) return 0.0;
  return v;
}

std::string SnapSizeText(double size, bool scientific) {
  return scientific ? FormatFloat(size, FloatFmtE3) : FormatFixed(size, 6, 3);
}

}  // namespace quorv
