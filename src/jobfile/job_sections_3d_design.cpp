// The second half of "&BeamProperties" of the 3D job file: reinforcement
// data with the Eurocode material factors, the design option with its
// design list, shear deformation and the masses of the nodes.
#include <string>
#include <vector>

#include "jobfile/job_sections_3d.h"
#include "jobfile/job_sections_shared.h"
#include "model/number_format.h"

namespace quorv {

namespace {

// Reads and writes the rest of a 3D job's beam properties, from the reinforcement flag to the node
// masses, as keyword lines followed by values. ReadBeamDesignData3D tests the one line the
// JobSectionReader holds against each block in turn; a block that matches takes its data and holds
// a later line for the next test. WriteBeamDesignData3D puts the blocks out in that same order,
// after sizing tables to the counts of the job. Both share the question table of Cascade() and the
// test of MassesWritten(), so BeamCount, NodeCount and the calculation flags must be set before
// either runs.
constexpr std::string_view kReinforcementHeading3D =
    "Width  CoverLeft  CoverRight  Height  CoverTop  CoverBottom  ConcreteStrength  "
    "Reinforcementstrength";
constexpr std::string_view kConcreteConstantsHeading =
    "Const1                  Const2                  Const3                  Const4          "
    "        Const5                  Const6";
constexpr std::string_view kDesignListHeading3D =
    "Area    Ixx  H   Iyy  Izz  WyAbove  WyUnder  WzAbove  WzUnder WTorsion WyPlast_Elast "
    "WzPlast_Elast Active";
constexpr std::string_view kShearFactorsHeading = "ShapeFactorY-axis       ShapeFactorZ-axis";
constexpr std::string_view kMassHeading3D =
    "Mass    Inertia X-axis   Inertia Y-axis   Inertia Z-axis";

// One step of the design list's shape cascade: the question, the indent of
// its answer, the shape flag and the dimensions that follow a "Y".
struct CascadeStep {
  std::string_view question;
  int answerIndent;
  std::vector<bool> TDesignListEC3Data::*flag;
  std::vector<std::vector<double> TDesignListEC3Data::*> dimensions;
};

// The order of the steps is the order of the questions in the file. The table is built at the
// first call and kept, so the reference stays valid. Sizing, reading and writing all loop over it,
// so a new shape needs no more than a step here and its fields.
const std::vector<CascadeStep>& Cascade() {
  using D = TDesignListEC3Data;
  static const std::vector<CascadeStep> steps{
      {kListIOrHQuestion,
       3,
       &D::IOrH,
       {&D::IWidth, &D::IHeight, &D::IWebThickness, &D::IFlangeThickness, &D::IRootRadius}},
      {kListRhsQuestion,
       3,
       &D::RectangularHollow,
       {&D::RHSWidth, &D::RHSHeight, &D::RHSThickness, &D::RHSRadius}},
      {kListRectangularQuestion, 3, &D::RectangularSolid, {&D::RectWidth, &D::RectHeight}},
      {kListChsQuestion, 0, &D::CircularHollow, {&D::CHSThickness}},
      {kListUQuestion, 0, &D::UShape, {&D::U1, &D::U2, &D::U3, &D::U4, &D::U5}},
  };
  return steps;
}

// The shape flags of the list and the dimensions of every shape, for entries 0..d.
void SizeDesignListShapes(TDesignListEC3Data& data, std::size_t entries) {
  // Callers pass the count plus one, as entries are numbered from 1 and slot 0 stays unused.
  // resize keeps the values already there and gives new slots false or 0.
  for (const CascadeStep& step : Cascade()) {
    (data.*step.flag).resize(entries);
    for (const auto dimension : step.dimensions) (data.*dimension).resize(entries);
  }
}

// Reader and writer must agree on this, or a table would be written that is not read back. A
// static calculation without earthquake gives false; a static one with the earthquake switched on,
// or one that is not static, gives true.
bool MassesWritten(const Job& job) {
  return !job.StaticCalculation3D || job.Earthquake.SwitchedOn;
}

// Starts with the line "DesignOption" held. Each of the first three keywords may be missing: its
// field then keeps its value and the line held goes on to the next test.
void ReadDesignOption3D(JobSectionReader& in, Job& job) {
  JobTextReader& text = in.text();
  TOntwerpOptie& design = job.DesignOption;
  in.NextLine();
  if (in.CurrentIs("Switched ON")) {
    design.SwitchedOn = in.ReadYesNoLine();
    in.NextLine();
  }
  if (in.CurrentIs("Recalculation quorvel")) {
    design.Recalculation = in.ReadYesNoLine();
    in.NextLine();
  }
  if (in.CurrentIs("Smaller beams too")) {
    design.SmallerBeamsToo = in.ReadYesNoLine();
    in.NextLine();
  }
  // Without a count there is no list to read; the line stays held, so that ReadBeamDesignData3D
  // can still test it against its later keywords.
  if (!in.CurrentIs("NumberOfDesignSections")) return;
  design.DesignListCount = in.ReadCount();
  text.SkipLine();
  const std::size_t entries = RowsOf(design.DesignListCount);
  // Entry k stands at index k: a count of 3 gives four slots, of which 1 to 3 are filled.
  design.DesignListNames.resize(entries + 1);
  design.DesignListProps3D.resize(entries + 1);
  design.DesignListActive.resize(entries + 1);
  in.NextLine();
  if (in.CurrentIs("Description")) {
    // Names are kept as they stand, blanks included.
    for (std::size_t k = 1; k <= entries; ++k) {
      design.DesignListNames[k] = in.ReadTableTextLine({kDesignListHeading3D});
    }
    in.NextLine();
  }
  if (in.CurrentIs(kDesignListHeading3D)) {
    for (std::size_t k = 1; k <= entries; ++k) {
      TDesignListProps3D& p = design.DesignListProps3D[k];
      // The order of these pointers is the column order of the heading, and the writer lists the
      // same fields in the same order; the flag after them closes the row.
      for (double* value :
           {&p.Area, &p.TorsionConstant, &p.WarpingConstant, &p.Iy, &p.Iz, &p.WyAbove, &p.WyUnder,
            &p.WzAbove, &p.WzUnder, &p.TorsionModulus, &p.WpWeY, &p.WpWeZ}) {
        *value = text.ReadReal();
      }
      design.DesignListActive[k] = in.ReadOneZeroLine();
    }
    in.RefuseRowsBeyondCount(design.DesignListCount);
  }
  in.NextLine();
}

// Starts with "Additional geometrical data" held. A rectangular hollow entry, for example, answers
// "N" to the first question and "Y" to the second, then gives four reals for width, height,
// thickness and radius; the three questions left are not in the file and the next entry begins.
void ReadDesignListShapes(JobSectionReader& in, Job& job) {
  JobTextReader& text = in.text();
  TOntwerpOptie& design = job.DesignOption;
  const std::size_t entries = RowsOf(design.DesignListCount);
  SizeDesignListShapes(design.DesignListEC3Data, entries + 1);
  if (in.FreshLineIs(kDesignShapeHeading)) {
    for (std::size_t k = 1; k <= entries; ++k) {
      // The questions follow each other up to the first "Y"; a line that is
      // not the expected question ends the entry.
      for (const CascadeStep& step : Cascade()) {
        if (!in.FreshLineIs(step.question)) break;
        const bool shape = in.ReadYesNoLine();
        (design.DesignListEC3Data.*step.flag)[k] = shape;
        if (!shape) continue;
        for (const auto dimension : step.dimensions) {
          (design.DesignListEC3Data.*dimension)[k] = text.ReadReal();
        }
        text.SkipLine();
        break;
      }
    }
  }
  in.NextLine();
}

}  // namespace

// Blocks are recognised in the order below. The first flag decides whether the reinforcement block
// is looked for at all; where its keyword is missing, the value the job already has decides.
void ReadBeamDesignData3D(JobSectionReader& in, Job& job) {
  JobTextReader& text = in.text();
  TStEig& props = job.BeamProps;
  const std::size_t beams = RowsOf(job.BeamCount);
  // Lines the writer writes that a flag of the file may leave unread.
  in.KnownKeywords({kReinforcementHeading3D, "MaterialFactors Eurocode", kMassHeading3D});
  if (in.CurrentIs("Reinforcement data available")) {
    job.ReinforcementData3D = in.ReadYesNoLine();
    in.NextLine();
  }
  if (in.CurrentIs("Shifted Momentlines")) {
    job.ShiftedMomentLines3D = in.ReadYesNoLine();
    in.NextLine();
  }
  if (job.ReinforcementData3D) {
    if (in.CurrentIs(kReinforcementHeading3D)) {
      props.ReinforcementRows.resize(beams + 1);
      // Reals skip line ends: the values may stand on one line or on several.
      for (std::size_t i = 0; i < beams; ++i) {
        for (double& value : props.ReinforcementRows[i]) value = text.ReadReal();
      }
      text.SkipLine();
      in.NextLine();
    }
    if (in.CurrentIs("MaterialFactors Eurocode")) {
      text.ReadLine();  // the heading, not compared
      for (double& constant : job.Ec2ConcreteConstants) constant = text.ReadReal();
      text.SkipLine();
      if (in.FreshLineIs("Angles shear reinforcement")) {
        text.ReadLine();  // the heading, not compared
        job.ShearReinforcementAngle = text.ReadReal();
        job.CompressionDiagonalAngle = in.ReadRealLine();
      }
    }
    // Also when the line held was not "MaterialFactors Eurocode": stored files
    // rely on that line being passed over here.
    in.NextLine();
  }
  if (in.CurrentIs("DesignOption")) ReadDesignOption3D(in, job);
  if (in.CurrentIs("Changeable beams design option")) {
    props.DesignChangeable.resize(beams + 1);
    for (std::size_t n = 1; n <= beams; ++n) props.DesignChangeable[n] = in.ReadYesNoLine();
    in.NextLine();
  }
  if (in.CurrentIs("Additional geometrical data")) ReadDesignListShapes(in, job);
  if (in.CurrentIs("ShearDeformation")) {
    if (in.FreshLineIs("ShearDeformationCalculation")) job.ShearDeformation = in.ReadYesNoLine();
    // Each test reads a line of its own, so the order of the three is the order in the file and a
    // failed one stops the reading. After "N" no rows follow and PropertyRows is left as it is.
    if (in.FreshLineIs(kShearFactorsHeading) && in.FreshLineIs("ModulusAvailable") &&
        in.ReadYesNoLine()) {
      props.PropertyRows.resize(beams);
      for (PropertyRow& row : props.PropertyRows) {
        row[Prop3ShearFactorY] = text.ReadReal();
        row[Prop3ShearFactorZ] = in.ReadRealLine();
      }
    }
    in.NextLine();
  }
  if (MassesWritten(job) && in.CurrentIs(kMassHeading3D)) {
    const std::size_t nodes = RowsOf(job.NodeCount);
    job.NodeMasses.resize(nodes);
    // Set anew from the table: one value other than 0 at any node makes it true, a table of zeros
    // leaves it false.
    job.MassesPresent = false;
    for (auto& masses : job.NodeMasses) {
      for (double& value : masses) {
        value = text.ReadReal();
        job.MassesPresent |= value != 0.0;
      }
    }
    text.SkipLine();
    in.RefuseRowsBeyondCount(job.NodeCount);
    in.NextLine();
  }
}

// Brings the job's own tables to size before writing, which is why the job is not const: entries
// that were missing are written with default values instead of being indexed out of range, and
// entries beyond a count are cut off.
void WriteBeamDesignData3D(JobTextWriter& out, Job& job) {
  TStEig& props = job.BeamProps;
  TOntwerpOptie& design = job.DesignOption;
  const std::size_t beams = RowsOf(job.BeamCount);
  const std::size_t entries = RowsOf(design.DesignListCount);
  if (job.ReinforcementData3D) {
    props.ReinforcementRows.resize(beams + 1);
  } else {
    // With the flag off the rows are emptied in the job itself, not just left out of the file.
    props.ReinforcementRows.clear();
  }
  design.DesignListNames.resize(entries + 1);
  design.DesignListProps3D.resize(entries + 1);
  design.DesignListActive.resize(entries + 1);
  props.DesignChangeable.resize(beams + 1);
  SizeDesignListShapes(design.DesignListEC3Data, entries + 1);
  job.NodeMasses.resize(RowsOf(job.NodeCount));

  out.Line("   Reinforcement data available");
  out.Line(FlagLine(4, job.ReinforcementData3D));
  out.Line("   Shifted Momentlines");
  out.Line(FlagLine(4, job.ShiftedMomentLines3D));
  if (job.ReinforcementData3D) {
    out.Line(kReinforcementHeading3D);
    std::string values;
    values.reserve(beams * 8 * 24);
    for (std::size_t i = 0; i < beams; ++i) {
      for (const double value : props.ReinforcementRows[i]) {
        values += FormatReal(value);
        values += ' ';
      }
    }
    out.Line(values);
    out.Line("   MaterialFactors Eurocode");
    out.Line(Indented(4, kConcreteConstantsHeading));
    const auto& c = job.Ec2ConcreteConstants;
    out.Line("    " + RealsLine({c[0], c[1], c[2], c[3], c[4], c[5]}));
    out.Line("   Angles shear reinforcement");
    out.Line(Indented(4, kAnglesHeading));
    out.Line("    " + RealsLine({job.ShearReinforcementAngle, job.CompressionDiagonalAngle}));
  }

  WriteDesignOptionHead(out, design);
  out.Line(Indented(2, kDesignListHeading3D));
  for (std::size_t k = 1; k <= entries; ++k) {
    const TDesignListProps3D& p = design.DesignListProps3D[k];
    out.Line("   " +
             RealsLine({p.Area, p.TorsionConstant, p.WarpingConstant, p.Iy, p.Iz, p.WyAbove,
                        p.WyUnder, p.WzAbove, p.WzUnder, p.TorsionModulus, p.WpWeY, p.WpWeZ}) +
             " " + job3d::OneZero(design.DesignListActive[k]));
  }
  out.Line("  Changeable beams design option");
  for (std::size_t n = 1; n <= beams; ++n) out.Line(FlagLine(4, props.DesignChangeable[n]));
  out.Line("  Additional geometrical data");
  out.Line(Indented(2, kDesignShapeHeading));
  const TDesignListEC3Data& data = design.DesignListEC3Data;
  for (std::size_t k = 1; k <= entries; ++k) {
    // Asks up to the first shape that holds. A circular hollow entry gives three "N" answers, a
    // "Y" and the line with its thickness; an entry without a shape gives five "N" answers and no
    // dimensions.
    for (const CascadeStep& step : Cascade()) {
      const bool shape = (data.*step.flag)[k];
      out.Line(Indented(2, step.question));
      out.Line(FlagLine(step.answerIndent, shape));
      if (!shape) continue;
      std::string dimensions;
      for (const auto dimension : step.dimensions) {
        if (!dimensions.empty()) dimensions += ' ';
        dimensions += FormatReal((data.*dimension)[k]);
      }
      out.Line(dimensions);
      // The reader expects no further question after a "Y", so a second flag set for the same
      // entry does not reach the file.
      break;
    }
  }

  out.Line("  ShearDeformation");
  out.Line("   ShearDeformationCalculation");
  out.Line(FlagLine(4, job.ShearDeformation));
  out.Line(Indented(3, kShearFactorsHeading));
  out.Line("  ModulusAvailable");
  // The answer to "ModulusAvailable" is not stored but found from the values. Rows go out for the
  // whole of PropertyRows while the reader takes one per beam, so where a factor is set the size
  // has to equal the beam count by now.
  bool anyFactor = false;
  for (const PropertyRow& row : props.PropertyRows) {
    anyFactor |= row[Prop3ShearFactorY] != 0.0 || row[Prop3ShearFactorZ] != 0.0;
  }
  out.Line(FlagLine(3, anyFactor));
  if (anyFactor) {
    for (const PropertyRow& row : props.PropertyRows) {
      out.Line("   " + RealsLine({row[Prop3ShearFactorY], row[Prop3ShearFactorZ]}));
    }
  }

  if (MassesWritten(job)) {
    out.Line(Indented(2, kMassHeading3D));
    std::string values;
    values.reserve(job.NodeMasses.size() * 4 * 24);
    for (const auto& masses : job.NodeMasses) {
      for (const double value : masses) {
        values += FormatReal(value);
        values += ' ';
      }
    }
    out.Line(values);
  }
}

}  // namespace quorv
