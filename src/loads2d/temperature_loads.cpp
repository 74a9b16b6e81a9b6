/*
 * Supplies the temperature kind of the shared 2D load grid, moves its loads between the job and a
 * working copy, and limits the window to as many loads as there are beams. SizeModel makes room in
 * the job, ReadModelCase copies a case out and WriteModelCase puts one back, sizing the job first.
 * The row check allows a beam one load only, and the count box and the spin button hold the count
 * to that limit. Cancel writes the cases saved at opening back through the same WriteModelCase.
 */
#include "loads2d/temperature_loads.h"

#include <algorithm>
#include <unordered_map>

#include "jobfile/spreadsheet_link.h"
#include "loadcases/load_case_services.h"
#include "loads2d/beam_load_checks.h"
#include "loads2d/distributed_loads.h"
#include "loads2d/load_window_services.h"
#include "model/cell_numbers.h"
#include "model/index_cast.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"

namespace quorv {

namespace {

// These three length units select F in the gradient unit; with any other length unit it reads °C.
bool Imperial(const Job& job) {
  const std::string l = LengthUnitName(job);
  return l == "in" || l == "ft" || l == "yd";
}

// The larger of the load count and the beam count, plus one: 3 loads on 10 beams need 11 entries,
// 12 loads on 10 beams need 13.
std::size_t Capacity(const Job& job, std::int32_t count) {
  return std::max(ClampedIndex(count), ClampedIndex(job.BeamCount)) + 1;
}

class TemperatureLoadKind final : public LoadKindSpec {
 public:
  int Kind() const override { return 6; }
  int ValueColumnCount() const override { return 3; }  // mean, gradient, coefficient
  int CaptionText() const override { return 2624; }
  int PlotCaptionText() const override { return 2625; }
  int HeadingText() const override { return 2626; }
  std::vector<std::pair<std::string, std::string>> ValueHeaders(const Job& job) const override {
    return {{Text(2633), "   [°C]"},
            {Text(2634), TemperatureGradientUnit(job)},
            {Text(2635), "[1/°C]*1E-5"}};
  }
  std::string LengthUnit(const Job&) const override { return {}; }
  std::vector<int> SheetCaptionTexts() const override { return {2633, 2634, 2635}; }
  int SheetNumberFormatLastColumn() const override { return 4; }
  std::vector<LoadKindSpec::SheetWidth> SheetColumnWidths() const override {
    return {{"A1", "A65535", 9}, {"B1", "D65535", 14}};
  }
  // A case holds at least BeamCount + 1 entries, and more when its count is
  // larger (a job file, a generation or a paste): nothing is ever cut.
  void SizeModel(Job& job) const override {
    const std::size_t cases = ClampedIndex(job.BaseCaseCount) + 1;
    job.TemperatureLoadCounts.resize(cases);
    job.TemperatureLoads.resizeCases(cases);
    for (std::size_t c = 0; c < cases; ++c) {
      auto& count = job.TemperatureLoadCounts[c];
      if (count < 0) count = 0;
      // The count has been raised to zero if it was negative, so the size is taken from a valid
      // number. With 3 loads and 10 beams an array of 20 entries stays at 20, since only arrays
      // shorter than 11 are resized.
      const std::size_t n = Capacity(job, count);
      // Never shorter than the count; entries past it are not loads.
      if (job.TemperatureLoads.Beams[c].size() < n || job.TemperatureLoads.Values[c].size() < n)
        job.TemperatureLoads.resizeLoads(c, n);
    }
  }
  // Starts from an empty copy, so a case index outside the job's arrays yields no loads instead of
  // what the caller's copy held before.
  void ReadModelCase(const Job& job, int caseIndex, WorkingLoadCase& out) const override {
    out = WorkingLoadCase{};
    const auto c = ClampedIndex(caseIndex);
    const auto& t = job.TemperatureLoads;
    if (c < job.TemperatureLoadCounts.size() && c < t.Beams.size() && c < t.Values.size()) {
      const auto stored = std::min(t.Beams[c].size(), t.Values[c].size());
      // The count is held to the shorter of the two arrays, so the loop below cannot read past
      // either: a count of 8 with 5 beams and 6 value rows stored gives 5.
      out.Count = std::clamp<std::int32_t>(job.TemperatureLoadCounts[c], 0,
                                           static_cast<std::int32_t>(stored));
      out.Size(ValueColumnCount());
      for (std::size_t k = 0; k < ClampedIndex(out.Count); ++k) {
        out.Beam[k] = t.Beams[c][k];
        for (std::size_t v = 0; v < 3; ++v) out.Values[v][k] = t.Values[c][k][v];
      }
    }
    out.Size(ValueColumnCount());
  }
  // Sizes the job first so that the case has a place to go; a case index still outside the arrays
  // is ignored.
  void WriteModelCase(Job& job, int caseIndex, const WorkingLoadCase& in) const override {
    SizeModel(job);
    const auto c = ClampedIndex(caseIndex);
    if (c >= job.TemperatureLoadCounts.size()) return;
    const std::size_t n = ClampedIndex(in.Count);
    job.TemperatureLoadCounts[c] = in.Count;
    auto& t = job.TemperatureLoads;
    // Sized again because the new count may need more room than the old one that SizeModel went
    // by. With 2 loads on 4 beams there are 5 entries: two are filled and three get beam 0 and
    // zero values, so no earlier load lingers behind the count.
    t.resizeLoads(c, Capacity(job, in.Count));
    for (std::size_t k = 0; k < t.Beams[c].size(); ++k) {
      const bool has = k < n && k < in.Beam.size();
      t.Beams[c][k] = has ? SaturatedBeamNumber(in.Beam[k]) : 0;
      for (std::size_t v = 0; v < 3; ++v)
        t.Values[c][k][v] =
            has && v < in.Values.size() && k < in.Values[v].size() ? in.Values[v][k] : 0.0;
    }
  }
  // Three passes (a repeated beam, a beam out of range, a zero coefficient);
  // the first message ends the check.
  bool CheckAndCorrectLoadRows(const Job& job, WorkingLoadCase& loads,
                               UserInterface& ui) const override {
    // The rows are only read here, never altered. Repeats are looked for first, so two rows that
    // both name beam 0 are reported as a repeat and not as out of range.
    const std::size_t n = ClampedIndex(loads.Count);
    // The first position whose beam comes again later is the first occurrence
    // of a beam counted twice or more.
    std::unordered_map<std::int32_t, int> seen;
    for (std::size_t k = 0; k < n; ++k) ++seen[loads.Beam[k]];
    // Goes by row order and not by the order of the map, which is unspecified. For beams 2, 5, 5,
    // 2 the message names beam 2, although the repeat of 5 comes sooner.
    for (std::size_t k = 0; k < n; ++k)
      if (seen[loads.Beam[k]] > 1) {
        LoadCheckError(ui, 2636, Text(2636) + FormatInt(loads.Beam[k]) + Text(2637));
        return false;
      }
    for (std::size_t k = 0; k < n; ++k) {
      const std::string row = FormatInt(static_cast<long long>(k) + 1, 3);
      if (loads.Beam[k] < 1) {
        LoadCheckError(ui, 410, Text(410) + row + Text(439));
        return false;
      }
      if (loads.Beam[k] > job.BeamCount) {
        LoadCheckError(ui, 410, Text(410) + row + Text(412) + FormatInt(job.BeamCount, 3));
        return false;
      }
    }
    for (std::size_t k = 0; k < n; ++k)
      if (loads.Values[2][k] == 0.0) {
        LoadCheckError(ui, 2638,
                       Text(2638) + FormatInt(static_cast<long long>(k) + 1, 3) + Text(656));
        return false;
      }
    return true;
  }
  bool HasGlobalColumn() const override { return false; }
  bool HasLengthColumn() const override { return false; }
  int SheetFirstRow() const override { return 2; }
  bool SheetNumberFormat() const override { return false; }
  bool LowersBeamInWorkingCopy() const override { return false; }
  // A stored coefficient of exactly 0 is shown, and kept, as 1.0.
  void PrepareShownEntry(WorkingLoadCase& w, int entry) const override {
    // The size tests make an entry outside the copy a no-op. The 1.0 goes into the working copy
    // itself, so an entry prepared here no longer fails the zero-coefficient pass of the row
    // check.
    const auto k = ClampedIndex(entry);
    if (w.Values.size() > 2 && k < w.Values[2].size() && w.Values[2][k] == 0.0)
      w.Values[2][k] = 1.0;
  }
};

}  // namespace

std::string TemperatureGradientUnit(const Job& job) {
  return std::string("  [") + (Imperial(job) ? "F" : "°C") + "/" + LengthUnitName(job) + "]";
}

const LoadKindSpec& TemperatureLoads2D() {
  static const TemperatureLoadKind kind;
  return kind;
}

TemperatureLoadWindowModel::TemperatureLoadWindowModel(Job& job, ProgramState& state,
                                                       UserInterface& ui, LoadWindowEnvironment env)
    : LoadGridWindowModel(job, state, ui, TemperatureLoads2D(), env) {
  typingToWorkingCopy_ = true;
  readEveryRow_ = true;
  selectionMarksBeam_ = false;
  pasteEnabled_ = true;
}

void TemperatureLoadWindowModel::FormActivate() {
  if (Closed()) return;
  LoadGridWindowModel::FormActivate();
}

void TemperatureLoadWindowModel::FormDeactivate() {
  if (Closed()) return;
  // A grid that has not been loaded holds no rows worth reading, and reading it back would put its
  // contents over the working copy.
  if (gridLoaded_) {
    ReadGridBack(false);
    WorkingLoadCase& w = working_[ClampedIndex(CurrentCase())];
    // Only lowers: with 10 beams, 14 becomes 10 while 0 stays 0. Lowering can make two rows name
    // the same beam, which the row check then reports.
    for (auto& beam : w.Beam) beam = std::min(beam, job_.BeamCount);
  }
  if (env_.plot.IsOpen()) env_.plot.Repaint();
}

// The text is corrected before the base class handles it, so with 10 beams a typed 12 reaches the
// base as 10. More loads than beams could not pass the row check, since each beam may occur once.
// Text that yields no number goes on to the base unchanged.
void TemperatureLoadWindowModel::CountBoxExit(bool modified) {
  if (modified) {
    const auto digits = CountBoxDigits(countBox_);
    if (digits && *digits > job_.BeamCount) {
      WarningBeep(ui_);
      ui_.Show(MessageKind::Error, 406, Text(406) + FormatInt(job_.BeamCount, 3) + Text(2632));
      countBox_ = FormatInt(job_.BeamCount, 3);
    }
  }
  LoadGridWindowModel::CountBoxExit(modified);
}

void TemperatureLoadWindowModel::SpinUp() {
  // At the beam count the button does nothing, which keeps the same limit as the count box without
  // a message.
  if (working_[ClampedIndex(CurrentCase())].Count >= job_.BeamCount) return;
  LoadGridWindowModel::SpinUp();
}

// The question on closing is switched off first, and the job is restored before Close runs. The
// loop is bounded by the snapshot as well as by the case count, so a case without a saved state is
// left as it is.
void TemperatureLoadWindowModel::Cancel() {
  askOnClose_ = false;
  for (int c = 0; c < job_.BaseCaseCount && ClampedIndex(c) < snapshot_.size(); ++c)
    kind_.WriteModelCase(job_, c, snapshot_[ClampedIndex(c)]);
  if (env_.chooser) env_.chooser->ClearOpenLoadKind();
  Close();
}

// ---- Generation ---------------------------------------------------------------------------

TemperatureGenerationModel::TemperatureGenerationModel(const Job& job, UserInterface& ui,
                                                       TemperatureLoadWindowModel* window)
    : LoadGenerationModel(job, ui, window) {
  values = {FormatFixed(0.0, 8, 3), FormatFixed(0.0, 8, 3), FormatFixed(0.0, 8, 3)};
}

std::vector<std::string> TemperatureGenerationModel::ValueLabels() const {
  return {Text(1247), Text(1248) + "[°C/" + LengthUnitName(job_) + "]", "Uitz. Coëff. [1/°C]*1E-5"};
}

// With no window, or a closed one, there is no grid to refresh and only the message appears.
void TemperatureGenerationModel::Generated() {
  if (window_ && !window_->Closed()) window_->RefreshGrid();
  ui_.Show(MessageKind::Information, 1249, Text(1249));
}

}  // namespace quorv
