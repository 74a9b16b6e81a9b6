#include "view3d/drag_copy_3d.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "model/beam_design_copy.h"
#include "model/localized_texts.h"
#include "model/user_interface.h"
#include "view3d/click_input_3d.h"
#include "view3d/load_history_3d.h"

namespace quorv {

namespace {

std::size_t Ix(std::int32_t i) { return static_cast<std::size_t>(i); }

bool BeamInJob(const Job& job, std::int32_t beam) {
  return beam >= 1 && beam <= job.BeamCount && Ix(beam - 1) < job.BeamNodes.size();
}

template <typename T>
void CopyEntry(std::vector<T>& list, std::int32_t from, std::int32_t to) {
  if (Ix(from) < list.size() && Ix(to) < list.size()) list[Ix(to)] = list[Ix(from)];
}

double BeamLengthOf(const Job& job, std::int32_t beam) {
  const auto& ends = job.BeamNodes[Ix(beam - 1)];
  std::array<double, 3> a{}, b{};
  if (ends[0] >= 1 && Ix(ends[0] - 1) < job.NodeCoords.size()) a = job.NodeCoords[Ix(ends[0] - 1)];
  if (ends[1] >= 1 && Ix(ends[1] - 1) < job.NodeCoords.size()) b = job.NodeCoords[Ix(ends[1] - 1)];
  if (job.EccentricConnections3D && Ix(beam - 1) < job.BeamEccentricities.size()) {
    const auto& e = job.BeamEccentricities[Ix(beam - 1)];
    for (int k = 0; k < 3; ++k) {
      a[Ix(k)] += e[Ix(k)];
      b[Ix(k)] += e[Ix(k + 3)];
    }
  }
  return std::hypot(b[0] - a[0], b[1] - a[1], b[2] - a[2]);
}

void Inform(UserInterface& ui, int text, const std::string& more = {}) {
  ui.Show(MessageKind::Information, text, Text(text) + more);
}

bool CopyDistributed(Job& job, std::int32_t s, std::int32_t t, const BeamLoadCopy3D& c, EditHistory3D& h,
                     UserInterface& ui) {
  TVerdeeldeStaafBel3D& d = job.DistLoads3D;
  d.resize(Ix(job.BaseCaseCount), Ix(job.BeamCount) + 1);
  const std::array<std::vector<std::vector<TVerdeeldeStaafBel3D::Pair>>*, 3> lists{&d.LoadX, &d.LoadY, &d.LoadZ};
  const std::size_t cs = Ix(c.CaseIndex), from = Ix(s - 1), to = Ix(t - 1);
  bool any = false;
  for (int k = 0; k < 3; ++k) {
    const auto& pair = (*lists[Ix(k)])[cs][from];
    any = any || pair[0] != 0.0 || pair[1] != 0.0;
  }
  if (!any) {
    Inform(ui, 4092, c.CaseIndex == 0 ? Text(4110) : std::string());
    return false;
  }
  DistLoadValue3D before, after;
  const int dir = c.Direction;
  if (dir >= 0 && dir <= 2) before = {(*lists[Ix(dir)])[cs][to], d.Global[cs][to]};
  for (int k = 0; k < 3; ++k) (*lists[Ix(k)])[cs][to] = (*lists[Ix(k)])[cs][from];
  d.Global[cs][to] = d.Global[cs][from];
  if (dir >= 0 && dir <= 2) {
    after = {(*lists[Ix(dir)])[cs][to], d.Global[cs][to]};
    if (RecordDistLoadUndo3D(h.Loads, c.CaseIndex, dir, {t, before, after})) h.UndoEnabled = true;
  }
  return true;
}

bool CopyPoint(Job& job, std::int32_t s, std::int32_t t, const BeamLoadCopy3D& c, EditHistory3D& h,
               UserInterface& ui) {
  if (Ix(c.CaseIndex) >= job.PointLoads3D.size()) {
    Inform(ui, 4107);
    return false;
  }
  if (job.PointLoadCounts3D.size() < job.PointLoads3D.size()) job.PointLoadCounts3D.resize(job.PointLoads3D.size());
  bool any = false;
  for (std::size_t dir = 0; dir < 3; ++dir) {
    std::vector<TPuntBel3D>& list = job.PointLoads3D[Ix(c.CaseIndex)][dir];
    const std::size_t n = list.size();
    for (std::size_t k = 0; k < n; ++k) {
      if (list[k].Beam != s) continue;
      TPuntBel3D copy = list[k];
      copy.Beam = t;
      copy.ShearCentreDistance = 0.0;
      list.push_back(copy);
      any = true;
      // Each entry is filed under the list its load went into, so that Undo
      // in that direction finds it.
      PointLoadEdit3D edit;
      edit.Position = static_cast<std::int32_t>(list.size() - 1);
      edit.After = copy;
      if (RecordPointLoadUndo3D(h.Loads, c.CaseIndex, static_cast<std::int32_t>(dir), edit)) h.UndoEnabled = true;
    }
    job.PointLoadCounts3D[Ix(c.CaseIndex)][dir] = static_cast<std::int32_t>(list.size());
  }
  if (!any) Inform(ui, 4107);
  return any;
}

bool CopyTemperature(Job& job, std::int32_t s, std::int32_t t, const BeamLoadCopy3D& c, EditHistory3D& h,
                     UserInterface& ui) {
  TempBel3D& temp = job.TempLoads3D;
  if (temp.size() < Ix(job.BaseCaseCount)) temp.resize(Ix(job.BaseCaseCount));
  std::vector<TTempBel3DValues>& row = temp[Ix(c.CaseIndex)];
  if (row.size() < Ix(job.BeamCount)) row.resize(Ix(job.BeamCount));
  const TTempBel3DValues source = row[Ix(s - 1)];
  if (source == TTempBel3DValues{}) {
    Inform(ui, 4094);
    return false;
  }
  const TTempBel3DValues before = row[Ix(t - 1)];
  row[Ix(t - 1)] = source;
  if (RecordTempLoadUndo3D(h.Loads, c.CaseIndex, {t, before, source})) h.UndoEnabled = true;
  return true;
}

bool CopyArbitrary(Job& job, std::int32_t s, std::int32_t t, const BeamLoadCopy3D& c, EditHistory3D& h,
                   UserInterface& ui) {
  TWilBel3D& arb = job.ArbitraryLoads3D;
  if (arb.size() < Ix(job.BaseCaseCount)) arb.resize(Ix(job.BaseCaseCount));
  auto& dirs = arb[Ix(c.CaseIndex)].Directions;
  for (auto& list : dirs)
    if (list.size() < Ix(job.BeamCount)) list.resize(Ix(job.BeamCount));
  bool any = false;
  for (const auto& list : dirs)
    for (double v : list[Ix(s - 1)].Points) any = any || v != 0.0;
  if (!any) {
    Inform(ui, 4109);
    return false;
  }
  WilStaafBelTypN3D before;
  const int dir = c.Direction;
  if (dir >= 0 && dir <= 2) before = dirs[Ix(dir)][Ix(t - 1)];
  for (auto& list : dirs) {
    list[Ix(t - 1)].Global = list[Ix(s - 1)].Global;
    list[Ix(t - 1)].Points = list[Ix(s - 1)].Points;
  }
  if (dir >= 0 && dir <= 2 &&
      RecordArbitraryLoadUndo3D(h.Loads, c.CaseIndex, dir, {t, before, dirs[Ix(dir)][Ix(t - 1)]}))
    h.UndoEnabled = true;
  return true;
}

}  // namespace

void CopyBeamPropertyRow3D(Job& job, std::int32_t source, std::int32_t target) {
  if (!BeamInJob(job, source) || !BeamInJob(job, target) || source == target) return;
  TStEig& p = job.BeamProps;
  const std::int32_t s = source - 1, t = target - 1;
  CopyEntry(p.Descriptions, s, t);
  if (Ix(s) < p.PropertyRows.size() && Ix(t) < p.PropertyRows.size())
    std::copy_n(p.PropertyRows[Ix(s)].begin(), PropertyColumns3D - 1, p.PropertyRows[Ix(t)].begin());
  CopyEntry(job.SectionCode3D, s, t);
  CopyEntry(p.Moduli3D, s, t);
  CopyEntry(p.StressLimits3D, s, t);
  CopyBeamDesignData3D(job, source, target);
}

bool SameBeamLength3D(const Job& job, std::int32_t source, std::int32_t target, CopyLoadKind3D kind) {
  if (kind == CopyLoadKind3D::Distributed || kind == CopyLoadKind3D::Temperature) return true;
  if (!BeamInJob(job, source) || !BeamInJob(job, target)) return false;
  const double ls = BeamLengthOf(job, source), lt = BeamLengthOf(job, target);
  const double sum = std::abs(ls + lt);
  if (sum == 0.0) return true;  // two beams of no length
  return std::abs(lt - ls) / sum < 0.01;
}

bool CopyBeamLoads3D(Job& job, std::int32_t source, std::int32_t target, const BeamLoadCopy3D& copy,
                     EditHistory3D& history, UserInterface& ui) {
  if (!BeamInJob(job, source) || !BeamInJob(job, target) || copy.CaseIndex < 0 ||
      copy.CaseIndex >= job.BaseCaseCount)
    return false;
  switch (copy.Kind) {
    case CopyLoadKind3D::Distributed: return CopyDistributed(job, source, target, copy, history, ui);
    case CopyLoadKind3D::Point: return CopyPoint(job, source, target, copy, history, ui);
    case CopyLoadKind3D::Temperature: return CopyTemperature(job, source, target, copy, history, ui);
    case CopyLoadKind3D::Arbitrary: return CopyArbitrary(job, source, target, copy, history, ui);
  }
  return false;
}

bool NodeHasLoads3D(const Job& job, std::int32_t node, std::int32_t caseIndex) {
  if (node < 1 || node > job.NodeCount || caseIndex < 0 || Ix(caseIndex) >= job.NodalLoads.size()) return false;
  const std::vector<double>& row = job.NodalLoads[Ix(caseIndex)];
  for (std::int32_t k = 0; k < 6; ++k) {
    const std::size_t i = Ix(6 * (node - 1) + k);
    if (i < row.size() && row[i] != 0.0) return true;
  }
  return false;
}

void CopyNodalLoads3D(Job& job, std::int32_t source, std::int32_t target, std::int32_t caseIndex,
                      EditHistory3D& history) {
  if (source < 1 || source > job.NodeCount || target < 1 || target > job.NodeCount || caseIndex < 0 ||
      caseIndex >= job.BaseCaseCount)
    return;
  if (job.NodalLoads.size() <= Ix(caseIndex)) job.NodalLoads.resize(Ix(caseIndex) + 1);
  std::vector<double>& row = job.NodalLoads[Ix(caseIndex)];
  if (row.size() < Ix(6 * job.NodeCount + 1)) row.resize(Ix(6 * job.NodeCount + 1), 0.0);
  job.LoadCaseIndex = caseIndex;
  for (std::int32_t k = 0; k < 6; ++k) {
    const double v = row[Ix(6 * (source - 1) + k)];
    double& slot = row[Ix(6 * (target - 1) + k)];
    const double before = slot;
    slot = v;
    if (v != 0.0 && RecordNodalLoadEditUndo3D(history.Loads, caseIndex, {target, k, before, v}))
      history.UndoEnabled = true;
  }
}

DropOutcome3D DropCopy3D(Job& job, CursorHits3D& hits, const DropInput3D& in, EditHistory3D& history,
                         UserInterface& ui) {
  DropOutcome3D out;
  if (in.RightButton) out.ResetView = true;
  const bool dragging = hits.DragBeamProperties || hits.DragBeamLoads || hits.DragNodalLoads;
  if (dragging && in.MultiDragCursor) {
    const bool beams = hits.DragSourceBeam > 0 && hits.DragTargetBeam > 0 &&
                       hits.DragSourceBeam != hits.DragTargetBeam && BeamInJob(job, hits.DragSourceBeam) &&
                       BeamInJob(job, hits.DragTargetBeam);
    const bool nodes = hits.DragSourceNode > 0 && hits.DragTargetNode > 0 &&
                       hits.DragSourceNode != hits.DragTargetNode && hits.DragSourceNode <= job.NodeCount &&
                       hits.DragTargetNode <= job.NodeCount;
    if (beams && hits.DragBeamProperties) {
      CopyBeamPropertyRow3D(job, hits.DragSourceBeam, hits.DragTargetBeam);
      out.Copied = true;
      if (in.Sounds) ui.BeepFor(MessageKind::Information);
    }
    if (beams && hits.DragBeamLoads && in.KindDown) {
      if (SameBeamLength3D(job, hits.DragSourceBeam, hits.DragTargetBeam, in.Loads.Kind)) {
        if (CopyBeamLoads3D(job, hits.DragSourceBeam, hits.DragTargetBeam, in.Loads, history, ui)) {
          out.Copied = out.LoadsCopied = true;
          if (in.Sounds) ui.BeepFor(MessageKind::Information);
        }
      } else {
        ui.Show(MessageKind::Warning, 4101, Text(4101));
      }
    }
    if (nodes && hits.DragNodalLoads) {
      if (NodeHasLoads3D(job, hits.DragSourceNode, in.Loads.CaseIndex)) {
        CopyNodalLoads3D(job, hits.DragSourceNode, hits.DragTargetNode, in.Loads.CaseIndex, history);
        out.Copied = out.LoadsCopied = out.NodalLoadsCopied = true;
        if (in.Sounds) ui.BeepFor(MessageKind::Information);
      } else {
        Inform(ui, 4100);
      }
    }
    hits.DragSourceBeam = -2;
    hits.DragSourceNode = -2;
  }
  hits.LeftButtonDown3D = false;
  hits.DragBeamProperties = hits.DragBeamLoads = hits.DragNodalLoads = false;
  return out;
}

}  // namespace quorv
