// "&SpringSupportedNodes", "&SpringSupportedBeams", "&ConcentratedMasses",
// "&Tyings", "&InfluenceLines" and the three shear-wall sections of the 2D
// job file. Spring, tying, influence-line and wall numbers are 32-bit in the
// model, so their counts are limited only by the bytes left in the file.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "jobfile/job_sections_2d.h"
#include "model/number_format.h"

namespace quorv {

namespace {

using sections2d::AtLeast;
using sections2d::NextCurrentLine;
using sections2d::NextLineIs;

constexpr std::string_view kSpringHeading =
    "Node no.  X-direction            Y-direction             AngleRotation";
constexpr std::string_view kSpringLimitsHeading1 =
    "  NonLinearX-axis                                 NonLinearY-axis                           "
    "      NonLinearRotation";
constexpr std::string_view kSpringLimitsHeading2 =
    "  MaxForce                Minforce                MaxForce                Minforce         "
    "       MaxMoment               MinMoment";
constexpr std::string_view kSpringBeamHeading = "Beam no.  Size";
constexpr std::string_view kMassHeading = "Mass         MassInertionMoment";
constexpr std::string_view kTyingLabel = "IndepentNode    DepentNode";
constexpr std::string_view kInfluenceHeading = "Beam No.  Place";
constexpr std::string_view kLoadSystemHeading = "Place                      Size";
constexpr std::string_view kOutlineHeading = "NumberOfPolynomalPoints  PolynomalPoints";
constexpr std::string_view kHoleLabel = "NumberOfHolePoints   HolePoints";
// Both columns are named for X, as the stored files have them.
constexpr std::string_view kWallSupportHeading = "DeltaX-Direction        DeltaX-Direction";
constexpr std::string_view kWallPropertiesHeading =
    "Thickness               E-modulus               Poisson                 Density";
constexpr std::string_view kPlaneStress = "Behaviour perpendicular to shearwalls; plane stress";

// The wall-mesh context of the read in progress (one read at a time, on the
// main thread); none outside ReadJob2D.
WallMeshing*& CurrentWallMeshing() {
  static WallMeshing* meshing = nullptr;
  return meshing;
}

// A polygon row: the point count, `gap` blanks, then every point followed by one blank.
std::string PolygonRow(int indent, const TypeKnopenSchijven& polygon, int gap) {
  std::string row = Blanks(indent) + FormatInt(polygon.Count) + Blanks(gap);
  for (const std::int32_t node : polygon.Nodes) {
    row += FormatInt(node);
    row += ' ';
  }
  return row;
}

// A polygon: its point count and the points, the rest of the line skipped.
void ReadPolygon(JobSectionReader& in, TypeKnopenSchijven& polygon) {
  polygon.Count = in.ReadCount();
  polygon.Nodes.resize(RowsOf(polygon.Count));
  for (std::int32_t& node : polygon.Nodes) node = in.text().ReadInt();
  in.text().SkipLine();
}

// Every wall, wall 1 first, through the mesher of the read. Meshes exist for
// the walls only when each of them was meshed.
void MeshWalls(Job& job) {
  WallMeshing* meshing = CurrentWallMeshing();
  bool all = meshing != nullptr;
  if (meshing != nullptr) {
    for (std::int32_t wall = 1; wall <= job.ShearWallCount; ++wall) {
      const WallMeshOutcome outcome = meshing->mesher.GenerateWallMesh(job, wall, meshing->ui);
      if (outcome == WallMeshOutcome::NotAvailable) meshing->meshingUnavailable = true;
      if (outcome != WallMeshOutcome::Meshed) all = false;
    }
  }
  job.WallMeshesGenerated = all;
}

}  // namespace

ScopedWallMeshing::ScopedWallMeshing(WallMeshing& meshing)
    : previous_(std::exchange(CurrentWallMeshing(), &meshing)) {}

ScopedWallMeshing::~ScopedWallMeshing() {
  CurrentWallMeshing() = previous_;
}

// ---- &SpringSupportedNodes ---------------------------------------------------------------
// Springs by spring number; values 1 to 3 of a spring's row are X, Y and rotation.

void ReadSpringNodes2D(JobSectionReader& in, Job& job, ProgramState&) {
  JobTextReader& text = in.text();
  in.RepeatPasses([&] {
    // The count's line is the last of its keyword: the groups that follow
    // are read on lines of their own.
    if (!in.CurrentIs("NumberOfSprings")) return;
    job.SpringNodeCount = in.ReadCount();
    text.SkipLine();
    if (job.SpringNodeCount <= 0) return;
    const std::size_t springs = RowsOf(job.SpringNodeCount);
    VerendeKnopenTyp& s = job.SpringNodes;
    // Sized for the count, so that the limits find their springs also when
    // the linear table is missing.
    CheckTableMemory(static_cast<std::int64_t>(springs + 1) * 16);
    s.resize(springs);
    in.NextLine();
    if (in.CurrentIs("LinearProperties")) {
      if (NextLineIs(in, kSpringHeading)) {
        for (std::size_t k = 1; k <= springs; ++k) {
          s.Nodes[k] = text.ReadInt();
          s.Constants[k][1] = text.ReadReal();
          s.Constants[k][2] = text.ReadReal();
          s.Constants[k][3] = in.ReadRealLine();
        }
        in.RefuseRowsBeyondCount(job.SpringNodeCount);
      }
      NextCurrentLine(in);
    }
    if (in.CurrentIs("PlasticPropertiesPresent")) {
      s.PlasticPresent = in.ReadYesNoLine();
      if (NextLineIs(in, "PlasticProperties")) {
        text.ReadLine();  // two headings, not compared
        text.ReadLine();
        if (s.PlasticPresent) {
          for (std::size_t k = 1; k <= springs; ++k) {
            s.LimitsX[k].Maximum = text.ReadReal();
            s.LimitsX[k].Minimum = text.ReadReal();
            s.LimitsY[k].Maximum = text.ReadReal();
            s.LimitsY[k].Minimum = text.ReadReal();
            s.LimitsRotation[k].Maximum = text.ReadReal();
            s.LimitsRotation[k].Minimum = in.ReadRealLine();
          }
        }
      }
    }
    NextCurrentLine(in);
  });
}

void WriteSpringNodes2D(JobTextWriter& out, Job& job, const ProgramState&) {
  const std::size_t springs = RowsOf(job.SpringNodeCount);
  VerendeKnopenTyp& s = job.SpringNodes;
  s.resize(springs);
  out.Line("  NumberOfSprings");
  out.Line("   " + FormatInt(job.SpringNodeCount));
  if (springs == 0) return;
  out.Line("  LinearProperties");
  out.Line(std::string("  ") + std::string(kSpringHeading));
  for (std::size_t k = 1; k <= springs; ++k) {
    const auto& c = s.Constants[k];
    out.Line("   " + FormatInt(s.Nodes[k]) + Blanks(7) + RealsLine({c[1], c[2], c[3]}));
  }
  out.Line("  PlasticPropertiesPresent");
  out.Line(FlagLine(3, s.PlasticPresent));
  out.Line("  PlasticProperties");
  out.Line(kSpringLimitsHeading1);
  out.Line(kSpringLimitsHeading2);
  if (!s.PlasticPresent) return;
  for (std::size_t k = 1; k <= springs; ++k) {
    out.Line("  " + RealsLine({s.LimitsX[k].Maximum, s.LimitsX[k].Minimum, s.LimitsY[k].Maximum,
                               s.LimitsY[k].Minimum, s.LimitsRotation[k].Maximum,
                               s.LimitsRotation[k].Minimum}));
  }
}

// ---- &SpringSupportedBeams -----------------------------------------------------------------
// Beams on a foundation by list position; value 1 of a row is the subgrade modulus.

void ReadSpringBeams2D(JobSectionReader& in, Job& job, ProgramState&) {
  JobTextReader& text = in.text();
  in.RepeatPasses([&] {
    if (!in.CurrentIs("NumberOfBeamsWithSprings")) return;
    job.SpringBeamCount = in.ReadCount();
    text.SkipLine();
    job.SpringBeamsPresent = job.SpringBeamCount > 0;
    if (job.SpringBeamsPresent) {
      const std::size_t count = RowsOf(job.SpringBeamCount);
      CheckTableMemory(static_cast<std::int64_t>(count) * 4);
      job.SpringBeams.resize(count);
      if (NextLineIs(in, kSpringBeamHeading)) {
        for (std::size_t k = 0; k < count; ++k) {
          job.SpringBeams.Beams[k] = text.ReadInt();
          job.SpringBeams.Moduli[k][1] = in.ReadRealLine();
        }
        in.RefuseRowsBeyondCount(job.SpringBeamCount);
      }
    }
    NextCurrentLine(in);
  });
}

void WriteSpringBeams2D(JobTextWriter& out, Job& job, const ProgramState&) {
  const std::size_t count = RowsOf(job.SpringBeamCount);
  job.SpringBeams.resize(count);
  out.Line("  NumberOfBeamsWithSprings");
  out.Line("   " + FormatInt(job.SpringBeamCount));
  if (count == 0) return;
  out.Line(std::string("  ") + std::string(kSpringBeamHeading));
  for (std::size_t k = 0; k < count; ++k) {
    out.Line("   " + FormatInt(job.SpringBeams.Beams[k]) + Blanks(8) +
             FormatReal(job.SpringBeams.Moduli[k][1]));
  }
}

// ---- &ConcentratedMasses ---------------------------------------------------------------------
// The masses are written in the default real form; files of earlier
// versions hold them with three decimals, which reads all the same.

void ReadMasses2D(JobSectionReader& in, Job& job, ProgramState&) {
  JobTextReader& text = in.text();
  in.RepeatPasses([&] {
    if (!in.CurrentIs(kMassHeading)) return;
    const std::size_t nodes = RowsOf(job.NodeCount);
    job.NodeMasses.resize(nodes + 1);
    job.MassesPresent = false;
    for (std::size_t i = 0; i < nodes; ++i) {
      auto& mass = job.NodeMasses[i];
      mass[0] = text.ReadReal();
      mass[1] = in.ReadRealLine();
      if (mass[0] != 0.0 || mass[1] != 0.0) job.MassesPresent = true;
    }
    in.RefuseRowsBeyondCount(job.NodeCount);
    NextCurrentLine(in);
  });
}

void WriteMasses2D(JobTextWriter& out, Job& job, const ProgramState&) {
  const std::size_t nodes = RowsOf(job.NodeCount);
  job.NodeMasses.resize(nodes + 1);
  out.Line(Blanks(9) + std::string(kMassHeading));
  for (std::size_t i = 0; i < nodes; ++i) {
    // The digits of the other tables: three decimals would lose small masses.
    out.Line("   " + FormatReal(job.NodeMasses[i][0]) + " " + FormatReal(job.NodeMasses[i][1]));
  }
}

// ---- &Tyings -----------------------------------------------------------------------------------
// Tyings by tying number; the file carries T row by row and the first value
// of each row of C.

void ReadTyings2D(JobSectionReader& in, Job& job, ProgramState&) {
  JobTextReader& text = in.text();
  in.RepeatPasses([&] {
    if (!in.CurrentIs("NumberOfTyedNodes")) return;
    job.TyingCount = in.ReadCount();
    text.SkipLine();
    const std::size_t tyings = RowsOf(job.TyingCount);
    CheckTableMemory(static_cast<std::int64_t>(tyings + 1) * 17);
    job.Tyings.resize(tyings + 1);
    for (std::size_t k = 1; k <= tyings; ++k) {
      if (!NextLineIs(in, kTyingLabel)) continue;
      NGekoppeldeKNP& tying = job.Tyings[k];
      tying.IndependentNode = text.ReadInt();
      tying.DependentNode = text.ReadInt();
      text.SkipLine();
      text.ReadLine();  // "Matrix T", not compared
      for (auto& row : tying.T) {
        for (double& value : row) value = text.ReadReal();
      }
      text.SkipLine();
      if (NextLineIs(in, "Vector C")) {
        for (auto& row : tying.C) row[0] = text.ReadReal();
        text.SkipLine();
      }
    }
    in.RefuseRowsBeyondCount(job.TyingCount, {kTyingLabel});
  });
  job.TyingsPresent = job.TyingCount > 0;
  job.TyingsEntered = job.TyingsPresent;
}

void WriteTyings2D(JobTextWriter& out, Job& job, const ProgramState&) {
  const std::size_t tyings = RowsOf(job.TyingCount);
  job.Tyings.resize(tyings + 1);
  out.Line("  NumberOfTyedNodes");
  out.Line("   " + FormatInt(job.TyingCount));
  for (std::size_t k = 1; k <= tyings; ++k) {
    const NGekoppeldeKNP& tying = job.Tyings[k];
    out.Line(std::string("  ") + std::string(kTyingLabel));
    out.Line("   " + FormatInt(tying.IndependentNode) + Blanks(15) +
             FormatInt(tying.DependentNode));
    out.Line("Matrix T");
    std::string t;
    for (const auto& row : tying.T) {
      for (const double value : row) t += FormatReal(value) + " ";
    }
    out.Line(t);
    out.Line("Vector C");
    std::string c;
    for (const auto& row : tying.C) c += FormatReal(row[0]) + " ";
    out.Line(c);
  }
}

// ---- &InfluenceLines ------------------------------------------------------------------------
// Lines by line number; the moving load system by load number ([1] place, [2] size).

void ReadInfluenceLines2D(JobSectionReader& in, Job& job, ProgramState&) {
  JobTextReader& text = in.text();
  in.RepeatPasses([&] {
    if (!in.CurrentIs("NumberOfInfluenceLines")) return;
    job.InfluenceLineCount = in.ReadCount();
    text.SkipLine();
    if (job.InfluenceLineCount <= 0) return;
    const std::size_t lines = RowsOf(job.InfluenceLineCount);
    // Sized for the count also when the table is missing, as the other
    // tables of these sections are.
    CheckTableMemory(static_cast<std::int64_t>(lines + 1) * 2);
    job.InfluenceLines.resize(lines + 1);
    if (NextLineIs(in, kInfluenceHeading)) {
      for (std::size_t k = 1; k <= lines; ++k) {
        job.InfluenceLines.Beams[k] = text.ReadInt();
        job.InfluenceLines.Places[k] = in.ReadRealLine();
      }
      in.RefuseRowsBeyondCount(job.InfluenceLineCount);
    }
    if (NextLineIs(in, "NumberOfLoadSystems")) {
      job.LoadSystemCount = in.ReadCount();
      text.SkipLine();
      const std::size_t loads = RowsOf(job.LoadSystemCount);
      CheckTableMemory(static_cast<std::int64_t>(loads + 1) * 3);
      job.LoadSystem.resize(loads + 1);
      if (NextLineIs(in, kLoadSystemHeading)) {
        for (std::size_t k = 1; k <= loads; ++k) {
          job.LoadSystem[k][1] = text.ReadReal();
          job.LoadSystem[k][2] = in.ReadRealLine();
        }
        in.RefuseRowsBeyondCount(job.LoadSystemCount);
      }
    }
    if (NextLineIs(in, "ReversedWalkingDirection")) {
      job.ReversedWalkingDirection = in.ReadYesNoLine();
    }
    NextCurrentLine(in);
  });
}

void WriteInfluenceLines2D(JobTextWriter& out, Job& job, const ProgramState&) {
  const std::size_t lines = RowsOf(job.InfluenceLineCount);
  out.Line("  NumberOfInfluenceLines");
  out.Line("   " + FormatInt(job.InfluenceLineCount));
  if (lines == 0) return;
  const std::size_t loads = RowsOf(job.LoadSystemCount);
  job.InfluenceLines.resize(lines + 1);
  job.LoadSystem.resize(loads + 1);
  out.Line(std::string("  ") + std::string(kInfluenceHeading));
  for (std::size_t k = 1; k <= lines; ++k) {
    out.Line("   " + FormatInt(job.InfluenceLines.Beams[k]) + Blanks(8) +
             FormatReal(job.InfluenceLines.Places[k]));
  }
  out.Line("   NumberOfLoadSystems");
  out.Line("    " + FormatInt(job.LoadSystemCount));
  out.Line(std::string("   ") + std::string(kLoadSystemHeading));
  for (std::size_t k = 1; k <= loads; ++k) {
    out.Line("   " + FormatReal(job.LoadSystem[k][1]) + Blanks(4) +
             FormatReal(job.LoadSystem[k][2]));
  }
  out.Line("  ReversedWalkingDirection");
  out.Line(FlagLine(3, job.ReversedWalkingDirection));
}

// ---- &ShearWallsGeometry --------------------------------------------------------------------
// Walls by wall number - 1. An outline is stored closed (its last point
// repeats the first), so a wall of k points has k - 1 sides.

void ReadWallGeometry2D(JobSectionReader& in, Job& job, ProgramState&) {
  JobTextReader& text = in.text();
  in.RepeatPasses([&] {
    if (in.CurrentIs("CalculateShearWalls")) {
      job.CalculateShearWalls = in.ReadYesNoLine();
      NextCurrentLine(in);
    }
    if (!in.CurrentIs("NumberOfShearWalls")) return;
    job.ShearWallCount = in.ReadCount();
    text.SkipLine();
    const std::size_t walls = RowsOf(job.ShearWallCount);
    if (walls > 0) {
      CheckTableMemory(static_cast<std::int64_t>(walls) * 32);
      job.WallOutlines.resize(walls);
      if (NextLineIs(in, kOutlineHeading)) {
        for (TypeKnopenSchijven& outline : job.WallOutlines) ReadPolygon(in, outline);
      }
      if (NextLineIs(in, "HolesInTheWalls")) {
        job.WallMeshes.resize(walls);
        job.WallHoles.resize(walls);
        job.WallMeshCoarseness.resize(walls);
        for (std::size_t w = 0; w < walls; ++w) {
          if (NextLineIs(in, "MeshGenerationCoarsenessShearWall")) {
            job.WallMeshCoarseness[w] = in.ReadIntLine();
          }
          if (!NextLineIs(in, "ShearWall_NumberOfHoles")) continue;
          const std::int32_t holes = in.ReadCount();
          text.SkipLine();
          job.WallMeshes[w].HoleCount = holes;
          job.WallHoles[w].resize(RowsOf(holes));
          for (TypeKnopenSchijven& hole : job.WallHoles[w]) {
            if (NextLineIs(in, kHoleLabel)) ReadPolygon(in, hole);
          }
        }
      }
      // The mesher finds an entry for every wall, also when a group was missing.
      AtLeast(job.WallMeshes, walls);
      AtLeast(job.WallHoles, walls);
      AtLeast(job.WallMeshCoarseness, walls);
      AtLeast(job.WallMeshToBeams, walls);
      // The meshes are made from the geometry just read, before the rest of
      // the wall data.
      if (job.CalculateShearWalls) {
        MeshWalls(job);
      } else {
        job.WallMeshesGenerated = false;
      }
    }
    NextCurrentLine(in);
    if (walls > 0 && in.CurrentIs("MeshConnectedToBeams")) {
      job.WallMeshToBeams.resize(walls);
      for (std::size_t w = 0; w < walls; ++w) job.WallMeshToBeams[w] = in.ReadOneZeroLine();
      in.RefuseRowsBeyondCount(job.ShearWallCount);
      NextCurrentLine(in);
    }
  });
}

void WriteWallGeometry2D(JobTextWriter& out, Job& job, const ProgramState&) {
  const std::size_t walls = RowsOf(job.ShearWallCount);
  out.Line("  CalculateShearWalls");
  out.Line(FlagLine(3, job.CalculateShearWalls));
  out.Line("  NumberOfShearWalls");
  out.Line("   " + FormatInt(job.ShearWallCount));
  if (walls == 0) return;
  job.WallOutlines.resize(walls);
  job.WallHoles.resize(walls);
  job.WallMeshCoarseness.resize(walls);
  job.WallMeshes.resize(walls);
  job.WallMeshToBeams.resize(walls);
  for (std::size_t w = 0; w < walls; ++w) {
    TypeKnopenSchijven& outline = job.WallOutlines[w];
    outline.Nodes.resize(RowsOf(outline.Count));
    job.WallHoles[w].resize(RowsOf(job.WallMeshes[w].HoleCount));
    for (TypeKnopenSchijven& hole : job.WallHoles[w]) hole.Nodes.resize(RowsOf(hole.Count));
  }

  out.Line(std::string("  ") + std::string(kOutlineHeading));
  for (const TypeKnopenSchijven& outline : job.WallOutlines) {
    out.Line(PolygonRow(3, outline, 1 + 21));
  }
  out.Line("  HolesInTheWalls");
  std::string holeLine = "   ";
  holeLine += kHoleLabel;
  for (std::size_t w = 0; w < walls; ++w) {
    out.Line("  MeshGenerationCoarsenessShearWall");
    out.Line("   " + FormatInt(job.WallMeshCoarseness[w]));
    out.Line("   ShearWall_NumberOfHoles");
    out.Line("    " + FormatInt(job.WallMeshes[w].HoleCount));
    for (const TypeKnopenSchijven& hole : job.WallHoles[w]) {
      out.Line(holeLine);
      out.Line(PolygonRow(4, hole, 19));
    }
  }
  out.Line("  MeshConnectedToBeams");
  for (std::size_t w = 0; w < walls; ++w) out.Line(job.WallMeshToBeams[w] ? "1" : "0");
}

// ---- &ShearWallsSupports --------------------------------------------------------------------
// Per wall and outline side the two prescribed values, kept in the wall's mesh record.

void ReadWallSupports2D(JobSectionReader& in, Job& job, ProgramState&) {
  JobTextReader& text = in.text();
  const std::size_t walls = RowsOf(job.ShearWallCount);
  AtLeast(job.WallMeshes, walls);
  // Each pass reads a "ShearWall" group per wall; a line that does not
  // match moves on to the next wall. The section line itself is not
  // compared, so the first line of a pass is read unconditionally.
  bool first = true;
  do {
    for (std::size_t w = 0; w < walls; ++w) {
      if (first) {
        in.NextLine();
        first = false;
      } else {
        NextCurrentLine(in);
      }
      if (!in.CurrentIs("ShearWall") || !NextLineIs(in, kWallSupportHeading)) continue;
      const std::int32_t points = w < job.WallOutlines.size() ? job.WallOutlines[w].Count : 0;
      std::vector<std::array<double, 2>>& supports = job.WallMeshes[w].SegmentSupports;
      supports.resize(points > 1 ? static_cast<std::size_t>(points - 1) : 0);
      for (auto& side : supports) {
        side[0] = text.ReadReal();
        side[1] = in.ReadRealLine();
      }
      in.RefuseRowsBeyondCount(static_cast<std::int64_t>(supports.size()));
    }
    if (first) {
      in.NextLine();
      first = false;
    } else {
      NextCurrentLine(in);
    }
  } while (!in.SectionEnded());
}

void WriteWallSupports2D(JobTextWriter& out, Job& job, const ProgramState&) {
  const std::size_t walls = RowsOf(job.ShearWallCount);
  job.WallOutlines.resize(walls);
  job.WallMeshes.resize(walls);
  for (std::size_t w = 0; w < walls; ++w) {
    const std::int32_t points = job.WallOutlines[w].Count;
    std::vector<std::array<double, 2>>& supports = job.WallMeshes[w].SegmentSupports;
    supports.resize(points > 1 ? static_cast<std::size_t>(points - 1) : 0);
    out.Line("  ShearWall");
    out.Line(std::string("   ") + std::string(kWallSupportHeading));
    for (const auto& side : supports) out.Line("   " + RealsLine({side[0], side[1]}));
  }
}

// ---- &ShearWallsProperties ------------------------------------------------------------------

void ReadWallProperties2D(JobSectionReader& in, Job& job, ProgramState&) {
  JobTextReader& text = in.text();
  in.RepeatPasses([&] {
    const std::size_t walls = RowsOf(job.ShearWallCount);
    if (walls == 0) return;
    if (in.CurrentIs(kWallPropertiesHeading)) {
      job.WallProperties.resize(walls);
      for (TWallProperties& p : job.WallProperties) {
        p.Thickness = text.ReadReal();
        p.EModulus = text.ReadReal();
        p.Poisson = text.ReadReal();
        p.Density = in.ReadRealLine();
      }
      in.RefuseRowsBeyondCount(job.ShearWallCount);
      NextCurrentLine(in);
    }
    if (in.CurrentIs(kPlaneStress)) {
      job.WallPlaneStress = in.ReadYesNoLine();
      NextCurrentLine(in);
    }
  });
}

void WriteWallProperties2D(JobTextWriter& out, Job& job, const ProgramState&) {
  const std::size_t walls = RowsOf(job.ShearWallCount);
  if (walls == 0) return;
  job.WallProperties.resize(walls);
  out.Line(std::string("  ") + std::string(kWallPropertiesHeading));
  for (const TWallProperties& p : job.WallProperties) {
    out.Line("  " + RealsLine({p.Thickness, p.EModulus, p.Poisson, p.Density}));
  }
  out.Line(std::string("  ") + std::string(kPlaneStress));
  out.Line(FlagLine(3, job.WallPlaneStress));
}

}  // namespace quorv
