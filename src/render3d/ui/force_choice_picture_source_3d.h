// The 3D force-kind chooser as the kind window of the output text's
// reaction and force pictures: opened afresh (an open one closed first)
// without showing itself, its item and envelope box set before each
// picture as a user's clicks set them, closed after the kind's passes.
#pragma once

namespace quorv {

struct Job;
struct ProgramState;
class UserInterface;

// Registers the chooser with the output text's picture sources.
void RegisterForceChoicePictureSource3D(Job& job, ProgramState& state, UserInterface& ui);

}  // namespace quorv
