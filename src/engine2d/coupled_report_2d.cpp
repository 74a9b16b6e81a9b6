/*
 * Appends the results of a tied-node run to the output file and prepares the displacements for the
 * plot-information file. The base cases are written first and the combinations after them, because
 * a combination is formed from its members' results. job.LoadCaseIndex tells the tables which
 * result set to print, and the value BaseCaseCount stands for the combination slot. One sum over
 * the beam ends at a node feeds both the support table and the equilibrium table. End forces of
 * the base cases also go into a running store in SystemMatrix, so the order of cases and beams
 * fixes where each value lands.
 */
#include "engine2d/coupled_report_2d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine2d/case_results_2d.h"
#include "engine2d/coupled_solver_2d.h"
#include "engine2d/dof_numbering_2d.h"
#include "engine2d/end_forces_2d.h"
#include "engine2d/influence_line_report_2d.h"
#include "engine2d/plot_info_file_2d.h"
#include "engine2d/result_report_2d.h"
#include "model/calculation_log.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/report_file.h"
#include "model/result_vectors.h"
#include "model/rich_text.h"
#include "reports/report_text.h"

namespace quorv {

namespace {

// The report helpers named one by one, as in the case results; each file names the ones it uses.
using report::Blanks;
using report::Count;
using report::CourierNew;
using report::EntryAt;
using report::FreeSupport;
using report::Run;
using report::TimesNewRoman;
using report::Trimmed;
using report::ValueAt;

void CoupledParagraphLine(OutputTextFile& out) {
  out.WriteLine(RtfParagraph());
}

std::string CoupledRowStyle() {
  return Run(CourierNew, 10, RtfColour::Black);
}

// An unknown unit system gives an empty unit line; then nothing is written, the tail included.
void WriteCoupledUnitLine(OutputTextFile& out, ReportTable2D table, const TUnitSystem& units,
                          std::string_view tail = {}) {
  const std::string line = UnitLine2D(table, units);
  if (!line.empty()) out.WriteLine(RtfParagraph() + line + std::string(tail));
}

// A case row holds three values per node from index 0, so node 2 with k = 1 reads entry 3 x 1 + 1
// = 4. A missing row or entry counts as no load.
double CoupledNodalLoad(const Job& job, std::int32_t caseIndex, std::int32_t node, int k) {
  const auto* row = EntryAt(job.NodalLoads, caseIndex);
  if (!row) return 0.0;
  const double* v = EntryAt(*row, 3 * std::int64_t{node - 1} + k);
  return v ? *v : 0.0;
}

// A node without a stored support entry counts as free in all three components.
double CoupledSupport(const Job& job, std::int32_t node, int k) {
  const auto* s = EntryAt(job.NodeSupports, node);
  return s ? (*s)[Count(k)] : FreeSupport;
}

bool SpringNode(const Job& job, std::int32_t node) {
  for (std::int32_t k = 1; k <= job.SpringNodeCount; ++k)
    if (ValueAt(job.SpringNodes.Nodes, k) == node) return true;
  return false;
}

// The sums of the beam ends at node n in case c, less the loads at n: the
// base case's own times the non-linear factor, or a combination's factored
// member loads.
std::array<double, 3> NodeSum(const Job& job, const Results& r, const TNodeBeamEnds2D& ends,
                              std::int32_t c, std::int32_t combination, std::int32_t n) {
  // The end results are summed in global axes, as GetBeamResult gives them; index 3 x end + k
  // picks end I (0..2) or end J (3..5). ends must come from the same job, since First is read at n
  // and n + 1.
  std::array<double, 3> f{};
  for (std::int32_t i = ends.First[Count(n)]; i < ends.First[Count(n) + 1]; ++i) {
    const auto [beam, end] = ends.Ends[Count(i)];
    for (int k = 0; k < 3; ++k) f[Count(k)] += GetBeamResult(job, r, c, beam - 1, 3 * end + k);
  }
  // Below BaseCaseCount the index is a real base case with loads of its own. The combination slot
  // has to gather its loads from the members instead.
  if (c < job.BaseCaseCount) {
    for (int k = 0; k < 3; ++k) f[Count(k)] -= job.NonLinearFactor * CoupledNodalLoad(job, c, n, k);
    return f;
  }
  // combination is 1-based and its lists are 0-based. The default 0 of WriteCaseTablesCoupled2D
  // casts to a huge index, but the first test stops it before any list is read, and the sums are
  // returned without loads taken off.
  const std::size_t j = Count(combination - 1);
  if (combination < 1 || j >= job.CombinationSizes.size() || j >= job.CombinationCases.size() ||
      j >= job.CombinationFactors.size())
    return f;
  // The shortest of the stated size and the two lists bounds the loop, so a size of 4 with only 3
  // factors uses 3 members.
  const std::size_t members = std::min({Count(job.CombinationSizes[j]),
                                        job.CombinationCases[j].size(),
                                        job.CombinationFactors[j].size()});
  for (std::size_t m = 0; m < members; ++m) {
    const std::int32_t member = job.CombinationCases[j][m];
    // A member number outside 1..BaseCaseCount has no loads to subtract and is passed over.
    if (member < 1 || member > job.BaseCaseCount) continue;
    for (int k = 0; k < 3; ++k)
      f[Count(k)] -= job.CombinationFactors[j][m] * CoupledNodalLoad(job, member - 1, n, k);
  }
  return f;
}

void WriteCoupledDisplacements(const Job& job, const Results& r, std::int32_t c,
                               OutputTextFile& out) {
  // Without a displacement set for this case the rows are still written, with zeros. The rotation
  // is stored in radians and printed in degrees: 0.01 becomes 0.57296.
  const std::vector<double>* u = EntryAt(r.Engine2D.Displacements2D, c);
  for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
    // With tyings the node order is the identity: node n owns 3 (n - 1).
    std::array<double, 3> d{};
    for (int k = 0; k < 3; ++k)
      if (u) d[Count(k)] = ValueAt(*u, 3 * std::int64_t{n - 1} + k);
    out.WriteLine(CoupledRowStyle() + FormatInt(n, 3) + Blanks(15) + FormatFixed(d[0], 9, 5) +
                  Blanks(12) + FormatFixed(d[1], 9, 5) + Blanks(8) +
                  FormatFixed(d[2] * 180.0 / std::numbers::pi, 9, 5));
  }
  CoupledParagraphLine(out);
  CoupledParagraphLine(out);
}

void WriteEndForces(const Job& job, ProgramState& state, UserInterface& ui, std::int32_t c,
                    OutputTextFile& out) {
  Results& r = state.results;
  TEngineState2D& e = r.Engine2D;
  const bool eccentric = job.EccentricConnectionsPresent;
  const bool baseCase = c < job.BaseCaseCount;
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    const TBeamGeometry2D g = GetBeamGeometry2D(job, e.Renumbering.Order, b);
    const auto* offsets = EntryAt(job.BeamEccentricities, b - 1);
    const auto* nodes = EntryAt(job.BeamNodes, b - 1);
    // plain is what the table prints; stored is what goes into the end-force store. They differ
    // only when the job has eccentric connections.
    std::array<double, 6> plain{}, stored{};
    for (int end = 0; end < 2; ++end) {
      // Turns a global force pair into the beam axes; the moment is the same in both. For a
      // vertical beam with Cos = 0 and Sin = 1, fx = 0 and fy = 5 become a normal force of 5 and a
      // shear force of 0.
      const auto local = [&](double fx, double fy, double m, std::array<double, 6>& into) {
        into[Count(3 * end)] = fx * g.Cos + fy * g.Sin;
        into[Count(3 * end + 1)] = -fx * g.Sin + fy * g.Cos;
        into[Count(3 * end + 2)] = m;
      };
      local(GetBeamResult(job, r, c, b - 1, 3 * end), GetBeamResult(job, r, c, b - 1, 3 * end + 1),
            GetBeamResult(job, r, c, b - 1, 3 * end + 2), plain);
      if (eccentric)
        local(GetBeamResultEcc(job, r, c, b - 1, 3 * end),
              GetBeamResultEcc(job, r, c, b - 1, 3 * end + 1),
              GetBeamResultEcc(job, r, c, b - 1, 3 * end + 2), stored);
      else
        for (int k = 0; k < 3; ++k) stored[Count(3 * end + k)] = plain[Count(3 * end + k)];
    }
    // The star marks an end with an offset in either direction and is as wide as the blanks, so
    // the columns after it stay in line. It refers to the note written under the table of an
    // eccentric job.
    const auto marker = [&](int end) {
      const bool offset = offsets && ((*offsets)[Count(2 * end)] != 0.0 ||
                                      (*offsets)[Count(2 * end + 1)] != 0.0);
      return offset ? std::string("*     ") : Blanks(6);
    };
    // A beam without a node entry prints node number 0 instead of being left out, so the table
    // keeps one block for each beam.
    const std::int32_t nodeI = nodes ? (*nodes)[0] : 0, nodeJ = nodes ? (*nodes)[1] : 0;
    out.WriteLine(CoupledRowStyle() + FormatInt(b, 3) + Blanks(8) + FormatInt(nodeI, 3) +
                  marker(0) + FormatFixed(plain[0], 9, 3) + Blanks(11) +
                  FormatFixed(plain[1], 9, 3) + Blanks(9) + FormatFixed(plain[2], 9, 3));
    // Only the normal force at end J gets a text by its sign; an exact zero gets five blanks.
    const double nJ = plain[3];
    const std::string label = nJ < 0.0 ? Text(2428) : nJ > 0.0 ? Text(2429) : Blanks(5);
    out.WriteLine(RtfParagraph() + Blanks(11) + FormatInt(nodeJ, 3) + marker(1) +
                  FormatFixed(nJ, 9, 3) + label + Blanks(6) + FormatFixed(plain[4], 9, 3) +
                  Blanks(9) + FormatFixed(plain[5], 9, 3));
    // Combinations are printed but not stored. With the count reset before the first case, the
    // value of 0-based case c, beam b, end and component k has index 6 (c x BeamCount + b - 1) + 3
    // x end + k. With 4 beams, case 1, beam 3, end J, moment: 6 x 6 + 5 = 41.
    if (baseCase)
      for (const double v : stored) {
        // Room must be made before the write, because the count is the index of the value about to
        // be stored and rises only afterwards. The store reuses SystemMatrix from its start, so
        // the solver's band matrix is gone once the first case is written.
        GrowEndForceStoreCoupled2D(r, ui);
        SetSystemValue(r, e.EndForceStoreCount++, v);
      }
    CoupledParagraphLine(out);
  }
  if (eccentric) {
    CoupledParagraphLine(out);
    out.WriteLine(RtfParagraph() + Text(2431));
  }
  CoupledParagraphLine(out);
  CoupledParagraphLine(out);
}

// The fixed form shows three decimals, so a force of 0.0002 passes the 1e-5 limit of the support
// table but prints as 0.000.
std::string SupportNumber(double x) {
  return report::Scientific() ? FormatFloat(x, FloatFmtE2) : FormatFixed(x, 9, 3);
}

// Only nodes with a support or a spring entry can get a row, and such a row is dropped when all
// three sums are zero after rounding off the noise.
void WriteCoupledSupportForces(const Job& job, const Results& r, const TNodeBeamEnds2D& ends,
                               std::int32_t c, std::int32_t combination, OutputTextFile& out) {
  WriteSupportForceHeaderCoupled2D(job, out);
  for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
    const bool spring = SpringNode(job, n);
    bool supported = false;
    // One component below FreeSupport is enough to make the node supported, whatever value is
    // prescribed there.
    for (int k = 0; k < 3; ++k) supported = supported || CoupledSupport(job, n, k) < FreeSupport;
    if (!supported && !spring) continue;
    std::array<double, 3> f = NodeSum(job, r, ends, c, combination, n);
    // Sums below 1e-5 are taken as solution noise. This must come before the test for an empty
    // row, which compares with exact zero: 4e-6 in all three components gives no row.
    for (double& v : f)
      if (std::abs(v) < 1e-5) v = 0.0;
    if (f[0] == 0.0 && f[1] == 0.0 && f[2] == 0.0) continue;
    std::string row = CoupledRowStyle() + FormatInt(n, 3) + Blanks(9) + SupportNumber(f[0]) +
                      Blanks(10) + SupportNumber(f[1]) + Blanks(8) + SupportNumber(f[2]);
    // The note joins the row before it is written, so row and note go out in one WriteLine. A
    // spring node gets the text only when it has no support as well.
    if (spring) {
      row += RtfParagraph();
      if (!supported) row += Text(2501);
    } else {
      // At a support without a spring the note is added when the node itself carries a load in
      // this result set, since that load has been taken off the sums shown.
      bool loaded = false;
      for (int k = 0; k < 3; ++k) loaded = loaded || CoupledNodalLoad(job, c, n, k) != 0.0;
      if (loaded) row += RtfParagraph() + Text(2434);
    }
    out.WriteLine(row);
  }
  CoupledParagraphLine(out);
  CoupledParagraphLine(out);
}

// Unlike the support table this one lists every node, zeros included. At a node without support,
// spring or tying the numbers are what the solution leaves out of balance; elsewhere they also
// contain the force that the support, spring or tying takes.
void WriteCoupledEquilibrium(const Job& job, const Results& r, const TNodeBeamEnds2D& ends,
                             std::int32_t c, std::int32_t combination, OutputTextFile& out) {
  WriteEquilibriumHeaderCoupled2D(job, out);
  const bool scientific = report::Scientific();
  for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
    std::array<double, 3> f = NodeSum(job, r, ends, c, combination, n);
    // The limit is far below the 1e-5 of the support table, because small remainders are what this
    // table is meant to show.
    for (double& v : f)
      if (std::abs(v) < 1e-10) v = 0.0;
    std::string row = CoupledRowStyle() + FormatInt(n, 3);
    if (scientific)
      row += Blanks(11) + FormatFloat(f[0], FloatFmtE2) + Blanks(9) +
             FormatFloat(f[1], FloatFmtE2) + Blanks(9) + FormatFloat(f[2], FloatFmtE2);
    else
      row += Blanks(7) + FormatScientific(f[0], 13) + Blanks(6) + FormatScientific(f[1], 13) +
             Blanks(5) + FormatScientific(f[2], 13);
    out.WriteLine(row);
  }
}

void WriteCoupledReport(Job& job, ProgramState& state, UserInterface& ui, AppendedReport& report,
                        bool& Failed, const MakeInfluenceStresses2D& makeStresses) {
  OutputTextFile& out = report.out;
  CoupledParagraphLine(out);
  // With influence lines that report replaces all case tables; the base cases are not walked and
  // the end-force store is not touched here.
  if (job.InfluenceLineCount > 0) {
    if (!WriteInfluenceLineReport(job, state, ui, out, job.InfluenceSectionsPerBeam,
                                  makeStresses))
      Failed = true;
    // The document is closed on this road too, or the output is no whole RTF.
    EndRichText(out);
    return;
  }
  CoupledParagraphLine(out);
  CoupledParagraphLine(out);
  out.WriteLine(Run(TimesNewRoman, 14, RtfColour::Black, true, false, true) + Text(2503));
  CoupledParagraphLine(out);
  TEngineState2D& e = state.results.Engine2D;
  // The store must start empty for each report, or the indices of the plot file's values would
  // begin after an earlier run.
  e.EndForceStoreCount = 0;
  WriteLogLine(ui, state.LogToProgressWindow, Text(2471));
  for (std::int32_t c = 0; c < job.BaseCaseCount; ++c) {
    // The index comes first: the end forces are computed for job.LoadCaseIndex, and the tables
    // then read the results of that same case.
    job.LoadCaseIndex = c;
    ComputeEndForcesCoupled2D(job, state, ui);
    CoupledParagraphLine(out);
    out.WriteLine(Run(TimesNewRoman, 14, RtfColour::Red, true, false, true) + Text(2472) +
                  FormatInt(c + 1));
    CoupledParagraphLine(out);
    out.WriteLine(Run(TimesNewRoman, 10, RtfColour::Black, true) +
                  RtfText(Trimmed(ValueAt(job.BaseCaseTexts, c + 1))));
    CoupledParagraphLine(out);
    WriteCaseTablesCoupled2D(job, state, ui, out);
    // Each finished case is flushed before the next one is computed.
    report.Flush();
  }
  // All base cases must have their end forces by now, because FormCombination2D adds the results
  // of the members.
  for (std::int32_t k = 1; k <= job.CombinationCount; ++k) {
    CoupledParagraphLine(out);
    out.WriteLine(Run(TimesNewRoman, 14, RtfColour::Red, true, false, true) + Text(2473) +
                  FormatInt(k));
    CoupledParagraphLine(out);
    out.WriteLine(Run(TimesNewRoman, 10, RtfColour::Black, true) +
                  RtfText(Trimmed(ValueAt(job.CombinationTexts, k))));
    CoupledParagraphLine(out);
    // The member list runs on into the first paragraph line of the tables.
    out.Write(RtfParagraph() + Text(2474));
    // A combination without complete lists still gets its heading and its tables, only without the
    // member list.
    const std::size_t j = Count(k - 1);
    if (j < job.CombinationSizes.size() && j < job.CombinationCases.size() &&
        j < job.CombinationFactors.size()) {
      const std::size_t members = std::min({Count(job.CombinationSizes[j]),
                                            job.CombinationCases[j].size(),
                                            job.CombinationFactors[j].size()});
      for (std::size_t m = 0; m < members; ++m)
        out.Write(RtfParagraph() + " " + FormatInt(job.CombinationCases[j][m], 3) + "(*" +
                  FormatFixed(job.CombinationFactors[j][m], 7, 3) + ")");
    }
    // Clears the slot and adds the members; cases outside the job are passed over.
    FormCombination2D(job, state.results, k);
    // Must follow the forming of the slot and precede the tables, which take the result set from
    // this index and print no load text for it.
    job.LoadCaseIndex = job.BaseCaseCount;
    WriteCaseTablesCoupled2D(job, state, ui, out, k);
    report.Flush();
  }
  EndRichText(out);
}

}  // namespace

void WriteDisplacementHeaderCoupled2D(const Job& job, OutputTextFile& out) {
  out.WriteLine(Run(CourierNew, 10, RtfColour::Black, true) + Text(2416));
  // The extra text ends the unit line of this table only; the other three headings pass no tail.
  WriteCoupledUnitLine(out, ReportTable2D::Displacements, job.UnitSystem, Text(534));
  out.WriteLine(RtfParagraph() +
                "---------+------------------------+------------------+--------------");
}

void WriteEndForceHeaderCoupled2D(const Job& job, OutputTextFile& out) {
  out.WriteLine(Run(TimesNewRoman, 14, RtfColour::Black, true) + Text(2500));
  out.WriteLine(Run(CourierNew, 10, RtfColour::Black, true) + Text(2418));
  WriteCoupledUnitLine(out, ReportTable2D::BeamActions, job.UnitSystem);
  out.WriteLine(RtfParagraph() +
                "--------+----------+----------------------+-----------------+------------");
}

void WriteSupportForceHeaderCoupled2D(const Job& job, OutputTextFile& out) {
  out.WriteLine(Run(TimesNewRoman, 14, RtfColour::Black, true) + Text(2497));
  out.WriteLine(Run(CourierNew, 10, RtfColour::Black, true) + Text(1303) +
                "        Fx                 Fy              M");
  WriteCoupledUnitLine(out, ReportTable2D::SupportForces, job.UnitSystem);
  out.WriteLine(RtfParagraph() + "--------+--------------------+----------------+-------------");
}

void WriteEquilibriumHeaderCoupled2D(const Job& job, OutputTextFile& out) {
  out.WriteLine(Run(TimesNewRoman, 14, RtfColour::Black, true) + Text(2420));
  out.WriteLine(Run(CourierNew, 10, RtfColour::Black, true) + Text(2421));
  WriteCoupledUnitLine(out, ReportTable2D::Equilibrium, job.UnitSystem);
  out.WriteLine(RtfParagraph() + "--------+-------------------+----------------+--------------");
}

// The support and equilibrium sums read the beam results of case c directly, so the end forces
// must be computed, or the combination formed, before this call. For a base case the call also
// extends the end-force store by 6 x BeamCount values.
void WriteCaseTablesCoupled2D(Job& job, ProgramState& state, UserInterface& ui,
                              OutputTextFile& out, std::int32_t Combination) {
  const std::int32_t c = job.LoadCaseIndex;
  // The text with self weight belongs to the first base case alone; every other base case gets the
  // second text and a combination gets neither.
  if (c < job.BaseCaseCount)
    out.WriteLine(RtfParagraph() + Text(job.SelfWeight && c == 0 ? 2422 : 2423));
  CoupledParagraphLine(out);
  CoupledParagraphLine(out);
  out.WriteLine(Run(TimesNewRoman, 14, RtfColour::Black, true) + Text(2424));
  WriteDisplacementHeaderCoupled2D(job, out);
  WriteCoupledDisplacements(job, state.results, c, out);
  WriteEndForceHeaderCoupled2D(job, out);
  WriteEndForces(job, state, ui, c, out);
  const TNodeBeamEnds2D ends = BuildNodeBeamEnds2D(job);
  WriteCoupledSupportForces(job, state.results, ends, c, Combination, out);
  WriteCoupledEquilibrium(job, state.results, ends, c, Combination, out);
  CoupledParagraphLine(out);
  CoupledParagraphLine(out);
}

void GrowEndForceStoreCoupled2D(Results& results, UserInterface& ui) {
  // Index count is vector entry count + 1, which needs a size of count + 2: the first value, index
  // 0, needs 2 entries. While the old band matrix is larger than that, no resize happens.
  const std::int64_t count = results.Engine2D.EndForceStoreCount;
  // Store index i sits at entry i + 1.
  if (count + 2 <= static_cast<std::int64_t>(results.SystemMatrix.size())) return;
  try {
    // resize grows the capacity geometrically, so appending stays linear.
    results.SystemMatrix.resize(static_cast<std::size_t>(count + 2), 0.0);
  } catch (const std::bad_alloc&) {
    HaltIfOutOfMemory(true, ui);
  }
}

void WriteResultsCoupled2D(Job& job, ProgramState& state, UserInterface& ui,
                           const std::string& OutputFileName, bool& Failed,
                           const MakeInfluenceStresses2D& makeStresses) {
  // Failed goes to AppendReport2D and is also captured by the callback, so a failure to write the
  // file and a missing influence-line report end up in the same flag.
  AppendReport2D(OutputFileName, ui, Failed, [&](AppendedReport& report) {
    WriteCoupledReport(job, state, ui, report, Failed, makeStresses);
  });
  // Written after the report is closed, since only then is Failed final.
  WriteEndOfRunLog(state, ui, Failed ? RunEndLine::NotCompleted : RunEndLine::Ready);
}

bool WritePlotInfoFileCoupled(const Job& job, ProgramState& state, UserInterface& ui,
                              const std::string& OutputFileName) {
  auto& d = state.results.Engine2D.Displacements2D;
  // There is one set more than there are base cases, for the combination slot. Existing values
  // stay and new entries are 0.0.
  d.resize(Count(job.BaseCaseCount) + 1);
  for (auto& v : d) v.resize(3 * Count(job.NodeCount) + 1, 0.0);
  // Logged whether or not the progress window takes the run's lines.
  if (!state.LogToProgressWindow) ui.AppendLog(Text(2402));
  return WritePlotInfoFile(job, state, ui, OutputFileName);
}

}  // namespace quorv
