/*
 * Sets the lengths of the job's parallel arrays from its counts, one family at a time, and stores
 * load combinations in them. The counts and FrameMode must be in place first, because the
 * functions take their lengths from them. Resizing keeps entries by position: a higher count
 * appends defaults, a lower one drops the tail, and nothing is renumbered. Some load records run
 * over both cases and beams, so the per-beam and per-case functions share a helper that sets their
 * beam dimension.
 */
#include "model/job.h"

#include <algorithm>
#include <stdexcept>

#include "model/index_cast.h"

namespace quorv {

// All seven fields get the same shape, which is why a caller can read the current number of cases
// from LoadX alone.
void TVerdeeldeStaafBel3D::resize(std::size_t cases, std::size_t beams) {
  auto both = [&](auto& field) {
    field.resize(cases);
    for (auto& perCase : field) perCase.resize(beams);
  };
  both(LoadX);
  both(LoadY);
  both(LoadZ);
  both(ShearCentreDistX);
  both(ShearCentreDistY);
  both(ShearCentreDistZ);
  both(Global);
}

void VerendeKnopenTyp::resize(std::size_t count) {
  const std::size_t n = count + 1;
  Nodes.resize(n);
  Constants.resize(n);
  LimitsX.resize(n);
  LimitsY.resize(n);
  LimitsRotation.resize(n);
  PlasticStateX.resize(n);
  PlasticStateY.resize(n);
  PlasticStateRotation.resize(n);
}

namespace {

// New elements get their type's default value, so arrays that need another starting value, such as
// Prismatic, are resized on their own.
template <typename... Vs>
void ResizeAll(std::size_t n, Vs&... vs) {
  (vs.resize(n), ...);
}

// Gives every case of the load records that hold one entry per beam (those of
// the job kind) `beams` entries, keeping the number of cases.
void SetBeamEntriesOfCaseRecords(Job& job, std::size_t beams) {
  // Only the records of the current job kind are touched, so after a change of FrameMode the
  // sizing has to be run again.
  if (job.Is3D()) {
    job.DistLoads3D.resize(job.DistLoads3D.LoadX.size(), beams);
    for (auto& perCase : job.TempLoads3D) perCase.resize(beams);
    for (auto& perCase : job.ArbitraryLoads3D)
      for (auto& dir : perCase.Directions) dir.resize(beams);
  } else {
    job.ArbitraryLoads.resize(job.ArbitraryLoads.Points.size(), beams);
  }
}

}  // namespace

void SetNodeArrayLengths(Job& job) {
  const std::size_t n = ClampedIndex(job.NodeCount);
  job.NodeCoords.resize(n);
  // A node that never had a support given is free, not fixed.
  std::array<double, 6> freeRow;
  freeRow.fill(FreeMarker);
  // The fill value reaches added rows only; supports already entered stay. With 4 nodes there are
  // 5 rows, and node 4 is at index 4.
  job.NodeSupports.resize(n + 1, freeRow);
  job.NodeRollSupport.resize(n + 1);
  job.NodeRollAngle.resize(n + 1);
  job.NodeMasses.resize(n + 1);
  job.NodeDeviations.resize(n);
  job.DeviatedCoords.resize(n);
}

void SetBeamArrayLengths(Job& job) {
  const std::size_t b = ClampedIndex(job.BeamCount);
  const std::size_t rows = b + 1;  // by number - 1 with one spare, or by number
  job.BeamNodes.resize(b);
  // New beams start rigidly connected; a zero stiffness would be a hinge.
  job.BeamEndStiffness2D.resize(rows, RigidBeamEnds2D());
  job.BeamHingeCodes3D.resize(rows);
  job.BeamEccentricities.resize(rows);
  job.SectionCode3D.resize(rows);
  job.BeamPlotState3D.resize(b);

  TStEig& p = job.BeamProps;
  ResizeAll(rows, p.PropertyRows, p.ReinforcementRows, p.BucklingResults, p.Descriptions,
            p.PlasticData, p.Moduli3D, p.StressLimits3D, p.ConcreteBeam, p.AdjustedBeam,
            p.DesignChangeable, p.BeamCheckFlags, p.ReinforcementCombinationNo,
            p.TimberMaterialKind, p.TimberServiceClass, p.TimberMaterialFactor);
  // Added beams start as prismatic, where a plain resize would give false.
  p.Prismatic.resize(rows, true);
  const std::size_t cases = ClampedIndex(job.BaseCaseCount) + 1;
  p.ThreadBeams.resize(rows);
  // Done for every beam, since a beam added just above has no per-case switches yet.
  for (auto& t : p.ThreadBeams) t.SwitchedOffInCase.resize(cases);
  auto& st = p.EC3SectionTypeFlags;
  ResizeAll(rows, st.RectangularSolid, st.IOrH, st.CircularHollow, st.RectangularHollow, st.UShape,
            st.Undetermined);
  auto& sa = p.EC3StrongAxisFlags;
  ResizeAll(rows, sa.RectangularHollow, sa.IOrH, sa.RectangularSolid, sa.UShape);
  auto& d = p.EC3SectionDimensions;
  ResizeAll(rows, d.IWidth, d.IHeight, d.IWebThickness, d.IFlangeThickness, d.IRootRadius,
            d.RHSWidth, d.RHSHeight, d.RHSThickness, d.RHSRadius, d.RectWidth, d.RectHeight,
            d.CHSThickness, d.U1, d.U2, d.U3, d.U4, d.U5, d.U6, d.CentreOfGravity, d.ShearCentre);

  TOntwerpOptie& o = job.DesignOption;
  ResizeAll(rows, o.WeakestByModulus, o.StrongestByModulus, o.WeakestByArea, o.StrongestByArea);
  for (auto& flags : o.DesignAtLimitFlags) flags.resize(rows);

  TKnikEnKip2D& k = job.Buckling2D;
  ResizeAll(rows, k.BucklingRatioByProgram, k.TimberRectangularSection, k.TimberHardwood,
            k.BucklingRatioIn, k.BucklingRatioOut, k.InertiaOutOfPlane, k.TimberTorsionInertia,
            k.LateralBucklingRatio);

  SetBeamEntriesOfCaseRecords(job, rows);
}

void SetCaseArrayLengths(Job& job) {
  const std::size_t cases = ClampedIndex(job.BaseCaseCount) + 1;
  const std::size_t beams = ClampedIndex(job.BeamCount) + 1;
  // One entry more than the values need, because the offset within a node starts at 1. With 4
  // nodes in 2D the length is 3 x 4 + 1 = 13, and the last value is at 3 x (4 - 1) + 3 = 12. A
  // change of NodeCount therefore needs this function again.
  const std::size_t rowLength = ClampedIndex(job.NodeDofCount()) * ClampedIndex(job.NodeCount) + 1;

  job.BaseCaseTexts.resize(cases);
  job.NodalLoads.resize(cases);
  // Values keep their index, not their node: index 4 is node 2's first value in 2D but node 1's
  // fourth in 3D.
  for (auto& row : job.NodalLoads) row.resize(rowLength);
  job.NodalLoadsPresent.resize(cases);
  for (auto& row : job.NodalLoadsPresent) row.resize(rowLength);
  ResizeAll(cases, job.NodalLoadCounts, job.MomentLoadCounts, job.TriangularLoadCounts,
            job.PointLoadCounts, job.DistributedLoadCounts, job.BlockLoadCounts,
            job.TemperatureLoadCounts, job.MomentLoads, job.TriangularLoads, job.PointLoads,
            job.DistributedLoads, job.BlockLoads, job.ArbitraryLoadsPresent);
  job.TemperatureLoads.resizeCases(cases);
  // Kept with the beam properties but indexed by case, so it is sized here and not in
  // SetBeamArrayLengths.
  job.BeamProps.LoadDurationClass.resize(cases);
  for (auto& t : job.BeamProps.ThreadBeams) t.SwitchedOffInCase.resize(cases);

  if (job.Is3D()) {
    job.DistLoads3D.resize(cases, beams);
    job.PointLoadCounts3D.resize(cases);
    job.PointLoads3D.resize(cases);
    job.TempLoads3D.resize(cases);
    job.ArbitraryLoads3D.resize(cases);
  } else {
    job.ArbitraryLoads.resize(cases, beams);
  }
  // Must follow the case resizes above, so that newly added cases get their beam entries too.
  SetBeamEntriesOfCaseRecords(job, beams);
}

void SetCombinationArrayLengths(Job& job) {
  const std::size_t n = ClampedIndex(job.CombinationCount) + 1;
  ResizeAll(n, job.CombinationTexts, job.CombinationSizes, job.CombinationCases,
            job.CombinationFactors);
}

void SetCombination(Job& job, int number, const std::vector<std::uint16_t>& cases,
                    const std::vector<double>& factors) {
  // Both checks come before any change, so a refused call leaves the job as it was.
  if (number < 1 || number > job.CombinationCount)
    throw std::out_of_range("combination number out of range");
  if (cases.size() != factors.size())
    throw std::invalid_argument("a combination needs one factor per base case");
  // The length of CombinationCases stands for the whole family, which is sized together. With a
  // count of 3 the arrays get 4 entries, and combination 3 goes to index 2.
  if (job.CombinationCases.size() < static_cast<std::size_t>(job.CombinationCount))
    SetCombinationArrayLengths(job);
  const auto i = static_cast<std::size_t>(number - 1);
  job.CombinationSizes[i] = static_cast<std::int32_t>(cases.size());
  job.CombinationCases[i] = cases;
  job.CombinationFactors[i] = factors;
}

}  // namespace quorv
