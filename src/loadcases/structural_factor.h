// The structural factor cs.cd of EN 1991-1-4 (6.1) by procedure 1 (Annex B)
// or procedure 2 (Annex C), with the aerodynamic damping of Annex F, and the
// window model that computes it for the wind-load calculator.
#pragma once

#include <array>
#include <string>

namespace quorv {

class WindLoadModel;

// What the factor is computed from: the site and wind values of the wind
// calculator (z0, zmin, vm and Iv at its height, cf, rho) and the structure.
struct StructuralFactorInput {
  double z0 = 0.003, zmin = 1, vm = 0, Iv = 0, cf = 1, rho = 1.25;
  double n = 10;     // first natural frequency along the wind [Hz]
  double b = 10;     // width [m]
  double h = 10;     // height [m]
  double zs = 10;    // reference height [m]
  double me = 100;   // equivalent mass per unit length [kg/m]
  double ds = 0.1;   // structural logarithmic decrement
  double Gy = 0.5, Gz = 0.375;  // mode-shape constants (procedure 2)
};

// The intermediate values of one computation, for the record and the tests.
struct StructuralFactorParts {
  double L = 0;       // turbulent length scale at zs
  double delta = 0;   // total logarithmic decrement
  double B2 = 0;      // background response factor
  double R2 = 0;      // resonance response factor
  double nu = 0;      // up-crossing frequency (after the 0.08 floor)
  double kp = 0;      // peak factor (after the floor of 3)
  double csd = 0;     // the factor (after the floor of 0.85); NaN when undefined
};

// Turbulent length scale (B.1), zmin used below zmin; NaN for z0 <= 0.
double TurbulenceLength(double z, double z0, double zmin);
// Aerodynamic admittance (B.7, B.8): 1 for eta = 0.
double Admittance(double eta);

StructuralFactorParts StructuralFactor1(const StructuralFactorInput& in);
StructuralFactorParts StructuralFactor2(const StructuralFactorInput& in);

// The boxes of the window (Edit1 .. Edit9).
enum StructuralFactorBox : int {
  FactorResult = 1,
  FactorGy = 2,
  FactorGz = 3,
  FactorN = 4,
  FactorB = 5,
  FactorH = 6,
  FactorZs = 7,
  FactorMe = 8,
  FactorDs = 9,
};
inline constexpr int StructuralFactorBoxCount = 10;

// The structural-factor window without its widgets. It reads the wind model
// at every computation and writes its result into the wind model's cs.cd box;
// an undefined result shows an empty box and leaves the wind model as it was.
class StructuralFactorModel {
 public:
  explicit StructuralFactorModel(WindLoadModel& wind);

  const std::string& BoxText(int box) const { return text_[box]; }
  void EditBox(int box, const std::string& text);
  int Procedure() const { return procedure_; }
  // 0 procedure 1, 1 procedure 2; computes and sends.
  void SelectProcedure(int item);
  bool ModeShapePanelVisible() const { return procedure_ == 1; }
  const StructuralFactorParts& Parts() const { return parts_; }
  StructuralFactorInput Input() const;

 private:
  void Compute();

  WindLoadModel& wind_;
  std::array<std::string, StructuralFactorBoxCount> text_;
  StructuralFactorInput in_;
  StructuralFactorParts parts_;
  int procedure_ = 0;
};

}  // namespace quorv
