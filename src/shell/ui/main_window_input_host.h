// The host of the input windows in the program: the main window's items,
// child windows and commands, and the 2D geometry window geometry2D.
#pragma once

#include <QObject>
#include <cstdint>

#include "host/input_window_host.h"

namespace quorv {

class MainWindow;
struct ProgramState;

// The host of the program: the main window's items, child windows and
// commands, and the 2D geometry window geometry2D with its support tools. The 3D
// window is reached through the View3DLink, the two 3D drawing tools through
// their hooks.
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
  int PickedNode() override;
  void PushSupportUndo2D(int node) override;
  void SetGeometryControlEnabled(std::string_view name, bool enabled) override;
  void SetGeometryPanelWidth(std::string_view name, int width) override;
  void ResetGeometryZoom() override;
  bool PortalToolOpen() override;
  bool PlaneToolOpen() override;

 private:
  // One paint of the geometry window with `on` set and `number` marked.
  void PaintMarked(bool& on, std::int32_t& marked, int number);

  MainWindow& main_;
  ProgramState& state_;
};

}  // namespace quorv
