// What the load-case, combination and load windows share: the count boxes'
// digit reading with its ceilings, the trimming of descriptions, the sound
// rule of their warnings (jobfile/checked_file.h, included for them), and the
// wizards they report their counts to.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "jobfile/checked_file.h"  // WarningBeep, for the windows that include this
#include "model/range_lists.h"    // FreeTextChars, for the windows that include this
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

// Question 4430 of a window closed otherwise than with OK or Cancel; true
// on Yes.
bool ConfirmEmergencyClose(UserInterface& ui);

// Own texts of a template that cannot be read (the files' shared ones and
// the reading and writing are jobfile/checked_file.h), and of an earthquake
// factor outside 0..1.
inline constexpr int BadTemplateFileText = 9830;
inline constexpr int BetweenZeroAndOneText = 9833;
inline constexpr int ExpectedCountText = 9834;
inline constexpr int ExpectedCombinationText = 9835;
inline constexpr int ExpectedNumberText = 9836;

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

// The program's wizards: "none open" until their room installs its own.
LoadWizards& ProgramLoadWizards();
void SetProgramLoadWizards(LoadWizards* wizards);  // null: none open

}  // namespace quorv
