/*
 * Copies the loads of one beam onto a list of other beams in the current base case, for the load
 * windows that have registered themselves. Copy works in stages: confirmation, storing the open
 * grids into the job, parsing the target list, a bounds check for each open kind, and only then
 * the writing and refilling. The registry is one program-wide array of plain pointers that own
 * nothing, so a window has to clear its entry before it is destroyed.
 */
#include "loads2d/beam_load_copy.h"

#include <array>
#include <stdexcept>

#include "loadcases/load_case_services.h"
#include "loads2d/load_grid_window_model.h"
#include "model/cell_numbers.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/range_lists.h"

namespace quorv {

namespace {

// The enum value of a Kind is its slot here, so the array length has to grow with the enum. The
// slots start as null.
std::array<BeamLoadCopyOwner*, 3>& Owners() {
  static std::array<BeamLoadCopyOwner*, 3> owners{};
  return owners;
}

// Without the test a negative number would turn into a huge index in the cast. Beam 0 arrives here
// as -1 by way of At.
std::size_t CheckedIndex(long long n) {
  if (n < 0) throw std::out_of_range("negative index");
  return static_cast<std::size_t>(n);
}

// Element b of list c, or out_of_range.
template <class Lists>
decltype(auto) At(Lists& lists, int c, int beam) {
  // Beams count from 1 and cases from 0: beam 3 of case 0 is entry 2 of list 0. The return type
  // passes on what at() gives, so the result can be assigned to.
  return lists.at(CheckedIndex(c)).at(CheckedIndex(beam - 1));
}

}  // namespace

void SetOpenCopyOwner(BeamLoadCopyOwner::Kind kind, BeamLoadCopyOwner* owner) {
  Owners()[static_cast<std::size_t>(kind)] = owner;
}

// Comparing the pointer lets a window that closes late leave the entry of a newer window of its
// kind alone.
void ClearOpenCopyOwner(BeamLoadCopyOwner* owner) {
  for (auto& o : Owners())
    if (o == owner) o = nullptr;
}

std::vector<BeamLoadCopyOwner*> OpenCopyOwners() {
  std::vector<BeamLoadCopyOwner*> open;
  for (auto* o : Owners())
    if (o) open.push_back(o);
  return open;
}

// Throws out_of_range when the source or a target is outside the arrays of
// `kind`, before anything is written: a refused copy leaves no beam half done.
static void CheckBeamLoadCopy(const Job& job, BeamLoadCopyOwner::Kind kind, int c, int source,
                              const std::vector<std::int32_t>& targets) {
  using Kind = BeamLoadCopyOwner::Kind;
  // The source joins the targets, so it is checked even when the target list is empty.
  std::vector<std::int32_t> beams(targets);
  beams.push_back(source);
  for (std::int32_t beam : beams) {
    switch (kind) {
      case Kind::Arbitrary2D:
        At(job.ArbitraryLoads.Points, c, beam);
        At(job.ArbitraryLoads.Global, c, beam);
        break;
      case Kind::Distributed3D: {
        const auto& d = job.DistLoads3D;
        At(d.LoadX, c, beam);
        At(d.LoadY, c, beam);
        At(d.LoadZ, c, beam);
        At(d.Global, c, beam);
        break;
      }
      case Kind::Temperature3D:
        At(job.TempLoads3D, c, beam);
        break;
    }
  }
}

void CopyBeamLoads(Job& job, BeamLoadCopyOwner::Kind kind, int c, int source,
                   const std::vector<std::int32_t>& targets) {
  using Kind = BeamLoadCopyOwner::Kind;
  CheckBeamLoadCopy(job, kind, c, source, targets);
  for (std::int32_t target : targets) {
    switch (kind) {
      case Kind::Arbitrary2D: {
        auto& a = job.ArbitraryLoads;
        // The angle and the ten points; entry 0 is not used.
        const auto from = At(a.Points, c, source);
        auto& to = At(a.Points, c, target);
        // One angle and ten pairs of values make 21 entries, hence the inclusive bound.
        for (std::size_t e = 1; e <= 21; ++e) to[e] = from[e];
        At(a.Global, c, target) = static_cast<bool>(At(a.Global, c, source));
        break;
      }
      case Kind::Distributed3D: {
        auto& d = job.DistLoads3D;
        At(d.LoadX, c, target) = At(d.LoadX, c, source);
        At(d.LoadY, c, target) = At(d.LoadY, c, source);
        At(d.LoadZ, c, target) = At(d.LoadZ, c, source);
        At(d.Global, c, target) = static_cast<bool>(At(d.Global, c, source));
        break;
      }
      case Kind::Temperature3D:
        At(job.TempLoads3D, c, target) = At(job.TempLoads3D, c, source);
        break;
    }
  }
}

BeamLoadCopyModel::BeamLoadCopyModel(Job& job, UserInterface& ui) : job_(job), ui_(ui) {}

std::vector<std::string> BeamLoadCopyModel::SourceItems() const {
  std::vector<std::string> items;
  for (int b = 1; b <= job_.BeamCount; ++b) items.push_back(FormatInt(b));
  return items;
}

std::string BeamLoadCopyModel::CaseLabel() const {
  return Text(377) + "  " + FormatInt(job_.LoadCaseIndex + 1, 3);
}

std::string BeamLoadCopyModel::BeamCountLabel() const {
  return Text(1097) + FormatInt(job_.BeamCount);
}

void BeamLoadCopyModel::SourceChanged(const std::string& text) {
  // An invalid number is kept after the warning; Copy tests it again and returns false.
  source_ = CellBeam(text);
  if (source_ < 1 || source_ > job_.BeamCount) ui_.Show(MessageKind::Warning, 4474, Text(4474));
}

bool BeamLoadCopyModel::Copy(const std::string& targetText) {
  if (ui_.Ask(MessageKind::Information, 2209, Text(2209), Buttons::YesNo) != Answer::Yes)
    return false;
  try {
    const std::vector<BeamLoadCopyOwner*> open = owners ? owners() : std::vector<BeamLoadCopyOwner*>{};
    // The windows' edits are part of what is copied.
    for (BeamLoadCopyOwner* o : open) o->StoreGridIntoJob();
    const std::string text = TrimText(targetText);
    if (text.empty()) {
      ui_.Show(MessageKind::Warning, 4469, Text(4469));
      return false;
    }
    bool error = false;
    std::int32_t last = -1;
    TBereik list;
    ParseBeamRange(text, error, last, job_.BeamCount, list, ui_);
    if (error) return false;
    if (source_ < 1 || source_ > job_.BeamCount) return false;
    std::vector<std::int32_t> targets;
    // The parser's `last` is an index, not a count: 2 means three targets, and the starting value
    // -1 means none.
    for (std::int32_t i = 0; i <= last && CheckedIndex(i) < list.size(); ++i)
      targets.push_back(list[CheckedIndex(i)]);
    const int c = job_.LoadCaseIndex;
    // Every open kind must take the copy before any of them is changed.
    for (BeamLoadCopyOwner* o : open) CheckBeamLoadCopy(job_, o->CopyKind(), c, source_, targets);
    bool any3D = false;
    for (BeamLoadCopyOwner* o : open) {
      // The refill follows at once, since a grid still showing the old loads would write them back
      // into the job at the next StoreGridIntoJob.
      CopyBeamLoads(job_, o->CopyKind(), c, source_, targets);
      o->RefillGrid();
      any3D = any3D || o->CopyKind() != BeamLoadCopyOwner::Kind::Arbitrary2D;
    }
    // One repaint after the loop serves both 3D kinds.
    if (any3D && repaint3D) repaint3D();
    ui_.Show(MessageKind::Warning, 4476, Text(4476));
    return true;
  } catch (...) {
    ui_.Show(MessageKind::Warning, 4466, Text(4466));
    return false;
  }
}

}  // namespace quorv
