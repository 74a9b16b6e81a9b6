/*
 * Builds, for one beam of a 2D job, the largest and smallest values at equally spaced places over
 * a list of cases. ComputeEnvelopes2D starts the envelope lines, then sets each case in the shared
 * evaluation state, has ComputeCase2D evaluate it and widens the lines with the outcome. The
 * beam's kind decides which check runs at a place. Beam, case and position travel through
 * state.Work, so they have to be set before the calls that work on them.
 */
#include "diagrams/envelopes_2d.h"

#include <algorithm>

#include "engine2d/beam_result_store_2d.h"
#include "model/beam_properties.h"
#include "model/beam_section_2d.h"

namespace quorv {

namespace {

constexpr std::int32_t Divisions = 200;
// 200 divisions have 201 places, since both beam ends count.
constexpr std::size_t Places = Divisions + 1;

// Makes a signed number usable as an index by raising negatives to 0. Beam 0 would thus land on
// the first row, which is why callers also test beam >= 1 or an upper bound.
std::size_t Length(std::int64_t i) { return i > 0 ? static_cast<std::size_t>(i) : 0; }

template <typename V>
bool FlagAt(const V& v, std::int64_t i) {
  return i >= 0 && static_cast<std::size_t>(i) < v.size() && v[static_cast<std::size_t>(i)];
}

PropertyRow RowOf(const Job& job, std::int32_t beam) {
  const auto& rows = job.BeamProps.PropertyRows;
  // Beams are numbered from 1 and rows from 0. A beam without a row gets a default one instead of
  // a read past the end.
  return beam >= 1 && Length(beam - 1) < rows.size() ? rows[Length(beam - 1)] : PropertyRow{};
}

void Zero(TKrachtsverdeling& v) { v.assign(Places, 0.0); }

bool ThreadLike(const Job& job, std::int32_t beam) {
  const auto& threads = job.BeamProps.ThreadBeams;
  // The job's switch and the beam's own flag must both be set. ComputeCase2D then leaves bending
  // out of the beam's elastic stresses.
  return job.ThreadBeamsOn && beam >= 1 && Length(beam - 1) < threads.size() &&
         threads[Length(beam - 1)].IsThread;
}

}  // namespace

void TEnvelopeLine::Start(std::size_t places) {
  // The limits start crossed over, so the first case widened sets both. A line that no case
  // reached keeps Max below Min.
  Max.assign(places, -1e28);
  Min.assign(places, 1e28);
}

void TEnvelopeLine::Widen(const TKrachtsverdeling& values, std::size_t places) {
  // The shortest of the lengths wins; places beyond it keep their limits. A NaN fails both
  // comparisons and leaves its place unchanged.
  const std::size_t n = std::min({places, values.size(), Max.size(), Min.size()});
  for (std::size_t i = 0; i < n; ++i) {
    if (values[i] > Max[i]) Max[i] = values[i];
    if (values[i] < Min[i]) Min[i] = values[i];
  }
}

void WidenShear2D(TEnvelopeLine& line, const TBeamEvaluation2D& state, std::size_t places) {
  line.Widen(state.DistributionV, places);
  const std::size_t n = std::min({places, line.Max.size(), line.Min.size()});
  for (std::size_t i = 0; i < n; ++i) {
    // Shear has a second value at a place, and both must count: 12 on one side and -8 on the other
    // widen the place to at least -8 .. 12.
    const double v = ShearOtherSide2D(state, i);
    if (v > line.Max[i]) line.Max[i] = v;
    if (v < line.Min[i]) line.Min[i] = v;
  }
}

EnvelopeBeamKind2D EnvelopeBeamKindOf2D(const Job& job, std::int32_t beam) {
  const auto& props = job.BeamProps;
  // A beam without a flag counts as prismatic, as the checks count it.
  const bool prismatic = Length(beam) >= props.Prismatic.size() || props.Prismatic[Length(beam)];
  // Concrete is only found among beams that are not prismatic, and only while the reinforcement
  // calculation is on; the rest of them are tapered.
  if (!prismatic)
    return job.ReinforcementCalc && FlagAt(props.ConcreteBeam, beam - 1)
               ? EnvelopeBeamKind2D::Concrete
               : EnvelopeBeamKind2D::Tapered;
  const PropertyRow row = RowOf(job, beam);
  // Both moduli must be positive. With one of them at 0 the beam gets no stresses or unity values,
  // only its force envelopes.
  return row[PropModulusAbove] > 0.0 && row[PropModulusUnder] > 0.0
             ? EnvelopeBeamKind2D::Prismatic
             : EnvelopeBeamKind2D::WithoutModuli;
}

void ComputeCase2D(const Job& job, Results& results, TBeamEvaluation2D& state,
                   BeamPointChecks2D& checks, UserInterface& ui, BeamEnvelopes2D& env) {
  // The caller has to set the beam and the shown case in state first; the distributions read below
  // come from this evaluation.
  const std::int32_t beam = state.Work.CurBeam;
  FillBeamResultStore2D(job, results, ui);
  EvaluateBeamCase2D(job, results, state, ui, beam, true, true);
  // Every per-case value starts at 0, so no place keeps a value of an
  // earlier case, beam or paint.
  for (TKrachtsverdeling* v : {&env.StressAbovePerPlace2D, &env.StressUnderPerPlace2D,
                               &env.UnityPerPlace2D, &env.ReinfAbovePerPlace2D,
                               &env.ReinfUnderPerPlace2D})
    Zero(*v);
  if (env.Marks.size() < Places) env.Marks.resize(Places);
  std::fill_n(env.Marks.begin(), Places, TKnikKipMaatgevend{});
  // Too short a distribution ends the case with its per-place values at 0. The caller still widens
  // with them and counts the case.
  if (state.DistributionN.size() < Places || state.DistributionV.size() < Places ||
      state.DistributionM.size() < Places)
    return;

  const PropertyRow row = RowOf(job, beam);
  const double L = state.Work.BeamLength;
  const BeamSection2D section = BeamSection2D::Of(job, beam, L);
  const EnvelopeBeamKind2D kind = EnvelopeBeamKindOf2D(job, beam);
  // The shifted moment lines cover the whole beam, so they are made once per case, before
  // CalcReinforcement2D takes them at each place.
  if (kind == EnvelopeBeamKind2D::Concrete) {
    if (state.DiagPlot.size() < Places) state.DiagPlot.resize(Places, 0.0);
    checks.ShiftedMomentLines2D(job, state, beam, state.DistributionM, state.DistributionV, L,
                                state.DiagExtra1, state.DiagExtra2, state.DiagPlot);
  }
  // The shape belongs to the whole moment line and is found once per case. It stays blank without
  // the EC3 buckling check.
  char shape = ' ';
  if (job.BucklingCheckEC3) checks.ClassifyDistributionShape(job, Divisions, state.DistributionM, shape);
  const bool elastic = job.ElasticStressCheck;
  const bool thread = ThreadLike(job, beam);
  const auto& reinforcementRows = job.BeamProps.ReinforcementRows;
  const ReinforcementRow reinforcement = Length(beam - 1) < reinforcementRows.size()
                                             ? reinforcementRows[Length(beam - 1)]
                                             : ReinforcementRow{};
  state.Work.DiagramStep = L / Divisions;
  for (std::int32_t i = 0; i <= Divisions; ++i) {
    const std::size_t k = Length(i);
    // Multiplying instead of adding up steps keeps rounding errors from growing along the beam. A
    // length of 6 has steps of 0.03, so place 100 lies at 3.
    state.Work.DiagramX = i * state.Work.DiagramStep;
    const double N = state.DistributionN[k], V = state.DistributionV[k], M = state.DistributionM[k];
    const double h = section.HeightBySlope(state.Work.DiagramX);
    TPointCheck2D r;
    switch (kind) {
      case EnvelopeBeamKind2D::Concrete: {
        TReinforcementAtPoint2D out;
        // When the check returns false, both reinforcement values of this place stay 0.
        if (checks.CalcReinforcement2D(job, state, i, state.DiagExtra1, state.DiagExtra2,
                                       reinforcement[1], reinforcement[2], N, state.DiagPlot,
                                       reinforcement[3], reinforcement[4], h, section.Width(),
                                       out)) {
          env.ReinfAbovePerPlace2D[k] = out.Reinforcement1;
          env.ReinfUnderPerPlace2D[k] = out.Reinforcement2;
        }
        break;
      }
      case EnvelopeBeamKind2D::Tapered: {
        // Section modulus of a rectangle, taken from the height at this place because the beam
        // tapers: width 100 and height 300 give 1,500,000. The negated tests below also stop a
        // NaN.
        const double W = section.Width() * h * h / 6.0;
        // A section without height or width has no stresses to judge.
        if (!(W > 0.0) || !(h > 0.0)) break;
        if (elastic) {
          if (!checks.StressesAtPoint2D(job, state, beam, N, M, W, h, r)) break;
          // Bending is subtracted above and added under: a normal stress of 2 with a bending
          // stress of 5 gives -3 above and 7 under.
          env.StressAbovePerPlace2D[k] = thread ? r.SigmaN : r.SigmaN - r.SigmaM;
          env.StressUnderPerPlace2D[k] = thread ? r.SigmaN : r.SigmaN + r.SigmaM;
          env.UnityPerPlace2D[k] = r.Unity;
        } else if (checks.PlasticCheckTaperedPoint2D(job, state, beam, h, W, M, N, V, r)) {
          env.UnityPerPlace2D[k] = r.Unity;
        }
        break;
      }
      case EnvelopeBeamKind2D::Prismatic:
        if (elastic) {
          // Unlike the tapered case, the two sides have their own moduli, so the bending stresses
          // above and under can differ in size.
          if (!checks.UnityCheckAtPoint2D(job, state, beam, i, section.Area(),
                                          row[PropModulusAbove], row[PropModulusUnder], M, N,
                                          env.Marks, r))
            break;
          env.StressAbovePerPlace2D[k] = thread ? r.SigmaN : r.SigmaN - r.SigmaAbove;
          env.StressUnderPerPlace2D[k] = thread ? r.SigmaN : r.SigmaN + r.SigmaUnder;
          // Without the elastic check only the unity value is filled; the stresses stay 0 and are
          // not enveloped.
          env.UnityPerPlace2D[k] = r.Unity;
        } else if (checks.UnityCheckEC3Point(job, state, beam, i, M, N, V, shape, env.Marks, r)) {
          env.UnityPerPlace2D[k] = r.Unity;
        }
        break;
      case EnvelopeBeamKind2D::WithoutModuli:
        break;
    }
  }
}

void ComputeEnvelopes2D(const Job& job, Results& results, TBeamEvaluation2D& state,
                        BeamPointChecks2D& checks, UserInterface& ui,
                        const EnvelopeWindowState& window, bool Combinations, std::int32_t Beam,
                        BeamEnvelopes2D& env) {
  state.DivisionCount = Divisions;
  // Raised to 200 if lower; a larger value is kept.
  state.Plot3DValue = std::max(state.Plot3DValue, Divisions);
  state.Work.CurBeam = Beam;
  env.Kind = EnvelopeBeamKindOf2D(job, Beam);
  env.Stresses = job.ElasticStressCheck;
  env.Reinforcement = env.Kind == EnvelopeBeamKind2D::Concrete;
  env.CasesEnveloped = 0;
  for (TEnvelopeLine* e : {&env.N, &env.V, &env.M, &env.Unity}) e->Start(Places);
  // Lines the job does not use are not restarted and may hold values of an earlier beam, so
  // Stresses and Reinforcement must be tested before reading them.
  for (TEnvelopeLine* e : {&env.StressAbove, &env.StressUnder})
    if (env.Stresses) e->Start(Places);
  for (TEnvelopeLine* e : {&env.ReinfAbove, &env.ReinfUnder})
    if (env.Reinforcement) e->Start(Places);
  // An unknown beam leaves with its lines started and CasesEnveloped at 0, before the wait cursor
  // is switched on.
  if (Beam < 1 || Beam > job.BeamCount) return;

  ui.SetWaitCursor(true);
  const std::int32_t cases = Combinations ? job.CombinationCount : job.BaseCaseCount;
  const std::int32_t count = EnvelopeListCount(window.CaseList, window.LastIndex);
  for (std::int32_t k = 0; k < count; ++k) {
    const std::int32_t c = EnvelopeCaseOf(window.CaseList[Length(k)]);
    // A number above the job's count is skipped and not counted: with 4 cases, the list 1 to 5
    // leaves CasesEnveloped at 4.
    if (c > cases) continue;
    // The kind, the 1-based case number and its 0-based index must agree before ComputeCase2D
    // runs; case 3 has index 2.
    state.Work.ShowBaseCases = !Combinations;
    (Combinations ? state.Work.ShownCombination : state.Work.ShownBaseCase) = c;
    state.LoadCaseIndex = c - 1;
    ComputeCase2D(job, results, state, checks, ui, env);
    // Widening has to follow each case at once, because the next one overwrites the distributions
    // and per-place values.
    env.N.Widen(state.DistributionN, Places);
    WidenShear2D(env.V, state, Places);
    env.M.Widen(state.DistributionM, Places);
    // A place without a check result contributes its 0, so the unity limits there include 0.
    env.Unity.Widen(env.UnityPerPlace2D, Places);
    if (env.Stresses) {
      env.StressAbove.Widen(env.StressAbovePerPlace2D, Places);
      env.StressUnder.Widen(env.StressUnderPerPlace2D, Places);
    }
    if (env.Reinforcement) {
      env.ReinfAbove.Widen(env.ReinfAbovePerPlace2D, Places);
      env.ReinfUnder.Widen(env.ReinfUnderPerPlace2D, Places);
    }
    ++env.CasesEnveloped;
  }
  ui.SetWaitCursor(false);
}

}  // namespace quorv
