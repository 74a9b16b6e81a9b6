/*
 * Computes a wind structural factor from site, wind and structure values and keeps a window's text
 * boxes in step with it. Both procedures take one path: refuse undefined inputs, set the length
 * scale L, then the background and resonance factors, and let FactorFinish turn these into the
 * peak factor and the result. The model merges its own structure values with the wind model's
 * current fields at each computation and sends the rounded text back there. NaN marks an undefined
 * factor.
 */
#include "loadcases/structural_factor.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "loadcases/wind_loads.h"
#include "model/cell_numbers.h"
#include "model/number_format.h"
#include "model/range_lists.h"

namespace quorv {

namespace {

constexpr double FactorUndefined = std::numeric_limits<double>::quiet_NaN();

// Non-dimensional power spectral density (B.2) at frequency n and height z.
double FactorSpectralDensity(const StructuralFactorInput& in, double L) {
  const double fL = in.n * L / in.vm;
  return 6.8 * fL / std::pow(1 + 10.2 * fL, 5.0 / 3.0);
}

// Total logarithmic decrement: structural plus aerodynamic (Annex F).
double FactorLogDecrement(const StructuralFactorInput& in) {
  return in.ds + in.cf * in.rho * in.b * in.vm / (2 * in.n * in.me);
}

// Up-crossing frequency (B.5), peak factor (B.4) and the factor (6.1) from
// B2 and R2, with their floors; undefined steps leave csd NaN.
void FactorFinish(const StructuralFactorInput& in, StructuralFactorParts& p) {
  p.nu = in.n * std::sqrt(p.R2 / (p.B2 + p.R2));
  if (p.nu < 0.08) p.nu = 0.08;
  const double lnTerm = 2 * std::log(600 * p.nu);
  // Negated so that a NaN coming through nu, which passes the floor test above unchanged, is
  // refused as well.
  if (!(lnTerm > 0)) {
    p.kp = p.csd = FactorUndefined;
    return;
  }
  // At the floor nu = 0.08, lnTerm = 2 ln 48 = 7.74 and kp = 2.78 + 0.22 = 3.00, so the two floors
  // nearly coincide.
  p.kp = std::sqrt(lnTerm) + 0.6 / std::sqrt(lnTerm);
  if (p.kp < 3) p.kp = 3;
  p.csd = (1 + 2 * p.kp * in.Iv * std::sqrt(p.B2 + p.R2)) / (1 + 7 * in.Iv);
  if (p.csd < 0.85) p.csd = 0.85;
  if (!std::isfinite(p.csd)) p.csd = FactorUndefined;
}

// The resonance part common to both procedures: pi^2 / (2 delta) SL.
double FactorResonanceBase(const StructuralFactorInput& in, StructuralFactorParts& p) {
  // The caller must have set p.L, which the spectral density reads.
  p.delta = FactorLogDecrement(in);
  return std::numbers::pi * std::numbers::pi / (2 * p.delta) * FactorSpectralDensity(in, p.L);
}

// Inputs for which a formula divides by zero: no frequency, no mass, no wind.
bool FactorDefined(const StructuralFactorInput& in) {
  return in.n != 0 && in.me != 0 && in.vm != 0 && in.z0 > 0;
}

}  // namespace

double TurbulenceLength(double z, double z0, double zmin) {
  if (!(z0 > 0)) return FactorUndefined;
  // For z0 = 0.003 alpha is 0.67 - 0.29 = 0.38, and z = 10 then gives L = 300 * 0.05^0.38, about
  // 96 m.
  const double alpha = 0.67 + 0.05 * std::log(z0);
  return 300 * std::pow((z < zmin ? zmin : z) / 200, alpha);
}

double Admittance(double eta) {
  // The formula divides by eta; 1 is its limit at zero. For eta = 1 it gives 1 - 0.8647 / 2 =
  // 0.568.
  if (eta == 0) return 1;
  return 1 / eta - (1 - std::exp(-2 * eta)) / (2 * eta * eta);
}

StructuralFactorParts StructuralFactor1(const StructuralFactorInput& in) {
  StructuralFactorParts p;
  if (!FactorDefined(in)) {
    p.csd = FactorUndefined;
    return p;
  }
  p.L = TurbulenceLength(in.zs, in.z0, in.zmin);
  p.B2 = 1 / (1 + 0.9 * std::pow((in.b + in.h) / p.L, 0.63));
  const double fL = in.n * p.L / in.vm;
  const double Rh = Admittance(4.6 * in.h / p.L * fL);
  const double Rb = Admittance(4.6 * in.b / p.L * fL);
  p.R2 = FactorResonanceBase(in, p) * Rh * Rb;
  FactorFinish(in, p);
  return p;
}

StructuralFactorParts StructuralFactor2(const StructuralFactorInput& in) {
  StructuralFactorParts p;
  if (!FactorDefined(in)) {
    p.csd = FactorUndefined;
    return p;
  }
  p.L = TurbulenceLength(in.zs, in.z0, in.zmin);
  const double bL = in.b / p.L;
  const double hL = in.h / p.L;
  p.B2 = 1 / (1 + 1.5 * std::sqrt(bL * bL + hL * hL + (bL * hL) * (bL * hL)));
  const double phiY = in.Gy * 11.5 * in.b * in.n / in.vm;
  const double phiZ = in.Gz * 11.5 * in.h * in.n / in.vm;
  const double cross = 2 / std::numbers::pi * phiY * phiZ;
  const double Ks = 1 / (1 + std::sqrt(phiY * phiY + phiZ * phiZ + cross * cross));
  p.R2 = FactorResonanceBase(in, p) * Ks;
  FactorFinish(in, p);
  return p;
}

StructuralFactorModel::StructuralFactorModel(WindLoadModel& wind) : wind_(wind) {
  // These texts repeat the defaults of StructuralFactorInput, because in_ is not parsed from them
  // here; change both together.
  text_[FactorResult] = "";
  text_[FactorGy] = "0.500";
  text_[FactorGz] = "0.375";
  text_[FactorN] = "10";
  text_[FactorB] = "10";
  text_[FactorH] = "10";
  text_[FactorZs] = "10";
  text_[FactorMe] = "100";
  text_[FactorDs] = "0.10";
  wind_.SetStructuralFactorOpen(true);
  // Computes at once, so opening the model can already change the wind model's factor.
  SelectProcedure(0);
}

StructuralFactorInput StructuralFactorModel::Input() const {
  // A copy: the wind fields replaced below never enter in_, so each call sees the wind model's
  // present values.
  StructuralFactorInput in = in_;
  const WindFields& f = wind_.Fields();
  in.z0 = f.z0;
  in.zmin = f.zmin;
  in.vm = f.vm;
  in.Iv = f.Iv;
  in.cf = f.cf;
  in.rho = f.rho;
  return in;
}

void StructuralFactorModel::EditBox(int box, const std::string& text) {
  // Unchanged text causes no new computation and sends nothing.
  if (box <= 0 || box >= StructuralFactorBoxCount || text == text_[box]) return;
  text_[box] = text;
  FilterRealChars(text_[box]);
  if (box == FactorResult) {
    // A factor typed into the result box goes to the wind window as it is.
    wind_.EditBox(WindCsCd, text_[box]);
    return;
  }
  const double value = CellReal(text_[box]);
  switch (box) {
    case FactorGy: in_.Gy = value; break;
    case FactorGz: in_.Gz = value; break;
    case FactorN: in_.n = value; break;
    case FactorB: in_.b = value; break;
    case FactorH: in_.h = value; break;
    case FactorZs: in_.zs = value; break;
    case FactorMe: in_.me = value; break;
    case FactorDs: in_.ds = value; break;
    default: break;
  }
  Compute();
}

void StructuralFactorModel::SelectProcedure(int item) {
  if (item != 0 && item != 1) return;
  procedure_ = item;
  Compute();
}

void StructuralFactorModel::Compute() {
  const StructuralFactorInput in = Input();
  parts_ = procedure_ == 0 ? StructuralFactor1(in) : StructuralFactor2(in);
  if (!std::isfinite(parts_.csd)) {
    // Nothing to send: the wind window keeps the factor it has.
    text_[FactorResult].clear();
    return;
  }
  // The text itself is sent, so both windows hold the same rounded factor.
  text_[FactorResult] = FormatFixed(parts_.csd, 6, 4);
  wind_.EditBox(WindCsCd, text_[FactorResult]);
}

}  // namespace quorv
