#include "engine3d/report_tables_3d.h"

#include <array>
#include <numbers>
#include <string>
#include <string_view>

#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/rich_text.h"
#include "reports/report_text.h"

namespace quorv {

namespace {

using report::Blanks;
using report::CourierNew;
using report::Run;
using report::RunOn;
using report::Scientific;
using report::TimesNewRoman;

using UnitLines = std::array<std::string_view, 10>;

// The unit lines of the tables in the order of ReportUnitSystem3D.
// Alike on purpose: each table spaces its units under its own columns, so
// tables of the same units keep lines of their own.
constexpr UnitLines kSelfWeightUnits{
    "                [kN/m]         [kN]",  "                [kN/mm]        [kN]",
    "                [N/m]          [N]",   "                [N/mm]         [N]",
    "                [lb/in]        [lb]",  "                [lb/ft]        [lb]",
    "                [lb/yd]        [lb]",  "                [cwt/in]       [cwt]",
    "                [cwt/ft]       [cwt]", "                [cwt/yd]       [cwt]",
};
constexpr UnitLines kDisplacementUnits{
    "              [m]         [m]        [m]       ",
    "              [mm]        [mm]       [mm]      ",
    "              [m]         [m]        [m]       ",
    "              [mm]        [mm]       [mm]      ",
    "             [in]        [in]       [in]       ",
    "             [ft]        [ft]       [ft]       ",
    "             [yd]        [yd]       [yd]       ",
    "             [in]        [in]       [in]       ",
    "             [ft]        [ft]       [ft]       ",
    "             [yd]        [yd]       [yd]       ",
};
constexpr UnitLines kBeamForceUnits{
    "                       [kN]        [kN]      [kN]     [kN.m]     [kN.m]     [kN.m]",
    "                       [kN]        [kN]      [kN]     [kN.mm]    [kN.mm]    [kN.mm]",
    "                       [N]         [N]       [N]      [N.m]      [N.m]      [N.m]",
    "                       [N]         [N]       [N]      [N.mm]     [N.mm]     [N.mm]",
    "                       [lb]        [lb]      [lb]    [lb.in]    [lb.in]    [lb.in]",
    "                       [lb]        [lb]      [lb]    [lb.ft]    [lb.ft]    [lb.ft]",
    "                       [lb]        [lb]      [lb]    [lb.yd]    [lb.yd]    [lb.yd]",
    "                       [cwt]       [cwt]     [cwt]   [cwt.in]   [cwt.in]   [cwt.in]",
    "                       [cwt]       [cwt]     [cwt]   [cwt.ft]   [cwt.ft]   [cwt.ft]",
    "                       [cwt]       [cwt]     [cwt]   [cwt.yd]   [cwt.yd]   [cwt.yd]",
};
constexpr UnitLines kSupportForceUnits{
    "              [kN]        [kN]       [kN]       [kN.m]     [kN.m]     [kN.m]",
    "              [kN]        [kN]       [kN]       [kN.mm]    [kN.mm]    [kN.mm]",
    "              [N]         [N]        [N]        [N.m]      [N.m]      [N.m]",
    "              [N]         [N]        [N]        [N.mm]     [N.mm]     [N.mm]",
    "              [lb]        [lb]       [lb]      [lb.in]    [lb.in]    [lb.in]",
    "              [lb]        [lb]       [lb]      [lb.ft]    [lb.ft]    [lb.ft]",
    "              [lb]        [lb]       [lb]      [lb.yd]    [lb.yd]    [lb.yd]",
    "              [cwt]       [cwt]      [cwt]     [cwt.in]   [cwt.in]   [cwt.in]",
    "              [cwt]       [cwt]      [cwt]     [cwt.ft]   [cwt.ft]   [cwt.ft]",
    "              [cwt]       [cwt]      [cwt]     [cwt.yd]   [cwt.yd]   [cwt.yd]",
};
constexpr std::string_view kEnvelopeForceKN =
    "           [kN]        [kN]       [kN]        [kN]       [kN]       [kN]";
constexpr std::string_view kEnvelopeForceN =
    "           [N]         [N]        [N]         [N]        [N]        [N]";
constexpr std::string_view kEnvelopeForceLb =
    "           [lb]        [lb]       [lb]        [lb]       [lb]       [lb]";
constexpr std::string_view kEnvelopeForceCwt =
    "          [cwt]       [cwt]      [cwt]       [cwt]      [cwt]      [cwt]";
constexpr UnitLines kEnvelopeForceUnits{
    kEnvelopeForceKN, kEnvelopeForceKN, kEnvelopeForceN,   kEnvelopeForceN,   kEnvelopeForceLb,
    kEnvelopeForceLb, kEnvelopeForceLb, kEnvelopeForceCwt, kEnvelopeForceCwt, kEnvelopeForceCwt,
};
// The lines of kN-mm, N-m and N-mm end with their closing bracket like the
// others.
constexpr UnitLines kEnvelopeMomentUnits{
    "           [kN.m]      [kN.m]     [kN.m]      [kN.m]     [kN.m]      [kN.m]",
    "           [kN.mm]     [kN.mm]    [kN.mm]     [kN.mm]    [kN.mm]     [kN.mm]",
    "           [N.m]       [N.m]      [N.m]       [N.m]      [N.m]       [N.m]",
    "           [N.mm]      [N.mm]     [N.mm]      [N.mm]     [N.mm]      [N.mm]",
    "           [lb.in]     [lb.in]    [lb.in]     [lb.in]    [lb.in]     [lb.in]",
    "           [lb.ft]     [lb.ft]    [lb.ft]     [lb.ft]    [lb.ft]     [lb.ft]",
    "           [lb.yd]     [lb.yd]    [lb.yd]     [lb.yd]    [lb.yd]     [lb.yd]",
    "           [cwt.in]    [cwt.in]   [cwt.in]    [cwt.in]   [cwt.in]    [cwt.in]",
    "           [cwt.ft]    [cwt.ft]   [cwt.ft]    [cwt.ft]   [cwt.ft]    [cwt.ft]",
    "           [cwt.yd]    [cwt.yd]   [cwt.yd]    [cwt.yd]   [cwt.yd]    [cwt.yd]",
};
// Iy and Iz are second moments of area: fourth powers, like Ix.
constexpr std::string_view kSectionM =
    "                              [m2]         [m4]        [m6]        [m4]         [m4]";
constexpr std::string_view kSectionMm =
    "                              [mm2]        [mm4]       [mm6]       [mm4]        [mm4]";
constexpr std::string_view kSectionIn =
    "                              [in2]        [in4]       [in6]       [in4]        [in4]";
constexpr std::string_view kSectionFt =
    "                              [ft2]        [ft4]       [ft6]       [ft4]        [ft4]";
constexpr std::string_view kSectionYd =
    "                              [yd2]        [yd4]       [yd6]       [yd4]        [yd4]";
constexpr UnitLines kSectionUnits{
    kSectionM,  kSectionMm, kSectionM,  kSectionMm, kSectionIn,
    kSectionFt, kSectionYd, kSectionIn, kSectionFt, kSectionYd,
};
constexpr std::string_view kModulusM =
    "             [m3]           [m3]       |    [m3]           [m3]       |   [m3]";
constexpr std::string_view kModulusMm =
    "             [mm3]          [mm3]      |    [mm3]          [mm3]      |   [mm3]";
constexpr std::string_view kModulusIn =
    "             [in3]          [in3]      |    [in3]          [in3]      |  [in3]";
constexpr std::string_view kModulusFt =
    "             [ft3]          [ft3]      |    [ft3]          [ft3]      |  [ft3]";
constexpr std::string_view kModulusYd =
    "             [yd3]          [yd3]      |    [yd3]          [yd3]      |  [yd3]";
constexpr UnitLines kModulusUnits{
    kModulusM,  kModulusMm, kModulusM,  kModulusMm, kModulusIn,
    kModulusFt, kModulusYd, kModulusIn, kModulusFt, kModulusYd,
};

constexpr std::string_view kSupportRule =
    "-------+-------------+----------+------------+----------+----------+---------";

// par + the unit line of the job's system; nothing for an unknown one.
void WriteUnitLine(const Job& job, OutputTextFile& out, const UnitLines& lines,
                   std::string_view after = {}) {
  const int system = ReportUnitSystem3D(job.UnitSystem);
  if (system < 0) return;
  std::string line = RtfParagraph();
  line.append(lines[static_cast<std::size_t>(system)]).append(after);
  out.WriteLine(line);
}

// The number of characters of a UTF-8 text.
std::size_t CharacterCount(std::string_view utf8) {
  std::size_t n = 0;
  for (const char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

std::string E3Number3D(double x) {
  return FormatFloat(x, FloatFmtE3);
}

std::string ReportNumber3D(double x, int width, int decimals) {
  return report::FixedOrSci(x, width, decimals, FloatFmtE3);
}

void WithoutNoise3D(std::vector<std::array<double, 6>>& rows) {
  std::array<report::NoiseFloor, 2> floor;
  for (const auto& row : rows)
    for (std::size_t k = 0; k < 6; ++k) floor[k / 3].Take(row[k]);
  for (auto& row : rows)
    for (std::size_t k = 0; k < 6; ++k) row[k] = floor[k / 3].Shown(row[k]);
}

std::string ReportInt3D(std::int64_t value) {
  return FormatInt(value, 3);
}

int ReportUnitSystem3D(const TUnitSystem& units) {
  return report::UnitSystemIndex(units);
}

std::string_view ReportForceUnit3D(const TUnitSystem& units) {
  return report::ForceToken(units);
}

std::string_view ReportLengthUnit3D(const TUnitSystem& units) {
  return report::LengthToken(units);
}

// ---- Headings ---------------------------------------------------------------

void WriteSelfWeightHeading3D(const Job& job, OutputTextFile& out) {
  out.WriteLine(RtfParagraph());
  out.WriteLine(RtfParagraph() + RunOn(CourierNew, 8, RtfColour::Black, true));
  out.WriteLine(RtfParagraph() + Text(2883));
  WriteUnitLine(job, out, kSelfWeightUnits);
  out.WriteLine(RtfParagraph() + "--------+-----------------+-----------");
}

void WriteDisplacementHeading3D(const Job& job, OutputTextFile& out) {
  out.WriteLine(Run(CourierNew, 10, RtfColour::Black, true) + Text(1303) +
                "      Ux          Uy         Uz        phi-x      phi-y      phi-z");
  WriteUnitLine(job, out, kDisplacementUnits, Text(3547));
  out.WriteLine(Run(CourierNew, 10) +
                "-------+------------+------------+-----------+-----------+----------+---------");
}

void WriteBeamForceHeading3D(const Job& job, OutputTextFile& out) {
  out.WriteLine(Run(CourierNew, 9, RtfColour::Black, true) + Text(3548));
  out.WriteLine(RtfParagraph() + Text(3549) +
                "   F-x         F-y       F-z       M-x        M-y        M-z");
  WriteUnitLine(job, out, kBeamForceUnits);
  out.WriteLine(RtfParagraph() +
                "-------+---------+--------------+----------+----------+----------+----------+"
                "---------");
}

void WriteTranslationHeading3D(const Job& job, OutputTextFile& out) {
  out.WriteLine(Run(CourierNew, 9, RtfColour::Black, true) + Text(1303) +
                "      U-x         U-y         U-z");
  // The earthquake load is metric only: the line follows the unit number.
  const int unit = job.UnitSystem.UnitNo;
  if (unit == 1 || unit == 3)
    out.WriteLine(RtfParagraph() + "               [m]         [m]         [m]");
  else if (unit == 2 || unit == 4)
    out.WriteLine(RtfParagraph() + "               [mm]        [mm]        [mm]");
  out.WriteLine(RtfParagraph() + "-----------+-----------+-----------+-----------");
}

void WriteSupportForceHeading3D(const Job& job, OutputTextFile& out) {
  out.WriteLine(Run(CourierNew, 10, RtfColour::Black, true) + Text(3550));
  out.WriteLine(RtfParagraph() + Text(1303) +
                "      Fx          Fy         Fz          Mx         My         Mz");
  WriteUnitLine(job, out, kSupportForceUnits);
  out.WriteLine(RtfParagraph() + std::string(kSupportRule));
}

void WriteEnvelopeHeading3D(const Job& job, OutputTextFile& out, bool BaseCases, bool Forces,
                            std::int32_t Count) {
  out.WriteLine(RtfParagraph());
  if (Forces) {
    out.WriteLine(Run(TimesNewRoman, 14, RtfColour::Black, true) + Text(4900));
    out.WriteLine(Run(TimesNewRoman, 10, RtfColour::Blue) + FormatInt(Count) + "  " +
                  Text(BaseCases ? 54 : 56));
    out.WriteLine(Run(CourierNew, 10, RtfColour::Black, true) + Text(1303) +
                  "   FxMax       FxMin      FyMax       FyMin      FZMax      FZMin");
    WriteUnitLine(job, out, kEnvelopeForceUnits);
  } else {
    out.WriteLine(Run(CourierNew, 10, RtfColour::Black, true) + Text(1303) +
                  "   MxxMax      MxxMin     MyyMax      MyyMin     MzzMax      MzzMin");
    WriteUnitLine(job, out, kEnvelopeMomentUnits);
  }
  out.WriteLine(RtfParagraph() +
                "--------+-----------------------+---------------------+-----------------------");
}

void WriteSectionPropertyHeading3D(const Job& job, OutputTextFile& out) {
  out.WriteLine(Run(CourierNew, 8, RtfColour::Black, true) + Text(3539));
  WriteUnitLine(job, out, kSectionUnits);
  out.WriteLine(Run(CourierNew, 8) +
                "-----+--------------------+------------+-----------+-----------+------------+"
                "------------");
}

void WriteModulusHeading3D(const Job& job, OutputTextFile& out) {
  out.WriteLine(RtfParagraph() + Run(CourierNew, 8, RtfColour::Black, true));
  out.WriteLine(RtfParagraph() + Text(3540));
  out.WriteLine(RtfParagraph() + Text(3541));
  WriteUnitLine(job, out, kModulusUnits);
  out.WriteLine(RtfParagraph() +
                "---------------------------------------|------------------------------|"
                "-----------");
}

void WriteEndOfCalculation3D(const Job&, OutputTextFile& out) {
  out.WriteLine(RtfParagraph());
  out.WriteLine(RtfParagraph());
  out.WriteLine(Run(TimesNewRoman, 12, RtfColour::Black, true) + Text(1775));
  EndRichText(out);
}

// ---- Rows -------------------------------------------------------------------

void WriteSelfWeightRow3D(OutputTextFile& out, std::int32_t beam, double perLength, double weight) {
  out.WriteLine(Run(CourierNew, 10) + "  " + ReportInt3D(beam) + "    " +
                ReportNumber3D(perLength, 10, 4) + "    " + ReportNumber3D(weight, 10, 4));
}

void WriteSelfWeightTotal3D(const Job& job, OutputTextFile& out, double total) {
  std::string line = RtfParagraph() + Text(2821) + ReportNumber3D(total, 10, 4);
  const std::string_view unit = ReportForceUnit3D(job.UnitSystem);
  if (!unit.empty()) line.append(" [").append(unit).append("]");
  out.WriteLine(line);
}

void WriteDisplacementRow3D(OutputTextFile& out, std::int32_t node,
                            const std::array<double, 6>& values) {
  std::array<double, 6> v = values;
  for (int k = 3; k < 6; ++k) v[k] = v[k] / std::numbers::pi * 180.0;
  std::string row = Run(CourierNew, 10) + ReportInt3D(node) + "      ";
  if (Scientific())
    row += E3Number3D(v[0]) + "  " + E3Number3D(v[1]) + "   " + E3Number3D(v[2]) + "  " +
           E3Number3D(v[3]) + " " + E3Number3D(v[4]) + " " + E3Number3D(v[5]);
  else
    row += FormatFixed(v[0], 10, 7) + " " + FormatFixed(v[1], 10, 7) + "   " +
           FormatFixed(v[2], 10, 7) + "  " + FormatFixed(v[3], 9, 5) + "  " +
           FormatFixed(v[4], 9, 5) + "  " + FormatFixed(v[5], 9, 5);
  out.WriteLine(row);
}

void WriteBeamForceRow3D(OutputTextFile& out, std::int32_t beam, std::int32_t nodeI,
                         std::int32_t nodeJ, const std::array<double, 6>& endI,
                         const std::array<double, 6>& endJ, bool eccentricI, bool eccentricJ) {
  const auto values = [](const std::array<double, 6>& f, bool eccentric, bool atJ) {
    std::string s = eccentric ? "*    " : "     ";
    s += ReportNumber3D(f[0], 10, 2);
    const std::string marker =
        atJ && f[0] != 0.0 ? Text(f[0] > 0.0 ? 3553 : 3554) : std::string(5, ' ');
    s += marker;
    for (int k = 1; k < 6; ++k) {
      if (k > 1) s += ' ';
      const std::string number = ReportNumber3D(f[k], 10, 2);
      // A number without a leading blank (a negative one in the scientific
      // form) is kept apart from a marker that ends in a letter.
      if (k == 1 && !marker.empty() && marker.back() != ' ' && !number.empty() &&
          number.front() != ' ')
        s += ' ';
      s += number;
    }
    return s;
  };
  out.WriteLine(Run(CourierNew, 9) + ReportInt3D(beam) + "      " + ReportInt3D(nodeI) +
                values(endI, eccentricI, false));
  out.WriteLine(RtfParagraph() + Blanks(9) + ReportInt3D(nodeJ) + values(endJ, eccentricJ, true));
}

namespace {

// Fx Fy Fz, the gap, Mx My Mz.
std::string SupportValues(const std::array<double, 6>& v) {
  std::string s;
  for (int k = 0; k < 6; ++k) {
    if (k == 3)
      s += Scientific() ? "   " : " ";
    else if (k > 0)
      s += ' ';
    s += ReportNumber3D(v[k], 10, 2);
  }
  return s;
}

}  // namespace

void WriteSupportForceRow3D(OutputTextFile& out, std::int32_t node,
                            const std::array<double, 6>& values) {
  out.WriteLine(Run(CourierNew, 10) + ReportInt3D(node) + "       " + SupportValues(values));
}

void WriteSupportForceTotals3D(OutputTextFile& out, const std::array<double, 6>& totals) {
  out.WriteLine(Run(CourierNew, 10) + std::string(kSupportRule));
  out.WriteLine(Run(CourierNew, 10) + Text(4780) + "    " + SupportValues(totals));
}

void WriteEnvelopeRow3D(OutputTextFile& out, std::int32_t node,
                        const std::array<double, 6>& maxMin) {
  std::string row = Run(CourierNew, 10) + ReportInt3D(node) + "       ";
  if (Scientific()) {
    static constexpr std::array<std::string_view, 6> kGaps{"", " ", " ", "   ", " ", " "};
    for (int k = 0; k < 6; ++k) row.append(kGaps[k]).append(E3Number3D(maxMin[k]));
  } else {
    for (int k = 0; k < 6; ++k) {
      if (k > 0) row += ' ';
      row += FormatFixed(maxMin[k], 10, 3);
    }
  }
  out.WriteLine(row);
}

void WriteSectionPropertyRow3D(OutputTextFile& out, std::int32_t beam, std::string_view description,
                               double area, double Ix, double H, double Iy, double Iz) {
  std::string row = Run(CourierNew, 8) + ReportInt3D(beam) + "    " + RtfText(description);
  const std::size_t length = CharacterCount(description);
  if (length < 18) row += Blanks(18 - length);
  row += "  ";
  if (Scientific())
    row += E3Number3D(area) + "  " + E3Number3D(Ix) + "   " + E3Number3D(H) + "  " +
           E3Number3D(Iy) + "   " + E3Number3D(Iz);
  else
    row += FormatFixed(area, 11, 7) + " " + FormatFixed(Ix, 11, 7) + " " + FormatFixed(H, 11, 7) +
           " " + FormatFixed(Iy, 11, 7) + "  " + FormatFixed(Iz, 11, 7);
  out.WriteLine(row);
}

void WriteSectionPropertyNote3D(OutputTextFile& out, std::string_view note) {
  out.WriteLine(Run(CourierNew, 8, RtfColour::Red) + std::string(note));
}

void WriteModulusRow3D(OutputTextFile& out, std::int32_t beam, const std::array<double, 5>& W) {
  std::string row = Run(CourierNew, 8) + ReportInt3D(beam) + "      ";
  if (Scientific()) {
    static constexpr std::array<std::string_view, 5> kGaps{"", "     ", "      ", "     ",
                                                           "       "};
    for (int k = 0; k < 5; ++k) row.append(kGaps[k]).append(E3Number3D(W[k]));
  } else {
    static constexpr std::array<std::string_view, 5> kGaps{"", "    ", "    ", "    ", "      "};
    for (int k = 0; k < 5; ++k) row.append(kGaps[k]).append(FormatFixed(W[k], 11, 7));
  }
  out.WriteLine(row);
}

}  // namespace quorv
