/*
 * Shows two inertias per design-list section in a grid, copies the first section's text down a
 * column and writes the edited values back to the job. FormCreate has to run first: it sets the
 * section count and takes the copies that CancelChanges restores. Accepting writes into the job
 * section by section, so a refusal at a later section leaves the earlier ones stored until
 * CancelChanges puts the copies back.
 */
#include "design/timber_design_list.h"

#include <algorithm>

#include "design/euler_buckling_data.h"
#include "model/cell_numbers.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/range_lists.h"
#include "model/user_interface.h"

namespace quorv {

namespace {

// Entry [1] of the list's timber inertias is the out-of-plane inertia, [0]
// the torsion inertia; column 1 shows the first, column 2 the second.
constexpr std::size_t Slot(int col) { return col == 1 ? 1 : 0; }

}  // namespace

TimberDesignListModel::TimberDesignListModel(Job& job, UserInterface& ui)
    : job_(job), ui_(ui), grid_(3, 2, 1, 2) {
  grid_.SetColumnFilter(1, RealNumberChars);
  grid_.SetColumnFilter(2, RealNumberChars);
}

void TimberDesignListModel::FormCreate() {
  auto& v = job_.Buckling2D.DesignListTimberInertia;
  // A negative count is treated as an empty list.
  count_ = std::max(job_.DesignOption.DesignListCount, 0);
  for (auto& a : v)
    if (a.size() < static_cast<std::size_t>(count_)) a.resize(static_cast<std::size_t>(count_));
  // Taken after the resize, so a restored vector still holds at least count_ entries.
  copies_ = v;
  const std::string unit = InertiaUnitSuffix(job_.UnitSystem.ISO_units, job_.UnitSystem.UnitNo);
  grid_.BeginFill();
  grid_.SetRowCount(count_ + 2);
  grid_.SetCell(0, 0, Text(1267));
  grid_.SetCell(1, 0, Text(824));
  grid_.SetCell(1, 1, Text(1268) + unit);
  grid_.SetCell(2, 0, Text(1269));
  grid_.SetCell(2, 1, Text(1270) + unit);
  for (int n = 1; n <= count_; ++n) {
    const auto i = static_cast<std::size_t>(n - 1);
    grid_.SetCell(0, n + 1, GridNumber(n, 4));
    grid_.SetCell(1, n + 1, InertiaText(v[Slot(1)][i]));
    grid_.SetCell(2, n + 1, InertiaText(v[Slot(2)][i]));
  }
  grid_.EndFill();
}

void TimberDesignListModel::Equal(int col) {
  if (count_ < 1 || col < 1 || col > 2) return;
  const std::string text = grid_.Cell(col, 2);
  grid_.BeginFill();
  // Section 1 stands in row 2; with three sections its text goes to rows 3 and 4.
  for (int n = 2; n <= count_; ++n) grid_.SetCell(col, n + 1, text);
  grid_.EndFill();
}

bool TimberDesignListModel::AcceptTimberInertias() {
  auto& v = job_.Buckling2D.DesignListTimberInertia;
  for (auto& a : v)
    if (a.size() < static_cast<std::size_t>(count_)) a.resize(static_cast<std::size_t>(count_));
  auto fail = [this](int n, int textNo) {
    ui_.WarningBeep();
    ui_.Show(MessageKind::Error, textNo, Text(1271) + std::to_string(n) + Text(textNo));
    return false;
  };
  for (int n = 1; n <= count_; ++n) {
    const auto i = static_cast<std::size_t>(n - 1);
    for (int col : {1, 2}) {
      double& stored = v[Slot(col)][i];
      const std::string& text = grid_.Cell(col, n + 1);
      // A text equal to the formatted stored value keeps the stored double, so accepting without
      // an edit does not round it to the digits shown.
      const double value = text == InertiaText(stored) ? stored : CellReal(text);
      // The negated test refuses NaN as well as zero and negative values.
      if (!(value > 0.0)) return fail(n, col == 1 ? 1272 : 1273);
      stored = value;
    }
  }
  return true;
}

void TimberDesignListModel::CancelChanges() {
  job_.Buckling2D.DesignListTimberInertia = copies_;
}

}  // namespace quorv
