/*
 * Carries the concrete constants and angles between the job and the text fields of two windows,
 * and judges them at OK. Show fills the fields from the job; DefaultValues therefore writes the
 * job first and shows it afterwards. AcceptConcreteFactors turns all fields into numbers, checks
 * them and only then stores them, so a refused entry leaves the job unchanged. Both models write
 * the same two job angles, so a change accepted in one window is also what the other shows next.
 * Only the NEN model keeps the flag that its defaults are in force.
 */
#include "design/concrete_factors.h"

#include <cmath>
#include <numbers>

#include "model/cell_numbers.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/range_lists.h"
#include "model/user_interface.h"

namespace quorv {

namespace {

std::string Constant(double v) { return FormatFixed(v, 5, 3); }
std::string Angle(double v) { return FormatFixed(v, 6, 3); }

}  // namespace

// ---- NEN 6720 ---------------------------------------------------------------------

void NenConcreteFactorsModel::FormCreate() {
  // While the defaults are in force the calculation uses them, so the
  // window shows what is used.
  if (job_.NenConcreteDefaultsInForce) job_.NenConcreteConstants = NenConcreteDefaults;
  Show();
}

void NenConcreteFactorsModel::Show() {
  for (std::size_t i = 0; i < 7; ++i) fields_[i] = Constant(job_.NenConcreteConstants[i]);
  fields_[7] = Angle(job_.ShearReinforcementAngle);
  fields_[8] = Angle(job_.CompressionDiagonalAngle);
}

void NenConcreteFactorsModel::DefaultValues() {
  job_.NenConcreteConstants = NenConcreteDefaults;
  job_.ShearReinforcementAngle = 90.0;
  job_.CompressionDiagonalAngle = 45.0;
  job_.NenConcreteDefaultsInForce = true;
  Show();
}

bool NenConcreteFactorsModel::AcceptConcreteFactors() {
  std::array<double, FieldCount> v{};
  for (std::size_t i = 0; i < v.size(); ++i) v[i] = CellReal(fields_[i]);
  auto fail = [this](int textNo) {
    ui_.WarningBeep();
    ui_.Show(MessageKind::Error, textNo, Text(textNo));
  };
  // Faults are gathered instead of returned at once, so one OK can show up to three messages.
  bool ok = true;
  // Every constant is a factor or a divisor of a strength: none may be 0.
  bool positive = true;
  for (std::size_t i = 0; i < 7; ++i) positive = positive && v[i] > 0.0;
  if (!positive) fail(3034), ok = false;
  if (!(v[7] >= 45.0)) fail(4191), ok = false;
  if (!(v[8] >= 30.0 && v[8] <= 60.0)) fail(4192), ok = false;
  if (!ok) return false;
  for (std::size_t i = 0; i < 7; ++i) job_.NenConcreteConstants[i] = v[i];
  job_.ShearReinforcementAngle = v[7];
  job_.CompressionDiagonalAngle = v[8];
  static const std::array<const char*, 7> defaults{"0.720", "1.200", "1.150", "0.735",
                                                   "0.035", "1.400", "2.500"};
  bool asDefaults = true;
  // Texts are compared, not numbers: 1.2 typed over 1.200 clears the flag although the value is
  // equal.
  for (std::size_t i = 0; i < 7; ++i) asDefaults = asDefaults && fields_[i] == defaults[i];
  job_.NenConcreteDefaultsInForce = asDefaults;
  return true;
}

// ---- EN 1992-1-1 --------------------------------------------------------------------

void EnConcreteFactorsModel::Show() {
  for (std::size_t i = 0; i < 6; ++i) fields_[i] = Constant(job_.Ec2ConcreteConstants[i]);
  fields_[6] = Angle(job_.ShearReinforcementAngle);
  fields_[7] = Angle(job_.CompressionDiagonalAngle);
}

const std::string& EnConcreteFactorsModel::SetField(int i, std::string text) {
  FilterRealChars(text);
  fields_[static_cast<std::size_t>(i)] = std::move(text);
  return fields_[static_cast<std::size_t>(i)];
}

void EnConcreteFactorsModel::DefaultValues() {
  job_.Ec2ConcreteConstants = Ec2ConcreteDefaults;
  job_.ShearReinforcementAngle = 90.0;
  job_.CompressionDiagonalAngle = 45.0;
  Show();
}

bool EnConcreteFactorsModel::AcceptConcreteFactors() {
  std::array<double, FieldCount> v{};
  for (std::size_t i = 0; i < v.size(); ++i) v[i] = CellReal(fields_[i]);
  bool ok = true;
  for (std::size_t i = 0; i < 6; ++i) ok = ok && v[i] > 0.0;
  ok = ok && v[6] > 0.0 && v[6] <= 90.0;
  // Returning here keeps it to one message per OK; the diagonal angle is judged only once the
  // constants and the other angle pass.
  if (!ok) {
    ui_.Show(MessageKind::Error, 2984, Text(2984));
    return false;
  }
  const double theta = v[7] * std::numbers::pi / 180.0;
  const double cot = theta > 0.0 ? 1.0 / std::tan(theta) : 0.0;
  // cot(45 degrees) is 1 plus one unit in the last place in doubles; the
  // bound of the code is 1 itself.
  constexpr double slack = 1e-12;
  // Between 0 and 90 degrees these bounds admit about 21.8 degrees (cotangent 2.5) up to 45
  // degrees (cotangent 1).
  if (!(theta > 0.0 && cot >= 1.0 - slack && cot <= 2.5 + slack)) {
    ui_.Show(MessageKind::Error, 0, AngleOutOfScope);
    return false;
  }
  for (std::size_t i = 0; i < 6; ++i) job_.Ec2ConcreteConstants[i] = v[i];
  job_.ShearReinforcementAngle = v[6];
  job_.CompressionDiagonalAngle = v[7];
  return true;
}

}  // namespace quorv
