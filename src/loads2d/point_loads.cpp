#include "loads2d/point_loads.h"

#include "loads2d/beam_load_checks.h"
#include "loads2d/distributed_loads.h"
#include "loads2d/load_records.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"

namespace quorv {

namespace {

const load_records::Fields<TStaafPuntBelasting>& PointFields() {
  static const load_records::Fields<TStaafPuntBelasting> fields{
      &TStaafPuntBelasting::Distance, &TStaafPuntBelasting::Size, &TStaafPuntBelasting::Angle};
  return fields;
}

}  // namespace

std::string PointLoadKind::Caption(bool plotOpen) const {
  return Text(plotOpen ? PlotCaptionText() : CaptionText());
}

std::vector<std::pair<std::string, std::string>> PointLoadKind::ValueHeaders(const Job& job) const {
  return {{"    Xp", "   [" + LengthUnitName(job) + "]"},
          {"    Fp", "   [" + ForceUnitName(job) + "]"},
          {Text(2293), Text(483)}};
}

std::string PointLoadKind::LengthUnit(const Job& job) const {
  return "  [" + LengthUnitName(job) + "]";
}

std::vector<std::string> PointLoadKind::SheetValueCaptions() const {
  return {"    Xp", "    Fp", Text(2293)};
}

std::vector<LoadKindSpec::SheetWidth> PointLoadKind::SheetColumnWidths() const {
  return {{"A1", "A65535", 9}, {"B1", "D65535", 13}, {"E1", "E65535", 7}};
}

void PointLoadKind::SizeModel(Job& job) const {
  load_records::SizeLists(job, job.PointLoadCounts, job.PointLoads);
}

void PointLoadKind::ReadModelCase(const Job& job, int caseIndex, WorkingLoadCase& out) const {
  load_records::ReadCase(job.PointLoadCounts, job.PointLoads, PointFields(), caseIndex, out);
}

void PointLoadKind::WriteModelCase(Job& job, int caseIndex, const WorkingLoadCase& in) const {
  SizeModel(job);
  load_records::WriteCase(job.PointLoadCounts, job.PointLoads, PointFields(), caseIndex, in);
}

bool PointLoadKind::CheckLoadRows(const Job& job, const WorkingLoadCase& loads,
                                  UserInterface& ui) const {
  WorkingLoadCase copy = loads;
  return CheckAndCorrectLoadRows(job, copy, ui);
}

bool PointLoadKind::CheckAndCorrectLoadRows(const Job& job, WorkingLoadCase& loads,
                                            UserInterface& ui) const {
  for (int k = 0; k < loads.Count; ++k) {
    bool fault = CorrectLoadBeam(job, loads, k, 411, ui);
    const int beam = loads.Beam[static_cast<std::size_t>(k)];
    const double xp = loads.Values[0][static_cast<std::size_t>(k)];
    const std::string at = Text(416) + FormatInt(beam) + Text(417) + FormatInt(k + 1) + Text(2294);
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

const PointLoadKind& PointLoads2D() {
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
  if (window_ && !window_->Closed()) window_->FormActivate();
  ui_.Show(MessageKind::Information, 1230, Text(1230));
}

}  // namespace quorv
