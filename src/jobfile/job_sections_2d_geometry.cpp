// "&HeaderText", "&SetUps", "&LoadCases", "&NodalCoordinates" and
// "&BeamConnections" of the 2D job file.
#include <string>
#include <vector>

#include "jobfile/job_sections_2d.h"
#include "jobfile/job_sections_shared.h"
#include "model/number_format.h"

namespace quorv {

namespace {

// The highest base-case or combination count accepted; base-case numbers are held in 16 bits.
constexpr std::int32_t kMax16Bit = 65535;

// Readers compare these headings with the whole trimmed line, inner blanks and spelling included,
// and the writers put out the same constants. Changing one would leave the tables of stored files
// unread.
constexpr std::string_view kDeviationsHeading = "DeviationsXDirection      DeviationsYDirection";
constexpr std::string_view kFailureFactorsHeading = "LowerMultiplyer         UpperMultiplier";
// Only written: the reader skips this heading line without comparing it.
constexpr std::string_view kLatticeHeading =
    "MinXCoordRaster         MaxXCoordRaster         MinYCoordRaster         MaxYCoordRaster"
    "         StepXRaster             StepYRaster             SnapSize";
constexpr std::string_view kCombinationHeading = "BaseLoads  MultiplyingFactor";
constexpr std::string_view kCoordinatesHeading = "X-Coordinates             Y-Coordinates";
constexpr std::string_view kBeamNodesHeading = "Node I   Node J";

}  // namespace

// ---- &HeaderText -------------------------------------------------------------------
// The model keeps the header's lines each ended by a CR. The file holds one
// line per piece, an empty text as a single blank line.

void ReadHeaderTextSection(JobSectionReader& in, Job& job, ProgramState&) {
  // The lines are taken straight from the text layer and not through RepeatPasses, whose pass
  // would end at the first empty line.
  job.HeaderText.clear();
  // Blank header lines belong to the text: the writer itself writes one for
  // an empty line, so ending the header there would lose every line after it.
  std::vector<std::string> lines;
  JobTextReader& text = in.text();
  while (!text.AtEnd()) {
    std::string line = text.ReadLine();
    const std::string_view trimmed = TrimJobLine(line);
    // The writer indents every header line, so the end and section lines
    // are those in column 1: a header line "&End" the user typed stays text.
    const bool atLineStart = !line.empty() && static_cast<unsigned char>(line[0]) > 32;
    if (atLineStart && trimmed == "&End") break;
    // The header's "&End" is missing here. The line already taken belongs to the next section, so
    // it goes back to the frame, which would otherwise never see it. After the move `trimmed` must
    // not be used, as it looks into `line`.
    if (atLineStart && in.FindSection(trimmed) != nullptr) {
      in.HandBackSectionLine(std::move(line));
      break;
    }
    lines.emplace_back(trimmed);
  }
  // The writer puts out an empty text as one line of blanks, which comes back as a single empty
  // piece. Without this return the text would become a lone CR and no longer be empty.
  if (lines.size() == 1 && lines.front().empty()) return;  // the empty header text
  for (const std::string& line : lines) {
    job.HeaderText += line;
    job.HeaderText += '\r';
  }
}

// Cuts the text at each CR, which is not written itself: "A\rB\r" gives the two lines "A" and "B",
// and the final CR opens no third one. "A\rB" gives the same two lines, so it is read back with a
// CR at its end.
void WriteHeaderTextSection(JobTextWriter& out, Job& job, const ProgramState&) {
  const std::string& text = job.HeaderText;
  if (text.empty()) {
    out.Line("  ");
    return;
  }
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t cr = text.find('\r', start);
    const std::size_t end = cr == std::string::npos ? text.size() : cr;
    out.Line(Indented(2, std::string_view(text).substr(start, end - start)));
    // The last piece had no CR. Going on would set `start` to npos + 1, which wraps to 0, and the
    // text would be written again without end.
    if (cr == std::string::npos) break;
    start = cr + 1;
  }
}

// ---- &SetUps -------------------------------------------------------------------------

void ReadSetUps2D(JobSectionReader& in, Job& job, ProgramState& state) {
  JobTextReader& text = in.text();
  JobDisplayState& display = state.Display;
  // The tests stand in the order in which the writer puts the keywords. A match reads its value
  // and usually steps to the next line; a miss leaves the current line for the test after it, so
  // an absent keyword costs no line.
  in.RepeatPasses([&] {
    // Stands before the rest because the deviations table below is sized by job.NodeCount.
    ReadNodeAndBeamCounts(in, job);
    if (in.CurrentIs("StaticalCalculation")) {
      job.StaticCalculation = in.ReadYesNoLine();
      in.NextLine();
    }
    if (in.CurrentIs("Lumped mass matrix")) {
      // This switch is stored as 1 or 0, not as Y or N like the others of the section.
      job.LumpedMassMatrix = in.ReadOneZeroLine();
      in.NextLine();
    }
    // The value line is the last line of this keyword: the non-linear group
    // that may follow is read on lines of its own.
    if (in.CurrentIs("GeometricNonLinearCalculation")) job.GeomNonLinear = in.ReadYesNoLine();

    // The non-linear group's keywords are known whether or not the group is read.
    in.KnownKeywords({"BreakOffCriterion", "Marked deviaton", "DeviationsApplied", "Deviations",
                      kDeviationsHeading, "MultiPlyingFactors geometric NonLinear",
                      "FailureCalculationNonLinear", kFailureFactorsHeading});
    // A plastic job that is geometrically linear writes the non-linear
    // group too (its load factor and its ultimate-load search): the group is
    // read wherever it stands.
    bool group = job.GeomNonLinear;
    // With "N" read, one line is taken to see whether the group follows all the same. If it is not
    // "BreakOffCriterion", it stays the current line and is offered to the unit lines below.
    if (!group) {
      in.NextLine();
      group = in.CurrentIs("BreakOffCriterion");
    }
    if (group) {
      // In a linear job the current line is "BreakOffCriterion" already, and the short circuit
      // keeps FreshLineIs from taking its value line. In a non-linear job the keyword has still to
      // be read.
      if (!job.GeomNonLinear || in.FreshLineIs("BreakOffCriterion"))
        job.BreakOffCriterion = in.ReadRealLine();
      if (in.FreshLineIs("Marked deviaton")) {
        job.MarkedDeviation = in.ReadYesNoLine();
        in.NextLine();
      }
      if (in.CurrentIs("DeviationsApplied")) {
        job.DeviationsApplied = in.ReadYesNoLine();
        in.NextLine();
      }
      // The factor and the failure lines are looked for only below "Deviations"; the writer puts
      // that keyword out whenever it writes the group, even for a job without nodes.
      if (in.CurrentIs("Deviations")) {
        const std::size_t nodes = RowsOf(job.NodeCount);
        job.NodeDeviations.resize(nodes);
        if (in.FreshLineIs(kDeviationsHeading)) {
          for (std::size_t i = 0; i < nodes; ++i) {
            // Two values share a line: the first read stays on it, the second skips what is left
            // of it.
            job.NodeDeviations[i][0] = text.ReadReal();
            job.NodeDeviations[i][1] = in.ReadRealLine();
          }
          // Only after the rows: when the heading did not match, the line that was compared is
          // still current and goes to the next test.
          in.NextLine();
        }
        if (in.CurrentIs("MultiPlyingFactors geometric NonLinear")) {
          job.NonLinearFactor = in.ReadRealLine();
          in.NextLine();
        }
        if (in.CurrentIs("FailureCalculationNonLinear")) {
          job.FailureCalculation = in.ReadYesNoLine();
          in.NextLine();
        }
        if (in.CurrentIs(kFailureFactorsHeading)) {
          job.FailureLowerFactor = text.ReadReal();
          job.FailureUpperFactor = in.ReadRealLine();
        }
      }
    }

    // After a complete group the current line is still the failure heading, whose values have been
    // read, so a step is needed to reach the unit lines. Without the group that step was made
    // above, and a second one would lose a line.
    if (group) in.NextLine();
    ReadUnitLines(in, job);
    if (in.CurrentIs("GraphicsRastercoordinates")) {
      text.ReadLine();  // the heading, not compared
      // These seven values go to the display state and not to the job. Their order is that of the
      // list in WriteSetUps2D; the two must change together.
      display.LatticeXMin = text.ReadReal();
      display.LatticeXMax = text.ReadReal();
      display.LatticeYMin = text.ReadReal();
      display.LatticeYMax = text.ReadReal();
      display.LatticeStepX = text.ReadReal();
      display.LatticeStepY = text.ReadReal();
      display.NodePickRadius = in.ReadRealLine();
      // Brings "&End" into the current line so that the passes stop. Otherwise a further pass
      // would begin on "&End", and the search for the non-linear group would read on past it into
      // the next section.
      in.NextLine();
    }
  });
}

// Keywords, their spelling ("Marked deviaton" included) and their order must stay those that
// ReadSetUps2D tests for.
void WriteSetUps2D(JobTextWriter& out, Job& job, const ProgramState& state) {
  WriteNodeAndBeamCounts(out, job);
  out.Line("  StaticalCalculation");
  out.Line(std::string("   ") + YesNo(job.StaticCalculation) + " ");
  out.Line("  Lumped mass matrix");
  out.Line(job.LumpedMassMatrix ? "   1" : "   0");
  out.Line("  GeometricNonLinearCalculation");
  out.Line(std::string("   ") + YesNo(job.GeomNonLinear));
  // With plastic hinges the group is also written after an "N"; the reader then knows it by its
  // first keyword.
  if (job.GeomNonLinear || job.PlasticHinges) {
    out.Line("  BreakOffCriterion");
    out.Line("   " + FormatReal(job.BreakOffCriterion));
    out.Line("  Marked deviaton");
    out.Line(std::string("   ") + YesNo(job.MarkedDeviation));
    out.Line("  DeviationsApplied");
    out.Line(std::string("   ") + YesNo(job.DeviationsApplied));
    out.Line("  Deviations");
    out.Line(Indented(3, kDeviationsHeading));
    // The reader takes exactly NodeCount rows, so the table is brought to that length before it is
    // written.
    job.NodeDeviations.resize(RowsOf(job.NodeCount));
    for (const auto& deviation : job.NodeDeviations) {
      out.Line("   " + FormatReal(deviation[0]) + "   " + FormatReal(deviation[1]));
    }
    out.Line("   MultiPlyingFactors geometric NonLinear");
    out.Line("   " + FormatReal(job.NonLinearFactor));
    out.Line("   FailureCalculationNonLinear");
    out.Line(std::string("    ") + YesNo(job.FailureCalculation));
    out.Line(Indented(3, kFailureFactorsHeading));
    out.Line("   " + FormatReal(job.FailureLowerFactor) + " " + FormatReal(job.FailureUpperFactor));
  }
  WriteUnitLines(out, job);
  out.Line("  GraphicsRastercoordinates");
  out.Line(Indented(3, kLatticeHeading));
  const JobDisplayState& d = state.Display;
  std::string lattice = "  ";
  for (const double value : {d.LatticeXMin, d.LatticeXMax, d.LatticeYMin, d.LatticeYMax,
                             d.LatticeStepX, d.LatticeStepY, d.NodePickRadius}) {
    lattice += ' ';
    lattice += FormatReal(value);
  }
  out.Line(lattice);
}

// ---- &LoadCases ------------------------------------------------------------------------

void ReadLoadCases(JobSectionReader& in, Job& job, ProgramState&) {
  JobTextReader& text = in.text();
  in.RepeatPasses([&] {
    if (in.CurrentIs("NumberOfBaseLoadCases")) {
      job.BaseCaseCount = in.ReadCount(kMax16Bit);
      text.SkipLine();
      // The texts are indexed from 1: three base cases need four entries, and entry 0 stays
      // unused.
      job.BaseCaseTexts.resize(RowsOf(job.BaseCaseCount) + 1);
      in.NextLine();
    }
    if (in.CurrentIs("DescriptiveTextBaseLoads")) {
      // Also when the count line is missing and the texts were never sized.
      const std::size_t cases = RowsOf(job.BaseCaseCount);
      if (job.BaseCaseTexts.size() < cases + 1) job.BaseCaseTexts.resize(cases + 1);
      for (std::size_t k = 1; k <= cases; ++k) {
        // If the count says 3 and only two texts follow, the third read would meet
        // "NumberOfLoadCombinations"; the keywords listed here make that an error instead of a
        // case text. Trimming takes off the writer's indent.
        job.BaseCaseTexts[k] = std::string(TrimJobLine(in.ReadTableTextLine(
            {"NumberOfLoadCombinations", "TextLoadCombinations", "NumberOfBaseloadInCombination",
             kCombinationHeading})));
      }
      in.NextLine();
    }
    if (in.CurrentIs("NumberOfLoadCombinations")) {
      job.CombinationCount = in.ReadCount(kMax16Bit);
      text.SkipLine();
      const std::size_t combinations = RowsOf(job.CombinationCount);
      // The four arrays have the same length but not the same base. For two combinations the texts
      // are in entries 1 and 2, while sizes, cases and factors are in entries 0 and 1.
      job.CombinationTexts.resize(combinations + 1);
      job.CombinationSizes.resize(combinations + 1);
      job.CombinationCases.resize(combinations + 1);
      job.CombinationFactors.resize(combinations + 1);
      for (std::size_t k = 1; k <= combinations; ++k) {
        // Reads the line after the previous combination's last row, so the loop must not step
        // forward once its rows are read. The step after the loop does that a single time, also
        // for a count of 0.
        if (in.FreshLineIs("TextLoadCombinations")) {
          job.CombinationTexts[k] = in.ReadTrimmedLine();
          in.NextLine();
        }
        std::vector<std::uint16_t>& cases = job.CombinationCases[k - 1];
        std::vector<double>& factors = job.CombinationFactors[k - 1];
        if (in.CurrentIs("NumberOfBaseloadInCombination")) {
          // Not held to the 16-bit limit of the counts above, but ReadCount still refuses a size
          // larger than the bytes left, which bounds the resizes below.
          const std::int32_t size = in.ReadCount();
          text.SkipLine();
          job.CombinationSizes[k - 1] = size;
          // The lists always match the size, also when the rows are missing.
          cases.resize(RowsOf(size));
          factors.resize(RowsOf(size));
          in.NextLine();
        }
        if (in.CurrentIs(kCombinationHeading)) {
          // Taken from the job because the size line may have been missing; an entry newly added
          // by the resize above holds 0, and then no rows are read.
          const std::size_t size = RowsOf(job.CombinationSizes[k - 1]);
          cases.resize(size);
          factors.resize(size);
          for (std::size_t j = 0; j < size; ++j) {
            cases[j] = in.ReadNumber16();
            factors[j] = in.ReadRealLine();
          }
          in.RefuseRowsBeyondCount(job.CombinationSizes[k - 1]);
        }
      }
      in.NextLine();
    }
  });
}

void WriteLoadCases(JobTextWriter& out, Job& job, const ProgramState&) {
  const std::size_t cases = RowsOf(job.BaseCaseCount);
  const std::size_t combinations = RowsOf(job.CombinationCount);
  // Sized first, so that every index below is in range even when the job's arrays are shorter than
  // its counts.
  job.BaseCaseTexts.resize(cases + 1);
  job.CombinationTexts.resize(combinations + 1);
  job.CombinationSizes.resize(combinations + 1);
  job.CombinationCases.resize(combinations + 1);
  job.CombinationFactors.resize(combinations + 1);

  out.Line("  NumberOfBaseLoadCases");
  out.Line("   " + FormatInt(job.BaseCaseCount));
  out.Line("  DescriptiveTextBaseLoads");
  for (std::size_t k = 1; k <= cases; ++k) out.Line(Indented(3, job.BaseCaseTexts[k]));
  out.Line("  NumberOfLoadCombinations");
  out.Line("   " + FormatInt(job.CombinationCount));
  for (std::size_t k = 1; k <= combinations; ++k) {
    const std::int32_t size = job.CombinationSizes[k - 1];
    std::vector<std::uint16_t>& caseList = job.CombinationCases[k - 1];
    std::vector<double>& factors = job.CombinationFactors[k - 1];
    // Both lists get the same length, since the row loop runs over the cases and uses the same
    // index for the factors.
    caseList.resize(RowsOf(size));
    factors.resize(RowsOf(size));
    out.Line("  TextLoadCombinations");
    out.Line(Indented(3, job.CombinationTexts[k]));
    out.Line("  NumberOfBaseloadInCombination");
    out.Line("   " + FormatInt(size));
    out.Line(Indented(2, kCombinationHeading));
    for (std::size_t j = 0; j < caseList.size(); ++j) {
      out.Line("    " + FormatInt(caseList[j]) + Blanks(8) + FormatReal(factors[j]));
    }
  }
}

// ---- &NodalCoordinates and &BeamConnections ---------------------------------------------

void ReadNodalCoordinates2D(JobSectionReader& in, Job& job, ProgramState&) {
  JobTextReader& text = in.text();
  in.RepeatPasses([&] {
    // Leaves only this pass; RepeatPasses then goes on with the next line until the section ends.
    if (!in.CurrentIs(kCoordinatesHeading)) return;
    // The node count comes from "&SetUps", which is read before this section wherever it stands in
    // the file.
    const std::size_t nodes = RowsOf(job.NodeCount);
    job.NodeCoords.resize(nodes);
    for (auto& node : job.NodeCoords) {
      node[0] = text.ReadReal();
      node[1] = in.ReadRealLine();
    }
    in.RefuseRowsBeyondCount(job.NodeCount);
    // The deviated coordinates start as a copy of those just read; the deviations from "&SetUps"
    // are not added here.
    job.DeviatedCoords.resize(nodes);
    for (std::size_t i = 0; i < nodes; ++i) {
      job.DeviatedCoords[i] = {job.NodeCoords[i][0], job.NodeCoords[i][1]};
    }
    in.NextLine();
  });
}

void WriteNodalCoordinates2D(JobTextWriter& out, Job& job, const ProgramState&) {
  // The number of rows must equal the node count written in "&SetUps", by which the reader sizes
  // this table.
  job.NodeCoords.resize(RowsOf(job.NodeCount));
  out.Line(Indented(2, kCoordinatesHeading));
  for (const auto& node : job.NodeCoords) {
    out.Line("   " + FormatReal(node[0]) + "  " + FormatReal(node[1]));
  }
}

void ReadBeamConnections(JobSectionReader& in, Job& job, ProgramState&) {
  JobTextReader& text = in.text();
  in.RepeatPasses([&] {
    if (!in.CurrentIs(kBeamNodesHeading)) return;
    job.BeamNodes.resize(RowsOf(job.BeamCount));
    for (auto& beam : job.BeamNodes) {
      // ReadNumber16 does not skip the rest of the line, so both numbers can be read from it
      // before SkipLine ends the row.
      beam[0] = in.ReadNumber16();
      beam[1] = in.ReadNumber16();
      text.SkipLine();
    }
    in.RefuseRowsBeyondCount(job.BeamCount);
    in.NextLine();
  });
}

void WriteBeamConnections(JobTextWriter& out, Job& job, const ProgramState&) {
  // One row for each beam of the count in "&SetUps", as the reader expects; a shorter table is
  // filled up and a longer one cut.
  job.BeamNodes.resize(RowsOf(job.BeamCount));
  out.Line(Indented(2, kBeamNodesHeading));
  for (const auto& beam : job.BeamNodes) {
    out.Line("    " + FormatInt(beam[0]) + Blanks(7) + FormatInt(beam[1]));
  }
}

}  // namespace quorv
