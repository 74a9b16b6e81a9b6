/*
 * Describes distributed loads, with a size at each beam end and an angle, to the shared load grid,
 * and supplies the unit names, the window model and the generation window. ReadModelCase copies a
 * case from the job into a WorkingLoadCase and WriteModelCase copies it back, sizing the job's
 * lists first. The job's lists are kept at least one entry longer than their count. Generation
 * fills the working copy of the open window's current case and then activates that window.
 */
#include "loads2d/distributed_loads.h"

#include <algorithm>

#include "loadcases/load_case_services.h"
#include "loads2d/load_generation.h"
#include "loads2d/load_window_services.h"
#include "model/cell_numbers.h"
#include "model/index_cast.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/range_lists.h"

namespace quorv {

namespace {

// Rows 0 to 3 are the ISO systems, 4 to 9 the others. A number out of range is clamped: ISO number
// 6 becomes 4 and gives row 3, while number 3 outside ISO gives 4 + 3 - 1 = 6.
int UnitRow(const Job& job) {
  const int no = std::clamp<int>(job.UnitSystem.UnitNo, 1, job.UnitSystem.ISO_units ? 4 : 6);
  return job.UnitSystem.ISO_units ? no - 1 : 4 + no - 1;
}

class DistributedLoadKind final : public LoadKindSpec {
 public:
  int Kind() const override { return 1; }
  int ValueColumnCount() const override { return 3; }  // Di, Dj, angle
  std::vector<int> ConvertedColumns() const override { return {0, 1}; }
  int CaptionText() const override { return 2957; }
  int PlotCaptionText() const override { return 2958; }
  int HeadingText() const override { return 2952; }
  std::vector<std::pair<std::string, std::string>> ValueHeaders(const Job& job) const override {
    const std::string unit = "  [" + ForceUnitName(job) + "/" + LengthUnitName(job) + "]";
    return {{Text(2959), unit}, {Text(2960), unit}, {Text(482), Text(483)}};
  }
  std::string LengthUnit(const Job& job) const override {
    return "  [" + LengthUnitName(job) + "]";
  }
  std::vector<int> SheetCaptionTexts() const override { return {2959, 2960, 482}; }
  void SizeModel(Job& job) const override {
    // One case more than the count, so case 0 exists even in a job without base cases;
    // PrepareDistributedCaseForWizards relies on that.
    const std::size_t cases = ClampedIndex(job.BaseCaseCount) + 1;
    job.DistributedLoadCounts.resize(cases);
    job.DistributedLoads.resize(cases);
    for (std::size_t c = 0; c < cases; ++c) {
      auto& count = job.DistributedLoadCounts[c];
      if (count < 0) count = 0;
      // A damaged job may carry shorter lists than its count: sized, contents kept.
      if (job.DistributedLoads[c].size() < ClampedIndex(count) + 1)
        job.DistributedLoads[c].resize(ClampedIndex(count) + 1);
    }
  }
  void ReadModelCase(const Job& job, int caseIndex, WorkingLoadCase& out) const override {
    out = WorkingLoadCase{};
    const auto c = ClampedIndex(caseIndex);
    if (c < job.DistributedLoadCounts.size() && c < job.DistributedLoads.size()) {
      const auto& rec = job.DistributedLoads[c];
      // The count is limited to the length of the list, so a count of 12 over 8 stored entries
      // reads 8 and never runs past the end.
      out.Count = std::clamp<std::int32_t>(job.DistributedLoadCounts[c], 0,
                                           static_cast<std::int32_t>(rec.size()));
      out.Size(ValueColumnCount());
      for (std::size_t k = 0; k < ClampedIndex(out.Count); ++k) {
        out.Beam[k] = rec.Beam[k];
        out.Values[0][k] = rec.SizeI[k];
        out.Values[1][k] = rec.SizeJ[k];
        out.Values[2][k] = rec.Angle[k];
        out.Global[k] = rec.Global[k];
      }
    }
    // Needed for a case the job does not hold: the result is then an empty case that still has its
    // value columns.
    out.Size(ValueColumnCount());
  }
  void WriteModelCase(Job& job, int caseIndex, const WorkingLoadCase& in) const override {
    SizeModel(job);
    const auto c = ClampedIndex(caseIndex);
    // A case beyond the sized lists is dropped without a message.
    if (c >= job.DistributedLoads.size()) return;
    const std::size_t n = ClampedIndex(in.Count);
    job.DistributedLoadCounts[c] = in.Count;
    auto& rec = job.DistributedLoads[c];
    rec.resize(n + 1);
    for (std::size_t k = 0; k <= n; ++k) {
      // Entry n is the spare one, so 3 loads fill entries 0 to 3. Rows missing from the working
      // case become zeros. Only the length of Beam is tested, so Values and Global must be at
      // least as long.
      const bool has = k < in.Beam.size();
      rec.Beam[k] = has ? SaturatedBeamNumber(in.Beam[k]) : 0;
      rec.SizeI[k] = has ? in.Values[0][k] : 0.0;
      rec.SizeJ[k] = has ? in.Values[1][k] : 0.0;
      rec.Angle[k] = has ? in.Values[2][k] : 0.0;
      rec.Global[k] = has && in.Global[k];
    }
  }
  // Only checks; no row is changed. A beam number out of range stops at that row with false,
  // whereas a load on a thread beam gives a warning and the check goes on.
  bool CheckAndCorrectLoadRows(const Job& job, WorkingLoadCase& loads,
                               UserInterface& ui) const override {
    for (int k = 0; k < loads.Count; ++k) {
      const std::int32_t beam = loads.Beam[ClampedIndex(k)];
      const std::string row = FormatInt(k + 1, 3);
      if (beam < 1) {
        WarningBeep(ui);
        ui.Show(MessageKind::Error, 410, Text(410) + row + Text(656));
        return false;
      }
      if (beam > job.BeamCount) {
        WarningBeep(ui);
        ui.Show(MessageKind::Error, 410, Text(410) + row + Text(412) + FormatInt(job.BeamCount, 3));
        return false;
      }
      // The size test has to come before the lookup: beam 5 reads entry 4 and needs five entries.
      // A beam beyond the list counts as no thread beam.
      if (job.ThreadBeamsOn && ClampedIndex(beam) <= job.BeamProps.ThreadBeams.size() &&
          job.BeamProps.ThreadBeams[ClampedIndex(beam - 1)].IsThread)
        ui.Show(MessageKind::Warning, 2961, Text(2961) + FormatInt(beam, 3) + Text(2962));
    }
    return true;
  }
};

}  // namespace

std::string LengthUnitName(const Job& job) {
  static const char* names[] = {"m", "mm", "m", "mm", "in", "ft", "yd", "in", "ft", "yd"};
  return names[UnitRow(job)];
}

std::string ForceUnitName(const Job& job) {
  // Must keep the row order of LengthUnitName, since both are indexed by UnitRow: row 3 is N with
  // mm, row 8 is cwt with ft.
  static const char* names[] = {"kN", "kN", "N", "N", "lb", "lb", "lb", "cwt", "cwt", "cwt"};
  return names[UnitRow(job)];
}

const LoadKindSpec& DistributedLoads2D() {
  static const DistributedLoadKind kind;
  return kind;
}

void PrepareDistributedCaseForWizards(Job& job) {
  DistributedLoads2D().SizeModel(job);
  // Valid as an index only after SizeModel has run. The case index is clamped, so one past the
  // last case lands on the last.
  const auto c = ClampedIndex(std::clamp(job.LoadCaseIndex, 0, std::max(job.BaseCaseCount - 1, 0)));
  const std::size_t n = ClampedIndex(job.BeamCount);
  job.DistributedLoadCounts[c] = job.BeamCount;
  auto& rec = job.DistributedLoads[c];
  // Entry i - 1 becomes the load of beam i, and loads beyond the beam count fall away. SizeI and
  // SizeJ are not written, so sizes stay by position: those in entry 0 now belong to beam 1,
  // whichever beam the entry named before.
  rec.resize(n + 1);
  for (std::size_t i = 1; i <= n; ++i) {
    rec.Beam[i - 1] = SaturatedBeamNumber(static_cast<std::int64_t>(i));
    rec.Angle[i - 1] = 90.0;
    rec.Global[i - 1] = true;
  }
}

DistributedLoadWindowModel::DistributedLoadWindowModel(Job& job, ProgramState& state,
                                                       UserInterface& ui,
                                                       LoadWindowEnvironment env)
    : LoadGridWindowModel(job, state, ui, DistributedLoads2D(), env) {}

void DistributedLoadWindowModel::AfterStore() {
  OpenWizardLoadPlot(env_.wizards, env_.plot, PlotBeamLoads, false);
}

bool DistributedLoadWindowModel::SnowWindButtonsEnabled() const {
  // A count box without a readable number counts as 0, which keeps the buttons off.
  return CountBoxDigits(CountBoxText()).value_or(0) >= 1;
}

// ---- Generation ---------------------------------------------------------------------------

DistributedGenerationModel::DistributedGenerationModel(Job& job, UserInterface& ui,
                                                       DistributedLoadWindowModel* window)
    : job_(job), ui_(ui), window_(window) {
  int count = 0;
  if (window_) count = window_->Working(window_->CurrentCase()).Count;
  // Proposes the last existing load: 4 when the case holds four loads, and 1 when it is empty or
  // there is no window.
  position = FormatInt(count > 0 ? count : 1, 3);
  first = "1";
  last = FormatInt(job_.BeamCount);
  qi = FormatFixed(0.0, 8, 3);
  qj = FormatFixed(0.0, 8, 3);
  angle = FormatFixed(90.0, 8, 3);
  if (window_) window_->generationOpen = true;
}

std::string DistributedGenerationModel::QiLabel() const {
  return "Qi [" + ForceUnitName(job_) + "/" + LengthUnitName(job_) + "]";
}

std::string DistributedGenerationModel::QjLabel() const {
  return "Qj [" + ForceUnitName(job_) + "/" + LengthUnitName(job_) + "]";
}

std::string DistributedGenerationModel::AngleLabel() const { return Text(956); }

std::string DistributedGenerationModel::BeamCountLabel() const {
  return FormatInt(job_.BeamCount, 3);
}

bool DistributedGenerationModel::Generate() {
  // A closed window is treated like none: GenerateLoadRange then gets null for the working copy.
  const bool open = window_ && !window_->Closed();
  WorkingLoadCase* w = open ? &window_->MutableWorking(window_->CurrentCase()) : nullptr;
  // The 3 is the number of value columns, and the three texts follow their order Di, Dj, angle. A
  // false result ends here, before the window is activated or the success message is shown.
  if (!GenerateLoadRange(job_, ui_, w, 3, position, first, last, {qi, qj, angle})) return false;
  if (open) window_->FormActivate();
  ui_.Show(MessageKind::Information, 1251, Text(1251));
  return true;
}

}  // namespace quorv
