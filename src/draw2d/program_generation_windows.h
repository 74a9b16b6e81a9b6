// The program's side of the generation windows of the 3D input as the
// geometry window and the 3D beam-properties window see them: the portal
// files read and written with the program's session and display state, their
// failures shown, and the two tools themselves through the hooks they set
// when they open (a tool that set none counts as closed).
#pragma once

#include <functional>
#include <string>

#include "draw2d/geometry_session.h"
#include "model/program_state.h"
#include "model/user_interface.h"

class QWidget;

namespace quorv {

// What the two plane-frame tools of the 3D input (the generation from 2D
// portals and the drawing in a 2D plane) offer the rest of the program;
// their windows' room fills it at start. Every hook may be empty.
struct GenerationToolHooks {
  // One tool: whether it is open, and the geometry window's close handing
  // it back the drawing (its generate button enabled, the focus given).
  struct Tool {
    std::function<bool()> open;
    std::function<void()> release;
  };
  Tool portal;  // the generation from 2D portals
  Tool plane;   // the drawing in a 2D plane
  // The portal generator's direction of generation (0, 1, 2).
  std::function<int()> direction;
  // The 3D beam-properties window for the drawn beams, opened when absent.
  std::function<void(bool portal)> setBeamPropertiesPortalBox;
  // The openers of the 3D window's buttons (an open tool closed first).
  std::function<void()> openPortalGenerator;
  std::function<void(QWidget* owner)> openPlaneTool;

  bool PortalOpen() const { return portal.open && portal.open(); }
  bool PlaneOpen() const { return plane.open && plane.open(); }
};
GenerationToolHooks& ProgramGenerationTools();

class ProgramGenerationWindows2D : public GenerationWindows2D {
 public:
  // updateUnitsCaptions: the main window's unit captions, refreshed after a
  // portal file was read.
  ProgramGenerationWindows2D(ProgramState& state, GeometrySession& session, UserInterface& ui,
                             std::function<void()> updateUnitsCaptions = {});

  // Reads the file into the job, the display state and the session; a
  // failure is shown and changes nothing.
  bool PortalGeneratorOpen() const override;
  bool PlaneDrawingToolOpen() const override;
  int GenerationDirection() const override;
  void ReleaseGenerator() override;
  void SetBeamPropertiesPortalBox(bool ticked) override;

  bool ReadPortalFile(const std::string& fileName, Job& job) override;
  // Writes the file; a failure is shown (beep and 1445, or the text layer's
  // message naming the file) and leaves the old file as it was.
  bool WritePortalFile(const std::string& fileName, const Job& job) override;

  // The session's portal file written again (the 3D beam-properties
  // window's OK calls it while the portal generation or the plane-drawing
  // tool is open); nothing without a file name.
  void RewriteSessionPortalFile(const Job& job);

 private:
  ProgramState& state_;
  GeometrySession& session_;
  UserInterface& ui_;
  std::function<void()> updateUnitsCaptions_;
};

// The program's instance, set by the main window's installation; null
// before it and in tests that set none.
ProgramGenerationWindows2D* ProgramGenerationWindows();
void SetProgramGenerationWindows(ProgramGenerationWindows2D* windows);

}  // namespace quorv
