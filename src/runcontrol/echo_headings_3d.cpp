/*
 * Writes the column headings of the 3D echo's tables in the units of the job. Most follow one
 * pattern: a bold style line or title, a unit line and a dash rule. The unit line starts as a
 * template in kN and m, whose bracketed tokens UnitLine3D replaces from left to right with those
 * of the current system, so each token list must match its template in order. System indexes below
 * 4 are metric, those from 4 on imperial, and a negative one means no unit line.
 */
#include "runcontrol/echo_headings_3d.h"

#include <string>
#include <string_view>
#include <vector>

#include "model/localized_texts.h"
#include "model/rich_text.h"
#include "runcontrol/echo_text.h"
#include "runcontrol/run_text_helpers.h"

namespace quorv {
namespace {

using echo::WriteParLine;
using report::Bracketed;
using report::CourierNew;
using report::ForceTokenOf;
using report::LengthTokenOf;
using report::Run;

// The unit line of the job's system from the kN-m line and the tokens of
// that system; empty for a unit number outside the ten systems.
template <typename TokensOf>
std::string UnitLine3D(const Job& job, std::string_view kNmLine, TokensOf tokensOf) {
  // The early return also means that tokensOf is never called with a negative index, so the token
  // functions below need no check of their own.
  const int s = System(job);
  if (s < 0) return {};
  return report::RetokenUnitLine(kNmLine, tokensOf(s));
}

// Gives "[m]" in metres, or "[m2]" with the power "2".
std::string Length(int s, std::string_view power = {}) {
  return Bracketed(LengthTokenOf(s), power);
}
std::string Stiffness(int s) {
  return Bracketed(ForceTokenOf(s), "/", LengthTokenOf(s));
}
// In kN and m this gives "[kN/m2]"; the square is joined to the length before the brackets are
// set.
std::string ForcePerArea3D(int s) {
  return Bracketed(ForceTokenOf(s), "/", std::string(LengthTokenOf(s)) + "2");
}
// In kN and m this gives "[kN.m/rad]".
std::string RotationStiffness(int s) {
  return Bracketed(ForceTokenOf(s), ".", std::string(LengthTokenOf(s)) + "/rad");
}

void WriteBold(OutputTextFile& out, int size, std::string_view text) {
  out.WriteLine(Run(CourierNew, size, RtfColour::Black, true) + std::string(text));
}
// An empty text means an unknown unit system. It is dropped here, because writing it would leave a
// blank line between titles and rule.
void WriteUnitLine(OutputTextFile& out, const std::string& unitLine) {
  if (!unitLine.empty()) WriteParLine(out, unitLine);
}

// The two spring headings: a plain style line, the note on "F", the bold
// column line, the units and the rule.
void WriteSpringHeading(const Job& job, OutputTextFile& out, int columns, std::string_view kNmLine,
                        std::string (*constant)(int), std::string_view rule) {
  out.WriteLine(Run(CourierNew, 10));
  WriteParLine(out, Text(2867));
  WriteParLine(out);
  WriteBold(out, 10, Text(columns));
  // The first column has no unit, but its "[-]" must be in the list to keep the three spring
  // constants on their own tokens. All three get the same unit.
  WriteUnitLine(out, UnitLine3D(job, kNmLine, [&](int s) {
                  return std::vector<std::string>{"[-]", constant(s), constant(s), constant(s)};
                }));
  WriteParLine(out, rule);
}

}  // namespace

void WriteNodeHead3D(const Job& job, OutputTextFile& out) {
  WriteBold(out, 10, Text(2840));
  WriteUnitLine(out,
                UnitLine3D(job, "                    [m]                [m]                [m]",
                           [](int s) { return std::vector<std::string>(3, Length(s)); }));
  WriteParLine(out, "-----------+---------------------+------------------+--------------");
}

void WriteBeamLengthHead3D(const Job& job, OutputTextFile& out) {
  std::string columns = Text(2693);
  // The length unit is part of the title line here, so the heading call gets an empty unit line;
  // an unknown system just leaves the token out.
  if (System(job) >= 0) columns += " " + Length(System(job));
  columns += "    " + Text(737);
  echo::WriteEchoHeading(out, columns, {}, "--------+---------------+---------------");
}

void WriteMaterialHead3D(const Job& job, OutputTextFile& out) {
  // Densities are per cubic metre in every metric system; the imperial ones
  // stay per cubic inch up to the cwt-in system.
  const std::string units = UnitLine3D(
      job, "  [-]     [-]      [-]         [kg/m3]           [kN/m2]      [-]", [](int s) {
        std::string density = "[kg/m3]";
        // Three cases: below 4 stays "[kg/m3]", 4 to 7 is "[lb/in3]", and from 8 on the token is
        // made from the system's own length unit.
        if (s >= 4) density = s < 8 ? "[lb/in3]" : Bracketed("lb/", LengthTokenOf(s), "3");
        return std::vector<std::string>{"[-]", "[-]", "[-]", density, ForcePerArea3D(s), "[-]"};
      });
  echo::WriteEchoHeading(out, Text(2841), units,
                         "-------+--------+-----------+-----------------+-------------+-------");
}

// A job without the static calculation has one column more, so it uses a smaller type, another
// title text and a longer rule. The unit line is put together by hand because its gaps depend on
// the width of the length token.
void WriteSectionPropertyHead3D(const Job& job, OutputTextFile& out) {
  const bool statics = job.StaticCalculation3D;
  out.WriteLine(Run(CourierNew, statics ? 9 : 8, RtfColour::Black, true));
  WriteParLine(out, Text(statics ? 2842 : 4331));
  const int s = System(job);
  if (s >= 0) {
    const std::string l(LengthTokenOf(s));
    std::string units;
    std::string polar;
    // Only the metre line is a fixed text. In the other branch the millimetre line has 11 and then
    // 7 blanks, the imperial one 12 and then 6; with a token of five characters both bring the
    // second token to column 23.
    if (l == "m") {
      units = "           [m2]        [m4]       [m6] (L,R,B)    [m4]         [m4]     ";
      polar = "    [m4]";
    } else {
      // The mm and the imperial lines: the tokens are one wider, the
      // imperial ones start a column later.
      units = std::string(l == "mm" ? 11 : 12, ' ') + "[" + l + "2]" +
              (l == "mm" ? "       " : "      ") + "[" + l + "4]      [" + l + "6](L,R,B)    [" +
              l + "4]        [" + l + "4]    ";
      polar = "   [" + l + "4]";
    }
    // The localized text comes before the extra token, so that the added column stays the last
    // one, as in the rule.
    units += Text(534);
    if (!statics) units += polar;
    WriteParLine(out, units);
  }
  std::string rule =
      "-------+-----------+------------+-------------+-------------+------------+-------";
  if (!statics) rule += "+----------";
  WriteParLine(out, rule);
}

void WriteShearFactorHead3D(const Job& job, OutputTextFile& out) {
  out.WriteLine(Run(CourierNew, 10, RtfColour::Black, true));
  WriteParLine(out, Text(2853));
  WriteParLine(out, Text(2854));
  // Both factors are plain ratios and the line is the same in every system; it is still left out
  // for an unknown one, as in the other tables.
  if (System(job) >= 0) WriteParLine(out, "               [-]                [-]");
  WriteParLine(out, "--------------------------------------------------");
}

void WriteMassHead3D(const Job& job, OutputTextFile& out) {
  out.WriteLine(report::Run(report::TimesNewRoman, 13, RtfColour::Black, true) + report::Par() +
                Text(4339));
  out.WriteLine(Run(CourierNew, 10, RtfColour::Black, true));
  WriteParLine(out, Text(4340));
  WriteParLine(out, report::Blanks(27) + Text(4341));
  // Masses in kilograms in every metric system; the cwt systems keep their
  // moments of inertia in pounds.
  WriteUnitLine(
      out, UnitLine3D(
               job, "               [kg]           [kg.m2]           [kg.m2]            [kg.m2]",
               [](int s) {
                 // Mass and inertia change units at different indexes: 4 to 6 give "[lb]" and 7
                 // upwards "[cwt]", while inertia is in pounds from 4 on. System 7 therefore shows
                 // masses in cwt beside inertias in lb.
                 const bool metric = s < 4;
                 const std::string mass = metric ? "[kg]" : (s < 7 ? "[lb]" : "[cwt]");
                 const std::string inertia =
                     Bracketed(metric ? "kg." : "lb.", LengthTokenOf(s), "2");
                 return std::vector<std::string>{mass, inertia, inertia, inertia};
               }));
  WriteParLine(out,
               "----------+--------------+-----------------+------------------+-----------------");
}

void WritePrescribedHead3D(const Job& job, OutputTextFile& out) {
  // The degrees tokens of the localized text at the end stay as they are.
  echo::WriteEchoHeading(
      out, Text(1303) + "     Ux        Uy        Uz      PHI-X      PHI-Y      PHI-Z",
      UnitLine3D(job, "              [m]       [m]       [m]     " + Text(2855),
                 [](int s) { return std::vector<std::string>(3, Length(s)); }),
      "--------+------------+---------+---------+----------+----------+---------");
}

// No column has a unit, so the job is not used.
void WriteHingeCodeHead3D(const Job&, OutputTextFile& out) {
  out.WriteLine(Run(CourierNew, 10, RtfColour::Black, true));
  WriteParLine(out, Text(2856));
  // Prints the eight consecutive texts 2857 to 2864, one per line; the loop relies on their
  // numbers staying without a gap.
  for (int text = 2857; text <= 2864; ++text) WriteParLine(out, Text(text));
  WriteParLine(out);
  WriteParLine(out, Text(2865));
  WriteParLine(out, Text(2866));
  WriteParLine(out, "-----------------------------------------------------");
}

// Differs from the rotation heading below only in title text, template, token function and rule;
// the layout of both lies in WriteSpringHeading.
void WriteTranslationSpringHead3D(const Job& job, OutputTextFile& out) {
  WriteSpringHeading(
      job, out, 2868, "   [-]            [kN/m]                   [kN/m]                   [kN/m]",
      Stiffness,
      "----------+------------------------+------------------------+-------------------");
}

void WriteRotationSpringHead3D(const Job& job, OutputTextFile& out) {
  WriteSpringHeading(
      job, out, 2869, "   [-]           [kN.m/rad]          [kN.m/rad]         [kN.m/rad]",
      RotationStiffness, "----------+-------------------+-------------------+-----------------");
}

void WriteSpringBeamHead3D(const Job& job, OutputTextFile& out) {
  echo::WriteEchoHeading(
      out, Text(2870),
      UnitLine3D(job, " [-]          [kN/m2]                   [kN/m2]",
                 [](int s) {
                   return std::vector<std::string>{"[-]", ForcePerArea3D(s), ForcePerArea3D(s)};
                 }),
      "----------+-------------------------+-----------------------");
}

void WriteEccentricityHead3D(const Job& job, OutputTextFile& out) {
  WriteBold(out, 9, Text(2873));
  WriteUnitLine(
      out,
      UnitLine3D(job,
                 "        [-]        [m]         [m]         [m]        [-]        [m]         "
                 "[m]         [m]",
                 [](int s) {
                   // Eight tokens in two groups, each an "[-]" followed by three lengths, matching
                   // the template.
                   const std::string l = Length(s);
                   return std::vector<std::string>{"[-]", l, l, l, "[-]", l, l, l};
                 }));
  WriteParLine(out,
               "-----+---------+-----------+-----------+-----------+----------+-----------+-------"
               "----+----------");
}

}  // namespace quorv
