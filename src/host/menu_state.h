// Which commands of the main window make sense for the open job: the menu
// items, three output tool buttons and the type-of-calculation panel follow
// the job kind, the calculation type and whether results exist. The rules
// work on a table of item states that the window fills from its actions and
// applies back, so they run and are tested without a window. A rule changes
// only the items it names; every other item keeps the state it had.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace quorv {

struct Job;
struct ProgramState;

struct MenuItemState {
  bool visible = true;
  bool enabled = true;
  bool operator==(const MenuItemState&) const = default;
};

class MenuStateTable {
 public:
  // The state of an item; an item the table does not hold yet starts shown
  // and enabled.
  MenuItemState& operator[](std::string_view name);
  const MenuItemState* Find(std::string_view name) const;
  const std::map<std::string, MenuItemState, std::less<>>& Items() const { return items_; }

  void Show(std::string_view name) { (*this)[name].visible = true; }
  void Hide(std::string_view name) { (*this)[name].visible = false; }
  void Enable(std::string_view name) { (*this)[name].enabled = true; }
  void Disable(std::string_view name) { (*this)[name].enabled = false; }

  // The text of the type-of-calculation panel.
  std::string CalculationTypeText;

 private:
  std::map<std::string, MenuItemState, std::less<>> items_;
};

// The items that exist only in 2D or only in 3D.
void SetMenuVisibilityForJobKind(const Job& job, MenuStateTable& menus);

// The items of a static (or earthquake) job or of an eigenfrequency job, and
// what the results allow. Static is the job's static flag (true for a new job).
// Clears AnimateEigenmodes; reads ResultsAvailable.
void SetMenusForCalculationType(bool Static, const Job& job, ProgramState& state,
                                MenuStateTable& menus);

// A non-linear job: geometrically non-linear, with plastic hinges, or with
// plastic springs under its nodes.
bool IsNonLinearJob(const Job& job);

}  // namespace quorv
