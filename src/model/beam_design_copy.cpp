/*
 * Beam data lie in parallel arrays, beam b at index b - 1, and a copy moves one index to another
 * in the arrays that the check switches select. Both entry points test their switch and the two
 * numbers first, turn the numbers into indices and then walk through groups of arrays. The groups
 * overlap, so an array may be copied twice with the same result. The 2D path sets the length of
 * the arrays it copies, while the 3D path can only lengthen them. The job is changed directly,
 * with no copy to return to.
 */
#include "model/beam_design_copy.h"

namespace quorv {

namespace {

// Gives v exactly `size` entries, then copies entry `from` to `to`.
template <typename V>
void SizeAndCopy(V& v, std::size_t size, std::size_t from, std::size_t to) {
  v.resize(size);
  // A vector<bool> hands out a proxy instead of a bool; the cast makes a plain value of it, so
  // that one template serves flags, numbers and records.
  v[to] = static_cast<typename V::value_type>(v[from]);
}

// Lengthens v to at least `size` entries, then copies.
template <typename V>
void GrowAndCopyEntry(V& v, std::size_t size, std::size_t from, std::size_t to) {
  if (v.size() < size) v.resize(size);
  v[to] = static_cast<typename V::value_type>(v[from]);
}

// Equal numbers pass: the entries are then written onto themselves and only array lengths can
// change.
bool ValidPair(const Job& job, std::int32_t from, std::int32_t to) {
  return from >= 1 && from <= job.BeamCount && to >= 1 && to <= job.BeamCount;
}

}  // namespace

void CopyBeamDesignData2D(Job& job, std::int32_t from, std::int32_t to) {
  if (!job.StressCalculation || !ValidPair(job, from, to)) return;
  const std::size_t n = static_cast<std::size_t>(job.BeamCount);
  const std::size_t f = static_cast<std::size_t>(from - 1);
  const std::size_t t = static_cast<std::size_t>(to - 1);
  auto copy = [&](auto&... arrays) { (SizeAndCopy(arrays, n, f, t), ...); };
  TStEig& p = job.BeamProps;
  TKnikEnKip2D& k = job.Buckling2D;
  const bool elastic = job.ElasticStressCheck;
  const bool timber = job.TimberCheckEC5;

  if (!elastic && !timber) {
    auto& types = p.EC3SectionTypeFlags;
    auto& d = p.EC3SectionDimensions;
    copy(types.RectangularSolid, types.IOrH, types.CircularHollow, types.RectangularHollow,
         types.UShape);
    copy(d.IWidth, d.IHeight, d.IWebThickness, d.IFlangeThickness, d.IRootRadius);
    copy(d.RHSWidth, d.RHSHeight, d.RHSThickness, d.RHSRadius);
    copy(d.RectWidth, d.RectHeight, d.CHSThickness);
    copy(d.U1, d.U2, d.U3, d.U4, d.U5);
    copy(p.EC3StrongAxisFlags.RectangularSolid);
  }
  if (k.BucklingOutOfPlane && elastic && job.ElasticBucklingCheck)
    copy(k.BucklingRatioOut, k.InertiaOutOfPlane);
  if (timber && k.BucklingOutOfPlane && job.BucklingCheckEC5)
    copy(k.TimberRectangularSection, k.InertiaOutOfPlane, k.LateralBucklingRatio,
         k.TimberTorsionInertia, k.BucklingRatioIn);
  if (job.BucklingCheckEC3 && !elastic)
    copy(k.BucklingRatioIn, k.BucklingRatioByProgram, k.BucklingRatioOut);
  // This group has always tested the 3D switch, in 2D jobs too; the
  // beam-property windows are used to what it copies, so it stays so.
  if (job.StressCalculation3D &&
      ((elastic && job.ElasticBucklingCheck) || (!elastic && !timber && job.BucklingCheckEC3) ||
       (timber && job.BucklingCheckEC5))) {
    copy(k.BucklingRatioByProgram, k.BucklingRatioOut);
    // This array gets one entry more than there are beams. The call comes last because the groups
    // above may have set it to BeamCount entries.
    SizeAndCopy(k.BucklingRatioIn, n + 1, f, t);
  }
}

void CopyBeamDesignData3D(Job& job, std::int32_t from, std::int32_t to) {
  if (!job.StressCalculation3D || !ValidPair(job, from, to)) return;
  const std::size_t n = static_cast<std::size_t>(job.BeamCount);
  const std::size_t f = static_cast<std::size_t>(from - 1);
  const std::size_t t = static_cast<std::size_t>(to - 1);
  auto copy = [&](auto&... arrays) { (GrowAndCopyEntry(arrays, n, f, t), ...); };
  // Reads a flag without lengthening its array. A missing entry counts as false, and the in-plane
  // and out-of-plane ratios are then copied below.
  auto flagOf = [&](const std::vector<bool>& v) { return f < v.size() && v[f]; };
  TStEig& p = job.BeamProps;
  TKnikEnKip2D& k = job.Buckling2D;
  const bool elastic = job.ElasticStressCheck;
  const bool timber = job.TimberCheckEC5;

  if (elastic && job.ElasticBucklingCheck && !timber)
    copy(k.BucklingRatioIn, k.BucklingRatioOut, k.BucklingRatioByProgram);
  if (!elastic && !timber) {
    auto& types = p.EC3SectionTypeFlags;
    auto& d = p.EC3SectionDimensions;
    // The flags go first: this makes index f valid for the tests below. Dimensions of a type that
    // the source beam lacks stay as they were on the target.
    copy(types.IOrH, types.RectangularHollow, types.RectangularSolid, types.CircularHollow,
         types.UShape);
    if (types.IOrH[f])
      copy(d.IWidth, d.IHeight, d.IWebThickness, d.IFlangeThickness, d.IRootRadius);
    if (types.RectangularHollow[f]) copy(d.RHSWidth, d.RHSHeight, d.RHSThickness, d.RHSRadius);
    if (types.RectangularSolid[f]) copy(d.RectWidth, d.RectHeight);
    if (types.CircularHollow[f]) copy(d.CHSThickness);
    if (types.UShape[f]) copy(d.U1, d.U2, d.U3, d.U4, d.U5, k.BucklingRatioOut);
    if (!flagOf(k.BucklingRatioByProgram)) copy(k.BucklingRatioIn, k.BucklingRatioOut);
  }
  if (timber) {
    copy(p.TimberMaterialKind, p.TimberMaterialFactor, p.TimberServiceClass);
    if (job.BucklingCheckEC5)
      copy(k.TimberRectangularSection, k.TimberHardwood, k.BucklingRatioIn, k.BucklingRatioOut,
           k.BucklingRatioByProgram, k.LateralBucklingRatio);
  }
}

}  // namespace quorv
