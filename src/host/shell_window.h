// What the job, recent-file and calculation commands need of the main
// window: its menu items and tool buttons by object name, its units panel,
// its caption and menu-state routines, and its child windows. MainWindow
// implements it; the tests of the commands use a table of their own, so the
// commands run without a window.
#pragma once

#include <string>
#include <string_view>

#include "host/menu_state.h"

namespace quorv {

class ShellWindow {
 public:
  virtual ~ShellWindow() = default;

  // ---- Menu items and tool buttons, by object name -----------------------------
  // A name the window does not have is ignored (getters give false / "").
  virtual void SetItemEnabled(std::string_view name, bool enabled) = 0;
  virtual bool ItemEnabled(std::string_view name) const = 0;
  virtual void SetItemChecked(std::string_view name, bool checked) = 0;
  virtual bool ItemChecked(std::string_view name) const = 0;
  virtual void SetItemVisible(std::string_view name, bool visible) = 0;
  virtual bool ItemVisible(std::string_view name) const = 0;
  virtual void SetItemText(std::string_view name, const std::string& text) = 0;
  virtual std::string ItemText(std::string_view name) const = 0;

  // The units panel Panel5: enabled while the unit system may be changed.
  virtual void SetUnitsPanelEnabled(bool enabled) = 0;
  virtual bool UnitsPanelEnabled() const = 0;

  // ---- Routines of the main window ---------------------------------------------
  virtual void UpdateMainCaption() = 0;
  virtual void UpdateUnitsCaptions() = 0;
  virtual void SetMenuVisibilityForJobKind() = 0;
  virtual void SetMenusForCalculationType(bool Static) = 0;
  // The item table that the input checks may change, and applying it back.
  virtual MenuStateTable MenuStates() const = 0;
  virtual void ApplyMenuStates(const MenuStateTable& table) = 0;

  // ---- Child windows of the document area --------------------------------------
  // The number of open child windows (input, output, plot windows, the
  // error list and the start dialog alike).
  virtual int ChildWindowCount() const = 0;
  // Closes every child window.
  virtual void CloseAllChildWindows() = 0;
  // Closes the output text window (EditForm) and the calculation log
  // (calculationLog) when they are open.
  virtual void CloseOutputAndLogWindows() = 0;
  // Closes the 2D and the 3D geometry window when they are open.
  virtual void CloseGeometryWindows() = 0;
  // A new output text window showing `fileName` (a plain file, not a
  // calculation report), in Courier New 10.
  virtual void OpenTextFileWindow(const std::string& fileName) = 0;
  // Creates and shows the start dialog for the job in memory and returns
  // at once; the calculation runs from its OK button.
  virtual void OpenStartDialog() = 0;
};

}  // namespace quorv
