// The per-beam plot window as a painter of pictures for the output text of
// a numerical output: created once for the run, never shown, its beam, case
// and page set as a user's clicks would set them, painted into its own image
// for every page, and closed at the end of the run.
#pragma once

namespace quorv {

struct Job;
struct ProgramState;
class UserInterface;

// Registers the window with the output text's picture sources.
void RegisterPerBeamPictureSource(Job& job, ProgramState& state, UserInterface& ui);

}  // namespace quorv
