/*
 * Supplies the options of each grid window and decides from them, the number of child windows and
 * the running wizards whether the other windows must close.
 */
#include "grids/grid_window_rules.h"

#include "model/program_state.h"

namespace quorv {

// Starts from the defaults of GridWindowOptions3D and sets only the differences, so a changed
// default reaches each window that does not set that field. A kind without a case here would get
// the defaults and an empty menuItem.
GridWindowOptions3D GridWindowOptions(GridWindowKind3D window) {
  GridWindowOptions3D o;
  switch (window) {
    case GridWindowKind3D::NodeCoordinates:
      o.menuItem = "Coordinaten";
      o.childLimitWithGraphic = 3;
      o.keepOthersWhileWizard = true;
      o.normalizeChildren = true;
      o.undoSkipsFirstOpening = true;
      o.countBox = true;
      o.spreadsheet = true;
      break;
    case GridWindowKind3D::Supports:
      o.menuItem = "Opgelegdeverplaatsingen1";
      o.undo = false;
      o.undoKeys = false;
      break;
    case GridWindowKind3D::HingeCodes:
      o.menuItem = "Aardstaafaansluitingen1";
      o.undoKeys = false;
      o.cancelClosesView = false;
      o.dragFromNodeIColumn = true;
      break;
    case GridWindowKind3D::Eccentricities:
      o.menuItem = "Excentrischeaansluitingen1";
      o.cancelClosesView = false;
      o.checkMarkOnEveryClose = true;
      break;
    case GridWindowKind3D::SpringNodes:
      o.menuItem = "Verendondersteundeknopen1";
      o.childLimitWithGraphic = 3;
      o.undoWritesBack = false;
      o.undoSkipsFirstOpening = true;
      o.countBox = true;
      break;
    case GridWindowKind3D::FoundationBeams:
      o.menuItem = "Verendondersteundestaven1";
      o.countBox = true;
      break;
    case GridWindowKind3D::Masses:
      o.menuItem = "Geconcentreerdemassas1";
      o.undoSkipsFirstOpening = true;
      break;
    case GridWindowKind3D::NodalLoads:
      o.menuItem = "Knoopbelastingen1";
      o.childLimitWithGraphic = 3;
      o.cancelAsks = false;
      break;
    // Both load windows use the same menu item and otherwise keep the defaults.
    case GridWindowKind3D::TemperatureLoads:
    case GridWindowKind3D::PointLoads:
      o.menuItem = "Staafbelastingen1";
      break;
    case GridWindowKind3D::BeamProperties:
      o.menuItem = "Staafeigenschappen1";
      o.undoSkipsFirstOpening = true;
      o.spreadsheet = true;
      break;
  }
  return o;
}

bool OtherWindowsMustClose(const GridWindowOptions3D& options, int childWindows,
                           bool numericPlusGraphic, const JobDisplayState& wizards) {
  // Tested before the limit, so during a wizard the exception holds for any number of windows.
  if (options.keepOthersWhileWizard &&
      (wizards.ContinuousBeamWizardOn || wizards.SpringBeamWizardOn))
    return false;
  // With the setting on and a limit of 3, three windows may stay and a fourth gives true; with it
  // off, two already do.
  const int limit = numericPlusGraphic ? options.childLimitWithGraphic : 1;
  return childWindows > limit;
}

}  // namespace quorv
