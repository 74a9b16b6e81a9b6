// The 2D result-kind window (resultOptions2D) as the kind window of the output text's
// reaction and force pictures: opened afresh (an open one closed first)
// without showing itself, its kind and envelope box set before each picture
// as a user's clicks set them, closed after the kind's passes. The load and
// result window of each picture reads the kind from it.
#pragma once

namespace quorv {

struct Job;
struct ProgramState;
class UserInterface;

// Registers the window with the output text's picture sources.
void RegisterResultKindPictureSource2D(Job& job, ProgramState& state, UserInterface& ui);

}  // namespace quorv
