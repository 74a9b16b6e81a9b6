/*
 * Builds the stiffness and mass matrices of a plane frame beam by beam in global axes, adds the
 * node masses and passes the result to the shared eigenvalue solver. The functions work on one
 * EigenArrays: the free DOFs are numbered in it first, since the mode limit and the assembly rest
 * on them, then the matrices are built, then solved. Beam and node values are converted by the
 * unit factors before they are added, so the sums stay in one system.
 */
#include "dynamics/eigen_analysis_2d.h"

#include <array>
#include <cmath>

#include "dynamics/eigen_units.h"
#include "model/beam_section_2d.h"
#include "model/localized_texts.h"

namespace quorv {

namespace {

using Matrix6 = std::array<double, 36>;

}  // namespace

void NumberFreeDofsDyn2D(const Job& job, EigenArrays& a) {
  NumberFreeDofsBySupports(job, a, 3);
}

std::int32_t MaxEigenModes2D(const Job& job, const EigenArrays& a) {
  return MaxEigenModes(job, a, 2);
}

bool CalcEigenfrequencies2D(const Job& job, ProgramState& state, UserInterface& ui,
                            EigenArrays& a) {
  OpenEigenLog(state, ui);
  AllocEigenMatrices(a, ui);

  UnitFactorsDyn2D f;
  GetUnitFactorsDyn2D(job.UnitSystem, f);
  const double massDivisor = MassDivisor(job.UnitSystem);
  const bool lumped = job.LumpedMassMatrix;

  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    const auto bi = static_cast<std::size_t>(b - 1);
    std::int32_t i = 0, j = 0;
    if (!BeamEnds(job, a, b, i, j)) continue;
    const auto& ci = job.NodeCoords[static_cast<std::size_t>(i - 1)];
    const auto& cj = job.NodeCoords[static_cast<std::size_t>(j - 1)];
    const double dx = cj[0] - ci[0], dy = cj[1] - ci[1];
    const double L0 = std::sqrt(dx * dx + dy * dy);
    // The negated comparison refuses a NaN from the coordinates as well as a length of 0; the
    // cosines and stiffness terms below divide by the length.
    if (!(L0 > 0.0)) {
      ui.Show(MessageKind::Error, 1455, Text(1455) + std::to_string(b) + Text(1456));
      a.Free();
      return false;
    }
    const double L = f.Length * L0;
    const double c = dx / L0, s = dy / L0;
    const auto& p = job.BeamProps.PropertyRows[bi];
    const double E = p[PropEModulus] * f.Modulus;
    const BeamSection2D section = BeamSection2D::Of(job, b);
    const double A = section.Vi() * f.Area;
    const double I = section.Vj() * f.Inertia;
    const double rho = p[PropDensity] * f.Density;

    const double ax = E * A / L;
    const double k12 = 12.0 * E * I / (L * L * L), k6 = 6.0 * E * I / (L * L);
    const double k4 = 4.0 * E * I / L, k2 = 2.0 * E * I / L;
    // Axial and bending stiffness turned into global axes: a beam along X (c = 1, s = 0) has xx =
    // ax and yy = k12, a beam along Y has them swapped.
    const double xx = ax * c * c + k12 * s * s, xy = (ax - k12) * c * s;
    const double yy = ax * s * s + k12 * c * c;
    // The upper triangle of the element table, rotation clockwise.
    const std::array<std::array<double, 6>, 6> upper{{
        {xx, xy, k6 * s, -xx, -xy, k6 * s},
        {0, yy, -k6 * c, -xy, -yy, -k6 * c},
        {0, 0, k4, -k6 * s, k6 * c, k2},
        {0, 0, 0, xx, xy, -k6 * s},
        {0, 0, 0, 0, yy, k6 * c},
        {0, 0, 0, 0, 0, k4},
    }};
    Matrix6 K{};
    for (int r = 0; r < 6; ++r)
      for (int q = r; q < 6; ++q) K[6 * r + q] = K[6 * q + r] = upper[r][q];

    // The mass of the whole beam. The lumped form gives half to the translations of each end and
    // leaves the rotations without mass.
    const double m = rho * A * L / massDivisor;
    Matrix6 Me{};
    auto set = [&Me](int r, int q, double v) { Me[6 * r + q] = Me[6 * q + r] = v; };
    // Local order u1 v1 phi1 u2 v2 phi2.
    if (lumped) {
      set(0, 0, m / 2);
      set(1, 1, m / 2);
      set(3, 3, m / 2);
      set(4, 4, m / 2);
    } else {
      // Consistent mass: a rigid shift v1 = v2 = 1 gives (156 + 54 + 54 + 156) / 420 = 1, the
      // whole mass. The terms coupling v with phi have the opposite sign to the usual
      // anticlockwise table, so that they agree with the clockwise rotation in K.
      const double q = m / 420.0;
      set(0, 0, m / 3);
      set(0, 3, m / 6);
      set(3, 3, m / 3);
      set(1, 1, 156 * q);
      set(1, 2, -22 * L * q);
      set(1, 4, 54 * q);
      set(1, 5, 13 * L * q);
      set(2, 2, 4 * L * L * q);
      set(2, 4, -13 * L * q);
      set(2, 5, -3 * L * L * q);
      set(4, 4, 156 * q);
      set(4, 5, 22 * L * q);
      set(5, 5, 4 * L * L * q);
    }
    // T^T Me T with T two copies of ((c, s, 0), (-s, c, 0), (0, 0, 1)).
    Matrix6 T{};
    for (int e = 0; e < 2; ++e) {
      const int o = 3 * e;
      T[6 * o + o] = c;
      T[6 * o + o + 1] = s;
      T[6 * (o + 1) + o] = -s;
      T[6 * (o + 1) + o + 1] = c;
      T[6 * (o + 2) + o + 2] = 1.0;
    }
    Matrix6 MT{}, M{};
    for (int r = 0; r < 6; ++r)
      for (int q = 0; q < 6; ++q) {
        double sum = 0.0;
        for (int k = 0; k < 6; ++k) sum += Me[6 * r + k] * T[6 * k + q];
        MT[6 * r + q] = sum;
      }
    for (int r = 0; r < 6; ++r)
      for (int q = 0; q < 6; ++q) {
        double sum = 0.0;
        for (int k = 0; k < 6; ++k) sum += T[6 * k + r] * MT[6 * k + q];
        M[6 * r + q] = sum;
      }

    // DOF numbers are 1-based: node 2 has 4, 5 and 6. The node index is widened before the
    // multiplication, so the product is formed in 64 bits.
    const std::int64_t di = 3 * std::int64_t{i - 1}, dj = 3 * std::int64_t{j - 1};
    const std::array<std::int64_t, 6> dofs{di + 1, di + 2, di + 3, dj + 1, dj + 2, dj + 3};
    AddElementMatrix(a, EigenMatrix::Stiffness, dofs.data(), K.data(), 6, false);
    AddElementMatrix(a, EigenMatrix::Mass, dofs.data(), M.data(), 6, lumped);
  }

  if (job.MassesPresent) {
    for (std::int32_t k = 1; k <= a.NodeCount; ++k) {
      const auto ki = static_cast<std::size_t>(k - 1);
      if (ki >= job.NodeMasses.size()) break;
      const double m = job.NodeMasses[ki][0], J = job.NodeMasses[ki][1];
      // One positive value is enough to keep the node; both values are then added as they stand.
      if (!(m > 0.0 || J > 0.0)) continue;
      const std::int64_t d = 3 * std::int64_t{k - 1};
      AddDiagonal(a, EigenMatrix::Mass, d + 1, m * f.Mass / massDivisor);
      AddDiagonal(a, EigenMatrix::Mass, d + 2, m * f.Mass / massDivisor);
      // Rotational inertia is mass times length squared, hence the area factor beside the mass
      // factor.
      AddDiagonal(a, EigenMatrix::Mass, d + 3, J * f.Area * f.Mass / massDivisor);
    }
  }
  return true;
}

void SolveEigenproblem2D(ProgramState& state, UserInterface& ui, EigenArrays& a, bool& Failed) {
  Results& r = state.results;
  ui.AppendLog("Determination of Eigenvalues");
  // The log gets its closing entry only after a successful solution; Failed is set on both paths,
  // so the caller need not initialise it.
  if (!SolveSortNormalise(a, r.DynWork, 3 * static_cast<std::size_t>(a.NodeCount) + 4, ui,
                          "Sorting of Eigenvalues", "Normalizing of Eigenvectors")) {
    Failed = true;
    ui.WarningBeepFor(MessageKind::Warning);
    ui.Show(MessageKind::Error, 4343, Text(4343));
    return;
  }
  LogEigenEnd(state, ui);
  Failed = false;
}

}  // namespace quorv
