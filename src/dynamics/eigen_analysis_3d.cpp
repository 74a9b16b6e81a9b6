/*
 * Builds the stiffness and mass matrices of a space frame from 12 x 12 beam matrices, set up in
 * local axes and turned into global ones, and runs the shared eigenvalue solver on them. The free
 * DOFs are numbered in EigenArrays first, then the matrices are built over them, then solved. When
 * the caller passes a mass record, the same beam and node masses also go into it by full DOF
 * number, either as a diagonal or as element blocks that are multiplied without ever being
 * assembled.
 */
#include "dynamics/eigen_analysis_3d.h"

#include <cmath>

#include "dynamics/eigen_units.h"
#include "engine3d/band_system_3d.h"
#include "engine3d/beam_axes_3d.h"
#include "engine3d/beam_stiffness_3d.h"
#include "model/localized_texts.h"

namespace quorv {

namespace {

using Matrix12 = std::array<double, 144>;

// T^T A T with T the block diagonal of four copies of R (rows: the local
// axes in global components).
Matrix12 ToGlobal(const Matrix12& A, const Rotation3D& R) {
  // T is block diagonal, so each 3 x 3 block of the result needs only its own block of A: G(bi,
  // bj) = R^T A(bi, bj) R. Block (1, 2) starts at row 3, column 6, which is entry 12 * 3 + 6 = 42.
  Matrix12 G{};
  for (int bi = 0; bi < 4; ++bi)
    for (int bj = 0; bj < 4; ++bj) {
      double AR[3][3];
      for (int r = 0; r < 3; ++r)
        for (int q = 0; q < 3; ++q) {
          double s = 0.0;
          for (int k = 0; k < 3; ++k) s += A[12 * (3 * bi + r) + 3 * bj + k] * R[k][q];
          AR[r][q] = s;
        }
      for (int p = 0; p < 3; ++p)
        for (int q = 0; q < 3; ++q) {
          double s = 0.0;
          for (int k = 0; k < 3; ++k) s += R[k][p] * AR[k][q];
          G[12 * (3 * bi + p) + 3 * bj + q] = s;
        }
    }
  return G;
}

// The rows of R for a beam from (dx, dy, dz) and the turn beta: local x
// along the beam, a beam parallel to Z (within 1e-5 L) taking the plan
// direction of X.
Rotation3D LocalAxes(double dx, double dy, double dz, double L, double beta) {
  // Only the angles are filled in this temporary state, because BeamDirectionCosines3D takes its
  // input in that form. L must be above 0; the caller has checked it.
  TEngineState3D s;
  const double w = std::sqrt(dx * dx + dy * dy);
  // With L = 5 a beam counts as parallel to Z when both plan components are below 0.00005. Its
  // plan direction would be mostly rounding, and for w = 0 the division would fail.
  if ((std::abs(dy) >= 1e-5 * L || std::abs(dx) >= 1e-5 * L) && w > 0.0) {
    s.BeamCosAlpha3D = dx / w;
    s.BeamSinAlpha3D = dy / w;
  } else {
    s.BeamCosAlpha3D = 1.0;
    s.BeamSinAlpha3D = 0.0;
  }
  s.BeamCosTheta3D = w / L;
  s.BeamSinTheta3D = -dz / L;
  s.BeamCosBeta3D = std::cos(beta);
  s.BeamSinBeta3D = std::sin(beta);
  const TDirectionCosines3D d = BeamDirectionCosines3D(s);
  return {{{d.lx, d.mx, d.nx}, {d.ly, d.my, d.ny}, {d.lz, d.mz, d.nz}}};
}

void Set(Matrix12& m, int r, int q, double v) {
  m[12 * r + q] = v;
  m[12 * q + r] = v;
}

}  // namespace

// Each block gathers its 12 values of x, multiplies and scatters the result, so beams meeting at a
// node add up in y. Reads of x outside its length count as 0, but writes to y are not checked: the
// DOFs of a block must lie within DofCount.
std::vector<double> FullMassMatrix3D::Times(const std::vector<double>& x) const {
  std::vector<double> y(static_cast<std::size_t>(DofCount) + 1, 0.0);
  auto X = [&x](std::int64_t d) {
    return d >= 0 && static_cast<std::size_t>(d) < x.size() ? x[static_cast<std::size_t>(d)] : 0.0;
  };
  for (const Block& b : Blocks)
    for (int r = 0; r < 12; ++r) {
      double s = 0.0;
      for (int q = 0; q < 12; ++q) s += b.M[static_cast<std::size_t>(12 * r + q)] * X(b.Dofs[q]);
      y[static_cast<std::size_t>(b.Dofs[r])] += s;
    }
  for (std::int64_t d = 1; d <= DofCount && static_cast<std::size_t>(d) < Diagonal.size(); ++d)
    y[static_cast<std::size_t>(d)] += Diagonal[static_cast<std::size_t>(d)] * X(d);
  return y;
}

// Searches every block, so the cost grows with the number of beams. DOFs that share no beam give
// 0, apart from a node mass on the diagonal.
double FullMassMatrix3D::Entry(std::int64_t row, std::int64_t column) const {
  double sum = 0.0;
  for (const Block& b : Blocks)
    for (int r = 0; r < 12; ++r)
      if (b.Dofs[r] == row)
        for (int q = 0; q < 12; ++q)
          if (b.Dofs[q] == column) sum += b.M[static_cast<std::size_t>(12 * r + q)];
  if (row == column && row >= 1 && static_cast<std::size_t>(row) < Diagonal.size())
    sum += Diagonal[static_cast<std::size_t>(row)];
  return sum;
}

void NumberFreeDofsDyn3D(const Job& job, EigenArrays& a) {
  NumberFreeDofsBySupports(job, a, 6);
}

std::int32_t MaxEigenModes3D(const Job& job, const EigenArrays& a) {
  return MaxEigenModes(job, a, 3);
}

bool BuildSystemMatricesDyn3D(const Job& job, ProgramState& state, UserInterface& ui,
                              EigenArrays& a, EarthquakeMassData3D* masses) {
  OpenEigenLog(state, ui);
  AllocEigenMatrices(a, ui);

  UnitFactorsDyn3D f;
  GetUnitFactorsDyn3D(job.UnitSystem, f);
  const double massDivisor = MassDivisor(job.UnitSystem);
  const double stress = f.Force / (f.Length * f.Length);
  const double L2 = f.Length * f.Length, L4 = L2 * L2;
  const bool lumped = job.LumpedMassMatrix;
  const std::int64_t allDofs = 6 * std::int64_t{a.NodeCount};
  if (masses) {
    masses->Lumped = lumped;
    masses->LumpedMassVector3D.clear();
    masses->FullMass = {};
    // The record was emptied above, so nothing of an earlier run remains. Both vectors are indexed
    // by the 1-based DOF: two nodes have 12 DOFs and get 19 lumped entries, or 13 diagonal ones.
    if (lumped)
      masses->LumpedMassVector3D.assign(static_cast<std::size_t>(allDofs) + 7, 0.0);
    else {
      masses->FullMass.DofCount = allDofs;
      masses->FullMass.Diagonal.assign(static_cast<std::size_t>(allDofs) + 1, 0.0);
      masses->FullMass.Blocks.reserve(static_cast<std::size_t>(std::max(job.BeamCount, 0)));
    }
  }

  // The element loop starts as the 2D analysis's; the 3D element matrices follow.
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    const auto bi = static_cast<std::size_t>(b - 1);
    std::int32_t i = 0, j = 0;
    if (!BeamEnds(job, a, b, i, j)) continue;
    const auto& ci = job.NodeCoords[static_cast<std::size_t>(i - 1)];
    const auto& cj = job.NodeCoords[static_cast<std::size_t>(j - 1)];
    const double dx = f.Length * (cj[0] - ci[0]);
    const double dy = f.Length * (cj[1] - ci[1]);
    const double dz = f.Length * (cj[2] - ci[2]);
    const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
    // After a false return the mass record may still hold the beams before this one; it is
    // complete only when the function returns true.
    if (!(L > 0.0)) {
      ui.Show(MessageKind::Error, 1455, Text(1455) + std::to_string(b) + Text(1456));
      a.Free();
      return false;
    }
    const auto& p = job.BeamProps.PropertyRows[bi];
    const double E = p[Prop3EModulus] * stress, G = p[Prop3ShearModulus] * stress;
    const double A = p[Prop3Area] * L2, It = p[Prop3Ixx] * L4;
    const double Iy = p[Prop3Iyy] * L4, Iz = p[Prop3Izz] * L4, Ip = p[Prop3Polar] * L4;
    const double rho = p[Prop3Density];
    const Rotation3D R = LocalAxes(dx, dy, dz, L, p[Prop3Beta]);

    // Local order u1 v1 w1 tx1 ty1 tz1, then end 2. A job computed with
    // shear deformation gives the bending planes the shear-flexible
    // coefficients of the static element (ends rigid, as everywhere here);
    // without it they are (4, 2, 4), which give the classic terms.
    const bool shear = job.ShearDeformation;
    // The last argument below is the bending stiffness against the shear stiffness, a pure number:
    // a factor of 1.2, E/G = 2.5, I/A = 0.01 and L = 2 give 1.2 * 2.5 * 0.01 / 4 = 0.0075. A
    // factor of 0 leaves its plane without shear deformation.
    const double shapeY = p[Prop3ShearFactorY], shapeZ = p[Prop3ShearFactorZ];
    const TBendingCoefficients3D cz = PlaneCoefficients3D(
        false, false, shear && shapeZ > 0.0, shapeZ * E * Iz / (L * L * G * A));
    const TBendingCoefficients3D cy = PlaneCoefficients3D(
        false, false, shear && shapeY > 0.0, shapeY * E * Iy / (L * L * G * A));
    // End forces follow from the end moments by equilibrium. With (4, 2, 4) the sums are vv = 4 +
    // 2 * 2 + 4 = 12 and vi = vj = 4 + 2 = 6, the familiar 12 EI / L^3 and 6 EI / L^2.
    const double vvZ = cz.kII + 2 * cz.kIJ + cz.kJJ, viZ = cz.kII + cz.kIJ, vjZ = cz.kIJ + cz.kJJ;
    const double vvY = cy.kII + 2 * cy.kIJ + cy.kJJ, viY = cy.kII + cy.kIJ, vjY = cy.kIJ + cy.kJJ;
    Matrix12 K{};
    const double ax = E * A / L, t = G * It / L, bz = E * Iz, by = E * Iy;
    Set(K, 0, 0, ax), Set(K, 6, 6, ax), Set(K, 0, 6, -ax);
    Set(K, 3, 3, t), Set(K, 9, 9, t), Set(K, 3, 9, -t);
    Set(K, 1, 1, vvZ * bz / (L * L * L)), Set(K, 7, 7, vvZ * bz / (L * L * L));
    Set(K, 1, 7, -vvZ * bz / (L * L * L));
    Set(K, 1, 5, viZ * bz / (L * L)), Set(K, 1, 11, vjZ * bz / (L * L));
    Set(K, 7, 5, -viZ * bz / (L * L)), Set(K, 7, 11, -vjZ * bz / (L * L));
    Set(K, 5, 5, cz.kII * bz / L), Set(K, 11, 11, cz.kJJ * bz / L), Set(K, 5, 11, cz.kIJ * bz / L);
    Set(K, 2, 2, vvY * by / (L * L * L)), Set(K, 8, 8, vvY * by / (L * L * L));
    Set(K, 2, 8, -vvY * by / (L * L * L));
    // The signs are opposite to those of the v and tz terms: a positive right-handed turn about y
    // moves the beam's far end towards negative z.
    Set(K, 2, 4, -viY * by / (L * L)), Set(K, 2, 10, -vjY * by / (L * L));
    Set(K, 8, 4, viY * by / (L * L)), Set(K, 8, 10, vjY * by / (L * L));
    Set(K, 4, 4, cy.kII * by / L), Set(K, 10, 10, cy.kJJ * by / L), Set(K, 4, 10, cy.kIJ * by / L);

    const double m = rho * A * L / massDivisor;
    Matrix12 M{};
    if (lumped) {
      // Entry 13 k is 12 k + k, the diagonal. The rotations get no mass from a lumped beam.
      for (int k : {0, 1, 2, 6, 7, 8}) M[static_cast<std::size_t>(13 * k)] = m / 2;
    } else {
      Set(M, 0, 0, m / 3), Set(M, 6, 6, m / 3), Set(M, 0, 6, m / 6);
      Set(M, 3, 3, m * Ip / (3 * A)), Set(M, 9, 9, m * Ip / (3 * A));
      Set(M, 3, 9, m * Ip / (6 * A));
      // The 2D table in reduced fractions: 13/35 is 156/420 and 9/70 is 54/420, and a rigid shift
      // gives 2 * 13/35 + 2 * 9/70 = 1. Shear deformation changes K only; these terms stay the
      // same.
      for (int k : {1, 2, 7, 8}) Set(M, k, k, 13 * m / 35);
      Set(M, 1, 7, 9 * m / 70), Set(M, 2, 8, 9 * m / 70);
      Set(M, 1, 5, 11 * m * L / 210), Set(M, 7, 11, -11 * m * L / 210);
      Set(M, 2, 4, -11 * m * L / 210), Set(M, 8, 10, 11 * m * L / 210);
      Set(M, 1, 11, -13 * m * L / 420), Set(M, 7, 5, 13 * m * L / 420);
      Set(M, 2, 10, 13 * m * L / 420), Set(M, 8, 4, -13 * m * L / 420);
      for (int k : {4, 5, 10, 11}) Set(M, k, k, m * L * L / 105);
      Set(M, 4, 10, -m * L * L / 140), Set(M, 5, 11, -m * L * L / 140);
    }
    const Matrix12 KG = ToGlobal(K, R);
    const Matrix12 MG = ToGlobal(M, R);
    std::array<std::int64_t, 12> dofs{};
    for (int k = 0; k < 6; ++k) {
      dofs[static_cast<std::size_t>(k)] = 6 * std::int64_t{i - 1} + k + 1;
      dofs[static_cast<std::size_t>(k + 6)] = 6 * std::int64_t{j - 1} + k + 1;
    }
    AddElementMatrix(a, EigenMatrix::Stiffness, dofs.data(), KG.data(), 12, false);
    AddElementMatrix(a, EigenMatrix::Mass, dofs.data(), MG.data(), 12, lumped);
    // The same m / 2 acts in all three directions, and R^T (m / 2) R is again m / 2 times the unit
    // matrix. The local values can therefore be added at global DOFs without reading MG.
    if (masses && lumped) {
      for (int k : {0, 1, 2, 6, 7, 8})
        masses->LumpedMassVector3D[static_cast<std::size_t>(dofs[static_cast<std::size_t>(k)])] +=
            m / 2;
    } else if (masses) {
      masses->FullMass.Blocks.push_back({dofs, MG});
    }
  }

  if (job.MassesPresent) {
    for (std::int32_t k = 1; k <= a.NodeCount; ++k) {
      const auto ki = static_cast<std::size_t>(k - 1);
      if (ki >= job.NodeMasses.size()) break;
      const auto& nm = job.NodeMasses[ki];
      if (!(nm[0] > 0.0 || nm[1] > 0.0 || nm[2] > 0.0 || nm[3] > 0.0)) continue;
      const std::int64_t d = 6 * std::int64_t{k - 1};
      std::array<double, 6> add{};
      // One mass serves all three translations, while the rotations about X, Y and Z each have an
      // inertia of their own, which also needs the squared length factor.
      for (int c = 0; c < 3; ++c) add[static_cast<std::size_t>(c)] = nm[0] * f.Mass / massDivisor;
      for (int c = 0; c < 3; ++c)
        add[static_cast<std::size_t>(c + 3)] =
            nm[static_cast<std::size_t>(c + 1)] * L2 * f.Mass / massDivisor;
      for (int c = 0; c < 6; ++c) {
        AddDiagonal(a, EigenMatrix::Mass, d + c + 1, add[static_cast<std::size_t>(c)]);
        if (!masses) continue;
        const auto dof = static_cast<std::size_t>(d + c + 1);
        if (lumped)
          masses->LumpedMassVector3D[dof] += add[static_cast<std::size_t>(c)];
        else
          masses->FullMass.Diagonal[dof] += add[static_cast<std::size_t>(c)];
      }
    }
  }
  return true;
}

void SolveEigenproblem3D(const Job& job, ProgramState& state, UserInterface& ui, EigenArrays& a,
                         bool& Failed) {
  Results& r = state.results;
  ui.AppendLog(Text(4346));
  // A frame wide enough for the Lanczos road's factor choice gets the factor
  // the statics would give it: the rule weighs the sparse factor against
  // the band of the statics' node order.
  a.FrameBand = [&job, &r] {
    const FrameBand3D band = FrameBandOf3D(job, r.Engine3D.Renumbering.OptimiseNumbering);
    return FrameBandEstimate{band.Entries, band.Flops};
  };
  const bool solved = SolveSortNormalise(a, r.DynWork, 6 * static_cast<std::size_t>(a.NodeCount) + 7,
                                         ui, Text(4344), Text(4345));
  // The callback refers to job and the results by reference, so it must not stay in the arrays
  // after this call, whether or not the solution succeeded.
  a.FrameBand = nullptr;
  if (!solved) {
    Failed = true;
    ui.WarningBeepFor(MessageKind::Error);
    ui.WarningBeepFor(MessageKind::Warning);
    ui.Show(MessageKind::Error, 4343, Text(4343));
    return;
  }
  if (!job.Earthquake.SwitchedOn) LogEigenEnd(state, ui);
  Failed = false;
}

}  // namespace quorv
