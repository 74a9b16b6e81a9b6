// What the numeric input windows need of the program round them, in one
// small interface: the main window's menu items and tool buttons by name
// (through ShellWindow: enable, check, read the check mark, count the child
// windows), the child-window frame, the main-menu commands they run, the 2D
// geometry window, the 3D window and the 3D drawing tools. The program's
// implementation (MainWindowInputHost) sits on MainWindow and geometry2D; tests
// use a recording one.
#pragma once

#include <string_view>
#include <vector>

#include "host/view3d_link.h"

class QWidget;

namespace quorv {

class ShellWindow;

class InputWindowHost {
 public:
  virtual ~InputWindowHost() = default;

  // ---- The main window ----------------------------------------------------------
  virtual ShellWindow& Items() = 0;
  // Closes every child window of the document area except `keep`.
  virtual void CloseChildWindowsExcept(QWidget* keep) = 0;
  // Puts a new input window into the document area (it frees itself when
  // closed).
  virtual void PlaceChildWindow(QWidget* window) = 0;
  // Runs a main-menu command by its item name ("plotGeometrie1", "Coordinaten").
  virtual void RunMenuCommand(std::string_view name) = 0;
  // The window message boxes are shown over (may be null).
  virtual QWidget* DialogParent() = 0;
  // The child windows of the document area in the order they were opened.
  virtual std::vector<QWidget*> ChildWindows() { return {}; }

  // ---- The 2D geometry window ------------------------------------------------------
  virtual bool GeometryWindowOpen() = 0;
  virtual void RepaintGeometryWindow() = 0;
  // One paint with node `node` (or beam `beam`) drawn marked; the mark lasts
  // that paint.
  virtual void MarkNodeInGeometryWindow(int node) = 0;
  virtual void MarkBeamInGeometryWindow(int beam) = 0;
  virtual void ActivateGeometryWindow() = 0;
  virtual void CloseGeometryWindow() = 0;
  // Opens a new geometry window (none may be open).
  virtual void OpenGeometryWindow() = 0;

  // ---- The 2D geometry window's support tools and controls -------------------------------
  // Node number - 1 of the node last picked by the roll-at-angle tool; -1
  // while none was picked (and while the window is closed).
  virtual int PickedNode() { return -1; }
  // Records node `node` (number - 1) for the geometry window's support undo.
  virtual void PushSupportUndo2D(int /*node*/) {}
  // Enables or disables a tool button of the geometry window so that the
  // next mode change keeps it so.
  virtual void SetGeometryControlEnabled(std::string_view /*name*/, bool /*enabled*/) {}
  // The width of a side panel of the geometry window ("DocPanel1").
  virtual void SetGeometryPanelWidth(std::string_view /*name*/, int /*width*/) {}
  // The geometry window back to zoom 1 over the whole frame, repainted.
  virtual void ResetGeometryZoom() {}

  // ---- The 3D window and the 3D drawing tools ------------------------------------------
  // Through the program's View3DLink (closed and doing nothing until the 3D
  // window installs its side).
  virtual bool Window3DOpen() { return View3D().IsOpen(); }
  virtual void Repaint3DWindow() { View3D().Repaint(); }
  virtual void MarkBeamIn3DWindow(int beam) { View3D().RepaintMarkBeam(beam - 1); }
  virtual void RefillBeamList3D() {}
  virtual void Close3DWindow() {}
  // The 3D tools that draw a 2D portal (portalGenerator, Qv2_3D_2Dschermen).
  virtual bool PortalToolOpen() { return false; }
  virtual bool PlaneToolOpen() { return false; }
};

}  // namespace quorv
