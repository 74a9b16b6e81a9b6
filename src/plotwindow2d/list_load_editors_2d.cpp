/*
 * Holds the state and actions of the dialogs that edit a beam's list loads (kinds 1 to 4) and one
 * load component of a node. A list editor reads the case's list through GraphicalLoadInput,
 * changes that copy and hands it back with StoreList, after which the window repaints. Tabs and
 * LoadPositions run in parallel and tie a tab to a place in the list, so they are rebuilt with
 * ShowCase when entries come or go while the dialog stays open. The nodal editor works without a
 * list and writes single values through SetNodalValue. Beams and nodes are 0-based in the editors,
 * but 1-based in the stored lists and in the typed ranges.
 */
#include "plotwindow2d/list_load_editors_2d.h"

#include <algorithm>

#include "grids/input_grid.h"
#include "loads2d/distributed_loads.h"
#include "loads2d/load_grid_window_model.h"
#include "model/cell_numbers.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/range_lists.h"
#include "model/user_interface.h"
#include "plotwindow2d/graphical_load_input.h"

namespace quorv {

namespace {

// Negative numbers become index 0, so a marker such as -1000 would address the first entry.
// Callers test for a negative position before they index with the result.
std::size_t ListIx(int i) {
  return static_cast<std::size_t>(std::max(0, i));
}

// CellValues passes the same 10 and 3 to CellValueOr, which compares a cell with what a stored
// value looks like in this format. Change them together.
std::string ValueCell(double v) {
  return FormatFixed(v, 10, 3);
}

// A row title: the value's name, eight blanks and the bracketed unit.
std::string RowTitle(const std::string& name, const std::string& unit) {
  return name + "        [" + unit + "]";
}

// Entries after `at` move one place down over it; the count goes down by one.
void RemoveListEntry(WorkingLoadCase& loads, int at) {
  // With Count 4 and `at` 1, entries 2 and 3 move to 1 and 2 and Count becomes 3. For the last
  // entry the loop does nothing and only the count drops. `at` must lie below Count, otherwise the
  // last entry is lost instead.
  const std::size_t n = ListIx(loads.Count);
  for (std::size_t k = ListIx(at); k + 1 < n; ++k) {
    loads.Beam[k] = loads.Beam[k + 1];
    for (auto& column : loads.Values) column[k] = column[k + 1];
    loads.Global[k] = loads.Global[k + 1];
  }
  loads.Count = std::max(0, loads.Count - 1);
  // The number of value columns is passed back unchanged; only the length of the list differs.
  loads.Size(static_cast<int>(loads.Values.size()));
}

// `beam` is 1-based and entry `at` must already exist. Columns beyond the end of `values` are set
// to 0 and surplus values are ignored.
void SetListEntry(WorkingLoadCase& loads, int at, int beam, const std::vector<double>& values,
                  bool global) {
  const std::size_t k = ListIx(at);
  loads.Beam[k] = beam;
  for (std::size_t v = 0; v < loads.Values.size(); ++v)
    loads.Values[v][k] = v < values.size() ? values[v] : 0.0;
  loads.Global[k] = global;
}

void AppendListEntry(WorkingLoadCase& loads, int beam, const std::vector<double>& values,
                     bool global) {
  // Count goes up before Size, so that the columns have room for the new last entry when
  // SetListEntry writes it at Count - 1.
  ++loads.Count;
  loads.Size(static_cast<int>(loads.Values.size()));
  SetListEntry(loads, loads.Count - 1, beam, values, global);
}

}  // namespace

// ---- The shared list editor ----------------------------------------------------------------

ListLoadEditor::ListLoadEditor(Job& job, GraphicalLoadInput& input, UserInterface& ui,
                               bool sounds, int kind, int tabText, int beam, int caseIndex)
    : LoadEditorFrame(job, input, ui, sounds, beam, caseIndex), kind_(kind), tabText_(tabText) {
  const std::string length = LengthUnitName(job), force = ForceUnitName(job);
  const std::string perLength = force + "/" + length;
  // The order of the titles is the order of the value columns: row v shows and writes
  // loads.Values[v]. Swapping two titles would put the numbers under the wrong name.
  switch (kind) {
    case 1:
      RowTitles = {RowTitle(Text(2201), perLength), RowTitle(Text(2202), perLength)};
      break;
    case 2:
      RowTitles = {RowTitle("Xi", length), RowTitle("Bi", perLength), RowTitle("Xj", length),
                   RowTitle("Bj", perLength)};
      break;
    case 3:
      RowTitles = {RowTitle("Xp", length), RowTitle("Fp", perLength)};
      break;
    default:
      RowTitles = {RowTitle("Xp", length), RowTitle("Fp", force)};
      break;
  }
  // This row is appended for all kinds, so kind 2 has five rows and the others three.
  RowTitles.push_back(Text(1893));
  // Must follow the titles, because ShowCase sizes Cells by their number.
  ShowCase(caseIndex);
}

void ListLoadEditor::ShowCase(int caseIndex) {
  LoadEditorFrame::ShowCase(caseIndex);
  Tabs.clear();
  LoadPositions.clear();
  const WorkingLoadCase loads = input_.ReadList(kind_, case_);
  // Every load of the beam gets its tab, however many there are.
  for (int k = 0; k < loads.Count; ++k) {
    // The list stores 1-based beam numbers, beam_ is 0-based.
    if (loads.Beam[ListIx(k)] != beam_ + 1) continue;
    // The number on a tab is the load's place in the whole list, not among the loads of this beam.
    // If the beam owns entries 0 and 3, the tabs read 1 and 4 and LoadPositions is {0, 3, -1000}.
    Tabs.push_back(Text(tabText_) + std::to_string(k + 1));
    LoadPositions.push_back(k);
  }
  Tabs.push_back(Text(1895));
  // The negative position marks the Add tab, which stands last and is the only tab of a beam
  // without loads.
  LoadPositions.push_back(-1000);
  // This default survives for a beam without loads, since tab 0 is then the Add tab and
  // ShowLoadOfTab leaves the flag alone.
  Global = true;
  Cells.assign(RowTitles.size(), ValueCell(0.0));
  ShowLoadOfTab(0);
}

// A tab number past the end counts as the Add tab too. Where this returns false,
// LoadPositions[CurrentTab] is a valid, non-negative position.
bool ListLoadEditor::AddTabSelected() const {
  return ListIx(CurrentTab) >= LoadPositions.size() || LoadPositions[ListIx(CurrentTab)] < 0;
}

void ListLoadEditor::ShowLoadOfTab(int tab) {
  // An unknown tab number changes nothing, neither the current tab nor the cells.
  if (tab < 0 || ListIx(tab) >= LoadPositions.size()) return;
  CurrentTab = tab;
  const int pos = LoadPositions[ListIx(tab)];
  const WorkingLoadCase loads = input_.ReadList(kind_, case_);
  // Zeros go in first, so the Add tab and rows without a value column show 0 and not the numbers
  // of the tab before.
  Cells.assign(RowTitles.size(), ValueCell(0.0));
  // The Add tab leaves the global flag as it is.
  if (pos < 0 || pos >= loads.Count) return;
  for (std::size_t v = 0; v < Cells.size() && v < loads.Values.size(); ++v)
    Cells[v] = ValueCell(loads.Values[v][ListIx(pos)]);
  Global = loads.Global[ListIx(pos)];
}

// Reads the cells, with the stored value as the fallback for text that still shows it. A stored
// 1.23456 appears with three decimals; left untouched it comes back as 1.23456 and not as the
// rounded number. On the Add tab the fallback is 0.
std::vector<double> ListLoadEditor::CellValues() const {
  const WorkingLoadCase loads = input_.ReadList(kind_, case_);
  const int pos = AddTabSelected() ? -1 : LoadPositions[ListIx(CurrentTab)];
  std::vector<double> values(Cells.size(), 0.0);
  for (std::size_t v = 0; v < Cells.size(); ++v) {
    const bool shown = pos >= 0 && pos < loads.Count && v < loads.Values.size();
    values[v] = CellValueOr(Cells[v], shown ? loads.Values[v][ListIx(pos)] : 0.0, 10, 3);
  }
  return values;
}

void ListLoadEditor::Refuse(int textNo, const std::string& text) {
  Error(textNo, text);
}

// Returns false only when CheckPositions refuses the input; the other ways out return true,
// whether or not something was stored.
bool ListLoadEditor::Ok() {
  input_.EnableUndoButton();
  const std::vector<double> values = CellValues();
  const std::vector<int> sizes = SizeColumns();
  // With all size columns at 0 nothing is stored: no empty load is added, and an existing load
  // keeps its old values. The indices from SizeColumns must lie within the rows, and an empty list
  // of them would count as all zero.
  if (std::all_of(sizes.begin(), sizes.end(),
                  [&values](int v) { return values[ListIx(v)] == 0.0; }))
    return true;
  WorkingLoadCase loads = input_.ReadList(kind_, case_);
  const bool add = AddTabSelected();
  const int pos = add ? -1 : LoadPositions[ListIx(CurrentTab)];
  if (DeleteLoad) {
    // On the Add tab there is no entry to remove, so the list stays as it is.
    if (!add && pos < loads.Count) {
      RemoveListEntry(loads, pos);
      input_.StoreList(kind_, case_, loads, nullptr, EditorCountWidth);
    }
    input_.RepaintWindow();
    return true;
  }
  // Checked after the delete branch, so a load with a position outside the beam can still be
  // deleted.
  if (!CheckPositions(values)) return false;
  // A position past the end means the list became shorter after the tabs were built; the values
  // are then added as a new load.
  if (add || pos >= loads.Count) {
    AppendListEntry(loads, beam_ + 1, values, Global);
    input_.StoreList(kind_, case_, loads, nullptr, EditorCountWidth);
    // PushBeamLoadEntry reads the entry as stored, so StoreList has to come first. The appended
    // entry is the last one, at Count - 1.
    input_.PushBeamLoadEntry(kind_, case_, loads.Count - 1, true);
  } else {
    SetListEntry(loads, pos, beam_ + 1, values, Global);
    input_.StoreList(kind_, case_, loads, nullptr, EditorCountWidth);
    input_.PushBeamLoadEntry(kind_, case_, pos, false);
  }
  input_.RepaintWindow();
  return true;
}

// ---- Distributed loads ------------------------------------------------------------------------

DistributedLoadEditor::DistributedLoadEditor(Job& job, GraphicalLoadInput& input,
                                             UserInterface& ui, bool sounds, int beam,
                                             int caseIndex)
    : ListLoadEditor(job, input, ui, sounds, 1, 9341, beam, caseIndex) {
  RangeText = "1-" + std::to_string(job.BeamCount);
}

bool DistributedLoadEditor::CopyToBeams() {
  const std::vector<double> values = CellValues();
  // Both load values must be 0 for the refusal; one value other than 0 is enough to copy.
  if (values[0] == 0.0 && values[1] == 0.0) {
    if (sounds_) ui_.Beep();
    ui_.Show(MessageKind::Warning, 4118, Text(4118));
    return false;
  }
  bool error = false;
  std::int32_t last = -1;
  TBereik range;
  ParseBeamRange(RangeText, error, last, job_.BeamCount, range, ui_);
  // The list is read only after the range parsed, so a faulty range leaves the loads unchanged.
  if (error) return false;
  WorkingLoadCase loads = input_.ReadList(kind_, case_);
  AppendListEntry(loads, beam_ + 1, values, Global);
  const int own = loads.Count - 1;
  // The loads are appended, so loads already on the target beams stay. For beam 3, a range holding
  // 1, 2, 3, 4 and a list of 5, the beam's own load lands at position 5 and those of beams 1, 2
  // and 4 at 6, 7 and 8.
  for (std::int32_t k = 0; k <= last && ListIx(k) < range.size(); ++k)
    if (range[ListIx(k)] != beam_ + 1) AppendListEntry(loads, range[ListIx(k)], values, Global);
  input_.StoreList(kind_, case_, loads, nullptr, EditorCountWidth);
  // The clicked beam has its load now: the editor shows it on its own tab,
  // so that OK afterwards changes that load instead of adding it again.
  ShowLoadAt(own, values);
  input_.RepaintWindow();
  ui_.Show(MessageKind::Information, 4119, Text(4119));
  return true;
}

void DistributedLoadEditor::ShowLoadAt(int position, const std::vector<double>& values) {
  // ShowCase overwrites the flag and the cells, so both are kept aside and put back once the tab
  // is found.
  const bool global = Global;
  const std::vector<std::string> cells = Cells;
  ShowCase(case_);
  const auto at = std::find(LoadPositions.begin(), LoadPositions.end(), position);
  // Without a tab for the position, the first tab stays selected with the values ShowCase loaded.
  if (at == LoadPositions.end()) return;
  CurrentTab = static_cast<int>(at - LoadPositions.begin());
  // What the user typed stays as typed where it still reads as the stored value.
  Cells = cells;
  for (std::size_t v = 0; v < Cells.size() && v < values.size(); ++v)
    if (CellValueOr(Cells[v], values[v], 10, 3) != values[v]) Cells[v] = ValueCell(values[v]);
  Global = global;
}

bool DistributedLoadEditor::RemoveFromBeams() {
  bool error = false;
  std::int32_t last = -1;
  TBereik range;
  ParseBeamRange(RangeText, error, last, job_.BeamCount, range, ui_);
  if (error) return false;
  std::vector<std::int32_t> beams;
  // The edited beam is left out even when the range names it, so the load on the current tab
  // cannot be removed here.
  for (std::int32_t k = 0; k <= last && ListIx(k) < range.size(); ++k)
    if (range[ListIx(k)] != beam_ + 1) beams.push_back(range[ListIx(k)]);
  WorkingLoadCase loads = input_.ReadList(kind_, case_);
  const int before = loads.Count;
  // The load the editor shows keeps its tab: it moves down by the loads
  // taken away before it.
  int shown = AddTabSelected() ? -1 : LoadPositions[ListIx(CurrentTab)];
  // Runs from the end, because RemoveListEntry shifts later entries down; going forward, the entry
  // after a removed one would be skipped. All loads of this kind on the listed beams go, not just
  // copied ones.
  for (int k = loads.Count - 1; k >= 0; --k)
    if (std::find(beams.begin(), beams.end(), loads.Beam[ListIx(k)]) != beams.end()) {
      RemoveListEntry(loads, k);
      // If position 5 is shown and entries 3 and 1 are removed, it ends at 3. For the Add tab
      // `shown` is -1 and no k is smaller, so it stays -1.
      if (k < shown) --shown;
    }
  if (loads.Count != before) {
    input_.StoreList(kind_, case_, loads, nullptr, EditorCountWidth);
    const std::vector<std::string> cells = Cells;
    const bool global = Global;
    ShowCase(case_);
    const auto at = std::find(LoadPositions.begin(), LoadPositions.end(), shown);
    // Without a shown load the last tab, the Add tab, is selected.
    CurrentTab = at != LoadPositions.end() && shown >= 0
                     ? static_cast<int>(at - LoadPositions.begin())
                     : static_cast<int>(LoadPositions.size()) - 1;
    Cells = cells;
    Global = global;
  }
  input_.RepaintWindow();
  ui_.Show(MessageKind::Information, 4121, Text(4121));
  return true;
}

// ---- Block, triangular and point loads --------------------------------------------------------

BlockLoadEditor::BlockLoadEditor(Job& job, GraphicalLoadInput& input, UserInterface& ui,
                                 bool sounds, int beam, int caseIndex)
    : ListLoadEditor(job, input, ui, sounds, 2, 1894, beam, caseIndex) {}

// The checks do not stop at the first failure, so one input can bring several messages. On a beam
// of length 5, xi 6 and xj 3 give 1896 and 9795. Equal positions pass; a position at the far end
// does not.
bool BlockLoadEditor::CheckBlockPositions(double xi, double xj) {
  const double l = length_;
  bool ok = true;
  if (xi < 0.0 || xi >= l) {
    Refuse(1896, Text(1896));
    ok = false;
  }
  if (xj < 0.0 || xj >= l) {
    Refuse(1897, Text(1897));
    ok = false;
  }
  if (xj < xi) {
    Refuse(9795, Text(9795));
    ok = false;
  }
  return ok;
}

TriangularLoadEditor::TriangularLoadEditor(Job& job, GraphicalLoadInput& input, UserInterface& ui,
                                           bool sounds, int beam, int caseIndex)
    : ListLoadEditor(job, input, ui, sounds, 3, 9341, beam, caseIndex) {}

// Position 0 is accepted, the beam's full length is not.
bool TriangularLoadEditor::CheckTriangularPosition(double xp) {
  if (xp >= 0.0 && xp < length_) return true;
  Refuse(1974, Text(1974));
  return false;
}

PointLoadEditor::PointLoadEditor(Job& job, GraphicalLoadInput& input, UserInterface& ui,
                                 bool sounds, int beam, int caseIndex)
    : ListLoadEditor(job, input, ui, sounds, 4, 9341, beam, caseIndex) {}

// Same limits and message as for the triangular load.
bool PointLoadEditor::CheckPointPosition(double xp) {
  if (xp >= 0.0 && xp < length_) return true;
  Refuse(1974, Text(1974));
  return false;
}

// ---- Nodal loads ---------------------------------------------------------------------------------

int NodalComponentCaption(int component) {
  // Anything but 0 and 1 yields the moment texts, even -1, so callers test for a missing component
  // first.
  return component == 0 ? 2017 : component == 1 ? 2019 : 2021;
}

int NodalComponentLabel(int component) {
  return component == 0 ? 2018 : component == 1 ? 2020 : 2022;
}

std::string NodalComponentUnit(const Job& job, int component) {
  const bool metric = job.UnitSystem.ISO_units;
  // UnitNo counts from 1 and is clamped to the length of the matching moment table, which keeps no
  // - 1 a valid index. A metric 9 is read as 4 and gives [N] and [N.mm].
  const int no = std::clamp<int>(job.UnitSystem.UnitNo, 1, metric ? 4 : 6);
  if (component < 2) {
    // The split follows the moment tables: metric 1 and 2 use KN, imperial 1 to 3 use lb.
    // Reordering a table means changing these limits as well.
    if (metric) return no <= 2 ? " [KN]" : " [N]";
    return no <= 3 ? "[lb]" : "[cwt]";
  }
  static const char* const metricMoments[] = {" [KN.m]", " [KN.mm]", " [N.m]", " [N.mm]"};
  static const char* const imperialMoments[] = {" [lb.in]",  " [lb.ft]",  " [lb.yd]",
                                                " [cwt.in]", " [cwt.ft]", " [cwt.yd]"};
  return metric ? metricMoments[no - 1] : imperialMoments[no - 1];
}

NodalLoadEditor::NodalLoadEditor(Job& job, GraphicalLoadInput& input, UserInterface& ui,
                                 bool sounds)
    : job_(job), input_(input), ui_(ui), sounds_(sounds) {
  // Node and case are fixed when the editor is created; a later pick in the plot does not move it
  // to another node.
  node_ = input.PickedNode;
  case_ = input.NodalInputCase;
  component_ = input.ArmedNodalComponent();
  // Without an armed component (-1) the captions and unit are not set and the value shows 0.
  if (component_ >= 0) {
    CaptionText = NodalComponentCaption(component_);
    ValueLabelText = NodalComponentLabel(component_);
    UnitLabel = NodalComponentUnit(job, component_);
  }
  ValueText = FormatFixed(component_ >= 0 ? input.NodalValue(case_, node_, component_) : 0.0, 10, 3);
  NodeList = "1-" + std::to_string(job.NodeCount);
}

double NodalLoadEditor::Value(int component) const {
  // What the box still shows of the component keeps its value (a placeholder
  // load stays what it is); anything else converts, unreadable text to 0.
  const double current = component_ >= 0 ? input_.NodalValue(case_, node_, component_) : 0.0;
  // The armed component can change while the editor is open. The text is then converted directly,
  // as comparing it with the value of another component would mean nothing.
  return component == component_ ? CellValueOr(ValueText, current, 10, 3) : CellReal(ValueText);
}

bool NodalLoadEditor::Ok() {
  // The component is asked for again here, so the value goes to the direction armed now. With none
  // armed nothing is stored.
  const int c = input_.ArmedNodalComponent();
  if (c < 0) return true;
  if (DeleteLoad) {
    input_.SetNodalValue(case_, node_, c, 0.0);
    input_.RefreshNodalGrid();
  } else {
    const double value = Value(c);
    // Has to be read before SetNodalValue replaces it, as it is the value Undo returns to.
    const double before = input_.NodalValue(case_, node_, c);
    input_.SetNodalValue(case_, node_, c, value);
    input_.RefreshNodalGrid();
    // The record takes the new value from where loads are stored, so it must follow SetNodalValue.
    input_.PushNodalUndoRecord(case_, node_, c, before);
  }
  input_.RepaintWindow();
  return true;
}

// Turns the typed 1-based numbers into 0-based nodes added to `nodes`, silently dropping numbers
// outside the job. On a parse error `nodes` stays untouched.
bool NodalLoadEditor::ParseList(std::vector<int>& nodes) {
  bool error = false;
  std::int32_t last = -1;
  const TBereik range = ParseNodeRange(NodeList, error, last, job_.NodeCount, ui_);
  if (error) return false;
  for (std::int32_t k = 0; k <= last && ListIx(k) < range.size(); ++k)
    if (range[ListIx(k)] >= 1 && range[ListIx(k)] <= job_.NodeCount)
      nodes.push_back(range[ListIx(k)] - 1);
  return true;
}

bool NodalLoadEditor::CopyToNodes() {
  const int c = input_.ArmedNodalComponent();
  // With no component armed, the one from the opening serves for the zero test only; the check on
  // c below then ends the copy.
  const double value = Value(c >= 0 ? c : component_);
  if (value == 0.0) {
    if (sounds_) ui_.Beep();
    ui_.Show(MessageKind::Warning, 4128, Text(4128));
    return false;
  }
  if (c < 0) return false;
  std::vector<int> nodes;
  // Parsed before the first store, so a faulty list changes no node.
  if (!ParseList(nodes)) return false;
  input_.SetNodalValue(case_, node_, c, value);
  // Read back after storing, so the other nodes receive exactly the value this node now holds.
  const double own = input_.NodalValue(case_, node_, c);
  for (int n : nodes)
    if (n != node_) input_.SetNodalValue(case_, n, c, own);
  input_.RefreshNodalGrid();
  input_.RepaintWindow();
  ui_.Show(MessageKind::Information, 4119, Text(4119));
  return true;
}

bool NodalLoadEditor::RemoveFromNodes() {
  const int c = input_.ArmedNodalComponent();
  if (c < 0) return false;
  std::vector<int> nodes;
  if (!ParseList(nodes)) return false;
  // Only component c is set to 0; the other components of these nodes and the edited node itself
  // keep their loads.
  for (int n : nodes)
    if (n != node_) input_.SetNodalValue(case_, n, c, 0.0);
  input_.RefreshNodalGrid();
  input_.RepaintWindow();
  ui_.Show(MessageKind::Information, 4121, Text(4121));
  return true;
}

}  // namespace quorv
