// The envelope window as a painter of pictures for the output text of a
// numerical output: created once for the run, never shown, handed the beam
// and the cases of the report's envelope section, painted into its own
// image for every page, and closed at the end of the run.
#pragma once

namespace quorv {

struct Job;
struct ProgramState;
class UserInterface;

// Registers the window with the output text's picture sources.
void RegisterEnvelopePictureSource(Job& job, ProgramState& state, UserInterface& ui);

}  // namespace quorv
