#include "jobfile/job_file_3d.h"

#include "jobfile/job_file_errors.h"
#include "jobfile/job_sections_3d.h"
#include "model/settings.h"

namespace quorv {

JobRead3DStatus ReadJob3D(const std::string& fileName, Job& job, ProgramState& state,
                          UserInterface& ui, SettingsStore& store) {
  const JobAfterRead afterRead = [](Job& read, ProgramState& readState) {
    // The file's "WhichFrameMode" is not trusted: a file without it would
    // keep the open job's kind, and any other text would have the 3D data
    // taken with 2D widths.
    read.FrameMode = FrameMode3D;
    JobDisplayState& display = readState.Display;
    if (display.ViewDirectionChanged) display.AxisNormalDirection[2] = false;
    read.EnteredBaseCaseCount = read.BaseCaseCount;
    display.CoordinatesEntered = true;
    readState.StructureUnstable = false;
    readState.CalculationDone = false;
    // Clearing gave PlotLayoutRead its start value; only the plot-layout
    // section sets it.
    readState.PlotLayoutStored = display.PlotLayoutRead;
  };
  JobRead3DStatus result;
  result.status = ReadJobFile(fileName, JobSections3D(), job, state, ui, afterRead, false);
  result.Failed = result.status.outcome == JobFileStatus::Outcome::Refused &&
                  result.status.textNo == TextDataFileNotFound;
  if (!result.status.done()) return result;

  // The settings change only once the read job is the open one.
  if (state.Display.ViewDirectionChanged) WriteAxisNormalDirection3Setting(store, false);
  WriteUnitsSetting(store, job.UnitSystem);
  return result;
}

JobRead3DStatus ReadJob3D(const std::string& fileName, Job& job, ProgramState& state,
                          UserInterface& ui) {
  return ReadJob3D(fileName, job, state, ui, AppSettingsStore());
}

JobFileStatus WriteJob3D(const std::string& fileName, Job& job, const ProgramState& state,
                         UserInterface& ui) {
  return WriteJobFile(fileName, JobSections3D(), job, state, ui);
}

}  // namespace quorv
