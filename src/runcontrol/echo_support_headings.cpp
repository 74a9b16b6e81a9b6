/*
 * Writes the headings of the support, connection, tying, influence line, shear wall and mass
 * tables: a localized column line, a unit line in the job's unit system and a rule of dashes.
 * UnitLine and LengthUnitLine pair a ready kN and m string with the tokens of the job's system and
 * hand both to report::UnitLineFor. The wall tables go through WriteWallHeading, the others
 * through echo::WriteEchoHeading. The job is read and never changed, and the table rows are left
 * to the caller, which has to write the heading first.
 */
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "model/localized_texts.h"
#include "model/rich_text.h"
#include "runcontrol/echo_headings.h"
#include "runcontrol/echo_text.h"

namespace quorv {
namespace {

using report::CourierNew;
using report::TimesNewRoman;

// The unit line of the job's system, its tokens given by system index;
// empty for a unit number outside the ten systems.
template <typename TokensOf>
std::string UnitLine(const Job& job, std::string_view kNmLine, TokensOf tokensOf) {
  // The index is tested before it is cast: a negative one would turn into a huge size_t, and
  // tokensOf would be asked for a system that does not exist.
  const int system = report::UnitSystemIndex(job.UnitSystem);
  if (system < 0) return {};
  return report::UnitLineFor(job.UnitSystem, kNmLine, tokensOf(static_cast<std::size_t>(system)));
}

// A unit line whose tokens are all "[-]" or the length unit, in this order.
std::string LengthUnitLine(const Job& job, std::string_view kNmLine,
                           std::initializer_list<bool> isLength) {
  // The flags are captured by reference, which holds because UnitLine calls the lambda before it
  // returns. The flags {false, true, true} give "[-]" and then the bracketed length unit twice.
  return UnitLine(job, kNmLine, [&](std::size_t s) {
    std::vector<std::string> tokens;
    for (const bool length : isLength)
      tokens.push_back(length ? report::Bracketed(report::LengthTokenOf(static_cast<int>(s)))
                              : "[-]");
    return tokens;
  });
}

void WriteBoldLine(OutputTextFile& out, int size, std::string_view text) {
  out.WriteLine(report::Run(CourierNew, size, RtfColour::Black, true) + std::string(text));
}

// The wall headings open with an empty paragraph and carry their title in
// Courier New 12 bold above the bold column line, with no style line.
void WriteWallHeading(OutputTextFile& out, std::string_view title, std::string_view columns,
                      std::string_view unitLine, std::string_view rule) {
  echo::WriteParLine(out);
  WriteBoldLine(out, 12, title);
  WriteBoldLine(out, 10, columns);
  // An empty unit line is left out altogether, so a hole heading or a job with an unknown unit
  // number gets no blank paragraph between the columns and the rule.
  if (!unitLine.empty()) echo::WriteParLine(out, unitLine);
  echo::WriteParLine(out, rule);
}

}  // namespace

void WritePrescribedDisplacementsHead2D(const Job& job, OutputTextFile& out) {
  // The degrees token is the localized text that closes the line; the two
  // length tokens before it take the system's unit.
  const std::string kNm = "                  [m]         [m]       " + Text(534);
  echo::WriteEchoHeading(out, Text(1303), LengthUnitLine(job, kNm, {true, true}),
                         "----------+--------------+-------------+-------------");
}

void WriteBeamConnectionsHead2D(const Job& job, OutputTextFile& out) {
  const std::string unit = UnitLine(
      job, "       [-]      [kN.m]         [kN/m]       [-]      [kN.m]         [kN/m]",
      [](std::size_t s) {
        const std::string moment = report::Bracketed(report::ForceTokenOf(static_cast<int>(s)), ".",
                                                     report::LengthTokenOf(static_cast<int>(s)));
        const std::string stiffness =
            report::Bracketed(report::ForceTokenOf(static_cast<int>(s)), "/",
                              report::LengthTokenOf(static_cast<int>(s)));
        return std::vector<std::string>{"[-]", moment, stiffness, "[-]", moment, stiffness};
      });
  echo::WriteEchoHeading(
      out, Text(2714), unit,
      "-----+--------+-------------+--------------+-------+-------------+------------");
}

void WriteEccentricitiesHead2D(const Job& job, OutputTextFile& out) {
  // Per beam end a node number and two offsets; the flags have to keep the order of the cells in a
  // WriteEccentricities row.
  const std::string unit =
      LengthUnitLine(job, "       [-]        [m]         [m]         [-]        [m]         [m]",
                     {false, true, true, false, true, true});
  echo::WriteEchoHeading(
      out, Text(2715), unit,
      "-----+--------+-----------+-------------+---------+-----------+-----------");
}

void WriteSpringBeamsHead2D(const Job& job, OutputTextFile& out) {
  const std::string unit = UnitLine(job, " [-]          [kN/m2]", [](std::size_t s) {
    return std::vector<std::string>{
        "[-]", report::Bracketed(report::ForceTokenOf(static_cast<int>(s)), "/",
                                 std::string(report::LengthTokenOf(static_cast<int>(s))) + "2")};
  });
  echo::WriteEchoHeading(out, Text(2718), unit, "------------------------------");
}

void WriteTyingsHead(const Job&, OutputTextFile& out) {
  echo::WriteEchoHeading(
      out, Text(1168), {},
      "------------------------------------------------------------------------------");
}

void WriteInfluenceLinesHead(const Job& job, OutputTextFile& out) {
  echo::WriteEchoHeading(
      out, Text(2720),
      LengthUnitLine(job, "    [-]             [-]        [m]", {false, false, true}),
      "------------------+--------+-------");
}

void WriteWallOutlineHead(const Job& job, OutputTextFile& out, std::int32_t wall) {
  WriteWallHeading(out, Text(2722) + report::Int(wall), Text(2723),
                   LengthUnitLine(job, "   [-]          [-]          [-]         [m]        [m]",
                                  {false, false, false, true, true}),
                   "------------------------------------------------------------");
}

void WriteHoleOutlineHead(const Job&, OutputTextFile& out, std::int32_t wall, std::int32_t hole) {
  // The title names the hole before the wall, the reverse of the parameter order. Both are 32-bit
  // integers, so swapped arguments would compile without a warning.
  WriteWallHeading(out, Text(2724) + report::Int(hole) + Text(2725) + report::Int(wall), Text(2723),
                   {}, "------------------------------------");
}

void WriteWallTrianglesHead(const Job& job, OutputTextFile& out, std::int32_t wall) {
  WriteWallHeading(
      out, Text(2728) + report::Int(wall), Text(2729),
      UnitLine(job, "Coord.            [m]      [m]      [m]      [m]      [m]      [m]",
               [](std::size_t s) {
                 // Each of the six columns holds a coordinate of one mesh node of the triangle, so
                 // a single length token is repeated six times.
                 return std::vector<std::string>(
                     6, report::Bracketed(report::LengthTokenOf(static_cast<int>(s))));
               }),
      "---------------------------------------------------------------------");
}

void WriteMassesHead2D(const Job& job, OutputTextFile& out) {
  // The title is part of this heading, while the writers of the other 2D support tables put theirs
  // out themselves; a caller that added one here would print two.
  out.WriteLine(report::Run(TimesNewRoman, 13, RtfColour::Black, true) + report::Par() +
                Text(4339));
  // Masses are in kilograms in every metric system; the cwt systems keep
  // their moments of inertia in pounds.
  const std::string unit =
      UnitLine(job, "                   [kg]           [kg.m2]", [](std::size_t s) {
        // Indices 0 to 3 are metric, 4 to 6 give the mass in lb and 7 to 9 in cwt. Index 8 thus
        // yields "[cwt]" for the mass, next to an inertia in lb times the squared length unit. The
        // limits depend on the order of the systems behind report::UnitSystemIndex.
        const bool metric = s < 4;
        const std::string_view mass = metric ? "kg" : (s < 7 ? "lb" : "cwt");
        const std::string inertia =
            metric ? report::Bracketed("kg.", report::LengthTokenOf(static_cast<int>(s)), "2")
                   : report::Bracketed("lb.", report::LengthTokenOf(static_cast<int>(s)), "2");
        return std::vector<std::string>{report::Bracketed(mass), inertia};
      });
  echo::WriteEchoHeading(out, Text(2691), unit,
                         "----------+---------------+--------------------------");
}

}  // namespace quorv
