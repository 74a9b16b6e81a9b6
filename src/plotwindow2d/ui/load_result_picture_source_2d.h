// The 2D load and result window as a painter of pictures for the output
// text: created afresh for each picture, never shown, its controls set as a
// user's clicks would set them, painted into its own image and closed.
#pragma once

namespace quorv {

struct Job;
struct ProgramState;
class UserInterface;

// Registers the window with the output text's picture sources.
void RegisterLoadResultPictureSource2D(Job& job, ProgramState& state, UserInterface& ui);

}  // namespace quorv
