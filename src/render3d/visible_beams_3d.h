// Which beams the 3D plots draw: a range text such as "3,4,7-10,2" sets the
// visibility flag of every beam in it and clears all others.
#pragma once

#include <string>

namespace quorv {

class UserInterface;
struct Job;
struct View3DState;

// The text the visible-beams window opens with: the last accepted one (for
// a frame of as many beams), or "1-" and the beam count.
std::string VisibleBeamsStartText(const Job& job, const View3DState& view);

// Parses `text` (beams 1..BeamCount); a bad text gets the parser's message
// and changes nothing (false). Else every beam's flag follows the list, the
// text is kept as the last accepted one, and the result is true.
bool ApplyVisibleBeams3D(Job& job, View3DState& view, const std::string& text,
                         UserInterface& ui);

// Sizes the per-beam plot states to the beams; when no beam is visible all
// become visible (opening the 3D window shows the whole frame).
void ShowAllBeamsWhenNone3D(Job& job);

}  // namespace quorv
