/*
 * Describes concentrated moments on 2D beams to the shared load grid. One spec object without
 * fields moves a base case at a time between the job's parallel lists and a WorkingLoadCase, and
 * checks the rows against the beam lengths before they are accepted. The window model hands that
 * object to the generic grid window and sets three of its switches. The generation model supplies
 * start values and unit labels, and refreshes that window once a generation is done.
 */
#include "loads2d/moment_loads.h"

#include "loads2d/beam_load_checks.h"
#include "loads2d/distributed_loads.h"
#include "model/index_cast.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"

namespace quorv {

namespace {

// The order distance first, moment second is repeated in the headers, the sheet captions and both
// model transfers. Changing it in one place only would swap the two values.
class MomentLoadKind final : public LoadKindSpec {
 public:
  int Kind() const override { return 5; }
  int ValueColumnCount() const override { return 2; }  // Xm, M
  int CaptionText() const override { return 1605; }
  int PlotCaptionText() const override { return 1604; }
  std::string Caption(bool plotOpen) const override {
    return Text(plotOpen ? PlotCaptionText() : CaptionText());
  }
  int HeadingText() const override { return 1609; }
  std::pair<std::string, std::string> BeamHeader() const override { return {Text(347), "   [-]"}; }
  std::vector<std::pair<std::string, std::string>> ValueHeaders(const Job& job) const override {
    return {{"  Xm", " [" + LengthUnitName(job) + "]"}, {"  M", " [" + MomentUnitName(job) + "]"}};
  }
  std::string LengthUnit(const Job& job) const override {
    return "  [" + LengthUnitName(job) + "]";
  }
  std::vector<int> SheetCaptionTexts() const override { return {}; }
  std::vector<std::string> SheetValueCaptions() const override { return {"  Xm", "  M"}; }
  std::string SheetBeamCaption() const override { return Text(347); }
  int SheetNumberFormatLastColumn() const override { return 3; }
  std::vector<LoadKindSpec::SheetWidth> SheetColumnWidths() const override {
    return {{"A1", "A65535", 9}, {"B1", "C65535", 14}};
  }
  // Every moment this window stores carries no plastic mark: the marks are
  // set only on the copy a calculation works on.
  void SizeModel(Job& job) const override {
    // One list more than the number of base cases is kept, so 3 cases give the indexes 0 to 3.
    const std::size_t cases = ClampedIndex(job.BaseCaseCount) + 1;
    job.MomentLoadCounts.resize(cases);
    job.MomentLoads.resize(cases);
    for (std::size_t c = 0; c < cases; ++c) {
      auto& count = job.MomentLoadCounts[c];
      // A negative count is reset in the job itself, so that the count and the list length agree
      // afterwards.
      if (count < 0) count = 0;
      auto& rec = job.MomentLoads[c];
      rec.resize(ClampedIndex(count));
      rec.PlasticMark.assign(rec.size(), false);
    }
  }
  void ReadModelCase(const Job& job, int caseIndex, WorkingLoadCase& out) const override {
    // Emptied first, so a case index beyond the lists gives an empty case and not the rows of an
    // earlier read.
    out = WorkingLoadCase{};
    const auto c = ClampedIndex(caseIndex);
    if (c < job.MomentLoadCounts.size() && c < job.MomentLoads.size()) {
      const auto& rec = job.MomentLoads[c];
      // The stored count is limited to the rows present, which keeps the loop inside the lists: a
      // count of 5 with 3 rows gives 3, and a negative count gives 0.
      out.Count = std::clamp<std::int32_t>(job.MomentLoadCounts[c], 0,
                                           static_cast<std::int32_t>(rec.size()));
      out.Size(ValueColumnCount());
      for (std::size_t k = 0; k < ClampedIndex(out.Count); ++k) {
        out.Beam[k] = rec.Beam[k];
        out.Values[0][k] = rec.Distance[k];
        out.Values[1][k] = rec.Size[k];
      }
    }
    out.Size(ValueColumnCount());
  }
  void WriteModelCase(Job& job, int caseIndex, const WorkingLoadCase& in) const override {
    // This touches every case, not just the one written: rows are cut or padded to their counts
    // and the marks cleared. It also brings the lists up to the case count, so the check below
    // turns down only an index past them.
    SizeModel(job);
    const auto c = ClampedIndex(caseIndex);
    if (c >= job.MomentLoads.size()) return;
    const std::size_t n = ClampedIndex(in.Count);
    job.MomentLoadCounts[c] = in.Count;
    auto& rec = job.MomentLoads[c];
    rec.resize(n);
    for (std::size_t k = 0; k < n; ++k) {
      // The working lists may be shorter than the count. What is missing is stored as beam 0 or as
      // 0.0, so a count of 3 with two distances puts the third row at distance 0.0.
      const bool has = k < in.Beam.size();
      rec.Beam[k] = has ? SaturatedBeamNumber(in.Beam[k]) : 0;
      rec.Distance[k] = in.Values.size() > 0 && k < in.Values[0].size() ? in.Values[0][k] : 0.0;
      rec.Size[k] = in.Values.size() > 1 && k < in.Values[1].size() ? in.Values[1][k] : 0.0;
      rec.PlasticMark[k] = false;
    }
  }
  // Rows are checked from the top, and the first one with a fault ends the check after all
  // messages for that row. A corrected beam counts as a fault too, so the caller has to check
  // again before the rows pass.
  bool CheckAndCorrectLoadRows(const Job& job, WorkingLoadCase& loads,
                               UserInterface& ui) const override {
    for (int k = 0; k < loads.Count; ++k) {
      // A beam out of range is corrected and the position checked with it.
      bool fault = CorrectLoadBeam(job, loads, k, 439, ui);
      // Read after the correction, so the messages and the length lookup use the beam number as it
      // now stands.
      const int beam = loads.Beam[ClampedIndex(k)];
      const double xm = loads.Values[0][ClampedIndex(k)];
      const std::string at =
          Text(416) + FormatInt(beam) + Text(417) + FormatInt(k + 1) + Text(1606);
      if (xm < 0.0) {
        LoadCheckError(ui, 416, at + Text(1607));
        fault = true;
      }
      const double length = LoadBeamLength(job, beam);
      // The far end itself is refused: on a beam of 5.000 a position of 4.999 passes and 5.000
      // does not, while 0.0 is accepted.
      if (xm >= length) {
        LoadCheckError(
            ui, 416,
            at + Text(1608) + " (L= " + FormatFixed(length, 8, 3) + LengthSuffix(job) + ")");
        fault = true;
      }
      if (fault) return false;
    }
    return true;
  }
  bool HasGlobalColumn() const override { return false; }
  bool LimeBeamColumn() const override { return false; }
  bool TabSkipsBeamColumn() const override { return false; }
  std::string NodeHeader() const override { return "Kn."; }
  int SheetFirstRow() const override { return 2; }
};

}  // namespace

std::string MomentUnitName(const Job& job) { return ForceUnitName(job) + "." + LengthUnitName(job); }

const LoadKindSpec& MomentLoads2D() {
  // Built at the first call and kept until the program ends, so the reference held by a window
  // stays valid. Without fields, it carries nothing from one window to another.
  static const MomentLoadKind kind;
  return kind;
}

MomentLoadWindowModel::MomentLoadWindowModel(Job& job, ProgramState& state, UserInterface& ui,
                                             LoadWindowEnvironment env)
    : LoadGridWindowModel(job, state, ui, MomentLoads2D(), env) {
  typingToWorkingCopy_ = true;
  readEveryRow_ = true;
  markFromBeamOne_ = false;
}

void MomentLoadWindowModel::FormActivate() {
  // An activation that arrives after closing is dropped before the base class acts on it.
  if (Closed()) return;
  LoadGridWindowModel::FormActivate();
}

// ---- Generation ---------------------------------------------------------------------------

MomentGenerationModel::MomentGenerationModel(const Job& job, UserInterface& ui,
                                             MomentLoadWindowModel* window)
    : LoadGenerationModel(job, ui, window) {
  values = {FormatFixed(1.0, 8, 3), FormatFixed(0.0, 8, 3)};
}

std::string MomentGenerationModel::XmLabel() const { return "Xm [" + LengthUnitName(job_) + "]"; }

std::string MomentGenerationModel::MLabel() const { return "M [" + MomentUnitName(job_) + "]"; }

void MomentGenerationModel::Generated() {
  // The pointer may be null, and the window may have closed while the generation was open. The
  // message is shown in either case.
  if (window_ && !window_->Closed()) window_->RefreshGrid();
  ui_.Show(MessageKind::Information, 1220, Text(1220));
}

}  // namespace quorv
