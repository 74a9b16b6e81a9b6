/*
 * Writes the beam part of a run's echo to the output text file: lengths, section properties,
 * tension-only beams, section moduli with stress-check data, reinforcement, shear deformation and
 * plastic hinges. WriteBeamSections2D is the entry; it first sizes the per-beam arrays in the job,
 * then calls one writer per section in print order. Each writer decides from the job's flags and
 * beam data whether it prints, writes a head, and then builds one padded text row per beam. Column
 * positions rest on fixed blank counts and number widths, and Scientific() selects between two
 * layouts in several tables. WriteEC5LateralBuckling and WriteEC5MaterialTables have external
 * linkage and therefore grow the arrays they index themselves.
 */
#include "runcontrol/echo_beam_sections_2d.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine2d/dof_numbering_2d.h"
#include "model/beam_section_2d.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/rich_text.h"
#include "runcontrol/echo_headings.h"
#include "runcontrol/echo_text.h"
#include "runcontrol/run_text_helpers.h"

namespace quorv {

using echo::WriteParLine;
using report::Count;
using report::CourierNew;
using report::Fixed;
using report::FixedOrSci;
using report::Int;
using report::Run;
using report::Scientific;
using report::TimesNewRoman;

namespace {

// Beam numbers run from 1 while the property rows start at index 0, so beam 1 reads row 0. The
// other accessors below shift the number in the same way, except Prismatic.
PropertyRow Props(const Job& job, std::int32_t b) {
  return report::ValueAt(job.BeamProps.PropertyRows, b - 1);
}
// This array is indexed by the beam number itself, without the shift by one. With 4 beams the flag
// of the last one is at index 4, which is why SetBeamSectionLengths gives the array one entry more
// than there are beams.
bool Prismatic(const Job& job, std::int32_t b) {
  return report::ValueAt(job.BeamProps.Prismatic, b);
}
NodeNumber NodeI(const Job& job, std::int32_t b) {
  return report::ValueAt(job.BeamNodes, b - 1)[0];
}
NodeNumber NodeJ(const Job& job, std::int32_t b) {
  return report::ValueAt(job.BeamNodes, b - 1)[1];
}
bool Concrete(const Job& job, std::int32_t b) {
  return report::ValueAt(job.BeamProps.ConcreteBeam, b - 1);
}
// Element 1 of the reinforcement row. WriteBucklingData takes a value above zero as the sign that
// a tapered beam is concrete, and WriteReinforcement prints the same element as its first data
// column.
double ConcreteGrade(const Job& job, std::int32_t b) {
  return report::ValueAt(job.BeamProps.ReinforcementRows, b - 1)[1];
}

// The columns a text takes: one per character of its UTF-8 form.
std::size_t Columns(std::string_view text) {
  std::size_t characters = 0;
  // UTF-8 continuation bytes have the bit pattern 10xxxxxx, so masking with 0xC0 gives 0x80 for
  // them and they are not counted. A two-byte letter such as C3 A9 adds one column, from its first
  // byte.
  for (const unsigned char c : text) characters += (c & 0xC0) != 0x80;
  return characters;
}

// A text of the string table as a cell of a row: padded with blanks to the
// width that the English text gives the column, so that the columns after
// it keep their places in every language. A longer text is not cut.
std::string Cell(std::string text, std::size_t width) {
  // The width is compared in characters, not bytes, since padding by text.size() would give
  // accented texts too few blanks. A text of 11 characters in a cell of 15 gets 4 blanks even if
  // it takes 12 bytes.
  const std::size_t columns = Columns(text);
  if (columns < width) text.append(width - columns, ' ');
  return text;
}

void Line(OutputTextFile& out, const std::string& text) {
  out.WriteLine(text);
}
std::string Courier(int size, bool bold = false, bool italic = false) {
  return Run(CourierNew, size, 0, bold, italic);
}
void TitleLine(OutputTextFile& out, int text) {
  Line(out, Run(TimesNewRoman, 12, 0, true) + Text(text));
}

// ---- Section 5: lengths and descriptions --------------------------------------

void WriteBeamLengths(const Job& job, OutputTextFile& out) {
  // One described beam is enough to print the section, and then every beam is listed, those with
  // an empty description too. Without any description nothing is written, not even the head.
  if (!SomeBeam(job,
                [&](int b) { return !report::ValueAt(job.BeamProps.Descriptions, b - 1).empty(); }))
    return;
  WriteBeamLengthHead2D(job, out);
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    double length = 0.0;
    BeamLength2D(job, b, length);
    Line(out, Courier(10) + Int(b, 3) + report::Blanks(4) + FixedOrSci(length, 10, 3, FloatFmtE3) +
                  report::Blanks(9) + RtfText(report::ValueAt(job.BeamProps.Descriptions, b - 1)));
  }
}

// ---- Section 6: the property table ----------------------------------------------

std::string Nodes(const Job& job, std::int32_t b, int gap) {
  return Int(NodeI(job, b), 3) + report::Blanks(gap) + Int(NodeJ(job, b), 3);
}

// The section object is built with true for a prismatic beam, which makes area and inertia the
// values to print. The scientific and the plain layout use their own blank counts, so a change of
// one number width has to be balanced within the same branch.
void WritePrismaticRow(const Job& job, OutputTextFile& out, std::int32_t b) {
  const PropertyRow v = Props(job, b);
  const BeamSection2D section(v, true);
  std::string row = Courier(10) + Int(b, 3) + report::Blanks(11) + Nodes(job, b, 5);
  if (Scientific())
    row += report::Blanks(4) + FormatFloat(v[PropEModulus], FloatFmtE3) + report::Blanks(2) +
           FormatFloat(v[PropDensity], FloatFmtE2) + report::Blanks(3) +
           FormatFloat(section.Area(), FloatFmtE3) + report::Blanks(4) +
           FormatFloat(section.Inertia(), FloatFmtE3);
  else
    row += report::Blanks(3) + Fixed(v[PropEModulus], 10, 0) + report::Blanks(2) +
           Fixed(v[PropDensity], 9, 3) + report::Blanks(2) + Fixed(section.Area(), 13, 10) +
           report::Blanks(2) + Fixed(section.Inertia(), 13, 10);
  Line(out, row);
}

// Prints a single row when all beams share the same properties, and a row for each beam otherwise.
// The head is written in either case, also for a job without beams.
void WritePrismaticTable(const Job& job, OutputTextFile& out) {
  WritePrismaticBeamsHead(job, out);
  // Beam 1 is the reference for the comparison below, so there has to be at least one beam before
  // its row is read.
  if (job.BeamCount < 1) return;
  const PropertyRow first = Props(job, 1);
  const bool allSame = !SomeBeam(job, [&](int b) {
    const PropertyRow v = Props(job, b);
    // The loop relies on the property indices from PropEModulus up to PropDensity being
    // consecutive; a property placed outside that range does not take part. The comparison is
    // exact, so a difference in the last digit already leads to the full table.
    for (int k = PropEModulus; k <= PropDensity; ++k)
      if (v[k] != first[k]) return true;
    return false;
  });
  if (allSame) {
    WritePrismaticRow(job, out, 1);
    // The single row shows the number and nodes of beam 1, so this blue line follows it when there
    // are more beams that the row stands for. With one beam there is nothing to add.
    if (job.BeamCount > 1) Line(out, Run(CourierNew, 10, RtfColour::Blue, true, true) + Text(4588));
    return;
  }
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) WritePrismaticRow(job, out, b);
}

// Lists the height at both ends and the width instead of area and inertia. The section object gets
// false here, because WritePropertyTable calls this function when no beam is prismatic.
void WriteTaperedTable(const Job& job, OutputTextFile& out) {
  WriteParLine(out);
  WriteTaperedBeamsHead(job, out);
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    const PropertyRow v = Props(job, b);
    const BeamSection2D section(v, false);
    std::string row =
        Courier(10) + Int(b, 3) + report::Blanks(4) + Nodes(job, b, 5) + report::Blanks(6);
    if (Scientific())
      row += FormatFloat(v[PropEModulus], FloatFmtE3) + report::Blanks(2) +
             FormatFloat(v[PropDensity], FloatFmtE2) + report::Blanks(2) +
             FormatFloat(section.HeightI(), FloatFmtE3) + report::Blanks(1) +
             FormatFloat(section.HeightJ(), FloatFmtE3) + report::Blanks(2) +
             FormatFloat(section.Width(), FloatFmtE3);
    else
      row += Fixed(v[PropEModulus], 10, 0) + report::Blanks(2) + Fixed(v[PropDensity], 9, 3) +
             report::Blanks(2) + Fixed(section.HeightI(), 9, 5) + report::Blanks(3) +
             Fixed(section.HeightJ(), 9, 5) + report::Blanks(2) + Fixed(section.Width(), 7, 3);
    Line(out, row);
  }
}

// The unit pieces of the two explanation lines of the mixed table: area,
// inertia, height at the start and height at the end.
struct MixedUnits {
  std::string_view area, inertia, start, end;
};

// The pieces carry their own blanks and semicolons, as they are joined directly to the texts
// around them. The views point at string literals and stay valid after the return. A length unit
// outside the five listed gives empty pieces, so the explanation lines then appear without units.
MixedUnits MixedTableUnits(const Job& job) {
  const std::string_view length = report::LengthToken(job.UnitSystem);
  if (length == "m") return {" [m2];   ", " [m4]", " [m]; ", " [m]"};
  if (length == "mm") return {" [mm2];   ", " [mm4]", " [mm]; ", " [mm]"};
  if (length == "in") return {"[in2];   ", " [in4]", " [in]; ", " [in]"};
  if (length == "ft") return {" [ft2];   ", " [ft4]", " [ft]; ", " [ft]"};
  if (length == "yd") return {" [yd2];   ", " [yd4]", " [yd]; ", " [yd]"};
  return {};
}

// Used when prismatic and tapered beams occur together. Two value columns serve both kinds, and
// the two explanation lines above the head tell the reader which quantities they hold for each
// kind.
void WriteMixedTable(const Job& job, OutputTextFile& out) {
  Line(out, Courier(9));
  const MixedUnits units = MixedTableUnits(job);
  WriteParLine(out, Text(2759) + std::string(units.area) + Text(2760) + std::string(units.inertia));
  WriteParLine(out, Text(2761) + std::string(units.start) + Text(2762) + std::string(units.end));
  WriteMixedBeamsHead(job, out);
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    const PropertyRow v = Props(job, b);
    std::string row = Courier(9) + Int(b, 3) + report::Blanks(6) + Nodes(job, b, 5) +
                      report::Blanks(3) + FixedOrSci(v[PropEModulus], 11, 0, FloatFmtE4) +
                      report::Blanks(2) + Fixed(v[PropDensity], 6, 0);
    // Area and inertia of a prismatic beam, the end heights of a tapered one.
    const BeamSection2D section(v, Prismatic(job, b));
    // Both values have to exceed 1e-8 for either to be printed. With an area of 0.01 and an
    // inertia of 5e-9, for example, the row shows neither number.
    if (section.Vi() > 1e-8 && section.Vj() > 1e-8) {
      if (Scientific())
        row += report::Blanks(4) + FormatFloat(section.Vi(), FloatFmtE3) + report::Blanks(4) +
               FormatFloat(section.Vj(), FloatFmtE3) + report::Blanks(1);
      else
        row += report::Blanks(1) + Fixed(section.Vi(), 13, 10) + report::Blanks(1) +
               Fixed(section.Vj(), 13, 10) + report::Blanks(1);
    }
    // A prismatic beam has its section described by area and inertia, so dashes stand where a
    // tapered beam shows its width.
    if (Prismatic(job, b))
      row += Text(489) + "       ---";
    else
      row += Text(490) + report::Blanks(5) + Fixed(section.Width(), 7, 3);
    Line(out, row);
  }
}

void WritePropertyTable(const Job& job, OutputTextFile& out) {
  // Two separate scans are needed because a mixed job fails both. A job without beams passes both,
  // and the order of the tests below then sends it to the prismatic table, which stops after its
  // head.
  const bool allPrismatic = !SomeBeam(job, [&](int b) { return !Prismatic(job, b); });
  const bool nonePrismatic = !SomeBeam(job, [&](int b) { return Prismatic(job, b); });
  if (allPrismatic)
    WritePrismaticTable(job, out);
  else if (nonePrismatic)
    WriteTaperedTable(job, out);
  else
    WriteMixedTable(job, out);
}

// ---- Section 7: tension-only beams ------------------------------------------------

bool IsThread(const Job& job, std::int32_t b) {
  return report::ValueAt(job.BeamProps.ThreadBeams, b - 1).IsThread;
}

// Needs at least one tension-only beam, a static calculation and no influence lines. When
// ThreadBeamsOn is off, the title and column head still appear but no beam numbers follow.
void WriteThreadBeams(const Job& job, OutputTextFile& out) {
  if (!SomeBeam(job, [&](int b) { return IsThread(job, b); }) || !job.StaticCalculation ||
      job.InfluenceLineCount != 0)
    return;
  WriteParLine(out);
  TitleLine(out, 2763);
  Line(out, Courier(10, true));
  WriteParLine(out, Text(2292));
  WriteParLine(out, "-----------");
  if (!job.ThreadBeamsOn) return;
  for (std::int32_t b = 1; b <= job.BeamCount; ++b)
    if (IsThread(job, b)) WriteParLine(out, Int(b, 4));
}

// ---- Section 8: section moduli and design data --------------------------------------

// Whether the elastic check (or the timber check, which lists the same
// table) applies rather than Eurocode 3.
bool ElasticTables(const Job& job) {
  return job.ElasticStressCheck || job.TimberCheckEC5;
}

// Each beam falls into the first case that fits: a prismatic beam with both moduli positive shows
// its numbers, a concrete beam in a reinforcement job shows a text only, and any other beam shows
// a text followed by its stress limits. The elastic layout leaves out the PropWpWe column and uses
// a larger font, matching the head that WriteSectionModuli has chosen.
void WriteModulusRows(const Job& job, OutputTextFile& out) {
  const bool elastic = ElasticTables(job);
  const bool sci = Scientific();
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    const PropertyRow v = Props(job, b);
    const double above = v[PropModulusAbove], under = v[PropModulusUnder];
    const double maxStress = v[PropMaxTension], minStress = v[PropMaxCompression];
    std::string row = Courier(elastic ? 10 : 9) + Int(b, 3);
    // Both moduli must be positive here, while WriteSectionModuli prints the table as soon as one
    // is. A prismatic beam with 0.002 above and 0 under therefore makes the table appear but gets
    // one of the text rows itself.
    if (Prismatic(job, b) && above > 0 && under > 0) {
      row += sci ? report::Blanks(13) + FormatFloat(above, FloatFmtE3) + report::Blanks(10) +
                       FormatFloat(under, FloatFmtE3)
                 : report::Blanks(10) + Fixed(above, 13, 10) + report::Blanks(7) +
                       Fixed(under, 13, 10);
      if (elastic)
        row +=
            report::Blanks(6) + Fixed(maxStress, 8, 3) + report::Blanks(6) + Fixed(minStress, 8, 3);
      else
        row += report::Blanks(5) + Fixed(v[PropWpWe], 5, 3) + report::Blanks(7) +
               Fixed(maxStress, 8, 3) + report::Blanks(10) + Fixed(minStress, 8, 3);
    } else if (job.ReinforcementCalc && Concrete(job, b)) {
      row += Text(elastic ? 2765 : 2766);
    } else if (elastic) {
      row += Text(2767);
      row += sci ? FormatFloat(maxStress, FloatFmtE2Short) + report::Blanks(6) +
                       FormatFloat(minStress, FloatFmtE2Short)
                 : Fixed(maxStress, 8, 3) + report::Blanks(6) + Fixed(minStress, 8, 3);
    } else {
      row += Text(2767);
      row += sci ? FormatFloat(v[PropWpWe], FloatFmtE2Short) + report::Blanks(3) +
                       FormatFloat(maxStress, FloatFmtE2Short) + report::Blanks(10) +
                       FormatFloat(minStress, FloatFmtE2Short)
                 : Fixed(v[PropWpWe], 5, 3) + report::Blanks(6) + Fixed(maxStress, 8, 3) +
                       report::Blanks(10) + Fixed(minStress, 8, 3);
    }
    Line(out, row);
  }
}

// The fields of one row of the Eurocode 3 geometry table.
struct GeometryRow {
  std::string shape, c1, c2, c3, c4, c5, axis;
};

// Turns the shape flags of one beam into ready-padded cells. The tests are independent ifs, not an
// else chain, so if several flags are set the last one tested replaces the whole row: a beam
// flagged both IOrH and UShape is shown as a U shape.
GeometryRow SectionGeometry(const Job& job, std::int32_t b) {
  const TStEig& p = job.BeamProps;
  const auto& type = p.EC3SectionTypeFlags;
  const auto& strong = p.EC3StrongAxisFlags;
  const auto& d = p.EC3SectionDimensions;
  const std::int64_t i = b - 1;
  // Captures the index, so one call with the flag array of the right shape gives the axis text.
  // Each shape keeps its strong-axis flags in an array of its own; the circular hollow shape has
  // none and shows the \"no avail\" text.
  auto axis = [&](const std::vector<bool>& flags) {
    return Text(report::ValueAt(flags, i) ? 2769 : 2770);
  };
  auto wide = [&](const std::vector<double>& v) {
    return FixedOrSci(report::ValueAt(v, i), 10, 3, FloatFmtE3);
  };
  auto narrow = [&](const std::vector<double>& v) {
    return FixedOrSci(report::ValueAt(v, i), 8, 3, FloatFmtE2Short);
  };
  const std::string none = Text(2774);
  // A beam without a shape (the completeness check of the Eurocode 3 data
  // normally prevents it) shows no shape and "no avail" in every field.
  GeometryRow row{report::Blanks(15), none, none, none, none, none, none};
  if (report::ValueAt(type.IOrH, i))
    row = {Cell(Text(2768), 15),
           Fixed(report::ValueAt(d.IWidth, i), 10, 3),
           Fixed(report::ValueAt(d.IHeight, i), 10, 3),
           Fixed(report::ValueAt(d.IFlangeThickness, i), 8, 3),
           Fixed(report::ValueAt(d.IWebThickness, i), 8, 3),
           Fixed(report::ValueAt(d.IRootRadius, i), 8, 3),
           axis(strong.IOrH)};
  // A rectangular hollow section has a single wall thickness, which fills both thickness columns
  // so that the radius stays in the fifth.
  if (report::ValueAt(type.RectangularHollow, i))
    row = {Cell(Text(2771), 15),          wide(d.RHSWidth),       wide(d.RHSHeight),
           narrow(d.RHSThickness),        narrow(d.RHSThickness), narrow(d.RHSRadius),
           axis(strong.RectangularHollow)};
  if (report::ValueAt(type.RectangularSolid, i))
    row = {Cell(Text(2772), 15),         wide(d.RectWidth), wide(d.RectHeight), none, none, none,
           axis(strong.RectangularSolid)};
  if (report::ValueAt(type.CircularHollow, i))
    row = {Cell(Text(2773), 15), none, none, wide(d.CHSThickness),
           wide(d.CHSThickness), none, none};
  if (report::ValueAt(type.UShape, i))
    row = {Cell(Text(2775), 15), wide(d.U1),   wide(d.U2),         narrow(d.U4),
           narrow(d.U3),         narrow(d.U5), axis(strong.UShape)};
  return row;
}

// Takes the job as non-const because the arrays are grown in place. This has to happen before the
// loop, since SectionGeometry reads them for every beam number up to the count.
void WriteSectionGeometry(Job& job, OutputTextFile& out) {
  const std::size_t n = Count(job.BeamCount);
  TStEig& p = job.BeamProps;
  auto& t = p.EC3SectionTypeFlags;
  report::GrowTo(n, t.IOrH, t.RectangularHollow, t.RectangularSolid, t.CircularHollow, t.UShape);
  auto& s = p.EC3StrongAxisFlags;
  report::GrowTo(n, s.IOrH, s.RectangularHollow, s.RectangularSolid, s.UShape);
  auto& d = p.EC3SectionDimensions;
  report::GrowTo(n, d.IWidth, d.IHeight, d.IWebThickness, d.IFlangeThickness, d.IRootRadius,
                 d.RHSWidth, d.RHSHeight, d.RHSThickness, d.RHSRadius, d.RectWidth, d.RectHeight,
                 d.CHSThickness, d.U1, d.U2, d.U3, d.U4, d.U5);
  WriteParLine(out);
  WriteParLine(out);
  WriteSectionGeometryHeadEC3(job, out);
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    const GeometryRow g = SectionGeometry(job, b);
    Line(out, Courier(8) + Int(b, 3) + report::Blanks(2) + g.shape + report::Blanks(1) + g.c1 +
                  report::Blanks(1) + g.c2 + report::Blanks(3) + g.c3 + report::Blanks(7) + g.c4 +
                  report::Blanks(7) + g.c5 + report::Blanks(9) + g.axis);
  }
}

// Chooses the buckling tables by the kind of check. The elastic check gives an in-plane table and,
// if switched on, a separate out-of-plane one; the Eurocode 3 check puts both ratios in one table.
// The job is non-const because the lateral buckling table at the end grows arrays.
void WriteBucklingData(Job& job, OutputTextFile& out) {
  const TKnikEnKip2D& k = job.Buckling2D;
  auto byProgram = [&](std::int32_t b) { return report::ValueAt(k.BucklingRatioByProgram, b - 1); };
  auto ratio = [&](const std::vector<double>& v, std::int32_t b) {
    return FixedOrSci(report::ValueAt(v, b - 1), 10, 4, FloatFmtE3);
  };
  // A tapered concrete beam gets no buckling check.
  auto concreteTapered = [&](std::int32_t b) {
    return !Prismatic(job, b) && ConcreteGrade(job, b) > 0;
  };
  // ElasticStressCheck is required here, unlike in ElasticTables, where the timber check alone is
  // enough. The two conditions are therefore not interchangeable.
  const bool elasticBuckling =
      job.ElasticStressCheck && (job.ElasticBucklingCheck || job.BucklingCheckEC5);
  WriteParLine(out);
  if (elasticBuckling) {
    // The in-plane table lists ratios that were given for a beam. If the program determines the
    // ratio of every beam there is none to list, and the head is left out as well.
    if (SomeBeam(job, [&](int b) { return !byProgram(b); })) {
      WriteBucklingInPlaneHead(job, out);
      for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
        // Beams whose ratio the program determines get a row with a text in a reinforcement job
        // and no row otherwise. With three beams of which the second is by program, a job without
        // reinforcement lists 1 and 3.
        if (!byProgram(b))
          WriteParLine(out, Int(b, 3) + report::Blanks(9) + ratio(k.BucklingRatioIn, b));
        else if (job.ReinforcementCalc)
          WriteParLine(
              out, Int(b, 3) + (concreteTapered(b) ? Text(2776) : report::Blanks(9) + Text(2777)));
      }
    }
  } else if (job.BucklingCheckEC3) {
    WriteBucklingInOutPlaneHead(job, out);
    for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
      // This test comes before byProgram, so a tapered concrete beam shows its own text whichever
      // way its ratio was set.
      if (job.ReinforcementCalc && concreteTapered(b))
        WriteParLine(out, Int(b, 3) + Text(2776));
      else if (byProgram(b))
        WriteParLine(out, Int(b, 3) + report::Blanks(9) + Cell(Text(2778), 12) +
                              report::Blanks(11) +
                              Fixed(report::ValueAt(k.BucklingRatioOut, b - 1), 10, 4));
      else
        WriteParLine(out, Int(b, 3) + report::Blanks(9) + ratio(k.BucklingRatioIn, b) +
                              report::Blanks(11) + ratio(k.BucklingRatioOut, b));
    }
  }
  // Restricted to the elastic case because the Eurocode 3 table above already has the out-of-plane
  // ratio as its second column.
  if (k.BucklingOutOfPlane && elasticBuckling) {
    WriteOutOfPlaneDataHead(job, out);
    for (std::int32_t b = 1; b <= job.BeamCount; ++b)
      WriteParLine(out, Int(b, 3) + report::Blanks(9) + ratio(k.BucklingRatioOut, b) +
                            report::Blanks(12) + ratio(k.InertiaOutOfPlane, b));
  }
  if (job.TimberCheckEC5 && k.BucklingOutOfPlane) WriteEC5LateralBuckling(job, out);
}

// Closes the Eurocode 3 part with the partial factors and the interaction factor method.
// WriteSectionModuli calls it only when the elastic tables do not apply.
void WriteEC3Factors(const Job& job, OutputTextFile& out) {
  const TStEig& p = job.BeamProps;
  // The line says what the job checks: the buckling checks can be switched off.
  constexpr int WithoutBucklingText = 9990;
  Line(out, Run(CourierNew, 8, RtfColour::Blue, true) +
                Text(job.BucklingCheckEC3 ? 3534 : WithoutBucklingText));
  Line(out, Courier(10, true) + Text(2779));
  Line(out, Courier(10) + "Gamma_M0= " + Fixed(p.GammaM0, 5, 3));
  WriteParLine(out, "Gamma_M1= " + Fixed(p.GammaM1, 5, 3));
  WriteParLine(out, "Gamma_M2= " + Fixed(p.GammaM2, 5, 3));
  Line(out, Courier(10, true) + Text(2780));
  const std::int32_t method = job.Buckling2D.InteractionFactorMethod;
  if (method == 1)
    Line(out, Courier(10) + Text(2781) + " A " + "(" + Text(2782) + " 1)");
  else if (method == 2)
    Line(out, Courier(10) + Text(2781) + " B " + "(" + Text(2782) + " 2)");
  // Any other number names no method, and no line is written for it.
}

// Prints the section for a job with both static and stress calculation and at least one prismatic
// beam with a positive modulus. The same elastic choice governs the head, the rows, the geometry
// table and the factors; a head from one layout over rows of the other would not line up.
void WriteSectionModuli(Job& job, OutputTextFile& out) {
  const bool someModulus = SomeBeam(job, [&](int b) {
    const PropertyRow v = Props(job, b);
    return Prismatic(job, b) && (v[PropModulusAbove] > 0 || v[PropModulusUnder] > 0);
  });
  const bool allTapered = !SomeBeam(job, [&](int b) { return Prismatic(job, b); });
  if (allTapered || !someModulus || !job.StressCalculation || !job.StaticCalculation) return;
  WriteParLine(out);
  WriteParLine(out);
  TitleLine(out, 2764);
  const bool elastic = ElasticTables(job);
  if (elastic)
    WriteSectionModuliHead(job, out);
  else
    WriteSectionModuliHeadEC3(job, out);
  WriteModulusRows(job, out);
  if (!elastic) WriteSectionGeometry(job, out);
  WriteBucklingData(job, out);
  if (!elastic) WriteEC3Factors(job, out);
  if (job.TimberCheckEC5) WriteEC5MaterialTables(job, out);
}

// ---- Section 9: reinforcement data ------------------------------------------------------

std::string Constants(const double* c, std::size_t n) {
  std::string row;
  for (std::size_t k = 0; k < n; ++k) {
    if (k == 1) row += report::Blanks(3);
    if (k > 1) row += report::Blanks(4);
    row += Fixed(c[k], 5, 3);
  }
  return row;
}

// Meant for tapered beams: the section is skipped when all beams are prismatic, and prismatic
// beams are passed over in the table. It also needs the reinforcement and the static calculation.
void WriteReinforcement(const Job& job, OutputTextFile& out) {
  const bool allPrismatic = !SomeBeam(job, [&](int b) { return !Prismatic(job, b); });
  if (!job.ReinforcementCalc || allPrismatic || !job.StaticCalculation) return;
  WriteParLine(out);
  WriteParLine(out);
  TitleLine(out, 2783);
  WriteParLine(out);
  const std::string boldTimes = Run(TimesNewRoman, 10, 0, true);
  // The Eurocode choice is tested first and wins over the NEN flag. With the NEN defaults in force
  // one line of text replaces the constants; otherwise the seven constants in use are printed.
  if (job.ConcreteByEurocode) {
    Line(out, boldTimes + Text(2785));
    Line(out, Courier(10, true) + "C1       C2       C3       C4       C5       C6");
    WriteParLine(out, "-------+--------+--------+--------+--------+--------");
    Line(out, Courier(10) + Constants(job.Ec2ConcreteConstants.data(), 6));
  } else if (job.NenConcreteDefaultsInForce) {
    Line(out, boldTimes + Text(2784));
  } else {
    Line(out, boldTimes + Text(820));
    Line(out, Courier(10, true) + "C1       C2       C3       C4       C5       C6       C7");
    WriteParLine(out, "-------+--------+--------+--------+--------+---------+--------");
    Line(out, Courier(10) + Constants(job.NenConcreteConstants.data(), 7) + report::Blanks(2));
  }
  Line(out, Courier(10) + Text(4186) + Fixed(job.ShearReinforcementAngle, 6, 3) + Text(2790));
  WriteParLine(out, Text(4187) + Fixed(job.CompressionDiagonalAngle, 6, 3) + Text(2790));
  WriteReinforcementDataHead(job, out);
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    if (Prismatic(job, b)) continue;
    const ReinforcementRow r = report::ValueAt(job.BeamProps.ReinforcementRows, b - 1);
    Line(out, Courier(10) + Int(b, 3) + report::Blanks(10) + Fixed(r[1], 3, 0) +
                  report::Blanks(13) + Fixed(r[2], 4, 0) + report::Blanks(13) + Fixed(r[3], 6, 4) +
                  report::Blanks(9) + Fixed(r[4], 6, 4));
  }
}

// ---- Sections 10 and 11: shear deformation, plastic hinges -----------------------------------

void WriteShearDeformation(const Job& job, OutputTextFile& out) {
  auto shaped = [&](std::int32_t b) { return Props(job, b)[PropShearFactor] > 0; };
  if (!job.StaticCalculation || !SomeBeam(job, shaped)) return;
  WriteParLine(out);
  WriteParLine(out);
  TitleLine(out, 2786);
  WriteShearDeformationHead(job, out);
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    if (!shaped(b)) continue;
    const PropertyRow v = Props(job, b);
    Line(out, Courier(10) + Int(b, 3) + report::Blanks(8) +
                  FixedOrSci(v[PropShearFactor], 8, 5, FloatFmtE2Short) + report::Blanks(11) +
                  FixedOrSci(v[PropPoisson], 8, 5, FloatFmtE2Short));
  }
}

// Depends on the plastic hinge flag alone, not on the static calculation as its neighbours do, and
// lists every beam without a filter.
void WritePlasticHinges(const Job& job, OutputTextFile& out) {
  if (!job.PlasticHinges) return;
  WriteParLine(out);
  TitleLine(out, 2787);
  WritePlasticHingesHead(job, out);
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    const TPlasticData d = report::ValueAt(job.BeamProps.PlasticData, b - 1);
    std::string row = Courier(10) + Int(b, 3);
    if (Scientific())
      row += report::Blanks(7) + FormatFloat(d.PlastMomNodeI, FloatFmtE5) + report::Blanks(9) +
             FormatFloat(d.PlastForceNodeI, FloatFmtE5) + report::Blanks(8) +
             FormatFloat(d.Alpha, FloatFmtE2Short) + report::Blanks(2) +
             FormatFloat(d.Beta, FloatFmtE2Short);
    else
      row += report::Blanks(6) + Fixed(d.PlastMomNodeI, 13, 3) + report::Blanks(8) +
             Fixed(d.PlastForceNodeI, 10, 3) + report::Blanks(8) + Fixed(d.Alpha, 8, 3) +
             report::Blanks(2) + Fixed(d.Beta, 8, 4);
    Line(out, row);
  }
}

// The per-beam arrays every section reads, sized to the current count.
void SetBeamSectionLengths(Job& job) {
  const std::size_t n = Count(job.BeamCount);
  TStEig& p = job.BeamProps;
  report::GrowTo(n + 1, p.Prismatic, p.Descriptions);
  const std::size_t cases = Count(job.BaseCaseCount) + 1;
  // The old size must be taken before the growth. It marks where the new entries begin, so only
  // those get their per-case switches sized and existing beams keep what they hold.
  const std::size_t kept = p.ThreadBeams.size();
  report::GrowTo(n, p.ThreadBeams);
  for (std::size_t i = kept; i < p.ThreadBeams.size(); ++i)
    p.ThreadBeams[i].SwitchedOffInCase.resize(cases);
  report::GrowTo(n, job.Buckling2D.BucklingRatioIn);
}

}  // namespace

// Prints the sections in a fixed order after sizing the arrays. When no beam has a description,
// WriteBeamLengths writes nothing and it is the property table that ends the title's line.
void WriteBeamSections2D(Job& job, OutputTextFile& out) {
  SetBeamSectionLengths(job);
  // The title's line is ended by the first line of the table after it.
  out.Write(Run(TimesNewRoman, 12, 0, true) + Text(2758));
  WriteBeamLengths(job, out);
  WritePropertyTable(job, out);
  WriteThreadBeams(job, out);
  WriteSectionModuli(job, out);
  WriteReinforcement(job, out);
  WriteShearDeformation(job, out);
  WritePlasticHinges(job, out);
}

// Checks both timber flags itself, so a call for a job without them writes nothing. The arrays are
// grown before the loop because it indexes them directly.
void WriteEC5LateralBuckling(Job& job, OutputTextFile& out) {
  if (!job.TimberCheckEC5 || !job.BucklingCheckEC5) return;
  WriteEC5LateralBucklingHead(job, out);
  TKnikEnKip2D& k = job.Buckling2D;
  report::GrowTo(Count(job.BeamCount), k.TimberRectangularSection, k.TimberHardwood,
                 k.TimberTorsionInertia, k.LateralBucklingRatio);
  // Yes and no take the width of the wider of the two.
  const std::size_t width = std::max(Columns(Text(2656)), Columns(Text(2657)));
  auto yesNo = [&](bool flag) { return Cell(Text(flag ? 2656 : 2657), width); };
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    const std::size_t i = static_cast<std::size_t>(b - 1);
    Line(out, Courier(10) + Int(b, 3) + report::Blanks(12) + yesNo(k.TimberRectangularSection[i]) +
                  report::Blanks(10) + yesNo(k.TimberHardwood[i]) + report::Blanks(6) +
                  FixedOrSci(k.TimberTorsionInertia[i], 10, 4, FloatFmtE3) + report::Blanks(8) +
                  FixedOrSci(k.LateralBucklingRatio[i], 8, 3, FloatFmtE2Short));
  }
}

// Writes two tables: the material, partial factor and service class of each beam, then the load
// duration class of each load case. An entry with no choice set falls back to the first option in
// each of the three selections.
void WriteEC5MaterialTables(Job& job, OutputTextFile& out) {
  WriteParLine(out);
  Line(out, Courier(10, true) + Text(2658));
  WriteParLine(out, Text(2659));
  WriteParLine(out, report::Blanks(30) + report::Blanks(5) + Text(2660));
  Line(out, Courier(10) + "-----------+-----------------------+---------------+-------------");

  const std::size_t n = Count(job.BeamCount);
  TStEig& p = job.BeamProps;
  report::GrowTo(n, p.TimberMaterialKind, p.TimberMaterialFactor, p.TimberServiceClass);
  if (job.FrameMode != FrameMode2D || job.BucklingCheckEC5)
    report::GrowTo(n, job.Buckling2D.TimberRectangularSection, job.Buckling2D.TimberHardwood);

  // The kinds of material with the default partial factor of each. Each name
  // with the blanks after it fills the 24 columns before the factor.
  struct Kind {
    int text;
    std::string_view factor;
  };
  // The position in this table is the position of the flag in TimberMaterialKind, so the order
  // must not change. Each factor text is 10 characters long, the same as an entered factor of 8
  // followed by its \"*)\" mark, which keeps the service class column in place.
  static constexpr Kind kKinds[9] = {
      {2661, "   1.300  "}, {2662, "   1.250  "}, {2663, "   1.200  "},
      {2664, "   1.200  "}, {2665, "   1.200  "}, {2666, "   1.300  "},
      {2667, "   1.300  "}, {2668, "   1.300  "}, {2669, "   1.300  "}};
  bool entered = false;
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    const std::size_t i = static_cast<std::size_t>(b - 1);
    std::string row = Int(b, 4) + report::Blanks(8);
    if (job.ReinforcementCalc && Concrete(job, b)) {
      row += Text(2670);
    } else {
      // The first flag that is set decides the kind. If the search runs through all nine without a
      // hit, the index is put back to 0, which also keeps the lookup in kKinds within its bounds.
      std::size_t kind = 0;
      while (kind < 9 && !p.TimberMaterialKind[i][kind]) ++kind;
      if (kind == 9) kind = 0;
      row += Cell(Text(kKinds[kind].text), 24);
      const double factor = p.TimberMaterialFactor[i];
      // Zero means that no factor was entered, and the default of the kind is printed. Any other
      // value is marked, and the entered flag makes the explanation of the mark appear once below
      // the table.
      if (factor != 0) {
        row += FixedOrSci(factor, 8, 3, FloatFmtE2Short) + "*)";
        entered = true;
      } else {
        row += kKinds[kind].factor;
      }
      int serviceClass = 1;
      // Counting down lets the lowest class that is set win. With the flags of classes 2 and 3
      // both set, the value becomes 3 and then 2; with none set it stays 1.
      for (int c = 2; c >= 0; --c)
        if (p.TimberServiceClass[i][static_cast<std::size_t>(c)]) serviceClass = c + 1;
      row += report::Blanks(11) + Int(serviceClass);
    }
    WriteParLine(out, row);
  }
  if (entered) Line(out, Courier(10, false, true) + Text(2671));

  WriteParLine(out);
  Line(out, Courier(10, true) + Text(2672));
  WriteParLine(out, Text(2673));
  Line(out, Courier(10) + "----------------+-----------------------------------");
  // An earthquake calculation adds one row after the base cases: 3 base cases with it switched on
  // give 4 rows, and the array is grown to match before it is read.
  const std::size_t cases = Count(job.BaseCaseCount) + (job.Earthquake.SwitchedOn ? 1 : 0);
  report::GrowTo(cases, p.LoadDurationClass);
  for (std::size_t j = 0; j < cases; ++j) {
    std::size_t duration = 0;
    while (duration < 5 && !p.LoadDurationClass[j][duration]) ++duration;
    // Without a flag among the five the first duration class is taken. The class is added to the
    // text number below, so the five texts from 2674 to 2678 must stay consecutive; the third
    // flag, index 2, gives 2676.
    if (duration == 5) duration = 0;
    WriteParLine(out, Int(static_cast<long long>(j + 1), 4) + report::Blanks(16) +
                          Text(2674 + static_cast<std::int32_t>(duration)));
  }
}

}  // namespace quorv
