/*
 * Runs the editing window of one kind of 2D beam load: a grid shows one load case, while a working
 * copy of every case is kept beside the job. RefreshGrid carries the current working case into the
 * grid, ReadGridBack carries the cells back, and the kind's WriteModelCase stores a case in the
 * job. Storing happens on OK, but also earlier when the plot is open or after an undo, which is
 * why Cancel writes a snapshot back. `typed_` holds the values of the current case before any
 * projection conversion. Entry k of a case stands in grid row k + 2, below two heading rows, and
 * SizeCurrent must follow a change of count before the lists are indexed.
 */
#include "loads2d/load_grid_window_model.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "jobfile/spreadsheet_link.h"
#include "loadcases/load_case_services.h"
#include "loads2d/case_sheets.h"
#include "loads2d/load_window_services.h"
#include "model/beam_geometry.h"
#include "model/cell_numbers.h"
#include "model/index_cast.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/range_lists.h"
#include "model/settings.h"

namespace quorv {

namespace {

constexpr int TooManyLoadsText = 9703;

// A blank text gives 'N', so an empty flag reads as local. The cast to unsigned char is needed
// because toupper is undefined for negative char values.
char FirstUpper(const std::string& text) {
  const std::string t = TrimText(text);
  return t.empty() ? 'N' : static_cast<char>(std::toupper(static_cast<unsigned char>(t[0])));
}

}  // namespace

// ---- Shared rules --------------------------------------------------------------------

std::int32_t CellBeam(const std::string& text) {
  // The limits are tested before the cast, since converting a double outside the int range is
  // undefined. 3000000000 becomes 2147483647, and 2.9 is cut to 2.
  const double v = CellReal(text);
  if (v >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
    return std::numeric_limits<std::int32_t>::max();
  if (v <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}

// Count must be set first, because the lengths follow from it. Each list gets one element more
// than Count, so a count of 3 gives 4. Entries already there keep their contents and new ones
// start as zero or local.
void WorkingLoadCase::Size(int valueColumns) {
  const std::size_t n = ClampedIndex(Count) + 1;
  Beam.resize(n);
  Values.resize(ClampedIndex(valueColumns));
  for (auto& v : Values) v.resize(n);
  Global.resize(n);
}

// Only the first letter after trimming counts, raised to upper case, so " yes" matches a 'Y'. The
// letter from text 2892 is compared as it stands and therefore has to be a capital.
bool TypedGlobalFlag(const std::string& text) {
  const std::string yes = Text(2892);
  const char y = yes.empty() ? 'Y' : yes[0];
  return FirstUpper(text) == y;
}

// Looks for an n anywhere in the cell instead of comparing the first letter. A text such as "x" is
// thus global here but local in TypedGlobalFlag, which reads text as it is typed or comes from a
// sheet.
bool GridGlobalFlag(const std::string& text) {
  if (TrimText(text).empty()) return false;
  return text.find_first_of("Nn") == std::string::npos;
}

// GridGlobalFlag reads these texts back, so a translation of text 490 must contain an n or be
// blank, and one of text 489 must contain none.
std::string GridFlagText(bool global) { return Text(global ? 489 : 490); }

// Limits instead of wrapping: 70000 gives 65535, where a bare cast would give 4464, a different
// beam number. Negative numbers give 0.
std::uint16_t SaturatedBeamNumber(std::int64_t beam) {
  return static_cast<std::uint16_t>(std::clamp<std::int64_t>(beam, 0, 65535));
}

// Returns the cosine and sine of the beam's slope, with their signs. A beam from (0, 0) to (3, 4)
// has length 5 and gives 0.6 and 0.8. An unknown beam gives 1 and 1, so a load multiplied by
// either factor keeps its size.
std::pair<double, double> BeamDirectionCosines2D(const Job& job, int beam) {
  if (beam < 1 || beam > job.BeamCount || ClampedIndex(beam) > job.BeamNodes.size())
    return {1.0, 1.0};
  const auto& nodes = job.BeamNodes[ClampedIndex(beam - 1)];
  auto coord = [&](int node) -> std::array<double, 3> {
    if (node < 1 || ClampedIndex(node) > job.NodeCoords.size()) return {0.0, 0.0, 0.0};
    return job.NodeCoords[ClampedIndex(node - 1)];
  };
  auto ci = coord(nodes[0]);
  auto cj = coord(nodes[1]);
  double xi = ci[0], yi = ci[1], xj = cj[0], yj = cj[1];
  // The end offsets are added before the length is taken, so the direction is that of the shifted
  // axis and not of the line between the nodes.
  if (job.EccentricConnectionsPresent && ClampedIndex(beam) <= job.BeamEccentricities.size()) {
    const auto& e = job.BeamEccentricities[ClampedIndex(beam - 1)];
    xi += e[0];
    yi += e[1];
    xj += e[2];
    yj += e[3];
  }
  const double l = std::hypot(xj - xi, yj - yi);
  // Written as a negation so that a length that is not a number is caught along with zero, before
  // the division.
  if (!(l > 0.0)) return {1.0, 1.0};
  return {(xj - xi) / l, (yj - yi) / l};
}

std::string LoadKindSpec::Caption(bool plotOpen) const {
  std::string caption = Text(CaptionText());
  if (plotOpen) caption += Text(PlotCaptionText());
  return caption;
}

std::pair<std::string, std::string> LoadKindSpec::BeamHeader() const {
  return {Text(2292), "   [-]"};
}

std::vector<std::string> LoadKindSpec::SheetValueCaptions() const {
  std::vector<std::string> captions;
  for (int n : SheetCaptionTexts()) captions.push_back(Text(n));
  return captions;
}

std::string LoadKindSpec::SheetBeamCaption() const { return Text(2292); }

std::string LoadKindSpec::NodeHeader() const { return Text(480); }

// Column A holds the beam, the last column the flag, and the values lie between. Three value
// columns make lastCol 5, so B to D get width 14 and E gets 7.
std::vector<LoadKindSpec::SheetWidth> LoadKindSpec::SheetColumnWidths() const {
  const int lastCol = ValueColumnCount() + 2;
  const std::string last = ColumnLetters(lastCol);
  return {{"A1", "A65535", 9},
          {"B1", ColumnLetters(lastCol - 1) + "65535", 14},
          {last + "1", last + "65535", 7}};
}

// Row 1 is asked for because its number is a single digit, so cutting one character off the cell
// name leaves just the letters.
std::string ColumnLetters(int column) {
  const std::string cell = CellName(1, column);
  return cell.substr(0, cell.size() - 1);
}

// ---- Creation ----------------------------------------------------------------------------

LoadGridWindowModel::LoadGridWindowModel(Job& job, ProgramState& state, UserInterface& ui,
                                         const LoadKindSpec& kind, LoadWindowEnvironment env)
    : job_(job),
      state_(state),
      ui_(ui),
      kind_(kind),
      env_(env),
      grid_((kind.HasLengthColumn() ? 5 : 4) + kind.ValueColumnCount() +
                (kind.HasGlobalColumn() ? 1 : 0) + (kind.ConvertedColumns().empty() ? 0 : 2),
            3, kind.HasLengthColumn() ? 4 : 3, 2) {
  askOnClose_ = true;
  conversionOn_ = false;
  // The button of this kind stays disabled while the window is open; Close() enables it again.
  if (env_.chooser) env_.chooser->SetKindButtonEnabled(kind_.Kind(), false);
  if (job_.BaseCaseCount < 1) job_.BaseCaseCount = 1;
  kind_.SizeModel(job_);
  // One element more than there are base cases. CurrentCase() relies on this spare one when it
  // takes size - 2 as the highest index.
  working_.resize(ClampedIndex(job_.BaseCaseCount) + 1);
  for (int c = 0; c <= job_.BaseCaseCount; ++c) {
    kind_.ReadModelCase(job_, c, working_[ClampedIndex(c)]);
    working_[ClampedIndex(c)].Size(kind_.ValueColumnCount());
  }
  // Cancel puts back every case as it was at opening.
  snapshot_ = working_;
  // Conversions start from these values, so they are taken from the case as read, before a
  // conversion can change it.
  typed_ = working_[ClampedIndex(CurrentCase())];
  typedCase_ = CurrentCase();
  gridLoaded_ = true;
  UpdateRadioButtons();
  if (kind_.TabSkipsBeamColumn()) grid_.SetTabStop(BeamColumn(), false);
  for (int c = BeamColumn(); c < GlobalColumn(); ++c) grid_.SetColumnFilter(c, GridCodeChars);
  if (kind_.HasGlobalColumn()) grid_.SetColumnFilter(GlobalColumn(), FreeTextChars());
  grid_.SetUndoHistory(UndoHistory(false));
  // Each case has its own undo history, so undoing in one case cannot bring back cells of another.
  undo_.assign(ClampedIndex(job_.BaseCaseCount) + 1, UndoHistory(false));
  horizontal_.assign(ClampedIndex(std::max(working_[ClampedIndex(CurrentCase())].Count, 1)) + 1,
                     false);
  vertical_ = horizontal_;
  // The callbacks hold `this`, so the model must stay at its address for as long as the grid can
  // call them.
  grid_.onGetEditText = [this](std::int32_t col, std::int32_t row) { OnEditorOpened(col, row); };
  grid_.onSetEditText = [this](std::int32_t col, std::int32_t row, const std::string& text) {
    OnTextEdited(col, row, text);
  };
  grid_.onSelectCell = [this](std::int32_t col, std::int32_t row) { return SelectCell(col, row); };
  countBox_ = FormatInt(working_[ClampedIndex(CurrentCase())].Count, 3);
  RefreshGrid();
}

// Limits the job's index to the cases in the list. With three cases the list has 4 elements, so an
// index of 7 gives 2. Nearly every access to the working list goes through this value, which makes
// the list size matter before any other step.
int LoadGridWindowModel::CurrentCase() const {
  return std::clamp(job_.LoadCaseIndex, 0, std::max(static_cast<int>(working_.size()) - 2, 0));
}

bool LoadGridWindowModel::Sound() const { return AppSettings().SoundOnWarnings; }

UndoHistory& LoadGridWindowModel::History() {
  return undo_[ClampedIndex(CurrentCase())];
}

// A case without loads counts as all local. A mixture leaves both marks off.
void LoadGridWindowModel::UpdateRadioButtons() {
  const WorkingLoadCase& w = working_[ClampedIndex(CurrentCase())];
  bool all = w.Count > 0, none = true;
  for (int k = 0; k < w.Count; ++k) {
    if (w.Global[ClampedIndex(k)])
      none = false;
    else
      all = false;
  }
  allGlobal_ = all;
  allLocal_ = none;
}

// The base-case count may have changed while the window was open: the
// lists follow it, new cases empty, removed ones dropped.
void LoadGridWindowModel::FollowCaseCount() {
  if (job_.BaseCaseCount < 1) job_.BaseCaseCount = 1;
  const std::size_t cases = ClampedIndex(job_.BaseCaseCount) + 1;
  if (working_.size() == cases) return;
  // The filler is given its value columns before it is copied in, because showing and storing a
  // case index the columns without checking that they exist.
  WorkingLoadCase empty;
  empty.Size(kind_.ValueColumnCount());
  // The lists grow and shrink at their end, so the cases that remain keep their index, their
  // snapshot and their undo history.
  working_.resize(cases, empty);
  snapshot_.resize(cases, empty);
  undo_.resize(cases, UndoHistory(false));
  kind_.SizeModel(job_);
}

void LoadGridWindowModel::SizeCurrent() {
  WorkingLoadCase& w = working_[ClampedIndex(CurrentCase())];
  w.Size(kind_.ValueColumnCount());
  // A change of case starts `typed_` afresh from the working copy. Within the same case it is only
  // resized, so the values from before a conversion survive a change of count.
  if (typedCase_ != CurrentCase()) {
    typed_ = w;
    typedCase_ = CurrentCase();
  }
  typed_.Count = w.Count;
  typed_.Size(kind_.ValueColumnCount());
  // At least two states are kept even for an empty case, as the grid still shows one body row
  // then.
  const std::size_t states = ClampedIndex(std::max(w.Count, 1)) + 1;
  horizontal_.resize(states, false);
  vertical_.resize(states, false);
}

// ---- Texts ----------------------------------------------------------------------------------

std::string LoadGridWindowModel::Caption() const { return kind_.Caption(env_.plot.IsOpen()); }

std::string LoadGridWindowModel::CaseLabel() const { return FormatInt(CurrentCase() + 1, 3); }

std::string LoadGridWindowModel::BeamCountLabel() const { return FormatInt(job_.BeamCount, 3); }

bool LoadGridWindowModel::EqualButtonsEnabled() const {
  return working_[ClampedIndex(CurrentCase())].Count >= 2;
}

bool LoadGridWindowModel::GenerationEnabled() const { return job_.BeamCount > 0; }

bool LoadGridWindowModel::CanUndo() const {
  return undo_[ClampedIndex(CurrentCase())].CanUndo();
}

bool LoadGridWindowModel::CanRedo() const {
  return undo_[ClampedIndex(CurrentCase())].CanRedo();
}

bool LoadGridWindowModel::HorizontalPressed(int row) const {
  const int k = row - 2;
  return k >= 0 && ClampedIndex(k) < horizontal_.size() && horizontal_[ClampedIndex(k)];
}

bool LoadGridWindowModel::VerticalPressed(int row) const {
  const int k = row - 2;
  return k >= 0 && ClampedIndex(k) < vertical_.size() && vertical_[ClampedIndex(k)];
}

std::string LoadGridWindowModel::GridHint(int col, int row) const {
  std::string hint;
  if (row >= 2 && col < BeamColumn())
    hint = Text(440);
  else if (HasConversion() && (col == HorizontalColumn() || col == VerticalColumn()))
    hint = Text(499);
  else
    hint = Text(kind_.HeadingText());
  if (dragSource_) hint += Text(4451);
  return hint;
}

LoadGridWindowModel::CellColour LoadGridWindowModel::CellColourAt(int col, int row) const {
  // Tested before the fixed area, and only from row 2 on, so the headings above the conversion
  // buttons stay silver like the others.
  if (HasConversion() && row >= 2 && (col == HorizontalColumn() || col == VerticalColumn()))
    return CellColour::LightGrey;
  if (col < grid_.FixedCols() || row < grid_.FixedRows()) return CellColour::Silver;
  if (col == BeamColumn() && kind_.LimeBeamColumn()) return CellColour::Lime;
  return CellColour::White;
}

// ---- Showing a case -------------------------------------------------------------------------

void LoadGridWindowModel::FormActivate() {
  // The case list has to follow the job first, since SizeCurrent and the count box both go through
  // CurrentCase(), which depends on its length.
  FollowCaseCount();
  SizeCurrent();
  countBox_ = FormatInt(working_[ClampedIndex(CurrentCase())].Count, 3);
  RefreshGrid();
}

void LoadGridWindowModel::FormDeactivate() {
  if (!gridLoaded_ || closed_) return;
  // A blank first beam cell means the grid holds no loads to save; reading it would put whatever
  // blank cells read as over the working copy. Kinds that read every row skip this test.
  if (!readEveryRow_ && TrimText(grid_.Cell(BeamColumn(), 2)).empty()) return;
  ReadGridBack(false);
}

// For a number that is no beam of the job the cells left of the beam column are blanked, so that
// nodes of an earlier beam don't stay beside it.
void LoadGridWindowModel::WriteBeamNodes(int row, int beam) {
  if (beam >= 1 && beam <= job_.BeamCount && ClampedIndex(beam) <= job_.BeamNodes.size()) {
    double length = 0.0, xi = 0.0, yi = 0.0, xj = 0.0, yj = 0.0;
    BeamGeometry2D(job_, beam, length, xi, yi, xj, yj);
    grid_.SetCell(1, row, FormatInt(job_.BeamNodes[ClampedIndex(beam - 1)][0]));
    grid_.SetCell(2, row, FormatInt(job_.BeamNodes[ClampedIndex(beam - 1)][1]));
    if (kind_.HasLengthColumn()) grid_.SetCell(3, row, GridReal(length, 7, 3));
  } else {
    for (int c = 1; c < BeamColumn(); ++c) grid_.SetCell(c, row, "");
  }
}

// `entry` indexes the lists unchecked, so the current case must be sized and the entry must lie
// within it.
void LoadGridWindowModel::WriteRowValues(int row, int entry) {
  const WorkingLoadCase& w = working_[ClampedIndex(CurrentCase())];
  for (int v = 0; v < kind_.ValueColumnCount(); ++v)
    grid_.SetCell(ValueColumn(v), row,
                  GridReal(w.Values[ClampedIndex(v)][ClampedIndex(entry)], 10, 3));
  if (kind_.HasGlobalColumn())
    grid_.SetCell(GlobalColumn(), row, GridFlagText(w.Global[ClampedIndex(entry)]));
}

void LoadGridWindowModel::ShowEntry(int row, int entry) {
  WorkingLoadCase& w = working_[ClampedIndex(CurrentCase())];
  kind_.PrepareShownEntry(w, entry);
  int beam = w.Beam[ClampedIndex(entry)];
  // With 10 beams in the job an entry for beam 12 is shown as 10. Where the kind leaves the
  // working copy alone, the copy still takes over the 10 at the next full ReadGridBack, since that
  // reads the cell.
  if (beam > job_.BeamCount) {
    beam = job_.BeamCount;
    if (kind_.LowersBeamInWorkingCopy()) w.Beam[ClampedIndex(entry)] = beam;
  }
  WriteBeamNodes(row, beam > 0 ? beam : 0);
  grid_.SetCell(BeamColumn(), row, GridNumber(beam, 6));
  WriteRowValues(row, entry);
}

// Fills the cells with formatted zeros and the local flag but leaves the working copy as it is.
// The entry becomes blank there only when the grid is read back.
void LoadGridWindowModel::ShowBlankRow(int row) {
  for (int c = 1; c < BeamColumn(); ++c) grid_.SetCell(c, row, "");
  grid_.SetCell(BeamColumn(), row, GridNumber(0, 6));
  for (int v = 0; v < kind_.ValueColumnCount(); ++v)
    grid_.SetCell(ValueColumn(v), row, GridReal(0.0, 10, 3));
  if (kind_.HasGlobalColumn()) grid_.SetCell(GlobalColumn(), row, GridFlagText(false));
}

void LoadGridWindowModel::RefreshGrid() {
  FollowCaseCount();
  SizeCurrent();
  WorkingLoadCase& w = working_[ClampedIndex(CurrentCase())];
  const int count = w.Count;
  grid_.BeginFill();
  // An empty case still gets three rows: the two fixed heading rows and one body row, which is
  // cleared below.
  grid_.SetRowCount(count > 0 ? count + 2 : 3);
  grid_.SetFixedRows(2);
  grid_.SetCell(0, 0, Text(408));
  grid_.SetCell(1, 0, kind_.NodeHeader());
  grid_.SetCell(2, 0, kind_.NodeHeader());
  grid_.SetCell(1, 1, " i");
  grid_.SetCell(2, 1, " j");
  if (kind_.HasLengthColumn()) {
    grid_.SetCell(3, 0, Text(481));
    grid_.SetCell(3, 1, kind_.LengthUnit(job_));
  }
  const auto beamHeader = kind_.BeamHeader();
  grid_.SetCell(BeamColumn(), 0, beamHeader.first);
  grid_.SetCell(BeamColumn(), 1, beamHeader.second);
  const auto headers = kind_.ValueHeaders(job_);
  for (int v = 0; v < kind_.ValueColumnCount() && ClampedIndex(v) < headers.size(); ++v) {
    grid_.SetCell(ValueColumn(v), 0, headers[ClampedIndex(v)].first);
    grid_.SetCell(ValueColumn(v), 1, headers[ClampedIndex(v)].second);
  }
  if (kind_.HasGlobalColumn()) {
    grid_.SetCell(GlobalColumn(), 0, Text(484));
    grid_.SetCell(GlobalColumn(), 1, Text(485));
  }
  if (HasConversion()) {
    grid_.SetCell(HorizontalColumn(), 0, Text(486));
    grid_.SetCell(HorizontalColumn(), 1, Text(487));
    grid_.SetCell(VerticalColumn(), 0, Text(486));
    grid_.SetCell(VerticalColumn(), 1, Text(488));
  }
  if (count == 0) {
    for (int c = 0; c < grid_.ColCount(); ++c) grid_.SetCell(c, 2, "");
  }
  // `p` runs over the rows shown and `k` over the entries they come from; they part at an
  // insertion or a deletion. With entries A, B, C and the count already raised to 4, inserting at
  // 2 shows A, blank, B, C. Deleting at 2 with the count still 3 shows A, C, blank.
  int k = 1;
  for (int p = 1; p <= count; ++p) {
    const int row = p + 1;
    grid_.SetCell(0, row, GridNumber(p, 5));
    if (p == insertPosition_) {
      ShowBlankRow(row);
      continue;
    }
    if (p == deletePosition_) k += 1;
    if (k <= count)
      ShowEntry(row, k - 1);
    else
      ShowBlankRow(row);
    ++k;
  }
  grid_.EndFill();
  // Both positions serve one rebuild only. Left set, they would shift the rows again at the next
  // refresh.
  insertPosition_ = 0;
  deletePosition_ = 0;
}

// ---- Reading the grid back -------------------------------------------------------------------

void LoadGridWindowModel::ReadGridBack(bool flagsOnly) {
  // With `flagsOnly` the beams and values of the working copy stay as they are and just the global
  // flags are taken from the grid. Sizing comes first because the loop writes up to Count, which
  // may just have been raised.
  SizeCurrent();
  WorkingLoadCase& w = working_[ClampedIndex(CurrentCase())];
  for (int k = 0; k < w.Count; ++k) {
    const int row = k + 2;
    // The grid can have fewer rows than the case has loads just after the count was raised. The
    // entries beyond its last row keep what they hold.
    if (row >= grid_.RowCount()) break;
    if (kind_.HasGlobalColumn())
      w.Global[ClampedIndex(k)] = GridGlobalFlag(grid_.Cell(GlobalColumn(), row));
    if (flagsOnly) continue;
    w.Beam[ClampedIndex(k)] = CellBeam(grid_.Cell(BeamColumn(), row));
    for (int v = 0; v < kind_.ValueColumnCount(); ++v)
      w.Values[ClampedIndex(v)][ClampedIndex(k)] = CellReal(grid_.Cell(ValueColumn(v), row));
  }
}

// Stores the shown case in the job straight away, ahead of OK, so that the plot can draw it. The
// snapshot is what lets Cancel take this back.
void LoadGridWindowModel::GridToModel() {
  ReadGridBack(false);
  kind_.WriteModelCase(job_, CurrentCase(), working_[ClampedIndex(CurrentCase())]);
  if (env_.plot.IsOpen()) env_.plot.Repaint();
}

// ---- Count box, spin buttons, insert and delete ---------------------------------------------

void LoadGridWindowModel::CountBoxEnter() {
  countBox_ = FormatInt(working_[ClampedIndex(CurrentCase())].Count);
}

void LoadGridWindowModel::CountBoxChanged(const std::string& typed) {
  countBox_.clear();
  for (char c : typed)
    if (InCharSet(DigitOrBlankChars, c)) countBox_.push_back(c);
}

// Also serves as the general way of saving the shown case: with `modified` false the count stays
// and the grid is only read back. With true, the text in the count box becomes the new count
// first.
void LoadGridWindowModel::CountBoxExit(bool modified) {
  WorkingLoadCase& w = working_[ClampedIndex(CurrentCase())];
  if (modified) {
    // A text that gives no number, or one above the limit, is refused with a message, and the box
    // returns to the count in force before anything is resized.
    const auto digits = CountBoxDigits(countBox_);
    if (!digits || *digits > MaxLoadCountPerCase) {
      WarningBeep(ui_);
      ui_.Show(MessageKind::Error, TooManyLoadsText, Text(TooManyLoadsText));
      countBox_ = FormatInt(w.Count, 3);
      return;
    }
    w.Count = static_cast<std::int32_t>(*digits);
  }
  SizeCurrent();
  if (readEveryRow_) {
    // The rows shown are read as they stand; the rebuild that follows sets
    // the row count.
    ReadGridBack(false);
    return;
  }
  // There is nothing to read for an empty case, so the remaining body row is cleared and the
  // working copy left alone.
  if (w.Count == 0) {
    grid_.SetRowCount(3);
    for (int c = BeamColumn(); c <= LastLoadColumn(); ++c) grid_.SetCell(c, 2, "");
    return;
  }
  grid_.SetRowCount(w.Count + 2);
  // Going from 0 loads to 1 leaves a blank body row. Then only the flags are read, and the beams
  // and values of the working copy are kept.
  const bool beamCellEmpty = TrimText(grid_.Cell(BeamColumn(), 2)).empty();
  ReadGridBack(beamCellEmpty);
}

void LoadGridWindowModel::SpinUp() {
  WorkingLoadCase& w = working_[ClampedIndex(CurrentCase())];
  // At the limit the click has no effect. Below it the new count goes through CountBoxExit like a
  // typed one, so cells edited before are read back ahead of the rebuild.
  if (w.Count >= MaxLoadCountPerCase) return;
  countBox_ = FormatInt(w.Count + 1);
  CountBoxExit(true);
  RefreshGrid();
}

void LoadGridWindowModel::SpinDown() {
  WorkingLoadCase& w = working_[ClampedIndex(CurrentCase())];
  if (w.Count > 0) countBox_ = FormatInt(w.Count - 1);
  CountBoxExit(true);
  RefreshGrid();
}

std::vector<std::string> LoadGridWindowModel::PositionList() const {
  std::vector<std::string> list;
  for (int p = 1; p <= working_[ClampedIndex(CurrentCase())].Count; ++p)
    list.push_back(FormatInt(p, 3));
  return list;
}

void LoadGridWindowModel::InsertChosen(int item) {
  if (item < 0) return;
  WorkingLoadCase& w = working_[ClampedIndex(CurrentCase())];
  if (w.Count >= MaxLoadCountPerCase) return;
  // The item counts from 0 and the position from 1. It is set before the count is raised, and
  // RefreshGrid uses it up: CountBoxExit first saves the cells and adds an entry at the end, then
  // the rebuild shows the entries from the position on one row lower.
  insertPosition_ = item + 1;
  countBox_ = FormatInt(w.Count + 1);
  CountBoxExit(true);
  RefreshGrid();
  // The working copy follows what the grid now shows.
  ReadGridBack(false);
}

void LoadGridWindowModel::DeleteChosen(int item) {
  if (item < 0) return;
  WorkingLoadCase& w = working_[ClampedIndex(CurrentCase())];
  if (item + 1 > w.Count) return;
  // Deleting goes by way of the grid. The first CountBoxExit saves the edited cells, and the first
  // refresh moves the later rows up. The second CountBoxExit lowers the count and reads the moved
  // rows into the working copy. For A, B, C and item 1 the grid shows A, C, blank, and with count
  // 2 A and C remain.
  deletePosition_ = item + 1;
  CountBoxExit(false);
  RefreshGrid();
  countBox_ = FormatInt(w.Count - 1);
  CountBoxExit(true);
  RefreshGrid();
}

// ---- Editing ------------------------------------------------------------------------------------

void LoadGridWindowModel::EditorOpened(int col, int row) { grid_.EditorOpened(col, row); }

std::string LoadGridWindowModel::TextEdited(int col, int row, const std::string& typed) {
  return grid_.EditorTextEdited(col, row, typed);
}

void LoadGridWindowModel::OnEditorOpened(int col, int row) {
  // DoubleClick has no cell of its own and works on the one remembered here.
  lastCol_ = col;
  lastRow_ = row;
  if (row < 2 || row >= grid_.RowCount()) return;
  // The beam number may have been changed since the row was written, so its nodes and length are
  // looked up again from the cell.
  const int beam = CellBeam(grid_.Cell(BeamColumn(), row));
  if (beam >= 1 && beam <= job_.BeamCount) WriteBeamNodes(row, beam);
  if (!IsLoadColumn(col)) return;
  // While the chooser switches cases, opening an editor is not a user's edit and must not enter
  // the undo history.
  const bool switching = env_.chooser && env_.chooser->CaseSwitching();
  if (!switching) History().EditorOpened(col, row, grid_.Cell(col, row));
  if (env_.plot.IsOpen()) GridToModel();
}

void LoadGridWindowModel::OnTextEdited(int col, int row, const std::string& text) {
  kind_.SizeModel(job_);
  WorkingLoadCase& w = working_[ClampedIndex(CurrentCase())];
  const int k = row - 2;
  if (w.Count > 0 && k >= 0 && k < w.Count) {
    SizeCurrent();
    // `typed_` follows each edited value and flag, because a later conversion starts from it. The
    // beam is not kept there; PressConversion takes it from the working copy.
    if (col >= ValueColumn(0) && col < GlobalColumn())
      typed_.Values[ClampedIndex(col - ValueColumn(0))][ClampedIndex(k)] = CellReal(text);
    else if (col == GlobalColumn())
      typed_.Global[ClampedIndex(k)] = TypedGlobalFlag(text);
    // When this is off, the working copy learns of the edit at the next ReadGridBack.
    if (typingToWorkingCopy_) {
      if (col == BeamColumn())
        w.Beam[ClampedIndex(k)] = CellBeam(text);
      else if (col >= ValueColumn(0) && col < GlobalColumn())
        w.Values[ClampedIndex(col - ValueColumn(0))][ClampedIndex(k)] = CellReal(text);
      else if (col == GlobalColumn())
        w.Global[ClampedIndex(k)] = TypedGlobalFlag(text);
    }
  }
  const bool switching = env_.chooser && env_.chooser->CaseSwitching();
  if (row >= 2 && IsLoadColumn(col) && !switching) History().TextEdited(col, row, text);
}

bool LoadGridWindowModel::SelectCell(int col, int row) {
  // Returning false refuses the selection, so the two button columns cannot be entered while the
  // conversion is off.
  if (HasConversion() && (col == HorizontalColumn() || col == VerticalColumn()) && !conversionOn_)
    return false;
  if (env_.plot.IsOpen() && row >= 2 && row < grid_.RowCount() && !selectionMarksBeam_) {
    CountBoxExit(false);
    env_.plot.Repaint();
  } else if (env_.plot.IsOpen() && row >= 2 && row < grid_.RowCount()) {
    int beam = CellBeam(grid_.Cell(BeamColumn(), row));
    // An empty or negative beam cell then marks beam 1.
    if (markFromBeamOne_) beam = std::max(beam, 1);
    state_.Display.MarkedBeamNo = beam;
    // The mark is on just for this repaint and is cleared right after, so that later repaints
    // don't highlight the beam; its number stays stored.
    state_.Display.MarkBeamOn = true;
    CountBoxExit(false);
    env_.plot.RepaintMarkedBeam(beam);
    state_.Display.MarkBeamOn = false;
  }
  return true;
}

void LoadGridWindowModel::DoubleClick() {
  if (lastCol_ != GlobalColumn() || lastRow_ < 2 || lastRow_ >= grid_.RowCount()) return;
  const std::string no = GridFlagText(false);
  // Anything that differs from the local text turns into it, and only an exact local text turns
  // global. A hand-typed variant therefore becomes local at the first double click.
  grid_.SetCell(lastCol_, lastRow_, grid_.Cell(lastCol_, lastRow_) != no ? no : GridFlagText(true));
  allGlobal_ = allLocal_ = false;
  if (doubleClickWritesModel_ && env_.plot.IsOpen()) GridToModel();
}

// Cell and working copy are set together, so a later ReadGridBack finds the same flags and changes
// nothing.
void LoadGridWindowModel::AllGlobal() {
  WorkingLoadCase& w = working_[ClampedIndex(CurrentCase())];
  for (int k = 0; k < w.Count; ++k) {
    grid_.SetCell(GlobalColumn(), k + 2, GridFlagText(true));
    w.Global[ClampedIndex(k)] = true;
  }
  allGlobal_ = true;
  allLocal_ = false;
}

void LoadGridWindowModel::AllLocal() {
  WorkingLoadCase& w = working_[ClampedIndex(CurrentCase())];
  for (int k = 0; k < w.Count; ++k) {
    grid_.SetCell(GlobalColumn(), k + 2, GridFlagText(false));
    w.Global[ClampedIndex(k)] = false;
  }
  allGlobal_ = false;
  allLocal_ = true;
}

void LoadGridWindowModel::Equal(int v) {
  // An index past the value columns stands for the flag column, so one method serves all the equal
  // buttons.
  const int col = v >= kind_.ValueColumnCount() ? GlobalColumn() : ValueColumn(v);
  const WorkingLoadCase& w = working_[ClampedIndex(CurrentCase())];
  if (w.Count < 2) return;
  const std::string first = grid_.Cell(col, 2);
  // Row 2 is the source. With 4 loads, rows 3 to 5 receive its text, and the read-back below
  // brings them into the working copy.
  for (int r = 3; r <= w.Count + 1; ++r) grid_.SetCell(col, r, first);
  CountBoxExit(false);
}

// ---- Projection conversion ----------------------------------------------------------------------

void LoadGridWindowModel::SetConversionOn(bool on) {
  // Switching on has no effect while `conversionAllowed_` is false, which is the state a dropped
  // snow or wind value leaves behind.
  conversionOn_ = on && conversionAllowed_ && HasConversion();
}

void LoadGridWindowModel::PressConversion(int col, int row) {
  if (!conversionOn_ || !HasConversion() || row < 2) return;
  WorkingLoadCase& w = working_[ClampedIndex(CurrentCase())];
  const int k = row - 2;
  if (k >= w.Count) return;
  SizeCurrent();
  const bool horizontal = col == HorizontalColumn();
  if (!horizontal && col != VerticalColumn()) return;
  std::vector<bool>& mine = horizontal ? horizontal_ : vertical_;
  std::vector<bool>& other = horizontal ? vertical_ : horizontal_;
  // A press toggles its own button and releases the other one, so a row is converted in one
  // direction at most.
  mine[ClampedIndex(k)] = !mine[ClampedIndex(k)];
  other[ClampedIndex(k)] = false;
  const bool pressed = mine[ClampedIndex(k)];
  const int angle = kind_.ValueColumnCount() - 1;
  if (pressed) {
    // A beam number outside the job is limited to a real one before the slope is looked up.
    const int beam = std::clamp(w.Beam[ClampedIndex(k)], 1, std::max(job_.BeamCount, 1));
    const auto [c, s] = BeamDirectionCosines2D(job_, beam);
    // The horizontal button uses the cosine and the vertical one the sine, both without sign. For
    // a beam from (0, 0) to (3, 4) a typed 10 becomes 6 or 8. The source is `typed_` and not the
    // converted value, so changing from one button to the other gives 8 and not 4.8.
    const double factor = std::fabs(horizontal ? c : s);
    for (int v : kind_.ConvertedColumns())
      w.Values[ClampedIndex(v)][ClampedIndex(k)] =
          factor * typed_.Values[ClampedIndex(v)][ClampedIndex(k)];
    // These columns are divided by the factor instead: a typed 12 with factor 0.6 becomes 20. A
    // factor of 0, as for a vertical beam with the horizontal button, gives 0 and avoids the
    // division.
    for (int v : kind_.DividedColumns())
      w.Values[ClampedIndex(v)][ClampedIndex(k)] =
          factor > 0.0 ? typed_.Values[ClampedIndex(v)][ClampedIndex(k)] / factor : 0.0;
    // The last value column is the angle, which together with the global flag gives the load its
    // converted direction.
    w.Values[ClampedIndex(angle)][ClampedIndex(k)] = horizontal ? 90.0 : 0.0;
    w.Global[ClampedIndex(k)] = true;
  } else {
    // Releasing the button copies all typed values and the typed flag back, so the angle and the
    // flag set by the press are undone too.
    for (int v = 0; v < kind_.ValueColumnCount(); ++v)
      w.Values[ClampedIndex(v)][ClampedIndex(k)] = typed_.Values[ClampedIndex(v)][ClampedIndex(k)];
    w.Global[ClampedIndex(k)] = typed_.Global[ClampedIndex(k)];
  }
  WriteRowValues(row, k);
  if (env_.plot.IsOpen()) GridToModel();
}

// ---- Drag and drop -------------------------------------------------------------------------------

void LoadGridWindowModel::MouseDown(int col, int row) {
  // A row can be picked up only by the cells left of its beam column. Copying starts at column 1,
  // so the text of grid column c is later found at index c - 1.
  if (col >= 0 && col < BeamColumn() && row >= 2 && row < grid_.RowCount()) {
    dragRow_.clear();
    for (int c = 1; c <= LastLoadColumn(); ++c) dragRow_.push_back(grid_.Cell(c, row));
    dragSource_ = true;
  } else {
    dragSource_ = false;
  }
}

bool LoadGridWindowModel::AcceptsDrop(int col, int row) const {
  if (row < 2 || row >= grid_.RowCount()) return false;
  // An open snow or wind window changes what a drop means: its values go into the first two value
  // columns. Otherwise a picked row is dropped on the cells left of the beam column.
  if (env_.drops.SnowWindowOpen() || env_.drops.WindWindowOpen())
    return col == ValueColumn(0) || col == ValueColumn(1);
  return col >= 0 && col < BeamColumn();
}

void LoadGridWindowModel::DropRow(int col, int row) {
  // AcceptsDrop also admits value columns when a generator window is open, so they are excluded
  // here once more. The drop changes the grid alone; the working copy follows at the next
  // read-back.
  if (!dragSource_ || !AcceptsDrop(col, row) || col >= BeamColumn()) return;
  // The row's cells are rewritten in the grid's formats from the picked row.
  const std::size_t beamAt = ClampedIndex(BeamColumn() - 1);
  const std::string beamText = dragRow_.size() > beamAt ? dragRow_[beamAt] : "";
  const int beam = CellBeam(beamText);
  WriteBeamNodes(row, beam);
  grid_.SetCell(BeamColumn(), row, GridNumber(beam, 6));
  for (int v = 0; v < kind_.ValueColumnCount(); ++v) {
    const std::size_t at = ClampedIndex(ValueColumn(v) - 1);
    grid_.SetCell(ValueColumn(v), row, GridReal(at < dragRow_.size() ? CellReal(dragRow_[at]) : 0.0, 10, 3));
  }
  const std::size_t g = ClampedIndex(GlobalColumn() - 1);
  if (kind_.HasGlobalColumn())
    grid_.SetCell(GlobalColumn(), row,
                  GridFlagText(g < dragRow_.size() && GridGlobalFlag(dragRow_[g])));
  dragSource_ = false;
  if (Sound()) ui_.BeepFor(MessageKind::Information);
}

void LoadGridWindowModel::DropGeneratorValue(int col, int row) {
  if (!AcceptsDrop(col, row) || col < ValueColumn(0)) return;
  const bool snow = env_.drops.SnowWindowOpen(), wind = env_.drops.WindWindowOpen();
  // The dropped value gets its direction and projection below, so the conversion buttons are
  // switched off before they could scale it a second time.
  conversionAllowed_ = false;
  conversionOn_ = false;
  const int angle = kind_.ValueColumnCount() - 1;
  grid_.SetCell(ValueColumn(angle), row, "90");
  const int beam = std::clamp(CellBeam(grid_.Cell(BeamColumn(), row)), 1, std::max(job_.BeamCount, 1));
  // A snow value is global and is reduced to the beam's slope: 2.0 on a beam from (0, 0) to (3, 4)
  // becomes 2.0 * 0.6 = 1.2. A wind value is taken unchanged and acts locally. With both windows
  // open the source is undecided, and the cell is emptied.
  if (snow && !wind) {
    grid_.SetCell(GlobalColumn(), row, GridFlagText(true));
    const auto [c, s] = BeamDirectionCosines2D(job_, beam);
    (void)s;
    grid_.SetCell(col, row, GridReal(CellReal(env_.drops.DragValueText()) * std::fabs(c), 8, 3));
  } else if (wind && !snow) {
    grid_.SetCell(col, row, env_.drops.DragValueText());
    grid_.SetCell(GlobalColumn(), row, GridFlagText(false));
  } else {
    grid_.SetCell(col, row, "");
  }
  ReadGridBack(false);
  dragSource_ = false;
  if (Sound()) ui_.BeepFor(MessageKind::Information);
}

// ---- Undo and redo ----------------------------------------------------------------------------------

void LoadGridWindowModel::Undo() {
  History().Undo(grid_);
  StoreAfterUndo();
}

void LoadGridWindowModel::Redo() {
  History().Redo(grid_);
  StoreAfterUndo();
}

// The history changes cells of the grid only, so the working copy and the job are brought into
// line with them here. The two ways differ in that GridToModel also repaints an open plot.
void LoadGridWindowModel::StoreAfterUndo() {
  if (undoRepaints_) {
    GridToModel();
    return;
  }
  ReadGridBack(false);
  kind_.WriteModelCase(job_, CurrentCase(), working_[ClampedIndex(CurrentCase())]);
}

// ---- Spreadsheet --------------------------------------------------------------------------------------

void LoadGridWindowModel::CopyToSpreadsheet() {
  SpreadsheetLink& link = env_.link;
  const int values = kind_.ValueColumnCount();
  const bool flags = kind_.HasGlobalColumn();
  // With three values and a flag the beam is in A, the values in B to D and the flag in E, so
  // lastCol is 5.
  const int lastCol = values + (flags ? 2 : 1);  // beam, values, global
  const int first = kind_.SheetFirstRow();
  const std::string firstRow = std::to_string(first);
  const std::string last = ColumnLetters(lastCol);
  const std::string lastNumber = ColumnLetters(kind_.SheetNumberFormatLastColumn());
  const std::string yes = Text(2892);
  const std::string yesLetter = yes.empty() ? "Y" : yes.substr(0, 1);
  ExportCaseSheets(
      link, ui_, job_.BaseCaseCount, CurrentCase(),
      [&] {
        for (int c = 1; c <= job_.BaseCaseCount; ++c) {
          // Worksheets count from 1 and cases from 0, so sheet c holds case c - 1.
          // PasteFromSpreadsheet uses the same pairing.
          const WorkingLoadCase& w = working_[ClampedIndex(c - 1)];
          link.SelectWorksheet(c);
          if (kind_.SheetNumberFormat())
            link.SetRangeNumberFormat("B" + firstRow, lastNumber + "65535", "###0.000");
          link.FreezePanesAtCell("A" + firstRow);
          for (int k = 0; k < w.Count; ++k) {
            const int row = k + first;
            link.SetCellValue(row, 1, static_cast<double>(w.Beam[ClampedIndex(k)]));
            for (int v = 0; v < values; ++v)
              link.SetCellValue(row, v + 2, w.Values[ClampedIndex(v)][ClampedIndex(k)]);
            // The leading blanks only move the letter within its cell; TypedGlobalFlag trims them
            // when the sheet is read again.
            if (flags)
              link.SetCellValue(row, lastCol,
                                std::string("     ") +
                                    (w.Global[ClampedIndex(k)] ? yesLetter : std::string("N")));
          }
          link.SetCellValue(1, 1, kind_.SheetBeamCaption());
          const auto captions = kind_.SheetValueCaptions();
          for (int v = 0; v < values && ClampedIndex(v) < captions.size(); ++v)
            link.SetCellValue(1, v + 2, captions[ClampedIndex(v)]);
          if (flags) {
            link.SetCellValue(1, lastCol, Text(484));
            link.SetCellValue(2, lastCol, Text(485));
          }
          link.SetRangeColor("A1", last + std::to_string(first - 1), {150, 150, 255});
          link.SetRangeColor("A" + firstRow, last + "65535", {210, 255, 210});
          link.SetRangeLocked("A1", last + "1", true);
          // The data rows are unlocked so that they can still be edited once the sheet is
          // protected.
          link.SetRangeLocked("A" + firstRow, last + "65535", false);
          for (const auto& width : kind_.SheetColumnWidths())
            link.SetColumnWidth(width.first, width.last, width.width);
          for (int row = 1; row < first; ++row)
            for (int col = 1; col <= lastCol; ++col) link.BorderAroundCell(row, col, "Thin");
          for (int k = 0; k < w.Count; ++k)
            for (int col = 1; col <= lastCol; ++col) link.BorderAroundCell(k + first, col, "Hairline");
          // Protection comes last, after all writing and formatting of the sheet.
          link.ProtectSheet();
        }
        // Reached only after every sheet has been written, so a failed copy does not enable
        // pasting.
        pasteEnabled_ = true;
      },
      // What was typed since the last read-back goes out too.
      [&] { ReadGridBack(TrimText(grid_.Cell(BeamColumn(), 2)).empty()); });
}

void LoadGridWindowModel::PasteFromSpreadsheet() {
  SpreadsheetLink& link = env_.link;
  const int values = kind_.ValueColumnCount();
  const bool flags = kind_.HasGlobalColumn();
  const int lastCol = values + 2;
  const int first = kind_.SheetFirstRow();
  ImportCaseSheets(
      link, ui_,
      [&] {
        // Every sheet is read before the working copy changes.
        std::vector<WorkingLoadCase> read(working_.size());
        for (int c = 1; c <= job_.BaseCaseCount; ++c) {
          link.SelectWorksheet(c);
          const int count = std::max(link.LastFilledRow("A65535", first - 1), 0);
          // Throwing here, or in `number` below, ends the import while the data is still in the
          // local list, so the working copy keeps its old contents.
          if (count > MaxLoadCountPerCase) throw SpreadsheetError{"too many rows"};
          WorkingLoadCase& w = read[ClampedIndex(c - 1)];
          w.Count = count;
          w.Size(values);
          auto number = [&](int row, int col) {
            const SpreadsheetValue value = link.GetCellValue(row, col);
            const double* d = std::get_if<double>(&value);
            // Text, an empty cell or an infinite value in a beam or value column rejects the whole
            // import instead of reading as 0.
            if (!d || !std::isfinite(*d)) throw SpreadsheetError{"not a number"};
            return *d;
          };
          for (int k = 0; k < count; ++k) {
            const int row = k + first;
            // The number is limited to the int range before the cast, which would be undefined
            // beyond it.
            const double beam = number(row, 1);
            w.Beam[ClampedIndex(k)] =
                static_cast<std::int32_t>(std::clamp(beam, -2147483648.0, 2147483647.0));
            for (int v = 0; v < values; ++v)
              w.Values[ClampedIndex(v)][ClampedIndex(k)] = number(row, v + 2);
            if (!flags) continue;
            const SpreadsheetValue flag = link.GetCellValue(row, lastCol);
            const std::string* text = std::get_if<std::string>(&flag);
            // A flag cell that holds no text, such as a number or nothing, is passed on as an
            // empty string and reads as local.
            w.Global[ClampedIndex(k)] = TypedGlobalFlag(text ? *text : std::string());
          }
        }
        link.SelectWorksheet(CurrentCase() + 1);
        // The last element of the list is the spare one, for which no sheet exists, so it is left
        // out.
        for (std::size_t c = 0; c + 1 < read.size(); ++c) working_[c] = read[c];
        WorkingLoadCase& w = working_[ClampedIndex(CurrentCase())];
        // The imported values become the new starting point for conversions.
        typed_ = w;
        typedCase_ = CurrentCase();
        countBox_ = FormatInt(w.Count, 3);
        SizeCurrent();
        grid_.SetRowCount(w.Count > 0 ? w.Count + 2 : 3);
        for (int k = 0; k < w.Count; ++k) {
          const int row = k + 2;
          // Only the case on view is corrected here, with a message for each row concerned. The
          // other cases meet their check in CheckEveryCase.
          if (w.Beam[ClampedIndex(k)] > job_.BeamCount) {
            ui_.Show(MessageKind::Error, 4405,
                     Text(4405) + " (<= " + FormatInt(job_.BeamCount) + "). " + Text(4406) +
                         FormatInt(job_.BeamCount));
            w.Beam[ClampedIndex(k)] = job_.BeamCount;
          }
          grid_.SetCell(BeamColumn(), row, GridNumber(w.Beam[ClampedIndex(k)], 6));
          if (w.Beam[ClampedIndex(k)] != 0) {
            grid_.SetCell(0, row, GridNumber(k + 1, 3));
            WriteBeamNodes(row, w.Beam[ClampedIndex(k)]);
            WriteRowValues(row, k);
          }
        }
        ui_.Show(MessageKind::Information, 4391, Text(4391));
        link.SpreadsheetCursorNormal(ui_);
      });
}

// ---- OK, Cancel, close -----------------------------------------------------------------------------------

bool LoadGridWindowModel::CheckEveryCase() {
  const int shown = CurrentCase();
  // The shown case is checked first, so its messages come before the view moves to another case.
  // With four cases and case 2 shown the order is 2, 0, 1, 3.
  std::vector<int> order{shown};
  for (int c = 0; c < job_.BaseCaseCount; ++c)
    if (c != shown) order.push_back(c);
  for (int c : order) {
    WorkingLoadCase& w = working_[ClampedIndex(c)];
    // The check may change beam numbers, so a copy from before it tells which cells must be
    // rewritten.
    const std::vector<std::int32_t> beams = w.Beam;
    const bool passed = kind_.CheckAndCorrectLoadRows(job_, w, ui_);
    if (c == shown) {
      // A corrected beam number shows in its cell.
      for (int k = 0; k < w.Count && k + 2 < grid_.RowCount(); ++k)
        if (w.Beam[ClampedIndex(k)] != beams[ClampedIndex(k)])
          grid_.SetCell(BeamColumn(), k + 2, FormatInt(w.Beam[ClampedIndex(k)], 3));
    }
    if (passed) continue;
    if (c != shown) {
      // The faulty case is shown, so that the row of the message is the row
      // the user sees.
      if (env_.chooser)
        env_.chooser->SelectCase(c);
      else
        job_.LoadCaseIndex = c;
      // Fills the grid from the case just selected, which the messages refer to.
      FormActivate();
    }
    return false;
  }
  return true;
}

void LoadGridWindowModel::Ok() {
  askOnClose_ = false;
  // The last edits may still be in the cells only, so they are read back before the check.
  ReadGridBack(false);
  if (!CheckEveryCase()) return;
  // Nothing is written here until every case has passed, so a fault in one case holds back the
  // final storing of them all.
  for (int c = 0; c < job_.BaseCaseCount; ++c)
    kind_.WriteModelCase(job_, c, working_[ClampedIndex(c)]);
  if (env_.plot.IsOpen()) env_.plot.Repaint();
  if (env_.chooser) {
    env_.chooser->UpdateLoadKindColours();
    env_.chooser->ClearOpenLoadKind();
  }
  AfterStore();
  // If closing the spreadsheet is not confirmed the window stays open, with the loads already
  // stored in the job.
  if (env_.link.ConfirmCloseSpreadsheet(ui_)) Close();
}

void LoadGridWindowModel::Cancel() {
  if (ui_.Ask(MessageKind::Warning, 4230, Text(4230), Buttons::YesNo) != Answer::Yes) return;
  askOnClose_ = false;
  // The job may have received edits already through GridToModel or an undo, so each case is
  // overwritten with its state at opening.
  for (int c = 0; c < job_.BaseCaseCount && ClampedIndex(c) < snapshot_.size(); ++c)
    kind_.WriteModelCase(job_, c, snapshot_[ClampedIndex(c)]);
  if (env_.chooser) env_.chooser->ClearOpenLoadKind();
  Close();
}

bool LoadGridWindowModel::RequestClose() {
  if (closed_) return true;
  // Ok and Cancel clear the question beforehand; it is meant for a window closed by other means. A
  // refusal returns false and leaves everything open.
  if (askOnClose_ && !ConfirmEmergencyClose(ui_)) return false;
  Close();
  return true;
}

// Closes without asking and without writing to the job.
void LoadGridWindowModel::Discard() { Close(); }

void LoadGridWindowModel::Close() {
  if (closed_) return;
  // Set before the rest, so a second call, even one made during the steps below, returns at once.
  closed_ = true;
  // A spreadsheet that fails to close must not keep the kind's button disabled or onClose from
  // being called.
  try {
    env_.link.CloseSpreadsheet(ui_);
  } catch (...) {
  }
  gridLoaded_ = false;
  if (env_.chooser) env_.chooser->SetKindButtonEnabled(kind_.Kind(), true);
  // Called last, with no member used afterwards, so the receiver finds the window fully closed.
  if (onClose) onClose();
}

}  // namespace quorv
