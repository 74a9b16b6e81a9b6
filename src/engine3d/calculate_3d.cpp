#include "engine3d/calculate_3d.h"

#include <algorithm>
#include <system_error>

#include "engine3d/assemble_solve_3d.h"
#include "engine3d/band_system_3d.h"
#include "engine3d/earthquake_case_3d.h"
#include "engine3d/end_forces_3d.h"
#include "engine3d/report_tables_3d.h"
#include "engine3d/result_store_3d.h"
#include "engine3d/results_report_3d.h"
#include "model/atomic_file.h"
#include "model/calculation_log.h"
#include "model/finite_values.h"
#include "model/localized_texts.h"
#include "model/node_renumbering.h"
#include "model/rich_text.h"
#include "model/text_file.h"
#include "reports/output_viewer.h"

namespace quorv {

namespace {

void Show(Job& job, ProgramState& state, UserInterface& ui, const std::string& file,
          const ResultStages3D& stages) {
  // The run's report is put in place whole before it is shown.
  PublishStagedOutput(file);
  if (stages.ShowOutputFile)
    stages.ShowOutputFile(job, state, ui, file);
  else
    ShowOutputFile(job, state, ui, file);
}

// Appends `bytes` to an existing file, which is replaced whole; false when
// that failed (the reason in `reason`). A missing file is not created.
bool AppendToExisting(const std::string& file, const std::string& bytes, std::string& reason) {
  if (!CurrentFileExists(file)) {
    reason = std::make_error_code(std::errc::no_such_file_or_directory).message();
    return false;
  }
  AtomicFile out;
  if (out.Begin(file, AtomicFile::Start::WithOldBytes) && out.Write(bytes) && out.Commit())
    return true;
  reason = out.Reason();
  return false;
}

// The rich-text trailer after the echo of a run that wrote no report, so
// that the output file stays a whole document; nothing in plain text.
void EndFailedOutput(const std::string& file) {
  OutputTextFile out;
  out.CreateInMemory();
  EndRichText(out);
  if (out.MemoryBytes().empty()) return;
  std::string reason;
  AppendToExisting(file, out.MemoryBytes(), reason);
}

}  // namespace

bool ResultsAreFinite3D(const Job& job, const Results& r) {
  return AllFinite(r.NodeVectors) && AllFinite(r.NodeDisplacements3D) &&
         AllFinite(r.BeamEndForces) && AllFinite(r.NodeVectorsEccentric) &&
         AllFinite(r.BeamEndForcesEccentric) &&
         CombinationsStayFinite(
             job.CombinationFactors,
             std::max({LargestMagnitude(r.NodeVectors), LargestMagnitude(r.NodeDisplacements3D),
                       LargestMagnitude(r.BeamEndForces),
                       LargestMagnitude(r.BeamEndForcesEccentric)}));
}

void Calculate3D(Job& job, ProgramState& state, UserInterface& ui, const std::string& OutputFile,
                 bool& Err, bool StoreOnly, bool InitArrays, const ResultStages3D& stages) {
  Results& r = state.results;
  TEngineState3D& s = r.Engine3D;
  // Before anything is allocated: the slot count of every result array.
  s.ExtraCases3D = job.Earthquake.SwitchedOn ? 1 : 0;
  Err = false;
  s.Err = false;
  ui.AppendLog(Text(3570));
  // More beams at a node than the order can hold: never run with an order
  // that lacks nodes.
  if (!OptimiseBandwidth(job, s.Renumbering, true, ui)) Err = true;
  if (!Err && InitArrays) InitResultArrays3D(job, r, ui);
  if (!Err && !CheckSystemMatrixSize3D(job, r, ui)) Err = true;
  if (!Err && !AssembleAndSolve3D(job, r, ui)) Err = true;
  // Overflowing input (values near the largest double) solves to infinities
  // or NaN: the run stops rather than report them as results.
  if (!Err && !s.Err && !ResultsAreFinite3D(job, r)) {
    ui.Show(MessageKind::Error, TextResultsNotFinite, Text(TextResultsNotFinite));
    Err = true;
  }
  Err = Err || s.Err;
  const bool ordinary = !StoreOnly && s.ExtraCases3D == 0;
  if (Err) {
    if (ordinary) EndFailedOutput(OutputFile);
    return;
  }

  // The solve may use SystemMatrix, where the earthquake case is kept after
  // the base cases: the report and the design passes read it from there.
  if (!StoreOnly && s.ExtraCases3D != 0) PlaceEarthquakeCase3D(job, r);

  const ModalResults3D& modal = stages.Modal ? *stages.Modal : CurrentModalResults3D();
  // A store-only step reports nothing, whatever the design option says: its
  // caller reads base case 1 from the store.
  if (StoreOnly) {
    if (stages.StoreEveryCase)
      StoreEndForcesOfEveryCase3D(job, r, ui);
    else
      StoreEndForcesOnly3D(job, r, ui);
  } else if (job.DesignOption.SwitchedOn) {
    // The first report of an earthquake run reads the road's modal results.
    if (!WriteResultsReport3D(job, state, ui, OutputFile, false, modal)) {
      Err = true;
      return;
    }
    if (job.DesignOption.Recalculation)
      OptimiseSections3D(job, state, ui, OutputFile, Err, stages);
    else
      DesignSections3D(job, state, ui, OutputFile, Err, stages);
  } else {
    if (!WriteResultsReport3D(job, state, ui, OutputFile, s.ExtraCases3D == 0, modal)) {
      Err = true;
      return;
    }
    // In an earthquake run the start dialog shows the output itself.
    if (s.ExtraCases3D == 0) Show(job, state, ui, OutputFile, stages);
  }
}

}  // namespace quorv
