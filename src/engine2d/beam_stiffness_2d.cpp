#include "engine2d/beam_stiffness_2d.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine2d/band_solver_2d.h"
#include "engine2d/foundation_element_2d.h"
#include "model/beam_section_2d.h"
#include "model/index_cast.h"
#include "model/material_factor.h"
#include "model/result_vectors.h"

namespace quorv {

namespace {

// The hinge rules and the floor springs work in flexibilities in units of
// L/(E I): e at I, g at J, f the coupling.
void FromFlexibilities(double e, double f, double g, double& m, double& o, double& t) {
  const double det = g * e - f * f;
  m = g / det;
  o = -f / det;
  t = e / det;
}

bool SwitchedOffInThreadRun(const Job& job, std::int32_t beam, std::int32_t caseIndex) {
  if (!job.ThreadBeamsOn || caseIndex < 0) return false;
  const auto& threads = job.BeamProps.ThreadBeams;
  const std::size_t b = ClampedIndex(beam - 1);
  if (b >= threads.size()) return false;
  const auto& off = threads[b].SwitchedOffInCase;
  return static_cast<std::size_t>(caseIndex) < off.size() && off[ClampedIndex(caseIndex)];
}

bool LookupsReady(const Job& job, const TEngineState2D& e) {
  return e.BeamHingeCode.size() == ClampedIndex(job.BeamCount) + 1 &&
         e.BeamFoundationEntry.size() == ClampedIndex(job.BeamCount) + 1;
}

// K = T^T S T with T the natural deformations of the end displacements.
ElementMatrix2D FromNaturalStiffness(const NaturalStiffness2D& s, const TBeamGeometry2D& g) {
  std::array<std::array<double, 6>, 3> t{};
  const double cI = g.EndCosI, sI = g.EndSinI, cJ = g.EndCosJ, sJ = g.EndSinJ;
  t[0] = {-cI, -sI, 0.0, cJ, sJ, 0.0};
  if (g.Length != 0.0) {
    const double L = g.Length;
    t[1] = {-sI / L, cI / L, 1.0, sJ / L, -cJ / L, 0.0};
    t[2] = {-sI / L, cI / L, 0.0, sJ / L, -cJ / L, 1.0};
  }
  std::array<std::array<double, 6>, 3> st{};
  for (int i = 0; i < 3; ++i)
    for (int b = 0; b < 6; ++b)
      for (int j = 0; j < 3; ++j) st[i][b] += s[i][j] * t[j][b];
  ElementMatrix2D k{};
  for (int a = 0; a < 6; ++a)
    for (int b = 0; b < 6; ++b)
      for (int i = 0; i < 3; ++i) k[a][b] += t[i][a] * st[i][b];
  return k;
}

// The string part of the geometric stiffness, N/L on the transverse
// displacements of the ends, N_I in the rows of end I and N_J in those of
// end J. Taken across the beam (not along global Y), so that columns and
// inclined beams get their full lateral stiffness.
void AddStringTerms(ElementMatrix2D& k, const TBeamGeometry2D& g, double nI, double nJ) {
  const double L = g.Length;
  const std::array<double, 2> rI{-g.EndSinI, g.EndCosI};
  const std::array<double, 2> rJ{-g.EndSinJ, g.EndCosJ};
  for (int a = 0; a < 2; ++a)
    for (int b = 0; b < 2; ++b) {
      k[a][b] += rI[a] * rI[b] * nI / L;
      k[a][3 + b] -= rI[a] * rJ[b] * nI / L;
      k[3 + a][b] -= rJ[a] * rI[b] * nJ / L;
      k[3 + a][3 + b] += rJ[a] * rJ[b] * nJ / L;
    }
}

// Rigid offsets: the forces at the beam's own ends (Ke = K E) and referred
// to the nodes (Kn = E^T K E). The offsets are taken in the axes of each end
// node, as its displacements are: a roll-supported end works in its roll axes.
void ApplyEccentricities(const Job& job, std::int32_t beam, const ElementMatrix2D& k,
                         TEngineState2D& e) {
  const std::array<double, 4> o = EndOffsetsInNodeAxes2D(job, beam);
  ElementMatrix2D em{};
  for (int i = 0; i < 6; ++i) em[i][i] = 1.0;
  em[0][2] = -o[1];
  em[1][2] = o[0];
  em[3][5] = -o[3];
  em[4][5] = o[2];
  ElementMatrix2D ke{};
  for (int a = 0; a < 6; ++a)
    for (int b = 0; b < 6; ++b)
      for (int m = 0; m < 6; ++m) ke[a][b] += k[a][m] * em[m][b];
  ElementMatrix2D kn{};
  for (int a = 0; a < 6; ++a)
    for (int b = 0; b < 6; ++b)
      for (int m = 0; m < 6; ++m) kn[a][b] += em[m][a] * ke[m][b];
  e.Ke = ke;
  e.Kn = kn;
}

}  // namespace

TElementData2D ElementData2D(const Job& job, const Results& results, std::int32_t beam,
                             double length) {
  TElementData2D d;
  const std::size_t row = ClampedIndex(beam - 1);
  if (row < job.BeamProps.PropertyRows.size()) {
    const PropertyRow& p = job.BeamProps.PropertyRows[row];
    const double gamma = job.TimberCheckEC5 ? GetMaterialFactor(job, beam) : 1.0;
    const BeamSection2D section = BeamSection2D::Of(job, beam, length);
    d.E = p[PropEModulus] / gamma;
    d.Vi = section.Vi();
    d.Vj = section.Vj();
    d.Width = section.Width();
    d.ShapeFactor = p[PropShearFactor];
    d.Poisson = p[PropPoisson];
  }
  d.L = length;
  if (row < job.BeamEndStiffness2D.size()) {
    const TBeamEndStiffness2D& s = job.BeamEndStiffness2D[row];
    d.kI = s.FlexuralI;
    d.aI = s.AxialI;
    d.kJ = s.FlexuralJ;
    d.aJ = s.AxialJ;
  }
  const auto& codes = results.Engine2D.BeamHingeCode;
  if (static_cast<std::size_t>(beam) < codes.size()) d.HingeCode = codes[ClampedIndex(beam)];
  d.LinearRun = !job.GeomNonLinear && !job.PlasticHinges &&
                !(job.SpringNodeCount > 0 && job.SpringNodes.PlasticPresent);
  return d;
}

double AxialSpringFactor2D(const TElementData2D& d) {
  // Either end: a rigid end adds EA/(L 1.1e28), nothing, so a spring at one
  // end is not lost.
  if ((d.aI >= RigidConnection && d.aJ >= RigidConnection) || d.L == 0.0) return 1.0;
  const double ea = d.E * d.Vi;
  const double floor = ea / d.L / 10000.0;
  const double rho = 1.0 + ea / (d.L * std::max(d.aI, floor)) + ea / (d.L * std::max(d.aJ, floor));
  return 1.0 / rho;
}

NaturalStiffness2D PrismaticNaturalStiffness2D(const TElementData2D& d) {
  NaturalStiffness2D s{};
  const double L = d.L;
  if (L == 0.0) return s;
  const double E = d.E, A = d.Vi, I = d.Vj;
  const double ei = E * I;
  double m = 4.0, o = 2.0, t = 4.0;
  const double w = ei / L / 10000.0;
  const double G = E * 0.5 / (d.Poisson + 1.0);
  const double u = d.ShapeFactor * ei / (L * L * G * A);
  const bool shear = d.ShapeFactor != 0.0;
  if (d.kI < RigidConnection || d.kJ < RigidConnection || shear) {
    const double kI = std::max(d.kI, w), kJ = std::max(d.kJ, w);
    const double e = (d.RigidFlexural(kI) ? 1.0 / 3.0 : ei / (kI * L) + 1.0 / 3.0) + u;
    const double f = u - 1.0 / 6.0;
    const double g = (d.RigidFlexural(kJ) ? 1.0 / 3.0 : ei / (kJ * L) + 1.0 / 3.0) + u;
    FromFlexibilities(e, f, g, m, o, t);
  }
  if (d.LinearRun) {
    const double f = u - 1.0 / 6.0;
    const double free = ei / (L * w) + 1.0 / 3.0 + u;  // a released end: the floor spring
    switch (d.HingeCode) {
      case 1:
        if (d.kJ < RigidConnection || shear) {
          FromFlexibilities(free, f, u + ei / (d.kJ * L) + 1.0 / 3.0, m, o, t);
        } else {
          m = 0.0, o = 0.0, t = 3.0;
        }
        break;
      case 2:
        if (d.kI < RigidConnection || shear) {
          FromFlexibilities(ei / (L * d.kI) + 1.0 / 3.0 + u, f, free, m, o, t);
        } else {
          m = 3.0, o = 0.0, t = 0.0;
        }
        break;
      case 3:
        if (!shear) {
          m = o = t = 0.0;
        } else {
          FromFlexibilities(free, f, free, m, o, t);
        }
        break;
      default:
        break;
    }
  }
  s[0][0] = AxialSpringFactor2D(d) * E * A / L;
  s[1][1] = m * ei / L;
  s[1][2] = s[2][1] = o * ei / L;
  s[2][2] = t * ei / L;
  return s;
}

TTaperedFlexibility2D TaperedFlexibilities2D(const TElementData2D& d) {
  TTaperedFlexibility2D f;
  double h1 = d.Vi;
  const double h2 = d.Vj, b = d.Width, L = d.L, E = d.E;
  if (h1 == h2) h1 = 1.001 * h2;
  const double a1 = b * h1, a2 = b * h2;
  const double ln = std::log(h1 / h2);
  const double dh = h1 - h2, dh3 = dh * dh * dh;
  const double c = 6.0 * L / (E * b);
  f.F = std::log(a1 / a2) * L / ((a1 - a2) * E);
  f.fI = (2.0 * h1 * h1 * ln + (h2 - 3.0 * h1) * dh) * c / (dh3 * h1 * h1);
  f.fIJ = -((h1 * h1 - h2 * h2) - 2.0 * h1 * h2 * ln) * c / (dh3 * h1 * h2);
  f.fJ = (2.0 * h2 * h2 * ln + (h1 - 3.0 * h2) * dh) * c / (dh3 * h2 * h2);
  return f;
}

NaturalStiffness2D TaperedNaturalStiffness2D(const TElementData2D& d) {
  NaturalStiffness2D s{};
  if (d.L == 0.0) return s;
  TTaperedFlexibility2D f = TaperedFlexibilities2D(d);
  double h1 = d.Vi;
  const double h2 = d.Vj, b = d.Width, L = d.L, E = d.E;
  if (h1 == h2) h1 = 1.001 * h2;
  // The tied-node solver's element tests both ends strictly.
  const bool springJ = d.CoupledVariant ? d.kJ < RigidConnection : d.kJ <= RigidConnection;
  if (d.kI < RigidConnection || springJ) {
    const double w = (h1 * h1 * h1 + h2 * h2 * h2) * b * E / (24.0 * L) / 10000.0;
    f.fI += d.kI == 0.0 ? 1.0 / w : 1.0 / d.kI;
    f.fJ += d.kJ == 0.0 ? 1.0 / w : 1.0 / d.kJ;
  }
  // Either end, as for prismatic beams.
  if (d.aI < RigidConnection || d.aJ < RigidConnection) f.F += 1.0 / d.aI + 1.0 / d.aJ;
  if (d.ShapeFactor > 0.0) {
    const double G = E * 0.5 / (d.Poisson + 1.0);
    const double u = d.ShapeFactor / (L * G * 0.5 * (b * h1 + b * h2));
    f.fI += u;
    f.fIJ += u;
    f.fJ += u;
  }
  const double det = f.fI * f.fJ - f.fIJ * f.fIJ;
  s[0][0] = 1.0 / f.F;
  s[1][1] = f.fJ / det;
  s[1][2] = s[2][1] = -f.fIJ / det;
  s[2][2] = f.fI / det;
  return s;
}

void AddGeometricStiffness2D(NaturalStiffness2D& s, double n, double L, std::uint8_t hingeCode) {
  const double diagonal = 2.0 * n * L / 15.0, coupling = n * L / 30.0;
  switch (hingeCode) {
    case 1:
      s[2][2] =
          s[2][2] + diagonal - (s[2][1] - coupling) * (s[1][2] - coupling) / (s[1][1] + diagonal);
      s[1][1] = s[1][2] = s[2][1] = 0.0;
      break;
    case 2:
      s[1][1] =
          s[1][1] + diagonal - (s[1][2] - coupling) * (s[2][1] - coupling) / (s[2][2] + diagonal);
      s[1][2] = s[2][1] = s[2][2] = 0.0;
      break;
    case 3:
      s[1][1] = s[1][2] = s[2][1] = s[2][2] = 0.0;
      break;
    default:
      s[1][1] += diagonal;
      s[1][2] -= coupling;
      s[2][1] -= coupling;
      s[2][2] += diagonal;
      break;
  }
}

void PrepareBeamPass2D(const Job& job, Results& results) {
  TEngineState2D& e = results.Engine2D;
  const std::size_t beams = ClampedIndex(job.BeamCount) + 1;
  e.BeamHingeCode.assign(beams, 0);
  const std::size_t hinges = std::min(ClampedIndex(job.HingeCount), job.HingeList.size());
  for (std::size_t h = 0; h < hinges; ++h) {
    const THingeEntry& entry = job.HingeList[h];
    if (entry.Beam >= 1 && entry.Beam < beams && entry.EndCode <= 3)
      e.BeamHingeCode[entry.Beam] = static_cast<std::uint8_t>(entry.EndCode);
  }
  e.BeamFoundationEntry.assign(beams, -1);
  e.FoundationLoads.clear();
  if (!job.SpringBeamsPresent) return;
  const std::size_t entries =
      std::min({ClampedIndex(job.SpringBeamCount), job.SpringBeams.Beams.size(),
                job.SpringBeams.Moduli.size()});
  e.FoundationLoads.resize(entries);
  for (std::size_t s = 0; s < entries; ++s) {
    const std::int32_t b = job.SpringBeams.Beams[s];
    if (b >= 1 && static_cast<std::size_t>(b) < beams)
      e.BeamFoundationEntry[ClampedIndex(b)] = static_cast<std::int32_t>(s);
  }
  const std::size_t cases = std::min(ClampedIndex(job.BaseCaseCount), job.DistributedLoads.size());
  for (std::size_t c = 0; c < cases; ++c) {
    const TStaafVerdeeldeBelasting& loads = job.DistributedLoads[c];
    const std::size_t count = std::min(
        c < job.DistributedLoadCounts.size() ? ClampedIndex(job.DistributedLoadCounts[c]) : 0,
        loads.size());
    for (std::size_t l = 0; l < count; ++l) {
      const std::size_t b = loads.Beam[l];
      if (b < 1 || b >= beams) continue;
      const std::int32_t entry = e.BeamFoundationEntry[b];
      if (entry >= 0)
        e.FoundationLoads[ClampedIndex(entry)].push_back(
            {static_cast<std::int32_t>(c), static_cast<std::int32_t>(l)});
    }
  }
}

void PlaceElementInBand2D(Results& results, std::int32_t pI, std::int32_t pJ,
                          const ElementMatrix2D& kn) {
  if (pI < 1 || pJ < 1) return;
  const std::int64_t md = results.Engine2D.MaxDiff;
  auto add = [&](std::int32_t a, std::int32_t b, int c, int m, double x) {
    const std::int64_t i = ElementBandIndex2D(md, a, b, c, m);
    SetSystemValue(results, i, GetSystemValue(results, i) + x);
  };
  for (int c = 0; c < 3; ++c)
    for (int m = c; m < 3; ++m) {
      add(pI, pI, c, m, kn[c][m]);
      add(pJ, pJ, c, m, kn[3 + c][3 + m]);
    }
  if (pI < pJ) {
    for (int c = 0; c < 3; ++c)
      for (int m = 0; m < 3; ++m) add(pI, pJ, c, m, kn[c][3 + m]);
  } else if (pJ < pI) {
    for (int c = 0; c < 3; ++c)
      for (int m = 0; m < 3; ++m) add(pJ, pI, c, m, kn[3 + c][m]);
  } else {
    // Both ends at one node: both coupling blocks belong to its diagonal block.
    for (int c = 0; c < 3; ++c)
      for (int m = c; m < 3; ++m) add(pI, pI, c, m, kn[c][3 + m] + kn[3 + c][m]);
  }
}

void AssembleBeamStiffness2D(Job& job, ProgramState& state, UserInterface& ui, std::int32_t beam,
                             std::int32_t caseIndex) {
  TEngineState2D& e = state.results.Engine2D;
  e.Kn = {};
  e.Ke = {};
  if (beam < 1 || beam > job.BeamCount) return;
  const bool coupled = e.CoupledElements;
  if (!coupled && SwitchedOffInThreadRun(job, beam, caseIndex)) return;
  if (!LookupsReady(job, e)) PrepareBeamPass2D(job, state.results);

  TBeamGeometry2D g = GetBeamGeometry2D(job, e.Renumbering.Order, beam);
  TElementData2D d = ElementData2D(job, state.results, beam, g.Length);
  if (coupled) {
    // Roll supports do not turn the end axes here, and every listed hinge
    // takes its released form whatever the analysis.
    g.EndCosI = g.EndCosJ = g.Cos;
    g.EndSinI = g.EndSinJ = g.Sin;
    d.LinearRun = true;
    d.CoupledVariant = true;
  }
  job.SteelEModulus = d.E;

  ElementMatrix2D k{};
  const std::int32_t foundation =
      job.SpringBeamsPresent ? e.BeamFoundationEntry[ClampedIndex(beam)] : -1;
  if (foundation >= 0) {
    if (!FoundationElement2D(job, state, ui, beam, foundation, g, d, k)) return;
  } else {
    const bool prismatic = static_cast<std::size_t>(beam) >= job.BeamProps.Prismatic.size() ||
                           job.BeamProps.Prismatic[ClampedIndex(beam)];
    NaturalStiffness2D s =
        prismatic ? PrismaticNaturalStiffness2D(d) : TaperedNaturalStiffness2D(d);
    double nI = 0.0, nJ = 0.0;
    const bool geometric = job.GeomNonLinear && !coupled;
    if (geometric) {
      if (e.NormalForces2D.size() < ClampedIndex(job.BeamCount) + 1)
        e.NormalForces2D.resize(ClampedIndex(job.BeamCount) + 1, {0.0, 0.0, 0.0});
      nI = e.NormalForces2D[ClampedIndex(beam)][1];
      nJ = e.NormalForces2D[ClampedIndex(beam)][2];
      AddGeometricStiffness2D(s, (nI + nJ) / 2.0, g.Length, d.HingeCode);
    }
    k = FromNaturalStiffness(s, g);
    if (geometric && g.Length != 0.0) AddStringTerms(k, g, nI, nJ);
  }

  if (job.EccentricConnectionsPresent)
    ApplyEccentricities(job, beam, k, e);
  else
    e.Kn = k;
  if (!e.AssembleMode) return;
  if (coupled)
    PlaceElementInFullBand2D(state.results, g.PositionI, g.PositionJ, e.Kn);
  else
    PlaceElementInBand2D(state.results, g.PositionI, g.PositionJ, e.Kn);
}

}  // namespace quorv
