/*
 * Serves the reports' reads of earthquake results from two stores, plain nested vectors or the
 * job's earthquake record, behind one interface. Each read checks its indices from the outside in
 * and gives 0 for an absent entry, so a caller needs no size checks of its own. One installed
 * pointer selects the set the reports see, and an empty set stands in while none is installed.
 */
#include "engine3d/modal_results_3d.h"

namespace quorv {

namespace {

template <class V>
double At(const V& v, std::int64_t i) {
  return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : 0.0;
}

// Not owned: the installed set must outlive its use by the readers, and null selects the empty
// set.
const ModalResults3D* installed = nullptr;

// Entry `index` of rows of `width` values laid out one after the other.
template <class Rows>
double Flat(const Rows& rows, std::int64_t index, std::int64_t width) {
  if (index < 0) return 0.0;
  // With width 12, index 17 is row 1, entry 5: the second beam's Mz at node I.
  const auto row = static_cast<std::size_t>(index / width);
  return row < rows.size() ? At(rows[row], index % width) : 0.0;
}

}  // namespace

double ModalResultsInMemory3D::ModeEndForcesByDirection3D(std::int32_t direction, std::int32_t mode,
                                                          std::int64_t index) const {
  if (direction < 0 || static_cast<std::size_t>(direction) >= ModeEndForces.size()) return 0.0;
  const auto& byMode = ModeEndForces[static_cast<std::size_t>(direction)];
  // Modes count from 1 but the store starts at 0, so mode 0 has to be refused before the
  // subtraction below.
  if (mode < 1 || static_cast<std::size_t>(mode) > byMode.size()) return 0.0;
  return At(byMode[static_cast<std::size_t>(mode - 1)], index);
}

double ModalResultsInMemory3D::ModeDisplacements3D(std::int32_t mode, std::int32_t node,
                                                   std::int32_t component) const {
  // Here the mode is the index itself, without the end forces' shift by one.
  if (mode < 0 || static_cast<std::size_t>(mode) >= ModeDisplacements.size()) return 0.0;
  const auto& byNode = ModeDisplacements[static_cast<std::size_t>(mode)];
  if (node < 0 || static_cast<std::size_t>(node) >= byNode.size()) return 0.0;
  return At(byNode[static_cast<std::size_t>(node)], component);
}

double ModalResultsInMemory3D::ModalEndForces3D(std::int64_t index) const {
  return At(CombinedEndForces, index);
}

double ModalResultsInMemory3D::ModalDisplacements3D(std::int64_t index) const {
  return At(CombinedDisplacements, index);
}

double ModalResultsInMemory3D::ModalReactions3D(std::int64_t index) const {
  return At(CombinedReactions, index);
}

double ModalResultsOfJob3D::ModeEndForcesByDirection3D(std::int32_t direction, std::int32_t mode,
                                                       std::int64_t index) const {
  if (direction < 0 || direction > 2) return 0.0;
  const auto& byMode = quake_.ModalEndForces[static_cast<std::size_t>(direction)];
  if (mode < 1 || static_cast<std::size_t>(mode) > byMode.size()) return 0.0;
  return Flat(byMode[static_cast<std::size_t>(mode - 1)], index, 12);
}

double ModalResultsOfJob3D::ModeDisplacements3D(std::int32_t mode, std::int32_t node,
                                                std::int32_t component) const {
  if (mode < 0 || static_cast<std::size_t>(mode) >= quake_.ModalDisplacements.size()) return 0.0;
  const auto& byNode = quake_.ModalDisplacements[static_cast<std::size_t>(mode)];
  if (node < 0 || static_cast<std::size_t>(node) >= byNode.size()) return 0.0;
  return At(byNode[static_cast<std::size_t>(node)], component);
}

double ModalResultsOfJob3D::ModalEndForces3D(std::int64_t index) const {
  return Flat(quake_.CombinedEndForces, index, 12);
}

double ModalResultsOfJob3D::ModalDisplacements3D(std::int64_t index) const {
  return Flat(quake_.CombinedDisplacements, index, 6);
}

double ModalResultsOfJob3D::ModalReactions3D(std::int64_t index) const {
  return Flat(reactions_, index, 6);
}

// The empty set is a function-local static, so the reference outlives the call. A later
// SetModalResults3D does not redirect a reference already handed out.
const ModalResults3D& CurrentModalResults3D() {
  static const ModalResultsInMemory3D none;
  return installed ? *installed : none;
}

void SetModalResults3D(const ModalResults3D* results) {
  installed = results;
}

}  // namespace quorv
