// An independent space-frame solver for the 3D engine's tests: the textbook
// 12 x 12 element, its rotation, rigid end offsets and a dense solve by
// Gaussian elimination, sharing nothing with the engine but the section
// record. Member loads enter as fixed-end vectors in local axes that the
// test works out itself.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine3d/building_frames_3d.h"

namespace quorv::dense3d {

using Vec3 = std::array<double, 3>;
using Matrix = std::vector<std::vector<double>>;
using Vec12 = std::array<double, 12>;

// The classic local stiffness (u, v, w, rx, ry, rz at I, then at J).
inline Matrix LocalStiffness(const TSection3D& s, double L) {
  Matrix k(12, std::vector<double>(12, 0.0));
  const auto set = [&](int a, int b, double v) { k[a][b] = k[b][a] = v; };
  const double ea = s.E * s.A / L, gj = s.G * s.It / L;
  set(0, 0, ea), set(6, 6, ea), set(0, 6, -ea);
  set(3, 3, gj), set(9, 9, gj), set(3, 9, -gj);
  // Bending in the local x-y plane (v, rz) with Iz.
  const double z3 = 12 * s.E * s.Iz / (L * L * L), z2 = 6 * s.E * s.Iz / (L * L),
               z1 = s.E * s.Iz / L;
  set(1, 1, z3), set(7, 7, z3), set(1, 7, -z3);
  set(1, 5, z2), set(1, 11, z2), set(5, 7, -z2), set(7, 11, -z2);
  set(5, 5, 4 * z1), set(11, 11, 4 * z1), set(5, 11, 2 * z1);
  // Bending in the local x-z plane (w, ry) with Iy.
  const double y3 = 12 * s.E * s.Iy / (L * L * L), y2 = 6 * s.E * s.Iy / (L * L),
               y1 = s.E * s.Iy / L;
  set(2, 2, y3), set(8, 8, y3), set(2, 8, -y3);
  set(2, 4, -y2), set(2, 10, -y2), set(4, 8, y2), set(8, 10, y2);
  set(4, 4, 4 * y1), set(10, 10, 4 * y1), set(4, 10, 2 * y1);
  return k;
}

// Rows: local x, y, z in global axes. Local y starts horizontal (global Y
// for a vertical member), z = x cross y, and beta turns both about x.
inline std::array<Vec3, 3> LocalAxes(const Vec3& a, const Vec3& b, double beta) {
  Vec3 x{b[0] - a[0], b[1] - a[1], b[2] - a[2]};
  const double L = std::sqrt(x[0] * x[0] + x[1] * x[1] + x[2] * x[2]);
  for (double& v : x) v /= L;
  const double h = std::hypot(x[0], x[1]);
  const Vec3 y0 = h < 1e-9 ? Vec3{0, 1, 0} : Vec3{-x[1] / h, x[0] / h, 0};
  const Vec3 z0{x[1] * y0[2] - x[2] * y0[1], x[2] * y0[0] - x[0] * y0[2],
                x[0] * y0[1] - x[1] * y0[0]};
  const double c = std::cos(beta), s = std::sin(beta);
  Vec3 y{}, z{};
  for (int k = 0; k < 3; ++k) {
    y[k] = c * y0[k] + s * z0[k];
    z[k] = c * z0[k] - s * y0[k];
  }
  return {x, y, z};
}

// Gaussian elimination with partial pivoting on the free freedoms.
inline std::vector<double> DenseSolve(Matrix K, std::vector<double> f) {
  const std::size_t n = f.size();
  for (std::size_t c = 0; c < n; ++c) {
    std::size_t p = c;
    for (std::size_t r = c + 1; r < n; ++r)
      if (std::abs(K[r][c]) > std::abs(K[p][c])) p = r;
    std::swap(K[c], K[p]);
    std::swap(f[c], f[p]);
    for (std::size_t r = c + 1; r < n; ++r) {
      const double m = K[r][c] / K[c][c];
      for (std::size_t q = c; q < n; ++q) K[r][q] -= m * K[c][q];
      f[r] -= m * f[c];
    }
  }
  std::vector<double> u(n);
  for (std::size_t r = n; r-- > 0;) {
    double s = f[r];
    for (std::size_t q = r + 1; q < n; ++q) s -= K[r][q] * u[q];
    u[r] = s / K[r][r];
  }
  return u;
}

// One beam of a dense frame: its nodes (1-based), section, rigid offsets
// from the nodes to the ends of the elastic part (global axes, I then J),
// the equivalent end loads of its member loads on the elastic part held at
// both ends (local axes, N Vy Vz T My Mz at I, then at J), and the local
// freedoms released at its ends (3 4 5 at I, 9 10 11 at J).
struct DenseBeam {
  std::int32_t i, j;
  TSection3D s;
  std::array<double, 6> offsets{};
  Vec12 fixedEnd{};
  std::array<bool, 12> released{};
};

// Static condensation of the released freedoms out of the local stiffness
// and the fixed-end vector: a released end carries nothing, and its share
// moves to the other freedoms.
inline void Condense(Matrix& k, Vec12& f, const std::array<bool, 12>& released) {
  for (std::size_t r = 0; r < 12; ++r) {
    if (!released[r]) continue;
    if (k[r][r] != 0.0) {
      const double krr = k[r][r], fr = f[r];
      const std::vector<double> row = k[r];
      for (std::size_t i = 0; i < 12; ++i) {
        const double c = k[i][r] / krr;
        for (std::size_t j = 0; j < 12; ++j) k[i][j] -= c * row[j];
        f[i] -= c * fr;
      }
    }
    for (std::size_t i = 0; i < 12; ++i) k[i][r] = k[r][i] = 0.0;
    f[r] = 0.0;
  }
}

// The local stiffness and fixed-end vector of a beam with its releases.
inline std::pair<Matrix, Vec12> CondensedElement(const DenseBeam& b, double L) {
  std::pair<Matrix, Vec12> e{LocalStiffness(b.s, L), b.fixedEnd};
  Condense(e.first, e.second, b.released);
  return e;
}

// The geometry of a beam: the ends of its elastic part, length and axes.
struct DenseGeometry {
  Vec3 a, b;
  double L;
  std::array<Vec3, 3> axes;
};

inline DenseGeometry Geometry(const std::vector<Vec3>& nodes, const DenseBeam& beam) {
  DenseGeometry g;
  for (int k = 0; k < 3; ++k) {
    g.a[k] = nodes[beam.i - 1][k] + beam.offsets[k];
    g.b[k] = nodes[beam.j - 1][k] + beam.offsets[3 + k];
  }
  g.L = std::sqrt((g.b[0] - g.a[0]) * (g.b[0] - g.a[0]) + (g.b[1] - g.a[1]) * (g.b[1] - g.a[1]) +
                  (g.b[2] - g.a[2]) * (g.b[2] - g.a[2]));
  g.axes = LocalAxes(g.a, g.b, beam.s.Beta);
  return g;
}

// G: the local end displacements of the elastic part from the global node
// freedoms, T A with T the rotation (rows of the axes) and A the rigid arms
// (u_end = u_node + phi x offset).
inline Matrix NodeToLocal(const DenseGeometry& g, const std::array<double, 6>& e) {
  Matrix A(12, std::vector<double>(12, 0.0));
  for (int i = 0; i < 12; ++i) A[i][i] = 1.0;
  for (int end = 0; end < 2; ++end) {
    const double ex = e[3 * end], ey = e[3 * end + 1], ez = e[3 * end + 2];
    const int u = 6 * end, r = 6 * end + 3;
    A[u + 0][r + 1] += ez, A[u + 0][r + 2] -= ey;
    A[u + 1][r + 2] += ex, A[u + 1][r + 0] -= ez;
    A[u + 2][r + 0] += ey, A[u + 2][r + 1] -= ex;
  }
  Matrix G(12, std::vector<double>(12, 0.0));
  for (int blk = 0; blk < 4; ++blk)
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 12; ++c) {
        double s = 0.0;
        for (int q = 0; q < 3; ++q) s += g.axes[r][q] * A[3 * blk + q][c];
        G[3 * blk + r][c] = s;
      }
  return G;
}

// The solution of a dense frame: displacements by node number (6 per
// node), and per beam the local end forces of the elastic part and the
// end forces referred to the nodes in global axes.
struct DenseResult {
  std::vector<double> u;
  std::vector<Vec12> local, nodeGlobal;
};

// Nodes in `fixed` are held in all six freedoms; `nodal` holds 6 loads per
// node by node number.
inline DenseResult SolveDenseFrame(const std::vector<Vec3>& nodes,
                                   const std::vector<DenseBeam>& beams,
                                   const std::vector<std::int32_t>& fixed,
                                   const std::vector<double>& nodal) {
  const std::size_t n = 6 * nodes.size();
  Matrix K(n, std::vector<double>(n, 0.0));
  std::vector<double> F = nodal;
  std::vector<Matrix> Gs;
  for (const DenseBeam& b : beams) {
    const DenseGeometry g = Geometry(nodes, b);
    const auto [k, fixedEnd] = CondensedElement(b, g.L);
    Gs.push_back(NodeToLocal(g, b.offsets));
    const Matrix& G = Gs.back();
    const std::size_t base[2] = {6 * static_cast<std::size_t>(b.i - 1),
                                 6 * static_cast<std::size_t>(b.j - 1)};
    for (int r = 0; r < 12; ++r) {
      double load = 0.0;
      for (int m = 0; m < 12; ++m) load += G[m][r] * fixedEnd[m];
      F[base[r / 6] + r % 6] += load;
      for (int q = 0; q < 12; ++q) {
        double s = 0.0;
        for (int m = 0; m < 12; ++m)
          for (int p = 0; p < 12; ++p) s += G[m][r] * k[m][p] * G[p][q];
        K[base[r / 6] + r % 6][base[q / 6] + q % 6] += s;
      }
    }
  }
  std::vector<std::size_t> free;
  for (std::size_t node = 1; node <= nodes.size(); ++node) {
    bool held = false;
    for (std::int32_t f : fixed) held = held || static_cast<std::size_t>(f) == node;
    for (std::size_t k = 0; !held && k < 6; ++k) free.push_back(6 * (node - 1) + k);
  }
  Matrix Kf(free.size(), std::vector<double>(free.size()));
  std::vector<double> Ff(free.size());
  for (std::size_t r = 0; r < free.size(); ++r) {
    Ff[r] = F[free[r]];
    for (std::size_t q = 0; q < free.size(); ++q) Kf[r][q] = K[free[r]][free[q]];
  }
  const std::vector<double> uf = DenseSolve(Kf, Ff);
  DenseResult result;
  result.u.assign(n, 0.0);
  for (std::size_t r = 0; r < free.size(); ++r) result.u[free[r]] = uf[r];
  for (std::size_t bi = 0; bi < beams.size(); ++bi) {
    const DenseBeam& b = beams[bi];
    const auto [k, fixedEnd] = CondensedElement(b, Geometry(nodes, b).L);
    const Matrix& G = Gs[bi];
    const std::size_t base[2] = {6 * static_cast<std::size_t>(b.i - 1),
                                 6 * static_cast<std::size_t>(b.j - 1)};
    Vec12 d{}, s{}, g{};
    for (int r = 0; r < 12; ++r)
      for (int q = 0; q < 12; ++q) d[r] += G[r][q] * result.u[base[q / 6] + q % 6];
    for (int r = 0; r < 12; ++r) {
      s[r] = -fixedEnd[r];
      for (int q = 0; q < 12; ++q) s[r] += k[r][q] * d[q];
    }
    for (int r = 0; r < 12; ++r)
      for (int m = 0; m < 12; ++m) g[r] += G[m][r] * s[m];
    result.local.push_back(s);
    result.nodeGlobal.push_back(g);
  }
  return result;
}

}  // namespace quorv::dense3d
