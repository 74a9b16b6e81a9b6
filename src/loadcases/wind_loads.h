// The wind-load calculator without its widgets: the peak velocity pressure
// and the line loads on a beam from wind (EN 1991-1-4 clauses 4.2-4.5 and
// 5.3), as a chain of edit boxes. Every box is a text; a change of a box's
// text runs that box's handler, which reads the number back and writes the
// next computed boxes, so that a value typed into a computed box drives the
// rest of the chain. Writing the text a box already shows runs nothing.
//
// An input that leaves a formula undefined (a logarithm of zero or below, a
// division by zero) empties the box of that step and every box computed from
// it: a box the program emptied reads as "undefined", never as 0, so that no
// inf or NaN ever reaches a box or a grid. A box the user empties reads 0.
#pragma once

#include <array>
#include <string>

namespace quorv {

// Terrain factor (4.5) from the roughness length z0 [m]; NaN for z0 <= 0.
double WindTerrainFactor(double z0);

// Roughness factor (4.4), with zmin used below zmin; NaN where the
// logarithm is undefined. Heights above 200 m are the caller's business.
double WindRoughnessFactor(double kr, double z, double z0, double zmin);

// Turbulence intensity (4.7), zmin used below zmin; NaN where undefined.
double WindTurbulenceIntensity(double kI, double co, double z, double z0, double zmin);

// Peak velocity pressure (4.8) in kN/m2 from Iv, rho [kg/m3] and vm [m/s].
double WindPeakPressure(double Iv, double rho, double vm);

// Terrain categories 0..IV: roughness length and minimum height.
struct TerrainCategory {
  const char* name;
  double z0;
  double zmin;
};
inline constexpr std::array<TerrainCategory, 5> TerrainCategories{{
    {"0", 0.003, 1.0}, {"I", 0.01, 1.0}, {"II", 0.05, 2.0}, {"III", 0.3, 5.0}, {"IV", 1.0, 10.0}}};

// Friction coefficients of the three surface kinds (smooth, rough, very rough).
inline constexpr std::array<double, 3> FrictionCoefficients{0.01, 0.02, 0.04};

// The boxes of the window by their component numbers (Edit1 .. Edit26).
enum WindBox : int {
  WindVb0 = 1,
  WindCdir = 2,
  WindCseason = 3,
  WindVb = 4,
  WindCr = 5,
  WindZ = 6,
  WindVm = 7,
  WindZ0 = 8,
  WindZmin = 9,
  WindCo = 10,
  WindRho = 11,
  WindCsCd = 12,
  WindKI = 13,
  WindQp = 14,
  WindCpe = 15,
  WindCpi = 16,
  WindWe = 17,
  WindWi = 18,
  WindWidth = 19,
  WindFwe = 20,
  WindFwi = 21,
  WindQtot = 22,
  WindCf = 23,
  WindQw = 24,
  WindCfr = 25,
  WindQfr = 26,
};
inline constexpr int WindBoxCount = 27;  // index 0 unused

// The quantities of the window, in the fixed units m, m/s, kg/m3, kN/m2 and
// kN/m. NaN marks a quantity left undefined by its inputs.
struct WindFields {
  double vb0 = 25, cdir = 1, cseason = 1, vb = 25, rho = 1.25;
  double z = 10, z0 = 0.003, zmin = 1, kr = 0, cr = 1, co = 1, vm = 25;
  double kI = 1, Iv = 0, qp = 1;
  double csd = 1, w = 1, cpe = 1, cpi = 1, we = 1, wi = 1, Fwe = 1, Fwi = 1, Qtot = 1;
  double cfr = 0.01, Qfr = 1, cf = 1, Qw = 1;
  double zmax = 200;
};

class WindLoadModel {
 public:
  // The window as it opens: the boxes agree with the start values.
  WindLoadModel();

  const std::string& BoxText(int box) const { return text_[box]; }
  const WindFields& Fields() const { return f_; }

  // A text typed into a box (or written by the structural-factor window):
  // runs the box's handler when the text differs from what it shows.
  void EditBox(int box, const std::string& text);
  // Leaving the cs.cd box: a factor below 0.85 becomes 0.85.
  void LeaveStructuralFactorBox();

  int TerrainItem() const { return terrain_; }
  void SelectTerrain(int item);
  int SurfaceItem() const { return surface_; }
  void SelectSurface(int item);

  // A press of the mouse on a result box (Qtot, Qw, Qfr): remembers its text
  // and direction and makes it the only drag source. False when no drag may
  // start (not a result box, or an empty result).
  bool PressResult(int box);
  bool AcceptsDragOver(int box) const { return box == dragSource_; }
  const std::string& DragValueText() const { return dragValueText_; }
  bool DragPerpendicular() const { return dragPerpendicular_; }

  // Whether the structural-factor window is open (the cs.cd box is aqua then).
  bool StructuralFactorOpen() const { return structuralFactorOpen_; }
  void SetStructuralFactorOpen(bool open) { structuralFactorOpen_ = open; }

 private:
  double Read(int box) const;
  void Filter(int box);
  // A computed value into its box (width 6, 3 decimals; empty when
  // undefined); returns the value as the box shows it.
  double Show(int box, double value);
  void Write(int box, std::string text, bool undefined);
  void RunHandler(int box);

  void UpdateRoughness();
  void UpdateMeanWind();
  void UpdatePeakPressure();
  void UpdateExternalPressure();
  void UpdateInternalPressure();
  void UpdateExternalForce();
  void UpdateInternalForce();
  void UpdateTotalLoad();
  void UpdateForceCoefficientLoad();
  void UpdateFrictionLoad();

  std::array<std::string, WindBoxCount> text_;
  std::array<bool, WindBoxCount> undefined_{};
  WindFields f_;
  int terrain_ = 0;
  int surface_ = 0;
  int dragSource_ = 0;
  std::string dragValueText_;
  bool dragPerpendicular_ = true;
  bool structuralFactorOpen_ = false;
};

}  // namespace quorv
