/*
 * Corrects a load entry's beam number, measures its beam and builds unit suffixes for the load
 * checks; the job is only read, and a correction lands in the caller's working case.
 */
#include "loads2d/beam_load_checks.h"

#include "loadcases/load_case_services.h"
#include "loads2d/distributed_loads.h"
#include "model/beam_geometry.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"

namespace quorv {

void LoadCheckError(UserInterface& ui, int textNo, const std::string& text) {
  WarningBeep(ui);
  ui.Show(MessageKind::Error, textNo, text);
}

bool CorrectLoadBeam(const Job& job, WorkingLoadCase& loads, int k, int belowText,
                     UserInterface& ui) {
  // k is 0-based and the caller must keep it inside Beam; the messages show k + 1, so entry 0
  // reads as 1.
  auto& beam = loads.Beam[static_cast<std::size_t>(k)];
  const std::string row = FormatInt(k + 1, 3);
  if (beam < 1) {
    LoadCheckError(ui, 410, Text(410) + row + Text(belowText));
    beam = 1;
    return true;
  }
  if (beam > job.BeamCount) {
    LoadCheckError(ui, 410, Text(410) + row + Text(412) + FormatInt(job.BeamCount, 3));
    beam = job.BeamCount;
    return true;
  }
  return false;
}

double LoadBeamLength(const Job& job, int beam) {
  // Beam numbers are 1-based, so beam 3 reads BeamNodes[2]; the size test covers a BeamCount
  // larger than the node table.
  if (beam < 1 || beam > job.BeamCount || static_cast<std::size_t>(beam) > job.BeamNodes.size())
    return 0.0;
  // A damaged job's beam on a node that does not exist has no length.
  for (int node : job.BeamNodes[static_cast<std::size_t>(beam - 1)])
    if (node < 1 || node > job.NodeCount) return 0.0;
  double length = 0.0, xi = 0.0, yi = 0.0, xj = 0.0, yj = 0.0;
  BeamGeometry2D(job, beam, length, xi, yi, xj, yj);
  return length;
}

std::string LengthSuffix(const Job& job) { return " [" + LengthUnitName(job) + "]"; }

std::string IntensityUnit(const Job& job) {
  return "[" + ForceUnitName(job) + "/" + LengthUnitName(job) + "]";
}

}  // namespace quorv
