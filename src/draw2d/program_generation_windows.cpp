/*
 * Links the portal files and the two plane-frame tools to the windows that ask for them. Questions
 * about the tools go through one shared set of hooks, where an unset hook counts as a closed tool
 * or gives a default. Reading and writing a portal file work on a copy of the session's node
 * coupling, and only a completed read moves that copy back into the session. Failures are shown
 * here and reach the caller as false.
 */
#include "draw2d/program_generation_windows.h"

#include <utility>

#include "jobfile/portal_file.h"
#include "model/settings.h"

namespace quorv {

namespace {
// Borrowed, never deleted here: whoever sets it must set null again before the object goes.
ProgramGenerationWindows2D* programWindows = nullptr;
}  // namespace

ProgramGenerationWindows2D* ProgramGenerationWindows() {
  return programWindows;
}

void SetProgramGenerationWindows(ProgramGenerationWindows2D* windows) {
  programWindows = windows;
}

// The static local is built on the first call, so hooks can be filled at start whatever the order
// of other static objects.
GenerationToolHooks& ProgramGenerationTools() {
  static GenerationToolHooks hooks;
  return hooks;
}

bool ProgramGenerationWindows2D::PortalGeneratorOpen() const {
  return ProgramGenerationTools().PortalOpen();
}

bool ProgramGenerationWindows2D::PlaneDrawingToolOpen() const {
  return ProgramGenerationTools().PlaneOpen();
}

int ProgramGenerationWindows2D::GenerationDirection() const {
  const GenerationToolHooks& h = ProgramGenerationTools();
  return h.direction ? h.direction() : 2;
}

// Releases one tool at most, the portal generator first; an open generator without a release hook
// leaves the turn to the drawing tool.
void ProgramGenerationWindows2D::ReleaseGenerator() {
  const GenerationToolHooks& h = ProgramGenerationTools();
  if (h.PortalOpen() && h.portal.release)
    h.portal.release();
  else if (h.PlaneOpen() && h.plane.release)
    h.plane.release();
}

void ProgramGenerationWindows2D::SetBeamPropertiesPortalBox(bool ticked) {
  if (const auto& box = ProgramGenerationTools().setBeamPropertiesPortalBox) box(ticked);
}

ProgramGenerationWindows2D::ProgramGenerationWindows2D(ProgramState& state,
                                                       GeometrySession& session, UserInterface& ui,
                                                       std::function<void()> updateUnitsCaptions)
    : state_(state),
      session_(session),
      ui_(ui),
      updateUnitsCaptions_(std::move(updateUnitsCaptions)) {}

bool ProgramGenerationWindows2D::ReadPortalFile(const std::string& fileName, Job& job) {
  PortalCoupling coupling{session_.PortalCoupledNodes, session_.PortalCoupledNodeCount};
  const PortalReadResult read =
      quorv::ReadPortalFile(fileName, job, state_.Display, coupling, ui_);
  if (read.status.outcome == JobFileStatus::Outcome::Failed) {
    ui_.Show(MessageKind::Error, read.status.textNo, read.status.message);
    return false;
  }
  // An outcome neither failed nor done ends without a message, the session's coupling and the
  // captions left alone.
  if (!read.status.done()) return false;
  session_.PortalCoupledNodes = std::move(coupling.CoupledNodes);
  session_.PortalCoupledNodeCount = coupling.CoupledBeamCount;
  if (updateUnitsCaptions_) updateUnitsCaptions_();
  return true;
}

bool ProgramGenerationWindows2D::WritePortalFile(const std::string& fileName, const Job& job) {
  const PortalCoupling coupling{session_.PortalCoupledNodes, session_.PortalCoupledNodeCount};
  const JobFileStatus status = quorv::WritePortalFile(fileName, job, state_.Display, coupling,
                                                      PlaneDrawingToolOpen(), ui_);
  if (status.outcome == JobFileStatus::Outcome::Failed) {
    if (AppSettings().SoundOnWarnings) ui_.Beep();
    ui_.Show(MessageKind::Error, status.textNo, status.message);
  }
  return status.done();
}

// The result is dropped because WritePortalFile has already shown any failure.
void ProgramGenerationWindows2D::RewriteSessionPortalFile(const Job& job) {
  if (session_.PortalFileName.empty()) return;
  WritePortalFile(session_.PortalFileName, job);
}

}  // namespace quorv
