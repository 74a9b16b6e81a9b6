// The sections of the 2D job file, in file order, with the reader and writer
// of each. The line layouts are those of the stored files: fixed texts with
// their blank runs and spelling, the default real form, and the separators
// of every row, so that files written earlier keep reading the same way.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "jobfile/job_file_frame.h"
#include "model/number_format.h"
#include "model/wall_mesher_interface.h"

namespace quorv {

// The sections of the 2D file this program reads and writes, in file order.
std::span<const JobSection> JobSections2D();

// ---- Header, set-ups, load cases, nodes, beams ----------------------------------
void ReadHeaderTextSection(JobSectionReader& in, Job& job, ProgramState& state);
void WriteHeaderTextSection(JobTextWriter& out, Job& job, const ProgramState& state);
void ReadSetUps2D(JobSectionReader& in, Job& job, ProgramState& state);
void WriteSetUps2D(JobTextWriter& out, Job& job, const ProgramState& state);
void ReadLoadCases(JobSectionReader& in, Job& job, ProgramState& state);
void WriteLoadCases(JobTextWriter& out, Job& job, const ProgramState& state);
void ReadNodalCoordinates2D(JobSectionReader& in, Job& job, ProgramState& state);
void WriteNodalCoordinates2D(JobTextWriter& out, Job& job, const ProgramState& state);
void ReadBeamConnections(JobSectionReader& in, Job& job, ProgramState& state);
void WriteBeamConnections(JobTextWriter& out, Job& job, const ProgramState& state);

// ---- Supports, connections, eccentricities, loads -------------------------------
void ReadSupports2D(JobSectionReader& in, Job& job, ProgramState& state);
void WriteSupports2D(JobTextWriter& out, Job& job, const ProgramState& state);
void ReadBeamEndConnections2D(JobSectionReader& in, Job& job, ProgramState& state);
void WriteBeamEndConnections2D(JobTextWriter& out, Job& job, const ProgramState& state);
void ReadEccentricities2D(JobSectionReader& in, Job& job, ProgramState& state);
void WriteEccentricities2D(JobTextWriter& out, Job& job, const ProgramState& state);
void ReadNodalLoads2D(JobSectionReader& in, Job& job, ProgramState& state);
void WriteNodalLoads2D(JobTextWriter& out, Job& job, const ProgramState& state);
void ReadBeamLoads2D(JobSectionReader& in, Job& job, ProgramState& state);
void WriteBeamLoads2D(JobTextWriter& out, Job& job, const ProgramState& state);

// ---- Beam properties ------------------------------------------------------------------
void ReadBeamProperties2D(JobSectionReader& in, Job& job, ProgramState& state);
void WriteBeamProperties2D(JobTextWriter& out, Job& job, const ProgramState& state);

// ---- Springs, masses, tyings, influence lines, shear walls ---------------------------------
void ReadSpringNodes2D(JobSectionReader& in, Job& job, ProgramState& state);
void WriteSpringNodes2D(JobTextWriter& out, Job& job, const ProgramState& state);
void ReadSpringBeams2D(JobSectionReader& in, Job& job, ProgramState& state);
void WriteSpringBeams2D(JobTextWriter& out, Job& job, const ProgramState& state);
void ReadMasses2D(JobSectionReader& in, Job& job, ProgramState& state);
void WriteMasses2D(JobTextWriter& out, Job& job, const ProgramState& state);
void ReadTyings2D(JobSectionReader& in, Job& job, ProgramState& state);
void WriteTyings2D(JobTextWriter& out, Job& job, const ProgramState& state);
void ReadInfluenceLines2D(JobSectionReader& in, Job& job, ProgramState& state);
void WriteInfluenceLines2D(JobTextWriter& out, Job& job, const ProgramState& state);
void ReadWallGeometry2D(JobSectionReader& in, Job& job, ProgramState& state);
void WriteWallGeometry2D(JobTextWriter& out, Job& job, const ProgramState& state);
void ReadWallSupports2D(JobSectionReader& in, Job& job, ProgramState& state);
void WriteWallSupports2D(JobTextWriter& out, Job& job, const ProgramState& state);
void ReadWallProperties2D(JobSectionReader& in, Job& job, ProgramState& state);
void WriteWallProperties2D(JobTextWriter& out, Job& job, const ProgramState& state);

// The mesher that the wall-geometry reader hands every wall to while a job
// is read, and whether it answered that it cannot mesh.
struct WallMeshing {
  WallMesher& mesher;
  UserInterface& ui;
  bool meshingUnavailable = false;
};

// Makes `meshing` the one the wall-geometry reader uses, for the life of the
// object. Without one, walls are read but not meshed.
class ScopedWallMeshing {
 public:
  explicit ScopedWallMeshing(WallMeshing& meshing);
  ~ScopedWallMeshing();
  ScopedWallMeshing(const ScopedWallMeshing&) = delete;
  ScopedWallMeshing& operator=(const ScopedWallMeshing&) = delete;

 private:
  WallMeshing* previous_;
};

// ---- Helpers of the section readers and writers of beam properties and special elements ----
// The groups of these sections are read line by line; these never read past
// the line that ends the section, so that a short or damaged group cannot
// take the lines of the next section.
namespace sections2d {

// The next line becomes the current line, unless the current line ends the section.
inline void NextCurrentLine(JobSectionReader& in) {
  if (!in.SectionEnded()) in.NextLine();
}

// Reads a fresh line and compares it once (a mismatch has consumed it); at
// the end of the section nothing is read and the answer is false.
inline bool NextLineIs(JobSectionReader& in, std::string_view keyword) {
  if (in.SectionEnded()) return false;
  in.NextLine();
  return in.CurrentIs(keyword);
}

// Grows `values` to at least `size` entries; a longer vector stays as it is.
template <typename T>
void AtLeast(std::vector<T>& values, std::size_t size) {
  if (values.size() < size) values.resize(size);
}

}  // namespace sections2d

}  // namespace quorv
