/*
 * Reads and writes a 2D job by handing the 2D section table to the shared frame functions. On a
 * read, the frame fills a fresh job and runs FinishJobRead2D on it before it replaces the open
 * one, so the derived flags and working supports arrive together with the data. Settings and the
 * wall notice follow only after that exchange.
 */
#include "jobfile/job_file_2d.h"

#include <algorithm>

#include "jobfile/job_sections_2d.h"
#include "model/localized_texts.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "model/support_dofs_2d.h"

namespace quorv {

void FinishJobRead2D(Job& job, ProgramState& state) {
  // The resets of a new job that clearing leaves alone.
  job.ShearDeformation = false;

  state.Display.EditorSetFilter = false;
  const std::size_t cases = RowsOf(job.BaseCaseCount);
  bool anyThread = false;
  // One switch per base case for every thread beam; a single beam marked as thread is enough to
  // turn the job-wide flag on.
  for (TDraad& thread : job.BeamProps.ThreadBeams) {
    thread.SwitchedOffInCase.resize(cases);
    anyThread = anyThread || thread.IsThread;
  }
  job.ThreadBeamsOn = anyThread;
  job.EnteredBaseCaseCount = job.BaseCaseCount;

  job.FrameMode = FrameMode2D;
  CountSupportDofs2D(job);
  state.Display.CoordinatesEntered = true;
  state.StructureUnstable = false;
  state.CalculationDone = false;
  job.BeamCountBeforeWalls = job.BeamCount;
  job.NodeCountBeforeWalls = job.NodeCount;

  // The calculation works on copies of the supports.
  const std::size_t nodes = RowsOf(job.NodeCount);
  // Nodes count from 1, so 3 nodes need 4 rows and row 0 is not filled here. The size tests below
  // keep a shorter source table from being read past its end.
  job.CalcSupports.resize(nodes + 1);
  job.CalcRollAngle.resize(nodes + 1);
  for (std::size_t n = 1; n <= nodes; ++n) {
    if (n < job.NodeSupports.size()) {
      std::copy_n(job.NodeSupports[n].begin(), 3, job.CalcSupports[n].begin());
    }
    if (n < job.NodeRollAngle.size()) job.CalcRollAngle[n] = job.NodeRollAngle[n];
  }

  // Hinges found by an earlier plastic-hinge calculation do not belong to the job read.
  if (job.PlasticHinges) {
    // The smaller of table size and beam count + 1 bounds the loop, as the table may be shorter.
    const std::size_t entries = std::min(job.BeamEndStiffness2D.size(), RowsOf(job.BeamCount) + 1);
    for (std::size_t i = 0; i < entries; ++i) {
      TBeamEndStiffness2D& ends = job.BeamEndStiffness2D[i];
      ends.ReconnectedI = ends.ReconnectedJ = false;
      ends.PlasticHingeI = ends.PlasticHingeJ = false;
    }
  }
}

JobFileStatus ReadJob2D(const std::string& fileName, Job& job, ProgramState& state,
                        UserInterface& ui, bool& failed, WallMesher& mesher) {
  WallMeshing meshing{mesher, ui};
  JobFileStatus status;
  {
    // The scope closes before the status is examined, while `meshing` outlives it so that its flag
    // can still be read below.
    ScopedWallMeshing scope(meshing);
    status = ReadJobFile(fileName, JobSections2D(), job, state, ui, FinishJobRead2D);
  }
  failed = status.outcome == JobFileStatus::Outcome::Refused;
  if (!status.done()) return status;

  // Settings and messages only once the read job is the open one.
  WriteUnitsSetting(AppSettingsStore(), job.UnitSystem);
  if (meshing.meshingUnavailable) {
    ui.Show(MessageKind::Information, TextWallsNotMeshed, Text(TextWallsNotMeshed));
  }
  return status;
}

JobFileStatus WriteJob2D(const std::string& fileName, Job& job, const ProgramState& state,
                         UserInterface& ui) {
  return WriteJobFile(fileName, JobSections2D(), job, state, ui);
}

}  // namespace quorv
