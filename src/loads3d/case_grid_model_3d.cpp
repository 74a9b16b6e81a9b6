/*
 * Turns the job's current load case into tab texts and a hint, and runs Undo and Redo. Both change
 * the grid first, then the derived class stores that grid into the job, and the repaint follows so
 * that it draws the stored values.
 */
#include "loads3d/case_grid_model_3d.h"

#include <algorithm>

#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"

namespace quorv {

CaseGridModel3D::CaseGridModel3D(Job& job, ProgramState& state, InputGrid grid,
                                 LoadGridHistory::Recordable recordable)
    : job_(job), state_(state), grid_(std::move(grid)), history_(std::move(recordable)) {}

int CaseGridModel3D::CurrentCase() const {
  // With no base cases the upper bound becomes max(-1, 0) = 0, which keeps the clamp range valid
  // and gives case 0.
  return std::clamp(job_.LoadCaseIndex, 0, std::max(job_.BaseCaseCount - 1, 0));
}

std::string CaseGridModel3D::CaseLabel() const { return FormatInt(CurrentCase() + 1, 3); }

std::vector<std::string> CaseGridModel3D::TabTexts() const {
  std::vector<std::string> tabs;
  for (int c = 1; c <= job_.BaseCaseCount; ++c) tabs.push_back(Text(1399) + FormatInt(c));
  return tabs;
}

std::optional<std::string> CaseGridModel3D::TabHint() const {
  if (state_.PlotKind == 4 || job_.InfluenceLineCount != 0) return std::nullopt;
  const std::size_t at = static_cast<std::size_t>(CurrentCase() + 1);
  if (at >= job_.BaseCaseTexts.size()) return std::string();
  std::string s = job_.BaseCaseTexts[at];
  // An all-blank text is emptied here, and the next erase then starts at npos + 1 = 0.
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

void CaseGridModel3D::UndoButtonClick() {
  history_.Undo(grid_);
  StoreGridToModel();
  Repaint();
  if (onHistoryChanged) onHistoryChanged();
}

void CaseGridModel3D::RedoButtonClick() {
  history_.Redo(grid_);
  StoreGridToModel();
  Repaint();
  if (onHistoryChanged) onHistoryChanged();
}

}  // namespace quorv
