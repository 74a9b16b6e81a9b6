/*
 * Gives the shared 2D load grid its triangular kind: columns, captions, units, the columns the
 * conversion touches and the row check. TriangularLoads2D returns the one kind object, and the
 * window model hands it to its base class together with the job. The value columns are the top's
 * place, its intensity and the angle, and that order links the record fields, the headers, the
 * conversion lists and the check. The generation model supplies start values and labels, then
 * reactivates the window after generating.
 */
#include "loads2d/triangular_loads.h"

#include "loads2d/beam_load_checks.h"
#include "loads2d/distributed_loads.h"
#include "loads2d/load_records.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"

namespace quorv {

namespace {

// The check takes the top's place from Values[0] and the conversion lists name columns 0 and 1, so
// changing the order of these members would make them act on the wrong quantity.
const load_records::Fields<TStaafDriehoekBelasting>& TriangularFields() {
  static const load_records::Fields<TStaafDriehoekBelasting> fields{
      &TStaafDriehoekBelasting::Distance, &TStaafDriehoekBelasting::Size,
      &TStaafDriehoekBelasting::Angle};
  return fields;
}

class TriangularLoadKind final : public load_records::RecordLoadKind<TStaafDriehoekBelasting> {
 public:
  TriangularLoadKind()
      : RecordLoadKind(&Job::TriangularLoadCounts, &Job::TriangularLoads, TriangularFields()) {}
  int Kind() const override { return 3; }
  int ValueColumnCount() const override { return 3; }  // Xtop, Qtop, angle
  // The conversion divides the top's place and multiplies its intensity.
  std::vector<int> ConvertedColumns() const override { return {1}; }
  // Indices count the value columns only, with the beam column left out: 0 is the top's place and
  // 1 its intensity. The angle, column 2, is in neither list and stays as it is.
  std::vector<int> DividedColumns() const override { return {0}; }
  int CaptionText() const override { return 541; }
  int PlotCaptionText() const override { return 540; }
  std::string Caption(bool plotOpen) const override {
    return Text(plotOpen ? PlotCaptionText() : CaptionText());
  }
  int HeadingText() const override { return 542; }
  std::pair<std::string, std::string> BeamHeader() const override { return {Text(347), "    [-]"}; }
  std::vector<std::pair<std::string, std::string>> ValueHeaders(const Job& job) const override {
    return {{Text(532), "   [" + LengthUnitName(job) + "]"},
            {Text(535), " " + IntensityUnit(job)},
            {Text(533), Text(534)}};
  }
  std::string LengthUnit(const Job& job) const override {
    return "   [" + LengthUnitName(job) + "]";
  }
  std::vector<int> SheetCaptionTexts() const override { return {532, 535, 533}; }
  std::string SheetBeamCaption() const override { return Text(347); }
  std::vector<LoadKindSpec::SheetWidth> SheetColumnWidths() const override {
    return {{"A1", "A65535", 9}, {"C1", "D65535", 14}, {"E1", "E65535", 7}};
  }
  // The top has to lie strictly between the beam's ends: on a beam of 6.000, both 0.000 and 6.000
  // are refused while 0.001 and 5.999 pass. The end points are excluded on both sides, so a
  // triangle always has a rising and a falling part.
  bool CheckAndCorrectLoadRows(const Job& job, WorkingLoadCase& loads,
                               UserInterface& ui) const override {
    for (int k = 0; k < loads.Count; ++k) {
      // Comes before the beam number is read, so the length compared with the top is that of the
      // corrected beam.
      bool fault = CorrectLoadBeam(job, loads, k, 439, ui);
      const int beam = loads.Beam[static_cast<std::size_t>(k)];
      const double top = loads.Values[0][static_cast<std::size_t>(k)];
      const std::string at = Text(416) + FormatInt(beam) + Text(417) + FormatInt(k + 1) + Text(536);
      if (top <= 0.0) {
        LoadCheckError(ui, 416, at + Text(537));
        fault = true;
      }
      const double length = LoadBeamLength(job, beam);
      if (top >= length) {
        LoadCheckError(ui, 416,
                       at + " (Xd= " + FormatFixed(top, 8, 3) + Text(538) + Text(539) +
                           FormatFixed(length, 8, 3) + LengthSuffix(job) + ")");
        fault = true;
      }
      // Tested after all checks of the row, so a row with several faults gives all its messages
      // before the check ends.
      if (fault) return false;
    }
    return true;
  }
};

}  // namespace

// Column B keeps the spreadsheet's own width.
const LoadKindSpec& TriangularLoads2D() {
  static const TriangularLoadKind kind;
  return kind;
}

TriangularLoadWindowModel::TriangularLoadWindowModel(Job& job, ProgramState& state,
                                                     UserInterface& ui, LoadWindowEnvironment env)
    : LoadGridWindowModel(job, state, ui, TriangularLoads2D(), env) {
  typingToWorkingCopy_ = true;
  doubleClickWritesModel_ = false;
  markFromBeamOne_ = false;
}

void TriangularLoadWindowModel::ShowBlankRow(int row) {
  // The base has to run first, because the three cells below replace what it writes; the remaining
  // columns stay as the base left them.
  LoadGridWindowModel::ShowBlankRow(row);
  grid_.SetCell(1, row, "0");
  grid_.SetCell(2, row, "0");
  grid_.SetCell(3, row, GridReal(0.0, 7, 3));
}

// ---- Generation ---------------------------------------------------------------------------

TriangularGenerationModel::TriangularGenerationModel(const Job& job, UserInterface& ui,
                                                     TriangularLoadWindowModel* window)
    : LoadGenerationModel(job, ui, window) {
  // The place starts at 1.000 because zero would fail the row check; the start value suits beams
  // longer than that.
  values = {FormatFixed(1.0, 8, 3), FormatFixed(0.0, 8, 3), FormatFixed(90.0, 8, 3)};
}

std::string TriangularGenerationModel::XtopLabel() const {
  return "Xd [" + LengthUnitName(job_) + "]";
}

// Intensity is force per length, so the units kN and m give "Qd [kN/m]".
std::string TriangularGenerationModel::QtopLabel() const {
  return "Qd [" + ForceUnitName(job_) + "/" + LengthUnitName(job_) + "]";
}

// The typed-value record keeps what was typed: the rebuild leaves it alone.
void TriangularGenerationModel::Generated() {
  // The window model has no FormActivate of its own that turns a closed window away, so the test
  // is made here.
  if (window_ && !window_->Closed()) window_->FormActivate();
  ui_.Show(MessageKind::Information, 961, Text(961));
}

}  // namespace quorv
