// The 2D input windows in the program: the main-menu commands that open
// them, and the host they see the main window and the geometry window
// through.
#pragma once

#include <QObject>
#include <cstdint>

#include "draw2d/geometry_session.h"
#include "host/input_window_context.h"

namespace quorv {

class WindowHost;
class SpreadsheetLink;
class WallMesher;
struct Job;
struct ProgramState;
class UserInterface;


// Opens a new node window (an open one is closed first, without the
// emergency question) and fills it (FillCoordinateGrid).
void OpenNodeCoordinatesWindow(const InputWindowContext& c);
// The main-menu command "Coordinates nodal points" (Coordinaten): with the
// numeric-plus-graphic setting the geometry plot first; a 2D job gets the
// node window; the job counts as changed.
void CoordinatenClick(const InputWindowContext& c);
// The main-menu command "Concentrated mass" (Geconcentreerdemassas1): the
// geometry plot first (setting on), the two-node guard, then a new mass
// window that closes the other windows; the job counts as changed.
void OpenConcentratedMasses(const InputWindowContext& c);

// Opens a new beam positions window (an open one is closed first, without
// the emergency question), runs its opening and fills it (FillBeamGrid).
void OpenBeamPositionsWindow(const InputWindowContext& c);
// The main-menu command "Beam connections" (Liggingstaven): refused with
// warning 289 until coordinates were entered; with the numeric-plus-graphic
// setting the geometry plot first; then a new beam positions window; the job
// counts as changed.
void LiggingstavenClick(const InputWindowContext& c);

// Connects the commands to the main window and returns what the
// geometry window offers of these windows (its "Coordinates nodal points").
GeometryInputHooks InstallInputWindows2D(WindowHost& main, Job& job, ProgramState& state,
                                         UserInterface& ui);

}  // namespace quorv
