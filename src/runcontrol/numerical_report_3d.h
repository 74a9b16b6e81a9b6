// The 3D per-beam report of the numerical output file: for every chosen base
// load case and combination one block per chosen beam with the six forces
// along the beam in local axes, the St. Venant and warping torsion, the
// subgrade stresses of a beam on a foundation, the extremes, the member
// check (stresses and unity checks, or the required reinforcement) and the
// displacements in local and global axes.
//
// It reads the calculated copy of the job and its results and changes
// neither; the along-beam state, the check driver and the reinforcement
// work lines are its own and are sized once per report.
#pragma once

#include <cstdint>
#include <string>

#include "model/job.h"
#include "model/program_state.h"
#include "model/results.h"
#include "model/user_interface.h"
#include "runcontrol/input_echo_2d.h"
#include "runcontrol/report_frame.h"

namespace quorv {

class ModalResults3D;
class PlaceCheck3D;
struct TReinforcementInputs3D;
struct TReinforcementPlaces3D;
struct TWapening3D;
struct ReinforcementResult3D;

// The section routine of the reinforcement tables: the place's biaxial
// factor (both axes) and the reinforcement about one axis. The program's is
// the design room's; tests script their own to pin the table layout.
class ReinforcementRoutine3D {
 public:
  virtual ~ReinforcementRoutine3D() = default;
  virtual bool AtPlace(const Job& job, const TReinforcementInputs3D& in, std::int32_t Beam,
                       std::int32_t Place, double SteelStrength, double ConcreteStrength,
                       TReinforcementPlaces3D& out, TWapening3D& reinforcement);
  virtual ReinforcementResult3D AboutAxis(const Job& job, const TReinforcementInputs3D& in,
                                          std::int32_t Beam, std::int32_t Place,
                                          double SteelStrength, double ConcreteStrength,
                                          bool AboutY, TWapening3D& reinforcement);
};

// What the report works with beside the job: the modal results of the
// earthquake case, the point check and the section routine. Null members
// are the program's own.
struct BeamReportSources3D {
  const ModalResults3D* Modal = nullptr;
  PlaceCheck3D* Check = nullptr;
  ReinforcementRoutine3D* Section = nullptr;
};

// The clock line of the head: "Date is: Monday/14 December/2026, at: 05.06
// hour" with the day and month names of the program's language.
std::string ReportDateLine3D(const InputEchoEnvironment& env);

// Writes the 3D per-beam report into `file` (opened here when it is not
// open yet): head, the chosen base cases and combinations of `state`, and
// the closing when this is the last writer of the run. The frame's rules
// hold: a file held by another program is refused (4081 or 223), a failed
// write keeps the old file (9023), a stop or a failure midway closes what
// was written (9842).
ReportOutcome WriteBeamResultsReport3D(const Job& job, ProgramState& state, Results& results,
                                       UserInterface& ui, NumericalOutputFile& file,
                                       const std::string& FileName, std::int32_t Sections,
                                       ReportRunPosition position,
                                       const InputEchoEnvironment& env,
                                       const BeamReportSources3D& sources = {});

}  // namespace quorv
