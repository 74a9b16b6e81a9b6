#include "render3d/plot_distributions_3d.h"

#include <algorithm>
#include <cstddef>

#include "engine3d/beam_result_services_3d.h"

namespace quorv {

namespace {

std::array<TKrachtsverdeling*, 6> Lines(TBeamEvaluation3D& e) {
  return {&e.DistributionN,  &e.DistributionVy, &e.DistributionVz,
          &e.DistributionM,  &e.DistributionMy, &e.DistributionMz};
}

std::size_t EvaluationPlaces(const TBeamEvaluation3D& e) {
  return static_cast<std::size_t>(std::max(e.DivisionCount, 0)) + 1;
}

// The renderer's record of the beam the core's axes record holds.
void TakeCurrentBeam(PlotDistributions3D& d) {
  const TBeamGeometry3D& g = d.Evaluation.Geometry;
  TCurrentBeam3D& c = d.Beam;
  c.BeamXI = g.BeamXI;
  c.BeamYI = g.BeamYI;
  c.BeamZI = g.BeamZI;
  c.BeamXJ = g.BeamXJ;
  c.BeamYJ = g.BeamYJ;
  c.BeamZJ = g.BeamZJ;
  c.BeamLength = g.BeamLength;
  c.BeamSinPlan = g.BeamSinPlan;
  c.BeamCosPlan = g.BeamCosPlan;
  c.BeamSinSlope = g.BeamSinRise;
  c.BeamCosSlope = g.BeamCosRise;
  c.BeamSinBeta = g.BeamSinBeta;
  c.BeamCosBeta = g.BeamCosBeta;
  const TDirectionCosines3D k = BeamDirectionCosines3D(g);
  c.BeamRotation = {{{k.lx, k.mx, k.nx}, {k.ly, k.my, k.ny}, {k.lz, k.mz, k.nz}}};
  for (std::size_t i = 0; i < 3; ++i)
    for (std::size_t j = 0; j < 3; ++j) c.BeamRotationT[i][j] = c.BeamRotation[j][i];
}

bool BeamOfJob(const Job& job, std::int32_t beam) {
  return beam >= 1 && beam <= job.BeamCount &&
         static_cast<std::size_t>(beam) <= job.BeamNodes.size();
}

// The members of combination `number` (1-based) that the job's arrays
// hold; 0 for a number outside 1 .. CombinationCount.
std::size_t MemberCount(const Job& job, std::int32_t number) {
  if (number < 1 || number > job.CombinationCount) return 0;
  const auto c = static_cast<std::size_t>(number - 1);
  if (c >= job.CombinationSizes.size() || c >= job.CombinationCases.size() ||
      c >= job.CombinationFactors.size())
    return 0;
  return std::min({static_cast<std::size_t>(std::max(job.CombinationSizes[c], 0)),
                   job.CombinationCases[c].size(), job.CombinationFactors[c].size()});
}

// Sets LoadCaseIndex and ShownFactor for member m of combination `number`
// (a member number below 1 is case 1). False for a case beyond the store.
bool TakeMember(PlotDistributions3D& d, std::int32_t number, std::size_t m) {
  const Job& job = *d.job;
  const auto c = static_cast<std::size_t>(number - 1);
  const std::int32_t member = std::max<std::int32_t>(job.CombinationCases[c][m], 1);
  if (member > StoredCaseCount3D(job)) return false;
  d.Evaluation.LoadCaseIndex = member - 1;
  d.Evaluation.Work.ShownFactor = job.CombinationFactors[c][m];
  return true;
}

void WidenExtremes(PlotDistributions3D& d) {
  TBeamEvaluation3D& e = d.Evaluation;
  const auto lines = Lines(e);
  const std::size_t n = EvaluationPlaces(e);
  for (std::size_t k = 0; k < 6; ++k) {
    double lo = d.FrameForceExtremes3D[k][0], hi = d.FrameForceExtremes3D[k][1];
    const double* v = lines[k]->data();
    const std::size_t used = std::min(n, lines[k]->size());
    for (std::size_t i = 0; i < used; ++i) {
      lo = std::min(lo, v[i]);
      hi = std::max(hi, v[i]);
    }
    d.FrameForceExtremes3D[k] = {lo, hi};
  }
}

void SetDivisions(PlotDistributions3D& d, std::int32_t divisions) {
  d.Evaluation.DivisionCount = divisions;
}

}  // namespace

void DeferredMessages3D::Show(MessageKind kind, int textNo, const std::string& text) {
  for (const Message& m : Messages)
    if (m.TextNo == textNo && m.Text == text) return;
  Messages.push_back({kind, textNo, text});
}

Answer DeferredMessages3D::Ask(MessageKind kind, int textNo, const std::string& text,
                               Buttons buttons) {
  Show(kind, textNo, text);
  return SafeAnswer(buttons);
}

void ResetFrameForceExtremes3D(TFrameForceExtremes3D& extremes) {
  for (auto& pair : extremes) pair = {1e50, -1e50};
}

bool PrepareBeamForces3D(PlotDistributions3D& d, std::int32_t b, std::int32_t c) {
  if (!d.Bound()) return false;
  TBeamEvaluation3D& e = d.Evaluation;
  // Without intervals there are no places: the step and the end forces of
  // the last beam stay as they were.
  const bool places = e.DivisionCount > 0;
  const double step = e.Work.DiagramStep;
  const std::array<double, 6> endI = e.EndForcesI3D, endJ = e.EndForcesJ3D;
  if (!GetBeamGeometry3D(*d.job, *d.results, e, b + 1, c)) return false;
  if (!places) {
    e.Work.DiagramStep = step;
    e.EndForcesI3D = endI;
    e.EndForcesJ3D = endJ;
  }
  TakeCurrentBeam(d);
  return true;
}

TDirectionCosines3D GetBeamLocalAxes3D(const PlotDistributions3D& d) {
  return BeamDirectionCosines3D(d.Evaluation.Geometry);
}

void ResetBeamDistributions3D(PlotDistributions3D& d) {
  ClearDistributionArrays3D(d.Evaluation);
  d.UnityDistribution3D.resize(EvaluationPlaces(d.Evaluation), 0.0);
}

void ResetCombinationSums3D(PlotDistributions3D& d) {
  ClearCombinationSums3D(d.Evaluation);
}

void RefreshResultStore3D(PlotDistributions3D& d) {
  if (!d.Bound()) return;
  FillBeamResultStore3D(*d.job, *d.results, d.Evaluation, d.Messages,
                        d.PlotKind == PlotDisplacements3D);
  if (!d.EnvelopesChosen) ResetFrameForceExtremes3D(d.FrameForceExtremes3D);
}

bool ComputeBeamCase3D(PlotDistributions3D& d) {
  if (!d.Bound()) return false;
  const Job& job = *d.job;
  TBeamEvaluation3D& e = d.Evaluation;
  if (e.DivisionCount < 1 || !BeamOfJob(job, e.Work.CurBeam)) return false;
  if (e.LoadCaseIndex < 0) {
    e.LoadCaseIndex = 0;
    e.Work.ShownBaseCase = 1;
    e.Work.ShownCombination = 1;
  }
  // A case the store does not hold (a stale choice) shows nothing rather
  // than another case.
  if (e.LoadCaseIndex >= StoredCaseCount3D(job)) return false;
  if (!ComputeDistributions3D(job, *d.results, e, d.Messages)) return false;
  TakeCurrentBeam(d);
  WidenExtremes(d);
  return true;
}

bool ComputeBaseCase3D(PlotDistributions3D& d, std::int32_t divisions) {
  SetDivisions(d, divisions);
  TBeamEvaluation3D& e = d.Evaluation;
  e.Work.ShownFactor = 1.0;
  ResetBeamDistributions3D(d);
  e.LoadCaseIndex = e.Work.ShownBaseCase - 1;
  if (e.LoadCaseIndex < 0) {
    e.LoadCaseIndex = 0;
    e.Work.ShownBaseCase = 1;
  }
  return ComputeBeamCase3D(d);
}

bool RefreshAndComputeBaseCase3D(PlotDistributions3D& d, std::int32_t divisions) {
  RefreshResultStore3D(d);
  return ComputeBaseCase3D(d, divisions);
}

bool RefreshAndComputeCombination3D(PlotDistributions3D& d, std::int32_t divisions) {
  RefreshResultStore3D(d);
  SetDivisions(d, divisions);
  ResetBeamDistributions3D(d);
  if (!d.Bound()) return false;
  const std::int32_t number = d.Evaluation.Work.ShownCombination;
  const std::size_t members = MemberCount(*d.job, number);
  bool any = false;
  for (std::size_t m = 0; m < members; ++m)
    if (TakeMember(d, number, m)) any = ComputeBeamCase3D(d) || any;
  return any;
}

bool ComputeCombination3D(PlotDistributions3D& d, std::int32_t combination,
                          std::int32_t divisions) {
  SetDivisions(d, divisions);
  TBeamEvaluation3D& e = d.Evaluation;
  ResetCombinationSums3D(d);
  e.Work.ShownCombination = std::max(combination, 1);
  const std::size_t n = EvaluationPlaces(e);
  bool any = false;
  if (d.Bound()) {
    const std::int32_t number = e.Work.ShownCombination;
    const std::size_t members = MemberCount(*d.job, number);
    for (std::size_t m = 0; m < members; ++m) {
      ResetBeamDistributions3D(d);
      if (!TakeMember(d, number, m) || !ComputeBeamCase3D(d)) continue;
      any = true;
      e.Work.ShowBaseCases = false;
      const auto lines = Lines(e);
      for (std::size_t k = 0; k < 6; ++k) {
        double* sum = e.CombinationSums3D.Lines[k].data();
        const double* v = lines[k]->data();
        for (std::size_t i = 0; i < n; ++i) sum[i] += v[i];
      }
      for (std::size_t i = 0; i < n; ++i) {
        e.CombinationSums3D.Deflections[i][1] += e.DiagTable[i][1];
        e.CombinationSums3D.Deflections[i][2] += e.DiagTable[i][2];
      }
    }
  }
  ResetBeamDistributions3D(d);
  const auto lines = Lines(e);
  for (std::size_t k = 0; k < 6; ++k)
    std::copy_n(e.CombinationSums3D.Lines[k].begin(), n, lines[k]->begin());
  for (std::size_t i = 0; i < n; ++i) {
    e.DiagTable[i][1] = e.CombinationSums3D.Deflections[i][1];
    e.DiagTable[i][2] = e.CombinationSums3D.Deflections[i][2];
  }
  if (any) DistributionExtremes3D(e);
  return any;
}

void ShowDistributionMessages3D(PlotDistributions3D& d, UserInterface& ui) {
  for (const DeferredMessages3D::Message& m : d.Messages.Messages) ui.Show(m.Kind, m.TextNo, m.Text);
  d.Messages.Messages.clear();
}

}  // namespace quorv
