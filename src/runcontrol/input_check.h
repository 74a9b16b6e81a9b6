// The input checks that stand between the entered job and a calculation:
// every finding goes as one numbered line into the error list, questions
// go to the user, and a job with an error is not calculated.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/job.h"
#include "model/node_coincidence.h"
#include "model/program_state.h"
#include "model/user_interface.h"
#include "runcontrol/error_message_sink.h"

namespace quorv {

class MenuStateTable;

// The concrete-beam chain test of the member checks: whether a beam lies in
// one line with neighbouring concrete beams (a reinforcement chain), and
// which beams those are (-1 for none). `Open` holds the caller's marks of
// the beams not yet found in a chain (by beam number); the second search of
// a beam runs only while its own mark is set. The default answers with the
// member checks' continuation tests.
class NodeOnBeamChecks {
 public:
  virtual ~NodeOnBeamChecks() = default;
  virtual void NodeOnBeamCheck(const Job& job, std::int32_t Beam, const std::vector<bool>& Open,
                               bool& Found, std::int32_t& BeamA, std::int32_t& BeamB) const;
  virtual void NodeOnBeamCheck3D(const Job& job, std::int32_t Beam, const std::vector<bool>& Open,
                                 bool& Found, std::int32_t& BeamA, std::int32_t& BeamB) const;
};
const NodeOnBeamChecks& DefaultNodeOnBeamChecks();

// Hands one finding to the sink (which numbers it).
void AddErrorMessage(ErrorMessageSink& sink, const std::string& text);

// The findings of reading the job file (ProgramState::ReadFindings), one
// line each; warnings, which do not stop the calculation.
void ReportReadFindings(const ProgramState& state, ErrorMessageSink& sink);

// The numbers the job refers to that lie outside their range: springs on a
// node past NodeCount or below 1, elastic foundations and 3D point loads on
// a beam past BeamCount or below 1, tyings between nodes that do not exist,
// and a job without a base load case. Each finding is handed to the sink;
// true when there was one.
bool CheckReferenceRanges(const Job& job, ErrorMessageSink& sink);

// End node numbers and coordinates of a 2D beam, with its eccentricities
// when present (the ends BeamGeometry2D measures). A beam number outside
// 1..BeamCount gives nodes 0 and coordinates 0.
void BeamEndCoordinates2D(const Job& job, std::int32_t Beam, double& XI, double& YI,
                          std::int32_t& NodeJ, std::int32_t& NodeI, double& YJ, double& XJ);

// The orientation test of the reinforcement combinations. CombinationNo and
// Ascending hold one entry per beam (beam number - 1; Ascending: node I
// below node J). The beams are cut into runs of consecutive beams with a
// positive combination number and every member is compared with its run's
// first member; the last beam never starts a run of its own, it is compared
// with the first member of the latest run. True when some comparison differs.
bool ReinforcementRunsMixed(const std::vector<std::int32_t>& CombinationNo,
                            const std::vector<bool>& Ascending);

// The checks of a 2D and of a 3D job. They return HasErrors: true when the
// job must not be calculated (an error, or a question answered No or
// Cancel). Warnings add a line without setting it.
// `menus`, when given, is the main menu's item table: the single-base-case
// finding enables the load-combination item there, so that the user can
// set the combinations to zero.
bool CheckInput2D(Job& job, ProgramState& state, UserInterface& ui, ErrorMessageSink& sink,
                  const NodeOnBeamChecks& chains = DefaultNodeOnBeamChecks(),
                  MenuStateTable* menus = nullptr);
bool CheckInput3D(Job& job, ProgramState& state, UserInterface& ui, ErrorMessageSink& sink,
                  const NodeOnBeamChecks& chains = DefaultNodeOnBeamChecks(),
                  MenuStateTable* menus = nullptr);

}  // namespace quorv
