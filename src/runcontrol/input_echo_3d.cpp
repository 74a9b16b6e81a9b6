/*
 * Lists the input of a 3D job as one text, block after block: title, kind of calculation, nodes,
 * beams, masses, supports, connections, springs and earthquake data. WriteInputEcho3D hands a
 * callback to echo::RewriteEchoFile that runs WriteInput3D and then WriteLoads3D on the same open
 * file. Several blocks take the job as non-const because they grow its arrays to the node or beam
 * count and fill in defaults before they read them. The static or dynamic kind of the job selects
 * most of the optional blocks, and report::Scientific() selects the number format of several
 * tables. Some text is left on an open line that the next block ends, so the order of the calls is
 * part of the layout.
 */
#include "runcontrol/input_echo_3d.h"

#include <cctype>
#include <numbers>
#include <string_view>

#include "engine3d/results_report_3d.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/rich_text.h"
#include "model/settings.h"
#include "runcontrol/echo_beam_sections_2d.h"
#include "runcontrol/echo_design_data_3d.h"
#include "runcontrol/echo_file.h"
#include "runcontrol/echo_headings_3d.h"
#include "runcontrol/echo_loads_3d.h"
#include "runcontrol/echo_text.h"
#include "runcontrol/run_text_helpers.h"

namespace quorv {

using echo::WriteParLine;
using report::CourierNew;
using report::Fixed;
using report::FixedOrSci;
using report::Int;
using report::Run;
using report::TimesNewRoman;

namespace {

std::string EchoCourier3D(int size) {
  return Run(CourierNew, size);
}
void WriteTitle3D(OutputTextFile& out, int textNo) {
  out.WriteLine(Run(TimesNewRoman, 12, RtfColour::Black, true) + Text(textNo));
}
void WriteParLines3D(OutputTextFile& out, int count) {
  for (int k = 0; k < count; ++k) WriteParLine(out);
}

// Beam numbers count from 1 and the rows from 0, hence beam - 1. The row comes back by value, so
// code that has to change the job must index PropertyRows itself, as WriteMaterial does.
PropertyRow BeamProps3D(const Job& job, std::int32_t beam) {
  return report::ValueAt(job.BeamProps.PropertyRows, beam - 1);
}
// A beam without an entry in BeamNodes gets the node numbers 0 and 0, so its row is still written,
// with zeros in the node columns.
std::array<NodeNumber, 2> Ends(const Job& job, std::int32_t beam) {
  const auto* ends = report::EntryAt(job.BeamNodes, beam - 1);
  return ends == nullptr ? std::array<NodeNumber, 2>{0, 0} : *ends;
}

// ---- Title block and the kind of calculation ----------------------------------------------

void WriteTitleBlock(const Job& job, OutputTextFile& out, const std::string& FileName,
                     const InputEchoEnvironment& env) {
  echo::WriteDocumentStart(out);
  // Unlike the 2D title no suffix follows: the par line ends the open line.
  out.Write(Run(report::MsSansSerif, 14, RtfColour::Red, true, false, true) + Text(2874));
  WriteParLine(out);
  echo::WriteVersionDateAndName(out, job.HeaderText, FileName, env);
  // The bare lines of the calculation kind take this style.
  WriteParLine(out, Run(TimesNewRoman, 10, RtfColour::Blue, true));
}

void WriteCalculationKind(const Job& job, OutputTextFile& out) {
  // An earthquake job takes this branch even when StaticCalculation3D is set, and the return at
  // its end keeps the lines on self weight and stress checks out of the text.
  if (!job.StaticCalculation3D || job.Earthquake.SwitchedOn) {
    if (job.Earthquake.SwitchedOn) {
      // With fewer than two base cases, none included, the text is "1". With 4 base cases it reads
      // "1..4" and the line after it names number 5. The count is widened to long long before 1 is
      // added, so the sum cannot overflow the 32-bit range.
      const std::string cases =
          job.BaseCaseCount < 2 ? std::string("1") : "1.." + Int(job.BaseCaseCount);
      out.WriteLine(Run(TimesNewRoman, 11, RtfColour::Blue) + Text(54) + " " + cases + Text(4675));
      out.WriteLine(Run(TimesNewRoman, 10, RtfColour::Blue) + Text(1871) + " " +
                    Int(static_cast<long long>(job.BaseCaseCount) + 1) + " = " + Text(4633));
      out.WriteLine(Run(TimesNewRoman, 9, RtfColour::Blue, false, true) + "(" + Text(4672) + ")");
    } else {
      out.WriteLine(Run(TimesNewRoman, 11, RtfColour::Blue) + Text(4332));
    }
    out.WriteLine(Run(TimesNewRoman, 9, RtfColour::Blue, false, true) + "(" +
                  Text(job.LumpedMassMatrix ? 4649 : 4648) + ")");
    return;
  }
  // This stands before the return for jobs without a stress calculation, so the self-weight line
  // appears with or without stresses.
  if (!job.SelfWeight) {
    out.WriteLine(Text(2736));
    WriteParLine(out);
  }
  if (!job.StressCalculation3D) {
    out.WriteLine(Text(2737));
    return;
  }
  // The elastic line and the timber line do not exclude each other. The last line is for jobs with
  // neither, so at least one line about the check is written once this point is reached.
  if (job.ElasticStressCheck)
    out.WriteLine(Text(2875) + (job.ElasticBucklingCheck ? Text(2739) : std::string()));
  if (job.TimberCheckEC5) {
    WriteParLine(out);
    out.WriteLine(Text(2743) + (job.BucklingCheckEC5 ? Text(2876) : std::string()));
  }
  if (!job.ElasticStressCheck && !job.TimberCheckEC5)
    out.WriteLine(Text(2741) + (job.BucklingCheckEC3 ? Text(2742) : std::string()));
}

void WriteDataInputTitle(OutputTextFile& out) {
  WriteParLine(out);
  out.WriteLine(Run(TimesNewRoman, 14, RtfColour::Black, true, false, true) + Text(2752));
  out.WriteLine(Run(TimesNewRoman, 10));
  WriteParLine(out);
  WriteTitle3D(out, 2753);
}

// ---- Nodes and beams ----------------------------------------------------------------------

void WriteNodes(Job& job, OutputTextFile& out) {
  // The job may hold fewer coordinates than NodeCount. Growing the array first makes the unchecked
  // index n - 1 below valid for each node.
  report::GrowTo(report::Count(job.NodeCount), job.NodeCoords);
  WriteNodeHead3D(job, out);
  const bool sci = report::Scientific();
  for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
    const auto& xyz = job.NodeCoords[static_cast<std::size_t>(n - 1)];
    std::string row = EchoCourier3D(10) + Int(n, 4) + report::Blanks(12);
    for (int k = 0; k < 3; ++k) {
      if (k > 0) row += report::Blanks(sci ? 9 : 11);
      row += sci ? FormatFloat(xyz[k], FloatFmtE3) : Fixed(xyz[k], 8, 3);
    }
    out.WriteLine(row);
  }
}

void WriteLengthsAndDescriptions(Job& job, OutputTextFile& out) {
  std::vector<std::string>& descriptions = job.BeamProps.Descriptions;
  report::GrowTo(report::Count(job.BeamCount) + 1, descriptions);
  bool described = false;
  for (std::int32_t b = 1; b <= job.BeamCount; ++b)
    described = described || !descriptions[static_cast<std::size_t>(b - 1)].empty();
  // One beam with a description is enough to list the lengths of all beams. Without any
  // description the whole table is left out, lengths included.
  if (!described) return;
  WriteBeamLengthHead3D(job, out);
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    double length = 0.0;
    GetBeamLength3D(job, length, b);
    out.WriteLine(EchoCourier3D(10) + Int(b, 3) + report::Blanks(4) +
                  FixedOrSci(length, 10, 3, FloatFmtE3) + report::Blanks(9) +
                  RtfText(descriptions[static_cast<std::size_t>(b - 1)]));
  }
}

// For an isotropic material G = E / (2 (1 + nu)), so this ratio is 1 + nu and the material table
// subtracts 1 to print Poisson's ratio. E = 210000 with G = 80769 gives 1.300, printed as 0.300. G
// must not be zero here; WriteMaterial sees to that before it takes the ratio.
double HalfEOverG(const PropertyRow& v) {
  return v[Prop3EModulus] / (2.0 * v[Prop3ShearModulus]);
}

void WriteMaterial(Job& job, OutputTextFile& out) {
  WriteMaterialHead3D(job, out);
  report::GrowTo(report::Count(job.BeamCount) + 1, job.BeamProps.Descriptions);
  // Rows that the job does not hold yet read as zeros; they get the same
  // replacement below, so that no ratio is taken from a zero modulus.
  report::GrowTo(report::Count(job.BeamCount), job.BeamProps.PropertyRows);
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    PropertyRow& v = job.BeamProps.PropertyRows[static_cast<std::size_t>(b - 1)];
    // The replacement is stored in the job itself, so later readers of the row see 1e-10 too. With
    // E and G both zero the ratio would be NaN, which is unequal even to itself, and alike rows
    // could not be folded; with 1e-10 it becomes 0.
    if (v[Prop3ShearModulus] == 0.0) v[Prop3ShearModulus] = 1e-10;
  }
  const bool sci = report::Scientific();
  WriteBeamRowsCompressed3D(
      job, out,
      [&](std::int32_t b) {
        // The values are compared exactly, without a tolerance. The end nodes are printed but not
        // compared, so a folded table shows those of beam 1 only.
        const PropertyRow first = BeamProps3D(job, 1), v = BeamProps3D(job, b);
        return v[Prop3Density] == first[Prop3Density] && v[Prop3EModulus] == first[Prop3EModulus] &&
               HalfEOverG(v) == HalfEOverG(first);
      },
      [&](std::int32_t b) {
        const PropertyRow v = BeamProps3D(job, b);
        const auto ends = Ends(job, b);
        std::string row = EchoCourier3D(10) + Int(b, 3) + report::Blanks(5) + Int(ends[0], 3) +
                          report::Blanks(6) + Int(ends[1], 3) + report::Blanks(10);
        if (sci)
          row += FormatFloat(v[Prop3Density], FloatFmtE2Short) + report::Blanks(8) +
                 FormatFloat(v[Prop3EModulus], FloatFmtE3) + report::Blanks(5);
        else
          row += Fixed(v[Prop3Density], 8, 3) + report::Blanks(5) + Fixed(v[Prop3EModulus], 13, 0) +
                 report::Blanks(6);
        out.WriteLine(row + Fixed(HalfEOverG(v) - 1.0, 5, 3));
      });
}

void WriteSectionProperties(Job& job, OutputTextFile& out) {
  WriteParLine(out);
  WriteSectionPropertyHead3D(job, out);
  report::GrowTo(report::Count(job.BeamCount) + 1, job.SectionCode3D);
  const bool statics = job.StaticCalculation3D;
  const bool sci = report::Scientific();
  auto code = [&](std::int32_t b) { return job.SectionCode3D[static_cast<std::size_t>(b - 1)]; };
  WriteBeamRowsCompressed3D(
      job, out,
      [&](std::int32_t b) {
        const PropertyRow first = BeamProps3D(job, 1), v = BeamProps3D(job, b);
        // Each value that the row prints must be compared here, or beams that differ in it would
        // be folded into one row. A new column therefore needs an entry in this list as well.
        for (const int k : {Prop3Area, Prop3Ixx, Prop3Warping, Prop3Iyy, Prop3Izz, Prop3Beta})
          if (v[k] != first[k]) return false;
        // The polar column is printed only for jobs that are not static, so a difference in it
        // must not prevent folding in a static job.
        return code(b) == code(1) && (statics || v[Prop3Polar] == first[Prop3Polar]);
      },
      [&](std::int32_t b) {
        char& c = job.SectionCode3D[static_cast<std::size_t>(b - 1)];
        // An unset code is replaced in the job, not just in the printed row, because c is a
        // reference. The comparisons are finished by then, since WriteBeamRowsCompressed3D does
        // its tests before it writes the first row.
        if (c == '\0') c = 'B';
        const PropertyRow v = BeamProps3D(job, b);
        // The angle is stored in radians and printed in degrees: a quarter turn, pi / 2, appears
        // as 90.000.
        const std::string beta = Fixed(v[Prop3Beta] * 180.0 / std::numbers::pi, 7, 3);
        const std::string codeText = " (" + RtfText(std::string(1, c)) + ") ";
        std::string row = EchoCourier3D(statics ? 9 : 8) + Int(b, 3) + report::Blanks(4);
        if (sci) {
          auto e3 = [&](int k) { return FormatFloat(v[k], FloatFmtE3); };
          row += e3(Prop3Area) + report::Blanks(2) + e3(Prop3Ixx) + report::Blanks(3) +
                 e3(Prop3Warping) + codeText + e3(Prop3Iyy) + report::Blanks(4) + e3(Prop3Izz) +
                 report::Blanks(1) + beta;
          if (!statics) row += report::Blanks(2) + e3(Prop3Polar);
        } else {
          row += Fixed(v[Prop3Area], 9, 5) + report::Blanks(2) + Fixed(v[Prop3Ixx], 12, 9) +
                 report::Blanks(2) + Fixed(v[Prop3Warping], 9, 6) + codeText +
                 Fixed(v[Prop3Iyy], 12, 9) + report::Blanks(2) + Fixed(v[Prop3Izz], 12, 9) +
                 report::Blanks(1) + beta;
          if (!statics) row += report::Blanks(2) + Fixed(v[Prop3Polar], 12, 9);
        }
        out.WriteLine(row);
      });
}

void WriteShearFactors(const Job& job, OutputTextFile& out) {
  WriteParLine(out);
  WriteShearFactorHead3D(job, out);
  // This table is not folded: each beam gets its own row, even when the factors are alike.
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    const PropertyRow v = BeamProps3D(job, b);
    out.WriteLine(EchoCourier3D(10) + Int(b, 3) + report::Blanks(9) +
                  FixedOrSci(v[Prop3ShearFactorY], 8, 4, FloatFmtE2Short) + report::Blanks(11) +
                  FixedOrSci(v[Prop3ShearFactorZ], 8, 4, FloatFmtE2Short));
  }
}

// ---- Masses, supports and connections -----------------------------------------------------

void WriteMassesEcho3D(Job& job, OutputTextFile& out) {
  if (!job.MassesPresent && !job.Earthquake.SwitchedOn) {
    // With neither masses nor an earthquake, whatever the job still holds is dropped, so the array
    // is empty afterwards and must not be indexed by node without growing it again.
    job.NodeMasses.clear();
    return;
  }
  report::GrowTo(report::Count(job.NodeCount), job.NodeMasses);
  WriteMassHead3D(job, out);
  for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
    const auto& m = job.NodeMasses[static_cast<std::size_t>(n - 1)];
    // One value above zero is enough to list the node. Because the test is a negated "greater
    // than", a node with only zeros, negative values or NaN is skipped.
    if (!(m[0] > 0.0 || m[1] > 0.0 || m[2] > 0.0 || m[3] > 0.0)) continue;
    auto value = [](double x) { return FixedOrSci(x, 10, 3, FloatFmtE3); };
    out.WriteLine(EchoCourier3D(10) + Int(n, 4) + report::Blanks(7) + value(m[0]) +
                  report::Blanks(6) + value(m[1]) + report::Blanks(9) + value(m[2]) +
                  report::Blanks(9) + value(m[3]));
  }
}

void WritePrescribedDisplacementsEcho3D(Job& job, OutputTextFile& out) {
  // A node that never had a support entered is free, not fixed.
  std::array<double, 6> freeRow;
  freeRow.fill(FreeMarker);
  const std::size_t rows = report::Count(job.NodeCount) + 1;
  // This array is indexed with the node number itself, so it needs NodeCount + 1 rows and row 0 is
  // not read here. Only the added rows get the free marker; rows already present keep their
  // values. Rows filled with zeros instead would be printed as prescribed displacements of 0.
  if (job.NodeSupports.size() < rows) job.NodeSupports.resize(rows, freeRow);

  WriteParLine(out);
  WriteTitle3D(out, 2788);
  WritePrescribedHead3D(job, out);
  for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
    const auto& s = job.NodeSupports[static_cast<std::size_t>(n)];
    bool listed = false;
    // A value below the limit is a prescribed one, 0 included. Nodes that are free in all six
    // directions get no row.
    for (const double c : s) listed = listed || c < report::FreeSupport;
    if (!listed) continue;
    std::string row = EchoCourier3D(10) + Int(n, 4) + report::Blanks(8);
    for (int k = 0; k < 6; ++k) {
      const bool rotation = k >= 3;
      if (s[k] >= report::FreeSupport) {
        // A free direction leaves its column blank. Nothing follows the sixth column, hence the
        // tests on k < 5 here and below.
        if (k < 5) row += report::Blanks(10);
        continue;
      }
      // Entries 0 to 2 are translations and print as stored; entries 3 to 5 are rotations, stored
      // in radians and printed in degrees.
      row += FixedOrSci(rotation ? s[k] * kDegreesPerRadian : s[k], 8, 3, FloatFmtE2Short);
      if (k < 5) row += report::Blanks(rotation ? 3 : 2);
    }
    out.WriteLine(row);
  }
}

void WriteEccentricitiesEcho3D(const Job& job, OutputTextFile& out) {
  WriteParLines3D(out, 2);
  WriteTitle3D(out, 2794);
  out.WriteLine(Run(TimesNewRoman, 10));
  WriteParLine(out, Text(2795));
  WriteParLine(out, Text(2879));
  WriteParLine(out);
  WriteEccentricityHead3D(job, out);
  auto offset = [](double x) { return FixedOrSci(x, 9, 3, FloatFmtE2); };
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    const auto e = report::ValueAt(job.BeamEccentricities, b - 1);
    bool offsets = false;
    // Entries 0 to 2 are printed behind the first end node and entries 3 to 5 behind the second.
    // One offset other than zero is enough to list the beam with all six values.
    for (const double x : e) offsets = offsets || x != 0.0;
    if (!offsets) continue;
    const auto ends = Ends(job, b);
    out.WriteLine(EchoCourier3D(9) + Int(b, 4) + report::Blanks(3) + Int(ends[0], 3) +
                  report::Blanks(5) + offset(e[0]) + report::Blanks(3) + offset(e[1]) +
                  report::Blanks(3) + offset(e[2]) + report::Blanks(6) + Int(ends[1], 3) +
                  report::Blanks(4) + offset(e[3]) + report::Blanks(3) + offset(e[4]) +
                  report::Blanks(3) + offset(e[5]));
  }
}

char Upper(char c) {
  // std::toupper is defined only for values of unsigned char and for EOF. A char above 127 can be
  // negative, so it is converted first.
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}
std::string HingeCodeText(char code) {
  // 'V' stands for an end without a hinge, as the test in WriteHingeCodes shows, and is printed as
  // a localized text. Other codes are printed as their own capital letter.
  return Upper(code) == 'V' ? Text(2587) : RtfText(std::string(1, Upper(code)));
}

void WriteHingeCodes(Job& job, OutputTextFile& out) {
  report::GrowTo(report::Count(job.BeamCount) + 1, job.BeamHingeCodes3D);
  // Unset codes become 'V' in the job before anything is tested. Left at '\0' they would differ
  // from 'V', and each beam without an entry would be listed as hinged.
  for (TBeamHingeCodes3D& codes : job.BeamHingeCodes3D) {
    if (codes.CodeI == '\0') codes.CodeI = 'V';
    if (codes.CodeJ == '\0') codes.CodeJ = 'V';
  }
  auto hinged = [&](std::int32_t b) {
    const TBeamHingeCodes3D& codes = job.BeamHingeCodes3D[static_cast<std::size_t>(b - 1)];
    return Upper(codes.CodeI) != 'V' || Upper(codes.CodeJ) != 'V';
  };
  bool any = false;
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) any = any || hinged(b);
  // Without a hinged beam the title and the head are left out too, so this test has to come before
  // the first line is written.
  if (!any) return;
  WriteParLines3D(out, 2);
  WriteTitle3D(out, 2880);
  WriteHingeCodeHead3D(job, out);
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    if (!hinged(b)) continue;
    const TBeamHingeCodes3D& codes = job.BeamHingeCodes3D[static_cast<std::size_t>(b - 1)];
    const auto ends = Ends(job, b);
    out.WriteLine(EchoCourier3D(10) + Int(b, 4) + report::Blanks(3) + Int(ends[0], 3) +
                  report::Blanks(9) + HingeCodeText(codes.CodeI) + report::Blanks(10) +
                  Int(ends[1], 3) + report::Blanks(9) + HingeCodeText(codes.CodeJ));
  }
}

void WriteSpringBeamsEcho3D(const Job& job, OutputTextFile& out) {
  WriteParLine(out);
  WriteTitle3D(out, 2797);
  WriteSpringBeamHead3D(job, out);
  // Spring beams are stored from index 0, unlike the spring nodes further down. Only entries 1 and
  // 2 of the moduli are printed.
  for (std::int32_t i = 0; i < job.SpringBeamCount; ++i) {
    const auto moduli = report::ValueAt(job.SpringBeams.Moduli, i);
    out.WriteLine(EchoCourier3D(10) + Int(report::ValueAt(job.SpringBeams.Beams, i), 3) +
                  report::Blanks(7) + FixedOrSci(moduli[1], 11, 2, FloatFmtE4) +
                  report::Blanks(15) + FixedOrSci(moduli[2], 11, 2, FloatFmtE4));
  }
}

void WriteSpringNodesEcho3D(const Job& job, OutputTextFile& out) {
  WriteParLines3D(out, 2);
  WriteTitle3D(out, 2755);
  const VerendeKnopenTyp& springs = job.SpringNodes;
  // The translations and then the rotations, each a table of its own; a
  // rigid direction shows "F" in the middle of its column.
  for (const bool rotations : {false, true}) {
    if (rotations)
      WriteRotationSpringHead3D(job, out);
    else
      WriteTranslationSpringHead3D(job, out);
    // Nodes and constants are read from index 1 up to the count. Within the constants, 1 to 3 are
    // the translations and 4 to 6 the rotations: in the second table k = 2 reads entry 5.
    for (std::int32_t j = 1; j <= job.SpringNodeCount; ++j) {
      const auto constants = report::ValueAt(springs.Constants, j);
      std::string row =
          EchoCourier3D(10) + report::Blanks(2) + Int(report::ValueAt(springs.Nodes, j), 3);
      for (int k = 1; k <= 3; ++k) {
        const double c = constants[static_cast<std::size_t>(k + (rotations ? 3 : 0))];
        if (c >= report::Rigid)
          row += report::Blanks(13) + Text(2587) + report::Blanks(rotations ? 6 : 12);
        else
          row += report::Blanks(10) + FixedOrSci(c, 10, 3, FloatFmtE3) +
                 report::Blanks(rotations ? 0 : 2);
      }
      out.WriteLine(row);
    }
  }
}

// The bracketed ranges after ground type and spectrum type are plain text for the reader; the
// values are printed as they are, without a check against them.
void WriteEarthquakeData(const Job& job, OutputTextFile& out) {
  const TAardbeving& e = job.Earthquake;
  WriteParLine(out);
  out.WriteLine(Run(TimesNewRoman, 12, RtfColour::Black, true) + "*** " + Text(4654));
  out.WriteLine(EchoCourier3D(10) + Text(4655) + RtfText(std::string(1, e.GroundType)) +
                "    [A..E]");
  WriteParLine(out, Text(4656) + Int(e.SpectrumType) + "    [1,2]");
  WriteParLine(out, Text(4657) + Fixed(e.BehaviourFactor, 5, 2));
  WriteParLine(out, Text(4658) + Fixed(e.ImportanceFactor, 5, 2));
  WriteParLine(out, Text(4659) + Fixed(e.PeakAcceleration, 5, 2) + " [m/s2]");
  WriteParLine(out, Text(4661) + Int(e.ModeCount));
  WriteParLine(out, Text(e.ExtendedOutput ? 4650 : 4662));
}

}  // namespace

void WriteBeamRowsCompressed3D(const Job& job, OutputTextFile& out,
                               const std::function<bool(std::int32_t beam)>& sameAsBeam1,
                               const std::function<void(std::int32_t beam)>& writeRow) {
  if (job.BeamCount < 1) return;
  bool allSame = true;
  // The tests run before any row is written, as a written row cannot be taken back. Beam 1 is the
  // reference, and the loop stops at the first beam that differs: of five beams with beam 4
  // different, beam 5 is not compared and five rows follow. A single beam needs no test.
  for (std::int32_t b = 2; b <= job.BeamCount && allSame; ++b) allSame = sameAsBeam1(b);
  if (!allSame) {
    for (std::int32_t b = 1; b <= job.BeamCount; ++b) writeRow(b);
    return;
  }
  writeRow(1);
  if (job.BeamCount > 1)
    out.WriteLine(Run(CourierNew, 10, RtfColour::Blue, true, true) + Text(4588));
}

bool WriteInputEcho3D(Job& job, ProgramState& state, UserInterface& ui, const std::string& FileName,
                      const InputEchoEnvironment& env) {
  return echo::RewriteEchoFile(ui, FileName, env, [&](OutputTextFile& echoText) {
    // The input goes first and the loads follow in the same file, so WriteLoads3D receives the job
    // with the grown arrays and the defaults that WriteInput3D has put in.
    WriteInput3D(job, state, echoText, FileName, env);
    WriteLoads3D(job, echoText);
  });
}

void WriteInput3D(Job& job, ProgramState& state, OutputTextFile& out, const std::string& FileName,
                  const InputEchoEnvironment& env) {
  state.CalcReportInEditor = true;
  // The header belongs in front of all text of the document, so nothing may be written before this
  // point.
  if (AppSettings().RtfOutput) WriteRtfHeader(out);
  const bool statics = job.StaticCalculation3D;
  WriteTitleBlock(job, out, FileName, env);
  WriteCalculationKind(job, out);
  WriteDataInputTitle(out);
  WriteNodes(job, out);
  WriteParLines3D(out, 2);
  // Open: the first line of the next table ends it.
  out.Write(Run(TimesNewRoman, 12, RtfColour::Black, true) + Text(2758));
  // This writes nothing when no beam has a description. The line left open above is then ended by
  // the head of the material table, so that table must not be made optional without closing the
  // line here.
  WriteLengthsAndDescriptions(job, out);
  WriteMaterial(job, out);
  WriteSectionProperties(job, out);
  // From here on the blocks depend on the job. Design data, timber, eccentricities, hinges and
  // springs are listed for static jobs only, the masses for the others only. Shear factors and
  // earthquake data do not depend on the static switch.
  if (job.StressCalculation3D && statics) WriteDesignData3D(job, out);
  if (job.ShearDeformation) WriteShearFactors(job, out);
  if (job.TimberCheckEC5 && statics) {
    WriteParLine(out);
    WriteEC5MaterialTables(job, out);
    WriteParLine(out);
  }
  if (!statics) WriteMassesEcho3D(job, out);
  WritePrescribedDisplacementsEcho3D(job, out);
  if (job.EccentricConnections3D && statics) WriteEccentricitiesEcho3D(job, out);
  if (statics) WriteHingeCodes(job, out);
  if (job.SpringBeamCount > 0 && statics) WriteSpringBeamsEcho3D(job, out);
  if (job.SpringNodeCount > 0 && statics) WriteSpringNodesEcho3D(job, out);
  if (job.Earthquake.SwitchedOn) WriteEarthquakeData(job, out);
}

}  // namespace quorv
