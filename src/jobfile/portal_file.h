// The 2D portal file (.qp3): one plane frame from which the 3D generation
// builds a 3D frame. It holds the portal's nodes and beams, the property row
// of each beam in the column order of a 3D job, per node whether it is
// coupled between the portals, the supports, the unit family, the drawing
// lattice of the 2D geometry window and the beam descriptions.
//
// The line layout is fixed (Dutch headings, CR LF, Windows-1252, reals in the
// 23-character form) because files move between installations. The writer
// takes the job as it is and writes what it lacks as 0 or empty; the reader
// reads the whole file into copies and changes the job only when every line
// it needs was read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "jobfile/job_file_frame.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/user_interface.h"

namespace quorv {

// What the portal file carries besides the job and its display state.
struct PortalCoupling {
  // Per node number - 1: the node is coupled to the next portal.
  std::vector<bool> CoupledNodes;
  // The beams coupled through between the portals (C of the file).
  std::int32_t CoupledBeamCount = 0;
};

// The file's bytes. With the plane-drawing tool open the coupled-through
// beams count with the portal's own on the counts line (N = B + C).
std::string PortalFileBytes(const Job& job, const JobDisplayState& display,
                            const PortalCoupling& coupling, bool planeDrawingToolOpen);

// Writes the file through a temporary one that replaces it only when every
// byte is written. Refused: it cannot be created (beep, 1445). Failed: a
// write failed on the way ("Disk full", "I/O error "); the old file is then
// unchanged. The caller shows a Failed status's message.
JobFileStatus WritePortalFile(const std::string& fileName, const Job& job,
                              const JobDisplayState& display, const PortalCoupling& coupling,
                              bool planeDrawingToolOpen, UserInterface& ui);

// What a read gives besides the job.
struct PortalReadResult {
  JobFileStatus status;
  // The file held the lattice heading and values.
  bool latticeRead = false;
};

// Reads the file's bytes into the job, its display state and the coupling.
// Refuses (JobFileError) a count that is negative, above 65535 or larger than
// the rest of the file, a node number outside 16 bits and a number that does
// not convert; then nothing is changed.
bool ReadPortalBytes(std::string_view bytes, Job& job, JobDisplayState& display,
                     PortalCoupling& coupling);

// Reads the file (1443 when it cannot be opened, with a beep); a Failed
// status's message names the file and the line. The job, the display state
// and the coupling are changed only after a read to the end.
PortalReadResult ReadPortalFile(const std::string& fileName, Job& job, JobDisplayState& display,
                                PortalCoupling& coupling, UserInterface& ui);

}  // namespace quorv
