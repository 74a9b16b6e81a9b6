#include "engine2d/case_results_2d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "dynamics/wall_mesh_merge.h"
#include "engine2d/dof_numbering_2d.h"
#include "engine2d/end_forces_2d.h"
#include "engine2d/engine_helpers_2d.h"
#include "engine2d/equivalent_end_loads_2d.h"
#include "engine2d/wall_assembly_2d.h"
#include "model/beam_section_2d.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/result_vectors.h"
#include "model/rich_text.h"
#include "reports/report_text.h"

namespace quorv {

namespace {

using report::Blanks;
using report::Count;
using report::CourierNew;
using report::EntryAt;
using report::FixedOrSci;
using report::FreeSupport;
using report::Run;
using report::RunOn;
using report::Scientific;
using report::TimesNewRoman;
using report::UnitSystemIndex;
using report::ValueAt;

// Alike on purpose: each table spaces its units under its own columns (the echo's
// load tables too), so tables of the same units keep lines of their own.
constexpr std::array<std::string_view, 10> kDisplacementUnits{
    "                    [m]                  [m]             ",
    "                    [mm]                 [mm]            ",
    "                    [m]                  [m]             ",
    "                    [mm]                 [mm]            ",
    "                   [in]                 [in]             ",
    "                   [ft]                 [ft]             ",
    "                   [yd]                 [yd]             ",
    "                   [in]                 [in]             ",
    "                   [ft]                 [ft]             ",
    "                   [yd]                 [yd]             ",
};
constexpr std::array<std::string_view, 10> kBeamActionUnits{
    "                          [kN]                 [kN]             [kN.m]",
    "                          [kN]                 [kN]             [kN.mm]",
    "                          [N]                  [N]              [N.m]",
    "                          [N]                  [N]              [N.mm]",
    "                          [lb]                 [lb]            [lb.in]",
    "                          [lb]                 [lb]            [lb.ft]",
    "                          [lb]                 [lb]            [lb.yd]",
    "                          [cwt]                [cwt]           [cwt.in]",
    "                          [cwt]                [cwt]           [cwt.ft]",
    "                          [cwt]                [cwt]           [cwt.yd]",
};
constexpr std::array<std::string_view, 10> kSupportForceUnits{
    "                [kN]               [kN]           [kN.m]",
    "                [kN]               [kN]           [kN.mm]",
    "                [N]                [N]            [N.m]",
    "                [N]                [N]            [N.mm]",
    "                [lb]               [lb]          [lb.in]",
    "                [lb]               [lb]          [lb.ft]",
    "                [lb]               [lb]          [lb.yd]",
    "                [cwt]              [cwt]         [cwt.in]",
    "                [cwt]              [cwt]         [cwt.ft]",
    "                [cwt]              [cwt]         [cwt.yd]",
};
constexpr std::array<std::string_view, 10> kEquilibriumUnits{
    "                [kN]             [kN]             [kN.m]",
    "                [kN]             [kN]             [kN.mm]",
    "                [N]              [N]              [N.m]",
    "                [N]              [N]              [N.mm]",
    "                [lb]             [lb]            [lb.in]",
    "                [lb]             [lb]            [lb.ft]",
    "                [lb]             [lb]            [lb.yd]",
    "                [cwt]            [cwt]           [cwt.in]",
    "                [cwt]            [cwt]           [cwt.ft]",
    "                [cwt]            [cwt]           [cwt.yd]",
};
constexpr std::array<std::string_view, 10> kSelfWeightUnits{
    "                                         [kN/m]      [kN/m]      [kN]",
    "                                         [kN/mm]     [kN/mm]     [kN]",
    "                                         [N/m]       [N/m]       [N]",
    "                                         [N/mm]      [N/mm]      [N]",
    "                                         [lb/in]     [lb/in]     [lb]",
    "                                         [lb/ft]     [lb/ft]     [lb]",
    "                                         [lb/yd]     [lb/yd]     [lb]",
    "                                         [cwt/in]    [cwt/in]    [cwt]",
    "                                         [cwt/ft]    [cwt/ft]    [cwt]",
    "                                         [cwt/yd]    [cwt/yd]    [cwt]",
};
constexpr std::array<std::string_view, 10> kSupportEnvelopeUnits{
    "          [kN]        [kN]       [kN]       [kN]       [kN.m]     [kN.m]",
    "          [kN]        [kN]       [kN]       [kN]       [kN.mm]    [kN.mm]",
    "          [N]         [N]        [N]        [N]        [N.m]      [N.m]",
    "          [N]         [N]        [N]        [N]        [N.mm]     [N.mm]",
    "          [lb]        [lb]       [lb]       [lb]       [lb.in]    [lb.in]",
    "          [lb]        [lb]       [lb]       [lb]       [lb.ft]    [lb.ft]",
    "          [lb]        [lb]       [lb]       [lb]       [lb.yd]    [lb.yd]",
    "          [cwt]       [cwt]      [cwt]      [cwt]      [cwt.in]   [cwt.in]",
    "          [cwt]       [cwt]      [cwt]      [cwt]      [cwt.ft]   [cwt.ft]",
    "          [cwt]       [cwt]      [cwt]      [cwt]      [cwt.yd]   [cwt.yd]",
};
constexpr std::array<std::string_view, 10> kAddedNodeUnits{
    "                   [m]                [m]", "                   [mm]               [mm]",
    "                   [m]                [m]", "                   [mm]               [mm]",
    "                  [in]               [in]", "                  [ft]               [ft]",
    "                  [yd]               [yd]", "                  [in]               [in]",
    "                  [ft]               [ft]", "                  [yd]               [yd]",
};

std::string E3(double x) {
  return FormatFloat(x, FloatFmtE3);
}

// Fixed w.d, or the scientific pattern with the scientific-format setting.
std::string Number(double x, int width, int decimals) {
  return FixedOrSci(x, width, decimals, FloatFmtE3);
}

std::string RowStyle() {
  return Run(CourierNew, 10, RtfColour::Black);
}

void ParagraphLine(OutputTextFile& out) {
  out.WriteLine(RtfParagraph());
}

// A unit line after a paragraph prefix, or nothing outside the unit systems.
void WriteUnitLine(OutputTextFile& out, ReportTable2D table, const TUnitSystem& units) {
  const std::string line = UnitLine2D(table, units);
  if (!line.empty()) out.WriteLine(RtfParagraph() + line);
}

bool RollSupported(const Job& job, std::int32_t node) {
  return ValueAt(job.NodeRollSupport, node - 1);
}

double RollAngle(const Job& job, std::int32_t node) {
  const double* a = EntryAt(job.NodeRollAngle, node);
  return a ? *a : 0.0;
}

double Support(const Job& job, std::int32_t node, int k) {
  const auto* s = EntryAt(job.NodeSupports, node);
  return s ? (*s)[static_cast<std::size_t>(k)] : FreeSupport + 1.0;
}

// The rotation of the support of `node` was released by plasticity.
bool RotationReleased(const Job& job, std::int32_t node) {
  const auto* calc = EntryAt(job.CalcSupports, node);
  const auto* given = EntryAt(job.NodeSupports, node);
  return calc && given && (*calc)[2] != (*given)[2];
}

double NodalLoad(const Job& job, std::int32_t caseIndex, std::int32_t node, int k) {
  const auto* row = EntryAt(job.NodalLoads, caseIndex);
  if (!row) return 0.0;
  const double* v = EntryAt(*row, 3 * std::int64_t{node - 1} + k);
  return v ? *v : 0.0;
}

bool NodalLoadFlag(const Job& job, std::int32_t caseIndex, std::int32_t node, int k) {
  const auto* row = EntryAt(job.NodalLoadsPresent, caseIndex);
  return row && ValueAt(*row, 3 * std::int64_t{node - 1} + k);
}

const TBeamEndStiffness2D* EndStiffness(const Job& job, std::int32_t beam) {
  return EntryAt(job.BeamEndStiffness2D, beam - 1);
}

bool PlasticHingeAt(const Job& job, std::int32_t beam, int end) {
  const TBeamEndStiffness2D* s = EndStiffness(job, beam);
  return s && (end == 0 ? s->PlasticHingeI : s->PlasticHingeJ);
}

// The moment of the plastic hinge at an end, with its sign, as the run
// recorded it (0 where it recorded none).
double PlasticMoment(const TEngineState2D& e, std::int32_t beam, int end) {
  const double* m = EntryAt(end == 0 ? e.PlasticMomentI : e.PlasticMomentJ, beam - 1);
  return m ? *m : 0.0;
}

std::int32_t EndNode(const Job& job, std::int32_t beam, int end) {
  const auto* nodes = EntryAt(job.BeamNodes, beam - 1);
  return nodes ? (*nodes)[static_cast<std::size_t>(end)] : 0;
}

bool ThreadBeam(const Job& job, std::int32_t beam) {
  const TDraad* t = EntryAt(job.BeamProps.ThreadBeams, beam - 1);
  return t && t->IsThread;
}

// The members of combination k (1-based) that name a base case, as
// (0-based case, factor).
std::vector<std::pair<std::int32_t, double>> Members(const Job& job, std::int32_t k) {
  std::vector<std::pair<std::int32_t, double>> members;
  const std::size_t j = Count(k - 1);
  if (k < 1 || j >= job.CombinationSizes.size() || j >= job.CombinationCases.size() ||
      j >= job.CombinationFactors.size())
    return members;
  const std::size_t count =
      std::min({Count(job.CombinationSizes[j]), job.CombinationCases[j].size(),
                job.CombinationFactors[j].size()});
  for (std::size_t m = 0; m < count; ++m) {
    const std::int32_t n = job.CombinationCases[j][m];
    if (n >= 1 && n <= job.BaseCaseCount) members.emplace_back(n - 1, job.CombinationFactors[j][m]);
  }
  return members;
}

// What is subtracted from the sums at a node: the nodal loads of the base
// case (times the non-linear factor; a moment the plastic-hinge calculation
// put on a node with a hinged beam end is taken as it stands), or the
// factored loads of the combination's members.
std::array<double, 3> NodeLoads(const Job& job, const TNodeBeamEnds2D& ends, bool isCombination,
                                std::int32_t caseOrCombination, std::int32_t node) {
  std::array<double, 3> load{};
  if (isCombination) {
    for (const auto& [m, f] : Members(job, caseOrCombination))
      for (int k = 0; k < 3; ++k) load[Count(k)] += f * NodalLoad(job, m, node, k);
    return load;
  }
  const std::int32_t c = caseOrCombination;
  load[0] = job.NonLinearFactor * NodalLoad(job, c, node, 0);
  load[1] = job.NonLinearFactor * NodalLoad(job, c, node, 1);
  bool hingeAtNode = false;
  if (job.PlasticHinges && NodalLoadFlag(job, c, node, 2))
    for (std::int32_t i = ends.First[Count(node)]; i < ends.First[Count(node) + 1]; ++i)
      hingeAtNode =
          hingeAtNode || PlasticHingeAt(job, ends.Ends[Count(i)].Beam, ends.Ends[Count(i)].End);
  load[2] = (hingeAtNode ? 1.0 : job.NonLinearFactor) * NodalLoad(job, c, node, 2);
  return load;
}

// The end moment entering the node sums: the plastic moment at a hinged end,
// and at the end of a beam whose support rotation plasticity freed (the
// beam carries the plastic moment as a load there, the support takes it).
double SumMoment(const Job& job, const TEngineState2D& e, double computed, std::int32_t beam,
                 int end) {
  if (!job.PlasticHinges) return computed;
  if (PlasticHingeAt(job, beam, end) || RotationReleased(job, EndNode(job, beam, end)))
    return PlasticMoment(e, beam, end);
  return computed;
}

// The moment the beam-action table shows at an end, with its mark.
std::pair<double, std::string> ShownMoment(const Job& job, const TEngineState2D& e,
                                           std::int32_t caseIndex, double m, std::int32_t beam,
                                           int end) {
  if (!job.PlasticHinges) return {m, ""};
  const std::string mark = " plast.";
  std::pair<double, std::string> shown{m, ""};
  const TBeamEndStiffness2D* s = EndStiffness(job, beam);
  const bool hinge = PlasticHingeAt(job, beam, end);
  if (!hinge) {
    if (const TStaafMomentBelasting* loads = EntryAt(job.MomentLoads, caseIndex)) {
      double length = 0.0;
      BeamLength2D(job, beam, length);
      const std::int64_t counted =
          EntryAt(job.MomentLoadCounts, caseIndex) ? *EntryAt(job.MomentLoadCounts, caseIndex) : 0;
      const std::size_t count = std::min(Count(counted), loads->size());
      for (std::size_t l = 0; l < count; ++l)
        if (l < loads->PlasticMark.size() && loads->PlasticMark[l] && loads->Beam[l] == beam &&
            loads->Distance[l] == (end == 0 ? 0.0 : length))
          shown = {loads->Size[l], mark};
    }
  }
  const bool reconnected = s && (end == 0 ? s->ReconnectedI : s->ReconnectedJ);
  if (hinge || reconnected)
    shown = {PlasticMoment(e, beam, end), mark};
  else if (RotationReleased(job, EndNode(job, beam, end)))
    shown = {PlasticMoment(e, beam, end), mark};
  return shown;
}

void WriteDisplacements(const Job& job, const ProgramState& state, std::int32_t c,
                        OutputTextFile& out) {
  const TEngineState2D& e = state.results.Engine2D;
  const std::vector<double>* u = EntryAt(e.Displacements2D, c);
  out.WriteLine(Run(CourierNew, 10, RtfColour::Black));
  WriteDisplacementHeader2D(job, out);
  struct Row {
    double ux, uy, degrees;
    bool roll;
  };
  std::vector<Row> rows;
  rows.reserve(Count(job.NodeCount));
  report::NoiseFloor translations, rotations;
  for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
    const std::int32_t p = SolvingPosition2D(job, e.Renumbering.Order, n);
    std::array<double, 3> d{};
    if (u && p > 0)
      for (int k = 0; k < 3; ++k) {
        const double* v = EntryAt(*u, 3 * std::int64_t{p - 1} + k);
        d[Count(k)] = v ? *v : 0.0;
      }
    const bool roll = RollSupported(job, n);
    double ux = d[0], uy = d[1];
    if (roll) {
      const double a = RollAngle(job, n) + std::numbers::pi / 2.0;
      ux = std::cos(a) * d[0] - std::sin(a) * d[1];
      uy = std::sin(a) * d[0] + std::cos(a) * d[1];
    }
    const double degrees = d[2] * 180.0 / std::numbers::pi;
    translations.Take(ux), translations.Take(uy), rotations.Take(degrees);
    rows.push_back({ux, uy, degrees, roll});
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const double ux = translations.Shown(rows[i].ux), uy = translations.Shown(rows[i].uy);
    const double degrees = rotations.Shown(rows[i].degrees);
    std::string row = RowStyle() + FormatInt(static_cast<std::int64_t>(i + 1), 3);
    if (Scientific())
      row += Blanks(13) + E3(ux) + Blanks(11) + E3(uy) + Blanks(8) + E3(degrees);
    else
      row += Blanks(rows[i].roll ? 13 : 14) + FormatFixed(ux, 10, 7) + Blanks(11) +
             FormatFixed(uy, 10, 7) + Blanks(8) + FormatFixed(degrees, 9, 5);
    out.WriteLine(row);
  }
  ParagraphLine(out);
  ParagraphLine(out);
}

void WriteBeamActions(const Job& job, ProgramState& state, UserInterface& ui, std::int32_t c,
                      bool reported, OutputTextFile& out) {
  const Results& r = state.results;
  const TNodeOrder& order = r.Engine2D.Renumbering.Order;
  if (reported) {
    // The noise floor of the table's forces and moments, from every end shown.
    report::NoiseFloor forces, moments;
    for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
      if (job.ThreadBeamsOn && SwitchedOff(job, b, c)) continue;
      const TBeamGeometry2D g = GetBeamGeometry2D(job, order, b);
      for (int end = 0; end < 2; ++end) {
        const double cs = end == 0 ? g.EndCosI : g.EndCosJ;
        const double sn = end == 0 ? g.EndSinI : g.EndSinJ;
        const double fx = GetBeamResult(job, r, c, b - 1, 3 * end);
        const double fy = GetBeamResult(job, r, c, b - 1, 3 * end + 1);
        forces.Take(fx * cs + fy * sn);
        if (job.ThreadBeamsOn && ThreadBeam(job, b)) continue;
        forces.Take(-fx * sn + fy * cs);
        moments.Take(ShownMoment(job, r.Engine2D, c, GetBeamResult(job, r, c, b - 1, 3 * end + 2),
                                 b, end)
                         .first);
      }
    }
    for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
      const bool off = job.ThreadBeamsOn && SwitchedOff(job, b, c);
      if (off) {
        out.WriteLine(RtfParagraph() + FormatInt(b, 3) + Blanks(10) + Text(2427));
        continue;
      }
      const TBeamGeometry2D g = GetBeamGeometry2D(job, order, b);
      const bool thread = job.ThreadBeamsOn && ThreadBeam(job, b);
      const std::array<double, 4> offsets =
          EntryAt(job.BeamEccentricities, b - 1)
              ? std::array<double, 4>{job.BeamEccentricities[Count(b - 1)][0],
                                      job.BeamEccentricities[Count(b - 1)][1],
                                      job.BeamEccentricities[Count(b - 1)][2],
                                      job.BeamEccentricities[Count(b - 1)][3]}
              : std::array<double, 4>{};
      std::string line = RowStyle() + FormatInt(b, 3) + Blanks(8);
      for (int end = 0; end < 2; ++end) {
        if (end == 1) line = RtfParagraph() + Blanks(11);
        const bool eccentricEnd =
            offsets[Count(2 * end)] != 0.0 || offsets[Count(2 * end + 1)] != 0.0;
        line += FormatInt(EndNode(job, b, end), 3) + (eccentricEnd ? "*     " : Blanks(6));
        const double cs = end == 0 ? g.EndCosI : g.EndCosJ;
        const double sn = end == 0 ? g.EndSinI : g.EndSinJ;
        const double fx = GetBeamResult(job, r, c, b - 1, 3 * end);
        const double fy = GetBeamResult(job, r, c, b - 1, 3 * end + 1);
        const double m = GetBeamResult(job, r, c, b - 1, 3 * end + 2);
        const double n = forces.Shown(fx * cs + fy * sn);
        const double v = forces.Shown(-fx * sn + fy * cs);
        std::string label = Blanks(9);
        if (end == 1 && n < 0.0) label = Text(2428);
        if (end == 1 && n > 0.0) label = Text(2429);
        line += Number(n, 9, 3);
        if (thread) {
          line += label;
          if (end == 1 && n != 0.0) line += Text(2430);
        } else {
          const auto [ms, mark] = ShownMoment(job, r.Engine2D, c, m, b, end);
          line += label + Blanks(5) + Number(v, 9, 3) + Blanks(Scientific() ? 8 : 9) +
                  Number(moments.Shown(ms), 9, 3) + mark;
        }
        out.WriteLine(line);
      }
    }
  }
  // The store takes the local end forces of every base case, reported or not.
  if (c < job.BaseCaseCount) AppendBeamEndForces2D(job, state, ui);
}

// The wall forces at the wall-only nodes (numbers above NodeCount) that a
// wall side holds in X or Y: the reactions the frame nodes do not carry.
struct WallNodeReaction {
  std::int32_t Node = 0;
  std::array<double, 2> Force{};
};
std::vector<WallNodeReaction> HeldWallNodeForces(
    const Job& job, const std::vector<std::array<double, 2>>& sides,
    const std::vector<std::array<double, 2>>& forces) {
  std::vector<WallNodeReaction> held;
  const std::size_t nodes = std::min(sides.size(), forces.size());
  for (std::size_t i = Count(job.NodeCount); i < nodes; ++i)
    if (sides[i][0] < 1e28 || sides[i][1] < 1e28)
      held.push_back({static_cast<std::int32_t>(i + 1), forces[i]});
  return held;
}

std::string EquilibriumRow(std::int32_t n, double fx, double fy, double m) {
  std::string row = RowStyle() + FormatInt(n, 3) + Blanks(10);
  if (Scientific())
    row += E3(fx) + Blanks(6) + E3(fy) + Blanks(8) + E3(m);
  else
    row += FormatFixed(fx, 10, 3) + Blanks(6) + FormatFixed(fy, 10, 3) + Blanks(7) +
           FormatFixed(m, 10, 3);
  return row;
}

void WriteSupportForces(const Job& job, ProgramState& state, const TNodeBeamEnds2D& ends,
                        bool isCombination, std::int32_t caseOrCombination, std::int32_t c,
                        OutputTextFile& out) {
  Results& r = state.results;
  WriteSupportForceHeader2D(job, out);
  auto& reactions = isCombination ? r.CombinationReactions : r.CaseReactions;
  const std::int32_t kinds = isCombination ? job.CombinationCount : job.BaseCaseCount;
  reactions.resize(Count(kinds));
  for (auto& row : reactions) row.resize(Count(job.NodeCount));
  const std::int32_t slot = isCombination ? caseOrCombination - 1 : caseOrCombination;
  const bool plasticSprings = job.SpringNodeCount > 0 && job.SpringNodes.PlasticPresent;
  const VerendeKnopenTyp& springs = job.SpringNodes;
  // A supported frame node of a wall passes the wall's forces on as well;
  // the wall-only nodes on held wall sides follow the frame nodes.
  const auto walls = WallForcesAtNodes2D(job, r, c);
  // A frame node on a held wall side is a supported node too, though the
  // frame's own supports leave it free.
  const std::vector<std::array<double, 2>> sides =
      WallsInSystem2D(job) ? WallSideSupports(job) : std::vector<std::array<double, 2>>{};
  for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
    std::array<bool, 3> sprung{};
    for (std::int32_t k = 1; k <= job.SpringNodeCount; ++k) {
      const std::int32_t* node = EntryAt(springs.Nodes, k);
      const auto* constants = EntryAt(springs.Constants, k);
      if (!node || *node != n || !constants) continue;
      for (int d = 0; d < 3; ++d)
        sprung[Count(d)] = sprung[Count(d)] || (*constants)[Count(d + 1)] != 0.0;
    }
    const bool anySprung = sprung[0] || sprung[1] || sprung[2];
    bool supported = false;
    for (int k = 0; k < 3; ++k) supported = supported || Support(job, n, k) < FreeSupport;
    if (Count(n - 1) < sides.size())
      for (int k = 0; k < 2; ++k) supported = supported || sides[Count(n - 1)][Count(k)] < 1e28;
    if (!supported && !anySprung) continue;

    double fx = 0.0, fy = 0.0, m = 0.0;
    for (std::int32_t i = ends.First[Count(n)]; i < ends.First[Count(n) + 1]; ++i) {
      const auto [beam, end] = ends.Ends[Count(i)];
      fx += GetBeamResult(job, r, c, beam - 1, 3 * end);
      fy += GetBeamResult(job, r, c, beam - 1, 3 * end + 1);
      m += SumMoment(job, r.Engine2D, GetBeamResult(job, r, c, beam - 1, 3 * end + 2), beam, end);
    }
    if (Count(n - 1) < walls.size()) {
      fx += walls[Count(n - 1)][0];
      fy += walls[Count(n - 1)][1];
    }
    if (RollSupported(job, n)) {
      const double a = RollAngle(job, n) + std::numbers::pi / 2.0;
      const double gx = std::cos(a) * fx - std::sin(a) * fy;
      const double gy = std::sin(a) * fx + std::cos(a) * fy;
      fx = gx;
      fy = gy;
    }
    const std::array<double, 3> load = NodeLoads(job, ends, isCombination, caseOrCombination, n);
    fx -= load[0];
    fy -= load[1];
    m -= load[2];
    for (double* v : {&fx, &fy, &m})
      if (std::abs(*v) < 1e-5) *v = 0.0;
    if (slot >= 0 && Count(slot) < reactions.size())
      reactions[Count(slot)][Count(n - 1)] = {fx, fy, m};
    if (fx == 0.0 && fy == 0.0 && m == 0.0) continue;

    std::string s1 = Blanks(9), s2 = Blanks(7), s3;
    if (plasticSprings)
      for (std::int32_t k = 1; k <= job.SpringNodeCount; ++k) {
        const std::int32_t* node = EntryAt(springs.Nodes, k);
        if (!node || *node != n) continue;
        auto atLimit = [](double f, const TSpringLimits* l) {
          return l && (std::abs(f - l->Maximum) < 1e-10 || std::abs(f - l->Minimum) < 1e-10);
        };
        if (atLimit(fx, EntryAt(springs.LimitsX, k))) s1 = " (P)     ";
        if (atLimit(fy, EntryAt(springs.LimitsY, k))) s2 = " (P)   ";
        if (atLimit(m, EntryAt(springs.LimitsRotation, k))) s3 = " (P)";
      }
    std::string row = RowStyle() + FormatInt(n, 3) + Blanks(9) + Number(fx, 9, 3) + s1 +
                      Number(fy, 9, 3) + s2 + Number(m, 9, 3) + s3;
    if (anySprung) {
      static constexpr std::array<std::string_view, 3> kNames{"Fx", "Fy", "M"};
      std::string names;
      for (int d = 0; d < 3; ++d)
        if (sprung[Count(d)]) names += (names.empty() ? "" : ",") + std::string(kNames[Count(d)]);
      row += Text(2433) + names + ")";
    } else {
      // The loads of the case: a base case's own, a combination's factored sum.
      std::array<double, 3> given{};
      if (isCombination)
        given = load;
      else
        for (int k = 0; k < 3; ++k) given[Count(k)] = NodalLoad(job, caseOrCombination, n, k);
      bool included = false;
      for (int k = 0; k < 3; ++k)
        included = included || (given[Count(k)] != 0.0 && Support(job, n, k) < FreeSupport);
      if (included) row += Text(2434);
    }
    out.WriteLine(row);
  }
  for (const WallNodeReaction& w : HeldWallNodeForces(job, sides, walls)) {
    std::array<double, 2> f = w.Force;
    for (double& v : f)
      if (std::abs(v) < 1e-5) v = 0.0;
    if (f[0] == 0.0 && f[1] == 0.0) continue;
    out.WriteLine(RowStyle() + FormatInt(w.Node, 3) + Blanks(9) + Number(f[0], 9, 3) + Blanks(9) +
                  Number(f[1], 9, 3) + Blanks(7) + Number(0.0, 9, 3));
  }
  ParagraphLine(out);
  ParagraphLine(out);
}

void WriteEquilibrium(const Job& job, const ProgramState& state, const TNodeBeamEnds2D& ends,
                      bool isCombination, std::int32_t caseOrCombination, std::int32_t c,
                      OutputTextFile& out) {
  const Results& r = state.results;
  WriteEquilibriumHeader2D(job, out);
  const auto walls = WallForcesAtNodes2D(job, r, c);
  struct Row {
    std::int32_t node;
    double fx, fy, m;
  };
  std::vector<Row> rows;
  for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
    const bool roll = RollSupported(job, n);
    const double a = roll ? RollAngle(job, n) + std::numbers::pi / 2.0 : 0.0;
    double fx = 0.0, fy = 0.0, m = 0.0;
    for (std::int32_t i = ends.First[Count(n)]; i < ends.First[Count(n) + 1]; ++i) {
      const auto [beam, end] = ends.Ends[Count(i)];
      const double f1 = GetBeamResult(job, r, c, beam - 1, 3 * end);
      if (roll) {
        fx += f1 * std::cos(a);
        fy += f1 * std::sin(a);
      } else {
        fx += f1;
        fy += GetBeamResult(job, r, c, beam - 1, 3 * end + 1);
      }
      m += SumMoment(job, r.Engine2D, GetBeamResult(job, r, c, beam - 1, 3 * end + 2), beam, end);
    }
    if (Count(n - 1) < walls.size()) {
      fx += walls[Count(n - 1)][0];
      fy += walls[Count(n - 1)][1];
    }
    const std::array<double, 3> load = NodeLoads(job, ends, isCombination, caseOrCombination, n);
    fx -= load[0];
    fy -= load[1];
    m -= load[2];
    rows.push_back({n, fx, fy, m});
  }
  // The held wall-only nodes: what the wall sides' supports take.
  const std::vector<std::array<double, 2>> sides =
      WallsInSystem2D(job) ? WallSideSupports(job) : std::vector<std::array<double, 2>>{};
  for (const WallNodeReaction& w : HeldWallNodeForces(job, sides, walls))
    rows.push_back({w.Node, w.Force[0], w.Force[1], 0.0});
  report::NoiseFloor forces, moments;
  for (const Row& row : rows) forces.Take(row.fx), forces.Take(row.fy), moments.Take(row.m);
  for (const Row& row : rows)
    out.WriteLine(
        EquilibriumRow(row.node, forces.Shown(row.fx), forces.Shown(row.fy), moments.Shown(row.m)));
  ParagraphLine(out);
}

}  // namespace

TNodeBeamEnds2D BuildNodeBeamEnds2D(const Job& job) {
  TNodeBeamEnds2D ends;
  const std::size_t nodes = Count(job.NodeCount);
  std::vector<std::int32_t> count(nodes + 2, 0);
  auto valid = [&](std::int32_t n) { return n >= 1 && static_cast<std::size_t>(n) <= nodes; };
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    const std::int32_t ni = EndNode(job, b, 0), nj = EndNode(job, b, 1);
    if (valid(ni) && ni != nj) ++count[Count(ni)];
    if (valid(nj)) ++count[Count(nj)];
  }
  ends.First.assign(nodes + 2, 0);
  for (std::size_t n = 1; n <= nodes + 1; ++n) ends.First[n] = ends.First[n - 1] + count[n - 1];
  ends.Ends.resize(Count(ends.First[nodes + 1]));
  std::vector<std::int32_t> next(ends.First.begin(), ends.First.end());
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    const std::int32_t ni = EndNode(job, b, 0), nj = EndNode(job, b, 1);
    if (valid(ni) && ni != nj) ends.Ends[Count(next[Count(ni)]++)] = {b, 0};
    if (valid(nj)) ends.Ends[Count(next[Count(nj)]++)] = {b, 1};
  }
  return ends;
}

std::string UnitLine2D(ReportTable2D table, const TUnitSystem& units) {
  const int index = UnitSystemIndex(units);
  if (index < 0) return {};
  const std::size_t i = Count(index);
  switch (table) {
    case ReportTable2D::Displacements:
      return std::string(kDisplacementUnits[i]);
    case ReportTable2D::BeamActions:
      return std::string(kBeamActionUnits[i]);
    case ReportTable2D::SupportForces:
      return std::string(kSupportForceUnits[i]);
    case ReportTable2D::Equilibrium:
      return std::string(kEquilibriumUnits[i]);
    case ReportTable2D::SelfWeight:
      return std::string(kSelfWeightUnits[i]);
    case ReportTable2D::AddedNodes:
      return std::string(kAddedNodeUnits[i]);
    case ReportTable2D::SupportEnvelope:
      return std::string(kSupportEnvelopeUnits[i]);
  }
  return {};
}

void WriteDisplacementHeader2D(const Job& job, OutputTextFile& out) {
  out.WriteLine(Run(CourierNew, 10, RtfColour::Black, true) + Text(2416));
  out.WriteLine(RtfParagraph() + UnitLine2D(ReportTable2D::Displacements, job.UnitSystem) +
                Text(534));
  out.WriteLine(RtfParagraph() +
                "---------+------------------------+------------------+--------------");
}

void WriteBeamActionHeader2D(const Job& job, OutputTextFile& out) {
  out.WriteLine(Run(TimesNewRoman, 14, RtfColour::Black, true) + Text(2417));
  out.WriteLine(Run(CourierNew, 10, RtfColour::Black, true));
  out.WriteLine(RtfParagraph() + Text(2418));
  WriteUnitLine(out, ReportTable2D::BeamActions, job.UnitSystem);
  out.WriteLine(RtfParagraph() +
                "--------+----------+----------------------+-----------------+------------");
}

void WriteSupportForceHeader2D(const Job& job, OutputTextFile& out) {
  out.WriteLine(Run(TimesNewRoman, 14, RtfColour::Black, true) + Text(2497));
  out.WriteLine(Run(CourierNew, 10, RtfColour::Black, true) +
                (job.SpringNodes.PlasticPresent ? Text(2419) : std::string()));
  out.WriteLine(RtfParagraph() + Text(1303) + "        Fx                 Fy              M");
  WriteUnitLine(out, ReportTable2D::SupportForces, job.UnitSystem);
  out.WriteLine(RtfParagraph() + "--------+--------------------+----------------+-------------");
}

void WriteEquilibriumHeader2D(const Job& job, OutputTextFile& out) {
  out.WriteLine(Run(TimesNewRoman, 14, RtfColour::Black, true) + Text(2420));
  out.WriteLine(Run(CourierNew, 10, RtfColour::Black, true));
  out.WriteLine(RtfParagraph() + Text(2421));
  WriteUnitLine(out, ReportTable2D::Equilibrium, job.UnitSystem);
  out.WriteLine(RtfParagraph() + "--------+-------------------+----------------+--------------");
}

void WriteSelfWeightHeader2D(const Job& job, OutputTextFile& out) {
  if (job.SelfWeight && job.StaticCalculation)
    out.WriteLine(RtfParagraph() + Run(TimesNewRoman, 9, RtfColour::Black, false, true) +
                  Text(2809) + FormatFixed(job.GravityAngle, 7, 2) + Text(2790));
  out.WriteLine(RunOn(CourierNew, 10, RtfColour::Black, true));
  out.WriteLine(RtfParagraph() + Text(2810));
  WriteUnitLine(out, ReportTable2D::SelfWeight, job.UnitSystem);
  out.WriteLine(RtfParagraph() +
                "--------+--------------+--------------+-----------+-----------+--------");
}

void BeamSelfWeight2D(const Job& job, std::int32_t beam, double& value1, double& value2,
                      double& runningTotal) {
  value1 = value2 = 0.0;
  const PropertyRow* p = EntryAt(job.BeamProps.PropertyRows, beam - 1);
  if (p) {
    const double g = job.GravityAccel, rho = (*p)[PropDensity];
    const double u = SelfWeightUnitFactor(job.UnitSystem);
    const bool prismatic = beam < 0 ||
                           static_cast<std::size_t>(beam) >= job.BeamProps.Prismatic.size() ||
                           job.BeamProps.Prismatic[static_cast<std::size_t>(beam)];
    const BeamSection2D section(*p, prismatic);
    if (prismatic) {
      value1 = value2 = g * rho * section.Area() * u;
    } else {
      value1 = g * rho * section.HeightI() * section.Width() * u;
      value2 = g * rho * section.HeightJ() * section.Width() * u;
      if (!job.UnitSystem.ISO_units) {
        value1 *= job.NonLinearFactor;
        value2 *= job.NonLinearFactor;
      }
    }
  }
  double length = 0.0;
  BeamLength2D(job, beam, length);
  runningTotal += (value1 + value2) * 0.5 * length;
}

void WriteSelfWeightTable2D(const Job& job, OutputTextFile& out) {
  WriteSelfWeightHeader2D(job, out);
  double total = 0.0;
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    double v1 = 0.0, v2 = 0.0;
    BeamSelfWeight2D(job, b, v1, v2, total);
    double length = 0.0;
    BeamLength2D(job, b, length);
    const double w = (v1 + v2) * 0.5 * length;
    out.WriteLine(RowStyle() + "  " + FormatInt(b, 3) + Blanks(6) +
                  FormatInt(EndNode(job, b, 0), 3) + Blanks(12) + FormatInt(EndNode(job, b, 1), 3) +
                  Blanks(7) + Number(v1, 10, 4) + "  " + Number(v2, 10, 4) + "   " +
                  Number(w, 10, 4));
  }
  const std::uint8_t u = job.UnitSystem.UnitNo;
  std::string unit;
  if (job.UnitSystem.ISO_units) {
    if (u == 1 || u == 2) unit = " [kN]";
    if (u == 3 || u == 4) unit = " [N]";
  } else {
    if (u >= 1 && u <= 3) unit = " [lb]";
    if (u >= 4 && u <= 6) unit = " [cwt]";
  }
  out.WriteLine(RtfParagraph() + Text(2821) + Number(total, 10, 4) + unit);
}

void WriteCaseResults2D(Job& job, ProgramState& state, UserInterface& ui, OutputTextFile& out,
                        const TNodeBeamEnds2D& nodeEnds, bool IsCombination,
                        std::int32_t CaseOrCombination, bool FinalPass) {
  const std::int32_t c = job.LoadCaseIndex;
  const bool reported = state.results.Engine2D.CaseReported;
  if (reported && c < job.BaseCaseCount) {
    const bool included = job.SelfWeight && c == 0;
    out.WriteLine(Run(TimesNewRoman, 11, RtfColour::Black, true, true) +
                  Text(included ? 2422 : 2423));
    if (included && FinalPass) WriteSelfWeightTable2D(job, out);
  }
  if (reported) {
    ParagraphLine(out);
    ParagraphLine(out);
    out.WriteLine(Run(TimesNewRoman, 14, RtfColour::Black, true) + Text(2424));
    if (state.StructureUnstable) {
      out.WriteLine(Run(TimesNewRoman, 11, RtfColour::Red, true) + Text(2425));
      out.WriteLine(RtfParagraph() + Text(2426));
    }
  }
  if (state.StructureUnstable) {
    if (reported) {
      ParagraphLine(out);
      ParagraphLine(out);
    }
    return;
  }
  if (reported) {
    WriteDisplacements(job, state, c, out);
    WriteBeamActionHeader2D(job, out);
  }
  WriteBeamActions(job, state, ui, c, reported, out);
  if (!reported) {
    ParagraphLine(out);
    return;
  }
  ParagraphLine(out);
  if (job.EccentricConnectionsPresent) out.WriteLine(RtfParagraph() + Text(2431));
  if (job.PlasticHinges) out.WriteLine(RtfParagraph() + Text(2432));
  ParagraphLine(out);
  ParagraphLine(out);
  WriteSupportForces(job, state, nodeEnds, IsCombination, CaseOrCombination, c, out);
  WriteEquilibrium(job, state, nodeEnds, IsCombination, CaseOrCombination, c, out);
}

}  // namespace quorv
