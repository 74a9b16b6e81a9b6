// What the models of the 3D load windows reach beyond the job, named once
// for all of them: the program's services their link structs hold, and the
// question the beam-load windows ask before they mark a beam in the 3D window.
#pragma once

#include <functional>

namespace quorv {

class BeamLoadChooser3DLink;
class LoadDropSources;
class ShellWindow;
class SpreadsheetLink;
class UserInterface;
class View3DLink;
struct Job;
struct ProgramState;
struct TUnitSystem;

// The 3D portal generation or the draw-in-2D tool is open (no beam mark then).
using PortalToolsOpen3D = std::function<bool()>;

}  // namespace quorv
