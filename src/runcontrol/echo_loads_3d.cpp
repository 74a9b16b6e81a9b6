/*
 * Writes the load tables of a static 3D job, base case by base case, and the column heads they
 * use. For each case WriteLoads3D calls the section writers in a fixed order; each looks first
 * whether it has something to list and stays silent if not. A BeamLoadTitle made anew for every
 * case passes through the beam-load writers, so that the first one with content prints the shared
 * title. Lists read by plain index are lengthened beforehand, either in WriteLoads3D or in the
 * writer itself, and stay so on the job. The heads fit unit tokens into kN-m templates or place
 * them by column.
 */
#include "runcontrol/echo_loads_3d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine3d/load_vectors_3d.h"
#include "engine3d/results_report_3d.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/rich_text.h"
#include "runcontrol/echo_text.h"
#include "runcontrol/run_text_helpers.h"

namespace quorv {

using echo::WriteParLine;
using report::CourierNew;
using report::FixedOrSci;
using report::Int;
using report::Par;
using report::Run;
using report::TimesNewRoman;

namespace {

// The argument is the index of the unit system, negative when unknown. Several heads build their
// tokens before WriteUnitLineEcho3D tests the system, so this function and the length, moment and
// per-length ones below are also called with a negative index.
std::string LoadForceUnit3D(int s) {
  return report::Bracketed(report::ForceTokenOf(s));
}
std::string LoadLengthUnit3D(int s) {
  return report::Bracketed(report::LengthTokenOf(s));
}
// Joins force and length with a dot, as in [kN.m]; ForcePerLength uses a slash, as in [kN/m].
std::string LoadMomentUnit3D(int s) {
  return report::Bracketed(report::ForceTokenOf(s), ".", report::LengthTokenOf(s));
}
std::string ForcePerLength(int s) {
  return report::Bracketed(report::ForceTokenOf(s), "/", report::LengthTokenOf(s));
}

// The unit line of a kN-m template carried over to the job's system: par +
// the line, or nothing for a unit number outside the ten systems.
void WriteUnitLineEcho3D(const Job& job, OutputTextFile& out, std::string_view kNmLine,
                         const std::vector<std::string>& tokens) {
  if (System(job) < 0) return;
  // The callers give one token for each bracketed unit in the template, in order from left to
  // right. A column added to a template needs a token added to its list.
  WriteParLine(out, report::RetokenUnitLine(kNmLine, tokens));
}

// Appends text at the given column, or one blank after the line's end when
// the line already reaches that column.
void PlaceAt(std::string& line, std::size_t column, std::string_view text) {
  // The resize never shortens the line, as the new length is at least one more than the old. A
  // line of 45 characters asked for column 46 is padded to 46; one of 47 characters goes to 48, so
  // the text moves right instead of touching what stands before it.
  line.resize(std::max(column, line.empty() ? 0 : line.size() + 1), ' ');
  line.append(text);
}

// A style line: a run alone (an empty line in plain text).
void StyleLine(OutputTextFile& out, int size, bool bold = true) {
  out.WriteLine(Run(CourierNew, size, RtfColour::Black, bold));
}

void TitleLine3D(OutputTextFile& out, std::int32_t text, bool italic) {
  out.WriteLine(Run(TimesNewRoman, 12, RtfColour::Black, true, italic) + Text(text));
}

NodeNumber EndNodeEcho3D(const Job& job, std::int32_t beam, int end) {
  return report::ValueAt(job.BeamNodes, beam - 1)[static_cast<std::size_t>(end)];
}

// Entry [c][i] of a per-case, per-beam array, or the empty value past its end.
template <class T>
T CaseValue(const std::vector<std::vector<T>>& v, std::int32_t c, std::int64_t i) {
  // Both levels are checked, the case and then the entry, so tables that were never filled for
  // this case read as zero loads.
  const std::vector<T>* row = report::EntryAt(v, c);
  return row ? report::ValueAt(*row, i) : T{};
}

// ---- Nodal loads ------------------------------------------------------------

void WriteNodalLoadsEcho3D(const Job& job, OutputTextFile& out, std::int32_t c) {
  const std::vector<double>* loads = report::EntryAt(job.NodalLoads, c);
  if (!loads) return;
  // Six values are stored per node: node 3 with k = 5 reads index 6 * 2 + 5 = 17. Reading through
  // ValueAt means that the list need not cover all nodes.
  auto value = [&](std::int32_t n, int k) { return report::ValueAt(*loads, 6 * (n - 1) + k); };
  auto loaded = [&](std::int32_t n) {
    for (int k = 0; k < 6; ++k)
      if (value(n, k) != 0.0) return true;
    return false;
  };
  // Looks ahead for a loaded node before anything is written, so that a case without nodal loads
  // gets neither title nor head. There is no count to go by here as in the 2D echo.
  bool any = false;
  for (std::int32_t n = 1; n <= job.NodeCount && !any; ++n) any = loaded(n);
  if (!any) return;
  TitleLine3D(out, 2818, false);
  WriteNodalLoadHead3D(job, out);
  // Blanks before each of the six 10-wide values. They have to match the column head in
  // WriteNodalLoadHead3D.
  static constexpr std::array<int, 6> kGaps{4, 1, 1, 1, 4, 4};
  for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
    if (!loaded(n)) continue;
    std::string row = Run(CourierNew, 10) + Int(n, 3);
    // A loaded node gets a single row with all six values, zeros included, while the 2D echo
    // writes a row for each non-zero component.
    for (int k = 0; k < 6; ++k)
      row += report::Blanks(kGaps[static_cast<std::size_t>(k)]) +
             FixedOrSci(value(n, k), 10, 4, FloatFmtE3);
    out.WriteLine(row);
  }
}

// ---- Self weight --------------------------------------------------------------

// The unit of the self-weight total.
std::string_view SelfWeightTotalUnit(int s) {
  // The total is a force, so the length unit plays no part and systems that differ only in length
  // share the same text.
  static constexpr std::array<std::string_view, 10> kUnits{
      " [kN]", " [kN]", " [N]", " [N]", " [lb]", " [lb]", " [lb]", " [cwt]", " [cwt]", " [cwt]"};
  return s < 0 ? std::string_view() : kUnits[static_cast<std::size_t>(s)];
}

// The axis letter of the gravity line: X, Y or Z in either case, nothing for
// any other character.
std::string GravityLetter(char axis) {
  // Only the letters a to z are raised to upper case; other characters go on unchanged and are
  // then turned down by the test below.
  const char upper = axis >= 'a' && axis <= 'z' ? static_cast<char>(axis - 'a' + 'A') : axis;
  return upper == 'X' || upper == 'Y' || upper == 'Z' ? std::string(1, upper) : std::string();
}

void WriteSelfWeightEcho3D(const Job& job, OutputTextFile& out) {
  out.WriteLine(Par());
  TitleLine3D(out, 2820, true);
  out.WriteLine(Par());
  // The sign of the direction is given here in words, chosen by GravityPositive3D and followed by
  // the axis letter. The table below lists sizes without a sign.
  out.WriteLine(Par() + Run(TimesNewRoman, 10, RtfColour::Black, false, true) + Text(2889) +
                Text(job.GravityPositive3D ? 2888 : 2897) + GravityLetter(job.GravityAxis3D) +
                Text(2890));
  WriteSelfWeightHead3D(job, out);
  // The engine's own factor, so that the echo lists the load the run applies.
  const double factor = SelfWeightUnitFactor3D(job.UnitSystem);
  double total = 0.0;
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    const PropertyRow p = report::ValueAt(job.BeamProps.PropertyRows, b - 1);
    // Load per unit of length: area times density times gravity, brought into the job's units by
    // the factor. The absolute value keeps it positive whatever the signs of the inputs. A load of
    // 0.5 on a beam of length 4 then lists a weight of 2.
    const double q = std::abs(p[Prop3Area] * p[Prop3Density] * job.GravityAccel * factor);
    double length = 0.0;
    // The length comes back through the second argument, which is why it is declared and set to 0
    // just before.
    GetBeamLength3D(job, length, b);
    // Adds the unrounded products, so the printed total can differ in the last digit from the sum
    // of the printed rows.
    total += q * length;
    out.WriteLine(Run(CourierNew, 10) + report::Blanks(2) + Int(b, 3) + report::Blanks(4) +
                  FixedOrSci(q, 10, 4, FloatFmtE3) + report::Blanks(4) +
                  FixedOrSci(q * length, 10, 4, FloatFmtE3));
  }
  // The total always in fixed notation.
  out.WriteLine(Par() + Text(2821) + report::Fixed(total, 10, 4) +
                std::string(SelfWeightTotalUnit(System(job))));
}

// ---- Beam loads -----------------------------------------------------------------

// The beam-load title, written once per case before the first beam-load
// section: as a line par + run after other sections.
struct BeamLoadTitle {
  // Set by Write, or directly by WriteLoads3D when it has put out the title itself ahead of the
  // self weight. The object must be passed by reference, or each section would print the title
  // again.
  bool written = false;
  void Write(OutputTextFile& out) {
    if (written) return;
    out.WriteLine(Par() + Run(TimesNewRoman, 12, RtfColour::Black, true) + Text(2819));
    written = true;
  }
};

std::string GlobalOrLocal3D(bool global) {
  return global ? "G" : "L";
}

void WriteDistributedLoadsEcho3D(Job& job, OutputTextFile& out, std::int32_t c,
                                 BeamLoadTitle& title) {
  TVerdeeldeStaafBel3D& d = job.DistLoads3D;
  using Pair = TVerdeeldeStaafBel3D::Pair;
  // One pair per direction X, Y and Z: element 0 is the load at node I, element 1 the load at node
  // J. Read through CaseValue, so these tables need no lengthening.
  auto pairs = [&](std::int32_t b) {
    return std::array<Pair, 3>{CaseValue(d.LoadX, c, b - 1), CaseValue(d.LoadY, c, b - 1),
                               CaseValue(d.LoadZ, c, b - 1)};
  };
  auto loaded = [&](std::int32_t b) {
    for (const Pair& p : pairs(b))
      if (p[0] != 0.0 || p[1] != 0.0) return true;
    return false;
  };
  // Leaves before the shared title is written, so a case without distributed loads does not use it
  // up.
  if (!SomeBeam(job, loaded)) return;
  title.Write(out);
  out.WriteLine(Par());
  TitleLine3D(out, 2826, true);
  WriteDistributedLoadHead3D(job, out);
  const std::size_t beams = report::Count(job.BeamCount);
  const auto cs = static_cast<std::size_t>(c);
  // The global flags are read by plain index in the row below, so the list for this case must
  // reach the last beam.
  report::GrowTo(cs + 1, d.Global);
  report::GrowTo(beams + 1, d.Global[cs]);
  auto value = [](double x) { return FixedOrSci(x, 9, 4, FloatFmtE2); };
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    if (!loaded(b)) continue;
    const std::array<Pair, 3> p = pairs(b);
    out.WriteLine(Run(CourierNew, 8) + report::Blanks(2) + Int(b, 3) + report::Blanks(5) +
                  Int(EndNodeEcho3D(job, b, 0), 3) + report::Blanks(3) + value(p[0][0]) +
                  report::Blanks(1) + value(p[1][0]) + report::Blanks(1) + value(p[2][0]) + " | " +
                  Int(EndNodeEcho3D(job, b, 1), 3) + report::Blanks(3) + value(p[0][1]) +
                  report::Blanks(1) + value(p[1][1]) + report::Blanks(1) + value(p[2][1]) +
                  report::Blanks(4) +
                  GlobalOrLocal3D(d.Global[cs][static_cast<std::size_t>(b - 1)]));
  }

  const auto cases = report::Count(job.BaseCaseCount);
  // Sized for all base cases, not just the current one, and left that way on the job.
  for (auto* dist : {&d.ShearCentreDistX, &d.ShearCentreDistY, &d.ShearCentreDistZ}) {
    report::GrowTo(cases, *dist);
    for (std::size_t k = 0; k < cases; ++k) report::GrowTo(beams + 1, (*dist)[k]);
  }
  auto distances = [&](std::int32_t b) {
    return std::array<double, 3>{CaseValue(d.ShearCentreDistX, c, b - 1),
                                 CaseValue(d.ShearCentreDistY, c, b - 1),
                                 CaseValue(d.ShearCentreDistZ, c, b - 1)};
  };
  // A distance counts by its size, whichever side of the centre it lies.
  auto offCentre = [&](std::int32_t b) {
    // Anything up to 1e-28 in size is taken as zero, so rounding dust does not open the table.
    for (const double x : distances(b))
      if (std::abs(x) > 1e-28) return true;
    return false;
  };
  // The test covers all beams, whether or not they carry a distributed load. When none has a
  // distance, a single italic line takes the place of the table.
  if (!SomeBeam(job, offCentre)) {
    out.WriteLine(Run(CourierNew, 8, RtfColour::Black, false, true) + Text(4908));
    return;
  }
  WriteShearCentreHead3D(job, out);
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    if (!offCentre(b)) continue;
    const std::array<double, 3> x = distances(b);
    out.WriteLine(Run(CourierNew, 8) + report::Blanks(2) + Int(b, 3) + report::Blanks(5) +
                  Int(EndNodeEcho3D(job, b, 0), 3) + report::Blanks(6) + value(x[0]) +
                  report::Blanks(2) + value(x[1]) + report::Blanks(2) + value(x[2]));
  }
}

constexpr std::array<std::string_view, 3> kAxes{"X", "Y", "Z"};

void WritePointLoadsEcho3D(Job& job, OutputTextFile& out, std::int32_t c, BeamLoadTitle& title) {
  const auto cs = static_cast<std::size_t>(c);
  // Three counts, one each for X, Y and Z. Reading by plain index relies on WriteLoads3D having
  // lengthened this list to the number of cases.
  const std::array<std::int32_t, 3> counts = job.PointLoadCounts3D[cs];
  if (counts[0] <= 0 && counts[1] <= 0 && counts[2] <= 0) return;
  title.Write(out);
  out.WriteLine(Par());
  TitleLine3D(out, 2891, true);
  report::GrowTo(report::Count(job.BaseCaseCount), job.PointLoads3D);
  TPuntBel3DPerCase& loads = job.PointLoads3D[cs];
  for (std::size_t d = 0; d < 3; ++d) {
    if (counts[d] <= 0) continue;
    // The records may be fewer than the count says; the added ones are printed like the others, as
    // no row is skipped in this table.
    report::GrowTo(report::Count(counts[d]), loads[d]);
    // Each direction with loads has its own table and its own head, labelled with the axis letter
    // and a translated text.
    WritePointLoadHead3D(job, out, std::string(kAxes[d]) + Text(2890));
    for (std::size_t k = 0; k < report::Count(counts[d]); ++k) {
      const TPuntBel3D& p = loads[d][k];
      out.WriteLine(Run(CourierNew, 10) + Int(p.Beam, 5) + report::Blanks(2) +
                    FixedOrSci(p.XP, 10, 3, FloatFmtE3) + report::Blanks(3) +
                    FixedOrSci(p.FP, 10, 3, FloatFmtE3) + report::Blanks(5) +
                    (p.Global ? Text(2892) : std::string("N")) + report::Blanks(6) +
                    FixedOrSci(p.ShearCentreDistance, 9, 3, FloatFmtE2));
    }
  }
}

void WriteTemperatureLoadsEcho3D(Job& job, OutputTextFile& out, std::int32_t c,
                                 BeamLoadTitle& title) {
  TempBel3D& t = job.TempLoads3D;
  const std::size_t beams = report::Count(job.BeamCount);
  report::GrowTo(report::Count(job.BaseCaseCount) + 1, t);
  // Each row gets one entry more than there are beams. This is done before `loaded` runs, because
  // that test and the rows index directly.
  for (auto& row : t) report::GrowTo(beams + 1, row);
  const auto cs = static_cast<std::size_t>(c);
  auto loaded = [&](std::int32_t b) {
    const TTempBel3DValues& v = t[cs][static_cast<std::size_t>(b - 1)];
    // The expansion value is printed but does not count as a load: a beam with an expansion and
    // zeros for the other three is left out.
    return v.MeanX != 0.0 || v.GradientY != 0.0 || v.GradientZ != 0.0;
  };
  if (!SomeBeam(job, loaded)) return;
  title.Write(out);
  out.WriteLine(Par());
  out.WriteLine(Par());
  TitleLine3D(out, 2893, true);
  WriteTemperatureLoadHead3D(job, out);
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    if (!loaded(b)) continue;
    const TTempBel3DValues& v = t[cs][static_cast<std::size_t>(b - 1)];
    std::string row = Run(CourierNew, 10) + Int(b, 4) + report::Blanks(2);
    // The order here is the column order of WriteTemperatureLoadHead3D: mean, the two gradients,
    // then the expansion.
    for (const double x : {v.MeanX, v.GradientY, v.GradientZ, v.Expansion})
      row += FixedOrSci(x, 8, 3, FloatFmtE2Short) + report::Blanks(5);
    out.WriteLine(row + " ");
  }
  out.WriteLine(Par());
}

using ArbitraryLoad = WilStaafBelTypN3D;

bool AnyNonZero(const ArbitraryLoad& a, std::size_t first, std::size_t last) {
  // Both positions are included, so 0 to 9 tests ten values. The comparison with zero is exact.
  return std::any_of(a.Points.begin() + static_cast<std::ptrdiff_t>(first),
                     a.Points.begin() + static_cast<std::ptrdiff_t>(last) + 1,
                     [](double x) { return x != 0.0; });
}

// Positions first..first+9, each fixed 9.3 (or two-digit scientific) and a
// blank, after par and five blanks.
std::string PointLine3D(const ArbitraryLoad& a, std::size_t first) {
  std::string line = Par() + report::Blanks(5);
  for (std::size_t i = first; i < first + 10; ++i)
    line += FixedOrSci(a.Points[i], 9, 3, FloatFmtE2) + " ";
  return line;
}

void WriteArbitraryDirection(const Job& job, OutputTextFile& out,
                             const std::vector<ArbitraryLoad>& loads, std::size_t d) {
  // The three direction texts have consecutive numbers: d = 0, 1 and 2 give 2894, 2895 and 2896.
  // They have to stay consecutive in the text table.
  out.WriteLine(Run(CourierNew, 10, RtfColour::Black, true) +
                Text(2894 + static_cast<std::int32_t>(d)));
  WriteArbitraryLoadHead3D(job, out);
  const std::size_t beams = report::Count(job.BeamCount);
  for (std::size_t i = 0; i < beams; ++i) {
    // Safe to index up to the beam count only because WriteArbitraryLoadsEcho3D has grown the
    // list; a new caller must do the same.
    const ArbitraryLoad& a = loads[i];
    // Only the first five pairs list a beam.
    if (!AnyNonZero(a, 0, 9)) continue;
    out.WriteLine(Run(CourierNew, 8) + Int(static_cast<std::int64_t>(i + 1), 3) +
                  (a.Global ? "        G     " : "        L     "));
    out.WriteLine(Run(CourierNew, 8) + report::Blanks(7) + Text(2836));
    out.WriteLine(PointLine3D(a, 0));
    if (AnyNonZero(a, 10, 20)) {
      WriteParLine(out, report::Blanks(7) + Text(2837));
      out.WriteLine(PointLine3D(a, 10));
    }
    WriteParLine(out,
                 "---------+--------+----------+-- -----+----------+--------+----------+--------+-"
                 "---------+--------+-----");
  }
  // Only the first `beams` entries are looked at, as growing never shortens a list and it may hold
  // more than that.
  if (std::none_of(loads.begin(), loads.begin() + static_cast<std::ptrdiff_t>(beams),
                   [](const ArbitraryLoad& a) { return a.ShearCentreDistance != 0.0; })) {
    out.WriteLine(Run(CourierNew, 8, RtfColour::Black, false, true) + Text(4908));
    return;
  }
  out.WriteLine(Par());
  WriteArbitraryShearCentreHead3D(job, out);
  // Once one beam has a distance, all beams are listed, including those at zero and those without
  // an arbitrary load.
  for (std::size_t i = 0; i < beams; ++i)
    WriteParLine(out, Int(static_cast<std::int64_t>(i + 1), 4) + report::Blanks(8) +
                          FixedOrSci(loads[i].ShearCentreDistance, 9, 3, FloatFmtE2));
  out.WriteLine(Par());
}

void WriteArbitraryLoadsEcho3D(Job& job, OutputTextFile& out, std::int32_t c,
                               BeamLoadTitle& title) {
  const std::size_t beams = report::Count(job.BeamCount);
  report::GrowTo(report::Count(job.BaseCaseCount), job.ArbitraryLoads3D);
  // Grows all three directions of every case up front, since the tests and rows below take
  // iterators and indexes up to the beam count.
  for (TypeWilBel3DPerBelastinggeval& perCase : job.ArbitraryLoads3D)
    for (std::vector<ArbitraryLoad>& direction : perCase.Directions)
      report::GrowTo(beams, direction);
  const TypeWilBel3DPerBelastinggeval& loads = job.ArbitraryLoads3D[static_cast<std::size_t>(c)];
  // Place 1 (position 0) alone opens no section; position 20 does.
  auto directionLoaded = [&](std::size_t d) {
    return std::any_of(loads.Directions[d].begin(),
                       loads.Directions[d].begin() + static_cast<std::ptrdiff_t>(beams),
                       [](const ArbitraryLoad& a) { return AnyNonZero(a, 1, 20); });
  };
  if (!directionLoaded(0) && !directionLoaded(1) && !directionLoaded(2)) return;
  title.Write(out);
  out.WriteLine(Par());
  TitleLine3D(out, 2834, true);
  // Each direction is tested again here, so a case loaded only in Y gets the shared heading and
  // one table.
  for (std::size_t d = 0; d < 3; ++d)
    if (directionLoaded(d)) WriteArbitraryDirection(job, out, loads.Directions[d], d);
}

}  // namespace

void WriteLoads3D(Job& job, OutputTextFile& out) {
  if (!job.StaticCalculation3D) return;
  out.WriteLine(Par());
  out.WriteLine(Par());
  out.WriteLine(Par());
  TitleLine3D(out, 2816, false);
  const std::size_t cases = report::Count(job.BaseCaseCount);
  // One text more than there are cases: the text of case c stands at c + 1.
  report::GrowTo(cases + 1, job.BaseCaseTexts);
  report::GrowTo(cases, job.PointLoadCounts3D);
  for (std::int32_t c = 0; c < job.BaseCaseCount; ++c) {
    job.LoadCaseIndex = c;
    out.WriteLine(Par());
    out.WriteLine(Run(TimesNewRoman, 14, RtfColour::Red, true, false, true) + Text(2817) +
                  Int(c + 1));
    out.WriteLine(Run(TimesNewRoman, 10, RtfColour::Black, true));
    WriteParLine(out, RtfText(Trimmed(job.BaseCaseTexts[static_cast<std::size_t>(c) + 1])));
    out.WriteLine(Par());

    WriteNodalLoadsEcho3D(job, out, c);
    // Made inside the loop so that every base case starts with its title not yet written.
    BeamLoadTitle title;
    // The self weight belongs to the first case alone. Its title is written here without an empty
    // paragraph before it, and the flag then keeps the later sections from writing it again.
    if (job.SelfWeight && c == 0) {
      TitleLine3D(out, 2819, false);
      title.written = true;
      WriteSelfWeightEcho3D(job, out);
    }
    WriteDistributedLoadsEcho3D(job, out, c, title);
    WritePointLoadsEcho3D(job, out, c, title);
    // The two flags hold for the whole job; whether this particular case has such loads is decided
    // inside the writers.
    if (job.TempLoadsEntered3D) WriteTemperatureLoadsEcho3D(job, out, c, title);
    if (job.ArbitraryLoadsEntered3D) WriteArbitraryLoadsEcho3D(job, out, c, title);
  }
}

// ---- Headings -----------------------------------------------------------------------

void WriteNodalLoadHead3D(const Job& job, OutputTextFile& out) {
  const int s = System(job);
  out.WriteLine(Par());
  out.WriteLine(Run(CourierNew, 10) + Text(2881));
  StyleLine(out, 10);
  WriteParLine(out, Text(2882));
  WriteUnitLineEcho3D(
      job, out, "            [kN]       [kN]       [kN]       [kN.m]        [kN.m]        [kN.m]",
      {LoadForceUnit3D(s), LoadForceUnit3D(s), LoadForceUnit3D(s), LoadMomentUnit3D(s),
       LoadMomentUnit3D(s), LoadMomentUnit3D(s)});
  WriteParLine(
      out, "--------+----------+-----------+---------+------------+--------------+------------");
}

void WriteSelfWeightHead3D(const Job& job, OutputTextFile& out) {
  const int s = System(job);
  // The run goes on in the paragraph of the gravity line.
  out.WriteLine(RtfPrefix(CourierNew, 8, RtfColour::Black, false, true, false, true));
  WriteParLine(out, Text(2883));
  WriteUnitLineEcho3D(job, out, "                [kN/m]         [kN]",
                      {ForcePerLength(s), LoadForceUnit3D(s)});
  WriteParLine(out, "--------+-----------------+-----------");
}

void WriteDistributedLoadHead3D(const Job& job, OutputTextFile& out) {
  // Formed before the system is tested, but used only inside the test below, so an unknown system
  // shows no units.
  const std::string q = ForcePerLength(System(job));
  StyleLine(out, 8);
  WriteParLine(out, Text(2884));
  // Placed by column: the separator keeps its blank after a wider token,
  // and the tokens after it stay in their kN-m columns.
  if (System(job) >= 0) {
    std::string units;
    for (const std::size_t column : {19, 29, 39}) PlaceAt(units, column, q);
    // After a six-character token at column 39 the line is 45 long and the bar lands on column 46.
    // After an eight-character token it is 47 long and the bar moves to 48, still short of the
    // next token at 57.
    PlaceAt(units, 46, "|");
    for (const std::size_t column : {57, 67, 76}) PlaceAt(units, column, q);
    PlaceAt(units, 86, "[-]");
    WriteParLine(out, units);
  }
  WriteParLine(out,
               "-------+---------+---------+---------+-----------------+---------+--------+-------"
               "---+----");
}

void WriteShearCentreHead3D(const Job& job, OutputTextFile& out) {
  const std::string l = LoadLengthUnit3D(System(job));
  StyleLine(out, 8);
  WriteParLine(out, Text(4909));
  WriteUnitLineEcho3D(job, out, "                      [m]        [m]        [m]", {l, l, l});
  WriteParLine(out, "-------+----------+----------+----------+----------");
}

void WriteTemperatureLoadHead3D(const Job& job, OutputTextFile& out) {
  StyleLine(out, 8);
  WriteParLine(out, Text(2885));
  // Written out whole: the degree sign takes one column but two bytes here.
  static constexpr std::array<std::string_view, 5> kUnits{
      "  [-]       [°C]         [°C/m]         [°C/m]         (*1E-5)",
      "  [-]       [°C]         [°C/mm]        [°C/mm]        (*1E-5)",
      "  [-]       [F]          [F/in]         [F/in]         (*1E-5)",
      "  [-]       [F]          [F/ft]         [F/ft]         (*1E-5)",
      "  [-]       [F]          [F/yd]         [F/yd]         (*1E-5)"};
  static constexpr std::array<int, 10> kLine{0, 1, 0, 1, 2, 3, 4, 2, 3, 4};
  const int s = System(job);
  if (s >= 0)
    WriteParLine(out, kUnits[static_cast<std::size_t>(kLine[static_cast<std::size_t>(s)])]);
  WriteParLine(out, "-------+-----------+----------------+---------------+--------------");
}

void WritePointLoadHead3D(const Job& job, OutputTextFile& out, std::string_view Label) {
  const int s = System(job);
  StyleLine(out, 10);
  // The direction label is a red line of its own above the titles, so black has to be set again
  // for the next line.
  out.WriteLine(Run(CourierNew, 10, RtfColour::Red, true) + std::string(Label));
  out.WriteLine(Run(CourierNew, 10, RtfColour::Black, true) + Text(2886));
  if (s >= 0) {
    // The "(Y/N)" column stays under its title whatever the tokens' widths.
    std::string units = report::RetokenUnitLine("  [-]        [m]        [kN]",
                                                {"[-]", LoadLengthUnit3D(s), LoadForceUnit3D(s)});
    // The template is 28 characters long, so in kN-m it is padded with 5 blanks to 33. If wider
    // tokens bring the line to 33 or more, one blank is added instead; the resize therefore never
    // cuts a unit off.
    units.resize(std::max<std::size_t>(33, units.size() + 1), ' ');
    WriteParLine(out, units + "(" + Text(2699) + ")     " + LoadLengthUnit3D(s));
  }
  WriteParLine(out, "-------+-----------+------------+------+-------------------");
}

// The head has no units, so the job is not used; the parameter keeps the call the same as for the
// other heads.
void WriteArbitraryLoadHead3D(const Job&, OutputTextFile& out) {
  out.WriteLine(Run(CourierNew, 8, RtfColour::Black, true) + Text(2887));
  WriteParLine(out, " [-]      (G/L)");
  WriteParLine(out, "------------------------------");
}

void WriteArbitraryShearCentreHead3D(const Job& job, OutputTextFile& out) {
  out.WriteLine(Run(CourierNew, 8, RtfColour::Black, true) + Text(4915));
  const int s = System(job);
  // The blanks put the length unit above the values, which start after a 4-wide beam number and 8
  // blanks in WriteArbitraryDirection.
  if (s >= 0) WriteParLine(out, " [-]      " + std::string("   ") + LoadLengthUnit3D(s));
  WriteParLine(out, "---------+---------------------------");
}

}  // namespace quorv
