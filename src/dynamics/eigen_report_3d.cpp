// The listing of the 3D eigenfrequency analysis and the mode shapes it keeps.
#include <algorithm>
#include <array>
#include <cmath>

#include "dynamics/eigen_analysis_3d.h"
#include "dynamics/eigen_report_parts.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/report_file.h"
#include "model/rich_text.h"

namespace quorv {

namespace {

// The six components of node k in mode j: 0 where held.
std::array<double, 6> NodeComponents3D(const EigenArrays& a, std::int32_t j, std::int32_t k) {
  std::array<double, 6> v{};
  for (int c = 0; c < 6; ++c) {
    // Six DOFs to a node, numbered from 1: component c = 3 of node 2 is 6 * 1 + 3 + 1 = 10. The
    // product is formed in 64 bits, so a high node number cannot overflow it.
    const std::int32_t row = a.RowOf(6 * std::int64_t{k - 1} + c + 1);
    if (row >= 0) v[static_cast<std::size_t>(c)] = a.Vectors[row][j - 1];
  }
  return v;
}

// Component c goes to slot c + 1. The indexing is unchecked, so SizeModeShapes must have run with
// width 7 and with at least j modes and k nodes.
void StoreShape(ProgramState& state, std::int32_t j, std::int32_t k,
                const std::array<double, 6>& v) {
  auto& shape = state.results.ModeShapes[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)];
  for (int c = 0; c < 6; ++c) shape[static_cast<std::size_t>(c + 1)] = v[static_cast<std::size_t>(c)];
}

// Writes the listing and also stores the shapes of the listed modes, through state, while r only
// reads the eigenvalues. Opening, ending and closing the report is left to WriteEigenOutput3D.
void WriteListing(const Job& job, ProgramState& state, const EigenArrays& a, OutputTextFile& out,
                  bool earthquake, bool scientific) {
  const Results& r = state.results;
  out.WriteLine(RtfParagraph());
  out.WriteLine(RtfParagraph());
  out.WriteLine(NewRun(SansSerifFont, 14, earthquake ? RtfColour::Green : RtfColour::Red, false,
                       true, true) +
                Text(556));
  out.WriteLine(NewRun(SansSerifFont, 10, RtfColour::Black, true, false) +
                Text(job.LumpedMassMatrix ? 4649 : 4648));
  out.WriteLine(RtfParagraph());

  // The solver may have solved fewer modes than there are free DOFs, and a mode beyond those has
  // no vector to list. With 10 asked for, 600 DOFs and 8 solved, 8 are listed.
  const std::int32_t modes =
      ListedModes(state.EigenModeCount3D, std::min(a.DofCount, ModesSolved(a)));
  SizeModeShapes(state.results.ModeShapes, modes, a.NodeCount, 7);
  for (std::int32_t j = 1; j <= modes; ++j) {
    out.WriteLine(NewRun(SansSerifFont, 12, RtfColour::Blue, false, true) + Text(557) +
                  std::to_string(j));
    const bool withMass = !ModeWithoutMass(r.DynWork, j);
    WriteEigenvalueLines(out, r.DynWork[static_cast<std::size_t>(j - 1)], withMass, scientific);
    if (withMass) {
      out.WriteLine(NewRun(CourierFont, 9, RtfColour::Black, false, true) + Text(560));
      out.WriteLine(RtfParagraph() + Text(4333));
      out.WriteLine(RtfParagraph() +
                    "-------+-------------+-------------+------------+-------------+----------"
                    "----+-----------");
      for (std::int32_t k = 1; k <= a.NodeCount; ++k) {
        const std::array<double, 6> v = NodeComponents3D(a, j, k);
        StoreShape(state, j, k, v);
        std::string line =
            NewRun(CourierFont, 9, RtfColour::Black, false, false) + " " + FormatInt(k, 3) + "   ";
        for (int c = 0; c < 6; ++c) {
          const double x = v[static_cast<std::size_t>(c)];
          // Tiny remainders are cleared in the printed line only: 3e-30 is listed as zero, but
          // StoreShape has already kept it as it is.
          line += VectorComponent(std::abs(x) < 1e-28 ? 0.0 : x, 9);
          if (c < 5) line += "  ";
        }
        out.WriteLine(line);
      }
    } else {
      out.WriteLine(NewRun(CourierFont, 10, RtfColour::Black, false, true) + Text(4334));
    }
    // The empty paragraphs separate modes, so none follow the last one here.
    if (j < modes) {
      out.WriteLine(RtfParagraph());
      out.WriteLine(RtfParagraph());
    }
  }
  if (job.Earthquake.MaxEigenfrequencies > state.EigenModeCount3D)
    out.WriteLine(NewRun(TimesFont, 10, RtfColour::Black, false, false) + Text(4797));
  out.WriteLine(RtfParagraph());
}

}  // namespace

// An earthquake run needs the mode shapes whether or not a listing is wanted, so the file part can
// be skipped while the storing below cannot. Without an earthquake, the shapes stored by
// WriteListing are the final ones.
void WriteEigenOutput3D(const Job& job, ProgramState& state, const EigenArrays& a,
                        const std::string& FileName, const ReportChoices& choices) {
  const bool earthquake = job.Earthquake.SwitchedOn;
  if (!earthquake || job.Earthquake.ExtendedOutput) {
    AppendedReport report(FileName);
    report.Open();
    WriteListing(job, state, a, report.out, earthquake, choices.Scientific);
    // In an earthquake run the listing is left without its closing text and without EndRichText,
    // so the rich text in the file is still unended on return.
    if (!earthquake) {
      report.out.WriteLine(NewRun(CourierFont, 10, RtfColour::Black, false, true) + Text(562));
      report.out.WriteLine(RtfParagraph());
      EndRichText(report.out);
    }
    report.Flush();
    report.Close();
  }
  if (!earthquake) return;
  // The modal response takes every mode with mass that was solved: all of
  // them, or the lowest of a frame too large for that.
  const std::int32_t solved = std::min(a.DofCount, ModesSolved(a));
  // This throws away the shapes WriteListing stored and makes room for every solved mode. With 10
  // modes listed and 200 solved, the store grows from 11 to 201 rows, and modes 1 to 10 are filled
  // again.
  SizeModeShapes(state.results.ModeShapes, solved, a.NodeCount, 7);
  for (std::int32_t j = 1; j <= solved; ++j) {
    // A mode without mass keeps its row of zeros, so the later modes stay at their own index j.
    if (ModeWithoutMass(state.results.DynWork, j)) continue;
    for (std::int32_t k = 1; k <= a.NodeCount; ++k) StoreShape(state, j, k, NodeComponents3D(a, j, k));
  }
}

}  // namespace quorv
