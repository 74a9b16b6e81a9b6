/*
 * Connects the section calculator to its neighbours through two shared tables of callbacks, which
 * other code fills and empties. Copying tries the design lists first and then the generation
 * window of the list's mode; opening goes through the installed hook.
 */
#include "propcalc/calculator_links.h"

#include "model/localized_texts.h"
#include "model/user_interface.h"

namespace quorv {

CalculatorHooks& PropertyCalculatorHooks() {
  static CalculatorHooks hooks;
  return hooks;
}

CalculatorReceivers& PropertyCalculatorReceivers() {
  static CalculatorReceivers receivers;
  return receivers;
}

namespace {
// The first test matters because calling an empty std::function throws.
bool Open(const std::function<bool()>& isOpen) { return isOpen && isOpen(); }
}  // namespace

bool CalculatorForDesignList(const CalculatorReceivers& r) {
  return Open(r.designList2DOpen) || Open(r.designList3DOpen);
}

bool CopyItemsToDesignList(const ItemList& list, const std::string& selectorText,
                           const CalculatorReceivers& r, bool sound, UserInterface& ui) {
  const auto copied = [&] {
    ui.Show(MessageKind::Information, 0, "The beam properties have been copied to the make up list");
  };
  // With both design lists open the 2D one gets the rows and the 3D one nothing.
  if (Open(r.designList2DOpen) && r.designList2D) {
    r.designList2D(DesignListRows(list));
    copied();
    return true;
  }
  if (Open(r.designList3DOpen) && r.designList3D) {
    r.designList3D(DesignListRows(list));
    copied();
    return true;
  }
  // Only the window matching the list's own mode counts: a 3D list is refused while just the 2D
  // generation window is open.
  const bool generationOpen = list.Is3D() ? Open(r.generation3DOpen) && r.generation3D
                                          : Open(r.generation2DOpen) && r.generation2D;
  if (!generationOpen) {
    ui.Show(MessageKind::Error, 0, "The generation window is falsely closed !!");
    return false;
  }
  // No row for the selector text means nothing is copied, with at most a beep.
  const std::optional<int> row = SelectedItemRow(list, selectorText);
  if (!row) {
    if (sound) ui.Beep();
    return false;
  }
  if (list.Is3D())
    r.generation3D(GenerationFields3D(list, *row));
  else
    r.generation2D(GenerationFields2D(list, *row));
  return true;
}

bool OpenPropertyCalculator(bool siUnits, QWidget* owner, UserInterface& ui) {
  if (!siUnits) {
    ui.Show(MessageKind::Warning, 1120, Text(1120));
    return false;
  }
  CalculatorHooks& hooks = PropertyCalculatorHooks();
  if (!hooks.open) {
    ui.Show(MessageKind::Information, 9024, Text(9024));
    return false;
  }
  ui.SetWaitCursor(true);
  hooks.open(owner);
  ui.SetWaitCursor(false);
  return true;
}

}  // namespace quorv
