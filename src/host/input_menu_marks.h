// The check marks of the main window's input menu: an item is ticked once
// its input exists (a job read, an example built) and unticked for a new job.
#pragma once

#include <span>
#include <string_view>

namespace quorv {

class ShellWindow;

// The input items that carry a check mark, by name.
std::span<const std::string_view> InputMenuMarkItems();

void CheckAllInputMenuItems(ShellWindow& window);
void UncheckAllInputMenuItems(ShellWindow& window);

}  // namespace quorv
