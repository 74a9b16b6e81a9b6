/*
 * Prints the stress-check data of a static 3D job as a series of tables, with beams numbered from
 * 1 and their arrays indexed from 0. WriteDesignData3D is the entry and picks the tables from the
 * job's check flags; a reinforcement job takes a branch of its own. A writer that indexes a
 * per-beam array grows it to the beam count first, so a short array is filled up in the job
 * itself. Row widths are matched by hand to the titles and dash rules of the heading functions at
 * the end, so a changed column has to be changed in both places.
 */
#include "runcontrol/echo_design_data_3d.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/rich_text.h"
#include "runcontrol/echo_headings.h"
#include "runcontrol/echo_text.h"
#include "runcontrol/input_echo_3d.h"
#include "runcontrol/run_text_helpers.h"

namespace quorv {

using echo::WriteParLine;
using report::CourierNew;
using report::Fixed;
using report::FixedOrSci;
using report::Int;
using report::Par;
using report::Run;
using report::Scientific;
using report::TimesNewRoman;
using report::ValueAt;

namespace {

// Style prefix for a line that sets its own size or weight. Text handed to WriteParLine in this
// block carries no such prefix.
std::string DesignCourier3D(int size, bool bold = false) {
  return Run(CourierNew, size, RtfColour::Black, bold);
}

// ---- 1: Eurocode 3 section geometry -------------------------------------------------

struct GeometryRow3D {
  // The cells are finished text rather than numbers, so that a dimension a shape does not have can
  // hold the "no avail" text in its column.
  std::string shape, width, height, flange, web, radius;
};

// Builds the cells of beam b, counted from 1: beam 1 reads entry 0 of every array. The job is
// const here, so the caller must have grown the arrays before.
GeometryRow3D SectionGeometry3D(const Job& job, std::int32_t b) {
  const auto& type = job.BeamProps.EC3SectionTypeFlags;
  const auto& d = job.BeamProps.EC3SectionDimensions;
  const std::int64_t i = b - 1;
  // Width and height cells ask for 10 characters, the thickness and radius cells below for 8. The
  // row writer adds only the gaps between them, so these widths fix the column positions.
  auto wide = [&](const std::vector<double>& v) {
    return FixedOrSci(ValueAt(v, i), 10, 3, FloatFmtE3);
  };
  auto narrow = [&](const std::vector<double>& v) {
    return FixedOrSci(ValueAt(v, i), 8, 3, FloatFmtE2Short);
  };
  const std::string none = Text(2774);
  // A beam without a shape shows no shape name and "no avail" in every
  // column, not the texts of another beam.
  GeometryRow3D row{{}, none, none, none, none, none};
  // Tested in this order; a later shape overwrites an earlier one.
  if (ValueAt(type.IOrH, i))
    row = {Text(2768),
           wide(d.IWidth),
           wide(d.IHeight),
           narrow(d.IFlangeThickness),
           narrow(d.IWebThickness),
           narrow(d.IRootRadius)};
  // A rectangular hollow section has a single wall thickness, which fills both the flange and the
  // web column.
  if (ValueAt(type.RectangularHollow, i))
    row = {Text(2771),
           wide(d.RHSWidth),
           wide(d.RHSHeight),
           narrow(d.RHSThickness),
           narrow(d.RHSThickness),
           narrow(d.RHSRadius)};
  // A solid rectangle has neither walls nor a root radius, so its last three columns keep the "no
  // avail" text.
  if (ValueAt(type.RectangularSolid, i))
    row = {Text(2772), wide(d.RectWidth), wide(d.RectHeight), none, none, none};
  // A circular hollow section shows no width, height or radius; its wall thickness stands in both
  // thickness columns.
  if (ValueAt(type.CircularHollow, i))
    row = {Text(2773), none, none, narrow(d.CHSThickness), narrow(d.CHSThickness), none};
  // The order is not the numeric one: U4 goes to the flange column and U3 to the web column.
  // Swapping them to 3, 4 would exchange the two thicknesses in the printout.
  if (ValueAt(type.UShape, i))
    row = {Text(2775), wide(d.U1), wide(d.U2), narrow(d.U4), narrow(d.U3), narrow(d.U5)};
  return row;
}

// Grows all shape flags and dimensions first, then writes the heading and one row per beam,
// without folding equal beams together.
void WriteSectionGeometryEcho3D(Job& job, OutputTextFile& out) {
  const std::size_t n = report::Count(job.BeamCount);
  auto& t = job.BeamProps.EC3SectionTypeFlags;
  // All five flags are needed for every beam, because SectionGeometry3D tests each of them
  // whatever the earlier ones said.
  report::GrowTo(n, t.RectangularSolid, t.IOrH, t.CircularHollow, t.RectangularHollow, t.UShape);
  auto& d = job.BeamProps.EC3SectionDimensions;
  report::GrowTo(n, d.IWidth, d.IHeight, d.IWebThickness, d.IFlangeThickness, d.IRootRadius,
                 d.RHSWidth, d.RHSHeight, d.RHSThickness, d.RHSRadius, d.RectWidth, d.RectHeight,
                 d.CHSThickness, d.U1, d.U2, d.U3, d.U4, d.U5);
  WriteParLine(out);
  WriteSectionGeometryHead3D(job, out);
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    const GeometryRow3D g = SectionGeometry3D(job, b);
    // The shape name is not padded here, so the length of the localized name decides where the
    // width column begins.
    out.WriteLine(DesignCourier3D(8) + Int(b, 3) + report::Blanks(2) + g.shape + report::Blanks(1) +
                  g.width + report::Blanks(1) + g.height + report::Blanks(3) + g.flange +
                  report::Blanks(7) + g.web + report::Blanks(7) + g.radius);
  }
}

// ---- 2: reinforcement -------------------------------------------------------------------

void WriteReinforcementEcho3D(Job& job, OutputTextFile& out) {
  // Grows to one entry more than the loop reads: with 4 beams the array holds at least 5 rows and
  // rows 0 to 3 are printed.
  report::GrowTo(report::Count(job.BeamCount) + 1, job.BeamProps.ReinforcementRows);
  WriteParLine(out);
  WriteReinforcementHead3D(job, out);
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    const ReinforcementRow& r = job.BeamProps.ReinforcementRows[static_cast<std::size_t>(b - 1)];
    // Values 0 to 5 are the lengths of the heading and show three decimals; values 6 and 7 stand
    // under its [N/mm2] columns and are printed without decimals.
    auto v = [&](std::size_t k) { return FixedOrSci(r[k], 10, 3, FloatFmtE3); };
    WriteParLine(out, v(0) + report::Blanks(1) + v(1) + report::Blanks(2) + v(2) +
                          report::Blanks(5) + v(3) + report::Blanks(1) + v(4) + report::Blanks(3) +
                          v(5) + report::Blanks(9) + Fixed(r[6], 3, 0) + report::Blanks(15) +
                          Fixed(r[7], 3, 0));
  }
  WriteParLine(out);
  out.WriteLine(Run(TimesNewRoman, 10, RtfColour::Black, true) + Text(2785));
  out.WriteLine(DesignCourier3D(10, true) + "C1       C2       C3       C4       C5       C6");
  WriteParLine(out, "---------------------------------------------------");
  const std::array<double, 6>& c = job.Ec2ConcreteConstants;
  // The gap after the first constant is 3 blanks, after the later ones 4. With five-character
  // cells such as 0.180 the values start at columns 0, 8, 17, 26, 35 and 44, under titles that
  // start at 0, 9, 18, 27, 36 and 45.
  std::string row = DesignCourier3D(10) + Fixed(c[0], 5, 3) + report::Blanks(3) + Fixed(c[1], 5, 3);
  for (std::size_t k = 2; k < 6; ++k) row += report::Blanks(4) + Fixed(c[k], 5, 3);
  out.WriteLine(row);
  WriteParLine(out);
}

// ---- 3: section moduli --------------------------------------------------------------------

void WriteSectionModuliEcho3D(Job& job, OutputTextFile& out) {
  WriteParLine(out);
  WriteModulusHead3D(job, out);
  report::GrowTo(report::Count(job.BeamCount), job.BeamProps.Moduli3D);
  // WriteModulusHead3D tests the same flag. With the elastic check a row has five values,
  // otherwise seven, and the heading has to make the same choice or the titles no longer fit.
  const bool elastic = job.ElasticStressCheck;
  const bool sci = Scientific();
  auto moduli = [&](std::int32_t b) {
    return job.BeamProps.Moduli3D[static_cast<std::size_t>(b - 1)];
  };
  // The two Wp/We ratios are kept in the property table, not with the moduli. That table is read
  // through ValueAt and is not grown here.
  auto ratios = [&](std::int32_t b) {
    const PropertyRow p = ValueAt(job.BeamProps.PropertyRows, b - 1);
    return std::array<double, 2>{p[Prop3WpWeY], p[Prop3WpWeZ]};
  };
  // Beams count as equal only when every printed value is identical. The elastic table does not
  // print the ratios, so there two beams with the same moduli but different ratios are still the
  // same; in the other table they are not.
  auto same = [&](std::int32_t b) {
    return moduli(b) == moduli(1) && (elastic || ratios(b) == ratios(1));
  };
  // Builds the row in one of four layouts, from the elastic flag and the number form. The gaps
  // differ between fixed and scientific form because the numbers have different widths.
  auto row = [&](std::int32_t b) {
    const std::array<double, 5> m = moduli(b);
    auto e3 = [](double x) { return FormatFloat(x, FloatFmtE3); };
    std::string line;
    if (elastic) {
      line = DesignCourier3D(9) + Int(b, 3);
      if (sci)
        line += report::Blanks(7) + e3(m[0]) + report::Blanks(5) + e3(m[1]) + report::Blanks(5) +
                e3(m[2]) + report::Blanks(6) + e3(m[3]) + report::Blanks(4) + e3(m[4]);
      else
        line += report::Blanks(6) + Fixed(m[0], 12, 9) + report::Blanks(3) + Fixed(m[1], 12, 9) +
                report::Blanks(4) + Fixed(m[2], 12, 9) + report::Blanks(4) + Fixed(m[3], 12, 9) +
                report::Blanks(3) + Fixed(m[4], 12, 9);
    } else {
      // The ratios are set in after the second and the fourth modulus, giving m0, m1, r0, m2, m3,
      // r1, m4, the order of the seven unit tokens in the heading. In fixed form the last modulus
      // takes 11 characters and 8 decimals where the others take 12 and 9.
      const std::array<double, 2> r = ratios(b);
      line = DesignCourier3D(8) + Int(b, 3);
      // The ratios stay fixed in both forms.
      if (sci)
        line += report::Blanks(7) + e3(m[0]) + report::Blanks(5) + e3(m[1]) + report::Blanks(7) +
                Fixed(r[0], 6, 3) + report::Blanks(8) + e3(m[2]) + report::Blanks(6) + e3(m[3]) +
                report::Blanks(5) + Fixed(r[1], 6, 3) + report::Blanks(8) + e3(m[4]);
      else
        line += report::Blanks(6) + Fixed(m[0], 12, 9) + report::Blanks(3) + Fixed(m[1], 12, 9) +
                report::Blanks(6) + Fixed(r[0], 6, 3) + report::Blanks(8) + Fixed(m[2], 12, 9) +
                report::Blanks(4) + Fixed(m[3], 12, 9) + report::Blanks(3) + Fixed(r[1], 6, 3) +
                report::Blanks(8) + Fixed(m[4], 11, 8);
    }
    out.WriteLine(line);
  };
  WriteBeamRowsCompressed3D(job, out, same, row);
}

// ---- 4: buckling ratios about local Y and Z ----------------------------------------------

void GrowBucklingArrays(Job& job) {
  TKnikEnKip2D& k = job.Buckling2D;
  report::GrowTo(report::Count(job.BeamCount), k.BucklingRatioIn, k.BucklingRatioOut,
                 k.BucklingRatioByProgram);
}

// Common cell format of the two buckling tables, ten characters with four decimals, so that the
// same ratio reads alike in both.
std::string Ratio(double x) {
  return FixedOrSci(x, 10, 4, FloatFmtE3);
}

// The heading is written before the flags are examined, so it also stands above the single line
// that replaces the rows when every beam is left to the program.
void WriteBucklingRatios(Job& job, OutputTextFile& out) {
  WriteParLine(out);
  GrowBucklingArrays(job);
  WriteBucklingYZHead(job, out);
  const TKnikEnKip2D& k = job.Buckling2D;
  bool allByProgram = true;
  // One beam with its flag off is enough to bring the full table. With no beams at all the value
  // stays true and the single line is written.
  for (std::int32_t b = 1; b <= job.BeamCount; ++b)
    allByProgram = allByProgram && k.BucklingRatioByProgram[static_cast<std::size_t>(b - 1)];
  if (allByProgram) {
    out.WriteLine(Run(CourierNew, 10, RtfColour::Blue, true, true) + Text(4918));
    return;
  }
  // In a mixed job each beam decides for itself: with flags on, off, on, beams 1 and 3 show the
  // by-program text and beam 2 its two ratios.
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    const auto i = static_cast<std::size_t>(b - 1);
    WriteParLine(
        out, Int(b, 3) + report::Blanks(10) +
                 (k.BucklingRatioByProgram[i] ? Text(2877)
                                              : Ratio(k.BucklingRatioIn[i]) + report::Blanks(12) +
                                                    Ratio(k.BucklingRatioOut[i])));
  }
  WriteParLine(out);
}

// ---- 5: allowable stresses --------------------------------------------------------------------

void WriteStressLimits(Job& job, OutputTextFile& out) {
  std::vector<TStressLimits3D>& limits = job.BeamProps.StressLimits3D;
  report::GrowTo(report::Count(job.BeamCount), limits);
  // Cleared first because the loop only ever sets it; otherwise a true from an earlier echo would
  // survive after the limits were removed. A reinforcement job does not get here and keeps its
  // former value.
  job.StressLimitsPresent = false;
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    const TStressLimits3D& s = limits[static_cast<std::size_t>(b - 1)];
    // One limit that is not 0 on one beam is enough. The table then covers all beams, those with
    // zero limits included.
    if (s.MaxTension != 0.0 || s.MaxCompression != 0.0) job.StressLimitsPresent = true;
  }
  if (!job.StressLimitsPresent) return;
  WriteStressLimitHead3D(job, out);
  auto limit = [&](std::int32_t b) { return limits[static_cast<std::size_t>(b - 1)]; };
  WriteBeamRowsCompressed3D(
      job, out, [&](std::int32_t b) { return limit(b) == limit(1); },
      [&](std::int32_t b) {
        const TStressLimits3D s = limit(b);
        out.WriteLine(DesignCourier3D(10) + Int(b, 3) + report::Blanks(13) +
                      FixedOrSci(s.MaxTension, 10, 3, FloatFmtE3) + report::Blanks(12) +
                      FixedOrSci(s.MaxCompression, 10, 3, FloatFmtE3));
      });
}

// ---- 6: Eurocode 3 buckling lengths ---------------------------------------------------------

void WriteBucklingLengths(Job& job, OutputTextFile& out) {
  TKnikEnKip2D& k = job.Buckling2D;
  const std::size_t n = report::Count(job.BeamCount);
  report::GrowTo(n, k.BucklingRatioByProgram);
  // The flag of the last beam decides for the whole table.
  const bool lastByProgram = ValueAt(k.BucklingRatioByProgram, job.BeamCount - 1);
  WriteParLine(out);
  // The two-column table needs both conditions. With three beams flagged off, off, on the last
  // flag is on and the text line is written; the same happens when the Eurocode 3 buckling check
  // is off.
  if (!lastByProgram && job.BucklingCheckEC3) {
    report::GrowTo(n, k.BucklingRatioIn, k.BucklingRatioOut);
    WriteBucklingInOutPlaneHead(job, out);
    for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
      const auto i = static_cast<std::size_t>(b - 1);
      WriteParLine(out, Int(b, 3) + report::Blanks(9) + Ratio(k.BucklingRatioIn[i]) +
                            report::Blanks(11) + Ratio(k.BucklingRatioOut[i]));
    }
    return;
  }
  out.WriteLine(DesignCourier3D(10, true) + Text(2878));
  // Even when the in-plane ratios are left out, the out-of-plane ratios can still be printed,
  // controlled by this flag of the job alone.
  if (!k.BucklingOutOfPlane) return;
  WriteBucklingOutOfPlaneHead(job, out);
  report::GrowTo(n, k.BucklingRatioOut);
  for (std::int32_t b = 1; b <= job.BeamCount; ++b)
    WriteParLine(out, Int(b, 3) + report::Blanks(9) +
                          Ratio(k.BucklingRatioOut[static_cast<std::size_t>(b - 1)]));
}

// ---- 7: Eurocode 3 factors
// ------------------------------------------------------------------------

void WriteEC3FactorsEcho3D(const Job& job, OutputTextFile& out) {
  const TStEig& p = job.BeamProps;
  WriteParLine(out);
  // The line says what the job checks: the Eurocode 3 buckling checks or,
  // with the elastic check, its buckling check, either of them switched off.
  constexpr int WithoutBucklingText = 9990, WithElasticBucklingText = 9991,
                WithoutElasticBucklingText = 9992;
  // The elastic check is asked first and hides the Eurocode 3 flag: with ElasticStressCheck on,
  // ElasticBucklingCheck off and BucklingCheckEC3 on, the text is 9992.
  const int checked = job.ElasticStressCheck
                          ? (job.ElasticBucklingCheck ? WithElasticBucklingText
                                                      : WithoutElasticBucklingText)
                          : (job.BucklingCheckEC3 ? 3534 : WithoutBucklingText);
  out.WriteLine(Run(CourierNew, 8, RtfColour::Blue, true) + Text(checked));
  out.WriteLine(DesignCourier3D(10, true) + Text(2779));
  out.WriteLine(DesignCourier3D(10) + "Gamma_M0= " + Fixed(p.GammaM0, 5, 3));
  WriteParLine(out, "Gamma_M1= " + Fixed(p.GammaM1, 5, 3));
  WriteParLine(out, "Gamma_M2= " + Fixed(p.GammaM2, 5, 3));
  out.WriteLine(DesignCourier3D(10, true) + Text(2780));
  // Method 1 is printed as A and method 2 as B, each with its number in brackets.
  const std::int32_t method = job.Buckling2D.InteractionFactorMethod;
  if (method == 1)
    out.WriteLine(DesignCourier3D(10) + Text(2781) + " A " + "(" + Text(2782) + " 1)");
  else if (method == 2)
    out.WriteLine(DesignCourier3D(10) + Text(2781) + " B " + "(" + Text(2782) + " 2)");
  else
    out.WriteLine(DesignCourier3D(10) + Text(2780));
}

}  // namespace

// A reinforcement job gets the reinforcement tables only. The elastic check drops the section
// geometry and the buckling lengths and keeps moduli, limits and factors; without it all the
// tables apply, each under its own condition.
void WriteDesignData3D(Job& job, OutputTextFile& out) {
  if (!job.StressCalculation3D || !job.StaticCalculation3D) return;
  if (!job.ElasticStressCheck && !job.ReinforcementData3D) WriteSectionGeometryEcho3D(job, out);
  if (job.ReinforcementData3D) {
    WriteReinforcementEcho3D(job, out);
    // Leaving here keeps the moduli, buckling, stress-limit and Eurocode 3 tables out of a
    // reinforcement job.
    return;
  }
  WriteSectionModuliEcho3D(job, out);
  // Either buckling flag brings the ratios, whichever stress check is on.
  if (job.ElasticBucklingCheck || job.BucklingCheckEC3) WriteBucklingRatios(job, out);
  WriteStressLimits(job, out);
  if (!job.ElasticStressCheck) WriteBucklingLengths(job, out);
  WriteEC3FactorsEcho3D(job, out);
}

// ---- Headings
// ---------------------------------------------------------------------------------------

void WriteSectionGeometryHead3D(const Job& job, OutputTextFile& out) {
  out.WriteLine(Run(TimesNewRoman, 12, RtfColour::Black, true) + Text(2871));
  out.WriteLine(Run(CourierNew, 8, RtfColour::Blue, true) + Text(2710));
  // The column titles open no paragraph of their own.
  out.Write(RtfPrefix(CourierNew, 9, RtfColour::Black, false, true, false, true));
  WriteParLine(out, Text(2872));
  // Millimetres or inches whatever the sub-choice of the system; the line
  // stays open, so in plain text the rule follows on it.
  if (System(job) >= 0) {
    // Five identical tokens follow, for width, height, flange, web and radius. They start at
    // columns 25, 35, 46, 63 and 78.
    const std::string u = job.UnitSystem.ISO_units ? "[mm]" : "[in]";
    out.Write(Par() + report::Blanks(25) + u + report::Blanks(6) + u + report::Blanks(7) + u +
              report::Blanks(13) + u + report::Blanks(11) + u);
  }
  out.WriteLine(DesignCourier3D(9, true) +
                "-----+-----------------+----------+--------+---------------+--------------+------"
                "-----");
}

void WriteReinforcementHead3D(const Job& job, OutputTextFile& out) {
  out.WriteLine(Run(TimesNewRoman, 12, RtfColour::Black, true) + Text(4195));
  out.WriteLine(DesignCourier3D(8, true) + Text(4196));
  // Chosen by the unit number alone, whatever the metric flag says.
  static constexpr std::string_view kMetres =
      "  [m]       [m]          [m]          |   [m]      [m]           [m]        |   [N/mm2]    "
      "      [N/mm2]";
  const std::uint8_t unit = job.UnitSystem.UnitNo;
  // Units 1 and 3 print the metre line as it is, 2 and 4 the same line in millimetres; other
  // numbers print none. Six replacements are given for eight tokens, so the two [N/mm2] at the end
  // stay.
  if (unit == 1 || unit == 3)
    WriteParLine(out, kMetres);
  else if (unit == 2 || unit == 4)
    WriteParLine(out, report::RetokenUnitLine(kMetres, std::vector<std::string>(6, "[mm]")));
  out.WriteLine(DesignCourier3D(8) +
                "-----------+-----------+--------------+----------+------------+----------------"
                "-+----------------+------------");
}

void WriteModulusHead3D(const Job& job, OutputTextFile& out) {
  const int s = System(job);
  // The cubed length unit, for instance "[m3]" when the system measures in metres.
  const std::string w = report::Bracketed(report::LengthTokenOf(s), "3");
  // The title line stays open: in plain text the column titles follow on it.
  if (job.ElasticStressCheck) {
    out.Write(DesignCourier3D(9, true) + Text(2843));
    WriteParLine(out, Text(2844));
    WriteParLine(out, Text(2845));
    if (s >= 0)
      WriteParLine(out, report::RetokenUnitLine(
                            "             [m3]           [m3]       |    [m3]           [m3]       "
                            "|   [m3]",
                            {w, w, w, w, w}));
    WriteParLine(out,
                 "----------+--------------+-------------|----------------+-------------|----"
                 "-------");
    return;
  }
  out.Write(DesignCourier3D(8, true) + Text(2843));
  WriteParLine(out, Text(2846));
  WriteParLine(out, Text(2847));
  // The "[-]" of the ratio columns are passed as replacements too. Tokens are replaced from left
  // to right, so leaving them out would put a length unit over a ratio and shift all that follow.
  if (s >= 0)
    WriteParLine(out,
                 report::RetokenUnitLine("             [m3]           [m3]            [-]     "
                                         "   |    [m3]           [m3]           [-]        |   "
                                         "[m3]",
                                         {w, w, "[-]", w, w, "[-]", w}));
  WriteParLine(out,
               "--------+----------------+-------------+---------------|--------------+----------"
               "---+----------------|---------");
}

void WriteStressLimitHead3D(const Job& job, OutputTextFile& out) {
  const bool elastic = job.ElasticStressCheck;
  WriteParLine(out);
  // The title line stays open: in plain text the column titles follow on it.
  if (elastic) {
    out.Write(DesignCourier3D(11, true) + Text(2848));
    // Only the elastic heading distinguishes timber; the other branch has a single second title.
    WriteParLine(out, report::Blanks(10) + Text(job.TimberCheckEC5 ? 2849 : 2850));
  } else {
    out.Write(DesignCourier3D(11, true) + Text(2851));
    WriteParLine(out, report::Blanks(10) + Text(2852));
  }
  const int s = System(job);
  if (s >= 0) {
    std::string_view units;
    // Systems from 4 upwards are the imperial ones. Stresses are in [N/mm2] in every metric
    // system, also in those whose other tables use metres, so the unit line is chosen here and not
    // built from the length token.
    if (s >= 4)
      units = "       [lb/in2]      |        [lb/in2]";
    else if (elastic)
      units = "       [N/mm2]        |        [N/mm2]";
    else
      units = "        [N/mm2]       |        [N/mm2]";
    WriteParLine(out, Text(2292) + std::string(units));
  }
  WriteParLine(out, elastic ? "----------+-------------------|--------------------"
                            : "------------------------------|-------------------------");
}

}  // namespace quorv
