/*
 * Writes the load tables of a 2D job as rich text lines, one base case after another. WriteLoads2D
 * first has SizeCaseLists lengthen the per-case lists, because the writers below index most of
 * them without checking, then calls one writer for each kind of load that has a positive count or
 * flag. Most of the writers put out a heading, a column head from one of the public header
 * functions and then a row per load record. The unit tables at the top are fixed text chosen by
 * the index of the job's unit system. The job is changed on the way: its lists grow and
 * LoadCaseIndex moves.
 */
#include "runcontrol/echo_loads_2d.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine2d/case_results_2d.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/rich_text.h"
#include "runcontrol/echo_text.h"
#include "runcontrol/run_text_helpers.h"

namespace quorv {

using report::CourierNew;
using report::Fixed;
using report::FixedOrSci;
using report::Int;
using report::Par;
using report::Run;
using report::TimesNewRoman;

namespace {

using UnitLines = std::array<std::string_view, 10>;

// The ten-entry tables here share one order, the index that UnitSystemIndex gives: kN-m, kN-mm,
// N-m, N-mm, then lb with in, ft, yd and cwt with in, ft, yd. The blanks inside the strings are
// layout that puts each unit under its column title, so a changed title or row width needs changed
// blanks too.
constexpr UnitLines kNodalLoadUnits{
    "                    [kN]            [kN]          [kN.m]",
    "                    [kN]            [kN]          [kN.mm]",
    "                    [N]             [N]           [N.m]",
    "                    [N]             [N]           [N.mm]",
    "                    [lb]            [lb]         [lb.in]",
    "                    [lb]            [lb]         [lb.ft]",
    "                    [lb]            [lb]         [lb.yd]",
    "                    [cwt]           [cwt]        [cwt.in]",
    "                    [cwt]           [cwt]        [cwt.ft]",
    "                    [cwt]           [cwt]        [cwt.yd]",
};
// Stored as whole lines, since a moment load has no angle column and so no translated degree text
// has to be put in the middle.
constexpr UnitLines kMomentLoadUnits{
    "                              [m]              [kN.m]",
    "                              [mm]             [kN.mm]",
    "                              [m]              [N.m]",
    "                              [mm]             [N.mm]",
    "                             [in]             [lb.in]",
    "                             [ft]             [lb.ft]",
    "                             [yd]             [lb.yd]",
    "                             [in]             [cwt.in]",
    "                             [ft]             [cwt.ft]",
    "                             [yd]             [cwt.yd]",
};
constexpr std::string_view kTemperatureUnits =
    "                   [°C]                   [°C/m]               [1/°C] * 1E-5";

// The length parts of the point, block and triangular unit lines, by the
// system's length unit (m, mm, in, ft, yd in the order of the systems).
using LengthParts = std::array<std::string_view, 5>;
constexpr LengthParts kPointLengths{"                            [m]              ",
                                    "                            [mm]             ",
                                    "                           [in]              ",
                                    "                           [ft]              ",
                                    "                           [yd]              "};
constexpr LengthParts kBlockLengths{"                      [m]        [m]         ",
                                    "                      [mm]       [mm]        ",
                                    "                     [in]       [in]         ",
                                    "                     [ft]       [ft]         ",
                                    "                     [yd]       [yd]         "};
constexpr LengthParts kTriangularLengths{"                          [m]                ",
                                         "                          [mm]               ",
                                         "                         [in]                ",
                                         "                         [ft]                ",
                                         "                         [yd]                "};
// Which length part each of the ten systems takes.
constexpr std::array<int, 10> kLengthPart{0, 1, 0, 1, 2, 3, 4, 2, 3, 4};

// The load parts start right after the degree text in JoinedUnitLine, so their leading blanks
// count from the end of that text, not from the start of the line.
constexpr UnitLines kPointLoadParts{
    "     [kN]       [G/L]", "     [kN]       [G/L]", "     [N]        [G/L]",
    "     [N]        [G/L]", "     [lb]       [G/L]", "     [lb]       [G/L]",
    "     [lb]       [G/L]", "     [cwt]      [G/L]", "     [cwt]      [G/L]",
    "     [cwt]      [G/L]",
};
constexpr UnitLines kDistributedLoadParts{
    "     [kN/m]      [kN/m]     [G/L]", "     [kN/mm]     [kN/mm]    [G/L]",
    "     [N/m]       [N/m]      [G/L]", "     [N/mm]      [N/mm]     [G/L]",
    "    [lb/in]     [lb/in]     [G/L]", "    [lb/ft]     [lb/ft]     [G/L]",
    "    [lb/yd]     [lb/yd]     [G/L]", "    [cwt/in]    [cwt/in]    [G/L]",
    "    [cwt/ft]    [cwt/ft]    [G/L]", "    [cwt/yd]    [cwt/yd]    [G/L]",
};
constexpr UnitLines kBlockLoadParts{
    "     [kN/m]   [kN/m]   [G/L]", "     [kN/mm]  [kN/mm]  [G/L]", "     [N/m]    [N/m]    [G/L]",
    "     [N/mm]   [N/mm]   [G/L]", "    [lb/in]  [lb/in]   [G/L]", "    [lb/ft]  [lb/ft]   [G/L]",
    "    [lb/yd]  [lb/yd]   [G/L]", "    [cwt/in] [cwt/in]  [G/L]", "    [cwt/ft] [cwt/ft]  [G/L]",
    "    [cwt/yd] [cwt/yd]  [G/L]",
};
constexpr UnitLines kTriangularLoadParts{
    "    [kN/m]    [G/L]", "    [kN/mm]   [G/L]", "    [N/m]     [G/L]", "    [N/mm]    [G/L]",
    "   [lb/in]    [G/L]", "   [lb/ft]    [G/L]", "   [lb/yd]    [G/L]", "   [cwt/in]   [G/L]",
    "   [cwt/ft]   [G/L]", "   [cwt/yd]   [G/L]",
};

// An unknown unit system gives an empty string, which WriteColumnLines takes as the sign to leave
// the unit line out.
std::string FromTable(const UnitLines& lines, const TUnitSystem& units) {
  const int i = report::UnitSystemIndex(units);
  return i < 0 ? std::string() : std::string(lines[static_cast<std::size_t>(i)]);
}

// Length part, "[degrees]", load part; empty for an unknown system.
std::string JoinedUnitLine(const LengthParts* lengths, std::string_view allLengths,
                           const UnitLines& loads, const TUnitSystem& units) {
  const int i = report::UnitSystemIndex(units);
  // This test has to come before the lookups below, which use the index unchecked.
  if (i < 0) return {};
  // The five length parts are reached through kLengthPart, while the load parts have an entry for
  // each system. For index 7, kLengthPart gives 2, so the line takes the [in] part and then entry
  // 7 of the loads, a cwt line. With a null `lengths` the text in `allLengths` is used for every
  // system.
  std::string line(lengths ? (*lengths)[static_cast<std::size_t>(kLengthPart[i])] : allLengths);
  line += Text(534);
  line += loads[static_cast<std::size_t>(i)];
  return line;
}

// A Courier New 10 bold line with the column titles, then the unit line (when
// the system has one) and the rule.
void WriteColumnLines(OutputTextFile& out, std::int32_t columnsText, const std::string& unitLine,
                      std::string_view rule) {
  // The font run is given with the titles alone; the unit line and the rule are passed on as bare
  // text.
  out.WriteLine(Run(CourierNew, 10, RtfColour::Black, true) + Text(columnsText));
  if (!unitLine.empty()) echo::WriteParLine(out, unitLine);
  echo::WriteParLine(out, rule);
}

std::string RowStyle() {
  return Run(CourierNew, 10);
}

// Used for load sizes, whose range is wide: FixedOrSci chooses between fixed notation and the
// short exponent pattern. Distances and angles in the rows use Fixed instead.
std::string LoadValue(double x, int width, int decimals) {
  return FixedOrSci(x, width, decimals, FloatFmtE2Short);
}

std::string GlobalOrLocal(std::string_view blanks, bool global) {
  return std::string(blanks) + (global ? "G" : "L");
}

// A negative count becomes 0. WriteLoads2D adds the counts to see whether a case has beam loads,
// so counts of 2 and -2 would otherwise cancel to 0 and drop the two loads. The writers also cast
// the count to an unsigned type, where a negative number would turn into a huge one.
std::int32_t CountAt(const TBereik& counts, std::int32_t c) {
  return std::max<std::int32_t>(report::ValueAt(counts, c), 0);
}

// Node I (end 0) or J (end 1) of a beam known to lie within BeamCount.
std::int32_t EndNode(const Job& job, std::int32_t beam, int end) {
  // Beam numbers start at 1 and the list at 0. Beam 0 would wrap round to the largest index, so
  // callers check the number with ValidBeam first. A node list shorter than BeamCount gives node 0
  // rather than a read past its end.
  const auto i = static_cast<std::size_t>(beam - 1);
  return i < job.BeamNodes.size() ? job.BeamNodes[i][static_cast<std::size_t>(end)] : 0;
}

// Beam numbers run from 1 to BeamCount, both included. EndNode and TensionOnly rely on this before
// they subtract 1 to get an index.
bool ValidBeam(const Job& job, std::int32_t beam) {
  return beam >= 1 && beam <= job.BeamCount;
}

// Checks the beam number itself, because the temperature writer calls WriteTensionOnlyNote without
// going through BeforeLoadRow. A thread list shorter than the beam list counts as not
// tension-only.
bool TensionOnly(const Job& job, std::int32_t beam) {
  if (!job.ThreadBeamsOn || !ValidBeam(job, beam)) return false;
  const auto i = static_cast<std::size_t>(beam - 1);
  return i < job.BeamProps.ThreadBeams.size() && job.BeamProps.ThreadBeams[i].IsThread;
}

// The note is a line of its own above the load row, so a beam with three loads in a table gets it
// three times.
void WriteTensionOnlyNote(const Job& job, OutputTextFile& out, std::int32_t beam) {
  if (!TensionOnly(job, beam)) return;
  out.WriteLine(Run(TimesNewRoman, 10, RtfColour::Red, true, true) + Text(2823) + Int(beam) +
                Text(2824));
}

// The checks before the row of a load of the five kinds that carry an error
// text: false (after the error line) when the beam number names no beam.
bool BeforeLoadRow(const Job& job, OutputTextFile& out, std::int32_t c, std::int32_t beam,
                   std::int32_t errorText) {
  // The caller skips just this record when the result is false and goes on with the next one.
  // `errorText` differs by load kind, while the number printed is that of the base case, counted
  // from 1.
  if (!ValidBeam(job, beam)) {
    out.WriteLine(Par());
    out.WriteLine(Text(1491) + Int(c + 1) + Text(errorText));
    return false;
  }
  WriteTensionOnlyNote(job, out, beam);
  return true;
}

// `paragraphLines` is the number of empty paragraphs above the heading: 2 for distributed loads
// and 1 for the other kinds.
void WriteKindHeading(OutputTextFile& out, int paragraphLines, std::int32_t headingText) {
  for (int i = 0; i < paragraphLines; ++i) out.WriteLine(Par());
  out.WriteLine(Run(TimesNewRoman, 12, RtfColour::Black, true) + Text(headingText));
}

void WriteNodalLoads(const Job& job, OutputTextFile& out, std::int32_t c) {
  out.WriteLine(Par());
  out.WriteLine(Run(TimesNewRoman, 12, RtfColour::Black, true, true) + Text(2818));
  WriteNodalLoadHeader2D(job, out);
  // Called only for cases with a positive nodal count, since those are the ones for which
  // SizeCaseLists makes sure that the list exists and is long enough.
  const std::vector<double>& loads = job.NodalLoads[static_cast<std::size_t>(c)];
  // Blanks between the node number and the value for each of the three components. The steps of 15
  // move the value to its own column: after a three-character node number the 8-wide value starts
  // after 17, 32 or 47 characters.
  static constexpr std::array<int, 3> kBlanks{14, 29, 44};
  for (std::int32_t n = 1; n <= job.NodeCount; ++n)
    for (int k = 0; k < 3; ++k) {
      // Three values are stored per node, starting at index 0. Node 4 with k = 2 reads index 3 * 3
      // + 2 = 11. The last index read, 3 * NodeCount - 1, lies within the 3 * NodeCount + 1
      // entries set up by SizeCaseLists.
      const double value = loads[static_cast<std::size_t>(3 * (n - 1) + k)];
      // Each non-zero component gets its own row, so a node with two of them appears twice and an
      // unloaded node not at all.
      if (value != 0.0)
        out.WriteLine(RowStyle() + Int(n, 3) +
                      report::Blanks(kBlanks[static_cast<std::size_t>(k)]) +
                      LoadValue(value, 8, 4));
    }
}

void WriteSelfWeight(const Job& job, OutputTextFile& out) {
  out.WriteLine(Par());
  out.WriteLine(Run(TimesNewRoman, 12, RtfColour::Black, true) + Text(2820));
  WriteSelfWeightTable2D(job, out);
}

void WritePointLoads(const Job& job, OutputTextFile& out, std::int32_t c, std::int32_t count) {
  WriteKindHeading(out, 1, 2822);
  WritePointLoadHeader2D(job, out);
  const TStaafPuntBelasting& p = job.PointLoads[static_cast<std::size_t>(c)];
  // The record lists hold at least `count` entries because SizeCaseLists grew them. An entry added
  // there has beam number 0, which BeforeLoadRow reports as an error line instead of a row.
  for (std::size_t k = 0; k < static_cast<std::size_t>(count); ++k) {
    const std::int32_t b = p.Beam[k];
    if (!BeforeLoadRow(job, out, c, b, 2825)) continue;
    out.WriteLine(RowStyle() + Int(b, 3) + report::Blanks(7) + Int(EndNode(job, b, 0), 3) +
                  report::Blanks(8) + Fixed(p.Distance[k], 8, 3) + report::Blanks(15) +
                  Fixed(p.Angle[k], 8, 2) + report::Blanks(4) + LoadValue(p.Size[k], 8, 3) +
                  GlobalOrLocal("       ", p.Global[k]));
  }
}

void WriteDistributedLoads(const Job& job, OutputTextFile& out, std::int32_t c,
                           std::int32_t count) {
  WriteKindHeading(out, 2, 2826);
  WriteDistributedLoadHeader2D(job, out);
  const TStaafVerdeeldeBelasting& d = job.DistributedLoads[static_cast<std::size_t>(c)];
  for (std::size_t k = 0; k < static_cast<std::size_t>(count); ++k) {
    const std::int32_t b = d.Beam[k];
    if (!BeforeLoadRow(job, out, c, b, 2827)) continue;
    out.WriteLine(RowStyle() + "  " + Int(b, 3) + report::Blanks(6) + Int(EndNode(job, b, 0), 3) +
                  report::Blanks(11) + Int(EndNode(job, b, 1), 3) + report::Blanks(9) +
                  Fixed(d.Angle[k], 8, 2) + report::Blanks(4) + LoadValue(d.SizeI[k], 8, 3) +
                  report::Blanks(4) + LoadValue(d.SizeJ[k], 8, 3) +
                  GlobalOrLocal("      ", d.Global[k]));
  }
}

void WriteBlockLoads(const Job& job, OutputTextFile& out, std::int32_t c, std::int32_t count) {
  WriteKindHeading(out, 1, 2828);
  WriteBlockLoadHeader2D(job, out);
  const TStaafBlokBelasting& q = job.BlockLoads[static_cast<std::size_t>(c)];
  for (std::size_t k = 0; k < static_cast<std::size_t>(count); ++k) {
    const std::int32_t b = q.Beam[k];
    if (!BeforeLoadRow(job, out, c, b, 2829)) continue;
    // Two distances and two sizes, left and right, belong to one block, so the gaps are narrower
    // than in the other tables.
    out.WriteLine(RowStyle() + "  " + Int(b, 3) + report::Blanks(5) + Int(EndNode(job, b, 0), 3) +
                  report::Blanks(5) + Fixed(q.DistanceLeft[k], 8, 3) + report::Blanks(3) +
                  Fixed(q.DistanceRight[k], 8, 3) + report::Blanks(6) + Fixed(q.Angle[k], 8, 2) +
                  report::Blanks(6) + LoadValue(q.SizeLeft[k], 8, 3) + report::Blanks(1) +
                  LoadValue(q.SizeRight[k], 8, 3) + GlobalOrLocal("   ", q.Global[k]));
  }
}

void WriteMomentLoads(const Job& job, OutputTextFile& out, std::int32_t c, std::int32_t count) {
  WriteKindHeading(out, 1, 2830);
  WriteMomentLoadHeader2D(job, out);
  const TStaafMomentBelasting& m = job.MomentLoads[static_cast<std::size_t>(c)];
  for (std::size_t k = 0; k < static_cast<std::size_t>(count); ++k) {
    const std::int32_t b = m.Beam[k];
    if (!BeforeLoadRow(job, out, c, b, 2831)) continue;
    // A moment row has neither an angle nor a G/L mark, unlike the other kinds that go through
    // BeforeLoadRow.
    out.WriteLine(RowStyle() + "  " + Int(b, 3) + report::Blanks(4) + Int(EndNode(job, b, 0), 3) +
                  report::Blanks(13) + Fixed(m.Distance[k], 8, 3) + report::Blanks(12) +
                  LoadValue(m.Size[k], 8, 3));
  }
}

void WriteTriangularLoads(const Job& job, OutputTextFile& out, std::int32_t c, std::int32_t count) {
  WriteKindHeading(out, 1, 2832);
  WriteTriangularLoadHeader2D(job, out);
  const TStaafDriehoekBelasting& t = job.TriangularLoads[static_cast<std::size_t>(c)];
  for (std::size_t k = 0; k < static_cast<std::size_t>(count); ++k) {
    const std::int32_t b = t.Beam[k];
    if (!BeforeLoadRow(job, out, c, b, 2833)) continue;
    out.WriteLine(RowStyle() + "  " + Int(b, 3) + report::Blanks(4) + Int(EndNode(job, b, 0), 3) +
                  report::Blanks(12) + Fixed(t.Distance[k], 8, 3) + report::Blanks(12) +
                  Fixed(t.Angle[k], 8, 2) + report::Blanks(4) + LoadValue(t.Size[k], 8, 3) +
                  GlobalOrLocal("     ", t.Global[k]));
  }
}

using ArbitraryPoints = std::array<double, 22>;

// `last` is included, hence the + 1 on the end iterator. The comparison is exact, so even a tiny
// value counts as a load.
bool AllZero(const ArbitraryPoints& p, std::size_t first, std::size_t last) {
  return std::all_of(p.begin() + static_cast<std::ptrdiff_t>(first),
                     p.begin() + static_cast<std::ptrdiff_t>(last) + 1,
                     [](double x) { return x == 0.0; });
}

// Entries first..last, each fixed 9.3 (or the two-digit pattern) and a blank.
std::string PointLine(const ArbitraryPoints& p, std::size_t first, std::size_t last) {
  // The line starts a new paragraph but sets no font; the 8-point run written before the point
  // titles is the last one given.
  std::string line = Par();
  for (std::size_t i = first; i <= last; ++i) line += FixedOrSci(p[i], 9, 3, FloatFmtE2) + " ";
  return line;
}

void WriteArbitraryLoads(const Job& job, OutputTextFile& out, std::int32_t c) {
  WriteKindHeading(out, 1, 2834);
  const std::vector<ArbitraryPoints>* points = report::EntryAt(job.ArbitraryLoads.Points, c);
  const std::vector<bool>* global = report::EntryAt(job.ArbitraryLoads.Global, c);
  // The heading is already out at this point, so a case flagged as having arbitrary loads but
  // without points or without a loaded beam shows the heading alone.
  if (!points) return;
  const std::size_t beams =
      std::min(points->size(), static_cast<std::size_t>(std::max(job.BeamCount, 0)));
  // Entry 1, printed below the degree title, is left out of the test: a beam with an angle but
  // zeros in entries 2 to 21 is not listed.
  auto loaded = [&](std::size_t i) { return !AllZero((*points)[i], 2, 21); };
  bool any = false;
  for (std::size_t i = 0; i < beams && !any; ++i) any = loaded(i);
  if (!any) return;
  out.WriteLine(Run(CourierNew, 10, RtfColour::Black, true));
  echo::WriteParLine(out, Text(2835));
  echo::WriteParLine(out, " [-]      (G/L)    " + Text(534));
  echo::WriteParLine(out, "-------+---------+------------");
  for (std::size_t i = 0; i < beams; ++i) {
    if (!loaded(i)) continue;
    const ArbitraryPoints& p = (*points)[i];
    const auto b = static_cast<std::int32_t>(i + 1);
    WriteTensionOnlyNote(job, out, b);
    // A missing flag list, or one too short for this beam, counts as local and prints L.
    const bool g = global && i < global->size() && (*global)[i];
    out.WriteLine(RowStyle() + Int(b, 3) + (g ? "        G     " : "        L     ") +
                  Fixed(p[1], 8, 3));
    out.WriteLine(Run(CourierNew, 8) + Text(2836));
    out.WriteLine(PointLine(p, 2, 11));
    // The twenty entries are printed as two lines of ten. The second title and line appear only
    // when entries 12 to 21 hold a non-zero value.
    if (!AllZero(p, 12, 21)) {
      echo::WriteParLine(out, Text(2837));
      out.WriteLine(PointLine(p, 12, 21));
    }
    echo::WriteParLine(out,
                       "---------+--------+----------+-- -----+----------+--------+----------+-"
                       "-------+----------+--------+-----");
  }
}

void WriteTemperatureLoads(const Job& job, OutputTextFile& out, std::int32_t c,
                           std::int32_t count) {
  WriteKindHeading(out, 1, 2838);
  WriteTemperatureLoadHeader2D(job, out);
  const auto cs = static_cast<std::size_t>(c);
  const TempBel2D& t = job.TemperatureLoads;
  // SizeCaseLists grows the temperature counts but not these two lists, so their bounds are
  // checked here, after the head has been written.
  if (cs >= t.Beams.size() || cs >= t.Values.size()) return;
  const std::size_t n =
      std::min({static_cast<std::size_t>(count), t.Beams[cs].size(), t.Values[cs].size()});
  for (std::size_t k = 0; k < n; ++k) {
    const std::int32_t b = t.Beams[cs][k];
    const std::array<double, 3>& v = t.Values[cs][k];
    WriteTensionOnlyNote(job, out, b);
    out.WriteLine(RowStyle() + "  " + Int(b, 3) + report::Blanks(11) + LoadValue(v[0], 8, 3) +
                  report::Blanks(15) + LoadValue(v[1], 8, 3) + report::Blanks(15) +
                  Fixed(v[2], 8, 3));
  }
}

// The per-case lists the echo reads, grown so that every base case has its
// entries (values kept, new entries 0 or False), and each case's load records
// to its count.
void SizeCaseLists(Job& job) {
  const auto cases = static_cast<std::size_t>(std::max(job.BaseCaseCount, 0));
  // The texts need one entry more than there are cases, because the text of case c is read at c +
  // 1.
  report::GrowTo(cases + 1, job.BaseCaseTexts);
  for (TBereik* counts : {&job.NodalLoadCounts, &job.PointLoadCounts, &job.DistributedLoadCounts,
                          &job.BlockLoadCounts, &job.MomentLoadCounts, &job.TriangularLoadCounts,
                          &job.TemperatureLoadCounts})
    report::GrowTo(cases, *counts);
  report::GrowTo(cases, job.ArbitraryLoadsPresent, job.PointLoads, job.DistributedLoads,
                 job.BlockLoads, job.MomentLoads, job.TriangularLoads);
  // At least one entry even for a job without nodes; a negative node count is treated as 0.
  const auto nodalLength = static_cast<std::size_t>(3 * std::max(job.NodeCount, 0) + 1);
  for (std::size_t c = 0; c < cases; ++c) {
    // The outer list grows only as far as the last case with nodal loads, so its size may stay
    // below the number of cases.
    if (job.NodalLoadCounts[c] > 0) {
      report::GrowTo(c + 1, job.NodalLoads);
      report::GrowTo(nodalLength, job.NodalLoads[c]);
    }
    // Generic over the record type, as each load kind has its own. The count is raised to 0 before
    // the cast, since a negative one would ask for an enormous list.
    auto records = [&](auto& list, const TBereik& counts) {
      report::GrowTo(static_cast<std::size_t>(std::max(counts[c], 0)), list[c]);
    };
    records(job.PointLoads, job.PointLoadCounts);
    records(job.DistributedLoads, job.DistributedLoadCounts);
    records(job.BlockLoads, job.BlockLoadCounts);
    records(job.MomentLoads, job.MomentLoadCounts);
    records(job.TriangularLoads, job.TriangularLoadCounts);
  }
}

}  // namespace

void WriteLoads2D(Job& job, OutputTextFile& out) {
  if (job.InfluenceLineCount > 0) return;
  // Must come before the loop, which reads the texts, the nodal counts and the arbitrary-load
  // flags by plain index.
  SizeCaseLists(job);
  out.WriteLine(Par());
  out.WriteLine(Par());
  out.WriteLine(Run(TimesNewRoman, 12, RtfColour::Black, true) + Text(2816));
  for (std::int32_t c = 0; c < job.BaseCaseCount; ++c) {
    job.LoadCaseIndex = c;
    const auto cs = static_cast<std::size_t>(c);
    out.WriteLine(Par());
    out.WriteLine(Run(TimesNewRoman, 14, RtfColour::Red, true, false, true) + Text(2817) +
                  Int(c + 1));
    out.WriteLine(Run(TimesNewRoman, 10, RtfColour::Black, true));
    echo::WriteParLine(out, RtfText(Trimmed(job.BaseCaseTexts[cs + 1])));
    out.WriteLine(Par());

    if (job.NodalLoadCounts[cs] > 0) WriteNodalLoads(job, out, c);

    // These counts are read through CountAt, so none is negative and their sum is 0 only when all
    // of them are 0.
    const std::int32_t points = CountAt(job.PointLoadCounts, c);
    const std::int32_t distributed = CountAt(job.DistributedLoadCounts, c);
    const std::int32_t blocks = CountAt(job.BlockLoadCounts, c);
    const std::int32_t moments = CountAt(job.MomentLoadCounts, c);
    const std::int32_t triangles = CountAt(job.TriangularLoadCounts, c);
    const std::int32_t temperatures = CountAt(job.TemperatureLoadCounts, c);
    const bool arbitrary = job.ArbitraryLoadsPresent[cs];
    const bool selfWeight = job.SelfWeight && job.StaticCalculation;
    if (points + distributed + blocks + moments + triangles + temperatures == 0 && !arbitrary &&
        !selfWeight)
      continue;
    out.WriteLine(Par());
    out.WriteLine(Run(TimesNewRoman, 12, RtfColour::Black, true, true) + Text(2819));
    // The order of these calls is the order of the tables in the echo. Each writer puts out its
    // heading at once, so the tests for a positive count keep empty tables out.
    if (selfWeight && c == 0) WriteSelfWeight(job, out);
    if (points > 0) WritePointLoads(job, out, c, points);
    if (distributed > 0) WriteDistributedLoads(job, out, c, distributed);
    if (blocks > 0) WriteBlockLoads(job, out, c, blocks);
    if (moments > 0) WriteMomentLoads(job, out, c, moments);
    if (triangles > 0) WriteTriangularLoads(job, out, c, triangles);
    if (arbitrary) WriteArbitraryLoads(job, out, c);
    if (temperatures > 0) WriteTemperatureLoads(job, out, c, temperatures);
  }
}

void WriteNodalLoadHeader2D(const Job& job, OutputTextFile& out) {
  WriteColumnLines(out, 2807, FromTable(kNodalLoadUnits, job.UnitSystem),
                   "---------+-------------------+--------------+---------------");
}

void WritePointLoadHeader2D(const Job& job, OutputTextFile& out) {
  WriteColumnLines(out, 2808, JoinedUnitLine(&kPointLengths, {}, kPointLoadParts, job.UnitSystem),
                   "-------+-------------+---------------------+------------+--------+----------");
}

void WriteDistributedLoadHeader2D(const Job& job, OutputTextFile& out) {
  // Stands in for the length part, so that the degree text falls in the angle column. In a row,
  // the characters before the angle are 2 + 3 + 6 + 3 + 11 + 3 + 9 = 37, and the 8-wide angle
  // follows.
  static const std::string kBlanks38(38, ' ');
  WriteColumnLines(
      out, 2811, JoinedUnitLine(nullptr, kBlanks38, kDistributedLoadParts, job.UnitSystem),
      "-------+-------------+--------------+-----------+-----------+------------+------");
}

void WriteBlockLoadHeader2D(const Job& job, OutputTextFile& out) {
  WriteColumnLines(
      out, 2812, JoinedUnitLine(&kBlockLengths, {}, kBlockLoadParts, job.UnitSystem),
      "-------+----------+-----------+---------+----------------+--------+---------+-----");
}

void WriteMomentLoadHeader2D(const Job& job, OutputTextFile& out) {
  WriteColumnLines(
      out, 2813, FromTable(kMomentLoadUnits, job.UnitSystem),
      "-------+--------------+--------------------+------------------------------------");
}

void WriteTriangularLoadHeader2D(const Job& job, OutputTextFile& out) {
  WriteColumnLines(out, 2814,
                   JoinedUnitLine(&kTriangularLengths, {}, kTriangularLoadParts, job.UnitSystem),
                   "-------+------------+----------------------+------------+---------+---------");
}

void WriteTemperatureLoadHeader2D(const Job& job, OutputTextFile& out) {
  // The text is the same for each known system, so the index only decides whether there is a unit
  // line at all.
  const std::string unitLine =
      report::UnitSystemIndex(job.UnitSystem) < 0 ? std::string() : std::string(kTemperatureUnits);
  WriteColumnLines(
      out, 2815, unitLine,
      "--------+-------------------------+---------------------+----------------------");
}

}  // namespace quorv
