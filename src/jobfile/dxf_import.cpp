/*
 * Turns the text of a DXF drawing into numbered nodes and the beams between them, and puts these
 * into a Job. ReadDxfDrawing reads the file, lets ParseDxf collect the segments in three passes,
 * and has MergeDrawingNodes join coinciding ends before it checks the counts. ApplyDxfDrawing then
 * settles the units and fills the job's arrays; ScaleImportedCoordinates can afterwards multiply
 * the coordinates by a factor given as text. Bad input throws JobFileError during parsing, which
 * ReadDxfDrawing turns into a message. Beams hold node numbers from 1, while the node vector is
 * indexed from 0.
 */
#include "jobfile/dxf_import.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <new>
#include <numeric>
#include <tuple>
#include <utility>

#include "jobfile/job_file_errors.h"
#include "jobfile/job_text_reader.h"
#include "model/localized_texts.h"
#include "model/model_types.h"
#include "model/node_coincidence.h"
#include "model/number_format.h"
#include "model/regular_file.h"
#include "model/text_file.h"

namespace quorv {

namespace {

// The limit applies after merging: 40000 separate lines give 80000 nodes at first and pass only if
// joining their ends leaves 65535 or fewer.
constexpr std::size_t kMaxNumbered = 65535;
// A drawing holds much besides its lines (layers, blocks, texts): the bound
// only keeps a file that is no drawing from taking the memory.
constexpr std::uint64_t kMaxDxfFileBytes = std::uint64_t{1} << 30;

std::string Upper(std::string_view text) {
  std::string up(TrimJobLine(text));
  for (char& c : up) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return up;
}

// The drawing's lines, each without its line end.
class DxfLines {
 public:
  explicit DxfLines(std::string_view bytes) {
    std::size_t start = 0;
    while (start < bytes.size()) {
      std::size_t end = bytes.find('\n', start);
      if (end == std::string_view::npos) end = bytes.size();
      std::string_view line = bytes.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      lines_.push_back(line);
      // Steps over the line feed. A last line without one is still taken, and a line feed at the
      // very end adds no empty line.
      start = end + 1;
    }
  }
  std::size_t size() const { return lines_.size(); }
  std::string_view operator[](std::size_t k) const { return lines_[k]; }

 private:
  // Views into the bytes given to the constructor, which must outlive this object and each Pair
  // read from it.
  std::vector<std::string_view> lines_;
};

[[noreturn]] void Invalid(std::size_t index) {
  throw JobFileError::System(TextFileError::InvalidNumericInput, static_cast<int>(index) + 1);
}

// A group code and its value, read from line `at` on.
struct Pair {
  std::int32_t code = 0;
  std::string_view value;
  // Kept so that a bad value is reported at its own line and not at that of its group code.
  std::size_t valueLine = 0;
};

// The pair at `at`, moving `at` behind it; false at the end of the file.
bool ReadPair(const DxfLines& lines, std::size_t& at, Pair& pair) {
  if (at >= lines.size()) return false;
  // A blank line where a group code is due is refused like a text that is no number.
  if (!ParseInt(TrimJobLine(lines[at]), pair.code) || TrimJobLine(lines[at]).empty()) Invalid(at);
  if (at + 1 >= lines.size())
    throw JobFileError::System(TextFileError::ReadBeyondEnd, static_cast<int>(at) + 1);
  pair.value = lines[at + 1];
  pair.valueLine = at + 1;
  at += 2;
  return true;
}

double Coordinate(const Pair& pair) {
  double v = 0.0;
  // Infinities and NaN are refused here because the sort by coordinates in MergeDrawingNodes needs
  // values that have an order.
  if (!ParseReal(TrimJobLine(pair.value), v) || !std::isfinite(v)) Invalid(pair.valueLine);
  return v;
}

// The next line from `at` on whose trimmed, upper-cased text is one of the
// markers; moves `at` behind it. False at the end of the file.
bool FindMarker(const DxfLines& lines, std::size_t& at, std::initializer_list<std::string_view> markers) {
  for (; at < lines.size(); ++at) {
    const std::string up = Upper(lines[at]);
    if (std::find(markers.begin(), markers.end(), up) != markers.end()) {
      ++at;
      return true;
    }
  }
  return false;
}

// Appends to the drawing. The passes add a node at its X and fill in Y and Z through Last() as
// their pairs arrive; that pointer is good only until the next AddNode, which may move the vector.
struct Builder {
  DxfDrawing& d;
  void AddNode(double x) { d.Nodes.push_back({x, 0.0, 0.0}); }
  // Takes indices from 0 and stores numbers from 1: AddBeam(3, 0) stores {4, 1}.
  void AddBeam(std::size_t from, std::size_t to) {
    d.Beams.push_back({static_cast<std::int32_t>(from + 1), static_cast<std::int32_t>(to + 1)});
  }
  std::array<double, 3>* Last() { return d.Nodes.empty() ? nullptr : &d.Nodes.back(); }
};

// Reads the LINE entities, each giving two nodes of its own and one beam. Y and Z go to the node
// added last, so each X must come before its Y and Z. Shared corners stay double until
// MergeDrawingNodes.
void PassLines(const DxfLines& lines, std::size_t entities, Builder& b) {
  const std::size_t first = b.d.Nodes.size();
  bool zSeen = false;
  std::size_t at = entities;
  while (FindMarker(lines, at, {"ACDBLINE"})) {
    Pair p;
    while (ReadPair(lines, at, p)) {
      switch (p.code) {
        case 10: b.AddNode(Coordinate(p)); break;
        case 11:
          b.AddNode(Coordinate(p));
          // The beam can be added before the end point's Y and Z are known, since it refers to
          // nodes by number only.
          if (b.d.Nodes.size() - first >= 2) b.AddBeam(b.d.Nodes.size() - 2, b.d.Nodes.size() - 1);
          break;
        case 20: case 21:
          if (b.d.Nodes.size() > first) b.Last()->at(1) = Coordinate(p);
          break;
        case 30: case 31:
          if (p.code == 30) zSeen = true;
          if (b.d.Nodes.size() > first) b.Last()->at(2) = Coordinate(p);
          break;
        default: break;
      }
      // When another LINE follows, its pairs are read on in this loop without a new search for the
      // marker; a different entity sends the outer loop searching again.
      if (p.code == 0 && Upper(p.value) != "LINE") break;
    }
  }
  // Without any start Z (code 30) the lines count as flat, and Z values from code 31 alone are
  // dropped.
  if (!zSeen)
    for (std::size_t k = first; k < b.d.Nodes.size(); ++k) b.d.Nodes[k][2] = 0.0;
}

// Closes a polyline of the vertices first .. end of the drawing, or removes
// a single vertex again.
void FinishPolyline(Builder& b, std::size_t firstVertex, int vertices, bool closed) {
  // No beam refers to a lone vertex yet, because beams start with the second one, so it can be
  // taken off the end without renumbering.
  if (vertices == 1) {
    b.d.Nodes.pop_back();
  } else if (closed && vertices >= 2) {
    // Four vertices from index 0 already have the beams 1-2, 2-3 and 3-4; this adds 4-1.
    b.AddBeam(b.d.Nodes.size() - 1, firstVertex);
  }
}

// Collects the vertices of flat polylines until the next pair with code 0. Consecutive vertices
// share their node, so n vertices give n - 1 beams, and one more when closed.
void Pass2DPolylines(const DxfLines& lines, std::size_t entities, Builder& b) {
  std::size_t at = entities;
  while (FindMarker(lines, at, {"ACDB2DPOLYLINE", "ACDBPOLYLINE"})) {
    const std::size_t firstVertex = b.d.Nodes.size();
    double elevation = 0.0;
    bool closed = false;
    int vertices = 0;
    Pair p;
    while (ReadPair(lines, at, p) && p.code != 0) {
      switch (p.code) {
        case 38: elevation = Coordinate(p); break;
        case 70: closed = closed || TrimJobLine(p.value) == "1"; break;
        case 10:
          b.AddNode(Coordinate(p));
          ++vertices;
          break;
        case 20:
          if (vertices == 0) break;
          b.Last()->at(1) = Coordinate(p);
          // Added with Y, the last coordinate of a vertex here; the first vertex has no
          // predecessor to join.
          if (vertices >= 2) b.AddBeam(b.d.Nodes.size() - 2, b.d.Nodes.size() - 1);
          break;
        default: break;
      }
    }
    // The elevation is one value for the whole polyline, so it is set once all pairs are read,
    // wherever code 38 stood among them.
    for (std::size_t k = firstVertex; k < b.d.Nodes.size(); ++k) b.d.Nodes[k][2] = elevation;
    FinishPolyline(b, firstVertex, vertices, closed);
  }
}

// Works in two steps per polyline: the pairs up to the next code 0 tell whether it is closed, then
// the vertices are read up to SEQEND. Code 0 must not end the second loop, as each vertex is an
// entity of its own.
void Pass3DPolylines(const DxfLines& lines, std::size_t entities, Builder& b) {
  std::size_t at = entities;
  while (FindMarker(lines, at, {"ACDB3DPOLYLINE"})) {
    bool closed = false;
    Pair p;
    while (ReadPair(lines, at, p) && p.code != 0)
      if (p.code == 70 && TrimJobLine(p.value) != "8") closed = true;
    if (!FindMarker(lines, at, {"ACDB3DPOLYLINEVERTEX"})) break;
    const std::size_t firstVertex = b.d.Nodes.size();
    int vertices = 0;
    while (ReadPair(lines, at, p) && Upper(p.value) != "SEQEND") {
      switch (p.code) {
        case 10:
          b.AddNode(Coordinate(p));
          ++vertices;
          break;
        case 20:
          if (vertices > 0) b.Last()->at(1) = Coordinate(p);
          break;
        case 30:
          if (vertices == 0) break;
          b.Last()->at(2) = Coordinate(p);
          // Z completes a vertex here, so the beam from the previous vertex is added with code 30
          // and not with code 20.
          if (vertices >= 2) b.AddBeam(b.d.Nodes.size() - 2, b.d.Nodes.size() - 1);
          break;
        default: break;
      }
    }
    FinishPolyline(b, firstVertex, vertices, closed);
  }
}

// Searches all lines, not just those from ENTITIES on. The value stands two lines below the name,
// with its group code between them; the last occurrence wins, and 0 is returned when there is
// none.
std::int32_t PassUnits(const DxfLines& lines) {
  std::int32_t units = 0;
  for (std::size_t at = 0; at < lines.size(); ++at) {
    if (Upper(lines[at]) != "$INSUNITS") continue;
    if (at + 2 >= lines.size())
      throw JobFileError::System(TextFileError::ReadBeyondEnd, static_cast<int>(lines.size()));
    if (!ParseInt(TrimJobLine(lines[at + 2]), units)) Invalid(at + 2);
    at += 2;
  }
  return units;
}

// Names of the $INSUNITS values the program does not work in.
const char* UnsupportedUnitName(std::int32_t units) {
  switch (units) {
    case 3: return "Miles";
    case 5: return "Centimeters";
    case 7: return "Kilometers";
    case 8: return "Microinches";
    case 9: return "Mils";
    case 11: return "Angstroms";
    case 12: return "Nanometers";
    case 13: return "Microns";
    case 14: return "Decimeters";
    case 15: return "Decameters";
    case 16: return "Hectometers";
    case 17: return "Gigameters";
    case 18: return "Astronomical units";
    case 19: return "Light years";
    case 20: return "Parsecs";
    default: return nullptr;
  }
}

// The question and factor for a drawing unit that differs from the job's
// length unit (0: none asked).
std::pair<int, double> ScalingQuestion(const TUnitSystem& units, std::int32_t dxf) {
  const int u = units.UnitNo;
  if (units.ISO_units) {
    const bool metres = u == 1 || u == 3;
    // The factor turns drawing units into job units: 2500 in a drawing with unit 4 becomes 2.5 in
    // a job in metres.
    if (metres && dxf == 4) return {1433, 0.001};
    if (!metres && dxf == 6) return {1434, 1000.0};
    return {0, 1.0};
  }
  const bool inches = u == 1 || u == 4, feet = u == 2 || u == 5, yards = u == 3 || u == 6;
  if (inches && dxf == 2) return {1435, 12.0};
  if (feet && dxf == 1) return {1436, 1.0 / 12.0};
  if (yards && dxf == 1) return {1437, 1.0 / 36.0};
  if (inches && dxf == 10) return {1438, 36.0};
  if (feet && dxf == 10) return {1439, 3.0};
  if (yards && dxf == 2) return {1440, 1.0 / 3.0};
  // Also the result when drawing and job use the same unit, so the coordinates stay as they are.
  return {0, 1.0};
}

}  // namespace

bool DxfDrawing::Is3D() const {
  return std::any_of(Nodes.begin(), Nodes.end(), [](const auto& n) { return n[2] != 0.0; });
}

// Nodes and beams are numbered in the order of the passes: lines first, then flat polylines, then
// 3D ones. The result holds no views into `bytes`.
DxfDrawing ParseDxf(std::string_view bytes) {
  const DxfLines lines(bytes);
  DxfDrawing drawing;
  Builder b{drawing};
  std::size_t entities = 0;
  while (entities < lines.size() && lines[entities] != "ENTITIES") ++entities;
  // Each pass starts again from this same place. Without an ENTITIES line the drawing stays empty,
  // but its unit is still read.
  if (entities < lines.size()) {
    ++entities;
    PassLines(lines, entities, b);
    Pass2DPolylines(lines, entities, b);
    Pass3DPolylines(lines, entities, b);
  }
  drawing.InsUnits = PassUnits(lines);
  return drawing;
}

// Joins coinciding nodes in two stages, exact matches first and then those within the tolerances,
// and renumbers the rest without gaps. `parent` holds for each node number the node it joined, or
// itself while it is kept; entry 0 is unused. Beams change their numbers, but none is removed.
void MergeDrawingNodes(DxfDrawing& drawing) {
  const auto count = static_cast<std::int32_t>(drawing.Nodes.size());
  if (count < 2) return;
  std::vector<std::int32_t> parent(static_cast<std::size_t>(count) + 1);
  std::iota(parent.begin(), parent.end(), 0);

  // Nodes at exactly the same point (every line ending in a shared corner gives
  // one) are joined first: the pair search lists every pair of a cluster, which
  // for thousands of lines meeting in one point would not fit in memory. Only
  // the lowest number of each point enters it; the extents, and so the
  // tolerances, stay the same.
  std::vector<std::int32_t> order(static_cast<std::size_t>(count));
  std::iota(order.begin(), order.end(), 1);
  const auto at = [&](std::int32_t n) -> const std::array<double, 3>& {
    return drawing.Nodes[static_cast<std::size_t>(n - 1)];
  };
  // Puts equal points side by side with the lowest number first. If nodes 2, 5 and 9 coincide, the
  // loop below gives 5 and then 9 the parent 2.
  std::sort(order.begin(), order.end(), [&](std::int32_t a, std::int32_t b) {
    return std::tie(at(a), a) < std::tie(at(b), b);
  });
  for (std::size_t k = 1; k < order.size(); ++k)
    if (at(order[k]) == at(order[k - 1]))
      parent[static_cast<std::size_t>(order[k])] = parent[static_cast<std::size_t>(order[k - 1])];
  std::vector<std::int32_t> distinct;  // node numbers, ascending
  for (std::int32_t n = 1; n <= count; ++n)
    if (parent[static_cast<std::size_t>(n)] == n) distinct.push_back(n);

  // The tolerances and pairs of the job's own merge, on the distinct points.
  Job points;
  const bool is2D = !drawing.Is3D();
  points.FrameMode = is2D ? FrameMode2D : FrameMode3D;
  points.NodeCount = static_cast<std::int32_t>(distinct.size());
  points.NodeCoords.reserve(distinct.size());
  for (const std::int32_t n : distinct) points.NodeCoords.push_back(at(n));
  double tolX = 0.0, tolY = 0.0, tolZ = 0.0;
  CoincidenceTolerances(points, tolX, tolY, tolZ, is2D);
  auto pairs = CoincidentNodePairs(points, tolX, tolY, tolZ, is2D);
  // The pairs number the points by their place in `distinct` and are turned back into drawing
  // numbers: with distinct nodes 1, 2 and 4, the pair (2, 3) becomes (2, 4).
  for (auto& [a, b] : pairs) {
    a = distinct[static_cast<std::size_t>(a - 1)];
    b = distinct[static_cast<std::size_t>(b - 1)];
  }
  if (pairs.empty() && distinct.size() == static_cast<std::size_t>(count)) return;

  // The points each point is joined to by a segment of the drawing.
  std::vector<std::vector<std::int32_t>> partners(static_cast<std::size_t>(count) + 1);
  for (const auto& ends : drawing.Beams) {
    // One look-up is enough here, since after the exact stage every parent is itself a kept node.
    const std::int32_t p = parent[static_cast<std::size_t>(ends[0])];
    const std::int32_t q = parent[static_cast<std::size_t>(ends[1])];
    if (p == q) continue;
    partners[static_cast<std::size_t>(p)].push_back(q);
    partners[static_cast<std::size_t>(q)].push_back(p);
  }
  // A point joins the lowest-numbered kept point within the tolerance of it,
  // never a point that joined another: chained through a third point, the
  // ends of many short segments in a row would all become one node. Nor
  // does it join a point that a segment joins it to: short segments (a
  // curve drawn as many of them) would shrink to nothing, their own two
  // ends become one node.
  std::sort(pairs.begin(), pairs.end(),
            [](const auto& p, const auto& q) { return std::tie(p.second, p.first) < std::tie(q.second, q.first); });
  // Sorted by the second node, then the first, so a node meets its lowest-numbered candidate
  // first.
  for (const auto& [a, b] : pairs) {
    const auto ia = static_cast<std::size_t>(a), ib = static_cast<std::size_t>(b);
    // With points at 0, 0.9 and 1.8 and a tolerance of 1, node 2 joins node 1. The pair (2, 3) is
    // then passed over because node 2 is no longer kept, and node 3 stays.
    if (parent[ia] != a || parent[ib] != b) continue;
    const std::vector<std::int32_t>& of = partners[ib];
    // Compares the groups of the partners, not their own numbers: a segment's other end may itself
    // have joined `a` already, and joining this end too would leave the segment without length.
    const bool segment = std::any_of(of.begin(), of.end(), [&](std::int32_t m) {
      return CoincidenceGroupRoot(parent, m) == a;
    });
    if (!segment) parent[ib] = a;
  }
  std::vector<std::int32_t> newNumber(static_cast<std::size_t>(count) + 1, 0);
  std::int32_t kept = 0;
  // Going upwards, `kept` never exceeds n, so moving nodes down in place overwrites none still to
  // be read. If node 3 of four joined node 1, nodes 1, 2 and 4 become 1, 2 and 3, and a beam {3,
  // 4} becomes {1, 3}.
  for (std::int32_t n = 1; n <= count; ++n) {
    if (CoincidenceGroupRoot(parent, n) != n) continue;
    newNumber[static_cast<std::size_t>(n)] = ++kept;
    drawing.Nodes[static_cast<std::size_t>(kept - 1)] = drawing.Nodes[static_cast<std::size_t>(n - 1)];
  }
  drawing.Nodes.resize(static_cast<std::size_t>(kept));
  for (auto& ends : drawing.Beams)
    for (std::int32_t& e : ends)
      e = newNumber[static_cast<std::size_t>(CoincidenceGroupRoot(parent, e))];
}

// Returns the merged drawing, or nothing after a message has been shown. No job is touched here,
// so a file that fails leaves the current one as it was.
std::optional<DxfDrawing> ReadDxfDrawing(const std::string& fileName, UserInterface& ui) {
  WaitCursor wait(ui);
  const RegularFileRead file = ReadRegularFile(fileName, kMaxDxfFileBytes);
  if (file.outcome == RegularFileRead::Outcome::TooLarge) {
    ui.Show(MessageKind::Error, file.textNo(), file.Message(fileName, kMaxDxfFileBytes));
    return std::nullopt;
  }
  if (!file.ok()) {
    ui.Show(MessageKind::Error, TextDxfCannotOpen, Text(TextDxfCannotOpen));
    return std::nullopt;
  }
  try {
    DxfDrawing drawing = ParseDxf(file.bytes);
    if (drawing.Beams.empty() || drawing.Nodes.size() < 2) {
      ui.Show(MessageKind::Warning, TextDxfNoSegments, Text(TextDxfNoSegments));
      return std::nullopt;
    }
    MergeDrawingNodes(drawing);
    // Checked after merging, because only the nodes that remain need numbers.
    if (drawing.Nodes.size() > kMaxNumbered || drawing.Beams.size() > kMaxNumbered) {
      ui.Show(MessageKind::Error, TextDxfTooLarge,
              FillText(TextDxfTooLarge, {std::to_string(drawing.Nodes.size()),
                                         std::to_string(drawing.Beams.size())}));
      return std::nullopt;
    }
    return drawing;
  } catch (const JobFileError& error) {
    ui.Show(MessageKind::Error, error.textNo(),
            FillText(TextInFileAtLine, {error.what(), fileName, std::to_string(error.line())}));
  } catch (const std::bad_alloc&) {
    ui.Show(MessageKind::Error, TextTooLittleMemoryToRead,
            FillText(TextTooLittleMemoryToRead, {fileName}));
  }
  return std::nullopt;
}

// Replaces the job's nodes and beams by those of the drawing, which is taken by value since its
// coordinates may be scaled. Returns true only when the drawing names no unit (0), so that a
// factor can still be applied.
bool ApplyDxfDrawing(DxfDrawing drawing, Job& job, bool newJob, UserInterface& ui) {
  // The units first, on every coordinate read.
  const std::int32_t dxf = drawing.InsUnits;
  bool factorWindow = false;
  if (const char* unsupported = UnsupportedUnitName(dxf)) {
    ui.Show(MessageKind::Warning, TextDxfUnitUnsupported1,
            Text(TextDxfUnitUnsupported1) + unsupported + Text(TextDxfUnitUnsupported2));
  } else if (dxf == 0) {
    factorWindow = true;
  } else if ((dxf == 4 || dxf == 6) && !job.UnitSystem.ISO_units) {
    // A notice with a single button: the answer is not used and the coordinates go in unscaled.
    ui.Ask(MessageKind::Warning, TextDxfSiInImperialJob, Text(TextDxfSiInImperialJob),
           Buttons::Yes);
  } else if ((dxf == 1 || dxf == 2 || dxf == 10) && job.UnitSystem.ISO_units) {
    ui.Ask(MessageKind::Warning, TextDxfImperialInSiJob, Text(TextDxfImperialInSiJob),
           Buttons::Yes);
  } else if (const auto [question, factor] = ScalingQuestion(job.UnitSystem, dxf); question != 0) {
    // Any answer but Yes keeps the numbers as drawn, now read in the job's unit.
    if (ui.Ask(MessageKind::Warning, question, Text(question), Buttons::YesNo) == Answer::Yes)
      for (auto& node : drawing.Nodes)
        for (double& v : node) v *= factor;
  }

  const bool is3D = drawing.Is3D();
  // Must be taken before the counts are overwritten below. They decide which nodes and beams are
  // new and get default values.
  const std::int32_t previousNodes = newJob ? 0 : job.NodeCount;
  const std::int32_t previousBeams = newJob ? 0 : job.BeamCount;
  job.FrameMode = is3D ? FrameMode3D : FrameMode2D;
  job.NodeCount = static_cast<std::int32_t>(drawing.Nodes.size());
  job.BeamCount = static_cast<std::int32_t>(drawing.Beams.size());
  // The new counts have to be in the job before these calls, which are given nothing else to size
  // the arrays by.
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  for (std::size_t k = 0; k < drawing.Nodes.size(); ++k) {
    std::array<double, 3> xyz = drawing.Nodes[k];
    // The drawing's Y axis points the other way than a plane frame's.
    if (!is3D) xyz[1] = -xyz[1];
    job.NodeCoords[k] = xyz;
  }
  for (std::size_t k = 0; k < drawing.Beams.size(); ++k)
    job.BeamNodes[k] = {static_cast<NodeNumber>(drawing.Beams[k][0]),
                        static_cast<NodeNumber>(drawing.Beams[k][1])};
  // With 10 nodes before and 14 now, only 11 to 14 are set free; the first ten keep their
  // supports. For a new job all are set. Supports are indexed by node number, coordinates by
  // number less one.
  for (std::int32_t node = previousNodes + 1; node <= job.NodeCount; ++node)
    job.NodeSupports[static_cast<std::size_t>(node)].fill(FreeMarker);
  if (!is3D) {
    for (std::int32_t beam = previousBeams + 1; beam <= job.BeamCount; ++beam) {
      job.BeamProps.Prismatic[static_cast<std::size_t>(beam)] = true;
      // Indexed from 0, unlike Prismatic on the line before, which is indexed by the beam number
      // itself.
      job.BeamEndStiffness2D[static_cast<std::size_t>(beam - 1)] = RigidBeamEnds2D();
    }
  }
  return factorWindow;
}

// Multiplies the node coordinates by the factor in the text. Returns false after an error message,
// with the job unchanged, when the text is no number, the factor is not positive or a result is
// not finite.
bool ScaleImportedCoordinates(Job& job, std::string_view factorText, UserInterface& ui) {
  double factor = 0.0;
  const bool number = ParseReal(TrimJobLine(factorText), factor);
  // Scaling works on a copy, so an overflow at a late node cannot leave the job half scaled.
  std::vector<std::array<double, 3>> scaled = job.NodeCoords;
  bool finite = true;
  const std::size_t axes = job.Is3D() ? 3 : 2;
  if (number && factor > 0.0 && job.NodeCount > 1) {
    for (std::size_t k = 0; k < scaled.size() && k < static_cast<std::size_t>(job.NodeCount); ++k)
      for (std::size_t a = 0; a < axes; ++a) {
        scaled[k][a] *= factor;
        finite = finite && std::isfinite(scaled[k][a]);
      }
  }
  // Written as !(factor > 0.0) so that NaN, for which every comparison is false, is refused as
  // well.
  if (!number || !(factor > 0.0) || !finite) {
    ui.Show(MessageKind::Error, TextDxfFactorNotPositive, Text(TextDxfFactorNotPositive));
    return false;
  }
  // With fewer than two nodes nothing was scaled, yet a valid factor still counts as success.
  if (job.NodeCount > 1) job.NodeCoords = std::move(scaled);
  return true;
}

}  // namespace quorv
