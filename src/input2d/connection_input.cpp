#include "input2d/connection_input.h"

#include <algorithm>

#include "grids/input_grid.h"
#include "input2d/code_letters.h"
#include "model/cell_numbers.h"
#include "model/index_cast.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/range_lists.h"
#include "model/settings.h"

namespace quorv {

namespace {

constexpr double FixedFrom = 1e28;
constexpr int ConnectionValueWidth = 8;
constexpr int ConnectionValueDecimals = 5;

std::string Number(double v) {
  return FormatFixed(v, ConnectionValueWidth, ConnectionValueDecimals);
}

std::string FlexuralText(double v) {
  if (v >= FixedFrom) return Text(1858);
  if (v == 0.0) return Text(2156);
  return Number(v);
}

// A cell that still shows the stored value keeps it exactly.
double ReadNumber(const std::string& cell, double current, const std::string& shown) {
  return cell == shown ? current : CellReal(cell);
}

// The force and length parts of the unit system's name, "kN" and "m" ...
std::pair<const char*, const char*> UnitParts(const TUnitSystem& u) {
  static constexpr std::pair<const char*, const char*> si[] = {
      {"kN", "m"}, {"kN", "mm"}, {"N", "m"}, {"N", "mm"}};
  static constexpr std::pair<const char*, const char*> imperial[] = {
      {"lb", "in"}, {"lb", "ft"}, {"lb", "yd"}, {"cwt", "in"}, {"cwt", "ft"}, {"cwt", "yd"}};
  if (u.ISO_units) return si[std::clamp<int>(u.UnitNo, 1, 4) - 1];
  return imperial[std::clamp<int>(u.UnitNo, 1, 6) - 1];
}

}  // namespace

void SizeConnectionArrays(Job& job) {
  job.BeamEndStiffness2D.resize(ClampedIndex(job.BeamCount) + 1, RigidBeamEnds2D());
}

std::array<std::string, 4> ConnectionRowTexts(const TBeamEndStiffness2D& s) {
  return {FlexuralText(s.FlexuralI), s.AxialI >= FixedFrom ? Text(1858) : Number(s.AxialI),
          FlexuralText(s.FlexuralJ), s.AxialJ > FixedFrom ? Text(1858) : Number(s.AxialJ)};
}

ConnectionColour ConnectionCellColour(const std::string& cell) {
  if (CodeLetter(2586).Matches(cell)) return ConnectionColour::Red;
  if (CodeLetter(2587).Matches(cell)) return ConnectionColour::Green;
  return ConnectionColour::Black;
}

std::string ConnectionUnitRow(const TUnitSystem& units, bool flexural) {
  const auto [force, length] = UnitParts(units);
  return std::string("  [") + force + (flexural ? "." : "/") + length + (flexural ? "/rad]" : "]");
}

std::string ConnectionGenerationUnit(const TUnitSystem& units, bool flexural) {
  const auto [force, length] = UnitParts(units);
  return std::string("[") + force + (flexural ? "." : "/") + length + "]";
}

void ReadConnections(Job& job, const InputGrid& grid) {
  SizeConnectionArrays(job);
  const CodeLetter fixed(2587), hinge(2586);
  const std::int32_t rows = std::min(job.BeamCount, grid.RowCount() - 2);
  const auto flexural = [&](const std::string& cell, double& value, bool& plasticHinge) {
    if (fixed.Matches(cell)) {
      value = FreeMarker;
      plasticHinge = false;
    } else if (hinge.Matches(cell)) {
      value = 0.0;
    } else {
      value = ReadNumber(cell, value, FlexuralText(value));
    }
  };
  for (std::int32_t b = 1; b <= rows; ++b) {
    TBeamEndStiffness2D& s = job.BeamEndStiffness2D[ClampedIndex(b - 1)];
    const std::int32_t row = b + 1;
    flexural(grid.Cell(2, row), s.FlexuralI, s.PlasticHingeI);
    flexural(grid.Cell(5, row), s.FlexuralJ, s.PlasticHingeJ);
    const std::string& axialI = grid.Cell(3, row);
    const std::string& axialJ = grid.Cell(6, row);
    s.AxialI = fixed.Matches(axialI) ? FreeMarker : ReadNumber(axialI, s.AxialI, Number(s.AxialI));
    s.AxialJ = fixed.Matches(axialJ) ? FreeMarker : ReadNumber(axialJ, s.AxialJ, Number(s.AxialJ));
  }
}

std::vector<ConnectionMessage> CheckConnections(const Job& job) {
  std::vector<ConnectionMessage> out;
  const std::size_t beams = std::min(ClampedIndex(job.BeamCount), job.BeamEndStiffness2D.size());
  for (std::size_t k = 0; k < beams; ++k) {
    const TBeamEndStiffness2D& s = job.BeamEndStiffness2D[k];
    const std::string b = FormatInt(static_cast<long long>(k + 1));
    if (s.FlexuralI < 0.0) out.push_back({2594, Text(2594) + b + Text(1537)});
    if (s.AxialI <= 0.0) out.push_back({1452, Text(1452) + b + Text(1453)});
    if (s.FlexuralJ < 0.0) out.push_back({2595, Text(2595) + b + Text(1537)});
    if (s.AxialJ <= 0.0) out.push_back({1454, Text(1454) + b + Text(1453)});
  }

  // One pass over the beam ends: per node the ends that reach it, those of
  // them that are hinged, and the beam of the last one.
  const std::size_t nodes = ClampedIndex(job.NodeCount) + 1;
  std::vector<std::int32_t> ends(nodes, 0), hinged(nodes, 0), lastBeam(nodes, 0);
  const std::size_t withNodes = std::min(beams, job.BeamNodes.size());
  for (std::size_t k = 0; k < withNodes; ++k) {
    const TBeamEndStiffness2D& s = job.BeamEndStiffness2D[k];
    const double flexural[2] = {s.FlexuralI, s.FlexuralJ};
    for (int end = 0; end < 2; ++end) {
      const std::int64_t n = job.BeamNodes[k][static_cast<std::size_t>(end)];
      if (n < 1 || n > job.NodeCount) continue;
      ++ends[ClampedIndex(n)];
      if (flexural[end] == 0.0) ++hinged[ClampedIndex(n)];
      lastBeam[ClampedIndex(n)] = static_cast<std::int32_t>(k + 1);
    }
  }
  for (std::size_t n = 1; n < nodes; ++n) {
    const std::string node = FormatInt(static_cast<long long>(n));
    const std::int32_t c = ends[n];
    if (c == 1 && hinged[n] == 1) {
      out.push_back({1458, Text(1458) + FormatInt(lastBeam[n]) + Text(1459) + node + Text(1460)});
    } else if (c >= 2 && hinged[n] == c && !job.CalculateShearWalls) {
      const bool rotationPrescribed =
          n < job.NodeSupports.size() && job.NodeSupports[n][2] < 1e20;
      std::string text = Text(1461) + node + Text(1462) + FormatInt(c) + Text(1463) + node;
      text += rotationPrescribed ? Text(1464) + node + Text(2597) : Text(1466);
      out.push_back({1461, std::move(text)});
    }
  }
  return out;
}

ConnectionSnapshot TakeConnectionSnapshot(Job& job) {
  SizeConnectionArrays(job);
  return {job.BeamEndStiffness2D, job.HingeCount, job.HingeList};
}

void RestoreConnectionSnapshot(Job& job, const ConnectionSnapshot& snapshot) {
  SizeConnectionArrays(job);
  const std::size_t beams = std::min(job.BeamEndStiffness2D.size(), snapshot.Ends.size());
  std::copy_n(snapshot.Ends.begin(), beams, job.BeamEndStiffness2D.begin());
  job.HingeCount = snapshot.HingeCount;
  job.HingeList = snapshot.HingeList;
}

void MakeAllConnectionsFixed(Job& job) {
  SizeConnectionArrays(job);
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    TBeamEndStiffness2D& s = job.BeamEndStiffness2D[ClampedIndex(b - 1)];
    s.FlexuralI = s.AxialI = s.FlexuralJ = s.AxialJ = FreeMarker;
    s.PlasticHingeI = s.PlasticHingeJ = false;
  }
}

GenerationResult GenerateConnections(Job& job, int type, const std::string& valueText,
                                     const std::string& rangeText, UserInterface& ui) {
  std::string value;
  for (char c : valueText)
    if (InCharSet(GridCodeCharsNoBlank, c)) value.push_back(c);
  if (value.empty()) {
    if (AppSettings().SoundOnWarnings) ui.Beep();
    ui.Show(MessageKind::Error, 1237, Text(1237));
    return GenerationResult::Refused;
  }
  bool error = false;
  std::int32_t last = -1;
  TBereik list;
  ParseBeamRange(rangeText, error, last, job.BeamCount, list, ui);
  if (error) return GenerationResult::Refused;
  const bool isFixed = CodeLetter(2587).Matches(value);
  const bool isHinge = CodeLetter(2586).Matches(value);
  const bool axial = type == 1 || type == 3;
  if (axial && isHinge) {
    ui.Show(MessageKind::Error, 1238, Text(1238));
    return GenerationResult::Refused;
  }
  const double number = isFixed ? FreeMarker : (isHinge ? 0.0 : CellReal(value));
  SizeConnectionArrays(job);
  for (std::int32_t k = 0; k <= last && ClampedIndex(k) < list.size(); ++k) {
    const std::int32_t b = list[ClampedIndex(k)];
    if (b < 1 || b > job.BeamCount) continue;
    TBeamEndStiffness2D& s = job.BeamEndStiffness2D[ClampedIndex(b - 1)];
    switch (type) {
      case 0:
        s.FlexuralI = number;
        if (isFixed) s.PlasticHingeI = false;
        break;
      case 1:
        s.AxialI = number;
        break;
      case 2:
        s.FlexuralJ = number;
        if (isFixed) s.PlasticHingeJ = false;
        break;
      default:
        s.AxialJ = number;
        break;
    }
  }
  return GenerationResult::Generated;
}

}  // namespace quorv
