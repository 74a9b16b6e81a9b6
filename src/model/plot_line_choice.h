// Whether the plots draw their solid lines anti-aliased.
#pragma once

namespace quorv {

// The choice "Anti-aliasing lines" of the plot-options dialogs: one for the
// program's life and every plot window (not stored, kept past a new job).
// The windows copy it onto their canvas before each paint; drawing beams in
// the geometry window switches it off.
bool& SmoothLinesChosen();

}  // namespace quorv
