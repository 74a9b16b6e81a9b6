// The report of the 2D eigenfrequency analysis.
#include <array>

#include "dynamics/eigen_analysis_2d.h"
#include "dynamics/eigen_report_parts.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/report_file.h"
#include "model/rich_text.h"

namespace quorv {

namespace {

// The text of a node after its number, by the held components, and the
// values (X, Y and the rotation anticlockwise, 0 where held).
std::string NodeColumns2D(std::array<bool, 3> held, const std::array<double, 3>& v) {
  const auto V = [](double x) { return VectorComponent(x, 10); };
  const bool hx = held[0], hy = held[1], hr = held[2];
  // The tests go from most held to fewest, so a later one can leave out what earlier ones ruled
  // out: on the second line hx && hy already means a free rotation. With held {true, false, true}
  // the first two tests fail and the third gives 0, the Y value and 0.
  if (hx && hy && hr) return "           0            0            0";
  if (hx && hy) return "           0            0      " + V(v[2]);
  if (hx && hr) return "           0     " + V(v[1]) + "        0";
  if (hy && hr) return "   " + V(v[0]) + "         0            0";
  if (hx) return "           0     " + V(v[1]) + "  " + V(v[2]);
  if (hy) return "   " + V(v[0]) + "         0     " + V(v[2]);
  if (hr) return "   " + V(v[0]) + "  " + V(v[1]) + "        0";
  return "   " + V(v[0]) + "  " + V(v[1]) + "  " + V(v[2]);
}

}  // namespace

// Besides writing the listing, this fills state.results.ModeShapes for the modes it lists. It
// reads a.Vectors through a.RowOf, so it has to run before the arrays are freed, and DynWork must
// already hold the eigenvalues.
void WriteEigenfrequencyOutput(const Job& job, ProgramState& state, const EigenArrays& a,
                               const std::string& FileName, const ReportChoices& choices) {
  Results& r = state.results;
  AppendedReport report(FileName);
  report.Open();
  OutputTextFile& out = report.out;

  out.WriteLine(NewRun(SansSerifFont, 14, RtfColour::Red, false, true, true) + Text(556));
  out.WriteLine(NewRun(SansSerifFont, 10, RtfColour::Black, true, false) +
                Text(job.LumpedMassMatrix ? 4649 : 4648));
  out.WriteLine(RtfParagraph());
  out.WriteLine(RtfParagraph());

  const std::int32_t modes = ListedModes(state.EigenModeCount2D, a.DofCount);
  // Modes, nodes and components are all indexed from 1, so slot 0 of each stays zero and three
  // components need width 4. Two modes on three nodes give 3 x 4 x 4.
  SizeModeShapes(r.ModeShapes, modes, a.NodeCount, 4);
  for (std::int32_t j = 1; j <= modes; ++j) {
    out.WriteLine(NewRun(SansSerifFont, 12, RtfColour::Red, false, true) + Text(557) +
                  std::to_string(j));
    const bool withMass = !ModeWithoutMass(r.DynWork, j);
    WriteEigenvalueLines(out, r.DynWork[static_cast<std::size_t>(j - 1)], withMass,
                         choices.Scientific);
    if (!withMass) {
      out.WriteLine(NewRun(CourierFont, 10, RtfColour::Black, false, true) + Text(4334));
      // The shape of this mode keeps the zeros from SizeModeShapes, and its number j stays taken.
      continue;
    }
    out.WriteLine(NewRun(CourierFont, 10, RtfColour::Black, false, true) + Text(560));
    out.WriteLine(RtfParagraph() + Text(561));
    out.WriteLine(RtfParagraph() + "--------+-------------+-------------+-----------");
    out.WriteLine(RtfParagraph());
    for (std::int32_t k = 1; k <= a.NodeCount; ++k) {
      std::array<bool, 3> held{};
      std::array<double, 3> v{};
      for (int c = 0; c < 3; ++c) {
        // DOF numbers start at 1 with three to a node, so the rotation of node 2 is 3 * 1 + 2 + 1
        // = 6. A negative row marks a held component, which must not be used as an index into
        // a.Vectors.
        const std::int32_t row = a.RowOf(3 * std::int64_t{k - 1} + c + 1);
        held[static_cast<std::size_t>(c)] = row < 0;
        if (row >= 0) v[static_cast<std::size_t>(c)] = a.Vectors[row][j - 1];
      }
      // Clockwise inside the analysis, anticlockwise in the report.
      v[2] = -v[2];
      auto& shape = r.ModeShapes[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)];
      // The rotation is stored after its sign was turned, so ModeShapes and the printed line
      // agree, while a.Vectors keeps the clockwise value.
      for (int c = 0; c < 3; ++c) shape[static_cast<std::size_t>(c + 1)] = v[static_cast<std::size_t>(c)];
      out.WriteLine(SameRun(CourierFont, 10, RtfColour::Black, false) + "  " +
                    FormatInt(k, 3) + NodeColumns2D(held, v) + RtfParagraph());
    }
    out.WriteLine(RtfParagraph());
    out.WriteLine(RtfParagraph());
  }
  out.WriteLine(NewRun(CourierFont, 10, RtfColour::Black, false, true) + Text(562));
  out.WriteLine(RtfParagraph());
  EndRichText(out);
  report.Flush();
  report.Close();
}

}  // namespace quorv
