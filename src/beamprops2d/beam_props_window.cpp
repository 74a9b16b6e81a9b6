/*
 * Keeps a job's beam data in step with the text grids that show it, and decides whether the input
 * is accepted. FormCreate sizes the arrays, takes the snapshot and fills the grids. ApplyPageRules
 * refills the selected page from the job and reads other grids back into it, so the job changes
 * while the window is open and RestoreSnapshot has to undo that. AcceptBeamProperties runs its
 * checks in a fixed order, linked by inputError_, and calls StoreAll if none refused. Cell texts
 * are rounded, so Read decides whether a cell still stands for the stored number.
 */
#include "beamprops2d/beam_props_window.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "design/code_data_checks.h"
#include "jobfile/spreadsheet_link.h"
#include "model/cell_numbers.h"
#include "model/design_list_entry.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/range_lists.h"
#include "model/settings.h"

namespace quorv {
namespace {

// A cell format: a fixed width and decimals, or an exponent pattern.
struct Fmt {
  // If a pattern is set it wins, and width and decimals are ignored.
  std::string_view pattern;
  int width = 0;
  int decimals = 0;
  std::string operator()(double x) const {
    return pattern.empty() ? FormatFixed(x, width, decimals) : FormatFloat(x, pattern);
  }
};

// A column has to be filled and read back with the same one of these formats. With a different one
// Read would take an untouched cell for typed input and store the rounded number.
constexpr Fmt kDensity{{}, 10, 3};
constexpr Fmt kEModulus{FloatFmtE3};
constexpr Fmt kSection{FloatFmtE4};  // Vi, Vj, section moduli
constexpr Fmt kWidth{{}, 7, 3};
constexpr Fmt kRatio{{}, 5, 3};
constexpr Fmt kStress{{}, 8, 3};
constexpr Fmt kShear{{}, 8, 5};
constexpr Fmt kConcrete{{}, 3, 0};
constexpr Fmt kSteel{{}, 4, 0};
constexpr Fmt kCover{{}, 6, 4};
constexpr Fmt kPlastic{FloatFmtE5};
constexpr Fmt kAlpha{{}, 8, 3};
constexpr Fmt kBeta{{}, 7, 4};
constexpr Fmt kZero{{}, 13, 10};

// A cell read back: one that still shows the model's value as the grid
// formats it keeps the value (the shown decimals would cut it); any other
// text converts by the cell rule, so a not-applicable text stores 0.
double Read(const std::string& text, double current, const Fmt& f) {
  // With kRatio a stored 1.23456 shows as 1.235. If the cell still says so, 1.23456 stays; if the
  // user typed 1.24, the texts differ and 1.24 is stored.
  return text == f(current) ? current : CellReal(text);
}

// Cuts spaces at both ends but no tabs or other white space. A text of spaces alone gives an empty
// string.
std::string Trimmed(std::string_view s) {
  const auto a = s.find_first_not_of(' ');
  if (a == std::string_view::npos) return {};
  const auto b = s.find_last_not_of(' ');
  return std::string(s.substr(a, b - a + 1));
}

// Array index of beam b, which counts from 1. Beam 0 would wrap round to a huge index, so callers
// stay at 1 or above. The Prismatic and DesignChangeable flags do not use this: they are indexed
// by b itself.
std::size_t Idx(int b) { return static_cast<std::size_t>(b - 1); }

// The largest count the count box takes from typing. Lists are never this
// long in practice; the limit keeps a slip of the finger (a row of nines)
// from sizing the lists to billions of entries.
// The beam number as the messages 652 to 682 write it.
std::string Padded(int b) { return FormatInt(b, 3); }

}  // namespace

// Builds the unit texts from a length and a force name. Metric unit 2 gives "[mm]", "[mm2]",
// "[mm4]", "[mm3]", " [kN/mm2]", "  [kN.mm]" and "  [kN]". Valid numbers are 1 to 4 for metric and
// 1 to 6 for imperial units; any other number gives empty texts.
UnitTexts UnitTextsFor(bool metric, int unitNo) {
  struct Row {
    const char *length, *mom, *force;
  };
  if (metric) {
    static const Row rows[] = {{"m", "kN", "kN"}, {"mm", "kN", "kN"}, {"m", "N", "N"},
                               {"mm", "N", "N"}};
    if (unitNo < 1 || unitNo > 4) return {};
    const Row& r = rows[unitNo - 1];
    const std::string l = r.length, f = r.force;
    return {"[" + l + "]",        "[" + l + "2]",           "[" + l + "4]",       "[" + l + "3]",
            " [" + f + "/" + l + "2]", "  [" + f + "." + l + "]", "  [" + f + "]"};
  }
  static const Row rows[] = {{"in", "lb", "lb"},   {"ft", "lb", "lb"},   {"yd", "lb", "lb"},
                             {"in", "cwt", "cwt"}, {"ft", "cwt", "cwt"}, {"yd", "cwt", "cwt"}};
  if (unitNo < 1 || unitNo > 6) return {};
  const Row& r = rows[unitNo - 1];
  const std::string l = r.length, f = r.force;
  return {"[" + l + "]",        "[" + l + "2]",           "[" + l + "4]",       "[" + l + "3]",
          " [" + f + "/" + l + "2]", "  [" + f + "." + l + "]", "  [" + f + "]"};
}

BeamPropsWindow::BeamPropsWindow(Job& job, UserInterface& ui, OwnedWindows& windows,
                                 SpreadsheetLink* link)
    : BeamPropsWindowBase(job, ui, 8, 2),
      windows_(windows),
      link_(link),
      general_(8, 2, 1, 2),
      stresses_(6, 2, 1, 2),
      shear_(3, 2, 1, 2),
      reinforcement_(5, 2, 1, 2),
      plastic_(7, 3, 1, 3),
      thread_(2, 1, 1, 1) {
  // The filters go by column. In the general grid columns 2 to 5 and 7 take numbers and column 1
  // takes free text.
  for (int c = 2; c <= 5; ++c) general_.SetColumnFilter(c, RealNumberChars);
  general_.SetColumnFilter(1, FreeTextChars());
  general_.SetTextColumn(1);
  general_.SetColumnFilter(7, RealNumberChars);
  for (int c = 1; c <= 5; ++c) stresses_.SetColumnFilter(c, RealNumberChars);
  for (int c = 1; c <= 2; ++c) shear_.SetColumnFilter(c, RealNumberChars);
  for (int c = 1; c <= 4; ++c) reinforcement_.SetColumnFilter(c, RealNumberChars);
  for (int c = 1; c <= 6; ++c) plastic_.SetColumnFilter(c, RealNumberChars);
  designList_.SetColumnFilter(1, FreeTextChars());
  designList_.SetTextColumn(1);
  for (int c = 2; c <= 6; ++c) designList_.SetColumnFilter(c, RealNumberChars);
  // The result tells the grid whether the cell may be selected; SelectDesignListCell refuses the
  // ratio column in some ways of check. The adjustable grid below accepts any cell.
  designList_.onSelectCell = [this](int col, int row) { return SelectDesignListCell(col, row); };
  adjustable_.onSelectCell = [this](int col, int row) {
    SelectAdjustableRow(col, row);
    return true;
  };
  general_.onGetEditText = [this](int col, int row) { GeneralGetEditText(col, row); };
  general_.onSetEditText = [this](int col, int row, const std::string& text) {
    GeneralSetEditText(col, row, text);
  };
  for (int p = 0; p < BeamPropsPageCount; ++p) titles_[static_cast<std::size_t>(p)] = Text(765 + p);
  WirePageControls();
}

bool BeamPropsWindow::Metric() const { return job_.UnitSystem.ISO_units; }

// The flag of beam b is at index b, and index 0 is unused. A beam beyond the end of the array
// counts as not prismatic.
bool BeamPropsWindow::Prismatic(int b) const {
  const auto& p = job_.BeamProps.Prismatic;
  return static_cast<std::size_t>(b) < p.size() && p[static_cast<std::size_t>(b)];
}

// Thread marks are stored at b - 1, unlike the prismatic flags. A beam without an entry is no
// thread.
bool BeamPropsWindow::Thread(int b) const {
  const auto& t = job_.BeamProps.ThreadBeams;
  return Idx(b) < t.size() && t[Idx(b)].IsThread;
}

bool BeamPropsWindow::AnyThread() const {
  for (int b = 1; b <= job_.BeamCount; ++b)
    if (Thread(b)) return true;
  return false;
}

// The way of check is kept in the job as two flags. Without ElasticStressCheck it is Eurocode 3,
// whatever the timber flag says; with it, the timber flag chooses between Eurocode 5 and the
// elastic check. ApplyWayOfCheck writes the flags by the same scheme.
int BeamPropsWindow::CurrentWay() const {
  if (!job_.ElasticStressCheck) return WayEurocode3;
  return job_.TimberCheckEC5 ? WayEurocode5 : WayElastic;
}

// Each way has its own buckling flag, so a change of way does not lose the choice made for
// another. The result is a reference, which lets ApplyBucklingCheck write through it.
bool& BeamPropsWindow::BucklingFlagOfWay(int way) {
  if (way == WayEurocode3) return job_.BucklingCheckEC3;
  if (way == WayEurocode5) return job_.BucklingCheckEC5;
  return job_.ElasticBucklingCheck;
}

// A cell outside the grid reads as 0, so in the checks a missing row behaves like one without
// input.
double BeamPropsWindow::GridValue(const InputGrid& grid, int col, int row) const {
  if (col < 0 || row < 0 || col >= grid.ColCount() || row >= grid.RowCount()) return 0.0;
  return CellReal(grid.Cell(col, row));
}

// The colours lie row by row, six to a row: column 3 of row 2 is element 15. Cells beyond the
// array are black.
TColour BeamPropsWindow::StressesColour(int col, int row) const {
  const auto i = static_cast<std::size_t>(row) * 6 + static_cast<std::size_t>(col);
  return i < stressesColours_.size() ? stressesColours_[i] : ColourBlack;
}

// Only the ratio, column 6, has colours of its own, one for each row.
TColour BeamPropsWindow::DesignListColour(int col, int row) const {
  if (col != 6) return ColourBlack;
  const auto i = static_cast<std::size_t>(row);
  return i < designListColours_.size() ? designListColours_[i] : ColourBlack;
}

void BeamPropsWindow::SetStressesColumnColour(int col, TColour colour) {
  // Since a row always takes six elements, resizing leaves the colours of existing rows in place
  // and makes new rows black.
  stressesColours_.resize(static_cast<std::size_t>(stresses_.RowCount()) * 6, ColourBlack);
  for (int r = 0; r < stresses_.RowCount(); ++r)
    stressesColours_[static_cast<std::size_t>(r) * 6 + static_cast<std::size_t>(col)] = colour;
}

// ---- Creation --------------------------------------------------------------------

void BeamPropsWindow::SizeArrays() {
  // One element more than there are beams, because Prismatic is indexed by the beam number itself.
  // Values of remaining beams survive the resize. PlasticData, ConcreteBeam and ThreadBeams are
  // not covered and are sized where they are used.
  const auto n = static_cast<std::size_t>(std::max(job_.BeamCount, 0));
  TStEig& p = job_.BeamProps;
  p.Descriptions.resize(n + 1);
  p.Prismatic.resize(n + 1);
  p.PropertyRows.resize(n + 1);
  p.ReinforcementRows.resize(n + 1);
}

// Copies the values that Cancel puts back. The arrays need at least n entries, so SizeArrays has
// to run first. The plastic data is copied in PlasticDefaults and the thread marks in FormCreate.
void BeamPropsWindow::TakeSnapshot() {
  const auto n = static_cast<std::size_t>(std::max(job_.BeamCount, 0));
  const TStEig& p = job_.BeamProps;
  snapshot_.props.assign(p.PropertyRows.begin(), p.PropertyRows.begin() + static_cast<long>(n));
  snapshot_.reinforcement.resize(n);
  // The four input values of a reinforcement row are its elements 1 to 4; the snapshot holds them
  // as 0 to 3.
  for (std::size_t i = 0; i < n; ++i)
    for (int c = 0; c < 4; ++c) snapshot_.reinforcement[i][static_cast<std::size_t>(c)] =
        p.ReinforcementRows[i][static_cast<std::size_t>(c + 1)];
  snapshot_.descriptions.assign(p.Descriptions.begin(),
                                p.Descriptions.begin() + static_cast<long>(n));
  snapshot_.prismatic = p.Prismatic;
}

// The order of the steps matters. The arrays are sized before the snapshot, and the snapshot is
// taken before ApplyPageRules, which already writes to the job. The undo histories are cleared
// after the filling, so that the user cannot undo the window's own texts.
void BeamPropsWindow::FormCreate() {
  TOntwerpOptie& design = job_.DesignOption;
  const int n = std::max(job_.BeamCount, 0);
  // 1. Flags and the values that Cancel puts back besides the snapshot.
  askOnClose_ = true;
  if (design.DesignListCount < 2) design.DesignListCount = 2;
  // While this is false, the warnings that test it stay silent, among them the SI-unit warning of
  // ApplyWayOfCheck.
  activated_ = false;
  plasticSwitchUsed_ = false;
  combinationCountAtOpening_ = job_.CombinationCount;
  plasticHingesAtOpening_ = job_.PlasticHinges;
  // 6, 7. Reinforcement box, row counts, generation buttons.
  controls_.reinforcementBox = job_.ReinforcementCalc;
  stresses_.SetRowCount(n + 2);
  shear_.SetRowCount(n + 2);
  controls_.generationEnabled = n > 0;
  // 8. Model arrays; a width not above 0 becomes 1.0.
  SizeArrays();
  for (int b = 1; b <= n; ++b) {
    // Corrected before the snapshot is taken, so Cancel also leaves 1.0 here and does not bring
    // back the unusable width.
    double& width = job_.BeamProps.PropertyRows[Idx(b)][PropWidth];
    if (!(width > 0.0)) width = 1.0;
  }
  // 9. Snapshot.
  TakeSnapshot();
  // Stays true for a job without beams.
  bool nonePrismatic = true;
  for (int b = 1; b <= n; ++b)
    if (Prismatic(b)) nonePrismatic = false;
  // 10. General page by job kind.
  staticLayout_ = job_.StaticCalculation;
  // The layout flag has to be known before the general grid is filled, because the headings of
  // columns 4 and 5 depend on it.
  controls_.gravityPanelVisible = staticLayout_;
  controls_.widthEqualVisible = staticLayout_ && nonePrismatic;
  // 11 to 14. The grids.
  RefreshGeneralGrid();
  FillStressesGrid();
  FillShearGrid();
  FillReinforcementGrid();
  // 15. Self weight.
  controls_.selfWeightBox = job_.SelfWeight;
  controls_.gravityVisible = job_.SelfWeight;
  if (job_.SelfWeight) controls_.gravityEdit = FormatFixed(job_.GravityAngle, 7, 3);
  // 16 to 18. Plastic hinges.
  controls_.plasticBox = job_.PlasticHinges;
  // Has to precede the filling of the plastic grid, so that the grid shows the defaults and not
  // zeros.
  PlasticDefaults();
  FillPlasticGrid();
  // 19. Adjustable beams.
  FillAdjustableGrid();
  // 20.
  controls_.plasticConnectionsOnly = job_.PlasticConnectionsOnly;
  // 21. The General page: refill it and write the other grids back.
  page_ = PageGeneral;
  // Reads the grids of the pages not selected back into the job. They have to be filled by now,
  // because the texts of unfilled cells would be taken for typed input.
  ApplyPageRules();
  // 23. Thread-like beams.
  job_.BeamProps.ThreadBeams.resize(static_cast<std::size_t>(n));
  // Thread marks get their own part of the snapshot here, after the array has one entry for each
  // beam.
  snapshot_.thread.resize(static_cast<std::size_t>(n));
  for (int b = 1; b <= n; ++b) snapshot_.thread[Idx(b)] = Thread(b);
  FillThreadGrid();
  // 24. Design list.
  RefreshDesignListGrid();
  controls_.designCount = FormatInt(design.DesignListCount, 3);
  controls_.designOnBox = design.SwitchedOn;
  controls_.smallerTooBox = design.SmallerBeamsToo;
  // 25, 26. Captions and the way of check.
  CheckDataCaptions();
  // Does nothing if the controls already show this way. The unconditional ApplyWayOfCheck further
  // down covers that case.
  SetWay(CurrentWay());
  if (controls_.bucklingBox) {
    controls_.codeDataLabelEnabled = controls_.codeDataButtonEnabled = true;
  } else if (controls_.way == WayElastic) {
    controls_.codeDataLabelEnabled = controls_.codeDataButtonEnabled = false;
  } else if (controls_.way == WayEurocode5) {
    controls_.codeDataLabelEnabled = controls_.codeDataButtonEnabled = true;
  }
  // 27. Applied structural code.
  controls_.appliedCode = job_.ConcreteByEurocode ? 0 : 1;
  // 28.
  ApplyWayOfCheck();
  // 29, 30.
  controls_.wayEnabled = job_.StressCalculation;
  controls_.stressBox = job_.StressCalculation;
  controls_.recalcEnabled = controls_.smallerTooEnabled = design.SwitchedOn;
  if (design.SwitchedOn) controls_.recalcBox = design.Recalculation;
  // 32, 33. Undo histories; the general grid records from its first edit on.
  for (InputGrid* g : {&general_, &stresses_, &shear_, &reinforcement_, &plastic_, &designList_})
    g->Undo().Clear();
  undoRecording_ = false;
  // 34, 36.
  page_ = PageGeneral;
  controls_.shiftedMomentLines = job_.ShiftedMomentLines;
  UpdateStatusLine();
  // Taken at the very end, when all controls have their opening state, so that RestoreSnapshot
  // returns to exactly that.
  TakeControlsSnapshot();
}

void BeamPropsWindow::FillGeneralHeaders() {
  const UnitTexts u = UnitTextsFor(Metric(), job_.UnitSystem.UnitNo);
  general_.SetCell(0, 1, Text(347));
  general_.SetCell(1, 0, Text(737));
  general_.SetCell(1, 1, Text(738));
  general_.SetCell(2, 0, Text(739));
  general_.SetCell(2, 1, Metric() ? "  [kg/m3]" : "  [lb/in3]");
  general_.SetCell(3, 0, Text(746));
  general_.SetCell(3, 1, u.eModulus);
  // In a static job columns 4 and 5 mean something else for a prismatic beam than for a tapered
  // one, so the headings give no unit and the legend lists the units instead. In other jobs they
  // are area and inertia throughout.
  if (staticLayout_) {
    general_.SetCell(4, 0, Text(742));
    general_.SetCell(4, 1, "    [..]");
    general_.SetCell(5, 0, Text(743));
    general_.SetCell(5, 1, "    [..]");
  } else {
    general_.SetCell(4, 0, Text(744));
    general_.SetCell(4, 1, "  " + u.area);
    general_.SetCell(5, 0, Text(745));
    general_.SetCell(5, 1, "  " + u.inertia);
  }
  general_.SetCell(6, 0, Text(740));
  general_.SetCell(7, 0, Text(741));
  general_.SetCell(7, 1, "  " + u.length);
  controls_.legendArea = Text(774) + u.area;
  controls_.legendInertia = Text(775) + u.inertia;
  controls_.legendHeightI = Text(776) + u.length;
  controls_.legendHeightJ = Text(777) + u.length;
}

// Rebuilds the whole general grid from the job, headings and width column included.
// RefillGeneralRows is the lighter version, which leaves those two alone.
void BeamPropsWindow::RefreshGeneralGrid() {
  if (inputError_) {
    // A refused OK keeps what the user typed for one more visit.
    inputError_ = false;
    return;
  }
  const int n = std::max(job_.BeamCount, 0);
  SizeArrays();
  general_.BeginFill();
  general_.SetRowCount(n + 2);
  FillGeneralHeaders();
  GeneralRows();
  for (int b = 1; b <= n; ++b) {
    PropertyRow& row = job_.BeamProps.PropertyRows[Idx(b)];
    const int r = b + 1;
    if (Prismatic(b)) {
      // Column 7 carries the not-applicable text for a prismatic beam. RefillStresses recognises
      // prismatic beams by this text, so the two have to use the same one.
      general_.SetCell(7, r, Text(747));
    } else {
      if (row[PropWidth] == 0.0) row[PropWidth] = 1.0;
      general_.SetCell(7, r, kWidth(row[PropWidth]));
    }
  }
  general_.EndFill();
  inputError_ = false;
}

// Writes headings and rows but does not set the row count; FormCreate has to do that before the
// call.
void BeamPropsWindow::FillStressesGrid() {
  const int n = std::max(job_.BeamCount, 0);
  const UnitTexts u = UnitTextsFor(Metric(), job_.UnitSystem.UnitNo);
  const std::string stressUnit = Metric() ? "  [N/mm2]" : "  [lb/in2]";
  stresses_.BeginFill();
  stresses_.SetCell(0, 0, Text(347));
  stresses_.SetCell(0, 1, "  [-]");
  stresses_.SetCell(1, 0, Text(854));
  stresses_.SetCell(1, 1, Text(855) + " " + u.modulus);
  stresses_.SetCell(2, 0, Text(854));
  stresses_.SetCell(2, 1, Text(856) + " " + u.modulus);
  stresses_.SetCell(3, 0, Text(844));
  stresses_.SetCell(3, 1, "  [-]");
  stresses_.SetCell(4, 0, Text(job_.TimberCheckEC5 ? 859 : 857));
  stresses_.SetCell(4, 1, stressUnit);
  stresses_.SetCell(5, 0, Text(job_.TimberCheckEC5 ? 860 : 858));
  stresses_.SetCell(5, 1, stressUnit);
  auto& concrete = job_.BeamProps.ConcreteBeam;
  concrete.resize(static_cast<std::size_t>(n));
  for (int b = 1; b <= n; ++b) {
    const PropertyRow& row = job_.BeamProps.PropertyRows[Idx(b)];
    const int r = b + 1;
    stresses_.SetCell(0, r, FormatInt(b, 4));
    if (Prismatic(b)) {
      stresses_.SetCell(1, r, kSection(row[PropModulusAbove]));
      stresses_.SetCell(2, r, kSection(row[PropModulusUnder]));
      stresses_.SetCell(4, r, kStress(row[PropMaxTension]));
      stresses_.SetCell(5, r, kStress(row[PropMaxCompression]));
    } else {
      stresses_.SetCell(1, r, Text(747));
      stresses_.SetCell(2, r, Text(747));
      // A tapered beam marked as concrete takes no stress limits while the reinforcement
      // calculation is on, so its two stress cells show the not-applicable text.
      const bool reinforced = job_.ReinforcementCalc && concrete[Idx(b)];
      stresses_.SetCell(4, r, reinforced ? Text(747) : kStress(row[PropMaxTension]));
      stresses_.SetCell(5, r, reinforced ? Text(747) : kStress(row[PropMaxCompression]));
    }
    // The stored ratio, so that the write-back of the creation keeps it.
    stresses_.SetCell(3, r, kRatio(row[PropWpWe]));
  }
  stresses_.EndFill();
}

void BeamPropsWindow::FillShearGrid() {
  const int n = std::max(job_.BeamCount, 0);
  shear_.BeginFill();
  shear_.SetCell(0, 0, Text(347));
  shear_.SetCell(0, 1, "  [-]");
  shear_.SetCell(1, 0, Text(861));
  shear_.SetCell(1, 1, "  [-]");
  shear_.SetCell(2, 0, Text(862));
  shear_.SetCell(2, 1, "  [-]");
  RefillShear();
  shear_.EndFill();
  (void)n;
}

// Sets the row count itself, so it also fits after the number of beams has changed. Two heading
// rows put beam b in row b + 1.
void BeamPropsWindow::RefillShear() {
  const int n = std::max(job_.BeamCount, 0);
  shear_.SetRowCount(n + 2);
  for (int b = 1; b <= n; ++b) {
    const PropertyRow& row = job_.BeamProps.PropertyRows[Idx(b)];
    shear_.SetCell(0, b + 1, FormatInt(b, 4));
    shear_.SetCell(1, b + 1, kShear(row[PropShearFactor]));
    shear_.SetCell(2, b + 1, kShear(row[PropPoisson]));
  }
}

void BeamPropsWindow::ReinforcementUnitRow() {
  const UnitTexts u = UnitTextsFor(Metric(), job_.UnitSystem.UnitNo);
  // The grade text depends on both the unit system and the concrete code, which makes four cases.
  const int grade = Metric() ? (job_.ConcreteByEurocode ? 754 : 755)
                             : (job_.ConcreteByEurocode ? 756 : 757);
  reinforcement_.SetCell(1, 1, Text(grade));
  reinforcement_.SetCell(2, 1, Metric() ? "FeB ... [N/mm2]" : "FeB ... [lb/in2]");
  reinforcement_.SetCell(3, 1, " " + u.length);
  reinforcement_.SetCell(4, 1, " " + u.length);
}

void BeamPropsWindow::FillReinforcementGrid() {
  const int n = std::max(job_.BeamCount, 0);
  reinforcement_.BeginFill();
  reinforcement_.SetRowCount(n + 2);
  reinforcement_.SetCell(0, 0, Text(347));
  reinforcement_.SetCell(0, 1, "  [-]");
  for (int c = 1; c <= 4; ++c) reinforcement_.SetCell(c, 0, Text(800 + c));
  ReinforcementUnitRow();
  ReinforcementRows(863);
  reinforcement_.EndFill();
}

// The beams' rows; a prismatic beam shows the not-applicable text `naText`.
void BeamPropsWindow::ReinforcementRows(int naText) {
  for (int b = 1; b <= job_.BeamCount; ++b) {
    const ReinforcementRow& row = job_.BeamProps.ReinforcementRows[Idx(b)];
    const int r = b + 1;
    reinforcement_.SetCell(0, r, FormatInt(b, 3));
    if (Prismatic(b)) {
      for (int c = 1; c <= 4; ++c) reinforcement_.SetCell(c, r, Text(naText));
    } else {
      // Columns 1 to 4 match elements 1 to 4 of the row. Element 0 does not appear in the grid.
      reinforcement_.SetCell(1, r, kConcrete(row[1]));
      reinforcement_.SetCell(2, r, kSteel(row[2]));
      reinforcement_.SetCell(3, r, kCover(row[3]));
      reinforcement_.SetCell(4, r, kCover(row[4]));
    }
  }
}

// Gives plastic data usable starting values. Without any data, forces start at 1.0e7 and the
// factors at 1; the moments start at 0 and are raised to 1.0e8 by the column rule below.
void BeamPropsWindow::PlasticDefaults() {
  const auto n = static_cast<std::size_t>(std::max(job_.BeamCount, 0));
  auto& data = job_.BeamProps.PlasticData;
  if (data.empty()) {
    data.assign(n, TPlasticData{0.0, 0.0, 1.0e7, 1.0e7, 1.0, 1.0});
  } else {
    data.resize(n);
  }
  // Copied before the zero columns are filled, so Cancel brings the zeros back.
  snapshot_.plastic = data;
  auto column = [&](double TPlasticData::*field, double value) {
    // A column gets its default only if every beam has 0 in it. Moments of 0 and 0 both become
    // 1.0e8, while 0 and 5.0e7 stay as they are, since one value shows that the column is in use.
    if (std::all_of(data.begin(), data.end(), [&](const TPlasticData& d) { return d.*field == 0.0; }))
      for (TPlasticData& d : data) d.*field = value;
  };
  column(&TPlasticData::PlastMomNodeI, 1.0e8);
  column(&TPlasticData::PlastMomNodeJ, 1.0e8);
  column(&TPlasticData::PlastForceNodeI, 1.0e8);
  column(&TPlasticData::PlastForceNodeJ, 1.0e8);
  column(&TPlasticData::Alpha, 1.0);
  column(&TPlasticData::Beta, 1.0);
}

void BeamPropsWindow::FillPlasticGrid() {
  const UnitTexts u = UnitTextsFor(Metric(), job_.UnitSystem.UnitNo);
  plastic_.BeginFill();
  plastic_.SetCell(1, 0, Text(864));
  plastic_.SetCell(3, 0, Text(864));
  plastic_.SetCell(2, 0, Text(865));
  plastic_.SetCell(4, 0, Text(865));
  plastic_.SetCell(0, 1, Text(347));
  plastic_.SetCell(1, 1, Text(866));
  plastic_.SetCell(2, 1, Text(866));
  plastic_.SetCell(3, 1, Text(867));
  plastic_.SetCell(4, 1, Text(867));
  plastic_.SetCell(5, 1, "Alpha");
  plastic_.SetCell(6, 1, "Beta");
  plastic_.SetCell(0, 2, "  [-]");
  plastic_.SetCell(1, 2, u.moment);
  plastic_.SetCell(2, 2, u.moment);
  plastic_.SetCell(3, 2, u.force);
  plastic_.SetCell(4, 2, u.force);
  plastic_.SetCell(5, 2, "  [-]");
  plastic_.SetCell(6, 2, "  [-]");
  RefillPlastic();
  plastic_.EndFill();
}

// This grid has three heading rows, so beam b is in row b + 2, one lower than in the general,
// stresses, shear and reinforcement grids. WritePlasticRow and CheckPlastic count the same way.
void BeamPropsWindow::RefillPlastic() {
  const int n = std::max(job_.BeamCount, 0);
  plastic_.SetRowCount(n + 3);
  auto& data = job_.BeamProps.PlasticData;
  data.resize(static_cast<std::size_t>(n));
  for (int b = 1; b <= n; ++b) {
    const TPlasticData& d = data[Idx(b)];
    const int r = b + 2;
    plastic_.SetCell(0, r, FormatInt(b, 4));
    plastic_.SetCell(1, r, kPlastic(d.PlastMomNodeI));
    plastic_.SetCell(2, r, kPlastic(d.PlastMomNodeJ));
    plastic_.SetCell(3, r, kPlastic(d.PlastForceNodeI));
    plastic_.SetCell(4, r, kPlastic(d.PlastForceNodeJ));
    plastic_.SetCell(5, r, kAlpha(d.Alpha));
    plastic_.SetCell(6, r, kBeta(d.Beta));
  }
}

void BeamPropsWindow::FillThreadGrid() {
  const int n = std::max(job_.BeamCount, 0);
  thread_.BeginFill();
  // There is only one heading row here, so beam b is in row b.
  thread_.SetRowCount(n + 1);
  thread_.SetCell(0, 0, Text(347));
  thread_.SetCell(1, 0, Text(870));
  for (int b = 1; b <= n; ++b) thread_.SetCell(0, b, FormatInt(b, 4));
  thread_.EndFill();
}

void BeamPropsWindow::FillAdjustableGrid() {
  const int n = std::max(job_.BeamCount, 0);
  adjustable_.BeginFill();
  adjustable_.SetRowCount(n + 2);
  adjustable_.SetCell(0, 0, Text(347));
  adjustable_.SetCell(0, 1, " [ - ]");
  adjustable_.SetCell(1, 0, Text(868));
  for (int b = 1; b <= n; ++b) adjustable_.SetCell(0, b + 1, FormatInt(b, 5));
  adjustable_.EndFill();
}

// Raises the list to at least two entries in the job itself, not only on screen, and sizes the
// arrays to count + 1 because index 0 is unused. Entry k is shown in grid row k + 1.
void BeamPropsWindow::RefreshDesignListGrid() {
  TOntwerpOptie& d = job_.DesignOption;
  if (d.DesignListCount < 2) d.DesignListCount = 2;
  const auto count = static_cast<std::size_t>(d.DesignListCount);
  d.DesignListNames.resize(count + 1);
  d.DesignListProps2D.resize(count + 1);
  const UnitTexts u = UnitTextsFor(Metric(), job_.UnitSystem.UnitNo);
  designList_.BeginFill();
  designList_.SetRowCount(static_cast<std::int32_t>(count) + 2);
  designList_.SetCell(0, 0, Text(823));
  designList_.SetCell(0, 1, "[-]");
  designList_.SetCell(1, 0, Text(737));
  designList_.SetCell(1, 1, Text(738));
  designList_.SetCell(2, 0, Text(744));
  designList_.SetCell(2, 1, u.area);
  designList_.SetCell(3, 0, Text(824));
  designList_.SetCell(3, 1, u.inertia);
  designList_.SetCell(4, 0, Text(825));
  designList_.SetCell(4, 1, Text(877) + " " + u.modulus);
  designList_.SetCell(5, 0, Text(825));
  designList_.SetCell(5, 1, Text(878) + " " + u.modulus);
  designList_.SetCell(6, 0, Text(844));
  designList_.SetCell(6, 1, "   [-]");
  designList_.SetCell(7, 0, Text(826));
  for (std::size_t k = 1; k <= count; ++k) {
    TDesignListProps2D& e = d.DesignListProps2D[k];
    const int r = static_cast<int>(k) + 1;
    designList_.SetCell(0, r, FormatInt(static_cast<long long>(k), 6));
    designList_.SetCell(1, r, d.DesignListNames[k]);
    designList_.SetCell(2, r, kPlastic(e.Area));
    designList_.SetCell(3, r, kPlastic(e.Inertia));
    designList_.SetCell(4, r, kPlastic(e.ModulusAbove));
    designList_.SetCell(5, r, kPlastic(e.ModulusUnder));
    // Also corrected in the job. Written as a negated comparison, the test catches a value that is
    // not a number as well.
    if (!(e.WpWe >= 1.0)) e.WpWe = 1.0;
    designList_.SetCell(6, r, kRatio(e.WpWe));
  }
  designList_.EndFill();
  // One colour for each grid row, the two heading rows included. Silver goes with an elastic
  // check, Eurocode 5 among them, where SelectDesignListCell refuses the ratio column.
  designListColours_.assign(count + 2, job_.ElasticStressCheck ? ColourSilver : ColourRed);
}

void BeamPropsWindow::CheckDataCaptions() {
  switch (CurrentWay()) {
    case WayElastic:
      controls_.codeDataButtonTextNo = 748;
      controls_.codeDataLabelTextNo = 749;
      break;
    case WayEurocode5:
      controls_.codeDataButtonTextNo = 752;
      controls_.codeDataLabelTextNo = 753;
      break;
    default:
      controls_.codeDataButtonTextNo = 750;
      controls_.codeDataLabelTextNo = 751;
  }
  // Without a stress calculation the buckling box keeps its state; otherwise it takes over the
  // flag that belongs to the present way.
  if (job_.StressCalculation) {
    controls_.bucklingEnabled = true;
    SetBucklingBox(BucklingFlagOfWay(CurrentWay()));
  }
}

void BeamPropsWindow::NoteLabelRule() {
  if (page_ != PageStresses && page_ != PageReinforcement) return;
  // A job without beams counts as all prismatic, and the note then stays hidden.
  allPrismatic_ = true;
  for (int b = 1; b <= job_.BeamCount; ++b)
    if (!Prismatic(b)) allPrismatic_ = false;
  if (page_ == PageStresses)
    controls_.stressesNoteVisible =
        job_.StressCalculation && job_.ReinforcementCalc && !allPrismatic_;
  else
    controls_.reinforcementNoteVisible = job_.StressCalculation && !allPrismatic_;
}

// ---- Live editing of the general grid ------------------------------------------------

void BeamPropsWindow::GeneralGetEditText(int col, int row) {
  editCol_ = col;
  editRow_ = row;
  // The grid's history records the entry; the first opening only switches
  // recording on.
  undoRecording_ = true;
}

// Stores general-grid input directly in the job as the text changes, so the job can hold the value
// of a half-typed number for a moment. Column 7, the width, is not handled here; it reaches the
// job when the grid is read back.
void BeamPropsWindow::GeneralSetEditText(int col, int row, const std::string& text) {
  const int b = row - 1;
  // Rows 0 and 1 are headings, and a row below the last beam has no array entry to write to.
  if (row < 2 || b > job_.BeamCount || col < 1 || col > 5) return;
  SizeArrays();
  PropertyRow& props = job_.BeamProps.PropertyRows[Idx(b)];
  switch (col) {
    case 1: job_.BeamProps.Descriptions[Idx(b)] = text; break;
    case 2: props[PropDensity] = CellReal(text); break;
    case 3: props[PropEModulus] = CellReal(text); break;
    case 4: props[PropVi] = CellReal(text); break;
    case 5: props[PropVj] = CellReal(text); break;
    default: break;
  }
  if (onModelChanged) onModelChanged();
}

// Reads the numeric columns of the general grid into the job. Descriptions are left out;
// GeneralSetEditText stores those as they are typed.
void BeamPropsWindow::StoreGeneralGrid() {
  job_.BeamProps.PropertyRows.resize(static_cast<std::size_t>(std::max(job_.BeamCount, 0)) + 1);
  for (int b = 1; b <= job_.BeamCount; ++b) {
    PropertyRow& props = job_.BeamProps.PropertyRows[Idx(b)];
    const int r = b + 1;
    props[PropDensity] = Read(general_.Cell(2, r), props[PropDensity], kDensity);
    props[PropEModulus] = Read(general_.Cell(3, r), props[PropEModulus], kEModulus);
    props[PropVi] = Read(general_.Cell(4, r), props[PropVi], kSection);
    props[PropVj] = Read(general_.Cell(5, r), props[PropVj], kSection);
    // For a prismatic beam the cell holds a text, which would convert to 0 and wipe out the stored
    // width.
    if (!Prismatic(b)) props[PropWidth] = Read(general_.Cell(7, r), props[PropWidth], kWidth);
  }
  // The generation window of beam properties opens here once it exists.
}

// ---- Pages -------------------------------------------------------------------------------

void BeamPropsWindow::LeavePage() {
  StoreBucklingBox();
  // Before the first activation the influence-line test is not made.
  if (controls_.bucklingBox && activated_ && job_.InfluenceLineCount > 0) {
    // A buckling check and influence lines exclude each other, so the box is switched off after
    // the warning.
    ui_.Show(MessageKind::Warning, 921, Text(921));
    SetBucklingBox(false);
  }
  UpdateStatusLine();
}

void BeamPropsWindow::ApplyPageRules() {
  // 1. Note labels.
  NoteLabelRule();
  // 2. Conflicts with the job's options.
  if ((page_ == PagePlastic || page_ == PageThread) && job_.CalculateShearWalls) {
    // The tests here may move the user to another page by changing page_. The refill and the
    // write-back further down work with the page that results, not with the one first selected.
    ui_.Show(MessageKind::Warning, 887, Text(887));
    page_ = PageGeneral;
  }
  if (page_ != PageDesignList && job_.DesignOption.SwitchedOn) {
    // With the design option on, entry 1 of the list needs an area above 0. The three tests in
    // this block run one after the other without leaving, so the last conflict found decides the
    // page: plastic hinges before thread beams, and those before the empty list.
    const auto& list = job_.DesignOption.DesignListProps2D;
    if (!(list.size() > 1 && list[1].Area > 0.0)) {
      ui_.Show(MessageKind::Error, 888, Text(888));
      page_ = PageDesignList;
    }
    if (AnyThread()) {
      ui_.Show(MessageKind::Error, 889, Text(889));
      page_ = PageThread;
    }
    if (job_.PlasticHinges) {
      ui_.Show(MessageKind::Error, 890, Text(890));
      page_ = PagePlastic;
    }
  }
  // 3. Titles by job kind.
  if (!job_.StaticCalculation) {
    for (int p = 1; p <= 6; ++p) titles_[static_cast<std::size_t>(p)] = Text(863);
    // The warning appears only when a closed page was really asked for after activation; the
    // return to the general page happens in any case.
    if (activated_ && page_ >= 1 && page_ <= 6) ui_.Show(MessageKind::Warning, 4823, Text(4823));
    page_ = PageGeneral;
  }
  if (job_.InfluenceLineCount > 0)
    for (int p : {2, 4, 5, 6}) titles_[static_cast<std::size_t>(p)] = Text(863);
  // Geometrically non-linear jobs refuse the thread and plastic pages here. The design list gets
  // only its title changed; RefillPage turns it away with its own warning.
  if (job_.GeomNonLinear) {
    titles_[PageDesignList] = Text(863);
    if (page_ == PageThread || page_ == PagePlastic) {
      if (Sound()) ui_.Beep();
      ui_.Show(MessageKind::Error, 4818, Text(4818) + Text(page_ == PageThread ? 4819 : 4820));
      page_ = PageGeneral;
    }
  }
  // 4. Refill of the page now selected (a refusal inside may switch).
  RefillPage(page_);
  // 5. Sizing.
  const auto n = static_cast<std::size_t>(std::max(job_.BeamCount, 0));
  job_.BeamProps.PropertyRows.resize(n + 1);
  job_.BeamProps.ReinforcementRows.resize(n + 1);
  job_.BeamProps.PlasticData.resize(n);
  // 6. Write-back of every other page's grid.
  WriteBackExcept(page_);
}

// Refills the grid of one page from the job. The page is passed by value, so setting page_ inside
// a case sends the user elsewhere but does not change which case runs. WriteBackExcept in the
// caller then spares the new page.
void BeamPropsWindow::RefillPage(int page) {
  SizeArrays();  // a beam count changed by another window reads no further than the arrays
  switch (page) {
    case PageGeneral: RefillGeneralRows(); break;
    case PageStresses: RefillStresses(); break;
    case PageDesignList: {
      // These tests follow each other without leaving, so a later one overrides the page set by an
      // earlier one, and the user may see several warnings.
      if (job_.DesignOption.SwitchedOn && !job_.StressCalculation) {
        ui_.Show(MessageKind::Warning, 891, Text(891));
        page_ = PageStresses;
      }
      if (job_.GeomNonLinear) {
        ui_.Show(MessageKind::Warning, 892, Text(892));
        page_ = PageGeneral;
      }
      if (job_.InfluenceLineCount > 0) {
        ui_.Show(MessageKind::Warning, 893, Text(893));
        page_ = PageGeneral;
      }
      if (!job_.StaticCalculation) {
        ui_.Show(MessageKind::Warning, 894, Text(894));
        page_ = PageGeneral;
      }
      // For Eurocode 5 the button needs both the buckling check and out-of-plane buckling, for the
      // elastic check only the buckling check. For Eurocode 3 it is always available.
      if (job_.ElasticStressCheck && job_.TimberCheckEC5) {
        controls_.extraDataTextNo = 896;
        controls_.extraDataEnabled = job_.BucklingCheckEC5 && job_.Buckling2D.BucklingOutOfPlane;
      } else if (job_.ElasticStressCheck) {
        controls_.extraDataTextNo = 895;
        controls_.extraDataEnabled = job_.ElasticBucklingCheck;
      } else {
        controls_.extraDataTextNo = 897;
        controls_.extraDataEnabled = true;
      }
      break;
    }
    case PageShear: RefillShear(); break;
    case PageReinforcement: RefillReinforcement(); break;
    case PagePlastic:
      if (job_.InfluenceLineCount > 0) {
        ui_.Show(MessageKind::Warning, 899, Text(899));
        page_ = PageGeneral;
      }
      RefillPlastic();
      controls_.normalForceBox = job_.NormalForceDependent;
      controls_.normalForceColour = job_.NormalForceDependent ? ColourSilver : ColourRed;
      break;
    case PageThread:
      if (job_.InfluenceLineCount > 0) {
        ui_.Show(MessageKind::Warning, 900, Text(900));
        page_ = PageGeneral;
      }
      break;
    default: break;
  }
}

// Leaves the headings and the width column as they are, so it is enough after a paste or a page
// change but not after a change of units.
void BeamPropsWindow::RefillGeneralRows() {
  general_.BeginFill();
  general_.SetRowCount(std::max(job_.BeamCount, 0) + 2);
  GeneralRows();
  general_.EndFill();
}

// Number, description, density, E-modulus, Vi and Vj of every beam (the
// width column is the caller's).
void BeamPropsWindow::GeneralRows() {
  for (int b = 1; b <= job_.BeamCount; ++b) {
    const PropertyRow& row = job_.BeamProps.PropertyRows[Idx(b)];
    const int r = b + 1;
    general_.SetCell(0, r, FormatInt(b, 3));
    general_.SetCell(1, r, job_.BeamProps.Descriptions[Idx(b)]);
    general_.SetCell(2, r, kDensity(row[PropDensity]));
    general_.SetCell(3, r, kEModulus(row[PropEModulus]));
    general_.SetCell(4, r, kSection(row[PropVi]));
    general_.SetCell(5, r, kSection(row[PropVj]));
  }
}

void BeamPropsWindow::RefillStresses() {
  const int n = std::max(job_.BeamCount, 0);
  controls_.modulusEqualEnabled = Prismatic(1);
  auto& concrete = job_.BeamProps.ConcreteBeam;
  concrete.resize(static_cast<std::size_t>(n));
  stresses_.BeginFill();
  stresses_.SetRowCount(n + 2);
  for (int b = 1; b <= n; ++b) {
    PropertyRow& row = job_.BeamProps.PropertyRows[Idx(b)];
    const int r = b + 1;
    // Taken from the text in the width column of the general grid, not from the flag, so it
    // follows what that grid shows. The general grid therefore has to be filled first.
    const bool tapered = Trimmed(general_.Cell(7, r)) != Trimmed(Text(747));
    // A beam that is not prismatic gets the ratio 1.5 on every refill, whatever was stored. For
    // the others only a value not above 0 is replaced, by 1.0.
    if (!Prismatic(b)) row[PropWpWe] = 1.5;
    if (!(row[PropWpWe] > 0.0)) row[PropWpWe] = 1.0;
    stresses_.SetCell(0, r, FormatInt(b, 4));
    stresses_.SetCell(3, r, kRatio(row[PropWpWe]));
    if (tapered) {
      stresses_.SetCell(1, r, Text(747));
      stresses_.SetCell(2, r, Text(747));
      const bool reinforced = job_.ReinforcementCalc && concrete[Idx(b)];
      stresses_.SetCell(4, r, reinforced ? Text(747) : kStress(row[PropMaxTension]));
      stresses_.SetCell(5, r, reinforced ? Text(747) : kStress(row[PropMaxCompression]));
    } else if (Trimmed(stresses_.Cell(1, r)) == Trimmed(Text(747))) {
      // The beam was tapered at the last refill and is prismatic now. Its cells start at zero
      // instead of showing the job's old values, and the next write-back stores these zeros, so
      // the user has to enter the section again.
      for (int c : {1, 2, 4, 5}) stresses_.SetCell(c, r, kZero(0.0));
    } else {
      stresses_.SetCell(1, r, kSection(row[PropModulusAbove]));
      stresses_.SetCell(2, r, kSection(row[PropModulusUnder]));
      stresses_.SetCell(4, r, kStress(row[PropMaxTension]));
      stresses_.SetCell(5, r, kStress(row[PropMaxCompression]));
    }
  }
  stresses_.EndFill();
}

// The grid is refilled even after a refusal, so its rows agree with the job whichever page is
// shown.
void BeamPropsWindow::RefillReinforcement() {
  if (job_.InfluenceLineCount > 0) {
    ui_.Show(MessageKind::Warning, 898, Text(898));
    page_ = PageGeneral;
  }
  const int n = std::max(job_.BeamCount, 0);
  controls_.reinforcementEqualEnabled = !Prismatic(1);
  reinforcement_.BeginFill();
  reinforcement_.SetRowCount(n + 2);
  ReinforcementRows(747);
  reinforcement_.EndFill();
  allPrismatic_ = true;
  for (int b = 1; b <= n; ++b)
    if (!Prismatic(b)) allPrismatic_ = false;
  // With no tapered beam the reinforcement option is disabled, and AcceptBeamProperties then
  // stores ReinforcementCalc as false even if the box is still ticked.
  controls_.reinforcementEnabled = !allPrismatic_;
  // The reinforcement box's own handler comes with the page's option boxes.
}

// Reads back the five grids with beam values, except the one of the given page, which RefillPage
// has just filled. Rows of prismatic beams are skipped in the reinforcement grid, because their
// not-applicable texts would be stored as 0. The design list is not part of this.
void BeamPropsWindow::WriteBackExcept(int page) {
  const int n = std::max(job_.BeamCount, 0);
  SizeArrays();
  job_.BeamProps.PlasticData.resize(static_cast<std::size_t>(n));
  for (int b = 1; b <= n; ++b) {
    if (page != PageGeneral) WriteGeneralRow(b, true);
    if (page != PageStresses) WriteStressesRow(b);
    if (page != PageShear) WriteShearRow(b);
    if (page != PageReinforcement && !Prismatic(b)) WriteReinforcementRow(b);
    if (page != PagePlastic) WritePlasticRow(b);
  }
}

// The width can be left out for StoreAll, which reads that column itself.
void BeamPropsWindow::WriteGeneralRow(int b, bool withWidth) {
  PropertyRow& props = job_.BeamProps.PropertyRows[Idx(b)];
  const int r = b + 1;
  // A grid that has not yet grown with the number of beams has no input for this beam, so the job
  // keeps its values. The other row writers have the same test.
  if (r >= general_.RowCount()) return;
  job_.BeamProps.Descriptions[Idx(b)] = general_.Cell(1, r);
  props[PropDensity] = Read(general_.Cell(2, r), props[PropDensity], kDensity);
  props[PropEModulus] = Read(general_.Cell(3, r), props[PropEModulus], kEModulus);
  props[PropVi] = Read(general_.Cell(4, r), props[PropVi], kSection);
  props[PropVj] = Read(general_.Cell(5, r), props[PropVj], kSection);
  if (withWidth && !Prismatic(b))
    props[PropWidth] = Read(general_.Cell(7, r), props[PropWidth], kWidth);
}

// Stores the stresses with the sign the cell shows; StoreAll is where a positive compression limit
// is turned negative.
void BeamPropsWindow::WriteStressesRow(int b) {
  PropertyRow& props = job_.BeamProps.PropertyRows[Idx(b)];
  const int r = b + 1;
  if (r >= stresses_.RowCount()) return;
  props[PropModulusAbove] = Read(stresses_.Cell(1, r), props[PropModulusAbove], kSection);
  props[PropModulusUnder] = Read(stresses_.Cell(2, r), props[PropModulusUnder], kSection);
  props[PropWpWe] = Read(stresses_.Cell(3, r), props[PropWpWe], kRatio);
  props[PropMaxTension] = Read(stresses_.Cell(4, r), props[PropMaxTension], kStress);
  props[PropMaxCompression] = Read(stresses_.Cell(5, r), props[PropMaxCompression], kStress);
}

void BeamPropsWindow::WriteShearRow(int b) {
  PropertyRow& props = job_.BeamProps.PropertyRows[Idx(b)];
  const int r = b + 1;
  if (r >= shear_.RowCount()) return;
  props[PropShearFactor] = Read(shear_.Cell(1, r), props[PropShearFactor], kShear);
  props[PropPoisson] = Read(shear_.Cell(2, r), props[PropPoisson], kShear);
}

void BeamPropsWindow::WriteReinforcementRow(int b) {
  ReinforcementRow& row = job_.BeamProps.ReinforcementRows[Idx(b)];
  const int r = b + 1;
  if (r >= reinforcement_.RowCount()) return;
  row[1] = Read(reinforcement_.Cell(1, r), row[1], kConcrete);
  row[2] = Read(reinforcement_.Cell(2, r), row[2], kSteel);
  row[3] = Read(reinforcement_.Cell(3, r), row[3], kCover);
  row[4] = Read(reinforcement_.Cell(4, r), row[4], kCover);
}

void BeamPropsWindow::WritePlasticRow(int b) {
  TPlasticData& d = job_.BeamProps.PlasticData[Idx(b)];
  // Three heading rows, hence b + 2 and not b + 1.
  const int r = b + 2;
  if (r >= plastic_.RowCount()) return;
  d.PlastMomNodeI = Read(plastic_.Cell(1, r), d.PlastMomNodeI, kPlastic);
  d.PlastMomNodeJ = Read(plastic_.Cell(2, r), d.PlastMomNodeJ, kPlastic);
  d.PlastForceNodeI = Read(plastic_.Cell(3, r), d.PlastForceNodeI, kPlastic);
  d.PlastForceNodeJ = Read(plastic_.Cell(4, r), d.PlastForceNodeJ, kPlastic);
  d.Alpha = Read(plastic_.Cell(5, r), d.Alpha, kAlpha);
  d.Beta = Read(plastic_.Cell(6, r), d.Beta, kBeta);
}

// ---- Way of check ----------------------------------------------------------------------

void BeamPropsWindow::SetWay(int way) {
  // Choosing the same way again must not repeat the warning that ApplyWayOfCheck can show.
  if (controls_.way == way) return;
  controls_.way = way;
  ApplyWayOfCheck();
}

// Turns the way shown in the controls into the job's flags and adapts everything that depends on
// it. The flags have to be set first, because CheckDataCaptions and UpdateStatusLine get the way
// back from them through CurrentWay.
void BeamPropsWindow::ApplyWayOfCheck() {
  const int way = controls_.way;
  // 1. The two flags, the box text and the Eurocode picture.
  job_.ElasticStressCheck = way != WayEurocode3;
  job_.TimberCheckEC5 = way == WayEurocode5;
  if (way == WayElastic) controls_.bucklingTextNo = 922;
  if (way == WayEurocode3) controls_.bucklingTextNo = 838;
  controls_.eurocodePictureVisible = way != WayElastic;
  // 2. The Eurocodes want SI units; the choice stays. Silent while the
  // window is being built.
  if (way != WayElastic && !Metric() && activated_) {
    if (Sound()) ui_.Beep();
    ui_.Show(MessageKind::Warning, 4153, Text(4153));
  }
  // 3. Code-data label and button.
  bool anyPrismatic = false;
  // Needed for Eurocode 3, where the code-data button is of use if there is a prismatic beam or a
  // buckling check.
  for (int b = 1; b <= job_.BeamCount; ++b)
    if (Prismatic(b)) anyPrismatic = true;
  if (!job_.StressCalculation) {
    controls_.codeDataLabelEnabled = controls_.codeDataButtonEnabled = false;
  } else if (way == WayElastic) {
    // The elastic check needs code data only for buckling, so label and button follow the buckling
    // box.
    controls_.codeDataLabelEnabled = controls_.codeDataButtonEnabled = controls_.bucklingBox;
  } else {
    controls_.codeDataLabelEnabled = true;
    controls_.codeDataButtonEnabled =
        way == WayEurocode5 || anyPrismatic || job_.BucklingCheckEC3;
  }
  // 4, 5, 6. Colours and headings of the ratio and stress columns.
  const TColour ratioColour = way == WayEurocode3 ? ColourRed : ColourSilver;
  // The ratio column is red for Eurocode 3 and silver for the other ways. Grid and design list
  // have to change together.
  SetStressesColumnColour(3, ratioColour);
  designListColours_.assign(static_cast<std::size_t>(designList_.RowCount()), ratioColour);
  const std::string unit = Metric() ? " [N/mm2]" : " [lb/in2]";
  const bool yield = way == WayEurocode3;
  controls_.ratioEqualEnabled = yield;
  for (int c : {4, 5}) {
    stresses_.SetCell(c, 1, Text(yield ? 925 : 923) + unit);
    // Row 1 of a colour array with six columns: 1 * 6 + c, so elements 10 and 11. The test covers
    // an array that is still too short.
    const auto i = static_cast<std::size_t>(6 + c);
    if (i < stressesColours_.size()) stressesColours_[i] = yield ? ColourRed : ColourBlack;
  }
  stresses_.SetCell(4, 0, Text(way == WayEurocode5 ? 859 : 857));
  stresses_.SetCell(5, 0, Text(way == WayEurocode5 ? 860 : 858));
  // 7. Captions, the buckling box of the new way, the status line.
  CheckDataCaptions();
  UpdateStatusLine();
}

// Takes over a change of the buckling box into the flag of the present way. If the controls have
// no way yet, which a negative number marks, the job's flags decide.
void BeamPropsWindow::ApplyBucklingCheck() {
  const int way = controls_.way < 0 ? CurrentWay() : controls_.way;
  BucklingFlagOfWay(way) = controls_.bucklingBox;
  if (way == WayElastic)
    controls_.codeDataLabelEnabled = controls_.codeDataButtonEnabled = controls_.bucklingBox;
  if (controls_.bucklingBox && activated_ && job_.InfluenceLineCount > 0) {
    ui_.Show(MessageKind::Warning, 921, Text(921));
    SetBucklingBox(false);
  }
  UpdateStatusLine();
  // The flag just stored can change whether the Eurocode 3 button is available, so that is worked
  // out again.
  if (way == WayEurocode3) {
    bool anyPrismatic = false;
    for (int b = 1; b <= job_.BeamCount; ++b)
      if (Prismatic(b)) anyPrismatic = true;
    controls_.codeDataButtonEnabled = anyPrismatic || job_.BucklingCheckEC3;
  }
}

// The flag tells the data windows that they are opened for the beams and not for the design list.
// A window already open stays as it is, while OpenDesignListCodeData closes and reopens it.
void BeamPropsWindow::OpenCodeDataWindow() {
  CodeDataForDesignList = false;
  const OwnedWindow kind = controls_.way == WayEurocode3   ? OwnedWindow::Eurocode3Data
                           : controls_.way == WayEurocode5 ? OwnedWindow::Eurocode5Data
                                                           : OwnedWindow::EulerData;
  if (windows_.IsOpen(kind)) return;
  windows_.Open(kind);
}

void BeamPropsWindow::OpenConcreteFactors() {
  const OwnedWindow kind = controls_.appliedCode == 0 ? OwnedWindow::ConcreteFactorsEurocode
                                                      : OwnedWindow::ConcreteFactorsNen;
  if (windows_.IsOpen(kind)) return;
  windows_.Open(kind);
}

void BeamPropsWindow::EqualizeRatioColumn() {
  if (job_.BeamCount <= 1) return;
  // Copies the text of beam 1, in row 2, and so the rounded ratio: 1.23456 shown as 1.235 reaches
  // the other beams as 1.235. The job gets these values when the grid is next read back.
  const std::string first = stresses_.Cell(3, 2);
  for (int r = 3; r <= job_.BeamCount + 1 && r < stresses_.RowCount(); ++r)
    stresses_.SetCell(3, r, first);
}

void BeamPropsWindow::BlinkBucklingBox() {
  if (!job_.StressCalculation) return;
  blink_ = !blink_;
  controls_.bucklingBlinkOn = blink_;
}

void BeamPropsWindow::UpdateStatusLine() {
  if (job_.StressCalculation) {
    controls_.statusWidth = 545;
    controls_.statusLines[0] = Text(4489);
    // Goes by the job's flags and not by the controls, so callers have to store a change of way or
    // buckling first.
    const int way = CurrentWay();
    std::string second = Text(way == WayElastic ? 841 : way == WayEurocode3 ? 842 : 843);
    if (job_.ReinforcementCalc) second += " - " + Text(4493);
    controls_.statusLines[1] = second;
    controls_.statusLines[2] = Text(BucklingFlagOfWay(way) ? 4491 : 4492);
  } else {
    controls_.statusWidth = 230;
    controls_.statusLines = {Text(4490), "", ""};
  }
}

// ---- OK ---------------------------------------------------------------------------------------

void BeamPropsWindow::Error(int textNo, const std::string& text) {
  if (Sound()) ui_.Beep();
  ui_.Show(MessageKind::Error, textNo, text);
}

// Refuses the input with a message. A negative page leaves the user on the present one. The
// inputError_ set here makes later checks return at once, keeps StoreAll from running, and makes
// the next RefreshGeneralGrid keep the typed texts.
void BeamPropsWindow::Stop(int page, int textNo, const std::string& text) {
  if (page >= 0) page_ = page;
  Error(textNo, text);
  inputError_ = true;
}

// Brings grid input into the job before the checks. The moduli and stresses have to be there,
// because CheckStresses refills the stresses grid from the job and would otherwise lose what was
// typed.
void BeamPropsWindow::PreStore() {
  const int n = std::max(job_.BeamCount, 0);
  SizeArrays();
  job_.BeamProps.PlasticData.resize(static_cast<std::size_t>(n));
  for (int b = 1; b <= n; ++b) {
    PropertyRow& props = job_.BeamProps.PropertyRows[Idx(b)];
    const int r = b + 1;
    props[PropModulusAbove] = Read(stresses_.Cell(1, r), props[PropModulusAbove], kSection);
    props[PropModulusUnder] = Read(stresses_.Cell(2, r), props[PropModulusUnder], kSection);
    props[PropMaxTension] = Read(stresses_.Cell(4, r), props[PropMaxTension], kStress);
    props[PropMaxCompression] = Read(stresses_.Cell(5, r), props[PropMaxCompression], kStress);
    WriteShearRow(b);
    WritePlasticRow(b);
    if (!Prismatic(b)) WriteReinforcementRow(b);
  }
  // Checks that stop with page -1 leave the user here, on the general page.
  page_ = PageGeneral;
}

// Clears inputError_ and so has to be the first of the checks; run later, it would forget an
// earlier refusal.
void BeamPropsWindow::CheckGeneral() {
  inputError_ = false;
  for (int b = 1; b <= job_.BeamCount; ++b) {
    const int r = b + 1;
    const std::string nr = Padded(b);
    bool lastBeam = false;
    const double density = GridValue(general_, 2, r);
    if (density < 0.0) return Stop(-1, 652, Text(652) + nr + Text(439));
    // A weightless beam is allowed if the user confirms it, and the question comes again for each
    // such beam. Any other answer refuses the input, but the remaining cells of this beam are
    // still checked before the loop ends.
    if (density == 0.0 && controls_.selfWeightBox) {
      const Answer a = ui_.Ask(MessageKind::Warning, 653, Text(653) + nr + Text(654), Buttons::YesNo);
      if (a != Answer::Yes) {
        inputError_ = true;
        lastBeam = true;
      }
    }
    // Written as a negated comparison, so that blank cells, which read as 0, are refused together
    // with negative values.
    if (!(GridValue(general_, 3, r) > 0.0)) return Stop(-1, 655, Text(655) + nr + Text(656));
    // Columns 4 and 5 mean different things for prismatic and tapered beams, so the messages
    // differ too.
    const int viText = Prismatic(b) ? 657 : 658;
    if (!(GridValue(general_, 4, r) > 0.0)) return Stop(-1, viText, Text(viText) + nr + Text(656));
    const int vjText = Prismatic(b) ? 659 : 660;
    if (!(GridValue(general_, 5, r) > 0.0)) return Stop(-1, vjText, Text(vjText) + nr + Text(656));
    if (!Prismatic(b) && !(GridValue(general_, 7, r) > 0.0))
      return Stop(-1, 661, Text(661) + nr + Text(656));
    if (lastBeam) return;
  }
}

void BeamPropsWindow::CheckStresses() {
  if (inputError_ || !job_.StaticCalculation) return;
  // Selecting the stresses page for a moment makes ApplyPageRules refill its grid, so that the
  // checks see cells that fit the present prismatic flags and concrete marks.
  page_ = PageStresses;
  ApplyPageRules();
  page_ = PageGeneral;
  // The box is the user's present choice; the job's own flag follows only in StoreAll. The modulus
  // tests go by the box, the stress limits below by the flag.
  const bool box = controls_.stressBox;
  const auto& concrete = job_.BeamProps.ConcreteBeam;
  for (int b = 1; b <= job_.BeamCount; ++b) {
    const int r = b + 1;
    const std::string nr = Padded(b);
    const double above = GridValue(stresses_, 1, r), under = GridValue(stresses_, 2, r);
    if (Prismatic(b)) {
      if (above < 0.0) return Stop(-1, 662, Text(662) + nr + Text(663));
      if (box && !(above > 0.0)) return Stop(-1, 662, Text(662) + nr + Text(664));
      if (under < 0.0) return Stop(-1, 665, Text(665) + nr + Text(663));
      if (box && !(under > 0.0)) return Stop(-1, 665, Text(665) + nr + Text(664));
    }
    // The ratio matters for Eurocode 3 alone and may not be below 1 there; exactly 1 passes.
    if (!job_.ElasticStressCheck && GridValue(stresses_, 3, r) < 1.0)
      return Stop(PageStresses, 666, Text(666) + nr + Text(667));
    const double tension = GridValue(stresses_, 4, r), compression = GridValue(stresses_, 5, r);
    if (job_.StressCalculation && !job_.PlasticHinges) {
      // A beam with a concrete grade in its reinforcement row needs no stress limits of its own
      // while the reinforcement calculation is on.
      const bool graded = job_.ReinforcementCalc && job_.BeamProps.ReinforcementRows[Idx(b)][1] != 0.0;
      if (!(tension > 0.0) && !graded) return Stop(PageStresses, 668, Text(668) + nr + Text(669));
      // Compression limits are negative, so 235 is refused here and -235 passes.
      if (!(compression < 0.0) && !graded)
        return Stop(PageStresses, 670, Text(670) + nr + Text(671));
    }
    // This also applies with plastic hinges, when the block above is skipped. It asks only that
    // the limits are not 0.
    if (job_.StressCalculation && job_.DesignOption.SwitchedOn) {
      const bool reinforced = job_.ReinforcementCalc && Idx(b) < concrete.size() && concrete[Idx(b)];
      if (tension == 0.0 && !reinforced) return Stop(PageStresses, 672, Text(672) + nr + Text(673));
      if (compression == 0.0 && !reinforced)
        return Stop(PageStresses, 674, Text(674) + nr + Text(673));
    }
  }
  if (job_.StressCalculation && job_.DesignOption.SwitchedOn) {
    bool any = false;
    for (int b = 1; b <= job_.BeamCount; ++b) {
      // A design run needs at least one beam it may change. These flags are indexed by the beam
      // number itself, like the prismatic ones.
      const auto& d = job_.BeamProps.DesignChangeable;
      if (static_cast<std::size_t>(b) < d.size() && d[static_cast<std::size_t>(b)]) any = true;
    }
    if (!any) return Stop(PageDesignList, 675, Text(675));
  }
}

void BeamPropsWindow::CheckShear() {
  if (inputError_ || !job_.StaticCalculation) return;
  for (int b = 1; b <= job_.BeamCount; ++b) {
    const std::string nr = Padded(b);
    const double shape = GridValue(shear_, 1, b + 1), poisson = GridValue(shear_, 2, b + 1);
    if (shape < 0.0) return Stop(PageShear, 676, Text(676) + nr + Text(663));
    if (poisson < 0.0) return Stop(PageShear, 677, Text(677) + nr + Text(663));
    // Both ends of the range pass: a Poisson ratio of 0 or 0.5 is accepted, 0.51 is not.
    if (poisson > 0.5) return Stop(PageShear, 677, Text(677) + nr + Text(678));
  }
}

void BeamPropsWindow::CheckReinforcement() {
  if (inputError_ || !job_.ReinforcementCalc || !job_.StaticCalculation) return;
  auto& concrete = job_.BeamProps.ConcreteBeam;
  concrete.resize(static_cast<std::size_t>(std::max(job_.BeamCount, 0)));
  for (int b = 1; b <= job_.BeamCount; ++b) {
    if (Prismatic(b)) continue;
    const int r = b + 1;
    // A concrete grade above 0 is what marks a beam as concrete, and the mark is renewed here from
    // the grid. Without a grade the other three cells do not matter; with one, all three have to
    // be above 0.
    concrete[Idx(b)] = GridValue(reinforcement_, 1, r) > 0.0;
    if (!concrete[Idx(b)]) continue;
    const std::string nr = Padded(b);
    if (!(GridValue(reinforcement_, 2, r) > 0.0))
      return Stop(PageReinforcement, 680, Text(680) + nr + Text(663));
    if (!(GridValue(reinforcement_, 3, r) > 0.0))
      return Stop(PageReinforcement, 681, Text(681) + nr + Text(656));
    if (!(GridValue(reinforcement_, 4, r) > 0.0))
      return Stop(PageReinforcement, 682, Text(682) + nr + Text(656));
  }
}

// Both node moments have to differ from 0, and the node forces only if the normal force plays a
// part. Alpha has to be at least 1 and Beta between 0 and 1, ends included.
void BeamPropsWindow::CheckPlastic() {
  if (inputError_ || !job_.PlasticHinges) return;
  for (int b = 1; b <= job_.BeamCount; ++b) {
    const int r = b + 2;
    const std::string nr = Padded(b);
    if (GridValue(plastic_, 1, r) == 0.0) return Stop(PagePlastic, 683, Text(683) + nr + Text(684));
    if (GridValue(plastic_, 2, r) == 0.0) return Stop(PagePlastic, 683, Text(683) + nr + Text(685));
    if (job_.NormalForceDependent) {
      if (GridValue(plastic_, 3, r) == 0.0)
        return Stop(PagePlastic, 686, Text(686) + nr + Text(684));
      if (GridValue(plastic_, 4, r) == 0.0)
        return Stop(PagePlastic, 686, Text(686) + nr + Text(685));
    }
    if (GridValue(plastic_, 5, r) < 1.0) return Stop(PagePlastic, 687, Text(687) + nr + Text(688));
    const double beta = GridValue(plastic_, 6, r);
    if (beta > 1.0 || beta < 0.0) return Stop(PagePlastic, 689, Text(689) + nr + Text(690));
  }
}

void BeamPropsWindow::CheckThreadAndSprings() {
  if (inputError_) return;
  if (AnyThread()) {
    // No return after the first message, so a job with both conflicts shows both.
    if (job_.InfluenceLineCount > 0) Stop(PageThread, 691, Text(691));
    if (!job_.StaticCalculation) Stop(PageThread, 692, Text(692));
  }
  if (inputError_) return;
  const auto& springs = job_.SpringBeams.Beams;
  // The stored count can exceed the array, so the smaller of the two limits the loop.
  const int count = std::min<int>(job_.SpringBeamCount, static_cast<int>(springs.size()));
  for (int i = 0; i < count; ++i) {
    const int b = springs[static_cast<std::size_t>(i)];
    // Numbers that fit no beam are skipped. A thread beam may not also be a spring beam.
    if (b >= 1 && b <= job_.BeamCount && Thread(b))
      return Stop(PageThread, 347, Text(347) + std::to_string(b) + Text(693));
  }
}

// Plastic hinges go neither with the elastic buckling check nor with Eurocode 3. If the first
// conflict is reported, the second stays silent.
void BeamPropsWindow::CheckCombinations() {
  if (!inputError_ && job_.PlasticHinges && job_.ElasticBucklingCheck)
    Stop(PagePlastic, 694, Text(694));
  if (!inputError_ && job_.PlasticHinges && CurrentWay() == WayEurocode3)
    Stop(PagePlastic, 695, Text(695));
}

// Shows information only and refuses nothing. The caller has set ReinforcementCalc from the box by
// now, so concrete marks without the calculation mean that the user switched it off.
void BeamPropsWindow::NotesBeforeStoring() {
  if (inputError_) return;
  const auto n = static_cast<std::size_t>(std::max(job_.BeamCount, 0));
  if (job_.ReinforcementCalc) ui_.Show(MessageKind::Information, 696, Text(696));
  auto& concrete = job_.BeamProps.ConcreteBeam;
  concrete.resize(n);
  bool taperedMarked = false;
  for (int b = 1; b <= job_.BeamCount; ++b)
    if (!Prismatic(b) && concrete[Idx(b)]) taperedMarked = true;
  if (taperedMarked && !job_.ReinforcementCalc) ui_.Show(MessageKind::Information, 697, Text(697));
  job_.BeamProps.ThreadBeams.resize(n);
  // Only the highest beam number that is both concrete and thread is named in the message.
  int highest = 0;
  for (int b = 1; b <= job_.BeamCount; ++b)
    if (concrete[Idx(b)] && Thread(b)) highest = b;
  if (highest > 0)
    ui_.Show(MessageKind::Information, 698, Text(698) + std::to_string(highest) + Text(699));
}

void BeamPropsWindow::CheckDesignListTimber() {
  if (inputError_) return;
  if (!(job_.DesignOption.SwitchedOn && CurrentWay() == WayEurocode5 && job_.BucklingCheckEC5 &&
        job_.Buckling2D.BucklingOutOfPlane))
    return;
  const int count = std::max(job_.DesignOption.DesignListCount, 0);
  auto& inertia = job_.Buckling2D.DesignListTimberInertia;
  // Missing entries become 0 and are then refused like blank input. These lists start at index 0,
  // so entry k is at k - 1, whereas DesignListProps2D has it at k.
  for (auto& v : inertia) v.resize(static_cast<std::size_t>(count));
  for (int k = 1; k <= count; ++k) {
    const std::string nr = std::to_string(k);
    if (!(inertia[1][Idx(k)] > 0.0)) {
      page_ = PageDesignList;
      windows_.Open(OwnedWindow::TimberDesignList);
      return Stop(-1, 700, Text(700) + nr + Text(701));
    }
    if (!(inertia[0][Idx(k)] > 0.0)) {
      page_ = PageDesignList;
      windows_.Open(OwnedWindow::TimberDesignList);
      return Stop(-1, 700, Text(700) + nr + Text(702));
    }
  }
}

void BeamPropsWindow::CheckEurocode3Sections() {
  if (inputError_ || CurrentWay() != WayEurocode3) return;
  const auto n = static_cast<std::size_t>(std::max(job_.BeamCount, 0));
  TEC3SectionTypeFlags& t = job_.BeamProps.EC3SectionTypeFlags;
  TEC3SectionDimensions& d = job_.BeamProps.EC3SectionDimensions;
  // Flags and dimensions may come shorter than the number of beams. New entries are false and 0,
  // which means no section type and a missing dimension.
  for (auto* f : {&t.RectangularSolid, &t.IOrH, &t.CircularHollow, &t.RectangularHollow, &t.UShape})
    f->resize(n);
  for (auto* v : {&d.IWidth, &d.IHeight, &d.IWebThickness, &d.IFlangeThickness, &d.IRootRadius,
                  &d.RHSWidth, &d.RHSHeight, &d.RHSThickness, &d.RectWidth, &d.RectHeight,
                  &d.CHSThickness, &d.U1, &d.U2, &d.U3, &d.U4})
    v->resize(n);
  const auto& concrete = job_.BeamProps.ConcreteBeam;
  bool anyType = false;
  bool allPrismatic = true;
  for (int b = 1; b <= job_.BeamCount; ++b) {
    const std::size_t i = Idx(b);
    const std::string nr = std::to_string(b);
    if (!Prismatic(b)) allPrismatic = false;
    // Reports a dimension of 0 for a section type that is in use and returns true. The chains of
    // || below thus stop at the first gap, so one OK gives one message.
    auto missing = [&](bool on, double value, int text) {
      if (!on || value != 0.0) return false;
      Stop(PageStresses, text, Text(703) + nr + Text(text));
      return true;
    };
    if (t.IOrH[i]) anyType = true;
    if (missing(t.IOrH[i], d.IWidth[i], 704) || missing(t.IOrH[i], d.IHeight[i], 705) ||
        missing(t.IOrH[i], d.IWebThickness[i], 706) ||
        missing(t.IOrH[i], d.IFlangeThickness[i], 707) || missing(t.IOrH[i], d.IRootRadius[i], 708))
      return;
    if (t.RectangularHollow[i]) anyType = true;
    if (missing(t.RectangularHollow[i], d.RHSWidth[i], 709) ||
        missing(t.RectangularHollow[i], d.RHSHeight[i], 710) ||
        missing(t.RectangularHollow[i], d.RHSThickness[i], 711))
      return;
    // The dimensions of a solid rectangle are asked for only if the beam is tapered and not
    // concrete.
    const bool solidChecked =
        t.RectangularSolid[i] && !Prismatic(b) && !(i < concrete.size() && concrete[i]);
    if (solidChecked) anyType = true;
    if (missing(solidChecked, d.RectWidth[i], 712) || missing(solidChecked, d.RectHeight[i], 713))
      return;
    if (t.CircularHollow[i]) anyType = true;
    if (missing(t.CircularHollow[i], d.CHSThickness[i], 714)) return;
    if (t.UShape[i]) anyType = true;
    if (missing(t.UShape[i], d.U1[i], 715) || missing(t.UShape[i], d.U2[i], 716) ||
        missing(t.UShape[i], d.U3[i], 717) || missing(t.UShape[i], d.U4[i], 718))
      return;
  }
  // If no beam has a section type and none is tapered, there is nothing to classify, so the data
  // window opens at once after the message.
  if (!anyType && allPrismatic) {
    Stop(PageStresses, 719, Text(719));
    OpenCodeDataWindow();
  }
}

void BeamPropsWindow::CheckOutOfPlane() {
  if (inputError_) return;
  TKnikEnKip2D& k = job_.Buckling2D;
  TOntwerpOptie& design = job_.DesignOption;
  const bool elasticBuckling = job_.ElasticStressCheck && job_.ElasticBucklingCheck;
  // First part: with a design run, every list entry needs an out-of-plane inertia, because the run
  // may put any of them in place of a beam. The second part asks the same of the beams themselves,
  // also without a design run.
  if (design.SwitchedOn && job_.StressCalculation && elasticBuckling && k.BucklingOutOfPlane) {
    const int count = std::max(design.DesignListCount, 0);
    design.DesignListProps2D.resize(static_cast<std::size_t>(count) + 1);
    for (int e = 1; e <= count; ++e) {
      if (!(design.DesignListProps2D[static_cast<std::size_t>(e)].InertiaOutOfPlane > 0.0)) {
        page_ = PageDesignList;
        windows_.Open(OwnedWindow::DesignListOutOfPlane);
        return Stop(-1, 720, Text(720) + std::to_string(e) + Text(721));
      }
    }
  }
  if (k.BucklingOutOfPlane && elasticBuckling) {
    const auto n = static_cast<std::size_t>(std::max(job_.BeamCount, 0));
    k.BucklingRatioOut.resize(n);
    k.InertiaOutOfPlane.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
      if (!(k.InertiaOutOfPlane[i] > 0.0)) {
        page_ = PageStresses;
        windows_.Open(OwnedWindow::EulerData);
        return Stop(-1, 722, Text(722));
      }
    }
  }
}

void BeamPropsWindow::CheckTimberRectangles() {
  if (inputError_) return;
  TKnikEnKip2D& k = job_.Buckling2D;
  if (!(job_.StressCalculation && CurrentWay() == WayEurocode5 && k.BucklingOutOfPlane &&
        job_.BucklingCheckEC5))
    return;
  const auto n = static_cast<std::size_t>(std::max(job_.BeamCount, 0));
  k.TimberRectangularSection.resize(n);
  for (int b = 1; b <= job_.BeamCount; ++b) {
    // Only prismatic beams entered as rectangles are tested, by whether area, inertia and modulus
    // can belong to one rectangle.
    if (!Prismatic(b) || !k.TimberRectangularSection[Idx(b)]) continue;
    const double inertia = GridValue(general_, 5, b + 1);
    const double modulus = GridValue(stresses_, 2, b + 1);
    // For a prismatic beam Vi holds the area and Vj, column 5 of the general grid, the inertia.
    const double area = job_.BeamProps.PropertyRows[Idx(b)][PropVi];
    // A rectangle needs a positive modulus and height; anything else cannot
    // fit one (and must not divide by zero).
    bool fits = false;
    if (modulus > 0.0) {
      // From I = w*h^3/12 and W = w*h^2/6 follow h = 2I/W and w = 12I/h^3. A section of 100 by 200
      // has I = 66666667 and W = 666667, which gives h = 200, w = 100 and h*w = 20000.
      const double h = 2.0 * inertia / modulus;
      if (h > 0.0) {
        const double w = 12.0 * inertia / (h * h * h);
        // The rebuilt area may differ by 5 percent of the stored one, which leaves room for
        // rounded input: with h*w = 20000, stored areas from about 19048 to 21052 pass.
        fits = std::isfinite(w) && !(std::fabs(area - h * w) > 0.05 * area);
      }
    }
    if (!fits) {
      page_ = PageStresses;
      windows_.Open(OwnedWindow::Eurocode5Data);
      return Stop(-1, 723, Text(723) + std::to_string(b) + Text(731));
    }
  }
  // Summary: the buckling data of every beam.
  auto at = [](const std::vector<double>& v, std::size_t i) { return i < v.size() ? v[i] : 0.0; };
  for (std::size_t i = 0; i < n; ++i) {
    // Values beyond the end of an array read as 0 and so count as missing.
    bool complete = at(k.BucklingRatioIn, i) > 0.0;
    if (k.BucklingOutOfPlane)
      complete = complete && at(k.InertiaOutOfPlane, i) > 0.0 &&
                 at(k.LateralBucklingRatio, i) > 0.0 && at(k.TimberTorsionInertia, i) > 0.0;
    // The first incomplete beam ends the search. The message is general and names no beam, and the
    // data window opens for the user to fill the gaps.
    if (!complete) {
      Stop(PageStresses, 724, Text(724));
      OpenCodeDataWindow();
      return;
    }
  }
}

void BeamPropsWindow::CheckEurocode3Ratios() {
  if (inputError_) return;
  if (!(job_.BucklingCheckEC3 && job_.StressCalculation && CurrentWay() == WayEurocode3)) return;
  TKnikEnKip2D& k = job_.Buckling2D;
  const auto n = static_cast<std::size_t>(std::max(job_.BeamCount, 0));
  k.BucklingRatioByProgram.resize(n);
  k.BucklingRatioIn.resize(n);
  k.BucklingRatioOut.resize(n);
  for (int b = 1; b <= job_.BeamCount; ++b) {
    const std::size_t i = Idx(b);
    const std::string nr = std::to_string(b);
    int text = 0;
    // The in-plane ratio may be left to the program, but the out-of-plane ratio always has to be
    // given. If both are missing, the in-plane one is reported.
    if (!(k.BucklingRatioIn[i] > 0.0) && !k.BucklingRatioByProgram[i])
      text = 725;
    else if (!(k.BucklingRatioOut[i] > 0.0))
      text = 727;
    if (text != 0) {
      page_ = PageStresses;
      // Closed before it is opened, so that the user gets a new window even if one was already
      // there.
      windows_.Close(OwnedWindow::Eurocode3Data);
      windows_.Open(OwnedWindow::Eurocode3Data);
      return Stop(-1, text, Text(text) + nr + Text(726));
    }
  }
}

void BeamPropsWindow::CheckCodeData() {
  if (inputError_) return;
  // The reinforcement calculation works in metric units only, so the units window is offered.
  if (job_.ReinforcementCalc && !Metric()) {
    Stop(-1, 4194, Text(4194));
    if (!windows_.IsOpen(OwnedWindow::Units)) windows_.Open(OwnedWindow::Units);
    return;
  }
  if (!job_.StressCalculation) return;
  const CodeDataGap gap = CheckCodeDataOfWay(job_, ui_);
  if (gap == CodeDataGap::None) return;
  // No message here: CheckCodeDataOfWay gets the user interface itself. Only the refusal is noted,
  // and the window with the missing data is opened afresh.
  inputError_ = true;
  const OwnedWindow window = gap == CodeDataGap::EulerData       ? OwnedWindow::EulerData
                             : gap == CodeDataGap::Eurocode3Data ? OwnedWindow::Eurocode3Data
                                                                 : OwnedWindow::Eurocode5Data;
  windows_.Close(window);
  windows_.Open(window);
}

// Handles OK and returns true only after StoreAll has run. On a refusal the values that PreStore
// has read stay in the job, and the window can go on with them.
bool BeamPropsWindow::AcceptBeamProperties() {
  // 1, 2.
  PreStore();
  askOnClose_ = false;
  // 3. An open spreadsheet closes with the window.
  if (link_ != nullptr && link_->IsSpreadsheetOpen()) {
    // If the user does not agree to close the spreadsheet, OK ends here without any checks.
    if (ui_.Ask(MessageKind::Warning, 4397, Text(4397), Buttons::YesNo) != Answer::Yes)
      return false;
  }
  // 4.
  if (CurrentWay() != WayElastic && !Metric()) {
    Error(4153, Text(4153));
    inputError_ = true;
    return false;
  }
  // 5. Reinforced beams.
  if (job_.ReinforcementCalc) {
    page_ = PageReinforcement;
    ApplyPageRules();
    // The concrete marks have to be up to date before CheckStresses, whose refill shows the stress
    // limits of a marked tapered beam as not applicable.
    auto& concrete = job_.BeamProps.ConcreteBeam;
    concrete.resize(static_cast<std::size_t>(std::max(job_.BeamCount, 0)));
    for (int b = 1; b <= job_.BeamCount; ++b)
      concrete[Idx(b)] = GridValue(reinforcement_, 1, b + 1) != 0.0;
    page_ = PageGeneral;
  }
  // 6 to 14.
  CheckGeneral();
  // From here on each check returns at once if an earlier one has refused, so the order decides
  // which message the user sees.
  CheckStresses();
  CheckShear();
  CheckReinforcement();
  CheckPlastic();
  CheckThreadAndSprings();
  CheckCombinations();
  // 15, also after a failure.
  job_.ReinforcementCalc = controls_.reinforcementBox && controls_.reinforcementEnabled;
  // 16 to 24.
  NotesBeforeStoring();
  // The reinforcement option now has the value from the controls, while the checks above still ran
  // with the earlier one.
  CheckDesignListTimber();
  CheckEurocode3Sections();
  CheckOutOfPlane();
  CheckTimberRectangles();
  CheckEurocode3Ratios();
  CheckCodeData();
  // 25.
  if (!inputError_ && job_.GeomNonLinear) {
    // Both conflicts are reported if both exist.
    if (job_.PlasticHinges) Stop(-1, 4818, Text(4818) + Text(4820));
    if (AnyThread()) Stop(-1, 4818, Text(4818) + Text(4819));
  }
  if (inputError_) return false;
  // 26.
  StoreAll();
  return true;
}

// Final transfer to the job, meant to run after all checks have passed. It reads the grids once
// more, because the checks may have refilled some of them.
void BeamPropsWindow::StoreAll() {
  TStEig& p = job_.BeamProps;
  const int n = std::max(job_.BeamCount, 0);
  // 1.
  job_.SelfWeight = controls_.selfWeightBox;
  // Without self weight the stored angle stays as it was.
  if (job_.SelfWeight) job_.GravityAngle = CellReal(controls_.gravityEdit);
  // 2.
  p.Descriptions.resize(static_cast<std::size_t>(n) + 1);
  p.ConcreteBeam.resize(static_cast<std::size_t>(n) + 1);
  p.ReinforcementRows.resize(static_cast<std::size_t>(n) + 1);
  p.PropertyRows.resize(static_cast<std::size_t>(n) + 1);
  // 3.
  for (int b = 1; b <= n; ++b) {
    PropertyRow& props = p.PropertyRows[Idx(b)];
    WriteGeneralRow(b, false);
    WriteShearRow(b);
    const int r = b + 1;
    props[PropModulusAbove] = Read(stresses_.Cell(1, r), props[PropModulusAbove], kSection);
    props[PropModulusUnder] = Read(stresses_.Cell(2, r), props[PropModulusUnder], kSection);
    props[PropWpWe] = Read(stresses_.Cell(3, r), props[PropWpWe], kRatio);
    if (!Prismatic(b)) props[PropWidth] = Read(general_.Cell(7, r), props[PropWidth], kWidth);
    props[PropMaxTension] = Read(stresses_.Cell(4, r), props[PropMaxTension], kStress);
    const double compression = Read(stresses_.Cell(5, r), props[PropMaxCompression], kStress);
    // Compression limits are stored as negative numbers whatever sign was typed: 235 becomes -235.
    // CheckStresses does not demand the sign in every job, for instance not with plastic hinges.
    props[PropMaxCompression] = compression > 0.0 ? -compression : compression;
    // Runs for prismatic beams too. Their not-applicable texts store 0 in the row, and the next
    // line then clears their concrete mark.
    WriteReinforcementRow(b);
    p.ConcreteBeam[Idx(b)] = p.ReinforcementRows[Idx(b)][1] != 0.0;
  }
  // 4.
  job_.ThreadBeamsOn = AnyThread();
  // 5. Design list: names and fields 0 to 4; the active flags and the
  // out-of-plane inertia stay.
  TOntwerpOptie& d = job_.DesignOption;
  const auto count = static_cast<std::size_t>(std::max(d.DesignListCount, 0));
  d.DesignListNames.resize(count + 1);
  d.DesignListProps2D.resize(count + 1);
  d.DesignListActive.resize(count + 1);
  for (std::size_t k = 1; k <= count; ++k) {
    const int r = static_cast<int>(k) + 1;
    // Entries for which the grid has no row keep the values they have.
    if (r >= designList_.RowCount()) break;
    ReadDesignListRow(k);
  }
  // 6.
  job_.StressCalculation = controls_.stressBox;
  // 7, 8.
  FinalNotes();
  // Puts the state of the box into the job, after FinalNotes has worked with the flags as they
  // were.
  StoreBucklingBox();
  askOnClose_ = false;
}

// Reminders after a successful OK, which refuse nothing. They read the job's flags, so StoreAll
// has to set SelfWeight and StressCalculation before the call.
void BeamPropsWindow::FinalNotes() {
  const bool stresses = job_.StressCalculation, self = job_.SelfWeight;
  const bool noLines = job_.InfluenceLineCount <= 0, noHinges = !job_.PlasticHinges;
  auto note = [&](int textNo) {
    if (Sound()) ui_.Beep();
    ui_.Show(MessageKind::Information, textNo, Text(textNo));
  };
  if (!stresses && self && job_.StaticCalculation && !job_.ReinforcementCalc) note(732);
  if (stresses && !self) note(733);
  if (!stresses && !self) note(734);
  if (stresses && CurrentWay() == WayEurocode3 && !job_.BucklingCheckEC3 && noLines && noHinges)
    note(735);
  // ElasticStressCheck is on for Eurocode 5 as well, so the timber flag has to be ruled out to
  // single out the elastic check.
  if (stresses && job_.ElasticStressCheck && !job_.ElasticBucklingCheck && !job_.TimberCheckEC5 &&
      noLines && noHinges)
    note(736);
}

// ---- Cancel and closing -----------------------------------------------------------------------

void BeamPropsWindow::RestoreSnapshot() {
  TStEig& p = job_.BeamProps;
  const auto n = static_cast<std::size_t>(std::max(job_.BeamCount, 0));
  SizeArrays();
  // The number of beams may have changed since the window opened, so only beams that exist both in
  // the snapshot and in the job are restored.
  for (std::size_t i = 0; i < n && i < snapshot_.props.size(); ++i) {
    p.PropertyRows[i] = snapshot_.props[i];
    for (int c = 0; c < 4; ++c)
      p.ReinforcementRows[i][static_cast<std::size_t>(c + 1)] =
          snapshot_.reinforcement[i][static_cast<std::size_t>(c)];
    p.Descriptions[i] = snapshot_.descriptions[i];
  }
  // Counts from 1, because these flags are indexed by the beam number itself.
  for (std::size_t b = 1; b <= n && b < snapshot_.prismatic.size(); ++b)
    p.Prismatic[b] = snapshot_.prismatic[b];
  p.PlasticData.resize(n);
  for (std::size_t i = 0; i < n && i < snapshot_.plastic.size(); ++i)
    p.PlasticData[i] = snapshot_.plastic[i];
  p.ThreadBeams.resize(n);
  for (std::size_t i = 0; i < n && i < snapshot_.thread.size(); ++i)
    p.ThreadBeams[i].IsThread = snapshot_.thread[i];
  // The plastic-hinge switch clears the load combinations; Cancel brings
  // them back with the switch as it was.
  job_.PlasticHinges = plasticHingesAtOpening_;
  job_.CombinationCount = combinationCountAtOpening_;
  RestoreControlsSnapshot();
}

void BeamPropsWindow::FormCloseModel() {
  if (link_ != nullptr && link_->IsSpreadsheetOpen()) link_->CloseSpreadsheet(ui_);
  // The histories refer to the grid texts of this visit and would not fit the next filling.
  for (InputGrid* g : {&general_, &stresses_, &shear_, &reinforcement_, &plastic_, &designList_})
    g->Undo().Clear();
  if (windows_.IsOpen(OwnedWindow::Eurocode3Data)) windows_.Close(OwnedWindow::Eurocode3Data);
}

// ---- Design-list page ------------------------------------------------------------------

// Entries 1..count from the grid as typed; rows the grid does not have yet
// read as empty, so new entries start with an empty name and zeros. The
// out-of-plane inertia is not in the grid and stays.
void BeamPropsWindow::ReadDesignListBack() {
  TOntwerpOptie& d = job_.DesignOption;
  const auto count = static_cast<std::size_t>(std::max(d.DesignListCount, 0));
  d.DesignListNames.resize(count + 1);
  d.DesignListProps2D.resize(count + 1);
  for (std::size_t k = 1; k <= count; ++k) ReadDesignListRow(k);
}

// Entry k from grid row k + 1; the caller has sized the lists.
void BeamPropsWindow::ReadDesignListRow(std::size_t k) {
  TOntwerpOptie& d = job_.DesignOption;
  const int r = static_cast<int>(k) + 1;
  TDesignListProps2D& e = d.DesignListProps2D[k];
  // A name is taken as it stands; the numbers go through Read, so an untouched cell does not lose
  // digits.
  d.DesignListNames[k] = designList_.Cell(1, r);
  e.Area = Read(designList_.Cell(2, r), e.Area, kPlastic);
  e.Inertia = Read(designList_.Cell(3, r), e.Inertia, kPlastic);
  e.ModulusAbove = Read(designList_.Cell(4, r), e.ModulusAbove, kPlastic);
  e.ModulusUnder = Read(designList_.Cell(5, r), e.ModulusUnder, kPlastic);
  e.WpWe = Read(designList_.Cell(6, r), e.WpWe, kRatio);
}

void BeamPropsWindow::PressDesignListCell(int col, int row) {
  // Column 7 holds the active mark, which is switched by pressing the cell and not by typing.
  if (col == 7) ToggleDesignListActive(row);
}

bool BeamPropsWindow::SelectDesignListCell(int col, int /*row*/) {
  // The ratio only counts where the plastic modulus is used.
  if (col == 6 && job_.ElasticStressCheck) return false;
  controls_.designListEditing = col != 7;
  return true;
}

std::string BeamPropsWindow::DesignListHint(int col, int row) const {
  if (col >= 7 || row < 2) return Text(918);
  if (col == 6 && job_.ElasticStressCheck) return Text(916);
  return Text(917);
}

// Copies one modulus column onto the other in the grid and in the job: column 4 to 5 with
// rightHalf, otherwise 5 to 4.
void BeamPropsWindow::CopyModulusColumn(bool rightHalf) {
  TOntwerpOptie& d = job_.DesignOption;
  const int from = rightHalf ? 4 : 5, to = rightHalf ? 5 : 4;
  const auto count = static_cast<std::size_t>(std::max(d.DesignListCount, 0));
  // Only ever enlarges the array, so entries beyond the count are not lost.
  d.DesignListProps2D.resize(std::max(d.DesignListProps2D.size(), count + 1));
  for (std::size_t k = 1; k <= count; ++k) {
    const int r = static_cast<int>(k) + 1;
    if (r >= designList_.RowCount()) break;
    TDesignListProps2D& e = d.DesignListProps2D[k];
    const std::string text = designList_.Cell(from, r);
    designList_.SetCell(to, r, text);
    // The text is compared with the stored value of the column it comes from. If that cell is
    // untouched, the other column gets the full number and not the rounded text.
    if (rightHalf)
      e.ModulusUnder = Read(text, e.ModulusAbove, kPlastic);
    else
      e.ModulusAbove = Read(text, e.ModulusUnder, kPlastic);
  }
}

void BeamPropsWindow::KeepCountChars(std::string& text) const { FilterIntegerChars(text); }

void BeamPropsWindow::ShowDesignOption(bool on) {
  // Changes the controls only; the design option in the job is not touched.
  controls_.designOnBox = on;
  controls_.smallerTooEnabled = controls_.recalcEnabled = on;
}

void BeamPropsWindow::ShowStressesPage() {
  // Goes straight to the stresses page, without the conflict tests and the write-back of
  // ApplyPageRules.
  page_ = PageStresses;
  RefillPage(PageStresses);
}

void BeamPropsWindow::ApplySmallerBeamsToo(bool on) {
  job_.DesignOption.SmallerBeamsToo = on;
  controls_.smallerTooBox = on;
}

void BeamPropsWindow::ApplyRecalculation(bool on) {
  job_.DesignOption.Recalculation = on;
  controls_.recalcBox = on;
}

void BeamPropsWindow::OpenDesignListCodeData() {
  // Set before the window opens, so that it starts out for the design list and not for the beams.
  CodeDataForDesignList = true;
  const int way = controls_.way < 0 ? CurrentWay() : controls_.way;
  const OwnedWindow kind = way == WayEurocode3   ? OwnedWindow::Eurocode3Data
                           : way == WayEurocode5 ? OwnedWindow::TimberDesignList
                                                 : OwnedWindow::DesignListOutOfPlane;
  // A window left open for the beams would edit the wrong data: always anew.
  if (windows_.IsOpen(kind)) windows_.Close(kind);
  windows_.Open(kind);
}

void BeamPropsWindow::BlinkCountArrows() {
  controls_.countArrowsBlinkOn = !controls_.countArrowsBlinkOn;
}
void BeamPropsWindow::BlinkDesignBox() {
  controls_.designBoxBlinkOn = !controls_.designBoxBlinkOn;
}

// ---- Adjustable beams --------------------------------------------------------------------

void BeamPropsWindow::PressAdjustableCell(int col, int row) {
  if (col == 1) ToggleBeamAdjustable(row);
}

void BeamPropsWindow::SelectAdjustableRow(int /*col*/, int row) {
  // Two heading rows, so row 2 is beam 1. A heading row gives a number below 1 and marks nothing.
  const int b = row - 1;
  if (b >= 1 && b <= job_.BeamCount && onMarkBeam) onMarkBeam(b);
}

std::string BeamPropsWindow::AdjustableHint(int row) const {
  return row >= 2 ? Text(919) : std::string();
}

}  // namespace quorv
