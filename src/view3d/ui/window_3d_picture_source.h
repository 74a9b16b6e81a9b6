// The 3D window as a painter of pictures for the output text: created
// afresh for each picture (an open one closed first), never shown, its
// controls set as a user's clicks set them, painted into its own image with
// the camera kept out of the view boxes, and closed.
#pragma once

namespace quorv {

struct Job;
struct ProgramState;
class UserInterface;

// Registers the window with the output text's picture sources.
void RegisterWindow3DPictureSource(Job& job, ProgramState& state, UserInterface& ui);

}  // namespace quorv
