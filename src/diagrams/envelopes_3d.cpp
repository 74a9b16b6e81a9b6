/*
 * Runs the listed cases of one 3D beam one after another through the shared along-beam state and
 * widens stored extremes with each result. A run first fixes the beam and 200 divisions in that
 * state and gives the extremes their start values; then each case is computed and folded in before
 * the next one overwrites the distributions. The force run keeps its extremes in the state itself,
 * while the stress run sends the distributions through the check driver and keeps its extremes in
 * the caller's envelope object. A case that yields no distributions is passed over and not
 * counted.
 */
#include "diagrams/envelopes_3d.h"

#include <algorithm>

#include "engine3d/beam_result_services_3d.h"
#include "engine3d/modal_results_3d.h"

namespace quorv {

namespace {

// 200 divisions make 201 places, since both beam ends count: place 0 is the start and place 200
// the end.
constexpr std::int32_t Divisions3D = 200;
constexpr std::size_t Places3D = Divisions3D + 1;

// A negative index becomes 0; cast directly it would turn into a huge unsigned number.
std::size_t Length3D(std::int64_t i) { return i > 0 ? static_cast<std::size_t>(i) : 0; }

// assign() and not resize(), so that values left by an earlier beam are zeroed too.
void SizeDistributions(TBeamEvaluation3D& state) {
  for (TKrachtsverdeling* v : {&state.DistributionN, &state.DistributionVy, &state.DistributionVz,
                               &state.DistributionM, &state.DistributionMy, &state.DistributionMz})
    v->assign(Places3D, 0.0);
}

// Case `c` of the kind into the six distributions; false for a number
// beyond the job's cases (nothing computed).
bool ComputeCase(const Job& job, Results& results, TBeamEvaluation3D& state, UserInterface& ui,
                 bool combinations, std::int32_t entry) {
  // The bound is tested on the mapped number, not on the raw entry. In a job without combinations
  // the limit is 0, so case 1 is refused as well.
  const std::int32_t c = EnvelopeCaseOf(entry);
  if (c > (combinations ? job.CombinationCount : StoredCaseCount3D(job))) return false;
  // The distribution functions get no case number as an argument: kind and number reach them
  // through the state and must be set before the call.
  state.Work.ShowBaseCases = !combinations;
  if (combinations) {
    state.Work.ShownCombination = c;
    return EnvelopeCombinationDistributions3D(job, results, state, ui);
  }
  state.Work.ShownBaseCase = c;
  return EnvelopeBaseCaseDistributions3D(job, results, state, ui);
}

// The shortest of the three arrays sets the range. Both tests run for every value, because the
// first case has to set both bounds: from -1e28 and 1e28 a value of 5 makes maximum and minimum 5.
// A NaN fails both comparisons and changes nothing.
void Widen(const TKrachtsverdeling& v, TKrachtsverdeling& lo, TKrachtsverdeling& hi) {
  const std::size_t n = std::min({v.size(), lo.size(), hi.size()});
  for (std::size_t i = 0; i < n; ++i) {
    if (v[i] > hi[i]) hi[i] = v[i];
    if (v[i] < lo[i]) lo[i] = v[i];
  }
}

void Prepare(TBeamEvaluation3D& state, std::int32_t Beam) {
  state.DivisionCount = Divisions3D;
  state.Plot3DValue = Divisions3D;
  state.Work.CurBeam = Beam;
  SizeDistributions(state);
}

}  // namespace

const std::vector<std::int32_t>& ForceEnvelopeCases3D(const EnvelopeWindowState& window,
                                                      bool envelopesChosen,
                                                      const TBereik& wholeFrameCases,
                                                      std::int32_t& count) {
  // The list is returned by reference and stays with its owner, so it must outlive the use the
  // caller makes of it.
  if (envelopesChosen) {
    count = static_cast<std::int32_t>(wholeFrameCases.size());
    return wholeFrameCases;
  }
  count = EnvelopeListCount(window.CaseList, window.LastIndex);
  return window.CaseList;
}

void AccumulateForceEnvelopes3D(TBeamEvaluation3D& s) {
  Widen(s.DistributionN, s.EnvelopeMinN3D, s.EnvelopeMaxN3D);
  Widen(s.DistributionVy, s.EnvelopeMinVy3D, s.EnvelopeMaxVy3D);
  Widen(s.DistributionVz, s.EnvelopeMinVz3D, s.EnvelopeMaxVz3D);
  // Where a point load stands at a place, the shear on its other side too.
  for (const bool alongZ : {false, true}) {
    // A distribution holds one value per place, but a point load gives two. With a jump from 12 to
    // -8 the first pass sees one of them and this pass the other, so that the maximum takes in 12
    // and the minimum -8.
    TKrachtsverdeling& lo = alongZ ? s.EnvelopeMinVz3D : s.EnvelopeMinVy3D;
    TKrachtsverdeling& hi = alongZ ? s.EnvelopeMaxVz3D : s.EnvelopeMaxVy3D;
    const std::size_t n = std::min(lo.size(), hi.size());
    for (std::size_t i = 0; i < n; ++i) {
      const double v = ShearOtherSide3D(s, alongZ, i);
      if (v > hi[i]) hi[i] = v;
      if (v < lo[i]) lo[i] = v;
    }
  }
  Widen(s.DistributionM, s.EnvelopeMinMx3D, s.EnvelopeMaxMx3D);
  Widen(s.DistributionMy, s.EnvelopeMinMy3D, s.EnvelopeMaxMy3D);
  Widen(s.DistributionMz, s.EnvelopeMinMz3D, s.EnvelopeMaxMz3D);
}

std::int32_t ComputeForceEnvelopes3D(const Job& job, Results& results, TBeamEvaluation3D& state,
                                     UserInterface& ui, const std::vector<std::int32_t>& cases,
                                     std::int32_t count, bool Combinations, std::int32_t Beam) {
  // State and extremes are set up before the beam number is tested: a beam outside the job then
  // leaves fresh start values and not the envelopes of the beam before.
  Prepare(state, Beam);
  ResetEnvelopeExtremes3D(state);
  if (Beam < 1 || Beam > job.BeamCount) return 0;
  ui.SetWaitCursor(true);
  std::int32_t enveloped = 0;
  // A count beyond the list is cut to its size; a negative count runs no case.
  const std::int32_t n = std::min<std::int32_t>(count, static_cast<std::int32_t>(cases.size()));
  for (std::int32_t k = 0; k < n; ++k) {
    if (!ComputeCase(job, results, state, ui, Combinations, cases[Length3D(k)])) continue;
    AccumulateForceEnvelopes3D(state);
    ++enveloped;
  }
  ui.SetWaitCursor(false);
  return enveloped;
}

void ComputeCaseStresses3D(const Job& job, const Results& results, TBeamEvaluation3D& state,
                           UserInterface& ui, StressEnvelopes3D& env) {
  // A place the driver does not report keeps -1e28 and 1e28, which cannot widen the stress
  // envelopes. Its unity check of 0 does take part in the unity bounds.
  env.MaxStressPerPlace3D.assign(Places3D, -1e28);
  env.MinStressPerPlace3D.assign(Places3D, 1e28);
  env.UnityPerPlace3D.assign(Places3D, 0.0);
  CheckAlongBeam3D(job, results, state, env.Checks, *env.Driver, ui, CurrentModalResults3D(),
                   env.GoverningCodes, [&](std::int32_t i, const TUnityAtPlace3D& out) {
                     const std::size_t k = Length3D(i);
                     if (k >= Places3D) return;
                     env.MaxStressPerPlace3D[k] = out.StressMax;
                     env.MinStressPerPlace3D[k] = out.StressMin;
                     env.UnityPerPlace3D[k] = out.Unity;
                   });
}

void ComputeStressEnvelopes3D(const Job& job, Results& results, TBeamEvaluation3D& state,
                              UserInterface& ui, const EnvelopeWindowState& window,
                              bool Combinations, std::int32_t Beam, StressEnvelopes3D& env) {
  Prepare(state, Beam);
  // Prepare has just set Plot3DValue to 200, so this gives 50; the lower bound of 3 matters only
  // for a smaller division count.
  state.SectionCount = std::max(3, std::min(50, state.Plot3DValue));
  // The array only grows here, and only for jobs with the stress calculation on.
  if (job.StressCalculation3D && state.GoverningBuckling.size() < Places3D)
    state.GoverningBuckling.resize(Places3D);
  env.EnvelopeMaxStress3D.assign(Places3D, -1e28);
  env.EnvelopeMinStress3D.assign(Places3D, 1e28);
  env.Unity.Start(Places3D);
  env.CasesEnveloped = 0;
  if (Beam < 1 || Beam > job.BeamCount) return;
  const std::int32_t count = EnvelopeListCount(window.CaseList, window.LastIndex);
  for (std::int32_t k = 0; k < count; ++k) {
    if (!ComputeCase(job, results, state, ui, Combinations, window.CaseList[Length3D(k)])) continue;
    ComputeCaseStresses3D(job, results, state, ui, env);
    // The per-place arrays hold one case only and are restarted by the next call, so they have to
    // be folded in here, before the loop goes on.
    for (std::size_t i = 0; i < Places3D; ++i) {
      if (env.MaxStressPerPlace3D[i] > env.EnvelopeMaxStress3D[i])
        env.EnvelopeMaxStress3D[i] = env.MaxStressPerPlace3D[i];
      if (env.MinStressPerPlace3D[i] < env.EnvelopeMinStress3D[i])
        env.EnvelopeMinStress3D[i] = env.MinStressPerPlace3D[i];
    }
    env.Unity.Widen(env.UnityPerPlace3D, Places3D);
    ++env.CasesEnveloped;
  }
}

}  // namespace quorv
