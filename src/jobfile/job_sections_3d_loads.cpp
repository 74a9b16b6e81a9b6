// "&Supports/PrescribedDisplacements", "&KindOfBeamConnections",
// "&EccentricConnections", "&NodalLoads" and "&BeamLoads" of the 3D job file.
#include <array>
#include <string>
#include <vector>

#include "jobfile/job_file_errors.h"
#include "jobfile/job_sections_3d.h"
#include "model/number_format.h"

namespace quorv {

using job3d::OneZero;

namespace {

// Reads and writes the supports, hinge codes, eccentricities, node loads and beam loads of a 3D
// job. A reader sizes its tables from the node, beam and base case counts, looks for its heading,
// takes one row per item and checks for rows beyond the count; the writer sizes the same tables
// and puts out the same lines. ReadBeamLoads3D splits its section into four groups that hand the
// line held from one to the next, so what a group leaves as current line matters to the one after
// it. Rows are filled from index 0, except in NodeSupports, where node 1 stands at index 1.
constexpr std::string_view kSupportsHeading3D =
    "X-direction             Y-direction             Z-direction             PHI-X            "
    "       PHI-Y                   PHI-Z";
constexpr std::string_view kHingeHeading = "HingeCodeI/HingeCodeJ";
constexpr std::string_view kEccentricitiesHeading3D =
    "X-direction Node I, Y-direction Node I, Z-direction Node I;      X-direction Node J, "
    "Y-direction Node J, Z-direction Node J";
constexpr std::string_view kNodalLoadsHeading3D =
    "F X-direction           F Y-direction           F Z-direction           Moment X-direction "
    "     Moment Y-direction      Moment Z-direction";
constexpr std::string_view kDistributedHeading3D =
    "QXI                    QXJ                     QYI                     QYJ              "
    "       QZI                    QZJ               Global/local";
constexpr std::string_view kDistancesKeyword = "DistanceShearCenterToCenterOfGravity";
constexpr std::string_view kPointCountsHeading =
    "NumberX-direction    NumberY-direction   NumberZ-direction";
// Begins with blanks because it is joined on behind the direction name; the reader passes over the
// joined line.
constexpr std::string_view kPointRowsHeading =
    "   BeamNo  XP                     FP                    Global";
constexpr std::array<std::string_view, 3> kDirections{"X-direction", "Y-direction", "Z-direction"};
constexpr std::string_view kPointDistancesKeyword = "Distance to shear centre";
constexpr std::string_view kTemperatureHeading3D =
    "MeanX-axis              GradientY-axis          Gradient Z-axis         Expansioncoefficient";
constexpr std::string_view kArbitraryDistancesHeading =
    "Beam no. Dist. SC--Xaxis  SC--Yaxis  SC--Zaxis";
constexpr int kArbitraryValues = 20;  // ten pairs of place and value

// The fields of the distributed loads: the values and distances for c cases,
// the global flags for c + 1, each with b + 1 beams.
void SizeDistributedLoads(TVerdeeldeStaafBel3D& loads, std::size_t cases, std::size_t beams) {
  loads.resize(cases, beams + 1);
  loads.Global.resize(cases + 1);
  for (auto& flags : loads.Global) flags.resize(beams + 1);
}

void SizeArbitraryLoads(TWilBel3D& loads, std::size_t cases, std::size_t beams) {
  loads.resize(cases);
  for (auto& perCase : loads) {
    for (auto& direction : perCase.Directions) direction.resize(beams);
  }
}

}  // namespace

// ---- &Supports/PrescribedDisplacements ---------------------------------------------------
// By node number: row 0 is not written.

void ReadSupports3D(JobSectionReader& in, Job& job, ProgramState&) {
  JobTextReader& text = in.text();
  in.RepeatPasses([&] {
    // Count and sizing stand ahead of the heading test, so that a section without its heading
    // still gives every node a row.
    const std::size_t nodes = RowsOf(job.NodeCount);
    // Rows the section does not give (its heading lost) are free nodes, not
    // fixed ones: a job without its supports must not compute as if every
    // node were held.
    std::array<double, 6> free;
    free.fill(FreeMarker);
    // The filler goes only into rows that resize adds, so a later pass does not overwrite supports
    // already read. Row 0 belongs to no node.
    job.NodeSupports.resize(nodes + 1, free);
    if (!in.CurrentIs(kSupportsHeading3D)) return;
    for (std::size_t node = 1; node <= nodes; ++node) {
      auto& s = job.NodeSupports[node];
      for (std::size_t k = 0; k < 5; ++k) s[k] = text.ReadReal();
      s[5] = in.ReadRealLine();
    }
    in.RefuseRowsBeyondCount(job.NodeCount);
    in.NextLine();
  });
}

void WriteSupports3D(JobTextWriter& out, Job& job, const ProgramState&) {
  const std::size_t nodes = RowsOf(job.NodeCount);
  job.NodeSupports.resize(nodes + 1);
  out.Line(Indented(2, kSupportsHeading3D));
  for (std::size_t node = 1; node <= nodes; ++node) {
    const auto& s = job.NodeSupports[node];
    out.Line("  " + RealsLine({s[0], s[1], s[2], s[3], s[4], s[5]}));
  }
}

// ---- &KindOfBeamConnections ----------------------------------------------------------------
// The two codes are the first two characters of the row, as they stand.

void ReadHingeCodes3D(JobSectionReader& in, Job& job, ProgramState&) {
  JobTextReader& text = in.text();
  in.RepeatPasses([&] {
    const std::size_t beams = RowsOf(job.BeamCount);
    job.BeamHingeCodes3D.resize(beams + 1);
    if (!in.CurrentIs(kHingeHeading)) return;
    for (std::size_t i = 0; i < beams; ++i) {
      // A section line is no row: the codes would be taken from it and the
      // next section swallowed.
      const std::string row = job3d::FileBytes(in.ReadTableTextLine({}));
      // A row shorter than two characters: the missing codes read as the
      // zero character does, as fixed connections.
      const char codeI = row.size() > 0 ? row[0] : '\0';
      const char codeJ = row.size() > 1 ? row[1] : '\0';
      // A row "S" gives CodeI S and CodeJ V; an empty row gives V for both.
      job.BeamHingeCodes3D[i].CodeI = codeI == '\0' ? 'V' : codeI;
      job.BeamHingeCodes3D[i].CodeJ = codeJ == '\0' ? 'V' : codeJ;
    }
    // The rows stand in column 1 up to the section's end: one more such
    // line is a row beyond the count.
    if (beams > 0) {
      // Only looked at, not taken, since it may be the section's end or the start of the next
      // section.
      const std::string_view next = text.PeekLine();
      const std::string_view trimmed = TrimJobLine(next);
      // Content is tested before next[0] is used, which an empty line does not have. A first byte
      // above 32 means text in column 1, and the cast keeps bytes from 0x80 up from counting as
      // negative. "&End" and the keyword of a section are no rows; anything else in column 1, such
      // as "VV", is one row too many.
      if (!trimmed.empty() && static_cast<unsigned char>(next[0]) > 32 && trimmed != "&End" &&
          in.FindSection(trimmed) == nullptr) {
        throw JobFileError(TextMoreRowsThanCount,
                           FillText(TextMoreRowsThanCount, {std::to_string(job.BeamCount)}),
                           text.LineNumber());
      }
    }
    in.NextLine();
  });
}

void WriteHingeCodes3D(JobTextWriter& out, Job& job, const ProgramState&) {
  const std::size_t beams = RowsOf(job.BeamCount);
  job.BeamHingeCodes3D.resize(beams + 1);
  // Replaced in the job and not only in the line: CharText would put an unset code into the file
  // as a zero character.
  for (TBeamHingeCodes3D& codes : job.BeamHingeCodes3D) {
    if (codes.CodeI == '\0') codes.CodeI = 'V';
    if (codes.CodeJ == '\0') codes.CodeJ = 'V';
  }
  out.Line(Indented(1, kHingeHeading));
  for (std::size_t i = 0; i < beams; ++i) {
    const TBeamHingeCodes3D& codes = job.BeamHingeCodes3D[i];
    out.Line(job3d::CharText(codes.CodeI) + job3d::CharText(codes.CodeJ));
  }
}

// ---- &EccentricConnections -------------------------------------------------------------------

void ReadEccentricities3D(JobSectionReader& in, Job& job, ProgramState&) {
  JobTextReader& text = in.text();
  const std::size_t beams = RowsOf(job.BeamCount);
  // Sized once ahead of the passes, so the table has a row for each beam even when the heading is
  // missing.
  job.BeamEccentricities.resize(beams);
  in.RepeatPasses([&] {
    if (!in.CurrentIs(kEccentricitiesHeading3D)) return;
    // Cleared only once the table is found, then set by any offset that is not exactly 0. A
    // section without the heading leaves the flag alone.
    job.EccentricConnections3D = false;
    for (auto& offsets : job.BeamEccentricities) {
      for (std::size_t k = 0; k < offsets.size(); ++k) {
        offsets[k] = k + 1 < offsets.size() ? text.ReadReal() : in.ReadRealLine();
        if (offsets[k] != 0.0) job.EccentricConnections3D = true;
      }
    }
    in.RefuseRowsBeyondCount(job.BeamCount);
    in.NextLine();
  });
}

void WriteEccentricities3D(JobTextWriter& out, Job& job, const ProgramState&) {
  job.BeamEccentricities.resize(RowsOf(job.BeamCount));
  out.Line(Indented(2, kEccentricitiesHeading3D));
  for (const auto& offsets : job.BeamEccentricities) {
    std::string row = "   ";
    for (const double offset : offsets) {
      row += FormatReal(offset);
      row += "    ";
    }
    out.Line(row);
  }
}

// ---- &NodalLoads -------------------------------------------------------------------------------
// One row per base case (by number - 1); node n's components start at 6 (n - 1).

void ReadNodalLoads3D(JobSectionReader& in, Job& job, ProgramState&) {
  JobTextReader& text = in.text();
  const std::size_t cases = RowsOf(job.BaseCaseCount);
  const std::size_t components = 6 * RowsOf(job.NodeCount);
  // Called before the tables are made, with the number of values they will hold: 2 cases and 3
  // nodes give 3 * 19 = 57.
  CheckTableMemory(static_cast<std::int64_t>((cases + 1) * (components + 1)));
  job.NodalLoads.resize(cases + 1);
  for (auto& row : job.NodalLoads) row.resize(components + 1);
  // Each pass goes through all cases from the first. The test stands at the end, so the first pass
  // is made without asking whether the section has ended.
  do {
    for (std::size_t c = 0; c < cases; ++c) {
      if (!in.FreshRowIs(kNodalLoadsHeading3D)) continue;
      // The answer is read only if the keyword was there. After "N" no rows follow, and the case
      // keeps what its row holds.
      if (!in.FreshRowIs("NodalLoadsAvailable") || !in.ReadYesNoLine()) continue;
      std::vector<double>& row = job.NodalLoads[c];
      // k is the first component of a node: node 2 takes 6 to 11, of which 11 closes the line.
      for (std::size_t k = 0; k < components; k += 6) {
        for (std::size_t j = k; j < k + 5; ++j) row[j] = text.ReadReal();
        row[k + 5] = in.ReadRealLine();
      }
      in.RefuseRowsBeyondCount(job.NodeCount);
    }
    in.NextLine();
  } while (!in.SectionEnded());
}

void WriteNodalLoads3D(JobTextWriter& out, Job& job, const ProgramState&) {
  const std::size_t cases = RowsOf(job.BaseCaseCount);
  const std::size_t components = 6 * RowsOf(job.NodeCount);
  job.NodalLoads.resize(cases + 1);
  for (auto& row : job.NodalLoads) row.resize(components + 1);
  for (std::size_t c = 0; c < cases; ++c) {
    const std::vector<double>& row = job.NodalLoads[c];
    bool available = false;
    // A case counts as loaded when one component is not 0, and the search ends there. An unloaded
    // case is written as three lines: heading, keyword and "N".
    for (std::size_t k = 0; k < components && !available; ++k) available = row[k] != 0.0;
    out.Line(Indented(2, kNodalLoadsHeading3D));
    out.Line("  NodalLoadsAvailable");
    out.Line(FlagLine(3, available));
    if (!available) continue;
    for (std::size_t k = 0; k < components; k += 6) {
      std::string line = "  ";
      for (std::size_t j = k; j < k + 6; ++j) {
        line += FormatReal(row[j]);
        line += ' ';
      }
      out.Line(line);
    }
  }
}

// ---- &BeamLoads --------------------------------------------------------------------------------
// Four groups in fixed order. After the distributed and the arbitrary group a
// line that did not match the group's last keyword is the next current line
// (the next group is tested against it); otherwise the next line is read.

namespace {

// Starts with "DistributedLoads" held and ends with the line that ReadBeamLoads3D tests for
// "PointLoads". A loaded case is its number line, the heading, the keyword with its answer, one
// row per beam and the table of shear centre distances.
void ReadDistributedGroup(JobSectionReader& in, Job& job, std::size_t cases, std::size_t beams) {
  JobTextReader& text = in.text();
  TVerdeeldeStaafBel3D& loads = job.DistLoads3D;
  // Ten values are read per beam: six loads, the flag and three distances.
  CheckTableMemory(static_cast<std::int64_t>((cases + 1) * (beams + 1) * 10));
  SizeDistributedLoads(loads, cases, beams);
  // Tells whether the line held is still to be tested by the next group. With no cases it stays
  // false, and NextLine moves on from the group's own keyword.
  bool lineHeld = false;
  for (std::size_t c = 0; c < cases; ++c) {
    // True until the case has used up its last line, which is the answer "N" or the end of the
    // distance table. Only the last case counts. If it ends on "N", NextLine fetches the keyword
    // of the next group; if it ends on a line that did not match, that line may itself be the
    // keyword, and reading on would lose it.
    lineHeld = true;
    text.ReadLine();  // "BaseLoad no.  " and the case number, not compared
    if (!in.FreshRowIs(TrimJobLine(kDistributedHeading3D))) continue;
    if (!in.FreshRowIs("DistributedLoadsAvailable")) continue;
    if (!in.ReadYesNoLine()) {
      lineHeld = false;
      continue;
    }
    for (std::size_t i = 0; i < beams; ++i) {
      loads.LoadX[c][i][0] = text.ReadReal();
      loads.LoadX[c][i][1] = text.ReadReal();
      loads.LoadY[c][i][0] = text.ReadReal();
      loads.LoadY[c][i][1] = text.ReadReal();
      loads.LoadZ[c][i][0] = text.ReadReal();
      loads.LoadZ[c][i][1] = text.ReadReal();
      loads.Global[c][i] = in.ReadOneZeroLine();
    }
    in.RefuseRowsBeyondCount(job.BeamCount);
    if (!in.FreshLineIs(kDistancesKeyword)) continue;
    lineHeld = false;
    for (std::size_t i = 0; i < beams; ++i) {
      loads.ShearCentreDistX[c][i] = text.ReadReal();
      loads.ShearCentreDistY[c][i] = text.ReadReal();
      loads.ShearCentreDistZ[c][i] = in.ReadRealLine();
    }
    in.RefuseRowsBeyondCount(job.BeamCount);
  }
  if (!lineHeld) in.NextLine();
}

void ReadPointGroup(JobSectionReader& in, Job& job, std::size_t cases) {
  JobTextReader& text = in.text();
  // assign and not resize: counts of an earlier reading are dropped, so a section without the
  // count table gives no point loads.
  job.PointLoadCounts3D.assign(cases, {0, 0, 0});
  if (cases > 0 ? in.FreshRowIs(kPointCountsHeading) : in.FreshLineIs(kPointCountsHeading)) {
    // Summed in 64 bits, because two counts of 2000000000 already pass what an int32_t holds.
    std::int64_t total = 0;
    // Taken before the counts, as the reader has moved on by the time the total is known.
    const int line = text.LineNumber();
    for (auto& counts : job.PointLoadCounts3D) {
      for (std::int32_t& count : counts) {
        count = in.ReadCount();
        total += count;
      }
      text.SkipLine();
    }
    // Every point load takes a row of its own.
    in.CheckItemsFit(total, line);
  }
  job.PointLoads3D.resize(cases);
  for (std::size_t c = 0; c < cases; ++c) {
    for (std::size_t d = 0; d < kDirections.size(); ++d) {
      job.PointLoads3D[c][d].resize(RowsOf(job.PointLoadCounts3D[c][d]));
    }
  }
  // One block per case and direction, also for a count of 0. Counts 2 0 1 give an X block with two
  // rows, a Y block without rows and a Z block with one, each under its own direction line.
  for (std::size_t c = 0; c < cases; ++c) {
    for (std::vector<TPuntBel3D>& loads : job.PointLoads3D[c]) {
      text.ReadLine();  // the direction line, not compared
      for (TPuntBel3D& load : loads) {
        load.Beam = text.ReadInt();
        load.XP = text.ReadReal();
        load.FP = text.ReadReal();
        load.Global = in.ReadOneZeroLine();
      }
      in.RefuseRowsBeyondCount(static_cast<std::int64_t>(loads.size()));
      if (in.FreshLineIs(kPointDistancesKeyword)) {
        for (TPuntBel3D& load : loads) load.ShearCentreDistance = in.ReadRealLine();
        in.RefuseRowsBeyondCount(static_cast<std::int64_t>(loads.size()));
        text.SkipLine();  // the line of one blank
      }
    }
  }
  in.NextLine();
}

void ReadTemperatureGroup(JobSectionReader& in, Job& job, std::size_t cases, std::size_t beams) {
  JobTextReader& text = in.text();
  // The answer governs the whole group: after "N" there is neither a case line nor a table, and
  // TempLoads3D is left as it is.
  if (in.FreshLineIs("TemperatureLoadsEntered")) {
    job.TempLoadsEntered3D = in.ReadYesNoLine();
    if (job.TempLoadsEntered3D) {
      CheckTableMemory(static_cast<std::int64_t>((cases + 1) * (beams + 1) * 4));
      job.TempLoads3D.resize(cases + 1);
      for (auto& perCase : job.TempLoads3D) perCase.resize(beams + 1);
      for (std::size_t c = 0; c < cases; ++c) {
        text.ReadLine();  // "Load no. " and the case number, not compared
        if (!in.FreshRowIs(kTemperatureHeading3D)) continue;
        for (std::size_t i = 0; i < beams; ++i) {
          TTempBel3DValues& t = job.TempLoads3D[c][i];
          t.MeanX = text.ReadReal();
          t.GradientY = text.ReadReal();
          t.GradientZ = text.ReadReal();
          t.Expansion = in.ReadRealLine();
        }
        in.RefuseRowsBeyondCount(job.BeamCount);
      }
    }
  }
  // Reads on whatever was found, unlike the distributed and arbitrary groups, which may end on a
  // line that is still to be tested.
  in.NextLine();
}

// Only a group that ended on the shear-centre table of its last case reads
// the line after it. Otherwise the line held (the keyword "Entered" or
// "Available" whose answer ended the group, or a line that is not the
// keyword) stays the current line: it may be the section's "&End" or the
// keyword of a group that follows in a hand-made order.
void ReadArbitraryGroup(JobSectionReader& in, Job& job, std::size_t cases, std::size_t beams) {
  JobTextReader& text = in.text();
  bool endedOnTable = false;
  if (in.FreshLineIs("ArbitrayBeamLoadsEntered")) {
    job.ArbitraryLoadsEntered3D = in.ReadYesNoLine();
    if (job.ArbitraryLoadsEntered3D) {
      CheckTableMemory(static_cast<std::int64_t>(cases * beams * 3 * 23));
      SizeArbitraryLoads(job.ArbitraryLoads3D, cases, beams);
      for (std::size_t c = 0; c < cases; ++c) {
        // Each case starts this anew: with two cases, a distance table in the first and "N" in the
        // second leave it false.
        endedOnTable = false;
        text.ReadLine();  // "BaseLoad no. " and the case number, not compared
        if (!in.FreshRowIs("ArbitrayBeamLoadsAvailable")) continue;
        if (!in.ReadYesNoLine()) continue;
        auto& directions = job.ArbitraryLoads3D[c].Directions;
        for (std::size_t i = 0; i < beams; ++i) {
          text.ReadLine();  // "Beam no. " and the beam number, not compared
          // One line per direction, first the ten pairs and then the flag, which closes the line.
          for (auto& direction : directions) {
            WilStaafBelTypN3D& load = direction[i];
            for (int k = 0; k < kArbitraryValues; ++k) load.Points[k] = text.ReadReal();
            load.Global = in.ReadOneZeroLine();
          }
        }
        in.RefuseRowsBeyondCount(job.BeamCount);
        if (!in.FreshLineIs(kArbitraryDistancesHeading)) continue;
        for (std::size_t i = 0; i < beams; ++i) {
          directions[0][i].ShearCentreDistance = text.ReadReal();
          directions[1][i].ShearCentreDistance = text.ReadReal();
          directions[2][i].ShearCentreDistance = in.ReadRealLine();
        }
        in.RefuseRowsBeyondCount(job.BeamCount);
        endedOnTable = true;
      }
    }
  }
  if (endedOnTable) in.NextLine();
}

}  // namespace

void ReadBeamLoads3D(JobSectionReader& in, Job& job, ProgramState&) {
  // There is no else between the tests: a group normally leaves the keyword of the next one held,
  // so a file in the written order is done in one pass. In another order, a group whose test has
  // gone by is met in a later pass.
  in.RepeatPasses([&] {
    const std::size_t cases = RowsOf(job.BaseCaseCount);
    const std::size_t beams = RowsOf(job.BeamCount);
    if (in.CurrentIs("DistributedLoads")) ReadDistributedGroup(in, job, cases, beams);
    if (in.CurrentIs("PointLoads")) ReadPointGroup(in, job, cases);
    if (in.CurrentIs("TemperatureLoads")) ReadTemperatureGroup(in, job, cases, beams);
    if (in.CurrentIs("ArbitrayBeamLoads")) ReadArbitraryGroup(in, job, cases, beams);
  });
}

namespace {

void WriteDistributedGroup(JobTextWriter& out, Job& job, std::size_t cases, std::size_t beams) {
  TVerdeeldeStaafBel3D& loads = job.DistLoads3D;
  SizeDistributedLoads(loads, cases, beams);
  out.Line(" DistributedLoads");
  for (std::size_t c = 0; c < cases; ++c) {
    // Only the six load values decide. A case with none is written as "N", and its flags and
    // distances are then left out as well.
    bool available = false;
    for (std::size_t i = 0; i < beams && !available; ++i) {
      available = loads.LoadX[c][i][0] != 0.0 || loads.LoadX[c][i][1] != 0.0 ||
                  loads.LoadY[c][i][0] != 0.0 || loads.LoadY[c][i][1] != 0.0 ||
                  loads.LoadZ[c][i][0] != 0.0 || loads.LoadZ[c][i][1] != 0.0;
    }
    out.Line("  BaseLoad no.  " + FormatInt(static_cast<long long>(c + 1)));
    out.Line(Indented(3, kDistributedHeading3D));
    out.Line("  DistributedLoadsAvailable");
    out.Line(FlagLine(3, available));
    if (!available) continue;
    for (std::size_t i = 0; i < beams; ++i) {
      out.Line("  " +
               RealsLine({loads.LoadX[c][i][0], loads.LoadX[c][i][1], loads.LoadY[c][i][0],
                          loads.LoadY[c][i][1], loads.LoadZ[c][i][0], loads.LoadZ[c][i][1]}) +
               " " + OneZero(loads.Global[c][i]));
    }
    out.Line(Indented(2, kDistancesKeyword));
    for (std::size_t i = 0; i < beams; ++i) {
      out.Line("  " + RealsLine({loads.ShearCentreDistX[c][i], loads.ShearCentreDistY[c][i],
                                 loads.ShearCentreDistZ[c][i]}));
    }
  }
}

// The counts rule over the lists: a list longer than its count is cut and a shorter one is filled
// up with default loads, so that the rows agree with the count table.
void WritePointGroup(JobTextWriter& out, Job& job, std::size_t cases) {
  job.PointLoadCounts3D.resize(cases);
  job.PointLoads3D.resize(cases);
  out.Line(" PointLoads");
  out.Line(Indented(1, kPointCountsHeading));
  for (std::size_t c = 0; c < cases; ++c) {
    const auto& counts = job.PointLoadCounts3D[c];
    for (std::size_t d = 0; d < kDirections.size(); ++d) {
      job.PointLoads3D[c][d].resize(RowsOf(counts[d]));
    }
    out.Line("    " + FormatInt(counts[0]) + Blanks(19) + FormatInt(counts[1]) + Blanks(19) +
             FormatInt(counts[2]));
  }
  for (std::size_t c = 0; c < cases; ++c) {
    for (std::size_t d = 0; d < kDirections.size(); ++d) {
      const std::vector<TPuntBel3D>& loads = job.PointLoads3D[c][d];
      out.Line("  " + std::string(kDirections[d]) + std::string(kPointRowsHeading));
      for (const TPuntBel3D& load : loads) {
        out.Line(Blanks(15) + FormatInt(load.Beam) + Blanks(5) + FormatReal(load.XP) + " " +
                 FormatReal(load.FP) + " " + OneZero(load.Global));
      }
      // Written when there are no loads as well, because ReadPointGroup looks for it in each
      // block.
      out.Line(Indented(2, kPointDistancesKeyword));
      for (const TPuntBel3D& load : loads) out.Line(FormatReal(load.ShearCentreDistance));
      // Ends the block; the reader skips this line without looking at it.
      out.Line(" ");
    }
  }
}

// Has no question per case: once loads are entered, each case gets its heading and a row per beam,
// zeros included. With "N" the tables are neither sized nor written.
void WriteTemperatureGroup(JobTextWriter& out, Job& job, std::size_t cases, std::size_t beams) {
  out.Line(" TemperatureLoads");
  out.Line("  TemperatureLoadsEntered");
  out.Line(FlagLine(3, job.TempLoadsEntered3D));
  if (!job.TempLoadsEntered3D) return;
  job.TempLoads3D.resize(cases + 1);
  for (auto& perCase : job.TempLoads3D) perCase.resize(beams + 1);
  for (std::size_t c = 0; c < cases; ++c) {
    out.Line("  Load no. " + FormatInt(static_cast<long long>(c + 1)));
    out.Line(Indented(2, kTemperatureHeading3D));
    for (std::size_t i = 0; i < beams; ++i) {
      const TTempBel3DValues& t = job.TempLoads3D[c][i];
      out.Line("  " + RealsLine({t.MeanX, t.GradientY, t.GradientZ, t.Expansion}));
    }
  }
}

// A beam takes its number line and then one line per direction. ReadArbitraryGroup relies on this
// order, as it compares none of these lines.
void WriteArbitraryGroup(JobTextWriter& out, Job& job, std::size_t cases, std::size_t beams) {
  out.Line(" ArbitrayBeamLoads");
  out.Line("  ArbitrayBeamLoadsEntered");
  out.Line(FlagLine(3, job.ArbitraryLoadsEntered3D));
  if (!job.ArbitraryLoadsEntered3D) return;
  SizeArbitraryLoads(job.ArbitraryLoads3D, cases, beams);
  for (std::size_t c = 0; c < cases; ++c) {
    const auto& directions = job.ArbitraryLoads3D[c].Directions;
    bool available = false;
    // Looks for one place or value that is not 0. Once it is found, the inner loops end at once
    // for the directions left.
    for (const auto& direction : directions) {
      for (std::size_t i = 0; i < beams && !available; ++i) {
        for (int k = 0; k < kArbitraryValues && !available; ++k) {
          available = direction[i].Points[k] != 0.0;
        }
      }
    }
    out.Line("   BaseLoad no. " + FormatInt(static_cast<long long>(c + 1)));
    out.Line("  ArbitrayBeamLoadsAvailable");
    out.Line(FlagLine(3, available));
    if (!available) continue;
    for (std::size_t i = 0; i < beams; ++i) {
      out.Line("   Beam no. " + FormatInt(static_cast<long long>(i + 1)));
      for (const auto& direction : directions) {
        const WilStaafBelTypN3D& load = direction[i];
        std::string line;
        line.reserve(kArbitraryValues * 27 + 1);
        for (int k = 0; k < kArbitraryValues; ++k) {
          line += "   ";
          line += FormatReal(load.Points[k]);
          line += ' ';
        }
        line += OneZero(load.Global);
        out.Line(line);
      }
    }
    // The distances follow after all beams, in a table of their own with the three directions side
    // by side.
    out.Line(Indented(3, kArbitraryDistancesHeading));
    for (std::size_t i = 0; i < beams; ++i) {
      out.Line(
          RealsLine({directions[0][i].ShearCentreDistance, directions[1][i].ShearCentreDistance,
                     directions[2][i].ShearCentreDistance}));
    }
  }
}

}  // namespace

void WriteBeamLoads3D(JobTextWriter& out, Job& job, const ProgramState&) {
  const std::size_t cases = RowsOf(job.BaseCaseCount);
  const std::size_t beams = RowsOf(job.BeamCount);
  // The order is that of the tests in ReadBeamLoads3D. The groups bring tables of the job to the
  // counts on the way, down as well as up, so writing can change the job.
  WriteDistributedGroup(out, job, cases, beams);
  WritePointGroup(out, job, cases);
  WriteTemperatureGroup(out, job, cases, beams);
  WriteArbitraryGroup(out, job, cases, beams);
}

}  // namespace quorv
