// What the numeric input windows of a 3D job share, as data: each window
// states its options (the ways in which it differs from the common rule),
// and the common rule of opening reads them. Later 3D windows add their
// kind and options here and need no opening code of their own.
#pragma once

#include <cstdint>
#include <string>

namespace quorv {

struct JobDisplayState;

// The 3D grid windows.
enum class GridWindowKind3D {
  NodeCoordinates,   // NodeCoordinatesWindow3D
  Supports,          // SupportsWindow3D
  HingeCodes,        // HingeCodesWindow3D
  Eccentricities,    // TQV2_3D_Exct
  SpringNodes,       // SpringNodesWindow3D
  FoundationBeams,   // FoundationBeamsWindow3D
  Masses,            // ConcentratedMassesWindow3D
  NodalLoads,        // NodalLoadInputWindow3D
  TemperatureLoads,  // TQv2_3DTempBel
  PointLoads,        // TDrieDPuntLastInvoer
  BeamProperties,    // BeamPropertiesWindow3D
};

struct GridWindowOptions3D {
  // The main-menu item disabled while the window is open.
  std::string menuItem;
  // The most child windows (the new one counted) that may stay open with the
  // numeric-plus-graphic setting on; with it off the limit is 1.
  int childLimitWithGraphic = 2;
  // While a continuous-beam or spring-beam wizard runs the others stay open.
  bool keepOthersWhileWizard = false;
  // After the rule every child window is brought to its normal state.
  bool normalizeChildren = false;
  // Undo and redo of cell edits, with Ctrl+Z / Ctrl+Y.
  bool undo = true;
  bool undoKeys = true;
  // The first editor opening after the window opened records nothing.
  bool undoSkipsFirstOpening = false;
  // Undo and redo write the grid back into the model at once (else OK reads it).
  bool undoWritesBack = true;
  bool countBox = false;
  bool spreadsheet = false;
  // Cancel asks 4230 before it restores the working copy.
  bool cancelAsks = true;
  // Cancel closes the 3D window (else only the close handling does).
  bool cancelClosesView = true;
  // Rows are also dragged from the node-I column.
  bool dragFromNodeIColumn = false;
  // Creation clears the menu item's check mark and every close that goes on
  // sets it.
  bool checkMarkOnEveryClose = false;
};

// The options of each window.
GridWindowOptions3D GridWindowOptions(GridWindowKind3D window);

// The child-window rule: true when the other child windows must be asked to
// close, `childWindows` counting the new window. Never while a wizard runs
// for a window that keeps the others then.
bool OtherWindowsMustClose(const GridWindowOptions3D& options, int childWindows,
                           bool numericPlusGraphic, const JobDisplayState& wizards);

}  // namespace quorv
