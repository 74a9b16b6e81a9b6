/*
 * Works out the window's values without touching a widget: zoom steps, beam-height factors, mark
 * numbers, titles, file names and row labels, plus a few checks and updates of the job. Most
 * functions depend on their arguments and the text table alone. BeamHeightArrows keeps state
 * between calls, and the functions taking a non-const reference change the caller's name, job or
 * session.
 */
#include "draw2d/geometry_window_logic.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "draw2d/geometry_session.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"

namespace quorv {
namespace {

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

int Rounded(double v) {
  return static_cast<int>(RoundHalfEven(v));
}

// The sides come in as doubles, so a huge zoom is compared without overflowing an int.
bool ImageFits(double w, double h) {
  return w >= 1.0 && h >= 1.0 && w <= MaxZoomImageSide && h <= MaxZoomImageSide &&
         w * h <= static_cast<double>(MaxZoomImagePixels);
}

}  // namespace

std::string ZoomLabel(double factor) {
  return factor > 1.0 ? Text(2151) + FormatFixed(factor, 6, 3) : std::string();
}

ZoomResult ZoomStepResult(double factor, double step, bool zoomIn, QSize box) {
  ZoomResult r;
  double next = zoomIn ? factor * step : factor / step;
  // Zooming out ends at exactly 1.0, where the label is empty.
  if (!zoomIn && !(next > 1.0)) next = 1.0;
  if (next > 1.0) {
    const double w = std::round(box.width() * next), h = std::round(box.height() * next);
    // A refused zoom falls back to the old factor and still runs on, so ranges and label describe
    // the image that stays. For a 702 x 378 box, factor 1.25 and step 1.25 give 1.5625 and a
    // tested size of 1097 x 591.
    if (zoomIn && !ImageFits(w, h)) {
      // As when the enlarged image cannot be created: the zoom stays.
      r.accepted = false;
      next = factor;
    }
  }
  r.factor = next;
  if (next > 1.0) {
    r.ranges = QSize(Rounded(box.width() * next), Rounded(box.height() * next));
    r.zoomOutEnabled = true;
  }
  r.label = ZoomLabel(next);
  return r;
}

bool ZoomRectangleAccepted(QPoint start, QPoint end) {
  return end.x() > start.x() && end.y() > start.y();
}

double BeamHeightArrows::Change(int position) {
  ++steps_;
  // Every sixth call doubles the multiplier if the position rose since the call before, else
  // halves it, so long runs speed up. With multiplier 1, position 15 gives 1.0; reaching 18 on a
  // sixth call gives 18 / 15 * 2 = 2.4. previous_ must be updated after this comparison.
  if (steps_ % 6 == 0) multiplier_ = position > previous_ ? multiplier_ * 2.0 : multiplier_ / 2.0;
  previous_ = position;
  const double factor = position / 15.0 * multiplier_;
  // Keeps the factor above 0 when the position reaches 0 or below.
  return factor > 0.0 ? factor : 0.01;
}

std::optional<double> ParseBeamHeightText(const std::string& text) {
  double v = 0.0;
  // Only unreadable or non-finite text is refused; zero and negative numbers pass through to the
  // caller.
  if (!ParseReal(Trimmed(text), v) || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::string BeamHeightText(double factor) {
  return FormatFixed(factor, 6, 3);
}

int MarkNumber(int chosenItem, const std::string& typed, int count) {
  int n = 1;
  if (chosenItem >= 0) {
    n = chosenItem + 1;
  } else {
    std::int32_t v = 1;
    const std::string t = Trimmed(typed);
    if (!t.empty() && ParseInt(t, v)) n = v;
  }
  // The outer max wins, so a count of 0 still gives 1. A typed 12 with a count of 8 gives 8, and
  // unreadable text gives 1.
  return std::max(1, std::min(n, count));
}

int GeometryPlotFontSize(QSize image) {
  // An image of 702 x 378 gives 1080 * 9 / 1000 = 9.72, so size 10.
  return Rounded((image.height() + image.width()) * 9.0 / 1000.0);
}

std::string GeometryPlotTitle(bool portalGeneratorOpen, bool planeToolOpen) {
  if (portalGeneratorOpen) return Text(2148);
  if (planeToolOpen) return Text(2149);
  return Text(2150);
}

namespace {
// The position of the extension's dot in the last path element, or npos.
std::size_t ExtensionDot(const std::string& name) {
  const std::size_t slash = name.find_last_of('/');
  const std::size_t dot = name.find_last_of('.');
  // A dot before the last slash belongs to a directory: "jobs.v1/frame" has no extension.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
    return std::string::npos;
  return dot;
}
}  // namespace

std::string JobPicturePath(const std::string& jobFileName) {
  if (jobFileName.empty()) return {};
  // Without an extension npos makes substr keep the whole name, so "a/frame" and "a/frame.x" both
  // give "a/frame2.svg".
  return jobFileName.substr(0, ExtensionDot(jobFileName)) + "2.svg";
}

// A name without an extension is completed in place; one with another extension is refused and
// left unchanged. The comparison ignores case.
bool CheckPortalFileName(std::string& name) {
  const std::size_t dot = ExtensionDot(name);
  if (dot == std::string::npos) {
    name += ".qp3";
    return true;
  }
  std::string ext = name.substr(dot);
  for (char& ch : ext) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return ext == ".QP3";
}

std::optional<std::string> EqualEndNodesMessage(const Job& job) {
  // The smaller of count and array size keeps the loop inside BeamNodes; the first beam found is
  // reported, numbered from 1.
  const int beams = std::min<int>(job.BeamCount, static_cast<int>(job.BeamNodes.size()));
  for (int b = 0; b < beams; ++b) {
    const auto& ends = job.BeamNodes[static_cast<std::size_t>(b)];
    if (ends[0] == ends[1])
      return Text(416) + FormatInt(b + 1, 3) + Text(2610) + " (" + FormatInt(ends[0]) + ")";
  }
  return std::nullopt;
}

void RefreshDeviatedCoordinates(Job& job) {
  if (!job.GeomNonLinear || !job.MarkedDeviation) return;
  const std::size_t nodes =
      std::min(static_cast<std::size_t>(std::max(0, job.NodeCount)), job.NodeCoords.size());
  // The array only grows here; entries beyond the node count keep their values.
  if (job.DeviatedCoords.size() < nodes) job.DeviatedCoords.resize(nodes, {0.0, 0.0});
  for (std::size_t k = 0; k < nodes; ++k)
    job.DeviatedCoords[k] = {job.NodeCoords[k][0], job.NodeCoords[k][1]};
}

std::string LengthUnitName(const TUnitSystem& units) {
  const int n = units.UnitNo;
  if (units.ISO_units) return n == 2 || n == 4 ? "mm" : "m";
  if (n == 2 || n == 5) return "ft";
  if (n == 3 || n == 6) return "yd";
  return "in";
}

std::array<int, 6> LatticeRowLabels(bool portalGeneratorOpen, int direction, bool planeToolOpen) {
  // An open plane tool, or direction 2, falls through to the standard labels.
  if (portalGeneratorOpen && !planeToolOpen) {
    if (direction == 0) return {2395, 2396, 2399, 2400, 2398, 2401};
    if (direction == 1) return {2393, 2394, 2399, 2400, 2397, 2401};
  }
  return {2393, 2394, 2395, 2396, 2397, 2398};
}

void AddPortalCouplingBeams(Job& job, GeometrySession& session) {
  session.PortalCoupledNodeCount = 0;
  // The max keeps a negative NodeCount from becoming a huge size; entries added by the resizes
  // start as false, existing ones keep their value.
  const std::size_t size = static_cast<std::size_t>(std::max(0, job.NodeCount)) + 1;
  job.NodeRollSupport.resize(size, false);
  session.PortalCoupledNodes.resize(size, false);
  for (int k = 0; k < job.NodeCount; ++k) {
    if (!session.PortalCoupledNodes[static_cast<std::size_t>(k)]) continue;
    ++job.BeamCount;
    ++session.PortalCoupledNodeCount;
  }
}

}  // namespace quorv
