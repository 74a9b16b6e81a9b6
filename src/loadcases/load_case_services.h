// What the load-case, combination and load windows share: the count boxes'
// digit reading with its ceilings, the trimming of descriptions, the sound
// rule of their warnings, and the wizards they report their counts to.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "model/range_lists.h"  // FreeTextChars, for the windows that include this
#include "model/user_interface.h"

namespace quorv {

class OutputTextFile;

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

// The warning beep before an error or warning, when warning sounds are on.
void WarningBeep(UserInterface& ui);

// ---- The small files of the load windows (templates, spectrum parameters) ----------

// Own texts of a file that cannot be read.
inline constexpr int BadTemplateFileText = 9830;
inline constexpr int BadSpectrumFileText = 9831;
inline constexpr int BadFileLineText = 9832;
inline constexpr int BetweenZeroAndOneText = 9833;
inline constexpr int ExpectedCountText = 9834;
inline constexpr int ExpectedCombinationText = 9835;
inline constexpr int ExpectedNumberText = 9836;
inline constexpr int MissingLineText = 9837;
inline constexpr int ExpectedSpectrumRowText = 9838;

// `chosen` with its last extension replaced by `extension` (".X"), or with
// it added when it has none.
std::string WithExtension(const std::string& chosen, const std::string& extension);

// Error 1444 or 1445 of a file that cannot be written or read, after the
// warning beep; false when the file can be used.
bool RefuseFileInUse(const std::string& fileName, UserInterface& ui);
void ShowFileAccessError(UserInterface& ui);

// Writes `fileName` with `write`: 1444 when it is in use, 1445 when it
// cannot be created or a write fails (each after the warning beep); true
// when written.
bool WriteCheckedFile(const std::string& fileName, UserInterface& ui,
                      const std::function<void(OutputTextFile&)>& write);
// The bytes of `fileName`: 1444 when it is in use, 1445 when it cannot be
// read; false then.
bool ReadCheckedFile(const std::string& fileName, UserInterface& ui, std::string& bytes);

// The whole file as bytes; false when it cannot be opened.
bool ReadFileBytes(const std::string& fileName, std::string& bytes);

// The own text of a file that cannot be read: the file, the line and what
// was expected there.
std::string BadFileText(int headingText, const std::string& fileName, int line,
                        const std::string& expected);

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
