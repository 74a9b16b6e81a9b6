/*
 * Describes point loads to the shared 2D load grid and sets that grid's window up for them. One
 * constant kind object supplies columns, captions, units and the row check; PointLoads2D hands it
 * out and the window model passes it to its base class. Place, size and angle keep the same order
 * in the record fields, the headers and the working copy's value columns, so an index means the
 * same in all three. The generation model adds start values and labels, and brings the window up
 * to date when loads have been generated.
 */
#include "loads2d/point_loads.h"

#include "loads2d/beam_load_checks.h"
#include "loads2d/distributed_loads.h"
#include "loads2d/load_records.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"

namespace quorv {

namespace {

// The order of these members ties the model record to the value columns: the row check reads
// Values[0] as the place, so Distance has to stay first.
const load_records::Fields<TStaafPuntBelasting>& PointFields() {
  static const load_records::Fields<TStaafPuntBelasting> fields{
      &TStaafPuntBelasting::Distance, &TStaafPuntBelasting::Size, &TStaafPuntBelasting::Angle};
  return fields;
}

class PointLoadKind final : public load_records::RecordLoadKind<TStaafPuntBelasting> {
 public:
  PointLoadKind() : RecordLoadKind(&Job::PointLoadCounts, &Job::PointLoads, PointFields()) {}
  int Kind() const override { return 4; }
  int ValueColumnCount() const override { return 3; }  // Xp, Fp, angle
  int CaptionText() const override { return 2291; }
  int PlotCaptionText() const override { return 2290; }
  std::string Caption(bool plotOpen) const override {
    return Text(plotOpen ? PlotCaptionText() : CaptionText());
  }
  int HeadingText() const override { return 2296; }
  std::vector<std::pair<std::string, std::string>> ValueHeaders(const Job& job) const override {
    return {{"    Xp", "   [" + LengthUnitName(job) + "]"},
            {"    Fp", "   [" + ForceUnitName(job) + "]"},
            {Text(2293), Text(483)}};
  }
  std::string LengthUnit(const Job& job) const override {
    return "  [" + LengthUnitName(job) + "]";
  }
  std::vector<int> SheetCaptionTexts() const override { return {}; }
  std::vector<std::string> SheetValueCaptions() const override {
    return {"    Xp", "    Fp", Text(2293)};
  }
  std::vector<LoadKindSpec::SheetWidth> SheetColumnWidths() const override {
    return {{"A1", "A65535", 9}, {"B1", "D65535", 13}, {"E1", "E65535", 7}};
  }
  // A place must satisfy 0 <= Xp < beam length: on a beam of 5.000, 0.000 passes and 5.000 is
  // refused. The check stops at the first faulty row, so later rows are not looked at until that
  // one is put right. A case without loads passes.
  bool CheckAndCorrectLoadRows(const Job& job, WorkingLoadCase& loads,
                               UserInterface& ui) const override {
    for (int k = 0; k < loads.Count; ++k) {
      // Runs before the beam number is read, so that the messages and the length below belong to
      // the beam as corrected.
      bool fault = CorrectLoadBeam(job, loads, k, 411, ui);
      const int beam = loads.Beam[static_cast<std::size_t>(k)];
      const double xp = loads.Values[0][static_cast<std::size_t>(k)];
      const std::string at =
          Text(416) + FormatInt(beam) + Text(417) + FormatInt(k + 1) + Text(2294);
      if (xp < 0.0) {
        LoadCheckError(ui, 416, at + Text(2297));
        fault = true;
      }
      const double length = LoadBeamLength(job, beam);
      if (xp >= length) {
        LoadCheckError(ui, 416,
                       at + Text(2295) + FormatFixed(xp, 8, 3) + Text(538) + Text(539) +
                           FormatFixed(length, 8, 3) + LengthSuffix(job) + ")");
        fault = true;
      }
      if (fault) return false;
    }
    return true;
  }
};

}  // namespace

const LoadKindSpec& PointLoads2D() {
  static const PointLoadKind kind;
  return kind;
}

PointLoadWindowModel::PointLoadWindowModel(Job& job, ProgramState& state, UserInterface& ui,
                                           LoadWindowEnvironment env)
    : LoadGridWindowModel(job, state, ui, PointLoads2D(), env) {
  typingToWorkingCopy_ = true;
  readEveryRow_ = true;
  doubleClickWritesModel_ = false;
  markFromBeamOne_ = false;
  undoRepaints_ = false;
}

void PointLoadWindowModel::FormActivate() {
  if (Closed()) return;
  LoadGridWindowModel::FormActivate();
}

void PointLoadWindowModel::ShowBlankRow(int row) {
  // The base fills the row first; the beam cell is emptied afterwards so that nothing the base
  // writes there remains.
  LoadGridWindowModel::ShowBlankRow(row);
  grid_.SetCell(BeamColumn(), row, "");
}

// ---- Generation ---------------------------------------------------------------------------

PointGenerationModel::PointGenerationModel(const Job& job, UserInterface& ui,
                                           PointLoadWindowModel* window)
    : LoadGenerationModel(job, ui, window) {
  values = {FormatFixed(1.0, 8, 3), FormatFixed(0.0, 8, 3), FormatFixed(90.0, 8, 3)};
}

std::string PointGenerationModel::XpLabel() const { return "Xp [" + LengthUnitName(job_) + "]"; }

std::string PointGenerationModel::FpLabel() const { return "Fp [" + ForceUnitName(job_) + "]"; }

void PointGenerationModel::Generated() {
  // The window may be absent or already closed; the message is shown in either case.
  if (window_ && !window_->Closed()) window_->FormActivate();
  ui_.Show(MessageKind::Information, 1230, Text(1230));
}

}  // namespace quorv
