/*
 * Opens the node, mass and beam-position windows of a frame and ties them to the main menu and the
 * geometry window. InstallInputWindows2D registers the menu commands and returns the hooks through
 * which the geometry window reopens, refreshes and queries the input windows. Commands and hooks
 * that need the job share one context; those that follow an open window test its global pointer at
 * the time of the call, so a closed window is simply passed over. An opener first closes the
 * window it replaces, then stores the new one in the global pointer and has the host place it.
 */
#include "input2d/ui/input_windows_2d.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>

#include "beamprops2d/beam_props_window.h"
#include "beamprops2d/ui/beam_props_links_2d.h"
#include "design/ec3_extra_data.h"
#include "dynamics/wall_mesher.h"
#include "grids/ui/node_commands_3d.h"
#include "host/window_host.h"
#include "input2d/ui/beam_positions_window.h"
#include "input2d/ui/concentrated_masses_window.h"
#include "input2d/ui/connections_window.h"
#include "input2d/ui/crossing_search_host.h"
#include "input2d/ui/node_coordinates_window.h"
#include "input2d/ui/supports_window.h"
#include "jobfile/spreadsheet_link.h"
#include "model/beam_edits.h"
#include "model/crossing_beams.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/settings.h"

namespace quorv {

// FillCoordinateGrid is not handed the window, so it comes last, when the global pointer already
// refers to the new one.
void OpenNodeCoordinatesWindow(const InputWindowContext& c) {
  if (nodeCoordinates2D) nodeCoordinates2D->CloseForReplacement();
  auto* window = new NodeCoordinatesWindow2D(c.job, c.state, c.ui, c.host, c.link, c.mesher);
  nodeCoordinates2D = window;
  c.host.PlaceChildWindow(window);
  FillCoordinateGrid(c.job, c.host);
}

void CoordinatenClick(const InputWindowContext& c) {
  // A 3D job has its own node window (the 2D one serves the 3D drawing tools).
  if (c.job.Is3D() && !c.host.PortalToolOpen() && !c.host.PlaneToolOpen()) {
    // The callback refers to the caller's context, which must outlive it; the registered menu
    // command keeps that context alive through its shared pointer.
    OpenNodeCoordinates3D(c, [&c] { FillCoordinateGrid(c.job, c.host); });
    return;
  }
  try {
    if (nodeCoordinates2D) nodeCoordinates2D->CloseForReplacement();
    if (AppSettings().NumericPlusGraphic) c.host.RunMenuCommand("plotGeometrie1");
    // A 3D job's node window comes with the 3D input windows.
    if (c.job.Is2D()) OpenNodeCoordinatesWindow(c);
    // Opening the window already marks the job as unsaved; an exception above skips this line.
    c.state.JobSaved = false;
  } catch (...) {
    // The command fails quietly; the job is as the window left it.
  }
}

void OpenConcentratedMasses(const InputWindowContext& c) {
  if (!c.job.Is2D()) return;  // the 3D mass window comes with the 3D input windows
  if (AppSettings().NumericPlusGraphic) c.host.RunMenuCommand("plotGeometrie1");
  // Refused before the old window is closed, so a mass window that is already open stays, and the
  // job keeps its saved mark.
  if (RefuseWithoutTwoNodes(c.job, c.host, c.ui)) return;
  if (concentratedMasses2D) concentratedMasses2D->CloseConfirmed();
  auto* window = new ConcentratedMassesWindow2D(c.job, c.state, c.ui, c.host);
  concentratedMasses2D = window;
  c.host.PlaceChildWindow(window);
  window->CloseOthers();
  c.state.JobSaved = false;
}

// Also called directly by the reopen hook, which thereby passes over the coordinate check and the
// unsaved mark of LiggingstavenClick.
void OpenBeamPositionsWindow(const InputWindowContext& c) {
  if (beamPositionsWindow) beamPositionsWindow->CloseForReplacement();
  auto* window = new BeamPositionsWindow(c.job, c.state, c.ui, c.host, c.link);
  beamPositionsWindow = window;
  c.host.PlaceChildWindow(window);
  window->Open();
  window->FillBeamGrid();
}

void LiggingstavenClick(const InputWindowContext& c) {
  // Without coordinates the command ends here, before any window is opened or the job is marked as
  // unsaved.
  if (!c.state.Display.CoordinatesEntered) {
    c.ui.Show(MessageKind::Warning, 289, Text(289));
    return;
  }
  if (AppSettings().NumericPlusGraphic) c.host.RunMenuCommand("plotGeometrie1");
  OpenBeamPositionsWindow(c);
  c.state.JobSaved = false;
}

GeometryInputHooks InstallInputWindows2D(WindowHost& main, Job& job, ProgramState& state,
                                         UserInterface& ui) {
  auto* host = &main.InputHost();
  // Each lambda that captures the context holds a share in it, so it lives as long as the last
  // command or hook. The program state and the other objects it refers to are not owned and must
  // outlive them all.
  auto context = std::make_shared<InputWindowContext>(
      InputWindowContext{job, state, ui, *host, ProgramSpreadsheetLink(), ProgramWallMesher()});
  // Registered for both kinds of job because CoordinatenClick itself chooses between the 2D and 3D
  // windows; the mass command is for 2D jobs only.
  main.RegisterItemCommand("Coordinaten", JobKinds::Both, [context] { CoordinatenClick(*context); });
  main.RegisterItemCommand("Geconcentreerdemassas1", JobKinds::Only2D,
                           [context] { OpenConcentratedMasses(*context); });
  main.RegisterItemCommand("Liggingstaven", JobKinds::Both,
                           [context] { LiggingstavenClick(*context); });
  GeometryInputHooks hooks;
  hooks.reopenCoordinateWindow = [context] { OpenNodeCoordinatesWindow(*context); };
  hooks.reopenBeamWindow = [context] { OpenBeamPositionsWindow(*context); };
  hooks.beamRowBeingTyped = [] {
    // A closed window gives false, the same answer as an open one in which no row is being typed.
    return beamPositionsWindow && beamPositionsWindow->RowBeingTyped();
  };
  // The geometry window closes after changes: every crossing is asked about.
  hooks.checkCrossingBeams = [context](Job& job) {
    // The host is a local that lives for this one search. The job checked is the argument of the
    // hook, not the one in the context.
    auto crossings = ProgramCrossingSearchHost(context->host);
    CheckCrossingBeams2D(job, context->ui, crossings, false, -1);
  };
  hooks.checkCrossingsOfNewBeam = [context](Job& job) {
    auto crossings = ProgramCrossingSearchHost(context->host);
    CheckCrossingsOfNewBeam2D(job, context->ui, crossings);
  };
  // The windows follow the geometry window's graphical edits.
  hooks.refreshCoordinateWindow = [] {
    if (!nodeCoordinates2D) return;
    nodeCoordinates2D->RefreshCount();
    nodeCoordinates2D->RefreshGrid();
  };
  hooks.refreshBeamWindow = [] {
    if (!beamPositionsWindow) return;
    beamPositionsWindow->RefreshCount();
    beamPositionsWindow->RefreshGrid();
  };
  hooks.refreshSupportsWindow = [] {
    if (supports2D) supports2D->RefreshGrid();
  };
  hooks.refreshConnectionsWindow = [] {
    if (beamConnections2D) beamConnections2D->RefreshGrid();
  };
  hooks.coordinateWindowOpen = [] { return !nodeCoordinates2D.isNull(); };
  hooks.supportsWindowOpen = [] { return !supports2D.isNull(); };
  hooks.openRollAngleDialog = [context] { OpenRollAngleDialog(context->job, context->host); };
  // The geometry window's beam dialog keeps the central beam-properties
  // window in step; its four pages lie on that window's general, stresses,
  // shear and reinforcement pages.
  hooks.beamPropertiesWindowOpen = [] { return CentralWindow2D().IsOpen(); };
  hooks.storeBeamPropertiesWindow = [] { CentralWindow2D().StoreGrids(); };
  hooks.refillBeamPropertiesWindow = [context](int beam) {
    CentralWindow2D().ShowBeamAgain(context->job, beam);
  };
  hooks.beamPropertiesWindowPage = [](int page) {
    static constexpr int pages[] = {PageGeneral, PageStresses, PageShear, PageReinforcement};
    PropertyPages* central = CentralWindow2D().Pages();
    // The range test must come before the table lookup, which has four entries. Page 2, for
    // example, selects PageShear; a page outside 0 to 3, or a null Pages(), changes nothing.
    if (central == nullptr || page < 0 || page > 3) return;
    central->SetPage(pages[page]);
    // Called after SetPage, so that the rules meet the page just chosen.
    central->ApplyPageRules();
  };
  return hooks;
}

}  // namespace quorv
