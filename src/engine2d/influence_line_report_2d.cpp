/*
 * Computes influence lines for N, V and M from node displacements and prints, as rich text, what a
 * load system does while it travels over the beams. For each line, the displacements become 1001
 * ordinates along each entered beam, gathered from the pieces into which the prepared frame may
 * have cut it. The walk then sums load times ordinate at each reference position and hands the
 * sums to the table writer, which also feeds the extremes printed last. The walk keeps one line's
 * ordinates at a time, so a line must be sampled before its beams are walked.
 */
#include "engine2d/influence_line_report_2d.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine2d/beam_stiffness_2d.h"
#include "model/beam_section_2d.h"
#include "model/calculation_log.h"
#include "model/index_cast.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/rich_text.h"
#include "reports/report_text.h"

namespace quorv {

namespace {

using report::Blanks;
using report::CourierNew;
using report::Fixed;
using report::Int;
using report::MsSansSerif;
using report::Par;
using report::Run;

// A beam of any length is divided into 1000 equal steps, giving 1001 points. They are numbered
// from 1, which is why the arrays have Samples + 1 entries and leave entry 0 unused.
constexpr int Samples = 1001;

// The long unit lines of the tables, by UnitSystemIndex.
constexpr std::array<std::string_view, 10> LongUnitLines{
    "   [m]           [kN]            [kN]        [kN.m]     [N/mm2]       [N/mm2]",
    "   [mm]          [kN]            [kN]        [kN.mm]    [N/mm2]       [N/mm2]",
    "   [m]           [N]             [N]         [N.m]      [N/mm2]       [N/mm2]",
    "   [mm]          [N]             [N]         [N.mm]     [N/mm2]       [N/mm2]",
    "  [in]           [lb]            [lb]       [lb.in]    [lb/in2]      [lb/in2]",
    "  [ft]           [lb]            [lb]       [lb.ft]    [lb/in2]      [lb/in2]",
    "  [yd]           [lb]            [lb]       [lb.yd]    [lb/in2]      [lb/in2]",
    "  [in]           [cwt]           [cwt]      [cwt.in]   [lb/in2]      [lb/in2]",
    "  [ft]           [cwt]           [cwt]      [cwt.ft]   [lb/in2]      [lb/in2]",
    "  [yd]           [cwt]           [cwt]      [cwt.yd]   [lb/in2]      [lb/in2]",
};

// The long line cut after the moment unit (the fourth token).
std::string ShortUnitLine(std::string_view line) {
  std::size_t at = 0;
  // The first search starts at 0 and each later one just past the bracket found, or the same
  // bracket would be found again. The first table line is cut after "[kN.m]"; a line with fewer
  // than four brackets is returned whole.
  for (int k = 0; k < 4 && at != std::string_view::npos; ++k) at = line.find(']', at + (k ? 1 : 0));
  return at == std::string_view::npos ? std::string(line) : std::string(line.substr(0, at + 1));
}

// " [m]  in relation to node no. " and its kin by the unit system; 0 for a
// unit number outside the tables.
int DistanceUnitText(const TUnitSystem& u) {
  // On 0 the report leaves out the whole line with the distance to the node, not only its unit.
  if (u.ISO_units) {
    if (u.UnitNo == 1 || u.UnitNo == 3) return 1825;
    if (u.UnitNo == 2 || u.UnitNo == 4) return 1826;
    return 0;
  }
  switch (u.UnitNo) {
    case 1:
    case 4:
      return 1827;
    case 2:
    case 5:
      return 1828;
    case 3:
    case 6:
      return 1829;
    default:
      return 0;
  }
}

TInfluenceBeamGeometry2D Geometry(double xi, double yi, double xj, double yj) {
  TInfluenceBeamGeometry2D g{xi, yi, xj, yj, std::hypot(xj - xi, yj - yi), 0.0, 0.0};
  // A beam of zero length keeps Cos and Sin at 0 instead of dividing by zero.
  if (g.Length != 0.0) {
    g.Cos = (xj - xi) / g.Length;
    g.Sin = (yj - yi) / g.Length;
  }
  return g;
}

std::array<double, 2> PreparedNode(const Job& job, std::int32_t node) {
  // Node numbers start at 1 and the coordinates at index 0; a number outside the table gives the
  // origin.
  if (node < 1 || ClampedIndex(node - 1) >= job.NodeCoords.size()) return {0.0, 0.0};
  return {job.NodeCoords[ClampedIndex(node - 1)][0], job.NodeCoords[ClampedIndex(node - 1)][1]};
}

// Ten extremes of one influence line: maximum and minimum of N, V, M,
// stress above and stress under, with the beam and place where found.
struct Extremes {
  std::array<double, 10> value{};
  std::array<std::int32_t, 10> beam{};
  std::array<double, 10> place{};
  void Reset() {
    for (int q = 0; q < 10; ++q) {
      // Even slots hold maxima and odd slots minima. The start values lie so far out that an
      // ordinary first value replaces both. Without the reset, the extremes of one line would
      // carry over into the next.
      value[ClampedIndex(q)] = q % 2 == 0 ? -1e50 : 1e50;
      beam[ClampedIndex(q)] = 0;
      place[ClampedIndex(q)] = 0.0;
    }
  }
  // Quantity q (0 N, 1 V, 2 M, 3 above, 4 under).
  void Take(int q, double v, std::int32_t b, double x) {
    // For M, q = 2 gives slots 4 and 5. The two tests below are independent because the first
    // value is both maximum and minimum, and they are strict, so of equal values the first place
    // met is kept.
    const std::size_t hi = ClampedIndex(2 * q), lo = hi + 1;
    if (v > value[hi]) value[hi] = v, beam[hi] = b, place[hi] = x;
    if (v < value[lo]) value[lo] = v, beam[lo] = b, place[lo] = x;
  }
};

class InfluenceReport {
 public:
  // The report holds references to the job and the calculated results, so both must outlive it.
  // Clamping the section count to 1..1000 keeps the row interval 1000 / sections_ between 1 and
  // 1000.
  InfluenceReport(Job& job, ProgramState& state, OutputTextFile& out, int S,
                  InfluenceStresses2D stressesAt)
      : job_(job),
        saved_(state.results.InfluenceGeometry2D),
        u_(state.results.Engine2D.Displacements2D),
        out_(out),
        sections_(std::clamp(S, 1, 1000)),
        beams_(std::max(saved_.SavedBeamCount, 0)),
        stressesAt_(std::move(stressesAt)) {}

  void Write() {
    scientific_ = report::Scientific();
    unit_ = report::UnitSystemIndex(job_.UnitSystem);

    out_.WriteLine(RtfParagraph());
    out_.WriteLine(Run(MsSansSerif, 14, RtfColour::Black, true, false, true) + Text(1819));
    out_.WriteLine(Run(MsSansSerif, 10, RtfColour::Black, true, true) +
                   Text(job_.ReversedWalkingDirection ? 1821 : 1820));
    out_.WriteLine(RtfParagraph());
    for (std::int32_t k = 1; k <= job_.InfluenceLineCount; ++k) Line(k);
    out_.WriteLine(Run(CourierNew, 10, RtfColour::Black, true) + Text(1832));
  }

 private:
  bool StressCondition(std::int32_t b) const {
    const TStEig& p = job_.BeamProps;
    if (!job_.StressCalculation || b < 1 || ClampedIndex(b - 1) >= p.PropertyRows.size())
      return false;
    // Prismatic is indexed by the beam number itself, PropertyRows and ConcreteBeam by the number
    // less one. A beam without a Prismatic entry counts as prismatic and then needs both section
    // moduli above zero; a tapered beam is not held to that.
    const bool prismatic = ClampedIndex(b) >= p.Prismatic.size() || p.Prismatic[ClampedIndex(b)];
    const PropertyRow row = ClampedIndex(b - 1) < p.PropertyRows.size()
                                ? p.PropertyRows[ClampedIndex(b - 1)]
                                : PropertyRow{};
    if (prismatic && !(row[PropModulusAbove] > 0.0 && row[PropModulusUnder] > 0.0)) return false;
    const bool concrete =
        ClampedIndex(b - 1) < p.ConcreteBeam.size() && p.ConcreteBeam[ClampedIndex(b - 1)];
    return !(job_.ReinforcementCalc && concrete);
  }

  // Stress above and under at the cross-section of the current line.
  std::array<double, 2> Stresses(double N, double V, double M) {
    return stressesAt_(job_, lineBeam_, taperedHeight_, N, V, M);
  }

  void Line(std::int32_t k) {
    extremes_.Reset();
    const auto& lines = job_.InfluenceLines;
    const std::int32_t bk = ClampedIndex(k) < lines.Beams.size() ? lines.Beams[ClampedIndex(k)] : 0;
    const double xk = ClampedIndex(k) < lines.Places.size() ? lines.Places[ClampedIndex(k)] : 0.0;
    // A line whose beam the kept frame does not hold has no cross-section.
    const bool known = bk >= 1 && bk <= beams_ && bk <= job_.BeamCount;
    const TInfluenceBeamGeometry2D gk = SavedBeamGeometry2D(saved_, bk);
    lineBeam_ = bk;
    // Stresses belong to the cross-section on the line's own beam, not to the beam under the load,
    // so this is settled once and holds for every table of the line and its extremes. An empty
    // stress function also turns them off.
    stresses_ = known && stressesAt_ && StressCondition(bk);
    if (stresses_ && ClampedIndex(bk) < job_.BeamProps.Prismatic.size() &&
        !job_.BeamProps.Prismatic[ClampedIndex(bk)]) {
      // The height comes from the entered beam's properties over its full length, not from one of
      // the pieces in the prepared frame.
      const BeamSection2D section(saved_.SavedBeamProps[ClampedIndex(bk - 1)], false, gk.Length);
      taperedHeight_ = section.Height(xk);
    }

    out_.WriteLine(RtfParagraph());
    out_.WriteLine(Run(MsSansSerif, 12, RtfColour::Red, true, false, true) + Text(1822) + Int(k));
    out_.WriteLine(RtfParagraph());
    out_.WriteLine(Run(MsSansSerif, 10, RtfColour::Red) + Text(1823) + Int(bk));
    if (const int unitText = DistanceUnitText(job_.UnitSystem); unitText != 0)
      out_.WriteLine(Par() + Text(1824) + Fixed(xk, 7, 3) + Text(unitText) +
                     Int(known ? saved_.SavedBeamNodes[ClampedIndex(bk - 1)][0] : 0));
    if (job_.LoadSystemCount > 1) {
      out_.WriteLine(Par() + Text(1830));
      out_.WriteLine(Par() + Text(1831));
    }
    out_.WriteLine(RtfParagraph());

    // The samples must be in place before the first walk. One walk can call WriteTable several
    // times, once per pair of neighbouring beams, and the extremes gather over all those tables
    // before they are written.
    walk_.SampleLine(u_, k);
    for (std::int32_t j = 1; j <= beams_; ++j)
      walk_.Walk(j, [&](const InfluenceLineWalk2D::Variant& v) { WriteTable(j, v); });
    WriteExtremes(k);
  }

  std::string Value(double v, int width) const {
    return scientific_ ? FormatFloat(v, FloatFmtE3) : Fixed(v, width, 3);
  }

  void WriteTable(std::int32_t j, const InfluenceLineWalk2D::Variant& v) {
    const auto& sums_ = v.Sums;
    out_.WriteLine(Run(MsSansSerif, 10, RtfColour::Red, true, true, true) + Text(1783) + Int(j));
    if (v.A > 1) out_.WriteLine(Run(MsSansSerif, 9, RtfColour::Red, true) + Text(1800));
    // A mark stays set in later variants of the same walk, so it counts only when it names the
    // neighbour used in this one. The test against 0 is needed because a missing neighbour is 0
    // too.
    if (v.MarkPreceding != 0 && v.MarkPreceding == v.Preceding)
      out_.WriteLine(Run(CourierNew, 9, RtfColour::Black, true) + Text(1801));
    if (v.MarkFollowing != 0 && v.MarkFollowing == v.Following)
      out_.WriteLine(Run(CourierNew, 9, RtfColour::Black, true) + Text(1802));
    const std::string_view unitLine =
        unit_ >= 0 ? LongUnitLines[ClampedIndex(unit_)] : std::string_view{};
    out_.WriteLine(Run(CourierNew, 10, RtfColour::Black, true) + Text(stresses_ ? 1803 : 1805));
    if (!unitLine.empty())
      out_.WriteLine(Par() + (stresses_ ? std::string(unitLine) : ShortUnitLine(unitLine)));
    out_.WriteLine(Run(CourierNew, 10, RtfColour::Black) + Text(1804) +
                   Int(saved_.SavedBeamNodes[ClampedIndex(j - 1)][0]));
    out_.WriteLine(Par() + (stresses_ ? std::string("-----------+--------------+--------------+"
                                                    "------------+------------+----------")
                                      : std::string(53, '-')));
    const double step = SavedBeamGeometry2D(saved_, j).Length / 1000.0;
    // The interval is a whole number of samples, so the row count only approximates the sections
    // asked for. Ten sections give every 100th sample, 1, 101, ... 1001; three give 333 and the
    // rows 1, 334, 667, 1000 and 1001, as the last sample is written in any case.
    const std::int64_t every = RoundHalfEven(1000.0 / sections_);
    std::int64_t sinceLast = 0;
    double x = 0.0;
    for (std::int32_t r = 1; r <= Samples; ++r, x += step) {
      const double N = sums_[0][ClampedIndex(r)], V = sums_[1][ClampedIndex(r)],
                   M = sums_[2][ClampedIndex(r)];
      std::array<double, 2> s{};
      if (stresses_) s = Stresses(N, V, M);
      // The extremes see all 1001 samples, not just the printed rows, so an extreme can lie
      // between two rows of the table. The place kept is the reference position on beam j.
      extremes_.Take(0, N, j, x);
      extremes_.Take(1, V, j, x);
      extremes_.Take(2, M, j, x);
      if (stresses_) {
        extremes_.Take(3, s[0], j, x);
        extremes_.Take(4, s[1], j, x);
      }
      const bool write = r == 1 || r == Samples || sinceLast + 1 >= every;
      ++sinceLast;
      if (!write) continue;
      sinceLast = 0;
      std::string row = Par() + Value(x, 7);
      row += Blanks(scientific_ ? 2 : 5) + Value(N, 10) + Blanks(5) + Value(V, 10) + Blanks(4) +
             Value(M, 10);
      if (stresses_)
        row += Blanks(4) + Value(s[0], 9) + Blanks(scientific_ ? 3 : 4) + Value(s[1], 9);
      out_.WriteLine(row);
    }
    out_.WriteLine(RtfParagraph());
  }

  void WriteExtremes(std::int32_t k) {
    out_.WriteLine(RtfParagraph());
    out_.WriteLine(Run(MsSansSerif, 12, RtfColour::Red, true, true, true) + Text(1806) + Int(k));
    out_.WriteLine(Run(CourierNew, 10, RtfColour::Black, true) + Text(1807));
    out_.WriteLine(Run(CourierNew, 10, RtfColour::Black) +
                   "----------------+-------------+----------+-------------------");
    const auto row = [this](int q) {
      const std::size_t i = ClampedIndex(q);
      // Texts 1808 to 1817 stand in the order of the slots in Extremes, so the two orders must
      // change together.
      std::string line = Par() + Text(1808 + q) + Value(extremes_.value[i], 10) + Blanks(6) +
                         Int(extremes_.beam[i], 3) + Blanks(scientific_ ? 6 : 8) +
                         (scientific_ ? FormatFloat(extremes_.place[i], FloatFmtE3)
                                      : Fixed(extremes_.place[i], 8, 3));
      out_.WriteLine(line);
    };
    for (int q = 0; q < 6; ++q) row(q);
    out_.WriteLine(RtfParagraph());
    // Without stresses, slots 6 to 9 still hold their start values of -1e50 and 1e50 and must not
    // be printed.
    if (stresses_) {
      for (int q = 6; q < 10; ++q) row(q);
      out_.WriteLine(RtfParagraph());
    }
    out_.WriteLine(RtfParagraph());
  }

  Job& job_;
  const TInfluenceLineGeometry2D& saved_;
  const std::vector<std::vector<double>>& u_;
  OutputTextFile& out_;
  const int sections_;
  const std::int32_t beams_;
  bool scientific_ = false;
  int unit_ = 0;

  // Built from job_ and saved_, so it must stay declared after them.
  InfluenceLineWalk2D walk_{job_, saved_};
  Extremes extremes_;

  // The cross-section of the current line and what its stresses need.
  std::int32_t lineBeam_ = 0;
  bool stresses_ = false;
  double taperedHeight_ = 0.0;
  InfluenceStresses2D stressesAt_;
};

}  // namespace

TInfluencePieceStarts2D InfluencePieceStarts2D(const Job& job,
                                               const TInfluenceLineGeometry2D& saved) {
  TInfluencePieceStarts2D starts;
  // Beams numbered above the entered count are the pieces added to the prepared frame, filed here
  // under the coordinates of their first node. Counting down lets the lowest number win when
  // several start at one point.
  for (std::int32_t b = job.BeamCount; b > std::max(saved.SavedBeamCount, 0); --b)
    if (ClampedIndex(b - 1) < job.BeamNodes.size())
      starts[PreparedNode(job, job.BeamNodes[ClampedIndex(b - 1)][0])] = b;
  return starts;
}

void EnteredBeamOrdinates2D(const Job& job, const TInfluenceLineGeometry2D& saved,
                            const TInfluencePieceStarts2D& starts, std::int32_t j,
                            const std::vector<double>& u, std::vector<float>& samples) {
  // Zeros go in first, so each early return and each sample that no piece reaches leaves an
  // ordinate of 0.
  samples.assign(Samples + 1, 0.0f);
  if (j < 1 || j > saved.SavedBeamCount) return;
  const auto& ends = saved.SavedBeamNodes[ClampedIndex(j - 1)];
  const TInfluenceBeamGeometry2D g = SavedBeamGeometry2D(saved, j);
  const TInfluenceBeamGeometry2D p = PreparedBeamGeometry2D(job, j);
  const auto node = [&job](std::int32_t b, int end) -> std::int32_t {
    return b >= 1 && ClampedIndex(b - 1) < job.BeamNodes.size()
               ? job.BeamNodes[ClampedIndex(b - 1)][ClampedIndex(end)]
               : 0;
  };
  std::vector<std::int32_t> chain{j};
  // When an entered beam has been cut, its number j stays with the first piece. The same end
  // nodes, or the same length, show that beam j is still whole and needs no chain.
  const bool unchanged = (node(j, 0) == ends[0] && node(j, 1) == ends[1]) ||
                         (p.Length == g.Length && g.Length > 0.0);
  double total = p.Length;
  if (!unchanged) {
    const std::array<double, 2> end = ClampedIndex(ends[1] - 1) < saved.SavedNodeCoords.size()
                                          ? saved.SavedNodeCoords[ClampedIndex(ends[1] - 1)]
                                          : std::array<double, 2>{0.0, 0.0};
    // A chain that does not reach the entered beam's end stops where no
    // piece goes on; it can hold each new beam once at most.
    const std::size_t most = ClampedIndex(job.BeamCount - saved.SavedBeamCount);
    while (chain.size() <= most) {
      // Pieces are joined by coordinates and not by node numbers, so two pieces that meet at one
      // point in separate nodes still follow each other.
      const auto next = starts.find(PreparedNode(job, node(chain.back(), 1)));
      if (next == starts.end()) break;
      chain.push_back(next->second);
      total += PreparedBeamGeometry2D(job, next->second).Length;
      if (PreparedNode(job, node(next->second, 1)) == end) break;
    }
  }
  const double step = total / 1000.0;
  if (!(step > 0.0)) return;
  std::int32_t next = 1;
  double x0 = 0.0;
  for (std::int32_t piece : chain) {
    // The samples keep their even spacing across a cut. With a 6 m beam cut at 2.5 m the step is
    // 0.006: the first piece takes samples 1 to 417, the last at 2.496, and returns 0.004. The
    // second piece then starts at 0.002, which is 2.502 along the whole beam, with sample 418.
    const double rest = SampleInfluenceOrdinates2D(job, piece, u, step, x0, next, samples);
    x0 = step - rest;
    if (next > Samples) break;
  }
}

TInfluenceBeamGeometry2D SavedBeamGeometry2D(const TInfluenceLineGeometry2D& saved,
                                             std::int32_t beam) {
  if (beam < 1 || beam > saved.SavedBeamCount) return {};
  const auto& ends = saved.SavedBeamNodes[ClampedIndex(beam - 1)];
  const auto node = [&saved](std::int32_t n) {
    return n >= 1 && ClampedIndex(n - 1) < saved.SavedNodeCoords.size()
               ? saved.SavedNodeCoords[ClampedIndex(n - 1)]
               : std::array<double, 2>{0.0, 0.0};
  };
  const auto i = node(ends[0]), j = node(ends[1]);
  const auto& e = saved.SavedEccentricities[ClampedIndex(beam - 1)];
  return Geometry(i[0] + e[0], i[1] + e[1], j[0] + e[2], j[1] + e[3]);
}

TInfluenceBeamGeometry2D PreparedBeamGeometry2D(const Job& job, std::int32_t beam) {
  if (beam < 1 || beam > job.BeamCount || ClampedIndex(beam - 1) >= job.BeamNodes.size()) return {};
  const auto& ends = job.BeamNodes[ClampedIndex(beam - 1)];
  auto i = PreparedNode(job, ends[0]), j = PreparedNode(job, ends[1]);
  // Here the offsets count only while the job's flag is set; the table may hold rows that are not
  // in force.
  if (job.EccentricConnectionsPresent && ClampedIndex(beam - 1) < job.BeamEccentricities.size()) {
    const auto& e = job.BeamEccentricities[ClampedIndex(beam - 1)];
    i[0] += e[0], i[1] += e[1], j[0] += e[2], j[1] += e[3];
  }
  return Geometry(i[0], i[1], j[0], j[1]);
}

namespace {

struct MemberEndRotations2D {
  double I = 0.0, J = 0.0;
};

// The rotations of the beam's own ends from the node rotations phiI, phiJ
// and the end translations across the beam: a rigid end turns with its
// node; a released or sprung end turns as the slope-deflection equations
// of the unloaded beam with the end moment M = k (phi - theta) give it
// (M = 0 at a hinge, so theta = (3 psi - theta_other) / 2 there).
MemberEndRotations2D MemberEndRotations(const Job& job, std::int32_t beam, double L, double vI,
                                        double vJ, double phiI, double phiJ) {
  // The node rotations are the answer for rigid ends, and also for a beam without a row of end
  // stiffnesses.
  MemberEndRotations2D r{phiI, phiJ};
  const std::size_t row = ClampedIndex(beam - 1);
  if (row >= job.BeamEndStiffness2D.size()) return r;
  const TBeamEndStiffness2D& c = job.BeamEndStiffness2D[row];
  // The tied-node solver takes a connection above this as rigid.
  const auto rigid = [](double k) { return k > TElementData2D::CoupledRigidConnection; };
  const bool rigidI = rigid(c.FlexuralI), rigidJ = rigid(c.FlexuralJ);
  if (rigidI && rigidJ) return r;
  double a = 0.0;
  if (row < job.BeamProps.PropertyRows.size())
    a = job.BeamProps.PropertyRows[row][PropEModulus] * BeamSection2D::Of(job, beam).Vj() / L;
  // Without a stiffness the hinged forms still hold, whatever a is.
  if (!(a > 0.0)) a = 1.0;
  // A negative stiffness is treated as 0, a hinge. In the equations below a stands for EI / L, and
  // psi6 is 6 a times the chord rotation psi = (vJ - vI) / L.
  const double kI = std::max(c.FlexuralI, 0.0), kJ = std::max(c.FlexuralJ, 0.0);
  const double psi6 = 6.0 * a * (vJ - vI) / L;
  const double bI = kI * phiI + psi6, bJ = kJ * phiJ + psi6;
  if (rigidJ) {
    // The rotation at J is known, which leaves one equation. With a hinge at I (kI = 0), psi =
    // 0.01 and phiJ = 0.002 it gives (0.03 - 0.002) / 2 = 0.014, and a cancels out.
    r.I = (bI - 2.0 * a * phiJ) / (4.0 * a + kI);
  } else if (rigidI) {
    r.J = (bJ - 2.0 * a * phiI) / (4.0 * a + kJ);
  } else {
    // Both rotations are unknown, so the two end equations are solved together. With a above 0 and
    // no negative stiffness, det is at least 12 a * a and cannot be zero. Two hinges give r.I =
    // r.J = psi: the beam stays straight.
    const double det = (4.0 * a + kI) * (4.0 * a + kJ) - 4.0 * a * a;
    r.I = (bI * (4.0 * a + kJ) - 2.0 * a * bJ) / det;
    r.J = ((4.0 * a + kI) * bJ - 2.0 * a * bI) / det;
  }
  return r;
}

}  // namespace

// Fills samples from index next on, with the first point x0 along this piece, and moves next on so
// that the following piece can continue. The return value is the length left beyond the last
// point.
double SampleInfluenceOrdinates2D(const Job& job, std::int32_t beam, const std::vector<double>& u,
                                  double step, double x0, std::int32_t& next,
                                  std::vector<float>& samples) {
  const TInfluenceBeamGeometry2D g = PreparedBeamGeometry2D(job, beam);
  const double L = g.Length;
  if (!(L > 0.0) || !(step > 0.0)) return L - x0;
  const auto at = [&u](std::int32_t node, int k) {
    // Each node has three values in u: X, Y and rotation. The rotation of node 4 is at 3 * 3 + 2 =
    // 11; a place outside u reads as 0.
    const std::size_t i = 3 * ClampedIndex(node - 1) + ClampedIndex(k);
    return node >= 1 && i < u.size() ? u[i] : 0.0;
  };
  const auto& ends = job.BeamNodes[ClampedIndex(beam - 1)];
  // Only the translation across the beam shapes the curve. For a horizontal beam from left to
  // right it is simply the Y displacement.
  const double vI = -g.Sin * at(ends[0], 0) + g.Cos * at(ends[0], 1);
  const double vJ = -g.Sin * at(ends[1], 0) + g.Cos * at(ends[1], 1);
  const MemberEndRotations2D f =
      MemberEndRotations(job, beam, L, vI, vJ, at(ends[0], 2), at(ends[1], 2));
  const double fI = f.I, fJ = f.J;
  // These make the cubic meet vJ with slope fJ at x = L, as vI and fI do at x = 0. With vI = 0, vJ
  // = 1, L = 1 and no rotations, c2 = 3 and c3 = -2, so the middle gets 0.5.
  const double c2 = (3.0 * (vJ - vI) - (2.0 * fI + fJ) * L) / (L * L);
  const double c3 = (2.0 * (vI - vJ) + (fI + fJ) * L) / (L * L * L);
  double last = x0;
  for (std::int64_t i = 0;; ++i) {
    const double x = x0 + static_cast<double>(i) * step;
    // The small margin keeps the sample at the very end, where rounding can put x just above L. A
    // sample that falls on a cut therefore belongs to the piece before it.
    if (!(x <= 1.000000001 * L)) break;
    if (next > Samples || ClampedIndex(next) >= samples.size()) break;
    samples[ClampedIndex(next)] = static_cast<float>(vI + fI * x + c2 * x * x + c3 * x * x * x);
    ++next;
    last = x;
  }
  return L - last;
}

InfluenceLineWalk2D::InfluenceLineWalk2D(const Job& job, const TInfluenceLineGeometry2D& saved)
    : job_(job), saved_(saved), beams_(std::max(saved.SavedBeamCount, 0)) {
  // Three curves per beam lie side by side, found at beam * 3 + c. Beams count from 1, so the
  // first three stay unused.
  ordinates_.assign(ClampedIndex(beams_ + 1) * 3, std::vector<float>(Samples + 1, 0.0f));
  for (auto& sum : sums_) sum.assign(Samples + 1, 0.0);
  // Per node the entered beams that start and that end there, once.
  std::int32_t top = 0;
  for (std::int32_t j = 1; j <= beams_; ++j)
    top = std::max({top, saved_.SavedBeamNodes[ClampedIndex(j - 1)][0],
                    saved_.SavedBeamNodes[ClampedIndex(j - 1)][1]});
  byNodeI_.assign(ClampedIndex(top) + 1, {});
  byNodeJ_.assign(ClampedIndex(top) + 1, {});
  for (std::int32_t j = 1; j <= beams_; ++j) {
    const auto& e = saved_.SavedBeamNodes[ClampedIndex(j - 1)];
    // Beams are added in rising order, which fixes the order in which Walk takes the neighbours.
    if (e[0] >= 0) byNodeI_[ClampedIndex(e[0])].push_back(j);
    if (e[1] >= 0) byNodeJ_[ClampedIndex(e[1])].push_back(j);
  }
  // Looked up once here, so the job must already hold the prepared frame, and its beams must not
  // change while this walk is in use.
  pieceStart_ = InfluencePieceStarts2D(job_, saved_);
}

const std::vector<float>& InfluenceLineWalk2D::Ordinates(std::int32_t beam, int c) const {
  return ordinates_[ClampedIndex(beam) * 3 + ClampedIndex(c)];
}

std::int32_t InfluenceCutLine2D(const Job& calculated, std::int32_t k) {
  const auto& beams = calculated.InfluenceLines.Beams;
  const auto& ties = calculated.Tyings;
  const auto at = [](std::int32_t i) { return ClampedIndex(i); };
  if (k < 1 || at(k) >= beams.size() || at(k) >= ties.size()) return k;
  // Every cut inside a beam has an independent node of its own; lines of
  // one beam that share theirs were both taken at that end.
  for (std::int32_t j = 1; j < k; ++j)
    if (beams[at(j)] == beams[at(k)] &&
        ties[at(j)].IndependentNode == ties[at(k)].IndependentNode)
      return j;
  return k;
}

void InfluenceLineWalk2D::SampleLine(const std::vector<std::vector<double>>& u, std::int32_t k) {
  const std::size_t c0 = 3 * ClampedIndex(InfluenceCutLine2D(job_, k) - 1);
  for (std::int32_t j = 1; j <= beams_; ++j)
    for (int c = 0; c < 3; ++c) {
      std::vector<float>& samples = ordinates_[ClampedIndex(j) * 3 + ClampedIndex(c)];
      const std::size_t v = c0 + ClampedIndex(c);
      // A missing vector must clear the curve, or the ordinates of the line sampled before would
      // remain.
      if (v < u.size())
        EnteredBeamOrdinates2D(job_, saved_, pieceStart_, j, u[v], samples);
      else
        std::fill(samples.begin(), samples.end(), 0.0f);
    }
}

// The ordinate of component c of a load at sample s of beam w, or false
// when s lies outside the beam.
bool InfluenceLineWalk2D::AddAt(std::int32_t w, std::int64_t s, double F, std::int32_t r) {
  // On false the sums are untouched, so the caller can try the load on a neighbour. The range test
  // comes before s is used as an index.
  if (s < 1 || s > Samples) return false;
  for (int c = 0; c < 3; ++c)
    sums_[ClampedIndex(c)][ClampedIndex(r)] += F * Ordinates(w, c)[ClampedIndex(s)];
  return true;
}

// Neighbours are taken in pairs, the a-th preceding with the a-th following, not in every
// combination. With three preceding beams and one following there are three variants, and the last
// two have no following beam.
void InfluenceLineWalk2D::Walk(std::int32_t j, const std::function<void(const Variant&)>& each) {
  const auto& ends = saved_.SavedBeamNodes[ClampedIndex(j - 1)];
  const bool reversed = job_.ReversedWalkingDirection;
  const auto list = [this](const std::vector<std::vector<std::int32_t>>& by,
                           std::int32_t node) -> const std::vector<std::int32_t>& {
    return node >= 0 && ClampedIndex(node) < by.size() ? by[ClampedIndex(node)] : noBeams_;
  };
  // A neighbour counts only if it runs the same way as j: it ends where j starts or starts where j
  // ends. Reversing the walk swaps the two lists.
  const std::vector<std::int32_t>& preceding =
      reversed ? list(byNodeI_, ends[1]) : list(byNodeJ_, ends[0]);
  const std::vector<std::int32_t>& following =
      reversed ? list(byNodeJ_, ends[0]) : list(byNodeI_, ends[1]);
  const double stepJ = SavedBeamGeometry2D(saved_, j).Length / 1000.0;
  const std::int32_t loads = std::max(job_.LoadSystemCount, 0);
  // Declared outside the loop, so a mark lasts into later variants; WriteTable compares it with
  // the current neighbour.
  std::int32_t markPreceding = 0, markFollowing = 0;
  for (std::size_t a = 1;; ++a) {
    for (auto& sum : sums_) std::fill(sum.begin(), sum.end(), 0.0);
    const std::int32_t wp = a <= preceding.size() ? preceding[a - 1] : 0;
    const std::int32_t wf = a <= following.size() ? following[a - 1] : 0;
    const double stepP = wp ? SavedBeamGeometry2D(saved_, wp).Length / 1000.0 : 0.0;
    const double stepF = wf ? SavedBeamGeometry2D(saved_, wf).Length / 1000.0 : 0.0;
    for (std::int32_t i = 1; i <= loads && ClampedIndex(i) < job_.LoadSystem.size(); ++i) {
      const double place = job_.LoadSystem[ClampedIndex(i)][1];
      const double F = job_.LoadSystem[ClampedIndex(i)][2];
      // The load's distance from the reference position in whole steps of beam j. On a 6 m beam a
      // place of 1.2 gives 200, so in the normal direction a reference at sample 500 puts the load
      // at 700.
      const std::int64_t o = stepJ > 0.0 ? RoundHalfEven(place / stepJ) : 0;
      for (std::int32_t r = 1; r <= Samples; ++r) {
        const std::int64_t s = reversed ? r - o : r + o;
        if (AddAt(j, s, F, r)) continue;
        const bool precedingSide = reversed ? s > Samples : s <= 0;
        const std::int32_t w = precedingSide ? wp : wf;
        if (w == 0) continue;
        const double stepW = precedingSide ? stepP : stepF;
        if (!(stepW > 0.0)) continue;
        // The load's sample on the neighbour at its true distance from the
        // shared node: reference position r lies (r - 1) steps from node I.
        std::int64_t sw = 0;
        // Steps differ in length between beams, so the distance past the node is converted to the
        // neighbour's own step. Take j of 6 m, r = 901, place 1.2 and a following beam of 4 m: the
        // load is -0.6 + 1.2 = 0.6 beyond the node, 150 steps of 0.004, hence sample 151.
        if (!reversed && precedingSide)
          sw = Samples + std::min<std::int64_t>(0, RoundHalfEven(((r - 1) * stepJ + place) / stepW));
        else if (!reversed)
          sw = 1 + RoundHalfEven(((r - Samples) * stepJ + place) / stepW);
        else if (precedingSide)
          sw = 1 + RoundHalfEven(((r - Samples) * stepJ - place) / stepW);
        else
          sw = Samples - RoundHalfEven((place - (r - 1) * stepJ) / stepW);
        // Only one beam is tried on each side. A load beyond its far end adds nothing at this
        // position, and the mark makes the table say so.
        if (AddAt(w, sw, F, r)) continue;
        (precedingSide ? markPreceding : markFollowing) = w;
      }
    }
    each(Variant{a, wp, wf, markPreceding, markFollowing, sums_});
    // A single load at place 0 stays on beam j at every reference position, so other neighbours
    // could not change the table.
    if (job_.LoadSystemCount == 1) break;
    if (!(a + 1 <= preceding.size() || a + 1 <= following.size())) break;
  }
}


bool WriteInfluenceLineReport(Job& job, ProgramState& state, UserInterface& ui,
                              OutputTextFile& out, std::int32_t SectionsPerBeam,
                              const MakeInfluenceStresses2D& makeStresses) {
  WriteLogLine(ui, state.LogToProgressWindow, Text(1818));
  WaitCursor wait(ui);
  // The displacements and the saved geometry are read from state, so the calculation must have
  // filled them first. Without makeStresses the function is empty and the report leaves out the
  // stress columns.
  InfluenceReport report(job, state, out, SectionsPerBeam,
                         makeStresses ? makeStresses() : InfluenceStresses2D{});
  report.Write();
  return true;
}

}  // namespace quorv
