/*
 * Lists the input of a 2D job as styled text with tables laid out in a fixed-width font.
 * WriteInputEcho2D rewrites the file and lets WriteInput2D write the header, options and tables in
 * their printed order, after which a static job gets its loads. Each table pairs a head writer
 * with a row writer whose blanks must match the head's columns, so the two have to be changed
 * together. Text is fetched by number, and a style written by one line can carry on into the lines
 * after it.
 */
#include "runcontrol/input_echo_2d.h"

#include <string_view>
#include <vector>

#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/rich_text.h"
#include "model/settings.h"
#include "runcontrol/echo_beam_sections_2d.h"
#include "runcontrol/echo_file.h"
#include "runcontrol/echo_headings.h"
#include "runcontrol/echo_loads_2d.h"
#include "runcontrol/echo_support_sections_2d.h"
#include "runcontrol/echo_text.h"

namespace quorv {

using echo::WriteParLine;
using report::CourierNew;
using report::Par;
using report::Run;
using report::TimesNewRoman;

namespace {

void WriteSectionTitle(OutputTextFile& out, int textNo) {
  out.WriteLine(Run(TimesNewRoman, 12, RtfColour::Black, true) + Text(textNo));
}

void WriteTwoParLines(OutputTextFile& out) {
  WriteParLine(out);
  WriteParLine(out);
}

void WriteNodeCoordinates(const Job& job, OutputTextFile& out) {
  WriteSectionTitle(out, 2753);
  WriteNodesHead2D(job, out);
  // Read once, so the whole table uses one notation.
  const bool sci = report::Scientific();
  for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
    // Coordinates are stored from entry 0, while the printed node numbers start at 1.
    const auto xy = report::ValueAt(job.NodeCoords, n - 1);
    std::string row = Run(CourierNew, 10) + "  " + report::Int(n, 3);
    // The blanks before each number are one fewer in scientific notation (10 and 9 against 11 and
    // 10), so a change of number format needs its own look at the column positions.
    if (sci) {
      row += report::Blanks(10) + FormatFloat(xy[0], FloatFmtE3) + report::Blanks(9) +
             FormatFloat(xy[1], FloatFmtE3);
    } else {
      row += report::Blanks(11) + report::Fixed(xy[0], 9, 3) + report::Blanks(10) +
             report::Fixed(xy[1], 9, 3);
    }
    out.WriteLine(row);
  }
  WriteTwoParLines(out);
}

void WriteInitialDeviations(const Job& job, OutputTextFile& out) {
  WriteSectionTitle(out, 2754);
  WriteDeviationsHead2D(job, out);
  for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
    const auto d = report::ValueAt(job.NodeDeviations, n - 1);
    out.WriteLine(Run(CourierNew, 10) + "  " + report::Int(n, 3) + report::Blanks(12) +
                  report::FixedOrSci(d[0], 8, 5, FloatFmtE2Short) + report::Blanks(10) +
                  report::FixedOrSci(d[1], 8, 5, FloatFmtE2Short));
  }
  WriteTwoParLines(out);
}

// One column of the spring table: the prescribed text, "F" for a rigid
// spring, or the constant; component 0 X, 1 Y, 2 rotation.
std::string SpringColumn(int component, bool prescribed, double constant) {
  static constexpr int kPrescribedLead[3] = {0, 6, 5};
  static constexpr int kRigidLead[3] = {13, 20, 15};
  static constexpr int kValueLead[3] = {10, 17, 12};
  // This test comes first, so a prescribed direction shows its text even when its constant would
  // count as rigid.
  if (prescribed)
    return report::Blanks(kPrescribedLead[component]) + Text(component == 2 ? 2757 : 2756);
  if (constant >= report::Rigid)
    return report::Blanks(kRigidLead[component]) + Text(2587) + report::Blanks(6);
  return report::Blanks(kValueLead[component]) + report::FixedOrSci(constant, 10, 3, FloatFmtE3);
}

// Writes no closing blank lines: WriteInput2D adds them after the plastic limits, which may follow
// this table.
void WriteSpringNodes(const Job& job, OutputTextFile& out) {
  WriteSectionTitle(out, 2755);
  WriteSpringNodesHead2D(job, out);
  const VerendeKnopenTyp& springs = job.SpringNodes;
  for (std::int32_t j = 1; j <= job.SpringNodeCount; ++j) {
    const std::int32_t k = report::ValueAt(springs.Nodes, j);
    const auto constants = report::ValueAt(springs.Constants, j);
    // A node outside the frame shows its own values, without the support test.
    const bool known = k >= 1 && k <= job.NodeCount;
    // NodeSupports is indexed by the node number itself, unlike the coordinates, which use the
    // number minus 1. The zeros for an unknown node are never tested, because the condition below
    // asks for a known node first.
    const auto supports = known ? report::ValueAt(job.NodeSupports, k) : std::array<double, 6>{};
    std::string row = Run(CourierNew, 10) + "  " + report::Int(k, 3);
    for (int c = 0; c < 3; ++c) {
      const bool prescribed = known && supports[static_cast<std::size_t>(c)] < report::FreeSupport;
      // Support components count from 0 but spring constants from 1: the rotation, c = 2, takes
      // supports[2] and constants[3].
      row += SpringColumn(c, prescribed, constants[static_cast<std::size_t>(c) + 1]);
    }
    out.WriteLine(row);
  }
}

// Each row gives the node and then maximum before minimum for X, Y and rotation, the order the
// head prints. The limits come from the spring's own entry, so the node number needs no range test
// here.
void WritePlasticSprings(const Job& job, OutputTextFile& out) {
  WritePlasticSpringsHead2D(job, out);
  const VerendeKnopenTyp& springs = job.SpringNodes;
  auto value = [](double x) { return report::FixedOrSci(x, 10, 5, FloatFmtE3); };
  for (std::int32_t j = 1; j <= job.SpringNodeCount; ++j) {
    const TSpringLimits x = report::ValueAt(springs.LimitsX, j);
    const TSpringLimits y = report::ValueAt(springs.LimitsY, j);
    const TSpringLimits r = report::ValueAt(springs.LimitsRotation, j);
    out.WriteLine(Par() + report::Int(report::ValueAt(springs.Nodes, j), 4) + report::Blanks(5) +
                  value(x.Maximum) + report::Blanks(2) + value(x.Minimum) + report::Blanks(2) +
                  value(y.Maximum) + report::Blanks(1) + value(y.Minimum) + report::Blanks(2) +
                  value(r.Maximum) + report::Blanks(2) + value(r.Minimum));
  }
}

// Both the options block and the limits table ask this, so they agree on whether plastic springs
// are present. The flag has no effect without spring nodes.
bool PlasticSpringsOn(const Job& job) {
  return job.SpringNodeCount > 0 && job.SpringNodes.PlasticPresent;
}

void WriteHeader2D(const Job& job, OutputTextFile& out, const std::string& FileName,
                   const InputEchoEnvironment& env) {
  // The RTF header has to precede all other output, so it is written before the document start.
  if (AppSettings().RtfOutput) WriteRtfHeader(out);
  echo::WriteDocumentStart(out);
  // Written without a line end, so that the static or non-static part of the title continues on
  // the same line in the same style.
  out.Write(Run(report::MsSansSerif, 14, RtfColour::Red, true, false, true) + Text(2749));
  out.WriteLine(Text(job.StaticCalculation ? 2750 : 2751));
  WriteParLine(out);
  echo::WriteVersionDateAndName(out, job.HeaderText, FileName, env);
  WriteCalculationOptions2D(job, out);
  WriteParLine(out);
  if (!job.StaticCalculation) {
    out.WriteLine(Run(TimesNewRoman, 12, RtfColour::Blue) + Text(4332));
    out.WriteLine(Run(TimesNewRoman, 9, RtfColour::Blue, false, true) + "(" +
                  Text(job.LumpedMassMatrix ? 4649 : 4648) + ")");
  }
  WriteParLine(out);
  out.WriteLine(Run(TimesNewRoman, 14, RtfColour::Black, true, false, true) + Text(2752));
  // Sets the plain 10 point style again, so that what follows does not inherit the bold heading.
  out.WriteLine(Run(TimesNewRoman, 10));
  WriteParLine(out);
}

}  // namespace

InputEchoEnvironment DefaultInputEchoEnvironment() {
  InputEchoEnvironment env;
  env.FileHeldByOtherProgram = HasWordProcessorLockFile;
  // A function rather than a stored time, so the clock is read when it is called; the locale, in
  // contrast, is fixed when the environment is made.
  env.Now = [] { return QDateTime::currentDateTime(); };
  env.Locale = QLocale::system();
  return env;
}

bool WriteInputEcho2D(Job& job, ProgramState& state, UserInterface& ui, const std::string& FileName,
                      const InputEchoEnvironment& env) {
  // Set before the file is tried, so the flag is true even when the echo fails and false is
  // returned.
  state.CalcReportInEditor = true;
  return echo::RewriteEchoFile(ui, FileName, env, [&](OutputTextFile& echoText) {
    WriteInput2D(job, echoText, FileName, env);
    if (job.StaticCalculation) WriteLoads2D(job, echoText);
  });
}

void WriteInput2D(Job& job, OutputTextFile& out, const std::string& FileName,
                  const InputEchoEnvironment& env) {
  WriteHeader2D(job, out, FileName, env);
  WriteNodeCoordinates(job, out);
  // Deviations are listed when both flags are set; a marked deviation in a geometrically linear
  // job is left out.
  if (job.GeomNonLinear && job.MarkedDeviation) WriteInitialDeviations(job, out);
  // The closing blank lines belong to the spring tables, so a job without spring nodes leaves no
  // gap here.
  if (job.SpringNodeCount > 0) {
    WriteSpringNodes(job, out);
    if (PlasticSpringsOn(job)) WritePlasticSprings(job, out);
    WriteTwoParLines(out);
  }
  WriteBeamSections2D(job, out);
  WriteSupportSections2D(job, out);
}

void WriteCalculationOptions2D(const Job& job, OutputTextFile& out) {
  const std::string strong = Run(TimesNewRoman, 12, RtfColour::Red, true);
  // These three conditions exclude one another, and a job with neither option prints none of them.
  // Plastic springs are tested apart and can add a second line.
  if (job.GeomNonLinear && !job.PlasticHinges) out.WriteLine(strong + Text(1766));
  if (!job.GeomNonLinear && job.PlasticHinges) out.WriteLine(strong + Text(2733));
  if (job.GeomNonLinear && job.PlasticHinges) out.WriteLine(strong + Text(2734));
  if (PlasticSpringsOn(job)) out.WriteLine(strong + Text(2735));
  // The lines below take this style; each opens a paragraph of its own.
  WriteParLine(out, Run(TimesNewRoman, 10, RtfColour::Blue, true));
  // Self-weight, stress checks and reinforcement are listed for static jobs alone.
  if (!job.StaticCalculation) return;

  // This line and the next report what is switched off, so they appear when the option is false.
  if (!job.SelfWeight) WriteParLine(out, Text(2736));
  if (!job.StressCalculation) WriteParLine(out, Text(2737));
  // The additions are nested: the out-of-plane text appears only if the elastic buckling check is
  // on as well.
  if (job.StressCalculation && job.ElasticStressCheck) {
    std::string line = Text(2738);
    if (job.ElasticBucklingCheck) {
      line += Text(2739);
      if (job.Buckling2D.BucklingOutOfPlane) line += Text(2740);
    }
    WriteParLine(out, line);
  }
  // The remaining case of the stress calculation, neither elastic nor timber. Those two do not
  // exclude each other: with both set, the elastic line and the timber line are both printed.
  if (job.StressCalculation && !job.ElasticStressCheck && !job.TimberCheckEC5) {
    std::string line = Text(2741);
    if (job.BucklingCheckEC3)
      line += Text(2742) + Text(job.Buckling2D.BucklingOutOfPlane ? 1662 : 1663);
    WriteParLine(out, line);
  }
  if (job.StressCalculation && job.TimberCheckEC5) {
    WriteParLine(out);
    WriteParLine(out, Text(2743) + (job.BucklingCheckEC5 ? Text(2744) : std::string()));
  }
  WriteParLine(out);
  // The order of the tests decides: no reinforcement calculation gives 2745 whatever the other
  // flags say, and the Eurocode flag wins over the NEN defaults. 2748 stays when the calculation
  // is on and neither of those flags is set.
  int reinforcement = 2748;
  if (!job.ReinforcementCalc)
    reinforcement = 2745;
  else if (job.ConcreteByEurocode)
    reinforcement = 2746;
  else if (job.NenConcreteDefaultsInForce)
    reinforcement = 2747;
  WriteParLine(out, Text(reinforcement));
}

void WriteNodesHead2D(const Job& job, OutputTextFile& out) {
  const std::string length = report::Bracketed(report::LengthToken(job.UnitSystem));
  echo::WriteEchoHeading(
      out, Text(2467),
      report::UnitLineFor(job.UnitSystem, "                   [m]                [m]",
                          {length, length}),
      "------------+------------------+---------------------");
}

void WriteDeviationsHead2D(const Job& job, OutputTextFile& out) {
  const std::string length = report::Bracketed(report::LengthToken(job.UnitSystem));
  echo::WriteEchoHeading(
      out, Text(2692),
      report::UnitLineFor(job.UnitSystem, "                   [m]               [m]",
                          {length, length}),
      "-----------------------------------------------------");
}

void WriteSpringNodesHead2D(const Job& job, OutputTextFile& out) {
  const std::string_view force = report::ForceToken(job.UnitSystem);
  const std::string_view length = report::LengthToken(job.UnitSystem);
  const std::string stiffness = report::Bracketed(force, "/", length);
  out.WriteLine(Run(CourierNew, 10));
  WriteParLine(out, Text(2867));
  WriteParLine(out);
  out.WriteLine(Run(CourierNew, 10, RtfColour::Black, true) + Text(2716));
  // The units follow the column order: node, X, Y, rotation. The rotation is a moment per radian,
  // so its unit joins force and length, as in [kN.m/rad].
  const std::string units = report::UnitLineFor(
      job.UnitSystem, "   [-]            [kN/m]                     [kN/m]              [kN.m/rad]",
      {"[-]", stiffness, stiffness, report::Bracketed(force, ".", std::string(length) + "/rad")});
  // An empty unit line is skipped, as it would otherwise leave a blank paragraph inside the head.
  if (!units.empty()) WriteParLine(out, units);
  WriteParLine(out,
               "----------+--------------------------+------------------------+--------------");
}

void WritePlasticSpringsHead2D(const Job& job, OutputTextFile& out) {
  const std::string force = report::Bracketed(report::ForceToken(job.UnitSystem));
  const std::string moment = report::Bracketed(report::ForceToken(job.UnitSystem), ".",
                                               report::LengthToken(job.UnitSystem));
  WriteParLine(out);
  out.WriteLine(Run(CourierNew, 10, RtfColour::Black, true, true) + Text(2899));
  out.WriteLine(Run(CourierNew, 10, RtfColour::Black, true) + Text(2717));
  WriteParLine(out,
               Text(1303) + "  Max.       Min.        Max.       Min.        Max.        Min.");
  // Seven units for seven columns: the node, two forces for X, two for Y and two moments for the
  // rotation. Their order must stay that of the rows in WritePlasticSprings.
  const std::string units = report::UnitLineFor(
      job.UnitSystem, "  [-]      [kN]      [kN]        [kN]       [kN]        [kN.m]      [kN.m]",
      {"[-]", force, force, force, force, moment, moment});
  if (!units.empty()) WriteParLine(out, units);
  out.WriteLine(Run(CourierNew, 10) +
                "-------+------------+-----------+----------+-----------+-----------+-----------");
}

}  // namespace quorv
