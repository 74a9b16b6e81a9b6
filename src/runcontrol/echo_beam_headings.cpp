/*
 * Writes the headings above the echoed beam tables of the report: column titles, usually a line of
 * units, and a dashed rule. The titles come from the localized texts by number, while the units
 * are fitted to the job's unit system. System(job) yields the index that steers this; a negative
 * value leaves the unit line out in most heads, and from 0 up it also indexes tables of ten
 * entries. Plain heads hand their three parts to WriteEchoHeading, and the others write RTF runs
 * line by line, where the order matters because a line without its own run follows the font opened
 * before it.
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
#include "runcontrol/run_text_helpers.h"

namespace quorv {
namespace {

using echo::WriteParLine;
using report::CourierNew;
using report::Run;
using report::TimesNewRoman;

// Systems 0 to 3 are metric. A negative index also gives false, so a caller must rule out "no
// units" first, or it would get the imperial texts.
bool Metric(int system) {
  return system >= 0 && system < 4;
}

// "[m]", "[m2]", "[m4]" and the like in the job's length unit.
std::string LengthUnit(const Job& job, std::string_view power = {}) {
  return report::Bracketed(report::LengthToken(job.UnitSystem), power);
}

// The force per squared length, the moment and the force of system s.
std::string ForcePerArea(int system) {
  // The exponent is joined to the length token before bracketing, so kN and m give "[kN/m2]".
  return report::Bracketed(report::ForceTokenOf(system), "/",
                           std::string(report::LengthTokenOf(system)) + "2");
}
std::string Moment(int system) {
  return report::Bracketed(report::ForceTokenOf(system), ".", report::LengthTokenOf(system));
}
std::string Force(int system) {
  return report::Bracketed(report::ForceTokenOf(system));
}
std::string Density(int system) {
  return Metric(system) ? "[kg/m3]" : "[lb/in3]";
}

// A line of the given run followed by text.
void RunLine(OutputTextFile& out, std::string_view font, int size, std::string_view text,
             bool bold = true, bool italic = false) {
  out.WriteLine(Run(font, size, 0, bold, italic) + std::string(text));
}

// The heading of the buckling tables: a title in Courier New of `titleSize`,
// the column lines, the unit line (the same in every system) and a rule in a
// plain Courier New 10 run.
void WriteBucklingHead(const Job& job, OutputTextFile& out, int titleSize, int title,
                       std::initializer_list<int> columnLines, std::string_view unitLine,
                       std::string_view rule) {
  // The title and the first column line each open a run of their own. Further column lines and the
  // unit line pass no font and so continue in the bold Courier New 10 of that first column line;
  // the rule then opens a run that is not bold.
  RunLine(out, CourierNew, titleSize, Text(title));
  bool first = true;
  for (const int line : columnLines) {
    if (first)
      RunLine(out, CourierNew, 10, Text(line));
    else
      WriteParLine(out, Text(line));
    first = false;
  }
  if (System(job) >= 0) WriteParLine(out, unitLine);
  RunLine(out, CourierNew, 10, rule, false);
}

}  // namespace

void WriteBeamLengthHead2D(const Job& job, OutputTextFile& out) {
  std::string columns = Text(2693);
  // The unit sits inside the column line, between texts 2693 and 737, so the heading gets an empty
  // unit line.
  if (System(job) >= 0) columns += " " + LengthUnit(job);
  columns += "    " + Text(737);
  echo::WriteEchoHeading(out, columns, {}, "--------+----------------+--------------");
}

void WritePrismaticBeamsHead(const Job& job, OutputTextFile& out) {
  const int s = System(job);
  std::string units;
  // The template holds the columns in place and the list supplies the units for its brackets from
  // left to right. Both must have the same count and order: here four brackets, with area and
  // fourth power last.
  if (s >= 0)
    units = report::RetokenUnitLine(
        "                                [kN/m2]    [kg/m3]     [m2]        [m4]",
        {ForcePerArea(s), Density(s), LengthUnit(job, "2"), LengthUnit(job, "4")});
  echo::WriteEchoHeading(
      out, Text(2694), units,
      "--------+-----------+-------+-----------+----------+--------------+-------------");
}

void WriteTaperedBeamsHead(const Job& job, OutputTextFile& out) {
  const int s = System(job);
  std::string units;
  if (s >= 0) {
    // The last three columns are all plain lengths, so one string serves for the three brackets.
    const std::string length = LengthUnit(job);
    units = report::RetokenUnitLine(
        "                           [kN/m2]   [kg/m3]      [m]        [m]          [m]",
        {ForcePerArea(s), Density(s), length, length, length});
  }
  echo::WriteEchoHeading(
      out, Text(2695), units,
      "-----+---------+--------+----------+----------+-----------+-----------+---------");
}

void WriteMixedBeamsHead(const Job& job, OutputTextFile& out) {
  // An empty bold run sets Courier New 9 for the lines below, which name no font themselves.
  out.WriteLine(Run(CourierNew, 9, 0, true));
  WriteParLine(out, Text(2696));
  const int s = System(job);
  if (s >= 0) {
    // The closing width unit keeps the column it always had, which moves by
    // one for the imperial units.
    static constexpr std::array<std::string_view, 10> kWidth = {
        ")    [m])", ")    [mm])", ")    [m])", ")    [mm])", ")   [in])",
        ")   [ft])", ")   [yd])",  ")   [in])", ")   [ft])",  ")   [yd])"};
    // The two "[..]" brackets are replaced by themselves, so the list still matches the template
    // bracket for bracket. The line ends in an open parenthesis that text 2699 and the kWidth
    // entry continue; system 1, for example, ends in ")    [mm])".
    std::string units = report::RetokenUnitLine(
        "                          [kN/m2]    [kg/m3]     [..]         [..]       (",
        {ForcePerArea(s), Density(s), "[..]", "[..]"});
    units += Text(2699);
    units += kWidth[s];
    WriteParLine(out, units);
  }
  WriteParLine(out,
               "-------+--------+-----+-------------+-------+-------------+-------------+--------+"
               "----");
}

namespace {

// Text 2700 .. 2704: the two modulus units by the length unit.
std::string ModulusUnits(int system) {
  // Indexed without a range check, so the system must be 0 to 9; both callers test for a negative
  // one first. Systems 1 and 3 share text 2701, and 4 and 7 share 2702.
  static constexpr std::array<int, 10> kText = {2700, 2701, 2700, 2701, 2702,
                                                2703, 2704, 2702, 2703, 2704};
  return Text(kText[system]);
}

}  // namespace

void WriteSectionModuliHead(const Job& job, OutputTextFile& out) {
  const int s = System(job);
  std::string units;
  if (s >= 0) {
    units = "           " + ModulusUnits(s);
    // The stress columns follow only the metric or imperial group, not the length unit: a job in
    // metres still reads N/mm2, and one in feet or yards lb/in2. The padding is one space shorter
    // for systems 1 and 3, which take another modulus text.
    if (!Metric(s))
      units += "        [lb/in2]      [lb/in2]";
    else if (s == 1 || s == 3)
      units += "        [N/mm2]       [N/mm2]";
    else
      units += "         [N/mm2]       [N/mm2]";
  }
  echo::WriteEchoHeading(
      out, Text(job.TimberCheckEC5 ? 2697 : 2698), units,
      "---------+----------------------+------------------+-------------+--------------");
}

void WriteSectionModuliHeadEC3(const Job& job, OutputTextFile& out) {
  out.WriteLine(Run(CourierNew, 9, 0, true));
  WriteParLine(out, Text(2705));
  const int s = System(job);
  if (s >= 0) {
    // Besides the modulus unit, the closing text changes with the group: 2707 for imperial, 2706
    // for metric.
    if (!Metric(s))
      WriteParLine(out, "        " + ModulusUnits(s) + "     [-]   " + Text(2707));
    else if (s == 1 || s == 3)
      WriteParLine(out, "            " + ModulusUnits(s) + " [-]    " + Text(2706));
    else
      WriteParLine(out, "            " + ModulusUnits(s) + "  [-]    " + Text(2706));
  }
  // This bold italic line appears only when the elastic stress check is off.
  if (!job.ElasticStressCheck) RunLine(out, CourierNew, 9, Text(2708), true, true);
  RunLine(out, CourierNew, 9,
          "--------------+-------------------+--------------+---------+------------------+------"
          "----------");
}

void WriteSectionGeometryHeadEC3(const Job& job, OutputTextFile& out) {
  RunLine(out, TimesNewRoman, 12, Text(2709));
  out.WriteLine(Run(CourierNew, 8, RtfColour::Blue, true) + Text(2710));
  // The column titles open no paragraph of their own: the run goes on where
  // the title's line ends.
  out.Write(RtfPrefix(CourierNew, 9, 0, false, true, false, true));
  WriteParLine(out, Text(2711));
  // Millimetres or inches whatever the sub-choice of the system.
  const std::string unit = job.UnitSystem.ISO_units ? "[mm]" : "[in]";
  std::string units = "                         " + unit + "      " + unit + "       " + unit +
                      "             " + unit + "           " + unit + "        " + Text(2898);
  // Written without a test of System(job), so this table shows its units even where the other
  // heads leave them out.
  WriteParLine(out, units);
  RunLine(out, CourierNew, 9,
          "----+-----------------+----------+----------+--------------+--------------+------------"
          "--+--------");
}

void WriteReinforcementDataHead(const Job& job, OutputTextFile& out) {
  // Chosen by the unit number alone, as the metric flag was never asked here.
  std::string units;
  // The lengths are metres for 1 and 3 and millimetres for 2 and 4, while the strengths stay in
  // N/mm2. Another number leaves the string empty.
  switch (job.UnitSystem.UnitNo) {
    case 1:
    case 3:
      units = "           C ... [N/mm2]  FeB ... [N/mm2]      [m]            [m]";
      break;
    case 2:
    case 4:
      units = "           C ... [N/mm2]  FeB ... [N/mm2]      [mm]           [mm]";
      break;
    default:
      break;
  }
  echo::WriteEchoHeading(out, Text(2712), units,
                         "--------+----------------+-----------------+--------------+------------");
}

void WriteShearDeformationHead(const Job& job, OutputTextFile& out) {
  // The columns are dimensionless, so the line needs no fitting to the unit system, only the test
  // whether units are shown.
  echo::WriteEchoHeading(out, Text(2719),
                         System(job) >= 0 ? " [-]         [-]                  [-]" : "",
                         "--------------------------------------------");
}

void WritePlasticHingesHead(const Job& job, OutputTextFile& out) {
  const int s = System(job);
  std::string units;
  // The "[-]" entries stand in for themselves to keep the list in step with the five brackets;
  // only the moment and the force change.
  if (s >= 0)
    units = report::RetokenUnitLine(
        "  [-]        [kN.m]              [kN]               [-]      [-]  ",
        {"[-]", Moment(s), Force(s), "[-]", "[-]"});
  echo::WriteEchoHeading(out, Text(2721), units,
                         "--------+--------------------+---------------------+--------+------");
}

void WriteEC5LateralBucklingHead(const Job& job, OutputTextFile& out) {
  WriteParLine(out);
  RunLine(out, CourierNew, 12, Text(2653));
  RunLine(out, CourierNew, 10, Text(2654));
  RunLine(out, CourierNew, 10, Text(2655));
  // Only the last column has a dimension, a length to the fourth power such as "[m4]".
  if (System(job) >= 0)
    WriteParLine(out, " [-]                                    " + LengthUnit(job, "4"));
  RunLine(out, CourierNew, 10,
          "------------+-------------+----------+-----------------+------------------", false);
}

void WriteBucklingInPlaneHead(const Job& job, OutputTextFile& out) {
  // A single column line, so the helper's branch for further lines is not used.
  WriteBucklingHead(job, out, 12, 2679, {2680}, " [-]               [-]",
                    "-------------------------------");
}

void WriteBucklingInOutPlaneHead(const Job& job, OutputTextFile& out) {
  WriteBucklingHead(job, out, 12, 2681, {2682, 2683},
                    " [-]                [-]                     [-]",
                    "------------+----------------------+--------------------");
}

void WriteBucklingYZHead(const Job& job, OutputTextFile& out) {
  // The title is one size smaller than in the other buckling heads, 11 instead of 12.
  WriteBucklingHead(job, out, 11, 2684, {2682, 2685},
                    " [-]              [-]                    [-]",
                    "------------+----------------------+------------------");
}

void WriteBucklingOutOfPlaneHead(const Job& job, OutputTextFile& out) {
  // The empty paragraph comes from here, as WriteBucklingHead writes none before its title.
  WriteParLine(out);
  WriteBucklingHead(job, out, 12, 2686, {2680, 2687}, " [-]                [-]",
                    "---------------------------------");
}

void WriteOutOfPlaneDataHead(const Job& job, OutputTextFile& out) {
  WriteParLine(out);
  // The layout resembles WriteBucklingHead, but its unit line depends on the job's length unit.
  // The title follows the timber check: 2689 with EC5, otherwise 2688.
  RunLine(out, CourierNew, 12, Text(job.TimberCheckEC5 ? 2689 : 2688));
  RunLine(out, CourierNew, 10, Text(2690));
  if (System(job) >= 0)
    WriteParLine(out, " [-]               [-]                 " + LengthUnit(job, "4"));
  RunLine(out, CourierNew, 10, "------------+--------------------+-------------------", false);
}

}  // namespace quorv
