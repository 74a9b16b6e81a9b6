// What the load-case, combination and load windows share: the count boxes'
// digit reading with its ceilings, the trimming of descriptions, the sound
// rule of their warnings, and the wizards they report their counts to.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/user_interface.h"

namespace quorv {

// Ceilings of the counts a user may type: case and combination numbers are
// 16-bit in the job files; a list of loads of one kind in one case longer
// than this cannot be entered in a grid in any sensible time.
inline constexpr long long MaxBaseCaseCount = 65535;
inline constexpr long long MaxCombinationCount = 65535;
inline constexpr long long MaxLoadCountPerCase = 100000;

// The digits of a count box in order, read as a number: no digits reads 0;
// more digits than a 64-bit number holds gives nothing.
std::optional<long long> CountBoxDigits(std::string_view text);

// The text without leading and trailing blanks (and tabs).
std::string TrimText(std::string_view text);

// Every byte a free-text cell accepts (descriptions), as a grid filter.
const std::string& FreeTextChars();

// Question 4430 of a window closed otherwise than with OK or Cancel; true
// on Yes.
bool ConfirmEmergencyClose(UserInterface& ui);

// The warning beep before an error or warning, when warning sounds are on.
void WarningBeep(UserInterface& ui);

// The three wizards as the load windows see them: their count labels, the
// base-case choice of the two beam wizards, and whether each is open. The
// default is "none open".
class LoadWizards {
 public:
  virtual ~LoadWizards() = default;
  virtual bool ContinuousBeamWizardOpen() { return false; }
  virtual bool SpringBeamWizardOpen() { return false; }
  virtual bool GrillageWizardOpen() { return false; }
  // Label2 of every open wizard, and the case choice of the beam wizards
  // refilled with 1..count (3 characters each, "1" shown).
  virtual void ShowBaseCaseCount(int count) {}
  // Label3 of every open wizard.
  virtual void ShowCombinationCount(int count) {}
  // The number in the case choice of the continuous-beam or spring-beam
  // wizard (0 when not open).
  virtual int ChosenCaseOfContinuousBeamWizard() { return 0; }
  virtual int ChosenCaseOfSpringBeamWizard() { return 0; }
};

// The program's wizards; nothing is open until the wizards land.
LoadWizards& ProgramLoadWizards();

}  // namespace quorv
