// The 2D geometry window as a painter of the geometry picture for the output
// text: created afresh, never shown, painted into its own image and closed.
#pragma once

namespace quorv {

struct Job;
struct ProgramState;
class UserInterface;

// Registers the window with the output text's picture sources.
void RegisterGeometryPictureSource2D(Job& job, ProgramState& state, UserInterface& ui);

}  // namespace quorv
