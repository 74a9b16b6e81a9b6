/*
 * Brings the load arrays up to the job's case and beam counts and, in the same pass, finds out
 * which load kinds the job holds. The sizing has to come first, because the searches index by case
 * and beam without bounds checks. Temperature and earthquake loads are not searched for; their
 * switches in the job decide.
 */
#include "loads3d/beam_load_kinds_3d.h"

#include <algorithm>

#include "model/index_cast.h"
#include "model/job.h"

namespace quorv {

namespace {

// Grows and never shrinks: rows already longer than the counts keep their extra entries, which the
// searches below do not reach. New entries are value-initialised, so they read as no load.
template <class T>
void SizeRows(std::vector<std::vector<T>>& rows, std::size_t cases, std::size_t beams) {
  if (rows.size() < cases) rows.resize(cases);
  for (std::size_t c = 0; c < cases; ++c)
    if (rows[c].size() < beams) rows[c].resize(beams);
}

bool AnyLoadAtTheEnds(const std::vector<std::vector<TVerdeeldeStaafBel3D::Pair>>& rows,
                      std::size_t cases, std::size_t beams) {
  for (std::size_t c = 0; c < cases; ++c)
    for (std::size_t b = 0; b < beams; ++b)
      if (rows[c][b][0] != 0.0 || rows[c][b][1] != 0.0) return true;
  return false;
}

}  // namespace

PresentLoadKinds3D MarkPresentLoadKinds3D(Job& job) {
  const std::size_t cases = ClampedIndex(job.BaseCaseCount), beams = ClampedIndex(job.BeamCount);
  // The positions are the values of BeamLoadKind3D, so point loads go to 2 and temperature to 1,
  // although they are filled in the other order.
  PresentLoadKinds3D present{};

  TVerdeeldeStaafBel3D& d = job.DistLoads3D;
  SizeRows(d.LoadX, cases, beams);
  SizeRows(d.LoadY, cases, beams);
  SizeRows(d.LoadZ, cases, beams);
  SizeRows(d.ShearCentreDistX, cases, beams);
  SizeRows(d.ShearCentreDistY, cases, beams);
  SizeRows(d.ShearCentreDistZ, cases, beams);
  SizeRows(d.Global, cases, beams);
  present[0] = AnyLoadAtTheEnds(d.LoadX, cases, beams) || AnyLoadAtTheEnds(d.LoadY, cases, beams) ||
               AnyLoadAtTheEnds(d.LoadZ, cases, beams);

  if (job.PointLoadCounts3D.size() < cases) job.PointLoadCounts3D.resize(cases);
  // The range stops at `cases`, so counts left behind in a longer array do not make the kind
  // present.
  present[2] = std::any_of(job.PointLoadCounts3D.begin(), job.PointLoadCounts3D.begin() +
                                                              static_cast<std::ptrdiff_t>(cases),
                           [](const std::array<std::int32_t, 3>& n) {
                             return n[0] > 0 || n[1] > 0 || n[2] > 0;
                           });

  present[1] = job.TempLoadsEntered3D;

  if (job.ArbitraryLoads3D.size() < cases) job.ArbitraryLoads3D.resize(cases);
  // Both loop conditions test present[3], so a load once found is not overwritten by the result of
  // a later beam.
  for (std::size_t c = 0; c < cases && !present[3]; ++c)
    for (auto& direction : job.ArbitraryLoads3D[c].Directions) {
      if (direction.size() < beams) direction.resize(beams);
      for (std::size_t b = 0; b < beams && !present[3]; ++b) {
        const auto& p = direction[b].Points;
        present[3] = std::any_of(p.begin(), p.begin() + 20, [](double v) { return v != 0.0; });
      }
    }
  // The cases after the first load found are sized too.
  for (std::size_t c = 0; c < cases; ++c)
    for (auto& direction : job.ArbitraryLoads3D[c].Directions)
      if (direction.size() < beams) direction.resize(beams);

  present[4] = job.Earthquake.SwitchedOn;
  return present;
}

std::string_view LoadKindToolButton3D(BeamLoadKind3D kind) {
  switch (kind) {
    case BeamLoadKind3D::Distributed: return "SpeedButton14";
    case BeamLoadKind3D::Point: return "SpeedButton15";
    case BeamLoadKind3D::Temperature: return "SpeedButton16";
    case BeamLoadKind3D::Arbitrary: return "SpeedButton17";
    // No tool button belongs to this kind, so it falls through to the empty view.
    case BeamLoadKind3D::Earthquake: break;
  }
  return {};
}

}  // namespace quorv
