#include "engine3d/point_loads_3d.h"

#include <algorithm>
#include <vector>

#include "engine3d/beam_axes_3d.h"
#include "engine3d/beam_stiffness_3d.h"
#include "model/localized_texts.h"

namespace quorv {

namespace {

PlaneCase3D CaseOf(bool releasedI, bool releasedJ) {
  if (releasedI && releasedJ) return PlaneCase3D::ReleasedBoth;
  if (releasedI) return PlaneCase3D::ReleasedI;
  if (releasedJ) return PlaneCase3D::ReleasedJ;
  return PlaneCase3D::FixedFixed;
}

TBeamHingeCodes3D HingeCodesOf(const Job& job, std::int32_t beam) {
  const auto b = static_cast<std::size_t>(beam - 1);
  return b < job.BeamHingeCodes3D.size() ? job.BeamHingeCodes3D[b] : TBeamHingeCodes3D{};
}

// The point loads of one base case by beam, each beam's loads in the order
// they are used: the X list, the Y list, the Z list, each in list order.
// Loads on a beam number that does not exist are left out.
class PointLoadIndex3D {
 public:
  struct Entry {
    const TPuntBel3D* load;
    int direction;  // 0 X, 1 Y, 2 Z
  };

  void Build(const Job& job, std::size_t c) {
    const std::int32_t beams = std::max(job.BeamCount, 0);
    start_.assign(static_cast<std::size_t>(beams) + 2, 0);
    entries_.clear();
    if (c >= job.PointLoads3D.size() || c >= job.PointLoadCounts3D.size()) return;
    const auto inRange = [beams](const TPuntBel3D& p) { return p.Beam >= 1 && p.Beam <= beams; };
    // Counting sort by beam number, stable, so that the list order stays.
    ForEachLoad(job, c, [&](const TPuntBel3D& p, int) {
      if (inRange(p)) ++start_[static_cast<std::size_t>(p.Beam) + 1];
    });
    for (std::size_t b = 1; b < start_.size(); ++b) start_[b] += start_[b - 1];
    entries_.resize(static_cast<std::size_t>(start_.back()));
    fill_.assign(start_.begin(), start_.end() - 1);
    ForEachLoad(job, c, [&](const TPuntBel3D& p, int d) {
      if (inRange(p))
        entries_[static_cast<std::size_t>(fill_[static_cast<std::size_t>(p.Beam)]++)] = {&p, d};
    });
  }

  // The loads of beam `beam` (1-based) as [first, last).
  const Entry* First(std::int32_t beam) const {
    return entries_.data() + start_[static_cast<std::size_t>(beam)];
  }
  const Entry* Last(std::int32_t beam) const {
    return entries_.data() + start_[static_cast<std::size_t>(beam) + 1];
  }

 private:
  // The counted loads of each list; a count beyond its list reads no further.
  template <typename F>
  static void ForEachLoad(const Job& job, std::size_t c, F&& f) {
    for (int d = 0; d < 3; ++d) {
      const std::vector<TPuntBel3D>& list = job.PointLoads3D[c][static_cast<std::size_t>(d)];
      const auto count = static_cast<std::size_t>(std::max(job.PointLoadCounts3D[c][d], 0));
      const std::size_t n = std::min(count, list.size());
      for (std::size_t i = 0; i < n; ++i) f(list[i], d);
    }
  }

  std::vector<std::int32_t> start_;  // by beam number: first entry; start_[beams + 1] the end
  std::vector<std::int32_t> fill_;
  std::vector<Entry> entries_;
};

}  // namespace

PlaneCase3D PlaneCaseAlongY3D(const TBeamHingeCodes3D& codes) {
  return CaseOf(ReleasesPlaneZ3D(codes.CodeI), ReleasesPlaneZ3D(codes.CodeJ));
}

PlaneCase3D PlaneCaseAlongZ3D(const TBeamHingeCodes3D& codes) {
  return CaseOf(ReleasesPlaneY3D(codes.CodeI), ReleasesPlaneY3D(codes.CodeJ));
}

TorsionRule3D TorsionRuleOf3D(const TBeamHingeCodes3D& codes) {
  const bool i = ReleasesTorsion3D(codes.CodeI), j = ReleasesTorsion3D(codes.CodeJ);
  switch (BeamEndState3D(codes)) {
    case 'L':
      return i ? TorsionRule3D::ToJ : TorsionRule3D::Lever;
    case 'R':
      return j ? TorsionRule3D::ToI : TorsionRule3D::Lever;
    case 'B':
      return i && j ? TorsionRule3D::None : TorsionRule3D::Lever;
    default:
      return TorsionRule3D::Lever;
  }
}

TPlaneEndLoads3D PointLoadPlane3D(PlaneCase3D c, double L, double a, double P) {
  TPlaneEndLoads3D e;
  if (L == 0.0) {
    if (c == PlaneCase3D::ReleasedJ)
      e.VI = P;
    else
      e.VJ = P;
    return e;
  }
  const double b = L - a, L2 = L * L, L3 = L2 * L;
  switch (c) {
    case PlaneCase3D::FixedFixed:
      e.VI = P * b * b * (L + 2.0 * a) / L3;
      e.VJ = P - e.VI;
      e.MI = P * a * b * b / L2;
      e.MJ = -P * a * a * b / L2;
      break;
    case PlaneCase3D::ReleasedI:
      e.VI = P * b * b * (2.0 * L + a) / (2.0 * L3);
      e.VJ = P - e.VI;
      e.MJ = -P * a * (L2 - a * a) / (2.0 * L2);
      break;
    case PlaneCase3D::ReleasedJ:
      e.VJ = P * a * a * (2.0 * L + b) / (2.0 * L3);
      e.VI = P - e.VJ;
      e.MI = P * b * (L2 - b * b) / (2.0 * L2);
      break;
    case PlaneCase3D::ReleasedBoth:
      e.VI = P * b / L;
      e.VJ = P - e.VI;
      break;
  }
  return e;
}

void PointLoadSums3D::AddAxial(double L, double a, double F) {
  const double shareI = L != 0.0 ? F * (L - a) / L : 0.0;
  f_[0] += shareI;
  f_[6] += F - shareI;
}

void PointLoadSums3D::AddAlongY(PlaneCase3D c, double L, double a, double P) {
  const TPlaneEndLoads3D e = PointLoadPlane3D(c, L, a, P);
  f_[1] += e.VI;
  f_[7] += e.VJ;
  f_[5] += e.MI;
  f_[11] += e.MJ;
}

void PointLoadSums3D::AddAlongZ(PlaneCase3D c, double L, double a, double P) {
  const TPlaneEndLoads3D e = PointLoadPlane3D(c, L, a, P);
  f_[2] += e.VI;
  f_[8] += e.VJ;
  f_[4] -= e.MI;
  f_[10] -= e.MJ;
}

void PointLoadSums3D::AddTorque(TorsionRule3D rule, double tI, double tJ) {
  switch (rule) {
    case TorsionRule3D::Lever:
      f_[3] += tI;
      f_[9] += tJ;
      break;
    case TorsionRule3D::ToJ:
      f_[9] += tI + tJ;
      break;
    case TorsionRule3D::ToI:
      f_[3] += tI + tJ;
      break;
    case TorsionRule3D::None:
      break;
  }
}

void AddPointLoads3D(Job& job, Results& r, UserInterface& ui) {
  const auto cases = static_cast<std::size_t>(std::max(job.BaseCaseCount, 0));
  if (job.PointLoadCounts3D.size() < cases) job.PointLoadCounts3D.resize(cases, {0, 0, 0});
  bool any = false;
  for (std::size_t c = 0; c < cases && !any; ++c)
    for (const std::int32_t n : job.PointLoadCounts3D[c]) any = any || n > 0;
  if (!any) return;
  ui.AppendLog(Text(3557));

  TEngineState3D& s = r.Engine3D;
  PointLoadIndex3D index;
  PointLoadSums3D sums;
  for (std::size_t c = 0; c < cases; ++c) {
    s.LoadCaseIndex = static_cast<std::int32_t>(c);
    index.Build(job, c);
    for (std::int32_t beam = 1; beam <= job.BeamCount; ++beam) {
      const PointLoadIndex3D::Entry* first = index.First(beam);
      const PointLoadIndex3D::Entry* last = index.Last(beam);
      if (first == last) continue;  // a beam without loads adds zeros
      const TBeamHingeCodes3D codes = HingeCodesOf(job, beam);
      const PlaneCase3D caseY = PlaneCaseAlongY3D(codes), caseZ = PlaneCaseAlongZ3D(codes);
      const TorsionRule3D torsion = TorsionRuleOf3D(codes);
      ComputeBeamAxes3D(job, s, beam);
      const TDirectionCosines3D k = BeamDirectionCosines3D(s);
      const double L = s.BeamLength3D;
      sums.Clear();
      for (const PointLoadIndex3D::Entry* e = first; e != last; ++e) {
        const TPuntBel3D& p = *e->load;
        const double a = p.XP, F = p.FP;
        double T = p.ShearCentreDistance * F;
        TorsionRule3D rule = torsion;
        if (p.Global) {
          // The cosines of the load's global axis with local x, y and z.
          const double cx = e->direction == 0 ? k.lx : e->direction == 1 ? k.mx : k.nx;
          const double cy = e->direction == 0 ? k.ly : e->direction == 1 ? k.my : k.ny;
          const double cz = e->direction == 0 ? k.lz : e->direction == 1 ? k.mz : k.nz;
          sums.AddAxial(L, a, cx * F);
          sums.AddAlongY(caseY, L, a, cy * F);
          sums.AddAlongZ(caseZ, L, a, cz * F);
          T *= cx + cy + cz;
        } else if (e->direction == 0) {
          sums.AddAxial(L, a, F);
          rule = TorsionRule3D::Lever;  // a local axial load: lever rule in every state
        } else if (e->direction == 1) {
          sums.AddAlongY(caseY, L, a, F);
        } else {
          sums.AddAlongZ(caseZ, L, a, F);
        }
        const double tI = L != 0.0 ? T * (L - a) / L : 0.0;
        sums.AddTorque(rule, tI, T - tI);
      }
      TEndLoads3D f = sums.Values();
      ShearFlexibleEndLoads3D(job, s, beam, L, f);
      AddEndLoadsLocal3D(job, r, beam, s.BeamDofI3D, s.BeamDofJ3D, f);
    }
  }
}

}  // namespace quorv
