#include "engine2d/plastic_hinges_2d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine2d/compute_beam_2d.h"
#include "engine2d/dof_numbering_2d.h"
#include "engine2d/solution_iteration_2d.h"
#include "model/index_cast.h"
#include "model/localized_texts.h"
#include "model/support_dofs_2d.h"
#include "reports/report_text.h"

namespace quorv {
namespace {

// An entered connection stiffness at or above this is rigid.
constexpr double RigidStiffness = 1e28;
// The help topic of the mechanism message.
constexpr int MechanismHelp = 5500;
// Places of the inside search: 200 intervals, the ends left to the end check.
constexpr std::int32_t SearchDivisions = 200;

using HingeFlags = TEngineState2D::HingeFlags;
using report::ValueAt;

// Gives `pm` the sign of `em` when both are non-zero.
void TakeSign(double& pm, double em) {
  if ((pm < 0.0 && em > 0.0) || (pm > 0.0 && em < 0.0)) pm = -pm;
}

bool InCase(const Job& job, std::int32_t lc) {
  return lc >= 0 && lc < job.BaseCaseCount;
}

// Every per-beam array of the plastic state long enough for the job's beams,
// so that hand-set or grown states are never read past their end.
void SizePlasticState(const Job& job, TEngineState2D& e) {
  const std::size_t beams = ClampedIndex(job.BeamCount);
  if (e.PlasticHingeState.size() < beams + 1) e.PlasticHingeState.resize(beams + 1);
  for (auto* v : {&e.PlasticMomentI, &e.PlasticMomentJ, &e.EndNormalI, &e.EndNormalJ,
                  &e.EndShearJ, &e.EndMomentI, &e.EndMomentJ})
    if (v->size() < beams) v->resize(beams, 0.0);
  if (e.AllHingedNodes.size() < ClampedIndex(job.NodeCount))
    e.AllHingedNodes.resize(ClampedIndex(job.NodeCount));
}

TBeamEndStiffness2D& Ends(Job& job, std::int32_t b) {
  if (job.BeamEndStiffness2D.size() < ClampedIndex(b))
    job.BeamEndStiffness2D.resize(ClampedIndex(b), RigidBeamEnds2D());
  return job.BeamEndStiffness2D[ClampedIndex(b - 1)];
}

// The flexural connection of end k (0 I, 1 J) of beam b as entered; a run
// that was given no entered values takes the present ones.
double EnteredFlexural(const Job& job, const TEngineState2D& e, std::int32_t b, int k) {
  const std::size_t row = ClampedIndex(b - 1);
  if (row < e.SavedEndStiffness2D.size()) return e.SavedEndStiffness2D[row][ClampedIndex(2 * k)];
  if (row < job.BeamEndStiffness2D.size())
    return k == 0 ? job.BeamEndStiffness2D[row].FlexuralI : job.BeamEndStiffness2D[row].FlexuralJ;
  return 0.0;
}

TPlasticData PlasticDataOf(const Job& job, std::int32_t b) {
  return ValueAt(job.BeamProps.PlasticData, b - 1);
}

double BeamLengthOf(const Job& job, std::int32_t b) {
  double length = 0.0;
  BeamLength2D(job, b, length);
  return length;
}

// Appends a plastic moment load to case lc; the arrays keep exactly the count.
void AppendMomentLoad(Job& job, std::int32_t lc, std::int32_t beam, double distance, double size) {
  if (job.MomentLoads.size() <= ClampedIndex(lc)) job.MomentLoads.resize(ClampedIndex(lc) + 1);
  if (job.MomentLoadCounts.size() <= ClampedIndex(lc))
    job.MomentLoadCounts.resize(ClampedIndex(lc) + 1, 0);
  std::int32_t& count = job.MomentLoadCounts[ClampedIndex(lc)];
  count = std::max(count, 0);
  TStaafMomentBelasting& m = job.MomentLoads[ClampedIndex(lc)];
  m.resize(ClampedIndex(count) + 1);
  m.Beam[ClampedIndex(count)] = static_cast<BeamNumber16>(beam);
  m.Distance[ClampedIndex(count)] = distance;
  m.Size[ClampedIndex(count)] = size;
  m.PlasticMark[ClampedIndex(count)] = true;
  ++count;
}

double* NodalEntry(Job& job, std::int32_t lc, std::int32_t node, int k) {
  if (node < 1 || ClampedIndex(lc) >= job.NodalLoads.size()) return nullptr;
  std::vector<double>& row = job.NodalLoads[ClampedIndex(lc)];
  const std::size_t i = 3 * ClampedIndex(node - 1) + ClampedIndex(k);
  return i < row.size() ? &row[i] : nullptr;
}

void MarkNodalEntry(Job& job, std::int32_t lc, std::int32_t node, int k) {
  if (ClampedIndex(lc) >= job.NodalLoadsPresent.size()) return;
  std::vector<bool>& row = job.NodalLoadsPresent[ClampedIndex(lc)];
  const std::size_t i = 3 * ClampedIndex(node - 1) + ClampedIndex(k);
  if (i < row.size()) row[i] = true;
}

}  // namespace

// ---- Beam ends at the nodes ---------------------------------------------------

NodeBeamEnds2D::NodeBeamEnds2D(const Job& job) {
  const std::size_t nodes = ClampedIndex(job.NodeCount);
  Start.assign(nodes + 2, 0);
  const auto valid = [&](std::int32_t n) { return n >= 1 && n <= job.NodeCount; };
  for (std::int32_t b = 1; b <= job.BeamCount && ClampedIndex(b - 1) < job.BeamNodes.size(); ++b)
    for (const NodeNumber n : job.BeamNodes[ClampedIndex(b - 1)])
      if (valid(n)) ++Start[ClampedIndex(n) + 1];
  for (std::size_t n = 1; n < Start.size(); ++n) Start[n] += Start[n - 1];
  Ends.assign(ClampedIndex(Start.back()), {});
  std::vector<std::int32_t> fill(Start.begin(), Start.end());
  // Beam order, end I before end J: the order of the sums and of the
  // choice of the end to reconnect.
  for (std::int32_t b = 1; b <= job.BeamCount && ClampedIndex(b - 1) < job.BeamNodes.size(); ++b)
    for (int k = 0; k < 2; ++k) {
      const NodeNumber n = job.BeamNodes[ClampedIndex(b - 1)][ClampedIndex(k)];
      if (valid(n)) Ends[ClampedIndex(fill[ClampedIndex(n)]++)] = {b, k};
    }
}

// ---- The reduced plastic moment -------------------------------------------------

double ReducedPlasticMoment2D(const Job& job, double n, double np, double mp, double alpha,
                              double beta) {
  if (!job.NormalForceDependent) return std::abs(mp);
  if (np == 0.0) return n == 0.0 ? std::abs(mp) : 0.0;
  if (!(std::abs(n / np) > beta)) return std::abs(mp);
  const double left = std::max(0.0, 1.0 - std::abs(n) / std::abs(np));
  return std::abs(left * mp * alpha);
}

// ---- Hinges at the beam ends -------------------------------------------------

void CheckPlasticHingesAtEnds2D(Job& job, ProgramState& state, UserInterface&) {
  TEngineState2D& e = state.results.Engine2D;
  const std::int32_t lc = job.FailureBaseCase - 1;
  if (!InCase(job, lc)) return;
  SizePlasticState(job, e);
  auto& flags = e.PlasticHingeState;
  auto& pmI = e.PlasticMomentI;
  auto& pmJ = e.PlasticMomentJ;

  // Step 1: the ends whose moment reached the plastic moment.
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    const std::size_t r = ClampedIndex(b - 1);
    HingeFlags& h = flags[r];
    const TPlasticData p = PlasticDataOf(job, b);
    const bool rigidI = EnteredFlexural(job, e, b, 0) >= RigidStiffness;
    const bool rigidJ = EnteredFlexural(job, e, b, 1) >= RigidStiffness;
    // A reconnected end carries its signed plastic moment as a kept load:
    // its moment is not made over again as an unsigned capacity.
    const TBeamEndStiffness2D& was = Ends(job, b);
    const bool keptI = was.ReconnectedI, keptJ = was.ReconnectedJ;
    if (rigidI && !h.HingeAtI && !h.HingeInside && !keptI) {
      pmI[r] = ReducedPlasticMoment2D(job, e.EndNormalI[r], p.PlastForceNodeI, p.PlastMomNodeI,
                                      p.Alpha, p.Beta);
      if (std::abs(e.EndMomentI[r]) > std::abs(pmI[r])) {
        h.HingeAtI = true;
        TakeSign(pmI[r], e.EndMomentI[r]);
        h.NodeMomentAtI = true;
      }
    }
    if (rigidJ && !keptJ && ((!h.HingeAtJ && !h.HingeInside) || b > e.BeamCountAtStart)) {
      pmJ[r] = ReducedPlasticMoment2D(job, e.EndNormalJ[r], p.PlastForceNodeJ, p.PlastMomNodeJ,
                                      p.Alpha, p.Beta);
      if (std::abs(e.EndMomentJ[r]) >= std::abs(pmJ[r])) {
        h.HingeAtJ = true;
        TakeSign(pmJ[r], e.EndMomentJ[r]);
        h.NodeMomentAtJ = true;
      }
    }
    if (rigidI && pmI[r] != 0.0 && std::abs(e.EndMomentI[r]) > std::abs(pmI[r])) h.HingeAtI = true;
    if (rigidJ && pmJ[r] != 0.0 && std::abs(e.EndMomentJ[r]) > std::abs(pmJ[r]) && !h.HingeInside)
      h.HingeAtJ = true;
    TBeamEndStiffness2D& c = Ends(job, b);
    if (h.HingeAtI) c.FlexuralI = 0.0;
    if (h.HingeAtJ) c.FlexuralJ = 0.0;
    c.PlasticHingeI = h.HingeAtI;
    c.PlasticHingeJ = h.HingeAtJ;
  }

  // Step 2: nodes with a single beam, and nodes left without rotational
  // stiffness.
  const NodeBeamEnds2D ends(job);
  auto moment = [&](const NodeBeamEnds2D::End& x) -> double& {
    return x.K == 0 ? pmI[ClampedIndex(x.Beam - 1)] : pmJ[ClampedIndex(x.Beam - 1)];
  };
  auto endMoment = [&](const NodeBeamEnds2D::End& x) {
    return x.K == 0 ? e.EndMomentI[ClampedIndex(x.Beam - 1)]
                    : e.EndMomentJ[ClampedIndex(x.Beam - 1)];
  };
  auto flexural = [&](const NodeBeamEnds2D::End& x) -> double& {
    TBeamEndStiffness2D& c = Ends(job, x.Beam);
    return x.K == 0 ? c.FlexuralI : c.FlexuralJ;
  };
  auto plastic = [&](const NodeBeamEnds2D::End& x) -> bool {
    const TBeamEndStiffness2D& c = Ends(job, x.Beam);
    return x.K == 0 ? c.PlasticHingeI : c.PlasticHingeJ;
  };
  auto distance = [&](const NodeBeamEnds2D::End& x) {
    return x.K == 0 ? 0.0 : BeamLengthOf(job, x.Beam);
  };
  // The loads of step A are made again in every pass and must stay behind
  // the kept loads of reconnected ends, which the next pass starts from: a
  // freed support numbered before a reconnected joint would otherwise be
  // kept too and carry its plastic moment twice from the next pass on.
  struct PassMomentLoad {
    std::int32_t Beam;
    double Distance, Size;
  };
  std::vector<PassMomentLoad> passLoads;
  for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
    const auto atNode = ends.At(n);
    const std::size_t count = atNode.size();
    if (count == 1) {
      const NodeBeamEnds2D::End x = atNode[0];
      if (!plastic(x)) continue;
      flexural(x) = FreeMarker;
      TBeamEndStiffness2D& c = Ends(job, x.Beam);
      HingeFlags& h = flags[ClampedIndex(x.Beam - 1)];
      (x.K == 0 ? c.PlasticHingeI : c.PlasticHingeJ) = false;
      (x.K == 0 ? h.NodeMomentAtI : h.NodeMomentAtJ) = false;
      if (ClampedIndex(n) < job.NodeSupports.size())
        job.NodeSupports[ClampedIndex(n)][2] = FreeMarker;
      passLoads.push_back({x.Beam, distance(x), moment(x)});
      continue;
    }
    const bool allReleased = std::all_of(atNode.begin(), atNode.end(), [&](const auto& x) {
      return flexural(x) == 0.0;
    });
    if (!allReleased) continue;
    e.AllHingedNodes[ClampedIndex(n - 1)] = true;
    bool flagI = false, flagJ = false;
    std::int32_t reconnected = 0;
    for (const NodeBeamEnds2D::End& x : atNode) {
      if (!plastic(x)) continue;
      const std::int32_t b = x.Beam;
      if (!flagI && !flagJ) {
        TBeamEndStiffness2D& c = Ends(job, b);
        HingeFlags& h = flags[ClampedIndex(b - 1)];
        flexural(x) = FreeMarker;
        (x.K == 0 ? c.PlasticHingeI : c.PlasticHingeJ) = false;
        (x.K == 0 ? c.ReconnectedI : c.ReconnectedJ) = true;
        (x.K == 0 ? h.NodeMomentAtI : h.NodeMomentAtJ) = false;
        (x.K == 0 ? h.HingeAtI : h.HingeAtJ) = false;
        reconnected = b;
        (x.K == 0 ? flagI : flagJ) = true;
        if (count > 2) {
          double s = 0.0, t = 0.0;
          for (const auto& y : atNode)
            if (y.Beam != b) s += moment(y), t += endMoment(y);
          double& own = moment(x);
          if (std::abs(own) > std::abs(s)) {
            own = s;
            TakeSign(own, endMoment(x));
          }
          // With the other ends' moments summing to 0 there is no share to
          // give each of them.
          if (std::abs(own) < std::abs(s) && t != 0.0) {
            const double u = s + own;
            for (const auto& y : atNode)
              if (y.Beam != b) moment(y) -= endMoment(y) / t * u;
          }
        }
        AppendMomentLoad(job, lc, b, distance(x), moment(x));
        e.KeptMomentLoadCount = job.MomentLoadCounts[ClampedIndex(lc)];
      } else if (count == 2) {
        // The second hinged end keeps the smaller plastic moment of the two.
        double& own = moment(x);
        const double em = endMoment(x);
        auto take = [&](double other) {
          if (std::abs(other) < std::abs(own)) {
            own = other;
            TakeSign(own, em);
          }
          flagI = flagJ = false;
        };
        const std::size_t rr = ClampedIndex(reconnected - 1);
        if (x.K == 0) {
          if (flagI) take(pmI[rr]);
          if (flagJ) take(pmJ[rr]);
        } else {
          if (flagJ) take(pmJ[rr]);
          if (flagI) take(pmI[rr]);
        }
      }
    }
  }

  for (const PassMomentLoad& m : passLoads) AppendMomentLoad(job, lc, m.Beam, m.Distance, m.Size);

  // Step 3: the plastic moments of the hinged ends as beam loads, their
  // reactions as nodal moments.
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    const std::size_t r = ClampedIndex(b - 1);
    const TBeamEndStiffness2D c = Ends(job, b);
    const HingeFlags h = flags[r];
    const auto nodes = ValueAt(job.BeamNodes, b - 1);
    for (int k = 0; k < 2; ++k) {
      if (!(k == 0 ? c.PlasticHingeI : c.PlasticHingeJ)) continue;
      const double pm = k == 0 ? pmI[r] : pmJ[r];
      AppendMomentLoad(job, lc, b, k == 0 ? 0.0 : BeamLengthOf(job, b), pm);
      const std::int32_t node = nodes[ClampedIndex(k)];
      if (!(k == 0 ? h.NodeMomentAtI : h.NodeMomentAtJ) || node < 1 || node > job.NodeCount ||
          e.AllHingedNodes[ClampedIndex(node - 1)])
        continue;
      if (double* load = NodalEntry(job, lc, node, 2)) {
        *load -= pm;
        MarkNodalEntry(job, lc, node, 2);
      }
    }
  }
  CountNodalLoads2D(job, lc);
}

void CountNodalLoads2D(Job& job, std::int32_t lc) {
  if (ClampedIndex(lc) >= job.NodalLoads.size()) return;
  if (job.NodalLoadCounts.size() <= ClampedIndex(lc))
    job.NodalLoadCounts.resize(ClampedIndex(lc) + 1, 0);
  const std::vector<double>& row = job.NodalLoads[ClampedIndex(lc)];
  const std::size_t n = std::min(row.size(), 3 * ClampedIndex(job.NodeCount));
  job.NodalLoadCounts[ClampedIndex(lc)] = static_cast<std::int32_t>(
      std::count_if(row.begin(), row.begin() + static_cast<std::ptrdiff_t>(n),
                    [](double v) { return v != 0.0; }));
}

// ---- Hinges along the beams ------------------------------------------------------

void AddInsideHinge(std::vector<TInsideHinge2D>& list, std::int32_t beam, double distance,
                    double moment) {
  list.push_back({beam, distance, moment});
}

namespace {

// The plastic moment at fraction f of beam row r, the normal force and the
// capacities taken linearly between the ends.
double PlaceCapacity(const Job& job, const TEngineState2D& e, const TPlasticData& p,
                     std::size_t r, double f) {
  const double n = e.EndNormalI[r] + (e.EndNormalJ[r] - e.EndNormalI[r]) * f;
  const double np = p.PlastForceNodeI + (p.PlastForceNodeJ - p.PlastForceNodeI) * f;
  const double mp0 = p.PlastMomNodeI + (p.PlastMomNodeJ - p.PlastMomNodeI) * f;
  return ReducedPlasticMoment2D(job, n, np, mp0, p.Alpha, p.Beta);
}

// What a converged plastic state may exceed the plastic moment by: the
// passes stop at a relative displacement change of 1e-5, which leaves
// moments a few 1e-5 above it.
constexpr double CapacityTolerance = 1e-3;

}  // namespace

bool MomentBeyondPlasticCapacity2D(Job& job, ProgramState& state, UserInterface& ui) {
  Results& results = state.results;
  TEngineState2D& e = results.Engine2D;
  const std::int32_t lc = job.FailureBaseCase - 1;
  if (!InCase(job, lc)) return false;
  SizePlasticState(job, e);
  ++e.EndForceStoreVersion;
  TBeamEvaluation2D evaluation;
  evaluation.DivisionCount = SearchDivisions;
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    const std::size_t r = ClampedIndex(b - 1);
    if (!(BeamLengthOf(job, b) > 0.0)) continue;
    ComputeBeam2D(job, results, evaluation, ui, b, lc, true, false, e.EndNormalJ[r],
                  e.EndShearJ[r], e.EndMomentJ[r]);
    const std::int32_t places = evaluation.DivisionCount;
    const TPlasticData p = PlasticDataOf(job, b);
    // Between the ends only where hinges may form there; at an end only
    // where it was entered rigid (a hinged or sprung end never yields).
    const std::int32_t first = EnteredFlexural(job, e, b, 0) >= RigidStiffness ? 0 : 1;
    const std::int32_t last =
        EnteredFlexural(job, e, b, 1) >= RigidStiffness ? places : places - 1;
    for (std::int32_t j = first; j <= last && ClampedIndex(j) < evaluation.DistributionM.size();
         ++j) {
      if (job.PlasticConnectionsOnly && j != 0 && j != places) continue;
      const double mp = PlaceCapacity(job, e, p, r, static_cast<double>(j) / places);
      if (std::abs(evaluation.DistributionM[ClampedIndex(j)]) > mp * (1.0 + CapacityTolerance))
        return true;
    }
  }
  return false;
}

bool CheckPlasticHingesAlongBeams2D(Job& job, ProgramState& state, UserInterface& ui) {
  Results& results = state.results;
  TEngineState2D& e = results.Engine2D;
  const std::int32_t lc = job.FailureBaseCase - 1;
  if (!InCase(job, lc)) return false;
  job.LoadCaseIndex = lc;
  SizePlasticState(job, e);
  // This pass changed the loads: the evaluation must not group them by the
  // index of the pass before.
  ++e.EndForceStoreVersion;

  std::vector<TInsideHinge2D> hinges;
  std::int32_t mechanismBeam = 0;
  TBeamEvaluation2D evaluation;
  evaluation.DivisionCount = SearchDivisions;
  // The pieces earlier splits made are searched too: a piece between a
  // hinge and a yielding end is where the third hinge of a mechanism forms.
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    const std::size_t r = ClampedIndex(b - 1);
    const HingeFlags h = e.PlasticHingeState[r];
    if (h.HingeInside) continue;
    const double length = BeamLengthOf(job, b);
    // A beam of no length has no place between its ends to split at.
    if (!(length > 0.0)) continue;
    ComputeBeam2D(job, results, evaluation, ui, b, lc, true, false, e.EndNormalJ[r],
                  e.EndShearJ[r], e.EndMomentJ[r]);
    const std::int32_t places = evaluation.DivisionCount;
    const TPlasticData p = PlasticDataOf(job, b);
    double largest = -1.0;
    std::int32_t place = 0;
    double placeMp = 0.0;
    for (std::int32_t j = 1; j < places && ClampedIndex(j) < evaluation.DistributionM.size(); ++j) {
      const double mp = PlaceCapacity(job, e, p, r, static_cast<double>(j) / places);
      const double m = std::abs(evaluation.DistributionM[ClampedIndex(j)]);
      // The last of equal excesses: ties go to the place nearest end J.
      if (m > mp && m >= largest) {
        largest = m;
        place = j;
        placeMp = mp;
      }
    }
    if (place == 0) continue;
    double moment = placeMp;
    TakeSign(moment, evaluation.DistributionM[ClampedIndex(place)]);
    AddInsideHinge(hinges, b, length * place / places, moment);
    if (h.HingeAtI && h.HingeAtJ && mechanismBeam == 0) mechanismBeam = b;
  }
  if (hinges.empty()) return false;

  if (mechanismBeam != 0) {
    e.MechanismFormed = true;
    // The ultimate-load search reads only the instability: a step that
    // formed a mechanism must count as failed there.
    if (job.FailureCalculation) state.StructureUnstable = true;
  }
  if (!InsertHingeNodes2D(job, state, hinges)) {
    e.Failed = true;
    if (!job.FailureCalculation) {
      e.ResetDue = true;
      ui.WarningBeepFor(MessageKind::Error);
      ui.Show(MessageKind::Error, TextHingeInsertionTooLarge, Text(TextHingeInsertionTooLarge));
    }
    return false;
  }
  if (e.MechanismFormed && !job.FailureCalculation) {
    ui.WarningBeepFor(MessageKind::Information);
    const std::string b = std::to_string(mechanismBeam);
    ui.ShowWithHelp(MessageKind::Error, 2439, Text(2439) + b + Text(2440) + b + Text(2441),
                    MechanismHelp);
    ui.SetWaitCursor(false);
    job.LoadCaseIndex = lc;
    ui.Show(MessageKind::Information, 2408, Text(2408));
    // The caller goes back to the job as entered.
    e.Failed = true;
    e.ResetDue = true;
  }
  return true;
}

}  // namespace quorv
