// "&SpringSupportedNodes", "&SpringSupportedBeams" and "&Graphical Setup" of
// the 3D job file.
#include <string>

#include "jobfile/job_sections_3d.h"
#include "model/number_format.h"

namespace quorv {

namespace {

// The reader's check and the writer share this one text, so a change to it alters both what is
// recognised and what is written.
constexpr std::string_view kSpringNodesHeading =
    "Node no. Translation X-direction Translation Y-direction Translation Z-direction "
    "RotationAngle X-axis    RotationAngle Y-axis    RotationAngle Z-axis";
// The heading names the ends of the beam; the two values are the constants
// for displacement along the local y and the local z axis. Stored files
// carry this heading.
constexpr std::string_view kSpringBeamsHeading = "Beam no. SizeNodeI               SizeNodeJ";

// Spring i at index i, entry 0 of each row unused.
void SizeSpringNodes(VerendeKnopenTyp& springs, std::size_t count) {
  // A count of 3 gives four entries, 0 to 3, so a spring's number is also its index.
  springs.Nodes.resize(count + 1);
  springs.Constants.resize(count + 1);
}

}  // namespace

// A pass acts only when the current line is the count keyword and otherwise returns without taking
// anything. The count alone sizes the lists; the rows then fill them in file order.
void ReadSpringNodes3D(JobSectionReader& in, Job& job, ProgramState&) {
  JobTextReader& text = in.text();
  in.RepeatPasses([&] {
    if (!in.CurrentIs("NumberOfSpringSupportedNodes")) return;
    job.SpringNodeCount = in.ReadCount();
    // The rest of the count line has to go first, so that the heading check sees the row after it.
    text.SkipLine();
    const std::size_t count = RowsOf(job.SpringNodeCount);
    // The lists match the count also when the rows are missing.
    if (count > 0) SizeSpringNodes(job.SpringNodes, count);
    // The count is tested first, so with a count of 0 the next line is not tried as a heading.
    if (count > 0 && in.FreshRowIs(kSpringNodesHeading)) {
      for (std::size_t i = 1; i <= count; ++i) {
        job.SpringNodes.Nodes[i] = text.ReadInt();
        auto& constants = job.SpringNodes.Constants[i];
        // The sixth constant is read apart because it ends the row.
        for (std::size_t k = 1; k < 6; ++k) constants[k] = text.ReadReal();
        constants[6] = in.ReadRealLine();
      }
      in.RefuseRowsBeyondCount(job.SpringNodeCount);
    }
    in.NextLine();
  });
}

void WriteSpringNodes3D(JobTextWriter& out, Job& job, const ProgramState&) {
  const std::size_t count = RowsOf(job.SpringNodeCount);
  // Sized before the early return: a count of 0 leaves just the unused entry 0, and a list shorter
  // than the count is not indexed past its end below.
  SizeSpringNodes(job.SpringNodes, count);
  out.Line("  NumberOfSpringSupportedNodes");
  out.Line("   " + FormatInt(job.SpringNodeCount));
  // The reader looks for a heading only when the count is above 0, so none is written here.
  if (count == 0) return;
  out.Line(Indented(2, kSpringNodesHeading));
  for (std::size_t i = 1; i <= count; ++i) {
    std::string row = "   " + FormatInt(job.SpringNodes.Nodes[i]) + Blanks(6);
    // Each real is followed by a blank, the sixth too, so the row ends in one.
    for (std::size_t k = 1; k <= 6; ++k) {
      row += FormatReal(job.SpringNodes.Constants[i][k]);
      row += ' ';
    }
    out.Line(row);
  }
}

// Beams are stored from index 0, unlike the spring nodes; within a row the two constants use
// entries 1 and 2.
void ReadSpringBeams3D(JobSectionReader& in, Job& job, ProgramState&) {
  JobTextReader& text = in.text();
  in.RepeatPasses([&] {
    if (!in.CurrentIs("NumberSpringSupportedBeams")) return;
    job.SpringBeamCount = in.ReadCount();
    text.SkipLine();
    const std::size_t count = RowsOf(job.SpringBeamCount);
    // Follows the count alone, so it is set even when the heading and the rows are missing.
    job.SpringBeamsPresent = count > 0;
    if (count > 0) job.SpringBeams.resize(count);
    if (count > 0 && in.FreshRowIs(kSpringBeamsHeading)) {
      for (std::size_t i = 0; i < count; ++i) {
        job.SpringBeams.Beams[i] = text.ReadInt();
        job.SpringBeams.Moduli[i][1] = text.ReadReal();
        job.SpringBeams.Moduli[i][2] = in.ReadRealLine();
      }
      in.RefuseRowsBeyondCount(job.SpringBeamCount);
    }
    in.NextLine();
  });
}

void WriteSpringBeams3D(JobTextWriter& out, Job& job, const ProgramState&) {
  const std::size_t count = RowsOf(job.SpringBeamCount);
  // The loop below indexes the list up to the count, so the two must agree first.
  job.SpringBeams.resize(count);
  out.Line("  NumberSpringSupportedBeams");
  out.Line("   " + FormatInt(job.SpringBeamCount));
  if (count == 0) return;
  out.Line(Indented(3, kSpringBeamsHeading));
  for (std::size_t i = 0; i < count; ++i) {
    const auto& moduli = job.SpringBeams.Moduli[i];
    out.Line("    " + FormatInt(job.SpringBeams.Beams[i]) + Blanks(7) + FormatReal(moduli[1]) +
             " " + FormatReal(moduli[2]));
  }
}

void ReadGraphicalSetup3D(JobSectionReader& in, Job& job, ProgramState&) {
  JobTextReader& text = in.text();
  in.RepeatPasses([&] {
    if (!in.CurrentIs("GraphicalLattice")) return;
    // The order of the three numbers is the index order, which the writer keeps.
    job.GraphicalLattice[0] = text.ReadInt();
    job.GraphicalLattice[1] = text.ReadInt();
    job.GraphicalLattice[2] = in.ReadIntLine();
    in.NextLine();
  });
}

void WriteGraphicalSetup3D(JobTextWriter& out, Job& job, const ProgramState&) {
  const auto& lattice = job.GraphicalLattice;
  out.Line("  GraphicalLattice");
  out.Line(FormatInt(lattice[0]) + " " + FormatInt(lattice[1]) + " " + FormatInt(lattice[2]));
}

}  // namespace quorv
