#include "engine2d/influence_lines_2d.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine2d/band_solver_2d.h"
#include "model/beam_section_2d.h"
#include "model/index_cast.h"
#include "model/localized_texts.h"
#include "model/result_vectors.h"

namespace quorv {

namespace {

// "The influence lines cut the frame into more than 65535 nodes or beams."
constexpr int TextCutModelTooLarge = 9380;
constexpr std::int64_t MaxNodeNumber = std::numeric_limits<NodeNumber>::max();
constexpr double SupportFree = 9e27;

std::array<double, 2> NodeXY(const Job& job, std::int32_t node) {
  if (node < 1 || ClampedIndex(node - 1) >= job.NodeCoords.size()) return {0.0, 0.0};
  const auto& c = job.NodeCoords[ClampedIndex(node - 1)];
  return {c[0], c[1]};
}

std::array<double, 4> Offsets(const Job& job, std::int32_t beam) {
  if (!job.EccentricConnectionsPresent || beam < 1 ||
      ClampedIndex(beam - 1) >= job.BeamEccentricities.size())
    return {0.0, 0.0, 0.0, 0.0};
  const auto& e = job.BeamEccentricities[ClampedIndex(beam - 1)];
  return {e[0], e[1], e[2], e[3]};
}

bool Supported(const Job& job, std::int32_t node) {
  if (node < 1 || ClampedIndex(node) >= job.NodeSupports.size()) return false;
  const auto& s = job.NodeSupports[ClampedIndex(node)];
  return s[0] < SupportFree || s[1] < SupportFree || s[2] < SupportFree;
}

// The per-beam data a piece takes over from the beam it was cut from, so
// that the element of every piece is formed as the entered beam's would be.
void CopyInfluenceBeamData(Job& job, std::size_t from, std::size_t to) {
  TStEig& p = job.BeamProps;
  const auto copy = [from, to](auto& v) {
    if (from < v.size() && to < v.size()) v[to] = v[from];
  };
  copy(p.ReinforcementRows);
  copy(p.ConcreteBeam);
  copy(p.Descriptions);
  copy(p.TimberMaterialKind);
  copy(p.TimberServiceClass);
  copy(p.TimberMaterialFactor);
  copy(p.PlasticData);
}

}  // namespace

double InfluenceBeamLength(const Job& job, std::int32_t beam) {
  if (beam < 1 || beam > job.BeamCount || ClampedIndex(beam - 1) >= job.BeamNodes.size())
    return 0.0;
  const auto& ends = job.BeamNodes[ClampedIndex(beam - 1)];
  auto i = NodeXY(job, ends[0]);
  auto j = NodeXY(job, ends[1]);
  const auto e = Offsets(job, beam);
  return std::hypot(j[0] + e[2] - i[0] - e[0], j[1] + e[3] - i[1] - e[1]);
}

void SortInfluenceLines(Job& job, const std::function<void()>& removed) {
  InvloedslijnenTypeN2D& lines = job.InfluenceLines;
  std::int32_t count = std::max(job.InfluenceLineCount, 0);
  if (lines.Beams.size() < ClampedIndex(count) + 1 || lines.Places.size() < ClampedIndex(count) + 1)
    lines.resize(ClampedIndex(count) + 1);
  const auto swap = [&lines](std::size_t a, std::size_t b) {
    std::swap(lines.Beams[a], lines.Beams[b]);
    std::swap(lines.Places[a], lines.Places[b]);
  };
  for (std::size_t i = 1; i <= ClampedIndex(count); ++i)
    for (std::size_t j = i + 1; j <= ClampedIndex(count); ++j)
      if (lines.Beams[j] < lines.Beams[i]) swap(i, j);
  for (std::size_t start = 1; start <= ClampedIndex(count);) {
    std::size_t end = start;
    while (end + 1 <= ClampedIndex(count) && lines.Beams[end + 1] == lines.Beams[start]) ++end;
    for (std::size_t i = start; i <= end; ++i)
      for (std::size_t j = i + 1; j <= end; ++j)
        if (lines.Places[j] < lines.Places[i]) swap(i, j);
    start = end + 1;
  }
  for (std::size_t i = 2; i <= ClampedIndex(count);) {
    if (lines.Beams[i] == lines.Beams[i - 1] && lines.Places[i] == lines.Places[i - 1]) {
      for (std::size_t j = i; j < ClampedIndex(count); ++j) {
        lines.Beams[j] = lines.Beams[j + 1];
        lines.Places[j] = lines.Places[j + 1];
      }
      --count;
      if (removed) removed();
    } else {
      ++i;
    }
  }
  job.InfluenceLineCount = count;
  lines.resize(ClampedIndex(count) + 1);
}

void SortLoadSystem(Job& job) {
  const std::size_t count = ClampedIndex(job.LoadSystemCount);
  if (job.LoadSystem.size() < count + 1) job.LoadSystem.resize(count + 1, {0.0, 0.0, 0.0});
  for (std::size_t i = 1; i <= count; ++i)
    for (std::size_t j = i + 1; j <= count; ++j)
      if (job.LoadSystem[j][1] < job.LoadSystem[i][1]) std::swap(job.LoadSystem[i], job.LoadSystem[j]);
}

void SaveGeometryForInfluenceLines(Job& job, TInfluenceLineGeometry2D& s) {
  const std::size_t beams = std::min(ClampedIndex(job.BeamCount), job.BeamNodes.size());
  const std::size_t nodes = std::min(ClampedIndex(job.NodeCount), job.NodeCoords.size());
  s = {};
  s.SavedBeamCount = static_cast<std::int32_t>(beams);
  s.SavedNodeCount = static_cast<std::int32_t>(nodes);
  s.SavedBeamNodes.resize(beams + 1);
  s.SavedBeamProps.resize(beams + 1);
  s.SavedEccentricities.resize(beams + 1);
  s.SavedEndStiffness.resize(beams + 1);
  for (std::size_t b = 0; b < beams; ++b) {
    s.SavedBeamNodes[b] = {job.BeamNodes[b][0], job.BeamNodes[b][1]};
    if (b < job.BeamProps.PropertyRows.size())
      std::copy_n(job.BeamProps.PropertyRows[b].begin(), 11, s.SavedBeamProps[b].begin());
    s.SavedEccentricities[b] = Offsets(job, static_cast<std::int32_t>(b + 1));
    if (b < job.BeamEndStiffness2D.size()) {
      const TBeamEndStiffness2D& k = job.BeamEndStiffness2D[b];
      s.SavedEndStiffness[b] = {k.FlexuralI, k.AxialI, k.FlexuralJ, k.AxialJ};
    }
  }
  s.SavedNodeCoords.resize(nodes + 1);
  for (std::size_t n = 0; n < nodes; ++n)
    s.SavedNodeCoords[n] = {job.NodeCoords[n][0], job.NodeCoords[n][1]};
  for (std::size_t h = 0; h < ClampedIndex(job.HingeCount) && h < job.HingeList.size(); ++h)
    s.SavedHingeList.push_back({job.HingeList[h].Beam, job.HingeList[h].EndCode});
  const std::size_t springs =
      std::min({ClampedIndex(job.SpringBeamCount), job.SpringBeams.Beams.size(),
                job.SpringBeams.Moduli.size()});
  s.SavedSpringBeamCount = static_cast<std::int32_t>(springs);
  for (std::size_t e = 0; e < springs; ++e) {
    s.SavedSpringBeams.push_back(job.SpringBeams.Beams[e]);
    s.SavedSpringBeamValues.push_back(job.SpringBeams.Moduli[e][1]);
  }
  job.SpringBeamsPresent = job.SpringBeamCount > 0;
  const std::size_t rows = ClampedIndex(job.NodeCount) + 1;
  job.CalcSupports.resize(rows);
  job.CalcRollAngle.resize(rows);
  job.NodeRollAngle.resize(rows);
  for (std::size_t n = 1; n < rows && n < job.NodeSupports.size(); ++n) {
    for (std::size_t k = 0; k < 3; ++k) job.CalcSupports[n][k] = job.NodeSupports[n][k];
    job.CalcRollAngle[n] = job.NodeRollAngle[n];
  }
}

bool PrepareInfluenceLines(Job& job, Results& results, UserInterface& ui) {
  // The cut needs the lines in order and once each; a job file may hold them
  // otherwise (the window sorts them, a file need not have come from it).
  SortInfluenceLines(job);
  const std::int32_t n = job.InfluenceLineCount;
  const std::int32_t N = std::max(job.NodeCount, 0);
  const std::int32_t B = std::max(job.BeamCount, 0);
  if (n <= 0) return true;
  if (std::int64_t{N} + 2 * n > MaxNodeNumber || std::int64_t{B} + 2 * n > MaxNodeNumber) {
    ui.Show(MessageKind::Error, TextCutModelTooLarge, Text(TextCutModelTooLarge));
    return false;
  }

  TInfluenceLineGeometry2D& saved = results.InfluenceGeometry2D;
  SaveGeometryForInfluenceLines(job, saved);

  job.TyingCount = n;
  job.Tyings.assign(ClampedIndex(n) + 1, NGekoppeldeKNP{});
  job.TyingsPresent = job.TyingsEntered = true;

  // Every family grown once to what the cuts can need at most, trimmed to
  // the counts at the end; the new support rows are free, the new beams
  // rigidly connected and prismatic until they take the cut beam's flag.
  job.NodeCount = N + 2 * n;
  job.BeamCount = B + 2 * n;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  job.NodeSupports.resize(ClampedIndex(N + 2 * n) + 2);
  for (std::size_t r = ClampedIndex(N) + 1; r < job.NodeSupports.size(); ++r)
    job.NodeSupports[r].fill(FreeMarker);
  job.BeamProps.Prismatic.resize(ClampedIndex(B + 2 * n) + 2, true);
  for (std::size_t b = ClampedIndex(B) + 1; b < job.BeamProps.Prismatic.size(); ++b)
    job.BeamProps.Prismatic[b] = true;

  // The entered beam each new beam was cut from (by new number - B - 1).
  std::vector<std::int32_t> parent;
  std::int32_t c = 0;
  InvloedslijnenTypeN2D& lines = job.InfluenceLines;
  std::vector<double> sinBeta(ClampedIndex(n) + 1, 0.0), cosBeta(ClampedIndex(n) + 1, 0.0);
  std::vector<bool> cutAtEndJ(ClampedIndex(n) + 1, false);

  const auto setNode = [&job](std::int32_t node, double x, double y) {
    auto& row = job.NodeCoords[ClampedIndex(node - 1)];
    row[0] = x;
    row[1] = y;
  };
  const auto newBeam = [&](std::int32_t from, std::int32_t to, std::int32_t cut) {
    parent.push_back(cut);
    const std::int32_t b = B + static_cast<std::int32_t>(parent.size());
    job.BeamNodes[ClampedIndex(b - 1)] = {static_cast<NodeNumber>(from),
                                          static_cast<NodeNumber>(to)};
    return b;
  };

  for (std::int32_t k = 1; k <= n;) {
    const std::int32_t b = lines.Beams[ClampedIndex(k)];
    std::int32_t last = k;
    while (last + 1 <= n && lines.Beams[ClampedIndex(last + 1)] == b) ++last;
    const std::size_t bi = ClampedIndex(b - 1);
    const auto& ends = saved.SavedBeamNodes[bi];
    const auto& off = saved.SavedEccentricities[bi];
    const auto pi = saved.SavedNodeCoords[ClampedIndex(ends[0] - 1)];
    const auto pj = saved.SavedNodeCoords[ClampedIndex(ends[1] - 1)];
    const double xi = pi[0] + off[0], yi = pi[1] + off[1];
    const double xj = pj[0] + off[2], yj = pj[1] + off[3];
    const double L = std::hypot(xj - xi, yj - yi);
    const double v = 0.01 * L;
    const std::int32_t J0 = job.BeamNodes[bi][1];
    std::int32_t start = job.BeamNodes[bi][0];
    std::int32_t previousDependent = 0;
    std::int32_t t = 0;
    // The piece that now ends where the entered beam ended.
    std::int32_t endPiece = b;
    // The end of this beam cut last: -1 end I, +1 end J, 0 none.
    std::int32_t endCutSide = 0;
    for (std::int32_t line = k; line <= last; ++line) {
      double& a = lines.Places[ClampedIndex(line)];
      if (Supported(job, job.BeamNodes[bi][0]) || Supported(job, job.BeamNodes[bi][1])) {
        if (a <= v)
          a = 1.01 * v;
        else if (a >= L - v)
          a = L - 1.01 * v;
      }
      NGekoppeldeKNP& tie = job.Tyings[ClampedIndex(line)];
      const std::int32_t side = a <= v ? -1 : (a >= L - v ? 1 : 0);
      if (side != 0 && side == endCutSide) {
        // A second line at an end already cut: the section is the same, so
        // the line reads the first one's cases (InfluenceCutLine2D finds it
        // by the shared beam and independent node). Cutting the end again
        // would leave the first cut's node without a beam and that line all
        // zeros, or put a piece of zero length between the two. Its own tie
        // holds a node of its own on nothing, so that every line keeps its
        // three cases in order.
        ++c;
        tie.IndependentNode = side < 0 ? ends[0] : ends[1];
        tie.DependentNode = N + c;
        if (side < 0)
          setNode(N + c, xi - off[0], yi - off[1]);
        else
          setNode(N + c, xj - off[2], yj - off[3]);
        cutAtEndJ[ClampedIndex(line)] = side > 0;
        if (L > 0.0) {
          cosBeta[ClampedIndex(line)] = (xj - xi) / L;
          sinBeta[ClampedIndex(line)] = (yj - yi) / L;
        }
        continue;
      }
      if (side != 0) endCutSide = side;
      if (a <= v) {
        ++c;
        tie.IndependentNode = ends[0];
        tie.DependentNode = N + c;
        job.BeamNodes[bi][0] = static_cast<NodeNumber>(N + c);
        start = N + c;
        t = 0;
        setNode(N + c, xi - off[0], yi - off[1]);
      } else if (a >= L - v) {
        ++c;
        cutAtEndJ[ClampedIndex(line)] = true;
        tie.IndependentNode = ends[1];
        tie.DependentNode = N + c;
        setNode(N + c, xj - off[2], yj - off[3]);
        if (t == 0) {
          job.BeamNodes[bi][1] = static_cast<NodeNumber>(N + c);
        } else {
          endPiece = newBeam(previousDependent, N + c, b);
          ++t;
        }
      } else {
        tie.IndependentNode = N + c + 1;
        tie.DependentNode = N + c + 2;
        c += 2;
        double x = xi, y = yi;
        if (L > 0.0) {
          x += a * (xj - xi) / L;
          y += a * (yj - yi) / L;
        }
        setNode(tie.IndependentNode, x, y);
        setNode(tie.DependentNode, x, y);
        if (t == 0)
          job.BeamNodes[bi] = {static_cast<NodeNumber>(start),
                               static_cast<NodeNumber>(tie.IndependentNode)};
        else
          newBeam(previousDependent, tie.IndependentNode, b);
        ++t;
      }
      previousDependent = tie.DependentNode;
      if (L > 0.0) {
        cosBeta[ClampedIndex(line)] = (xj - xi) / L;
        sinBeta[ClampedIndex(line)] = (yj - yi) / L;
      }
    }
    const double lastPlace = lines.Places[ClampedIndex(last)];
    if (lastPlace > v && lastPlace < L - v) endPiece = newBeam(previousDependent, J0, b);
    // The offsets of end J go with the piece that ends there; the cut faces
    // carry none.
    if (endPiece != b && job.EccentricConnectionsPresent && (off[2] != 0.0 || off[3] != 0.0)) {
      auto& e = job.BeamEccentricities[ClampedIndex(endPiece - 1)];
      e[2] = off[2];
      e[3] = off[3];
      job.BeamEccentricities[bi][2] = 0.0;
      job.BeamEccentricities[bi][3] = 0.0;
    }
    k = last + 1;
  }

  const std::int32_t l = static_cast<std::int32_t>(parent.size());
  job.NodeCount = N + c;
  job.BeamCount = B + l;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);

  // Properties, foundations and heights of the pieces.
  TStEig& props = job.BeamProps;
  // The new entries follow the counted ones directly.
  const std::size_t springEntries =
      std::min({ClampedIndex(job.SpringBeamCount), job.SpringBeams.Beams.size(),
                job.SpringBeams.Moduli.size()});
  job.SpringBeams.resize(springEntries);
  job.SpringBeamCount = static_cast<std::int32_t>(springEntries);
  for (std::int32_t p = 1; p <= l; ++p) {
    const std::int32_t b = B + p;
    const std::int32_t from = parent[ClampedIndex(p - 1)];
    PropertyRow& row = props.PropertyRows[ClampedIndex(b - 1)];
    row.fill(0.0);
    std::copy_n(saved.SavedBeamProps[ClampedIndex(from - 1)].begin(), 11, row.begin());
    props.Prismatic[ClampedIndex(b)] =
        ClampedIndex(from) < props.Prismatic.size() && props.Prismatic[ClampedIndex(from)];
    CopyInfluenceBeamData(job, ClampedIndex(from - 1), ClampedIndex(b - 1));
    for (std::size_t e = 0; e < springEntries; ++e)
      if (job.SpringBeams.Beams[e] == from) {
        job.SpringBeams.Beams.push_back(b);
        job.SpringBeams.Moduli.push_back(job.SpringBeams.Moduli[e]);
        ++job.SpringBeamCount;
        break;
      }
  }
  if (job.SpringBeamCount > 0) job.SpringBeamsPresent = true;
  const auto heights = [&](std::int32_t b, std::int32_t from) {
    if (ClampedIndex(from) < props.Prismatic.size() && props.Prismatic[ClampedIndex(from)]) return;
    const auto& ends = saved.SavedBeamNodes[ClampedIndex(from - 1)];
    const auto pi = saved.SavedNodeCoords[ClampedIndex(ends[0] - 1)];
    const auto pj = saved.SavedNodeCoords[ClampedIndex(ends[1] - 1)];
    const auto& off = saved.SavedEccentricities[ClampedIndex(from - 1)];
    const double L = std::hypot(pj[0] + off[2] - pi[0] - off[0], pj[1] + off[3] - pi[1] - off[1]);
    if (!(L > 0.0)) return;
    const BeamSection2D hs(saved.SavedBeamProps[ClampedIndex(from - 1)], false, L);
    const auto h = [&](std::int32_t node) {
      const auto q = NodeXY(job, node);
      return hs.Height(std::hypot(q[0] - pi[0], q[1] - pi[1]));
    };
    PropertyRow& row = props.PropertyRows[ClampedIndex(b - 1)];
    row[PropVi] = h(job.BeamNodes[ClampedIndex(b - 1)][0]);
    row[PropVj] = h(job.BeamNodes[ClampedIndex(b - 1)][1]);
  };
  for (std::int32_t k = 1; k <= n; ++k)
    if (k == 1 || lines.Beams[ClampedIndex(k)] != lines.Beams[ClampedIndex(k - 1)])
      heights(lines.Beams[ClampedIndex(k)], lines.Beams[ClampedIndex(k)]);
  for (std::int32_t p = 1; p <= l; ++p) heights(B + p, parent[ClampedIndex(p - 1)]);

  // The ties: T = I, the jumps along and across the unsplit beam and the
  // relative rotation. At a cut at end J the dependent node lies on the
  // side towards node I, the other way round from every other cut, so all
  // three jumps change sign there; otherwise the normal and shear force
  // lines of a section at end J would come out with the wrong sign.
  for (std::int32_t k = 1; k <= n; ++k) {
    NGekoppeldeKNP& tie = job.Tyings[ClampedIndex(k)];
    const double side = cutAtEndJ[ClampedIndex(k)] ? -1.0 : 1.0;
    tie.T = {{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}}};
    tie.C = {};
    tie.C[0] = {side * cosBeta[ClampedIndex(k)], side * sinBeta[ClampedIndex(k)]};
    tie.C[1] = {side * sinBeta[ClampedIndex(k)], -side * cosBeta[ClampedIndex(k)]};
    tie.C[2][0] = -side;
  }
  job.BaseCaseCount = 3 * n;
  job.EnteredBaseCaseCount = std::min(job.EnteredBaseCaseCount, job.BaseCaseCount);
  SetCaseArrayLengths(job);

  // Connections: every end rigid, except the ends that still stand at the
  // node their entered beam ended at, which keep its connection.
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    const std::int32_t from = b <= B ? b : parent[ClampedIndex(b - B - 1)];
    TBeamEndStiffness2D& k = job.BeamEndStiffness2D[ClampedIndex(b - 1)];
    k = RigidBeamEnds2D();
    const auto& ends = saved.SavedBeamNodes[ClampedIndex(from - 1)];
    const auto& was = saved.SavedEndStiffness[ClampedIndex(from - 1)];
    if (b <= B && job.BeamNodes[ClampedIndex(b - 1)][0] == ends[0]) {
      k.FlexuralI = was[0];
      k.AxialI = was[1];
    }
    if (job.BeamNodes[ClampedIndex(b - 1)][1] == ends[1]) {
      k.FlexuralJ = was[2];
      k.AxialJ = was[3];
    }
  }

  // The tied solver's band with maxdiff = N - 1 is checked here, before any
  // result array of the run is allocated.
  const std::int64_t hb = 3 * std::int64_t{std::max(job.NodeCount - 1, 0)} + 2;
  const std::int64_t size = 3 * std::int64_t{job.NodeCount} * (2 * hb + 1) + hb;
  if (!StiffnessMatrixSizeAllowed(RaisedStiffnessMatrixSize(size))) {
    ui.Show(MessageKind::Error, 2410, Text(2410));
    EndProcess(OutOfMemoryExitStatus);
  }
  return true;
}

}  // namespace quorv
