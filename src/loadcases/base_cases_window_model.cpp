/*
 * Lets the user change how many base load cases the job has and how each is described, using a
 * count box and a grid. Grid row r stands for case r; an earthquake case, when switched on, takes
 * one extra last row, which the box counts too. ApplyCount writes an accepted count straight into
 * the job and reads the descriptions back from the grid. OK then prunes the combinations and
 * resizes the job's case arrays, while Cancel writes back the copy taken at opening. Both refresh
 * an open combinations window before closing.
 */
#include "loadcases/base_cases_window_model.h"

#include <algorithm>

#include "host/shell_window.h"
#include "loadcases/combinations_window_model.h"
#include "loadcases/load_case_services.h"
#include "model/index_cast.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/range_lists.h"

namespace quorv {

namespace {

constexpr int TooFewCasesText = 9700;
constexpr int TooManyCasesText = 9701;

// Drops the case numbers above `last` from every stored combination,
// keeping the order of the others and their factors.
void DropCasesAbove(Job& job, int last) {
  // The smallest of the count and the three array lengths bounds the loop, so a CombinationCount
  // larger than the stored lists never reads past them.
  const std::size_t count =
      std::min({ClampedIndex(job.CombinationCount), job.CombinationSizes.size(),
                job.CombinationCases.size(), job.CombinationFactors.size()});
  for (std::size_t i = 0; i < count; ++i) {
    auto& cases = job.CombinationCases[i];
    auto& factors = job.CombinationFactors[i];
    const std::size_t listed =
        std::min({ClampedIndex(job.CombinationSizes[i]), cases.size(), factors.size()});
    std::vector<std::uint16_t> keptCases;
    std::vector<double> keptFactors;
    for (std::size_t k = 0; k < listed; ++k) {
      // With last = 3, cases {1, 4, 3} and factors {1.0, 1.5, 0.9} become {1, 3} and {1.0, 0.9},
      // and the stored size becomes 2.
      if (cases[k] > last) continue;
      keptCases.push_back(cases[k]);
      keptFactors.push_back(factors[k]);
    }
    job.CombinationSizes[i] = static_cast<std::int32_t>(keptCases.size());
    cases = std::move(keptCases);
    factors = std::move(keptFactors);
  }
}

}  // namespace

BaseCasesWindowModel::BaseCasesWindowModel(Job& job, UserInterface& ui, ShellWindow& items,
                                           LoadWizards& wizards,
                                           std::function<CombinationsWindowModel*()> combinations)
    : job_(job),
      ui_(ui),
      items_(items),
      wizards_(wizards),
      combinations_(std::move(combinations)),
      grid_(2, 2, 1, 1) {
  if (job_.BaseCaseCount < 1) job_.BaseCaseCount = 1;
  // Initialise comes first: it sets earthquakeExtra_ and lengthens BaseCaseTexts, and
  // TakeCancelCopy relies on both when it indexes up to the last row.
  Initialise();
  TakeCancelCopy();
  CountBoxEnter();
}

void BaseCasesWindowModel::TakeCancelCopy() {
  // The state Cancel returns to is the one at opening, whatever the user
  // entered since.
  const int n = job_.BaseCaseCount + earthquakeExtra_;
  // Descriptions are indexed from 1 like the grid rows, so slot 0 stays empty and the length is n
  // + 1.
  savedTexts_.assign(ClampedIndex(n) + 1, {});
  for (int r = 1; r <= n; ++r)
    savedTexts_[ClampedIndex(r)] = TrimText(job_.BaseCaseTexts[ClampedIndex(r)]);
  savedCount_ = job_.BaseCaseCount;
}

void BaseCasesWindowModel::ReloadFromModel() {
  if (job_.BaseCaseCount < 1) job_.BaseCaseCount = 1;
  Initialise();
  TakeCancelCopy();
  CountBoxEnter();
}

void BaseCasesWindowModel::Initialise() {
  earthquakeExtra_ = job_.Earthquake.SwitchedOn ? 1 : 0;
  earthquakeLabel_ =
      earthquakeExtra_ ? Text(4622) + " " + FormatInt(job_.BaseCaseCount + 1) : std::string();
  askOnClose_ = true;
  const int n = job_.BaseCaseCount + earthquakeExtra_;
  if (job_.BaseCaseTexts.size() < ClampedIndex(n) + 1)
    job_.BaseCaseTexts.resize(ClampedIndex(n) + 1);
  grid_.BeginFill();
  grid_.SetRowCount(n + 1);
  grid_.SetCell(0, 0, Text(1616));
  grid_.SetCell(1, 0, Text(1617));
  grid_.SetColumnFilter(1, FreeTextChars());
  grid_.SetTextColumn(1);
  RenumberRows(n);
  for (int r = 1; r <= job_.BaseCaseCount; ++r)
    grid_.SetCell(1, r, TrimText(job_.BaseCaseTexts[ClampedIndex(r)]));
  if (earthquakeExtra_) {
    const std::string text = TrimText(job_.BaseCaseTexts[ClampedIndex(n)]);
    grid_.SetCell(1, n, text.empty() ? Text(4633) : text);
  }
  grid_.EndFill();
}

void BaseCasesWindowModel::RenumberRows(int n) {
  for (int r = 1; r <= n; ++r) grid_.SetCell(0, r, FormatInt(r, 10));
}

void BaseCasesWindowModel::CountBoxEnter() {
  countBox_ = FormatInt(job_.BaseCaseCount + earthquakeExtra_, 2);
}

void BaseCasesWindowModel::CountBoxChanged(const std::string& typed) {
  countBox_ = typed;
  FilterRealChars(countBox_);
  // While typing, the count is applied only if the combinations window is open to follow it;
  // otherwise it waits for CountBoxExit or OK.
  if (combinations_ && combinations_()) {
    if (ApplyCount(true)) RefreshCombinations();
  }
}

bool BaseCasesWindowModel::ApplyCount(bool quiet) {
  const auto digits = CountBoxDigits(countBox_);
  // The limit holds for base cases alone, so the earthquake case is taken off first. This refusal
  // is shown even when quiet is set.
  if (!digits || *digits - earthquakeExtra_ > MaxBaseCaseCount) {
    WarningBeep(ui_);
    ui_.Show(MessageKind::Error, TooManyCasesText, Text(TooManyCasesText));
    return false;
  }
  const int v = static_cast<int>(*digits);
  // Fewer than one base case is never applied; OK says so.
  if (v - earthquakeExtra_ < 1) {
    if (!quiet) {
      WarningBeep(ui_);
      ui_.Show(MessageKind::Error, TooFewCasesText, Text(TooFewCasesText));
    }
    return false;
  }
  // With the earthquake case on, a typed 5 gives BaseCaseCount 4 and a grid of 6 rows including
  // the header.
  job_.BaseCaseCount = v - earthquakeExtra_;
  grid_.SetRowCount(v + 1);
  RenumberRows(v);
  job_.BaseCaseTexts.resize(ClampedIndex(v) + 1);
  for (int r = 1; r <= v; ++r) job_.BaseCaseTexts[ClampedIndex(r)] = TrimText(grid_.Cell(1, r));
  return true;
}

void BaseCasesWindowModel::RefreshCombinations() {
  // An empty std::function throws when called, so it is tested before the window it returns.
  if (!combinations_) return;
  if (CombinationsWindowModel* c = combinations_()) {
    c->LayoutCombinationGrid();
    c->ModelToCombinationGrid();
  }
}

void BaseCasesWindowModel::CountBoxExit() { ApplyCount(true); }

void BaseCasesWindowModel::SpinUp() {
  if (job_.BaseCaseCount >= MaxBaseCaseCount) return;
  // Taken before the count goes up: with 3 base cases and the earthquake case this is row 4, which
  // becomes an ordinary case while the earthquake text moves to row 5.
  const int oldEarthquakeRow = job_.BaseCaseCount + earthquakeExtra_;
  ++job_.BaseCaseCount;
  ShowSteppedCount(oldEarthquakeRow);
}

void BaseCasesWindowModel::SpinDown() {
  job_.BaseCaseCount = std::max(job_.BaseCaseCount - 1, 1);
  // Zero means no row to blank, since ApplyCount already cuts the old last row off the grid.
  ShowSteppedCount(0);
}

void BaseCasesWindowModel::ShowSteppedCount(int oldEarthquakeRow) {
  countBox_ = FormatInt(job_.BaseCaseCount + earthquakeExtra_);
  // ApplyCount works from countBox_, so the box must hold the new count before this call.
  ApplyCount(true);
  const int n = job_.BaseCaseCount + earthquakeExtra_;
  if (earthquakeExtra_) {
    earthquakeLabel_ = Text(4622) + " " + FormatInt(job_.BaseCaseCount + 1);
    grid_.SetCell(1, n, Text(4633));
    if (oldEarthquakeRow > 0) grid_.SetCell(1, oldEarthquakeRow, " ");
  } else {
    for (int r = 1; r <= n; ++r) grid_.SetCell(1, r, TrimText(job_.BaseCaseTexts[ClampedIndex(r)]));
  }
}

void BaseCasesWindowModel::Ok() {
  if (!ApplyCount(false)) return;  // the window stays open with what was typed
  askOnClose_ = false;
  const int v = job_.BaseCaseCount + earthquakeExtra_;
  // Copied before SetCaseArrayLengths and put back after it, so the descriptions, the earthquake
  // one at index v included, do not depend on what that call does to them.
  std::vector<std::string> texts = job_.BaseCaseTexts;
  items_.SetItemChecked("Basisbelastinggevallen1", true);
  items_.SetItemEnabled("BelastingCombinaties1", v >= 2);
  job_.EnteredBaseCaseCount = job_.BaseCaseCount;
  wizards_.ShowBaseCaseCount(job_.BaseCaseCount);
  if (job_.BaseCaseCount <= 1) job_.CombinationCount = 0;
  // The limit v includes the earthquake case: with 3 base cases plus earthquake, entries for case
  // 4 stay and those from 5 up go.
  DropCasesAbove(job_, v);
  // Every per-case array follows the new count: new cases empty, removed
  // ones dropped.
  SetCaseArrayLengths(job_);
  texts.resize(ClampedIndex(v) + 1);
  job_.BaseCaseTexts = std::move(texts);
  RefreshCombinations();
  Close();
}

void BaseCasesWindowModel::Cancel() {
  askOnClose_ = false;
  job_.BaseCaseCount = savedCount_;
  // Lengthened first so that the loop stays in range, then cut to the saved length. This must
  // precede Close, which clears savedTexts_.
  job_.BaseCaseTexts.resize(std::max(savedTexts_.size(), job_.BaseCaseTexts.size()));
  for (std::size_t r = 1; r < savedTexts_.size(); ++r) job_.BaseCaseTexts[r] = savedTexts_[r];
  job_.BaseCaseTexts.resize(savedTexts_.size());
  RefreshCombinations();
  Close();
}

bool BaseCasesWindowModel::RequestClose() {
  if (closed_) return true;
  if (askOnClose_ && !ConfirmEmergencyClose(ui_)) return false;
  Close();
  return true;
}

void BaseCasesWindowModel::Close() {
  if (closed_) return;
  // Set before the callback, so a close requested from within onClose returns at once instead of
  // running twice.
  closed_ = true;
  items_.SetItemEnabled("Basisbelastinggevallen1", true);
  savedTexts_.clear();
  if (onClose) onClose();
}

}  // namespace quorv
