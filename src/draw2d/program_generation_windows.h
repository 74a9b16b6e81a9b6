// The program's side of the generation windows of the 3D input as the
// geometry window and the 3D beam-properties window see them: the portal
// files read and written with the program's session and display state, their
// failures shown. The two generation windows themselves count as closed
// until they are part of the program.
#pragma once

#include <functional>
#include <string>

#include "draw2d/geometry_session.h"
#include "model/program_state.h"
#include "model/user_interface.h"

namespace quorv {

class ProgramGenerationWindows2D : public GenerationWindows2D {
 public:
  // updateUnitsCaptions: the main window's unit captions, refreshed after a
  // portal file was read.
  ProgramGenerationWindows2D(ProgramState& state, GeometrySession& session, UserInterface& ui,
                             std::function<void()> updateUnitsCaptions = {});

  // Reads the file into the job, the display state and the session; a
  // failure is shown and changes nothing.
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
