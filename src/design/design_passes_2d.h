// The design option of a 2D run: after the first calculation every beam
// that is prismatic and marked changeable is checked over all base cases
// and combinations, and gets the next stronger active entry of the design
// list when its largest unity is above 1.0, or the next weaker one below
// 0.98 when smaller sections are allowed. DesignSections2D adjusts once
// against the first forces and recalculates once; OptimiseSections2D
// alternates adjustment and recalculation until nothing changes. Both work
// on the calculation's copy of the job; a run the user stops sets the
// copy's CalculationAborted, and a stopped or failed run ends its output
// file with the reason, the closing line and the rich-text trailer.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "design/point_checks_2d.h"
#include "engine2d/beam_distribution_2d.h"
#include "engine2d/calculate_2d.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/user_interface.h"

namespace quorv {

// The largest unity of a beam and the code of the check that gave it.
struct TBeamUnity2D {
  double Unity = -1e28;
  std::int32_t Code = 3;
};

// Evaluates beams for the passes: one evaluation state and one set of point
// checks, kept across beams and passes so that nothing is allocated per beam.
class BeamUnityEvaluator2D {
 public:
  // The largest unity along the beam and case that ComputeBeam2D computed
  // last into State: the elastic and timber check (code 3) or, with the
  // elastic check off, the Eurocode 3 check with the moment line's shape.
  // The code is the one of the first place that gave the largest value.
  TBeamUnity2D UnityCheckAlongBeam2D(const Job& job, std::int32_t beam);
  // The largest unity over every base case and combination, with the code
  // of the case and place that gave it (-1e28 without cases).
  TBeamUnity2D MaxUnityCheckOfBeam2D(const Job& job, Results& results, UserInterface& ui,
                                     std::int32_t beam);

  TBeamEvaluation2D State;
  DesignPointChecks2D Checks;
};

// What one call of the passes keeps (not job data).
struct TDesignRun2D {
  bool DesignChanged = false;
  bool Optimise = false;
  std::int32_t ReductionCap = 0;
  std::vector<bool> Enlarged;             // by beam number
  std::vector<std::int32_t> Reductions;  // by beam number
  // The extremes of the active entries: area and modulus above.
  double MinArea = 1e28, MaxArea = -1e28;
  double MinModulus = 1e28, MaxModulus = -1e28;
};

// Sizes and clears the job's adjusted marks and reached flags and the run's
// marks, and finds the extremes of the active entries.
void StartDesignRun2D(Job& job, TDesignRun2D& run, bool optimise);

// Whether the passes may change `beam` (prismatic and changeable; a missing
// entry is not).
bool DesignChangeableBeam2D(const Job& job, std::int32_t beam);

// Chooses an entry for `beam` by its largest unity and applies it; true
// when one was chosen.
bool ChooseDesignSection2D(Job& job, TDesignRun2D& run, std::int32_t beam, const TBeamUnity2D& u);

// What the passes call outside themselves; an empty member is the program's
// own routine. Tests script the unity of a beam or the recalculation.
struct DesignPassSteps2D {
  std::function<TBeamUnity2D(Job&, ProgramState&, UserInterface&, std::int32_t beam)> Unity;
  // The result sets, the load vectors and Calculate2D with `finalPass`.
  std::function<void(Job&, ProgramState&, UserInterface&, std::string& outputFile, bool& failed,
                     bool finalPass)>
      Recalculate;
  // The engine's stages of the recalculations (and ShowOutputFile of the
  // adjusted-beams block).
  ResultStages2D Stages;
};

void DesignSections2D(Job& job, ProgramState& state, UserInterface& ui, std::string& OutputFile,
                      bool& Failed, const DesignPassSteps2D& steps = {});
void OptimiseSections2D(Job& job, ProgramState& state, UserInterface& ui, std::string& OutputFile,
                        bool& Failed, const DesignPassSteps2D& steps = {});

}  // namespace quorv
