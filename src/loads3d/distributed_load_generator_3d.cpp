/*
 * Writes one set of X, Y and Z loads to one end of every beam in a range, for the case of the tab
 * selected in the distributed-load window. The range is checked before any load is written, so a
 * refused range leaves the loads as they were. After that the arrays are sized and filled, and the
 * window rereads them before the message and the repaint.
 */
#include "loads3d/distributed_load_generator_3d.h"

#include <algorithm>

#include "host/view3d_link.h"
#include "loads3d/distributed_loads_window_3d.h"
#include "loads3d/generator_boxes_3d.h"
#include "model/index_cast.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/user_interface.h"

namespace quorv {

std::array<std::string, 3> DistributedLoadValueLabels3D(const TUnitSystem& units) {
  static const char* si[] = {"kN/m", "kN/mm", "N/m", "N/mm"};
  static const char* imp[] = {"lb/in", "lb/ft", "lb/yd", "cwt/in", "cwt/ft", "cwt/yd"};
  // UnitNo counts from 1 and the two lists differ in length: 5 is cut to 4 and gives N/mm under
  // ISO, but gives cwt/ft otherwise.
  const int n = std::clamp<int>(units.UnitNo, 1, units.ISO_units ? 4 : 6) - 1;
  const std::string unit = units.ISO_units ? si[n] : imp[n];
  return {"Qx [" + unit + "]", "Qy [" + unit + "]", "Qz [" + unit + "]"};
}

DistributedLoadGenerator3D::DistributedLoadGenerator3D(Job& job, UserInterface& ui, View3DLink& view,
                                                       DistributedLoadsWindow3D& window,
                                                       std::function<int()> selectedTab)
    : first("1"),
      last(FormatInt(job.BeamCount, 3)),
      job_(job),
      ui_(ui),
      view_(view),
      window_(window),
      selectedTab_(std::move(selectedTab)) {}

std::string DistributedLoadGenerator3D::BeamCountLabel() const { return FormatInt(job_.BeamCount, 3); }

std::string DistributedLoadGenerator3D::CaseLabel() const {
  return FormatInt((selectedTab_ ? selectedTab_() : 0) + 1, 3);
}

bool DistributedLoadGenerator3D::Generate() {
  const auto range = CheckGeneratorBeamRange(first, last, job_.BeamCount, ui_);
  if (!range) return false;
  const std::array<double, 3> q = {GeneratorValue(qx), GeneratorValue(qy), GeneratorValue(qz)};
  const int c = std::clamp(selectedTab_ ? selectedTab_() : 0, 0, std::max(job_.BaseCaseCount - 1, 0));
  TVerdeeldeStaafBel3D& d = job_.DistLoads3D;
  std::size_t beams = ClampedIndex(job_.BeamCount);
  // Sizing to the longest case present, not just to BeamCount, keeps the resize from cutting loads
  // already stored.
  for (const auto& perCase : d.LoadX) beams = std::max(beams, perCase.size());
  d.resize(std::max(d.LoadX.size(), ClampedIndex(job_.BaseCaseCount)), beams);
  const std::size_t end = atNodeJ ? 1 : 0;
  for (int b = range->first; b <= range->second; ++b) {
    const std::size_t i = ClampedIndex(b - 1);
    // The other end keeps its load, but the axes flag below is one per beam and so applies to both
    // ends.
    d.LoadX[ClampedIndex(c)][i][end] = q[0];
    d.LoadY[ClampedIndex(c)][i][end] = q[1];
    d.LoadZ[ClampedIndex(c)][i][end] = q[2];
    d.Global[ClampedIndex(c)][i] = global;
  }
  window_.AfterGeneration();
  ui_.Show(MessageKind::Information, 3723, Text(3723));
  if (view_.IsOpen()) view_.Repaint();
  return true;
}

}  // namespace quorv
