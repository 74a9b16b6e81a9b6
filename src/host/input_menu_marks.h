// The check marks of the main window's input menu: an item is ticked once
// its input exists (a job read, an example built) and unticked for a new job.
#pragma once

namespace quorv {

class ShellWindow;

void CheckAllInputMenuItems(ShellWindow& window);
void UncheckAllInputMenuItems(ShellWindow& window);

}  // namespace quorv
