#include "render3d/visible_beams_3d.h"

#include <algorithm>
#include <cstddef>

#include "model/job.h"
#include "model/range_lists.h"
#include "render3d/view_state_3d.h"

namespace quorv {

std::string VisibleBeamsStartText(const Job& job, const View3DState& view) {
  if (!view.VisibleBeamsText.empty() && view.VisibleBeamsCount == job.BeamCount)
    return view.VisibleBeamsText;
  return "1-" + std::to_string(job.BeamCount);
}

bool ApplyVisibleBeams3D(Job& job, View3DState& view, const std::string& text,
                         UserInterface& ui) {
  bool error = false;
  std::int32_t last = -1;
  TBereik list;
  ParseBeamRange(text, error, last, job.BeamCount, list, ui);
  if (error) return false;
  const auto beams = static_cast<std::size_t>(std::max(0, job.BeamCount));
  job.BeamPlotState3D.resize(beams);
  for (TBeamPlotState3D& s : job.BeamPlotState3D) s.Visible = false;
  for (std::int32_t i = 0; i <= last && static_cast<std::size_t>(i) < list.size(); ++i) {
    const std::int32_t beam = list[static_cast<std::size_t>(i)];
    if (beam >= 1 && static_cast<std::size_t>(beam) <= beams)
      job.BeamPlotState3D[static_cast<std::size_t>(beam - 1)].Visible = true;
  }
  view.VisibleBeamsText = text;
  view.VisibleBeamsCount = job.BeamCount;
  return true;
}

void ShowAllBeamsWhenNone3D(Job& job) {
  job.BeamPlotState3D.resize(static_cast<std::size_t>(std::max(0, job.BeamCount)));
  const bool any = std::any_of(job.BeamPlotState3D.begin(), job.BeamPlotState3D.end(),
                               [](const TBeamPlotState3D& s) { return s.Visible; });
  if (!any)
    for (TBeamPlotState3D& s : job.BeamPlotState3D) s.Visible = true;
}

}  // namespace quorv
