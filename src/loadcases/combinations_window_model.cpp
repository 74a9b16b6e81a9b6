/*
 * Edits load combinations as a grid in which a tick selects a base case and the cell beside it
 * holds the factor. Combination i sits in row i + 1, below two header rows, and the ticks live in
 * active_, not in the grid text. LayoutCombinationGrid sizes the grid and flags, after which
 * ModelToCombinationGrid fills them from the job; the reverse path, CombinationGridToModel,
 * collects the combinations in a temporary list before storing them. A count from the box or spin
 * buttons enters the job at once, so Cancel puts the old one back, and Close fits the arrays to
 * whichever count remains.
 */
#include "loadcases/combinations_window_model.h"

#include <algorithm>

#include "host/shell_window.h"
#include "loadcases/load_case_services.h"
#include "model/cell_numbers.h"
#include "model/index_cast.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/range_lists.h"

namespace quorv {

namespace {

constexpr int TooManyCombinationsText = 9702;

// A factor as it is stored: a text that reads as zero (empty, 0, no number)
// is what the cell shows, 1.000.
double FactorOf(const std::string& text) {
  const double f = CellReal(text);
  return f == 0.0 ? 1.0 : f;
}

}  // namespace

CombinationsWindowModel::CombinationsWindowModel(Job& job, UserInterface& ui, ShellWindow& items,
                                                 LoadWizards& wizards)
    : job_(job), ui_(ui), items_(items), wizards_(wizards), grid_(4, 2, 1, 2) {
  // Set before anything calls PairCount, which adds it to the base-case count to size the flags
  // and columns.
  earthquakeExtra_ = job_.Earthquake.SwitchedOn ? 1 : 0;
  savedCount_ = job_.CombinationCount;
  if (job_.CombinationCount < 0) job_.CombinationCount = 0;
  active_.assign(ClampedIndex(job_.CombinationCount),
                 std::vector<bool>(ClampedIndex(PairCount()) + 1, false));
  job_.CombinationTexts.resize(ClampedIndex(job_.CombinationCount) + 1);
  LayoutCombinationGrid();
  ModelToCombinationGrid();
  countBox_ = FormatInt(job_.CombinationCount, 3);
}

int CombinationsWindowModel::PairCount() const {
  return std::max(job_.BaseCaseCount, 0) + earthquakeExtra_;
}

bool CombinationsWindowModel::Active(int combination, int baseCase) const {
  // Grid coordinates may be passed unchecked: header rows 0 and 1 arrive as combinations -1 and 0
  // and give false, as does a pair outside the flags.
  if (combination < 1 || baseCase < 1 || ClampedIndex(combination) > active_.size()) return false;
  const auto& row = active_[ClampedIndex(combination - 1)];
  return ClampedIndex(baseCase - 1) < row.size() && row[ClampedIndex(baseCase - 1)];
}

void CombinationsWindowModel::SizeActive() {
  active_.resize(ClampedIndex(job_.CombinationCount));
  // Resizing keeps the ticks of rows and cases that remain and adds unticked ones; lowering a
  // count drops the ticks beyond it. The one flag more than there are pairs is never read as a
  // case.
  for (auto& row : active_) row.resize(ClampedIndex(PairCount()) + 1, false);
}

void CombinationsWindowModel::LayoutCombinationGrid() {
  const int n = PairCount();
  if (job_.CombinationCount < 0) job_.CombinationCount = 0;
  const int count = job_.CombinationCount;
  SizeActive();
  grid_.BeginFill();
  // Column 0 holds the number and column 1 the text, then come two columns per case. Three cases
  // give 8 columns, with the last factor in column 7.
  grid_.SetColCount(2 * n + 2);
  grid_.SetRowCount(count + 2);
  grid_.SetFixedRows(2);
  grid_.SetCell(0, 0, Text(2185));
  grid_.SetCell(0, 1, "  [-]");
  grid_.SetCell(1, 0, Text(737));
  grid_.SetCell(1, 1, Text(738));
  grid_.SetColumnFilter(1, FreeTextChars());
  grid_.SetTextColumn(1);
  for (int k = 1; k <= n; ++k) {
    grid_.SetCell(CheckColumn(k), 0, Text(3706));
    grid_.SetCell(CheckColumn(k), 1, Text(3707));
    grid_.SetCell(FactorColumn(k), 0, FormatInt(k, 3));
    grid_.SetCell(FactorColumn(k), 1, Text(3708));
    grid_.SetColumnFilter(CheckColumn(k), "");
    grid_.SetColumnFilter(FactorColumn(k), RealNumberChars);
  }
  for (int i = 1; i <= count; ++i) grid_.SetCell(0, i + 1, FormatInt(i, 4));
  grid_.EndFill();
}

void CombinationsWindowModel::ModelToCombinationGrid() {
  const int n = PairCount();
  const int count = std::max(job_.CombinationCount, 0);
  // Both calls come before the loop, because it indexes the job's arrays and active_ up to the
  // job's count.
  SetCombinationArrayLengths(job_);
  SizeActive();
  grid_.BeginFill();
  for (int i = 1; i <= count; ++i) {
    const auto ii = ClampedIndex(i - 1);
    const int size = std::max(job_.CombinationSizes[ii], 0);
    auto& cases = job_.CombinationCases[ii];
    auto& factors = job_.CombinationFactors[ii];
    // Nothing reads past the lists a damaged job may carry.
    const int listed = std::min<int>(size, static_cast<int>(std::min(cases.size(), factors.size())));
    for (int k = 0; k < listed; ++k) {
      const int c = cases[ClampedIndex(k)];
      // A case number outside the shown pairs gets neither tick nor factor cell, so a later store
      // does not collect it.
      if (c < 1 || c > n) continue;
      // For combination 2 with cases {1, 3} and factors {1.2, 1.5}, this ticks cases 1 and 3 and
      // writes 1.200 in column 3 and 1.500 in column 7 of row 3. Flags are only set here, never
      // cleared.
      active_[ii][ClampedIndex(c - 1)] = true;
      grid_.SetCell(FactorColumn(c), i + 1, TrimText(FormatFixed(factors[ClampedIndex(k)], 7, 3)));
    }
    grid_.SetCell(1, i + 1, TrimText(job_.CombinationTexts[ClampedIndex(i)]));
  }
  grid_.EndFill();
}

bool CombinationsWindowModel::CombinationGridToModel() {
  storeFailed_ = false;
  long long count = job_.CombinationCount;
  // A blank box keeps the count the job already has.
  if (!TrimText(countBox_).empty()) {
    const auto digits = CountBoxDigits(countBox_);
    if (!digits || *digits > MaxCombinationCount) {
      WarningBeep(ui_);
      ui_.Show(MessageKind::Error, TooManyCombinationsText, Text(TooManyCombinationsText));
      storeFailed_ = true;
      return false;
    }
    count = *digits;
  }
  if (count < 0) {
    WarningBeep(ui_);
    ui_.Show(MessageKind::Error, 3709, Text(3709));
    storeFailed_ = true;
    return false;
  }
  // Written before the rows are collected, because SizeActive takes the number of rows from the
  // job.
  job_.CombinationCount = static_cast<std::int32_t>(count);
  SizeActive();
  const int n = PairCount();
  struct Stored {
    std::string text;
    std::vector<std::uint16_t> cases;
    std::vector<double> factors;
  };
  // Results are gathered here first, so a combination refused halfway leaves the stored lists and
  // texts as they were.
  std::vector<Stored> stored(ClampedIndex(count));
  for (int i = 1; i <= count; ++i) {
    Stored& s = stored[ClampedIndex(i - 1)];
    s.text = TrimText(grid_.Cell(1, i + 1));
    for (int j = 1; j <= n; ++j) {
      // The tick alone decides; text left in the factor cell of an unticked case is ignored.
      // Because j rises, the cases are collected in ascending order.
      if (!active_[ClampedIndex(i - 1)][ClampedIndex(j - 1)]) continue;
      s.cases.push_back(static_cast<std::uint16_t>(j));
      s.factors.push_back(FactorOf(grid_.Cell(FactorColumn(j), i + 1)));
    }
    // A combination must contain at least one case. The first one without any is named in the
    // message and ends the loop, and storeFailed_ keeps the window open in Ok.
    if (s.cases.empty()) {
      WarningBeep(ui_);
      ui_.Show(MessageKind::Error, 3710, Text(3710) + FormatInt(i, 4) + Text(3711));
      storeFailed_ = true;
      break;
    }
  }
  if (!storeFailed_) {
    SetCombinationArrayLengths(job_);
    for (int i = 1; i <= count; ++i) {
      Stored& s = stored[ClampedIndex(i - 1)];
      job_.CombinationTexts[ClampedIndex(i)] = s.text;
      SetCombination(job_, i, s.cases, s.factors);
    }
  }
  wizards_.ShowCombinationCount(job_.CombinationCount);
  if (items_.ItemEnabled("BelastingCombinaties1")) items_.SetItemChecked("BelastingCombinaties1", true);
  return !storeFailed_;
}

void CombinationsWindowModel::ReloadFromModel() {
  if (job_.CombinationCount < 0) job_.CombinationCount = 0;
  savedCount_ = job_.CombinationCount;
  // ModelToCombinationGrid only sets flags, so old ticks would otherwise survive for cases the
  // reloaded job does not list.
  active_.clear();
  LayoutCombinationGrid();
  ModelToCombinationGrid();
  countBox_ = FormatInt(job_.CombinationCount);
}

void CombinationsWindowModel::ClickCell(int col, int row) {
  const int n = PairCount();
  // Only check columns, the even ones from 2 to 2n, react. A click on column 6, row 4 toggles case
  // 3 of combination 3.
  if (row < 2 || row >= grid_.RowCount() || col < 2 || col % 2 != 0 || col / 2 > n) return;
  const int i = row - 1;
  if (ClampedIndex(i) > active_.size()) return;
  auto& flags = active_[ClampedIndex(i - 1)];
  flags[ClampedIndex(col / 2 - 1)] = !flags[ClampedIndex(col / 2 - 1)];
  grid_.SetCell(col, row, grid_.Cell(col, row));  // the view repaints the pair
}

bool CombinationsWindowModel::FactorCellLive(int col, int row) const {
  if (col < 3 || col % 2 != 1) return false;
  return Active(row - 1, (col - 1) / 2);
}

bool CombinationsWindowModel::CanSelect(int col, int row) const {
  if (row < 2) return true;
  if (col >= 3 && col % 2 == 1) return FactorCellLive(col, row);
  return true;
}

std::string CombinationsWindowModel::PaintFactorCell(int col, int row) {
  // The default is written into the grid itself, not just painted, and follows the same zero rule
  // as FactorOf, so the store agrees with the display.
  if (row >= 2 && col >= 3 && col % 2 == 1 && CellReal(grid_.Cell(col, row)) == 0.0)
    grid_.SetCell(col, row, "1.000");
  return grid_.Cell(col, row);
}

void CombinationsWindowModel::CountBoxChanged(const std::string& typed) {
  countBox_ = typed;
  FilterRealChars(countBox_);
}

bool CombinationsWindowModel::ApplyCountText() {
  const auto digits = CountBoxDigits(countBox_);
  if (!digits || *digits > MaxCombinationCount) {
    WarningBeep(ui_);
    ui_.Show(MessageKind::Error, TooManyCombinationsText, Text(TooManyCombinationsText));
    // The refused text is replaced by the count still in force.
    countBox_ = FormatInt(job_.CombinationCount);
    return false;
  }
  job_.CombinationCount = static_cast<std::int32_t>(*digits);
  return true;
}

void CombinationsWindowModel::CountBoxExit() {
  if (!ApplyCountText()) return;
  storeFailed_ = false;
  if (job_.CombinationCount != 0) {
    SizeActive();
    LayoutCombinationGrid();
  } else {
    // With no combinations only the two header rows remain. The flags are not resized on this
    // path.
    grid_.SetRowCount(2);
    grid_.SetCell(1, 1, Text(460));
    grid_.SetCell(2, 1, " ");
  }
}

void CombinationsWindowModel::SpinUp() {
  if (job_.CombinationCount >= MaxCombinationCount) return;
  // The step starts from the job's count, so a typed number not yet applied is overwritten, and it
  // then takes the same path as leaving the box.
  countBox_ = FormatInt(job_.CombinationCount + 1);
  CountBoxExit();
}

void CombinationsWindowModel::SpinDown() {
  countBox_ = FormatInt(std::max(job_.CombinationCount - 1, 0));
  CountBoxExit();
}

void CombinationsWindowModel::Ok() {
  askOnClose_ = false;
  storeFailed_ = false;
  // A box reading 3 while the job still has 0 also goes through the store. With zero in both there
  // is nothing to collect, and the window simply closes.
  if (job_.CombinationCount > 0 || CountBoxDigits(countBox_).value_or(0) > 0)
    CombinationGridToModel();
  if (!storeFailed_) Close();
}

void CombinationsWindowModel::Cancel() {
  askOnClose_ = false;
  // The count must be back before Close, which sets the array lengths by it and would otherwise
  // cut the original combinations.
  job_.CombinationCount = savedCount_;
  Close();
}

bool CombinationsWindowModel::RequestClose() {
  if (closed_) return true;
  if (askOnClose_ && !ConfirmEmergencyClose(ui_)) return false;
  Close();
  return true;
}

void CombinationsWindowModel::Close() {
  if (closed_) return;
  closed_ = true;
  items_.SetItemEnabled("BelastingCombinaties1", true);
  if (job_.CombinationCount < 0) job_.CombinationCount = 0;
  // Combinations above the count are dropped.
  SetCombinationArrayLengths(job_);
  active_.clear();
  if (onClose) onClose();
}

}  // namespace quorv
