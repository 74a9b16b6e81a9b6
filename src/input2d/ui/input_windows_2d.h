// The 2D input windows in the program: the main-menu commands that open
// them, and the host they see the main window and the geometry window
// through.
#pragma once

#include <QObject>
#include <cstdint>

#include "draw2d/geometry_session.h"
#include "input2d/ui/input_window_host.h"

namespace quorv {

class MainWindow;
class SpreadsheetLink;
class WallMesher;
struct Job;
struct ProgramState;
class UserInterface;

// The host of the program: the main window's items, child windows and
// commands, and the 2D geometry window Form43. No 3D window and no 3D
// drawing tool exist yet: they count as closed (the interface's defaults).
class MainWindowInputHost : public QObject, public InputWindowHost {
  Q_OBJECT

 public:
  MainWindowInputHost(MainWindow& main, ProgramState& state);

  ShellWindow& Items() override;
  void CloseChildWindowsExcept(QWidget* keep) override;
  void PlaceChildWindow(QWidget* window) override;
  void RunMenuCommand(std::string_view name) override;
  QWidget* DialogParent() override;
  std::vector<QWidget*> ChildWindows() override;
  bool GeometryWindowOpen() override;
  void RepaintGeometryWindow() override;
  void MarkNodeInGeometryWindow(int node) override;
  void MarkBeamInGeometryWindow(int beam) override;
  void ActivateGeometryWindow() override;
  void CloseGeometryWindow() override;
  void OpenGeometryWindow() override;

 private:
  // One paint of the geometry window with `on` set and `number` marked.
  void PaintMarked(bool& on, std::int32_t& marked, int number);

  MainWindow& main_;
  ProgramState& state_;
};

// What the windows work with besides the job.
struct InputWindowContext {
  Job& job;
  ProgramState& state;
  UserInterface& ui;
  InputWindowHost& host;
  SpreadsheetLink& link;
  WallMesher& mesher;
};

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
void Geconcentreerdemassas1Click(const InputWindowContext& c);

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
GeometryInputHooks InstallInputWindows2D(MainWindow& main, Job& job, ProgramState& state,
                                         UserInterface& ui);

}  // namespace quorv
