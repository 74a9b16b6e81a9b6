// A 3D scene that keeps the model-space segments the symbols and diagrams
// hand to Draw3DBeam, next to what the recording canvas got.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "render_fixture_3d.h"

namespace quorv {

struct SymbolScene3D : Scene3D {
  // The plot copies, the camera and the segment log, as a pass has them
  // when the symbols are drawn.
  Render3DContext& Start() {
    Render3DContext& c = Begin();
    CopyModel();
    SetUpView();
    c.SegmentLog = &log;
    return c;
  }
  // Hides beam b (1-based) for this pass.
  void Hide(std::int32_t b) {
    ctx->PlotEnds3D[static_cast<std::size_t>(2 * b - 1)] = 0;
    ctx->PlotEnds3D[static_cast<std::size_t>(2 * b)] = 0;
  }
  std::vector<TSegmentCall3D> Of(std::string_view kind) const {
    std::vector<TSegmentCall3D> found;
    for (const TSegmentCall3D& s : log)
      if (s.Kind == kind) found.push_back(s);
    return found;
  }
  std::vector<TSegmentCall3D> log;
};

inline bool Near(const Point3D& a, const Point3D& b, double tol = 1e-9) {
  return std::fabs(a[0] - b[0]) <= tol && std::fabs(a[1] - b[1]) <= tol && std::fabs(a[2] - b[2]) <= tol;
}

inline std::string Str(const Point3D& p) {
  return "(" + std::to_string(p[0]) + ", " + std::to_string(p[1]) + ", " + std::to_string(p[2]) + ")";
}

inline double Length(const TSegmentCall3D& s) {
  return std::hypot(s.B[0] - s.A[0], s.B[1] - s.A[1], s.B[2] - s.A[2]);
}

inline bool AllFinite(const std::vector<TSegmentCall3D>& log) {
  return std::all_of(log.begin(), log.end(), [](const TSegmentCall3D& s) {
    for (int k = 0; k < 3; ++k)
      if (!std::isfinite(s.A[k]) || !std::isfinite(s.B[k])) return false;
    return std::isfinite(s.Value);
  });
}

}  // namespace quorv
