/*
 * Moves the changeable beams of a 2D frame along the design list and solves the frame again with
 * the new sections. Both entry routines begin with StartDesignRun2D, which clears the marks and
 * gathers the extremes that ChooseDesignSection2D compares with. AdjustBeam alternates evaluation
 * and choice until no entry is chosen, and Recalculate then renews the forces. The marks in
 * TDesignRun2D last through all iterations of a run, so a beam once enlarged is not reduced again.
 * Beam and list numbers start at 1: property rows are indexed by beam - 1, flags by the beam
 * number itself.
 */
#include "design/design_passes_2d.h"

#include <algorithm>
#include <cstddef>

#include "design/adjusted_beams_report_2d.h"
#include "engine2d/compute_beam_2d.h"
#include "engine2d/load_vectors_2d.h"
#include "model/beam_section_2d.h"
#include "model/calculation_log.h"
#include "model/design_list_entry.h"
#include "model/index_cast.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/remembering_user_interface.h"
#include "model/result_vectors.h"

namespace quorv {

namespace {

// A negative index or one past the end reads as false, so a short or empty vector means "not set".
bool FlagAt(const std::vector<bool>& v, std::int32_t i) {
  return i >= 0 && PlainIndex(i) < v.size() && v[PlainIndex(i)];
}

template <class T>
void SetAt(std::vector<T>& v, std::size_t i, const T& value) {
  // Entries between the old end and the new index get the type's default value.
  if (v.size() <= i) v.resize(i + 1);
  v[i] = value;
}

// An entry counts only when it is switched on and has a properties row, so callers may index
// DesignListProps2D with l afterwards without another check.
bool Active(const TOntwerpOptie& d, std::int32_t l) {
  return FlagAt(d.DesignListActive, l) && PlainIndex(l) < d.DesignListProps2D.size();
}

// Codes 1 and 2 (a normal force alone governs) choose by area, every other
// code by the modulus above.
bool ByArea(std::int32_t code) { return code == 1 || code == 2; }

double EntryValue(const TDesignListProps2D& e, bool byArea) {
  return byArea ? e.Area : e.ModulusAbove;
}

double BeamValue(const Job& job, std::int32_t beam, bool byArea) {
  const auto b = PlainIndex(beam - 1);
  // A beam without a property row counts as 0, so when it needs enlarging the smallest positive
  // active entry is chosen.
  if (b >= job.BeamProps.PropertyRows.size()) return 0.0;
  return byArea ? BeamSection2D::Of(job, beam).Area()
                : job.BeamProps.PropertyRows[b][PropModulusAbove];
}

template <class T>
T ListValue(const std::vector<T>& v, std::int32_t i) {
  return i >= 0 && PlainIndex(i) < v.size() ? v[PlainIndex(i)] : T{};
}

// The caller must pass an l that Active accepted, since the properties row is read without a
// check.
void ApplyEntry(Job& job, std::int32_t beam, std::int32_t l) {
  TStEig& p = job.BeamProps;
  const TOntwerpOptie& d = job.DesignOption;
  const TDesignListProps2D& e = d.DesignListProps2D[PlainIndex(l)];
  const auto b = PlainIndex(beam - 1);
  // The larger of the two guarantees that the beam's own row exists after the resize, even for a
  // beam number above BeamCount.
  const auto beams = PlainIndex(std::max(job.BeamCount, beam));
  SetAt(p.Descriptions, b, ListValue(d.DesignListNames, l));
  if (p.PropertyRows.size() < beams) p.PropertyRows.resize(beams);
  PropertyRow& row = p.PropertyRows[b];
  row[PropVi] = e.Area;
  row[PropVj] = e.Inertia;
  row[PropModulusAbove] = e.ModulusAbove;
  row[PropModulusUnder] = e.ModulusUnder;
  // The plastic/elastic ratio and the Eurocode 3 shape belong to the
  // section: kept from the old one, the check would judge the new area and
  // moduli by the old section's class, shear area and torsion constants.
  row[PropWpWe] = e.WpWe;
  CopyDesignListShape(d.DesignListEC3Data, l, p, b, beams);
  TKnikEnKip2D& k = job.Buckling2D;
  // The timber inertias are read at l - 1, the names and properties at l: entry 3 takes its
  // inertias from index 2 and its name from index 3.
  if (job.TimberCheckEC5) {
    SetAt(k.InertiaOutOfPlane, b, ListValue(k.DesignListTimberInertia[1], l - 1));
    SetAt(k.TimberTorsionInertia, b, ListValue(k.DesignListTimberInertia[0], l - 1));
  } else {
    SetAt(k.InertiaOutOfPlane, b, e.InertiaOutOfPlane);
  }
  SetAt<bool>(p.AdjustedBeam, PlainIndex(beam), true);
}

}  // namespace

// Reads the force lines that ComputeBeam2D left in State, so that call must come first, for the
// same beam.
TBeamUnity2D BeamUnityEvaluator2D::UnityCheckAlongBeam2D(const Job& job, std::int32_t beam) {
  TBeamEvaluation2D& s = State;
  TBeamUnity2D u;
  u.Unity = 0.0;
  const std::int32_t n = s.DivisionCount;
  // Without divisions or a property row the answer is unity 0 with the default code 3.
  if (n < 1 || beam < 1 || PlainIndex(beam - 1) >= job.BeamProps.PropertyRows.size()) return u;
  const PropertyRow& row = job.BeamProps.PropertyRows[PlainIndex(beam - 1)];
  // The design option changes prismatic beams only.
  const BeamSection2D section = BeamSection2D::Of(job, beam);
  const bool elastic = job.ElasticStressCheck;
  // A beam of n divisions has n + 1 places, both ends included, and starts each case with empty
  // marks.
  s.BucklingMarks.assign(PlainIndex(n) + 1, TKnikKipMaatgevend{});
  char shape = ' ';
  // The shape describes the whole moment line, so it is determined once before the loop and handed
  // to every place.
  if (!elastic && job.BucklingCheckEC3) Checks.ClassifyDistributionShape(job, n, s.DistributionM, shape);
  s.Work.DiagramStep = s.Work.BeamLength / n;
  bool first = true;
  for (std::int32_t i = 0; i <= n; ++i) {
    s.Work.DiagramX = i * s.Work.DiagramStep;
    const std::size_t k = PlainIndex(i);
    const double N = s.DistributionN[k], V = s.DistributionV[k], M = s.DistributionM[k];
    TPointCheck2D r;
    std::int32_t code = 3;
    if (elastic) {
      Checks.UnityCheckAtPoint2D(job, s, beam, i, section.Area(), row[PropModulusAbove],
                                 row[PropModulusUnder], M, N, s.BucklingMarks, r);
    } else {
      Checks.UnityCheckEC3Point(job, s, beam, i, M, N, V, shape, s.BucklingMarks, r);
      code = r.UnityCheckKind;
    }
    // The check that gives the largest value chooses between area and
    // modulus, not the one of the last place.
    if (first || r.Unity > u.Unity) u.Code = code;
    // This must follow the code line above, which still compares with the old maximum. With
    // unities 0.4, 0.9 and 0.9 the code comes from the second place; `first` makes sure a code is
    // taken even when no place rises above 0.
    if (r.Unity > u.Unity) u.Unity = r.Unity;
    first = false;
  }
  return u;
}

TBeamUnity2D BeamUnityEvaluator2D::MaxUnityCheckOfBeam2D(const Job& job, Results& results,
                                                         UserInterface& ui, std::int32_t beam) {
  TBeamUnity2D largest;
  // Base cases and combinations each have their own zero-based index; `base` tells which of the
  // two is meant.
  const auto one = [&](std::int32_t caseIndex, bool base) {
    ComputeBeam2D(job, results, State, ui, beam, caseIndex, base, /*Draw=*/true, 0.0, 0.0, 0.0);
    const TBeamUnity2D u = UnityCheckAlongBeam2D(job, beam);
    // Of two cases with equal unity the earlier one keeps its code. UnityCheckAlongBeam2D returns
    // at least 0, so the first case replaces the starting -1e28.
    if (u.Unity > largest.Unity) largest = u;
  };
  for (std::int32_t c = 1; c <= job.BaseCaseCount; ++c) one(c - 1, true);
  for (std::int32_t c = 1; c <= job.CombinationCount; ++c) one(c - 1, false);
  return largest;
}

void StartDesignRun2D(Job& job, TDesignRun2D& run, bool optimise) {
  // The reset also puts the extremes back to 1e28 and -1e28, so that the first active entry below
  // sets both the minimum and the maximum.
  run = {};
  run.Optimise = optimise;
  TOntwerpOptie& d = job.DesignOption;
  run.ReductionCap = DesignReductionCap(d.DesignListCount, job.MaxDesignIterations);
  // One more than the beam count, because these vectors are indexed by beam number and index 0
  // stays unused.
  const auto size = PlainIndex(std::max(job.BeamCount, 0)) + 1;
  job.BeamProps.AdjustedBeam.assign(size, false);
  for (auto* flags :
       {&d.WeakestByArea, &d.StrongestByArea, &d.WeakestByModulus, &d.StrongestByModulus})
    flags->assign(size, false);
  run.Enlarged.assign(size, false);
  run.Reductions.assign(size, 0);
  for (std::int32_t l = 1; l <= d.DesignListCount; ++l) {
    if (!Active(d, l)) continue;
    const TDesignListProps2D& e = d.DesignListProps2D[PlainIndex(l)];
    // Inactive entries are left out, so the extremes are those of sections that can really be
    // chosen.
    run.MinArea = std::min(run.MinArea, e.Area);
    run.MaxArea = std::max(run.MaxArea, e.Area);
    run.MinModulus = std::min(run.MinModulus, e.ModulusAbove);
    run.MaxModulus = std::max(run.MaxModulus, e.ModulusAbove);
  }
}

bool DesignChangeableBeam2D(const Job& job, std::int32_t beam) {
  return FlagAt(job.BeamProps.Prismatic, beam) && FlagAt(job.BeamProps.DesignChangeable, beam);
}

bool ChooseDesignSection2D(Job& job, TDesignRun2D& run, std::int32_t beam,
                           const TBeamUnity2D& u) {
  TOntwerpOptie& d = job.DesignOption;
  // Code 0 is treated as 2, so such a beam is also chosen by area.
  const bool byArea = ByArea(u.Code == 0 ? 2 : u.Code);
  const double current = BeamValue(job, beam, byArea);
  const auto b = PlainIndex(beam);
  for (auto* flags :
       {&d.WeakestByArea, &d.StrongestByArea, &d.WeakestByModulus, &d.StrongestByModulus})
    if (flags->size() <= b) flags->resize(b + 1, false);
  if (run.Enlarged.size() <= b) run.Enlarged.resize(b + 1, false);
  if (run.Reductions.size() <= b) run.Reductions.resize(b + 1, 0);
  std::vector<bool>& weakest = byArea ? d.WeakestByArea : d.WeakestByModulus;
  std::vector<bool>& strongest = byArea ? d.StrongestByArea : d.StrongestByModulus;
  const double smallest = byArea ? run.MinArea : run.MinModulus;
  const double largest = byArea ? run.MaxArea : run.MaxModulus;

  // List numbers start at 1, so 0 means that no entry was found.
  std::int32_t chosen = 0;
  if (u.Unity > 1.0) {
    double best = 1e28;
    for (std::int32_t l = 1; l <= d.DesignListCount; ++l) {
      if (!Active(d, l)) continue;
      const double x = EntryValue(d.DesignListProps2D[PlainIndex(l)], byArea);
      // Keeps the smallest value above the current one. With a current value of 250 and entries
      // 400, 180 and 300, 400 is taken first, 180 is skipped and 300 replaces 400. An entry equal
      // to the current value is no candidate, so every choice is a real step.
      if (!(x > current && x < best)) continue;
      best = x;
      chosen = l;
      run.Enlarged[b] = true;
      // Rewritten at each better candidate, so the last one, which is the chosen entry, decides
      // the flag. The exact comparison holds because `largest` was copied from these same entries.
      strongest[b] = x == largest;
      if (strongest[b]) weakest[b] = false;
    }
  } else if (d.SmallerBeamsToo && u.Unity < 0.98 && !run.Enlarged[b] &&
             (!run.Optimise || run.Reductions[b] < run.ReductionCap)) {
    // A unity from 0.98 up to 1.0 leads to neither branch and leaves the section alone. Refusing
    // to reduce an enlarged beam keeps it from swinging between two neighbouring entries as the
    // forces change.
    double best = 0.0;
    for (std::int32_t l = 1; l <= d.DesignListCount; ++l) {
      if (!Active(d, l)) continue;
      const double x = EntryValue(d.DesignListProps2D[PlainIndex(l)], byArea);
      // The mirror of the search above: the largest value below the current one wins, and values
      // of 0 or less are never chosen.
      if (!(x < current && x > best)) continue;
      best = x;
      chosen = l;
      weakest[b] = x == smallest;
      if (weakest[b]) strongest[b] = false;
    }
    if (chosen > 0 && run.Optimise) ++run.Reductions[b];
  }
  // False ends the beam's passes in AdjustBeam: the section suffices, may not be reduced, or the
  // list has nothing further.
  if (chosen == 0) return false;
  ApplyEntry(job, beam, chosen);
  run.DesignChanged = true;
  return true;
}

namespace {

// A beam's passes against the same end forces, at most 251; true when one
// chose a section.
bool AdjustBeam(Job& job, ProgramState& state, UserInterface& ui, TDesignRun2D& run,
                BeamUnityEvaluator2D& evaluator, const DesignPassSteps2D& steps,
                std::int32_t beam) {
  if (!DesignChangeableBeam2D(job, beam)) return false;
  bool changed = false;
  for (int pass = 0; pass < 251; ++pass) {
    // The unity is taken afresh in each pass, because the previous pass may have replaced the
    // section it depends on.
    const TBeamUnity2D u =
        steps.Unity ? steps.Unity(job, state, ui, beam)
                    : evaluator.MaxUnityCheckOfBeam2D(job, state.results, ui, beam);
    if (!ChooseDesignSection2D(job, run, beam, u)) break;
    changed = true;
  }
  return changed;
}

bool AdjustAllBeams(Job& job, ProgramState& state, UserInterface& ui, TDesignRun2D& run,
                    BeamUnityEvaluator2D& evaluator, const DesignPassSteps2D& steps) {
  bool changed = false;
  // AdjustBeam stands before the `||` on purpose: the other way round, the first changed beam
  // would make the rest be skipped.
  for (std::int32_t b = 1; b <= job.BeamCount; ++b)
    changed = AdjustBeam(job, state, ui, run, evaluator, steps, b) || changed;
  return changed;
}

// The result sets, the load vectors and the calculation of the adjusted
// frame; false with `reason` when it failed.
bool Recalculate(Job& job, ProgramState& state, UserInterface& ui, std::string& file,
                 bool finalPass, const DesignPassSteps2D& steps, std::string& reason) {
  // Passes messages through a wrapper that keeps the last error, which becomes the reason written
  // at the end of the output file.
  RememberingUserInterface remember(ui);
  bool failed = false;
  state.results.Engine2D.DesignChanged = true;
  if (steps.Recalculate) {
    steps.Recalculate(job, state, remember, file, failed, finalPass);
  } else {
    AllocBeamResultSets(job, state.results, remember);
    AllocNodeResultSets(job, state.results, remember);
    // The load vectors go into the result sets allocated just before; when building them fails,
    // the calculation is not started.
    failed = !BuildLoadVectors2D(job, state, remember, state.LogToProgressWindow);
    if (!failed) Calculate2D(job, state, remember, file, failed, finalPass, steps.Stages);
  }
  if (failed) reason = remember.lastError;
  return !failed;
}

// A run that ends before its final report still ends its output file.
void EndEarly(const std::string& file, const std::string& reason, UserInterface& ui) {
  WriteDesignRunEnd2D(file, reason, ui);
}

}  // namespace

void DesignSections2D(Job& job, ProgramState& state, UserInterface& ui, std::string& OutputFile,
                      bool& Failed, const DesignPassSteps2D& steps) {
  TDesignRun2D run;
  StartDesignRun2D(job, run, false);
  BeamUnityEvaluator2D evaluator;
  AdjustAllBeams(job, state, ui, run, evaluator, steps);
  // The list of adjusted beams is written before the recalculation, so it precedes the new results
  // in the output file. It is also written when nothing changed.
  if (!AdjustedBeamsReport2D(job, state, ui, OutputFile, run.DesignChanged, -1, steps.Stages)) {
    Failed = true;
    return;
  }
  // Without a change the results of the first calculation still belong to the sections, so nothing
  // is solved again.
  if (!run.DesignChanged) return;
  std::string reason;
  if (!Recalculate(job, state, ui, OutputFile, true, steps, reason)) {
    Failed = true;
    EndEarly(OutputFile, reason, ui);
  }
}

void OptimiseSections2D(Job& job, ProgramState& state, UserInterface& ui, std::string& OutputFile,
                        bool& Failed, const DesignPassSteps2D& steps) {
  BeginDesignLoop(ui);
  TDesignRun2D run;
  StartDesignRun2D(job, run, true);
  BeamUnityEvaluator2D evaluator;
  for (std::int32_t iteration = 1;; ++iteration) {
    const bool changed = AdjustAllBeams(job, state, ui, run, evaluator, steps);
    // With a maximum of 5, the sixth iteration passes the limit: it still adjusts the beams and is
    // then treated as the last.
    const bool limitPassed = iteration > job.MaxDesignIterations;
    const bool last = !changed || limitPassed;
    if (limitPassed) {
      ui.WarningBeep();
      ui.Show(MessageKind::Warning, 2492,
              Text(2492) + FormatInt(job.MaxDesignIterations) + Text(2493));
    }
    // Only the last iteration writes the block, so intermediate sections do not appear in it.
    if (last &&
        !AdjustedBeamsReport2D(job, state, ui, OutputFile, run.DesignChanged, iteration,
                               steps.Stages)) {
      Failed = true;
      return;
    }
    // The iteration after the last change still recalculates, now with
    // the report.
    if (run.DesignChanged) {
      std::string reason;
      // DesignChanged holds for the whole run, so a final iteration without changes also comes
      // here when an earlier one had some. `last` makes this calculation the final pass.
      if (!Recalculate(job, state, ui, OutputFile, last, steps, reason)) {
        Failed = true;
        EndEarly(OutputFile, reason, ui);
        return;
      }
    }
    // The last iteration has written everything: nothing is left to halt.
    if (last) return;
    // Asked only after a successful recalculation, so a halt leaves sections and results that
    // belong together.
    if (!DesignIterationFinished(ui, iteration)) {
      job.CalculationAborted = true;
      EndEarly(OutputFile, Text(2495), ui);
      return;
    }
  }
}

}  // namespace quorv
