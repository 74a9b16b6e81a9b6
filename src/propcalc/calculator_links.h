// How the section calculator and the windows around it reach each other
// without including one another. The calculator's room installs `open`; the
// windows that receive its items install their receivers while they exist
// (an empty receiver is a closed window).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "propcalc/item_list.h"

class QWidget;

namespace quorv {

struct CalculatorHooks {
  // Opens a new calculator owned by `owner` (an open one closes first);
  // the caller has checked the unit system.
  std::function<void(QWidget* owner)> open;
  // Whether a calculator is open, and closing it.
  std::function<bool()> isOpen;
  std::function<void()> close;
  // Switches the item list's dragging off (the 2D drop target, after a drop).
  std::function<void()> stopDragging;
};
CalculatorHooks& PropertyCalculatorHooks();

// A design-list selection window: it takes the item rows (numbered from its
// row 2), ticks them all, enables its copy and "All" buttons and redraws.
using DesignListReceiver = std::function<void(const std::vector<std::vector<std::string>>& rows)>;

struct CalculatorReceivers {
  // Each answers whether its window is open.
  std::function<bool()> designList2DOpen, designList3DOpen, generation2DOpen, generation3DOpen;
  DesignListReceiver designList2D, designList3D;
  std::function<void(const GenerationItem2D&)> generation2D;
  std::function<void(const GenerationItem3D&)> generation3D;
};
CalculatorReceivers& PropertyCalculatorReceivers();

// Whether the calculator works for a design list now.
bool CalculatorForDesignList(const CalculatorReceivers& receivers);

// The copy button: the whole list into the open design-list window, or the
// selector's item into the generation window of the job's mode. True when
// something was copied.
bool CopyItemsToDesignList(const ItemList& list, const std::string& selectorText,
                           const CalculatorReceivers& receivers, bool sound, UserInterface& ui);

// The opener's step of the four calling windows: refuses with 1120 outside
// the SI system; otherwise wait cursor, the calculator opened by `owner`,
// cursor back. True when it was opened.
bool OpenPropertyCalculator(bool siUnits, QWidget* owner, UserInterface& ui);

}  // namespace quorv
