/*
 * Ticks or unticks a fixed list of input menu items in the main window. Both functions walk the
 * same table that InputMenuMarkItems hands out, so an item added there is covered by all three.
 */
#include "host/input_menu_marks.h"

#include <string_view>

#include "host/shell_window.h"

namespace quorv {

namespace {

// These are lookup keys passed to SetItemChecked, so they must match the menu's item names
// exactly.
constexpr std::string_view MarkItems[] = {"TekstBovenUitvoer",
                                                   "Coordinaten",
                                                   "Liggingstaven",
                                                   "Staafeigenschappen1",
                                                   "Opgelegdeverplaatsingen1",
                                                   "Aardstaafaansluitingen1",
                                                   "Excentrischeaansluitingen1",
                                                   "Knoopbelastingen1",
                                                   "Staafbelastingen1",
                                                   "Verendondersteundestaven1",
                                                   "Basisbelastinggevallen1",
                                                   "BelastingCombinaties1",
                                                   "Geconcentreerdemassas1",
                                                   "Gekoppeldeknopen1",
                                                   "Invloedslijnen1",
                                                   "Verendondersteundeknopen1",
                                                   "Voorspanning1"};

}  // namespace

// The span points into the static table, so it stays valid for the whole run and nothing is
// copied.
std::span<const std::string_view> InputMenuMarkItems() { return MarkItems; }

// Ticks the whole list without looking at which inputs the job really holds.
void CheckAllInputMenuItems(ShellWindow& window) {
  for (std::string_view item : MarkItems) window.SetItemChecked(item, true);
}

// The exact reverse of CheckAllInputMenuItems: no mark from this table survives it.
void UncheckAllInputMenuItems(ShellWindow& window) {
  for (std::string_view item : MarkItems) window.SetItemChecked(item, false);
}

}  // namespace quorv
