// What the 2D input's node command and node-window fill reach of the 3D
// node window: a 3D job has its own node window, and the 2D one serves the
// 3D drawing tools.
#pragma once

#include <functional>

namespace quorv {

struct InputWindowContext;

// "Coordinates nodal points" in a 3D job: an open node window is closed for
// the new one, the 3D window opened first with the numeric-plus-graphic
// setting, then the node window created, opened and filled through
// `fillNodeWindow` (the 2D input's FillCoordinateGrid, which picks the node
// window that serves); the job counts as changed. A failure while opening is
// swallowed.
void OpenNodeCoordinates3D(const InputWindowContext& c,
                           const std::function<void()>& fillNodeWindow);

// Fills the open 3D node window from the model; nothing while it is closed.
void FillNodeWindow3D();

}  // namespace quorv
