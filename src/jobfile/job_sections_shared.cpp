/*
 * Moves the node and beam counts and the unit choice between job file lines and the Job, and
 * writes the opening lines of the design option. The readers test the current line for a keyword,
 * take its value, and make the following line current for the next test. Keywords are therefore
 * expected in the order in which the writers put them out. A keyword that is missing leaves its
 * field as it was.
 */
#include "jobfile/job_sections_shared.h"

#include <string>

#include "model/number_format.h"

namespace quorv {

// The two tests are independent, so a section without the first keyword can still give the beam
// count.
void ReadNodeAndBeamCounts(JobSectionReader& in, Job& job) {
  constexpr std::int32_t kMax16Bit = 65535;
  if (in.CurrentIs("NumberOfCoordinates")) {
    job.NodeCount = in.ReadCount(kMax16Bit);
    in.text().SkipLine();
    in.NextLine();
  }
  if (in.CurrentIs("NumberOfBeams")) {
    job.BeamCount = in.ReadCount(kMax16Bit);
    in.text().SkipLine();
    in.NextLine();
  }
}

void WriteNodeAndBeamCounts(JobTextWriter& out, const Job& job) {
  out.Line("  NumberOfCoordinates");
  out.Line("   " + FormatInt(job.NodeCount));
  out.Line("  NumberOfBeams");
  out.Line("   " + FormatInt(job.BeamCount));
}

void ReadUnitLines(JobSectionReader& in, Job& job) {
  // Looked for only after "ChoiceOfUnits"; without it they are skipped as
  // keywords of the section.
  in.KnownKeywords({"ISO_units", "UnitNo"});
  if (!in.CurrentIs("ChoiceOfUnits")) return;
  in.NextLine();
  if (in.CurrentIs("ISO_units")) {
    job.UnitSystem.ISO_units = in.ReadYesNoLine();
    in.NextLine();
  }
  if (in.CurrentIs("UnitNo")) {
    // Kept as the byte the model holds; users of the number check its range.
    job.UnitSystem.UnitNo = static_cast<std::uint8_t>(in.ReadIntLine());
    in.NextLine();
  }
}

void WriteUnitLines(JobTextWriter& out, const Job& job) {
  out.Line("  ChoiceOfUnits");
  out.Line("  ISO_units");
  out.Line(std::string("   ") + YesNo(job.UnitSystem.ISO_units));
  out.Line("  UnitNo");
  out.Line("   " + FormatInt(job.UnitSystem.UnitNo));
}

void WriteDesignOptionHead(JobTextWriter& out, const TOntwerpOptie& design) {
  out.Line("  DesignOption");
  out.Line("  Switched ON");
  out.Line(FlagLine(4, design.SwitchedOn));
  out.Line("  Recalculation quorvel");
  out.Line(FlagLine(4, design.Recalculation));
  out.Line("  Smaller beams too");
  out.Line(FlagLine(4, design.SmallerBeamsToo));
  out.Line("  NumberOfDesignSections");
  out.Line("   " + FormatInt(design.DesignListCount));
  out.Line("  Description");
  const std::size_t sections = RowsOf(design.DesignListCount);
  // Names start at index 1, so a count of 2 uses entries 1 and 2 and needs a list of three.
  for (std::size_t s = 1; s <= sections; ++s) out.Line(design.DesignListNames[s]);
}

}  // namespace quorv
