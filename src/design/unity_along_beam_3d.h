// The stress and unity check at one place of the current 3D beam for the
// case shown, on the distributions the caller computed for that case:
//
//  - a base case, or any case with the earthquake load off: one point
//    check (elastic or Eurocode 5 with ElasticStressCheck, else Eurocode 3);
//  - the earthquake case itself: the check for every eigenmode and
//    direction with that mode's straight force lines, with the signs as
//    computed and reversed, combined by CQC over the modes and the square
//    root of the sum of squares over the three directions, the worse of the
//    two sign passes kept;
//  - a combination that holds the earthquake case: the check on S + f E and
//    on S - f E (S the other members, E the earthquake lines, f its factor),
//    the worse kept. A combination without it is checked on its own
//    combined lines like any case.
//
// The caller's distributions, LoadCaseIndex and ShownFactor stay as they
// were. A place that cannot be judged has Unity 1.1e28, and a modal or
// combined unity built from such a place stays 1.1e28.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "design/point_checks_3d.h"
#include "engine3d/beam_distribution_3d.h"
#include "engine3d/modal_results_3d.h"
#include "model/job.h"
#include "model/results.h"
#include "model/user_interface.h"

namespace quorv {

// The result of one place.
struct TUnityAtPlace3D {
  double Unity = 0.0;
  double StressMax = 0.0, StressMin = 0.0;  // both 0 in the Eurocode 3 mode
  bool FlagA = false;                       // the tension strength exceeded (Eurocode 5)
  bool FlagB = false;                       // the compression strength exceeded
  int CodeA = 1;                            // the governing Eurocode 3 cause
  int CodeB = 1, CodeC = 1;                 // the Eurocode 3 classes about y and about z
  // The elastic check's kind of the governing check (1 pure tension, 2 pure
  // compression, 0 otherwise).
  std::int32_t UnityCheckKind = 0;
};

// What the caller keeps over the places of a beam (start values as shown)
// and one integer per place for the governing Eurocode 3 cause.
struct TUnityExtremes3D {
  double MaxStress = -1e28, MinStress = 1e28;
  double MaxUnity = -1e28, MinUnity = 1e28;
};

// The point check the driver runs at a place of a state; the program's is
// B11's elastic (or timber) check with ElasticStressCheck, else the
// Eurocode 3 check. Tests script their own.
class PlaceCheck3D {
 public:
  virtual ~PlaceCheck3D() = default;
  virtual bool CheckPlace(const Job& job, const Results& results, TBeamEvaluation3D& state,
                          TPointChecks3D& checks, std::int32_t Place,
                          const TBeamMomentShapes3D& shapes, double X, double L,
                          TPlaceCheck3D& out) = 0;
};
PlaceCheck3D& ProgramPlaceCheck3D();

// The work lists and scratch states of the check, kept by the caller so
// that nothing is allocated per place: one per caller, reused over beams.
class UnityAlongBeam3D {
 public:
  explicit UnityAlongBeam3D(PlaceCheck3D& check = ProgramPlaceCheck3D());

  // Place 0 .. state.DivisionCount of state.Work.CurBeam for the case
  // shown in state. X the place's distance from node I and L the beam
  // length, in the job's units; `shapes` the beam's moment shapes (used by
  // the Eurocode 3 check). `modal` the modal results of the earthquake
  // case. GoverningCodes is sized to the places when shorter. False, with
  // nothing changed, for a place or beam outside the arrays.
  bool Check(const Job& job, const Results& results, TBeamEvaluation3D& state,
             TPointChecks3D& checks, UserInterface& ui, const ModalResults3D& modal,
             std::int32_t Place, const TBeamMomentShapes3D& shapes, double X, double L,
             TUnityAtPlace3D& out, TUnityExtremes3D& extremes,
             std::vector<std::int32_t>& GoverningCodes);

 private:
  struct PassValues {
    double Unity = 0.0, StressMax = 0.0, StressMin = 0.0;
  };
  // The modal evaluation at a place of `state`; the place's six values are
  // put back afterwards.
  void Modal(const Job& job, const Results& results, TBeamEvaluation3D& state,
             TPointChecks3D& checks, const ModalResults3D& modal, std::int32_t Place,
             const TBeamMomentShapes3D& shapes, double X, double L, TUnityAtPlace3D& out,
             std::vector<std::int32_t>& GoverningCodes, PassValues passes[2]);
  // The two states S + fE and S - fE of the combination shown, computed
  // once per beam, combination and set of results.
  bool PrepareCombination(const Job& job, const Results& results, const TBeamEvaluation3D& state,
                          UserInterface& ui, double& quakeFactor);
  bool Single(const Job& job, const Results& results, TBeamEvaluation3D& st,
              TPointChecks3D& checks, std::int32_t Place, const TBeamMomentShapes3D& shapes,
              double X, double L, TPlaceCheck3D& r);

  PlaceCheck3D* check_;
  std::vector<double> unity_, stressMax_, stressMin_;
  TBeamEvaluation3D plus_, minus_;
  TPointChecks3D plusChecks_, minusChecks_;
  std::array<TKrachtsverdeling, 6> others_, quake_;
  // The key of the prepared combination.
  const Job* jobId_ = nullptr;
  const Results* resultsId_ = nullptr;
  std::int64_t version_ = -1, count_ = -1;
  std::int32_t beam_ = 0, combination_ = 0, divisions_ = 0;
  PropertyRow section_{};
  bool holdsQuake_ = false;
  double quakeFactor_ = 0.0;
};

// Every place 0 .. state.DivisionCount (at least 1) of the shown case of
// state.Work.CurBeam through `driver`: the beam's moment shapes for the
// Eurocode 3 check, DiagramStep and DiagramX set as the places go (so the
// caller's along-beam state says where the check stands); `each` gets the
// place and its result for every place the check could judge. Nothing for
// distributions shorter than the places.
void CheckAlongBeam3D(const Job& job, const Results& results, TBeamEvaluation3D& state,
                      TPointChecks3D& checks, UnityAlongBeam3D& driver, UserInterface& ui,
                      const ModalResults3D& modal, std::vector<std::int32_t>& GoverningCodes,
                      const std::function<void(std::int32_t, const TUnityAtPlace3D&)>& each);

// The same as one call with its own work lists: Place, the shape letters
// (ShapeA of Mz, ShapeB of My), X, L; the result and the caller's running
// extremes.
bool StressAndUnityAlongBeam3D(const Job& job, const Results& results, TBeamEvaluation3D& state,
                               TPointChecks3D& checks, UserInterface& ui,
                               const ModalResults3D& modal, std::int32_t Place,
                               const TBeamMomentShapes3D& shapes, double X, double L,
                               TUnityAtPlace3D& out, TUnityExtremes3D& extremes,
                               std::vector<std::int32_t>& GoverningCodes);

// The combined modal value of `Count` modes with the job's CQC
// coefficients; an unjudged mode (1.1e28) makes the result unjudged.
double ModalUnityNorm3D(const Job& job, std::int32_t Count, const std::vector<double>& values);

}  // namespace quorv
