// The table layouts of the 3D results report: the heading writers of every
// table, the row pieces they share, and the closing line of a report.
//
// Every line is a lead (a run prefix that opens a paragraph, or the
// paragraph mark; both empty with rich-text output off) followed by its text
// and a line end. Numbers are " 0.000E+00;-0.000E+00" with the
// scientific-format setting, else fixed w:d, widened when the value needs
// more room and never cut.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/job.h"
#include "model/text_file.h"

namespace quorv {

// ---- Numbers and units ------------------------------------------------------

// The value in the pattern " 0.000E+00;-0.000E+00".
std::string E3Number3D(double x);
// E3Number3D with the scientific-format setting, else fixed width:decimals.
std::string ReportNumber3D(double x, int width, int decimals);
// A beam or node number right-aligned in three characters (wider when needed).
std::string ReportInt3D(std::int64_t value);

// 0..3 for metric 1..4 (kN-m, kN-mm, N-m, N-mm), 4..9 for imperial 1..6
// (lb-in, lb-ft, lb-yd, cwt-in, cwt-ft, cwt-yd); -1 for any other unit
// number, which writes no unit line.
int ReportUnitSystem3D(const TUnitSystem& units);
// "kN", "N", "lb" or "cwt"; empty for an unknown unit number.
std::string_view ReportForceUnit3D(const TUnitSystem& units);
// "m", "mm", "in", "ft" or "yd"; empty for an unknown unit number.
std::string_view ReportLengthUnit3D(const TUnitSystem& units);

// The rows of one table of six values (three translations or forces, then
// three rotations or moments) with rounding noise set to 0: a value below
// 1e-12 of the largest of its three-value kind in the table.
void WithoutNoise3D(std::vector<std::array<double, 6>>& rows);

// ---- Headings ---------------------------------------------------------------

void WriteSelfWeightHeading3D(const Job& job, OutputTextFile& out);
void WriteDisplacementHeading3D(const Job& job, OutputTextFile& out);
void WriteBeamForceHeading3D(const Job& job, OutputTextFile& out);
void WriteTranslationHeading3D(const Job& job, OutputTextFile& out);
void WriteSupportForceHeading3D(const Job& job, OutputTextFile& out);
// The support-force envelope over the base cases (BaseCases) or the
// combinations, force block (Forces) or moment block; Count cases in the title.
void WriteEnvelopeHeading3D(const Job& job, OutputTextFile& out, bool BaseCases, bool Forces,
                            std::int32_t Count);
void WriteSectionPropertyHeading3D(const Job& job, OutputTextFile& out);
void WriteModulusHeading3D(const Job& job, OutputTextFile& out);
// The closing line of a report and the rich-text trailer.
void WriteEndOfCalculation3D(const Job& job, OutputTextFile& out);

// ---- Rows -------------------------------------------------------------------

// Self weight of one beam: per unit length and of the whole beam.
void WriteSelfWeightRow3D(OutputTextFile& out, std::int32_t beam, double perLength, double weight);
// "Total self weight is: " with the total and the force unit of the job.
void WriteSelfWeightTotal3D(const Job& job, OutputTextFile& out, double total);

// Ux, Uy, Uz in the length unit and the rotations in radians (written in
// degrees).
void WriteDisplacementRow3D(OutputTextFile& out, std::int32_t node,
                            const std::array<double, 6>& values);

// The two lines of one beam: the six local values N, Vy, Vz, Mx, My, Mz at
// end I and at end J. An eccentric end gets the mark "*    "; end J is marked
// as in tension or compression when its normal force is not zero.
void WriteBeamForceRow3D(OutputTextFile& out, std::int32_t beam, std::int32_t nodeI,
                         std::int32_t nodeJ, const std::array<double, 6>& endI,
                         const std::array<double, 6>& endJ, bool eccentricI, bool eccentricJ);

// Fx, Fy, Fz, Mx, My, Mz of a node.
void WriteSupportForceRow3D(OutputTextFile& out, std::int32_t node,
                            const std::array<double, 6>& values);
// The rule of the support-force heading and the line of the six totals.
void WriteSupportForceTotals3D(OutputTextFile& out, const std::array<double, 6>& totals);

// Maximum and minimum of three components: max 1, min 1, max 2, min 2, max 3,
// min 3.
void WriteEnvelopeRow3D(OutputTextFile& out, std::int32_t node,
                        const std::array<double, 6>& maxMin);

// Section properties of an adjusted beam; the description (a user text) is
// padded to 18 characters, a longer one is written whole.
void WriteSectionPropertyRow3D(OutputTextFile& out, std::int32_t beam, std::string_view description,
                               double area, double Ix, double H, double Iy, double Iz);
// A red note line under a section-property row.
void WriteSectionPropertyNote3D(OutputTextFile& out, std::string_view note);
// The five section moduli: above and under for Y, above and under for Z,
// torsion.
void WriteModulusRow3D(OutputTextFile& out, std::int32_t beam, const std::array<double, 5>& W);

}  // namespace quorv
