// What the 2D geometry window shares with the rest of the program and keeps
// from one opening to the next, the generation windows of the 3D input seen
// through a small interface, and the hooks into the input windows that the
// geometry window keeps in step with its edits. Every hook may be empty: it
// then does nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quorv {

struct Job;

// State of the geometry editor that outlives its window.
struct GeometrySession {
  double ZoomStep = 1.25;
  bool GeometryModified = false;
  std::string PortalFileName;
  // The beam-height factor of the last window; 0 means 1.0.
  double SavedBeamHeightFactor = 0.0;
  // Plots are drawn for a picture in the output text or for the envelopes.
  bool PlotForReportMode = false;
  // Set by the generation windows while they generate from the portal.
  bool PortalGenerationActive = false;
  bool CheckCrossingOnClose = true;
  // Per node number - 1: the node is coupled to the next portal.
  std::vector<bool> PortalCoupledNodes;
  int PortalCoupledNodeCount = 0;
  // The wall boundary-condition window is open and shows this wall (1-based):
  // the plot then draws that wall's sides for their input.
  bool WallSupportWindowOpen = false;
  int WallSupportChosenWall = 0;
};

// The program's session of the geometry editor: the geometry window's and
// the wall boundary-condition window's (which the window's plot follows).
GeometrySession& AppGeometrySession();

// The two windows of the 3D input that draw their plane frame in the
// geometry window: "3D generation via 2D portals" and the plane-drawing
// tool. While one is open the window runs in generation mode.
class GenerationWindows2D {
 public:
  virtual ~GenerationWindows2D() = default;
  virtual bool PortalGeneratorOpen() const { return false; }
  virtual bool PlaneDrawingToolOpen() const { return false; }
  // The generator's direction of generation (0, 1, 2).
  virtual int GenerationDirection() const { return 2; }
  // Enables the open window's generate button again and gives it the focus.
  virtual void ReleaseGenerator() {}
  // Ticks (portals) or clears (plane tool) the 3D beam-properties window's
  // portal box, creating the window when absent.
  virtual void SetBeamPropertiesPortalBox(bool ticked) {}
  // The 2D portal files; false when the file could not be read or written.
  virtual bool ReadPortalFile(const std::string& fileName, Job& job) { return false; }
  virtual bool WritePortalFile(const std::string& fileName, const Job& job) { return false; }
};

// The input windows of the 2D structure and the checks the geometry window
// calls.
struct GeometryInputHooks {
  // The beam-position window is open and the row being typed holds node 0.
  std::function<bool()> beamRowBeingTyped;
  // Recreates and fills the beam-position or the nodal-coordinate window.
  std::function<void()> reopenBeamWindow;
  std::function<void()> reopenCoordinateWindow;
  // The beam-snap dialog of beam input.
  std::function<void()> openBeamSnapDialog;
  std::function<void()> closeBeamSnapDialog;
  // The check of crossing beams, asking its questions.
  std::function<void(Job&)> checkCrossingBeams;
  // The search after a beam drawn with the mouse (the last beam).
  std::function<void(Job&)> checkCrossingsOfNewBeam;

  // The open input windows follow the graphical edits: each refills its
  // count box and grid from the model when it is open.
  std::function<void()> refreshCoordinateWindow;
  std::function<void()> refreshBeamWindow;
  std::function<void()> refreshSupportsWindow;
  std::function<void()> refreshConnectionsWindow;
  // The node window is open (portal coupling and 3D supports then wait).
  std::function<bool()> coordinateWindowOpen;
  std::function<bool()> supportsWindowOpen;
  // The roll-support angle dialog for the window's picked node.
  std::function<void()> openRollAngleDialog;

  // The central beam-properties window, which the beam dialog keeps in
  // step: open; what its grids hold brought into the job; beam `beam`
  // (1-based) shown again from the job after the dialog wrote it; its
  // notebook turned to the dialog's page (0 general, 1 section moduli,
  // 2 shear, 3 reinforcement).
  std::function<bool()> beamPropertiesWindowOpen;
  std::function<void()> storeBeamPropertiesWindow;
  std::function<void(int beam)> refillBeamPropertiesWindow;
  std::function<void(int page)> beamPropertiesWindowPage;

  // Windows of other rooms, each "not open" until it lands: the per-beam
  // plot window outside combination-beam mode or the envelope window (a
  // click then chooses their beam), the section window (no beam is picked
  // while it is open), and the snap-failure notice.
  std::function<bool()> beamChoiceWindowOpen;
  std::function<void(int beam)> chooseBeam;
  std::function<bool()> sectionWindowOpen;
  std::function<bool()> snapFailureNoticeShown;
  std::function<void()> closeSnapFailureNotice;
  // The notice that a click of beam input found no node and no beam.
  std::function<void()> showSnapFailureNotice;
};

}  // namespace quorv
