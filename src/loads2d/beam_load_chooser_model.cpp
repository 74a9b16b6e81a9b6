/*
 * Keeps one base load case selected across the beam load windows, the plot window and an open
 * spreadsheet, and controls the opening and closing of the load windows. The selected case lives
 * in the job as the 0-based LoadCaseIndex, from which the case label and presence flags are
 * derived. Switching tabs writes that index first, then the plot, the selected kind's window and
 * the worksheet follow. Closing asks the registered windows in turn, and one refusal keeps the
 * chooser open.
 */
#include "loads2d/beam_load_chooser_model.h"

#include <algorithm>

#include "host/shell_window.h"
#include "jobfile/spreadsheet_link.h"
#include "loadcases/load_case_services.h"
#include "loads2d/load_grid_window_model.h"
#include "model/index_cast.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"

namespace quorv {

namespace {

bool CountAbove0(const TBereik& counts, int caseIndex) {
  // A case past the end of the counts has no loads; the size test must come first because it
  // guards the read.
  return ClampedIndex(caseIndex) < counts.size() && counts[ClampedIndex(caseIndex)] > 0;
}

}  // namespace

BeamLoadChooserModel::BeamLoadChooserModel(Job& job, ProgramState& state, UserInterface& ui,
                                           ShellWindow& items, LoadPlotWindow& plot,
                                           SpreadsheetLink& link)
    : job_(job), state_(state), ui_(ui), items_(items), plot_(plot), link_(link) {
  job_.MobileLoadsGenerated = false;
  if (job_.BaseCaseCount < 1) job_.BaseCaseCount = 1;
  enabled_.fill(true);
  items_.SetItemEnabled("Staafbelastingen1", false);
  selectedKind_ = 1;
  openLoadKind_ = 0;
  SelectTab(0);
  UpdateLoadKindColours();
}

int BeamLoadChooserModel::KindCaptionText(int kind) {
  // The numbers do not run with the kind: kind 4 takes 2570 and kind 7 takes 2569, so 2565 + kind
  // would not do.
  static const int texts[] = {0, 2566, 2567, 2568, 2570, 2571, 2572, 2569};
  return kind >= 1 && kind <= KindCount ? texts[kind] : 0;
}

std::vector<std::string> BeamLoadChooserModel::Tabs() const {
  std::vector<std::string> tabs;
  for (int c = 1; c <= job_.BaseCaseCount; ++c) tabs.push_back(Text(1399) + FormatInt(c));
  return tabs;
}

int BeamLoadChooserModel::SelectedTab() const {
  // The inner max keeps the upper bound at 0 when there are no cases, as std::clamp needs low <=
  // high. With 3 cases, index 5 gives 2.
  return std::clamp(job_.LoadCaseIndex, 0, std::max(job_.BaseCaseCount - 1, 0));
}

std::string BeamLoadChooserModel::CaseLabel() const { return FormatInt(SelectedTab() + 1, 3); }

void BeamLoadChooserModel::SetWindow(int kind, ChooserLoadWindow* window) {
  if (kind >= 1 && kind <= KindCount) windows_[ClampedIndex(kind)] = window;
}

void BeamLoadChooserModel::SelectTab(int index) {
  caseSwitching_ = true;
  // Must precede the calls below, which pass this index on or show the job's current case.
  job_.LoadCaseIndex = std::clamp(index, 0, std::max(job_.BaseCaseCount - 1, 0));
  if (plot_.IsOpen()) {
    plot_.SelectCaseTab(job_.LoadCaseIndex);
    plot_.Repaint();
  }
  // Only the window of the selected kind shows the new case at once; the
  // others follow at their next activation.
  if (ChooserLoadWindow* w = Window(selectedKind_)) w->FormActivate();
  UpdateLoadKindColours();
  caseSwitching_ = false;
  if (link_.IsSpreadsheetOpen()) {
    try {
      // Worksheets count from 1, so case index 2 selects sheet 3. A failure only shows a message;
      // the case stays selected.
      link_.SelectWorksheet(job_.LoadCaseIndex + 1);
    } catch (...) {
      ui_.Show(MessageKind::Error, 4400, Text(4400));
    }
  }
}

void BeamLoadChooserModel::UpdateLoadKindColours() {
  const int c = SelectedTab();
  present_[1] = CountAbove0(job_.DistributedLoadCounts, c);
  present_[2] = CountAbove0(job_.BlockLoadCounts, c);
  present_[3] = CountAbove0(job_.TriangularLoadCounts, c);
  present_[4] = CountAbove0(job_.PointLoadCounts, c);
  present_[5] = CountAbove0(job_.MomentLoadCounts, c);
  present_[6] = CountAbove0(job_.TemperatureLoadCounts, c);
  // Kind 7 has a flag per case instead of a count.
  present_[7] = ClampedIndex(c) < job_.ArbitraryLoadsPresent.size() &&
                job_.ArbitraryLoadsPresent[ClampedIndex(c)];
}

void BeamLoadChooserModel::SetKindButtonEnabled(int kind, bool enabled) {
  if (kind >= 1 && kind <= KindCount) enabled_[ClampedIndex(kind)] = enabled;
}

void BeamLoadChooserModel::FormActivate() {
  if (job_.BaseCaseCount < 1) job_.BaseCaseCount = 1;
  // The count is raised to at least 1 first, so this cannot give -1. With 2 cases left, index 4
  // becomes 1.
  if (job_.LoadCaseIndex >= job_.BaseCaseCount) job_.LoadCaseIndex = job_.BaseCaseCount - 1;
  for (int kind = 2; kind <= 5; ++kind) enabled_[ClampedIndex(kind)] = true;
  if (plot_.IsOpen()) plot_.DisableCombinationChoice();
  UpdateLoadKindColours();
}

std::string BeamLoadChooserModel::TabHint() const {
  if (state_.PlotKind == PlotDisplacements2D || job_.InfluenceLineCount > 0) return {};
  const std::size_t n = ClampedIndex(SelectedTab() + 1);
  return n < job_.BaseCaseTexts.size() ? TrimText(job_.BaseCaseTexts[n]) : std::string();
}

bool BeamLoadChooserModel::OpenKind(int kind) {
  if (kind < 1 || kind > KindCount) return false;
  openLoadKind_ = kind;
  if (ChooserLoadWindow* w = Window(kind)) {
    // A refusal ends here, before openWindow and the plot are called.
    if (!w->RequestClose()) return false;
  }
  if (openWindow) openWindow(kind);
  if (plot_.IsOpen()) plot_.PressKindButton(kind);
  return true;
}

bool BeamLoadChooserModel::OpenSelected() {
  const bool opened = OpenKind(selectedKind_);
  items_.SetItemChecked("Staafbelastingen1", true);
  return opened;
}

bool BeamLoadChooserModel::RequestClose() {
  if (closed_) return true;
  items_.SetItemEnabled("Controleplots1", true);
  items_.SetItemEnabled("plotStaafbelastingen1", true);
  items_.SetItemEnabled("ToolButton8", true);
  static const int order[] = {1, 2, 3, 4, 5, 6, 7};
  for (int kind : order)
    if (ChooserLoadWindow* w = Window(kind)) {
      if (!w->RequestClose()) return false;
    }
  Close();
  return true;
}

void BeamLoadChooserModel::Close() {
  if (closed_) return;
  // Set before the calls below, so a nested Close or RequestClose returns at once and onClose runs
  // once.
  closed_ = true;
  job_.MobileLoadsGenerated = false;
  items_.SetItemEnabled("Staafbelastingen1", true);
  if (plot_.IsOpen()) plot_.Close();
  if (onClose) onClose();
}

}  // namespace quorv
