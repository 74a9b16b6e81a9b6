#include "jobfile/job_sections_shared.h"

#include <string>

#include "model/number_format.h"

namespace quorv {

void ReadUnitLines(JobSectionReader& in, Job& job) {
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

}  // namespace quorv
