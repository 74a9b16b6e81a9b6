// The report and the plot-information file of a run of the tied-node
// solver. The report is compact: per base case and per combination the
// nodal displacements, the beam end forces in the beam axes, the support
// forces and the equilibrium check, with no envelopes and none of the
// non-linear notes (the tied solver is linear). With influence lines the
// report is the influence-line report alone.
//
// While the base cases are written, their local end forces (every beam, end
// I then end J: N, V, M; the eccentric set when the job has eccentric
// connections) are appended to the end-force store in SystemMatrix, which
// the plot-information file carries; EndForceStoreCount counts them.
#pragma once

#include <string>

#include "engine2d/influence_line_report_2d.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/text_file.h"
#include "model/user_interface.h"

namespace quorv {

// Appends the report to OutputFileName and closes the file; the closing log
// lines are written also after a failure. Failed is set when the file could
// not be written (message 9023 shown) or the influence-line report is not
// available; otherwise it is left as it was.
// The influence-line report takes its stresses from `makeStresses`.
void WriteResultsCoupled2D(Job& job, ProgramState& state, UserInterface& ui,
                           const std::string& OutputFileName, bool& Failed,
                           const MakeInfluenceStresses2D& makeStresses);

// The tables of the case in job.LoadCaseIndex: a base case, or the
// combination slot (BaseCaseCount) into which the caller has formed
// combination `Combination` (1-based; its member loads are subtracted in
// the support and equilibrium sums).
void WriteCaseTablesCoupled2D(Job& job, ProgramState& state, UserInterface& ui,
                              OutputTextFile& out, std::int32_t Combination = 0);

// The heading lines of the four tables.
void WriteDisplacementHeaderCoupled2D(const Job& job, OutputTextFile& out);
void WriteEndForceHeaderCoupled2D(const Job& job, OutputTextFile& out);
void WriteSupportForceHeaderCoupled2D(const Job& job, OutputTextFile& out);
void WriteEquilibriumHeaderCoupled2D(const Job& job, OutputTextFile& out);

// Makes room in SystemMatrix for the store entry EndForceStoreCount (values
// kept); too little memory ends the program with 1598.
void GrowEndForceStoreCoupled2D(Results& results, UserInterface& ui);

// Displacements2D resized to BaseCaseCount + 1 vectors of 3 NodeCount + 1
// entries (values kept), 2402 logged, then the plot-information file of
// OutputFileName. False after message 9040 (the run stays successful).
bool WritePlotInfoFileCoupled(const Job& job, ProgramState& state, UserInterface& ui,
                              const std::string& OutputFileName);

}  // namespace quorv
