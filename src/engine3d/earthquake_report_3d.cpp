#include "engine3d/earthquake_report_3d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine3d/beam_axes_3d.h"
#include "engine3d/report_tables_3d.h"
#include "engine3d/result_store_3d.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/rich_text.h"
#include "reports/report_text.h"

namespace quorv {

namespace {

using report::Count;
using report::CourierNew;
using report::FreeSupport;
using report::Run;
using report::TimesNewRoman;

// A support component below this is prescribed; one of at least FreeSupport is free.
constexpr double kPrescribedBelow = 1e20;

// The two lines of a beam (no eccentricity marks): end I, then end J.
void WriteBeamRow(const Job& job, OutputTextFile& out, std::int32_t beam,
                  const std::array<double, 12>& v) {
  const std::array<NodeNumber, 2> nodes = Count(beam - 1) < job.BeamNodes.size()
                                              ? job.BeamNodes[Count(beam - 1)]
                                              : std::array<NodeNumber, 2>{};
  std::array<double, 6> endI{}, endJ{};
  std::copy(v.begin(), v.begin() + 6, endI.begin());
  std::copy(v.begin() + 6, v.end(), endJ.begin());
  WriteBeamForceRow3D(out, beam, nodes[0], nodes[1], endI, endJ, false, false);
}

// The rows of one beam-force table, rounding noise set to 0 over the table.
void WriteBeamRows(const Job& job, OutputTextFile& out, std::vector<std::array<double, 12>> rows) {
  std::vector<std::array<double, 6>> ends(2 * rows.size());
  for (std::size_t b = 0; b < rows.size(); ++b)
    for (std::size_t k = 0; k < 12; ++k) ends[2 * b + k / 6][k % 6] = rows[b][k];
  WithoutNoise3D(ends);
  for (std::size_t b = 0; b < rows.size(); ++b) {
    for (std::size_t k = 0; k < 12; ++k) rows[b][k] = ends[2 * b + k / 6][k % 6];
    WriteBeamRow(job, out, static_cast<std::int32_t>(b + 1), rows[b]);
  }
}

void WriteAndFurther(OutputTextFile& out, const ModalResults3D& modal) {
  if (modal.EarthquakeModeCount() < modal.Max_Number_Eigenfrequencies())
    out.WriteLine(Run(TimesNewRoman, 10, RtfColour::Black) + Text(4797));
}

void WriteModalResults(const Job& job, OutputTextFile& out, const ModalResults3D& modal) {
  const std::int32_t modes = modal.EarthquakeModeCount();
  out.WriteLine(RtfParagraph());
  out.WriteLine(Run(TimesNewRoman, 14, RtfColour::Green, true, false, true) + "*** " + Text(4796));
  for (std::int32_t d = 0; d < 3; ++d) {
    out.WriteLine(Run(TimesNewRoman, 12, RtfColour::Red, true) + Text(4817) + Text(370 + d));
    for (std::int32_t m = 1; m <= modes; ++m) {
      out.WriteLine(RtfParagraph());
      out.WriteLine(Run(TimesNewRoman, 12, RtfColour::Blue) + Text(557) + FormatInt(m, 4));
      WriteBeamForceHeading3D(job, out);
      std::vector<std::array<double, 12>> rows(Count(job.BeamCount));
      for (std::int32_t b = 1; b <= job.BeamCount; ++b)
        for (std::int64_t k = 0; k < 12; ++k)
          rows[Count(b - 1)][Count(k)] =
              modal.ModeEndForcesByDirection3D(d, m, 12 * std::int64_t{b - 1} + k);
      WriteBeamRows(job, out, rows);
    }
    WriteAndFurther(out, modal);
    out.WriteLine(RtfParagraph());
  }

  out.WriteLine(RtfParagraph());
  out.WriteLine(Run(TimesNewRoman, 14, RtfColour::Green, true, false, true) + "*** " + Text(4815));
  for (std::int32_t m = 1; m <= modes; ++m) {
    out.WriteLine(Run(TimesNewRoman, 12, RtfColour::Blue) + Text(557) + FormatInt(m, 4));
    WriteTranslationHeading3D(job, out);
    report::NoiseFloor floor;
    for (std::int32_t n = 1; n <= job.NodeCount; ++n)
      for (std::int32_t k = 1; k <= 3; ++k) floor.Take(modal.ModeDisplacements3D(m, n, k));
    const auto shown = [&](std::int32_t n, std::int32_t k) {
      return ReportNumber3D(floor.Shown(modal.ModeDisplacements3D(m, n, k)), 10, 2);
    };
    for (std::int32_t n = 1; n <= job.NodeCount; ++n)
      out.WriteLine(Run(CourierNew, 9, RtfColour::Black) + FormatInt(n, 3) + std::string(9, ' ') +
                    shown(n, 1) + "  " + shown(n, 2) + "  " + shown(n, 3));
    out.WriteLine(RtfParagraph());
  }
  WriteAndFurther(out, modal);
  out.WriteLine(RtfParagraph());
}

void WriteCombinedDisplacements(const Job& job, OutputTextFile& out, const ModalResults3D& modal) {
  out.WriteLine(RtfParagraph());
  out.WriteLine(Run(TimesNewRoman, 12, RtfColour::Black, true) + Text(3551));
  out.WriteLine(Run(TimesNewRoman, 10, RtfColour::Green, true, true) + Text(4799));
  out.WriteLine(RtfParagraph() + Text(4800));
  out.WriteLine(RtfParagraph());
  WriteDisplacementHeading3D(job, out);
  constexpr double toDegrees = 180.0 / std::numbers::pi;
  std::vector<std::array<double, 6>> rows(Count(job.NodeCount));
  for (std::int32_t n = 1; n <= job.NodeCount; ++n)
    for (std::int64_t k = 0; k < 6; ++k)
      rows[Count(n - 1)][Count(k)] =
          modal.ModalDisplacements3D(6 * std::int64_t{n} + k) * (k < 3 ? 1.0 : toDegrees);
  WithoutNoise3D(rows);
  for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
    const std::array<double, 6>& u = rows[Count(n - 1)];
    out.WriteLine(RtfParagraph() + FormatInt(n, 4) + std::string(7, ' ') +
                  ReportNumber3D(u[0], 9, 5) + " " + ReportNumber3D(u[1], 9, 5) + " " +
                  ReportNumber3D(u[2], 9, 5) + "  " + ReportNumber3D(u[3], 9, 5) + " " +
                  ReportNumber3D(u[4], 9, 5) + " " + ReportNumber3D(u[5], 9, 5));
  }
}

void WriteCombinedBeamForces(const Job& job, OutputTextFile& out, const ModalResults3D& modal) {
  out.WriteLine(RtfParagraph());
  out.WriteLine(RtfParagraph());
  out.WriteLine(Run(TimesNewRoman, 12, RtfColour::Black, true) + Text(3552));
  out.WriteLine(Run(TimesNewRoman, 10, RtfColour::Green, true, true) + Text(4798));
  out.WriteLine(RtfParagraph() + Text(4821));
  WriteBeamForceHeading3D(job, out);
  std::vector<std::array<double, 12>> rows(Count(job.BeamCount));
  for (std::int32_t b = 1; b <= job.BeamCount; ++b)
    for (std::int64_t k = 0; k < 12; ++k) {
      const double f = modal.ModalEndForces3D(12 * std::int64_t{b - 1} + k);
      // The combined values carry no sign; end I is shown as the action on
      // the beam's other end.
      rows[Count(b - 1)][Count(k)] = k < 6 ? -f : f;
    }
  WriteBeamRows(job, out, rows);
}

bool IsSpringNode(const Job& job, std::int32_t node) {
  const std::size_t last =
      std::min(Count(job.SpringNodeCount),
               job.SpringNodes.Nodes.empty() ? std::size_t{0} : job.SpringNodes.Nodes.size() - 1);
  for (std::size_t j = 1; j <= last; ++j)
    if (job.SpringNodes.Nodes[j] == node) return true;
  return false;
}

std::array<double, 6> SupportsOf(const Job& job, std::int32_t node) {
  if (Count(node) < job.NodeSupports.size()) return job.NodeSupports[Count(node)];
  return {FreeMarker, FreeMarker, FreeMarker, FreeMarker, FreeMarker, FreeMarker};
}

// The support forces are the modal reactions as combined: the sum of the
// combined end forces at a node would claim a force where no support holds
// the node (the floor inertia of a free storey).
void WriteSupportForces(const Job& job, ProgramState& state, OutputTextFile& out,
                        const ModalResults3D& modal) {
  Results& r = state.results;
  // The earthquake case's own slot, also with generated moving-load cases.
  const std::int64_t slot = job.Earthquake.EarthquakeCaseNo - 1;
  out.WriteLine(Run(TimesNewRoman, 12, RtfColour::Black, true) + Text(2497));
  WriteSupportForceHeading3D(job, out);

  auto& reactions = r.SupportReactionsBase3D;
  for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
    const std::array<double, 6> supports = SupportsOf(job, n);
    const bool spring = IsSpringNode(job, n);
    const bool prescribed = std::any_of(supports.begin(), supports.end(),
                                        [](double c) { return c < kPrescribedBelow; });
    if (!prescribed && !spring) continue;
    std::array<double, 6> sum{};
    for (std::int32_t k = 0; k < 6; ++k)
      sum[Count(k)] = modal.ModalReactions3D(6 * std::int64_t{n} + k);
    for (double& v : sum)
      if (std::abs(v) < 0.00001) v = 0.0;
    if (Count(slot) < reactions.size() && Count(n - 1) < reactions[Count(slot)].size())
      reactions[Count(slot)][Count(n - 1)] = sum;
    if (std::any_of(sum.begin(), sum.end(), [](double v) { return v != 0.0; }))
      WriteSupportForceRow3D(out, n, sum);
    if (spring &&
        std::all_of(supports.begin(), supports.end(), [](double c) { return c >= FreeSupport; }))
      out.WriteLine(RtfParagraph() + Text(2501));
  }
}

}  // namespace

void WriteEarthquakeReport3D(Job& job, ProgramState& state, OutputTextFile& out,
                             const ModalResults3D& modal) {
  Results& r = state.results;
  TEngineState3D& s = r.Engine3D;
  const TAardbeving& quake = job.Earthquake;
  s.LoadCaseIndex = quake.EarthquakeCaseNo - 1;
  job.LoadCaseIndex = s.LoadCaseIndex;
  if (job.BaseCaseTexts.size() < Count(job.BaseCaseCount) + 2)
    job.BaseCaseTexts.resize(Count(job.BaseCaseCount) + 2);
  // The earthquake case's forces go to its own entry; the others are kept.
  const std::size_t cases = std::max(Count(job.BaseCaseCount) + 1,
                                     Count(std::max(job.Earthquake.EarthquakeCaseNo, 1)));
  if (r.SupportReactionsBase3D.size() < cases) r.SupportReactionsBase3D.resize(cases);
  for (auto& entry : r.SupportReactionsBase3D)
    if (entry.size() < Count(job.NodeCount)) entry.resize(Count(job.NodeCount));

  out.WriteLine(RtfParagraph());
  out.WriteLine(RtfParagraph());
  out.WriteLine(Run(TimesNewRoman, 14, RtfColour::Red, true, false, true) + Text(3564) +
                FormatInt(quake.EarthquakeCaseNo));
  out.WriteLine(Run(CourierNew, 10, RtfColour::Black));
  out.WriteLine(RtfParagraph() + Text(4633));
  out.WriteLine(Run(CourierNew, 8, RtfColour::Black, false, true) + Text(4674));

  if (quake.ExtendedOutput) WriteModalResults(job, out, modal);
  WriteCombinedDisplacements(job, out, modal);
  WriteCombinedBeamForces(job, out, modal);

  if (job.EccentricConnections3D) {
    out.WriteLine(RtfParagraph() + Text(2431));
    out.WriteLine(RtfParagraph());
  } else {
    out.WriteLine(RtfParagraph());
  }
  WriteSupportForces(job, state, out, modal);

  s.EarthquakeRemarkFlag = quake.SwitchedOn;
  if (s.EarthquakeRemarkFlag) {
    out.WriteLine(Run(TimesNewRoman, 10, RtfColour::Black, false, true) + Text(4670));
    out.WriteLine(RtfParagraph() + Text(4671));
  }
}

}  // namespace quorv
