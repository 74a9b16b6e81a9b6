#include "wizards/beam_wizards.h"

#include <algorithm>
#include <cstddef>

#include "model/number_format.h"
#include "model/range_lists.h"

namespace quorv {

namespace {

constexpr std::int32_t MaxWizardSpans = 10000;

std::size_t BeamWizardIndex(std::int64_t k) { return static_cast<std::size_t>(k); }

void FreeSupportRow(std::array<double, 6>& row) { row.fill(FreeMarker); }

}  // namespace

std::string WizardStiffnessUnit(const TUnitSystem& units) {
  static const char* const metric[] = {"[kN/m2]", "[kN/mm2]", "[N/m2]", "[N/mm2]"};
  static const char* const imperial[] = {"[lb/in2]",  "[lb/ft2]",  "[lb/yd2]",
                                         "[cwt/in2]", "[cwt/ft2]", "[cwt/yd2]"};
  const int n = units.UnitNo;
  if (units.ISO_units) return metric[n >= 1 && n <= 4 ? n - 1 : 0];
  return imperial[n >= 1 && n <= 6 ? n - 1 : 0];
}

std::string KeepRealNumberChars(std::string_view text) {
  std::string kept(text);
  FilterRealChars(kept);
  return kept;
}

double WizardReal(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  double v = 0.0;
  return ParseReal(text, v) ? v : 0.0;
}

std::int32_t WizardCount(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  std::int32_t v = 0;
  return ParseInt(text, v) ? v : 0;
}

std::int32_t ApplySpanCount(Job& job, std::string_view countText) {
  // The counts follow the box as typed; a count that is not positive then
  // works as one span.
  std::int32_t n = std::min(WizardCount(countText), MaxWizardSpans);
  const std::int32_t typed = std::max(n, 0);
  job.NodeCount = typed + 1;
  job.BeamCount = typed;
  SetNodeArrayLengths(job);
  return n <= 0 ? 1 : n;
}

bool GenerateBeamWizardFrame(Job& job, BeamWizardKind kind, const std::vector<double>& lengths,
                             const std::vector<double>& stiffness) {
  const std::int32_t n = static_cast<std::int32_t>(lengths.size());
  job.NodeCount = n + 1;
  job.BeamCount = n;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  bool valid = n > 0;
  double x = 0.0;
  job.NodeCoords[0] = {0.0, 0.0, 0.0};
  for (std::int32_t k = 1; k <= n; ++k) {
    const double length = lengths[BeamWizardIndex(k - 1)];
    // A span folded back over the previous one is no continuous beam.
    if (!(length > 0.0)) valid = false;
    x += length;
    job.NodeCoords[BeamWizardIndex(k)] = {x, 0.0, 0.0};
    job.BeamNodes[BeamWizardIndex(k - 1)] = {static_cast<NodeNumber>(k),
                                             static_cast<NodeNumber>(k + 1)};
    job.BeamProps.Prismatic[BeamWizardIndex(k)] = true;
    job.BeamEndStiffness2D[BeamWizardIndex(k - 1)] = RigidBeamEnds2D();
  }
  for (std::int32_t node = 1; node <= job.NodeCount; ++node) {
    std::array<double, 6>& s = job.NodeSupports[BeamWizardIndex(node)];
    FreeSupportRow(s);
    if (kind == BeamWizardKind::ContinuousBeam) {
      if (node == 1) s[0] = 0.0;
      s[1] = 0.0;
    } else if (node == 1) {
      s[0] = 0.0;
    }
  }
  if (kind == BeamWizardKind::SpringSupported) {
    job.SpringBeamCount = n;
    job.SpringBeamsPresent = true;
    job.SpringBeams.resize(BeamWizardIndex(n) + 1);
    for (std::int32_t k = 0; k < n; ++k) {
      job.SpringBeams.Beams[BeamWizardIndex(k)] = k + 1;
      job.SpringBeams.Moduli[BeamWizardIndex(k)][1] =
          BeamWizardIndex(k) < stiffness.size() ? stiffness[BeamWizardIndex(k)] : 0.0;
    }
  }
  return valid;
}

void FinishBeamWizardFrame(Job& job, BeamWizardKind kind, std::int32_t spans) {
  job.BeamCount = std::max(spans, 0);
  job.NodeCount = job.BeamCount + 1;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  if (job.BeamCount > 0 &&
      (kind == BeamWizardKind::SpringSupported || job.BeamNodes[0][0] == 0))
    job.BeamNodes[0] = {1, 2};
}

// ---- The grillage ---------------------------------------------------------------

GrillageCounts GrillageCountsOf(std::int64_t nX, std::int64_t nY) {
  return {(nX + 1) * (nY + 1), (nX + 1) * nY + (nY + 1) * nX};
}

bool ApplyGrillageCounts(Job& job, std::int32_t nX, std::int32_t nY) {
  const GrillageCounts c = GrillageCountsOf(nX, nY);
  if (c.Nodes > MaxGeneratedNodes || c.Beams > MaxGeneratedBeams) return false;
  job.NodeCount = static_cast<std::int32_t>(c.Nodes);
  job.BeamCount = static_cast<std::int32_t>(c.Beams);
  return true;
}

bool GrillageLengthsValid(const std::vector<double>& xLengths, const std::vector<double>& yLengths) {
  if (xLengths.empty() || yLengths.empty()) return false;
  const auto positive = [](double v) { return v > 0.0; };
  return std::all_of(xLengths.begin(), xLengths.end(), positive) &&
         std::all_of(yLengths.begin(), yLengths.end(), positive);
}

bool GenerateGrillage(Job& job, JobDisplayState& display, const std::vector<double>& xLengths,
                      const std::vector<double>& yLengths) {
  const std::int32_t nX = static_cast<std::int32_t>(xLengths.size());
  const std::int32_t nY = static_cast<std::int32_t>(yLengths.size());
  if (nX < 1 || nY < 1 || !ApplyGrillageCounts(job, nX, nY)) return false;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  const auto node = [nX](std::int64_t i, std::int64_t j) { return (j - 1) * (nX + 1) + i; };
  double y = 0.0;
  for (std::int32_t j = 1; j <= nY + 1; ++j) {
    double x = 0.0;
    for (std::int32_t i = 1; i <= nX + 1; ++i) {
      const std::int64_t k = node(i, j);
      job.NodeCoords[BeamWizardIndex(k - 1)] = {x, y, 0.0};
      std::array<double, 6>& s = job.NodeSupports[BeamWizardIndex(k)];
      FreeSupportRow(s);
      if (j == 1 || j == nY + 1 || i == 1 || i == nX + 1) s[2] = 0.0;
      if (i <= nX) x += xLengths[BeamWizardIndex(i - 1)];
    }
    if (j <= nY) y += yLengths[BeamWizardIndex(j - 1)];
  }
  job.NodeSupports[1][0] = job.NodeSupports[1][1] = 0.0;
  job.NodeSupports[BeamWizardIndex(nX + 1)][1] = 0.0;
  job.NodeSupports[BeamWizardIndex(job.NodeCount)][0] = 0.0;

  const auto ends = [&node](std::int64_t a, std::int64_t b) {
    return std::array<NodeNumber, 2>{static_cast<NodeNumber>(a), static_cast<NodeNumber>(b)};
  };
  for (std::int32_t j = 1; j <= nY + 1; ++j)
    for (std::int32_t i = 1; i <= nX; ++i)
      job.BeamNodes[BeamWizardIndex((j - 1) * static_cast<std::int64_t>(nX) + i - 1)] =
          ends(node(i, j), node(i + 1, j));
  const std::int64_t xBeams = static_cast<std::int64_t>(nY + 1) * nX;
  for (std::int32_t i = 1; i <= nX + 1; ++i)
    for (std::int32_t j = 1; j <= nY; ++j)
      job.BeamNodes[BeamWizardIndex(xBeams + (i - 1) * static_cast<std::int64_t>(nY) + j - 1)] =
          ends(node(i, j), node(i, j + 1));
  display.AxisNormalDirection[2] = false;
  return true;
}

}  // namespace quorv
