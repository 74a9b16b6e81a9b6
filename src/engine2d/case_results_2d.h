// The result tables of one 2D load case in the output file: the self-weight
// note and table, the nodal displacements in global axes, the beam actions
// in each beam's local axes, the support forces and the equilibrium check
// of the nodal forces. While they are written, the local end forces of every
// base case go into the end-force store and the support forces of every
// node into Results::CaseReactions / CombinationReactions.
//
// Every line is a style prefix (RtfPrefix or RtfParagraph, empty with
// rich-text output off), the text and a line end. Numbers are fixed w.d,
// or the pattern " 0.000E+00;-0.000E+00" with the scientific-format setting.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/job.h"
#include "model/program_state.h"
#include "model/text_file.h"
#include "model/user_interface.h"

namespace quorv {

// The beam ends at each node, in beam order: built once per report, so that
// the support-force and equilibrium sums visit only the ends at a node. A
// beam whose two ends lie at one node counts there once, with its end J.
struct TNodeBeamEnds2D {
  struct End {
    std::int32_t Beam = 0;  // 1-based
    std::int32_t End = 0;   // 0 end I, 1 end J
  };
  // Ends of node n (1-based): Ends[First[n]] .. Ends[First[n + 1] - 1].
  std::vector<std::int32_t> First;
  std::vector<End> Ends;
};
TNodeBeamEnds2D BuildNodeBeamEnds2D(const Job& job);

// The tables of base case CaseOrCombination (0-based) or, with
// IsCombination, of combination CaseOrCombination (1-based) that the caller
// has formed in the combination slot; job.LoadCaseIndex is already set.
// FinalPass is the last pass of the design option (self-weight table).
void WriteCaseResults2D(Job& job, ProgramState& state, UserInterface& ui, OutputTextFile& out,
                        const TNodeBeamEnds2D& nodeEnds, bool IsCombination,
                        std::int32_t CaseOrCombination, bool FinalPass);

// The heading lines of the tables.
void WriteDisplacementHeader2D(const Job& job, OutputTextFile& out);
void WriteBeamActionHeader2D(const Job& job, OutputTextFile& out);
void WriteSupportForceHeader2D(const Job& job, OutputTextFile& out);
void WriteEquilibriumHeader2D(const Job& job, OutputTextFile& out);

// Self weight, shared with the 2D input echo. The heading of the self-weight
// table: the gravity-angle line (only with self weight in a static
// calculation), the column line, the unit line and the rule.
void WriteSelfWeightHeader2D(const Job& job, OutputTextFile& out);

// The self weight per unit length at the start (value1) and at the end
// (value2) of beam `beam` (1-based): g rho A u for a prismatic beam, g rho h w
// u with the heights at I and J for a tapered one (also times the non-linear
// factor in imperial units), u the unit factor of the unit system. The
// beam's total, (value1 + value2) / 2 x length, is added to runningTotal.
void BeamSelfWeight2D(const Job& job, std::int32_t beam, double& value1, double& value2,
                      double& runningTotal);

// The self-weight table: its heading, one row per beam with both values per
// unit length and the beam's total, and the line with the total of the
// frame and its force unit. The report and the input echo write the same.
void WriteSelfWeightTable2D(const Job& job, OutputTextFile& out);

// The unit lines of the report's tables; empty for a unit number outside
// the ten systems (then no line is written).
enum class ReportTable2D {
  Displacements,
  BeamActions,
  SupportForces,
  Equilibrium,
  SelfWeight,
  AddedNodes,
  SupportEnvelope,
};
std::string UnitLine2D(ReportTable2D table, const TUnitSystem& units);

}  // namespace quorv
