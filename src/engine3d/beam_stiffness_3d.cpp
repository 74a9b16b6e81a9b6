/*
 * Builds the 12 x 12 stiffness matrix of one beam in global axes and, in assembly mode, adds it to
 * the system matrix. AssembleBeamStiffness3D leads the way: it has the axes and length computed
 * into TEngineState3D, then takes either the elastic-foundation matrix or one built from six
 * natural deformations. Hinges enter the first by eliminating freedoms and the second through its
 * bending and twist coefficients. The local matrix is then rotated, carried over to the nodes if
 * ends are eccentric, and stored. PrepareBeamPass3D supplies the table that tells which beams lie
 * on a foundation.
 */
#include "engine3d/beam_stiffness_3d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstddef>
#include <string>

#include "engine3d/band_system_3d.h"
#include "engine3d/beam_axes_3d.h"
#include "engine3d/beam_lookups_3d.h"
#include "engine3d/sparse_system_3d.h"
#include "model/localized_texts.h"
#include "model/material_factor.h"

namespace quorv {

namespace {

// A shear modulus of exactly 0 stands for "practically none".
constexpr double ZeroShearModulus = 1e-10;
// Flexibility added to a released end with shear deformation.
constexpr double ReleasedFlexibility = 100000.0;

bool In(char code, const char* set) {
  // The loop stops at the terminator without comparing it, so a code of '\0' belongs to no set.
  for (; *set; ++set)
    if (code == *set) return true;
  return false;
}

// Values of one beam as the formulas below use them, with the substitutions of BeamData3D already
// made.
struct TBeamData3D {
  double E = 0.0, G = 0.0, A = 0.0, It = 0.0, Iy = 0.0, Iz = 0.0;
  double ShapeY = 0.0, ShapeZ = 0.0, Iw = 0.0;
  char WarpingCode = 'B';
  TBeamHingeCodes3D Codes;
};

TBeamData3D BeamData3D(const Job& job, std::int32_t beam) {
  const auto b = static_cast<std::size_t>(beam - 1);
  TBeamData3D d;
  // The beam must have a property row, because this read has no range test. Section and hinge
  // codes may be absent and then keep their defaults.
  const PropertyRow& row = job.BeamProps.PropertyRows[b];
  d.E = row[Prop3EModulus];
  // Reducing E here reaches each term built from it, axial, bending, shear parameter and warping
  // alike; G is taken as it stands.
  if (job.TimberCheckEC5) d.E /= GetMaterialFactor(job, beam);
  // G stands in the denominator of the shear parameters, so an exact 0 would divide by zero there.
  d.G = row[Prop3ShearModulus] == 0.0 ? ZeroShearModulus : row[Prop3ShearModulus];
  d.A = row[Prop3Area];
  d.It = row[Prop3Ixx];
  d.Iy = row[Prop3Iyy];
  d.Iz = row[Prop3Izz];
  d.ShapeY = row[Prop3ShearFactorY];
  d.ShapeZ = row[Prop3ShearFactorZ];
  d.Iw = row[Prop3Warping];
  if (b < job.SectionCode3D.size() && job.SectionCode3D[b] != '\0')
    d.WarpingCode = job.SectionCode3D[b];
  if (b < job.BeamHingeCodes3D.size()) d.Codes = job.BeamHingeCodes3D[b];
  return d;
}

// Local freedoms: I ux uy uz phix phiy phiz, then J.
enum : int { UX = 0, UY = 1, UZ = 2, RX = 3, RY = 4, RZ = 5 };

// K = B^T S B for the natural deformations (elongation, plane-z rotations at
// I and J, plane-y rotations at I and J, twist) of a beam of length L.
ElementMatrix3D PlainLocalStiffness3D(const std::array<std::array<double, 6>, 6>& S, double L) {
  // B as rows of (freedom, coefficient) pairs.
  struct Term {
    // 0 to 5 at end I, 6 to 11 at end J.
    int dof;
    double c;
  };
  // The bending rows measure an end rotation against the chord, so rigid motion gives no
  // deformation: with L = 2, uy of J = 0.02 and phiz = 0.01, the result is 0.01 - 0.02/2 = 0. The
  // {0, 0.0} entries only fill up the rows and add nothing.
  const std::array<std::array<Term, 3>, 6> B{{
      {{{UX, -1.0}, {6 + UX, 1.0}, {0, 0.0}}},
      {{{UY, 1.0 / L}, {6 + UY, -1.0 / L}, {RZ, 1.0}}},
      {{{UY, 1.0 / L}, {6 + UY, -1.0 / L}, {6 + RZ, 1.0}}},
      {{{UZ, -1.0 / L}, {6 + UZ, 1.0 / L}, {RY, 1.0}}},
      {{{UZ, -1.0 / L}, {6 + UZ, 1.0 / L}, {6 + RY, 1.0}}},
      {{{RX, -1.0}, {6 + RX, 1.0}, {0, 0.0}}},
  }};
  ElementMatrix3D K{};
  for (int a = 0; a < 6; ++a)
    for (int b = 0; b < 6; ++b) {
      if (S[a][b] == 0.0) continue;
      for (const Term& ta : B[a])
        for (const Term& tb : B[b]) K[ta.dof][tb.dof] += ta.c * S[a][b] * tb.c;
    }
  return K;
}

// K_global = T^T K_local T with T of four 3 x 3 blocks R^T: each block
// becomes R K_block R^T.
ElementMatrix3D RotateToGlobal3D(const ElementMatrix3D& local, const Rotation3D& R) {
  // The columns of R must be the beam axes in global components. The same R serves displacements
  // and rotations at both ends, which is why 3 x 3 blocks can be handled one at a time.
  ElementMatrix3D global{};
  for (int bi = 0; bi < 4; ++bi)
    for (int bj = 0; bj < 4; ++bj) {
      double t[3][3];  // R K_block
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
          double s = 0.0;
          for (int k = 0; k < 3; ++k) s += R[i][k] * local[3 * bi + k][3 * bj + j];
          t[i][j] = s;
        }
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
          double s = 0.0;
          for (int k = 0; k < 3; ++k) s += t[i][k] * R[j][k];
          global[3 * bi + i][3 * bj + j] = s;
        }
    }
  return global;
}

// With rigid end offsets: KA = K A and Kn = A^T K A, A the identity plus
// u_end += phi x offset at each end.
void ApplyEccentricEnds3D(const std::array<double, 6>& e, ElementMatrix3D& K, ElementMatrix3D& KA) {
  // A turns node displacements into those of the beam end: with ez = 100 a node rotation phiy of
  // 0.01 moves the end by 1 in x. The offsets are global components, since K is already rotated
  // when it arrives.
  ElementMatrix3D A{};
  for (int i = 0; i < 12; ++i) A[i][i] = 1.0;
  for (int end = 0; end < 2; ++end) {
    const double ex = e[3 * end], ey = e[3 * end + 1], ez = e[3 * end + 2];
    const int u = 6 * end, r = 6 * end + 3;
    A[u + 0][r + 1] = ez;
    A[u + 0][r + 2] = -ey;
    A[u + 1][r + 0] = -ez;
    A[u + 1][r + 2] = ex;
    A[u + 2][r + 0] = ey;
    A[u + 2][r + 1] = -ex;
  }
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j) {
      double s = 0.0;
      for (int k = 0; k < 12; ++k) s += K[i][k] * A[k][j];
      KA[i][j] = s;
    }
  // This pass reads only A and KA, so K can be overwritten in place. KA stays behind as the matrix
  // from node displacements to forces at the beam ends.
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j) {
      double s = 0.0;
      for (int k = 0; k < 12; ++k) s += A[k][i] * KA[k][j];
      K[i][j] = s;
    }
}

void AddToBand3D(const TEngineState3D& s, const ElementMatrix3D& K, Results& r) {
  const std::int64_t pI = s.BeamPosI3D, pJ = s.BeamPosJ3D;
  // A beam whose node has no position adds nothing, and no error is raised.
  if (pI < 1 || pJ < 1) return;
  if (s.SparsePath3D && s.Sparse3D) {
    s.Sparse3D->AddElement(pI, pJ, K);
    return;
  }
  const std::int64_t hb = s.HalfBand3D;
  double* band = r.SystemMatrix.data();
  const auto addBlock = [&](std::int64_t rowNode, std::int64_t colNode, int rowBase, int colBase,
                            bool upperOnly) {
    // Diagonal blocks are symmetric, so only their upper half is added. The last argument counts
    // from 1 at a block's diagonal: a = 2, b = 4 gives 3.
    for (int a = 0; a < 6; ++a)
      for (int b = upperOnly ? a : 0; b < 6; ++b)
        band[BandIndex3D(hb, rowNode, colNode, a, b - a + 1)] += K[rowBase + a][colBase + b];
  };
  addBlock(pI, pI, 0, 0, true);
  addBlock(pJ, pJ, 6, 6, true);
  // The block between the nodes is stored once, with the lower position as row. For positions I =
  // 7 and J = 4 that is the J-I block of K.
  if (pI < pJ) addBlock(pI, pJ, 0, 6, false);
  if (pJ < pI) addBlock(pJ, pI, 6, 0, false);
}

// f_j^(n)(x) of w = e^(bx)(C1 cos bx + C2 sin bx) + e^(-bx)(C3 cos bx + C4 sin bx).
double WinklerFunction(int j, int n, double x, double beta) {
  // Each function is the real (cos) or imaginary (sin) part of e^(sx), so the n-th derivative is
  // just a factor s^n. For j = 3, n = 2, x = 0: s^2 = -2i beta^2, which gives -2 beta^2.
  const std::complex<double> s((j < 2 ? 1.0 : -1.0) * beta, beta);
  const std::complex<double> v = std::pow(s, n) * std::exp(s * x);
  return (j % 2 == 0) ? v.real() : v.imag();
}

// In-place inversion by Gauss-Jordan elimination without row exchanges;
// false at an exactly zero pivot.
bool InvertGaussJordan8(std::array<std::array<double, 8>, 8>& a) {
  for (int p = 0; p < 8; ++p) {
    const double pivot = a[p][p];
    if (pivot == 0.0) return false;
    // The 1 put in place of the pivot becomes its reciprocal in the division, 4 turning into 0.25.
    // Together with the zero set in the other rows this builds the inverse inside the same array.
    // After a false return the array is partly changed.
    a[p][p] = 1.0;
    for (int j = 0; j < 8; ++j) a[p][j] /= pivot;
    for (int i = 0; i < 8; ++i) {
      if (i == p) continue;
      const double f = a[i][p];
      if (f == 0.0) continue;
      a[i][p] = 0.0;
      for (int j = 0; j < 8; ++j) a[i][j] -= f * a[p][j];
    }
  }
  return true;
}

}  // namespace

// Codes 1, 2 and 3 release torsion, plane y and plane z singly; 4 is torsion with y, 5 torsion
// with z, 6 both planes and 7 all three. Other characters release nothing. The sets below must
// stay in step with this range.
bool IsReleaseCode3D(char code) {
  return code >= '1' && code <= '7';
}
bool ReleasesTorsion3D(char code) {
  return In(code, "1457");
}
bool ReleasesPlaneY3D(char code) {
  return In(code, "2467");
}
bool ReleasesPlaneZ3D(char code) {
  return In(code, "3567");
}

// B means both ends have a release, L only end I, R only end J and a blank neither;
// BeamOnFoundationStiffness3D picks the ends to release by this letter.
char BeamEndState3D(const TBeamHingeCodes3D& codes) {
  const bool i = IsReleaseCode3D(codes.CodeI), j = IsReleaseCode3D(codes.CodeJ);
  return i && j ? 'B' : i ? 'L' : j ? 'R' : ' ';
}

TBendingCoefficients3D PlaneCoefficients3D(bool releasedI, bool releasedJ, bool shear, double p) {
  TBendingCoefficients3D k;
  // The coefficients are multiples of EI/L. A hinge at one end leaves 3 at the other, and hinges
  // at both ends leave no bending stiffness.
  if (!shear) {
    if (releasedI && releasedJ) return {0.0, 0.0, 0.0};
    if (releasedI) return {0.0, 0.0, 3.0};
    if (releasedJ) return {3.0, 0.0, 0.0};
    return k;
  }
  // With shear, the 2 x 2 flexibility matrix is inverted. As a check, p = 0 gives 1/3 and -1/6, so
  // d = 1/12 and the coefficients are 4, 2, 4.
  double fII = 1.0 / 3.0 + p, fJJ = 1.0 / 3.0 + p;
  const double fIJ = p - 1.0 / 6.0;
  // A large flexibility takes the place of a separate hinge formula: with p = 0 and a hinge at I,
  // kII falls to about 0.00001 and kJJ comes to about 3.
  if (releasedI) fII += ReleasedFlexibility;
  if (releasedJ) fJJ += ReleasedFlexibility;
  const double d = fII * fJJ - fIJ * fIJ;
  return {fJJ / d, -fIJ / d, fII / d};
}

TShearParameters3D ShearParameters3D(const Job& job, std::int32_t beam, double L) {
  TShearParameters3D p;
  // Writing the length test as a negation also turns away a NaN.
  if (!job.ShearDeformation || beam < 1 ||
      static_cast<std::size_t>(beam - 1) >= job.BeamProps.PropertyRows.size() || !(L > 0.0))
    return p;
  const TBeamData3D d = BeamData3D(job, beam);
  // The parameter has no unit: shape factor 1.2, E/G = 2.6 and Iz/(A L^2) = 0.01 give 0.0312.
  // AssembleBeamStiffness3D uses the same formula, so a change belongs in both.
  if (d.ShapeZ > 0.0) p.PlaneZ = d.ShapeZ * d.E * d.Iz / (L * L * d.G * d.A);
  if (d.ShapeY > 0.0) p.PlaneY = d.ShapeY * d.E * d.Iy / (L * L * d.G * d.A);
  return p;
}

double WarpingFactor3D(double mu, char code) {
  // Torsional stiffness is multiplied by this factor, which never drops below 1. Above the mu
  // limits a short form replaces the exponentials, which would overflow for large mu: mu = 10
  // gives 10/8 = 1.25 for B and 10/9 for L or R. A vanishing denominator or an unknown code leaves
  // 1.
  double c = 1.0;
  if (code == 'B' || code == 'b') {
    if (mu < 10000.0) {
      if (mu > 5.0) {
        c = mu / (mu - 2.0);
      } else if (mu != 0.0) {
        const double e = std::exp(mu);
        const double den = (mu - 2.0) * e + mu + 2.0;
        if (std::abs(den) > 1e-28) c = mu * (e + 1.0) / den;
      }
    }
  } else if (code == 'L' || code == 'l' || code == 'R' || code == 'r') {
    if (mu > 3.0) {
      c = mu / (mu - 1.0);
    } else if (mu != 0.0) {
      const double e = std::exp(2.0 * mu);
      const double den = (mu - 1.0) * e + mu + 1.0;
      if (std::abs(den) > 1e-28) c = mu * (e + 1.0) / den;
    }
  }
  return c < 1.0 ? 1.0 : c;
}

void PrepareBeamPass3D(const Job& job, TEngineState3D& s) {
  // Indexed by beam number, with place 0 unused and -1 for a beam without foundation. It is sized
  // even when no spring beams exist, because the assembly looks up each beam in it.
  s.BeamFoundationEntry3D.assign(static_cast<std::size_t>(std::max(job.BeamCount, 0)) + 1, -1);
  if (!job.SpringBeamsPresent) return;
  const std::int32_t count = std::min<std::int32_t>(
      job.SpringBeamCount, static_cast<std::int32_t>(job.SpringBeams.Beams.size()));
  for (std::int32_t e = 0; e < count; ++e) {
    const std::int32_t beam = job.SpringBeams.Beams[static_cast<std::size_t>(e)];
    // If a beam is listed twice, the later entry wins.
    if (beam >= 1 && beam <= job.BeamCount)
      s.BeamFoundationEntry3D[static_cast<std::size_t>(beam)] = e;
  }
}

bool BeamOnFoundationStiffness3D(const Job& job, Results& r, UserInterface& ui, std::int32_t beam,
                                 std::int32_t entry, char endState) {
  TEngineState3D& s = r.Engine3D;
  const TBeamData3D d = BeamData3D(job, beam);
  // The length comes from the state, so ComputeBeamAxes3D must have run for this beam.
  const double L = s.BeamLength3D;
  const auto& moduli = job.SpringBeams.Moduli[static_cast<std::size_t>(entry)];
  // A modulus of 0 would make beta 0; the sine functions would then vanish and D could not be
  // inverted.
  const double kz = moduli[1] > 0.0 ? moduli[1] : ZeroSubgradeConstant;
  const double ky = moduli[2] > 0.0 ? moduli[2] : ZeroSubgradeConstant;
  const double EIz = d.E * d.Iz, EIy = d.E * d.Iy;
  // For example, kz = 64 and EIz = 1 give the fourth root of 16, so beta is 2.
  const double betaZ = std::pow(kz / (4.0 * EIz), 0.25);
  const double betaY = std::pow(ky / (4.0 * EIy), 0.25);

  // Rows of D: end values (plane z: v, v' at 0 and L; plane y: w, -w' at 0
  // and L, the rotation about y being -w'); rows of F: the end forces on the
  // beam (Fy, Mz at I and J; Fz, My at I and J).
  std::array<std::array<double, 8>, 8> D{}, F{};
  for (int j = 0; j < 4; ++j) {
    const auto f = [&](int n, double x, double beta) { return WinklerFunction(j, n, x, beta); };
    D[0][j] = f(0, 0.0, betaZ);
    D[1][j] = f(1, 0.0, betaZ);
    D[2][j] = f(0, L, betaZ);
    D[3][j] = f(1, L, betaZ);
    F[0][j] = EIz * f(3, 0.0, betaZ);
    F[1][j] = -EIz * f(2, 0.0, betaZ);
    F[2][j] = -EIz * f(3, L, betaZ);
    F[3][j] = EIz * f(2, L, betaZ);
    D[4][4 + j] = f(0, 0.0, betaY);
    D[5][4 + j] = -f(1, 0.0, betaY);
    D[6][4 + j] = f(0, L, betaY);
    D[7][4 + j] = -f(1, L, betaY);
    F[4][4 + j] = EIy * f(3, 0.0, betaY);
    F[5][4 + j] = EIy * f(2, 0.0, betaY);
    F[6][4 + j] = -EIy * f(3, L, betaY);
    F[7][4 + j] = -EIy * f(2, L, betaY);
  }
  // D leads from the four constants of each plane to the end displacements. Its inverse gives the
  // constants back, and F turns them into end forces, so the stiffness is F times the inverse.
  // From here on D holds that inverse.
  if (!InvertGaussJordan8(D)) {
    ReportSolverFailure3D(s, ui, "1");
    return false;
  }
  // Gives the local freedom of each row, in the order in which D and F were filled; row 2 is uy at
  // J.
  constexpr std::array<int, 8> dofs{UY, RZ, 6 + UY, 6 + RZ, UZ, RY, 6 + UZ, 6 + RY};
  ElementMatrix3D& K = s.FoundationStiffness3D;
  K = {};
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 8; ++j) {
      double sum = 0.0;
      for (int k = 0; k < 8; ++k) sum += F[i][k] * D[k][j];
      K[dofs[i]][dofs[j]] = sum;
    }
  // One beam, one modulus: the axial term takes E as the bending terms do.
  const double EA = d.E * d.A / L, GIt = d.G * d.It / L;
  K[UX][UX] = K[6 + UX][6 + UX] = EA;
  K[UX][6 + UX] = K[6 + UX][UX] = -EA;
  K[RX][RX] = K[6 + RX][6 + RX] = GIt;
  K[RX][6 + RX] = K[6 + RX][RX] = -GIt;

  // Only the ends named by endState have their hinge codes applied; a blank keeps all freedoms.
  const bool countI = endState == 'B' || endState == 'L';
  const bool countJ = endState == 'B' || endState == 'R';
  std::array<bool, 12> released{};
  if (countI) {
    released[RX] = ReleasesTorsion3D(d.Codes.CodeI);
    released[RY] = ReleasesPlaneY3D(d.Codes.CodeI);
    released[RZ] = ReleasesPlaneZ3D(d.Codes.CodeI);
  }
  if (countJ) {
    released[6 + RX] = ReleasesTorsion3D(d.Codes.CodeJ);
    released[6 + RY] = ReleasesPlaneY3D(d.Codes.CodeJ);
    released[6 + RZ] = ReleasesPlaneZ3D(d.Codes.CodeJ);
  }
  for (int f = 0; f < 12; ++f) {
    if (!released[f]) continue;
    // Releasing torsion at one end takes the other end's twist stiffness to GIt - GIt = 0, so a
    // second torsion release ends here instead of dividing by zero. It = 0 does the same.
    if ((f == RX || f == 6 + RX) && K[f][f] == 0.0) {
      ReportSolverFailure3D(s, ui, endState == 'B' ? "5" : endState == 'L' ? "7" : "6");
      return false;
    }
    // The released rotation is eliminated on the condition that its moment is zero. In units of
    // EI/L, a far-end stiffness of 4 with coupling 2 becomes 4 - 2*2/4 = 3. Each further release
    // works on the matrix already reduced.
    const double kff = K[f][f];
    for (int i = 0; i < 12; ++i) {
      if (i == f || K[i][f] == 0.0) continue;
      const double ki = K[i][f] / kff;
      for (int j = 0; j < 12; ++j)
        if (j != f) K[i][j] -= ki * K[f][j];
    }
    // A released end holds nothing: a unit diagonal left here would tie the
    // node's rotation to the ground with a spring of 1 and put a moment of
    // 1 x rotation on the hinge.
    for (int i = 0; i < 12; ++i) K[i][f] = K[f][i] = 0.0;
  }
  return true;
}

bool AssembleBeamStiffness3D(const Job& job, Results& r, UserInterface& ui, std::int32_t beam) {
  TEngineState3D& s = r.Engine3D;
  // Only a changed beam count is noticed here; a new list of spring beams needs its own call of
  // PrepareBeamPass3D.
  if (s.BeamFoundationEntry3D.size() != static_cast<std::size_t>(std::max(job.BeamCount, 0)) + 1)
    PrepareBeamPass3D(job, s);
  ComputeBeamAxes3D(job, s, beam);
  const double L = s.BeamLength3D;
  // Stops a zero or NaN length before the divisions by L below.
  if (!(L > 1e-28)) {
    ui.Show(MessageKind::Error, 1455, Text(1455) + std::to_string(beam) + Text(1456));
    s.Err = true;
    return false;
  }
  const TBeamData3D d = BeamData3D(job, beam);
  const Rotation3D R = BeamRotation3D(s);
  const std::int32_t entry = s.BeamFoundationEntry3D[static_cast<std::size_t>(beam)];

  ElementMatrix3D& K = s.ElementStiffness3D;
  // The foundation matrix takes in neither shear deformation nor warping; those belong to the
  // other branch.
  if (entry >= 0) {
    if (!BeamOnFoundationStiffness3D(job, r, ui, beam, entry, BeamEndState3D(d.Codes)))
      return false;
    K = RotateToGlobal3D(s.FoundationStiffness3D, R);
  } else {
    const char codeI = d.Codes.CodeI, codeJ = d.Codes.CodeJ;
    const bool shear = job.ShearDeformation;
    const double pZ = d.ShapeZ * d.E * d.Iz / (L * L * d.G * d.A);
    const double pY = d.ShapeY * d.E * d.Iy / (L * L * d.G * d.A);
    const TBendingCoefficients3D kz = PlaneCoefficients3D(
        ReleasesPlaneZ3D(codeI), ReleasesPlaneZ3D(codeJ), shear && d.ShapeZ > 0.0, pZ);
    const TBendingCoefficients3D ky = PlaneCoefficients3D(
        ReleasesPlaneY3D(codeI), ReleasesPlaneY3D(codeJ), shear && d.ShapeY > 0.0, pY);
    // A torsion release at either end is enough, since no torque can then pass through the beam.
    const double torsionFactor = ReleasesTorsion3D(codeI) || ReleasesTorsion3D(codeJ) ? 0.0 : 1.0;
    double c = 1.0;
    // A warping constant of 0 would divide by zero here, and such a section keeps the factor 1.
    if (d.Iw > 0.0 && d.WarpingCode != 'F' && d.WarpingCode != 'f')
      c = WarpingFactor3D(L * std::sqrt(d.G * d.It / (d.E * d.Iw)), d.WarpingCode);

    std::array<std::array<double, 6>, 6> S{};
    S[0][0] = d.E * d.A / L;
    const double bz = d.E * d.Iz / L, by = d.E * d.Iy / L;
    S[1][1] = bz * kz.kII;
    S[1][2] = S[2][1] = bz * kz.kIJ;
    S[2][2] = bz * kz.kJJ;
    S[3][3] = by * ky.kII;
    S[3][4] = S[4][3] = by * ky.kIJ;
    S[4][4] = by * ky.kJJ;
    S[5][5] = torsionFactor * d.G * d.It * c / L;
    K = RotateToGlobal3D(PlainLocalStiffness3D(S, L), R);
  }
  // Comes after the rotation because the offsets act on global freedoms. A beam without stored
  // offsets gets zeros, which leave K unchanged and copy it into EccentricEndForceMatrix3D.
  if (job.EccentricConnections3D) {
    const auto b = static_cast<std::size_t>(beam - 1);
    const std::array<double, 6> offsets =
        b < job.BeamEccentricities.size() ? job.BeamEccentricities[b] : std::array<double, 6>{};
    ApplyEccentricEnds3D(offsets, K, s.EccentricEndForceMatrix3D);
  }
  // Outside assembly mode the finished matrix just stays in ElementStiffness3D for the caller, and
  // the system matrix is not touched.
  if (s.AssemblyMode3D) AddToBand3D(s, K, r);
  return true;
}

}  // namespace quorv
