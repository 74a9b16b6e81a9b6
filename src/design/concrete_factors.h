// The two concrete factor windows without widgets: the NEN 6720 constants
// (seven, with the flag that they are the defaults) and the EN 1992-1-1
// constants (six), each with the angles of the shear reinforcement and the
// compression diagonal. The fields hold texts; the job changes only at OK
// and at "Default values".
#pragma once

#include <array>
#include <string>

namespace quorv {

struct Job;
class UserInterface;

class NenConcreteFactorsModel {
 public:
  // Field order: C1 .. C7, then the shear-reinforcement angle, then the
  // compression-diagonal angle.
  static constexpr int FieldCount = 9;
  NenConcreteFactorsModel(Job& job, UserInterface& ui) : job_(job), ui_(ui) {}

  void FormCreate();
  const std::string& Field(int i) const { return fields_[static_cast<std::size_t>(i)]; }
  void SetField(int i, std::string text) { fields_[static_cast<std::size_t>(i)] = std::move(text); }
  // Writes the defaults into the job at once and shows them.
  void DefaultValues();
  // OK: true when the values are stored and the window closes.
  bool AcceptConcreteFactors();

 private:
  void Show();
  Job& job_;
  UserInterface& ui_;
  std::array<std::string, FieldCount> fields_;
};

class EnConcreteFactorsModel {
 public:
  // Field order: C1 .. C6, then the shear-reinforcement angle, then the
  // compression-diagonal angle.
  static constexpr int FieldCount = 8;
  EnConcreteFactorsModel(Job& job, UserInterface& ui) : job_(job), ui_(ui) {}

  void FormCreate() { Show(); }
  const std::string& Field(int i) const { return fields_[static_cast<std::size_t>(i)]; }
  // A change of a field's text: the characters outside the real-number set
  // are dropped; returns what the field now holds.
  const std::string& SetField(int i, std::string text);
  void DefaultValues();
  bool AcceptConcreteFactors();

  // The message of a diagonal angle outside the scope of the code: one text
  // in every language.
  static constexpr const char* AngleOutOfScope =
      "De grootte van een ingevoerde hoek valt buiten het toepassingsgebied";

 private:
  void Show();
  Job& job_;
  UserInterface& ui_;
  std::array<std::string, FieldCount> fields_;
};

// The NEN 6720 defaults of C1 .. C7.
inline constexpr std::array<double, 7> NenConcreteDefaults{0.72, 1.2, 1.15, 0.735, 0.035, 1.4, 2.5};
inline constexpr std::array<double, 6> Ec2ConcreteDefaults{1.0, 1.5, 1.0, 1.15, 0.18, 0.15};

}  // namespace quorv
