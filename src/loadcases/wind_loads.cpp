/*
 * Computes wind pressures and line loads by passing numbers from box to box. Write stores a
 * changed text and starts RunHandler, which copies the number into f_ and calls Update methods;
 * these compute the next quantity and give it to Show, which calls Write again. The chain
 * therefore runs depth first, from wind speed through peak pressure to the loads, and a branch
 * ends where a text stays the same. SelectTerrain and SelectSurface enter that chain from tables,
 * and PressResult takes a finished result out for dragging.
 */
#include "loadcases/wind_loads.h"

#include <cmath>
#include <limits>

#include "model/cell_numbers.h"
#include "model/number_format.h"
#include "model/range_lists.h"

namespace quorv {

namespace {

constexpr double WindUndefined = std::numeric_limits<double>::quiet_NaN();

// ln(height / z0) of the wind profile, zmin used below zmin; NaN where the
// logarithm is undefined (z0, the height or zmin zero or below).
double WindProfileLog(double z, double z0, double zmin) {
  // The negated comparisons also catch NaN, which an undefined box hands on.
  if (!(z0 > 0) || !(zmin > 0) || !(z > 0)) return WindUndefined;
  return std::log((z < zmin ? zmin : z) / z0);
}

}  // namespace

// Roughness is scaled against 0.05 m, where the factor is exactly 0.19; z0 = 0.003 gives about
// 0.156.
double WindTerrainFactor(double z0) {
  if (!(z0 > 0)) return WindUndefined;
  return 0.19 * std::pow(z0 / 0.05, 0.07);
}

// For z = 10 and z0 = 0.003 the logarithm is about 8.112, so kr = 0.156 gives a factor of about
// 1.266.
double WindRoughnessFactor(double kr, double z, double z0, double zmin) {
  return kr * WindProfileLog(z, z0, zmin);
}

double WindTurbulenceIntensity(double kI, double co, double z, double z0, double zmin) {
  const double denominator = co * WindProfileLog(z, z0, zmin);
  // The product is zero for co = 0, or when the height used equals z0, since ln 1 = 0.
  if (denominator == 0) return WindUndefined;
  return kI / denominator;
}

// Dividing by 1000 turns N/m2 into kN/m2: Iv = 0, rho = 1.25 and vm = 25 give 0.391.
double WindPeakPressure(double Iv, double rho, double vm) {
  return (1 + 7 * Iv) * 0.5 * rho * vm * vm / 1000;
}

WindLoadModel::WindLoadModel() {
  // The texts the boxes show before the first computation.
  const std::array<std::pair<int, const char*>, 26> design{{
      {WindVb0, "25"},  {WindCdir, "1"},  {WindCseason, "1"}, {WindVb, "25"},   {WindCr, "1"},
      {WindZ, "10"},    {WindVm, "25"},   {WindZ0, "0.003"},  {WindZmin, "1"},  {WindCo, "1"},
      {WindRho, "1.25"}, {WindCsCd, "1"}, {WindKI, "1"},      {WindQp, "1"},    {WindCpe, "1"},
      {WindCpi, "1"},   {WindWe, "1"},    {WindWi, "1"},      {WindWidth, "1"}, {WindFwe, "1"},
      {WindFwi, "1"},   {WindQtot, "1"},  {WindCf, "1"},      {WindQw, "1"},    {WindCfr, "0.01"},
      {WindQfr, "1"}}};
  // These texts go in directly, not through Write, so no handler runs while the boxes are half
  // filled.
  for (const auto& [box, text] : design) text_[box] = text;
  // The fields keep their start values (WindFields); the writes below bring
  // every box into agreement with them.
  UpdateMeanWind();
  // With the start values this brings cr to 1.266, vm to 31.650 and qp to 1.166, and the loads
  // follow from there.
  SelectTerrain(0);
  UpdateForceCoefficientLoad();
}

double WindLoadModel::Read(int box) const {
  if (undefined_[box]) return WindUndefined;
  return CellReal(text_[box]);
}

void WindLoadModel::Filter(int box) {
  FilterRealChars(text_[box]);
}

// Later steps compute with the rounded number: a cr of 1.26572 is shown, read back and multiplied
// as 1.266. NaN and infinity both end up as an empty box marked undefined.
double WindLoadModel::Show(int box, double value) {
  if (std::isfinite(value)) {
    Write(box, FormatFixed(value, 6, 3), false);
  } else {
    Write(box, std::string(), true);
  }
  // The field holds what the box shows, also when the text did not change.
  return Read(box);
}

void WindLoadModel::Write(int box, std::string text, bool undefined) {
  // The mark is set before the handler runs, because the handler reads the box back through Read
  // and must get NaN for an emptied box.
  undefined_[box] = undefined;
  if (text == text_[box]) return;
  text_[box] = std::move(text);
  RunHandler(box);
}

void WindLoadModel::EditBox(int box, const std::string& text) {
  if (box <= 0 || box >= WindBoxCount) return;
  Write(box, text, false);
}

// Handlers nest through Show and Write. This ends because no computed box feeds back into one that
// it depends on; a new dependency must keep it that way.
void WindLoadModel::RunHandler(int box) {
  switch (box) {
    case WindVb0:
    case WindCdir:
    case WindCseason:
      Filter(WindVb0);
      Filter(WindCdir);
      Filter(WindCseason);
      f_.vb0 = Read(WindVb0);
      f_.cdir = Read(WindCdir);
      f_.cseason = Read(WindCseason);
      f_.vb = f_.cdir * f_.cseason * f_.vb0;
      f_.vb = Show(WindVb, f_.vb);
      return;
    case WindQtot:
    case WindQw:
    case WindQfr:
      return;  // results: what is typed there is what a drag carries
    default:
      break;
  }
  Filter(box);
  const double value = Read(box);
  switch (box) {
    case WindVb:
      f_.vb = value;
      UpdateMeanWind();
      break;
    case WindZ:
    case WindZ0:
    case WindZmin:
      (box == WindZ ? f_.z : box == WindZ0 ? f_.z0 : f_.zmin) = value;
      // The new cr must be in place before the mean wind is computed from it.
      UpdateRoughness();
      UpdateMeanWind();
      break;
    case WindCr:
    case WindCo:
      (box == WindCr ? f_.cr : f_.co) = value;
      UpdateMeanWind();
      break;
    case WindVm:
    case WindRho:
    case WindKI:
      (box == WindVm ? f_.vm : box == WindRho ? f_.rho : f_.kI) = value;
      UpdatePeakPressure();
      break;
    case WindQp:
      // Four branches start at the peak pressure: external, internal, force coefficient and
      // friction.
      f_.qp = value;
      UpdateExternalPressure();
      UpdateInternalPressure();
      UpdateForceCoefficientLoad();
      UpdateFrictionLoad();
      break;
    case WindCpe:
      f_.cpe = value;
      UpdateExternalPressure();
      break;
    case WindCpi:
      f_.cpi = value;
      UpdateInternalPressure();
      break;
    case WindWe:
      f_.we = value;
      UpdateExternalForce();
      break;
    case WindWi:
      f_.wi = value;
      UpdateInternalForce();
      break;
    case WindWidth:
      f_.w = value;
      UpdateExternalForce();
      UpdateInternalForce();
      UpdateForceCoefficientLoad();
      UpdateFrictionLoad();
      break;
    case WindFwe:
    case WindFwi:
      (box == WindFwe ? f_.Fwe : f_.Fwi) = value;
      UpdateTotalLoad();
      break;
    case WindCsCd:
      // The structural factor enters the external force and the force-coefficient load, but not
      // the internal force or the friction load.
      f_.csd = value;
      UpdateExternalForce();
      UpdateForceCoefficientLoad();
      break;
    case WindCf:
      f_.cf = value;
      UpdateForceCoefficientLoad();
      break;
    case WindCfr:
      f_.cfr = value;
      UpdateFrictionLoad();
      break;
    default:
      break;
  }
}

void WindLoadModel::UpdateRoughness() {
  f_.kr = WindTerrainFactor(f_.z0);
  // Above the profile's top height cr keeps its value.
  if (f_.z > f_.zmax) return;
  f_.cr = WindRoughnessFactor(f_.kr, f_.z, f_.z0, f_.zmin);
  f_.cr = Show(WindCr, f_.cr);
}

void WindLoadModel::UpdateMeanWind() {
  f_.vm = f_.cr * f_.co * f_.vb;
  f_.vm = Show(WindVm, f_.vm);
}

void WindLoadModel::UpdatePeakPressure() {
  // Above zmax the last Iv stays in use, as cr does in UpdateRoughness. A NaN height does not
  // count as above, so it makes Iv undefined.
  if (!(f_.z > f_.zmax)) f_.Iv = WindTurbulenceIntensity(f_.kI, f_.co, f_.z, f_.z0, f_.zmin);
  f_.qp = WindPeakPressure(f_.Iv, f_.rho, f_.vm);
  f_.qp = Show(WindQp, f_.qp);
}

void WindLoadModel::UpdateExternalPressure() {
  f_.we = f_.qp * f_.cpe;
  f_.we = Show(WindWe, f_.we);
}

void WindLoadModel::UpdateInternalPressure() {
  f_.wi = f_.qp * f_.cpi;
  f_.wi = Show(WindWi, f_.wi);
}

void WindLoadModel::UpdateExternalForce() {
  f_.Fwe = f_.csd * f_.we * f_.w;
  f_.Fwe = Show(WindFwe, f_.Fwe);
}

void WindLoadModel::UpdateInternalForce() {
  f_.Fwi = f_.wi * f_.w;
  f_.Fwi = Show(WindFwi, f_.Fwi);
}

void WindLoadModel::UpdateTotalLoad() {
  // The net load is the difference of the pressures on the two faces
  // (pressure towards a face positive): equal pressures inside and out
  // cancel, and internal suction adds to external pressure.
  f_.Qtot = f_.Fwe - f_.Fwi;
  f_.Qtot = Show(WindQtot, f_.Qtot);
}

void WindLoadModel::UpdateForceCoefficientLoad() {
  f_.Qw = f_.csd * f_.cf * f_.qp * f_.w;
  f_.Qw = Show(WindQw, f_.Qw);
}

void WindLoadModel::UpdateFrictionLoad() {
  f_.Qfr = f_.cfr * f_.qp * f_.w;
  f_.Qfr = Show(WindQfr, f_.Qfr);
}

void WindLoadModel::SelectTerrain(int item) {
  if (item < 0 || item >= static_cast<int>(TerrainCategories.size())) return;
  terrain_ = item;
  // Both fields are set before either box is shown, so that the handler started by z0 already
  // computes with the new zmin.
  f_.z0 = TerrainCategories[item].z0;
  f_.zmin = TerrainCategories[item].zmin;
  f_.z0 = Show(WindZ0, f_.z0);
  f_.zmin = Show(WindZmin, f_.zmin);
  UpdateRoughness();
}

void WindLoadModel::SelectSurface(int item) {
  if (item < 0 || item >= static_cast<int>(FrictionCoefficients.size())) return;
  surface_ = item;
  f_.cfr = FrictionCoefficients[item];
  // Two decimals hold the table's 0.01, 0.02 and 0.04 exactly. The friction load is recomputed by
  // the box's handler if the text changes.
  Write(WindCfr, FormatFixed(f_.cfr, 4, 2), false);
}

void WindLoadModel::LeaveStructuralFactorBox() {
  // The limit acts on leaving the box, so a text such as "0" on the way to "0.9" can stand while
  // it is typed. An emptied box reads 0 and becomes 0.8500.
  if (f_.csd < 0.85) {
    f_.csd = 0.85;
    Write(WindCsCd, FormatFixed(0.85, 6, 4), false);
  }
}

bool WindLoadModel::PressResult(int box) {
  if (box != WindQtot && box != WindQw && box != WindQfr) return false;
  // The source and its text are remembered even when the result is empty; the return value is what
  // tells the caller not to start a drag.
  dragSource_ = box;
  dragValueText_ = text_[box];
  dragPerpendicular_ = box != WindQfr;
  // An empty result (undefined, or cleared by the user) carries no load.
  return text_[box].find_first_not_of(' ') != std::string::npos;
}

}  // namespace quorv
