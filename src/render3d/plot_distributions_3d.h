// The force distributions along 3D beams as the 3D plots compute them: the
// renderer's current beam with its rotation, the six stress resultants (N,
// Vy, Vz, Mx, My, Mz in local axes at DivisionCount + 1 places from node I)
// of one base case or combination, and the frame-wide extremes that the
// force plots scale with.
//
// These are thin entries on the along-beam core of the 3D engine
// (engine3d/beam_distribution_3d.h, beam_result_services_3d.h): the loads,
// the foundation solution, the node-J statics and the earthquake lines are
// computed there, once. What the entries add is the plot's view of it: the
// case chosen by the plot (never the job's current load case), the
// per-member extremes of a combination and the refill of the per-beam store
// only when the results changed.
//
// Everything is read from the job the results were calculated with and
// from those results; the user's job and ProgramState::Work are never
// written. Messages met while computing (text 2023 of a failed foundation
// solution, a shortage of memory for the store) are kept, each once, and
// shown after the paint pass: a paint never opens a dialog.
//
// How a force plot uses it, per visible beam:
//   PlotDistributions3D& d = ctx.Distributions;        // bound by the pass
//   d.Evaluation.Work.CurBeam = beam;                  // 1-based
//   d.Evaluation.Work.ShownBaseCase = shownCase;       // base-case page
//   RefreshResultStore3D(d);
//   ComputeBaseCase3D(d, intervals);                   // or ComputeCombination3D(d, n, intervals)
//   ... draw d.Evaluation.DistributionN .. DistributionMz along d.Beam,
//       scaled by d.FrameForceExtremes3D ...
// and for an envelope over cases, per beam and case:
//   d.Evaluation.Work.ShownBaseCase = n; RefreshAndComputeBaseCase3D(d, intervals);
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine3d/beam_axes_3d.h"
#include "engine3d/beam_distribution_3d.h"
#include "model/user_interface.h"
#include "render3d/current_beam_3d.h"

namespace quorv {

// Keeps the messages of a computation inside a paint for later: each text
// once, in the order met. Questions get their safe answer.
class DeferredMessages3D : public UserInterface {
 public:
  struct Message {
    MessageKind Kind;
    int TextNo;
    std::string Text;
  };
  void Show(MessageKind kind, int textNo, const std::string& text) override;
  Answer Ask(MessageKind kind, int textNo, const std::string& text, Buttons buttons) override;
  void Beep() override {}
  void SetWaitCursor(bool) override {}
  void AppendLog(const std::string&) override {}
  void RewriteLastLogLine(const std::string&) override {}
  bool StopRequested() override { return false; }

  std::vector<Message> Messages;
};

// The extremes over every place of every beam computed since the last
// reset: [k][0] the minimum, [k][1] the maximum of N, Vy, Vz, Mx, My, Mz.
using TFrameForceExtremes3D = std::array<std::array<double, 2>, 6>;
// Minima 1e50, maxima -1e50.
void ResetFrameForceExtremes3D(TFrameForceExtremes3D& extremes);

// The context of the entries: what they read and what they leave.
struct PlotDistributions3D {
  PlotDistributions3D() = default;
  PlotDistributions3D(const Job& calculatedJob, Results& results) { Bind(calculatedJob, results); }
  // The job the results were calculated with, and the results. Unbound,
  // every entry computes nothing.
  void Bind(const Job& calculatedJob, Results& results) {
    job = &calculatedJob;
    this->results = &results;
  }
  bool Bound() const { return job != nullptr && results != nullptr; }
  const Job* job = nullptr;
  Results* results = nullptr;

  // What the plot shows: the displacement plot (PlotDisplacements3D) takes
  // the earthquake case from its combined end forces; with envelopes
  // chosen the extremes run on over every refill.
  std::int32_t PlotKind = PlotGeometry;
  bool EnvelopesChosen = false;

  // The core's state: Work holds CurBeam, ShownFactor, ShownBaseCase,
  // ShownCombination and ShowBaseCases, LoadCaseIndex the case computed
  // last (0-based), DivisionCount the intervals, Geometry the current beam
  // with its node-order positions (BeamDofBaseI/J = 6 (position - 1)),
  // EndForcesI3D/EndForcesJ3D its end forces, then the six distributions,
  // DiagTable (columns 1 and 2: deflections of a beam on a foundation) and
  // CombinationSums3D.
  TBeamEvaluation3D Evaluation;
  // The current beam as the renderer draws it: ends, length, the sines and
  // cosines, BeamRotation (rows local x, y, z) and its transpose.
  TCurrentBeam3D Beam;
  // Per place, for the unity check along the beam; sized with the
  // distributions, filled by the check.
  TKrachtsverdeling UnityDistribution3D;

  TFrameForceExtremes3D FrameForceExtremes3D{{{1e50, -1e50}, {1e50, -1e50}, {1e50, -1e50},
                                              {1e50, -1e50}, {1e50, -1e50}, {1e50, -1e50}}};

  DeferredMessages3D Messages;
};

// ---- Current beam -------------------------------------------------------------------

// Beam index `b` (0-based) and base case `c` (0-based): the axes record
// and Beam (ends with the eccentric offsets, positions and DOF starts from
// the results' node order, length, sines and cosines, rotation), then,
// only when the interval count is above 0, DiagramStep, EndForcesJ3D = the
// node-J end forces times ShownFactor and, for the earthquake base case
// only, EndForcesI3D = minus the node-I end forces times ShownFactor (other
// cases keep the values it had). A beam of length 0 gets the axes of a beam
// along X. False, with nothing changed, for a beam outside the job.
bool PrepareBeamForces3D(PlotDistributions3D& d, std::int32_t b, std::int32_t c);

// The local axes of the current beam in global components (the rows of
// Beam.BeamRotation): a global vector g has the local components x.g, y.g, z.g.
TDirectionCosines3D GetBeamLocalAxes3D(const PlotDistributions3D& d);

// ---- Arrays -------------------------------------------------------------------------

// The six distributions, DiagTable and UnityDistribution3D sized to
// DivisionCount + 1 places; the six and DiagTable columns 1 and 2 zeroed.
void ResetBeamDistributions3D(PlotDistributions3D& d);
// The combination sums sized to DivisionCount + 1 places and zeroed.
void ResetCombinationSums3D(PlotDistributions3D& d);

// ---- Store ---------------------------------------------------------------------------

// The per-beam store from the solver's end-force store (BaseCaseCount
// cases, one more with the earthquake on, whose forces come from the
// earthquake data's combined end forces in the displacement plot), copied
// only when the results or that choice changed since the last fill; then
// the frame extremes reset unless envelopes are chosen.
void RefreshResultStore3D(PlotDistributions3D& d);

// ---- Computations --------------------------------------------------------------------
//
// The callers set Evaluation.Work.CurBeam (1-based) and, for a base case,
// Work.ShownBaseCase (1-based) before the call. Every computation widens
// FrameForceExtremes3D with every place of what it computed. A beam outside
// the job, an interval count below 1, a base case beyond the store or a
// combination number outside 1 .. CombinationCount compute nothing (false).

// Adds base case LoadCaseIndex + 1 of CurBeam times ShownFactor to the six
// distributions (sized by the caller), then widens the extremes. A negative
// LoadCaseIndex reads as 0 (ShownBaseCase and ShownCombination 1).
bool ComputeBeamCase3D(PlotDistributions3D& d);

// ShownFactor 1, the arrays reset to `divisions` intervals, base case
// ShownBaseCase (below 1: 1) of CurBeam.
bool ComputeBaseCase3D(PlotDistributions3D& d, std::int32_t divisions);
// The same after RefreshResultStore3D.
bool RefreshAndComputeBaseCase3D(PlotDistributions3D& d, std::int32_t divisions);

// RefreshResultStore3D, the arrays reset, then every member of combination
// ShownCombination summed in place: the extremes see the partial sums. A
// member number below 1 reads as case 1; a member beyond the store is left
// out. LoadCaseIndex and ShownFactor end at the last member computed.
bool RefreshAndComputeCombination3D(PlotDistributions3D& d, std::int32_t divisions);

// Combination `combination` (1-based; ShownCombination takes it) of
// CurBeam: each member on reset arrays (the extremes see each factored
// member alone), summed in CombinationSums3D with the deflection columns,
// the sums copied back. ShowBaseCases ends False.
bool ComputeCombination3D(PlotDistributions3D& d, std::int32_t combination,
                          std::int32_t divisions);

// ---- Messages ------------------------------------------------------------------------

// The kept messages through `ui`, then forgotten (ShowRender3DNotices does
// this for the distributions of a pass).
void ShowDistributionMessages3D(PlotDistributions3D& d, UserInterface& ui);

}  // namespace quorv
