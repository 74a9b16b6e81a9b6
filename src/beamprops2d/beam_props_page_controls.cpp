// The page controls of the central 2D beam-properties window: typing into
// the grids of the pages, the value lists over a cell, the "Equal ^" buttons
// and column-copy arrows, the option boxes, row drag and drop, the check-mark
// columns, undo and redo, and what Cancel puts back of all of them.
#include <algorithm>
#include <cmath>

#include "beamprops2d/beam_props_window.h"
#include "model/beam_design_copy.h"
#include "model/cell_numbers.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/range_lists.h"
#include "model/support_dofs_2d.h"

namespace quorv {

// Holds the job data that the page controls write directly, as they were when the snapshot was
// taken. A new member has to be handled in both TakeControlsSnapshot and RestoreControlsSnapshot;
// left out of the first, Cancel would write its default value into the job.
struct BeamPropsWindow::ControlsSnapshot {
  std::vector<TBeamEndStiffness2D> ends;
  std::vector<THingeEntry> hinges;
  std::int32_t hingeCount = 0;
  TEC3SectionTypeFlags ec3Types;
  TEC3StrongAxisFlags ec3Axes;
  TEC3SectionDimensions ec3Dims;
  TKnikEnKip2D buckling;
  std::vector<std::array<bool, 9>> timberKinds;
  std::vector<std::array<bool, 3>> timberClasses;
  std::vector<double> timberFactors;
  std::int32_t designCount = 0;
  std::vector<std::string> designNames;
  std::vector<TDesignListProps2D> designProps;
  std::vector<bool> designActive;
  // The option boxes write the job at once; Cancel takes them back with the
  // data they belong to (a code switched without its grades would check the
  // beams to the wrong code).
  bool stresses = false, reinforcement = false, normalForceDependent = false;
  bool connectionsOnly = false, concreteByEurocode = false, shiftedLines = false;
  bool bucklingEC3 = false, bucklingEC5 = false, bucklingElastic = false;
};

namespace {

// Beam numbers start at 1 and most lists at 0. Beam 0 would wrap to a huge index, so callers check
// the range first. The Prismatic list is the exception: it is indexed by the beam number itself.
std::size_t Ix(int b) { return static_cast<std::size_t>(b - 1); }

// Turns NaN and the infinities into 0, so that a dropped value cannot carry them into a cell or
// the model.
double Finite(double x) { return std::isfinite(x) ? x : 0.0; }

std::string Trim(std::string_view s) {
  const auto a = s.find_first_not_of(' ');
  if (a == std::string_view::npos) return {};
  const auto b = s.find_last_not_of(' ');
  return std::string(s.substr(a, b - a + 1));
}

// The width cell as the grids show it.
std::string WidthCell(double w) { return FormatFixed(w, 7, 3); }

const std::vector<std::string>& Eurocode5Maxima() {
  static const std::vector<std::string> v = {" 14.000", " 16.000", " 18.000", " 20.000", " 22.000",
                                             " 24.000", " 27.000", " 30.000", " 35.000", " 40.000",
                                             " 45.000", " 50.000", " 60.000", " 70.000"};
  return v;
}
const std::vector<std::string>& Eurocode5Minima() {
  static const std::vector<std::string> v = [] {
    std::vector<std::string> m;
    // Puts the minus sign after the leading blank: " 14.000" becomes " -14.000". A grade added to
    // the maxima so appears here by itself.
    for (const std::string& s : Eurocode5Maxima()) m.push_back(" -" + s.substr(1));
    return m;
  }();
  return v;
}
// Unlike the Eurocode 5 pair, the minima of this list are written out separately, so a value added
// here has to be added there as well.
const std::vector<std::string>& Eurocode3Maxima() {
  static const std::vector<std::string> v = {" 235.000", " 275.000", " 355.000",
                                             " 420.000", " 440.000", " 460.000"};
  return v;
}
const std::vector<std::string>& Eurocode3Minima() {
  static const std::vector<std::string> v = {" -235.000", " -275.000", " -355.000",
                                             " -420.000", " -440.000", " -460.000"};
  return v;
}

}  // namespace

// ---- Wiring and the snapshot -----------------------------------------------------

void BeamPropsWindow::WirePageControls() {
  // The five grids besides the general one record the first editor opening
  // after the window opened too.
  for (InputGrid* g : {&stresses_, &shear_, &reinforcement_, &plastic_, &designList_})
    g->SetUndoHistory(UndoHistory(false));
  // Typing in these five grids reaches the handlers below. The general and thread grids get no
  // edit hook here.
  stresses_.onSetEditText = [this](int c, int r, const std::string& t) { EditStressCell(c, r, t); };
  shear_.onSetEditText = [this](int c, int r, const std::string& t) { EditShearCell(c, r, t); };
  plastic_.onSetEditText = [this](int c, int r, const std::string& t) {
    EditPlasticHingeCell(c, r, t);
  };
  reinforcement_.onSetEditText = [this](int c, int r, const std::string& t) {
    EditReinforcementCell(c, r, t);
  };
  designList_.onSetEditText = [this](int c, int r, const std::string& t) {
    EditDesignListCell(c, r, t);
  };
  // The result of GridSelectCell goes back to the grid as the answer to the selection. The design
  // list is not wired, so selecting in it marks no beam.
  general_.onSelectCell = [this](int c, int r) { return GridSelectCell(PageGeneral, c, r); };
  stresses_.onSelectCell = [this](int c, int r) { return GridSelectCell(PageStresses, c, r); };
  shear_.onSelectCell = [this](int c, int r) { return GridSelectCell(PageShear, c, r); };
  reinforcement_.onSelectCell = [this](int c, int r) {
    return GridSelectCell(PageReinforcement, c, r);
  };
  plastic_.onSelectCell = [this](int c, int r) { return GridSelectCell(PagePlastic, c, r); };
  thread_.onSelectCell = [this](int c, int r) { return GridSelectCell(PageThread, c, r); };
}

// Besides copying the job, this resets the value lists, the drag modes and the remembered source
// beam. It has to run before a control changes the job, since what it copies is what Cancel
// returns to.
void BeamPropsWindow::TakeControlsSnapshot() {
  auto s = std::make_shared<ControlsSnapshot>();
  const TStEig& p = job_.BeamProps;
  s->ends = job_.BeamEndStiffness2D;
  s->hinges = job_.HingeList;
  s->hingeCount = job_.HingeCount;
  s->ec3Types = p.EC3SectionTypeFlags;
  s->ec3Axes = p.EC3StrongAxisFlags;
  s->ec3Dims = p.EC3SectionDimensions;
  s->buckling = job_.Buckling2D;
  s->stresses = job_.StressCalculation;
  s->reinforcement = job_.ReinforcementCalc;
  s->normalForceDependent = job_.NormalForceDependent;
  s->connectionsOnly = job_.PlasticConnectionsOnly;
  s->concreteByEurocode = job_.ConcreteByEurocode;
  s->shiftedLines = job_.ShiftedMomentLines;
  s->bucklingEC3 = job_.BucklingCheckEC3;
  s->bucklingEC5 = job_.BucklingCheckEC5;
  s->bucklingElastic = job_.ElasticBucklingCheck;
  s->timberKinds = p.TimberMaterialKind;
  s->timberClasses = p.TimberServiceClass;
  s->timberFactors = p.TimberMaterialFactor;
  const TOntwerpOptie& d = job_.DesignOption;
  s->designCount = d.DesignListCount;
  s->designNames = d.DesignListNames;
  s->designProps = d.DesignListProps2D;
  s->designActive = d.DesignListActive;
  controlsSnapshot_ = std::move(s);
  // A beam that is thread-like at opening gets rigid ends when it is made
  // ordinary again; the others get back what a toggle took away.
  threadStiffness_.assign(static_cast<std::size_t>(std::max(job_.BeamCount, 0)),
                          {FreeMarker, FreeMarker});
  stressesList_ = ValueList{};
  reinforcementList_ = ValueList{};
  dragArmed_.fill(false);
  pasteEnabled_.clear();
  sourceBeam_ = 0;
  generalEditing_ = true;
  shiftedEnabled_ = job_.ReinforcementCalc;
  concretePicture_ = job_.ConcreteByEurocode;
  // Has to follow the reset of reinforcementList_ above, which leaves the list without items.
  FillConcreteList();
}

// Writes the job only; cells and boxes on screen are not touched. The snapshot is kept, so calling
// this again gives the same result, and without a snapshot nothing happens.
void BeamPropsWindow::RestoreControlsSnapshot() {
  if (!controlsSnapshot_) return;
  const ControlsSnapshot& s = *controlsSnapshot_;
  TStEig& p = job_.BeamProps;
  job_.BeamEndStiffness2D = s.ends;
  job_.HingeList = s.hinges;
  job_.HingeCount = s.hingeCount;
  p.EC3SectionTypeFlags = s.ec3Types;
  p.EC3StrongAxisFlags = s.ec3Axes;
  p.EC3SectionDimensions = s.ec3Dims;
  job_.Buckling2D = s.buckling;
  job_.StressCalculation = s.stresses;
  job_.ReinforcementCalc = s.reinforcement;
  job_.NormalForceDependent = s.normalForceDependent;
  job_.PlasticConnectionsOnly = s.connectionsOnly;
  job_.ConcreteByEurocode = s.concreteByEurocode;
  job_.ShiftedMomentLines = s.shiftedLines;
  job_.BucklingCheckEC3 = s.bucklingEC3;
  job_.BucklingCheckEC5 = s.bucklingEC5;
  job_.ElasticBucklingCheck = s.bucklingElastic;
  p.TimberMaterialKind = s.timberKinds;
  p.TimberServiceClass = s.timberClasses;
  p.TimberMaterialFactor = s.timberFactors;
  TOntwerpOptie& d = job_.DesignOption;
  d.DesignListCount = s.designCount;
  d.DesignListNames = s.designNames;
  d.DesignListProps2D = s.designProps;
  d.DesignListActive = s.designActive;
}

InputGrid& BeamPropsWindow::PageGrid(int page) {
  switch (page) {
    case PageStresses: return stresses_;
    case PageDesignList: return designList_;
    case PageShear: return shear_;
    case PageReinforcement: return reinforcement_;
    case PagePlastic: return plastic_;
    case PageThread: return thread_;
    default: return general_;
  }
}

// ---- Typing ---------------------------------------------------------------------------

void BeamPropsWindow::EditStressCell(int col, int row, const std::string& text) {
  // Two heading rows come first and the first is row 0, so beam 1 is in row 2. The shear and
  // reinforcement grids count the same way.
  const int b = row - 1;
  if (row < 2 || b > job_.BeamCount || col < 1 || col > 5) return;
  // The lists have to be long enough for all beams before the row below is indexed.
  SizeArrays();
  double value = CellReal(text);
  if ((col == 1 || col == 2) && !Prismatic(b)) {
    // A tapered beam's moduli follow from its heights: the cell takes no number.
    stresses_.SetCell(col, row, Text(747));
    // The history gets the text that stands in the cell, not the number typed, so its record
    // agrees with the grid.
    stresses_.Undo().TextEdited(col, row, Text(747));
    value = 0.0;
  }
  PropertyRow& props = job_.BeamProps.PropertyRows[Ix(b)];
  // Maps a grid column to its place in the property row: column 4 goes to PropMaxTension. Entry 0
  // only fills the place of the number column, which the test above keeps out.
  static constexpr int columns[] = {0, PropModulusAbove, PropModulusUnder, PropWpWe, PropMaxTension,
                                    PropMaxCompression};
  props[static_cast<std::size_t>(columns[col])] = value;
}

void BeamPropsWindow::EditShearCell(int col, int row, const std::string& text) {
  const int b = row - 1;
  if (row < 2 || b > job_.BeamCount || col < 1 || col > 2) return;
  SizeArrays();
  job_.BeamProps.PropertyRows[Ix(b)][col == 1 ? PropShearFactor : PropPoisson] = CellReal(text);
}

void BeamPropsWindow::EditPlasticHingeCell(int col, int row, const std::string& text) {
  // This grid has three heading rows, so beam 1 is in row 3 and beam 4 in row 6.
  const int b = row - 2;
  if (row < 3 || b > job_.BeamCount || col < 1 || col > 6) return;
  auto& data = job_.BeamProps.PlasticData;
  // Sets the length to exactly the beam count, so entries beyond it are dropped too.
  data.resize(static_cast<std::size_t>(std::max(job_.BeamCount, 0)));
  TPlasticData& d = data[Ix(b)];
  const double v = CellReal(text);
  switch (col) {
    case 1: d.PlastMomNodeI = v; break;
    case 2: d.PlastMomNodeJ = v; break;
    case 3: d.PlastForceNodeI = v; break;
    case 4: d.PlastForceNodeJ = v; break;
    case 5: d.Alpha = v; break;
    default: d.Beta = v; break;
  }
}

void BeamPropsWindow::EditReinforcementCell(int col, int row, const std::string& /*text*/) {
  const int b = row - 1;
  if (row < 2 || b > job_.BeamCount || col < 1 || col > 4) return;
  // The typed text is not used in either case: a prismatic beam's cell goes back to "n.a.", and a
  // tapered beam's cell is read later by WriteBackPage.
  if (Prismatic(b)) {
    reinforcement_.SetCell(col, row, Text(747));
    reinforcement_.Undo().TextEdited(col, row, Text(747));
  }
  // A tapered beam's values reach the model at the next write-back.
}

void BeamPropsWindow::EditDesignListCell(int col, int row, const std::string& text) {
  TOntwerpOptie& d = job_.DesignOption;
  const int k = row - 1;
  if (row < 2 || k > d.DesignListCount || col < 1 || col > 6) return;
  // Design entries are counted from 1 and entry 0 is not written here, so 3 entries need a length
  // of 4.
  const auto n = static_cast<std::size_t>(std::max(d.DesignListCount, 0)) + 1;
  if (d.DesignListNames.size() < n) d.DesignListNames.resize(n);
  if (d.DesignListProps2D.size() < n) d.DesignListProps2D.resize(n);
  TDesignListProps2D& e = d.DesignListProps2D[static_cast<std::size_t>(k)];
  const double v = CellReal(text);
  switch (col) {
    // The name is stored exactly as typed; the other columns go through CellReal.
    case 1: d.DesignListNames[static_cast<std::size_t>(k)] = text; break;
    case 2: e.Area = v; break;
    case 3: e.Inertia = v; break;
    case 4: e.ModulusAbove = v; break;
    case 5: e.ModulusUnder = v; break;
    default: e.WpWe = v; break;
  }
}

// ---- Selection, value lists, marking -----------------------------------------------------

void BeamPropsWindow::FillConcreteList() {
  // The grades on offer depend on the concrete code, so this has to run again whenever
  // ConcreteByEurocode changes.
  if (job_.ConcreteByEurocode)
    reinforcementList_.items = {"12", "16", "20", "25", "30", "35", "40",
                                "45", "50", "55", "60", "70", "80", "90"};
  else
    reinforcementList_.items = {"15", "25", "35", "45", "55", "65"};
}

// Remembers the cell the list belongs to. The Choose and Store methods work on this column and
// row, not on whatever the grid has selected by then.
void BeamPropsWindow::ShowValueList(ValueList& list, int col, int row, const InputGrid& grid) {
  list.visible = true;
  list.col = col;
  list.row = row;
  list.text = grid.Cell(col, row);
}

void BeamPropsWindow::MarkBeam(int beam) {
  // Selecting a heading row arrives here as 0 or less and marks nothing.
  if (onMarkBeam && beam >= 1 && beam <= job_.BeamCount) onMarkBeam(beam);
}

bool BeamPropsWindow::GridSelectCell(int page, int col, int row) {
  switch (page) {
    case PageGeneral:
      MarkBeam(row - 1);
      dragArmed_[PageGeneral] = false;
      // Column 6 holds the prismatic mark, which a mouse press toggles in GridMouseDown, so it is
      // not typed into.
      generalEditing_ = col != 6;
      return true;
    case PageStresses:
      // With the elastic check on, this column is refused before a beam is marked or the value
      // list changes.
      if (col == 3 && job_.ElasticStressCheck) return false;
      MarkBeam(row - 1);
      dragArmed_[PageStresses] = false;
      // The grades are offered only in the two limit columns of a data row, for a check other than
      // the elastic one and in metric units. Column 4 offers the positive values and column 5 the
      // same values with a minus sign.
      if ((col == 4 || col == 5) && row >= 2 && CurrentWay() != WayElastic && Metric()) {
        const bool ec5 = job_.TimberCheckEC5;
        stressesList_.items = col == 4 ? (ec5 ? Eurocode5Maxima() : Eurocode3Maxima())
                                       : (ec5 ? Eurocode5Minima() : Eurocode3Minima());
        ShowValueList(stressesList_, col, row, stresses_);
      } else {
        stressesList_.visible = false;
      }
      return true;
    case PageShear:
      MarkBeam(row - 1);
      dragArmed_[PageShear] = false;
      return true;
    case PageReinforcement:
      MarkBeam(row - 1);
      if ((col == 1 || col == 2) && row >= 2) {
        // Concrete and steel grades share one list object, so its items are filled anew each time
        // one of these two columns is selected.
        if (col == 1)
          FillConcreteList();
        else
          reinforcementList_.items = {"220", "400", "500"};
        ShowValueList(reinforcementList_, col, row, reinforcement_);
      } else {
        reinforcementList_.visible = false;
      }
      return true;
    case PagePlastic:
      // Columns 3 to 6 can be selected only while the hinges depend on the normal force.
      if (col >= 3 && col <= 6 && !job_.NormalForceDependent) return false;
      MarkBeam(row - 2);
      dragArmed_[PagePlastic] = false;
      return true;
    case PageThread:
      // Here the row number is the beam number; this grid has a single heading row.
      MarkBeam(row);
      return true;
    default: return true;
  }
}

// Puts the choice into the cell and the undo history only; the job gets it from StoreStressValue.
void BeamPropsWindow::ChooseStressValue(const std::string& text) {
  stressesList_.text = text;
  UndoHistory& undo = stresses_.Undo();
  const int col = stressesList_.col, row = stressesList_.row;
  // A choice that arrives while the history itself is writing must not be recorded as a new edit.
  if (undo.Writing() || !stresses_.IsDataCell(col, row)) return;
  // The history needs the old text, so it is told before the cell is overwritten and gets the new
  // text after that.
  undo.EditorOpened(col, row, stresses_.Cell(col, row));
  stresses_.SetCell(col, row, text);
  undo.TextEdited(col, row, text);
}

void BeamPropsWindow::StoreStressValue() {
  const int b = stressesList_.row - 1;
  // A list that has not yet been placed on a data row stores nothing.
  if (b < 1 || b > job_.BeamCount) return;
  SizeArrays();
  const double v = CellReal(stressesList_.text);
  // Only the two limit columns have a value list, so another column number leaves the job alone.
  if (stressesList_.col == 4) job_.BeamProps.PropertyRows[Ix(b)][PropMaxTension] = v;
  if (stressesList_.col == 5) job_.BeamProps.PropertyRows[Ix(b)][PropMaxCompression] = v;
}

void BeamPropsWindow::ChooseGradeValue(const std::string& text) {
  reinforcementList_.text = text;
  UndoHistory& undo = reinforcement_.Undo();
  const int col = reinforcementList_.col, row = reinforcementList_.row;
  if (undo.Writing() || !reinforcement_.IsDataCell(col, row)) return;
  undo.EditorOpened(col, row, reinforcement_.Cell(col, row));
  // A prismatic beam's cell keeps its "n.a.".
  if (!Prismatic(row - 1)) reinforcement_.SetCell(col, row, text);
  undo.TextEdited(col, row, text);
}

void BeamPropsWindow::StoreGradeValue() {
  const int b = reinforcementList_.row - 1;
  if (b < 1 || b > job_.BeamCount) return;
  SizeArrays();
  const double v = CellReal(reinforcementList_.text);
  // Reinforcement rows use the grid's column numbers 1 to 4 as indexes, so no shift by one is
  // needed.
  if (reinforcementList_.col == 1) job_.BeamProps.ReinforcementRows[Ix(b)][1] = v;
  if (reinforcementList_.col == 2) job_.BeamProps.ReinforcementRows[Ix(b)][2] = v;
}

void BeamPropsWindow::GridRightMouseUp(int page) {
  if (page == PageStresses) stressesList_.visible = false;
  if (page == PageReinforcement) reinforcementList_.visible = false;
}

std::string BeamPropsWindow::GridHint(int page, int col, int row) const {
  // Adds text 4451 to the hint while a row of that page is armed for dragging.
  auto armed = [&](int textNo) {
    std::string s = Text(textNo);
    if (dragArmed_[static_cast<std::size_t>(page)]) s += Text(4451);
    return s;
  };
  const bool numberCell = col == 0 && row >= (page == PagePlastic ? 3 : 2);
  switch (page) {
    case PageGeneral:
      if (numberCell) return armed(440);
      return armed(col == 6 ? 902 : 901);
    case PageStresses:
      if (numberCell) return armed(440);
      return armed(col == 3 && job_.ElasticStressCheck ? 903 : 904);
    case PageShear: return armed(numberCell ? 440 : 905);
    case PagePlastic: return armed(numberCell ? 440 : 907);
    case PageThread: return row >= 2 ? Text(920) : std::string();
    default: return {};
  }
}

// ---- "Equal ^" buttons and the column-copy arrows ---------------------------------------

void BeamPropsWindow::EqualClick(int page, int col) {
  const int n = job_.BeamCount;
  // With fewer than two beams there is nothing to make equal.
  if (n < 2) return;
  InputGrid& grid = PageGrid(page);
  // The row of beam 1, whose cell is the example for the others. With 3 on the plastic page, beam
  // 2 is in row 3 + 2 - 1 = 4.
  const int firstRow = page == PagePlastic ? 3 : 2;
  if (firstRow >= grid.RowCount() || col < 1 || col >= grid.ColCount()) return;
  const std::string first = grid.Cell(col, firstRow);
  // An "n.a." in the first row is no value, so on the pages where it can stand it must not be
  // spread over the column.
  const bool firstNa = Trim(first) == Trim(Text(747));
  SizeArrays();
  grid.BeginFill();
  for (int b = 2; b <= n; ++b) {
    const int r = firstRow + b - 1;
    if (r >= grid.RowCount()) break;
    bool take = true;
    if (page == PageGeneral && col == 7)
      take = !firstNa && Trim(grid.Cell(7, r)) != Trim(Text(747));
    // The rules for stresses and reinforcement are opposite. The moduli go only to prismatic
    // beams, since a tapered beam's follow from its heights; reinforcement goes only to tapered
    // beams, since a prismatic beam has none.
    if (page == PageStresses && (col == 1 || col == 2)) take = !firstNa && Prismatic(b);
    if (page == PageReinforcement) take = !firstNa && !Prismatic(b);
    if (take) grid.SetCell(col, r, first);
  }
  grid.EndFill();
  // The other pages leave here with only their cells changed; their numbers reach the job when the
  // page is written back.
  if (page != PageGeneral) return;
  // The General page stores the whole column at once.
  for (int b = 1; b <= n; ++b) {
    const int r = b + 1;
    const std::string& cell = general_.Cell(col, r);
    PropertyRow& props = job_.BeamProps.PropertyRows[Ix(b)];
    // Column 6 has no case, because EqualizePrismaticColumn does that one.
    switch (col) {
      case 1: job_.BeamProps.Descriptions[Ix(b)] = cell; break;
      case 2: props[PropDensity] = CellReal(cell); break;
      case 3: props[PropEModulus] = CellReal(cell); break;
      case 4: props[PropVi] = CellReal(cell); break;
      case 5: props[PropVj] = CellReal(cell); break;
      case 7:
        // Read as a number, "n.a." would give 0 and wipe out the stored width.
        if (Trim(cell) != Trim(Text(747))) props[PropWidth] = CellReal(cell);
        break;
      default: break;
    }
  }
  if (onModelChanged) onModelChanged();
}

void BeamPropsWindow::EqualizePrismaticColumn() {
  const int n = job_.BeamCount;
  SizeArrays();
  auto& flags = job_.BeamProps.Prismatic;
  const bool first = Prismatic(1);
  general_.BeginFill();
  for (int b = 1; b <= n; ++b) {
    // The flag is set before the row test below, so a beam without a row in the grid still gets
    // it.
    if (b >= 2) flags[static_cast<std::size_t>(b)] = first;
    if (b + 1 >= general_.RowCount()) continue;
    if (Prismatic(b)) {
      general_.SetCell(7, b + 1, Text(747));
    } else {
      double& w = job_.BeamProps.PropertyRows[Ix(b)][PropWidth];
      // A tapered beam needs a width, so one that never had any starts at 1.0. The reference
      // writes this into the job as well as the cell.
      if (w == 0.0) w = 1.0;
      general_.SetCell(7, b + 1, WidthCell(w));
    }
  }
  general_.EndFill();
  // The equal button for widths makes sense only when no beam is prismatic, since a prismatic
  // beam's width cell takes no number.
  bool anyPrismatic = false;
  for (int b = 1; b <= n; ++b) anyPrismatic = anyPrismatic || Prismatic(b);
  controls_.widthEqualVisible = !anyPrismatic;
  if (onModelChanged) onModelChanged();
}

// Each control serves two neighbouring columns, of which `left` is the first. A press at x of 17
// or more copies left to right, a smaller x right to left. Control 2 pressed at 20 copies column 3
// to 4 of the plastic grid.
void BeamPropsWindow::UpDownMouseDown(int control, int x) {
  InputGrid* grid = nullptr;
  int left = 1, firstRow = 2;
  switch (control) {
    case 4: grid = &stresses_; break;
    case 1: grid = &plastic_; firstRow = 3; break;
    case 2: grid = &plastic_; left = 3; firstRow = 3; break;
    case 3: grid = &reinforcement_; left = 3; break;
    default: return;
  }
  const bool toRight = x >= 17;
  const int from = toRight ? left : left + 1;
  const int to = toRight ? left + 1 : left;
  SizeArrays();
  auto& plastic = job_.BeamProps.PlasticData;
  plastic.resize(static_cast<std::size_t>(std::max(job_.BeamCount, 0)));
  grid->BeginFill();
  for (int b = 1; b <= job_.BeamCount; ++b) {
    const int r = b - 1 + firstRow;
    if (r >= grid->RowCount()) break;
    grid->SetCell(to, r, grid->Cell(from, r));
    // Read back from the cell just filled, so the job stores the number as shown, with the digits
    // the cell has.
    const double v = CellReal(grid->Cell(to, r));  // a not-applicable cell stores 0
    switch (control) {
      case 4:
        job_.BeamProps.PropertyRows[Ix(b)][to == 1 ? PropModulusAbove : PropModulusUnder] = v;
        break;
      case 1: (to == 1 ? plastic[Ix(b)].PlastMomNodeI : plastic[Ix(b)].PlastMomNodeJ) = v; break;
      case 2:
        (to == 3 ? plastic[Ix(b)].PlastForceNodeI : plastic[Ix(b)].PlastForceNodeJ) = v;
        break;
      // Control 3 works on columns 3 and 4, which are also the indexes in the reinforcement row.
      default: job_.BeamProps.ReinforcementRows[Ix(b)][static_cast<std::size_t>(to)] = v; break;
    }
  }
  grid->EndFill();
}

// ---- Option boxes ------------------------------------------------------------------------

void BeamPropsWindow::ApplyStressCalculation(bool on) {
  job_.StressCalculation = on;
  controls_.stressBox = on;
  NoteLabelRule();
  if (on) {
    controls_.wayEnabled = true;
    controls_.bucklingEnabled = true;
    // Brings back the buckling choice that belongs to the current way of checking; the branch
    // below keeps it for this purpose.
    SetBucklingBox(BucklingFlagOfWay(CurrentWay()));
  } else {
    controls_.wayEnabled = false;
    // Clearing the box is not a choice of the user: the way's flag stays.
    const bool keep = BucklingFlagOfWay(CurrentWay());
    SetBucklingBox(false);
    // BucklingFlagOfWay gives a reference, so this assignment puts the kept choice back into the
    // flag itself.
    BucklingFlagOfWay(CurrentWay()) = keep;
    controls_.bucklingEnabled = false;
  }
  ApplyWayOfCheck();
}

void BeamPropsWindow::ApplyReinforcementCalculation(bool on) {
  job_.ReinforcementCalc = on;
  controls_.reinforcementBox = on;
  shiftedEnabled_ = on;
  NoteLabelRule();
  // While the window is still being filled, the box is only set: no message appears and the units
  // window is neither opened nor closed.
  if (activated_) {
    if (!on) {
      if (windows_.IsOpen(OwnedWindow::Units)) windows_.Close(OwnedWindow::Units);
    } else if (!Metric()) {
      if (Sound()) ui_.Beep();
      ui_.Show(MessageKind::Error, 4194, Text(4194));
      inputError_ = true;
      if (!windows_.IsOpen(OwnedWindow::Units)) windows_.Open(OwnedWindow::Units);
    }
  }
  UpdateStatusLine();
}

void BeamPropsWindow::ApplySelfWeight(bool on) {
  controls_.selfWeightBox = on;
  controls_.gravityVisible = on;
  // An angle typed earlier is kept when the box is switched off and on again; only an empty field
  // gets the default.
  if (on && controls_.gravityEdit.empty()) controls_.gravityEdit = "90.00";
}

void BeamPropsWindow::ApplyPlasticHinges(bool on) {
  controls_.plasticBox = on;
  if (on) {
    job_.PlasticHinges = true;
    if (onInfluenceLinesItem) onInfluenceLinesItem(false);
    // Plastic hinges and combinations exclude each other. Only the count is set to 0 here, and
    // clearing the box puts back the count from the opening of the window.
    job_.CombinationCount = 0;
    // The tick the filling of the window sets stays silent; every tick by
    // the user is told, the first one too, since it drops the combinations.
    if (activated_) ui_.Show(MessageKind::Information, 906, Text(906));
  } else {
    job_.PlasticHinges = false;
    if (onInfluenceLinesItem) onInfluenceLinesItem(true);
    job_.CombinationCount = combinationCountAtOpening_;
  }
}

void BeamPropsWindow::ApplyNormalForceDependence(bool on) {
  job_.NormalForceDependent = on;
  controls_.normalForceBox = on;
  controls_.normalForceColour = on ? ColourSilver : ColourRed;
}

void BeamPropsWindow::ApplyHingesAtNodesOnly(bool on) {
  job_.PlasticConnectionsOnly = on;
  controls_.plasticConnectionsOnly = on;
}

void BeamPropsWindow::ChooseConcreteCode(int item) {
  controls_.appliedCode = item == 0 ? 0 : 1;
  // Has to be set before FillConcreteList runs below, as that reads the flag to choose the grades.
  // Item 0 is the Eurocode and any other item the other code.
  job_.ConcreteByEurocode = item == 0;
  concretePicture_ = item == 0;
  ReinforcementUnitRow();
  FillConcreteList();
}

void BeamPropsWindow::ApplyShiftedMomentLines(bool on) {
  job_.ShiftedMomentLines = on;
  controls_.shiftedMomentLines = on;
}

// Keeps the filtered text in the control state only; the job's angle is not written here.
std::string BeamPropsWindow::FilterGravityAngle(std::string text) {
  FilterRealChars(text);
  controls_.gravityEdit = text;
  return text;
}

void BeamPropsWindow::OptionTimer(int timer) {
  if (timer < 1 || timer > 4) return;
  // This timer's option stops changing while the beams are all prismatic.
  if (timer == 2 && allPrismatic_) return;
  // The mask fits timers 1 to 4 into four places: 1, 2 and 3 keep their number and 4 goes to place
  // 0.
  bool& on = optionBlink_[static_cast<std::size_t>(timer & 3)];
  on = !on;
}

// ---- Generation and copy buttons ---------------------------------------------------------

void BeamPropsWindow::OpenStressGenerator() {
  SizeArrays();
  // The rows are written to the job first, so the generator starts from what the cells show now.
  for (int b = 1; b <= job_.BeamCount; ++b) WriteStressesRow(b);
  if (onOpenGenerator) onOpenGenerator(PageStresses);
}

void BeamPropsWindow::OpenShearGenerator() {
  SizeArrays();
  for (int b = 1; b <= job_.BeamCount; ++b) WriteShearRow(b);
  if (onOpenGenerator) onOpenGenerator(PageShear);
}

void BeamPropsWindow::OpenReinforcementGenerator() {
  SizeArrays();
  // Rows of prismatic beams are skipped: their cells hold "n.a.", which would overwrite the stored
  // values with 0.
  for (int b = 1; b <= job_.BeamCount; ++b)
    if (!Prismatic(b)) WriteReinforcementRow(b);
  if (onOpenGenerator) onOpenGenerator(PageReinforcement);
}

void BeamPropsWindow::OpenBeamCopyWindow() {
  if (onOpenCopyWindow) onOpenCopyWindow();
}

// ---- Drag and drop and the check-mark columns ----------------------------------------------

void BeamPropsWindow::ArmGeneralRow(int row) {
  const int b = row - 1;
  // Kept apart from the record, so that a drop can also move the design data of this beam, which
  // have no cells in these grids.
  sourceBeam_ = b;
  SectionDragRecord2D& r = armedSection_;
  // Starts from an empty record, so nothing of a row armed before can remain in it.
  r = SectionDragRecord2D{};
  r.Source = SectionDragSource::GeneralGrid;
  r.Description = general_.Cell(1, row);
  r.Density = CellReal(general_.Cell(2, row));
  r.EModulus = CellReal(general_.Cell(3, row));
  r.Vi = CellReal(general_.Cell(4, row));
  r.Vj = CellReal(general_.Cell(5, row));
  // A prismatic beam shows "n.a." here, which reads as 0; the flag below tells the drop to ignore
  // the width.
  r.Width = CellReal(general_.Cell(7, row));
  r.Prismatic = Prismatic(b);
  // The other grids can have fewer rows than the general one; a missing row reads as 0.
  auto cell = [](const InputGrid& g, int c, int rr) {
    return rr < g.RowCount() ? CellReal(g.Cell(c, rr)) : 0.0;
  };
  r.ModulusAbove = cell(stresses_, 1, row);
  r.ModulusUnder = cell(stresses_, 2, row);
  r.WpWe = cell(stresses_, 3, row);
  r.MaxTension = cell(stresses_, 4, row);
  r.MinCompression = cell(stresses_, 5, row);
  r.ConcreteGrade = cell(reinforcement_, 1, row);
  r.SteelGrade = cell(reinforcement_, 2, row);
  r.CoverAbove = cell(reinforcement_, 3, row);
  r.CoverUnder = cell(reinforcement_, 4, row);
}

void BeamPropsWindow::PrismaticToggle(int b) {
  SizeArrays();
  auto& flags = job_.BeamProps.Prismatic;
  // Indexed by the beam number itself, unlike the property rows below, which go through Ix.
  flags[static_cast<std::size_t>(b)] = !flags[static_cast<std::size_t>(b)];
  if (Prismatic(b)) {
    general_.SetCell(7, b + 1, Text(747));
    // One prismatic beam is enough to hide this button, since its width cell then takes no number.
    controls_.widthEqualVisible = false;
  } else {
    double& w = job_.BeamProps.PropertyRows[Ix(b)][PropWidth];
    if (w == 0.0) w = 1.0;
    general_.SetCell(7, b + 1, WidthCell(w));
  }
  if (onModelChanged) onModelChanged();
}

void BeamPropsWindow::ThreadToggle(int b) {
  const auto n = static_cast<std::size_t>(std::max(job_.BeamCount, 0));
  auto& threads = job_.BeamProps.ThreadBeams;
  threads.resize(n);
  threadStiffness_.resize(n, {FreeMarker, FreeMarker});
  // Beams that have no entry yet get rigid ends; entries that exist are not changed.
  if (job_.BeamEndStiffness2D.size() < n + 1) job_.BeamEndStiffness2D.resize(n + 1, RigidBeamEnds2D());
  TBeamEndStiffness2D& ends = job_.BeamEndStiffness2D[Ix(b)];
  TDraad& t = threads[Ix(b)];
  t.IsThread = !t.IsThread;
  if (t.IsThread) {
    // Kept, so that making the beam ordinary again gives back its hinges and springs.
    threadStiffness_[Ix(b)] = {ends.FlexuralI, ends.FlexuralJ};
    // Zero bending stiffness at both ends makes hinges of them, so a thread-like beam passes no
    // moment on.
    ends.FlexuralI = 0.0;
    ends.FlexuralJ = 0.0;
  } else {
    // Gives back what the branch above kept. For a beam that was already thread-like at opening,
    // this is the FreeMarker set by TakeControlsSnapshot, which means rigid.
    ends.FlexuralI = threadStiffness_[Ix(b)][0];
    ends.FlexuralJ = threadStiffness_[Ix(b)][1];
  }
  // Has to come after the stiffness changes, because it works from the job as it then stands. Both
  // the stiffnesses and the hinge list are in the snapshot, so Cancel takes them back.
  ListBeamEndReleases2D(job_);
  if (onModelChanged) onModelChanged();
}

void BeamPropsWindow::GridMouseDown(int page, int col, int row) {
  const int n = job_.BeamCount;
  switch (page) {
    case PageGeneral:
      if (row >= 2 && row - 1 <= n && col == 6) {
        // A press in this column changes the job at once; it is not the start of a drag.
        PrismaticToggle(row - 1);
        dragArmed_[PageGeneral] = false;
      } else if (row >= 2 && row - 1 <= n && col == 0) {
        ArmGeneralRow(row);
        dragArmed_[PageGeneral] = true;
      } else {
        dragArmed_[PageGeneral] = false;
      }
      break;
    case PageStresses:
      if (row >= 2 && row - 1 <= n && col == 0) {
        // Columns 1 to 5 go to buffer places 0 to 4. The numbers are taken at the press, so later
        // edits of the row do not change what is dropped.
        for (int c = 1; c <= 5; ++c)
          stressesBuffer_[static_cast<std::size_t>(c - 1)] = CellReal(stresses_.Cell(c, row));
        // Says that the buffer holds a row, which GridDragOver asks for. The mode in dragArmed_ is
        // separate: it steers the hint and is cleared by selecting a cell or by a drop.
        stressesArmed_ = true;
        dragArmed_[PageStresses] = true;
      } else {
        dragArmed_[PageStresses] = false;
      }
      break;
    case PageShear:
      if (row >= 2 && row - 1 <= n && col == 0) {
        shearBuffer_ = {CellReal(shear_.Cell(1, row)), CellReal(shear_.Cell(2, row))};
        shearArmed_ = true;
        dragArmed_[PageShear] = true;
      } else {
        dragArmed_[PageShear] = false;
      }
      break;
    case PagePlastic:
      // Only the number cell of a data row arms; a press elsewhere keeps the mode.
      if (row >= 3 && row - 2 <= n && col == 0) {
        for (int c = 1; c <= 6; ++c)
          plasticBuffer_[static_cast<std::size_t>(c - 1)] = CellReal(plastic_.Cell(c, row));
        plasticArmed_ = true;
        dragArmed_[PagePlastic] = true;
      }
      break;
    case PageThread:
      // The thread grid has one heading row, so the row is the beam number.
      if (row >= 1 && row <= n && col == 1) ThreadToggle(row);
      break;
    default: break;
  }
}

bool BeamPropsWindow::GridDragOver(int page, int col, int row, int fromPage) const {
  // Rows are dropped on the number column only, the same column they are dragged from.
  if (col != 0) return false;
  const int n = job_.BeamCount;
  switch (page) {
    // A negative page number stands for a source outside these grids. The general page takes that
    // too, while the other pages accept only their own rows.
    case PageGeneral: return row >= 2 && row - 1 <= n && (fromPage == PageGeneral || fromPage < 0);
    case PageStresses: return row >= 2 && row - 1 <= n && fromPage == PageStresses && stressesArmed_;
    case PageShear: return row >= 2 && row - 1 <= n && fromPage == PageShear && shearArmed_;
    case PagePlastic: return row >= 3 && row - 2 <= n && fromPage == PagePlastic && plasticArmed_;
    default: return false;  // the reinforcement grid takes no drop
  }
}

void BeamPropsWindow::GridDrop(int page, int col, int row, int fromPage) {
  // The same test as during the drag, so a row out of range or an empty buffer never reaches the
  // writes below.
  if (!GridDragOver(page, col, row, fromPage)) {
    dragArmed_[static_cast<std::size_t>(page)] = false;
    return;
  }
  SizeArrays();
  if (page == PageGeneral) {
    // This call does its own beep, disarming and change notice, so the method returns without the
    // common ending.
    DropSectionOnGeneral(row, armedSection_, false);
    return;
  }
  if (page == PageStresses) {
    const int t = row - 1;
    const auto& v = stressesBuffer_;
    stresses_.SetCell(0, row, FormatInt(t, 4));
    stresses_.SetCell(1, row, FormatFloat(v[0], FloatFmtE4));
    stresses_.SetCell(2, row, FormatFloat(v[1], FloatFmtE4));
    stresses_.SetCell(3, row, FormatFixed(v[2], 5, 3));
    stresses_.SetCell(4, row, FormatFixed(v[3], 8, 3));
    stresses_.SetCell(5, row, FormatFixed(v[4], 8, 3));
    PropertyRow& p = job_.BeamProps.PropertyRows[Ix(t)];
    // The job gets the numbers from the buffer, not those of the cells just formatted, so the
    // shorter formats cost no further digits.
    p[PropModulusAbove] = Finite(v[0]);
    p[PropModulusUnder] = Finite(v[1]);
    p[PropWpWe] = Finite(v[2]);
    p[PropMaxTension] = Finite(v[3]);
    p[PropMaxCompression] = Finite(v[4]);
  } else if (page == PageShear) {
    const int t = row - 1;
    shear_.SetCell(0, row, FormatInt(t, 4));
    shear_.SetCell(1, row, FormatFixed(shearBuffer_[0], 8, 5));
    shear_.SetCell(2, row, FormatFixed(shearBuffer_[1], 8, 5));
    PropertyRow& p = job_.BeamProps.PropertyRows[Ix(t)];
    p[PropShearFactor] = Finite(shearBuffer_[0]);
    p[PropPoisson] = Finite(shearBuffer_[1]);
  } else if (page == PagePlastic) {
    const int t = row - 2;
    const auto& v = plasticBuffer_;
    for (int c = 1; c <= 4; ++c)
      plastic_.SetCell(c, row, FormatFloat(v[static_cast<std::size_t>(c - 1)], FloatFmtE5));
    plastic_.SetCell(5, row, FormatFixed(v[4], 8, 3));
    plastic_.SetCell(6, row, FormatFixed(v[5], 7, 4));
    auto& data = job_.BeamProps.PlasticData;
    data.resize(static_cast<std::size_t>(std::max(job_.BeamCount, 0)));
    // The braces fill the members in the order they are declared, so a change of that order would
    // put these values in the wrong places.
    data[Ix(t)] = TPlasticData{Finite(v[0]), Finite(v[1]), Finite(v[2]),
                               Finite(v[3]), Finite(v[4]), Finite(v[5])};
  }
  if (Sound()) ui_.Beep();
  dragArmed_[static_cast<std::size_t>(page)] = false;
  if (onModelChanged) onModelChanged();
}

void BeamPropsWindow::DropSectionOnGeneral(int row, const SectionDragRecord2D& record,
                                           bool libraryOpen) {
  const int t = row - 1;
  // Done before the range test, so a drop outside the data rows ends the drag mode too.
  dragArmed_[PageGeneral] = false;
  if (row < 2 || t > job_.BeamCount) return;
  SizeArrays();
  // The design data move only with a row of this grid: a section from a
  // library or the calculator carries none, whatever row was armed before.
  if (record.Source == SectionDragSource::GeneralGrid && sourceBeam_ >= 1)
    CopyBeamDesignData2D(job_, sourceBeam_, t);
  // A further drop without arming a row first moves the section but no design data.
  sourceBeam_ = 0;
  // With the library open the section counts as prismatic, whatever the record says.
  const bool prismatic = libraryOpen || record.Prismatic;
  general_.SetCell(1, row, record.Description);
  general_.SetCell(2, row, FormatFixed(Finite(record.Density), 10, 3));
  general_.SetCell(3, row, FormatFloat(Finite(record.EModulus), FloatFmtE3));
  general_.SetCell(4, row, FormatFloat(Finite(record.Vi), FloatFmtE5));
  general_.SetCell(5, row, FormatFloat(Finite(record.Vj), FloatFmtE5));
  job_.BeamProps.Prismatic[static_cast<std::size_t>(t)] = prismatic;
  general_.SetCell(7, row, prismatic ? Text(747) : WidthCell(Finite(record.Width)));
  // The grid may have fewer rows than there are beams. The job is written further down in any
  // case, so only the display depends on this test.
  if (row < stresses_.RowCount()) {
    stresses_.SetCell(1, row, FormatFloat(Finite(record.ModulusAbove), FloatFmtE5));
    stresses_.SetCell(2, row, FormatFloat(Finite(record.ModulusUnder), FloatFmtE5));
    stresses_.SetCell(3, row, FormatFixed(Finite(record.WpWe), 5, 3));
    stresses_.SetCell(4, row, FormatFixed(Finite(record.MaxTension), 13, 3));
    stresses_.SetCell(5, row, FormatFixed(Finite(record.MinCompression), 13, 3));
  }
  // Cleaned once and used twice, for the cells below and for the reinforcement row of the job.
  const std::array<double, 4> reinforcement = {Finite(record.ConcreteGrade), Finite(record.SteelGrade),
                                               Finite(record.CoverAbove), Finite(record.CoverUnder)};
  if (row < reinforcement_.RowCount()) {
    if (prismatic) {
      for (int c = 1; c <= 4; ++c) reinforcement_.SetCell(c, row, Text(747));
    } else {
      reinforcement_.SetCell(1, row, FormatFixed(reinforcement[0], 3, 0));
      reinforcement_.SetCell(2, row, FormatFixed(reinforcement[1], 4, 0));
      reinforcement_.SetCell(3, row, FormatFixed(reinforcement[2], 6, 4));
      reinforcement_.SetCell(4, row, FormatFixed(reinforcement[3], 6, 4));
    }
  }
  // The model takes the beam's values at once; the width follows at the next write-back.
  job_.BeamProps.Descriptions[Ix(t)] = record.Description;
  PropertyRow& p = job_.BeamProps.PropertyRows[Ix(t)];
  // These four are read back from the formatted cells, so the job holds them rounded as shown. The
  // stress values below come straight from the record and keep their digits.
  p[PropDensity] = CellReal(general_.Cell(2, row));
  p[PropEModulus] = CellReal(general_.Cell(3, row));
  p[PropVi] = CellReal(general_.Cell(4, row));
  p[PropVj] = CellReal(general_.Cell(5, row));
  p[PropModulusAbove] = Finite(record.ModulusAbove);
  p[PropModulusUnder] = Finite(record.ModulusUnder);
  p[PropWpWe] = Finite(record.WpWe);
  p[PropMaxTension] = Finite(record.MaxTension);
  p[PropMaxCompression] = Finite(record.MinCompression);
  ReinforcementRow& rr = job_.BeamProps.ReinforcementRows[Ix(t)];
  // Stored for a prismatic beam as well, although its cells show "n.a.". Place 0 of the record's
  // values goes to entry 1 of the row, and place 3 to entry 4.
  for (std::size_t c = 0; c < 4; ++c) rr[c + 1] = reinforcement[c];
  if (Sound()) ui_.Beep();
  if (record.Source == SectionDragSource::PropertyCalculator && onCalculatorDropDone)
    onCalculatorDropDone();
  if (onModelChanged) onModelChanged();
}

// ---- Undo, redo and the keys ------------------------------------------------------------------

void BeamPropsWindow::WriteBackPage(int page) {
  // Brings the job in line with the cells of one page by reading its rows again. A page without a
  // case here, such as the thread page, writes nothing.
  const int n = std::max(job_.BeamCount, 0);
  SizeArrays();
  // The plastic rows below need an entry for each beam.
  job_.BeamProps.PlasticData.resize(static_cast<std::size_t>(n));
  switch (page) {
    case PageGeneral:
      for (int b = 1; b <= n; ++b) WriteGeneralRow(b, true);
      break;
    case PageStresses:
      for (int b = 1; b <= n; ++b) WriteStressesRow(b);
      break;
    case PageDesignList: ReadDesignListBack(); break;
    case PageShear:
      for (int b = 1; b <= n; ++b) WriteShearRow(b);
      break;
    case PageReinforcement:
      // A prismatic beam's row shows "n.a.": its stored values stay.
      for (int b = 1; b <= n; ++b)
        if (!Prismatic(b)) WriteReinforcementRow(b);
      break;
    case PagePlastic:
      for (int b = 1; b <= n; ++b) WritePlasticRow(b);
      break;
    default: break;
  }
}

// ---- Refresh after the copy window --------------------------------------------------------------

void BeamPropsWindow::RefreshCopiedBeam(int t) {
  if (t < 1 || t > job_.BeamCount) return;
  SizeArrays();
  // Taken after SizeArrays, because lengthening the list could move the rows and leave this
  // reference pointing at old memory.
  const PropertyRow& p = job_.BeamProps.PropertyRows[Ix(t)];
  const int r = t + 1;
  if (r < stresses_.RowCount()) {
    // In the grid's own formats: the write-back keeps a value whose cell
    // still shows it so, and the copies stay exact copies of the source.
    stresses_.SetCell(1, r, FormatFloat(p[PropModulusAbove], FloatFmtE4));
    stresses_.SetCell(2, r, FormatFloat(p[PropModulusUnder], FloatFmtE4));
    stresses_.SetCell(4, r, FormatFixed(p[PropMaxTension], 8, 3));
    stresses_.SetCell(5, r, FormatFixed(p[PropMaxCompression], 8, 3));
    stresses_.SetCell(3, r, FormatFixed(p[PropWpWe], 5, 3));
  }
  if (r < shear_.RowCount()) {
    shear_.SetCell(1, r, FormatFixed(p[PropShearFactor], 8, 5));
    shear_.SetCell(2, r, FormatFixed(p[PropPoisson], 8, 5));
  }
  if (r < reinforcement_.RowCount()) {
    const ReinforcementRow& rr = job_.BeamProps.ReinforcementRows[Ix(t)];
    // As elsewhere in this window, a prismatic beam shows "n.a." while its stored reinforcement
    // stays in the job.
    if (Prismatic(t)) {
      for (int c = 1; c <= 4; ++c) reinforcement_.SetCell(c, r, Text(747));
    } else {
      reinforcement_.SetCell(1, r, FormatFixed(rr[1], 3, 0));
      reinforcement_.SetCell(2, r, FormatFixed(rr[2], 4, 0));
      reinforcement_.SetCell(3, r, FormatFixed(rr[3], 6, 4));
      reinforcement_.SetCell(4, r, FormatFixed(rr[4], 6, 4));
    }
  }
  const auto& data = job_.BeamProps.PlasticData;
  // The plastic data are not sized in this method, so both the grid row and the list entry have to
  // exist. Beam 1 is in row 3 here, one row lower than in the other grids.
  if (t + 2 < plastic_.RowCount() && Ix(t) < data.size()) {
    const TPlasticData& d = data[Ix(t)];
    plastic_.SetCell(1, t + 2, FormatFloat(d.PlastMomNodeI, FloatFmtE5));
    plastic_.SetCell(2, t + 2, FormatFloat(d.PlastMomNodeJ, FloatFmtE5));
    plastic_.SetCell(3, t + 2, FormatFloat(d.PlastForceNodeI, FloatFmtE5));
    plastic_.SetCell(4, t + 2, FormatFloat(d.PlastForceNodeJ, FloatFmtE5));
    plastic_.SetCell(5, t + 2, FormatFixed(d.Alpha, 8, 3));
    plastic_.SetCell(6, t + 2, FormatFixed(d.Beta, 7, 4));
  }
}

}  // namespace quorv
