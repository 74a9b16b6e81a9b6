/*
 * Appends the results of a 2D run to the report: heading, model changes from plastic hinges, base
 * case tables, support envelopes and, for runs where superposition applies, the combinations.
 * WriteResults2D opens the report through AppendReport2D and runs WriteReport inside it, which
 * takes these steps in a fixed order. End forces of a base case are computed before its tables are
 * written, and a failure there ends the report early. The reaction arrays in the results link the
 * parts: they are sized before the first case, and the envelope rows read them after the last one.
 */
#include "engine2d/result_report_2d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine2d/case_results_2d.h"
#include "engine2d/dof_numbering_2d.h"
#include "engine2d/end_forces_2d.h"
#include "model/calculation_log.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/report_file.h"
#include "model/rich_text.h"
#include "reports/report_text.h"

namespace quorv {

namespace {

// The report vocabulary the tables are written in.
using namespace report;

// Finds the extremes of the three support forces per node over the first count entries. It expects
// an entry to reach every node, which SizeReactions sees to beforehand; otherwise the start values
// of 1e28 would be printed.
void WriteEnvelopeRows(const Job& job, OutputTextFile& out,
                       const std::vector<std::vector<std::array<double, 3>>>& entries,
                       std::int32_t count, bool scientific) {
  const std::size_t used = std::min(Count(count), entries.size());
  for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
    std::array<double, 3> max{-1e28, -1e28, -1e28}, min{1e28, 1e28, 1e28};
    for (std::size_t e = 0; e < used; ++e) {
      if (Count(n - 1) >= entries[e].size()) continue;
      const auto& v = entries[e][Count(n - 1)];
      for (std::size_t k = 0; k < 3; ++k) {
        if (v[k] > max[k]) max[k] = v[k];
        if (v[k] < min[k]) min[k] = v[k];
      }
    }
    // The order must match the column heads of WriteSupportReactionEnvelope2D, a maximum before
    // its minimum for Fx, Fy and M.
    std::array<double, 6> values{max[0], min[0], max[1], min[1], max[2], min[2]};
    bool allZero = true;
    for (double& v : values) {
      // Rounding noise and negative zeros become plain zero here, so that the test below can
      // recognise a node without support forces and leave out its row.
      if (std::abs(v) < 1e-10) v = 0.0;
      allZero = allZero && v == 0.0;
    }
    if (allZero) continue;
    std::string row = Run(CourierNew, 10, RtfColour::Black) + FormatInt(n, 3) +
                      std::string(scientific ? 7 : 8, ' ');
    for (std::size_t k = 0; k < values.size(); ++k) {
      if (k > 0) row += ' ';
      row += scientific ? FormatFloat(values[k], FloatFmtE3) : FormatFixed(values[k], 10, 3);
    }
    out.WriteLine(row);
  }
}

void WriteRunHeading(const Job& job, const ProgramState& state, OutputTextFile& out,
                     bool FinalPass) {
  out.WriteLine(Run(TimesNewRoman, 10, RtfColour::Black));
  out.WriteLine(RtfParagraph());
  if (!FinalPass) {
    for (int i = 0; i < 3; ++i) out.WriteLine(RtfParagraph());
    out.WriteLine(Run(TimesNewRoman, 14, RtfColour::Black, true, false, true) + Text(2450));
  }
  // Plastic springs get their own line, independent of the two flags below, so a run can show that
  // line alone or together with one of the three others.
  const bool plasticSprings = PlasticSpringsPresent2D(job);
  if (NonLinearRun2D(job)) {
    out.WriteLine(RtfParagraph());
    const std::string red12 = Run(TimesNewRoman, 12, RtfColour::Red, true);
    if (job.GeomNonLinear && !job.PlasticHinges) out.WriteLine(red12 + Text(2451));
    if (!job.GeomNonLinear && job.PlasticHinges) out.WriteLine(red12 + Text(2452));
    if (job.GeomNonLinear && job.PlasticHinges) out.WriteLine(red12 + Text(2453));
    if (plasticSprings) out.WriteLine(red12 + Text(2454));
    if (job.PlasticHinges)
      out.WriteLine(Run(TimesNewRoman, 10, RtfColour::Black, true) +
                    Text(job.PlasticConnectionsOnly ? 2455 : 2456));
    out.WriteLine(Run(TimesNewRoman, 10, RtfColour::Black, false, false, true) + Text(2457) +
                  FormatInt(job.FailureBaseCase) + Text(2458));
    out.WriteLine(Run(TimesNewRoman, 10, RtfColour::Black) + Text(2459));
    // The factor line appears only when the loads were really scaled. The extra warning follows
    // when a failure calculation ended below its upper factor, for instance 1.5 with an upper
    // factor of 2.0, or when the structure is unstable.
    if (job.NonLinearFactor != 1.0) {
      out.WriteLine(red12 + Text(2460) + FormatFixed(job.NonLinearFactor, 8, 4));
      if ((job.FailureCalculation && job.NonLinearFactor < job.FailureUpperFactor) ||
          state.StructureUnstable)
        out.WriteLine(Run(TimesNewRoman, 10, RtfColour::Red, true) + Text(2461));
    }
  } else if (job.ThreadBeamsOn) {
    out.WriteLine(Run(TimesNewRoman, 12, RtfColour::Red, true) + Text(2462));
  }
  out.WriteLine(RtfParagraph());
}

// Reports two independent things: nodes and beams added at hinges between beam ends, and nodes
// whose rotational support was freed. Either part is left out when it has nothing to list.
void WritePlasticChanges(const Job& job, const ProgramState& state, OutputTextFile& out) {
  if (!job.PlasticHinges) return;
  const TEngineState2D& e = state.results.Engine2D;
  const std::string plain = Run(CourierNew, 10, RtfColour::Black);
  if (job.NodeCount != e.NodeCountAtStart) {
    out.WriteLine(Run(TimesNewRoman, 10, RtfColour::Black, true) + Text(2463));
    out.WriteLine(RtfParagraph() + Text(2464));
    out.WriteLine(RtfParagraph() + Text(2465));
    out.WriteLine(RtfParagraph());
    out.WriteLine(Run(CourierNew, 10, RtfColour::Blue, true) + Text(2466));
    out.WriteLine(Run(CourierNew, 10, RtfColour::Black, true) + Text(2467));
    const std::string units = UnitLine2D(ReportTable2D::AddedNodes, job.UnitSystem);
    if (!units.empty()) out.WriteLine(RtfParagraph() + units);
    out.WriteLine(RtfParagraph() + std::string(53, '-'));
    // InsertHingeNodes2D numbers new nodes after the existing ones, so everything past the
    // starting count was added. A start of 10 and a present count of 12 list nodes 11 and 12.
    for (std::int32_t n = std::max(e.NodeCountAtStart, 0) + 1; n <= job.NodeCount; ++n) {
      const std::array<double, 3> xy = Count(n - 1) < job.NodeCoords.size()
                                           ? job.NodeCoords[Count(n - 1)]
                                           : std::array<double, 3>{};
      out.WriteLine(plain + "  " + FormatInt(n, 3) + std::string(11, ' ') +
                    FormatFixed(xy[0], 9, 3) + std::string(10, ' ') + FormatFixed(xy[1], 9, 3));
    }
    out.WriteLine(RtfParagraph());
    out.WriteLine(Run(CourierNew, 10, RtfColour::Blue, true) + Text(2468));
    out.WriteLine(Run(CourierNew, 10, RtfColour::Black, true) + Text(2469));
    out.WriteLine(RtfParagraph() + std::string(30, '-'));
    // Added beams are found the same way, past the starting beam count. The parent beam, whose end
    // J has moved to the new node, is not listed again.
    for (std::int32_t b = std::max(e.BeamCountAtStart, 0) + 1; b <= job.BeamCount; ++b) {
      const std::array<NodeNumber, 2> nodes = Count(b - 1) < job.BeamNodes.size()
                                                  ? job.BeamNodes[Count(b - 1)]
                                                  : std::array<NodeNumber, 2>{};
      out.WriteLine(plain + FormatInt(b, 4) + std::string(6, ' ') + FormatInt(nodes[0], 4) +
                    std::string(7, ' ') + FormatInt(nodes[1], 4));
    }
    out.WriteLine(RtfParagraph());
  }
  // The support tables are indexed by the node number itself, unlike NodeCoords and BeamNodes
  // above, which use the number less one. A node counts as released when the third support entry
  // used in the calculation differs from the one in the job.
  std::vector<std::int32_t> released;
  for (std::int32_t n = 1; n <= job.NodeCount; ++n)
    if (Count(n) < job.CalcSupports.size() && Count(n) < job.NodeSupports.size() &&
        job.CalcSupports[Count(n)][2] != job.NodeSupports[Count(n)][2])
      released.push_back(n);
  if (released.empty()) return;
  out.WriteLine(Run(CourierNew, 10, RtfColour::Black, true) + Text(2470));
  out.WriteLine(plain + Text(1303));
  out.WriteLine(plain + "----------");
  for (const std::int32_t n : released) out.WriteLine(RtfParagraph() + FormatInt(n, 4));
}

// Count entries of NodeCount support-force triples, values kept.
void SizeReactions(std::vector<std::vector<std::array<double, 3>>>& reactions, std::int32_t count,
                   std::int32_t nodeCount) {
  reactions.resize(Count(count));
  for (auto& entry : reactions) entry.resize(Count(nodeCount));
}

bool RunOrReportFailed(const TEngineState2D& e, bool failed) {
  return failed || e.Failed || e.ElementFailed;
}

// Steps of the report up to its closing line. Returns false when the
// calculation failed on the way (no closing line then).
bool WriteReport(Job& job, ProgramState& state, UserInterface& ui, AppendedReport& report,
                 bool FinalPass, const bool& Failed, const ReportChoices& choices) {
  OutputTextFile& out = report.out;
  TEngineState2D& e = state.results.Engine2D;
  const bool nonLinear = NonLinearRun2D(job);
  WriteRunHeading(job, state, out, FinalPass);
  WritePlasticChanges(job, state, out);
  // The count starts again for this report. WritePlotInfoFile later takes its number of end-force
  // entries from it.
  e.EndForceStoreCount = 0;
  WriteLogLine(ui, state.LogToProgressWindow, Text(2471));
  // Built once and shared by all the case and combination tables below, so the beams and their
  // nodes must not change until the report is done.
  const TNodeBeamEnds2D nodeEnds = BuildNodeBeamEnds2D(job);
  // Every entry the envelopes run over exists, zero until a support-force
  // table fills it: an unreported case, or any case of a collapsed
  // structure, counts with no forces.
  SizeReactions(state.results.CaseReactions, job.BaseCaseCount, job.NodeCount);
  SizeReactions(state.results.CombinationReactions, job.CombinationCount, job.NodeCount);

  for (std::int32_t c = 0; c < job.BaseCaseCount; ++c) {
    // A nonlinear run reports its failure base case alone. That number counts from 1 and c from 0,
    // so failure base case 3 is reported at c = 2.
    e.CaseReported = !nonLinear || c == job.FailureBaseCase - 1;
    job.LoadCaseIndex = c;
    ComputeEndForces2D(job, state, ui, c);
    // Checked between the computation and the tables, so that no tables are written from failed
    // end forces. Failed keeps its value from entry during the report, while the two engine flags
    // can be raised on the way.
    if (RunOrReportFailed(e, Failed)) return false;
    if (e.CaseReported) {
      out.WriteLine(Run(TimesNewRoman, 14, RtfColour::Red, true, false, true) + Text(2472) +
                    FormatInt(c + 1));
      out.WriteLine(RtfParagraph());
      out.WriteLine(Run(TimesNewRoman, 10, RtfColour::Black, true) +
                    RtfText(Trimmed(ValueAt(job.BaseCaseTexts, c + 1))));
      out.WriteLine(RtfParagraph());
    }
    // Called for unreported cases too, where only the heading above is skipped; CaseReported has
    // to be set before this call. The case index counts from 0 here, whereas the combination call
    // further down passes a number from 1.
    WriteCaseResults2D(job, state, ui, out, nodeEnds, false, c, FinalPass);
    report.Flush();
  }
  // With a single case the maximum and minimum would both repeat its own table, so an envelope
  // starts at two cases.
  if (job.BaseCaseCount > 1) {
    WriteSupportReactionEnvelope2D(job, out, true, job.BaseCaseCount);
    WriteEnvelopeRows(job, out, state.results.CaseReactions, job.BaseCaseCount,
                      choices.Scientific);
  }

  // Combinations add up factored case results, which holds only for linear behaviour. Nonlinear
  // runs and runs with thread beams therefore get none.
  if (!nonLinear && !job.ThreadBeamsOn && job.CombinationCount > 0) {
    for (std::int32_t k = 1; k <= job.CombinationCount; ++k) {
      out.WriteLine(Run(TimesNewRoman, 14, RtfColour::Red, true, false, true));
      out.WriteLine(RtfParagraph() + Text(2473) + FormatInt(k));
      out.WriteLine(Run(TimesNewRoman, 10, RtfColour::Black, true));
      out.WriteLine(RtfParagraph() + RtfText(Trimmed(ValueAt(job.CombinationTexts, k))));
      out.WriteLine(RtfParagraph());
      std::string members = Run(TimesNewRoman, 12, RtfColour::Red, true) + Text(2474);
      const std::size_t j = Count(k - 1);
      if (j < job.CombinationSizes.size() && j < job.CombinationCases.size() &&
          j < job.CombinationFactors.size()) {
        // The stated size is capped by both lists, so a size of 3 with only two factors prints two
        // members and reads nothing past the end.
        const std::size_t count =
            std::min({Count(job.CombinationSizes[j]), job.CombinationCases[j].size(),
                      job.CombinationFactors[j].size()});
        for (std::size_t m = 0; m < count; ++m)
          members += " " + FormatInt(job.CombinationCases[j][m], 3) + "(*" +
                     FormatFixed(job.CombinationFactors[j][m], 7, 3) + ")";
      }
      out.WriteLine(members);
      // Clears the slot and adds the members; cases outside the job are passed over.
      FormCombination2D(job, state.results, k);
      // This must follow FormCombination2D, as each combination reuses the one slot and would
      // otherwise show the sums of the combination before it.
      WriteCaseResults2D(job, state, ui, out, nodeEnds, true, k, FinalPass);
      report.Flush();
    }
    if (job.CombinationCount > 1) {
      WriteSupportReactionEnvelope2D(job, out, false, job.CombinationCount);
      WriteEnvelopeRows(job, out, state.results.CombinationReactions, job.CombinationCount,
                        choices.Scientific);
      out.WriteLine(RtfParagraph());
    }
  }
  // Tells the reader why the job's combinations are absent from a run with thread beams.
  if (job.ThreadBeamsOn && job.CombinationCount > 0) {
    out.WriteLine(Run(TimesNewRoman, 10, RtfColour::Black, true) + Text(2475));
    out.WriteLine(RtfParagraph() + Text(2476));
    out.WriteLine(RtfParagraph());
  }
  // Only a pass that is not final, with design and stress calculation both on, leaves the document
  // open. In all other cases the closing line and the end of the rich text are written here.
  if (!(job.DesignOption.SwitchedOn && job.StressCalculation && !FinalPass)) {
    out.WriteLine(Run(TimesNewRoman, 12, RtfColour::Black, true) + Text(1775));
    out.WriteLine(RtfParagraph());
    EndRichText(out);
  }
  return true;
}

}  // namespace

// Writes only the head of the envelope; the caller adds the rows with WriteEnvelopeRows. Within
// this body the parameter Count hides the function of that name which the rest of the code uses
// for indices.
void WriteSupportReactionEnvelope2D(const Job& job, OutputTextFile& out, bool IsBaseCases,
                                    std::int32_t Count) {
  if (!IsBaseCases) out.WriteLine(RtfParagraph());
  out.WriteLine(Run(TimesNewRoman, 14, RtfColour::Black, true) + Text(4900));
  out.WriteLine(Run(TimesNewRoman, 10, RtfColour::Blue) + FormatInt(Count) + "  " +
                Text(IsBaseCases ? 54 : 56));
  // Written even when there is no spring remark, because it switches to the fixed-width font that
  // keeps the column heads below aligned.
  out.WriteLine(Run(CourierNew, 10, RtfColour::Black, true) +
                (job.SpringNodes.PlasticPresent ? Text(2419) : std::string()));
  out.WriteLine(RtfParagraph() + Text(1303) +
                "  FxMax       FxMin      FyMax      FyMin      MMax       MMin");
  const std::string units = UnitLine2D(ReportTable2D::SupportEnvelope, job.UnitSystem);
  if (!units.empty()) out.WriteLine(RtfParagraph() + units);
  out.WriteLine(RtfParagraph() +
                "--------+----------------------+---------------------+---------------------");
}

// Runs write inside AppendReport and takes an empty result as success. Failed is only ever raised
// here, never cleared, so an earlier failure survives a report that was written well.
void AppendReport2D(const std::string& OutputFileName, UserInterface& ui, bool& Failed,
                    const std::function<void(AppendedReport&)>& write) {
  const std::string writeError = AppendReport(OutputFileName, write);
  if (!writeError.empty()) {
    Failed = true;
    ShowReportWriteError(ui, OutputFileName, writeError);
  }
}

void WriteResults2D(Job& job, ProgramState& state, UserInterface& ui,
                    const std::string& OutputFileName, bool FinalPass, bool& Failed,
                    const ReportChoices& choices) {
  // What was written before a failed calculation stopped the report stays.
  AppendReport2D(OutputFileName, ui, Failed, [&](AppendedReport& report) {
    WriteReport(job, state, ui, report, FinalPass, Failed, choices);
  });
  // The end of the run, also after a failure, which it names.
  WriteEndOfRunLog(state, ui, Failed ? RunEndLine::NotCompleted : RunEndLine::Ready);
}

}  // namespace quorv
