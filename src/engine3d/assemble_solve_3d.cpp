#include "engine3d/assemble_solve_3d.h"

#include "engine3d/arbitrary_loads_3d.h"
#include "engine3d/band_system_3d.h"
#include "engine3d/beam_stiffness_3d.h"
#include "engine3d/distributed_loads_3d.h"
#include "engine3d/load_vectors_3d.h"
#include "engine3d/point_loads_3d.h"
#include "engine3d/temperature_loads_3d.h"
#include "model/localized_texts.h"

namespace quorv {

bool BeamBandAssembly3D::operator()() const {
  r.Engine3D.AssemblyMode3D = true;
  for (std::int32_t beam = 1; beam <= job.BeamCount; ++beam)
    AssembleBeamStiffness3D(job, r, ui, beam);
  return !r.Engine3D.Err;
}

bool AssembleAndSolve3D(Job& job, Results& r, UserInterface& ui) {
  TEngineState3D& s = r.Engine3D;
  // One lookup of the foundation entries serves the loads and the stiffness.
  PrepareBeamPass3D(job, s);
  if (job.SelfWeight) AddSelfWeight3D(job, r, ui);
  AddDistributedLoads3D(job, r, ui);
  if (job.TempLoadsEntered3D) AddTemperatureLoads3D(job, r);
  AddPointLoads3D(job, r, ui);
  if (job.ArbitraryLoadsEntered3D) AddArbitraryLoads3D(job, r, ui);

  s.AssemblyMode3D = true;
  ui.AppendLog(Text(2442));
  for (std::int32_t beam = 1; beam <= job.BeamCount; ++beam)
    AssembleBeamStiffness3D(job, r, ui, beam);
  // A beam that could not be formed was reported once; the run ends there,
  // before any factorisation, so that no second message follows it.
  if (s.Err) return false;
  const BeamBandAssembly3D assembleAgain{job, r, ui};
  // On the sparse factor when the choice took it.
  SolveBandSystem3D(job, r, ui, assembleAgain);
  return !s.Err;
}

}  // namespace quorv
