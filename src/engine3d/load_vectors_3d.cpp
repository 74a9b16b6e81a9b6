#include "engine3d/load_vectors_3d.h"

#include <algorithm>
#include <cstddef>

#include "engine3d/beam_axes_3d.h"
#include "engine3d/beam_lookups_3d.h"
#include "engine3d/beam_stiffness_3d.h"
#include "engine3d/result_store_3d.h"
#include "model/localized_texts.h"
#include "model/self_weight_units.h"

namespace quorv {

namespace {

// Released at I: the propped cantilever with the prop at I.
TLinearPlaneLoads3D ReleasedAtI(double qI, double qJ, double L) {
  const double D = qJ - qI;
  return {0.375 * qI * L + 0.1 * D * L, 0.625 * qI * L + 0.4 * D * L, 0.0,
          -(qI * L * L / 8.0 + 2.0 * D * L * L / 30.0)};
}

// One bending plane, in the signs of the plane along local y. Shear adds
// 1/(G As L) to every term of the end-moment flexibility; forces across the
// beam add nothing to the simply supported end rotations. Fixed at both
// ends the antisymmetric part of the end moments stays and the symmetric
// part is divided by 1 + Phi; released at one end the other end's moment
// is divided by 1 + Phi/4; released at both the beam is statically
// determinate. The shears keep the balance.
void ShearFlexiblePlane(bool releasedI, bool releasedJ, double phi, double L, double& vI,
                        double& vJ, double& mI, double& mJ) {
  if (releasedI && releasedJ) return;
  double nI = mI, nJ = mJ;
  if (releasedI) {
    nJ = mJ * 4.0 / (4.0 + phi);
  } else if (releasedJ) {
    nI = mI * 4.0 / (4.0 + phi);
  } else {
    const double symmetric = (mI + mJ) / 2.0 / (1.0 + phi), antisymmetric = (mI - mJ) / 2.0;
    nI = antisymmetric + symmetric;
    nJ = symmetric - antisymmetric;
  }
  const double change = (nI + nJ - mI - mJ) / L;
  vI += change;
  vJ -= change;
  mI = nI;
  mJ = nJ;
}

}  // namespace

void ShearFlexibleEndLoads3D(const Job& job, TEngineState3D& s, std::int32_t beam, double L,
                             TEndLoads3D& f) {
  if (!job.ShearDeformation || !(L > 0.0) || FoundationEntry3D(job, s, beam) >= 0) return;
  const TShearParameters3D p = ShearParameters3D(job, beam, L);
  const TBeamHingeCodes3D c = CodesOf(job, beam);
  if (p.PlaneZ > 0.0)
    ShearFlexiblePlane(ReleasesPlaneZ3D(c.CodeI), ReleasesPlaneZ3D(c.CodeJ), 12.0 * p.PlaneZ, L,
                       f[1], f[7], f[5], f[11]);
  if (p.PlaneY > 0.0) {
    // The plane along z has the moments of the opposite sign.
    double mI = -f[4], mJ = -f[10];
    ShearFlexiblePlane(ReleasesPlaneY3D(c.CodeI), ReleasesPlaneY3D(c.CodeJ), 12.0 * p.PlaneY, L,
                       f[2], f[8], mI, mJ);
    f[4] = -mI;
    f[10] = -mJ;
  }
}

char ReleaseState3D(const Job& job, std::int32_t beam) {
  return BeamEndState3D(CodesOf(job, beam));
}

TLinearPlaneLoads3D LinearLoadPlaneEndLoads3D(double qI, double qJ, double L, bool releasedI,
                                              bool releasedJ) {
  const double D = qJ - qI;
  if (releasedI && releasedJ) return {qI * L / 2.0 + D * L / 6.0, qI * L / 2.0 + D * L / 3.0};
  if (releasedI) return ReleasedAtI(qI, qJ, L);
  if (releasedJ) {
    // The beam turned end for end: its shears exchange ends, and the moment
    // at its far end, seen from the other side, is the moment at I.
    const TLinearPlaneLoads3D rev = ReleasedAtI(qJ, qI, L);
    return {rev.ShearJ, rev.ShearI, -rev.MomentJ, 0.0};
  }
  return {qI * L / 2.0 + 0.15 * D * L, qI * L / 2.0 + 0.35 * D * L,
          qI * L * L / 12.0 + D * L * L / 30.0, -(qI * L * L / 12.0 + D * L * L / 20.0)};
}

TEndLoads3D LinearLoadEndLoads3D(const Job& job, std::int32_t beam, double L,
                                 const TLinearLoad3D& q) {
  const TBeamHingeCodes3D c = CodesOf(job, beam);
  // A code at an end releases the same rotation in every release state, so
  // the plane's case follows from the two codes directly.
  const TLinearPlaneLoads3D y = LinearLoadPlaneEndLoads3D(q.yI, q.yJ, L, ReleasesPlaneZ3D(c.CodeI),
                                                          ReleasesPlaneZ3D(c.CodeJ));
  const TLinearPlaneLoads3D z = LinearLoadPlaneEndLoads3D(q.zI, q.zJ, L, ReleasesPlaneY3D(c.CodeI),
                                                          ReleasesPlaneY3D(c.CodeJ));
  TEndLoads3D f{};
  f[0] = q.xI * L / 2.0 + L * (q.xJ - q.xI) / 6.0;
  f[6] = q.xI * L / 2.0 + L * (q.xJ - q.xI) / 3.0;
  f[1] = y.ShearI;
  f[7] = y.ShearJ;
  f[5] = y.MomentI;
  f[11] = y.MomentJ;
  f[2] = z.ShearI;
  f[8] = z.ShearJ;
  f[4] = -z.MomentI;
  f[10] = -z.MomentJ;
  return f;
}

void AddEndLoadsLocal3D(const Job& job, Results& r, std::int32_t Beam, std::int32_t DofI,
                        std::int32_t DofJ, const TEndLoads3D& local) {
  const TDirectionCosines3D c = BeamDirectionCosines3D(r.Engine3D);
  TEndLoads3D global{};
  for (int t = 0; t < 4; ++t) {
    const double a = local[3 * t], b = local[3 * t + 1], d = local[3 * t + 2];
    global[3 * t] = c.lx * a + c.ly * b + c.lz * d;
    global[3 * t + 1] = c.mx * a + c.my * b + c.mz * d;
    global[3 * t + 2] = c.nx * a + c.ny * b + c.nz * d;
  }
  AddEndLoadsGlobal3D(job, r, Beam, DofI, DofJ, global);
}

void AddEndLoadsGlobal3D(const Job& job, Results& r, std::int32_t Beam, std::int32_t DofI,
                         std::int32_t DofJ, const TEndLoads3D& global) {
  if (Beam < 1 || Beam > job.BeamCount) return;
  const std::int64_t slot = r.Engine3D.LoadCaseIndex;
  const auto b = static_cast<std::size_t>(Beam - 1);
  const bool eccentric = job.EccentricConnections3D;
  std::array<double, 6> e{};
  if (eccentric && b < job.BeamEccentricities.size()) e = job.BeamEccentricities[b];

  TEndLoads3D moved = global;
  for (int end = 0; end < 2; ++end) {
    const double ex = e[3 * end], ey = e[3 * end + 1], ez = e[3 * end + 2];
    const double FX = global[6 * end], FY = global[6 * end + 1], FZ = global[6 * end + 2];
    moved[6 * end + 3] += ey * FZ - ez * FY;
    moved[6 * end + 4] += ez * FX - ex * FZ;
    moved[6 * end + 5] += ex * FY - ey * FX;
  }
  const std::int64_t beamIndex = Beam - 1;
  for (int end = 0; end < 2; ++end) {
    // A node without a position has DOF base 0 and gets nothing.
    const std::int64_t base = std::int64_t{end == 0 ? DofI : DofJ} - 6;
    for (int k = 0; k < 6; ++k) {
      const int i = 6 * end + k;
      if (base >= 0)
        SetNodeVector3D(job, r, slot, base + k, GetNodeVector3D(job, r, slot, base + k) + moved[i]);
      SetBeamEndForce3D(job, r, slot, beamIndex, i,
                        GetBeamEndForce3D(job, r, slot, beamIndex, i) + moved[i]);
      if (!eccentric) continue;
      if (base >= 0)
        SetNodeVectorEcc3D(job, r, slot, base + k,
                           GetNodeVectorEcc3D(job, r, slot, base + k) + global[i]);
      SetBeamEndForceEcc3D(job, r, slot, beamIndex, i,
                           GetBeamEndForceEcc3D(job, r, slot, beamIndex, i) + global[i]);
    }
  }
}

std::int32_t FoundationEntry3D(const Job& job, TEngineState3D& s, std::int32_t beam) {
  if (!job.SpringBeamsPresent || beam < 1 || beam > job.BeamCount) return -1;
  if (s.BeamFoundationEntry3D.size() != static_cast<std::size_t>(job.BeamCount) + 1)
    PrepareBeamPass3D(job, s);
  return s.BeamFoundationEntry3D[static_cast<std::size_t>(beam)];
}

bool AddFoundationEndLoads3D(const Job& job, Results& r, UserInterface& ui, std::int32_t beam,
                             std::int32_t entry, const TLinearLoad3D& q, bool torsion,
                             const std::array<double, 3>& distances) {
  TEngineState3D& s = r.Engine3D;
  if (!BeamOnFoundationStiffness3D(job, r, ui, beam, entry, ReleaseState3D(job, beam)))
    return false;
  const ElementMatrix3D& K = s.FoundationStiffness3D;
  const double L = s.BeamLength3D;
  const auto& moduli = job.SpringBeams.Moduli[static_cast<std::size_t>(entry)];
  const double ky = moduli[1] > 0.0 ? moduli[1] : ZeroSubgradeConstant;
  const double kz = moduli[2] > 0.0 ? moduli[2] : ZeroSubgradeConstant;
  const double slopeY = L != 0.0 ? (q.yJ - q.yI) / (ky * L) : 0.0;
  const double slopeZ = L != 0.0 ? -(q.zJ - q.zI) / (kz * L) : 0.0;
  std::array<double, 12> d{};
  d[1] = q.yI / ky;
  d[5] = slopeY;
  d[7] = q.yJ / ky;
  d[11] = slopeY;
  d[2] = q.zI / kz;
  d[4] = slopeZ;
  d[8] = q.zJ / kz;
  d[10] = slopeZ;
  std::array<double, 12> f{};
  for (int row = 0; row < 12; ++row) {
    double sum = 0.0;
    for (int col = 0; col < 12; ++col) sum += K[row][col] * d[col];
    f[row] = sum;
  }
  // A released rotation keeps only the placeholder 1 on its diagonal, so its
  // row of K d would be d itself: the end moment there is 0. The other rows
  // of the condensed matrix already hold the released end's share.
  const TBeamHingeCodes3D codes = CodesOf(job, beam);
  if (ReleasesPlaneY3D(codes.CodeI)) f[4] = 0.0;
  if (ReleasesPlaneZ3D(codes.CodeI)) f[5] = 0.0;
  if (ReleasesPlaneY3D(codes.CodeJ)) f[10] = 0.0;
  if (ReleasesPlaneZ3D(codes.CodeJ)) f[11] = 0.0;
  TEndLoads3D loads{};
  loads[0] = q.xI * L / 2.0 + L * (q.xJ - q.xI) / 6.0;
  loads[6] = q.xI * L / 2.0 + L * (q.xJ - q.xI) / 3.0;
  for (int i : {1, 2, 4, 5, 7, 8, 10, 11}) loads[i] = f[i];
  if (torsion) {
    // The foundation bears on the axis and takes no torque: the ends carry
    // the torque of the whole load, shared by the lever rule.
    const auto lever = [L](double qI, double qJ, bool atI) {
      return atI ? L * (qI / 3.0 + qJ / 6.0) : L * (qI / 6.0 + qJ / 3.0);
    };
    for (const bool atI : {true, false})
      loads[atI ? 3 : 9] = distances[0] * lever(q.xI, q.xJ, atI) +
                           distances[1] * lever(q.yI, q.yJ, atI) +
                           distances[2] * lever(q.zI, q.zJ, atI);
  }
  AddEndLoadsLocal3D(job, r, beam, s.BeamDofI3D, s.BeamDofJ3D, loads);
  return true;
}

double SelfWeightUnitFactor3D(const TUnitSystem& units) {
  return SelfWeightFactorOfUnits(units);
}

void AddSelfWeight3D(const Job& job, Results& r, UserInterface& ui) {
  ui.AppendLog(Text(3559));
  TEngineState3D& s = r.Engine3D;
  s.LoadCaseIndex = 0;
  const double U = SelfWeightUnitFactor3D(job.UnitSystem);
  int axis = -1;
  switch (job.GravityAxis3D) {
    case 'X':
    case 'x':
      axis = 0;
      break;
    case 'Y':
    case 'y':
      axis = 1;
      break;
    case 'Z':
    case 'z':
      axis = 2;
      break;
    default:
      break;
  }
  if (U == 0.0 || axis < 0) return;
  const std::int32_t beams = std::min<std::int32_t>(
      job.BeamCount, static_cast<std::int32_t>(job.BeamProps.PropertyRows.size()));
  for (std::int32_t beam = 1; beam <= beams; ++beam) {
    const PropertyRow& row = job.BeamProps.PropertyRows[static_cast<std::size_t>(beam - 1)];
    const double w = row[Prop3Area] * row[Prop3Density] * job.GravityAccel * U;
    const double q = job.GravityPositive3D ? w : -w;
    if (q == 0.0) continue;
    ComputeBeamAxes3D(job, s, beam);
    const TDirectionCosines3D c = BeamDirectionCosines3D(s);
    // The local components are the row of R for the gravity axis.
    const std::array<double, 3> x{c.lx, c.mx, c.nx}, y{c.ly, c.my, c.ny}, z{c.lz, c.mz, c.nz};
    const double qx = x[axis] * q, qy = y[axis] * q, qz = z[axis] * q;
    const TLinearLoad3D load{qx, qx, qy, qy, qz, qz};
    const std::int32_t entry = FoundationEntry3D(job, s, beam);
    if (entry >= 0) {
      AddFoundationEndLoads3D(job, r, ui, beam, entry, load, false, {});
      continue;
    }
    TEndLoads3D f = LinearLoadEndLoads3D(job, beam, s.BeamLength3D, load);
    ShearFlexibleEndLoads3D(job, s, beam, s.BeamLength3D, f);
    AddEndLoadsLocal3D(job, r, beam, s.BeamDofI3D, s.BeamDofJ3D, f);
  }
}

}  // namespace quorv
