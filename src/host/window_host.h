// What a window subsystem needs of the main window to connect its windows
// and to reach the others: the main window's items and routines
// (ShellWindow), the document area its windows live in, the menu actions by
// name, the window-command table in which it registers its windows and
// commands by name, and through which it opens another subsystem's window
// by that name. MainWindow implements it; the window rooms see only this.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/input_window_host.h"
#include "host/shell_window.h"

class QAction;
class QMdiArea;
class QWidget;

namespace quorv {

// What the table needs of a window class: create (and show) one, whether one
// is open, close the open one. Only `create` is required; a window whose
// instance cannot be asked counts as closed.
struct WindowOpener {
  std::function<void()> create;
  std::function<bool()> isOpen;
  std::function<void()> close;
};

// The job kinds a whole command serves.
enum class JobKinds { Both, Only2D, Only3D };

// What the commands ask of the windows they open and that the job does not
// hold: the beam-pick modes, the wall border input and the view flags.
struct WindowCommandFlags {
  bool BeamPickForEnvelopes = false;   // the geometry window picks beams for the envelopes
  bool BeamPickForOutput = false;      // the plot window picks beams for the per-beam output
  bool CombinationBeamPick = false;    // the plot window picks the beams of a combination beam
  bool CombinationBeamMode = false;    // the per-beam plot shows a combination beam
  bool WallBorderInputActive = false;  // the wall border window is open
  bool LoadPlotShown = false;          // a load plot is on screen (walls drawn grey)
  bool DisplacementView3D = false;     // the 3D result view draws displacements
};
// The program's one set: the commands write it, the windows read it, and a
// new job (New, Open) gives it its start values.
WindowCommandFlags& AppWindowCommandFlags();

class WindowHost {
 public:
  virtual ~WindowHost() = default;

  // The main window's items, captions and child-window routines.
  virtual ShellWindow& Items() = 0;
  // The main window as a widget: the parent of dialogs, the context of
  // connections.
  virtual QWidget* MainWidget() = 0;
  // The document area of the child windows.
  virtual QMdiArea* mdiArea() const = 0;
  // A menu item, separator or tool button by its object name; null if none.
  virtual QAction* MenuAction(std::string_view name) const = 0;
  // Puts a new child window into the document area.
  virtual void PlaceChildWindow(QWidget* window) = 0;
  // The text-editor recent files, newest first, empty entries left out.
  virtual std::vector<std::string> RecentEditorFileNames() const = 0;

  // ---- The window-command table ----------------------------------------------------
  // A window of the table's window column by its name ("beamConnections2D"): the
  // rows that open it, and OpenWindow, create it through these from now on.
  virtual void RegisterWindowCommand(std::string className, std::function<void()> create,
                                     std::function<bool()> isOpen = {},
                                     std::function<void()> close = {}) = 0;
  // A command that makes its own checks and opens its own window, run in
  // place of the row's steps for the job kinds given.
  virtual void RegisterItemCommand(std::string item, JobKinds kinds,
                                   std::function<void()> command) = 0;
  // Runs the command of a menu item, tool button or panel as its click does.
  virtual bool RunWindowCommand(std::string_view trigger) = 0;
  // Creates a registered window by its class name; false, after the "not
  // available" answer, when none is registered.
  virtual bool OpenWindow(std::string_view className) = 0;
  // Whether a registered window of that class is open.
  virtual bool WindowOpen(std::string_view className) const = 0;
  // The flags the commands share with their windows.
  virtual WindowCommandFlags& CommandFlags() = 0;

  // The host the input windows see the main window and the geometry window
  // through (one for the program).
  virtual InputWindowHost& InputHost() = 0;
};

}  // namespace quorv
