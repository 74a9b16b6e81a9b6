/*
 * Moves one beam's section values between the job's per-beam arrays and a plain value record, and
 * copies them from beam to beam. Beam numbers count from 1: property and reinforcement rows lie at
 * beam - 1, the prismatic marks at the beam number itself. Reading checks the array sizes and
 * leaves defaults where a row is missing; the two writers size the arrays first and then index
 * directly.
 */
#include "draw2d/beam_properties_edit_2d.h"

#include <algorithm>

#include "draw2d/geometry_window_logic.h"
#include "model/beam_design_copy.h"
#include "model/beam_properties.h"
#include "model/job.h"

namespace quorv {

namespace {

using BeamSlot = std::size_t;

// A negative number becomes slot 0, so the cast to an unsigned type cannot wrap to a huge index.
BeamSlot BeamSlotOf(int n) { return static_cast<BeamSlot>(std::max(n, 0)); }

}  // namespace

BeamDialogValues2D BeamDialogValuesOf(const Job& job, int beam) {
  BeamDialogValues2D v;
  if (beam < 1 || beam > job.BeamCount) return v;
  const TStEig& p = job.BeamProps;
  const BeamSlot i = BeamSlotOf(beam - 1);
  if (i < p.PropertyRows.size())
    for (BeamSlot k = 0; k < v.Row.size(); ++k) v.Row[k] = p.PropertyRows[i][k];
  if (BeamSlotOf(beam) < p.Prismatic.size()) v.Prismatic = p.Prismatic[BeamSlotOf(beam)];
  // Dialog value k is column k + 1; column 0 of the row is not part of the dialog.
  if (i < p.ReinforcementRows.size())
    for (BeamSlot k = 0; k < 4; ++k) v.Reinforcement[k] = p.ReinforcementRows[i][k + 1];
  return v;
}

void StoreBeamDialogValues2D(Job& job, int beam, const BeamDialogValues2D& v) {
  if (beam < 1 || beam > job.BeamCount) return;
  SetBeamArrayLengths(job);
  TStEig& p = job.BeamProps;
  PropertyRow& row = p.PropertyRows[BeamSlotOf(beam - 1)];
  for (int k : {PropEModulus, PropVi, PropVj, PropDensity, PropShearFactor, PropPoisson,
                PropMaxTension, PropMaxCompression})
    row[BeamSlotOf(k)] = v.Row[BeamSlotOf(k)];
  // The values of the other kind of beam stay in the row, so switching the mark back finds them
  // again.
  if (v.Prismatic) {
    row[PropModulusAbove] = v.Row[PropModulusAbove];
    row[PropModulusUnder] = v.Row[PropModulusUnder];
  } else {
    row[PropWidth] = v.Row[PropWidth];
  }
  p.Prismatic[BeamSlotOf(beam)] = v.Prismatic;
  ReinforcementRow& r = p.ReinforcementRows[BeamSlotOf(beam - 1)];
  for (BeamSlot k = 0; k < 4; ++k) r[k + 1] = v.Reinforcement[k];
}

void CopyBeamSection2D(Job& job, int source, int target) {
  if (source < 1 || target < 1 || source > job.BeamCount || target > job.BeamCount ||
      source == target)
    return;
  SetBeamArrayLengths(job);
  TStEig& p = job.BeamProps;
  const BeamSlot s = BeamSlotOf(source - 1), t = BeamSlotOf(target - 1);
  CopyBeamDesignData2D(job, source, target);
  p.Descriptions[t] = p.Descriptions[s];
  for (BeamSlot k = 0; k < 12; ++k) p.PropertyRows[t][k] = p.PropertyRows[s][k];
  for (BeamSlot k = 1; k <= 4; ++k) p.ReinforcementRows[t][k] = p.ReinforcementRows[s][k];
  // Derived from the column just copied, so mark and column agree on the target whatever the
  // source's own mark says.
  p.ConcreteBeam[t] = p.ReinforcementRows[t][1] != 0.0;
  p.Prismatic[BeamSlotOf(target)] = p.Prismatic[BeamSlotOf(source)];
}

int CopyBeamToRange2D(Job& job, int source, const std::vector<std::int32_t>& targets) {
  int copied = 0;
  for (std::int32_t n : targets) {
    // A number listed twice is copied and counted twice.
    if (n == source || n < 1 || n > job.BeamCount) continue;
    CopyBeamSection2D(job, source, n);
    ++copied;
  }
  return copied;
}

BeamDialogUnits2D BeamDialogUnitsOf(const Job& job) {
  const TUnitSystem& u = job.UnitSystem;
  const std::string l = LengthUnitName(u);
  std::string force;
  if (u.ISO_units)
    force = u.UnitNo <= 2 ? "kN" : "N";
  else
    force = u.UnitNo <= 3 ? "lb" : "cwt";
  BeamDialogUnits2D units;
  units.EModulus = "[" + force + "/" + l + "2]";
  units.Area = "[" + l + "2]";
  units.Inertia = "[" + l + "4]";
  units.Length = "[" + l + "]";
  units.Modulus = " [" + l + "3]";
  units.Stress = u.ISO_units ? " [N/mm2]" : " [lb/in2]";
  units.Density = u.ISO_units ? "     [kg/m3]" : "     [lb/in3]";
  return units;
}

}  // namespace quorv
