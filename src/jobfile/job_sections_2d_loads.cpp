// "&Supports/PrescribedDisplacements", "&KindOfBeamConnections",
// "&EccentricConnections", "&NodalLoads" and "&BeamLoads" of the 2D job file.
#include <initializer_list>
#include <string>
#include <vector>

#include "jobfile/job_sections_2d.h"
#include "model/number_format.h"

namespace quorv {

namespace {

// Headings as they are written, indent included; the readers compare them trimmed.
constexpr std::string_view kSupportsHeading =
    "  DeltaX                  DeltaY                  DeltaPhi                RollAngle";
constexpr std::string_view kEndConnectionsHeading =
    "  NodeI: FlexuralStiff           AxialStiff              NodeJ: FlexuralStiff           "
    "AxialStiff";
constexpr std::string_view kEccentricitiesHeading =
    "  X-direction Node I,        Y-direction Node I;        X-direction Node J,        "
    "Y-direction Node J";
constexpr std::string_view kNodalLoadsHeading =
    "  F-Xaxis                 F-Yaxis                 Moment";

constexpr std::string_view kCountsHeading =
    "   Moment   Triangular  Point  Distributed Block Temperature";
constexpr std::string_view kMomentHeading = "  Beam no. Distance                Size";
constexpr std::string_view kTriangularHeading =
    "  Beam no. Distance                Angle                   Size";
// Point loads have the same four columns as triangular loads, so an edit to the triangular heading
// also changes what is written and expected for point loads.
constexpr std::string_view kPointHeading = kTriangularHeading;
constexpr std::string_view kDistributedHeading =
    "  Beam no. Angle                    SizeI                  SizeJ";
constexpr std::string_view kBlockHeading =
    "  Beam no. Angle             DistanceLeft            DistanceRight           SizeLeft"
    "                SizeRight";
constexpr std::string_view kTemperatureHeading =
    "  Beam no.  MeanTempRise            TempGradient            ExpansionCoeffient";
// The columns are Global, Angle and ten XCoord/Value pairs. Global is an integer flag kept apart;
// the other 21 go to slots 1 to 21 of a beam's Points entry.
constexpr std::string_view kArbitraryHeading =
    "  Global  Angle                   XCoord1                 Value1                  XCoord2"
    "                 Value2                  XCoord3                 Value3                  "
    "XCoord4                 Value4                  XCoord5                Value5            "
    "       XCoord6                 Value6                  XCoord7                  Value7   "
    "              XCoord8                 Value8                  XCoord9                 "
    "Value9                  XCoord10                Value10";

void WriteYesNo(JobTextWriter& out, int indent, bool flag) {
  out.Line(Blanks(indent) + YesNo(flag));
}

// The reals of a row, each after one blank.
void AppendReals(std::string& row, std::initializer_list<double> values) {
  for (const double value : values) {
    row += ' ';
    row += FormatReal(value);
  }
}

// A case beyond the end of the counts table has no loads, so callers may ask for any case index
// without sizing the table first.
std::int32_t CountOf(const TBereik& counts, std::size_t caseIndex) {
  return caseIndex < counts.size() ? counts[caseIndex] : 0;
}

// A group that starts at the current line `title`: its heading is compared
// on a fresh line and only a matching heading has the group read. With
// `rows` (the count that sizes its table) above 0 the file may not end
// before the heading.
template <typename Body>
void ReadGroup(JobSectionReader& in, std::string_view title, std::string_view heading,
               std::size_t rows, Body body) {
  // When the title is not the current line nothing is read, so the same line is still there for
  // the next group to test.
  if (!in.CurrentIs(title)) return;
  const std::string_view trimmed = TrimJobLine(heading);
  if (rows > 0 ? in.FreshRowIs(trimmed) : in.FreshLineIs(trimmed)) body();
  // The body stops on the last line it read, so this step makes the following title current. It
  // also runs after a heading that did not match, when the body was left out.
  in.NextLine();
}

}  // namespace

// ---- &Supports/PrescribedDisplacements ---------------------------------------------------
// NodeRollSupport is kept by number - 1, NodeSupports and NodeRollAngle by number.

void ReadSupports2D(JobSectionReader& in, Job& job, ProgramState&) {
  JobTextReader& text = in.text();
  in.RepeatPasses([&] {
    const std::size_t nodes = RowsOf(job.NodeCount);
    if (in.CurrentIs("IsThisNodeRollSupport")) {
      // Both index bases fit in nodes + 1 entries. With 3 nodes the switches fill 0 to 2 and leave
      // entry 3 spare, while the supports below fill 1 to 3 and leave entry 0 unused.
      job.NodeRollSupport.resize(nodes + 1);
      for (std::size_t i = 0; i < nodes; ++i) job.NodeRollSupport[i] = in.ReadYesNoLine();
      // A switch line after the last node's is a row beyond the count.
      in.RefuseRowsBeyondCount(job.NodeCount, {"Y", "N"});
      in.NextLine();
    }
    ReadGroup(in, "SupportsValues", kSupportsHeading, nodes, [&] {
      job.NodeSupports.resize(nodes + 1);
      job.NodeRollAngle.resize(nodes + 1);
      for (std::size_t node = 1; node <= nodes; ++node) {
        // The three values are DeltaX, DeltaY and DeltaPhi in heading order. The last value of a
        // row goes through ReadRealLine, here and in the other tables, because it also closes the
        // row.
        for (int k = 0; k < 3; ++k) job.NodeSupports[node][k] = text.ReadReal();
        job.NodeRollAngle[node] = in.ReadRealLine();
      }
      in.RefuseRowsBeyondCount(job.NodeCount);
    });
  });
}

// Brings the three tables to the node count before writing, which is why the job is not const: the
// loops index every node, also when a table was shorter. Switches are taken from index 0 and
// support rows from index 1, as the reader stores them.
void WriteSupports2D(JobTextWriter& out, Job& job, const ProgramState&) {
  const std::size_t nodes = RowsOf(job.NodeCount);
  job.NodeRollSupport.resize(nodes + 1);
  job.NodeRollAngle.resize(nodes + 1);
  job.NodeSupports.resize(nodes + 1);
  out.Line("  IsThisNodeRollSupport");
  for (std::size_t i = 0; i < nodes; ++i) WriteYesNo(out, 3, job.NodeRollSupport[i]);
  out.Line("  SupportsValues");
  out.Line(kSupportsHeading);
  for (std::size_t node = 1; node <= nodes; ++node) {
    const auto& s = job.NodeSupports[node];
    std::string row = "  " + FormatReal(s[0]);
    AppendReals(row, {s[1], s[2], job.NodeRollAngle[node]});
    out.Line(row);
  }
}

// ---- &KindOfBeamConnections ----------------------------------------------------------------

void ReadBeamEndConnections2D(JobSectionReader& in, Job& job, ProgramState&) {
  JobTextReader& text = in.text();
  in.RepeatPasses([&] {
    // The return ends this pass only. The section has no title line of its own, so its heading is
    // what marks the start of the table.
    if (!in.CurrentIs(TrimJobLine(kEndConnectionsHeading))) return;
    const std::size_t beams = RowsOf(job.BeamCount);
    // Beam n is kept at n - 1, and the last of the beams + 1 entries stays spare.
    job.BeamEndStiffness2D.resize(beams + 1);
    for (std::size_t i = 0; i < beams; ++i) {
      TBeamEndStiffness2D& ends = job.BeamEndStiffness2D[i];
      ends.FlexuralI = text.ReadReal();
      ends.AxialI = text.ReadReal();
      ends.FlexuralJ = text.ReadReal();
      ends.AxialJ = in.ReadRealLine();
    }
    in.RefuseRowsBeyondCount(job.BeamCount);
    in.NextLine();
  });
}

void WriteBeamEndConnections2D(JobTextWriter& out, Job& job, const ProgramState&) {
  const std::size_t beams = RowsOf(job.BeamCount);
  job.BeamEndStiffness2D.resize(beams + 1);
  out.Line(kEndConnectionsHeading);
  for (std::size_t i = 0; i < beams; ++i) {
    const TBeamEndStiffness2D& ends = job.BeamEndStiffness2D[i];
    out.Line(Blanks(9) + FormatReal(ends.FlexuralI) + " " + FormatReal(ends.AxialI) + Blanks(8) +
             FormatReal(ends.FlexuralJ) + " " + FormatReal(ends.AxialJ));
  }
}

// ---- &EccentricConnections -------------------------------------------------------------------

void ReadEccentricities2D(JobSectionReader& in, Job& job, ProgramState&) {
  JobTextReader& text = in.text();
  in.RepeatPasses([&] {
    if (!in.CurrentIs(TrimJobLine(kEccentricitiesHeading))) return;
    const std::size_t beams = RowsOf(job.BeamCount);
    job.BeamEccentricities.resize(beams + 1);
    // The flag is derived from the table and not stored in the file. It is cleared before the rows
    // are read, so a table of zeros turns it off even if it was on; a single nonzero offset of one
    // beam, say 0, 0, 0, 0.1, turns it on.
    job.EccentricConnectionsPresent = false;
    for (std::size_t i = 0; i < beams; ++i) {
      auto& offsets = job.BeamEccentricities[i];
      for (int k = 0; k < 4; ++k) {
        offsets[k] = k < 3 ? text.ReadReal() : in.ReadRealLine();
        if (offsets[k] != 0.0) job.EccentricConnectionsPresent = true;
      }
    }
    in.RefuseRowsBeyondCount(job.BeamCount);
    in.NextLine();
  });
}

// Writes four offsets per beam after sizing the table to the beam count.
// EccentricConnectionsPresent is neither consulted nor written, so rows of zeros appear in the
// file too.
void WriteEccentricities2D(JobTextWriter& out, Job& job, const ProgramState&) {
  const std::size_t beams = RowsOf(job.BeamCount);
  job.BeamEccentricities.resize(beams + 1);
  out.Line(kEccentricitiesHeading);
  for (std::size_t i = 0; i < beams; ++i) {
    std::string row = "   ";
    for (int k = 0; k < 4; ++k) {
      row += FormatReal(job.BeamEccentricities[i][k]);
      row += "    ";
    }
    out.Line(row);
  }
}

// ---- &NodalLoads -------------------------------------------------------------------------------
// One row per base case (by number - 1); node n's components start at 3 (n - 1).

void ReadNodalLoads2D(JobSectionReader& in, Job& job, ProgramState&) {
  JobTextReader& text = in.text();
  in.RepeatPasses([&] {
    if (!in.CurrentIs(TrimJobLine(kNodalLoadsHeading))) return;
    const std::size_t cases = RowsOf(job.BaseCaseCount);
    // With 2 cases and 4 nodes there are 12 components per case, and the check below asks for 2 *
    // 4 = 8 rows. Both checks come before the first resize, so counts they refuse do not get as
    // far as sizing the tables.
    const std::size_t components = 3 * RowsOf(job.NodeCount);
    // A row per node and case follows the heading.
    in.CheckItemsFit(static_cast<std::int64_t>(cases * RowsOf(job.NodeCount)),
                     text.LineNumber() - 1);
    // The multiplication comes before the division, so rounding down happens once: 2 cases and 4
    // nodes give 3 * 13 * 9 / 8 = 43. Computing 9 / 8 first would give 1 in integer arithmetic and
    // drop the extra eighth.
    CheckTableMemory(static_cast<std::int64_t>((cases + 1) * (components + 1) * 9 / 8));
    job.NodalLoads.resize(cases + 1);
    job.NodalLoadsPresent.resize(cases + 1);
    for (std::size_t c = 0; c <= cases; ++c) {
      // Resizing keeps values already present and fills new entries with zero, so a case whose
      // "BaseLoad" line is missing still has a full row. The presence flags below are cleared
      // instead of kept.
      job.NodalLoads[c].resize(components + 1);
      // The file holds no presence; the support count recounts the loads.
      job.NodalLoadsPresent[c].assign(components + 1, false);
    }
    for (std::size_t c = 0; c < cases; ++c) {
      // One fresh line is taken per case. If it is something else the case is passed over and the
      // next case tests the line after it.
      if (!in.FreshRowIs("BaseLoad")) continue;
      std::vector<double>& row = job.NodalLoads[c];
      // k is the first component of a node: node 1 uses 0 to 2, node 2 uses 3 to 5. The spare
      // entry at the end of the row is not filled.
      for (std::size_t k = 0; k < components; k += 3) {
        row[k] = text.ReadReal();
        row[k + 1] = text.ReadReal();
        row[k + 2] = in.ReadRealLine();
      }
      // The check stands inside the case loop because the node count limits the rows of each case,
      // not of the table as a whole.
      in.RefuseRowsBeyondCount(job.NodeCount);
    }
    in.NextLine();
  });
}

// Writes the full table, a "BaseLoad" line and a row per node for each case, zeros included, since
// the reader expects a row for every node. The presence flags are not touched.
void WriteNodalLoads2D(JobTextWriter& out, Job& job, const ProgramState&) {
  const std::size_t cases = RowsOf(job.BaseCaseCount);
  const std::size_t components = 3 * RowsOf(job.NodeCount);
  job.NodalLoads.resize(cases + 1);
  // This also resizes the spare row after the last case, so every row has the same length.
  for (auto& row : job.NodalLoads) row.resize(components + 1);
  out.Line(kNodalLoadsHeading);
  for (std::size_t c = 0; c < cases; ++c) {
    out.Line("  BaseLoad");
    const std::vector<double>& row = job.NodalLoads[c];
    for (std::size_t k = 0; k < components; k += 3) {
      std::string line = "  ";
      for (std::size_t j = k; j < k + 3; ++j) {
        line += FormatReal(row[j]);
        line += ' ';
      }
      out.Line(line);
    }
  }
}

// ---- &BeamLoads --------------------------------------------------------------------------------
// Six groups in fixed order, each with a "BaseLoad" line per case. The counts
// group sizes the lists of the other groups and therefore comes first.

namespace {

// Reads the rows of one kind of beam load for every case, after its group's
// heading matched: `count` of a case is the number of loads, `read` reads load
// k of case c. Returns with the group's last line read. A load beyond a
// case's count is refused: the writer never writes one.
template <typename Size, typename Read>
void ReadLoadGroup(JobSectionReader& in, const TBereik& counts, std::size_t cases, Size size,
                   Read read) {
  // Every case's lists get their count + 1 entries, also a case whose
  // "BaseLoad" line is missing, so that no list is shorter than its count.
  for (std::size_t c = 0; c < cases; ++c) size(c, RowsOf(CountOf(counts, c)));
  // Sizing was finished for all cases in the loop above, so passing over a case here still leaves
  // its lists long enough for code that goes by the counts.
  for (std::size_t c = 0; c < cases; ++c) {
    if (!in.FreshRowIs("BaseLoad")) continue;
    const std::size_t count = RowsOf(CountOf(counts, c));
    // Each call must consume its load completely, label and flag lines included, because the next
    // call, or the check for surplus rows, continues from where it stopped.
    for (std::size_t k = 0; k < count; ++k) read(c, k);
    // The label lines that open a load of the labelled kinds, as the writer
    // writes them (typos included).
    in.RefuseRowsBeyondCount(static_cast<std::int64_t>(count),
                             {"AngleGlobal (Y/N)", "GlobalAngle (Y/N)", "AngleGlobal Y/N)"});
  }
}

// A label line and a flag line before the values of a triangular, point,
// distributed or block load. Only the triangular label is compared: the other
// labels were written with typos and read back unchecked. Returns false when
// a compared label does not match; the load is then passed over.
bool ReadLoadLabelAndFlag(JobSectionReader& in, bool compareLabel, bool& global) {
  if (compareLabel) {
    // On a mismatch the flag line has not been read and `global` keeps the caller's value, so the
    // caller must not store anything for this load.
    if (!in.FreshRowIs("AngleGlobal (Y/N)")) return false;
  } else {
    // The line is consumed whatever it says. With compareLabel false the function therefore always
    // returns true.
    in.text().ReadLine();
  }
  global = in.ReadYesNoLine();
  return true;
}

void ReadBeamLoadCounts(JobSectionReader& in, Job& job, std::size_t cases) {
  // The sum runs over all kinds and cases and is 64 bits wide, as 32-bit counts added together
  // could overflow. Two cases with 3 moment and 2 point loads each bring it to 5 after the first
  // case and 10 after the second.
  std::int64_t total = 0;
  for (std::size_t c = 0; c < cases; ++c) {
    // A case without its "BaseLoad" line adds nothing to the total and keeps the counts it already
    // had. The lists must have been sized for all cases by the caller, since counts are stored by
    // index.
    if (!in.FreshRowIs("BaseLoad")) continue;
    // The order is that of the columns in the counts heading and of the row the writer produces;
    // changing it would assign counts to the wrong kind of load.
    TBereik* counts[] = {&job.MomentLoadCounts, &job.TriangularLoadCounts,
                         &job.PointLoadCounts,  &job.DistributedLoadCounts,
                         &job.BlockLoadCounts,  &job.TemperatureLoadCounts};
    for (TBereik* list : counts) {
      const std::int32_t count = in.ReadCount();
      (*list)[c] = count;
      // Every load of every case has its rows after this group.
      total += count;
      // Checking after every count, not once at the end, stops at the first count that is too
      // large, before any load list is sized from it.
      in.CheckItemsFit(total, in.text().TokenLine());
    }
    // The six counts share one line; moving past it lets the next case look for its "BaseLoad" on
    // a new line.
    in.text().SkipLine();
  }
}

// One group of the section: its title and heading, then per case a
// "BaseLoad" line followed by the lines of each of its `count` loads.
template <typename Count, typename Lines>
void WriteLoadGroup(JobTextWriter& out, std::string_view title, std::string_view heading,
                    std::size_t cases, Count count, Lines lines) {
  // The "BaseLoad" line is written for a case without loads too, because the reader asks for one
  // per case and would otherwise take the next case's line for this one. `count` is asked once per
  // case, and `lines` must write the whole load.
  out.Line(title);
  out.Line(heading);
  for (std::size_t c = 0; c < cases; ++c) {
    out.Line("  BaseLoad");
    for (std::size_t k = 0, n = count(c); k < n; ++k) lines(c, k);
  }
}

// The label is written exactly as passed, so its indent, if it has one, belongs to the text
// itself.
void WriteLabelAndFlag(JobTextWriter& out, std::string_view label, bool global) {
  out.Line(label);
  WriteYesNo(out, 4, global);
}

}  // namespace

void ReadBeamLoads2D(JobSectionReader& in, Job& job, ProgramState&) {
  JobTextReader& text = in.text();
  // The count lists are sized before the passes start, so the counts group can store by case index
  // and the load groups find an entry for every case.
  const std::size_t cases = RowsOf(job.BaseCaseCount);
  for (TBereik* counts :
       {&job.MomentLoadCounts, &job.TriangularLoadCounts, &job.PointLoadCounts,
        &job.DistributedLoadCounts, &job.BlockLoadCounts, &job.TemperatureLoadCounts}) {
    counts->resize(cases + 1);
  }

  // Each group that is read leaves the next title current, so one pass can run through all groups
  // in file order. An absent group leaves the line alone for the next test. A title that comes
  // earlier in the file than this order expects can only be met by another pass.
  in.RepeatPasses([&] {
    ReadGroup(in, "Number of types of beam loads present", kCountsHeading, cases,
              [&] { ReadBeamLoadCounts(in, job, cases); });
    ReadGroup(in, "MomentLoads per baseload", kMomentHeading, cases, [&] {
      job.MomentLoads.resize(cases + 1);
      ReadLoadGroup(
          in, job.MomentLoadCounts, cases,
          [&](std::size_t c, std::size_t count) { job.MomentLoads[c].resize(count + 1); },
          [&](std::size_t c, std::size_t k) {
            TStaafMomentBelasting& loads = job.MomentLoads[c];
            loads.Beam[k] = in.ReadNumber16();
            loads.Distance[k] = text.ReadReal();
            loads.Size[k] = in.ReadRealLine();
            // The file has no column for this mark, and the list may still hold one from before,
            // so it is reset for each load read.
            loads.PlasticMark[k] = false;
          });
    });
    ReadGroup(in, "TriangularLoads per baseload", kTriangularHeading, cases, [&] {
      job.TriangularLoads.resize(cases + 1);
      ReadLoadGroup(
          in, job.TriangularLoadCounts, cases,
          [&](std::size_t c, std::size_t count) { job.TriangularLoads[c].resize(count + 1); },
          [&](std::size_t c, std::size_t k) {
            TStaafDriehoekBelasting& loads = job.TriangularLoads[c];
            bool global = false;
            // Leaving before the first assignment means entry k keeps what the sizing left there;
            // the lists stay as long as the count.
            if (!ReadLoadLabelAndFlag(in, true, global)) return;
            loads.Global[k] = global;
            loads.Beam[k] = in.ReadNumber16();
            loads.Distance[k] = text.ReadReal();
            loads.Angle[k] = text.ReadReal();
            loads.Size[k] = in.ReadRealLine();
          });
    });
    ReadGroup(in, "PointLoads per baseload", kPointHeading, cases, [&] {
      job.PointLoads.resize(cases + 1);
      ReadLoadGroup(
          in, job.PointLoadCounts, cases,
          [&](std::size_t c, std::size_t count) { job.PointLoads[c].resize(count + 1); },
          [&](std::size_t c, std::size_t k) {
            TStaafPuntBelasting& loads = job.PointLoads[c];
            bool global = false;
            // The result can be ignored, because an unchecked label never makes the function
            // return false.
            ReadLoadLabelAndFlag(in, false, global);
            loads.Global[k] = global;
            loads.Beam[k] = in.ReadNumber16();
            loads.Distance[k] = text.ReadReal();
            loads.Angle[k] = text.ReadReal();
            loads.Size[k] = in.ReadRealLine();
          });
    });
    ReadGroup(in, "DistributedLoads per baseload", kDistributedHeading, cases, [&] {
      job.DistributedLoads.resize(cases + 1);
      ReadLoadGroup(
          in, job.DistributedLoadCounts, cases,
          [&](std::size_t c, std::size_t count) { job.DistributedLoads[c].resize(count + 1); },
          [&](std::size_t c, std::size_t k) {
            TStaafVerdeeldeBelasting& loads = job.DistributedLoads[c];
            bool global = false;
            ReadLoadLabelAndFlag(in, false, global);
            loads.Global[k] = global;
            loads.Beam[k] = in.ReadNumber16();
            // The angle follows the beam number directly: unlike triangular and point loads, this
            // kind has no distance column.
            loads.Angle[k] = text.ReadReal();
            loads.SizeI[k] = text.ReadReal();
            loads.SizeJ[k] = in.ReadRealLine();
          });
    });
    ReadGroup(in, "BlockLoads per baseload", kBlockHeading, cases, [&] {
      job.BlockLoads.resize(cases + 1);
      ReadLoadGroup(
          in, job.BlockLoadCounts, cases,
          [&](std::size_t c, std::size_t count) { job.BlockLoads[c].resize(count + 1); },
          [&](std::size_t c, std::size_t k) {
            TStaafBlokBelasting& loads = job.BlockLoads[c];
            bool global = false;
            ReadLoadLabelAndFlag(in, false, global);
            loads.Global[k] = global;
            loads.Beam[k] = in.ReadNumber16();
            // The five values follow the block heading: angle, both distances, then both sizes,
            // each left before right.
            loads.Angle[k] = text.ReadReal();
            loads.DistanceLeft[k] = text.ReadReal();
            loads.DistanceRight[k] = text.ReadReal();
            loads.SizeLeft[k] = text.ReadReal();
            loads.SizeRight[k] = in.ReadRealLine();
          });
    });
    // Temperature loads have no label or flag lines, so each load is a single row. One object
    // holds all cases, and its cases must be sized before the loads of a case can be.
    ReadGroup(in, "TemperatureLoads per baseload", kTemperatureHeading, cases, [&] {
      TempBel2D& loads = job.TemperatureLoads;
      loads.resizeCases(cases + 1);
      ReadLoadGroup(
          in, job.TemperatureLoadCounts, cases,
          [&](std::size_t c, std::size_t count) { loads.resizeLoads(c, count + 1); },
          [&](std::size_t c, std::size_t k) {
            loads.Beams[c][k] = in.ReadNumber16();
            // Values 0 to 2 are the mean rise, the gradient and the expansion coefficient, in
            // heading order.
            loads.Values[c][k][0] = text.ReadReal();
            loads.Values[c][k][1] = text.ReadReal();
            loads.Values[c][k][2] = in.ReadRealLine();
          });
    });
    // This group has two headings, one for the flags per case and one for the values, so ReadGroup
    // does not fit. The same rule applies to both: with cases present the file may not end before
    // the heading.
    if (in.CurrentIs("ArbitraryBeamLoads")) {
      if (cases > 0 ? in.FreshRowIs("ArbitraryBeamLoads present per baseload")
                    : in.FreshLineIs("ArbitraryBeamLoads present per baseload")) {
        job.ArbitraryLoadsPresent.resize(cases + 1);
        for (std::size_t c = 0; c < cases; ++c) job.ArbitraryLoadsPresent[c] = in.ReadYesNoLine();
      }
      // This heading is tested even if the flags heading did not match; the flags may then be
      // missing or left from an earlier read.
      if (cases > 0 ? in.FreshRowIs(TrimJobLine(kArbitraryHeading))
                    : in.FreshLineIs(TrimJobLine(kArbitraryHeading))) {
        const std::size_t beams = RowsOf(job.BeamCount);
        WilStaafBelTypN& loads = job.ArbitraryLoads;
        // Counts 22 slots per beam and case plus the flags with their spare row and column, before
        // anything is sized. With 2 cases and 3 beams that is 132 + 12 = 144.
        CheckTableMemory(static_cast<std::int64_t>(cases * beams * 22 + (cases + 1) * (beams + 1)));
        loads.Points.resize(cases);
        for (auto& rows : loads.Points) rows.resize(beams);
        loads.Global.resize(cases + 1);
        for (auto& flags : loads.Global) flags.resize(beams + 1);
        for (std::size_t c = 0; c < cases; ++c) {
          // This line must be taken before the presence test, as the writer puts it out for cases
          // without arbitrary loads too. Testing presence first would leave it for the next case
          // and shift all later ones.
          if (!in.FreshRowIs("BaseLoad")) continue;
          // The length test covers a flags list that was not read and is shorter than the number
          // of cases; such a case counts as having no arbitrary loads.
          if (c >= job.ArbitraryLoadsPresent.size() || !job.ArbitraryLoadsPresent[c]) continue;
          for (std::size_t b = 0; b < beams; ++b) {
            // Here the flag is a number in the row and not a Y/N line; any integer other than 1
            // gives false.
            loads.Global[c][b] = text.ReadInt() == 1;
            std::array<double, 22>& points = loads.Points[c][b];
            // Slot 0 stays unused. Slot 1 is the angle, and pair p sits at 2p and 2p + 1, so
            // XCoord1 and Value1 are slots 2 and 3 and Value10 is slot 21, which ends the row.
            for (std::size_t v = 1; v < 21; ++v) points[v] = text.ReadReal();
            points[21] = in.ReadRealLine();
          }
          in.RefuseRowsBeyondCount(job.BeamCount);
        }
      }
      in.NextLine();
    }
  });
}

// Sizes every table first, then writes the groups in the order the reader tests them, counts
// first. The sizing alters the job: lists are cut or extended to match the counts, so loads beyond
// a count are dropped.
void WriteBeamLoads2D(JobTextWriter& out, Job& job, const ProgramState&) {
  const std::size_t cases = RowsOf(job.BaseCaseCount);
  const std::size_t beams = RowsOf(job.BeamCount);
  for (TBereik* counts :
       {&job.MomentLoadCounts, &job.TriangularLoadCounts, &job.PointLoadCounts,
        &job.DistributedLoadCounts, &job.BlockLoadCounts, &job.TemperatureLoadCounts}) {
    counts->resize(cases + 1);
  }
  job.MomentLoads.resize(cases + 1);
  // These four tables get no spare entry, unlike after reading, so writing a job just read
  // shortens them by one.
  job.TriangularLoads.resize(cases);
  job.PointLoads.resize(cases);
  job.DistributedLoads.resize(cases);
  job.BlockLoads.resize(cases);
  job.TemperatureLoads.resizeCases(cases + 1);
  job.ArbitraryLoadsPresent.resize(cases + 1);
  WilStaafBelTypN& arbitrary = job.ArbitraryLoads;
  arbitrary.Points.resize(cases);
  for (auto& rows : arbitrary.Points) rows.resize(beams);
  // The flags are not sized by the file; they need an entry for every row written.
  if (arbitrary.Global.size() < cases) arbitrary.Global.resize(cases);
  // Flags are only extended here, so the spare entries the reader made are kept.
  for (auto& flags : arbitrary.Global) {
    if (flags.size() < beams) flags.resize(beams);
  }
  for (std::size_t c = 0; c < cases; ++c) {
    // Moment and temperature lists keep a spare entry because their number of rows is taken from
    // the counts. The four kinds in between are written by list size and must match the count
    // exactly: for 2 triangular loads the reader leaves 3 entries, and without the cut a third
    // load would be written.
    job.MomentLoads[c].resize(RowsOf(job.MomentLoadCounts[c]) + 1);
    job.TriangularLoads[c].resize(RowsOf(job.TriangularLoadCounts[c]));
    job.PointLoads[c].resize(RowsOf(job.PointLoadCounts[c]));
    job.DistributedLoads[c].resize(RowsOf(job.DistributedLoadCounts[c]));
    job.BlockLoads[c].resize(RowsOf(job.BlockLoadCounts[c]));
    job.TemperatureLoads.resizeLoads(c, RowsOf(job.TemperatureLoadCounts[c]) + 1);
  }

  out.Line("  Number of types of beam loads present");
  out.Line(kCountsHeading);
  for (std::size_t c = 0; c < cases; ++c) {
    out.Line("  BaseLoad");
    out.Line(
        "    " + FormatInt(job.MomentLoadCounts[c]) + Blanks(8) +
        FormatInt(job.TriangularLoadCounts[c]) + Blanks(10) + FormatInt(job.PointLoadCounts[c]) +
        Blanks(7) + FormatInt(job.DistributedLoadCounts[c]) + Blanks(11) +
        FormatInt(job.BlockLoadCounts[c]) + Blanks(5) + FormatInt(job.TemperatureLoadCounts[c]));
  }

  WriteLoadGroup(
      out, "  MomentLoads per baseload", kMomentHeading, cases,
      [&](std::size_t c) { return RowsOf(job.MomentLoadCounts[c]); },
      [&](std::size_t c, std::size_t k) {
        const TStaafMomentBelasting& loads = job.MomentLoads[c];
        out.Line("   " + FormatInt(loads.Beam[k]) + Blanks(7) + FormatReal(loads.Distance[k]) +
                 "  " + FormatReal(loads.Size[k]));
      });
  WriteLoadGroup(
      out, "  TriangularLoads per baseload", kTriangularHeading, cases,
      [&](std::size_t c) { return job.TriangularLoads[c].size(); },
      [&](std::size_t c, std::size_t k) {
        const TStaafDriehoekBelasting& loads = job.TriangularLoads[c];
        // This label is the one the reader compares. If its wording changes here alone, every
        // triangular load is passed over when the file is read back.
        WriteLabelAndFlag(out, "  AngleGlobal (Y/N)", loads.Global[k]);
        std::string row =
            "   " + FormatInt(loads.Beam[k]) + Blanks(7) + FormatReal(loads.Distance[k]);
        AppendReals(row, {loads.Angle[k], loads.Size[k]});
        out.Line(row);
      });
  WriteLoadGroup(
      out, "  PointLoads per baseload", kPointHeading, cases,
      [&](std::size_t c) { return job.PointLoads[c].size(); },
      [&](std::size_t c, std::size_t k) {
        const TStaafPuntBelasting& loads = job.PointLoads[c];
        // The spelling differs from the triangular label. It is not compared for a counted load,
        // but ReadLoadGroup lists it to recognise a load beyond the count, so the two must change
        // together.
        WriteLabelAndFlag(out, "  GlobalAngle (Y/N)", loads.Global[k]);
        std::string row =
            "   " + FormatInt(loads.Beam[k]) + Blanks(7) + FormatReal(loads.Distance[k]);
        AppendReals(row, {loads.Angle[k], loads.Size[k]});
        out.Line(row);
      });
  WriteLoadGroup(
      out, "  DistributedLoads per baseload", kDistributedHeading, cases,
      [&](std::size_t c) { return job.DistributedLoads[c].size(); },
      [&](std::size_t c, std::size_t k) {
        const TStaafVerdeeldeBelasting& loads = job.DistributedLoads[c];
        // The missing indent and bracket are part of the format as written; the same spelling
        // stands in the list of labels in ReadLoadGroup.
        WriteLabelAndFlag(out, "AngleGlobal Y/N)", loads.Global[k]);
        std::string row = "   " + FormatInt(loads.Beam[k]) + Blanks(7) + FormatReal(loads.Angle[k]);
        AppendReals(row, {loads.SizeI[k], loads.SizeJ[k]});
        out.Line(row);
      });
  WriteLoadGroup(
      out, "  BlockLoads per baseload", kBlockHeading, cases,
      [&](std::size_t c) { return job.BlockLoads[c].size(); },
      [&](std::size_t c, std::size_t k) {
        const TStaafBlokBelasting& loads = job.BlockLoads[c];
        WriteLabelAndFlag(out, "AngleGlobal (Y/N)", loads.Global[k]);
        // No gap is added after the beam number, as AppendReals puts one blank before each value;
        // the other kinds of load use a wider gap here.
        std::string row = "   " + FormatInt(loads.Beam[k]);
        AppendReals(row, {loads.Angle[k], loads.DistanceLeft[k], loads.DistanceRight[k],
                          loads.SizeLeft[k], loads.SizeRight[k]});
        out.Line(row);
      });
  WriteLoadGroup(
      out, "  TemperatureLoads per baseload", kTemperatureHeading, cases,
      [&](std::size_t c) { return RowsOf(job.TemperatureLoadCounts[c]); },
      [&](std::size_t c, std::size_t k) {
        const auto& v = job.TemperatureLoads.Values[c][k];
        std::string row =
            "   " + FormatInt(job.TemperatureLoads.Beams[c][k]) + Blanks(8) + FormatReal(v[0]);
        AppendReals(row, {v[1], v[2]});
        out.Line(row);
      });

  out.Line("  ArbitraryBeamLoads");
  out.Line("  ArbitraryBeamLoads present per baseload");
  for (std::size_t c = 0; c < cases; ++c) WriteYesNo(out, 3, job.ArbitraryLoadsPresent[c]);
  out.Line(kArbitraryHeading);
  for (std::size_t c = 0; c < cases; ++c) {
    out.Line("  BaseLoad");
    // The skip comes after the "BaseLoad" line, matching the reader, which takes that line before
    // it looks at the case's presence flag.
    if (!job.ArbitraryLoadsPresent[c]) continue;
    for (std::size_t b = 0; b < beams; ++b) {
      std::string row = "   ";
      row += arbitrary.Global[c][b] ? '1' : '0';
      row += Blanks(5);
      const std::array<double, 22>& points = arbitrary.Points[c][b];
      // Starts at 1 because slot 0 holds nothing from the file; with the leading flag the row has
      // 22 columns, as in the heading.
      for (std::size_t v = 1; v <= 21; ++v) {
        row += FormatReal(points[v]);
        row += ' ';
      }
      out.Line(row);
    }
  }
}

}  // namespace quorv
