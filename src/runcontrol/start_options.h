// The options of the calculation start dialog, apart from its widgets: the
// values its fields show when it opens (prepared from the job, with the
// job-side effects of opening), and their reading when OK is pressed. The
// dialog window is a view of these fields; the windowless calculation uses
// the same two steps with the fields as they open.
#pragma once

#include <cstdint>
#include <string>

#include "model/job.h"
#include "model/program_state.h"
#include "model/user_interface.h"

namespace quorv {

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

  std::int32_t ClientHeight = 125;
  std::string Caption;

  bool OptimiseNumbering = true;     // CheckBox1
  std::string BaseCaseText = "  1";  // ComboBox1
  // The item chosen from the list, -1 when the text was typed.
  std::int32_t BaseCaseItem = -1;
  bool BaseCaseChoiceInvalid = false;
  bool UltimateLoad = false;         // CheckBox2
  std::string FactorLabel;           // Label5 (3865 or 3879)
  std::string FactorText;            // MaskEdit3
  std::string UpperFactorText;       // MaskEdit1
  std::string BreakOffText;          // MaskEdit2
  std::string DesignIterationsText;  // MaskEdit4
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

}  // namespace quorv
