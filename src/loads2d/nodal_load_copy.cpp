/*
 * Copies the load values of one node to a typed list of nodes, inside the load case that the
 * owning window shows. The owner hands out its row of loads, which is written in place, and is
 * told afterwards to refresh. A declined question, an empty list, a source outside the nodes or a
 * list with an error ends the copy before a value is copied.
 */
#include "loads2d/nodal_load_copy.h"

#include "loadcases/load_case_services.h"
#include "model/cell_numbers.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/range_lists.h"
#include "model/settings.h"
#include "model/user_interface.h"

namespace quorv {

namespace {

constexpr int EmptyTargetText = 9166;
constexpr int SourceOutsideText = 9167;
constexpr int CopiedText = 9168;

}  // namespace

NodalLoadCopyModel::NodalLoadCopyModel(const Job& job, UserInterface& ui, NodalLoadCopyOwner& owner)
    : job_(job), ui_(ui), owner_(owner) {}

std::string NodalLoadCopyModel::CaseText() const {
  return Text(377) + "  " + FormatInt(owner_.CaseNumber(), 3);
}

std::vector<std::string> NodalLoadCopyModel::SourceItems() const {
  std::vector<std::string> items;
  for (int n = 1; n <= job_.NodeCount; ++n) items.push_back(FormatInt(n));
  return items;
}

bool NodalLoadCopyModel::SourceInRange() const { return source_ >= 1 && source_ <= job_.NodeCount; }

void NodalLoadCopyModel::WarnSource() {
  ui_.Show(MessageKind::Warning, SourceOutsideText,
           FillText(SourceOutsideText, {FormatInt(job_.NodeCount)}));
}

void NodalLoadCopyModel::SourceChanged(const std::string& text) {
  // The number is kept even when it is out of range, which is why Copy tests it again.
  source_ = CellDigits(text);
  if (!SourceInRange()) WarnSource();
}

bool NodalLoadCopyModel::Copy() {
  try {
    if (ui_.Ask(MessageKind::Information, 2209, Text(2209), Buttons::YesNo) != Answer::Yes)
      return false;
    std::vector<double>& loads = owner_.CurrentCaseLoadsForCopy();
    std::string list = targets;
    // For a list of blanks only, the search gives npos and everything is erased. The next line
    // then erases from npos + 1, which is 0, in an empty string.
    list.erase(0, list.find_first_not_of(' '));
    list.erase(list.find_last_not_of(' ') + 1);
    if (list.empty()) {
      WarningBeep(ui_);
      ui_.Show(MessageKind::Warning, EmptyTargetText, Text(EmptyTargetText));
      return false;
    }
    // A source outside the nodes would be read outside the loads.
    if (!SourceInRange()) {
      WarnSource();
      return false;
    }
    bool error = false;
    std::int32_t last = -1;
    const TBereik nodes = ParseNodeRange(list, error, last, job_.NodeCount, ui_);
    if (error) return false;
    const std::size_t a = static_cast<std::size_t>(owner_.ValuesPerNode());
    // Node numbers start at 1 and the loads at index 0: with 3 values per node, node 4 has the
    // indexes 9 to 11.
    const std::size_t from = a * static_cast<std::size_t>(source_ - 1);
    const std::size_t needed = a * static_cast<std::size_t>(job_.NodeCount);
    // A short row is padded with zeros before the loop, which indexes up to the last node.
    if (loads.size() < needed) loads.resize(needed, 0.0);
    for (std::int32_t k = 0; k <= last && static_cast<std::size_t>(k) < nodes.size(); ++k) {
      const std::int32_t t = nodes[static_cast<std::size_t>(k)];
      // A number of 0 or less ends the list, whereas one above the node count is only passed over:
      // with 10 nodes, the entries 2, 12, 5 fill nodes 2 and 5.
      if (t <= 0) break;
      if (t > job_.NodeCount) continue;
      const std::size_t to = a * static_cast<std::size_t>(t - 1);
      for (std::size_t d = 0; d < a; ++d) loads[to + d] = loads[from + d];
    }
    owner_.CopyDone();
    ui_.Show(MessageKind::Warning, CopiedText, Text(CopiedText));
    return true;
  } catch (...) {
    WarningBeep(ui_);
    ui_.Show(MessageKind::Warning, 4466, Text(4466));
    return false;
  }
}

}  // namespace quorv
