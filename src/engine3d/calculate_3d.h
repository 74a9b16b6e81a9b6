// The one entry of a static 3D calculation: node order, result arrays, band
// size check, assembly and solution, then the report (or, in store-only
// mode, the end forces of one case for the caller).
#pragma once

#include <functional>
#include <string>

#include "engine3d/modal_results_3d.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/user_interface.h"

namespace quorv {

// The stages after the solution that a caller may replace; an empty stage
// is the program's own routine. The windowless calculation shows nothing.
struct ResultStages3D {
  using FileStage =
      std::function<void(Job&, ProgramState&, UserInterface&, const std::string& outputFileName)>;
  FileStage ShowOutputFile;
  // The modal results the report of an earthquake run reads; null: the
  // set installed for the reports (empty unless a test installed one).
  const ModalResults3D* Modal = nullptr;
  // A store-only run stores the end forces of every base case, case by
  // case, instead of base case 1's alone.
  bool StoreEveryCase = false;
};

// Whether every solved result of the run is finite and stays finite when
// the combinations add it up: overflowing input solves to infinities or NaN.
bool ResultsAreFinite3D(const Job& job, const Results& r);

// Runs the calculation on the job (the calculation's copy). OutputFile is
// an absolute path. Err is set when the band is too large, the system
// cannot be solved, the renumbering was aborted or the report could not be
// written; no report follows then. An ordinary run that fails before its
// report ends the rich-text output file with its trailer.
void Calculate3D(Job& job, ProgramState& state, UserInterface& ui, const std::string& OutputFile,
                 bool& Err, bool StoreOnly, bool InitArrays, const ResultStages3D& stages = {});

// The passes of the design option after the first report
// (design_passes_3d.cpp): one step per beam and one recalculation, or
// repeated steps with silent recalculations until the sections are stable,
// then the final report. Err is set when a recalculation failed or the file
// could not be written; the output file is ended either way. A stop by the
// user sets the job's CalculationAborted.
void DesignSections3D(Job& job, ProgramState& state, UserInterface& ui,
                      const std::string& OutputFile, bool& Err, const ResultStages3D& stages = {});
void OptimiseSections3D(Job& job, ProgramState& state, UserInterface& ui,
                        const std::string& OutputFile, bool& Err,
                        const ResultStages3D& stages = {});

}  // namespace quorv
