/*
 * Describes block loads, which run from Xi to Xj along a beam with intensities Qi and Qj, to the
 * shared load grid, and supplies their window and generation models. The kind object gives the
 * base class the record fields, headings, units and row checks, and the window model is built on
 * that same object. A dropped wind value goes into the grid first and is then read back into the
 * working case. The value column order Xi, Qi, Xj, Qj, angle ties the field list, headings, checks
 * and drop together, so a change to it has to be made in all of them.
 */
#include "loads2d/block_loads.h"

#include "loads2d/beam_load_checks.h"
#include "loads2d/distributed_loads.h"
#include "loads2d/load_records.h"
#include "loads2d/load_window_services.h"
#include "model/cell_numbers.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/settings.h"

namespace quorv {

namespace {

// The place in this list is the value column number: 0 and 2 are the distances, 1 and 3 the sizes,
// 4 the angle.
const load_records::Fields<TStaafBlokBelasting>& BlockFields() {
  static const load_records::Fields<TStaafBlokBelasting> fields{
      &TStaafBlokBelasting::DistanceLeft, &TStaafBlokBelasting::SizeLeft,
      &TStaafBlokBelasting::DistanceRight, &TStaafBlokBelasting::SizeRight,
      &TStaafBlokBelasting::Angle};
  return fields;
}

class BlockLoadKind final : public load_records::RecordLoadKind<TStaafBlokBelasting> {
 public:
  BlockLoadKind() : RecordLoadKind(&Job::BlockLoadCounts, &Job::BlockLoads, BlockFields()) {}
  int Kind() const override { return 2; }
  int ValueColumnCount() const override { return 5; }  // Xi, Qi, Xj, Qj, angle
  // Only the intensities are named here; the places Xi and Xj go through DividedColumns, and the
  // angle is in neither list.
  std::vector<int> ConvertedColumns() const override { return {1, 3}; }
  std::vector<int> DividedColumns() const override { return {0, 2}; }
  int CaptionText() const override { return 479; }
  int PlotCaptionText() const override { return 478; }
  std::string Caption(bool plotOpen) const override {
    return Text(plotOpen ? PlotCaptionText() : CaptionText());
  }
  int HeadingText() const override { return 500; }
  std::pair<std::string, std::string> BeamHeader() const override { return {Text(347), "  [-]"}; }
  std::vector<std::pair<std::string, std::string>> ValueHeaders(const Job& job) const override {
    const std::string length = "  [" + LengthUnitName(job) + "]";
    const std::string intensity = "  " + IntensityUnit(job);
    return {{"   Xi", length},
            {"   Qi", intensity},
            {"   Xj", length},
            {"   Qj", intensity},
            {Text(482), Text(483)}};
  }
  std::string LengthUnit(const Job& job) const override { return " [" + LengthUnitName(job) + "]"; }
  std::vector<int> SheetCaptionTexts() const override { return {}; }
  std::vector<std::string> SheetValueCaptions() const override {
    return {"   Xi", "   Qi", "   Xj", "   Qj", Text(482)};
  }
  std::string SheetBeamCaption() const override { return Text(347); }
  int SheetNumberFormatLastColumn() const override { return 6; }
  // Rows are checked in order and the first faulty row ends the check, but all faults found in
  // that row are reported before it returns false.
  bool CheckAndCorrectLoadRows(const Job& job, WorkingLoadCase& loads,
                               UserInterface& ui) const override {
    const std::string unit = LengthSuffix(job);
    for (int k = 0; k < loads.Count; ++k) {
      const auto e = static_cast<std::size_t>(k);
      bool fault = CorrectLoadBeam(job, loads, k, 439, ui);
      // Read after CorrectLoadBeam, so the length and the messages below use the beam number as
      // that call leaves it.
      const int beam = loads.Beam[e];
      const double xi = loads.Values[0][e], xj = loads.Values[2][e];
      const double length = LoadBeamLength(job, beam);
      const std::string at = Text(416) + FormatInt(beam) + Text(417) + FormatInt(k + 1);
      const std::string beyond = Text(495) + " (L= " + FormatFixed(length, 8, 3) + unit + ")";
      // Captures `fault` by reference and does not return from the check, which is why one row can
      // give several messages.
      auto error = [&](const std::string& text) {
        LoadCheckError(ui, 416, at + text);
        fault = true;
      };
      if (xi < 0.0) error(Text(491) + Text(492));
      if (xj < 0.0) error(Text(493) + Text(494));
      // On a beam 5 m long, Xi = 5 is refused because a block must begin before node J, while Xj =
      // 5.004 still passes and 5.006 does not.
      if (xi >= length) error(Text(491) + beyond);
      // A block may end a little beyond node J; its begin may not.
      if (xj > 1.001 * length) error(Text(493) + beyond);
      // Equal places are refused too, so a block always has some length.
      if (xj <= xi)
        error(Text(493) + Text(496) + Text(497) + FormatFixed(xi, 8, 3) + unit + Text(498) +
              FormatFixed(xj, 8, 3) + unit);
      if (fault) return false;
    }
    return true;
  }
};

}  // namespace

const LoadKindSpec& BlockLoads2D() {
  // Built at the first call and kept until the program ends, so the references held by window
  // models stay valid.
  static const BlockLoadKind kind;
  return kind;
}

BlockLoadWindowModel::BlockLoadWindowModel(Job& job, ProgramState& state, UserInterface& ui,
                                           LoadWindowEnvironment env)
    : LoadGridWindowModel(job, state, ui, BlockLoads2D(), env) {
  doubleClickWritesModel_ = false;
  markFromBeamOne_ = false;
}

// Loads start at grid row 2, so the rows above take no drop. Without the wind window this accepts
// columns 0 to 3, but DropGeneratorValue itself acts only while that window is open.
bool BlockLoadWindowModel::AcceptsDrop(int col, int row) const {
  if (row < 2 || row >= grid_.RowCount()) return false;
  if (env_.drops.WindWindowOpen()) return col == ValueColumn(1) || col == ValueColumn(3);
  return col >= 0 && col <= 3;
}

void BlockLoadWindowModel::DropGeneratorValue(int col, int row) {
  if (!env_.drops.WindWindowOpen() || !AcceptsDrop(col, row)) return;
  grid_.SetCell(col, row, env_.drops.DragValueText());
  // A drop also replaces the row's angle, with 90 for a perpendicular value and 0 otherwise, and
  // clears its global flag.
  grid_.SetCell(ValueColumn(4), row, env_.drops.DragPerpendicular() ? "90" : "0");
  grid_.SetCell(GlobalColumn(), row, GridFlagText(false));
  // The places stay as the working copy holds them.
  SizeCurrent();
  WorkingLoadCase& w = working_[static_cast<std::size_t>(CurrentCase())];
  // Load k sits in grid row k + 2. The loop reads back each load that has a row, not just the one
  // dropped on, and stops at whichever runs out first, loads or rows.
  for (int k = 0; k < w.Count && k + 2 < grid_.RowCount(); ++k) {
    const auto e = static_cast<std::size_t>(k);
    const int r = k + 2;
    w.Beam[e] = CellBeam(grid_.Cell(BeamColumn(), r));
    for (int v : {1, 3, 4})
      w.Values[static_cast<std::size_t>(v)][e] = CellReal(grid_.Cell(ValueColumn(v), r));
    w.Global[e] = GridGlobalFlag(grid_.Cell(GlobalColumn(), r));
  }
  dragSource_ = false;
  if (AppSettings().SoundOnWarnings) ui_.BeepFor(MessageKind::Information);
}

// ---- Generation ---------------------------------------------------------------------------

BlockGenerationModel::BlockGenerationModel(const Job& job, UserInterface& ui,
                                           BlockLoadWindowModel* window)
    : LoadGenerationModel(job, ui, window) {
  first = "1";
  last = FormatInt(job.BeamCount);
  // Five boxes in column order: four zeros and an angle of 90. Left untouched, Xj equals Xi, which
  // CheckAndCorrectLoadRows refuses.
  values.assign(4, FormatFixed(0.0, 8, 3));
  values.push_back(FormatFixed(90.0, 8, 3));
}

// The labels are built from the job's units at each call, so they follow a change of unit system.
std::string BlockGenerationModel::XiLabel() const { return "Xi [" + LengthUnitName(job_) + "]"; }
std::string BlockGenerationModel::XjLabel() const { return "Xj [" + LengthUnitName(job_) + "]"; }
std::string BlockGenerationModel::QiLabel() const { return "Qi " + IntensityUnit(job_); }
std::string BlockGenerationModel::QjLabel() const { return "Qj " + IntensityUnit(job_); }

// The grid shows the generated loads at its next rebuild.
void BlockGenerationModel::Generated() { ui_.Show(MessageKind::Information, 959, Text(959)); }

}  // namespace quorv
