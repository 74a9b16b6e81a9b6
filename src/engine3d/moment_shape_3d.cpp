/*
 * Classifies the moment lines of a 3D beam and checks it for buckling with bending about both
 * local axes. The check reads force and moment lines that must already be in the evaluation state,
 * takes a buckling length ratio per axis from the job or from the end restraints, and adds an
 * Euler term to a bending term. The restraints combine hinge codes, node supports and the number
 * of beam ends at each node. The largest moments and the ratios used go back into the state.
 */
#include "engine3d/moment_shape_3d.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "engine3d/beam_lookups_3d.h"
#include "engine3d/beam_result_services_3d.h"
#include "engine3d/beam_stiffness_3d.h"
#include "model/moment_shape.h"

namespace quorv {

namespace {

// A support value at or above this leaves its freedom free; anything below counts as held.
constexpr double Free = 1e28;

// The rotation flags an end takes from its node: about local y, about z.
struct EndFlags {
  bool freeEnd = false;
  bool rotY = false;
  bool rotZ = false;
};

// Only a node without other beams can be a free end or release a rotation through its support; at
// a shared node all flags stay false and the beam counts as restrained there.
EndFlags NodeFlags(const Job& job, const TBeamLoadLookup3D& lookup, std::int32_t node,
                   double betaDegrees) {
  EndFlags f;
  const auto n = static_cast<std::size_t>(node);
  const std::int32_t ends = n < lookup.NodeBeamEnds.size() ? lookup.NodeBeamEnds[n] : 0;
  if (ends > 1) return f;  // other beams share the node
  const std::array<double, 6> support =
      n < job.NodeSupports.size() ? job.NodeSupports[n]
                                  : std::array<double, 6>{Free, Free, Free, Free, Free, Free};
  bool supported = false;
  for (const double v : support) supported = supported || v < Free;
  if (!supported) {
    f.freeEnd = true;
    return f;
  }
  const auto is = [&](double angle) { return std::abs(betaDegrees - angle) <= 1e-6; };
  const bool freeY = support[4] >= Free, freeZ = support[5] >= Free;
  if (is(0.0) || is(180.0) || is(360.0)) {
    f.rotY = freeY;
    f.rotZ = freeZ;
  } else if (is(90.0) || is(270.0)) {
    // A quarter turn swaps the two rotations. At an angle such as 45 neither branch applies and
    // both count as held.
    f.rotY = freeZ;
    f.rotZ = freeY;
  }
  return f;
}

// Buckling length over beam length: 1 with both ends released, about 0.707 with one, 0.5 with
// none.
double RatioOf(bool releasedI, bool releasedJ) {
  if (releasedI && releasedJ) return 1.0;
  if (releasedI || releasedJ) return 1.0 / std::numbers::sqrt2;
  return 0.5;
}

// Section values and E to N and mm (lb and in).
struct SectionFactors {
  double modulus = 1.0, inertia = 1.0, area = 1.0, E = 1.0;
};

SectionFactors SectionFactorsOf(const TUnitSystem& u) {
  SectionFactors f;
  if (u.ISO_units) {
    if (u.UnitNo == 1 || u.UnitNo == 3) f = {1e9, 1e12, 1e6, 1.0};
    if (u.UnitNo == 1) f.E = 0.001;
    if (u.UnitNo == 2) f.E = 1000.0;
    if (u.UnitNo == 3) f.E = 1e-6;
    return f;
  }
  // Unit 5 gives 4 % 3 = 1, feet: 12^3 = 1728, 12^4 = 20736, 12^2 = 144, and E, being per area, is
  // divided by 144.
  const int length = (u.UnitNo - 1) % 3;  // 0 in, 1 ft, 2 yd
  if (length == 1) f = {1728.0, 20736.0, 144.0, 1.0 / 144.0};
  if (length == 2) f = {46656.0, 1679616.0, 1296.0, 1.0 / 1296.0};
  if (u.UnitNo >= 4 && u.UnitNo <= 6) f.E *= 100.0;
  return f;
}

// |N| / Ncr + Meq / min(|sigma W0|, |sigma W1|) of one axis.
double EulerValue(double N, double EI, double kL, const TKrachtsverdeling& M, std::int32_t n,
                  double momentFactor, double sigma, double W0, double W1) {
  const double Ncr = std::numbers::pi * std::numbers::pi * EI / (kL * kL);
  const double axial = N == 0.0 || kL == 0.0 ? 0.0 : std::abs(N) / Ncr;
  const double Mi = M[0] * momentFactor, Mj = M[static_cast<std::size_t>(n)] * momentFactor;
  const bool jLarger = std::abs(Mj) > std::abs(Mi);
  const double M1 = jLarger ? Mj : Mi, M2 = jLarger ? Mi : Mj;
  // The middle point; in the default rounding mode a tie goes to the even number, so n = 5 reads
  // point 2 and n = 7 point 4.
  const auto h = static_cast<std::size_t>(std::nearbyint(n * 0.5));
  const double Mm = M[h] * momentFactor;
  // The larger of |0.6 M1| and |0.1 (M1 - M2) + Mm|: a mirrored beam gets
  // the same value.
  const double Meq = std::max(std::abs(0.6 * M1), std::abs(0.1 * (M1 - M2) + Mm));
  // The weaker section side sets the capacity. For Meq, moments of 10 at both ends and the middle
  // give max(6, 10) = 10; ends of 10 and -10 with 0 between give max(6, 2) = 6.
  const double capacity = std::min(std::abs(sigma * W0), std::abs(sigma * W1));
  const double bending = Meq == 0.0 ? 0.0 : Meq / capacity;
  return axial + bending;
}

}  // namespace

// The state keeps each largest moment twice, in job units and in Nmm; only the shape letters are
// returned.
TMomentShapes3D ClassifyMomentShape3D(const Job& job, TBeamEvaluation3D& state,
                                      std::int32_t Count, const TKrachtsverdeling& My,
                                      const TKrachtsverdeling& Mz) {
  // One shape rule for the 2D moment and both bending moments of a 3D beam.
  const TMomentShape y = ClassifyDistributionShape(job.UnitSystem, Count, My);
  const TMomentShape z = ClassifyDistributionShape(job.UnitSystem, Count, Mz);
  const double factor = MomentsToNmm3D(job.UnitSystem);
  state.MaxMomentY3D = y.ShapeMaxMoment;
  state.MaxMomentZ3D = z.ShapeMaxMoment;
  state.MaxMomentYNmm3D = y.ShapeMaxMoment * factor;
  state.MaxMomentZNmm3D = z.ShapeMaxMoment * factor;
  return {y.Letter, z.Letter};
}

bool GetBeamEndRestraints3D(const Job& job, const Results& results, TBeamEvaluation3D& state,
                            std::int32_t Beam, double& RatioY, double& RatioZ) {
  RatioY = 0.5;
  RatioZ = 0.5;
  if (!BeamInJob(job, Beam)) return false;
  // NodeFlags reads the beam ends per node from this lookup, so it has to be in place first.
  EnsureBeamLoadLookup3D(job, results, state);
  const auto b = static_cast<std::size_t>(Beam - 1);
  const auto& rows = job.BeamProps.PropertyRows;
  const double beta = (b < rows.size() ? rows[b][Prop3Beta] : 0.0) * 180.0 / std::numbers::pi;
  const EndFlags I = NodeFlags(job, state.Lookup, job.BeamNodes[b][0], beta);
  const EndFlags J = NodeFlags(job, state.Lookup, job.BeamNodes[b][1], beta);
  // One free end makes the beam a cantilever with ratio 2 about both axes, whatever the hinge
  // codes say.
  if (I.freeEnd || J.freeEnd) {
    RatioY = RatioZ = 2.0;
    return true;
  }
  const TBeamHingeCodes3D codes =
      b < job.BeamHingeCodes3D.size() ? job.BeamHingeCodes3D[b] : TBeamHingeCodes3D{};
  RatioY =
      RatioOf(ReleasesPlaneY3D(codes.CodeI) || I.rotY, ReleasesPlaneY3D(codes.CodeJ) || J.rotY);
  RatioZ =
      RatioOf(ReleasesPlaneZ3D(codes.CodeI) || I.rotZ, ReleasesPlaneZ3D(codes.CodeJ) || J.rotZ);
  return true;
}

// False means the input cannot be evaluated; true with both values 0 means there is nothing to
// check, as in a beam under tension or without a stress limit.
bool LateralBucklingAtPlace3D(const Job& job, const Results& results, TBeamEvaluation3D& state,
                              std::int32_t Beam, std::int32_t Place, double& ValueY,
                              double& ValueZ, double Length) {
  ValueY = ValueZ = 0.0;
  const std::int32_t n = state.DivisionCount;
  if (!BeamInJob(job, Beam) || n < 1 || Place < 0 || Place > n) return false;
  const auto places = static_cast<std::size_t>(n) + 1;
  for (const TKrachtsverdeling* line :
       {&state.DistributionN, &state.DistributionMy, &state.DistributionMz})
    if (line->size() < places) return false;
  const auto b = static_cast<std::size_t>(Beam - 1);
  const double sigma =
      b < job.BeamProps.StressLimits3D.size() ? job.BeamProps.StressLimits3D[b].MaxCompression : 0.0;
  const double N = state.DistributionN[static_cast<std::size_t>(Place)];
  if (!(N < 0.0) || sigma == 0.0) return true;

  double ky = 0.0, kz = 0.0;
  const TKnikEnKip2D& buckling = job.Buckling2D;
  if (b < buckling.BucklingRatioByProgram.size() && buckling.BucklingRatioByProgram[b]) {
    GetBeamEndRestraints3D(job, results, state, Beam, ky, kz);
  } else {
    // A missing ratio becomes 0, for which EulerValue drops the axial term and keeps the bending
    // term.
    ky = b < buckling.BucklingRatioIn.size() ? buckling.BucklingRatioIn[b] : 0.0;
    kz = b < buckling.BucklingRatioOut.size() ? buckling.BucklingRatioOut[b] : 0.0;
  }
  if (state.BucklingRatiosUsed3D.size() < static_cast<std::size_t>(std::max(job.BeamCount, 0)))
    state.BucklingRatiosUsed3D.resize(static_cast<std::size_t>(job.BeamCount), {0.0, 0.0});
  // Reached only for a place in compression with a stress limit; other places leave the stored
  // pair as it was.
  state.BucklingRatiosUsed3D[b] = {ky, kz};

  const PropertyRow row = b < job.BeamProps.PropertyRows.size() ? job.BeamProps.PropertyRows[b]
                                                               : PropertyRow{};
  const std::array<double, 5> W =
      b < job.BeamProps.Moduli3D.size() ? job.BeamProps.Moduli3D[b] : std::array<double, 5>{};
  const SectionFactors s = SectionFactorsOf(job.UnitSystem);
  const double E = row[Prop3EModulus] * s.E;
  const double force = ForcesToN3D(job.UnitSystem), moment = MomentsToNmm3D(job.UnitSystem);
  // Only N belongs to Place. The moment lines go in whole because the bending term uses both ends
  // and the middle, so that term is the same at each place in compression.
  ValueY = EulerValue(N * force, E * row[Prop3Iyy] * s.inertia, ky * Length, state.DistributionMy,
                      n, moment, sigma, W[0] * s.modulus, W[1] * s.modulus);
  ValueZ = EulerValue(N * force, E * row[Prop3Izz] * s.inertia, kz * Length, state.DistributionMz,
                      n, moment, sigma, W[2] * s.modulus, W[3] * s.modulus);
  return true;
}

bool IsNotOnFoundation3D(const Job& job, std::int32_t Beam) {
  if (!job.SpringBeamsPresent || job.SpringBeamCount <= 0) return true;
  // The smaller of the declared count and the list length keeps the loop inside the list.
  const std::size_t count =
      std::min(static_cast<std::size_t>(job.SpringBeamCount), job.SpringBeams.Beams.size());
  for (std::size_t i = 0; i < count; ++i)
    if (job.SpringBeams.Beams[i] == Beam) return false;
  return true;
}

}  // namespace quorv
