// The options of the calculation start dialog, apart from its widgets: the
// values its fields show when it opens (prepared from the job, with the
// job-side effects of opening), and their reading when OK is pressed. The
// dialog window is a view of these fields; the windowless calculation uses
// the same two steps with the fields as they open.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/job.h"
#include "model/program_state.h"
#include "model/user_interface.h"

namespace quorv {

// A real-number field as it was last filled: the text written into it and
// the value that text was made from. An untouched field reads back as that
// value, so that rounding to the shown decimals never changes a job value.
struct FilledReal {
  std::string Text;
  double Value = 0.0;
};

// What the dialog shows: which parts are visible and enabled, and the texts
// of its fields.
struct StartDialogFields {
  // A geometrically non-linear or plastic job, or plastic nodal springs.
  bool NonLinearJob = false;
  // Plastic nodal springs: the ultimate-load box and the factor fields
  // are disabled.
  bool PlasticSprings = false;
  // The iteration limit of the design option (only with recalculation).
  bool DesignIterationsShown = false;
  bool NumberingEnabled = true;
  // A 3D job whose 3D window is to be closed when the dialog opens (an
  // example is loaded, or no 3D view has been saved).
  bool Close3DWindow = false;

  std::int32_t ClientHeight = 125;
  std::string Caption;

  bool OptimiseNumbering = true;     // CheckBox1
  std::string BaseCaseText = "  1";  // ComboBox1
  // The item chosen from the list, -1 when the text was typed.
  std::int32_t BaseCaseItem = -1;
  bool BaseCaseChoiceInvalid = false;
  // The list of the base-case box ("  1" .. count, 3 characters each) and
  // the count beside it ("( <= n )").
  std::vector<std::string> BaseCaseItems;
  std::string BaseCaseLimitText;
  bool UltimateLoad = false;         // CheckBox2
  std::string FactorLabel;           // Label5 (3865 or 3879)
  std::string FactorText;            // MaskEdit3
  std::string UpperFactorText;       // MaskEdit1
  std::string BreakOffText;          // MaskEdit2
  std::string DesignIterationsText;  // MaskEdit4
  // MaskEdit1 (with Label6) can be edited: the ultimate load is searched
  // and there are no plastic springs.
  bool UpperFactorEnabled = false;

  // How the real fields were last filled.
  FilledReal FactorFilled;
  FilledReal UpperFactorFilled;
  FilledReal BreakOffFilled;
  // The values in force when the dialog opened: a real field whose text is
  // not a number leaves its value at these.
  double OpenedNonLinearFactor = 1.0;
  double OpenedLowerFactor = 1.0;
  double OpenedUpperFactor = 2.0;
  double OpenedBreakOff = 1e-5;
};

// The creation steps that do not concern widgets: the job-side effects of
// opening the dialog and the fields as they open.
StartDialogFields PrepareStartDialog(Job& job, ProgramState& state);

// The base-case choice (also made by OK): FailureBaseCase from the item or
// the typed text; an invalid choice beeps and shows 3877 or 3878 and sets
// BaseCaseChoiceInvalid.
void CheckBaseCaseChoice(Job& job, UserInterface& ui, StartDialogFields& fields);

// The ultimate-load box ticked or not: label and factor fields switched.
void SetUltimateLoad(Job& job, StartDialogFields& fields, bool ticked);

// OK's reading of the options into the job. False when OK stops here with
// the dialog left open (iteration limit 0 or less, "1000" then shown; an
// invalid base case).
bool ReadStartOptions(Job& job, ProgramState& state, UserInterface& ui, StartDialogFields& fields);

// The integer a field's text begins with: leading blanks, an optional sign
// and the digits after it, anything behind them ignored; 0 when no digit
// follows. Values beyond the 32-bit range are clamped to it.
std::int32_t LeadingInteger(const std::string& text);

}  // namespace quorv
