// The design option of a 3D run: after the first report every changeable
// beam is checked over all base cases and combinations, and its section is
// replaced by the next stronger entry of the design list when its largest
// unity is above 1.0, or by the next weaker one below 0.98 when smaller
// sections are allowed. DesignSections3D takes one step per beam and
// recalculates once; OptimiseSections3D repeats steps and silent
// recalculations until the sections stay as they are. Both work on the
// calculation's copy of the job (declared in calculate_3d.h); a run the
// user stops sets the copy's CalculationAborted.
#pragma once

#include <cstdint>
#include <vector>

#include "design/unity_along_beam_3d.h"
#include "engine3d/beam_distribution_3d.h"
#include "engine3d/calculate_3d.h"
#include "model/job.h"
#include "model/results.h"
#include "model/user_interface.h"

namespace quorv {

// The largest unity check along the beam whose distributions `state`
// holds (places 0 .. DivisionCount), with the moment shapes when the
// Eurocode 3 buckling check asks for them. U starts at 0; `kind` is the
// kind of check of the first place that gave the largest value (1 pure
// tension, 2 pure compression, 0 otherwise).
void MaxUnityAlongBeam3D(const Job& job, const Results& results, TBeamEvaluation3D& state,
                         TPointChecks3D& checks, UnityAlongBeam3D& driver, UserInterface& ui,
                         const ModalResults3D& modal, std::vector<std::int32_t>& codes,
                         double& U, std::int32_t& kind);

// Raises MaxMy and MaxMz to the largest |My| and |Mz| of the state's
// distributions.
void MaxMomentsAlongBeam3D(const TBeamEvaluation3D& state, double& MaxMy, double& MaxMz);

// The governing values of one beam over every base case and combination.
struct TBeamDesignValues3D {
  double U = -1e28;
  double MaxMy = -1e28, MaxMz = -1e28;
  std::int32_t Kind = 0;  // of the case and place that gave U
};

// What the passes keep of one run (not job data).
struct TDesignRun3D {
  bool DesignChanged = false;
  bool Optimise = false;
  std::int32_t DownwardLimit = 0;
  std::vector<bool> WentUp;                // by beam number
  std::vector<std::int32_t> DownwardSteps;  // by beam number
  // The extremes of the active entries: area, first Y and first Z modulus.
  double MinArea = 1e28, MaxArea = -1e28;
  double MinWy = 1e28, MaxWy = -1e28;
  double MinWz = 1e28, MaxWz = -1e28;
};

// The downward limit of OptimiseSections3D for a list of `entries`.
std::int32_t DesignDownwardLimit3D(std::int32_t entries, std::int32_t maxIterations);

// Sizes and clears the per-beam design results of the job and the run's
// marks, and finds the extremes of the active entries.
void StartDesignRun3D(Job& job, TDesignRun3D& run, bool optimise);

// Evaluates `beam` (its distributions computed for every case into
// `state`).
TBeamDesignValues3D EvaluateBeamForDesign3D(Job& job, Results& results, TBeamEvaluation3D& state,
                                            TPointChecks3D& checks, UnityAlongBeam3D& driver,
                                            UserInterface& ui, const ModalResults3D& modal,
                                            std::int32_t beam);

// Chooses and applies a section for `beam` by the governing values; true
// when one was chosen.
bool ChooseDesignSection3D(Job& job, TDesignRun3D& run, std::int32_t beam,
                           const TBeamDesignValues3D& v);

}  // namespace quorv
