// The two 3D example jobs that the program ships in its examples folder,
// built in code: the shipped files are these jobs written with the 3D job
// writer (set QUORV_WRITE_EXAMPLE_JOBS to a folder and run the wizard tests
// to write them again). Units kN and m; steel E 2.1e8, G 8.1e7, 7850 kg/m3.
#pragma once

#include <cmath>
#include <numbers>
#include <string>

#include "engine3d/building_frames_3d.h"
#include "model/job.h"

namespace quorv::examples_test {

// Sections in kN/m units from the section values in cm of the program's
// tables (HE 300 A, IPE 360, IPE 200, CHS 76.1x4 as the tables give them).
inline TSection3D SteelSection(double Acm2, double Iycm4, double Izcm4, double Itcm4) {
  TSection3D s;
  s.E = 2.1e8;
  s.G = 8.1e7;
  s.A = Acm2 * 1e-4;
  s.Iy = Iycm4 * 1e-8;
  s.Iz = Izcm4 * 1e-8;
  s.It = Itcm4 * 1e-8;
  return s;
}

// An equal-leg angle b x b x t (mm) from its dimensions, as two rectangles
// without the root radius; its principal axes are taken as the local axes.
inline TSection3D EqualAngle(double b, double t) {
  const double bc = b / 10.0, tc = t / 10.0;  // cm
  const double A = tc * (2 * bc - tc);
  // Centroid from the heel along each leg.
  const double e = (bc * tc * bc / 2 + (bc - tc) * tc * tc / 2) / A;
  // Second moment about the axis parallel to one leg through the centroid.
  const double Ileg = tc * bc * bc * bc / 12 + bc * tc * (bc / 2 - e) * (bc / 2 - e) +
                      (bc - tc) * tc * tc * tc / 12 + (bc - tc) * tc * (tc / 2 - e) * (tc / 2 - e);
  // Product of inertia of the two rectangles about the centroid.
  const double Ixy = bc * tc * (bc / 2 - e) * (tc / 2 - e) +
                     (bc - tc) * tc * (tc / 2 - e) * (tc + (bc - tc) / 2 - e);
  const double Iu = Ileg + std::abs(Ixy), Iv = Ileg - std::abs(Ixy);
  const double It = (2 * bc - tc) * tc * tc * tc / 3;
  return SteelSection(A, Iu, Iv, It);
}

inline void SteelDensity(Job& job) {
  for (std::int32_t b = 1; b <= job.BeamCount; ++b)
    job.BeamProps.PropertyRows[static_cast<std::size_t>(b - 1)][Prop3Density] = 7850;
}

inline void CaseTexts(Job& job, std::initializer_list<const char*> texts) {
  int n = 1;
  for (const char* t : texts) job.BaseCaseTexts[static_cast<std::size_t>(n++)] = t;
}

// A single-storey steel hall: four portal frames 6 m apart (Y = 0, 6, 12,
// 18), span 15 m, eaves 6 m, a 10-degree roof; HE 300 A columns and IPE 360
// rafters; eaves and ridge members IPE 200; bracing crosses CHS 76.1x4 in
// both side walls of the two end bays; fixed column bases.
// Case 1 self weight; case 2 roof load -6 kN/m (inner frames) and -3 kN/m
// (end frames) along global Z on the rafters; case 3 wind, F X 10 and 5 kN
// at the windward eaves (inner, end frames) and 5 and 2.5 kN at the leeward
// eaves. Combination 1.2 G + 1.5 roof + 1.5 wind.
inline Job IndustrialWorkshop() {
  FrameBuilder3D f(3);
  Job& job = f.job();
  const double ridge = 6.0 + 7.5 * std::tan(10.0 * std::numbers::pi / 180.0);
  const TSection3D column = SteelSection(112.528, 18263.5, 6309.55, 85.1731);
  const TSection3D rafter = SteelSection(72.7292, 16265.6, 1043.45, 37.3209);
  const TSection3D tie = SteelSection(28.4841, 1943.17, 142.368, 6.98012);
  const TSection3D brace = SteelSection(9.06035, 59.0555, 59.0555, 118.111);
  // Per frame i (0..3): base left, eaves left, ridge, eaves right, base right.
  std::int32_t n[4][5];
  for (int i = 0; i < 4; ++i) {
    const double y = 6.0 * i;
    n[i][0] = f.Node(0, y, 0);
    n[i][1] = f.Node(0, y, 6);
    n[i][2] = f.Node(7.5, y, std::round(ridge * 1e4) / 1e4);
    n[i][3] = f.Node(15, y, 6);
    n[i][4] = f.Node(15, y, 0);
    f.Fix(n[i][0]);
    f.Fix(n[i][4]);
  }
  std::int32_t rafters[4][2];
  for (int i = 0; i < 4; ++i) {
    f.Beam(n[i][0], n[i][1], column);
    rafters[i][0] = f.Beam(n[i][1], n[i][2], rafter);
    rafters[i][1] = f.Beam(n[i][2], n[i][3], rafter);
    f.Beam(n[i][4], n[i][3], column);
  }
  for (int i = 0; i < 3; ++i)
    for (int k : {1, 2, 3}) f.Beam(n[i][k], n[i + 1][k], tie);
  for (int i : {0, 2})
    for (int side : {0, 4}) {
      const int eaves = side == 0 ? 1 : 3;
      f.Beam(n[i][side], n[i + 1][eaves], brace);
      f.Beam(n[i + 1][side], n[i][eaves], brace);
    }
  SteelDensity(job);
  job.HeaderText =
      std::string("Industrial workshop: four steel portal frames 6 m apart, span 15 m, eaves 6 m,") +
      '\r' + "roof 10 degrees; HE 300 A columns, IPE 360 rafters, bracing in the end bays.";
  job.SelfWeight = true;
  job.GravityAxis3D = 'Z';
  job.GravityPositive3D = false;
  CaseTexts(job, {"Self weight", "Roof load", "Wind in X (nodal loads at the eaves)"});
  for (int i = 0; i < 4; ++i) {
    const double q = (i == 0 || i == 3) ? -3.0 : -6.0;
    for (std::int32_t b : rafters[i]) {
      job.DistLoads3D.LoadZ[1][static_cast<std::size_t>(b - 1)] = {q, q};
      job.DistLoads3D.Global[1][static_cast<std::size_t>(b - 1)] = true;
    }
    const double end = (i == 0 || i == 3) ? 0.5 : 1.0;
    f.NodalLoad(3, n[i][1], {10.0 * end, 0, 0, 0, 0, 0});
    f.NodalLoad(3, n[i][3], {5.0 * end, 0, 0, 0, 0, 0});
  }
  job.CombinationCount = 1;
  SetCombinationArrayLengths(job);
  job.CombinationTexts[1] = "1.2 G + 1.5 roof + 1.5 wind";
  SetCombination(job, 1, {1, 2, 3}, {1.2, 1.5, 1.5});
  job.CalcSupports = job.NodeSupports;
  return job;
}

// A lattice tower 24 m high: four legs from a 6 m square base to a 1.5 m
// square top, rings at 8, 16 and 24 m, a bracing cross in every face of
// every panel, and two cross arms (at 16 m reaching 4.5 m from the axis, at
// 24 m reaching 3.75 m) on both sides in X. Legs L 120x120x12, bracing and
// rings L 80x80x8, arms L 100x100x10; pinned feet.
// Case 1 self weight; case 2 conductors, F Z -20 kN at each arm tip; case 3
// wind in Y, F Y 4 kN at every leg node of the rings and 2 kN at the tips.
// Combination 1.2 G + 1.5 conductors + 1.5 wind.
inline Job PowerPylon() {
  FrameBuilder3D f(3);
  Job& job = f.job();
  const TSection3D leg = EqualAngle(120, 12), light = EqualAngle(80, 8), arm = EqualAngle(100, 10);
  // Leg nodes per level 0..3 (Z = 0, 8, 16, 24), corners (-,-), (+,-), (+,+), (-,+).
  std::int32_t n[4][4];
  const int sx[4] = {-1, 1, 1, -1}, sy[4] = {-1, -1, 1, 1};
  for (int level = 0; level < 4; ++level) {
    const double half = 3.0 - 0.75 * level;
    for (int c = 0; c < 4; ++c) n[level][c] = f.Node(sx[c] * half, sy[c] * half, 8.0 * level);
  }
  for (int c = 0; c < 4; ++c) f.Support(n[0][c], {0, 0, 0, FreeMarker, FreeMarker, FreeMarker});
  for (int level = 0; level < 3; ++level)
    for (int c = 0; c < 4; ++c) f.Beam(n[level][c], n[level + 1][c], leg);
  for (int level = 1; level < 4; ++level)
    for (int c = 0; c < 4; ++c) f.Beam(n[level][c], n[level][(c + 1) % 4], light);
  for (int level = 0; level < 3; ++level)
    for (int c = 0; c < 4; ++c) {
      const int d = (c + 1) % 4;
      f.Beam(n[level][c], n[level + 1][d], light);
      f.Beam(n[level][d], n[level + 1][c], light);
    }
  std::int32_t tips[4];
  int t = 0;
  for (int level : {2, 3}) {
    const double reach = level == 2 ? 4.5 : 3.75;
    for (int side : {1, -1}) {
      const std::int32_t tip = f.Node(side * reach, 0, 8.0 * level);
      // The two leg nodes on that side.
      const int c1 = side > 0 ? 1 : 0, c2 = side > 0 ? 2 : 3;
      f.Beam(n[level][c1], tip, arm);
      f.Beam(n[level][c2], tip, arm);
      tips[t++] = tip;
    }
  }
  SteelDensity(job);
  job.HeaderText = std::string("Power pylon: lattice tower 24 m high on a 6 m square base, 1.5 m at") +
                   '\r' + "the top, two cross arms; equal-leg angles, pinned feet.";
  job.SelfWeight = true;
  job.GravityAxis3D = 'Z';
  job.GravityPositive3D = false;
  CaseTexts(job, {"Self weight", "Conductors", "Wind in Y (nodal loads)"});
  for (std::int32_t tip : tips) {
    f.NodalLoad(2, tip, {0, 0, -20.0, 0, 0, 0});
    f.NodalLoad(3, tip, {0, 2.0, 0, 0, 0, 0});
  }
  for (int level = 1; level < 4; ++level)
    for (int c = 0; c < 4; ++c) f.NodalLoad(3, n[level][c], {0, 4.0, 0, 0, 0, 0});
  job.CombinationCount = 1;
  SetCombinationArrayLengths(job);
  job.CombinationTexts[1] = "1.2 G + 1.5 conductors + 1.5 wind";
  SetCombination(job, 1, {1, 2, 3}, {1.2, 1.5, 1.5});
  job.CalcSupports = job.NodeSupports;
  return job;
}

}  // namespace quorv::examples_test
