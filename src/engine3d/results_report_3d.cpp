#include "engine3d/results_report_3d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine3d/beam_axes_3d.h"
#include "engine3d/case_results_3d.h"
#include "engine3d/earthquake_report_3d.h"
#include "engine3d/end_forces_3d.h"
#include "engine3d/load_vectors_3d.h"
#include "engine3d/report_tables_3d.h"
#include "engine3d/beam_result_services_3d.h"
#include "engine3d/result_store_3d.h"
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

using Reactions3D = std::vector<std::vector<std::array<double, 6>>>;

// At least `count` cases of NodeCount nodes, values kept.
void SizeReactions(Reactions3D& reactions, std::size_t count, std::int32_t nodeCount) {
  if (reactions.size() < count) reactions.resize(count);
  for (auto& entry : reactions)
    if (entry.size() < Count(nodeCount)) entry.resize(Count(nodeCount));
}

void WriteSelfWeightNotes(const Job& job, OutputTextFile& out, std::int32_t caseIndex) {
  if (caseIndex == 0 && job.SelfWeight) {
    out.WriteLine(RtfParagraph() + Text(3565));
    std::string axis;
    switch (job.GravityAxis3D) {
      case 'X':
      case 'x':
        axis = "X";
        break;
      case 'Y':
      case 'y':
        axis = "Y";
        break;
      case 'Z':
      case 'z':
        axis = "Z";
        break;
      default:
        break;
    }
    out.WriteLine(RtfParagraph() + Text(3566) + axis + Text(3567));
  } else {
    out.WriteLine(RtfParagraph() + Text(3568));
  }
}

void WriteSelfWeightTable(const Job& job, OutputTextFile& out) {
  WriteSelfWeightHeading3D(job, out);
  const double U = SelfWeightUnitFactor3D(job.UnitSystem);
  double total = 0.0;
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    double q = 0.0;
    if (Count(b - 1) < job.BeamProps.PropertyRows.size()) {
      const PropertyRow& row = job.BeamProps.PropertyRows[Count(b - 1)];
      q = std::abs(row[Prop3Area] * row[Prop3Density] * job.GravityAccel * U);
    }
    double L = 0.0;
    GetBeamLength3D(job, L, b);
    total += q * L;
    WriteSelfWeightRow3D(out, b, q, q * L);
  }
  WriteSelfWeightTotal3D(job, out, total);
}

// The envelope of the support forces over `count` cases: the force block,
// then the moment block, each only when some value of it exceeds 1e-10.
void WriteEnvelope(const Job& job, OutputTextFile& out, const Reactions3D& reactions,
                   std::size_t count, bool baseCases) {
  const std::size_t used = std::min(count, reactions.size());
  for (const std::size_t first : {std::size_t{0}, std::size_t{3}}) {
    bool any = false;
    for (std::size_t c = 0; c < used && !any; ++c)
      for (const auto& node : reactions[c])
        for (std::size_t k = first; k < first + 3; ++k) any = any || std::abs(node[k]) > 1e-10;
    if (!any) continue;
    WriteEnvelopeHeading3D(job, out, baseCases, first == 0, static_cast<std::int32_t>(count));
    for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
      std::array<double, 6> values{};
      for (std::size_t k = 0; k < 3; ++k) {
        double max = -1e28, min = 1e28;
        for (std::size_t c = 0; c < used; ++c) {
          if (Count(n - 1) >= reactions[c].size()) continue;
          const double v = reactions[c][Count(n - 1)][first + k];
          if (v > max) max = v;
          if (v < min) min = v;
        }
        values[2 * k] = max;
        values[2 * k + 1] = min;
      }
      bool allZero = true;
      for (double& v : values) {
        if (std::abs(v) < 1e-10) v = 0.0;
        allZero = allZero && v == 0.0;
      }
      if (allZero) continue;
      WriteEnvelopeRow3D(out, n, values);
    }
  }
}

// Combination `c` (1-based) as the factored sum of its cases in slot `s`.
// Lists its cases after text 2474, with no line end.
bool FormCombination(Job& job, Results& r, OutputTextFile& out, std::int32_t c, std::int64_t s,
                     const ModalResults3D& modal) {
  TEngineState3D& e = r.Engine3D;
  const std::int64_t forces = 12 * std::int64_t{job.BeamCount};
  const std::int64_t dofs = 6 * std::int64_t{job.NodeCount};
  for (std::int64_t v = 0; v < forces; ++v) SetBeamEndForce3D(job, r, s, v / 12, v % 12, 0.0);
  for (std::int64_t d = 0; d < dofs; ++d) SetNodeDisplacement3D(job, r, s, d, 0.0);
  const TAardbeving& quake = job.Earthquake;
  bool hasEarthquake = false;
  const std::size_t j = Count(c - 1);
  if (j >= job.CombinationSizes.size() || j >= job.CombinationCases.size() ||
      j >= job.CombinationFactors.size())
    return false;
  const std::size_t size = std::min({Count(job.CombinationSizes[j]), job.CombinationCases[j].size(),
                                     job.CombinationFactors[j].size()});
  for (std::size_t i = 0; i < size; ++i) {
    const std::int64_t m = job.CombinationCases[j][i];
    const double f = job.CombinationFactors[j][i];
    out.Write(RtfParagraph() + " " + FormatInt(m, 3) + "(*" + FormatFixed(f, 7, 3) + ")");
    const bool earthquake = quake.SwitchedOn && m == quake.EarthquakeCaseNo;
    if (earthquake) {
      hasEarthquake = true;
      out.WriteLine(RtfParagraph() + Text(4679) + ". " + Text(2026) + FormatInt(m));
    }
    // A case outside the filled slots would read the combination's own slot
    // or past the arrays.
    if (m < 1 || m > s) continue;
    for (std::int64_t d = 0; d < dofs; ++d)
      SetNodeDisplacement3D(
          job, r, s, d,
          GetNodeDisplacement3D(job, r, s, d) + f * GetNodeDisplacement3D(job, r, m - 1, d));
    if (earthquake) {
      for (std::int32_t b = 1; b <= job.BeamCount; ++b)
        for (std::int64_t end = 0; end < 2; ++end) {
          std::array<double, 6> v{};
          const double sign = end == 0 ? -f : f;
          for (std::int64_t k = 0; k < 6; ++k)
            v[Count(k)] = sign * modal.ModalEndForces3D(12 * std::int64_t{b - 1} + 6 * end + k);
          TransformLocalToGlobal3D(job, e, b, v);
          for (std::int64_t k = 0; k < 6; ++k)
            SetBeamEndForce3D(job, r, s, b - 1, 6 * end + k,
                              GetBeamEndForce3D(job, r, s, b - 1, 6 * end + k) + v[Count(k)]);
        }
    } else {
      for (std::int64_t v = 0; v < forces; ++v)
        SetBeamEndForce3D(job, r, s, v / 12, v % 12,
                          GetBeamEndForce3D(job, r, s, v / 12, v % 12) +
                              f * GetBeamEndForce3D(job, r, m - 1, v / 12, v % 12));
    }
  }
  return hasEarthquake;
}

void WriteReport(Job& job, ProgramState& state, UserInterface& ui, AppendedReport& report,
                 bool WriteEnd, const ModalResults3D& modal) {
  OutputTextFile& out = report.out;
  Results& r = state.results;
  TEngineState3D& e = r.Engine3D;
  e.EndForceCount3D = 0;
  BumpEndForceStoreVersion3D(r);
  const std::size_t baseEntries = Count(job.BaseCaseCount) + (job.Earthquake.SwitchedOn ? 1 : 0);
  SizeReactions(r.SupportReactionsBase3D, baseEntries, job.NodeCount);
  SizeReactions(r.SupportReactionsComb3D, Count(job.CombinationCount), job.NodeCount);

  // The beam ends at every node, gathered once for the support-force sums.
  const TNodeBeamEnds3D nodeEnds = BuildNodeBeamEnds3D(job, e.Renumbering.Order);

  out.WriteLine(RtfParagraph());
  out.WriteLine(RtfParagraph());
  out.WriteLine(Run(TimesNewRoman, 14, RtfColour::Black, true, false, true) + Text(2450));
  for (std::int32_t i = 0; i < job.BaseCaseCount; ++i) {
    e.LoadCaseIndex = i;
    job.LoadCaseIndex = i;
    BackSubstitute3D(job, r, ui);
    out.WriteLine(Run(CourierNew, 10, RtfColour::Black));
    out.WriteLine(RtfParagraph());
    out.WriteLine(Run(TimesNewRoman, 14, RtfColour::Red, true, false, true) + Text(3564) +
                  FormatInt(i + 1));
    out.WriteLine(Run(CourierNew, 10, RtfColour::Black));
    const std::string text = Trimmed(ValueAt(job.BaseCaseTexts, i + 1), " ");
    if (!text.empty()) out.WriteLine(RtfParagraph() + RtfText(text));
    WriteSelfWeightNotes(job, out, i);
    if (e.DesignChanged) WriteSelfWeightTable(job, out);
    WriteCaseResults3D(job, state, out, false, i, false, modal, &nodeEnds, &ui);
    report.Flush();
  }
  if (job.BaseCaseCount > 1)
    WriteEnvelope(job, out, r.SupportReactionsBase3D, Count(job.BaseCaseCount), true);

  if (job.Earthquake.SwitchedOn) {
    WriteEarthquakeReport3D(job, state, out, modal);
    report.Flush();
  }

  const std::int64_t slot = std::int64_t{job.BaseCaseCount} + e.ExtraCases3D;
  for (std::int32_t c = 1; c <= job.CombinationCount; ++c) {
    out.WriteLine(RtfParagraph());
    out.WriteLine(RtfParagraph());
    out.WriteLine(Run(TimesNewRoman, 14, RtfColour::Red, true, false, true) + Text(3569) +
                  FormatInt(c));
    out.WriteLine(Run(CourierNew, 9, RtfColour::Black));
    const std::string text = Trimmed(ValueAt(job.CombinationTexts, c), " ");
    if (!text.empty()) out.WriteLine(RtfParagraph() + RtfText(text));
    out.WriteLine(RtfParagraph());
    out.Write(RtfParagraph() + Text(2474));
    const bool hasEarthquake = FormCombination(job, r, out, c, slot, modal);
    e.LoadCaseIndex = static_cast<std::int32_t>(slot);
    job.LoadCaseIndex = e.LoadCaseIndex;
    WriteCaseResults3D(job, state, out, true, c, hasEarthquake, modal, &nodeEnds, &ui);
    report.Flush();
  }
  if (job.CombinationCount > 1)
    WriteEnvelope(job, out, r.SupportReactionsComb3D, Count(job.CombinationCount), false);

  out.WriteLine(RtfParagraph());
  out.WriteLine(RtfParagraph());
  if (WriteEnd) {
    out.WriteLine(Run(TimesNewRoman, 12, RtfColour::Black, true) + Text(1775));
    out.WriteLine(RtfParagraph());
    EndRichText(out);
  }
  report.Flush();
}

}  // namespace

void GetBeamLength3D(const Job& job, double& Length, std::int32_t Beam) {
  Length = 0.0;
  TBeamEnds3D e;
  if (Beam < 1 || !GetBeamEnds3D(job, Beam, e)) return;
  Length = std::hypot(e.XJ - e.XI, e.YJ - e.YI, e.ZJ - e.ZI);
}

bool WriteResultsReport3D(Job& job, ProgramState& state, UserInterface& ui,
                          const std::string& outputFile, bool WriteEnd,
                          const ModalResults3D& modal) {
  const std::string& fileName = outputFile.empty() ? state.OutputFileName : outputFile;
  AppendedReport report(fileName);
  std::string writeError = WriteReportPart(
      report, [&](AppendedReport& r) { WriteReport(job, state, ui, r, WriteEnd, modal); });
  try {
    CloseReport(report, writeError);
    if (!writeError.empty()) ShowReportWriteError(ui, fileName, writeError);
    WriteEndOfRunLog(state, ui, writeError.empty() ? RunEndLine::Ready : RunEndLine::NotCompleted);
  } catch (const std::exception&) {
    ui.WarningBeep();
    ui.Show(MessageKind::Warning, 4466, Text(4466));
  }
  return writeError.empty();
}

}  // namespace quorv
