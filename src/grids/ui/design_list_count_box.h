// The count box of the design-list page and its spin arrows, wired to a
// beam-properties model of either kind of job.
#pragma once

#include <functional>

class QEvent;
class QLineEdit;
class QPushButton;

namespace quorv {

class BeamPropsWindowBase;

// Typing goes through the model (the box shows what the model keeps of it);
// a spin arrow steps the count. `changed` runs after each spin: the window
// shows the list and its controls again.
void WireDesignListCount(QLineEdit* box, QPushButton* up, QPushButton* down, BeamPropsWindowBase& model,
                         std::function<void()> changed);

// An event of the count box, for the event filter of the window (installed
// on the box, so that nothing reaches the model once the window is being
// destroyed): entering the box shows the list's count; leaving it or Return
// in it takes the count typed, builds the list grid anew when its rows no
// longer match, and runs `changed`. True when the event is taken (Return).
bool DesignListCountEvent(QLineEdit* box, QEvent* event, BeamPropsWindowBase& model,
                          const std::function<void()>& changed);

}  // namespace quorv
