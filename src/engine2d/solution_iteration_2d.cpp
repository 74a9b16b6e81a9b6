#include "engine2d/solution_iteration_2d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine2d/band_solver_2d.h"
#include "engine2d/beam_stiffness_2d.h"
#include "engine2d/dof_numbering_2d.h"
#include "engine2d/end_forces_2d.h"
#include "engine2d/engine_helpers_2d.h"
#include "engine2d/load_vectors_2d.h"
#include "engine2d/wall_assembly_2d.h"
#include "model/index_cast.h"
#include "model/localized_texts.h"
#include "model/result_vectors.h"
#include "model/support_dofs_2d.h"

namespace quorv {
namespace {

constexpr std::int32_t MaxSolutions = 50;
// Umax and Lmax start below any length.
constexpr double NoLength = -1e35;
// The largest normal force starts below any force.
constexpr double NoForce = -1e28;
// The help topic of the warnings on too many plastic hinges or springs.
constexpr int LargeDisplacementHelp = 5500;

bool Stopped(const TEngineState2D& e) {
  return e.Failed || e.ElementFailed;
}

bool WallsCalculated(const Job& job) {
  return job.CalculateShearWalls && job.ShearWallCount > 0;
}

bool IsThread(const Job& job, std::int32_t beam) {
  const auto& t = job.BeamProps.ThreadBeams;
  return beam >= 1 && PlainIndex(beam - 1) < t.size() && t[PlainIndex(beam - 1)].IsThread;
}

void SwitchOff(Job& job, std::int32_t beam, std::int32_t caseIndex) {
  auto& t = job.BeamProps.ThreadBeams;
  if (beam < 1 || PlainIndex(beam - 1) >= t.size() || caseIndex < 0) return;
  auto& off = t[PlainIndex(beam - 1)].SwitchedOffInCase;
  if (off.size() <= PlainIndex(caseIndex)) off.resize(PlainIndex(caseIndex) + 1, false);
  off[PlainIndex(caseIndex)] = true;
}

// Every beam's tension-only entry with one switch per base case, all
// active; `keep` keeps the switches of the beams up to that number.
void SizeThreadBeams(Job& job, std::int32_t keep) {
  auto& t = job.BeamProps.ThreadBeams;
  t.resize(PlainIndex(std::max(job.BeamCount, 0)));
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    auto& off = t[PlainIndex(b - 1)].SwitchedOffInCase;
    if (b > keep) off.clear();
    off.resize(PlainIndex(std::max(job.BaseCaseCount, 0)), false);
  }
}

// The local end forces of beam `beam` in case `c` from the plain end-force
// set (global axes, the roll axes at a roll-supported end): the normal
// force at I and J (tension positive), the shear force at J, the moments.
struct LocalEnd2D {
  double NI = 0.0, NJ = 0.0, VJ = 0.0, MI = 0.0, MJ = 0.0;
};
LocalEnd2D LocalEndForces(const Job& job, const Results& r, std::int32_t c, std::int32_t beam) {
  const TBeamGeometry2D g = GetBeamGeometry2D(job, r.Engine2D.Renumbering.Order, beam);
  auto f = [&](int k) { return GetBeamResult(job, r, c, beam - 1, k); };
  // Each end's forces are taken along the beam as that end's axes see it,
  // so that a roll-supported end gives its normal force, not a mix of it
  // and the shear.
  LocalEnd2D out;
  out.NI = -(f(0) * g.EndCosI + f(1) * g.EndSinI);
  out.NJ = f(3) * g.EndCosJ + f(4) * g.EndSinJ;
  out.VJ = -f(3) * g.EndSinJ + f(4) * g.EndCosJ;
  out.MI = f(2);
  out.MJ = f(5);
  return out;
}

double& LoadEntry(std::vector<std::vector<double>>& v, std::int32_t c, std::int64_t i,
                  double& spare) {
  if (c < 0 || PlainIndex(c) >= v.size() || i < 0 || PlainIndex(i) >= v[PlainIndex(c)].size())
    return spare = 0.0;
  return v[PlainIndex(c)][PlainIndex(i)];
}

// Copies entries 0..count-1 of `from` into `to`, as far as both reach.
void CopyEntries(const std::vector<double>& from, std::vector<double>& to, std::int64_t count) {
  const std::size_t n =
      std::min({from.size(), to.size(), PlainIndex(std::max<std::int64_t>(count, 0))});
  std::copy_n(from.begin(), n, to.begin());
}

std::vector<double>* Vector(std::vector<std::vector<double>>& v, std::int32_t c) {
  return c >= 0 && PlainIndex(c) < v.size() ? &v[PlainIndex(c)] : nullptr;
}

// Assembles every beam for case `caseIndex`; false when the run stopped.
bool AssembleAll(Job& job, ProgramState& state, UserInterface& ui, std::int32_t caseIndex) {
  TEngineState2D& e = state.results.Engine2D;
  e.AssembleMode = true;
  PrepareBeamPass2D(job, state.results);
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    AssembleBeamStiffness2D(job, state, ui, b, caseIndex);
    if (e.Failed) return false;
  }
  // Every assembly holds the walls, also the extra solutions after hinges.
  if (WallsInSystem2D(job))
    for (std::int32_t w = 1; w <= job.ShearWallCount; ++w) AssembleWallStiffness2D(job, state, ui, w);
  // A foundation element that could not be formed leaves a system without
  // that beam; it is not solved.
  return !e.ElementFailed;
}

// The band of AssembleAll once more, for the solver's reference path: the
// beams' load terms are in the right-hand sides already.
auto AssembleBandAgain(Job& job, ProgramState& state, UserInterface& ui, std::int32_t caseIndex) {
  return [&job, &state, &ui, caseIndex] {
    TEngineState2D& e = state.results.Engine2D;
    const bool loadTerms = e.LoadTermsMode;
    e.LoadTermsMode = false;
    const bool ok = AssembleAll(job, state, ui, caseIndex);
    e.LoadTermsMode = loadTerms;
    return ok;
  };
}

// AssembleAll and the solution of every base case.
bool AssembleAndSolveAll(Job& job, ProgramState& state, UserInterface& ui,
                         std::int32_t caseIndex) {
  return AssembleAll(job, state, ui, caseIndex) &&
         SolveSystem2D(job, state, ui, AssembleBandAgain(job, state, ui, caseIndex));
}

// The largest nodal translation of displacement vector `c`.
double LargestTranslation(const Job& job, const TEngineState2D& e, std::int32_t c) {
  double umax = NoLength;
  if (c < 0 || PlainIndex(c) >= e.Displacements2D.size()) return umax;
  const std::vector<double>& u = e.Displacements2D[PlainIndex(c)];
  for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
    const std::int32_t p = SolvingPosition2D(job, e.Renumbering.Order, n);
    if (p == 0 || PlainIndex(3 * (p - 1) + 1) >= u.size()) continue;
    umax = std::max(umax, std::hypot(u[PlainIndex(3 * (p - 1))], u[PlainIndex(3 * (p - 1) + 1)]));
  }
  return umax;
}

void LogLine(const ProgramState& state, UserInterface& ui, const std::string& line) {
  if (state.LogToProgressWindow) ui.AppendLog(line);
}

void BeepIfWanted(UserInterface& ui, MessageKind kind) {
  ui.WarningBeepFor(kind);
}

struct LoopState {
  std::int32_t LC = 0;
  bool Converged = false;
  bool Finished = false;
  bool PlasticFirst = false;
  bool GNLActive = false;
};

void ClearNormalForces(const Job& job, TEngineState2D& e) {
  const std::size_t rows = PlainIndex(std::max(job.BeamCount, 0)) + 2;
  e.NormalForces2D.assign(rows, {0.0, 0.0, 0.0});
  e.PreviousNormalForces2D.assign(rows, {0.0, 0.0, 0.0});
}

// The normal-force test of the geometrically non-linear run on the end
// forces of case LC.
bool NormalForcesSettled(const Job& job, TEngineState2D& e, const Results& r, std::int32_t lc) {
  const std::size_t rows = PlainIndex(std::max(job.BeamCount, 0)) + 2;
  if (e.NormalForces2D.size() < rows) e.NormalForces2D.resize(rows, {0.0, 0.0, 0.0});
  if (e.PreviousNormalForces2D.size() < rows)
    e.PreviousNormalForces2D.resize(rows, {0.0, 0.0, 0.0});
  double nmax = NoForce;
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    const LocalEnd2D f = LocalEndForces(job, r, lc, b);
    e.NormalForces2D[PlainIndex(b)][1] = f.NI;
    e.NormalForces2D[PlainIndex(b)][2] = f.NJ;
    nmax = std::max({nmax, std::abs(f.NI), std::abs(f.NJ)});
  }
  bool settled = true;
  if (!(nmax < job.BreakOffCriterion)) {
    const double h = job.BreakOffCriterion * nmax;
    for (std::int32_t b = 1; b <= job.BeamCount && settled; ++b)
      for (int k = 1; k <= 2; ++k)
        if (!(std::abs(e.PreviousNormalForces2D[PlainIndex(b)][PlainIndex(k)] -
                       e.NormalForces2D[PlainIndex(b)][PlainIndex(k)]) < h))
          settled = false;
  }
  for (std::int32_t b = 1; b <= job.BeamCount; ++b)
    e.PreviousNormalForces2D[PlainIndex(b)] = e.NormalForces2D[PlainIndex(b)];
  return settled;
}

// Every tension-only beam in compression at J in case lc switched off for
// good in that case; true when one was switched off now.
bool SwitchOffCompressedThreads(Job& job, const Results& r, std::int32_t lc) {
  bool any = false;
  for (std::int32_t b = 1; b <= job.BeamCount; ++b)
    if (IsThread(job, b) && !SwitchedOff(job, b, lc) && LocalEndForces(job, r, lc, b).NJ < 0.0) {
      SwitchOff(job, b, lc);
      any = true;
    }
  return any;
}

// The saved nodal moments of the beams' end nodes in case LC, taken from
// (`save`) or put back into the nodal loads.
void ExchangeEndNodeMoments(Job& job, TEngineState2D& e, std::int32_t lc, bool save) {
  double spare = 0.0;
  for (std::int32_t b = 1; b <= job.BeamCount && PlainIndex(b - 1) < job.BeamNodes.size(); ++b)
    for (const NodeNumber n : job.BeamNodes[PlainIndex(b - 1)]) {
      const std::int64_t i = 3 * (std::int64_t{n} - 1) + 2;
      if (n < 1) continue;
      double& saved = LoadEntry(e.SavedFailureCaseLoads, lc, i, spare);
      double& load = LoadEntry(job.NodalLoads, lc, i, spare);
      if (&saved == &spare || &load == &spare) continue;
      if (save)
        saved = load;
      else
        load = saved;
    }
}

// The limit moments of the plastic rotational springs back in the nodal
// loads of case lc, after the beam ends' nodal moments were put back: the
// spring update only writes a limit when the sum passes it, and a plastic
// rotation's sum is the limit itself.
void RestoreSpringLimitMoments(Job& job, const TEngineState2D& e, std::int32_t lc) {
  if (!PlasticSpringsPresent2D(job)) return;
  const VerendeKnopenTyp& sp = job.SpringNodes;
  double spare = 0.0;
  for (std::int32_t i = 1; i <= job.SpringNodeCount; ++i) {
    if (PlainIndex(i) >= sp.PlasticStateRotation.size() ||
        !sp.PlasticStateRotation[PlainIndex(i)] || PlainIndex(i) >= e.SavedSpringConstants.size() ||
        PlainIndex(i) >= sp.Nodes.size())
      continue;
    const std::int32_t n = sp.Nodes[PlainIndex(i)];
    if (n < 1 || n > job.NodeCount) continue;
    // Entry 0 of the saved constants: the limit the update applied.
    double& load = LoadEntry(job.NodalLoads, lc, 3 * (std::int64_t{n} - 1) + 2, spare);
    if (&load != &spare) load = e.SavedSpringConstants[PlainIndex(i)][0];
  }
}

// The plastic-hinge step between passes: the end forces of the failure
// case kept per beam, compressed tension-only beams switched off, the saved
// nodal moments put back, then the check at the beam ends.
// The end forces of the failure case kept per beam, from the last solution;
// with `switchOff` compressed tension-only beams are switched off.
void KeepFailureCaseEndForces(Job& job, ProgramState& state, UserInterface& ui,
                              const LoopState& s, bool switchOff) {
  TEngineState2D& e = state.results.Engine2D;
  job.LoadCaseIndex = s.LC;
  ComputeEndForces2D(job, state, ui, s.LC);
  if (Stopped(e)) return;
  const std::size_t beams = PlainIndex(std::max(job.BeamCount, 0));
  for (auto* v : {&e.EndNormalI, &e.EndNormalJ, &e.EndShearJ, &e.EndMomentI, &e.EndMomentJ})
    v->resize(beams, 0.0);
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    const LocalEnd2D f = LocalEndForces(job, state.results, s.LC, b);
    e.EndNormalI[PlainIndex(b - 1)] = f.NI;
    e.EndNormalJ[PlainIndex(b - 1)] = f.NJ;
    e.EndShearJ[PlainIndex(b - 1)] = f.VJ;
    e.EndMomentI[PlainIndex(b - 1)] = f.MI;
    e.EndMomentJ[PlainIndex(b - 1)] = f.MJ;
    if (switchOff && job.ThreadBeamsOn && IsThread(job, b) && f.NJ < 0.0)
      SwitchOff(job, b, job.LoadCaseIndex);
  }
}

void PlasticHingeStep(Job& job, ProgramState& state, UserInterface& ui, const LoopState& s) {
  TEngineState2D& e = state.results.Engine2D;
  if (PlainIndex(s.LC) < job.MomentLoadCounts.size())
    job.MomentLoadCounts[PlainIndex(s.LC)] = e.KeptMomentLoadCount;
  KeepFailureCaseEndForces(job, state, ui, s, true);
  if (Stopped(e)) return;
  ExchangeEndNodeMoments(job, e, s.LC, false);
  RestoreSpringLimitMoments(job, e, s.LC);
  CheckPlasticHingesAtEnds2D(job, state, ui);
}

// The search between the beam ends on the converged state: the end forces
// of its own solution, not those of the solution before, which a hinge that
// turned only rotations (the test looks at translations) leaves elastic.
bool InsideHingesFound(Job& job, ProgramState& state, UserInterface& ui, const LoopState& s) {
  KeepFailureCaseEndForces(job, state, ui, s, false);
  return !Stopped(state.results.Engine2D) && CheckPlasticHingesAlongBeams2D(job, state, ui);
}

// How many plastic places the model has: hinges at beam ends and plastic
// spring directions.
std::int64_t PlasticPlaces(const Job& job, const TEngineState2D& e) {
  std::int64_t n = 0;
  for (const auto& h : e.PlasticHingeState) n += h.HingeAtI + h.HingeAtJ;
  const VerendeKnopenTyp& sp = job.SpringNodes;
  for (const auto* flags : {&sp.PlasticStateX, &sp.PlasticStateY, &sp.PlasticStateRotation})
    n += std::count(flags->begin(), flags->end(), true);
  return n;
}

// The main loop; false when a solution failed (the run then ends without
// the final checks).
bool MainLoop(Job& job, ProgramState& state, UserInterface& ui, LoopState& s) {
  TEngineState2D& e = state.results.Engine2D;
  const bool springs = PlasticSpringsPresent2D(job);
  do {
    const std::int64_t plasticBefore = PlasticPlaces(job, e);
    if (e.IterationCount > 0 && springs) {
      job.LoadCaseIndex = s.LC;
      ComputeEndForces2D(job, state, ui, s.LC);
      if (Stopped(e)) return false;
      UpdatePlasticSprings2D(job, state, ui);
    }
    if (e.IterationCount > 0 && job.PlasticHinges) {
      PlasticHingeStep(job, state, ui, s);
      if (Stopped(e)) return false;
    }
    // A pass whose plastic steps changed the model is not the last one: a
    // model whose nodes do not move (the test looks at translations) would
    // otherwise end with hinges that were never checked, between the ends
    // or against the next solution.
    if (s.Converged && PlasticPlaces(job, e) != plasticBefore) s.Converged = false;
    if (!e.MechanismFormed) {
      if (e.IterationCount > 0) RestartAfterHinges2D(job, state, ui);
      if (Stopped(e) || !AssembleAndSolveAll(job, state, ui, job.LoadCaseIndex)) return false;
    }
    ++e.IterationCount;

    if (NonLinearRun2D(job)) {
      LogLine(state, ui, Text(2443) + std::to_string(e.IterationCount));
      if (s.Converged) {
        s.Finished = true;
      } else {
        job.LoadCaseIndex = s.LC;
        if (s.GNLActive) {
          ComputeEndForces2D(job, state, ui, s.LC);
          if (Stopped(e)) return false;
          s.Converged = NormalForcesSettled(job, e, state.results, s.LC);
          // A beam switched off changes the structure: not settled yet.
          if (job.ThreadBeamsOn && SwitchOffCompressedThreads(job, state.results, s.LC))
            s.Converged = false;
        } else {
          const DisplacementChange2D d = DisplacementChange(job, e, s.LC);
          // With no node moving (G = 0) nothing is left to settle; D < H
          // alone would never hold and the run would end as diverged.
          s.Converged = d.D < job.BreakOffCriterion * d.G || d.G == 0.0;
          if (s.Converged && job.PlasticHinges && e.IterationCount > 1 &&
              !job.PlasticConnectionsOnly && InsideHingesFound(job, state, ui, s)) {
            s.Converged = false;
            RestartAfterHinges2D(job, state, ui);
            if (Stopped(e) || !AssembleAndSolveAll(job, state, ui, job.LoadCaseIndex)) return false;
          }
          std::vector<double>* prev = Vector(e.PreviousDisplacements2D, s.LC);
          std::vector<double>* now = Vector(e.Displacements2D, s.LC);
          if (prev && now) CopyEntries(*now, *prev, DofCount2D(job) + 1);
        }
      }
    } else {
      s.Finished = true;
    }

    if (s.Converged && s.PlasticFirst && (job.PlasticHinges || springs)) {
      s.PlasticFirst = false;
      job.GeomNonLinear = true;
      s.GNLActive = true;
      s.Converged = false;
      ClearNormalForces(job, e);
    }
  } while (!((s.Converged && s.Finished) || e.IterationCount >= MaxSolutions || e.MechanismFormed));
  return true;
}

// The tension-only loop of a linear run; false when a solution failed.
bool TensionOnlyLoop(Job& job, ProgramState& state, UserInterface& ui) {
  TEngineState2D& e = state.results.Engine2D;
  const std::size_t length = PlainIndex(3 * std::int64_t{std::max(job.NodeCount, 0)} + 1);
  const std::size_t cases = PlainIndex(std::max(job.BaseCaseCount, 0));
  e.ThreadCaseDisplacements2D.assign(cases, std::vector<double>(length, 0.0));
  e.PreviousDisplacements2D.assign(cases + 1, std::vector<double>(length, 0.0));
  for (std::int32_t q = 0; q < job.BaseCaseCount; ++q) {
    e.IterationCount = 0;
    job.LoadCaseIndex = q;
    bool converged = false, finished = false;
    do {
      if (e.IterationCount > 0) {
        ComputeEndForces2D(job, state, ui, q);
        if (Stopped(e)) return false;
        for (std::int32_t b = 1; b <= job.BeamCount; ++b)
          if (IsThread(job, b) && LocalEndForces(job, state.results, q, b).NJ < 0.0)
            SwitchOff(job, b, q);
      }
      e.AssembleMode = true;
      RestartAfterHinges2D(job, state, ui);
      if (Stopped(e) || !AssembleAll(job, state, ui, q)) return false;
      job.LoadCaseIndex = q;
      if (!SolveSystemOneCase2D(job, state, ui, AssembleBandAgain(job, state, ui, q))) return false;
      ++e.IterationCount;
      LogLine(state, ui, Text(2444) + std::to_string(e.IterationCount));
      if (converged) {
        finished = true;
      } else {
        const DisplacementChange2D d = DisplacementChange(job, e, q);
        converged = d.D <= job.BreakOffCriterion * d.G;
        CopyEntries(e.Displacements2D[PlainIndex(q)], e.PreviousDisplacements2D[PlainIndex(q)],
                    static_cast<std::int64_t>(length));
      }
    } while (!((converged && finished) || e.IterationCount >= MaxSolutions));
    CopyEntries(e.Displacements2D[PlainIndex(q)], e.ThreadCaseDisplacements2D[PlainIndex(q)],
                static_cast<std::int64_t>(length));
  }
  // Every rebuild cleared the displacements of the cases before.
  for (std::int32_t q = 0; q < job.BaseCaseCount; ++q)
    if (PlainIndex(q) < e.Displacements2D.size())
      CopyEntries(e.ThreadCaseDisplacements2D[PlainIndex(q)], e.Displacements2D[PlainIndex(q)],
                  static_cast<std::int64_t>(length));
  return true;
}

void FinalChecks(Job& job, ProgramState& state, UserInterface& ui, const LoopState& s) {
  TEngineState2D& e = state.results.Engine2D;
  const bool springs = PlasticSpringsPresent2D(job);
  double lmax = NoLength;
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    double length = 0.0;
    BeamLength2D(job, b, length);
    lmax = std::max(lmax, length);
  }
  if (job.PlasticHinges || springs || job.ThreadBeamsOn) {
    SizeThreadBeams(job, e.BeamCountAtStart);
    if (LargestTranslation(job, e, job.LoadCaseIndex) > lmax / 4) state.StructureUnstable = true;
    // A mechanism need not move far: short hinged pieces keep the floor
    // stiffness of their hinges, enough to hold it below the length test.
    if (job.PlasticHinges && !job.GeomNonLinear && !state.StructureUnstable && !e.MechanismFormed &&
        !Stopped(e)) {
      KeepFailureCaseEndForces(job, state, ui, s, false);
      if (!Stopped(e) && MomentBeyondPlasticCapacity2D(job, state, ui))
        state.StructureUnstable = true;
    }
    if (state.StructureUnstable && !job.FailureCalculation) {
      BeepIfWanted(ui, MessageKind::Information);
      if (job.PlasticHinges)
        ui.ShowWithHelp(MessageKind::Warning, 2445, Text(2445), LargeDisplacementHelp);
      if (springs) ui.ShowWithHelp(MessageKind::Warning, 2446, Text(2446), LargeDisplacementHelp);
      // The run's wait cursor ends here: the last warning is not a busy one.
      ui.SetWaitCursor(false);
      job.LoadCaseIndex = s.LC;
      BeepIfWanted(ui, MessageKind::Error);
      ui.Show(MessageKind::Warning, 2447, Text(2447));
    }
  } else if (LargestTranslation(job, e, job.LoadCaseIndex) > lmax / 4) {
    BeepIfWanted(ui, MessageKind::Error);
    ui.Show(MessageKind::Warning, 2447, Text(2447));
  }

  if (e.IterationCount > MaxSolutions - 1 && !job.FailureCalculation) {
    e.Failed = true;
    BeepIfWanted(ui, MessageKind::Information);
    std::string text = Text(2448);
    if (job.ThreadBeamsOn) {
      text += " " + Text(2449);
      for (std::int32_t b = 1; b <= job.BeamCount; ++b)
        if (SwitchedOff(job, b, job.LoadCaseIndex)) text += std::to_string(b) + " ";
    }
    ui.Show(MessageKind::Warning, 2448, text);
  }

  if (springs) {
    auto& constants = job.SpringNodes.Constants;
    for (std::int32_t i = 1; i <= job.SpringNodeCount; ++i)
      if (PlainIndex(i) < constants.size() && PlainIndex(i) < e.SavedSpringConstants.size())
        for (int k = 1; k <= 3; ++k)
          constants[PlainIndex(i)][PlainIndex(k)] =
              e.SavedSpringConstants[PlainIndex(i)][PlainIndex(k)];
    e.SavedSpringConstants.clear();
    const std::int32_t lc = job.FailureBaseCase - 1;
    std::vector<double>* saved = Vector(e.SavedFailureCaseLoads, lc);
    std::vector<double>* loads = Vector(job.NodalLoads, lc);
    if (saved && loads) CopyEntries(*saved, *loads, 3 * std::int64_t{job.NodeCount});
  }
}

void ReleaseScratch(TEngineState2D& e) {
  for (auto* v : {&e.PreviousDisplacements2D, &e.ThreadCaseDisplacements2D}) {
    v->clear();
    v->shrink_to_fit();
  }
  e.PreviousNormalForces2D.clear();
  e.PreviousNormalForces2D.shrink_to_fit();
}

}  // namespace

DisplacementChange2D DisplacementChange(const Job& job, const TEngineState2D& e, std::int32_t c) {
  DisplacementChange2D out;
  if (c < 0 || PlainIndex(c) >= e.Displacements2D.size()) return out;
  const std::vector<double>& now = e.Displacements2D[PlainIndex(c)];
  static const std::vector<double> none;
  const std::vector<double>& before = PlainIndex(c) < e.PreviousDisplacements2D.size()
                                          ? e.PreviousDisplacements2D[PlainIndex(c)]
                                          : none;
  auto at = [](const std::vector<double>& v, std::int64_t i) {
    return PlainIndex(i) < v.size() ? v[PlainIndex(i)] : 0.0;
  };
  for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
    const std::int32_t p = SolvingPosition2D(job, e.Renumbering.Order, n);
    if (p == 0) continue;
    const std::int64_t base = 3 * (std::int64_t{p} - 1);
    const double rNew = std::hypot(at(now, base), at(now, base + 1));
    const double rOld = std::hypot(at(before, base), at(before, base + 1));
    out.G = std::max(out.G, rNew);
    out.D = std::max(out.D, std::abs(rNew - rOld));
  }
  return out;
}

bool AssembleAndSolve2D(Job& job, ProgramState& state, UserInterface& ui, std::int32_t caseIndex) {
  return AssembleAndSolveAll(job, state, ui, caseIndex);
}

void RestartAfterHinges2D(Job& job, ProgramState& state, UserInterface& ui) {
  Results& r = state.results;
  FreeMatrixP(r.SystemMatrix);
  FreeResultSets2D(job, r);
  AllocBeamResultSets(job, r, ui);
  AllocNodeResultSets(job, r, ui);
  r.Engine2D.LoadTermsMode = true;
  CountSupportDofs2D(job);
  job.LoadCaseIndex = job.FailureBaseCase - 1;
  AllocDisplacements2D(job, r);
  // The node order was made for this model before; a failure now would
  // leave no load vectors to solve.
  if (!BuildLoadVectors2D(job, state, ui, false)) {
    r.Engine2D.Failed = true;
    return;
  }
  AllocStiffnessMatrix2D(job, state, ui);
}

bool IterateSolution2D(Job& job, ProgramState& state, UserInterface& ui) {
  TEngineState2D& e = state.results.Engine2D;
  LoopState s;
  s.LC = job.FailureBaseCase - 1;

  // Set-up.
  e.LoadTermsMode = true;
  e.MechanismFormed = false;
  s.GNLActive = job.GeomNonLinear;
  s.PlasticFirst = false;
  if (!WallsCalculated(job)) {
    if (job.GeomNonLinear && job.PlasticHinges) {
      s.PlasticFirst = true;
      job.GeomNonLinear = false;
      s.GNLActive = false;
    }
    job.ThreadBeamsOn = false;
    for (std::int32_t b = 1; b <= job.BeamCount; ++b) job.ThreadBeamsOn |= IsThread(job, b);
    // A geometrically non-linear run keeps its normal-force test with
    // tension-only beams: the loop switches the compressed ones off itself.
    if (job.ThreadBeamsOn) SizeThreadBeams(job, 0);
  }
  LogLine(state, ui, Text(2442));

  const bool nonLinear = NonLinearRun2D(job);
  if (nonLinear) {
    if (s.GNLActive) {
      ClearNormalForces(job, e);
    } else {
      const std::size_t rows = PlainIndex(std::max(job.BeamCount, 0)) + 2;
      e.NormalForces2D.resize(rows, {0.0, 0.0, 0.0});
      e.PreviousNormalForces2D.resize(rows, {0.0, 0.0, 0.0});
      e.SavedFailureCaseLoads.resize(PlainIndex(std::max(job.BaseCaseCount, 0)) + 1);
      for (auto& v : e.SavedFailureCaseLoads)
        v.resize(PlainIndex(3 * std::int64_t{std::max(job.NodeCount, 0)} + 1), 0.0);
      ExchangeEndNodeMoments(job, e, s.LC, true);
    }
    e.PreviousDisplacements2D.assign(PlainIndex(std::max(job.BaseCaseCount, 0)) + 1,
                                     std::vector<double>(PlainIndex(DofCount2D(job) + 1), 0.0));
    s.Converged = false;
  } else {
    s.Converged = true;
  }

  if (job.PlasticHinges) {
    const std::size_t beams = PlainIndex(std::max(job.BeamCount, 0));
    e.PlasticHingeState.assign(beams + 1, {});
    job.CalcSupports = job.NodeSupports;
    e.PlasticMomentI.assign(beams, 0.0);
    e.PlasticMomentJ.assign(beams, 0.0);
    e.KeptMomentLoadCount =
        PlainIndex(s.LC) < job.MomentLoadCounts.size() ? job.MomentLoadCounts[PlainIndex(s.LC)] : 0;
    e.AllHingedNodes.assign(PlainIndex(std::max(job.NodeCount, 0)), false);
    job.BeamEndStiffness2D.resize(beams + 1, RigidBeamEnds2D());
    for (TBeamEndStiffness2D& end : job.BeamEndStiffness2D)
      end.PlasticHingeI = end.PlasticHingeJ = end.ReconnectedI = end.ReconnectedJ = false;
    e.InsideHingeTotal = 0;
    // A caller that gave no entered connections (the run control gives
    // them): the present ones are the entered ones at the start of the run.
    auto& entered = e.SavedEndStiffness2D;
    for (std::int32_t b = static_cast<std::int32_t>(entered.size()) + 1; b <= job.BeamCount; ++b) {
      const TBeamEndStiffness2D& c = job.BeamEndStiffness2D[PlainIndex(b - 1)];
      entered.push_back({c.FlexuralI, 0.0, c.FlexuralJ, 0.0});
    }
  }
  e.IterationCount = 0;
  s.Finished = false;

  const bool solved = job.ThreadBeamsOn && !nonLinear ? TensionOnlyLoop(job, state, ui)
                                                      : MainLoop(job, state, ui, s);
  if (solved) FinalChecks(job, state, ui, s);
  ReleaseScratch(e);
  return solved;
}

}  // namespace quorv
