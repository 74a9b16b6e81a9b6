/*
 * Moves changeable 3D beams along the design list and solves the frame again with the new
 * sections. EvaluateBeamForDesign3D reduces a beam's cases to its largest unity, the kind of check
 * behind it and its largest moments; ChooseDesignSection3D turns these into one step up or down,
 * which ApplyEntry3D writes into the job. DesignSections3D takes at most one step per beam and
 * recalculates once, while OptimiseSections3D repeats until a pass changes nothing or the limit is
 * passed. Sections and results must stay paired, so a stopped optimisation puts back the sections
 * of the last solve.
 */
#include "design/design_passes_3d.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "engine3d/adjusted_beams_report_3d.h"
#include "engine3d/assemble_solve_3d.h"
#include "engine3d/band_system_3d.h"
#include "engine3d/earthquake_case_3d.h"
#include "engine3d/end_forces_3d.h"
#include "engine3d/moment_shape_3d.h"
#include "engine3d/result_store_3d.h"
#include "engine3d/results_report_3d.h"
#include "model/atomic_file.h"
#include "model/design_list_entry.h"
#include "model/finite_values.h"
#include "model/index_cast.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/remembering_user_interface.h"
#include "model/result_vectors.h"
#include "reports/output_viewer.h"

namespace quorv {

namespace {

// Only ever lengthens a vector, so the data of other beams survives a call with a smaller size.
template <class T>
void AtLeast(std::vector<T>& v, std::size_t n, const T& fill = T{}) {
  if (v.size() < n) v.resize(n, fill);
}

// List numbers start at 1. The last condition makes sure that an accepted entry can be read from
// DesignListProps3D without a further check.
bool Active3D(const TOntwerpOptie& d, std::int32_t l) {
  return PlainIndex(l) < d.DesignListActive.size() && d.DesignListActive[PlainIndex(l)] &&
         PlainIndex(l) < d.DesignListProps3D.size();
}

// 0 area, 1 first Y modulus, 2 first Z modulus.
double EntryValue3D(const TDesignListProps3D& e, int property) {
  return property == 0 ? e.Area : property == 1 ? e.WyAbove : e.WzAbove;
}
// Returns the same property of the beam that EntryValue3D returns of a list entry, so the two can
// be compared. A beam without stored values counts as 0.
double BeamValue3D(const Job& job, std::int32_t beam, int property) {
  const auto b = PlainIndex(beam - 1);
  if (property == 0)
    return b < job.BeamProps.PropertyRows.size() ? job.BeamProps.PropertyRows[b][Prop3Area] : 0.0;
  if (b >= job.BeamProps.Moduli3D.size()) return 0.0;
  // Index 0 holds the first Y modulus and index 2 the first Z modulus, in the order in which
  // ApplyEntry3D fills the row.
  return job.BeamProps.Moduli3D[b][property == 1 ? 0 : 2];
}

template <class T>
T ListValue3D(const std::vector<T>& v, std::int32_t l) {
  return PlainIndex(l) < v.size() ? v[PlainIndex(l)] : T{};
}

// The beam number must lie between 1 and BeamCount, since the vectors are lengthened to the beam
// count and not to the beam. The entry must have been accepted by Active3D.
void ApplyEntry3D(Job& job, std::int32_t beam, std::int32_t l) {
  TStEig& p = job.BeamProps;
  const TOntwerpOptie& d = job.DesignOption;
  const TDesignListProps3D& e = d.DesignListProps3D[PlainIndex(l)];
  const auto b = PlainIndex(beam - 1);
  const auto beams = PlainIndex(job.BeamCount);
  AtLeast(p.Descriptions, beams + 1);
  p.Descriptions[b] = ListValue3D(d.DesignListNames, l);
  AtLeast(p.PropertyRows, beams);
  PropertyRow& row = p.PropertyRows[b];
  row[Prop3Area] = e.Area;
  row[Prop3Ixx] = e.TorsionConstant;
  row[Prop3Warping] = e.WarpingConstant;
  row[Prop3Iyy] = e.Iy;
  row[Prop3Izz] = e.Iz;
  // The plastic/elastic ratios belong to the section too.
  row[Prop3WpWeY] = e.WpWeY;
  row[Prop3WpWeZ] = e.WpWeZ;
  AtLeast(p.Moduli3D, beams);
  // The order is fixed: BeamValue3D reads positions 0 and 2 of this row back as the current
  // moduli.
  p.Moduli3D[b] = {e.WyAbove, e.WyUnder, e.WzAbove, e.WzUnder, e.TorsionModulus};
  CopyDesignListShape(d.DesignListEC3Data, l, p, b, beams);
  AtLeast(p.AdjustedBeam, beams + 1);
  // The adjusted marks are indexed by beam number, unlike the rows above, which use beam - 1.
  p.AdjustedBeam[PlainIndex(beam)] = true;
}

// The kind of the governing check: 1 or 2 (normal force alone) selects
// by area. Eurocode 3 tells it by its cause (2: the normal force).
std::int32_t KindOf(const Job& job, const TUnityAtPlace3D& r) {
  if (job.ElasticStressCheck) return r.UnityCheckKind;
  // Any cause other than the normal force gives 0, which lets ChooseDesignSection3D decide by the
  // moments.
  return r.CodeA == 2 ? 2 : 0;
}

}  // namespace

// Works on the distribution that is already in `state`, so the beam and case must have been
// computed first. U and kind are overwritten, not accumulated.
void MaxUnityAlongBeam3D(const Job& job, const Results& results, TBeamEvaluation3D& state,
                         TPointChecks3D& checks, UnityAlongBeam3D& driver, UserInterface& ui,
                         const ModalResults3D& modal, std::vector<std::int32_t>& codes,
                         double& U, std::int32_t& kind) {
  U = 0.0;
  kind = 0;
  bool first = true;
  CheckAlongBeam3D(job, results, state, checks, driver, ui, modal, codes,
                   [&](std::int32_t, const TUnityAtPlace3D& r) {
                     // The kind of the first place with the largest unity governs.
                     if (first || r.Unity > U) kind = KindOf(job, r);
                     // Must come after the line that sets the kind, which compares with the
                     // maximum of the earlier places. Of equal unities the first place keeps its
                     // kind.
                     if (r.Unity > U) U = r.Unity;
                     first = false;
                   });
}

// Raises the two values passed in and never resets them, so calls for successive cases build up
// the maxima over all of them. The sign of a moment plays no part.
void MaxMomentsAlongBeam3D(const TBeamEvaluation3D& state, double& MaxMy, double& MaxMz) {
  const auto places = PlainIndex(std::max(state.DivisionCount, 0)) + 1;
  for (std::size_t i = 0; i < places; ++i) {
    // A line shorter than the number of places is read only as far as it goes.
    if (i < state.DistributionMy.size()) MaxMy = std::max(MaxMy, std::abs(state.DistributionMy[i]));
    if (i < state.DistributionMz.size()) MaxMz = std::max(MaxMz, std::abs(state.DistributionMz[i]));
  }
}

std::int32_t DesignDownwardLimit3D(std::int32_t entries, std::int32_t maxIterations) {
  return DesignReductionCap(entries, maxIterations);
}

void StartDesignRun3D(Job& job, TDesignRun3D& run, bool optimise) {
  // Also restores the starting extremes, which must be in place before the loop over the entries.
  run = {};
  run.Optimise = optimise;
  TOntwerpOptie& d = job.DesignOption;
  run.DownwardLimit = DesignDownwardLimit3D(d.DesignListCount, job.MaxDesignIterations);
  // Indexed by beam number, so one longer than the beam count. ChooseDesignSection3D relies on
  // this size for WentUp and DownwardSteps, which it does not lengthen itself.
  const auto size = PlainIndex(std::max(job.BeamCount, 0)) + 1;
  job.BeamProps.AdjustedBeam.assign(size, false);
  for (auto& flags : d.DesignAtLimitFlags) flags.assign(size, false);
  run.WentUp.assign(size, false);
  run.DownwardSteps.assign(size, 0);
  for (std::int32_t l = 1; l <= d.DesignListCount; ++l) {
    // Only active entries count, so a beam is "at the limit" when no stronger or weaker section
    // can be chosen for it.
    if (!Active3D(d, l)) continue;
    const TDesignListProps3D& e = d.DesignListProps3D[PlainIndex(l)];
    run.MinArea = std::min(run.MinArea, e.Area);
    run.MaxArea = std::max(run.MaxArea, e.Area);
    run.MinWy = std::min(run.MinWy, e.WyAbove);
    run.MaxWy = std::max(run.MaxWy, e.WyAbove);
    run.MinWz = std::min(run.MinWz, e.WzAbove);
    run.MaxWz = std::max(run.MaxWz, e.WzAbove);
  }
}

TBeamDesignValues3D EvaluateBeamForDesign3D(Job& job, Results& results, TBeamEvaluation3D& state,
                                            TPointChecks3D& checks, UnityAlongBeam3D& driver,
                                            UserInterface& ui, const ModalResults3D& modal,
                                            std::int32_t beam) {
  TBeamDesignValues3D v;
  std::vector<std::int32_t> codes;
  const auto one = [&](std::int32_t caseIndex, bool base) {
    // A case without a computed distribution is skipped entirely and adds neither moments nor a
    // unity.
    if (!ComputeBeamForceDistribution3D(job, results, state, ui, beam, caseIndex, base, false))
      return;
    // The moments are collected over all cases, so the largest My and Mz may come from other cases
    // than the governing unity.
    MaxMomentsAlongBeam3D(state, v.MaxMy, v.MaxMz);
    double U = 0.0;
    std::int32_t kind = 0;
    MaxUnityAlongBeam3D(job, results, state, checks, driver, ui, modal, codes, U, kind);
    // Kind always belongs to the case with the largest unity; on a tie the earlier case keeps it,
    // base cases before combinations.
    if (U > v.U) {
      v.U = U;
      v.Kind = kind;
    }
  };
  for (std::int32_t c = 1; c <= job.BaseCaseCount; ++c) one(c - 1, true);
  for (std::int32_t c = 1; c <= job.CombinationCount; ++c) one(c - 1, false);
  return v;
}

bool ChooseDesignSection3D(Job& job, TDesignRun3D& run, std::int32_t beam,
                           const TBeamDesignValues3D& v) {
  TOntwerpOptie& d = job.DesignOption;
  // A governing normal force selects by area, otherwise the axis with the larger moment decides.
  // Kind 0 with My 40 and Mz 15 gives property 1, the Y modulus; equal moments give property 2.
  const int property = v.Kind == 1 || v.Kind == 2 ? 0 : v.MaxMy > v.MaxMz ? 1 : 2;
  const double current = BeamValue3D(job, beam, property);
  const auto b = PlainIndex(beam);
  bool up = false;
  std::int32_t chosen = 0;
  if (v.U > 1.0) {
    double best = 1e28;
    for (std::int32_t l = 1; l <= d.DesignListCount; ++l) {
      if (!Active3D(d, l)) continue;
      const double x = EntryValue3D(d.DesignListProps3D[PlainIndex(l)], property);
      // Looks for the nearest stronger entry. With a current value of 120 and entries 200, 150 and
      // 100, first 200 and then 150 is kept, and 100 is passed over.
      if (x > current && x < best) {
        best = x;
        chosen = l;
      }
    }
    up = true;
    // Set only when an entry was found. From then on this run does not reduce the beam again,
    // which stops it from going back and forth between two sections.
    if (chosen > 0) run.WentUp[b] = true;
  } else if (d.SmallerBeamsToo && v.U < 0.98 && !run.WentUp[b] &&
             (!run.Optimise || run.DownwardSteps[b] < run.DownwardLimit)) {
    // Between 0.98 and 1.0 the section stays as it is. Starting at 0 means that an entry without a
    // positive value is never chosen.
    double best = 0.0;
    for (std::int32_t l = 1; l <= d.DesignListCount; ++l) {
      if (!Active3D(d, l)) continue;
      const double x = EntryValue3D(d.DesignListProps3D[PlainIndex(l)], property);
      if (x < current && x > best) {
        best = x;
        chosen = l;
      }
    }
    // Only the optimising run counts its reductions, because only there the limit is applied.
    if (chosen > 0 && run.Optimise) ++run.DownwardSteps[b];
  }
  // Leaves the job, the marks and DesignChanged untouched, and tells the caller that this beam is
  // finished for now.
  if (chosen == 0) return false;

  ApplyEntry3D(job, beam, chosen);
  run.DesignChanged = true;
  const double x = EntryValue3D(d.DesignListProps3D[PlainIndex(chosen)], property);
  // Flags 0/1 weakest/strongest by area, 2/3 by Wy, 4/5 by Wz.
  const std::size_t weakest = PlainIndex(2 * property), strongest = weakest + 1;
  // The extreme in the direction of the step: the strongest entry when going up, the weakest when
  // going down.
  const double extreme = property == 0 ? (up ? run.MaxArea : run.MinArea)
                         : property == 1 ? (up ? run.MaxWy : run.MinWy)
                                         : (up ? run.MaxWz : run.MinWz);
  const std::size_t flag = up ? strongest : weakest, opposite = up ? weakest : strongest;
  for (auto& flags : d.DesignAtLimitFlags) AtLeast(flags, b + 1);
  // Exact equality works because the extremes were copied from the entries themselves. For the Y
  // modulus a step up to the strongest entry sets flag 3 and clears flag 2.
  if (x == extreme) {
    d.DesignAtLimitFlags[flag][b] = true;
    d.DesignAtLimitFlags[opposite][b] = false;
  } else {
    d.DesignAtLimitFlags[flag][b] = false;
  }
  return true;
}

namespace {

// The stages of a recalculation, stopping at the first that fails; `report`
// adds the results report with its end (else the combinations are formed
// silently). False with `reason` on a failure.
bool Recalculate3D(Job& job, ProgramState& state, UserInterface& ui, const std::string& file,
                 bool report, const ResultStages3D& stages, std::string& reason) {
  Results& r = state.results;
  RememberingUserInterface remember(ui);
  // Cleared first, because the stages below report through this flag as well as through their
  // return value, and an old error would stop the chain at once.
  r.Engine3D.Err = false;
  InitResultArrays3D(job, r, remember);
  // The `&&` chain keeps the order of the stages and skips the solving when the size check has
  // failed.
  bool ok = !r.Engine3D.Err && CheckSystemMatrixSize3D(job, r, remember) && !r.Engine3D.Err &&
            AssembleAndSolve3D(job, r, remember) && !r.Engine3D.Err;
  // New sections can overflow where the old ones did not: the same check as
  // the first run's, or the passes would judge infinities and NaN.
  if (ok && !ResultsAreFinite3D(job, r)) {
    remember.Show(MessageKind::Error, TextResultsNotFinite, Text(TextResultsNotFinite));
    ok = false;
  }
  if (!ok) {
    reason = remember.lastError;
    return false;
  }
  // The earthquake case cannot be recomputed here: it gets back the modal
  // response the run started from.
  if (!report) {
    CombineLoadCases3D(job, r, remember);
    PlaceEarthquakeCase3D(job, r);
    return true;
  }
  // Uses the modal results handed in with the stages, or the current ones when there are none.
  const ModalResults3D& modal = stages.Modal ? *stages.Modal : CurrentModalResults3D();
  PlaceEarthquakeCase3D(job, r);
  if (!WriteResultsReport3D(job, state, remember, file, true, modal)) {
    reason = remember.lastError;
    return false;
  }
  // The run's report is put in place whole before it is shown.
  PublishStagedOutput(file);
  if (stages.ShowOutputFile)
    stages.ShowOutputFile(job, state, ui, file);
  else
    ShowOutputFile(job, state, ui, file);
  return true;
}

// The end of a run that stops before its final report.
void EndStoppedRun(const Job& job, const std::string& file, const std::string& reason) {
  WriteDesignRunEnd3D(job, file, reason);
}

// What ApplyEntry and the run's marks change in the copy, as it was when
// the results were solved.
struct SolvedSections {
  // Copies all beam properties, the adjusted marks included, so putting them back also undoes
  // those marks.
  explicit SolvedSections(const Job& job)
      : props(job.BeamProps), limits(job.DesignOption.DesignAtLimitFlags) {}
  void PutBack(Job& job) const {
    job.BeamProps = props;
    job.DesignOption.DesignAtLimitFlags = limits;
  }
  TStEig props;
  decltype(TOntwerpOptie::DesignAtLimitFlags) limits;
};

// Kept outside the loops so that all beams and passes share one state and one set of checks.
struct Evaluator {
  TBeamEvaluation3D state;
  TPointChecks3D checks;
  UnityAlongBeam3D driver;
};

}  // namespace

void DesignSections3D(Job& job, ProgramState& state, UserInterface& ui,
                      const std::string& OutputFile, bool& Err, const ResultStages3D& stages) {
  Results& r = state.results;
  const ModalResults3D& modal = stages.Modal ? *stages.Modal : CurrentModalResults3D();
  TDesignRun3D run;
  StartDesignRun3D(job, run, false);
  Evaluator e;
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    if (!(PlainIndex(b) < job.BeamProps.DesignChangeable.size() &&
          job.BeamProps.DesignChangeable[PlainIndex(b)]))
      continue;
    const TBeamDesignValues3D v =
        EvaluateBeamForDesign3D(job, r, e.state, e.checks, e.driver, ui, modal, b);
    // The result is not needed: each beam gets one step against the first forces, and
    // run.DesignChanged remembers whether any beam moved.
    ChooseDesignSection3D(job, run, b, v);
  }
  r.Engine3D.DesignChanged = run.DesignChanged;
  TAdjustedBeamsReport3D what;
  what.DesignChanged = run.DesignChanged;
  what.Iterative = false;
  what.Iterations = 0;
  what.EarthquakeKept = job.Earthquake.SwitchedOn;
  if (!WriteAdjustedBeamsReport3D(job, state, ui, OutputFile, what, stages)) {
    Err = true;
    return;
  }
  // The first results still fit the sections, and no second calculation is needed.
  if (!run.DesignChanged) return;
  std::string reason;
  if (!Recalculate3D(job, state, ui, OutputFile, true, stages, reason)) {
    Err = true;
    EndStoppedRun(job, OutputFile, reason);
  }
}

void OptimiseSections3D(Job& job, ProgramState& state, UserInterface& ui,
                        const std::string& OutputFile, bool& Err, const ResultStages3D& stages) {
  Results& r = state.results;
  const ModalResults3D& modal = stages.Modal ? *stages.Modal : CurrentModalResults3D();
  ui.ShowDesignLoopRunning();
  TDesignRun3D run;
  // Must precede the copy below, so that a stop before the first recalculation puts back cleared
  // marks and not those of an earlier run.
  StartDesignRun3D(job, run, true);
  // The sections the results were last solved with: a stop puts them back,
  // so that the copy the results keep never pairs a new section with the
  // forces of an old one.
  SolvedSections solved{job};
  // `fileEnded` tells that the output file already has its ending, so that it is not written
  // twice.
  const auto stopped = [&](bool fileEnded) {
    ui.Show(MessageKind::Information, 2495, Text(2495));
    solved.PutBack(job);
    job.CalculationAborted = true;
    if (!fileEnded) EndStoppedRun(job, OutputFile, Text(2495));
  };
  Evaluator e;
  std::int32_t pass = 0;
  bool stop = false;
  while (!stop) {
    bool changedThisPass = false;
    for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
      // Repeats evaluation and choice for one beam against unchanged end forces until no entry is
      // chosen, with 251 rounds as the upper bound.
      for (int evaluation = 0; evaluation < 251; ++evaluation) {
        if (!(PlainIndex(b) < job.BeamProps.DesignChangeable.size() &&
              job.BeamProps.DesignChangeable[PlainIndex(b)]))
          break;
        const TBeamDesignValues3D v =
            EvaluateBeamForDesign3D(job, r, e.state, e.checks, e.driver, ui, modal, b);
        if (!ChooseDesignSection3D(job, run, b, v)) break;
        changedThisPass = true;
      }
    }
    ++pass;
    r.Engine3D.DesignChanged = run.DesignChanged;
    // With a limit of 5 the loop ends at pass 6 at the latest. The sections chosen in that last
    // pass are solved by the recalculation after the loop.
    stop = !run.DesignChanged || job.MaxDesignIterations < pass || !changedThisPass;
    if (job.MaxDesignIterations < pass) {
      ui.WarningBeep();
      ui.Show(MessageKind::Warning, 2492,
              Text(2492) + FormatInt(job.MaxDesignIterations) + Text(2493));
    }
    if (stop) {
      // A stop now comes before the block: it would list sections that
      // are never calculated.
      if (run.DesignChanged && ui.StopRequested()) {
        stopped(false);
        return;
      }
      TAdjustedBeamsReport3D what;
      what.DesignChanged = run.DesignChanged;
      what.Iterative = true;
      what.Iterations = pass;
      what.EarthquakeKept = job.Earthquake.SwitchedOn;
      if (!WriteAdjustedBeamsReport3D(job, state, ui, OutputFile, what, stages)) {
        Err = true;
        return;
      }
      // Without changes the adjusted-beams block has already ended the file.
      if (!run.DesignChanged && ui.StopRequested()) {
        stopped(true);
        return;
      }
    } else {
      if (run.DesignChanged) {
        std::string reason;
        // An intermediate solve without a report; it gives the next pass the forces that belong to
        // the new sections.
        if (!Recalculate3D(job, state, ui, OutputFile, false, stages, reason)) {
          Err = true;
          EndStoppedRun(job, OutputFile, reason);
          return;
        }
        // Taken only after a successful solve and before the question whether to stop, so a stop
        // right here keeps the sections just calculated.
        solved = SolvedSections{job};
      }
      if (ui.StopRequested()) {
        stopped(false);
        return;
      }
    }
    ui.AppendLog("******");
    ui.AppendLog(Text(2494) + FormatInt(pass));
    ui.ShowDesignIteration(pass);
  }
  // Nothing was changed in the whole run, so the first results remain valid and the file has
  // already been ended.
  if (!run.DesignChanged) return;
  std::string reason;
  // Solves the final sections once more, now with the full results report. A failure ends the file
  // with the reason instead.
  if (!Recalculate3D(job, state, ui, OutputFile, true, stages, reason)) {
    Err = true;
    EndStoppedRun(job, OutputFile, reason);
  }
}

}  // namespace quorv
