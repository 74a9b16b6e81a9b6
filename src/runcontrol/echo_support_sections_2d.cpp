/*
 * Writes sections 12 to 19 of the 2D echo, from prescribed displacements to masses.
 * WriteSupportSections2D picks the sections from the flags and counts of the job, and each section
 * writer puts out a title, a heading and then one row or block per item that has something to
 * report. The job is not read-only here: the support and wall writers first grow the arrays they
 * index, and the eccentricity writer stores whether it found anything. Some lists keep item 1 at
 * index 0 and others at index 1, so the index in each loop has to match its own list.
 */
#include "runcontrol/echo_support_sections_2d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/rich_text.h"
#include "runcontrol/echo_headings.h"
#include "runcontrol/echo_text.h"
#include "runcontrol/run_text_helpers.h"

namespace quorv {

using report::CourierNew;
using report::Int;
using report::TimesNewRoman;

namespace {

// A connection stiffness below this value is a spring or a hinge.
constexpr double kElastic = 1e20;

// The callers pass numbers that count from 1 as the index itself, so a vector needs one entry more
// than the highest number for that number to pass.
template <typename T>
bool Has(const std::vector<T>& v, long long i) {
  return i >= 0 && static_cast<std::size_t>(i) < v.size();
}

std::string Courier10() {
  return report::Run(CourierNew, 10);
}

void WriteTitle(OutputTextFile& out, int size, std::string_view text) {
  out.WriteLine(report::Run(TimesNewRoman, size, RtfColour::Black, true) + std::string(text));
}

// A count of zero or less writes nothing.
void WriteParLines(OutputTextFile& out, int count) {
  for (int k = 0; k < count; ++k) echo::WriteParLine(out);
}

// "   "H"   ": a letter between double quotes in the nine columns of a value.
std::string LetterCell(std::string_view letter) {
  return report::Blanks(3) + "\"" + std::string(letter) + "\"" + report::Blanks(3);
}

// The end nodes of beam b (1-based); 0 for a beam without an entry.
std::array<long long, 2> EndNodes(const Job& job, std::int32_t b) {
  // The beam number is widened before 1 is taken off, so no value of b can overflow; beam 0 gives
  // index -1, for which the lookup is relied on to return null.
  const auto* nodes = report::EntryAt(job.BeamNodes, static_cast<long long>(b) - 1);
  if (nodes == nullptr) return {0, 0};
  return {(*nodes)[0], (*nodes)[1]};
}

// ---- Section 12 ------------------------------------------------------------------------------

// Makes the support arrays at least NodeCount + 1 long; a longer array is
// not cut, so that no entry another reader relies on is lost.
void SizeSupportArrays(Job& job) {
  // One row more than there are nodes, because supports and roll angles are read at the node
  // number itself: with 10 nodes the highest index is 10, which takes 11 rows.
  const std::size_t rows = report::Count(job.NodeCount) + 1;
  // A node that never had a support given stays free; a zero row would be
  // a fixed support the user never entered.
  std::array<double, 6> freeRow;
  freeRow.fill(FreeMarker);
  if (job.NodeSupports.size() < rows) job.NodeSupports.resize(rows, freeRow);
  report::GrowTo(rows, job.NodeRollSupport);
  report::GrowTo(rows, job.NodeRollAngle);
}

std::string SupportValue(double v) {
  return report::FixedOrSci(v, 8, 3, FloatFmtE2Short);
}

void WritePrescribedDisplacements(Job& job, OutputTextFile& out) {
  // This has to come first, as the loop below indexes the three arrays without a bounds check.
  SizeSupportArrays(job);
  WriteParLines(out, 2);
  WriteTitle(out, 12, Text(2788));
  WritePrescribedDisplacementsHead2D(job, out);
  for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
    const auto& s = job.NodeSupports[static_cast<std::size_t>(n)];
    // A component below FreeSupport is a prescribed value, and a fixed support is simply a
    // prescribed zero. A node is passed over when its first three components are all free; the
    // other three of the six are not looked at.
    if (s[0] >= report::FreeSupport && s[1] >= report::FreeSupport && s[2] >= report::FreeSupport)
      continue;
    std::string row = Courier10() + Int(n, 4);
    // For a roll support the angle takes the place of the displacement columns. It is kept in
    // radians and printed in degrees, so 0.7854 becomes 45.000.
    if (job.NodeRollSupport[static_cast<std::size_t>(n - 1)]) {
      row +=
          Text(2789) +
          report::Fixed(job.NodeRollAngle[static_cast<std::size_t>(n)] * kDegreesPerRadian, 8, 3) +
          Text(2790);
    } else {
      row += report::Blanks(10);
      for (int c = 0; c < 2; ++c)
        row += s[c] < report::FreeSupport ? SupportValue(s[c]) + report::Blanks(6)
                                          : report::Blanks(12);
      // The third component is a rotation in radians and is converted to degrees, in line with the
      // degrees token that closes the unit line; the two displacements before it are printed as
      // stored.
      if (s[2] < report::FreeSupport) row += SupportValue(s[2] * kDegreesPerRadian);
    }
    out.WriteLine(row);
  }
}

// ---- Section 13 ------------------------------------------------------------------------------

TBeamEndStiffness2D EndStiffness(const Job& job, std::int32_t b) {
  // A beam without an entry takes the rigid default, so a list shorter than BeamCount can be read
  // to the end.
  const auto* ends = report::EntryAt(job.BeamEndStiffness2D, static_cast<long long>(b) - 1);
  return ends != nullptr ? *ends : RigidBeamEnds2D();
}

// One stiffness below the limit is enough to list the beam, and its row then shows all four cells,
// the rigid ones as a letter.
bool HasElasticEnd(const TBeamEndStiffness2D& e) {
  return e.FlexuralI < kElastic || e.AxialI < kElastic || e.FlexuralJ < kElastic ||
         e.AxialJ < kElastic;
}

// Whether the hinge list has an entry of beam b with one of the two codes.
bool Hinged(const Job& job, std::int32_t b, int code) {
  // The smaller of the stored count and the real list length is used, so a count that runs ahead
  // of the list reads nothing past its end.
  const std::size_t count = std::min(report::Count(job.HingeCount), job.HingeList.size());
  for (std::size_t k = 0; k < count; ++k) {
    const THingeEntry& h = job.HingeList[k];
    if (h.Beam == b && (h.EndCode == code || h.EndCode == 3)) return true;
  }
  return false;
}

// Nine columns either way: a number is formatted to width 9, and a one-letter LetterCell is 3 + 3
// + 3 wide, so the cells after it stay in line.
std::string StiffnessCell(double v) {
  return v < report::Rigid ? report::FixedOrSci(v, 9, 0, FloatFmtE2) : LetterCell(Text(2587));
}

void WriteBeamConnections(const Job& job, OutputTextFile& out) {
  // A first pass looks for one beam with an elastic end and stops there, so that title and heading
  // are not written above an empty table.
  bool any = false;
  for (std::int32_t b = 1; b <= job.BeamCount && !any; ++b)
    any = HasElasticEnd(EndStiffness(job, b));
  if (any && job.StaticCalculation) {
    echo::WriteParLine(out);
    WriteTitle(out, 12, Text(2791));
    out.WriteLine(report::Run(TimesNewRoman, 10));
    echo::WriteParLine(out, Text(2792));
    echo::WriteParLine(out, Text(2793));
    echo::WriteParLine(out);
    WriteBeamConnectionsHead2D(job, out);
    for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
      const TBeamEndStiffness2D e = EndStiffness(job, b);
      if (!HasElasticEnd(e)) continue;
      const auto nodes = EndNodes(job, b);
      const std::string hinge = LetterCell(Text(2586));
      // The hinge letter replaces the flexural stiffness alone. The axial stiffness of a hinged
      // end is still printed from its own value.
      out.WriteLine(Courier10() + Int(b, 4) + report::Blanks(3) + Int(nodes[0], 3) +
                    report::Blanks(6) + (Hinged(job, b, 1) ? hinge : StiffnessCell(e.FlexuralI)) +
                    report::Blanks(5) + StiffnessCell(e.AxialI) + report::Blanks(5) +
                    Int(nodes[1], 3) + report::Blanks(6) +
                    (Hinged(job, b, 2) ? hinge : StiffnessCell(e.FlexuralJ)) + report::Blanks(5) +
                    StiffnessCell(e.AxialJ));
    }
  }
  // Written with or without a table, and therefore also for a job that is not static; the caller
  // relies on this and calls the writer unconditionally.
  echo::WriteParLine(out);
}

// ---- Section 14 ------------------------------------------------------------------------------

const std::array<double, 6>* Offsets(const Job& job, std::int32_t b) {
  // Null stands both for a beam without an entry and for one whose first four offsets are all
  // exactly zero, so a caller needs a single test to skip either. The last two of the six values
  // play no part.
  const auto* e = report::EntryAt(job.BeamEccentricities, static_cast<long long>(b) - 1);
  if (e == nullptr) return nullptr;
  for (int k = 0; k < 4; ++k) {
    if ((*e)[k] != 0.0) return e;
  }
  return nullptr;
}

std::string OffsetValue(double v) {
  return report::FixedOrSci(v, 9, 3, FloatFmtE2);
}

void WriteEccentricities(Job& job, OutputTextFile& out) {
  bool any = false;
  for (std::int32_t b = 1; b <= job.BeamCount && !any; ++b) any = Offsets(job, b) != nullptr;
  // Stored before the early return, so that a job without eccentricities gets False and does not
  // keep the value of an earlier run.
  job.EccentricConnectionsPresent = any;
  if (!any) return;
  WriteParLines(out, 2);
  WriteTitle(out, 12, Text(2794));
  out.WriteLine(report::Run(TimesNewRoman, 10));
  echo::WriteParLine(out, Text(2795));
  echo::WriteParLine(out, Text(2796));
  echo::WriteParLine(out);
  WriteEccentricitiesHead2D(job, out);
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    const auto* e = Offsets(job, b);
    if (e == nullptr) continue;
    const auto nodes = EndNodes(job, b);
    out.WriteLine(Courier10() + Int(b, 4) + report::Blanks(3) + Int(nodes[0], 3) +
                  report::Blanks(5) + OffsetValue((*e)[0]) + report::Blanks(3) +
                  OffsetValue((*e)[1]) + report::Blanks(6) + Int(nodes[1], 3) + report::Blanks(5) +
                  OffsetValue((*e)[2]) + report::Blanks(3) + OffsetValue((*e)[3]));
  }
}

// ---- Section 15 ------------------------------------------------------------------------------

void WriteSpringBeams(const Job& job, OutputTextFile& out) {
  echo::WriteParLine(out);
  WriteTitle(out, 12, Text(2797));
  WriteSpringBeamsHead2D(job, out);
  // Beams and Moduli are parallel lists, with entry k of both describing one spring beam. The
  // shortest of the count and the two lengths bounds the loop, so neither list is read past its
  // end.
  const std::size_t count = std::min({report::Count(job.SpringBeamCount),
                                      job.SpringBeams.Beams.size(), job.SpringBeams.Moduli.size()});
  for (std::size_t k = 0; k < count; ++k) {
    const std::int32_t b = job.SpringBeams.Beams[k];
    out.WriteLine(Courier10() + Int(b, 3) + report::Blanks(9) +
                  report::FixedOrSci(job.SpringBeams.Moduli[k][1], 9, 0, FloatFmtE3));
    // The spring list holds beam numbers that count from 1, whereas the property rows start at 0.
    // The extra line follows the row of a beam whose shear factor is positive; a beam without a
    // property row gets none.
    const auto* row = report::EntryAt(job.BeamProps.PropertyRows, static_cast<long long>(b) - 1);
    if (row != nullptr && (*row)[PropShearFactor] > 0.0) echo::WriteParLine(out, Text(2798));
  }
}

// ---- Section 16 ------------------------------------------------------------------------------

std::string TyingValue(double v) {
  return report::FixedOrSci(v, 8, 3, FloatFmtE2Short);
}

void WriteTyings(const Job& job, OutputTextFile& out) {
  WriteParLines(out, 2);
  WriteTitle(out, 12, Text(2799));
  WriteTyingsHead(job, out);
  for (std::int32_t k = 1; k <= job.TyingCount; ++k) {
    // The tyings are read at k itself, so the entry at index 0 is not printed. The first missing
    // entry ends the section, as all later ones would be missing too.
    const NGekoppeldeKNP* t = report::EntryAt(job.Tyings, k);
    if (t == nullptr) break;
    out.WriteLine(report::Run(CourierNew, 10, RtfColour::Black, true) + Text(2800));
    out.WriteLine(Courier10() + Int(t->IndependentNode, 5) + report::Blanks(6) +
                  Int(t->DependentNode, 5) + "    T11 = " + TyingValue(t->T[0][0]) +
                  " T12 = " + TyingValue(t->T[0][1]) + " T13 =" + TyingValue(t->T[0][2]) +
                  " C1 = " + TyingValue(t->C[0][0]));
    // The first row of T and C shares its line with the node numbers; this loop adds the other
    // two, r = 1 giving T21, T22, T23 and C2. The 20 blanks put them under T11, which comes after
    // 5 + 6 + 5 columns and four spaces.
    for (int r = 1; r < 3; ++r) {
      const std::string row = std::to_string(r + 1);
      echo::WriteParLine(out, report::Blanks(20) + "T" + row + "1 = " + TyingValue(t->T[r][0]) +
                                  " T" + row + "2 = " + TyingValue(t->T[r][1]) + " T" + row +
                                  "3 =" + TyingValue(t->T[r][2]) + " C" + row + " = " +
                                  TyingValue(t->C[r][0]));
    }
    echo::WriteParLine(out);
  }
}

// ---- Section 17 ------------------------------------------------------------------------------

// The unit line of the moving load system, one string per system.
constexpr std::array<std::string_view, 10> kLoadSystemUnits = {
    "    [-]         [m]         [kN]",  "    [-]         [mm]        [kN]",
    "    [-]         [m]         [N]",   "    [-]         [mm]        [N]",
    "    [-]        [in]         [lb]",  "    [-]        [ft]         [lb]",
    "    [-]        [yd]         [lb]",  "    [-]        [in]         [cwt]",
    "    [-]        [ft]         [cwt]", "    [-]        [yd]         [cwt]",
};

void WriteInfluenceLines(const Job& job, OutputTextFile& out) {
  WriteParLines(out, 2);
  WriteTitle(out, 12, Text(2801));
  WriteInfluenceLinesHead(job, out);
  const auto& lines = job.InfluenceLines;
  for (std::int32_t i = 1; i <= job.InfluenceLineCount; ++i) {
    // Both lists are tested because both are indexed below, again with the number itself as index.
    // The table ends at the first line that either list lacks, and the load system after it is
    // still written.
    if (!Has(lines.Beams, i) || !Has(lines.Places, i)) break;
    out.WriteLine(
        Courier10() + Int(i, 6) + report::Blanks(14) +
        Int(lines.Beams[static_cast<std::size_t>(i)], 3) + report::Blanks(5) +
        report::FixedOrSci(lines.Places[static_cast<std::size_t>(i)], 8, 3, FloatFmtE2Short));
  }
  echo::WriteParLine(out);
  out.WriteLine(report::Run(CourierNew, 10, RtfColour::Black, true, false, true) + Text(2802));
  out.WriteLine(report::Run(CourierNew, 10, RtfColour::Black, true) + Text(2803));
  const int system = report::UnitSystemIndex(job.UnitSystem);
  // The test keeps a negative index away from the table of ten strings; an unknown unit system
  // simply goes without a unit line.
  if (system >= 0) out.WriteLine(Courier10() + std::string(kLoadSystemUnits[system]));
  echo::WriteParLine(out, "-------------+----------+------------");
  for (std::int32_t j = 1; j <= job.LoadSystemCount; ++j) {
    // Elements 1 and 2 of an entry are printed, the first under the length unit and the second
    // under the force unit of the line above. Element 0 is not used here.
    const auto* load = report::EntryAt(job.LoadSystem, j);
    if (load == nullptr) break;
    echo::WriteParLine(out, report::Blanks(3) + Int(j, 3) + report::Blanks(7) +
                                report::FixedOrSci((*load)[1], 8, 3, FloatFmtE2Short) +
                                report::Blanks(4) +
                                report::FixedOrSci((*load)[2], 9, 4, FloatFmtE2));
  }
  out.WriteLine(report::Run(CourierNew, 10, RtfColour::Black, true) + Text(2804));
}

// ---- Section 18 ------------------------------------------------------------------------------

// The wall lists the section reads, at least as long as their counts; like
// the other arrays the echo sizes, none is cut.
void SizeWallArrays(Job& job) {
  const std::size_t walls = report::Count(job.ShearWallCount);
  // The outer lists are grown before the loop takes a reference to an outline, because a resize
  // could move the elements and leave that reference dangling.
  report::GrowTo(walls, job.WallOutlines);
  report::GrowTo(walls, job.WallMeshes);
  bool holes = false;
  for (std::size_t w = 0; w < walls; ++w) {
    TypeKnopenSchijven& outline = job.WallOutlines[w];
    report::GrowTo(report::Count(outline.Count), outline.Nodes);
    // One boundary condition per outline side.
    report::GrowTo(outline.Count > 1 ? report::Count(outline.Count - 1) : 0,
                   job.WallMeshes[w].SegmentSupports);
    // Noted for all walls together: a single wall with a hole makes WallHoles as long as the wall
    // count, since it is indexed by wall. Without holes the list is left as it is, and
    // WriteShearWalls does not touch it either.
    holes = holes || job.WallMeshes[w].HoleCount > 0;
  }
  if (!holes) return;
  report::GrowTo(walls, job.WallHoles);
  for (std::size_t w = 0; w < walls; ++w) {
    const std::int32_t count = job.WallMeshes[w].HoleCount;
    if (count <= 0) continue;
    report::GrowTo(report::Count(count), job.WallHoles[w]);
    for (TypeKnopenSchijven& hole : job.WallHoles[w])
      report::GrowTo(report::Count(hole.Count), hole.Nodes);
  }
}

// The magnitude is compared, so a large value of either sign turns into the text. A NaN fails the
// comparison and ends up as the text as well.
std::string BoundaryCell(double v) {
  return std::fabs(v) < report::Rigid ? report::Fixed(v, 6, 4) : Text(2806);
}

// The X or Y coordinates of a triangle's six mesh nodes; a node that the
// mesh does not hold leaves its columns blank.
std::string TriangleCoordinates(const TypePlotDriehoekenMesh& mesh,
                                const std::array<std::int32_t, 6>& corners, bool y) {
  std::string text = y ? "Y-coord.       " : "X-coord.       ";
  for (int k = 0; k < 6; ++k) {
    // Two blanks and seven columns make a pitch of 9 after a label of 15 characters. The node
    // numbers in WriteShearWalls keep the same pitch, 5 columns and 4 blanks after 5 + 10, so each
    // coordinate stands under its node.
    if (k > 0) text += report::Blanks(2);
    const TMeshPoint* p = report::EntryAt(mesh.Points, corners[k]);
    text += p != nullptr ? report::Fixed(y ? p->Y : p->X, 7, 3) : report::Blanks(7);
  }
  return text;
}

void WriteShearWalls(Job& job, OutputTextFile& out) {
  // Needed before anything else: the outlines, supports and holes below are indexed without a
  // check. Nothing is resized afterwards, so the references taken in the loops stay valid.
  SizeWallArrays(job);
  WriteParLines(out, 2);
  WriteTitle(out, 14, Text(2805));
  for (std::int32_t w = 1; w <= job.ShearWallCount; ++w) {
    const std::size_t wi = static_cast<std::size_t>(w - 1);
    const TypeKnopenSchijven& outline = job.WallOutlines[wi];
    const auto& supports = job.WallMeshes[wi].SegmentSupports;
    WriteWallOutlineHead(job, out, w);
    // Side s runs from node entry s - 1 to entry s, so an outline of 5 entries gives 4 rows, and
    // one with fewer than two entries gives none.
    for (std::int32_t s = 1; s < outline.Count; ++s) {
      const auto& side = supports[static_cast<std::size_t>(s - 1)];
      out.WriteLine(Courier10() + Int(s, 3) + report::Blanks(12) +
                    Int(outline.Nodes[static_cast<std::size_t>(s - 1)], 3) + report::Blanks(10) +
                    Int(outline.Nodes[static_cast<std::size_t>(s)], 3) + report::Blanks(9) +
                    BoundaryCell(side[0]) + report::Blanks(7) + BoundaryCell(side[1]));
    }
    if (job.WallMeshes[wi].HoleCount <= 0) continue;
    for (std::int32_t h = 1; h <= job.WallMeshes[wi].HoleCount; ++h) {
      const TypeKnopenSchijven& hole = job.WallHoles[wi][static_cast<std::size_t>(h - 1)];
      WriteHoleOutlineHead(job, out, w, h);
      for (std::int32_t s = 1; s < hole.Count; ++s) {
        out.WriteLine(Courier10() + Int(s, 3) + report::Blanks(12) +
                      Int(hole.Nodes[static_cast<std::size_t>(s - 1)]) + report::Blanks(11) +
                      Int(hole.Nodes[static_cast<std::size_t>(s)]));
      }
    }
  }
  // A second pass over the walls, so that the triangle tables come after the outlines and holes of
  // all walls.
  for (std::int32_t w = 1; w <= job.ShearWallCount; ++w) {
    const TypePlotDriehoekenMesh& mesh = job.WallMeshes[static_cast<std::size_t>(w - 1)];
    WriteWallTrianglesHead(job, out, w);
    // The mesh lists are not grown by SizeWallArrays, hence the limit to the triangles that are
    // really there.
    const std::size_t triangles =
        std::min(report::Count(mesh.TriangleCount), mesh.Triangles.size());
    for (std::size_t t = 0; t < triangles; ++t) {
      const auto& corners = mesh.Triangles[t];
      // The mesh keeps its points from 0; the listing numbers them from 1.
      std::string row = Courier10() + Int(static_cast<long long>(t) + 1, 5) + report::Blanks(10);
      for (int k = 0; k < 6; ++k) {
        if (k > 0) row += report::Blanks(4);
        row += Int(static_cast<long long>(corners[k]) + 1, 5);
      }
      out.WriteLine(row);
      echo::WriteParLine(out, TriangleCoordinates(mesh, corners, false));
      echo::WriteParLine(out, TriangleCoordinates(mesh, corners, true));
    }
  }
}

// ---- Section 19 ------------------------------------------------------------------------------

std::string MassValue(double v) {
  return report::FixedOrSci(v, 12, 3, FloatFmtE5);
}

void WriteMasses(const Job& job, OutputTextFile& out) {
  WriteMassesHead2D(job, out);
  for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
    const auto* m = report::EntryAt(job.NodeMasses, static_cast<long long>(n) - 1);
    if (m == nullptr) break;
    // A row needs a positive mass or a positive moment of inertia. Written as a negated test, it
    // also skips a node where both are NaN.
    if (!((*m)[0] > 0.0 || (*m)[1] > 0.0)) continue;
    out.WriteLine(Courier10() + " " + Int(n, 3) + report::Blanks(8) + MassValue((*m)[0]) +
                  report::Blanks(5) + MassValue((*m)[1]));
  }
}

}  // namespace

// The order of the calls is the order of the sections in the echo. Eccentricities and spring beams
// belong to a static job, masses and the two closing paragraphs to any other. Tyings are written
// just when there are no influence lines, so these two sections never appear together, and shear
// walls do not depend on the kind of calculation. EccentricConnectionsPresent is refreshed on the
// static path alone.
void WriteSupportSections2D(Job& job, OutputTextFile& out) {
  WritePrescribedDisplacements(job, out);
  WriteBeamConnections(job, out);
  if (job.StaticCalculation) {
    WriteEccentricities(job, out);
    if (job.SpringBeamCount > 0) WriteSpringBeams(job, out);
  }
  if (job.TyingsPresent && job.InfluenceLineCount < 1) WriteTyings(job, out);
  if (job.InfluenceLineCount > 0) WriteInfluenceLines(job, out);
  if (job.CalculateShearWalls && job.ShearWallCount > 0) WriteShearWalls(job, out);
  if (!job.StaticCalculation) {
    if (job.MassesPresent) WriteMasses(job, out);
    WriteParLines(out, 2);
  }
}

}  // namespace quorv
