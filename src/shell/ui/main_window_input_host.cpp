/*
 * Carries the requests of input windows to the main window and to the 2D geometry window. Items,
 * child windows and menu commands are reached through the main window. Geometry requests test
 * geometry2D first, because that window may not exist; then they do nothing or return a fallback
 * value. Marking a node or beam goes through display fields of the shared program state, switched
 * on for a single repaint.
 */
#include "shell/ui/main_window_input_host.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "draw2d/program_generation_windows.h"
#include "draw2d/ui/geometry_window_2d.h"
#include "model/program_state.h"
#include "shell/ui/main_window.h"

namespace quorv {

// The main window is also the QObject parent, so it deletes this host and main_ need not be
// tested.
MainWindowInputHost::MainWindowInputHost(MainWindow& main, ProgramState& state)
    : QObject(&main), main_(main), state_(state) {}

ShellWindow& MainWindowInputHost::Items() { return main_; }

void MainWindowInputHost::CloseChildWindowsExcept(QWidget* keep) {
  for (QMdiSubWindow* sub : main_.mdiArea()->subWindowList()) {
    // The list is a copy, so closing frames does not disturb the loop. The window to keep may be
    // the frame's own widget or sit deeper inside it; with a null keep, only frames without a
    // widget are passed over.
    if (sub->widget() == keep || (keep != nullptr && sub->isAncestorOf(keep))) continue;
    sub->close();
  }
}

void MainWindowInputHost::PlaceChildWindow(QWidget* window) { main_.PlaceChildWindow(window); }

void MainWindowInputHost::RunMenuCommand(std::string_view name) {
  if (QAction* action = main_.MenuAction(name)) action->trigger();
}

QWidget* MainWindowInputHost::DialogParent() { return &main_; }

std::vector<QWidget*> MainWindowInputHost::ChildWindows() {
  std::vector<QWidget*> windows;
  for (QMdiSubWindow* sub : main_.mdiArea()->subWindowList(QMdiArea::CreationOrder))
    if (!sub->isHidden() && sub->widget()) windows.push_back(sub->widget());
  return windows;
}

bool MainWindowInputHost::GeometryWindowOpen() {
  return !geometry2D.isNull();
}

void MainWindowInputHost::RepaintGeometryWindow() {
  if (geometry2D) geometry2D->requestRepaint();
}

// The paint renders into the window's image at once, so the mark lasts it.
void MainWindowInputHost::PaintMarked(bool& on, std::int32_t& marked, int number) {
  if (!geometry2D) return;
  // Number and flag must both be set before the repaint. Afterwards only the flag is cleared; the
  // number stays behind, without effect while the flag is off.
  marked = number;
  on = true;
  geometry2D->requestRepaint();
  on = false;
}

void MainWindowInputHost::MarkNodeInGeometryWindow(int node) {
  PaintMarked(state_.Display.MarkNodeOn, state_.Display.MarkedNodeNo, node);
}

void MainWindowInputHost::MarkBeamInGeometryWindow(int beam) {
  PaintMarked(state_.Display.MarkBeamOn, state_.Display.MarkedBeamNo, beam);
}

void MainWindowInputHost::ActivateGeometryWindow() {
  if (geometry2D) geometry2D->FormActivate();
}

void MainWindowInputHost::CloseGeometryWindow() {
  if (!geometry2D) return;
  GeometryWindow2D* window = geometry2D;
  // In the document area the window's parent is its frame, which has to close with it; without
  // such a frame the window is closed directly.
  if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
    frame->close();
  else
    window->close();
}

void MainWindowInputHost::OpenGeometryWindow() { OpenProgramGeometryWindow2D(); }

// The geometry window's support tools, for the support windows.
int MainWindowInputHost::PickedNode() {
  return geometry2D ? geometry2D->PickedNode : -1;
}

void MainWindowInputHost::PushSupportUndo2D(int node) {
  if (geometry2D) geometry2D->PushSupportUndo2D(node);
}

void MainWindowInputHost::SetGeometryControlEnabled(std::string_view name, bool enabled) {
  if (geometry2D) geometry2D->SetControlEnabled(name, enabled);
}

void MainWindowInputHost::SetGeometryPanelWidth(std::string_view name, int width) {
  if (geometry2D)
    if (QWidget* panel = geometry2D->Part(name)) panel->setFixedWidth(width);
}

void MainWindowInputHost::ResetGeometryZoom() {
  if (geometry2D) geometry2D->ResetZoom2D();
}

bool MainWindowInputHost::PortalToolOpen() {
  return ProgramGenerationTools().PortalOpen();
}

bool MainWindowInputHost::PlaneToolOpen() {
  return ProgramGenerationTools().PlaneOpen();
}

}  // namespace quorv
