/*
 * Turns what the user types for a moment, temperature or arbitrary load on one clicked beam into
 * changes of the stored loads. Showing a case reads the loads through GraphicalLoadInput and
 * formats them into text cells. OK reads them afresh, converts the cells with the stored numbers
 * as fallback, checks them, stores the edited copy and asks for a repaint; an addition or a change
 * also leaves an undo record. The editors hold beam and case from 0, while the lists hold beam
 * numbers from 1, hence the many beam_ + 1.
 */
#include "plotwindow2d/load_editors_2d.h"

#include <algorithm>
#include <cmath>

#include "grids/input_grid.h"
#include "loads2d/arbitrary_loads.h"
#include "loads2d/load_grid_window_model.h"
#include "model/beam_geometry.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/range_lists.h"
#include "model/user_interface.h"
#include "plotwindow2d/graphical_load_input.h"
#include "plotwindow2d/plot_helpers_2d.h"

namespace quorv {

namespace {

// The kind numbers by which the input tells the two lists apart. Reading, storing and recording
// for undo must use the same one.
constexpr int MomentKind = 5, TemperatureKind = 6;

// Entries `from` + 1 .. count - 1 move one place down over `from`, their
// marks with them; the count goes down by one.
void RemoveEntry(WorkingLoadCase& loads, std::vector<bool>& marks, int from) {
  // Count bounds the shift, not the length of the arrays. With Count 4 and `from` 1, entry 2 moves
  // to 1, entry 3 to 2, and Count becomes 3; the old last slot stays behind Count.
  const std::size_t n = Ix(loads.Count);
  for (std::size_t k = Ix(from); k + 1 < n; ++k) {
    loads.Beam[k] = loads.Beam[k + 1];
    for (auto& column : loads.Values) column[k] = column[k + 1];
    loads.Global[k] = loads.Global[k + 1];
    // The marks can be shorter than the list. A mark that is not there is not read, and the resize
    // below fills up with false.
    if (k + 1 < marks.size()) marks[k] = marks[k + 1];
  }
  loads.Count = std::max(0, loads.Count - 1);
  marks.resize(Ix(loads.Count));
}

// A new last entry for `beam` (1-based) with `values`.
void AppendEntry(WorkingLoadCase& loads, std::vector<bool>& marks, int beam,
                 const std::vector<double>& values, int valueColumns) {
  // The count goes up before Size, so that slot Count - 1 exists when it is written.
  ++loads.Count;
  loads.Size(valueColumns);
  const std::size_t k = Ix(loads.Count - 1);
  loads.Beam[k] = beam;
  // Columns beyond the given values get 0, so a short value list leaves no stale number in the new
  // entry.
  for (std::size_t v = 0; v < loads.Values.size(); ++v)
    loads.Values[v][k] = v < values.size() ? values[v] : 0.0;
  loads.Global[k] = false;
  marks.resize(Ix(loads.Count), false);
  // The resize sets only the slots it creates. If the marks were already this long, an older mark
  // would otherwise pass to the new load.
  marks[k] = false;
}

}  // namespace

// ---- The frame --------------------------------------------------------------------------------

LoadEditorFrame::LoadEditorFrame(Job& job, GraphicalLoadInput& input, UserInterface& ui,
                                 bool sounds, int beam, int caseIndex)
    : job_(job), input_(input), ui_(ui), sounds_(sounds), beam_(beam), case_(caseIndex) {
  // Node number 0 is outside 1..size, so an unknown beam gets two zero points and length 0. The
  // moment editor then refuses every position, as none is below 0 and at least 0.
  int ni = 0, nj = 0;
  if (Ix(beam) < job.BeamNodes.size()) {
    ni = job.BeamNodes[Ix(beam)][0];
    nj = job.BeamNodes[Ix(beam)][1];
  }
  const auto at = [&job](int node) -> std::array<double, 3> {
    return node >= 1 && Ix(node) <= job.NodeCoords.size() ? job.NodeCoords[Ix(node - 1)]
                                                          : std::array<double, 3>{};
  };
  const auto i = at(ni), j = at(nj);
  // The length uses the first two coordinates; the third plays no part in the plane.
  length_ = std::hypot(j[0] - i[0], j[1] - i[1]);
  Edit1 = FormatInt(beam + 1, 3);
  Edit2 = FormatFixed(length_, 8, 3);
  Edit3 = FormatInt(ni, 4);
  Edit4 = FormatInt(nj, 4);
  Edit5 = FormatInt(caseIndex + 1, 4);
}

void LoadEditorFrame::ShowCase(int caseIndex) {
  // A negative index falls back to the first case, so case_ can be used as an index.
  case_ = std::max(0, caseIndex);
  Edit5 = FormatInt(case_ + 1, 4);
}

void LoadEditorFrame::Error(int textNo, const std::string& text) {
  if (sounds_) ui_.Beep();
  ui_.Show(MessageKind::Error, textNo, text);
}

// ---- Moment loads -----------------------------------------------------------------------------

MomentLoadEditor::MomentLoadEditor(Job& job, GraphicalLoadInput& input, UserInterface& ui,
                                   bool sounds, int beam, int caseIndex)
    : LoadEditorFrame(job, input, ui, sounds, beam, caseIndex) {
  // The frame's constructor cannot reach this override, since virtual calls there stop at the
  // frame. The tabs and cells are therefore filled here.
  ShowCase(caseIndex);
}

void MomentLoadEditor::ShowCase(int caseIndex) {
  LoadEditorFrame::ShowCase(caseIndex);
  Tabs.clear();
  LoadPositions.clear();
  const WorkingLoadCase loads = input_.ReadList(MomentKind, case_);
  // Every load of the beam gets its tab, however many there are.
  for (int k = 0; k < loads.Count; ++k) {
    if (loads.Beam[Ix(k)] != beam_ + 1) continue;
    // The tab shows the place in the whole list, not among the beam's own loads. For list beams 3,
    // 5, 3 and clicked beam 3 the tabs read 1 and 3, with positions 0 and 2.
    Tabs.push_back(Text(9341) + std::to_string(k + 1));
    LoadPositions.push_back(k);
  }
  // The Add tab is there even for a beam without loads, so selecting tab 0 below finds an entry.
  // Its -1000 fails the test for a list position.
  Tabs.push_back(Text(1895));
  LoadPositions.push_back(-1000);
  ShowLoadOfTab(0);
}

void MomentLoadEditor::ShowLoadOfTab(int tab) {
  if (tab < 0 || Ix(tab) >= LoadPositions.size()) return;
  CurrentTab = tab;
  const int pos = LoadPositions[Ix(tab)];
  const WorkingLoadCase loads = input_.ReadList(MomentKind, case_);
  // Covers the Add tab and a position that the list, read again here, no longer reaches.
  if (pos < 0 || pos >= loads.Count) {
    XmCell = MomentCell = FormatFixed(0.0, 10, 3);
  } else {
    XmCell = FormatFixed(loads.Values[0][Ix(pos)], 10, 3);
    MomentCell = FormatFixed(loads.Values[1][Ix(pos)], 10, 3);
  }
}

bool MomentLoadEditor::Ok() {
  std::vector<bool> marks;
  // Works on the list as it is now, not as it was when the tab was shown, and takes the marks
  // along so that they can be stored with it.
  WorkingLoadCase loads = input_.ReadList(MomentKind, case_, &marks);
  const int pos = Ix(CurrentTab) < LoadPositions.size() ? LoadPositions[Ix(CurrentTab)] : -1000;
  const bool existing = pos >= 0 && pos < loads.Count;
  // The stored value goes along with the cell's own format, so that an untouched cell need not
  // lose the digits that three decimals hide, such as 12.34567 shown as 12.346.
  const double m = CellValueOr(MomentCell, existing ? loads.Values[1][Ix(pos)] : 0.0, 10, 3);
  if (m == 0.0) return true;
  // Deleting comes before the position check, so a load whose position lies outside the beam can
  // still be removed.
  if (DeleteLoad && existing) {
    RemoveEntry(loads, marks, pos);
    input_.StoreList(MomentKind, case_, loads, &marks, EditorCountWidth);
    input_.RepaintWindow();
    return true;
  }
  const double xm = CellValueOr(XmCell, existing ? loads.Values[0][Ix(pos)] : 0.0, 10, 3);
  // The beam's far end is excluded: on a length of 5, 4.999 passes and 5 does not. The negated
  // form also refuses a position that is not a number.
  if (!(xm >= 0.0 && xm < length_)) {
    Error(2085, Text(2085));
    return false;
  }
  if (!existing) {
    AppendEntry(loads, marks, beam_ + 1, {xm, m}, 2);
    input_.StoreList(MomentKind, case_, loads, &marks, EditorCountWidth);
    // AppendEntry has raised the count, so Count - 1 is the new load's position; the last argument
    // tells an addition from a change.
    input_.PushBeamLoadEntry(MomentKind, case_, loads.Count - 1, true);
  } else {
    // The entry keeps its plastic mark: only a new load starts without one.
    loads.Beam[Ix(pos)] = beam_ + 1;
    loads.Values[0][Ix(pos)] = xm;
    loads.Values[1][Ix(pos)] = m;
    input_.StoreList(MomentKind, case_, loads, &marks, EditorCountWidth);
    input_.PushBeamLoadEntry(MomentKind, case_, pos, false);
  }
  input_.RepaintWindow();
  return true;
}

// ---- Temperature loads ---------------------------------------------------------------------------

TemperatureLoadEditor::TemperatureLoadEditor(Job& job, GraphicalLoadInput& input,
                                             UserInterface& ui, bool sounds, int beam,
                                             int caseIndex)
    : LoadEditorFrame(job, input, ui, sounds, beam, caseIndex) {
  RangeText = "1-" + std::to_string(job.BeamCount);
  ShowCase(caseIndex);
}

void TemperatureLoadEditor::ShowCase(int caseIndex) {
  LoadEditorFrame::ShowCase(caseIndex);
  LoadPositions.clear();
  const WorkingLoadCase loads = input_.ReadList(TemperatureKind, case_);
  for (int k = 0; k < loads.Count; ++k)
    if (loads.Beam[Ix(k)] == beam_ + 1) LoadPositions.push_back(k);
  // Must be read before -1000 is appended, after which the list is no longer empty. The cells show
  // the first position found; further loads of the beam are only collected.
  LoadFound = !LoadPositions.empty();
  for (std::size_t r = 0; r < 3; ++r)
    Cells[r] = FormatFixed(LoadFound ? loads.Values[r][Ix(LoadPositions[0])] : 0.0, 10, 3);
  LoadPositions.push_back(-1000);
}

double TemperatureLoadEditor::Cell(int row) const {
  double shown = 0.0;
  if (LoadFound) {
    // Reads the list on each call, so the fallback is the number stored now; it is 0 when the load
    // is no longer there.
    const WorkingLoadCase loads = input_.ReadList(TemperatureKind, case_);
    if (LoadPositions[0] < loads.Count) shown = loads.Values[Ix(row)][Ix(LoadPositions[0])];
  }
  return CellValueOr(Cells[Ix(row)], shown, 10, 3);
}

bool TemperatureLoadEditor::Ok() {
  const double mean = Cell(0), gradient = Cell(1), coefficient = Cell(2);
  // The coefficient alone makes no load: without a mean value and a gradient the editor closes and
  // leaves the list as it is.
  if (mean == 0.0 && gradient == 0.0) return true;
  std::vector<bool> marks;
  WorkingLoadCase loads = input_.ReadList(TemperatureKind, case_, &marks);
  const int pos = LoadFound ? LoadPositions[0] : -1;
  if (DeleteLoad) {
    if (pos >= 0 && pos < loads.Count) {
      RemoveEntry(loads, marks, pos);
      input_.StoreList(TemperatureKind, case_, loads, &marks, EditorCountWidth);
    }
    input_.RepaintWindow();
    return true;
  }
  if (pos >= 0 && pos < loads.Count) {
    loads.Beam[Ix(pos)] = beam_ + 1;
    loads.Values[0][Ix(pos)] = mean;
    loads.Values[1][Ix(pos)] = gradient;
    loads.Values[2][Ix(pos)] = coefficient;
    input_.StoreList(TemperatureKind, case_, loads, &marks, EditorCountWidth);
    input_.PushBeamLoadEntry(TemperatureKind, case_, pos, false);
  } else {
    AppendEntry(loads, marks, beam_ + 1, {mean, gradient, coefficient}, 3);
    input_.StoreList(TemperatureKind, case_, loads, &marks, EditorCountWidth);
    input_.PushBeamLoadEntry(TemperatureKind, case_, loads.Count - 1, true);
  }
  input_.RepaintWindow();
  return true;
}

bool TemperatureLoadEditor::CopyToBeams() {
  const double mean = Cell(0), gradient = Cell(1), coefficient = Cell(2);
  // Copying also asks for a coefficient, which OK does not.
  if (coefficient == 0.0 || (mean == 0.0 && gradient == 0.0)) {
    if (sounds_) ui_.Beep();
    ui_.Show(MessageKind::Warning, 4118, Text(4118));
    return false;
  }
  bool error = false;
  std::int32_t last = -1;
  TBereik range;
  // The list is read after the range has parsed, so a bad range changes nothing. The entries used
  // run from 0 up to and including `last`; -1 means none.
  ParseBeamRange(RangeText, error, last, job_.BeamCount, range, ui_);
  if (error) return false;
  std::vector<bool> marks;
  WorkingLoadCase loads = input_.ReadList(TemperatureKind, case_, &marks);
  const std::vector<double> values{mean, gradient, coefficient};
  // The clicked beam comes first and is then skipped in the range. For beam 3 and "1-4" the new
  // entries are for beams 3, 1, 2, 4.
  AppendEntry(loads, marks, beam_ + 1, values, 3);
  for (std::int32_t k = 0; k <= last && Ix(k) < range.size(); ++k)
    if (range[Ix(k)] != beam_ + 1) AppendEntry(loads, marks, range[Ix(k)], values, 3);
  input_.StoreList(TemperatureKind, case_, loads, &marks, EditorCountWidth);
  input_.RepaintWindow();
  ui_.Show(MessageKind::Information, 4119, Text(4119));
  return true;
}

bool TemperatureLoadEditor::RemoveFromBeams() {
  bool error = false;
  std::int32_t last = -1;
  TBereik range;
  ParseBeamRange(RangeText, error, last, job_.BeamCount, range, ui_);
  if (error) return false;
  std::vector<std::int32_t> beams;
  for (std::int32_t k = 0; k <= last && Ix(k) < range.size(); ++k)
    if (range[Ix(k)] != beam_ + 1) beams.push_back(range[Ix(k)]);
  std::vector<bool> marks;
  WorkingLoadCase loads = input_.ReadList(TemperatureKind, case_, &marks);
  // Runs backwards because RemoveEntry pulls later entries down. Going forwards with beams 4, 4,
  // removing entry 0 would move the second one to 0 and the loop would step past it.
  for (int k = loads.Count - 1; k >= 0; --k)
    if (std::find(beams.begin(), beams.end(), loads.Beam[Ix(k)]) != beams.end())
      RemoveEntry(loads, marks, k);
  loads.Size(3);
  input_.StoreList(TemperatureKind, case_, loads, &marks, EditorCountWidth);
  input_.RepaintWindow();
  ui_.Show(MessageKind::Information, 4121, Text(4121));
  return true;
}

// ---- Arbitrary loads -----------------------------------------------------------------------------------

ArbitraryLoadEditor::ArbitraryLoadEditor(Job& job, GraphicalLoadInput& input, UserInterface& ui,
                                         bool sounds, int beam, int caseIndex)
    : LoadEditorFrame(job, input, ui, sounds, beam, caseIndex) {
  ShowCase(caseIndex);
}

void ArbitraryLoadEditor::ShowCase(int caseIndex) {
  LoadEditorFrame::ShowCase(caseIndex);
  const ArbitraryLoadState load = input_.ArbitraryOf(case_, beam_);
  // Points[1] is the angle; line k, from 0, has its position at 2 + 2k and its value at 3 + 2k, so
  // the tenth line uses 20 and 21.
  for (std::size_t k = 0; k < 10; ++k) {
    X[k] = FormatFixed(load.Points[2 + 2 * k], 9, 3);
    Value[k] = FormatFixed(load.Points[3 + 2 * k], 9, 3);
  }
  Angle = FormatFixed(load.Points[1], 7, 3);
  Global = load.Global;
}

void ArbitraryLoadEditor::ClearArbitraryLoad() {
  for (std::size_t k = 0; k < 10; ++k) X[k] = Value[k] = "0.000";
  Angle = "0.000";
}

bool ArbitraryLoadEditor::Ok() {
  // Kept unchanged for two uses: the fallback for the cells and the state handed to the undo
  // record.
  const ArbitraryLoadState before = input_.ArbitraryOf(case_, beam_);
  ArbitraryLoadState load = before;
  for (std::size_t k = 0; k < 10; ++k) {
    load.Points[2 + 2 * k] = CellValueOr(X[k], before.Points[2 + 2 * k], 9, 3);
    load.Points[3 + 2 * k] = CellValueOr(Value[k], before.Points[3 + 2 * k], 9, 3);
  }
  load.Points[1] = CellValueOr(Angle, before.Points[1], 7, 3);
  load.Global = Global;
  double length = 0.0, xi = 0.0, yi = 0.0, xj = 0.0, yj = 0.0;
  BeamGeometry2D(job_, beam_ + 1, length, xi, yi, xj, yj);
  int entered = 0;
  for (int n = 1; n <= 10; ++n) {
    const double x = load.Points[Ix(2 * n)], v = load.Points[Ix(2 * n + 1)];
    const std::string at = Text(1366) + std::to_string(n);
    if (x < 0.0) {
      Error(1367, at + Text(1367));
      return false;
    }
    // The beam's end is allowed here, unlike in the moment check. The length comes from
    // BeamGeometry2D, not from the frame's length_.
    if (x > length) {
      Error(1368, at + Text(1368) + FormatFixed(length, 10, 3) + Text(1369));
      return false;
    }
    if (x != 0.0 || v != 0.0) ++entered;
  }
  // No entered line at all passes, which is how a cleared load gets stored.
  if (entered == 1) {
    Error(1370, Text(1370));
    return false;
  }
  for (int n = 1; n <= 9; ++n) {
    const double x = load.Points[Ix(2 * n)], next = load.Points[Ix(2 * n + 2)];
    // A next position of 0 is passed over, so that unused lines after the last point do not count
    // as a step back. Equal positions pass as well: 0, 3, 3, 6 is accepted.
    if (next > 0.0 && next < x) {
      Error(1371, Text(1371));
      return false;
    }
  }
  // The analysis reads the points up to the first line of zeros after the
  // first: a point behind such a line would be dropped without a word.
  if (const int n = ArbitraryPointAfterGap(load.Points); n > 0) {
    Error(ArbitraryGapTextNo, Text(1366) + std::to_string(n) + Text(ArbitraryGapTextNo));
    return false;
  }
  Job& job = job_;
  input_.SetArbitrary(case_, beam_, load);
  // Starts behind the angle, which alone is no load. A load of zeros leaves the flag as it is,
  // because another beam of the case may still need it.
  if (std::any_of(load.Points.begin() + 2, load.Points.end(), [](double v) { return v != 0.0; }))
    job.ArbitraryLoadsPresent[Ix(case_)] = true;
  input_.RefreshArbitraryGrid();
  input_.PushArbitraryRecord(case_, beam_, before);
  input_.RepaintWindow();
  return true;
}

}  // namespace quorv
