#include "model/beam_append_3d.h"

namespace quorv {

namespace {

// Lengthens v to `size` entries (never shortens it: the caller's beams past
// `size` keep their data), then copies entry `from` to `to`.
template <typename V>
void GrowAndCopy(V& v, std::size_t size, std::size_t from, std::size_t to) {
  if (v.size() < size) v.resize(size);
  v[to] = static_cast<typename V::value_type>(v[from]);
}

}  // namespace

void AppendBeamCopy3D(Job& job, std::int32_t position, bool copyCheckData) {
  if (position <= 1) return;
  const std::size_t n = static_cast<std::size_t>(position);
  const std::size_t to = n - 1;
  const std::size_t from = n - 2;
  auto copy = [&](auto&... arrays) { (GrowAndCopy(arrays, n, from, to), ...); };
  TStEig& p = job.BeamProps;
  TKnikEnKip2D& k = job.Buckling2D;

  copy(p.PropertyRows, p.Descriptions, job.SectionCode3D);
  if (!copyCheckData) return;

  copy(p.Moduli3D, p.StressLimits3D);
  if (job.ReinforcementData3D)
    GrowAndCopy(p.ReinforcementRows, n + 1, from, to);
  else
    copy(k.BucklingRatioByProgram, k.BucklingRatioIn, k.BucklingRatioOut);

  if (!job.ElasticStressCheck && !job.ReinforcementData3D && !job.TimberCheckEC5) {
    auto& types = p.EC3SectionTypeFlags;
    auto& d = p.EC3SectionDimensions;
    // The flag array always grows; a type the previous beam does not have
    // leaves the new beam's flag and dimensions as they are.
    auto type = [&](std::vector<bool>& flags, auto&... dimensions) {
      if (flags.size() < n) flags.resize(n);
      if (!flags[from]) return;
      flags[to] = true;
      copy(dimensions...);
    };
    type(types.IOrH, d.IWidth, d.IHeight, d.IWebThickness, d.IFlangeThickness, d.IRootRadius);
    type(types.RectangularHollow, d.RHSWidth, d.RHSHeight, d.RHSThickness, d.RHSRadius);
    type(types.RectangularSolid, d.RectWidth, d.RectHeight);
    type(types.CircularHollow, d.CHSThickness);
    type(types.UShape, d.U1, d.U2, d.U3, d.U4, d.U5);
  }

  if (job.ElasticStressCheck && job.TimberCheckEC5 && !job.ReinforcementData3D) {
    copy(p.TimberMaterialFactor, p.TimberMaterialKind, p.TimberServiceClass);
    if (job.FrameMode == FrameMode2D) {
      if (job.BucklingCheckEC5 && k.BucklingOutOfPlane)
        copy(k.InertiaOutOfPlane, k.TimberTorsionInertia, k.LateralBucklingRatio);
    } else {
      copy(k.LateralBucklingRatio);
    }
  }
}

}  // namespace quorv
