// The click on the 3D window's picture as the window carries it out: what
// it reaches beyond the window (the per-beam windows, the input windows a
// click refreshes, the graphical load dialogs), each a call the program
// fills in as those windows come, and the window's records of the click.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QPointer>

#include "view3d/click_input_3d.h"
#include "view3d/ui/load_dialogs_3d.h"

namespace quorv {

// Every function may be empty: the window it stands for counts as closed.
struct ClickLinks3D {
  std::shared_ptr<PerBeamLink3D> perBeam;  // null: both windows closed
  std::function<void(std::string_view)> checkMenuItem;  // main-menu check marks
  std::function<void()> clearCombinationBeamMode;
  std::function<bool()> beamPositionWindowOpen;
  std::function<void()> beamPositionsChanged;
  std::function<bool()> beamPropertyWindowOpen;
  std::function<void()> beamPropertiesGrown;
  std::function<void()> nodesChanged;
  std::function<void()> nodeCountChanged;  // the count box of the 3D node window alone
  std::function<void()> supportsChanged;
  std::function<void()> hingesChanged;
  // The 3D load windows an Undo, Redo, Cancel or drop refreshes; the
  // point-load window also shows the new count of the case and direction.
  std::function<void()> nodalLoadsChanged;
  std::function<void()> nodalLoadsRebuilt;  // the nodal grid built anew after a drop
  std::function<void()> distLoadsChanged;
  std::function<void(int count)> pointLoadsChanged;
  std::function<void()> arbitraryLoadsChanged;
  std::function<void()> tempLoadsChanged;
  std::function<bool(BeamLoadDialogKind3D)> loadDialogOpen;
  std::function<void(BeamLoadDialogKind3D)> closeLoadDialog;
  std::function<void(BeamLoadDialogKind3D, int beamIndex)> openLoadDialog;
  std::function<bool()> nodalDialogOpen;
  std::function<void()> closeNodalDialog;
  std::function<void()> openNodalDialog;
  // The numeric window of a beam-load kind, and the 3D nodal-load window,
  // refill from the job after a dialog changed it.
  std::function<void(BeamLoadDialogKind3D)> loadWindowChanged;
  std::function<void()> nodalLoadWindowChanged;
  // The snap-failure notice; empty: the notice owned by the main window.
  std::function<void()> showSnapFailureNotice;
};

class WindowHost;

// The program's links: the main menu's check marks, the combination-beam
// flag and the input windows open among the child windows, found by their
// names and refreshed through the refreshes they offer by name. The
// per-beam windows and the load dialogs stay closed until they come.
std::shared_ptr<ClickLinks3D> ProgramClickLinks3D(WindowHost& main);

// A mark of a click over the picture, until the next paint.
struct ClickMark3D {
  bool Square = false;
  int A = 0, B = 0, C = 0, D = 0;  // a line's ends, or a square's centre and half side
  MarkColour3D Colour = MarkColour3D::Red;
  int Width = 1;
  bool Dotted = false;
};

struct WindowClickState3D {
  LineState3D line;
  Selection3D selection;
  EditHistory3D history;
  std::string NodalDialogCaption3D;
  double NodalDialogValue3D = 0.0;
  // The press of the button that the release may make a click of.
  bool pressInside = false;
  bool doubleClickPress = false;
  bool dragRotated = false;
  std::vector<ClickMark3D> marks;
  int marksPaint = -1;  // the paint the marks were drawn over
  // The load dialogs of the picks, null while closed, and what they reach
  // of the window.
  QPointer<TGrafischeInvoer3DVerdeeldeStaafbelasting> GrafischeInvoer3DVerdeeldeStaafbelasting;
  QPointer<TGrafischeInvoer3DPuntlastStaafbelasting> GrafischeInvoer3DPuntlastStaafbelasting;
  QPointer<TGrafischeInvoer3DTempStaafbelasting> GrafischeInvoer3DTempStaafbelasting;
  QPointer<TQv2_3DGrafischeInvoerWillekurigeStaafBelasting> Qv2_3DGrafischeInvoerWillekurigeStaafBelasting;
  QPointer<TQv2_3DGRafischPuntlasten> Qv2_3DGRafischPuntlasten;
  std::shared_ptr<LoadDialogHost3D> dialogHost;
};

}  // namespace quorv
